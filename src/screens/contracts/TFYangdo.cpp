/*
 * Builds and runs the rights-transfer contract screen on ContractScreenBase over
 * RightsContractTable. buildDocument lays out the paper-like form, registering inputs in m_fields
 * by object name so that field() and the final bind() calls reach them. formCreate fills the
 * defaults: today's dates, a two-year lease with its months, the office as first broker, and both
 * fee percentages. It also reloads a stored contract when the global contract kind is this
 * transaction's code. While the user types, amountLeft keeps the balance equal to the premium less
 * the deposit and interim payments. balanceDateLeft and leaseEndLeft keep the lease dates and
 * month count in step. m_entered, m_leaseFrom and m_leaseEndCounted remember what was last seen,
 * so unchanged input recomputes nothing.
 */
#include "TFYangdo.h"

#include "ContractForm.h"
#include "ContractKinds.h"
#include "ContractParts.h"
#include "ContractPrinting.h"
#include "DatePartsField.h"
#include "DatePickerField.h"
#include "FieldBinding.h"

#include "core/Clock.h"
#include "core/Formats.h"
#include "core/Global.h"
#include "data/RightsContractTable.h"
#include "reports/contracts/ContractReport.h"
#include "reports/contracts/RightsContractReport.h"
#include "shell/Platform.h"
#include "shell/SaveConflictQuestion.h"
#include "shell/input/AmountField.h"
#include "shell/input/CodeCombo.h"
#include "shell/input/DocumentScrollArea.h"

#include <QCheckBox>
#include <QEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shown when the deposit, interim payments and balance do not add up to the premium.
const QString kBalanceError = u"  잔금 오류입니다 !!!...  "_s;
// Shown instead of any explanation document; this screen opens none.
const QString kNoExplanation = u" 확인설명서 !!!  글쎄요 작성 해야 하나요 ???    "_s;
const QString kTitleSuffix = u" 권리시설 양도·양수 계약서"_s;
// Passed to the clause picker as the kind of special terms to offer.
const QString kSpecKind = u"SS"_s;
// Starting percentage for both fee boxes of article 5.
const QString kDefaultFee = u"7"_s;

// The empty text is stored as an empty, non-null string.
QString nonNull(const QString &text)
{
    return text.isNull() ? u""_s : text;
}

// Counts one byte per ASCII character and two for any other, as in CP949's two-byte characters.
// For example, "1억" counts 1 + 2 = 3.
int cp949Bytes(const QString &s)
{
    int n = 0;
    for (const QChar c : s)
        n += c.unicode() < 0x80 ? 1 : 2;
    return n;
}

using ContractParts::fixed;

// Paragraph text wraps and is set one point smaller than the fixed labels.
QLabel *paragraph(const QString &text)
{
    QLabel *l = fixed(text);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() - 1);
    l->setFont(f);
    return l;
}

using ContractParts::row;

} // namespace

TFYangdo::TFYangdo(ScreenContext &ctx, QWidget *owner)
    : ContractScreenBase(ctx, owner, RightsContractTable::table(), &C_Global::FYangdo)
{
    setObjectName(u"FYangdo"_s);
    build(u"sp_Yangdo"_s);
}

// Widgets registered in m_fields are found first. Anything else is looked up by object name among
// the screen's children. The result is nullptr when neither has the name.
QWidget *TFYangdo::field(const QString &name) const
{
    if (QWidget *w = m_fields.value(name))
        return w;
    return findChild<QWidget *>(name);
}

// ---------------------------------------------------------------------------------------------
// Building

