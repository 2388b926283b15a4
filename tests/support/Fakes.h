#pragma once

#include "ModalBox.h"
#include "core/Clock.h"
#include "core/Global.h"
#include "shell/Platform.h"
#include "reports/PageModel.h"
#include "screens/contracts/ContractKinds.h"
#include "screens/contracts/ContractScreens.h"
#include "shell/ScreenContext.h"

#include <QList>
#include <QStringList>
#include <QUrl>

// Recorders standing in for the desktop in tests: nothing ever blocks on a modal box.
class RecordingMessages final : public IMessages
{
public:
    struct Shown { MessageKind kind; QString text; QString details = {}; };
    QList<Shown> shown;
    QList<QString> questions;
    QList<bool> answers; // consumed in order; No when exhausted
    QList<int> choices;  // answers of choose(), consumed in order; the last button when exhausted
    // When set, each message is also shown as the real modal box and closed with Enter; the
    // window comes back `reactivateAfterMs` later (see ModalBox.h).
    bool modal = false;
    int reactivateAfterMs = -1; // never: no window manager

    void show(MessageKind kind, const QString &text, QWidget *parent) override
    {
        shown.append({kind, text});
        if (modal)
            showModalBoxAndPress(kind, text, parent, reactivateAfterMs);
    }
    void showDetailed(MessageKind kind, const QString &text, const QString &details, QWidget *parent) override
    {
        shown.append({kind, text, details});
        if (modal)
            showModalBoxAndPress(kind, text, parent, reactivateAfterMs);
    }
    int choose(const QString &text, const QStringList &buttons, QWidget *) override
    {
        questions.append(text);
        return choices.isEmpty() ? int(buttons.size()) - 1 : choices.takeFirst();
    }
    bool confirm(const QString &text, QWidget *) override
    {
        questions.append(text);
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }

    // Save / discard / cancel questions before a close; answered in order, Discard when exhausted.
    QList<QString> saveQuestions;
    QList<SaveChoice> saveAnswers;
    SaveChoice askToSave(const QString &text, QWidget *) override
    {
        saveQuestions.append(text);
        return saveAnswers.isEmpty() ? SaveChoice::Discard : saveAnswers.takeFirst();
    }
};

class RecordingDesktop final : public IDesktop
{
public:
    QList<QUrl> opened;
    QStringList started;
    void openUrl(const QUrl &url) override { opened.append(url); }
    bool startProgram(const QString &program) override { started.append(program); return true; }
};

// Keeps what would have been previewed, printed or saved.
class RecordingPrintOutput final : public IPrintOutput
{
public:
    struct Job { QString how; int copies; Report::Document doc; };
    QList<Job> jobs;
    bool savePdfResult = true;
    void preview(const Report::Document &doc, QWidget *) override { jobs.append({QStringLiteral("preview"), 1, doc}); }
    bool print(const Report::Document &doc, int copies, QWidget *) override
    {
        jobs.append({QStringLiteral("print"), copies, doc});
        return true;
    }
    bool savePdf(const Report::Document &doc, QWidget *) override
    {
        jobs.append({QStringLiteral("pdf"), 1, doc});
        return savePdfResult;
    }
};

class FixedClock final : public IClock
{
public:
    QDateTime fixed = QDateTime(QDate(2026, 3, 5), QTime(9, 30));
    QDateTime now() const override { return fixed; }
};

class FakeShell final : public IShell
{
public:
    bool menuEnabled = true;
    void setMenuEnabled(bool e) override { menuEnabled = e; }
    bool isMenuEnabled() const override { return menuEnabled; }
};

// A full set of fakes plus a context over them. The context opens the contract screens; a test
// registers the pickers and explanation documents it exercises in ctx.openers.
struct TestContext
{
    C_Global global;
    RecordingMessages messages;
    RecordingDesktop desktop;
    FixedClock clock;
    FakeShell shell;
    RecordingPrintOutput printOutput;
    ScreenContext ctx{global, QString(), messages, desktop, clock, shell, printOutput, {}};

    explicit TestContext(const QString &connectionName = QString())
    {
        ctx.connectionName = connectionName;
        registerContractScreens(ctx.openers);
    }

    // The contract screen at an index of the selector's list (1 sale … 4 rights transfer).
    Screen *openContract(int selectorIndex, QWidget *owner)
    {
        return ctx.openers.createScreen(ContractKinds::ofSelectorIndex(selectorIndex).code, ctx, owner);
    }
};
