/*
 * Builds and runs the on-screen form for one contract type, laid out as paper from a
 * ContractForm::Description. Each slot's widget is registered in m_controls and bound to the
 * slot's field name, so saving, loading and every handler reach the widget through its slot.
 * formCreate fills defaults, the office details and, when the global selection is of this contract
 * type, the stored row. Focus-in records each amount and the loan mode; the leave handlers compare
 * against those records so that only changes recompute the balance or move dates. Loading a row
 * resets that state. Saving, printing and the explanation document go through the base class with
 * the screen's key.
 */
#include "ContractScreen.h"

#include "ContractParts.h"
#include "ContractPrinting.h"
#include "DatePartsField.h"
#include "DatePickerField.h"
#include "FieldBinding.h"

#include "core/Clock.h"
#include "core/Formats.h"
#include "core/Global.h"
#include "data/ContractTable.h"
#include "data/FbTransaction.h"
#include "shell/SaveConflictQuestion.h"
#include "data/ReferenceTables.h"
#include "reports/contracts/ContractReport.h"
#include "shell/Platform.h"
#include "shell/input/AmountField.h"
#include "shell/input/CodeCombo.h"
#include "shell/input/DocumentScrollArea.h"
#include "shell/input/DigitsOnlyFilter.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using ContractForm::Slot;

namespace {

// Messages for the required-field check, a balance or rent refusal, a failed listing mark, and
// asking for the explanation document before the contract is saved.
const QString kCheckInput = QStringLiteral(" 입력자료를 체크하시오.   ");
const QString kBalanceError = QStringLiteral("  잔금 오류입니다 !!!...  ");
const QString kRentError = QStringLiteral("  차임 오류입니다 !!!...  ");
const QString kListingError = QStringLiteral(" 매물/고객자료 수정오류   ");
const QString kSaveFirst = QStringLiteral(" 자료를 등록한 후 설명서를 작성하시오...   ");

// datePartsRow treats the year slot plus 1 and plus 2 as the month and day slots, so the enum must
// keep each date's three slots consecutive and in that order.
Slot offset(Slot s, int by)
{
    return static_cast<Slot>(static_cast<int>(s) + by);
}

} // namespace

ContractScreen::ContractScreen(ScreenContext &ctx, QWidget *owner, const ContractForm::Description &form,
                               QWidget *C_Global::*instance)
    : ContractScreenBase(ctx, owner, ContractTable::table(), instance), m_form(form)
{
    // The widgets are created here. formCreate and every handler look them up in m_controls, which
    // is filled as each one is built.
    build(m_form.innerPanel);
}

QWidget *ContractScreen::control(Slot slot) const
{
    // QHash::value gives null for a slot this form does not have, such as Loan or Rent on some
    // forms. This is why several callers test the result before using it.
    return m_controls.value(slot);
}

// ---------------------------------------------------------------------------------------------
// Building

void ContractScreen::buildTitleBar(QVBoxLayout *outer)
{
    QHBoxLayout *bar = titleBar(outer, m_form.titleBar);
    auto button = [&](const QString &name, const QString &caption) {
        return ContractParts::barButton(m_titleBar, bar, name, caption);
    };
    QPushButton *listing = button(m_form.listingButton, QStringLiteral(" 자료불러오기"));
    // Tag 11 is the value openPicker maps to the listing picker. The button is enabled only when
    // that opener is registered.
    listing->setProperty("tag", 11);
    listing->setEnabled(ctx().openers.has(ScreenOpeners::ListingPicker));
    connect(listing, &QPushButton::clicked, this, [this] { openPicker(11); });

    m_confirm = button(QStringLiteral("b_Confirm"), QStringLiteral(" 확인설명서"));
    // Enabled once the document kind chosen for this contract exists (see formCreate).
    m_confirm->setEnabled(false);
    connect(m_confirm, &QPushButton::clicked, this, &ContractScreen::b_ConfirmClick);

    addPrintStrip(bar, QStringLiteral("GroupBox1"));

    connect(button(QStringLiteral("b_Print"), QStringLiteral(" 출력")), &QPushButton::clicked, this,
            &ContractScreen::b_PrintClick);
    connect(button(QStringLiteral("b_Save"), QStringLiteral(" 등록")), &QPushButton::clicked, this,
            &ContractScreen::b_SaveClick);
    connect(button(QStringLiteral("b_Close"), m_form.type == ContractType::Jeonse ? QStringLiteral("닫기")
                                                                                   : QStringLiteral(" 닫기")),
            &QPushButton::clicked, this, &QWidget::close);
}

QLabel *ContractScreen::fixed(const QString &text, bool bold)
{
    QLabel *l = ContractParts::fixed(text, bold);
    // Text longer than 60 characters wraps; shorter labels stay on one line.
    l->setWordWrap(text.size() > 60);
    return l;
}

