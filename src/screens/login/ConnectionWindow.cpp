/*
 * Implements the connection window shared by the launcher and the settings program. build() lays
 * out controls at fixed geometry, the first show fills them from the machine and the stored
 * configuration, and 확인 tests a connection with the values on the screen. Subclasses call build()
 * and implement afterSuccessfulTest(); storeScreenSettings() and closeTestConnection() are there
 * for them to call. An installed package's first run proposes an embedded database path, and on 확인
 * it can create that database before testing it. A failed test reports the reason and closes the
 * window.
 */
#include "ConnectionWindow.h"

#include "core/ConnectionConfig.h"
#include "core/Config.h"
#include "data/Connection.h"
#include "data/DatabaseCreator.h"
#include "shell/FileDialogs.h"
#include "shell/MachineInfo.h"
#include "shell/Platform.h"
#include "shell/input/EnterNavigator.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// Client area of the designed 561 × 547 window, without its frame and title bar.
constexpr int kClientWidth = 545;
// With the 70-pixel header, the settings group starts at 136 and the two lower groups at 372,
// which leaves the lower groups 508 - 372 - 12 = 124 pixels.
constexpr int kClientHeight = 508;
constexpr int kHeaderHeight = 70;

QFont windowFont()
{
    // Families are tried in order, so the window uses the first of these fonts that is installed
    // on the machine.
    QFont f;
    f.setFamilies({QStringLiteral("맑은 고딕"), QStringLiteral("Malgun Gothic"), QStringLiteral("NanumGothic")});
    f.setPixelSize(13);
    return f;
}

QLineEdit *makeEdit(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(geometry);
    // The style sheet fixes black text on a white background for every edit, whatever palette the
    // skin sets.
    e->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: white; }"));
    return e;
}

} // namespace

