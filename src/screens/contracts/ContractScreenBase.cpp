/*
 * The shared part of every contract screen: the constructor records the screen in its global slot,
 * and the destructor clears that slot only if it still points here. build() calls the kind's hooks
 * in a fixed order: title bar, inner panel with the document, then formCreate(), and only then
 * change tracking, which saves through b_SaveClick(). Fields are bound by name and moved to and
 * from the table's row through FieldBinding. showStored() keeps the row's version, which save()
 * sends and then updates, so a change made on another workstation is caught. Pickers are embedded
 * over the inner panel, one at a time.
 */
#include "ContractScreenBase.h"

#include "ContractParts.h"
#include "ContractPrinting.h"
#include "EmbeddedPicker.h"
#include "PrintStrip.h"

#include "core/Global.h"
#include "shell/Platform.h"
#include "shell/SaveConflictQuestion.h"
#include "shell/input/DocumentScrollArea.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kCheckInput = QStringLiteral(" 입력자료를 체크하시오.   ");
const QString kAddressSearch = QStringLiteral("https://www.juso.go.kr/support/openSearchPageJibun.do");

} // namespace

ContractScreenBase::ContractScreenBase(ScreenContext &ctx, QWidget *owner, const ContractFields::Table &table,
                                       QWidget *C_Global::*instance)
    : Screen(ctx, owner), m_table(table), m_instance(instance)
{
    // The pointer-to-member picks which C_Global slot this kind uses, so one base serves every
    // kind.
    ctx.global.*m_instance = this;
}

ContractScreenBase::~ContractScreenBase()
{
    // A later screen of the same kind may already have taken the slot; it is left alone then.
    if (ctx().global.*m_instance == this)
        ctx().global.*m_instance = nullptr;
}

QString ContractScreenBase::title() const
{
    // m_title is null until sheet() has run, so this is only usable once the document is built.
    return m_title->text();
}

void ContractScreenBase::build(const QString &innerPanel)
{
    // The busy cursor covers the whole build and is restored only after change tracking is set up.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The title bar comes first. m_innerPanel must exist before buildDocument(), because
    // keyBoxes() and sheet() create their widgets inside it.
    buildTitleBar(outer);
    m_innerPanel = new QFrame(this);
    m_innerPanel->setObjectName(innerPanel);
    auto *inner = new QVBoxLayout(m_innerPanel);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    outer->addWidget(m_innerPanel, 1);
    buildDocument(inner);
    // formCreate() runs after the document, so the controls it fills already exist. Tracking
    // starts only after that, so its initial values are the baseline.
    formCreate();
    trackChanges(this, [this] { b_SaveClick(); });
    QApplication::restoreOverrideCursor();
}

void ContractScreenBase::showEvent(QShowEvent *event)
{
    Screen::showEvent(event);
    // Only the first show scrolls to the top and focuses firstField(). Later shows keep the
    // position and focus the user left.
    if (!m_shownOnce) {
        m_shownOnce = true;
        m_scroll->ensureVisible(0, 0);
        firstField()->setFocus();
    }
}

// ---------------------------------------------------------------------------------------------
// Building

QHBoxLayout *ContractScreenBase::titleBar(QVBoxLayout *outer, const QString &name)
{
    QHBoxLayout *bar = nullptr;
    // ContractParts::titleBar returns the frame and writes the frame's layout into `bar`.
    m_titleBar = ContractParts::titleBar(this, name, &bar);
    outer->addWidget(m_titleBar);
    return bar;
}

void ContractScreenBase::addPrintStrip(QHBoxLayout *bar, const QString &name)
{
    // The stretch pushes the print strip to the right end of the bar.
    bar->addStretch(1);
    m_printStrip = new PrintStrip(name, m_titleBar);
    bar->addWidget(m_printStrip);
}

QHBoxLayout *ContractScreenBase::keyBoxes(QVBoxLayout *inner)
{
    auto *keys = new QWidget(m_innerPanel);
    auto *k = new QHBoxLayout(keys);
    k->setContentsMargins(8, 2, 8, 2);
    // Both key boxes sit in the same row; the caller may append more keys before the final stretch
    // is reached.
    m_seq = ContractParts::keyBox(keys, k, QStringLiteral("SEQ"), QStringLiteral("접수번호"), 60);
    m_dat = ContractParts::keyBox(keys, k, QStringLiteral("DAT"), QStringLiteral("작업일자"), 100);
    k->addStretch(1);
    inner->addWidget(keys);
    return k;
}

