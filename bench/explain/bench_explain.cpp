// bench_explain DB OUTDIR [KIND...]: the explanation documents (all four kinds unless named) on a
// full office database.
//
// 1. Open (import from the contract), save (a new row) and reopen, through the real document
//    window, against the same statements run bare through the driver (read the contract, select
//    the document by key, insert every column, commit, select it again) while a plain window
//    with as many input widgets as the form is created and shown twice: the cost of a form of
//    ~150 inputs is its widgets. Each round uses a contract of its own, so every save inserts.
// 2. Its two-page PDF (page model built from the screen's values, then rendered), against a bare
//    QPrinter PDF that draws the same texts in the same fonts at the same places and as many
//    frames straight with QPainter, with no page model.
// Prints the median times of each and their ratio.
#include "Fakes.h"

#include "data/Connection.h"
#include "data/ContractTable.h"
#include "data/ExplainTable.h"
#include "data/SaveMessages.h"
#include "data/Sql.h"
#include "../common/BenchCommon.h"
#include "reports/PageModel.h"
#include "reports/PageRenderer.h"
#include "reports/explain/ExplainReport.h"
#include "screens/explain/TFConfirmEB.h"
#include "screens/explain/TFConfirmEG.h"
#include "screens/explain/TFConfirmEH.h"
#include "screens/explain/TFConfirmET.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QScrollArea>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSaveRounds = 9;
constexpr int kPdfRounds = 15;
const QString kConnection = u"bench"_s;
const QString kDate = u"2026-03-05"_s;

QSqlDatabase db()
{
    return QSqlDatabase::database(kConnection);
}

// A sale contract as the contract screen stores it, with both parties and the broker.
QVariantMap contract(int no)
{
    return {
        {u"M_WKNO"_s, no}, {u"M_WKDT"_s, kDate}, {u"M_MMGB"_s, u"아파트"_s}, {u"M_GRGB"_s, u"매매"_s},
        {u"M_MLOC"_s, u"서울특별시 강남구 테헤란로 123, 101동 1502호"_s}, {u"M_C1"_s, u"대"_s},
        {u"M_C2"_s, u"35.5"_s}, {u"M_C3"_s, u"1200"_s}, {u"M_C4"_s, u"철근콘크리트조"_s},
        {u"M_C5"_s, u"공동주택"_s}, {u"M_C6"_s, u"84.97"_s}, {u"M_C21"_s, 350000000.0}, {u"M_C27"_s, 0.0},
        {u"M_C49"_s, u"2026-02-27"_s}, {u"M_C51"_s, u"서울특별시 서초구 서초대로 77"_s},
        {u"M_C52"_s, u"법인번호"_s}, {u"M_C53"_s, u"110111-1234567"_s}, {u"M_C54"_s, u"02-555-1234"_s},
        {u"M_C55"_s, u"주식회사 한빛"_s}, {u"M_C61"_s, u"경기도 성남시 분당구 판교역로 235"_s},
        {u"M_C62"_s, u"주민번호"_s}, {u"M_C63"_s, u"800101-1234567"_s}, {u"M_C64"_s, u"010-9876-5432"_s},
        {u"M_C65"_s, u"홍길동"_s}, {u"M_C71"_s, u"서울특별시 마포구 월드컵로 10"_s},
        {u"M_C72"_s, u"한빛공인중개사사무소"_s}, {u"M_C73"_s, u"박중개"_s},
        {u"M_C74"_s, u"제11440-2020-00012호"_s}, {u"M_C75"_s, u"02-300-1234"_s},
    };
}

// Stores `count` fresh contracts after the highest number; returns the first number.
int addContracts(int count)
{
    QSqlQuery max(db());
    max.exec(u"select max(m_wkno) from t_mcontract"_s);
    max.next();
    const int first = max.value(0).toInt() + 1;
    for (int no = first; no < first + count; ++no) {
        QSqlQuery q(db());
        if (!Sql::prepareAndBind(q, ContractTable::statements().insert, contract(no)) || !q.exec()) {
            std::fprintf(stderr, "contract insert failed: %s\n", qPrintable(q.lastError().text()));
            return -1;
        }
    }
    return first;
}

int count(const QString &table)
{
    QSqlQuery q(db());
    q.exec(u"select count(*) from "_s + table);
    return q.next() ? q.value(0).toInt() : -1;
}

QString gKind = u"EH"_s; // the kind being measured
// The form its new documents open on: the one in force on the contracts' date.
const ExplainForm::Description *gForm = nullptr;
QString gExtensionItems; // as a stored document of that form holds them

ExplainDocument *create(TestContext &t, QWidget *owner)
{
    if (gKind == u"EB")
        return new TFConfirmEB(t.ctx, owner);
    if (gKind == u"ET")
        return new TFConfirmET(t.ctx, owner);
    if (gKind == u"EG")
        return new TFConfirmEG(t.ctx, owner);
    return new TFConfirmEH(t.ctx, owner);
}

