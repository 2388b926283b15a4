#pragma once

#include <QString>

// Code page 949 (Korean Windows): what existing installations, printers and files of the office
// can hold.
namespace Cp949 {

// True when `text` goes into code page 949 and comes back unchanged.
bool holds(const QString &text);

// `text` without the characters code page 949 cannot hold.
QString keepHeld(const QString &text);

} // namespace Cp949
