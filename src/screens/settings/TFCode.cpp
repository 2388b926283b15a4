/*
 * Implements a three-tab settings screen. The first tab holds office particulars and program
 * folders, read from and written to an ini file. The second holds the code lists of t_master:
 * lists registered under the ROOT id, each with its own entries. The third holds the special
 * clauses of T_SPEC. The tab bar switches a stacked page and reloads data for that tab; the first
 * show limits box lengths by column widths and loads all three pages. Code rows and clauses are
 * saved through RecordStore using statements from ReferenceTables. A clause save carries the row
 * version read when the clause was chosen, and saveAsking decides what happens when the stored row
 * has changed since then.
 */
#include "TFCode.h"

#include "core/MemoText.h"
#include "RecordGrid.h"

#include "core/Config.h"
#include "core/Global.h"
#include "core/IniFile.h"
#include "data/ColumnWidths.h"
#include "data/RecordStore.h"
#include "shell/input/InputGuard.h"
#include "shell/SaveConflictQuestion.h"
#include "data/ReferenceTables.h"
#include "data/SaveMessages.h"
#include "data/Sql.h"
#include "shell/Platform.h"
#include "shell/TopBar.h"
#include "shell/input/DigitsOnlyFilter.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

const QString kSaved = QStringLiteral("   Complete the save...   ");
const QString kNothingToDelete = QStringLiteral("  삭제할 자료가 없음 !!!...  ");
const QString kChooseClause = QStringLiteral(" 삭제하고자 하는 자료를 선택하시오  ");
const QString kChooseKind = QStringLiteral("선택...");
// The C_MTID value under which the lists themselves are registered; registeredListsStatement
// selects exactly these rows.
const QString kRoot = QStringLiteral("ROOT");
// The one list whose entries show, require and store an order number in C_MTSQ.
const QString kOrderedList = QStringLiteral("MEGB");
// Where the browse dialog starts when that folder exists.
const QString kBrowseStart = QStringLiteral("D:\\RF_Files");

// Limit on the clause memo in characters, enforced on every change by limitClauseLength.
constexpr int kClauseMaxLength = 500;
// A common minimum caption width, so the boxes in each grid layout start at the same column.
constexpr int kCaptionWidth = 110;

// One box of the settings tab and where its value lives. The captions are not the keys.
struct SettingField
{
    QString name;
    QString caption;
    QString section;      // empty: not stored
    QString key;
    // Pointer to the C_Global member that FormData_Initialize fills with the value read from the
    // file. It is null for the two spare boxes, which the loops never reach because they stop at
    // kStoredFields.
    QString C_Global::*shared = nullptr;
};

// Order matters here, because m_settings holds the boxes in the same order and index i of both
// refers to one box. The first kOfficeFields entries go into the office group and the rest into
// the program group. Only the first kStoredFields entries are read and written.
const QList<SettingField> &settingFields()
{
    using namespace Config;
    static const QList<SettingField> fields{
        {QStringLiteral("sEdit1"), QStringLiteral("사업장 주소"), kOfficeSection, QStringLiteral("사무실 주소"), &C_Global::gOfficeAddress},
        {QStringLiteral("sEdit2"), QStringLiteral("사 업 장 명"), kOfficeSection, QStringLiteral("사무실 명칭"), &C_Global::gOfficeName},
        {QStringLiteral("sEdit3"), QStringLiteral("대 표 자 명"), kOfficeSection, QStringLiteral("대 표 자 명"), &C_Global::gOfficeOwner},
        {QStringLiteral("sEdit4"), QStringLiteral("전 화 번 호"), kOfficeSection, QStringLiteral("전 화 번 호"), &C_Global::gOfficePhone},
        {QStringLiteral("sEdit5"), QStringLiteral("등 록 번 호"), kOfficeSection, QStringLiteral("등 록 번 호"), &C_Global::gOfficeRegNo},
        {QStringLiteral("sEdit6"), QStringLiteral("사업자등록번호"), kOfficeSection, QStringLiteral("사업자 번호"), &C_Global::gOfficeBizNo},
        {QStringLiteral("sEdit7"), QStringLiteral("Program"), kProgramSection, QStringLiteral("프로그램 DIR"), &C_Global::gProgramDir},
        {QStringLiteral("sEdit8"), QStringLiteral("DataBase"), kProgramSection, QStringLiteral("DATABASE DIR"), &C_Global::gDatabaseDir},
        {QStringLiteral("sEdit9"), QStringLiteral("계 약 서"), kProgramSection, QStringLiteral("계 약 서 DIR"), &C_Global::gContractDir},
        {QStringLiteral("sEdit10"), QStringLiteral("설 명 서"), kProgramSection, QStringLiteral("설 명 서 DIR"), &C_Global::gExplainDir},
        {QStringLiteral("sEdit11"), QStringLiteral("공제증서"), kProgramSection, QStringLiteral("공제증서 DIR"), &C_Global::gGuaranteeDir},
        {QStringLiteral("sEdit12"), QString(), QString(), QString(), nullptr},
        {QStringLiteral("sEdit13"), QString(), QString(), QString(), nullptr},
    };
    return fields;
}