QWidget *ContractScreen::row(std::initializer_list<QWidget *> parts, int stretchAt)
{
    return ContractParts::row(parts, stretchAt);
}

QLineEdit *ContractScreen::textField(Slot slot, const QString &accessible, int minWidth)
{
    // Every field factory below follows the same steps: create the widget under the form's object
    // name, register it in m_controls under its slot, and bind it to the slot's field name so save
    // and load can reach it.
    QLineEdit *e = ContractParts::textBox(m_form.name(slot), accessible, minWidth);
    m_controls.insert(slot, e);
    bind(ContractForm::fieldName(slot), e);
    return e;
}

AmountField *ContractScreen::amountField(Slot slot, const QString &accessible)
{
    // The interim payments, the loan and the balance only count when above zero; a rent below
    // 1 is refused with a message and the rent held so far stays.
    const bool onlyPositive = slot == Slot::Loan || slot == Slot::Interim1 || slot == Slot::Interim2
                              || slot == Slot::Balance || slot == Slot::Rent;
    AmountField *a = ContractParts::amountBox(m_form.name(slot), accessible, onlyPositive);
    m_controls.insert(slot, a);
    bind(ContractForm::fieldName(slot), a);
    // The filter records the value on focus-in (see eventFilter). amountLeft compares against that
    // record to tell whether the amount changed.
    a->installEventFilter(this);
    connect(a, &AmountField::amountCommitted, this, [this, slot](double v) { amountLeft(slot, v); });
    // Only the rent's refusal is connected to a message on this screen.
    if (slot == Slot::Rent)
        connect(a, &AmountField::amountRefused, this, &ContractScreen::rentRefused);
    return a;
}

QComboBox *ContractScreen::listField(Slot slot, const QString &accessible, const QStringList &items,
                                     const QString &codeList)
{
    auto *c = new CodeComboBox;
    c->setObjectName(m_form.name(slot));
    c->setAccessibleName(accessible);
    c->setFocusNextOnClose(m_form.listsFocusNextOnClose);
    // Without a code list, the fixed items are used and the first is selected. Otherwise the combo
    // is filled from the named reference table, with a prompt entry in front.
    if (codeList.isEmpty()) {
        c->addItems(items);
        c->setCurrentIndex(0);
    } else {
        fillCodeCombo(c, QStringLiteral("선택"), ctx().connectionName, codeList, ReferenceTables::kListUnordered);
    }
    m_controls.insert(slot, c);
    bind(ContractForm::fieldName(slot), c);
    return c;
}

DatePickerField *ContractScreen::dateField(Slot slot, const QString &accessible)
{
    DatePickerField *d = ContractParts::datePicker(m_form.name(slot), accessible);
    m_controls.insert(slot, d);
    bind(ContractForm::fieldName(slot), d);
    return d;
}

QWidget *ContractScreen::datePartsRow(Slot year, const QString &accessible, const QString &tail)
{
    auto *w = new QWidget;
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    auto *caption = new QLabel(accessible);
    caption->setMinimumWidth(110);
    h->addWidget(caption);
    // One DatePartsField covers three slots. Its boxes are registered under the year, month and
    // day slots so control() finds each one, but only the year's field name is bound.
    // datePartsText and setDateParts therefore look the field up by the year slot.
    auto *date = new DatePartsField({m_form.name(year), m_form.name(offset(year, 1)), m_form.name(offset(year, 2))},
                                    accessible, w, tail);
    for (int i = 0; i < 3; ++i)
        m_controls.insert(offset(year, i), date->box(i));
    bind(ContractForm::fieldName(year), date);
    h->addWidget(date);
    h->addStretch(1);
    return w;
}

