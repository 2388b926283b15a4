/*
 * Tests the explanation form's print report. Documents come either from printing a filled form
 * through the fixture or straight from ExplainReport::build. The checks cover label values, tick
 * marks, fonts, wrapping and clipping, positions on the A4 page, and the text of a rendered PDF.
 * Helpers in the anonymous namespace fill a residential document through the fixture's widgets,
 * capture the last print job, extract PDF text with pdftotext and count frames. Tests that print
 * call fill before printed, because printing reads what the form saved. Other tests pass build a
 * form kind, a version date and a map of preset label values.
 */
#include "ExplainFixture.h"
#include "LayoutCheck.h"

#include "reports/PageRenderer.h"
#include "reports/explain/ExplainReport.h"

#include <QCheckBox>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace ExplainForm;

namespace {

// A residential document filled in every section, as the broker would.
void fill(ExplainFixture &f)
{
    // The contract carries a second broker so the second office's label (q_1702) has a value. A
    // failing QVERIFY here returns from fill only, so the calling test records the failure and
    // goes on.
    QVERIFY(f.insertContract(
        ExplainFixture::withSecondBroker(ExplainFixture::contract(1, u"아파트"_s, u"매매"_s, 350000000))));
    f.open(1);
    // Picks the editor by lookup: a QLineEdit if the name resolves to one, otherwise a
    // QPlainTextEdit. Callers therefore pass only a name and text without knowing which editor
    // each field uses.
    auto set = [&f](const QString &n, const QString &t) {
        if (auto *e = f.c<QLineEdit>(n))
            e->setText(t);
        else
            f.c<QPlainTextEdit>(n)->setPlainText(t);
    };
    // A click toggles, so these boxes start unticked when the form opens. Ticking 018 is what lets
    // the 019 text print, which labelsOfAFilledDocument relies on.
    f.c<QCheckBox>(u"012"_s)->click();
    f.c<QCheckBox>(u"018"_s)->click();
    set(u"019"_s, u"임대차계약서 사본"_s);
    set(u"107"_s, u"2005"_s);
    set(u"111"_s, u"남향"_s);
    set(u"112"_s, u"거실"_s);
    set(u"201"_s, u"소유자 김갑동\n1. 2020.01.05 매매\n2. 2021.03.01 근저당권 설정 채권최고액 금 120,000,000원\n"
                  u"3. 2022.07.15 전세권 설정\n4. 2023.11.30 말소"_s);
    set(u"301"_s, u"제2종일반주거지역"_s);
    set(u"304"_s, u"60"_s);
    // Radio buttons are clicked rather than set, so the form's own group handling runs. Each click
    // selects one option in its group, and oneMarkPerGroup counts those selections.
    f.c<QRadioButton>(u"310"_s)->click();
    set(u"401"_s, u"8"_s);
    set(u"402"_s, u"12"_s);
    set(u"407"_s, u"강남역"_s);
    f.c<QRadioButton>(u"409"_s)->click();
    set(u"410"_s, u"5"_s);
    set(u"420"_s, u"역삼초등"_s);
    set(u"423"_s, u"10"_s);
    f.c<QRadioButton>(u"417"_s)->click();
    f.c<QRadioButton>(u"502"_s)->click();
    set(u"603"_s, u"고압 송전탑 300m"_s);
    set(u"702"_s, u"₩5,200,000"_s);
    set(u"801"_s, u"1.1"_s);
    set(u"901"_s, u"임차인 없음"_s);
    f.c<QRadioButton>(u"1002"_s)->click();
    set(u"1003"_s, u"욕실 세면대"_s);
    f.c<QRadioButton>(u"1031"_s)->click();
    set(u"1037"_s, u"붙박이장"_s);
    f.c<QRadioButton>(u"1107"_s)->click();
    f.c<QRadioButton>(u"1203"_s)->click();
    set(u"1204"_s, u"앞 건물"_s);
    f.c<QCheckBox>(u"1305"_s)->click();
    // Saving stores the entered values. The last message must match the insert confirmation
    // exactly, including its surrounding blanks.
    f.save();
    QCOMPARE(f.t.messages.lastText(), u" Data INSERT OK !!!  "_s);
}

// Invokes the form's print slot by name through the meta-object system and returns the document of
// the last captured job. If no job was captured it returns an empty document, so callers fail on
// their page count instead of reading a missing job.
Report::Document printed(ExplainFixture &f)
{
    QMetaObject::invokeMethod(f.doc.get(), "b_PrintClick");
    if (f.t.printOutput.jobs.isEmpty())
        return {};
    return f.t.printOutput.jobs.last().doc;
}

// Runs pdftotext in layout mode, writing to standard output ("-"), and waits up to 30 seconds. If
// the tool is missing or fails, the result is an empty string.
QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Frames are the boxes of the form's grid; every other item kind counts zero.
int countFrames(const Report::Page &page)
{
    int n = 0;
    for (const Report::Item &i : page.items)
        n += i.kind == Report::ItemKind::Frame ? 1 : 0;
    return n;
}

} // namespace

