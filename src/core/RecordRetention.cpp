/*
 * Decides whether a contract and its explanation document are still within their keeping periods,
 * and builds the question asked before one is deleted. dateOf reads stored or typed text, and
 * contractStart takes a record's own date or falls back to its work date. stillKept compares that
 * date with today, holding applies this to both records, and question turns the result into the
 * Korean warning, which is empty when nothing is held.
 */
#include "RecordRetention.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace RecordRetention {

QDate dateOf(const QString &text)
{
    const QStringList parts = text.trimmed().split(u'-');
    if (parts.size() != 3)
        return {};
    int numbers[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const QString p = parts.at(i).trimmed();
        // Four digits at most, so toInt cannot overflow and "20250" is refused. Any sign or inner
        // space is refused by the digit check below.
        if (p.isEmpty() || p.size() > 4)
            return {};
        for (const QChar c : p) {
            if (c < u'0' || c > u'9')
                return {};
        }
        numbers[i] = p.toInt();
    }
    // QDate refuses impossible days itself: "2025-2-30" gives an invalid date, while "2025-3-5"
    // gives 5 March 2025.
    return QDate(numbers[0], numbers[1], numbers[2]);
}

bool stillKept(const QDate &from, int years, const QDate &today)
{
    // An unknown date counts as held, so an unreadable record leads to the warning rather than to
    // a silent delete.
    if (!from.isValid() || !today.isValid())
        return true;
    // QDate::addYears moves 29 February to the 28th, where the period then ends.
    return today <= from.addYears(years);
}

Dated contractStart(const QString &contractDate, const QString &workDate)
{
    const QDate own = dateOf(contractDate);
    if (own.isValid())
        return {own, false};
    return {dateOf(workDate), true};
}

Holding holding(const QString &contractDate, const QString &workDate, const std::optional<QString> &explainDate,
                const QString &explainWorkDate, const QDate &today)
{
    Holding h;
    h.contractFrom = contractStart(contractDate, workDate);
    h.contract = stillKept(h.contractFrom.date, kContractYears, today);
    // Without a stored explanation document, explain stays false and explainFrom stays empty.
    if (explainDate) {
        h.explainFrom = contractStart(*explainDate, explainWorkDate);
        h.explain = stillKept(h.explainFrom.date, kExplainYears, today);
    }
    return h;
}

namespace {

QString dateText(const QDate &d)
{
    return d.isValid() ? d.toString(u"yyyy-MM-dd"_s) : u"알 수 없음"_s;
}

} // namespace

QString question(const Holding &h)
{
    // Neither record is held and the document's presence was read, so there is no question and
    // only the usual confirmation follows.
    if (!h.contract && !h.explain && !h.explainUnread)
        return {};
    QString text = u"   보존기간이 지나지 않은 자료입니다.   \n"_s;
    if (h.contract) {
        text += u"\n   계약서는 5년간 보존하여야 합니다 (공인중개사법 시행령 제22조).   \n"_s
                + (h.contractFrom.fromFallback ? u"   작업일자 <"_s : u"   계약일자 <"_s) + dateText(h.contractFrom.date)
                + u"> 부터 5년이 지나지 않았습니다.   \n"_s;
    }
    if (h.explain) {
        text += u"\n   중개대상물 확인ㆍ설명서는 3년간 보존하여야 합니다 (공인중개사법 시행령 제21조).   \n"_s
                + (h.explainFrom.fromFallback ? u"   이 계약의 확인ㆍ설명서(작업일자 <"_s
                                              : u"   이 계약의 확인ㆍ설명서(확인일자 <"_s)
                + dateText(h.explainFrom.date) + u">)는 3년이 지나지 않았습니다.   \n"_s;
    } else if (h.explainUnread) {
        text += u"\n   이 계약의 확인ㆍ설명서가 있는지 확인하지 못했습니다. 확인ㆍ설명서는 3년간 보존하여야 합니다 "
                "(공인중개사법 시행령 제21조).   \n"_s;
    }
    // This is added both when the document is known to be held and when its presence could not be
    // checked.
    if (h.explain || h.explainUnread)
        text += u"   계약서를 삭제하면 확인ㆍ설명서는 남아 있어도 다시 열거나 출력할 수 없습니다.   \n"_s;
    text += u"\n   그래도 삭제하시겠습니까? "_s;
    return text;
}

} // namespace RecordRetention
