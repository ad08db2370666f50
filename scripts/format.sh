#!/usr/bin/env bash
# Formats every C++ and C source of the tree as .clang-format says (clang-format 14).
#
#   scripts/format.sh           formats the files in place
#   scripts/format.sh --check   changes nothing; lists the files that are not formatted and fails
#
# The files are those git tracks (.cpp, .h, .c), or without git every such file outside build/.
# The test source_formatting runs the check.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
check=0
case "${1:-}" in
    --check) check=1 ;;
    "") ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

# Another version lays some lines out differently: the style is that of clang-format 14.
format="$(command -v clang-format-14 || command -v clang-format || true)"
if [ -z "$format" ]; then
    echo "clang-format is missing (Debian package clang-format, in scripts/debian-packages.txt)" >&2
    exit 2
fi
version="$("$format" --version)"
if ! [[ "$version" =~ version\ 14\. ]]; then
    echo "$format is not clang-format 14: $version" >&2
    exit 2
fi

cd "$root"
files=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h' '*.c')
else
    mapfile -d '' files < <(find . -path ./build -prune -o -path ./.git -prune -o \
                                 -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -printf '%P\0' | sort -z)
fi
# A tracked file deleted in the working tree is no longer there to format.
present=()
for f in "${files[@]}"; do
    [ -f "$f" ] && present+=("$f")
done
[ ${#present[@]} -eq 0 ] && { echo "no source files found under $root" >&2; exit 2; }

jobs="$(nproc)"
if [ "$check" -eq 0 ]; then
    printf '%s\0' "${present[@]}" | xargs -0 -n 50 -P "$jobs" "$format" -i --style=file
    exit 0
fi

# clang-format reports every line it would change; only the files' names are wanted. Each batch
# prints its names itself, a short line at a time, so parallel batches do not mix their lines;
# a batch that failed without naming a file failed for another reason (an unreadable file, a
# broken .clang-format) and prints what clang-format said.
report="$(printf '%s\0' "${present[@]}" | xargs -0 -n 50 -P "$jobs" bash -c '
    out="$("$0" --dry-run --Werror --style=file "$@" 2>&1)" && exit 0
    names="$(sed -n "s/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p" <<<"$out" | uniq)"
    if [ -n "$names" ]; then sed "s/^/unformatted /" <<<"$names"; else sed "s/^/failed /" <<<"$out"; fi
' "$format" || true)"
failures="$(sed -n 's/^failed //p' <<<"$report")"
if [ -n "$failures" ]; then
    awk '!seen[$0]++' <<<"$failures" >&2
    exit 1
fi
unformatted="$(sed -n 's/^unformatted //p' <<<"$report" | sort -u)"
if [ -n "$unformatted" ]; then
    echo "Not formatted as .clang-format says (scripts/format.sh formats them):"
    sed 's/^/  /' <<<"$unformatted"
    exit 1
fi
echo "All ${#present[@]} source files are formatted."
