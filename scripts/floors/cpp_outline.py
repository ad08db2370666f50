"""The outline of a C++ file that the fill rules need, read from its code (floors.source_text):
each brace classified as namespace, class, function or initialiser, the statements at namespace
and class scope, and every function body with its name, parameters and template parameters.
Enough for this tree's code, not a C++ parser."""
import re


NAME = r"[A-Za-z_]\w*"
BRACE_OR_SEMICOLON = re.compile(r"[{};]")


def matching(code, opening, closing):
    """{offset of an opening bracket: offset of the one that closes it}."""
    pairs, stack = {}, []
    for m in re.finditer("[" + re.escape(opening + closing) + "]", code):
        if m.group() == opening:
            stack.append(m.start())
        elif stack:
            pairs[stack.pop()] = m.start()
    return pairs


def strip_balanced(text, opening, closing):
    """text with what stands between each outermost opening/closing pair taken out."""
    out, depth = [], 0
    for ch in text:
        if ch == opening:
            if depth == 0:
                out.append(ch)
            depth += 1
        elif ch == closing and depth:
            depth -= 1
            if depth == 0:
                out.append(ch)
        elif depth == 0:
            out.append(ch)
    return "".join(out)


def skip_template_prefix(head):
    """(head without its template<...> lines, the names of their type parameters)."""
    m = re.match(r"\s*template\s*<", head)
    if not m:
        return head, []
    depth, i = 1, m.end()
    while i < len(head) and depth:
        depth += {"<": 1, ">": -1}.get(head[i], 0)
        i += 1
    names = re.findall(r"\b(?:class|typename)\s*(?:\.\.\.)?\s*(" + NAME + ")", head[m.end():i - 1])
    rest, more = skip_template_prefix(head[i:])
    return rest, names + more


def split_top(text, separator=","):
    """text split at each separator outside brackets."""
    parts, depth, start = [], 0, 0
    for i, ch in enumerate(text):
        if ch in "([{<":
            depth += 1
        elif ch in ")]}>" and depth:
            depth -= 1
        elif ch == separator and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    return [p.strip() for p in parts if p.strip()]


class Parameter:
    """A function's parameter: its name (None when it has none), type, whether what it refers to
    can be assigned through it, and whether it is a pointer."""

    def __init__(self, text):
        text = split_top(text, "=")[0] if "=" in text else text
        m = re.match(r"(.*?)(" + NAME + r")\s*(\[[^\]]*\])?\s*$", text, re.S)
        has_name = m and m.group(1).strip() and not m.group(1).strip().endswith("::")
        self.name = m.group(2) if has_name else None
        self.type = m.group(1).strip() if has_name else text.strip()
        outer = strip_balanced(self.type, "<", ">")
        self.reference = "&" in outer or "*" in outer
        self.pointer = "*" in outer
        # const T& and const T* cannot assign what they reach; T* const can
        self.const = bool(re.search(r"\bconst\b", outer.split("*")[0]))


class Function:
    """A function body (or an initialiser's braces, which have no name), from { at start to } at end."""

    def __init__(self, source, head, start, end, class_name):
        self.source = source
        self.class_name = class_name  # None at namespace scope
        self.start, self.end = start, end
        self.name = None
        self.returns = ""
        self.params = []
        self.templates = []
        rest, self.templates = skip_template_prefix(head)
        # the name stands before the first '(' outside template brackets
        depth = 0
        for i, ch in enumerate(rest):
            if ch == "<":
                depth += 1
            elif ch == ">" and depth:
                depth -= 1
            elif ch == "(" and depth == 0:
                m = re.search(r"(?:" + NAME + r"::)*(" + NAME + r")\s*$", rest[:i])
                if m and not re.search(r"\boperator\s*$", rest[:m.start(1)]):
                    self.name = m.group(1)
                    self.returns = rest[:m.start()].strip()
                    close = matching(rest, "(", ")").get(i)
                    if close is not None:
                        self.params = [Parameter(p) for p in split_top(rest[i + 1:close])]
                        trailing = re.search(r"->\s*(.*?)\s*$", rest[close + 1:], re.S)
                        if trailing and re.fullmatch(r"(?:\w+\s+)*auto", self.returns):
                            self.returns = trailing.group(1)
                break

    @property
    def body(self):
        return self.source.code[self.start:self.end + 1]


def classify(head):
    """namespace, class (with its name), function or init(ializer) for the brace after head."""
    h, _ = skip_template_prefix(head)
    h = h.strip()
    if re.search(r"(?:^|\s)namespace(?:\s+[\w:]+)?\s*$", h) or re.fullmatch(r'extern\s*"\s*"', h):
        return "namespace", None
    flat = strip_balanced(strip_balanced(h, "(", ")"), "[", "]")
    if re.search(r"\boperator\b", flat) and "(" in flat:
        return "function", None
    if "=" in flat:
        return "init", None
    keyword = None
    for keyword in re.finditer(r"\b(?:class|struct|union|enum)\b(?:\s+(?:class|struct)\b)?\s*(" + NAME + r")?", flat):
        pass
    if keyword and not re.search(r"[()=]", flat[keyword.end():]):
        return "class", keyword.group(1)
    trimmed = re.sub(r"\s*->[^{;]*$", "", flat)
    trimmed = re.sub(r"(?:\s*\b(?:const|noexcept|override|final|mutable|volatile|try)\b|\s*&&?)*\s*$", "", trimmed)
    if trimmed.endswith(")") or re.search(r"\)\s*:(?!:)", flat):
        return "function", None
    return "init", None


def outline(source):
    """Fills source.statements ([(class name or None, text, offset of the text)] at namespace and
    class scope) and source.functions."""
    code = source.code
    braces = matching(code, "{", "}")
    source.statements = []
    source.functions = []
    source.parens = matching(code, "(", ")")

    def walk(start, end, class_name):
        segment = i = start
        while True:
            m = BRACE_OR_SEMICOLON.search(code, i, end)
            if not m:
                break
            j = m.start()
            if code[j] != "{":
                source.statements.append((class_name, code[segment:j], segment))
                segment = i = j + 1
                continue
            close = braces.get(j, end)
            head = code[segment:j]
            kind, name = classify(head)
            before = head.rstrip()[-1:]
            if kind == "function" and re.search(r"\)\s*:(?!:)", head) and (before.isalnum() or before in "_>"):
                kind = "init"  # a member's brace initialiser in a constructor's list
            if kind == "namespace":
                walk(j + 1, close, None)
                segment = i = close + 1
            elif kind == "class":
                walk(j + 1, close, name or "")
                segment = i = close + 1
            elif kind == "function":
                source.functions.append(Function(source, head, j, close, class_name))
                segment = i = close + 1
            else:
                # an initialiser stays in its statement; a lambda in it is code all the same
                source.functions.append(Function(source, "", j, close, class_name))
                i = close + 1
        if code[segment:end].strip():
            source.statements.append((class_name, code[segment:end], segment))

    walk(0, len(code), None)
