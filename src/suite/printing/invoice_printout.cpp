// Invoices of every kind, and receipts.

#include <algorithm>

#include "data/codes.h"
#include "data/customer_tables.h"
#include "data/document_tables.h"
#include "data/lookups.h"
#include "data/order_tables.h"
#include "data/settings.h"
#include "platform/values/failure.h"
#include "platform/values/text.h"
#include "suite/printing/amounts.h"
#include "suite/printing/document_layout.h"
#include "suite/printing/document_printouts.h"

namespace sp::printing {
namespace {

using print::Align;
using print::Style;

// Builds the printout of an invoice or receipt that belongs to a stored document. The document is
// first sorted into a kind by its symbol and its receipt flag, and that kind then steers the
// title, the parties, the sums, the notes and the signatures. InvoiceLayout passes the title,
// subtitles and facts to its layout while it is being constructed, and build() adds the rest in
// paper order. Its methods share the document, its header, the kind and a copy of the print
// settings. invoicePrintout is the entry: it refuses a document that was not invoiced, then sets
// the copies and the file name.
enum class Kind { Sale, Receipt, Advance, ProForma, Internal, Farmer };

// The symbol is asked before the receipt flag, so an advance invoice stays an advance even with
// the flag set. Only symbols outside the four groups are told apart as receipt or sale.
Kind kindOf(const StoredDocument& document) {
    const Symbol& symbol = document.key.symbol;
    if (symbol.in(symbols::advanceInvoices)) return Kind::Advance;
    if (symbol.in(symbols::proFormaInvoices)) return Kind::ProForma;
    if (symbol.in(symbols::internalInvoices)) return Kind::Internal;
    if (symbol.in(symbols::farmerInvoices)) return Kind::Farmer;
    return document.header[obrotyd::LPARA] ? Kind::Receipt : Kind::Sale;
}

// The scheme must match a key exactly; any other text gets the general wording.
std::string marginNote(const std::string& scheme) {
    static const std::map<std::string, std::string> notes = {
        {"Biura podróży", "procedura marży dla biur podróży"},
        {"Towary używane", "procedura marży - towary używane"},
        {"Dzieła sztuki", "procedura marży - dzieła sztuki"},
        {"Kolekcj.-antyki", "procedura marży - przedmioty kolekcjonerskie i antyki"},
    };
    const auto note = notes.find(scheme);
    return note == notes.end() ? "procedura marży" : note->second;
}

// With both parts the result reads "7/2025 z dnia 07.03.2025". Without a date it is the number
// alone, and without a number it is empty whatever the date, so that a fact built from it
// disappears.
std::string numberAndDate(const std::string& number, Date date) {
    return number.empty() || date.empty() ? number : number + " z dnia " + date.toString();
}

// Empty when the header has no invoice number; subtitles() relies on this to choose its wording.
std::string invoiceReference(const Row& header) {
    return numberAndDate(text::trim(header[obrotyd::FAKTURA]), header[obrotyd::DATA_FAKT]);
}

class InvoiceLayout {
public:
    // Fills the top of the page only; build() must follow to add the body.
    explicit InvoiceLayout(const StoredDocument& document)
        : document_(document), layout_(document, invoiceTitle(document), subtitles(), facts()) {}

    // Call it once: the last step moves the section out of layout_.
    print::Section build() {
        addParties();
        layout_.addDocumentLines(columns());
        if (showsVat()) {
            // A pro forma always gets its sums here, but split by rate only if the setting asks
            // for it. The other kinds are always split.
            layout_.addSums(kind_ != Kind::ProForma || options_.FakturaProformaZVAT);
            // The setting reduces the amounts in złoty to the VAT alone. A pro forma gets none of
            // them.
            if (kind_ != Kind::ProForma) layout_.addSumsInZloty(settings().WWalucieBezPLN);
        }
        // An internal invoice has no payment terms and no amount due.
        if (kind_ != Kind::Internal) layout_.add(print::Boxes{{terms(), amountDue()}});
        for (const std::string& note : legalNotes()) layout_.add(print::Text{note});
        if (kind_ == Kind::Advance) addOrder();
        layout_.addNotes();
        layout_.addSignatures(signatures());
        return layout_.take();
    }

private:
    // The name of the margin scheme doubles as the flag: any text in the field makes this a margin
    // invoice.
    bool margin() const { return !header_[obrotyd::FAKTURAT].empty(); }
    /// The VAT on a margin must not be shown: it would give the purchase price away.
    bool showsVat() const { return !margin() && (oFirma().CzyWVAT || !document_.totals.vat.isZero()); }

