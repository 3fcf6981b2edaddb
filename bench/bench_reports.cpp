// The daily census of one day, a week and a month saved as PDF on a folder of
// 1,000,000 patients, through the report engine as the viewer's Save as PDF
// runs it, with each step timed on its own; how long the preview takes to
// show its first page; and a month's walk-in census from the date dialog's OK
// to the viewer window's first painted page, cold (a new connection, the
// database file's pages dropped from the system's cache). Only reads: the
// folder is left as it was found.
//     VELMORA_BENCH_DATA=<folder> [VELMORA_BENCH_KEEP=<folder for the PDFs>] bench_reports
#include "controls/DatePicker.h"
#include "controls/Form.h"
#include "controls/MsgBox.h"
#include "db/Error.h"
#include "globals/Globals.h"
#include "login/clsCurrentUser.h"
#include "reportengine/Application.h"
#include "reportengine/PageLayout.h"
#include "reportengine/Report.h"
#include "reportengine/ReportError.h"
#include "reportengine/ReportMarkup.h"
#include "reportengine/PageView.h"
#include "reportengine/Viewer.h"
#include "reports/frmReportDateRange.h"
#include "reports/frmReportView.h"
#include "support/BenchSupport.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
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

// What the viewer does before its first page shows: read and fill the first
// rows, lay them out, draw page 1 (the rest is read afterwards).
void PreviewFirstPage(benchmark::State &state)
{
    const int days = int(state.range(0));
    for (auto _ : state) {
        auto report = censusReport(days);
        const auto format = reportengine::Report::pageFormat();
        report->startFill(400);
        reportengine::PageLayout layout(report->markupSoFar(), format.content());
        layout.layoutSome(300);
        QImage page(qRound(format.paper.width() * 1.5), qRound(format.paper.height() * 1.5), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.scale(1.5, 1.5);
        painter.translate(format.margins.left(), format.margins.top());
        layout.paintPage(painter, 0);
    }
}

// Drops the database file's pages from the system's cache, so that the next
// read comes from the disk.
void dropFromCache(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// Tells when the viewer window first paints a page: the paint event is
// delivered, then the next turn of the event loop finds it drawn.
class FirstPaint : public QObject
{
public:
    QElapsedTimer clock;
    double ms = -1;      // to the first painted page
    double wholeMs = -1; // to every row read and filled
    int rows = 0;

    void watch()
    {
        m_poll.setInterval(1);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto *view = qobject_cast<frmReportView *>(QApplication::activeModalWidget());
            if (!view || m_viewport)
                return;
            m_view = view;
            m_viewport = view->CRViewer1->preview()->viewport();
            m_viewport->installEventFilter(this);
            m_viewport->update();
        });
        m_poll.start();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_viewport && event->type() == QEvent::Paint && ms < 0
            && m_view->CRViewer1->preview()->pageCount() > 0) {
            QTimer::singleShot(0, this, [this] {
                ms = double(clock.nsecsElapsed()) / 1e6;
                // Then on until the viewer has read the whole month.
                disconnect(&m_poll, nullptr, this, nullptr);
                connect(&m_poll, &QTimer::timeout, this, [this] {
                    if (m_view->CRViewer1->isReading())
                        return;
                    wholeMs = double(clock.nsecsElapsed()) / 1e6;
                    rows = m_view->CRViewer1->preview()->pages()->markup().rowCount();
                    m_poll.stop();
                    m_view->close();
                });
            });
        }
        return false;
    }

private:
    QTimer m_poll;
    QWidget *m_viewport = nullptr;
    frmReportView *m_view = nullptr;
};

// The clerk's path: "Census Report (Walkin)", the month's dates, OK; timed to
// the viewer's first painted page.
void ViewerFirstPage(benchmark::State &state)
{
    const int days = int(state.range(0));
    // VELMORA_BENCH_WARM=1 keeps the file's pages cached: the processor's part alone.
    const bool warm = qEnvironmentVariableIntValue("VELMORA_BENCH_WARM") == 1;
    double rows = 0, whole = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Globals::CurrentReport.reset();
        if (!warm)
            dropFromCache(server::EmbeddedServer::databaseFile(bench().folder));
        auto server = std::make_shared<server::EmbeddedServer>(bench().folder);
        Globals::CurrentUser->adopt(server, QStringLiteral("BENCH"), QStringLiteral("BENCH"));
        auto &dialog = platform::Forms::instance<frmReportDateRange>();
        dialog.setReportType(QStringLiteral("C"));
        dialog.load();
        dialog.dtpReportDate->setDate(bench().lastDay.addDays(1 - days));
        dialog.dtpEndDate->setDate(bench().lastDay);
        FirstPaint first;
        first.watch();
        state.ResumeTiming();
        first.clock.start();
        dialog.cmdOptions[0]->click();
        state.PauseTiming();
        if (first.ms < 0)
            state.SkipWithError("the viewer showed no page");
        state.SetIterationTime(first.ms / 1e3);
        rows = first.rows;
        whole += first.wholeMs;
        platform::Forms::unloadAll();
        Globals::CurrentUser->adopt(bench().server, QStringLiteral("BENCH"), QStringLiteral("BENCH"));
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.counters["whole_ms"] = whole / double(state.iterations());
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
    Globals::CurrentUser = new login::clsCurrentUser;
    Globals::CurrentUser->adopt(b.server, QStringLiteral("BENCH"), QStringLiteral("BENCH"));
    Globals::HospitalName = QStringLiteral("VELMORA MEDICAL CENTER");
    platform::setMessageBoxResponder([](const platform::MessageBoxCall &call) {
        std::fprintf(stderr, "Message: %s\n", qPrintable(call.text));
        return int(platform::vbOK);
    });
    std::printf("%s: %lld patients; census up to %s\n", qPrintable(b.folder), static_cast<long long>(patients),
                qPrintable(b.lastDay.toString(Qt::ISODate)));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
    benchmark::RegisterBenchmark("ViewerFirstPage", ViewerFirstPage)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseManualTime()->ReportAggregatesOnly(true);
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
        std::printf("First page of the month's preview (first rows read and filled, laid out, drawn): %.1f ms\n", preview->second.ms);
    const auto viewer = reporter.figures.find("ViewerFirstPage/30");
    if (viewer != reporter.figures.end()) {
        const bool ok = viewer->second.ms <= 1000;
        met = met && ok;
        std::printf("Month's walk-in census (%.0f rows), OK to the viewer's first painted page, %s: %.1f ms  %s\n"
                    "  (every row read and filled, the window in use meanwhile: %.0f ms)\n",
                    viewer->second.counters["rows"], qEnvironmentVariableIntValue("VELMORA_BENCH_WARM") == 1 ? "warm" : "cold",
                    viewer->second.ms, ok ? "ok" : "MISSED", viewer->second.counters["whole_ms"]);
    }
    std::printf("Targets: a day within 300 ms, a month within 5 s (processor time), the cost per row about the same for all three;\n"
                "the viewer's first page of a month within 1 s of OK, cold.\n");
    bench().server.reset();
    benchmark::Shutdown();
    return met ? 0 : 1;
}