void TFYangdo::buildTitleBar(QVBoxLayout *outer)
{
    QHBoxLayout *bar = titleBar(outer, u"sp_YDTitle"_s);
    auto button = [&](const QString &name, const QString &caption) {
        return ContractParts::barButton(m_titleBar, bar, name, caption);
    };
    // Shown as on the other contract screens; this contract is never filled from a listing.
    button(u"sBitBtn1"_s, u" 자료불러오기"_s)->setProperty("tag", 11);
    connect(button(u"sBitBtn2"_s, u" 확인설명서"_s), &QPushButton::clicked, this, &TFYangdo::sBitBtn2Click);
    // The print options sit between the explanation button and the print button.
    addPrintStrip(bar, u"grp1"_s);
    connect(button(u"b_Print"_s, u" 출력"_s), &QPushButton::clicked, this, &TFYangdo::b_PrintClick);
    connect(button(u"b_Save"_s, u" 등록"_s), &QPushButton::clicked, this, &TFYangdo::b_SaveClick);
    connect(button(u"b_Close"_s, u" 닫기"_s), &QPushButton::clicked, this, &QWidget::close);
}

// Every text box made here is registered, so field() and bind() can find it by name.
QLineEdit *TFYangdo::text(const QString &name, const QString &accessible, int minWidth)
{
    QLineEdit *e = ContractParts::textBox(name, accessible, minWidth);
    m_fields.insert(name, e);
    return e;
}

AmountField *TFYangdo::amount(const QString &name, const QString &accessible, bool onlyPositive)
{
    // The interim payments, the balance and the lease amounts change only with a number above 0.
    AmountField *a = ContractParts::amountBox(name, accessible, onlyPositive);
    m_fields.insert(name, a);
    // The filter records the value on focus-in (see eventFilter), so amountLeft can tell whether
    // the user changed it.
    a->installEventFilter(this);
    // The name is captured, so the single amountLeft handler knows which amount was committed.
    connect(a, &AmountField::amountCommitted, this, [this, name] { amountLeft(name); });
    return a;
}

DatePickerField *TFYangdo::date(const QString &name, const QString &accessible)
{
    DatePickerField *d = ContractParts::datePicker(name, accessible);
    m_fields.insert(name, d);
    return d;
}

// A right-aligned label that shows an amount grouped in won beside its box. It is registered so
// setAmount can update it.
QLabel *TFYangdo::figure(const QString &name)
{
    auto *l = new QLabel;
    l->setObjectName(name);
    l->setMinimumWidth(120);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_fields.insert(name, l);
    return l;
}

