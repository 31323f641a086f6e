#pragma once

#include "engine/verdict.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <memory>
#include <string>

namespace Ui {
class TForm1;
}
namespace varnel {
class NameField;
class PictureBox;
} // namespace varnel
class QPushButton;
class QWidget;

/// The main window: the four-page wizard that takes the two names and shows their verdict.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    void FormShow(QObject* Sender);
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Button3Click(QObject* Sender);
    void Button4Click(QObject* Sender);
    void Button5Click(QObject* Sender);
    void Button6Click(QObject* Sender);
    void Timer1Timer(QObject* Sender);
    void Exit1Click(QObject* Sender);
    void Contents1Click(QObject* Sender);
    void About1Click(QObject* Sender);
    void Label10Click(QObject* Sender);

    void setVisible(bool visible) override;

    QTimer Timer1;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void connectHandlers();
    void changePage(QWidget* firstSheet, bool firstVisible, QWidget* secondSheet, bool secondVisible);
    bool continueWithName(varnel::NameField& field, std::u32string& storedName);
    void fillVerdict();
    static bool takesSecondAnd(const QString& ladyName);
    QString verdictText() const;
    QWidget* shownSheet() const;
    QWidget* firstControlOf(QWidget* sheet) const;
    QPushButton* defaultButtonOf(QWidget* sheet) const;
    bool pressButtonForAccessLetter(const QKeyEvent& key);

    const std::unique_ptr<Ui::TForm1> ui;
    std::u32string GuyName;
    std::u32string LadyName;
};

/// The main window, once created.
extern TForm1* Form1;

/// The verdict pictures, indexed by verdict number minus one.
extern std::array<varnel::PictureBox*, varnel::VerdictTexts.size()> VerdictPictures;
