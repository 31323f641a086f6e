/*
 * Runs the Windows resource compiler on the program's resource script and checks the .res output
 * piece by piece. initTestCase compiles into a temporary folder, parses the result into
 * resources_, then parses the version record found there into version_. The test functions read
 * those two members without changing them, reaching their parts through find and strings. Expected
 * values come from varnel/product.h, from the icon file itself and from constants written out
 * here, so a change to the script usually needs a matching change in one of these.
 */
#include "iconfile.h"
#include "resfile.h"
#include "varnel/product.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <QtEndian>

using namespace varnel::testing;

namespace {

// Types are compared as text, in the "#number" spelling that ReadResFile gives to numbered types.
// Windows stores an icon in two layers: the images one by one under type 3, and a group under type
// 14 that lists them by number.
const QString IconType = QStringLiteral("#3");
const QString IconGroupType = QStringLiteral("#14");
const QString VersionType = QStringLiteral("#16");
const QString ManifestType = QStringLiteral("#24");
// The same language number opens the string table key 040904E4 and the Translation value.
constexpr int UsEnglish = 0x0409;

// A file that cannot be opened gives the same empty array as an empty file, so it is left to the
// callers' checks on the parsed result to notice.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The product version as the two numbers of a version record: major.minor in the high one.
std::pair<quint32, quint32> versionNumbers()
{
    // A version of 1.2.3 gives 1 << 16 | 2 = 0x00010002 for the high number and 3 << 16 | 0 =
    // 0x00030000 for the low one. The absent fourth part counts as 0 because value(i) returns an
    // empty string past the end of the list, and toUInt turns that into 0.
    const QStringList parts = QString::fromUtf8(varnel::ProductVersion).split(QLatin1Char('.'));
    auto part = [&](int i) { return quint32(parts.value(i).toUInt()); };
    return {part(0) << 16 | part(1), part(2) << 16 | part(3)};
}

/// One element of the manifest: its depth, namespace, name and all its attributes.
struct ManifestElement
{
    // 0 for the root element, one more for each level of nesting.
    int depth;
    QString namespaceUri;
    QString name;
    // The map sorts by attribute name, so the order in which the manifest writes its attributes
    // has no influence on the comparison.
    QMap<QString, QString> attributes;
};

// Turns an element into one line of text, indented by two spaces per level; dependentAssembly at
// depth 2 starts with four spaces. An element without attributes keeps the space after its name,
// which does no harm because found and expected elements both pass through here.
QString describe(const ManifestElement& element)
{
    QStringList attributes;
    for (auto it = element.attributes.cbegin(); it != element.attributes.cend(); ++it)
        attributes.append(it.key() + QStringLiteral("=\"") + it.value() + QLatin1Char('"'));
    return QStringLiteral("%1{%2}%3 %4")
        .arg(QString(element.depth * 2, QLatin1Char(' ')), element.namespaceUri, element.name, attributes.join(' '));
}

} // namespace

/// The Windows resource script as the resource compiler builds it: which resources it holds, the icon
/// group, the version record and the manifest.
class TestWindowsResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsIconManifestAndVersionInUsEnglish();
    void iconGroupListsTheIconFileImagesInOrder();
    void versionRecordFixedPart_data();
    void versionRecordFixedPart();
    void versionRecordStringsInOrder();
    void versionRecordStringValues_data();
    void versionRecordStringValues();
    void versionRecordTranslation();
    void manifestAsksForCommonControlsAndNoElevation();

private:
    // The first resource with this type and name, or null. The pointer leads into resources_, so
    // it holds only as long as that list is not changed.
    const Resource* find(const QString& type, const QString& name) const;
    // The string table for US English and code page 04E4, or null when the table or the
    // StringFileInfo block around it is absent. It points into version_.
    const VersionNode* strings() const;

    QList<Resource> resources_;
    VersionNode version_;
};

