#pragma once

#include <string>
#include <utility>

/// The values of `obrotyd::SENDMAIL`: how the e-mailing of a document stands.
namespace sp::SendMailStanDokumentu {

inline constexpr int DoWysylki = 0;
inline constexpr int Wyslany = 1;
inline constexpr int Niepowodzenie = 2;
inline constexpr int BrakAdresuEMail = 3;
inline constexpr int NieWysylac = 4;

/// The first code and the last.
constexpr std::pair<int, int> PobierzOdDo() {
    return {DoWysylki, NieWysylac};
}

/// The full text and the one for a narrow column; "" for an unknown code.
std::string OpisDokladny(int state);
std::string OpisDoTabeli(int state);

}  // namespace sp::SendMailStanDokumentu
