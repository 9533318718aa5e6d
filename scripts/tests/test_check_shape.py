#!/usr/bin/env python3
"""check-shape on a small tree of two fake games: the clean tree passes, and each departure
planted in it is found by its rule, in its file and line."""
import shutil
import subprocess
import sys
import tempfile
import unittest
from dataclasses import dataclass, field
from pathlib import Path

SCRIPTS = Path(__file__).resolve().parent.parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(SCRIPTS))

from shape.pruefen import pruefe  # noqa: E402
from shape.regeln import REGELN  # noqa: E402

# One game of the shape, written for the name "alpha"; beta is the same under its name.
SPIEL = {
    "CMakeLists.txt": "add_library(alpha_rules STATIC rules/Spiel.cpp)\n",
    "main.cpp": """\
#include "alpha/ui/AlphaProfil.h"
#include "alpha/ui/iniSpiel.h"
#include "shell/Programm.h"

int main(int argc, char** argv)
{
    return shell::spieleProgramm<alpha::iniSpiel>(argc, argv, alpha::AlphaProfil({1, 0, 0}));
}
""",
    "rules/Ergebnis.h": """\
#pragma once

#include "shell/core/Klang.h"

#include <vector>

namespace alpha {

enum class Meldung { Keine, NeuesSpielFrage, BeendenFrage };

struct [[nodiscard]] Ergebnis {
    bool angenommen = false;
    std::vector<shell::Klang> sounds; // in order
    Meldung meldung = Meldung::Keine;
    bool programmEnde = false;
};

// A question, asked after sound Frage: a free function, no command of a struct.
inline Ergebnis frage(Meldung meldung)
{
    return {true, {shell::Klang::Frage}, meldung, false};
}

} // namespace alpha
""",
    "rules/Spiel.h": """\
#pragma once

#include "alpha/rules/Ergebnis.h"

#include <string_view>

namespace alpha {

// A plain value the queries hand out: its fields are public, beside a query.
struct Feld {
    int wert = 0;
    bool leer() const { return wert == 0; }
};

// A helper of the rules without commands: its steps may tell what they did.
class Raster {
public:
    bool setzen(int zelle);
    int zaehlen() { return ++zaehler_; }

private:
    int zaehler_ = 0;
};

class Spiel {
public:
    static constexpr int Runden = 3;

    Spiel(const Spiel&) = delete;
    Spiel& operator=(const Spiel&) = delete;
    static bool gueltig(int wert);

    Ergebnis NeuesSpielKlicken();
    Ergebnis NeuesSpielBestaetigt();
    Ergebnis BeendenKlicken();
    Ergebnis BeendenBestaetigt();
    Ergebnis Ticken();
    void Vorbereiten();

    int Punkte() const { return punkte_; }
    std::string_view lblInfo() const { return info_; }
    const Feld& feld() const { return feld_; }
    bool Gewonnen() const;
    [[nodiscard]] bool Offen() const { return punkte_ > 0; }

private:
    bool pruefen();
    int ziehen() { return punkte_++; }

    int punkte_ = 0;
    std::string_view info_;
    Feld feld_{};
};

} // namespace alpha
""",
    "rules/Spiel.cpp": """\
#include "alpha/rules/Spiel.h"

#include "alpha/rules/Texte.h"

#include <array>
#include <stdexcept>

namespace alpha {

namespace {

constexpr const char* Datei = "alpha.ini";
constexpr std::array<const char*, 2> Namen = {
    "eins",
    "zwei",
};

} // namespace

Ergebnis Spiel::NeuesSpielKlicken()
{
    Ergebnis e;
    e.sounds.push_back(shell::Klang::Frage);
    e.meldung = Meldung::NeuesSpielFrage;
    return e;
}

Ergebnis Spiel::NeuesSpielBestaetigt()
{
    if (punkte_ < 0) {
        throw std::logic_error("Punkte unter null");
    }
    punkte_ = 0;
    info_ = texte::KlickeWuerfeln;
    return {true, {}, Meldung::Keine, false};
}

Ergebnis Spiel::BeendenKlicken()
{
    return {true, {shell::Klang::Frage}, Meldung::BeendenFrage, false};
}

Ergebnis Spiel::BeendenBestaetigt()
{
    return {true, {}, Meldung::Keine, true};
}

Ergebnis Spiel::Ticken()
{
    feld_.wert = feld_.wert == 0 ? 1 : 0;
    return {true, {}, Meldung::Keine, false};
}

void Spiel::Vorbereiten()
{
    info_ = "";
}

} // namespace alpha
""",
    "rules/Texte.h": """\
#pragma once

#include <string_view>

namespace alpha::texte {

inline constexpr std::string_view KlickeWuerfeln = "Klicke auf »Würfeln«";

} // namespace alpha::texte
""",
    "ui/Texte.h": """\
#pragma once

namespace alpha::texte {

inline constexpr const char* Titel = "Alpha  Vers.:";
inline constexpr const char* NeuesSpielOben = "Neues Spiel?";
inline constexpr const char* BeendenOben = "Beenden?";
inline constexpr const char* InfoOben = "Alpha";
inline constexpr const char* FehlerOben = "Fehler";

} // namespace alpha::texte
""",
    "ui/AlphaProfil.h": """\
#pragma once

#include "shell/Profil.h"

namespace alpha {

shell::Profil AlphaProfil(const shell::Version& version);

} // namespace alpha
""",
    "ui/iniSpiel.h": """\
#pragma once

#include "alpha/ui/frmAlpha.h"
#include "shell/Spielstart.h"

namespace alpha {

class iniSpiel : public shell::Spielstart<frmAlpha> {
public:
    using Spielstart::Spielstart;

    bool Main() override;
};

} // namespace alpha
""",
    "ui/iniSpiel.cpp": """\
#include "alpha/ui/iniSpiel.h"

#include "alpha/ui/Texte.h"
#include "shell/Umgebung.h"

namespace alpha {

bool iniSpiel::Main()
{
    if (!u.SoundkarteVorhanden()) {
        u.Meldung(texte::FehlerOben, "");
    }
    zeigen();
    return true;
}

} // namespace alpha
""",
    "ui/frmAlpha.h": """\
#pragma once

#include "alpha/rules/Spiel.h"
#include "shell/Hauptfenster.h"

#include <QMainWindow>

#include <array>

class QAction;
class QCloseEvent;
class QMenu;

namespace alpha {

using Regeln = Spiel;

// What a picture reads: the rules, read only.
struct Ansicht {
    const Spiel& spiel;
    const Regeln* regeln = nullptr;
    Spiel::Phase phase{};
};

class frmAlpha : public QMainWindow, public shell::Hauptfenster {
    Q_OBJECT
public:
    frmAlpha(shell::Umgebung& u, platform::RandomSource& random);

    std::array<QAction*, 3> mnuSpiel{};
    QLabel* lblSpielstand = nullptr;

    void lblNeu_Click() { nachBefehl(spiel_.NeuesSpielKlicken()); }
    void cmdEnde_Click();
    void Timer1_Timer() { nachBefehl(spiel_.Ticken()); }
    void closeEvent(QCloseEvent* event) override;
    void lblInfo_Click();
    void mnuSpiel_Click(int index);

    QWidget* fenster() override { return this; }
    const Spiel& spiel() const { return spiel_; }
    const auto& regeln() const { return spiel_; }
    const Regeln& alsRegeln() const { return spiel_; }
    auto ansicht() const -> const Spiel& { return spiel_; }

private:
    void nachBefehl(const Ergebnis& e);
    void weiter(int rest);
    void melden(const Ergebnis& e);
    void handbuchOeffnen();
    void infoZeigen();

    shell::Umgebung& u_;
    Spiel spiel_;
    QMenu* mnuSpielMenu = nullptr;
};

} // namespace alpha
""",
    "ui/frmAlpha.cpp": """\
#include "alpha/ui/frmAlpha.h"

#include "alpha/ui/Texte.h"
#include "shell/Umgebung.h"
#include "shell/ui/Menues.h"

#include <QMenuBar>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace alpha {

using namespace std::chrono_literals;

namespace {

constexpr auto DrehTakt = 30ms;
constexpr std::chrono::milliseconds StoppDauer{700};
const std::chrono::seconds Warten(2);

void IniSchreiben(shell::Umgebung& u, bool ok)
{
    if (!ok) {
        u.Meldung(texte::FehlerOben, "");
    }
}

} // namespace

frmAlpha::frmAlpha(shell::Umgebung& u, platform::RandomSource& random)
    : QMainWindow(nullptr), u_(u), spiel_{random}
{
    mnuSpielMenu = menuBar()->addMenu(shell::menueTitel(QStringLiteral("&Spiel"), 4));
    shell::eintraege(mnuSpielMenu, {{QStringLiteral("&Neu")}, {}, {QStringLiteral("&Ende")}},
                     mnuSpiel, [this](int i) { mnuSpiel_Click(i); });
    IniSchreiben(u_, true);
    Timer1->start(PfeilTakt);
}

void frmAlpha::cmdEnde_Click()
{
    nachBefehl(spiel_.BeendenKlicken());
}

// Timers by named intervals, and by a rest that is clamped at zero.
void frmAlpha::weiter(int rest)
{
    auto* leiste = menuBar();
    for (auto& eintrag : mnuSpiel) {
        eintrag->setEnabled(leiste != nullptr);
    }
    Timer2->start(std::max(rest, 0));
    Timer2->setInterval(rest > 0 ? DrehTakt : StoppDauer);
    Timer1->start(std::chrono::milliseconds(PfeilTakt));
    QTimer::singleShot(Warten, this, [this] { Timer1_Timer(); });
    startTimer(StoppDauer);
}

void frmAlpha::mnuSpiel_Click(int index)
{
    if (index == 1) {
        lblNeu_Click();
    } else if (index == 2) {
        infoZeigen();
    } else {
        cmdEnde_Click();
    }
}

void frmAlpha::lblInfo_Click()
{
    u_.SpieleSound(shell::Klang::Ding);
    u_.Meldung(texte::InfoOben, "");
}

void frmAlpha::infoZeigen()
{
    u_.Meldung(texte::InfoOben, "");
}

void frmAlpha::handbuchOeffnen()
{
    if (u_.HandbuchOeffnen("alpha.pdf") != shell::Handbuch::Geoeffnet) {
        u_.Meldung(texte::FehlerOben, "");
    }
}

void frmAlpha::nachBefehl(const Ergebnis& e)
{
    u_.SpieleSounds(e.sounds);
    melden(e);
}

void frmAlpha::closeEvent(QCloseEvent* event)
{
    nachBefehl(spiel_.BeendenKlicken());
    event->accept();
}

void frmAlpha::melden(const Ergebnis& e)
{
    switch (e.meldung) {
    case Meldung::NeuesSpielFrage:
        if (u_.Frage(texte::NeuesSpielOben, "") == 1) {
            nachBefehl(spiel_.NeuesSpielBestaetigt());
        }
        break;
    case Meldung::BeendenFrage:
        nachBefehl(u_.Frage(texte::BeendenOben, "") == 1 ? spiel_.BeendenBestaetigt()
                                                          : Ergebnis{});
        break;
    case Meldung::Keine:
        break;
    }
}

} // namespace alpha
""",
    "ui/frmOptionen.cpp": """\
#include "alpha/ui/frmOptionen.h"

#include "alpha/ui/Texte.h"

namespace alpha {

void frmOptionen::cmdOk_Click()
{
    if (u_.Frage(texte::NeuesSpielOben, "") == 1) {
        accept();
    }
}

} // namespace alpha
""",
    "tests/SpielFixture.h": """\
#pragma once

#include "alpha/rules/Spiel.h"

namespace alpha::test {

class SpielFixture : public ::testing::Test {
protected:
    Spiel spiel{zufall};
};

} // namespace alpha::test
""",
    "tests/AlphaFixture.h": """\
#pragma once

#include "alpha/ui/iniSpiel.h"
#include "shell/testing/ShellFixture.h"

namespace alpha::test {

class AlphaFixture : public shell::ShellFixture {
};

} // namespace alpha::test
""",
    "tests/AlphaTest.cpp": """\
#include "AlphaFixture.h"

namespace alpha::test {

TEST_F(AlphaFixture, Startet) {}

} // namespace alpha::test
""",
}


