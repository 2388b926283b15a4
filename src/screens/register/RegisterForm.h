#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct SaveMessages;

// The two panels of the listing/customer register, described once: the screen builds its
// widgets from this, copies screen to row and row to screen by it.
namespace RegisterForm {

enum class Kind { Text, CodeList, FixedList, Amount, Memo };

struct Field
{
    QString name{};     // control objectName
    QString label{};    // caption beside the box (empty: none)
    Kind kind = Kind::Text;
    QString column{};   // T_CUSTOMER column it feeds
    QString list{};     // code list id (CodeList) or "direction"/"fuel" (FixedList)
    bool bold = false;
    bool wide = false;  // takes a whole row of its group
    bool asTyped = false; // stored without trimming
    QString accessible{}; // when the caption alone is ambiguous on the panel
};

struct Group
{
    QString name;       // objectName of the box
    QString caption;    // empty for the boxes drawn without a caption
    int pairs = 1;      // label/box pairs per row
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1; // place on the panel's grid
    QList<Field> fields;
};

struct Mode
{
    QString panel;      // sp_Maemul / sp_Gogak
    QString side;       // C_CSGB: 매도 / 매수
    QString stampButton; // b_Date_MM_Insert / b_Date_GG_Insert
    QString kindList, dealList, memo; // the two code lists that must be chosen, and the memo
    QList<Group> groups;
    const SaveMessages &messages() const;

    QList<Field> fields() const;
};

const Mode &listing();
const Mode &customer();

inline const QString kPlaceholder = QStringLiteral("선택");
const QStringList &directions(); // "선택" first
const QStringList &fuels();      // "선택" first

} // namespace RegisterForm