constexpr int kOfficeFields = 6;
constexpr int kStoredFields = 11;
// A browse button's tag t addresses m_settings index 5 + t. For example, tag 3 maps to index 8,
// which is sEdit9.
constexpr int kFirstFolderField = 6; // sEdit7, the box of browse button 1

const QList<RecordGrid::Column> &listColumns()
{
    static const QList<RecordGrid::Column> c{{QStringLiteral("코드종류"), QStringLiteral("C_MTKY")},
                                             {QStringLiteral("코드종류 설명"), QStringLiteral("C_MTCT")}};
    return c;
}

const QList<RecordGrid::Column> &entryColumns()
{
    static const QList<RecordGrid::Column> c{{QStringLiteral("자료종류"), QStringLiteral("C_MTKY")},
                                             {QStringLiteral("자료종류 설명"), QStringLiteral("C_MTCT")},
                                             {QStringLiteral("순번"), QStringLiteral("C_MTSQ"), true}};
    return c;
}

const QList<RecordGrid::Column> &clauseColumns()
{
    static const QList<RecordGrid::Column> c{{QStringLiteral("구분"), QStringLiteral("C_SPKY"), true},
                                             {QStringLiteral("내용"), QStringLiteral("C_SPCT"), false, true},
                                             {QStringLiteral("순번"), QStringLiteral("C_SPID"), true}};
    return c;
}

QString registeredListsStatement()
{
    // The ROOT rows are the list headers themselves, ordered by list code.
    return Sql::lines({QStringLiteral("select * from t_master"), QStringLiteral(" where c_mtid = 'ROOT'"),
                       QStringLiteral(" order by C_MTKY")});
}

QString entriesStatement()
{
    // The entries of one list are the rows whose C_MTID is that list's code, in order of C_MTSQ.
    return Sql::lines({QStringLiteral("select * from t_master"), QStringLiteral(" where c_mtid = :c_mtid"),
                       QStringLiteral(" order by C_MTSQ")});
}

QString clausesStatement()
{
    return Sql::lines({QStringLiteral("select c_spid, c_spky, c_spct from T_SPEC"), QStringLiteral(" order by c_spky, c_spid ")});
}

// The constructor stores this function in m_pickFolder, and b_Dir_Search_Click calls the dialog
// only through that member.
QString defaultFolderPicker(QWidget *parent, const QString &start)
{
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("폴더 선택"), start);
}

// The file layer names the key it refused; the user knows the box by its caption.
QString withCaptions(QString message)
{
    // Stops at the first key found quoted in the message and replaces every occurrence of that
    // key. Other keys in the same message are left as they are.
    for (const SettingField &f : settingFields()) {
        if (f.key.isEmpty())
            continue;
        const QString quotedKey = u'"' + f.key + u'"';
        if (message.contains(quotedKey))
            return message.replace(quotedKey, u'"' + f.caption + u'"');
    }
    return message;
}

// Focuses a required box that is still empty; true when it did.
bool focusWhenEmpty(QLineEdit *box)
{
    // Used in chains joined by ||, so checking stops at the first empty box and focus lands there.
    if (!box->text().isEmpty())
        return false;
    box->setFocus();
    return true;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setMinimumWidth(kCaptionWidth);
    return label;
}

} // namespace

// These items follow the placeholder in the kind combo. "상가 " keeps its trailing blank, and that
// blank is stored in C_SPKY with the kind.
QStringList TFCode::clauseKinds()
{
    return {QStringLiteral("매매"),   QStringLiteral("전세"),   QStringLiteral("월세"),
            QStringLiteral("분양권"), QStringLiteral("재개발"), QStringLiteral("재건축"),
            QStringLiteral("상가 "),  QStringLiteral("토지")};
}

// An empty iniPath falls back to Config::defaultPath().
TFCode::TFCode(ScreenContext &ctx, QWidget *owner, const QString &iniPath)
    : Screen(ctx, owner), m_iniPath(iniPath.isEmpty() ? Config::defaultPath() : iniPath),
      m_pickFolder(defaultFolderPicker)
{
    setObjectName(QStringLiteral("FCode"));

    auto *topBar = new TopBar(this, QStringLiteral("sPanel1"));
    QHBoxLayout *top = topBar->row();
    m_tabs = new QTabBar(topBar);
    m_tabs->setObjectName(QStringLiteral("RsTab"));
    m_tabs->setAccessibleName(QStringLiteral("환경설정 구분"));
    m_tabs->addTab(QStringLiteral("  환경 설정  "));
    m_tabs->addTab(QStringLiteral("  기초자료 관리  "));
    m_tabs->addTab(QStringLiteral("  특약사항 관리  "));
    m_tabs->setExpanding(false);
    top->addWidget(m_tabs, 0, Qt::AlignBottom);
    topBar->addCloseButton(QStringLiteral("b_Close"), QStringLiteral(" 닫기"), QSize(80, 0));

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(buildSettingsPage());
    m_pages->addWidget(buildCodesPage());
    m_pages->addWidget(buildClausesPage());
    topBar->column()->addWidget(m_pages, 1);

    // FormCreate: the first tab and its page.
    m_tabs->setCurrentIndex(0);
    m_pages->setCurrentIndex(0);
    // Connected only after index 0 is set, so building the screen loads nothing; the first load
    // happens in showEvent.
    connect(m_tabs, &QTabBar::currentChanged, this, &TFCode::RsTabClick);
    // Typed office particulars and a typed clause are not lost by a close without a word.
    trackChanges(m_settingsPage, [this] { b_Conf_SaveClick(); });
    trackChanges(m_clauseGroup, [this] { b_Spec_InsertClick(); });
}

