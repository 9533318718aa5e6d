#pragma once

#include "platform/FakePlatform.h"
#include "platform/testing/TempFolder.h"
#include "shell/Hauptfenster.h"
#include "shell/Umgebung.h"
#include "shell/testing/ScriptedDialoge.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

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
    std::string datenOrdner() const { return daten.path() + "/lorvintabeck"; }

    TempFolder programm;
    TempFolder daten;
    std::unique_ptr<platform::FakePlatform> plattform;
    ScriptedDialoge dialoge;
    ProbeHauptfenster haupt;
    std::unique_ptr<Umgebung> u;
};

} // namespace shell
