#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

namespace Report {
struct Document;
}

// Side effects a screen causes outside itself go through these, so tests can record them and
// answer questions without a modal box ever blocking.

enum class MessageKind { Information, Warning, Error };
enum class SaveChoice { Save, Discard, Cancel };

class IMessages
{
public:
    virtual ~IMessages() = default;
    // Modal box with one OK button.
    virtual void show(MessageKind kind, const QString &text, QWidget *parent = nullptr) = 0;
    // Yes/No question; true for Yes.
    virtual bool confirm(const QString &text, QWidget *parent = nullptr) = 0;
    // A box with `details` behind a button (the server's reason of a failed save, say).
    virtual void showDetailed(MessageKind kind, const QString &text, const QString &details, QWidget *parent = nullptr)
    {
        Q_UNUSED(details);
        show(kind, text, parent);
    }
    // A question with buttons of its own; the index of the button chosen, the last one when the
    // box is closed otherwise.
    virtual int choose(const QString &text, const QStringList &buttons, QWidget *parent = nullptr)
    {
        Q_UNUSED(text);
        Q_UNUSED(parent);
        return int(buttons.size()) - 1;
    }
    // Save / discard / cancel before typed changes would be lost. Where an implementation has no
    // three-way box, a Yes/No question stands in (Yes saves, No discards).
    virtual SaveChoice askToSave(const QString &text, QWidget *parent = nullptr)
    {
        return confirm(text, parent) ? SaveChoice::Save : SaveChoice::Discard;
    }

    void information(const QString &t, QWidget *p = nullptr) { show(MessageKind::Information, t, p); }
    void warning(const QString &t, QWidget *p = nullptr) { show(MessageKind::Warning, t, p); }
    void error(const QString &t, QWidget *p = nullptr) { show(MessageKind::Error, t, p); }
};

class IDesktop
{
public:
    virtual ~IDesktop() = default;
    // Opens an address with the desktop's default handler; failures are the desktop's business.
    virtual void openUrl(const QUrl &url) = 0;
    // Starts another program; true when it started.
    virtual bool startProgram(const QString &program) = 0;
};

// Where printouts go: the preview window (modal; the user may print or save a PDF from it),
// a printer, or a PDF file the user names.
class IPrintOutput
{
public:
    virtual ~IPrintOutput() = default;
    virtual void preview(const Report::Document &doc, QWidget *parent) = 0;
    // Prints `copies` copies on the default printer without asking; false when it failed.
    virtual bool print(const Report::Document &doc, int copies, QWidget *parent) = 0;
    // Asks for a file name and writes the PDF; false when cancelled or failed.
    virtual bool savePdf(const Report::Document &doc, QWidget *parent) = 0;
};

// Qt implementations used by the programs.
class QtMessages final : public IMessages
{
public:
    void show(MessageKind kind, const QString &text, QWidget *parent) override;
    bool confirm(const QString &text, QWidget *parent) override;
    void showDetailed(MessageKind kind, const QString &text, const QString &details, QWidget *parent) override;
    int choose(const QString &text, const QStringList &buttons, QWidget *parent) override;
    SaveChoice askToSave(const QString &text, QWidget *parent) override;
};

class QtDesktop final : public IDesktop
{
public:
    void openUrl(const QUrl &url) override;
    bool startProgram(const QString &program) override;
};
