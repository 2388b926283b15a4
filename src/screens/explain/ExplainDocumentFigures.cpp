/*
 * Builds and drives the document's helper controls for ④ and for the officetel commission. A
 * basis-date field looks up the small-tenant ceiling and the priority amount from item 101's text
 * and that date. A facilities checkbox works with the form's officetel box and the area item to
 * recalculate the commission. The handlers share m_taken, so leaving a field whose text is
 * unchanged does nothing, and m_applying, so nothing reacts while the program fills controls.
 * connectFigures looks controls up by number, so it connects nothing until the form's controls
 * exist.
 */
#include "ExplainDocument.h"

#include "core/PriorityRepayment.h"
#include "data/ExplainTable.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

// The figures a broker would otherwise look up: the 최우선변제금 of ④ and the commission rule
// of a 주거용 오피스텔.

namespace {

QString manwon(int amount)
{
    // Groups digits the Korean way, e.g. 5500 becomes "5,500"; the unit 만원 is added by the caller.
    return QLocale(QLocale::Korean).toString(amount);
}

QString rowText(const PriorityRepayment::Row &row)
{
    // One candidate line, e.g. a row of region R with 16500 and 5500 reads "R: 16,500만원 이하 /
    // 5,500만원".
    return u"%1: %2만원 이하 / %3만원"_s.arg(row.region, manwon(row.smallTenantMax), manwon(row.priorityAmount));
}

// 전용면적 of the building forms.
const QString kAreaItem = u"105"_s;

} // namespace

QWidget *ExplainDocument::priorityBasisField(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    h->addWidget(new QLabel(u"기준일(선순위 담보물권 설정일)"_s, box));
    m_priorityBasis = new QLineEdit(box);
    m_priorityBasis->setObjectName(u"e_PriorityBasis"_s);
    m_priorityBasis->setAccessibleName(u"선순위 담보물권 설정일"_s);
    m_priorityBasis->setPlaceholderText(u"yyyy-mm-dd"_s);
    m_priorityBasis->setMaxLength(10);
    m_priorityBasis->setFixedWidth(90);
    h->addWidget(m_priorityBasis);
    m_priorityNote = new QLabel(box);
    m_priorityNote->setObjectName(u"l_PriorityNote"_s);
    h->addWidget(m_priorityNote, 1);
    // editingFinished fires on Return and on losing focus, so priorityBasisLeft may run for a
    // field that was only passed through; it filters that itself.
    connect(m_priorityBasis, &QLineEdit::editingFinished, this, &ExplainDocument::priorityBasisLeft);
    return box;
}

void ExplainDocument::priorityBasisLeft()
{
    const QString typed = m_priorityBasis->text().trimmed();
    // Leaving an untouched field must not redo the lookup, which would overwrite amounts the
    // broker typed after the last suggestion.
    if (m_applying || typed == m_taken.value(u"@priorityBasis"_s))
        return;
    m_taken.insert(u"@priorityBasis"_s, typed);
    // The text is recorded as taken before parsing, so a bad date warns once; the amounts stay as
    // they are until a valid date is given.
    const QDate basis = ExplainTable::dateValue(typed).toDate();
    if (!basis.isValid()) {
        m_priorityNote->setText(u"날짜를 yyyy-mm-dd 로 입력하시오."_s);
        return;
    }
    suggestPriority(basis);
}

void ExplainDocument::suggestPriority(const QDate &basis)
{
    // Records the field's current text here too, so a later leave with the same text does not
    // repeat a suggestion made directly by other code.
    if (m_priorityBasis)
        m_taken.insert(u"@priorityBasis"_s, m_priorityBasis->text().trimmed());
    using PriorityRepayment::Certainty;
    const std::optional<PriorityRepayment::Suggestion> s = PriorityRepayment::suggest(textOf(u"101"_s), basis);
    QString note;
    if (!s) {
        // No suggestion has two causes: no table in force on the date, or an address that fits no
        // region. The note tells the broker which one it was.
        const bool tableKnown = PriorityRepayment::tableOn(basis) != nullptr;
        note = tableKnown ? u"소재지로 지역을 정할 수 없습니다. 직접 입력하시오."_s
                          : u"%1 에 시행된 기준표가 없습니다. 직접 입력하시오."_s.arg(basis.toString(u"yyyy-MM-dd"_s));
    } else if (s->certainty == Certainty::Known && !s->rows.empty()) {
        const PriorityRepayment::Row &row = s->rows.front();
        setText(m_form.smallTenantItem, manwon(row.smallTenantMax));
        setText(m_form.priorityAmountItem, manwon(row.priorityAmount));
        note = u"%1 (%2 시행 기준)"_s.arg(row.region, s->tableFrom.toString(u"yyyy-MM-dd"_s));
    } else {
        // The address leaves more than one region open: the broker chooses.
        QStringList candidates;
        for (const PriorityRepayment::Row &row : s->rows)
            candidates << rowText(row);
        note = u"지역을 확인하시오 — "_s + candidates.join(u"  또는  "_s);
    }
    // The note label may be absent; the amounts above are set either way.
    if (m_priorityNote) {
        m_priorityNote->setText(note);
        m_priorityNote->setToolTip(note);
    }
}

