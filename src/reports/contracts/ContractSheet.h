#pragma once

#include "reports/PageModel.h"

#include <QChar>
#include <QList>
#include <QRectF>
#include <QString>

#include <array>
#include <functional>

// The ruled A4 sheet the printed contracts are drawn on: its geometry, its type and a helper that
// places boxes, captions, fixed texts with blanks and data labels on the grid inside the frame.
namespace ContractSheet {

using Report::Font;

// A blank in a fixed text ("{}" in the text), filled by a label laid over it.
struct Blank
{
    QString role;
    int spaces; // width of the blank, as the form prints it
    // Date parts stand at the blank's right end, so they read "2026년 06월 30일" in any blank.
    int align = Qt::AlignCenter;
    // A blank inside running text widens to its value (the sentence takes more lines) rather
    // than setting it smaller than the smallest value size.
    bool widens = false;
};
using Blanks = QList<Blank>;

// The three blanks of a date ("{}년{}월{}일"): labels <role>.y, <role>.m and <role>.d.
Blanks dateBlanks(const QString &role, int year, int month, int day);

// Geometry, in millimetres from the page's top-left corner.
inline constexpr double kMarginLeft = 5;
inline constexpr double kMarginTop = 7;
inline constexpr double kMarginRight = 5;
inline constexpr double kMarginBottom = 5;
// The outer frame: 7 mm in from the printable area's left edge, 10 mm down from its top.
inline constexpr double kFrameX = kMarginLeft + 7;
inline constexpr double kFrameY = kMarginTop + 10;
inline constexpr double kFrameW = 187;
inline constexpr double kFrameH = 274;
inline constexpr double kFramePen = 2 * 25.4 / 72; // 2 points
// The grid of boxes inside it.
inline constexpr double kGridX = kFrameX + 0.5;
inline constexpr double kGridY = kFrameY + 0.5;
inline constexpr double kGridW = 186;
inline constexpr double kGridH = 273;
inline constexpr double kRow = 6.35;
inline constexpr double kRule = 0.15;
inline constexpr double kPad = 2;            // text inside a box
inline constexpr double kTwoLineBox = 10.5;  // heading boxes holding two lines of text
inline constexpr double kArticlePitchMin = 3.45; // 8 pt lines, set solid
inline constexpr double kArticlePitchMax = 4.2;
inline constexpr double kTermsMinH = 44;
// The special terms box when long values elsewhere leave it little room: its heading and a line or two.
inline constexpr double kTermsLeastH = 14;
inline constexpr double kSmallTermsPt = 8;
inline constexpr double kCaptionW = 24;      // caption column of the property and payment grids
inline constexpr double kBlockCaptionW = 14; // 매도인, 매수인, 중개업자
inline constexpr double kSealW = 12;

inline const Font kFixed = Font::serif(10);
inline const Font kBold = Font::serif(10, true);
inline const Font kData = Font::sans(10);
inline const Font kArticle = Font::serif(8);
inline const Font kArticleHeading = Font::serif(8, true);

inline constexpr int kLeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr int kCentre = Qt::AlignCenter;
inline const QChar kNoBreak(0x00A0);

// What a label is going to hold, known before the layout so that its row can grow to take it.
struct Content
{
    QString text;
    double pointSize = 0; // 0: the label's own size
};

// Room a row keeps above and below the lines of a value that needed more than one row's height.
inline constexpr double kGrownRowSlack = 0.8;

// Places boxes, captions, fixed texts and labels relative to the grid's top-left corner.
class Sheet
{
public:
    using Names = std::function<QString(const QString &role)>;
    using Contents = std::function<Content(const QString &name)>;

    Sheet(Report::Page &page, Names names, Contents contents = {})
        : m_page(page), m_names(std::move(names)), m_contents(std::move(contents))
    {
    }

