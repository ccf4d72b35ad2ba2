/*
 * Serves language texts from the cache g_cache points to, or straight from GetLangText while there
 * is none. The outermost scope sets the pointer and its destructor resets it.
 */
#include "lists/list_text_cache.h"

#include "datamodel/lang_text.h"

namespace vq {
namespace {

ListTextCache* g_cache = nullptr;

}  // namespace

const std::string& ListTextCache::Get(int32_t key) {
    auto it = texts_.find(key);
    if (it == texts_.end()) it = texts_.emplace(key, GetLangText(key)).first;
    return it->second;
}

std::string ListLangText(int32_t key) { return g_cache ? g_cache->Get(key) : GetLangText(key); }

bool IsListLangText(std::string_view text, int32_t key) {
    return g_cache ? text == g_cache->Get(key) : text == GetLangText(key);
}

std::string TableText(TextTable table, int64_t value) {
    // With the table {10156, 4}, value 2 gives the text of key 10158, while value 4 gives "4".
    if (value < 0 || value >= table.count) return std::to_string(value);
    return ListLangText(table.first + static_cast<int32_t>(value));
}

// active_ marks the scope that set g_cache, so the end of a nested scope leaves the pointer in
// place.
ScopedListTextCache::ScopedListTextCache() : active_(!g_cache) {
    if (!active_) return;
    own_ = std::make_unique<ListTextCache>();
    g_cache = own_.get();
}

ScopedListTextCache::ScopedListTextCache(ListTextCache& cache) : active_(!g_cache) {
    if (active_) g_cache = &cache;
}

ScopedListTextCache::~ScopedListTextCache() {
    if (active_) g_cache = nullptr;
}

}  // namespace vq
