/*
 * Keeps the open firm's settings in memory and in step with the storage. Readers go through
 * current(), which at most once a second compares a stored revision and loads everything again if
 * it differs. Writers go through change(), which edits a copy and stores only what differs: firm
 * values in the storage, under a network section and a transaction, and workstation values in the
 * local preferences. The accounting period and the host's hooks share the same state, so closing
 * the firm clears them too.
 */
#include "data/settings.h"

#include <time.h>

#include <chrono>
#include <random>

#include "data/document_tables.h"
#include "data/firm_tables.h"
#include "data/invoice_numbers.h"
#include "data/stored_settings.h"
#include "platform/files/preferences.h"
#include "platform/storage/connection.h"
#include "platform/storage/storage.h"
#include "platform/ui/printout.h"
#include "platform/values/text.h"

namespace sp {
namespace {

/// A steady clock that is read in a few nanoseconds, to the last tick of the system's timer. Settings are looked up
/// line by line in long reports, and whether to look at the storage again needs no finer time than a second's.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<Clock>;

    static time_point now() {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
        return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
    }
};

/// A row that gets a new value with every change, so that one look-up tells whether there is anything to read.
constexpr char revisionKey[] = "Rewizja";
constexpr char settingsSection[] = "Zmiana ustawień firmy";
constexpr auto checkInterval = std::chrono::seconds(1);

// A year or month of 0 means that none was chosen and today's date decides.
struct State {
    Configuration values;
    bool open = false;
    std::string folder;
    std::string revision;
    Clock::time_point checked;
    int year = 0;
    int month = 0;
    HostHooks hooks;
};

// Built at the first call, so it can be used whatever the order of static initialisation.
State& state() {
    static State instance;
    return instance;
}

struct IdentityField {
    Field<std::string> field;
    std::string CompanySettings::*member;
};

// Both the writing and the reading of the firm's row walk this list, so one entry serves both.
// SPI_KSF stands outside it and needs its own line in each.
constexpr IdentityField identityFields[] = {
    {firma::NAZWASKR, &CompanySettings::nazwaSkrocona},
    {firma::NAZWAPELNA, &CompanySettings::nazwaPelna},
    {firma::ULICA, &CompanySettings::ulica},
    {firma::NRDOMU, &CompanySettings::numerDomu},
    {firma::NRLOKALU, &CompanySettings::numerLokalu},
    {firma::KOD, &CompanySettings::kodPocztowy},
    {firma::MIEJSCOWOS, &CompanySettings::miejscowosc},
    {firma::NIP, &CompanySettings::nip},
};

// Builds the row in memory only; it serves for comparison and as the source of a write.
Row identityRow(const CompanySettings& company) {
    Row row(firma::table);
    for (const auto& [field, member] : identityFields) row[field] = company.*member;
    row[firma::SPI_KSF] = company.formatEksportu;
    return row;
}

void readIdentity(CompanySettings& company) {
    const auto row = from(firma::table).first();
    // With no row yet, the company keeps the values it had.
    if (!row) return;
    for (const auto& [field, member] : identityFields) company.*member = (*row)[field];
    company.formatEksportu = (*row)[firma::SPI_KSF];
}

Query setting(const std::string& name) {
    return from(ustawien::table).where(ustawien::KLUCZ == name);
}

// A missing row gives an empty text, as it does in load(), so a storage without a revision isn't
// read again and again.
std::string storedRevision() {
    const auto row = setting(revisionKey).first();
    return row ? (*row)[ustawien::WARTOSC] : "";
}

std::string preferenceKey(const std::string& name) {
    return "ustawienia/" + name;
}

void adopt(Configuration values) {
    // Must come before the move, which empties the values.
    useNumberFormats(values.company.numberFormats);
    state().values = std::move(values);
}

void load() {
    SettingTexts stored;
    for (const Row& row : from(ustawien::table).rows()) stored[row[ustawien::KLUCZ]] = row[ustawien::WARTOSC];
    // The defaults supply both the names to look for and the texts to use where this workstation
    // has remembered nothing.
    SettingTexts remembered = toTexts({}, SettingsOwner::Workstation);
    for (auto& [name, text] : remembered) text = preferences::get(preferenceKey(name)).value_or(text);

    Configuration values;
    applyTexts(values, SettingsOwner::Firm, stored);
    applyTexts(values, SettingsOwner::Workstation, remembered);
    readIdentity(values.company);
    adopt(std::move(values));
    // Comes from the same reading as the values, so a later change by another workstation still
    // shows as a different revision.
    state().revision = stored[revisionKey];
}

// The reference leads to the shared values, which a later call may reload in place, so copy
// whatever must stay the same. There is no check during a transaction, so its work doesn't see
// settings change halfway.
const Configuration& current() {
    State& s = state();
    if (s.open && Clock::now() - s.checked >= checkInterval && !Transaction::running()) {
        try {
            reloadSettings();
        } catch (const Failure&) {
            // The last known values will do; the work that needs the storage will report its loss.
        }
    }
    return s.values;
}

/// Headers are indexed by what their invoice numbers say, which depends on the formats.
void rereadInvoiceNumbersIfStale() {
    const Query headers = from(obrotyd::table);
    const int stamp = numberFormatsStamp();
    // Looks for a stamp on either side of the current one: with stamp 7, a header stamped 6 or 9
    // has the whole table recomputed. The formats must already be in use, so this runs after
    // load().
    if (headers.where(obrotyd::FAKT_WZOR < stamp).exists() || headers.where(obrotyd::FAKT_WZOR > stamp).exists()) {
        recompute(obrotyd::table);
    }
}

void storeText(const std::string& name, const std::string& text) {
    // The count of updated rows tells whether the setting exists; if none was updated, it is
    // appended.
    if (updateAll(setting(name), [&](Row& row) { row[ustawien::WARTOSC] = text; }) > 0) return;
    Row row(ustawien::table);
    row[ustawien::KLUCZ] = name;
    row[ustawien::WARTOSC] = text;
    append(row);
}

void storeIdentity(const Row& identity, const std::vector<AnyField>& changed) {
    if (changed.empty()) return;
    const auto write = [&](Row& row) {
        // Copies the changed fields alone, so another workstation's change to a different field
        // survives.
        for (const AnyField& field : changed) row.value(field) = identity.value(field);
    };
    if (updateAll(from(firma::table), write) == 0) append(identity);
}

void storeFirmValues(const Configuration& before, const Configuration& after) {
    const SettingTexts was = toTexts(before, SettingsOwner::Firm);
    const SettingTexts is = toTexts(after, SettingsOwner::Firm);
    const Row identity = identityRow(after.company);
    const auto identityChanges = identity.differences(identityRow(before.company));
    // Without a difference there is no lock, no transaction and no new revision for others to
    // react to.
    if (was == is && identityChanges.empty()) return;

    // Declared before the transaction and so destroyed after it: others can't enter until the
    // outcome is settled.
    const Lock section = SekcjaSieciowa::wejdz(settingsSection);
    Transaction transaction;
    // After a rollback the values in memory must go back too.
    Transaction::afterwards([] {
        // Clearing the time makes current() check at once. After a rollback the stored revision is
        // the earlier one and differs from the one in memory, so the values are read again.
        state().checked = {};
        current();
    });
    for (const auto& [name, text] : is) {
        if (!was.contains(name) || was.at(name) != text) storeText(name, text);
    }
    // Names that the new values no longer produce would otherwise come back with the next load.
    for (const auto& [name, text] : was) {
        if (!is.contains(name)) removeAll(setting(name));
    }
    storeIdentity(identity, identityChanges);
    // Written in the same transaction as the values, so nobody sees a new revision with old
    // settings.
    storeText(revisionKey, std::to_string(std::random_device()()));
    // Also brings in what others stored since the copy was made, and takes over the new revision.
    load();
    if (before.company.numberFormats != after.company.numberFormats) rereadInvoiceNumbersIfStale();
    transaction.commit();
}

void storeWorkstationValues(const Configuration& before, const Configuration& after) {
    const SettingTexts was = toTexts(before, SettingsOwner::Workstation);
    const SettingTexts is = toTexts(after, SettingsOwner::Workstation);
    for (const auto& [name, text] : is) {
        // Relies on a workstation's names being the same for any values: at() throws if one is
        // new.
        if (was.at(name) != text) preferences::set(preferenceKey(name), text);
    }
    // Needed because the load() in storeFirmValues() has read the preferences as they were before
    // this write.
    applyTexts(state().values, SettingsOwner::Workstation, is);
}

void change(const std::function<void(Configuration&)>& edit) {
    // A copy, not a reference, since storing reloads the values it would lead to. If the edit
    // throws, nothing has changed.
    const Configuration before = current();
    Configuration after = before;
    edit(after);
    after.module.cDomyslnySpichrz = text::trimRight(after.module.cDomyslnySpichrz);
    // With no firm open the change lives in memory only.
    if (!state().open) return adopt(std::move(after));

    storeFirmValues(before, after);
    storeWorkstationValues(before, after);
}

std::string rightKey(std::string_view right) {
    return "uprawnienia/" + std::string(right);
}

void run(const std::function<void()>& hook) {
    if (hook) hook();
}

void closeFirm() {
    // Drops the hooks and the chosen period along with the values.
    state() = {};
    useNumberFormats({});
}

}  // namespace

