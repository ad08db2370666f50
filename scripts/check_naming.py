#!/usr/bin/env python3
"""Checks the names of the tree against the house's naming rule (README, "How the code is written";
.clang-tidy): clang-tidy 14 with its readability-identifier-naming check and nothing else, each
source file once, as many at a time as there are cores.

    scripts/check_naming.py [-j JOBS]          lists the names spelled against the rule; exit status 1
    scripts/check_naming.py --fix [-j JOBS]    renames them, every use following, and lays out the
                                               changed files (then build and run the tests)

The files are those the test, release and fuzz configurations compile, together: build/naming is
configured with the tests, the benchmarks and the fuzz targets on (nothing is built there), and
every file of the tree it names is read; headers are read through the files that include them.
The test source_naming runs the check.

Reading a file costs clang-tidy mostly the libraries' headers it includes, and the check then walks
every declaration they hold, so the check reads the files of a folder that are compiled alike in
groups of up to GROUP_SIZE, one group a clang-tidy run (a file that includes them all, kept in
build/naming/groups). Files of one group may not go together (two helpers of the same name in
their unnamed namespaces): a group that does not compile is read again in smaller parts, down to
single files, so only a file that does not compile alone is an error. --fix reads each file alone,
as the compiler sees it.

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
# Files read in one clang-tidy run, and the parts a group that does not compile is read in again.
GROUP_SIZE = 12
GROUP_SPLIT = 4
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


def compile_flags(command):
    """A file's compile command without the compiler, the file and its output: what files that can
    be read together share."""
    arguments, flags = command["arguments"], []
    for i, argument in enumerate(arguments[1:], 1):
        if argument in (command["file"], "-c", "-o") or arguments[i - 1] == "-o":
            continue
        flags.append(argument)
    return tuple(flags)


def first_groups(commands):
    """The files of each folder that are compiled alike, in groups of at most GROUP_SIZE."""
    alike = {}
    for path, command in commands.items():
        alike.setdefault((os.path.dirname(path), compile_flags(command)), []).append(path)
    groups = []
    for paths in alike.values():
        paths.sort()
        groups += [paths[i:i + GROUP_SIZE] for i in range(0, len(paths), GROUP_SIZE)]
    # The largest first, so that no long one is left running alone at the end.
    return sorted(groups, key=lambda paths: sum(os.path.getsize(p) for p in paths), reverse=True)


def check_group(tidy, header_filter, commands, folder, index, paths):
    """clang-tidy over the files of paths, read as one: its status and output. The group's own
    file lies in build/naming/groups and takes the extension (the language) of its files; the
    configuration is the tree's (the check reads each declaration's own .clang-tidy)."""
    command = commands[paths[0]]
    group_file = os.path.join(folder, f"{index}{os.path.splitext(paths[0])[1]}")
    with open(group_file, "w", encoding="utf-8") as f:
        f.writelines(f'#include "{path}"\n' for path in paths)
    flags = list(compile_flags(command))
    result = subprocess.run([tidy, "--quiet", "--use-color=false", f"--checks=-*,{CHECK}",
                             f"--header-filter={header_filter}", group_file, "--", *flags],
                            cwd=command["directory"], capture_output=True, text=True)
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

    files = len(commands)
    fixes = tempfile.mkdtemp(prefix="naming-fixes-") if args.fix else None
    try:
        if args.fix:
            warnings, errors = read_alone(tidy, database, commands, fixes, args.jobs)
        else:
            warnings, errors = read_in_groups(tidy, build, commands, args.jobs)
        if errors:
            print("clang-tidy could not read these files (their names are unchecked):", file=sys.stderr)
            print("\n".join(errors), file=sys.stderr)
            return 2
        seconds = time.monotonic() - started
        if args.fix:
            return apply_fixes(apply, formatter, fixes, warnings, files, seconds)
    finally:
        if fixes:
            shutil.rmtree(fixes, ignore_errors=True)

    if not warnings:
        print(f"The names of all {files} files follow the house's rule ({seconds:.0f} s, {args.jobs} at once).")
        return 0
    print("Named against the house's rule (README, \"How the code is written\"; .clang-tidy);\n"
          "scripts/check_naming.py --fix renames them:")
    for warning in sorted(warnings):
        print("  " + warning)
    return 1


def outcome(status, output):
    """The naming warnings of a clang-tidy run, and its errors (a run that failed without saying
    why is one too)."""
    found, failed = parse(output)
    if status != 0 and not failed:
        failed = [output.strip() or f"clang-tidy ended with status {status}"]
    return found, failed


def read_alone(tidy, database, commands, fixes, jobs):
    """Each file in a clang-tidy run of its own, its fixes exported into the folder fixes."""
    # The longest files first, so that no long one is left running alone at the end.
    files = sorted(commands, key=os.path.getsize, reverse=True)
    warnings, errors = set(), []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(jobs, 1)) as pool:
        runs = {pool.submit(run_clang_tidy, tidy, database, path, os.path.join(fixes, f"{index}.yaml")): path
                for index, path in enumerate(files)}
        for run in concurrent.futures.as_completed(runs):
            found, failed = outcome(*run.result())
            warnings.update(found)
            if failed:
                errors.append(f"{os.path.relpath(runs[run], REPOSITORY)}:\n  " + "\n  ".join(failed))
    return warnings, errors


def read_in_groups(tidy, build, commands, jobs):
    """The files in groups (first_groups); a group that does not compile is read again in parts."""
    with open(os.path.join(REPOSITORY, ".clang-tidy"), encoding="utf-8") as f:
        header_filter = re.search(r"^HeaderFilterRegex:\s*'([^']*)'", f.read(), re.MULTILINE).group(1)
    folder = os.path.join(build, "groups")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    warnings, errors = set(), []
    count = iter(range(sys.maxsize))
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(jobs, 1)) as pool:
        def submit(paths):
            return pool.submit(check_group, tidy, header_filter, commands, folder, next(count), paths)

        runs = {submit(paths): paths for paths in first_groups(commands)}
        while runs:
            done, _ = concurrent.futures.wait(runs, return_when=concurrent.futures.FIRST_COMPLETED)
            for run in done:
                paths = runs.pop(run)
                found, failed = outcome(*run.result())
                if failed and len(paths) > 1:
                    # Its warnings come again from the parts.
                    size = -(-len(paths) // GROUP_SPLIT)
                    for i in range(0, len(paths), size):
                        part = paths[i:i + size]
                        runs[submit(part)] = part
                    continue
                warnings.update(found)
                if failed:
                    errors.append(f"{os.path.relpath(paths[0], REPOSITORY)}:\n  " + "\n  ".join(failed))
    return warnings, errors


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
