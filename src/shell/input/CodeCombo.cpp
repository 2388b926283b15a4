/*
 * Helpers for lists whose index 0 is a placeholder meaning "nothing chosen", filled either from
 * given entries or from a database code list. CodeComboBox can move the focus on after its popup
 * closes.
 */
#include "CodeCombo.h"

#include "data/ReferenceTables.h"

#include <QSqlDatabase>

#include <QTimer>

void fillCodeCombo(QComboBox *combo, const QString &placeholder, const QStringList &entries)
{
    combo->setEditable(false);
    combo->clear();
    combo->addItem(placeholder);
    combo->addItems(entries);
    combo->setCurrentIndex(0);
}

void selectCodeText(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // findText gives -1 when nothing matches; both -1 and 0 select the placeholder, so an empty or
    // unknown text shows "nothing chosen".
    combo->setCurrentIndex(index > 0 ? index : 0);
}

QString codeText(const QComboBox *combo)
{
    // The placeholder's own text is never returned as a value.
    return combo->currentIndex() > 0 ? combo->currentText() : QString();
}

CodeComboBox::CodeComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
}

void CodeComboBox::hidePopup()
{
    QComboBox::hidePopup();
    if (!m_focusNextOnClose)
        return;
    // The closing popup gives the focus back to the list first; move on after that.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            focusNextChild();
    });
}

void fillCodeCombo(QComboBox *combo, const QString &placeholder, const QString &connectionName,
                   const QString &listId, const QString &statement)
{
    // The connection is looked up by name without being opened here.
    fillCodeCombo(combo, placeholder,
                  ReferenceTables::codeList(QSqlDatabase::database(connectionName, false), listId, statement));
}
