/*
 * Gathers the years that hold data and lets the user pick one through a modal dialog. DostepneLata
 * collects into a set, so the years come out ascending and without repeats; the dialog keeps those
 * from the accounting year on and hands the pick to the callback.
 */
#include "suite/registers/year_chooser.h"

#include <set>

#include "data/document_fields.h"
#include "data/settings.h"
#include "data/tables.h"
#include "platform/storage/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/window.h"

namespace sp {

namespace {

class OknoWyboruRoku : public OknoModalne {
public:
    explicit OknoWyboruRoku(std::function<void(int)> chosen)
        : OknoModalne("Wybór roku", {260, 90}), chosen_(std::move(chosen)) {}

private:
    bool init() override {
        std::vector<PoleWyboru<int>::Item> years;
        for (const int year : DaneRoczne::DostepneLata()) {
            // With 2024 as the accounting year and {2022, 2024, 2025} available, the list offers
            // 2024 and 2025.
            if (year >= RokKsiegowy()) years.push_back({std::to_string(year), year});
        }
        year_.setItems(std::move(years));
        form().place("Rok", 10, year_, {100, 58, 150});
        addOkCancel([this] {
            const int year = year_.pobierzDana();
            destroy();
            chosen_(year);
        });
        return true;
    }

    std::function<void(int)> chosen_;
    PoleWyboru<int> year_;
};

}  // namespace

std::vector<int> DaneRoczne::DostepneLata() {
    // Seeding the set with the accounting year keeps the dialog's list from ever being empty.
    std::set<int> years = {RokKsiegowy(), today().year()};
    for (const Table* table : yearlyTables()) {
        const std::vector<int> held = yearsHeld(*table, document_key::ROK);
        years.insert(held.begin(), held.end());
    }
    return {years.begin(), years.end()};
}

void DaneRoczne::WybierzRok(std::function<void(int year)> chosen) {
    open<OknoWyboruRoku>(std::move(chosen));
}

}  // namespace sp
