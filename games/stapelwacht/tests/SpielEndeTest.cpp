// Three lost rounds end the game: the best-list entry, then the game-end question, all
// started from the click that turned the last talon card.
#include "stapelwacht/tests/SpielfeldFixture.h"

using namespace stapelwacht;
using namespace stapelwacht::test;
using cards::PictureId;
using Art = shell::ScriptedDialoge::Art;

namespace {

// Cards of the values 2 to 9, which fit none of the Buben, Damen and Könige of the
// bottom row; the 6 and the 7 are kept for the first round's one move.
std::vector<int> kleineKarten()
{
    std::vector<int> karten;
    for (int wert = 2; wert <= 9; ++wert) {
        for (int farbe = 0; farbe < 4; ++farbe) {
            if (!(farbe == 0 && (wert == 6 || wert == 7))) {
                karten.push_back(karte(wert, farbe));
            }
        }
    }
    return karten;
}

class SpielEnde : public SpielfeldFixture, public ::testing::WithParamInterface<int> {
protected:
    // A round in which nothing fits: the bottom row holds 11, 12 and 13, the open card
    // and the talon only 2 to 9. In the first round the open card is a 6 and place 18 a
    // 7 that goes onto it, for 100 points.
    void verloreneRunde(bool mitZug, QWidget* start = nullptr)
    {
        std::vector<int> reihe{karte(11, 0), karte(11, 1), karte(11, 2), karte(11, 3),
                               karte(12, 0), karte(12, 1), karte(12, 2), karte(12, 3),
                               karte(13, 0), karte(13, 1)};
        const std::vector<int> klein = kleineKarten();
        std::vector<int> rest(klein.begin(), klein.begin() + 24);
        if (mitZug) {
            reihe.front() = karte(7, 0);
            rest.front() = karte(6, 0);
        }
        reihe.push_back(rest.front());
        geben(reihe, start);
        if (mitZug) {
            klickPlatz(18);
        }
        for (std::size_t t = 1; t < rest.size(); ++t) {
            ziehe({rest[t]});
            klick(f().imgTalon);
        }
    }

    void bisZumEnde()
    {
        schreibe("stapelwacht.txt", "A\r\nB\r\nC\r\nD\r\nE\r\n50\r\n40\r\n30\r\n20\r\n10\r\n");
        ASSERT_TRUE(starten());
        verloreneRunde(true);
        EXPECT_EQ(f().spiel().phase(), Phase::ZwischenRunden);
        EXPECT_TRUE(f().imgNaechsterLevel->isVisible());
        EXPECT_TRUE(f().Timer2->isActive());
        f().Timer2_Timer();
        EXPECT_EQ(f().imgNextLevel->pixmap().cacheKey(), cards::imgPfeil(1).cacheKey());
        EXPECT_EQ(f().lblInfo1->text(), QStringLiteral("Klicken Sie auf\n»Nächster Level«"));
        EXPECT_EQ(f().mnuSpiel[1]->text(), QStringLiteral("&Nächste Spielstufe"));
        EXPECT_EQ(f().cmdNeu->text(), QStringLiteral("Nächste &Spielstufe"));

        verloreneRunde(false, f().imgNaechsterLevel);
        verloreneRunde(false);
    }
};

TEST_P(SpielEnde, ThirdLostRoundLeadsIntoTheEntryAndTheQuestion)
{
    // The three round-end messages, the best-mark question, the entry and the game-end
    // question.
    dialoge.bestaetige();
    dialoge.bestaetige();
    dialoge.bestaetige();
    dialoge.antworte(1);
    dialoge.tippeName("Anna");
    dialoge.antworte(GetParam());
    bisZumEnde();

    std::vector<Art> arten;
    for (const auto& g : dialoge.gezeigt) {
        arten.push_back(g.art);
    }
    EXPECT_EQ(arten, (std::vector<Art>{Art::Meldung, Art::Meldung, Art::Meldung, Art::Frage,
                                       Art::Beste, Art::Frage}));
    EXPECT_EQ(dialoge.gezeigt[0].oben, "\r\nKein weiterer Zug mehr möglich.");
    EXPECT_EQ(dialoge.gezeigt[5].oben,
              "\r\nDieses Spiel ist beendet!\r\nMöchten Sie ein neues Spiel beginnen?");
    EXPECT_EQ(lies("stapelwacht.txt"),
              "Anna\r\nA\r\nB\r\nC\r\nD\r\n100\r\n50\r\n40\r\n30\r\n20\r\n");
    EXPECT_TRUE(dialoge.allesBeantwortet());

    if (GetParam() == 2) {
        EXPECT_TRUE(u->beendet());
        EXPECT_FALSE(f().isVisible());
        return;
    }
    EXPECT_FALSE(u->beendet());
    EXPECT_TRUE(f().isVisible());
    EXPECT_FALSE(f().ExternBeendet());
    EXPECT_EQ(f().spiel().phase(), Phase::KeinSpiel);
    EXPECT_TRUE(f().Timer1->isActive()) << "the start arrow blinks again";
    EXPECT_TRUE(f().lblStart->isVisible());
    EXPECT_FALSE(f().imgNaechsterLevel->isVisible());
    EXPECT_EQ(f().lblInfo1->text(), QString());
    EXPECT_EQ(punkte(), "      ");
    EXPECT_EQ(f().cmdNeu->text(), QStringLiteral("&Spiel beginnen"));
    EXPECT_EQ(f().mnuSpiel[1]->text(), QStringLiteral("&Nächste Spielstufe"));
    EXPECT_EQ(platzBild(19), PictureId::face(1, karte(11, 1))) << "the old cards stay";
}

INSTANTIATE_TEST_SUITE_P(Antwort, SpielEnde, ::testing::Values(1, 2, 3));

} // namespace
