#pragma once

#include "entry/trade_entry_window.h"
#include "lines/lines_grid.h"

namespace sp {

/// The entry window of a warehouse document or an invoice. Its lines are written by the line editor and may move stock,
/// and it can be corrected and posted. A posted or fiscal document takes no new line and loses none.
class DocumentEntryWindow : public TradeEntryWindow {
public:
    bool moznaDodacTowar() override;
    /// Lets the user pick an advance invoice, and deducts it with a line for each of its VAT rates.
    void rozliczZaliczke();
    /// Stores the totals and starts the posting; `then` runs after it, unless it is refused or the window has closed.
    void ksiegowanie(Action then = {});

protected:
    DocumentEntryWindow(EntryRequest request, Size size, const PoleDaty* secondRateDate = nullptr);

    static bool posted(const Row& header);
    /// A receipt that the fiscal printer has printed.
    static bool fiscalReceipt(const Row& header);

    /// For `TworzPola` of a correction: shows "Powód korekty" in place of the lines, and hides the header's more/less
    /// switch, until `storeCorrection`.
    void askForCorrectionReason();
    /// The correction's `data_` is not before this day, or else the message, the day and a full stop are shown.
    bool datedNotBefore(Date corrected, std::string_view message);
    /// "Rozpocznij", after the window's own checks: requires the reason if it was asked for, then stores the header
    /// and a copy of every corrected line, dated `lineDate`, and shows them. The link, the reason and the basis of
    /// exemption are added to what `wypelnijNaglowek` writes. The caller then sets the buttons.
    bool storeCorrection(Date lineDate);
    /// The header of the document that this window corrects; throws `Failure` when it is gone.
    Row correctedHeader() const;
    /// The line stands for a line of the corrected document, and was not added by the correction.
    bool pozycjaKorygowana(const Row& line) const;
    /// "Koryguj": changes the current line, unless earlier corrections have left nothing of it.
    void koryguj(std::string_view nothingLeftMessage);
    /// True when a new correction changes nothing and the user, asked, would rather not go on.
    bool brakZmianKorekty();

    /// The texts of "Usuń dok.".
    struct Deletion {
        /// Begins the refusal of a document whose goods are no longer there; the item follows.
        std::string_view shortage;
        std::string_view progress;
    };
    /// Refuses a corrected document, checks the stock and lets `confirm` ask. If all that still holds under the locks,
    /// deletes the lines with their effects and the header in one transaction and closes the window. With the header
    /// open it only closes the window.
    void usunDokument(const Deletion& texts, const std::function<bool(const Row& header)>& confirm);

    void addScanned(const GoodsKey& goods, const NewLine& scanned) override;
    /// Adds the sales representative.
    void wypelnijNaglowek(Row& header) const override;
    std::shared_ptr<OknoEdycji> openHeaderEditor(const Row& header) override;
    Grid& linesGrid() override { return przegladarka_; }
    void loadLines() override;
    std::optional<Row> currentLine() const override { return przegladarka_.currentLine(); }
    void edytujWartosci(const Row& line, const std::optional<NewLine>& fresh) override;
    /// Refuses a line of a joined document, and one that a correction stands for.
    bool moznaZmienicTowar(const Row& line) override;
    /// `lineIsRemovable`, then the question.
    bool moznaUsunacTowar(const Row& line) override;
    /// The refusals alone, for a window that asks in other words. That of a posted document is silent.
    bool lineIsRemovable(const Row& line);
    /// The refusal to remove a line that stands for a corrected one.
    virtual std::string copiedLineMessage() const;
    void removeLine(const Row& line) override;

    PrzegladarkaDokumentow przegladarka_{PrzegladarkaDokumentow::GoodsDetails::Yes};

private:
    void deductAdvance(const Row& advanceInvoice, const GoodsKey& advanceItem);

    Panel reasonPanel_;
    PoleOpisu powodKorekty_;
    bool asksForReason_ = false;
};

}  // namespace sp
