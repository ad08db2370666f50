#!/usr/bin/env bash
# What the player costs while nothing happens: starts the release program under Xvfb with SDL's
# dummy audio driver, from a temporary copy of its folder (so no settings or playlist of a real
# installation are read or written), waits until the main window is mapped and has settled, and
# prints the CPU of the program and of the X server over the measuring time, and the program's
# peak memory.
#
# With --play FILE the file is named on the command line (so it is in the playlist) and the
# play button is pressed as a user does (an X click at the button of the built-in skin); then
# playing and, after a click on the pause button, paused are measured as well.
#
# With --setting KEY=VALUE (repeatable) the program starts with that option of its settings file
# (section "Settings"), for layouts other than the first start's: for example
# Options_DeckCurrentVisualEffect=3 (an analyser on the main window), Options_EQVisibleState=0.
#
# Usage: benchmarks/measure_idle_cpu.sh [--seconds N] [--settle N] [--binary PATH] [--play FILE]
#                                       [--setting KEY=VALUE]...
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds=20
settle=3
binary="$root/build/release/bin/morvex4"
play=""
settings=()
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) seconds="$2"; shift 2 ;;
        --settle) settle="$2"; shift 2 ;;
        --binary) binary="$2"; shift 2 ;;
        --play) play="$(realpath "$2")"; shift 2 ;;
        --setting) settings+=("$2"); shift 2 ;;
        *) echo "unknown argument: $1" >&2; exit 2 ;;
    esac
done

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

work="$(mktemp -d)"
xvfb_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
cp -a "$(dirname "$binary")/." "$work/"
program="$work/$(basename "$binary")"
# An empty default playlist and media library: without them the first start stops at a message
# about each (a modal message during the main window's first show keeps every timer off).
: >"$program.VXL"
: >"$program.SDB"
if [ ${#settings[@]} -gt 0 ]; then
    { echo "[Settings]"; printf '%s\n' "${settings[@]}"; } >"$program.ini"
fi

# A display number nobody uses.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done

export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
start_ns=$(date +%s%N)
if [ -n "$play" ]; then "$program" "$play" >"$work/program.log" 2>&1 & else "$program" >"$work/program.log" 2>&1 & fi
program_pid=$!

# The main window.
deck=""
for _ in $(seq 400); do
    deck="$(xdotool search --onlyvisible --pid "$program_pid" --name 'Velmora Audio Player' 2>/dev/null | head -n1 || true)"
    [ -n "$deck" ] && break
    kill -0 "$program_pid" 2>/dev/null || { echo "the program ended:" >&2; cat "$work/program.log" >&2; exit 1; }
    sleep 0.025
done
[ -n "$deck" ] || { echo "no main window appeared" >&2; exit 1; }
echo "main window mapped after $(( ($(date +%s%N) - start_ns) / 1000000 )) ms"
sleep "$settle"

# CPU time of all threads of a process (the X server) in nanoseconds (the scheduler's own count: finer than
# the clock ticks of /proc/PID/stat, which would round a quiet program to nothing).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d", s }'; }
# CPU of the program and the X server over the measuring time, in percent of one core.
# Per thread of the program as well (name, percent), the busiest first.
thread_ns() { for t in /proc/"$program_pid"/task/*; do echo "$(basename "$t") $(tr ' ' _ <"$t/comm") $(awk '{print $1}' "$t/schedstat")"; done 2>/dev/null | sort; }
measure() {
    local label="$1" p x0 x1
    thread_ns >"$work/threads0"
    x0=$(cpu_ns "$xvfb_pid")
    sleep "$seconds"
    x1=$(cpu_ns "$xvfb_pid")
    thread_ns >"$work/threads1"
    # Summed over the threads alive at both ends: a thread that ended takes its time with it.
    p=$(join "$work/threads0" "$work/threads1" | awk '{ s += $5 - $3 } END { printf "%d", s }')
    awk -v l="$label" -v p="$p" -v x=$((x1 - x0)) -v s="$seconds" 'BEGIN {
        printf "%-8s program %.3f %%  X server %.3f %%  together %.3f %% of one core over %d s\n",
               l, p / 1e7 / s, x / 1e7 / s, (p + x) / 1e7 / s, s }'
    join "$work/threads0" "$work/threads1" | awk -v s="$seconds" '{ printf "%.3f %s\n", ($5 - $3) / 1e7 / s, $2 }' |
        sort -rn | head -n4 | awk '{ printf "           thread %-16s %.3f %%\n", $2, $1 }'
}
# A left click at a point of the main window (window coordinates of the built-in skin). The
# window is looked up again: a change of its stay-on-top or frame flags gives it a new X window.
click() {
    deck="$(xdotool search --onlyvisible --pid "$program_pid" --name 'Velmora Audio Player' | head -n1)"
    xdotool mousemove --window "$deck" "$1" "$2" click 1
}

measure idle
if [ -n "$play" ]; then
    click 103 118 # the play button
    sleep 1
    measure playing
    click 134 118 # the pause button
    sleep 1
    measure paused
fi
echo "peak memory $(awk '/VmHWM/ {print $2 / 1024 " MB"}' "/proc/$program_pid/status")"
