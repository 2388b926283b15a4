/*
 * Qt message boxes, a desktop opener and a program starter behind the IMessages and IDesktop
 * interfaces. Each box is built on the stack with no title, run modally with exec and read back
 * through its return value or the button clicked.
 */
#include "Platform.h"

#include "TerminationSignals.h"

#include <QAbstractButton>
#include <QPushButton>

#include <QDesktopServices>
#include <QMessageBox>

namespace {


QMessageBox::Icon iconOf(MessageKind kind)
{
    // Information, and any value outside the three cases, falls through to the information icon.
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

void QtMessages::show(MessageKind kind, const QString &text, QWidget *parent)
{
    QMessageBox box(iconOf(kind), QString(), text, QMessageBox::Ok, parent);
    box.exec();
}

void QtMessages::showDetailed(MessageKind kind, const QString &text, const QString &details, QWidget *parent)
{
    QMessageBox box(iconOf(kind), QString(), text, QMessageBox::Ok, parent);
    box.setDetailedText(details);
    box.exec();
}

int QtMessages::choose(const QString &text, const QStringList &buttons, QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> added;
    // Every button but the last accepts; the last rejects and is the escape button. For {"다시 읽기",
    // "그대로 저장", "취소"}, Escape or closing the box clicks "취소" and gives 2.
    for (qsizetype i = 0; i < buttons.size(); ++i)
        added.append(box.addButton(buttons.at(i), i + 1 == buttons.size() ? QMessageBox::RejectRole
                                                                           : QMessageBox::AcceptRole));
    if (!added.isEmpty())
        box.setEscapeButton(added.last());
    box.exec();
    const qsizetype index = added.indexOf(box.clickedButton());
    // A click that matches no added button counts as the last; with no buttons the result is -1.
    return index < 0 ? int(buttons.size()) - 1 : int(index);
}

bool QtMessages::confirm(const QString &text, QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No, parent);
    // Enter without a choice answers No.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

SaveChoice QtMessages::askToSave(const QString &text, QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, QString(), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    // Save is the default for Enter; Escape, closing the box or any other result gives Cancel.
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

void QtDesktop::openUrl(const QUrl &url)
{
    // Through the desktop's opener where there is one, so the browser does not inherit the
    // office program's blocked signals.
    if (!url.isLocalFile() && TerminationSignals::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)}))
        return;
    QDesktopServices::openUrl(url);
}

bool QtDesktop::startProgram(const QString &program)
{
    // No arguments; the result is only whether the process started.
    return TerminationSignals::startDetached(program, {});
}