QLineEdit *TFCode::edit(const QString &name, const QString &accessible, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAccessibleName(accessible);
    return e;
}

QPushButton *TFCode::button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Captions start with a blank, so the accessible name is trimmed.
    b->setAccessibleName(caption.trimmed());
    b->setMinimumWidth(80);
    return b;
}

// ---------------------------------------------------------------------------------------------
// Office and program settings

QWidget *TFCode::buildSettingsPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("nt_Book1"));
    m_settingsPage = page;
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(24, 20, 24, 20);
    outer->setSpacing(16);

    const QList<SettingField> &fields = settingFields();

    auto *office = new QGroupBox(QStringLiteral("사업장 정보 설정"), page);
    office->setObjectName(QStringLiteral("GroupBox1"));
    auto *officeGrid = new QGridLayout(office);
    officeGrid->setColumnStretch(1, 1);
    for (int i = 0; i < kOfficeFields; ++i) {
        officeGrid->addWidget(caption(fields.at(i).caption, office), i, 0);
        QLineEdit *e = edit(fields.at(i).name, fields.at(i).caption.simplified(), office);
        officeGrid->addWidget(e, i, 1);
        // m_settings gets office boxes first and program boxes after them, matching the order of
        // settingFields.
        m_settings.append(e);
    }
    QPushButton *save = button(QStringLiteral("b_Conf_Save"), QStringLiteral(" 저장"), office);
    save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    officeGrid->addWidget(save, 0, 2, Qt::AlignRight | Qt::AlignTop);
    connect(save, &QPushButton::clicked, this, &TFCode::b_Conf_SaveClick);

    auto *program = new QGroupBox(QStringLiteral("프로그램 정보 설정"), page);
    program->setObjectName(QStringLiteral("GroupBox2"));
    auto *programGrid = new QGridLayout(program);
    programGrid->setColumnStretch(1, 1);
    for (int i = kOfficeFields; i < fields.size(); ++i) {
        const SettingField &f = fields.at(i);
        const int row = i - kOfficeFields;
        // The tag runs from 1 for sEdit7 to 7 for sEdit13. The spare boxes at tags 6 and 7 are
        // named 예비 폴더 1 and 2, because tag - 5 numbers them.
        const int tag = i - kFirstFolderField + 1;
        programGrid->addWidget(caption(f.caption, program), row, 0);
        const QString accessible = f.caption.isEmpty() ? QStringLiteral("예비 폴더 %1").arg(tag - 5) : f.caption.simplified();
        QLineEdit *e = edit(f.name, accessible, program);
        programGrid->addWidget(e, row, 1);
        m_settings.append(e);
        auto *browse = new QPushButton(QStringLiteral("..."), program);
        browse->setObjectName(QStringLiteral("b_Dir_Search%1").arg(tag));
        browse->setAccessibleName(accessible + QStringLiteral(" 폴더 찾기"));
        // Each browse button carries its tag both as a property and in its click lambda.
        browse->setProperty("tag", tag);
        browse->setFixedWidth(36);
        programGrid->addWidget(browse, row, 2);
        connect(browse, &QPushButton::clicked, this, [this, tag] { b_Dir_Search_Click(tag); });
        // A field with no section is never stored, so its box and its browse button are disabled.
        if (f.section.isEmpty()) {
            e->setEnabled(false);
            browse->setEnabled(false);
        }
    }

    // The boxes keep a readable width on a wide main window.
    for (QGroupBox *group : {office, program}) {
        group->setMaximumWidth(820);
        outer->addWidget(group);
    }
    outer->addStretch(1);
    return page;
}

void TFCode::FormData_Initialize()
{
    // All kStoredFields values are read into the shared C_Global members first, and the boxes are
    // then filled from those members. The closing markSaved makes the loaded text the baseline, so
    // it does not count as an edit.
    const IniFile ini(m_iniPath);
    const QList<SettingField> &fields = settingFields();
    // The shared state takes the office values here, each time the file is read; saving only
    // writes the file.
    for (int i = 0; i < kStoredFields; ++i) {
        const SettingField &f = fields.at(i);
        ctx().global.*(f.shared) = ini.readString(f.section, f.key);
    }
    for (int i = 0; i < kStoredFields; ++i)
        m_settings.at(i)->setText(ctx().global.*(fields.at(i).shared));
    markSaved(m_settingsPage);
}

void TFCode::b_Conf_SaveClick()
{
    const QList<SettingField> &fields = settingFields();
    QList<IniFile::Entry> entries;
    for (int i = 0; i < kStoredFields; ++i)
        entries.append({fields.at(i).section, fields.at(i).key, m_settings.at(i)->text().trimmed()});
    QString error;
    // On failure, IniFile's message names the key it refused, and withCaptions turns that into the
    // caption the user sees.
    if (!IniFile(m_iniPath).writeEntries(entries, &error)) {
        // Nothing was written; the user learns which box holds what the file cannot keep.
        ctx().messages.warning(withCaptions(error), this);
        return;
    }
    // Only a successful write clears the changed mark, so after a failure the page still counts as
    // edited.
    markSaved(m_settingsPage);
    ctx().messages.information(kSaved, this);
}

