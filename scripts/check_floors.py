#!/usr/bin/env python3
"""Checks the README's folder rules ("Layout") over the sources of the floors (not the tests, fuzz
targets or benchmarks).

    scripts/check_floors.py [-v] [--root DIR] [--floors FILE] [--compile-commands FILE]

prints what breaks a rule, with exit status 1 when anything does; -v also lists every hook with
where it is filled. --root checks another tree (the tests' small ones); the floors are the
morvex_floor() calls of --floors (default: the root's CMakeLists.txt), lowest first. Includes are
searched for as the compile commands say (default: the root's build/test/compile_commands.json
when there is one), floors/includes.py.

The rules:
  - includes, resolved as the compiler resolves them: no folder includes one of a higher floor,
    no two folders include each other, nor do two of one floor in either direction. Every
    #include line counts, in whichever branch of an #if it stands: some build compiles it;
  - inside a folder no two files include each other (a header and its .cpp count as one file),
    and no longer loop stands but those the README names (LOOPS_ALLOWED, include by include);
  - fills of a std::function that lives as long as the program (floors/watched.py, where each is
    filled: floors/fills.py):
      a hook (declared in a `*_hooks.h` header) is filled only above its folder;
      a callback (`*_callbacks.h`, CALLBACK_HEADERS) only inside its folder;
      a replaceable call down (`*_calls.h`, REPLACEABLE_CALLS) never: tests put stand-ins in;
      any other never from a higher floor (OLDER_TABLES and REGISTRIES aside).
"""
import argparse
import os
import re
import sys
from collections import defaultdict

sys.dont_write_bytecode = True  # no __pycache__ left in the tree
from floors.fills import Fills  # noqa: E402
from floors.includes import include_edges, search_paths  # noqa: E402
from floors.source_text import Source  # noqa: E402
from floors.watched import Model  # noqa: E402

REPOSITORY = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c")

# Folders the build links one above the other (library/ first) that must not include each other.
FLOORS_APART = [("library", "prefs")]
# The loops the README allows inside a folder, each a cycle of files (a header and its .cpp as one).
LOOPS_ALLOWED = [
    # The dialog builds its pages; the visuals page opens the dialog at a page again...
    ["prefs/preferences_dialog_form", "prefs/preferences_page_factories", "prefs/vis_plugins_page",
     "prefs/preferences_pages"],
    # ...and so does the recording settings window, which the encoders page opens.
    ["prefs/preferences_dialog_form", "prefs/preferences_page_factories", "prefs/encoder_preferences_page",
     "prefs/recording_settings_form", "prefs/preferences_pages"],
    # The main window starts its timer, the timer updates the visuals screen, which watches the window.
    ["windows/deck_form", "windows/deck_timer", "windows/visuals_screen_form"],
]
REPLACEABLE_CALLS = ["PlayRowRandom", "OnlineCDLookup"]
CALLBACK_HEADERS = ["windows/deck_timer_tick.h"]
# The skin loader's window part, filled by InstallSkinnedWindows with the windows the program hands
# it: what it reaches stands above the skin.
SET_WITH_THE_PROGRAMS_WINDOWS = ("SkinLoaderHooks", "skin/skinned_windows.cpp", "InstallSkinnedWindows")
# The two tables of upward calls older than the hooks, and who fills them.
OLDER_TABLES = {
    ("SkinControlTable", "OnClick"): {"windows/skin_actions.cpp"},
    ("PlaylistMenuActions", "ShowFileInfo"): {"library/file_information.cpp"},
    ("PlaylistMenuActions", "AddSelectedFilesToLibrary"): {"library/database_form.cpp"},
}
# Lists a window adds its function to while it lives and takes it out of when it goes, through the
# handle the adding gave back: the switches of the window timers that run together.
REGISTRIES = {("Registry", "switches", "skin/form_timers.cpp")}


class Floors:
    def __init__(self, cmake_file):
        with open(cmake_file, encoding="utf-8") as f:
            text = re.sub(r"#[^\n]*", "", f.read())
        calls = [call.split() for call in re.findall(r"^\s*morvex_floor\(([^)]*)\)", text, re.M)]
        if not calls:
            sys.exit(f"{cmake_file}: no morvex_floor() calls")
        self.rank = {folder: rank for rank, folders in enumerate(calls) for folder in folders}
        for a, b in FLOORS_APART:
            if a in self.rank and b in self.rank:
                self.rank[a] = self.rank[b] = min(self.rank[a], self.rank[b])
        # platform/bass before platform: a path belongs to the longest folder it lies in
        self.folders = sorted(self.rank, key=len, reverse=True)

    def folder_of(self, path):
        """The floor folder of a path relative to the root, or None outside the floors."""
        for folder in self.folders:
            if path.startswith(folder + "/"):
                return folder
        return None

    def sources(self, root):
        for folder in self.rank:
            for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
                dirnames.sort()
                relative = os.path.relpath(dirpath, root).replace(os.sep, "/")
                if self.folder_of(relative + "/") != folder:
                    continue  # a floor of its own inside this one (platform/bass in platform)
                for name in sorted(filenames):
                    if name.endswith(SOURCE_SUFFIXES):
                        yield f"{relative}/{name}"


def unit(path):
    return os.path.splitext(path)[0]


def strongly_connected(graph):
    """The components of more than one node in which every node reaches every other."""
    index, low, stack, on_stack, result = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph.get(v, ())):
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
    for v in sorted(graph):
        if v not in index:
            visit(v)
    return result


