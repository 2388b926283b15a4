/*
 * Builds the Description of the original residential building document. residentialItems collects
 * the items, mostly from the Building and shared helpers. residentialSections arranges the rows
 * whose {nnn} placeholders refer to those items, over two pages. residential joins both with the
 * kind, the window, the instance, the building-type boxes, the sale and lease boxes and the
 * elevator couplings. residential2024 starts from a copy of this result, so fields set here carry
 * into that form unless it overrides them.
 */
#include "ExplainFormBuilding.h"

#include "core/Global.h"

using namespace Qt::StringLiterals;

// The residential building document (주거용 건축물), [별지 제20호서식].

namespace ExplainForm {

namespace {

QList<Item> residentialItems()
{
    QList<Item> i;
    i << check(u"001"_s, u"단독주택"_s) << check(u"002"_s, u"공동주택"_s) << check(u"003"_s, u"매매ㆍ교환"_s)
      << check(u"004"_s, u"임대"_s);
    i << evidenceItems({10, 9, 3});
    i << Building::objectItems() << Building::rightsItems() << landUseItems(true);
    i << roadAndTransportItems() << Building::parkingItems();
    // The numbers 420 to 436 are passed again to travel() for the location rows in
    // residentialSections, so a change here must be made there too.
    i << facility(420, u"초등학교"_s) << facility(424, u"중학교"_s) << facility(428, u"고등학교"_s)
      << facility(432, u"백화점 및 할인매장"_s) << facility(436, u"종합의료시설"_s);
    i << Building::managementItems();

    // ⑥ undesirable facilities
    i << undesirableFacilityItems();
    i << amountItems();
    i << memo(u"901"_s, u"실제권리관계 또는 공시되지 않은 물건의 권리 사항"_s, {}, 400, 64);
    i << Building::facilityItems() << Building::wallItems();
    i << Building::wallpaperItems();
    // ⑫ environment
    i << Building::environmentItems();

    i << closingItems();
    return i;
}

QList<Section> residentialSections()
{
    QList<Section> s;
    s.append(headerSection(u"■ 공인중개사의 업무 및 부동산 거래신고에 관한 법률 시행규칙 [별지 제20호서식]"_s,
                           u"중개대상물 확인ㆍ설명서[Ⅰ]  (주거용 건축물)"_s,
                           u"(  {001}    {002}    {003}    {004}  )"_s));
    s.append(evidenceSections());
    s.append(Building::objectSection());
    s.append(Building::rightsSection());
    s.append(landUseSection(true));
    // Starts from the shared road and transport rows, then appends parking and five travel rows.
    // This section keeps the Section defaults for style and page, while later ones are given Grid
    // and page 2.
    Section location{u"④입지조건"_s, roadAndTransportRows()};
    location.rows << Building::parkingRow() << Row{u"교육시설"_s, u"초등학교"_s, travel(420, u"학교,"_s)}
                  << Row{u"교육시설"_s, u"중학교"_s, travel(424, u"학교,"_s)}
                  << Row{u"교육시설"_s, u"고등학교"_s, travel(428, u"학교,"_s)}
                  << Row{u"대중교통"_s, u"백화점 및\n할인매장"_s, travel(432, u","_s)}
                  << Row{u"대중교통"_s, u"종합의료시설"_s, travel(436, u","_s)};
    s.append(location);
    s.append(Building::managementSection());

    // Page 2
    s.append(pageMark(2));
    // One content line places the undesirable-facility items 601, 602 and 603.
    s.append({u"⑥비선호시설\n(1km이내)"_s, {{{}, {}, u"{601}  {602}   (종류 및 위치 : {603} )"_s}}, SectionStyle::Grid, 2});
    s.append(amountSection(u"⑦거래예정금액 등"_s));
    s.append(taxSection(u"⑧취득시부담할\n조세의 종류 및 세율"_s));
    s.append({u"Ⅱ. 중개업자 세부 확인사항"_s, {}, SectionStyle::Heading, 2});
    s.append(unregisteredRightsSection(u"⑨실제권리관계 또는\n공시되지 않은\n물건의 권리 사항"_s));
    s.append(Building::facilitySection(u"⑩내ㆍ외부\n시설물의 상태\n(건축물)"_s));
    // The wall rows and the wallpaper row are printed in one section.
    Section walls{u"⑪벽면 및\n도배상태"_s, Building::wallRows(), SectionStyle::Grid, 2};
    walls.rows << Building::wallpaperRow();
    s.append(walls);
    s.append(Building::environmentSection(u"⑫환경조건"_s, 2));
    s.append(closingSections(u"⑬중개수수료 및\n실비의 금액과\n산출내역"_s,
                             {u"※ 중개수수료는 시ㆍ도 조례로 정한 요율에 따르거나, 시ㆍ도 조례로 정한"_s,
                              u"요율한도에서 중개의뢰인과 중개업자가 서로 협의하여 결정하도록 한 "_s,
                              u"요율에 따르며 부가가치세는 별도로 부과될 수 있습니다."_s}));
    return s;
}

} // namespace

const Description &residential()
{
    static const Description d = [] {
        Description r;
        r.kind = u"EH"_s;
        r.windowCaption = u"  확인설명서 (주거용 건축물)"_s;
        r.instance = &C_Global::FConfirmEH;
        r.items = residentialItems();
        r.sections = residentialSections();
        // Maps each building type name to the type box it ticks. The shared-housing names, 오피스텔
        // included, tick 002, and the detached names tick 001.
        r.buildingBoxes = {
            {{u"아파트"_s, u"연립주택"_s, u"다세대주택"_s, u"원룸/투룸"_s, u"도시형주택"_s, u"오피스텔"_s, u"주상복합"_s,
              u"상가주택"_s},
             u"002"_s},
            {{u"단독주택"_s, u"다가구주택"_s}, u"001"_s},
        };
        // The sale and lease boxes are 003 and 004, because 001 and 002 are the house-type boxes
        // on this form.
        r.saleBox = u"003"_s;
        r.leaseBox = u"004"_s;
        r.couplings = Building::elevatorCouplings();
        return r;
    }();
    return d;
}

} // namespace ExplainForm