ConnectionWindow::ConnectionWindow(ConnectionWindowContext ctx, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_ctx(std::move(ctx))
{
    // An empty name is replaced so that the test connection has a name that closeTestConnection()
    // can find again.
    if (m_ctx.connectionName.isEmpty())
        m_ctx.connectionName = QStringLiteral("connection-test");
}

QString ConnectionWindow::connectionFailedText()
{
    return QStringLiteral("\r\n 데이타 서버와의 접속이 안됩니다. !!! \r\n\r\n 서버와의 접속을 다시 한번 확인하여 주세요 ");
}

QString ConnectionWindow::browseFilter()
{
    // Database files carry the extension in either case on a case-sensitive file system.
    return QStringLiteral("Confifuration Setting... (FDB) (*.fdb *.FDB)");
}

QString ConnectionWindow::configPath() const
{
    return Config::pathFor(m_ctx.programDir);
}

void ConnectionWindow::build(const QString &caption, const QString &header, bool withPicture, const QSize &okSize,
                             bool withExit)
{
    setWindowTitle(caption);
    setFont(windowFont());
    setFixedSize(kClientWidth, kClientHeight);
    // The window opens at a fixed screen position rather than centred.
    move(444, 145);

    m_header = new QFrame(this);
    m_header->setObjectName(QStringLiteral("Header"));
    m_header->setGeometry(0, 0, kClientWidth, kHeaderHeight);
    m_header->setFrameShape(QFrame::StyledPanel);
    m_header->setAutoFillBackground(true);
    int captionLeft = 20;
    if (withPicture) {
        auto *picture = new QLabel(m_header);
        picture->setObjectName(QStringLiteral("HeaderPicture"));
        picture->setGeometry(60, 16, 32, 32);
        picture->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(32, 32));
        // With the 32-pixel icon at x 60, the caption starts at 104, 12 pixels right of the icon;
        // without the icon it starts at 20.
        captionLeft = 104;
    }
    auto *title = new QLabel(header, m_header);
    title->setObjectName(QStringLiteral("HeaderCaption"));
    QFont bold = font();
    bold.setPixelSize(21);
    bold.setBold(true);
    title->setFont(bold);
    // The caption's width is what remains of the client width after its left offset and a 10-pixel
    // right margin. Its full header height lets the vertical centring work.
    title->setGeometry(captionLeft, 0, kClientWidth - captionLeft - 10, kHeaderHeight);
    title->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);

    QWidget *client = this;
    const int top = kHeaderHeight;

    b_OK = new QPushButton(QStringLiteral("확인"), client);
    b_OK->setObjectName(QStringLiteral("b_OK"));
    b_OK->setGeometry(344, top + 21, okSize.width(), okSize.height());
    connect(b_OK, &QPushButton::clicked, this, &ConnectionWindow::b_OKClick);
    if (withExit) {
        b_Exit = new QPushButton(QStringLiteral("종료"), client);
        b_Exit->setObjectName(QStringLiteral("b_Exit"));
        // Both buttons sit 21 pixels below the header, and 종료 follows 확인 with a 6-pixel gap, so a
        // wider 확인 pushes 종료 to the right.
        b_Exit->setGeometry(344 + okSize.width() + 6, top + 21, 75, 25);
        // Leaves without writing anything.
        connect(b_Exit, &QPushButton::clicked, this, &QWidget::close);
    }

    // The row labels are inert buttons: they take neither clicks nor focus, but stay as readable
    // as the rest (a disabled box would grey them out).
    auto *db = new QGroupBox(QStringLiteral(" DB Configuration "), client);
    db->setObjectName(QStringLiteral("DbConfiguration"));
    const int dbTop = top + 66;
    db->setGeometry(12, dbTop, kClientWidth - 24, 226);
    const QStringList labels = {QStringLiteral("DataBase Location"), QStringLiteral("HostName (SERVER)"),
                                QStringLiteral("Protocol"),          QStringLiteral("Port"),
                                QStringLiteral("DB User"),           QStringLiteral("DB Password")};
    for (int i = 0; i < labels.size(); ++i) {
        auto *label = new QPushButton(labels.at(i), db);
        label->setObjectName(QStringLiteral("label_%1").arg(i + 1));
        label->setGeometry(12, 26 + i * 32, 150, 27);
        label->setFocusPolicy(Qt::NoFocus);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The edits are children of the window, not of the group, so their left edge adds up the
    // group's x of 12, the label's x of 12, the label's width of 150 and an 8-pixel gap, giving
    // 182. Their width of 545 - 24 - 182 = 339 ends them at 521, 12 pixels inside the group's
    // right edge at 533.
    const int editLeft = 12 + 12 + 150 + 8;
    const int editWidth = kClientWidth - 24 - editLeft;
    // row(i) turns a label's offset inside the group into window coordinates, so each edit lines
    // up with its label: row(0) is 136 + 26 = 162 and row(5) is 322.
    auto row = [&](int i) { return dbTop + 26 + i * 32; };
    // The location edit is 32 pixels narrower, which makes room for the 27-pixel browse button and
    // a 5-pixel gap.
    e_1 = makeEdit(client, QStringLiteral("e_1"), QRect(editLeft, row(0), editWidth - 32, 27));
    sBitBtn9 = new QPushButton(client);
    sBitBtn9->setObjectName(QStringLiteral("sBitBtn9"));
    sBitBtn9->setGeometry(editLeft + editWidth - 27, row(0), 27, 27);
    sBitBtn9->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    sBitBtn9->setFocusPolicy(Qt::NoFocus); // not a Tab stop
    connect(sBitBtn9, &QPushButton::clicked, this, &ConnectionWindow::sBitBtn9Click);
    e_2 = makeEdit(client, QStringLiteral("e_2"), QRect(editLeft, row(1), editWidth, 27));
    c_1 = new QComboBox(client);
    c_1->setObjectName(QStringLiteral("c_1"));
    c_1->setGeometry(editLeft, row(2), 160, 27);
    c_1->addItems(Connection::supportedProtocols());
    // No protocol is selected until FormShow() picks the stored one.
    c_1->setCurrentIndex(-1);
    e_3 = makeEdit(client, QStringLiteral("e_3"), QRect(editLeft, row(3), 160, 27));
    e_4 = makeEdit(client, QStringLiteral("e_4"), QRect(editLeft, row(4), 160, 27));
    e_5 = makeEdit(client, QStringLiteral("e_5"), QRect(editLeft, row(5), 160, 27));
    e_5->setEchoMode(QLineEdit::Password);
    // Each control is known by the caption of its row.
    const QList<QWidget *> rowControls = {e_1, e_2, c_1, e_3, e_4, e_5};
    // rowControls and labels are in the same order, so entry i of labels names entry i of
    // rowControls.
    for (qsizetype i = 0; i < rowControls.size(); ++i)
        rowControls.at(i)->setAccessibleName(labels.at(i));
    sBitBtn9->setAccessibleName(QStringLiteral("DataBase Location ..."));
    sBitBtn9->setToolTip(sBitBtn9->accessibleName());

    const int bottomTop = dbTop + 226 + 10;
    const int bottomHeight = kClientHeight - bottomTop - 12;
    auto *tools = new QGroupBox(QStringLiteral(" Tool Configuration "), client);
    tools->setObjectName(QStringLiteral("ToolConfiguration"));
    // The two lower groups sit side by side, 8 pixels apart: the tools group spans 12 to 302 and
    // the machine information group spans 310 to 533.
    tools->setGeometry(12, bottomTop, 290, bottomHeight);
    const QStringList toolLines = {
        QStringLiteral("Build Tool : C++20 (GCC, CMake)"),
        QStringLiteral("Qt Widgets Version : V%1").arg(QString::fromLatin1(qVersion())),
        QStringLiteral("FireBird DB Version : V2.5.2"),
        QStringLiteral("DB Access : Qt SQL (QIBASE)"),
    };
    for (int i = 0; i < toolLines.size(); ++i) {
        auto *line = new QLabel(toolLines.at(i), tools);
        line->setObjectName(QStringLiteral("ToolLine%1").arg(i + 1));
        line->setGeometry(14, 26 + i * 24, 270, 20);
    }

    auto *info = new QGroupBox(QStringLiteral(" My Computer Info. "), client);
    info->setObjectName(QStringLiteral("MyComputerInfo"));
    info->setGeometry(310, bottomTop, kClientWidth - 12 - 310, bottomHeight);
    const QStringList infoLabels = {QStringLiteral("User"), QStringLiteral("PC"), QStringLiteral("IP")};
    // Pointers to the three members let one loop both create each edit and assign it to its
    // member.
    QLineEdit **infoEdits[] = {&sEdit1, &sEdit2, &sEdit3};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(infoLabels.at(i), info);
        label->setGeometry(12, 28 + i * 32, 40, 25);
        *infoEdits[i] = makeEdit(info, QStringLiteral("sEdit%1").arg(i + 1), QRect(52, 28 + i * 32, 160, 25));
        (*infoEdits[i])->setAccessibleName(infoLabels.at(i));
        // Shown, not edited, and no Tab stop.
        (*infoEdits[i])->setReadOnly(true);
        (*infoEdits[i])->setFocusPolicy(Qt::NoFocus);
    }

    // Tab order: 종료 (if any), 확인, then the settings top to bottom.
    QList<QWidget *> order;
    if (b_Exit)
        order << b_Exit;
    order << b_OK << e_1 << e_2 << c_1 << e_3 << e_4 << e_5;
    // Each consecutive pair is linked, so a list of n widgets takes n - 1 setTabOrder calls.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));

    // Enter moves on as Tab does (FormKeyPress).
    EnterNavigator::install(this);
}

void ConnectionWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The flag keeps later shows, such as a restore after minimising, from overwriting what the
    // user has typed.
    if (!m_filled) {
        m_filled = true;
        FormShow();
    }
}

void ConnectionWindow::FormShow()
{
    const ComputerInfo info = ComputerInfo::gather(m_ctx.machine);
    sEdit1->setText(info.user);
    sEdit2->setText(info.computer);
    sEdit3->setText(info.address);

    // The controls show exactly what the file holds: nothing falls back to a default.
    ConnectionConfig stored = ConnectionConfig::read(configPath());
    // Only a packaged installation with no configuration file gets proposed values. A file that
    // exists, even an incomplete one, is shown as it stands.
    if (Config::isPackaged(m_ctx.programDir) && !QFileInfo::exists(configPath())) {
        // A fresh installation: the embedded database in the user's data folder, to be made on 확인.
        stored.database = Config::defaultDatabasePath();
        stored.protocol = QStringLiteral("firebird-2.5");
        stored.port = QStringLiteral("0");
        stored.user = QStringLiteral("SYSDBA");
        // Remembering the proposed path lets b_OKClick() tell whether the user kept it.
        m_proposedDatabase = stored.database;
    }
    e_1->setText(stored.database);
    e_2->setText(stored.host);
    // The match is exact and case-sensitive. A stored protocol that is not in the list gives -1,
    // which leaves the combo box with nothing selected.
    c_1->setCurrentIndex(c_1->findText(stored.protocol, Qt::MatchExactly | Qt::MatchCaseSensitive));
    e_3->setText(stored.port);
    e_4->setText(stored.user);
    e_5->setText(stored.password);
    m_confirm = stored.confirm;

    // The window is activated so that the focus given to e_1 lands in this window rather than in
    // another one.
    activateWindow();
    e_1->setFocus();
}

