// The rewritten font faces kept between runs: made once, made anew when what they were made from changes or the
// kept file is damaged, and made every run where nothing can be kept.

#include "ui/platform/fonts/facecache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace varnel::platform;
using namespace Qt::StringLiterals;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A face file and a cache folder of their own, and a rewrite that counts its runs.
class Fixture
{
public:
    Fixture()
    {
        face = dir.filePath(u"face.ttf"_s);
        folder = dir.filePath(u"cache"_s);
        writeFace("regular strokes");
    }

    void writeFace(const QByteArray& bytes) const
    {
        QFile file(face);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    std::optional<QByteArray> rewritten(const QString& inFolder)
    {
        return CachedRewrite(
            face,
            [this](const QByteArray& bytes) {
                ++rewrites;
                return "bold " + bytes;
            },
            inFolder);
    }
    std::optional<QByteArray> rewritten() { return rewritten(folder); }

    QString keptFile() const { return folder + u"/face.ttf"_s; }

    QTemporaryDir dir;
    QString face;
    QString folder;
    int rewrites = 0;
};

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class TestFaceCache : public QObject
{
    Q_OBJECT

private slots:
    void rewritesOnceAcrossRuns();
    void changedFaceIsRewritten_data();
    void changedFaceIsRewritten();
    void damagedKeptFileIsRewritten_data();
    void damagedKeptFileIsRewritten();
    void unwritableFolderRewritesEveryRun();
    void missingFaceGivesNothing();
};

// Catches: a cache that is never read (every start rebuilding the bold face) or that keeps something other than
// what the rewrite made.
void TestFaceCache::rewritesOnceAcrossRuns()
{
    Fixture fixture;
    QCOMPARE(fixture.rewritten(), "bold regular strokes");
    QCOMPARE(fixture.rewritten(), "bold regular strokes");
    QCOMPARE(fixture.rewrites, 1);
}

// Catches: a face updated by its package (new bytes, or the same size with a new time) still served from the
// cache as it was rewritten from the old one.
void TestFaceCache::changedFaceIsRewritten_data()
{
    QTest::addColumn<QByteArray>("newBytes");
    QTest::newRow("other bytes, other size") << QByteArray("new regular strokes");
    QTest::newRow("same size, other time") << QByteArray("REGULAR STROKES");
}

void TestFaceCache::changedFaceIsRewritten()
{
    QFETCH(QByteArray, newBytes);
    Fixture fixture;
    QVERIFY(fixture.rewritten());
    fixture.writeFace(newBytes);
    QFile face(fixture.face);
    QVERIFY(face.open(QIODevice::ReadWrite));
    QVERIFY(face.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    face.close();
    QCOMPARE(fixture.rewritten(), "bold " + newBytes);
    QCOMPARE(fixture.rewrites, 2);
}

// Catches: a kept file cut short by a full disk, or damaged, handed to the font engine instead of being made
// anew; or a damaged file left in place, so that every later start rebuilds the face.
void TestFaceCache::damagedKeptFileIsRewritten_data()
{
    QTest::addColumn<qsizetype>("keep");   // the bytes left of the kept file, all when -1
    QTest::addColumn<qsizetype>("flipAt"); // a byte whose bits are turned over, none when -1
    // The kept file: the face's 20 bytes, its stamp's 8, its checksum's 8.
    QTest::newRow("empty") << qsizetype(0) << qsizetype(-1);
    QTest::newRow("cut in the face") << qsizetype(10) << qsizetype(-1);
    QTest::newRow("face only") << qsizetype(20) << qsizetype(-1);
    QTest::newRow("cut in the checksum") << qsizetype(32) << qsizetype(-1);
    QTest::newRow("a byte of the face") << qsizetype(-1) << qsizetype(3);
    QTest::newRow("a byte of the stamp") << qsizetype(-1) << qsizetype(22);
    QTest::newRow("a byte of the checksum") << qsizetype(-1) << qsizetype(30);
}

void TestFaceCache::damagedKeptFileIsRewritten()
{
    QFETCH(qsizetype, keep);
    QFETCH(qsizetype, flipAt);
    Fixture fixture;
    QVERIFY(fixture.rewritten());
    QByteArray kept = readAll(fixture.keptFile());
    QCOMPARE(kept.size(), 36);
    if (keep >= 0)
        kept.truncate(keep);
    if (flipAt >= 0)
        kept[flipAt] = static_cast<char>(~kept[flipAt]);
    writeAll(fixture.keptFile(), kept);

    QCOMPARE(fixture.rewritten(), "bold regular strokes");
    QCOMPARE(fixture.rewritten(), "bold regular strokes");
    QCOMPARE(fixture.rewrites, 2);
}

// Catches: no face at all where the cache folder cannot be made (here a file stands where it should be).
void TestFaceCache::unwritableFolderRewritesEveryRun()
{
    Fixture fixture;
    writeAll(fixture.dir.filePath(u"file"_s), "not a folder");
    const QString folder = fixture.dir.filePath(u"file/cache"_s);
    QCOMPARE(fixture.rewritten(folder), "bold regular strokes");
    QCOMPARE(fixture.rewritten(folder), "bold regular strokes");
    QCOMPARE(fixture.rewrites, 2);
}

// Catches: a face registered from nothing (or from an old kept file) once Wine's face is gone.
void TestFaceCache::missingFaceGivesNothing()
{
    Fixture fixture;
    QVERIFY(fixture.rewritten());
    QVERIFY(QFile::remove(fixture.face));
    QCOMPARE(fixture.rewritten(), std::nullopt);
    QCOMPARE(fixture.rewrites, 1);
}

QTEST_GUILESS_MAIN(TestFaceCache)
#include "tst_facecache.moc"
