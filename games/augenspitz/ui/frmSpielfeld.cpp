// The main window's life, the display of the rules' state and the dice animations.
#include "augenspitz/ui/frmSpielfeld.h"

#include "augenspitz/ui/Texte.h"
#include "augenspitz/ui/frmBilder.h"
#include "shell/Bestenliste.h"
#include "shell/Umgebung.h"
#include "shell/ui/Bedienelemente.h"
#include "shell/ui/Bild.h"
#include "shell/ui/Ziffernanzeige.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

namespace augenspitz {

namespace {

// Shows picture 1 of the right-arrow set, or an empty pixmap, so the label keeps its place but
// shows nothing.
void pfeil(QLabel* image, bool shown)
{
    image->setPixmap(shown ? frmBilder::instance().imgPfeilrechts[1] : QPixmap());
}

} // namespace

// The window has no parent, and spiel_ takes the random source. aufbauen runs before setFixedSize,
// so sizeHint already covers the fixed-size central area.
frmSpielfeld::frmSpielfeld(shell::Umgebung& u, platform::RandomSource& zufall)
    : QMainWindow(nullptr, shell::hauptfensterRahmen), u_(u), spiel_(zufall)
{
    setWindowIcon(QIcon(shell::bild("augenspitz", QStringLiteral("icon.png"))));
    aufbauen();
    setFixedSize(sizeHint());
}

frmSpielfeld::~frmSpielfeld()
{
    // The environment's main-window pointer is cleared only while it still points here, so a
    // window registered later is not dropped.
    if (u_.hauptfenster() == this) {
        u_.setHauptfenster(nullptr);
    }
}

void frmSpielfeld::Form_Load()
{
    // The start arrow blinks through timStart and StartpfeilBlinken until a command's result sets
    // startpfeilStoppen.
    timStart->start(StartpfeilTakt);
    shell::titelMitVersion(this, texte::Titel, u_);
    zeigen();
}

void frmSpielfeld::Form_Activate()
{
    // Activation goes through nachBefehl like any command, so its display, sounds and follow-ups
    // take the same path.
    nachBefehl(spiel_.Aktiviert());
}

void frmSpielfeld::Form_Unload()
{
    // Form_Unload can be reached from nachBefehl on programmEnde and from closeEvent; the flag
    // lets u_.beenden run only once.
    if (entladen_) {
        return;
    }
    entladen_ = true;
    // Every timer stops, so no tick reaches the rules after the end.
    for (QTimer* timer : {timComputerDrehe, timComputerStopp, timDrehen, timZeit, timStart}) {
        timer->stop();
    }
    u_.beenden();
    hide();
}

// The close box asks nothing; it ends the program through its command.
void frmSpielfeld::closeEvent(QCloseEvent* event)
{
    // Before unloading, the rules' Schliessen result decides what follows, for example Form_Unload
    // on programmEnde; after unloading, nothing is sent.
    if (!entladen_) {
        nachBefehl(spiel_.Schliessen());
    }
    // The event is accepted whatever the result was.
    event->accept();
}

void frmSpielfeld::Vorbereiten(std::int32_t fuenfterBester)
{
    // The rules are prepared first. The layout then moves the computer players' dice and hides the
    // spinning ones, and zeigen draws the prepared state.
    spiel_.Vorbereiten(fuenfterBester);
    ComputerWuerfelAnordnen();
    zeigen();
}

void frmSpielfeld::zeigen()
{
    zeigeWuerfel();
    zeigeGuthaben();
    const Spiel& s = spiel_;
    imgWuerfeln->setVisible(s.imgWuerfeln());
    imgNaechsterLevel->setVisible(s.imgNaechsterLevel());
    imgBeste->setVisible(s.imgBeste());
    imgNeu->setVisible(s.imgNeu());
    // The "&Neues Spiel" menu entry is enabled exactly when the new-game button is visible.
    mnuSpiel[1]->setEnabled(s.imgNeu());
    const std::array<bool, 4> auswahl = s.imgAuswahl();
    // Buttons 1..3 only; element 0 of both arrays is not used.
    for (std::size_t i = 1; i <= 3; ++i) {
        imgAuswahl[i]->setVisible(auswahl[i]);
    }
    pfeil(imgAuswahlTreffen, s.imgAuswahlTreffen());
    pfeil(imgNeuerWurf, s.imgNeuerWurf());
    lblInfo->setText(QString::fromStdString(s.lblInfo()));
    lblGewonnen->setText(QString::fromStdString(s.lblGewonnen()));
    // Entries 1..3 belong to the three computer players; entry 0 is not shown here.
    const std::array<std::string, SpielerAnzahl> wurfText = s.WurfText();
    lblHelga->setText(QString::fromStdString(wurfText[1]));
    lblKonrad->setText(QString::fromStdString(wurfText[2]));
    lblMarlene->setText(QString::fromStdString(wurfText[3]));
}

void frmSpielfeld::zeigeWuerfel()
{
    const frmBilder& bilder = frmBilder::instance();
    const std::array<int, 4> wurf = spiel_.imgWurf();
    // Labels 0..3 are the user's die and the three places of the user's number.
    for (std::size_t i = 0; i <= 3; ++i) {
        imgWurf[i]->setPixmap(bilder.wuerfel(wurf[i]));
    }
    // Computer player c uses spinning die imgWurf[c + 3], that is 4..6, and all three share the
    // rules' one Drehphase picture.
    for (int c = 1; c <= 3; ++c) {
        const auto ci = static_cast<std::size_t>(c);
        QLabel* dreh = imgWurf[ci + 3];
        dreh->setVisible(spiel_.ComputerDreht(c));
        dreh->setPixmap(bilder.imgDreh[static_cast<std::size_t>(spiel_.Drehphase())]);
        const std::array<int, 3> platz = spiel_.Platz(c);
        for (std::size_t k = 0; k < 3; ++k) {
            computerPlaetze(c)[k]->setPixmap(bilder.wuerfel(platz[k]));
        }
    }
}

void frmSpielfeld::zeigeGuthaben()
{
    const std::array<int, 8> diggi = spiel_.imgDiggi();
    // The eight digits go into the eight credit labels: units and tens for each of the four
    // players.
    shell::zeigeZiffern(imgDiggi, {diggi.begin(), diggi.end()});
}

// The rules' state is final here; sounds, the next animation, the message or question
// and what follows it come in this order.
void frmSpielfeld::nachBefehl(const Ergebnis& e)
{
    // A command the rules refuse changes nothing: no redraw, no sound, no dialog.
    if (!e.angenommen) {
        return;
    }
    if (e.startpfeilStoppen) {
        timStart->stop();
        // Picture 2 is the still arrow; blinking uses only pictures 0 and 1.
        imgStart->setPixmap(frmBilder::instance().imgPfeilLinks[2]);
    }
    // The display is updated before sounds and dialogs, so a message appears over the current
    // state.
    zeigen();
    u_.SpieleSounds(e.sounds);
    animieren(e);
    const bool ja = melden(e);
    // The best-list check comes after the end message.
    if (e.spielEnde) {
        bestmarkePruefen(e);
    }
    // Follow-ups call nachBefehl again with the rules' next result. The recursion ends at a result
    // with no quit, no yes to the quit question, no empty user credit and no new-game question.
    if (e.programmEnde) {
        Form_Unload();
    } else if (e.meldung == Meldung::BeendenFrage && ja) {
        nachBefehl(spiel_.BeendenBestaetigt());
    } else if (e.meldung == Meldung::SpielerOhneGuthaben) {
        ExternesEnde();
    } else if (e.meldung == Meldung::NeuesSpielFrage) {
        nachBefehl(ja ? spiel_.NeuesSpielBestaetigt() : spiel_.NeuesSpielAbgelehnt());
    }
}

void frmSpielfeld::animieren(const Ergebnis& e)
{
    // The user's throw: timDrehen spins the die every DrehTakt, and timZeit ends the throw after
    // SpielerWurfDauer.
    if (e.drehenStarten) {
        timZeit->start(SpielerWurfDauer);
        timDrehen->start(DrehTakt);
    }
    // The computer's throw works the same way, ended by timComputerStopp after ComputerWurfDauer.
    if (e.computerDrehenStarten) {
        timComputerDrehe->start(DrehTakt);
        timComputerStopp->start(ComputerWurfDauer);
    }
}

// Shows the message or asks the question of a command; true when it was answered Ja.
bool frmSpielfeld::melden(const Ergebnis& e)
{
    // antwort stays 0 for plain messages, so melden returns false for them.
    int antwort = 0;
    if (e.meldung == Meldung::SpielerOhneGuthaben || e.meldung == Meldung::ComputerOhneGuthaben) {
        const int verlierer = spiel_.Verlierer();
        // A loser of 0 takes the user's text; any other number takes that computer player's name
        // and text.
        const std::string wer = verlierer != 0
                                    ? spiel_.SpielerName(verlierer) + texte::KeinGuthabenComputer
                                    : std::string(texte::KeinGuthabenSpieler);
        // wer is captured by reference; modal calls the function before returning, so wer is still
        // alive.
        modal([this, &wer] {
            u_.Meldung(std::string(texte::SpielBeendetOben) + wer, texte::SpielendeUnten);
        });
    } else if (e.meldung == Meldung::BeendenFrage) {
        modal([this, &antwort] {
            antwort = u_.Frage(texte::BeendenOben, texte::BeendenUnten,
                               shell::Platzierung::versatz(1000, 1000));
        });
    } else if (e.meldung == Meldung::NeuesSpielFrage) {
        modal([this, &antwort] {
            antwort = u_.Frage(texte::NeuesSpielOben, texte::NeuesSpielUnten,
                               shell::Platzierung::versatz(-500, -500));
        });
    }
    // Only an answer of 1 counts as Ja.
    return antwort == 1;
}

// The early entry holds the dice and blanks the credits after its dialogs as any modal
// window; the check at a game's end follows the end message with no die running, and its
// dialogs end in ExternesEnde.
void frmSpielfeld::bestmarkePruefen(const Ergebnis& e)
{
    // With no message shown, the check runs through modal, which holds the dice and activates
    // afterwards. After a message it runs directly.
    if (e.meldung == Meldung::Keine) {
        modal([this] { shell::PruefeBestmarke(u_, spiel_.Punktestand()); });
    } else {
        shell::PruefeBestmarke(u_, spiel_.Punktestand());
    }
}

void frmSpielfeld::modal(const std::function<void()>& fenster)
{
    struct Gehalten {
        QTimer* timer;
        int rest;
    };
    std::vector<Gehalten> gehalten;
    // Only the four dice timers are held; the start arrow goes on blinking.
    for (QTimer* timer : {timDrehen, timZeit, timComputerDrehe, timComputerStopp}) {
        if (timer->isActive()) {
            // The remaining time is taken before stop.
            gehalten.push_back({timer, timer->remainingTime()});
            timer->stop();
        }
    }
    fenster();
    // If the dialog ended the program, nothing restarts and there is no activation.
    if (u_.beendet() || entladen_) {
        return;
    }
    for (const Gehalten& g : gehalten) {
        // A timer that the dialog's own code has already restarted is left as it is.
        if (!g.timer->isActive()) {
            const bool periodisch = g.timer == timDrehen || g.timer == timComputerDrehe;
            // Spinning timers restart at a full DrehTakt. timZeit and timComputerStopp get their
            // rest, so a throw with 300 ms left when a dialog opened still has 300 ms after it
            // closes. std::max keeps a negative rest out.
            g.timer->start(periodisch ? DrehTakt : std::max(g.rest, 0));
        }
    }
    // Each closed modal window counts as an activation.
    Form_Activate();
}

void frmSpielfeld::imgWuerfeln_Click()
{
    nachBefehl(spiel_.Wuerfeln());
}

void frmSpielfeld::imgAuswahl_Click(int index)
{
    nachBefehl(spiel_.Auswahl(index));
}

void frmSpielfeld::timDrehen_Timer()
{
    // Each tick spins the dice and redraws only the dice, not the whole state.
    spiel_.SpielerWuerfelDrehen();
    zeigeWuerfel();
}

void frmSpielfeld::timZeit_Timer()
{
    // Both timers stop before the rules evaluate the throw, so no spin tick follows it.
    timDrehen->stop();
    timZeit->stop();
    nachBefehl(spiel_.SpielerWuerfelt());
}

void frmSpielfeld::timComputerDrehe_Timer()
{
    spiel_.ComputerWuerfelDrehen();
    zeigeWuerfel();
}

void frmSpielfeld::timComputerStopp_Timer()
{
    // Both computer timers stop before the rules stop the computer's throw.
    timComputerDrehe->stop();
    timComputerStopp->stop();
    nachBefehl(spiel_.ComputerWurfStoppen());
}

} // namespace augenspitz
