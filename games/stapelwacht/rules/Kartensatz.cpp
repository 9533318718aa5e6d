/*
 * Handles the card-picture set for Spiel. KartenbilderKlicken decides whether the chooser may
 * open, and KartenbilderSetzen records a chosen set. The picture getters derive what each place,
 * the open card and the talon show from their states and kartensatz_, so no stored picture needs
 * updating.
 */
#include "stapelwacht/rules/Spiel.h"

namespace stapelwacht {

using cards::PictureId;

Ergebnis Spiel::KartenbilderKlicken()
{
    Ergebnis e;
    // The chooser opens only while no move has been made in the current round. Otherwise the error
    // sound plays and the locked message is shown.
    if (KartenbilderWaehlbar()) {
        e.kartenbilderWaehlen = true;
    } else {
        e.sounds.push_back(shell::Klang::Fehler);
        e.meldung = Meldung::KartensatzGesperrt;
    }
    return e;
}

// Pictures follow from the places' states and the set in use, so a change of set
// re-skins the whole table and face-down places stay face down.
void Spiel::KartenbilderSetzen(int neuerKartensatz)
{
    // An invalid set, or the set already in use, changes nothing, and neuerKartensatz_ keeps its
    // earlier value.
    if (cards::isCardSet(neuerKartensatz) && neuerKartensatz != kartensatz_) {
        neuerKartensatz_ = neuerKartensatz;
        kartensatz_ = neuerKartensatz;
    }
}

PictureId Spiel::platzBild(int nummer) const
{
    const Platz& p = platz(nummer);
    switch (p.zustand) {
    case PlatzZustand::Verdeckt:
        return PictureId::back(kartensatz_);
    case PlatzZustand::Offen:
        return PictureId::face(kartensatz_, p.karte);
    case PlatzZustand::Abgeraeumt:
        return PictureId::empty();
    case PlatzZustand::Schatten:
        break;
    }
    return PictureId::shadow();
}

PictureId Spiel::ablageBild() const
{
    // offeneKarte_ 0 means no card has been laid open yet.
    return offeneKarte_ == 0 ? PictureId::shadow() : PictureId::face(kartensatz_, offeneKarte_);
}

PictureId Spiel::talonBild() const
{
    switch (talon_) {
    case TalonZustand::Ruecken:
        return PictureId::back(kartensatz_);
    case TalonZustand::Leer:
        return PictureId::empty();
    case TalonZustand::Schatten:
        break;
    }
    return PictureId::shadow();
}

TwipPunkt Spiel::platzPosition(int nummer, int platzBreite) const
{
    // platz throws for a number outside 0 to 27 before any position is worked out.
    return platz(nummer).zustand == PlatzZustand::Abgeraeumt
               ? NebenDemTisch
               : KartenPlatzPosition(nummer, platzBreite);
}

} // namespace stapelwacht
