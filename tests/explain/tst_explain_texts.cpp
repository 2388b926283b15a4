#include "ExplainFixture.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace ExplainForm;

// The fixed texts of the screens as the broker reads them: the calculation note of a monthly
// rent in the wording of the document's form, and the captions and blanks of the rows.
class TestExplainTexts : public QObject
{
    Q_OBJECT

private slots:
    void calculationNote_data() { addKindRows(); }
    void calculationNote();
    void rowTexts_data();
    void rowTexts();
};

namespace {

// Every fixed text of the two pages on the screen, the captions' cells included.
QStringList shownTexts(const ExplainDocument &doc)
{
    QStringList shown;
    const QWidget *paper = doc.findChild<QWidget *>(u"DocumentPaper"_s);
    if (!paper)
        return shown;
    for (const QLabel *l : paper->findChildren<QLabel *>())
        shown << l->text();
    return shown;
}

} // namespace

// The note shows how a monthly rent became the base amount; a later form calls the commission
// 중개보수, as its caption does, the original forms 중개수수료.
void TestExplainTexts::calculationNote()
{
    QFETCH(QString, kind);
    const ExplainKind &k = explainKind(kind);
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(41, u"아파트"_s, u"월세"_s, 1e7, 4e5)));
    f.open(41, kind);
    const QString note = f.doc->findChild<QLabel *>(u"slbl_SSR"_s)->text();
    const QString word = k.version.isValid() ? u"중개보수"_s : u"중개수수료"_s;
    QCOMPARE(note, word + u" 계산내역 : [₩10,000,000+(₩400,000*100)]"_s);

    // The rate typed by hand leaves the note; a sale has none and shows the caption.
    f.type(u"1307"_s, u"0.3"_s);
    QCOMPARE(f.doc->findChild<QLabel *>(u"slbl_SSR"_s)->text(), note);
    QVERIFY(f.insertContract(ExplainFixture::contract(42, u"아파트"_s, u"매매"_s, 1e8)));
    f.open(42, kind);
    QCOMPARE(f.doc->findChild<QLabel *>(u"slbl_SSR"_s)->text(), word + u" 계산 내역 :"_s);
}

void TestExplainTexts::rowTexts_data()
{
    // Texts that must stand as labels of their own, fragments that must be read somewhere, and
    // fragments that must not.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("fragments");
    QTest::addColumn<QStringList>("absent");
    const QStringList landLabels{u"면  적"_s, u"지  목"_s, u"공부상 지목 "_s, u"실제이용 상태 "_s, u"취득세 "_s};
    const QStringList landFragments{u"( "_s,
                                    u" ) 정류장,    소요시간:( "_s,
                                    u" ) 역,    소요시간:( "_s,
                                    u" , "_s,
                                    u" )     약 ( "_s,
                                    u" )분"_s,
                                    u"   (종류 및 위치  : "_s};
    const QStringList landAbsent{u"면  적(㎡)"_s, u"지목:"_s, u"취 득 세"_s, u"(종류 및 위치 : "_s, u"약 {"_s};
    for (const QString &kind : explainVersions(u"ET"_s))
        QTest::newRow(qPrintable(kind)) << kind << landLabels << landFragments << landAbsent;
    for (const QString &kind : explainVersions(u"EG"_s))
        QTest::newRow(qPrintable(kind)) << kind << QStringList{u"취득세 "_s} << QStringList{u" %      농어촌특별세 "_s}
                                        << QStringList{u"취 득 세"_s};
    // The buildings share the bus, subway and tax rows.
    for (const QString &kind : {u"EH"_s, u"EB"_s})
        QTest::newRow(qPrintable(kind)) << kind << QStringList{u"취득세 "_s}
                                        << QStringList{u" ) 정류장,    소요시간:( "_s, u" )     약 ( "_s, u" )분"_s}
                                        << QStringList{u"취 득 세"_s};
}

void TestExplainTexts::rowTexts()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, fragments);
    QFETCH(QStringList, absent);
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(43, u"토지"_s, u"매매"_s, 1e8)));
    f.open(43, kind);
    const QStringList shown = shownTexts(*f.doc);
    const QString all = shown.join(u'\n');
    for (const QString &l : labels)
        QVERIFY2(shown.contains(l), qPrintable(u'"' + l + u'"'));
    for (const QString &t : fragments)
        QVERIFY2(all.contains(t), qPrintable(u'"' + t + u'"'));
    for (const QString &t : absent)
        QVERIFY2(!all.contains(t), qPrintable(u'"' + t + u'"'));
}

QTEST_MAIN(TestExplainTexts)
#include "tst_explain_texts.moc"
