// CPngWriter: a PNG written row by row while it is drawn, so that a picture of any height needs only its rows.
#pragma once

#include <QByteArray>
#include <QSize>
#include <functional>
#include <zlib.h>

class QIODevice;
class QImage;
class QPainter;
class QRect;

// RGB, 8 bits a channel, no interlacing, the resolution in a pHYs chunk. The rows must come in order, top to
// bottom, exactly as many as the size says; Finish then ends the file. Any failure of the device or of zlib
// makes every later call fail.
class CPngWriter {
public:
    CPngWriter(QIODevice& out, QSize pixels, int dotsPerMeter);
    ~CPngWriter();
    CPngWriter(const CPngWriter&) = delete;
    CPngWriter& operator=(const CPngWriter&) = delete;

    // The first rows of band (Format_RGB32, as wide as the picture).
    bool WriteRows(const QImage& band, int rows);
    bool Finish();

private:
    bool WriteChunk(const char* type, const QByteArray& data);
    bool Deflate(const unsigned char* data, std::size_t size, int flush);

    QIODevice& m_out;
    QSize m_size;
    int m_nRowsWritten = 0;
    bool m_bOk = true;
    bool m_bStreamReady = false;
    z_stream m_stream{};
    QByteArray m_row;      // the row being filtered: filter byte, then RGB
    QByteArray m_previous; // the row above, unfiltered RGB
    QByteArray m_deflated; // compressed bytes not yet in an IDAT chunk
};

// The rows of a PNG band that holds at most 32 MB, for a picture width pixels wide.
int PngBandRows(int width);
// A picture of pixels at dpi, drawn and written bandRows rows at a time, so that memory stays flat however tall
// it is: draw paints the part of the band (device pixels) whose first row is the picture's row top.
bool WriteBandedPng(QIODevice& file, QSize pixels, int dpi, int bandRows,
                    const std::function<void(QPainter& painter, int top, const QRect& part)>& draw);
