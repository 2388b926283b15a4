/*
 * Runs the data layer against a throwaway database from TestDatabase. Each test opens its own
 * database under its own connection name, so no state carries from one test to the next. Most
 * tests build a SaveRequest (statements, messages, key, values and optional hooks), pass it to
 * RecordStore::save and check the returned SaveOutcome and the stored rows. New keys come from
 * Numbering; the drawNumber and alsoInSameTransaction hooks let tests step into a save to force
 * races and failures. Other tests cover Connection::open refusals, DatabaseCreator making a new
 * file, deletion and ReferenceTables code lists.
 */
#include "TestDatabase.h"

#include "data/Connection.h"
#include "data/ContractTable.h"
#include "data/DatabaseCreator.h"
#include "data/Numbering.h"
#include "data/FbTransaction.h"
#include "data/RecordStore.h"
#include "data/ReferenceTables.h"
#include "data/Sql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A slice of the contract table is enough to exercise numbering and the save pattern.
const TableStatements &contractSlice()
{
    // Built once and returned by reference, because SaveRequest keeps a pointer to it and the
    // pointer must stay valid for as long as the request does. The key columns are the ones named
    // by numberParam and dateParam.
    static const TableStatements t{
        .select = QStringLiteral("select * from t_mcontract where m_wkno = :m_wkno and m_wkdt = :m_wkdt"),
        .insert = QStringLiteral("insert into t_mcontract (M_WKNO, M_WKDT, M_GRGB, M_MLOC) values (:M_WKNO, :M_WKDT, :M_GRGB, :M_MLOC)"),
        .update = QStringLiteral("update t_mcontract set M_GRGB = :M_GRGB, M_MLOC = :M_MLOC where m_wkno = :m_wkno and m_wkdt = :m_wkdt"),
        .remove = QStringLiteral("delete from t_mcontract where m_wkno = :m_wkno and m_wkdt = :m_wkdt"),
        .numbering = Numbering::kContract,
        .numberParam = QStringLiteral("M_WKNO"),
        .dateParam = QStringLiteral("M_WKDT"),
        .sequence = {},
        .numberTaken = {},
    };
    return t;
}

const TableStatements &customerSlice()
{
    // Has no remove statement; the customer slice is only used for saving.
    static const TableStatements t{
        .select = QStringLiteral("select * from t_customer where c_wkno = :c_wkno and c_wkdt = :c_wkdt"),
        .insert = QStringLiteral("insert into t_customer (C_WKNO, C_WKDT, C_CSGB, C_STAT) values (:C_WKNO, :C_WKDT, :C_CSGB, :C_STAT)"),
        .update = QStringLiteral("update t_customer set C_CSGB = :C_CSGB, C_STAT = :C_STAT where c_wkno = :c_wkno and c_wkdt = :c_wkdt"),
        .remove = {},
        .numbering = Numbering::kCustomer,
        .numberParam = QStringLiteral("C_WKNO"),
        .dateParam = QStringLiteral("C_WKDT"),
        .sequence = {},
        .numberTaken = {},
    };
    return t;
}

// With an empty key the save draws a new number and pairs it with newKeyDate. values hold only the
// non-key columns; the key parameters are filled by the save.
SaveRequest contractRequest(const QString &place, RecordKey key = {})
{
    SaveRequest r;
    r.table = &contractSlice();
    r.messages = &SaveMessages::contract();
    r.key = key;
    r.newKeyDate = QStringLiteral("2026-03-05");
    r.values = {{QStringLiteral("M_GRGB"), QStringLiteral("매매")}, {QStringLiteral("M_MLOC"), place}};
    return r;
}

// Returns the first column of each row as text. On a failed statement it warns and returns an
// empty list, so the caller's comparison fails instead of the test aborting.
QStringList column(QSqlDatabase db, const QString &statement)
{
    QStringList out;
    QSqlQuery q(db);
    if (!q.exec(statement))
        qWarning() << q.lastError().text();
    while (q.next())
        out.append(q.value(0).toString());
    return out;
}

} // namespace

