/*
 * Hosts the main window: a row of menu buttons, a container panel that embeds the screen a button
 * opens in place of the one shown, and a status bar with date, time, a Caps Lock marker and the
 * database name. The window is also the IShell handed to screens through the shared context, and
 * the global state gets a pointer back to it. The program registers a factory per button with
 * setScreenFactory, which enables that button. It then calls start to load the configuration, open
 * the connection, upgrade the schema and apply the saved skin. Closing asks screens first, deletes
 * the screen and closes the connection.
 */
#include "TFMain.h"

#include "ProgramTitle.h"
#include "Screen.h"
#include "Skins.h"

#include "core/Clock.h"
#include "core/Config.h"
#include "core/Global.h"
#include "core/IniFile.h"
#include "data/Connection.h"
#include "data/SchemaUpgrade.h"
#include "shell/input/EnterNavigator.h"
#include "shell/Platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSqlDatabase>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// One menu entry. name becomes the button's object name, and tag keys both m_buttons and
// m_factories and is passed to the click handler.
struct MenuButton
{
    const char *name;
    int tag;
    QString caption;
};

const QList<MenuButton> &menuButtons()
{
    // Buttons appear in this order. Exit is last with a stretch before it, so it sits at the right
    // end of the bar.
    static const QList<MenuButton> list = {
        {"sBitBtn1", TFMain::Settings, QStringLiteral(" 환경설정")},
        {"sBitBtn2", TFMain::Register, QStringLiteral(" 매물(고객)관리")},
        {"sBitBtn3", TFMain::Contracts, QStringLiteral(" 계약서관리")},
        {"sBitBtn9", TFMain::Browser, QStringLiteral(" 자료 현황")},
        {"sBitBtn6", TFMain::Links, QStringLiteral(" 부동산정보")},
        {"sBitBtn7", TFMain::About, QStringLiteral(" About...")},
        {"sBitBtn4", TFMain::Exit, QStringLiteral("  종 료")},
    };
    return list;
}

// The empty start view: a quiet emblem behind the skin chooser.
class ContainerPanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // Always fills with the window colour. The title is drawn at alpha 40 of 255 only while no
    // Screen is a direct child of the panel.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        const auto children = findChildren<Screen *>(Qt::FindDirectChildrenOnly);
        if (!children.isEmpty())
            return;
        p.setRenderHint(QPainter::Antialiasing);
        QColor ink = palette().windowText().color();
        ink.setAlpha(40);
        p.setPen(ink);
        QFont f = font();
        f.setPixelSize(42);
        f.setBold(true);
        p.setFont(f);
        p.drawText(rect(), Qt::AlignCenter, kProgramTitle);
    }
};

QString weekdayName(const QDate &d)
{
    static const QStringList names = {QStringLiteral("월"), QStringLiteral("화"), QStringLiteral("수"),
                                      QStringLiteral("목"), QStringLiteral("금"), QStringLiteral("토"),
                                      QStringLiteral("일")};
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), so 1 maps to index 0. An invalid date gives 0,
    // and value(-1) then returns an empty string.
    return names.value(d.dayOfWeek() - 1);
}

} // namespace

