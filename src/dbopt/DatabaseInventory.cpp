/*
 * Builds a DatabaseInventory by running one catalogue statement per object kind through an
 * Attachment, then fills in each generator's value and the row count of each ordinary table. It
 * also turns two inventories into readable lines of difference. Every statement returns one text
 * column of the form "name<tab>properties". The text before the first tab becomes the key within
 * its kind, and the rest becomes the value. The caller must begin a transaction on the attachment
 * before read, because every statement runs in it.
 */
#include "DatabaseInventory.h"

#include "FirebirdClient.h"

namespace {

// Each statement gives one text per object: its name, a tab, then its properties. Names are
// the engine's own; user objects only (system flag 0, or the flag of the engine's identity
// generators, which belong to their tables).
struct Kind
{
    // Key of this kind in DatabaseInventory::objects.
    const char *name;
    // A statement that yields one text column per object.
    const char *sql;
};

const Kind kKinds[] = {
    {"table",
     "select trim(rdb$relation_name) || ascii_char(9) || 'type=' || coalesce(rdb$relation_type, 0) "
     "from rdb$relations where coalesce(rdb$system_flag, 0) = 0 and rdb$view_blr is null"},
    {"view", "select trim(rdb$relation_name) || ascii_char(9) from rdb$relations "
             "where coalesce(rdb$system_flag, 0) = 0 and rdb$view_blr is not null"},
    {"column",
     "select trim(rdb$relation_name) || '.' || trim(rdb$field_name) || ascii_char(9) || 'position='"
     " || coalesce(rdb$field_position, -1) || ' domain=' || trim(rdb$field_source) || ' not-null='"
     " || coalesce(rdb$null_flag, 0) from rdb$relation_fields where coalesce(rdb$system_flag, 0) = 0"},
    {"domain",
     "select trim(rdb$field_name) || ascii_char(9) || 'type=' || rdb$field_type || ' sub-type='"
     " || coalesce(rdb$field_sub_type, 0) || ' length=' || coalesce(rdb$field_length, 0) || ' scale='"
     " || coalesce(rdb$field_scale, 0) || ' not-null=' || coalesce(rdb$null_flag, 0)"
     " || ' check=' || iif(rdb$validation_blr is null, 0, 1) from rdb$fields where coalesce(rdb$system_flag, 0) = 0"},
    {"procedure",
     "select coalesce(trim(rdb$package_name) || '.', '') || trim(rdb$procedure_name) || ascii_char(9) "
     "from rdb$procedures where coalesce(rdb$system_flag, 0) = 0"},
    {"function",
     "select coalesce(trim(rdb$package_name) || '.', '') || trim(rdb$function_name) || ascii_char(9) "
     "from rdb$functions where coalesce(rdb$system_flag, 0) = 0"},
    {"trigger",
     "select trim(rdb$trigger_name) || ascii_char(9) || 'table=' || coalesce(trim(rdb$relation_name), '-')"
     " || ' type=' || rdb$trigger_type || ' position=' || coalesce(rdb$trigger_sequence, 0) || ' inactive='"
     " || coalesce(rdb$trigger_inactive, 0) from rdb$triggers where coalesce(rdb$system_flag, 0) = 0"},
    {"exception", "select trim(rdb$exception_name) || ascii_char(9) from rdb$exceptions "
                  "where coalesce(rdb$system_flag, 0) = 0"},
    {"generator", "select trim(rdb$generator_name) || ascii_char(9) from rdb$generators "
                  "where coalesce(rdb$system_flag, 0) in (0, 6)"},
    {"constraint",
     "select trim(rdb$constraint_name) || ascii_char(9) || trim(rdb$constraint_type) || ' table='"
     " || trim(rdb$relation_name) || ' index=' || coalesce(trim(rdb$index_name), '-') "
     "from rdb$relation_constraints"},
    {"check",
     "select trim(rdb$constraint_name) || ' ' || coalesce(trim(rdb$trigger_name), '-') || ascii_char(9) "
     "from rdb$check_constraints"},
    {"foreign key",
     "select trim(rdb$constraint_name) || ascii_char(9) || 'references=' || trim(rdb$const_name_uq)"
     " || ' update=' || trim(rdb$update_rule) || ' delete=' || trim(rdb$delete_rule) from rdb$ref_constraints"},
    {"index",
     "select trim(rdb$index_name) || ascii_char(9) || 'table=' || trim(rdb$relation_name) || ' unique='"
     " || coalesce(rdb$unique_flag, 0) || ' descending=' || coalesce(rdb$index_type, 0) || ' inactive='"
     " || coalesce(rdb$index_inactive, 0) || ' references=' || coalesce(trim(rdb$foreign_key), '-')"
     " || ' expression=' || iif(rdb$expression_blr is null, 0, 1) "
     "from rdb$indices where coalesce(rdb$system_flag, 0) = 0"},
    {"index segment",
     "select trim(s.rdb$index_name) || '#' || s.rdb$field_position || ascii_char(9) || trim(s.rdb$field_name) "
     "from rdb$index_segments s join rdb$indices i on i.rdb$index_name = s.rdb$index_name "
     "where coalesce(i.rdb$system_flag, 0) = 0"},
};

} // namespace