class TestData : public QObject
{
    Q_OBJECT

private slots:
    void connectionRefusals_data();
    void connectionRefusals();
    void koreanTextRoundTrips();
    void numberingAndSaveCycle();
    void registerDrawsWhenEitherBoxIsEmpty();
    void clauseNumbersRunPerKind();
    void concurrentDrawGetsFreshNumber();
    void drawnKeyNeverOverwritesAnotherRecord();
    void uncertainSaveIsResolvedByTheNextSave();
    void programMakesAFreshDatabase();
    void sequenceKeepsAheadOfOlderWorkstations_data();
    void sequenceKeepsAheadOfOlderWorkstations();
    void sameTransactionUndoesBoth();
    void deleteByKey();
    void codeListsKeepStatementOrder();
};

void TestData::connectionRefusals_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("missingFile");

    QTest::newRow("empty port") << QStringLiteral("firebird-2.5") << QString() << false;
    QTest::newRow("port not a number") << QStringLiteral("firebird-2.5") << QStringLiteral("30x50") << false;
    QTest::newRow("unknown protocol") << QStringLiteral("firebird-3.0") << QStringLiteral("0") << false;
    QTest::newRow("empty protocol") << QString() << QStringLiteral("0") << false;
    // A valid protocol and port still fail when the file does not exist.
    QTest::newRow("missing database") << QStringLiteral("firebird-2.1") << QStringLiteral("0") << true;
}

void TestData::connectionRefusals()
{
    QFETCH(QString, protocol);
    QFETCH(QString, port);
    QFETCH(bool, missingFile);
    TestDatabase db;
    QVERIFY2(db.isValid(), qPrintable(db.error()));
    const QString path = missingFile ? db.path() + QStringLiteral(".missing") : db.path();
    QString error;
    // The test expects a refusal to fill the error text without the password, and to leave no
    // connection registered under the name.
    QVERIFY(!Connection::open({protocol, QString(), port, path, QStringLiteral("SYSDBA"), QStringLiteral("pw")},
                              QStringLiteral("refused"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!error.contains(QStringLiteral("pw")));
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("refused")));

    // The same settings with a valid protocol and port do open it.
    if (!missingFile) {
        // The same file opens with blanks around the port and an empty password.
        QVERIFY(Connection::open({QStringLiteral("firebird-2.5"), QString(), QStringLiteral(" 0 "), path,
                                  QStringLiteral("SYSDBA"), QString()},
                                 QStringLiteral("accepted"), &error));
        // Closes the named connection so it does not outlive this data row.
        Connection::close(QStringLiteral("accepted"));
    }
}

void TestData::koreanTextRoundTrips()
{
    TestDatabase tdb;
    QSqlDatabase db = tdb.connect(QStringLiteral("k"));
    QVERIFY2(db.isOpen(), qPrintable(tdb.error()));
    // Korean text, a comma and a currency sign must come back from the database unchanged.
    const QString place = QStringLiteral("서울특별시 강남구 테헤란로 152, 101동 1203호 ₩");
    SaveOutcome out = RecordStore::save(db, contractRequest(place));
    QVERIFY2(out.ok, qPrintable(out.detail));
    QCOMPARE(column(db, QStringLiteral("select m_mloc from t_mcontract")), QStringList{place});
}

