// Arbitrary bytes as a JPEG picture: refused with JpegError, or decoded to the size its header declares; no
// crash, leak or hang.

#include "require.h"
#include "ui/widgets/picture/jpegimage.h"

#include <cstdint>

using namespace varnel;
using varnel::testing::require;

namespace {

// A few kilobytes can declare a frame of 16384 x 16384; decoding that measures the allocator, not the decoder.
constexpr qint64 maxDecodedPixels = 1 << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    try {
        JpegImage image(QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size)));
        require(image.width() > 0 && image.height() > 0);
        require(image.width() <= JpegImage::maxSide && image.height() <= JpegImage::maxSide);
        if (qint64(image.width()) * image.height() > maxDecodedPixels)
            return 0;
        const QImage& decoded = image.decoded();
        require(decoded.size() == image.size() && decoded.format() == QImage::Format_RGB32);
        require(&image.decoded() == &decoded && image.decodeCount() == 1);
    } catch (const JpegError&) {
    }
    return 0;
}
