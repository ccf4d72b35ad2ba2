/*
 * Names the values that a read, a save or a mending pass stumbles on, and makes texts and numbers
 * fit for the file or a message. The stack of scopes supplies the entry named, so the scope must
 * be open while its fields are handled. A save throws BodyError at a value it refuses, while a
 * mending pass collects the old and new forms in its UnstorableTexts. Texts too long for their
 * fields wait in LongTexts under the field's address until a mending pass claims them, so the
 * document must not move in memory in between.
 */
#include "datafile/field_io.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "datafile/editor_names.h"
#include "datamodel/codeplug.h"
#include "datamodel/fixed_text.h"
#include "datamodel/visible_text.h"
#include "platform/codepage.h"

namespace vq {

std::string FieldIo::Where(const char* name) const {
    std::string r;
    if (!scopes_.empty()) {
        // Only the innermost scope is named. ListSection opens one without a number around the
        // count and a numbered one for each entry, so a save refuses "Five-tone code: count" but
        // "Five-tone code 7: index".
        const Label& s = scopes_.back();
        // A mending pass names values for the user, in the words of the
        // language; the save's refusals name the file's fields.
        r = mended_ ? EntryKindAsTheEditors(s.label) : std::string(s.label);
        if (s.number >= 0) r += " " + NumberText(int64_t{s.number});
        r += ": ";
    }
    return r + name;
}

void FieldIo::Refuse(const char* name, const std::string& problem) const {
    throw BodyError(Where(name) + " " + problem);
}

void FieldIo::Fail(const std::string& what) const { throw BodyError(Where("") + what); }

void FieldIo::Unstorable(const char* name, const std::string& problem) {
    // Refuse throws, so the line below runs only when a list was given; the list keeps the place
    // and drops the problem's text.
    if (!unstorable_) Refuse(name, problem);
    unstorable_->Add(Where(name));
}

namespace {

// A text in quotes as messages show it.
std::string Quoted(std::u16string_view text) { return "\"" + VisibleText(text) + "\""; }

std::string BeforeAndNow(std::u16string_view before, std::u16string_view now) {
    return Quoted(before) + std::string(kNowArrow) + Quoted(now);
}

}  // namespace

void FieldIo::Mended(const char* name, std::u16string_view before, std::u16string_view now, unsigned kinds) {
    mended_->Add(TextWhere(name) + " " + BeforeAndNow(before, now), kinds);
}

std::string FieldIo::TextWhere(const char* name) const {
    // Texts are named only to the user (an open's and a read's messages,
    // the texts a read found too long), in the editors' words.
    if (scopes_.empty()) return name;
    const Label& s = scopes_.back();
    return FieldAsTheEditors(s.label, s.number, name);
}

void FieldIo::NoteLongText(const char* name, const void* field, std::u16string_view read, size_t room) {
    // Blanks go before the comparison: 20 characters ending in 6 blanks leave 14, which a room of
    // 16 keeps whole, so nothing is noted.
    std::u16string whole = TrimFixedString(read);
    if (whole.size() > room) long_->Add(field, std::move(whole), room, TextWhere(name));
}

void LongTexts::Add(const void* field, std::u16string asRead, size_t room, std::string where) {
    // std::less orders pointers into unrelated objects, which a plain < does not promise. A second
    // note for the same field also clears the flag, at the cost of one more sort.
    if (!entries_.empty() && !std::less<const void*>()(entries_.back().field, field)) sorted_ = false;
    // The size before the push numbers the notes 0, 1, 2; Unclaimed needs it once FirstFrom has
    // rearranged them.
    entries_.push_back({field, std::move(asRead), room, std::move(where), entries_.size()});
}

std::vector<LongTexts::Entry>::iterator LongTexts::FirstFrom(const void* field) {
    if (!sorted_) {
        // The sort is stable so that several notes for one field stay in the order noted and Claim
        // hands out the earliest first.
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return std::less<const void*>()(a.field, b.field); });
        sorted_ = true;
    }
    return std::lower_bound(entries_.begin(), entries_.end(), field,
                            [](const Entry& e, const void* f) { return std::less<const void*>()(e.field, f); });
}

