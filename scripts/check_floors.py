#!/usr/bin/env python3
"""Checks the README's folder rules over the sources (not the tests, fuzz targets or benchmarks).

    scripts/check_floors.py          prints what breaks a rule; exit status 1 when anything does
    scripts/check_floors.py -v       also lists every hook with where it is filled

The rules:
  - includes: no folder includes a folder later in the floor order, and no two folders include
    each other (a folder that includes another of the same rank in either direction is a circle);
  - inside a folder no two files include each other (a header and its .cpp count as one file);
    longer loops inside a folder are listed, not counted as faults;
  - hooks: every member of a hook set (the `*_hooks.h` headers) is filled only in a folder
    above the one that asks, never in its own folder or below it (the one set filled with
    windows handed down: the skin loader's window part, by InstallSkinnedWindows);
  - replaceable calls down (the `*_calls.h` headers, PlayRowRandom, OnlineCDLookup) are never
    assigned by the program's own code: they hold the real function, tests put stand-ins in.
"""
import os
import re
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The floors, lowest first; folders of one rank must not include each other.
ORDER = [["core"], ["platform"], ["platform/bass"], ["engine"], ["skin"], ["cddb"], ["plugins"],
         ["playlist"], ["library", "prefs"], ["windows"], ["program"]]
RANK = {folder: rank for rank, folders in enumerate(ORDER) for folder in folders}
REPLACEABLE_CALLS = ["PlayRowRandom", "OnlineCDLookup"]
SET_WITH_THE_PROGRAMS_WINDOWS = {("SkinLoaderHooks", "skin/skinned_windows.cpp")}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path):
    """The floor folder of a repository path, or None outside the floors."""
    parts = path.split("/")
    if len(parts) >= 3 and "/".join(parts[:2]) == "platform/bass":
        return "platform/bass"
    return parts[0] if parts[0] in RANK and len(parts) >= 2 else None


def sources():
    for folder in RANK:
        base = os.path.join(ROOT, folder)
        # platform/bass/modules and other subfolders belong to their floor's folder
        for dirpath, dirnames, filenames in os.walk(base):
            rel_dir = os.path.relpath(dirpath, ROOT)
            if folder_of(rel_dir + "/x") != folder:
                continue
            for name in filenames:
                if name.endswith((".h", ".cpp", ".c")):
                    yield os.path.join(rel_dir, name)


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as f:
        return f.read()


def unit(path):
    return os.path.splitext(path)[0]


def strongly_connected(graph):
    index, low, stack, on_stack, result = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in graph.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                result.append(sorted(component))

    sys.setrecursionlimit(10000)
    for v in list(graph):
        if v not in index:
            visit(v)
    return result


def main():
    verbose = "-v" in sys.argv[1:]
    faults = []
    files = sorted(sources())
    texts = {path: read(path) for path in files}

    # Includes between folders and between the files of one folder.
    folder_graph = defaultdict(set)
    unit_graph = defaultdict(set)
    upward = 0
    for path in files:
        source_folder = folder_of(path)
        for target in INCLUDE.findall(texts[path]):
            target_folder = folder_of(target)
            if target_folder is None:
                continue
            if target_folder != source_folder:
                folder_graph[source_folder].add(target_folder)
                if RANK[target_folder] > RANK[source_folder]:
                    upward += 1
                    faults.append(f"{path} includes {target}, a higher floor")
            elif unit(target) != unit(path):
                unit_graph[unit(path)].add(unit(target))
    folder_circles = strongly_connected(folder_graph)
    same_rank = [(a, b) for a in folder_graph for b in folder_graph[a] if RANK[a] == RANK[b]]
    for a, b in same_rank:
        faults.append(f"{a}/ includes {b}/, a folder of the same floor")
    for circle in folder_circles:
        faults.append("folders include each other: " + ", ".join(circle))
    pairs = sorted({tuple(sorted((a, b))) for a in unit_graph for b in unit_graph[a] if a in unit_graph.get(b, ())})
    for a, b in pairs:
        faults.append(f"{a} and {b} include each other")
    loops = [c for c in strongly_connected(unit_graph)]

    # Hook sets: the instances and accessors their headers declare, and every assignment to them.
    hook_headers = [p for p in files if p.endswith("_hooks.h")]
    instance = re.compile(r"^inline\s+\w+\s+(\w+)\s*;", re.M)
    accessor = re.compile(r"^\w+&\s+(\w+)\(\)\s*;", re.M)
    hooks = {}  # name -> (header, is_accessor)
    for header in hook_headers:
        for name in instance.findall(texts[header]):
            hooks[name] = (header, False)
        for name in accessor.findall(texts[header]):
            hooks[name] = (header, True)
    fills = defaultdict(set)  # (hook, member) -> filler files
    for path in files:
        text = texts[path]
        for name, (header, is_accessor) in hooks.items():
            ref = re.escape(name) + (r"\(\)" if is_accessor else r"\b")
            aliases = [ref] + [re.escape(a) for a in re.findall(r"(\w+)&\s+(\w+)\s*=\s*" + ref, text) for a in [a[1]]]
            for alias in aliases:
                for member in re.findall(alias + r"\.(\w+)\s*=[^=]", text):
                    fills[(name, member)].add(path)
                for member in re.findall(r"FillIfEmpty\(\s*" + alias + r"\.(\w+)", text):
                    fills[(name, member)].add(path)
            if re.search(ref + r"\s*=[^=]", text):
                fills[(name, "*")].add(path)
        if "ChainPutTextSettings(" in text and not path.startswith("skin/skin_loader"):
            if not path.endswith("skin_hooks.h"):
                fills[("SkinLoaderHooks", "putTextSettings")].add(path)
    for (name, member), fillers in sorted(fills.items()):
        header = hooks[name][0]
        for filler in sorted(fillers):
            # The accessor's own file (ChainPutTextSettings chains there), and the skinned
            # windows' part of a skin load: InstallSkinnedWindows fills it with the windows the
            # program hands it, so what it reaches stands above the skin.
            if re.search(r"\b\w+&\s+" + re.escape(name) + r"\(\)\s*\{", texts[filler]):
                continue
            if (name, filler) in SET_WITH_THE_PROGRAMS_WINDOWS:
                continue
            ok = RANK[folder_of(filler)] > RANK[folder_of(header)]
            if not ok:
                faults.append(f"{name}.{member} ({header}) is filled in {filler}, not above its folder")
        if verbose:
            print(f"hook {name}.{member}: {header} <- {', '.join(sorted(fillers))}")

    # Replaceable calls down: assigned by tests only.
    calls = set(REPLACEABLE_CALLS)
    for path in files:
        if path.endswith("_calls.h"):
            calls.update(instance.findall(texts[path]))
    for path in files:
        for name in calls:
            if re.search(r"\b" + re.escape(name) + r"(\.\w+)?\s*=[^=]", texts[path]) and not re.search(
                    r"inline\s+[\w:<>(),& ]+\s" + re.escape(name) + r"\s*=", texts[path]):
                faults.append(f"{path} assigns the replaceable call {name}")

    print(f"{len(files)} files: {upward} includes running up the floors, "
          f"{len(folder_circles) + len(same_rank)} circles between folders, "
          f"{len(pairs)} pairs of files including each other, "
          f"{sum(len(v) for v in fills.values())} hook fills over {len(fills)} hook members")
    for loop in loops:
        print("longer loop inside a folder: " + " -> ".join(loop))
    for fault in faults:
        print("FAULT: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