def schreibe_spiel(games, name):
    gross = name.capitalize()
    for rel, text in SPIEL.items():
        rel = rel.replace("Alpha", gross)
        path = games / name / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text.replace("alpha", name).replace("Alpha", gross), encoding="utf-8")


@dataclass
class Fall:
    """A departure planted in alpha: rule expects a finding in datei, on the line of marke.

    ersetzen: pairs (old, new) replaced once each in datei; anhaengen: text appended to it."""

    name: str
    regel: str
    datei: str
    ersetzen: list = field(default_factory=list)
    anhaengen: str = ""
    loeschen: str = None  # a file removed
    marke: str = None  # a text on the finding's line; None: the finding names no line
    befund_in: str = None  # the file the finding names, where it is not datei


HANDLER = "void frmAlpha::cmdEnde_Click()\n{\n"
BEFEHL = "    nachBefehl(spiel_.BeendenKlicken());\n"


def im_handler(code):
    """Puts code into the handler cmdEnde_Click of frmAlpha.cpp, before its command."""
    return [(HANDLER + BEFEHL, HANDLER + code + "\n" + BEFEHL)]


def im_header(code):
    """A handler of the main window written in ui/frmAlpha.h."""
    return [("    void cmdEnde_Click();\n", "    void cmdEnde_Click();\n" + code + "\n")]