void TFYangdo::buildDocument(QVBoxLayout *inner)
{
    keyBoxes(inner);
    QVBoxLayout *doc = nullptr;
    QWidget *paper = sheet(inner, &doc);
    // Keeps the document readable when the screen is made small; the scroll area covers the rest.
    m_scroll->setMinimumSize(820, 650);
    doc->addWidget(paragraph(
        u"본 부동산 권리에 대하여 양도인과 양수인은 다음과 같이 합의하고 부동산 권리 양도·양수계약을 체결한다."_s));
    doc->addWidget(fixed(u"1. 부동산의 표시"_s, true));

    // 1. The premises and the business.
    QLineEdit *location = text(u"y_1"_s, u"소재지"_s);
    // The address button takes no focus, so tabbing goes from the location box straight to the
    // next field.
    auto *address = new QPushButton(u"도로명주소"_s);
    address->setObjectName(u"sBitBtn3"_s);
    address->setFocusPolicy(Qt::NoFocus);
    connect(address, &QPushButton::clicked, this, &TFYangdo::sBitBtn3Click);
    doc->addWidget(row({fixed(u"소 재 지"_s), location, address}, 1));
    doc->addWidget(row({fixed(u"상   호"_s), text(u"y_2"_s, u"상호"_s, 260), fixed(u"면  적"_s),
                        text(u"y_3"_s, u"면적"_s, 100), fixed(u"㎡        "_s)}));
    doc->addWidget(row({fixed(u"업   종"_s), text(u"y_4"_s, u"업종"_s, 260), fixed(u"허가(신고)번호"_s),
                        text(u"y_5"_s, u"허가(신고)번호"_s, 160)}));

    // 2. The premium and its payments.
    doc->addWidget(fixed(u"2. 계약 내용"_s, true));
    doc->addWidget(paragraph(u"제 1 조 (목적)  위 부동산에 대하여 권리양도인과 양수인은 합의에 의하여 다음과 같이 "
                             u"권리양수도 계약을 체결한다."_s));
    const QString won = u"    금"_s;
    const QString interimTail = u"원정은"_s;
    // The premium and deposit change with any number; the interim payments, balance and lease
    // amounts are made with onlyPositive.
    doc->addWidget(row({fixed(u"권 리 금"_s), fixed(won), amount(u"y_6"_s, u"권리금"_s, false),
                        fixed(u"원정  (\u20A9"_s), figure(u"ce_1"_s), fixed(u")"_s)}));
    doc->addWidget(row({fixed(u"계 약 금"_s), fixed(won), amount(u"y_7"_s, u"계약금"_s, false),
                        fixed(u"원정은 계약시에 지불하고 영수함.    영수자 ("_s), text(u"y_8"_s, u"영수자"_s, 100),
                        fixed(u"인)"_s)}));
    doc->addWidget(row({fixed(u"중 도 금"_s), fixed(won), amount(u"y_9"_s, u"중도금"_s, true), fixed(interimTail),
                        date(u"y_99"_s, u"중도금 지불일"_s), fixed(u"에 지불하고,"_s)}));
    doc->addWidget(row({fixed(u"        "_s), fixed(won), amount(u"y_10"_s, u"2차 중도금"_s, true), fixed(interimTail),
                        date(u"y_109"_s, u"2차 중도금 지불일"_s), fixed(u"에 지불하고,"_s)}));
    doc->addWidget(row({fixed(u"잔    금"_s), fixed(won), amount(u"y_11"_s, u"잔금"_s, true), fixed(interimTail),
                        date(u"y_119"_s, u"잔금 지불일"_s), fixed(u"에 지불한다."_s)}));
    auto *scope = new QPlainTextEdit;
    scope->setObjectName(u"y_12"_s);
    scope->setAccessibleName(u"양도범위"_s);
    scope->setFixedHeight(70);
    m_fields.insert(u"y_12"_s, scope);
    // Each edit re-checks the line count and may change the memo's font size.
    connect(scope, &QPlainTextEdit::textChanged, this, [this] { memoChanged(u"y_12"_s); });
    doc->addWidget(row({fixed(u"양도범위\n(시설물 등)"_s), scope}, 1));

    // The articles, worded as on paper; the two fee percentages of article 5 are typed into its
    // gaps.
    QLineEdit *buyerFee = text(u"y_13"_s, u"양수인 용역수수료"_s);
    QLineEdit *sellerFee = text(u"y_14"_s, u"양도인 용역수수료"_s);
    for (QLineEdit *fee : {buyerFee, sellerFee}) {
        fee->setFixedWidth(60);
        fee->setAlignment(Qt::AlignCenter);
    }
    for (const RightsPrint::Paragraph &p : RightsPrint::articles()) {
        const QString body = p.heading.isEmpty() ? p.body : p.heading + u"  "_s + p.body;
        const QStringList parts = body.split(u"{}"_s);
        // Only an article with exactly two "{}" gaps gets boxes; any other is shown as plain text.
        if (parts.size() != 3) {
            doc->addWidget(paragraph(body));
            continue;
        }
        // The sentence up to the clause with the gaps, that clause with the two boxes in its
        // gaps, then the rest.
        const qsizetype cut = qMax<qsizetype>(0, parts.at(0).lastIndexOf(u"양수인은"_s));
        doc->addWidget(paragraph(parts.at(0).left(cut).trimmed()));
        // This finds the space after "지불하며". For example, if parts.at(2) is " C 지불하며 D", "지불하며" is
        // at 3 and the space at 7. The clause line then ends with " C 지불하며", and "D" becomes its
        // own paragraph.
        const qsizetype end = parts.at(2).indexOf(u' ', parts.at(2).indexOf(u"지불하며"_s));
        // The clause stays on one line: a break inside it would part a box from its words.
        const auto clause = [](const QString &text) {
            QLabel *l = paragraph(text);
            l->setWordWrap(false);
            return l;
        };
        auto *gaps = row({clause(parts.at(0).mid(cut)), buyerFee, clause(parts.at(1)), sellerFee,
                          clause(end > 0 ? parts.at(2).left(end) : parts.at(2))});
        // Named so the row with the two fee boxes can be found by object name.
        gaps->setObjectName(u"article5Fees"_s);
        doc->addWidget(gaps);
        if (end > 0)
            doc->addWidget(paragraph(parts.at(2).mid(end).trimmed()));
    }

    // 3. The lease the owner is to grant.
    doc->addWidget(fixed(u"    3. 양도·양수할 대상 물건의 임대차 계약내용"_s, true));
    auto *owner = new QGroupBox(u"소유자 인적사항"_s);
    auto *o = new QVBoxLayout(owner);
    o->addWidget(row({fixed(u"성 명"_s), text(u"y_15"_s, u"소유자 성명"_s, 140), fixed(u"연 락 처"_s),
                      text(u"y_16"_s, u"소유자 연락처"_s, 140)}));
    o->addWidget(row({fixed(u"주 소"_s), text(u"y_17"_s, u"소유자 주소"_s)}, 1));
    doc->addWidget(owner);
    auto *lease = new QGroupBox(u"임대차 관계"_s);
    auto *l = new QVBoxLayout(lease);
    l->addWidget(row({fixed(u"임차보증금"_s), fixed(u"  금"_s), amount(u"y_18"_s, u"임차보증금"_s, true),
                      fixed(u"(￦"_s), figure(u"ce_8"_s), fixed(u")"_s)}));
    l->addWidget(row({fixed(u"월차임"_s), fixed(u"  금"_s), amount(u"y_19"_s, u"월차임"_s, true), fixed(u"(￦"_s),
                      figure(u"ce_9"_s), fixed(u")"_s)}));
    QLineEdit *months = text(u"y_26"_s, u"계약 기간 개월"_s);
    // The month count is never typed; leaseEndLeft writes it from the lease dates.
    months->setReadOnly(true);
    months->setFocusPolicy(Qt::NoFocus);
    months->setFixedWidth(40);
    months->setAlignment(Qt::AlignCenter);
    l->addWidget(row({fixed(u"계약 기간"_s), date(u"y_201"_s, u"임대차 시작일"_s), fixed(u"부터"_s),
                      date(u"y_231"_s, u"임대차 종료일"_s), fixed(u"까지 ("_s), months, fixed(u"개월)"_s)}));
    doc->addWidget(lease);

    // Special terms.
    auto *spec = new QPushButton(u" 특약사항 항목추가"_s);
    spec->setObjectName(u"b_SPEC"_s);
    spec->setProperty("tag", 33);
    spec->setFocusPolicy(Qt::NoFocus);
    // The button stays disabled when no clause-picker opener is registered.
    spec->setEnabled(ctx().openers.has(ScreenOpeners::ClausePicker));
    connect(spec, &QPushButton::clicked, this, &TFYangdo::b_SPECClick);
    doc->addWidget(row({fixed(u"    특 약 사 항"_s, true), spec}));
    auto *terms = new QPlainTextEdit;
    terms->setObjectName(u"y_27"_s);
    terms->setAccessibleName(u"특약사항"_s);
    terms->setMinimumHeight(120);
    m_fields.insert(u"y_27"_s, terms);
    connect(terms, &QPlainTextEdit::textChanged, this, [this] { memoChanged(u"y_27"_s); });
    doc->addWidget(terms);

    // Closing sentence and the contract date.
    doc->addWidget(paragraph(u"본 계약을 증명하기 위하여 계약당사자가 이의 없음을 확인하고 각자 서명ㆍ날인한다. "_s));
    auto *signedOn = new QWidget;
    auto *sh = new QHBoxLayout(signedOn);
    sh->setContentsMargins(0, 0, 0, 0);
    sh->addStretch(1);
    // The contract date is three boxes, y_28 to y_30. Each box is registered by its own name, so
    // field() and bind() can reach it.
    m_contractDate = new DatePartsField({u"y_28"_s, u"y_29"_s, u"y_30"_s}, u"계약일"_s, signedOn);
    for (int i = 0; i < 3; ++i)
        m_fields.insert(m_contractDate->box(i)->objectName(), m_contractDate->box(i));
    sh->addWidget(m_contractDate);
    doc->addWidget(signedOn);

    // The parties.
    const auto party = [&](const QString &caption, int first) {
        // Minimum widths by part number; part 1 is the identity-kind list, so its width is unused.
        const int widths[] = {0, 0, 150, 120, 100};
        doc->addWidget(partyBox(caption, u"party_y_%1"_s.arg(first), [&](int part, const QString &accessible) -> QWidget * {
            const QString name = u"y_%1"_s.arg(first + part);
            // Every part except 1 is a text box. Part 1 is a code list of identity kinds, starting
            // at its first item.
            if (part != 1)
                return text(name, accessible, widths[part]);
            auto *kind = new CodeComboBox;
            kind->setObjectName(name);
            kind->setAccessibleName(accessible);
            kind->addItems(ContractForm::identityKinds());
            kind->setCurrentIndex(0);
            m_fields.insert(name, kind);
            return kind;
        }));
    };
    // The seller's parts are y_31 onward and the buyer's y_40 onward, by part number.
    party(u"양도인"_s, 31);
    party(u"양수인"_s, 40);

    // The brokers.
    doc->addWidget(brokerBlock(u"주  소"_s, u"자필 서명날인 하시오.  "_s,
                               [this](bool second, int part, const QString &accessible) {
                                   // The first broker's parts are y_49 onward, the second's y_54
                                   // onward. formCreate fills y_49 to y_53 with the office's data.
                                   return text(u"y_%1"_s.arg((second ? 54 : 49) + part), accessible);
                               }));
    doc->addStretch(1);

    ContractParts::centreInScroll(paper, m_scroll);
    // Binding comes last, after every widget it looks up has been created and registered.
    for (const RightsContractTable::Field &f : RightsContractTable::fields())
        bind(f.name, field(f.name));
}

