"""The std::functions the fill rules watch and every place one gets a new value. Watched: a
std::function (or an alias of it) at namespace scope, one behind an accessor (`T& Name()`), and
the std::function members of a global instance of a struct. A fill is counted where it is written:
an assignment through the object itself, any reference or pointer to it or to its type (a
parameter too), a helper that assigns its reference parameter (FillIfEmpty, std::exchange), or,
for a function that stores the function its caller hands it (ChainPutTextSettings), each call."""
import re
from collections import defaultdict

from floors.cpp_outline import NAME, outline, split_top
from floors.source_text import line_of


class Watched:
    """A std::function object or a global instance of a struct with std::function members."""

    def __init__(self, name, path, struct, accessor, pointer):
        self.name = name
        self.path = path          # where it is declared (a header before a .cpp)
        self.struct = struct      # None for a std::function itself
        self.accessor = accessor  # reached as name()
        self.pointer = pointer    # a pointer to the instance: setting it fills nothing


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
DECLARATOR = re.compile(r"\s*(&|\*)?\s*(" + NAME + r")\s*(\[[^\]]*\])?\s*(\(\s*(?:void)?\s*\)|=|\{|$)", re.S)


class Model:
    """What is watched, over every file of the floors."""

    def __init__(self, sources):
        self.sources = sources
        self.function_types = set()   # names of aliases of std::function
        self.structs = {}             # struct name -> its std::function members
        self.struct_aliases = {}      # alias (std::array<S, N>, ...) -> S
        self.objects = defaultdict(list)  # name -> [Watched]
        for source in sources.values():
            outline(source)
        self.find_types()
        self.find_objects()

    def is_function_type(self, text):
        return bool(re.search(r"(?<![\w])(?:std::)?function\s*<", text)) or any(
            re.search(r"\b" + re.escape(n) + r"\b", text) for n in self.function_types)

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
            for _, text in source.statements:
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
                    changed = True
        members = defaultdict(set)
        for source in self.sources.values():
            for class_name, text in source.statements:
                if class_name:
                    for member in self.declared_objects(text, functions_only=True):
                        members[class_name].add(member[0])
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
        """[(name, struct or None, accessor, pointer)] that a statement declares, std::function objects
        and (unless functions_only) instances of watched structs and accessors to either."""
        if re.match(r"\s*(?:using|typedef|friend|return)\b", text):
            return []
        found = []
        for m in TYPE_NAME.finditer(text):
            name, end = m.group(2), m.end()
            if name == "function" and m.group(1) in ("", "std::") and text.startswith("<", end):
                kind = None
            elif name in self.function_types:
                kind = None
            elif not functions_only and self.struct_of(name) and self.structs.get(self.struct_of(name)):
                kind = self.struct_of(name)
            else:
                continue
            angle = re.compile(r"\s*<").match(text, end)
            if angle:
                end = balanced_angles(text, angle.end() - 1)
                if end < 0:
                    continue
            if re.search(r"(?:\bconst|[<(,])\s*$", text[:m.start()]):
                continue  # a constant, or a type inside another type or a parameter list
            rest = DECLARATOR.match(text, end)
            if not rest or rest.group(2) in ("const", "operator"):
                continue
            accessor = rest.group(4).startswith("(")
            if accessor != (rest.group(1) == "&"):
                continue  # a function returning a copy, or a reference that is no accessor
            found.append((rest.group(2), kind, accessor, rest.group(1) == "*"))
        return found

    def find_objects(self):
        declarations = []
        for path, source in self.sources.items():
            for class_name, text in source.statements:
                if class_name is None or re.search(r"\bstatic\b", text):
                    declarations += [(path, d) for d in self.declared_objects(text)]
            for function in source.functions:
                if function.name and function.class_name is None and not function.params and function.returns:
                    declarations += [(path, d) for d in self.declared_objects(
                        f"{function.returns} {function.name}()") if d[2]]
        # a header's declaration first: it names the object for every file that includes it
        for path, (name, struct, accessor, pointer) in sorted(declarations,
                                                              key=lambda d: (not d[0].endswith(".h"), d[0])):
            known = [w for w in self.objects[name] if w.struct == struct and w.accessor == accessor]
            if not known or (not path.endswith(".h") and all(w.path != path and not w.path.endswith(".h")
                                                              for w in known)):
                self.objects[name].append(Watched(name, path, struct, accessor, pointer))

    def visible(self, name, path):
        return [w for w in self.objects.get(name, ()) if w.path.endswith(".h") or w.path == path]

    def instances(self, struct):
        return [w for ws in self.objects.values() for w in ws if w.struct == struct]