// Each private slot runs as one test case; a slot ending in _data supplies the rows for the test
// of the same name.
class TestExplainPrint : public QObject
{
    Q_OBJECT

private slots:
    void everyItemHasItsLabel();
    void labelsOfAFilledDocument();
    void oneMarkPerGroup();
    void memoWrapsInItsBox();
    void renderedPdf();
    void ordinaryValuesAreNeitherCutNorOverprinted();
    void fontsOfTheForm_data();
    void fontsOfTheForm();
    void placeholdersPrintNothing();
    void placesToSign_data();
    void placesToSign();
    void landTaxBox_data();
    void landTaxBox();
    void nonResidentialSecondPage_data();
    void nonResidentialSecondPage();
};

void TestExplainPrint::everyItemHasItsLabel()
{
    // Label names known to the EH builder are compared with those derived from the residential
    // item model. Both lists are sorted so order does not matter, while a duplicate or missing
    // name still shows as a mismatch.
    const QStringList labels = ExplainReport::labelNames(u"EH"_s);
    QStringList expected;
    for (const Item &i : residential().items)
        expected << i.labelName();
    QStringList sorted = labels;
    sorted.sort();
    expected.sort();
    QCOMPARE(sorted, expected); // each once, none missing, none extra

    // An invalid QDate and an empty value map give the blank EH form.
    const Report::Document doc = ExplainReport::build(u"EH"_s, QDate(), {});
    QCOMPARE(doc.pages.size(), 2);
    // The grid of the form: about a hundred boxes a page.
    QVERIFY(countFrames(doc.pages.at(0)) > 80);
    QVERIFY(countFrames(doc.pages.at(1)) > 80);
    // Everything stays on the A4 sheet inside its margins.
    for (const Report::Page &page : doc.pages)
        for (const Report::Item &i : page.items) {
            // Bounds carry 0.1 mm of tolerance: 5 mm side margins on the 210 mm width, 7 mm at the
            // top and 5 mm at the bottom of the 297 mm height. The message names the offending
            // item by its text and name.
            QVERIFY2(i.mm.left() >= 4.9 && i.mm.right() <= 205.1, qPrintable(i.text + i.name));
            QVERIFY2(i.mm.top() >= 6.9 && i.mm.bottom() <= 297 - 4.9, qPrintable(i.text + i.name));
        }
}

