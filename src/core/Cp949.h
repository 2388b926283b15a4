#pragma once

#include <QString>

// Code page 949 (Korean Windows): what existing installations, printers and files of the office
// can hold.
namespace Cp949 {

// Microsoft's table ("windows-949"). ICU's alias "CP949" names IBM's 949 instead, which writes
// the backslash as byte 0x82 and lacks the UHC syllables.
const char *codecName();

// True when `text` goes into code page 949 and comes back unchanged.
bool holds(const QString &text);

// `text` without the characters code page 949 cannot hold.
QString keepHeld(const QString &text);

} // namespace Cp949
