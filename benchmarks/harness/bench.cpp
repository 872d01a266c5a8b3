/*
 * Opens the firm for a measurement and repeats the work until there are enough times for a median.
 * Work objects enter themselves in a shared list when they are constructed, and the child process
 * picks one from it by name.
 */
#include "harness/bench.h"

#include "host/first_start.h"
#include "platform/ui/application.h"

namespace sp::bench {
namespace {

double millisecondsOf(const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

Run::Run(Connection::Options options, bool large, std::optional<std::size_t> repeats)
    : options_(std::move(options)), large_(large), given_(repeats) {
    setToday(benchmarkDay());
    openFirm();
}

void Run::measure(const Action& work, const Action& undo) {
    constexpr std::size_t fewest = 3;
    constexpr std::size_t most = 301;
    constexpr double enough = 1000;

    std::vector<double> times;
    double total = 0;
    const auto more = [&] {
        // The first time is dropped later, hence <=: a given 5 makes six passes and keeps five,
        // and a given 1 is raised to three. Without a given number, passes go on until the total,
        // undo steps included, reaches a second or 301 are kept.
        if (given_) return times.size() <= std::max(*given_, fewest);
        return times.size() <= fewest || (times.size() <= most && total < enough);
    };
    while (more()) {
        total += times.emplace_back(millisecondsOf(work));
        if (undo) total += millisecondsOf(undo);
    }
    times.erase(times.begin());
    repeats_ = times.size();
    std::ranges::sort(times);
    milliseconds_ = times[times.size() / 2];
}

void Run::closeFirm() {
    // The firm goes before its connection, the reverse of openFirm().
    firm_.reset();
    connection_.reset();
}

void Run::openFirm() {
    connection_.emplace(options_);
    firm_.emplace(options_.folder.string());
    hostHooks().closeWindows = Application::zamknijOkna;
    settleDefaultWarehouse();
}

Work::Work(std::string name, std::function<void(Run&)> run, std::function<void(Run&, Floor&)> floor)
    : name(std::move(name)), run(std::move(run)), floor(std::move(floor)) {
    all().push_back(this);
}

std::vector<const Work*>& Work::all() {
    // Static inside the function, so that it exists for whichever file's Work is constructed
    // first.
    static std::vector<const Work*> works;
    return works;
}

Date benchmarkDay() {
    return {today().year(), 12, 15};
}

}  // namespace sp::bench
