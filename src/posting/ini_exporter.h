#pragma once

#include "posting/posting_rules.h"

namespace sp {

/// Writes rows of `EKSPORT` to the suite's own interchange file, a section each; see docs/file-formats.md.
class EksporterDokumentuSpichrzowegoQn {
public:
    explicit EksporterDokumentuSpichrzowegoQn(std::filesystem::path path) : path_(std::move(path)) {}

    void rekord(const Row& staged);
    /// Only now is the file written, whole or not at all; throws `Failure`.
    void zakoncz() const { file_.save(path_); }

private:
    void set(std::string_view key, std::string_view value) { file_.update(section_, key, value); }
    void writeAmounts(const Row& staged);
    void writeRates(const Row& staged, bool transitional);
    void writeCustomer(const Row& staged);
    void writeTerms(const Row& staged);
    void writeRule(const Symbol& symbol);

    std::filesystem::path path_;
    IniFile file_;
    PostingRules rules_;
    int count_ = 0;
    std::string section_;
};

}  // namespace sp
