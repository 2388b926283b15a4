/*
 * Shows the explanation document of a contract as a modal form built from a Description: its
 * sections, rows and {placeholder} items become a painted table grid of controls, kept in
 * m_controls by item number. Opening either applies a stored T_EXPLAIN row and its extension
 * items, or imports the contract's data and computes the commission through Commission. The stored
 * version read at opening goes with every save so that a change from another workstation is
 * noticed. Saving splits the controls' values into table columns and extension items, and printing
 * builds an ExplainReport from the saved document's values. An event filter keeps numeric fields
 * to digits, moves Enter on in memos and recomputes amounts when a changed field is left.
 */
#include "ExplainDocument.h"

#include "core/Clock.h"
#include "core/Formats.h"
#include "core/Global.h"
#include "core/Hangul.h"
#include "data/ContractTable.h"
#include "data/ColumnWidths.h"
#include "data/ExplainTable.h"
#include "data/RecordStore.h"
#include "shell/SaveConflictQuestion.h"
#include "shell/input/InputGuard.h"
#include "data/SaveMessages.h"
#include "data/SchemaUpgrade.h"
#include "reports/explain/ExplainReport.h"
#include "shell/Platform.h"
#include "shell/UnsavedChanges.h"
#include "shell/input/DocumentScrollArea.h"
#include "shell/input/EnterNavigator.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include <limits>
#include <utility>

using namespace Qt::StringLiterals;
using namespace ExplainForm;

// Passed through inFormWording before it is shown, so a versioned form shows the later wording.
const QString ExplainDocument::kNoteCaption = u"중개수수료 계산 내역 :"_s;

namespace {

const QString kRequired = u"  상세 Data를 확인 후 등록하시오 ...  "_s;
const QString kNotStored = u"  등록된 자료가 없음.!!!   "_s;
const QString kCopies = u" 출력 매수를 숫자로 입력하시오.   "_s;
const QString kPrinterFailed = u"  프린터로 출력하지 못했습니다. 프린터를 확인하시오.   "_s;
const QString kNone = u"해당없음"_s;
// What the contract screens' drop-downs stored for "not chosen" in older rows.
const QString kNotChosen = u"선택"_s;
// U+20A9, the won sign shown in place of the stored backslash.
const QChar kWonSign(0x20A9);

// Amount texts are stored with a backslash where the Korean fonts of old showed the won sign.
QString shownAmount(const QString &stored)
{
    QString s = stored;
    return s.replace(u'\\', kWonSign);
}

QString storedAmount(const QString &shown)
{
    QString s = shown;
    return s.replace(kWonSign, u'\\');
}

// Takes what ExtractDigits returns from the text as a number; an empty result gives 0.
double digitsOf(const QString &text)
{
    return ExtractDigits(text).toDouble();
}

// The transaction kind of the last import, one per document kind, for the whole run.
QHash<QString, QString> &dealKinds()
{
    static QHash<QString, QString> kinds;
    return kinds;
}

// Newlines become spaces and runs of blanks collapse, e.g. " 임대\n조건 " becomes "임대 조건"; used for
// accessible names.
QString oneLine(QString caption)
{
    return caption.replace(u'\n', u' ').simplified();
}

// Margins of a cell's content inside its border.
const QMargins kCellMargins(4, 2, 4, 2);
// The ground of caption cells; content cells are painted white.
const QColor kShaded(242, 242, 242);

// A fixed text of the form. Its text and font never change once built, so its size is measured
// once (a QLabel lays its text out three times for its hints, and each time again after a change).
class FixedText : public QLabel
{
public:
    FixedText(const QString &text, QWidget *parent) : QLabel(text, parent) {}

    QSize sizeHint() const override
    {
        // An invalid size means not yet measured; changeEvent resets it whenever what the size
        // depends on changes.
        if (!m_hint.isValid()) {
            // The style's font must be applied before measuring, or the first hint would be taken
            // with the wrong font.
            ensurePolished();
            // As QLabel measures plain, unwrapped text; its hints are then one and the same size.
            const QFontMetrics fm = fontMetrics();
            const QMargins m = contentsMargins();
            const int align = QStyle::visualAlignment(layoutDirection(), alignment());
            int hextra = 2 * margin() + m.left() + m.right();
            int vextra = 2 * margin() + m.top() + m.bottom();
            // A negative indent with a frame stands for the width of an 'x' less the margins on
            // both sides, as QLabel reckons it.
            const int indented = indent() < 0 && frameWidth() ? fm.horizontalAdvance(u'x') - 2 * margin() : indent();
            if (indented > 0) {
                if (align & (Qt::AlignLeft | Qt::AlignRight))
                    hextra += indented;
                if (align & (Qt::AlignTop | Qt::AlignBottom))
                    vextra += indented;
            }
            const int flags = (align & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
            // The flags have no word-wrap flag, so the text is measured on its own lines within a
            // 2000-pixel box.
            const QRect br = fm.boundingRect(0, 0, 2000 - hextra, 2000, flags, text());
            m_hint = QSize(br.width() + hextra, br.height() + vextra).expandedTo(minimumSize());
        }
        return m_hint;
    }
    // Same as sizeHint, so a layout never squeezes a fixed text below its measured size.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent *event) override
    {
        // Font, style and contents margins are what the size depends on; the text itself is never
        // changed after construction.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
            || event->type() == QEvent::ContentsRectChange)
            m_hint = QSize();
        QLabel::changeEvent(event);
    }

private:
    mutable QSize m_hint;
};

// A fixed note that wraps. Layouts ask its height for the same few widths again and again while
// the window is built and shown; each answer would lay the whole text out anew.
class WrappedText : public QLabel
{
public:
    WrappedText(const QString &text, QWidget *parent) : QLabel(text, parent) { setWordWrap(true); }

    int heightForWidth(int width) const override
    {
        // Answers are kept per width; the first ask for a width lays the text out once and stores
        // its height.
        auto found = m_heights.constFind(width);
        if (found == m_heights.cend())
            found = m_heights.insert(width, QLabel::heightForWidth(width));
        return *found;
    }

protected:
    void changeEvent(QEvent *event) override
    {
        // Cleared on the same changes as FixedText; the text is fixed, so a text change has no
        // reset here.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
            || event->type() == QEvent::ContentsRectChange)
            m_heights.clear();
        QLabel::changeEvent(event);
    }

private:
    mutable QHash<int, int> m_heights;
};

// A grid drawn as the form's table: cells on a black ground, one pixel apart. The grid paints
// the ground and the cells' backgrounds itself; its cells hold their content directly, and the
// content fills its cell.
class TableGrid : public QWidget
{
public:
    explicit TableGrid(QWidget *parent) : QWidget(parent), m_layout(new QGridLayout(this))
    {
        // One pixel of margin and spacing leaves the black ground showing as one-pixel lines
        // around and between cells.
        m_layout->setContentsMargins(1, 1, 1, 1);
        m_layout->setSpacing(1);
    }

    QGridLayout *grid() const { return m_layout; }

    void addCell(QWidget *content, int row, int column, int rowSpan, int columnSpan, bool shaded)
    {
        // Only cells added here get a background painted; a widget put straight into grid() would
        // show the black ground behind it.
        m_layout->addWidget(content, row, column, rowSpan, columnSpan);
        m_cells.append({content, shaded});
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Black first, then each cell's rectangle over it, so only the gaps stay black and form
        // the lines.
        p.fillRect(rect(), Qt::black);
        for (const auto &[content, shaded] : std::as_const(m_cells))
            p.fillRect(content->geometry(), shaded ? kShaded : QColor(Qt::white));
    }

private:
    QGridLayout *m_layout;
    QList<std::pair<QWidget *, bool>> m_cells;
};

