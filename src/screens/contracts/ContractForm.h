#pragma once

#include "core/ContractType.h"

#include <QHash>
#include <QString>
#include <QStringList>

// One description per contract kind: which control holds which value of the contract. The
// three kinds share the table's fields (ContractTable), so a value ("slot") always goes to the
// same column; a kind differs only in the names of its controls, the slots it has, its texts and
// a few flags.
namespace ContractForm {

enum class Slot {
    Location, LandCategory, LandRight, LandArea, Structure, Use, BuildingArea, LeasedPart, LeasedArea,
    Price, Down, Receiver, Loan, LoanMode, Interim1, Interim1Date, Interim2, Interim2Date, Balance, BalanceDate,
    Rent, RentMode, RentDay,
    DeliveryYear, DeliveryMonth, DeliveryDay, LeaseEndYear, LeaseEndMonth, LeaseEndDay,
    HandoverYear, HandoverMonth, HandoverDay, Terms, ContractYear, ContractMonth, ContractDay,
    SellerAddress, SellerIdKind, SellerIdNo, SellerPhone, SellerName,
    Seller2Kind, Seller2No, Seller2Phone, Seller2Name,
    BuyerAddress, BuyerIdKind, BuyerIdNo, BuyerPhone, BuyerName,
    Buyer2Kind, Buyer2No, Buyer2Phone, Buyer2Name,
    BrokerAddress, BrokerOffice, BrokerOwner, BrokerRegNo, BrokerPhone,
    Broker2Address, Broker2Office, Broker2Owner, Broker2RegNo, Broker2Phone,
};

// The field of ContractTable a slot shows (empty for none); a date's year slot names the date's
// field, its month and day slots none.
QString fieldName(Slot slot);
// The column a slot is stored in (empty for none), from ContractTable.
QString columnOf(Slot slot);

struct Description
{
    ContractType type;
    QHash<Slot, QString> names;       // control objectName of each slot the kind has
    QStringList required;             // controls that must not be empty, in checking order
    QString titleBar, innerPanel;     // sp_MMTitle / sp_Maemae ...
    QString listingButton;            // sBitBtn1 / b_Qry
    QString partyA, partyB;           // 매도인 / 임대인 ...
    QString intro;                    // first sentence of the document
    QString article1;                 // "제 1 조 (목적)" text
    QString brokerOwnerNote;          // "자필 서명날인 하시오.  " …
    QString locationCaption;          // broker address caption "주  소" / "소 재 지"
    bool listsFocusNextOnClose = false;
    bool memoShrinksAt8Lines = false;

    QString name(Slot s) const { return names.value(s); }
    bool has(Slot s) const { return names.contains(s); }
};

const Description &sale();
const Description &jeonse();
const Description &monthlyRent();
const Description &of(ContractType type);

// Fixed lists of the contract screens.
const QStringList &identityKinds();   // 주민번호, 법인번호, 사업자번호
const QStringList &secondPersonKinds(); // 선택하시오., 대리인주민등록번호, 공동명의인주민등록번호
const QStringList &loanModes();       // what happens to the loan; item 0: the buyer takes it over
const QStringList &rentModes();       // 선택, 선불로, 후불로

} // namespace ContractForm
