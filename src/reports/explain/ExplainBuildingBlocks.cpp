/*
 * Draws the sections that the residential and non-residential building forms share onto a
 * FormSheet, using fixed column boundaries measured across the sheet. Each function takes the top
 * y of its section, lays out captions, framed cells, memos and check-box texts row by row, and
 * returns the y just below what it drew. Callers chain these returns to stack sections down a
 * page. The only state shared between calls is the sheet being drawn on.
 */
#include "ExplainBlocks.h"

#include "reports/PageRenderer.h"

using namespace Qt::StringLiterals;

// Sections the residential and the non-residential building forms share.

namespace ExplainReport::Blocks {

double buildingObject(FormSheet &s, double y, const ObjectRows &o)
{
    // Seismic::None leaves out the seismic row. Boxes and Cells both insert it as row 7 (counting
    // from 0), so the violation row that always closes the block moves from row 7 to row 8.
    const int rows = o.seismic == Seismic::None ? 8 : 9;
    const double r = o.rowHeight;
    // These column boundaries are the same ones landRows uses, so the land rows drawn first line
    // up with the building rows below them. Changing one set without the other misaligns the
    // block.
    const double block = C1 + 12;
    const double cap = 68.8;
    const double inner = 120;
    const double sub = 140;
    const double val2 = 163;
    // The section title spans every row, including the three land rows that landRows fills. The
    // building part therefore starts at y + 3r.
    s.caption(0, y, C1, rows * r, o.title, kCaption);
    landRows(s, y, r, o.actualLand);

    // The building label spans the remaining rows, five or six depending on the seismic choice.
    s.caption(C1, y + 3 * r, block - C1, (rows - 3) * r, u"건축물"_s, kCaption);
    s.caption(block, y + 3 * r, cap - block, r, u"전용면적(㎡)"_s, kCaption);
    cell(s, cap, y + 3 * r, inner - cap, r, u"q_105"_s);
    s.caption(inner, y + 3 * r, val2 - inner, r, u"대지지분(㎡)"_s, kCaption);
    cell(s, val2, y + 3 * r, W - val2, r, u"q_106"_s);
    // The completion-year and use captions take two rows. Use then splits into the register's use
    // on row 4 and, on row 5, a caption taken from o.actualUse.
    s.caption(block, y + 4 * r, cap - block, 2 * r, u"준공년도\n(증개축년도)"_s, kCaption);
    cell(s, cap, y + 4 * r, inner - cap, 2 * r, u"q_107"_s);
    s.caption(inner, y + 4 * r, sub - inner, 2 * r, u"용  도"_s, kCaption);
    s.caption(sub, y + 4 * r, val2 - sub, r, u"건축물대장상 용도"_s, kSmall);
    cell(s, val2, y + 4 * r, W - val2, r, u"q_108"_s);
    s.caption(sub, y + 5 * r, val2 - sub, r, o.actualUse, kSmall);
    cell(s, val2, y + 5 * r, W - val2, r, u"q_109"_s);
    s.caption(block, y + 6 * r, cap - block, r, u"구   조"_s, kCaption);
    cell(s, cap, y + 6 * r, inner - cap, r, u"q_110"_s);
    // The direction takes the room of the narrow 용도 column, so that it and its 기준 each
    // have a cell of their own.
    s.caption(inner, y + 6 * r, sub - inner, r, u"방  향"_s, kCaption);
    // The frame is drawn over the whole remaining width first. The value and the blank text are
    // then placed inside it without frames of their own.
    s.frame(sub, y + 6 * r, W - sub, r);
    s.value(u"q_111"_s, sub + 1.2, y + 6 * r, 17, r, kData);
    s.blanks(sub + 19, y + 6 * r, W - sub - 20, r, o.direction, {u"q_112"_s}, kCaption);
    // Boxes draws check boxes named q_3001/q_3002 plus a capacity cell. Cells draws two plain
    // cells, q_2011 and q_2012. With None, nothing is drawn here.
    if (o.seismic == Seismic::Boxes) {
        s.caption(block, y + 7 * r, cap - block, r, u"내진설계\n적용여부"_s, kTight);
        s.frame(cap, y + 7 * r, inner - cap, r);
        s.blanks(cap + 2, y + 7 * r, inner - cap - 4, r, u"[  ] 적용  [  ] 미적용"_s, {u"q_3001"_s, u"q_3002"_s},
                 kCaption);
        s.caption(inner, y + 7 * r, val2 - inner, r, u"내진능력"_s, kCaption);
        cell(s, val2, y + 7 * r, W - val2, r, u"q_3003"_s);
    } else if (o.seismic == Seismic::Cells) {
        s.caption(block, y + 7 * r, cap - block, r, u"내진설계 적용여부"_s, kTight);
        cell(s, cap, y + 7 * r, inner - cap, r, u"q_2011"_s);
        s.caption(inner, y + 7 * r, val2 - inner, r, u"내진능력"_s, kCaption);
        cell(s, val2, y + 7 * r, W - val2, r, u"q_2012"_s);
    }
    // For example, with rows = 9 the violation row sits at y + 8r; with rows = 8 it sits at y +
    // 7r.
    const double last = y + (rows - 1) * r;
    s.caption(block, last, cap - block, r, u"건축물대장상\n위반건축물 여부"_s, kTight);
    s.frame(cap, last, inner - cap, r);
    s.blanks(cap + 2, last, inner - cap - 4, r, u"[  ] 위반  [  ] 적법"_s, {u"q_113"_s, u"q_114"_s}, kCaption);
    s.caption(inner, last, val2 - inner, r, u"위반내용"_s, kCaption);
    cell(s, val2, last, W - val2, r, u"q_115"_s);
    return y + rows * r;
}

double buildingRights(FormSheet &s, double y, double height, double captionHeight)
{
    // A 6.6-tall header row comes off the height, and the rest is halved into the land and
    // building rows. For example, a height of 39 gives two rows of 16.2.
    const double row = (height - 6.6) / 2;
    const double half = (W - V) / 2;
    // Each half keeps a 44.6-wide memo frame at its right, and the row label takes whatever width
    // is left.
    const double small = half - 44.6;
    // kNoSectionCaption lets a caller draw its own, taller section caption. Otherwise qMax
    // stretches the caption when captionHeight exceeds the block.
    if (captionHeight != kNoSectionCaption)
        s.caption(0, y, C1, qMax(height, captionHeight), u"②권리관계"_s, kCaption);
    s.caption(C1, y, V - C1, height, u"등기부\n기재사항"_s, kCaption);
    s.caption(V, y, half, 6.6, u"소유권에 관한 사항"_s, kCaption);
    s.caption(V + half, y, half, 6.6, u"소유권 외의 권리사항"_s, kCaption);
    // The array is indexed [row][side]: land rights are q_201 for ownership and q_203 for other
    // rights, and building rights are q_202 and q_204.
    const QString names[2][2] = {{u"q_201"_s, u"q_203"_s}, {u"q_202"_s, u"q_204"_s}};
    const QString rows[2] = {u"토  지"_s, u"건축물"_s};
    for (int r = 0; r < 2; ++r) {
        const double top = y + 6.6 + r * row;
        for (int side = 0; side < 2; ++side) {
            const double x = V + side * half;
            s.caption(x, top, small, row, rows[r], kCaption);
            s.frame(x + small, top, 44.6, row);
            s.memo(names[r][side], x + small + 0.3, top + 0.6, 44.0, row - 1.2, kRights);
        }
    }
    return y + height;
}

double management(FormSheet &s, double y, double h)
{
    s.caption(0, y, C1, h, u"⑤관리에\n관한사항"_s, kCaption);
    s.caption(C1, y, V - C1, h, u"경비실"_s, kCaption);
    // The fixed x positions 110 and 135 split the row between the guard-room choice and the
    // management choice. The blanks are inset a few units inside their frames.
    s.frame(V, y, 110 - V, h);
    s.blanks(V + 3, y, 110 - V - 6, h, u"[  ] 없음  [  ] 있음"_s, {u"q_501"_s, u"q_502"_s}, kCaption);
    s.caption(110, y, 25, h, u"관리주체"_s, kCaption);
    s.frame(135, y, W - 135, h);
    s.blanks(137, y, W - 139, h, u"[  ] 위탁관리 [  ] 자체관리 [  ] 기타"_s, {u"q_503"_s, u"q_504"_s, u"q_505"_s},
             kCaption);
    return y + h;
}

double facilities(FormSheet &s, double y, const QString &caption)
{
    // Twelve rows share the fixed 77-unit height, so each row is about 6.42. The function returns
    // y + 77 rather than a sum of rows.
    const double r = 77.0 / 12;
    const double sub = 49.8;
    const double val = 66;
    s.caption(0, y, C1, 77, caption, kCaption);
    // This text is reused for the water-damage, hydrant and alarm rows. In every choice text in
    // this file, the number of "[  ]" and "§" marks equals the number of names passed with it.
    const QString damage = u" [  ] 없음       [  ] 있음        (위치 :§                                  )"_s;
    // Water spans two rows (damage and quantity), fire spans two, and heating spans three; each
    // has sub-captions in the sub..val column.
    s.caption(C1, y, sub - C1, 2 * r, u"수   도"_s, kCaption);
    s.caption(sub, y, val - sub, r, u"파손여부"_s, kSmall);
    choices(s, val, y, W - val, r, damage, q({1001, 1002, 1003}));
    s.caption(sub, y + r, val - sub, r, u"용 수 량"_s, kSmall);
    choices(s, val, y + r, W - val, r,
            u" [  ] 정상       [  ] 부족함     (위치 :§                                  )"_s, q({1004, 1005, 1006}));
    s.caption(C1, y + 2 * r, sub - C1, r, u"전   기"_s, kCaption);
    s.caption(sub, y + 2 * r, val - sub, r, u"공급상태"_s, kSmall);
    choices(s, val, y + 2 * r, W - val, r,
            u" [  ] 정상       [  ] 교체요함  (교체할 부분 :§                          )"_s, q({1007, 1008, 1009}));
    s.caption(C1, y + 3 * r, sub - C1, r, u"가스(취사용)"_s, kSmall);
    s.caption(sub, y + 3 * r, val - sub, r, u"공급방식"_s, kSmall);
    choices(s, val, y + 3 * r, W - val, r,
            u" [  ] 도시가스  [  ] 기타       (§                                          )"_s, q({1010, 1011, 1012}));
    s.caption(C1, y + 4 * r, sub - C1, 2 * r, u"소   방"_s, kCaption);
    s.caption(sub, y + 4 * r, val - sub, r, u"소 화 전"_s, kSmall);
    choices(s, val, y + 4 * r, W - val, r, damage, q({1013, 1014, 1015}));
    s.caption(sub, y + 5 * r, val - sub, r, u"비 상 벨"_s, kSmall);
    choices(s, val, y + 5 * r, W - val, r, damage, q({1016, 1017, 1018}));
    s.caption(C1, y + 6 * r, sub - C1, 3 * r, u"난방방식 및\n연료공급"_s, kSmall);
    s.caption(sub, y + 6 * r, val - sub, r, u"공급방식"_s, kSmall);
    choices(s, val, y + 6 * r, W - val, r, u" [  ] 중앙공급  [  ] 개별공급"_s, q({1019, 1020}));
    s.caption(sub, y + 7 * r, val - sub, r, u"시설작동"_s, kSmall);
    choices(s, val, y + 7 * r, W - val, r,
            u" [  ] 정상       [  ] 수선요함  (§                                          )"_s, q({1021, 1022, 1023}));
    s.caption(sub, y + 8 * r, val - sub, r, u"종   류"_s, kSmall);
    choices(s, val, y + 8 * r, W - val, r,
            u" [  ] 도시가스  [  ] 기름  [  ] 프로판가스  [  ] 연탄  [  ] 기타 (§         )"_s,
            q({1024, 1025, 1026, 1027, 1028, 1029}));
    // Rows without a sub-caption let their caption run from C1 straight to val.
    s.caption(C1, y + 9 * r, val - C1, r, u"승강기"_s, kCaption);
    choices(s, val, y + 9 * r, W - val, r, u"  [  ] 있음   ([  ] 양호    [  ] 불량)   [  ] 없음"_s,
            q({1030, 1031, 1032, 1033}));
    s.caption(C1, y + 10 * r, val - C1, r, u"배   수"_s, kCaption);
    choices(s, val, y + 10 * r, W - val, r, u"  [  ] 정상    [  ] 수선요함  (§                                 )"_s,
            q({1034, 1035, 1036}));
    s.caption(C1, y + 11 * r, val - C1, r, u"그 밖의 시설물"_s, kCaption);
    cell(s, val, y + 11 * r, W - val, r, u"q_1037"_s);
    return y + 77;
}

// This draws no column-0 section caption. Each caller draws one itself, sized to include any rows
// it adds below.
double cracksAndLeaks(FormSheet &s, double y, double r)
{
    const double sub = 49.8;
    const double val = 66;
    s.caption(C1, y, sub - C1, 2 * r, u"벽   면"_s, kCaption);
    const QString place = u" [  ] 없음      [  ] 있음   (위치 :§                                )"_s;
    s.caption(sub, y, val - sub, r, u"균   열"_s, kSmall);
    choices(s, val, y, W - val, r, place, q({1101, 1102, 1103}));
    s.caption(sub, y + r, val - sub, r, u"누   수"_s, kSmall);
    choices(s, val, y + r, W - val, r, place, q({1104, 1105, 1106}));
    return y + 2 * r;
}

double environment(FormSheet &s, double y, double r, const QString &caption)
{
    const double val = 66;
    s.caption(0, y, C1, 2 * r, caption, kCaption);
    s.caption(C1, y, val - C1, r, u"일 조 량"_s, kCaption);
    choices(s, val, y, W - val, r, u"[  ] 풍부함  [  ] 보통임  [  ] 불충분 (이유 :§                              )"_s,
            q({1201, 1202, 1203, 1204}));
    s.caption(C1, y + r, val - C1, r, u"소   음"_s, kCaption);
    // Noise and vibration share one row, split at x = 125 (vibration caption) and x = 142
    // (vibration choices).
    choices(s, val, y + r, 125 - val, r, u"[  ] 미미함  [  ] 보통임  [  ] 심한편임"_s, q({1205, 1206, 1207}));
    s.caption(125, y + r, 17, r, u"진  동"_s, kCaption);
    choices(s, 142, y + r, W - 142, r, u"[  ] 미미함  [  ] 보통임  [  ] 심한편임"_s, q({1208, 1209, 1210}));
    return y + 2 * r;
}

double location(FormSheet &s, double y, double r)
{
    const double sub = 78;
    s.caption(0, y, C1, 4 * r, u"④입지조건"_s, kCaption);
    // The road and transport rows fill the first three rows, given 61 as their caption width, so
    // parking lands on row 3 under the four-row section caption.
    roadAndTransport(s, y, r, sub - 17);
    s.caption(C1, y + 3 * r, sub - C1, r, u"주차장"_s, kCaption);
    choices(s, sub, y + 3 * r, W - sub, r,
            u" [  ] 없음   [  ] 전용주차시설    [  ] 공동주차시설   [  ] 기타 (§                     )"_s,
            q({415, 416, 417, 418, 419}));
    return y + 4 * r;
}

} // namespace ExplainReport::Blocks
