#pragma once

#include <QLineEdit>

// The typed half of an amount pair, holding the amount itself (value()). While focused it shows
// the plain number, all selected, and takes digits only; when left it converts its text, stores
// the number, announces it (amountCommitted) so the screen recomputes the amounts that depend
// on it, and shows the amount in Korean words (contracts) or with thousands separators
// (explanation documents).
class AmountField : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue)
public:
    enum class Display { Words, Grouped };

    explicit AmountField(QWidget *parent = nullptr) : AmountField(Display::Words, parent) {}
    explicit AmountField(Display display, QWidget *parent = nullptr);

    double value() const { return m_value; }
    // Sets the amount from code (a record being loaded); announces nothing.
    void setValue(double value);

    Display display() const { return m_display; }
    void setDisplay(Display display);

    // When set, leaving the field with a number that is not above 0 (an emptied field counts
    // as 0) changes nothing: the previous amount and its display come back, and amountRefused
    // is announced.
    void setOnlyPositive(bool onlyPositive) { m_onlyPositive = onlyPositive; }
    bool onlyPositive() const { return m_onlyPositive; }

    // True between entering the field and leaving it (the plain number is shown).
    bool isEditing() const { return m_editing; }

signals:
    // The user left the field with a new amount (also when it equals the previous one).
    void amountCommitted(double value);
    // The user left the field with an amount it does not take (see setOnlyPositive); the
    // previous amount stays.
    void amountRefused(double typed);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void beginEdit(Qt::FocusReason reason);
    void commit();
    void showAmount();

    double m_value = 0;
    Display m_display;
    bool m_onlyPositive = false;
    bool m_editing = false;
};