// Qt Test calls this before the test functions and skips them if a check here fails, so they can
// rely on both members being filled.
void TestWindowsResources::initTestCase()
{
    // The folder is deleted when this function returns, so the output has to be read into memory
    // before then.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString output = work.filePath(QStringLiteral("varnel.res"));
    QProcess compiler;
    // "-O res" asks for a .res file, the format ReadResFile takes, instead of an object file for
    // the linker. The preprocessor is given explicitly as the one the build configured.
    compiler.start(QStringLiteral(VARNEL_WINDRES), {QStringLiteral("--preprocessor=" VARNEL_CPP), QStringLiteral("-O"),
                                                    QStringLiteral("res"), QStringLiteral(VARNEL_WINDOWS_RC), output});
    // Also false when the compiler could not be started or ran past the default time limit;
    // errorString then tells which.
    QVERIFY2(compiler.waitForFinished(), qPrintable(compiler.errorString()));
    // The exit code means something only after a normal exit, so the status is tested first. On
    // failure the compiler's own error output becomes the message.
    QVERIFY2(compiler.exitStatus() == QProcess::NormalExit && compiler.exitCode() == 0,
             compiler.readAllStandardError().constData());

    const auto resources = ReadResFile(readFile(output));
    QVERIFY2(resources, "the compiled .res file is malformed");
    // Must come before the call of find below, which searches this member.
    resources_ = *resources;
    const Resource* version = find(VersionType, QStringLiteral("#1"));
    QVERIFY(version);
    const auto record = ReadVersionRecord(version->data);
    QVERIFY2(record, "the version record is malformed");
    version_ = *record;
}

const Resource* TestWindowsResources::find(const QString& type, const QString& name) const
{
    for (const Resource& resource : resources_)
        if (resource.type == type && resource.name == name)
            return &resource;
    return nullptr;
}

const VersionNode* TestWindowsResources::strings() const
{
    const VersionNode* fileInfo = version_.child(QStringLiteral("StringFileInfo"));
    return fileInfo ? fileInfo->child(QStringLiteral("040904E4")) : nullptr;
}

// Catches: a resource missing or added, a wrong type or number, or a language other than US English.
void TestWindowsResources::holdsIconManifestAndVersionInUsEnglish()
{
    // Both lists are sorted before they are compared, so the order in the .res file is free, but a
    // missing, extra or duplicate resource makes them differ. The expected total is 18: the group,
    // the manifest, the version record and fifteen images.
    QStringList expected{IconGroupType + QStringLiteral("/MAINICON"), ManifestType + QStringLiteral("/#1"),
                         VersionType + QStringLiteral("/#1")};
    for (int id = 1; id <= 15; ++id)
        expected.append(IconType + QStringLiteral("/#%1").arg(id));
    QStringList found;
    for (const Resource& resource : resources_) {
        found.append(resource.type + QLatin1Char('/') + resource.name);
        // The language is not part of the compared text, so it is checked here; the message names
        // the resource that has the wrong one.
        QVERIFY2(resource.language == UsEnglish, qPrintable(found.last()));
    }
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
}

