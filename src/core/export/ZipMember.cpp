#include "core/export/ZipMember.h"

#include <QFile>
#include <QList>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace ZipMember {

namespace {

constexpr std::uint32_t LocalSignature = 0x04034b50;
constexpr std::uint32_t CentralSignature = 0x02014b50;
constexpr std::uint32_t EndSignature = 0x06054b50;
constexpr qsizetype LocalHeaderSize = 30;
constexpr qsizetype CentralHeaderSize = 46;
constexpr qsizetype EndSize = 22;
constexpr std::uint16_t Stored = 0;
constexpr std::uint16_t Deflated = 8;
constexpr std::uint16_t Encrypted = 0x0001;      // general purpose flag bit 0
constexpr std::uint16_t SizesAfterData = 0x0008; // bit 3: a data descriptor follows the data
constexpr std::uint16_t DeflateVersion = 20;     // the version a reader needs for deflate
constexpr std::uint32_t Largest = std::numeric_limits<std::uint32_t>::max();

// Whether n bytes from at lie inside b.
bool inside(const QByteArray& b, qsizetype at, qsizetype n) { return at >= 0 && n >= 0 && at <= b.size() - n; }

std::uint16_t u16(const QByteArray& b, qsizetype at)
{
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

std::uint32_t u32(const QByteArray& b, qsizetype at) { return std::uint32_t(u16(b, at)) | std::uint32_t(u16(b, at + 2)) << 16; }

void put16(QByteArray& b, std::uint16_t v)
{
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}

void put32(QByteArray& b, std::uint32_t v)
{
    put16(b, std::uint16_t(v & 0xffff));
    put16(b, std::uint16_t(v >> 16));
}

// One member as the central directory lists it, with its data as stored.
struct Entry {
    std::uint16_t madeBy = 0;
    std::uint16_t needed = 0;
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint16_t time = 0;
    std::uint16_t date = 0;
    std::uint16_t internalAttributes = 0;
    std::uint32_t externalAttributes = 0;
    std::uint32_t crc = 0;
    std::uint32_t size = 0; // uncompressed
    QByteArray name;
    QByteArray data; // as stored (compressed when deflated)
};

std::uint32_t crcOf(const QByteArray& data)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto* bytes = reinterpret_cast<const Bytef*>(data.constData());
    for (qsizetype done = 0; done < data.size();) {
        const uInt n = uInt(std::min<qsizetype>(data.size() - done, std::numeric_limits<uInt>::max()));
        crc = crc32(crc, bytes + done, n);
        done += n;
    }
    return std::uint32_t(crc);
}

// Raw deflate data (no zlib header), as zip members hold it.
std::optional<QByteArray> inflated(const QByteArray& packed, std::uint32_t size)
{
    if (size > std::uint32_t(std::numeric_limits<uInt>::max()) || packed.size() > qsizetype(std::numeric_limits<uInt>::max()))
        return std::nullopt;
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    z.avail_in = uInt(packed.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int r = inflate(&z, Z_FINISH);
    const bool whole = r == Z_STREAM_END && z.avail_out == 0;
    inflateEnd(&z);
    if (!whole) return std::nullopt;
    return out;
}

std::optional<QByteArray> deflated(const QByteArray& data)
{
    if (data.size() > qsizetype(std::numeric_limits<uInt>::max())) return std::nullopt;
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return std::nullopt;
    QByteArray out(qsizetype(deflateBound(&z, uLong(data.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int r = deflate(&z, Z_FINISH);
    const qsizetype written = qsizetype(z.total_out);
    deflateEnd(&z);
    if (r != Z_STREAM_END) return std::nullopt;
    out.truncate(written);
    return out;
}

// The archive's members in the order of its central directory, and its
// comment; or the reason it cannot be read.
struct Archive {
    QList<Entry> entries;
    QByteArray comment;
};

std::optional<QString> read(const QByteArray& b, Archive& archive)
{
    // The end record is the last 22 bytes, unless an archive comment
    // (at most 65535 bytes) follows it.
    qsizetype end = -1;
    for (qsizetype at = b.size() - EndSize; at >= 0 && at >= b.size() - EndSize - 0xffff; --at) {
        if (u32(b, at) == EndSignature && at + EndSize + u16(b, at + 20) == b.size()) {
            end = at;
            break;
        }
    }
    if (end < 0) return QStringLiteral("The file is no zip archive.");
    const std::uint16_t count = u16(b, end + 10);
    const std::uint32_t directorySize = u32(b, end + 12);
    const std::uint32_t directoryOffset = u32(b, end + 16);
    if (u16(b, end + 4) != 0 || u16(b, end + 6) != 0 || u16(b, end + 8) != count)
        return QStringLiteral("The archive spans several files.");
    if (count == 0xffff || directorySize == Largest || directoryOffset == Largest)
        return QStringLiteral("The archive is larger than this program reads (zip64).");
    archive.comment = b.mid(end + EndSize);

    qsizetype at = directoryOffset;
    for (int i = 0; i < count; ++i) {
        if (!inside(b, at, CentralHeaderSize) || u32(b, at) != CentralSignature)
            return QStringLiteral("The archive's directory is broken.");
        Entry e;
        e.madeBy = u16(b, at + 4);
        e.needed = u16(b, at + 6);
        e.flags = u16(b, at + 8);
        e.method = u16(b, at + 10);
        e.time = u16(b, at + 12);
        e.date = u16(b, at + 14);
        e.crc = u32(b, at + 16);
        const std::uint32_t packedSize = u32(b, at + 20);
        e.size = u32(b, at + 24);
        const qsizetype nameLength = u16(b, at + 28);
        const qsizetype extraLength = u16(b, at + 30);
        const qsizetype commentLength = u16(b, at + 32);
        e.internalAttributes = u16(b, at + 36);
        e.externalAttributes = u32(b, at + 38);
        const std::uint32_t local = u32(b, at + 42);
        if (packedSize == Largest || e.size == Largest || local == Largest)
            return QStringLiteral("The archive is larger than this program reads (zip64).");
        if (!inside(b, at + CentralHeaderSize, nameLength)) return QStringLiteral("The archive's directory is broken.");
        e.name = b.mid(at + CentralHeaderSize, nameLength);
        at += CentralHeaderSize + nameLength + extraLength + commentLength;

        if (!inside(b, local, LocalHeaderSize) || u32(b, local) != LocalSignature)
            return QStringLiteral("The archive's member %1 is broken.").arg(QString::fromUtf8(e.name));
        const qsizetype data = qsizetype(local) + LocalHeaderSize + u16(b, local + 26) + u16(b, local + 28);
        if (!inside(b, data, packedSize)) return QStringLiteral("The archive's member %1 is cut short.").arg(QString::fromUtf8(e.name));
        e.data = b.mid(data, packedSize);
        // Sizes go into the local header written again, never after the data.
        e.flags &= ~SizesAfterData;
        archive.entries << e;
    }
    return std::nullopt;
}

// The fields a member's local header and its central directory entry share,
// in the order both hold them: the version needed, flags, method, time and
// date, checksum, sizes and the name's length (and no extra field).
void putDescription(QByteArray& out, const Entry& e)
{
    put16(out, e.needed);
    put16(out, e.flags);
    put16(out, e.method);
    put16(out, e.time);
    put16(out, e.date);
    put32(out, e.crc);
    put32(out, std::uint32_t(e.data.size()));
    put32(out, e.size);
    put16(out, std::uint16_t(e.name.size()));
    put16(out, 0); // no extra field
}

QByteArray written(const Archive& archive)
{
    QByteArray out;
    QList<std::uint32_t> offsets;
    for (const Entry& e : archive.entries) {
        offsets << std::uint32_t(out.size());
        put32(out, LocalSignature);
        putDescription(out, e);
        out += e.name;
        out += e.data;
    }
    const qsizetype directory = out.size();
    for (qsizetype i = 0; i < archive.entries.size(); ++i) {
        const Entry& e = archive.entries[i];
        put32(out, CentralSignature);
        put16(out, e.madeBy);
        putDescription(out, e);
        put16(out, 0); // no comment
        put16(out, 0); // first disk
        put16(out, e.internalAttributes);
        put32(out, e.externalAttributes);
        put32(out, offsets[i]);
        out += e.name;
    }
    const qsizetype directorySize = out.size() - directory;
    put32(out, EndSignature);
    put16(out, 0);
    put16(out, 0);
    put16(out, std::uint16_t(archive.entries.size()));
    put16(out, std::uint16_t(archive.entries.size()));
    put32(out, std::uint32_t(directorySize));
    put32(out, std::uint32_t(directory));
    put16(out, std::uint16_t(archive.comment.size()));
    out += archive.comment;
    return out;
}

} // namespace

QString rewrite(const QString& path, const QString& member, const std::function<QByteArray(const QByteArray&)>& edit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return file.errorString();
    const QByteArray bytes = file.readAll();
    file.close();
    Archive archive;
    if (const std::optional<QString> broken = read(bytes, archive)) return *broken;

    const QByteArray name = member.toUtf8();
    Entry* found = nullptr;
    for (Entry& e : archive.entries)
        if (e.name == name) found = &e;
    if (!found) return QStringLiteral("The archive holds no %1.").arg(member);
    if (found->flags & Encrypted) return QStringLiteral("The archive's %1 is encrypted.").arg(member);
    std::optional<QByteArray> content;
    if (found->method == Stored) content = found->data;
    else if (found->method == Deflated) content = inflated(found->data, found->size);
    else return QStringLiteral("The archive's %1 is compressed in a way this program does not read.").arg(member);
    if (!content || content->size() != qsizetype(found->size) || crcOf(*content) != found->crc)
        return QStringLiteral("The archive's %1 is broken.").arg(member);

    const QByteArray changed = edit(*content);
    const std::optional<QByteArray> packed = deflated(changed);
    if (!packed || changed.size() >= qsizetype(Largest) || packed->size() >= qsizetype(Largest))
        return QStringLiteral("The archive's %1 could not be compressed.").arg(member);
    found->method = Deflated;
    found->needed = std::max(found->needed, DeflateVersion);
    found->crc = crcOf(changed);
    found->size = std::uint32_t(changed.size());
    found->data = *packed;

    const QByteArray out = written(archive);
    if (out.size() >= qsizetype(Largest)) return QStringLiteral("The archive is larger than this program writes.");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return file.errorString();
    if (file.write(out) != out.size() || !file.flush()) return file.errorString();
    file.close();
    return QString();
}

} // namespace ZipMember
