/*
 * Pure helpers of the register screen: reading and writing area numbers, switching an area box
 * between ㎡ and 평, and cutting text to a byte budget in code page 949.
 */
#include "RegisterRules.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringEncoder>

#include <cmath>

namespace AreaUnits {

bool parse(const QString &text, double *value)
{
    // Accepts "12", "12.", ".5" and "-3.25"; rejects "1,234", "1e3" and empty text.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return false;
    bool ok = false;
    // The C locale reads the point as decimal separator whatever the user's locale; a leading '+'
    // is dropped before conversion.
    const double v = QLocale::c().toDouble(t.startsWith(u'+') ? t.mid(1) : t, &ok);
    if (ok && value)
        *value = v;
    return ok;
}

QString format(double value)
{
    // Works on the magnitude: 1234567.891 gives "1234567.891", commas go in at 4 and then 1,
    // "1,234,567.891".
    QString fixed = QLocale::c().toString(std::fabs(value), 'f', 3);
    const qsizetype point = fixed.indexOf(u'.');
    for (qsizetype at = point - 3; at > 0; at -= 3)
        fixed.insert(at, u',');
    // -0.000 reads as 0.000
    const bool negative = value < 0 && fixed.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return negative ? u'-' + fixed : fixed;
}

Toggle toggle(const QString &caption, const QString &text)
{
    const bool toSquareMetres = caption == kPyeong;
    // From 평 to ㎡, otherwise to 평: "10" under 평 becomes 33.058 under ㎡.
    Toggle t{true, toSquareMetres ? kSquareMetre : kPyeong, text};
    if (text.trimmed().isEmpty())
        return t;
    double v = 0;
    if (!parse(text, &v))
        return {false, caption, text};
    // Zero or negative numbers switch the caption but keep their text.
    if (v > 0)
        t.text = format(v * (toSquareMetres ? kSquareMetresPerPyeong : kPyeongPerSquareMetre));
    return t;
}

} // namespace AreaUnits

QString leadingCp949(const QString &text, int bytes)
{
    QStringEncoder encoder(QStringEncoder("windows-949").isValid() ? "windows-949" : "CP949");
    int used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        // A surrogate pair is encoded as one character, so it is never split.
        const qsizetype next = end + (text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1);
        const QByteArray encoded = encoder.encode(QStringView(text).sliced(end, next - end));
        // Stops at the first character that would overflow: twenty bytes of Hangul hold ten
        // syllables.
        if (used + encoded.size() > bytes)
            break;
        used += encoded.size();
        end = next;
    }
    return text.left(end);
}

