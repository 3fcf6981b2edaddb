// The daily census of one day, a week and a month saved as PDF on a folder of
// 1,000,000 patients, through the report engine as the viewer's Save as PDF
// runs it, with each step timed on its own; and how long the preview takes to
// show its first page. Only reads: the folder is left as it was found.
//     VELMORA_BENCH_DATA=<folder> [VELMORA_BENCH_KEEP=<folder for the PDFs>] bench_reports
#include "db/Error.h"
#include "reportengine/Application.h"
#include "reportengine/PageLayout.h"
#include "reportengine/Report.h"
#include "reportengine/ReportError.h"
#include "reportengine/ReportMarkup.h"
#include "support/BenchSupport.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>

namespace {

struct Bench
{
    QString folder;
    QString reportFile;
    std::shared_ptr<server::EmbeddedServer> server;
    QDate lastDay;
    QTemporaryDir output;
};

Bench &bench()
{
    static Bench b;
    return b;
}

std::shared_ptr<reportengine::Report> censusReport(int days)
{
    reportengine::Application application([](const reportengine::LogOnInfo &) -> db::Connection & { return *bench().server; });
    auto report = application.OpenReport(bench().reportFile, 1);
    report->setReportTitle(QStringLiteral("VELMORA MEDICAL CENTER"));
    report->tables().front().LogOnServer(QString(), QStringLiteral("Patient_Data"), QString(), QString());
    report->parameterFields()[0].AddCurrentValue(bench().lastDay.addDays(1 - days).toString(QStringLiteral("MM/dd/yyyy")));
    report->parameterFields()[1].AddCurrentValue(bench().lastDay.toString(QStringLiteral("MM/dd/yyyy")));
    return report;
}

// The processor time of this thread: on a busy machine it holds much steadier
// than the time on the clock.
class CpuTimer
{
public:
    void restart() { m_start = now(); }
    double elapsedMs() const { return (now() - m_start) * 1e3; }

private:
    static double now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    }
    double m_start = now();
};

double msSince(CpuTimer &timer)
{
    const double ms = timer.elapsedMs();
    timer.restart();
    return ms;
}

// The whole save as PDF, timed step by step in processor time: the statement
// and the fill (reading the rows, filling the layout, reading it into
// blocks), then the page layout and the PDF.
void CensusPdf(benchmark::State &state)
{
    const int days = int(state.range(0));
    double fill = 0, pdf = 0, read = 0, parse = 0, layoutMs = 0, wall = 0;
    int rows = 0, pages = 0;
    // VELMORA_BENCH_KEEP names a folder that keeps the PDFs to look at.
    const QString keep = qEnvironmentVariable("VELMORA_BENCH_KEEP");
    const QString path = QDir(keep.isEmpty() ? bench().output.path() : keep).filePath(QStringLiteral("census-%1.pdf").arg(days));
    for (auto _ : state) {
        CpuTimer timer;
        QElapsedTimer clock;
        clock.start();
        auto report = censusReport(days);
        auto markup = report->markup();
        fill += msSince(timer);
        if (!report->exportPdf(path))
            state.SkipWithError("cancelled");
        pdf += msSince(timer);
        wall += double(clock.nsecsElapsed()) / 1e6;
        rows = markup->rowCount();
        reportengine::PageLayout layout(markup, reportengine::Report::pageFormat().content());
        layout.layoutAll();
        pages = layout.pageCount();
        layoutMs += msSince(timer);
        // The steps apart, outside the total: the statement alone, the
        // layout filled, the filled layout read into blocks.
        state.PauseTiming();
        timer.restart();
        bench().server->execute(QStringLiteral("Patient_Data.dbo.sp_Velmora_DailyRegistrationReport '%1', '%2'")
                                    .arg(bench().lastDay.addDays(1 - days).toString(QStringLiteral("MM/dd/yyyy")),
                                         bench().lastDay.toString(QStringLiteral("MM/dd/yyyy"))));
        read += msSince(timer);
        const QString filled = report->html();
        msSince(timer);
        benchmark::DoNotOptimize(reportengine::ReportMarkup::parse(filled, QString()));
        parse += msSince(timer);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["rows"] = rows;
    state.counters["pages"] = pages;
    state.counters["fill_ms"] = fill / n;
    state.counters["read_ms"] = read / n;
    state.counters["parse_ms"] = parse / n;
    state.counters["layout_ms"] = layoutMs / n;
    state.counters["pdf_ms"] = pdf / n;
    state.counters["wall_ms"] = wall / n;
    state.counters["us_per_row"] = (fill + pdf) / n * 1000.0 / qMax(1, rows);
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}

// What the viewer does before its first page shows: read and fill, lay out
// the first rows, draw page 1.
void PreviewFirstPage(benchmark::State &state)
{
    const int days = int(state.range(0));
    for (auto _ : state) {
        auto report = censusReport(days);
        const auto format = reportengine::Report::pageFormat();
        reportengine::PageLayout layout(report->markup(), format.content());
        layout.layoutSome(300);
        QImage page(qRound(format.paper.width() * 1.5), qRound(format.paper.height() * 1.5), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.scale(1.5, 1.5);
        painter.translate(format.margins.left(), format.margins.top());
        layout.paintPage(painter, 0);
    }
}

class Reporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if ((median || single) && !run.error_occurred && run.iterations > 0) {
                Figures &f = figures[run.run_name.function_name + "/" + run.run_name.args];
                f.ms = run.GetAdjustedRealTime();
                for (const auto &[name, counter] : run.counters)
                    f.counters[name] = counter.value;
            }
        }
    }
    struct Figures
    {
        double ms = 0;
        std::map<std::string, double> counters;
    };
    std::map<std::string, Figures> figures;
};

