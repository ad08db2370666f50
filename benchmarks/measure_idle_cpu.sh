#!/usr/bin/env bash
# What the player costs on a desktop: starts the release program under Xvfb from a temporary
# copy of its folder (so no settings or playlist of a real installation are read or written),
# and prints, for idle (nothing loaded), playing and paused, the CPU of the program, of the X
# server and of the sound server (% of one core), the program's busiest threads, the X damage
# events per second (one per flush of a window's contents), the times from the process start
# to the splash and to the main window mapped and first painted, and the program's peak memory.
#
# --audio pulse (the default) plays through a private PulseAudio server with a null sink, which
# the script starts and stops by its process id; --audio dummy uses SDL's dummy driver (no sound
# server figure then).
#
# --layout first-start (the default) starts as a new user does: five windows, the visuals
# plug-in on the main window. --layout analyser: the main window and the playlist only, the
# 128-band analyser on the main window's canvas (which the built-in skin hides: nothing of it is
# drawn). --layout eq-analyser: the main window, the playlist and the equalizer, the 128-band
# analyser on the equalizer's canvas, which the built-in skin shows. --layout visuals-full: the main window and
# the visuals screen, which is put in full screen (through its context menu, as a user does)
# before the measuring starts; the screen is 1920x1080 then unless --screen says otherwise.
# --setting KEY=VALUE (repeatable) adds or overrides an option of the settings file (section
# "Settings"). --screen WxH sets the size of the X server's screen (1280x1024 by default).
#
# With --play FILE the file is named on the command line (so it is in the playlist) and the
# play button is pressed as a user does (an X click at the button of the built-in skin); then
# playing and, after a click on the pause button, paused are measured as well. --play tone
# plays a 5-minute 44.1 kHz stereo MP3 made once with ffmpeg in /tmp.
#
# Beside the program, in the same X server and sound server, the script measures a peer: a
# skinned player people use (--peer audacious, in its own default skinned layout, the same file
# in its playlist, started and paused with its keys), and with --before PATH a second build of
# the program (for example the one before a change). --peer auto (the default) takes the peer
# when it is installed, --peer none measures the program alone. --runs N repeats the whole round
# N times (the players alternate: program, before, peer, program, ...), and the summary at the
# end gives each phase's median of the runs per player, and the ratio of program + X server of
# each build of the program to the peer's.
#
# Usage: benchmarks/measure_idle_cpu.sh [--seconds N] [--settle N] [--binary PATH]
#            [--before PATH] [--peer auto|none|audacious] [--runs N]
#            [--audio pulse|dummy] [--layout first-start|analyser|eq-analyser|visuals-full] [--screen WxH]
#            [--play FILE|tone] [--setting KEY=VALUE]... [--screenshots DIR] [--profile DIR]
#
# --profile DIR records, after each measuring time, a profile of the program of the same length
# with perf (DIR/<player>-<run>-<phase>.perf.data; `perf report -i FILE --no-children`), apart
# from the measuring time because the profiler costs CPU itself; MEASURE_PERF_HZ sets its
# sampling rate (997 by default; a quiet program wants more).
#
# --screenshots DIR keeps a picture of the screen at the start of each measuring time (xwd, and
# a PNG when ffmpeg can convert it), to check that the program shows what it should.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds=20
settle=3
damage_seconds=5
binary="$root/build/release/bin/morvex4"
before=""
peer=auto
runs=1
audio=pulse
layout=first-start
screen=""
play=""
settings=()
shots=""
profile=""
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) seconds="$2"; shift 2 ;;
        --settle) settle="$2"; shift 2 ;;
        --binary) binary="$(realpath "$2")"; shift 2 ;;
        --before) before="$(realpath "$2")"; shift 2 ;;
        --peer) peer="$2"; shift 2 ;;
        --runs) runs="$2"; shift 2 ;;
        --audio) audio="$2"; shift 2 ;;
        --layout) layout="$2"; shift 2 ;;
        --screen) screen="$2"; shift 2 ;;
        --play) if [ "$2" = tone ]; then play=tone; else play="$(realpath "$2")"; fi; shift 2 ;;
        --setting) settings+=("$2"); shift 2 ;;
        --profile) profile="$(realpath "$2")"; mkdir -p "$profile"; shift 2 ;;
        --screenshots) shots="$(realpath "$2")"; mkdir -p "$shots"; shift 2 ;;
        *) echo "unknown argument: $1" >&2; exit 2 ;;
    esac
