#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Changes one member of a zip file (a workbook is one) in place.
namespace ZipMember {

// Replaces the member named (its path inside the archive,
// "xl/worksheets/sheet1.xml") with edit(its content), compressed again;
// every other member is copied as it was, compressed bytes, dates and
// attributes alike. Reads archives of up to 4 GB without spanning (no
// zip64), stored or deflated, as zip writers make them. Returns the
// failure's text, or an empty text once the file holds the new archive.
QString rewrite(const QString& path, const QString& member, const std::function<QByteArray(const QByteArray&)>& edit);

} // namespace ZipMember
