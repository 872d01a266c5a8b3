/*
 * Holds the fixed table of transaction types and answers questions from it: the type behind a
 * code, the types to offer for a VAT register, and the VAT code that a type puts on a line. The
 * table is constant, so references returned by `of` stay valid for the whole run.
 */
#include "suite/business/transaction_types.h"

#include "platform/values/failure.h"

namespace sp {
namespace {

using namespace transaction_type;
using enum VatRegister;
// These three names are the same empty value; each says what a blank means in its column of the
// table.
constexpr auto both = std::nullopt;
constexpr auto itemsOwn = std::nullopt;
constexpr auto unset = std::nullopt;

// The order of the rows is the order in which `offeredIn` lists them. In the last column 0 is a
// value, distinct from `unset`.
constexpr TypTransakcji types[] = {
    {domestic, "Krajowa", both, itemsOwn, 0},
    {intraCommunity, "Wewnątrzwspólnotowa", both, vat_code::zero, 2},
    {triangular, "Trójstronna", both, vat_code::notSubject, unset},
    {exportOrImport, "Eksport/import towarów", both, vat_code::zero, 1},
    {supplyAbroad, "Dostawa poza krajem", Sale, vat_code::notSubject, 12},
    {acquisitionAbroad, "Nabycie poza krajem", Purchase, vat_code::notSubject, 10},
    {serviceAbroad, "Usługa poza krajem", Sale, vat_code::notSubject, 12},
    {importOfServices, "Import usług", Purchase, vat_code::notSubject, 4},
    {splitPayment, "Podzielona płatność", both, itemsOwn, unset},
    {outsideVat, "Poza VAT", both, vat_code::notSubject, unset},
    {serviceBoughtAbroad, "Zakup usługi poza krajem", Purchase, vat_code::notSubject, 10},
    {reverseCharge, "Odwrotne obciążenie", both, vat_code::notSubject, 6},
};

}  // namespace

const TypTransakcji& TypTransakcji::of(int code) {
    for (const TypTransakcji& type : types) {
        if (type.code == code) return type;
    }
    throw Failure("Nieznany typ transakcji: " + std::to_string(code) + ".");
}

std::vector<TypTransakcji> TypTransakcji::offeredIn(std::optional<VatRegister> vatRegister) {
    std::vector<TypTransakcji> offered;
    for (const TypTransakcji& type : types) {
        // A blank on either side matches. For `Sale` the three purchase-only types drop out and
        // nine of the twelve remain.
        if (!vatRegister || !type.onlyIn || type.onlyIn == vatRegister) offered.push_back(type);
    }
    return offered;
}

int TypTransakcji::stawkaVAT(int itemCode, int type, const Symbol& symbol) {
    // On an internal invoice the firm charges itself the VAT that its supplier did not.
    if (symbol.in(symbols::internalInvoices)) return itemCode;
    // A type with a VAT code of its own overrides the item's: `intraCommunity` gives
    // `vat_code::zero` for any item, while `splitPayment` keeps the item's code. An unknown type
    // throws here, but not for an internal invoice, which has returned already.
    return of(type).vatCode.value_or(itemCode);
}

}  // namespace sp