void TFCode::b_Dir_Search_Click(int tag)
{
    // m_settings.value returns null for an index outside the list, so an unknown tag does nothing.
    QLineEdit *box = m_settings.value(kFirstFolderField + tag - 1);
    if (!box)
        return;
    // The box is cleared before the dialog opens, so cancelling the dialog leaves it empty.
    box->clear();
    // The start folder is checked with forward slashes. If it does not exist, the dialog gets an
    // empty start, and the chosen folder is shown with native separators.
    const QString start = QDir::fromNativeSeparators(kBrowseStart);
    const QString chosen = m_pickFolder(this, QDir(start).exists() ? start : QString());
    if (!chosen.isEmpty())
        box->setText(QDir::toNativeSeparators(chosen));
}

// ---------------------------------------------------------------------------------------------
// Code lists

QWidget *TFCode::buildCodesPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("nt_Book2"));
    auto *outer = new QHBoxLayout(page);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(12);

    // Left: the registered lists.
    auto *left = new QVBoxLayout;
    auto *listGroup = new QGroupBox(QStringLiteral("Data 구분"), page);
    listGroup->setObjectName(QStringLiteral("GroupBox3"));
    auto *lg = new QGridLayout(listGroup);
    lg->setColumnStretch(1, 1);
    m_rootId = edit(QStringLiteral("sEdit21"), QStringLiteral("코드종류 구분"), listGroup);
    // The list-registration box always holds ROOT and cannot be edited, so every list is stored
    // under that id.
    m_rootId->setText(kRoot);
    m_rootId->setEnabled(false);
    m_listCode = edit(QStringLiteral("sEdit22"), QStringLiteral("코드종류 종류"), listGroup);
    m_listCode->setMaxLength(4);
    // The filter turns leaving this box into sEdit22Exit.
    m_listCode->installEventFilter(this);
    m_listText = edit(QStringLiteral("sEdit23"), QStringLiteral("코드종류 설명"), listGroup);
    lg->addWidget(caption(QStringLiteral("구분"), listGroup), 0, 0);
    lg->addWidget(m_rootId, 0, 1);
    lg->addWidget(caption(QStringLiteral("종류"), listGroup), 1, 0);
    lg->addWidget(m_listCode, 1, 1);
    lg->addWidget(caption(QStringLiteral("설명"), listGroup), 2, 0);
    lg->addWidget(m_listText, 2, 1);
    QPushButton *rootInsert = button(QStringLiteral("b_Root_Insert"), QStringLiteral(" 등록"), listGroup);
    lg->addWidget(rootInsert, 0, 2, Qt::AlignTop);
    connect(rootInsert, &QPushButton::clicked, this, &TFCode::b_Root_InsertClick);
    left->addWidget(listGroup);
    m_lists = RecordGrid::create(QStringLiteral("SMDBGrid3"), listColumns(), page);
    m_lists->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    connect(m_lists, &QTableWidget::cellClicked, this, [this](int row, int) { SMDBGrid3CellClick(row); });
    left->addWidget(m_lists, 1);
    outer->addLayout(left, 2);

    // Right: the entries of the current list.
    auto *right = new QVBoxLayout;
    auto *entryGroup = new QGroupBox(QStringLiteral("Data 종류"), page);
    entryGroup->setObjectName(QStringLiteral("GroupBox4"));
    auto *eg = new QGridLayout(entryGroup);
    eg->setColumnStretch(1, 1);
    m_currentList = edit(QStringLiteral("sEdit24"), QStringLiteral("자료종류 구분"), entryGroup);
    m_currentList->setEnabled(false);
    // Each change of the current list re-checks whether the order box should be visible.
    connect(m_currentList, &QLineEdit::textChanged, this, &TFCode::sEdit24Change);
    m_entryCode = edit(QStringLiteral("sEdit25"), QStringLiteral("자료종류 종류"), entryGroup);
    m_entryText = edit(QStringLiteral("sEdit26"), QStringLiteral("자료종류 설명"), entryGroup);
    m_orderCaption = caption(QStringLiteral("순번"), entryGroup);
    m_orderCaption->setObjectName(QStringLiteral("b_SUNBUN"));
    m_order = edit(QStringLiteral("e_SUNBUN"), QStringLiteral("자료종류 순번"), entryGroup);
    // The column holds an integer.
    m_order->setMaxLength(9);
    m_order->setMaximumWidth(90);
    DigitsOnlyFilter::install(m_order);
    eg->addWidget(caption(QStringLiteral("구분"), entryGroup), 0, 0);
    eg->addWidget(m_currentList, 0, 1);
    eg->addWidget(caption(QStringLiteral("종류"), entryGroup), 1, 0);
    eg->addWidget(m_entryCode, 1, 1);
    eg->addWidget(caption(QStringLiteral("설명"), entryGroup), 2, 0);
    eg->addWidget(m_entryText, 2, 1);
    eg->addWidget(m_orderCaption, 3, 0);
    eg->addWidget(m_order, 3, 1, Qt::AlignLeft);
    QPushButton *subInsert = button(QStringLiteral("b_Sub_Insert"), QStringLiteral(" 등록"), entryGroup);
    QPushButton *subDelete = button(QStringLiteral("b_Sub_Delete"), QStringLiteral(" 삭제"), entryGroup);
    eg->addWidget(subInsert, 0, 2, Qt::AlignTop);
    eg->addWidget(subDelete, 1, 2, Qt::AlignTop);
    connect(subInsert, &QPushButton::clicked, this, &TFCode::b_Sub_InsertClick);
    connect(subDelete, &QPushButton::clicked, this, &TFCode::b_Sub_DeleteClick);
    right->addWidget(entryGroup);
    m_entries = RecordGrid::create(QStringLiteral("SMDBGrid2"), entryColumns(), page);
    m_entries->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_entries->setColumnWidth(2, 60);
    connect(m_entries, &QTableWidget::cellClicked, this, [this](int row, int) { SMDBGrid2CellClick(row); });
    right->addWidget(m_entries, 1);
    outer->addLayout(right, 3);

    // Run once while building the page. The current list is still empty, so the order caption and
    // box start hidden.
    sEdit24Change();
    return page;
}

