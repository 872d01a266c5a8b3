#pragma once

#include "platform/ui/fields.h"
#include "suite/business/transaction_types.h"

namespace sp {

/// A VAT rate code, shown as the percentage of its date ("23%", "zw"). A code that is not on offer is shown all the
/// same once it is set. Changing what is offered keeps the code and fires nothing.
class PoleStawkiVat : public PoleWyboru<int> {
public:
    /// An empty date is today.
    explicit PoleStawkiVat(Date date = {});

    void ustawDate(Date date);
    /// Under reverse charge "np" reads "oo".
    void ustawTypTransakcji(int type);
    /// Whether the transitional codes are offered in their period; at first they are.
    void uwzglednijOkresPrzejsciowy(bool on);

    void ustawDana(int code, Notify notify = Notify::Yes);
    void ustawZwolnione(Notify notify = Notify::Yes);
    void ustawPierwszaWartosc(Notify notify = Notify::Yes);

private:
    void offer(int chosen);

    Date date_;
    int transactionType_ = 0;
    bool transitional_ = true;
};

/// A `transaction_type`. It offers all of them at first; a type that is not on offer is shown all the same once it is
/// set. A choice takes effect at once, so there is nothing to apply afterwards.
class PoleTypuTransakcji : public PoleWyboru<int> {
public:
    PoleTypuTransakcji();

    /// Offers the types of one register, silently; a type of the other side gives way to the domestic one.
    void ustawRodzajRejestru(VatRegister kind);
    void wszystkie();

    void ustawDana(int type, Notify notify = Notify::Yes);
    void ustawTypTransakcji(int type, Notify notify = Notify::Yes) { ustawDana(type, notify); }
    int pobierzTypTransakcji() const { return pobierzDana(); }

    /// The VAT code of a new line for an item of the given code.
    static int stawkaVAT(int itemCode, int type, const Symbol& symbol) {
        return TypTransakcji::stawkaVAT(itemCode, type, symbol);
    }

private:
    void offer(int chosen);

    std::optional<VatRegister> kind_;
};

/// A tax number with its country prefix, shown as one text: "PL 5260001246". It wants a width of about 130.
class PoleNipuProste : public PoleTekstowe {
public:
    PoleNipuProste();

    void ustawDana(std::string_view nip, std::string_view prefix);
    std::string pobierzNip() const;
    std::string pobierzKod() const;

    /// `NIP` and `NIP_KOD` of a header or a customer.
    void wczytaj(const Row& row);
    void wstawDane(Row& row) const;

private:
    struct Parts {
        std::string prefix;
        std::string number;
        std::string shown() const;
    };
    Parts parts() const;

    Parts set_;
};

}  // namespace sp