FAELLE = [
    # Files of the shape.
    Fall("rules/Texte.h missing", "pflichtdateien", "rules/Texte.h", loeschen="rules/Texte.h"),
    Fall("main.cpp missing", "pflichtdateien", "main.cpp", loeschen="main.cpp"),
    Fall("no profile", "profil", "ui/<Name>Profil.h", loeschen="ui/AlphaProfil.h"),
    Fall("main without spieleProgramm", "main", "main.cpp",
         ersetzen=[("shell::spieleProgramm<alpha::iniSpiel>", "eigenesProgramm")]),
    Fall("old file name", "alte-dateinamen", "rules/Outcome.h", anhaengen="#pragma once\n"),
    # Sounds.
    Fall("sound by number", "ton-nummer", "ui/frmAlpha.cpp",
         ersetzen=[("SpieleSound(shell::Klang::Ding)", "SpieleSound(3)")], marke="SpieleSound(3)"),
    Fall("sound by a variable", "ton-nummer", "ui/frmAlpha.cpp",
         ersetzen=[("SpieleSound(shell::Klang::Ding)", "SpieleSound(kDing)")], marke="kDing"),
    Fall("sound by cast into a result", "ton-umwandlung", "rules/Spiel.cpp",
         ersetzen=[("push_back(shell::Klang::Frage)", "push_back(static_cast<shell::Klang>(3))")],
         marke="static_cast"),
    Fall("sound by functional cast", "ton-umwandlung", "ui/frmAlpha.cpp",
         ersetzen=[("u_.SpieleSounds(e.sounds);", "u_.SpieleSounds({shell::Klang(3)});")],
         marke="Klang(3)"),
    # Older shapes and own copies of shared helpers.
    Fall("ausfuehren", "ausfuehren", "ui/frmAlpha.cpp",
         anhaengen="void ausfuehren(const Ergebnis& e) {}\n", marke="ausfuehren"),
    Fall("struct Outcome", "outcome", "rules/Ergebnis.h",
         anhaengen="struct Outcome {};\n", marke="Outcome"),
    Fall("own bildLabel", "eigenes-bildlabel", "ui/frmAlpha.cpp",
         anhaengen="QLabel* bildLabel(QWidget* p) { return nullptr; }\n", marke="bildLabel"),
    Fall("own textLabel", "eigenes-textlabel", "ui/frmAlpha.cpp",
         anhaengen="static QLabel* textLabel(QWidget* p) { return nullptr; }\n", marke="textLabel"),
    Fall("own flaeche", "eigene-flaeche", "ui/frmAlpha.cpp",
         anhaengen="QFrame* flaeche(QWidget* p) { return nullptr; }\n", marke="flaeche"),
    Fall("own KreisFlaeche", "eigene-kreisflaeche", "ui/frmAlpha.h",
         anhaengen="class KreisFlaeche {};\n", marke="KreisFlaeche"),
    Fall("own font helper", "eigene-schrift", "ui/frmAlpha.cpp",
         anhaengen="QFont arial(int punkte) { return {}; }\n", marke="arial"),
    Fall("own picture helper", "eigenes-bild", "ui/frmAlpha.cpp",
         anhaengen="QPixmap bild(const char* n) { return {}; }\n", marke="bild("),
    # Includes of another game.
    Fall("include of another game", "anderes-spiel", "ui/frmAlpha.cpp",
         ersetzen=[('#include "shell/Umgebung.h"\n', '#include "beta/rules/Spiel.h"\n')],
         marke="beta/"),
    Fall("include of another game by a relative path", "anderes-spiel", "rules/Spiel.cpp",
         ersetzen=[("#include <array>\n", '#include "../../beta/rules/Texte.h"\n')],
         marke="beta/"),
    Fall("include by a relative path", "anderes-spiel", "tests/AlphaTest.cpp",
         ersetzen=[('#include "AlphaFixture.h"', '#include "../ui/frmAlpha.h"')], marke="../ui"),
    # Ergebnis.
    Fall("Meldung not starting with Keine", "meldung-keine", "rules/Ergebnis.h",
         ersetzen=[("{ Keine, NeuesSpielFrage,", "{ NeuesSpielFrage, Keine,")]),
    Fall("no struct Ergebnis", "ergebnis", "rules/Ergebnis.h",
         ersetzen=[("struct [[nodiscard]] Ergebnis {", "struct [[nodiscard]] Resultat {")]),
    Fall("Ergebnis without nodiscard", "ergebnis-nodiscard", "rules/Ergebnis.h",
         ersetzen=[("struct [[nodiscard]] Ergebnis {", "struct Ergebnis {")]),
    Fall("no field sounds", "ergebnis-sounds", "rules/Ergebnis.h",
         ersetzen=[("std::vector<shell::Klang> sounds;", "std::vector<shell::Klang> klaenge_;")]),
    Fall("no field meldung beside the enum", "ergebnis-meldung", "rules/Ergebnis.h",
         ersetzen=[("    Meldung meldung = Meldung::Keine;\n", "")]),
    Fall("field of another name", "ergebnis-namen", "rules/Ergebnis.h",
         ersetzen=[("bool programmEnde = false;", "bool beenden = false;")]),
    # Window fixtures.
    Fall("window fixture inside a test file", "fixture-im-test", "tests/AlphaTest.cpp",
         anhaengen="class NochEine : public shell::ShellFixture {};\n", marke="NochEine"),
    Fall("no window fixture", "fixture-fehlt", "tests/AlphaFixture.h",
         loeschen="tests/AlphaFixture.h"),
    Fall("window fixture of another name", "fixture-name", "tests/AlphaFixture.h",
         ersetzen=[("class AlphaFixture", "class Fenster")]),
    # Questions and messages of the main window.
    Fall("question in a handler", "meldung-ort", "ui/frmAlpha.cpp",
         ersetzen=im_handler('    u_.Frage("Wirklich?", "");'), marke="Wirklich"),
    Fall("question through a pointer", "meldung-ort", "ui/frmAlpha.cpp",
         ersetzen=im_handler('    shell::Umgebung* w = &u_;\n    w->Frage("Wirklich?", "");'),
         marke="Wirklich"),
    Fall("question through an accessor", "meldung-ort", "ui/frmAlpha.cpp",
         ersetzen=im_handler('    umgebung().Frage("Wirklich?", "");'), marke="Wirklich"),
    Fall("message of the dialogs", "meldung-ort", "ui/frmAlpha.cpp",
         ersetzen=im_handler('    u_.dialoge().meldung(u_, m);'), marke="dialoge"),
    Fall("system message", "meldung-ort", "ui/frmAlpha.cpp",
         ersetzen=im_handler('    u_.SystemMeldung("a", "b");'), marke="SystemMeldung"),
    Fall("question in a name holding Info", "meldung-ort", "ui/frmAlpha.cpp",
         anhaengen='void frmAlpha::HandleInfoAndAsk()\n{\n    u_.Frage("Wirklich?", "");\n}\n',
         marke="Wirklich"),
    Fall("question in a name holding Laden", "meldung-ort", "ui/frmAlpha.cpp",
         anhaengen='void frmAlpha::meinLaden2()\n{\n    u_.Frage("Wirklich?", "");\n}\n',
         marke="Wirklich"),
    Fall("question in a name holding speichern", "meldung-ort", "ui/frmAlpha.cpp",
         anhaengen='void frmAlpha::speichernUndFragen()\n{\n    u_.Frage("Wirklich?", "");\n}\n',
         marke="Wirklich"),
    Fall("question in a free helper", "meldung-ort", "ui/frmAlpha.cpp",
         anhaengen='static int frage(shell::Umgebung& u)\n{\n    return u.Frage("Wirklich?", "");\n}\n',
         marke="Wirklich"),
    Fall("question in a helper class", "meldung-ort", "ui/Fragen.h",
         anhaengen='struct Fragen {\n    int f(shell::Umgebung& u) { return u.Frage("a", ""); }\n};\n',
         marke="u.Frage"),
    Fall("question in a handler of the header", "meldung-ort", "ui/frmAlpha.h",
         ersetzen=im_header('    void cmdNeu_Click() { u_.Frage("Wirklich?", ""); }'),
         marke="Wirklich"),
    Fall("QMessageBox in a handler", "qmessagebox", "ui/frmAlpha.cpp",
         ersetzen=im_handler('    QMessageBox::question(this, "a", "b");'), marke="QMessageBox"),
    # Menus.
    Fall("menu entry through a pointer", "menue-hand", "ui/frmAlpha.cpp",
         ersetzen=[("IniSchreiben(u_, true);", 'mnuSpielMenu->addAction("&Neu");')],
         marke="addAction"),
    Fall("menu entry through a reference", "menue-hand", "ui/frmAlpha.cpp",
         ersetzen=[("IniSchreiben(u_, true);", 'QMenu& m = *mnuSpielMenu;\n    m.addAction("&Neu");')],
         marke="addAction"),
    Fall("menu entries as new QActions", "menue-hand", "ui/frmAlpha.cpp",
         ersetzen=[("IniSchreiben(u_, true);", 'mnuSpielMenu->addActions({new QAction("&Neu")});')],
         marke="addActions"),
    Fall("menu separator by hand", "menue-hand", "ui/frmAlpha.cpp",
         ersetzen=[("IniSchreiben(u_, true);", "mnuSpielMenu->insertSeparator(nullptr);")],
         marke="insertSeparator"),
    # Commands and nachBefehl.
    Fall("command's result dropped", "befehl-ohne-nachbefehl", "ui/frmAlpha.cpp",
         ersetzen=[(BEFEHL, "    spiel_.BeendenKlicken();\n")], marke="BeendenKlicken"),
    Fall("command's result stored", "befehl-ohne-nachbefehl", "ui/frmAlpha.cpp",
         ersetzen=[(BEFEHL, "    const Ergebnis e = spiel_.BeendenKlicken();\n    nachBefehl(e);\n")],
         marke="BeendenKlicken"),
    Fall("command through a reference", "befehl-ohne-nachbefehl", "ui/frmAlpha.cpp",
         ersetzen=[(BEFEHL, "    Spiel& s = spiel_;\n    s.BeendenKlicken();\n")],
         marke="s.BeendenKlicken"),
    Fall("command's flag read", "befehl-ohne-nachbefehl", "ui/frmAlpha.h",
         ersetzen=[("{ nachBefehl(spiel_.Ticken()); }", "{ if (spiel_.Ticken().angenommen) {} }")],
         marke="Ticken"),
    Fall("command after nachBefehl's call", "befehl-ohne-nachbefehl", "ui/frmAlpha.cpp",
         ersetzen=[(BEFEHL, "    nachBefehl({});\n    spiel_.BeendenKlicken();\n")],
         marke="spiel_.BeendenKlicken"),
    Fall("rules handed out to change", "spiel-veraenderlich", "ui/frmAlpha.h",
         ersetzen=[("const Spiel& spiel() const", "Spiel& spiel()")], marke="Spiel& spiel()"),
    Fall("rules handed out as auto&", "spiel-veraenderlich", "ui/frmAlpha.h",
         ersetzen=[("const auto& regeln() const", "auto& regeln()")], marke="auto& regeln()"),
    Fall("rules handed out as decltype(auto)", "spiel-veraenderlich", "ui/frmAlpha.h",
         ersetzen=[("const auto& regeln() const { return spiel_; }",
                    "decltype(auto) regeln() { return (spiel_); }")], marke="decltype(auto)"),
    Fall("rules handed out through an alias", "spiel-veraenderlich", "ui/frmAlpha.h",
         ersetzen=[("const Regeln& alsRegeln() const", "Regeln& alsRegeln()")],
         marke="Regeln& alsRegeln()"),
    Fall("rules handed out through an alias of a reference", "spiel-veraenderlich",
         "ui/frmAlpha.h", ersetzen=[("using Regeln = Spiel;\n",
                                     "using Regeln = Spiel;\nusing RegelnRef = Regeln&;\n"),
                                    ("const Regeln& alsRegeln() const", "RegelnRef alsRegeln()")],
         marke="RegelnRef alsRegeln()"),
    Fall("rules handed out by a trailing return type", "spiel-veraenderlich", "ui/frmAlpha.h",
         ersetzen=[("auto ansicht() const -> const Spiel&", "auto ansicht() -> Spiel&")],
         marke="-> Spiel&"),
    Fall("rules handed out by a definition in the source", "spiel-veraenderlich",
         "ui/frmAlpha.cpp",
         anhaengen="auto& frmAlpha::regelnZumAendern()\n{\n    return spiel_;\n}\n",
         marke="regelnZumAendern"),
    Fall("rules object a public member of the window", "spiel-oeffentlich", "ui/frmAlpha.h",
         ersetzen=[("    Spiel spiel_;\n", ""),
                   ("    QLabel* lblSpielstand = nullptr;\n",
                    "    QLabel* lblSpielstand = nullptr;\n    Spiel spiel_;\n")],
         marke="Spiel spiel_"),
    Fall("rules object a protected member of the window", "spiel-oeffentlich", "ui/frmAlpha.h",
         ersetzen=[("    Spiel spiel_;\n", ""),
                   ("private:\n    void nachBefehl", "protected:\n    Spiel spiel_;\n\n"
                    "private:\n    void nachBefehl")], marke="Spiel spiel_"),
    Fall("rules by reference in a public member", "spiel-oeffentlich", "ui/frmAlpha.h",
         ersetzen=[("    const Spiel& spiel;\n", "    Spiel& spiel;\n")], marke="Spiel& spiel;"),
    Fall("rules by an alias's pointer in a public member", "spiel-oeffentlich", "ui/frmAlpha.h",
         ersetzen=[("    const Regeln* regeln = nullptr;\n", "    Regeln* regeln = nullptr;\n")],
         marke="Regeln* regeln"),
    Fall("rules owned by a public member", "spiel-oeffentlich", "ui/frmAlpha.h",
         ersetzen=[("    QLabel* lblSpielstand = nullptr;\n",
                    "    QLabel* lblSpielstand = nullptr;\n"
                    "    std::unique_ptr<alpha::Spiel> neu;\n")],
         marke="unique_ptr"),
    Fall("close box without a command", "schliessen-ohne-befehl", "ui/frmAlpha.cpp",
         ersetzen=[("    nachBefehl(spiel_.BeendenKlicken());\n    event->accept();",
                    "    hide();\n    event->accept();")], marke="::closeEvent"),
    Fall("close box command dropped", "schliessen-ohne-befehl", "ui/frmAlpha.cpp",
         ersetzen=[("    nachBefehl(spiel_.BeendenKlicken());\n    event->accept();",
                    "    nachBefehl({});\n    event->accept();")], marke="::closeEvent"),
    Fall("no close box handler", "schliessen-ohne-befehl", "ui/frmAlpha.cpp",
         ersetzen=[("void frmAlpha::closeEvent(QCloseEvent* event)\n{\n"
                    "    nachBefehl(spiel_.BeendenKlicken());\n    event->accept();\n}\n", "")],
         befund_in="ui/frmAlpha.h"),
    Fall("timer started by a bare number", "zeitgeber-zahl", "ui/frmAlpha.cpp",
         ersetzen=[("Timer1->start(PfeilTakt);", "Timer1->start(300);")], marke="start(300)"),
    Fall("timer interval by a bare number", "zeitgeber-zahl", "ui/frmAlpha.h",
         ersetzen=im_header("    void warten() { Timer1->setInterval(50); }")[0:1],
         marke="setInterval(50)"),
    Fall("single shot by a bare number", "zeitgeber-zahl", "ui/frmAlpha.cpp",
         ersetzen=im_handler("    QTimer::singleShot(400, this, [] {});"), marke="singleShot"),
    Fall("timer started by a chrono literal", "zeitgeber-zahl", "ui/frmAlpha.cpp",
         ersetzen=[("Timer1->start(PfeilTakt);", "Timer1->start(300ms);")], marke="start(300ms)"),
    Fall("timer started by a chrono duration", "zeitgeber-zahl", "ui/frmAlpha.cpp",
         ersetzen=[("Timer1->start(std::chrono::milliseconds(PfeilTakt));",
                    "Timer1->start(std::chrono::milliseconds(30));")], marke="milliseconds(30)"),
    Fall("interval chosen between two numbers", "zeitgeber-zahl", "ui/frmAlpha.cpp",
         ersetzen=[("setInterval(rest > 0 ? DrehTakt : StoppDauer)",
                    "setInterval(rest > 0 ? 300 : 400)")], marke="? 300 : 400"),
    Fall("interval chosen between a constant and a number", "zeitgeber-zahl", "ui/frmAlpha.cpp",
         ersetzen=[("setInterval(rest > 0 ? DrehTakt : StoppDauer)",
                    "setInterval(rest > 0 ? DrehTakt : std::chrono::seconds{1})")],
         marke="seconds{1}"),
    Fall("interval as a constant times a number", "zeitgeber-zahl", "ui/frmAlpha.cpp",
         ersetzen=[("Timer2->start(std::max(rest, 0));", "Timer2->start(PfeilTakt * 2);")],
         marke="PfeilTakt * 2"),
    Fall("timer of the object by a bare number", "zeitgeber-zahl", "ui/frmAlpha.cpp",
         ersetzen=[("startTimer(StoppDauer);", "startTimer(50);")], marke="startTimer(50)"),
    Fall("single shot by a chrono duration", "zeitgeber-zahl", "ui/frmAlpha.h",
         ersetzen=im_header("    void spaeter() { QTimer::singleShot(std::chrono::seconds(2), "
                            "this, [] {}); }"), marke="singleShot"),
    Fall("duration by a number in a variable", "dauer-zahl", "ui/frmAlpha.cpp",
         ersetzen=[("    Timer2->start(std::max(rest, 0));\n",
                    "    auto takt = 30ms;\n    Timer2->start(takt);\n")], marke="auto takt"),
    Fall("duration by a number in a member", "dauer-zahl", "ui/frmAlpha.h",
         ersetzen=[("    QMenu* mnuSpielMenu = nullptr;\n",
                    "    QMenu* mnuSpielMenu = nullptr;\n"
                    "    std::chrono::milliseconds takt_{30};\n")],
         marke="takt_{30}"),
    Fall("duration by a number for a helper", "dauer-zahl", "ui/frmAlpha.cpp",
         ersetzen=[("    startTimer(StoppDauer);\n",
                    "    shell::starte(*Timer1, std::chrono::duration<int, std::milli>(40));\n")],
         marke="duration<int"),
    # Words of the rules.
    Fall("string literal in the rules", "literal-in-rules", "rules/Spiel.cpp",
         ersetzen=[("info_ = texte::KlickeWuerfeln;", 'info_ = "Klicke auf Würfeln";')],
         marke="Klicke auf"),
    Fall("string literal behind #define", "literal-in-define", "rules/Spiel.cpp",
         ersetzen=[("#include <array>\n", '#include <array>\n#define KLICKE "Klicke auf"\n'),
                   ("info_ = texte::KlickeWuerfeln;", "info_ = KLICKE;")], marke="KLICKE \""),
    Fall("string literal on a #define's next line", "literal-in-define", "rules/Spiel.h",
         ersetzen=[("#include <string_view>\n",
                    '#include <string_view>\n#define KLICKE \\\n    "Klicke auf"\n')],
         marke="#define KLICKE"),
    # The state of the rules.
    Fall("public data member of the rules class", "oeffentliches-feld", "rules/Spiel.h",
         ersetzen=[("    static constexpr int Runden = 3;\n",
                    "    static constexpr int Runden = 3;\n    int punkte = 0;\n")],
         marke="int punkte"),
    Fall("public member behind a later public:", "oeffentliches-feld", "rules/Spiel.h",
         ersetzen=[("    Feld feld_{};\n", "    Feld feld_{};\n\npublic:\n    std::array<int, 3> zellen{};\n")],
         marke="zellen"),
    Fall("public member of a struct with private state", "oeffentliches-feld", "rules/Spiel.h",
         ersetzen=[("    int wert = 0;\n", "    int wert = 0;\n\nprivate:\n    int geheim_ = 0;\n")],
         marke="int wert"),
    Fall("public member of a struct with a command", "feld-neben-befehl", "rules/Spiel.h",
         ersetzen=[("    bool leer() const { return wert == 0; }\n",
                    "    bool leer() const { return wert == 0; }\n    Ergebnis Erhoehen();\n")],
         marke="int wert"),
    Fall("public member of a struct with a command defined inside", "feld-neben-befehl",
         "rules/Spiel.h", ersetzen=[("    bool leer() const { return wert == 0; }\n",
                                     "    [[nodiscard]] Ergebnis Leeren()\n    {\n"
                                     "        wert = 0;\n        return {};\n    }\n"
                                     "    std::vector<int> alte;\n")],
         marke="alte;"),
    # Steps of the rules.
    Fall("step of the rules class returning bool", "schritt-mit-wert", "rules/Spiel.h",
         ersetzen=[("    void Vorbereiten();\n",
                    "    void Vorbereiten();\n    bool Setzen(int wert);\n")],
         marke="bool Setzen"),
    Fall("step defined inside returning bool", "schritt-mit-wert", "rules/Spiel.h",
         ersetzen=[("    void Vorbereiten();\n", "    void Vorbereiten();\n"
                    "    [[nodiscard]] bool Tippen(int z)\n    {\n        punkte_ = z;\n"
                    "        return z > 0;\n    }\n")], marke="bool Tippen"),
    Fall("step returning a number", "schritt-mit-wert", "rules/Spiel.h",
         ersetzen=[("    void Vorbereiten();\n",
                    "    void Vorbereiten();\n    int KarteZiehen();\n")],
         marke="int KarteZiehen"),
    Fall("step returning bool in a later public part", "schritt-mit-wert", "rules/Spiel.h",
         ersetzen=[("    Feld feld_{};\n",
                    "    Feld feld_{};\n\npublic:\n    virtual bool Waehlen(int i);\n")],
         marke="bool Waehlen"),
]


