#pragma once

#include <QString>

// Memo texts (notes, special terms, clauses) are stored with Windows line breaks, as the office's
// existing rows hold them; memos on screen hold plain "\n".
namespace MemoText {

// Text as a memo shows it: every stored line break becomes "\n".
inline QString forMemo(const QString &stored)
{
    QString s = stored;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Text as it is stored: every line break "\r\n".
inline QString forStorage(const QString &memo)
{
    return forMemo(memo).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// Text as a grid cell shows it: on one line, one blank per line break.
inline QString forGrid(const QString &stored)
{
    return forMemo(stored).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace MemoText