done
case "$audio" in pulse|dummy) ;; *) echo "--audio pulse or dummy" >&2; exit 2 ;; esac
case "$layout" in
    first-start) ;;
    # The main window and the playlist; the analyser on the main window's canvas.
    analyser) settings=(Options_DeckCurrentVisualEffect=3 Options_EQVisibleState=0 Options_VisExVisibleState=0
                        Options_DBVisibleState=0 Options_PLVisibleState=1 "${settings[@]}") ;;
    # The main window, the playlist and the equalizer; the analyser on the equalizer's canvas.
    eq-analyser) settings=(Options_DeckCurrentVisualEffect=0 Options_EQCurrentVisualEffect=3 Options_EQVisibleState=1
                           Options_VisExVisibleState=0 Options_DBVisibleState=0 Options_PLVisibleState=1
                           "${settings[@]}") ;;
    # The main window and the visuals screen, which goes full screen once shown.
    visuals-full) settings=(Options_EQVisibleState=0 Options_VisExVisibleState=1 Options_DBVisibleState=0
                            Options_PLVisibleState=0 "${settings[@]}")
                  [ -n "$screen" ] || screen=1920x1080 ;;
    *) echo "--layout first-start, analyser, eq-analyser or visuals-full" >&2; exit 2 ;;
esac
[ -n "$screen" ] || screen=1280x1024
case "$peer" in
    auto) if command -v audacious >/dev/null 2>&1; then peer=audacious; else peer=none; fi ;;
    none) ;;
    audacious) command -v audacious >/dev/null 2>&1 || { echo "the peer audacious is not installed" >&2; exit 1; } ;;
    *) echo "--peer auto, none or audacious" >&2; exit 2 ;;
esac
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "--runs takes a positive number" >&2; exit 2; }

# Benchmark-only tools.
mapfile -t wanted < <(grep -v '^\s*#' "$root/benchmarks/debian-packages.txt" | sed '/^\s*$/d')
missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "missing packages (see benchmarks/debian-packages.txt): ${missing[*]}" >&2
        exit 1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
[ -x "$binary" ] || { echo "no program at $binary (scripts/build.sh release)" >&2; exit 1; }
[ -z "$before" ] || [ -x "$before" ] || { echo "no program at $before" >&2; exit 1; }

if [ "$play" = tone ]; then
    play=/tmp/morvex-measure-tone-5min.mp3
    if [ ! -s "$play" ]; then
        ffmpeg -nostdin -loglevel error -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=300" \
            -f lavfi -i "anoisesrc=color=pink:amplitude=0.1:sample_rate=44100:duration=300" \
            -filter_complex "[0][1]amix=inputs=2,aformat=channel_layouts=stereo" -ar 44100 -ac 2 -b:a 192k \
            "$play.part.mp3" && mv "$play.part.mp3" "$play"
    fi
fi

