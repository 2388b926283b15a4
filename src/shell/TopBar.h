#pragma once

#include <QFrame>
#include <QMargins>
#include <QSize>
#include <QString>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// The panel across the top of a screen. Making one lays the screen out as a column without
// margins: the bar on top, then whatever the caller adds to column(). The bar's own controls go
// into row(). A height of 0 leaves the height to the controls.
class TopBar : public QFrame
{
public:
    TopBar(QWidget *screen, const QString &name, int height = 0, const QMargins &margins = QMargins(8, 6, 8, 6));

    QHBoxLayout *row() const { return m_row; }
    QVBoxLayout *column() const { return m_column; }

    // A close button at the right end of the bar that closes the screen.
    QPushButton *addCloseButton(const QString &name, const QString &caption, const QSize &minimum);

private:
    QWidget *m_screen;
    QVBoxLayout *m_column;
    QHBoxLayout *m_row;
};