// The context's shell is this window itself and its openers start empty; m_ctx is the one context
// passed to every screen factory.
TFMain::TFMain(C_Global &global, QString connectionName, IMessages &messages, IDesktop &desktop, IClock &clock,
               IPrintOutput &printOutput, QString configPath, QWidget *parent)
    : QWidget(parent), m_ctx{global, std::move(connectionName), messages, desktop, clock, *this, printOutput, {}},
      m_configPath(std::move(configPath))
{
    setObjectName(QStringLiteral("FMain"));
    setAttribute(Qt::WA_DeleteOnClose, false); // the program owns the window
    setWindowTitle(QStringLiteral("  ") + kProgramTitle);
    resize(1105, 855);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    buildMenuBar();
    layout->addWidget(m_menuBar);

    m_container = new ContainerPanel(this);
    m_container->setObjectName(QStringLiteral("ContainerPanel"));
    m_container->setAutoFillBackground(true);
    m_container->installEventFilter(this);
    auto *containerLayout = new QVBoxLayout(m_container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    containerLayout->setSpacing(0);
    layout->addWidget(m_container, 1);

    // Must follow the container: the chooser is a child of m_container, kept outside its layout
    // and placed by positionSkinChooser.
    buildSkinChooser();
    buildStatusBar();
    layout->addWidget(m_statusBar);

    m_ctx.global.FMain = this;
    // Application-wide, so key presses in every child widget pass eventFilter for the Caps Lock
    // marker.
    qApp->installEventFilter(this);
    // Enter moves to the next field in every embedded screen, as Tab would.
    EnterNavigator::install(this);
}

TFMain::~TFMain()
{
    // The screen goes before the connection is closed. The chooser is skipped because it holds the
    // first-child place until a screen is first opened.
    if (QWidget *screen = embeddedScreen(); screen && screen != m_skinBox)
        delete screen;
    if (QSqlDatabase::contains(m_ctx.connectionName))
        Connection::close(m_ctx.connectionName);
    if (m_ctx.global.FMain == this)
        m_ctx.global.FMain = nullptr;
}

QString TFMain::connectionFailedText()
{
    return QStringLiteral("\r\n 데이타 서버와의 접속이 안됩니다. !!! \r\n\r\n 서버와의 접속을 다시 한번 확인하여 주세요 \r\n\r\n");
}

void TFMain::buildMenuBar()
{
    m_menuBar = new QFrame(this);
    m_menuBar->setObjectName(QStringLiteral("MenuBar"));
    m_menuBar->setFixedHeight(35);
    m_menuBar->setAccessibleName(QStringLiteral("메뉴"));
    auto *row = new QHBoxLayout(m_menuBar);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(2);
    for (const MenuButton &b : menuButtons()) {
        auto *button = new QPushButton(b.caption, m_menuBar);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setProperty("tag", b.tag);
        button->setAccessibleName(b.caption.trimmed());
        button->setFocusPolicy(Qt::TabFocus);
        button->setMinimumWidth(120);
        button->setFixedHeight(31);
        m_buttons.insert(b.tag, button);
        // Only Exit is enabled from the start, and it routes to close, so it goes through
        // closeEvent's confirmations.
        if (b.tag == Exit) {
            row->addStretch(1);
            connect(button, &QPushButton::clicked, this, &QWidget::close);
        } else {
            // Disabled until the program hands the menu the screen behind it.
            button->setEnabled(false);
            connect(button, &QPushButton::clicked, this, [this, tag = b.tag] { sBitBtn_MenuClick(tag); });
        }
        row->addWidget(button);
    }
}

void TFMain::buildSkinChooser()
{
    // Until a screen is opened, the chooser is the container's first non-start-view child.
    // embeddedScreen therefore returns it, and the first menu click deletes it.
    m_skinBox = new QComboBox(m_container);
    m_skinBox->setObjectName(QStringLiteral("cb_SkinBox"));
    m_skinBox->setAccessibleName(QStringLiteral("Skin"));
    m_skinBox->setEditable(false);
    m_skinBox->addItems(Skins::chooserItems());
    m_skinBox->setCurrentIndex(0);
    m_skinBox->setFixedWidth(200);
    // activated fires only on a user choice, so the index set in start neither reapplies the skin
    // nor rewrites the configuration.
    connect(m_skinBox, &QComboBox::activated, this, &TFMain::cb_SkinBoxChange);
    positionSkinChooser();
}

void TFMain::buildStatusBar()
{
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("Systembar1"));
    m_statusBar->setFixedHeight(22);
    m_statusBar->setSizeGripEnabled(false);
    m_keyLock = new QLabel(m_statusBar);
    m_keyLock->setObjectName(QStringLiteral("KeyLockPanel"));
    m_date = new QLabel(m_statusBar);
    m_date->setObjectName(QStringLiteral("DatePanel"));
    m_time = new QLabel(m_statusBar);
    m_time->setObjectName(QStringLiteral("TimePanel"));
    m_dbText = new QLabel(m_statusBar);
    m_dbText->setObjectName(QStringLiteral("DatabasePanel"));
    m_statusBar->addWidget(m_keyLock);
    m_statusBar->addWidget(m_date);
    m_statusBar->addWidget(m_time);
    m_statusBar->addWidget(m_dbText, 1);
    m_keyLock->setText(QStringLiteral(" CAPS "));
    m_keyLock->setEnabled(false); // shown dimmed while Caps Lock is off
    m_keyLock->setToolTip(QStringLiteral("Caps Lock"));
    m_clockTimer = new QTimer(this);
    // Ticks every second though only minutes are shown, so a minute change appears within a
    // second. The direct call fills the labels before the first tick.
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &TFMain::updateClock);
    m_clockTimer->start();
    updateClock();
}