void TestExplainPrint::labelsOfAFilledDocument()
{
    ExplainFixture f;
    fill(f);
    const Report::Document doc = printed(f);
    QCOMPARE(doc.pages.size(), 2);
    // A tick marks boxes that were clicked or default radios, and empty strings are the unchosen
    // alternatives. Amounts get a won sign and thousands separators. Traced: 0.4 (q_1307) percent
    // of 350,000,000 is 1,400,000 (q_1301), a tenth of that is 140,000 (q_1302), and their sum is
    // 1,540,000 (q_1304).
    const QList<std::pair<QString, QString>> expected{
        {u"q_002"_s, u"√"_s},
        {u"q_001"_s, QString()},
        {u"q_003"_s, u"√"_s},
        {u"q_012"_s, u"√"_s},
        {u"q_019"_s, u"임대차계약서 사본"_s},
        {u"q_020"_s, u"해당없음"_s},
        {u"q_101"_s, u"서울특별시 강남구 테헤란로 123"_s},
        {u"q_112"_s, u"거실"_s},
        {u"q_114"_s, u"√"_s},
        {u"q_203"_s, u"해당없음"_s},
        {u"q_304"_s, u"60"_s},
        {u"q_310"_s, u"√"_s},
        {u"q_407"_s, u"강남역"_s},
        {u"q_409"_s, u"√"_s},
        {u"q_421"_s, u"√"_s},
        {u"q_417"_s, u"√"_s},
        {u"q_502"_s, u"√"_s},
        {u"q_603"_s, u"고압 송전탑 300m"_s},
        {u"q_701"_s, u"₩350,000,000"_s},
        {u"q_702"_s, u"₩5,200,000"_s},
        {u"q_801"_s, u"1.1"_s},
        {u"q_901"_s, u"임차인 없음"_s},
        {u"q_1003"_s, u"욕실 세면대"_s},
        {u"q_1030"_s, u"√"_s},
        {u"q_1031"_s, u"√"_s},
        {u"q_1033"_s, QString()},
        {u"q_1108"_s, QString()},
        {u"q_1107"_s, u"√"_s},
        {u"q_1204"_s, u"앞 건물"_s},
        {u"q_1301"_s, u"₩1,400,000"_s},
        {u"q_1302"_s, u"₩140,000"_s},
        {u"q_1304"_s, u"₩1,540,000"_s},
        {u"q_1305"_s, u"√"_s},
        {u"q_1306"_s, u"₩350,000,000"_s},
        {u"q_1307"_s, u"0.4"_s},
        {u"q_1308"_s, u"0"_s},
        {u"q_yy"_s, u"2026"_s},
        {u"q_mm"_s, u"02"_s},
        {u"q_dd"_s, u"27"_s},
        {u"q_1402"_s, u"법인번호"_s},
        {u"q_1405"_s, u"주식회사 한빛"_s},
        {u"q_1505"_s, u"홍길동"_s},
        {u"q_1602"_s, u"한빛공인중개사사무소"_s},
        {u"q_1702"_s, u"잠실공인중개사사무소"_s},
    };
    // QVERIFY2 is used instead of QCOMPARE so the failure message names the label alongside what
    // was actually printed.
    for (const auto &[name, text] : expected)
        QVERIFY2(doc.label(name) == text, qPrintable(name + u": "_s + doc.label(name)));

    // The other evidence is printed only while its box is ticked.
    f.c<QCheckBox>(u"018"_s)->click();
    // The second click unticks 018, so the re-printed document leaves q_019 empty even though its
    // text is still in the form.
    QCOMPARE(printed(f).label(u"q_019"_s), QString());
}

void TestExplainPrint::oneMarkPerGroup()
{
    ExplainFixture f;
    fill(f);
    const Report::Document doc = printed(f);
    // marks counts ticks per radio group. groups collects every group, so a group that received no
    // tick is still checked against its expectation.
    QHash<QString, int> marks;
    QSet<QString> groups;
    for (const Item &i : residential().items) {
        if (i.kind != Kind::Radio)
            continue;
        groups.insert(i.group);
        if (doc.label(i.labelName()) == u"√")
            ++marks[i.group];
    }
    for (const QString &g : groups) {
        // The two groups without a default are empty until chosen; 307 stays so here.
        const int expected = g == u"307" ? 0 : 1;
        // marks.value returns 0 for a group that was never ticked, which is what group 307 must
        // show.
        QVERIFY2(marks.value(g) == expected, qPrintable(g));
    }
    // Every mark label holds a tick or nothing.
    for (const Item &i : residential().items)
        if (i.kind == Kind::Check || i.kind == Kind::Radio)
            QVERIFY(doc.label(i.labelName()).isEmpty() || doc.label(i.labelName()) == u"√");
}

