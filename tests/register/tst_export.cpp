// The data browser's lists out to Excel: the workbook is unpacked and its sheet read back cell
// by cell, with the number formats the cells point to.
#include "RegisterFixture.h"

#include <algorithm>

#include "screens/browser/BrowserGrids.h"
#include "screens/browser/GridExport.h"
#include "screens/browser/GridWorkbook.h"
#include "screens/browser/TFQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// One cell as read back from the sheet; readSheet fills it from a <c> element and that element's
// style index.
struct Cell
{
    QString type;   // "n" (number, also dates) or "inlineStr"
    QString value;  // the number as written, or the text
    QString format; // the number format's code; empty for General
};
using Sheet = QHash<QString, Cell>; // by reference: "A1"

// Runs the unzip program with -p, which writes one member of the archive to standard output. It
// waits up to 60 seconds; if unzip is missing or the member is absent, the result is empty, and so
// is any sheet parsed from it.
QByteArray unzipped(const QString &path, const QString &member)
{
    QProcess p;
    p.start(u"unzip"_s, {u"-p"_s, path, member});
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

// Style index -> number format code, from the workbook's styles part.
QList<QString> cellFormats(const QByteArray &styles)
{
    // Seeds the built-in format ids a workbook may use without declaring them; an id neither
    // listed nor declared maps to an empty code, read as General.
    QHash<int, QString> codes{{0, QString()}, {1, u"0"_s}, {2, u"0.00"_s}, {3, u"#,##0"_s}, {4, u"#,##0.00"_s}, {14, u"m/d/yyyy"_s}};
    QList<QString> formats;
    QXmlStreamReader x(styles);
    // Only xf elements inside cellXfs are cell styles; the flag keeps those of cellStyleXfs out,
    // so index i of the result is the style a cell's s="i" attribute names.
    bool inCellXfs = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"numFmt")
            codes.insert(x.attributes().value(u"numFmtId"_s).toInt(), x.attributes().value(u"formatCode"_s).toString());
        else if (x.isStartElement() && x.name() == u"cellXfs")
            inCellXfs = true;
        else if (x.isEndElement() && x.name() == u"cellXfs")
            inCellXfs = false;
        else if (inCellXfs && x.isStartElement() && x.name() == u"xf")
            formats.append(codes.value(x.attributes().value(u"numFmtId"_s).toInt()));
    }
    return formats;
}

// Parses the styles part first, so each cell's style index can be turned into its format code; the
// sheet part is then read one <c> element at a time.
Sheet readSheet(const QString &path, int sheet = 1)
{
    const QList<QString> formats = cellFormats(unzipped(path, u"xl/styles.xml"_s));
    Sheet cells;
    QXmlStreamReader x(unzipped(path, u"xl/worksheets/sheet%1.xml"_s.arg(sheet)));
    QString ref;
    Cell cell;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"c") {
            ref = x.attributes().value(u"r"_s).toString();
            // A fresh cell for each <c>; a missing s attribute reads as 0, the General style.
            cell = {x.attributes().value(u"t"_s).toString(), QString(),
                    formats.value(x.attributes().value(u"s"_s).toInt())};
            // A cell without a t attribute holds a number, so it is typed n; dates written as
            // serial numbers land here too.
            if (cell.type.isEmpty())
                cell.type = u"n"_s;
        } else if (x.isStartElement() && (x.name() == u"v" || x.name() == u"t")) {
            // Collects the text of <v> for numbers and of <t> for inline strings, appending, so
            // text split into several runs comes back whole.
            cell.value += x.readElementText();
        } else if (x.isEndElement() && x.name() == u"c") {
            // Stored only at the end of the element, so a cell with no value still appears, with
            // an empty value.
            cells.insert(ref, cell);
        }
    }
    return cells;
}

// The attributes of the first `element` of a part of the workbook; empty when it has none.
QHash<QString, QString> attributesOf(const QByteArray &xml, const QString &element)
{
    // Stops at the first match and returns its attributes keyed by qualified name.
    QXmlStreamReader x(xml);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == element) {
            QHash<QString, QString> out;
            for (const QXmlStreamAttribute &a : x.attributes())
                out.insert(a.qualifiedName().toString(), a.value().toString());
            return out;
        }
    }
    return {};
}

// The texts of every `element` of a part.
QStringList textsOf(const QByteArray &xml, const QString &element)
{
    // Collects the text of every match in document order.
    QStringList out;
    QXmlStreamReader x(xml);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == element)
            out << x.readElementText();
    }
    return out;
}

