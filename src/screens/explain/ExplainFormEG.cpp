/*
 * Builds, once, the Description of the standing timber, mining foundation and factory foundation
 * document. timberItems lists the inputs by number. timberSections lays out the printed rows,
 * whose {nnn} placeholders refer to those numbers. timberMiningFactory joins both with the kind,
 * the window caption, the window instance and the sale and lease boxes. Shared helpers supply the
 * evidence, amount, tax and closing parts of both lists.
 */
#include "ExplainForm.h"

#include "core/Global.h"

using namespace Qt::StringLiterals;

// The standing timber, mining foundation and factory foundation document
// (입목ㆍ광업재단ㆍ공장재단), [별지 제20호의4서식].

namespace ExplainForm {

namespace {

// Printed as typed: the unregistered rights, the amounts and the date.
const QStringList kUntrimmed{u"901"_s,  u"1301"_s, u"1302"_s, u"1303"_s, u"1304"_s, u"1306"_s,
                             u"1307"_s, u"1308"_s, u"yy"_s,   u"mm"_s,   u"dd"_s};

// Takes the item by value and returns the changed copy, so it can wrap a builder call inside a <<
// chain.
Item inColumn(Item item, const QString &column)
{
    item.column = column;
    return item;
}

QList<Item> timberItems()
{
    QList<Item> i;
    i << check(u"001"_s, u"매매ㆍ교환"_s) << check(u"002"_s, u"임대"_s);
    i << evidenceItems({10, 9, 5});
    // The kind of object has no default and its buttons lie in the title's columns.
    i << inColumn(radio(u"102"_s, u" 입목 "_s, u"102"_s), u"E_E0004"_s)
      << inColumn(radio(u"103"_s, u" 광업재단 "_s, u"102"_s), u"E_E0005"_s)
      << inColumn(radio(u"104"_s, u" 공장재단 "_s, u"102"_s), u"E_E0006"_s);
    i << text(u"101"_s, u"소재지 (등기ㆍ등록지)"_s, 0, u"location"_s);
    i << text(u"201"_s, u"소유자 성명"_s, 200) << text(u"202"_s, u"소유자 주소"_s);
    i << memo(u"203"_s, u"소유권 외의 권리사항"_s, {}, 400);
    i << inColumn(memo(u"301"_s, u"재단목록 또는 입목의 생육상태"_s, {}, 400, 64), u"E_E0205"_s);
    i << inColumn(memo(u"401"_s, u"그 밖의 참고사항"_s, {}, 400, 64), u"E_E0206"_s);
    i << amountItems();
    i << memo(u"901"_s, u"실제권리관계 또는 공시되지 않은 물건의 권리 사항"_s, {}, 400, 64);
    i << closingItems();
    // Runs on the finished list, after closingItems, so the date items yy, mm and dd named in
    // kUntrimmed are already present.
    printUntrimmed(i, kUntrimmed);
    return i;
}

QList<Section> timberSections()
{
    QList<Section> s;
    s.append(headerSection(u"■ 공인중개사의 업무 및 부동산 거래신고에 관한 법률 시행규칙 [별지 제20호의4서식]"_s,
                           u"중개대상물 확인ㆍ설명서[Ⅳ] (입목ㆍ광업재단ㆍ공장재단)"_s, u"(  {001}    {002}  )"_s));
    s.append(evidenceSections());
    // {102}, {103} and {104} share one line because they are the three radios of group "102" built
    // in timberItems.
    s.append({u"①대상물건의\n표  시"_s,
              {{u"토  지"_s, u"대상물 종별"_s, u"{102}    {103}    {104}"_s},
               {u"토  지"_s, u"소재지\n(등기ㆍ등록지)"_s, u"{101}"_s}}});
    s.append({u"②권리관계"_s,
              {{u"등기부\n기재사항"_s, u"소유권에\n관한 사항"_s, u"성 명 {201}\n주 소 {202}"_s},
               {u"등기부\n기재사항"_s, u"소유권 외의\n권리사항"_s, u"{203}"_s}}});
    s.append({u"③재단목록\n또는 입목의\n생육상태"_s, {{{}, {}, u"{301}"_s}}});
    s.append({u"④그 밖의\n참고사항"_s, {{{}, {}, u"{401}"_s}}});

    s.append(pageMark(2));
    s.append(amountSection(u"⑤거래예정금액 등"_s));
    s.append(taxSection(u"⑥취득시부담할\n조세의 종류 및 세율"_s));
    s.append({u"Ⅱ. 중개업자 세부 확인사항"_s, {}, SectionStyle::Heading, 2});
    s.append(unregisteredRightsSection(u"⑦실제권리관계 또는\n공시되지 않은 \n물건의 권리 사항"_s));
    s.append(closingSections(u"⑧중개수수료 및\n실비의 금액과\n산출내역"_s,
                             {u"※ 중개수수료는 거래금액의 1천분의 9 이내에서 중개의뢰인과 중개업자가"_s,
                              u"서로 협의하여 결정하며 부가가치세는 별도로 부과될 수 있습니다."_s}));
    return s;
}

} // namespace

const Description &timberMiningFactory()
{
    // A lambda builds the Description once, on the first call, into a function-local static; every
    // later call returns the same object by reference.
    static const Description d = [] {
        Description r;
        r.kind = u"EG"_s;
        r.windowCaption = u"  확인설명서 (입목/광업재단/공장재단)"_s;
        r.instance = &C_Global::FConfirmEG;
        r.items = timberItems();
        r.sections = timberSections();
        // The sale and lease boxes are the check items 001 and 002, made first in timberItems.
        r.saleBox = u"001"_s;
        r.leaseBox = u"002"_s;
        return r;
    }();
    return d;
}

} // namespace ExplainForm