void TestExplainPrint::memoWrapsInItsBox()
{
    ExplainFixture f;
    fill(f);
    Report::Document doc = printed(f);
    // labels returns pointers into doc, so layoutText and later setLabel calls act on the
    // document's own item. The memo box must be 9 mm tall and about 44.6 mm wide.
    const QList<Report::Item *> memo = doc.labels(u"q_201"_s);
    QCOMPARE(memo.size(), 1);
    QVERIFY(memo.first()->wrap);
    QCOMPARE(memo.first()->mm.height(), 9.0);
    QVERIFY(qAbs(memo.first()->mm.width() - 44.6) < 1);
    QVERIFY(memo.first()->text.startsWith(u"소유자 김갑동\n1. 2020.01.05 매매"_s));
    // Five lines (wrapped further) are set smaller, down to the readable floor, and what still
    // does not fit is cut with a visible mark inside the box.
    const Report::TextLayout set = Report::layoutText(*memo.first());
    QCOMPARE(set.font.pointSize, Report::kSmallestValuePt);
    QVERIFY(set.clipped);
    QVERIFY(set.lines.last().text.endsWith(Report::kClippedMark));
    // Each placed line is shrunk by 0.01 mm on every side before the contains test, so a line
    // lying exactly on the box edge still passes despite floating-point rounding.
    for (const Report::PlacedLine &line : set.lines)
        QVERIFY(memo.first()->mm.contains(line.mm.adjusted(0.01, 0.01, -0.01, -0.01)));
    // A long location is set smaller, then on two lines, whole and inside its cell.
    doc.setLabel(u"q_101"_s, u"경기도 성남시 분당구 판교역로 235 에이치스퀘어 엔동 7층 701호 (삼평동, 판교테크노밸리)"_s);
    // setLabel changed doc in place, so the first q_101 item now holds the long address and is
    // laid out afresh.
    const Report::Item *location = doc.labels(u"q_101"_s).first();
    const Report::TextLayout address = Report::layoutText(*location);
    QVERIFY(!address.clipped);
    QVERIFY(address.lines.size() <= 2);
    QVERIFY(address.font.pointSize >= Report::kSmallestValuePt);
    // An empty fault list from LayoutCheck for the first page is the pass condition after the
    // address change.
    QCOMPARE(LayoutCheck::faults(doc.pages.first()), QStringList());
}

void TestExplainPrint::renderedPdf()
{
    ExplainFixture f;
    fill(f);
    const Report::Document doc = printed(f);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"explain.pdf"_s);
    // writePdf must report success. If BROKER_KEEP_PDF is set, the file is copied to that path
    // before the temporary directory is removed.
    QVERIFY(Report::writePdf(doc, pdf));
    if (const QByteArray keep = qgetenv("BROKER_KEEP_PDF"); !keep.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    // pdftotext lays out blanks its own way; compare with the runs of blanks collapsed.
    const QString raw = pdfText(pdf);
    // Form feeds separate pdftotext's pages. Turning them into newlines and calling simplified
    // collapses every run of whitespace to one space. The fixed captions below are simplified the
    // same way, so spacing inside them, such as in 유  의  사  항, matches.
    const QString text = QString(raw).replace(u'\f', u'\n').simplified();
    // Setup installs pdftotext; without it this check would pass unseen.
    QVERIFY2(!raw.isEmpty(), "pdftotext gave no text: is poppler-utils installed (scripts/setup)?");
    // pdftotext ends each page with a form feed, so two form feeds mean two pages.
    QCOMPARE(raw.count(u'\f'), 2); // two pages
    for (const QString &fixed :
         {u"중개대상물 확인ㆍ설명서[Ⅰ] (주거용 건축물)"_s, u"(제1쪽)"_s, u"(제2쪽)"_s, u"유  의  사  항"_s,
          u"I. 중개업자 기본 확인사항"_s, u"Ⅱ. 중개업자 세부 확인사항"_s, u"Ⅲ. 중개수수료 등에 관한 사항"_s,
          u"건축물대장"_s, u"판매 및"_s, u"거래규제사항"_s, u"서명 또는 날인"_s, u"210mm×297mm"_s})
        QVERIFY2(text.contains(fixed.simplified()), qPrintable(fixed));
    for (const QString &value : {u"서울특별시 강남구 테헤란로 123"_s, u"₩1,540,000"_s, u"잠실공인중개사사무소"_s,
                                 u"임대차계약서"_s, u"√"_s})
        QVERIFY2(text.contains(value), qPrintable(value));
}