void ContractScreen::buildDocument(QVBoxLayout *inner)
{
    // Key of this contract and of the listing it was filled from.
    QHBoxLayout *keys = keyBoxes(inner);
    // These boxes hold the key of the listing the contract was filled from. setListingKey fills
    // them, and b_SaveClick marks that listing done when both parts are present.
    m_listingNo = ContractParts::keyBox(keys->parentWidget(), keys, QStringLiteral("m_WKNO"), QStringLiteral("매물번호"), 60);
    m_listingDate =
        ContractParts::keyBox(keys->parentWidget(), keys, QStringLiteral("m_WKDT"), QStringLiteral("매물일자"), 100);

    QVBoxLayout *doc = nullptr;
    QWidget *paper = sheet(inner, &doc);

    const bool sale = m_form.type == ContractType::Sale;
    const QString &a = m_form.partyA;

    doc->addWidget(fixed(m_form.intro));
    doc->addWidget(fixed(QStringLiteral("1. 부동산의 표시"), true));

    // 1. The property.
    auto *address = new QPushButton(QStringLiteral("도로명주소"));
    address->setObjectName(QStringLiteral("sBitBtn2"));
    address->setAccessibleName(QStringLiteral("도로명주소"));
    address->setFocusPolicy(Qt::NoFocus);
    connect(address, &QPushButton::clicked, this, &ContractScreen::sBitBtn2Click);
    QLineEdit *location = textField(Slot::Location, QStringLiteral("소 재 지"));
    QFont bold = location->font();
    bold.setBold(true);
    location->setFont(bold);
    doc->addWidget(row({fixed(QStringLiteral("소 재 지")), location, address}, 1));
    doc->addWidget(row({fixed(QStringLiteral("토   지")), fixed(QStringLiteral("지  목")),
                        listField(Slot::LandCategory, QStringLiteral("지목"), {}, ReferenceTables::kLandCategories),
                        fixed(QStringLiteral("대 지 권")), textField(Slot::LandRight, QStringLiteral("대지권")),
                        fixed(QStringLiteral("면  적")), textField(Slot::LandArea, QStringLiteral("토지 면적")),
                        fixed(QStringLiteral("㎡   "))}));
    doc->addWidget(row({fixed(QStringLiteral("건   물")), fixed(QStringLiteral("구  조")),
                        listField(Slot::Structure, QStringLiteral("구조"), {}, ReferenceTables::kStructures),
                        fixed(QStringLiteral("용  도")), textField(Slot::Use, QStringLiteral("용도")),
                        fixed(QStringLiteral("면  적")), textField(Slot::BuildingArea, QStringLiteral("건물 면적")),
                        fixed(QStringLiteral("㎡   "))}));
    // Optional rows are built only when the form description has the slot. For a missing slot,
    // control() then returns null and amount() returns 0.
    if (m_form.has(Slot::LeasedPart))
        doc->addWidget(row({fixed(QStringLiteral("임대할부분")), textField(Slot::LeasedPart, QStringLiteral("임대할부분"), 300),
                            fixed(QStringLiteral("면  적")), textField(Slot::LeasedArea, QStringLiteral("임대할부분 면적")),
                            fixed(QStringLiteral("㎡   "))}));

    // 2. The price and its payment.
    doc->addWidget(fixed(QStringLiteral("2. 계약 내용"), true));
    doc->addWidget(fixed(QStringLiteral("제 1 조 (목적) ") + m_form.article1));
    const QString won = QStringLiteral("    금");
    // The figure beside the price repeats it with digit grouping. updatePriceFigure refreshes it
    // whenever the price is set, left or loaded.
    m_priceFigure = new QLabel;
    m_priceFigure->setObjectName(QStringLiteral("ce_1"));
    m_priceFigure->setMinimumWidth(140);
    m_priceFigure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QString priceCaption = sale ? QStringLiteral("매매대금") : QStringLiteral("보 증 금");
    doc->addWidget(row({fixed(priceCaption), fixed(won), amountField(Slot::Price, priceCaption),
                        fixed(QStringLiteral("원정  (\u20A9")), m_priceFigure, fixed(QStringLiteral(")  "))}));
    doc->addWidget(row({fixed(QStringLiteral("계 약 금")), fixed(won), amountField(Slot::Down, QStringLiteral("계약금")),
                        fixed(QStringLiteral("원정은 계약시에 지불하고 영수함.    영수자 (")),
                        textField(Slot::Receiver, QStringLiteral("영수자")), fixed(QStringLiteral("인)"))}));
    if (m_form.has(Slot::Loan)) {
        QComboBox *mode = listField(Slot::LoanMode, QStringLiteral("융자금 처리"), ContractForm::loanModes());
        // The mode stays disabled until setAmount sees a loan above 0. The event filter tracks the
        // mode's focus so that loanModeLeft can react.
        mode->setEnabled(false);
        mode->installEventFilter(this);
        doc->addWidget(row({fixed(QStringLiteral("융 자 금")), fixed(won), amountField(Slot::Loan, QStringLiteral("융자금")), mode}));
    }
    doc->addWidget(row({fixed(QStringLiteral("중 도 금")), fixed(won), amountField(Slot::Interim1, QStringLiteral("중도금")),
                        fixed(QStringLiteral("원정은")), dateField(Slot::Interim1Date, QStringLiteral("중도금 지불일")),
                        fixed(QStringLiteral("에 지불하고,"))}));
    if (m_form.has(Slot::Interim2))
        doc->addWidget(row({fixed(QStringLiteral("        ")), fixed(won),
                            amountField(Slot::Interim2, QStringLiteral("2차 중도금")), fixed(QStringLiteral("원정은")),
                            dateField(Slot::Interim2Date, QStringLiteral("2차 중도금 지불일")),
                            fixed(QStringLiteral("에 지불하고,"))}));
    doc->addWidget(row({fixed(QStringLiteral("잔    금")), fixed(won), amountField(Slot::Balance, QStringLiteral("잔금")),
                        fixed(QStringLiteral("원정은")), dateField(Slot::BalanceDate, QStringLiteral("잔금 지불일")),
                        fixed(QStringLiteral("에 지불한다."))}));
    if (m_form.has(Slot::Rent)) {
        QLineEdit *day = textField(Slot::RentDay, QStringLiteral("차임 지불일"));
        // The rent day accepts at most two digits and nothing but digits.
        day->setMaxLength(2);
        day->setFixedWidth(32);
        DigitsOnlyFilter::install(day);
        doc->addWidget(row({fixed(QStringLiteral("차   임")), fixed(won), amountField(Slot::Rent, QStringLiteral("차임")),
                            fixed(QStringLiteral("원정은  (")),
                            listField(Slot::RentMode, QStringLiteral("차임 지불 방식"), ContractForm::rentModes()),
                            fixed(QStringLiteral(")   매월")), day, fixed(QStringLiteral("일에 지불한다."))}));
    }

    // The articles, worded as on paper; the date parts of each blank follow its article.
    struct DateRow { Slot year; QString caption; };
    // Maps the date keys an article may name to the three-part date row that follows it. A key
    // missing from this map, or a slot the form lacks, adds no row.
    const QHash<QString, DateRow> dateRows = {
        {QStringLiteral("delivery"), {Slot::DeliveryYear, QStringLiteral("인도일")}},
        {QStringLiteral("leaseEnd"), {Slot::LeaseEndYear, QStringLiteral("임대차 만료일")}},
        {QStringLiteral("explained"), {Slot::HandoverYear, QStringLiteral("확인설명서 교부일")}}};
    for (const ContractPrint::ArticleText &article : ContractPrint::articles(m_form.type)) {
        // Each {} placeholder in the article body is shown as a ___ blank. The article text is one
        // point smaller than the other labels.
        QLabel *text = fixed(article.heading + QStringLiteral("  ") + QString(article.body).replace(QStringLiteral("{}"), QStringLiteral(" ___ ")));
        text->setWordWrap(true);
        QFont small = text->font();
        small.setPointSizeF(small.pointSizeF() - 1);
        text->setFont(small);
        doc->addWidget(text);
        for (const QString &date : article.dates)
            if (dateRows.contains(date) && m_form.has(dateRows.value(date).year))
                doc->addWidget(datePartsRow(dateRows.value(date).year, dateRows.value(date).caption, QString()));
    }

    // Special terms.
    auto *spec = new QPushButton(QStringLiteral("  특약사항 항목추가"));
    spec->setObjectName(QStringLiteral("b_SPEC"));
    spec->setAccessibleName(QStringLiteral("특약사항 항목추가"));
    // Tag 22 is the value openPicker maps to the clause picker.
    spec->setProperty("tag", 22);
    spec->setFocusPolicy(Qt::NoFocus);
    spec->setEnabled(ctx().openers.has(ScreenOpeners::ClausePicker));
    connect(spec, &QPushButton::clicked, this, [this] { openPicker(22); });
    doc->addWidget(row({fixed(QStringLiteral("    특 약 사 항"), true), spec}));
    auto *memo = new QPlainTextEdit;
    memo->setObjectName(m_form.name(Slot::Terms));
    memo->setAccessibleName(QStringLiteral("특약사항"));
    memo->setMinimumHeight(150);
    m_controls.insert(Slot::Terms, memo);
    bind(ContractForm::fieldName(Slot::Terms), memo);
    // Only forms that ask for it shrink the memo font as lines are added (see updateMemoFont).
    if (m_form.memoShrinksAt8Lines)
        connect(memo, &QPlainTextEdit::textChanged, this, &ContractScreen::updateMemoFont);
    doc->addWidget(memo);

    // Closing sentence and the contract date.
    doc->addWidget(fixed(QStringLiteral("본 계약을 증명하기위하여 계약당사자가 이의 없음을 확인하고 각각 서명.날인 후 ")
                         + a + QStringLiteral(", ") + m_form.partyB + QStringLiteral(" 및 중개업자는")));
    doc->addWidget(fixed(QStringLiteral("매장마다 간인하여야 하며, 각 1통씩 보관한다.")));
    doc->addWidget(datePartsRow(Slot::ContractYear, QStringLiteral("계약일"), QString()));

    // The parties and the brokers.
    addPartyBlock(doc, m_form.partyA,
                  {Slot::SellerAddress, Slot::SellerIdKind, Slot::SellerIdNo, Slot::SellerPhone, Slot::SellerName,
                   Slot::Seller2Kind, Slot::Seller2No, Slot::Seller2Phone, Slot::Seller2Name},
                  true);
    addPartyBlock(doc, m_form.partyB,
                  {Slot::BuyerAddress, Slot::BuyerIdKind, Slot::BuyerIdNo, Slot::BuyerPhone, Slot::BuyerName,
                   Slot::Buyer2Kind, Slot::Buyer2No, Slot::Buyer2Phone, Slot::Buyer2Name},
                  false);
    // Indexed as [second][part]. The lambda's bool picks the first or second broker row, and part
    // picks one of five columns. For example, second true and part 2 give Broker2Owner.
    const Slot brokers[2][5] = {
        {Slot::BrokerAddress, Slot::BrokerOffice, Slot::BrokerOwner, Slot::BrokerRegNo, Slot::BrokerPhone},
        {Slot::Broker2Address, Slot::Broker2Office, Slot::Broker2Owner, Slot::Broker2RegNo, Slot::Broker2Phone}};
    doc->addWidget(brokerBlock(m_form.locationCaption, m_form.brokerOwnerNote,
                               [&](bool second, int part, const QString &accessible) {
                                   return textField(brokers[second][part], accessible);
                               }));
    doc->addStretch(1);

    ContractParts::centreInScroll(paper, m_scroll);
}