// Tests for the precomposed Hangul syllable block, U+AC00 to U+D7A3; bare jamo do not count.
bool hasHangul(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3)
            return true;
    return false;
}

// Turns a zero-based column index into letters in bijective base 26: 0 gives A, 25 gives Z, 26
// gives AA, and 30 (n = 31) gives E and then A, that is AE.
QString columnLetters(int column)
{
    QString s;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        s.prepend(QChar(u'A' + (n - 1) % 26));
    return s;
}

// Stands in for the save dialog: records what it was offered and answers with `answer`.
struct Chooser final : IExportFileChooser
{
    // An empty answer acts as a cancelled dialog; proposed keeps every suggested path in call
    // order.
    QString answer;
    QStringList proposed;
    QString saveFileName(QWidget *, const QString &p) override
    {
        proposed << p;
        return answer;
    }
};

// Installs its Chooser in place of the save dialog for the fixture's lifetime and points the
// chooser's answer into a temporary directory that is removed with the fixture.
struct Export : RegisterFixture
{
    QTemporaryDir dir;
    Chooser chooser;
    TFQuery *screen = nullptr;

    Export() : RegisterFixture(u"export"_s)
    {
        GridExport::setFileChooser(&chooser);
        chooser.answer = dir.filePath(u"list.xlsx"_s);
    }
    // Unhooks the chooser before it is destroyed with the fixture, so no later export reaches it.
    ~Export() { GridExport::setFileChooser(nullptr); }

    void open()
    {
        // The export file names carry this date, as in 계약서현황_2026-03-05.xlsx.
        t.clock.fixed = QDateTime(QDate(2026, 3, 5), QTime(9, 30));
        screen = new TFQuery(t.ctx, &container);
        screen->embedIn(&container);
        show();
    }
    template <typename W = QWidget>
    W *w(const QString &name) const { return screen->findChild<W *>(name); }
    void click(const QString &name)
    {
        auto *b = w<QPushButton>(name);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    void tab(int index)
    {
        auto *bar = w<QTabBar>(u"RsTab"_s);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    // Only the file name of the last path offered; empty when the dialog was never asked.
    QString proposedName() const { return chooser.proposed.isEmpty() ? QString() : chooser.proposed.last().section(u'/', -1); }

    bool contract(const QVariantMap &values)
    {
        // Columns and parameters come from the same key list, so they line up: {M_WKNO, M_WKDT}
        // becomes (M_WKDT, M_WKNO) values (:M_WKDT, :M_WKNO), in the map's sorted order.
        QStringList names = values.keys(), params;
        for (const QString &n : names)
            params << u":"_s + n;
        return exec(u"insert into t_mcontract (%1) values (%2)"_s.arg(names.join(u", "_s), params.join(u", "_s)), values);
    }
};

// The column letter of a field in a grid's workbook.
QString letterOf(const QList<GridColumn> &columns, const QString &field)
{
    // An absent field gives an empty string, so a lookup such as "" + "2" finds no cell and the
    // compare sees a default Cell.
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).field == field)
            return columnLetters(i);
    return QString();
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT
private slots:
    void contractsCellByCell();
    void figuresAreNumbers();
    void sheetReadsAndPrintsAsAList_data();
    void sheetReadsAndPrintsAsAList();
    void listAsItStands_data();
    void listAsItStands();
    void cancelledExportLeavesNoFile();
    void unwritableFileIsReported();
    void fullSheetGoesOnInASecond();
};

