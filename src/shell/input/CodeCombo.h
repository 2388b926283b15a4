#pragma once

#include <QComboBox>
#include <QStringList>

// Drop-down lists that follow a code list: a fixed placeholder at index 0 means "nothing
// chosen", the entries follow in order, and the list is never editable.

// Clears the list, puts the placeholder at index 0 and the entries after it, selects index 0.
void fillCodeCombo(QComboBox *combo, const QString &placeholder, const QStringList &entries);
// Fills the list from a code list of the database (the statement decides the order). A list
// that cannot be read holds only its placeholder.
void fillCodeCombo(QComboBox *combo, const QString &placeholder, const QString &connectionName,
                   const QString &listId, const QString &statement);
// Selects the entry with exactly this text, or the placeholder when there is none.
void selectCodeText(QComboBox *combo, const QString &text);
// The chosen entry, or the empty text when the placeholder is selected.
QString codeText(const QComboBox *combo);

// A code list whose closed drop-down can hand the focus on to the next field, so choosing an
// entry with the mouse continues the typing flow of a document.
class CodeComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CodeComboBox(QWidget *parent = nullptr);

    void setFocusNextOnClose(bool on) { m_focusNextOnClose = on; }
    bool focusNextOnClose() const { return m_focusNextOnClose; }

    void hidePopup() override;

private:
    bool m_focusNextOnClose = false;
};