void TestData::numberingAndSaveCycle()
{
    TestDatabase tdb;
    QSqlDatabase db = tdb.connect(QStringLiteral("n"));
    QVERIFY2(db.isOpen(), qPrintable(tdb.error()));

    // First record of an empty table: number 1, the given date, the insert text.
    SaveOutcome first = RecordStore::save(db, contractRequest(QStringLiteral("가")));
    QVERIFY2(first.ok, qPrintable(first.detail));
    QVERIFY(first.inserted);
    // On an empty table the first drawn number is 1, and the key date is the request's newKeyDate.
    QCOMPARE(first.key.number, QStringLiteral("1"));
    QCOMPARE(first.key.date, QStringLiteral("2026-03-05"));
    // Message texts are compared exactly, blanks included.
    QCOMPARE(first.message, QStringLiteral("  Data INSERT OK !!!  "));
    QCOMPARE(first.kind, BoxKind::Information);

    // Sale and jeonse share one sequence: the next contract gets 2.
    SaveRequest jeonse = contractRequest(QStringLiteral("나"));
    jeonse.values[QStringLiteral("M_GRGB")] = QStringLiteral("전세");
    // A different M_GRGB value still draws from the same sequence, so the second contract gets 2.
    QCOMPARE(RecordStore::save(db, jeonse).key.number, QStringLiteral("2"));

    // Saving the stored record again updates that row and keeps its key.
    SaveOutcome again = RecordStore::save(db, contractRequest(QStringLiteral("다"), first.key));
    QVERIFY(again.ok);
    QVERIFY(!again.inserted);
    QCOMPARE(again.key.number, QStringLiteral("1"));
    QCOMPARE(again.message, QStringLiteral("  UPDATE Data OK !!!  "));
    QCOMPARE(column(db, QStringLiteral("select m_mloc from t_mcontract order by m_wkno")),
             (QStringList{QStringLiteral("다"), QStringLiteral("나")}));

    // A key edited to one that is not stored inserts a new row; the old one stays.
    SaveOutcome moved = RecordStore::save(db, contractRequest(QStringLiteral("라"), {QStringLiteral("1"), QStringLiteral("2026-03-06")}));
    QVERIFY(moved.ok);
    QVERIFY(moved.inserted);
    QCOMPARE(column(db, QStringLiteral("select count(*) from t_mcontract")), QStringList{QStringLiteral("3")});

    // A failing update reports the update error text with the failure box kind.
    SaveRequest tooLong = contractRequest(QString(400, QLatin1Char('x')), first.key);
    SaveOutcome failed = RecordStore::save(db, tooLong);
    QVERIFY(!failed.ok);
    QCOMPARE(failed.message, QStringLiteral("  UPDATE Data Error !!!  "));
    QCOMPARE(failed.kind, BoxKind::Warning);
    QCOMPARE(column(db, QStringLiteral("select m_mloc from t_mcontract where m_wkno = 1 and m_wkdt = '2026-03-05'")),
             QStringList{QStringLiteral("다")});
}

void TestData::registerDrawsWhenEitherBoxIsEmpty()
{
    TestDatabase tdb;
    QSqlDatabase db = tdb.connect(QStringLiteral("r"));
    QVERIFY(db.isOpen());
    SaveRequest r;
    r.table = &customerSlice();
    r.messages = &SaveMessages::registerListing();
    r.newKeyDate = QStringLiteral("2026-03-05");
    // With this flag set, a key missing either its number or its date counts as no key, and a
    // number is drawn.
    r.drawWhenEitherEmpty = true;
    r.values = {{QStringLiteral("C_CSGB"), QStringLiteral("매도")}, {QStringLiteral("C_STAT"), QStringLiteral("접수")}};
    SaveOutcome listing = RecordStore::save(db, r);
    QCOMPARE(listing.message, QStringLiteral("  Insert Ok !!!... "));

    // A customer drawn right after shares the sequence, even with a half-filled key.
    r.messages = &SaveMessages::registerCustomer();
    // Number 7 with an empty date: the save ignores 7 and draws 2, the next number in the shared
    // sequence.
    r.key = {QStringLiteral("7"), QString()};
    r.values[QStringLiteral("C_CSGB")] = QStringLiteral("매수");
    SaveOutcome customer = RecordStore::save(db, r);
    QVERIFY2(customer.ok, qPrintable(customer.detail));
    QCOMPARE(customer.key.number, QStringLiteral("2"));
    QCOMPARE(customer.message, QStringLiteral("  Insert Ok (Customer) !!!... "));
}

