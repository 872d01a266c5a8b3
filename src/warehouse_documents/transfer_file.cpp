/*
 * Converts a transfer to XML text closed by a checksum line, and back. Encoding builds the tree,
 * prints it and seals the printed text. Decoding checks the root name, then the seal, then the
 * XML, and finally field by field, so a caller gets either a complete transfer or a Failure with
 * its reason. The writer and the reader share element names by spelling alone, so a name changed
 * on one side must change on the other.
 */
#include "warehouse_documents/transfer_file.h"

#include <algorithm>
#include <charconv>

#include "platform/files/xml_document.h"
#include "platform/values/failure.h"
#include "platform/values/text.h"
#include "suite/business/vat.h"

namespace sp::transfer_file {
namespace {

// Used for writing, for the first check and for finding the root. A different name would make
// files saved earlier count as foreign.
constexpr char rootName[] = "DokumentMM";

// The usual reflected CRC-32, worked out bit by bit without a table: it starts from all ones and
// is inverted at the end.
std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        // The cast matters for bytes above 127, such as those of Polish letters in UTF-8. Where
        // char is signed, 0xC4 would widen to 0xFFFFFFC4 and disturb the upper bits.
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

/// The last line of a file with this body. It is always equally long.
std::string seal(std::string_view body) {
    // Ten digits hold the largest 32-bit value, 4294967295, and smaller ones are padded with
    // zeros.
    return "<!-- CRC-32 " + text::padLeft(std::to_string(crc32(body)), 10, '0') + " -->\n";
}

// The seal of an empty body is made only for its length, 27 bytes. Of a file of 1027 bytes, the
// first 1000 are summed and the rest must match exactly, so even a changed line ending is refused.
// The size is compared first to keep the subtraction from wrapping.
bool intact(std::string_view bytes) {
    const std::size_t sealLength = seal({}).size();
    return bytes.size() > sealLength && bytes.ends_with(seal(bytes.substr(0, bytes.size() - sealLength)));
}

[[noreturn]] void refuse(std::string_view field) {
    throw Failure("Brak pola \"" + std::string(field) + "\" albo ma ono nieprawidłową wartość.");
}

const XmlElement& child(const XmlElement& parent, std::string_view field) {
    const XmlElement* found = parent.selectSingleNode(field);
    if (!found) refuse(field);
    return *found;
}

// The whole text must be a number that fits an int. Empty text, "12a", a leading space or plus
// sign, and an overflow are all refused.
int integer(const XmlElement& parent, std::string_view field) {
    const std::string& digits = child(parent, field).text;
    const char* last = digits.data() + digits.size();
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    if (error != std::errc() || end != last) refuse(field);
    return number;
}

template <class T>
T parsed(const XmlElement& parent, std::string_view field) {
    const std::optional<T> value = T::parse(child(parent, field).text);
    if (!value) refuse(field);
    return *value;
}

/// No window takes them: received, a price below 0 would give the goods a negative cost, and a quantity below 0 would
/// take goods out of the warehouse that receives them.
void requireNotNegative(Decimal value, int position, std::string_view what) {
    if (value < 0) throw Failure("Pozycja " + std::to_string(position) + " ma ujemną " + std::string(what) + ".");
}

// The position counts from 1 and serves only the messages. Every element must be present, but the
// warehouse, name and unit may be empty; the index may not be blank, and the VAT code must be a
// known one.
DokumentMM::Line readLine(const XmlElement& element, int position) {
    DokumentMM::Line line{
        .goods = {child(element, "Spichrz").text, child(element, "Indeks").text},
        .name = child(element, "Nazwa").text,
        .unit = child(element, "JM").text,
        .price = parsed<Decimal>(element, "Cena"),
        .quantity = parsed<Decimal>(element, "Ilosc"),
        .vatCode = integer(element, "StawkaVAT"),
    };
    if (text::blank(line.goods.index)) refuse("Indeks");
    if (std::ranges::count(StawkiVat::wszystkieStawki, line.vatCode) == 0) refuse("StawkaVAT");
    requireNotNegative(line.price, position, "cenę");
    requireNotNegative(line.quantity, position, "ilość");
    return line;
}

void writeLine(XmlElement& element, const DokumentMM::Line& line) {
    element.addChild("Spichrz", line.goods.warehouse);
    element.addChild("Indeks", line.goods.index);
    element.addChild("Nazwa", line.name);
    element.addChild("JM", line.unit);
    element.addChild("Cena", line.price.toString());
    element.addChild("Ilosc", line.quantity.toString());
    element.addChild("StawkaVAT", std::to_string(line.vatCode));
}

}  // namespace

std::string encode(const DokumentMM& transfer) {
    XmlDocument document;
    XmlElement& root = document.root.addChild(rootName);
    root.addChild("Wersja", transfer.cWersja);
    root.addChild("Rok", std::to_string(transfer.key.year));
    root.addChild("Symbol", transfer.key.symbol.text());
    root.addChild("Miesiac", std::to_string(transfer.key.month));
    root.addChild("Numer", std::to_string(transfer.key.number));
    root.addChild("Kontrahent", transfer.cKontrahent);
    root.addChild("DataDokumentu", transfer.dDataDokumentu.iso());
    XmlElement& lines = root.addChild("Towary");
    for (const DokumentMM::Line& line : transfer.aTowar) writeLine(lines.addChild("Towar"), line);
    root.addChild("Notatki", transfer.cNotatki);

    // The seal covers exactly the printed text, so nothing may alter the body after this. As an
    // XML comment, it does not hinder parsing the whole file later.
    const std::string body = document.toString();
    return body + seal(body);
}

DokumentMM decode(std::string_view bytes) {
    const std::string foreign = "To nie jest plik przesunięcia międzyspichrzowego.";
    // Comes before the seal, so that an unrelated file is called foreign rather than changed.
    if (!text::contains(bytes, std::string("<") + rootName)) throw Failure(foreign);
    if (!intact(bytes)) throw Failure("Plik jest niekompletny albo został zmieniony po zapisaniu.");
    const std::optional<XmlDocument> document = XmlDocument::parse(bytes);
    const XmlElement* root = document ? document->root.selectSingleNode(rootName) : nullptr;
    if (!root) throw Failure(foreign);

    DokumentMM transfer{
        .cWersja = child(*root, "Wersja").text,
        .key = {integer(*root, "Rok"), child(*root, "Symbol").text, integer(*root, "Miesiac"), integer(*root, "Numer")},
        .cKontrahent = child(*root, "Kontrahent").text,
        .dDataDokumentu = parsed<Date>(*root, "DataDokumentu"),
        .cNotatki = child(*root, "Notatki").text,
    };
    // The number of lines read so far plus one gives the position: 1 while the list is empty. The
    // children are read whatever their tag, so each must have the fields of a line.
    for (const XmlElement& line : child(*root, "Towary").children)
        transfer.aTowar.push_back(readLine(line, static_cast<int>(transfer.aTowar.size()) + 1));
    return transfer;
}

std::string proposedName(const DocumentKey& key) {
    const std::string month = key.month == 0 ? "" : "-" + std::to_string(key.month);
    return key.symbol.text() + " " + std::to_string(key.number) + month + "-" +
           text::padLeft(std::to_string(key.year), 4, '0') + ".mm";
}

}  // namespace sp::transfer_file
