// Loads and decodes the thirteen pictures with JpegImage (float inverse DCT, fancy upsampling) beside Qt's own
// JPEG reader on the same streams, round after round, and prints the median time of a round and their ratio.
//
//   bench_picture [ROUNDS]

#include "ui/picture/jpegimage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const char* const pictureNames[] = {"fire",        "man",    "male-sign", "woman",    "female-sign",
                                    "friends",     "lovers", "admirers",  "marriage", "enemies",
                                    "sweethearts", "logo",   "portrait"};

std::vector<QByteArray> readStreams()
{
    std::vector<QByteArray> streams;
    for (const char* name : pictureNames) {
        QFile file(QStringLiteral(":/pictures/%1.jpg").arg(QLatin1String(name)));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "bench_picture: missing picture %s\n", name);
            std::exit(1);
        }
        streams.push_back(file.readAll());
    }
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

// Nanoseconds to decode every stream once.
template <typename Decode> qint64 timeRound(const std::vector<QByteArray>& streams, Decode decode, qsizetype& sink)
{
    QElapsedTimer timer;
    timer.start();
    for (const QByteArray& stream : streams)
        sink += decode(stream);
    return timer.nsecsElapsed();
}

qint64 median(std::vector<qint64> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const std::vector<QByteArray> streams = readStreams();

    qsizetype sink = 0;
    timeRound(streams, decodeOurs, sink); // warm caches and load Qt's plugin before measuring
    timeRound(streams, decodeWithQt, sink);
    std::vector<qint64> ours;
    std::vector<qint64> qt;
    // Alternating rounds share whatever else the machine is doing at the time.
    for (int round = 0; round < rounds; ++round) {
        ours.push_back(timeRound(streams, decodeOurs, sink));
        qt.push_back(timeRound(streams, decodeWithQt, sink));
    }

    const double oursMs = median(ours) / 1e6;
    const double qtMs = median(qt) / 1e6;
    std::printf("picture decode, %zu pictures, median of %d rounds: JpegImage %.3f ms, QImageReader %.3f ms, "
                "ratio %.2f (%lld bytes)\n",
                streams.size(), rounds, oursMs, qtMs, oursMs / qtMs, static_cast<long long>(sink));
    return 0;
}
