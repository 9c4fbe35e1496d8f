// Timings of whole-document operations on facing-pages documents of 500, 2,000 and 8,000 pages,
// made and changed through the requests a user's script makes (the Lua engine of the program),
// followed by a table of each figure against its target.
//
//     quire_bench [--benchmark_filter=REGEX] [other Google Benchmark options]
//     quire_bench --peak-memory PAGES
//
// The second form makes one document of PAGES pages with a frame on each and prints the peak
// resident memory of the process.

#include "adapters/cairo/CairoFileDrawing.h"
#include "adapters/lua/LuaEngine.h"
#include "adapters/sqlite/SQLiteDocumentFiles.h"
#include "app/scriptobjects/OpenDocuments.h"
#include "app/session/Application.h"
#include "host/db/Transaction.h"
#include "host/files/FileUtils.h"
#include "host/scripting/ScriptInfo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kSizes[] = {500, 2000, 8000};
constexpr int kMiddleSize = 2000;
constexpr int kLargeSize = 8000;

// The script side: documents made and changed as a user's script does it. Inside margin 54 pt,
// outside 27 pt; every page has the scale policy, so a page-size change re-lays its frame.
constexpr std::string_view kScriptLibrary = R"lua(
bench = { docs = {}, box = { 72, 72, 200, 300 } }

function bench.new(n)
    return app.documents:add{ page_count = n, facing_pages = true, page_size = "Letter",
        margin_top = 36, margin_bottom = 36, margin_left = 54, margin_right = 27 }
end

-- One request for each frame, as a script adds them.
function bench.addFrames(doc)
    local pages = doc.pages
    for i = 1, #pages do
        pages[i].frames:add{ bounds = bench.box }
    end
end

-- The document of n pages with its frames, made once and kept between benchmarks.
function bench.doc(n)
    local doc = bench.docs[n]
    if not doc then
        doc = bench.new(n)
        bench.addFrames(doc)
        local pages = doc.pages
        for i = 1, #pages do
            pages[i].layout_policy = "scale"
        end
        bench.docs[n] = doc
    end
    return doc
end

function bench.drop()
    bench.docs = {}
    doc, page, spread, opened = nil, nil, nil, nil
    collectgarbage()
end
)lua";

struct Session {
    std::filesystem::path folder;
    std::unique_ptr<IDocumentFiles> files;
    std::unique_ptr<IFileDrawing> drawing;
    std::unique_ptr<Application> app;
    std::unique_ptr<LuaEngine> engine;
};

Session* gSession = nullptr;

void Lua(const std::string& source)
{
    const ScriptRunResult result = gSession->engine->RunString(source, "=bench");
    if (!result.ok)
        throw std::runtime_error(result.text);
}

/// Drops every document, so that the memory of those a benchmark made and closed comes back.
void DropDocuments()
{
    Lua("bench.drop()");
    OpenDocuments::CloseAll();
    UndoHistory::Clear();
}

std::string Format(std::string_view pattern, int pages)
{
    std::string out(pattern);
    for (std::size_t at; (at = out.find("$N")) != std::string::npos;)
        out.replace(at, 2, std::to_string(pages));
    for (std::size_t at; (at = out.find("$F")) != std::string::npos;)
        out.replace(at, 2, (gSession->folder / ("doc-" + std::to_string(pages))).string());
    return out;
}

/// What one benchmark runs: `prepare` once, then for each iteration `before`, `op` (the only
/// part timed) and `after`. "$N" stands for the page count, "$F" for a file name of that size.
struct Operation {
    const char* name;
    const char* label;
    /// The target at 2,000 pages in ms; 0 for none.
    double targetMs;
    /// The most that 8,000 pages may take against 2,000.
    double maxRatio;
    const char* prepare;
    const char* before;
    const char* op;
    const char* after;
    /// Drop every document afterwards: the benchmark made documents of its own.
    bool dropAfter = false;
    /// The iterations to time; 0 lets the library choose. Quick operations whose preparation
    /// is slow take a fixed number, so that the untimed part does not run for minutes.
    int iterations = 0;
};

constexpr int kFewIterations = 10;

