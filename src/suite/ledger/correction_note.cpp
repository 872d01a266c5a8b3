/*
 * Defines the register of correcting notes: its list, its form and the numbering of new rows. A
 * note started from an invoice is filled by noteOnInvoice and opened in the same form, where the
 * user adds the two texts. The form receives numberNote as its numbering, so the number follows
 * the date the user settles on.
 */
#include "suite/ledger/correction_note.h"

#include "suite/fields/customer_field.h"

namespace sp {

namespace {

using Form = EdycjaKartoteki;

void addNoteFields(Form& form) {
    using namespace noty;
    auto& date = form.date("Data noty", DATA);
    form.required();
    // Numbers count within ROK, so a stored note moved to another year would carry a number from
    // the wrong series. A new note has no number yet and may take any date.
    form.check(
        date, [&] { return form.nowy() || date.pobierzDana().year() == form.rekord()[ROK]; },
        "Noty nie można przenieść do innego roku.");
    form.add<PoleKlienta>("Kontrahent", NAZWA_SKR, Form::wide);
    form.required();
    form.text("Numer faktury", FAKTURA);
    form.required();
    form.tick("Faktura korygująca", KOREKTA);
    form.date("Data faktury", DATA_FAKT);
    form.date("Data dokumentu", DATA_DOK);
    form.memo("Treść korygowana", BYLO);
    form.required();
    form.memo("Treść prawidłowa", POWINNO);
    form.required();
    form.numbering = numberNote;
}

}  // namespace

void numberNote(Row& note) {
    using namespace noty;
    // The year must be set before the search, which filters on it. A note dated in March 2025 is
    // numbered among the notes of 2025.
    note[ROK] = note[DATA].year();
    note[NUMER] = from(table).where(ROK == note[ROK]).nextFree(NUMER);
}

// BYLO and POWINNO stay empty on purpose: the form requires both, so the user has to write them
// before saving.
Row noteOnInvoice(std::string_view customer, bool correction, std::string_view invoice, Date invoiceDate,
                  Date documentDate) {
    using namespace noty;
    Row note(table);
    note[DATA] = today();
    note[NAZWA_SKR] = customer;
    note[KOREKTA] = correction;
    note[FAKTURA] = invoice;
    note[DATA_FAKT] = invoiceDate;
    note[DATA_DOK] = documentDate;
    return note;
}

const Kartoteka& correctionNoteRegister() {
    using namespace noty;
    // Sorting uses the year and then the number as fields, because as text "10/2025" would come
    // before "9/2025".
    static const Kartoteka kind{
        .title = "Noty korygujące",
        .newTitle = "Nowa nota korygująca",
        .editTitle = "Edycja noty korygującej",
        .rows = [] { return from(table); },
        .columns = {{"Numer",
                     10,
                     [](const Row& row) { return std::to_string(row[NUMER]) + "/" + std::to_string(row[ROK]); },
                     {.order = {ROK, NUMER}}},
                    {"Data", 10, DATA},
                    {"Kontrahent", 25, NAZWA_SKR},
                    {"Numer faktury", 25, FAKTURA},
                    {"Data faktury", 11, DATA_FAKT}},
        .form = addNoteFields,
        .prefill = [](Row& row) { row[DATA] = today(); },
    };
    return kind;
}

void EdycjaNotyKorygujacej::utworzNaPodstawieDokumentuSpichrzowego(std::string_view customer, bool correction,
                                                                   std::string_view invoice, Date invoiceDate,
                                                                   Date documentDate) {
    open<EdycjaNotyKorygujacej>(noteOnInvoice(customer, correction, invoice, invoiceDate, documentDate));
}

}  // namespace sp