// Values of ordinary length, among them the ones that overprinted captions before: each keeps
// to its cell whole, without a cut.
void TestExplainPrint::ordinaryValuesAreNeitherCutNorOverprinted()
{
    ExplainFixture f;
    fill(f);
    Report::Document doc = printed(f);
    const QList<std::pair<QString, QString>> typed{
        {u"q_101"_s, u"경기도 성남시 분당구 판교역로 235 에이치스퀘어 엔동 7층"_s}, // 30 characters
        {u"q_1401"_s, u"서울특별시 서초구 서초대로 77 한빛빌딩 12층 1203호"_s},
        {u"q_1501"_s, u"경기도 성남시 분당구 판교역로 235 에이치스퀘어"_s},
        {u"q_1601"_s, u"서울특별시 마포구 월드컵로 10 한빛빌딩 1층"_s}, // 25 characters
        {u"q_1701"_s, u"서울특별시 송파구 잠실로 1 롯데월드타워 3층"_s},
        {u"q_407"_s, u"강남역사거리정류장"_s},
        {u"q_411"_s, u"신분당선 강남역"_s},
        {u"q_111"_s, u"남동향"_s},
        {u"q_112"_s, u"거실 창 기준"_s},
        {u"q_019"_s, u"임대차계약서 사본"_s},
        {u"q_603"_s, u"고압 송전탑 300m"_s},
        {u"q_1405"_s, u"주식회사 한빛건설개발"_s},
    };
    // QVERIFY on setLabel fails the test if a name is not accepted, so no value below is silently
    // skipped.
    for (const auto &[name, text] : typed)
        QVERIFY(doc.setLabel(name, text));
    if (const QByteArray keep = qgetenv("BROKER_KEEP_PDF"); !keep.isEmpty())
        Report::writePdf(doc, QString::fromLocal8Bit(keep) + u"-explain-ordinary.pdf"_s);
    for (int n = 0; n < doc.pages.size(); ++n) {
        // The page number passed to faults is 1-based. All faults on a page are joined into one
        // failure message.
        const QStringList faults = LayoutCheck::faults(doc.pages.at(n), n + 1);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
    for (const auto &[name, text] : typed) {
        // Only the first item carrying each name is laid out; it must fit whole, without the
        // clipped flag.
        const Report::TextLayout set = Report::layoutText(*doc.labels(name).first());
        QVERIFY2(!set.clipped, qPrintable(name));
    }
}

void TestExplainPrint::fontsOfTheForm_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("pointSize");
    // Family names are taken from Report::Font, so the expected families follow whatever the sans
    // and serif fonts resolve to.
    const QString gothic = Report::Font::sans(1).family;
    const QString batang = Report::Font::serif(1).family;
    // Elements without a font of their own take the page default, 맑은 고딕 13 px.
    QTest::newRow("q_901 unregistered rights") << u"q_901"_s << gothic << 9.75;
    QTest::newRow("q_1305 VAT box") << u"q_1305"_s << gothic << 9.75;
    QTest::newRow("q_1402 identity kind") << u"q_1402"_s << gothic << 9.75;
    // Data texts in 함초롬바탕 13 px, the rights memos 12 px, check marks 맑은 고딕 12 px.
    QTest::newRow("q_101 location") << u"q_101"_s << batang << 9.75;
    QTest::newRow("q_201 rights memo") << u"q_201"_s << batang << 9.0;
    QTest::newRow("q_1031 check mark") << u"q_1031"_s << gothic << 9.0;
}