const Operation kOperations[] = {
    {"CreateDocument", "create the document, without frames", 50, 5, "", "", "doc = bench.new($N)",
        "doc:close() doc = nil", true},
    {"AddFrameToEveryPage", "add a frame to every page, one request each", 200, 5, "", "doc = bench.new($N)",
        "bench.addFrames(doc)", "doc:close() doc = nil", true},
    {"InsertPageAtFront", "insert one page at the front", 100, 5, "doc = bench.doc($N)", "",
        "doc.pages:add{ at = 'beginning' }", "app:undo()"},
    {"DeleteFirstPage", "delete the first page", 100, 5, "doc = bench.doc($N)", "", "doc.pages[1]:delete()",
        "app:undo()"},
    // Undo and redo read the document's objects back; the page list is read again lazily, so
    // each is timed until the last page's side can be answered again.
    {"UndoInsert", "undo the insert", 30, 5, "doc = bench.doc($N)", "doc.pages:add{ at = 'beginning' }",
        "app:undo() side = doc.pages[$N].side", "", false, kFewIterations},
    {"RedoInsert", "redo the insert", 30, 5, "doc = bench.doc($N)",
        "doc.pages:add{ at = 'beginning' } app:undo()", "app:redo() side = doc.pages[$N + 1].side",
        "app:undo()", false, kFewIterations},
    {"UndoDelete", "undo the delete", 30, 5, "doc = bench.doc($N)", "doc.pages[1]:delete()",
        "app:undo() side = doc.pages[$N].side", "", false, kFewIterations},
    {"RedoDelete", "redo the delete", 30, 5, "doc = bench.doc($N)", "doc.pages[1]:delete() app:undo()",
        "app:redo() side = doc.pages[$N - 1].side", "app:undo()", false, kFewIterations},
    {"ChangePageSize", "change the page size, scale policy", 150, 5, "doc = bench.doc($N)", "",
        "doc.setup.page_width = 540", "app:undo()"},
    // Two values in turn, each set one undo step, without undoing in between: an undo makes the
    // next request read the page list again, which the undo figures above account for.
    {"SetPageMargins", "set one page's margins", 0, 1.5,
        "doc = bench.doc($N) page = doc.pages[$N // 2] turn = 0", "turn = 1 - turn",
        "page.margins.left = 40 + turn", ""},
    {"ReadPageSide", "read one page's side", 0, 1.5, "doc = bench.doc($N) page = doc.pages[$N // 2]", "",
        "side = page.side", ""},
    {"DrawSpread", "draw one spread", 0, 1.5, "doc = bench.doc($N) spread = doc.spreads[$N // 4]", "",
        "spread:draw('$F.png')", ""},
    {"Save", "save", 80, 5, "doc = bench.doc($N)", "", "doc:save('$F.quire')", ""},
    {"Open", "open", 100, 5, "doc = bench.doc($N) doc:save('$F.quire')", "", "opened = app:open('$F.quire')",
        "opened:close() opened = nil", true},
};

