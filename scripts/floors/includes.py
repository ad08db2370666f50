"""Includes resolved as the compiler resolves them: a quoted name beside the including file first,
then the search path; a name in angle brackets in the search path only; a name written through a
macro expanded by the compiler's own preprocessor. Each file's search path is its own compile
command's; without one, the root alone (what cmake/Dependencies.cmake gives every folder)."""
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile


class SearchPath:
    def __init__(self, quote, angle, defines):
        self.quote = quote      # -iquote
        self.angle = angle      # -I, -isystem, -idirafter, in the compiler's order
        self.defines = defines  # -D and -U, for the preprocessor


SEARCH_FLAGS = ("-iquote", "-I", "-isystem", "-idirafter", "-D", "-U")


def parse_search_path(args, directory):
    found = {flag: [] for flag in SEARCH_FLAGS}
    args = iter(args)
    for arg in args:
        for flag in SEARCH_FLAGS:
            if arg == flag:
                value = next(args, "")
            elif arg.startswith(flag) and flag in ("-I", "-D", "-U"):
                value = arg[len(flag):]
            else:
                continue
            if flag in ("-D", "-U"):
                found[flag].append(flag + value)
            else:
                found[flag].append(os.path.normpath(os.path.join(directory, value)))
            break
    return SearchPath(found["-iquote"], found["-I"] + found["-isystem"] + found["-idirafter"],
                      found["-D"] + found["-U"])


def search_paths(root, paths, compile_commands):
    """{path: SearchPath}: a file's own compile command's; a header that of its .cpp, or of
    another .cpp of its folder (one library each); else the root alone."""
    wanted = {os.path.normpath(os.path.join(root, path)): path for path in paths}
    result = {}
    if compile_commands:
        with open(compile_commands, encoding="utf-8") as f:
            for entry in json.load(f):
                path = wanted.get(os.path.normpath(os.path.join(entry["directory"], entry["file"])))
                if path:
                    command = entry.get("command", "")
                    args = entry.get("arguments") or (
                        shlex.split(command) if re.search(r"[\\'\"]", command) else command.split())
                    result[path] = parse_search_path(args, entry["directory"])
    by_folder = {}
    for path in sorted(result):
        by_folder.setdefault(os.path.dirname(path), result[path])
    default = SearchPath([], [root], [])
    for path in paths:
        if path not in result:
            own = [result[os.path.splitext(path)[0] + suffix] for suffix in (".cpp", ".cc", ".c")
                   if os.path.splitext(path)[0] + suffix in result]
            result[path] = own[0] if own else by_folder.get(os.path.dirname(path), default)
    return result


_is_file = {}


def resolve_include(name, angled, includer, search):
    """The file the compiler opens for #include "name" or <name> in includer, or None."""
    if os.path.isabs(name):
        candidates = [name]
    else:
        dirs = search.angle if angled else [os.path.dirname(includer)] + search.quote + search.angle
        candidates = [os.path.normpath(os.path.join(directory, name)) for directory in dirs]
    for candidate in candidates:
        if candidate not in _is_file:
            _is_file[candidate] = os.path.isfile(candidate)
        if _is_file[candidate]:
            return candidate
    return None


def split_include(spelling):
    """(name, angled) of a spelled "name" or <name>, or None."""
    if spelling.startswith('"') and spelling.find('"', 1) > 0:
        return spelling[1:spelling.index('"', 1)], False
    if spelling.startswith("<") and ">" in spelling:
        # as the preprocessor joins a <...> a macro made: whitespace runs become one space, the one
        # before the '>' goes
        return re.sub(r"\s+", " ", spelling[1:spelling.index(">")]).rstrip(), True
    return None


