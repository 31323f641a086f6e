#include "ui/forms/main.h"
#include "ui_main.h"

#include "engine/names.h"
#include "engine/verdict.h"
#include "ui/forms/about.h"
#include "ui/formsupport/accessletters.h"
#include "ui/formsupport/dialogplacement.h"
#include "ui/formsupport/formproperties.h"
#include "ui/formsupport/modality.h"
#include "ui/formsupport/pageaccessibility.h"
#include "ui/formsupport/pageflow.h"
#include "ui/shell/messageboxes.h"
#include "ui/shell/weblinks.h"
#include "ui/widgets/namefield.h"
#include "ui/widgets/picture/picturebox.h"
#include "varnel/product.h"

#include <QKeyEvent>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>
#include <utility>

TForm1* Form1 = nullptr;
std::array<varnel::PictureBox*, varnel::VerdictTexts.size()> VerdictPictures{};

using namespace varnel;

namespace {

constexpr int ShownInterval = 2000;
constexpr int HiddenInterval = 600;
constexpr QSize ClientSize(736, 561);

// The program's own boxes are headed by its maker's name.
QString boxHeading()
{
    return QString::fromUtf8(MakerName);
}

// The engine's texts, which varnel-match prints in English, marked here for the window's translations.
constexpr std::array<const char*, VerdictTexts.size()> VerdictCaptions = {
    QT_TRANSLATE_NOOP("TForm1", "Friends"),  QT_TRANSLATE_NOOP("TForm1", "Lovers"),
    QT_TRANSLATE_NOOP("TForm1", "Admirers"), QT_TRANSLATE_NOOP("TForm1", "Suitable Marriage Partners"),
    QT_TRANSLATE_NOOP("TForm1", "Enemies"),  QT_TRANSLATE_NOOP("TForm1", "Sweethearts"),
};
static_assert(std::equal(VerdictCaptions.begin(), VerdictCaptions.end(), VerdictTexts.begin(), VerdictTexts.end(),
                         [](std::string_view caption, std::string_view text) { return caption == text; }));
constexpr const char* InvalidNameCaption =
    QT_TRANSLATE_NOOP("TForm1", "Enter a valid name? The name may contain invalid characters.");
static_assert(InvalidNameCaption == InvalidNameMessage);

// QTimer::setInterval restarts the countdown even for the interval it already has.
void setTimerInterval(QTimer& timer, int milliseconds)
{
    if (timer.interval() != milliseconds)
        timer.setInterval(milliseconds);
}

// A menu command runs once the trigger has returned: the exit question and the About dialog are modal, and must not
// hold up whoever triggered the command, such as a screen reader's call, which waits for its answer.
template <typename Handler> void connectMenuCommand(QAction* item, QWidget* form, Handler handler)
{
    ConnectHandler(item, &QAction::triggered, form, std::move(handler), Qt::QueuedConnection);
}

// The form marks each verdict's picture with the number of its verdict.
std::array<PictureBox*, VerdictTexts.size()> verdictPicturesOf(const QWidget& form)
{
    std::array<PictureBox*, VerdictTexts.size()> pictures{};
    for (PictureBox* picture : form.findChildren<PictureBox*>()) {
        const int verdict = picture->property("verdict").toInt();
        if (verdict >= 1 && verdict <= static_cast<int>(pictures.size()))
            pictures[verdict - 1] = picture;
    }
    if (std::ranges::count(pictures, nullptr) > 0)
        throw std::logic_error("The main window's form does not mark a picture for each verdict");
    return pictures;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>())
{
    InstallAccessibleInterfaces(*this);
    ui->setupUi(this);
    setWindowTitle(QString::fromUtf8(ProductTitle));
    ui->Label10->setText(HostNameOf(HomePageAddress));
    ApplyFormProperties(this);
    PressButtonsAtOnceOnAccessLetters(*this);
    NameControlsAsRead(*this);
    resize(ClientSize.width(), ClientSize.height() + ui->MainMenu1->sizeHint().height());
    ui->PageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
    LoadFormPictures(*this);
    VerdictPictures = verdictPicturesOf(*this);
    // A default QTimer is coarse: its phases would run up to 5 % short or long.
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(ShownInterval);
    connectHandlers();
    Timer1.start();
}

TForm1::~TForm1()
{
    VerdictPictures = {};
}

void TForm1::connectHandlers()
{
    ConnectHandler(ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(ui->Button1); });
    ConnectHandler(ui->Button2, &QPushButton::clicked, this, [this] { Button2Click(ui->Button2); });
    ConnectHandler(ui->Button3, &QPushButton::clicked, this, [this] { Button3Click(ui->Button3); });
    ConnectHandler(ui->Button4, &QPushButton::clicked, this, [this] { Button4Click(ui->Button4); });
    ConnectHandler(ui->Button5, &QPushButton::clicked, this, [this] { Button5Click(ui->Button5); });
    ConnectHandler(ui->Button6, &QPushButton::clicked, this, [this] { Button6Click(ui->Button6); });
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(&Timer1); });
    connectMenuCommand(ui->Exit1, this, [this] { Exit1Click(ui->Exit1); });
    connectMenuCommand(ui->Contents1, this, [this] { Contents1Click(ui->Contents1); });
    connectMenuCommand(ui->About1, this, [this] { About1Click(ui->About1); });
    ConnectHandler(ui->Label10, &LinkLabel::clicked, this, [this] { Label10Click(ui->Label10); });
    KeepMenusShutBehindModalWindows(*this);
}

