#pragma once

#include "entry/entry_window.h"
#include "numbering/document_number_field.h"
#include "production/production_grids.h"

namespace sp {

/// The entry window of production documents (PR): the products made on the left, the substrates that they used on the
/// right. The user adds, changes and removes products, and the substrates follow by their norms.
class WprowadzanieProdukcji : public WprowadzanieDokumentowSpichrzu {
public:
    /// The key's symbol does not count, and neither does a request for a correction.
    explicit WprowadzanieProdukcji(const EntryRequest& request = {});

    bool moznaDodacTowar() override;
    void drukuj() override;
    /// Closing a new document offers to cancel it.
    void anuluj() override;

private:
    void TworzPola(const std::optional<Row>& source) override;
    void layOutHeader();
    void addEntryButtons();
    void addPreviewButtons();

    DocumentKey typedKey() const override { return numer_.pobierzDana(); }
    NumberField& PoleNumeru() override { return numer_; }
    void wypelnijNaglowek(Row& header) const override;
    void wczytajNaglowek(const Row& header) override;
    /// A document emptied of its products may be filled again, under the number then in the field.
    bool reopensEmptiedHeader() const override { return true; }

    Grid& linesGrid() override { return produkty_; }
    void loadLines() override;
    std::optional<Row> currentLine() const override { return produkty_.currentLine(); }
    std::shared_ptr<Window> openPicker() override;
    std::optional<Row> insertLine(const Row& header, const GoodsKey& product) override;
    void edytujWartosci(const Row& line, const std::optional<NewLine>& fresh) override;
    bool moznaUsunacTowar(const Row& line) override;
    void removeLine(const Row& line) override;

    /// "Usuń dok.": reverses every product and deletes the document.
    void usunDokument();

    Panel zbiornik_;
    PoleZwijane symbol_{{"PR"}};
    PoleNumeruDokumentu numer_{"PR"};
    PrzegladarkaProduktow produkty_;
    PrzegladarkaSubstratow substraty_;
};

}  // namespace sp
