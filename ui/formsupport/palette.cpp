/*
 * Puts a form and its menus in a light palette and lays colours from widget properties over it.
 * KeepLightPalette hands the form a child object that applies the palette at once and again
 * whenever the application's palette changes.
 */
#include "ui/formsupport/palette.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace varnel {
namespace {

bool isLight(const QPalette& palette)
{
    auto lighter = [&](QPalette::ColorRole background, QPalette::ColorRole text) {
        return palette.color(background).lightness() > palette.color(text).lightness();
    };
    // All three pairs must pass, and strictly: a light window with dark fields fails, and so does
    // equal lightness.
    return lighter(QPalette::Window, QPalette::WindowText) && lighter(QPalette::Base, QPalette::Text) &&
           lighter(QPalette::Button, QPalette::ButtonText);
}

class PaletteKeeper : public QObject
{
public:
    explicit PaletteKeeper(QWidget* form) : QObject(form), form_(form)
    {
        apply();
        form->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The form's own setPalette sends PaletteChange, a different type, so apply() does not set
        // itself off again.
        if (event->type() == QEvent::ApplicationPaletteChange)
            apply();
        return false;
    }

private:
    void apply() const
    {
        const QPalette desktop = QApplication::palette();
        const QPalette palette = isLight(desktop) ? desktop : form_->style()->standardPalette();
        form_->setPalette(palette);
        // Comes after setPalette, which would otherwise overwrite the form's own colours.
        ApplyColourProperties(*form_);
        // Menus get the palette without those colours, and only menus that exist by now are found.
        for (QMenu* menu : form_->findChildren<QMenu*>())
            menu->setPalette(palette);
    }

    QWidget* form_;
};

} // namespace

void ApplyColourProperties(QWidget& widget)
{
    const QString fontColor = widget.property("fontColor").toString();
    const QString color = widget.property("color").toString();
    if (fontColor.isEmpty() && color.isEmpty())
        return;
    QPalette palette = widget.palette();
    if (!fontColor.isEmpty()) {
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, QColor(fontColor));
    }
    if (!color.isEmpty()) {
        palette.setColor(QPalette::Window, QColor(color));
        // A plain child widget does not paint its Window colour unless it fills its background.
        widget.setAutoFillBackground(true);
    }
    widget.setPalette(palette);
}

void KeepLightPalette(QWidget& form)
{
    new PaletteKeeper(&form);
}

} // namespace varnel
