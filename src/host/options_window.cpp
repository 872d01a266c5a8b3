/*
 * Shows the settings of the firm, the module and the workstation as pages of an OptionsForm,
 * beside the posting rules, which rules_ holds and saves apart from the form. init builds all the
 * pages and then turns to the section asked for. A few fields are also kept as pointers, because
 * the example number and the checks read what is typed before it is stored. save runs the checks
 * first and writes only once they have passed.
 */
#include "host/options_window.h"

#include "data/document_tables.h"
#include "data/firm_tables.h"
#include "data/number_format.h"
#include "platform/ui/dialogs.h"
#include "platform/values/text.h"
#include "suite/business/invoice_number.h"
#include "suite/fields/payment_fields.h"
#include "suite/mail/smtp.h"
#include "suite/printing/print_options.h"

namespace sp {
namespace {

using Firm = CompanySettings;
using TextSetting = Setting<std::string>;

constexpr int buttonsHeight = 50;
// With pages of 820 by 435 this comes to 830 by 465, and the window built around it to 850 by 525.
constexpr Size pagesSize{OptionsForm::pageSize.width + 10, OptionsForm::pageSize.height + 30};
constexpr int thirdPartLength = 9;

// Finds a printing option by its position, asking printOptions again for whichever configuration
// is passed, so the list must keep its order from call to call. T has to be the type that the
// option holds; with another one std::get throws.
template <class T>
Setting<T> printSetting(std::size_t index) {
    return Setting<T>(
        [index](Configuration& all) -> T& { return *std::get<T*>(printOptions(all.module)[index].value); });
}

// Stores the word itself, not its position as OptionsForm::choice does.
void addPrintChoice(OptionsForm& form, std::string_view label, TextSetting setting) {
    using Choice = PoleWyboru<std::string>;
    form.field<Choice>(label, std::move(setting), 130,
                       std::vector<Choice::Item>{{"pytaj", "pytaj"}, {"tak", "tak"}, {"nie", "nie"}});
}

// A blank pattern means the default for yearly or monthly numbering. Others are trimmed, so spaces
// around a pattern make no difference to the example or to the check.
std::string formatOrDefault(const std::string& pattern, bool monthly) {
    return text::blank(pattern) ? std::string(monthly ? NumberFormat::monthly : NumberFormat::yearly)
                                : text::trim(pattern);
}

}  // namespace

OptionsWindow::OptionsWindow(std::string section)
    : OknoModalne("Opcje", {pagesSize.width + 20, buttonsHeight + pagesSize.height + 10}),
      firstSection_(std::move(section)) {}

bool OptionsWindow::init() {
    form().place(form_.pages(), {10, buttonsHeight, pagesSize.width, pagesSize.height});
    addFirmPage();
    addWarehousePage();
    addSalesPage();
    addPostingRulesPage();
    addWindowsPage();
    addPrintPages();
    addMailPage();
    addWorkstationPage();
    // Sections are registered as the pages are built, so before this point a later one would not
    // be found.
    form_.showSection(firstSection_);
    addOkCancel([this] { save(); });
    return true;
}

void OptionsWindow::addFirmPage() {
    form_.page("Firma");
    form_.leftColumn(120);
    form_.heading("Dane na dokumentach");
    form_.text("Nazwa skrócona", &Firm::nazwaSkrocona, firma::NAZWASKR.width, 260);
    form_.text("Nazwa pełna", &Firm::nazwaPelna, firma::NAZWAPELNA.width, 260);
    form_.text("NIP", &Firm::nip, firma::NIP.width, 140);
    form_.text("Ulica", &Firm::ulica, firma::ULICA.width, 260);
    form_.text("Numer domu", &Firm::numerDomu, firma::NRDOMU.width, 80);
    form_.text("Numer lokalu", &Firm::numerLokalu, firma::NRLOKALU.width, 80);
    form_.text("Kod pocztowy", &Firm::kodPocztowy, firma::KOD.width, 80);
    form_.text("Miejscowość", &Firm::miejscowosc, firma::MIEJSCOWOS.width, 260);
    form_.text("Telefon", &Firm::telefon, 50, 260);
    form_.text("E-mail", &Firm::email, 100, 260);

    form_.rightColumn(70);
    form_.heading("Podatek VAT");
    form_.tick("Firma jest płatnikiem VAT", &Firm::CzyWVAT);
    form_.tick("Rejestry VAT w firmie niebędącej płatnikiem", &Firm::RejestryNVat);
    form_.tick("Metoda kasowa", &Firm::metodaKasowa);
    form_.heading("Domyślna podstawa zwolnienia z VAT");
    // The position of an item is what gets stored, so putting the items in another order would
    // change the meaning of saved settings. The same holds for the other choices in this window.
    form_.choice("Rodzaj", &Firm::PodstawaZwolnieniaZVATTyp,
                 {"przepis ustawy albo aktu wydanego na podstawie ustawy", "przepis dyrektywy 2006/112/WE",
                  "inna podstawa prawna"},
                 320);
    form_.text("Przepis", &Firm::PodstawaZwolnieniaZVAT, 250, 320);
    form_.heading("Praca w sieci");
    form_.tick("Z danych korzysta kilka stanowisk", &Firm::wersjaSieciowa);
}

void OptionsWindow::addWarehousePage() {
    form_.page("Spichrz");
    form_.leftColumn(190);
    form_.heading("Towary i ceny");
    form_.tick("Gospodarka spichrzowa", &Firm::gospodarkaSpichrzowa);
    form_.tick("Automatyczny indeks nowego towaru", &Firm::automatycznyIndeks);
    form_.tick("Ceny sprzedaży brutto", &Settings::CenyBrutto)
        .setHint("Zmiana nie przelicza cen zapisanych już w kartotece towarów i w cennikach.");
    form_.tick("System marż (cena sprzedaży wynika z ceny zakupu)", &Settings::SystemMarz);
    for (int level = 0; level < 4; ++level) {
        // The level is captured by value, because the setting is looked up again on saving, long
        // after the loop has ended. The return type keeps a reference to the array's element;
        // without it the lambda would return a copy.
        form_.text("Nazwa ceny " + std::to_string(level + 1),
                   TextSetting([level](Configuration & all) -> auto& { return all.module.aCenySprzedazy[level]; }), 30,
                   190);
    }
    form_.heading("Miejsca po przecinku");
    form_.number("W cenach", &Settings::SpichrzIMPP, 0, 4);
    form_.number("W ilościach", &Settings::IloscIMPP, 0, 4);
    form_.number("W normach produkcji", &Settings::ProdukcjaIMPP, 0, 4);
    // Goes on the right half of this page, since addPosting starts a column but no page of its
    // own.
    addPosting();
}

void OptionsWindow::addWindowsPage() {
    form_.page("Okna");
    form_.leftColumn(160);
    form_.heading("Wybór towaru i pozycje dokumentów");
    // field deduces the type from a Setting, which a bare member pointer would not allow, so the
    // pointer is wrapped here.
    form_.field<PoleZlotowki>("Proponowana ilość", Setting(&Settings::SpichrzDomyslnaIloscTowaruNaDokumencie), 130,
                              AmountFormat{.digits = 6, .decimals = 4});
    form_.tick("Zapamiętuj ostatnio wybrany towar", &Options::ZapamietajPozycjeWyboruTowaru);
    form_.tick("Wyróżniaj ceny indywidualne", &Options::WyroznijCenyIndywidualne);
    form_.tick("Pokazuj cenę zakupu przy wyborze towaru do sprzedaży",
               &Options::SpichrzPokazujCeneZakupuPrzyWyborzeTowaruWCzasieSprzedazy);
    form_.tick("Ukrywaj cenę zakupu w edycji pozycji", &Options::ukryjCeneZakupu);
    form_.tick("Nie pozwalaj zmieniać stawki VAT pozycji", &Options::ZapobiegajZmianomVAT);
    form_.tick("Pokazuj kod EAN-13 pozycji", &Options::SpichrzPozycjePokazujEAN13);
    form_.tick("Pokazuj opis pozycji", &Options::SpichrzPozycjePokazujOpis);
    form_.tick("Pokazuj PKWiU pozycji", &Options::SpichrzPozycjePokazujPKWiU);
    form_.rightColumn();
    form_.heading("Listy");
    form_.tick("Szukaj po znakach początkowych", &Options::szukajPoZnakachPoczatkowych);
    form_.tick("Tabele bez kolorów", &Options::tabelaBezKoloru);
    form_.tick("Pozwalaj zmieniać ceny w czasie inwentaryzacji",
               &Options::SpichrzPozwalajZmieniacCenyWCzasieInwentaryzacji);
}

void OptionsWindow::addSalesPage() {
    form_.page("Sprzedaż");
    form_.leftColumn(200);
    form_.heading("Płatność");
    form_.field<PoleFormyZaplaty>("Forma płatności faktur", TextSetting(&Firm::domyslnaFormaPlatnosci), 180);
    form_.field<PoleFormyZaplaty>("Forma płatności paragonów", TextSetting(&Firm::domyslnaFormaPlatnosciParagon), 180);
    form_.tick("Proponuj zerową kwotę zapłaty", &Firm::domyslnieZaplataZero);
    form_.heading("Dokumenty");
    form_.choice("Nowe WZ rozlicza", &Settings::PreferowanyTypDokumentuDlaWZ, {"jak ostatnio", "faktura", "paragon"},
                 130);
    addPrintChoice(form_, "Drukuj wystawione WZ", &Options::SpichrzPrzyWystawianiuDokumentuDrukujWZ);
    addPrintChoice(form_, "Drukuj wystawione PZ", &Options::SpichrzPrzyWystawianiuDokumentuDrukujPZ);
    form_.tick("Faktura do PZ ma datę dokumentu PZ", &Firm::PZFAKTD);
    form_.tick("Faktura do paragonu wymienia paragon w uwagach",
               &Options::WystawiajacFaktureNaPodstawieParagonuDodajInformacjeNaTematZrodlowegoParagonu);
    form_.tick("Zamówienia internetowe z nazwami z kartoteki", &Firm::ZZIUNZKT);
    form_.memo("Domyślne uwagi do faktur", &Firm::uwagiDoFaktur, 3, 180);
    // Fills the right half of this page, so it has to run before another page is started.
    addNumbering();
}

void OptionsWindow::addNumbering() {
    // Fixed when the page is built and captured by value below, so showing and saving concern the
    // format of the same year. Formats of other years are not edited here.
    const int year = RokKsiegowy();
    form_.rightColumn(190);
    form_.heading("Numeracja");
    // This field, the format and the third part are kept for showExampleNumber, and the first two
    // also for numberingAccepted.
    numbering_ = &form_.choice("Numeracja dokumentów", &Settings::PreferowanaNumeracja, {"roczna", "miesięczna"}, 130);
    numberFormat_ =
        &form_.text("Format numeru faktury w " + std::to_string(year),
                    TextSetting([year](Configuration & all) -> auto& { return all.company.numberFormats[year]; }),
                    width::invoiceNumber, 200);
    exampleNumber_ = &form_.column().add("Przykład", form_.panel().make<Napis>(), 200);
    form_.note("NNNNN: numer, MM: miesiąc, RRRR lub RR: rok,");
    form_.note("CCCCCCCCC: trzeci człon. Pusty format jest domyślny.");
    form_.tick("Korekty we wspólnej numeracji z fakturami", &Settings::WspolnaNumeracjaWZ);
    form_.heading("Trzeci człon numeru");
    thirdPart_ = &form_.text("Proponowany trzeci człon", &Settings::FakturaRozszerzenie, thirdPartLength, 130);
    form_.tick("Osobna numeracja dla każdego członu", &Firm::innyCzlon);
    form_.tick("Dostępny na fakturach VAT", &Firm::trzeciCzlonNumeruFakturyDostepnyDlaFA);
    form_.tick("Dostępny na fakturach do WZ", &Firm::trzeciCzlonNumeruFakturyDostepnyDlaWZ);

    // Installed once all the fields and the example's label exist, because the handler uses all of
    // them whichever field has changed. The call that follows fills in the example for the values
    // the window opens with.
    numbering_->bZmiana = numberFormat_->bZmiana = thirdPart_->bZmiana = [this] { showExampleNumber(); };
    showExampleNumber();
}

void OptionsWindow::addPosting() {
    form_.rightColumn(160);
    form_.heading("Księgowanie dokumentów spichrzowych");
    form_.choice("Sposób księgowania", &Firm::sposobKsiegowaniaWSpichrzu,
                 {"wpis do księgi", "przygotowanie do eksportu", "tylko rozrachunek"}, 230);
    form_.choice("Sposób rozrachunków", &Firm::sposobRozrachunkowWSpichrzu,
                 {"bez osobnego rozrachunku", "osobny wpis rozrachunku", "oznacz jako rozliczony"}, 230);
    form_.choice("Format eksportu", &Firm::formatEksportu, {"INI", "EDI++"}, 130);
    form_.tick("Księguj dokumenty przy użyciu schematów księgowych", &Firm::KsiegujPrzyUzyciuSchematowKsiegowych);
}

void OptionsWindow::addPostingRulesPage() {
    Panel& page = form_.page("Reguły księgowania");
    form_.tick("Księgowanie automatyczne", &Firm::ksiegowanieAutomatyczne);
    form_.tick("Rozrachunki automatyczne", &Firm::rozrachunkiAutomatyczne);
    form_.tick("Reguły są ważniejsze od ustawień kontrahenta", &Firm::RegulyKsiegowaniaWazniejszeOdUstawienKontrahenta);
    // The rules take over the page from the row below the ticks. They are not bound to the form,
    // so anuluj and save have to deal with them separately.
    rules_.build(page, form_.column().y());
}

// Lays out the printing options two groups to a page, the first on the left and the second on the
// right. Five groups would give three pages, the last with its right half empty. Options of one
// group must be adjacent in the list, since a group starts wherever the name differs from the one
// before.
void OptionsWindow::addPrintPages() {
    // Serves only to list the options with their captions, groups and types. The fields must not
    // use the pointers in this list, which lead into a local object; they go through printSetting
    // instead.
    Settings defaults;
    const auto options = printOptions(defaults);
    int groups = 0;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const PrintOption& option = options[i];
        if (i == 0 || option.group != options[i - 1].group) {
            // The count is tested before it is raised: 0 opens a page, 1 moves to its right half,
            // 2 opens the next page.
            if (groups++ % 2 == 0) {
                // Named after its left group only; the right group can still be found by its
                // heading.
                form_.page("Wydruki: " + text::lower(option.group));
                form_.leftColumn(220);
            } else {
                form_.rightColumn(220);
            }
            form_.heading(option.group);
        }
        // The type held by the option picks the field, and the same type must be given to
        // printSetting. The lowest and highest values matter to numbers alone.
        if (std::holds_alternative<bool*>(option.value)) {
            form_.tick(option.caption, printSetting<bool>(i));
        } else if (std::holds_alternative<int*>(option.value)) {
            form_.number(option.caption, printSetting<int>(i), option.lowest, option.highest);
        } else {
            form_.text(option.caption, printSetting<std::string>(i), 100, 170);
        }
    }
}

