#include "platform/ui/dialogs.h"

#include <QtWidgets>

#include "platform/files/preferences.h"
#include "platform/storage/storage.h"
#include "platform/ui/qt/desktop.h"
#include "platform/ui/qt/edge.h"
#include "platform/values/failure.h"

namespace sp {
namespace {

const std::string rememberedAnswers = "odpowiedzi/";

/// One list for each `GatheredErrors` that lives.
std::vector<std::vector<std::string>> gathered;

class Box : public QMessageBox {
public:
    Box(QMessageBox::Icon icon, const QString& title, std::string_view text) : QMessageBox(qt::boxParent()) {
        setIcon(icon);
        setWindowTitle(title);
        setTextFormat(Qt::PlainText);
        setText(qt::toQt(text).replace("\r\n", "\n").replace('\r', '\n'));
    }

    /// A box does not scroll, so a list that would outgrow the screen is shown whole only among the details.
    void foldLongText() {
        constexpr int mostLines = 25;
        const QString whole = text();
        if (whole.count('\n') <= mostLines) return;
        setText(whole.section('\n', 0, mostLines - 1) + "\n…");
        setDetailedText(whole);
    }

    /// The captions do not depend on the toolkit's translations being installed.
    QPushButton* add(StandardButton which, const QString& caption) {
        QPushButton* added = addButton(which);
        added->setText(caption);
        return added;
    }
};

void tell(QMessageBox::Icon icon, const char* title, std::string_view text) {
    Transaction::afterwards([icon, title, text = std::string(text)] {
        if (!qt::mainWindow()) {
            std::fprintf(stderr, "%s\n", text.c_str());
            return;
        }
        Box box(icon, title, text);
        box.foldLongText();
        box.add(QMessageBox::Ok, "OK");
        qt::runBox(box);
    });
}

void requireNoTransaction(std::string_view question) {
    if (Transaction::running()) throw std::logic_error("a question inside a transaction: " + std::string(question));
}

struct Question {
    std::string_view text;
    Answer preset = Answer::Yes;
    bool mayCancel = false;
    /// Where to say whether the answer is to be remembered; null not to offer it.
    bool* remember = nullptr;
};

/// A box that the program closes was not answered, which counts as "Anuluj".
Answer ask(const Question& question) {
    requireNoTransaction(question.text);
    Box box(QMessageBox::Question, "Pytanie", question.text);
    QPushButton* yes = box.add(QMessageBox::Yes, "&Tak");
    QPushButton* no = box.add(QMessageBox::No, "&Nie");
    QPushButton* cancel = question.mayCancel ? box.add(QMessageBox::Cancel, "Anuluj") : no;
    box.setDefaultButton(question.preset == Answer::Yes ? yes : question.preset == Answer::No ? no : cancel);
    box.setEscapeButton(cancel);
    if (question.remember != nullptr) box.setCheckBox(new QCheckBox("Zapamiętaj odpowiedź"));
    qt::runBox(box);
    if (box.clickedButton() != yes && box.clickedButton() != no) return Answer::Cancel;
    if (question.remember) *question.remember = box.checkBox()->isChecked();
    return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

std::optional<std::string> chooseFile(const FileChoice& choice, QFileDialog::AcceptMode mode) {
    requireNoTransaction(choice.title);
    constexpr std::string_view lastFolder = "pliki/folder";
    QFileDialog dialog(qt::boxParent(), qt::toQt(choice.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !choice.confirmOverwrite);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDirectory(qt::toQt(preferences::get(lastFolder).value_or(qt::fromQt(QDir::homePath()))));
    QStringList filters;
    for (const std::string& filter : choice.filters) filters << qt::toQt(filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        static const QRegularExpression suffix(R"(\(\*\.(\w+))");
        if (mode == QFileDialog::AcceptSave) dialog.setDefaultSuffix(suffix.match(filters.first()).captured(1));
    }
    if (!choice.proposedName.empty()) dialog.selectFile(qt::toQt(choice.proposedName));
    if (qt::runBox(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().first();
    preferences::set(lastFolder, qt::fromQt(QFileInfo(path).absolutePath()));
    return qt::fromQt(path);
}

/// Below the button or field that asked; in anything larger, at the mouse.
QPoint menuPosition() {
    const QWidget* anchor = qt::actingWidget();
    if (!anchor) return QCursor::pos();
    if (anchor->height() <= qt::pixels(45)) return anchor->mapToGlobal(QPoint(0, anchor->height()));
    return anchor->underMouse() ? QCursor::pos() : anchor->mapToGlobal(anchor->rect().center());
}

}  // namespace

bool niepowodzenie(std::string_view text) {
    if (gathered.empty()) {
        tell(QMessageBox::Critical, "Błąd", text);
    } else {
        gathered.back().emplace_back(text);
    }
    return false;
}

void powiadomienie(std::string_view text) {
    tell(QMessageBox::Information, "Informacja", text);
}

bool pytanie(std::string_view text, Answer preset) {
    return ask({.text = text, .preset = preset}) == Answer::Yes;
}

Answer pytanieZAnulowaniem(std::string_view text) {
    return ask({.text = text, .mayCancel = true});
}

bool pytanieZMozliwosciaZapamietania(std::string_view text, std::string_view key) {
    const std::string name = rememberedAnswers + std::string(key.empty() ? text : key);
    if (const auto remembered = preferences::get(name)) return *remembered == "tak";
    bool remember = false;
    const bool yes = ask({.text = text, .remember = &remember}) == Answer::Yes;
    if (remember) preferences::set(name, yes ? "tak" : "nie");
    return yes;
}

void forgetRememberedAnswers() {
    preferences::removeAll(rememberedAnswers);
}

GatheredErrors::GatheredErrors() {
    gathered.emplace_back();
}

GatheredErrors::~GatheredErrors() {
    gathered.pop_back();
}

std::vector<std::string> GatheredErrors::take() {
    return std::exchange(gathered.back(), {});
}

void popUpMenu(std::vector<MenuItem> items) {
    auto* menu = new QMenu(qt::boxParent());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    Window* top = qt::topWindow();
    const std::weak_ptr<Window> owner = top ? top->weak_from_this() : std::weak_ptr<Window>();
    for (MenuItem& item : items) {
        if (item.caption.empty()) {
            menu->addSeparator();
            continue;
        }
        QAction* entry = menu->addAction(qt::markedCaption(item.caption));
        entry->setEnabled(item.enabled);
        entry->setCheckable(item.ticked);
        entry->setChecked(item.ticked);
        QObject::connect(entry, &QAction::triggered, [owned = top != nullptr, owner, action = std::move(item.action)] {
            // The menu is gone by the time the action opens anything.
            later([owned, owner, action] {
                if (const auto window = owner.lock(); window || !owned) qt::handle(window.get(), action);
            });
        });
    }
    menu->popup(menuPosition());
}

std::optional<std::string> chooseFileToOpen(const FileChoice& choice) {
    return chooseFile(choice, QFileDialog::AcceptOpen);
}

std::optional<std::string> chooseFileToSave(const FileChoice& choice) {
    return chooseFile(choice, QFileDialog::AcceptSave);
}

void openWithDesktop(const std::string& path) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(qt::toQt(path)))) {
        throw Failure("Nie udało się otworzyć pliku " + path + ".");
    }
}

std::string clipboardText() {
    return qt::fromQt(QGuiApplication::clipboard()->text());
}

}  // namespace sp
