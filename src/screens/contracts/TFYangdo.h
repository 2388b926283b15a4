#pragma once

#include "FieldBinding.h"

#include "shell/Screen.h"

#include <QHash>
#include <QPointer>
#include <QVariantMap>

class AmountField;
class DatePartsField;
class DatePickerField;
class DocumentScrollArea;
class PrintStrip;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// The 권리(시설) 양도·양수 계약서 screen: the premises and the business, the premium and its
// payments, what is handed over, the lease the owner is to grant, the parties and the brokers.
// It stores one row of T_YCONTRACT and prints it.
class TFYangdo : public Screen
{
    Q_OBJECT
public:
    TFYangdo(ScreenContext &ctx, QWidget *owner);
    ~TFYangdo() override;

    QString title() const;
    // The control named `name` (y_1, ce_1, SEQ …); nullptr when there is none.
    QWidget *field(const QString &name) const;

    // Screen to row and row to screen.
    QVariantMap DataMove_ProcessRTN() const;
    // False when no contract was shown; *readOk then tells a failed read from a missing row.
    bool DataRead_ProcessRTN(bool *readOk = nullptr);
    void reloadStored();

    void b_SaveClick();
    void b_PrintClick();
    void b_SPECClick();
    void sBitBtn2Click();
    void sBitBtn3Click();

    // Months of the lease from its start to its end: whole days / 30.4375, truncated, plus 1;
    // empty when either date is blank.
    static QString leaseMonths(const QDate &from, const QDate &to);

protected:
    bool reenablesMenuOnClose() const override { return false; }
    void showEvent(QShowEvent *event) override;

private:
    void buildTitleBar(QVBoxLayout *outer);
    void buildDocument(QVBoxLayout *inner);
    QLineEdit *text(const QString &name, const QString &accessible, int minWidth = 0);
    AmountField *amount(const QString &name, const QString &accessible, bool onlyPositive);
    DatePickerField *date(const QString &name, const QString &accessible);
    QLabel *figure(const QString &name);

    void formCreate();
    void amountLeft(const QString &name);
    void balanceDateLeft();
    void leaseEndLeft();
    double value(const QString &name) const;
    void setAmount(const QString &name, double value);
    bool balanceBroken() const;
    QString contractDate() const;
    FieldBinding::WidgetOf fields() const;
    void focusLater(QWidget *w);
    void setPointSize(QWidget *w, qreal size);

    QHash<QString, QWidget *> m_fields;
    QString m_propertyKind;
    QFrame *m_titleBar = nullptr;
    QFrame *m_innerPanel = nullptr;
    DocumentScrollArea *m_scroll = nullptr;
    QLabel *m_title = nullptr;
    QLineEdit *m_seq = nullptr;
    QLineEdit *m_dat = nullptr;
    PrintStrip *m_printStrip = nullptr;
    QCheckBox *m_joint = nullptr;
    DatePartsField *m_contractDate = nullptr;
    QWidget *m_secondBroker = nullptr;
    QPointer<QWidget> m_picker;
    QByteArray m_version; // the stored row as this screen last read or wrote it
    bool m_shownOnce = false;
    bool m_redirecting = false;
};