void TestExplainPrint::fontsOfTheForm()
{
    QFETCH(QString, label);
    QFETCH(QString, family);
    QFETCH(double, pointSize);
    Report::Document doc = ExplainReport::build(u"EH"_s, QDate(), {});
    const QList<Report::Item *> items = doc.labels(label);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->font.family, family);
    QCOMPARE(items.first()->font.pointSize, pointSize);
}

// Older documents imported the lists' placeholder as 지목 and 구조.
void TestExplainPrint::placeholdersPrintNothing()
{
    // The map presets label values. q_103 and q_110 hold the list placeholder and print empty.
    // q_104 holds a real choice and prints as is. q_108 keeps the same placeholder word because
    // that field is typed rather than chosen from a list.
    const Report::Document doc = ExplainReport::build(u"EH"_s, QDate(), {{u"q_103"_s, u"선택"_s}, {u"q_110"_s, u"선택"_s}, {u"q_104"_s, u"대"_s}, {u"q_108"_s, u"선택"_s}});
    QCOMPARE(doc.label(u"q_103"_s), QString());
    QCOMPARE(doc.label(u"q_110"_s), QString());
    QCOMPARE(doc.label(u"q_104"_s), u"대"_s);
    QCOMPARE(doc.label(u"q_108"_s), u"선택"_s); // typed, not chosen from a list
}

void TestExplainPrint::placesToSign_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QDate>("version");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("places");
    const QDate current(2020, 10, 27);
    // The land and timber forms set them in italics, the building forms upright. Today's forms
    // have each office's 소속공인중개사 sign too.
    QTest::newRow("ET") << u"ET"_s << QDate() << true << 4;
    QTest::newRow("ET 2020-10-27") << u"ET"_s << current << true << 6;
    QTest::newRow("EG") << u"EG"_s << QDate() << true << 4;
    QTest::newRow("EG 2020-10-27") << u"EG"_s << current << true << 6;
    QTest::newRow("EH") << u"EH"_s << QDate() << false << 4;
    QTest::newRow("EB") << u"EB"_s << QDate() << false << 4;
}

// "서명 또는 날인" of the two parties and "서명 및 날인" of the brokers.
void TestExplainPrint::placesToSign()
{
    QFETCH(QString, kind);
    QFETCH(QDate, version);
    QFETCH(bool, italic);
    const Report::Document doc = ExplainReport::build(kind, version, {});
    // Every text item containing either phrase counts as one place and must carry the expected
    // italic flag. QTEST then compares the total with the "places" column.
    int places = 0;
    for (const Report::Page &page : doc.pages)
        for (const Report::Item &i : page.items)
            if (i.kind == Report::ItemKind::Text
                && (i.text.contains(u"서명 또는 날인"_s) || i.text.contains(u"서명 및 날인"_s))) {
                ++places;
                QVERIFY2(i.font.italic == italic, qPrintable(i.text));
            }
    QTEST(places, "places");
}

void TestExplainPrint::landTaxBox_data()
{
    QTest::addColumn<QDate>("version");
    QTest::newRow("original") << QDate();
    QTest::newRow("2020-10-27") << QDate(2020, 10, 27);
}

// The land form's tax line reads "[    ]  : 부가가치세 포함", its tick inside the brackets.
void TestExplainPrint::landTaxBox()
{
    QFETCH(QDate, version);
    // The land form is built with q_1305 preset to a tick so that the tick item has text to place.
    const Report::Document doc = ExplainReport::build(u"ET"_s, version, {{u"q_1305"_s, u"√"_s}});
    const Report::Item *line = nullptr;
    const Report::Item *tick = nullptr;
    int lines = 0;
    for (const Report::Page &page : doc.pages)
        for (const Report::Item &i : page.items) {
            if (i.kind == Report::ItemKind::Text && i.text.contains(u"부가가치세 포함"_s)) {
                line = &i;
                ++lines;
            }
            if (i.name == u"q_1305")
                tick = &i;
        }
    QCOMPARE(lines, 1);
    QVERIFY(line && tick);
    QCOMPARE(line->text, u"[    ]  : 부가가치세 포함"_s);
    // The brackets end at the line's left edge plus the measured width of "[    ]" in the line's
    // own font. The tick's centre must fall between those two points and lie within 0.5 mm of the
    // line's vertical centre.
    const double bracketsEnd = line->mm.left() + Report::textWidthMm(u"[    ]"_s, line->font);
    QVERIFY(tick->mm.center().x() > line->mm.left() && tick->mm.center().x() < bracketsEnd);
    QVERIFY(qAbs(tick->mm.center().y() - line->mm.center().y()) < 0.5);
}

