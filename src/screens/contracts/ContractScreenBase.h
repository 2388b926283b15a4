#pragma once

#include "FieldBinding.h"

#include "data/RecordStore.h"
#include "shell/Screen.h"

#include <QHash>
#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <optional>

class DocumentScrollArea;
class PrintStrip;
class QCheckBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
struct StoredPrintout;

// What every contract screen has and does the same way, whatever its table: the title bar and
// print strip, the key boxes, the sheet with its title, the brokers with the joint-brokerage
// tick, the fields bound to the table's columns, and saving, reading again, printing and the
// pickers. A kind adds its own fields and rules.
class ContractScreenBase : public Screen
{
    Q_OBJECT
public:
    ~ContractScreenBase() override;

    QString title() const;

    // Screen to row and row to screen.
    virtual QVariantMap DataMove_ProcessRTN() const = 0;
    // False when no contract was shown; *readOk then tells a failed read from a missing row.
    virtual bool DataRead_ProcessRTN(bool *readOk = nullptr) = 0;
    // Reads the stored contract again (after another workstation changed it); closes when it is gone.
    void reloadStored();

protected:
    // `instance` is the global slot that names the open screen of this kind.
    ContractScreenBase(ScreenContext &ctx, QWidget *owner, const ContractFields::Table &table,
                       QWidget *C_Global::*instance);

    bool reenablesMenuOnClose() const override { return false; }
    void showEvent(QShowEvent *event) override;

    // Builds the screen: the title bar, the panel called `innerPanel` with the document, then
    // formCreate(); changes are tracked from then on and saved with b_SaveClick().
    void build(const QString &innerPanel);
    virtual void buildTitleBar(QVBoxLayout *outer) = 0;
    virtual void buildDocument(QVBoxLayout *inner) = 0;
    virtual void formCreate() = 0;
    virtual void b_SaveClick() = 0;
    // The field that has the focus when the screen is first shown.
    virtual QWidget *firstField() const = 0;

    // The title bar called `name`; `bar` receives its layout. Its print strip is added by addPrintStrip.
    QHBoxLayout *titleBar(QVBoxLayout *outer, const QString &name);
    void addPrintStrip(QHBoxLayout *bar, const QString &name);
    // The contract's number and date on a row above the sheet; returns the row for more keys.
    QHBoxLayout *keyBoxes(QVBoxLayout *inner);
    // The sheet in its scroll area, headed by the title; `doc` receives the sheet's layout.
    QWidget *sheet(QVBoxLayout *inner, QVBoxLayout **doc);
    // The broker and, under the joint-brokerage tick, the second broker. `field` makes the
    // text box of part 0-4 (address, office, owner, registration, telephone) of the broker or
    // the second broker.
    // A party (caption 매도인, 양도인 …): its address, then the kind of its identity number, the
    // number, telephone and name. `field` makes the field of part 0-4 in that order.
    using PartyField = std::function<QWidget *(int part, const QString &accessible)>;
    QGroupBox *partyBox(const QString &caption, const QString &objectName, const PartyField &field);
    using BrokerField = std::function<QLineEdit *(bool second, int part, const QString &accessible)>;
    QGroupBox *brokerBlock(const QString &locationCaption, const QString &ownerNote, const BrokerField &field);

    // The fields bound to the table's columns, by field name.
    void bind(const QString &field, QWidget *w);
    QWidget *boundWidget(const QString &field) const { return m_bound.value(field); }
    FieldBinding::WidgetOf fields() const;
    // The stored row of what is on screen, with the program's own columns.
    QVariantMap takeRow(const QString &propertyKind, const QString &transaction, const QString &explainKind) const;
    // Shows the stored row (also the second broker's part) and keeps its version; empty when it
    // is not stored.
    QVariantMap showStored(bool *readOk);

    // Says the input is to be checked and moves the focus to `at`.
    void refuse(QWidget *at);
    // The first date-parts box that holds no date.
    QLineEdit *invalidDateBox() const;
    // Saves the row of DataMove_ProcessRTN(); `extend` may add to the request. Asks first when
    // another workstation changed or deleted the contract; nullopt when nothing was saved.
    std::optional<SaveOutcome> save(const std::function<void(SaveRequest &)> &extend = {});
    void print(const StoredPrintout &printout);
    // Opens the picker `code` over the contract (one at a time); the clause picker shows `specKind`.
    void showPicker(const QString &code, const QString &specKind);
    void openAddressSearch();
    // Moves the focus to `w` once the running focus change is done (see ContractParts::focusLater).
    void focusLater(QWidget *w);

    const ContractFields::Table &m_table;
    QFrame *m_titleBar = nullptr;
    QFrame *m_innerPanel = nullptr;
    DocumentScrollArea *m_scroll = nullptr;
    QLabel *m_title = nullptr;
    QLineEdit *m_seq = nullptr;
    QLineEdit *m_dat = nullptr;
    PrintStrip *m_printStrip = nullptr;
    QCheckBox *m_joint = nullptr;
    QWidget *m_secondBroker = nullptr;
    QPointer<QWidget> m_picker;
    QByteArray m_version; // the stored row as this screen last read or wrote it
    bool m_redirecting = false;

private:
    QWidget *C_Global::*m_instance;
    QHash<QString, QWidget *> m_bound;
    bool m_shownOnce = false;
};
