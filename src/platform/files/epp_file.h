#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/date.h"
#include "platform/values/decimal.h"

namespace sp {

/// Lays out an EDI++ 1.05 file. Nothing reaches the disk before `zamknij`.
class PlikEpp {
public:
    enum class Sekcja { Info, Naglowek, Zawartosc };

    explicit PlikEpp(std::filesystem::path path);

    /// Starts a record. Consecutive `Zawartosc` records share one label.
    void sekcja(Sekcja section);

    /// Sets a field of the current record. Positions count from 1; a field that is never set stays empty.
    void pole(int position, std::string_view text, std::optional<int> maxLength = std::nullopt);
    void pole(int position, const char* text) { pole(position, std::string_view(text)); }
    /// An amount, a percentage or a rate.
    void pole(int position, Decimal amount);
    void pole(int position, int code);
    void pole(int position, bool logical);
    void pole(int position, Date date);

    /// Writes the file, whole or not at all; throws `Failure`.
    void zamknij() const;

private:
    void set(int position, std::string field);
    std::string currentRecord() const;

    std::filesystem::path path_;
    std::string finishedLines_;
    std::optional<Sekcja> section_;
    std::vector<std::string> fields_;
};

}  // namespace sp
