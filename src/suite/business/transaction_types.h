#pragma once

#include "data/codes.h"
#include "data/symbol.h"

namespace sp {

enum class VatRegister { Sale = 1, Purchase = 2 };

/// One of the values of `TYP_FAKT`.
struct TypTransakcji {
    int code;
    std::string_view name;
    /// Nothing when it serves both.
    std::optional<VatRegister> onlyIn;
    /// The VAT code that it gives new lines; nothing leaves the item's own.
    std::optional<int> vatCode;
    std::optional<int> ediCode;

    /// Throws `Failure` for an unknown code.
    static const TypTransakcji& of(int code);
    /// In order of their codes; all of them without a register.
    static std::vector<TypTransakcji> offeredIn(std::optional<VatRegister> vatRegister);
    /// The VAT code of a new line.
    static int stawkaVAT(int itemCode, int type, const Symbol& symbol);
};

namespace FunkcjeSpichrzu {

constexpr bool MechanizmPodzielonejPlatnosci(int type) {
    return type == transaction_type::splitPayment;
}
constexpr bool odwrotneObciazenie(int type) {
    return type == transaction_type::reverseCharge;
}
constexpr bool podatnikiemJestNabywca(int type) {
    return odwrotneObciazenie(type);
}

}  // namespace FunkcjeSpichrzu
}  // namespace sp
