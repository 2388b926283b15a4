#pragma once

#include <QString>

class QWidget;

// The program-wide state of BrokerMain: configuration read at start, the values by which one
// screen hands a record to the next, and two scratch texts. One instance is owned by the
// program and passed to every screen, so each test can build its own.
struct C_Global
{
    // Configuration ([DataBase Configuration], [Office Configuration], [Progam Configuration],
    // [AlphaSkin Configuration] of ZE_Voza.ini).
    QString gDbDatabase;
    QString gDbHostName;
    QString gDbProtocol;
    QString gDbPort;
    QString gDbUser;
    QString gDbPassword;

    QString gOfficeAddress;
    QString gOfficeName;
    QString gOfficeOwner;
    QString gOfficePhone;
    QString gOfficeRegNo;
    QString gOfficeBizNo;

    QString gProgramDir;
    QString gDatabaseDir;
    QString gContractDir;
    QString gExplainDir;
    QString gGuaranteeDir;

    QString gSkinName;

    // Hand-over values.
    QString gSelWorkNo;
    QString gSelWorkDate;
    QString gContractKind;
    QString gPropertyKind;
    QString gSpecKind;
    QString gExplainKind;

    // Number of the last special clause a picker appended; counts on across pickers and
    // contracts for the whole run of the program.
    int gClauseCounter = 0;

    // Scratch texts; they carry nothing between screens.
    QString gSql;
    QString gUrl;

    // Current-instance references of the screens other screens must reach. Each screen sets its
    // own on creation and clears it when destroyed.
    QWidget *FMain = nullptr;
    QWidget *FMaemae = nullptr;
    QWidget *FJSImdae = nullptr;
    QWidget *FWSImdae = nullptr;
    QWidget *FYangdo = nullptr;
    QWidget *FMCust = nullptr;
    QWidget *FConfirmEH = nullptr;
    QWidget *FConfirmEB = nullptr;
    QWidget *FConfirmET = nullptr;
    QWidget *FConfirmEG = nullptr;

    // A menu click starts every screen empty.
    void clearHandOver()
    {
        gContractKind.clear();
        gSelWorkNo.clear();
        gSelWorkDate.clear();
    }
};
