// Four workstations on one firm at once, each a process of its own with its own windows, doing a day's work at random,
// while one of them is killed now and then (and, in the long run on PostgreSQL, the server is restarted once). Once
// the firm is quiet after each kill, and at the end, the books must add up and nothing that the program confirmed to a
// clerk may be lost.
//
// The workstations are this program started again, running `WorkstationAtWork` on the firm that the environment
// names. Each appends what it does to a shared log: a step as it begins, the document it takes up before it changes
// it, what it read back of that document once the program had stored it, and the step's end. A document that only the
// program can name (a realised order's WZ, an MM+ taken in from the register of transfers) is read back once the
// program has shown its key, and must be stored then. Since the log is appended to, its order is the order in which
// those things happened. What a workstation read back must still be stored at the end, unless another step that may
// have changed the document ended after that step had begun.
//
// SPICHRZ_WORKSTATION_KILLS sets the number of kills (10 by default); with 200 or more it is the long run, which also
// restarts the server. SPICHRZ_WORKSTATION_SEED sets the seed.

#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "data/document_tables.h"
#include "data/tables.h"
#include "platform/values/text.h"
#include "support/firm.h"
#include "system/day_of_work.h"

extern char** environ;

namespace sp::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr char folderVariable[] = "SPICHRZ_WORKSTATION_FOLDER";
constexpr char urlVariable[] = "SPICHRZ_WORKSTATION_URL";
constexpr char controlVariable[] = "SPICHRZ_WORKSTATION_CONTROL";
constexpr char nameVariable[] = "SPICHRZ_WORKSTATION_NAME";
constexpr char seedVariable[] = "SPICHRZ_WORKSTATION_SEED";
constexpr char parentVariable[] = "SPICHRZ_WORKSTATION_PARENT";
constexpr int workstations = 4;
/// Longer than any step may take, a lock's wait and a restart of the server included.
constexpr unsigned secondsToAStep = 90;

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string keyText(const DocumentKey& key) {
    return std::to_string(key.year) + ":" + key.symbol.text() + ":" + std::to_string(key.month) + ":" +
           std::to_string(key.number);
}

std::string token(std::string text) {
    std::ranges::replace(text, ' ', '_');
    return text.empty() ? "-" : text;
}

/// A document and its corrections as they are stored: a word for each header ("D" and its key, then its totals,
/// invoice and posting) and for each line ("L" and its record number, then its document, item, quantity and price).
std::set<std::string> familyOf(const DocumentKey& document) {
    std::set<std::string> words;
    std::vector<Row> headers = from(obrotyd::table).where(document.matches()).all();
    for (const Row& correction : from(obrotyd::table).where(document.matchesAsCorrected()).rows()) {
        headers.push_back(correction);
    }
    for (const Row& header : headers) {
        const DocumentKey key = DocumentKey::of(header);
        words.insert("D" + keyText(key) + "=" + header[obrotyd::WARTOSC_D].toString() + "," +
                     header[obrotyd::WARTOSC_F].toString() + "," + token(header[obrotyd::FAKTURA]) + "," +
                     std::to_string(header[obrotyd::STAN]));
        for (const Row& line : linesOf(key).rows()) {
            words.insert("L" + std::to_string(line.id()) + "=" + keyText(key) + "," + token(line[obrotyt::INDEX]) +
                         "," + line[obrotyt::ILOSC].toString() + "," + line[obrotyt::CENA].toString());
        }
    }
    return words;
}

/// "D2025:WZ:0:7" of a header's word, "L42" of a line's.
std::string identity(const std::string& word) {
    return word.substr(0, word.find('='));
}

std::set<std::string> identities(const std::set<std::string>& words) {
    std::set<std::string> all;
    for (const std::string& word : words) all.insert(identity(word));
    return all;
}

/// Whether the words hold the header of the document itself, "2025:WZ:0:7".
bool holdsHeader(const std::set<std::string>& words, const std::string& document) {
    return std::ranges::any_of(words, [&](const std::string& word) { return identity(word) == "D" + document; });
}

/// Whether the word is that of a line of the document itself, "L42=2025:WZ:0:7,DESKA,0,20" of "2025:WZ:0:7".
bool isLineOf(const std::string& word, const std::string& document) {
    return word.starts_with('L') && word.substr(identity(word).size()).starts_with("=" + document + ",");
}

