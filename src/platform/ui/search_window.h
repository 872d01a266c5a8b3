#pragma once

#include "platform/ui/grid.h"

namespace sp {

/// The search window: the user chooses where to look and types a text; "Szukaj" goes to the next row that contains
/// it, case ignored.
struct OknoSzukania {
    struct InFields {
        std::string caption;
        /// Several are searched as one text.
        std::vector<Field<std::string>> fields;
    };
    template <class R>
    struct InCell {
        std::string caption;
        CellOf<R> cell;
    };

    static void open(ProstaPrzegladarka& grid, const std::vector<InFields>& places);
    template <class R>
    static void open(Przegladarka<R>& grid, std::vector<InCell<std::type_identity_t<R>>> places) {
        std::vector<InAnyCell> erased;
        erased.reserve(places.size());
        for (auto& place : places) erased.push_back({place.caption, AnyColumn::reader(std::move(place.cell))});
        openOver(grid, erased);
    }

private:
    struct InAnyCell {
        std::string caption;
        AnyColumn::Reader read;
    };
    static void openOver(MemoryGrid& grid, const std::vector<InAnyCell>& places);
};

}  // namespace sp
