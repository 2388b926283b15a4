#include "BrowserGrids.h"

namespace BrowserGrids {

namespace {

using Format = GridColumn::Format;

GridColumn col(const QString &title, const QString &field, Format format = Format::Text, int width = 0)
{
    return {title, field, format, width};
}

// Untitled columns (the grid shows the column name) with numbers from `first` to `last`.
void untitled(QList<GridColumn> &list, const QString &prefix, int first, int last, Format format = Format::Text)
{
    for (int n = first; n <= last; ++n)
        list.append(col(QString(), prefix + QString::number(n), format));
}

} // namespace

QList<GridColumn> customers()
{
    return {
        col(QStringLiteral("작업일자"), QStringLiteral("C_WKDT"), Format::Text, 90),
        col(QStringLiteral("상태"), QStringLiteral("C_STAT")),
        col(QStringLiteral("매물구분"), QStringLiteral("C_MMGB"), Format::Text, 90),
        col(QStringLiteral("거래"), QStringLiteral("C_GRGB")),
        col(QStringLiteral("고객"), QStringLiteral("C_CSGB")),
        col(QStringLiteral("소유자"), QStringLiteral("C_C6"), Format::Text, 80),
        col(QStringLiteral("핸드폰번호"), QStringLiteral("C_C7"), Format::Text, 110),
        col(QStringLiteral("세입자"), QStringLiteral("C_C11"), Format::Text, 80),
        col(QStringLiteral("핸드폰번호"), QStringLiteral("C_C12"), Format::Text, 110),
        col(QStringLiteral("주문사항"), QStringLiteral("C_C25"), Format::Text, 160),
        col(QStringLiteral("방"), QStringLiteral("C_C35")),
        col(QStringLiteral("매물특징"), QStringLiteral("C_C42"), Format::Text, 160),
        col(QStringLiteral("주소"), QStringLiteral("C_C1"), Format::Text, 200),
        col(QStringLiteral("번지"), QStringLiteral("C_C2")),
        col(QStringLiteral("건물명칭"), QStringLiteral("C_C3"), Format::Text, 110),
        col(QStringLiteral("동호수"), QStringLiteral("C_C4")),
        col(QStringLiteral("매물금액"), QStringLiteral("C_C21"), Format::Won, 110),
        col(QStringLiteral("융자금액"), QStringLiteral("C_C22"), Format::Won, 110),
        col(QStringLiteral("보증금액"), QStringLiteral("C_C23"), Format::Won, 110),
        col(QStringLiteral("월세금액"), QStringLiteral("C_C24"), Format::Won, 100),
        col(QStringLiteral("집전화번호"), QStringLiteral("C_C8"), Format::Text, 110),
        col(QStringLiteral("사무실전화번호"), QStringLiteral("C_C9"), Format::Text, 120),
        col(QStringLiteral("기타전화번호"), QStringLiteral("C_C10"), Format::Text, 110),
        col(QStringLiteral("집전화번호"), QStringLiteral("C_C13"), Format::Text, 110),
        col(QStringLiteral("사무실"), QStringLiteral("C_C14"), Format::Text, 110),
        col(QStringLiteral("기타전화번호"), QStringLiteral("C_C15"), Format::Text, 110),
        col(QStringLiteral("현재점유상태"), QStringLiteral("C_C26"), Format::Text, 110),
        col(QStringLiteral("만료일자"), QStringLiteral("C_C27"), Format::Text, 90),
        col(QStringLiteral("전용면적"), QStringLiteral("C_C31")),
        col(QStringLiteral("단위"), QStringLiteral("C_C32")),
        col(QStringLiteral("대지면적"), QStringLiteral("C_C33")),
        col(QStringLiteral("단위"), QStringLiteral("C_C34")),
        col(QStringLiteral("욕실"), QStringLiteral("C_C36")),
        col(QStringLiteral("해당층"), QStringLiteral("C_C37")),
        col(QStringLiteral("총층수"), QStringLiteral("C_C38")),
        col(QStringLiteral("방향"), QStringLiteral("C_C39")),
        col(QStringLiteral("연료구분"), QStringLiteral("C_C40")),
        col(QStringLiteral("사용승인일자"), QStringLiteral("C_C41"), Format::Text, 100),
        col(QStringLiteral("메모"), QStringLiteral("C_C45"), Format::Memo, 220),
        col(QStringLiteral("순번"), QStringLiteral("C_WKNO"), Format::Text, 60),
    };
}

QList<GridColumn> contracts()
{
    QList<GridColumn> list{
        col(QStringLiteral("작업일자"), QStringLiteral("M_WKDT"), Format::Text, 90),
        col(QStringLiteral("매물구분"), QStringLiteral("M_MMGB"), Format::Text, 90),
        col(QStringLiteral("거래"), QStringLiteral("M_GRGB")),
        col(QStringLiteral("소재지"), QStringLiteral("M_MLOC"), Format::Text, 220),
        col(QStringLiteral("계약일자"), QStringLiteral("M_C49"), Format::Text, 90),
        col(QStringLiteral("매도인"), QStringLiteral("M_C55"), Format::Text, 80),
        col(QStringLiteral("전화번호"), QStringLiteral("M_C54"), Format::Text, 110),
        col(QStringLiteral("매수인"), QStringLiteral("M_C65"), Format::Text, 80),
        col(QStringLiteral("전화번호"), QStringLiteral("M_C64"), Format::Text, 110),
        col(QStringLiteral("매매대금"), QStringLiteral("M_C21"), Format::Won, 110),
        col(QStringLiteral("계약금"), QStringLiteral("M_C22"), Format::Won, 100),
        col(QStringLiteral("융자금"), QStringLiteral("M_C23"), Format::Won, 100),
        col(QStringLiteral("중도금1"), QStringLiteral("M_C24"), Format::Won, 100),
        col(QStringLiteral("중도금2"), QStringLiteral("M_C25"), Format::Won, 100),
        col(QStringLiteral("잔금"), QStringLiteral("M_C26"), Format::Won, 110),
        col(QStringLiteral("지목"), QStringLiteral("M_C1")),
        col(QStringLiteral("대지권"), QStringLiteral("M_C2")),
        col(QStringLiteral("면적"), QStringLiteral("M_C3")),
        col(QStringLiteral("구조"), QStringLiteral("M_C4"), Format::Text, 100),
        col(QStringLiteral("용도"), QStringLiteral("M_C5")),
        col(QStringLiteral("면적"), QStringLiteral("M_C6")),
        col(QStringLiteral("차임"), QStringLiteral("M_C27"), Format::Won, 90),
        col(QStringLiteral("지불방법"), QStringLiteral("M_C28")),
        col(QStringLiteral("지불일자"), QStringLiteral("M_C29")),
        col(QStringLiteral("융자금 특약"), QStringLiteral("M_C30"), Format::Text, 200),
    };
    const QString m = QStringLiteral("M_C");
    untitled(list, m, 31, 34);
    untitled(list, m, 41, 43);
    list.append(col(QString(), QStringLiteral("M_C45"), Format::Memo, 220));
    untitled(list, m, 51, 53);
    untitled(list, m, 56, 59);
    untitled(list, m, 61, 63);
    untitled(list, m, 66, 69);
    untitled(list, m, 71, 76);
    untitled(list, m, 80, 86);
    list += {col(QString(), QStringLiteral("M_C99")), col(QString(), QStringLiteral("M_WKNO")),
             col(QString(), QStringLiteral("M_C7")), col(QString(), QStringLiteral("M_C8")),
             col(QStringLiteral("분양금액"), QStringLiteral("M_C11"), Format::Won, 110),
             col(QStringLiteral("납부된금액"), QStringLiteral("M_C12"), Format::Won, 110),
             col(QStringLiteral("납부할 금액"), QStringLiteral("M_C13"), Format::Won, 110)};
    return list;
}

QList<GridColumn> rightsContracts()
{
    QList<GridColumn> list{
        col(QStringLiteral("작업일자"), QStringLiteral("Y_WKDT"), Format::Text, 90),
        col(QStringLiteral("매물구분"), QStringLiteral("Y_MMGB"), Format::Text, 90),
        col(QStringLiteral("거래"), QStringLiteral("Y_GRGB")),
        col(QStringLiteral("소재지"), QStringLiteral("Y_MLOC"), Format::Text, 220),
        col(QStringLiteral("상호"), QStringLiteral("Y_C1"), Format::Text, 120),
        col(QStringLiteral("면적"), QStringLiteral("Y_C2")),
        col(QStringLiteral("업종"), QStringLiteral("Y_C3"), Format::Text, 100),
        col(QStringLiteral("허가번호"), QStringLiteral("Y_C4"), Format::Text, 110),
        col(QStringLiteral("권리금"), QStringLiteral("Y_C11"), Format::Won, 110),
        col(QStringLiteral("계약금"), QStringLiteral("Y_C12"), Format::Won, 100),
        col(QStringLiteral("중도금1"), QStringLiteral("Y_C13"), Format::Won, 100),
        col(QStringLiteral("중도금2"), QStringLiteral("Y_C14"), Format::Won, 100),
        col(QStringLiteral("잔금"), QStringLiteral("Y_C15"), Format::Won, 110),
        col(QStringLiteral("양도범위"), QStringLiteral("Y_C16"), Format::Memo, 200),
        col(QStringLiteral("영수자"), QStringLiteral("Y_C20"), Format::Text, 80),
    };
    const QString y = QStringLiteral("Y_C");
    untitled(list, y, 21, 23);
    untitled(list, y, 26, 27);
    untitled(list, y, 31, 38);
    list.append(col(QString(), QStringLiteral("Y_C39"), Format::Memo, 200));
    untitled(list, y, 40, 55);
    untitled(list, y, 60, 65);
    list += {col(QString(), QStringLiteral("Y_C99")), col(QString(), QStringLiteral("Y_WKNO"))};
    return list;
}

QList<GridColumn> listingPicker()
{
    QList<GridColumn> list{
        col(QStringLiteral("작업일자"), QStringLiteral("C_WKDT"), Format::Text, 110),
        col(QStringLiteral("매물구분"), QStringLiteral("C_MMGB"), Format::Text, 90),
        col(QStringLiteral("거래"), QStringLiteral("C_GRGB")),
        col(QStringLiteral("고객"), QStringLiteral("C_CSGB")),
        col(QStringLiteral("소유자"), QStringLiteral("C_C6"), Format::Text, 80),
        col(QStringLiteral("전화번호"), QStringLiteral("C_C7"), Format::Text, 110),
        col(QStringLiteral("주소"), QStringLiteral("C_C1"), Format::Text, 200),
        col(QStringLiteral("번지"), QStringLiteral("C_C2")),
        col(QStringLiteral("건물명칭"), QStringLiteral("C_C3"), Format::Text, 110),
        col(QStringLiteral("동호수"), QStringLiteral("C_C4")),
    };
    const QString c = QStringLiteral("C_C");
    untitled(list, c, 8, 15);
    untitled(list, c, 21, 24, Format::Number);
    untitled(list, c, 25, 27);
    untitled(list, c, 31, 42);
    list += {col(QString(), QStringLiteral("C_C45"), Format::Memo, 200), col(QStringLiteral("상태"), QStringLiteral("C_STAT")),
             col(QStringLiteral("접수번호"), QStringLiteral("C_WKNO"))};
    return list;
}

} // namespace BrowserGrids
