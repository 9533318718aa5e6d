// The board's layout and the generation of complete squares.
#include "ziffernhof/rules/Raetsel.h"
#include "platform/core/RandomSource.h"

#include <gtest/gtest.h>

#include <set>

using namespace ziffernhof;

namespace {

TEST(FeldLageTest, MapsEveryCellBoxByBox)
{
    const int erwartet[16][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4},
                                 {3, 1}, {3, 2}, {4, 1}, {4, 2}, {3, 3}, {3, 4}, {4, 3}, {4, 4}};
    for (int i = 0; i < 16; ++i) {
        int reihe = 0;
        int spalte = 0;
        ASSERT_TRUE(FeldLage(i, reihe, spalte));
        EXPECT_EQ(reihe, erwartet[i][0]) << i;
        EXPECT_EQ(spalte, erwartet[i][1]) << i;
    }
    for (int i : {-1, 16, 99}) {
        int reihe = 7;
        int spalte = 8;
        EXPECT_FALSE(FeldLage(i, reihe, spalte));
        EXPECT_EQ(reihe, 7);
        EXPECT_EQ(spalte, 8);
    }
}

// Each row, column and box of a square holds the digits 1 to 4.
void istVollstaendig(const Quadrat& q)
{
    for (int g = 0; g < 4; ++g) {
        std::set<int> reihe, spalte, box;
        for (int i = 0; i < 16; ++i) {
            int r = 0;
            int s = 0;
            FeldLage(i, r, s);
            const int d = q[static_cast<std::size_t>(i)];
            if (r == g + 1) {
                reihe.insert(d);
            }
            if (s == g + 1) {
                spalte.insert(d);
            }
            if (i / 4 == g) {
                box.insert(d);
            }
        }
        const std::set<int> alle{1, 2, 3, 4};
        EXPECT_EQ(reihe, alle) << "row " << g + 1;
        EXPECT_EQ(spalte, alle) << "column " << g + 1;
        EXPECT_EQ(box, alle) << "box " << g;
    }
}

TEST(QuadratTest, EverySeedBuildsACompleteSquare)
{
    std::set<Quadrat> verschiedene;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        platform::MtRandomSource zufall(seed);
        const Quadrat q = QuadratBauen(zufall);
        istVollstaendig(q);
        EXPECT_TRUE(OhneDoppelte(q));
        verschiedene.insert(q);
    }
    EXPECT_GT(verschiedene.size(), 100u) << "the squares vary with the seed";
}

// Digit 1 on the cells 0, 6, 9 and 15 and digit 2 on the cells 3, 4 and 8 leave digit 2
// no cell in box 3; the build goes back and ends with a complete square all the same.
TEST(QuadratTest, ADeadEndGoesBackAndTheBuildEnds)
{
    platform::ScriptedRandomSource zufall({0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const Quadrat q = QuadratBauen(zufall);
    EXPECT_EQ(q, (Quadrat{1, 3, 4, 2, 2, 4, 1, 3, 3, 1, 2, 4, 4, 2, 3, 1}));
    EXPECT_EQ(zufall.remaining(), 0u);
    istVollstaendig(q);
}

TEST(OhneDoppelteTest, FindsARepeatInARowAColumnOrABox)
{
    const Quadrat gut{1, 2, 3, 4, 3, 4, 1, 2, 2, 1, 4, 3, 4, 3, 2, 1};
    EXPECT_TRUE(OhneDoppelte(gut));
    Quadrat leer{};
    EXPECT_TRUE(OhneDoppelte(leer));
    // Cells 0 and 5 share row 1; 0 and 10 column 1.
    Quadrat reihe = gut;
    reihe[5] = 1;
    EXPECT_FALSE(OhneDoppelte(reihe));
    Quadrat spalte = gut;
    spalte[10] = 1;
    EXPECT_FALSE(OhneDoppelte(spalte));
    // Rows and columns all hold 1 to 4, but box 0 holds two 1s and two 2s.
    const Quadrat boxen{1, 2, 2, 1, 3, 4, 4, 3, 3, 4, 4, 3, 1, 2, 2, 1};
    EXPECT_FALSE(OhneDoppelte(boxen));
}

} // namespace
