#pragma once

#include "data/symbol.h"
#include "platform/files/epp_file.h"

namespace sp {

/// Writes rows of `EKSPORT` to an EDI++ file; see docs/file-formats.md.
class EksporterDokumentuSpichrzowegoEpp {
public:
    explicit EksporterDokumentuSpichrzowegoEpp(std::filesystem::path path);

    void rekord(const Row& staged);
    /// Only now is the file written, whole or not at all; throws `Failure`.
    void zakoncz() const { file_.zamknij(); }

private:
    void writeIdentity(const Row& staged);
    void writeTerms(const Row& staged);
    void writeRate(std::string_view label, Decimal percent, Decimal net, Decimal vat = 0);

    PlikEpp file_;
};

/// What EDI++ calls the staged document.
Symbol eppDocumentType(const Row& staged);

}  // namespace sp
