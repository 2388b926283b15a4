#include "ExplainFixture.h"

#include "reports/explain/ExplainReport.h"

#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>

using namespace Qt::StringLiterals;
using namespace ExplainForm;

// The documents on today's forms, used as a broker does: the items the forms added take what is
// typed and clicked, print where the form has them, and the window speaks today's words.
class TestExplainCurrent : public QObject
{
    Q_OBJECT

private slots:
    void nonResidentialAddedItemsTakeInput();
    void todaysWordingShows_data();
    void todaysWordingShows();
};

namespace {

// Every caption the form on the window shows: labels, boxes and buttons of its paper. The
// calculation note (slbl_SSR) is the window's own aid, not the form's, and keeps its words.
QStringList shownTexts(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    QWidget *paper = window->findChild<QWidget *>(u"DocumentPaper"_s);
    for (const QLabel *l : paper->findChildren<QLabel *>())
        if (l->isVisibleTo(window) && l->objectName() != u"slbl_SSR")
            texts << l->text();
    for (const QAbstractButton *b : paper->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(window))
            texts << b->text();
    return texts;
}

// Types into a field as a person does: keys for what the keyboard gives directly, each Hangul
// syllable committed by the input method; then leaves the field with Tab.
void type(ExplainFixture &f, const QString &number, const QString &text)
{
    QWidget *field = f.doc->control(number);
    QVERIFY2(field, qPrintable(number));
    if (auto *scroll = f.doc->findChild<QScrollArea *>(u"ScrollBox1"_s))
        scroll->ensureWidgetVisible(field);
    ExplainFixture::focus(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(field, QString(c));
            continue;
        }
        QInputMethodEvent committed;
        committed.setCommitString(QString(c));
        QApplication::sendEvent(field, &committed);
    }
    QTest::keyClick(field, Qt::Key_Tab);
}

void click(ExplainFixture &f, const QString &number)
{
    QWidget *w = f.doc->control(number);
    QVERIFY2(w, qPrintable(number));
    // Scrolled into view first, as a person scrolls to it.
    if (auto *scroll = f.doc->findChild<QScrollArea *>(u"ScrollBox1"_s))
        scroll->ensureWidgetVisible(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

} // namespace

void TestExplainCurrent::nonResidentialAddedItemsTakeInput()
{
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(31, u"사무실"_s, u"월세"_s, 30000000, 1500000)));
    f.open(31, nonResidentialCurrent());
    QVERIFY(f.doc->wasImported());

    // ① the seismic design: one choice of two, and its capacity typed.
    for (const QString &n : {u"3001"_s, u"3002"_s, u"3011"_s, u"3012"_s, u"3013"_s, u"3017"_s, u"3021"_s, u"3031"_s})
        QVERIFY2(!f.checked(n), qPrintable(n)); // nothing is chosen for the broker
    click(f, u"3001"_s);
    QVERIFY(f.checked(u"3001"_s));
    click(f, u"3002"_s);
    QVERIFY(f.checked(u"3002"_s) && !f.checked(u"3001"_s));
    type(f, u"3003"_s, u"MMI 7등급"_s);
    QCOMPARE(f.text(u"3003"_s), u"MMI 7등급"_s);

    // ② registered with another type, then not registered: one group.
    click(f, u"3013"_s);
    type(f, u"3014"_s, u"단기민간임대"_s);
    type(f, u"3015"_s, u"4년"_s);
    type(f, u"3016"_s, u"2021-03-01"_s);
    QVERIFY(f.checked(u"3013"_s));
    click(f, u"3017"_s);
    QVERIFY(f.checked(u"3017"_s) && !f.checked(u"3013"_s));
    click(f, u"3013"_s);
    click(f, u"3022"_s);
    QVERIFY(f.checked(u"3022"_s) && f.checked(u"3013"_s)); // the renewal right is a group of its own

    // ⑩ the floor
    click(f, u"3033"_s);
    type(f, u"3034"_s, u"거실 바닥 들뜸"_s);

    // The closing block: dates of birth and the office's 소속공인중개사.
    type(f, u"3041"_s, u"1975-04-02"_s);
    type(f, u"3042"_s, u"1980-01-01"_s);
    type(f, u"3043"_s, u"김소속"_s);
    QCOMPARE(f.text(u"3041"_s), u"1975-04-02"_s);
    // The items the original form had are filled by the import as before.
    QCOMPARE(f.text(u"1405"_s), u"주식회사 한빛"_s);
    QCOMPARE(f.text(u"1603"_s), u"박중개"_s);
    QVERIFY(f.checked(u"001"_s) && f.checked(u"005"_s));

    // Printed once saved, from what the screen shows.
    f.save();
    QMetaObject::invokeMethod(f.doc.get(), "b_PrintClick");
    QCOMPARE(f.t.printOutput.jobs.size(), 1);
    const Report::Document doc = f.t.printOutput.jobs.last().doc;
    QCOMPARE(doc.pages.size(), 3);
    const QMap<QString, QString> printed{{u"q_3002"_s, u"√"_s},         {u"q_3001"_s, QString()},
                                         {u"q_3003"_s, u"MMI 7등급"_s},  {u"q_3013"_s, u"√"_s},
                                         {u"q_3014"_s, u"단기민간임대"_s}, {u"q_3015"_s, u"4년"_s},
                                         {u"q_3016"_s, u"2021-03-01"_s}, {u"q_3017"_s, QString()},
                                         {u"q_3022"_s, u"√"_s},         {u"q_3033"_s, u"√"_s},
                                         {u"q_3034"_s, u"거실 바닥 들뜸"_s}, {u"q_3041"_s, u"1975-04-02"_s},
                                         {u"q_3042"_s, u"1980-01-01"_s}, {u"q_3043"_s, u"김소속"_s},
                                         {u"q_1405"_s, u"주식회사 한빛"_s}};
    for (auto it = printed.cbegin(); it != printed.cend(); ++it)
        QVERIFY2(doc.label(it.key()) == it.value(), qPrintable(it.key() + u": "_s + doc.label(it.key())));
}

