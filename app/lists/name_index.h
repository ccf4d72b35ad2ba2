// The used entries of one list by name, for work that looks up many names in
// a list that does not change meanwhile (resolving the references of a whole
// import). It answers as the searches of record_lookups.h do: names trimmed
// with TrimFixedString on both sides, compared whole and case-sensitively,
// the matches of a name in ascending index order, so the first of them is
// the first used entry a linear search would find.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "datamodel/fixed_text.h"
#include "datamodel/records.h"
#include "platform/codepage.h"

namespace vq {

class NameIndex {
public:
    // Indexes every entry of `list` whose Valid marks it in use.
    template <typename List>
    void Build(const List& list) {
        byName_.clear();
        firstUsed_ = -1;
        for (size_t i = 0; i < list.size(); ++i) {
            if (!IsUsed(list[i].Valid)) continue;
            const auto n = static_cast<int32_t>(i);
            if (firstUsed_ < 0) firstUsed_ = n;
            byName_[std::u16string(list[i].Name.Trimmed())].push_back(n);
        }
    }

    // The used entries with the name (UTF-8), ascending; empty when none.
    std::span<const int32_t> Find(std::string_view name) const {
        return Find(std::u16string_view(TrimFixedString(Utf8ToUtf16(name))));
    }
    // The same for a name already trimmed.
    std::span<const int32_t> Find(std::u16string_view trimmed) const {
        auto it = byName_.find(std::u16string(trimmed));
        if (it == byName_.end()) return {};
        return it->second;
    }
    // The first used entry with the name, else -1.
    int32_t First(std::string_view name) const {
        std::span<const int32_t> found = Find(name);
        return found.empty() ? -1 : found.front();
    }
    // The first used entry of the list, else -1.
    int32_t FirstUsed() const { return firstUsed_; }

private:
    std::unordered_map<std::u16string, std::vector<int32_t>> byName_;
    int32_t firstUsed_ = -1;
};

}  // namespace vq
