/*
 * Edits one register row in listing or customer mode, each with its own panel built from the
 * RegisterForm tables and shown one at a time. The constructor builds the top bar and both panels,
 * copies the row key from the globals into the read-only key boxes and calls formShow, which
 * either starts a new listing or reads the stored row in its own mode and locks the other mode.
 * DataMove_Routine, QueryData_Display_Routine and Data_Clear_Routine walk the same field list of a
 * mode to copy screen to row, row to screen and blank the screen. Process_Routine saves that row
 * with the version read last, and m_seq, m_dat and m_version carry the row's identity from one
 * read or save to the next.
 */
#include "TFMCust.h"

#include "RegisterRules.h"

#include "core/Clock.h"
#include "core/Global.h"
#include "core/MemoText.h"
#include "data/CustomerTable.h"
#include "data/ColumnWidths.h"
#include "data/RecordStore.h"
#include "shell/SaveConflictQuestion.h"
#include "shell/input/InputGuard.h"
#include "data/ReferenceTables.h"
#include "shell/Platform.h"
#include "shell/TopBar.h"
#include "shell/input/AmountField.h"
#include "shell/input/CodeCombo.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

using RegisterForm::Field;
using RegisterForm::Kind;

namespace {

const QString kCheckMode = QStringLiteral("  자료구분 조건을 Check하시오!!!   ");
const QString kNotFound = QStringLiteral("  선택된 자료가 없습니다. !!!    ");
const QString kNotANumber = QStringLiteral("  숫자 모드가 아닙니다. !!!  ");
const QString kListingKind = QStringLiteral("MM");

} // namespace

TFMCust::TFMCust(ScreenContext &ctx, QWidget *owner)
    : Screen(ctx, owner)
{
    setObjectName(QStringLiteral("FMCust"));
    // The screen registers itself in the globals; the destructor takes the entry back.
    ctx.global.FMCust = this;
    resize(1105, 740);

    QVBoxLayout *outer = buildTopBar()->column();
    m_listingPanel = buildPanel(Mode::Listing);
    m_customerPanel = buildPanel(Mode::Customer);
    outer->addWidget(m_listingPanel, 1);
    outer->addWidget(m_customerPanel, 1);

    // FormCreate: the key handed over by the caller.
    m_seq->setText(ctx.global.gSelWorkNo);
    m_dat->setText(ctx.global.gSelWorkDate);
    formShow();
    // The mode is how a record is entered, not part of it.
    m_listing->setProperty("notRecordData", true);
    m_customer->setProperty("notRecordData", true);
    trackChanges(this, [this] { b_SaveClick(); });
}

TFMCust::~TFMCust()
{
    // Cleared only when the entry still names this screen, so a later instance that replaced it
    // keeps its entry.
    if (ctx().global.FMCust == this)
        ctx().global.FMCust = nullptr;
}

// Every builder, copier and check goes through this one mapping, so panel, field list and save
// messages always belong to the same mode.
const RegisterForm::Mode &TFMCust::form(Mode mode)
{
    return mode == Mode::Listing ? RegisterForm::listing() : RegisterForm::customer();
}

TFMCust::Mode TFMCust::mode() const
{
    // Anything other than the customer radio checked counts as listing, including neither radio
    // checked.
    return m_customer->isChecked() ? Mode::Customer : Mode::Listing;
}

// ---------------------------------------------------------------------------------------------
// Building

