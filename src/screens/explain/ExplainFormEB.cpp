/*
 * Assembles the non-residential building description from the shared builders: the items in column
 * order and the sections in screen order, with pageMark(2) dividing the two pages. nonResidential
 * builds it once, on the first call, and returns the same instance afterwards. The property-kind
 * boxes, the sale and lease boxes and the elevator couplings tie the screen to the contract.
 */
#include "ExplainFormBuilding.h"

#include "core/Global.h"

using namespace Qt::StringLiterals;

// The non-residential building document (비주거용 건축물), [별지 제20호의2서식]: the residential
// form without the schools, shops and hospitals, the undesirable facilities, the wallpaper and
// the environment, its sections numbered accordingly.

namespace ExplainForm {

namespace {

QList<Item> nonResidentialItems()
{
    QList<Item> i;
    // These six boxes are placed in the header's type line: three uses, then sale, lease and 기타.
    i << check(u"001"_s, u"업무용"_s) << check(u"002"_s, u"상업용"_s) << check(u"003"_s, u"공업용"_s)
      << check(u"004"_s, u"매매ㆍ교환"_s) << check(u"005"_s, u"임대"_s) << check(u"006"_s, u"기타"_s);
    // The requested-documents memo keeps its font here; the rights memos and 901 shrink.
    i << evidenceItems({});
    i << Building::objectItems() << Building::rightsItems() << landUseItems(true);
    i << roadAndTransportItems() << Building::parkingItems() << Building::managementItems();
    i << amountItems();
    // 400 pixels wide and 64 high, shrinking from 9 to 8 points past 3 lines like the rights
    // memos.
    i << memo(u"901"_s, u"실제권리관계 또는 공시되지 않은 물건의 권리 사항"_s, {9, 8, 3}, 400, 64);
    i << Building::facilityItems() << Building::wallItems();
    // The closing items come last, matching the closing sections that come last on the screen.
    i << closingItems();
    return i;
}

QList<Section> nonResidentialSections()
{
    QList<Section> s;
    s.append(headerSection(u"■ 공인중개사의 업무 및 부동산 거래신고에 관한 법률 시행규칙 [별지 제20호의2서식]"_s,
                           u"중개대상물 확인ㆍ설명서[II]  (비주거용 건축물)"_s,
                           u"(  {001}   {002}   {003}   {004}   {005}   {006}  )"_s));
    s.append(evidenceSections());
    s.append(Building::objectSection());
    s.append(Building::rightsSection());
    s.append(landUseSection(true));
    // Given only a caption and rows, the section takes the Grid style on page 1; the parking row
    // joins the road and transport rows.
    Section location{u"④입지조건"_s, roadAndTransportRows()};
    location.rows << Building::parkingRow();
    s.append(location);
    s.append(Building::managementSection());

    // The sections from here on carry page 2.
    s.append(pageMark(2));
    s.append(amountSection(u"⑥거래예정금액 등"_s));
    s.append(taxSection(u"⑦취득시부담할\n조세의 종류 및 세율"_s));
    s.append({u"Ⅱ. 중개업자 세부 확인사항"_s, {}, SectionStyle::Heading, 2});
    s.append(unregisteredRightsSection(u"⑧실제권리관계 또는\n공시되지 않은\n물건의 권리 사항"_s));
    s.append(Building::facilitySection(u"⑨내ㆍ외부\n시설물의 상태\n(건축물)"_s));
    s.append({u"⑩벽면"_s, Building::wallRows(), SectionStyle::Grid, 2});
    s.append(closingSections(u"⑪중개수수료 및\n실비의 금액과\n산출내역"_s,
                             {u"※ 중개수수료는 거래금액의 1천분의 9 이내에서 중개의뢰인과 중개업자가 "_s,
                              u"서로 협의하여 결정하며 부가가치세는 별도로 부과 될 수 있습니다."_s}));
    return s;
}

} // namespace

const Description &nonResidential()
{
    // The lambda runs once, on the first call, and the description it builds is kept for later
    // calls.
    static const Description d = [] {
        Description r;
        r.kind = u"EB"_s;
        r.windowCaption = u"  확인설명서 (비주거용 건축물)"_s;
        r.instance = &C_Global::FConfirmEB;
        r.items = nonResidentialItems();
        r.sections = nonResidentialSections();
        // A contract's property kind picks the use box: 오피스텔 ticks 002 and 공장 ticks 003.
        r.buildingBoxes = {
            {{u"사무실"_s, u"단독주택"_s, u"다가구주택"_s}, u"001"_s},
            {{u"창고"_s, u"원룸/투룸"_s, u"도시형주택"_s, u"오피스텔"_s, u"주상복합"_s, u"상가점포"_s}, u"002"_s},
            {{u"공장"_s}, u"003"_s},
        };
        // A sale ticks 004; any other transaction ticks 005.
        r.saleBox = u"004"_s;
        r.leaseBox = u"005"_s;
        r.couplings = Building::elevatorCouplings();
        return r;
    }();
    return d;
}

} // namespace ExplainForm