void TestExport::contractsCellByCell()
{
    Export e;
    // Contract 1 carries the hard cases: a zero amount, a fifteen-digit amount, numbers with
    // leading zeros and a two-line note with markup characters.
    QVERIFY(e.contract({{u"M_WKNO"_s, 1}, {u"M_WKDT"_s, u"2026-03-02"_s}, {u"M_MMGB"_s, u"아파트"_s},
                        {u"M_GRGB"_s, u"전세"_s}, {u"M_MLOC"_s, u"서울특별시 마포구 합정동 411-5"_s},
                        {u"M_C21"_s, 0.0}, {u"M_C22"_s, 999999999999999.0}, {u"M_C49"_s, u"2026-02-27"_s},
                        {u"M_C54"_s, u"010-0123-4567"_s}, {u"M_C64"_s, u"0212345678"_s},
                        {u"M_C45"_s, u"첫째 줄 특약\r\n둘째 줄 <원상복구> & \"청소\""_s}}));
    // Contract 2 has an empty lease end and a contract date typed without zeros.
    QVERIFY(e.contract({{u"M_WKNO"_s, 2}, {u"M_WKDT"_s, u"2026-03-04"_s}, {u"M_GRGB"_s, u"매매"_s},
                        {u"M_C21"_s, 350000000.0}, {u"M_C42"_s, u""_s}, {u"M_C49"_s, u"2026-3-4"_s}}));
    e.open();
    e.tab(1);
    e.click(u"b_nt2_Excel"_s);

    // The name offered is the list's name plus today's date from the fixed clock.
    QCOMPARE(e.proposedName(), u"계약서현황_2026-03-05.xlsx"_s);
    QCOMPARE(e.t.messages.shown.size(), 1);
    QVERIFY2(e.t.messages.lastText().startsWith(GridExport::kWritten), qPrintable(e.t.messages.lastText()));
    const Sheet s = readSheet(e.chooser.answer);
    QVERIFY(!s.isEmpty());

    // The grid's column titles where they name one column; a column the grid leaves untitled or
    // titles as another is headed by its caption.
    const QList<GridColumn> columns = BrowserGrids::contracts();
    // A cell by field and sheet row: row 1 holds the headings, and data starts at row 2.
    auto at = [&](const QString &field, int row) { return s.value(letterOf(columns, field) + QString::number(row)); };
    const QHash<QString, QString> headings{
        {u"M_WKDT"_s, u"작업일자"_s},       {u"M_C55"_s, u"매도인"_s},          {u"M_C54"_s, u"매도인 전화번호"_s},
        {u"M_C64"_s, u"매수인 전화번호"_s}, {u"M_C3"_s, u"토지 면적"_s},        {u"M_C6"_s, u"건물 면적"_s},
        {u"M_C42"_s, u"임대차 만료일자"_s}, {u"M_C45"_s, u"특약사항"_s},        {u"M_C76"_s, u"중개업자 예비란"_s},
        {u"M_C99"_s, u"확인설명서 종류"_s}, {u"M_WKNO"_s, u"순번"_s},            {u"M_C13"_s, u"납부할 금액"_s},
        {u"M_C57"_s, u"매도인측 대리인/공동명의인 주민등록번호"_s},
    };
    for (auto h = headings.cbegin(); h != headings.cend(); ++h)
        QCOMPARE(at(h.key(), 1).value, h.value());
    const QString won = u"\"₩\"#,##0"_s;
    // Dates are written as day counts from 1899-12-30, the spreadsheet epoch, so 2026-03-02 is
    // expected as that serial with a yyyy-mm-dd format.
    const qint64 serial0302 = QDate(1899, 12, 30).daysTo(QDate(2026, 3, 2));

    struct Expect { QString field; int row; QString type, value, format; };
    const QList<Expect> expected{
        // Newest first: row 2 is contract 2.
        {u"M_WKDT"_s, 3, u"n"_s, QString::number(serial0302), u"yyyy-mm-dd"_s},
        {u"M_MLOC"_s, 3, u"inlineStr"_s, u"서울특별시 마포구 합정동 411-5"_s, QString()},
        {u"M_C21"_s, 3, u"n"_s, u"0"_s, won},
        {u"M_C22"_s, 3, u"n"_s, u"999999999999999"_s, won},
        {u"M_C54"_s, 3, u"inlineStr"_s, u"010-0123-4567"_s, QString()},
        {u"M_C64"_s, 3, u"inlineStr"_s, u"0212345678"_s, QString()},
        {u"M_C45"_s, 3, u"inlineStr"_s, u"첫째 줄 특약\n둘째 줄 <원상복구> & \"청소\""_s, QString()},
        {u"M_WKNO"_s, 3, u"n"_s, u"1"_s, QString()},
        {u"M_C21"_s, 2, u"n"_s, u"350000000"_s, won},
        // A date text that is not yyyy-mm-dd stays text; an empty date is an empty cell.
        {u"M_C49"_s, 2, u"inlineStr"_s, u"2026-3-4"_s, QString()},
        {u"M_C42"_s, 2, QString(), QString(), QString()},
        {u"M_C22"_s, 2, QString(), QString(), QString()},
    };
    for (const Expect &x : expected) {
        const Cell c = at(x.field, x.row);
        const QByteArray where = (x.field + u" row "_s + QString::number(x.row)).toUtf8();
        QVERIFY2(c.type == x.type, where + " type " + c.type.toUtf8());
        QVERIFY2(c.value == x.value, where + " value " + c.value.toUtf8());
        QVERIFY2(c.format == x.format, where + " format " + c.format.toUtf8());
    }
    QVERIFY(!s.contains(u"A4"_s)); // two rows, nothing more
}

