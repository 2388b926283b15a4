/*
 * Maps the seven connection keys of the database section onto the struct's fields through IniFile.
 * read opens the file once and reads each key on its own, so a missing key leaves only that field
 * empty. writeConfirmed trims six values and hands them, with CONFIRM, to one writeEntries call,
 * so the keys are written together or not at all.
 */
#include "ConnectionConfig.h"

#include <QDir>
#include <QFileInfo>

#include "Config.h"
#include "IniFile.h"

namespace {

const QString kDatabase = QStringLiteral("DATABASE");
const QString kHost = QStringLiteral("HOSTNAME");
const QString kProtocol = QStringLiteral("PROTOCOL");
const QString kPort = QStringLiteral("PORTSPEC");
const QString kUser = QStringLiteral("USERNAMR");
const QString kPassword = QStringLiteral("PASSWORD");
const QString kConfirm = QStringLiteral("CONFIRM");

} // namespace

ConnectionConfig ConnectionConfig::read(const QString &iniPath)
{
    const IniFile ini(iniPath);
    auto value = [&](const QString &key) { return ini.readString(Config::kDbSection, key); };
    ConnectionConfig c;
    c.database = value(kDatabase);
    c.host = value(kHost);
    c.protocol = value(kProtocol);
    c.port = value(kPort);
    c.user = value(kUser);
    c.password = value(kPassword);
    c.confirm = value(kConfirm);
    return c;
}

QString ConnectionConfig::trimmedValue(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Any code unit at or below 0x20 counts, so blanks and C0 controls both go: "\t a\n" gives
    // "a", and an all-blank text gives empty.
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

bool ConnectionConfig::writeConfirmed(const QString &iniPath, QString *error) const
{
    const QString &s = Config::kDbSection;
    // CONFIRM is always written as "Y", whatever the confirm field holds.
    const QList<IniFile::Entry> entries = {
        {s, kDatabase, trimmedValue(database)}, {s, kHost, trimmedValue(host)},
        {s, kProtocol, trimmedValue(protocol)}, {s, kPort, trimmedValue(port)},
        {s, kUser, trimmedValue(user)},         {s, kPassword, trimmedValue(password)},
        {s, kConfirm, QStringLiteral("Y")},
    };
    // The user's configuration folder of an installed package may not exist yet.
    QDir().mkpath(QFileInfo(iniPath).absolutePath());
    return IniFile(iniPath).writeEntries(entries, error);
}
