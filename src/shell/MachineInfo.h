#pragma once

#include <QString>
#include <QStringList>

// What the machine says about itself, behind an interface so tests need not depend on the
// machine they run on.
class IMachineInfo
{
public:
    virtual ~IMachineInfo() = default;
    // The logged-on user's name; empty when the system does not tell.
    virtual QString userName() const = 0;
    // The computer's name; empty when the system does not tell.
    virtual QString computerName() const = 0;
    // The IPv4 addresses a host name resolves to, dotted decimal, in the order of the answer;
    // empty when it does not resolve.
    virtual QStringList ipv4AddressesOf(const QString &hostName) const = 0;
};

class SystemMachineInfo final : public IMachineInfo
{
public:
    QString userName() const override;
    QString computerName() const override;
    QStringList ipv4AddressesOf(const QString &hostName) const override;
};

// The three values the connection windows show under " My Computer Info. ".
struct ComputerInfo
{
    // Longer names did not fit the buffers the programs have always asked with, and were left out.
    static constexpr int kMaxUserName = 24;
    static constexpr int kMaxComputerName = 15;

    QString user;
    QString computer;
    QString address; // the last IPv4 address the computer name resolves to

    static ComputerInfo gather(const IMachineInfo &machine);
};