// FormShow runs as the window is shown, before Qt shows the window's controls: so the page that the form
// stores as the active one is never shown, nor laid out.
void TForm1::setVisible(bool visible)
{
    if (visible && isHidden())
        FormShow(this);
    QMainWindow::setVisible(visible);
}

// Laid out at its stored size by now, but not yet on the screen.
void TForm1::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        InsetPagesToDesignSize(*ui->PageControl1);
        PlaceCentredOnScreen(*this);
    }
    QMainWindow::showEvent(event);
}

void TForm1::FormShow(QObject*)
{
    SetTabVisible(*ui->PageControl1, ui->TabSheet2, false);
    SetTabVisible(*ui->PageControl1, ui->TabSheet3, false);
    SetTabVisible(*ui->PageControl1, ui->TabSheet4, false);
    SetActivePage(*ui->PageControl1, ui->TabSheet1);
}

void TForm1::changePage(QWidget* firstSheet, bool firstVisible, QWidget* secondSheet, bool secondVisible)
{
    SetTabVisible(*ui->PageControl1, firstSheet, firstVisible);
    SetTabVisible(*ui->PageControl1, secondSheet, secondVisible);
    if (QWidget* control = firstControlOf(shownSheet()))
        control->setFocus();
}

void TForm1::Button1Click(QObject*)
{
    changePage(ui->TabSheet1, false, ui->TabSheet2, true);
    setTimerInterval(Timer1, ShownInterval);
}

void TForm1::Button2Click(QObject*)
{
    if (!continueWithName(*ui->ComboBox1, GuyName))
        return;
    changePage(ui->TabSheet3, true, ui->TabSheet2, false);
    setTimerInterval(Timer1, ShownInterval);
    ui->Label5->setText(ui->ComboBox1->currentText());
}

void TForm1::Button3Click(QObject*)
{
    changePage(ui->TabSheet1, true, ui->TabSheet2, false);
}

void TForm1::Button4Click(QObject*)
{
    if (!continueWithName(*ui->ComboBox2, LadyName))
        return;
    const bool secondAnd = takesSecondAnd(ui->ComboBox2->currentText());
    // Said as the page change moves the focus to the page, before the lines below are filled.
    const QString sentence =
        secondAnd ? tr("%1 and %2 are %3", "before a name that takes the second and") : tr("%1 and %2 are %3");
    SetPageSummary(*ui->TabSheet4, *ui->Button6,
                   sentence.arg(ui->Label5->text(), ui->ComboBox2->currentText(), verdictText()));
    changePage(ui->TabSheet4, true, ui->TabSheet3, false);
    setTimerInterval(Timer1, ShownInterval);
    ui->Label6->setText(secondAnd ? tr("and", "before a name that takes the second and") : tr("and"));
    ui->Label7->setText(ui->ComboBox2->currentText());
    fillVerdict();
}

void TForm1::Button5Click(QObject*)
{
    changePage(ui->TabSheet3, false, ui->TabSheet2, true);
}