// ---------------------------------------------------------------------------------------------
// Creation, amounts and dates

void TFYangdo::formCreate()
{
    C_Global &g = ctx().global;
    const QDate today = ctx().clock.today();
    // The property kind comes from the selector's choice. It forms the title and is saved by
    // DataMove_ProcessRTN.
    m_propertyKind = g.gPropertyKind;
    m_title->setText(m_propertyKind + kTitleSuffix);

    auto *balanceDate = static_cast<DatePickerField *>(field(u"y_119"_s));
    balanceDate->setDate(today);
    // The handlers are connected after the date is set, so setting it does not go through them.
    connect(balanceDate, &DatePickerField::left, this, &TFYangdo::balanceDateLeft);
    connect(static_cast<DatePickerField *>(field(u"y_231"_s)), &DatePickerField::left, this, &TFYangdo::leaseEndLeft);
    // The interim payment dates stay disabled until amountLeft sees an interim payment.
    field(u"y_99"_s)->setEnabled(false);
    field(u"y_109"_s)->setEnabled(false);

    // The office's address, name, owner, registration number and phone fill the first broker's
    // boxes.
    const std::pair<const char16_t *, QString C_Global::*> office[] = {
        {u"y_49", &C_Global::gOfficeAddress}, {u"y_50", &C_Global::gOfficeName}, {u"y_51", &C_Global::gOfficeOwner},
        {u"y_52", &C_Global::gOfficeRegNo},   {u"y_53", &C_Global::gOfficePhone}};
    for (const auto &[name, value] : office)
        static_cast<QLineEdit *>(field(QString::fromUtf16(name)))->setText(g.*value);

    m_contractDate->setDate(today);
    static_cast<DatePickerField *>(field(u"y_201"_s))->setDate(today);
    // For example, a start of today and an end two years on, 730 days apart, gives int(730 /
    // 30.4375) + 1 = 23 + 1 = "24" months.
    static_cast<DatePickerField *>(field(u"y_231"_s))->setDate(today.addYears(2));
    static_cast<QLineEdit *>(field(u"y_26"_s))->setText(leaseMonths(today, today.addYears(2)));
    // The lease is taken from the balance date, today. Leaving the balance date without changing
    // it moves nothing.
    m_leaseFrom = static_cast<DatePickerField *>(field(u"y_119"_s))->dateText();
    m_leaseEndCounted = static_cast<DatePickerField *>(field(u"y_231"_s))->dateText();
    static_cast<QLineEdit *>(field(u"y_13"_s))->setText(kDefaultFee);
    static_cast<QLineEdit *>(field(u"y_14"_s))->setText(kDefaultFee);
    for (const char16_t *name : {u"ce_1", u"ce_8", u"ce_9"})
        static_cast<QLabel *>(field(QString::fromUtf16(name)))->setText(Won::grouped(0));

    // Caps each text box at its column width, as the database of the screen's connection declares
    // it.
    FieldBinding::limitToColumns(RightsContractTable::table(), ctx().connectionName, fields());

    // Only a contract kind equal to this transaction's code reloads a stored contract; otherwise
    // the screen stays empty and new.
    if (g.gContractKind == ContractKinds::ofTransaction(RightsContractTable::kTransaction).code) {
        m_seq->setText(g.gSelWorkNo);
        m_dat->setText(g.gSelWorkDate);
        // reloadOrClose is given DataRead_ProcessRTN as the reader.
        ContractParts::reloadOrClose(ctx().messages, this, [this](bool *readOk) { return DataRead_ProcessRTN(readOk); });
    }
}