bool DatabaseInventory::read(Attachment &a, DatabaseInventory *out)
{
    QList<qint64> numbers;
    for (const Kind &kind : kKinds) {
        QStringList texts;
        // A failing statement returns false at once and leaves `out` holding only the kinds read
        // so far.
        if (!a.column(kind.sql, &texts, &numbers))
            return false;
        // operator[] creates the kind's map even when the statement returned no rows, so every
        // kind in kKinds appears in the result, and a repeated name overwrites the earlier entry.
        // For example, "PK_T<tab>PRIMARY KEY table=T index=PK_T" gives the key PK_T with the value
        // "PRIMARY KEY table=T index=PK_T", and a view's "V<tab>" gives an empty value.
        QMap<QString, QString> &objects = out->objects[QString::fromLatin1(kind.name)];
        for (const QString &text : std::as_const(texts))
            objects.insert(text.section(u'\t', 0, 0), text.section(u'\t', 1));
    }
    // A generator's value is part of the data: a copy that numbers again from an older value
    // would hand out numbers already used.
    QMap<QString, QString> &generators = out->objects[QStringLiteral("generator")];
    // gen_id(name, 0) reads the current value without advancing it. The empty property text each
    // generator got from its statement is replaced, for example by "value=42".
    for (auto it = generators.begin(); it != generators.end(); ++it) {
        QList<qint64> value;
        QStringList unused;
        // A statement that fails or yields anything but one row makes the whole read fail.
        if (!a.column("select gen_id(" + quotedName(it.key()) + ", 0) from rdb$database", &unused, &value)
            || value.size() != 1)
            return false;
        it.value() = QStringLiteral("value=%1").arg(value.first());
    }
    // A copy of the table map, taken after the loop above has filled every kind.
    const QMap<QString, QString> tables = out->objects.value(QStringLiteral("table"));
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        if (it.value() != QLatin1String("type=0")) // views of other kinds: temporary or external
            continue;
        const QString &table = it.key();
        QList<qint64> count;
        QStringList unused;
        // The name goes through quotedName, so a table whose name holds lower case or a double
        // quote is counted under the name as stored.
        if (!a.column("select count(*) from " + quotedName(table), &unused, &count) || count.size() != 1)
            return false;
        // Only tables whose property text is exactly "type=0" get a row count.
        out->rows.insert(table, count.first());
    }
    return true;
}

// Both directions are walked. An object on one side only yields one line, and an object on both
// sides with other properties yields one "old -> new" line, such as "trigger TR_A: ... position=0
// -> position=1".
QStringList inventoryDifferences(const DatabaseInventory &original, const DatabaseInventory &copy)
{
    QStringList out;
    // Keys of `a` absent from `b` give "missing", and keys of `b` absent from `a` give "not in the
    // original".
    auto compare = [&out](const QString &kind, const QMap<QString, QString> &a, const QMap<QString, QString> &b) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            const auto other = b.find(it.key());
            if (other == b.end())
                out.append(QStringLiteral("%1 %2: missing").arg(kind, it.key()));
            else if (other.value() != it.value())
                out.append(QStringLiteral("%1 %2: %3 -> %4").arg(kind, it.key(), it.value(), other.value()));
        }
        for (auto it = b.begin(); it != b.end(); ++it) {
            if (!a.contains(it.key()))
                out.append(QStringLiteral("%1 %2: not in the original").arg(kind, it.key()));
        }
    };
    // A kind present on one side only is compared against the empty map that value() returns, so
    // each of its objects is reported.
    QStringList kinds = original.objects.keys() + copy.objects.keys();
    kinds.removeDuplicates();
    for (const QString &kind : std::as_const(kinds))
        compare(kind, original.objects.value(kind), copy.objects.value(kind));
    // Row counts become strings so the same lambda compares them under the kind "rows". For
    // example, T_A with 3000 rows against a copy lacking T_A gives "rows T_A: missing".
    QMap<QString, QString> rowsA, rowsB;
    for (auto it = original.rows.begin(); it != original.rows.end(); ++it)
        rowsA.insert(it.key(), QString::number(it.value()));
    for (auto it = copy.rows.begin(); it != copy.rows.end(); ++it)
        rowsB.insert(it.key(), QString::number(it.value()));
    compare(QStringLiteral("rows"), rowsA, rowsB);
    return out;
}
