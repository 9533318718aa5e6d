/*
 * Maps each sound of the rules to its wave file name; a value outside the six named cases gets the
 * empty string.
 */
#include "knusperjagd/ui/Toene.h"

namespace knusperjagd {

const char* tonDatei(Ton ton)
{
    switch (ton) {
    case Ton::EssePunkt:
        return "essepunkt.wav";
    case Ton::EsseFrucht:
        return "essefrucht.wav";
    case Ton::EsseGeist:
        return "essegeist.wav";
    case Ton::Tot:
        return "tot.wav";
    case Ton::ExtraLeben:
        return "extraleben.wav";
    case Ton::Startmusik:
        return "startmusik.wav";
    }
    return "";
}

} // namespace knusperjagd
