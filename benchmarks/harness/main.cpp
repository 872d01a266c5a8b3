/*
 * Runs benchmark rows in child processes and prints a table of their times. An argument list that
 * starts with a child job goes from main to runChild; anything else goes through parse to
 * runBenchmark. For each storage that prepares the firm copies, and measure starts this same
 * program again with a job, a firm and a row name, then reads three numbers from what the child
 * prints. The results gather in one vector, which becomes the CSV file when the large firm was
 * measured too.
 */
#include <fmt/format.h>

#include <QCoreApplication>
#include <fstream>
#include <sstream>

#include "harness/bench.h"
#include "harness/child.h"
#include "harness/firms.h"
#include "harness/process.h"
#include "platform/values/text.h"

namespace sp::bench {
namespace {

namespace fs = std::filesystem;

constexpr char usage[] = R"(Usage: ./bench [--small] [--dbf | --postgres] [NAME...]
Measures the rows whose names contain a NAME, or all, and writes build/bench.csv.
  --small   a quick trial of the rows, with the small firm in place of the large one
)";

struct Request {
    bool smallOnly = false;
    std::vector<std::string> storages = {"dbf", "postgres"};
    std::vector<const Work*> works;
};

// The members stand in the order in which measure reads them from the child's output.
struct Figures {
    double milliseconds = 0;
    long peak = 0;
    std::size_t repeats = 0;
};

// An empty figure means that its child failed or, for the floor, also that the row has none or was
// not reached by one.
struct Result {
    std::string work;
    std::string storage;
    std::optional<Figures> small;
    std::optional<Figures> large;
    std::optional<Figures> floor;
};

Request parse(const std::vector<std::string>& arguments) {
    Request request;
    std::vector<std::string> names;
    for (const std::string& argument : arguments) {
        if (argument == "--small") {
            request.smallOnly = true;
        } else if (argument == "--dbf" || argument == "--postgres") {
            // Replaces the whole list, so the last such option wins. Dropping two characters turns
            // "--dbf" into "dbf".
            request.storages = {argument.substr(2)};
        } else if (argument.starts_with('-')) {
            throw std::runtime_error(usage);
        } else {
            names.push_back(argument);
        }
    }
    for (const Work* work : Work::all()) {
        const auto named = [&](const std::string& name) { return text::contains(work->name, name); };
        // One matching part is enough: "open" selects open_orders and open_picker alike. The rows
        // keep the order of Work::all(), whatever the order of the names.
        if (names.empty() || std::ranges::any_of(names, named)) request.works.push_back(work);
    }
    if (request.works.empty()) throw std::runtime_error("No row has such a name.");
    return request;
}

/// A floor repeats its work as often as the row did.
std::optional<Figures> measure(const std::string& job, const Work& work, const FirmCopy& firm,
                               const std::optional<Figures>& row = {}) {
    std::vector<std::string> command = {self(), job, firm.size, firm.folder, firm.url, work.name};
    // When the row failed there is no count to hand on, and the floor's child starts without one.
    if (row) command.push_back(std::to_string(row->repeats));
    const auto output = tryProgram(command);
    if (!output) return std::nullopt;
    Figures figures;
    // A child may end well and still print something other than three numbers. That counts as a
    // failure too, and its text goes to the error stream.
    if (std::istringstream(*output) >> figures.milliseconds >> figures.peak >> figures.repeats) return figures;
    std::fputs(output->c_str(), stderr);
    return std::nullopt;
}

std::string timeOf(const std::optional<Figures>& figures) {
    return figures ? fmt::format("{:.3f}", figures->milliseconds) : "";
}

std::string peakOf(const Result& result) {
    // In a small run the large figures are a copy of the small ones, so the column then shows the
    // small firm's peak.
    return result.large ? std::to_string(result.large->peak) : "";
}

std::string ratio(const std::optional<Figures>& a, const std::optional<Figures>& b) {
    // 30 ms against 12 ms gives "2.5"; the cell stays blank when either figure is absent.
    return a && b ? fmt::format("{:.1f}", a->milliseconds / b->milliseconds) : "";
}

void printRow(const auto&... cells) {
    fmt::print("{:<22} {:<9} {:>11} {:>11} {:>11} {:>8} {:>12} {:>12}\n", cells...);
    // Shows each row as soon as it is measured, even when the output goes to a pipe or a file and
    // would be held back.
    std::fflush(stdout);
}

std::string serverUrl() {
    const char* url = std::getenv("SPICHRZ_TEST_DATABASE");
    if (!url) throw std::runtime_error("No PostgreSQL server: run through tools/with-postgres, or with --dbf.");
    return url;
}

void writeCsv(const fs::path& path, const std::vector<Result>& results) {
    std::ofstream csv(path);
    csv << "work,storage,small_ms,large_ms,floor_ms,peak_mb\n";
    for (const Result& row : results) {
        csv << text::join({row.work, row.storage, timeOf(row.small), timeOf(row.large), timeOf(row.floor), peakOf(row)},
                          ",")
            << '\n';
    }
    // A file that did not open also ends here, since the stream keeps its failed state through all
    // the writes.
    if (!csv.flush()) throw std::runtime_error("Cannot write " + path.string());
}

int runBenchmark(const Request& request) {
    // Goes up from the program's own path: build/a/b/bench gives build, wherever the command was
    // started.
    const fs::path build = fs::path(self()).parent_path().parent_path().parent_path();
    std::vector<Result> results;
    bool failed = false;
    printRow("work", "storage", "small_ms", "large_ms", "floor_ms", "peak_mb", "large/small", "large/floor");
    for (const std::string& storage : request.storages) {
        const std::string server = storage == "dbf" ? "" : serverUrl();
        const FirmCopy small(build / "firms", "small", server);
        // Declared outside the choice below, so that the copy lives as long as the reference to
        // it. In a small run it stays empty and no large firm is prepared.
        std::optional<FirmCopy> real;
        const FirmCopy& large = request.smallOnly ? small : real.emplace(build / "firms", "large", server);

        for (const Work* work : request.works) {
            // The reference holds only until the next emplace_back, which may move the vector's
            // elements; it is not used beyond this pass.
            Result& row = results.emplace_back(Result{work->name, storage, measure("--measure", *work, small)});
            row.large = request.smallOnly ? row.small : measure("--measure", *work, large);
            if (work->floor) row.floor = measure("--floor", *work, large, row.large);
            printRow(row.work, storage, timeOf(row.small), timeOf(row.large), timeOf(row.floor), peakOf(row),
                     ratio(row.large, row.small), ratio(row.large, row.floor));
            // A failed row does not stop the others; the failure is reported once the table and
            // the CSV file are done.
            failed = failed || !row.small || !row.large || (work->floor && !row.floor);
        }
    }
    if (!request.smallOnly) writeCsv(build / "bench.csv", results);
    if (failed) throw std::runtime_error("Some rows failed.");
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace sp::bench

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::set<std::string> childJobs = {"--generate", "--open", "--measure", "--floor", "--start"};
    try {
        // Child jobs branch off before this process creates its own QCoreApplication.
        if (argc > 1 && childJobs.contains(arguments[0])) return sp::bench::runChild(arguments, argv);
        const QCoreApplication forProcesses(argc, argv);
        return sp::bench::runBenchmark(sp::bench::parse(arguments));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