void TestData::clauseNumbersRunPerKind()
{
    TestDatabase tdb;
    QSqlDatabase db = tdb.connect(QStringLiteral("c"));
    QVERIFY(db.isOpen());
    // Clause numbers are counted per kind through the c_spky filter. The seeded database already
    // has sale clauses, so the next sale number is above 1.
    const int nextSale = Numbering::next(db, ReferenceTables::clause().numbering, {{QStringLiteral("c_spky"), QStringLiteral("매매")}});
    QVERIFY(nextSale > 1); // the seed holds sale clauses

    auto saveClause = [&](const QString &kind, const QString &text) {
        SaveRequest r;
        r.table = &ReferenceTables::clause();
        r.messages = &SaveMessages::specialClause();
        // For clauses the second key part is the kind, so newKeyDate carries the kind instead of a
        // date.
        r.newKeyDate = kind;
        r.values = {{QStringLiteral("C_SPKY"), kind}, {QStringLiteral("C_SPCT"), text}};
        return RecordStore::save(db, r);
    };
    SaveOutcome fresh = saveClause(QStringLiteral("신규종류"), QStringLiteral("첫 조항"));
    QVERIFY2(fresh.ok, qPrintable(fresh.detail));
    // A kind with no clauses yet starts again at 1.
    QCOMPARE(fresh.key.number, QStringLiteral("1"));
    QCOMPARE(fresh.message, QStringLiteral("   INSERT Ok !!!...      "));

    // The kind with its trailing blank keeps it and numbers on from its own clauses.
    const int before = Numbering::next(db, ReferenceTables::clause().numbering, {{QStringLiteral("c_spky"), QStringLiteral("상가 ")}});
    SaveOutcome shop = saveClause(QStringLiteral("상가 "), QStringLiteral("권리금 조항"));
    QVERIFY(shop.ok);
    QCOMPARE(shop.key.number.toInt(), before);
    // The brackets make a trailing blank visible, so a kind stored trimmed would not match.
    QCOMPARE(column(db, QStringLiteral("select '[' || c_spky || ']' from t_spec where c_spid = %1 and c_spky = '상가 '")
                            .arg(before)),
             QStringList{QStringLiteral("[상가 ]")});
}

// The drawNumber hook lets B store a contract with A's number after A drew it. A's insert must
// then find the number taken, draw again and land on 2. That makes two draws, and B's row stays
// untouched.
void TestData::concurrentDrawGetsFreshNumber()
{
    // Two workstations: B stores a contract between A's drawing its number and A's insert.
    TestDatabase tdb;
    QSqlDatabase a = tdb.connect(QStringLiteral("ws-a"));
    QSqlDatabase b = tdb.connect(QStringLiteral("ws-b"));
    QVERIFY(a.isOpen() && b.isOpen());

    SaveRequest fromA = contractRequest(QStringLiteral("A의 계약"));
    int draws = 0;
    fromA.drawNumber = [&](QSqlDatabase &conn) {
        const int n = Numbering::next(conn, Numbering::kContract);
        if (++draws == 1) {
            SaveRequest fromB = contractRequest(QStringLiteral("B의 계약"));
            SaveOutcome outB = RecordStore::save(b, fromB);
            // Q_ASSERT instead of QVERIFY, because QVERIFY returns from the enclosing function and
            // this lambda must return an int.
            Q_ASSERT(outB.ok && outB.key.number.toInt() == n);
        }
        return n;
    };
    SaveOutcome outA = RecordStore::save(a, fromA);
    QVERIFY2(outA.ok, qPrintable(outA.detail));
    QCOMPARE(draws, 2);
    QCOMPARE(outA.key.number, QStringLiteral("2"));
    QCOMPARE(outA.message, QStringLiteral("  Data INSERT OK !!!  "));
    QCOMPARE(column(a, QStringLiteral("select m_wkno || ':' || m_mloc from t_mcontract order by m_wkno")),
             (QStringList{QStringLiteral("1:B의 계약"), QStringLiteral("2:A의 계약")}));
}

void TestData::drawnKeyNeverOverwritesAnotherRecord()
{
    // A numbering source that keeps answering a taken number must give up, not overwrite.
    TestDatabase tdb;
    QSqlDatabase db = tdb.connect(QStringLiteral("o"));
    QVERIFY(RecordStore::save(db, contractRequest(QStringLiteral("원래 계약"))).ok);
    SaveRequest stale = contractRequest(QStringLiteral("덮어쓰기"));
    int draws = 0;
    // This hook always answers 1, which is already stored. The save must stop after
    // kMaxNumberAttempts draws, report the insert error and leave the first contract as it was.
    stale.drawNumber = [&](QSqlDatabase &) { ++draws; return 1; };
    SaveOutcome out = RecordStore::save(db, stale);
    QVERIFY(!out.ok);
    QCOMPARE(draws, RecordStore::kMaxNumberAttempts);
    QCOMPARE(out.message, QStringLiteral("  Insert Data Error !!!  "));
    QCOMPARE(column(db, QStringLiteral("select m_mloc from t_mcontract")), QStringList{QStringLiteral("원래 계약")});
}