work="$(mktemp -d)"
# A runtime folder of its own, so that a player of the same user running in the session neither
# takes the measured program's files (a second start hands them over) nor answers for it.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
xvfb_pid=""
pulse_pid=""
player_pid=""
watch_pid=""
stop() { [ -n "$1" ] && kill "$1" 2>/dev/null && wait "$1" 2>/dev/null || true; }
cleanup() {
    stop "$watch_pid"
    stop "$player_pid"
    stop "$pulse_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

# The damage and map watcher (benchmarks/support/x_window_watch.c).
cc -O2 -o "$work/x_window_watch" "$root/benchmarks/support/x_window_watch.c" -lxcb -lxcb-damage

# A display number nobody uses.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done

# CPU time of all threads of a process in nanoseconds (the scheduler's own count: finer than the
# clock ticks of /proc/PID/stat, which would round a quiet program to nothing).
# A thread may end between the listing of a process's threads and the reading of its file: such a
# thread's read fails and counts nothing, and does not end the script (pipefail).
cpu_ns() { { [ -n "$1" ] && cat /proc/"$1"/task/*/schedstat 2>/dev/null || true; } | awk '{ s += $1 } END { printf "%.0f", s }'; }

if [ "$audio" = pulse ]; then
    # A private sound server: its own socket and state folder, a null sink, no autospawn, nothing
    # of a real session's configuration.
    mkdir -p "$work/pulse"
    cat >"$work/pulse/server.pa" <<EOF
load-module module-native-protocol-unix auth-anonymous=1 socket=$work/pulse/native
load-module module-null-sink sink_name=measure_null rate=44100 channels=2
set-default-sink measure_null
EOF
    echo "autospawn = no" >"$work/pulse/client.conf"
    export PULSE_RUNTIME_PATH="$work/pulse" PULSE_STATE_PATH="$work/pulse" PULSE_CONFIG_PATH="$work/pulse"
    export PULSE_CLIENTCONFIG="$work/pulse/client.conf" PULSE_SERVER="unix:$work/pulse/native"
    pulseaudio -n -F "$work/pulse/server.pa" --daemonize=no --exit-idle-time=-1 --realtime=no \
        --high-priority=no --use-pid-file=no --disable-shm=no --log-target=stderr \
        >"$work/pulse/log" 2>&1 &
    pulse_pid=$!
    for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
    pactl info >/dev/null 2>&1 || { echo "the sound server did not start:" >&2; cat "$work/pulse/log" >&2; exit 1; }
    # The server's own cost with no client.
    s0=$(cpu_ns "$pulse_pid"); sleep 5; s1=$(cpu_ns "$pulse_pid")
    awk -v s=$((s1 - s0)) 'BEGIN { printf "sound server alone %.3f %% of one core over 5 s\n", s / 5e7 }'
    export SDL_AUDIODRIVER=pulseaudio
else
    export SDL_AUDIODRIVER=dummy
fi
export QT_QPA_PLATFORM=xcb

# The peer's settings: its own configuration folder, made by one start of the peer (which writes
# its plug-in list), then switched to its skinned interface, with the measured file in its
# playlist. Every run starts from a copy of it, so every run is the same first start.
if [ "$peer" = audacious ]; then
    peer_config="$work/peer-config"
    mkdir -p "$peer_config"
    XDG_CONFIG_HOME="$peer_config" audacious -G >"$work/peer.log" 2>&1 &
    player_pid=$!
    for _ in $(seq 200); do
        [ -s "$peer_config/audacious/plugin-registry" ] && xdotool search --onlyvisible --pid "$player_pid" >/dev/null 2>&1 && break
        sleep 0.05
    done
    stop "$player_pid"; player_pid=""
    [ -s "$peer_config/audacious/plugin-registry" ] || { echo "the peer wrote no plug-in list:" >&2; cat "$work/peer.log" >&2; exit 1; }
    awk '/^[a-z]+ \// { plugin = $2 }
         /^enabled / { if (plugin ~ /\/gtkui\.so$/) $0 = "enabled 0"; else if (plugin ~ /\/skins\.so$/) $0 = "enabled 1" }
         { print }' "$peer_config/audacious/plugin-registry" >"$work/registry" &&
        mv "$work/registry" "$peer_config/audacious/plugin-registry"
    if [ -n "$play" ]; then
        uri="file://$(printf '%s' "$play" | sed 's/%/%25/g; s/ /%20/g')"
        printf 'title=Measure\nuri=%s\n' "$uri" >"$peer_config/audacious/playlists/1000.audpl"
    fi
fi

echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"

# Per player, the figures of every measuring time: PLAYER RUN PHASE PROGRAM_NS XSERVER_NS SOUND_NS.
: >"$work/figures"
# Context switches of all threads of a process, voluntary and not.
switches() { { cat /proc/"$1"/task/*/status 2>/dev/null || true; } | awk '/ctxt_switches/ { s += $2 } END { printf "%.0f", s }'; }
# Per thread of the player (id, name, CPU ns, context switches).
thread_ns() {
    for t in /proc/"$player_pid"/task/*; do
        echo "$(basename "$t") $(tr ' ' _ <"$t/comm") $(awk '{print $1}' "$t/schedstat") $(awk '/ctxt_switches/ { s += $2 } END { print s }' "$t/status")"
    done 2>/dev/null | sort
}
# CPU of the player, the X server and the sound server over the measuring time, in percent of
# one core, and the player's busiest threads; then, over a shorter time of their own (the
# watcher's requests cost the X server a little), the damage events per second.
measure() {
    local label="$1" p x0 x1 s0 s1 w0 w1 xw0 xw1
    if [ -n "$shots" ]; then
        xwd -root -silent >"$shots/$player-$run-$label.xwd"
        ffmpeg -nostdin -loglevel error -y -i "$shots/$player-$run-$label.xwd" "$shots/$player-$run-$label.png" 2>/dev/null &&
            rm -f "$shots/$player-$run-$label.xwd" || true
    fi
    thread_ns >"$work/threads0"
    x0=$(cpu_ns "$xvfb_pid"); s0=$(cpu_ns "$pulse_pid"); xw0=$(switches "$xvfb_pid")
    sleep "$seconds"
    x1=$(cpu_ns "$xvfb_pid"); s1=$(cpu_ns "$pulse_pid"); xw1=$(switches "$xvfb_pid")
    thread_ns >"$work/threads1"
    # Summed over the threads alive at both ends: a thread that ended takes its time with it.
    p=$(join "$work/threads0" "$work/threads1" | awk '{ s += $6 - $3 } END { printf "%.0f", s }')
    # Likewise the program's wake-ups (the whole process's count drops when a thread ends).
    w1=$(join "$work/threads0" "$work/threads1" | awk '{ s += $7 - $4 } END { printf "%.0f", s }'); w0=0
    echo "$player $run $label $p $((x1 - x0)) $((s1 - s0))" >>"$work/figures"
    awk -v l="$label" -v p="$p" -v x=$((x1 - x0)) -v s="$seconds" 'BEGIN {
        printf "%-8s program %.3f %%  X server %.3f %%  together %.3f %% of one core over %d s\n",
               l, p / 1e7 / s, x / 1e7 / s, (p + x) / 1e7 / s, s }'
    # Wake-ups (context switches of all threads) are steadier than CPU shares on a busy machine.
    awk -v p=$((w1 - w0)) -v x=$((xw1 - xw0)) -v s="$seconds" 'BEGIN {
        printf "         wake-ups: program %.0f, X server %.0f per second\n", p / s, x / s }'
    [ -n "$pulse_pid" ] && awk -v n=$((s1 - s0)) -v s="$seconds" 'BEGIN { printf "         sound server %.3f %%\n", n / 1e7 / s }'
    join "$work/threads0" "$work/threads1" |
        awk -v s="$seconds" '{ printf "%.3f %s %.0f\n", ($6 - $3) / 1e7 / s, $2, ($7 - $4) / s }' |
        sort -rn | head -n5 | awk '{ printf "           thread %-16s %.3f %%  %s wake-ups/s\n", $2, $1, $3 }'
    "$work/x_window_watch" >"$work/phase.watch" &
    watch_pid=$!
    for _ in $(seq 100); do grep -q '^ready' "$work/phase.watch" && break; sleep 0.02; done
    sleep "$damage_seconds"
    stop "$watch_pid"; watch_pid=""
    awk '$1 == "ready" { t0 = $2 } $1 == "count" { n = $3; t1 = $2 }
         $1 == "window" { w[$2] = $3; name = $0; sub(/^window [0-9]+ [0-9]+ ?/, "", name); names[$2] = name }
         END { s = (t1 - t0) / 1e9; printf "         X damage events %.1f per second\n", n / s
               for (id in w) printf "           window %-10s %6.1f per second  \"%s\"\n", id, w[id] / s, names[id] }' "$work/phase.watch"
    if [ -n "$profile" ]; then
        local name="$profile/$player-$run-$label"
        perf record -q --call-graph dwarf,16384 -F "${MEASURE_PERF_HZ:-997}" -p "$player_pid" -o "$name.perf.data" -- sleep "$seconds" >/dev/null 2>&1 || true
        perf record -q -g -F 997 -p "$xvfb_pid" -o "$name.xserver.perf.data" -- sleep 3 >/dev/null 2>&1 || true
    fi
}

# The player's main window: its visible window whose caption carries the player's title (the
# search's conditions must all hold: by default xdotool takes any of them).
main_title() { if [ "$player" = peer ]; then echo Audacious; else echo 'Velmora Audio Player'; fi; }
find_main() {
    xdotool search --all --onlyvisible --pid "$player_pid" --name "$(main_title)" 2>/dev/null | head -n1 || true
}
# A left click at a point of the program's main window (window coordinates of the built-in
# skin), then the pointer leaves the window (a button under it would show its hover look). The
# window is looked up again: a change of its stay-on-top or frame flags gives it a new X window.
click() {
    # While playing, the caption shows the song instead.
    local again
    again="$(find_main)"
    [ -n "$again" ] && deck="$again"
    if [ -z "$visuals" ]; then
        xdotool mousemove --window "$deck" "$1" "$2" click 1 mousemove "$((${screen%x*} - 1))" "$((${screen#*x} - 1))"
    else
        # Over a full-screen visuals screen the main window comes up for the click and goes
        # under it again; the pointer rests at the top (at the bottom the full-screen bar shows).
        xdotool windowraise "$deck" mousemove --window "$deck" "$1" "$2" click 1 mousemove "$((${screen%x*} / 2))" 10 \
            windowraise "$visuals"
    fi
}
# Play and pause as a user does: the program's buttons, the peer's keys (its window keeps its
# X id).
press_play() { if [ "$player" = peer ]; then xdotool key --window "$deck" x; else click 103 118; fi; }
press_pause() { if [ "$player" = peer ]; then xdotool key --window "$deck" c; else click 134 118; fi; }
# The visuals screen in full screen: a right click on its picture opens its menu, whose first
# item is "Fullscreen Display".
visuals=""
visuals_full_screen() {
    visuals="$(xdotool search --all --onlyvisible --pid "$player_pid" --name MORVEX_VisualsScreen 2>/dev/null | head -n1 || true)"
    [ -n "$visuals" ] || { echo "no visuals screen shown" >&2; return; }
    xdotool mousemove --window "$visuals" 60 60 click 3
    sleep 0.5
    xdotool mousemove_relative 20 12 click 1
    sleep 0.5
    xdotool mousemove "$((${screen%x*} / 2))" 10
}

# One player from its start to its end: PLAYER is morvex4, before or peer.
run_player() {
    player="$1"
    visuals=""
    local folder="$work/run" bin start_ns
    rm -rf "$folder"
    if [ "$player" != peer ]; then
        if [ "$player" = before ]; then bin="$before"; else bin="$binary"; fi
        mkdir -p "$folder"
        cp -a "$(dirname "$bin")/." "$folder/"
        program="$folder/$(basename "$bin")"
        # An empty default playlist, media library, freedb server list and encoder list: without
        # them the first start stops at a message about each (a modal message during the main
        # window's first show keeps every timer off).
        : >"$program.VXL"
        : >"$program.SDB"
        : >"$folder/morvex4freedbservers.ini"
        : >"$folder/morvex4encoders.ini"
        if [ ${#settings[@]} -gt 0 ]; then
            { echo "[Settings]"; printf '%s\n' "${settings[@]}"; } >"$program.ini"
        fi
    else
        cp -a "$peer_config" "$folder"
    fi
    echo
    echo "== $player ($(if [ "$player" = peer ]; then echo "$peer, its default layout"; else echo "$bin, layout $layout"; fi)), run $run"

    "$work/x_window_watch" >"$work/start.watch" &
    watch_pid=$!
    for _ in $(seq 100); do grep -q '^ready' "$work/start.watch" && break; sleep 0.02; done
    start_ns=$(date +%s%N)
    if [ "$player" = peer ]; then
        XDG_CONFIG_HOME="$folder" audacious -G >"$work/player.log" 2>&1 &
    elif [ -n "$play" ]; then
        "$program" "$play" >"$work/player.log" 2>&1 &
    else
        "$program" >"$work/player.log" 2>&1 &
    fi
    player_pid=$!

    # At the start the main window is found in the watcher's lines: asking the X server over and
    # over would slow down the start being timed.
    deck=""
    for _ in $(seq 400); do
        deck="$(awk -v t="$(main_title)" '$1 == "map" && index($0, t) { print $3; exit }' "$work/start.watch")"
        [ -n "$deck" ] && break
        kill -0 "$player_pid" 2>/dev/null || { echo "the player ended:" >&2; cat "$work/player.log" >&2; exit 1; }
        sleep 0.025
    done
    [ -n "$deck" ] || { echo "no main window appeared" >&2; exit 1; }
    sleep 1
    stop "$watch_pid"; watch_pid=""
    # The program's first window mapped is the splash; the main window is found by its X id.
    awk -v s="$start_ns" -v deck="$deck" -v peer="$([ "$player" = peer ] && echo 1)" '
        function ms(t) { return (t - s) / 1e6 }
        $1 == "map" && !first && !peer { first = $3; name = $0; sub(/^map [0-9]+ [0-9]+ ?/, "", name); printf "splash (\"%s\") mapped after %.0f ms\n", name, ms($2) }
        $1 == "paint" && $3 == first && !firstPaint { firstPaint = 1; printf "splash painted after %.0f ms\n", ms($2) }
        $1 == "map" && $3 == deck { printf "main window mapped after %.0f ms\n", ms($2) }
        $1 == "paint" && $3 == deck { printf "main window painted after %.0f ms\n", ms($2) }
    ' "$work/start.watch"
    sleep "$settle"
    if [ "$layout" = visuals-full ] && [ "$player" != peer ]; then
        visuals_full_screen
        sleep 1
    fi

    measure idle
    if [ -n "$play" ]; then
        press_play
        sleep 1
        measure playing
        press_pause
        sleep 1
        measure paused
    fi
    echo "peak memory $(awk '/VmHWM/ {print $2 / 1024 " MB"}' "/proc/$player_pid/status")"
    stop "$player_pid"; player_pid=""
}

for run in $(seq "$runs"); do
    run_player morvex4
    [ -z "$before" ] || run_player before
    [ "$peer" = none ] || run_player peer
done

# Each phase's median over the runs, per player, and program + X server against the peer's.
echo
echo "summary: median of $runs run(s), % of one core (program, X server, together, sound server)"
awk -v s="$seconds" -v peer="$([ "$peer" = none ] || echo 1)" '
    function median(list,    n, v, i, j, t) {
        n = split(list, v, " ")
        for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    { key = $1 SUBSEP $3; p[key] = p[key] " " $4; x[key] = x[key] " " $5; t[key] = t[key] " " ($4 + $5); snd[key] = snd[key] " " $6
      if (!(($3) in seen)) { seen[$3] = 1; phases[++np] = $3 }
      if (!(($1) in known)) { known[$1] = 1; players[++nq] = $1 } }
    END {
        for (i = 1; i <= np; ++i) {
            ph = phases[i]
            for (j = 1; j <= nq; ++j) {
                key = players[j] SUBSEP ph
                if (!(key in t)) continue
                together[j] = median(t[key])
                printf "%-8s %-8s program %6.3f  X server %6.3f  together %6.3f  sound server %6.3f",
                       ph, players[j], median(p[key]) / 1e7 / s, median(x[key]) / 1e7 / s, together[j] / 1e7 / s, median(snd[key]) / 1e7 / s
                pk = "peer" SUBSEP ph
                if (peer && players[j] != "peer" && (pk in t) && median(t[pk]) > 0)
                    printf "  ratio to the peer %.2f", together[j] / median(t[pk])
                printf "\n"
            }
        }
    }' "$work/figures"
