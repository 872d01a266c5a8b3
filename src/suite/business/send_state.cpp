/*
 * Gives the Polish texts for the e-mail states of a document, with both public functions reading
 * one table so that the two wordings of a state stay side by side.
 */
#include "suite/business/send_state.h"

namespace sp::SendMailStanDokumentu {
namespace {

struct Texts {
    // The defaults are empty texts, not null pointers, because an unknown state returns them and a
    // `std::string` must not be built from null.
    const char* full = "";
    const char* brief = "";
};

Texts textsOf(int state) {
    switch (state) {
        case DoWysylki: return {"Do wysyłki", "Do wysyłki"};
        case Wyslany: return {"Wysłany", "Wysłany"};
        case Niepowodzenie: return {"Niepowodzenie wysyłki", "Niepowodzenie"};
        case BrakAdresuEMail: return {"Brak adresu e-mail", "Brak adresu"};
        case NieWysylac: return {"Nie podlega wysyłce", "Nie wysyłać"};
        default: return {};
    }
}

}  // namespace

std::string OpisDokladny(int state) {
    return textsOf(state).full;
}

std::string OpisDoTabeli(int state) {
    return textsOf(state).brief;
}

}  // namespace sp::SendMailStanDokumentu