void TestExport::figuresAreNumbers()
{
    // Areas, days, counts and percentages typed as text go out as numbers with their formats;
    // what is no plain figure stays the text that was typed.
    Export e;
    // Contract 1's figures are plain: " 59.5 " is trimmed to 59.5, and a whole day count of 25
    // takes the whole-number format.
    QVERIFY(e.contract({{u"M_WKNO"_s, 1}, {u"M_WKDT"_s, u"2026-03-02"_s}, {u"M_GRGB"_s, u"월세"_s},
                        {u"M_C2"_s, u"12.5"_s}, {u"M_C3"_s, u"84.97"_s}, {u"M_C6"_s, u" 59.5 "_s},
                        {u"M_C8"_s, u"1234.5"_s}, {u"M_C27"_s, 700000.0}, {u"M_C29"_s, u"25"_s}}));
    // Contract 2's figures are not: a fraction, a unit, an exponent, sixteen digits and a
    // fractional day count all stay text.
    QVERIFY(e.contract({{u"M_WKNO"_s, 2}, {u"M_WKDT"_s, u"2026-03-01"_s}, {u"M_GRGB"_s, u"월세"_s},
                        {u"M_C2"_s, u"35.5/1000"_s}, {u"M_C3"_s, u"84.97㎡"_s}, {u"M_C6"_s, u"1e5"_s},
                        {u"M_C8"_s, u"1234567890123456"_s}, {u"M_C29"_s, u"25.5"_s}}));
    QVERIFY(e.exec(u"insert into t_ycontract (y_wkno, y_wkdt, y_c1, y_c2, y_c26, y_c27, y_c34, y_c35, y_c38) "
                   "values (1, '2026-03-02', '합정커피', '33.06', '7', '7.5', 50000000, 1500000, '24')"_s));
    QVERIFY(e.exec(u"insert into t_ycontract (y_wkno, y_wkdt, y_c1, y_c2, y_c26, y_c38) "
                   "values (2, '2026-03-01', '망원분식', '33.06평', '칠', '2년')"_s));
    QVariantMap listing = customerRow(1, u"2026-03-02"_s, u"매도"_s, u"전세"_s);
    listing.insert({{u"C_C31"_s, u"84.971"_s}, {u"C_C33"_s, u"0.5"_s}, {u"C_C35"_s, u"3"_s}, {u"C_C36"_s, u"2"_s},
                    {u"C_C37"_s, u"-1"_s}, {u"C_C38"_s, u"15"_s}});
    QVERIFY(e.insertCustomer(listing));
    listing = customerRow(2, u"2026-03-01"_s, u"매도"_s, u"전세"_s);
    listing.insert({{u"C_C31"_s, u".5"_s}, {u"C_C35"_s, u"3/2"_s}, {u"C_C37"_s, u"B1"_s}, {u"C_C38"_s, u"15층"_s}});
    QVERIFY(e.insertCustomer(listing));

    struct List { QString statement; QList<GridColumn> columns; Sheet sheet; };
    // Each list is keyed by its fields' first letter, which is how the expectations below find
    // their sheet.
    QHash<QChar, List> lists{
        {u'M', {u"select * from t_mcontract order by m_wkno"_s, BrowserGrids::contracts(), {}}},
        {u'Y', {u"select * from t_ycontract order by y_wkno"_s, BrowserGrids::rightsContracts(), {}}},
        {u'C', {u"select * from t_customer order by c_wkno"_s, BrowserGrids::customers(), {}}},
    };
    for (auto l = lists.begin(); l != lists.end(); ++l) {
        const QString path = e.dir.filePath(QString(l.key()) + u".xlsx"_s);
        // Written directly, without the screen, in work-number order, so row 2 holds work number 1
        // and row 3 work number 2.
        const GridExport::Result r = GridExport::write(e.sql(), l->statement, {}, l->columns, path, u"목록"_s);
        QCOMPARE(r.status, GridExport::Result::Written);
        l->sheet = readSheet(path);
    }
    // The four outcomes compared below: won amounts, two decimals, whole numbers and inline text.
    const QString won = u"\"₩\"#,##0"_s, area = u"#,##0.00"_s, whole = u"0"_s, text = u"inlineStr"_s;
    struct Expect { QString field; int row; QString type, value, format; };
    const QList<Expect> expected{
        {u"M_C2"_s, 2, u"n"_s, u"12.5"_s, QString()},
        {u"M_C3"_s, 2, u"n"_s, u"84.97"_s, area},
        {u"M_C6"_s, 2, u"n"_s, u"59.5"_s, area},
        {u"M_C8"_s, 2, u"n"_s, u"1234.5"_s, area},
        {u"M_C27"_s, 2, u"n"_s, u"700000"_s, won},
        {u"M_C29"_s, 2, u"n"_s, u"25"_s, whole},
        {u"M_C2"_s, 3, text, u"35.5/1000"_s, QString()},
        {u"M_C3"_s, 3, text, u"84.97㎡"_s, QString()},
        {u"M_C6"_s, 3, text, u"1e5"_s, QString()},
        {u"M_C8"_s, 3, text, u"1234567890123456"_s, QString()}, // more digits than a number keeps
        {u"M_C29"_s, 3, text, u"25.5"_s, QString()},             // a day is whole
        {u"Y_C2"_s, 2, u"n"_s, u"33.06"_s, area},
        {u"Y_C26"_s, 2, u"n"_s, u"7"_s, QString()},
        {u"Y_C27"_s, 2, u"n"_s, u"7.5"_s, QString()},
        {u"Y_C34"_s, 2, u"n"_s, u"50000000"_s, won},
        {u"Y_C35"_s, 2, u"n"_s, u"1500000"_s, won},
        {u"Y_C38"_s, 2, u"n"_s, u"24"_s, whole},
        {u"Y_C2"_s, 3, text, u"33.06평"_s, QString()},
        {u"Y_C26"_s, 3, text, u"칠"_s, QString()},
        {u"Y_C38"_s, 3, text, u"2년"_s, QString()},
        {u"C_C31"_s, 2, u"n"_s, u"84.971"_s, area}, // the cell keeps every decimal typed
        {u"C_C33"_s, 2, u"n"_s, u"0.5"_s, area},
        {u"C_C35"_s, 2, u"n"_s, u"3"_s, whole},
        {u"C_C36"_s, 2, u"n"_s, u"2"_s, whole},
        {u"C_C37"_s, 2, u"n"_s, u"-1"_s, whole},
        {u"C_C38"_s, 2, u"n"_s, u"15"_s, whole},
        {u"C_C31"_s, 3, text, u".5"_s, QString()},
        {u"C_C35"_s, 3, text, u"3/2"_s, QString()},
        {u"C_C37"_s, 3, text, u"B1"_s, QString()},
        {u"C_C38"_s, 3, text, u"15층"_s, QString()},
    };
    for (const Expect &x : expected) {
        // The field's first letter picks its list, and its column letter comes from that list's
        // grid columns.
        const List &l = lists[x.field.at(0)];
        const Cell c = l.sheet.value(letterOf(l.columns, x.field) + QString::number(x.row));
        const QByteArray where = (x.field + u" row "_s + QString::number(x.row)).toUtf8();
        QVERIFY2(c.type == x.type, where + " type " + c.type.toUtf8());
        QVERIFY2(c.value == x.value, where + " value " + c.value.toUtf8());
        QVERIFY2(c.format == x.format, where + " format " + c.format.toUtf8());
    }
}

