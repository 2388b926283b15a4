#pragma once

#include "reports/PageModel.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <utility>

namespace ExplainReport {

// The empty pages of a kind's form that took effect on `version` (invalid: the original form),
// labels included; an unknown kind or version has no pages.
Report::Document layoutOf(const QString &kind, const QDate &version = {});

// The two notes of the forms in force today (as revised on 2020-10-27): caption and text of the
// broker's duty to explain, then of the real price report. The screens show the same texts.
QStringList currentNoteTexts();

// A later form's text changes applied to every fixed text of `doc`, each pair in turn.
using Rewording = QList<std::pair<QString, QString>>;
Report::Document reworded(Report::Document doc, const Rewording &changes);
// The wording of every form since 2014-07-29 (개업공인중개사, 중개보수).
const Rewording &wordingSince2014();

// The residential building form, [별지 제20호서식]; the non-residential one, [별지 제20호의2서식];
// the land, [별지 제20호의3서식]; timber, mining and factory foundations, [별지 제20호의4서식].
Report::Document residentialLayout();
Report::Document nonResidentialLayout();
Report::Document landLayout();
Report::Document timberLayout();
// The residential form of 2024-07-10 on four pages, and its further version of 2026-08-28.
Report::Document residential2024Layout();
Report::Document residential2026Layout();
// The same forms as in force today: non-residential of 2021-12-31, land and timber of 2020-10-27.
Report::Document nonResidentialCurrentLayout();
Report::Document landCurrentLayout();
Report::Document timberCurrentLayout();

// Places the statutory form's boxes, captions and blanks on one page, in millimetres from the
// top-left corner of its band (inside the page margins).
class FormSheet
{
public:
    static constexpr double kWidth = 199.5; // the grid, from the band's left edge

    explicit FormSheet(Report::Page &page, double leftMm = 5, double topMm = 7);

    void frame(double x, double y, double w, double h);
    Report::Item &text(double x, double y, double w, double h, const QString &text, const Report::Font &font,
                       int align = 0x0001 | 0x0080);
    // A boxed caption; each "\n"-separated line is a text of its own, the lines centred.
    void caption(double x, double y, double w, double h, const QString &text, const Report::Font &font);
    // Captions without a box.
    void lines(double x, double y, double w, double h, const QString &text, const Report::Font &font,
               int align = 0x0004 | 0x0080);
    // A fixed text with data labels in its blanks: each "[  ]" (or "［  ］") takes the next name
    // as a check mark inside the brackets, each "§" (not printed) the next name as a value whose
    // cell is the run of blanks after it (to `rightMm` when the text ends there). The text is
    // set smaller when it is wider than w; room left over widens its longest blank.
    void blanks(double x, double y, double w, double h, const QString &text, const QStringList &names,
                const Report::Font &font, double rightMm = kWidth);
    // A data label in the cell (x, y, w, h); a long value is set smaller, then wrapped in it.
    Report::Item &value(const QString &name, double x, double y, double w, double h, const Report::Font &font,
                        int align = 0x0001 | 0x0080);
    // A multi-line data label wrapped in its box.
    Report::Item &memo(const QString &name, double x, double y, double w, double h, const Report::Font &font);

private:
    QRectF at(double x, double y, double w, double h) const { return {m_left + x, m_top + y, w, h}; }

    Report::Page &m_page;
    double m_left;
    double m_top;
};

} // namespace ExplainReport
