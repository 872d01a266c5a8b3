/*
 * Carries out the one job that a child process was started for, chosen by its first argument. Most
 * jobs open the firm through Run; a measurement then runs its Work under the test driver and
 * prints a line of figures, or the error. The start job instead runs the real program and ends the
 * process once a window has been painted and the event loop is about to wait.
 */
#include "harness/child.h"

#include <sys/resource.h>

#include <QAbstractEventDispatcher>
#include <QApplication>

#include "data/tables.h"
#include "harness/bench.h"
#include "harness/process.h"
#include "host/demo/demo_firm.h"
#include "host/program.h"
#include "support/driver/scenario.h"
#include "support/driver/steps.h"

namespace sp::bench {
namespace {

/// Of this process, or of a program that it started if that took more.
long peakMegabytes() {
    rusage own{};
    rusage started{};
    getrusage(RUSAGE_SELF, &own);
    getrusage(RUSAGE_CHILDREN, &started);
    // Linux gives ru_maxrss in kilobytes. The larger of the two is taken, not their sum, and
    // children count only once they have been waited for.
    return std::max(own.ru_maxrss, started.ru_maxrss) / 1024;
}

int measure(const Work& work, bool floor, Run& run) {
    test::forgetSteps();
    test::inspectLayouts(false);
    try {
        if (floor) {
            work.floor(run, *Floor::open(run.options()));
        } else {
            work.run(run);
        }
        // A box left on the screen fails the row before any figures are printed.
        test::settle();
        test::requireNoBox();
        test::clearScreen();
        std::printf("%f %ld %zu\n", run.milliseconds(), peakMegabytes(), run.repeats());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::printf("%s: %s\n", work.name.c_str(), error.what());
        test::clearScreen();
        return EXIT_FAILURE;
    }
}

class PaintWatch : public QObject {
public:
    bool painted = false;

    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        // False lets the event go on to its receiver, so watching changes nothing in the program.
        return false;
    }
};

void exitOncePainted() {
    static PaintWatch watch;
    qApp->installEventFilter(&watch);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [] {
        // Ends the process on the spot, without destructors or the program's own closing steps, so
        // these do not count in the time to start.
        if (watch.painted) std::_Exit(EXIT_SUCCESS);
    });
}

int startHost(const Connection::Options& options, char* program) {
    std::vector<std::string> words = {"--data", options.folder};
    if (!options.url.empty()) words.insert(words.end(), {"--database", options.url});
    std::vector<char*> argv = {program};
    // argv points into the strings of words, so words must not grow after this. The closing null
    // is not counted in argc.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    // Qt calls this while it constructs the application object, the earliest point at which a
    // filter can be installed on it.
    qAddPreRoutine(exitOncePainted);
    return runProgram(static_cast<int>(argv.size()) - 1, argv.data());
}

}  // namespace

void startProgram(const Connection::Options& options) {
    // The empty string holds the place of the size, which this job does not use, so that folder
    // and URL keep their positions.
    runCommand({self(), "--start", "", options.folder, options.url});
}

int runChild(const std::vector<std::string>& arguments, char** argv) {
    const std::string& job = arguments.at(0);
    const bool large = arguments.at(1) == "large";
    const Connection::Options options{arguments.at(2), arguments.at(3), allTables()};
    if (job == "--start") return startHost(options, argv[0]);

    std::optional<std::size_t> repeats;
    if (arguments.size() > 5) repeats = std::stoul(arguments[5]);
    Run run(options, large, repeats);
    // The constructor of Run has already opened the firm, which is all that this job is for.
    if (job == "--open") return EXIT_SUCCESS;
    if (job == "--generate")
        return fillWithDemoFirm(large ? DemoSize::Large : DemoSize::Small) ? EXIT_SUCCESS : EXIT_FAILURE;
    const Work& work = **std::ranges::find(Work::all(), arguments.at(4), &Work::name);
    int argc = 1;
    return test::runScenario(argc, argv, [&] { return measure(work, job == "--floor", run); });
}

}  // namespace sp::bench
