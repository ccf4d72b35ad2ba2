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

// The language text that names the cell which leaves a file's reading in
// doubt, in the question and at the end of the run alike.
inline constexpr int32_t kDoubtfulCellText = 97303;

}  // namespace vq
