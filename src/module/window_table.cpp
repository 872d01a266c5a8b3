#include "module/window_table.h"

#include "core/default_warehouse.h"
#include "core/invoice_remarks.h"
#include "core/scheme_list.h"
#include "core/units.h"
#include "core/warehouses.h"
#include "goods/special_goods.h"
#include "platform/ui/window.h"
#include "suite/suite_windows.h"

namespace sp {
namespace {

template <class T>
void show() {
    open<T>();
}

std::vector<WindowClass> moduleWindows() {
    // One line each, under its folder: {"PlanFaktur", show<PlanFaktur>}, or a lambda where opening takes more.
    // The menu (host/menu.cpp) uses the same names.
    // clang-format off
    return {
        // core
        {"PlanSpichrzu", show<PlanSpichrzu>},
        {"PlanJednostekMiary", show<PlanJednostekMiary>},
        {"PlanUwagFaktur", show<PlanUwagFaktur>},
        {"PlanSchematowKsiegowan", show<PlanSchematowKsiegowan>},
        {"ZmienSpichrz", [] { ZmienSpichrz(); }},
        // goods
        {"PlanTowarowSpecjalnych", show<PlanTowarowSpecjalnych>},
        // warehouse_documents
        // registers
        // invoices
        // posting
        // settlement
        // conversion
        // orders
        // offers
        // production
        // prices
        // stocktaking
        // reports
    };
    // clang-format on
}

}  // namespace

const std::vector<WindowClass>& windowClasses() {
    static const auto classes = [] {
        auto all = moduleWindows();
        for (const SuiteWindow& window : suiteWindows()) all.push_back({window.className, window.open});
        return all;
    }();
    return classes;
}

}  // namespace sp