QLabel *captionLabel(const QString &text, QWidget *parent)
{
    auto *l = new FixedText(text, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setContentsMargins(kCellMargins);
    // A caption's row is never laid out lower than its text.
    l->setMinimumHeight(l->sizeHint().height());
    return l;
}

// Returns false for a key that must not reach the field. Empty text, Backspace, control characters
// below 0x20, and Ctrl or Alt chords pass, so editing and shortcuts still work.
bool allowedKey(const QKeyEvent *key, bool point)
{
    const QString t = key->text();
    if (t.isEmpty() || key->key() == Qt::Key_Backspace || t.at(0).unicode() < 0x20)
        return true;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return true;
    // Every typed character must be an ASCII digit, or a '.' where `point` allows it: "5" passes,
    // "a" is refused, and "." only in rate fields.
    for (const QChar c : t)
        if (!(c.isDigit() && c.unicode() < 0x80) && !(point && c == u'.'))
            return false;
    return true;
}

// Lines a memo's text takes at `pointSize`, wrapped as the memo wraps it. `narrowest` measures
// as if the scroll bar were shown, so a size chosen by it surely fits.
int wrappedLines(const QPlainTextEdit *memo, int pointSize, bool narrowest)
{
    QFont font = memo->font();
    font.setPointSize(pointSize);
    // e.g. a viewport 300 wide, a 16-pixel scroll bar hint and a document margin of 4 leave 300 −
    // 16 − 8 = 276 for the text when measuring narrowest.
    qreal width = memo->viewport()->width();
    if (narrowest && !memo->verticalScrollBar()->isVisible())
        width -= memo->verticalScrollBar()->sizeHint().width();
    width -= 2 * memo->document()->documentMargin();
    if (width <= 0) // not laid out yet: only the line breaks count until it is
        width = std::numeric_limits<int>::max();
    const QTextOption option = memo->document()->defaultTextOption();
    int lines = 0;
    // Each block (paragraph) is laid out at the given width, and every line it makes is counted.
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        QTextLayout layout(block.text(), font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace

// Nothing is read beforehand for a given form, so formShow reads the stored document itself.
ExplainDocument::ExplainDocument(ScreenContext &ctx, const Description &form, QWidget *parent)
    : ExplainDocument(ctx, ExplainOpening{.form = &form}, parent)
{
}

// opening chooses the form by kind and may already have read the stored row or the contract, which
// formShow then uses instead of reading again.
ExplainDocument::ExplainDocument(ScreenContext &ctx, const QString &kind, QWidget *parent)
    : ExplainDocument(ctx, opening(ctx, kind), parent)
{
}

ExplainDocument::ExplainDocument(ScreenContext &ctx, ExplainOpening opening, QWidget *parent)
    : QDialog(parent), m_ctx(ctx), m_opening(std::move(opening)), m_form(*m_opening.form)
{
    setObjectName(u"TFConfirm"_s + m_form.kind);
    setWindowTitle(titleOf(m_form));
    setModal(true);
    resize(1049, 812);
    // Makes this window reachable through the global under the form's own member; the destructor
    // clears it only if it still points here.
    if (m_form.instance)
        ctx.global.*m_form.instance = this;

    // Counts each caption's uses; createControl qualifies a repeated caption with its row.
    for (const Item &item : m_form.items)
        ++m_captionUse[item.caption];

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    buildTopStrip(outer);

    m_scroll = new DocumentScrollArea(this);
    m_scroll->setObjectName(u"ScrollBox1"_s);
    m_scroll->setWidgetResizable(true);
    // Builds every control into m_controls, which connectFigures and formShow both rely on, so the
    // order of these calls matters.
    buildPaper();
    connectFigures();
    outer->addWidget(m_scroll, 1);

    EnterNavigator::install(this);
    formShow();
    // Created last, after formShow has filled the controls; its save action is the Save button's
    // handler.
    m_changes = new UnsavedChanges(this, [this] { b_SaveClick(); });
}

void ExplainDocument::reject()
{
    // Close button, Escape and the window's own close all come here.
    if (m_changes && !UnsavedChanges::allowClose({m_changes}, m_ctx.messages, this))
        return;
    QDialog::reject();
}

ExplainDocument::~ExplainDocument()
{
    // The field that has the focus loses it only when the window's children go, after this
    // document's members: its editing-finished handler must not run then.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        disconnect(edit, nullptr, this, nullptr);
    // Another window of the same kind may have taken the slot since, and is then left in place.
    if (m_form.instance && m_ctx.global.*m_form.instance == this)
        m_ctx.global.*m_form.instance = nullptr;
}

QString ExplainDocument::titleOf(const Description &form)
{
    if (!form.version.isValid())
        return form.windowCaption;
    const QDate v = form.version;
    // The version's year, month and day without leading zeros follow the caption in brackets.
    return form.windowCaption + u"   [%1. %2. %3. 시행 서식]"_s.arg(v.year()).arg(v.month()).arg(v.day());
}

QString ExplainDocument::noteCaption() const
{
    return inFormWording(kNoteCaption);
}

QString ExplainDocument::inFormWording(QString text) const
{
    // Every later form says 중개보수 where the original said 중개수수료.
    if (m_form.version.isValid())
        for (const auto &[from, to] : wordingSince2014())
            text.replace(from, to);
    return text;
}

const Description &ExplainDocument::formFor(ScreenContext &ctx, const QString &kind)
{
    return *opening(ctx, kind).form;
}

ExplainOpening ExplainDocument::opening(ScreenContext &ctx, const QString &kind)
{
    // Default: the form of the kind, with nothing read; every return before the end keeps this
    // form when it cannot do better.
    ExplainOpening o{.form = ofKind(kind)};
    QSqlDatabase db = QSqlDatabase::database(ctx.connectionName, false);
    // Before schema version 1 there is no table to read from.
    if (SchemaUpgrade::version(db) < 1)
        return o;
    const QString no = ctx.global.gSelWorkNo;
    const QString date = ctx.global.gSelWorkDate;
    bool ok = false;
    const QVariantMap row = ExplainTable::read(db, no, date, &ok);
    if (!ok)
        return o; // the window reads again and says it could not
    // A stored document keeps the form it was written with, found from the version in its
    // extension.
    if (!row.isEmpty()) {
        const ExplainTable::Extension stored = ExplainTable::readExtension(db, no, date, &ok);
        const Description *written = ok ? ofKind(kind, stored.formVersion) : nullptr;
        // Unreadable, or a form this program does not know: the window refuses to open.
        if (written) {
            // Only here is the form a stored one's, and the stored row and its items are handed on
            // so formShow applies them without reading again.
            o = {.form = written, .read = true, .stored = row, .extended = stored.items};
        }
        return o;
    }
    // No stored document yet: the form is the one in force on the contract's signing date, or
    // today's when that date is missing or not a date, including when the contract cannot be read.
    const QVariantMap contract = ContractTable::read(db, no, date, &ok);
    QDate confirmed = ExplainTable::dateValue(contract.value(ContractTable::columnOf(u"signed"_s)).toString()).toDate();
    if (!confirmed.isValid())
        confirmed = ctx.clock.today();
    o.form = inForceOn(kind, confirmed);
    // A contract that could not be read is not handed on; formShow then reads it itself.
    if (ok) {
        o.read = true;
        o.contract = contract;
    }
    return o;
}

bool ExplainDocument::readExtension(QMap<QString, QString> *items) const
{
    QSqlDatabase db = QSqlDatabase::database(m_ctx.connectionName, false);
    // An older database has no extension rows, which is fine only for a form that keeps none.
    if (SchemaUpgrade::version(db) < 1)
        return !keepsExtension();
    bool ok = false;
    const ExplainTable::Extension stored = ExplainTable::readExtension(db, m_seq->text(), m_dat->text(), &ok);
    // Items stored for another form version would fill the wrong fields, so that counts as a
    // failure.
    if (!ok || stored.formVersion != m_form.version)
        return false;
    *items = stored.items;
    return true;
}

QString ExplainDocument::dealKind(const QString &kind)
{
    // Empty for a kind not imported yet in this run.
    return dealKinds().value(kind);
}

// ---------------------------------------------------------------------------------------------
// Building

void ExplainDocument::buildTopStrip(QVBoxLayout *outer)
{
    auto *strip = new QFrame(this);
    strip->setObjectName(u"TopPanel"_s);
    strip->setFrameShape(QFrame::StyledPanel);
    auto *bar = new QHBoxLayout(strip);
    bar->setContentsMargins(8, 4, 8, 4);
    bar->setSpacing(4);

    auto shownOnly = [&](const QString &name, const QString &caption, int width) {
        // A field that only displays: disabled, so it takes no typing or focus.
        auto *e = new QLineEdit(strip);
        e->setObjectName(name);
        e->setAccessibleName(caption);
        e->setToolTip(caption);
        e->setEnabled(false);
        e->setFixedWidth(width);
        e->setAlignment(Qt::AlignRight);
        bar->addWidget(e);
        return e;
    };
    m_seq = shownOnly(u"SEQ"_s, u"접수번호"_s, 36);
    m_dat = shownOnly(u"DAT"_s, u"작업일자"_s, 80);
    m_seq->setAlignment(Qt::AlignLeft);
    m_dat->setAlignment(Qt::AlignLeft);
    // The 중개보수 field's caption follows the form: versioned forms say 중개보수, the original 중개수수료.
    const QList<std::pair<QString, QString>> amounts{
        {u"ce_TAmt"_s, u"거래금액"_s},   {u"ce_CAmt"_s, u"월차임"_s},     {u"ce_1306"_s, u"산출 기준금액"_s},
        {u"ce_1301"_s, m_form.version.isValid() ? u"중개보수"_s : u"중개수수료"_s}, {u"ce_1302"_s, u"부가세"_s},     {u"ce_1303"_s, u"실비"_s},
        {u"ce_1308"_s, u"실비 입력"_s},  {u"ce_1304"_s, u"합계"_s}};
    for (const auto &[name, caption] : amounts) {
        QLineEdit *e = shownOnly(name, caption, 70);
        QFont small = e->font();
        small.setPointSizeF(small.pointSizeF() * 0.8);
        e->setFont(small);
        // Kept by name so showAmounts can fill each top-strip field from the commission figures.
        m_amountFields.insert(name, e);
    }

    bar->addStretch(1);
    auto *group = new QGroupBox(u"출력조건"_s, strip);
    group->setObjectName(u"GroupBox1"_s);
    auto *g = new QHBoxLayout(group);
    g->setContentsMargins(6, 0, 6, 0);
    m_preview = new QRadioButton(u"미리보기"_s, group);
    m_preview->setObjectName(u"rb_Preview"_s);
    m_preview->setChecked(true);
    m_printer = new QRadioButton(u"프린터"_s, group);
    m_printer->setObjectName(u"rb_Printer"_s);
    g->addWidget(m_preview);
    g->addWidget(m_printer);
    bar->addWidget(group);

    // The copy count defaults to 3; b_PrintClick reads it only when printing to the printer.
    m_pages = new QLineEdit(u"3"_s, strip);
    m_pages->setObjectName(u"e_Pages"_s);
    m_pages->setAccessibleName(u"매수"_s);
    m_pages->setFixedWidth(30);
    m_pages->setAlignment(Qt::AlignRight);
    bar->addWidget(new QLabel(u"매수"_s, strip));
    bar->addWidget(m_pages);
    bar->addWidget(new QLabel(u"장"_s, strip));

    auto button = [&](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, strip);
        b->setObjectName(name);
        b->setAccessibleName(caption.trimmed());
        // Not an auto-default button, so Enter in a field never presses a button of the dialog.
        b->setAutoDefault(false);
        b->setMinimumHeight(30);
        b->setFixedWidth(64);
        bar->addWidget(b);
        return b;
    };
    connect(button(u"b_Print"_s, u" 출력"_s), &QPushButton::clicked, this, &ExplainDocument::b_PrintClick);
    connect(button(u"b_Save"_s, u" 저장"_s), &QPushButton::clicked, this, &ExplainDocument::b_SaveClick);
    // Close goes through reject, and so through the unsaved-changes question.
    connect(button(u"b_Close"_s, u" 닫기"_s), &QPushButton::clicked, this, &QDialog::reject);
    outer->addWidget(strip);
}

void ExplainDocument::buildPaper()
{
    // The paper goes into the scroll area empty and everything is built straight into it, so no
    // finished subtree is moved (and its fonts and palettes resolved) again.
    auto *paper = new QWidget;
    paper->setObjectName(u"DocumentPaper"_s);
    paper->setAutoFillBackground(true);
    QPalette pal = paper->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    paper->setPalette(pal);
    // The paper is handed to the scroll area before anything is built on it.
    m_scroll->setWidget(paper);
    auto *doc = new QVBoxLayout(paper);
    doc->setContentsMargins(24, 12, 24, 16);
    doc->setSpacing(6);

    auto separator = [&] {
        auto *line = new QFrame(paper);
        line->setFixedHeight(3);
        line->setStyleSheet(u"border-top: 2px dashed #606060;"_s);
        doc->addSpacing(10);
        doc->addWidget(line);
        doc->addSpacing(10);
    };
    int page = 1;
    for (const Section &section : m_form.sections) {
        // A section on a new page is preceded by a dashed line; the first page has none above it.
        if (section.page != page) {
            separator();
            page = section.page;
        }
        QWidget *w = buildSection(section, paper);
        if (section.coBroker) {
            // The co-broker section stays hidden until its check box is ticked.
            m_coPanel = w;
            w->setObjectName(u"sPanel_CoBroker"_s);
            w->hide();
        }
        doc->addWidget(w);
    }
    separator();
    doc->addStretch(1);
}

QWidget *ExplainDocument::buildSection(const Section &section, QWidget *paper)
{
    // A heading is one bold label with its own border, not a grid.
    if (section.style == SectionStyle::Heading) {
        auto *l = new FixedText(section.caption, paper);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setContentsMargins(6, 4, 6, 4);
        l->setStyleSheet(u"background: #f2f2f2; border: 1px solid black;"_s);
        return l;
    }
    // A plain section stacks its rows with no grid, captions or cell margins.
    if (section.style == SectionStyle::Plain) {
        auto *w = new QWidget(paper);
        auto *v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(4);
        for (const Row &row : section.rows)
            v->addWidget(buildContent(row, QString(), w, false));
        return w;
    }

    auto *grid = new TableGrid(paper);
    QGridLayout *g = grid->grid();

    bool hasGroups = false;
    bool hasCaptions = false;
    for (const Row &row : section.rows) {
        hasGroups = hasGroups || !row.group.isEmpty();
        hasCaptions = hasCaptions || !row.caption.isEmpty();
    }
    // Columns from the left: the section caption, row groups, row captions, content; those not
    // used are left out. With all present the columns are 0, 1, 2 and 3; a section with only row
    // captions uses 0 for captions and 1 for content.
    const int groupCol = section.caption.isEmpty() ? 0 : 1;
    const int captionCol = groupCol + (hasGroups ? 1 : 0);
    const int contentCol = captionCol + (hasCaptions ? 1 : 0);
    if (!section.caption.isEmpty()) {
        // The section caption fills column 0 down all of the section's rows.
        grid->addCell(captionLabel(section.caption, grid), 0, 0, int(section.rows.size()), 1, true);
        g->setColumnMinimumWidth(0, 130);
    }
    if (hasGroups)
        g->setColumnMinimumWidth(groupCol, 96);
    if (hasCaptions)
        g->setColumnMinimumWidth(captionCol, 116);
    // Only the content column takes the width left over.
    g->setColumnStretch(contentCol, 1);

    for (int r = 0; r < section.rows.size(); ++r) {
        const Row &row = section.rows.at(r);
        int from = contentCol;
        if (!row.group.isEmpty()) {
            // A group caption is added at the first of its consecutive rows and spans them all:
            // three rows in a row with one group give a span of 3.
            if (r == 0 || section.rows.at(r - 1).group != row.group) {
                int span = 1;
                while (r + span < section.rows.size() && section.rows.at(r + span).group == row.group)
                    ++span;
                grid->addCell(captionLabel(row.group, grid), r, groupCol, span, 1, true);
            }
            if (!row.caption.isEmpty())
                grid->addCell(captionLabel(row.caption, grid), r, captionCol, 1, 1, true);
            else
                from = captionCol;
        } else if (!row.caption.isEmpty()) {
            // A row with a caption but no group spans its caption over the group and caption
            // columns.
            grid->addCell(captionLabel(row.caption, grid), r, groupCol, 1, captionCol - groupCol + 1, true);
        } else {
            // A row with neither lets its content start at the group column.
            from = groupCol;
        }
        const QString context = oneLine(row.group + u' ' + row.caption);
        // The row's group and caption name its controls where a caption repeats; a row with
        // neither borrows the section caption.
        QWidget *content = buildContent(row, context.isEmpty() ? oneLine(section.caption) : context, grid, true);
        grid->addCell(content, r, from, 1, contentCol - from + 1, false);
    }
    return grid;
}

QWidget *ExplainDocument::buildContent(const Row &row, const QString &context, QWidget *parent, bool inCell)
{
    const QMargins margins = inCell ? kCellMargins : QMargins();
    // A note without placeholders is a single wrapping label; one with placeholders is built line
    // by line like any other row.
    if (row.style == RowStyle::Note && !row.content.contains(u'{')) {
        auto *l = new WrappedText(row.content, parent);
        l->setContentsMargins(margins);
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() * 0.9);
        l->setFont(f);
        return l;
    }
    auto *w = new QWidget(parent);
    auto *lines = new QVBoxLayout(w);
    lines->setContentsMargins(margins);
    lines->setSpacing(2);
    // Matches {name} or {@name}, letters and digits only; @ names are built here rather than taken
    // from the form's items.
    static const QRegularExpression placeholder(u"\\{(@?[0-9A-Za-z]+)\\}"_s);
    for (const QString &line : row.content.split(u'\n')) {
        auto *h = new QHBoxLayout;
        h->setSpacing(2);
        lines->addLayout(h);
        bool stretches = false;
        qsizetype at = 0;
        auto fixedText = [&](const QString &t) {
            if (t.isEmpty())
                return;
            auto *l = new FixedText(t, w);
            if (row.style == RowStyle::Title) {
                QFont f = l->font();
                f.setPointSizeF(f.pointSizeF() * 1.6);
                f.setBold(true);
                l->setFont(f);
            } else if (row.style == RowStyle::Header) {
                QFont f = l->font();
                f.setPointSizeF(f.pointSizeF() * 0.85);
                l->setFont(f);
            }
            h->addWidget(l);
        };
        // Text before each placeholder becomes a fixed label and the placeholder becomes its
        // control, in order; the text after the last one is added after the loop.
        for (auto m = placeholder.globalMatch(line); m.hasNext();) {
            const QRegularExpressionMatch match = m.next();
            fixedText(line.mid(at, match.capturedStart() - at));
            at = match.capturedEnd();
            const QString name = match.captured(1);
            if (name == u"@SSR") {
                // The note label shows the commission's worked note once computed; until then the
                // caption.
                m_note = new QLabel(noteCaption(), w);
                m_note->setObjectName(u"slbl_SSR"_s);
                h->addWidget(m_note);
                continue;
            }
            if (name == u"@priorityBasis") {
                h->addWidget(priorityBasisField(w));
                continue;
            }
            if (name == u"@officetel") {
                h->addWidget(officetelFacilitiesBox(w));
                continue;
            }
            if (name == u"@coBroker") {
                m_coBroker = new QCheckBox(u"  공동중개이면 이 항목을 체크 하시오."_s, w);
                m_coBroker->setObjectName(u"sCheckBox1"_s);
                m_coBroker->setAccessibleName(u"공동중개"_s);
                // Ticking the box shows the co-broker section and unticking hides it again.
                connect(m_coBroker, &QCheckBox::toggled, this, [this](bool on) {
                    if (m_coPanel)
                        m_coPanel->setVisible(on);
                });
                h->addWidget(m_coBroker);
                continue;
            }
            const Item *item = m_form.item(name);
            Q_ASSERT_X(item, "ExplainDocument", qPrintable(name));
            // The assert fires only in debug builds; a release build leaves an unknown name out of
            // the line.
            if (!item)
                continue;
            QWidget *control = createControl(*item, context, w);
            // An item without a width takes the free space of its line, check and radio buttons
            // excepted.
            const bool wide = item->width == 0 && item->kind != Kind::Check && item->kind != Kind::Radio;
            stretches = stretches || wide;
            h->addWidget(control, wide ? 1 : 0);
        }
        fixedText(line.mid(at));
        // Page marks go to the right, titles and type lines to the middle; other lines are pushed
        // left unless a wide control already fills them.
        if (row.style == RowStyle::PageMark)
            h->insertStretch(0, 1);
        else if (row.style == RowStyle::Title || row.style == RowStyle::TypeLine) {
            h->insertStretch(0, 1);
            h->addStretch(1);
        } else if (!stretches)
            h->addStretch(1);
    }
    return w;
}

QWidget *ExplainDocument::createControl(const Item &item, const QString &context, QWidget *parent)
{
    QWidget *control = nullptr;
    // Where a caption repeats on the form, its row tells the controls apart.
    const QString accessible =
        (m_captionUse.value(item.caption) > 1 && !context.isEmpty()) ? context + u' ' + item.caption : item.caption;
    switch (item.kind) {
    case Kind::Check: {
        auto *box = new QCheckBox(item.caption, parent);
        // clicked, not toggled: setChecked at opening does not fire it, and confirmDataRead calls
        // c_1305Click itself.
        if (item.input == Input::TaxIncluded)
            connect(box, &QCheckBox::clicked, this, &ExplainDocument::c_1305Click);
        control = box;
        break;
    }
    case Kind::Radio: {
        auto *button = new QRadioButton(item.caption, parent);
        // Buttons of one group share a QButtonGroup made at the group's first button, which keeps
        // them exclusive.
        QButtonGroup *&group = m_groups[item.group];
        if (!group)
            group = new QButtonGroup(this);
        group->addButton(button);
        button->setChecked(item.isDefault);
        const QString number = item.number;
        connect(button, &QRadioButton::toggled, this, [this, number](bool on) {
            if (on)
                radioSelected(number);
        });
        control = button;
        break;
    }
    case Kind::Text:
    case Kind::DatePart: {
        auto *edit = new QLineEdit(parent);
        if (item.width > 0)
            edit->setFixedWidth(item.width);
        else
            edit->setMinimumWidth(160);
        if (item.kind == Kind::DatePart)
            edit->setAlignment(Qt::AlignCenter);
        // Amounts are right aligned, which overrides the centring of a date part.
        if (item.amount)
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        switch (item.input) {
        case Input::Free:
        case Input::TaxIncluded:
            break;
        // A computed field is filled by the code only.
        case Input::Computed:
            edit->setEnabled(false);
            break;
        case Input::TaxRate:
        case Input::CommissionRate:
        case Input::Expenses:
        case Input::OfficialPrice:
            // Input method off so Korean input cannot compose into a number; the event filter then
            // checks keys and handles leaving the field.
            edit->setAttribute(Qt::WA_InputMethodEnabled, false);
            edit->installEventFilter(this);
            break;
        }
        control = edit;
        break;
    }
    case Kind::Memo: {
        auto *memo = new QPlainTextEdit(parent);
        memo->setTabChangesFocus(true);
        // Without a height of its own a memo is 52 pixels high.
        memo->setFixedHeight(item.height > 0 ? item.height : 52);
        memo->setMinimumWidth(item.width > 0 ? item.width : 240);
        // The filter makes Enter move on instead of breaking the line.
        memo->installEventFilter(this);
        if (item.font.normal > 0) {
            // A new width wraps the text anew.
            memo->viewport()->installEventFilter(this);
            QFont f = memo->font();
            f.setPointSize(item.font.normal);
            memo->setFont(f);
            const MemoFont rule = item.font;
            connect(memo, &QPlainTextEdit::textChanged, this, [this, memo, rule] { memoChanged(memo, rule); });
        }
        control = memo;
        break;
    }
    case Kind::IdKind: {
        auto *combo = new QComboBox(parent);
        combo->addItems(idKinds());
        combo->setCurrentIndex(0);
        control = combo;
        break;
    }
    }
    // Registered under the item's number; textOf, setText and the event filter all find the
    // control through it.
    control->setObjectName(item.controlName());
    control->setAccessibleName(accessible);
    m_controls.insert(item.number, control);
    return control;
}

// ---------------------------------------------------------------------------------------------
// Values of the controls

QString ExplainDocument::textOf(const QString &number) const
{
    QWidget *w = m_controls.value(number);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return m->toPlainText();
    // A combo box with nothing chosen reads as empty.
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentIndex() < 0 ? QString() : c->currentText();
    return QString();
}

void ExplainDocument::setText(const QString &number, const QString &text)
{
    QWidget *w = m_controls.value(number);
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setText(text);
        // Remembers the text as the field holds it after setting; the event filter compares with
        // it to tell a field the user changed from one merely passed through.
        m_taken.insert(number, e->text());
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        m->setPlainText(text);
    else if (auto *c = qobject_cast<QComboBox *>(w))
        c->setCurrentIndex(c->findText(text, Qt::MatchExactly));
}

bool ExplainDocument::isChecked(const QString &number) const
{
    auto *b = qobject_cast<QAbstractButton *>(m_controls.value(number));
    return b && b->isChecked();
}

void ExplainDocument::setChecked(const QString &number, bool checked)
{
    auto *b = qobject_cast<QAbstractButton *>(m_controls.value(number));
    // Nothing is done for an unknown number or a button already in that state.
    if (!b || b->isChecked() == checked)
        return;
    QButtonGroup *group = b->group();
    // An exclusive group cannot lose its selection otherwise.
    const bool exclusive = group && group->exclusive();
    if (!checked && exclusive)
        group->setExclusive(false);
    b->setChecked(checked);
    if (!checked && exclusive)
        group->setExclusive(true);
}

void ExplainDocument::fillFrom(const Item &item, const QString &value)
{
    switch (item.kind) {
    case Kind::Check:
    case Kind::Radio:
        // Only "Y" ticks a button; any other value leaves it as it is.
        if (value == u"Y")
            setChecked(item.number, true);
        break;
    case Kind::Memo: {
        QString lines = value;
        // Stored memos have CR LF line ends; the editor takes LF.
        setText(item.number, lines.replace(u"\r\n"_s, u"\n"_s));
        break;
    }
    case Kind::Text:
    case Kind::IdKind:
    case Kind::DatePart:
        // Amounts are stored with the backslash and shown with the won sign.
        setText(item.number, item.amount ? shownAmount(value) : value);
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Opening: a stored document or the contract's data

void ExplainDocument::formShow()
{
    m_seq->setText(m_ctx.global.gSelWorkNo);
    m_dat->setText(m_ctx.global.gSelWorkDate);
    // What choosing the form read already is not read again.
    const ExplainOpening opened = std::exchange(m_opening, {});
    bool ok = opened.read;
    const QVariantMap row = opened.read ? opened.stored
                                        : ExplainTable::read(QSqlDatabase::database(m_ctx.connectionName, false),
                                                             m_seq->text(), m_dat->text(), &ok);
    // While filling, radioSelected applies no couplings, so stored choices are not overridden by
    // them.
    m_applying = true;
    // A document that cannot be read is not a missing one: importing the contract instead would
    // overwrite the stored document at the next save.
    if (!ok) {
        m_readFailed = true;
    } else if (row.isEmpty()) {
        // No stored document: the contract's data is imported, and an unreadable contract counts
        // as a failed read.
        m_imported = contractDataRead(opened.read ? &opened.contract : nullptr);
        m_readFailed = !m_imported;
    } else {
        QMap<QString, QString> extended = opened.extended;
        // An extension already read by opening is used as it is; otherwise it is read now, and a
        // stored row without a matching extension counts as a failed read.
        m_readFailed = !opened.read && !readExtension(&extended);
        if (!m_readFailed)
            confirmDataRead(row, extended);
    }
    // The version compared on the next save; a failed read leaves none, and b_SaveClick refuses to
    // save then anyway.
    m_version = m_readFailed ? QByteArray() : storedVersion();
    m_applying = false;
    showAmounts();
    if (m_readFailed)
        m_ctx.messages.error(kReadFailedMessage, parentWidget());
}

void ExplainDocument::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The limits and the focus are set up on the first showing only.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (m_readFailed) {
        // Queued so the dialog finishes showing before it closes.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    // Every text box takes no more than its column holds, and nothing its code page cannot.
    const QHash<QString, int> widths =
        ColumnWidths::of(QSqlDatabase::database(m_ctx.connectionName, false), u"T_EXPLAIN"_s);
    for (const Item &item : m_form.items)
        if (auto *edit = qobject_cast<QLineEdit *>(m_controls.value(item.number)))
            InputGuard::limit(edit, item.extended ? item.maxLength : widths.value(item.columnName().toUpper()));
    InputGuard::refuseUnstorable(this, m_ctx.messages);
    if (QWidget *first = m_form.items.isEmpty() ? nullptr : m_controls.value(m_form.items.first().number))
        first->setFocus(Qt::OtherFocusReason);
}

bool ExplainDocument::contractDataRead(const QVariantMap *read)
{
    bool ok = read != nullptr;
    const QVariantMap contract =
        read ? *read
             : ContractTable::read(QSqlDatabase::database(m_ctx.connectionName, false), m_seq->text(), m_dat->text(), &ok);
    if (!ok)
        return false;
    auto text = [&contract](const QString &column) {
        const QString value = contract.value(column).toString();
        // The old "not chosen" of the drop-downs imports as empty.
        return value == kNotChosen ? QString() : value;
    };

    // 1. Title boxes: the building type from the property kind, the transaction.
    const QString property = text(ContractTable::kPropertyKind);
    // Every building box whose property kinds include the contract's kind is ticked.
    for (const BuildingBox &box : m_form.buildingBoxes)
        if (box.propertyKinds.contains(property))
            setChecked(box.item, true);
    const QString deal = text(ContractTable::kTransaction);
    // A sale ticks the sale box, any other deal the lease box; a form without that box skips it.
    const QString dealBox = deal == u"매매" ? m_form.saleBox : m_form.leaseBox;
    if (!dealBox.isEmpty())
        setChecked(dealBox, true);
    // 2. The transaction kind the commission is computed for.
    dealKinds().insert(m_form.kind, deal);

    // 3. The object, the parties and the broker.
    for (const Item &item : m_form.items)
        if (!item.importFrom.isEmpty() && !item.coBroker && item.kind != Kind::DatePart)
            fillFrom(item, text(ContractTable::columnOf(item.importFrom)));

    // 4., 5. Amounts and commission.
    m_amount = contract.value(ContractTable::columnOf(u"price"_s)).toDouble();
    m_rent = contract.value(ContractTable::columnOf(u"rent"_s)).toDouble();
    // Older rows hold the date without leading zeros ("2028-4-1").
    const QDate contractDate = ExplainTable::dateValue(text(ContractTable::columnOf(u"signed"_s))).toDate();
    // An officetel is taken to have its facilities until the broker says otherwise.
    if (m_officetelFacilities)
        m_officetelFacilities->setChecked(officetelRuleApplies());
    enableFacilitiesBox();
    commissionAmountCalculate(deal, contractDate);

    // 6. The confirmation date is the contract's date.
    const QString date = text(ContractTable::columnOf(u"signed"_s));
    // A date that does not parse is cut up as text by position, as "yyyy-mm-dd" would be.
    setText(u"yy"_s, contractDate.isValid() ? contractDate.toString(u"yyyy"_s) : date.mid(0, 4));
    setText(u"mm"_s, contractDate.isValid() ? contractDate.toString(u"MM"_s) : date.mid(5, 2));
    setText(u"dd"_s, contractDate.isValid() ? contractDate.toString(u"dd"_s) : date.mid(8, 2));

    // 8. The second broker of a co-brokerage.
    if (text(ContractTable::columnOf(u"joint"_s)) == u"Y") {
        // Ticking the box also shows the co-broker section through its toggled handler.
        if (m_coBroker)
            m_coBroker->setChecked(true);
        for (const Item &item : m_form.items)
            if (item.coBroker && !item.importFrom.isEmpty())
                fillFrom(item, text(ContractTable::columnOf(item.importFrom)));
    }

    // 9. Free-text memos.
    for (const Item &item : m_form.items)
        if (item.noneAtImport)
            setText(item.number, kNone);

    // 10. A lease's 최우선변제금, by the region and the table of the contract date until the
    // broker enters the day the senior mortgage was registered.
    if (!m_form.smallTenantItem.isEmpty() && deal != u"매매") {
        if (m_priorityBasis)
            m_priorityBasis->setText(contractDate.toString(u"yyyy-MM-dd"_s));
        suggestPriority(contractDate);
    }
    return true;
}

void ExplainDocument::commissionAmountCalculate(const QString &deal, const QDate &contractDate)
{
    // The tax-included box as it stands goes into the calculation.
    m_commission.taxIncluded = isChecked(u"1305"_s);
    if (officetelRuleApplies())
        Commission::calculateOfficetel(m_commission, deal, m_amount, m_rent,
                                       {exclusiveArea(), m_officetelFacilities && m_officetelFacilities->isChecked()},
                                       contractDate, m_ctx.clock.today());
    else
        Commission::calculate(m_commission, deal, m_amount, m_rent, contractDate, m_ctx.clock.today());
    // Base, rate and note are written only for the three deals that have a computed base; for any
    // other deal they keep what they held.
    if (deal == u"매매" || deal == u"전세" || deal == u"월세") {
        const QString base = shownAmount(Commission::storedWon(m_commission.base));
        // Fields 701 and 1306 show the same base amount.
        setText(u"701"_s, base);
        setText(u"1306"_s, base);
        setText(u"1307"_s, m_commission.rate);
        if (m_note)
            m_note->setText(m_commission.note.isEmpty() ? noteCaption() : inFormWording(shownAmount(m_commission.note)));
    }
    showCommission();
    // Expenses typed start at "0"; setText also records it, so passing through the field changes
    // nothing.
    setText(u"1308"_s, u"0"_s);
}

void ExplainDocument::showCommission()
{
    // Each figure is formatted for storing and then shown with the won sign; the top strip follows
    // through showAmounts.
    setText(u"1301"_s, shownAmount(Commission::storedWon(m_commission.commission)));
    setText(u"1302"_s, shownAmount(Commission::storedWon(m_commission.tax)));
    setText(u"1303"_s, shownAmount(Commission::storedWon(m_commission.expenses)));
    setText(u"1304"_s, shownAmount(Commission::storedWon(m_commission.total)));
    showAmounts();
}

void ExplainDocument::showAmounts()
{
    const QList<std::pair<QString, double>> values{
        {u"ce_TAmt"_s, m_amount},
        {u"ce_CAmt"_s, m_rent},
        {u"ce_1306"_s, m_commission.base},
        {u"ce_1301"_s, m_commission.commission},
        {u"ce_1302"_s, m_commission.tax},
        {u"ce_1303"_s, m_commission.expenses},
        {u"ce_1308"_s, m_commission.expensesTyped},
        {u"ce_1304"_s, m_commission.total}};
    for (const auto &[name, value] : values)
        if (QLineEdit *e = m_amountFields.value(name))
            e->setText(Won::grouped(value));
}

void ExplainDocument::confirmDataRead(const QVariantMap &row, const QMap<QString, QString> &extended)
{
    for (const Item &item : m_form.items) {
        // Date parts have no column of their own; they are cut from the date column below.
        if (item.kind == Kind::DatePart)
            continue;
        fillFrom(item, item.extended ? extended.value(item.number) : row.value(item.columnName()).toString());
    }
    // Amount and rent are stored as whole-number texts; a missing one reads as 0.
    m_amount = row.value(u"E_E1311"_s).toString().toDouble();
    m_rent = row.value(u"E_E1312"_s).toString().toDouble();
    // The amounts are whole won again, taken from the digits of their texts.
    m_commission.commission = digitsOf(textOf(u"1301"_s));
    m_commission.tax = digitsOf(textOf(u"1302"_s));
    m_commission.expenses = digitsOf(textOf(u"1303"_s));
    m_commission.total = digitsOf(textOf(u"1304"_s));
    m_commission.base = digitsOf(textOf(u"1306"_s));
    m_commission.rate = textOf(u"1307"_s);
    m_commission.expensesTyped = digitsOf(textOf(u"1308"_s));
    // Reset first, so c_1305Click applies the tax toggle from a known state when the box is
    // ticked.
    m_commission.taxIncluded = false;
    if (isChecked(u"1305"_s))
        c_1305Click(true);

    const QString date = row.value(ExplainTable::kDateColumn).toString();
    // The stored date is cut by position: year 0–3, month 5–6, day 8–9.
    setText(u"yy"_s, date.mid(0, 4));
    setText(u"mm"_s, date.mid(5, 2));
    setText(u"dd"_s, date.mid(8, 2));

    if (m_coBroker && row.value(u"E_E1700"_s).toString() == u"Y")
        m_coBroker->setChecked(true);
    showOfficetelRate();
}

// ---------------------------------------------------------------------------------------------
// Saving

QVariantMap ExplainDocument::moveValues() const
{
    QVariantMap values;
    auto put = [&values](const QString &column, const QString &text) {
        // An empty text is stored as NULL, not as an empty string.
        values.insert(column, text.isEmpty() ? QVariant() : QVariant(text));
    };
    QString date[3];
    for (const Item &item : m_form.items) {
        // Co-broker items are added below only when the box is ticked; extended items go to
        // extensionValues.
        if (item.coBroker || item.extended)
            continue;
        const QString column = item.columnName();
        switch (item.kind) {
        case Kind::Check:
        case Kind::Radio:
            put(column, isChecked(item.number) ? u"Y"_s : QString());
            break;
        case Kind::Text:
        case Kind::IdKind: {
            const QString t = textOf(item.number).trimmed();
            put(column, item.amount ? storedAmount(t) : t);
            break;
        }
        case Kind::Memo: {
            QString t = textOf(item.number).trimmed();
            // CR LF is first made LF, then every LF CR LF, so existing CR LF pairs are not
            // doubled.
            put(column, t.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', u"\r\n"_s));
            break;
        }
        case Kind::DatePart:
            // Each of yy, mm and dd fills its place; the three are joined after the loop.
            date[item.number == u"yy" ? 0 : item.number == u"mm" ? 1 : 2] = textOf(item.number);
            break;
        }
    }
    // The three parts joined with hyphens, each exactly as typed.
    values.insert(ExplainTable::kDateColumn, date[0] + u'-' + date[1] + u'-' + date[2]);
    // No decimals: 250000.0 is stored as "250000".
    values.insert(u"E_E1311"_s, QString::number(m_amount, 'f', 0));
    values.insert(u"E_E1312"_s, QString::number(m_rent, 'f', 0));
    // The second broker is kept only while the document is a co-brokerage.
    if (m_coBroker && m_coBroker->isChecked()) {
        values.insert(u"E_E1700"_s, u"Y"_s);
        for (const Item &item : m_form.items)
            if (item.coBroker)
                put(item.columnName(), textOf(item.number).trimmed());
    }
    return values;
}

ExplainTable::Extension ExplainDocument::extensionValues() const
{
    ExplainTable::Extension e;
    e.formVersion = m_form.version;
    for (const Item &item : m_form.items) {
        // Extended co-broker items are left out while the document is not a co-brokerage.
        if (!item.extended || (item.coBroker && !(m_coBroker && m_coBroker->isChecked())))
            continue;
        switch (item.kind) {
        case Kind::Check:
        case Kind::Radio:
            e.items.insert(item.number, isChecked(item.number) ? u"Y"_s : QString());
            break;
        case Kind::Text:
        case Kind::IdKind: {
            const QString t = textOf(item.number).trimmed();
            e.items.insert(item.number, item.amount ? storedAmount(t) : t);
            break;
        }
        case Kind::Memo:
            // Unlike the table's memo columns, extension memos keep the editor's LF line ends.
            e.items.insert(item.number, textOf(item.number).trimmed());
            break;
        case Kind::DatePart:
            break;
        }
    }
    return e;
}

void ExplainDocument::b_SaveClick()
{
    if (m_readFailed) {
        m_ctx.messages.error(kReadFailedMessage, this);
        return;
    }
    // Each of these three must hold something; the first empty one is shown and focused, and
    // nothing is saved.
    for (const QString &number : {u"101"_s, u"1401"_s, u"1501"_s}) {
        if (!textOf(number).trimmed().isEmpty())
            continue;
        m_ctx.messages.information(kRequired, this);
        if (QWidget *w = control(number)) {
            m_scroll->ensureWidgetVisible(w);
            w->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    // Another workstation may have stored or changed this document since it was opened here.
    const QSqlDatabase db = QSqlDatabase::database(m_ctx.connectionName, false);
    const std::optional<SaveOutcome> saved = saveAsking(
        m_ctx.messages, this,
        [&](bool overwrite) {
            // The version read at opening goes with the save; `overwrite` is the answer to the
            // conflict question that saveAsking asks.
            return ExplainTable::save(db, m_seq->text(), m_dat->text(), moveValues(), m_version, overwrite,
                                      keepsExtension() ? extensionValues() : ExplainTable::Extension{});
        },
        [this] { reloadStored(); });
    // No outcome: the save was abandoned, so the version and the unsaved state stay as they were.
    if (!saved)
        return;
    const SaveOutcome &out = *saved;
    m_version = out.versionAfter(m_version); // uncertain: the next save finds out whether it landed
    // Marked saved only when the save succeeded, so a failure still asks before closing.
    if (out.ok && m_changes)
        m_changes->markSaved();
    tellSaveOutcome(m_ctx.messages, out, this);
}

QByteArray ExplainDocument::storedVersion() const
{
    // A later form's version covers its extension row too (another workstation may change only that).
    const QByteArray v = RecordStore::version(QSqlDatabase::database(m_ctx.connectionName, false),
                                              keepsExtension() ? ExplainTable::statementsWithExtension()
                                                               : ExplainTable::statements(),
                                              {{u"E_WKNO"_s, m_seq->text().trimmed().toInt()}, {u"E_WKDT"_s, m_dat->text()}});
    // A document not stored yet gets the marker version rather than an empty one.
    return v.isEmpty() ? RecordStore::kNotStored : v;
}

void ExplainDocument::reloadStored()
{
    bool ok = false;
    const QVariantMap row =
        ExplainTable::read(QSqlDatabase::database(m_ctx.connectionName, false), m_seq->text(), m_dat->text(), &ok);
    QMap<QString, QString> extended;
    // Reloading needs both the stored row and its extension; with either missing the form is left
    // as it was.
    if (!ok || row.isEmpty() || !readExtension(&extended)) {
        m_ctx.messages.error(kReadFailedMessage, this);
        return;
    }
    // Applied as at opening, with couplings held off, and then counted as saved at the new
    // version.
    m_applying = true;
    confirmDataRead(row, extended);
    m_applying = false;
    showAmounts();
    m_version = storedVersion();
    if (m_changes)
        m_changes->markSaved();
}

// ---------------------------------------------------------------------------------------------
// Printing

QMap<QString, QString> ExplainDocument::printValues() const
{
    QMap<QString, QString> values;
    for (const Item &item : m_form.items) {
        QString shown;
        if (item.kind == Kind::Check || item.kind == Kind::Radio)
            shown = isChecked(item.number) ? u"√"_s : QString();
        else
            shown = item.untrimmed ? textOf(item.number) : textOf(item.number).trimmed();
        if (!item.printedOnlyWith.isEmpty() && !isChecked(item.printedOnlyWith))
            shown.clear();
        // Keyed by the item's label name in the report.
        values.insert(item.labelName(), shown);
    }
    return values;
}

void ExplainDocument::b_PrintClick()
{
    // A document is printed only once it has been saved.
    bool readOk = false;
    // The stored row is read afresh, so only a document that is saved at this moment prints;
    // unsaved edits in the window still print from the controls.
    const QVariantMap row = ExplainTable::read(QSqlDatabase::database(m_ctx.connectionName, false), m_seq->text(),
                                               m_dat->text(), &readOk);
    if (!readOk || m_readFailed) {
        m_ctx.messages.error(kReadFailedMessage, this);
        return;
    }
    if (row.isEmpty()) {
        m_ctx.messages.warning(kNotStored, this);
        return;
    }
    const Report::Document doc = ExplainReport::build(m_form.kind, m_form.version, printValues());
    if (m_preview->isChecked()) {
        m_ctx.printOutput.preview(doc, this);
        return;
    }
    bool ok = false;
    const int copies = m_pages->text().trimmed().toInt(&ok);
    // The copy count must be a whole number of at least 1.
    if (!ok || copies < 1) {
        m_ctx.messages.warning(kCopies, this);
        return;
    }
    if (!m_ctx.printOutput.print(doc, copies, this))
        m_ctx.messages.warning(kPrinterFailed, this);
}

// ---------------------------------------------------------------------------------------------
// Input handling

bool ExplainDocument::eventFilter(QObject *watched, QEvent *event)
{
    // A memo's viewport was resized; a memo with a font rule refits its text to the new width.
    if (event->type() == QEvent::Resize) {
        auto *memo = qobject_cast<QPlainTextEdit *>(watched->parent());
        const Item *item = memo && memo->viewport() == watched ? m_form.item(m_controls.key(memo)) : nullptr;
        if (item && item->font.normal > 0)
            memoChanged(memo, item->font);
        return QDialog::eventFilter(watched, event);
    }
    if (qobject_cast<QPlainTextEdit *>(watched)) {
        // Enter moves on in a memo too; it never breaks the line.
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Shift with Enter goes back a field instead.
                focusNextPrevChild(!(key->modifiers() & Qt::ShiftModifier));
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }
    auto *edit = qobject_cast<QLineEdit *>(watched);
    const QString number = edit ? m_controls.key(edit) : QString();
    const Item *item = number.isEmpty() ? nullptr : m_form.item(number);
    if (!item)
        return QDialog::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress: {
        const bool point = item->input == Input::TaxRate || item->input == Input::CommissionRate;
        // A refused key is eaten; the rate fields also take a decimal point.
        if (!allowedKey(static_cast<QKeyEvent *>(event), point))
            return true;
        break;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus lost to another window or a popup is not leaving the field.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        // A field the focus merely passes through changes nothing: recomputing from an unchanged
        // rate would drop the cap of a capped commission.
        if (edit->text() == m_taken.value(number))
            break;
        if (item->input == Input::CommissionRate)
            c_1307Exit();
        else if (item->input == Input::Expenses)
            c_1308Exit();
        else if (item->input == Input::OfficialPrice)
            officialPriceExit(number);
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void ExplainDocument::c_1305Click(bool checked)
{
    // Commission works out the tax and total for the new state, and the fields and the top strip
    // follow.
    Commission::taxToggled(m_commission, checked);
    setText(u"1302"_s, shownAmount(Commission::storedWon(m_commission.tax)));
    setText(u"1304"_s, shownAmount(Commission::storedWon(m_commission.total)));
    showAmounts();
}

void ExplainDocument::c_1307Exit()
{
    const QString rate = textOf(u"1307"_s);
    // An empty rate is left as it is and nothing is recomputed.
    if (rate.trimmed().isEmpty())
        return;
    // A rate that is no number (a lone ".") goes back to the rate last taken.
    if (!Commission::rateLeft(m_commission, rate, storedAmount(textOf(u"1308"_s)))) {
        setText(u"1307"_s, m_taken.value(u"1307"_s));
        return;
    }
    // The accepted rate becomes the text to compare with and to go back to.
    m_taken.insert(u"1307"_s, rate);
    setText(u"1301"_s, shownAmount(Commission::storedWon(m_commission.commission)));
    setText(u"1302"_s, shownAmount(Commission::storedWon(m_commission.tax)));
    // The expenses are the expenses field's text as it stands ("0" until that field is left).
    setText(u"1303"_s, textOf(u"1308"_s));
    setText(u"1304"_s, shownAmount(Commission::storedWon(m_commission.total)));
    showAmounts();
}

void ExplainDocument::c_1308Exit()
{
    // The typed expenses are taken by Commission, which sets the typed and counted expenses and
    // the total.
    Commission::expensesLeft(m_commission, textOf(u"1308"_s));
    setText(u"1308"_s, shownAmount(Commission::storedWon(m_commission.expensesTyped)));
    setText(u"1303"_s, shownAmount(Commission::storedWon(m_commission.expenses)));
    setText(u"1304"_s, shownAmount(Commission::storedWon(m_commission.total)));
    showAmounts();
}

void ExplainDocument::officialPriceExit(const QString &number)
{
    // e.g. "12,345,000원" keeps its digits and shows again as "₩12,345,000".
    const QString digits = ExtractDigits(textOf(number));
    // An emptied field states no price.
    setText(number, digits.isEmpty() ? QString() : shownAmount(Commission::storedWon(digits.toDouble())));
}

void ExplainDocument::radioSelected(const QString &number)
{
    if (m_applying)
        return;
    // The handlers set buttons without running the handlers of those buttons.
    m_applying = true;
    // Each coupling of the button ticks its select list and clears its clear list.
    for (const Coupling &c : m_form.couplings) {
        if (c.trigger != number)
            continue;
        for (const QString &s : c.select)
            setChecked(s, true);
        for (const QString &s : c.clear)
            setChecked(s, false);
    }
    m_applying = false;
}

void ExplainDocument::memoChanged(QPlainTextEdit *memo, MemoFont rule)
{
    // Counted at the normal size: the small one holds more per line, and judging by it the two
    // sizes could take turns. While small, the text is measured as if the scroll bar were shown.
    const bool small = memo->font().pointSize() != rule.normal;
    // e.g. with normal 10, small 8 and at most 3 lines, text that wraps to 4 lines at 10 points is
    // shown at 8, and goes back to 10 once it fits in 3.
    const int size = wrappedLines(memo, rule.normal, small) > rule.maxLines ? rule.small : rule.normal;
    // A memo already at the chosen size is not touched, so no new layout or resize is set off.
    if (memo->font().pointSize() == size)
        return;
    QFont f = memo->font();
    f.setPointSize(size);
    memo->setFont(f);
}