void OptionsWindow::addMailPage() {
    form_.page("Poczta", 160);
    // Kept so that save can look at the address before anything is stored.
    mailServer_ = &form_.text("Serwer poczty", &Firm::mailServer, 200);
    mailServer_->setHint("smtps://poczta.example:465 (TLS) albo smtp://poczta.example:587 (STARTTLS)");
    form_.text("Użytkownik", &Firm::mailUser, 100);
    form_.note(std::string("Hasło nie jest zapisywane: program czyta je ze zmiennej środowiskowej ") +
               mailPasswordVariable + ".");
    form_.text("Adres nadawcy", &Firm::mailSender, 100).setHint("Gdy jest pusty, nadawcą jest adres e-mail firmy.");
    form_.heading("Wiadomość z fakturą (makra jak w uwagach do faktur, np. %faktura%, %terminPlatnosci%, %podpis%)");
    form_.text("Temat", &Settings::cFakturaMailTemat, 200, 600);
    form_.memo("Treść", &Settings::cFakturaMailTresc, 5, 600);
    form_.memo("Podpis", &Firm::mailSignature, 3, 600);
}

void OptionsWindow::addWorkstationPage() {
    Panel& page = form_.page("Stanowisko");
    form_.note("Te ustawienia dotyczą tylko tego stanowiska; pozostałe są wspólne dla całej firmy.");
    form_.tick("Drukarka fiskalna (symulowana)", &Settings::lDrukarkaFiskalna);
    // Works at once, without waiting for OK. Closing the window without saving does not bring the
    // answers back, and the form does not count this as a change.
    const auto askAgain = [] {
        forgetRememberedAnswers();
        powiadomienie("Program będzie znów zadawał wszystkie pytania.");
    };
    page.button({"Zapomnij zapamiętane odpowiedzi", Icon::Undo, Key::None, askAgain},
                {10, form_.column().y() - 10, 260, 28});
}

