/*
 * Shows a small window that turns an internal invoice into a PZ. init checks the invoice and fills
 * the fields, and utworz validates them, gathers the lines to receive, builds the header and
 * passes both to storeDraft. Services and lines of zero quantity are left out, and when nothing
 * remains the window closes without making a document. The exchange rate in the window decides how
 * the lines are priced.
 */
#include "conversion/internal_invoice_receipt.h"

#include "conversion/target_year.h"
#include "data/codes.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "navigation/documents.h"
#include "platform/ui/dialogs.h"
#include "platform/values/text.h"
#include "warehouse_documents/open_document.h"

namespace sp {

UtworzPZNaPodstawieFakturyWewnetrznej::UtworzPZNaPodstawieFakturyWewnetrznej(DocumentKey invoice)
    : OknoModalne("Tworzenie dokumentu PZ na podstawie faktury wewnętrznej", {670, 140}),
      invoiceKey_(std::move(invoice)) {}

bool UtworzPZNaPodstawieFakturyWewnetrznej::init() {
    const auto invoice = invoiceKey_.symbol == "FW" ? findHeader(invoiceKey_) : std::nullopt;
    if (!invoice) return false;
    invoice_ = *invoice;
    if (text::blank(invoice_[obrotyd::FAKTURA_D])) {
        return niepowodzenie(
            "Dokument PZ można utworzyć jedynie dla faktur wewnętrznych na podstawie faktury dostawcy");
    }

    layOut();
    numer_.numeruj();
    dataDokumentu_.ustawDana(todayIn(RokKsiegowy()));
    // The rate field is built on the currency and date fields, so it is fetched explicitly below
    // once both are filled. This handler fetches it again when the user changes the date.
    dataDokumentu_.bZmiana = [this] { kurs_.pobierzZDniaPoprzedzajacego(); };
    kontrahent_.ustawDana(invoice_[obrotyd::NAZWA_SKR]);
    waluta_.ustawDana(invoice_[obrotyd::WALUTA]);
    kurs_.pobierzZDniaPoprzedzajacego();
    symbol_.setInputFocus();
    return true;
}

void UtworzPZNaPodstawieFakturyWewnetrznej::layOut() {
    form().place("Symbol", 10, symbol_, {90, 110, 50});
    form().place("+", 144, typDokumentu_, {156, 110, 90});
    form().place("Numer", 265, numer_, {310, 110});
    form().place("Data dokumentu", 460, dataDokumentu_, {555, 110, 105});
    form().place("Kontrahent", 10, kontrahent_, {90, 80, 570}).wymagane();
    kontrahent_.pokazRabat();
    kontrahent_.zWizytowka();
    form().place("Waluta", 10, waluta_, {90, 50, 80}).disable();
    form().place("Kurs", 265, kurs_, {310, 50, 80});
    addOkCancel([this] { utworz(); });
}

bool UtworzPZNaPodstawieFakturyWewnetrznej::fieldsValid() {
    if (!numer_.waliduj()) return false;
    if (dataDokumentu_.brakWartosci()) return nieprawidlowePole("Nieprawidłowa data dokumentu", dataDokumentu_);
    // The message is reached only when the customer is missing.
    return !kontrahent_.brakWartosci() || nieprawidlowePole("Proszę wypełnić pole kontrahenta", kontrahent_);
}

std::vector<DraftLine> UtworzPZNaPodstawieFakturyWewnetrznej::receivedLines() const {
    using namespace obrotyt;
    const Decimal rate = kurs_.pobierzDana();
    // A line whose item is gone stays in, so that storing it is refused by name.
    const Condition service = linkedTo(from(towar::table).where(towar::TOWAR == false), byGoodsKey());
    std::vector<DraftLine> lines;
    for (const Row& row : linesOf(invoiceKey_).where(!service && ILOSC != 0).rows()) {
        // A zero rate means no conversion, and the line keeps its own price. Otherwise the
        // weighted price is converted: 10.01 at a rate of 4.25 is 42.5425, stored as 42.54 when
        // SpichrzIMPP is 2.
        const Decimal price = rate.isZero() ? row[CENA] : zaokraglij(row[CENA_WAZ] * rate, settings().SpichrzIMPP);
        // VAT code, name and description stay unset, so the item's own are used.
        lines.push_back({GoodsKey::of(row), row[ILOSC], price, row[RABAT]});
    }
    return lines;
}

Row UtworzPZNaPodstawieFakturyWewnetrznej::newHeader(bool withInvoice) const {
    using namespace obrotyd;
    Row header(table);
    // The number comes from the window, so the draft needs no numbering function and storeDraft
    // uses the key written here.
    numer_.pobierzDana().writeTo(header);
    header[DATA_DOK] = dataDokumentu_.pobierzDana();
    header[PRZED_HAND] = kontrahent_.cPrzedstawicielHandlowy();
    header.copy(invoice_, {TYP_FAKT, NIP, NIP_KOD});
    // The flag is true when the user has chosen a customer other than the invoice's.
    kontrahent_.wstawDane(header, kontrahent_.pobierzDana() != invoice_[NAZWA_SKR]);
    // The internal invoice is posted itself, so a PZ that carries it awaits no other and is not posted again.
    header[LFAKT] = !withInvoice;
    header[STAN] = withInvoice ? posting_state::notSubject : posting_state::notPosted;
    if (withInvoice) header.copy(invoice_, {FAKTURA, TRANSPORT, ZAPLATA, TERMIN, DATA_FAKT});
    return header;
}

void UtworzPZNaPodstawieFakturyWewnetrznej::utworz() {
    // A failed check leaves the window open, so the user can correct the field and try again.
    if (!fieldsValid()) return;
    DocumentDraft draft{.lines = receivedLines()};
    if (draft.lines.empty()) {
        destroy();
        niepowodzenie("Do tej faktury wewnętrznej nie jest potrzebne wprowadzanie dokumentu PZ.");
        return;
    }
    draft.header = newHeader(
        pytanie("Czy chcesz wprowadzić dane faktury wewnętrznej, jako dane faktury do wprowadzanego dokumentu PZ?"));
    // Another workstation may have taken the number during the question.
    if (!numer_.waliduj()) return;

    // The lambda limits the life of the waiting window: it is gone before the next question
    // appears. If storeDraft throws, the lines below are skipped and this window is not destroyed.
    const DocumentKey made = [&] {
        const OknoOczekiwania waiting("Trwa tworzenie dokumentu PZ");
        return storeDraft(draft);
    }();
    // After this only the local key is used, not the window's fields.
    destroy();
    if (pytanie("Czy chcesz teraz otworzyć utworzony dokument?")) openDocument({EntryMode::Preview, made});
}

void navigation::receiveInternalInvoice(const DocumentKey& key) {
    open<UtworzPZNaPodstawieFakturyWewnetrznej>(key);
}

}  // namespace sp
