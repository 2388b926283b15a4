// A syllable being composed by an input method stays in its field when the mouse clicks
// elsewhere. The input method is played here by the events it sends (the composition, then its
// late copies of the syllable after a click); tst_ibus_hangul does the same with the real one.
#include "CompositionFixture.h"
#include "CompositionSteps.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

void sendToFocus(QInputMethodEvent &event)
{
    QObject *focus = QGuiApplication::focusObject();
    QVERIFY(focus);
    QApplication::sendEvent(focus, &event);
}

void compose(const QString &preedit)
{
    QInputMethodEvent event(preedit, {});
    sendToFocus(event);
}

void commit(const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    sendToFocus(event);
}

void click(QWidget *field, bool sameField = false)
{
    QWidget *target = CompositionForm::clickTarget(field);
    QTest::mouseClick(target, Qt::LeftButton, {}, clickPoint(target, sameField));
}

} // namespace

class TestComposition : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_form = std::make_unique<CompositionForm>();
        m_form->show();
        QApplication::setActiveWindow(m_form.get());
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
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

        click(from);
        QVERIFY(CompositionForm::focused(from));
        for (const QString &step : {u"ㄷ"_s, u"도"_s, u"동"_s})
            compose(step);

        click(to, from == to);
        QVERIFY(CompositionForm::focused(to));
        // The copies answering the reset the click caused: the engine's and the ibus daemon's.
        commit(u"동"_s);
        commit(u"동"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);

        QCOMPARE(CompositionForm::text(from), sourceText);
        QCOMPARE(CompositionForm::text(to), targetText);
    }

    // The same syllable typed anew in the field clicked is the user's and is kept; so is a
    // syllable the engine commits itself before Tab moves on.
    void typingAfterTheClickIsKept()
    {
        QWidget *a = m_form->field(u"lineA"_s);
        QWidget *b = m_form->field(u"lineB"_s);
        click(a);
        compose(u"동"_s);
        click(b);
        compose(u"ㄷ"_s);
        compose(u"동"_s);
        commit(u"동"_s);
        QCOMPARE(CompositionForm::text(a), u"동"_s);
        QCOMPARE(CompositionForm::text(b), u"동"_s);

        compose(u"실"_s);
        commit(u"실"_s); // committed by the engine as Tab arrives
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(CompositionForm::focused(m_form->field(u"memo"_s)));
        commit(u"실"_s); // typed again, without a composition shown first
        QCOMPARE(CompositionForm::text(b), u"동실"_s);
        QCOMPARE(CompositionForm::text(m_form->field(u"memo"_s)), u"실"_s);
    }

    // An input method that sends no copy: the syllable still stays where it was typed, and the
    // next one typed in the clicked field arrives.
    void inputMethodWithoutCopy()
    {
        QWidget *a = m_form->field(u"memo"_s);
        QWidget *b = m_form->field(u"comboEdit"_s);
        click(a);
        compose(u"실"_s);
        click(b);
        compose(u"ㅅ"_s);
        commit(u"실"_s);
        QCOMPARE(CompositionForm::text(a), u"실"_s);
        QCOMPARE(CompositionForm::text(b), u"실"_s);
    }

private:
    std::unique_ptr<CompositionForm> m_form;
};

QTEST_MAIN(TestComposition)
#include "tst_composition.moc"