TopBar *TFMCust::buildTopBar()
{
    auto *bar = new TopBar(this, QStringLiteral("sp_Top"), 50, QMargins(8, 4, 8, 4));
    QHBoxLayout *h = bar->row();
    h->setSpacing(8);

    auto *modes = new QFrame(bar);
    modes->setObjectName(QStringLiteral("sp_Condition"));
    modes->setFrameShape(QFrame::StyledPanel);
    modes->setFrameShadow(QFrame::Sunken);
    auto *m = new QHBoxLayout(modes);
    m->setContentsMargins(6, 2, 10, 2);
    auto *caption = new QLabel(QStringLiteral("    자료구분 조건    ☞"), modes);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    m->addWidget(caption);
    m_listing = new QRadioButton(QStringLiteral("매도 (임대)"), modes);
    m_listing->setObjectName(QStringLiteral("rb_Chk1"));
    m_customer = new QRadioButton(QStringLiteral("매수 (임차)"), modes);
    m_customer->setObjectName(QStringLiteral("rb_Chk2"));
    m->addSpacing(8);
    m->addWidget(m_listing);
    m->addSpacing(8);
    m->addWidget(m_customer);
    h->addWidget(modes);
    // Only the user's own choice runs here; code checks a mode through selectMode().
    connect(m_listing, &QRadioButton::clicked, this, [this] { modeChosen(Mode::Listing, true); });
    connect(m_customer, &QRadioButton::clicked, this, [this] { modeChosen(Mode::Customer, true); });

    // Captions start with a blank for spacing beside the icon, so the accessible name is trimmed.
    auto button = [&](const QString &name, const QString &caption, QStyle::StandardPixmap icon) {
        auto *b = new QPushButton(caption, bar);
        b->setObjectName(name);
        b->setAccessibleName(caption.trimmed());
        b->setIcon(style()->standardIcon(icon));
        b->setMinimumSize(84, 32);
        h->addWidget(b);
        return b;
    };
    h->addSpacing(12);
    connect(button(QStringLiteral("b_Clear"), QStringLiteral(" 신규"), QStyle::SP_FileIcon), &QPushButton::clicked,
            this, &TFMCust::b_ClearClick);
    connect(button(QStringLiteral("b_Save"), QStringLiteral(" 등록"), QStyle::SP_DialogSaveButton),
            &QPushButton::clicked, this, &TFMCust::b_SaveClick);
    connect(button(QStringLiteral("b_Exit"), QStringLiteral(" 닫기"), QStyle::SP_DialogCloseButton),
            &QPushButton::clicked, this, &QWidget::close);
    h->addStretch(1);

    // The key boxes are read-only and skip focus: only loading, saving and clearing set them.
    auto key = [&](const QString &name, const QString &accessible, int width) {
        auto *e = new QLineEdit(bar);
        e->setObjectName(name);
        e->setAccessibleName(accessible);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setFixedWidth(width);
        e->setAlignment(Qt::AlignCenter);
        h->addWidget(e);
        return e;
    };
    m_seq = key(QStringLiteral("SEQ"), QStringLiteral("순번"), 70);
    m_dat = key(QStringLiteral("DAT"), QStringLiteral("작업일자"), 100);
    return bar;
}

