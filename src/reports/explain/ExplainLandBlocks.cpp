/*
 * Draws the sections of the land form and of the timber, mining and factory foundation form, plus
 * the whole first page of each. landRows is also reused by the building object block. The two
 * first-page functions chain sections by feeding each returned y into the next call. They take the
 * header reference line and a notes-drawing callable from the Edition, so the original and current
 * forms share one page layout and differ only in those two parts.
 */
#include "ExplainBlocks.h"

using namespace Qt::StringLiterals;

// Sections of the land and the timber, mining and factory foundation forms, each used by the
// original form and by today's.

namespace ExplainReport::Blocks {

// No section caption and no returned y are produced here. The caller draws the column-0 caption
// and accounts for the three rows this fills.
void landRows(FormSheet &s, double y, double r, const QString &actualUse)
{
    const double block = C1 + 12;
    const double cap = 68.8;
    const double inner = 120;
    const double sub = 140;
    const double val2 = 163;
    s.caption(C1, y, block - C1, 3 * r, u"토  지"_s, kCaption);
    s.caption(block, y, cap - block, r, u"소  재  지"_s, kCaption);
    cell(s, cap, y, W - cap, r, u"q_101"_s);
    s.caption(block, y + r, cap - block, 2 * r, u"면  적(㎡)"_s, kCaption);
    cell(s, cap, y + r, inner - cap, 2 * r, u"q_102"_s);
    s.caption(inner, y + r, sub - inner, 2 * r, u"지  목"_s, kCaption);
    s.caption(sub, y + r, val2 - sub, r, u"공부상 지목"_s, kSmall);
    cell(s, val2, y + r, W - val2, r, u"q_103"_s);
    // The actual-use caption comes from the caller, so the land and building forms can word that
    // row differently.
    s.caption(sub, y + 2 * r, val2 - sub, r, actualUse, kSmall);
    cell(s, val2, y + 2 * r, W - val2, r, u"q_104"_s);
}

// ① the land alone.
double landObject(FormSheet &s, double y, double r)
{
    s.caption(0, y, C1, 3 * r, u"①대상물건의\n표  시"_s, kCaption);
    landRows(s, y, r, u"실제이용 상태"_s);
    return y + 3 * r;
}

// ② the rights on the land: ownership at the left, other rights at the right.
double landRights(FormSheet &s, double y, double h)
{
    const double half = (W - V) / 2;
    // Each half gives a 14-wide label column to its single land row; the memo fills the rest.
    const double small = 14;
    s.caption(0, y, C1, h, u"②권리관계"_s, kCaption);
    s.caption(C1, y, V - C1, h, u"등기부\n기재사항"_s, kCaption);
    s.caption(V, y, half, 6.6, u"소유권에 관한 사항"_s, kCaption);
    s.caption(V + half, y, half, 6.6, u"소유권 외의 권리사항"_s, kCaption);
    // The land form has only the land row, so only q_201 and q_203 appear here, unlike the
    // building form's four names.
    const QString names[2] = {u"q_201"_s, u"q_203"_s};
    for (int side = 0; side < 2; ++side) {
        const double x = V + side * half;
        s.caption(x, y + 6.6, small, h - 6.6, u"토  지"_s, kCaption);
        s.frame(x + small, y + 6.6, half - small, h - 6.6);
        // The memo is inset 0.6 on each side inside its frame, and starts 0.6 below the 6.6 header
        // row.
        s.memo(names[side], x + small + 0.6, y + 7.2, half - small - 1.2, h - 7.8, kRights);
    }
    return y + h;
}

// ① the kind of object and its location.
double timberObject(FormSheet &s, double y)
{
    // Rows use a fixed height of 8, so both the object and rights sections have a fixed size.
    const double r = 8;
    const double block = C1 + 12;
    const double cap = 68.8;
    s.caption(0, y, C1, 2 * r, u"①대상물건의\n표  시"_s, kCaption);
    s.caption(C1, y, block - C1, 2 * r, u"토  지"_s, kCaption);
    s.caption(block, y, cap - block, r, u"대상물 종별"_s, kCaption);
    choices(s, cap, y, W - cap, r, u"［  ］입목    ［  ］광업재단    ［  ］공장재단"_s, q({102, 103, 104}));
    s.caption(block, y + r, cap - block, r, u"소  재  지"_s, kCaption);
    cell(s, cap, y + r, W - cap, r, u"q_101"_s);
    return y + 2 * r;
}

// ② the owner and the other rights.
double timberRights(FormSheet &s, double y)
{
    const double r = 8;
    const double other = 24;
    const double block = C1 + 18;
    const double cap = block + 18;
    // The section and register captions span both owner rows plus the other-rights memo: 2 × 8 +
    // 24 = 40.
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
    return y + 2 * r + other;
}

// This is a full-width memo section, used for both timber-page memos; the only difference between
// them is the caption and field name.
double memoSection(FormSheet &s, double y, double h, const QString &caption, const QString &name)
{
    s.caption(0, y, C1, h, caption, kSmall);
    s.frame(C1, y, W - C1, h);
    s.memo(name, C1 + 1.2, y + 0.7, W - C1 - 2.4, h - 1.4, kRights);
    return y + h;
}

void landFirstPage(FormSheet &s, const Edition &e, const QString &taxCaption)
{
    // The paper note is drawn 5 above this bottom.
    constexpr double kBottom = 277; // 10 mm from the sheet's top and bottom
    double y = heading(s, 0, 23,
                       {e.reference, u"중개대상물 확인ㆍ설명서[ III ] ( 토 지 )"_s, u"(［  ］매매ㆍ교환  ［  ］임대 )"_s,
                        q({1, 2}), 70, 60});
    y = evidence(s, y);
    // The Edition's notes callable decides which note block is drawn and returns the y where the
    // object section starts.
    y = e.notes(s, y);
    y = landObject(s, y, 8);
    y = landRights(s, y, 50);
    y = landUse(s, y);
    // roadAndTransport draws no section caption, so it is drawn here at 25.5 tall, which matches
    // its three rows of 8.5.
    s.caption(0, y, C1, 25.5, u"④입지조건"_s, kCaption);
    y = roadAndTransport(s, y, 8.5, 61);
    s.caption(0, y, V, 10, u"⑤비선호시설(1km이내)"_s, kCaption);
    choices(s, V, y, W - V, 10, u" [  ] 없음     [  ] 있음 (종류 및 위치  :§                            )"_s,
            q({601, 602, 603}));
    // The amounts block starts below the 10-tall unwanted-facilities row.
    y = amounts(s, y + 10, u"⑥거래예정금액 등"_s);
    // The taxes block ends the page, so its returned y is not used.
    taxes(s, y, taxCaption);
    paperNote(s, kBottom - 5);
}

void timberFirstPage(FormSheet &s, const Edition &e)
{
    constexpr double kBottom = 267; // 15 mm from the sheet's top and bottom
    double y = heading(s, 0, 23,
                       {e.reference, u"중개대상물 확인ㆍ설명서[Ⅳ] (입목ㆍ광업재단ㆍ공장재단)"_s,
                        u"(［  ］매매ㆍ교환  ［  ］임대 )"_s, q({1, 2}), 70, 60});
    y = evidence(s, y);
    y = e.notes(s, y);
    y = timberObject(s, y);
    y = timberRights(s, y);
    // The two 55-tall memos stack directly, and the second one's return is dropped.
    y = memoSection(s, y, 55, u"③재단목록 또는\n입목의 생육상태"_s, u"q_301"_s);
    memoSection(s, y, 55, u"④그 밖의\n참고사항"_s, u"q_401"_s);
    paperNote(s, kBottom - 5);
}

} // namespace ExplainReport::Blocks
