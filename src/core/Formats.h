#pragma once

#include <QString>

// Won amounts as shown on screens and paper.
namespace Won {

// "#,##0": thousands separators, whole won.
QString grouped(double amount);
// "\#,##0": the same with the won sign in front ("₩1,234").
QString withSign(double amount);
// Plain number in general format, as a focused amount field shows it ("1234567").
QString plain(double amount);
// Parses a typed amount (digits, optional separators, sign, won sign); false when not a number.
bool parse(const QString &text, double *amount);

} // namespace Won