void ContractScreen::addPartyBlock(QVBoxLayout *doc, const QString &caption, std::array<Slot, 9> s, bool)
{
    // s holds nine slots. The first five (address, identity kind, number, phone, name) go to
    // partyBox: part 1 becomes a list of identity kinds and the others text fields sized from
    // widths, so part 2 gets a minimum width of 150. Slots 5 to 8 form the agent row added below.
    const int widths[] = {0, 0, 150, 120, 100};
    QGroupBox *box = partyBox(caption, QStringLiteral("party_") + m_form.name(s[0]),
                              [&](int part, const QString &accessible) -> QWidget * {
                                  if (part == 1)
                                      return listField(s[1], accessible, ContractForm::identityKinds());
                                  return textField(s[part], accessible, widths[part]);
                              });
    const QString who = caption + QLatin1Char(' ');
    box->layout()->addWidget(row({listField(s[5], who + QStringLiteral("대리인 구분"), ContractForm::secondPersonKinds()),
                      textField(s[6], who + QStringLiteral("대리인 주민등록번호"), 150), fixed(QStringLiteral("전화번호")),
                      textField(s[7], who + QStringLiteral("대리인 전화번호"), 120), fixed(QStringLiteral("성 명")),
                      textField(s[8], who + QStringLiteral("대리인 성명"), 100), fixed(QStringLiteral("(인)"))}));
    doc->addWidget(box);
}

