/*
 * Tests the site-link board and the about screen, each embedded in a container the way the main
 * window would embed it. The tests click labels and buttons and then check what the fake desktop
 * in the test context recorded as opened, along with the global gUrl and whether the shell menu is
 * enabled. The static board() table holds the expected captions and paths per section and column.
 * columnLabels() rebuilds those columns from widget positions, so the order the office sees on
 * screen is what gets compared. Closing is checked by waiting for the QPointer to the screen to
 * turn null.
 */
#include "Fakes.h"
#include "screens/links/LinkLabel.h"
#include "screens/links/TFAbout.h"
#include "screens/links/TFSiteInform.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

// A screen embedded the way the main window embeds it, with the menu bar taken away first.
template <typename S>
struct Embedded
{
    TestContext t;
    QWidget container;
    // QPointer turns null when the screen is destroyed, which is how the closing tests know it is
    // gone.
    QPointer<S> screen;

    Embedded()
    {
        // The menu starts disabled so the close tests can tell that closing turned it back on.
        t.shell.menuEnabled = false;
        container.resize(1100, 800);
        // Built with the container as parent before embedIn, so the screen belongs to the
        // container however embedIn places it.
        screen = new S(t.ctx, &container);
        screen->embedIn(&container);
        container.show();
    }
    template <typename W>
    W *find(const QString &name) const { return screen->template findChild<W *>(name); }
};

class TestLinks : public QObject
{
    Q_OBJECT
private slots:
    void linkOpensItsAddress_data();
    void linkOpensItsAddress();
    void deadRowsOpenNothing_data();
    void deadRowsOpenNothing();
    void boardShowsEveryRowInOrder();
    void boardCloses_data();
    void boardCloses();
    void aboutShowsVersionAndCloses();
};

void TestLinks::linkOpensItsAddress_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // The path column holds path plus query as left after the scheme and host are removed; empty
    // means the site's home page.
    QTest::addColumn<QString>("path");
    QTest::newRow("identity card") << u"sWebLabel16"_s << u" 주민등록증 진위확인 "_s
                                   << u"/main?a=AA090UserJuminIsCertApp&img=031"_s;
    QTest::newRow("transaction prices, home page") << u"sWebLabel11"_s
                                                   << u" 부동산 실거래가(국토부) "_s << QString();
    QTest::newRow("query with empty values") << u"sWebLabel5"_s << u" 부동산114"_s
                                             << u"/z/news/open.asp?only=0&m_=6&g_=&silk_gnb="_s;
    QTest::newRow("own address") << u"linkMolitMap"_s << u" 국토부 부동산 지도 Portal "_s
                                 << u"/network/network.jsp?a=1&b=3"_s;
    QTest::newRow("court auctions") << u"sWebLabel18"_s << u" 법원경매정보 "_s << QString();
    // This label has no caption of its own, yet a click opens the same page as the 양도소득세 row above
    // it.
    QTest::newRow("empty row opens the row above") << u"emptyCapitalGainsTax"_s << QString()
                                                   << u"/guide_yd/gageia72.jsp"_s;
}

void TestLinks::linkOpensItsAddress()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, path);
    Embedded<TFSiteInform> e;
    auto *label = e.find<QLabel>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), caption);

    // Clicks four pixels in at mid height, so the press lands on the label and not beside it.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, label->height() / 2));

    // The host is ours to choose; scheme, path and query are the board's.
    QCOMPARE(e.t.desktop.opened.size(), 1);
    const QUrl url = e.t.desktop.opened.first();
    QCOMPARE(url.scheme(), u"http"_s);
    QVERIFY(!url.host().isEmpty());
    QCOMPARE(url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority), path);
    // The global keeps the whole address, scheme and host included, as a string.
    QCOMPARE(e.t.global.gUrl, url.toString());
    QVERIFY(e.screen); // opening a link leaves the board open
}

void TestLinks::deadRowsOpenNothing_data()
{
    QTest::addColumn<QString>("name");
    // Both rows have a null path in board(), so a click must neither open a page nor set gUrl.
    QTest::newRow("onnara") << u"linkOnnara"_s;
    QTest::newRow("empty row") << u"emptyLookupRight4"_s;
}

