/*
 * Says, for each kind of contract, which control on its screen holds which slot, and under which
 * table field a slot is stored. fieldName reads a table laid out in Slot order, and columnOf hands
 * that name to ContractTable. sale, jeonse and monthlyRent each build their Description once, on
 * first call, from two helpers: run numbers controls m_N one by one, and triple names a date's
 * year, month and day m_<base>1 to m_<base>3. Both lease kinds start from lease, which holds the
 * property and money slots they share. The fixed drop-down lists are built once in the same way.
 */
#include "ContractForm.h"

#include "data/ContractTable.h"

#include <iterator>

namespace ContractForm {

// Entry i belongs to the slot whose value is i, and month and day slots hold nullptr, so they come
// back as an empty string. The handover date's year slot is named "explained" and the contract
// date's year slot "signed".
QString fieldName(Slot slot)
{
    // In the order of Slot; a date's month and day belong to its year's field.
    static const char16_t *const names[] = {
        u"location", u"landCategory", u"landRight", u"landArea", u"structure", u"use", u"buildingArea",
        u"leasedPart", u"leasedArea", u"price", u"down", u"receiver", u"loan", u"loanMode", u"interim1",
        u"interim1Date", u"interim2", u"interim2Date", u"balance", u"balanceDate", u"rent", u"rentMode", u"rentDay",
        u"delivery", nullptr, nullptr, u"leaseEnd", nullptr, nullptr, u"explained", nullptr, nullptr, u"terms",
        u"signed", nullptr, nullptr,
        u"sellerAddress", u"sellerIdKind", u"sellerIdNo", u"sellerPhone", u"sellerName",
        u"seller2Kind", u"seller2No", u"seller2Phone", u"seller2Name",
        u"buyerAddress", u"buyerIdKind", u"buyerIdNo", u"buyerPhone", u"buyerName",
        u"buyer2Kind", u"buyer2No", u"buyer2Phone", u"buyer2Name",
        u"brokerAddress", u"brokerOffice", u"brokerOwner", u"brokerRegNo", u"brokerPhone",
        u"broker2Address", u"broker2Office", u"broker2Owner", u"broker2RegNo", u"broker2Phone"};
    // This holds only while Broker2Phone stays the last enumerator; then a slot added to or
    // removed from Slot without a matching entry here changes the count and stops the build.
    static_assert(std::size(names) == static_cast<size_t>(Slot::Broker2Phone) + 1);
    const char16_t *name = names[static_cast<int>(slot)];
    return name ? QString::fromUtf16(name) : QString();
}

QString columnOf(Slot slot)
{
    // Month and day slots pass an empty name here.
    return ContractTable::columnOf(fieldName(slot));
}

namespace {

// Names of consecutive controls m_<first> … for a run of slots.
void run(QHash<Slot, QString> &names, std::initializer_list<Slot> list, int first)
{
    // first rises by one per slot, so run(names, kProperty, 1) names Location m_1 through
    // BuildingArea m_7. QHash::insert replaces an earlier name, so a slot named twice keeps the
    // later one.
    for (Slot s : list)
        names.insert(s, QStringLiteral("m_%1").arg(first++));
}

void triple(QHash<Slot, QString> &names, Slot year, int base)
{
    // The month and day slots follow the year in Slot, so adding 1 and 2 reaches them:
    // triple(names, DeliveryYear, 19) gives m_191, m_192 and m_193.
    const int y = static_cast<int>(year);
    for (int i = 0; i < 3; ++i)
        names.insert(static_cast<Slot>(y + i), QStringLiteral("m_%1%2").arg(base).arg(i + 1));
}

const std::initializer_list<Slot> kProperty = {Slot::Location,  Slot::LandCategory, Slot::LandRight,
                                               Slot::LandArea,  Slot::Structure,    Slot::Use,
                                               Slot::BuildingArea};
// Each party list has nine slots, so a seller run starting at 25 ends at m_33 and the buyer run
// can start at 34.
const std::initializer_list<Slot> kSeller = {Slot::SellerAddress, Slot::SellerIdKind, Slot::SellerIdNo,
                                             Slot::SellerPhone,   Slot::SellerName,   Slot::Seller2Kind,
                                             Slot::Seller2No,     Slot::Seller2Phone, Slot::Seller2Name};
const std::initializer_list<Slot> kBuyer = {Slot::BuyerAddress, Slot::BuyerIdKind, Slot::BuyerIdNo,
                                            Slot::BuyerPhone,   Slot::BuyerName,   Slot::Buyer2Kind,
                                            Slot::Buyer2No,     Slot::Buyer2Phone, Slot::Buyer2Name};
const std::initializer_list<Slot> kBroker = {Slot::BrokerAddress, Slot::BrokerOffice, Slot::BrokerOwner,
                                             Slot::BrokerRegNo, Slot::BrokerPhone};
const std::initializer_list<Slot> kBroker2 = {Slot::Broker2Address, Slot::Broker2Office, Slot::Broker2Owner,
                                              Slot::Broker2RegNo, Slot::Broker2Phone};

const QString kLeaseIntro =
    QStringLiteral("임대인과 임차인 쌍방은 아래 표시 부동산에 관하여 다음 내용과 같이 임대차계약을 체결한다.");
const QString kLeaseArticle1 = QStringLiteral(
    "위 부동산의 임대차에 대하여 임대인과 임차인은 합의에 의하여 임차보증금 및 차임을 아래와 같이 지불한다.");


// The nine money and lease slots after the property run take m_8 to m_16, which is why both lease
// kinds place their first date at 17. Unlike sale, a lease has no Loan, LoanMode or second interim
// payment.
Description lease(ContractType type)
{
    Description d;
    d.type = type;
    run(d.names, kProperty, 1);
    run(d.names, {Slot::LeasedPart, Slot::LeasedArea, Slot::Price, Slot::Down, Slot::Receiver, Slot::Interim1,
                  Slot::Interim1Date, Slot::Balance, Slot::BalanceDate},
        8);
    d.partyA = QStringLiteral("임대인");
    d.partyB = QStringLiteral("임차인");
    d.intro = kLeaseIntro;
    d.article1 = kLeaseArticle1;
    return d;
}

} // namespace

const Description &sale()
{
    // The lambda runs once, on the first call, and later calls return the same object.
    static const Description d = [] {
        Description d;
        d.type = ContractType::Sale;
        run(d.names, kProperty, 1);
        // These eleven slots take m_8 to m_18, so the dates begin at 19. The contract date is
        // numbered by run, m_22 to m_24, not by triple as in the lease kinds.
        run(d.names, {Slot::Price, Slot::Down, Slot::Receiver, Slot::Loan, Slot::LoanMode, Slot::Interim1,
                      Slot::Interim1Date, Slot::Interim2, Slot::Interim2Date, Slot::Balance, Slot::BalanceDate},
            8);
        triple(d.names, Slot::DeliveryYear, 19);
        triple(d.names, Slot::HandoverYear, 20);
        d.names.insert(Slot::Terms, QStringLiteral("m_21"));
        run(d.names, {Slot::ContractYear, Slot::ContractMonth, Slot::ContractDay}, 22);
        run(d.names, kSeller, 25);
        run(d.names, kBuyer, 34);
        run(d.names, kBroker, 43);
        run(d.names, kBroker2, 51);
        // Checked in this order: the location, m_8 (the price here, while in the lease kinds m_8
        // is the leased part), then the seller's and the buyer's address.
        d.required = {QStringLiteral("m_1"), QStringLiteral("m_8"), QStringLiteral("m_25"), QStringLiteral("m_34")};
        d.titleBar = QStringLiteral("sp_MMTitle");
        d.innerPanel = QStringLiteral("sp_Maemae");
        d.listingButton = QStringLiteral("sBitBtn1");
        d.partyA = QStringLiteral("매도인");
        d.partyB = QStringLiteral("매수인");
        d.intro = QStringLiteral(
            "매도인과 매수인 쌍방은 아래 표시 부동산에 관하여 다음 내용과 같이 매매계약을 체결한다.");
        d.article1 = QStringLiteral(
            "위 부동산의 매매에 대하여 매도인과 매수인은 합의에 의하여 매매대금을 아래와 같이 지불한다.");
        d.brokerOwnerNote = QStringLiteral("자필 서명날인 하시오.  ");
        d.locationCaption = QStringLiteral("주  소");
        // Closing a drop-down moves on to the field after it, as typing would.
        d.listsFocusNextOnClose = true;
        return d;
    }();
    return d;
}

const Description &jeonse()
{
    static const Description d = [] {
        Description d = lease(ContractType::Jeonse);
        // Jeonse has no rent slots, so its delivery date starts right after m_16.
        triple(d.names, Slot::DeliveryYear, 17);
        triple(d.names, Slot::LeaseEndYear, 18);
        triple(d.names, Slot::HandoverYear, 19);
        d.names.insert(Slot::Terms, QStringLiteral("m_20"));
        triple(d.names, Slot::ContractYear, 21);
        run(d.names, kSeller, 22);
        run(d.names, kBuyer, 31);
        // The five broker slots end at m_44, so the second broker follows at 45 without a gap,
        // unlike sale, whose second broker starts at 51 after the first ends at m_47.
        run(d.names, kBroker, 40);
        run(d.names, kBroker2, 45);
        d.required = {QStringLiteral("m_1"), QStringLiteral("m_8"), QStringLiteral("m_22"), QStringLiteral("m_31")};
        d.titleBar = QStringLiteral("sp_JSTitle");
        d.innerPanel = QStringLiteral("sp_JSImdae");
        d.listingButton = QStringLiteral("b_Qry");
        d.brokerOwnerNote = QStringLiteral("자필 서명 날인하시오.   ");
        d.locationCaption = QStringLiteral("소 재 지");
        d.memoShrinksAt8Lines = true;
        return d;
    }();
    return d;
}

const Description &monthlyRent()
{
    static const Description d = [] {
        Description d = lease(ContractType::MonthlyRent);
        // The three rent slots take m_17 to m_19, pushing each later date three numbers past
        // jeonse's.
        run(d.names, {Slot::Rent, Slot::RentMode, Slot::RentDay}, 17);
        triple(d.names, Slot::DeliveryYear, 20);
        triple(d.names, Slot::LeaseEndYear, 21);
        triple(d.names, Slot::HandoverYear, 22);
        d.names.insert(Slot::Terms, QStringLiteral("m_23"));
        triple(d.names, Slot::ContractYear, 24);
        run(d.names, kSeller, 25);
        run(d.names, kBuyer, 34);
        run(d.names, kBroker, 43);
        run(d.names, kBroker2, 48);
        d.required = {QStringLiteral("m_1"), QStringLiteral("m_8"), QStringLiteral("m_25"), QStringLiteral("m_34")};
        d.titleBar = QStringLiteral("sp_WSTitle");
        d.innerPanel = QStringLiteral("sp_spWSImdae");
        d.listingButton = QStringLiteral("sBitBtn1");
        d.brokerOwnerNote = QStringLiteral("자필 서명날인하시오.   ");
        d.locationCaption = QStringLiteral("주  소");
        return d;
    }();
    return d;
}

const Description &of(ContractType type)
{
    // MonthlyRent breaks out of the switch, and so does any value outside the three named ones;
    // both get monthlyRent().
    switch (type) {
    case ContractType::Sale:
        return sale();
    case ContractType::Jeonse:
        return jeonse();
    case ContractType::MonthlyRent:
        break;
    }
    return monthlyRent();
}

const QStringList &identityKinds()
{
    // Each list is built on first use and returned by reference, so every caller shares the one
    // list.
    static const QStringList l{QStringLiteral("주민번호"), QStringLiteral("법인번호"), QStringLiteral("사업자번호")};
    return l;
}

const QStringList &secondPersonKinds()
{
    static const QStringList l{QStringLiteral("선택하시오."), QStringLiteral("대리인주민등록번호"),
                               QStringLiteral("공동명의인주민등록번호")};
    return l;
}

const QStringList &loanModes()
{
    static const QStringList l{QStringLiteral("원정은  현 상태에서 매수인이 승계함."),
                               QStringLiteral("원정은  매도인이 잔금 지급일까지 말소 한다."),
                               QStringLiteral("원정은  특약사항에 별도 명시한다.")};
    return l;
}

const QStringList &rentModes()
{
    static const QStringList l{QStringLiteral("선택"), QStringLiteral("선불로"), QStringLiteral("후불로")};
    return l;
}

} // namespace ContractForm
