// bench_contract_pdf OUTDIR: the PDF of a filled sale contract and of a filled rights-transfer
// contract (page model built from a row, then rendered), against a bare QPrinter PDF that draws the same texts in the same fonts and
// as many frames straight with QPainter, with no page model. Prints ms per PDF and the ratio.
#include "../common/BenchCommon.h"
#include "reports/PageModel.h"
#include "reports/PageRenderer.h"
#include "reports/contracts/ContractReport.h"
#include "reports/contracts/RightsContractReport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cstdio>

namespace {

// Fifteen timed rounds per printout, so the median that Bench::median takes is the eighth smallest
// figure (index 15 / 2 = 7).
constexpr int kRounds = 15;

// A filled sale-contract row for buildContractReport: amounts go in as doubles, dates as text, and
// the special terms as one string with a CRLF line break in it.
QVariantMap saleRow()
{
    QVariantMap r;
    r.insert(QStringLiteral("M_WKNO"), 1);
    r.insert(QStringLiteral("M_WKDT"), QStringLiteral("2026-03-05"));
    r.insert(QStringLiteral("M_MLOC"), QStringLiteral("서울특별시 강남구 테헤란로 123, 101동 1502호"));
    r.insert(QStringLiteral("M_C1"), QStringLiteral("대"));
    r.insert(QStringLiteral("M_C4"), QStringLiteral("철근콘크리트조"));
    r.insert(QStringLiteral("M_C21"), 350000000.0);
    r.insert(QStringLiteral("M_C22"), 35000000.0);
    r.insert(QStringLiteral("M_C24"), 100000000.0);
    r.insert(QStringLiteral("M_C26"), 215000000.0);
    r.insert(QStringLiteral("M_C32"), QStringLiteral("2026-04-10"));
    r.insert(QStringLiteral("M_C34"), QStringLiteral("2026-06-30"));
    r.insert(QStringLiteral("M_C41"), QStringLiteral("2026-06-30"));
    r.insert(QStringLiteral("M_C43"), QStringLiteral("2026-03-05"));
    r.insert(QStringLiteral("M_C49"), QStringLiteral("2026-03-05"));
    r.insert(QStringLiteral("M_C45"), QStringLiteral("1. 현 시설 상태에서의 계약이다.\r\n2. 잔금 시 관리비를 정산한다."));
    r.insert(QStringLiteral("M_C51"), QStringLiteral("서울특별시 서초구 서초대로 77길 55"));
    r.insert(QStringLiteral("M_C52"), QStringLiteral("주민번호"));
    r.insert(QStringLiteral("M_C55"), QStringLiteral("김영희"));
    r.insert(QStringLiteral("M_C56"), QStringLiteral("선택하시오."));
    r.insert(QStringLiteral("M_C61"), QStringLiteral("경기도 성남시 분당구 판교역로 235"));
    r.insert(QStringLiteral("M_C62"), QStringLiteral("주민번호"));
    r.insert(QStringLiteral("M_C65"), QStringLiteral("홍길동"));
    r.insert(QStringLiteral("M_C66"), QStringLiteral("선택하시오."));
    r.insert(QStringLiteral("M_C72"), QStringLiteral("행복공인중개사사무소"));
    return r;
}

// The rights-transfer counterpart for buildRightsContractReport, with the same kinds of values:
// doubles for amounts, text for dates and counts, and CRLF breaks in the multi-line fields.
QVariantMap rightsRow()
{
    QVariantMap r;
    r.insert(QStringLiteral("Y_WKNO"), 1);
    r.insert(QStringLiteral("Y_WKDT"), QStringLiteral("2026-03-05"));
    r.insert(QStringLiteral("Y_MLOC"), QStringLiteral("서울특별시 마포구 양화로 45, 1층 101호"));
    r.insert(QStringLiteral("Y_C1"), QStringLiteral("한빛커피"));
    r.insert(QStringLiteral("Y_C3"), QStringLiteral("휴게음식점"));
    r.insert(QStringLiteral("Y_C11"), 80000000.0);
    r.insert(QStringLiteral("Y_C12"), 8000000.0);
    r.insert(QStringLiteral("Y_C13"), 20000000.0);
    r.insert(QStringLiteral("Y_C15"), 52000000.0);
    r.insert(QStringLiteral("Y_C16"), QStringLiteral("주방설비 일체\r\n간판"));
    r.insert(QStringLiteral("Y_C21"), QStringLiteral("2026-04-10"));
    r.insert(QStringLiteral("Y_C23"), QStringLiteral("2026-06-30"));
    r.insert(QStringLiteral("Y_C26"), QStringLiteral("7"));
    r.insert(QStringLiteral("Y_C27"), QStringLiteral("7"));
    r.insert(QStringLiteral("Y_C34"), 50000000.0);
    r.insert(QStringLiteral("Y_C35"), 2500000.0);
    r.insert(QStringLiteral("Y_C36"), QStringLiteral("2026-06-30"));
    r.insert(QStringLiteral("Y_C37"), QStringLiteral("2028-06-30"));
    r.insert(QStringLiteral("Y_C39"), QStringLiteral("1. 현 시설 상태에서의 계약이다.\r\n2. 잔금 시 관리비를 정산한다."));
    r.insert(QStringLiteral("Y_C40"), QStringLiteral("2026-03-05"));
    r.insert(QStringLiteral("Y_C41"), QStringLiteral("서울특별시 서초구 서초대로 77길 55"));
    r.insert(QStringLiteral("Y_C45"), QStringLiteral("김양도"));
    r.insert(QStringLiteral("Y_C46"), QStringLiteral("경기도 성남시 분당구 판교역로 235"));
    r.insert(QStringLiteral("Y_C50"), QStringLiteral("이양수"));
    r.insert(QStringLiteral("Y_C52"), QStringLiteral("행복공인중개사사무소"));
    return r;
}

using Builder = Report::Document (*)();

// Both builders share the Builder signature, so main can keep them in one table and engine can
// rebuild a document from its row inside every timed round.
Report::Document sale()
{
    return buildContractReport(ContractType::Sale, saleRow(), QStringLiteral("아파트  매매 계약서 "));
}

Report::Document rights()
{
    return buildRightsContractReport(rightsRow());
}

// Times the whole engine path: the page model built from the row, then rendered by Report::print
// into a high-resolution PDF printer. The bare side is handed a document that main built
// beforehand, so the model build counts only against the engine.
double engine(Builder build, const QString &path)
{
    QElapsedTimer t;
    t.start();
    const Report::Document doc = build();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    Report::print(doc, printer);
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // With no argument the PDFs go to the temporary directory. Every round overwrites the same
    // file names, so the directory keeps one file of each kind.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    const std::pair<const char *, Builder> printouts[] = {{"sale contract", &sale}, {"rights-transfer contract", &rights}};
    for (const auto &[name, build] : printouts) {
        // Built once and untimed: it supplies the item counts for the printed line and the
        // document that Bench::barePdf draws in every round.
        const Report::Document doc = build();
        int texts = 0, frames = 0;
        // Only the first page is counted, even though barePdf draws every page. Frames and lines
        // are counted together as "frames and rules", and text items with empty text land in
        // neither count.
        for (const Report::Item &i : doc.pages.first().items) {
            if (i.kind == Report::ItemKind::Frame || i.kind == Report::ItemKind::Line)
                ++frames;
            else if (!i.text.isEmpty())
                ++texts;
        }
        // One untimed run of each side, written to separate warm files, so that first-use costs
        // such as font loading and printer setup stay out of the medians.
        engine(build, dir + QStringLiteral("/warm.pdf"));
        Bench::barePdf(doc, dir + QStringLiteral("/warm-bare.pdf"));
        QList<double> e, b;
        // The engine and the bare drawing alternate within each round, so any drift in the machine
        // over the run falls on both sides alike.
        for (int r = 0; r < kRounds; ++r) {
            e.append(engine(build, dir + QStringLiteral("/engine.pdf")));
            b.append(Bench::barePdf(doc, dir + QStringLiteral("/bare.pdf")));
        }
        // The target is only printed. The exit status is 0 whatever the ratio, unlike the backup
        // and compaction benchmarks, which return 1 above their target.
        const double me = Bench::median(e), mb = Bench::median(b);
        std::printf("contract_pdf, %s (%d texts, %d frames and rules): engine %.1f ms, bare QPrinter %.1f ms, "
                    "ratio %.2f (target <= 2.00)\n",
                    name, texts, frames, me, mb, me / mb);
    }
    return 0;
}
