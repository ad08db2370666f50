"""What the fill rules watch, over every file of the floors: a std::function (or an alias of it) at
namespace scope, a container of them (an observer list), one behind an accessor (`T& Name()`), the
std::function members of a global instance of a struct (or of a container of instances), and a
pointer or reference at namespace scope to any of them; with each declaration's initialiser."""
import re
from collections import defaultdict, namedtuple

from floors.cpp_expressions import statement_end
from floors.cpp_outline import NAME, matching, outline


class Watched:
    """A std::function object (or a container of them), a global instance of a struct with
    std::function members (or a container of instances), or a pointer or reference at namespace
    scope to either."""

    def __init__(self, declaration, path):
        self.name = declaration.name
        self.path = path                          # where it is declared (a header before a .cpp)
        self.struct = declaration.struct          # None for a std::function itself
        self.accessor = declaration.accessor      # reached as name()
        self.indirect = declaration.indirect      # "*" or "&": a pointer or reference, which reaches another object
        self.container = declaration.container    # of std::functions or of instances

    @property
    def whole(self):
        """The member that stands for all of the object: None for a std::function, "*" for an instance."""
        return None if self.struct is None else "*"


# What a statement at namespace or class scope declares: offset is its name's in the statement,
# initialiser the text of a non-empty one (None without).
Declaration = namedtuple("Declaration", "name struct accessor indirect container initialiser offset")


def balanced_angles(text, i):
    """The end of a <...> opened at text[i], or -1."""
    depth = 0
    for j in range(i, len(text)):
        if text[j] == "<":
            depth += 1
        elif text[j] == ">":
            depth -= 1
            if depth == 0:
                return j + 1
        elif text[j] in ";{}":
            return -1
    return -1


TYPE_NAME = re.compile(r"(?<![\w:])((?:" + NAME + r"::)*)(" + NAME + r")\b")
DECLARATOR = re.compile(r"\s*(&|\*)?\s*((?:" + NAME + r"::)*" + NAME + r")\s*(\[[^\]]*\])?\s*"
                        r"(\(\s*(?:void)?\s*\)|=|\{|\(|$)", re.S)
# An initialiser that leaves the object empty, as no initialiser does.
EMPTY_INITIALISER = re.compile(r"\s*(?:\{\s*(?:nullptr\s*)?\}|nullptr|\(\s*\))?\s*")
# What begins an initialiser in parentheses (T name(...)), where a function's declaration has a type.
PARENTHESISED_INITIALISER = re.compile(r"\s*(?:[\[&*\d\"']|nullptr\b|(?:" + NAME + r"::)*" + NAME + r"\s*[({])")


