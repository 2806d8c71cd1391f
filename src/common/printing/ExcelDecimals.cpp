#include "common/printing/ExcelDecimals.h"

#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QRegularExpression>

#include <charconv>
#include <cstdio>
#include <limits>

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

QByteArray readOpenMember(unzFile zip, quint64 size, bool* ok)
{
    QByteArray out;
    // Sized at once: the sheet runs to megabytes.
    if (size < quint64(std::numeric_limits<int>::max())) out.reserve(qsizetype(size));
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
    const QString unreadable = QStringLiteral("The written workbook could not be read back.");
    unzFile zip = unzOpen64(file.constData());
    if (!zip) return unreadable;
    std::optional<QString> failed;
    int r = unzGoToFirstFile(zip);
    for (; r == UNZ_OK && !failed; r = unzGoToNextFile(zip)) {
        Member m;
        char name[1024];
        if (unzGetCurrentFileInfo64(zip, &m.info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
            failed = unreadable;
            break;
        }
        m.name = QByteArray(name);
        m.globalExtra.resize(qsizetype(m.info.size_file_extra));
        m.comment.resize(qsizetype(m.info.size_file_comment));
        if (unzGetCurrentFileInfo64(zip, &m.info, name, sizeof name, m.globalExtra.data(), uLong(m.globalExtra.size()),
                                    m.comment.data(), uLong(m.comment.size()))
            != UNZ_OK) {
            failed = unreadable;
            break;
        }
        const bool whole = m.name == member;
        // The other members are copied as they are stored; the worksheet is
        // read out (its CRC checked on close).
        if (unzOpenCurrentFile2(zip, &m.method, &m.level, whole ? 0 : 1) != UNZ_OK) {
            failed = unreadable;
            break;
        }
        const int extra = unzGetLocalExtrafield(zip, nullptr, 0);
        if (extra > 0) {
            m.localExtra.resize(extra);
            unzGetLocalExtrafield(zip, m.localExtra.data(), unsigned(extra));
        }
        bool ok = false;
        m.data = readOpenMember(zip, whole ? m.info.uncompressed_size : m.info.compressed_size, &ok);
        if (unzCloseCurrentFile(zip) != UNZ_OK || !ok) {
            failed = unreadable;
            break;
        }
        m.rewritten = whole;
        members.append(m);
    }
    unzClose(zip);
    // Every member read, up to the end of the list.
    if (!failed && r != UNZ_END_OF_LIST_OF_FILE) failed = unreadable;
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

// A cell's place from its reference ("B5": row 5, column 2), as one key;
// nothing for anything else.
std::optional<quint64> place(QByteArrayView ref)
{
    qsizetype i = 0;
    quint64 column = 0;
    for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z' && column <= 16384; ++i) column = column * 26 + quint64(ref[i] - 'A' + 1);
    quint64 row = 0;
    const qsizetype digits = i;
    for (; i < ref.size() && ref[i] >= '0' && ref[i] <= '9' && row <= 1048576; ++i) row = row * 10 + quint64(ref[i] - '0');
    if (digits == 0 || i == digits || i != ref.size() || column > 16384 || row == 0 || row > 1048576) return std::nullopt;
    return (row << 16) | column;
}

// The sheet's XML with each noted cell's digits replaced by its decimal.
//
// The XML is scanned as libxlsxwriter writes a number cell:
// <c r="B5" s="3"><v>8400.610000000001</v></c>. In well-formed XML a "<"
// stands for markup only (text and attribute values escape it, and the
// writer puts neither comments nor CDATA in a worksheet), so each "<c "
// opens a cell. A cell with a type attribute ("t") holds no number. A
// noted cell must be found once, with the very digits libxlsxwriter prints
// for its double; anything else fails.
std::optional<QString> replace(QByteArray& xml, const QHash<QString, Number>& numbers)
{
    const QString mismatch = QStringLiteral("The written workbook does not hold the figures written into it.");
    QHash<quint64, const Number*> noted;
    noted.reserve(numbers.size());
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it) {
        const std::optional<quint64> p = place(it.key().toLatin1());
        if (!p) return mismatch;
        noted.insert(*p, &it.value());
    }
    const QByteArrayView sheet(xml);
    QByteArray out;
    out.reserve(xml.size() + xml.size() / 8);
    qsizetype copied = 0;
    for (qsizetype at = sheet.indexOf("<c "); at >= 0; at = sheet.indexOf("<c ", at)) {
        const qsizetype close = sheet.indexOf('>', at);
        if (close < 0) return mismatch;
        const QByteArrayView tag = sheet.sliced(at, close - at);
        at = close + 1;
        if (tag.endsWith('/') || tag.contains(" t=\"")) continue;
        const qsizetype r = tag.indexOf(" r=\"");
        const qsizetype rEnd = r < 0 ? -1 : tag.indexOf('"', r + 4);
        if (rEnd < 0) return mismatch;
        const std::optional<quint64> cell = place(tag.sliced(r + 4, rEnd - r - 4));
        if (!cell) return mismatch;
        const auto n = noted.constFind(*cell);
        if (n == noted.cend()) continue;
        const qsizetype digitsAt = at + 3;
        const qsizetype end = sheet.indexOf("</v>", digitsAt);
        char printed[64];
        std::snprintf(printed, sizeof printed, "%.16G", (*n)->value);
        if (!sheet.sliced(at).startsWith("<v>") || end < 0 || sheet.sliced(digitsAt, end - digitsAt) != QByteArrayView(printed))
            return mismatch;
        out.append(sheet.sliced(copied, digitsAt - copied)).append((*n)->decimal.toLatin1());
        copied = end;
        at = end;
        noted.erase(n);
    }
    if (!noted.isEmpty()) return mismatch;
    out.append(sheet.sliced(copied));
    xml = std::move(out);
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
    if (std::optional<QString> failed = replace(sheet->data, numbers)) return failed;
    return writePackage(file, members);
}

} // namespace ExcelDecimals