    /// What is corrected, and the words that the law wants on the invoice's face.
    std::vector<std::string> subtitles() const {
        std::vector<std::string> lines;
        if (const auto key = DocumentKey::correctedBy(header_)) {
            const auto corrected = findHeader(*key);
            // Empty both when the corrected document is not found and when it has no invoice
            // number; its own short number is then printed. A reference with text thus proves that
            // the header was found, which makes it valid to read its receipt flag below.
            const std::string reference = corrected ? invoiceReference(*corrected) : "";
            lines.push_back(reference.empty()              ? "do dokumentu " + shortNumber(*key)
                            : (*corrected)[obrotyd::LPARA] ? "do paragonu " + reference
                                                           : "do faktury " + reference);
        }
        // Returns after the correction line, so a corrected receipt still names its original, but
        // before the wording that belongs to invoices.
        if (kind_ == Kind::Receipt) {
            lines.emplace_back("wydruk niefiskalny");
            return lines;
        }
        const int type = header_[obrotyd::TYP_FAKT];
        // The flags are independent of the type, so several lines can appear together; the type
        // itself adds at most one.
        if (header_[obrotyd::LFAKT_SF]) lines.emplace_back("samofakturowanie");
        if (header_[obrotyd::FAKTURA_MP]) lines.emplace_back("metoda kasowa");
        if (type == transaction_type::splitPayment) lines.emplace_back("mechanizm podzielonej płatności");
        if (type == transaction_type::reverseCharge) lines.emplace_back("odwrotne obciążenie");
        if (margin()) lines.push_back(marginNote(header_[obrotyd::FAKTURAT]));
        return lines;
    }

    std::string deliveryLabel() const {
        switch (kind_) {
            case Kind::Advance: return "Data otrzymania zaliczki";
            case Kind::Internal:
            case Kind::Farmer: return "Data nabycia";
            default: return options_.DrukujDataSprzedazy ? "Data sprzedaży" : "Data dostawy / wykonania usługi";
        }
    }

    std::vector<Fact> facts() const {
        // Chooses the column first and reads it afterwards: without a delivery date, the date of
        // the document stands in.
        const Date delivered = header_[header_[obrotyd::DATA_DOST].empty() ? obrotyd::DATA_DOK : obrotyd::DATA_DOST];
        // Names the issue document only if the setting is on and the symbol is a customer issue.
        const bool namesIssue = settings().WydrukInfoWZ && document_.key.symbol.in(symbols::customerIssues);
        return {
            {"Miejsce wystawienia", header_[obrotyd::LFAKT_SF] ? "" : oFirma().miejscowosc},
            {"Data wystawienia", header_[obrotyd::DATA_FAKT].toString()},
            {deliveryLabel(), kind_ == Kind::ProForma ? "" : delivered.toString()},
            {"Dokument wydania", namesIssue ? document_.number() : ""},
            {"Zamówienie kontrahenta", header_[obrotyd::NR_ZAM_K]},
            {"Do paragonu", numberAndDate(header_[obrotyd::PARAGON], header_[obrotyd::DATA_PARA])},
            {"Faktura dostawcy", header_[obrotyd::FAKTURA_D]},
            {"Waluta", document_.foreignCurrency()},
        };
    }

    void addParties() {
        // Here the firm is the buyer and the customer the supplier, so the roles are swapped and
        // the customer is placed first.
        if (kind_ == Kind::Farmer || kind_ == Kind::Internal) return layout_.addParties("Nabywca", "Dostawca", true);
        // A receipt made out to the placeholder customer passes an empty role, which makes the
        // layout leave the customer out.
        const bool anonymous = kind_ == Kind::Receipt && header_[obrotyd::NAZWA_SKR] == oFirma().cKontrahentBrak;
        layout_.addParties("Sprzedawca", anonymous ? "" : "Nabywca");
    }

