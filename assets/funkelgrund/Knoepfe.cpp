// Picture buttons of the main window and the settings window, the mode and start-level
// choices in their plain and highlighted looks, and the two file icons.
#include "Draw.h"
#include "Registry.h"

namespace {

using namespace assets;

// Purple look of the large buttons. gruen below is the same button in green, used for hilfe_gruen
// and info_gruen. The last value is 8.0 here and 6.0 in the two choice styles.
draw::ButtonStyle violett()
{
    return {QColor(150, 110, 220), QColor(70, 34, 140),    QColor(36, 14, 80),
            QColor(255, 255, 255), QColor(30, 0, 60, 200), 8.0};
}

draw::ButtonStyle gruen()
{
    return {QColor(120, 210, 130), QColor(30, 120, 50),    QColor(10, 60, 20),
            QColor(255, 255, 255), QColor(0, 40, 10, 200), 8.0};
}

// Plain look of a mode or start-level choice. gold is its highlighted look, and paar registers one
// of each.
draw::ButtonStyle ebene()
{
    return {QColor(236, 238, 248), QColor(180, 186, 210),      QColor(90, 96, 130),
            QColor(30, 34, 70),    QColor(255, 255, 255, 160), 6.0};
}

draw::ButtonStyle gold()
{
    return {QColor(255, 236, 150), QColor(230, 160, 30),       QColor(130, 80, 0),
            QColor(60, 20, 0),     QColor(255, 250, 210, 200), 6.0};
}

// Every button is drawn with bold sans text. The large buttons use the default size of 17 px, and
// the choices pass 15.
QImage knopf(int w, int h, const QString& text, const draw::ButtonStyle& stil, int px = 17)
{
    return draw::buttonImage(w, h, text, draw::sans(px, true), stil);
}

// An open folder.
QImage oeffnen()
{
    QImage image = draw::canvas(32, 32);
    QPainter p;
    draw::begin(p, image);
    p.setPen(QPen(QColor(110, 70, 0), 1.2));
    p.setBrush(QColor(230, 170, 40));
    // The tab is drawn first so the body drawn next covers its lower part. The slanted lid then
    // goes on top of both.
    p.drawRoundedRect(QRectF(3, 7, 12, 6), 2, 2);
    p.drawRoundedRect(QRectF(3, 10, 26, 18), 2, 2);
    QPolygonF deckel;
    // The lid's top edge runs from x 7 to 31, and its bottom edge from 3 to 27. This shift of 4 px
    // makes the folder look open.
    deckel << QPointF(7, 15) << QPointF(31, 15) << QPointF(27, 28) << QPointF(3, 28);
    p.setBrush(draw::vertical(QRectF(3, 15, 28, 13), QColor(255, 225, 110), QColor(240, 180, 40)));
    p.drawPolygon(deckel);
    p.end();
    return image;
}

// A disk.
QImage speichern()
{
    QImage image = draw::canvas(32, 32);
    QPainter p;
    draw::begin(p, image);
    p.setPen(QPen(QColor(10, 20, 60), 1.2));
    p.setBrush(draw::vertical(QRectF(3, 3, 26, 26), QColor(70, 110, 210), QColor(30, 50, 140)));
    p.drawRoundedRect(QRectF(3, 3, 26, 26), 3, 3);
    p.setBrush(QColor(235, 240, 250));
    // The light label at the top of the disk, with the dark shutter drawn into it on the next
    // step.
    p.drawRect(QRectF(8, 3.5, 16, 10));
    p.setBrush(QColor(30, 50, 140));
    p.drawRect(QRectF(18, 5, 4, 7));
    p.setBrush(QColor(250, 250, 255));
    p.drawRoundedRect(QRectF(7, 18, 18, 10), 1.5, 1.5);
    p.end();
    return image;
}

// Registers name.png in the plain look and name_wahl.png in the highlighted look, both 145 x 32
// with the same text. Each lambda keeps its own copy of text, so it can still be called after paar
// returns.
void paar(const QString& g, const QString& name, const QString& text)
{
    registerPicture(g, name + ".png", [text] { return knopf(145, 32, text, ebene(), 15); });
    registerPicture(g, name + "_wahl.png", [text] { return knopf(145, 32, text, gold(), 15); });
}

// Runs once during static initialisation and registers every picture of the "funkelgrund" group.
// The bool only exists to force that call.
const bool registered = [] {
    const QString g = QStringLiteral("funkelgrund");
    registerPicture(g, "hilfe.png", [] { return knopf(96, 42, "Hilfe", violett()); });
    registerPicture(g, "hilfe_gruen.png", [] { return knopf(96, 42, "Hilfe", gruen()); });
    registerPicture(g, "info.png", [] { return knopf(96, 42, "Info", violett()); });
    registerPicture(g, "info_gruen.png", [] { return knopf(96, 42, "Info", gruen()); });
    registerPicture(g, "oeffnen.png", oeffnen);
    registerPicture(g, "speichern.png", speichern);
    // File name and caption of each 191 x 42 purple button.
    const std::pair<const char*, const char*> gross[] = {
        {"einstellungen.png", "Einstellungen"},    {"neues_spiel.png", "Neues Spiel"},
        {"naechster_level.png", "Nächster Level"}, {"wiederholen.png", "Wiederholen"},
        {"bester.png", "Beste Spieler"},           {"sound_an.png", "Soundeffekte an"},
        {"sound_aus.png", "Soundeffekte aus"},     {"abbrechen.png", "Abbrechen"},
        {"uebernehmen.png", "Übernehmen"},
    };
    for (const auto& [datei, text] : gross) {
        // Decoding as UTF-8 keeps the umlauts in "Nächster Level" and "Übernehmen" intact. t is
        // copied into the lambda.
        const QString t = QString::fromUtf8(text);
        registerPicture(g, datei, [t] { return knopf(191, 42, t, violett()); });
    }
    registerPicture(g, "beenden.png", [] { return knopf(136, 42, "Beenden", violett()); });
    const char* modi[] = {"Einfach", "Normal", "Experte"};
    for (int i = 0; i < 3; ++i) {
        // The mode names are numbered from 1: modus1 to modus3.
        paar(g, QStringLiteral("modus%1").arg(i + 1), QString::fromUtf8(modi[i]));
    }
    for (int i = 0; i < 6; ++i) {
        // The files are level0 to level5, and each caption gives the start level 5*i+1. For
        // example, i = 0 gives "im 1. Level" and i = 5 gives "im 26. Level".
        paar(g, QStringLiteral("level%1").arg(i), QStringLiteral("im %1. Level").arg(5 * i + 1));
    }
    return true;
}();

} // namespace
