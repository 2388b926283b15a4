#pragma once

#include <QLabel>

// One row of the link board, drawn like a web link: blue, pointing hand, underlined under the
// mouse or with the keyboard focus. A label with a target is reached by Tab and opened by a
// click, Enter or Space. A caption without target swallows clicks and does nothing; an empty
// row without target lets them through to the board behind it.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    LinkLabel(const QString &caption, bool hasTarget, QWidget *parent = nullptr);

    bool hasTarget() const { return m_hasTarget; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool isBlank() const { return text().isEmpty() && !m_hasTarget; }
    void updateUnderline();

    bool m_hasTarget;
    bool m_hovered = false;
    bool m_pressed = false;
};