    LineColumns columns() const {
        using Index = LineColumns::Index;
        const Settings& all = settings();
        // Net prices of a margin invoice would give its VAT away.
        const bool marginPrices = document_.grossPrices() &&
                                  (options_.FakturaMarzaCenaJednostkowaIWartosc || document_.key.symbol.isCorrection());
        // An ordinary invoice always shows prices. One on a margin shows them only if they are
        // gross and, besides, either the setting allows it or it is a correction. For the index,
        // the separate column wins over the place in the name when both settings are on.
        return {
            .index = all.SpichrzINDEXWOsobnejKolumnie ? Index::Column
                     : all.SpichrzINDEX               ? Index::InName
                                                      : Index::None,
            .unit = options_.lFakturaDrukujJednostkeMiary,
            .prices = !margin() || marginPrices,
            .rate = showsVat(),
            .vat = options_.FakturaDrukujWartoscVAT,
            .gross = options_.FakturaDrukujWartoscBrutto,
            .quantityDecimals = all.IloscIMPP_Wydruk,
        };
    }

    // The account of a farmer comes from the customer's record, as the firm is the one paying; if
    // that record is not found, no account is printed. The other kinds use the accounts stored in
    // the document's header.
    std::vector<Fact> accounts() const {
        if (kind_ == Kind::Farmer) {
            const auto farmer = findCustomer(header_[obrotyd::NAZWA_SKR]);
            if (!farmer) return {};
            return {{"Bank dostawcy", (*farmer)[klient::BANK]}, {"Konto dostawcy", (*farmer)[klient::KONTO]}};
        }
        // With the flag set, the payment is divided: the usual account is relabelled for the net
        // amount and a second set of facts is added for the VAT.
        const bool split = header_[obrotyd::VOK];
        std::vector<Fact> facts = {{"Bank", header_[obrotyd::BANK]},
                                   {split ? "Konto dla kwoty netto" : "Konto", header_[obrotyd::KONTO]},
                                   {"SWIFT", header_[obrotyd::SWIFT]}};
        if (split) {
            facts.insert(facts.end(), {{"Bank dla kwoty VAT", header_[obrotyd::VOK_BANK]},
                                       {"Konto dla kwoty VAT", header_[obrotyd::VOK_KONTO]},
                                       {"SWIFT", header_[obrotyd::VOK_SWIFT]}});
        }
        return facts;
    }

    print::Box terms() const {
        // An advance has already been received, so it shows no due date; the empty value drops the
        // fact.
        const bool showsDueDate = options_.DrukujDateZaplatyNaFakturze && kind_ != Kind::Advance;
        std::vector<Fact> facts = {{"Forma płatności", header_[obrotyd::ZAPLATA]},
                                   {"Termin płatności", showsDueDate ? header_[obrotyd::TERMIN].toString() : ""}};
        // Places the accounts between the due date and the transport. The list is a temporary, so
        // its strings can be moved rather than copied.
        std::ranges::move(accounts(), std::back_inserter(facts));
        facts.push_back({"Transport", header_[obrotyd::TRANSPORT]});
        return {.lines = factLines(facts)};
    }

    print::Box amountDue() const {
        // A negative total turns the box into a refund, and the amounts are then shown without
        // their sign. With a gross of -120 and -20 already paid, it reads 120 to return, 20
        // returned and 100 remaining. A total of zero counts as payable.
        const bool refund = document_.totals.gross < 0;
        const Decimal due = document_.totals.gross.abs();
        const Decimal paid = refund ? header_[obrotyd::WARTOSC_Z].abs() : header_[obrotyd::WARTOSC_Z];
        const std::string direction = refund ? "do zwrotu" : "do zapłaty";
        std::vector<Fact> facts = {{"Słownie", amountInWords(due, document_.foreignCurrency())}};
        // A farmer's invoice also spells out the returned tax, apart from the total.
        if (kind_ == Kind::Farmer) {
            facts.push_back(
                {"Zwrot podatku słownie", amountInWords(document_.totals.vat.abs(), document_.foreignCurrency())});
        }
        if (options_.DrukujFakturyZaplaconoPozostalo) {
            facts.push_back({refund ? "Zwrócono" : "Zapłacono", document_.money(paid)});
            facts.push_back({"Pozostało " + direction, document_.money(due - paid)});
        }
        print::Box box{.lines = factLines(facts, Align::Right)};
        // Goes in front afterwards because factLines knows nothing of the heading style this one
        // line needs.
        box.lines.insert(box.lines.begin(),
                         {"Razem " + direction + ": " + document_.money(due), Style::Heading, Align::Right});
        return box;
    }

