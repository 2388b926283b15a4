#include "ExplainBlocks.h"

using namespace Qt::StringLiterals;

// The standing timber, mining foundation and factory foundation form, [별지 제20호의4서식].

namespace ExplainReport {

namespace {

using namespace Blocks;

constexpr double kBottom = 267; // 15 mm from the sheet's top (page 1) and bottom
constexpr double kPage2Bottom = 262; // 20 mm from the top on page 2

// A section that is one memo across the row.
double memoSection(FormSheet &s, double y, double h, const QString &caption, const QString &name)
{
    s.caption(0, y, C1, h, caption, kSmall);
    s.frame(C1, y, W - C1, h);
    s.memo(name, C1 + 1.2, y + 0.7, W - C1 - 2.4, h - 1.4, kRights);
    return y + h;
}

void page1(FormSheet &s)
{
    double y = heading(s, 0, 23,
                       {u"■ 공인중개사의 업무 및 부동산 거래신고에 관한 법률 시행규칙 [별지 제20호의4서식]"_s,
                        u"중개대상물 확인ㆍ설명서[Ⅳ] (입목ㆍ광업재단ㆍ공장재단)"_s, u"(［  ］매매ㆍ교환  ［  ］임대 )"_s,
                        q({1, 2}), 70, 60});
    y = evidence(s, y);
    y = notes(s, y);

    // ① the kind of object and its location
    {
        const double r = 8;
        const double block = C1 + 12;
        const double cap = 68.8;
        s.caption(0, y, C1, 2 * r, u"①대상물건의\n표  시"_s, kCaption);
        s.caption(C1, y, block - C1, 2 * r, u"토  지"_s, kCaption);
        s.caption(block, y, cap - block, r, u"대상물 종별"_s, kCaption);
        choices(s, cap, y, W - cap, r, u"［  ］입목    ［  ］광업재단    ［  ］공장재단"_s, q({102, 103, 104}));
        s.caption(block, y + r, cap - block, r, u"소  재  지"_s, kCaption);
        cell(s, cap, y + r, W - cap, r, u"q_101"_s);
        y += 2 * r;
    }

    // ② the owner and the other rights
    {
        const double r = 8;
        const double other = 24;
        const double block = C1 + 18;
        const double cap = block + 18;
        s.caption(0, y, C1, 2 * r + other, u"②권리관계"_s, kCaption);
        s.caption(C1, y, block - C1, 2 * r + other, u"등기부\n기재사항"_s, kCaption);
        s.caption(block, y, cap - block, 2 * r, u"소유권에\n관한 사항"_s, kCaption);
        s.caption(cap, y, 14, r, u"성 명"_s, kCaption);
        cell(s, cap + 14, y, W - cap - 14, r, u"q_201"_s);
        s.caption(cap, y + r, 14, r, u"주 소"_s, kCaption);
        cell(s, cap + 14, y + r, W - cap - 14, r, u"q_202"_s);
        s.caption(block, y + 2 * r, cap - block, other, u"소유권 외의\n권리사항"_s, kCaption);
        s.frame(cap, y + 2 * r, W - cap, other);
        s.memo(u"q_203"_s, cap + 1.2, y + 2 * r + 0.7, W - cap - 2.4, other - 1.4, kRights);
        y += 2 * r + other;
    }
    y = memoSection(s, y, 55, u"③재단목록 또는\n입목의 생육상태"_s, u"q_301"_s);
    memoSection(s, y, 55, u"④그 밖의\n참고사항"_s, u"q_401"_s);
    paperNote(s, kBottom - 5);
}

void page2(FormSheet &s)
{
    s.text(160, 0, W - 160, 5.5, u"(제2쪽)"_s, kSmall, kRight);
    double y = amounts(s, 6, u"⑤거래예정금액 등"_s);
    y = taxes(s, y, u"⑥취득시부담할\n조세의 종류 및 세율"_s);
    y = band(s, y, 7, u"Ⅱ. 중개업자 세부 확인사항"_s);
    y = unregisteredRights(s, y, 60, u"⑦실제권리관계 또는\n공시되지 않은\n물건의 권리 사항"_s);
    closing(s, y, y + 7 + 30 + 16 + 25 + 40,
            {.caption = u"⑧중개수수료\n및 실비의 금\n액과 산출내역"_s,
             .note = {u"※ 중개수수료는 거래금액의 1천분의 9 이내에서 중개의뢰인과"_s,
                      u"중개업자가 서로 협의하여 결정하며 부가가치세는 별도로 "_s, u"부과될 수 있습니다."_s},
             .receipt = receiptLines(),
             .receiptFont = Report::Font::sans(9)}); // 12 px
    paperNote(s, kPage2Bottom - 5);
}

} // namespace

Report::Document timberLayout()
{
    Report::Document doc;
    doc.title = u"중개대상물 확인ㆍ설명서 (입목ㆍ광업재단ㆍ공장재단)"_s;
    doc.marginsMm = {5, 15, 5, 15};
    FormSheet first(doc.addPage(), 5, 15);
    page1(first);
    FormSheet second(doc.addPage(), 5, 20);
    page2(second);
    for (Report::Item *tick : doc.labels(u"q_1305"_s))
        tick->font = kPageDefault;
    return doc;
}

} // namespace ExplainReport
