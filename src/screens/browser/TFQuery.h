#pragma once

#include "shell/Screen.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace ContractFields {
struct Table;
}

class DataGrid;
class LazyQueryModel;
class QCheckBox;
class QComboBox;
class QLabel;
class RowCounter;
class QStackedWidget;
class QTabBar;
struct TableStatements;

// The data browser: everything stored, in two tabs — the listings and customers, and the
// contracts (sale, jeonse and monthly rent above the rights transfers). It deletes rows, lists
// the leases that end within three months, and opens a row's own screen on a double click.
class TFQuery : public Screen
{
    Q_OBJECT
public:
    explicit TFQuery(ScreenContext &ctx, QWidget *owner = nullptr);

    // The screen opened over the browser by a double click, if any.
    Screen *openedScreen() const { return screenOver(); }

    void RsTabClick(int tab);
    void sComboBox1Change();
    void b_nt1_QueryClick();
    void b_EndDateClick();
    void sBitBtn2Click();
    void sBitBtn1Click();
    void sBitBtn4Click();
    void b_nt1_deleteClick();
    void b_nt2_DeleteClick();
    void sBitBtn3Click();

private:
    struct Grid
    {
        LazyQueryModel *model = nullptr;
        DataGrid *view = nullptr;
        QStringList lines;
        QVariantMap params;
    };
    struct DeleteTexts
    {
        QString notFound;
        QString numberField, dateField;
        std::function<QString(const QVariantMap &row)> question;
        // Asked before the question when the row is still to be kept; empty when it is not.
        std::function<QString(const QVariantMap &row)> keepingQuestion = {};
    };

    // What deleting a contract of `table` says: its key and the field called `field` under `caption`.
    static DeleteTexts contractDeleteTexts(const ContractFields::Table &table, const QString &caption,
                                           const QString &field,
                                           std::function<QString(const QVariantMap &)> keepingQuestion);

    QWidget *buildCustomersPage();
    QWidget *buildContractsPage();
    QDate today() const;
    bool reopen(Grid &grid);
    // Writes before + the grid's row count + after into `label` (shown then, when `show`) once the
    // count arrives; the label is empty until then.
    void countInto(QLabel *label, const Grid &grid, const QString &before, const QString &after, bool show = true);
    void showCount(QLabel *label, const QString &text);
    void deleteCurrent(Grid &grid, const TableStatements &table, const DeleteTexts &texts);
    // The keeping-period question for a contract of T_MCONTRACT (with its explanation document)
    // or of T_YCONTRACT (which has none).
    QString contractKeepingQuestion(const QVariantMap &row) const;
    QString rightsKeepingQuestion(const QVariantMap &row) const;
    // The grid's list as it stands (its filter or report) out to an Excel workbook.
    void exportGrid(const Grid &grid);
    void SMDBGrid1DblClick();
    void SMDBGrid2DblClick();
    void SMDBGrid3DblClick();
    // Opens the contract of `row` of `grid` (a list of `table`) on the screen of kind `code`;
    // the list is read again when it closes.
    void openStoredContract(Grid &grid, int row, const ContractFields::Table &table, const QString &code);
    void screenOverClosed() override;

    QTabBar *m_tabs = nullptr;          // RsTab
    QStackedWidget *m_pages = nullptr;
    QCheckBox *m_all = nullptr;         // sCheckBox1
    QComboBox *m_deal = nullptr;        // sComboBox1
    QComboBox *m_kind = nullptr;        // sComboBox2
    QLabel *m_total = nullptr;          // sLabel2
    QLabel *m_contractCount = nullptr;  // l_Count
    QLabel *m_rightsCount = nullptr;    // l_YCount
    QHash<QLabel *, RowCounter *> m_counters; // one per count label
    Grid m_customers;
    Grid m_contracts;
    Grid m_rights;
    Grid *m_refreshOnReturn = nullptr;
};