/// Of what was read of a document, what a change of one of its lines may take away: a line without a quantity goes
/// when the quantity given to it is refused, and a header whose lines all had none goes with them.
std::set<std::string> goneWithARefusedLine(const std::set<std::string>& words, const std::string& document) {
    std::set<std::string> gone;
    bool withQuantity = false;
    for (const std::string& word : words) {
        if (!isLineOf(word, document)) continue;
        const std::size_t price = word.rfind(',');
        const std::size_t quantity = word.rfind(',', price - 1) + 1;
        if (Decimal::parse(word.substr(quantity, price - quantity)) == Decimal()) {
            gone.insert(word);
        } else {
            withQuantity = true;
        }
    }
    for (const std::string& word : words) {
        if (!withQuantity && identity(word) == "D" + document) gone.insert(word);
    }
    return gone;
}

/// Of what was read of a document, what a review may take away: the window that opens a document for editing deletes
/// its header when it has no lines, as one that a killed workstation left. Its corrections stay.
std::set<std::string> goneWithAReview(const std::set<std::string>& words, const std::string& document) {
    if (std::ranges::any_of(words, [&](const std::string& word) { return isLineOf(word, document); })) return {};
    std::set<std::string> gone;
    for (const std::string& word : words) {
        if (identity(word) == "D" + document) gone.insert(word);
    }
    return gone;
}

/// What a change of a line or a review since may have taken away of what was read.
std::set<std::string> mayGoSince(const std::set<std::string>& words, const std::string& document, bool lineChanged,
                                 bool reviewed) {
    std::set<std::string> gone = lineChanged ? goneWithARefusedLine(words, document) : std::set<std::string>();
    if (reviewed) gone.merge(goneWithAReview(words, document));
    return gone;
}

/// Appends whole lines to the shared log.
class Log {
public:
    explicit Log(const fs::path& path) : file_(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644)) {
        if (file_ < 0) throw std::runtime_error("Cannot open " + path.string());
    }
    Log(const Log&) = delete;
    ~Log() { ::close(file_); }

    void write(std::string line) const {
        std::ranges::replace(line, '\n', ' ');
        line += '\n';
        if (::write(file_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            throw std::runtime_error("Cannot write to the log");
        }
        ::fdatasync(file_);
    }

private:
    int file_;
};

