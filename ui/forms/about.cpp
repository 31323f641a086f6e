#include "ui/forms/about.h"
#include "ui_about.h"

#include "ui/formsupport/accessletters.h"
#include "ui/formsupport/dialogplacement.h"
#include "ui/formsupport/formproperties.h"
#include "ui/formsupport/modality.h"
#include "ui/formsupport/pageaccessibility.h"
#include "ui/platform/dialogframe.h"
#include "ui/shell/weblinks.h"
#include "varnel/product.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QWindow>

TForm2* Form2 = nullptr;

using namespace varnel;

namespace {

// The window the dialog is shown over: the application's main window.
QMainWindow* mainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<QMainWindow*>(window))
            return main;
    }
    return nullptr;
}

} // namespace

TForm2::TForm2(QWidget* parent)
    // A fixed frame: on Windows a fixed size alone keeps the sizing border (WS_THICKFRAME), whose corner
    // then grows the frame around the fixed content; Qt leaves it out for MSWindowsFixedSizeDialogHint.
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TForm2>())
{
    InstallAccessibleInterfaces(*this);
    ui->setupUi(this);
    setWindowTitle(tr("About %1").arg(QString::fromUtf8(ProductTitle)));
    ui->Label1->setText(tr("%1, version %2").arg(QString::fromUtf8(ProductName), QString::fromUtf8(ShortVersion)));
    ui->Label2->setText(tr("Copyright © 2026 %1. All rights reserved.").arg(QString::fromUtf8(MakerName)));
    ui->Label3->setText(
        tr("Written by %1 for %2, %3.")
            .arg(QString::fromUtf8(AuthorName), QString::fromUtf8(MakerName), QString::fromUtf8(WrittenIn)));
    ui->Label4->setText(tr("Visit %1").arg(HostNameOf(BlogAddress)));
    ApplyFormProperties(this);
    PressButtonsAtOnceOnAccessLetters(*this);
    NameControlsAsRead(*this);
    setFixedSize(size());
    LoadFormPictures(*this);
    ConnectHandler(ui->Button1, &QPushButton::clicked, this, [this] { done(1); });
    ConnectHandler(ui->Label4, &LinkLabel::clicked, this, [this] { Label4Click(ui->Label4); });
}

TForm2::~TForm2() = default;

void TForm2::Label4Click(QObject*)
{
    OpenWebPage(BlogAddress);
}

void TForm2::setVisible(bool visible)
{
    if (visible && !placed_)
        placeOverMainWindow();
    QDialog::setVisible(visible);
}

// Placed before it is first shown, so that the window manager maps it there at once.
void TForm2::placeOverMainWindow()
{
    const QMainWindow* owner = mainWindow();
    if (!owner)
        return;
    // The dialog belongs to the application, not to the main window, but the window manager must still
    // keep it above the main window while it is modal.
    create();
    windowHandle()->setTransientParent(owner->windowHandle());
    platform::AskForDialogFrame(*this);
    PlaceCentredOver(*this, *owner);
    placed_ = true;
}

void TForm2::showEvent(QShowEvent* event)
{
    ui->Button1->setFocus();
    QDialog::showEvent(event);
}

// Qt re-centres a dialog on its next showing unless it counts as moved by the user.
void TForm2::hideEvent(QHideEvent* event)
{
    setAttribute(Qt::WA_Moved);
    QDialog::hideEvent(event);
}

// QDialog closes on Escape; this dialog does not, and tells a screen reader's user how to close it. The Close
// button's letter works without Alt too, since no control of the dialog takes text.
void TForm2::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        TellWhatToDoInstead(*this, tr("Press Enter to close."));
        event->accept();
        return;
    }
    if (TypesAccessLetter(ui->Button1->text(), *event)) {
        ui->Button1->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
