// Writes the first corpus of each fuzz target, with the program's own writers: fuzz_seeds FOLDER makes FOLDER/dbf,
// FOLDER/transfer_file and so on.

#include <cstdio>

#include "core/posting_scheme.h"
#include "data/notes.h"
#include "fuzz_files.h"
#include "fuzz_firm.h"
#include "platform/storage/connection.h"
#include "platform/storage/dbf/dbf_file.h"
#include "platform/storage/engine/cell.h"
#include "platform/storage/storage.h"
#include "warehouse_documents/transfer_file.h"

namespace sp::fuzz {
namespace {

namespace fs = std::filesystem;
using storage::DbfFile;

void seed(const fs::path& folder, std::string_view name, std::string_view bytes) {
    // Does nothing when the folder exists, so several seeds can share one.
    fs::create_directories(folder);
    put(folder / name, bytes);
}

/// With fewer records, or with the fields of an older declaration, which the target widens and completes.
std::string dbfFile(bool withRecords, bool older = false) {
    const fs::path path = scratch() / "towar.dbf";
    // Every call uses the same path with other fields, so both files go first and prepare() starts
    // from nothing.
    fs::remove(path);
    fs::remove(storage::MemoFile::besides(path));
    // The loop below reaches these by position, so the order here and the indexes there must
    // change together.
    std::vector<AnyField> fields{textField("NAZWA", 10), memoField("OPIS"),           dateField("DATA"),
                                 boolField("ZNAK"),      decimalField("CENA", 12, 2), storage::idField};
    // Against the declaration in dbf_fuzz.cpp, NAZWA is 6 wide instead of 10, CENA is 7 with 1
    // decimal instead of 12 with 2, and OPIS, DATA and ZNAK are absent.
    if (older) fields = {textField("NAZWA", 6), storage::idField, decimalField("CENA", 7, 1)};
    DbfFile::prepare(path, fields);
    {
        // The inner block closes the file before contents() reads it back.
        DbfFile file(path);
        // Without records the loop body never runs, which leaves a file with a header and no rows.
        for (int id = 1; withRecords && id <= 3; ++id) {
            std::string record = file.blankRecord();
            file.putText(record, file.column(fields[0]), id == 2 ? "Żółć" : "Deska");
            if (older) {
                file.putNumber(record, file.column(fields[1]), fields[1], id);
                file.putNumber(record, file.column(fields[2]), fields[2], 125 * id);
                // count() is the place after the last record, so the three rows land at 0, 1 and
                // 2.
                file.write(file.count(), record);
                continue;
            }
            file.putText(record, file.column(fields[1]), id == 3 ? "" : "Sosnowa, \r\nheblowana");
            // A date goes in as year, month and day in one number: 18 March 2025 is 20250318.
            file.putNumber(record, file.column(fields[2]), fields[2], 20250318);
            file.putNumber(record, file.column(fields[3]), fields[3], id % 2);
            file.putNumber(record, file.column(fields[4]), fields[4], -1250 * id);
            file.putNumber(record, file.column(fields[5]), fields[5], id);
            // The mark is set in the record's bytes, so it must come before write(). The seed then
            // holds a deleted row, which readAll() in the target skips.
            if (id == 3) DbfFile::setDeleted(record, true);
            file.write(file.count(), record);
        }
        file.sync();
    }
    if (older) return contents(path);
    // The older form has no memo field and returned above without a separator, which the target
    // takes as a DBF alone.
    return contents(path) + std::string(memoSeparator) + contents(storage::MemoFile::besides(path));
}

/// The files of a small firm, in the form that dbf_folder_fuzz reads.
std::string firmFolder(bool withHeaders) {
    const fs::path folder = scratch() / "firma";
    fs::remove_all(folder);
    {
        // Not named again, yet it has to live through the loop, as append() and remove() are given
        // no connection. The block ends it before the files are read.
        const Connection connection({.folder = folder, .tables = {&items, &headers}});
        for (int number = 1; number <= 3; ++number) {
            Row item(items);
            item[INDEX] = "DESKA" + std::to_string(number);
            item[NAZWA] = number == 2 ? "Żółta deska" : "Deska";
            item[OPIS] = number == 3 ? "" : "Sosnowa\r\nheblowana";
            item[STAN] = Decimal::parse("12.5").value() * number;
            item[DATA] = Date(2025, 3, number);
            item[USLUGA] = number == 2;
            item[NUMER] = number;
            const Row stored = append(item);
            // remove() takes the stored row, so the item is appended first. Its header is still
            // written below, and so refers to a removed item.
            if (number == 3) remove(stored);
            if (!withHeaders) continue;
            Row header(headers);
            // HEADERS keeps a folder per year, and firmFiles names only 2025; rows of another year
            // would not reach the seed.
            header[ROK] = 2025;
            header[NUMER] = number;
            header[INDEX] = item[INDEX];
            header[OPIS] = "Notatka " + std::to_string(number);
            append(header);
        }
    }
    std::string input;
    for (const std::string_view file : firmFiles) {
        // The target matches parts to firmFiles by position, so a missing file ends the input;
        // skipping it would give the next one the wrong name.
        if (!fs::exists(folder / file)) break;
        // Separators stand only between files: three files have two.
        if (file != firmFiles.front()) input += fileSeparator;
        input += contents(folder / file);
    }
    return input;
}

DokumentMM transfer() {
    DokumentMM document{.key = {2025, "MM-", 0, 15}, .cKontrahent = "ALFA", .dDataDokumentu = Date(2025, 3, 18)};
    document.aTowar.push_back({{"01", "DESKA"}, "Deska sosnowa", "szt.", Decimal::parse("12.5").value(), 4, 22});
    // The angle brackets here and the ampersand in the notes are signs that XML reserves, so the
    // seed carries them through encode().
    document.aTowar.push_back({{"02", "GWÓŹDŹ"}, "Gwóźdź <10>", "kg", Decimal::parse("0.35").value(), 1, 7});
    document.cNotatki = "Na budowę & z powrotem";
    return document;
}

}  // namespace
}  // namespace sp::fuzz