// Either date invalid gives the empty text. Otherwise the count is whole average months (365.25 /
// 12 = 30.4375 days) plus one.
QString TFYangdo::leaseMonths(const QDate &from, const QDate &to)
{
    if (!from.isValid() || !to.isValid())
        return QString();
    return QString::number(int(double(from.daysTo(to)) / 30.4375) + 1);
}

// Gives 0 for a field that is missing or is not an AmountField.
double TFYangdo::value(const QString &name) const
{
    auto *a = qobject_cast<AmountField *>(field(name));
    return a ? a->value() : 0;
}

void TFYangdo::setAmount(const QString &name, double amount)
{
    if (auto *a = qobject_cast<AmountField *>(field(name)))
        a->setValue(amount);
    // Only the premium and the two lease amounts have a figure beside them; other names only set
    // the box.
    const QHash<QString, QString> figures{{u"y_6"_s, u"ce_1"_s}, {u"y_18"_s, u"ce_8"_s}, {u"y_19"_s, u"ce_9"_s}};
    if (figures.contains(name))
        static_cast<QLabel *>(field(figures.value(name)))->setText(Won::grouped(amount));
}

// Allows less than half a won of rounding. For example, a premium of 1000 against 100 + 300 + 0 +
// 600 is in balance.
bool TFYangdo::balanceBroken() const
{
    const double parts = value(u"y_7"_s) + value(u"y_9"_s) + value(u"y_10"_s) + value(u"y_11"_s);
    return qAbs(value(u"y_6"_s) - parts) >= 0.5;
}

