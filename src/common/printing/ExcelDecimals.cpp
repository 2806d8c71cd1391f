#include "common/printing/ExcelDecimals.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <charconv>
#include <cstdio>

#include <minizip/unzip.h>
#include <minizip/zip.h>

namespace ExcelDecimals {

std::optional<double> nearest(const QString& decimal)
{
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!plain.match(decimal).hasMatch()) return std::nullopt;
    const QByteArray text = decimal.toLatin1();
    double value = 0;
    // from_chars rounds correctly: the double nearest the decimal.
    const auto [end, error] = std::from_chars(text.constData(), text.constData() + text.size(), value);
    if (error != std::errc() || end != text.constData() + text.size()) return std::nullopt;
    return value;
}

QString shortest(double value)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return QString();
    return QString::fromLatin1(buffer, end - buffer);
}

QString writtenDigits(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.16G", value);
    return QString::fromLatin1(buffer);
}

namespace {

// One member of the package, as stored.
struct Member {
    QByteArray name;
    unz_file_info64 info{};
    QByteArray localExtra;
    QByteArray globalExtra;
    QByteArray comment;
    int method = 0;
    int level = 0;
    QByteArray data; // the stored (compressed) bytes, or the rewritten text
    bool rewritten = false;
};

QByteArray readOpenMember(unzFile zip, bool* ok)
{
    QByteArray out;
    char buffer[65536];
    for (;;) {
        const int n = unzReadCurrentFile(zip, buffer, sizeof buffer);
        if (n < 0) {
            *ok = false;
            return {};
        }
        if (n == 0) break;
        out.append(buffer, n);
    }
    *ok = true;
    return out;
}

// The package's members in order, each as stored except `member`, whose
// text is read out in full.
std::optional<QString> readPackage(const QByteArray& file, const QByteArray& member, QList<Member>& members)
{
    unzFile zip = unzOpen64(file.constData());
    if (!zip) return QStringLiteral("The written workbook could not be read back.");
    std::optional<QString> failed;
    for (int r = unzGoToFirstFile(zip); r == UNZ_OK && !failed; r = unzGoToNextFile(zip)) {
        Member m;
        char name[1024];
        if (unzGetCurrentFileInfo64(zip, &m.info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
            failed = QStringLiteral("The written workbook could not be read back.");
            break;
        }
        m.name = QByteArray(name);
        m.globalExtra.resize(qsizetype(m.info.size_file_extra));
        m.comment.resize(qsizetype(m.info.size_file_comment));
        unzGetCurrentFileInfo64(zip, &m.info, name, sizeof name, m.globalExtra.data(), uLong(m.globalExtra.size()),
                                m.comment.data(), uLong(m.comment.size()));
        const bool whole = m.name == member;
        // The members libxlsxwriter does not need changed are copied as they
        // are stored; the worksheet is read out (its CRC checked on close).
        if (unzOpenCurrentFile2(zip, &m.method, &m.level, whole ? 0 : 1) != UNZ_OK) {
            failed = QStringLiteral("The written workbook could not be read back.");
            break;
        }
        const int extra = unzGetLocalExtrafield(zip, nullptr, 0);
        if (extra > 0) {
            m.localExtra.resize(extra);
            unzGetLocalExtrafield(zip, m.localExtra.data(), unsigned(extra));
        }
        bool ok = false;
        m.data = readOpenMember(zip, &ok);
        if (unzCloseCurrentFile(zip) != UNZ_OK || !ok) {
            failed = QStringLiteral("The written workbook could not be read back.");
            break;
        }
        m.rewritten = whole;
        members.append(m);
    }
    unzClose(zip);
    return failed;
}

std::optional<QString> writePackage(const QByteArray& file, const QList<Member>& members)
{
    zipFile zip = zipOpen64(file.constData(), APPEND_STATUS_CREATE);
    if (!zip) return QStringLiteral("The workbook could not be written.");
    bool ok = true;
    for (const Member& m : members) {
        zip_fileinfo info{};
        info.dosDate = m.info.dosDate;
        info.internal_fa = m.info.internal_fa;
        info.external_fa = m.info.external_fa;
        const bool large = m.info.uncompressed_size >= 0xffffffffu || m.data.size() >= 0xffffffffLL;
        // A QByteArray's data ends in a '\0'.
        const char* comment = m.comment.isEmpty() ? nullptr : m.comment.constData();
        ok = zipOpenNewFileInZip2_64(zip, m.name.constData(), &info, m.localExtra.isEmpty() ? nullptr : m.localExtra.constData(),
                                     uInt(m.localExtra.size()), m.globalExtra.isEmpty() ? nullptr : m.globalExtra.constData(),
                                     uInt(m.globalExtra.size()), comment, m.rewritten ? Z_DEFLATED : m.method,
                                     m.rewritten ? Z_DEFAULT_COMPRESSION : m.level, m.rewritten ? 0 : 1, large ? 1 : 0)
             == ZIP_OK;
        if (ok && !m.data.isEmpty()) ok = zipWriteInFileInZip(zip, m.data.constData(), unsigned(m.data.size())) == ZIP_OK;
        if (ok)
            ok = (m.rewritten ? zipCloseFileInZip(zip) : zipCloseFileInZipRaw64(zip, m.info.uncompressed_size, m.info.crc)) == ZIP_OK;
        if (!ok) break;
    }
    const bool closed = zipClose(zip, nullptr) == ZIP_OK;
    if (!ok || !closed) return QStringLiteral("The workbook could not be written.");
    return std::nullopt;
}

// The sheet's text with each noted cell's digits replaced by its decimal.
std::optional<QString> replace(QString& xml, const QHash<QString, Number>& numbers)
{
    struct Splice {
        qsizetype at;
        qsizetype length;
        QString with;
    };
    QList<Splice> splices;
    QSet<QString> found;
    const QString mismatch = QStringLiteral("The written workbook does not hold the figures written into it.");
    QXmlStreamReader r(xml);
    QString cell;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"c") {
            // A number cell carries no type ("t") attribute.
            const QXmlStreamAttributes a = r.attributes();
            cell = a.hasAttribute(QStringLiteral("t")) ? QString() : a.value(QStringLiteral("r")).toString();
        } else if (r.isEndElement() && r.name() == u"c") {
            cell.clear();
        } else if (r.isStartElement() && r.name() == u"v" && numbers.contains(cell)) {
            const qsizetype at = r.characterOffset();
            const QString digits = r.readElementText();
            const Number& n = numbers[cell];
            // The digits must stand right there, be the ones libxlsxwriter
            // writes for the noted double, and the cell be noted once.
            if (digits != writtenDigits(n.value) || QStringView(xml).mid(at, digits.size()) != digits
                || QStringView(xml).mid(at + digits.size(), 4) != u"</v>" || found.contains(cell))
                return mismatch;
            found.insert(cell);
            splices.append({at, digits.size(), n.decimal});
        }
    }
    if (r.hasError() || found.size() != numbers.size()) return mismatch;
    for (qsizetype i = splices.size() - 1; i >= 0; --i) xml.replace(splices[i].at, splices[i].length, splices[i].with);
    return std::nullopt;
}

} // namespace

std::optional<QString> put(const QString& path, const QString& member, const QHash<QString, Number>& numbers)
{
    if (numbers.isEmpty()) return std::nullopt;
    const QByteArray file = QFile::encodeName(path);
    QList<Member> members;
    if (std::optional<QString> failed = readPackage(file, member.toUtf8(), members)) return failed;
    Member* sheet = nullptr;
    for (Member& m : members)
        if (m.rewritten) sheet = &m;
    if (!sheet) return QStringLiteral("The written workbook has no sheet.");
    QString xml = QString::fromUtf8(sheet->data);
    if (std::optional<QString> failed = replace(xml, numbers)) return failed;
    sheet->data = xml.toUtf8();
    return writePackage(file, members);
}

} // namespace ExcelDecimals
