#pragma once

#include "ContractScreenBase.h"

#include <QHash>
#include <QVariantMap>

class AmountField;
class DatePartsField;
class DatePickerField;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// The 권리(시설) 양도·양수 계약서 screen: the premises and the business, the premium and its
// payments, what is handed over, the lease the owner is to grant, the parties and the brokers.
// It stores one row of T_YCONTRACT and prints it.
class TFYangdo : public ContractScreenBase
{
    Q_OBJECT
public:
    TFYangdo(ScreenContext &ctx, QWidget *owner);

    // The control named `name` (y_1, ce_1, SEQ …); nullptr when there is none.
    QWidget *field(const QString &name) const;

    QVariantMap DataMove_ProcessRTN() const override;
    bool DataRead_ProcessRTN(bool *readOk = nullptr) override;

    void b_SaveClick() override;
    void b_PrintClick();
    void b_SPECClick();
    void sBitBtn2Click();
    void sBitBtn3Click();

    // Months of the lease from its start to its end: whole days / 30.4375, truncated, plus 1;
    // empty when either date is blank.
    static QString leaseMonths(const QDate &from, const QDate &to);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void buildTitleBar(QVBoxLayout *outer) override;
    void buildDocument(QVBoxLayout *inner) override;
    void formCreate() override;
    QWidget *firstField() const override { return field(QStringLiteral("y_1")); }

private:
    QLineEdit *text(const QString &name, const QString &accessible, int minWidth = 0);
    AmountField *amount(const QString &name, const QString &accessible, bool onlyPositive);
    DatePickerField *date(const QString &name, const QString &accessible);
    QLabel *figure(const QString &name);

    void amountLeft(const QString &name);
    void balanceDateLeft();
    void leaseEndLeft();
    double value(const QString &name) const;
    void setAmount(const QString &name, double value);
    bool balanceBroken() const;
    QString contractDate() const;
    void setPointSize(QWidget *w, qreal size);
    void memoChanged(const QString &name);

    // What each amount held when the focus came to it: leaving it unchanged changes nothing.
    QHash<QString, double> m_entered;
    // The balance date the lease was last taken from, and the lease end its months were last
    // counted to: passing through either date changes nothing.
    QString m_leaseFrom;
    QString m_leaseEndCounted;

    QHash<QString, QWidget *> m_fields; // the controls by name
    QString m_propertyKind;
    DatePartsField *m_contractDate = nullptr;
};
