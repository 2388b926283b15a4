/*
 * Main window of the compaction tool, which moves one CompactionRun through four steps: choose the
 * database, back it up, compact it, then confirm. m_state records which step is next and m_busy
 * marks a running worker, and applyState() turns the two into enabled buttons. Backup and
 * compaction run CompactionSteps on a QThread, and its reports come back through PostingSink as
 * queued calls on the window's thread. Look and placement are read at start and first show and
 * saved in closeEvent.
 */
#include "voVoDuzazeruzeveMain.h"

#include "DatabasePicker.h"
#include "ToolLooks.h"
#include "ToolSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>

namespace {

const QString kCaption = QStringLiteral("Firebird · InterBase 데이터베이스 최적화 v0.0.3");
const QString kAdvice = QStringLiteral("원본은 미리 복사해두시기 바랍니다.");
// Shown in the second status panel whenever no operation share is being reported.
const QString kIdleNotice = QStringLiteral("준비");

// Reports of the worker thread, carried over to the window's thread in the order they were made.
class PostingSink final : public IStepSink
{
public:
    // The three callbacks are meant to run on the window's thread; pauseMs scales every pause,
    // where 100 means the requested time.
    PostingSink(QObject *window, std::function<void(LogBox, QString, QColor)> log, std::function<void(int)> progress,
                std::function<void(int)> share, int pauseMs)
        : m_window(window)
        , m_log(std::move(log))
        , m_progress(std::move(progress))
        , m_share(std::move(share))
        , m_pauseMs(pauseMs)
    {
    }

    void log(LogBox box, const QString &line, const QColor &colour) override
    {
        // The lambda holds copies of the callback and of the line and colour, so it does not
        // depend on the worker's variables or on the sink once queued.
        QMetaObject::invokeMethod(m_window, [f = m_log, box, line, colour] { f(box, line, colour); }, Qt::QueuedConnection);
    }
    void progress(int value) override
    {
        QMetaObject::invokeMethod(m_window, [f = m_progress, value] { f(value); }, Qt::QueuedConnection);
    }
    void operationShare(int percent) override
    {
        QMetaObject::invokeMethod(m_window, [f = m_share, percent] { f(percent); }, Qt::QueuedConnection);
    }
    void pause(int ms) override
    {
        // Runs on the worker thread, so the window stays responsive; with pauseMs 50, pause(100)
        // sleeps 50 ms, and with 0 it does not sleep.
        if (m_pauseMs > 0)
            QThread::msleep(ulong(ms) * ulong(m_pauseMs) / 100);
    }

private:
    // The receiver whose thread runs the queued callbacks; the sink does not own it.
    QObject *m_window;
    std::function<void(LogBox, QString, QColor)> m_log;
    std::function<void(int)> m_progress;
    std::function<void(int)> m_share;
    int m_pauseMs;
};

// Buttons all sit in the left column at x 16 and 80 wide; autoDefault is off so that a focused
// button does not become the dialog default.
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, int y, int height)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(caption);
    b->setGeometry(16, y, 80, height);
    b->setAutoDefault(false);
    return b;
}

QTextEdit *makeBox(QWidget *parent, const char *name, const QString &accessibleName, int y, int height)
{
    auto *e = new QTextEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setAccessibleName(accessibleName);
    // Boxes start at x 112 and are 615 wide, so their right edges line up at 727.
    e->setGeometry(112, y, 615, height);
    e->setAcceptRichText(false);
    e->setReadOnly(true);
    e->setLineWrapMode(QTextEdit::NoWrap);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    e->setFont(f);
    return e;
}

QTextBlockFormat indented()
{
    QTextBlockFormat format;
    // 3 points at 96 pixels per inch is 3 * 96 / 72 = 4 pixels of first-line indent.
    format.setTextIndent(3.0 * 96.0 / 72.0); // 3 points
    return format;
}

} // namespace

