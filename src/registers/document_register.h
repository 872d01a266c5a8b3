#pragma once

#include "data/document_tables.h"
#include "lines/lines_grid.h"
#include "registers/header_register.h"

namespace sp {

/// The base of the registers of document headers: the list, the lines of its current document beneath, a filter, and
/// what can be done with a document. A register says which headers it lists and, in its `init`, fills in three tables:
///
///     criteria::customer(filtr_);
///     przegladarka_.setColumns({columns::documentNumber(), columns::customer(30)});
///     addButtons({previewButton(), {"Księguj", Icon::Post, Key::F7, onDocument(Ksieguj)}, filterButton()});
///     startAtEnd();
class PlanDokumentow : public HeaderRegister {
public:
    // What can be done with a document, given its header.
    static void Podglad(const Row& header);
    static void Edytuj(const Row& header);
    static void Klonuj(const Row& header);
    static void Ksieguj(const Row& header);
    static void Korekta(const Row& header);
    static void Naglowek(const Row& header);
    static void Fakturowanie(const Row& header);
    static void Paragon(const Row& header);
    static void WyszukajDokumentKsiegowy(const Row& header);
    static void ZmienStanKsiegowania(const Row& header);

    /// On DBF the folder of the accounting year; on a server, the headers in which this date falls into that year.
    static Condition ofAccountingYear(const Field<Date>& date = obrotyd::DATA_DOK);
    /// On DBF the folder of the accounting year; on a server, every year.
    static Condition ofOpenFolder();

protected:
    /// Enter on a row previews its document, until the register says otherwise.
    explicit PlanDokumentow(std::string_view title, Size size = {795, 500});

    void aktualizujPrzegladarkeDodatkowa(const std::optional<Row>& current) override;

private:
    PrzegladarkaDokumentow lines_;
};

}  // namespace sp
