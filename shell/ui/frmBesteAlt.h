#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;

namespace shell {

class KlickBild;
class Umgebung;

// The older best-players window of the maze game: names and scores in labels on
// plates, one entry box, a marker at the entry row. It unloads whenever it closes.
class frmBesteAlt : public QDialog {
    Q_OBJECT
public:
    explicit frmBesteAlt(Umgebung& u, QWidget* parent = nullptr);

    std::array<QLabel*, 5> Image1{};     // plates
    std::array<QLabel*, 10> lblName{};   // names 0..4, scores 5..9
    std::array<QLabel*, 5> imgEintrag{}; // markers
    QLabel* lblNamenEingeben = nullptr;
    QLineEdit* txtEingabe = nullptr;
    KlickBild* cmdLoeschen = nullptr;
    KlickBild* imgLoeschen = nullptr;
    KlickBild* cmdOK = nullptr;
    KlickBild* imgEnde = nullptr;

    void Form_Activate();
    void cmdOK_Click();
    void cmdLoeschen_Click();
    void NeueDatenEinlesen();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void zeile(int r);
    void zeileZeigen(std::size_t i, const QString& name, const QString& punkte);
    KlickBild* knopf(const QString& bild, const QString& text, int left, int top);
    void handbuch();

    Umgebung& u_;
    bool uebernommen_ = false;
};

} // namespace shell
