/*
 * Builds the print-options group box: two radio buttons choosing preview or printer, with preview
 * checked at start. A fixed-width, right-aligned copies box starts at "3" and sits between two
 * labels. Callers read the choice through toPrinter and the copies as raw text through copiesText.
 * Nothing here checks that the text is a number.
 */
#include "PrintStrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

PrintStrip::PrintStrip(const QString &objectName, QWidget *parent) : QGroupBox(QStringLiteral("출력조건"), parent)
{
    setObjectName(objectName);
    auto *g = new QHBoxLayout(this);
    g->setContentsMargins(6, 0, 6, 0);
    m_preview = new QRadioButton(QStringLiteral("미리보기"), this);
    m_preview->setObjectName(QStringLiteral("rb_Preview"));
    // Both radio buttons have this box as parent, so Qt's auto-exclusivity lets only one be
    // checked. toPrinter stays false until the printer button is chosen.
    m_preview->setChecked(true);
    m_printer = new QRadioButton(QStringLiteral("프린터"), this);
    m_printer->setObjectName(QStringLiteral("rb_Printer"));
    m_pages = new QLineEdit(QStringLiteral("3"), this);
    m_pages->setObjectName(QStringLiteral("e_Pages"));
    m_pages->setAccessibleName(QStringLiteral("매수"));
    m_pages->setFixedWidth(34);
    m_pages->setAlignment(Qt::AlignRight);
    g->addWidget(m_preview);
    g->addWidget(m_printer);
    g->addWidget(new QLabel(QStringLiteral("매수"), this));
    g->addWidget(m_pages);
    g->addWidget(new QLabel(QStringLiteral("장"), this));
}

bool PrintStrip::toPrinter() const
{
    return m_printer->isChecked();
}

QString PrintStrip::copiesText() const
{
    return m_pages->text();
}