// ---------------------------------------------------------------------------------------------
// Creation, amounts and dates

void ContractScreen::formCreate()
{
    C_Global &g = ctx().global;
    const QDate today = ctx().clock.today();
    // The title is the global property kind followed by this contract type's suffix.
    m_title->setText(g.gPropertyKind + contractTypeInfo(m_form.type).titleSuffix);

    auto *balanceDate = static_cast<DatePickerField *>(control(Slot::BalanceDate));
    balanceDate->setDate(today);
    // The balance date starts at today. Leaving it runs balanceDateLeft, which moves the delivery
    // and lease-end dates.
    connect(balanceDate, &DatePickerField::left, this, &ContractScreen::balanceDateLeft);
    // The interim dates stay disabled until amountLeft sees an interim payment entered. control()
    // is tested because Interim2Date exists only on some forms.
    for (Slot s : {Slot::Interim1Date, Slot::Interim2Date})
        if (QWidget *d = control(s))
            d->setEnabled(false);
    if (m_form.type != ContractType::Sale) {
        // A lease runs two years from the delivery, which defaults to the balance date.
        setDateParts(Slot::DeliveryYear, today);
        setDateParts(Slot::LeaseEndYear, today.addYears(2));
    }
    setDateParts(Slot::HandoverYear, today);
    setDateParts(Slot::ContractYear, today);
    // Records the balance date that the delivery and lease-end dates were derived from, so
    // balanceDateLeft moves them only after the balance date itself changes.
    m_datesFrom = balanceDate->dateText();

    // Each broker column is paired with the global member holding the office's value, so the loop
    // copies all five with g.*value.
    const std::pair<Slot, QString C_Global::*> office[] = {
        {Slot::BrokerAddress, &C_Global::gOfficeAddress}, {Slot::BrokerOffice, &C_Global::gOfficeName},
        {Slot::BrokerOwner, &C_Global::gOfficeOwner},     {Slot::BrokerRegNo, &C_Global::gOfficeRegNo},
        {Slot::BrokerPhone, &C_Global::gOfficePhone}};
    for (const auto &[slot, value] : office)
        static_cast<QLineEdit *>(control(slot))->setText(g.*value);

    updatePriceFigure();
    FieldBinding::limitToColumns(ContractTable::table(), ctx().connectionName,
                                 fields());
    // The chosen key is copied in, and the stored row loaded through DataRead_ProcessRTN, only
    // when the global selection is of this contract type. Otherwise the screen opens empty.
    if (g.gContractKind == contractTypeInfo(m_form.type).code) {
        m_seq->setText(g.gSelWorkNo);
        m_dat->setText(g.gSelWorkDate);
        ContractParts::reloadOrClose(ctx().messages, this, [this](bool *readOk) { return DataRead_ProcessRTN(readOk); });
    }
    // The kind is the selector's choice, or the stored one of a loaded contract.
    m_confirm->setEnabled(ctx().openers.has(g.gExplainKind));
}

