/*
 * Moves the non-residential description onto today's form. It starts from
 * currentOf(nonResidential()), renames 006, slots each later item in after the item it follows,
 * and adds the matching rows to the sections found by caption prefix. Like the original, it is
 * built once on the first call, and it changes a copy of the original description, not the
 * original itself.
 */
#include "ExplainForm.h"

using namespace Qt::StringLiterals;

// The non-residential building document on the form in force since 2021-12-31
// ([별지 제20호의2서식]): the original items in today's wording, with the seismic design of ①
// (2017), the registered private rental and the renewal right of ② (2021-02-13) and the floor of
// ⑩ (2021-12-31).

namespace ExplainForm {

namespace {

QList<Item> addedAfter(const QString &number)
{
    // Builds one radio group named after its first number: radios(3001, {적용, 미적용}) gives 3001 and
    // 3002 in group "3001", with no button marked as default.
    auto radios = [](int first, const QStringList &captions) {
        QList<Item> r;
        for (int n = 0; n < captions.size(); ++n)
            r << extendedItem(radio(QString::number(first + n), captions.at(n), QString::number(first)));
        return r;
    };
    if (number == u"115")
        return radios(3001, {u"적용"_s, u"미적용"_s}) << extendedItem(text(u"3003"_s, u"내진능력"_s, 160), 20);
    // 3017 joins group "3011", so 미등록 and the three registered kinds exclude one another;
    // 3021–3023 form a group of their own.
    if (number == u"204") {
        QList<Item> i = radios(3011, {u"장기일반민간임대주택"_s, u"공공지원민간임대주택"_s, u"그 밖의 유형"_s});
        i << extendedItem(text(u"3014"_s, u"민간임대 그 밖의 유형"_s, 160), 30)
          << extendedItem(text(u"3015"_s, u"임대의무기간"_s, 120), 20)
          << extendedItem(text(u"3016"_s, u"임대개시일"_s, 120), 20)
          << extendedItem(radio(u"3017"_s, u"미등록"_s, u"3011"_s));
        return i << radios(3021, {u"확인(확인서류 첨부)"_s, u"미확인"_s, u"해당 없음"_s});
    }
    if (number == u"1106")
        return radios(3031, {u"깨끗함"_s, u"보통임"_s, u"수리 필요"_s})
               << extendedItem(text(u"3034"_s, u"바닥면 수리 위치"_s, 260), 60);
    return {};
}

Section *sectionStarting(Description &d, const QString &caption)
{
    // Returns the first section whose caption starts with the given text; when none does, the
    // assertion stops debug builds.
    for (Section &s : d.sections)
        if (s.caption.startsWith(caption))
            return &s;
    Q_ASSERT_X(false, "nonResidentialCurrent", qPrintable(caption));
    return nullptr;
}

} // namespace

const Description &nonResidentialCurrent()
{
    static const Description d = [] {
        Description r = currentOf(nonResidential(), QDate(2021, 12, 31),
                                  u"■ 공인중개사법 시행규칙 [별지 제20호의2서식] <개정 2021. 12. 31.>"_s,
                                  u"⑪중개보수 및\n실비의 금액과\n산출내역"_s,
                                  {u"※ 중개보수는 거래금액의 1천분의 9 이내에서 중개의뢰인과 개업공인중개사가 "_s,
                                   u"서로 협의하여 결정하며 부가가치세는 별도로 부과될 수 있습니다."_s});
        QList<Item> items;
        // Each item is followed by its additions, so the extended items keep column order: 115,
        // 3001, 3002, 3003, then 201 and so on.
        for (Item i : r.items) {
            if (i.number == u"006")
                i.caption = u"그 밖의 경우"_s;
            items << i << addedAfter(i.number);
        }
        r.items = items;

        QList<Row> &object = sectionStarting(r, u"①대상물건의"_s)->rows;
        // Inserted before the last row, the violation row, so the seismic row sits second to last
        // in ①.
        object.insert(object.size() - 1, {u"건축물"_s, u"내진설계\n적용여부"_s, u"{3001}  {3002}     내진능력 {3003}"_s});
        // The two registration rows share the group caption 민간임대 등록여부; the renewal-right row
        // stands alone.
        sectionStarting(r, u"②권리관계"_s)->rows
            << Row{u"민간임대\n등록여부"_s, u"등  록"_s,
                   u"{3011}  {3012}  {3013} ( {3014} )\n임대의무기간 {3015}     임대개시일 {3016}"_s}
            << Row{u"민간임대\n등록여부"_s, u"미 등 록"_s, u"{3017}"_s}
            << Row{{}, u"계약갱신요구권\n행사여부"_s, u"{3021}  {3022}  {3023}"_s};
        // Only the caption prefix "⑨" identifies the facility section here.
        sectionStarting(r, u"⑨"_s)->caption = u"⑨내부ㆍ외부\n시설물의 상태\n(건축물)"_s;
        Section *walls = sectionStarting(r, u"⑩"_s);
        walls->caption = u"⑩벽면 및\n바닥면"_s;
        walls->rows << Row{{}, u"바 닥 면"_s, u"{3031}  {3032}  {3033}   (위치 : {3034} )"_s};
        return r;
    }();
    return d;
}

} // namespace ExplainForm
