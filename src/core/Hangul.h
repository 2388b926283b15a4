#pragma once

#include <QString>

// Amount written in Korean number words: style 1 Hanja numerals (壹貳參…, used everywhere in
// the program), style 2 Hangul numerals (일이삼…). No separators, currency word or suffix.
QString AmountToHangul(int style, long double amount);

// The digits of a text, in order ("  12,345 ㎡ " -> "12345").
QString ExtractDigits(const QString &text);
