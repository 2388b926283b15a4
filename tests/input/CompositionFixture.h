#pragma once

#include "shell/input/EnterNavigator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

// A form with every kind of text input the programs have, set up as their windows are (Enter
// navigation installed on the window).
class CompositionForm : public QWidget
{
public:
    CompositionForm()
    {
        setObjectName(QStringLiteral("compositionForm"));
        auto *layout = new QVBoxLayout(this);
        auto add = [&](QWidget *w, const char *name) {
            w->setObjectName(QLatin1String(name));
            layout->addWidget(w);
        };
        add(new QLineEdit, "lineA");
        add(new QLineEdit, "lineB");
        add(new QPlainTextEdit, "memo");
        add(new QTextEdit, "richMemo");
        auto *combo = new QComboBox;
        combo->setEditable(true);
        add(combo, "comboEdit");
        setGeometry(40, 40, 360, 420);
        EnterNavigator::install(this);
    }

    QWidget *field(const QString &name) const { return findChild<QWidget *>(name); }

    // Where a mouse click into the field lands.
    static QWidget *clickTarget(QWidget *field)
    {
        if (auto *memo = qobject_cast<QAbstractScrollArea *>(field))
            return memo->viewport();
        if (auto *combo = qobject_cast<QComboBox *>(field))
            return combo->lineEdit();
        return field;
    }

    static QString text(QWidget *field)
    {
        if (auto *e = qobject_cast<QLineEdit *>(field))
            return e->text();
        if (auto *e = qobject_cast<QPlainTextEdit *>(field))
            return e->toPlainText();
        if (auto *e = qobject_cast<QTextEdit *>(field))
            return e->toPlainText();
        if (auto *e = qobject_cast<QComboBox *>(field))
            return e->currentText();
        return QString();
    }

    // Whether the field (or the part of it a click lands in) has the keyboard focus.
    static bool focused(QWidget *field)
    {
        return field->hasFocus() || clickTarget(field)->hasFocus();
    }
};
