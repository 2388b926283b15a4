/*
 * Turns a stored contract row into a report and sends it to the preview or to the printer.
 * printContract pairs the contract table's reader with a builder for the chosen type and passes
 * both to printStoredContract. That function checks the key, reads the row, builds the document,
 * then previews it or prints the typed number of copies. It stops with a message at the first step
 * that fails.
 */
#include "ContractPrinting.h"

#include "data/ContractTable.h"
#include "reports/PageModel.h"
#include "reports/contracts/ContractReport.h"
#include "shell/Platform.h"
#include "shell/ScreenContext.h"

#include <QSqlDatabase>

using namespace Qt::StringLiterals;

void printContract(ScreenContext &ctx, ContractType type, const QString &seq, const QString &dat, const QString &title,
                   bool toPrinter, const QString &copiesText, QWidget *parent)
{
    printStoredContract(ctx, contractPrintout(type, title), seq, dat, toPrinter, copiesText, parent);
}

StoredPrintout contractPrintout(ContractType type, const QString &title)
{
    // The lambda captures type and title by value, so the returned printout stays usable after the
    // caller's strings are gone.
    return {&ContractTable::read, [type, title](const QVariantMap &row) { return buildContractReport(type, row, title); }};
}

void printStoredContract(ScreenContext &ctx, const StoredPrintout &printout, const QString &seq, const QString &dat,
                         bool toPrinter, const QString &copiesText, QWidget *parent)
{
    // The contract is refused only when both key parts are blank; a key with one part filled still
    // goes to the read.
    if (seq.trimmed().isEmpty() && dat.trimmed().isEmpty()) {
        ctx.messages.information(u" 자료를 등록한 후 출력 하시오...   "_s, parent);
        return;
    }

    bool readOk = false;
    const QVariantMap row = printout.read(QSqlDatabase::database(ctx.connectionName, false), seq, dat, &readOk);
    if (!readOk) {
        ctx.messages.error(kReadFailedMessage, parent);
        return;
    }
    // A read that succeeded but found no row returns an empty map.
    if (row.isEmpty()) {
        ctx.messages.warning(u"  등록된 자료가 없음.!!!   "_s, parent);
        return;
    }

    const Report::Document doc = printout.build(row);
    // The preview path never looks at copiesText.
    if (!toPrinter) {
        ctx.printOutput.preview(doc, parent);
        return;
    }
    bool ok = false;
    // For example, " 3 " gives 3 copies, while "0", "-2" or "three" are refused before anything is
    // sent.
    const int copies = copiesText.trimmed().toInt(&ok);
    if (!ok || copies < 1) {
        ctx.messages.warning(u" 출력 매수를 숫자로 입력하시오.   "_s, parent);
        return;
    }
    if (!ctx.printOutput.print(doc, copies, parent))
        ctx.messages.warning(u"  프린터로 출력하지 못했습니다. 프린터를 확인하시오.   "_s, parent);
}
