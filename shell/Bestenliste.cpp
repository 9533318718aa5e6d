#include "shell/Bestenliste.h"

#include "platform/core/Files.h"
#include "shell/Hauptfenster.h"
#include "shell/Umgebung.h"

namespace shell {

namespace {

void besteSound(Umgebung& u, int nummer)
{
    if (u.profil().besteSounds) {
        u.SpieleSound(nummer);
    }
}

void externesEnde(Umgebung& u)
{
    if (u.hauptfenster() != nullptr) {
        u.hauptfenster()->ExternesEnde();
    }
}

} // namespace

std::string BesteDatei(const Umgebung& u)
{
    const std::string& name = u.profil().besteDatei;
    if (u.profil().besteImmerImDatenOrdner && u.DatenOrdnerAktiv) {
        return platform::withSeparator(u.DatenOrdner) + name;
    }
    // Without a data folder the list stays in the program folder, never in "/".
    return u.DatenPfad() + name;
}

void BesteListeAnlegen(Umgebung& u)
{
    platform::writeTextFile(BesteDatei(u), BesteListe::standardZeilen(u.profil().besteStandard));
}

bool BesteListeEinlesen(Umgebung& u)
{
    const platform::TextFile datei = platform::readTextFile(BesteDatei(u), 10);
    u.beste.ausZeilen(datei.lines);
    const bool beschaedigt = u.beste.vervollstaendigen(u.profil().besteStandard);
    if (datei.ok() && !beschaedigt) {
        return true;
    }
    const BesteTexte& t = u.profil().besteTexte;
    if (t.leseFehlerMelden) {
        const int nummer = datei.ok() ? platform::kDamaged : datei.error;
        besteSound(u, 3);
        u.Meldung(t.leseFehlerOben, t.leseFehlerUnten + std::to_string(nummer));
    }
    return false;
}

bool BesteListeSpeichern(Umgebung& u)
{
    if (platform::writeTextFile(BesteDatei(u), u.beste.alsZeilen()) == platform::kNoError) {
        return true;
    }
    const BesteTexte& t = u.profil().besteTexte;
    besteSound(u, 2);
    u.Meldung(t.speicherFehlerOben, t.speicherFehlerUnten);
    return false;
}

void BesteListeVorbereiten(Umgebung& u)
{
    if (!platform::fileExists(BesteDatei(u))) {
        BesteListeAnlegen(u);
    }
    BesteListeEinlesen(u);
}

void BesteListeLaden(Umgebung& u)
{
    if (u.beste.lstName.empty() || u.beste.lstPunkte.empty()) {
        BesteListeEinlesen(u);
    }
}

void PruefeBestmarke(Umgebung& u, std::int32_t punkte, BestmarkenForm form)
{
    BesteListeLaden(u);
    const BesteTexte& t = u.profil().besteTexte;
    const bool gefunden = form == BestmarkenForm::Gefunden;
    if (!gefunden) {
        u.BesteEintragen = false;
    }
    u.BestePlatz = u.beste.platzFuer(punkte, u.profil().kleinerIstBesser);
    if (u.BestePlatz < 0) {
        besteSound(u, 4);
        const bool eigenerText = gefunden && !t.keinPlatzObenGefunden.empty();
        u.Meldung(eigenerText ? t.keinPlatzObenGefunden : t.keinPlatzOben, t.keinPlatzUnten);
        externesEnde(u);
        return;
    }
    besteSound(u, 5);
    const int antwort = u.Frage(t.frageOben, t.frageUnten);
    if (antwort == 1 || u.profil().besteImmerEintragen) {
        u.BesteEintragen = true;
        SpielerEintragen(u, u.BestePlatz, punkte);
    } else {
        externesEnde(u);
    }
}

void SpielerEintragen(Umgebung& u, int platz, std::int32_t punkte)
{
    BesteListeLaden(u);
    u.beste.eintragen(platz, punkte);
    const int versatz = -u.profil().besteEintragVersatzTwips;
    u.dialoge().beste(u, Platzierung::versatz(versatz, versatz));
    externesEnde(u);
}

void BesteAnsehen(Umgebung& u, int dxTwips, int dyTwips)
{
    u.BesteEintragen = false;
    BesteListeLaden(u);
    u.dialoge().beste(u, Platzierung::versatz(dxTwips, dyTwips));
}

void BesteFensterUebernehmen(Umgebung& u, const std::vector<std::string>& namen)
{
    BesteListeLaden(u);
    const auto platz = static_cast<std::size_t>(u.BestePlatz);
    if (!u.BesteEintragen || u.BestePlatz < 0 || platz >= BesteListe::kPlaetze) {
        return;
    }
    u.beste.nameSetzen(u.BestePlatz, platz < namen.size() ? namen[platz] : std::string());
    BesteListeSpeichern(u);
}

void BesteLeeren(Umgebung& u)
{
    BesteListeLaden(u);
    if (u.BesteEintragen || u.beste.nurNiemand()) {
        return;
    }
    const BesteTexte& t = u.profil().besteTexte;
    besteSound(u, 2);
    if (u.Frage(t.leerenOben, t.leerenUnten) != 1) {
        return;
    }
    const std::string datei = BesteDatei(u);
    if (platform::fileExists(datei)) {
        u.plattform().deleteFile(datei);
    }
    BesteListeAnlegen(u);
    BesteListeEinlesen(u);
}

} // namespace shell
