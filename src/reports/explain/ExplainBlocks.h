#pragma once

#include "ExplainLayouts.h"

#include <functional>

// The printed form as a chain of sections: each block is drawn from its top and returns its
// bottom, so a form is its blocks in order and the blocks all four forms share are written once.
namespace ExplainReport::Blocks {

// 96-dpi pixel heights of the form, in points.
inline const Report::Font kCaption = Report::Font::sans(9.75);      // 13 px
inline const Report::Font kSmall = Report::Font::sans(8.6);         // long notes, crowded captions (11-12 px)
inline const Report::Font kTitle = Report::Font::sans(15.75, true); // 21 px
inline const Report::Font kTypeLine = Report::Font::sans(12);       // 16 px
inline const Report::Font kPaper = Report::Font::serif(8.25);       // the header and the paper note (11 px)
inline const Report::Font kData = Report::Font::serif(9.75);        // data texts (13 px)
inline const Report::Font kRights = Report::Font::serif(9);         // the rights memos (12 px)
inline const Report::Font kHeading = Report::Font::sans(9.75, true);
inline const Report::Font kTight = Report::Font::sans(7.5);         // two-line captions of a single row
inline const Report::Font kPageDefault = Report::Font::sans(9.75);  // elements without a font of their own (13 px)

constexpr double W = FormSheet::kWidth;
constexpr double C1 = 31.8; // section captions
constexpr double V = 60.8;  // values start after the row captions (C1 + 29)
constexpr int kCentre = 0x0004 | 0x0080;
constexpr int kRight = 0x0002 | 0x0080;
constexpr int kLeft = 0x0001 | 0x0080;

// Label names q_<n> of the numbers given.
QStringList q(std::initializer_list<int> numbers);

// A ruled band across the page holding a heading.
double band(FormSheet &s, double y, double h, const QString &text, int align = kLeft);
void paperNote(FormSheet &s, double y = 281);
// A value cell: its box and, when named, a data label inside it.
void cell(FormSheet &s, double x, double y, double w, double h, const QString &name = {},
          const Report::Font &font = kData);
// A value cell ending in a unit ("%"): the value keeps clear of it.
void cellWithUnit(FormSheet &s, double x, double y, double w, double h, const QString &name, const QString &unit);
// A cell of choices and blanks.
void choices(FormSheet &s, double x, double y, double w, double h, const QString &templ, const QStringList &names);

struct Heading
{
    QString reference; // "■ … [별지 제20호서식]"
    QString title;
    QString typeLine;  // the title boxes, "［  ］" each
    QStringList typeNames;
    double typeX = 42;
    double typeWidth = 120;
};
// Form reference, page mark, title, type line and the note on the boxes; `height` is at least 23.
double heading(FormSheet &s, double top, double height, const Heading &h);
// The evidence rows and the requested-documents memo; `height` is at least 21.
double evidence(FormSheet &s, double top, double height = 21);
// "유  의  사  항" and its two notes, then the heading of section I.
struct Notes
{
    QString dutyCaption;
    QString duty; // lines of the note
    QString priceCaption;
    QString price;
    QString heading;
};
double notes(FormSheet &s, double top, const Notes &n);
double notes(FormSheet &s, double top);
// The same with the notes as revised on 2020-10-27, in today's wording.
double currentNotes(FormSheet &s, double top);

// ③ of the building and land forms (43 mm).
double landUse(FormSheet &s, double top);
// The road and access row, then bus and subway, at `rowHeight` each; returns the bottom of the
// subway row (the block caption is the caller's).
double roadAndTransport(FormSheet &s, double top, double rowHeight, double groupX);

// The expected amount and official prices (two rows, 15 mm), the taxes (11 mm).
double amounts(FormSheet &s, double top, const QString &caption, double rowHeight = 7.5);
double taxes(FormSheet &s, double top, const QString &caption, double height = 11);
// The unregistered rights memo q_901 over `height`.
double unregisteredRights(FormSheet &s, double top, double height, const QString &caption);

// The land rows of ① (location, area, the category on paper and in use, `actualUse` its
// caption), from the "토  지" caption on; the section caption is the caller's.
void landRows(FormSheet &s, double top, double rowHeight, const QString &actualUse);

// The building forms: ① the object, ② the rights memos, ⑤ management, the facilities
// of the building (77 mm), and the cracks and leaks rows of the walls (from the "벽   면"
// caption on; the section caption is the caller's).
// ① has 8 rows, 9 with the seismic design row: boxes to tick on today's non-residential form,
// two plain cells on the residential form of 2024. The rest is the wording that differs.
enum class Seismic { None, Boxes, Cells };
struct ObjectRows
{
    Seismic seismic = Seismic::None;
    double rowHeight = 6.75;
    QString title = QStringLiteral("①대상물건의\n표  시");
    QString actualLand = QStringLiteral("실제이용 상태");
    QString actualUse = QStringLiteral("실제용도");
    QString direction = QStringLiteral("기준 (§                  )");
};
double buildingObject(FormSheet &s, double top, const ObjectRows &rows = {});
// `captionHeight`: the height of the section caption when it reaches over rows a later form adds
// below (0: the rows' own height); kNoSectionCaption when the caller's ② goes on below the memos
// and it draws the caption itself.
inline constexpr double kNoSectionCaption = -1;
double buildingRights(FormSheet &s, double top, double height, double captionHeight = 0);
double management(FormSheet &s, double top, double height);
double facilities(FormSheet &s, double top, const QString &caption);
double cracksAndLeaks(FormSheet &s, double top, double rowHeight);
// ④ of the non-residential forms: road and access, bus, subway, parking (four of `rowHeight`).
double location(FormSheet &s, double top, double rowHeight);
// The residential forms' sunlight, noise and vibration rows (two of `rowHeight`).
double environment(FormSheet &s, double top, double rowHeight, const QString &caption);

struct Closing
{
    QString caption;        // "⑬중개수수료\n및 실비의 금\n액과 산출내역"
    QStringList note;       // the rate note in the calculation cell
    QString vatText = QStringLiteral(": 부가가치세 포함");
    // The tax box and its text as one line ("[    ]  : 부가가치세 포함"); empty: "[  ]", then vatText.
    QString vatLine;
    QStringList receipt;    // lines of the receipt text
    Report::Font receiptFont = kSmall;
    bool italicSigns = false;      // "서명 또는 날인", "서명 및 날인" in italics
    double headingHeight = 7;      // the band of heading Ⅲ
    double commissionHeight = 30;
    double receiptHeight = 0;      // 0: as its lines need
};
// The commission cells and the calculation box (30 mm unless the closing says otherwise).
double commission(FormSheet &s, double top, const Closing &c);
// The receipt text and the date under it.
double receipt(FormSheet &s, double top, const Closing &c);
// Heading Ⅲ, the commission, the receipt with the date, the parties and the brokers, spread down
// to `bottom`.
double closing(FormSheet &s, double top, double bottom, const Closing &c);
// The usual receipt text, in two lines.
QStringList receiptLines();
// The commission cell and the receipt with the date, as parts of a closing block (above).
// The font of the places to sign.
Report::Font signFont(const Closing &c);

// The closing block of today's forms: the parties give their date of birth (q_3041, q_3042) and
// each office's 소속공인중개사 signs (q_3043, q_3044); in today's wording. Spread to `bottom`.
double currentClosing(FormSheet &s, double top, double bottom, const Closing &c);
// Today's receipt text (the damage guarantee papers handed over too), in three lines.
QStringList currentReceiptLines();

// ① and ② of the land form; ① and ② of the timber form; a section that is one memo.
double landObject(FormSheet &s, double top, double rowHeight);
double landRights(FormSheet &s, double top, double height);
double timberObject(FormSheet &s, double top);
double timberRights(FormSheet &s, double top);
double memoSection(FormSheet &s, double top, double height, const QString &caption, const QString &name);

// What tells a form's editions apart on a page they otherwise share: the form line of the
// heading and the notes (notes or currentNotes).
struct Edition
{
    QString reference;
    double (*notes)(FormSheet &, double);
};
// The first page of the land form, `taxCaption` for ⑦; of the timber form.
void landFirstPage(FormSheet &s, const Edition &e, const QString &taxCaption);
void timberFirstPage(FormSheet &s, const Edition &e);

// A form's pages in order, each drawn on a sheet of its own `top` mm down the page.
struct Sheet
{
    std::function<void(FormSheet &)> draw;
    double top = 7;
};
// The document of those sheets; the tick of the VAT box has no font of its own on the form, so
// it takes the page default, not the check marks' size.
Report::Document formDocument(const QString &title, const QMarginsF &marginsMm, std::initializer_list<Sheet> sheets);

} // namespace ExplainReport::Blocks