// The window flags leave out a maximize button, which suits the fixed size set in buildWidgets.
TvoVoDuzazeruzeveMainForm::TvoVoDuzazeruzeveMainForm(IDatabaseServices &services, IDatabasePicker &picker,
                                                     Options options, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_picker(picker)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("voVoDuzazeruzeveMainForm"));
    setWindowTitle(kCaption);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);
    buildWidgets();

    // The look saved last time (qvSkinNumber.ini is made with the default when missing).
    const int look = ToolSettings::readLook(m_options.settingsFolder, int(ToolLooks::names().size()));
    // The index is set before the signal is connected, so this first change does not call
    // sComboBox1Change; the look is applied explicitly on the next line.
    sComboBox1->setCurrentIndex(look);
    ToolLooks::apply(*this, look);
    connect(sComboBox1, &QComboBox::currentIndexChanged, this, &TvoVoDuzazeruzeveMainForm::sComboBox1Change);
    applyState();
}

TvoVoDuzazeruzeveMainForm::~TvoVoDuzazeruzeveMainForm()
{
    // A QThread must not be destroyed while running, so a step still under way is waited for here.
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
    }
}

void TvoVoDuzazeruzeveMainForm::buildWidgets()
{
    // Outer size 750 x 520 with the frame; the client area is what is laid out here.
    setFixedSize(742, 493);
    // Rows start 6 pixels below the row above: 10 + 21 + 6 = 37, 37 + 21 + 6 = 64, 64 + 125 + 6 =
    // 195, 195 + 125 + 6 = 326 and 326 + 41 + 6 = 373.
    sButton1 = makeButton(this, "sButton1", QStringLiteral("원본"), 10, 21);
    sButton6 = makeButton(this, "sButton6", QStringLiteral("백업"), 37, 21);
    sButton2 = makeButton(this, "sButton2", QStringLiteral("백업"), 64, 125);
    sButton3 = makeButton(this, "sButton3", QStringLiteral("최적화"), 195, 125);
    sButton4 = makeButton(this, "sButton4", QStringLiteral("확인"), 326, 41);
    sButton5 = makeButton(this, "sButton5", QStringLiteral("종료"), 373, 21);
    sButton6->setAccessibleName(QStringLiteral("백업 파일"));
    sButton6->setEnabled(false); // a row label, never pressed

    RichEdit1 = makeBox(this, "RichEdit1", QStringLiteral("원본 파일"), 10, 21);
    RichEdit2 = makeBox(this, "RichEdit2", QStringLiteral("백업 파일"), 37, 21);
    RichEdit3 = makeBox(this, "RichEdit3", QStringLiteral("백업 기록"), 64, 125);
    RichEdit4 = makeBox(this, "RichEdit4", QStringLiteral("최적화 기록"), 195, 125);
    RichEdit5 = makeBox(this, "RichEdit5", QStringLiteral("결과"), 326, 41);
    // The two path boxes hold one line each, so their scroll bars are switched off and the margin
    // is kept small.
    for (QTextEdit *one : {RichEdit1, RichEdit2}) {
        one->setEnabled(false);
        one->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        one->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        one->document()->setDocumentMargin(2);
    }
    RichEdit3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit5->setEnabled(false);
    // emptyBox gives each box the indented first block that appendLine writes into.
    for (QTextEdit *box : {RichEdit1, RichEdit2, RichEdit3, RichEdit4, RichEdit5})
        emptyBox(box);

    sComboBox1 = new QComboBox(this);
    sComboBox1->setObjectName(QStringLiteral("sComboBox1"));
    sComboBox1->setAccessibleName(QStringLiteral("Skin"));
    sComboBox1->setToolTip(QStringLiteral("Skin"));
    sComboBox1->addItems(ToolLooks::names());
    // 112 + 615 - 100 = 627, which right-aligns the combo box with the boxes above it.
    sComboBox1->setGeometry(112 + 615 - 100, 373, 100, 21);

    Label1 = new QLabel(QStringLiteral("Size"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(16, 404, 711, 16);

    MyGauge = new QProgressBar(this);
    MyGauge->setObjectName(QStringLiteral("MyGauge"));
    // The gauge is a percentage: 5 and 10 come from choosing the file, 95 and 100 come from
    // confirming, and the worker reports the values in between.
    MyGauge->setRange(0, 100);
    MyGauge->setValue(0);
    MyGauge->setFormat(QStringLiteral("%p%"));
    MyGauge->setAlignment(Qt::AlignCenter);
    MyGauge->setGeometry(16, 428, 711, 12);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // The status bar is placed by hand along the bottom edge: 470 + 23 = 493, the client height.
    StatusBar1->setGeometry(0, 470, 742, 23);
    m_statusAdvice = new QLabel(kAdvice, StatusBar1);
    m_statusAdvice->setObjectName(QStringLiteral("StatusPanel0"));
    m_statusAdvice->setAlignment(Qt::AlignCenter);
    m_statusAdvice->setFixedWidth(230);
    m_statusNotice = new QLabel(kIdleNotice, StatusBar1);
    m_statusNotice->setObjectName(QStringLiteral("StatusPanel1"));
    m_statusNotice->setAlignment(Qt::AlignCenter);
    m_statusNotice->setFixedWidth(50);
    StatusBar1->addWidget(m_statusAdvice);
    StatusBar1->addWidget(m_statusNotice);

    connect(sButton1, &QPushButton::clicked, this, &TvoVoDuzazeruzeveMainForm::sButton1Click);
    connect(sButton2, &QPushButton::clicked, this, &TvoVoDuzazeruzeveMainForm::sButton2Click);
    connect(sButton3, &QPushButton::clicked, this, &TvoVoDuzazeruzeveMainForm::sButton3Click);
    connect(sButton4, &QPushButton::clicked, this, &TvoVoDuzazeruzeveMainForm::sButton4Click);
    connect(sButton5, &QPushButton::clicked, this, &TvoVoDuzazeruzeveMainForm::sButton5Click);
    setTabOrder(sButton1, sButton2);
    setTabOrder(sButton2, sButton3);
    setTabOrder(sButton3, sButton4);
    setTabOrder(sButton4, sButton5);
    setTabOrder(sButton5, sComboBox1);
}

QString TvoVoDuzazeruzeveMainForm::groupedNumber(qint64 value)
{
    // The digits are grouped from the right; 1234567 has 7 digits, so commas go in at index 4 and
    // then at index 1, giving "1,234,567". -1500 becomes "-1,500".
    QString digits = QString::number(value < 0 ? -value : value);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u',');
    return value < 0 ? u'-' + digits : digits;
}

void TvoVoDuzazeruzeveMainForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show centres and restores; later shows, such as after a minimize, keep the
    // current position.
    if (m_activated)
        return;
    m_activated = true;
    // 375 and 260 are half the 750 x 520 outer size, which centres the window on the screen; a
    // saved placement then moves it.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - QPoint(375, 260));
    ToolSettings::restorePlacement(m_options.settingsFolder, *this);
    sButton1->setFocus();
    StatusBar1->update();
}