// Catches: the group built from another icon file, images reordered or dropped, or a group entry whose
// size, depth or byte count disagrees with the image it names.
void TestWindowsResources::iconGroupListsTheIconFileImagesInOrder()
{
    const auto iconFile = ReadIconFile(readFile(QStringLiteral(VARNEL_ICON_FILE)));
    QVERIFY(iconFile);
    const Resource* group = find(IconGroupType, QStringLiteral("MAINICON"));
    QVERIFY(group);
    const QByteArray& data = group->data;
    // A group entry is two bytes shorter than the 16-byte entry of an .ico file: it ends in a
    // two-byte resource number where the file has a four-byte offset.
    constexpr int DirectorySize = 6;
    constexpr int EntrySize = 14;
    // Guards the two header reads below, which reach up to byte 5.
    QVERIFY(data.size() >= DirectorySize);
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 2), quint16(1)); // an icon, not a cursor
    QCOMPARE(int(qFromLittleEndian<quint16>(bytes + 4)), iconFile->size());
    // An exact size keeps the reads in the loop inside the data. For fifteen images it is 6 + 14 *
    // 15 = 216 bytes, and the last entry starts at 6 + 14 * 14 = 202.
    QCOMPARE(data.size(), DirectorySize + EntrySize * iconFile->size());

    for (int i = 0; i < iconFile->size(); ++i) {
        const uchar* entry = bytes + DirectorySize + EntrySize * i;
        const IconImage& image = iconFile->at(i);
        const QString where = QStringLiteral("entry %1").arg(i + 1);
        // Each side is of one byte as stored, so a 256-pixel image compares as 0 with 0.
        QVERIFY2(entry[0] == image.width && entry[1] == image.height, qPrintable(where));
        QVERIFY2(entry[2] == image.colourCount, qPrintable(where));
        QVERIFY2(qFromLittleEndian<quint16>(entry + 4) == image.planes, qPrintable(where));
        QVERIFY2(qFromLittleEndian<quint16>(entry + 6) == image.bitCount, qPrintable(where));
        QVERIFY2(qFromLittleEndian<quint32>(entry + 8) == quint32(image.data.size()), qPrintable(where));
        // The entry's last field leads to the image resource. Comparing its bytes with image i of
        // the file proves the order as well as the content, since several images could share the
        // same sizes and depths only by mistake.
        const Resource* icon = find(IconType, QStringLiteral("#%1").arg(qFromLittleEndian<quint16>(entry + 12)));
        QVERIFY2(icon && icon->data == image.data, qPrintable(where));
    }
}

// Catches: version numbers not taken from the project, or wrong flags, operating system, type or date.
void TestWindowsResources::versionRecordFixedPart_data()
{
    // Byte offset of a 32-bit field in the fixed part. The field at offset 4 has no row and so is
    // not checked.
    QTest::addColumn<int>("offset");
    QTest::addColumn<quint32>("expected");
    // File version and product version are expected to carry the same two numbers.
    const auto [high, low] = versionNumbers();
    QTest::newRow("signature") << 0 << quint32(0xFEEF04BD);
    QTest::newRow("file version, major and minor") << 8 << high;
    QTest::newRow("file version, patch and tweak") << 12 << low;
    QTest::newRow("product version, major and minor") << 16 << high;
    QTest::newRow("product version, patch and tweak") << 20 << low;
    QTest::newRow("flags mask") << 24 << quint32(0x3F);
    QTest::newRow("flags: none") << 28 << quint32(0);
    QTest::newRow("operating system: 32-bit Windows") << 32 << quint32(4);
    QTest::newRow("file type: application") << 36 << quint32(1);
    QTest::newRow("file subtype") << 40 << quint32(0);
    QTest::newRow("file date, high") << 44 << quint32(0);
    QTest::newRow("file date, low") << 48 << quint32(0);
}

void TestWindowsResources::versionRecordFixedPart()
{
    QFETCH(int, offset);
    QFETCH(quint32, expected);
    QCOMPARE(version_.key, QStringLiteral("VS_VERSION_INFO"));
    // Has to precede the read below: the last row reads four bytes at offset 48, which ends
    // exactly at 52.
    QCOMPARE(version_.value.size(), 52);
    QCOMPARE(qFromLittleEndian<quint32>(version_.value.constData() + offset), expected);
}

// Catches: a missing, extra or reordered entry in the string table.
void TestWindowsResources::versionRecordStringsInOrder()
{
    // A table that was found also proves that the StringFileInfo block exists, which is why the
    // next comparison can use that block without a null check of its own.
    const VersionNode* table = strings();
    QVERIFY2(table, "no string table 040904E4");
    QCOMPARE(version_.child(QStringLiteral("StringFileInfo"))->childKeys(), QStringList{QStringLiteral("040904E4")});
    // Neither list is sorted, so the order of the entries counts too.
    QCOMPARE(table->childKeys(),
             (QStringList{"CompanyName", "FileDescription", "FileVersion", "InternalName", "LegalCopyright",
                          "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion", "Comments"}));
}