QWidget *ContractScreenBase::sheet(QVBoxLayout *inner, QVBoxLayout **doc)
{
    m_scroll = new DocumentScrollArea(m_innerPanel);
    m_scroll->setObjectName(QStringLiteral("ScrollBox1"));
    m_scroll->setWidgetResizable(true);
    inner->addWidget(m_scroll, 1);

    // ContractParts::paper fills `doc` with the sheet's layout; the title is its first widget.
    QWidget *paper = ContractParts::paper(doc);
    m_title = new QLabel(paper);
    m_title->setObjectName(QStringLiteral("sp_Title"));
    m_title->setAlignment(Qt::AlignCenter);
    QFont tf = m_title->font();
    tf.setPointSize(20);
    tf.setBold(true);
    m_title->setFont(tf);
    (*doc)->addWidget(m_title);
    return paper;
}

QGroupBox *ContractScreenBase::partyBox(const QString &caption, const QString &objectName, const PartyField &field)
{
    using ContractParts::fixed;
    auto *box = new QGroupBox(caption);
    box->setObjectName(objectName);
    auto *v = new QVBoxLayout(box);
    v->setSpacing(4);
    // For example, caption "매도인" gives accessible names such as "매도인 주소" and "매도인 전화번호".
    const QString who = caption + QLatin1Char(' ');
    v->addWidget(ContractParts::row({fixed(QStringLiteral("주  소")), field(0, who + QStringLiteral("주소"))}, 1));
    // `field` is called with parts 1 to 4 in row order: identity kind, number, telephone and name.
    v->addWidget(ContractParts::row({field(1, who + QStringLiteral("주민번호 구분")), field(2, who + QStringLiteral("주민번호")),
                                     fixed(QStringLiteral("전화번호")), field(3, who + QStringLiteral("전화번호")),
                                     fixed(QStringLiteral("성 명")), field(4, who + QStringLiteral("성명")),
                                     fixed(QStringLiteral("(인)"))}));
    return box;
}

QGroupBox *ContractScreenBase::brokerBlock(const QString &locationCaption, const QString &ownerNote,
                                           const BrokerField &field)
{
    const QString captions[] = {locationCaption, QStringLiteral("사무소 명칭"), QStringLiteral("대표자 명"),
                                QStringLiteral("등록번호"), QStringLiteral("전화번호")};
    // The same five-row grid is built for the broker and the second broker. `second` selects the
    // accessible prefix and tells `field` which broker's box to make.
    const auto rows = [&](bool second) {
        const QString who = second ? QStringLiteral("공동중개업자 ") : QStringLiteral("중개업자 ");
        auto *w = new QWidget;
        auto *grid = new QGridLayout(w);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setVerticalSpacing(4);
        for (int i = 0; i < 5; ++i) {
            grid->addWidget(ContractParts::fixed(captions[i]), i, 0);
            // simplified() trims the caption's spacing for the accessible name only; the label
            // keeps its own spacing.
            grid->addWidget(field(second, i, who + captions[i].simplified()), i, 1);
        }
        QLabel *note = ContractParts::fixed(ownerNote);
        QFont f = note->font();
        f.setItalic(true);
        note->setFont(f);
        // The italic note sits beside the third row, the one with the representative's name.
        grid->addWidget(note, 2, 2);
        grid->setColumnStretch(1, 1);
        return w;
    };
    auto *box = new QGroupBox(QStringLiteral("중개업자"));
    auto *v = new QVBoxLayout(box);
    v->addWidget(rows(false));
    m_joint = new QCheckBox(QStringLiteral("  공동중개이면 이 항목을 체크 하시오."));
    m_joint->setObjectName(QStringLiteral("sCheckBox1"));
    m_joint->setAccessibleName(QStringLiteral("공동중개"));
    // Every column of kind Joint is bound to the same tick box, so reading and saving treat it
    // like any other field.
    for (const ContractFields::Field &f : *m_table.fields)
        if (f.kind == ContractFields::Kind::Joint)
            bind(f.name, m_joint);
    v->addWidget(m_joint);
    m_secondBroker = rows(true);
    m_secondBroker->setObjectName(QStringLiteral("sPanel82"));
    // The second broker stays hidden until the tick is set; the connection below keeps it in step
    // from then on.
    m_secondBroker->setVisible(false);
    v->addWidget(m_secondBroker);
    connect(m_joint, &QCheckBox::toggled, m_secondBroker, &QWidget::setVisible);
    return box;
}

// ---------------------------------------------------------------------------------------------
// The bound fields

void ContractScreenBase::bind(const QString &field, QWidget *w)
{
    // QHash::insert replaces a widget already bound under the same name.
    m_bound.insert(field, w);
}

FieldBinding::WidgetOf ContractScreenBase::fields() const
{
    // The lambda captures `this`, so it must not be used after the screen is destroyed.
    return [this](const QString &name) { return boundWidget(name); };
}

