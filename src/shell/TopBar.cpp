/*
 * Builds a screen's top panel: the constructor installs a margin-free vertical layout on the
 * screen and puts the bar in it first. The bar's own horizontal row takes its controls, and a
 * close button can be added at its right end.
 */
#include "TopBar.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TopBar::TopBar(QWidget *screen, const QString &name, int height, const QMargins &margins)
    : QFrame(screen), m_screen(screen), m_column(new QVBoxLayout(screen)), m_row(new QHBoxLayout(this))
{
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    if (height > 0)
        setFixedHeight(height);
    m_row->setContentsMargins(margins);
    // As the column's first item, the bar stays above everything later added to column().
    m_column->addWidget(this);
}

QPushButton *TopBar::addCloseButton(const QString &name, const QString &caption, const QSize &minimum)
{
    // The stretch pushes the button to the right end; anything added to row() afterwards lands
    // right of it.
    m_row->addStretch(1);
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAccessibleName(caption.trimmed());
    b->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    b->setMinimumSize(minimum);
    m_row->addWidget(b);
    // The click closes the whole screen, not the bar.
    connect(b, &QPushButton::clicked, m_screen, &QWidget::close);
    return b;
}
