#pragma once

// A row of the benchmark is one `Work`, in any file of benchmarks/:
//
//     const Work openGoods("open_goods", [](Run& run) {
//         run.measure([] { test::openWindow("KartotekaTowarow"); }, [] { test::top().close(); });
//     });
//
// It runs in a process of its own for each storage and each size of the demonstration firm, with the firm open, the
// main warehouse current, the clock in December, and the test driver at hand; whatever may show a window or a box goes
// through `test::act`. What it writes stays for the rows after it, and is gone in the next run.

#include "data/settings.h"
#include "harness/floor.h"
#include "platform/storage/connection.h"
#include "platform/storage/storage.h"
#include "support/firm.h"

namespace sp::bench {

class Run {
public:
    /// A floor is given the number of repeats that its row made, and makes as many.
    Run(Connection::Options options, bool large, std::optional<std::size_t> repeats = {});

    /// The row's figure is the median time of the work, over about a second of repeats and at least three, after one
    /// that warms up. `undo` follows each, outside the time.
    void measure(const Action& work, const Action& undo = {});

    bool large() const { return large_; }
    const Connection::Options& options() const { return options_; }
    void closeFirm();
    void openFirm();

    /// Throws when nothing was measured.
    double milliseconds() const { return milliseconds_.value(); }
    std::size_t repeats() const { return repeats_; }

private:
    Connection::Options options_;
    bool large_;
    std::optional<Connection> connection_;
    std::optional<OpenFirm> firm_;
    std::optional<double> milliseconds_;
    std::optional<std::size_t> given_;
    std::size_t repeats_ = 0;
};

struct Work {
    /// `floor` measures what the storage alone needs for the same, on the large firm.
    Work(std::string name, std::function<void(Run&)> run, std::function<void(Run&, Floor&)> floor = {});

    static std::vector<const Work*>& all();

    std::string name;
    std::function<void(Run&)> run;
    std::function<void(Run&, Floor&)> floor;
};

/// The day on which the firms' books end.
Date benchmarkDay();

/// Runs the real program on the firm, in a new process, until its main window waits for the user.
void startProgram(const Connection::Options& options);

}  // namespace sp::bench
