#include "ui/widgets/picture/jpegimage.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <csetjmp>
#include <cstdio> // jpeglib.h uses FILE and size_t without declaring them
#include <jpeglib.h>
#include <utility>
#include <vector>

namespace varnel {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("varnel::JpegImage", text);
}

// libjpeg's default error_exit ends the process. Ours jumps back into the guarded call that is running, and only
// there, back among C++ frames, is the failure turned into an exception: throwing through libjpeg's C frames is
// not safe.
struct ErrorManager
{
    jpeg_error_mgr base; // first member, so libjpeg's pointer to it points to the whole
    std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// The decoder recovers from damaged data by itself; its warnings would only be printed to stderr.
void discardMessage(j_common_ptr) {}

// A run of libjpeg calls. A longjmp leaves its frame, so it may hold no object that needs destroying.
using Step = void (*)(j_decompress_ptr info, void* context);

struct HeaderFields
{
    QSize size;
    bool greyscale = false;
    bool multipleScans = false;
};

/// One libjpeg decompressor, always destroyed, whose every call goes through run().
class Decompressor
{
public:
    Decompressor()
    {
        info_.err = jpeg_std_error(&errors_.base);
        errors_.base.error_exit = jumpBack;
        errors_.base.output_message = discardMessage;
        // Creation fails only before libjpeg has allocated anything, so the destructor it skips has nothing to free.
        run([](j_decompress_ptr info, void*) { jpeg_create_decompress(info); }, nullptr);
    }
    ~Decompressor() { jpeg_destroy_decompress(&info_); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    /// Runs the step; throws "JPEG error #N" when the decoder gives up in it.
    void run(Step step, void* context)
    {
        if (!runGuarded(step, context))
            throw JpegError(tr("JPEG error #%1").arg(errors_.base.msg_code).toStdString());
    }

    /// Points the decoder at the stream and reads up to the first scan, refusing frames too large to decode.
    HeaderFields readHeader(const QByteArray& stream)
    {
        struct Request
        {
            const QByteArray* stream;
            bool multipleScans;
        } request{&stream, false};
        run(
            [](j_decompress_ptr info, void* context) {
                auto* request = static_cast<Request*>(context);
                jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(request->stream->constData()),
                             static_cast<unsigned long>(request->stream->size()));
                jpeg_read_header(info, TRUE);
                request->multipleScans = jpeg_has_multiple_scans(info);
            },
            &request);
        const QSize size(static_cast<int>(info_.image_width), static_cast<int>(info_.image_height));
        if (info_.image_width > JpegImage::maxSide || info_.image_height > JpegImage::maxSide)
            throw JpegError(
                tr("The picture is too large (%1 x %2)").arg(size.width()).arg(size.height()).toStdString());
        return {size, info_.jpeg_color_space == JCS_GRAYSCALE, request.multipleScans};
    }

    /// Decodes every scan into rows of 24-bit colour in 32-bit words, as QImage::Format_RGB32 holds them (the
    /// form a screen takes without converting, which Qt would otherwise do on every paint, on worker threads),
    /// one pointer per output row.
    void decodeInto(JSAMPROW* rows)
    {
        run(
            [](j_decompress_ptr info, void*) {
                info->out_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
                info->dct_method = JDCT_FLOAT;
                info->do_fancy_upsampling = TRUE;
                jpeg_start_decompress(info);
            },
            nullptr);
        run(
            [](j_decompress_ptr info, void* context) {
                auto* rows = static_cast<JSAMPROW*>(context);
                while (info->output_scanline < info->output_height)
                    jpeg_read_scanlines(info, rows + info->output_scanline,
                                        info->output_height - info->output_scanline);
            },
            rows);
        // jpeg_finish_decompress is left out on purpose: it would only read on to the end marker, and junk
        // after the last scan must not spoil a picture that is complete.
    }

private:
    bool runGuarded(Step step, void* context)
    {
        if (setjmp(errors_.jump) != 0)
            return false;
        step(&info_, context);
        return true;
    }

    ErrorManager errors_{};
    jpeg_decompress_struct info_{};
};

QImage decode(const QByteArray& stream)
{
    Decompressor decompressor;
    const QSize size = decompressor.readHeader(stream).size;
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        throw JpegError(
            tr("Not enough memory for the picture (%1 x %2)").arg(size.width()).arg(size.height()).toStdString());
    std::vector<JSAMPROW> rows(static_cast<size_t>(size.height()));
    for (int y = 0; y < size.height(); ++y)
        rows[static_cast<size_t>(y)] = image.scanLine(y);
    decompressor.decodeInto(rows.data());
    return image;
}

} // namespace

JpegImage::JpegImage(QByteArray stream) : stream_(std::move(stream))
{
    Decompressor decompressor;
    const HeaderFields header = decompressor.readHeader(stream_);
    size_ = header.size;
    greyscale_ = header.greyscale;
    multipleScans_ = header.multipleScans;
}

const QImage& JpegImage::decoded()
{
    if (!decodeFailure_.empty())
        throw JpegError(decodeFailure_);
    if (decodeCount_ == 0) {
        ++decodeCount_;
        try {
            decoded_ = decode(stream_);
        } catch (const JpegError& error) {
            decodeFailure_ = error.what();
            throw;
        }
    }
    return decoded_;
}

} // namespace varnel
