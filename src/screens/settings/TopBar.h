#pragma once

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The bar across the top of a settings screen or picker. Lays the screen out as the bar above
// whatever the caller adds to the screen's layout next; returns the bar's row for its controls.
inline QHBoxLayout *addTopBar(QWidget *screen)
{
    auto *root = new QVBoxLayout(screen);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto *bar = new QFrame(screen);
    bar->setObjectName(QStringLiteral("sPanel1"));
    bar->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 6, 8, 6);
    root->addWidget(bar);
    return row;
}
