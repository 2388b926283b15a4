/*
 * Builds the items and screen rows that the building forms share, returning fresh values on each
 * call. The item lists give each number its kind, caption, width and imported contract field, and
 * each radio group is named after its first button's number. The sections and rows place those
 * same numbers through "{n}" tokens, so a number changed on one side must change on the other. The
 * elevator couplings keep the two elevator radio groups in step with each other.
 */
#include "ExplainFormBuilding.h"

using namespace Qt::StringLiterals;

namespace ExplainForm::Building {

QList<Item> objectItems()
{
    // The text arguments are caption, width in pixels (0 stretches, as for 101) and the contract
    // field imported into a new document; 104, 107, 109, 111 and 112 import nothing. 113 and 114
    // form group "113", with 적법 selected on a new screen.
    return {text(u"101"_s, u"소재지"_s, 0, u"location"_s),
            text(u"102"_s, u"토지 면적"_s, 120, u"landArea"_s),
            text(u"103"_s, u"공부상 지목"_s, 120, u"landCategory"_s),
            text(u"104"_s, u"실제이용 상태"_s, 120),
            text(u"105"_s, u"전용면적"_s, 120, u"buildingArea"_s),
            text(u"106"_s, u"대지지분"_s, 120, u"landRight"_s),
            text(u"107"_s, u"준공년도"_s, 100),
            text(u"108"_s, u"건축물대장상 용도"_s, 120, u"use"_s),
            text(u"109"_s, u"실제 용도"_s, 120),
            text(u"110"_s, u"구조"_s, 160, u"structure"_s),
            text(u"111"_s, u"방향"_s, 100),
            text(u"112"_s, u"방향 기준"_s, 140),
            radio(u"113"_s, u"위반"_s, u"113"_s),
            radio(u"114"_s, u"적법"_s, u"113"_s, true),
            text(u"115"_s, u"위반 내용"_s, 260)};
}

QList<Item> rightsItems()
{
    // 9 points normally and 8 once the wrapped text runs past 3 lines; all four rights memos share
    // this font.
    const MemoFont rights{9, 8, 3};
    return {memo(u"201"_s, u"소유권에 관한 사항 토지"_s, rights), memo(u"202"_s, u"소유권에 관한 사항 건축물"_s, rights),
            memo(u"203"_s, u"소유권 외의 권리사항 토지"_s, rights),
            memo(u"204"_s, u"소유권 외의 권리사항 건축물"_s, rights)};
}

QList<Item> parkingItems()
{
    // One group, "415", with 없음 as the default; 419 holds the text that goes with 기타.
    return {radio(u"415"_s, u"없음"_s, u"415"_s, true), radio(u"416"_s, u"전용주차시설"_s, u"415"_s),
            radio(u"417"_s, u"공동주차시설"_s, u"415"_s), radio(u"418"_s, u"기타"_s, u"415"_s),
            text(u"419"_s, u"주차장 기타"_s, 160)};
}

QList<Item> managementItems()
{
    // Two groups: 501–502 with 없음 as the default, and 503–505 with 자체관리 as the default.
    return {radio(u"501"_s, u"없음"_s, u"501"_s, true), radio(u"502"_s, u"있음"_s, u"501"_s),
            radio(u"503"_s, u"위탁관리"_s, u"503"_s), radio(u"504"_s, u"자체관리"_s, u"503"_s, true),
            radio(u"505"_s, u"기타"_s, u"503"_s)};
}

QList<Item> facilityItems()
{
    QList<Item> i;
    // Each radio group is named after its first button and has one default, except group "1031"
    // (양호, 불량), which starts with nothing selected. Group "1030" holds 있음 and its default 없음
    // (1033) on either side of it, so the elevator's condition is kept apart from whether there is
    // one. In group "1019" the default is the second button, 개별공급.
    i << radio(u"1001"_s, u"없음"_s, u"1001"_s, true) << radio(u"1002"_s, u"있음"_s, u"1001"_s)
      << text(u"1003"_s, u"수도 파손 위치"_s, 260) << radio(u"1004"_s, u"정상"_s, u"1004"_s, true)
      << radio(u"1005"_s, u"부족함"_s, u"1004"_s) << text(u"1006"_s, u"용수량 위치"_s, 260)
      << radio(u"1007"_s, u"정상"_s, u"1007"_s, true) << radio(u"1008"_s, u"교체요함"_s, u"1007"_s)
      << text(u"1009"_s, u"교체할 부분"_s, 260) << radio(u"1010"_s, u"도시가스"_s, u"1010"_s, true)
      << radio(u"1011"_s, u"기타"_s, u"1010"_s) << text(u"1012"_s, u"가스 기타"_s, 260)
      << radio(u"1013"_s, u"없음"_s, u"1013"_s, true) << radio(u"1014"_s, u"있음"_s, u"1013"_s)
      << text(u"1015"_s, u"소화전 위치"_s, 260) << radio(u"1016"_s, u"없음"_s, u"1016"_s, true)
      << radio(u"1017"_s, u"있음"_s, u"1016"_s) << text(u"1018"_s, u"비상벨 위치"_s, 260)
      << radio(u"1019"_s, u"중앙공급"_s, u"1019"_s) << radio(u"1020"_s, u"개별공급"_s, u"1019"_s, true)
      << radio(u"1021"_s, u"정상"_s, u"1021"_s, true) << radio(u"1022"_s, u"수선요함"_s, u"1021"_s)
      << text(u"1023"_s, u"난방 수선 내용"_s, 260) << radio(u"1024"_s, u"도시가스"_s, u"1024"_s, true)
      << radio(u"1025"_s, u"기름"_s, u"1024"_s) << radio(u"1026"_s, u"프로판가스"_s, u"1024"_s)
      << radio(u"1027"_s, u"연탄"_s, u"1024"_s) << radio(u"1028"_s, u"기타"_s, u"1024"_s)
      << text(u"1029"_s, u"연료 기타"_s, 120) << radio(u"1030"_s, u"있음"_s, u"1030"_s)
      << radio(u"1031"_s, u"양호"_s, u"1031"_s) << radio(u"1032"_s, u"불량"_s, u"1031"_s)
      << radio(u"1033"_s, u"없음"_s, u"1030"_s, true) << radio(u"1034"_s, u"정상"_s, u"1034"_s, true)
      << radio(u"1035"_s, u"수선요함"_s, u"1034"_s) << text(u"1036"_s, u"배수 수선 내용"_s, 260)
      << text(u"1037"_s, u"그 밖의 시설물"_s);
    return i;
}

QList<Item> wallItems()
{
    // Cracks (group "1101") and leaks (group "1104"), each 없음 by default and each followed by a
    // location text.
    return {radio(u"1101"_s, u"없음"_s, u"1101"_s, true), radio(u"1102"_s, u"있음"_s, u"1101"_s),
            text(u"1103"_s, u"균열 위치"_s, 260),          radio(u"1104"_s, u"없음"_s, u"1104"_s, true),
            radio(u"1105"_s, u"있음"_s, u"1104"_s),        text(u"1106"_s, u"누수 위치"_s, 260)};
}

QList<Item> wallpaperItems()
{
    return {radio(u"1107"_s, u"깨끗함"_s, u"1107"_s), radio(u"1108"_s, u"보통임"_s, u"1107"_s, true),
            radio(u"1109"_s, u"도배필요"_s, u"1107"_s)};
}

QList<Item> environmentItems()
{
    // Each of the three groups defaults to its middle button, 보통임; 1204 gives the reason for the
    // sunlight rating.
    return {radio(u"1201"_s, u"풍부함"_s, u"1201"_s),   radio(u"1202"_s, u"보통임"_s, u"1201"_s, true),
            radio(u"1203"_s, u"불충분"_s, u"1201"_s),   text(u"1204"_s, u"일조량 이유"_s, 260),
            radio(u"1205"_s, u"미미함"_s, u"1205"_s),   radio(u"1206"_s, u"보통임"_s, u"1205"_s, true),
            radio(u"1207"_s, u"심한편임"_s, u"1205"_s), radio(u"1208"_s, u"미미함"_s, u"1208"_s),
            radio(u"1209"_s, u"보통임"_s, u"1208"_s, true), radio(u"1210"_s, u"심한편임"_s, u"1208"_s)};
}

Section objectSection()
{
    // Consecutive rows with the same group, here "토  지" and then "건축물", share one group caption.
    // The section keeps the Grid style and page 1 by default.
    return {u"①대상물건의\n표  시"_s,
            {{u"토  지"_s, u"소 재 지"_s, u"{101}"_s},
             {u"토  지"_s, u"면  적(㎡)"_s, u"{102}    지목:  공부상 지목 {103}   실제이용 상태 {104}"_s},
             {u"건축물"_s, u"전용면적(㎡)"_s, u"{105}    대지지분(㎡) {106}"_s},
             {u"건축물"_s, u"준공년도\n(증개축년도)"_s, u"{107}    용도:  건축물대장상 용도 {108}   실제 용도 {109}"_s},
             {u"건축물"_s, u"구  조"_s, u"{110}    방  향 {111}   기준 : {112}"_s},
             {u"건축물"_s, u"건축물대장상\n위반건축물 여부"_s, u"{113}  {114}     위반 내용 {115}"_s}}};
}

Section rightsSection()
{
    return {u"②권리관계"_s,
            {{u"소유권에 관한 사항"_s, u"토  지"_s, u"{201}"_s},
             {u"소유권에 관한 사항"_s, u"건 축 물"_s, u"{202}"_s},
             {u"소유권 외의\n권리사항"_s, u"토  지"_s, u"{203}"_s},
             {u"소유권 외의\n권리사항"_s, u"건 축 물"_s, u"{204}"_s}}};
}

Row parkingRow()
{
    // The row has no group caption, so a caller can append it to another section's rows, as the
    // location section does. 419 sits in parentheses after 기타.
    return {{}, u"주 차 장"_s, u"{415}  {416}  {417}  {418} ( {419} )"_s};
}

Section managementSection()
{
    return {u"⑤관리에\n관한사항"_s, {{{}, u"경 비 실"_s, u"{501}  {502}"_s}, {{}, u"관리주체"_s, u"{503}  {504}  {505}"_s}}};
}

Section facilitySection(const QString &caption)
{
    // Grid on page 2. Rows with an empty group stand alone, and the elevator row places its
    // condition, 1031 and 1032, between 있음 and 없음.
    return {caption,
            {{u"수   도"_s, u"파손여부"_s, u"{1001}  {1002}   (위치 : {1003} )"_s},
             {u"수   도"_s, u"용 수 량"_s, u"{1004}  {1005}   (위치 : {1006} )"_s},
             {u"전   기"_s, u"공급상태"_s, u"{1007}  {1008}   (교체할 부분 : {1009} )"_s},
             {u"가스(취사용)"_s, u"공급방식"_s, u"{1010}  {1011}   ( {1012} )"_s},
             {u"소   방"_s, u"소 화 전"_s, u"{1013}  {1014}   (위치 : {1015} )"_s},
             {u"소   방"_s, u"비 상 벨"_s, u"{1016}  {1017}   (위치 : {1018} )"_s},
             {u"난방방식 및\n연료공급"_s, u"공급방식"_s, u"{1019}  {1020}"_s},
             {u"난방방식 및\n연료공급"_s, u"시설작동"_s, u"{1021}  {1022}   ( {1023} )"_s},
             {u"난방방식 및\n연료공급"_s, u"종    류"_s, u"{1024}  {1025}  {1026}  {1027}  {1028} ( {1029} )"_s},
             {{}, u"승 강 기"_s, u"{1030}   ( {1031}  {1032} )   {1033}"_s},
             {{}, u"배    수"_s, u"{1034}  {1035}   ( {1036} )"_s},
             {{}, u"그 밖의 시설물"_s, u"{1037}"_s}},
            SectionStyle::Grid,
            2};
}

QList<Row> wallRows()
{
    // Only rows are returned; the caller wraps them in its own section and caption.
    return {{u"벽   면"_s, u"균   열"_s, u"{1101}  {1102}   (위치 : {1103} )"_s},
            {u"벽   면"_s, u"누   수"_s, u"{1104}  {1105}   (위치 : {1106} )"_s}};
}

Row wallpaperRow()
{
    return {{}, u"도   배"_s, u"{1107}  {1108}  {1109}"_s};
}

Section environmentSection(const QString &caption, int page)
{
    // The caller decides which page the section falls on.
    return {caption,
            {{{}, u"일 조 량"_s, u"{1201}  {1202}  {1203}   (이유 : {1204} )"_s},
             {{}, u"소   음"_s, u"{1205}  {1206}  {1207}"_s},
             {{}, u"진   동"_s, u"{1208}  {1209}  {1210}"_s}},
            SectionStyle::Grid,
            page};
}

QList<Coupling> elevatorCouplings()
{
    // Selecting 있음 (1030) proposes 양호 (1031), and selecting 없음 (1033) unselects both conditions.
    // Selecting either condition selects 있음, which in group "1030" leaves 없음 unselected.
    return {
        {u"1030"_s, {u"1031"_s}, {}},
        {u"1033"_s, {}, {u"1031"_s, u"1032"_s}},
        {u"1031"_s, {u"1030"_s}, {}},
        {u"1032"_s, {u"1030"_s}, {}},
    };
}

} // namespace ExplainForm::Building
