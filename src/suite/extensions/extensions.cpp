/*
 * Keeps one borrowed pointer for each kind of component, which the accessors hand out or throw for
 * when it is null. A `SuppliedExtension` fills the slot and restores its former content when
 * destroyed.
 */
#include "suite/extensions/extensions.h"

#include <utility>

#include "platform/values/failure.h"

namespace sp {

namespace {

Jpk* suppliedJpk = nullptr;
ECommerceZamowienie* suppliedShop = nullptr;

template <class T>
std::function<void()> supply(T*& slot, T& component) {
    // The exchange happens now, the restoring later. Nested guards must therefore end in reverse
    // order, and the component must outlive its guard, as nothing here owns it.
    return [&slot, previous = std::exchange(slot, &component)] { slot = previous; };
}

}  // namespace

Jpk& jpk() {
    if (!suppliedJpk) throw Failure("Moduł \"JPK\" nie jest zainstalowany. Nie można utworzyć pliku JPK.");
    return *suppliedJpk;
}

ECommerceZamowienie& eCommerceZamowienie() {
    if (!suppliedShop) {
        throw Failure(
            "Moduł \"ECommerceZamowienie\" nie jest zainstalowany. Nie można zrealizować zamówienia internetowego.");
    }
    return *suppliedShop;
}

SuppliedExtension::SuppliedExtension(Jpk& component) : withdraw_(supply(suppliedJpk, component)) {}

SuppliedExtension::SuppliedExtension(ECommerceZamowienie& component) : withdraw_(supply(suppliedShop, component)) {}

SuppliedExtension::~SuppliedExtension() {
    withdraw_();
}

}  // namespace sp