int main(int argc, char** argv) {
    using namespace sp;
    using namespace sp::fuzz;
    // The program's own name counts as one argument, so 2 means exactly one folder was given.
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];

    // Each call returns its bytes before the next one replaces the shared scratch file.
    seed(folder / "dbf", "records", dbfFile(true));
    seed(folder / "dbf", "empty", dbfFile(false));
    seed(folder / "dbf", "older", dbfFile(true, true));

    seed(folder / "dbf_folder", "items-and-headers", firmFolder(true));
    seed(folder / "dbf_folder", "items", firmFolder(false));

    seed(folder / "transfer_file", "two-lines", transfer_file::encode(transfer()));
    // The same document with a month in its key, no lines and an empty date, so the seeds cover
    // both a filled and a bare form.
    DokumentMM monthly = transfer();
    monthly.key.month = 3;
    monthly.aTowar.clear();
    monthly.dDataDokumentu = {};
    seed(folder / "transfer_file", "no-lines", transfer_file::encode(monthly));

    seed(folder / "invoice_file", "plain",
         "[FAKTURA]\r\nNUMER=Kolejny wolny\r\nDATA_FAKTURY=18.03.2025\r\nKONTRAHENT=ALFA\r\n"
         "FORMA_PŁATNOŚCI=Przelew 14 dni\r\n\r\n[POZYCJA01]\r\nSPICHRZ=01\r\nINDEKS=MONTAZ\r\nILOŚĆ=2\r\n"
         "CENA=150.00\r\n\r\n[POZYCJA02]\r\nSPICHRZ=01\r\nINDEKS=DESKA\r\nNAZWA=Deska\r\nRABAT=5,5\r\n");
    // Differs from the plain seed in form too: a comment line first, a lower-case section, bare
    // line feeds, two ways of writing a date, a decimal comma and items that start at 03.
    seed(folder / "invoice_file", "currency",
         "; z innego programu\n[faktura]\nNUMER=12\nTRZECI_CZŁON=A\nDATA_FAKTURY=2025-03-18\nKONTRAHENT=BETA\n"
         "TYP_TRANSAKCJI=Sprzedaż krajowa\nDATA_DOSTAWY=17.03.2025\nTERMIN_ZAPŁATY=01.04.2025\nWALUTA=EUR\n"
         "KURS=4,2512\nTABELA=52/A/NBP/2025\nTABELA Z DNIA=17.03.2025\nZAPŁACONO=100\n[POZYCJA03]\nSPICHRZ=01\n");
    // The first value begins with 0xA3, which cannot start a UTF-8 letter, so this text is not
    // valid UTF-8. A hex escape swallows every hex digit after it; here a backslash ends each one.
    seed(folder / "invoice_file", "code-page-1250",
         "[FAKTURA]\r\nKONTRAHENT=\xA3\xD3\xA6\xE6\r\n[POZYCJA01]\r\nSPICHRZ=01\r\nINDEKS=\xB3\xF3\x9C\r\n");

    seed(folder / "posting_rules", "all",
         "[Księgowanie automatyczne]\r\nWZ=731\r\nPZ=301-1\r\nFA=0\r\n\r\n[Rozrachunki automatyczne]\r\nWZ=201\r\n"
         "KFW=202-2\r\n\r\n[Opis zdarzenia gospodarczego]\r\nWZ=Sprzedaż towarów\r\nKPZ=Zwrot\r\n");

    seed(folder / "notes", "two-parts", zakodujNotatki({"Było: 10 szt.", "Powinno być:\r\n12 szt. \\ razem"}));
    // Written without zakodujNotatki(), as the plain single text that dekodujNotatki() must also
    // take.
    seed(folder / "notes", "one-text", "Dostawa do magazynu\r\nw Radomiu");

    // The rows differ in length and PZ has a zero in the middle, so accounts that are left out or
    // zero get into the XML seed as well.
    seed(folder / "posting_scheme", "accounts",
         SchematKsiegowania::fromArray({{"WZ", 731, 221, 201}, {"KWZ", 731}, {"PZ", 301, 0, 202}, {"FA", 700, 222}})
             .toXml());
    seed(folder / "posting_scheme", "default", SchematKsiegowania().toXml());
    return 0;
}
