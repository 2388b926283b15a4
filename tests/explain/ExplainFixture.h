/*
 * Sets up each explanation-document test: a test database connected under the test context's
 * connection name, contract rows inserted into t_mcontract, and one document window opened on a
 * chosen contract number, with an owner widget as its parent. A test first calls insertContract
 * with a row built by contract, optionally passed through withSecondBroker. It then calls open,
 * which sets the global selected work number and date, creates the window and waits until that
 * window is active. The helpers c, text, checked and type reach controls by item number through
 * the document's control lookup. save invokes the save slot, and rowCount and row read back what
 * reached t_explain.
 */
#pragma once

#include "ExplainKinds.h"
#include "Fakes.h"
#include "TestDatabase.h"
#include "TypeText.h"

#include "screens/explain/ExplainDocument.h"
#include "screens/explain/TFConfirmEH.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <memory>

// A database with contracts and the residential document opened on one of them.
struct ExplainFixture
{
    // The work date written into every contract row and copied into the global selection by show.
    // Contracts in a test differ only by their work number.
    static inline const QString kDate = QStringLiteral("2026-03-05");

    TestDatabase db;
    TestContext t{QStringLiteral("explain")};
    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();
    // The one open document. Opening another deletes this one first.
    std::unique_ptr<ExplainDocument> doc;

    // db and t are both constructed before this body runs, so the connection name taken from t's
    // context exists when db connects.
    ExplainFixture() { db.connect(t.ctx.connectionName); }
    ~ExplainFixture()
    {
        // The document goes before its parent owner. Deleting owner first would delete the
        // document as its child and leave doc holding a freed pointer.
        doc.reset();
        owner.reset();
    }

    // Looked up by name on each call rather than kept, so every query runs on the connection db
    // opened.
    QSqlDatabase sql() const { return QSqlDatabase::database(t.ctx.connectionName); }

    // Builds one t_mcontract row keyed by column name. Only the number, property kind, deal kind,
    // amount (M_C21) and monthly rent (M_C27) vary. The rest is fixed text the import tests
    // compare against, such as the address in M_MLOC and the date 2026-02-27 in M_C49.
    static QVariantMap contract(int no, const QString &property, const QString &deal, double amount, double rent = 0)
    {
        return {
            {QStringLiteral("M_WKNO"), no}, {QStringLiteral("M_WKDT"), kDate},
            {QStringLiteral("M_MMGB"), property}, {QStringLiteral("M_GRGB"), deal},
            {QStringLiteral("M_MLOC"), QStringLiteral("서울특별시 강남구 테헤란로 123")},
            {QStringLiteral("M_C1"), QStringLiteral("대")}, {QStringLiteral("M_C2"), QStringLiteral("35.5")},
            {QStringLiteral("M_C3"), QStringLiteral("1200")}, {QStringLiteral("M_C4"), QStringLiteral("철근콘크리트조")},
            {QStringLiteral("M_C5"), QStringLiteral("공동주택")}, {QStringLiteral("M_C6"), QStringLiteral("84.97")},
            {QStringLiteral("M_C21"), amount}, {QStringLiteral("M_C27"), rent},
            {QStringLiteral("M_C49"), QStringLiteral("2026-02-27")},
            {QStringLiteral("M_C51"), QStringLiteral("서울특별시 서초구 서초대로 77")},
            {QStringLiteral("M_C52"), QStringLiteral("법인번호")}, {QStringLiteral("M_C53"), QStringLiteral("110111-1234567")},
            {QStringLiteral("M_C54"), QStringLiteral("02-555-1234")}, {QStringLiteral("M_C55"), QStringLiteral("주식회사 한빛")},
            {QStringLiteral("M_C61"), QStringLiteral("경기도 성남시 분당구 판교역로 235")},
            {QStringLiteral("M_C62"), QStringLiteral("주민번호")}, {QStringLiteral("M_C63"), QStringLiteral("800101-1234567")},
            {QStringLiteral("M_C64"), QStringLiteral("010-9876-5432")}, {QStringLiteral("M_C65"), QStringLiteral("홍길동")},
            {QStringLiteral("M_C71"), QStringLiteral("서울특별시 마포구 월드컵로 10")},
            {QStringLiteral("M_C72"), QStringLiteral("한빛공인중개사사무소")}, {QStringLiteral("M_C73"), QStringLiteral("박중개")},
            {QStringLiteral("M_C74"), QStringLiteral("제11440-2020-00012호")}, {QStringLiteral("M_C75"), QStringLiteral("02-300-1234")},
        };
    }

    // The same contract brokered together with a second office.
    static QVariantMap withSecondBroker(QVariantMap row)
    {
        // With M_C80 set to Y, the import ticks the co-brokerage box and fills the second broker's
        // fields from M_C81 onward. With N those fields stay empty, as importCoBrokerAndMemos
        // checks.
        row.insert(QStringLiteral("M_C80"), QStringLiteral("Y"));
        row.insert(QStringLiteral("M_C81"), QStringLiteral("서울특별시 송파구 잠실로 1"));
        row.insert(QStringLiteral("M_C82"), QStringLiteral("잠실공인중개사사무소"));
        row.insert(QStringLiteral("M_C85"), QStringLiteral("02-420-1234"));
        return row;
    }

