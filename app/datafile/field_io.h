// One description of a body section serves both directions: a section calls
// B, I2, L, S, Z and F on its fields in file order, and FieldIo either reads
// them from the body or writes them. Writing refuses a value that its field
// cannot hold, naming it, instead of cutting it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "datafile/file_body.h"
#include "datamodel/field_characters.h"
#include "datamodel/fixed_text.h"

namespace vq {

struct ChannelRecord;

inline constexpr int kCurrentFileVersion = 1238;

// Texts a save met that the data file cannot hold as they are: characters its
// code page lacks (contact texts: characters beyond the 7-bit codes). How
// many, and where the first few are, as "Channel 5: Name".
struct UnstorableTexts {
    static constexpr size_t kNamed = 5;
    // How many values are named: the first `naming` (the rest counted).
    size_t naming = kNamed;
    // What a mending pass did to a value, so its message can say what was
    // kept of each kind it met.
    enum Kind : unsigned {
        kTextCut = 1,    // a text longer than its field, cut to it
        kCode127 = 2,    // code 127 in a contact text, made "?"
        kLengthCut = 4,  // a length beyond the characters its entry holds
        kNewValue = 8,   // a number taken from a new document (or 0)
        kCodeCut = 16,   // a number or code cut before a character the radio does not take
        // A number or code the radio could not take as it was: the user is
        // asked to check what the next write will send.
        kRadioValue = 32,
        // A value the lists neither show nor carry in their files as it is
        // (a choice beyond their choices, a reference to no entry in use, an
        // entry in use without what puts it in use), taken as a new entry
        // holds it.
        kUnlisted = 64,
    };
    int count = 0;
    std::vector<std::string> first;
    unsigned kinds = 0;  // the Kind bits of every value added
    void Add(std::string where, unsigned kind = 0) {
        if (first.size() < naming) first.push_back(std::move(where));
        ++count;
        kinds |= kind;
    }
    // Whether the next value added is named (else only counted): a caller
    // with many values makes the text only for those.
    bool Naming() const { return first.size() < naming; }
    // Address-book entries without digits, which a mending pass keeps as
    // they are (only the user knows the number) though no write can send
    // them: how many, and the first few, apart from the values changed.
    int withoutDigits = 0;
    std::vector<std::string> firstWithoutDigits;
    void AddWithoutDigits(std::string where) {
        if (firstWithoutDigits.size() < kNamed) firstWithoutDigits.push_back(std::move(where));
        ++withoutDigits;
    }
    // The five-tone own ID when it is two or more digits short of its
    // length: the write cannot send it, and only the user knows the digits,
    // so a mending pass keeps it as it is and names it apart ("Five-tone:
    // Own_ID "12", Own_ID_Len = 5"). Empty otherwise.
    std::string shortOwnId;
    bool Empty() const { return count == 0 && withoutDigits == 0 && shortOwnId.empty(); }
};

// How a message names a value a mending pass changed: as it was, this arrow
// (U+2192), and as it is now ("Channel 1: RX_Fre = -430.125 -> 440").
inline constexpr std::string_view kNowArrow = " \xE2\x86\x92 ";

// Texts a read found longer than the fields that keep them (the fields keep
// their first characters): each by the field it went to, with the whole text
// as the file held it and where the read met it ("Contact 5: Name"). A
// mending pass over the same document names each at its field, in file
// order, among what it mends itself.
class LongTexts {
public:
    // `room`: the characters the field keeps of it.
    void Add(const void* field, std::u16string asRead, size_t room, std::string where);
    bool Empty() const { return entries_.empty(); }
    // The text noted for `field`, once: null when none was or it was claimed.
    const std::u16string* Claim(const void* field);
    // Whether a text was noted for a field within [begin, end).
    bool AnyWithin(const void* begin, const void* end);
    // The texts not claimed, in the order noted, each named as the read met
    // it and as its field keeps it, as a mending pass names a text it cut.
    std::vector<std::string> Unclaimed() const;

private:
    struct Entry {
        const void* field;
        std::u16string asRead;
        size_t room;
        std::string where;
        size_t order;
        bool claimed = false;
    };
    // The first entry whose field is not below `field`. The entries are
    // sorted by field at the first look-up: notes come in file order, which
    // is not always the document's.
    std::vector<Entry>::iterator FirstFrom(const void* field);
    std::vector<Entry> entries_;
    bool sorted_ = true;
};

// Where a mending pass finds what a new document holds in a field of the
// document it mends.
class NewValues {
public:
    virtual ~NewValues() = default;
    // Copies the `size` bytes that a new document holds at the place of
    // `field` into `value`; false when `field` is not part of the document.
    virtual bool Find(const void* field, void* value, size_t size) = 0;
};

// A number of the document as a writer meets it, for tests that walk every
// number the body holds.
struct BodyNumber {
    const char* label;  // the kind of entry, "Channel"; "" outside one
    const char* name;   // "RX_Fre"
    std::string where;  // as messages name it, "Channel 5: RX_Fre"
    double most;        // the largest value the file holds there
    void* field;
    size_t size;
    // Sets the field to the value nearest to what the file holds on one side
    // (below 0, or above `most`) that the field's type can hold and that a
    // save refuses; false when there is none on that side.
    std::function<bool(bool above)> pushOutside;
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
    // Mending, for what a read brought in, not for a file: whatever a save
    // would refuse is given a form the file holds, by the save's own checks,
    // and nothing is written. A text longer than the file holds is cut, on
    // whole characters, to what it holds, and the contact sections give code
    // 127 the "?" the packing writes for it; a number the file cannot hold
    // takes what a new document holds in that field (`fresh`), or 0 where
    // that does not fit either (0 fits every number of the file). Each value
    // changed goes into `mended`, named as a save names it, as it was and as
    // it is now.
    // Characters the code page lacks stay: the save's question covers them.
    void Mend(UnstorableTexts* mended, NewValues* fresh) {
        mended_ = mended;
        fresh_ = fresh;
    }
    bool Mending() const { return mended_ != nullptr; }
    // Notes a text that mending changed (`kinds`: UnstorableTexts::Kind);
    // `before` is the text as it was, `now` as it is now.
    void Mended(const char* name, std::u16string_view before, std::u16string_view now,
                unsigned kinds = UnstorableTexts::kTextCut);
    // Reading: a text longer than the field that keeps it goes into `texts`.
    // Mending: each text noted there is named at its field as the file held
    // it, in place of what the mending itself would say of that field.
    void NoteLongTexts(LongTexts* texts) { long_ = texts; }
    LongTexts* LongTextsNoted() const { return long_; }
    // Every number a writer meets goes to `watch` too (null: none).
    void WatchNumbers(const std::function<void(const BodyNumber&)>* watch) { watch_ = watch; }
    bool Watching() const { return watch_ != nullptr; }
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
            return;
        }
        Whole(name, field, 255);
        if (!mended_) writer_->FileWriteByte(static_cast<uint8_t>(field));
    }
    // Two bytes, 0 to 32767.
    template <class T>
    void I2(const char* name, T& field) {
        static_assert(std::is_integral_v<T>);
        if (reader_) {
            field = static_cast<T>(reader_->FileReadInteger());
            return;
        }
        Whole(name, field, 32767);
        if (!mended_) writer_->FileWriteInteger(static_cast<int32_t>(field));
    }
    // n bytes (2 to 4), 0 to the largest the width holds (signed with 4).
    template <class T>
    void L(const char* name, T& field, int n) {
        static_assert(std::is_integral_v<T>);
        if (reader_) {
            field = static_cast<T>(reader_->FileReadLong(n));
            return;
        }
        Whole(name, field, LargestOf(n));
        if (!mended_) writer_->FileWriteLong(static_cast<int64_t>(field), n);
    }
    // A decimal value times 10^d in n bytes.
    template <class T>
    void S(const char* name, T& field, int d, int n) {
        static_assert(std::is_floating_point_v<T>);
        if (reader_) {
            field = static_cast<T>(reader_->FileReadScaled(d, n));
            return;
        }
        Scaled(name, field, d, n);
        if (!mended_) writer_->FileWriteScaled(static_cast<double>(field), d, n);
    }

    // The checks of the writers above without the writing, for numbers a
    // section stores in a form of its own: outside 0 to `most`, a save
    // refuses the value and a mending pass mends it.
    template <class T>
    void Whole(const char* name, T& field, int64_t most) {
        if (!Within(field, most) || watch_) [[unlikely]]
            WholeOutOfLine(name, field, most);
    }
    // The rule of Whole: 0 to `most`.
    template <class T>
    static bool Within(T v, int64_t most) {
        const auto x = static_cast<int64_t>(v);
        return x >= 0 && x <= most;
    }
    // A count that the save holds to less than its field could take (the
    // members a list has room for): above `most`, a save refuses it with
    // the text `problem()` gives ("= 300; ...", after the field's name) and
    // a mending pass mends it.
    template <class T, class Problem>
    void AtMost(const char* name, T& field, int64_t most, Problem problem) {
        if (static_cast<int64_t>(field) > most) [[unlikely]]
            Outside(
                name, field, [most](T x) { return static_cast<int64_t>(x) <= most; }, problem());
        if (watch_) [[unlikely]]
            Watched(name, field, static_cast<double>(most),
                    [most](T& x, bool above) { return above && most < INT64_MAX && SetIfHeld(x, most + 1); });
    }
    // A number or code that the write and list import take only in the
    // characters of its CodeField (field_characters.h), with the count of
    // its characters the write sends (`lengthName`, `length`; none where the
    // write sends a fixed count). A mending pass cuts the text before its
    // first other character (small letters made capitals where the field
    // takes them so) and a length beyond the characters kept down to them.
    // Of the characters it takes, it cuts only a length the write would
    // refuse or its record cannot hold (LengthTheWriteSends): a code the
    // write fills out stays as it is, and so does a five-tone own ID too
    // short for the write, which only the user can put right and which is
    // named apart. Every write of the document then sends what the packing
    // makes of it, and list import takes its characters. A value changed is
    // named once, text and length together, as it was and as it is now. A
    // save keeps it as it is.
    template <size_t N, class T>
    void MendCode(const char* name, FixedText<N>& text, CodeField field, const char* lengthName, T& length) {
        if (!mended_) return;
        const std::u16string_view held = text.Trimmed();
        const auto was = static_cast<int64_t>(length);
        if (TakesCode(held, field)) [[likely]] {
            const int64_t sent = LengthTheWriteSends(held, field, was, N);
            if (sent != was) [[unlikely]] {
                length = static_cast<T>(sent);
                MendedCode(name, &text, held, held, lengthName, was, sent);
            } else if (field == CodeField::FiveToneOwnId && !FiveToneOwnIdSent(held.size(), was)) [[unlikely]] {
                ShortOwnId(name, held, was);
            }
            return;
        }
        const std::u16string before(held);
        text.SetU16(TakenCode(before, field));
        const auto kept = static_cast<int64_t>(text.Trimmed().size());
        if (was > kept) length = static_cast<T>(kept);
        MendedCode(name, &text, before, text.Trimmed(), lengthName, was, static_cast<int64_t>(length));
    }
    template <size_t N>
    void MendCode(const char* name, FixedText<N>& text, CodeField field) {
        if (!mended_ || TakesCode(text.Trimmed(), field)) [[likely]]
            return;
        const std::u16string before = text.U16();
        text.SetU16(TakenCode(before, field));
        MendedCode(name, &text, before, text.Trimmed(), nullptr, 0, 0);
    }
    // A mending pass names an address-book entry whose number sends no
    // digits (`what`: the number and its length as the write names them);
    // the entry stays as it is.
    void WithoutDigits(const char* name, const std::string& what);
    // A number the data file holds that the write cannot send (above `most`,
    // the alarm's number beyond the radio's 8 digits): a mending pass takes
    // what a new document holds there, a save keeps it.
    template <class T>
    void MendAbove(const char* name, T& field, int64_t most) {
        if (mended_ && static_cast<int64_t>(field) > most) [[unlikely]]
            Outside(
                name, field, [most](T x) { return static_cast<int64_t>(x) <= most; },
                "= " + NumberText(field) + " is more than the radio holds", UnstorableTexts::kRadioValue);
    }
    // What a value the lists cannot carry is, to the message that names it.
    static constexpr unsigned kUnlistedKinds = UnstorableTexts::kUnlisted | UnstorableTexts::kRadioValue;
    // A value the lists neither show nor carry in their files as it is (a
    // choice beyond its field's choices, a reference to no entry in use): a
    // mending pass takes `now` (what a new entry holds, what the list import
    // gives a reference that names none) and names it. A save keeps it as
    // it is.
    template <class T>
    void MendUnlistedTo(const char* name, T& field, T now) {
        if (!mended_ || field == now) return;
        const T before = field;
        field = now;
        if (mended_->Naming())
            MendedNumber(name, static_cast<double>(before), static_cast<double>(field), NumberText(before),
                         NumberText(field), kUnlistedKinds);
        else
            mended_->Add({}, kUnlistedKinds);
    }
    // Names a change of that kind that a caller made itself (members left
    // out of a member list), as it was and as it is now.
    void MendedUnlisted(const char* name, const std::string& before, const std::string& now);
    // The same for a text the lists cannot carry (an empty name of an entry
    // in use), which takes `now`.
    template <size_t N>
    void MendUnlistedText(const char* name, FixedText<N>& text, std::u16string_view now) {
        if (!mended_) return;
        const std::u16string before = text.U16();
        text.SetU16(now);
        Mended(name, TrimFixedString(before), text.Trimmed(), kUnlistedKinds);
    }
    // A value that a rule of the section's own refuses (a contact number
    // given twice): a save fails with the text `problem()` gives, a mending
    // pass takes what a new document holds there.
    template <class T, class Problem>
    void Refused(const char* name, T& field, Problem problem) {
        Outside(
            name, field, [](T) { return true; }, problem());
    }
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
    // The channel the current entry is: a mending pass names its offset
    // and offset direction within its transmit frequency, as its list
    // shows them.
    void InChannel(const ChannelRecord& c) {
        if (!scopes_.empty()) scopes_.back().channel = &c;
    }

    class Scope {
    public:
        Scope(FieldIo& io, const char* label, int number = -1) : io_(io) {
            io_.scopes_.push_back({label, number, nullptr});
        }
        ~Scope() { io_.scopes_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FieldIo& io_;
    };

    // The largest number of n bytes (1 to 4; signed with 4).
    static int64_t LargestOf(int n) { return n >= 4 ? INT32_MAX : (int64_t{1} << (8 * n)) - 1; }

private:
    struct Label {
        const char* label;
        int number;
        const ChannelRecord* channel;
    };

    template <class T>
    static bool SetIfHeld(T& field, int64_t v) {
        if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            v > static_cast<int64_t>(std::numeric_limits<T>::max()))
            return false;
        field = static_cast<T>(v);
        return true;
    }
    // Whole's rare paths, kept apart so the check itself stays inline.
    template <class T>
    [[gnu::noinline]] void WholeOutOfLine(const char* name, T& field, int64_t most) {
        if (!Within(field, most))
            Outside(
                name, field, [most](T x) { return Within(x, most); },
                "= " + NumberText(static_cast<int64_t>(field)) + " does not fit the data file (0 to " +
                    NumberText(most) + ")");
        if (watch_)
            Watched(name, field, static_cast<double>(most), [most](T& x, bool above) {
                if (!above) return SetIfHeld(x, int64_t{-1});
                return most < INT64_MAX && SetIfHeld(x, most + 1);
            });
    }
    // Whether v x 10^d, rounded as the writer rounds it, lies within what n
    // bytes hold.
    static bool ScaledFits(double v, int d, int n) {
        const double scaled = std::nearbyint(v * DecimalFactor(d));
        return scaled >= 0 && scaled <= static_cast<double>(LargestOf(n));
    }
    template <class T>
    void Scaled(const char* name, T& field, int d, int n) {
        if (!ScaledFits(static_cast<double>(field), d, n) || watch_) [[unlikely]]
            ScaledOutOfLine(name, field, d, n);
    }
    template <class T>
    [[gnu::noinline]] void ScaledOutOfLine(const char* name, T& field, int d, int n) {
        if (!ScaledFits(static_cast<double>(field), d, n))
            Outside(
                name, field, [d, n](T x) { return ScaledFits(static_cast<double>(x), d, n); },
                "= " + NumberText(static_cast<double>(field)) + " does not fit the data file (0 to " +
                    NumberText(static_cast<double>(LargestOf(n)) / DecimalFactor(d)) + ")");
        if (watch_)
            Watched(name, field, static_cast<double>(LargestOf(n)) / DecimalFactor(d), [d, n](T& x, bool above) {
                const double factor = DecimalFactor(d);
                T v = static_cast<T>(above ? (static_cast<double>(LargestOf(n)) + 1) / factor : -1 / factor);
                while (ScaledFits(static_cast<double>(v), d, n))
                    v = std::nextafter(v, (above ? 1 : -1) * std::numeric_limits<T>::infinity());
                x = v;
                return true;
            });
    }
    // A value the file cannot hold: a save refuses it with `problem`; a
    // mending pass gives the field what a new document holds there, or 0
    // when that does not pass `fits` either, and names the value as it was.
    // A value outside the document (one a section works out) has nothing to
    // go back to: it is refused then too.
    template <class T, class Fits>
    void Outside(const char* name, T& field, Fits fits, const std::string& problem, unsigned kinds = 0) {
        if (!mended_) Refuse(name, problem);
        T fresh{};
        if (!fresh_ || !fresh_->Find(&field, &fresh, sizeof(T))) Refuse(name, problem);
        if (!fits(fresh)) fresh = T{};
        const T before = field;
        field = fresh;
        MendedNumber(name, static_cast<double>(before), static_cast<double>(field), NumberText(before),
                     NumberText(field), UnstorableTexts::kNewValue | kinds);
    }
    template <class T, class Push>
    void Watched(const char* name, T& field, double most, Push push) {
        (*watch_)(BodyNumber{scopes_.empty() ? "" : scopes_.back().label, name, Where(name), most, &field, sizeof(T),
                             [&field, push](bool above) { return push(field, above); }});
    }
    void MendedNumber(const char* name, const std::string& before, const std::string& now, unsigned kinds);
    // The same for a number, named as the editors name the field and its
    // values (editor_names.h) where they show it, else by the field's name
    // and `beforeText`, `nowText`.
    void MendedNumber(const char* name, double before, double now, const std::string& beforeText,
                      const std::string& nowText, unsigned kinds);
    // Names a code that mending changed, with its length (`lengthName`;
    // null: none): as it was (as the read brought it in when it was also
    // longer than its `field`) and as it is now.
    void MendedCode(const char* name, const void* field, std::u16string_view before, std::u16string_view now,
                    const char* lengthName, int64_t lengthBefore, int64_t lengthNow);
    // Names the five-tone own ID `id` with its `length` for the user to put
    // right: the write cannot send it and the mending keeps it.
    void ShortOwnId(const char* name, std::u16string_view id, int64_t length);
    // Numbers as messages show them: the shortest text that reads back as
    // the same value of the field's own type.
    static std::string NumberText(int64_t v);
    static std::string NumberText(double v);
    static std::string NumberText(float v);
    template <class T>
    static std::string NumberText(T v) {
        return NumberText(static_cast<int64_t>(v));
    }

    template <size_t N>
    void Text(const char* name, FixedText<N>& text, int w, int m) {
        if (reader_) {
            const std::u16string read = Utf8ToU16ForField(reader_->FileReadText(w, m));
            // A field of m (or w) bytes can hold more characters than the
            // document keeps (an address-book number).
            if (read.size() > N && long_) [[unlikely]]
                NoteLongText(name, &text, read, N);
            text.SetU16(read);
            return;
        }
        if (mended_) {
            // Nothing is written: the body of a mending pass is not kept.
            const std::u16string* asRead = long_ && !long_->Empty() ? long_->Claim(&text) : nullptr;
            if (!FitsAsItIs(text.Trimmed(), w, m)) {
                const std::u16string before = text.U16();
                const std::u16string fitted = FittedText(before, w, m);
                if (fitted.size() < before.size()) {
                    text.SetU16(fitted);
                    if (!asRead) Mended(name, before, text.Trimmed());
                }
            }
            if (asRead) Mended(name, *asRead, text.Trimmed());
            return;
        }
        WriteText(name, text.Str(), w, m);
    }
    // Notes `read` for `field` when, trailing blanks dropped, it is longer
    // than the field's `room`.
    void NoteLongText(const char* name, const void* field, std::u16string_view read, size_t room);
    void WriteText(const char* name, const std::string& utf8, int w, int m);
    // Whether a text surely fits a field of width w or maximum m without
    // being encoded: plain ASCII within the room.
    static bool FitsAsItIs(std::u16string_view text, int w, int m);
    // The longest start of `text` (whole characters) that the file holds in
    // a field of width w or maximum m.
    static std::u16string FittedText(std::u16string_view text, int w, int m);
    [[noreturn]] void Refuse(const char* name, const std::string& problem) const;
    std::string Where(const char* name) const;
    // Where a text is, its field named as the editors name it.
    std::string TextWhere(const char* name) const;

    BodyReader* reader_ = nullptr;
    BodyWriter* writer_ = nullptr;
    UnstorableTexts* unstorable_ = nullptr;
    UnstorableTexts* mended_ = nullptr;
    NewValues* fresh_ = nullptr;
    LongTexts* long_ = nullptr;
    const std::function<void(const BodyNumber&)>* watch_ = nullptr;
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
            FieldIo::Scope entry(io, form.label, i + 1);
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
