#pragma once

#include <QString>

// The connection settings of ZE_Voza.ini, section "DataBase Configuration", as the launcher, the
// settings program and the office program read and write them. The key names are spelt as the
// installed files spell them ("USERNAMR").
struct ConnectionConfig
{
    QString database; // DATABASE
    QString host;     // HOSTNAME
    QString protocol; // PROTOCOL
    QString port;     // PORTSPEC, as text
    QString user;     // USERNAMR
    QString password; // PASSWORD (plain text, as existing installations keep it)
    QString confirm;  // CONFIRM: "Y" once the settings have been confirmed

    // Only an exact "Y" is confirmed: "y", blanks or a missing key are a first run.
    bool isConfirmed() const { return isConfirmedFlag(confirm); }
    static bool isConfirmedFlag(const QString &flag) { return flag == QStringLiteral("Y"); }

    // Reads the seven keys; a missing file or key reads as empty text.
    static ConnectionConfig read(const QString &iniPath);

    // Writes the six connection keys, trimmed of blanks and control characters, in the order
    // DATABASE, HOSTNAME, PROTOCOL, PORTSPEC, USERNAMR, PASSWORD, then CONFIRM = "Y", in one
    // atomic replacement of the file; every other line stays. False (and *error, which never
    // holds the password) when the file could not be written: it is then unchanged.
    bool writeConfirmed(const QString &iniPath, QString *error = nullptr) const;

    // Leading and trailing blanks and control characters removed.
    static QString trimmedValue(const QString &text);
};
