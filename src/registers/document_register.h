#pragma once

#include "data/document_tables.h"
#include "lines/lines_grid.h"
#include "platform/ui/filter.h"
#include "platform/ui/plan.h"
#include "platform/ui/search_window.h"

namespace sp {

/// The base of the registers of document headers: the list, the lines of its current document beneath, a filter, and
/// what can be done with a document. A register says which headers it lists and, in its `init`, fills in three tables:
///
///     criteria::customer(filtr_);
///     przegladarka_.setColumns({columns::documentNumber(), columns::customer(30)});
///     addButtons({previewButton(), {"Księguj", Icon::Post, Key::F7, onDocument(Ksieguj)}, filterButton()});
///     startAtEnd();
class PlanDokumentow : public PlanPodwojny {
public:
    /// Leaves the sums out when they would add up different currencies.
    void drukuj() override;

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

    /// The headers on show while no criterion is on.
    virtual Condition listed() const = 0;

    /// Reads the list by `listed` and the filter.
    void aktualizujFiltr();
    /// The same, and goes to the last row.
    void startAtEnd();

    /// Runs on the current header and then re-reads the list; does nothing in an empty one.
    Action onDocument(std::function<void(const Row&)> action);

    // "Podgląd" F3, "Drukuj" F5, "Filtry" F6, "Wyszukaj" F9.
    Button previewButton();
    Button printButton();
    Button filterButton();
    Button searchButton(std::vector<OknoSzukania::InFields> places = {{"Kontrahent", {obrotyd::NAZWA_SKR}}});

    void aktualizujPrzegladarkeDodatkowa(const std::optional<Row>& current) override;
    std::vector<std::string> printedSubtitle() const override;

    QueryFilter filtr_;

private:
    PrzegladarkaDokumentow lines_;
};

}  // namespace sp
