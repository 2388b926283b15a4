#include "Fakes.h"
#include "screens/links/LinkLabel.h"
#include "screens/links/SiteLinks.h"
#include "screens/links/TFAbout.h"
#include "screens/links/TFSiteInform.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// A screen embedded the way the main window embeds it, with the menu bar taken away first.
template <typename S>
struct Embedded
{
    TestContext t;
    QWidget container;
    QPointer<S> screen;

    Embedded()
    {
        t.shell.menuEnabled = false;
        container.resize(1100, 800);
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
    const SiteLink *link = findSiteLink(name);
    QVERIFY(link && link->opens());

    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, label->height() / 2));

    const QString expected = u"http://"_s + QString::fromUtf16(link->host) + path;
    QCOMPARE(e.t.desktop.opened.size(), 1);
    QCOMPARE(e.t.desktop.opened.first().toString(), expected);
    QCOMPARE(e.t.global.gUrl, expected);
    QVERIFY(e.screen); // opening a link leaves the board open
}

void TestLinks::deadRowsOpenNothing_data()
{
    QTest::addColumn<QString>("name");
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

void TestLinks::boardShowsEveryRowInOrder()
{
    Embedded<TFSiteInform> e;
    int previousY = -1;
    const SiteLink *previous = nullptr;
    for (const SiteLink &link : siteLinks()) {
        auto *label = e.find<LinkLabel>(QString::fromUtf16(link.name));
        QVERIFY2(label, qPrintable(QString::fromUtf16(link.name)));
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QString::fromUtf16(link.caption));
        QCOMPARE(label->font().pixelSize(), 16);
        const int y = label->mapTo(e.screen.data(), QPoint()).y();
        // Rows of one column run downwards; a new section starts below the one before.
        if (previous && (previous->column == link.column || previous->section != link.section))
            QVERIFY2(y > previousY, qPrintable(QString::fromUtf16(link.name)));
        previousY = y;
        previous = &link;
    }
}

void TestLinks::boardCloses_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("sBitBtn1") << true;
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
        const QPoint background(board->width() - 5, board->height() - 5);
        QCOMPARE(board->childAt(background), nullptr);
        QTest::mouseDClick(board, Qt::LeftButton, {}, background);
    }
    QTRY_VERIFY(e.screen.isNull());
    QVERIFY(e.t.shell.menuEnabled);
    QVERIFY(e.t.desktop.opened.isEmpty());
}

void TestLinks::aboutShowsVersionAndCloses()
{
    Embedded<TFAbout> e;
    QStringList texts;
    for (auto *label : e.screen->findChildren<QLabel *>())
        texts << label->text();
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
