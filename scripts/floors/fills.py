"""Every place a watched std::function (floors.watched) gets a new value, counted where it is
written: an initialiser outside the header that declares the object and its .cpp; an assignment,
or a call of a member function that puts a value in (swap, operator=, push_back, ...), to
whatever the access expression reaches (floors.reach); a helper that assigns its reference
parameter (FillIfEmpty, std::exchange, std::swap); or, for a function that stores the function its
caller hands it (ChainPutTextSettings), each call."""
import os
import re
from collections import defaultdict

from floors.cpp_expressions import ACCESS, dereferenced, starts_expression, statement_end
from floors.cpp_outline import NAME, split_top
from floors.reach import Reach
from floors.source_text import line_of

# = fills; += and << append to a container.
ASSIGNMENT = re.compile(r"(?<![\w:])" + ACCESS + r"\s*+(?:=(?!=)|(?P<appends>\+=|<<(?!=)))")
# The member functions that put a value in: that replace it (a struct's too), that add one (a
# container's), and those whose result is assigned to (a container's element).
REPLACING_METHODS = r"swap\b|operator\s*+=(?!=)"
ADDING_METHODS = (r"(?:push_back|push_front|emplace_back|emplace_front|emplace_hint|emplace|emplaceBack|"
                  r"insert_or_assign|insert|try_emplace|assign|append|prepend|replace|splice|merge)\b")
METHOD_CALL = re.compile(r"(?<![\w:])" + ACCESS + r"\s*+(?P<via>\.|->)\s*+(?:(?P<replaces>" + REPLACING_METHODS +
                         r")|(?P<adds>" + ADDING_METHODS + r")|(?P<element>(?:at|front|back|first|last)\b))\s*+\(")
# A name whose value is replaced (the second group) or added to, and a pointer through which that is done.
FILLED_REFERENCE = re.compile(r"(?<![\w.:>])(" + NAME + r")\s*+(?:(=(?!=)|\.\s*+(?:" + REPLACING_METHODS + "))|"
                              r"\+=|<<(?!=)|\.\s*+" + ADDING_METHODS + ")")
FILLED_POINTER = re.compile(r"\*\s*+(" + NAME + r")\s*+=(?!=)|(?<![\w.:>])(" + NAME + r")\s*+->\s*+(?:(" +
                            REPLACING_METHODS + ")|" + ADDING_METHODS + ")")


def containers(targets):
    """The targets that are std::functions or containers: only on them do push_back, += and the
    like put a value in."""
    return [(w, part) for w, part in targets if part != "*" or w.container]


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
        self.helpers = self.find_helpers()
        functions = [f for source in model.sources.values() for f in source.functions]
        self.reach = Reach(model, functions)
        events = []   # (function, [targets], value text, offset)
        for function in functions:
            aliases = self.reach.aliases(function)
            events += self.assignments(function, aliases)
            events += self.method_calls(function, aliases)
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
        # An initialiser outside the header the object is declared in and its .cpp fills it there.
        for path, offset, declaration in model.initialised:
            if not declaration.indirect:
                for watched in model.declared_by(declaration, path):
                    if os.path.splitext(watched.path)[0] != os.path.splitext(path)[0]:
                        line = line_of(model.sources[path].code, offset)
                        self.fills.append(Fill((watched, watched.whole), path, None, line))

    def passes_on_its_callers(self, function, value):
        """Whether the value function fills in comes from a function its caller hands it."""
        return bool(function.name) and any(
            re.search(r"\b" + p.name + r"\b", value) for p in function.params
            if p.name and (self.model.is_function_type(p.type)
                           or re.sub(r"\b(?:const|volatile)\b|[&*\s]", "", p.type) in function.templates))

    def assignments(self, function, aliases):
        events = []
        body = function.body
        for m in ASSIGNMENT.finditer(body):
            if not self.reach.accepted(body, m):
                continue
            targets = self.reach.resolve(m, function.source.path, aliases, dereferenced(body, m.start()))
            if m["appends"]:
                targets = containers(targets)
            if targets:
                value = body[m.end():statement_end(body, m.end())]
                events.append((function, targets, value, function.start + m.start()))
        return events

    def method_calls(self, function, aliases):
        """A member function that puts a value in (both sides of a swap), and an element assigned to."""
        events = []
        body = function.body
        path = function.source.path
        for m in METHOD_CALL.finditer(body):
            if not self.reach.accepted(body, m):
                continue
            close = function.source.parens.get(function.start + m.end() - 1)
            if close is None:
                continue
            close -= function.start
            value = body[m.end():close]
            if m["element"]:
                assigned = re.compile(r"\s*=(?!=)").match(body, close + 1)
                if not assigned:
                    continue
                value = body[assigned.end():statement_end(body, assigned.end())]
            deref = dereferenced(body, m.start()) or m["via"] == "->"
            targets = self.reach.resolve(m, path, aliases, deref)
            if not m["replaces"]:
                targets = containers(targets)  # else a struct's own member function of that name
            if targets:
                events.append((function, targets, value, function.start + m.start()))
            if m["replaces"] and m["replaces"].startswith("swap"):
                other = self.reach.resolve_text(value, path, aliases)
                if other:
                    events.append((function, other, body[m.start():m.end() - 1], function.start + m.start()))
        return events

    def find_helpers(self):
        """name -> [(index, adds only)] of the reference or pointer parameters a function fills
        (FillIfEmpty's hook); one it only adds to (push_back) fills a container, not a struct."""
        helpers = {"std::exchange": [(0, False)], "std::swap": [(0, False), (1, False)],
                   "swap": [(0, False), (1, False)], "std::back_inserter": [(0, True)],
                   "std::front_inserter": [(0, True)], "std::inserter": [(0, True)]}
        for source in self.model.sources.values():
            for function in source.functions:
                if not function.name or not function.params:
                    continue
                references, pointers = defaultdict(bool), defaultdict(bool)  # name -> replaced
                for name, replaced in FILLED_REFERENCE.findall(function.body):
                    references[name] |= bool(replaced)
                for assigned, name, replaced in FILLED_POINTER.findall(function.body):
                    pointers[assigned or name] |= bool(assigned or replaced)
                for i, p in enumerate(function.params):
                    filled = pointers if p.pointer else references
                    if p.name and p.reference and not p.const and p.name in filled:
                        helpers.setdefault(function.name, []).append((i, not filled[p.name]))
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
            for i, adds_only in self.helpers[name]:
                if i < len(args):
                    targets = self.reach.resolve_text(args[i], function.source.path, aliases)
                    if adds_only:
                        targets = containers(targets)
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
