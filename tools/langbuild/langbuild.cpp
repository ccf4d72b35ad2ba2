// Merges the UTF-8 language fragments of the subsystems into one language file
// in its own code page. Usage: vq_langbuild <1252|GBK|BIG5> <output> <fragment>...
// A key given twice with different texts, a text the code page cannot hold, or
// a malformed line fails the build.
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"
#include "platform/file_io.h"

using namespace vq;

namespace {

// The first text given for a key, still in UTF-8, with its place as "file:line" for the message
// about a later, different text.
struct Entry {
    std::string value;
    std::string origin;
};

// Changes ASCII letters alone, so the bytes of other UTF-8 characters pass unchanged; [msg] and
// [MSG] become one section.
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Looks at the digits without converting them, so a long key cannot overflow.
bool IsNumber(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A few keys are numbers written with a letter ("900C" of section MSG).
bool IsKey(const std::string& s) {
    if (s.empty() || s[0] < '0' || s[0] > '9') return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

// Numbers in numeric order, then the keys with letters in text order.
struct KeyOrder {
    bool operator()(const std::string& a, const std::string& b) const {
        const bool na = IsNumber(a);
        const bool nb = IsNumber(b);
        if (na != nb) return na;
        // Sizes can decide between two numbers because main strips leading zeros before a key gets
        // here: "99" comes before "100", and at equal length text order is numeric order. With
        // zeros kept, "007" would sort after "10".
        if (na && a.size() != b.size()) return a.size() < b.size();
        return a < b;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::printf("Usage: %s <1252|GBK|BIG5> <output> <fragment>...\n", argv[0]);
        return 0;
    }
    if (argc < 3) {
        std::fprintf(stderr, "Usage: %s <1252|GBK|BIG5> <output> <fragment>...\n", argv[0]);
        return 2;
    }
    std::string cpName = argv[1];
    CodePage cp = cpName == "GBK" ? CodePage::Gbk : cpName == "BIG5" ? CodePage::Big5 : CodePage::Windows1252;
    std::map<std::string, std::map<std::string, Entry, KeyOrder>> sections;
    int errors = 0;

    for (int a = 3; a < argc; ++a) {
        std::string text;
        if (!ReadWholeFile(argv[a], text)) {
            std::fprintf(stderr, "%s: cannot read\n", argv[a]);
            return 1;
        }
        // Starts empty for each fragment, so a key before the first section line is an error, not
        // an entry of the previous fragment's last section.
        std::string section;
        size_t start = 0;
        int lineNo = 0;
        while (start <= text.size()) {
            size_t nl = text.find('\n', start);
            if (nl == std::string::npos) nl = text.size();
            std::string line = text.substr(start, nl - start);
            start = nl + 1;
            ++lineNo;
            // A CR left here would become part of the text, and the output adds its own.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == ';' || line[0] == '#') {
                if (nl == text.size()) break;
                continue;
            }
            std::string where = std::string(argv[a]) + ":" + std::to_string(lineNo);
            if (line[0] == '[') {
                size_t close = line.find(']');
                if (close == std::string::npos) {
                    std::fprintf(stderr, "%s: bad section line\n", where.c_str());
                    ++errors;
                } else {
                    section = Upper(line.substr(1, close - 1));
                }
                continue;
            }
            // The first "=" divides: "12=a=b" is key 12 with the text "a=b". A line without one
            // gets an empty key, which IsKey refuses, so eq + 1 below is reached only with a real
            // position.
            size_t eq = line.find('=');
            std::string key = eq == std::string::npos ? "" : line.substr(0, eq);
            if (section.empty() || !IsKey(key)) {
                std::fprintf(stderr, "%s: expected <key>=<text> inside a section\n", where.c_str());
                ++errors;
                continue;
            }
            std::string value = line.substr(eq + 1);
            std::string encoded = EncodeText(value, cp);
            // A character the code page lacks does not come back the same from encoding and
            // decoding, which is how it is found.
            if (DecodeBytes(encoded, cp) != value) {
                std::fprintf(stderr, "%s: text cannot be written in code page %s: %s\n", where.c_str(), cpName.c_str(),
                             value.c_str());
                ++errors;
            }
            // Leading zeros name the same key.
            std::string k =
                key.find_first_not_of('0') == std::string::npos ? "0" : key.substr(key.find_first_not_of('0'));
            // "007" arrives as "7" and "000" as "0". try_emplace leaves an earlier entry as it is,
            // so the same text given again passes and a different one is reported with the place
            // of the first.
            auto [it, inserted] = sections[section].try_emplace(k, Entry{value, where});
            if (!inserted && it->second.value != value) {
                std::fprintf(stderr, "%s: key %s/%s already given as \"%s\" at %s\n", where.c_str(), section.c_str(),
                             k.c_str(), it->second.value.c_str(), it->second.origin.c_str());
                ++errors;
            }
        }
    }
    // Errors in the lines are counted up to here so that one run reports them for all fragments;
    // the output is not touched if there is one.
    if (errors) return 1;

    std::string out;
    std::vector<std::string> order = {"OTHER", "MSG", "OPTION"};
    // The map gives the remaining sections in name order, whatever order the fragments have them
    // in.
    for (auto& [name, _] : sections)
        if (name != "OTHER" && name != "MSG" && name != "OPTION") order.push_back(name);
    for (const std::string& name : order) {
        auto s = sections.find(name);
        if (s == sections.end()) continue;
        out += "[" + name + "]\r\n";
        for (auto& [k, e] : s->second) out += k + "=" + EncodeText(e.value, cp) + "\r\n";
        out += "\r\n";
    }
    std::string error;
    if (!WriteWholeFileAtomic(argv[2], out, &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
        return 1;
    }
    return 0;
}
