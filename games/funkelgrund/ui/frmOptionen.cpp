/*
 * Builds the settings dialog on a background picture: six start-level pictures, three mode
 * pictures, a sound switch, and cancel and apply buttons. Each choice is a clickable picture with
 * a "_wahl" picture at the same place. auswahlZeigen shows exactly one of each pair from the
 * current choice, so each click handler sets its member and calls it. On apply, the sound switch
 * is stored at once, the choice is repeated as a question, and only a Ja passes the level index
 * and mode to the callback and accepts.
 */
#include "funkelgrund/ui/frmOptionen.h"

#include "funkelgrund/rules/Spiel.h"
#include "funkelgrund/rules/Texte.h"
#include "funkelgrund/ui/Texte.h"
#include "funkelgrund/ui/frmBilder.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"
#include "shell/ui/Twips.h"

#include <QLabel>

namespace funkelgrund {

namespace {

using shell::twPlace;

QLabel* ueberschrift(QWidget* parent, const char* text, const QColor& farbe)
{
    // Bold Arial 15.75 in the given colour.
    QLabel* label = shell::farbText(parent, shell::arial(15.75, true), farbe.name());
    label->setText(QString::fromUtf8(text));
    return label;
}

shell::KlickBild* knopf(QWidget* parent, const QString& datei, int left, int top, int width,
                        int height, const char* tip)
{
    // A null tip gives an empty tooltip, so the picture has none.
    return shell::bildKnopf(parent, left, top, width, height,
                            shell::bild("funkelgrund", datei + QStringLiteral(".png")),
                            tip != nullptr ? QString::fromUtf8(tip) : QString());
}

QLabel* wahl(QWidget* parent, const QString& datei, int left, int top, const char* tip)
{
    auto* label = new QLabel(parent);
    // Every selection picture has the size of the level and mode pictures it covers.
    twPlace(label, left, top, 2175, 480);
    label->setPixmap(shell::bild("funkelgrund", datei + QStringLiteral(".png")));
    if (tip != nullptr) {
        label->setToolTip(QString::fromUtf8(tip));
    }
    return label;
}

} // namespace

frmOptionen::frmOptionen(shell::Umgebung& u, int spielmodus, QWidget* hauptfenster,
                         Uebernehmen uebernehmen)
    : QDialog(hauptfenster, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint),
      u_(u), uebernehmen_(std::move(uebernehmen)), gewaehlterModus_(spielmodus),
      gewaehlterSound_(u.SoundAn)
{
    setFixedSize(shell::tw(7260), shell::tw(6720));
    setWindowTitle(QStringLiteral("Einstellungen"));
    auto* hintergrund = new QLabel(this);
    hintergrund->setGeometry(rect());
    hintergrund->setPixmap(shell::bild("funkelgrund", QStringLiteral("optionen.png")));
    auto* label1 = ueberschrift(this, "Spielstart", QColor(0, 0, 0xFF));
    twPlace(label1, 3030, 150, 2175, 585);
    auto* label2 = ueberschrift(this, "Spielmodus", QColor(0, 0x80, 0));
    twPlace(label2, 1620, 3120, 4335, 435);
    levelBilder();
    modusBilder();
    knoepfe();
    if (hauptfenster != nullptr) {
        const QRect m = hauptfenster->frameGeometry();
        // The dialog opens 100 twips left of and above the main window's frame.
        move(m.left() + shell::tw(-100), m.top() + shell::tw(-100));
    }
    // Called last, after every picture exists, so each pair starts with exactly one side visible.
    auswahlZeigen();
}

// Two columns of three start levels.
void frmOptionen::levelBilder()
{
    for (int i = 0; i < 6; ++i) {
        // Indexes 0 to 2 fill the left column and 3 to 5 the right one; for example, i = 4 sits at
        // left 4150 and top 840 + 1 × 600 = 1440.
        const int left = i < 3 ? 1650 : 4150;
        const int top = 840 + (i % 3) * 600;
        const QString name = QStringLiteral("level%1").arg(i);
        imgLevel[static_cast<std::size_t>(i)] = knopf(this, name, left, top, 2175, 480, nullptr);
        connect(imgLevel[static_cast<std::size_t>(i)], &shell::KlickBild::clicked, this,
                [this, i] { imgLevel_Click(i); });
        imgLevelWahl[static_cast<std::size_t>(i)] =
            wahl(this, name + QStringLiteral("_wahl"), left, top, nullptr);
    }
}

// The modes under the levels, the third between and below the other two.
void frmOptionen::modusBilder()
{
    // Slot 0 is padding, so the arrays are indexed by mode 1 to 3 and imgModus[0] stays null.
    const int links[] = {0, 1650, 4150, 2850};
    const int oben[] = {0, 3640, 3640, 4230};
    for (int i = 1; i <= 3; ++i) {
        const QString name = QStringLiteral("modus%1").arg(i);
        imgModus[static_cast<std::size_t>(i)] =
            knopf(this, name, links[i], oben[i], 2175, 480, "Spielmodus wählen");
        connect(imgModus[static_cast<std::size_t>(i)], &shell::KlickBild::clicked, this,
                [this, i] { imgModus_Click(i); });
        imgModusWahl[static_cast<std::size_t>(i)] =
            wahl(this, name + QStringLiteral("_wahl"), links[i], oben[i], "Aktueller Spielmodus");
    }
}

// The sound switch, cancel and apply.
void frmOptionen::knoepfe()
{
    imgSound[0] = knopf(this, "sound_aus", 2250, 5100, 2865, 630, "Soundeffekt einschalten");
    // Both sound pictures share one place; picture 1 shows while sound is on, so clicking it turns
    // sound off.
    imgSound[1] = knopf(this, "sound_an", 2250, 5100, 2865, 630, "Soundeffekt ausschalten");
    for (int i = 0; i < 2; ++i) {
        connect(imgSound[static_cast<std::size_t>(i)], &shell::KlickBild::clicked, this,
                [this, i] { imgSound_Click(i); });
    }
    cmdEnde = knopf(this, "abbrechen", 1470, 5940, 2865, 630,
                    "Fenster schließen ohne die Einstellungen zu übernehmen");
    // Cancel closes the dialog without touching the environment or calling the callback.
    connect(cmdEnde, &shell::KlickBild::clicked, this, &QDialog::reject);
    cmdNehmen = knopf(this, "uebernehmen", 4380, 5940, 2865, 630, "Einstellungen übernehmen");
    connect(cmdNehmen, &shell::KlickBild::clicked, this, &frmOptionen::cmdNehmen_Click);
}

void frmOptionen::auswahlZeigen()
{
    for (std::size_t i = 0; i < imgLevel.size(); ++i) {
        // A level index outside 0..5 would leave all six level pictures unselected.
        const bool gewaehlt = static_cast<int>(i) == gewaehlterLevel_;
        imgLevel[i]->setVisible(!gewaehlt);
        imgLevelWahl[i]->setVisible(gewaehlt);
    }
    for (std::size_t i = 1; i <= 3; ++i) {
        const bool gewaehlt = static_cast<int>(i) == gewaehlterModus_;
        imgModus[i]->setVisible(!gewaehlt);
        imgModusWahl[i]->setVisible(gewaehlt);
    }
    imgSound[1]->setVisible(gewaehlterSound_);
    imgSound[0]->setVisible(!gewaehlterSound_);
}

void frmOptionen::imgLevel_Click(int index)
{
    gewaehlterLevel_ = index;
    auswahlZeigen();
}

void frmOptionen::imgModus_Click(int index)
{
    gewaehlterModus_ = index;
    auswahlZeigen();
}

void frmOptionen::imgSound_Click(int index)
{
    if (index == 1) {
        gewaehlterSound_ = false;
    } else if (u_.SoundkarteVorhanden()) {
        gewaehlterSound_ = true;
    } else {
        u_.SpieleSound(shell::Klang::Frage);
        u_.Meldung(texte::KeineSoundkarteOben, texte::KeineSoundkarteUnten);
    }
    auswahlZeigen();
}

// The sound switch takes effect whatever the answer; the rest only on Ja.
void frmOptionen::cmdNehmen_Click()
{
    u_.SoundAn = gewaehlterSound_;
    u_.SpieleSound(shell::Klang::Frage);
    // The shown level is 5 × index + 1, so index 0 gives level 1 and index 5 gives level 26.
    // ModusNamen is indexed by the mode 1 to 3.
    const std::string oben = std::string(texte::AuswahlOben) + texte::StartLevelZeile +
                             std::to_string(5 * gewaehlterLevel_ + 1) + texte::ModusZeile +
                             texte::ModusNamen[gewaehlterModus_];
    // Only an answer of 1 applies the choice; any other answer rejects, and the sound setting
    // stored above stays.
    if (u_.Frage(oben, texte::AuswahlUnten) == 1) {
        uebernehmen_(gewaehlterLevel_, gewaehlterModus_);
        accept();
        return;
    }
    reject();
}

} // namespace funkelgrund
