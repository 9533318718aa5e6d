#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QLabel;

namespace shell {
class KlickBild;
class Umgebung;
} // namespace shell

namespace funkelgrund {

// The settings window: start level, mode and the sound switch. Nothing is applied
// before the apply button and a Ja to the question that repeats the choice.
class frmOptionen : public QDialog {
    Q_OBJECT
public:
    // Applies a confirmed choice: start level index 0..5 and mode.
    using Uebernehmen = std::function<void(int levelIndex, int modus)>;

    frmOptionen(shell::Umgebung& u, int spielmodus, QWidget* hauptfenster, Uebernehmen uebernehmen);

    std::array<shell::KlickBild*, 6> imgLevel{};
    std::array<QLabel*, 6> imgLevelWahl{};
    std::array<shell::KlickBild*, 4> imgModus{};
    std::array<QLabel*, 4> imgModusWahl{};
    std::array<shell::KlickBild*, 2> imgSound{};
    shell::KlickBild* cmdEnde = nullptr;
    shell::KlickBild* cmdNehmen = nullptr;

    void imgLevel_Click(int index);
    void imgModus_Click(int index);
    void imgSound_Click(int index);
    void cmdNehmen_Click();

    bool GewaehlterSound() const { return gewaehlterSound_; }

private:
    void levelBilder();
    void modusBilder();
    void knoepfe();
    void auswahlZeigen();

    shell::Umgebung& u_;
    Uebernehmen uebernehmen_;
    // Set once when the window opens; a later activation (the question window
    // closing) keeps the choice.
    int gewaehlterLevel_ = 0;
    int gewaehlterModus_ = 2;
    bool gewaehlterSound_ = false;
};

} // namespace funkelgrund