// Composes a sample invoice number, the 17th of the current accounting month, from what the fields
// hold now and not from the stored settings. Switching between yearly and monthly numbering alters
// the pattern only while the format is blank, as a typed one is used as it stands.
void OptionsWindow::showExampleNumber() {
    const NumberFormat format(formatOrDefault(numberFormat_->pobierzDana(), numbering_->pobierzDana() == 1));
    exampleNumber_->setText(format.compose({RokKsiegowy(), MiesiacKsiegowy(), 17, thirdPart_->pobierzDana()}));
}

// Lets the format through when it equals the one in force for the year, when the year has no
// invoices yet, or when the user confirms the change.
bool OptionsWindow::numberingAccepted() {
    const int year = RokKsiegowy();
    // 1 is the position of "miesięczna". A blank field is resolved to its default first, so with a
    // blank format a mere switch of numbering can count as a change of format.
    const std::string format = formatOrDefault(numberFormat_->pobierzDana(), numbering_->pobierzDana() == 1);
    if (format == NumerFaktury::format(year)) return true;
    // Comes before the question, so that nobody is asked to confirm a format that cannot be used.
    if (const auto fault = NumerFaktury::formatFault(format)) return nieprawidlowePole(*fault, *numberFormat_);
    // The question is reached only if the year has a row with FAKT_SERIA above 0; otherwise the
    // first half already settles the answer.
    return !from(obrotyd::table).where(obrotyd::ROK == year && obrotyd::FAKT_SERIA > 0).exists() ||
           pytanie("W roku " + std::to_string(year) +
                       " wystawiono już faktury. Po zmianie formatu numeru ich numeracja może zacząć się od nowa. "
                       "Czy na pewno zmienić format?",
                   Answer::No);
}

