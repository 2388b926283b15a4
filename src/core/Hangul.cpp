#include "Hangul.h"

#include <cmath>
#include <cstdio>

namespace {

struct Numerals
{
    const char16_t *digits; // digits 1 to 9
    const char16_t *places; // tens, hundreds, thousands
    const char16_t *groups; // 10^4, 10^8, 10^12
};

constexpr Numerals kHanja{u"壹貳參四五六七八九", u"拾百阡", u"萬億兆"};
constexpr Numerals kHangul{u"일이삼사오육칠팔구", u"십백천", u"만억조"};

} // namespace

QString AmountToHangul(int style, long double amount)
{
    if (style != 1 && style != 2)
        return QString();
    const Numerals &names = style == 2 ? kHangul : kHanja;

    // The group names end at 兆 (10^12), so the walk covers up to 16 digits (阡兆 at 10^15);
    // larger amounts, infinities and NaN have no words and give the empty text.
    const long double whole = std::floor(std::fabs(amount)); // the fraction is dropped, not rounded
    if (!std::isfinite(whole) || whole >= 1e16L)
        return QString();

    char buffer[32];
    const int n = std::snprintf(buffer, sizeof buffer, "%.0Lf", whole);
    if (n <= 0 || n >= int(sizeof buffer))
        return QString();

    QString result;
    bool groupHasDigit = false;
    for (int i = 0; i < n; ++i) {
        const int digit = buffer[i] - '0';
        const int p = n - 1 - i;
        const int g = p / 4;
        const int q = p % 4;
        if (digit > 0) {
            result += QChar(names.digits[digit - 1]);
            if (q > 0)
                result += QChar(names.places[q - 1]);
            groupHasDigit = true;
        }
        if (q == 0 && groupHasDigit) {
            if (g > 0)
                result += QChar(names.groups[g - 1]);
            groupHasDigit = false;
        }
    }
    return result;
}

QString ExtractDigits(const QString &text)
{
    QString digits;
    for (const QChar c : text.trimmed()) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    return digits;
}
