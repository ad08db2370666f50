"""What an access expression in a function reaches among the watched objects (floors.watched):
through the function's references and pointers (parameters too), through a function that returns
a reference or pointer to one, and through a pointer or reference at namespace scope, which
reaches what it is set to."""
import re

from floors.cpp_expressions import ACCESS, after_member_access, dereferenced, starts_expression, statement_end
from floors.cpp_outline import NAME, strip_balanced

# A reference or pointer declared in a function (a parameter in a lambda's list too), and one a
# range-for names.
REFERENCE_DECLARATION = re.compile(
    r"(?<![\w:])(const\s+)?((?:" + NAME + r"::)*" + NAME + r"(?:\s*<[^;{}]*?>)?|decltype\s*\(\s*auto\s*\))"
    r"\s*(&&|&|\*)\s*(" + NAME + r")\s*(?:=\s*([^;]*)|(?=[;,)]))")
RANGE_REFERENCE = re.compile(
    r"\bfor\s*\(\s*(const\s+)?(?:auto|" + NAME + r")\s*(&&|&)\s*(" + NAME + r")\s*:\s*([^)]*)\)")
RETURN = re.compile(r"\breturn\s++([^;]*);")


def returns_reference(function):
    """Whether what function returns can be assigned through: a reference or pointer, not to const."""
    outer = strip_balanced(function.returns, "<", ">")
    return bool(re.search(r"[&*]|\bdecltype\b", outer)) and not re.search(r"\bconst\b", outer.split("*")[0])


class Reach:
    """The getters and the pointees of the floors' functions, and what names reach in each function."""

    def __init__(self, model, functions):
        self.model = model
        self.getters = {}    # name of a function that returns a reference or pointer -> [(Watched, member)]
        self.pointees = {}   # a Watched pointer or reference at namespace scope -> [(Watched, member)]
        self.find_getters([f for f in functions if f.name and returns_reference(f)])
        self.find_pointees(functions)

    def find_getters(self, functions):
        """The functions that return a reference or pointer to a watched object or member."""
        changed = True
        while changed:
            changed = False
            for function in functions:
                # only an object that is known: a reference of the struct's type is not enough
                aliases = {name: alias if alias is None or alias[0] == "object" else None
                           for name, alias in self.aliases(function).items()}
                pointer = "*" in strip_balanced(function.returns, "<", ">")
                for m in RETURN.finditer(function.body):
                    for target in self.resolve_text(m.group(1), function.source.path, aliases, pointer):
                        known = self.getters.setdefault(function.name, [])
                        if target not in known:
                            known.append(target)
                            changed = True

    def find_pointees(self, functions):
        """What each pointer and reference at namespace scope is set to reach, where that is known."""
        model = self.model
        for path, _, declaration in model.initialised:
            if declaration.indirect:
                reached = self.resolve_text(declaration.initialiser, path, {}, declaration.indirect == "*")
                for watched in model.declared_by(declaration, path):
                    self.add_pointees(watched, reached)
        pointers = sorted({w.name for ws in model.objects.values() for w in ws if w.indirect == "*"})
        if not pointers:
            return
        reseat = re.compile(r"(?<![\w.:>])(?:" + NAME + r"::)*+(" + "|".join(pointers) + r")\s*+=(?!=)")
        for function in functions:
            body = function.body
            for m in reseat.finditer(body):
                if not starts_expression(body, m.start()) or dereferenced(body, m.start()):
                    continue
                value = body[m.end():statement_end(body, m.end())]
                reached = self.resolve_text(value, function.source.path, self.aliases(function), True)
                for watched in model.visible(m.group(1), function.source.path):
                    if watched.indirect == "*":
                        self.add_pointees(watched, reached)

    def add_pointees(self, pointer, reached):
        known = self.pointees.setdefault(pointer, [])
        known += [target for target in reached if target not in known]

    def aliases(self, function):
        """name -> ("object", Watched, member, pointer) | ("struct", name, pointer) | None (a shadowing
        name)."""
        model = self.model
        aliases = {}
        for p in function.params:
            if not p.name:
                continue
            struct = model.struct_of(p.type) if p.reference and not p.const else None
            aliases[p.name] = ("struct", struct, p.pointer) if struct else None
        body = function.body
        for m in REFERENCE_DECLARATION.finditer(body):
            if m.group(1):
                continue
            pointer = m.group(3) == "*"
            target = self.resolve_text(m.group(5), function.source.path, aliases, pointer) if m.group(5) else []
            if target and len(target) == 1:
                aliases[m.group(4)] = ("object",) + target[0] + (pointer,)
            else:
                struct = model.struct_of(m.group(2))
                if struct:
                    aliases[m.group(4)] = ("struct", struct, pointer)
        for m in RANGE_REFERENCE.finditer(body):
            target = self.resolve_text(m.group(4), function.source.path, aliases)
            if not m.group(1) and len(target) == 1:
                aliases[m.group(3)] = ("object",) + target[0] + (False,)  # an element of a table
        return aliases

    def resolve_text(self, text, path, aliases, pointer_value=False):
        """What an expression names; pointer_value: it is a pointer's value (`&x`, or a pointer)."""
        m = re.fullmatch(r"\s*(?P<unary>[&*])?\s*" + ACCESS + r"\s*", text)
        if not m:
            return []
        return self.resolve(m, path, aliases, m["unary"] == "*" or (pointer_value and not m["unary"]))

    def resolve(self, m, path, aliases, deref=False):
        """[(Watched, member)] an access expression names; member "*" for a whole instance, None for
        a std::function object. deref: the expression stands after a unary *. A pointer named
        without * or -> is the pointer itself, which reaches nothing when set."""
        name, call, member = m["name"], m["call"], m["member"]
        through = deref or member or m["index"]
        if name in aliases:
            alias = aliases[name]
            if alias is None or (alias[-1] and not through):
                return []
            if alias[0] == "struct":
                reached = [(w, "*") for w in self.model.instances(alias[1])]
            else:
                reached = [(alias[1], alias[2] or alias[1].whole)]
        elif call and name in self.getters:
            reached = self.getters[name]
        else:
            reached = []
            for w in self.model.visible(name, path):
                if bool(call) != w.accessor or (w.indirect == "*" and not through):
                    continue
                reached += self.reached_through(w) if w.indirect else [(w, w.whole)]
        if not member:
            return list(reached)
        return [(w, member) for w, part in reached
                if part == "*" and member in self.model.structs.get(w.struct, ())]

    def reached_through(self, pointer):
        """What a pointer or reference at namespace scope reaches: what it is set to, else any
        instance of its struct, else (nothing else known) itself."""
        reached = self.pointees.get(pointer) or [(w, "*") for w in self.model.instances(pointer.struct)]
        return reached or [(pointer, pointer.whole)]

    def accepted(self, code, m):
        """Whether an access expression at m names an object: after . or -> only a getter's call."""
        if after_member_access(code, m.start()):
            return bool(m["call"]) and m["name"] in self.getters
        return dereferenced(code, m.start()) or starts_expression(code, m.start())
