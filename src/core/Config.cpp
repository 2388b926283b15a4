/*
 * Finds ZE_Voza.ini and loads it into the shared C_Global. pathFor picks between the program
 * folder and the user folder, using isPackaged's test for an installed schema file. loadInto
 * copies the connection values read by ConnectionConfig, then copies twelve plain text keys
 * through a table of member pointers.
 */
#include "Config.h"

#include "ConnectionConfig.h"
#include "IniFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace Config {

bool isPackaged(const QString &programDir)
{
    // The test is for a sibling share folder, as in an installed bin/share layout; a build folder
    // lacks it.
    return QFileInfo::exists(programDir + QStringLiteral("/../share/broker-office/db/schema.sql"));
}

QString userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/broker-office");
}

QString pathFor(const QString &programDir)
{
    const QString beside = programDir + u'/' + kFileName;
    // A build folder with no ini still gets the path beside it. A packaged folder with no ini gets
    // the user folder.
    if (QFileInfo::exists(beside) || !isPackaged(programDir))
        return beside;
    return userFolder() + u'/' + kFileName;
}

QString defaultPath()
{
    return pathFor(QCoreApplication::applicationDirPath());
}

QString defaultDatabasePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/broker-office/ZAVA.FDB");
}

void loadInto(C_Global &g, const QString &iniPath)
{
    // The connection keys as every program reads them.
    const ConnectionConfig db = ConnectionConfig::read(iniPath);
    g.gDbDatabase = db.database;
    g.gDbHostName = db.host;
    g.gDbProtocol = db.protocol;
    g.gDbPort = db.port;
    g.gDbUser = db.user;
    g.gDbPassword = db.password;

    const IniFile ini(iniPath);
    // section is a reference to the namespace-level inline constants, which outlive the loop.
    // field is a pointer to a QString member of C_Global.
    struct Key
    {
        const QString &section;
        QString key;
        QString C_Global::*field;
    };
    const Key keys[] = {
        {kOfficeSection, QStringLiteral("사무실 주소"), &C_Global::gOfficeAddress},
        {kOfficeSection, QStringLiteral("사무실 명칭"), &C_Global::gOfficeName},
        {kOfficeSection, QStringLiteral("대 표 자 명"), &C_Global::gOfficeOwner},
        {kOfficeSection, QStringLiteral("전 화 번 호"), &C_Global::gOfficePhone},
        {kOfficeSection, QStringLiteral("등 록 번 호"), &C_Global::gOfficeRegNo},
        {kOfficeSection, QStringLiteral("사업자 번호"), &C_Global::gOfficeBizNo},
        {kProgramSection, QStringLiteral("프로그램 DIR"), &C_Global::gProgramDir},
        {kProgramSection, QStringLiteral("DATABASE DIR"), &C_Global::gDatabaseDir},
        {kProgramSection, QStringLiteral("계 약 서 DIR"), &C_Global::gContractDir},
        {kProgramSection, QStringLiteral("설 명 서 DIR"), &C_Global::gExplainDir},
        {kProgramSection, QStringLiteral("공제증서 DIR"), &C_Global::gGuaranteeDir},
        {kSkinSection, QStringLiteral("SKINName"), &C_Global::gSkinName},
    };
    // Every listed field is assigned, so a missing key replaces any earlier value with empty text.
    for (const Key &k : keys)
        g.*(k.field) = ini.readString(k.section, k.key);
}

} // namespace Config
