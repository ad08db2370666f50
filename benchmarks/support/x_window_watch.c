/* What the X server draws for the measuring script (measure_idle_cpu.sh): watches every
 * top-level window of a display through the DAMAGE extension and reports, one line each on
 * standard output,
 *
 *   map   TIME_NS WINDOW NAME     a top-level window was mapped (NAME: its WM_NAME)
 *   paint TIME_NS WINDOW          the first drawing into that window after its map
 *   ready TIME_NS                 the windows there already are watched
 *   count TIME_NS EVENTS          total damage events so far (on SIGUSR1, and at the end)
 *   window WINDOW EVENTS NAME     at the end, the damage events of each window that had any
 *
 * TIME_NS is CLOCK_REALTIME in nanoseconds, the clock of `date +%s%N`. One damage event is
 * one change of a window from undamaged to damaged: the watcher takes the damage away at once
 * (DamageSubtract), so each flush of a window's contents to the server counts once, however
 * many rectangles it holds. Runs until SIGTERM or SIGINT. Usage: x_window_watch (DISPLAY from
 * the environment). Build: cc x_window_watch.c -o x_window_watch -lxcb -lxcb-damage */
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static volatile sig_atomic_t g_quit = 0;
static volatile sig_atomic_t g_report = 0;

static void OnQuit(int sig)
{
    (void)sig;
    g_quit = 1;
}
static void OnReport(int sig)
{
    (void)sig;
    g_report = 1;
}

static long long NowNs(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

/* The windows watched: a small table, top-level windows are few. */
enum { kMaxWindows = 256 };
static struct {
    xcb_window_t window;
    xcb_damage_damage_t damage;
    int mapped;
    int painted;
    long long events;
} g_windows[kMaxWindows];
static int g_count = 0;

static int Find(xcb_window_t window)
{
    for (int i = 0; i < g_count; ++i)
        if (g_windows[i].window == window)
            return i;
    return -1;
}

static void Watch(xcb_connection_t* c, xcb_window_t window)
{
    if (Find(window) >= 0 || g_count == kMaxWindows)
        return;
    xcb_damage_damage_t damage = xcb_generate_id(c);
    xcb_damage_create(c, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    g_windows[g_count].window = window;
    g_windows[g_count].damage = damage;
    g_windows[g_count].mapped = 0;
    g_windows[g_count].painted = 0;
    g_windows[g_count].events = 0;
    ++g_count;
}

static void PrintName(xcb_connection_t* c, xcb_window_t window)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), NULL);
    if (reply) {
        int length = xcb_get_property_value_length(reply);
        const char* text = xcb_get_property_value(reply);
        for (int i = 0; i < length; ++i)
            putchar(text[i] == '\n' ? ' ' : text[i]);
        free(reply);
    }
}

int main(void)
{
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "x_window_watch: no display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
    if (!ext || !ext->present) {
        fprintf(stderr, "x_window_watch: the X server has no DAMAGE extension\n");
        return 1;
    }
    xcb_damage_query_version_reply_t* version =
        xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL);
    free(version);
    const uint8_t damageNotify = ext->first_event + XCB_DAMAGE_NOTIFY;

    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    /* Windows that exist already. */
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, screen->root), NULL);
    if (tree) {
        xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
            Watch(c, children[i]);
        free(tree);
    }
    xcb_flush(c);

    struct sigaction quit = {0}, report = {0};
    quit.sa_handler = OnQuit;
    report.sa_handler = OnReport;
    sigaction(SIGTERM, &quit, NULL);
    sigaction(SIGINT, &quit, NULL);
    sigaction(SIGUSR1, &report, NULL);
    setvbuf(stdout, NULL, _IOLBF, 0);
    /* A round trip: the server has made the damage objects before the ready line. */
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL));
    printf("ready %lld\n", NowNs());

    long long events = 0;
    struct pollfd fd = {xcb_get_file_descriptor(c), POLLIN, 0};
    while (!g_quit) {
        if (g_report) {
            g_report = 0;
            printf("count %lld %lld\n", NowNs(), events);
        }
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c))
                break;
            if (poll(&fd, 1, -1) < 0 && errno != EINTR)
                break;
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            Watch(c, ((xcb_create_notify_event_t*)event)->window);
            xcb_flush(c);
        } else if (type == XCB_MAP_NOTIFY) {
            const xcb_window_t window = ((xcb_map_notify_event_t*)event)->window;
            Watch(c, window);
            const int i = Find(window);
            if (i >= 0 && !g_windows[i].mapped) {
                g_windows[i].mapped = 1;
                printf("map %lld %u ", NowNs(), (unsigned)window);
                PrintName(c, window);
                putchar('\n');
            }
        } else if (type == XCB_DESTROY_NOTIFY) {
            const int i = Find(((xcb_destroy_notify_event_t*)event)->window);
            if (i >= 0)
                g_windows[i] = g_windows[--g_count];
        } else if (type == damageNotify) {
            const xcb_damage_notify_event_t* notify = (const xcb_damage_notify_event_t*)event;
            ++events;
            xcb_damage_subtract(c, notify->damage, XCB_NONE, XCB_NONE);
            xcb_flush(c);
            const int i = Find(notify->drawable);
            if (i >= 0)
                ++g_windows[i].events;
            if (i >= 0 && g_windows[i].mapped && !g_windows[i].painted) {
                g_windows[i].painted = 1;
                printf("paint %lld %u\n", NowNs(), (unsigned)notify->drawable);
            }
        }
        free(event);
    }
    printf("count %lld %lld\n", NowNs(), events);
    for (int i = 0; i < g_count; ++i)
        if (g_windows[i].events > 0) {
            printf("window %u %lld ", (unsigned)g_windows[i].window, g_windows[i].events);
            PrintName(c, g_windows[i].window);
            putchar('\n');
        }
    xcb_disconnect(c);
    return 0;
}
