"""The rules of docs/ADDING-A-GAME.md that a machine can see, one function each.

A rule takes a Spiel (one game's folder) and yields Befunde. REGELN holds every rule by
its name; a finding names the rule that found it.
"""
import re
from dataclasses import dataclass
from functools import cached_property

from .quelle import LITERAL, Datei, direktiven, funktion_kopf, ohne_direktiven

REGELN = {}


def regel(name):
    def eintragen(funktion):
        REGELN[name] = funktion
        return funktion

    return eintragen


@dataclass
class Befund:
    spiel: str
    ort: str  # "<file>" or "<file>:<line>", relative to the game's folder
    text: str
    regel: str

    def __str__(self):
        return f"{self.spiel}: {self.ort}: {self.text}"


class Spiel:
    """One game's folder and what the rules read from it, each file read once."""

    def __init__(self, name, ordner, andere):
        self.name = name
        self.ordner = ordner
        self.andere = andere  # the other games' names
        self._dateien = {}

    def datei(self, path):
        if path not in self._dateien:
            self._dateien[path] = Datei(path)
        return self._dateien[path]

    def quellen(self, unter=None):
        ordner = self.ordner / unter if unter else self.ordner
        return sorted(p for p in ordner.rglob("*") if p.suffix in (".h", ".cpp") and p.is_file())

    def rel(self, path):
        return path.relative_to(self.ordner).as_posix()

    def befund(self, regel_name, path, text, pos=None):
        ort = path if isinstance(path, str) else self.rel(path)
        if pos is not None:
            ort += f":{self.datei(path).zeile(pos)}"
        return Befund(self.name, ort, text, regel_name)

    @cached_property
    def hauptfenster(self):
        """The main window's class: the one the start class starts."""
        for path in self.quellen("ui"):
            m = re.search(r"shell::Spielstart<(\w+)>", self.datei(path).code)
            if m:
                return m.group(1)
        return None

    @cached_property
    def startklasse(self):
        for path in self.quellen("ui"):
            m = re.search(r"class\s+(\w+)\s*:\s*public\s+shell::Spielstart<", self.datei(path).code)
            if m:
                return m.group(1)
        return None

    @cached_property
    def befehle(self):
        """The rules' commands: every function of rules/*.h that returns an Ergebnis."""
        namen = set()
        for path in self.quellen("rules"):
            if path.suffix == ".h":
                namen.update(re.findall(r"\bErgebnis\s+(\w+)\s*\(", self.datei(path).code))
        return namen


# Files every game holds, relative to its folder.
PFLICHT = {
    "main.cpp": "the program",
    "rules/Spiel.h": "the game's state and commands",
    "rules/Ergebnis.h": "what a command did",
    "rules/Texte.h": "the texts the rules choose for labels and captions",
    "ui/Texte.h": "the window's questions and messages",
    "tests/SpielFixture.h": "the rules fixture",
}

# File names of an older shape.
ALTE_NAMEN = {
    "Outcome.h": "rules/Ergebnis.h",
    "FensterTexte.h": "ui/Texte.h",
    "Texts.h": "rules/Texte.h",
}


@regel("pflichtdateien")
def pflichtdateien(s):
    for rel, was in PFLICHT.items():
        if not (s.ordner / rel).is_file():
            yield s.befund("pflichtdateien", rel, f"missing ({was})")


@regel("profil")
def profil(s):
    if not list(s.ordner.glob("ui/*Profil.h")):
        yield s.befund("profil", "ui/<Name>Profil.h", "missing (the game's shell::Profil)")


@regel("main")
def main_cpp(s):
    path = s.ordner / "main.cpp"
    if path.is_file() and "shell::spieleProgramm<" not in s.datei(path).code:
        yield s.befund("main", path, "not one call of shell::spieleProgramm")


