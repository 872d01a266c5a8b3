/*
 * Describes the main menu as groups of captions with window class names, and turns the description
 * into entries for the application. mainMenu resolves each class name through findWindowClass,
 * leaves out the items whose window is not found, and draws lines between groups of the same menu.
 * Some groups are written out here, others are filled from the suite's own list of windows.
 */
#include "host/menu.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "host/accounting_period_window.h"
#include "host/options_window.h"
#include "module/spichrz.h"
#include "suite/suite_windows.h"

namespace sp {
namespace {

// Searched before the module's windows, so a name given here takes precedence over the same name
// there.
const WindowClass hostWindows[] = {
    {"OkresKsiegowy", [] { open<AccountingPeriodWindow>(); }},
    {"Opcje", [] { open<OptionsWindow>(); }},
};

// The class name is resolved only when the menu is built; an item with an unknown name does not
// appear.
struct Item {
    std::string caption;
    std::string className;
};

/// Items that stand together; a line parts a group from the one before it in the same menu.
struct Group {
    /// Menu and submenus, as messages quote them; '~' goes before the letter of each, as in every caption.
    std::string_view path;
    std::vector<Item> items;
};

/// The caption with '~' before the first occurrence of the letter, in either case.
std::string marked(std::string caption, char letter) {
    // The letter must be given in lower case, as only the caption's characters are lowered: "Kasa"
    // with 's' becomes "Ka~sa". The cast is needed because the bytes of Polish letters can be
    // negative as char, which std::tolower does not accept.
    const auto at = std::ranges::find_if(
        caption, [letter](char each) { return std::tolower(static_cast<unsigned char>(each)) == letter; });
    if (at != caption.end()) caption.insert(at, '~');
    return caption;
}

// The name is compared exactly, without '~', and is the suite's own name of the menu, not the path
// on show: "Kartoteki" fills "K~artoteki i ustawienia". The items keep the order of suiteWindows.
std::vector<Item> suiteItems(std::string_view menu) {
    std::vector<Item> items;
    for (const SuiteWindow& window : suiteWindows()) {
        if (window.menu == menu) items.push_back({marked(window.caption, window.letter), window.className});
    }
    return items;
}

// Groups of one menu must follow one another and spell the path alike, '~' included, because
// mainMenu compares a path only with the last one it used. A submenu has a path of its own, so its
// first group gets no line.
std::vector<Group> menuGroups() {
    // clang-format off
    return {
        {"~Program", {
            {"~Rok i miesiąc księgowy", "OkresKsiegowy"},
            {"~Zmień spichrz", "ZmienSpichrz"},
            {"~Opcje", "Opcje"}}},

        {"~Sprzedaż", {
            {"~Faktury", "PlanFaktur"},
            {"~Paragony", "PlanParagonow"},
            {"Dokumenty ~korygujące", "PlanDokumentowKorygujacych"}}},
        {"~Sprzedaż", {
            {"~Nowa faktura VAT", "FakturowanieUslug"},
            {"Nowa faktura pr~o forma", "FakturaProForma"},
            {"Nowa faktura ~zaliczkowa", "FakturaZaliczkowa"},
            {"Nowa faktura ~wewnętrzna", "FakturaWewnetrzna"},
            {"Nowa faktura VAT ~RR", "FakturaRR"},
            {"~Samofakturowanie", "Samofakturowanie"},
            {"~Import faktury z pliku INI", "ImportFaktury"}}},
        {"~Sprzedaż", {
            {"~Drukowanie i wysyłanie faktur", "DrukowanieWysylanieMailemFaktur"}}},
        {"~Sprzedaż\\~Ustawienia", {
            {"~Cenniki indywidualne", "PlanCennika"},
            {"~Towary specjalne", "PlanTowarowSpecjalnych"}}},

        {"Sp~ichrz", {
            {"~Dokumenty spichrzowe", "PlanDokumentowSpichrzu"},
            {"~Nowy dokument spichrzowy", "NowyDokumentSpichrzu"},
            {"~Przesunięcia międzyspichrzowe", "PlanPrzesuniec"}}},
        {"Sp~ichrz", {
            {"~Kartoteka towarów", "PlanTowarow"},
            {"~Stany spichrzowe na dzień", "PlanStanowSpichrzowych"}}},
        {"Sp~ichrz\\~Operacje", {
            {"~Fakturowanie dokumentów spichrzowych", "PlanFakturowania"},
            {"Łączenie dokumentów ~WZ", "PlanLaczeniaWZ"},
            {"~Księgowanie dokumentów spichrzowych", "PlanKsiegowania"},
            {"~Eksportowanie dokumentów spichrzowych", "PlanEksportowaniaDokumentowSpichrzowych"}}},
        {"Sp~ichrz\\~Inwentaryzacja", {
            {"~Przygotowanie i rozliczenie inwentaryzacji", "PlanRemanentu"},
            {"~Arkusz inwentaryzacyjny", "PlanArkuszaInwentaryzacyjnego"},
            {"~Spis z natury dla celów VAT", "PlanArkuszaInwentaryzacyjnegoDlaVat"}}},

        {"~Zamówienia i oferty", {
            {"~Zamówienia", "PlanZamowien"},
            {"~Nowe zamówienie", "NoweZamowienie"},
            {"Za~liczki", "PlanZaliczek"},
            {"~Plan zapotrzebowania", "PlanZapotrzebowania"}}},
        {"~Zamówienia i oferty", {
            {"~Oferty", "PlanOfert"},
            {"Nowa o~ferta", "NowaOferta"}}},

        {"P~rodukcja", {
            {"~Dokumenty produkcji", "PlanZestawieniaProdukcji"},
            {"~Nowy dokument produkcji", "WprowadzanieProdukcji"},
            {"N~ormy produkcji", "NormyProdukcji"}}},

        {"Z~estawienia", {
            {"~Sprzedaż", "RaportSprzedazy"},
            {"~Zakupy", "RaportZakupow"},
            {"~Analiza ABC", "RaportABC"}}},
        {"Z~estawienia", {
            {"~Obroty kontrahenta lub towaru", "ZestawienieObrotow"},
            {"Łą~czne obroty towarami", "RaportObrotowPodsumowany"},
            {"~Podsumowanie obrotów z kontrahentami", "RaportPodsumowaniaObrotowKontrachentow"}}},
        {"Z~estawienia", {
            {"Stany ~we wszystkich spichrzach", "RaportSpichrzu"},
            {"~Towary trudno zbywalne", "RaportTerminarzaTowarow"}}},

        {"~Księgowość", suiteItems("Księgowość")},

        {"K~artoteki i ustawienia", suiteItems("Kartoteki")},
        {"K~artoteki i ustawienia\\~Sprzedaż i spichrz", {
            {"~Spichrze", "PlanSpichrzu"},
            {"~Jednostki miary", "PlanJednostekMiary"},
            {"~Uwagi do faktur", "PlanUwagFaktur"},
            {"Schematy ~księgowań", "PlanSchematowKsiegowan"}}},
    };
    // clang-format on
}

// An empty caption makes the entry a line. "Sp~ichrz\~Operacje" with a caption gives three parts:
// menu, submenu, item.
std::vector<std::string> pathTo(std::string_view menu, std::string_view caption) {
    auto path = text::split(menu, '\\');
    path.emplace_back(caption);
    return path;
}

}  // namespace

// The pointer to a host window stays valid for the whole run, since the table is static.
const WindowClass* findWindowClass(std::string_view className) {
    for (const WindowClass& windowClass : hostWindows) {
        if (windowClass.isNamed(className)) return &windowClass;
    }
    return Spichrz::findWindow(className);
}

std::vector<Application::MenuEntry> mainMenu(Action quit) {
    std::vector<Application::MenuEntry> entries;
    // The path of the last group that produced an entry. A group whose items were all left out
    // does not change it, so it causes no stray line.
    std::string_view previousMenu;
    for (const Group& group : menuGroups()) {
        bool parted = group.path != previousMenu;
        for (const Item& item : group.items) {
            const WindowClass* windowClass = findWindowClass(item.className);
            if (windowClass == nullptr) continue;
            // The exchange reads the flag and sets it at once, so the line is drawn before the
            // first item found in the group and not before the later ones. In the second group of
            // "~Sprzedaż" it lands above "~Nowa faktura VAT".
            if (!std::exchange(parted, true)) entries.push_back({pathTo(group.path, "")});
            entries.push_back({pathTo(group.path, item.caption), windowClass->open});
            previousMenu = group.path;
        }
    }
    // Quitting opens no window class, so it is added by hand, under the same path as the first
    // group.
    entries.push_back({pathTo("~Program", "")});
    entries.push_back({pathTo("~Program", "~Koniec"), std::move(quit)});
    return entries;
}

}  // namespace sp
