// The header editor's checks and writes.

#include "data/customer_tables.h"
#include "data/document_tables.h"
#include "data/lookups.h"
#include "data/sections.h"
#include "entry/header_editor.h"
#include "entry/renumbering.h"
#include "numbering/number_claim.h"
#include "platform/values/text.h"

namespace sp {

// Callers compare the result with the stored key: when the two are equal, the document is not
// renumbered and its number is not validated again.
DocumentKey EdycjaNaglowka::editedKey() const {
    DocumentKey stored = DocumentKey::of(rekord());
    if (!CzyNumerFaktury()) {
        // A number given by the month keeps its month in a firm that has since gone over to yearly numbers.
        return !numer_.hasMonth() && numer_.numer() == stored.number ? stored : numer_.pobierzDana();
    }

    // An invoice's own key is not shown. It only follows the invoice number into another month.
    const int month = numerFaktury_.miesiac();
    // Either month counts as unchanged, the invoice's stored one or the one in the document's key,
    // so a document whose two months already differ is not moved by an unrelated edit.
    const bool sameMonth = month == rekord()[obrotyd::FAKT_MIES] || month == stored.month;
    if (numerFaktury_.czyDowolny() || !numerFaktury_.hasMonth() || sameMonth) return stored;
    const NumberSequence sequence{stored.year, symbol_, month};
    // The number is kept if it is free in the new month. Number 7 moved from month 3 to month 4
    // stays 7, or takes the next key of month 4 when 7 is taken there.
    if (NumeracjaDokumentowSpichrzu.wolny(sequence, stored.number)) return {stored.year, symbol_, month, stored.number};
    return nextDocumentKey(sequence);
}

// The first failing check ends the run, so the user deals with one field at a time. The number
// checks come last.
bool EdycjaNaglowka::PolaWypelnione() {
    if (!checkDates()) return false;
    if (kurs_.enabled() && kurs_.pobierzDana().isZero()) {
        return nieprawidlowePole("Pole kursu nie zostało wypełnione", kurs_);
    }
    const bool receipt = rekord()[obrotyd::LPARA];
    if (receipt && dataFaktury_.enabled() && symbol_.in(symbols::customerIssues) &&
        dataFaktury_.pobierzDana() < data_.pobierzDana()) {
        nieprawidlowePole("Data paragonu nie może być mniejsza od daty dokumentu.", dataFaktury_);
        dataFaktury_.ustawDana(poprzedniaDataFaktury_ = rekord()[obrotyd::DATA_DOK]);
        return false;
    }
    // A receipt passes without a form of payment, and so does a document whose payment field is
    // disabled.
    if (!receipt && formaPlatnosci_.enabled() && formaPlatnosci_.brakWartosci()) {
        return nieprawidlowePole("Podaj formę płatności.", formaPlatnosci_);
    }
    if (kontrahent_.rekord()[klient::BLOKADA]) {
        return niepowodzenie("Nie można zmienić kontrahenta, gdyż został on zablokowany.");
    }
    return checkNumbers();
}

bool EdycjaNaglowka::checkDates() {
    // Whichever of them dates the document or its lines.
    PoleDaty& source = data_.enabled() ? data_ : dataFaktury_;
    // The value tested is that of `data_` in both cases. Just the field pointed out to the user
    // changes, because a disabled one could not be corrected.
    if (data_.brakWartosci()) return nieprawidlowePole("Podaj datę dokumentu.", source);
    // A missing date is refused only if the stored header had one, so an issued document that was
    // stored without it can still be edited.
    if (issued() && dataFaktury_.brakWartosci() && !rekord()[obrotyd::DATA_FAKT].empty()) {
        return nieprawidlowePole(rekord()[obrotyd::LPARA] ? "Podaj datę paragonu." : "Podaj datę faktury.",
                                 dataFaktury_);
    }
    if (symbol_.in(symbols::datedByDelivery) && dataDostawy_.brakWartosci()) {
        return nieprawidlowePole("Podaj datę dostawy.", dataDostawy_);
    }

    const Date date = data_.pobierzDana();
    const int year = rekord()[obrotyd::ROK];
    // The stored date passes even outside the document's year. With `ROK` 2023 and a stored date
    // of 2 January 2024, leaving it is accepted, but changing it to 3 January 2024 is refused.
    if (!symbol_.in(symbols::customerIssues) || date == rekord()[obrotyd::DATA_DOK] || date.year() == year) return true;
    niepowodzenie("Dokument może być wystawiony jedynie w roku " + std::to_string(year));
    data_.focusPart(PoleDaty::Part::Year);
    return false;
}

bool EdycjaNaglowka::checkNumbers() {
    // Documents numbered by their invoice skip this, since `editedKey` has itself picked a number
    // for them.
    if (!CzyNumerFaktury() && editedKey() != DocumentKey::of(rekord()) && !numer_.waliduj()) return false;
    if (!issued() || !invoiceNumberInParts()) return true;

    // Leaving free form counts as a change even if the text stays the same, because the number
    // must now pass the checks of a number made of parts.
    const bool leftFreeForm =
        numerFaktury_.mozeBycDowolny && rekord()[obrotyd::FAKTURA_DN] && !numerFaktury_.czyDowolny();
    if (!leftFreeForm && text::trim(numerFaktury_.pobierzDana()) == text::trim(rekord()[obrotyd::FAKTURA])) return true;
    return numerFaktury_.checkComplete() && numerFaktury_.checkFree(rekord().id());
}

// The order matters: `writeInvoice` may replace the `DATA_DOK` set here, and the test for an
// invoice number below must see the number it has written.
void EdycjaNaglowka::ZapiszZmiany(Row& header) {
    using namespace obrotyd;
    OknoEdycji::ZapiszZmiany(header);
    editedKey().writeTo(header);
    header[DATA_DOK] = data_.pobierzDana();
    kontrahent_.wstawDane(header);
    header[PRZED_HAND] = kontrahent_.cPrzedstawicielHandlowy();
    nip_.wstawDane(header);
    kurs_.wstawDane(header);
    konta_.wstawDane(header);
    if (paragon_.enabled()) paragon_.wstawDane(header);
    if (issued()) writeInvoice(header);
    if (!header[FAKTURA].empty() || header[LPARA]) {
        header[TERMIN] = termin_.pobierzDana();
        header[ZAPLATA] = formaPlatnosci_.pobierzDana();
    }
}

void EdycjaNaglowka::writeInvoice(Row& header) const {
    using namespace obrotyd;
    if (invoiceNumberInParts()) {
        numerFaktury_.wstawDane(header);
    } else {
        header[FAKTURA] = tekstFaktury_.pobierzDana();
    }
    // Without a number there is no invoice, and the remaining invoice fields keep their earlier
    // values.
    if (header[FAKTURA].empty()) return;
    header[DATA_FAKT] = dataFaktury_.pobierzDana();
    header[FAKTURA_MP] = metodaKasowa_.pobierzDana();
    header[TRANSPORT] = transport_.pobierzDana();
    header[DATA_DOST] = dataDostawy_.pobierzDana();
    if (symbol_.in(symbols::datedByDelivery)) header[DATA_DOK] = header[DATA_DOST];
    // Assigned from right to left, so all three dates become the invoice date. This comes last and
    // would override the delivery date taken above.
    if (symbol_.in(symbols::proFormaInvoices)) header[DATA_DOK] = header[DATA_DOST] = header[DATA_FAKT];
}

// The changes go into a copy, which leaves `rekord()` as the form first read it. The tests for
// changes made elsewhere, the list of differences and the comparison of invoice numbers all depend
// on that.
Row EdycjaNaglowka::store() {
    Row edited = rekord();
    ZapiszZmiany(edited);
    const DocumentKey old = DocumentKey::of(rekord());
    const DocumentKey key = DocumentKey::of(edited);
    // Both the old and the new number are locked before anything is written. The locks are
    // declared before `step`, so they are destroyed after it.
    const Lock oldSection = lockDocument(old);
    const Lock newSection = lockDocument(key);
    LockedRow header = lock(rekord());
    // The form was built for this number and this state of the invoice.
    if (DocumentKey::of(header) != old || header[obrotyd::FAKTURA] != rekord()[obrotyd::FAKTURA] ||
        header[obrotyd::STAN] != rekord()[obrotyd::STAN]) {
        throw Failure("Dokument " + old.fullNumber() +
                      " został w międzyczasie zmieniony na innym stanowisku. Otwórz edycję nagłówka ponownie.");
    }

    Transaction step;
    // Only what the form changes, so that a receipt printed meanwhile, for one, stays on the document.
    for (const AnyField& field : edited.differences(rekord())) header.value(field) = edited.value(field);
    header.save();
    // The header is saved under its new key first, then the rest follows. The update of the lines
    // below looks them up by the new key and so has to come after this.
    if (key != old) followNewKey(old, key);
    // The check above found the invoice number unchanged in storage, so a difference here comes
    // from the form.
    if (header[obrotyd::FAKTURA] != rekord()[obrotyd::FAKTURA]) claimInvoiceNumber(key);
    const Date date = data_.pobierzDana();
    // Lines take their date from `data_`, even where `writeInvoice` has dated the header by
    // delivery or by the invoice. Lines that already have the date are not rewritten.
    updateAll(linesOf(key).where(obrotyt::DATA_DOK != date), [date](Row& line) { line[obrotyt::DATA_DOK] = date; });
    Row stored = requireHeader(key);
    step.commit();
    return stored;
}

}  // namespace sp