void RunOperation(benchmark::State& state, const Operation& operation)
{
    const int pages = int(state.range(0));
    try {
        UndoHistory::Clear();
        Lua(Format(operation.prepare, pages));
        const std::string before = Format(operation.before, pages);
        const std::string op = Format(operation.op, pages);
        const std::string after = Format(operation.after, pages);
        for (auto _ : state) {
            Lua(before);
            const auto start = std::chrono::steady_clock::now();
            Lua(op);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            state.SetIterationTime(took.count());
            Lua(after);
        }
        if (operation.dropAfter)
            DropDocuments();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

/// The console output, and each operation's time at each size for the table that follows it.
class TableReporter final : public benchmark::ConsoleReporter {
public:
    TableReporter()
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median"))
                continue;
            const std::string& name = run.run_name.function_name;
            const int pages = std::atoi(run.run_name.args.c_str());
            const double ms = run.GetAdjustedRealTime() * Multiplier(run.time_unit);
            // With repetitions, the median stands for the size.
            if (run.run_type == Run::RT_Aggregate || !fMs[name].count(pages))
                fMs[name][pages] = ms;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintTable() const
    {
        std::printf("\n| operation | 500 | 2,000 | 8,000 | 8,000:2,000 | target | met |\n");
        std::printf("|---|---|---|---|---|---|---|\n");
        for (const Operation& operation : kOperations) {
            const auto found = fMs.find(operation.name);
            if (found == fMs.end())
                continue;
            const auto& at = found->second;
            const auto ms = [&](int pages) -> std::optional<double> {
                const auto it = at.find(pages);
                return it == at.end() ? std::nullopt : std::optional(it->second);
            };
            std::printf("| %s |", operation.label);
            for (const int pages : kSizes) {
                if (const auto value = ms(pages))
                    std::printf(" %s |", Ms(*value).c_str());
                else
                    std::printf(" |");
            }
            const auto middle = ms(kMiddleSize);
            const auto large = ms(kLargeSize);
            std::optional<double> ratio;
            if (middle && large && *middle > 0)
                ratio = *large / *middle;
            if (ratio)
                std::printf(" %.2f |", *ratio);
            else
                std::printf(" |");
            std::string target;
            if (operation.targetMs > 0)
                target = std::to_string(int(operation.targetMs)) + " ms, ";
            char limit[32];
            std::snprintf(limit, sizeof limit, "at most %gx", operation.maxRatio);
            target += limit;
            // Judged only when every size the targets name was measured.
            const char* verdict = "";
            if (ratio) {
                const bool met = *ratio <= operation.maxRatio
                    && (operation.targetMs <= 0 || *middle <= operation.targetMs);
                verdict = met ? "yes" : "no";
            }
            std::printf(" %s | %s |\n", target.c_str(), verdict);
        }
    }

private:
    static double Multiplier(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e-6;
        case benchmark::kMicrosecond:
            return 1e-3;
        case benchmark::kMillisecond:
            return 1;
        case benchmark::kSecond:
            return 1e3;
        }
        return 1;
    }

    static std::string Ms(double ms)
    {
        char text[32];
        std::snprintf(text, sizeof text, ms >= 10 ? "%.0f ms" : ms >= 0.1 ? "%.2f ms" : "%.4f ms", ms);
        return text;
    }

    std::map<std::string, std::map<int, double>> fMs;
};

double PeakResidentMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

int MeasurePeakMemory(int pages)
{
    const double started = PeakResidentMB();
    Lua(Format("doc = bench.new($N) bench.addFrames(doc)", pages));
    std::printf("peak resident memory, %d pages with a frame on each: %.1f MB (%.1f MB after start-up)\n",
        pages, PeakResidentMB(), started);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    std::error_code error;
    Session session;
    session.folder = std::filesystem::temp_directory_path() / ("quire-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(session.folder / "settings");
    // No settings of the user's: the application's own defaults.
    FileUtils::SetAppRoamingDataFolder(session.folder / "settings");
    session.files = CreateSQLiteDocumentFiles();
    session.drawing = MakeCairoFileDrawing();
    session.app = Application::Start({.modulePath = QUIRE_MODULE_PATH,
        .settingsFolder = session.folder / "settings",
        .documentFiles = session.files.get(),
        .fileDrawing = session.drawing.get()});
    session.engine = std::make_unique<LuaEngine>(ScriptInfo::kTov5ScriptVersion);
    gSession = &session;
    int status = EXIT_SUCCESS;
    try {
        Lua(std::string(kScriptLibrary));
        if (argc == 3 && std::string_view(argv[1]) == "--peak-memory") {
            status = MeasurePeakMemory(std::atoi(argv[2]));
        } else {
            for (const Operation& operation : kOperations) {
                auto* registered = benchmark::RegisterBenchmark(operation.name, RunOperation, operation);
                for (const int pages : kSizes)
                    registered->Arg(pages);
                registered->UseManualTime()->Unit(benchmark::kMillisecond);
                if (operation.iterations > 0)
                    registered->Iterations(operation.iterations);
            }
            benchmark::Initialize(&argc, argv);
            if (benchmark::ReportUnrecognizedArguments(argc, argv))
                status = EXIT_FAILURE;
            else {
                TableReporter reporter;
                benchmark::RunSpecifiedBenchmarks(&reporter);
                reporter.PrintTable();
                benchmark::Shutdown();
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quire_bench: %s\n", e.what());
        status = EXIT_FAILURE;
    }
    DropDocuments();
    session.engine.reset();
    session.app.reset();
    std::filesystem::remove_all(session.folder, error);
    return status;
}