void ConnectionWindow::sBitBtn9Click()
{
    // Cancelling empties the field, as the program always has.
    e_1->setText(m_ctx.fileDialogs.openFileName(this, browseFilter()));
}

ConnectionSettings ConnectionWindow::screenSettings() const
{
    ConnectionSettings s;
    s.protocol = c_1->currentText();
    s.database = e_1->text();
    s.user = e_4->text();
    s.password = e_5->text();
    s.host = e_2->text();
    s.port = e_3->text();
    return s;
}

void ConnectionWindow::b_OKClick()
{
    QString why;
    const ConnectionSettings typed = screenSettings();
    // Only the installed package's first run offers to make a database, and only where it proposed
    // one itself: anywhere else a missing file is a typing error or a drive not yet connected,
    // and an office must not start working in a new, empty database by mistake.
    const bool proposed = !m_proposedDatabase.isEmpty() && typed.database == m_proposedDatabase;
    // Because && short-circuits, the question is asked only when the path is the proposed one, no
    // host is given and the file is missing. Answering no skips creation, and the test below then
    // runs against the missing file.
    if (proposed && typed.host.trimmed().isEmpty() && !QFileInfo::exists(typed.database)
        && m_ctx.messages.confirm(newDatabaseQuestion(typed.database), this)) {
        // The embedded engine's database does not exist yet: make a fresh office database there.
        QDir().mkpath(QFileInfo(typed.database).absolutePath());
        if (!DatabaseCreator::create(typed, &why)) {
            m_ctx.messages.showDetailed(MessageKind::Error, newDatabaseFailedText(), why, this);
            // A failed creation reports its reason and returns with the window still open, so the
            // user can change the values and try again.
            return;
        }
    }
    if (!Connection::open(typed, m_ctx.connectionName, &why)) {
        // The reason behind the details button names no password.
        m_ctx.messages.showDetailed(MessageKind::Warning, connectionFailedText(), why, this);
        // Unlike a failed creation, a failed test closes the window after the warning.
        close();
        return;
    }
    // This is reached only with the test connection open; the subclass decides what follows.
    afterSuccessfulTest();
}

QString ConnectionWindow::newDatabaseQuestion(const QString &path)
{
    // Native separators show the path as the platform writes it, for example with backslashes on
    // Windows.
    return QStringLiteral("\r\n 데이터베이스 파일이 없습니다. 새 데이터베이스를 만드시겠습니까? \r\n\r\n %1 ")
        .arg(QDir::toNativeSeparators(path));
}

QString ConnectionWindow::newDatabaseFailedText()
{
    return QStringLiteral("\r\n 새 데이터베이스를 만들지 못했습니다. !!! \r\n");
}

void ConnectionWindow::closeTestConnection()
{
    Connection::close(m_ctx.connectionName);
}

bool ConnectionWindow::storeScreenSettings()
{
    const ConnectionSettings typed = screenSettings();
    const ConnectionConfig config{typed.database, typed.host, typed.protocol, typed.port,
                                  typed.user,     typed.password, {}};
    QString error;
    if (config.writeConfirmed(configPath(), &error))
        return true;
    // On a failed write the test connection is closed before the error is shown and the window
    // closes. The error text from the write is appended to the message.
    closeTestConnection();
    m_ctx.messages.error(QStringLiteral("\r\n 접속 설정을 저장하지 못했습니다. 설정 파일은 바뀌지 않았습니다. \r\n\r\n ")
                             + error + u' ',
                         this);
    close();
    return false;
}
