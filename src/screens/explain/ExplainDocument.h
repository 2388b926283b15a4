#pragma once

#include "ExplainForm.h"

#include "core/Commission.h"
#include "data/ExplainTable.h"
#include "shell/ScreenContext.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QVariantMap>

class DocumentScrollArea;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class UnsavedChanges;

// What was read to choose a document's form, kept so the window need not read it again.
struct ExplainOpening
{
    const ExplainForm::Description *form = nullptr;
    bool read = false;        // the stored document with its extension, or the contract, was read
    QVariantMap stored;       // the stored document; empty for a new one
    QMap<QString, QString> extended;
    QVariantMap contract;     // what a new document imports
};

// An explanation document of any kind, built from its description: a modal window over the
// contract it belongs to, showing the statutory form's two pages one under the other. A new
// document takes its data from the contract; a stored one is read back from T_EXPLAIN; saving
// writes it under the contract's key; printing fills the kind's two-page printout from the
// screen.
class ExplainDocument : public QDialog
{
    Q_OBJECT
public:
    // Takes the key from gSelWorkNo / gSelWorkDate and fills itself (stored row or contract).
    ExplainDocument(ScreenContext &ctx, const ExplainForm::Description &form, QWidget *parent);
    // The same on the form the document of `kind` opens on (formFor).
    ExplainDocument(ScreenContext &ctx, const QString &kind, QWidget *parent);

    // The form a document of `kind` under gSelWorkNo / gSelWorkDate opens on: a stored one on
    // the form it was written with, a new one on the form in force on its confirmation date
    // (the contract's date; today without one). A database without the extension table keeps
    // every document on the original form.
    static const ExplainForm::Description &formFor(ScreenContext &ctx, const QString &kind);
    // The form with what was read to choose it.
    static ExplainOpening opening(ScreenContext &ctx, const QString &kind);
    ~ExplainDocument() override;

    // Opens a document of type T modally over `parent` and frees it when it closes.
    template <class T>
    static void openModal(ScreenContext &ctx, QWidget *parent)
    {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        QPointer<T> document = new T(ctx, parent);
        QApplication::restoreOverrideCursor();
        // A document that could not be read has said so; it is not shown.
        if (!document->readFailed())
            document->exec();
        delete document.data();
    }

    const ExplainForm::Description &form() const { return m_form; }
    // The control of an item ("101" -> c_101).
    QWidget *control(const QString &number) const { return m_controls.value(number); }
    const CommissionState &commission() const { return m_commission; }
    double transactionAmount() const { return m_amount; }
    double monthlyRent() const { return m_rent; }
    // True when the document was not stored when it opened (it imported its contract).
    bool wasImported() const { return m_imported; }
    // True when the stored document (or the contract it would import) could not be read: the
    // screen then shows nothing and saves nothing.
    bool readFailed() const { return m_readFailed; }

    // What the printout shows, by label name (q_101 -> "…").
    QMap<QString, QString> printValues() const;
    // The statement parameters as a save sets them (ConfirmData_MoveRoutine).
    QVariantMap moveValues() const;
    // What a later form keeps beside them: its version and its extended items.
    ExplainTable::Extension extensionValues() const;

    // The transaction kind a kind's last import brought in; kept for the whole run.
    static QString dealKind(const QString &kind);

    // The window's title: a later form names the day it took effect.
    static QString titleOf(const ExplainForm::Description &form);

    // Design caption of the calculation note (the original form's wording).
    static const QString kNoteCaption;
    QString noteCaption() const;
    // A text of the original form in the wording of this document's form.
    QString inFormWording(QString text) const;

public slots:
    void b_SaveClick();
    void b_PrintClick();
    // Asks before typed changes are thrown away.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ExplainDocument(ScreenContext &ctx, ExplainOpening opening, QWidget *parent);

