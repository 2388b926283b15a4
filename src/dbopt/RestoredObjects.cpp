/*
 * Reads the server's verbose restore lines and compares them with the inventory of the restored
 * copy. feed sorts each line into sets of names, generator values and row counts per table. For
 * rows, it tracks the table whose data is being restored. restoreDifferences then checks each
 * object kind both ways and turns every mismatch into one line. Its checks cover names missing or
 * added, inactive indexes, generator values and row counts.
 */
#include "RestoredObjects.h"

#include <QRegularExpression>

void RestoredObjects::feed(const QString &line)
{
    // The data pattern is not anchored and is tried first. A "restoring data for table" line is
    // therefore never taken by the table pattern.
    static const QRegularExpression data(QStringLiteral("restoring data for table (\\S+)"));
    static const QRegularExpression table(QStringLiteral("^\\s*(?:gbak:)?\\s*restoring table (\\S+)"));
    static const QRegularExpression index(QStringLiteral("^\\s*(?:gbak:)?\\s*restoring index (\\S+)"));
    static const QRegularExpression trigger(QStringLiteral("^\\s*(?:gbak:)?\\s*restoring trigger (\\S+)"));
    static const QRegularExpression generator(
        QStringLiteral("^\\s*(?:gbak:)?\\s*restoring generator (\\S+) value: (-?\\d+)"));
    static const QRegularExpression records(QStringLiteral("^\\s*(?:gbak:)?\\s*(\\d+) records? restored"));
    if (const auto m = data.match(line); m.hasMatch()) {
        m_table = m.captured(1);
        // A table starts at zero rows, so a table without a later count line stays at 0.
        m_rows.insert(m_table, 0);
    } else if (const auto m = records.match(line); m.hasMatch()) {
        // A count before any data line has no table to go to and is dropped. A count after one
        // replaces its zero: "restoring data for table T" then "gbak: 120 records restored" gives
        // T 120.
        if (!m_table.isEmpty())
            m_rows.insert(m_table, m.captured(1).toLongLong());
    } else if (const auto m = table.match(line); m.hasMatch()) {
        m_tables.insert(m.captured(1));
    } else if (const auto m = index.match(line); m.hasMatch()) {
        m_indexes.insert(m.captured(1));
    } else if (const auto m = trigger.match(line); m.hasMatch()) {
        m_triggers.insert(m.captured(1));
    } else if (const auto m = generator.match(line); m.hasMatch()) {
        // The value keeps its sign, so "restoring generator G value: -3" stores G with -3.
        m_generators.insert(m.captured(1), m.captured(2).toLongLong());
    }
}

namespace {

void compareNames(const QString &kind, const QSet<QString> &read, const QMap<QString, QString> &copy, QStringList *out)
{
    // Missing names are sorted here because a QSet has no order. Added names follow in the QMap's
    // key order.
    QStringList missing;
    for (const QString &name : read) {
        if (!copy.contains(name))
            missing.append(QStringLiteral("%1 %2: missing").arg(kind, name));
    }
    missing.sort();
    *out += missing;
    for (auto it = copy.begin(); it != copy.end(); ++it) {
        if (!read.contains(it.key()))
            out->append(QStringLiteral("%1 %2: not in the backup").arg(kind, it.key()));
    }
}

} // namespace

QStringList restoreDifferences(const RestoredObjects &read, const DatabaseInventory &copy)
{
    QStringList out;
    if (read.m_tables.isEmpty())
        out.append(QStringLiteral("the restore reported no table"));
    // Views are restored as tables too; the inventory keeps them apart.
    QMap<QString, QString> relations = copy.objects.value(QStringLiteral("table"));
    relations.insert(copy.objects.value(QStringLiteral("view")));
    compareNames(QStringLiteral("table"), read.m_tables, relations, &out);
    const QMap<QString, QString> indexes = copy.objects.value(QStringLiteral("index"));
    compareNames(QStringLiteral("index"), read.m_indexes, indexes, &out);
    for (auto it = indexes.begin(); it != indexes.end(); ++it) {
        // An inventory entry without "inactive=0" is reported, whatever else its text says.
        if (!it.value().contains(QLatin1String("inactive=0")))
            out.append(QStringLiteral("index %1: inactive").arg(it.key()));
    }
    // The triggers of check constraints are the engine's: the inventory lists them with their
    // constraints ("NAME TRIGGER"), not among the triggers.
    QMap<QString, QString> triggers = copy.objects.value(QStringLiteral("trigger"));
    const QMap<QString, QString> checks = copy.objects.value(QStringLiteral("check"));
    for (auto it = checks.begin(); it != checks.end(); ++it)
        triggers.insert(it.key().section(u' ', 1), QString());
    QSet<QString> readTriggers = read.m_triggers;
    for (auto it = checks.begin(); it != checks.end(); ++it) {
        // Each such trigger is put on both sides. As a result, a check's trigger never shows as
        // missing or added.
        if (!read.m_triggers.contains(it.key().section(u' ', 1)))
            readTriggers.insert(it.key().section(u' ', 1)); // restored with its constraint, unreported
    }
    compareNames(QStringLiteral("trigger"), readTriggers, triggers, &out);

    const QMap<QString, QString> generators = copy.objects.value(QStringLiteral("generator"));
    for (auto it = read.m_generators.begin(); it != read.m_generators.end(); ++it) {
        const auto c = generators.find(it.key());
        if (c == generators.end())
            out.append(QStringLiteral("generator %1: missing").arg(it.key()));
        else if (c.value() != QStringLiteral("value=%1").arg(it.value()))
            out.append(QStringLiteral("generator %1: value=%2 -> %3").arg(it.key()).arg(it.value()).arg(c.value()));
    }
    for (auto it = generators.begin(); it != generators.end(); ++it) {
        // The engine's own generators (of identity columns) come with their tables.
        if (!read.m_generators.contains(it.key()) && !it.key().startsWith(QLatin1String("RDB$")))
            out.append(QStringLiteral("generator %1: not in the backup").arg(it.key()));
    }

    // A table of the copy that the restore never named counts as 0 expected: copy T 100 against
    // read 120 gives "rows T: 120 in the backup -> 100 restored".
    for (auto it = copy.rows.begin(); it != copy.rows.end(); ++it) {
        const qint64 expected = read.m_rows.value(it.key(), 0);
        if (expected != it.value())
            out.append(QStringLiteral("rows %1: %2 in the backup -> %3 restored").arg(it.key()).arg(expected).arg(it.value()));
    }
    // A table the restore counted but the copy's row list lacks is reported as missing.
    for (auto it = read.m_rows.begin(); it != read.m_rows.end(); ++it) {
        if (!copy.rows.contains(it.key()))
            out.append(QStringLiteral("rows %1: missing").arg(it.key()));
    }
    return out;
}
