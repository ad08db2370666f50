"""A source file's text for the layout check: without comments (strings kept, for the include
lines), and as code with strings and preprocessor lines blanked too; every offset and line stays
where it was in the file."""
import os
import re


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


LEXEME = re.compile(r"""(?=[/"'\dRuUL])(?:
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?<!\w)(?:u8|[uUL])?R"(?P<delim>[^()\\\s"]{0,16})\(.*?\)(?P=delim)")
  | (?P<string>"(?:\\.|[^"\\\n])*")
  | (?P<number>(?<![\w.])\d[\w.]*(?:'[\w.]+)+)
  | (?P<char>'(?:\\.|[^'\\\n])+'))
""", re.S | re.X)
DIRECTIVE = re.compile(r"^[ \t]*#(?:\\\n|[^\n])*", re.M)
INCLUDE_LINE = re.compile(r"^[ \t]*#[ \t]*(?:include|include_next|import)\b((?:\\\n|[^\n])*)", re.M)


def blank(text):
    return re.sub(r"[^\n]", " ", text)


class Source:
    """One file of the floors: its text, its code, and its include lines as
    (first line, last line, what follows the directive's name)."""

    def __init__(self, root, path):
        self.path = path
        self.abs = os.path.join(root, path)
        with open(self.abs, encoding="utf-8", errors="replace") as f:
            self.text = f.read()
        plain, code = [], []
        last = 0
        for m in LEXEME.finditer(self.text):
            between = self.text[last:m.start()]
            plain.append(between)
            code.append(between)
            lexeme = m.group()
            if m.lastgroup == "comment":
                plain.append(blank(lexeme))
                code.append(blank(lexeme))
            elif m.lastgroup in ("raw", "string", "char"):
                plain.append(lexeme)
                code.append(lexeme[0] + blank(lexeme[1:-1]) + lexeme[-1])
            else:
                plain.append(lexeme)
                code.append(lexeme)
            last = m.end()
        plain.append(self.text[last:])
        code.append(self.text[last:])
        plain = "".join(plain)
        self.code = DIRECTIVE.sub(lambda m: blank(m.group()), "".join(code))
        self.includes = [(line_of(plain, m.start()), line_of(plain, m.end()), m.group(1).replace("\\\n", " ").strip())
                         for m in INCLUDE_LINE.finditer(plain)]