    // A value cell of a row: the label's role (or its own name), the cell's width and type.
    struct Cell
    {
        QString role;
        double width;
        Font font = kData;
        bool byName = false;
    };
    // The height a row needs so that every cell holds its whole value, set no smaller than
    // Report::kSmallestValuePt: `least`, or taller when a value needs more lines than that holds.
    double rowHeight(const QList<Cell> &cells, double least = kRow) const;
    // The same for one label named `name` in a box `width` wide.
    double heightFor(const QString &name, double width, const Font &font, double least) const;

    const Names &names() const { return m_names; }

    void box(double x, double y, double w, double h) { m_page.frame(at(x, y, w, h), kRule); }

    // A boxed caption, centred in its box as on the printed forms.
    void caption(double x, double y, double w, double h, const QString &text)
    {
        box(x, y, w, h);
        Report::Item &i = m_page.text(at(x, y, w, h), text, kFixed, kCentre);
        i.fit = true;
    }

    Report::Item &text(double x, double y, double w, double h, const QString &text, const Font &font = kFixed,
                       int align = kLeftMiddle)
    {
        return m_page.text(at(x, y, w, h), text, font, align);
    }

    // A data label filled from the row; one-line labels shrink rather than lose their end.
    Report::Item &field(const QString &role, double x, double y, double w, double h, int align = kLeftMiddle)
    {
        return named(m_names(role), x, y, w, h, kData, align);
    }

    Report::Item &named(const QString &name, double x, double y, double w, double h, const Font &font,
                        int align = kLeftMiddle)
    {
        Report::Item &i = m_page.label(name, at(x, y, w, h), font, align);
        i.fit = true;
        return i;
    }

    // Sets `templ` from (x, y) into lines of width w and height `pitch`, the first line `indent`
    // narrower; each "{}" is a blank of the given number of spaces with its label laid over it, so
    // a date sits in the sentence as if written into the printed blank. Returns the lines used.
    int flow(double x, double y, double w, double pitch, const QString &templ, const Font &font,
             const Blanks &blanks, double indent = 0);

    double widthOf(const QString &templ, const Font &font, const Blanks &blanks) const;
    // Width of the blank's cell inside text of `font`.
    double blankWidth(const Blank &blank, const Font &font) const;

private:
    int spacesOf(const Blank &blank, const Font &font) const;

    static QRectF at(double x, double y, double w, double h) { return QRectF(kGridX + x, kGridY + y, w, h); }

    Report::Page &m_page;
    Names m_names;
    Contents m_contents;
};

// Heading box of two text lines.
void twoLineBox(Sheet &s, double y, const QString &first, const Font &firstFont, const QString &second,
                const Font &secondFont);

// A memo longer than its box (the label `name`) is never cut: set in `smallPt` first, what still
// does not fit goes on over further pages headed "<heading> 계속" (특약사항 계속), each naming the
// contract (`particulars`, `location`), and the box says where it goes on. The labels of the
// further pages are named after the box's label: m_32_2, m_32_3, … Call numberFurtherPages once
// every memo has been continued.
void continueTerms(Report::Document &doc, const QString &name, double smallPt, const QString &particulars,
                   const QString &location, const QString &heading = QStringLiteral("특약사항"));

// The brokers' block: the caption "중개업자" and two columns (office's broker, second broker) of five
// rows — office address, office name, `representative` with the note to sign by hand, registration
// number, phone — each row as tall as the longer of its two values. `label(column, row)` names the
// value labels. Returns the bottom.
using BrokerLabel = std::function<QString(int column, int row)>;
double brokerBlock(Sheet &s, double y, const QString &representative, const BrokerLabel &label);
// The heights of its rows, for a page that reserves room before drawing it.
std::array<double, 5> brokerRowHeights(const Sheet &s, const BrokerLabel &label);

// Writes "(n / m쪽)" on every further page, m counting all pages.
void numberFurtherPages(Report::Document &doc);

} // namespace ContractSheet
