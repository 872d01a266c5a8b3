/*
 * Runs the header of a priced document. A change of date, currency or header lock goes through
 * `zmianaWaluty`, which settles the rate, then the currency field, then the gross-prices box, and
 * last the units of the totals. A chosen customer's defaults reach it through `ustawWalute`. The
 * rules it asks are virtual, so a derived window changes the outcome by overriding them. Header
 * rows are filled from the fields, but the totals written back are counted from the document's
 * lines.
 */
#include "entry/trade_entry_window.h"

#include <utility>

#include "data/document_tables.h"
#include "data/lookups.h"
#include "data/posting_tables.h"
#include "data/settings.h"
#include "entry/line_insertion.h"
#include "suite/business/currency.h"
#include "suite/business/document_values.h"

namespace sp {
namespace {

const AmountFormat totalFormat{.digits = 9, .negative = true, .unit = "zł"};

/// The customer's own, or else that of the customer's ledger account.
std::optional<int> transactionTypeOf(const Row& customer) {
    if (customer[klient::LTYP_FAKT]) return customer[klient::TYP_FAKT];
    // Zero means that the customer has no ledger account. With no answer the transaction type
    // already in the field stays.
    if (customer[klient::KONTO_KS] == 0) return std::nullopt;
    // The account is looked up in the current accounting year, whatever the date of the document.
    const std::optional<Row> account =
        from(konta::table).where(konta::ROK == RokKsiegowy() && konta::KONTO == customer[klient::KONTO_KS]).first();
    return account ? std::optional((*account)[konta::TYP_FAKT]) : std::nullopt;
}

DocumentTotals totalsOf(const Row& header) {
    return FunkcjeSpichrzu::sumyDokumentu(header, linesOf(DocumentKey::of(header)).all());
}

}  // namespace

TradeEntryWindow::TradeEntryWindow(EntryRequest request, Size size, const PoleDaty* secondRateDate)
    : WprowadzanieDokumentowSpichrzu(std::move(request), size),
      kurs_(waluta_, data_, secondRateDate),
      netto_(totalFormat),
      brutto_(totalFormat),
      edytujNaglowek_({"Edytuj nagłówek", Icon::Header, Key::None, [this] { EdytujNaglowek(); }}) {
    kontrahent_.pokazRabat();
    kontrahent_.zWizytowka();
    kontrahent_.wymagane(!Podglad());
    kontrahent_.bZmiana = [this] {
        // A record with id 0 is no stored customer and brings no defaults, but the tax number must
        // still follow the field.
        if (const Row customer = kontrahent_.rekord(); customer.id() != 0) wypelnijDomyslneDaneKontrahenta(customer);
        zmianaKontrahenta();
    };
    transakcja_.bZmiana = [this] { zmianaTypuTransakcji(); };
    // A rate belongs to one currency and one day, so a change of either by the user fetches it
    // anew.
    data_.bZmiana = waluta_.bZmiana = [this] { zmianaWaluty(Rate::Fetch); };
    for (Control* shownOnly : std::initializer_list<Control*>{&nip_, &netto_, &brutto_}) shownOnly->disable();
    lockWithHeader({&transakcja_, &waluta_, &kurs_, &wCenachBrutto_});
}

void TradeEntryWindow::showHeaderAndLines(int height) {
    zbiornik_.place(edytujNaglowek_, {headerWidth, height - 25, 110});
    edytujNaglowek_.tabStop(false);
    // The level is set before the handler is attached, so restoring it does not write the settings
    // again.
    zbiornik_.setLevel(settings().PoziomWiecejMniejOknaWprowadzaniaDokumentu);
    zbiornik_.bZmiana = [this] {
        changeSettings([&](Settings& all) { all.PoziomWiecejMniejOknaWprowadzaniaDokumentu = zbiornik_.level(); });
    };
    setBand(zbiornik_, height);
    setGrid(linesGrid());
}

void TradeEntryWindow::addTotals(PoleZlotowki& onlyTotal) {
    if (!oFirma().CzyWVAT) return ramka().addTotal("Razem", onlyTotal);
    ramka().addTotal("Netto", netto_);
    ramka().addTotal("Brutto", brutto_);
}

// The header.

void TradeEntryWindow::wypelnijNaglowek(Row& header) const {
    nip_.wstawDane(header);
    WprowadzanieDokumentowSpichrzu::wypelnijNaglowek(header);
    // Name lookup before `::` ignores variables, so `header::` is the namespace even though the
    // parameter has the same name.
    header[header::TYP_FAKT] = transakcja_.pobierzTypTransakcji();
    header[header::WALUTA] = waluta_.pobierzDana();
    kurs_.wstawDane(header);
    header[header::CENA_BRT] = wCenachBrutto_.pobierzDana();
    header[header::NR_ZAM_K] = numerZamowienia_.pobierzDana();
}

// Sets neither the date nor the units and locks that depend on the currency. Call `zmianaWaluty`
// with `Rate::Keep` afterwards, as `wczytajNaglowek` does.
void TradeEntryWindow::wczytajWarunki(const Row& header) {
    kontrahent_.wczytaj(header);
    transakcja_.ustawTypTransakcji(header[header::TYP_FAKT], Notify::No);
    nip_.wczytaj(header);
    waluta_.ustawDana(header[header::WALUTA]);
    kurs_.wczytaj(header);
    wCenachBrutto_.ustawDana(header[header::CENA_BRT]);
}

void TradeEntryWindow::wczytajNaglowek(const Row& header) {
    data_.ustawDana(header[header::DATA_DOK]);
    wczytajWarunki(header);
    numerZamowienia_.ustawDana(header[header::NR_ZAM_K]);
    netto_.ustawDana(header[header::WARTOSC_D]);
    // Only some header tables store the gross value; for the others it is counted from the lines.
    brutto_.ustawDana(header.table().has(obrotyd::WARTOSC_F) ? header[obrotyd::WARTOSC_F] : totalsOf(header).gross);
    // Fetching here would replace the rate stored with the document.
    zmianaWaluty(Rate::Keep);
}

void TradeEntryWindow::writeBack(Row& header) const {
    const DocumentTotals totals = totalsOf(header);
    header[header::WARTOSC_D] = totals.net;
    if (header.table().has(obrotyd::WARTOSC_F)) header[obrotyd::WARTOSC_F] = totals.gross;
}

void TradeEntryWindow::blokadaNaglowka(bool locked) {
    WprowadzanieDokumentowSpichrzu::blokadaNaglowka(locked);
    edytujNaglowek_.show(locked && !Podglad());
    if (Podglad()) numerZamowienia_.disable();
    // An open header shows zero totals; `wczytajNaglowek` sets them again from the row.
    if (!locked) {
        netto_.ustawDana(0);
        brutto_.ustawDana(0);
    }
    // Comes after the base class, so that whatever it has enabled is brought back under the
    // currency and gross-price rules.
    zmianaWaluty(Rate::Keep);
}

// The customer's terms.

void TradeEntryWindow::ustawKontrahenta(std::string_view shortName) {
    kontrahent_.ustawDana(shortName);
    zmianaKontrahenta();
}

void TradeEntryWindow::wypelnijDomyslneDaneKontrahenta(const Row& customer) {
    // A disabled currency field is left alone, as in a locked header or a correction. When the
    // customer's currency is the one already set, the rate stays too.
    if (takesCustomerCurrency() && waluta_.enabled() && waluta_.pobierzDana() != customer[klient::WALUTA]) {
        // No rate is fetched, but that of another currency must not stay.
        kurs_.ustawDana(0);
        ustawWalute(customer[klient::WALUTA]);
    }
    if (const std::optional<int> type = transactionTypeOf(customer)) transakcja_.ustawTypTransakcji(*type);
}

void TradeEntryWindow::zmianaKontrahenta() {
    nip_.ustawDana(kontrahent_.cNIP(), kontrahent_.cNIPKod());
}

void TradeEntryWindow::ustawWalute(std::string_view currency) {
    waluta_.ustawDana(currency);
    zmianaWaluty(Rate::Keep);
}

void TradeEntryWindow::zmianaWaluty(Rate rate) {
    // In a locked header only the display below is refreshed; the rate, the currency and the box
    // keep their values.
    if (NaglowekAktywny()) {
        // Must come before `wlaczWylaczWalute`, which sets the rate back to zero when there is no
        // currency.
        if (rate == Rate::Fetch) kurs_.pobierzZDniaPoprzedzajacego();
        wlaczWylaczWalute();
        ustalWCenachBrutto();
    }
    const std::string currency = waluta_.pobierzDana();
    kurs_.show(Waluta::obca(currency));
    // An empty currency means złoty.
    for (PoleZlotowki* total : {&netto_, &brutto_}) total->setUnit(currency.empty() ? totalFormat.unit : currency);
}

void TradeEntryWindow::wlaczWylaczWalute() {
    // A correction stays in the currency of the prices that it copies.
    if (!WalutaDostepna() && !Korekta()) waluta_.ustawDana("");
    waluta_.enable(WalutaDostepna() && !Korekta());
    // Tests the field after the clearing above, so a currency that is no longer available takes
    // its rate with it.
    kurs_.enable(!waluta_.brakWartosci());
    if (waluta_.brakWartosci()) kurs_.ustawDana(0);
}

bool TradeEntryWindow::domyslnieBrutto() const {
    return settings().CenyBrutto;
}

void TradeEntryWindow::ustawWCenachBrutto() {
    // With the flag down, `ustalWCenachBrutto` treats the choice as newly offered and puts the
    // default back.
    grossIsChoice_ = false;
    if (NaglowekAktywny()) ustalWCenachBrutto();
}

void TradeEntryWindow::ustalWCenachBrutto() {
    const bool forced = cenaBruttoWymuszona();
    // The flag remembers whether the box was already the user's to set. The first call that offers
    // the choice fills in the default; the next one finds the flag up and keeps the user's tick.
    // If gross prices are then forced, the box is ticked and disabled, and once the force ends it
    // starts from the default again. When gross is neither allowed nor forced, the box is cleared.
    const bool wasChoice = std::exchange(grossIsChoice_, cenaBruttoAktywna() && !forced);
    wCenachBrutto_.enable(grossIsChoice_);
    if (Korekta() || (grossIsChoice_ && wasChoice)) return;
    wCenachBrutto_.ustawDana(grossIsChoice_ ? domyslnieBrutto() : forced);
}

// The lines.

bool TradeEntryWindow::moznaDodacTowar() {
    if (!WprowadzanieDokumentowSpichrzu::moznaDodacTowar()) return false;
    // Asked only while the header is open, since the type and the date can no longer be changed
    // once it is locked. The first of November itself counts.
    const bool outdatedType = NaglowekAktywny() && data_.pobierzDana() >= Date(2019, 11, 1) &&
                              FunkcjeSpichrzu::podatnikiemJestNabywca(transakcja_.pobierzTypTransakcji());
    if (outdatedType &&
        !pytanie("Dokumenty wystawione po 1 listopada 2019 nie powinny dotyczyć odwrotnego obciążenia, zamiast "
                 "odwrotnego obciążenia powinno używać się transakcji mechanizmu podzielonej płatności. Czy mimo to "
                 "chcesz kontynuować?")) {
        // A refusal adds nothing and takes the user to the field that has to change.
        transakcja_.setInputFocus();
        return false;
    }
    return true;
}

PickerPrices TradeEntryWindow::pickerPrices() const {
    return {.customer = nazwaKontrahenta(),
            .currency = waluta_.pobierzDana(),
            .rate = kurs_.pobierzDana(),
            .date = data_.pobierzDana()};
}

std::shared_ptr<Window> TradeEntryWindow::openPicker() {
    GoodsPickerSetup setup = pickerSetup();
    // These three replace whatever `pickerSetup` put there, so an override need not fill them.
    setup.symbol = symbolDokumentu();
    setup.chosen = guarded([this](const GoodsKey& goods) { goodsChosen(goods); });
    setup.scanned = guarded([this](const std::string& code) { barcode(code); });
    return open<OknoWyboruTowaru>(std::move(setup));
}

std::optional<Row> TradeEntryWindow::insertLine(const Row& header, const GoodsKey& goods) {
    WstawTowar insertion(DocumentKey::of(header));
    insertion.rabat = Rabat();
    // The currency and the rate come from the header row passed in, not from the fields, so the
    // line matches the document it joins. The discount alone comes from the window.
    insertion.waluta = header[header::WALUTA];
    insertion.kurs = header[header::KURS];
    return insertion.wstaw(goods);
}

}  // namespace sp
