// The faces the windows name, and every text of the shell's windows shown whole in them.
#include "shell/testing/AbgeschnitteneTexte.h"
#include "shell/testing/ShellFixture.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Schriften.h"
#include "shell/ui/SpieleStil.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace shell;

namespace {

// schriftenEinrichten maps the named faces onto installed ones: MS Sans Serif to Tahoma and Arial
// to Liberation Sans.
TEST(SchriftenTest, TheNamedFacesAreDrawnInCloseInstalledFaces)
{
    schriftenEinrichten();
    EXPECT_EQ(gezeichneteSchrift(QStringLiteral("Tahoma")), QStringLiteral("Tahoma"))
        << "Wine's Tahoma comes with scripts/install-deps";
    EXPECT_EQ(gezeichneteSchrift(QStringLiteral("MS Sans Serif")), QStringLiteral("Tahoma"));
    EXPECT_EQ(gezeichneteSchrift(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    // Tahoma's regular widths are Arial's; the fallback face is far wider.
    const QString probe = QStringLiteral("Mach Dich bereit! Name des Spielers 0123456789");
    const int tahoma =
        QFontMetrics(schrift(15.75, false, QStringLiteral("Tahoma"))).horizontalAdvance(probe);
    const int liberation = QFontMetrics(arial(15.75, false)).horizontalAdvance(probe);
    // The widths must agree within 5%: if Liberation Sans needs 400 px for the probe, Tahoma must
    // need between 380 and 420.
    EXPECT_NEAR(tahoma, liberation, liberation / 20);
}

// The ink of a coloured label as the windows make it, drawn at a scale factor.
double tinte(const QFont& font, qreal mass, QStyle& stil)
{
    QWidget fenster;
    fenster.resize(400, 30);
    fenster.setStyleSheet(QStringLiteral("background: white;"));
    QLabel* label = farbText(&fenster, font, QStringLiteral("#0000FF"), Qt::AlignLeft);
    label->setStyle(&stil);
    label->setText(QStringLiteral("Name des Spielers Punkte"));
    label->setGeometry(0, 0, 400, 30);
    // The image has the window's size times the scale, for example 800×60 at scale 2. With the
    // device pixel ratio set, render draws the same layout at finer resolution.
    QImage bild(fenster.size() * mass, QImage::Format_RGB32);
    bild.setDevicePixelRatio(mass);
    bild.fill(Qt::white);
    fenster.render(&bild);
    double summe = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            // The ink is #0000FF, whose red is 0, so a fully inked pixel adds 255 and white adds
            // 0.
            summe += 255 - qRed(bild.pixel(x, y)); // blue ink on white
        }
    }
    return summe;
}

// Bold of a face without a bold of its own is drawn from its regular glyphs; at scale 2
// it must stay as bold as at scale 1 (the column heads of the best-players window).
TEST(SchriftenTest, BoldStaysBoldAtScaleTwo)
{
    schriftenEinrichten();
    SpieleStil stil; // the programs' style
    for (const char* familie : {"MS Sans Serif", "Tahoma", "Arial"}) {
        double fett[2] = {};
        for (int i = 0; i < 2; ++i) {
            const qreal mass = i + 1;
            const QString f = QString::fromLatin1(familie);
            // The bold-to-regular ratio is taken at the same scale, so the fourfold pixel count at
            // scale 2 cancels out.
            fett[i] =
                tinte(schrift(12, true, f), mass, stil) / tinte(schrift(12, false, f), mass, stil);
        }
        EXPECT_GT(fett[0], 1.3) << familie << ": bold at scale 1";
        EXPECT_NEAR(fett[1], fett[0], 0.1) << familie << ": as bold at scale 2 as at scale 1";
    }
}

struct Fall {
    // was names the case in failure messages, platz is the label's geometry and abgeschnitten
    // whether exactly one cut text is expected.
    const char* was;
    QString text;
    QRect platz;
    Qt::Alignment ausrichtung;
    bool umbrechen;
    bool abgeschnitten;
};

TEST(AbgeschnitteneTexteTest, LabelsAreMeasuredAsTheyLayOutTheirText)
{
    schriftenEinrichten();
    const QString drei =
        QStringLiteral("Bist Du sicher, dass Du ein neues Spiel starten möchtest?");
    const Fall faelle[] = {
        {"one line, room enough",
         QStringLiteral("Mach Dich bereit!"),
         {0, 0, 200, 33},
         Qt::AlignCenter,
         false,
         false},
        {"one line, too narrow",
         QStringLiteral("Mach Dich bereit!"),
         {0, 0, 120, 33},
         Qt::AlignCenter,
         false,
         true},
        {"one line, too low",
         QStringLiteral("Mach Dich bereit!"),
         {0, 0, 200, 12},
         Qt::AlignCenter,
         false,
         true},
        {"wrapped into lines that fit", drei, {0, 0, 200, 90}, Qt::AlignHCenter, true, false},
        {"wrapped, the last line cut", drei, {0, 0, 200, 40}, Qt::AlignHCenter, true, true},
        {"wrapped, centred, cut at both ends", drei, {0, 0, 200, 40}, Qt::AlignCenter, true, true},
        {"a word longer than the line",
         QStringLiteral("Punktestandsanzeige"),
         {0, 0, 80, 90},
         Qt::AlignHCenter,
         true,
         true},
        {"a line break kept",
         QStringLiteral("Spieler\n1"),
         {0, 0, 200, 25},
         Qt::AlignCenter,
         false,
         true},
    };
    // Each case gets its own window with one label in 15.75 Tahoma, so only that label can be
    // reported.
    for (const Fall& f : faelle) {
        QWidget fenster;
        fenster.resize(400, 300);
        auto* label = new QLabel(f.text, &fenster);
        label->setFont(schrift(15.75, false, QStringLiteral("Tahoma")));
        label->setGeometry(f.platz);
        label->setAlignment(f.ausrichtung);
        label->setWordWrap(f.umbrechen);
        const std::vector<std::string> cut = abgeschnitteneTexte(&fenster);
        EXPECT_EQ(cut.size(), f.abgeschnitten ? 1u : 0u) << f.was;
        if (!cut.empty()) {
            // The report must quote the label's text so that a failure can be traced to its label.
            EXPECT_NE(cut[0].find(f.text.toStdString()), std::string::npos) << cut[0];
        }
        label->hide();
        // A hidden label is not measured, so the same window must then report nothing.
        EXPECT_TRUE(abgeschnitteneTexte(&fenster).empty()) << f.was << ": hidden";
    }
}

TEST(AbgeschnitteneTexteTest, ButtonsAndTheWindowItselfAreMeasured)
{
    schriftenEinrichten();
    QWidget fenster;
    auto* knopf = new QPushButton(QStringLiteral("&Neue Spielrunde"), &fenster);
    knopf->setFont(arial(9.75, true));
    knopf->setGeometry(0, 0, 140, 27);
    // At 140 px the text fits once the & is dropped. At 90 px it is cut.
    EXPECT_TRUE(abgeschnitteneTexte(&fenster).empty()) << "the access key's & takes no room";
    knopf->setGeometry(0, 0, 90, 27);
    EXPECT_EQ(abgeschnitteneTexte(&fenster).size(), 1u);
    // At x 380 in a 400-wide window most of the button lies outside, and that part is not counted
    // as cut.
    knopf->setGeometry(380, 0, 90, 27);
    fenster.resize(400, 300);
    EXPECT_TRUE(abgeschnitteneTexte(&fenster).empty()) << "a button beside the window is not seen";
    QLabel allein(QStringLiteral("Ein sehr langer Text in einem kleinen Fenster"));
    allein.resize(60, 20);
    // A top-level label with no parent is measured against its own size.
    EXPECT_EQ(abgeschnitteneTexte(&allein).size(), 1u);
}

TEST(AbgeschnitteneTexteTest, ATextStandingOutOfItsParentIsCut)
{
    schriftenEinrichten();
    QWidget fenster;
    fenster.resize(400, 300);
    auto* feld = new QWidget(&fenster);
    feld->setGeometry(10, 10, 200, 100);
    auto* label = new QLabel(QStringLiteral("Mach Dich bereit!"), feld);
    label->setFont(schrift(15.75, false, QStringLiteral("Tahoma")));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label reaches from x 60 to 260 inside a field 200 wide, so the field hides its end.
    // Moved to x 0 it ends at exactly 200.
    label->setGeometry(60, 30, 200, 33);
    EXPECT_EQ(abgeschnitteneTexte(&fenster).size(), 1u) << "the field cuts the label's text";
    label->move(0, 30);
    EXPECT_TRUE(abgeschnitteneTexte(&fenster).empty());
}

TEST(AbgeschnitteneTexteTest, ATextBoxMustShowItsTextFromTheStart)
{
    schriftenEinrichten();
    QWidget fenster;
    fenster.resize(400, 300);
    auto* box = new QLineEdit(&fenster);
    box->setFont(arial(12, true));
    box->setGeometry(10, 10, 147, 27);
    fenster.show();
    box->setText(QStringLiteral("Anna"));
    EXPECT_TRUE(abgeschnitteneTexte(&fenster).empty()) << "a short name";
    box->setText(QStringLiteral("Müßiggänger Ölüberschuß ÄÖÜäöß"));
    const std::vector<std::string> cut = abgeschnitteneTexte(&fenster);
    // setText leaves the cursor at the end, so the box scrolls. The report says from which
    // character it shows.
    ASSERT_EQ(cut.size(), 1u) << "set text leaves the cursor at its end";
    EXPECT_NE(cut[0].find("zeigt ab Zeichen"), std::string::npos) << cut[0];
    box->setCursorPosition(0);
    EXPECT_TRUE(abgeschnitteneTexte(&fenster).empty()) << "a long name from its start";
}

class ShellTexteTest : public ShellFixture {};

TEST_F(ShellTexteTest, EveryFormOfTheShellsWindowsShowsItsTextsWhole)
{
    struct Form {
        const char* was;
        BesteTexte texte;
        bool alt;
    };
    // Each form builds a new environment through neu. All shell windows must show their texts
    // whole, and every scripted dialog must have been answered.
    for (const Form& form :
         {Form{"du", BesteTexte::du(), false}, Form{"Sie", BesteTexte::sie(), false},
          Form{"older windows", BesteTexte::du(), true}}) {
        Profil p = probeProfil();
        p.besteTexte = form.texte;
        p.alteFenster = form.alt;
        neu(p);
        EXPECT_EQ(shellFensterAbgeschnitten("Kartenberg"), std::vector<std::string>{}) << form.was;
        EXPECT_TRUE(dialoge.allesBeantwortet());
    }
    std::string lang;
    for (int i = 0; i < 6; ++i) {
        lang += "\r\nBist Du sicher, dass Du ein neues Spiel starten möchtest?";
    }
    // A question six times as long must not fit, which shows that messen really measures the
    // question window.
    dialoge.messen(*u, ScriptedDialoge::Art::Frage, {lang, "", {}});
    EXPECT_EQ(dialoge.abgeschnitten.size(), 1u) << "the windows are measured";
}

} // namespace
