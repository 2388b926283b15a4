#pragma once

#include <QString>

// The register's small rules, kept apart from the widgets.

namespace AreaUnits {

inline const QString kSquareMetre = QStringLiteral("㎡");
inline const QString kPyeong = QStringLiteral("평");

// Two separate factors, as offices have always used them; they are not reciprocals.
inline constexpr double kSquareMetresPerPyeong = 3.3058;
inline constexpr double kPyeongPerSquareMetre = 0.3025;

// An area as typed: optional sign, digits with an optional decimal point, nothing else
// (surrounding blanks aside). False for anything else, thousands separators included.
bool parse(const QString &text, double *value);

// "#,##0.##0": thousands separators and exactly three decimals, rounded.
QString format(double value);

struct Toggle
{
    bool ok = true;  // false: the text is no number; caption and text stay as they are
    QString caption; // the unit button's new caption
    QString text;    // the area box's new text
};

// Pressing the unit button beside an area box: the caption switches between ㎡ and 평 and a
// positive number is converted into the new unit. An empty box only switches the caption.
Toggle toggle(const QString &caption, const QString &text);

} // namespace AreaUnits

// The longest start of `text` that fits into `bytes` bytes of code page 949, never ending inside
// a two-byte character.
QString leadingCp949(const QString &text, int bytes);

