#pragma once

#include "augenspitz/rules/Spiel.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace augenspitz::test {

// The dice of one round in which the four players make chosen numbers (digits 1..6).
struct Rundenplan {
    // The user's dice: hundreds into place 3, tens into place 2, the units go last.
    std::array<int, 3> spieler{};
    // Computer player c's dice at index c, in its throw order.
    std::array<std::array<int, 3>, SpielerAnzahl> computer{};
};

// The user's number of throws before computer c's throw k in a round `beginner` begins.
inline int wurfNrVor(int c, int k, int beginner)
{
    const auto platzImZyklus = [beginner](int p) { return (p - beginner + SpielerAnzahl) % 4; };
    return k + (platzImZyklus(0) < platzImZyklus(c) ? 1 : 0);
}

// An order of the digits of `zahl` that computer c's preferences put into their places.
inline std::array<int, 3> computerFolge(int zahl, int c, int beginner)
{
    const std::array<int, 3> ziel{zahl % 10, zahl / 10 % 10, zahl / 100}; // units first
    std::array<int, 3> folge{ziel[0], ziel[1], ziel[2]};
    std::sort(folge.begin(), folge.end());
    do {
        std::array<int, 3> plaetze{};
        for (int k = 0; k < 3; ++k) {
            for (int p :
                 Platzfolge(folge[static_cast<std::size_t>(k)], wurfNrVor(c, k, beginner))) {
                if (plaetze[static_cast<std::size_t>(p)] == 0) {
                    plaetze[static_cast<std::size_t>(p)] = folge[static_cast<std::size_t>(k)];
                    break;
                }
            }
        }
        if (plaetze == ziel) {
            return folge;
        }
    } while (std::next_permutation(folge.begin(), folge.end()));
    throw std::invalid_argument("no throw order makes " + std::to_string(zahl));
}

inline Rundenplan planeRunde(const std::array<int, SpielerAnzahl>& zahlen, int beginner)
{
    Rundenplan plan;
    plan.spieler = {zahlen[0] / 100, zahlen[0] / 10 % 10, zahlen[0] % 10};
    for (int c = 1; c < SpielerAnzahl; ++c) {
        const auto ci = static_cast<std::size_t>(c);
        plan.computer[ci] = computerFolge(zahlen[ci], c, beginner);
    }
    return plan;
}

// The numbers of a round that `gewinner` wins with 666 against 111; -1: a tie at 111.
inline std::array<int, SpielerAnzahl> gewinnZahlen(int gewinner)
{
    std::array<int, SpielerAnzahl> zahlen{111, 111, 111, 111};
    if (gewinner >= 0) {
        zahlen[static_cast<std::size_t>(gewinner)] = 666;
    }
    return zahlen;
}

// The player who begins the next round.
inline int beginnerVon(const Spiel& spiel)
{
    const std::array<bool, SpielerAnzahl> beginner = spiel.RundenBeginner();
    int b = 0;
    for (int i = 0; i < SpielerAnzahl; ++i) {
        if (beginner[static_cast<std::size_t>(i)]) {
            b = i;
        }
    }
    return b;
}

} // namespace augenspitz::test