    void buildTopStrip(class QVBoxLayout *outer);
    void buildPaper();
    QWidget *buildSection(const ExplainForm::Section &section, QWidget *paper);
    // One row's content; in a grid cell it keeps clear of the cell's border.
    QWidget *buildContent(const ExplainForm::Row &row, const QString &context, QWidget *parent, bool inCell);
    QWidget *createControl(const ExplainForm::Item &item, const QString &context, QWidget *parent);

    void formShow();
    // Imports the contract (`read`: as already read; null reads it).
    bool contractDataRead(const QVariantMap *read = nullptr);
    void confirmDataRead(const QVariantMap &row, const QMap<QString, QString> &extended);
    // The stored document's extended items; false when they cannot be read or belong to
    // another form than the one this window was built on.
    bool readExtension(QMap<QString, QString> *items) const;
    bool keepsExtension() const { return m_form.version.isValid(); }
    // The stored row's version, or RecordStore::kNotStored while the document is not stored.
    QByteArray storedVersion() const;
    // Reads the stored document again (after another workstation changed it).
    void reloadStored();
    void commissionAmountCalculate(const QString &deal, const QDate &contractDate);
    void showCommission();
    void showAmounts();

    // ④ 최우선변제금 and the officetel commission (ExplainDocumentFigures.cpp).
    QWidget *priorityBasisField(QWidget *parent);
    QWidget *officetelFacilitiesBox(QWidget *parent);
    void suggestPriority(const QDate &basis);
    void priorityBasisLeft();
    // The commission again, after the officetel boxes or the area changed.
    void officetelChanged();
    void areaLeft();
    void enableFacilitiesBox();
    void connectFigures();
    // The facilities box of a stored document: ticked when its rate is the officetel's.
    void showOfficetelRate();
    bool officetelRuleApplies() const;
    double exclusiveArea() const; // 전용면적 in ㎡; 0 when none is given
    // 매매, 전세 or 월세 as the document shows it.
    QString shownDeal() const;
    QDate confirmationDate() const;

    void c_1305Click(bool checked);
    void c_1307Exit();
    void c_1308Exit();
    void officialPriceExit(const QString &number);
    void radioSelected(const QString &number);
    void memoChanged(QPlainTextEdit *memo, ExplainForm::MemoFont font);

    QString textOf(const QString &number) const;
    void setText(const QString &number, const QString &text);
    bool isChecked(const QString &number) const;
    void setChecked(const QString &number, bool checked);
    void fillFrom(const ExplainForm::Item &item, const QString &value);

    ScreenContext &m_ctx;
    ExplainOpening m_opening; // used once, by the first filling
    const ExplainForm::Description &m_form;
    QHash<QString, QWidget *> m_controls;
    QHash<QString, QButtonGroup *> m_groups;
    QHash<QString, int> m_captionUse;

    CommissionState m_commission;
    double m_amount = 0; // ce_TAmt
    double m_rent = 0;   // ce_CAmt
    // What each one-line field held when the program last set or took it: leaving a field whose
    // text is still that changes nothing.
    QHash<QString, QString> m_taken;
    bool m_applying = false; // handlers do not run while the program sets controls
    bool m_imported = false;
    bool m_readFailed = false;
    QByteArray m_version; // the stored row as this window last read or wrote it
    bool m_shownOnce = false;
    UnsavedChanges *m_changes = nullptr; // null while the document is being filled

    QLineEdit *m_seq = nullptr;
    QLineEdit *m_dat = nullptr;
    QHash<QString, QLineEdit *> m_amountFields; // ce_TAmt, ce_CAmt, ce_1301 …
    QRadioButton *m_preview = nullptr;
    QRadioButton *m_printer = nullptr;
    QLineEdit *m_pages = nullptr;
    QLabel *m_note = nullptr; // slbl_SSR
    QLineEdit *m_priorityBasis = nullptr; // the day the senior mortgage was registered
    QLabel *m_priorityNote = nullptr;     // which region and table the suggestion used
    QCheckBox *m_officetelFacilities = nullptr;
    QCheckBox *m_coBroker = nullptr; // sCheckBox1
    QWidget *m_coPanel = nullptr;
    DocumentScrollArea *m_scroll = nullptr;
};
