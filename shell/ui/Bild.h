#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace shell {

// A picture of the resources by the name the asset tool gives it (":/<group>/x.png").
// The tool stores it ready to draw (":/<group>/x.bild", see add_picture_assets): used in
// place, with neither decoding nor a copy, opaque pictures without alpha. Any other file
// is read as usual. A missing or damaged picture gives a null picture and a warning.
// Loading a picture again gives the same pixmap while the pixmap cache holds it.
QPixmap bild(const QString& name);
// The picture x.png of a group's resources: bild("tippfuchs", "x.png") is ":/tippfuchs/x.png".
QPixmap bild(const char* gruppe, const QString& datei);
QImage bildImage(const QString& name);

// The picture held in the ready-to-draw form at data (size bytes), in place; a null
// image when the data are not such a picture.
QImage bildAusDaten(const uchar* data, qint64 size);

} // namespace shell
