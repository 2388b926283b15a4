/*
 * Converts between the contract screens' widgets and stored column values by each field's Kind.
 * take reads one widget into a QVariant and put writes a value back. takeAll and putAll walk a
 * table's fields through the WidgetOf lookup to build or show a whole row, blanking joint-only
 * columns unless joint brokerage is on. For takeAll that is the Joint check box on screen; for
 * putAll it is a Joint column holding "Y". limitToColumns caps text boxes at the column widths the
 * database reports, and invalidDateBox finds the first DateParts box whose date is not a calendar
 * date.
 */
#include "FieldBinding.h"

#include "DatePartsField.h"
#include "DatePickerField.h"

#include "core/MemoText.h"
#include "data/ColumnWidths.h"
#include "shell/input/AmountField.h"
#include "shell/input/CodeCombo.h"
#include "shell/input/InputGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlDatabase>

using ContractFields::Field;
using ContractFields::Kind;

namespace FieldBinding {

namespace {

// The database stores a null text as null; the empty text must be an empty, non-null string.
QString nonNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// KeepBlanks keeps surrounding spaces as typed. Without BlankIsNull, a null result is turned into
// the empty non-null string.
QString trimmed(const QString &text, const Field &f)
{
    const QString t = f.flags & ContractFields::KeepBlanks ? text : text.trimmed();
    return f.flags & ContractFields::BlankIsNull ? t : nonNull(t);
}

// The first Joint field whose widget is a QCheckBox decides. With no such field or widget the
// answer is false, so every JointOnly column is written blank.
bool jointChecked(const ContractFields::Table &table, const WidgetOf &widgetOf)
{
    for (const Field &f : *table.fields)
        if (f.kind == Kind::Joint)
            if (auto *box = qobject_cast<QCheckBox *>(widgetOf(f.name)))
                return box->isChecked();
    return false;
}

} // namespace

// w must be the widget type its field's kind is shown with, since each case casts it without a
// check.
QVariant take(const QWidget *w, const Field &f)
{
    switch (f.kind) {
    case Kind::Text:
        return trimmed(static_cast<const QLineEdit *>(w)->text(), f);
    case Kind::Memo: {
        // The memo is trimmed and converted for storage. The null rule is then applied again to
        // the converted text, so BlankIsNull also governs what forStorage returns.
        const QString memo = MemoText::forStorage(trimmed(static_cast<const QPlainTextEdit *>(w)->toPlainText(), f));
        return f.flags & ContractFields::BlankIsNull ? memo : nonNull(memo);
    }
    case Kind::Amount:
        return static_cast<const AmountField *>(w)->value();
    case Kind::Date: {
        const QString text = static_cast<const DatePickerField *>(w)->dateText();
        return f.flags & ContractFields::BlankIsNull ? text : nonNull(text);
    }
    case Kind::Choice:
        return trimmed(static_cast<const QComboBox *>(w)->currentText(), f);
    case Kind::CodeChoice:
        // The placeholder is no code.
        return nonNull(codeText(static_cast<const QComboBox *>(w)));
    case Kind::DateParts:
        // DatePartsField::of accepts either the field itself or one of its boxes; it takes a
        // non-const widget, hence the const_cast.
        return DatePartsField::of(const_cast<QWidget *>(w))->text();
    case Kind::Joint:
        // A joint box stores "Y" when checked and the empty string otherwise, never null.
        return static_cast<const QCheckBox *>(w)->isChecked() ? QStringLiteral("Y") : nonNull(QString());
    }
    return QVariant();
}

void put(QWidget *w, const Field &f, const QVariant &value)
{
    const QString text = value.toString();
    switch (f.kind) {
    case Kind::Text:
        static_cast<QLineEdit *>(w)->setText(text);
        break;
    case Kind::Memo:
        static_cast<QPlainTextEdit *>(w)->setPlainText(MemoText::forMemo(text));
        break;
    case Kind::Amount:
        static_cast<AmountField *>(w)->setValue(value.toDouble());
        break;
    case Kind::Date:
        static_cast<DatePickerField *>(w)->setDateText(text);
        break;
    case Kind::Choice: {
        auto *list = static_cast<QComboBox *>(w);
        // findText gives -1 for a text not in the list, which leaves the combo with no current
        // item rather than a wrong one.
        list->setCurrentIndex(list->findText(text, Qt::MatchExactly));
        break;
    }
    case Kind::CodeChoice: {
        // Nothing chosen: the placeholder again.
        auto *list = static_cast<QComboBox *>(w);
        // An empty code selects index 0, the placeholder. A code not in the list gives -1 and no
        // selection.
        list->setCurrentIndex(text.isEmpty() ? 0 : list->findText(text, Qt::MatchExactly));
        break;
    }
    case Kind::DateParts:
        DatePartsField::of(w)->setText(text);
        break;
    case Kind::Joint:
        // Only exactly "Y" checks the box; any other text, including "y", leaves it unchecked.
        static_cast<QCheckBox *>(w)->setChecked(text == QStringLiteral("Y"));
        break;
    }
}

QVariantMap takeAll(const ContractFields::Table &table, const WidgetOf &widgetOf)
{
    // Read once before the loop, so every JointOnly field in this row follows the same check box.
    const bool joint = jointChecked(table, widgetOf);
    QVariantMap row;
    for (const Field &f : *table.fields) {
        const QWidget *w = widgetOf(f.name);
        if (!w) {
            // An amount missing from the screen is still written, as 0.0. Any other missing field
            // is left out of the map entirely.
            if (f.kind == Kind::Amount)
                row.insert(f.column, 0.0);
        } else if ((f.flags & ContractFields::JointOnly) && !joint) {
            row.insert(f.column, nonNull(QString()));
        } else if (table.blanksMayBeNull) {
            // A copy gets BlankIsNull, so the table-wide rule overrides the field's own flags
            // without changing the table.
            Field withNulls = f;
            withNulls.flags |= ContractFields::BlankIsNull;
            row.insert(f.column, take(w, withNulls));
        } else {
            row.insert(f.column, take(w, f));
        }
    }
    return row;
}

void putAll(const ContractFields::Table &table, const QVariantMap &row, const WidgetOf &widgetOf)
{
    // The loop does not stop at the first Joint field; with several, the last one in table order
    // decides.
    bool joint = false;
    for (const Field &f : *table.fields)
        if (f.kind == Kind::Joint)
            joint = row.value(f.column).toString() == QStringLiteral("Y");
    for (const Field &f : *table.fields)
        if (QWidget *w = widgetOf(f.name))
            put(w, f, (f.flags & ContractFields::JointOnly) && !joint ? QVariant(QString()) : row.value(f.column));
}

void limitToColumns(const ContractFields::Table &table, const QString &connectionName, const WidgetOf &widgetOf)
{
    // Passing false to QSqlDatabase::database fetches the named connection without opening it.
    const QHash<QString, int> widths = ColumnWidths::of(QSqlDatabase::database(connectionName, false), table.name);
    for (const Field &f : *table.fields)
        if (f.kind == Kind::Text)
            InputGuard::limit(qobject_cast<QLineEdit *>(widgetOf(f.name)), widths.value(f.column));
}

// The first bad box in table order is returned, so the focus goes to the earliest faulty date.
QLineEdit *invalidDateBox(const ContractFields::Table &table, const WidgetOf &widgetOf)
{
    for (const Field &f : *table.fields)
        if (f.kind == Kind::DateParts)
            if (DatePartsField *d = DatePartsField::of(widgetOf(f.name)))
                if (QLineEdit *bad = d->invalidBox())
                    return bad;
    return nullptr;
}

} // namespace FieldBinding
