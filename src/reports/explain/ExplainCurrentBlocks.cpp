#include "ExplainBlocks.h"

using namespace Qt::StringLiterals;

// What the forms in force today print alike: the notes as revised on 2020-10-27 and the closing
// block that asks the parties' date of birth and has each office's 소속공인중개사 sign. The
// commission cell keeps its older captions here; a form in today's wording rewords its pages.

namespace ExplainReport {

QStringList currentNoteTexts()
{
    return {u"개업공인중개사의\n확인ㆍ설명 의무"_s,
            u"개업공인중개사는 중개대상물에 관한 권리를 취득하려는 중개의뢰인에게 성실ㆍ정확하게 설명하고, "
            u"토지대장 등본,\n등기사항증명서 등 설명의 근거자료를 제시해야 합니다."_s,
            u"실제 거래가격\n신  고"_s,
            u"「부동산 거래신고 등에 관한 법률」 제3조 및 같은 법 시행령 별표 1 제1호마목에 따른 실제 거래가격은 "
            u"매수인이 매수한\n부동산을 양도하는 경우 「소득세법」 제97조제1항 및 제7항과 같은 법 시행령 "
            u"제163조제11항제2호에 따라 취득 당시의\n실제 거래가액으로 보아 양도차익이 계산될 수 있음을 "
            u"유의하시기 바랍니다."_s};
}

} // namespace ExplainReport

namespace ExplainReport::Blocks {

double currentNotes(FormSheet &s, double top)
{
    const QStringList n = currentNoteTexts();
    return notes(s, top, {n.at(0), n.at(1), n.at(2), n.at(3), u"I. 개업공인중개사 기본 확인사항"_s});
}

QStringList currentReceiptLines()
{
    return {u"「공인중개사법」 제25조제3항 및 제30조제5항에 따라 거래당사자는 개업공인중개사로부터 위 중개대상물에 관한 "
            u"확인ㆍ설명 및"_s,
            u"손해배상책임의 보장에 관한 설명을 듣고, 같은 법 시행령 제21조제3항에 따른 본 확인ㆍ설명서와 같은 법 "
            u"시행령 제24조제2항에"_s,
            u"따른 손해배상책임 보장 증명서류(사본 또는 전자문서)를 수령합니다."_s};
}

namespace {

constexpr double kPartyRow = 6.25;

// Address and name with the place to sign; date of birth and telephone.
double party(FormSheet &s, double y, const QString &caption, int first, const QString &birth,
             const Report::Font &sign)
{
    const double r = kPartyRow;
    auto n = [first](int offset) { return u"q_%1"_s.arg(first + offset); };
    const double nameX = 128;
    s.caption(0, y, C1, 2 * r, caption, kCaption);
    s.caption(C1, y, 24, r, u"주       소"_s, kCaption);
    cell(s, C1 + 24, y, nameX - C1 - 24, r, n(0));
    s.caption(nameX, y, 18, r, u"성       명"_s, kCaption);
    s.frame(nameX + 18, y, W - nameX - 18, r);
    s.value(n(4), nameX + 18 + 1.2, y, 175 - nameX - 18 - 2.4, r, kData);
    s.lines(175, y, W - 175, r, u"(서명 또는 날인)"_s, sign);
    s.caption(C1, y + r, 24, r, u"생 년 월 일"_s, kCaption);
    cell(s, C1 + 24, y + r, nameX - C1 - 24, r, birth);
    s.caption(nameX, y + r, 18, r, u"전 화 번 호"_s, kCaption);
    cell(s, nameX + 18, y + r, W - nameX - 18, r, n(3));
    return y + 2 * r;
}

// The office's 개업공인중개사 at the left, the co-broker's at the right.
void brokers(FormSheet &s, double y, double r, const Report::Font &sign)
{
    const double half = (W - C1) / 2;
    const double capW = 25;
    s.caption(0, y, C1, 6 * r, u"개업공인중개사"_s, kCaption);
    for (int side = 0; side < 2; ++side) {
        const double x = C1 + side * half;
        const int first = side == 0 ? 1601 : 1701;
        const auto q = [first](int offset) { return u"q_%1"_s.arg(first + offset); };
        const std::pair<QString, QString> rows[6] = {
            {u"등 록 번 호"_s, q(3)},
            {u"성명(대표자)"_s, q(2)},
            {u"소속공인중개사"_s, side == 0 ? u"q_3043"_s : u"q_3044"_s},
            {u"사무소 명칭"_s, q(1)},
            {u"사무소 소재지"_s, q(0)},
            {u"전 화 번 호"_s, q(4)},
        };
        for (int n = 0; n < 6; ++n) {
            const double top = y + n * r;
            s.caption(x, top, capW, r, rows[n].first, kCaption);
            if (n == 1 || n == 2) {
                // The name keeps clear of the place to sign.
                s.frame(x + capW, top, half - capW, r);
                s.value(rows[n].second, x + capW + 1.2, top, half - capW - 2.4 - 21, r, kData);
                s.text(x + half - 21, top, 20, r, u"(서명 및 날인)"_s, sign, kRight);
            } else {
                cell(s, x + capW, top, half - capW, r, rows[n].second);
            }
        }
    }
}

} // namespace

double currentClosing(FormSheet &s, double top, double bottom, const Closing &c)
{
    double y = band(s, top, c.headingHeight, u"Ⅲ. 중개보수 등에 관한 사항"_s);
    y = commission(s, y, c);
    y = receipt(s, y, c);
    const Report::Font sign = signFont(c);
    y = party(s, y, u"매 도 인\n(임 대 인)"_s, 1401, u"q_3041"_s, sign);
    y = party(s, y, u"매 수 인\n(임 차 인)"_s, 1501, u"q_3042"_s, sign);
    // The brokers take the rest, at least the usual rows.
    const double r = qMax(6.6, (bottom - y) / 6);
    brokers(s, y, r, sign);
    return y + 6 * r;
}

} // namespace ExplainReport::Blocks
