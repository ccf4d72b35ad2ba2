// One description of a body section serves both directions: a section calls
// B, I2, L, S, Z and F on its fields in file order, and FieldIo either reads
// them from the body or writes them. Writing refuses a value that its field
// cannot hold, naming it, instead of cutting it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "datafile/file_body.h"
#include "datamodel/fixed_text.h"

namespace vq {

inline constexpr int kCurrentFileVersion = 1238;

// Texts a save met that the data file cannot hold as they are: characters its
// code page lacks (contact texts: characters beyond the 7-bit codes). How
// many, and where the first few are, as "Channel 5: Name".
struct UnstorableTexts {
    static constexpr size_t kNamed = 5;
    int count = 0;
    std::vector<std::string> first;
    void Add(std::string where) {
        if (first.size() < kNamed) first.push_back(std::move(where));
        ++count;
    }
};

class FieldIo {
public:
    FieldIo(BodyReader& reader, int version) : reader_(&reader), version_(version) {}
    FieldIo(BodyWriter& writer, int version) : writer_(&writer), version_(version) {}

    bool Reading() const { return reader_ != nullptr; }

    // Writing: texts the file cannot hold as they are go into `texts` and
    // are written with "?" in place of what the code page lacks. Without it
    // (the default) such a text refuses the save.
    void StoreUnstorableAsQuestionMarks(UnstorableTexts* texts) { unstorable_ = texts; }
    // Notes such a text, naming it by the current entry; refuses the save
    // (with `problem`) when they are not to be stored.
    void Unstorable(const char* name, const std::string& problem);
    // Mending, for what a read brought in, not for a file: a text longer
    // than the file holds is cut, on whole characters, to what it holds, and
    // the contact sections give code 127 the "?" the packing writes for it.
    // Each text changed goes into `mended`, named as a save names it, with
    // the text as it was. Characters the code page lacks stay: the save's
    // question covers them.
    void MendTexts(UnstorableTexts* mended) { mended_ = mended; }
    bool Mending() const { return mended_ != nullptr; }
    // Notes a text that mending changed; `before` is the text as it was.
    void Mended(const char* name, std::u16string_view before);
    int Version() const { return version_; }
    // A field present "from V<fromVersion>": older files do not carry it and
    // the reader gives it its default instead.
    bool Has(int fromVersion) const { return version_ >= fromVersion; }

    // One byte, 0 to 255.
    template <class T>
    void B(const char* name, T& field) {
        static_assert(std::is_integral_v<T>);
        if (reader_) {
            field = static_cast<T>(reader_->FileReadByte());
        } else {
            CheckRange(name, field, 255);
            writer_->FileWriteByte(static_cast<uint8_t>(field));
        }
    }
    // Two bytes, 0 to 32767.
    void I2(const char* name, int16_t& field);
    void I2(const char* name, int32_t& field);
    // n bytes (2 to 4), 0 to the largest the width holds (signed with 4).
    void L(const char* name, int32_t& field, int n);
    // A decimal value times 10^d in n bytes.
    void S(const char* name, double& field, int d, int n);
    void S(const char* name, float& field, int d, int n);
    // A text of at most m bytes, zero-terminated when shorter.
    template <size_t N>
    void Z(const char* name, FixedText<N>& text, int m) {
        Text(name, text, 0, m);
    }
    // A text of exactly w bytes, padded with 0 bytes.
    template <size_t N>
    void F(const char* name, FixedText<N>& text, int w) {
        Text(name, text, w, 0);
    }

    // The cursor itself, for sections that go beyond single fields (the
    // packed contact images): null in the other direction.
    BodyReader* In() const { return reader_; }
    BodyWriter* Out() const { return writer_; }

    // Ends a read: the body does not hold what the section expects.
    [[noreturn]] void Fail(const std::string& what) const;

    // Names the entry whose fields follow, for the messages of refused values:
    // "Five-tone code 7". The number is left out when negative.
    class Scope {
    public:
        Scope(FieldIo& io, const char* label, int number = -1) : io_(io) { io_.scopes_.push_back({label, number}); }
        ~Scope() { io_.scopes_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FieldIo& io_;
    };

private:
    struct Label {
        const char* label;
        int number;
    };

