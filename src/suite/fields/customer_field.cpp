/*
 * Lets a document name a customer differently from the register. `PoleKlienta` keeps such
 * differences in `own_`, tagged with the short name they belong to; readers go through `current`,
 * which ignores them once the field names someone else, and writers go through `own`, which first
 * retags the entry. The card window edits a copy and reports back through a callback, and
 * `showCard` stores the result. Headers are read and written through the same data.
 */
#include "suite/fields/customer_field.h"

#include <utility>

#include "data/document_fields.h"
#include "data/register_tables.h"
#include "suite/fields/tax_fields.h"
#include "suite/registers/customers.h"

namespace sp {

namespace {

/// The customer as one document is to name it.
class Wizytowka : public OknoModalne {
public:
    struct Card {
        CustomerData data;
        std::string phone;
        std::string email;
    };

    /// Without `accepted` the card is only shown.
    Wizytowka(Card card, std::function<void(const CustomerData&)> accepted)
        : OknoModalne("Dane kontrahenta", {440, 295}), card_(std::move(card)), accepted_(std::move(accepted)) {}

private:
    bool init() override {
        FormColumn column = form().column({10, 265}, 100);
        const auto add = [&](std::string_view label, PoleTekstowe& field, const std::string& value, int width = 330) {
            column.add(label, field, width).ustawDana(value);
            // Without a callback there is nowhere to send changes, so the fields are locked.
            field.enable(accepted_ != nullptr);
        };
        add("Nazwa", name_, card_.data.nazwa);
        add("Adres", street_, card_.data.ulica);
        add("Kod", postcode_, card_.data.kod, 100);
        add("Miasto", town_, card_.data.miejscowosc);
        add("Kraj", country_, card_.data.kraj);
        add("NIP", taxNumber_, "", 160);
        // `add` knows the field as plain text and can't pass two parts. This call gives prefix and
        // number separately, so an untouched number comes back split just as it was.
        taxNumber_.ustawDana(card_.data.nip, card_.data.nipKod);
        add("Telefon", phone_, card_.phone);
        add("E-mail", email_, card_.email);
        // Locked even on an editable card, because `accept` collects neither the phone nor the
        // e-mail.
        phone_.disable();
        email_.disable();

        if (accepted_) {
            addOkCancel([this] { accept(); });
        } else {
            addButtons({{"Zamknij", Icon::Close, Key::None, [this] { destroy(); }}});
        }
        return true;
    }

    void accept() {
        const CustomerData data{name_.pobierzDana(),    street_.pobierzDana(),  postcode_.pobierzDana(),
                                town_.pobierzDana(),    country_.pobierzDana(), taxNumber_.pobierzKod(),
                                taxNumber_.pobierzNip()};
        destroy();
        // Pressing OK with nothing changed reports nothing, so `showCard` treats it like a cancel
        // and the customer isn't marked as edited.
        if (data != card_.data) accepted_(data);
    }

