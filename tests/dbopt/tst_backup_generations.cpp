// The names of backup files and the generations kept: pure functions over names and dates,
// driven with a fixed clock.
#include "dbopt/BackupFiles.h"
#include "dbopt/BackupGenerations.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QTime kMorning(9, 2);

BackupFile good(const QDate &day, QTime time = kMorning, int sequence = 0)
{
    const QDateTime when(day, time);
    return {BackupNames::make(u"ZAVA"_s, when, sequence), when, sequence, true};
}

BackupFile failed(const QDate &day, QTime time = kMorning)
{
    const QDateTime when(day, time);
    return {BackupNames::make(u"ZAVA"_s, when, 0, true), when, 0, false};
}

// Applies one run's deletions to the list, as the folder would see them.
void prune(QList<BackupFile> &files, const QDateTime &now, const GenerationPolicy &policy = {})
{
    const QStringList doomed = backupsToDelete(files, now, policy);
    files.removeIf([&](const BackupFile &f) { return doomed.contains(f.name); });
}

QSet<QDate> days(const QList<BackupFile> &files)
{
    QSet<QDate> out;
    for (const BackupFile &f : files)
        out.insert(f.when.date());
    return out;
}

QSet<QDate> dates(std::initializer_list<const char *> texts)
{
    QSet<QDate> out;
    for (const char *t : texts)
        out.insert(QDate::fromString(QString::fromLatin1(t), Qt::ISODate));
    return out;
}

QString listed(const QSet<QDate> &set)
{
    QList<QDate> sorted(set.begin(), set.end());
    std::sort(sorted.begin(), sorted.end());
    QStringList out;
    for (const QDate &d : sorted)
        out.append(d.toString(Qt::ISODate));
    return out.join(u' ');
}

} // namespace

