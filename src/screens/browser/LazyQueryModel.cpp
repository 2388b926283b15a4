/*
 * Serves the rows of a read query to a view in chunks of kFetchSize. open() runs the statement on
 * a forward-only cursor and maps each column's field to its place in the record. fetchMore() then
 * copies rows into m_rows, and when a short chunk shows the cursor is exhausted, it releases the
 * cursor. The view asks for more through canFetchMore as it scrolls, so rows are read only when
 * needed. data() formats stored values by column format and adds per-value text colours and an
 * optional single check mark. countStatement and countRows turn a browse statement into a count of
 * its rows.
 */
#include "LazyQueryModel.h"

#include "core/Formats.h"
#include "data/Sql.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

LazyQueryModel::LazyQueryModel(QList<GridColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
    // Fields are keyed in upper case, so value() and setTextColours find a field in any letter
    // case. A repeated field keeps the later column.
    for (int i = 0; i < m_columns.size(); ++i)
        m_columnOf.insert(m_columns.at(i).field.toUpper(), i);
}

LazyQueryModel::~LazyQueryModel() = default;

bool LazyQueryModel::open(const QSqlDatabase &db, const QString &statement, const QVariantMap &params)
{
    // The old cursor and rows go inside one reset, so views never see old rows under a new query.
    // A failed open leaves the model empty with m_error set.
    beginResetModel();
    release();
    m_rows.clear();
    m_checkedRow = -1;
    m_error.clear();
    m_open = false;

    m_query = std::make_unique<QSqlQuery>(db);
    m_query->setForwardOnly(true);
    // A statement without values runs as written: a commented-out ":name" binds nothing.
    if (!Sql::execRead(*m_query, db, statement, params, &m_error)) {
        m_query.reset();
        endResetModel();
        return false;
    }
    const QSqlRecord record = m_query->record();
    m_fieldIndex.clear();
    for (const GridColumn &c : m_columns)
        m_fieldIndex.append(record.indexOf(c.field));
    m_open = true;
    endResetModel();
    // The first chunk is read after endResetModel, so views receive a rows-inserted notice for it.
    fetchMore();
    return true;
}

void LazyQueryModel::close()
{
    beginResetModel();
    release();
    m_rows.clear();
    m_checkedRow = -1;
    m_open = false;
    endResetModel();
}

void LazyQueryModel::release()
{
    if (m_query)
        m_query->finish();
    m_query.reset();
}

bool LazyQueryModel::canFetchMore(const QModelIndex &parent) const
{
    // True while a cursor is held. release() drops the cursor at the end of the data, which stops
    // further calls.
    return !parent.isValid() && m_query != nullptr;
}

void LazyQueryModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || !m_query)
        return;
    QList<QVariantList> chunk;
    chunk.reserve(kFetchSize);
    while (chunk.size() < kFetchSize && m_query->next()) {
        QVariantList row;
        row.reserve(m_fieldIndex.size());
        for (int index : m_fieldIndex)
            row.append(index < 0 ? QVariant() : m_query->value(index));
        chunk.append(std::move(row));
    }
    // A chunk shorter than kFetchSize means next() ran out. A result that is an exact multiple of
    // kFetchSize is released only on the following call, which reads an empty chunk and inserts
    // nothing.
    if (chunk.size() < kFetchSize)
        release(); // the end: free the cursor
    if (chunk.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + chunk.size() - 1));
    m_rows += std::move(chunk);
    endInsertRows();
}

QVariant LazyQueryModel::value(int row, const QString &field) const
{
    const int column = m_columnOf.value(field.toUpper(), -1);
    if (row < 0 || row >= m_rows.size() || column < 0)
        return {};
    return m_rows.at(row).at(column);
}

void LazyQueryModel::setTextColours(const QString &field, const QHash<QString, QColor> &colours)
{
    const int column = m_columnOf.value(field.toUpper(), -1);
    if (column >= 0)
        m_colours.insert(column, colours);
}

void LazyQueryModel::setCheckedRow(int row)
{
    const int before = m_checkedRow;
    // Rows out of range clear the check. Both the old and the new row are refreshed so the mark
    // moves, and the same row is signalled twice when they match.
    m_checkedRow = row >= 0 && row < m_rows.size() ? row : -1;
    for (int r : {before, m_checkedRow})
        if (r >= 0)
            emit dataChanged(index(r, 0), index(r, columnCount() - 1), {Qt::CheckStateRole});
}

int LazyQueryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int LazyQueryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString LazyQueryModel::display(const GridColumn &column, const QVariant &value) const
{
    if (value.isNull())
        return {};
    switch (column.format) {
    case GridColumn::Format::Won:
        return Won::withSign(value.toDouble());
    case GridColumn::Format::Number:
        return Won::grouped(value.toDouble());
    case GridColumn::Format::Memo: {
        static const QRegularExpression breaks(QStringLiteral("\\s*[\\r\\n]+\\s*"));
        // The text is cut to 200 characters before the line breaks and their surrounding spaces
        // become " / ". The tooltip still carries the full text.
        return value.toString().left(200).replace(breaks, QStringLiteral(" / "));
    }
    case GridColumn::Format::Text:
        break;
    }
    // In text columns, doubles are shown through Won::plain and every other type as its string.
    if (value.typeId() == QMetaType::Double)
        return Won::plain(value.toDouble());
    return value.toString();
}

QVariant LazyQueryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_columns.size())
        return {};
    const GridColumn &column = m_columns.at(index.column());
    const QVariant &value = m_rows.at(index.row()).at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return display(column, value);
    case Qt::ToolTipRole:
        return column.format == GridColumn::Format::Memo && !value.isNull() ? value.toString() : QVariant();
    case Qt::TextAlignmentRole:
        if (column.format == GridColumn::Format::Won || column.format == GridColumn::Format::Number)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole: {
        const auto it = m_colours.constFind(index.column());
        if (it == m_colours.cend())
            return {};
        // Colours are looked up by the cell's text, so a column of codes maps each code to its
        // colour.
        const auto colour = it->constFind(value.toString());
        return colour == it->cend() ? QVariant() : QVariant(*colour);
    }
    case Qt::CheckStateRole:
        if (m_checkable && index.column() == 0)
            return index.row() == m_checkedRow ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

QVariant LazyQueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return {};
    if (section < 0 || section >= m_columns.size())
        return {};
    const GridColumn &c = m_columns.at(section);
    return c.title.isEmpty() ? c.field : c.title;
}

Qt::ItemFlags LazyQueryModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// Only the first line's leading "select * from" becomes "select count(*) from". Each later line
// that starts with "order by" is dropped, and all other lines pass through unchanged. For example,
// contractLines() becomes a count over t_mcontract with its empty lines and trailing blank kept.
QString countStatement(const QStringList &lines)
{
    static const QRegularExpression selectAll(QStringLiteral("^\\s*select\\s+\\*\\s+from\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression orderBy(QStringLiteral("^\\s*order\\s+by\\b"), QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (i == 0)
            line.replace(selectAll, QStringLiteral("select count(*) from"));
        else if (orderBy.match(line).hasMatch())
            continue;
        out.append(line);
    }
    return Sql::lines(out);
}

int countRows(const QSqlDatabase &db, const QStringList &lines, const QVariantMap &params, QString *error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const QString statement = countStatement(lines);
    if (!Sql::execRead(q, db, statement, params, error))
        return 0;
    // When no row comes back, the result is 0 and the query's error text is returned. Otherwise
    // the count is read as an int.
    if (!q.next()) {
        if (error)
            *error = q.lastError().text();
        return 0;
    }
    return q.value(0).toInt();
}
