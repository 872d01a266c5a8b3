/*
 * Lets the user edit one row and puts the result into storage. init rereads a stored row, builds
 * and fills the form, then keeps what the untouched form would write; anuluj compares against that
 * to decide whether to ask. Saving runs from zapisz, which bars a second entry, through save,
 * which checks, stores and turns failures into messages, to finish, which closes the window before
 * the callbacks get the stored row.
 */
#include "platform/ui/edit_window.h"

#include <QScopedValueRollback>

#include "platform/ui/qt/edge.h"
#include "platform/ui/qt/window_impl.h"

namespace sp {
namespace {

constexpr std::string_view keyTakenMessage = "Istnieje już zapis o takim kluczu. Podaj inną wartość.";

}  // namespace

OknoEdycji::OknoEdycji(std::string_view title, Row rekord, Kind kind)
    : Window(title, {400, 200}, kind), rekord_(std::move(rekord)) {}

bool OknoEdycji::init() {
    if (!nowy()) {
        std::optional<Row> stored = reread(rekord_);
        if (!stored) return niepowodzenie("Ten zapis został już usunięty.");
        rekord_ = std::move(*stored);
    }
    impl().dialogButtons().set({
        {"OK", Icon::Ok, Key::F10, [this] { zapisz(); }},
        {"Anuluj", Icon::Cancel, Key::None, [this] { anuluj(); }},
    });
    TworzPola();
    WypelnijPola(rekord_);
    // Read back from the controls after filling, because a control may answer its value in another
    // form, such as without trailing blanks, and that must not pass for the user's change.
    // written() below compares with these values, so they come first.
    for (Binding& binding : bindings_) binding.filled = binding.get();
    untouched_ = written();
    return true;
}

void OknoEdycji::addBinding(const AnyField& field, std::function<Value()> get, std::function<void(const Value&)> set) {
    bindings_.push_back({field, std::move(get), std::move(set)});
}

void OknoEdycji::WypelnijPola(const Row& row) {
    const Row blank(row.table());
    for (const Binding& binding : bindings_) {
        const Value& value = row.value(binding.field);
        // A new record leaves a control's own starting value alone where the row's field is blank,
        // such as today's date in a PoleDaty.
        if (row.id() != 0 || value != blank.value(binding.field)) binding.set(value);
    }
}

void OknoEdycji::ZapiszZmiany(Row& row) {
    for (const Binding& binding : bindings_) {
        Value value = binding.get();
        if (row.id() == 0 || value != binding.filled) row.value(binding.field) = std::move(value);
    }
}

Row OknoEdycji::written() {
    Row row = rekord_;
    ZapiszZmiany(row);
    return row;
}

bool OknoEdycji::SaZmiany() {
    // Until init has filled the form there is nothing to compare with, and the answer is false.
    return untouched_ && !written().differences(*untouched_).empty();
}

bool OknoEdycji::keyTaken() {
    const std::optional<Condition> key = IstniejeKluczSQL();
    if (!key) return false;
    const std::vector<Row> holders = from(rekord_.table()).where(*key).page(0, 2);
    // A new record has id 0, so a stored holder of the key refuses it; a stored record may find
    // itself here.
    return std::ranges::any_of(holders, [this](const Row& holder) { return holder.id() != rekord_.id(); });
}

Row OknoEdycji::store() {
    if (nowy()) return append(written());
    return update(rekord_, [this](Row& row) { ZapiszZmiany(row); });
}

bool OknoEdycji::zapisz() {
    if (closed() || saving_) return false;
    // Keeps the window in existence until the rollback below has reset saving_, even if a question
    // or callback closes it. It must therefore be declared first.
    const auto alive = shared_from_this();
    const QScopedValueRollback saving(saving_, true);
    return save();
}

bool OknoEdycji::save() {
    // The checks may put questions to the user, and the window can be closed by the time they
    // return.
    if (!PolaWypelnione() || closed()) return false;
    if (keyTaken()) return niepowodzenie(keyTakenMessage);
    std::optional<Row> stored;
    try {
        stored = store();
    } catch (const DuplicateKey&) {
        // keyTaken looked before the write, so the key can still be taken in between; the storage
        // then refuses it here.
        return niepowodzenie(keyTakenMessage);
    } catch (const Failure& failure) {
        return niepowodzenie(failure.what());
    }
    finish(*stored);
    return true;
}

// The row is stored, so the window closes whatever fails from here on: a second "OK" would store it again.
void OknoEdycji::finish(const Row& stored) {
    qt::guard(this, [&] { saved(stored); });
    if (closed()) return;
    // Emptied before destroy, so that closing cannot run it ahead of bNaOK.
    const Action ended = std::exchange(bNaKoniec, nullptr);
    destroy();
    if (bNaOK) qt::guard(nullptr, [&] { bNaOK(stored); });
    if (ended) ended();
}

void OknoEdycji::anuluj() {
    if (closed() || saving_) return;
    const Answer answer = SaZmiany() ? pytanieZAnulowaniem("Dane zostały zmienione. Czy zapisać zmiany?") : Answer::No;
    // A refused save leaves the window open, as does Cancel, which matches neither line.
    if (answer == Answer::Yes) zapisz();
    if (answer == Answer::No) destroy();
}

}  // namespace sp
