// How the import's messages quote texts and name the place of a cell.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// A text in quotes, its invisible characters made visible; a text of more
// than 200 characters by its first 200 and "...".
std::string Quoted(std::string_view text);
// Texts quoted and joined by ", ".
std::string QuotedList(const std::vector<std::string>& texts);
// "file, line n, "caption"": the line left out when 0, the caption when "".
std::string PlaceText(const std::string& file, int32_t line, const std::string& caption);

// Language texts that more than one of the import's messages use: the word
// before a line's number; the label of the cell which leaves a file's
// reading in doubt, and of the first cell that differs between its readings,
// in the question and at the end of the run alike; and the words between a
// cell and what its field holds.
inline constexpr int32_t kLineWordText = 98224;
inline constexpr int32_t kDoubtfulCellText = 97303;
inline constexpr int32_t kFirstDifferingText = 97301;
inline constexpr int32_t kFieldHoldsText = 97421;
// The title of the import's progress window.
inline constexpr int32_t kImportProgressText = 30603;
// "repeats", between a row and the earlier row of the same entry.
inline constexpr int32_t kRepeatsText = 97105;

}  // namespace vq