const std::u16string* LongTexts::Claim(const void* field) {
    for (auto it = FirstFrom(field); it != entries_.end() && it->field == field; ++it) {
        if (it->claimed) continue;
        it->claimed = true;
        // The pointer leads into the vector, so it must be used before the next Add, which may
        // move the entries.
        return &it->asRead;
    }
    return nullptr;
}

bool LongTexts::AnyWithin(const void* begin, const void* end) {
    // The lowest field not below `begin` decides: if it lies at or past `end`, so do the rest.
    // Claimed entries count too.
    const auto it = FirstFrom(begin);
    return it != entries_.end() && std::less<const void*>()(it->field, end);
}

std::vector<std::string> LongTexts::Unclaimed() const {
    std::vector<const Entry*> left;
    for (const Entry& e : entries_)
        if (!e.claimed) left.push_back(&e);
    std::sort(left.begin(), left.end(), [](const Entry* a, const Entry* b) { return a->order < b->order; });
    std::vector<std::string> named;
    // What the field keeps is worked out again from the whole text: with a room of 4, "ABC DEF" is
    // cut to "ABC " and shown as "ABC".
    for (const Entry* e : left)
        named.push_back(e->where + " " +
                        BeforeAndNow(e->asRead, TrimFixedString(std::u16string_view(e->asRead).substr(0, e->room))));
    return named;
}

void FieldIo::MendedNumber(const char* name, const std::string& before, const std::string& now, unsigned kinds) {
    mended_->Add(Where(name) + " = " + before + std::string(kNowArrow) + now, kinds);
}

void FieldIo::MendedUnlisted(const char* name, const std::string& before, const std::string& now) {
    if (mended_) mended_->Add(TextWhere(name) + " = " + before + std::string(kNowArrow) + now, kUnlistedKinds);
}

void FieldIo::MendedNumber(const char* name, double before, double now, const std::string& beforeText,
                           const std::string& nowText, unsigned kinds) {
    EditorsName shown;
    const ChannelRecord* channel = scopes_.empty() ? nullptr : scopes_.back().channel;
    // Outside and MendUnlistedTo store the new value before they call this, so when the mended
    // field is one of these three, it already holds that value here and the old one comes only in
    // `before`.
    const TxParts tx = channel ? TxParts{channel->RX_Fre, channel->Offset_Dir, channel->Offset_Fre} : TxParts{};
    if (!scopes_.empty() && NameAsTheEditors(scopes_.back().label, name, before, now, shown, channel ? &tx : nullptr))
        MendedNumber(shown.caption.c_str(), shown.before, shown.now, kinds);
    else
        MendedNumber(name, beforeText, nowText, kinds);
}

void FieldIo::MendedCode(const char* name, const void* field, std::u16string_view before, std::u16string_view now,
                         const char* lengthName, int64_t lengthBefore, int64_t lengthNow) {
    // Characters cut (or small letters made capitals), or only the length.
    unsigned kinds =
        UnstorableTexts::kRadioValue | (before != now ? UnstorableTexts::kCodeCut : UnstorableTexts::kLengthCut);
    // Claiming puts the file's full text in the message and keeps Unclaimed from naming it a
    // second time. The kinds above still compare what the field itself held.
    if (const std::u16string* asRead = long_ && !long_->Empty() ? long_->Claim(field) : nullptr) {
        before = *asRead;
        kinds |= UnstorableTexts::kTextCut;
    }
    auto withLength = [lengthName](std::u16string_view text, int64_t length) {
        return lengthName ? CodeWithLength(Quoted(text), length) : Quoted(text);
    };
    mended_->Add(
        TextWhere(name) + " " + withLength(before, lengthBefore) + std::string(kNowArrow) + withLength(now, lengthNow),
        kinds);
}

void FieldIo::ShortOwnId(const char* name, std::u16string_view id, int64_t length) {
    mended_->shortOwnId = TextWhere(name) + " " + CodeWithLength(Quoted(id), length);
}