def plant(games, fall):
    if fall.loeschen:
        (games / "alpha" / fall.loeschen).unlink()
        return
    path = games / "alpha" / fall.datei
    text = path.read_text(encoding="utf-8") if path.is_file() else ""
    for alt, neu in fall.ersetzen:
        if alt not in text:
            raise AssertionError(f"{fall.name}: {alt!r} not in {fall.datei}")
        text = text.replace(alt, neu, 1)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text + fall.anhaengen, encoding="utf-8")


def ort(games, fall):
    """Where the finding of a case must point."""
    if fall.marke is None:
        return fall.befund_in or fall.datei
    lines = (games / "alpha" / fall.datei).read_text(encoding="utf-8").splitlines()
    treffer = [n for n, line in enumerate(lines, 1) if fall.marke in line]
    if not treffer:
        raise AssertionError(f"{fall.name}: mark {fall.marke!r} not in {fall.datei}")
    return f"{fall.datei}:{treffer[0]}"


class Baum(unittest.TestCase):
    """A fresh tree of alpha and beta per test."""

    def setUp(self):
        self.tmp = Path(tempfile.mkdtemp(prefix="check-shape-"))
        self.addCleanup(shutil.rmtree, self.tmp)
        self.games = self.tmp / "games"
        for name in ("alpha", "beta"):
            schreibe_spiel(self.games, name)

    def script(self, *args):
        return subprocess.run([sys.executable, str(SCRIPTS / "check-shape"), "--games",
                               str(self.games), *args], capture_output=True, text=True)


