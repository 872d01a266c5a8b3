/*
 * Asks for the terms on which a new document is to be issued and returns them, without creating
 * the document. The proposed terms fill the fields, change handlers keep dates and enabled fields
 * in line with the symbol, customer, payment and transport, and OK checks the fields and gathers
 * them into a result. `proposed_` stays unchanged throughout, serving as the source for values
 * that the form does not offer and for restoring fields when the symbol changes.
 * `IssueTerms::writeTo` later copies part of the terms into a header.
 */
#include "entry/realisation_dialog.h"

#include <algorithm>

#include "data/document_tables.h"
#include "platform/ui/dialogs.h"
#include "platform/values/text.h"

namespace sp {
namespace {

// The proposed symbol comes first. For services alone, in a firm with `gospodarkaSpichrzowa`, "WZ"
// gives WZ and FA, and "FA" gives FA and WZ; other symbols stay the single choice.
std::vector<std::string> offeredSymbols(const IssueTerms& proposed) {
    std::vector<std::string> offered = {proposed.cSymbol.text()};
    if (!oFirma().gospodarkaSpichrzowa || !proposed.lTylkoUslugi) return offered;
    if (proposed.cSymbol == "WZ") offered.emplace_back("FA");
    if (proposed.cSymbol == "FA") offered.emplace_back("WZ");
    return offered;
}

}  // namespace

// The symbol, payment, transport, delivery date and `lFakturaMP` are not written here, so the
// caller has to handle them.
void IssueTerms::writeTo(Row& header) const {
    using namespace obrotyd;
    header[DATA_DOK] = dDataDokumentu;
    header[LFAKT] = lFakt;
    header[LFAKT_SF] = lFaktSF;
    header[LPARA] = lPara;
    header[NAZWA_SKR] = cKontrahent;
    // Cleared first, so that another customer never keeps the previous one's tax number.
    header[NIP].clear();
    // Customer details carried in the terms take precedence over those looked up by `cKontrahent`.
    Kontrahent::wklej(xKontrahent ? *xKontrahent : Kontrahent::dane(cKontrahent), header);
    header[WALUTA] = cWaluta;
    header[KURS] = kurs.rate;
    header[TABELA] = kurs.table;
    header[TABELA_D] = kurs.tableDate;
}

// Nothing is returned when the dialog could not be built or was closed without OK. The result is
// read after the window has closed, so the object has to outlive its window.
std::optional<IssueTerms> RealizujOkno::pobierz(IssueTerms proposed, std::string_view title) {
    const auto dialog = build<RealizujOkno>(std::move(proposed), title);
    if (!dialog) return std::nullopt;
    dialog->wait();
    return dialog->result_;
}

RealizujOkno::RealizujOkno(IssueTerms proposed, std::string_view title)
    : OknoModalne(title, {560, 165}), proposed_(std::move(proposed)) {}

bool RealizujOkno::init() {
    layOut();
    fill();
    // Handlers are attached after `fill`, so that loading the fields does not set them off and
    // replace proposed values. `zmianaSymbolu` is then run once by hand to enable the fields that
    // suit the first symbol.
    symbol_.bZmiana = [this] { zmianaSymbolu(); };
    dataDokumentu_.bZmiana = [this] { zmianaDatyDokumentu(); };
    kontrahent_.bZmiana = [this] { zmianaKontrahenta(); };
    zaplata_.bZmiana = [this] { zmianaFormyPlatnosci(); };
    transport_.bZmiana = [this] { zmianaFormyTransportu(); };
    zmianaSymbolu();

    addOkCancel([this] { ok(); });
    button("OK").setHint("Naciśnij jeśli chcesz utworzyć dokumentu");
    button("Anuluj").setHint("Naciśnij jeśli chcesz zamknąć okno");
    return true;
}

bool RealizujOkno::hasCurrency() const {
    return !text::blank(proposed_.cWaluta);
}

void RealizujOkno::layOut() {
    constexpr int rightLabelX = 350;
    constexpr int rightX = 445;
    // The height grows with the optional rows. With none of them `top` is 140 and the window 170
    // high; with currency, merging and VAT together there are 2 + 2 + 1 = 5 extra rows.
    const int extraRows = (hasCurrency() ? 2 : 0) + (proposed_.lLaczenieWZ ? 2 : 0) + (oFirma().CzyWVAT ? 1 : 0);
    const int top = 140 + extraRows * FormColumn::rowStep;
    setSize({560, top + 30});

    FormColumn rows = form().column({10, top}, 120);
    form().place("+", 174, typDokumentu_, {186, top, 134});
    form().place("Data dokumentu", rightLabelX, dataDokumentu_, {rightX, top, 105});
    rows.add("Symbol dokumentu", symbol_, 50);
    symbol_.setHint("Wybierz symbol dokumentu, który chcesz aby został wygenerowany na podstawie dokumentu");

    rows.add("Kontrahent", kontrahent_, 430).wymagane();
    kontrahent_.zWizytowka();
    // `rows.y()` is the row that the next `add` will fill, so a right-hand field is placed before
    // its left neighbour. Placed after it, the field would land one row further on.
    form().place("Termin zapłaty", rightLabelX, dataZaplaty_, {rightX, rows.y(), 105});
    rows.add("Forma płatności", zaplata_, 200).wymagane();
    form().place("Data dostawy", rightLabelX, dataDostawy_, {rightX, rows.y(), 105});
    rows.add("Forma transportu", transport_, 200);

    if (hasCurrency()) {
        rows.add("Waluta", waluta_, 80).disable();
        form().place("Kurs z dokumentu", 215, kursZDokumentu_, {320, rows.y(), 80}).disable();
        rows.add("Kurs", kurs_, 80);
    }
    if (oFirma().CzyWVAT) {
        form().place(metodaKasowa_, {rightX, rows.y()});
        rows.skip();
    }
    if (proposed_.lLaczenieWZ) {
        rows.add(usunLaczoneWZ_);
        rows.add(polaczPozycjeWZ_);
    }
}

void RealizujOkno::fill() {
    symbol_.setItems(offeredSymbols(proposed_));
    // The order lets the more specific data win: the customer first, then the details given with
    // the terms, then e-mail and telephone. Blank or absent ones leave the earlier values alone.
    kontrahent_.ustawDana(proposed_.cKontrahent);
    if (proposed_.xKontrahent) kontrahent_.ustawDaneKontrahenta(*proposed_.xKontrahent);
    if (!text::blank(proposed_.cEmail)) kontrahent_.ustawEMail(proposed_.cEmail);
    if (!text::blank(proposed_.cTelefon)) kontrahent_.ustawTelefon(proposed_.cTelefon);

    const Date date = proposed_.dDataDokumentu;
    dataDokumentu_.ustawDana(date);
    zaplata_.ustawDana(proposed_.cZaplata);
    // Needs the form of payment set on the line above, as a missing date is worked out from it.
    dataZaplaty_.ustawDana(proposed_.dDataZaplaty.empty() ? zaplata_.obliczTerminZaplaty(date)
                                                          : proposed_.dDataZaplaty);
    transport_.ustawDana(proposed_.cTransport);
    dataDostawy_.ustawDana(proposed_.dDataDostawy.empty() ? date : proposed_.dDataDostawy);

    waluta_.ustawDana(proposed_.cWaluta);
    kurs_.ustawDana(proposed_.kurs.rate);
    kurs_.ustawTabele(proposed_.kurs.table);
    kurs_.ustawDateTabeli(proposed_.kurs.tableDate);
    // Stays at the proposed rate for comparison while `kurs_` is being changed.
    kursZDokumentu_.ustawDana(proposed_.kurs.rate);
    metodaKasowa_.ustawDana(proposed_.lFakturaMP);
    usunLaczoneWZ_.ustawDana(settings().SpichrzUsunLaczoneWZ);
    polaczPozycjeWZ_.ustawDana(settings().SpichrzPolaczPozycjeWZ);
}

void RealizujOkno::zmianaSymbolu() {
    const bool invoice = symbol().in({"FA", "FP"});
    // A "WZ" has payment fields only if the proposal named a form of payment. With a blank one
    // they are disabled, the form is emptied and the due date becomes the document date.
    const bool paid = invoice || (symbol() == "WZ" && !text::blank(proposed_.cZaplata));
    const Date date = dataDokumentu_.pobierzDana();

    typDokumentu_.enable(!invoice && symbol() != "PZ");
    if (invoice) typDokumentu_.ustawDana(0);

    zaplata_.enable(paid);
    // Switching back to a symbol with payment brings back the proposed form, not the one the user
    // last picked. Transport below works the same way.
    zaplata_.ustawDana(paid ? proposed_.cZaplata : "");
    dataZaplaty_.enable(paid);
    if (!paid) dataZaplaty_.ustawDana(date);

    transport_.enable(invoice);
    transport_.ustawDana(invoice ? proposed_.cTransport : "");
    dataDostawy_.enable(invoice);
    zmianaFormyTransportu();
}

// Both dependent dates are worked out afresh, which replaces dates typed in by hand.
void RealizujOkno::zmianaDatyDokumentu() {
    if (hasCurrency()) kurs_.pobierzZDniaPoprzedzajacego();
    zmianaFormyPlatnosci();
    zmianaFormyTransportu();
}

void RealizujOkno::zmianaKontrahenta() {
    zaplata_.ustawDana(kontrahent_.cFormaZaplaty());
    zmianaFormyPlatnosci();
}

void RealizujOkno::zmianaFormyPlatnosci() {
    dataZaplaty_.ustawDana(zaplata_.obliczTerminZaplaty(dataDokumentu_.pobierzDana()));
}

void RealizujOkno::zmianaFormyTransportu() {
    // For these symbols the delivery date is the user's own entry and must not be derived from the
    // document date.
    if (symbol().in(symbols::datedByDelivery)) return;
    dataDostawy_.ustawDana(transport_.obliczDateDostawy(dataDokumentu_.pobierzDana()));
}

bool RealizujOkno::fieldsValid() {
    if (kontrahent_.brakWartosci()) return nieprawidlowePole("Proszę wypełnić pole kontrahenta", kontrahent_);
    if (zaplata_.enabled() && zaplata_.brakWartosci())
        return nieprawidlowePole("Proszę wypełnić pole płatności", zaplata_);

    const Date date = dataDokumentu_.pobierzDana();
    // The date must lie within the year `nRok`. For 2023, a date of 5 January 2024 is replaced in
    // the field by 31 December 2023, and the user has to confirm again.
    const Date nearest = std::clamp(date, pierwszyDzienRoku(proposed_.nRok), ostatniDzienRoku(proposed_.nRok));
    if (date == nearest) return true;
    dataDokumentu_.ustawDana(nearest);
    return niepowodzenie("Nieprawidłowa data dokumentu");
}

IssueTerms RealizujOkno::entered() const {
    // Starting from the proposal keeps what has no editable field here, such as the currency and
    // `lLaczenieWZ`.
    IssueTerms terms = proposed_;
    terms.cSymbol = symbol();
    terms.lFakt = typDokumentu_.LFAKT();
    terms.lFaktSF = typDokumentu_.LFAKT_SF();
    terms.lPara = typDokumentu_.LPARA();
    terms.dDataDokumentu = dataDokumentu_.pobierzDana();
    terms.cKontrahent = kontrahent_.pobierzDana();
    terms.xKontrahent = kontrahent_.pobierzDaneKontrahenta();
    terms.cZaplata = zaplata_.pobierzDana();
    terms.dDataZaplaty = dataZaplaty_.pobierzDana();
    terms.cTransport = transport_.pobierzDana();
    terms.dDataDostawy = dataDostawy_.pobierzDana();
    terms.lFakturaMP = metodaKasowa_.pobierzDana();
    if (hasCurrency()) terms.kurs = {kurs_.pobierzDana(), kurs_.pobierzTabele(), kurs_.pobierzDateTabeli()};
    // `fill` loads both switches from the settings even when they are not placed, so without this
    // condition a remembered choice would take effect unseen.
    terms.lUsunLaczoneWZ = terms.lLaczenieWZ && usunLaczoneWZ_.pobierzDana();
    terms.lPolaczPozycjeWZ = terms.lLaczenieWZ && polaczPozycjeWZ_.pobierzDana();
    return terms;
}

void RealizujOkno::ok() {
    if (!fieldsValid()) return;
    const IssueTerms terms = entered();
    // Without merging, both values in `terms` are false, and storing them would wipe out the
    // remembered choices.
    if (terms.lLaczenieWZ) {
        changeSettings([&](Settings& remembered) {
            remembered.SpichrzUsunLaczoneWZ = terms.lUsunLaczoneWZ;
            remembered.SpichrzPolaczPozycjeWZ = terms.lPolaczPozycjeWZ;
        });
    }
    // Set before the window closes, because `pobierz` reads it as soon as its wait ends.
    result_ = terms;
    destroy();
}

}  // namespace sp