void TestExport::sheetReadsAndPrintsAsAList_data()
{
    QTest::addColumn<QString>("report");  // the button that fills the grid first, if any
    QTest::addColumn<QString>("excel");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("keyColumn");
    QTest::addColumn<QString>("keyHeading");
    // columns is how many columns each list writes; keyColumn is where its key field's heading has
    // to sit.
    QTest::newRow("listings") << QString() << u"b_nt1_Excel"_s << 40 << u"G"_s << u"소유자 핸드폰번호"_s;
    QTest::newRow("lease-expiry report") << u"b_EndDate"_s << u"b_nt2_Excel"_s << 67 << u"AE"_s << u"임대차 만료일자"_s;
    // Rights transfers first go back to the full list with sBitBtn1.
    QTest::newRow("rights transfers") << u"sBitBtn1"_s << u"b_nt3_Excel"_s << 53 << u"AA"_s << u"임대차 만료일자"_s;
}

void TestExport::sheetReadsAndPrintsAsAList()
{
    QFETCH(QString, report);
    QFETCH(QString, excel);
    QFETCH(int, columns);
    QFETCH(QString, keyColumn);
    Export e;
    QVERIFY(e.insertCustomer(customerRow(1, u"2026-03-01"_s, u"매도"_s, u"전세"_s)));
    // One row per table, so each sheet has a data row 2 under the headings.
    QVERIFY(e.contract({{u"M_WKNO"_s, 1}, {u"M_WKDT"_s, u"2026-01-02"_s}, {u"M_GRGB"_s, u"전세"_s}, {u"M_C42"_s, u"2026-04-30"_s}}));
    QVERIFY(e.exec(u"insert into t_ycontract (y_wkno, y_wkdt, y_c1, y_c37) values (1, '2026-01-01', '합정커피', '2027-03-31')"_s));
    e.open();
    if (!report.isEmpty()) {
        e.tab(1);
        e.click(report);
    }
    e.click(excel);
    QVERIFY2(e.t.messages.lastText().startsWith(GridExport::kWritten), qPrintable(e.t.messages.lastText()));
    const QString path = e.chooser.answer;
    const Sheet s = readSheet(path);

    // Every column headed in Korean, no heading twice.
    QSet<QString> headings;
    // Every heading across the expected width contains Hangul and none repeats; the cell one
    // column past the width has to be empty.
    for (int i = 0; i < columns; ++i) {
        const QString h = s.value(columnLetters(i) + u"1"_s).value;
        QVERIFY2(hasHangul(h), qPrintable(columnLetters(i) + u"1 "_s + h));
        QVERIFY2(!headings.contains(h), qPrintable(h));
        headings.insert(h);
    }
    QVERIFY(!s.contains(columnLetters(columns) + u"1"_s));
    QTEST(s.value(keyColumn + u"1"_s).value, "keyHeading");
    // The lease end under its heading holds a date.
    if (excel != u"b_nt1_Excel")
        QCOMPARE(s.value(keyColumn + u"2"_s).format, u"yyyy-mm-dd"_s);

    // The heading row stays in view and carries the filter over every column.
    const QByteArray sheet = unzipped(path, u"xl/worksheets/sheet1.xml"_s);
    const QHash<QString, QString> pane = attributesOf(sheet, u"pane"_s);
    QCOMPARE(pane.value(u"state"_s), u"frozen"_s);
    QCOMPARE(pane.value(u"ySplit"_s), u"1"_s);
    QCOMPARE(pane.value(u"topLeftCell"_s), u"A2"_s);
    // The filter covers row 1 from A to the last column: for 67 columns, index 66 gives BO, so
    // A1:BO1.
    QCOMPARE(attributesOf(sheet, u"autoFilter"_s).value(u"ref"_s), u"A1:"_s + columnLetters(columns - 1) + u"1"_s);
    // Printed landscape on A4, one page wide and as many long as it takes, the headings on every page.
    const QHash<QString, QString> page = attributesOf(sheet, u"pageSetup"_s);
    QCOMPARE(page.value(u"orientation"_s), u"landscape"_s);
    QCOMPARE(page.value(u"paperSize"_s), u"9"_s);
    QCOMPARE(page.value(u"fitToHeight"_s), u"0"_s);
    // An absent fitToWidth is accepted as well as an explicit 1.
    QVERIFY(!page.contains(u"fitToWidth"_s) || page.value(u"fitToWidth"_s) == u"1"_s);
    QCOMPARE(attributesOf(sheet, u"pageSetUpPr"_s).value(u"fitToPage"_s), u"1"_s);
    // The print titles are a defined name whose range ends in !$1:$1, row 1 of the sheet.
    const QStringList names = textsOf(unzipped(path, u"xl/workbook.xml"_s), u"definedName"_s);
    QVERIFY2(std::any_of(names.cbegin(), names.cend(), [](const QString &n) { return n.endsWith(u"!$1:$1"_s); }),
             qPrintable(names.join(u" | "_s)));
    // One Korean face for every cell.
    const QByteArray styles = unzipped(path, u"xl/styles.xml"_s);
    QStringList faces;
    QXmlStreamReader x(styles);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"name")
            faces << x.attributes().value(u"val"_s).toString();
    }
    faces.removeFirst(); // the workbook's default style, which no written cell uses
    faces.removeDuplicates();
    // Every remaining font names the same single face.
    QCOMPARE(faces, QStringList{u"Malgun Gothic"_s});
}

