/*
 * Keeps copies of files attached to records, with a window for listing, adding, opening and
 * removing them. A row holds the category and identifier of its owner, the name to show and the
 * name of the copy in one common folder. Rows change within transactions but files cannot, so a
 * copy is deleted only after the transaction has ended and only if its row is gone. Adding and
 * removing both rely on that one check.
 */
#include "suite/registers/attachments.h"

#include <filesystem>
#include <random>

#include "data/register_tables.h"
#include "data/settings.h"
#include "platform/storage/storage.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/plan.h"
#include "platform/values/text.h"

namespace sp {

namespace {

namespace fs = std::filesystem;

fs::path attachmentFolder() {
    return fs::path(KatalogKorzenia()) / "Zalaczniki";
}

/// It keeps the extension, by which the desktop finds a viewer.
std::string nameOfCopy(const fs::path& original) {
    // The copy's name owes nothing to the original but its extension, so files with the same name
    // can be attached side by side. The extension is cut to 16 characters.
    std::random_device random;
    return today().compact() + "-" + std::to_string(random()) + "-" + std::to_string(random()) +
           text::left(original.extension().string(), 16);
}

/// Once the running transaction has ended, deletes the copy unless a row names it.
void deleteWhenUnlisted(const Row& attachment) {
    // The row is captured by value because this runs later, when the caller's row may no longer
    // exist. After an attachment is rolled back the row is missing and the copy goes; after a
    // removal is rolled back the row is there again and the copy stays.
    Transaction::afterwards([attachment] {
        const Query siblings = attachmentsOf(attachment[zalaczn::KATEGORIA], attachment[zalaczn::IDENT]);
        if (siblings.where(zalaczn::PLIK == attachment[zalaczn::PLIK]).exists()) return;
        // With an error code the deletion does not throw for a file that is missing or in use; by
        // then the transaction is over, and a leftover copy is merely unlisted.
        std::error_code harmless;
        fs::remove(attachmentPath(attachment), harmless);
    });
}

void removeAttachment(const Row& attachment) {
    // Only the row goes now. Deleting the file at once would lose it for good if the transaction
    // were rolled back.
    remove(attachment);
    deleteWhenUnlisted(attachment);
}

class PlanZalacznikow : public Plan {
public:
    PlanZalacznikow(std::string category, std::string identifier)
        : Plan("Załączniki", {560, 300}), category_(std::move(category)), identifier_(std::move(identifier)) {}

private:
    bool init() override {
        grid_.setColumns({{"Nazwa pliku", 55, zalaczn::NAZWA}, {"Dodano", 11, zalaczn::DATA}});
        grid_.setQuery(attachmentsOf(category_, identifier_));
        // The handlers are set before the buttons are added, because the buttons take them over
        // from the grid.
        grid_.onInsert = [this] { dodaj(); };
        grid_.onDelete = grid_.onCurrent([this](const Row& row) { usun(row); });
        grid_.itemSelected = grid_.onCurrent([](const Row& row) {
            const std::string path = attachmentPath(row);
            if (!fs::exists(path)) throw Failure("Nie można odnaleźć pliku \"" + path + "\".");
            openWithDesktop(path);
        });
        setGrid(grid_);
        addButtons({
            {"Dodaj", Icon::Add, Key::F2, grid_.onInsert},
            {"Otwórz", Icon::Open, Key::F4, grid_.itemSelected},
            {"Usuń", Icon::Delete, Key::F8, grid_.onDelete},
            {"Zamknij", Icon::Close, Key::F10, [this] { destroy(); }},
        });
        return true;
    }

    void dodaj() {
        const auto path = chooseFileToOpen({.title = "Wybierz załącznik", .filters = {"Wszystkie pliki (*)"}});
        if (!path) return;
        // The returned row carries the id under which it was stored, which the grid needs to go to
        // it after the refresh.
        const Row added = attachFile(category_, identifier_, *path);
        grid_.refreshAll();
        grid_.goTo(added.id());
    }

    void usun(const Row& attachment) {
        if (!pytanie("Czy na pewno chcesz usunąć załącznik \"" + attachment[zalaczn::NAZWA] + "\"?", Answer::No))
            return;
        removeAttachment(attachment);
        grid_.refreshAll();
    }

    std::string category_;
    std::string identifier_;
    ProstaPrzegladarka grid_;
};

}  // namespace

OknoZZalacznikami::OknoZZalacznikami(std::string category, std::function<std::string()> identifier)
    : PrzyciskZIkona({"Załączniki", Icon::Attachment}),
      category_(std::move(category)),
      identifier_(std::move(identifier)) {
    // The identifier is asked for at each opening, so the window follows the record shown at that
    // moment. The handler holds `this`, so the button must stay where it was built.
    activate = [this] { open<PlanZalacznikow>(category_, identifier_()); };
}

// Call it once the identifier has its new value, passing the old one. The rows move to the new
// identifier; the files stay, since their names do not depend on it.
void OknoZZalacznikami::zmianaIdentyfikatora(std::string_view oldIdentifier) {
    const std::string identifier = identifier_();
    if (identifier == oldIdentifier) return;
    updateAll(attachmentsOf(category_, oldIdentifier), [&](Row& row) { row[zalaczn::IDENT] = identifier; });
}

// Category and identifier together name the owner, so equal identifiers in two categories have
// separate lists.
Query attachmentsOf(std::string_view category, std::string_view identifier) {
    return from(zalaczn::table)
        .where(zalaczn::KATEGORIA == std::string(category) && zalaczn::IDENT == std::string(identifier));
}

Row attachFile(std::string_view category, std::string_view identifier, const std::string& path) {
    Row attachment(zalaczn::table);
    attachment[zalaczn::KATEGORIA] = category;
    attachment[zalaczn::IDENT] = identifier;
    // A name too long for the column loses its beginning, which keeps the extension visible.
    attachment[zalaczn::NAZWA] = text::right(fs::path(path).filename().string(), zalaczn::NAZWA.width);
    attachment[zalaczn::PLIK] = nameOfCopy(path);
    attachment[zalaczn::DATA] = today();

    Transaction transaction;
    attachment = append(attachment);
    // The cleanup is registered before the copying. If that fails, the exception leaves the
    // transaction uncommitted, the row disappears and a partly written copy is deleted.
    deleteWhenUnlisted(attachment);
    std::error_code error;
    // Its error is not looked at: without the folder the copying fails too and reports its own
    // reason.
    fs::create_directories(attachmentFolder(), error);
    if (!fs::copy_file(path, attachmentPath(attachment), error)) {
        throw Failure("Nie można skopiować pliku \"" + path + "\": " + error.message() + ".");
    }
    transaction.commit();
    return attachment;
}

std::string attachmentPath(const Row& attachment) {
    // Only the file name part of the stored value counts, so "a/b.pdf" leads to "b.pdf" in the
    // attachment folder.
    return attachmentFolder() / fs::path(attachment[zalaczn::PLIK]).filename();
}

void removeAttachments(std::string_view category, std::string_view identifier) {
    // The rows are all fetched before the first is removed, so the deletions do not disturb the
    // loop.
    for (const Row& attachment : attachmentsOf(category, identifier).all()) removeAttachment(attachment);
}

}  // namespace sp
