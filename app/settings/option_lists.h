// The choice lists of the options editor as plain data: for every item the
// entries in screen order, each with its text and the value the item's coding
// stores for it (option_fields.h), built from the language texts, the
// extended switches, the edition and the lists of a codeplug.
//
// An entry is added even when its language text is empty, so positions hold
// with a language file that lacks keys; and as the stored value travels with
// the entry, two entries with the same text cannot turn one value into
// another.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "datamodel/codeplug.h"
#include "settings/option_fields.h"

namespace vq {

struct OptionChoice {
    std::string text;
    int32_t code = 0;
    bool operator==(const OptionChoice&) const = default;
};
using ChoiceList = std::vector<OptionChoice>;

inline constexpr int kKeyFunctionCount = 37;  // codes 0 (none) to 36

struct OptionLists {
    std::array<ChoiceList, kOptionItemCount> items;
    // The full list of key functions (Combo3): code n at position n.
    ChoiceList keyFunctions;
};

// The language key of key function `code`'s name: code + 30049 up to 30,
// else code + 39169.
int32_t GetKeyFunTextKey(int32_t code);
// Appends key function `code` to the list, unless switch 5 is off and the
// code is 17 or 35 (the GPS functions).
void AddKeyFunctionChoice(ChoiceList& list, int32_t code);

// Every list, for the codeplug's zones, FM channels and repeater offsets and
// the switches and edition of this run.
OptionLists FillOptLists(const Codeplug& cp);

// The position of the first entry that carries `code`; -1 when none does.
int FindChoice(const ChoiceList& list, int32_t code);

}  // namespace vq