// Opens the document of contract `no` as the contract screen does and lets it paint once.
std::unique_ptr<ExplainDocument> open(TestContext &t, QWidget *owner, int no)
{
    t.global.gSelWorkNo = QString::number(no);
    t.global.gSelWorkDate = kDate;
    std::unique_ptr<ExplainDocument> doc(create(t, owner));
    doc->show();
    QCoreApplication::processEvents();
    return doc;
}

// A plain window of `inputs` line edits and check boxes in a scroll area, shown and painted once.
void plainWindow(QWidget *owner, int inputs)
{
    QDialog window(owner);
    window.resize(1049, 812);
    auto *scroll = new QScrollArea(&window);
    scroll->setWidgetResizable(true);
    auto *paper = new QWidget;
    scroll->setWidget(paper);
    auto *grid = new QGridLayout(paper);
    for (int n = 0; n < inputs; ++n) {
        if (n % 2)
            grid->addWidget(new QCheckBox(u"항목 %1"_s.arg(n), paper), n / 4, n % 4);
        else
            grid->addWidget(new QLineEdit(paper), n / 4, n % 4);
    }
    auto *outer = new QGridLayout(&window);
    outer->addWidget(scroll);
    window.show();
    QCoreApplication::processEvents();
}

int gInputs = 0;      // input widgets of the kind's form
QList<double> gOpens; // opening times of the document window, ms

// Through the program: open (imports the contract), save (inserts), close, reopen (reads the
// stored row), close. Negative when a step did not do what it should.
double viaProgram(TestContext &t, QWidget *owner, int no)
{
    QElapsedTimer timer;
    timer.start();
    {
        QElapsedTimer opening;
        opening.start();
        const auto doc = open(t, owner, no);
        gOpens.append(opening.nsecsElapsed() / 1e6);
        if (!doc->wasImported())
            return -1;
        doc->b_SaveClick();
        if (t.messages.lastText() != SaveMessages::explanation().insertOk)
            return -1;
    }
    {
        const auto again = open(t, owner, no);
        if (again->wasImported())
            return -1;
    }
    return timer.nsecsElapsed() / 1e6;
}

// Runs a select by key and reads every column of the row it finds, as a screen would; false when
// the statement fails. *found tells whether there was a row.
bool selectByKey(const QString &statement, int no, bool *found)
{
    QSqlQuery q(db());
    q.setForwardOnly(true);
    q.prepare(statement);
    q.bindValue(0, no);
    q.bindValue(1, kDate);
    if (!q.exec())
        return false;
    *found = q.next();
    QVariantList row;
    if (*found)
        for (int i = 0, n = q.record().count(); i < n; ++i)
            row.append(q.value(i));
    return true;
}

// The same statements bare, with a plain window of as many inputs opened for the import and
// again for the reading back: contract, select by key, insert of every column, commit, select.
double bare(QWidget *owner, int no, const QVariantList &values)
{
    QElapsedTimer timer;
    timer.start();
    plainWindow(owner, gInputs);
    bool found = false;
    if (!selectByKey(ContractTable::kSelectForPrint, no, &found) || !found)
        return -1;
    const TableStatements &s = ExplainTable::statements();
    db().transaction();
    if (!selectByKey(s.select, no, &found) || found)
        return -1;
    {
        QSqlQuery ins(db());
        ins.prepare(s.insert);
        ins.bindValue(0, no);
        ins.bindValue(1, kDate);
        for (int k = 0; k < values.size(); ++k)
            ins.bindValue(k + 2, values.at(k));
        if (!ins.exec())
            return -1;
    }
    // A later form keeps its version and its own items beside the row, in the same transaction.
    if (gForm->version.isValid()) {
        QSqlQuery ext(db());
        ext.prepare(u"update or insert into t_explain_ext (e_wkno, e_wkdt, form_version, items) values (?, ?, ?, ?) "
                    u"matching (e_wkno, e_wkdt)"_s);
        ext.bindValue(0, no);
        ext.bindValue(1, kDate);
        ext.bindValue(2, gForm->version);
        ext.bindValue(3, gExtensionItems);
        if (!ext.exec())
            return -1;
    }
    if (!db().commit())
        return -1;
    if (!selectByKey(ExplainTable::kSelectByKey, no, &found) || !found)
        return -1;
    if (gForm->version.isValid()
        && (!selectByKey(u" select form_version, items from t_explain_ext where e_wkno = :no and e_wkdt = :dt "_s, no,
                         &found)
            || !found))
        return -1;
    plainWindow(owner, gInputs);
    return timer.nsecsElapsed() / 1e6;
}

// The stored row of a document as insert values (every column after the key, in table order).
QVariantList insertValues(int no)
{
    const QVariantMap stored = ExplainTable::read(db(), QString::number(no), kDate);
    QVariantList values;
    for (const QString &c : ExplainTable::columns().mid(2))
        values.append(c == ExplainTable::kDateColumn ? QVariant(QDate::fromString(stored.value(c).toString(), Qt::ISODate))
                                                     : stored.value(c));
    return values;
}

bool isFrame(const Report::Item &i)
{
    return i.kind == Report::ItemKind::Frame || i.kind == Report::ItemKind::Line;
}

