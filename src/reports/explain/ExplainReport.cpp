#include "ExplainReport.h"

#include "ExplainLayouts.h"

#include "reports/PageRenderer.h"

using namespace Qt::StringLiterals;

namespace ExplainReport {

namespace {

// A memo that has more lines than its box holds is set smaller until it fits.
void fitMemo(Report::Item &memo)
{
    const double base = memo.font.pointSize;
    for (double size = base; size >= 5; size -= 0.5) {
        memo.font.pointSize = size;
        qsizetype lines = 0;
        for (const QString &paragraph : memo.text.split(u'\n'))
            lines += Report::breakLines(paragraph, memo.font, memo.mm.width()).size();
        if (lines * size * 25.4 / 72 * 1.3 <= memo.mm.height())
            return;
    }
}

} // namespace

Report::Document build(const QString &kind, const QMap<QString, QString> &values)
{
    Report::Document doc = layoutOf(kind);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QList<Report::Item *> labels = doc.labels(it.key());
        Q_ASSERT_X(!labels.isEmpty(), "ExplainReport::build", qPrintable(it.key()));
        for (Report::Item *label : labels) {
            label->text = Report::withWonSign(it.value());
            if (label->wrap)
                fitMemo(*label);
        }
    }
    return doc;
}

QStringList labelNames(const QString &kind)
{
    QStringList names;
    const Report::Document doc = layoutOf(kind);
    for (const Report::Page &page : doc.pages)
        for (const Report::Item &item : page.items)
            if (item.kind == Report::ItemKind::Label)
                names.append(item.name);
    return names;
}

} // namespace ExplainReport
