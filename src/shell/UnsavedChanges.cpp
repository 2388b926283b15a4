#include "UnsavedChanges.h"

#include "Platform.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

const QString UnsavedChanges::kQuestion =
    QStringLiteral("  변경된 내용이 저장되지 않았습니다.  \n\n  저장하시겠습니까?  ");

namespace {

// How a document goes to paper is a choice of the moment, not part of the record.
bool isPrintOption(const QWidget *w)
{
    const QString name = w->objectName();
    return name == QLatin1String("rb_Preview") || name == QLatin1String("rb_Printer")
           || name == QLatin1String("e_Pages");
}

} // namespace

UnsavedChanges::UnsavedChanges(QWidget *form, std::function<void()> save)
    : QObject(form), m_form(form), m_save(std::move(save))
{
    markSaved();
}

// An invalid value: not an input of the record.
QVariant UnsavedChanges::valueOf(const QWidget *w)
{
    if (isPrintOption(w) || w->property("notRecordData").toBool())
        return {};
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->isReadOnly() ? QVariant() : QVariant(e->text());
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(w))
        return p->isReadOnly() ? QVariant() : QVariant(p->toPlainText());
    if (auto *t = qobject_cast<const QTextEdit *>(w))
        return t->isReadOnly() ? QVariant() : QVariant(t->toPlainText());
    if (auto *s = qobject_cast<const QAbstractSpinBox *>(w))
        return s->isReadOnly() ? QVariant() : QVariant(s->text());
    if (auto *b = qobject_cast<const QCheckBox *>(w))
        return b->isChecked();
    if (auto *r = qobject_cast<const QRadioButton *>(w))
        return r->isChecked();
    return {};
}

void UnsavedChanges::markSaved()
{
    m_saved.clear();
    const auto widgets = m_form->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // A line edit inside a combo box or spin box is that input's own part.
        if (qobject_cast<QLineEdit *>(w) && (qobject_cast<QComboBox *>(w->parentWidget())
                                             || qobject_cast<QAbstractSpinBox *>(w->parentWidget())))
            continue;
        const QVariant value = valueOf(w);
        if (value.isValid())
            m_saved.append({w, value});
    }
}

bool UnsavedChanges::hasChanges() const
{
    for (const Input &input : m_saved)
        if (input.widget && valueOf(input.widget) != input.value)
            return true;
    return false;
}

bool UnsavedChanges::allowClose(const QList<UnsavedChanges *> &parts, IMessages &messages, QWidget *parent)
{
    QList<UnsavedChanges *> changed;
    for (UnsavedChanges *part : parts)
        if (part && part->hasChanges())
            changed.append(part);
    if (changed.isEmpty())
        return true;
    switch (messages.askToSave(kQuestion, parent)) {
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        return false;
    case SaveChoice::Save:
        break;
    }
    for (UnsavedChanges *part : changed)
        part->save();
    // A failed or refused save keeps the form open with what was typed; its message has been shown.
    for (UnsavedChanges *part : changed)
        if (part->hasChanges())
            return false;
    return true;
}