void TestData::programMakesAFreshDatabase()
{
    // Statements split at ";" outside quotes and comments; COMMIT left out.
    QCOMPARE(DatabaseCreator::statements(QStringLiteral(
                 "-- a comment; with a semicolon\nCREATE TABLE A (X INTEGER);\n"
                 "INSERT INTO A VALUES ('a;b'' c');\n/* block; */ COMMIT;\n")),
             (QStringList{QStringLiteral("CREATE TABLE A (X INTEGER)"), QStringLiteral("INSERT INTO A VALUES ('a;b'' c')")}));

    QTemporaryDir dir;
    // The file name has Korean letters and a blank, so the path is used as typed.
    const ConnectionSettings s{QStringLiteral("firebird-2.5"), QString(), QStringLiteral("0"),
                               dir.filePath(QStringLiteral("새 사무소.FDB")), QStringLiteral("SYSDBA"), QString()};
    QString error;
    QVERIFY2(DatabaseCreator::create(s, &error), qPrintable(error));
    QVERIFY2(Connection::open(s, QStringLiteral("fresh"), &error), qPrintable(error));
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("fresh"));
        QVERIFY(ReferenceTables::codeList(db, QStringLiteral("GRGB")).startsWith(QStringLiteral("매매")));
        QCOMPARE(column(db, QStringLiteral("select c_spky from t_spec where c_spky = '상가 ' rows 1")),
                 QStringList{QStringLiteral("상가 ")});
        SaveRequest r = contractRequest(QStringLiteral("첫 계약"));
        // Uses the full contract statements on the new file, where the first number drawn is 1.
        r.table = &ContractTable::statements();
        const SaveOutcome out = RecordStore::save(db, r);
        QVERIFY2(out.ok, qPrintable(out.detail));
        QCOMPARE(out.key.number, QStringLiteral("1"));
    }
    Connection::close(QStringLiteral("fresh"));
    // An existing file is never overwritten.
    QVERIFY(!DatabaseCreator::create(s, &error));
    QVERIFY(error.contains(QStringLiteral("exists")));
}

void TestData::uncertainSaveIsResolvedByTheNextSave()
{
    // After a commit whose answer was lost the screen keeps the key and "maybe stored" as the
    // version: the next save inserts when it had not landed, updates when it had as written,
    // and asks when someone else changed it since.
    TestDatabase tdb;
    QSqlDatabase db = tdb.connect(QStringLiteral("u"));
    const RecordKey key{QStringLiteral("7"), QStringLiteral("2026-03-05")};
    const QVariantMap keyValues{{QStringLiteral("M_WKNO"), 7}, {QStringLiteral("M_WKDT"), key.date}};

    // A further save that fails before finding out leaves it uncertain, with the key kept.
    SaveRequest failing = contractRequest(QString(400, QLatin1Char('x')), key);
    // A version that starts with kMaybeStored marks a save whose outcome was never learned. When
    // this save fails too, the outcome stays uncertain and hands back the same version and key for
    // the next try.
    failing.expectedVersion = RecordStore::kMaybeStored + QByteArray("whatever");
    SaveOutcome out = RecordStore::save(db, failing);
    QVERIFY(!out.ok && out.uncertain);
    QCOMPARE(out.key.number, key.number);
    QCOMPARE(out.version, failing.expectedVersion);

    SaveRequest absent = contractRequest(QStringLiteral("안 들어간 계약"), key);
    absent.expectedVersion = RecordStore::kMaybeStored + QByteArray("whatever");
    // No row holds the key, so the earlier save had not landed and this one inserts.
    out = RecordStore::save(db, absent);
    QVERIFY2(out.ok && out.inserted, qPrintable(out.detail));

    SaveRequest landed = contractRequest(QStringLiteral("다시 저장"), key);
    // The stored row's version after the marker matches what is stored, so the row counts as this
    // screen's own and is updated.
    landed.expectedVersion = RecordStore::kMaybeStored + RecordStore::version(db, contractSlice(), keyValues);
    out = RecordStore::save(db, landed);
    QVERIFY2(out.ok && !out.inserted, qPrintable(out.detail));

    // Its number now holds a record this screen never wrote (the restarted server gave the number
    // to another workstation): that record stays, this one goes in under a new number.
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("update t_mcontract set m_mloc = '남이 고침'")));
    SaveRequest changed = contractRequest(QStringLiteral("내 계약"), key);
    changed.expectedVersion = landed.expectedVersion;
    out = RecordStore::save(db, changed);
    QVERIFY2(out.ok && out.inserted, qPrintable(out.detail));
    QCOMPARE(out.conflict, SaveConflict::None);
    QCOMPARE(out.renumberedFrom.number, key.number);
    QVERIFY(out.key.number != key.number);
    QCOMPARE(column(db, QStringLiteral("select m_mloc from t_mcontract order by m_wkno")),
             (QStringList{QStringLiteral("남이 고침"), QStringLiteral("내 계약")}));
}

