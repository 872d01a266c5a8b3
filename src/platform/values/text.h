#pragma once

#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text. Lengths, widths and case count characters, Polish letters included.
namespace sp::text {

int length(std::string_view text);
/// True when it holds nothing but blanks, tabs and line ends.
bool blank(std::string_view text);

std::string trim(std::string_view text);
std::string trimRight(std::string_view text);
std::string left(std::string_view text, int count);
std::string right(std::string_view text, int count);
/// `start` counts from 0.
std::string mid(std::string_view text, int start, int count);
/// Padding never cuts.
std::string padRight(std::string_view text, int width, char fill = ' ');
std::string padLeft(std::string_view text, int width, char fill = ' ');
std::string upper(std::string_view text);
std::string lower(std::string_view text);

bool contains(std::string_view text, std::string_view piece);
/// False for the empty text.
bool allDigits(std::string_view text);
std::string replace(std::string_view text, std::string_view from, std::string_view to);
/// Each line end, of whatever kind, becomes one blank.
std::string blankLineBreaks(std::string_view text);
/// Empty pieces are kept: the empty text gives one.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// Polish alphabetical order, the same as the storages': below, at or above 0.
int compare(std::string_view a, std::string_view b);

}  // namespace sp::text