QString TFYangdo::contractDate() const
{
    return m_contractDate->text();
}



// On focus-in, an amount's value is recorded by its object name; amountLeft compares against it
// when the focus leaves.
bool TFYangdo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto *a = qobject_cast<AmountField *>(watched))
            m_entered.insert(a->objectName(), a->value());
    return ContractScreenBase::eventFilter(watched, event);
}

void TFYangdo::amountLeft(const QString &name)
{
    // Nothing is recomputed while m_redirecting is set.
    if (m_redirecting)
        return;
    // The focus passing through an amount changes nothing: no balance, date or lease follows
    // from a value that was not changed.
    if (m_entered.contains(name) && qAbs(m_entered.value(name) - value(name)) < 0.5)
        return;
    // The new value becomes the baseline, so a later leave without a change does nothing.
    m_entered.insert(name, value(name));
    // For example, a premium of 10,000,000, a deposit of 1,000,000 and a first interim payment of
    // 3,000,000 leave a balance of 6,000,000.
    const auto balance = [this] {
        return value(u"y_6"_s) - value(u"y_7"_s) - value(u"y_9"_s) - value(u"y_10"_s);
    };
    if (name == u"y_6"_s || name == u"y_7"_s) {
        setAmount(name, value(name)); // the figure beside the premium
        setAmount(u"y_11"_s, balance());
    } else if (name == u"y_9"_s || name == u"y_10"_s) {
        setAmount(u"y_11"_s, balance());
        // The sum is checked after the balance is rewritten. When it still misses the premium, the
        // payment keeps the focus and its date stays as it was.
        if (balanceBroken()) {
            ctx().messages.information(kBalanceError, this);
            focusLater(field(name));
            return;
        }
        auto *date = static_cast<DatePickerField *>(field(name == u"y_9"_s ? u"y_99"_s : u"y_109"_s));
        date->setEnabled(true);
        // The payment's date is enabled and starts as the contract date, and the focus moves to
        // it.
        date->setDateText(contractDate());
        focusLater(date);
    } else if (name == u"y_11"_s) {
        if (balanceBroken()) {
            ctx().messages.information(kBalanceError, this);
            focusLater(field(name));
            return;
        }
        // A balance that adds up gets the contract date as its payment date, and the focus goes
        // there next.
        static_cast<DatePickerField *>(field(u"y_119"_s))->setDateText(contractDate());
        focusLater(field(u"y_119"_s));
    } else if (name == u"y_18"_s || name == u"y_19"_s) {
        // The lease amounts only refresh the figure beside them.
        setAmount(name, value(name));
    }
}