void TestExplainPrint::nonResidentialSecondPage_data()
{
    // The first line of a region's caption (or text) and the region's top and bottom, in mm
    // from the top of the band.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    // Adds one named row carrying the caption and the region's band limits in mm.
    auto row = [](const char *name, const QString &caption, double top, double bottom) {
        QTest::newRow(name) << caption << top << bottom;
    };
    row("amounts", u"⑥거래예정금액 등"_s, 15, 32);
    row("taxes", u"⑦취득시부담할"_s, 32, 44);
    row("heading II", u"Ⅱ. 중개업자 세부 확인사항"_s, 44, 52);
    row("unregistered rights", u"⑧실제권리관계 또는"_s, 52, 72);
    row("facilities", u"⑨내ㆍ외부"_s, 72, 149);
    row("walls", u"⑩벽면"_s, 149, 164);
    row("heading III", u"Ⅲ. 중개수수료 등에 관한 사항"_s, 164, 170);
    row("commission", u"⑪중개수수료"_s, 170, 202);
    row("receipt", u"「공인중개사의 업무 및 부동산 거래신고에 관한 법률」"_s, 202, 219);
    // The seller and buyer regions meet at 231.5 mm; the comparison rounds to 0.1 mm, so this
    // half-millimetre boundary is matched exactly.
    row("seller", u"매 도 인"_s, 219, 231.5);
    row("buyer", u"매 수 인"_s, 231.5, 244);
    row("brokers", u"중개업자"_s, 244, 281);
}

// The regions of the non-residential form's second page stand where the form has them: the
// box at the left edge that holds each region's caption.
void TestExplainPrint::nonResidentialSecondPage()
{
    QFETCH(QString, caption);
    QFETCH(double, top);
    QFETCH(double, bottom);
    const Report::Document doc = ExplainReport::build(u"EB"_s, QDate(), {});
    const Report::Page &page = doc.pages.at(1);
    // Band positions are measured from the 7 mm top margin, and caption boxes sit at the 5 mm left
    // margin.
    const double bandTop = 7; // the page's top margin
    const double left = 5;
    const Report::Item *text = nullptr;
    // The && !text condition keeps the first text item whose text starts with the caption, even
    // when later items match too.
    for (const Report::Item &i : page.items)
        if (i.kind == Report::ItemKind::Text && i.text.startsWith(caption) && !text)
            text = &i;
    QVERIFY2(text, qPrintable(caption));
    const Report::Item *box = nullptr;
    // Among frames at the left edge (within 0.05 mm) that contain the text's centre, the shortest
    // wins. This picks the caption's own box rather than a taller frame enclosing it.
    for (const Report::Item &i : page.items)
        if (i.kind == Report::ItemKind::Frame && qAbs(i.mm.left() - left) < 0.05 && i.mm.contains(text->mm.center())
            && (!box || i.mm.height() < box->mm.height()))
            box = &i;
    QVERIFY(box);
    // Offsets are rounded to 0.1 mm before comparing. For example, a top at 22.04 mm gives (22.04
    // − 7) × 10 = 150.4, which rounds to 150, that is 15.0.
    QCOMPARE(qRound((box->mm.top() - bandTop) * 10) / 10.0, top);
    QCOMPARE(qRound((box->mm.bottom() - bandTop) * 10) / 10.0, bottom);
}

// QTEST_MAIN generates main for this test class. The moc include is needed because a Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(TestExplainPrint)
#include "tst_explain_print.moc"
