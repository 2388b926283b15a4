#pragma once

#include "ContractForm.h"
#include "ContractScreenBase.h"

#include "core/ContractAmounts.h"
#include "core/Global.h"

#include <QHash>
#include <QVariantMap>

class AmountField;
class DatePickerField;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The fill-in form of a sale, jeonse or monthly-rent contract, built from the kind's
// description: the widgets, their order, the amount rules, saving, loading and printing.
class ContractScreen : public ContractScreenBase
{
    Q_OBJECT
public:
    using Slot = ContractForm::Slot;

    ContractScreen(ScreenContext &ctx, QWidget *owner, const ContractForm::Description &form,
                   QWidget *C_Global::*instance);

    const ContractForm::Description &form() const { return m_form; }

    // The control of a slot (nullptr when the kind has none).
    QWidget *control(Slot slot) const;

    QVariantMap DataMove_ProcessRTN() const override;
    bool DataRead_ProcessRTN(bool *readOk = nullptr) override;

    void b_SaveClick() override;
    void b_PrintClick();
    void b_ConfirmClick();
    void sBitBtn2Click();
    // Opens a picker: tag 11 the listing picker, 22 the special-clause picker.
    void openPicker(int tag);

    // For the pickers, which fill the screen: an amount with its words (and the price figure),
    // and the key of the listing the contract is written from.
    void setAmount(Slot slot, double value);
    void setListingKey(const QString &workNo, const QString &workDate);
    // The balance by the kind's rule (less a loan the buyer takes over), as when amounts are typed.
    void recomputeBalance();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void buildTitleBar(QVBoxLayout *outer) override;
    void buildDocument(QVBoxLayout *inner) override;
    void formCreate() override;
    QWidget *firstField() const override { return control(Slot::Location); }

private:
    // Building.
    QLineEdit *textField(Slot slot, const QString &accessible, int minWidth = 0);
    AmountField *amountField(Slot slot, const QString &accessible);
    QComboBox *listField(Slot slot, const QString &accessible, const QStringList &items, const QString &codeList = {});
    DatePickerField *dateField(Slot slot, const QString &accessible);
    QWidget *datePartsRow(Slot year, const QString &accessible, const QString &tail);
    QLabel *fixed(const QString &text, bool bold = false);
    QWidget *row(std::initializer_list<QWidget *> parts, int stretchAt = -1);
    void addPartyBlock(QVBoxLayout *doc, const QString &caption, std::array<Slot, 9> parts, bool sellerSide);

    // Behaviour.
    void amountLeft(Slot slot, double value);
    void rentRefused();
    void loanModeLeft();
    void balanceDateLeft();
    void setDateParts(Slot year, const QDate &date);
    QString datePartsText(Slot year) const;
    double amount(Slot slot) const;
    bool loanTakenOver() const;
    ContractAmounts amounts() const;
    void updatePriceFigure();
    void updateMemoFont();

    // What each amount and the loan's fate held when the focus came to them: the focus passing
    // through changes nothing.
    QHash<Slot, double> m_entered;
    int m_loanModeEntered = -1;
    // An amount or the loan's fate was changed on this screen: from then on the balance follows
    // its rule whenever an amount or the loan's fate is left, as the amounts it rests on may have
    // moved. Until then the stored figures stand as they were typed.
    bool m_amountsChanged = false;
    // The balance date the delivery (and the lease) were last taken from.
    QString m_datesFrom;

    const ContractForm::Description &m_form;
    QHash<Slot, QWidget *> m_controls;
    QLabel *m_priceFigure = nullptr; // the visible numeric price (ce_1)
    QLineEdit *m_listingNo = nullptr;
    QLineEdit *m_listingDate = nullptr;
    QPushButton *m_confirm = nullptr;
};
