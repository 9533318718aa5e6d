#pragma once

#include "knusperjagd/rules/Labyrinth.h"
#include "knusperjagd/rules/Zeichnen.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <vector>

namespace knusperjagd {

// Carries out the rules' drawing steps on the playing field (pctScreen) and the status
// bar (pctStats) with the hidden pictures: the clean maze (pctpicture), the tile sheet
// (pctTiles) and the save strip (pctBack). Sprites are drawn by an AND with their mask,
// then an OR with their picture; only the rectangles touched are reported as changed.
// The whole field and the status bar are painted with QPainter's raster operations, the
// loop's small squares by direct transfers of their pixels.
class Zeichner {
public:
    Zeichner(QImage& pctScreen, QImage& pctStats, QImage labyrinthBild, QImage kacheln);

    void ausfuehren(const Zeichenliste& befehle, const Labyrinth& labyrinth);

    // The clean maze without dots, as before the first game.
    void sauberesFeld();

    // What changed since the last call, then forgotten.
    std::vector<QRect> feldGeaendert();
    bool statusGeaendert();

    const QImage& pctpicture() const { return pctpicture_; }

private:
    void PunkteZeichnen(const Labyrinth& labyrinth);
    void FigurZeichnen(const Zeichenbefehl& b);
    void HintergrundZurueck(const Zeichenbefehl& b);
    void Zelle(const Zeichenbefehl& b);
    void StatusZeichnen(const Zeichenbefehl& b);
    void geaendert(QRect r);
    void maskiert(QPainter& p, QPoint wo, QPoint bild, QPoint maske, int groesse);

    QImage& pctScreen_;
    QImage& pctStats_;
    QImage pctpicture_;
    QImage pctTiles_;
    QImage pctBack_;
    std::vector<QRect> geaendert_;
    bool statusGeaendert_ = false;
};

} // namespace knusperjagd