    std::vector<std::string> legalNotes() const {
        // This kind and the farmer's return their single note at once; the exemption and
        // triangular notes below never join it.
        if (kind_ == Kind::ProForma)
            return {"Faktura pro forma nie jest dokumentem księgowym ani podstawą do odliczenia VAT."};
        if (kind_ == Kind::Farmer) {
            return {
                "Oświadczam, że jestem rolnikiem ryczałtowym zwolnionym od podatku od towarów i usług na podstawie "
                "art. 43 ust. 1 pkt 3 ustawy o podatku od towarów i usług."};
        }
        std::vector<std::string> notes;
        // One exempt line is enough to call for the legal basis.
        const bool exempt =
            std::ranges::any_of(document_.lines, [](const Line& line) { return line.vatCode == vat_code::exempt; });
        const std::string& own = header_[obrotyd::PODZWO_F];
        // The basis entered on the document takes precedence over the firm's general one. If both
        // are blank, the note is omitted even for an exempt sale.
        const std::string& basis = text::blank(own) ? oFirma().PodstawaZwolnieniaZVAT : own;
        if ((exempt || !oFirma().CzyWVAT) && !text::blank(basis))
            notes.push_back("Podstawa zwolnienia z VAT: " + basis);
        if (header_[obrotyd::TYP_FAKT] == transaction_type::triangular && kind_ != Kind::Internal) {
            notes.emplace_back(
                "VAT: Faktura WE uproszczona na mocy art. 135-138 ustawy o ptu. Podatek z tytułu "
                "dokonanej dostawy zostanie rozliczony przez ostatniego w kolejności podatnika.");
        }
        return notes;
    }

    /// The order that an advance was paid for, and the invoices of its earlier advances.
    void addOrder() {
        // The advance is recorded under the original invoice, so a correction has to search by the
        // key of what it corrects.
        const DocumentKey invoice = DocumentKey::correctedBy(header_).value_or(document_.key);
        const auto advance = from(zaliczk::table).where(invoice.matchesAsInvoice()).first();
        // Without the advance, or without the header of its order, the whole section is skipped.
        // The check has to precede loading the order.
        if (!advance || !findHeader(DocumentKey::of(*advance))) return;
        const StoredDocument order(DocumentKey::of(*advance));

        std::vector<std::string> earlier;
        for (const Row& other : advancesOf(order.key).all()) {
            // Stops at the advance being printed. With advances A, B and C in that order, the
            // invoice for B lists only A.
            if (other.id() == advance->id()) break;
            const auto key = DocumentKey::invoiceOf(other);
            // An advance with no invoice, or whose invoice is not found, is passed over.
            if (const auto found = key ? findHeader(*key) : std::nullopt) earlier.push_back(invoiceReference(*found));
        }
        const std::string term = options_.lFZDrukujUkryjTerminRealizacji ? "" : order.header[zamowd::TERMIN].toString();
        layout_.add(print::Boxes{{{"Zamówienie " + numberAndDate(order.number(), order.header[zamowd::DATA_DOK]),
                                   factLines({{"Wartość zamówienia", order.money(order.totals.gross)},
                                              {"Termin realizacji", term},
                                              {"Poprzednie faktury zaliczkowe", text::join(earlier, ", ")}})}}});
        if (!options_.lFZDrukujSzczegolyZamowienia) return;
        LineColumns wanted = columns();
        // Starts from the columns of the invoice but forces all three amounts on, whatever the
        // settings say. No caption is given below, so the table has no sum of its own; the order's
        // value already stands above it.
        wanted.net = wanted.vat = wanted.gross = true;
        layout_.add(linesTable(order, order.lines, wanted));
    }