bool present(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// At most `bytes` of UTF-8, in whole characters.
std::string beginning(std::string text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    return text.substr(0, bytes);
}

class WorkstationAtWork : public WindowTest {};

TEST_F(WorkstationAtWork, DoesTheDaysWork) {
    const fs::path control = environment(controlVariable);
    if (control.empty()) GTEST_SKIP() << "runs only as a workstation of Workstations";
    // It dies with the test that started it, and one that outlived it already ends here.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (std::to_string(::getppid()) != environment(parentVariable)) return;

    const std::string name = environment(nameVariable);
    const Log log(control / "log");
    std::optional<Firm> firm;
    patiently([&] {
        firm.emplace(Connection::Options{environment(folderVariable), environment(urlVariable), allTables()});
    });
    log.write(name + " open");

    Clerk clerk(static_cast<unsigned>(fromEnvironment(seedVariable, 1)));
    int step = 0;
    std::size_t refusals = 0;
    clerk.starting = [&](ClerkStep kind) {
        log.write(name + " start " + std::to_string(step) + " " + std::string(nameOf(kind)));
    };
    clerk.takingUp = [&](const DocumentKey& key) {
        log.write(name + " touch " + std::to_string(step) + " " + keyText(key));
    };
    const auto readBack = [&](const DocumentKey& key) {
        const std::set<std::string> words = patiently([&] { return familyOf(key); });
        std::string line = name + " fact " + std::to_string(step) + " " + keyText(key);
        for (const std::string& word : words) line += " " + word;
        log.write(line);
        return words;
    };
    clerk.stored = [&](const DocumentKey& key) { (void)readBack(key); };
    // A document that the clerk can name only once the program has stored it, and that it has not yet let go of.
    clerk.confirmed = [&](const DocumentKey& key) {
        log.write(name + " confirmed " + std::to_string(step) + " " + keyText(key));
        clerk.takingUp(key);
        const std::set<std::string> words = readBack(key);
        EXPECT_TRUE(holdsHeader(words, keyText(key)))
            << "The program confirmed " << keyText(key) << ", which is not stored.";
    };

    for (; !present(control / "stop") && !HasFailure(); ++step) {
        if (const std::string pause = contentOf(control / "pause"); !pause.empty()) {
            log.write(name + " paused " + pause);
            const auto until = Clock::now() + std::chrono::minutes(5);
            while (contentOf(control / "pause") == pause) {
                ASSERT_LT(Clock::now(), until) << "The other workstations never went on.";
                ::alarm(secondsToAStep);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        ::alarm(secondsToAStep);
        clerk.step();
        for (; refusals < clerk.refusals().size(); ++refusals) {
            log.write(name + " refused " + std::to_string(step) + " " + beginning(clerk.refusals()[refusals], 100));
        }
        log.write(name + " done " + std::to_string(step));
    }
}

/// One step of a workstation, as the log tells it. Positions are line numbers of the log.
struct StepRecord {
    std::string workstation;
    ClerkStep kind{};
    long start = 0;
    std::optional<long> done;
    std::set<std::string> documents;
};

/// What a workstation read back of a document and its corrections.
struct Fact {
    std::string step;
    long position = 0;
    std::set<std::string> words;
};

/// Reads the log as it grows, and judges what it says against what is stored.
class LogReader {
public:
    explicit LogReader(fs::path path) : path_(std::move(path)) {}

    void readOn() {
        std::ifstream in(path_, std::ios::binary);
        in.seekg(offset_);
        for (std::string line; std::getline(in, line);) {
            if (in.eof()) break;  // a line still being written
            offset_ += static_cast<std::streamoff>(line.size() + 1);
            take(line, ++lines_);
        }
    }

    /// What was confirmed and is no longer so, in words; each fault once.
    std::vector<std::string> lost() {
        std::vector<std::string> faults;
        for (const auto& [document, fact] : latest_) {
            const StepRecord& step = steps_.at(fact.step);
            bool changedSince = false;
            bool removedSince = false;
            bool lineChanged = false;
            bool reviewed = false;
            for (const std::string& other : touching_[document]) {
                const StepRecord& record = steps_.at(other);
                if (other == fact.step || (record.done && *record.done < step.start)) continue;
                changedSince = true;
                removedSince = removedSince || mayRemove(record.kind);
                lineChanged = lineChanged || record.kind == ClerkStep::changeLine;
                reviewed = reviewed || record.kind == ClerkStep::review;
            }
            // What was read as not stored confirms nothing; a later step may have made another under its key.
            if (removedSince || !holdsHeader(fact.words, document)) continue;
            const std::set<std::string> now = familyOf(keyOf(document));
            std::vector<std::string> missing;
            if (!changedSince && step.done) {
                if (now == fact.words) continue;
                std::ranges::set_difference(fact.words, now, std::back_inserter(missing));
                std::vector<std::string> added;
                std::ranges::set_difference(now, fact.words, std::back_inserter(added));
                report(faults, "After " + fact.step + " " + document + " read " + text::join(missing, " ") +
                                   ", and now " + text::join(added, " "));
                continue;
            }
            // A step that was killed, or that another overlapped, may have changed what it read, but not removed it.
            const std::set<std::string> stored = identities(now);
            const std::set<std::string> mayGo = mayGoSince(fact.words, document, lineChanged, reviewed);
            for (const std::string& word : fact.words) {
                const bool kept =
                    !changedSince && word.starts_with('L') ? now.contains(word) : stored.contains(identity(word));
                if (!kept && !mayGo.contains(word)) missing.push_back(word);
            }
            if (!missing.empty()) {
                report(faults, "After " + fact.step + " " + document + " read " + text::join(missing, " ") +
                                   ", which is no longer stored");
            }
        }
        faults.insert(faults.begin(), chainFaults_.begin(), chainFaults_.end());
        chainFaults_.clear();
        return faults;
    }

    /// Whether each of them has written "paused" with this mark since.
    bool allPaused(const std::vector<std::string>& names, const std::string& mark) const {
        return std::ranges::all_of(names, [&](const std::string& name) {
            const auto found = paused_.find(name);
            return found != paused_.end() && found->second == mark;
        });
    }

    /// Of the headers that have no lines, those that no killed workstation explains. One may have been killed in a
    /// step that took the document up, or that had stored a new header and not told its key yet: one such each. The
    /// headers that a killed step took up are set aside first, so that none of them takes the place of one untold.
    std::vector<std::string> unexplained(const std::vector<DocumentKey>& withoutLines) {
        const auto inFlight = [&](const StepRecord& step) { return !step.done && killed_.contains(step.workstation); };
        std::vector<DocumentKey> untold;
        for (const DocumentKey& header : withoutLines) {
            const std::string document = keyText(header);
            if (std::ranges::any_of(steps_, [&](const auto& each) {
                    return inFlight(each.second) && each.second.documents.contains(document);
                })) {
                leftEmpty_.insert(document);
            } else {
                untold.push_back(header);
            }
        }
        std::vector<std::string> faults;
        std::set<std::string> used;
        for (const DocumentKey& header : untold) {
            const ClerkStep entering = header.symbol == "PZ"    ? ClerkStep::receipt
                                       : header.symbol == "MM-" ? ClerkStep::transfer
                                       : header.symbol == "PR"  ? ClerkStep::production
                                                                : ClerkStep::issue;
            // The header that it stored last, if it was killed before it could tell its key: a header that lost its
            // last line goes, and the next one may be stored under another number.
            if (std::ranges::any_of(steps_, [&](const auto& each) {
                    return inFlight(each.second) && each.second.kind == entering && used.insert(each.first).second;
                })) {
                leftEmpty_.insert(keyText(header));
            } else {
                const std::string fault = text::trim(header.fullNumber()) + " has no lines.";
                if (reported_.insert(fault).second) faults.push_back(fault + storyOf(keyText(header)));
            }
        }
        return faults;
    }

    /// The lines of the log that tell of the document, of the kills, and of the steps that the kills cut short.
    std::string storyOf(const std::string& document) const {
        std::set<long> cutShort;
        for (const auto& [name, step] : steps_) {
            if (!step.done && killed_.contains(step.workstation)) cutShort.insert(step.start);
        }
        std::ifstream in(path_, std::ios::binary);
        std::string story;
        long position = 0;
        for (std::string line; std::getline(in, line) && position < lines_;) {
            ++position;
            if (text::contains(line, " " + document) || line.starts_with("P kill") || cutShort.contains(position)) {
                story += "\n    " + line;
            }
        }
        return story;
    }

    int leftEmpty() const { return static_cast<int>(leftEmpty_.size()); }
    int started() const { return static_cast<int>(steps_.size()); }
    int finished() const { return finished_; }
    int facts() const { return facts_; }
    int confirmed() const { return confirmed_; }
    const std::map<std::string, int>& refusals() const { return refusals_; }

private:
    static DocumentKey keyOf(const std::string& text) {
        std::istringstream in(text);
        DocumentKey key;
        std::string symbol;
        char colon = 0;
        in >> key.year >> colon;
        std::getline(in, symbol, ':');
        in >> key.month >> colon >> key.number;
        key.symbol = Symbol(symbol);
        return key;
    }

    static ClerkStep kindNamed(const std::string& name) {
        for (int kind = 0; kind <= static_cast<int>(ClerkStep::order); ++kind) {
            if (nameOf(static_cast<ClerkStep>(kind)) == name) return static_cast<ClerkStep>(kind);
        }
        throw std::runtime_error("No step " + name);
    }

    void report(std::vector<std::string>& faults, const std::string& fault) {
        if (reported_.insert(fault).second) faults.push_back(fault);
    }

    void take(const std::string& line, long position) {
        std::istringstream in(line);
        std::string who, what, number;
        in >> who >> what >> number;
        const std::string step = who + "#" + number;
        if (what == "start") {
            std::string kind;
            in >> kind;
            steps_[step] = {.workstation = who, .kind = kindNamed(kind), .start = position};
        } else if (what == "touch") {
            std::string document;
            in >> document;
            steps_.at(step).documents.insert(document);
            touching_[document].insert(step);
        } else if (what == "fact") {
            std::string document;
            in >> document;
            Fact fact{step, position, {}};
            for (std::string word; in >> word;) fact.words.insert(word);
            if (const auto previous = latest_.find(document); previous != latest_.end()) {
                checkChain(document, previous->second, fact);
            }
            latest_[document] = std::move(fact);
            touching_[document].insert(step);
            ++facts_;
        } else if (what == "confirmed") {
            ++confirmed_;
        } else if (what == "done") {
            steps_.at(step).done = position;
            ++finished_;
        } else if (what == "paused") {
            paused_[who] = number;
        } else if (who == "P" && what == "kill") {
            killed_.insert(number);
        } else if (what == "refused") {
            std::string text;
            std::getline(in, text);
            ++refusals_[beginning(text::trim(text), 60)];
        }
    }

    /// Of two facts about a document in a row, what the first read must still be there for the second, unless a step
    /// that may remove it ran in between, a change of a line that had no quantity, or a review of a document that had
    /// no lines.
    void checkChain(const std::string& document, const Fact& before, const Fact& after) {
        const StepRecord& first = steps_.at(before.step);
        bool lineChanged = steps_.at(after.step).kind == ClerkStep::changeLine;
        bool reviewed = steps_.at(after.step).kind == ClerkStep::review;
        for (const std::string& other : touching_[document]) {
            const StepRecord& record = steps_.at(other);
            if (other == before.step || (record.done && *record.done < first.start)) continue;
            if (mayRemove(record.kind)) return;
            lineChanged = lineChanged || record.kind == ClerkStep::changeLine;
            reviewed = reviewed || record.kind == ClerkStep::review;
        }
        if (mayRemove(steps_.at(after.step).kind)) return;
        const std::set<std::string> later = identities(after.words);
        const std::set<std::string> mayGo = mayGoSince(before.words, document, lineChanged, reviewed);
        std::vector<std::string> missing;
        for (const std::string& word : before.words) {
            if (!later.contains(identity(word)) && !mayGo.contains(word)) missing.push_back(word);
        }
        if (!missing.empty()) {
            report(chainFaults_, before.step + " read " + text::join(missing, " ") + " in " + document + ", which " +
                                     after.step + " no longer found");
        }
    }

    fs::path path_;
    std::streamoff offset_ = 0;
    long lines_ = 0;
    std::map<std::string, StepRecord> steps_;
    std::map<std::string, std::set<std::string>> touching_;
    std::map<std::string, Fact> latest_;
    std::map<std::string, std::string> paused_;
    std::map<std::string, int> refusals_;
    std::set<std::string> reported_;
    std::set<std::string> killed_;
    std::set<std::string> leftEmpty_;
    std::vector<std::string> chainFaults_;
    int finished_ = 0;
    int facts_ = 0;
    int confirmed_ = 0;
};

/// The judge of the log, given a few lines of it over an empty firm.
class WorkstationsLog : public FirmTest {
protected:
    /// What it finds lost once it has read them all.
    std::vector<std::string> lostIn(const std::vector<std::string>& lines) { return readerOf(lines).lost(); }

    /// Of these headers without lines, those that the log does not explain.
    std::vector<std::string> unexplainedIn(const std::vector<std::string>& lines,
                                           const std::vector<DocumentKey>& withoutLines) {
        return readerOf(lines).unexplained(withoutLines);
    }

private:
    /// A judge that has read a log of these lines.
    LogReader readerOf(const std::vector<std::string>& lines) {
        const fs::path path = firm.storage().folder() / "log";
        fs::remove(path);
        {
            const Log log(path);
            for (const std::string& line : lines) log.write(line);
        }
        LogReader reader(path);
        reader.readOn();
        return reader;
    }
};

TEST_F(WorkstationsLog, EachHeaderLeftWithoutLinesHasAKilledStepOfItsOwn) {
    using Lines = std::vector<std::string>;
    const DocumentKey wz4{2025, Symbol("WZ"), 0, 4};
    const DocumentKey wz5{2025, Symbol("WZ"), 0, 5};
    // W1 was killed once it had stored a WZ, before it could tell its key; W3 as it took away the last line of WZ 4.
    const Lines issueUntold = {"W1 start 0 issue", "P kill W1"};
    const Lines removalCut = {"W3 start 0 removeLine", "W3 touch 0 2025:WZ:0:4", "P kill W3"};
    const Lines issueDone = {"W1 start 0 issue", "W1 done 0"};
    Lines both = issueUntold;
    both.insert(both.end(), removalCut.begin(), removalCut.end());
    const struct {
        std::string what;
        Lines log;
        std::vector<DocumentKey> withoutLines;
        std::size_t unexplained;
    } cases[] = {
        {"one taken up, one untold", both, {wz4, wz5}, 0},
        {"two untold by one step", issueUntold, {wz4, wz5}, 1},
        {"by a step that ended", issueDone, {wz5}, 1},
        {"a PZ by an issue", issueUntold, {{2025, Symbol("PZ"), 0, 5}}, 1},
    };
    for (const auto& each : cases) {
        const std::vector<std::string> found = unexplainedIn(each.log, each.withoutLines);
        EXPECT_EQ(found.size(), each.unexplained) << each.what << ": " << text::join(found, "; ");
    }
}

TEST_F(WorkstationsLog, AReviewTakesAwayOnlyAHeaderWithoutLines) {
    using Lines = std::vector<std::string>;
    const auto then = [](std::initializer_list<Lines> parts) {
        // W1 was killed once it had stored the header of 2025:PZ:0:9, before it could tell its key.
        Lines log = {"W1 start 0 receipt", "P kill W1"};
        for (const Lines& part : parts) log.insert(log.end(), part.begin(), part.end());
        return log;
    };
    // What a read found: the words after the key.
    const std::string emptyHeader = " D2025:PZ:0:9=0,0,-,0";
    const std::string withALine = emptyHeader + " L7=2025:PZ:0:9,DESKA,3,20";
    // A step of W2 that cannot remove the document reads it.
    const auto readBy = [](const std::string& number, const std::string& words) {
        return Lines{"W2 start " + number + " correction", "W2 touch " + number + " 2025:PZ:0:9",
                     "W2 fact " + number + " 2025:PZ:0:9" + words, "W2 done " + number};
    };
    const Lines readEmpty = readBy("0", emptyHeader);
    const Lines readWithALine = readBy("0", withALine);
    // A review of W3 opens it for editing and reads it back.
    const auto reviewFinding = [](const std::string& words) {
        return Lines{"W3 start 0 review", "W3 touch 0 2025:PZ:0:9", "W3 fact 0 2025:PZ:0:9" + words, "W3 done 0"};
    };
    const Lines review = reviewFinding("");
    const Lines reviewKilled = {"W3 start 0 review", "W3 touch 0 2025:PZ:0:9", "P kill W3"};
    const Lines correctionFindsItGone = {"W4 start 0 correction", "W4 touch 0 2025:PZ:0:9", "W4 fact 0 2025:PZ:0:9",
                                         "W4 done 0"};
    const struct {
        std::string what;
        Lines log;
        bool lost;
    } cases[] = {
        {"an empty header, and a review after", then({readEmpty, review}), false},
        {"an empty header, and a review killed after", then({readEmpty, reviewKilled}), false},
        {"an empty header, and a review before",
         then({reviewFinding(emptyHeader), readBy("1", emptyHeader), correctionFindsItGone}), true},
        {"an empty header, and a correction after", then({readEmpty, correctionFindsItGone}), true},
        {"a header with a line, and a review after", then({readWithALine, review}), true},
        {"a header with a line, and a review killed after", then({readWithALine, reviewKilled}), true},
    };
    for (const auto& each : cases) {
        const std::vector<std::string> lost = lostIn(each.log);
        EXPECT_EQ(!lost.empty(), each.lost) << each.what << ": " << text::join(lost, "; ");
    }
}

class Workstations : public FirmTest {
protected:
    struct Running {
        std::string name;
        pid_t process;
    };

    Workstations() {
        changeFirm([](CompanySettings& company) { company.wersjaSieciowa = true; });
        opening_ = stockTheGoods(firm);
    }

    ~Workstations() override {
        for (const Running& each : running_) ::kill(each.process, SIGKILL);
        for (const Running& each : running_) ::waitpid(each.process, nullptr, 0);
        if (!HasFailure()) fs::remove_all(control_);
    }

    void start() {
        const std::string name = "W" + std::to_string(++started_);
        const fs::path output = control_ / (name + ".out");
        std::vector<std::string> variables;
        for (char** each = environ; *each; ++each) {
            const std::string variable = *each;
            if (!variable.starts_with("GTEST_")) variables.push_back(variable);
        }
        const Connection::Options& options = firm.storage().options();
        variables.push_back(std::string(folderVariable) + "=" + options.folder.string());
        variables.push_back(std::string(urlVariable) + "=" + options.url);
        variables.push_back(std::string(controlVariable) + "=" + control_.string());
        variables.push_back(std::string(nameVariable) + "=" + name);
        variables.push_back(std::string(seedVariable) + "=" + std::to_string(seed_ * 1000 + started_));
        variables.push_back(std::string(parentVariable) + "=" + std::to_string(::getpid()));
        std::vector<char*> environment;
        for (std::string& variable : variables) environment.push_back(variable.data());
        environment.push_back(nullptr);

        std::string program = fs::read_symlink("/proc/self/exe");
        std::string filter = "--gtest_filter=WorkstationAtWork.*";
        std::string color = "--gtest_color=no";
        char* arguments[] = {program.data(), filter.data(), color.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t process = 0;
        const int failed = ::posix_spawn(&process, program.c_str(), &actions, nullptr, arguments, environment.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) throw std::runtime_error("Cannot start a workstation");
        running_.push_back({name, process});
    }

    /// Reaps those that ended on their own, which is a fault, and starts others in their place.
    void replaceEnded() {
        for (auto each = running_.begin(); each != running_.end();) {
            int status = 0;
            if (::waitpid(each->process, &status, WNOHANG) != each->process) {
                ++each;
                continue;
            }
            ended(*each, status);
            each = running_.erase(each);
            start();
        }
    }

    void ended(const Running& workstation, int status) {
        const std::string how = WIFSIGNALED(status) ? "was ended by signal " + std::to_string(WTERMSIG(status))
                                                    : "ended with status " + std::to_string(WEXITSTATUS(status));
        std::string output = contentOf(control_ / (workstation.name + ".out"));
        if (output.size() > 6000) output = "…" + output.substr(output.size() - 6000);
        broken_.push_back(workstation.name + " " + how + ":\n" + output);
    }

    void killOne() {
        const auto victim = running_.begin() + any(static_cast<int>(running_.size()));
        ::kill(victim->process, SIGKILL);
        ::waitpid(victim->process, nullptr, 0);
        log_->write("P kill " + victim->name);
        running_.erase(victim);
        ++kills_;
    }

    void restartServer() {
        log_->write("P restart");
        const std::string command = environment("SPICHRZ_TEST_PG_CTL") + " restart -m immediate >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        ++restarts_;
        // The call that finds the connection lost throws; the next one connects again.
        try {
            (void)from(obrotyd::table).count();
        } catch (const Failure&) {
        }
    }

    /// Lets every workstation end its step, and keeps them waiting while the books are checked.
    void whenQuiet(const std::function<void()>& check) {
        const std::string mark = std::to_string(++pauses_);
        {
            std::ofstream(control_ / "pause.new") << mark;
            fs::rename(control_ / "pause.new", control_ / "pause");
        }
        const auto until = Clock::now() + std::chrono::seconds(2 * secondsToAStep);
        while (true) {
            replaceEnded();
            reader_.readOn();
            std::vector<std::string> names;
            for (const Running& each : running_) names.push_back(each.name);
            if (reader_.allPaused(names, mark)) break;
            if (Clock::now() > until) {
                for (const Running& each : running_) {
                    if (!reader_.allPaused({each.name}, mark)) ::kill(each.process, SIGALRM);
                }
                std::this_thread::sleep_for(std::chrono::seconds(3));
                replaceEnded();
                broken_.push_back("Not every workstation came to rest within " + std::to_string(2 * secondsToAStep) +
                                  " s.");
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        check();
        fs::remove(control_ / "pause");
    }

    void checkTheFirm(const std::string& when) {
        std::vector<DocumentKey> withoutLines;
        std::vector<std::string> faults = brokenRules(opening_, &withoutLines);
        emptyNow_ = static_cast<int>(withoutLines.size());
        for (const std::vector<std::string>& more : {reader_.unexplained(withoutLines), reader_.lost()}) {
            faults.insert(faults.end(), more.begin(), more.end());
        }
        for (const std::string& fault : faults) {
            if (seen_.insert(fault).second) broken_.push_back(when + ": " + fault);
        }
    }

    void stopAll() {
        std::ofstream(control_ / "stop") << "stop";
        const auto until = Clock::now() + std::chrono::seconds(2 * secondsToAStep);
        while (!running_.empty()) {
            for (auto each = running_.begin(); each != running_.end();) {
                int status = 0;
                if (::waitpid(each->process, &status, WNOHANG) != each->process) {
                    ++each;
                    continue;
                }
                if (status != 0) ended(*each, status);
                each = running_.erase(each);
            }
            if (Clock::now() > until) {
                for (const Running& each : running_) ::kill(each.process, SIGALRM);
                std::this_thread::sleep_for(std::chrono::seconds(3));
                broken_.push_back("Not every workstation ended within " + std::to_string(2 * secondsToAStep) + " s.");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    int any(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }

    static fs::path makeControlFolder() {
        std::string pattern =
            (::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + std::string("/spichrz-ws-XXXXXX");
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
        return pattern;
    }

    std::map<GoodsKey, Decimal> opening_;
    const unsigned seed_ = static_cast<unsigned>(fromEnvironment("SPICHRZ_WORKSTATION_SEED", 2025));
    std::mt19937 random_{seed_};
    const fs::path control_ = makeControlFolder();
    std::optional<Log> log_{control_ / "log"};
    LogReader reader_{control_ / "log"};
    std::vector<Running> running_;
    int started_ = 0;
    int kills_ = 0;
    int restarts_ = 0;
    int pauses_ = 0;
    int emptyNow_ = 0;
    std::vector<std::string> broken_;
    std::set<std::string> seen_;
};

TEST_F(Workstations, FourAtOnceLoseNothingConfirmedWhenOneIsKilled) {
    const int kills = fromEnvironment("SPICHRZ_WORKSTATION_KILLS", 10);
    const bool restart = kills >= 200 && TestStorage::onServer() && !environment("SPICHRZ_TEST_PG_CTL").empty();
    const auto began = Clock::now();
    while (running_.size() < workstations) start();

    while (kills_ < kills && broken_.size() < 20) {
        ::alarm(4 * secondsToAStep);
        const auto until = Clock::now() + std::chrono::milliseconds(300 + any(4000));
        while (Clock::now() < until) {
            replaceEnded();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        killOne();
        if (restart && restarts_ == 0 && kills_ >= kills / 2) restartServer();
        start();
        whenQuiet([&] { checkTheFirm("After kill " + std::to_string(kills_)); });
    }
    stopAll();
    reader_.readOn();
    checkTheFirm("At the end");

    const std::string digest = digestOfTheBooks();
    if (!TestStorage::onServer()) {
        // Only the DBF files are left when the copy has gone.
        firm.storage().close();
        fs::remove(firm.storage().folder() / "spichrz.sqlite");
        firm.storage().reopen();
        checkTheFirm("Built anew from the DBF files");
        if (digestOfTheBooks() != digest) broken_.push_back("The DBF files do not hold what the copy held.");
    }

    // A line is stored as soon as its item is chosen, and its quantity when its dialog is confirmed.
    const auto unconfirmedLines =
        from(obrotyt::table).where(oneOf(obrotyt::SYMBOL, {"PZ", "WZ"}) && obrotyt::ILOSC == Decimal()).count();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - began).count();
    std::cout << "Steps: " << reader_.finished() << " of " << reader_.started() << ", read back " << reader_.facts()
              << " times (" << reader_.confirmed() << " documents named only by the program); kills " << kills_
              << ", restarts " << restarts_ << ", workstations " << started_ << ", documents "
              << from(obrotyd::table).count() << " (" << reader_.leftEmpty()
              << " left without lines by a killed workstation, " << emptyNow_ << " of them still at the end), "
              << unconfirmedLines << " lines without a quantity, " << seconds << " s\n";
    if (std::getenv("SPICHRZ_DAY_REFUSALS")) {
        for (const auto& [refusal, count] : reader_.refusals()) std::cout << count << " × " << refusal << "\n";
    }
    EXPECT_THAT(broken_, testing::IsEmpty()) << "The log and what each workstation wrote are in " << control_;
    EXPECT_GT(reader_.finished(), 4 * workstations);
}

}  // namespace
}  // namespace sp::test