// When the balance date changes, the lease starts on it and ends two calendar years later.
void TFYangdo::balanceDateLeft()
{
    auto *balanceDate = static_cast<DatePickerField *>(field(u"y_119"_s));
    // The lease moves only with a balance date other than the one it was taken from.
    if (balanceDate->dateText() == m_leaseFrom)
        return;
    m_leaseFrom = balanceDate->dateText();
    auto *start = static_cast<DatePickerField *>(field(u"y_201"_s));
    auto *end = static_cast<DatePickerField *>(field(u"y_231"_s));
    start->setDateText(balanceDate->dateText());
    // Two calendar years on; 29 February falls on 28 February.
    end->setDateText(start->isBlank() ? QString() : start->date().addYears(2).toString(u"yyyy-MM-dd"_s));
    m_leaseEndCounted.clear(); // counted anew below
    // The end was changed by code, not by leaving its box, so the month count is updated directly.
    leaseEndLeft();
}

void TFYangdo::leaseEndLeft()
{
    auto *start = static_cast<DatePickerField *>(field(u"y_201"_s));
    auto *end = static_cast<DatePickerField *>(field(u"y_231"_s));
    // The months are counted anew only for an end other than the one they were counted to.
    if (end->dateText() == m_leaseEndCounted && !m_leaseEndCounted.isNull())
        return;
    // The end is remembered, so leaving it again unchanged recounts nothing.
    m_leaseEndCounted = end->dateText();
    static_cast<QLineEdit *>(field(u"y_26"_s))
        ->setText(leaseMonths(start->isBlank() ? QDate() : start->date(), end->isBlank() ? QDate() : end->date()));
}

// The font is set only when the size differs, so an unchanged size leaves the widget's font alone.
void TFYangdo::setPointSize(QWidget *w, qreal size)
{
    QFont f = w->font();
    if (f.pointSizeF() != size) {
        f.setPointSizeF(size);
        w->setFont(f);
    }
}

void TFYangdo::memoChanged(const QString &name)
{
    // 양도범위 in 9 points below four lines, else 8; the special terms in 9, else 7.
    auto *memo = static_cast<QPlainTextEdit *>(field(name));
    // A memo reaching kSmallMemoFromLines lines counts as long.
    const bool small = ContractPrint::memoLineCount(memo->toPlainText()) >= RightsPrint::kSmallMemoFromLines;
    setPointSize(memo, small ? (name == u"y_12"_s ? 8 : 7) : 9);
}

// ---------------------------------------------------------------------------------------------
// Saving and loading