void TFMain::updateClock()
{
    const QDateTime now = m_ctx.clock.now();
    m_date->setText(QStringLiteral("  %1  (%2)  ").arg(now.date().toString(QStringLiteral("yyyy-MM-dd")),
                                                       weekdayName(now.date())));
    m_time->setText(QStringLiteral("  %1  ").arg(now.time().toString(QStringLiteral("HH:mm"))));
}

void TFMain::noteKeyPress(const QKeyEvent *key)
{
    // Qt has no portable Caps Lock query; a typed letter tells it: upper case without Shift.
    const QString text = key->text();
    // Only single letters with case count. Caseless letters such as Hangul, digits and keys
    // without text leave the marker as it was.
    if (text.size() != 1 || !text.at(0).isLetter() || text.at(0).toUpper() == text.at(0).toLower())
        return;
    const bool shift = key->modifiers().testFlag(Qt::ShiftModifier);
    // Upper case differing from Shift means Caps Lock is on: 'A' without Shift or 'a' with Shift
    // turn it on, and 'A' with Shift or 'a' without turn it off.
    const bool caps = text.at(0).isUpper() != shift;
    m_keyLock->setEnabled(caps);
}

void TFMain::positionSkinChooser()
{
    // Null once a menu click has deleted the chooser; otherwise keeps it 12 px from the right and
    // 10 px from the top.
    if (m_skinBox)
        m_skinBox->move(m_container->width() - m_skinBox->width() - 12, 10);
}

bool TFMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_container && event->type() == QEvent::Resize)
        positionSkinChooser();
    // Start-view handling only applies once setStartView has supplied one.
    if (watched == m_container && m_startView) {
        // A screen coming in hides the start view at once (both would share the container's
        // layout for a moment); the last one gone brings it back once its deletion is over.
        if (event->type() == QEvent::ChildAdded && qobject_cast<Screen *>(static_cast<QChildEvent *>(event)->child()))
            m_startView->hide();
        else if (event->type() == QEvent::ChildRemoved)
            QMetaObject::invokeMethod(this, &TFMain::updateStartView, Qt::QueuedConnection);
    }
    // Key presses in other windows, dialogs included, are not counted.
    if (event->type() == QEvent::KeyPress) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && w->window() == this)
            noteKeyPress(static_cast<QKeyEvent *>(event));
    }
    // Never consumes an event; everything reaches its target after being observed.
    return QWidget::eventFilter(watched, event);
}

bool TFMain::start()
{
    C_Global &g = m_ctx.global;
    // The configuration must fill the global before the connection settings are read from it. The
    // schema upgrade runs only on an open connection.
    Config::loadInto(g, m_configPath);

    const bool connected = Connection::open(ConnectionSettings::fromGlobal(g), m_ctx.connectionName);
    // A failed connection is reported, but start still sets the title, skin and database text,
    // then returns false.
    if (!connected)
        m_ctx.messages.error(connectionFailedText(), this);
    else
        upgradeDatabase();

    setWindowTitle(QStringLiteral("  ") + kProgramTitle + QStringLiteral(" Ver 1.0.1  -  ") + g.gOfficeName);

    Skins::apply(g.gSkinName);
    // Because chooserItems holds the prompt at index 0, a skin name's index in that list is its
    // chooser index.
    m_skinBox->setCurrentIndex(Skins::chooserItems().indexOf(g.gSkinName)); // -1: nothing selected

    m_dbText->setText(QStringLiteral("   DataBase Open : ") + g.gDbDatabase);
    return connected;
}

QString TFMain::upgradeFailedText(const QString &why)
{
    return QStringLiteral("\r\n 데이타베이스를 새 판으로 올리지 못했습니다. \r\n\r\n"
                          " 기존 자료로는 그대로 작업할 수 있습니다. \r\n\r\n ")
           + why + QStringLiteral(" \r\n");
}

