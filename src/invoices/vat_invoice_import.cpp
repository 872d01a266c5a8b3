// Filling a new invoice from a file, through the same fields, checks and line editor as a user.

#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/sections.h"
#include "data/settings.h"
#include "invoices/invoice_file.h"
#include "invoices/vat_invoice.h"
#include "lines/line_editor.h"
#include "platform/values/text.h"

namespace sp {
namespace {

// Takes the list by value, so cutting it leaves the caller's untouched. With 18 faults the first
// 15 are shown, followed by "... i kolejne: 3"; the difference has to be worked out before resize.
void report(std::string_view heading, std::vector<std::string> faults) {
    constexpr std::size_t mostShown = 15;
    if (faults.size() > mostShown) {
        const std::size_t more = faults.size() - mostShown;
        faults.resize(mostShown);
        faults.push_back("... i kolejne: " + std::to_string(more));
    }
    niepowodzenie(std::string(heading) + "\r\n\r\n" + text::join(faults, "\r\n"));
}

/// The editor is closed whatever happens, since only one may be open at a time.
bool enterValues(const Row& line, const ImportedLine& values, Decimal quantity) {
    const auto editor = build<EdycjaTowarowDokumentuSpichrzu>(line);
    if (!editor) return false;
    // Used only for its deleter, which calls destroy() on every way out of the function, a thrown
    // Failure included.
    const std::unique_ptr<Window, void (*)(Window*)> closer(editor.get(), [](Window* open) { open->destroy(); });
    // Values that the file leaves out stay as the editor has them. The quantity is the exception:
    // importLine has already put the default in its place.
    if (values.name) editor->ustawNazwe(*values.name);
    if (values.discount) editor->ustawRabat(*values.discount);
    editor->ustawIlosc(quantity);
    if (values.price) editor->ustawCene(*values.price);
    return editor->zmienWartosci();
}

}  // namespace

void FakturowanieUslug::importIntoNewInvoice() {
    const std::optional<std::string> path =
        chooseFileToOpen({.title = "Otwórz plik importu...",
                          .filters = {"Plik importu danych formatu INI (*.ini)", "Wszystkie pliki (*.*)"}});
    if (!path) return;
    const InvoiceFile file = InvoiceFile::read(*path);
    if (const auto window = open<FakturowanieUslug>()) window->importowanie(file);
}

bool FakturowanieUslug::importowanie(const InvoiceFile& file) {
    // Only an open header can be filled, and a correction takes its content from the corrected
    // invoice.
    if (!NaglowekAktywny() || Korekta()) return niepowodzenie("Nie można w tej chwili importować danych do faktury.");

    importHeader(file.header);
    std::vector<std::string> faults = file.header.faults;
    // Something was given as the customer, but no stored record matches it. An empty customer adds
    // no fault here.
    if (!kontrahent_.brakWartosci() && kontrahent_.rekord().id() == 0)
        faults.push_back("Nie ma kontrahenta \"" + nazwaKontrahenta() + "\".");
    if (!faults.empty()) {
        report("Nie zaimportowano żadnej pozycji, ponieważ sekcja [FAKTURA] zawiera błędy:", faults);
        // The window stays open with whatever importHeader managed to set, so the user can go on
        // by hand.
        return false;
    }
    if (const auto refused = file.refusedCurrency(waluta_.rekord().id() != 0, kurs_.pobierzDana())) {
        // Unlike after header faults, the window does not survive a refused currency. It is closed
        // before the message is shown.
        destroy();
        return niepowodzenie(*refused);
    }
    if (!moznaDodacTowar()) return false;

    std::vector<std::string> leftOut;
    {
        OknoOczekiwania wait("Trwa importowanie danych");
        for (const ImportedLine& line : file.lines) {
            // A line that fails does not stop the rest. Its reason is kept under its section name
            // and reported once at the end.
            if (const auto reason = importLine(line)) leftOut.push_back(line.section + ": " + *reason);
            wait.zrob();
        }
    }
    for (const std::string& section : file.unreached)
        leftOut.push_back(section + ": W tej lub wcześniejszej pozycji brakuje klucza SPICHRZ albo całej sekcji.");

    // The totals first, or their change would reset the amount paid.
    refresh();
    zaplacono(file.header.paid);
    przegladarka_.setPosition(0);
    if (!leftOut.empty()) report("Nie zaimportowano pozycji:", leftOut);
    // A file without lines still ends in true, because its header has been taken over.
    if (leftOut.empty() && file.lines.empty()) niepowodzenie("Plik nie zawiera żadnej pozycji faktury.");
    return true;
}

void FakturowanieUslug::importHeader(const ImportedHeader& header) {
    // Free numbers depend on the third part.
    if (header.thirdPart) numer_.trzeciCzlon(*header.thirdPart);
    if (header.firstFreeNumber) {
        numer_.pierwszyWolny();
    } else {
        numer_.kolejnyWolny();
        numer_.numer(header.number);
    }

    // What the file does not say follows from the date and the customer, as it does for a user.
    if (header.invoiceDate) data_.ustawDana(*header.invoiceDate);
    // Called even when the file gives no date, since the rate and the payment form depend on it.
    // In a sale it also overwrites the delivery date, so the file's own has to be set further
    // down.
    zmianaDatyFaktury();
    kontrahent_.ustawDana(header.customer);
    // Run by hand before the file's payment form and transport are set; the customer's defaults
    // would otherwise replace them.
    kontrahent_.bZmiana();
    if (header.transactionType) transakcja_.ustawTypTransakcji(*header.transactionType);
    if (header.deliveryDate) dataDostawy_.ustawDana(*header.deliveryDate);
    if (header.paymentForm) ustawFormeZaplaty(*header.paymentForm);
    if (header.dueDate) termin_.ustawDana(*header.dueDate);
    if (header.transport) transport_.ustawDana(*header.transport);

    waluta_.ustawDana(header.currency);
    zmianaWaluty(Rate::Fetch);
    // Without a rate in the file, the one just fetched stays. A rate from the file brings its own
    // table and date, and a missing date becomes an empty Date() so that the fetched one does not
    // remain beside a foreign rate.
    if (!header.rate) return;
    kurs_.ustawDana(*header.rate);
    kurs_.ustawTabele(header.rateTable);
    kurs_.ustawDateTabeli(header.rateTableDate.value_or(Date()));
}

std::optional<std::string> FakturowanieUslug::importLine(const ImportedLine& line) {
    if (!line.faults.empty()) return text::join(line.faults, ", ");
    if (!findGoods(line.goods)) {
        return "Nie ma pozycji \"" + text::left(line.goods.index, 40) + "\" w spichrzu \"" +
               text::left(line.goods.warehouse, 40) + "\".";
    }
    // The editor would ask about a quantity of 0, and nothing may be asked inside the line's transaction.
    const Decimal quantity = line.quantity.value_or(settings().SpichrzDomyslnaIloscTowaruNaDokumencie);
    // Tested after rounding to the decimals of the goods' unit: 0.004 at two places becomes 0.00
    // and is refused, though the file's value was not zero.
    if (zaokraglij(quantity, quantityDecimals(requireGoods(line.goods)[towar::JM])).isZero()) return "Ilość wynosi 0.";

    // Declared outside the try block, so the messages gathered during the insertion can still be
    // read after it.
    GatheredErrors errors;
    try {
        // Taken before the insertion and held until the try block ends, also when the insertion
        // throws.
        const GoodsLock section = lockStock(line.goods);
        if (wstawTowar(line.goods, [&](const Row& inserted) { return enterValues(inserted, line, quantity); }))
            return std::nullopt;
    } catch (const Failure& failure) {
        return failure.what();
    }
    // Reached when wstawTowar returned false without throwing; the gathered messages are then the
    // reason.
    return text::join(errors.take(), " ");
}

}  // namespace sp
