#include "lists/list_text_cache.h"

#include <memory>
#include <unordered_map>

#include "datamodel/lang_text.h"

namespace vq {
namespace {

std::unique_ptr<std::unordered_map<int32_t, std::string>> g_cache;

}  // namespace

std::string ListLangText(int32_t key) {
    if (!g_cache) return GetLangText(key);
    auto it = g_cache->find(key);
    if (it == g_cache->end()) it = g_cache->emplace(key, GetLangText(key)).first;
    return it->second;
}

std::string TableText(TextTable table, int64_t value) {
    if (value < 0 || value >= table.count) return std::to_string(value);
    return ListLangText(table.first + static_cast<int32_t>(value));
}

ScopedListTextCache::ScopedListTextCache() : owner_(!g_cache) {
    if (owner_) g_cache = std::make_unique<std::unordered_map<int32_t, std::string>>();
}

ScopedListTextCache::~ScopedListTextCache() {
    if (owner_) g_cache.reset();
}

}  // namespace vq
