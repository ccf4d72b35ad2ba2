// The Tab order of a window laid out in sections (the top of the window,
// then each group box or page in turn): within a section row by row, top to
// bottom, and left to right within a row, as the eye reads the window.
#pragma once

#include <vector>

class QWidget;

namespace vq {

// Chains the Tab order through `sections` in turn; each section lists its
// controls in any order. The chain starts after `previous` (null: at the
// first control); returns the last control of the chain.
QWidget* ChainTabsByRows(QWidget* previous, const std::vector<std::vector<QWidget*>>& sections);
// The direct children of `parent` that take the focus by Tab.
std::vector<QWidget*> TabStopsOf(const QWidget* parent);

}  // namespace vq