    Card card_;
    std::function<void(const CustomerData&)> accepted_;
    PoleTekstowe name_{width::fullName};
    PoleTekstowe street_{width::street};
    PoleTekstowe postcode_{width::postcode};
    PoleTekstowe town_{width::town};
    PoleTekstowe country_{width::country};
    PoleNipuProste taxNumber_;
    PoleTekstowe phone_{klient::TELEFON.width};
    PoleTekstowe email_{klient::EMAIL.width};
};

}  // namespace

PoleKlienta::PoleKlienta() : PolePrzegladarki(customerRegister().source(klient::NAZWA_SKR)) {}

void PoleKlienta::pokazRabat() {
    // The first call adds the label and later ones return here. The value is then worked out at
    // once, as a customer may already be in the field.
    if (std::exchange(showsDiscount_, true)) return;
    discount_.setHint("Rabat kontrahenta");
    addExtra(discount_);
    valueChanged();
}

void PoleKlienta::zWizytowka() {
    // A set `activate` marks the button as already added.
    if (card_.activate) return;
    card_.setHint("Dane kontrahenta");
    card_.activate = [this] { showCard(); };
    addExtra(card_);
}

void PoleKlienta::daneEdytowalne(bool on) {
    editable_ = on;
}

void PoleKlienta::valueChanged() {
    if (!showsDiscount_) return;
    const Decimal discount = nRabat();
    discount_.setText(discount.toString(',') + "%");
    discount_.show(!discount.isZero());
}

PoleKlienta::Own PoleKlienta::current() const {
    const std::string customer = pobierzDana();
    // For another customer this answers a blank entry but leaves `own_` alone. If A has own data,
    // choosing B hides it, and going back to A shows it again unless something was set for B
    // meanwhile.
    return own_.customer == customer ? own_ : Own{customer};
}

PoleKlienta::Own& PoleKlienta::own() {
    // Storing the result drops what was kept for an earlier customer, so that a new value never
    // joins another customer's data.
    return own_ = current();
}

std::string PoleKlienta::cNIP() const {
    return pobierzDaneKontrahenta().nip;
}

std::string PoleKlienta::cNIPKod() const {
    return pobierzDaneKontrahenta().nipKod;
}

void PoleKlienta::ustawDaneKontrahenta(CustomerData data) {
    own().data = std::move(data);
    // Data set from code doesn't count as the user's change. `own()` has just made `own_` the
    // entry of the current customer, so it can be used directly.
    own_.edited = false;
}

CustomerData PoleKlienta::pobierzDaneKontrahenta() const {
    const Own given = current();
    return given.data ? *given.data : Kontrahent::dane(given.customer);
}

void PoleKlienta::ustawEMail(std::string_view email) {
    own().email = email;
}

void PoleKlienta::ustawTelefon(std::string_view phone) {
    own().phone = phone;
}

void PoleKlienta::wczytaj(const Row& header) {
    // The short name must come first: `own` files the data under the customer in the field, and in
    // the other order it would go to the previous one.
    ustawDana(header[header::NAZWA_SKR]);
    ustawDaneKontrahenta(Kontrahent::kopiuj(header));
}

void PoleKlienta::wstawDane(Row& header, bool withTaxNumber) const {
    const CustomerData data = pobierzDaneKontrahenta();
    header[header::NAZWA_SKR] = pobierzDana();
    Kontrahent::wklej(data, header);
    if (withTaxNumber) {
        header[header::NIP] = data.nip;
        header[header::NIP_KOD] = data.nipKod;
    }
}

bool PoleKlienta::saZmiany() const {
    return current().edited;
}

void PoleKlienta::showCard() {
    if (brakWartosci()) {
        niepowodzenie("Proszę najpierw wybrać kontrahenta.");
        return;
    }
    const Row customer = rekord();
    const Own given = current();
    const CustomerData shown = pobierzDaneKontrahenta();
    std::optional<CustomerData> typed;
    std::function<void(const CustomerData&)> accepted;
    // An empty `accepted` makes the card read-only. The lambda writes to a local variable, so it
    // must not run after this method returns; `wait` below keeps the method open for the card.
    if (editable_ || customer[klient::INCYDENT]) accepted = [&typed](const CustomerData& data) { typed = data; };

    // An empty phone or e-mail falls back to the register's, so setting an empty text can't hide
    // the one stored there.
    const Wizytowka::Card card{shown, given.phone.empty() ? customer[klient::TELEFON] : given.phone,
                               given.email.empty() ? customer[klient::EMAIL] : given.email};
    build<Wizytowka>(card, accepted)->wait();
    if (!typed) return;

    own().data = typed;
    own_.edited = true;
    // Fired after the new data is stored, so a handler that calls `cNIP` gets the new number. A
    // changed name or address alone fires nothing.
    if (bZmiana && (typed->nip != shown.nip || typed->nipKod != shown.nipKod)) bZmiana();
}

PoleGrupyKlientow::PoleGrupyKlientow() : PolePrzegladarki(customerGroupRegister().source(klientg::GRUPA_K)) {}

PolePrzedstawicielaHandlowego::PolePrzedstawicielaHandlowego()
    : PolePrzegladarki(representativeRegister().source(przedst::PRZED_HAND)) {}

}  // namespace sp
