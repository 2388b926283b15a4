#include "ContractForm.h"

namespace ContractForm {

QString columnOf(Slot slot)
{
    static const QHash<Slot, QString> columns = {
        {Slot::Location, QStringLiteral("M_MLOC")}, {Slot::LandCategory, QStringLiteral("M_C1")},
        {Slot::LandRight, QStringLiteral("M_C2")}, {Slot::LandArea, QStringLiteral("M_C3")},
        {Slot::Structure, QStringLiteral("M_C4")}, {Slot::Use, QStringLiteral("M_C5")},
        {Slot::BuildingArea, QStringLiteral("M_C6")}, {Slot::LeasedPart, QStringLiteral("M_C7")},
        {Slot::LeasedArea, QStringLiteral("M_C8")}, {Slot::Price, QStringLiteral("M_C21")},
        {Slot::Down, QStringLiteral("M_C22")}, {Slot::Loan, QStringLiteral("M_C23")},
        {Slot::Interim1, QStringLiteral("M_C24")}, {Slot::Interim2, QStringLiteral("M_C25")},
        {Slot::Balance, QStringLiteral("M_C26")}, {Slot::Rent, QStringLiteral("M_C27")},
        {Slot::RentMode, QStringLiteral("M_C28")}, {Slot::RentDay, QStringLiteral("M_C29")},
        {Slot::LoanMode, QStringLiteral("M_C30")}, {Slot::Receiver, QStringLiteral("M_C31")},
        {Slot::Interim1Date, QStringLiteral("M_C32")}, {Slot::Interim2Date, QStringLiteral("M_C33")},
        {Slot::BalanceDate, QStringLiteral("M_C34")}, {Slot::DeliveryYear, QStringLiteral("M_C41")},
        {Slot::LeaseEndYear, QStringLiteral("M_C42")}, {Slot::HandoverYear, QStringLiteral("M_C43")},
        {Slot::Terms, QStringLiteral("M_C45")}, {Slot::ContractYear, QStringLiteral("M_C49")},
        {Slot::SellerAddress, QStringLiteral("M_C51")}, {Slot::SellerIdKind, QStringLiteral("M_C52")},
        {Slot::SellerIdNo, QStringLiteral("M_C53")}, {Slot::SellerPhone, QStringLiteral("M_C54")},
        {Slot::SellerName, QStringLiteral("M_C55")}, {Slot::Seller2Kind, QStringLiteral("M_C56")},
        {Slot::Seller2No, QStringLiteral("M_C57")}, {Slot::Seller2Phone, QStringLiteral("M_C58")},
        {Slot::Seller2Name, QStringLiteral("M_C59")}, {Slot::BuyerAddress, QStringLiteral("M_C61")},
        {Slot::BuyerIdKind, QStringLiteral("M_C62")}, {Slot::BuyerIdNo, QStringLiteral("M_C63")},
        {Slot::BuyerPhone, QStringLiteral("M_C64")}, {Slot::BuyerName, QStringLiteral("M_C65")},
        {Slot::Buyer2Kind, QStringLiteral("M_C66")}, {Slot::Buyer2No, QStringLiteral("M_C67")},
        {Slot::Buyer2Phone, QStringLiteral("M_C68")}, {Slot::Buyer2Name, QStringLiteral("M_C69")},
        {Slot::BrokerAddress, QStringLiteral("M_C71")}, {Slot::BrokerOffice, QStringLiteral("M_C72")},
        {Slot::BrokerOwner, QStringLiteral("M_C73")}, {Slot::BrokerRegNo, QStringLiteral("M_C74")},
        {Slot::BrokerPhone, QStringLiteral("M_C75")}, {Slot::Broker2Address, QStringLiteral("M_C81")},
        {Slot::Broker2Office, QStringLiteral("M_C82")}, {Slot::Broker2Owner, QStringLiteral("M_C83")},
        {Slot::Broker2RegNo, QStringLiteral("M_C84")}, {Slot::Broker2Phone, QStringLiteral("M_C85")},
    };
    return columns.value(slot);
}

namespace {

// Names of consecutive controls m_<first> … for a run of slots.
void run(QHash<Slot, QString> &names, std::initializer_list<Slot> list, int first)
{
    for (Slot s : list)
        names.insert(s, QStringLiteral("m_%1").arg(first++));
}

void triple(QHash<Slot, QString> &names, Slot year, int base)
{
    const int y = static_cast<int>(year);
    for (int i = 0; i < 3; ++i)
        names.insert(static_cast<Slot>(y + i), QStringLiteral("m_%1%2").arg(base).arg(i + 1));
}

const std::initializer_list<Slot> kProperty = {Slot::Location,  Slot::LandCategory, Slot::LandRight,
                                               Slot::LandArea,  Slot::Structure,    Slot::Use,
                                               Slot::BuildingArea};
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
    static const Description d = [] {
        Description d;
        d.type = ContractType::Sale;
        run(d.names, kProperty, 1);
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
        triple(d.names, Slot::DeliveryYear, 17);
        triple(d.names, Slot::LeaseEndYear, 18);
        triple(d.names, Slot::HandoverYear, 19);
        d.names.insert(Slot::Terms, QStringLiteral("m_20"));
        triple(d.names, Slot::ContractYear, 21);
        run(d.names, kSeller, 22);
        run(d.names, kBuyer, 31);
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