QSqlDatabase TFCode::database() const
{
    // Returns the named connection without asking Qt to open it.
    return QSqlDatabase::database(ctx().connectionName, false);
}

void TFCode::showRows(QTableWidget *grid, const QList<RecordGrid::Column> &columns, const QString &statement,
                      const QVariantMap &params)
{
    QString error;
    // RecordGrid::fill leaves the grid empty on failure, and the error goes to the user as an
    // error message.
    if (!RecordGrid::fill(grid, columns, database(), statement, params, &error))
        ctx().messages.error(error, this);
}

bool TFCode::isOrderedList() const
{
    // Compares the untrimmed box text exactly with MEGB.
    return m_currentList->text() == kOrderedList;
}

void TFCode::openRegisteredLists()
{
    showRows(m_lists, listColumns(), registeredListsStatement());
}

void TFCode::openEntries(const QString &listId)
{
    showRows(m_entries, entryColumns(), entriesStatement(), {{QStringLiteral("c_mtid"), listId}});
}

void TFCode::SMDBGrid3CellClick(int row)
{
    // A click with no rows, or one outside any row, changes nothing.
    if (m_lists->rowCount() == 0 || row < 0)
        return;
    // The current list is cleared before being set again, so its textChanged handler runs even
    // when the same list is clicked twice.
    m_currentList->clear();
    m_entryCode->clear();
    m_entryText->clear();
    const QString code = RecordGrid::value(m_lists, row, 0).toString();
    openEntries(code);
    m_listCode->setText(code);
    // Setting the current list also shows or hides the order box through sEdit24Change.
    m_currentList->setText(code);
    m_listText->setText(RecordGrid::value(m_lists, row, 1).toString());
}

void TFCode::sEdit22Exit()
{
    // A typed list code becomes the current list as soon as focus leaves the box, before that list
    // is registered. New entries are then filed under it.
    m_currentList->setText(m_listCode->text());
}

void TFCode::sEdit24Change()
{
    const bool ordered = isOrderedList();
    m_orderCaption->setVisible(ordered);
    m_order->setVisible(ordered);
}

void TFCode::b_Root_InsertClick()
{
    // Both the code and the description are required; focus goes to the first empty one.
    if (focusWhenEmpty(m_listCode) || focusWhenEmpty(m_listText))
        return;
    // The key is ROOT plus the typed list code, taken from the list-registration statements.
    const bool saved = saveCodeRow(ReferenceTables::listRegistration(),
                                   {{QStringLiteral("C_MTID"), m_rootId->text().trimmed()},
                                    {QStringLiteral("C_MTKY"), m_listCode->text().trimmed()},
                                    {QStringLiteral("C_MTCT"), m_listText->text().trimmed()}});
    if (saved)
        openRegisteredLists();
}

bool TFCode::saveCodeRow(const TableStatements &table, const QVariantMap &values)
{
    SaveRequest request;
    request.table = &table;
    request.messages = &SaveMessages::codeList();
    request.values = values;
    const SaveOutcome outcome = RecordStore::save(database(), request);
    // The outcome's kind and message decide which box, if any, tell shows.
    tell(outcome.kind, outcome.message); // a failure is cancelled without a word
    return outcome.ok;
}

void TFCode::SMDBGrid2CellClick(int row)
{
    if (m_entries->rowCount() == 0 || row < 0)
        return;
    m_entryCode->setText(RecordGrid::value(m_entries, row, 0).toString());
    m_entryText->setText(RecordGrid::value(m_entries, row, 1).toString());
    // The order box is filled only for the ordered list; for other lists it keeps its old text
    // while hidden.
    if (isOrderedList()) {
        const QVariant order = RecordGrid::value(m_entries, row, 2);
        m_order->setText(order.isNull() ? QString() : order.toString());
    }
}

