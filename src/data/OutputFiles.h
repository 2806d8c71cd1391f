#pragma once

#include <QString>

#include <functional>

// Where the program may write its output (PDF, print to file, spreadsheets,
// templates), and how: never onto the books, and never half a file.
namespace OutputFiles {

// Why no output may be written at the path, or empty when it may: the path
// lies in the folder of a company database this program has open (the
// database itself, its -wal and -shm files, anything beside them), also
// when reached through a link.
QString refusal(const QString& path);

// Writes a file through a temporary file beside it. produce() gets the
// temporary's path and returns an empty text once it has written the whole
// file there, else what went wrong; only a complete file then replaces the
// one at path, in one rename. Whatever fails, the file at path stays as it
// was and the temporary is removed. A refused path is not written at all.
// Returns an empty text on success, else the reason to show.
QString write(const QString& path, const std::function<QString(const QString& temporary)>& produce);

} // namespace OutputFiles