void TestExport::listAsItStands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("firstColumn");
    // Listings filtered to 전세 and 아파트 give rows 3 and 1; the expiry report gives contracts 2 (월세)
    // and 1 (전세); the five-year report gives only 합정커피, whose lease started 2021-04-01.
    QTest::newRow("listings of one kind") << u"filter"_s << u"매물고객현황_2026-03-05.xlsx"_s
                                          << QStringList{u"전세"_s, u"전세"_s};
    QTest::newRow("lease-expiry report") << u"b_EndDate"_s << u"만기계약현황_2026-03-05.xlsx"_s
                                         << QStringList{u"월세"_s, u"전세"_s};
    QTest::newRow("five-year report") << u"sBitBtn4"_s << u"5년만기계약현황_2026-03-05.xlsx"_s
                                      << QStringList{u"합정커피"_s};
}

void TestExport::listAsItStands()
{
    QFETCH(QString, button);
    Export e;
    // Listings: two jeonse apartments among others.
    QVERIFY(e.insertCustomer(customerRow(1, u"2026-03-01"_s, u"매도"_s, u"전세"_s)));
    QVERIFY(e.insertCustomer(customerRow(2, u"2026-03-02"_s, u"매도"_s, u"매매"_s)));
    QVERIFY(e.insertCustomer(customerRow(3, u"2026-03-03"_s, u"매수"_s, u"전세"_s)));
    // Number 4 is a 전세 but a 상가점포, so the filter leaves it out.
    QVERIFY(e.insertCustomer(customerRow(4, u"2026-03-04"_s, u"매수"_s, u"전세"_s, u"상가점포"_s)));
    // Leases ending inside and outside three months, a sale.
    QVERIFY(e.contract({{u"M_WKNO"_s, 1}, {u"M_WKDT"_s, u"2026-01-02"_s}, {u"M_GRGB"_s, u"전세"_s}, {u"M_C42"_s, u"2026-03-05"_s}}));
    QVERIFY(e.contract({{u"M_WKNO"_s, 2}, {u"M_WKDT"_s, u"2026-01-03"_s}, {u"M_GRGB"_s, u"월세"_s}, {u"M_C42"_s, u"2026-06-04"_s}}));
    QVERIFY(e.contract({{u"M_WKNO"_s, 3}, {u"M_WKDT"_s, u"2026-01-04"_s}, {u"M_GRGB"_s, u"전세"_s}, {u"M_C42"_s, u"2026-06-05"_s}}));
    QVERIFY(e.contract({{u"M_WKNO"_s, 4}, {u"M_WKDT"_s, u"2026-01-05"_s}, {u"M_GRGB"_s, u"매매"_s}, {u"M_C42"_s, u"2026-04-01"_s}}));
    // Rights transfers: one lease started five years before the window, one not.
    QVERIFY(e.exec(u"insert into t_ycontract (y_wkno, y_wkdt, y_c1, y_c36) values (1, '2026-01-01', '합정커피', '2021-04-01')"_s));
    QVERIFY(e.exec(u"insert into t_ycontract (y_wkno, y_wkdt, y_c1, y_c36) values (2, '2026-01-02', '망원분식', '2022-04-01')"_s));
    e.open();

    QString excel;
    int column = 0;
    const QList<GridColumn> *columns = nullptr;
    const QList<GridColumn> customers = BrowserGrids::customers(), contracts = BrowserGrids::contracts(),
                            rights = BrowserGrids::rightsContracts();
    if (button == u"filter") {
        e.w<QCheckBox>(u"sCheckBox1"_s)->click();
        auto *deal = e.w<QComboBox>(u"sComboBox1"_s);
        auto *kind = e.w<QComboBox>(u"sComboBox2"_s);
        deal->setFocus();
        QTest::keyClick(deal, Qt::Key_Down); // 매매
        QTest::keyClick(deal, Qt::Key_Down); // 전세
        kind->setCurrentIndex(kind->findText(u"아파트"_s));
        excel = u"b_nt1_Excel"_s;
        columns = &customers;
        // Remembers which grid column holds the field, so it can be read back from the sheet.
        for (int i = 0; i < columns->size(); ++i)
            if (columns->at(i).field == u"C_GRGB")
                column = i;
    } else {
        e.tab(1);
        e.click(button);
        // The lease-expiry report is exported from the contracts grid, the five-year report from
        // the rights grid.
        excel = button == u"b_EndDate" ? u"b_nt2_Excel"_s : u"b_nt3_Excel"_s;
        columns = button == u"b_EndDate" ? &contracts : &rights;
        const QString field = button == u"b_EndDate" ? u"M_GRGB"_s : u"Y_C1"_s;
        for (int i = 0; i < columns->size(); ++i)
            if (columns->at(i).field == field)
                column = i;
    }
    e.click(excel);
    QTEST(e.proposedName(), "name");
    const Sheet s = readSheet(e.chooser.answer);
    QStringList firstColumn;
    // Walks data rows while column A has a cell, taking the chosen column of each row.
    for (int row = 2; s.contains(u"A%1"_s.arg(row)); ++row)
        firstColumn << s.value(columnLetters(column) + QString::number(row)).value;
    QTEST(firstColumn, "firstColumn");
}

