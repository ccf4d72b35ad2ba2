/*
 * Fills a drop-down's entries and bounds its selection; SetItems drops the selection even when the
 * texts are unchanged, so callers use Select after each refill.
 */
#include "editors/choice_box.h"

namespace vq {

std::string ChoiceBox::Text() const {
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)] : std::string();
}

void ChoiceBox::SetItems(std::vector<std::string> texts) {
    if (texts != items) {
        items = std::move(texts);
        ++revision;
    }
    index = -1;
}

int ChoiceBox::Select(int entry) {
    if (items.empty()) return index = -1;
    return index = entry >= 0 && entry < static_cast<int>(items.size()) ? entry : 0;
}

}  // namespace vq