void TFCode::b_Sub_InsertClick()
{
    // An entry needs a list: without one it would be stored where no drop-down ever finds it.
    if (m_currentList->text().trimmed().isEmpty()) {
        m_listCode->setFocus();
        return;
    }
    if (focusWhenEmpty(m_entryCode) || focusWhenEmpty(m_entryText))
        return;
    // For the ordered list, an empty order box stops the save and takes focus.
    const bool ordered = isOrderedList();
    if (ordered && m_order->text().trimmed().isEmpty()) {
        m_order->setFocus();
        return;
    }
    QVariantMap values{{QStringLiteral("C_MTID"), m_currentList->text().trimmed()},
                       {QStringLiteral("C_MTKY"), m_entryCode->text().trimmed()},
                       {QStringLiteral("C_MTCT"), m_entryText->text().trimmed()}};
    // Other lists keep no order: a new entry stores NULL, an edited one keeps what it had.
    if (ordered)
        values.insert(QStringLiteral("C_MTSQ"), m_order->text().trimmed().toInt());
    if (!saveCodeRow(ReferenceTables::listEntry(), values))
        return;
    // After a successful save, code and description are cleared for the next entry, but the list
    // and the order box stay filled.
    m_entryCode->clear();
    m_entryText->clear();
    m_entryCode->setFocus();
    if (m_lists->rowCount() > 0)
        openEntries(m_currentList->text().trimmed());
}

void TFCode::b_Sub_DeleteClick()
{
    // The entry code is the only box checked; the current list is taken as it stands.
    if (focusWhenEmpty(m_entryCode))
        return;
    const DeleteMessages &m = DeleteMessages::codeListEntry();
    // The question shows the list and the entry code that form the key of the row to delete.
    const QString question = QStringLiteral("   구분 : (") + m_currentList->text() + QStringLiteral(")   종류 : <")
                             + m_entryCode->text() + QStringLiteral("> ") + QStringLiteral("\n\n") + m.confirmTail;
    // The entry delete reports its success as information, as every other result.
    const bool deleted = removeRow(ReferenceTables::listEntry(),
                                   {{QStringLiteral("C_MTID"), m_currentList->text().trimmed()},
                                    {QStringLiteral("C_MTKY"), m_entryCode->text().trimmed()}},
                                   question, m, BoxKind::Information);
    if (deleted && m_lists->rowCount() > 0)
        openEntries(m_currentList->text().trimmed());
}

bool TFCode::removeRow(const TableStatements &table, const QVariantMap &key, const QString &question,
                       const DeleteMessages &m, BoxKind deletedKind)
{
    // A declined confirmation returns false without touching the table.
    if (!ctx().messages.confirm(question, this))
        return false;
    // The three results map as follows. A missing row gives a fixed warning, a failure uses the
    // kind set in the message set, and a deletion uses the kind the caller passed. Only a deletion
    // returns true, so callers reload their grid only then.
    switch (RecordStore::remove(database(), table, key)) {
    case DeleteResult::NotFound:
        ctx().messages.warning(kNothingToDelete, this);
        return false;
    case DeleteResult::Failed:
        tell(m.failedKind, m.failed);
        return false;
    case DeleteResult::Deleted:
        tell(deletedKind, m.deleted);
        return true;
    }
    // Reached only by a result outside the three enum values.
    return false;
}

// ---------------------------------------------------------------------------------------------
// Special clauses