class Model:
    """What is watched, over every file of the floors."""

    def __init__(self, sources):
        self.sources = sources
        self.function_types = set()   # names of aliases of std::function
        self.function_type_pattern = None
        self.structs = {}             # struct name -> its std::function members
        self.struct_aliases = {}      # alias (std::array<S, N>, ...) -> S
        self.objects = defaultdict(list)  # name -> [Watched]
        self.initialised = []         # [(path, offset, Declaration)] with an initialiser
        for source in sources.values():
            outline(source)
        self.find_types()
        self.find_objects()

    def is_function_type(self, text):
        if self.function_type_pattern is None:
            self.function_type_pattern = re.compile(r"(?<![\w])(?:std::)?function\s*<" + "".join(
                r"|\b" + re.escape(n) + r"\b" for n in sorted(self.function_types, key=len, reverse=True)))
        return bool(self.function_type_pattern.search(text))

    def struct_of(self, text):
        outer = re.sub(r"\b(?:const|volatile)\b|[&*]", "", text).strip()
        for name in re.findall(NAME, outer):
            if name in self.structs:
                return name
            if name in self.struct_aliases:
                return self.struct_aliases[name]
        return None

    def find_types(self):
        aliases = []
        for source in self.sources.values():
            for _, text, _ in source.statements:
                m = re.search(r"\busing\s+(" + NAME + r")\s*=\s*(.+)$", text, re.S)
                if m:
                    aliases.append((m.group(1), m.group(2)))
                m = re.search(r"\btypedef\s+(.+?)\s*(" + NAME + r")\s*$", text, re.S)
                if m:
                    aliases.append((m.group(2), m.group(1)))
        changed = True
        while changed:
            changed = False
            for name, target in aliases:
                if name not in self.function_types and self.is_function_type(target):
                    self.function_types.add(name)
                    self.function_type_pattern = None
                    changed = True
        members = defaultdict(set)
        for source in self.sources.values():
            for class_name, text, _ in source.statements:
                if class_name:
                    for member in self.declared_objects(text, functions_only=True):
                        members[class_name].add(member.name)
        self.structs = dict(members)
        changed = True
        while changed:
            changed = False
            for name, target in aliases:
                struct = self.struct_of(target)
                if struct and name not in self.struct_aliases and name not in self.structs:
                    self.struct_aliases[name] = struct
                    changed = True

    def declared_objects(self, text, functions_only=False):
        """[Declaration] of what a statement declares: std::function objects and containers of them,
        and (unless functions_only) instances of watched structs and containers of them, pointers and
        references to either, and accessors."""
        if re.match(r"\s*(?:using|typedef|friend|return)\b", text):
            return []
        found = []
        for m in TYPE_NAME.finditer(text):
            name, end = m.group(2), m.end()
            angle = re.compile(r"\s*<").match(text, end)
            container = False
            if name == "function" and m.group(1) in ("", "std::") and angle or name in self.function_types:
                kind = None
            elif not functions_only and self.structs.get(self.struct_of(name)):
                kind = self.struct_of(name)
            elif angle:
                kind = False  # a container, when what it holds is watched
            else:
                continue
            if angle:
                end = balanced_angles(text, angle.end() - 1)
                if end < 0:
                    continue
            if kind is False:
                inner = text[angle.end():end - 1]
                container = True
                if self.is_function_type(inner):
                    kind = None  # of functions: std::vector, std::map, std::optional, ...
                elif not functions_only and "*" not in inner and self.structs.get(self.struct_of(inner)):
                    kind = self.struct_of(inner)  # of instances (not of pointers to them)
                else:
                    continue
            if re.search(r"(?:\bconst|[<(,])\s*$", text[:m.start()]):
                continue  # a constant, or a type inside another type or a parameter list
            rest = DECLARATOR.match(text, end)
            if not rest:
                continue
            declared = rest.group(2).split("::")[-1]
            if declared in ("const", "operator"):
                continue
            opener, initialiser = rest.group(4), None
            accessor = opener.startswith("(") and opener.endswith(")")
            if accessor != (rest.group(1) == "&") and (accessor or functions_only):
                continue  # a function returning a copy, or a reference member
            if opener == "(":
                close = matching(text, "(", ")").get(rest.end() - 1)
                if close is None or not PARENTHESISED_INITIALISER.match(text, rest.end()):
                    continue  # a function's declaration
                initialiser = text[rest.end():close]
            elif opener == "{":
                close = matching(text, "{", "}").get(rest.end() - 1)
                initialiser = text[rest.end() - 1:close + 1] if close is not None else None
            elif opener == "=":
                initialiser = text[rest.end():statement_end(text, rest.end())]
            if initialiser is not None and EMPTY_INITIALISER.fullmatch(initialiser):
                initialiser = None
            found.append(Declaration(declared, kind, accessor, None if accessor else rest.group(1), container,
                                     initialiser, rest.start(2)))
        return found

    def find_objects(self):
        declarations = []
        for path, source in self.sources.items():
            for class_name, text, start in source.statements:
                if class_name is None or re.search(r"\bstatic\b", text):
                    declarations += [(path, start, d) for d in self.declared_objects(text)]
            for function in source.functions:
                if function.name and function.class_name is None and not function.params and function.returns:
                    declarations += [(path, function.start, d) for d in self.declared_objects(
                        f"{function.returns} {function.name}()") if d.accessor]
        # a header's declaration first: it names the object for every file that includes it
        for path, _, d in sorted(declarations, key=lambda d: (not d[0].endswith(".h"), d[0])):
            known = [w for w in self.objects[d.name] if w.struct == d.struct and w.accessor == d.accessor]
            if not known or (not path.endswith(".h") and all(w.path != path and not w.path.endswith(".h")
                                                              for w in known)):
                self.objects[d.name].append(Watched(d, path))
        self.initialised = [(path, start + d.offset, d) for path, start, d in declarations if d.initialiser]

    def visible(self, name, path):
        return [w for w in self.objects.get(name, ()) if w.path.endswith(".h") or w.path == path]

    def declared_by(self, declaration, path):
        """The watched objects a declaration in path names."""
        return [w for w in self.visible(declaration.name, path)
                if w.struct == declaration.struct and w.accessor == declaration.accessor]

    def instances(self, struct):
        return [w for ws in self.objects.values() for w in ws if w.struct == struct and not w.indirect]
