"""C++ sources read as far as the rules need: comments out, literals apart, bodies found.

Every text this module returns keeps the lines of the file, so a position in it gives
the file's line number.
"""
import re
from dataclasses import dataclass, field

LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')


def ohne_kommentare(text):
    """The text with comments and character literals blanked, line numbers kept."""
    out, i, n = [], 0, len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif text[i] == '"':
            m = LITERAL.match(text, i)
            j = m.end() if m else i + 1
            out.append(text[i:j])
            i = j
        elif text[i] == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            out.append("' '")
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def literale_leer(code):
    """String literals kept as "" of their length, so that no brace or paren in one counts."""
    return LITERAL.sub(lambda m: '"' + " " * (len(m.group()) - 2) + '"', code)


def direktiven(code):
    """The preprocessor lines, each with its continuation lines: (start, end) spans."""
    spans = []
    for m in re.finditer(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", code, re.M):
        spans.append((m.start(), m.end()))
    return spans


def ohne_direktiven(code):
    out = list(code)
    for start, end in direktiven(code):
        for i in range(start, end):
            if out[i] != "\n":
                out[i] = " "
    return "".join(out)


def zeile(code, pos):
    return code.count("\n", 0, pos) + 1


@dataclass
class Block:
    """A braced part of a file: art is namespace, klasse, funktion, daten or block."""

    art: str
    start: int
    name: str = ""
    klasse: str = None  # a function's class; None for a free function
    schluessel: str = ""  # class, struct, union or enum
    zugriff: str = "public"  # a class's access while read; a member function's own
    ende: int = -1
    # A class's own statements: (access, text, position of the text).
    glieder: list = field(default_factory=list)
    kopf: str = ""  # the text before the brace, from the last statement or access label
    kopf_pos: int = -1
    aussen: "Block" = field(default=None, repr=False, compare=False)  # the block around it


ZUGRIFF = re.compile(r"\b(public|private|protected)\s*:(?!:)")
KLASSE_KOPF = re.compile(
    r"\s*(?:template\s*<.*>\s*)?(class|struct|union|enum)\s+(?:class\s+|struct\s+)?"
    r"(?:\[\[[^\]]*\]\]\s*)?(\w+)",
    re.S,
)
NAME_AUFRUF = re.compile(r"(?<![\w:])((?:\w+\s*::\s*)*)(~?\w+|operator\s*[^\s(]+)\s*\(")
KEIN_NAME = {"decltype", "alignas", "sizeof", "noexcept", "__attribute__", "Q_PROPERTY"}
HINTER_KLAMMER = r"(?:\s|const\b|override\b|final\b|noexcept\b|&|->\s*[\w:<>,\s\*&]+)*"


def klammer_ende(text, offen):
    """The position after the paren that closes the one at offen."""
    tiefe = 0
    for i in range(offen, len(text)):
        if text[i] == "(":
            tiefe += 1
        elif text[i] == ")":
            tiefe -= 1
            if tiefe == 0:
                return i + 1
    return len(text)


def einordnen(kopf, oben, start):
    """What a brace opens at namespace or class level, from the text before it."""
    if re.search(r"\bnamespace\b|^\s*extern\s*\"", kopf):
        return Block("namespace", start)
    m = KLASSE_KOPF.match(kopf)
    if m and "=" not in kopf[: m.start(2)]:
        zugriff = "private" if m.group(1) == "class" else "public"
        return Block("klasse", start, name=m.group(2), schluessel=m.group(1), zugriff=zugriff)
    for m in NAME_AUFRUF.finditer(kopf):
        if m.group(2) in KEIN_NAME:
            continue
        if re.search(r"(?<![=!<>])=(?!=)", kopf[: m.start()]) and "operator" not in kopf:
            break  # an initialiser: a lambda or a call in a value
        rest = kopf[klammer_ende(kopf, m.end() - 1) :]
        init = re.match(HINTER_KLAMMER + r":(?!:)(.*)$", rest, re.S)
        if re.fullmatch(HINTER_KLAMMER, rest) or (init and not re.search(r"[\w>]\s*$", rest)):
            qualifikation = [q for q in re.split(r"\s*::\s*", m.group(1)) if q]
            klasse = oben.name if oben and oben.art == "klasse" else None
            if qualifikation:
                klasse = qualifikation[-1]
            return Block("funktion", start, name=m.group(2), klasse=klasse)
        break
    return Block("daten", start)


def gliedern(code):
    """The blocks of a file (comments out, literals blanked, directives blanked)."""
    stapel, fertig = [], []
    kopf_start = 0

    def oben():
        return stapel[-1] if stapel else None

    def auf_ebene():
        return not stapel or stapel[-1].art in ("namespace", "klasse")

    def kopf_bis(i):
        nonlocal kopf_start
        kopf = code[kopf_start:i]
        b = oben()
        if b and b.art == "klasse":
            letzte = None
            for letzte in ZUGRIFF.finditer(kopf):
                pass
            if letzte:
                b.zugriff = letzte.group(1)
                return kopf[letzte.end() :], kopf_start + letzte.end()
        return kopf, kopf_start

    for i, c in enumerate(code):
        if c == "{":
            if auf_ebene():
                kopf, pos = kopf_bis(i)
                b = einordnen(kopf, oben(), i)
                b.kopf, b.kopf_pos = kopf, pos
                if b.art == "funktion" and oben() and oben().art == "klasse":
                    b.zugriff = oben().zugriff  # a member function's access
            else:
                b = Block("block", i)
            b.aussen = oben()
            stapel.append(b)
            if b.art in ("namespace", "klasse", "funktion"):
                kopf_start = i + 1
        elif c == "}" and stapel:
            b = stapel.pop()
            b.ende = i
            fertig.append(b)
            if b.art != "daten" and auf_ebene():
                kopf_start = i + 1
        elif c == ";" and auf_ebene():
            kopf, pos = kopf_bis(i)
            b = oben()
            if b and b.art == "klasse":
                b.glieder.append((b.zugriff, kopf, pos))
            kopf_start = i + 1
    return sorted(fertig, key=lambda b: b.start)


class Datei:
    """One source: its text without comments, and its blocks."""

    def __init__(self, path):
        self.path = path
        self.text = path.read_text(encoding="utf-8", errors="replace")
        self.code = ohne_kommentare(self.text)
        self.leer = literale_leer(self.code)  # no literal's content, directives kept
        self.bloecke = gliedern(ohne_direktiven(self.leer))

    def zeile(self, pos):
        return zeile(self.code, pos)

    def funktion_bei(self, pos):
        """The innermost function around pos, or None."""
        innen = None
        for b in self.bloecke:
            if b.art == "funktion" and b.start < pos < b.ende:
                if innen is None or b.start > innen.start:
                    innen = b
        return innen

    def klassen(self):
        return [b for b in self.bloecke if b.art == "klasse"]

    def glieder(self, klasse):
        """A class's members in order: (access, text, position), the statements ending in a
        semicolon and the heads of the member functions defined inside it."""
        glieder = list(klasse.glieder)
        glieder += [(b.zugriff, b.kopf, b.kopf_pos) for b in self.bloecke
                    if b.art == "funktion" and b.aussen is klasse]
        return sorted(glieder, key=lambda g: g[2])


# Words before a function's return type that are not part of it.
VORSATZ = re.compile(r"\[\[[^\]]*\]\]|\b(?:virtual|inline|explicit|constexpr|consteval|friend"
                     r"|static|Q_INVOKABLE|Q_OBJECT|Q_GADGET)\b")


@dataclass
class Kopf:
    """A function's declaration: what it returns, its name and what follows its parameters."""

    rueckgabe: str
    name: str
    nachher: str
    statisch: bool
    freund: bool

    @property
    def const(self):
        return re.match(r"\s*const\b", self.nachher) is not None


def funktion_kopf(text):
    """The declaration of a function in text (a member's statement or a head before its
    body), or None for data, a using or a type."""
    text = re.sub(r"^template\s*<[^<>]*(?:<[^<>]*>[^<>]*)*>", "", text.strip()).strip()
    if re.match(r"(?:using|typedef|static_assert|class|struct|enum|union)\b", text):
        return None
    for m in NAME_AUFRUF.finditer(text):
        if m.group(2) in KEIN_NAME:
            continue
        if re.search(r"(?<![=!<>])=(?!=)|\{", text[: m.start()]):
            return None  # a call in a data member's value
        vorher = text[: m.start()]
        rueckgabe = " ".join(VORSATZ.sub(" ", vorher).split())
        return Kopf(rueckgabe, m.group(2), text[klammer_ende(text, m.end() - 1) :],
                    re.search(r"\bstatic\b", vorher) is not None,
                    re.search(r"\bfriend\b", vorher) is not None)
    return None
