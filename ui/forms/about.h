#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TForm2;
}

/// The About dialog: product, version, maker, the maker's logo, a portrait and a link to the maker's blog.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    void Label4Click(QObject* Sender);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void placeOverMainWindow();

    const std::unique_ptr<Ui::TForm2> ui;
    bool placed_ = false;
};

/// The About dialog, once created.
extern TForm2* Form2;