void TForm1::Button6Click(QObject*)
{
    changePage(ui->TabSheet4, false, ui->TabSheet1, true);
}

// Image2 and Label1 are only ever toggled together, so they stay in step. They blink for the eye only: a screen
// reader goes on reading the title and hears nothing of the blink.
void TForm1::Timer1Timer(QObject*)
{
    ui->Image2->setPainted(!ui->Image2->painted());
    ui->Label1->setPainted(!ui->Label1->painted());
    setTimerInterval(Timer1, ui->Label1->painted() ? ShownInterval : HiddenInterval);
}

void TForm1::Exit1Click(QObject*)
{
    if (ShowMessageBox({tr("Are you sure you want to exit?"), boxHeading(), BoxButtons::YesNo, BoxIcon::Question}) ==
        BoxAnswer::Yes)
        close();
}

void TForm1::Contents1Click(QObject*)
{
    OpenWebPage(HelpPageAddress);
}

void TForm1::About1Click(QObject*)
{
    Form2->exec();
}

void TForm1::Label10Click(QObject*)
{
    OpenWebPage(HomePageAddress);
}

// The field shows the trimmed text whatever the outcome; the stored name is kept as soon as there is one.
bool TForm1::continueWithName(NameField& field, std::u32string& storedName)
{
    const AcceptedName prepared = AcceptName(field.nameText());
    field.setNameText(prepared.trimmed);
    if (prepared.name)
        storedName = *prepared.name;
    if (!prepared.accepted) {
        ShowMessageBox({tr(InvalidNameCaption), boxHeading(), BoxButtons::Ok, BoxIcon::Warning});
        return false;
    }
    if (field.findSameName(storedName) < 0)
        field.addName(prepared.trimmed);
    return true;
}

void TForm1::fillVerdict()
{
    for (PictureBox* picture : VerdictPictures)
        picture->setVisible(false);
    ui->Label9->setText(verdictText());
    VerdictPictures[ComputeVerdict(GuyName, LadyName) - 1]->setVisible(true);
}

// Some languages change their "and" before a name that begins with a certain sound: Spanish writes e, not y,
// before the sound i (Ignacio e Isabel, but Pedro y Hielo). Each translation names those names by a regular
// expression matched at the start of the lady's name, letter case not counting; the source text matches none.
bool TForm1::takesSecondAnd(const QString& ladyName)
{
    const QRegularExpression names(
        tr("(?!)",
           "a regular expression for the start of the names before which and takes its second form; (?!) matches none"),
        QRegularExpression::CaseInsensitiveOption);
    return names.match(ladyName, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
        .hasMatch();
}

QString TForm1::verdictText() const
{
    return tr(VerdictCaptions[ComputeVerdict(GuyName, LadyName) - 1]);
}

QWidget* TForm1::shownSheet() const
{
    return ui->PageControl1->count() > 0 && ui->PageControl1->isTabVisible(ui->PageControl1->currentIndex())
               ? ui->PageControl1->currentWidget()
               : nullptr;
}

QWidget* TForm1::firstControlOf(QWidget* sheet) const
{
    if (sheet == ui->TabSheet2)
        return ui->ComboBox1;
    if (sheet == ui->TabSheet3)
        return ui->ComboBox2;
    return defaultButtonOf(sheet); // the only control of the Welcome and Result pages that takes the focus
}

QPushButton* TForm1::defaultButtonOf(QWidget* sheet) const
{
    if (!sheet)
        return nullptr;
    for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
        if (button->isDefault())
            return button;
    }
    return nullptr;
}

// On a button, a caption's access letter works without Alt too; in the name field it is text.
bool TForm1::pressButtonForAccessLetter(const QKeyEvent& key)
{
    QWidget* sheet = shownSheet();
    if (!sheet || !qobject_cast<QPushButton*>(focusWidget()))
        return false;
    for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
        if (TypesAccessLetter(button->text(), key)) {
            button->click();
            return true;
        }
    }
    return false;
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter) {
        if (QPushButton* button = defaultButtonOf(shownSheet())) {
            button->click();
            return;
        }
    }
    if (pressButtonForAccessLetter(*event))
        return;
    QMainWindow::keyPressEvent(event);
}
