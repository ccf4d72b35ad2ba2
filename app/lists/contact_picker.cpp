#include "lists/contact_picker.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "lists/record_lookups.h"

namespace vq {

std::vector<size_t> ExchangeSortOrder(std::span<const std::u16string_view> names) {
    const size_t n = names.size();
    // Only the order of the names counts, so the exchanges run on their ranks
    // (equal names, equal ranks), each packed above its position: a pass
    // compares one word per entry and moves the pair together.
    std::vector<size_t> byName(n);
    std::iota(byName.begin(), byName.end(), size_t{0});
    std::stable_sort(byName.begin(), byName.end(), [&](size_t a, size_t b) { return names[a] < names[b]; });
    std::vector<uint64_t> entry(n);
    uint64_t rank = 0;
    for (size_t k = 0; k < n; ++k) {
        if (k > 0 && names[byName[k - 1]] < names[byName[k]]) ++rank;
        entry[byName[k]] = (rank << 32) | byName[k];
    }
    constexpr uint64_t kRankMask = ~uint64_t{0xFFFFFFFF};
    // Entry i holds the smallest rank seen so far in `held`; a later entry of
    // a smaller rank takes its place and the held one goes where it was.
    for (size_t i = 0; i + 1 < n; ++i) {
        uint64_t held = entry[i];
        uint64_t heldRank = held & kRankMask;
        for (size_t l = i + 1; l < n; ++l) {
            if (entry[l] < heldRank) {
                std::swap(entry[l], held);
                heldRank = held & kRankMask;
            }
        }
        entry[i] = held;
    }
    std::vector<size_t> order(n);
    for (size_t k = 0; k < n; ++k) order[k] = static_cast<size_t>(entry[k] & 0xFFFFFFFF);
    return order;
}

std::vector<ContactChoice> LoadContactChoices(bool allowNone) {
    std::vector<ContactChoice> choices;
    if (allowNone) choices.push_back({GetLangText(30350), -1, "", -1});
    const std::array<std::string, 3> typeTexts = {GetCallTypeText(0), GetCallTypeText(1), GetCallTypeText(2)};
    const auto& contacts = WorkingData().Contacts;
    std::vector<std::u16string_view> names;
    std::vector<int32_t> indexes;
    for (size_t i = 0; i < contacts.size(); ++i) {
        const ContactRecord& c = contacts[i];
        if (!IsUsed(c.Valid)) continue;
        const std::u16string_view name = c.Name.Trimmed();
        if (name.empty()) continue;
        names.push_back(name);
        indexes.push_back(static_cast<int32_t>(i));
    }
    choices.reserve(choices.size() + names.size());
    for (size_t k : ExchangeSortOrder(names)) {
        const ContactRecord& c = contacts[static_cast<size_t>(indexes[k])];
        const std::string type =
            c.Call_Type >= 0 && c.Call_Type < 3 ? typeTexts[static_cast<size_t>(c.Call_Type)] : std::string();
        choices.push_back({c.Name.Str(), c.Radio_ID, type, indexes[k]});
    }
    return choices;
}

int32_t PreselectedChoice(std::span<const ContactChoice> choices, std::string_view name, int32_t id,
                          std::string_view callType) {
    for (size_t k = choices.size(); k-- > 0;) {
        const ContactChoice& c = choices[k];
        if (c.name == name && c.id == id && c.callType == callType) return static_cast<int32_t>(k);
    }
    return -1;
}

std::string ChoiceLongText(const ContactChoice& choice) {
    // The none entry has neither an ID nor a call type to show.
    if (choice.index < 0) return choice.name;
    return choice.name + "(" + std::to_string(choice.id) + ")(" + choice.callType + ")";
}

int32_t PickerRows(size_t n) { return static_cast<int32_t>((n + kPickerColumns - 1) / kPickerColumns); }

void PickContactChoice(const ContactChoice& choice) {
    ContactPickName = choice.name;
    ContactPickId = choice.id;
    ContactPickCallType = choice.callType;
    ContactPickIndex = choice.index;
    ContactPickDone = -1;
}

}  // namespace vq
