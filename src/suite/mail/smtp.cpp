/*
 * Sends one e-mail through libcurl's SMTP client. `deliver` first checks the recipients, the
 * subject, the server and the sender, so bad input fails before any connection is opened. It then
 * builds the envelope, the headers and the MIME content, sets the options and runs the transfer.
 * What went wrong comes out as `Failure` when it concerns this message, and as
 * `MailServerUnusable` when the settings or the server would stop others too.
 */
#include "suite/mail/smtp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>

#include "platform/values/text.h"

namespace sp {
namespace {

// The first limits the wait for a connection; the second limits how long the server may stay
// silent afterwards, so a large attachment on a slow line is not cut off while bytes still move.
constexpr long connectSeconds = 15;
constexpr long silenceSeconds = 60;

// Turns a curl release function into a stateless deleter, so the handles below are freed on every
// way out, exceptions included.
template <auto release>
struct Releasing {
    void operator()(auto* handle) const { release(handle); }
};
using Connection = std::unique_ptr<CURL, Releasing<curl_easy_cleanup>>;
using Mime = std::unique_ptr<curl_mime, Releasing<curl_mime_free>>;
using List = std::unique_ptr<curl_slist, Releasing<curl_slist_free_all>>;

// Curl copies each string as it is appended, so the items may be temporaries. No items give a null
// list.
List listOf(const std::vector<std::string>& items) {
    curl_slist* list = nullptr;
    for (const std::string& item : items) list = curl_slist_append(list, item.c_str());
    return List(list);
}

// Compares plain ASCII ranges, so the answer does not hang on the locale and the bytes of a Polish
// letter count as not alphanumeric.
bool isAlphanumeric(char letter) {
    return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
}

// Empty text fails, which is how an address without a name or a domain, and a server without a
// host, come to be refused.
bool madeOf(std::string_view text, std::string_view signs) {
    const auto allowed = [&](char letter) { return isAlphanumeric(letter) || signs.find(letter) != signs.npos; };
    return !text.empty() && std::ranges::all_of(text, allowed);
}

// Splits at the first "@". A second one falls into the domain, where only letters, digits, dots
// and hyphens may stand, so it is refused there.
bool isAddress(std::string_view address) {
    const size_t at = address.find('@');
    if (at == address.npos) return false;
    const std::string_view domain = address.substr(at + 1);
    return madeOf(address.substr(0, at), ".!#$%&'*+-/=?^_`{|}~") && madeOf(domain, ".-") && !domain.starts_with('.') &&
           !domain.ends_with('.') && !text::contains(address, "..");
}

// A line break inside a header would end it and make the rest a header of its own.
void requireOneLine(std::string_view header, const std::string& name) {
    if (header.find_first_of("\r\n") != header.npos) throw Failure(name + " nie może zawierać znaku końca wiersza.");
}

// Accepts a list such as "a; ,b" as two entries: semicolons become commas, pieces are trimmed and
// empty ones skipped. One malformed address fails the whole message, so nothing is sent to part of
// the list. A repeated address is kept twice.
std::vector<std::string> recipientsOf(const MailMessage& message) {
    requireOneLine(message.recipients, "Adres odbiorcy");
    std::vector<std::string> addresses;
    for (const std::string& piece : text::split(text::replace(message.recipients, ";", ","), ',')) {
        const std::string address = text::trim(piece);
        if (address.empty()) continue;
        if (!isAddress(address)) throw Failure("Nieprawidłowy adres e-mail: " + address);
        addresses.push_back(address);
    }
    if (addresses.empty()) throw Failure("Proszę podać adres e-mail odbiorcy.");
    return addresses;
}

// `url` is what curl connects to; `host` is kept apart, without scheme and port, for the test of a
// local server and for messages to the user.
struct Server {
    std::string url;
    std::string host;

