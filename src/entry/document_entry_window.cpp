/*
 * Handles the lines of a stored trade document, its deletion and posting, the deduction of
 * advances and the start of a correction, on top of `TradeEntryWindow`. Deletions repeat under
 * their locks the checks made before the user was asked, because other workstations may have
 * changed the document meanwhile. Where both are locked here, goods come before the header, and
 * new code should keep that order. A correction begins with its lines hidden; `storeCorrection`
 * writes its header and copied lines, and only then can they be changed.
 */
#include "entry/document_entry_window.h"

#include "data/codes.h"
#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "entry/corrections.h"
#include "entry/header_editor.h"
#include "entry/line_insertion.h"
#include "entry/removal_check.h"
#include "goods/special_goods.h"
#include "lines/line_editor.h"
#include "lines/line_removal.h"
#include "lines/pickers.h"
#include "navigation/documents.h"
#include "platform/values/text.h"
#include "stock/stock_transaction.h"
#include "suite/business/document_values.h"

namespace sp {
namespace {

constexpr std::string_view alreadyPosted = "Dokument został już zaksięgowany";
constexpr std::string_view alreadyFiscal = "Dokument został już ufiskalniony";
constexpr std::string_view alreadyCorrected = "Nie można edytować pozycji, gdyż dokument uległ już korekcie.";

/// Reservations do not count here.
bool exceedsStock(const Row& line) {
    // Goods that are not found, or that do not have `TOWAR` set, never exceed the stock. The
    // comparison is strict, so a line of 5 passes when exactly 5 are left.
    const std::optional<Row> goods = findGoods(GoodsKey::of(line));
    return goods && (*goods)[towar::TOWAR] && line[line::ILOSC] > (*goods)[towar::STAN];
}

/// Throws `Failure` when the document has since been renumbered, invoiced, fiscalised, posted or joined.
void requireSameState(const Row& stored, const Row& seen) {
    using namespace obrotyd;
    // Starts from the stored row and lays over it the key and five fields as the user saw them.
    // All other fields come from the same row and cancel out, so a difference can only mean that
    // one of these has changed, for instance `LFISK` set during the question.
    Row expected = stored;
    DocumentKey::of(seen).writeTo(expected);
    expected.copy(seen, {FAKTURA, LPARA, LFISK, STAN, ZREALIZ});
    if (expected.differences(stored).empty()) return;
    throw Failure("Dokument " + DocumentKey::of(seen).fullNumber() +
                  " został w międzyczasie zmieniony. Niczego nie usunięto.");
}

}  // namespace

DocumentEntryWindow::DocumentEntryWindow(EntryRequest request, Size size, const PoleDaty* secondRateDate)
    : TradeEntryWindow(std::move(request), size, secondRateDate) {}

bool DocumentEntryWindow::posted(const Row& header) {
    return header[obrotyd::STAN] == posting_state::posted;
}

// Both fields must be set; one alone does not make the document count as fiscal.
bool DocumentEntryWindow::fiscalReceipt(const Row& header) {
    return header[obrotyd::LPARA] && header[obrotyd::LFISK];
}

void DocumentEntryWindow::wypelnijNaglowek(Row& header) const {
    TradeEntryWindow::wypelnijNaglowek(header);
    header[obrotyd::PRZED_HAND] = kontrahent_.cPrzedstawicielHandlowy();
}

std::shared_ptr<OknoEdycji> DocumentEntryWindow::openHeaderEditor(const Row& header) {
    // Declining the question returns null, so the caller must be ready for no editor.
    if (fiscalReceipt(header) &&
        !pytanie("Zamierzasz edytować nagłówek dokumentu paragonu oznaczonego jako fiskalny.\r\n\r\n"
                 "Czy na pewno chcesz to zrobić?",
                 Answer::No))
        return nullptr;
    return open<EdycjaNaglowka>("Edycja nagłówka dokumentu", header);
}

void DocumentEntryWindow::ksiegowanie(Action then) {
    // A document without lines is not posted, and `then` does not run either.
    if (przegladarka_.jestPusta()) return;
    aktualizuj();
    // An absent `then` is passed on as an empty action, not wrapped, so that it can still be
    // recognised as absent.
    navigation::postDocument(key(), then ? Action(guarded(std::move(then))) : Action());
}

void DocumentEntryWindow::usunDokument(const Deletion& texts, const std::function<bool(const Row&)>& confirm) {
    const std::optional<Row> header = storedHeader();
    if (!header) return destroy();
    const DocumentKey document = DocumentKey::of(*header);
    // Runs twice: first to refuse before the user is bothered with a question, then under the
    // locks, where its answer decides.
    const auto deletable = [&](const std::vector<Row>& lines) {
        // Its corrections would stay behind, and with them what they did to the stock.
        if (hasBeenCorrected(*header)) return niepowodzenie("Nie można usunąć dokumentu, gdyż uległ on już korekcie.");
        return goodsStillInStock(lines, texts.shortage);
    };
    if (!deletable(linesOf(document).all()) || !confirm(*header)) return;

    // Read again because lines may have been added or removed during the question, and the locks
    // must be for the goods of the present lines.
    const std::vector<Row> lines = linesOf(document).all();
    // Declared outside the callback, so the locks last until `deleteDocument` has returned and no
    // other stock move can slip in between the check and the end of the deletion.
    const std::vector<GoodsLock> sections = lockStockOf(lines);
    deleteDocument([&] {
        // Registers and other workstations went on working while the user was being asked.
        requireSameState(storedHeader().value(), *header);
        if (!deletable(lines)) return false;
        OknoPostepu progress(std::ssize(lines), texts.progress);
        return removeLines(document, [&] { progress.zrob(); });
    });
}

// The lines.

void DocumentEntryWindow::loadLines() {
    // While the header is open the grid gets an empty key, not that of the document. The columns
    // are set only in that state and afterwards stay as they were.
    przegladarka_.aktualizuj(NaglowekAktywny() ? DocumentKey() : key());
    if (NaglowekAktywny()) przegladarka_.zmianaKolumn(symbolDokumentu(), wCenachBrutto_.pobierzDana());
}

bool DocumentEntryWindow::moznaDodacTowar() {
    if (!TradeEntryWindow::moznaDodacTowar()) return false;
    if (symbolDokumentu().in(symbols::joined)) return niepowodzenie("Nie można dodać pozycji do tego dokumentu.");
    // Before the header is stored there is nothing that could be posted or printed, so a missing
    // header is no reason to refuse.
    const std::optional<Row> header = storedHeader();
    if (header && posted(*header)) return niepowodzenie(alreadyPosted);
    if (header && fiscalReceipt(*header)) return niepowodzenie(alreadyFiscal);
    return true;
}

void DocumentEntryWindow::edytujWartosci(const Row& line, const std::optional<NewLine>& fresh) {
    przegladarka_.goTo(line.id());
    // Only a new line gets the quantity from the settings as a proposal. A scanned quantity is set
    // after the editor opens and so replaces it: with 1 proposed and 3 scanned, 3 remains.
    const auto proposed = fresh ? std::optional(settings().SpichrzDomyslnaIloscTowaruNaDokumencie) : std::nullopt;
    const auto editor = open<EdycjaTowarowDokumentuSpichrzu>(line, proposed);
    if (!editor) return refresh();
    if (fresh && fresh->scannedPrice) editor->ustawCene(*fresh->scannedPrice);
    if (fresh && fresh->scannedQuantity) editor->ustawIlosc(*fresh->scannedQuantity);
}

void DocumentEntryWindow::addScanned(const GoodsKey& goods, const NewLine& scanned) {
    // Only the line editor can write a correction's line.
    if (!symbolDokumentu().in(symbols::takingBarcodes) || symbolDokumentu().isCorrection())
        return TradeEntryWindow::addScanned(goods, scanned);

    // Only FA and WZ get this far, since KFA and KWZ are in the group but are corrections. The
    // lock is taken before the line is inserted and covers the stock move too.
    const GoodsLock section = lockStock(goods);
    wstawTowar(goods, [&](const Row& line) {
        TransakcjaTowaru move(line);
        move.pokazKomunikaty = true;
        // Without a scanned price the move keeps its own, and without a scanned quantity one piece
        // is taken.
        move.cenaObrotu = scanned.scannedPrice.value_or(move.cena());
        move.ilosc = scanned.scannedQuantity.value_or(1);
        if (move.wykonaj() != TransakcjaTowaru::Outcome::Applied) return false;
        // Has to follow the move, so that the document's value includes the new line.
        FunkcjeSpichrzu::zapiszWartoscDokumentu(DocumentKey::of(line));
        return true;
    });
    focusRegained();
}

bool DocumentEntryWindow::moznaZmienicTowar(const Row& line) {
    if (symbolDokumentu().in(symbols::joined)) return niepowodzenie("Nie można zmienić pozycji tego dokumentu.");
    // The correction's line took its starting values from this one, so a change here would leave
    // that copy out of step.
    return !wasCorrected(line) || niepowodzenie(alreadyCorrected);
}

std::string DocumentEntryWindow::copiedLineMessage() const {
    return "Nie można usunąć tej pozycji. Jeśli chcesz aby pozycja ta nie była korygowana edytuj dane tej pozycji.";
}

bool DocumentEntryWindow::lineIsRemovable(const Row& line) {
    if (symbolDokumentu().in(symbols::joined)) return niepowodzenie("Nie można usunąć pozycji z tego dokumentu.");
    const std::optional<Row> header = storedHeader();
    // The line is read afresh because the grid may show an old quantity, and the stock check below
    // needs the stored one.
    const std::optional<Row> stored = reread(line);
    if (!header || !stored) return niepowodzenie("Nie można usunąć pozycji.");
    if (posted(*header)) return false;
    if (fiscalReceipt(*header)) return niepowodzenie(alreadyFiscal);
    if (wasCorrected(line)) return niepowodzenie(alreadyCorrected);
    // Removing a receipt's line takes its quantity back out of the stock. With a line of 10 and 7
    // left, the result would be -3, so the removal is refused.
    if (Edycja() && symbolDokumentu().in(symbols::receipts) && exceedsStock(*stored)) {
        return niepowodzenie(
            "Nie można usunąć towaru z listy ponieważ stan spichrzowy danego towaru zmniejszył by się do poziomu "
            "poniżej zera.");
    }
    // Lines are matched by position, so removing a copied line would shift those after it. With
    // three corrected lines and one added as the fourth, the added line would move up to third
    // place and pass for a copy.
    return !standsForCorrectedLine(*header, line) || niepowodzenie(copiedLineMessage());
}

bool DocumentEntryWindow::moznaUsunacTowar(const Row& line) {
    return lineIsRemovable(line) && TradeEntryWindow::moznaUsunacTowar(line);
}

void DocumentEntryWindow::removeLine(const Row& line) {
    const GoodsLock section = lockStock(GoodsKey::of(line));
    // Goods first, then the header, and both stay locked until the function ends, past the commit.
    const LockedRow header = lock(requireHeader(DocumentKey::of(line)));
    // The document may have changed while the user was being asked.
    if (posted(header)) throw Failure(std::string(alreadyPosted));
    // Committed only if the line may still go and its removal succeeded. `lineIsRemovable` is
    // silent about a posted document, which is why that case throws above.
    Transaction step;
    // The `sp::` is needed: inside the class the plain name finds this method and hides the free
    // function.
    if (lineIsRemovable(line) && sp::removeLine(line)) step.commit();
}

// Advances.

void DocumentEntryWindow::rozliczZaliczke() {
    const std::optional<GoodsKey> item = PlanTowarowSpecjalnych::pobierz(PlanTowarowSpecjalnych::zaliczka);
    if (!storedHeader()) {
        niepowodzenie("Dodaj w pierwszej kolejności pozycje podstawowe do faktury.");
        return;
    }
    // A missing advance item ends the action without a message, whereas `moznaDodacTowar` gives
    // its own reason.
    if (!item || item->warehouse.empty() || !moznaDodacTowar()) return;
    // `item` is captured by copy because the choice is made after this function has returned.
    WybierzPozycje().wybierzFakture(guarded([this, item](const Row& invoice) { deductAdvance(invoice, *item); }),
                                    "Wybierz fakturę zaliczkową", "FZ");
}

// The qualified call to `moznaDodacTowar` runs this class's check even if a derived window
// overrides it.
void DocumentEntryWindow::deductAdvance(const Row& advanceInvoice, const GoodsKey& advanceItem) {
    // It may have been posted while the picker was open.
    if (NaglowekAktywny() || !DocumentEntryWindow::moznaDodacTowar()) return;
    const std::string name = "Faktura zaliczkowa " + text::trim(advanceInvoice[obrotyd::FAKTURA]) + " z dnia " +
                             advanceInvoice[obrotyd::DATA_FAKT].toString();
    const GoodsLock section = lockStock(advanceItem);
    storeHeader([&](const Row& header) {
        const DocumentKey document = DocumentKey::of(header);
        for (const RateAmount& rate : FunkcjeSpichrzu::sumyDokumentu(DocumentKey::of(advanceInvoice)).rates) {
            // The amount must be on the same basis as this document's prices. An advance of
            // 1000.00 net at 23% is deducted as -1230.00 in a document with gross prices and as
            // -1000.00 in one with net prices.
            const Decimal amount = header[header::CENA_BRT] ? rate.gross() : rate.net;
            // A rate whose sum is zero would only add a line without value.
            if (amount.isZero()) continue;
            // Not through `insertLine`: the customer's discount would lessen the deduction.
            TransakcjaTowaru deduction(WstawTowar(document).wstawOrThrow(advanceItem));
            deduction.nazwa = name;
            deduction.stawkaVAT = rate.code;
            // The minus sits in the price and the quantity stays 1. Sale and purchase price are
            // equal, so the line adds no difference between them.
            deduction.cenaObrotu = deduction.cenaZakupu = -amount;
            deduction.ilosc = 1;
            // A failure at one rate throws out of the callback, so the remaining rates and the
            // document's value are not written.
            deduction.wykonajOrThrow();
        }
        FunkcjeSpichrzu::zapiszWartoscDokumentu(document);
        return true;
    });
}

// Corrections.

void DocumentEntryWindow::askForCorrectionReason() {
    // `storeCorrection` reads this flag and demands a reason only in windows that asked for one.
    asksForReason_ = true;
    reasonPanel_.place("Powód korekty", 10, powodKorekty_, {120, 5, headerWidth - 130, 100});
    powodKorekty_.wymagane();
    setBand(reasonPanel_, 110);
    przegladarka_.hide();
    // Until it starts, a correction offers nothing but to start it or to give it up.
    zbiornik_.ukryjMniejWiecej();
}

Row DocumentEntryWindow::correctedHeader() const {
    // Until the correction is stored, the request's key is that of the corrected document.
    // Afterwards `key()` belongs to the correction, and the way back leads through the link in its
    // header; without a link the empty key makes `requireHeader` throw.
    if (Korekta() && NaglowekAktywny()) return requireHeader(request_.key);
    return requireHeader(DocumentKey::correctedBy(requireHeader(key())).value_or(DocumentKey()));
}

bool DocumentEntryWindow::datedNotBefore(Date corrected, std::string_view message) {
    // The same day is accepted: for a document of the 10th, a correction of the 10th passes and
    // one of the 9th is refused.
    return data_.pobierzDana() >= corrected ||
           nieprawidlowePole(std::string(message) + corrected.toString() + ".", data_);
}

bool DocumentEntryWindow::storeCorrection(Date lineDate) {
    // Once the header is closed the correction exists, so a second call does nothing and cannot
    // copy the lines twice.
    if (!Korekta() || !NaglowekAktywny()) return false;
    if (asksForReason_ && text::blank(powodKorekty_.pobierzDana()))
        return nieprawidlowePole("Proszę wypełnić powód korekty", powodKorekty_);

    const bool stored = storeHeader([&](const Row& header) {
        const OknoOczekiwania wait("Trwa tworzenie dokumentu korygującego");
        // Under its record lock the document cannot be deleted from beneath its correction.
        const LockedRow corrected = lock(requireHeader(request_.key));
        update(header, [&](Row& row) {
            request_.key.writeAsCorrected(row);
            row.copy(corrected, {obrotyd::PODZWO_T, obrotyd::PODZWO_F});
            row[obrotyd::POWOD_K] = powodKorekty_.pobierzDana();
        });
        std::vector<Row> lines;
        // Every line is copied, in order and even if nothing is left of it, because a skipped one
        // would pair all the following lines with the wrong originals.
        for (const Row& line : linesOf(request_.key).rows())
            lines.push_back(correctionLine(line, DocumentKey::of(header), lineDate));
        appendAll(lines);
        return true;
    });
    // On failure the reason panel stays in place, so the user can try again.
    if (!stored) return false;
    reasonPanel_.hide();
    zbiornik_.pokazMniejWiecej();
    przegladarka_.show();
    // Connected only now, when there are lines that can be changed.
    przegladarka_.itemSelected = [this] { zmienTowar(); };
    focusRegained();
    // The window may have closed by this point, so true also tells the caller that its buttons can
    // still be set.
    return !closed();
}

bool DocumentEntryWindow::pozycjaKorygowana(const Row& line) const {
    const std::optional<Row> header = storedHeader();
    return header && standsForCorrectedLine(*header, line);
}

void DocumentEntryWindow::koryguj(std::string_view nothingLeftMessage) {
    const std::optional<Row> line = currentLine();
    // A line added by the correction itself stands for no earlier one, so it stays open to change
    // even when its `ILOSC_RZ` is zero.
    if (line && (*line)[obrotyt::ILOSC_RZ].isZero() && pozycjaKorygowana(*line)) {
        niepowodzenie(nothingLeftMessage);
        return;
    }
    zmienTowar();
}

bool DocumentEntryWindow::brakZmianKorekty() {
    const std::optional<Row> header = Korekta() ? storedHeader() : std::nullopt;
    // The question comes up only for a stored correction without any change. Agreeing to continue
    // gives false, so true is the caller's signal to stop.
    return header && !correctsAnything(*header) &&
           !pytanie(
               "Nie wprowadzono żadnej korekty. Korektę możesz również wprowadzić w polu Uwagi.\r\n\r\n"
               "Czy chcesz kontynuować?");
}

}  // namespace sp