void TestExplainCurrent::todaysWordingShows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("revision");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("EB") << u"EB 2021-12-31"_s << u"<개정 2021. 12. 31.>"_s
                        << QStringList{u"그 밖의 경우"_s, u"미적용"_s, u"장기일반민간임대주택"_s, u"확인(확인서류 첨부)"_s,
                                       u"깨끗함"_s, u"수리 필요"_s};
    QTest::newRow("ET") << u"ET 2020-10-27"_s << u"<개정 2020. 10. 27.>"_s << QStringList{u"없음"_s};
    QTest::newRow("EG") << u"EG 2020-10-27"_s << u"<개정 2020. 10. 27.>"_s << QStringList{u" 광업재단 "_s};
}

// The window of today's form says 개업공인중개사 and 중개보수, never the older words, and asks for
// the parties' dates of birth; the original form's window still says what it always said.
void TestExplainCurrent::todaysWordingShows()
{
    QFETCH(QString, kind);
    QFETCH(QString, revision);
    QFETCH(QStringList, captions);
    const ExplainKind &k = explainKind(kind);
    ExplainFixture f;
    QVERIFY(f.insertContract(ExplainFixture::contract(32, u"공장"_s, u"매매"_s, 45000000)));

    f.open(32, *ofKind(k.kind));
    const QString before = shownTexts(f.doc.get()).join(u'\n');
    const QString commission = f.text(u"1301"_s);
    QVERIFY(before.contains(u"중개업자"_s) && before.contains(u"중개수수료"_s));

    f.open(32, *k.form);
    const QString shown = shownTexts(f.doc.get()).join(u'\n');
    QVERIFY(!shown.contains(u"중개업자"_s));
    QVERIFY(!shown.contains(u"중개수수료"_s));
    for (const QString &today : QStringList{revision, u"개업공인중개사"_s, u"중개보수"_s, u"생년월일"_s,
                                           u"소속공인중개사"_s, u"별표 1 제1호마목"_s}
                                    + captions)
        QVERIFY2(shown.contains(today), qPrintable(today));
    QVERIFY(!f.doc->control(u"1403"_s));

    // The commission is computed as on the original form.
    QVERIFY(!commission.isEmpty());
    QCOMPARE(f.text(u"1301"_s), commission);
}

QTEST_MAIN(TestExplainCurrent)
#include "tst_explain_current.moc"