// Catches: an entry that disagrees with the product name, maker or version, or that leaves out part of
// what it has to say.
void TestWindowsResources::versionRecordStringValues_data()
{
    QTest::addColumn<QString>("key");
    // Regular expressions that must all match the entry's text. One without ^ or $ may match
    // anywhere in it.
    QTest::addColumn<QStringList>("patterns");
    // Makes a pattern that accepts the given text and nothing around it. Escaping keeps the dots
    // of a version literal: 1.2.3 becomes ^1\.2\.3$ and does not accept 1x2.3.
    auto exactly = [](std::string_view text) {
        return QStringList{QLatin1Char('^') + QRegularExpression::escape(QString::fromUtf8(text)) + QLatin1Char('$')};
    };
    const QString maker = QRegularExpression::escape(QString::fromUtf8(varnel::MakerName));

    // After the maker's name come a full stop, a space and one closing sentence that starts with a
    // capital and has no other full stop inside.
    QTest::newRow("CompanyName") << "CompanyName"
                                 << QStringList{QLatin1Char('^') + maker + QStringLiteral(R"(\. [A-Z][^.]+\.$)"),
                                                QStringLiteral("founder and sole proprietor")};
    QTest::newRow("FileDescription") << "FileDescription" << exactly(varnel::ProductName);
    QTest::newRow("FileVersion") << "FileVersion" << exactly(varnel::ProductVersion);
    // The value itself is left open; letters, digits and underscores pass, a space or a dot does
    // not.
    QTest::newRow("InternalName: one word") << "InternalName" << QStringList{QStringLiteral(R"(^\w+$)")};
    // Any four digits pass as the year, so the test does not depend on the current date.
    QTest::newRow("LegalCopyright: year and holder")
        << "LegalCopyright" << QStringList{QStringLiteral(R"(^Copyright \(C\) \d{4} )") + maker + QLatin1Char('$')};
    QTest::newRow("LegalTrademarks") << "LegalTrademarks" << exactly(varnel::ProductName);
    QTest::newRow("OriginalFilename") << "OriginalFilename" << exactly("varnel");
    QTest::newRow("ProductName") << "ProductName" << exactly(varnel::ProductName);
    QTest::newRow("ProductVersion") << "ProductVersion" << exactly(varnel::ProductVersion);
    // The first pattern ties the author's sentence to the start; the others may match in any order
    // after or within the text.
    QTest::newRow("Comments: author, maker, place, rights, e-mail, web sites")
        << "Comments"
        << QStringList{QStringLiteral(R"(^Written by \w+ \w+ for )") + maker + QStringLiteral(R"( in \w+\.)"),
                       QStringLiteral("All rights reserved\\."),
                       QStringLiteral(R"(\b[\w.]+@)") + maker.toLower() + QStringLiteral(R"(\.example\b)"),
                       QRegularExpression::escape(QString::fromUtf8(varnel::HomePageAddress)),
                       QRegularExpression::escape(QString::fromUtf8(varnel::BlogAddress))};
}

void TestWindowsResources::versionRecordStringValues()
{
    QFETCH(QString, key);
    QFETCH(QStringList, patterns);
    const VersionNode* table = strings();
    QVERIFY(table);
    const VersionNode* entry = table->child(key);
    QVERIFY(entry);
    // 1 marks a text value, which text() needs to give a meaningful string.
    QCOMPARE(entry->type, 1);
    for (const QString& pattern : patterns)
        QVERIFY2(QRegularExpression(pattern).match(entry->text()).hasMatch(),
                 qPrintable(QStringLiteral("\"%1\" does not match %2").arg(entry->text(), pattern)));
}

// Catches: a translation entry that names another language or code page than the string table.
void TestWindowsResources::versionRecordTranslation()
{
    // Comparing the complete list first ensures that VarFileInfo is there before its child is
    // looked up below.
    QCOMPARE(version_.childKeys(), (QStringList{"StringFileInfo", "VarFileInfo"}));
    const VersionNode* translation =
        version_.child(QStringLiteral("VarFileInfo"))->child(QStringLiteral("Translation"));
    QVERIFY(translation);
    QCOMPARE(translation->type, 0);
    // Both numbers are stored low byte first, so the pair that the table key spells 040904E4
    // appears here with the bytes of each half swapped. The comparison covers the length too, so a
    // second language pair would fail.
    QCOMPARE(translation->value, QByteArray::fromHex("0904e404")); // language 0x0409, code page 0x04E4
}

