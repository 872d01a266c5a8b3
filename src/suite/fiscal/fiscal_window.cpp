/*
 * Turns a sale into a receipt text, shows it for confirmation, and on "Fiskalizuj" writes it to
 * the journal and marks the document as fiscal. The preview and the journal text come from the
 * same receiptOf, and the journal adds the simulation notice, the number, the date and the payment
 * form. Storing keeps a fixed order: the named lock, the row lock, the LFISK check, then a
 * transaction around both writes. The journal row is made first, because the header takes its
 * number, date and gross from it.
 */
#include "suite/fiscal/fiscal_window.h"

#include "data/document_tables.h"
#include "data/ledger_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "platform/values/text.h"
#include "suite/business/currency.h"
#include "suite/business/document_values.h"
#include "suite/registers/register.h"

namespace sp {

namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr std::string_view alreadyFiscal = "Dokument został już ufiskalniony";

std::string money(Decimal amount) {
    return amount.fixed(2, ',');
}

std::string rateText(int code, const Row& header) {
    return FunkcjeSpichrzu::stawkaVAT(code, header[obrotyd::DATA_DOK], header[obrotyd::TYP_FAKT]);
}

// The value after "=" is computed by wartosc from the line itself, not from the printed price,
// which is already rounded to SpichrzIMPP places. With an empty unit, a quantity of 2 gives "2 ",
// and trim cuts it to "2".
std::string lineText(const Row& line, const Row& header) {
    using namespace obrotyt;
    const Decimal price = FunkcjeSpichrzu::cenaPoRabacie(line[CENA], line[RABAT]);
    return line[NAZWA] + "   " + text::trim(line[ILOSC].toString(',') + " " + line[JM]) + " x " +
           price.fixed(settings().SpichrzIMPP, ',') + " = " + money(FunkcjeSpichrzu::wartosc(line)) +
           (header[obrotyd::CENA_BRT] ? "" : " netto") + " (" + rateText(line[STAWKAVAT], header) + ")";
}

struct Receipt {
    std::string body;
    // Carried beside the text so that the journal can store the amount without reading it back
    // from the printed rows.
    Decimal gross;
};

// The rate rows and the total come from sumyDokumentu, not from adding up the printed lines, so
// the receipt shows the document's own totals.
Receipt receiptOf(const Row& header, const std::vector<Row>& lines) {
    const DocumentTotals totals = FunkcjeSpichrzu::sumyDokumentu(header, lines);
    const std::string& currency = header[obrotyd::WALUTA];

    std::vector<std::string> rows = {oFirma().nazwaPelna, "NIP " + oFirma().nip, ""};
    for (const Row& line : lines) rows.push_back(lineText(line, header));
    rows.emplace_back();
    for (const RateAmount& rate : totals.rates) {
        rows.push_back("Sprzedaż " + rateText(rate.code, header) + ": " + money(rate.gross()) + ", w tym VAT " +
                       money(rate.vat));
    }
    // "PLN" is printed whenever the currency does not count as foreign, whatever the field holds.
    rows.push_back("SUMA " + money(totals.gross) + " " + (Waluta::obca(currency) ? currency : "PLN"));
    if (!header[obrotyd::NIP].empty()) rows.push_back("NIP nabywcy " + header[obrotyd::NIP_KOD] + header[obrotyd::NIP]);
    return {text::join(rows, lineEnd), totals.gross};
}

Receipt receiptOf(const Row& header) {
    return receiptOf(header, linesOf(DocumentKey::of(header)).all());
}

// Call it with the printer lock held and a transaction open, as fiskalizuj does: the number is
// looked up before the row is stored, and two callers at once could find the same one. The search
// covers the whole journal with no filter on the year, so numbering does not restart in January.
Row writeToJournal(const Row& header, const std::string& paymentForm) {
    Row entry = paragonWDzienniku(header, linesOf(DocumentKey::of(header)).all(), paymentForm,
                                  from(fiskal::table).nextFree(fiskal::NUMER), today());
    return append(entry);
}

// Changes the row in memory; the caller saves it. Without LPARA the receipt goes to PARAGON, with
// LPARA and no number yet it goes to FAKTURA with its terms. With LPARA and a number already
// there, just LFISK is set and the existing number and payment stay.
void recordInHeader(Row& header, const Row& receipt, const PoleFormyZaplaty& payment) {
    using namespace obrotyd;
    header[LFISK] = true;
    if (!header[LPARA]) {
        header[PARAGON] = receipt[fiskal::PARAGON];
        header[DATA_PARA] = receipt[fiskal::DATA];
    } else if (header[FAKTURA].empty()) {
        // With no payment form chosen, or one that settles the whole sum, the sale counts as paid.
        // A gross of 123.00 then gives WARTOSC_Z 123.00, otherwise 0.
        const bool paid = payment.brakWartosci() || payment.rozliczCalosc();
        header[FAKTURA] = receipt[fiskal::PARAGON];
        header[FAKTURA_DN] = true;
        header[DATA_FAKT] = receipt[fiskal::DATA];
        header[ZAPLATA] = payment.pobierzDana();
        // Reads DATA_FAKT, so the date must be set before this line.
        header[TERMIN] = payment.obliczTerminZaplaty(header[DATA_FAKT]);
        header[WARTOSC_F] = receipt[fiskal::BRUTTO];
        header[WARTOSC_Z] = paid ? header[WARTOSC_F] : Decimal();
    }
}

// Shows the text as it was stored, so later changes to the document do not alter an old receipt.
void showReceipt(const Row& entry) {
    const auto window = build<OknoModalne>("Paragon " + entry[fiskal::PARAGON], Size{520, 380});
    auto& paper = window->form().place(window->form().make<PoleOpisu>(), {10, 50, 500, 320});
    paper.setLabel("Paragon");
    paper.setReadOnly();
    paper.ustawDana(entry[fiskal::TRESC]);
    window->addButtons({{"Zamknij", Icon::Close, Key::None, [shown = window.get()] { shown->destroy(); }}});
    window->show();
}

}  // namespace

