#pragma once

#include <QString>

// The text of a PDF file as pdftotext (poppler-utils) reads it, each run of
// blanks shown as one blank; empty when the file cannot be read.
QString pdfText(const QString& path);