// Catches: malformed XML, a missing or misplaced element, a wrong public key token, a request for
// elevation, or a display-scaling or compatibility section.
void TestWindowsResources::manifestAsksForCommonControlsAndNoElevation()
{
    const Resource* manifest = find(ManifestType, QStringLiteral("#1"));
    QVERIFY(manifest);
    QXmlStreamReader reader(manifest->data);
    QList<ManifestElement> found;
    // Starts below zero because a start tag raises the depth before it is stored, which puts the
    // root at 0. Its child assemblyIdentity gets 1, the end tag brings the depth back to 0, and
    // the sibling dependency gets 1 again.
    int depth = -1;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartDocument()) {
            // Both values come from the XML declaration, so a manifest without one fails here.
            QCOMPARE(reader.documentEncoding(), QStringLiteral("UTF-8"));
            QVERIFY(reader.isStandaloneDocument());
        } else if (reader.isStartElement()) {
            // The reader resolves namespaces, so an element that inherits its namespace from a
            // parent still reports it. The xmlns declarations themselves are not among the
            // attributes and need no place in the expected list.
            ManifestElement element{++depth, reader.namespaceUri().toString(), reader.name().toString(), {}};
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                element.attributes.insert(attribute.qualifiedName().toString(), attribute.value().toString());
            found.append(element);
        } else if (reader.isEndElement()) {
            --depth;
        } else if (reader.isCharacters()) {
            // Indentation and line breaks between the tags are allowed, other text is not.
            QVERIFY2(reader.isWhitespace(), qPrintable(reader.text().toString()));
        }
    }
    // Malformed XML also ends the loop above, with only the elements before the error collected,
    // so this has to be checked before the comparison.
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));

    const QString v1 = QStringLiteral("urn:schemas-microsoft-com:asm.v1");
    const QString v3 = QStringLiteral("urn:schemas-microsoft-com:asm.v3");
    const QString version = QString::fromUtf8(varnel::ProductVersion);
    const QString name = QString::fromUtf8(varnel::MakerName) + QStringLiteral(".Varnel");
    // Elements stand in document order, by their start tags. Order and depth together fix the
    // whole tree, so a section that is added, moved or nested elsewhere shows up as a difference.
    const QList<ManifestElement> expected{
        {0, v1, "assembly", {{"manifestVersion", "1.0"}}},
        {1,
         v1,
         "assemblyIdentity",
         {{"type", "win32"}, {"processorArchitecture", "*"}, {"name", name}, {"version", version}}},
        {1, v1, "dependency", {}},
        {2, v1, "dependentAssembly", {}},
        {3,
         v1,
         "assemblyIdentity",
         {{"type", "win32"},
          {"name", "Microsoft.Windows.Common-Controls"},
          {"version", "6.0.0.0"},
          {"publicKeyToken", "6595b64144ccf1df"},
          {"language", "*"},
          {"processorArchitecture", "*"}}},
        {1, v3, "trustInfo", {}},
        {2, v3, "security", {}},
        {3, v3, "requestedPrivileges", {}},
        {4, v3, "requestedExecutionLevel", {{"level", "asInvoker"}, {"uiAccess", "false"}}},
    };
    // Comparing lines of text needs no equality operator for ManifestElement and lets a failure
    // show the first element that differs in readable form.
    QStringList foundText;
    QStringList expectedText;
    for (const ManifestElement& element : found)
        foundText.append(describe(element));
    for (const ManifestElement& element : expected)
        expectedText.append(describe(element));
    QCOMPARE(foundText, expectedText);
}

QTEST_MAIN(TestWindowsResources)
#include "tst_windowsresources.moc"
