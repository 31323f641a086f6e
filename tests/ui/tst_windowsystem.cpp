// Which of Qt's platform plugins the game asks for, from the desktop session's environment, and that the
// environment is as it was once the application object exists.

#include "ui/platform/windowsystem.h"

#include <QTest>

#include <iterator>

class TestWindowSystem : public QObject
{
    Q_OBJECT

private slots:
    void xwaylandOnGnomeOnly_data();
    void xwaylandOnGnomeOnly();
};

namespace {

const char* const SessionVariables[] = {"XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "DISPLAY",
                                        "QT_QPA_PLATFORM"};

// An empty value: the variable is not set.
void setVariable(const char* name, const QByteArray& value)
{
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace

// Catches: Wayland kept on GNOME, where its dialogs open at the screen's corner with maximise boxes; XWayland
// forced on KDE, on X11 or where there is none; the user's QT_QPA_PLATFORM overridden; Ubuntu's
// "ubuntu:GNOME" missed; the choice left in the environment of the browser the game starts.
void TestWindowSystem::xwaylandOnGnomeOnly_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("sessionType");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("userChoice");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("GNOME on Wayland") << "GNOME"
                                      << "wayland"
                                      << "wayland-0"
                                      << ":0"
                                      << ""
                                      << "xcb;wayland";
    QTest::newRow("Ubuntu's GNOME") << "ubuntu:GNOME"
                                    << "wayland"
                                    << "wayland-0"
                                    << ":0"
                                    << ""
                                    << "xcb;wayland";
    QTest::newRow("GNOME, session type only") << "GNOME"
                                              << "wayland"
                                              << ""
                                              << ":0"
                                              << ""
                                              << "xcb;wayland";
    QTest::newRow("GNOME, the user's choice") << "GNOME"
                                              << "wayland"
                                              << "wayland-0"
                                              << ":0"
                                              << "wayland"
                                              << "wayland";
    QTest::newRow("GNOME without XWayland") << "GNOME"
                                            << "wayland"
                                            << "wayland-0"
                                            << ""
                                            << ""
                                            << "";
    QTest::newRow("GNOME on X11") << "GNOME"
                                  << "x11"
                                  << ""
                                  << ":0"
                                  << ""
                                  << "";
    QTest::newRow("KDE on Wayland") << "KDE"
                                    << "wayland"
                                    << "wayland-0"
                                    << ":0"
                                    << ""
                                    << "";
    QTest::newRow("no desktop named") << ""
                                      << "wayland"
                                      << "wayland-0"
                                      << ":0"
                                      << ""
                                      << "";
}

void TestWindowSystem::xwaylandOnGnomeOnly()
{
    QFETCH(QString, desktop);
    QFETCH(QString, sessionType);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, display);
    QFETCH(QString, userChoice);
    QFETCH(QString, chosen);
    const QString values[] = {desktop, sessionType, waylandDisplay, display, userChoice};
    for (std::size_t i = 0; i < std::size(SessionVariables); ++i)
        setVariable(SessionVariables[i], values[i].toUtf8());

    varnel::platform::ChooseWindowSystem();
    QCOMPARE(qEnvironmentVariable("QT_QPA_PLATFORM"), chosen);
    varnel::platform::WindowSystemChosen();
    QCOMPARE(qEnvironmentVariable("QT_QPA_PLATFORM"), userChoice);
    QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), !userChoice.isEmpty());
}

QTEST_GUILESS_MAIN(TestWindowSystem)
#include "tst_windowsystem.moc"
