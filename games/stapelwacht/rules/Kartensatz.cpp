#include "stapelwacht/rules/Spiel.h"

namespace stapelwacht {

using cards::PictureId;

Ergebnis Spiel::KartenbilderKlicken()
{
    Ergebnis out;
    if (KartenbilderWaehlbar()) {
        out.kartenbilderWaehlen = true;
    } else {
        out.sounds.push_back(shell::Klang::Fehler);
        out.meldung = Meldung::KartensatzGesperrt;
    }
    return out;
}

// Pictures follow from the places' states and the set in use, so a change of set
// re-skins the whole table and face-down places stay face down. Before the first deal
// only the set changes and the setting file is left as it is.
bool Spiel::KartenbilderSetzen(int neuerKartensatz)
{
    if (!cards::isCardSet(neuerKartensatz) || neuerKartensatz == kartensatz_) {
        return false;
    }
    neuerKartensatz_ = neuerKartensatz;
    kartensatz_ = neuerKartensatz;
    return place(0).state != PlaceState::Shadow;
}

PictureId Spiel::placePicture(int index) const
{
    const Place& p = place(index);
    switch (p.state) {
    case PlaceState::FaceDown:
        return PictureId::back(kartensatz_);
    case PlaceState::FaceUp:
        return PictureId::face(kartensatz_, p.card);
    case PlaceState::Emptied:
        return PictureId::empty();
    case PlaceState::Shadow:
        break;
    }
    return PictureId::shadow();
}

PictureId Spiel::openPilePicture() const
{
    return openCard_ == 0 ? PictureId::shadow() : PictureId::face(kartensatz_, openCard_);
}

PictureId Spiel::talonPicture() const
{
    switch (talon_) {
    case TalonState::Back:
        return PictureId::back(kartensatz_);
    case TalonState::Empty:
        return PictureId::empty();
    case TalonState::Shadow:
        break;
    }
    return PictureId::shadow();
}

TwipPoint Spiel::platzPosition(int index, int placeWidth) const
{
    return place(index).state == PlaceState::Emptied ? OffTable
                                                     : KartenPlatzPosition(index, placeWidth);
}

} // namespace stapelwacht
