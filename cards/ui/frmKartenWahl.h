#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QPushButton;

namespace shell {
class KlickBild;
class Umgebung;
} // namespace shell

namespace cards {

// The patience whose table the chooser re-skins.
class KartenbilderZiel {
public:
    virtual ~KartenbilderZiel() = default;
    // The set in use, 1 to 3.
    virtual int Kartensatz() const = 0;
    // Called only when the player took a set other than the one in use: the patience
    // makes it current (Kartensatz and NeuerKartensatz) and shows its table in it.
    virtual void KartenbilderSetzen(int neuerKartensatz) = 0;
};

// Tool tips of the chooser (UTF-8), so that a patience keeps them with its other words.
// A patience that gives them also gets the hand cursor on the options; without them the
// window has neither.
struct KartenWahlHinweise {
    const char* optWahl;
    const char* optWahlaktiv;
    const char* lblOk;
    const char* Image6;
};

// The card-picture chooser: the player marks one of the three sets and takes it or
// cancels. Opened modally by the patience; it deletes itself when it closes.
class frmKartenWahl : public QDialog {
    Q_OBJECT
public:
    frmKartenWahl(shell::Umgebung& u, KartenbilderZiel& ziel, QWidget* parent,
                  std::optional<KartenWahlHinweise> hinweise = std::nullopt);

    QLabel* Label1 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
    QLabel* Picture4 = nullptr;
    std::array<shell::KlickBild*, 4> optWahl{};      // 1 to 3
    std::array<shell::KlickBild*, 4> optWahlaktiv{}; // 1 to 3
    shell::KlickBild* Image5 = nullptr;
    shell::KlickBild* lblOk = nullptr;
    shell::KlickBild* Image6 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdEnde = nullptr;

    // The set marked in the window.
    int Wahl() const { return wahl_; }

    void Form_Activate();
    void optWahl_Click(int index);
    void lblOk_Click();
    void cmdOk_Click();
    void Image6_Click();
    void cmdEnde_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void samples();
    void options(const std::optional<KartenWahlHinweise>& hinweise);
    void buttons(const std::optional<KartenWahlHinweise>& hinweise);
    void markieren(int index);

    shell::Umgebung& u_;
    KartenbilderZiel& ziel_;
    int wahl_ = 1;
};

} // namespace cards