void TvoVoDuzazeruzeveMainForm::closeEvent(QCloseEvent *event)
{
    // A backup or restore under way finishes first; the original is safe either way, but the
    // new file it writes would be left behind.
    if (m_busy) {
        event->ignore();
        return;
    }
    ToolSettings::writeLook(m_options.settingsFolder, sComboBox1->currentIndex());
    ToolSettings::savePlacement(m_options.settingsFolder, *this);
    event->accept();
}

void TvoVoDuzazeruzeveMainForm::applyState()
{
    // While a step runs, every button is disabled; when idle, 원본 and 종료 are enabled and at most
    // one step button is, the one m_state points at. The combo box is never disabled.
    const bool idle = !m_busy;
    sButton1->setEnabled(idle);
    sButton5->setEnabled(idle);
    sButton2->setEnabled(idle && m_state == State::SourceChosen);
    sButton3->setEnabled(idle && m_state == State::BackedUp);
    sButton4->setEnabled(idle && m_state == State::Restored);
}

void TvoVoDuzazeruzeveMainForm::pause(int ms)
{
    // This variant runs on the window's thread and blocks its event loop for the scaled time.
    if (m_options.pauseMs > 0)
        QThread::msleep(ulong(ms) * ulong(m_options.pauseMs) / 100);
}

void TvoVoDuzazeruzeveMainForm::emptyBox(QTextEdit *box)
{
    // After clear(), the format is set on the single remaining block, so the first line appended
    // is indented too.
    box->clear();
    QTextCursor cursor(box->document());
    cursor.setBlockFormat(indented());
}