void TestData::sequenceKeepsAheadOfOlderWorkstations_data()
{
    QTest::addColumn<bool>("withoutSequence");
    QTest::newRow("sequence behind the table") << false;
    QTest::newRow("database made before the sequence") << true;
}

void TestData::sequenceKeepsAheadOfOlderWorkstations()
{
    QFETCH(bool, withoutSequence);
    TestDatabase tdb;
    QSqlDatabase db = tdb.connect(QStringLiteral("seq"));
    QVERIFY(db.isOpen());
    // The second data row removes the sequence, as in a database made before it existed; the same
    // numbers are expected either way.
    if (withoutSequence)
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("drop sequence SEQ_MCONTRACT_WKNO")));
    // An older workstation drew "largest + 1" three times, the last one yesterday.
    for (const auto &[no, date] : {std::pair{1, "2026-03-04"}, {2, "2026-03-04"}, {3, "2026-03-04"}})
        QVERIFY(QSqlQuery(db).exec(
            QStringLiteral("insert into t_mcontract (m_wkno, m_wkdt) values (%1, '%2')").arg(no).arg(QLatin1String(date))));

    auto saveNew = [&](const QString &place) {
        SaveRequest r;
        r.table = &ContractTable::statements();
        r.messages = &SaveMessages::contract();
        r.newKeyDate = QStringLiteral("2026-03-05");
        r.values = {{QStringLiteral("M_MLOC"), place}};
        return RecordStore::save(db, r);
    };
    const SaveOutcome first = saveNew(QStringLiteral("가"));
    QVERIFY2(first.ok, qPrintable(first.detail));
    QCOMPARE(first.key.number, QStringLiteral("4"));
    // The older workstation goes on with its own rule; the next draw steps over its number.
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("insert into t_mcontract (m_wkno, m_wkdt) values (5, '2026-03-05')")));
    const SaveOutcome second = saveNew(QStringLiteral("나"));
    QVERIFY2(second.ok, qPrintable(second.detail));
    QCOMPARE(second.key.number, QStringLiteral("6"));
    // "6/6" means six distinct numbers over six rows, so no number was given twice.
    QCOMPARE(column(db, QStringLiteral("select count(distinct m_wkno) || '/' || count(*) from t_mcontract")),
             QStringList{QStringLiteral("6/6")});
}