QVariantMap ContractScreenBase::takeRow(const QString &propertyKind, const QString &transaction,
                                        const QString &explainKind) const
{
    // The three program columns are inserted after takeAll, so they override any value the fields
    // held under those names.
    QVariantMap row = FieldBinding::takeAll(m_table, fields());
    row.insert(m_table.propertyKind, propertyKind);
    row.insert(m_table.transaction, transaction);
    row.insert(m_table.explainKind, explainKind);
    return row;
}

QVariantMap ContractScreenBase::showStored(bool *readOk)
{
    // Passing false does not open the connection if it is closed.
    const QSqlDatabase db = QSqlDatabase::database(ctx().connectionName, false);
    const QVariantMap row = m_table.read(db, m_seq->text(), m_dat->text(), readOk);
    // An empty row leaves the screen and the version untouched; the caller uses *readOk to tell a
    // failed read from a missing row.
    if (row.isEmpty())
        return row;
    FieldBinding::putAll(m_table, row, fields());
    // Set directly, because toggled is not emitted when loading leaves the tick's state unchanged.
    m_secondBroker->setVisible(m_joint->isChecked());
    ctx().global.gExplainKind = row.value(m_table.explainKind).toString();
    // The version is read for the same key as the row. save() sends it so that a change made
    // elsewhere in the meantime is noticed.
    m_version = RecordStore::version(db, m_table.statements(), m_table.key(m_seq->text(), m_dat->text()));
    return row;
}

// ---------------------------------------------------------------------------------------------
// Saving, printing, pickers

void ContractScreenBase::refuse(QWidget *at)
{
    // The focus moves through focusLater(), so it happens after the focus change in progress has
    // finished.
    ctx().messages.information(kCheckInput, this);
    focusLater(at);
}

QLineEdit *ContractScreenBase::invalidDateBox() const
{
    return FieldBinding::invalidDateBox(m_table, fields());
}

std::optional<SaveOutcome> ContractScreenBase::save(const std::function<void(SaveRequest &)> &extend)
{
    // The request holds the current keys, the kind's row from DataMove_ProcessRTN() and the
    // version last read or written.
    SaveRequest request = ContractParts::saveRequest(ctx(), m_table.statements(), m_seq->text(), m_dat->text(),
                                                     DataMove_ProcessRTN(), m_version);
    if (extend)
        extend(request);
    // Another workstation may have changed or deleted this contract since it was read here.
    std::optional<SaveOutcome> saved = ContractParts::saveAsking(ctx(), this, request, [this] { reloadStored(); });
    // Nothing was saved: the keys and the version stay as they were.
    if (!saved)
        return saved;
    // The key boxes take the key the save reports, so later saves and prints address the same row.
    m_seq->setText(saved->key.number);
    m_dat->setText(saved->key.date);
    m_version = saved->versionAfter(m_version); // uncertain: the next save finds out whether it landed
    // Only a successful save clears the unsaved state; otherwise closing still asks.
    if (saved->ok)
        markSaved();
    return saved;
}

void ContractScreenBase::reloadStored()
{
    // The read goes through the kind's own DataRead_ProcessRTN().
    ContractParts::reloadOrClose(ctx().messages, this, [this](bool *readOk) { return DataRead_ProcessRTN(readOk); });
    // Shown as stored, or gone from the database: either way nothing to ask about on closing.
    markSaved();
}

void ContractScreenBase::print(const StoredPrintout &printout)
{
    // Printing goes by the key boxes, with the printer choice and number of copies taken from the
    // print strip.
    printStoredContract(ctx(), printout, m_seq->text(), m_dat->text(), m_printStrip->toPrinter(),
                        m_printStrip->copiesText(), this);
}

void ContractScreenBase::showPicker(const QString &code, const QString &specKind)
{
    // An empty or unregistered code does nothing at all.
    if (code.isEmpty() || !ctx().openers.has(code))
        return;
    // gSpecKind is updated even when a picker is already open; only creating a second picker is
    // skipped.
    ctx().global.gSpecKind = specKind;
    // m_picker is a QPointer, so it becomes null once the picker is destroyed and the next picker
    // can open.
    if (m_picker)
        return; // one picker at a time
    m_picker = ctx().openers.createPicker(code, ctx(), this);
    // embedPicker disables the title bar until the picker is destroyed.
    embedPicker(m_picker, m_innerPanel, m_titleBar);
}

void ContractScreenBase::openAddressSearch()
{
    // The address is kept in gUrl as well as opened.
    ctx().global.gUrl = kAddressSearch;
    ctx().desktop.openUrl(QUrl(ctx().global.gUrl));
}

void ContractScreenBase::focusLater(QWidget *w)
{
    // m_redirecting is the flag ContractParts uses while a focus move is pending.
    ContractParts::focusLater(this, w, &m_redirecting);
}