void prepare()
{
    Bench &b = bench();
    b.folder = benchsupport::dataFolder();
    b.reportFile = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("DailyVelmoraRegistration.rpt"));
    if (!QFileInfo::exists(b.reportFile))
        throw db::Error(QStringLiteral("No report file %1").arg(b.reportFile));
    b.server = benchsupport::openPatients(b.folder);
    const qint64 patients = b.server->query(QStringLiteral("SELECT count(*) FROM Patient_Data.tbMaster")).field(0).toLongLong();
    // The last day with visits of the generated years, so a month is a full one.
    const QString last = b.server->query(QStringLiteral("SELECT max(AdmDate) FROM Patient_Data.tbOutpatient")).field(0).toString();
    b.lastDay = QDate::fromString(last.left(10), Qt::ISODate).addDays(-1);
    std::printf("%s: %lld patients; census up to %s\n", qPrintable(b.folder), static_cast<long long>(patients),
                qPrintable(b.lastDay.toString(Qt::ISODate)));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int count = argc;
    benchmark::Initialize(&count, argv);
    try {
        prepare();
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    } catch (const reportengine::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    for (int days : {1, 7, 30})
        benchmark::RegisterBenchmark("CensusPdf", CensusPdf)->Arg(days)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("PreviewFirstPage", PreviewFirstPage)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nMedians, ms of processor time: the fill (the statement, the template, the blocks; the statement\n"
                "and the blocks also timed alone), the page layout, the PDF (layout and drawing); then the\n"
                "whole on the processor and on the clock.\n");
    std::printf("%-8s %6s %5s %7s %7s %7s %7s %8s %9s %8s %8s\n", "", "rows", "pages", "fill", "(read", "parse)",
                "layout", "pdf", "cpu total", "clock", "us/row");
    double dayPerRow = 0;
    bool met = true;
    for (int days : {1, 7, 30}) {
        const auto it = reporter.figures.find("CensusPdf/" + std::to_string(days));
        if (it == reporter.figures.end())
            continue;
        auto &c = it->second.counters;
        const double perRow = c["us_per_row"];
        if (days == 1)
            dayPerRow = perRow;
        const double total = c["fill_ms"] + c["pdf_ms"];
        const bool ok = (days == 1 && total <= 300) || (days == 7) || (days == 30 && total <= 5000);
        met = met && ok;
        std::printf("%-8s %6.0f %5.0f %7.1f %7.1f %7.1f %7.1f %8.1f %9.1f %8.1f %8.1f  %s\n",
                    (std::to_string(days) + (days == 1 ? " day" : " days")).c_str(), c["rows"], c["pages"], c["fill_ms"],
                    c["read_ms"], c["parse_ms"], c["layout_ms"], c["pdf_ms"], total, c["wall_ms"], perRow,
                    ok ? "ok" : "MISSED");
        if (days != 1 && dayPerRow > 0)
            std::printf("         cost per row against the day's: %.2f\n", perRow / dayPerRow);
    }
    const auto preview = reporter.figures.find("PreviewFirstPage/30");
    if (preview != reporter.figures.end())
        std::printf("First page of the month's preview (read, fill, first rows laid out, drawn): %.1f ms\n", preview->second.ms);
    std::printf("Targets: a day within 300 ms, a month within 5 s (processor time), the cost per row about the same for all three.\n");
    bench().server.reset();
    benchmark::Shutdown();
    return met ? 0 : 1;
}
