#include "Config.h"

#include "IniFile.h"

#include <QCoreApplication>

namespace Config {

QString defaultPath()
{
    return QCoreApplication::applicationDirPath() + u'/' + kFileName;
}

void loadInto(C_Global &g, const QString &iniPath)
{
    const IniFile ini(iniPath);
    struct Key
    {
        const QString &section;
        QString key;
        QString C_Global::*field;
    };
    // The order in which the program has always read them.
    const Key keys[] = {
        {kDbSection, QStringLiteral("DATABASE"), &C_Global::gDbDatabase},
        {kDbSection, QStringLiteral("HOSTNAME"), &C_Global::gDbHostName},
        {kDbSection, QStringLiteral("PROTOCOL"), &C_Global::gDbProtocol},
        {kDbSection, QStringLiteral("PORTSPEC"), &C_Global::gDbPort},
        {kDbSection, QStringLiteral("USERNAMR"), &C_Global::gDbUser},
        {kDbSection, QStringLiteral("PASSWORD"), &C_Global::gDbPassword},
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
    for (const Key &k : keys)
        g.*(k.field) = ini.readString(k.section, k.key);
}

} // namespace Config
