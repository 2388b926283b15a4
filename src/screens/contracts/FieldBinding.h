#pragma once

#include "data/ContractFields.h"

#include <QVariant>
#include <QVariantMap>

#include <functional>

class QLineEdit;
class QWidget;

// Puts a column's value into its widget and takes it back, by the field's kind: the one place
// where the contract screens turn what is on screen into a stored row and back.
namespace FieldBinding {

// The widget of a field on a screen (nullptr when the screen does not have the field). For a
// DateParts field either the DatePartsField or one of its boxes.
using WidgetOf = std::function<QWidget *(const QString &fieldName)>;

QVariant take(const QWidget *w, const ContractFields::Field &f);
void put(QWidget *w, const ContractFields::Field &f, const QVariant &value);

// The columns of every field of `table` the screen has. An amount the screen does not have is
// written as 0; without joint brokerage the second broker's columns hold the empty text.
QVariantMap takeAll(const ContractFields::Table &table, const WidgetOf &widgetOf);
// Shows `row` in every field of `table` the screen has; without joint brokerage the second
// broker's fields are left empty.
void putAll(const ContractFields::Table &table, const QVariantMap &row, const WidgetOf &widgetOf);

// Every text box of `table` the screen has takes no more than its column holds, as the
// database of `connectionName` declares it.
void limitToColumns(const ContractFields::Table &table, const QString &connectionName, const WidgetOf &widgetOf);

// The first date-parts box, in the table's order, whose date is no calendar date.
QLineEdit *invalidDateBox(const ContractFields::Table &table, const WidgetOf &widgetOf);

} // namespace FieldBinding
