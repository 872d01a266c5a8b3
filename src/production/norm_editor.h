#pragma once

#include "core/warehouses.h"
#include "platform/ui/plan.h"
#include "production/norm_grid.h"

namespace sp {

/// Builds the norm of one product. Every change is stored at once; only a description typed before the first substrate
/// waits for it. The product can be chosen until a substrate is added.
class EdycjaNormyProdukcji : public Plan {
public:
    EdycjaNormyProdukcji();

    /// Shows the stored norm of this product; without one the window stays empty.
    void ustawProdukt(const GoodsKey& product);

    void drukuj() override;
    void anuluj() override;

private:
    bool init() override;
    void focusRegained() override;

    GoodsKey produkt() const { return {spichrz_.pobierzDana(), towar_.pobierzDana()}; }
    void aktualizuj();
    /// Fixes the product of a new norm; false after a refusal.
    bool zablokuj();
    void fixProduct();
    /// Frees the product of a norm that is still empty. The warehouse stays fixed.
    void odblokuj();

    void nowy();
    void wstawTowar(const GoodsKey& substrate);
    void edycja();
    void usun();
    void zmienOpis();

    bool zablokowane_ = false;
    /// The description as it was loaded, or last handed to the storage.
    std::string handledDescription_;

    Panel zbiornik_;
    PoleSpichrzu spichrz_;
    PolePrzegladarki towar_;
    PoleTekstowe opis_;
    PrzegladarkaNormProdukcji przegladarka_;
};

}  // namespace sp
