#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Where the program may write its output (PDF, print to file, spreadsheets,
// templates), and how: never onto the books, and never half a file.
namespace OutputFiles {

// Why no output may be written at the path, or empty when it may. A file is
// written under exactly the name it is given, double quotes and all, or not
// at all: a name of blanks alone (nothing before its suffix), a name holding
// NUL (which no file name may hold) and a folder that does not exist (a "/"
// typed in a name starts a folder) are refused, naming why. So are the
// company database this program has open, its -wal, -shm and journal files,
// and its folder (or a folder inside it): files and folders are compared by
// what the operating system says they are (device and inode), not by their
// paths, so a link, a hard link or a second mount of the folder is refused
// as well.
QString refusal(const QString& path);

// Writes a file through a temporary file beside it. produce() gets the
// temporary's path and returns an empty text once it has written the whole
// file there, else what went wrong; only a complete file then replaces the
// one at path, in one rename. Whatever fails, the file at path stays as it
// was and the temporary is removed. A refused path is not written at all.
// Returns an empty text on success, else the reason to show.
QString write(const QString& path, const std::function<QString(const QString& temporary)>& produce);
// The same for content at hand.
QString write(const QString& path, const QByteArray& content);

} // namespace OutputFiles
