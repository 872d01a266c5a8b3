/*
 * Joins several WZ documents into one new document, either moving their lines and removing them or
 * copying the lines and marking them as joined. `joinRefusal` tells whether a document fits the
 * reference one; `joinDocuments` asks it again once the rows are locked, since the user's choice
 * may be out of date by then. The sources are locked first and the target after them, and the
 * writes share one transaction, so a failure on the way leaves the documents as they were.
 */
#include "settlement/join.h"

#include <map>

#include "data/document_tables.h"
#include "data/lookups.h"
#include "data/sections.h"
#include "entry/realisation_dialog.h"
#include "numbering/numbering.h"
#include "platform/storage/storage.h"
#include "platform/ui/dialogs.h"
#include "suite/business/document_values.h"
#include "suite/business/invoice_number.h"
#include "suite/registers/customers.h"

namespace sp {
namespace {

/// Everything that two lines must share to become one.
std::vector<Value> parametersOf(Row line) {
    using namespace obrotyt;
    // `line` is a copy, so zeroing does not touch the caller's row. These four are added up or
    // averaged by `merged`; a difference in any other field of the table keeps two lines apart.
    for (const Field<Decimal>& summed : {ILOSC, ILOSC_RZ, CENA_WAZ, CENA_ZAK}) line[summed] = 0;
    std::vector<Value> parameters;
    for (const AnyField& field : table.fields()) parameters.push_back(line.value(field));
    return parameters;
}

Row merged(const std::vector<const Row*>& group) {
    using namespace obrotyt;
    Decimal quantity, afterCorrections, cost, purchase;
    for (const Row* line : group) {
        quantity += (*line)[ILOSC];
        afterCorrections += (*line)[ILOSC_RZ];
        // Prices are weighted by quantity: 2 pieces at 10 and 3 at 20 cost 80 together, which
        // makes 16 for each of the 5.
        cost += (*line)[ILOSC] * (*line)[CENA_WAZ];
        purchase += (*line)[ILOSC] * (*line)[CENA_ZAK];
    }
    // The group must not be empty. The fields outside the sums are equal throughout it, so the
    // first line can stand for the rest.
    Row line = *group.front();
    line[ILOSC] = quantity;
    line[ILOSC_RZ] = afterCorrections;
    // Quantities such as 2 and -2 cancel out; dividing would then fail, so the first line's prices
    // stay.
    if (!quantity.isZero()) {
        line[CENA_WAZ] = cost / quantity;
        line[CENA_ZAK] = purchase / quantity;
    }
    return line;
}

/// The marks may be old, so what they stood for is checked again under the lock.
LockedRow lockForJoining(const DocumentKey& key, const Row& reference) {
    const std::string document = "Dokument " + key.fullNumber();
    const std::optional<Row> found = findHeader(key);
    if (!found) throw Failure(document + " został w międzyczasie usunięty. Dokumenty nie zostały połączone.");
    LockedRow header = lock(*found);
    if (!header[obrotyd::FAKTURA].empty()) {
        throw Failure(document + " został w międzyczasie zafakturowany. Dokumenty nie zostały połączone.");
    }
    // Checked on the locked row, not on `found`, which may have changed before the lock was
    // gained.
    if (const auto refusal = joinRefusal(reference, header)) {
        throw Failure(document + " został w międzyczasie zmieniony.\r\n" + *refusal);
    }
    return header;
}

Row joinedHeader(const Row& reference, const IssueTerms& terms, const DocumentKey& key) {
    using namespace obrotyd;
    Row header(table);
    key.writeTo(header);
    terms.writeTo(header);
    header[PRZED_HAND] = PlanKlientow::przedstawicielHandlowy(terms.cKontrahent);
    header.copy(reference, {CENA_BRT, TYP_FAKT});
    // The terms may name another customer than the reference document, whose tax number would then
    // be wrong here.
    if (terms.cKontrahent == reference[NAZWA_SKR] && !reference[NIP].empty()) header.copy(reference, {NIP, NIP_KOD});
    return header;
}

}  // namespace

std::optional<std::string> joinRefusal(const Row& reference, const Row& header) {
    using namespace obrotyd;
    // Two home-currency documents match even if the field is written differently; otherwise the
    // currencies must be identical.
    const bool bothHome = Waluta::krajowa(header[WALUTA]) && Waluta::krajowa(reference[WALUTA]);
    if (!bothHome && header[WALUTA] != reference[WALUTA]) {
        return "Nie można połączyć WZ wystawionych w różnych walutach";
    }
    if (header[TYP_FAKT] != reference[TYP_FAKT]) return "Nie można połączyć WZ różnych typów transakcji";
    if (header[NAZWA_SKR] != reference[NAZWA_SKR]) {
        return "Można połączyć jedynie WZ wystawione temu samemu kontrahentowi";
    }
    if (header[CENA_BRT] != reference[CENA_BRT]) {
        return "Nie można dodać dwóch dokumentów WZ wystawionych według różnych cen";
    }
    return std::nullopt;
}

std::vector<Row> aggregateLines(const std::vector<Row>& lines) {
    // Maps the shared parameters to a position in `groups`, which keeps the order of first
    // occurrence: lines A, B, A give the groups {A, A} and {B}. The map alone would sort them by
    // their values.
    std::map<std::vector<Value>, std::size_t> places;
    std::vector<std::vector<const Row*>> groups;
    for (const Row& line : lines) {
        const auto [place, added] = places.try_emplace(parametersOf(line), groups.size());
        if (added) groups.emplace_back();
        // Points into `lines`, which must stay unchanged until the groups are merged.
        groups[place->second].push_back(&line);
    }
    std::vector<Row> aggregated;
    aggregated.reserve(groups.size());
    for (const auto& group : groups) aggregated.push_back(merged(group));
    return aggregated;
}

DocumentKey joinedKey(const IssueTerms& terms) {
    const int month = NumerFaktury::preferowanaNumeracja() == 0 ? 0 : terms.dDataDokumentu.month();
    // A WZ+ keeps clear of both kinds of document; a plain WZ follows the other WZs, as one entered by hand does.
    return nextDocumentKey({terms.nRok, terms.lUsunLaczoneWZ ? "WZ" : "WZ+", month});
}

void joinDocuments(const std::vector<DocumentKey>& sources, const Row& reference, const IssueTerms& terms,
                   const DocumentKey& target) {
    OknoPostepu progress(std::ssize(sources) + 1, "Trwa łączenie wybranych dokumentów WZ");
    // Declared ahead of the transaction and therefore released after it, so the locks hold until
    // the result is committed or dropped.
    std::vector<Lock> sections;
    std::vector<LockedRow> headers;
    for (const DocumentKey& source : sources) {
        sections.push_back(lockDocument(source));
        headers.push_back(lockForJoining(source, reference));
    }
    sections.push_back(lockDocument(target));
    // The number was proposed before the lock was held, so another user may have taken it since.
    if (!NumeracjaDokumentowSpichrzu.wolny({target.year, target.symbol, target.month}, target.number)) {
        throw Failure("Numer dokumentu " + target.fullNumber() +
                      " został w międzyczasie zajęty. Dokumenty nie zostały połączone.");
    }

    const auto takeOver = [&](Row& line) {
        target.writeTo(line);
        line[obrotyt::DATA_DOK] = terms.dDataDokumentu;
    };
    Transaction step;
    append(joinedHeader(reference, terms, target));
    for (LockedRow& header : headers) {
        const Query lines = linesOf(DocumentKey::of(header));
        if (terms.lUsunLaczoneWZ) {
            // Rewriting the key takes the lines away from the source, so its header is removed
            // without them.
            updateAll(lines, takeOver);
            remove(header);
        } else {
            // Read into memory and appended as new rows, which leaves the source's own lines in
            // place. The mark set below makes invoicing ask before such a WZ is settled on its
            // own.
            std::vector<Row> copies = lines.all();
            for (Row& copy : copies) takeOver(copy);
            appendAll(copies);
            header[obrotyd::ZREALIZ] = true;
            header.save();
        }
        progress.zrob();
    }
    if (terms.lPolaczPozycjeWZ) {
        // The lines are read and merged before the removal, as afterwards the query would find
        // none.
        const std::vector<Row> aggregated = aggregateLines(linesOf(target).all());
        removeAll(linesOf(target));
        appendAll(aggregated);
    }
    // Comes after the merging, when the lines of the target are final, and still inside the
    // transaction.
    FunkcjeSpichrzu::zapiszWartoscDokumentu(target);
    step.commit();
}

}  // namespace sp
