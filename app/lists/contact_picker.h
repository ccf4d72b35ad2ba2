// The contact picker without its window: the handshake through which a
// caller hands in the current contact and gets the chosen one back, and the
// choices the picker offers in its order. The channel editor and the
// one-touch keys editor share it, so it lives with the record lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// ---- Handshake: the caller writes the first four, the picker answers ----

// Not 0: the first choice is the none entry (language text 30350).
inline int16_t ContactPickAllowNone = 0;
// In: the current contact, for the preselection. Out: the chosen one (radio
// ID -1 and call-type text "" for the none entry).
inline std::string ContactPickName;
inline int32_t ContactPickId = -1;
inline std::string ContactPickCallType;
// -1 after a choice, 0 when the picker was left without one.
inline int16_t ContactPickDone = 0;
// Out: the index in Contacts of the chosen contact, -1 for the none entry, so
// that a caller stores the very contact picked when two share an ID and call
// type.
inline int32_t ContactPickIndex = -1;

// ---- Choices ----

struct ContactChoice {
    std::string name;
    int32_t id = -1;
    std::string callType;  // GetCallTypeText of the call type
    int32_t index = -1;    // in Contacts; -1 the none entry
};

inline constexpr int kPickerColumns = 6;

// The none entry when asked for, then every used contact whose trimmed name
// is not empty, in contact order and then sorted by name (character codes,
// case-sensitive) as a pairwise exchange sort leaves them, which fixes the
// order of equal names.
std::vector<ContactChoice> LoadContactChoices(bool allowNone);

// The order in which the exchange sort leaves `names`: for i from 0 and each
// l after i, entries i and l are exchanged when name i sorts after name l.
// Returns positions into `names`.
std::vector<size_t> ExchangeSortOrder(std::span<const std::u16string_view> names);

// The choice the picker starts on: the last one whose name, radio ID and
// call-type text all equal the given ones; -1 when none does.
int32_t PreselectedChoice(std::span<const ContactChoice> choices, std::string_view name, int32_t id,
                          std::string_view callType);

// "name(id)(call type)": the text of the marked cell; the none entry shows
// its name only.
std::string ChoiceLongText(const ContactChoice& choice);

// Grid rows for n choices in rows of kPickerColumns.
int32_t PickerRows(size_t n);

// Hands the choice back through the handshake (ContactPickDone -1).
void PickContactChoice(const ContactChoice& choice);

}  // namespace vq
