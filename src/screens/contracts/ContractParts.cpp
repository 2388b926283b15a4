/*
 * Builds the widgets the contract screens are made of and wraps the saving and re-reading of a
 * stored contract. Most widgets are made without a parent and are owned once placed in a layout.
 * saveRequest fills a request that saveAsking passes to the shell's saveAsking, whose callback
 * sets the overwrite choice and stores through RecordStore. focusLater and reloadOrClose both
 * defer their work to the event loop, so the caller's handler finishes first.
 */
#include "ContractParts.h"
#include "DatePickerField.h"

#include "core/Clock.h"
#include "data/SaveMessages.h"
#include "shell/SaveConflictQuestion.h"
#include "shell/ScreenContext.h"
#include "shell/Platform.h"
#include "shell/input/AmountField.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QPointer>
#include <QSqlDatabase>
#include <QTimer>
#include <QVBoxLayout>

namespace ContractParts {

QFrame *titleBar(QWidget *screen, const QString &name, QHBoxLayout **bar)
{
    auto *frame = new QFrame(screen);
    frame->setObjectName(name);
    frame->setFixedHeight(50);
    frame->setFrameShape(QFrame::StyledPanel);
    *bar = new QHBoxLayout(frame);
    (*bar)->setContentsMargins(8, 4, 8, 4);
    return frame;
}

QPushButton *barButton(QFrame *titleBar, QHBoxLayout *bar, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, titleBar);
    b->setObjectName(name);
    // Captions may carry padding spaces, and the accessible name drops them.
    b->setAccessibleName(caption.trimmed());
    b->setMinimumHeight(32);
    bar->addWidget(b);
    return b;
}

QLineEdit *keyBox(QWidget *keys, QHBoxLayout *row, const QString &name, const QString &caption, int width)
{
    auto *e = new QLineEdit(keys);
    e->setObjectName(name);
    e->setAccessibleName(caption);
    // Read-only and out of the tab order, because the key is only shown, never typed.
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setFixedWidth(width);
    row->addWidget(new QLabel(caption, keys));
    row->addWidget(e);
    return e;
}

QLabel *fixed(const QString &text, bool bold)
{
    auto *l = new QLabel(text);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QLineEdit *textBox(const QString &name, const QString &accessible, int minWidth)
{
    auto *e = new QLineEdit;
    e->setObjectName(name);
    e->setAccessibleName(accessible);
    // A minWidth of 0 or less keeps the line edit's own minimum.
    if (minWidth > 0)
        e->setMinimumWidth(minWidth);
    return e;
}

AmountField *amountBox(const QString &name, const QString &accessible, bool onlyPositive)
{
    auto *a = new AmountField(AmountField::Display::Words);
    a->setObjectName(name);
    a->setAccessibleName(accessible);
    a->setMinimumWidth(300);
    a->setOnlyPositive(onlyPositive);
    return a;
}

DatePickerField *datePicker(const QString &name, const QString &accessible)
{
    auto *d = new DatePickerField;
    d->setObjectName(name);
    d->setAccessibleName(accessible);
    d->setMinimumWidth(120);
    return d;
}

QWidget *paper(QVBoxLayout **doc)
{
    auto *sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("ContractPaper"));
    sheet->setAutoFillBackground(true);
    QPalette pal = sheet->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    sheet->setPalette(pal);
    sheet->setMaximumWidth(860);
    *doc = new QVBoxLayout(sheet);
    (*doc)->setContentsMargins(24, 16, 24, 24);
    (*doc)->setSpacing(6);
    return sheet;
}

void centreInScroll(QWidget *paper, QScrollArea *scroll)
{
    auto *holder = new QWidget;
    auto *centre = new QHBoxLayout(holder);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addStretch(1);
    centre->addWidget(paper, 100);
    centre->addStretch(1);
    scroll->setWidget(holder);
}

QWidget *row(std::initializer_list<QWidget *> parts, int stretchAt)
{
    auto *w = new QWidget;
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    int i = 0;
    for (QWidget *p : parts)
        h->addWidget(p, i++ == stretchAt ? 1 : 0);
    if (stretchAt < 0)
        h->addStretch(1);
    return w;
}

SaveRequest saveRequest(ScreenContext &ctx, const TableStatements &table, const QString &seq, const QString &dat,
                        const QVariantMap &values, const QByteArray &version)
{
    SaveRequest request;
    request.table = &table;
    request.messages = &SaveMessages::contract();
    request.key = {seq, dat};
    // Used only when the contract has no key yet, so a new key carries today's date.
    request.newKeyDate = ctx.clock.todayText();
    request.values = values;
    request.expectedVersion = version;
    return request;
}

std::optional<SaveOutcome> saveAsking(ScreenContext &ctx, QWidget *screen, SaveRequest &request,
                                      const std::function<void()> &reload)
{
    // Passing false fetches the existing connection without opening it.
    const QSqlDatabase db = QSqlDatabase::database(ctx.connectionName, false);
    return ::saveAsking(
        ctx.messages, screen,
        [&](bool overwrite) {
            request.overwrite = overwrite;
            return RecordStore::save(db, request);
        },
        reload);
}

void focusLater(QWidget *screen, QWidget *target, bool *redirecting)
{
    *redirecting = true;
    // Bound to the screen: `redirecting` lives as long as it does.
    QTimer::singleShot(0, screen, [redirecting, target = QPointer<QWidget>(target)] {
        // target is a QPointer, so a field deleted before the timer fires is skipped, and the flag
        // is still cleared.
        if (target) {
            // A message box shown on the way may have left no window active (a desktop
            // without a window manager gives the focus back to nobody); typing must reach
            // the field again.
            if (!target->isActiveWindow())
                target->activateWindow();
            target->setFocus(Qt::OtherFocusReason);
        }
        *redirecting = false;
    });
}

bool reloadOrClose(IMessages &messages, QWidget *screen, const std::function<bool(bool *readOk)> &read)
{
    // Starts true, so a read that returns false without touching it counts as a missing row, not a
    // failure.
    bool readOk = true;
    if (read(&readOk))
        return true;
    messages.show(readOk ? MessageKind::Warning : MessageKind::Error,
                  readOk ? QStringLiteral("  조회 할 자료가 없습니다. !!!  ") : kReadFailedMessage, screen);
    // Queued, so the screen closes only after the current handler, and the caller's use of the
    // screen, has returned.
    QMetaObject::invokeMethod(screen, &QWidget::close, Qt::QueuedConnection);
    return false;
}

} // namespace ContractParts