    std::vector<std::string> signatures() const {
        if (kind_ == Kind::Receipt) return {};
        if (kind_ == Kind::Farmer) return {"Podpis dostawcy", "Podpis nabywcy"};
        const std::string issuer = "Osoba upoważniona do wystawienia";
        if (kind_ == Kind::Internal || kind_ == Kind::ProForma) return {issuer};
        // Text in this setting replaces the usual caption for the recipient.
        const std::string& recipient = options_.cFakturaDrukujPodpisOdbiorcy;
        return {issuer, text::blank(recipient) ? "Osoba upoważniona do odbioru" : recipient};
    }

    // Held by reference, as is the header, so the document must outlive this object.
    const StoredDocument& document_;
    const Row& header_ = document_.header;
    const Kind kind_ = kindOf(document_);
    const SpichrzUstawieniaWydrukow options_ = settings().SpiDrukUstawieniaBiezace;
    // Must stay the last member. Members are initialised in the order of declaration, and the
    // subtitles and facts passed to it read the document, header, kind and options above.
    DocumentLayout layout_;
};

std::string invoiceName(const StoredDocument& document) {
    const SpichrzUstawieniaWydrukow& options = settings().SpiDrukUstawieniaBiezace;
    const bool correction = document.key.symbol.isCorrection();
    const std::string correcting = correction ? " korygująca" : "";
    switch (kindOf(document)) {
        case Kind::Receipt: return correction ? "Korekta paragonu" : "Paragon";
        case Kind::Advance: return "Faktura zaliczkowa" + correcting;
        case Kind::ProForma: return "Faktura pro forma" + correcting;
        case Kind::Farmer: return correction ? "Faktura VAT RR korekta" : "Faktura VAT RR";
        case Kind::Internal:
            if (text::blank(options.FakturaWewnetrznaNazwa)) return "Faktura wewnętrzna" + correcting;
            // A configured name is kept as written and only gets a suffix when it is a correction.
            return text::trim(options.FakturaWewnetrznaNazwa) + (correction ? " – korekta" : "");
        case Kind::Sale: break;
    }
    // Only sales reach this point. A firm outside VAT may call its invoice a "Rachunek"; otherwise
    // the word "VAT" is kept for a VAT payer's original invoices, so a correction reads "Faktura
    // korygująca".
    if (!oFirma().CzyWVAT && options.DrukujRachunekZamiastFaktura)
        return correction ? "Rachunek korygujący" : "Rachunek";
    if (correction || !oFirma().CzyWVAT) return "Faktura" + correcting;
    return document.header[obrotyd::FAKTURAT].empty() ? "Faktura VAT" : "Faktura VAT marża";
}

}  // namespace

std::string invoiceTitle(const StoredDocument& document) {
    return invoiceName(document) + " " + text::trim(document.header[obrotyd::FAKTURA]);
}

Printout invoicePrintout(const StoredDocument& document) {
    // Comes before the layout is built, since the title and the references need an invoice number.
    if (!document.invoiced())
        throw Failure("Do dokumentu " + document.number() + " nie wystawiono faktury ani paragonu.");

    const SpichrzUstawieniaWydrukow options = settings().SpiDrukUstawieniaBiezace;
    Printout printout{invoiceTitle(document), {InvoiceLayout(document).build()}};
    printout.copies = kindOf(document) == Kind::Receipt ? 1 : options.IloscDrukowanychFaktur;
    // Starts from the title and grows by the optional parts, the month first. For March 2025 and a
    // gross of 123 the result is "Faktura VAT 7/2025 2025-03 123,00"; the title itself stays
    // unchanged.
    printout.fileName = printout.title;
    if (options.DoNazwyPDFDodajRokMiesiac)
        printout.fileName += " " + document.header[obrotyd::DATA_FAKT].iso().substr(0, 7);
    if (options.DoNazwyPDFDodajKwoteBrutto) printout.fileName += " " + document.totals.gross.fixed(2, ',');
    return printout;
}

}  // namespace sp::printing