const Settings& settings() {
    return current().module;
}

const CompanySettings& oFirma() {
    return current().company;
}

const Options& Opcje() {
    return current().options;
}

void changeSettings(const std::function<void(Settings&)>& edit) {
    change([&](Configuration& all) { edit(all.module); });
}

void changeFirm(const std::function<void(CompanySettings&)>& edit) {
    // Goes through changeConfiguration(), which watches the sharing flag that lies in the
    // company's part.
    changeConfiguration([&](Configuration& all) { edit(all.company); });
}

void changeConfiguration(const std::function<void(Configuration&)>& edit) {
    change([&](Configuration& all) {
        const bool wasShared = all.company.wersjaSieciowa;
        edit(all);
        // Before a firm is open the connection is left alone; OpenFirm sets it from the loaded
        // value.
        if (state().open && all.company.wersjaSieciowa != wasShared) {
            Connection::setSharedBetweenMachines(all.company.wersjaSieciowa);
        }
    });
}

void changeOptions(const std::function<void(Options&)>& edit) {
    change([&](Configuration& all) { edit(all.options); });
}

OpenFirm::OpenFirm(std::string dataFolder) {
    // KatalogKorzenia() thus ends with a slash: "/dane" becomes "/dane/".
    if (!dataFolder.ends_with('/')) dataFolder += '/';
    try {
        load();
        // A rebuilt index knows neither the formats nor that it is shared.
        rereadInvoiceNumbersIfStale();
        if (state().values.company.wersjaSieciowa) Connection::setSharedBetweenMachines(true);
    } catch (...) {
        // The destructor doesn't run when a constructor throws, so the half-loaded state is
        // cleared here.
        closeFirm();
        throw;
    }
    state().folder = std::move(dataFolder);
    state().checked = Clock::now();
    // Set after loading, so that current() doesn't check the storage before there are values to
    // compare.
    state().open = true;
    // The name is looked up at each call, so a later change of it is followed.
    setListLetterhead([] { return oFirma().nazwaPelna.empty() ? oFirma().nazwaSkrocona : oFirma().nazwaPelna; });
}

