/*
 * Builds, once, the Description of the original land document. landItems lists the inputs by
 * number, and landSections lays out the printed rows whose {nnn} placeholders refer to them. land
 * joins both with the kind, the window caption, the instance and the sale and lease boxes 001 and
 * 002. Shared helpers supply the evidence, land use, location, amount, tax and closing parts, with
 * false passed to both land use helpers, unlike the residential forms.
 */
#include "ExplainForm.h"

#include "core/Global.h"

using namespace Qt::StringLiterals;

// The land document (토지), [별지 제20호의3서식].

namespace ExplainForm {

namespace {

// Printed as typed: the unregistered rights, the amounts and the date.
const QStringList kUntrimmed{u"901"_s,  u"1301"_s, u"1302"_s, u"1303"_s, u"1304"_s, u"1306"_s,
                             u"1307"_s, u"1308"_s, u"yy"_s,   u"mm"_s,   u"dd"_s};

QList<Item> landItems()
{
    QList<Item> i;
    i << check(u"001"_s, u"매매ㆍ교환"_s) << check(u"002"_s, u"임대"_s);
    i << evidenceItems({10, 9, 3});
    i << text(u"101"_s, u"소재지"_s, 0, u"location"_s) << text(u"102"_s, u"면적"_s, 120, u"landArea"_s)
      << text(u"103"_s, u"공부상 지목"_s, 120, u"landCategory"_s) << text(u"104"_s, u"실제이용 상태"_s, 120);
    i << memo(u"201"_s, u"소유권에 관한 사항 토지"_s, {9, 8, 5}, 300)
      << memo(u"203"_s, u"소유권 외의 권리사항 토지"_s, {9, 8, 3}, 300);
    i << landUseItems(false) << roadAndTransportItems();
    i << undesirableFacilityItems();
    i << amountItems();
    i << memo(u"901"_s, u"실제권리관계 또는 공시되지 않은 물건의 권리 사항"_s, {}, 400, 64);
    i << closingItems();
    // Applied to the finished list, after closingItems, so the date items yy, mm and dd from
    // kUntrimmed are present.
    printUntrimmed(i, kUntrimmed);
    return i;
}

QList<Section> landSections()
{
    QList<Section> s;
    s.append(headerSection(u"■ 공인중개사의 업무 및 부동산 거래신고에 관한 법률 시행규칙 [별지 제20호의3서식]"_s,
                           u"중개대상물 확인ㆍ설명서[ III ]  ( 토 지 )"_s, u"(  {001}    {002}  )"_s));
    s.append(evidenceSections());
    s.append({u"①대상물건의\n표  시"_s,
              {{u"토  지"_s, u"소 재 지"_s, u"{101}"_s},
               {u"토  지"_s, u"면  적"_s, u"{102}"_s},
               {u"토  지"_s, u"지  목"_s, u"공부상 지목 {103}\n실제이용 상태 {104}"_s}}});
    s.append({u"②권리관계"_s,
              {{u"소유권에 관한 사항"_s, u"토  지"_s, u"{201}"_s},
               {u"소유권 외의\n권리사항"_s, u"토  지"_s, u"{203}"_s}}});
    s.append(landUseSection(false));
    // ④ and ⑤ use the Section defaults for style and page, unlike the sections built with an
    // explicit page.
    s.append({u"④입지조건"_s, roadAndTransportRows()});
    s.append({u"⑤비선호시설\n(1km이내)"_s, {{{}, {}, u"{601}  {602}   (종류 및 위치  : {603} )"_s}}});
    Section amounts = amountSection(u"⑥거래예정금액 등"_s);
    Section taxes = taxSection(u"⑦취득시부담할\n조세의 종류 및 세율"_s);
    // Both are put on page 1 so that ⑥ and ⑦ print before the page mark below, whatever page the
    // helpers gave them.
    amounts.page = taxes.page = 1;
    s << amounts << taxes;

    s.append(pageMark(2));
    s.append({u"Ⅱ. 중개업자 세부 확인사항"_s, {}, SectionStyle::Heading, 2});
    s.append(unregisteredRightsSection(u"⑧실제권리관계 또는\n공시되지 않은\n물건의 권리 사항"_s));
    s.append(closingSections(u"⑨중개수수료 및\n실비의 금액과\n산출내역"_s,
                             {u"※ 중개수수료는 거래금액의 1천분의 9 이내에서 중개의뢰인과 중개업자가"_s,
                              u"서로 협의하여 결정하며, 부가가치세는 별도로 부과될 수 있습니다."_s}));
    return s;
}

} // namespace

const Description &land()
{
    // The Description is built on the first call, into a function-local static; every later call
    // returns the same object.
    static const Description d = [] {
        Description r;
        r.kind = u"ET"_s;
        r.windowCaption = u"  확인설명서 (토지)"_s;
        r.instance = &C_Global::FConfirmET;
        r.items = landItems();
        r.sections = landSections();
        r.saleBox = u"001"_s;
        r.leaseBox = u"002"_s;
        return r;
    }();
    return d;
}

} // namespace ExplainForm
