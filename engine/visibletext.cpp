#include "engine/visibletext.h"

#include "engine/nametext.h"

#include <QChar>
#include <QString>

#include <cstdio>

namespace varnel {
namespace {

constexpr std::string_view VisibleSpace = "\u2420";

bool isInvisible(char32_t c)
{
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

void appendVisible(char32_t c, SpaceShown space, std::string& out)
{
    if (c == U' ') {
        out += space == SpaceShown::AsSymbol ? VisibleSpace : " ";
    } else if (isInvisible(c)) {
        char notation[16];
        std::snprintf(notation, sizeof notation, "<U+%04X>", static_cast<unsigned>(c));
        out += notation;
    } else {
        out += Utf8FromNameText({&c, 1});
    }
}

} // namespace

std::string VisibleText(std::u32string_view text, SpaceShown space)
{
    std::string visible;
    for (const char32_t c : text)
        appendVisible(c, space, visible);
    return visible;
}

std::string VisibleUtf8(std::string_view bytes)
{
    const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return VisibleText(text.toStdU32String(), SpaceShown::AsItself);
}

} // namespace varnel
