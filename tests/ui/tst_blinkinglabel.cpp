// The blinking title drawn from a picture of its text: the same pixels as the text drawn by QLabel, whatever
// changed since the picture was made.

#include "ui/widgets/blinkinglabel.h"

#include <QTest>

using namespace varnel;
using namespace Qt::StringLiterals;

namespace {

// The Welcome page's title, as the form sets it up.
void setUpAsTitle(QLabel& label)
{
    QFont font(u"Tahoma"_s);
    font.setBold(true);
    font.setPixelSize(67);
    label.setFont(font);
    label.setText(u"VARNEL"_s);
    label.setAlignment(Qt::AlignCenter);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label.setPalette(palette);
    label.resize(720, 81);
}

void change(QLabel& label, const QString& what)
{
    if (what == u"text") {
        label.setText(u"ВАРНЕЛ"_s);
    } else if (what == u"font") {
        QFont font = label.font();
        font.setPixelSize(40);
        label.setFont(font);
    } else if (what == u"colour") {
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, QColor(255, 120, 120));
        palette.setColor(QPalette::Window, Qt::black);
        label.setPalette(palette);
    } else if (what == u"width") {
        label.resize(500, 81);
    } else if (what == u"enabled") {
        label.setEnabled(false);
    } else if (what == u"direction") {
        label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label.setLayoutDirection(Qt::RightToLeft);
    }
}

// Hidden and shown again, as the blink does, which makes the picture.
void blink(BlinkingLabel& title)
{
    title.setPainted(false);
    title.setPainted(true);
}

QImage drawn(QLabel& label)
{
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestBlinkingLabel : public QObject
{
    Q_OBJECT

private slots:
    void drawnAsQLabelDrawsIt_data();
    void drawnAsQLabelDrawsIt();
};

// Catches: the title's picture cut off, shifted or of another colour than the text QLabel draws, or a picture
// kept once what it shows has changed: the text (a language change), the font, the colours (a dark theme), the
// width (the window widened, the text centred in it), the enabled state, the layout direction.
void TestBlinkingLabel::drawnAsQLabelDrawsIt_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("as made") << QString();
    for (const char* what : {"text", "font", "colour", "width", "enabled", "direction"})
        QTest::newRow(what) << QString::fromLatin1(what);
}

void TestBlinkingLabel::drawnAsQLabelDrawsIt()
{
    QFETCH(QString, change);
    BlinkingLabel title;
    QLabel plain;
    setUpAsTitle(title);
    setUpAsTitle(plain);
    blink(title);
    QCOMPARE(drawn(title), drawn(plain));

    ::change(title, change);
    ::change(plain, change);
    QCOMPARE(drawn(title), drawn(plain)); // before the picture is made anew
    blink(title);
    QCOMPARE(drawn(title), drawn(plain));
}

QTEST_MAIN(TestBlinkingLabel)
#include "tst_blinkinglabel.moc"
