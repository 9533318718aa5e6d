#pragma once

#include <QImage>
#include <QRasterWindow>

namespace shell {

class Umgebung;

// The full-screen background behind the game; its activation brings the main window
// back to the front. On X11 the X server keeps the stretched picture as the window's
// own background, so the program holds neither a stretched copy nor a full-screen
// buffer; elsewhere the window paints the picture stretched.
class frmHintergrund : public QRasterWindow {
    Q_OBJECT
public:
    explicit frmHintergrund(Umgebung& u);

    QImage Image1; // the picture, stretched over the whole window

    void Form_Load();
    void Form_Activate();

    // Shown behind the main window once that has painted (at once when it has), so
    // that the player sees the game sooner; hides QWindow::show.
    void show();

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void zeigen();
    bool serverZeichnet() const;

    Umgebung& u_;
    QSize serverBild_; // the size of the picture the X server holds; empty: none
    bool wartet_ = false;
};

} // namespace shell
