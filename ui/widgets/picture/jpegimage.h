#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <stdexcept>
#include <string>

namespace varnel {

/// A JPEG stream that the decoder refused: "JPEG error #N" with the decoder's message code, or a limit of ours.
class JpegError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A JPEG picture held as its complete stream: the frame header is read at once, the pixels on first request.
class JpegImage
{
public:
    /// Frames wider or taller than this are refused before anything is allocated for their pixels.
    static constexpr int maxSide = 16384;

    /// Reads the frame header only. Throws JpegError when the decoder refuses the header or the frame is too large.
    explicit JpegImage(QByteArray stream);

    QSize size() const { return size_; }
    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    bool isGreyscale() const { return greyscale_; }
    /// True for a stream of several scans, which is what a progressive stream is.
    bool hasMultipleScans() const { return multipleScans_; }

    /// The whole picture in 24-bit colour (QImage::Format_RGB32) at full scale, decoded on the first call and
    /// kept. Damaged scan data decodes to what the decoder recovers, grey where nothing could be read. Throws
    /// JpegError when the decoder gives up; the failure is kept too, so a broken picture is not decoded again
    /// and again.
    const QImage& decoded();
    /// How many times the pixels were decoded: 0 until the first decoded(), then 1 for good.
    int decodeCount() const { return decodeCount_; }

private:
    QByteArray stream_;
    QSize size_;
    bool greyscale_ = false;
    bool multipleScans_ = false;
    QImage decoded_;
    std::string decodeFailure_;
    int decodeCount_ = 0;
};

} // namespace varnel