@regel("alte-dateinamen")
def alte_dateinamen(s):
    for path in s.quellen():
        if path.name in ALTE_NAMEN:
            yield s.befund("alte-dateinamen", path,
                           f"old file name; the shape names it {ALTE_NAMEN[path.name]}")


# Patterns that betray an older shape or a copy of a shared helper, each a rule of its own:
# (name, pattern over the code without comments, what the finding says).
MUSTER = [
    ("ton-nummer", r"\bSpieleSound\s*\(\s*(?!(?:shell\s*::\s*)?Klang\s*::)",
     "sound not by name; play a shell::Klang"),
    ("ton-umwandlung", r"\b(?:static_cast|reinterpret_cast)\s*<\s*(?:shell\s*::\s*)?Klang\s*>"
     r"|\((?:shell\s*::\s*)?Klang\)|\bKlang\s*[({]\s*[-\w]",
     "numbered sound by cast; name a shell::Klang"),
    ("ausfuehren", r"\bausfuehren\s*\(\s*const\s+(?:Ergebnis|Outcome)\s*&",
     "ausfuehren; the window's one function is nachBefehl"),
    ("outcome", r"\bstruct\s+Outcome\b", "struct Outcome; a command returns Ergebnis"),
    ("eigenes-bildlabel", r"^QLabel\s*\*\s*bildLabel\s*\(", "own bildLabel; use shell::bildLabel"),
    ("eigenes-textlabel", r"^\S[^\n;]*\btextLabel\s*\(", "own textLabel; use shell::farbText"),
    ("eigene-flaeche", r"^QFrame\s*\*\s*flaeche\s*\(", "own flaeche; use shell::flaeche"),
    ("eigene-kreisflaeche", r"^class\s+KreisFlaeche\b",
     "own KreisFlaeche; use shell::KreisFlaeche"),
    ("eigene-schrift", r"^QFont\s+(?:arial|schrift)\s*\(",
     "own font helper; use shell::arial or shell::schrift"),
    ("eigenes-bild", r"^QPixmap\s+bild\s*\(",
     "own picture helper; use shell::bild(\"<game>\", \"x.png\")"),
    ("qmessagebox", r"\bQMessageBox\b", "QMessageBox; the shell's u.Frage or u.Meldung asks"),
]


def muster_regel(name, muster, text):
    muster = re.compile(muster, re.M)

    def pruefen(s):
        for path in s.quellen():
            for m in muster.finditer(s.datei(path).leer):
                yield s.befund(name, path, text, m.start())

    REGELN[name] = pruefen


