// A syllable being composed stays in its field when the mouse clicks elsewhere, with the real
// input method: ibus and its Hangul engine, keys and clicks sent to the X server by xdotool.
// Run through with_ibus_hangul.sh, which starts the X server, the D-Bus session and ibus.
#include "CompositionFixture.h"
#include "CompositionSteps.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Generous: ibus answers over D-Bus on a machine shared with builds.
constexpr int kWaitMs = 30000;

// What the input method shows as being composed, as the fields receive it.
class CompositionWatch : public QObject
{
public:
    QString preedit;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::InputMethod)
            preedit = static_cast<QInputMethodEvent *>(event)->preeditString();
        return false;
    }
};

bool xdotool(const QStringList &args)
{
    QProcess p;
    p.start(u"xdotool"_s, args);
    if (!p.waitForFinished(kWaitMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << "xdotool" << args << "failed:" << p.readAllStandardError();
        return false;
    }
    return true;
}

bool click(QWidget *field, bool sameField = false)
{
    QWidget *target = CompositionForm::clickTarget(field);
    const QPoint at = target->mapToGlobal(clickPoint(target, sameField));
    return xdotool({u"mousemove"_s, u"--sync"_s, QString::number(at.x()), QString::number(at.y()), u"click"_s, u"1"_s});
}

bool typeKeys(const QString &keys)
{
    return xdotool({u"type"_s, u"--delay"_s, u"80"_s, keys});
}

} // namespace

class TestIbusHangul : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != u"xcb"_s || qgetenv("QT_IM_MODULE") != "ibus")
            QFAIL("needs an X server and ibus: run through tests/input/with_ibus_hangul.sh");
        qApp->installEventFilter(&m_watch);
    }

    void init()
    {
        m_watch.preedit.clear();
        m_form = std::make_unique<CompositionForm>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get(), kWaitMs));
        m_form->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(m_form->isActiveWindow(), kWaitMs);
    }
    void cleanup() { m_form.reset(); }

    void clickKeepsSyllableInItsField_data() { compositionCases(); }
    void clickKeepsSyllableInItsField()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, sourceText);
        QFETCH(QString, targetText);
        QWidget *from = m_form->field(source);
        QWidget *to = m_form->field(target);

        QVERIFY(click(from));
        QTRY_VERIFY_WITH_TIMEOUT(CompositionForm::focused(from), kWaitMs);
        QVERIFY(typeKeys(u"ehd"_s)); // ㄷ ㅗ ㅇ on the 2-set keyboard
        QTRY_COMPARE_WITH_TIMEOUT(m_watch.preedit, u"동"_s, kWaitMs);

        QVERIFY(click(to, from == to));
        QTRY_VERIFY_WITH_TIMEOUT(CompositionForm::focused(to), kWaitMs);
        // Typed on after the click; the engine answers in order, so anything it still sent for
        // the click has arrived once the "1" has.
        QVERIFY(typeKeys(u"1"_s));
        QTRY_VERIFY_WITH_TIMEOUT(CompositionForm::text(to).contains(u'1'), kWaitMs);

        QCOMPARE(CompositionForm::text(from), sourceText);
        QCOMPARE(CompositionForm::text(to), targetText);
    }

    // Tab already kept the syllable; it still does.
    void tabKeepsSyllable()
    {
        QWidget *from = m_form->field(u"lineA"_s);
        QVERIFY(click(from));
        QTRY_VERIFY_WITH_TIMEOUT(CompositionForm::focused(from), kWaitMs);
        QVERIFY(typeKeys(u"tlf"_s)); // 실
        QTRY_COMPARE_WITH_TIMEOUT(m_watch.preedit, u"실"_s, kWaitMs);
        QVERIFY(xdotool({u"key"_s, u"Tab"_s}));
        QWidget *to = m_form->field(u"lineB"_s);
        QTRY_VERIFY_WITH_TIMEOUT(CompositionForm::focused(to), kWaitMs);
        QVERIFY(typeKeys(u"1"_s));
        QTRY_VERIFY_WITH_TIMEOUT(CompositionForm::text(to).contains(u'1'), kWaitMs);
        QCOMPARE(CompositionForm::text(from), u"실"_s);
        QCOMPARE(CompositionForm::text(to), u"1"_s);
    }

private:
    CompositionWatch m_watch;
    std::unique_ptr<CompositionForm> m_form;
};

QTEST_MAIN(TestIbusHangul)
#include "tst_ibus_hangul.moc"
