#pragma once

#include "shell/Screen.h"

#include "RecordGrid.h"

#include "data/SaveMessages.h"

#include <QList>
#include <QSqlDatabase>
#include <QVariantMap>

#include <functional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTableWidget;
struct TableStatements;

// The settings screen of the main menu: the office's particulars and folder settings of
// ZE_Voza.ini, the code lists of T_MASTER and the special-clause library T_SPEC, one tab each.
class TFCode : public Screen
{
    Q_OBJECT
public:
    // Asks for a folder, starting at `start`; returns the chosen folder or the empty text when
    // the user cancels.
    using FolderPicker = std::function<QString(QWidget *parent, const QString &start)>;

    // `iniPath` empty: ZE_Voza.ini beside the running program.
    explicit TFCode(ScreenContext &ctx, QWidget *owner = nullptr, const QString &iniPath = QString());

    QString iniPath() const { return m_iniPath; }
    void setFolderPicker(FolderPicker picker) { m_pickFolder = std::move(picker); }

    // The kinds of clause offered on the clause tab; "상가 " keeps its trailing blank.
    static QStringList clauseKinds();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Building.
    QWidget *buildSettingsPage();
    QWidget *buildCodesPage();
    QWidget *buildClausesPage();
    QLineEdit *edit(const QString &name, const QString &accessible, QWidget *parent);
    QPushButton *button(const QString &name, const QString &caption, QWidget *parent);

    // Settings tab.
    void FormData_Initialize();
    void b_Conf_SaveClick();
    void b_Dir_Search_Click(int tag);

    // Code lists tab.
    void openRegisteredLists();
    void openEntries(const QString &listId);
    void SMDBGrid3CellClick(int row);
    void SMDBGrid2CellClick(int row);
    void sEdit22Exit();
    void sEdit24Change();
    void b_Root_InsertClick();
    void b_Sub_InsertClick();
    void b_Sub_DeleteClick();
    bool isOrderedList() const;
    QSqlDatabase database() const;
    void showRows(QTableWidget *grid, const QList<RecordGrid::Column> &columns, const QString &statement,
                  const QVariantMap &params = {});
    // Saves a code-list row; says only what went well.
    bool saveCodeRow(const TableStatements &table, const QVariantMap &values);
    // Asks `question`, then deletes the row of `key`; true when it was deleted.
    bool removeRow(const TableStatements &table, const QVariantMap &key, const QString &question,
                   const DeleteMessages &m, BoxKind deletedKind);

    // Clause tab.
    void openClauses();
    void SMDBGrid1CellClick(int row);
    void b_Spec_InsertClick();
    void b_Spec_DeleteClick();
    void b_Spec_ClearClick();
    void limitClauseLength();

    void RsTabClick(int index);

    QString m_iniPath;
    FolderPicker m_pickFolder;
    bool m_shownOnce = false;

    QTabBar *m_tabs = nullptr;             // RsTab
    QStackedWidget *m_pages = nullptr;     // nt_Book1..3

    QList<QLineEdit *> m_settings;         // sEdit1..sEdit13

    QTableWidget *m_lists = nullptr;       // SMDBGrid3
    QTableWidget *m_entries = nullptr;     // SMDBGrid2
    QLineEdit *m_rootId = nullptr;         // sEdit21
    QLineEdit *m_listCode = nullptr;       // sEdit22
    QLineEdit *m_listText = nullptr;       // sEdit23
    QLineEdit *m_currentList = nullptr;    // sEdit24
    QLineEdit *m_entryCode = nullptr;      // sEdit25
    QLineEdit *m_entryText = nullptr;      // sEdit26
    QLabel *m_orderCaption = nullptr;      // b_SUNBUN
    QLineEdit *m_order = nullptr;          // e_SUNBUN

    QComboBox *m_kind = nullptr;           // cb_GB
    QLineEdit *m_clauseNo = nullptr;       // e_NO
    QWidget *m_settingsPage = nullptr;     // nt_Book1
    QWidget *m_clauseGroup = nullptr;      // GroupBox5: the clause being edited
    QByteArray m_clauseVersion;            // the chosen clause as stored when it was chosen
    QString m_chosenKind;                  // kind of the clause chosen in the grid, as cb_GB shows it
    QPlainTextEdit *m_clause = nullptr;    // m_CT
    QTableWidget *m_clauses = nullptr;     // SMDBGrid1
};
