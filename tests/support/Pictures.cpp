#include "support/Pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace pictures {

namespace {
// Collects variable-width codes least significant bit first, as GIF does.
class BitWriter {
public:
    void put(int code, int width)
    {
        for (int i = 0; i < width; ++i) {
            if (m_bit == 0) m_bytes.append(char(0));
            if (code & (1 << i)) m_bytes[m_bytes.size() - 1] = char(uchar(m_bytes.back()) | (1 << m_bit));
            m_bit = (m_bit + 1) % 8;
        }
    }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    int m_bit = 0;
};

void word(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}
} // namespace

QByteArray gif(int width, int height)
{
    QByteArray out("GIF89a");
    word(out, width);
    word(out, height);
    out.append(char(0x80)); // a global table of two colours
    out.append(char(0));
    out.append(char(0));
    out.append(QByteArray::fromHex("000000ffffff"));
    out.append(',');
    word(out, 0);
    word(out, 0);
    word(out, width);
    word(out, height);
    out.append(char(0));

    // Minimum code size 2: clear 4, end 5. A clear before every second pixel
    // keeps every code 3 bits wide.
    constexpr int Clear = 4;
    constexpr int End = 5;
    BitWriter bits;
    for (int i = 0; i < width * height; ++i) {
        if (i % 2 == 0) bits.put(Clear, 3);
        bits.put(0, 3);
    }
    bits.put(End, 3);
    out.append(char(2));
    const QByteArray data = bits.bytes();
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    out.append(';');
    return out;
}

QByteArray jpeg(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace pictures