    // Builds the insert from the map itself, one named parameter per key in the map's key order,
    // so a row may carry any subset of columns. Returns false when the statement fails to prepare
    // or to execute. Only an execution error is also logged as a warning.
    bool insertContract(const QVariantMap &row)
    {
        const QStringList columns = row.keys();
        QStringList params;
        for (const QString &c : columns)
            params << QLatin1Char(':') + c;
        QSqlQuery q(sql());
        if (!q.prepare(QStringLiteral("insert into t_mcontract (%1) values (%2)")
                           .arg(columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")))))
            return false;
        for (const QString &c : columns)
            q.bindValue(QLatin1Char(':') + c, row.value(c));
        if (!q.exec())
            qWarning() << q.lastError().text();
        return q.lastError().type() == QSqlError::NoError;
    }

    bool exec(const QString &statement)
    {
        // Runs raw SQL, such as the updates tests use to change stored rows behind the document's
        // back. A failure is logged and reported as false.
        QSqlQuery q(sql());
        const bool ok = q.exec(statement);
        if (!ok)
            qWarning() << q.lastError().text();
        return ok;
    }

    // Opens the document of kind `kind` for contract `no` as the contract screen does.
    ExplainDocument *open(int no, const QString &kind = QStringLiteral("EH"))
    {
        // The factory comes from the kind table, so a name outside explainKinds stops the whole
        // test run there.
        return show(no, [&] { return explainKind(kind).create(t.ctx, owner.get()); });
    }
    // The same on the form `form`, whatever version the contract's date would choose.
    ExplainDocument *open(int no, const ExplainForm::Description &form)
    {
        return show(no, [&] { return new ExplainDocument(t.ctx, form, owner.get()); });
    }

    template <typename Create>
    ExplainDocument *show(int no, Create create)
    {
        // The old document is deleted before the selection changes, so only one document window
        // exists at a time.
        doc.reset();
        // The selection is set before create() runs because the document reads its contract and
        // any stored row while it is built. unreadableRowShowsErrorAndWritesNothing sets these
        // globals the same way before constructing one directly.
        t.global.gSelWorkNo = QString::number(no);
        t.global.gSelWorkDate = kDate;
        doc.reset(create());
        doc->show();
        QApplication::setActiveWindow(doc.get());
        // Keys and focus go nowhere in a window that is not active: the test fails here rather
        // than later, for a reason that is not its own.
        if (!QTest::qWaitForWindowActive(doc.get()))
            QTest::qFail("document window not active", __FILE__, __LINE__);
        return doc.get();
    }

    // Looks a control up by item number. The cast yields null for a control of another type, which
    // text relies on to try each editor kind in turn.
    template <typename T = QWidget>
    T *c(const QString &number) const
    {
        return qobject_cast<T *>(doc->control(number));
    }
    // Reads what the screen shows, whatever editor holds the number. A control of another widget
    // type gives an empty string.
    QString text(const QString &number) const
    {
        if (auto *e = c<QLineEdit>(number))
            return e->text();
        if (auto *m = c<QPlainTextEdit>(number))
            return m->toPlainText();
        if (auto *b = c<QComboBox>(number))
            return b->currentText();
        return QString();
    }
    bool checked(const QString &number) const { return c<QAbstractButton>(number)->isChecked(); }

    // Invokes the slot named b_SaveClick directly, so no button has to be found or clicked.
    void save() { QMetaObject::invokeMethod(doc.get(), "b_SaveClick"); }

    // Counts stored documents for a work number. -1 means the count query returned no row, which
    // keeps a failed query apart from zero.
    int rowCount(int no)
    {
        QSqlQuery q(sql());
        q.prepare(QStringLiteral("select count(*) from t_explain where e_wkno = :no"));
        q.bindValue(QStringLiteral(":no"), no);
        q.exec();
        return q.next() ? q.value(0).toInt() : -1;
    }

    // Returns the stored row with upper-cased column names, so tests key it as E_E…. The map is
    // empty when no row exists, and only the first row is read.
    QVariantMap row(int no)
    {
        QSqlQuery q(sql());
        q.prepare(QStringLiteral("select * from t_explain where e_wkno = :no"));
        q.bindValue(QStringLiteral(":no"), no);
        q.exec();
        QVariantMap r;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                r.insert(q.record().fieldName(i).toUpper(), q.value(i));
        return r;
    }

    // Gives a field the focus as a user does (its entry rules run).
    static void focus(QWidget *field)
    {
        // Focus may take effect only once events are processed, so the loop retries up to five
        // times, waiting 10 ms each time, before the check.
        for (int i = 0; i < 5 && !field->hasFocus(); ++i) {
            field->setFocus(Qt::TabFocusReason);
            QTest::qWait(10);
        }
        QVERIFY(field->hasFocus());
    }

    // Types into a field and leaves it with Tab; clearFirst empties it with keys first.
    void type(const QString &number, const QString &keys, bool clearFirst = true)
    {
        QWidget *field = doc->control(number);
        focus(field);
        if (clearFirst) {
            // Ctrl+A and Backspace clear the field through keystrokes rather than setText, so the
            // field's key handling sees the clearing as typed input.
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Backspace);
        }
        typeText(field, keys);
        // Tab leaves the field, which is when the entry rules reformat or refuse the value. The
        // short wait lets queued events run before the test reads the result.
        QTest::keyClick(field, Qt::Key_Tab);
        QTest::qWait(1);
    }
};
