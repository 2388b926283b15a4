#include "ExplainForm.h"

#include "core/Global.h"

using namespace Qt::StringLiterals;

// The residential building document (주거용 건축물), [별지 제20호서식].

namespace ExplainForm {

namespace {

Item check(const QString &number, const QString &caption)
{
    return {number, Kind::Check, caption};
}

Item radio(const QString &number, const QString &caption, const QString &group, bool isDefault = false)
{
    Item i{number, Kind::Radio, caption, group};
    i.isDefault = isDefault;
    return i;
}

Item text(const QString &number, const QString &caption, int width = 0, const QString &from = {})
{
    Item i{number, Kind::Text, caption};
    i.width = width;
    i.importFrom = from;
    return i;
}

Item memo(const QString &number, const QString &caption, MemoFont font)
{
    Item i{number, Kind::Memo, caption};
    i.noneAtImport = true;
    i.font = font;
    return i;
}

// A facility row of section ④: name, 도보 or 차량 (도보 the default), minutes.
void facility(QList<Item> &items, int first, const QString &what)
{
    const QString g = QString::number(first + 1);
    items << text(QString::number(first), what, 200) << radio(g, u"도보"_s, g, true)
          << radio(QString::number(first + 2), u"차량"_s, g) << text(QString::number(first + 3), what + u" 소요시간(분)"_s, 50);
}

QList<Item> residentialItems()
{
    QList<Item> i;
    i << check(u"001"_s, u"단독주택"_s) << check(u"002"_s, u"공동주택"_s) << check(u"003"_s, u"매매ㆍ교환"_s)
      << check(u"004"_s, u"임대"_s);
    i << check(u"011"_s, u"등기권리증"_s) << check(u"012"_s, u"등기사항증명서"_s) << check(u"013"_s, u"토지대장"_s)
      << check(u"014"_s, u"건축물정보"_s) << check(u"015"_s, u"지적도"_s) << check(u"016"_s, u"임야도"_s)
      << check(u"017"_s, u"토지이용계획확인서"_s) << check(u"018"_s, u"기타"_s);
    Item other = text(u"019"_s, u"기타 근거자료"_s, 200);
    other.printedOnlyWith = u"018"_s;
    i << other << memo(u"020"_s, u"대상물건의 상태에 관한 자료요구 사항"_s, {10, 9, 3});

    // ① the object
    i << text(u"101"_s, u"소재지"_s, 0, u"M_MLOC"_s) << text(u"102"_s, u"토지 면적"_s, 120, u"M_C3"_s)
      << text(u"103"_s, u"공부상 지목"_s, 120, u"M_C1"_s) << text(u"104"_s, u"실제이용 상태"_s, 120)
      << text(u"105"_s, u"전용면적"_s, 120, u"M_C6"_s) << text(u"106"_s, u"대지지분"_s, 120, u"M_C2"_s)
      << text(u"107"_s, u"준공년도"_s, 100) << text(u"108"_s, u"건축물대장상 용도"_s, 120, u"M_C5"_s)
      << text(u"109"_s, u"실제 용도"_s, 120) << text(u"110"_s, u"구조"_s, 160, u"M_C4"_s)
      << text(u"111"_s, u"방향"_s, 100) << text(u"112"_s, u"방향 기준"_s, 140)
      << radio(u"113"_s, u"위반"_s, u"113"_s) << radio(u"114"_s, u"적법"_s, u"113"_s, true)
      << text(u"115"_s, u"위반 내용"_s, 260);

    // ② rights
    const MemoFont rights{9, 8, 3};
    i << memo(u"201"_s, u"소유권에 관한 사항 토지"_s, rights) << memo(u"202"_s, u"소유권에 관한 사항 건축물"_s, rights)
      << memo(u"203"_s, u"소유권 외의 권리사항 토지"_s, rights)
      << memo(u"204"_s, u"소유권 외의 권리사항 건축물"_s, rights);

    // ③ land-use regulation
    i << text(u"301"_s, u"용도지역"_s, 200) << text(u"302"_s, u"용도지구"_s, 200) << text(u"303"_s, u"용도구역"_s, 200)
      << text(u"304"_s, u"건폐율 상한"_s, 60) << text(u"305"_s, u"용적률 상한"_s, 60)
      << text(u"306"_s, u"도시계획시설"_s, 200) << radio(u"307"_s, u"토지거래허가구역"_s, u"307"_s)
      << radio(u"308"_s, u"주택거래신고지역"_s, u"307"_s) << radio(u"309"_s, u"토지투기지역"_s, u"309"_s)
      << radio(u"310"_s, u"주택투기지역"_s, u"309"_s) << radio(u"311"_s, u"투기과열지구"_s, u"309"_s)
      << text(u"312"_s, u"지구단위계획구역, 그 밖의 도시관리계획"_s, 220)
      << text(u"313"_s, u"지구단위계획구역, 그 밖의 도시관리계획 (오른쪽)"_s, 220);

    // ④ location
    i << text(u"401"_s, u"도로 폭 1"_s, 40) << text(u"402"_s, u"도로 폭 2"_s, 40)
      << radio(u"403"_s, u"포장"_s, u"403"_s, true) << radio(u"404"_s, u"비포장"_s, u"403"_s)
      << radio(u"405"_s, u"용이함"_s, u"405"_s, true) << radio(u"406"_s, u"불편함"_s, u"405"_s);
    facility(i, 407, u"버스 정류장"_s);
    facility(i, 411, u"지하철 역"_s);
    i << radio(u"415"_s, u"없음"_s, u"415"_s, true) << radio(u"416"_s, u"전용주차시설"_s, u"415"_s)
      << radio(u"417"_s, u"공동주차시설"_s, u"415"_s) << radio(u"418"_s, u"기타"_s, u"415"_s)
      << text(u"419"_s, u"주차장 기타"_s, 160);
    facility(i, 420, u"초등학교"_s);
    facility(i, 424, u"중학교"_s);
    facility(i, 428, u"고등학교"_s);
    facility(i, 432, u"백화점 및 할인매장"_s);
    facility(i, 436, u"종합의료시설"_s);

    // ⑤ management
    i << radio(u"501"_s, u"없음"_s, u"501"_s, true) << radio(u"502"_s, u"있음"_s, u"501"_s)
      << radio(u"503"_s, u"위탁관리"_s, u"503"_s) << radio(u"504"_s, u"자체관리"_s, u"503"_s, true)
      << radio(u"505"_s, u"기타"_s, u"503"_s);

    // ⑥ undesirable facilities
    i << radio(u"601"_s, u"없음"_s, u"601"_s, true) << radio(u"602"_s, u"있음"_s, u"601"_s)
      << text(u"603"_s, u"종류 및 위치"_s, 300);

    // ⑦ amounts, ⑧ taxes
    Item expected = text(u"701"_s, u"거래예정금액"_s, 180);
    expected.amount = true;
    Item landPrice = text(u"702"_s, u"개별공시지가"_s, 150);
    landPrice.amount = true;
    landPrice.input = Input::OfficialPrice;
    Item housePrice = landPrice;
    housePrice.number = u"703"_s;
    housePrice.caption = u"건물(주택)공시가격"_s;
    i << expected << landPrice << housePrice;
    for (const auto &[number, caption] : {std::pair{u"801"_s, u"취득세"_s}, std::pair{u"802"_s, u"농어촌특별세"_s},
                                          std::pair{u"803"_s, u"지방교육세"_s}}) {
        Item rate = text(number, caption, 60);
        rate.input = Input::TaxRate;
        i << rate;
    }

    // ⑨ unregistered rights
    i << memo(u"901"_s, u"실제권리관계 또는 공시되지 않은 물건의 권리 사항"_s, {});

    // ⑩ facilities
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

    // ⑪ walls, ⑫ environment
    i << radio(u"1101"_s, u"없음"_s, u"1101"_s, true) << radio(u"1102"_s, u"있음"_s, u"1101"_s)
      << text(u"1103"_s, u"균열 위치"_s, 260) << radio(u"1104"_s, u"없음"_s, u"1104"_s, true)
      << radio(u"1105"_s, u"있음"_s, u"1104"_s) << text(u"1106"_s, u"누수 위치"_s, 260)
      << radio(u"1107"_s, u"깨끗함"_s, u"1107"_s) << radio(u"1108"_s, u"보통임"_s, u"1107"_s, true)
      << radio(u"1109"_s, u"도배필요"_s, u"1107"_s);
    i << radio(u"1201"_s, u"풍부함"_s, u"1201"_s) << radio(u"1202"_s, u"보통임"_s, u"1201"_s, true)
      << radio(u"1203"_s, u"불충분"_s, u"1201"_s) << text(u"1204"_s, u"일조량 이유"_s, 260)
      << radio(u"1205"_s, u"미미함"_s, u"1205"_s) << radio(u"1206"_s, u"보통임"_s, u"1205"_s, true)
      << radio(u"1207"_s, u"심한편임"_s, u"1205"_s) << radio(u"1208"_s, u"미미함"_s, u"1208"_s)
      << radio(u"1209"_s, u"보통임"_s, u"1208"_s, true) << radio(u"1210"_s, u"심한편임"_s, u"1208"_s);

    i << closingItems();
    return i;
}

QString travel(int first, const QString &place)
{
    return u"( {%1} ) %2  소요시간: ( {%3} {%4} )   약 {%5} 분"_s.arg(QString::number(first), place,
                                                                     QString::number(first + 1),
                                                                     QString::number(first + 2),
                                                                     QString::number(first + 3));
}

QList<Section> residentialSections()
{
    QList<Section> s;
    s.append({{},
              {{{}, {}, u"■ 공인중개사의 업무 및 부동산 거래신고에 관한 법률 시행규칙 [별지 제20호서식]"_s, RowStyle::Header},
               {{}, {}, u"(제1쪽)"_s, RowStyle::PageMark},
               {{}, {}, u"중개대상물 확인ㆍ설명서[Ⅰ]  (주거용 건축물)"_s, RowStyle::Title},
               {{}, {}, u"(  {001}    {002}    {003}    {004}  )"_s, RowStyle::TypeLine},
               {{}, {}, u"※ [  ]에는 해당되는 곳에 √표를 합니다."_s, RowStyle::Note}},
              SectionStyle::Plain});
    s.append({u"확인ㆍ설명\n자  료"_s,
              {{{}, u"확인ㆍ설명\n근거자료 등"_s, u"{011}  {012}  {013}  {014}  {015}\n{016}  {017}  {018} ( {019} )"_s},
               {{}, u"대상물건의 상태에\n관한 자료요구 사항"_s, u"{020}"_s}}});
    s.append({u"유  의  사  항"_s, {}, SectionStyle::Heading});
    s.append({{},
              {{{}, u"중개업자의\n확인ㆍ설명 의무"_s,
                u"중개업자는 중개대상물에 관한 권리를 취득하려는 중개의뢰인에게 성실ㆍ정확하게 설명하고, "
                u"토지대장등본ㆍ등기사항\n증명서 등 설명의 근거자료를 제시하여야 합니다."_s,
                RowStyle::Note},
               {{}, u"실제거래가격\n신  고"_s,
                u"「공인중개사의 업무 및 부동산 거래신고에 관한 법률」 제27조 및 같은 법 시행령 제23조제1항제5호의 "
                u"실제거래가격은 매수\n인이 매수한 부동산을 양도하는 경우 「소득세법」 제97조제1항 및 제7항과 같은 법 "
                u"시행령 제163조제11항제2호에\n따라 취득당시의 실제거래가액으로 보아 양도차익이 계산될 수 있음을 "
                u"유의하시기 바랍니다."_s,
                RowStyle::Note}}});
    s.append({u"Ⅰ. 중개업자 기본 확인사항"_s, {}, SectionStyle::Heading});
    s.append({u"①대상물건의\n표  시"_s,
              {{u"토  지"_s, u"소 재 지"_s, u"{101}"_s},
               {u"토  지"_s, u"면  적(㎡)"_s, u"{102}    지목:  공부상 지목 {103}   실제이용 상태 {104}"_s},
               {u"건축물"_s, u"전용면적(㎡)"_s, u"{105}    대지지분(㎡) {106}"_s},
               {u"건축물"_s, u"준공년도\n(증개축년도)"_s, u"{107}    용도:  건축물대장상 용도 {108}   실제 용도 {109}"_s},
               {u"건축물"_s, u"구  조"_s, u"{110}    방  향 {111}   기준 : {112}"_s},
               {u"건축물"_s, u"건축물대장상\n위반건축물 여부"_s, u"{113}  {114}     위반 내용 {115}"_s}}});
    s.append({u"②권리관계"_s,
              {{u"소유권에 관한 사항"_s, u"토  지"_s, u"{201}"_s},
               {u"소유권에 관한 사항"_s, u"건 축 물"_s, u"{202}"_s},
               {u"소유권 외의\n권리사항"_s, u"토  지"_s, u"{203}"_s},
               {u"소유권 외의\n권리사항"_s, u"건 축 물"_s, u"{204}"_s}}});
    s.append({u"③토지이용계획,\n공법상이용제한 및\n거래규제에 관한\n사항(토지)"_s,
              {{u"지역지구"_s, u"용도지역"_s, u"{301}     건폐율 상한 {304} %"_s},
               {u"지역지구"_s, u"용도지구"_s, u"{302}     용적률 상한 {305} %"_s},
               {u"지역지구"_s, u"용도구역"_s, u"{303}"_s},
               {{}, u"도시계획시설"_s, u"{306}"_s},
               {{}, u"허가ㆍ신고\n구역여부"_s, u"{307}  {308}"_s},
               {{}, u"투기지역여부"_s, u"{309}  {310}  {311}"_s},
               {{}, u"지구단위계획구역,\n그 밖의 도시관리계획"_s,
                u"{312}    지구단위계획구역, 그 밖의 도시관리계획 {313}"_s}}});
    s.append({u"④입지조건"_s,
              {{{}, u"도로와의 관계"_s, u"( {401} m × {402} m )도로에 접함     {403}  {404}"_s},
               {{}, u"접 근 성"_s, u"{405}  {406}"_s},
               {u"대중교통"_s, u"버  스"_s, travel(407, u"정류장,"_s)},
               {u"대중교통"_s, u"지 하 철"_s, travel(411, u"역,"_s)},
               {{}, u"주 차 장"_s, u"{415}  {416}  {417}  {418} ( {419} )"_s},
               {u"교육시설"_s, u"초등학교"_s, travel(420, u"학교,"_s)},
               {u"교육시설"_s, u"중학교"_s, travel(424, u"학교,"_s)},
               {u"교육시설"_s, u"고등학교"_s, travel(428, u"학교,"_s)},
               {u"대중교통"_s, u"백화점 및\n할인매장"_s, travel(432, u","_s)},
               {u"대중교통"_s, u"종합의료시설"_s, travel(436, u","_s)}}});
    s.append({u"⑤관리에\n관한사항"_s,
              {{{}, u"경 비 실"_s, u"{501}  {502}"_s}, {{}, u"관리주체"_s, u"{503}  {504}  {505}"_s}}});

    // Page 2
    s.append({{}, {{{}, {}, u"(제2쪽)"_s, RowStyle::PageMark}}, SectionStyle::Plain, 2});
    s.append({u"⑥비선호시설\n(1km이내)"_s, {{{}, {}, u"{601}  {602}   (종류 및 위치 : {603} )"_s}}, SectionStyle::Grid, 2});
    s.append({u"⑦거래예정금액 등"_s,
              {{{}, u"거래예정금액"_s, u"{701}"_s},
               {{}, u"개별공시지가(㎡당)"_s, u"{702}     건물(주택)공시가격 {703}"_s}},
              SectionStyle::Grid, 2});
    s.append({u"⑧취득시부담할\n조세의 종류 및 세율"_s,
              {{{}, {}, u"취 득 세 {801} %      농어촌특별세 {802} %      지방교육세 {803} %"_s}},
              SectionStyle::Grid, 2});
    s.append({u"Ⅱ. 중개업자 세부 확인사항"_s, {}, SectionStyle::Heading, 2});
    s.append({u"⑨실제권리관계 또는\n공시되지 않은\n물건의 권리 사항"_s, {{{}, {}, u"{901}"_s}}, SectionStyle::Grid, 2});
    s.append({u"⑩내ㆍ외부\n시설물의 상태\n(건축물)"_s,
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
              SectionStyle::Grid, 2});
    s.append({u"⑪벽면 및\n도배상태"_s,
              {{u"벽   면"_s, u"균   열"_s, u"{1101}  {1102}   (위치 : {1103} )"_s},
               {u"벽   면"_s, u"누   수"_s, u"{1104}  {1105}   (위치 : {1106} )"_s},
               {{}, u"도   배"_s, u"{1107}  {1108}  {1109}"_s}},
              SectionStyle::Grid, 2});
    s.append({u"⑫환경조건"_s,
              {{{}, u"일 조 량"_s, u"{1201}  {1202}  {1203}   (이유 : {1204} )"_s},
               {{}, u"소   음"_s, u"{1205}  {1206}  {1207}"_s},
               {{}, u"진   동"_s, u"{1208}  {1209}  {1210}"_s}},
              SectionStyle::Grid, 2});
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
        r.buildingBoxes = {
            {{u"아파트"_s, u"연립주택"_s, u"다세대주택"_s, u"원룸/투룸"_s, u"도시형주택"_s, u"오피스텔"_s, u"주상복합"_s,
              u"상가주택"_s},
             u"002"_s},
            {{u"단독주택"_s, u"다가구주택"_s}, u"001"_s},
        };
        r.saleBox = u"003"_s;
        r.leaseBox = u"004"_s;
        // 승강기: a condition means there is an elevator; "있음" proposes "양호"; "없음" has no
        // condition.
        r.couplings = {
            {u"1030"_s, {u"1031"_s}, {}},
            {u"1033"_s, {}, {u"1031"_s, u"1032"_s}},
            {u"1031"_s, {u"1030"_s}, {}},
            {u"1032"_s, {u"1030"_s}, {}},
        };
        return r;
    }();
    return d;
}

} // namespace ExplainForm