void TestExport::cancelledExportLeavesNoFile()
{
    Export e;
    // A single server-side block inserts 1200 contracts, numbered 1 to 1200, with M_C21 set to the
    // number × 1000.
    QVERIFY(e.exec(u"execute block as declare i integer = 1; begin while (i <= 1200) do begin "
                   "insert into t_mcontract (m_wkno, m_wkdt, m_grgb, m_c21) values (:i, '2026-03-01', '매매', :i * 1000); "
                   "i = i + 1; end end"_s));
    const QString path = e.dir.filePath(u"cancelled.xlsx"_s);
    QList<qint64> told;
    const GridExport::Result r = GridExport::write(
        e.sql(), u"select * from t_mcontract order by m_wkno"_s, {}, BrowserGrids::contracts(), path, u"계약서현황"_s,
        [&told](qint64 done) {
            told << done;
            return told.size() < 2; // the user cancels at the second report
        });
    QCOMPARE(r.status, GridExport::Result::Cancelled);
    // Progress came at 500 and 1000 rows; the false returned at 1000 stopped the export, and the
    // partial file is gone.
    QCOMPARE(told, (QList<qint64>{500, 1000}));
    QVERIFY(!QFile::exists(path));

    // Cancelling the save dialog writes nothing and says nothing.
    e.chooser.answer.clear();
    e.open();
    e.tab(1);
    e.click(u"b_nt2_Excel"_s);
    // The dialog was offered once; no message was shown, and the temporary directory holds no
    // file.
    QCOMPARE(e.chooser.proposed.size(), 1);
    QVERIFY(e.t.messages.shown.isEmpty());
    QVERIFY(e.dir.isValid() && QDir(e.dir.path()).entryList(QDir::Files).isEmpty());

    // The whole list, uncancelled, has every row.
    const GridExport::Result all = GridExport::write(e.sql(), u"select * from t_mcontract order by m_wkno"_s, {},
                                                     BrowserGrids::contracts(), path, u"계약서현황"_s);
    QCOMPARE(all.status, GridExport::Result::Written);
    QCOMPARE(all.rows, 1200);
    const Sheet s = readSheet(path);
    // Row 1201 is the 1200th contract, whose amount is 1200 × 1000.
    QCOMPARE(s.value(letterOf(BrowserGrids::contracts(), u"M_C21"_s) + u"1201"_s).value, u"1200000"_s);
}

