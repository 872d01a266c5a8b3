/*
 * Opens the warehouse document window in one of four modes and lays it out. The opening check
 * refuses documents that may not be edited or corrected, then TworzPola wires the callbacks,
 * places the header and hands over to the start of the mode. A new document takes its presets from
 * the newest one, while a correction starts with a short button bar that is replaced once the
 * correction is stored. The button pointers set here are shared with aktualizujPrzyciski, which
 * words labels and captions for an invoice or a receipt.
 */
#include "warehouse_documents/document_window.h"

#include "data/document_tables.h"
#include "data/settings.h"
#include "platform/values/text.h"
#include "suite/business/document_texts.h"

namespace sp {
namespace {

// The same symbols as the drop-down holds at first. Corrections are left out, so a KWZ made last
// does not become the preset of the next new document.
constexpr SymbolGroup enteredHere{"BO", "MM+", "MM-", "PW", "PZ", "RW", "WZ"};
constexpr SymbolGroup correctable{"WZ", "PZ"};
constexpr SymbolGroup editable{"WZ", "WZ+", "PZ", "BO", "PW", "RW", "MM+", "MM-", "KPZ", "KWZ"};

bool mayBeCorrected(const Row& header) {
    const Symbol symbol = header[header::SYMBOL];
    // Tested before the general list, which lacks WZ+ as well, so that a joined document gets its
    // own message.
    if (symbol == "WZ+") return niepowodzenie("Dokument korygujący nie można wystawić do połączonych WZ.");
    if (!symbol.in(correctable))
        return niepowodzenie("Dokument korygujący można utworzyć jedynie do dokumentów WZ, PZ, RR i FA.");
    // An invoice or receipt number must already be there: a WZ with a blank number is refused, one
    // with a number passes.
    if (text::blank(header[obrotyd::FAKTURA]))
        return niepowodzenie("Należy najpierw zafakturować dokument przed dokonaniem jego korekty.");
    return true;
}

// Without a source the document is new. For a correction the source is the document being
// corrected, so the title names that one and its invoice or receipt, not the number about to be
// given.
std::string titleOf(EntryMode mode, const std::optional<Row>& source) {
    if (!source) return "Wprowadzanie nowego dokumentu spichrzowego";
    const std::string number = FunkcjeSpichrzu::numerDokumentu(*source);
    if (mode == EntryMode::Preview) return "Podgląd dokumentu spichrzowego \r" + number;
    if (mode == EntryMode::Edit) return "Edycja dokumentu spichrzowego \r" + number;
    return "Wprowadzanie dokumentu korygującego dokument spichrzowy \r" + number +
           ((*source)[obrotyd::LPARA] ? " paragon " : " faktura ") + text::trim((*source)[obrotyd::FAKTURA]);
}

}  // namespace

NowyDokumentSpichrzu::NowyDokumentSpichrzu(EntryRequest request)
    : DocumentEntryWindow(std::move(request), {790, 520}) {}

// Preview opens anything, and a correction has its own rules; what follows applies to editing.
// Each refusal shows its message and yields false, so the first rule that fails decides what the
// user reads.
bool NowyDokumentSpichrzu::moznaOtworzyc(const Row& source) {
    if (Podglad()) return true;
    if (Korekta()) return mayBeCorrected(source);

    const Symbol symbol = source[header::SYMBOL];
    if (posted(source)) {
        return niepowodzenie(
            "Nie można edytować zaksięgowanego dokumentu. Zmień stan zaksięgowania dokumentu i ponów próbę edycji "
            "dokumentu.");
    }
    // Comes before the general list because WZ is in it: the symbol alone would let a joined WZ
    // through.
    if (source[header::ZREALIZ] && symbol.sequence() == "WZ")
        return niepowodzenie("Nie można edytować połączonego dokumentu WZ.");
    return symbol.in(editable) ||
           niepowodzenie(
               "Edytować można jedynie dokumenty WZ, PZ, RR i ich korekty do których nie było wystawionego paragonu "
               "oraz dokumenty BO, RW, PW i MM+.");
}

void NowyDokumentSpichrzu::TworzPola(const std::optional<Row>& source) {
    setTitle(titleOf(request_.mode, source));
    // The number field asks for the symbol through this callback each time instead of keeping a
    // copy, so the symbol must be shown before a number is drawn. Both start methods keep that
    // order.
    numer_.bSymbol = [this] { return Symbol(symbol_.pobierzZawartosc()); };
    symbol_.bZmiana = [this] { zmianaSymbolu(); };
    rodzaj_.bZmiana = [this] { zmianaTypuDokumentu(); };
    layOutHeader();
    addTotals(netto_);

    switch (request_.mode) {
        case EntryMode::New: addEntryButtons(true); return startNew();
        // A fiscal receipt is opened without the buttons and keys that add, change or remove
        // lines.
        case EntryMode::Edit: return addEntryButtons(!fiscalReceipt(*source));
        case EntryMode::Preview: return addPreviewButtons();
        case EntryMode::Correction: return startCorrection(*source);
    }
}

void NowyDokumentSpichrzu::layOutHeader() {
    const bool vat = oFirma().CzyWVAT;
    // Eight rows take 240 and the ninth, shown only to a VAT payer for the separate accounts,
    // brings it to 270, which is 30 a row. A row added below needs the height raised too.
    const int height = vat ? 270 : 240;
    constexpr int left = 120;
    constexpr int middle = 415;
    constexpr int right = 575;
    // Coordinates grow upwards, so the first row starts near the full height and nextRow
    // subtracts.
    int y = height - 25;
    const auto nextRow = [&y] { y -= FormColumn::rowStep; };

    zbiornik_.label("Numer", {10, y});
    zbiornik_.place(symbol_, {left, y, 55}).setLabel("Symbol");
    zbiornik_.place(numer_, {180, y}).setLabel("Numer dokumentu");
    zbiornik_.label("+", {313, y});
    zbiornik_.place(rodzaj_, {325, y, 110}).setLabel("Rodzaj sprzedaży");
    zbiornik_.place(marza_, {440, y, 215}).setLabel("Procedura marży");
    nextRow();
    zbiornik_.place("Data dokumentu", 10, data_, {left, y});
    zbiornik_.place("Kontrahent", 250, kontrahent_, {325, y, 330});
    nextRow();
    zbiornik_.dodajPoleWiecejMniej(zbiornik_.place("Nr zamówienia kth", 10, numerZamowienia_, {left, y, 205}));
    nextRow();
    zbiornik_.dodajPoleWiecejMniej(zbiornik_.place(paragon_, {10, y}));
    nextRow();
    zbiornik_.place("Transakcja", 10, transakcja_, {left, y, 205});
    zbiornik_.place("NIP", 332, nip_, {middle, y, 130});
    nextRow();
    zbiornik_.place("Numer faktury", 10, faktura_, {left, y, 205});
    zbiornik_.place("Data faktury", 332, dataFaktury_, {middle, y});
    zbiornik_.place("Waluta", 530, waluta_, {right, y, 80});
    nextRow();
    zbiornik_.place("Forma płatności", 10, zaplata_, {left, y, 205});
    zbiornik_.place("Termin zapłaty", 332, termin_, {middle, y});
    zbiornik_.place("Kurs", 530, kurs_, {right, y, 80});
    nextRow();
    if (vat) {
        zbiornik_.dodajPoleWiecejMniej(zbiornik_.place(osobneKonta_, {10, y}));
        nextRow();
    }
    zbiornik_.place("Forma transportu", 10, transport_, {left, y, 205});
    zbiornik_.place("Data dostawy", 332, dataDostawy_, {middle, y});
    if (vat) zbiornik_.place(wCenachBrutto_, {530, y});

    // These fields show what is written elsewhere, so they stay disabled in every mode, even while
    // the rest of the header can be edited.
    for (Control* shownOnly : std::initializer_list<Control*>{&faktura_, &dataFaktury_, &zaplata_, &termin_,
                                                              &osobneKonta_, &transport_, &dataDostawy_})
        shownOnly->disable();
    lockWithHeader({&symbol_, &numer_, &rodzaj_, &marza_, &paragon_, &numerZamowienia_});
    showHeaderAndLines(height);
}

void NowyDokumentSpichrzu::showSymbol(const Symbol& symbol) {
    // Selecting fails when the list lacks the symbol, as with a correction such as KWZ; it is then
    // added and selected again. Neither attempt notifies, so a caller that needs zmianaSymbolu
    // must call it.
    if (symbol_.ustawZawartosc(symbol.text(), Notify::No)) return;
    symbol_.addItem(symbol.text());
    symbol_.ustawZawartosc(symbol.text(), Notify::No);
}

void NowyDokumentSpichrzu::startNew() {
    // Stands when no earlier document exists; otherwise the newest one replaces it below.
    rodzaj_.ustawDana("bez faktury", Notify::No);
    if (const std::optional<Row> newest = from(obrotyd::table).where(oneOf(header::SYMBOL, enteredHere)).last()) {
        showSymbol((*newest)[header::SYMBOL]);
        rodzaj_.ustawDanaZBazyDanych(*newest);
    }
    // The number is drawn after the symbol is settled, and zmianaSymbolu is called by hand because
    // showSymbol does not notify.
    numer_.numeruj();
    zmianaSymbolu();
    symbol_.setInputFocus();
}

void NowyDokumentSpichrzu::startCorrection(const Row& corrected) {
    // Kept for later: the correction of a receipt accepts no new lines, which moznaDodacTowar
    // checks.
    lKorektaParagonu = corrected[obrotyd::LPARA];
    // The request's key is that of the corrected document; its symbol gives the symbol of the
    // correction, which must be in place before numbering.
    showSymbol(request_.key.symbol.correction());
    numer_.numeruj();
    wczytajWarunki(corrected);
    marza_.ustawDana(corrected[obrotyd::FAKTURAT], Notify::No);
    rodzaj_.ustawDana(lKorektaParagonu ? "bez faktury" : "faktura", Notify::No);
    askForCorrectionReason();
    // Only starting or giving up is possible until utworzDokumentKorygujacy has stored the
    // correction and put the full bar in place.
    setButtons({{"Rozpocznij", Icon::Run, Key::F2, [this] { utworzDokumentKorygujacy(); }},
                {"Anuluj", Icon::Cancel, Key::F10, [this] { Anuluj(); }}},
               1);
    numer_.setInputFocus();
}

void NowyDokumentSpichrzu::setButtons(std::vector<Button> buttons, int perRow) {
    ramka().set(std::move(buttons));
    ramka().rozmiesc(perRow);
}

void NowyDokumentSpichrzu::addPreviewButtons() {
    setButtons({{"Uwagi", Icon::Notes, Key::F9, [this] { notatki(); }},
                {"Fakturuj", Icon::Invoice, Key::F3, [this] { fakturowanie(); }},
                {"Księguj", Icon::Post, Key::F4, [this] { ksiegowanie(); }},
                {"Drukuj dokument", Icon::Print, Key::F5, [this] { drukuj(); }},
                {"Drukuj fakturę", Icon::Print, Key::F6, [this] { drukujPF(PrintMode::Print); }},
                {"Wyślij fakturę", Icon::Mail, Key::F8, [this] { drukujPF(PrintMode::Mail); }},
                {"OK", Icon::Ok, Key::F10, [this] { Zakoncz(); }}},
               4);
    // Looked up by the names given above, so the spellings must agree. Only the preview has all
    // three buttons; the other bars leave the two printing pointers null.
    oFakturuj = &ramka()["Fakturuj"];
    oDrukuj = &ramka()["Drukuj fakturę"];
    oWyslij = &ramka()["Wyślij fakturę"];
    oDrukuj->setInputFocus();
}

// Invoicing and posting sit on F5 and F6 because the line buttons take F2 to F4, and they keep
// those keys when the line buttons are absent.
void NowyDokumentSpichrzu::addEntryButtons(bool withLines) {
    if (withLines) {
        addButtons({{"Dodaj", Icon::Add, Key::F2, [this] { dodajTowar(); }},
                    {"Zmień", Icon::Edit, Key::F3, [this] { zmienTowar(); }},
                    {"Usuń", Icon::Remove, Key::F4, [this] { usunTowar(); }}});
        bindLineKeys();
    }
    addButtons({{"Uwagi", Icon::Notes, Key::F9, [this] { notatki(); }},
                {"Fakturuj", Icon::Invoice, Key::F5, [this] { fakturowanie(); }},
                {"Księguj", Icon::Post, Key::F6, [this] { ksiegowanie(); }},
                {"Usuń dok.", Icon::Delete, Key::None, [this] { Anuluj(); }},
                {"Zakończ", Icon::Ok, Key::F10, [this] { Zakoncz(); }}});
    // Eight buttons at four a row, or five at three a row, both make two rows.
    ramka().rozmiesc(withLines ? 4 : 3);
    oFakturuj = &ramka()["Fakturuj"];
}

// Replaces the starting bar, so the pointer to the invoice button can be set only here. Adding and
// removing lines have no keys, as F2 to F4 serve correcting, invoicing and posting.
void NowyDokumentSpichrzu::addCorrectionButtons() {
    setButtons({{"Dodaj", Icon::Add, Key::None, [this] { dodajTowar(); }},
                {"Uwagi", Icon::Notes, Key::F9, [this] { notatki(); }},
                {"Koryguj", Icon::Correction, Key::F2, [this] { korygujPozycje(); }},
                {"Usuń", Icon::Remove, Key::None, [this] { usunTowar(); }},
                {"Fakturuj", Icon::Invoice, Key::F3, [this] { fakturowanie(); }},
                {"Księguj", Icon::Post, Key::F4, [this] { ksiegowanie(); }},
                {"Zakończ", Icon::Ok, Key::F10, [this] { Zakoncz(); }},
                {"Anuluj", Icon::Delete, Key::None, [this] { Anuluj(); }}},
               4);
    oFakturuj = &ramka()["Fakturuj"];
}

void NowyDokumentSpichrzu::aktualizujPrzyciski() {
    const bool receipt = rodzaj_.LPARA();
    faktura_.setLabel(receipt ? "Numer paragonu" : "Numer faktury");
    dataFaktury_.setLabel(receipt ? "Data paragonu" : "Data faktury");
    // A receipt without a number can still be issued, hence "Paragon". Once it has one, the same
    // button makes an invoice to that receipt, matching the branches of fakturowanie.
    if (oFakturuj) oFakturuj->setCaption(receipt && faktura_.brakWartosci() ? "Paragon" : "Fakturuj");
    if (oDrukuj) oDrukuj->setCaption(receipt ? "Drukuj paragon" : "Drukuj fakturę");
    if (oWyslij) oWyslij->setCaption(receipt ? "Wyślij paragon" : "Wyślij fakturę");
}

}  // namespace sp
