/* Preloaded into the real program by tests that must know where its start is and choose when it
 * goes on, as if one of its files lay on a stuck mount: the first open of the file whose name
 * (without its folder) is MORVEX_TEST_HELD_FILE waits until the test has opened the pipe
 * MORVEX_TEST_HELD_PIPE for writing and closed it again. The program's own readers never wait
 * on a pipe of the user's (they take only regular files), so the hold lives here, in the test.
 * See held_open.h for the test's side. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef int (*OpenFunction)(const char*, int, ...);

static int g_held = 0;

static void HoldOnce(const char* path)
{
    const char* held = getenv("MORVEX_TEST_HELD_FILE");
    const char* pipe = getenv("MORVEX_TEST_HELD_PIPE");
    if (g_held || !held || !pipe || !path)
        return;
    const char* slash = strrchr(path, '/');
    if (strcmp(slash ? slash + 1 : path, held) != 0)
        return;
    g_held = 1;
    OpenFunction realOpen = (OpenFunction)dlsym(RTLD_NEXT, "open");
    const int fd = realOpen(pipe, O_RDONLY | O_CLOEXEC); /* waits for the test's write end */
    if (fd < 0)
        return;
    char block[256];
    while (read(fd, block, sizeof block) > 0) {
    }
    close(fd);
}

/* The program's readers open their files with open() (open64() under another file-offset
 * setting: on this platform the two are one function). */
int open(const char* path, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = (mode_t)va_arg(arguments, int);
        va_end(arguments);
    }
    HoldOnce(path);
    return ((OpenFunction)dlsym(RTLD_NEXT, "open"))(path, flags, mode);
}

int open64(const char* path, int flags, ...) __attribute__((alias("open")));
