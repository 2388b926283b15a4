#pragma once

#include "LazyQueryModel.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

#include <functional>

class QWidget;
struct ScreenContext;

// Where an exported workbook goes: the save dialog, behind an interface so tests never block.
class IExportFileChooser
{
public:
    virtual ~IExportFileChooser() = default;
    // The file the user chose, starting from `proposed`; empty when cancelled.
    virtual QString saveFileName(QWidget *parent, const QString &proposed) = 0;
};

// A list of the data browser out to an Excel workbook: the grid's own statement (its filter or
// report included) run once more on a forward-only cursor and streamed into the file.
namespace GridExport {

struct Result
{
    enum Status { Written, Cancelled, Failed };
    Status status = Failed;
    qint64 rows = 0;
    QString error;
};

// `progress` is told the rows written so far every few hundred rows; false from it cancels.
// A cancelled or failed export leaves no file.
Result write(const QSqlDatabase &db, const QString &statement, const QVariantMap &params,
             const QList<GridColumn> &columns, const QString &path, const QString &sheetName,
             const std::function<bool(qint64)> &progress = {});

// "<list>_<yyyy-mm-dd>.xlsx" in the user's documents folder.
QString proposedPath(const QString &listName, const QDate &today);

// What the export button does: asks for the file (proposing the list's name and today), counts
// the rows for the progress bar, writes with a progress dialog that can cancel, and tells the
// outcome. `lines` and `params` are the grid's current statement.
void run(QWidget *parent, ScreenContext &ctx, const QString &listName, const QList<GridColumn> &columns,
         const QStringList &lines, const QVariantMap &params);

// The save dialog used by run(); null restores the desktop's own.
void setFileChooser(IExportFileChooser *chooser);

inline const QString kWritten = QStringLiteral("  엑셀 파일로 저장했습니다.   ");
inline const QString kFailed = QStringLiteral("  엑셀 파일을 저장하지 못했습니다.   ");

} // namespace GridExport