double ContractScreen::amount(Slot slot) const
{
    auto *a = static_cast<AmountField *>(control(slot));
    // A slot the form lacks counts as 0. This lets the same ContractAmounts rules serve every
    // contract type.
    return a ? a->value() : 0;
}

void ContractScreen::setAmount(Slot slot, double value)
{
    // A missing slot is skipped, but the price figure and the loan mode are still updated.
    if (auto *a = static_cast<AmountField *>(control(slot)))
        a->setValue(value);
    if (slot == Slot::Price)
        updatePriceFigure();
    // What happens to a loan decides the balance and is printed, so it can be chosen whenever
    // there is a loan (also one filled in from a listing).
    if (slot == Slot::Loan)
        if (QWidget *mode = control(Slot::LoanMode))
            mode->setEnabled(value > 0);
}

bool ContractScreen::loanTakenOver() const
{
    auto *mode = static_cast<QComboBox *>(control(Slot::LoanMode));
    // Index 0 of the loan modes means the loan is taken over. A form without a loan mode never
    // takes one over.
    return mode && mode->currentIndex() == 0;
}

ContractAmounts ContractScreen::amounts() const
{
    // Every amount is read from its field at call time. Callers therefore take this snapshot after
    // the field being left has committed its value.
    ContractAmounts a;
    a.price = amount(Slot::Price);
    a.down = amount(Slot::Down);
    a.loan = amount(Slot::Loan);
    a.interim1 = amount(Slot::Interim1);
    a.interim2 = amount(Slot::Interim2);
    a.balance = amount(Slot::Balance);
    a.rent = amount(Slot::Rent);
    return a;
}

void ContractScreen::updatePriceFigure()
{
    m_priceFigure->setText(Won::grouped(amount(Slot::Price)));
}

QString ContractScreen::datePartsText(Slot year) const
{
    // Assumes the date row for this year slot was built. Callers use it only with ContractYear,
    // which every form has.
    return static_cast<DatePartsField *>(boundWidget(ContractForm::fieldName(year)))->text();
}

void ContractScreen::setDateParts(Slot year, const QDate &date)
{
    if (auto *field = static_cast<DatePartsField *>(boundWidget(ContractForm::fieldName(year))))
        field->setDate(date);
}

void ContractScreen::rentRefused()
{
    // Does nothing while m_redirecting is set, like amountLeft and loanModeLeft.
    if (m_redirecting)
        return;
    ctx().messages.information(kRentError, this);
    focusLater(control(Slot::Rent));
}

void ContractScreen::amountLeft(Slot slot, double value)
{
    if (m_redirecting)
        return;
    // Only a changed amount sets off its own consequences (dates, focus moves). An unchanged one
    // still brings the balance back to its rule once the amounts were changed on this screen; a
    // contract whose amounts nobody changed keeps its stored figures.
    const bool changed = !m_entered.contains(slot) || qAbs(m_entered.value(slot) - value) >= 0.5;
    m_entered.insert(slot, value);
    if (!changed && !m_amountsChanged)
        return;
    // Once set, even unchanged amounts keep the balance on its rule until the next load clears
    // this flag.
    m_amountsChanged = true;
    const bool sale = m_form.type == ContractType::Sale;
    ContractAmounts a = amounts();
    switch (slot) {
    case Slot::Price:
        updatePriceFigure();
        // A new price also recomputes the balance, through the Down case.
        [[fallthrough]];
    case Slot::Down:
        // The balance follows its rule here too: less a loan the buyer takes over.
        setAmount(Slot::Balance, a.balanceBy(sale && loanTakenOver()));
        break;
    case Slot::Loan:
        // An unchanged loan does nothing here. A changed one moves the user to its mode, and the
        // balance is recomputed when the mode is left (loanModeLeft).
        if (!changed)
            break;
        control(Slot::LoanMode)->setEnabled(true);
        focusLater(control(Slot::LoanMode));
        break;
    case Slot::Interim1:
    case Slot::Interim2: {
        setAmount(Slot::Balance, a.balanceBy(sale && loanTakenOver()));
        if (!changed)
            break;
        // The interim payment's date is enabled and focused. The first interim date is prefilled,
        // with today for a sale and the contract date for a lease; the second keeps its text.
        auto *date = static_cast<DatePickerField *>(control(slot == Slot::Interim1 ? Slot::Interim1Date : Slot::Interim2Date));
        date->setEnabled(true);
        if (slot == Slot::Interim1)
            date->setDateText(sale ? ctx().clock.todayText() : datePartsText(Slot::ContractYear));
        focusLater(date);
        break;
    }
    case Slot::Balance:
        // The computed balance replaces whatever was typed.
        setAmount(Slot::Balance, a.balanceBy(sale && loanTakenOver()));
        // For a lease, a changed balance prefills the balance date with the contract date. The
        // delivery and lease-end dates follow when that date is left.
        if (!sale && changed) {
            auto *date = static_cast<DatePickerField *>(control(Slot::BalanceDate));
            date->setEnabled(true);
            date->setDateText(datePartsText(Slot::ContractYear));
            focusLater(date);
        }
        break;
    default:
        break;
    }
}