QFrame *TFMCust::buildPanel(Mode which)
{
    const RegisterForm::Mode &mode = form(which);
    auto *panel = new QFrame(this);
    panel->setObjectName(mode.panel);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(8, 6, 8, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    for (const RegisterForm::Group &g : mode.groups) {
        auto *box = new QGroupBox(g.caption, panel);
        box->setObjectName(g.name);
        auto *layout = new QGridLayout(box);
        layout->setHorizontalSpacing(6);
        layout->setVerticalSpacing(5);
        // Column span of a wide field's box: with two pairs per row it starts at column 1 and
        // covers columns 1 to 3, the rest of the row after its label.
        const int span = 2 * g.pairs - 1;
        int row = 0;
        int pair = 0;
        for (const Field &f : g.fields) {
            QWidget *w = buildField(f);
            if (f.kind == Kind::Memo) {
                auto *stamp = new QPushButton(QStringLiteral("일자 등록"), box);
                stamp->setObjectName(mode.stampButton);
                stamp->setAccessibleName(stamp->text());
                // The mode is captured so the stamp always writes into this panel's memo.
                connect(stamp, &QPushButton::clicked, this, [this, which] { stampDate(which); });
                // A memo group holds only the stamp button above the memo, which takes the group's
                // stretching row.
                layout->addWidget(stamp, 0, 0, Qt::AlignLeft);
                layout->addWidget(w, 1, 0);
                layout->setRowStretch(1, 1);
                continue;
            }
            auto *label = new QLabel(f.label, box);
            // The buddy is the control itself, not the holder buildField may wrap it in, since
            // m_fields stores the bare control.
            label->setBuddy(m_fields.value(f.name));
            // A wide field never shares a row: when the row already holds a pair it moves down
            // first.
            if (f.wide && pair > 0) {
                ++row;
                pair = 0;
            }
            // Label then box, two grid columns per pair: in the listing's condition group e_M1 and
            // e_M2 fill row 0, e_M3 and e_M4 row 1, and so on until e_M9 takes row 4 alone.
            layout->addWidget(label, row, 2 * pair);
            layout->addWidget(w, row, 2 * pair + 1, 1, f.wide ? span : 1);
            if (f.wide || ++pair == g.pairs) {
                ++row;
                pair = 0;
            }
        }
        if (g.fields.value(0).kind != Kind::Memo) {
            for (int p = 0; p < g.pairs; ++p)
                layout->setColumnStretch(2 * p + 1, 1);
            // The row after the last filled one, or after the half-filled one, takes the spare
            // height, so the fields stay at the top of the box.
            layout->setRowStretch(row + (pair > 0 ? 1 : 0), 1);
        }
        grid->addWidget(box, g.row, g.column, g.rowSpan, g.columnSpan);
    }
    // The last grid row and all columns stretch evenly, so the boxes share the panel's width.
    grid->setRowStretch(grid->rowCount() - 1, 1);
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnStretch(c, 1);
    return panel;
}

QWidget *TFMCust::buildField(const Field &f)
{
    QWidget *control = nullptr;
    switch (f.kind) {
    case Kind::Text:
        control = new QLineEdit;
        break;
    case Kind::CodeList:
        control = new QComboBox;
        break;
    case Kind::FixedList: {
        auto *list = new QComboBox;
        fillCodeCombo(list, RegisterForm::kPlaceholder,
                      (f.list == QStringLiteral("fuel") ? RegisterForm::fuels() : RegisterForm::directions()).mid(1));
        control = list;
        break;
    }
    case Kind::Amount: {
        auto *amount = new AmountField(AmountField::Display::Grouped);
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        control = amount;
        break;
    }
    case Kind::Memo: {
        auto *memo = new QPlainTextEdit;
        memo->setTabChangesFocus(true);
        memo->setMinimumHeight(80);
        control = memo;
        break;
    }
    }
    control->setObjectName(f.name);
    // Falls back to the caption; the memo, which has no caption, uses its own accessible text.
    control->setAccessibleName(f.accessible.isEmpty() ? f.label : f.accessible);
    if (f.bold) {
        QFont font = control->font();
        font.setBold(true);
        control->setFont(font);
    }
    // The bare control is stored even when a holder is returned, so field() lookups reach the
    // editor.
    m_fields.insert(f.name, control);

    // The office-address button sits left of the address, the unit buttons right of the areas.
    QPushButton *before = nullptr;
    QPushButton *after = nullptr;
    // Only the listing's address and two area fields get side buttons; the customer panel's fields
    // are all returned bare.
    if (f.name == QStringLiteral("e_M3")) {
        before = new QPushButton(QStringLiteral("입력"));
        before->setObjectName(QStringLiteral("sBitBtn4"));
        before->setAccessibleName(QStringLiteral("사무소 주소 입력"));
        before->setFocusPolicy(Qt::NoFocus);
        before->setFixedWidth(48);
        connect(before, &QPushButton::clicked, this, &TFMCust::sBitBtn4Click);
    } else if (f.name == QStringLiteral("e_M21")) {
        // The button is kept in a member because toggleUnit reads and rewrites its caption.
        after = m_unitJM = unitButton(QStringLiteral("b_JM"));
        connect(after, &QPushButton::clicked, this, &TFMCust::b_JMClick);
    } else if (f.name == QStringLiteral("e_M22")) {
        after = m_unitDM = unitButton(QStringLiteral("b_DM"));
        connect(after, &QPushButton::clicked, this, &TFMCust::b_DMClick);
    }
    if (!before && !after)
        return control;
    // The control takes the holder's spare width; the buttons keep their fixed widths.
    auto *holder = new QWidget;
    auto *h = new QHBoxLayout(holder);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    if (before)
        h->addWidget(before);
    h->addWidget(control, 1);
    if (after)
        h->addWidget(after);
    return holder;
}

QPushButton *TFMCust::unitButton(const QString &name)
{
    // Every unit button starts on ㎡; only a click through toggleUnit changes it.
    auto *b = new QPushButton(AreaUnits::kSquareMetre);
    b->setObjectName(name);
    b->setAccessibleName(QStringLiteral("면적 단위"));
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedWidth(36);
    return b;
}

// ---------------------------------------------------------------------------------------------
// Opening and the two modes

void TFMCust::formShow()
{
    const C_Global &g = ctx().global;
    // With no key the screen opens as a new listing; the first field gets focus once the screen is
    // shown.
    if (m_seq->text().isEmpty() && m_dat->text().isEmpty()) {
        selectMode(Mode::Listing);
        m_firstFocus = field(QStringLiteral("e_M1"));
        return;
    }
    // gContractKind "MM" means a listing; any other value reads the row as a customer.
    const Mode stored = g.gContractKind == kListingKind ? Mode::Listing : Mode::Customer;
    // A stored row stays in its own mode.
    (stored == Mode::Listing ? m_customer : m_listing)->setEnabled(false);
    selectMode(stored);
    // read() sets this to false on a database failure, which tells an error apart from a row that
    // is not there.
    bool readOk = true;
    if (!OldData_Select_Routine(stored, &readOk)) {
        // A row that cannot be read is not shown: a save would overwrite it with blanks.
        if (readOk)
            ctx().messages.warning(kNotFound, this);
        else
            ctx().messages.error(kReadFailedMessage, this);
        // Queued, so the close runs from the event loop after the constructor has finished, not
        // from inside it.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

void TFMCust::selectMode(Mode mode)
{
    (mode == Mode::Listing ? m_listing : m_customer)->setChecked(true);
    // setChecked does not emit clicked, so the handler is called directly with byUser false and
    // the loaded key stays.
    modeChosen(mode, false);
}

void TFMCust::modeChosen(Mode mode, bool byUser)
{
    // A click on the radio already checked is no change: the record and its key stay.
    if (byUser && m_shownMode == mode)
        return;
    // Remembered so that a user's click on the radio already shown can be ignored.
    m_shownMode = mode;
    m_listingPanel->setVisible(mode == Mode::Listing);
    m_customerPanel->setVisible(mode == Mode::Customer);
    // The code lists are filled on every mode change, for the mode now shown.
    loadCodeLists(mode);
    // A record saved in one mode is not the record of the other: switching starts a new one, so
    // a save in the other mode cannot overwrite the row just stored.
    if (byUser) {
        m_seq->clear();
        m_dat->clear();
        m_version.clear();
    }
}

void TFMCust::loadCodeLists(Mode mode)
{
    // Only the kind and deal lists are code lists; fixed lists were filled once when built.
    for (const Field &f : form(mode).fields())
        if (f.kind == Kind::CodeList)
            fillCodeCombo(field<QComboBox>(f.name), RegisterForm::kPlaceholder, ctx().connectionName, f.list,
                          ReferenceTables::kListOrdered);
}

bool TFMCust::OldData_Select_Routine(Mode mode, bool *readOk)
{
    const QVariantMap row = CustomerTable::read(QSqlDatabase::database(ctx().connectionName, false),
                                                m_seq->text(), m_dat->text(), readOk);
    // An empty map covers both a missing row and a failed read; the caller tells them apart by
    // readOk.
    if (row.isEmpty())
        return false;
    QueryData_Display_Routine(mode, row);
    // The version is read after the row is shown, keyed by the number as an integer and the
    // trimmed date, and Process_Routine hands it back so a save can detect a change made elsewhere
    // since.
    m_version = RecordStore::version(QSqlDatabase::database(ctx().connectionName, false), CustomerTable::statements(),
                                     {{QStringLiteral("C_WKNO"), m_seq->text().trimmed().toInt()},
                                      {QStringLiteral("C_WKDT"), m_dat->text().trimmed()}});
    return true;
}

void TFMCust::showEvent(QShowEvent *event)
{
    Screen::showEvent(event);
    // Lengths and first focus are set on the first show only; later shows leave them alone.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // Every text box takes no more than its column holds.
    const QHash<QString, int> widths =
        ColumnWidths::of(QSqlDatabase::database(ctx().connectionName, false), QStringLiteral("T_CUSTOMER"));
    for (Mode mode : {Mode::Listing, Mode::Customer})
        for (const Field &f : form(mode).fields())
            if (f.kind == Kind::Text)
                InputGuard::limit(field<QLineEdit>(f.name), widths.value(f.column.toUpper()));
    if (m_firstFocus)
        QTimer::singleShot(0, m_firstFocus, [w = m_firstFocus] { w->setFocus(); });
}

bool TFMCust::reenablesMenuOnClose() const
{
    // True only when the globals carry no contract kind.
    return ctx().global.gContractKind.isEmpty();
}

void TFMCust::closeEvent(QCloseEvent *event)
{
    Screen::closeEvent(event); // may keep the screen open for its typed changes
    if (!event->isAccepted())
        return;
    // The radio locked by formShow is unlocked again only when the close goes ahead.
    m_listing->setEnabled(true);
    m_customer->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Row and screen

QVariantMap TFMCust::DataMove_Routine(Mode mode) const
{
    const RegisterForm::Mode &m = form(mode);
    // Every row saved from this screen carries its mode's side in C_CSGB and the received status
    // in C_STAT.
    QVariantMap row{{QStringLiteral("C_CSGB"), m.side}, {QStringLiteral("C_STAT"), ListingStatus::kReceived}};
    for (const Field &f : m.fields()) {
        QWidget *w = field(f.name);
        QVariant value;
        switch (f.kind) {
        case Kind::Text: {
            const QString t = static_cast<QLineEdit *>(w)->text();
            // Fields marked asTyped keep leading and trailing blanks; all others are trimmed.
            value = f.asTyped ? t : t.trimmed();
            break;
        }
        case Kind::CodeList:
        case Kind::FixedList:
            // The entry's text is stored, not its index.
            value = static_cast<QComboBox *>(w)->currentText().trimmed();
            break;
        case Kind::Amount:
            value = static_cast<AmountField *>(w)->value();
            break;
        case Kind::Memo:
            // The memo goes through MemoText for storage and then is trimmed; the display path
            // reverses it with MemoText::forMemo.
            value = MemoText::forStorage(static_cast<QPlainTextEdit *>(w)->toPlainText()).trimmed();
            break;
        }
        // A column missing from the form is simply absent from the row.
        row.insert(f.column, value);
    }
    return row;
}

void TFMCust::QueryData_Display_Routine(Mode mode, const QVariantMap &row)
{
    for (const Field &f : form(mode).fields()) {
        QWidget *w = field(f.name);
        const QVariant value = row.value(f.column);
        switch (f.kind) {
        case Kind::Text:
            static_cast<QLineEdit *>(w)->setText(value.toString());
            // Long texts are shown from their start.
            static_cast<QLineEdit *>(w)->setCursorPosition(0);
            break;
        case Kind::CodeList:
        case Kind::FixedList: {
            // A text that is no longer an entry leaves the list without a choice.
            auto *list = static_cast<QComboBox *>(w);
            // MatchFixedString is a whole, case-insensitive match; no match gives index -1, an
            // empty selection.
            list->setCurrentIndex(list->findText(value.toString(), Qt::MatchFixedString));
            break;
        }
        case Kind::Amount:
            // A missing or non-numeric column shows as zero.
            static_cast<AmountField *>(w)->setValue(value.toDouble());
            break;
        case Kind::Memo:
            static_cast<QPlainTextEdit *>(w)->setPlainText(MemoText::forMemo(value.toString()));
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Buttons

void TFMCust::b_SaveClick()
{
    // Goes by the radios themselves, unlike mode(), so that neither checked gets the notice
    // instead of a listing save.
    if (m_listing->isChecked())
        Process_Routine(Mode::Listing);
    else if (m_customer->isChecked())
        Process_Routine(Mode::Customer);
    else
        ctx().messages.information(kCheckMode, this);
}

void TFMCust::Process_Routine(Mode mode)
{
    const RegisterForm::Mode &m = form(mode);
    // Kind of property and kind of transaction must be chosen; otherwise nothing happens.
    if (field<QComboBox>(m.kindList)->currentIndex() <= 0 || field<QComboBox>(m.dealList)->currentIndex() <= 0)
        return;

    SaveRequest request;
    request.table = &CustomerTable::statements();
    request.messages = &m.messages();
    // The number goes as typed, the date trimmed.
    request.key = {m_seq->text(), m_dat->text().trimmed()};
    request.drawWhenEitherEmpty = true;
    request.newKeyDate = ctx().clock.todayText();
    request.values = DataMove_Routine(mode);
    // The version read or saved last, empty for a new record.
    request.expectedVersion = m_version;
    // Another workstation may have changed or deleted this row since it was read here.
    const QSqlDatabase db = QSqlDatabase::database(ctx().connectionName, false);
    const std::optional<SaveOutcome> saved = saveAsking(
        ctx().messages, this,
        [&](bool overwrite) {
            // Each call sends the same request, differing only in whether it may overwrite.
            request.overwrite = overwrite;
            return RecordStore::save(db, request);
        },
        [this, mode] {
            // This action rereads the row in the current mode: when it is found the screen shows
            // it and counts as saved, otherwise the user is told and the screen starts a new
            // record.
            bool readOk = true;
            if (OldData_Select_Routine(mode, &readOk)) {
                markSaved();
                return;
            }
            ctx().messages.show(readOk ? MessageKind::Information : MessageKind::Error,
                                readOk ? kNotFound : kReadFailedMessage, this);
            b_ClearClick();
        });
    // Without an outcome, key, version and change state stay as they were.
    if (!saved)
        return;
    const SaveOutcome &out = *saved;
    // The key from the outcome is written back, so the next save addresses the same row.
    m_seq->setText(out.key.number);
    m_dat->setText(out.key.date);
    m_version = out.versionAfter(m_version); // uncertain: the next save finds out whether it landed
    // The screen counts as saved only on success, while key and version are taken from every
    // outcome.
    if (out.ok)
        markSaved();
    tellSaveOutcome(ctx().messages, out, this);
}

void TFMCust::b_ClearClick()
{
    // Only the mode on show is blanked; the hidden panel keeps its fields.
    Data_Clear_Routine(mode());
    m_seq->clear();
    m_dat->clear();
    // With key and version gone, the next save stores a new row.
    m_version.clear();
    markSaved(); // an empty new record has nothing to lose
}

void TFMCust::Data_Clear_Routine(Mode mode)
{
    for (const Field &f : form(mode).fields()) {
        QWidget *w = field(f.name);
        switch (f.kind) {
        case Kind::Text:
            static_cast<QLineEdit *>(w)->clear();
            break;
        case Kind::CodeList:
        case Kind::FixedList:
            // Lists go back to their first entry, amounts to zero.
            static_cast<QComboBox *>(w)->setCurrentIndex(0);
            break;
        case Kind::Amount:
            static_cast<AmountField *>(w)->setValue(0);
            break;
        case Kind::Memo:
            static_cast<QPlainTextEdit *>(w)->clear();
            break;
        }
    }
}

void TFMCust::stampDate(Mode mode)
{
    auto *memo = field<QPlainTextEdit>(form(mode).memo);
    // Each stamp is a new paragraph at the end of the memo, with the cursor and focus placed after
    // it for typing.
    memo->appendPlainText(ctx().clock.now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    memo->moveCursor(QTextCursor::End);
    memo->setFocus();
}

void TFMCust::sBitBtn4Click()
{
    // The office address is cut to what fits in twenty bytes of code page 949.
    field<QLineEdit>(QStringLiteral("e_M3"))->setText(leadingCp949(ctx().global.gOfficeAddress, 20));
}

void TFMCust::b_JMClick()
{
    // The first area box goes with m_unitJM, the second (e_M22) with m_unitDM.
    toggleUnit(m_unitJM, field<QLineEdit>(QStringLiteral("e_M21")));
}

void TFMCust::b_DMClick()
{
    toggleUnit(m_unitDM, field<QLineEdit>(QStringLiteral("e_M22")));
}

void TFMCust::toggleUnit(QPushButton *button, QLineEdit *area)
{
    const AreaUnits::Toggle t = AreaUnits::toggle(button->text(), area->text());
    // Text that is no number leaves caption and text unchanged and returns focus to the box.
    if (!t.ok) {
        ctx().messages.information(kNotANumber, this);
        area->setFocus();
        return;
    }
    // Caption and text change together, so the box's number always matches the unit shown.
    button->setText(t.caption);
    area->setText(t.text);
}