    template <size_t N>
    void Text(const char* name, FixedText<N>& text, int w, int m) {
        if (reader_) {
            text.Set(reader_->FileReadText(w, m));
            return;
        }
        if (mended_) {
            // Nothing is written: the body of a mending pass is not kept.
            if (FitsAsItIs(text.Trimmed(), w, m)) return;
            const std::u16string before = text.U16();
            const std::u16string fitted = FittedText(before, w, m);
            if (fitted.size() < before.size()) {
                text.SetU16(fitted);
                Mended(name, before);
            }
            return;
        }
        WriteText(name, text.Str(), w, m);
    }
    void WriteText(const char* name, const std::string& utf8, int w, int m);
    // Whether a text surely fits a field of width w or maximum m without
    // being encoded: plain ASCII within the room.
    static bool FitsAsItIs(std::u16string_view text, int w, int m);
    // The longest start of `text` (whole characters) that the file holds in
    // a field of width w or maximum m.
    static std::u16string FittedText(std::u16string_view text, int w, int m);
    void CheckRange(const char* name, int64_t value, int64_t max) const;
    [[noreturn]] void Refuse(const char* name, const std::string& problem) const;
    std::string Where(const char* name) const;

    BodyReader* reader_ = nullptr;
    BodyWriter* writer_ = nullptr;
    UnstorableTexts* unstorable_ = nullptr;
    UnstorableTexts* mended_ = nullptr;
    int version_;
    std::vector<Label> scopes_;
};

// How a list section stores its count and indexes.
struct ListForm {
    const char* label;   // names an entry in messages, e.g. "Five-tone code"
    int countBytes = 1;  // B, or Ln
    int indexBytes = 1;  // B, or I2
    int firstIndex = 0;  // the index stored for entry 0 (1 when entries are numbered)
};

// The count of a list section: B, or Ln for wider counts.
void ListCount(FieldIo& io, int32_t& count, int bytes);
// The index of a list entry: B, or I2 with 2 bytes.
void ListIndex(FieldIo& io, int32_t& index, int bytes);

// The `markUsed` of lists whose use shows in their stored fields.
inline constexpr auto kNoMark = [](auto&) {};

// A reset of the whole list that gives entry i its empty state with
// `resetEntry(entry, i)`, for lists whose empty state has no name of its own.
template <class ResetEntry>
auto EachEntry(ResetEntry resetEntry) {
    return [resetEntry](auto list) {
        for (size_t i = 0; i < list.size(); ++i) resetEntry(list[i], static_cast<int>(i));
    };
}

// The list pattern: a count, then for every stored entry in ascending order
// its index and its fields. The writer writes the count that `countSaved`
// gives the list (a counter of datafile/saved_lists.h, counting by the same
// rule as `stored`), then the entries `stored` selects; the reader first gives
// the whole list its empty state (`reset(list)`), then marks each entry it
// reads (`markUsed`) and reads its fields. An index outside the list ends the
// read.
template <class Entry, size_t Extent, class CountSaved, class Stored, class Reset, class MarkUsed, class Fields>
void ListSection(FieldIo& io, std::span<Entry, Extent> list, const ListForm& form, CountSaved countSaved, Stored stored,
                 Reset reset, MarkUsed markUsed, Fields fields) {
    FieldIo::Scope scope(io, form.label);
    const int size = static_cast<int>(list.size());
    if (io.Reading()) {
        reset(list);
        int32_t count = 0;
        ListCount(io, count, form.countBytes);
        for (int32_t k = 0; k < count; ++k) {
            int32_t index = 0;
            ListIndex(io, index, form.indexBytes);
            int i = index - form.firstIndex;
            if (i < 0 || i >= size) io.Fail("an index outside its list");
            Entry& e = list[static_cast<size_t>(i)];
            markUsed(e);
            fields(e);
        }
    } else {
        int32_t count = countSaved(std::span<const Entry>(list));
        ListCount(io, count, form.countBytes);
        for (int i = 0; i < size; ++i) {
            Entry& e = list[static_cast<size_t>(i)];
            if (!stored(e)) continue;
            FieldIo::Scope entry(io, form.label, i + 1);
            int32_t index = i + form.firstIndex;
            ListIndex(io, index, form.indexBytes);
            fields(e);
        }
    }
}

}  // namespace vq
