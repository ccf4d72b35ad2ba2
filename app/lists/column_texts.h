// The texts a list grid column can show apart from names and other free texts:
// every text of the choice list behind it and its field's longest numbers, in
// the current language. A column is made at least as wide as the widest of
// them, so that no choice or number shows cut.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vq {

// Column `col` of the main window's grid of list type `listType` (0-19);
// nothing for a column that shows free texts only, or for any other list.
// A number is given in every digit: '#' in its shape stands for each digit in
// turn, so that the widest digit of the grid's font counts.
std::vector<std::string> ColumnFixedTexts(int listType, int32_t col);

}  // namespace vq