QVariantMap TFYangdo::DataMove_ProcessRTN() const
{
    // A null property kind is stored as the empty text. The transaction and explanation kinds are
    // this table's constants.
    return takeRow(nonNull(m_propertyKind), RightsContractTable::kTransaction, RightsContractTable::kExplainKind);
}

bool TFYangdo::DataRead_ProcessRTN(bool *readOk)
{
    // An empty row means nothing was shown, and the caller learns that from false.
    const QVariantMap row = showStored(readOk);
    if (row.isEmpty())
        return false;
    // Setting each amount to its own value refreshes the grouped figure beside it.
    for (const char16_t *name : {u"y_6", u"y_18", u"y_19"})
        setAmount(QString::fromUtf16(name), value(QString::fromUtf16(name))); // the figures beside them
    // The dates of the interim payments count once there is such a payment.
    field(u"y_99"_s)->setEnabled(!static_cast<QLineEdit *>(field(u"y_9"_s))->text().isEmpty());
    field(u"y_109"_s)->setEnabled(!static_cast<QLineEdit *>(field(u"y_10"_s))->text().isEmpty());
    // Long memos and amounts in words are set smaller, as on paper (the memos follow their own
    // rule from then on, as they are typed).
    auto *scope = static_cast<QPlainTextEdit *>(field(u"y_12"_s));
    if (ContractPrint::memoLineCount(scope->toPlainText()) >= RightsPrint::kSmallMemoFromLines)
        setPointSize(scope, 7);
    memoChanged(u"y_27"_s);
    for (const char16_t *name : {u"y_18", u"y_19"}) {
        QWidget *w = field(QString::fromUtf16(name));
        // A lease amount of fewer than 9 bytes stays at 9 points. For example, "500,000" (7 bytes)
        // stays at 9, while "1,000,000" (9 bytes) goes to 8.
        setPointSize(w, cp949Bytes(static_cast<QLineEdit *>(w)->text()) < 9 ? 9 : 8);
    }
    // The stored property kind replaces the selector's, in the title and in the next save.
    m_propertyKind = row.value(m_table.propertyKind).toString();
    m_title->setText(m_propertyKind + kTitleSuffix);
    // The stored lease stands as it was until its balance date or its end is changed.
    m_leaseFrom = static_cast<DatePickerField *>(field(u"y_119"_s))->dateText();
    m_leaseEndCounted = static_cast<DatePickerField *>(field(u"y_231"_s))->dateText();
    return true;
}

void TFYangdo::b_SaveClick()
{
    const auto empty = [this](const char16_t *name) {
        return static_cast<QLineEdit *>(field(QString::fromUtf16(name)))->text().trimmed().isEmpty();
    };
    // If any of the four property boxes is empty, the focus goes to the location box.
    if (empty(u"y_1") || empty(u"y_2") || empty(u"y_4") || empty(u"y_5"))
        return refuse(field(u"y_1"_s));
    // The premium and the first part of each party's details are required; the first empty one
    // gets the focus.
    for (const char16_t *name : {u"y_6", u"y_31", u"y_40"})
        if (empty(name))
            return refuse(field(QString::fromUtf16(name)));
    // A contract date that is not one is not stored: the part at fault gets the focus.
    if (QWidget *bad = invalidDateBox())
        return refuse(bad);

    // No message is shown when save() returns no outcome.
    if (const std::optional<SaveOutcome> saved = save())
        tellSaveOutcome(ctx().messages, *saved, this);
}

// ---------------------------------------------------------------------------------------------
// Printing, the clause picker, the explanation document, address search

void TFYangdo::b_PrintClick()
{
    // Prints with the rights-contract table reader and report builder.
    print({&RightsContractTable::read, &buildRightsContractReport});
}

void TFYangdo::b_SPECClick()
{
    // Opens the clause picker with kSpecKind as the kind of clauses.
    showPicker(ScreenOpeners::ClausePicker, kSpecKind);
}

void TFYangdo::sBitBtn2Click()
{
    // The explanation button only shows a message on this screen.
    ctx().messages.information(kNoExplanation, this);
}

void TFYangdo::sBitBtn3Click()
{
    // Opens the road-name address search from the base screen.
    openAddressSearch();
}
