#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

// Small picture files for tests of windows that take pictures.
namespace pictures {

// A GIF of the size in one colour (Qt reads GIF but cannot write it).
QByteArray gif(int width, int height);
// A JPEG of the size in one colour.
QByteArray jpeg(int width, int height, const QColor& colour = Qt::red);
// Writes bytes to a file; false when it cannot.
bool write(const QString& path, const QByteArray& bytes);

} // namespace pictures
