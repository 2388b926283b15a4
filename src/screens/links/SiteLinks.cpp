/*
 * Holds the link board's rows as one constant table and answers questions about it: the whole
 * table in order, one row by object name, a row's full address and each section's caption. Each
 * row carries a section number and a column, so a reader that walks siteLinks() and keeps one
 * section gets each column's rows in table order. A row opens something only when its host is
 * non-empty, and its address is built from host and path each time it is asked for.
 */
#include "SiteLinks.h"

namespace {

using C = SiteLink::Column;

// Hosts shared by more than one row, so those rows open the same site.
constexpr const char16_t *kMinwon = u"www.minwon.go.kr";
constexpr const char16_t *kMolit = u"www.molit.go.kr";
constexpr const char16_t *kCapitalGainsGuide = u"www.hometax.go.kr";

// Within a section, each column shows its rows in the order they appear here. A row with an empty
// host opens nothing whatever its caption, while a row with an empty caption can still open a
// site.
constexpr SiteLink kLinks[] = {
    // 부동산 정보조회
    {0, C::Left, u"sWebLabel16", u" 주민등록증 진위확인 ", kMinwon, u"/main?a=AA090UserJuminIsCertApp&img=031"},
    {0, C::Left, u"sWebLabel20", u" 운전면허증 진위확인 ", u"www.safedriving.or.kr", u"/jsp/ool/olq/OL_LcnsTruthYnRtvV.jsp"},
    {0, C::Left, u"linkSeoulLandInfo", u" 서울부동산정보광장 ", u"land.seoul.go.kr", u"/land/"},
    {0, C::Left, u"linkCourtRegistry", u" 대법원 인터넷 등기소 ", u"www.iros.go.kr", u"/PMainJ.jsp"},
    {0, C::Left, u"linkMinwon24", u" 민원24 ", kMinwon, u"/main?a=AA020InfoMainApp"},
    {0, C::Left, u"sWebLabel11", u" 부동산 실거래가(국토부) ", u"rt.molit.go.kr", u""},
    {0, C::Left, u"sWebLabel3", u" 서울시지구단위계획 ", u"urban.seoul.go.kr", u"/4DUPIS/index.do"},
    {0, C::Right, u"sWebLabel24", u" 토지정보시스템 ", u"klis.seoul.go.kr", u"/sis/main.do"},
    {0, C::Right, u"emptyLookupRight2", u"", u"", u""},
    {0, C::Right, u"sWebLabel21", u" 도로명 주소찾기  ", u"www.juso.go.kr", u"/main/main.aspx"},
    {0, C::Right, u"emptyLookupRight4", u"", u"", u""},
    {0, C::Right, u"emptyLookupRight5", u"", u"", u""},
    {0, C::Right, u"emptyLookupRight6", u"", u"", u""},
    {0, C::Right, u"sWebLabel12", u" 대한지적공사 ", u"www.lx.or.kr", u"/ikcsc/new/index.jsp"},
    {0, C::Right, u"sWebLabel14", u" 한국토지주택공사 ", u"www.lh.or.kr", u""},

    // 부동산 관련정보 SITE
    {1, C::Left, u"linkOnnara", u" 온나라부동산정보 ", u"", u""},
    {1, C::Left, u"sWebLabel10", u" 닥터아파트", u"www.drapt.com", u"/drnews/"},
    {1, C::Left, u"sWebLabel9", u" 매일경제부동산", u"vip.mk.co.kr", u""},
    {1, C::Left, u"sWebLabel8", u" 중앙일보조인스랜드", u"www.joinsland.com", u""},
    {1, C::Left, u"sWebLabel7", u" 부동산뱅크", u"www.neonet.co.kr", u"/pricemain.asp"},
    {1, C::Left, u"sWebLabel6", u" 부동산써브 ", u"www.serve.co.kr", u"/news/news_list.asp"},
    {1, C::Left, u"sWebLabel5", u" 부동산114", u"www.r114.com", u"/z/news/open.asp?only=0&m_=6&g_=&silk_gnb="},
    {1, C::Right, u"linkMolitLandHousing", u" 국토부 토지주택 정보조회 Portal ", kMolit, u"/network/network.jsp?a=1&b=1"},
    {1, C::Right, u"linkMolitHousing", u" 국토부 서민주택정보 Portal ", kMolit, u"/network/network.jsp?a=1&b=2"},
    {1, C::Right, u"linkMolitMap", u" 국토부 부동산 지도 Portal ", kMolit, u"/network/network.jsp?a=1&b=3"},

    // 부동산 관련정보 SITE (second)
    {2, C::Left, u"sWebLabel17", u" 국가법령정보센터  ", u"www.law.go.kr", u"/main.html"},
    {2, C::Left, u"sWebLabel13", u" 한국공인중개사협회 ", u"www.kar.or.kr", u""},
    {2, C::Left, u"sWebLabel15", u" 국세청  ", u"www.nts.go.kr", u""},
    {2, C::Left, u"sWebLabel19", u" 인터넷 공매시스템 ", u"www.onbid.co.kr", u""},
    {2, C::Left, u"sWebLabel18", u" 법원경매정보 ", u"www.courtauction.go.kr", u""},
    {2, C::Left, u"sWebLabel90", u" 건설인허가전자민원시스템 (CALS)", u"cloud.eais.go.kr", u"/com/mainForm.do"},
    {2, C::Right, u"linkAcquisitionTax", u" 취득세 계산", u"www.wetax.go.kr", u"/?cmd=LPTIHA0R0"},
    {2, C::Right, u"linkCapitalGainsTax", u" 양도소득세 계산", kCapitalGainsGuide, u"/guide_yd/gageia72.jsp"},
    // An empty row that has always opened the same guide as the row above it.
    {2, C::Right, u"emptyCapitalGainsTax", u"", kCapitalGainsGuide, u"/guide_yd/gageia72.jsp"},
    {2, C::Right, u"linkTransactionReport", u" 부동산 거래신고 ", u"rtms.molit.go.kr", u"/index.do?cmd=mainList"},
};

} // namespace

QString SiteLink::address() const
{
    // A row with an empty host gives the empty string, not a bare scheme.
    if (!opens())
        return QString();
    // Scheme, host and path are joined with nothing added between them, so an empty path leaves
    // the address ending right after the host.
    QString url = QStringLiteral("http://");
    url.append(QStringView(host));
    url.append(QStringView(path));
    return url;
}

std::span<const SiteLink> siteLinks()
{
    return kLinks;
}

const SiteLink *findSiteLink(QStringView name)
{
    // A linear search that returns the first row with that object name. The comparison is exact,
    // case included, and an unknown name gives nullptr.
    for (const SiteLink &link : kLinks) {
        if (QStringView(link.name) == name)
            return &link;
    }
    return nullptr;
}

QString siteSectionCaption(int section)
{
    // Sections 1 and 2 share one caption. Any other number, whether negative or past the last
    // section, gives the empty text.
    switch (section) {
    case 0: return QStringLiteral("부동산 정보조회");
    case 1:
    case 2: return QStringLiteral("부동산 관련정보 SITE");
    }
    return QString();
}
