// One workstation of the office, saving contracts through the data layer exactly as the
// contract screen does: the key the screen shows, the listing mark in the same transaction, the
// row version for updates. Driven by commands on standard input, one answer line each:
//
//   new                          start a new record (empty key boxes)
//   open NO DATE                 show a stored contract (reads its version)
//   save LISTING LOCATION...     save with M_MLOC = LOCATION; LISTING "-" or "NO/DATE" of a listing
//   force LOCATION...            save, storing this screen's values over a conflict
//   delete                       delete the shown contract
//   bulk N FIRSTLISTING DATE     N new contracts back to back, each from listing FIRSTLISTING+i;
//                                a failed save is saved again once, as a user presses 등록 again
//   quit
//
// Answers: "R ok=1 ins=1 no=7 date=2026-03-05 conflict=0 unc=0 ms=12 msg=[<text>] detail=<detail>"
// (unc=1: the server went away during the commit; the key is kept for the next save).
// Connection from the environment: WS_HOST, WS_PORT, WS_DATABASE, WS_PASSWORD_FILE.

#include "data/Connection.h"
#include "data/ContractTable.h"
#include "data/FbTransaction.h"
#include "data/RecordStore.h"
#include "data/ReferenceTables.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

const QString kConnection = QStringLiteral("workstation");

struct Screen
{
    RecordKey key;
    QByteArray version;
};

QString answer(const SaveOutcome &out, qint64 ms)
{
    return QStringLiteral("R ok=%1 ins=%2 no=%3 date=%4 conflict=%5 unc=%6 ms=%7 msg=[%8] detail=%9")
        .arg(int(out.ok))
        .arg(int(out.inserted))
        .arg(out.key.number.isEmpty() ? QStringLiteral("-") : out.key.number)
        .arg(out.key.date.isEmpty() ? QStringLiteral("-") : out.key.date)
        .arg(int(out.conflict))
        .arg(int(out.uncertain))
        .arg(ms)
        .arg(out.message, QString(out.detail).replace(u'\n', u' '));
}

SaveOutcome saveContract(Screen &screen, const QString &listing, const QString &location, bool overwrite)
{
    SaveRequest request;
    request.table = &ContractTable::statements();
    request.messages = &SaveMessages::contract();
    request.key = screen.key;
    request.newKeyDate = QDate::currentDate().toString(Qt::ISODate);
    request.values = {{QStringLiteral("M_MMGB"), QStringLiteral("주거용 건축물")},
                      {QStringLiteral("M_GRGB"), QStringLiteral("매매")},
                      {QStringLiteral("M_MLOC"), location},
                      {QStringLiteral("M_C99"), QStringLiteral("EH")}};
    request.expectedVersion = screen.version;
    request.overwrite = overwrite;
    const QStringList parts = listing.split(u'/');
    if (parts.size() == 2) {
        request.alsoOnlyWhenInserted = true;
        request.alsoInSameTransaction = [&](FbTransaction &tx, QString *why) {
            return ListingStatus::markCompleted(tx, parts.at(0), parts.at(1), why);
        };
    }
    const SaveOutcome out = RecordStore::save(QSqlDatabase::database(kConnection, false), request);
    screen.key = out.key; // what the key boxes show afterwards
    screen.version = out.versionAfter(screen.version);
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QFile passwordFile(qEnvironmentVariable("WS_PASSWORD_FILE"));
    QString password;
    if (passwordFile.open(QIODevice::ReadOnly))
        password = QString::fromUtf8(passwordFile.readAll()).trimmed();
    const ConnectionSettings settings{QStringLiteral("firebird-2.5"), qEnvironmentVariable("WS_HOST"),
                                      qEnvironmentVariable("WS_PORT"), qEnvironmentVariable("WS_DATABASE"),
                                      QStringLiteral("SYSDBA"), password};
    QString error;
    if (!Connection::open(settings, kConnection, &error)) {
        std::cout << "E cannot connect: " << error.toStdString() << std::endl;
        return 1;
    }
    std::cout << "READY" << std::endl;

    Screen screen;
    std::string line;
    while (std::getline(std::cin, line)) {
        const QString text = QString::fromStdString(line).trimmed();
        const QString command = text.section(u' ', 0, 0);
        QElapsedTimer clock;
        clock.start();
        if (command == QStringLiteral("quit")) {
            break;
        } else if (command == QStringLiteral("new")) {
            screen = {};
            std::cout << "R ok=1" << std::endl;
        } else if (command == QStringLiteral("open")) {
            screen.key = {text.section(u' ', 1, 1), text.section(u' ', 2, 2)};
            screen.version = RecordStore::version(QSqlDatabase::database(kConnection, false), ContractTable::statements(),
                                                  {{QStringLiteral("M_WKNO"), screen.key.number.toInt()},
                                                   {QStringLiteral("M_WKDT"), screen.key.date}});
            std::cout << "R ok=" << int(!screen.version.isEmpty()) << std::endl;
        } else if (command == QStringLiteral("save") || command == QStringLiteral("force")) {
            const bool force = command == QStringLiteral("force");
            const QString listing = force ? QStringLiteral("-") : text.section(u' ', 1, 1);
            const QString location = text.section(u' ', force ? 1 : 2);
            const SaveOutcome out = saveContract(screen, listing, location, force);
            std::cout << answer(out, clock.elapsed()).toStdString() << std::endl;
        } else if (command == QStringLiteral("delete")) {
            const DeleteResult r = RecordStore::remove(QSqlDatabase::database(kConnection, false),
                                                       ContractTable::statements(),
                                                       {{QStringLiteral("M_WKNO"), screen.key.number.toInt()},
                                                        {QStringLiteral("M_WKDT"), screen.key.date}});
            std::cout << "R ok=" << int(r == DeleteResult::Deleted) << std::endl;
        } else if (command == QStringLiteral("bulk")) {
            const int count = text.section(u' ', 1, 1).toInt();
            const int firstListing = text.section(u' ', 2, 2).toInt();
            const QString listingDate = text.section(u' ', 3, 3);
            for (int i = 0; i < count; ++i) {
                screen = {};
                const QString listing = listingDate.isEmpty() ? QStringLiteral("-")
                                                              : QStringLiteral("%1/%2").arg(firstListing + i).arg(listingDate);
                const QString location = QStringLiteral("계약 %1-%2").arg(QCoreApplication::applicationPid()).arg(i);
                clock.restart();
                SaveOutcome out = saveContract(screen, listing, location, false);
                std::cout << answer(out, clock.elapsed()).toStdString() << '\n';
                if (!out.ok) {
                    clock.restart();
                    out = saveContract(screen, listing, location, false);
                    std::cout << answer(out, clock.elapsed()).toStdString() << '\n';
                }
            }
            std::cout << "DONE" << std::endl;
        } else {
            std::cout << "E unknown command" << std::endl;
        }
    }
    Connection::close(kConnection);
    return 0;
}
