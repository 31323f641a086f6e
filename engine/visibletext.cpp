#include "engine/visibletext.h"

#include "engine/letters.h"
#include "engine/nametext.h"

#include <QChar>
#include <QString>

#include <cstdio>

namespace varnel {
namespace {

constexpr std::string_view VisibleSpace = "\u2420";
// Carries a combining mark that is shown on its own, so it does not sit on the separating space.
constexpr std::string_view DottedCircle = "\u25CC";

// Unicode's default-ignorable characters are drawn as nothing, and so are many of the categories below.
bool isInvisible(char32_t c)
{
    if (IsDefaultIgnorable(c))
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

bool isCombiningMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// Appends the character as it is shown; true when that is a glyph a following combining mark may sit on.
bool appendVisible(char32_t c, SpaceShown space, std::string& out)
{
    if (c == U' ') {
        out += space == SpaceShown::AsSymbol ? VisibleSpace : " ";
        return false;
    }
    if (isInvisible(c)) {
        char notation[16];
        std::snprintf(notation, sizeof notation, "<U+%04X>", static_cast<unsigned>(c));
        out += notation;
        return false;
    }
    out += Utf8FromNameText({&c, 1});
    return true;
}

} // namespace

std::string VisibleText(std::u32string_view text, SpaceShown space)
{
    std::string visible;
    bool hasBase = false;
    for (const char32_t c : text) {
        // A mark with no glyph of its own name before it would sit on what comes before the text, or on the
        // space or the notation of an invisible character.
        if (!hasBase && isCombiningMark(c) && !isInvisible(c))
            visible += DottedCircle;
        hasBase = appendVisible(c, space, visible);
    }
    return visible;
}

std::string VisibleUtf8(std::string_view bytes)
{
    const QString text = QString::fromUtf8(bytes);
    return VisibleText(text.toStdU32String(), SpaceShown::AsItself);
}

} // namespace varnel
