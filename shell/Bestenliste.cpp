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

void speicherFehlerMelden(Umgebung& u)
{
    const BesteTexte& t = u.profil().besteTexte;
    besteSound(u, 2);
    u.Meldung(t.speicherFehlerOben, t.speicherFehlerUnten);
}

// Another copy of the game may have saved the list since it was read: take the file's
// list when all ten lines read (a damaged score line as it stands), else keep the one in
// memory. True when the file's was taken.
bool BesteListeAuffrischen(Umgebung& u)
{
    const platform::TextFile datei = platform::readTextFile(BesteDatei(u), 10);
    BesteListe frisch;
    frisch.ausZeilen(datei.lines);
    if (datei.ok()) {
        u.beste = std::move(frisch);
        return true;
    }
    return false;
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

bool BesteListeAnlegen(Umgebung& u)
{
    const auto zeilen = BesteListe::standardZeilen(u.profil().besteStandard);
    return platform::writeTextFile(BesteDatei(u), zeilen) == platform::kNoError;
}

bool BesteListeEinlesen(Umgebung& u)
{
    const platform::TextFile datei = platform::readTextFile(BesteDatei(u), 10);
    u.beste.ausZeilen(datei.lines);
    const bool beschaedigt = u.beste.punkteOhneZahl();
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
    speicherFehlerMelden(u);
    return false;
}

void BesteListeVorbereiten(Umgebung& u)
{
    BesteListeAnlegenWennFehlt(u);
    BesteListeEinlesen(u);
}

void BesteListeAnlegenWennFehlt(Umgebung& u)
{
    if (!platform::fileExists(BesteDatei(u))) {
        BesteListeAnlegen(u);
    }
}

void BesteListeLaden(Umgebung& u)
{
    if (!u.beste.eingelesen) {
        BesteListeEinlesen(u);
    }
}

void PruefeBestmarke(Umgebung& u, std::int32_t punkte, BestmarkenForm form)
{
    BesteListeLaden(u);
    BesteListeAuffrischen(u);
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
    if (!u.BesteEintragen || u.BestePlatz < 0 || platz >= u.beste.lstPunkte.size()) {
        return;
    }
    const std::string name = platz < namen.size() ? namen[platz] : std::string();
    std::int32_t punkte = 0;
    if (BesteListe::alsZahl(u.beste.lstPunkte[platz], punkte)) {
        // The entry goes into the list as it is now on disk, so what another copy of
        // the game saved while the name was typed stays.
        if (BesteListeAuffrischen(u)) {
            u.BestePlatz = u.beste.platzFuer(punkte, u.profil().kleinerIstBesser);
            u.beste.eintragen(u.BestePlatz, punkte);
        }
    }
    if (u.BestePlatz < 0) {
        return;
    }
    u.beste.nameSetzen(u.BestePlatz, name);
    BesteListeSpeichern(u);
}

void BesteLeeren(Umgebung& u, LeerenFrage frage)
{
    BesteListeLaden(u);
    if (u.BesteEintragen || (frage == LeerenFrage::WennNamen && u.beste.nurNiemand())) {
        return;
    }
    const BesteTexte& t = u.profil().besteTexte;
    besteSound(u, 2);
    if (u.Frage(t.leerenOben, t.leerenUnten) != 1) {
        return;
    }
    // The defaults replace the file in one step: the list is emptied or stays as it was.
    if (!BesteListeAnlegen(u)) {
        speicherFehlerMelden(u);
        BesteListeAuffrischen(u);
        return;
    }
    BesteListeEinlesen(u);
}

} // namespace shell