    bool local() const { return host == "localhost" || host == "127.0.0.1"; }
};

Server serverOf(const MailAccount& account) {
    std::string address = text::lower(text::trim(account.server));
    if (address.empty()) throw MailServerUnusable("Nie ustawiono serwera poczty wychodzącej.");
    const bool tls = address.starts_with("smtps://");
    const std::string scheme = tls ? "smtps://" : "smtp://";
    if (address.starts_with(scheme)) address.erase(0, scheme.size());
    if (address.ends_with('/')) address.pop_back();

    const size_t colon = address.find(':');
    const std::string host = address.substr(0, colon);
    const std::string port = colon != address.npos ? address.substr(colon + 1) : tls ? "465" : "587";
    if (!madeOf(host, ".-_") || port.empty() || !text::allDigits(port)) {
        throw MailServerUnusable("Adres serwera poczty powinien mieć postać smtps://nazwa:465 lub smtp://nazwa:587.");
    }
    return {scheme + host + ":" + port, host};
}

// Must run before the headers and the login options are set: `headersOf` cuts the sender at its
// "@", and `deliver` passes the password from the environment without testing it for null.
void checkSender(const MailAccount& account) {
    if (!isAddress(account.sender)) throw MailServerUnusable("Nie ustawiono prawidłowego adresu e-mail nadawcy.");
    if (!account.login.empty() && !std::getenv(mailPasswordVariable)) {
        throw MailServerUnusable(std::string("Brak hasła do poczty w zmiennej środowiska ") + mailPasswordVariable +
                                 ".");
    }
}

/// All but letters and digits as the escape sign and two hexadecimal digits.
std::string escaped(std::string_view text, char escape) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string result;
    for (const char letter : text) {
        // Without the cast a byte above 127 could be negative and index outside `digits`. The
        // letter "ł", bytes C5 82, gives "=C5=82".
        const auto code = static_cast<unsigned char>(letter);
        result +=
            isAlphanumeric(letter) ? std::string{letter} : std::string{escape, digits[code / 16], digits[code % 16]};
    }
    return result;
}

/// RFC 2047 words. Each holds whole characters and stays under 76 signs.
std::string encodedWords(std::string_view header) {
    // The frame "=?UTF-8?Q?" and "?=" adds 12 signs, so a word comes to 62 at most.
    constexpr size_t longest = 50;
    std::vector<std::string> words;
    for (int index = 0; index < text::length(header); ++index) {
        const std::string letter = text::mid(header, index, 1);
        const std::string code = letter == " " ? "_" : escaped(letter, '=');
        // A letter's code is moved whole to the next word when it does not fit, since a reader
        // decodes each word by itself.
        if (words.empty() || words.back().size() + code.size() > longest) words.emplace_back();
        words.back() += code;
    }
    for (std::string& word : words) word = "=?UTF-8?Q?" + word + "?=";
    // The blank after the line break marks the next line as a continuation of the same header;
    // readers drop the break between two encoded words.
    return text::join(words, "\r\n ");
}

std::string dateHeader() {
    // By hand, because strftime would name the month in the user's language.
    constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    // Taken in UTC, to agree with the fixed "+0000" below.
    const std::tm utc = *std::gmtime(&now);
    char rest[32];
    std::strftime(rest, sizeof rest, " %Y %H:%M:%S +0000", &utc);
    return std::to_string(utc.tm_mday) + " " + months[utc.tm_mon] + rest;
}

List headersOf(const MailAccount& account, const MailMessage& message, const std::vector<std::string>& recipients) {
    std::random_device random;
    // The time and two random numbers keep the identifiers of messages apart, even of those sent
    // within one second. The part from "@" on comes from the sender's address.
    const std::string id =
        std::to_string(std::time(nullptr)) + "." + std::to_string(random()) + std::to_string(random());
    return listOf({
        "Date: " + dateHeader(),
        "From: " + encodedWords(account.senderName) + " <" + account.sender + ">",
        "To: " + text::join(recipients, ",\r\n "),
        "Message-ID: <" + id + account.sender.substr(account.sender.find('@')) + ">",
        "Subject: " + encodedWords(message.subject),
    });
}

curl_mimepart* addPart(curl_mime* mime, const std::string& bytes, const char* type) {
    curl_mimepart* part = curl_mime_addpart(mime);
    // Curl copies the bytes, and the explicit size lets an attachment contain zero bytes.
    curl_mime_data(part, bytes.data(), bytes.size());
    curl_mime_type(part, type);
    curl_mime_encoder(part, "base64");
    return part;
}

Mime contentOf(CURL* connection, const MailMessage& message) {
    Mime mime(curl_mime_init(connection));
    // Pairs are first reduced to a single "\n"; replacing "\n" directly would turn an existing
    // "\r\n" into "\r\r\n".
    addPart(mime.get(), text::replace(text::replace(message.body, "\r\n", "\n"), "\n", "\r\n"),
            "text/plain; charset=UTF-8");
    if (const auto& file = message.attachment) {
        const char* type = file->name.ends_with(".pdf") ? "application/pdf" : "application/octet-stream";
        // A plain name is quoted as it is. Any other uses the extended form with percent codes:
        // "umowa 1.pdf" becomes "umowa%201%2Epdf".
        const std::string name =
            madeOf(file->name, "._-") ? "=\"" + file->name + "\"" : "*=UTF-8''" + escaped(file->name, '%');
        // The final 1 hands the list over to the part, which frees it together with the MIME
        // structure; hence `release()`, as the list would otherwise be freed twice.
        curl_mime_headers(addPart(mime.get(), file->bytes, type),
                          listOf({"Content-Disposition: attachment; filename" + name}).release(), 1);
    }
    return mime;
}

/// Keeps the server's last refusal, which says why better than any code.
size_t noteReply(char* line, size_t, size_t size, void* refusal) {
    // SMTP replies that begin with 4 or 5 are refusals. Line ends and other unprintable signs are
    // dropped, because the text goes into a message for the user.
    if (size > 3 && (line[0] == '4' || line[0] == '5')) {
        std::string printable;
        std::copy_if(line, line + size, std::back_inserter(printable),
                     [](char sign) { return sign >= ' ' && sign <= '~'; });
        *static_cast<std::string*>(refusal) = printable;
    }
    // Any other number would make curl break off the transfer.
    return size;
}

// Sorts curl's codes into the two kinds of exception. The default covers refusals of this
// particular message, where the server's own words are preferred to curl's general description.
[[noreturn]] void fail(CURLcode code, const Server& server, const std::string& refusal) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT: throw MailServerUnusable("Brak połączenia z serwerem poczty " + server.host + ".");
        case CURLE_OPERATION_TIMEDOUT: throw MailServerUnusable("Serwer poczty " + server.host + " nie odpowiada.");
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE: throw MailServerUnusable("Certyfikat serwera poczty nie jest zaufany.");
        case CURLE_USE_SSL_FAILED:
        case CURLE_SSL_CONNECT_ERROR:
            throw MailServerUnusable("Nie udało się zaszyfrować połączenia z serwerem poczty.");
        case CURLE_LOGIN_DENIED: throw MailServerUnusable("Serwer poczty nie przyjął nazwy użytkownika lub hasła.");
        default:
            if (!refusal.empty()) throw Failure("Serwer odrzucił wiadomość: " + refusal);
            throw Failure(std::string("Wysyłanie zostało przerwane: ") + curl_easy_strerror(code));
    }
}

}  // namespace

