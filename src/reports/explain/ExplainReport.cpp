#include "ExplainReport.h"

#include "ExplainLayouts.h"

#include "reports/PageRenderer.h"

using namespace Qt::StringLiterals;

namespace ExplainReport {

namespace {

// Values of the lists 지목 and 구조 imported from older contracts hold the lists' placeholder.
bool isPlaceholder(const QString &label, const QString &value)
{
    return (label == u"q_103" || label == u"q_110") && value.trimmed() == u"선택";
}

} // namespace

Report::Document build(const QString &kind, const QDate &version, const QMap<QString, QString> &values)
{
    Report::Document doc = layoutOf(kind, version);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QList<Report::Item *> labels = doc.labels(it.key());
        Q_ASSERT_X(!labels.isEmpty(), "ExplainReport::build", qPrintable(it.key()));
        // Every value is set to its box by the renderer's rule (smaller, then wrapped, then cut).
        for (Report::Item *label : labels)
            label->text = isPlaceholder(it.key(), it.value()) ? QString() : Report::withWonSign(it.value());
    }
    return doc;
}

QStringList labelNames(const QString &kind, const QDate &version)
{
    QStringList names;
    const Report::Document doc = layoutOf(kind, version);
    for (const Report::Page &page : doc.pages)
        for (const Report::Item &item : page.items)
            if (item.kind == Report::ItemKind::Label)
                names.append(item.name);
    return names;
}

} // namespace ExplainReport
