#pragma once

#include "data/keys.h"

namespace sp {

/// Dialogs in which the user picks one row. With a callback each returns nothing, at once, and the callback runs after
/// "OK" only, with the dialog gone. Without one it waits, and answers the choice or nothing. A dialog does not need
/// this object to outlive the call: `WybierzPozycje().wybierzKontrahenta(guarded(...))`.
struct WybierzPozycje {
    using NameChosen = std::function<void(const std::string&)>;

    /// The short name.
    std::optional<std::string> wybierzKontrahenta(NameChosen bWybierz = {}) const;
    std::optional<std::string> wybierzGrupeKontrahentow(NameChosen bWybierz = {}) const;
    /// From the current warehouse.
    std::optional<GoodsKey> wybierzTowar(std::function<void(const GoodsKey&)> bWybierz = {}) const;
    /// The settlement's document number; of one customer's settlements when one is named.
    std::optional<std::string> wybierzRozrachunek(
        std::function<void(const std::string& number, const std::string& customer)> bWybierz = {},
        std::string_view customer = {}) const;
    /// Hands over a row of `OBROTYD`, of any symbol unless one is named. It never waits.
    void wybierzFakture(std::function<void(const Row& header)> bWybierz, std::string_view title = "Wybierz fakturę",
                        const Symbol& symbol = {}) const;

    /// Goods without stock are listed too, until the user has once chosen for themselves.
    bool lPokazWszystkie = false;
    bool lTylkoUslugi = false;
    /// A prompt above the goods or the settlements.
    std::string cTekst;
};

}  // namespace sp