void TvoVoDuzazeruzeveMainForm::appendLine(QTextEdit *box, const QString &text, const QColor &colour)
{
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    // The first line goes into the existing formatted block, and each later line opens a new
    // indented block.
    if (!box->document()->isEmpty())
        cursor.insertBlock(indented());
    QTextCharFormat format;
    format.setForeground(colour);
    cursor.insertText(text, format);
    // Moving the box's own cursor to the end and ensuring it is visible scrolls to the newest
    // line.
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
}

QTextEdit *TvoVoDuzazeruzeveMainForm::boxFor(LogBox box) const
{
    switch (box) {
    case LogBox::Backup:
        return RichEdit3;
    case LogBox::Compaction:
        return RichEdit4;
    case LogBox::Result:
        break;
    }
    // LogBox::Result and any other value go to the result box.
    return RichEdit5;
}

void TvoVoDuzazeruzeveMainForm::setOperationShare(int percent)
{
    // A negative value restores the idle notice; 42 shows "42%".
    m_statusNotice->setText(percent < 0 ? kIdleNotice : QString::number(percent) + u'%');
}

void TvoVoDuzazeruzeveMainForm::runStep(std::function<bool(CompactionSteps &, bool *)> work,
                                        std::function<void(bool, bool)> done)
{
    // m_busy is set before anything else, so the buttons go grey and closeEvent refuses to close
    // until done has run.
    m_busy = true;
    applyState();
    // Queued callbacks check this guard, so lines that arrive after the window is gone are
    // dropped.
    QPointer<TvoVoDuzazeruzeveMainForm> self(this);
    auto *sink = new PostingSink(
        this, [self](LogBox box, const QString &line, const QColor &c) { if (self) self->appendLine(self->boxFor(box), line, c); },
        [self](int v) { if (self) self->MyGauge->setValue(v); },
        [self](int p) { if (self) self->setOperationShare(p); }, m_options.pauseMs);
    // By now the previous worker has posted its result, but it may still be exiting; it is waited
    // for before the pointer is reused.
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
    }
    // CompactionSteps is built inside the worker thread and lives only for this one step.
    m_worker = QThread::create([this, sink, work, done, self] {
        CompactionSteps steps(m_services, *sink);
        bool extra = false;
        const bool ok = work(steps, &extra);
        // Queued reports hold copies of the callbacks and not the sink, so deleting the sink here
        // leaves them intact.
        delete sink;
        // Posted after every report from this step, so done runs after the last log line has been
        // appended.
        QMetaObject::invokeMethod(
            this,
            [self, done, ok, extra] {
                if (!self)
                    return;
                // The order is: clear busy, reset the notice, let done change m_state, then have
                // applyState show that state.
                self->m_busy = false;
                self->setOperationShare(-1);
                done(ok, extra);
                self->applyState();
                emit self->stepFinished();
            },
            Qt::QueuedConnection);
    });
    m_worker->start();
}

// 원본: choose the database; the backup name comes from it.
void TvoVoDuzazeruzeveMainForm::sButton1Click()
{
    // A cancelled choice keeps the current run and its state and only clears the result box.
    const QString chosen = m_picker.pick(this);
    if (chosen.isEmpty()) {
        sButton1->setFocus();
        emptyBox(RichEdit5);
        return;
    }
    CompactionRun next{.database = chosen, .backup = backupPathFor(chosen)};
    // The same file again: the backup the last run made for it is still this program's own, to
    // be replaced by the next backup rather than left beside it.
    if (chosen == m_run.database && ownsBackup(m_run)) {
        next.backup = m_run.backup;
        next.backupMade = m_run.backupMade;
    }
    m_run = next;
    emptyBox(RichEdit1);
    emptyBox(RichEdit2);
    appendLine(RichEdit1, m_run.database, palette().color(QPalette::Text));
    appendLine(RichEdit2, m_run.backup, palette().color(QPalette::Text));
    pause(100);
    MyGauge->setValue(5);
    // Choosing a file always restarts at the backup step, even after a backup or compaction.
    m_state = State::SourceChosen;
    applyState();
    sButton2->setFocus();
    // The size is read before compaction so that 확인 can show how much was saved.
    m_sizeBefore = QFileInfo(m_run.database).size();
    Label1->setText(groupedNumber(m_sizeBefore));
    pause(100);
    MyGauge->setValue(10);
    emptyBox(RichEdit5);
    emit stepFinished();
}

