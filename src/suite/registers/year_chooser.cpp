#include "suite/registers/year_chooser.h"

#include <algorithm>

#include "data/document_tables.h"
#include "data/settings.h"
#include "platform/storage/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/window.h"

namespace sp {

namespace {

class OknoWyboruRoku : public OknoModalne {
public:
    explicit OknoWyboruRoku(std::function<void(int)> chosen) : OknoModalne("Wybór roku", {260, 90}), chosen_(std::move(chosen)) {}

private:
    bool init() override {
        const int newestWithDocuments = from(obrotyd::table).nextFree(obrotyd::ROK) - 1;
        const int last = std::max({RokKsiegowy(), today().year(), newestWithDocuments});
        std::vector<PoleWyboru<int>::Item> years;
        for (int year = RokKsiegowy(); year <= last; ++year) years.push_back({std::to_string(year), year});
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

void wybierzRok(std::function<void(int year)> chosen) {
    open<OknoWyboruRoku>(std::move(chosen));
}

}  // namespace sp
