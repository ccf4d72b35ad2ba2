// Language texts of the grid painter and the value formatters. A refill of a
// big grid asks for the same few texts hundreds of thousands of times; while a
// ScopedListTextCache lives, each key is read from the language file once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vq {

// GetLangText(key, "OTHER"), served from the cache while one is active.
std::string ListLangText(int32_t key);
// Whether `text` is that text, without a copy of it while a cache is active.
bool IsListLangText(std::string_view text, int32_t key);

// A run of language texts that shows a field's values: value v is the text of
// key first + v, for v from 0 to count - 1.
struct TextTable {
    int32_t first;
    int32_t count;
};
inline constexpr TextTable kChannelTypeTexts{10053, 4};
inline constexpr TextTable kPowerTexts{10156, 4};
inline constexpr TextTable kBandwidthTexts{10061, 2};
inline constexpr TextTable kSignalTypeTexts{10063, 4};
inline constexpr TextTable kScanModeTexts{2430, 2};
inline constexpr TextTable kCallTypeTexts{10550, 3};
inline constexpr TextTable kFmScanTexts{11350, 2};
inline constexpr TextTable kTimeSlotTexts{11910, 3};
// Messages: the status of lists 9 and 10, the send type of lists 9 to 12.
inline constexpr TextTable kMessageStatusTexts[] = {{10950, 2}, {11050, 2}};
inline constexpr TextTable kSendTypeTexts[] = {{10952, 3}, {11052, 3}, {11150, 3}, {11250, 3}};

// The text of `value` in `table`. A value outside the table (a damaged or
// foreign record) shows as its decimal number, never as a neighbouring key's
// text. Every lookup of a value in a text table goes through here.
std::string TableText(TextTable table, int64_t value);

// Language texts looked up once and kept.
class ListTextCache {
public:
    const std::string& Get(int32_t key);

private:
    std::unordered_map<int32_t, std::string> texts_;
};

// Activates a cache for its lifetime: a new one, or the one given (which may
// outlive the scope, so rows painted later show the texts of their refill).
// Nested scopes share the outer one. Only for work that does not change the
// language in between.
class ScopedListTextCache {
public:
    ScopedListTextCache();
    explicit ScopedListTextCache(ListTextCache& cache);
    ~ScopedListTextCache();
    ScopedListTextCache(const ScopedListTextCache&) = delete;
    ScopedListTextCache& operator=(const ScopedListTextCache&) = delete;

private:
    std::unique_ptr<ListTextCache> own_;
    bool active_;
};

}  // namespace vq