for _name, _muster, _text in MUSTER:
    muster_regel(_name, _muster, _text)

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*[<"]([^>"]*)[>"]', re.M)


@regel("anderes-spiel")
def anderes_spiel(s):
    """A game includes only its own folder and the libraries, by the one include root."""
    for path in s.quellen():
        for m in INCLUDE.finditer(s.datei(path).code):
            teile = m.group(1).split("/")
            fremd = [t for t in teile if t in s.andere]
            if fremd:
                yield s.befund("anderes-spiel", path, f"includes the game {fremd[0]}", m.start())
            elif ".." in teile:
                yield s.befund("anderes-spiel", path,
                               "include by a relative path; name the library", m.start())


# The fields of Ergebnis the page names, and names that other games once gave their meanings.
ERGEBNIS_FELDER = {"sounds", "meldung", "angenommen", "spielEnde", "programmEnde",
                   "statistikFaellig"}
ERGEBNIS_ANDERE = {"beenden", "ende", "treffer", "quit", "accepted", "ok", "message", "frage",
                   "klaenge", "toene", "sound", "speichern", "gameOver", "turnWechsel",
                   "bestenliste", "statistik", "abgelehnt", "statistikSpeichern"}


def ergebnis_text(s):
    path = s.ordner / "rules/Ergebnis.h"
    return s.datei(path).code if path.is_file() else None


ERGEBNIS_KOPF = r"struct\s+(\[\[[^\]]*\]\]\s*)?Ergebnis\s*\{"


def ergebnis_felder(text):
    m = re.search(ERGEBNIS_KOPF + r"(.*?)\n\};", text, re.S)
    if not m:
        return None
    return re.findall(r"^\s*[\w:<>,\s]+?\s(\w+)\s*(?:=[^;]*|\{[^;]*\})?;", m.group(2), re.M)


@regel("meldung-keine")
def meldung_keine(s):
    text = ergebnis_text(s)
    m = re.search(r"enum class Meldung\s*\{\s*(\w+)", text or "")
    if m and m.group(1) != "Keine":
        yield s.befund("meldung-keine", "rules/Ergebnis.h",
                       f"Meldung starts with {m.group(1)}, not Keine")


@regel("ergebnis")
def ergebnis(s):
    text = ergebnis_text(s)
    if text is not None and ergebnis_felder(text) is None:
        yield s.befund("ergebnis", "rules/Ergebnis.h", "no struct Ergebnis")


@regel("ergebnis-nodiscard")
def ergebnis_nodiscard(s):
    """A command's dropped result stops the build: the build treats warnings as errors."""
    m = re.search(ERGEBNIS_KOPF, ergebnis_text(s) or "")
    if m and "nodiscard" not in (m.group(1) or ""):
        yield s.befund("ergebnis-nodiscard", "rules/Ergebnis.h",
                       "struct Ergebnis without [[nodiscard]]; a dropped result must not build")


@regel("ergebnis-sounds")
def ergebnis_sounds(s):
    felder = ergebnis_felder(ergebnis_text(s) or "")
    if felder is not None and "sounds" not in felder:
        yield s.befund("ergebnis-sounds", "rules/Ergebnis.h", "no field sounds")


@regel("ergebnis-meldung")
def ergebnis_meldung(s):
    text = ergebnis_text(s) or ""
    felder = ergebnis_felder(text)
    if felder is not None and ("meldung" in felder) != ("enum class Meldung" in text):
        yield s.befund("ergebnis-meldung", "rules/Ergebnis.h",
                       "a field meldung goes with an enum Meldung")


@regel("ergebnis-namen")
def ergebnis_namen(s):
    for name in ergebnis_felder(ergebnis_text(s) or "") or []:
        if name in ERGEBNIS_ANDERE:
            yield s.befund("ergebnis-namen", "rules/Ergebnis.h",
                           f"field {name}; the page names the fields "
                           f"{', '.join(sorted(ERGEBNIS_FELDER))}")


FIXTURE_BASIS = re.compile(r"class (\w+)\s*:\s*public\s+(shell::ShellFixture|"
                           r"(?:cards::testing::)?PatienceFenster<)")


def fenster_fixtures(s):
    """(path, name, position) of every class on a window fixture base in tests/."""
    tests = s.ordner / "tests"
    for path in sorted(tests.glob("*")) if tests.is_dir() else []:
        if path.suffix in (".h", ".cpp"):
            for m in FIXTURE_BASIS.finditer(s.datei(path).code):
                yield path, m.group(1), m.start()


def fixture_soll(fenster):
    soll = fenster[3:] + "Fixture"
    return "FensterFixture" if soll == "SpielFixture" else soll


@regel("fixture-im-test")
def fixture_im_test(s):
    for path, name, pos in fenster_fixtures(s):
        if path.suffix == ".cpp":
            yield s.befund("fixture-im-test", path, f"window fixture {name} inside a test file; "
                           "it lives in tests/<Fenster>Fixture.h", pos)


@regel("fixture-fehlt")
def fixture_fehlt(s):
    if s.hauptfenster and not any(p.suffix == ".h" for p, _, _ in fenster_fixtures(s)):
        yield s.befund("fixture-fehlt", f"tests/{fixture_soll(s.hauptfenster)}.h",
                       "missing (the window fixture)")


@regel("fixture-name")
def fixture_name(s):
    if not s.hauptfenster:
        return
    soll = fixture_soll(s.hauptfenster)
    for path, name, _ in fenster_fixtures(s):
        if path.suffix == ".h" and (name != soll or path.name != soll + ".h"):
            yield s.befund("fixture-name", path, f"window fixture {name}; the page names it {soll}")


# Where the main window may show a question or message: nachBefehl and its message part,
# and functions named for the window's own file reads and writes, the manual and the
# information text: the word ends the name (IniSchreiben, lblInfo_Click) or stands first
# with what it does (infoZeigen, handbuchOeffnen); a handler's event may follow.
MELDUNG_ERLAUBT = re.compile(
    r"(?:nachBefehl|melden"
    r"|(?:[A-Za-z][A-Za-z0-9]*)?(?:Lesen|Laden|Speichern|Schreiben)"
    r"|(?:[A-Za-z][A-Za-z0-9]*)?(?:Handbuch|Info)(?:Zeigen|Oeffnen)?"
    r"|(?:lesen|laden|speichern|schreiben)"
    r"|(?:handbuch|info)(?:Zeigen|Oeffnen)?"
    r")(?:_[A-Z][A-Za-z]*)?"
)
# A question or message of the shell, by any object: u_.Frage, w->Meldung, u_.dialoge().frage.
MELDUNG_AUFRUF = re.compile(
    r"(?:\.|->)\s*(?:Frage|Meldung|SystemMeldung|frage|meldung|systemMeldung)\s*\(")


def ui_quellen(s):
    return s.quellen("ui")


def eigenes_fenster(s, funktion):
    """The start class and the other windows (frm…) show their own questions."""
    return funktion is not None and funktion.klasse not in (None, s.hauptfenster) and (
        funktion.klasse == s.startklasse or funktion.klasse.startswith("frm"))


@regel("meldung-ort")
def meldung_ort(s):
    for path in ui_quellen(s):
        datei = s.datei(path)
        for m in MELDUNG_AUFRUF.finditer(datei.leer):
            funktion = datei.funktion_bei(m.start())
            if eigenes_fenster(s, funktion):
                continue
            if funktion and MELDUNG_ERLAUBT.fullmatch(funktion.name):
                continue
            name = funktion.name if funktion else "?"
            yield s.befund("meldung-ort", path, f"question or message in {name}; only nachBefehl "
                           "(or its melden) and the file, manual and info functions show them",
                           m.start())


MENUE_HAND = re.compile(r"\b(?:addActions?|addSeparator|insertActions?|insertSeparator)\s*\("
                        r"|\bnew\s+QAction\b|\bQAction\s*[({]|<\s*QAction\s*>\s*\(")


@regel("menue-hand")
def menue_hand(s):
    for path in ui_quellen(s):
        for m in MENUE_HAND.finditer(s.datei(path).leer):
            yield s.befund("menue-hand", path, "menu entry by hand; use shell::eintraege",
                           m.start())


def nachbefehl_spannen(code):
    """The argument spans of every call nachBefehl(...)."""
    spannen = []
    for m in re.finditer(r"\bnachBefehl\s*\(", code):
        offen = m.end() - 1
        tiefe = 0
        for i in range(offen, len(code)):
            tiefe += {"(": 1, ")": -1}.get(code[i], 0)
            if tiefe == 0:
                spannen.append((offen, i))
                break
    return spannen


@regel("befehl-ohne-nachbefehl")
def befehl_ohne_nachbefehl(s):
    """Every command's Ergebnis goes straight into nachBefehl, neither dropped nor kept,
    whatever object the command is called on (spiel_, a reference to it)."""
    if not s.befehle:
        return
    aufruf = re.compile(r"(?:\.|->)\s*(%s)\s*\(" % "|".join(map(re.escape, sorted(s.befehle))))
    for path in ui_quellen(s):
        code = s.datei(path).leer
        spannen = nachbefehl_spannen(code)
        for m in aufruf.finditer(code):
            if not any(a < m.start() < e for a, e in spannen):
                yield s.befund("befehl-ohne-nachbefehl", path, f"command {m.group(1)} whose "
                               "Ergebnis does not go to nachBefehl", m.start())


def befehl_in_nachbefehl(s, code, anfang, ende):
    """A call of a command inside a nachBefehl(...) between anfang and ende."""
    aufruf = re.compile(r"(?:\.|->)\s*(%s)\s*\(" % "|".join(map(re.escape, sorted(s.befehle))))
    return s.befehle and any(
        anfang < a and e < ende and aufruf.search(code, a, e) for a, e in nachbefehl_spannen(code))


@regel("schliessen-ohne-befehl")
def schliessen_ohne_befehl(s):
    """The close box goes through a command as the end button does: the main window's
    closeEvent hands a command's Ergebnis to nachBefehl."""
    if not s.hauptfenster:
        return
    gefunden = False
    for path in ui_quellen(s):
        datei = s.datei(path)
        for b in datei.bloecke:
            if b.art != "funktion" or b.name != "closeEvent" or b.klasse != s.hauptfenster:
                continue
            gefunden = True
            if not befehl_in_nachbefehl(s, datei.leer, b.start, b.ende):
                pos = datei.leer.rfind("closeEvent", 0, b.start)
                yield s.befund("schliessen-ohne-befehl", path, "the close box ends without a "
                               "command; hand one to nachBefehl as the end button does", pos)
    if not gefunden:
        yield s.befund("schliessen-ohne-befehl", f"ui/{s.hauptfenster}.h",
                       f"{s.hauptfenster} has no closeEvent; the close box goes through a command")


# A timer's interval: the first argument of these calls.
ZEITGEBER_AUFRUF = re.compile(r"(?:(?:\.|->)\s*(?:start|setInterval)|\b(?:singleShot|startTimer))"
                              r"\s*\(")
# Calls that pass a number on unchanged: a std::chrono duration and its cast, a cast to a number.
DAUER_NAME = r"(?:nanoseconds|microseconds|milliseconds|seconds|minutes|hours|duration)"
DURCHREICHEN = re.compile(r"(?:^|::\s*)(?:%s|duration_cast|int|long|unsigned|short|\w*int\d*_t)$"
                          % DAUER_NAME)
ZAHL = re.compile(r"(?<![\w.])\d")


def erstes_argument(code, offen):
    """The span of the first argument of the call whose paren opens at offen."""
    tiefe = 0
    for i in range(offen, len(code)):
        if code[i] in "([{":
            tiefe += 1
        elif code[i] in ")]}":
            tiefe -= 1
            if tiefe == 0:
                return offen + 1, i
        elif code[i] == "," and tiefe == 1:
            return offen + 1, i
    return offen + 1, len(code)


def zahl_im_takt(text):
    """Whether an interval is written with a number: on its own, in a choice or a sum, in a
    std::chrono literal or duration. A number inside another call (std::max(rest, 0)) is
    that call's, and one in a choice's condition (rest > 0 ? A : B) the condition's."""
    innen = re.compile(r"((?:\w+\s*::\s*)*\w+)?(\s*<[^<>()]*>)?\s*[({]([^(){}]*)[)}]")
    while (m := innen.search(text)) is not None:
        name = m.group(1)
        weiter = name is None or m.group(2) or DURCHREICHEN.search(name)
        text = text[: m.start()] + (" %s " % m.group(3) if weiter else " _ ") + text[m.end() :]
    bedingung = re.compile(r"(?:^|(?<!:):(?!:))[^?]*?\?")
    while (m := bedingung.search(text)) is not None:
        text = text[: m.start()] + " : " + text[m.end() :]
    return ZAHL.search(text) is not None


def takte(code):
    """(call's position, span of its interval) of every timer call of code."""
    for m in ZEITGEBER_AUFRUF.finditer(code):
        yield m.start(), erstes_argument(code, m.end() - 1)


@regel("zeitgeber-zahl")
def zeitgeber_zahl(s):
    """A timer's interval is a named constant, never a number in any form: 300, 300ms,
    std::chrono::milliseconds(300), a ? 300 : 400, Takt * 2; startTimer and singleShot too."""
    for path in ui_quellen(s):
        code = s.datei(path).leer
        for pos, (a, e) in takte(code):
            if zahl_im_takt(code[a:e]):
                yield s.befund("zeitgeber-zahl", path, "timer interval by a number; name it",
                               pos)


DAUER_ZAHL = re.compile(r"(?<![\w.])\d[\d']*(?:\.\d+)?(?:ms|s|us|ns|min|h)\b"
                        r"|\b%s\s*(?:<[^<>]*>)?\s*(?:\w+\s*)?[({]\s*[-+]?\d" % DAUER_NAME)
KONSTANTE = re.compile(r"\bconstexpr\b|^\s*(?:(?:static|inline)\s+)*const\b")


@regel("dauer-zahl")
def dauer_zahl(s):
    """A std::chrono duration written with a number stands in a named constant, so that no
    interval reaches a timer as a number through a variable, a member or a helper."""
    for path in ui_quellen(s):
        datei = s.datei(path)
        intervalle = [spanne for _, spanne in takte(datei.leer)]
        for anfang, anweisung in anweisungen(datei):
            if KONSTANTE.search(anweisung):
                continue
            for m in DAUER_ZAHL.finditer(anweisung):
                pos = anfang + m.start()
                if not any(a <= pos < e for a, e in intervalle):
                    yield s.befund("dauer-zahl", path, "duration by a number outside a named "
                                   "constant; name it", pos)


def spiel_namen(s):
    """The names of the rules class: Spiel and its aliases (using Regeln = Spiel;), and the
    aliases of a mutable reference or pointer to it (using SpielRef = Spiel&;)."""
    namen, griffe = {"Spiel"}, set()
    aliase = []
    for path in s.quellen("rules") + s.quellen("ui"):
        code = s.datei(path).code
        aliase += re.findall(r"\busing\s+(\w+)\s*=\s*((?:const\s+)?)(?:\w+\s*::\s*)*(\w+)"
                             r"\s*([&*]?)\s*;", code)
        aliase += [(a, k, z, r) for k, z, r, a in re.findall(
            r"\btypedef\s+((?:const\s+)?)(?:\w+\s*::\s*)*(\w+)\s*([&*]?)\s*(\w+)\s*;", code)]
    neu = True
    while neu:
        neu = False
        for alias, konstant, ziel, griff in aliase:
            if konstant or alias in namen | griffe or ziel not in namen | griffe:
                continue
            (griffe if griff or ziel in griffe else namen).add(alias)
            neu = True
    return namen, griffe


def veraenderlich_muster(namen, griffe):
    """A function handing out the rules to change, under any spelling of its type."""
    name = r"(?:\w+\s*::\s*)*\w+\s*\("
    namen = "|".join(map(re.escape, sorted(namen)))
    teile = [
        r"(?<![\w:])(?<!const )(?:\w+\s*::\s*)*(?:%s)\s*[&*]\s*%s" % (namen, name),
        r"(?<![\w:])(?<!const )\bauto\s*(?:&&?|\*)\s*%s" % name,
        r"\bdecltype\s*\(\s*auto\s*\)\s*%s" % name,
        r"->\s*(?:(?!const\b)(?:\w+\s*::\s*)*(?:%s)\s*[&*]|auto\s*[&*]|decltype\s*\(\s*auto\s*\))"
        % namen,
    ]
    if griffe:
        griffe = "|".join(map(re.escape, sorted(griffe)))
        teile.append(r"(?<![\w:])(?:\w+\s*::\s*)*(?:%s)\s+%s" % (griffe, name))
        teile.append(r"->\s*(?:\w+\s*::\s*)*(?:%s)\b" % griffe)
    return re.compile("|".join(teile))


@regel("spiel-veraenderlich")
def spiel_veraenderlich(s):
    """The window offers only const Spiel&: the rules change through commands alone, under
    any spelling of the type (auto&, decltype(auto), an alias, a trailing return type)."""
    muster = veraenderlich_muster(*spiel_namen(s))
    for path in ui_quellen(s):
        for m in muster.finditer(s.datei(path).leer):
            yield s.befund("spiel-veraenderlich", path, "the rules handed out to change; "
                           "offer const Spiel& and change them through commands", m.start())


def glied_typ(text):
    """The type of the data member a class's statement declares, or None."""
    name = daten_glied(text)
    if not name:
        return None
    text = re.split(r"(?<![=!<>])=(?!=)|\{", text)[0]
    return text[: text.rindex(name)]


@regel("spiel-oeffentlich")
def spiel_oeffentlich(s):
    """The rules object is a private member of the window: no public or protected member of
    a class of ui/ holds it to change (Spiel, Spiel&, Spiel*, std::unique_ptr<Spiel>)."""
    namen, griffe = spiel_namen(s)
    typ = re.compile(r"(?<![\w:])(?<!const )(?:\w+\s*::\s*)*(?:%s)\b(?!\s*::)|(?<![\w:])(?:%s)\b"
                     % ("|".join(map(re.escape, sorted(namen))),
                        "|".join(map(re.escape, sorted(griffe))) or "(?!)"))
    for path in ui_quellen(s):
        datei = s.datei(path)
        for klasse in datei.klassen():
            for zugriff, text, pos in klasse.glieder:
                art = glied_typ(text) if zugriff != "private" else None
                if art is not None and typ.search(art):
                    pos += len(text) - len(text.lstrip())
                    yield s.befund("spiel-oeffentlich", path, f"{zugriff} member "
                                   f"{daten_glied(text)} of {klasse.name} holds the rules; "
                                   "the rules object is a private member", pos)


def rules_quellen(s):
    return [p for p in s.quellen("rules") if p.name != "Texte.h"]


def anweisungen(datei):
    """(start, text) of each statement of a file, directives blanked: a statement ends at a
    semicolon or at a brace that ends its line, but for the braces of an initialiser."""
    frei = ohne_direktiven(datei.code)
    werte = {p for b in datei.bloecke if b.art == "daten" for p in (b.start, b.ende)}
    anfang = 0
    for m in re.finditer(r";|[{}](?=[ \t]*(?:\n|$))", frei):
        if m.start() not in werte:
            yield anfang, frei[anfang : m.end()]
            anfang = m.end()
    yield anfang, frei[anfang:]


@regel("literal-in-rules")
def literal_in_rules(s):
    """Words of the rules stand in rules/Texte.h; a named constant or an exception's text may
    stand elsewhere."""
    for path in rules_quellen(s):
        for anfang, anweisung in anweisungen(s.datei(path)):
            literale = [l for l in LITERAL.finditer(anweisung) if l.group() != '""']
            if literale and not re.search(r"\bconstexpr\b|\bthrow\b", anweisung):
                yield s.befund("literal-in-rules", path, f"string literal {literale[0].group()}; "
                               "words go into rules/Texte.h", anfang + literale[0].start())


@regel("literal-in-define")
def literal_in_define(s):
    for path in rules_quellen(s):
        code = s.datei(path).code
        for start, end in direktiven(code):
            zeile = code[start:end]
            if not re.match(r"\s*#\s*include\b", zeile) and LITERAL.search(zeile):
                yield s.befund("literal-in-define", path,
                               "string literal in a macro; words go into rules/Texte.h", start)


def daten_glied(text):
    """The name of the data member a class's statement declares, or None."""
    text = text.strip()
    if not text or re.match(r"(?:using|friend|typedef|static_assert|template|class|struct|enum"
                            r"|union|Q_\w+)\b", text):
        return None
    while re.search(r"<[^<>]*>", text):
        text = re.sub(r"<[^<>]*>", "", text)
    text = re.split(r"(?<![=!<>])=(?!=)|\{", text)[0]
    if "(" in text or re.search(r"\bconstexpr\b|\boperator\b|^\s*(?:static\s+)?const\b", text):
        return None
    m = re.search(r"(\w+)\s*(?:\[[^\]]*\]\s*)*$", text)
    return m.group(1) if m else None


@regel("oeffentliches-feld")
def oeffentliches_feld(s):
    """The state of a rules class is private: no public mutable data member."""
    for path in rules_quellen(s):
        if path.suffix != ".h":
            continue
        for klasse in s.datei(path).klassen():
            eine_klasse = klasse.schluessel == "class" or any(
                z != "public" for z, _, _ in klasse.glieder)
            if klasse.schluessel not in ("class", "struct") or not eine_klasse:
                continue
            for zugriff, text, pos in klasse.glieder:
                name = daten_glied(text) if zugriff == "public" else None
                if name:
                    pos += len(text) - len(text.lstrip())
                    yield s.befund("oeffentliches-feld", path, f"public data member {name} of "
                                   f"{klasse.name}; the state is private and read through "
                                   "queries", pos)


def befehle_der_klasse(datei, klasse):
    """The names of a class's commands: its member functions that return an Ergebnis."""
    namen = []
    for _, text, _ in datei.glieder(klasse):
        kopf = funktion_kopf(text)
        if kopf and kopf.rueckgabe == "Ergebnis" and not kopf.statisch and not kopf.freund:
            namen.append(kopf.name)
    return namen


def rules_klassen(s):
    """(path, file, class) of every class and struct of a rules header."""
    for path in rules_quellen(s):
        if path.suffix == ".h":
            datei = s.datei(path)
            for klasse in datei.klassen():
                if klasse.schluessel in ("class", "struct"):
                    yield path, datei, klasse


@regel("feld-neben-befehl")
def feld_neben_befehl(s):
    """A struct of plain values may show its fields; one that also has commands holds state
    that changes through them, so its fields are private as in any class of the rules."""
    for path, datei, klasse in rules_klassen(s):
        offen = all(z == "public" for z, _, _ in klasse.glieder)
        befehle = befehle_der_klasse(datei, klasse) if offen else []
        for _, text, pos in klasse.glieder if befehle else []:
            name = daten_glied(text)
            if name:
                pos += len(text) - len(text.lstrip())
                yield s.befund("feld-neben-befehl", path, f"public data member {name} of "
                               f"{klasse.name}, which has the command {befehle[0]}; the state "
                               "is private and read through queries", pos)


@regel("schritt-mit-wert")
def schritt_mit_wert(s):
    """A step that can neither play, ask nor end anything returns nothing: a public member
    function of a class with commands that changes the state (not const) and returns a value
    (bool, int …) is either a command (Ergebnis) or a step (void) beside a const query."""
    for path, datei, klasse in rules_klassen(s):
        if not befehle_der_klasse(datei, klasse):
            continue
        for zugriff, text, pos in datei.glieder(klasse):
            kopf = funktion_kopf(text) if zugriff == "public" else None
            if (kopf is None or kopf.rueckgabe in ("", "void", "Ergebnis") or kopf.const
                    or kopf.statisch or kopf.freund or kopf.name.startswith("operator")):
                continue
            pos += len(text) - len(text.lstrip())
            yield s.befund("schritt-mit-wert", path, f"step {kopf.name} of {klasse.name} "
                           f"returns {kopf.rueckgabe}; make it a command (Ergebnis) or a step "
                           "(void) beside a const query", pos)
