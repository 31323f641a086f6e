// Decodes the thirteen pictures with JpegImage (float inverse DCT, fancy upsampling) beside Qt's own JPEG reader on
// the same streams, round after round, and prints the median time of a round and their ratio: once for the
// pictures as a screen without scaling draws them, once for their twice-as-large renderings that a high-DPI screen
// draws. Then times what window creation does with them: loadFormPicture, which reads the header of each picture
// and of its twice-as-large rendering, beside reading the picture's header alone.
//
//   bench_picture [ROUNDS]

#include "ui/widgets/picture/formpicture.h"
#include "ui/widgets/picture/jpegimage.h"
#include "ui/widgets/picture/picturebox.h"
#include "varnel/picturenames.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

using varnel::PictureNames;

QString resourcePath(std::string_view name, const char* suffix = "")
{
    return QStringLiteral(":/pictures/%1%2.jpg")
        .arg(QLatin1String(name.data(), qsizetype(name.size())), QLatin1String(suffix));
}

QByteArray readResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_picture: missing picture %s\n", qPrintable(path));
        std::exit(1);
    }
    return file.readAll();
}

std::vector<QByteArray> readStreams(const char* suffix)
{
    std::vector<QByteArray> streams;
    for (const std::string_view name : PictureNames)
        streams.push_back(readResource(resourcePath(name, suffix)));
    return streams;
}

// Each decode returns its byte count, summed so that no decode can be optimised away.
qsizetype decodeOurs(const QByteArray& stream)
{
    varnel::JpegImage image(stream);
    return image.decoded().sizeInBytes();
}

qsizetype decodeWithQt(const QByteArray& stream)
{
    QBuffer buffer;
    buffer.setData(stream);
    QImageReader reader(&buffer, "jpeg");
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "bench_picture: Qt cannot read a picture: %s\n", qPrintable(reader.errorString()));
        std::exit(1);
    }
    return image.sizeInBytes();
}

// One round of work; returns a number that depends on all of it.
using Round = std::function<qsizetype()>;

qint64 timeRound(const Round& round, qsizetype& sink)
{
    QElapsedTimer timer;
    timer.start();
    sink += round();
    return timer.nsecsElapsed();
}

double medianMs(std::vector<qint64> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2] / 1e6;
}

struct Medians
{
    double first;
    double second;
};

// Alternating rounds share whatever else the machine is doing at the time.
Medians timeAlternating(int rounds, const Round& first, const Round& second, qsizetype& sink)
{
    timeRound(first, sink); // warm caches and load Qt's plugin before measuring
    timeRound(second, sink);
    std::vector<qint64> firstTimes;
    std::vector<qint64> secondTimes;
    for (int round = 0; round < rounds; ++round) {
        firstTimes.push_back(timeRound(first, sink));
        secondTimes.push_back(timeRound(second, sink));
    }
    return {medianMs(firstTimes), medianMs(secondTimes)};
}

Round decodeEach(const std::vector<QByteArray>& streams, qsizetype (*decode)(const QByteArray&))
{
    return [&streams, decode] {
        qsizetype bytes = 0;
        for (const QByteArray& stream : streams)
            bytes += decode(stream);
        return bytes;
    };
}

void benchDecoding(const char* what, const char* suffix, int rounds, qsizetype& sink)
{
    const std::vector<QByteArray> streams = readStreams(suffix);
    const Medians ms =
        timeAlternating(rounds, decodeEach(streams, decodeOurs), decodeEach(streams, decodeWithQt), sink);
    std::printf("picture decode, %zu %s, median of %d rounds: JpegImage %.3f ms, QImageReader %.3f ms, ratio %.2f\n",
                streams.size(), what, rounds, ms.first, ms.second, ms.first / ms.second);
}

void benchHeaders(int rounds, qsizetype& sink)
{
    std::vector<std::unique_ptr<varnel::PictureBox>> controls;
    for (std::size_t i = 0; i < PictureNames.size(); ++i)
        controls.push_back(std::make_unique<varnel::PictureBox>());
    const Round loadForms = [&controls] {
        qsizetype pixels = 0;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            varnel::loadFormPicture(*controls[i], resourcePath(PictureNames[i]));
            pixels += controls[i]->picture2x()->width();
        }
        return pixels;
    };
    const Round readHeadersAlone = [] {
        qsizetype pixels = 0;
        for (const std::string_view name : PictureNames)
            pixels += varnel::JpegImage(readResource(resourcePath(name))).width();
        return pixels;
    };
    const Medians ms = timeAlternating(rounds, loadForms, readHeadersAlone, sink);
    std::printf("picture headers at window creation, %zu controls, median of %d rounds: loadFormPicture (both "
                "renderings) %.3f ms, the pictures' headers alone %.3f ms\n",
                controls.size(), rounds, ms.first, ms.second);
}

} // namespace

int main(int argc, char* argv[])
{
    // The picture controls need a GUI application, not a screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;

    qsizetype sink = 0;
    benchDecoding("pictures", "", rounds, sink);
    benchDecoding("twice-as-large pictures", "@2x", rounds, sink);
    benchHeaders(rounds, sink);
    std::printf("(checksum %lld)\n", static_cast<long long>(sink));
    return 0;
}