OpenFirm::~OpenFirm() {
    closeFirm();
}

void reloadSettings() {
    State& s = state();
    // Set before the storage is read, so if that fails, current() waits a second before it tries
    // again.
    s.checked = Clock::now();
    if (s.open && storedRevision() != s.revision) load();
}

const std::string& KatalogKorzenia() {
    return state().folder;
}

bool KontrolaUzytkownikow::dostep(std::string_view right) {
    // A right that was never set counts as granted, as an absent value differs from "0".
    return preferences::get(rightKey(right)) != "0";
}

void KontrolaUzytkownikow::ustawDostep(std::string_view right, bool granted) {
    preferences::set(rightKey(right), granted ? "1" : "0");
}

int RokKsiegowy() {
    return state().year != 0 ? state().year : today().year();
}

int MiesiacKsiegowy() {
    if (state().month != 0) return state().month;
    const Date now = today();
    if (RokKsiegowy() == now.year()) return now.month();
    // If today is May 2024, the year 2023 gives 12, 2025 gives 1 and 2024 itself gives 5.
    return RokKsiegowy() < now.year() ? 12 : 1;
}

std::string MiesiacE(int month) {
    static constexpr const char* names[] = {"styczeń", "luty",     "marzec",   "kwiecień",    "maj",      "czerwiec",
                                            "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień"};
    // Month 4 takes names[3]; anything outside 1 to 12 gives an empty text.
    return month >= 1 && month <= 12 ? names[month - 1] : "";
}

void ZmianaRokuKsiegowego(int year) {
    // Compared before the new year is stored, while RokKsiegowy() still gives the old one.
    // Choosing the same year again keeps the month.
    if (year != RokKsiegowy()) state().month = 0;
    state().year = year;
    run(state().hooks.accountingPeriodChanged);
}

void ZmianaMiesiacaKsiegowego(int month) {
    state().month = month;
    run(state().hooks.accountingPeriodChanged);
}

// The host fills the hooks in through this reference; one left empty is skipped.
HostHooks& hostHooks() {
    return state().hooks;
}

void GOkno::Aktualizuj() {
    run(state().hooks.refreshMainWindow);
}

void GOkno::ZamknijOkna() {
    run(state().hooks.closeWindows);
}

void Diagnostyka::trace(std::string_view text) {
    if (state().hooks.trace) state().hooks.trace(text);
}

}  // namespace sp
