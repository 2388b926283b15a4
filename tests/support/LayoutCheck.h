#pragma once

#include "reports/PageModel.h"

#include <QHash>
#include <QStringList>

// Checks of a laid-out page, read from the page model with the renderer's own layout rule:
// every value stays inside its cell, and no cell lies over the form's fixed texts, over
// another cell or across a ruled frame.
namespace LayoutCheck {

// One line per fault, naming the label and what it runs into; empty when the page is sound.
// Labels holding a single character (ticks between brackets) are checked for their box only.
QStringList faults(const Report::Page &page, int pageNumber = 1);

// Labels whose text had to be cut to stay in its cell (shown with the clipped mark).
QStringList clipped(const Report::Page &page);

// Widths of the text columns of db/schema.sql (column name -> N of VARCHAR(N)).
QHash<QString, int> columnWidths();

// A text of `bytes` bytes in code page 949: Hangul (two bytes each) in words of five,
// as wide as a value of that column can be.
QString fullWidthText(int bytes);

} // namespace LayoutCheck