// The number and the day come from the caller, so nothing here reads the journal or the clock.
// Number 7 on a day in 2025 gives "F7/2025".
Row paragonWDzienniku(const Row& header, const std::vector<Row>& lines, std::string_view paymentForm, int number,
                      Date day) {
    using namespace fiskal;
    const Receipt receipt = receiptOf(header, lines);
    Row entry(table);
    entry[NUMER] = number;
    entry[DATA] = day;
    entry[PARAGON] = "F" + std::to_string(number) + "/" + std::to_string(day.year());
    entry[DOKUMENT] = DocumentKey::of(header).fullNumber();
    entry[BRUTTO] = receipt.gross;
    std::vector<std::string> rows = {"SYMULACJA - TO NIE JEST PARAGON FISKALNY",
                                     entry[PARAGON] + " z dnia " + day.toString(), receipt.body};
    if (!paymentForm.empty()) rows.push_back("Forma płatności: " + std::string(paymentForm));
    entry[TRESC] = text::join(rows, lineEnd);
    return entry;
}

const Kartoteka& fiscalJournal() {
    using namespace fiskal;
    static const Kartoteka kind{
        .title = "Dziennik paragonów (symulacja)",
        .rows = [] { return from(table); },
        .columns = {{"Paragon", 16, PARAGON},
                    {"Data", 10, DATA},
                    {"Dokument", 22, DOKUMENT},
                    {"Brutto", 14, BRUTTO, {.summed = true}}},
        .show = showReceipt,
    };
    return kind;
}

OknoFiskalizacji::OknoFiskalizacji(DocumentKey document, Action afterwards)
    : OknoModalne("Fiskalizacja paragonu", {520, 420}),
      document_(std::move(document)),
      afterwards_(std::move(afterwards)) {}

bool OknoFiskalizacji::init() {
    const Row header = requireHeader(document_);
    if (header[obrotyd::LFISK]) {
        niepowodzenie(alreadyFiscal);
        // bNaKoniec is assigned further down, so a refusal has to pass the action on itself.
        if (afterwards_) later(afterwards_);
        return false;
    }
    bNaKoniec = afterwards_;

    form().label("Symulacja: program nie obsługuje drukarki fiskalnej.", {10, 392}).setBold();
    form().label("Paragon zostanie tylko zapisany w dzienniku paragonów.", {10, 370});
    form().place(receipt_, {10, 85, 500, 275});
    receipt_.setLabel("Paragon");
    receipt_.setReadOnly();
    receipt_.tabStop(false);
    receipt_.ustawDana(receiptOf(header).body);

    // The same condition under which recordInHeader writes the payment fields. Otherwise the field
    // is disabled and shows what the header holds, without the company default.
    const bool termsOpen = header[obrotyd::LPARA] && header[obrotyd::FAKTURA].empty();
    const std::string& stored = header[obrotyd::ZAPLATA];
    form().place("Forma płatności", 10, paymentForm_, {130, 55, 250});
    paymentForm_.ustawDana(termsOpen && stored.empty() ? oFirma().domyslnaFormaPlatnosciParagon : stored);
    paymentForm_.enable(termsOpen);
    addOkCancel([this] { fiskalizuj(); }, Key::F2, "Fiskalizuj");
    return true;
}

void OknoFiskalizacji::fiskalizuj() {
    {
        const Lock printer = SekcjaSieciowa::wejdz("Drukarka fiskalna");
        // The header is read again under the lock, because another user may have fiscalised the
        // document while this window was open. The check comes before the transaction, so a
        // refusal writes nothing.
        LockedRow header = lock(requireHeader(document_));
        if (header[obrotyd::LFISK]) throw Failure(std::string(alreadyFiscal));
        Transaction transaction;
        recordInHeader(header, writeToJournal(header, paymentForm_.pobierzDana()), paymentForm_);
        header.save();
        transaction.commit();
    }
    // Stands outside the block so that both locks are released before the window closes and its
    // closing action can run.
    destroy();
}

}  // namespace sp