class SauberTest(Baum):
    def test_clean_tree_has_no_finding(self):
        for name in ("alpha", "beta"):
            self.assertEqual([str(b) for b in pruefe(self.games, name)], [])

    def test_script_passes_the_clean_tree_and_names_unknown_games(self):
        lauf = self.script()
        self.assertEqual((lauf.returncode, lauf.stdout, lauf.stderr), (0, "", ""))
        lauf = self.script("gamma")
        self.assertEqual(lauf.returncode, 2)
        self.assertIn("no game gamma", lauf.stderr)


class FaelleTest(Baum):
    def test_each_planted_departure_is_found_where_it_stands(self):
        for fall in FAELLE:
            with self.subTest(fall.name):
                games = self.tmp / fall.name.replace(" ", "_").replace("/", "_") / "games"
                shutil.copytree(self.games, games)
                plant(games, fall)
                soll = ort(games, fall)
                befunde = pruefe(games, "alpha")
                treffer = [b for b in befunde if b.regel == fall.regel and b.ort == soll]
                self.assertTrue(treffer, f"{fall.regel} at {soll}; found: "
                                f"{[str(b) for b in befunde]}")
                self.assertEqual(pruefe(games, "beta"), [], "a departure in alpha is alpha's")

    def test_every_rule_has_a_case(self):
        self.assertEqual(set(REGELN) - {f.regel for f in FAELLE}, set())

    def test_script_reports_a_finding_per_line_and_fails(self):
        plant(self.games, FAELLE[0])
        lauf = self.script("alpha", "beta")
        self.assertEqual(lauf.returncode, 1)
        self.assertEqual(lauf.stdout.splitlines(),
                         ["alpha: rules/Texte.h: missing (the texts the rules choose for "
                          "labels and captions)"])


if __name__ == "__main__":
    unittest.main()
