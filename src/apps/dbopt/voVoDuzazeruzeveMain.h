#pragma once

#include "dbopt/CompactionSteps.h"

#include <QWidget>

#include <functional>

class IDatabasePicker;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTextEdit;

// The compaction tool's window: 원본 picks the database, 백업 backs it up, 최적화 restores it
// into a new file and swaps it in, 확인 removes the backup and shows the space gained.
// Backup and compaction run on a thread of their own; the window keeps answering meanwhile.
class TvoVoDuzazeruzeveMainForm final : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        QString settingsFolder; // where the tool's look and placement files are (ToolSettings::settingsFolder)
        int pauseMs = 100;      // the short pauses between the parts of a step
    };

    TvoVoDuzazeruzeveMainForm(IDatabaseServices &services, IDatabasePicker &picker, Options options,
                              QWidget *parent = nullptr);
    ~TvoVoDuzazeruzeveMainForm() override;

    bool isBusy() const { return m_busy; }
    static QString groupedNumber(qint64 value); // "###,##0"

signals:
    void stepFinished();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    enum class State { Start, SourceChosen, BackedUp, Restored, Done };

    void buildWidgets();
    void sButton1Click();
    void sButton2Click();
    void sButton3Click();
    void sButton4Click();
    void sButton5Click();
    void sComboBox1Change(int index);

    void applyState();
    void pause(int ms);
    void appendLine(QTextEdit *box, const QString &text, const QColor &colour);
    void emptyBox(QTextEdit *box);
    QTextEdit *boxFor(LogBox box) const;
    void runStep(std::function<bool(CompactionSteps &, bool *)> work, std::function<void(bool, bool)> done);
    void setOperationShare(int percent);

    IDatabaseServices &m_services;
    IDatabasePicker &m_picker;
    Options m_options;
    CompactionRun m_run;
    State m_state = State::Start;
    bool m_busy = false;
    bool m_activated = false;
    qint64 m_sizeBefore = 0;
    class QThread *m_worker = nullptr;

    QPushButton *sButton1, *sButton6, *sButton2, *sButton3, *sButton4, *sButton5;
    QTextEdit *RichEdit1, *RichEdit2, *RichEdit3, *RichEdit4, *RichEdit5;
    QComboBox *sComboBox1;
    QLabel *Label1;
    QProgressBar *MyGauge;
    QStatusBar *StatusBar1;
    QLabel *m_statusAdvice, *m_statusNotice;
};
