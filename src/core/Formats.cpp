#include "Formats.h"

#include <cmath>
#include <cstdio>

namespace Won {

QString grouped(double amount)
{
    if (!std::isfinite(amount))
        return QString();
    const double whole = std::round(amount); // half away from zero
    char buffer[400];
    const int n = std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(whole));
    if (n <= 0 || n >= int(sizeof buffer))
        return QString();

    QString text;
    text.reserve(n + n / 3 + 1);
    if (whole < 0)
        text += u'-';
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            text += u',';
        text += QLatin1Char(buffer[i]);
    }
    return text;
}

QString withSign(double amount)
{
    const QString text = grouped(amount);
    if (text.isEmpty())
        return text;
    // The stored texts hold a backslash here, which Korean Windows fonts draw as the won sign;
    // we show the sign itself, after the minus as the stored format places it.
    if (text.startsWith(u'-'))
        return QStringLiteral("-₩") + text.mid(1);
    return u'₩' + text;
}

QString plain(double amount)
{
    if (!std::isfinite(amount))
        return QString();
    if (amount == 0)
        return QStringLiteral("0"); // never "-0"
    if (amount == std::trunc(amount))
        return QString::number(amount, 'f', 0);
    return QString::number(amount, 'g', 15);
}

bool parse(const QString &text, double *amount)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < t.size() && t.at(i).isSpace())
            ++i;
    };
    auto isWonSign = [](QChar c) { return c == u'₩' || c == u'\\' || c == u'￦'; };

    // "-₩1,234", "₩-1,234", "- 1234": at most one minus and one won sign before the digits.
    bool negative = false;
    bool won = false;
    for (;;) {
        if (i >= t.size())
            return false;
        const QChar c = t.at(i);
        if (c == u'-' && !negative) {
            negative = true;
        } else if (isWonSign(c) && !won) {
            won = true;
        } else {
            break;
        }
        ++i;
        skipBlanks();
    }

    // Digits with optional separators, then an optional fraction (a focused field may show one).
    QByteArray number;
    if (negative)
        number += '-';
    bool digitSeen = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= u'0' && c <= u'9') {
            number += char(c.unicode());
            digitSeen = true;
        } else if (c == u',' && digitSeen) {
            continue;
        } else {
            break;
        }
    }
    if (!digitSeen)
        return false;
    if (i < t.size() && t.at(i) == u'.') {
        number += '.';
        ++i;
        const qsizetype start = i;
        for (; i < t.size() && t.at(i) >= u'0' && t.at(i) <= u'9'; ++i)
            number += char(t.at(i).unicode());
        if (i == start)
            return false;
    }
    if (i != t.size())
        return false;

    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    if (amount)
        *amount = value == 0 ? 0.0 : value;
    return true;
}

} // namespace Won
