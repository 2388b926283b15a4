#pragma once

#include "ContractForm.h"
#include "FieldBinding.h"

#include "core/ContractAmounts.h"
#include "core/Global.h"
#include "shell/Screen.h"

#include <QHash>
#include <QPointer>
#include <QVariantMap>

class AmountField;
class DatePartsField;
class DatePickerField;
class DocumentScrollArea;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class PrintStrip;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// The fill-in form of a sale, jeonse or monthly-rent contract, built from the kind's
// description: the widgets, their order, the amount rules, saving, loading and printing.
class ContractScreen : public Screen
{
    Q_OBJECT
public:
    using Slot = ContractForm::Slot;

    ContractScreen(ScreenContext &ctx, QWidget *owner, const ContractForm::Description &form,
                   QWidget *C_Global::*instance);
    ~ContractScreen() override;

    const ContractForm::Description &form() const { return m_form; }
    QString title() const;

    // The control of a slot (nullptr when the kind has none).
    QWidget *control(Slot slot) const;

    // Screen to row and row to screen.
    QVariantMap DataMove_ProcessRTN() const;
    // False when no contract was shown; *readOk then tells a failed read from a missing row.
    bool DataRead_ProcessRTN(bool *readOk = nullptr);
    // Reads the stored contract again (after another workstation changed it); closes when it is gone.
    void reloadStored();

    void b_SaveClick();
    void b_PrintClick();
    void b_ConfirmClick();
    void sBitBtn2Click();
    // Opens a picker: tag 11 the listing picker, 22 the special-clause picker.
    void openPicker(int tag);

    // For the pickers, which fill the screen: an amount with its words (and the price figure),
    // and the key of the listing the contract is written from.
    void setAmount(Slot slot, double value);
    void setListingKey(const QString &workNo, const QString &workDate);

protected:
    bool reenablesMenuOnClose() const override { return false; }
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Building.
    void buildTitleBar(QVBoxLayout *outer);
    void buildDocument(QVBoxLayout *inner);
    QLineEdit *textField(Slot slot, const QString &accessible, int minWidth = 0);
    AmountField *amountField(Slot slot, const QString &accessible);
    QComboBox *listField(Slot slot, const QString &accessible, const QStringList &items, const QString &codeList = {});
    DatePickerField *dateField(Slot slot, const QString &accessible);
    QWidget *datePartsRow(Slot year, const QString &accessible, const QString &tail);
    QLabel *fixed(const QString &text, bool bold = false);
    QWidget *row(std::initializer_list<QWidget *> parts, int stretchAt = -1);
    void addPartyBlock(QVBoxLayout *doc, const QString &caption, std::array<Slot, 9> parts, bool sellerSide);
    void addBrokerBlock(QVBoxLayout *doc);
    QWidget *brokerRows(std::array<Slot, 5> parts, const QString &who);

    // Behaviour.
    void formCreate();
    void amountLeft(Slot slot, double value);
    void rentRefused();
    void loanModeLeft();
    void balanceDateLeft();
    void setDateParts(Slot year, const QDate &date);
    QString datePartsText(Slot year) const;
    // The widget of a field of ContractTable (nullptr when this kind does not have it).
    QWidget *fieldWidget(const QString &name) const;
    FieldBinding::WidgetOf fields() const;
    double amount(Slot slot) const;
    bool loanTakenOver() const;
    ContractAmounts amounts() const;
    void updatePriceFigure();
    void focusLater(QWidget *w);
    void updateMemoFont();

    const ContractForm::Description &m_form;
    QWidget *C_Global::*m_instance;
    QHash<Slot, QWidget *> m_controls;
    QHash<QString, QWidget *> m_fields; // by the field name of ContractTable
    QFrame *m_titleBar = nullptr;
    QFrame *m_innerPanel = nullptr;
    DocumentScrollArea *m_scroll = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_priceFigure = nullptr; // the visible numeric price (ce_1)
    QLineEdit *m_seq = nullptr;
    QByteArray m_version; // the stored row as this screen last read or wrote it
    QLineEdit *m_dat = nullptr;
    QLineEdit *m_listingNo = nullptr;
    QLineEdit *m_listingDate = nullptr;
    PrintStrip *m_printStrip = nullptr;
    QCheckBox *m_joint = nullptr;
    QWidget *m_secondBroker = nullptr;
    QPushButton *m_confirm = nullptr;
    QPointer<QWidget> m_picker;
    bool m_shownOnce = false;
    bool m_redirecting = false;
};
