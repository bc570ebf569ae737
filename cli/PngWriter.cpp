// CPngWriter: the PNG chunks, each row filtered against the one above ("Up": a chart repeats much of a row in
// the next) and deflated as it comes.
#include "cli/PngWriter.h"

#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <algorithm>

namespace {

// Encodes a picture as a stream of PNG chunks while holding only one band of its pixels.
// WriteBandedPng clears the band, has it drawn and passes its rows to CPngWriter, which filters
// each against the row above, deflates it and sends out an IDAT chunk whenever kChunkBytes of
// compressed data have gathered. The zlib stream and the previous row carry over from band to
// band, so rows must arrive in order. m_bOk records the first failure, and Finish must come last.
constexpr qsizetype kChunkBytes = 64 * 1024;
constexpr char kFilterUp = 2;

// PNG stores its integers with the high byte first: 640 becomes 00 00 02 80.
QByteArray BigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

} // namespace

CPngWriter::CPngWriter(QIODevice& out, QSize pixels, int dotsPerMeter) : m_out(out), m_size(pixels)
{
    static constexpr char kSignature[] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    // A constructor cannot return a failure, so an empty size or a failed write is kept in m_bOk,
    // and the next WriteRows or Finish reports it.
    m_bOk = !pixels.isEmpty() && m_out.write(kSignature, sizeof kSignature) == qint64(sizeof kSignature);
    QByteArray header = BigEndian(quint32(pixels.width())) + BigEndian(quint32(pixels.height()));
    header += QByteArray("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, adaptive filters, no interlace
    m_bOk = m_bOk && WriteChunk("IHDR", header);
    // The closing 1 says that the density is in dots per metre.
    const QByteArray density = BigEndian(quint32(dotsPerMeter)) + BigEndian(quint32(dotsPerMeter)) + '\x01';
    m_bOk = m_bOk && WriteChunk("pHYs", density);
    // Kept apart from m_bOk so that the destructor releases the zlib stream whenever it was set
    // up, even if writing failed.
    m_bStreamReady = deflateInit(&m_stream, Z_DEFAULT_COMPRESSION) == Z_OK;
    m_bOk = m_bOk && m_bStreamReady;
    m_row.resize(1 + qsizetype(pixels.width()) * 3);
    // PNG takes the row above the first one to be all zeros.
    m_previous.fill('\0', qsizetype(pixels.width()) * 3);
}

CPngWriter::~CPngWriter()
{
    if (m_bStreamReady)
        deflateEnd(&m_stream);
}

bool CPngWriter::WriteRows(const QImage& band, int rows)
{
    const int width = m_size.width();
    for (int y = 0; y < rows && m_bOk; ++y) {
        // A row beyond the promised height would contradict the header already written, so it
        // fails the picture.
        if (m_nRowsWritten == m_size.height())
            return m_bOk = false;
        const auto* pixels = reinterpret_cast<const QRgb*>(band.constScanLine(y));
        auto* out = reinterpret_cast<unsigned char*>(m_row.data());
        auto* above = reinterpret_cast<unsigned char*>(m_previous.data());
        out[0] = kFilterUp;
        for (int x = 0; x < width; ++x) {
            const unsigned char rgb[3] = {static_cast<unsigned char>(qRed(pixels[x])),
                                          static_cast<unsigned char>(qGreen(pixels[x])),
                                          static_cast<unsigned char>(qBlue(pixels[x]))};
            for (int c = 0; c < 3; ++c) {
                // The difference wraps at 256: 10 below 250 is stored as 16, and a reader gets 250
                // + 16 = 266, which is 10 again. It must be taken before the next line overwrites
                // the old value.
                out[1 + 3 * x + c] = static_cast<unsigned char>(rgb[c] - above[3 * x + c]);
                above[3 * x + c] = rgb[c];
            }
        }
        m_bOk = Deflate(out, std::size_t(m_row.size()), Z_NO_FLUSH);
        ++m_nRowsWritten;
    }
    return m_bOk;
}

bool CPngWriter::Finish()
{
    if (!m_bOk || m_nRowsWritten != m_size.height())
        return m_bOk = false;
    m_bOk = Deflate(nullptr, 0, Z_FINISH) && (m_deflated.isEmpty() || WriteChunk("IDAT", m_deflated)) &&
            WriteChunk("IEND", {});
    m_deflated.clear();
    return m_bOk;
}

bool CPngWriter::Deflate(const unsigned char* data, std::size_t size, int flush)
{
    m_stream.next_in = const_cast<unsigned char*>(data);
    m_stream.avail_in = static_cast<uInt>(size);
    unsigned char buffer[16 * 1024];
    for (;;) {
        m_stream.next_out = buffer;
        m_stream.avail_out = sizeof buffer;
        const int result = deflate(&m_stream, flush);
        // Z_BUF_ERROR is not a failure: it comes when the last round filled the buffer exactly and
        // nothing was left to do.
        if (result == Z_STREAM_ERROR)
            return false;
        m_deflated.append(reinterpret_cast<const char*>(buffer), qsizetype(sizeof buffer - m_stream.avail_out));
        if (m_deflated.size() >= kChunkBytes) {
            if (!WriteChunk("IDAT", m_deflated))
                return false;
            m_deflated.clear();
        }
        // Space left in the buffer means zlib has taken all the input. When finishing, only
        // Z_STREAM_END shows that the whole stream is out.
        if (flush == Z_FINISH ? result == Z_STREAM_END : m_stream.avail_out != 0)
            return true;
    }
}

bool CPngWriter::WriteChunk(const char* type, const QByteArray& data)
{
    QByteArray chunk = BigEndian(quint32(data.size()));
    chunk.append(type, 4);
    chunk += data;
    // The checksum covers the type and the data but not the length, hence the skip of 4 bytes.
    const uLong crc =
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(chunk.constData() + 4), uInt(chunk.size() - 4));
    chunk += BigEndian(quint32(crc));
    return m_out.write(chunk) == chunk.size();
}

int PngBandRows(int width)
{
    constexpr qint64 kBandBytes = 32 << 20;
    // A pixel takes 4 bytes, so a width of 1000 gives 33554432 / 4000 = 8388 rows. A very wide
    // picture still gets one row.
    return int(std::max<qint64>(1, kBandBytes / (qint64(std::max(1, width)) * 4)));
}

bool WriteBandedPng(QIODevice& file, QSize pixels, int dpi, int bandRows,
                    const std::function<void(QPainter& painter, int top, const QRect& part)>& draw)
{
    // PNG wants dots per metre: 300 dpi is 300 / 0.0254, rounded to 11811.
    CPngWriter png(file, pixels, qRound(dpi / 0.0254));
    QImage band(pixels.width(), std::clamp(bandRows, 1, std::max(1, pixels.height())), QImage::Format_RGB32);
    if (band.isNull())
        return false;
    for (int top = 0; top < pixels.height(); top += band.height()) {
        // The last band may be short: 2500 rows in bands of 1000 are written as 1000, 1000 and
        // 500.
        const int rows = std::min(band.height(), pixels.height() - top);
        band.fill(Qt::white);
        {
            // The painter must be gone before WriteRows reads the image, hence the inner scope.
            QPainter painter(&band);
            draw(painter, top, QRect(0, 0, pixels.width(), rows));
        }
        if (!png.WriteRows(band, rows))
            return false;
    }
    return png.Finish();
}
