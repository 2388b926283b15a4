/*
 * Sends a Report::Document to Qt's print preview, the default printer or a PDF file. The preview
 * and direct printing share Report::print, while the preview's added action and the PDF path both
 * go through savePdf into Report::writePdf.
 */
#include "QtPrintOutput.h"

#include "reports/PageRenderer.h"

#include <QAction>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QToolBar>

void QtPrintOutput::preview(const Report::Document &doc, QWidget *parent)
{
    // High-resolution A4 with the full page, leaving margins to the renderer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(doc.title.trimmed());
    dialog.resize(900, 1000);
    // The preview asks for pages whenever it redraws, and each request renders the whole document
    // again. Capturing doc by reference holds because exec is modal and returns before doc can go.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&doc](QPrinter *p) { Report::print(doc, *p); });
    // The action is added only when the dialog exposes a toolbar; without one the preview still
    // works.
    if (auto *bar = dialog.findChild<QToolBar *>()) {
        bar->addSeparator();
        QAction *pdf = bar->addAction(QStringLiteral("PDF 저장"));
        QObject::connect(pdf, &QAction::triggered, &dialog, [this, &doc, &dialog] { savePdf(doc, &dialog); });
    }
    dialog.exec();
}

bool QtPrintOutput::print(const Report::Document &doc, int copies, QWidget *)
{
    QPrinter printer(QPrinter::HighResolution);
    // A copy count below one, such as 0, prints a single copy.
    printer.setCopyCount(qMax(1, copies));
    return Report::print(doc, printer);
}

bool QtPrintOutput::savePdf(const Report::Document &doc, QWidget *parent)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested = folder + QLatin1Char('/') + doc.title.trimmed() + QStringLiteral(".pdf");
    const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("PDF로 저장"), suggested,
                                                      QStringLiteral("PDF (*.pdf)"));
    // An empty path means the user cancelled, so nothing is written.
    if (path.isEmpty())
        return false;
    return Report::writePdf(doc, path);
}
