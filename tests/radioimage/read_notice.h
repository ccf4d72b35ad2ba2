// The message a radio read gives when it changed values so the document can
// be saved and written back, as the tests expect it word for word.
#pragma once

#include <initializer_list>
#include <string>

#include "datamodel/lang_text.h"

namespace vq::test {

// The kinds of change a read's message names, one line each.
inline constexpr int kReadTextCut = 97032;
inline constexpr int kReadCode127 = 97033;
inline constexpr int kReadLengthCut = 97034;
inline constexpr int kReadNewValue = 97035;

// `count` values changed, of the kinds `kinds` (in the message's order),
// followed by `named` (each value after a line break).
inline std::string ReadNotice(int count, std::initializer_list<int> kinds, const std::string& named) {
    std::string text = GetLangText(count == 1 ? 97030 : 97031, "OTHER");
    if (const size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, std::to_string(count));
    for (int key : kinds) text += "\n" + GetLangText(key, "OTHER");
    return text + "\n" + GetLangText(count == 1 ? 97036 : 97037, "OTHER") + named;
}

}  // namespace vq::test
