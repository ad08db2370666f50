#!/usr/bin/env python3
"""Checks the names of the tree against the house's naming rule (README, "How the code is written";
.clang-tidy): clang-tidy 14 with its readability-identifier-naming check and nothing else, each
source file once, as many at a time as there are cores.

    scripts/check_naming.py [-j JOBS]          lists the names spelled against the rule; exit status 1
    scripts/check_naming.py --fix [-j JOBS]    renames them, every use following, and lays out the
                                               changed files (then build and run the tests)

The files are those the test, release and fuzz configurations compile, together: build/naming is
configured with the tests, the benchmarks and the fuzz targets on (nothing is built there), and
every file of the tree it names is read once; headers are read through the files that include them.
The test source_naming runs the check.

--fix is clang-tidy's own renaming: it changes a name where it is declared and wherever a file of
the tree uses it, but not inside a macro's body, in text (a string naming a method) or through a
template parameter. Build afterwards; the compiler finds what it missed.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

REPOSITORY = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHECK = "readability-identifier-naming"
# Flags of GCC's in the compile commands that clang, which clang-tidy parses with, refuses.
GCC_ONLY_FLAGS = {"-fno-gnu-unique"}
DIAGNOSTIC = re.compile(r"^(?P<file>[^\s:][^:]*):(?P<line>\d+):(?P<col>\d+): (?P<level>warning|error): (?P<text>.*?)"
                        r"(?: \[(?P<check>[\w.,-]+)\])?$")


def find_tool(name):
    """The tool of clang 14: another version may name things differently."""
    for candidate in (f"{name}-14", name):
        path = shutil.which(candidate)
        if path:
            version = subprocess.run([path, "--version"], capture_output=True, text=True).stdout
            if re.search(r"version 14\.", version):
                return path
    sys.exit(f"{name} 14 is missing (Debian package clang-tidy, in scripts/debian-packages.txt)")


def configure(build):
    """Compile commands for every source of the tree: all optional parts on, nothing built."""
    result = subprocess.run(
        ["cmake", "-S", REPOSITORY, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Debug",
         "-DMORVEX_SANITIZE=OFF", "-DMORVEX_BUILD_TESTS=ON", "-DMORVEX_BUILD_BENCHMARKS=ON", "-DMORVEX_FUZZ=ON"],
        capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"configuring {build} failed:\n{result.stdout}{result.stderr}")


def tree_commands(build):
    """One compile command per source file of the tree (not build/'s generated ones), for clang."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    generated = os.path.join(REPOSITORY, "build") + os.sep
    commands = {}
    for entry in entries:
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if not path.startswith(REPOSITORY + os.sep) or path.startswith(generated) or path in commands:
            continue
        arguments = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        commands[path] = {"directory": entry["directory"], "file": path,
                          "arguments": [a for a in arguments if a not in GCC_ONLY_FLAGS]}
    return commands


def run_clang_tidy(tidy, database, path, fixes):
    command = [tidy, "-p", database, "--quiet", "--use-color=false", path]
    if fixes:
        command.insert(1, f"--export-fixes={fixes}")
    result = subprocess.run(command, cwd=REPOSITORY, capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def parse(output):
    """The naming warnings (with the name clang-tidy proposes, when it does) and the errors."""
    warnings, errors = [], []
    lines = output.splitlines()
    for i, line in enumerate(lines):
        match = DIAGNOSTIC.match(line)
        if not match:
            continue
        where = f"{os.path.relpath(match['file'], REPOSITORY)}:{match['line']}:{match['col']}"
        if match["level"] == "error":
            errors.append(f"{where}: {match['text']}")
        elif match["check"] == CHECK:
            # Below the warning stand the source line, the caret and, for a fix, the new name.
            proposal = lines[i + 3].strip() if i + 3 < len(lines) and not DIAGNOSTIC.match(lines[i + 3]) else ""
            proposed = f", should be {proposal}" if re.fullmatch(r"\w+", proposal) else ""
            warnings.append(f"{where}: {match['text'].replace('invalid case style for ', '')}{proposed}")
    return warnings, errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--fix", action="store_true", help="rename what is spelled against the rule")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count(), help="files read at once")
    args = parser.parse_args()

    tidy = find_tool("clang-tidy")
    apply = find_tool("clang-apply-replacements") if args.fix else None
    formatter = find_tool("clang-format") if args.fix else None
    started = time.monotonic()
    build = os.path.join(REPOSITORY, "build", "naming")
    configure(build)
    commands = tree_commands(build)
    database = os.path.join(build, "tidy")
    os.makedirs(database, exist_ok=True)
    with open(os.path.join(database, "compile_commands.json"), "w", encoding="utf-8") as f:
        json.dump(list(commands.values()), f, indent=1)

    # The longest files first, so that no long one is left running alone at the end.
    files = sorted(commands, key=os.path.getsize, reverse=True)
    fixes = tempfile.mkdtemp(prefix="naming-fixes-") if args.fix else None
    warnings, errors = set(), []
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(args.jobs, 1)) as pool:
            runs = {pool.submit(run_clang_tidy, tidy, database, path,
                                fixes and os.path.join(fixes, f"{index}.yaml")): path
                    for index, path in enumerate(files)}
            for run in concurrent.futures.as_completed(runs):
                status, output = run.result()
                found, failed = parse(output)
                warnings.update(found)
                if status != 0 and not failed:
                    failed = [output.strip() or f"clang-tidy ended with status {status}"]
                if failed:
                    errors.append(f"{os.path.relpath(runs[run], REPOSITORY)}:\n  " + "\n  ".join(failed))
        if errors:
            print("clang-tidy could not read these files (their names are unchecked):", file=sys.stderr)
            print("\n".join(errors), file=sys.stderr)
            return 2
        seconds = time.monotonic() - started
        if args.fix:
            return apply_fixes(apply, formatter, fixes, warnings, len(files), seconds)
    finally:
        if fixes:
            shutil.rmtree(fixes, ignore_errors=True)

    if not warnings:
        print(f"The names of all {len(files)} files follow the house's rule ({seconds:.0f} s, {args.jobs} at once).")
        return 0
    print("Named against the house's rule (README, \"How the code is written\"; .clang-tidy);\n"
          "scripts/check_naming.py --fix renames them:")
    for warning in sorted(warnings):
        print("  " + warning)
    return 1


def apply_fixes(apply, formatter, fixes, warnings, file_count, seconds):
    changed = set()
    for name in os.listdir(fixes):
        with open(os.path.join(fixes, name), encoding="utf-8") as f:
            changed.update(m.group(1).strip("'\"") for m in re.finditer(r"FilePath:\s*(.+)", f.read()))
    changed = sorted(path for path in changed if path.startswith(REPOSITORY + os.sep))
    result = subprocess.run([apply, fixes], capture_output=True, text=True)
    if result.returncode != 0 or result.stderr.strip():
        print(f"clang-apply-replacements:\n{result.stdout}{result.stderr}", file=sys.stderr)
        if result.returncode != 0:
            return 2
    if changed:
        subprocess.run([formatter, "-i", "--style=file", *changed], check=True, cwd=REPOSITORY)
    left = sorted(w for w in warnings if "cannot be fixed" in w)
    print(f"Renamed {len(warnings) - len(left)} names in {len(changed)} files (read {file_count} files in "
          f"{seconds:.0f} s). Build and run the tests: the compiler finds the uses clang-tidy could not see.")
    if left:
        print("Left for renaming by hand:")
        for warning in left:
            print("  " + warning)
    return 0


if __name__ == "__main__":
    sys.exit(main())