void ContractScreen::loanModeLeft()
{
    if (m_redirecting)
        return;
    auto *mode = static_cast<QComboBox *>(control(Slot::LoanMode));
    // The index recorded on focus-in is the reference. After a load it is -1, so the first leave
    // after a load always counts as changed.
    const bool changed = mode->currentIndex() != m_loanModeEntered;
    m_loanModeEntered = mode->currentIndex();
    if (!changed && !m_amountsChanged)
        return;
    m_amountsChanged = true;
    ContractAmounts a = amounts();
    // When the loan is not taken over, the other payments must add up without it. If they do not,
    // the balance is left as it stands and focus goes back to the loan.
    if (!loanTakenOver() && !a.addsUpWithoutLoan()) {
        ctx().messages.information(kBalanceError, this);
        focusLater(control(Slot::Loan));
        return;
    }
    if (loanTakenOver())
        setAmount(Slot::Balance, a.balanceTakingOverLoan());
}

void ContractScreen::balanceDateLeft()
{
    auto *balanceDate = static_cast<DatePickerField *>(control(Slot::BalanceDate));
    // The delivery (and the lease) move only with a balance date other than the one they were
    // taken from, so dates set by hand survive the focus passing through.
    if (balanceDate->dateText() == m_datesFrom)
        return;
    m_datesFrom = balanceDate->dateText();
    const QDate d = balanceDate->date();
    // Both date rows are looked up by name, so a sale form without these rows is left untouched.
    setDateParts(Slot::DeliveryYear, d);
    // Two calendar years on; 29 February falls on 28 February.
    setDateParts(Slot::LeaseEndYear, d.addYears(2));
}

void ContractScreen::updateMemoFont()
{
    auto *memo = static_cast<QPlainTextEdit *>(control(Slot::Terms));
    QFont f = memo->font();
    // The memo shows 8 point from kSmallMemoFromLines lines onward and 10 point below that. The
    // font is replaced only when the size crosses that threshold.
    const qreal size = ContractPrint::memoLineCount(memo->toPlainText()) >= ContractPrint::kSmallMemoFromLines ? 8 : 10;
    if (f.pointSizeF() != size) {
        f.setPointSizeF(size);
        memo->setFont(f);
    }
}

bool ContractScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // m_controls.key finds the slot of the amount field by reverse lookup.
        if (auto *a = qobject_cast<AmountField *>(watched))
            m_entered.insert(m_controls.key(a), a->value());
        else if (watched == control(Slot::LoanMode)
                 && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            m_loanModeEntered = static_cast<QComboBox *>(watched)->currentIndex();
    }
    if (watched == control(Slot::LoanMode) && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Opening the popup or switching windows is not treated as leaving the loan mode. Only a
        // real move elsewhere runs loanModeLeft.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            loanModeLeft();
    }
    return Screen::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Saving and loading

QVariantMap ContractScreen::DataMove_ProcessRTN() const
{
    const C_Global &g = ctx().global;
    // The row is taken from the bound fields, with the global property kind, this type's
    // transaction code and the global explanation kind.
    QVariantMap row = takeRow(g.gPropertyKind, contractTypeInfo(m_form.type).transaction, g.gExplainKind);
    // The loan's fate is recorded only when there is a loan.
    if (amount(Slot::Loan) <= 0)
        row.remove(ContractForm::columnOf(Slot::LoanMode));
    return row;
}