void TestExport::unwritableFileIsReported()
{
    Export e;
    QVERIFY(e.insertCustomer(customerRow(1, u"2026-03-01"_s, u"매도"_s, u"전세"_s)));
    // A path into a folder that does not exist, without an extension; the export adds .xlsx, as
    // the last check shows.
    e.chooser.answer = e.dir.filePath(u"no such folder/list"_s);
    e.open();
    e.click(u"b_nt1_Excel"_s);
    QCOMPARE(e.t.messages.shown.size(), 1);
    QCOMPARE(e.t.messages.shown.last().kind, MessageKind::Error);
    QCOMPARE(e.t.messages.lastText(), GridExport::kFailed);
    // The error carries details beside the fixed kFailed text.
    QVERIFY(!e.t.messages.shown.last().details.isEmpty());
    QVERIFY(!QFile::exists(e.chooser.answer + u".xlsx"_s));
}

void TestExport::fullSheetGoesOnInASecond()
{
    // Excel's last row is 1,048,576; a list longer than a sheet continues on a second one.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"long.xlsx"_s);
    // A single text column, so each row is one cell.
    const QList<GridColumn> columns{{u"순번"_s, u"N"_s, GridColumn::Format::Text, 0, QString(), GridColumn::Figure::AsFormat}};
    {
        GridWorkbook book(path, u"목록"_s, columns);
        // Sheet 1 holds the heading and rows 1 to 1048575, which fills it to row 1,048,576; row
        // 1048576 is the first one left over.
        for (int i = 1; i <= 1048576; ++i)
            book.addRow({i});
        // close() reports whether the workbook was written; the book then goes out of scope before
        // the file is read.
        QVERIFY(book.close());
    }
    const Sheet second = readSheet(path, 2);
    QCOMPARE(second.value(u"A1"_s).value, u"순번"_s);
    // The second sheet repeats the heading in A1 and holds the one leftover row in A2.
    QCOMPARE(second.value(u"A2"_s).value, u"1048576"_s);
    QVERIFY(!second.contains(u"A3"_s));
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