# ---------------------------------------------------------------------------------------------
# Fills: every place a watched object or member gets a new value


# Whitespace is taken possessively: blanked comments make long runs of it.
ACCESS = (r"(?:" + NAME + r"::)*+(" + NAME + r")\s*+(\(\s*+\))?\s*+(\[[^\[\]]*\])?\s*+"
          r"(?:(?:\.|->)\s*+(" + NAME + r"))?")
ASSIGNMENT = re.compile(r"(?<![\w.:>])" + ACCESS + r"\s*+=(?!=)")
# A reference or pointer declared in a function (a parameter in a lambda's list too), and one a
# range-for names.
REFERENCE_DECLARATION = re.compile(
    r"(?<![\w:])(const\s+)?((?:" + NAME + r"::)*" + NAME + r"(?:\s*<[^;{}]*?>)?|decltype\s*\(\s*auto\s*\))"
    r"\s*(&&|&|\*)\s*(" + NAME + r")\s*(?:=\s*&?\s*([^;]*)|(?=[;,)]))")
RANGE_REFERENCE = re.compile(
    r"\bfor\s*\(\s*(const\s+)?(?:auto|" + NAME + r")\s*(&&|&)\s*(" + NAME + r")\s*:\s*([^)]*)\)")
KEYWORDS_BEFORE_AN_EXPRESSION = {"return", "else", "do", "co_return", "throw", "case"}


def starts_expression(code, offset):
    """Whether what begins at offset is an expression, not the name of a declaration."""
    i = offset - 1
    while i >= 0 and code[i].isspace():
        i -= 1
    if i < 0 or not (code[i].isalnum() or code[i] in "_>&*"):
        return True
    start = i
    while start > 0 and (code[start - 1].isalnum() or code[start - 1] == "_"):
        start -= 1
    return code[start:i + 1] in KEYWORDS_BEFORE_AN_EXPRESSION


def statement_end(code, offset):
    depth = 0
    for i in range(offset, len(code)):
        ch = code[i]
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            if depth == 0:
                return i
            depth -= 1
        elif ch in ";," and depth == 0:
            return i
    return len(code)


class Fill:
    def __init__(self, target, path, function, line):
        self.object, self.member = target
        self.path = path
        self.function = function
        self.line = line