void TestLinks::deadRowsOpenNothing()
{
    QFETCH(QString, name);
    Embedded<TFSiteInform> e;
    auto *label = e.find<QLabel>(name);
    QVERIFY(label);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, label->height() / 2));
    QVERIFY(e.t.desktop.opened.isEmpty());
    QVERIFY(e.t.global.gUrl.isEmpty());
    QVERIFY(e.screen);
}

namespace {

// The board as the office has always had it: section caption, then each column's rows top to
// bottom with what a click opens (path and query; "" the site's home page; null nothing).
struct BoardRow
{
    const char16_t *caption;
    const char16_t *path;
};
struct BoardSection
{
    const char16_t *caption;
    std::vector<BoardRow> left;
    std::vector<BoardRow> right;
};

// Built once on first use and shared by every later call; sections are numbered from one in the
// widget names, in this order.
const std::vector<BoardSection> &board()
{
    static const std::vector<BoardSection> sections{
        {u"부동산 정보조회",
         {{u" 주민등록증 진위확인 ", u"/main?a=AA090UserJuminIsCertApp&img=031"},
          {u" 운전면허증 진위확인 ", u"/jsp/ool/olq/OL_LcnsTruthYnRtvV.jsp"},
          {u" 서울부동산정보광장 ", u"/land/"},
          {u" 대법원 인터넷 등기소 ", u"/PMainJ.jsp"},
          {u" 민원24 ", u"/main?a=AA020InfoMainApp"},
          {u" 부동산 실거래가(국토부) ", u""},
          {u" 서울시지구단위계획 ", u"/4DUPIS/index.do"}},
         {{u" 토지정보시스템 ", u"/sis/main.do"},
          {u"", nullptr},
          {u" 도로명 주소찾기  ", u"/main/main.aspx"},
          {u"", nullptr},
          {u"", nullptr},
          {u"", nullptr},
          {u" 대한지적공사 ", u"/ikcsc/new/index.jsp"},
          {u" 한국토지주택공사 ", u""}}},
        {u"부동산 관련정보 SITE",
         {{u" 온나라부동산정보 ", nullptr},
          {u" 닥터아파트", u"/drnews/"},
          {u" 매일경제부동산", u""},
          {u" 중앙일보조인스랜드", u""},
          {u" 부동산뱅크", u"/pricemain.asp"},
          {u" 부동산써브 ", u"/news/news_list.asp"},
          {u" 부동산114", u"/z/news/open.asp?only=0&m_=6&g_=&silk_gnb="}},
         {{u" 국토부 토지주택 정보조회 Portal ", u"/network/network.jsp?a=1&b=1"},
          {u" 국토부 서민주택정보 Portal ", u"/network/network.jsp?a=1&b=2"},
          {u" 국토부 부동산 지도 Portal ", u"/network/network.jsp?a=1&b=3"}}},
        {u"부동산 관련정보 SITE",
         {{u" 국가법령정보센터  ", u"/main.html"},
          {u" 한국공인중개사협회 ", u""},
          {u" 국세청  ", u""},
          {u" 인터넷 공매시스템 ", u""},
          {u" 법원경매정보 ", u""},
          {u" 건설인허가전자민원시스템 (CALS)", u"/com/mainForm.do"}},
         {{u" 취득세 계산", u"/?cmd=LPTIHA0R0"},
          {u" 양도소득세 계산", u"/guide_yd/gageia72.jsp"},
          {u"", u"/guide_yd/gageia72.jsp"},
          {u" 부동산 거래신고 ", u"/index.do?cmd=mainList"}}},
    };
    return sections;
}

// The link labels of one column of a section, top to bottom.
QList<LinkLabel *> columnLabels(QWidget *section, int column)
{
    QList<QWidget *> holders;
    // Only direct children of the section that contain at least one LinkLabel count as column
    // holders; caption labels and spacers are passed over.
    for (QWidget *w : section->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->findChildren<LinkLabel *>().isEmpty())
            holders << w;
    // Sorting holders by x gives the left column as 0 and the right as 1.
    std::sort(holders.begin(), holders.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
    if (column >= holders.size())
        return {};
    QList<LinkLabel *> labels = holders.at(column)->findChildren<LinkLabel *>();
    // findChildren searches recursively and its order is not the screen order, so rows are sorted
    // by y, top to bottom.
    std::sort(labels.begin(), labels.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    return labels;
}

} // namespace

void TestLinks::boardShowsEveryRowInOrder()
{
    Embedded<TFSiteInform> e;
    // Lets queued events run before any geometry is read.
    QTest::qWait(1);
    int previousBottom = -1;
    for (int s = 0; s < int(board().size()); ++s) {
        const BoardSection &expected = board().at(s);
        auto *section = e.template find<QWidget>(u"section%1"_s.arg(s + 1));
        QVERIFY(section);
        QVERIFY(section->y() > previousBottom); // sections run downwards
        // The last pixel row of this section, so the next section must start strictly below it.
        previousBottom = section->y() + section->height() - 1;
        QStringList texts;
        for (auto *label : section->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            texts << label->text();
        QVERIFY2(texts.contains(QString::fromUtf16(expected.caption)), qPrintable(texts.join(u'|')));

        for (int column = 0; column < 2; ++column) {
            const std::vector<BoardRow> &rows = column == 0 ? expected.left : expected.right;
            const QList<LinkLabel *> labels = columnLabels(section, column);
            QCOMPARE(labels.size(), qsizetype(rows.size()));
            for (size_t r = 0; r < rows.size(); ++r) {
                LinkLabel *label = labels.at(qsizetype(r));
                const QString caption = QString::fromUtf16(rows[r].caption);
                QCOMPARE(label->text(), caption);
                QVERIFY(label->isVisible());
                // Every link row, including the captionless ones, must use a 16 px font.
                QCOMPARE(label->font().pixelSize(), 16);

                // A click opens the row's page over plain http, or nothing at all.
                e.t.desktop.opened.clear();
                QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, label->height() / 2));
                // A null path means the click must open nothing; an empty path still opens the
                // site's home page.
                if (!rows[r].path) {
                    QVERIFY2(e.t.desktop.opened.isEmpty(), qPrintable(caption));
                    continue;
                }
                QCOMPARE(e.t.desktop.opened.size(), 1);
                const QUrl url = e.t.desktop.opened.first();
                QCOMPARE(url.scheme(), u"http"_s);
                QVERIFY(!url.host().isEmpty());
                const QString path = url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
                QCOMPARE(path, QString::fromUtf16(rows[r].path));
            }
        }
    }
}

void TestLinks::boardCloses_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("sBitBtn1") << true;
    // The background double-click must reach the panel itself, which is why the chosen point is
    // checked to have no child widget.
    QTest::newRow("double-click on the background") << false;
}

