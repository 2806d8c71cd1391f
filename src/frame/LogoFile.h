#pragma once

#include <QImage>
#include <QString>

// The company logo: one picture file, mylogo.jpg, in the working folder.
// Its presence is the on/off switch: the print layouts put it at the head of
// every document when it is there.
namespace LogoFile {

QString path(const QString& workingFolder);
bool exists(const QString& workingFolder);
// The logo picture, read by its content (a GIF stored under the .jpg name
// reads as well); a null image when there is none or it is no picture.
QImage load(const QString& workingFolder);

// Makes the picture file the logo. A file that is no picture is refused.
// Its content is copied unchanged, whatever
// its type, to a temporary file beside the logo that then takes the logo's
// place, so a failure at any step leaves the old logo as it was. Returns an
// empty text on success, else what went wrong.
QString replace(const QString& workingFolder, const QString& sourceFile);

// Deletes the logo. Returns an empty text on success or when there is none,
// else what went wrong.
QString remove(const QString& workingFolder);

} // namespace LogoFile
