#pragma once

// The program's constant texts (plain ASCII, kept as std::string_view in the theory tables) as
// the toolkit's strings.

#include <QString>
#include <string_view>

inline QString qstr(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