QWidget *TFCode::buildClausesPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("nt_Book3"));
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(12);

    auto *group = new QGroupBox(QStringLiteral("Data 구분"), page);
    group->setObjectName(QStringLiteral("GroupBox5"));
    m_clauseGroup = group;
    auto *g = new QGridLayout(group);
    g->setColumnStretch(3, 1);

    m_kind = new QComboBox(group);
    m_kind->setObjectName(QStringLiteral("cb_GB"));
    m_kind->setAccessibleName(QStringLiteral("특약 구분"));
    // Index 0 is the placeholder; b_Spec_InsertClick refuses to save while it is selected.
    m_kind->addItem(kChooseKind);
    m_kind->addItems(clauseKinds());
    m_kind->setCurrentIndex(0);
    m_kind->setMinimumWidth(140);
    m_clauseNo = edit(QStringLiteral("e_NO"), QStringLiteral("특약 순번"), group);
    m_clauseNo->setMaxLength(4);
    // The number box cannot be edited. It is filled only from a chosen grid row or from an
    // uncertain save's outcome.
    m_clauseNo->setEnabled(false);
    m_clauseNo->setMaximumWidth(70);
    m_clause = new QPlainTextEdit(group);
    m_clause->setObjectName(QStringLiteral("m_CT"));
    m_clause->setAccessibleName(QStringLiteral("특약내용"));
    m_clause->setToolTip(QStringLiteral("Enter: 다음 항목으로, Ctrl+Enter: 줄 바꿈"));
    m_clause->setFixedHeight(110);
    // The filter handles Enter and Ctrl+Enter for the memo; see eventFilter.
    m_clause->installEventFilter(this);
    // The length limit runs on every change, whether typed, pasted or set by code.
    connect(m_clause, &QPlainTextEdit::textChanged, this, &TFCode::limitClauseLength);

    g->addWidget(caption(QStringLiteral("구분"), group), 0, 0);
    g->addWidget(m_kind, 0, 1);
    auto *noCaption = new QLabel(QStringLiteral("순번"), group);
    g->addWidget(noCaption, 0, 2, Qt::AlignRight);
    g->addWidget(m_clauseNo, 0, 3, Qt::AlignLeft);
    g->addWidget(caption(QStringLiteral("특약내용"), group), 1, 0, Qt::AlignTop);
    g->addWidget(m_clause, 1, 1, 1, 3);

    auto *buttons = new QVBoxLayout;
    QPushButton *insert = button(QStringLiteral("b_Spec_Insert"), QStringLiteral(" 등록"), group);
    QPushButton *remove = button(QStringLiteral("b_Spec_Delete"), QStringLiteral(" 삭제"), group);
    QPushButton *clear = button(QStringLiteral("b_Spec_Clear"), QStringLiteral(" 신규"), group);
    buttons->addWidget(insert);
    buttons->addWidget(remove);
    buttons->addWidget(clear);
    buttons->addStretch(1);
    g->addLayout(buttons, 0, 4, 2, 1);
    connect(insert, &QPushButton::clicked, this, &TFCode::b_Spec_InsertClick);
    connect(remove, &QPushButton::clicked, this, &TFCode::b_Spec_DeleteClick);
    connect(clear, &QPushButton::clicked, this, &TFCode::b_Spec_ClearClick);
    outer->addWidget(group);

    m_clauses = RecordGrid::create(QStringLiteral("SMDBGrid1"), clauseColumns(), page);
    m_clauses->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_clauses->setColumnWidth(0, 90);
    m_clauses->setColumnWidth(2, 60);
    connect(m_clauses, &QTableWidget::cellClicked, this, [this](int row, int) { SMDBGrid1CellClick(row); });
    outer->addWidget(m_clauses, 1);
    return page;
}

void TFCode::openClauses()
{
    showRows(m_clauses, clauseColumns(), clausesStatement());
}

