// Arbitrary bytes as a JPEG picture: refused with JpegError, or decoded to the size its header declares, pixel for
// pixel as libjpeg decodes the stream into rows of exactly the picture's width; no crash, leak or hang. libjpeg is
// not instrumented, so the sanitizer does not see its writes: the rows it writes here end where a page that
// allows no access begins, and a write past the picture stops the fuzzer at once.

#include "require.h"
#include "ui/widgets/picture/jpegimage.h"

#include <sys/mman.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio> // jpeglib.h uses FILE and size_t without declaring them
#include <cstring>
#include <jpeglib.h>
#include <optional>
#include <vector>

using namespace varnel;
using varnel::testing::require;

namespace {

// A few kilobytes can declare a frame of 16384 x 16384; decoding that measures the allocator, not the decoder.
constexpr qint64 maxDecodedPixels = 1 << 20;

// Bytes that end where an inaccessible page begins.
class GuardedBytes
{
public:
    explicit GuardedBytes(std::size_t size)
        : page_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))), accessible_((size + page_ - 1) / page_ * page_)
    {
        void* mapping = mmap(nullptr, accessible_ + page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        require(mapping != MAP_FAILED);
        mapping_ = static_cast<unsigned char*>(mapping);
        require(mprotect(mapping_ + accessible_, page_, PROT_NONE) == 0);
        bytes_ = mapping_ + accessible_ - size;
    }
    ~GuardedBytes() { munmap(mapping_, accessible_ + page_); }
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;

    unsigned char* data() const { return bytes_; }

private:
    std::size_t page_;
    std::size_t accessible_;
    unsigned char* mapping_ = nullptr;
    unsigned char* bytes_ = nullptr;
};

struct Jump
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// The stream decoded as the picture control asks libjpeg to (colour in 32-bit words, the float inverse DCT, fancy
// upsampling), straight into guarded rows of width x 4 bytes; none when libjpeg gives up. Only plain data lives
// in this frame, which a longjmp leaves.
bool referenceDecode(const std::uint8_t* stream, std::size_t size, int width, int height, unsigned char* pixels)
{
    Jump errors{};
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = [](j_common_ptr common) { std::longjmp(reinterpret_cast<Jump*>(common->err)->jump, 1); };
    errors.base.output_message = [](j_common_ptr) {};
    std::vector<JSAMPROW> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<std::size_t>(y)] = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, stream, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    require(int(info.image_width) == width && int(info.image_height) == height);
    info.out_color_space = JCS_EXT_BGRX;
    info.dct_method = JDCT_FLOAT;
    info.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, rows.data() + info.output_scanline, info.output_height - info.output_scanline);
    jpeg_destroy_decompress(&info);
    return true;
}

std::optional<QImage> decodedByThePictureControl(JpegImage& image)
{
    try {
        return image.decoded();
    } catch (const JpegError&) {
        return std::nullopt;
    }
}

bool samePixels(const QImage& image, const unsigned char* pixels)
{
    const auto rowBytes = static_cast<std::size_t>(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y) {
        if (std::memcmp(image.constScanLine(y), pixels + static_cast<std::size_t>(y) * rowBytes, rowBytes) != 0)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the reference decodes into little-endian 32-bit words");
    try {
        JpegImage image(QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size)));
        require(image.width() > 0 && image.height() > 0);
        require(image.width() <= JpegImage::maxSide && image.height() <= JpegImage::maxSide);
        if (qint64(image.width()) * image.height() > maxDecodedPixels)
            return 0;
        const std::optional<QImage> decoded = decodedByThePictureControl(image);
        GuardedBytes reference(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) * 4);
        require(referenceDecode(bytes, size, image.width(), image.height(), reference.data()) == decoded.has_value());
        if (!decoded)
            return 0;
        require(decoded->size() == image.size() && decoded->format() == QImage::Format_RGB32);
        require(samePixels(*decoded, reference.data()));
        require(&image.decoded() == &image.decoded() && image.decodeCount() == 1);
    } catch (const JpegError&) {
    }
    return 0;
}
