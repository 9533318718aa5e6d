/*
 * Compares a profile with the values a test writes out. EXPECT_EQ is used throughout, so each
 * mismatch is reported with the field's name and the remaining fields are still checked.
 */
#include "shell/testing/ShellTexte.h"

#include <gtest/gtest.h>

namespace shell {

void pruefeFenster(const Profil& p, const FensterSoll& soll)
{
    // titelZeile(false) builds the message window's title line and titelZeile(true) the question
    // window's.
    EXPECT_EQ(p.titelZeile(false), soll.titelOk) << "title line of the message window";
    EXPECT_EQ(p.titelZeile(true), soll.titelJa) << "title line of the question window";
    EXPECT_EQ(p.handbuchOk, soll.handbuchOk);
    EXPECT_EQ(p.handbuchJa, soll.handbuchJa);
    EXPECT_EQ(p.okTip, soll.okTip);
}

namespace {

// Checks the fields of BesteTexte one by one, so a field added to BesteTexte goes unchecked until
// a line is added here.
void pruefeTexte(const BesteTexte& ist, const BesteTexte& soll)
{
    EXPECT_EQ(ist.frageOben, soll.frageOben) << "best-mark question, upper";
    EXPECT_EQ(ist.frageUnten, soll.frageUnten) << "best-mark question, lower";
    EXPECT_EQ(ist.keinPlatzOben, soll.keinPlatzOben) << "no place, upper";
    EXPECT_EQ(ist.keinPlatzObenGefunden, soll.keinPlatzObenGefunden) << "no place, second form";
    EXPECT_EQ(ist.keinPlatzUnten, soll.keinPlatzUnten) << "no place, lower";
    EXPECT_EQ(ist.leseFehlerMelden, soll.leseFehlerMelden) << "read failure reported";
    EXPECT_EQ(ist.leseFehlerOben, soll.leseFehlerOben) << "read failure, upper";
    EXPECT_EQ(ist.leseFehlerUnten, soll.leseFehlerUnten) << "read failure, lower";
    EXPECT_EQ(ist.speicherFehlerOben, soll.speicherFehlerOben) << "save failure, upper";
    EXPECT_EQ(ist.speicherFehlerUnten, soll.speicherFehlerUnten) << "save failure, lower";
    EXPECT_EQ(ist.leerenOben, soll.leerenOben) << "emptying question, upper";
    EXPECT_EQ(ist.leerenUnten, soll.leerenUnten) << "emptying question, lower";
    EXPECT_EQ(ist.spalte, soll.spalte) << "column head";
}

} // namespace

void pruefeBeste(const Profil& p, const BesteSoll& soll)
{
    pruefeTexte(p.besteTexte, soll.texte);
    // besteOhneTasten must be true exactly when the expected manual is empty. The manual fields
    // are compared only when a manual is expected.
    EXPECT_EQ(p.besteOhneTasten, soll.handbuch.empty()) << "the best-players window's keys";
    if (!soll.handbuch.empty()) {
        EXPECT_EQ(p.handbuchBeste, soll.handbuch) << "manual of the best-players window";
        EXPECT_EQ(p.besteHandbuchOhneTest, soll.handbuchOhneTest);
    }
    EXPECT_EQ(p.besteStellen, soll.stellen) << "digit places per row";
    EXPECT_EQ(p.besteEinerLinksTwips, soll.einerLinksTwips) << "units place of row 0";
}

} // namespace shell
