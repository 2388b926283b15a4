/*
 * Sets up one test's world for the register and browser tests: a TestDatabase connected under a
 * given connection name, a TestContext built for that same name, and a bare container widget with
 * a margin-free vertical layout for a screen to embed in. The helpers write rows through the same
 * prepared-statement binding the application uses, run ad hoc statements, and read results back as
 * column-to-value maps. show() belongs after a screen is embedded, since it waits for the
 * container to become the active window.
 */
#pragma once

#include "Fakes.h"
#include "TestDatabase.h"

#include "data/CustomerTable.h"
#include "data/Sql.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QVBoxLayout>

// A fresh database and a container standing in for the main window's panel.
struct RegisterFixture
{
    TestDatabase db;
    TestContext t;
    QWidget container;

    explicit RegisterFixture(const QString &connection)
        : t(connection)
    {
        db.connect(connection);
        t.global.gOfficeAddress = QStringLiteral("서울특별시 마포구 월드컵로 10");
        container.resize(1105, 740);
        auto *layout = new QVBoxLayout(&container);
        layout->setContentsMargins(0, 0, 0, 0);
    }

    // Looks the connection up by the context's name without opening it; every helper shares this
    // one connection, so rows written here are the rows the screens read.
    QSqlDatabase sql() const { return QSqlDatabase::database(t.ctx.connectionName, false); }

    void show()
    {
        container.show();
        QApplication::setActiveWindow(&container);
        QVERIFY(QTest::qWaitForWindowActive(&container));
    }

    // Stores a register row as the register's own insert would.
    bool insertCustomer(const QVariantMap &values)
    {
        QSqlQuery q(sql());
        // A failure in preparing, binding or executing is logged and reported as false, so callers
        // wrap the call in QVERIFY.
        if (!Sql::prepareAndBind(q, CustomerTable::statements().insert, values) || !q.exec()) {
            qWarning() << q.lastError().text();
            return false;
        }
        return true;
    }

    bool exec(const QString &statement, const QVariantMap &values = {})
    {
        QSqlQuery q(sql());
        if (!Sql::prepareAndBind(q, statement, values) || !q.exec()) {
            qWarning() << q.lastError().text();
            return false;
        }
        return true;
    }

    // Every row of a statement as column -> value.
    QList<QVariantMap> rows(const QString &statement) const
    {
        QList<QVariantMap> out;
        QSqlQuery q(sql());
        // The result of exec is not checked: a failing statement yields an empty list rather than
        // an error.
        q.exec(statement);
        while (q.next()) {
            QVariantMap r;
            for (int i = 0; i < q.record().count(); ++i)
                r.insert(q.record().fieldName(i), q.value(i));
            out.append(r);
        }
        return out;
    }
};

// A listing or customer row with the fields most tests look at.
inline QVariantMap customerRow(int no, const QString &date, const QString &side, const QString &deal,
                               const QString &kind = QStringLiteral("아파트"))
{
    return {{QStringLiteral("C_WKNO"), no},          {QStringLiteral("C_WKDT"), date},
            {QStringLiteral("C_MMGB"), kind},        {QStringLiteral("C_GRGB"), deal},
            {QStringLiteral("C_CSGB"), side},        {QStringLiteral("C_STAT"), QStringLiteral("접수")},
            {QStringLiteral("C_C21"), 0.0},          {QStringLiteral("C_C22"), 0.0},
            {QStringLiteral("C_C23"), 0.0},          {QStringLiteral("C_C24"), 0.0}};
}