def check_includes(edges, floors, faults):
    """(upward includes, circles between folders, pairs of files, loops not allowed)."""
    folder_graph = defaultdict(set)
    unit_graph = defaultdict(set)
    upward = 0
    for path, line, target, spelling in edges:
        source_folder, target_folder = floors.folder_of(path), floors.folder_of(target)
        if target_folder is None:
            continue
        if target_folder != source_folder:
            folder_graph[source_folder].add(target_folder)
            if floors.rank[target_folder] > floors.rank[source_folder]:
                upward += 1
                faults.append(f"{path}:{line} includes {target} ({spelling}), a higher floor")
        elif unit(target) != unit(path):
            unit_graph[unit(path)].add(unit(target))
    folder_circles = strongly_connected(folder_graph)
    same_rank = sorted((a, b) for a in folder_graph for b in folder_graph[a] if floors.rank[a] == floors.rank[b])
    for a, b in same_rank:
        faults.append(f"{a}/ includes {b}/, a folder of the same floor")
    for circle in folder_circles:
        faults.append("folders include each other: " + ", ".join(circle))
    pairs = sorted({tuple(sorted((a, b))) for a in unit_graph for b in unit_graph[a] if a in unit_graph.get(b, ())})
    for a, b in pairs:
        faults.append(f"{a} and {b} include each other")
    allowed = {(loop[i], loop[(i + 1) % len(loop)]) for loop in LOOPS_ALLOWED for i in range(len(loop))}
    loops = 0
    for component in strongly_connected(unit_graph):
        inside = sorted((a, b) for a in component for b in unit_graph[a] if b in component)
        if len(component) == 2 and len(inside) == 2:
            continue  # a pair, reported above
        # every include inside the component closes a loop: each must be on an allowed one
        new = [f"{a} -> {b}" for a, b in inside if (a, b) not in allowed]
        if new:
            loops += 1
            faults.append(f"loop inside a folder: {', '.join(component)} (includes on no allowed loop: "
                          f"{', '.join(new)})")
    return upward, len(folder_circles) + len(same_rank), len(pairs), loops


def kind_of(watched):
    name = os.path.basename(watched.path)
    if name.endswith("_hooks.h"):
        return "hook"
    if name.endswith("_callbacks.h") or watched.path in CALLBACK_HEADERS:
        return "callback"
    if name.endswith("_calls.h") or watched.name in REPLACEABLE_CALLS:
        return "call"
    return "function"


def check_fills(fills, floors, faults):
    """{(hook, header): files that fill it}."""
    hooks = defaultdict(set)
    for fill in fills:
        watched, member = fill.object, fill.member
        label = watched.name + (f".{member}" if member else "")
        where = f"{fill.path}:{fill.line}" + (f" ({fill.function})" if fill.function else "")
        own, filler = floors.folder_of(watched.path), floors.folder_of(fill.path)
        above = floors.rank[filler] > floors.rank[own]
        kind = kind_of(watched)
        if kind == "hook":
            hooks[(label, watched.path)].add(fill.path)
            if not above and (watched.name, fill.path, fill.function) != SET_WITH_THE_PROGRAMS_WINDOWS:
                faults.append(f"hook {label} ({watched.path}) is filled in {where}, not above its folder")
        elif kind == "callback":
            if filler != own:
                faults.append(f"callback {label} ({watched.path}) is filled in {where}, outside its folder")
        elif kind == "call":
            faults.append(f"{where} assigns the replaceable call {label} ({watched.path})")
        elif (above and fill.path not in OLDER_TABLES.get((watched.name, member), ())
              and (watched.name, member, watched.path) not in REGISTRIES):
            faults.append(f"{label} ({watched.path}), a std::function outside a *_hooks.h header, is filled "
                          f"from a higher floor in {where}")
    return hooks


def main():
    parser = argparse.ArgumentParser(description="Checks the README's folder rules.")
    parser.add_argument("-v", action="store_true", dest="verbose", help="list every hook with where it is filled")
    parser.add_argument("--root", default=REPOSITORY, help="the tree to check")
    parser.add_argument("--floors", help="the CMakeLists.txt whose morvex_floor() calls give the floors")
    parser.add_argument("--compile-commands", help="compile_commands.json with each file's include search path")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    floors = Floors(args.floors or os.path.join(root, "CMakeLists.txt"))
    compile_commands = args.compile_commands
    if compile_commands is None and os.path.isfile(os.path.join(root, "build/test/compile_commands.json")):
        compile_commands = os.path.join(root, "build/test/compile_commands.json")

    faults = []
    sources = {path: Source(root, path) for path in floors.sources(root)}
    edges = include_edges(root, sources, search_paths(root, list(sources), compile_commands), faults)
    upward, circles, pairs, loops = check_includes(edges, floors, faults)
    hooks = check_fills(Fills(Model(sources)).fills, floors, faults)

    if args.verbose:
        for (label, header), fillers in sorted(hooks.items()):
            print(f"hook {label}: {header} <- {', '.join(sorted(fillers))}")
    print(f"{len(sources)} files: {upward} includes running up the floors, {circles} circles between folders, "
          f"{pairs} pairs of files including each other, {loops} loops inside a folder not allowed, "
          f"{sum(len(v) for v in hooks.values())} hook fills over {len(hooks)} hook members")
    for fault in faults:
        print("FAULT: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