class Fills:
    def __init__(self, model):
        self.model = model
        self.fills = []
        self.call_patterns = {}
        events = []   # (function, [targets], value text, offset)
        self.helpers = self.find_helpers()
        for source in model.sources.values():
            for function in source.functions:
                aliases = self.aliases(function)
                events += self.assignments(function, aliases)
                events += self.helper_calls(function, aliases)
        # A function that stores what its caller hands it: its fills are written at each call.
        setters = {}
        changed = True
        while changed:
            changed = False
            for function, targets, value, _ in events + self.setter_calls(setters):
                if self.passes_on_its_callers(function, value):
                    known = setters.setdefault(function.name, [])
                    for target in targets:
                        if target not in known:
                            known.append(target)
                            changed = True
        for function, targets, value, offset in events + self.setter_calls(setters):
            if self.passes_on_its_callers(function, value):
                continue
            line = line_of(function.source.code, offset)
            for target in targets:
                self.fills.append(Fill(target, function.source.path, function.name, line))

    def passes_on_its_callers(self, function, value):
        """Whether the value function fills in comes from a function its caller hands it."""
        return bool(function.name) and any(
            re.search(r"\b" + p.name + r"\b", value) for p in function.params
            if p.name and (self.model.is_function_type(p.type)
                           or re.sub(r"\b(?:const|volatile)\b|[&*\s]", "", p.type) in function.templates))

    def aliases(self, function):
        """name -> ("object", Watched, member or None) | ("struct", name) | None (a shadowing name)."""
        model = self.model
        aliases = {}
        for p in function.params:
            if not p.name:
                continue
            struct = model.struct_of(p.type) if p.reference and not p.const else None
            aliases[p.name] = ("struct", struct) if struct else None
        body = function.body
        for m in REFERENCE_DECLARATION.finditer(body):
            if m.group(1):
                continue
            target = self.resolve_text(m.group(5) or "", function, aliases) if m.group(5) else []
            if target and len(target) == 1:
                aliases[m.group(4)] = ("object",) + target[0]
            else:
                struct = model.struct_of(m.group(2))
                if struct:
                    aliases[m.group(4)] = ("struct", struct)
        for m in RANGE_REFERENCE.finditer(body):
            target = self.resolve_text(m.group(4), function, aliases)
            if not m.group(1) and len(target) == 1:
                aliases[m.group(3)] = ("object",) + target[0]  # an element of a table
        return aliases

    def resolve_text(self, text, function, aliases):
        m = re.fullmatch(r"\s*&?\s*" + ACCESS + r"\s*", text)
        return self.resolve(m, function, aliases) if m else []

    def resolve(self, m, function, aliases):
        """[(Watched, member)] an access expression names; member "*" for a whole instance,
        None for a std::function object."""
        name, call, member = m.group(1), m.group(2), m.group(4)
        if name in aliases:
            alias = aliases[name]
            if alias is None:
                return []
            if alias[0] == "struct":
                members = self.model.structs.get(alias[1], ())
                targets = self.model.instances(alias[1])
                if member:
                    return [(w, member) for w in targets] if member in members else []
                return [(w, "*") for w in targets]
            watched, alias_member = alias[1], alias[2]
            if alias_member not in (None, "*"):
                return [] if member else [(watched, alias_member)]
            candidates = [watched]
        else:
            candidates = [w for w in self.model.visible(name, function.source.path) if bool(call) == w.accessor]
        targets = []
        for w in candidates:
            if w.struct is None:
                if not member:
                    targets.append((w, None))
            elif member:
                if member in self.model.structs[w.struct]:
                    targets.append((w, member))
            elif not w.pointer:
                targets.append((w, "*"))
        return targets

    def assignments(self, function, aliases):
        events = []
        body = function.body
        for m in ASSIGNMENT.finditer(body):
            if not starts_expression(body, m.start()):
                continue
            targets = self.resolve(m, function, aliases)
            if targets:
                value = body[m.end():statement_end(body, m.end())]
                events.append((function, targets, value, function.start + m.start()))
        return events

    def find_helpers(self):
        """name -> indices of the reference parameters a function assigns (FillIfEmpty's hook)."""
        helpers = {"std::exchange": [0], "std::swap": [0, 1]}
        for source in self.model.sources.values():
            for function in source.functions:
                if not function.name:
                    continue
                for i, p in enumerate(function.params):
                    if p.name and p.reference and not p.const and "*" not in p.type and re.search(
                            r"(?<![\w.:>])" + p.name + r"\s*=(?!=)", function.body):
                        helpers.setdefault(function.name, []).append(i)
        return helpers

    def calls(self, function, names):
        """(name, [argument], offset) of each call in function of a function named in names."""
        if not names:
            return
        key = frozenset(names)
        if key not in self.call_patterns:
            self.call_patterns[key] = re.compile(r"\b(" + "|".join(
                sorted({re.escape(n.split("::")[-1]) for n in names}, key=len, reverse=True)) + r")\s*+\(")
        code = function.source.code
        for m in self.call_patterns[key].finditer(code, function.start, function.end):
            start = m.start()
            if code[start - 1] in ".>":
                continue  # a member function of that name
            qualified = re.search(r"(?:" + NAME + r"::)+$", code[max(0, start - 80):start])
            if qualified:
                start -= len(qualified.group())
            name = ("std::" if qualified and qualified.group().startswith("std::") else "") + m.group(1)
            if name not in names or not starts_expression(code, start):
                continue
            close = function.source.parens.get(m.end() - 1)
            if close is not None:
                yield name, split_top(code[m.end():close]), start

    def helper_calls(self, function, aliases):
        events = []
        for name, args, offset in self.calls(function, self.helpers):
            for i in self.helpers[name]:
                if i < len(args):
                    targets = self.resolve_text(args[i], function, aliases)
                    if targets:
                        value = ", ".join(a for j, a in enumerate(args) if j != i)
                        events.append((function, targets, value, offset))
        return events

    def setter_calls(self, setters):
        events = []
        for source in self.model.sources.values():
            for function in source.functions:
                for name, args, offset in self.calls(function, setters):
                    if name != function.name:
                        events.append((function, setters[name], ", ".join(args), offset))
        return events
