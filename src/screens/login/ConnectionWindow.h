#pragma once

#include <QString>
#include <QWidget>

class IDesktop;
class IFileDialogs;
class IMachineInfo;
class IMessages;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
struct ConnectionSettings;

// What the connection windows need from their program.
struct ConnectionWindowContext
{
    IMessages &messages;
    IDesktop &desktop;
    IMachineInfo &machine;
    IFileDialogs &fileDialogs;
    QString programDir;     // the folder of the executable: ZE_Voza.ini and BrokerMain sit there
    QString connectionName; // the test connection's name
};

// The window the launcher and the settings program share: the stored connection settings in
// editable controls, the machine's user, computer name and address, and 확인, which tests a
// connection with the values as they stand on the screen. What follows a test is the program's.
// Every way out ends the program by closing the window.
class ConnectionWindow : public QWidget
{
    Q_OBJECT
public:
    static QString connectionFailedText();
    static QString browseFilter();

    QString configPath() const;
    static QString newDatabaseQuestion(const QString &path);
    static QString newDatabaseFailedText();

protected:
    ConnectionWindow(ConnectionWindowContext ctx, QWidget *parent);

    // Builds the controls. `okSize` is the size of 확인; `withExit` adds 종료 beside it.
    void build(const QString &caption, const QString &header, bool withPicture, const QSize &okSize, bool withExit);

    // Fills the window (FormShow): machine information, the stored settings, focus in e_1.
    void FormShow();
    void sBitBtn9Click();
    void b_OKClick();

    // Called after a successful test with the test connection still open; ends the program.
    virtual void afterSuccessfulTest() = 0;

    // The values on the screen as they stand (not trimmed).
    ConnectionSettings screenSettings() const;
    // Stores the values of the screen, trimmed, with CONFIRM = "Y". When the file cannot be
    // written it stays as it was, the failure is reported, the window closes and false returns.
    bool storeScreenSettings();
    void closeTestConnection();

    void showEvent(QShowEvent *event) override;

    ConnectionWindowContext m_ctx;
    QString m_confirm; // the first-run flag as read when the window was shown
    QString m_proposedDatabase; // the database an installed package's first run proposed, if any

    QFrame *m_header = nullptr;
    QPushButton *b_OK = nullptr;
    QPushButton *b_Exit = nullptr;
    QLineEdit *e_1 = nullptr;
    QLineEdit *e_2 = nullptr;
    QComboBox *c_1 = nullptr;
    QLineEdit *e_3 = nullptr;
    QLineEdit *e_4 = nullptr;
    QLineEdit *e_5 = nullptr;
    QPushButton *sBitBtn9 = nullptr;
    QLineEdit *sEdit1 = nullptr;
    QLineEdit *sEdit2 = nullptr;
    QLineEdit *sEdit3 = nullptr;

private:
    bool m_filled = false;
};