void TFCode::SMDBGrid1CellClick(int row)
{
    if (m_clauses->rowCount() == 0 || row < 0)
        return;
    // The kind is read from the stored value, which may differ from a combo item only by trailing
    // blanks.
    const QString kind = RecordGrid::value(m_clauses, row, 0).toString();
    int index = m_kind->findText(kind, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A kind stored without its trailing blank still names its item; an unknown kind asks for
    // a choice before the clause can be saved.
    if (index < 0) {
        for (int i = 1; i < m_kind->count() && index < 0; ++i)
            if (m_kind->itemText(i).trimmed() == kind.trimmed())
                index = i;
    }
    m_kind->setCurrentIndex(index < 0 ? 0 : index);
    // Records the kind under which this number was chosen. A later save compares against it to
    // decide whether the number still applies.
    m_chosenKind = m_kind->currentText();
    m_clauseNo->setText(RecordGrid::value(m_clauses, row, 2).toString());
    // The stored clause text is turned back into memo form before it is shown.
    m_clause->setPlainText(MemoText::forMemo(RecordGrid::value(m_clauses, row, 1).toString()));
    // The version is read for the key (number, kind) and kept as the expected version for a later
    // save of this clause.
    m_clauseVersion = RecordStore::version(database(), ReferenceTables::clause(),
                                           {{QStringLiteral("C_SPID"), m_clauseNo->text().trimmed().toInt()},
                                            {QStringLiteral("C_SPKY"), m_chosenKind}});
    // The freshly loaded clause is the baseline, so it does not count as an edit before close.
    markSaved(m_clauseGroup);
}

void TFCode::b_Spec_InsertClick()
{
    // Index 0 is the placeholder, so a real kind is required.
    if (m_kind->currentIndex() <= 0) {
        m_kind->setFocus();
        return;
    }
    const QString kind = m_kind->currentText(); // "상가 " keeps its blank
    SaveRequest request;
    request.table = &ReferenceTables::clause();
    request.messages = &SaveMessages::specialClause();
    // The number belongs to the kind the clause was chosen under: saved under another kind, the
    // clause is a new one there and must not replace the clause that has this number in that kind.
    const QString number = kind == m_chosenKind ? m_clauseNo->text().trimmed() : QString();
    // An empty number in the key means the clause is saved as a new one.
    request.key = {number, kind};
    request.drawWhenEitherEmpty = true; // the number box alone decides; the kind is always there
    request.newKeyDate = kind;
    request.values = {{QStringLiteral("C_SPKY"), kind},
                      {QStringLiteral("C_SPCT"), MemoText::forStorage(m_clause->toPlainText().trimmed())}};
    // Only an existing clause has a version to compare; a new clause has none.
    if (!number.isEmpty())
        request.expectedVersion = m_clauseVersion;
    // Another workstation may have changed or deleted this clause since it was chosen here.
    const std::optional<SaveOutcome> saved = saveAsking(
        ctx().messages, this,
        [&](bool overwrite) {
            request.overwrite = overwrite;
            return RecordStore::save(database(), request);
        },
        [this] {
            // The second function clears the memo and reloads the grid, as a successful save does
            // below.
            b_Spec_ClearClick();
            openClauses();
        });
    // When no outcome comes back, there is nothing to report and the typed fields stay.
    if (!saved)
        return;
    const SaveOutcome &outcome = *saved;
    tellSaveOutcome(ctx().messages, outcome, this);
    if (outcome.uncertain) {
        // The next save finds out whether this one landed, under the same number.
        m_clauseNo->setText(outcome.key.number);
        m_chosenKind = kind;
        m_clauseVersion = outcome.version;
    }
    if (!outcome.ok)
        return; // the typed fields stay for another try
    b_Spec_ClearClick();
    openClauses();
}

void TFCode::b_Spec_DeleteClick()
{
    // The number must be present, which means a clause was chosen from the grid.
    if (m_clauseNo->text().isEmpty()) {
        ctx().messages.warning(kChooseClause, this);
        return;
    }
    const DeleteMessages &m = DeleteMessages::standard();
    const QString kind = m_kind->currentText();
    const QString question = QStringLiteral("   순번 : (") + m_clauseNo->text() + QStringLiteral(")   구분 : <") + kind
                             + QStringLiteral("> ") + QStringLiteral("\n\n") + m.confirmTail;
    // The key uses the number as an integer and the kind as the combo currently shows it.
    const bool deleted = removeRow(ReferenceTables::clause(),
                                   {{QStringLiteral("C_SPID"), m_clauseNo->text().trimmed().toInt()},
                                    {QStringLiteral("C_SPKY"), kind}},
                                   question, m, m.deletedKind);
    if (!deleted)
        return;
    b_Spec_ClearClick();
    openClauses();
}

void TFCode::b_Spec_ClearClick()
{
    m_kind->setCurrentIndex(0);
    // Clearing the chosen kind and the version makes the next save a new clause.
    m_chosenKind.clear();
    m_clauseVersion.clear();
    m_clauseNo->clear();
    m_clause->clear();
    markSaved(m_clauseGroup);
}

void TFCode::limitClauseLength()
{
    // Example: 480 characters with a 30-character paste at position 100 gives 510. The cursor ends
    // at 130, so excess is 10 and from is 120, and the last ten pasted characters are removed.
    const int excess = int(m_clause->toPlainText().size()) - kClauseMaxLength;
    if (excess <= 0)
        return;
    // Drop what was just typed or pasted before the cursor; text set as a whole loses its tail.
    QTextCursor cursor = m_clause->textCursor();
    const int position = cursor.position();
    // When the cursor sits before the excess, as at position 0 after setPlainText, the tail is cut
    // instead. For example, 520 characters with the cursor at 0 lose positions 500 to 519.
    const int from = position >= excess ? position - excess : kClauseMaxLength;
    cursor.setPosition(from);
    cursor.setPosition(from + excess, QTextCursor::KeepAnchor);
    // Removing text raises textChanged again; that second call finds no excess and returns.
    cursor.removeSelectedText();
    m_clause->setTextCursor(cursor);
}

// ---------------------------------------------------------------------------------------------

void TFCode::RsTabClick(int index)
{
    m_pages->setCurrentIndex(index);
    // The settings tab rereads the file, replacing unsaved edits on that page. The lists tab
    // reloads its grid, and the clause tab only resets the kind to the placeholder.
    switch (index) {
    case 0:
        FormData_Initialize();
        break;
    case 1:
        openRegisteredLists();
        break;
    case 2:
        m_kind->setCurrentIndex(0);
        break;
    default:
        break;
    }
    // The clause grid is reloaded on every tab change, whichever tab is chosen.
    openClauses();
}

void TFCode::showEvent(QShowEvent *event)
{
    Screen::showEvent(event);
    // Box limits and the first loads are set up on the first show only.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // The code-list boxes take no more than their columns hold (the list codes keep their four).
    const QHash<QString, int> widths = ColumnWidths::of(database(), QStringLiteral("T_MASTER"));
    // Each code box takes the width of C_MTKY, and each description box the width of C_MTCT.
    for (QLineEdit *e : {m_listCode, m_entryCode})
        InputGuard::limit(e, widths.value(QStringLiteral("C_MTKY")));
    for (QLineEdit *e : {m_listText, m_entryText})
        InputGuard::limit(e, widths.value(QStringLiteral("C_MTCT")));
    FormData_Initialize();
    openRegisteredLists();
    openClauses();
}

bool TFCode::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_listCode && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus lost to a popup, or to another window, does not count as leaving the list code
        // box.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            sEdit22Exit();
    }
    // Enter moves on from the clause memo as from every other field; Ctrl+Enter breaks the line.
    if (watched == m_clause && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ControlModifier) {
                // Enter is consumed here, so the line break is inserted by hand.
                m_clause->textCursor().insertText(QStringLiteral("\n"));
                return true;
            }
            // Enter with Alt or Meta is passed on unchanged.
            if (!(key->modifiers() & (Qt::AltModifier | Qt::MetaModifier))) {
                // Shift+Enter moves to the previous field, plain Enter to the next one.
                focusNextPrevChild(!(key->modifiers() & Qt::ShiftModifier));
                return true;
            }
        }
    }
    // Every other event, including the focus-out handled above, goes on to Screen.
    return Screen::eventFilter(watched, event);
}