void TestLinks::boardCloses()
{
    QFETCH(bool, byButton);
    Embedded<TFSiteInform> e;
    if (byButton) {
        auto *button = e.find<QPushButton>(u"sBitBtn1"_s);
        QVERIFY(button);
        QCOMPARE(button->text(), u"닫기"_s);
        QCOMPARE(button->accessibleName(), u"닫기"_s);
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        auto *board = e.find<QWidget>(u"sPanel2"_s);
        QVERIFY(board);
        // Five pixels in from the bottom-right corner, a spot that the assertion below requires to
        // be empty.
        const QPoint background(board->width() - 5, board->height() - 5);
        QCOMPARE(board->childAt(background), nullptr);
        QTest::mouseDClick(board, Qt::LeftButton, {}, background);
    }
    // Waits, because the screen may be deleted later from the event loop rather than at once.
    QTRY_VERIFY(e.screen.isNull());
    QVERIFY(e.t.shell.menuEnabled);
    // Closing must not open any page along the way.
    QVERIFY(e.t.desktop.opened.isEmpty());
}

void TestLinks::aboutShowsVersionAndCloses()
{
    Embedded<TFAbout> e;
    QStringList texts;
    for (auto *label : e.screen->findChildren<QLabel *>())
        texts << label->text();
    // The version text may sit in any label of the screen, nested or not.
    QVERIFY(texts.contains(u"Version 1.01 (1028)"_s));

    auto *button = e.find<QPushButton>(u"b_Close"_s);
    QVERIFY(button);
    QCOMPARE(button->text(), u" 확인"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(e.screen.isNull());
    QVERIFY(e.t.shell.menuEnabled);
}

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
