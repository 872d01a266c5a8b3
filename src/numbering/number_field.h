#pragma once

#include "numbering/numbering.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fields.h"

namespace sp {

/// What the fields of document and invoice numbers share: a running number, perhaps a month, a year that is only
/// shown, and a button whose menu fetches a free number. They start at number 1 of the accounting period. Place them
/// with width 0. `bZmiana` fires after every change that the user causes, a number fetched from the menu included.
///
/// In tests the parts are "Numer/Numer kolejny", "Numer/Miesiąc", "Numer/Rok", "Numer/Trzeci człon" and "Numer/Numer
/// dowolny", and the button is "Numer/Numeracja".
class NumberField : public Pole {
public:
    using Change = std::function<void(int previous, int current)>;

    /// 0 when empty.
    int numer() const;
    /// Nothing leaves the field as it is.
    void numer(std::optional<int> number);
    /// 0 without a month part, which also ignores what it is given.
    int miesiac() const;
    void miesiac(int month);
    int rok() const;
    void rok(int year);
    bool hasMonth() const { return hasMonth_; }

    /// The sequence that the field shows a number of.
    virtual NumberSequence sequence() const = 0;
    virtual const Numeracja& oNumeracja() const = 0;

    /// Makes `oNumeracja` answer the two requests below, and fetches the next free number.
    void numeruj();
    /// Each runs its callback, if there is one.
    void pierwszyWolny() { request(bPierwszyWolny); }
    void kolejnyWolny() { request(bKolejnyWolny); }

    /// False, after a message and with the focus in the field, for a number that is empty or taken or has no month.
    virtual bool waliduj() = 0;

    Action bPierwszyWolny;
    Action bKolejnyWolny;
    /// The user has typed another number or month.
    Change bZmianaNumeru;
    Change bZmianaMiesiaca;

protected:
    enum class YearDigits { None, Two, Four };

    NumberField(int numberDigits, bool hasMonth, YearDigits yearDigits);

    virtual std::vector<MenuItem> menu();
    /// The user has typed another month, and the owner is about to hear of it.
    virtual void zmianaMiesiaca() = 0;

    void changed() const;
    void offerNextFree();
    bool monthValid() const;
    /// These report what is wrong, move the focus there and answer false.
    bool checkFilled(std::string_view message);
    bool checkMonth();

    PoleTekstowe numer_;
    PoleTekstowe miesiac_{2};
    PoleTekstowe rok_;
    PrzyciskZIkona przycisk_{{.icon = Icon::List}};
    /// The number or the month was typed since a free number was last fetched.
    bool recznaModyfikacja_ = false;

private:
    void request(const Action& callback);

    bool hasNumber_;
    bool hasMonth_;
    YearDigits yearDigits_;
    int previousNumber_ = 0;
    int previousMonth_ = 0;
};

}  // namespace sp