double engine(const QMap<QString, QString> &values, const QString &path)
{
    QElapsedTimer t;
    t.start();
    const Report::Document doc = ExplainReport::build(gKind, gForm->version, values);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    if (!Report::print(doc, printer))
        return -1;
    return t.nsecsElapsed() / 1e6;
}

// The offscreen platform's notes on every window shown would bury the figures.
void quietOffscreen(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || message.startsWith(u"This plugin does not support"_s)
        || message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR"_s))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

bool measure(TestContext &t, QWidget &owner, const QString &dir)
{
    gOpens.clear();
    gInputs = 0;
    gForm = ExplainForm::inForceOn(gKind, QDate(2026, 2, 27));
    for (const ExplainForm::Item &i : gForm->items)
        gInputs += i.input == ExplainForm::Input::Computed ? 0 : 1;
    const int documents = count(u"t_explain"_s);
    // One warm-up round of each, then the measured rounds.
    const int first = addContracts(2 * (kSaveRounds + 1));
    if (first < 0)
        return false;
    if (viaProgram(t, &owner, first) < 0) {
        std::fprintf(stderr, "the document did not import, save and reopen\n");
        return false;
    }
    const QVariantList values = insertValues(first);
    gExtensionItems = ExplainTable::encodeItems(ExplainTable::readExtension(db(), QString::number(first), kDate).items);
    if (bare(&owner, first + 1, values) < 0) {
        std::fprintf(stderr, "bare statements failed: %s\n", qPrintable(db().lastError().text()));
        return false;
    }
    QList<double> program, baseline;
    for (int r = 1; r <= kSaveRounds; ++r) {
        program.append(viaProgram(t, &owner, first + 2 * r));
        baseline.append(bare(&owner, first + 2 * r + 1, values));
        if (program.last() < 0 || baseline.last() < 0) {
            std::fprintf(stderr, "round %d failed\n", r);
            return false;
        }
    }
    const double p = Bench::median(program), b = Bench::median(baseline);
    std::printf("explain %s open-import-save-reopen (%d documents, %d inputs): program %.1f ms, bare with a plain "
                "window %.1f ms, ratio %.2f (target <= 1.30); window opens in %.1f ms (target <= 100)\n",
                qPrintable(gKind), documents, gInputs, p, b, p / b, Bench::median(gOpens));
    std::fflush(stdout);

    // The printout of a stored document as the screen fills it, with a register memo of five
    // lines that has to be set smaller to fit its box.
    QMap<QString, QString> printed = open(t, &owner, first)->printValues();
    if (printed.contains(u"q_201"_s))
        printed.insert(u"q_201"_s, u"소유자 김갑동\n1. 2020.01.05 매매\n2. 2021.03.01 근저당권 설정 채권최고액 금 "
                               u"120,000,000원\n3. 2022.07.15 전세권 설정\n4. 2023.11.30 말소"_s);
    const Report::Document doc = ExplainReport::build(gKind, gForm->version, printed);
    int texts = 0, frames = 0;
    for (const Report::Page &page : doc.pages)
        for (const Report::Item &i : page.items) {
            if (isFrame(i))
                ++frames;
            else if (!i.text.isEmpty())
                ++texts;
        }
    engine(printed, dir + u"/explain-"_s + gKind + u"-warm.pdf"_s);
    Bench::barePdf(doc, dir + u"/explain-"_s + gKind + u"-warm-bare.pdf"_s);
    QList<double> e, bp;
    for (int r = 0; r < kPdfRounds; ++r) {
        e.append(engine(printed, dir + u"/explain-"_s + gKind + u"-engine.pdf"_s));
        bp.append(Bench::barePdf(doc, dir + u"/explain-"_s + gKind + u"-bare.pdf"_s));
    }
    const double me = Bench::median(e), mb = Bench::median(bp);
    std::printf("explain %s pdf (%d texts, %d frames and rules): engine %.1f ms, bare %.1f ms, ratio %.2f (target <= 2.00)\n", qPrintable(gKind), texts,
                frames, me, mb, me / mb);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietOffscreen);
    QApplication app(argc, argv);
    QApplication::setFont(QFont(u"NanumGothic"_s, 10));
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_explain DB [OUTDIR [KIND...]]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString dir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::tempPath();
    QString why;
    if (!Connection::open({u"firebird-2.5"_s, QString(), u"0"_s, path, u"SYSDBA"_s, QString()}, kConnection, &why)) {
        std::fprintf(stderr, "cannot open %s: %s\n", argv[1], qPrintable(why));
        return 1;
    }

    TestContext t(kConnection);
    QWidget owner;
    QStringList kinds;
    for (int n = 3; n < argc; ++n)
        kinds << QString::fromLocal8Bit(argv[n]);
    if (kinds.isEmpty())
        kinds = {u"EH"_s, u"EB"_s, u"ET"_s, u"EG"_s};
    for (const QString &kind : kinds) {
        if (!ExplainForm::ofKind(kind)) {
            std::fprintf(stderr, "unknown kind %s\n", qPrintable(kind));
            return 2;
        }
        gKind = kind;
        if (!measure(t, owner, dir))
            return 1;
    }
    Connection::close(kConnection);
    return 0;
}
