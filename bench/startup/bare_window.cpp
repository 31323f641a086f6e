// The yardstick for the game's start-up: a plain main window of the game's client size with a menu bar and a
// page control of four pages, one tab shown, and nothing on the pages.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>

namespace {

constexpr QSize ClientSize(736, 561);

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    auto* pages = new QTabWidget(&window);
    for (int page = 1; page <= 4; ++page)
        pages->addTab(new QWidget(pages), QStringLiteral("Page %1").arg(page));
    for (int page = 1; page < 4; ++page)
        pages->setTabVisible(page, false);
    window.setCentralWidget(pages);
    window.resize(ClientSize.width(), ClientSize.height() + window.menuBar()->sizeHint().height());
    window.show();
    return application.exec();
}