void TestData::sameTransactionUndoesBoth()
{
    TestDatabase tdb;
    QSqlDatabase db = tdb.connect(QStringLiteral("t"));
    QVERIFY(QSqlQuery(db).exec(QStringLiteral(
        "insert into t_customer (c_wkno, c_wkdt, c_csgb, c_stat) values (5, '2026-01-02', '매도', '접수')")));

    // The listing mark fails (the step reports failure): neither the contract nor the mark lands.
    SaveRequest failing = contractRequest(QStringLiteral("실패"));
    // The hook runs inside the save's transaction. Returning false rolls back both the contract
    // insert and the listing mark, even though the mark itself was carried out.
    failing.alsoInSameTransaction = [](FbTransaction &conn, QString *why) {
        ListingStatus::markCompleted(conn, QStringLiteral("5"), QStringLiteral("2026-01-02"), why);
        return false;
    };
    QVERIFY(!RecordStore::save(db, failing).ok);
    QCOMPARE(column(db, QStringLiteral("select count(*) from t_mcontract")), QStringList{QStringLiteral("0")});
    QCOMPARE(column(db, QStringLiteral("select c_stat from t_customer")), QStringList{QStringLiteral("접수")});

    SaveRequest good = contractRequest(QStringLiteral("성공"));
    good.alsoInSameTransaction = [](FbTransaction &conn, QString *why) {
        return ListingStatus::markCompleted(conn, QStringLiteral("5"), QStringLiteral("2026-01-02"), why);
    };
    QVERIFY(RecordStore::save(db, good).ok);
    // When the hook succeeds, the contract and the listing's new status are stored together.
    QCOMPARE(column(db, QStringLiteral("select c_stat from t_customer")), QStringList{QStringLiteral("완료")});
}

void TestData::deleteByKey()
{
    TestDatabase tdb;
    QSqlDatabase db = tdb.connect(QStringLiteral("d"));
    SaveOutcome saved = RecordStore::save(db, contractRequest(QStringLiteral("지울 계약")));
    const QVariantMap key{{QStringLiteral("M_WKNO"), 1}, {QStringLiteral("M_WKDT"), saved.key.date}};
    // A second removal of the same key reports NotFound instead of failing.
    QCOMPARE(RecordStore::remove(db, contractSlice(), key), DeleteResult::Deleted);
    QCOMPARE(RecordStore::remove(db, contractSlice(), key), DeleteResult::NotFound);

    // The code-list entry statements address one entry of one list only.
    const QVariantMap entry{{QStringLiteral("C_MTID"), QStringLiteral("GRGB")}, {QStringLiteral("C_MTKY"), QStringLiteral("월세")}};
    QCOMPARE(RecordStore::remove(db, ReferenceTables::listEntry(), entry), DeleteResult::Deleted);
    QVERIFY(!ReferenceTables::codeList(db, QStringLiteral("GRGB")).contains(QStringLiteral("월세")));
    QVERIFY(ReferenceTables::codeList(db, QStringLiteral("GRGB")).contains(QStringLiteral("전세")));
}

void TestData::codeListsKeepStatementOrder()
{
    TestDatabase tdb;
    QSqlDatabase db = tdb.connect(QStringLiteral("l"));
    // An entry saved with a number orders by it; the unordered statement does not sort.
    SaveRequest r;
    r.table = &ReferenceTables::listEntry();
    r.messages = &SaveMessages::codeList();
    r.values = {{QStringLiteral("C_MTID"), QStringLiteral("MEGB")}, {QStringLiteral("C_MTKY"), QStringLiteral("가장먼저")},
                {QStringLiteral("C_MTCT"), QString()}, {QStringLiteral("C_MTSQ"), QStringLiteral("0")}};
    SaveOutcome out = RecordStore::save(db, r);
    QVERIFY2(out.ok, qPrintable(out.detail));
    QCOMPARE(out.message, QStringLiteral("   Data Insert Or Update OK!!!   "));
    const QStringList kinds = ReferenceTables::codeList(db, QStringLiteral("MEGB"), ReferenceTables::kListForSelector);
    QCOMPARE(kinds.value(0), QStringLiteral("가장먼저"));
    QVERIFY(ReferenceTables::codeList(db, QStringLiteral("GRGB")).startsWith(QStringLiteral("매매")));
    // An unknown list id gives an empty list, not an error.
    QVERIFY(ReferenceTables::codeList(db, QStringLiteral("NONE")).isEmpty());
}

// Same GUI-less entry point and moc include as the other test files.
QTEST_GUILESS_MAIN(TestData)
#include "tst_data.moc"