void FieldIo::WithoutDigits(const char* name, const std::string& what) {
    if (mended_) mended_->AddWithoutDigits(TextWhere(name) + " " + what);
}

std::string FieldIo::NumberText(int64_t v) {
    // The longest value, "-9223372036854775808", has 20 characters, so the conversion cannot run
    // out of room. to_chars adds no ending zero; the length comes from r.ptr.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

namespace {

// Fixed notation as a person writes a frequency ("0.00001", not "1e-05"),
// in the fewest digits that read back as the same value; values too large
// for that in any field of the file keep the short form.
template <class T>
std::string DecimalText(T v) {
    if (std::isnan(v)) return "NaN";
    char buf[64];
    // Infinities also fail this test and take the short form. 2500000 gives "2500000", 1e20 gives
    // "1e+20".
    const bool fixed = std::abs(v) < T(1e15);
    auto r = fixed ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                   : std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace

std::string FieldIo::NumberText(double v) { return DecimalText(v); }

// Floats need their own overload: 0.1f widened to double would show as "0.10000000149011612".
std::string FieldIo::NumberText(float v) { return DecimalText(v); }

bool FieldIo::FitsAsItIs(std::u16string_view text, int w, int m) {
    const int room = w > 0 ? w : m;
    if (room <= 0) return true;
    char16_t any = 0;
    // The OR of all characters stays below 0x80 only if each one does, so a single comparison
    // settles it. A false result only sends Text on to measure the encoded bytes.
    for (char16_t ch : text) any |= ch;
    return any < 0x80 && text.size() <= static_cast<size_t>(room);
}

std::u16string FieldIo::FittedText(std::u16string_view text, int w, int m) {
    std::u16string t(text);
    const size_t room = static_cast<size_t>(w > 0 ? w : m);
    if (w <= 0 && m <= 0) return t;
    // Room is counted in encoded bytes, not characters, so the text is measured again after each
    // character dropped. Three characters of two bytes in a room of 5: 6 is too long, 4 fits.
    while (!t.empty() && FileTextBytes(Utf16ToUtf8(t)).size() > room) {
        t.pop_back();
        // Never half of a surrogate pair.
        if (!t.empty() && t.back() >= 0xD800 && t.back() < 0xDC00) t.pop_back();
    }
    return t;
}

void FieldIo::WriteText(const char* name, const std::string& utf8, int w, int m) {
    // A character the file's code page lacks would come back as "?": refuse
    // the save rather than lose the text silently, unless the user agreed.
    if (!CanEncode(TrimFixedString(utf8), SystemCodePage()))
        Unstorable(name, "\"" + VisibleText(utf8) + "\" has characters the data file cannot hold in its code page (" +
                             CodePageName(SystemCodePage()) + ")");
    size_t room = static_cast<size_t>(w > 0 ? w : m);
    // This limit holds even when the user accepted "?" for missing characters: 17 bytes for a room
    // of 16 still refuse the save.
    size_t length = FileTextBytes(utf8).size();
    if ((w > 0 || m > 0) && length > room)
        Refuse(name, "\"" + VisibleText(utf8) + "\" is " + NumberText(static_cast<int64_t>(length)) +
                         " bytes long; the data file holds " + NumberText(static_cast<int64_t>(room)));
    writer_->FileWriteText(utf8, w, m);
}

// One byte counts to 255, two to 65535. The count is a local of ListSection, outside the document,
// so a mending pass has no new value for it and refuses one too large.
void ListCount(FieldIo& io, int32_t& count, int bytes) {
    if (bytes == 1)
        io.B("count", count);
    else
        io.L("count", count, bytes);
}

// One byte ends at index 255: 256 entries when the first index is 0, 255 when it is 1. Any other
// width takes two bytes, up to 32767.
void ListIndex(FieldIo& io, int32_t& index, int bytes) {
    if (bytes == 1) {
        io.B("index", index);
    } else {
        io.I2("index", index);
    }
}

}  // namespace vq
