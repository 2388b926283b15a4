/*
 * Exports a browser list to an .xlsx file. run() asks the chooser for a path, counts the rows and
 * then calls write(). write() re-runs the statement on a forward-only query and feeds each row to
 * a GridWorkbook in column order. The chooser is the file dialog unless setFileChooser has
 * installed another, and chooser() checks this on every call. write() reports progress every
 * kProgressEvery rows, and on a cancel or a read error it discards the workbook so that no partial
 * file is left.
 */
#include "GridExport.h"

#include "GridWorkbook.h"

#include "data/Sql.h"
#include "shell/Platform.h"
#include "shell/ScreenContext.h"

#include "core/Clock.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QProgressDialog>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>

namespace GridExport {

namespace {

// Progress is reported only at whole multiples. 1,250 rows report at 500 and 1,000, and the last
// 250 are never reported.
constexpr int kProgressEvery = 500;

class DialogChooser final : public IExportFileChooser
{
public:
    QString saveFileName(QWidget *parent, const QString &proposed) override
    {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("엑셀 파일로 저장"), proposed,
                                            QStringLiteral("Excel 통합 문서 (*.xlsx)"));
    }
};

// Not owned. An installed chooser must outlive every run() that uses it, and null falls back to
// the file dialog.
IExportFileChooser *g_chooser = nullptr;

IExportFileChooser &chooser()
{
    static DialogChooser dialog;
    return g_chooser ? *g_chooser : dialog;
}

} // namespace

void setFileChooser(IExportFileChooser *c)
{
    g_chooser = c;
}

QString proposedPath(const QString &listName, const QDate &today)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(listName + u'_' + today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".xlsx"));
}

Result write(const QSqlDatabase &db, const QString &statement, const QVariantMap &params,
             const QList<GridColumn> &columns, const QString &path, const QString &sheetName,
             const std::function<bool(qint64)> &progress)
{
    Result result;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!Sql::execRead(q, db, statement, params, &result.error))
        return result;
    GridWorkbook book(path, sheetName, columns);
    if (!book.isOpen()) {
        result.error = QStringLiteral("cannot create %1").arg(path);
        return result;
    }
    const QSqlRecord record = q.record();
    // Each column's position in the result record, or -1 when the statement returns no such field.
    // Such cells are passed as null, which the workbook leaves empty.
    QList<int> index;
    for (const GridColumn &c : columns)
        index.append(record.indexOf(c.field));
    QVariantList row;
    row.resize(index.size());
    while (q.next()) {
        for (int i = 0; i < index.size(); ++i)
            row[i] = index.at(i) < 0 ? QVariant() : q.value(index.at(i));
        book.addRow(row);
        // The check runs after the row is added, so each count reported includes that row and is a
        // multiple of 500.
        if (progress && book.rows() % kProgressEvery == 0 && !progress(book.rows())) {
            q.finish();
            book.discard();
            result.status = Result::Cancelled;
            result.rows = book.rows();
            return result;
        }
    }
    // next() returns false both at the end and on a read error. lastError tells the two apart.
    if (q.lastError().isValid()) {
        result.error = q.lastError().text();
        book.discard();
        return result;
    }
    q.finish();
    result.rows = book.rows();
    // On failure close() fills result.error and removes the file, and the status stays Failed.
    if (!book.close(&result.error))
        return result;
    result.status = Result::Written;
    return result;
}

void run(QWidget *parent, ScreenContext &ctx, const QString &listName, const QList<GridColumn> &columns,
         const QStringList &lines, const QVariantMap &params)
{
    QString path = chooser().saveFileName(parent, proposedPath(listName, ctx.clock.today()));
    if (path.isEmpty())
        return;
    // The extension is checked case-insensitively, so "List.XLSX" is kept as it is.
    if (!path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        path += QStringLiteral(".xlsx");
    const QSqlDatabase db = QSqlDatabase::database(ctx.connectionName, false);
    // A failed count gives 0. The bar then stays at 0 throughout, because qMin(done, 0) is 0, but
    // the export still runs.
    const int total = countRows(db, lines, params);

    QProgressDialog dialog(QStringLiteral("%1 : %2 건을 엑셀 파일로 저장하는 중...").arg(listName).arg(total),
                           QStringLiteral("취소"), 0, qMax(total, 1), parent);
    dialog.setObjectName(QStringLiteral("ExportProgress"));
    dialog.setWindowTitle(QStringLiteral("엑셀 저장"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(500); // a short list never flashes a dialog
    dialog.setValue(0);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // Sql::lines joins the same lines that countRows used before its count rewrite, so the file
    // gets the grid's own statement.
    const Result r = write(db, Sql::lines(lines), params, columns, path, listName, [&dialog, total](qint64 done) {
        dialog.setValue(int(qMin<qint64>(done, total))); // lets the dialog's Cancel through
        return !dialog.wasCanceled();
    });
    QApplication::restoreOverrideCursor();
    dialog.reset();
    switch (r.status) {
    case Result::Written:
        ctx.messages.information(kWritten + QStringLiteral("\n\n  ") + QDir::toNativeSeparators(path)
                                     + QStringLiteral("  (%1 건)").arg(r.rows),
                                 parent);
        return;
    case Result::Cancelled:
        return;
    case Result::Failed:
        ctx.messages.showDetailed(MessageKind::Error, kFailed, r.error, parent);
        return;
    }
}

} // namespace GridExport
