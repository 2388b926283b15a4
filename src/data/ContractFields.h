#pragma once

#include "RecordStore.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

// The common shape of a contract table's description: which screen field is stored in which
// column and as what. The contract screens' save and load, the printouts and the browser all
// read their columns from here, so a contract table spells its columns out in one place.
namespace ContractFields {

// What a column holds on the contract screen.
enum class Kind {
    Text,       // a line of text, trimmed
    Memo,       // lines of text, stored with CR LF
    Amount,     // a number of won
    Date,       // a date picker: yyyy-mm-dd, or blank
    Choice,     // a fixed list: the chosen item's text
    CodeChoice, // a list of codes with a placeholder: the code, empty for the placeholder
    DateParts,  // three boxes (year, month, day) joined to yyyy-mm-dd
    Joint,      // the joint-brokerage tick: "Y" or empty
};

// How a field departs from its kind's usual storing.
enum Flag : unsigned {
    NoFlags = 0,
    KeepBlanks = 1,  // stored as typed, blanks included
    BlankIsNull = 2, // a text, date or list left blank may be stored as null (the older table's way)
    JointOnly = 4,   // the second broker's: the empty text without joint brokerage
};

struct Field
{
    QString name;   // the field: its control (y_1 …) or what it holds (price …)
    QString column; // upper case; a DateParts field's column holds the three boxes joined
    Kind kind;
    unsigned flags = NoFlags;
    // Text columns take at most the width the database declares for `column` (ColumnWidths).
    QString caption; // what the column holds, in Korean: a list's heading where no screen titles it
};

// One contract table.
struct Table
{
    QString name;                 // T_MCONTRACT …
    QString number, date;         // the key columns
    QString propertyKind;         // the kind of property, written by the program
    QString transaction;          // the kind of transaction, written by the program
    QString explainKind;          // the explanation document kind, written by the program
    const QList<Field> *fields;   // in the order the screens check and write them
    // Columns the save statements carry but no screen field sets, with their captions.
    const QList<Field> *unused = nullptr;
    // A function, so that a table's description can be read while statics are still being made.
    const TableStatements &(*statements)();
    QString selectForPrint;       // the printout's and the explanation's select by key
    bool blanksMayBeNull = false; // every field has BlankIsNull

    // The field called `name`; nullptr for none.
    const Field *field(const QString &name) const;
    // The column of the field called `name`; empty for none.
    QString columnOf(const QString &name) const;
    // The Korean caption of any column of the table (the key and the columns the program
    // writes included); empty for a column it does not have.
    QString captionOf(const QString &column) const;
    // Reads one contract as column -> value (upper-case names); empty when it is not stored.
    // *ok is false when the statement failed.
    QVariantMap read(QSqlDatabase db, const QString &workNo, const QString &workDate, bool *ok = nullptr) const;
    // The key of one contract as statement parameters.
    QVariantMap key(const QString &workNo, const QString &workDate) const;
};

// Caption endings of the five fields each party and each broker has, in stored order: a party's
// address, kind of identity number, identity number, telephone and name; a broker's address,
// office name, representative, registration number and telephone.
const QStringList &partyCaptions();
const QStringList &brokerCaptions();

// The save statements of a contract table `table` ("t_mcontract") whose key columns are
// <prefix>_WKNO and <prefix>_WKDT, over `columns` (key first). `valuesWord` is the insert's
// "values" as each table's statement has always spelt it.
TableStatements statementsOf(const QString &table, const QString &prefix, const QStringList &columns,
                             const QString &valuesWord, const QString &numbering, const QString &sequence);

} // namespace ContractFields
