/*
 * Lists the posting schemes and offers them in a field for choosing one. The window and the field
 * share their columns and the editor, but the window opens only when the firm posts by schemes.
 */
#include "core/scheme_list.h"

#include "core/scheme_editor.h"
#include "data/posting_tables.h"
#include "data/settings.h"
#include "platform/values/text.h"

namespace sp {
namespace {

std::vector<Column<Row>> schemeColumns() {
    return {{"Kod", 25, schematks::KOD}, {"Nazwa", 50, schematks::NAZWA}};
}

}  // namespace

PlanSchematowKsiegowan::PlanSchematowKsiegowan() : DictionaryList("Schematy księgowań", schematks::table, {500, 350}) {}

bool PlanSchematowKsiegowan::init() {
    if (!oFirma().KsiegujPrzyUzyciuSchematowKsiegowych) {
        if (pytanie("Z funkcjonalności tej nie będzie można skorzystać dopóki nie zaznaczy się w opcjach programu, w "
                    "sekcji \"Spichrz\" opcji \"Księguj dokumenty przy użyciu schematów księgowych\". Czy chcesz to "
                    "zrobić teraz?")) {
            // The host may have set no hook; then nothing is opened.
            if (hostHooks().openOptions) hostHooks().openOptions("Księgowanie dokumentów spichrzowych");
        }
        // Refuses even after a yes: the list has to be opened again once the option is set.
        return false;
    }
    setUp(schemeColumns());
    // Comes after `setUp`, which gives the grid its columns and its query.
    przegladarka_.indeksuj("Kod");
    return true;
}

std::shared_ptr<OknoEdycji> PlanSchematowKsiegowan::openEditor(const Row& scheme) {
    return open<EdycjaSchematuKsiegowan>(scheme.id() == 0 ? "Nowy schemat księgowań" : "Edycja schematu księgowań",
                                         scheme);
}

void PlanSchematowKsiegowan::usun(const Row& scheme) {
    const std::string code = text::trim(scheme[schematks::KOD]);
    // A scheme with a blank code is left alone, without a question.
    if (!code.empty() && pytanie("Czy jesteś pewien, że chcesz usunąć schemat księgowania " + code + "?"))
        remove(scheme);
}

PoleSchematuKsiegowania::PoleSchematuKsiegowania()
    : PolePrzegladarki({
          .title = "Schematy księgowań",
          .rows = [] { return from(schematks::table); },
          .key = schematks::KOD,
          .columns = schemeColumns(),
          .edit =
              [](const Row& scheme) {
                  // A row with id 0 is a blank one, for a scheme still to be made.
                  return open<EdycjaSchematuKsiegowan>(
                      scheme.id() == 0 ? "Nowy schemat księgowania" : "Edycja schematu księgowania", scheme);
              },
      }) {}

}  // namespace sp