class MacroIncludes:
    """Expands includes written through a macro with the compiler's preprocessor: the file is
    preprocessed with each such line replaced by a marker and its tokens. The headers outside the
    tree are empty stand-ins (nothing outside the tree needs to resolve, and it stays fast); the
    file's own folder is searched first for quoted names, as for the real include."""

    def __init__(self, root, sources, searches):
        self.root = root
        self.sources = sources
        self.searches = searches
        self.workdir = None

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        if self.workdir:
            self.workdir.cleanup()

    def in_tree(self, search):
        inside = [d for d in search.quote + search.angle if not os.path.relpath(d, self.root).startswith("..")]
        return SearchPath([d for d in search.quote if d in inside], [d for d in search.angle if d in inside],
                          search.defines)

    def make_stand_ins(self):
        self.workdir = tempfile.TemporaryDirectory(prefix="check_floors_")
        self.stand_ins = os.path.join(self.workdir.name, "outside")
        for source in self.sources.values():
            search = self.in_tree(self.searches[source.path])
            for _, _, spelling in source.includes:
                name = split_include(spelling)
                if not name or os.path.isabs(name[0]) or ".." in name[0].split("/"):
                    continue
                if not resolve_include(name[0], name[1], source.abs, search):
                    stand_in = os.path.join(self.stand_ins, name[0])
                    try:
                        os.makedirs(os.path.dirname(stand_in), exist_ok=True)
                        open(stand_in, "a").close()
                    except OSError:
                        pass  # the name of a folder of another stand-in: included through it

    def expand(self, source, lines):
        """{first line: spelling after expansion} of the given (first, last, tokens) include lines
        that the preprocessor reaches (an #if that is false leaves its lines out)."""
        if self.workdir is None:
            self.make_stand_ins()
        text = source.text.split("\n")
        for first, last, tokens in lines:
            text[first - 1] = f"MorvexIncludeProbe{first} {tokens}"
            text[first:last] = [""] * (last - first)
        probe = os.path.join(self.workdir.name, "probe" + os.path.splitext(source.path)[1])
        with open(probe, "w", encoding="utf-8") as f:
            f.write("\n".join(text))
        search = self.in_tree(self.searches[source.path])
        language = ["-x", "c"] if source.path.endswith(".c") else ["-x", "c++", "-std=c++20", "-nostdinc++"]
        command = (["g++", "-E", "-P", "-w", "-nostdinc"] + language + ["-iquote", os.path.dirname(source.abs)]
                   + [arg for d in search.quote for arg in ("-iquote", d)]
                   + [arg for d in search.angle for arg in ("-I", d)]
                   + ["-idirafter", self.stand_ins] + search.defines + [probe])
        result = subprocess.run(command, capture_output=True, text=True)
        found = re.findall(r"^\s*MorvexIncludeProbe(\d+)\s*(.*)$", result.stdout, re.M)
        if not found and result.returncode != 0:
            sys.exit(f"{source.path}: the preprocessor failed:\n{result.stderr}")
        return {int(line): spelling.strip() for line, spelling in found}


def include_edges(root, sources, searches, faults):
    """[(path, line, target, spelling)] of every include of sources that opens a file in the root
    (target relative to it); an include whose macro names no file goes to faults."""
    edges = []
    with MacroIncludes(root, sources, searches) as macros:
        for path, source in sources.items():
            spelled = {}  # line -> (as shown, as the compiler reads it)
            through_macro = []
            for first, last, tokens in source.includes:
                if split_include(tokens):
                    spelled[first] = (tokens, tokens)
                else:
                    through_macro.append((first, last, tokens))
            if through_macro:
                expanded = macros.expand(source, through_macro)
                for first, _, tokens in through_macro:
                    if first not in expanded:
                        continue
                    if split_include(expanded[first]):
                        spelled[first] = (f"{tokens} = {expanded[first]}", expanded[first])
                    else:
                        faults.append(f"{path}:{first}: #include {tokens} names no file ({expanded[first]})")
            for line, (shown, spelling) in sorted(spelled.items()):
                target = resolve_include(*split_include(spelling), source.abs, searches[path])
                if target:
                    relative = os.path.relpath(target, root)
                    if not relative.startswith(".."):
                        edges.append((path, line, relative.replace(os.sep, "/"), shown))
    return edges
