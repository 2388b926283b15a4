#pragma once

#include <QScrollArea>

// The scrolling document area of a document screen. Its vertical step is 20 px. Turning the
// wheel anywhere over it first takes the focus (so the field being edited is left and runs its
// exit handling, e.g. an amount's conversion) and then scrolls one step per wheel notch — also
// over drop-downs and memos inside, which therefore never change by an accidental wheel turn.
class DocumentScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    static constexpr int kStep = 20;

    explicit DocumentScrollArea(QWidget *parent = nullptr);
    ~DocumentScrollArea() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isOver(QObject *receiver) const;
    void turnWheel(int angleDelta);

    int m_pendingAngle = 0; // part of a notch left over from high-resolution wheels
};
