// What a text box of an editor lets in, typed or pasted alike: the key rules
// of entry boxes (number classes, Enter moves on), characters a save could
// not store (outside the system code page; beyond 7-bit ASCII where a file
// keeps plain ASCII), "|" where names are joined with it, and the byte limit
// of the field. A refused character is left out; the rest of a paste stays.
#pragma once

#include <string>
#include <string_view>

namespace vq {

// The printable characters (32 to 126) a box takes.
enum class KeyClass {
    FreeText,  // every one
    Digits,    // "0" to "9"
    Decimal,   // "0" to "9" and "."
    Hex,       // "0" to "9" and "A" to "F"; "a" to "f" are taken as capitals
    Dtmf,      // "0" to "9", "A" to "D", "*" and "#"; "a" to "d" are taken as capitals
};

struct TextRule {
    KeyClass keys = KeyClass::FreeText;
    // Entry-box keys: Ctrl+C, Ctrl+V and Ctrl+X are dropped, Enter moves the
    // focus on as Tab does, and nothing above code 127 enters.
    bool entryKeys = false;
    // "|" never enters (list files separate member names with it).
    bool noBar = false;
    // Only 7-bit ASCII enters (texts a data file keeps as plain ASCII).
    bool asciiOnly = false;
    // Line breaks (CR, LF) may stand in the text: multi-line boxes.
    bool lineBreaks = false;
    // After each change the trimmed text is cut to this many bytes of the
    // system code page when it takes more; 0 for no limit.
    int maxBytes = 0;
    // Further printable ASCII characters that never enter; nullptr for none.
    const char* refused = nullptr;
    // Only characters of one byte in the system code page enter (texts the
    // radio takes one byte per character).
    bool oneByteChars = false;
};

// The number boxes of the editors.
inline constexpr TextRule kDigitsBox{.keys = KeyClass::Digits, .entryKeys = true};
inline constexpr TextRule kDecimalBox{.keys = KeyClass::Decimal, .entryKeys = true};
inline constexpr TextRule kHexBox{.keys = KeyClass::Hex, .entryKeys = true};
inline constexpr TextRule kDtmfBox{.keys = KeyClass::Dtmf, .entryKeys = true};

// Key codes as a key press reports them.
inline constexpr char32_t kKeyCtrlC = 3;
inline constexpr char32_t kKeyCtrlV = 22;
inline constexpr char32_t kKeyCtrlX = 24;
inline constexpr char32_t kKeyEnter = 13;

enum class KeyVerdict { Pass, Drop, MoveOn };

// What a key press does in a box of the rule. `key` is the character typed or
// the control code (Backspace 8, Enter 13, Ctrl+C/V/X 3/22/24); a hexadecimal
// or DTMF letter comes back as its capital. Control codes other than those the rule
// acts on pass, so editing keys keep working.
KeyVerdict FilterKey(const TextRule& rule, char32_t& key);

// Whether one character (a Unicode code point) may stand in the box's text.
// Control characters never do, but for the line breaks of multi-line boxes.
// A hexadecimal or DTMF box tests its letters as capitals.
bool IsCharAllowed(const TextRule& rule, char32_t c);

// Text entering the box (a paste, a drop, typed characters) with every refused
// character left out and hexadecimal or DTMF letters capitalised.
std::string FilterText(const TextRule& rule, std::string_view utf8);

// The byte check after a change: the text as it stands when its trimmed form
// takes at most maxBytes bytes (or maxBytes is 0), else the trimmed form cut
// to maxBytes bytes, never inside a character.
std::string LimitTextBytes(std::string_view text, int maxBytes);

}  // namespace vq
