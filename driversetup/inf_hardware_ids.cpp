/*
 * Turns INF text into a list of USB IDs in stages. The text is split into sections, the
 * manufacturer section yields the names of the model sections, and the fields of their lines are
 * tried as hardware IDs. Section names are lower-cased both when stored and when looked up, so
 * their case in the file does not matter. Fields that do not parse are skipped without an error,
 * so a text without USB IDs gives an empty list.
 */
#include "inf_hardware_ids.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

namespace ypsetup {

namespace {

std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The cast matters: std::tolower is undefined for negative values, which bytes of UTF-8 text can
// be where char is signed.
std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Empty fields in the middle are kept, so positions hold: "a,,b" gives three parts. An empty text
// gives no parts.
std::vector<std::string> SplitCommas(const std::string& s) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, ',')) parts.push_back(Trim(part));
    return parts;
}

// Cuts a comment (";" outside quotes) off a line.
std::string StripComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == ';' && !quoted) return line.substr(0, i);
    }
    return line;
}

// Section name (lower case) -> its "key = value" lines in order.
using Sections = std::map<std::string, std::vector<std::pair<std::string, std::string>>>;

Sections ReadSections(std::string text) {
    // Left in place, the mark would stick to the first line, and a section header there would not
    // start with "[".
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    Sections sections;
    std::string current;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        line = Trim(StripComment(line));
        if (line.empty()) continue;
        if (line.front() == '[' && line.back() == ']') {
            current = Lower(Trim(line.substr(1, line.size() - 2)));
            // Creates the section even if no lines follow. A name that appears again continues the
            // list it already has.
            sections[current];
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            sections[current].emplace_back(std::string(), line);
        else
            sections[current].emplace_back(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
    }
    return sections;
}

bool ParseHex(const std::string& text, size_t at, size_t digits, unsigned& value) {
    if (at + digits > text.size()) return false;
    value = 0;
    for (size_t i = at; i < at + digits; ++i) {
        const char c = text[i];  // already lower case
        if (c >= '0' && c <= '9')
            value = value * 16 + unsigned(c - '0');
        else if (c >= 'a' && c <= 'f')
            value = value * 16 + unsigned(c - 'a' + 10);
        else
            return false;
    }
    return true;
}

}  // namespace

// Fixed offsets after lower-casing: the prefix fills 0 to 7, the vendor 8 to 11, "&pid_" 12 to 16
// and the product 17 to 20. Each ParseHex call also proves the text long enough for the compare()
// that follows, which would throw if its start lay past the end.
std::optional<UsbHardwareId> ParseUsbHardwareId(const std::string& raw) {
    const std::string id = Lower(Trim(raw));
    UsbHardwareId hw;
    if (id.rfind("usb\\vid_", 0) != 0 || !ParseHex(id, 8, 4, hw.vendor)) return std::nullopt;
    if (id.compare(12, 5, "&pid_") != 0 || !ParseHex(id, 17, 4, hw.product)) return std::nullopt;
    size_t at = 21;
    if (id.compare(at, 4, "&mi_") == 0) {
        unsigned number = 0;
        if (!ParseHex(id, at + 4, 2, number)) return std::nullopt;
        hw.interface = int(number);
        at += 6;
    }
    // Another "&" part such as "&REV_0100" may follow and is ignored; a fifth product digit makes
    // the ID invalid.
    if (at < id.size() && id[at] != '&') return std::nullopt;
    return hw;
}

std::vector<UsbHardwareId> InfUsbHardwareIds(const std::string& infText) {
    const Sections sections = ReadSections(infText);
    std::vector<std::string> models;
    if (const auto manufacturer = sections.find("manufacturer"); manufacturer != sections.end()) {
        for (const auto& [key, value] : manufacturer->second) {
            const std::vector<std::string> parts = SplitCommas(value);
            if (parts.empty() || parts[0].empty()) continue;
            models.push_back(Lower(parts[0]));
            // A value "Models,NTamd64" gives the section names "models" and "models.ntamd64".
            for (size_t i = 1; i < parts.size(); ++i) models.push_back(Lower(parts[0] + "." + parts[i]));
        }
    }
    std::vector<UsbHardwareId> ids;
    for (const std::string& model : models) {
        const auto section = sections.find(model);
        if (section == sections.end()) continue;
        for (const auto& [key, value] : section->second) {
            const std::vector<std::string> parts = SplitCommas(value);
            // Field 0 names the install section, so the IDs start at 1.
            for (size_t i = 1; i < parts.size(); ++i) {
                const std::optional<UsbHardwareId> id = ParseUsbHardwareId(parts[i]);
                // The interface number takes part in the comparison: one vendor/product pair with
                // MI_00 and MI_01 gives two entries.
                if (id && std::find(ids.begin(), ids.end(), *id) == ids.end()) ids.push_back(*id);
            }
        }
    }
    return ids;
}

}  // namespace ypsetup
