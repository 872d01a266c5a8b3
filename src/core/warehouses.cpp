/*
 * Lists warehouses and provides the field that chooses one, with shared column definitions and the
 * same editor. Deletion is refused while goods belong to the warehouse, and deleting the default
 * warehouse names another in its place.
 */
#include "core/warehouses.h"

#include "core/default_warehouse.h"
#include "core/warehouse_editor.h"
#include "data/goods_tables.h"
#include "data/settings.h"
#include "platform/values/text.h"

namespace sp {
namespace {

// The list and the lookup field differ only in the heading and width of the code column. The
// scheme column is added only for a firm that posts by schemes.
std::vector<Column<Row>> warehouseColumns(std::string codeHeading, int codeWidth) {
    std::vector<Column<Row>> columns = {
        {std::move(codeHeading), codeWidth, spichrz::SPICHRZ},
        {"Opis", 50, spichrz::OPIS},
    };
    if (oFirma().KsiegujPrzyUzyciuSchematowKsiegowych) {
        columns.push_back({"Schemat księgowania", 25, spichrz::SCHEMATKS});
    }
    return columns;
}

}  // namespace

PlanSpichrzu::PlanSpichrzu() : DictionaryList("Spichrze", spichrz::table) {}

bool PlanSpichrzu::init() {
    setUp(warehouseColumns("Spichrz", 13));
    przegladarka_.indeksuj("Spichrz");
    return true;
}

std::shared_ptr<OknoEdycji> PlanSpichrzu::openEditor(const Row& warehouse) {
    return open<EdycjaSpichrzu>(warehouse.id() == 0 ? "Nowy spichrz" : "Edycja spichrzu", warehouse);
}

// One goods row with this code is enough to refuse, and only the refusal shows a message.
bool PlanSpichrzu::MoznaUsunac(const std::string& code) {
    if (!from(towar::table).where(towar::SPICHRZ == code).exists()) return true;
    return niepowodzenie("Nie można usunąć spichrzu " + text::padRight(code, width::warehouse) +
                         " gdyż powiązany jest on z kartoteką towarów.");
}

void PlanSpichrzu::usun(const Row& warehouse) {
    const std::string& code = warehouse[spichrz::SPICHRZ];
    if (!MoznaUsunac(code)) return;
    if (!pytanie("Czy jesteś pewien, że chcesz usunąć spichrz " + text::trim(code) + "?")) return;
    // It may have been given goods while the question waited.
    if (!MoznaUsunac(code)) return;

    remove(warehouse);
    if (code == settings().cDomyslnySpichrz) {
        // Runs after remove(), so that the query cannot pick the warehouse just deleted. The first
        // remaining one becomes the default; when none remains, an empty row is passed instead.
        nameDefaultWarehouse(przegladarka_.query().first().value_or(Row(spichrz::table)));
    }
}

PoleSpichrzu::PoleSpichrzu()
    : PolePrzegladarki({
          .title = "Spichrze",
          .rows = [] { return from(spichrz::table); },
          .key = spichrz::SPICHRZ,
          .columns = warehouseColumns("Numer", 3),
          .edit =
              [](const Row& row) {
                  return open<EdycjaSpichrzu>(row.id() == 0 ? "Nowy spichrz" : "Edycja danych spichrzu", row);
              },
      }) {}

// A percentage, as in the editor's markup field.
Decimal PoleSpichrzu::Marza() const {
    return rekord()[spichrz::MARZA];
}

int PoleSpichrzu::Typ() const {
    return rekord()[spichrz::TYP];
}

std::string PoleSpichrzu::JM() const {
    return rekord()[spichrz::JM];
}

}  // namespace sp
