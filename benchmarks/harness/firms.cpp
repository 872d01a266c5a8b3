/*
 * Prepares a firm that the rows may change freely, from a kept original that is generated only
 * when the cache lacks it. The original is a folder of files or a PostgreSQL dump, and the heavy
 * steps run as separate commands or as child processes of this same program.
 */
#include "harness/firms.h"

#include <unistd.h>

#include "harness/bench.h"
#include "harness/process.h"
#include "host/demo/demo_firm.h"

namespace sp::bench {

namespace fs = std::filesystem;

FirmCopy::FirmCopy(const fs::path& cache, const std::string& size, const std::string& server)
    : size(size), folder(cache / ("copy-" + size)) {
    // The year and the edition are part of the name, so a new one of either leads to a fresh firm:
    // large, 2025 and 3 give large-2025-edition3.
    const std::string name =
        size + "-" + std::to_string(benchmarkDay().year()) + "-edition" + std::to_string(demoFirmEdition);
    fs::create_directories(cache);
    fs::remove_all(folder);
    if (server.empty()) {
        copyFiles(cache / name);
    } else {
        restoreDatabase(cache / (name + ".dump"), server);
    }
    // Or the first rows would share the disk with the copying.
    ::sync();
}

FirmCopy::~FirmCopy() {
    std::error_code ignored;
    // The error code keeps the destructor from throwing. A database stays on the server until the
    // next copy of that size drops it.
    fs::remove_all(folder, ignored);
}

void FirmCopy::copyFiles(const fs::path& kept) {
    if (!fs::exists(kept)) {
        generate(folder);
        // The firm gets its kept name only after generate() has returned. The rename also takes
        // folder away, which cp needs: it would copy into an existing folder instead of creating
        // it.
        fs::rename(folder, kept);
    }
    runCommand({"cp", "-a", "--reflink=auto", kept, folder});
    // The first opening builds the SQLite copy, which is no row's work.
    runCommand({self(), "--open", size, folder, ""});
}

void FirmCopy::restoreDatabase(const fs::path& kept, const std::string& server) {
    const std::string database = "spichrz_bench_" + size;
    runCommand({"psql", "-qX", server, "-c", "SET client_min_messages = error", "-c",
                "DROP DATABASE IF EXISTS " + database, "-c", "CREATE DATABASE " + database});
    // Must be set before generate(), which passes it to the child process.
    url = server + (server.find('?') == std::string::npos ? "?" : "&") + "dbname=" + database;
    fs::create_directories(folder);
    if (fs::exists(kept)) {
        runCommand({"pg_restore", "--no-owner", "--jobs=4", "-d", url, kept});
    } else {
        generate(folder);
        runCommand({"pg_dump", "-Fc", "-Z1", "-f", folder / "dump", url});
        fs::rename(folder / "dump", kept);
    }
    // Gives the planner fresh statistics and writes out changed pages now, not during the first
    // rows.
    runCommand({"psql", "-qX", url, "-c", "VACUUM ANALYZE", "-c", "CHECKPOINT"});
}

void FirmCopy::generate(const fs::path& into) const {
    std::fprintf(stderr, "Generating the %s firm on %s...\n", size.c_str(), url.empty() ? "DBF files" : "PostgreSQL");
    fs::create_directories(into);
    runCommand({self(), "--generate", size, into, url});
}

}  // namespace sp::bench
