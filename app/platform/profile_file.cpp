/*
 * Reads and writes single values of INI files. A lookup goes through a cache of parsed files keyed
 * by path, checked against the file's time stamp and size, and cleans the raw value just before
 * returning it. A write bypasses the parsed form: it edits the list of lines, so comments and
 * order survive, then drops the cache entry and replaces the file. One mutex is held through the
 * whole of each lookup and write, so calls within the process do not interleave.
 */
#include "platform/profile_file.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

#include "platform/file_io.h"

namespace vq {
namespace {

// Folds A to Z alone: bytes above 127 depend on the file's code page and stay as they are, so
// accented letters match by exact bytes.
std::string Lower(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A line break at the very end adds no empty line: "a\r\nb\r\n" gives two lines, so repeated
    // rewrites do not grow the file.
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        std::string line = text.substr(start, nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = nl + 1;
    }
    return lines;
}

// A parsed file: section (lower case) -> key (lower case) -> raw value line
// part. The first occurrence of a section or key wins, as on the platform the
// files come from.
struct Parsed {
    std::map<std::string, std::map<std::string, std::string>> sections;
};

Parsed Parse(const std::string& text) {
    Parsed p;
    std::map<std::string, std::string>* current = nullptr;
    bool currentIsDuplicate = false;
    for (const std::string& raw : SplitLines(text)) {
        std::string_view line = TrimBlanks(raw);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            // For [Main] the closing bracket is at index 5, so four characters are taken; without
            // one the rest of the line is the name.
            size_t close = line.find(']');
            std::string name =
                Lower(TrimBlanks(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1)));
            auto [it, inserted] = p.sections.try_emplace(name);
            current = &it->second;
            currentIsDuplicate = !inserted;
            continue;
        }
        if (!current || currentIsDuplicate) continue;
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        current->try_emplace(Lower(TrimBlanks(line.substr(0, eq))), std::string(line.substr(eq + 1)));
    }
    return p;
}

std::string CleanValue(std::string_view v) {
    // Outer blanks go before the quotes are looked at, so blanks inside the quotes survive. The
    // size check keeps a lone quote character from counting as a pair.
    v = TrimBlanks(v);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (v.size() > kProfileValueMax) v = v.substr(0, kProfileValueMax);
    return std::string(v);
}

struct CacheEntry {
    long long mtimeNs = -1;
    long long size = -1;
    Parsed parsed;
};
std::mutex g_cacheMutex;
std::map<std::string, CacheEntry> g_cache;

// Files are cached by path and re-read whenever their time stamp or size
// changes, so a lookup always reflects the file as it is now.
const Parsed* Lookup(const std::string& path) {
    // The caller must hold g_cacheMutex and keep it while using the returned pointer, since a
    // later call can erase or replace the entry.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        g_cache.erase(path);
        return nullptr;
    }
    long long mtime = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    CacheEntry& e = g_cache[path];
    if (e.mtimeNs == mtime && e.size == static_cast<long long>(st.st_size)) return &e.parsed;
    std::string text;
    if (!ReadWholeFile(path, text)) {
        g_cache.erase(path);
        return nullptr;
    }
    e.parsed = Parse(text);
    e.mtimeNs = mtime;
    e.size = static_cast<long long>(st.st_size);
    return &e.parsed;
}

}  // namespace

std::string GetProfileString(std::string_view section, std::string_view key, std::string_view fallback,
                             const std::string& path) {
    std::lock_guard lock(g_cacheMutex);
    const Parsed* p = Lookup(path);
    if (p) {
        auto s = p->sections.find(Lower(TrimBlanks(section)));
        if (s != p->sections.end()) {
            auto k = s->second.find(Lower(TrimBlanks(key)));
            if (k != s->second.end()) return CleanValue(k->second);
        }
    }
    return CleanValue(fallback);
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const std::string& path) {
    std::lock_guard lock(g_cacheMutex);
    std::string text;
    ReadWholeFile(path, text);  // a missing file is created
    std::vector<std::string> lines = SplitLines(text);
    const std::string wantSection = Lower(TrimBlanks(section));
    const std::string wantKey = Lower(TrimBlanks(key));
    const std::string newLine = std::string(TrimBlanks(key)) + "=" + std::string(value);

    long sectionLine = -1;
    long insertAt = -1;
    bool replaced = false;
    for (size_t i = 0; i < lines.size() && !replaced; ++i) {
        std::string_view line = TrimBlanks(lines[i]);
        if (!line.empty() && line.front() == '[') {
            // Lookups use the first section of a name, so the search must not go on into a
            // repeated one, where a new value would not be read.
            if (sectionLine >= 0) break;  // end of our section
            size_t close = line.find(']');
            std::string name =
                Lower(TrimBlanks(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1)));
            if (name == wantSection) sectionLine = static_cast<long>(i);
            continue;
        }
        if (sectionLine < 0 || line.empty() || line.front() == ';') continue;
        // Moves past each line that is neither blank nor a comment, so a new key lands above the
        // section's trailing blanks: with the header at index 4, keys at 5 and 6 and a blank at 7,
        // it goes in at 7.
        insertAt = static_cast<long>(i) + 1;
        size_t eq = line.find('=');
        if (eq != std::string_view::npos && Lower(TrimBlanks(line.substr(0, eq))) == wantKey) {
            lines[i] = newLine;
            replaced = true;
        }
    }
    if (!replaced && sectionLine < 0) {
        if (!lines.empty() && !TrimBlanks(lines.back()).empty()) lines.emplace_back();
        lines.push_back("[" + std::string(TrimBlanks(section)) + "]");
        lines.push_back(newLine);
    } else if (!replaced) {
        if (insertAt < 0) insertAt = sectionLine + 1;
        lines.insert(lines.begin() + insertAt, newLine);
    }
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    // A rewrite of equal length within one time stamp step would look unchanged to the cache, so
    // the entry is dropped rather than left to that check.
    g_cache.erase(path);
    return WriteWholeFileAtomic(path, out);
}

void ClearProfileCache() {
    std::lock_guard lock(g_cacheMutex);
    g_cache.clear();
}

}  // namespace vq