void deliver(const MailAccount& account, const MailMessage& message) {
    const std::vector<std::string> recipients = recipientsOf(message);
    requireOneLine(message.subject, "Temat wiadomości");
    const Server server = serverOf(account);
    checkSender(account);

    // Filled by `noteReply` during the transfer, so it has to outlive `curl_easy_perform`. The
    // same holds for the lists and the content below, of which curl keeps only pointers.
    std::string refusal;
    const Connection connection(curl_easy_init());
    if (!connection) throw MailServerUnusable("Nie udało się uruchomić obsługi poczty.");
    const List envelope = listOf(recipients);
    const List headers = headersOf(account, message, recipients);
    const Mime content = contentOf(connection.get(), message);

    // An option that this build of curl lacks stops the sending. Going on without it could mean,
    // for one, a connection without the encryption asked for.
    const auto set = [&](CURLoption option, auto value) {
        if (curl_easy_setopt(connection.get(), option, value) != CURLE_OK) {
            throw MailServerUnusable("Biblioteka poczty nie obsługuje wymaganych ustawień.");
        }
    };
    set(CURLOPT_URL, server.url.c_str());
    // A web proxy named in the environment is not meant for mail.
    set(CURLOPT_PROXY, "");
    set(CURLOPT_CONNECTTIMEOUT, connectSeconds);
    set(CURLOPT_SERVER_RESPONSE_TIMEOUT, silenceSeconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, silenceSeconds);
    if (!server.local() || !account.login.empty()) set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (const char* authority = std::getenv(mailAuthorityVariable)) set(CURLOPT_CAINFO, authority);
    if (!account.login.empty()) {
        set(CURLOPT_USERNAME, account.login.c_str());
        set(CURLOPT_PASSWORD, std::getenv(mailPasswordVariable));
    }
    set(CURLOPT_MAIL_FROM, account.sender.c_str());
    set(CURLOPT_MAIL_RCPT, envelope.get());
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_MIMEPOST, content.get());
    set(CURLOPT_HEADERFUNCTION, noteReply);
    set(CURLOPT_HEADERDATA, &refusal);

    // Curl reports success only after the server has accepted the message, so returning normally
    // means that it was taken.
    if (const CURLcode code = curl_easy_perform(connection.get()); code != CURLE_OK) fail(code, server, refusal);
}

}  // namespace sp
