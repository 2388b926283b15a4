#pragma once

#include "data/RecordStore.h"

#include <functional>
#include <optional>
#include <initializer_list>

class AmountField;
class DatePickerField;
class IMessages;
struct ScreenContext;

class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QString;
class QVBoxLayout;
class QWidget;

// The pieces every contract screen is built of, so that the kinds look and behave alike.
namespace ContractParts {

// The bar above the document (buttons, print choices) and one button on it.
QFrame *titleBar(QWidget *screen, const QString &name, QHBoxLayout **bar);
QPushButton *barButton(QFrame *titleBar, QHBoxLayout *bar, const QString &name, const QString &caption);

// A read-only key box (the contract's number and date, a listing's) with its caption, on `row`.
QLineEdit *keyBox(QWidget *keys, QHBoxLayout *row, const QString &name, const QString &caption, int width);

// The white sheet the contract is typed on; `doc` receives its layout.
QWidget *paper(QVBoxLayout **doc);
// The sheet, centred in `scroll`.
void centreInScroll(QWidget *paper, QScrollArea *scroll);

// A fixed text of the sheet.
QLabel *fixed(const QString &text, bool bold = false);
// The fields of a contract: a line of text, an amount shown in words (`onlyPositive`: changed
// only by a number above 0), a date picker that may be blank.
QLineEdit *textBox(const QString &name, const QString &accessible, int minWidth = 0);
AmountField *amountBox(const QString &name, const QString &accessible, bool onlyPositive);
DatePickerField *datePicker(const QString &name, const QString &accessible);

// Parts side by side; the part at `stretchAt` takes the room left, else the room stays at the end.
QWidget *row(std::initializer_list<QWidget *> parts, int stretchAt = -1);

// A contract save: `table` keyed by the screen's number and date (a new key is drawn with
// today's date), holding `values`, expected to be stored as `version` (RecordStore::version).
SaveRequest saveRequest(ScreenContext &ctx, const TableStatements &table, const QString &seq, const QString &dat,
                        const QVariantMap &values, const QByteArray &version);
// Saves `request` in the context's database. When another workstation changed or deleted the
// contract since it was read here, asks first: reload runs `reload`; nullopt when nothing was saved.
std::optional<SaveOutcome> saveAsking(ScreenContext &ctx, QWidget *screen, SaveRequest &request,
                                      const std::function<void()> &reload);

// Moves the focus to `target` after the focus change that is running now has finished. Meanwhile
// *redirecting is true, so a field the focus passes through on its way (the one the user was
// moving to) can skip its own exit rules. `screen` owns `redirecting`.
void focusLater(QWidget *screen, QWidget *target, bool *redirecting);

// Reads the stored contract again with `read` (false when nothing was shown; *readOk then tells a
// failed read from a missing row). When it is gone or unreadable, says so and closes `screen`:
// a save would otherwise overwrite it with what is on screen. Returns whether it is shown.
bool reloadOrClose(IMessages &messages, QWidget *screen, const std::function<bool(bool *readOk)> &read);

} // namespace ContractParts