// Adds what this version keeps beside the original tables. A database that cannot be upgraded
// here (a user without the rights, say) still serves the original tables: say so once, go on.
void TFMain::upgradeDatabase()
{
    // Fetched with open false, so a closed connection is not reopened here.
    const SchemaUpgrade::Result r = SchemaUpgrade::run(QSqlDatabase::database(m_ctx.connectionName, false));
    if (!r.ok)
        m_ctx.messages.warning(upgradeFailedText(r.error), this);
}

// Registering a tag again replaces its factory; a tag without a button is stored but enables
// nothing.
void TFMain::setScreenFactory(int tag, ScreenFactory factory)
{
    m_factories.insert(tag, std::move(factory));
    if (QPushButton *b = m_buttons.value(tag))
        b->setEnabled(true);
}

// Returns the embedded screen, the skin chooser before any screen has been opened, or nullptr when
// neither is present.
QWidget *TFMain::embeddedScreen() const
{
    const auto children = m_container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        if (child != m_startView)
            return child;
    return nullptr;
}

// Takes ownership of view, which must not be null, and deletes any previous one. The chooser is
// raised so the view does not cover it.
void TFMain::setStartView(QWidget *view)
{
    delete m_startView;
    m_startView = view;
    view->setParent(m_container);
    m_container->layout()->addWidget(view);
    if (m_skinBox)
        m_skinBox->raise();
    updateStartView();
}

void TFMain::updateStartView()
{
    if (!m_startView)
        return;
    const bool empty = m_container->findChildren<Screen *>(Qt::FindDirectChildrenOnly).isEmpty();
    m_startView->setVisible(empty);
}

void TFMain::sBitBtn_MenuClick(int tag)
{
    // Cleared on every click, even when the tag has no factory.
    m_ctx.global.clearHandOver();
    const auto it = m_factories.constFind(tag);
    if (it == m_factories.cend())
        return;

    if (QWidget *first = embeddedScreen()) {
        // Clicking the button of the screen already shown (same class name) keeps that screen
        // rather than reopening it.
        if (QString::fromLatin1(first->metaObject()->className()) == it->className)
            return;
        // The chooser is deleted like a screen, so the pointer is cleared and later calls skip it.
        if (first == m_skinBox)
            m_skinBox = nullptr;
        delete first;
    }

    // The menu stays disabled until something calls setMenuEnabled(true) through the shell in
    // m_ctx.
    setMenuEnabled(false);
    Screen *screen = it->create(m_ctx, this);
    screen->embedIn(m_container);
    screen->setFocus();
}

void TFMain::setMenuEnabled(bool enabled)
{
    m_menuBar->setEnabled(enabled);
}

bool TFMain::isMenuEnabled() const
{
    return m_menuBar->isEnabled();
}

void TFMain::cb_SkinBoxChange(int index)
{
    // Index 0 is the prompt and -1 means no selection; neither changes the skin.
    if (index <= 0)
        return;
    const QString name = m_skinBox->itemText(index);
    Skins::apply(name);
    QString error;
    // The skin is applied before saving, so a failed write only warns and the new look stays for
    // this run.
    if (!IniFile(m_configPath).writeString(Config::kSkinSection, QStringLiteral("SKINName"), name.trimmed(), &error))
        m_ctx.messages.warning(error, this);
}

void TFMain::endOnSignal()
{
    // Set before close so closeEvent skips every screen's confirmation.
    m_endingOnSignal = true;
    close();
}

void TFMain::raiseFromSecondStart()
{
    // Restores a minimised window first; raise and activateWindow then bring it forward.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TFMain::closeEvent(QCloseEvent *event)
{
    // A screen with typed changes asks first (the top one first); a signal ends without asking.
    if (!m_endingOnSignal) {
        const auto screens = m_container->findChildren<Screen *>(Qt::FindDirectChildrenOnly);
        // Walks the screens from last added to first. The first refusal ignores the event and
        // leaves every screen open.
        for (auto it = screens.crbegin(); it != screens.crend(); ++it) {
            if (!(*it)->confirmClose()) {
                event->ignore();
                return;
            }
        }
    }
    // Screens first, so none outlives the connection it reads through.
    if (QWidget *screen = embeddedScreen(); screen && screen != m_skinBox)
        delete screen;
    // Closed without a check here; the destructor checks QSqlDatabase::contains before closing.
    Connection::close(m_ctx.connectionName);
    event->accept();
}