// Either check may return early with the window still open and nothing written, so the user can
// correct the field and try again.
void OptionsWindow::save() {
    if (text::contains(mailServer_->pobierzDana(), "@")) {
        nieprawidlowePole("Adres serwera poczty nie może zawierać nazwy użytkownika ani hasła.", *mailServer_);
        return;
    }
    if (!numberingAccepted()) return;

    // Stored in a step of its own, ahead of the configuration, so every check that can turn the
    // user back has to stand above this line.
    rules_.save();
    changeConfiguration([this](Configuration& all) {
        form_.applyChanges(all);
        // Follows applyChanges, so that the copying works on the values just written.
        all.module.SpiDrukUstawieniaGlowne.kopiuj(all.module.SpiDrukUstawieniaBiezace);
        // Covers the formats of all years, not only the one on show. A pattern of spaces becomes
        // empty, which still means the default.
        for (auto& [year, pattern] : all.company.numberFormats) pattern = text::trim(pattern);
    });
    destroy();
    GOkno::Aktualizuj();
}

// The form and the rules track their changes separately, so both are asked. A form field set back
// to the value it opened with does not count as changed, and with no changes the window closes
// without a question.
void OptionsWindow::anuluj() {
    const bool changed = form_.changed() || rules_.changed();
    if (!changed || pytanie("Opcje zostały zmienione. Czy zamknąć okno bez zapisywania zmian?", Answer::No)) destroy();
}

}  // namespace sp
