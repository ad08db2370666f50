"""Reading an expression in C++ code (floors.source_text's code, offsets as there): an access to
an object (a name, qualified, called, indexed, a member of it), what stands before an offset, where
a statement ends. Enough for the fill rules, not a C++ parser."""
from floors.cpp_outline import NAME

# Whitespace is taken possessively: blanked comments make long runs of it. A call's arguments may
# hold two levels of parentheses.
CALL = r"\((?:[^()]++|\((?:[^()]++|\([^()]*+\))*+\))*+\)"
ACCESS = (r"(?:" + NAME + r"::)*+(?P<name>" + NAME + r")\s*+(?P<call>" + CALL + r")?\s*+(?P<index>\[[^\[\]]*\])?"
          r"\s*+(?:(?:\.|->)\s*+(?P<member>" + NAME + r"))?")
KEYWORDS_BEFORE_AN_EXPRESSION = {"return", "else", "do", "co_return", "throw", "case"}


def before(code, offset):
    """The offset of the last character before offset that is not whitespace, or -1."""
    i = offset - 1
    while i >= 0 and code[i].isspace():
        i -= 1
    return i


def starts_expression(code, offset):
    """Whether what begins at offset is an expression, not the name of a declaration."""
    i = before(code, offset)
    if i < 0 or not (code[i].isalnum() or code[i] in "_>&*"):
        return True
    start = i
    while start > 0 and (code[start - 1].isalnum() or code[start - 1] == "_"):
        start -= 1
    return code[start:i + 1] in KEYWORDS_BEFORE_AN_EXPRESSION


def dereferenced(code, offset):
    """Whether what begins at offset stands after a unary * (not a declaration's `T* name`)."""
    i = before(code, offset)
    return i >= 0 and code[i] == "*" and starts_expression(code, i)


def after_member_access(code, offset):
    """Whether what begins at offset is a member named after . or ->."""
    i = before(code, offset)
    return i >= 0 and (code[i] == "." or code[i - 1:i + 1] == "->")


def statement_end(code, offset):
    """The offset of the ; or , that ends what begins at offset, or of the bracket that closes it."""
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