bool ContractScreen::DataRead_ProcessRTN(bool *readOk)
{
    // An empty result means the read failed or found no row. The screen state below is then left
    // as it was.
    if (showStored(readOk).isEmpty())
        return false;

    // What the amounts decide: the price figure, the loan's fate, the interim payments' dates.
    updatePriceFigure();
    if (m_form.has(Slot::Loan)) {
        // Re-setting the loaded value enables or disables the loan mode to match it. With no loan,
        // the mode is put back to its first entry.
        setAmount(Slot::Loan, amount(Slot::Loan));
        if (amount(Slot::Loan) <= 0)
            static_cast<QComboBox *>(control(Slot::LoanMode))->setCurrentIndex(0);
    }
    // An interim payment's date is enabled only when its amount is above 0. Otherwise its date
    // text is cleared, so no date shows without an amount.
    for (const auto &[value, date] : {std::pair{Slot::Interim1, Slot::Interim1Date}, std::pair{Slot::Interim2, Slot::Interim2Date}}) {
        if (!m_form.has(value))
            continue;
        auto *picker = static_cast<DatePickerField *>(control(date));
        picker->setEnabled(amount(value) > 0);
        if (amount(value) <= 0)
            picker->setDateText(QString());
    }
    // The stored figures and dates stand until one of them is changed.
    m_entered.clear();
    // -1 matches no combo index (see loanModeLeft).
    m_loanModeEntered = -1;
    m_amountsChanged = false;
    // The loaded balance date becomes the reference, so passing through it does not overwrite the
    // stored delivery and lease-end dates.
    m_datesFrom = static_cast<DatePickerField *>(control(Slot::BalanceDate))->dateText();
    return true;
}

void ContractScreen::b_SaveClick()
{
    // Required fields are found by object name, and only line edits are checked. The first blank
    // one gets the focus and nothing is saved.
    for (const QString &name : m_form.required) {
        auto *field = findChild<QLineEdit *>(name);
        if (field && field->text().trimmed().isEmpty()) {
            ctx().messages.information(kCheckInput, this);
            field->setFocus();
            return;
        }
    }
    // A date that is not one (a two-digit year, month 13, 31 April) is not stored: the part
    // at fault gets the focus.
    if (QWidget *bad = invalidDateBox())
        return refuse(bad);

    // A contract written from a listing marks the listing done, in the same transaction, so a
    // failure leaves neither the contract nor the mark.
    bool listingFailed = false;
    const QString listingNo = m_listingNo->text().trimmed();
    const QString listingDate = m_listingDate->text().trimmed();
    // Without a full listing key, the request is left untouched and only the contract is saved.
    const std::optional<SaveOutcome> saved = save([&](SaveRequest &request) {
        if (listingNo.isEmpty() || listingDate.isEmpty())
            return;
        request.alsoOnlyWhenInserted = true;
        // why is filled by markCompleted on failure. A false return fails the whole transaction,
        // and listingFailed records that it was the listing step that failed.
        request.alsoInSameTransaction = [&](FbTransaction &tx, QString *why) {
            listingFailed = !ListingStatus::markCompleted(tx, listingNo, listingDate, why);
            return !listingFailed;
        };
    });
    // No outcome means nothing was saved, and this screen adds no message of its own.
    if (!saved)
        return;
    // A failed listing mark replaces the usual save-outcome message.
    if (listingFailed)
        ctx().messages.warning(kListingError, this);
    else
        tellSaveOutcome(ctx().messages, *saved, this);
}

// ---------------------------------------------------------------------------------------------
// Printing, the explanation document, pickers, address search

void ContractScreen::b_PrintClick()
{
    // Prints the stored row for this screen's key with the current title, so unsaved edits are not
    // printed.
    print(contractPrintout(m_form.type, title()));
}

void ContractScreen::b_ConfirmClick()
{
    // The explanation document needs a saved contract key; an empty key part stops it with a
    // message.
    if (m_seq->text().trimmed().isEmpty() || m_dat->text().trimmed().isEmpty()) {
        ctx().messages.information(kSaveFirst, this);
        return;
    }
    C_Global &g = ctx().global;
    if (!ctx().openers.has(g.gExplainKind))
        return;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // The key is handed over through the global selection, the same fields formCreate reads when a
    // screen is opened for a stored record.
    g.gSelWorkNo = m_seq->text();
    g.gSelWorkDate = m_dat->text();
    QApplication::restoreOverrideCursor();
    ctx().openers.openDocument(g.gExplainKind, ctx(), this);
}

void ContractScreen::openPicker(int tag)
{
    // Tag 11 opens the listing picker and tag 22 the clause picker; any other tag passes an empty
    // code. This contract type's code goes with it.
    const QString code = tag == 11 ? ScreenOpeners::ListingPicker : (tag == 22 ? ScreenOpeners::ClausePicker : QString());
    showPicker(code, contractTypeInfo(m_form.type).code);
}

void ContractScreen::recomputeBalance()
{
    // The same balance rule as in amountLeft: the loan is deducted as taken over only for a sale
    // whose loan mode says so.
    setAmount(Slot::Balance, amounts().balanceBy(m_form.type == ContractType::Sale && loanTakenOver()));
}

void ContractScreen::setListingKey(const QString &workNo, const QString &workDate)
{
    // Fills the listing key that b_SaveClick uses to mark the listing done.
    m_listingNo->setText(workNo);
    m_listingDate->setText(workDate);
}

void ContractScreen::sBitBtn2Click()
{
    openAddressSearch();
}
