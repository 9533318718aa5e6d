#pragma once

#include "platform/FakePlatform.h"
#include "platform/testing/TempFolder.h"
#include "shell/Hauptfenster.h"
#include "shell/Umgebung.h"
#include "shell/testing/ScriptedDialoge.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace shell {

// A main window that counts the calls of ExternesEnde.
class ProbeHauptfenster : public Hauptfenster {
public:
    QWidget* fenster() override { return &widget; }
    void ExternesEnde() override { ++externesEnde; }

    QWidget widget;
    int externesEnde = 0;
};

// A program folder and a data home in temporary folders, the fake platform, the
// scripted seam and an Umgebung on them.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override { neu(probeProfil()); }

    // The profile of a game with a best list of the default kind.
    static Profil probeProfil();
    void neu(const Profil& profil);
    // Writes the numbered sound files into the program folder.
    void soundDateien();
    // The shell's windows as the profile makes them, measured: the start-up messages
    // (the program named `programmName`), each best-list message and question, and the
    // best-players window in view and entry mode, with the default list and with the
    // longest names; the texts cut there. Leaves the platform without a data home.
    std::vector<std::string> shellFensterAbgeschnitten(const std::string& programmName);
    // A best list of the names hardest to show that the entry box takes (thirty of the
    // widest letter, capitals with umlauts, words), with large scores.
    static std::vector<std::string> langeNamenZeilen();
    std::string datenOrdner() const { return daten.path() + "/lorvintabeck"; }

    TempFolder programm;
    TempFolder daten;
    std::unique_ptr<platform::FakePlatform> plattform;
    ScriptedDialoge dialoge;
    ProbeHauptfenster haupt;
    std::unique_ptr<Umgebung> u;
};

} // namespace shell