class TestBackupGenerations : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<int>("sequence");
        QTest::addColumn<bool>("isFailed");
        QTest::addColumn<QString>("name");
        QTest::newRow("embedded file") << u"/home/office/ZAVA.FDB"_s << 0 << false << u"ZAVA-2026-12-13-0902.fbk"_s;
        QTest::newRow("second in the minute") << u"/data/ZAVA.FDB"_s << 1 << false << u"ZAVA-2026-12-13-0902-1.fbk"_s;
        QTest::newRow("failed") << u"/data/ZAVA.FDB"_s << 0 << true << u"ZAVA-2026-12-13-0902-failed.fbk"_s;
        QTest::newRow("failed, second") << u"ZAVA.FDB"_s << 2 << true << u"ZAVA-2026-12-13-0902-2-failed.fbk"_s;
        QTest::newRow("server path") << u"server:/var/lib/firebird/data/office.fdb"_s << 0 << false
                                     << u"office-2026-12-13-0902.fbk"_s;
        QTest::newRow("no extension") << u"/data/DATA"_s << 0 << false << u"DATA-2026-12-13-0902.fbk"_s;
        QTest::newRow("Korean name") << u"/data/사무실.FDB"_s << 0 << false << u"사무실-2026-12-13-0902.fbk"_s;
    }
    void names()
    {
        QFETCH(QString, database);
        QFETCH(int, sequence);
        QFETCH(bool, isFailed);
        QFETCH(QString, name);
        const QString base = BackupNames::baseOf(database);
        const QDateTime when(QDate(2026, 12, 13), kMorning);
        QCOMPARE(BackupNames::make(base, when, sequence, isFailed), name);
        const auto parsed = BackupNames::parse(base, name);
        QVERIFY(parsed.has_value());
        QCOMPARE(parsed->when, when);
        QCOMPARE(parsed->sequence, sequence);
        QCOMPARE(parsed->good, !isFailed);
    }

    // Only the exact pattern of this database is a backup of ours.
    void foreignNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("other database") << u"OTHER-2026-12-13-0902.fbk"_s;
        QTest::newRow("longer base") << u"ZAVA2-2026-12-13-0902.fbk"_s;
        QTest::newRow("being written") << u"ZAVA-2026-12-13-0902.fbk.part"_s;
        QTest::newRow("scratch") << u"ZAVA-2026-12-13-0902.fbk.verify"_s;
        QTest::newRow("upper-case extension") << u"ZAVA-2026-12-13-0902.FBK"_s;
        QTest::newRow("no time") << u"ZAVA-2026-12-13.fbk"_s;
        QTest::newRow("impossible date") << u"ZAVA-2026-02-30-0902.fbk"_s;
        QTest::newRow("impossible time") << u"ZAVA-2026-12-13-2561.fbk"_s;
        QTest::newRow("word after") << u"ZAVA-2026-12-13-0902-copy.fbk"_s;
        QTest::newRow("number zero") << u"ZAVA-2026-12-13-0902-0.fbk"_s;
        QTest::newRow("compaction backup") << u"ZAVA.BAK"_s;
    }
    void foreignNames()
    {
        QFETCH(QString, name);
        QVERIFY(!BackupNames::parse(u"ZAVA"_s, name).has_value());
    }

    // A backup every morning for 400 days from New Year 2026: at each checkpoint exactly the
    // last seven days, the last Sunday of each of the three weeks before this one and the last
    // day of each of the eleven months before this one remain.
    void fourHundredDays()
    {
        const QDate start(2026, 1, 1);
        QMap<int, QSet<QDate>> expected;
        expected[0] = dates({"2026-01-01"});
        // Tuesday 20 January: 14-20 January; Sundays 4, 11 and 18 January (week 1 began in 2025).
        expected[19] = dates({"2026-01-04", "2026-01-11", "2026-01-14", "2026-01-15", "2026-01-16", "2026-01-17",
                              "2026-01-18", "2026-01-19", "2026-01-20"});
        // Tuesday 30 June: 24-30 June; Sundays 14 and 21 June (the 28th is a daily one); the
        // last day of January to May (only six months have backups).
        expected[180] = dates({"2026-01-31", "2026-02-28", "2026-03-31", "2026-04-30", "2026-05-31", "2026-06-14",
                               "2026-06-21", "2026-06-24", "2026-06-25", "2026-06-26", "2026-06-27", "2026-06-28",
                               "2026-06-29", "2026-06-30"});
        // Thursday 4 February 2027: 29 January - 4 February; Sundays 17, 24 and 31 January;
        // the last day of March to December 2026 (with January 2027 and February: twelve).
        expected[399] = dates({"2026-03-31", "2026-04-30", "2026-05-31", "2026-06-30", "2026-07-31", "2026-08-31",
                               "2026-09-30", "2026-10-31", "2026-11-30", "2026-12-31", "2027-01-17", "2027-01-24",
                               "2027-01-29", "2027-01-30", "2027-01-31", "2027-02-01", "2027-02-02", "2027-02-03",
                               "2027-02-04"});
        QList<BackupFile> files;
        for (int day = 0; day < 400; ++day) {
            const QDate today = start.addDays(day);
            files.append(good(today));
            prune(files, QDateTime(today, kMorning.addSecs(60)));
            // Never more than the generations can hold, never without today's.
            QVERIFY(files.size() <= 7 + 4 + 12);
            QVERIFY(days(files).contains(today));
            if (expected.contains(day))
                QCOMPARE(listed(days(files)), listed(expected.value(day)));
        }
    }

    // A machine off from March to May keeps its February generations on its first run back but
    // one week's (generations count the periods that have a backup; counting calendar days and
    // weeks would leave nothing of February but its last day).
    void machineOffForMonths()
    {
        QList<BackupFile> files;
        for (QDate d(2026, 2, 1); d <= QDate(2026, 2, 28); d = d.addDays(1)) {
            files.append(good(d));
            prune(files, QDateTime(d, QTime(10, 0)));
        }
        // Sunday 1 February lies in the fifth week back.
        QCOMPARE(listed(days(files)), listed(dates({"2026-02-08", "2026-02-15", "2026-02-22", "2026-02-23", "2026-02-24",
                                                    "2026-02-25", "2026-02-26", "2026-02-27", "2026-02-28"})));
        files.append(good(QDate(2026, 6, 1)));
        prune(files, QDateTime(QDate(2026, 6, 1), QTime(10, 0)));
        // Monday 1 June opens a week and a month of its own: the oldest week (8 February) and the
        // oldest daily one (22 February, still the Sunday of its week) make room.
        QCOMPARE(listed(days(files)), listed(dates({"2026-02-15", "2026-02-22", "2026-02-23", "2026-02-24", "2026-02-25",
                                                    "2026-02-26", "2026-02-27", "2026-02-28", "2026-06-01"})));
    }

    // Several backups a day (--now): older days keep only their last one; the newest good one
    // stays whatever the policy says.
    void severalADay()
    {
        const QDate d(2026, 3, 2);
        QList<BackupFile> files{good(d.addDays(-1), QTime(9, 2)), good(d.addDays(-1), QTime(17, 40)),
                                good(d, QTime(9, 2)), good(d, QTime(9, 2), 1), good(d, QTime(9, 2), 2)};
        const QStringList doomed = backupsToDelete(files, QDateTime(d, QTime(12, 0)), {});
        QCOMPARE(doomed, (QStringList{files.at(0).name, files.at(2).name, files.at(3).name}));
        QCOMPARE(backupsToDelete(files, QDateTime(d, QTime(12, 0)), {0, 0, 0}),
                 (QStringList{files.at(0).name, files.at(1).name, files.at(2).name, files.at(3).name}));
    }

    // A failed backup stays as evidence while it is recent or nothing good came after it.
    void failedBackups()
    {
        const QDate d(2026, 3, 20);
        const QList<BackupFile> files{failed(d.addDays(-30)), good(d.addDays(-29)), failed(d.addDays(-3)),
                                      good(d.addDays(-2))};
        QCOMPARE(backupsToDelete(files, QDateTime(d, kMorning), {}), QStringList{files.at(0).name});
        // Only failures since the last good backup: nothing of them goes.
        const QList<BackupFile> failing{good(d.addDays(-40)), failed(d.addDays(-39)), failed(d.addDays(-20)),
                                        failed(d.addDays(-1))};
        QCOMPARE(backupsToDelete(failing, QDateTime(d, kMorning), {}), QStringList());
    }

    // A clock set back: backups dated ahead of it are neither deleted nor counted.
    void clockSetBack()
    {
        const QDate d(2026, 5, 10);
        QList<BackupFile> files;
        for (int i = 0; i < 20; ++i)
            files.append(good(d.addDays(i)));
        const QStringList doomed = backupsToDelete(files, QDateTime(d.addDays(-100), kMorning), {});
        QCOMPARE(doomed, QStringList());
        files.prepend(good(d.addDays(-101)));
        QCOMPARE(backupsToDelete(files, QDateTime(d.addDays(-100), kMorning), {1, 0, 0}), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestBackupGenerations)
#include "tst_backup_generations.moc"
