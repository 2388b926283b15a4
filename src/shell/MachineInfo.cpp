/*
 * Reads the user name, host name and host addresses from the running system, and builds the three
 * connection-window values from any IMachineInfo. gather takes the user and computer names first
 * and resolves only the computer name it kept.
 */
#include "MachineInfo.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

QString SystemMachineInfo::userName() const
{
#ifdef Q_OS_UNIX
    // The effective user's account entry comes first; USER is asked only when there is no entry or
    // name.
    if (const passwd *pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

QString SystemMachineInfo::computerName() const
{
    return QSysInfo::machineHostName();
}

QStringList SystemMachineInfo::ipv4AddressesOf(const QString &hostName) const
{
    QStringList result;
    if (hostName.isEmpty())
        return result;
    const QHostInfo info = QHostInfo::fromName(hostName);
    if (info.error() != QHostInfo::NoError)
        return result;
    for (const QHostAddress &a : info.addresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            result.append(a.toString());
    }
    return result;
}

ComputerInfo ComputerInfo::gather(const IMachineInfo &machine)
{
    ComputerInfo info;
    const QString user = machine.userName();
    // A name over the limit is dropped, not cut: a 16-character computer name leaves computer
    // empty.
    if (user.size() <= kMaxUserName)
        info.user = user;
    const QString computer = machine.computerName();
    if (computer.size() <= kMaxComputerName)
        info.computer = computer;
    // With computer empty, ipv4AddressesOf returns nothing at once, so address stays empty too.
    const QStringList addresses = machine.ipv4AddressesOf(info.computer);
    if (!addresses.isEmpty())
        info.address = addresses.last();
    return info;
}