QWidget *ExplainDocument::officetelFacilitiesBox(QWidget *parent)
{
    m_officetelFacilities = new QCheckBox(u"전용 입식 부엌ㆍ수세식 화장실ㆍ목욕시설을 갖춘 전용면적 85㎡ 이하 오피스텔"_s, parent);
    m_officetelFacilities->setObjectName(u"cb_OfficetelFacilities"_s);
    m_officetelFacilities->setAccessibleName(u"주거용 오피스텔 요율"_s);
    // clicked fires only on the user's clicks, not on setChecked, so showOfficetelRate can restore
    // the tick without recalculating.
    connect(m_officetelFacilities, &QAbstractButton::clicked, this, &ExplainDocument::officetelChanged);
    return m_officetelFacilities;
}

double ExplainDocument::exclusiveArea() const
{
    // The area as typed, unit or remarks after it included ("84.97㎡", "59.9 (25평)").
    static const QRegularExpression number(u"^\\s*([0-9]+(?:\\.[0-9]+)?)"_s);
    // Commas are removed first, so "1,234.5" reads 1234.5. Text that does not start with digits
    // gives 0, which counts as not over 85 ㎡.
    const QRegularExpressionMatch m = number.match(textOf(kAreaItem).remove(u','));
    return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

bool ExplainDocument::officetelRuleApplies() const
{
    return !m_form.officetelBox.isEmpty() && isChecked(m_form.officetelBox);
}

QString ExplainDocument::shownDeal() const
{
    if (!m_form.saleBox.isEmpty() && isChecked(m_form.saleBox))
        return u"매매"_s;
    // A ticked sale box wins; otherwise any rent above zero makes it 월세, e.g. rent 50 gives 월세 and
    // rent 0 gives 전세.
    return m_rent > 0 ? u"월세"_s : u"전세"_s;
}

QDate ExplainDocument::confirmationDate() const
{
    // Parts are joined as yy-mm-dd; an empty or impossible part gives an invalid date.
    return ExplainTable::dateValue(textOf(u"yy"_s) + u'-' + textOf(u"mm"_s) + u'-' + textOf(u"dd"_s)).toDate();
}

void ExplainDocument::connectFigures()
{
    if (m_form.officetelBox.isEmpty())
        return;
    if (auto *box = qobject_cast<QAbstractButton *>(control(m_form.officetelBox)))
        connect(box, &QAbstractButton::clicked, this, &ExplainDocument::officetelChanged);
    if (auto *area = qobject_cast<QLineEdit *>(control(kAreaItem)))
        connect(area, &QLineEdit::editingFinished, this, &ExplainDocument::areaLeft);
}

void ExplainDocument::showOfficetelRate()
{
    if (!m_officetelFacilities)
        return;
    const QString rate = textOf(u"1307"_s).trimmed();
    // A stored document shows the box ticked only when its officetel box is ticked and its rate is
    // one of the two values compared here.
    m_officetelFacilities->setChecked(officetelRuleApplies() && (rate == u"0.5" || rate == u"0.4"));
    enableFacilitiesBox();
}

void ExplainDocument::enableFacilitiesBox()
{
    // The box has no say over an object that is no officetel or whose typed area is over 85 ㎡;
    // it keeps its tick for when it has again.
    if (m_officetelFacilities)
        m_officetelFacilities->setEnabled(officetelRuleApplies() && exclusiveArea() <= 85);
}

void ExplainDocument::areaLeft()
{
    const QString typed = textOf(kAreaItem);
    if (m_applying || typed == m_taken.value(kAreaItem))
        return;
    m_taken.insert(kAreaItem, typed);
    // The area only changes the commission under the officetel rule.
    if (officetelRuleApplies())
        officetelChanged();
}

void ExplainDocument::officetelChanged()
{
    if (m_applying)
        return;
    enableFacilitiesBox();
    // Expenses the broker typed stay; only the rate, the commission and what follows change.
    const QString expenses = textOf(u"1308"_s);
    commissionAmountCalculate(shownDeal(), confirmationDate());
    setText(u"1308"_s, expenses);
    Commission::expensesLeft(m_commission, expenses);
    showCommission();
}