// 백업: the server writes the backup file.
void TvoVoDuzazeruzeveMainForm::sButton2Click()
{
    // Focus moves to the backup log so the lines the worker appends are shown scrolling.
    RichEdit3->moveCursor(QTextCursor::End);
    RichEdit3->setFocus();
    // The worker changes m_run through this pointer, for example the backup name, and done reads
    // it afterwards. While busy, no button that touches m_run is enabled.
    CompactionRun *run = &m_run;
    runStep([run](CompactionSteps &steps, bool *) { return steps.backup(*run); },
            [this](bool ok, bool) {
                // The backup may have gone under another name than the one shown (a file of
                // that name was there already): show the one written.
                emptyBox(RichEdit2);
                appendLine(RichEdit2, m_run.backup, palette().color(QPalette::Text));
                if (ok) {
                    m_state = State::BackedUp;
                    applyState();
                    sButton3->setFocus();
                } else {
                    // On failure m_state stays SourceChosen, so 백업 can be tried again.
                    applyState();
                    sButton2->setFocus();
                }
                QCoreApplication::processEvents();
                emptyBox(RichEdit5);
            });
}

// 최적화: restore into a new file, check it, swap it in.
void TvoVoDuzazeruzeveMainForm::sButton3Click()
{
    RichEdit4->moveCursor(QTextCursor::End);
    RichEdit4->setFocus();
    CompactionRun *run = &m_run;
    // The second flag is filled in by compact() and reaches done as notReady.
    runStep([run](CompactionSteps &steps, bool *notReady) { return steps.compact(*run, notReady); },
            [this](bool ok, bool notReady) {
                if (ok) {
                    m_state = State::Restored;
                    applyState();
                    sButton4->setFocus();
                } else {
                    // On failure m_state stays BackedUp, so 최적화 can be run again on the same
                    // backup.
                    applyState();
                    sButton3->setFocus();
                }
                // When notReady is set, the result box is not cleared, so the message written to
                // it stays visible.
                if (notReady)
                    return;
                QCoreApplication::processEvents();
                emptyBox(RichEdit5);
            });
}

// 확인: the backup file goes; the sizes before and after are shown.
void TvoVoDuzazeruzeveMainForm::sButton4Click()
{
    emptyBox(RichEdit5);
    if (!QFileInfo::exists(m_run.database)) {
        // The state does not change, so 확인 stays enabled for another try.
        appendLine(RichEdit5, m_run.database + QStringLiteral(" 최적화 오류"), LineColour::Red);
        return;
    }
    // Only the backup this run made: a file of that name the user keeps is not ours to delete.
    if (removeOwnBackup(m_run))
        appendLine(RichEdit5, m_run.backup + QStringLiteral(" 백업 삭제"), LineColour::Red);
    pause(100);
    MyGauge->setValue(95);
    appendLine(RichEdit5, m_run.database + QStringLiteral(" 최적화 완료"), LineColour::Green);
    pause(100);
    MyGauge->setValue(100);
    // Done enables none of the step buttons; only 원본 and 종료 remain.
    m_state = State::Done;
    applyState();
    sButton5->setFocus();
    const qint64 after = QFileInfo(m_run.database).size();
    // Shown as "before - after = saved", for example "10,485,760 - 4,194,304 = 6,291,456".
    Label1->setText(groupedNumber(m_sizeBefore) + QStringLiteral(" - ") + groupedNumber(after) + QStringLiteral(" = ")
                    + groupedNumber(m_sizeBefore - after));
    QCoreApplication::processEvents();
    emit stepFinished();
}

// 종료: the backup this run made is not needed any more and goes with the program.
void TvoVoDuzazeruzeveMainForm::sButton5Click()
{
    // If the database file is gone, the backup is left in place.
    if (QFileInfo::exists(m_run.database))
        removeOwnBackup(m_run);
    // close() goes through closeEvent, which saves the look and placement.
    close();
}

void TvoVoDuzazeruzeveMainForm::sComboBox1Change(int index)
{
    // The look changes at once; it is written to the look file only on close.
    ToolLooks::apply(*this, index);
}
