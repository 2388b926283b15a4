// bench_contract_save DB... : for each database and each contract table (sale/lease contracts,
// rights-transfer contracts), the time of saving a new contract (numbering, select by key, insert
// of every column, commit) through the program's save pattern, against the same statements run
// bare through the driver. Prints ms per save and the ratio.
#include "data/Connection.h"
#include "data/ContractTable.h"
#include "data/RecordStore.h"
#include "data/RightsContractTable.h"
#include "data/SaveMessages.h"
#include "data/Sql.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <cstdio>

namespace {

// Each timed run makes this many saves and reports its total time divided by it, in milliseconds
// per save. Every run inserts this many new rows, so the table keeps growing past the count that
// main prints.
constexpr int kSaves = 300;

// One contract table under test: its label, the statements that both sides run, the values that
// every save writes, and the count statement whose result is printed as the table's size.
struct Table
{
    const char *name;
    const TableStatements &statements;
    QVariantMap row;
    QString count;
};

// Every column after the first two gets placeholder text. Those two are the key number and date,
// which both save paths bind themselves. The amount columns are then overwritten with doubles, and
// the location and special terms get realistic text.
QVariantMap rightsRow()
{
    QVariantMap row;
    for (const QString &c : RightsContractTable::columns().mid(2))
        row.insert(c, QStringLiteral("값"));
    for (int n : {11, 12, 13, 14, 15, 34, 35})
        row.insert(QStringLiteral("Y_C%1").arg(n), 12345678.0);
    row.insert(QStringLiteral("Y_MLOC"), QStringLiteral("서울특별시 마포구 양화로 45, 1층 101호"));
    row.insert(QStringLiteral("Y_C39"), QStringLiteral("1. 특약 첫째\r\n2. 특약 둘째"));
    return row;
}

// The same scheme for the sale/lease table: M_C21 to M_C27 carry amounts, M_C11 to M_C13 carry
// zero, and the rest carry placeholder text.
QVariantMap sampleRow()
{
    QVariantMap row;
    for (const QString &c : ContractTable::columns().mid(2))
        row.insert(c, QStringLiteral("값"));
    for (int n = 21; n <= 27; ++n)
        row.insert(QStringLiteral("M_C%1").arg(n), 123456789.0);
    for (int n : {11, 12, 13})
        row.insert(QStringLiteral("M_C%1").arg(n), 0.0);
    row.insert(QStringLiteral("M_MLOC"), QStringLiteral("서울특별시 강남구 테헤란로 152, 101동 1203호"));
    row.insert(QStringLiteral("M_C45"), QStringLiteral("1. 특약 첫째\r\n2. 특약 둘째"));
    return row;
}

// Each save goes through RecordStore::save with the table's statements, the contract messages and
// the key date. At the first save that fails it returns -1, which then shows up as a negative
// ratio.
double viaProgram(QSqlDatabase db, const TableStatements &table, const QVariantMap &row)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kSaves; ++i) {
        SaveRequest r;
        r.table = &table;
        r.messages = &SaveMessages::contract();
        r.newKeyDate = QStringLiteral("2026-12-31");
        r.values = row;
        if (!RecordStore::save(db, r).ok)
            return -1;
    }
    return t.nsecsElapsed() / 1e6 / kSaves;
}

// Each save runs in its own transaction. The numbering statement's first value plus one becomes
// the new key: 41 gives 42, and a null or absent value reads as 0, giving 1. The select by key is
// executed and its row fetched but not used, so that it costs what the program's select costs. The
// insert binds the key and the date positionally, then each later parameter from the row by its
// name in the statement, and a name missing from the row binds a null.
double bare(QSqlDatabase db, const TableStatements &s, const QVariantMap &row)
{
    const QStringList names = Sql::parameterNames(s.insert);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kSaves; ++i) {
        db.transaction();
        QSqlQuery n(db);
        n.exec(s.numbering);
        n.next();
        const int number = n.value(0).toInt() + 1;
        QSqlQuery sel(db);
        sel.prepare(s.select);
        sel.bindValue(0, number);
        sel.bindValue(1, QStringLiteral("2026-12-31"));
        sel.exec();
        sel.next();
        QSqlQuery ins(db);
        ins.prepare(s.insert);
        ins.bindValue(0, number);
        ins.bindValue(1, QStringLiteral("2026-12-31"));
        for (int k = 2; k < names.size(); ++k)
            ins.bindValue(k, row.value(names.at(k)));
        if (!ins.exec())
            return -1;
        db.commit();
    }
    return t.nsecsElapsed() / 1e6 / kSaves;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Both contract tables, each with its own row and its own count statement.
    const Table tables[] = {
        {"contracts", ContractTable::statements(), sampleRow(), QStringLiteral("select count(*) from t_mcontract")},
        {"rights-transfer contracts", RightsContractTable::statements(), rightsRow(),
         QStringLiteral("select count(*) from t_ycontract")}};
    // Each database argument is opened under its own connection name (bench1, bench2, and so on).
    // If a database fails to open, the run stops with status 1.
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const QString name = QStringLiteral("bench%1").arg(i);
        if (!Connection::open({QStringLiteral("firebird-2.5"), QString(), QStringLiteral("0"), path,
                               QStringLiteral("SYSDBA"), QString()},
                              name))
            return 1;
        // For each table: the count is taken first, then an untimed warm-up bare run, then the
        // timed bare run, then the program run. The program side therefore always starts on the
        // larger table.
        for (const Table &table : tables) {
            QSqlDatabase db = QSqlDatabase::database(name);
            QSqlQuery count(db);
            count.exec(table.count);
            count.next();
            const int rows = count.value(0).toInt();
            bare(db, table.statements, table.row); // warm-up
            const double b = bare(db, table.statements, table.row);
            const double p = viaProgram(db, table.statements, table.row);
            std::printf("contract_save (%d %s): program %.3f ms/save, bare %.3f ms/save, ratio %.2f "
                        "(target <= 1.30)\n",
                        rows, table.name, p, b, p / b);
        }
        // Closed before the next database, so each database uses only its own connection.
        Connection::close(name);
    }
    return 0;
}
