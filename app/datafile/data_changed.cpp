/*
 * Decides whether the working document differs from the saved one in anything that counts as a
 * change. IsDataChanged looks at the band variant, then at the lists, then at the settings, and
 * stops at the first difference. Most record types have a small comparison that goes through
 * SameAfter: it copies both records, evens out what must not count, and leaves the rest to the
 * record's own ==. The lists and settings halves share the options record between them, so only
 * both together answer for it. Neither document is altered.
 */
#include "datafile/data_changed.h"

#include <algorithm>
#include <cstddef>
#include <functional>

#include "datamodel/band.h"

namespace vq {
namespace {

// A text as the comparison sees it: as TrimFixedString reads it.
template <size_t N>
void Norm(FixedText<N>& t) {
    // Two texts that read the same become equal here, whatever lies behind the trimmed part. Both
    // copies of a pair have to pass through; trimming one alone could leave a difference that
    // nobody sees.
    t.SetU16(t.Trimmed());
}

// Compares copies of two records after `prep` has made them ready: it takes
// the saved value into the working copy for every field that is not compared,
// and trims the texts of both.
template <class R, class Prep>
bool SameAfter(const R& w, const R& s, Prep prep) {
    // Copies, because prep overwrites fields and the documents themselves must stay as they are.
    R a = w, b = s;
    // The order matters: a is the working copy and b the saved one, and the prep functions take
    // ignored fields from b into a. A field that prep leaves alone is compared as it stands.
    prep(a, b);
    return a == b;
}

// Members beyond the count (clamped to the capacity) are not compared.
template <class T, size_t N>
void IgnoreBeyond(int count, T (&a)[N], const T (&b)[N]) {
    // With a count of 3 in a list of 64, places 3 to 63 take the saved values and only 0 to 2 are
    // compared. A negative count is clamped to 0, so every place is ignored; without the clamp it
    // would turn into a huge index and none would be. A count above the capacity ignores nothing.
    for (size_t i = static_cast<size_t>(std::clamp(count, 0, static_cast<int>(N))); i < N; ++i) a[i] = b[i];
}

// A list with a used flag: the flags must match, and the entries in use must
// be the same.
template <class R, size_t N, class Same>
bool SameUsedList(const std::array<R, N>& w, const std::array<R, N>& s, Same same) {
    for (size_t i = 0; i < N; ++i) {
        // Once the flags are known to be equal, testing the working one below answers for both
        // sides. What a free entry still holds is never looked at.
        if (w[i].Valid != s[i].Valid) return false;
        if (IsUsed(w[i].Valid) && !same(w[i], s[i])) return false;
    }
    return true;
}

// For lists compared at every position: no used flag is consulted here, so a free entry goes
// through the comparison like any other.
template <class R, size_t N, class Same>
bool SameEveryEntry(const std::array<R, N>& w, const std::array<R, N>& s, Same same) {
    for (size_t i = 0; i < N; ++i)
        if (!same(w[i], s[i])) return false;
    return true;
}

bool SameChannel(const ChannelRecord& w, const ChannelRecord& s) {
    return SameAfter(w, s, [](ChannelRecord& a, ChannelRecord& b) {
        // A channel that differs only in Contact_Ref counts as unchanged.
        a.Contact_Ref = b.Contact_Ref;
        Norm(a.Name);
        Norm(b.Name);
    });
}

bool SameRadioId(const RadioIdRecord& w, const RadioIdRecord& s) {
    return SameAfter(w, s, [](RadioIdRecord& a, RadioIdRecord& b) {
        Norm(a.Name);
        Norm(b.Name);
    });
}

bool SameZone(const ZoneRecord& w, const ZoneRecord& s) {
    return SameAfter(w, s, [](ZoneRecord& a, ZoneRecord& b) {
        // The working count can stand for both sides: if the saved count is different, the counts
        // themselves make the records unequal, whatever happens to the members.
        IgnoreBeyond(a.Member_Count, a.Members, b.Members);
        Norm(a.Name);
        Norm(b.Name);
    });
}

// The per-member values are stored with the members, so they count as well.
bool SameScanList(const ScanListRecord& w, const ScanListRecord& s) {
    return SameAfter(w, s, [](ScanListRecord& a, ScanListRecord& b) {
        // Members and their flags are cut off at the same count, so a value left behind by a
        // removed member does not count either.
        IgnoreBeyond(a.Member_Count, a.Members, b.Members);
        IgnoreBeyond(a.Member_Count, a.Member_Flags, b.Member_Flags);
        Norm(a.Name);
        Norm(b.Name);
    });
}

bool SameAddress(const AddressBookRecord& w, const AddressBookRecord& s) {
    return SameAfter(w, s, [](AddressBookRecord& a, AddressBookRecord& b) {
        Norm(a.Number);
        Norm(b.Number);
        Norm(a.Name);
        Norm(b.Name);
    });
}

// The friend mark counts only for the digital contact list, the one list whose marks
// FriendMarksSection stores; for the other contact list it is evened out.
template <bool kWithFriend>
bool SameContact(const ContactRecord& w, const ContactRecord& s) {
    return SameAfter(w, s, [](ContactRecord& a, ContactRecord& b) {
        if (!kWithFriend) a.Friend = b.Friend;
        for (ContactRecord* c : {&a, &b}) {
            Norm(c->Name);
            Norm(c->City);
            Norm(c->Call_Sign);
            Norm(c->State);
            Norm(c->Country);
            Norm(c->Remarks);
        }
    });
}

template <bool kWithStatus>
bool SameMessage(const MessageRecord& w, const MessageRecord& s) {
    return SameAfter(w, s, [](MessageRecord& a, MessageRecord& b) {
        // Status counts for Messages1 and Messages2, but not for Messages3 and the preset
        // messages. Head and Text_Slot are left out for all of them.
        if (!kWithStatus) a.Status = b.Status;
        a.Head = b.Head;
        a.Text_Slot = b.Text_Slot;
        Norm(a.Text);
        Norm(b.Text);
    });
}

bool SameRecording(const RecordingEntry& w, const RecordingEntry& s, const RecordingContent& wc,
                   const RecordingContent& sc) {
    // The fields are named one by one here, so a field added to the entry takes part only once it
    // is added to this list. The used flag is missing because the caller has already compared it.
    bool head = w.ID == s.ID && w.Record_No == s.Record_No && w.Data_Len == s.Data_Len && w.Duration == s.Duration &&
                w.Year == s.Year && w.Month == s.Month && w.Day == s.Day && w.Hour == s.Hour && w.Minute == s.Minute &&
                w.Direction == s.Direction && wc.Loaded == sc.Loaded;
    if (!head) return false;
    // Loaded is the same on both sides by now. Where it is below 1, the fields above alone decide.
    if (wc.Loaded < 1) return true;
    // Never beyond either content: a length past one of them counts as a
    // difference unless both end at the same place.
    size_t length = static_cast<size_t>(std::max<int32_t>(w.Data_Len, 0));
    // Data_Len is equal on both sides, so one length serves both. With a length of 100 and
    // contents of 80 and 100 bytes, the ends are 80 and 100 and the recordings differ; with 80
    // bytes on both sides, those 80 are compared.
    size_t nw = std::min(length, wc.Data.size()), ns = std::min(length, sc.Data.size());
    // The lengths must be tested first: std::equal gets no end for the saved data and would read
    // past it if that were shorter.
    return nw == ns && std::equal(wc.Data.begin(), wc.Data.begin() + static_cast<std::ptrdiff_t>(nw), sc.Data.begin());
}

bool SameGroupList(const GroupListRecord& w, const GroupListRecord& s) {
    return SameAfter(w, s, [](GroupListRecord& a, GroupListRecord& b) {
        // Members are compared place by place, without packing the list first: 5, -1, 7 with a
        // count of 3 differs from 5, 7 with a count of 2.
        IgnoreBeyond(a.Member_Count, a.Members, b.Members);
        Norm(a.Name);
        Norm(b.Name);
    });
}

bool SameDtmf(const DtmfRecord& w, const DtmfRecord& s) {
    return SameAfter(w, s, [](DtmfRecord& a, DtmfRecord& b) {
        for (DtmfRecord* d : {&a, &b}) {
            for (DtmfCode& c : d->Dtmf_Codes) Norm(c.Code);
            for (DtmfCode* c : {&d->PTT_ID_Begin, &d->PTT_ID_End, &d->Kill_Code, &d->Stun_Code}) Norm(c->Code);
            Norm(d->Own_ID);
        }
    });
}

// A code's use flag is compared too: the file stores only the codes in use.
bool SameTwoTone(const TwoToneRecord& w, const TwoToneRecord& s) {
    return SameAfter(w, s, [](TwoToneRecord& a, TwoToneRecord& b) {
        // Option23 does not count as a change.
        a.Option23 = b.Option23;
        for (TwoToneRecord* t : {&a, &b})
            for (TwoToneCode& c : t->Tone_Codes) Norm(c.Name);
    });
}

bool SameFiveTone(const FiveToneData& w, const FiveToneData& s) {
    return SameAfter(w, s, [](FiveToneData& a, FiveToneData& b) {
        // The number of a code and the use flag of the PTT-ID codes are not
        // compared; the use flag of the numbered codes is, as the file stores
        // only the codes in use.
        a.PTT_ID_Begin.ID = b.PTT_ID_Begin.ID;
        a.PTT_ID_Begin.Valid = b.PTT_ID_Begin.Valid;
        a.PTT_ID_End.ID = b.PTT_ID_End.ID;
        a.PTT_ID_End.Valid = b.PTT_ID_End.Valid;
        for (int i = 0; i < kFiveToneCodeCount; ++i) a.Tone_Codes[i].ID = b.Tone_Codes[i].ID;
        for (FiveToneData* f : {&a, &b}) {
            Norm(f->Own_ID);
            for (InfoCode& c : f->Info_Codes) {
                Norm(c.Code);
                Norm(c.Name);
            }
            for (FiveToneCode* c : {&f->PTT_ID_Begin, &f->PTT_ID_End}) {
                Norm(c->Code);
                Norm(c->Text);
            }
            for (FiveToneCode& c : f->Tone_Codes) {
                Norm(c.Code);
                Norm(c.Text);
            }
        }
    });
}

// The options fall in two halves: the last 24 single-byte options (from the
// priority zones to the two bit-field bytes) and the scan ranges belong to the
// settings comparison, everything else to the lists comparison.
static_assert(offsetof(OptionRecord, Misc_Bits) - offsetof(OptionRecord, Priority_Zone_A) == 23,
              "the last options are 24 consecutive bytes");
// The one place that says which options belong to the settings half. SameFirstOptions uses it to
// even those options out, SameLastOptions to single them out, so an option moved into or out of
// this set changes sides in both.
void TakeLastOptions(OptionRecord& a, const OptionRecord& b) {
    a.VFO_Scan_UHF_Start = b.VFO_Scan_UHF_Start;
    a.VFO_Scan_UHF_End = b.VFO_Scan_UHF_End;
    a.VFO_Scan_VHF_Start = b.VFO_Scan_VHF_Start;
    a.VFO_Scan_VHF_End = b.VFO_Scan_VHF_End;
    auto* from = reinterpret_cast<const unsigned char*>(&b.Priority_Zone_A);
    auto* to = reinterpret_cast<unsigned char*>(&a.Priority_Zone_A);
    // The end of the range is exclusive, hence the + 1: 23 bytes of distance plus Misc_Bits itself
    // make the 24 that are copied. An option inserted within the run stops the build at the
    // assertion above, while reordering options between the two ends does no harm.
    std::copy(from, reinterpret_cast<const unsigned char*>(&b.Misc_Bits) + 1, to);
}

bool SameFirstOptions(const OptionRecord& w, const OptionRecord& s) {
    return SameAfter(w, s, [](OptionRecord& a, OptionRecord& b) {
        TakeLastOptions(a, b);
        // Remote_Disable does not count in this half.
        a.Remote_Disable = b.Remote_Disable;
        for (OptionRecord* o : {&a, &b}) {
            Norm(o->Power_On_Text1);
            Norm(o->Power_On_Password);
            Norm(o->Power_On_Text2);
        }
    });
}

bool SameLastOptions(const OptionRecord& w, const OptionRecord& s) {
    // Starts from the saved options and lays only the last working ones over them. Everything else
    // is then compared with itself, so the result can be false only through one of those options,
    // and no text needs trimming.
    OptionRecord a = s;
    TakeLastOptions(a, w);
    return a == s;
}

bool SameAlarm(const AlarmSettings& w, const AlarmSettings& s) {
    return SameAfter(w, s, [](AlarmSettings& a, AlarmSettings& b) {
        for (AlarmSettings* x : {&a, &b}) {
            Norm(x->Name);
            Norm(x->City);
            Norm(x->Alarm_SMS);
            Norm(x->Stun_SMS);
            Norm(x->Kill_SMS);
            Norm(x->Wake_SMS);
        }
    });
}

bool SameOneKey(const OneKeySettings& w, const OneKeySettings& s) {
    return SameAfter(w, s, [](OneKeySettings& a, OneKeySettings& b) {
        for (int i = 0; i < kOneKeyCount; ++i) {
            // Option16 and Option18 of a key are not compared; its other fields are.
            a.One_Keys[i].Option16 = b.One_Keys[i].Option16;
            a.One_Keys[i].Option18 = b.One_Keys[i].Option18;
        }
        for (OneKeySettings* k : {&a, &b})
            for (StatusMessage& m : k->Status_Messages) Norm(m.Text);
    });
}

bool SameTwoToneDecode(const TwoToneDecodeEntry& w, const TwoToneDecodeEntry& s) {
    return SameAfter(w, s, [](TwoToneDecodeEntry& a, TwoToneDecodeEntry& b) {
        Norm(a.Name);
        Norm(b.Name);
    });
}

// The two one-character texts are compared as they stand.
bool SameAprs(const AprsSettings& w, const AprsSettings& s) {
    return SameAfter(w, s, [](AprsSettings& a, AprsSettings& b) {
        for (AprsSettings* x : {&a, &b}) {
            Norm(x->Dest_Call);
            Norm(x->Own_Call);
            Norm(x->Path);
            Norm(x->TX_Text);
        }
    });
}

// Reached only for entries in use. Reading an older file frees the roaming channels by clearing
// just the flag, so the other fields of a free entry may still hold earlier values.
bool SameRoamChannel(const RoamChannel& w, const RoamChannel& s) {
    return SameAfter(w, s, [](RoamChannel& a, RoamChannel& b) {
        Norm(a.Name);
        Norm(b.Name);
    });
}

}  // namespace

// Each test only reads, so their order decides how soon a difference is found, not what the answer
// is.
bool CompareListsWithSaved(const Codeplug& w, const Codeplug& s) {
    if (!SameUsedList(w.Channels, s.Channels, SameChannel)) return false;
    if (!SameEveryEntry(w.EncryptionCodes, s.EncryptionCodes, std::equal_to<>())) return false;
    if (!SameUsedList(w.RadioIds, s.RadioIds, SameRadioId)) return false;
    if (!SameUsedList(w.Zones, s.Zones, SameZone)) return false;
    if (!SameUsedList(w.ScanLists, s.ScanLists, SameScanList)) return false;
    if (!SameUsedList(w.AddressBook, s.AddressBook, SameAddress)) return false;
    if (!SameUsedList(w.Contacts, s.Contacts, SameContact<false>)) return false;
    if (!SameUsedList(w.DigitalContactList, s.DigitalContactList, SameContact<true>)) return false;
    // The call logs are compared with plain ==: nothing is trimmed or left out.
    for (auto log : {&Codeplug::CallLog1, &Codeplug::CallLog2, &Codeplug::CallLog3})
        if (!SameUsedList(w.*log, s.*log, std::equal_to<>())) return false;
    if (!SameUsedList(w.Messages1, s.Messages1, SameMessage<true>)) return false;
    if (!SameUsedList(w.Messages2, s.Messages2, SameMessage<true>)) return false;
    if (!SameUsedList(w.Messages3, s.Messages3, SameMessage<false>)) return false;
    if (!SameUsedList(w.PresetMessages, s.PresetMessages, SameMessage<false>)) return false;
    if (!SameUsedList(w.FmChannels, s.FmChannels, std::equal_to<>())) return false;
    // Written out instead of using SameUsedList because a recording lies in two parallel arrays:
    // the content at index i belongs to the entry at index i.
    for (size_t i = 0; i < w.Recordings.size(); ++i) {
        const RecordingEntry &a = w.Recordings[i], &b = s.Recordings[i];
        if (a.Valid != b.Valid) return false;
        if (IsUsed(a.Valid) && !SameRecording(a, b, w.RecordingContents[i], s.RecordingContents[i])) return false;
    }

    const RadioSettingsRecord &ws = w.RadioSettings, &ss = s.RadioSettings;
    return SameDtmf(ws.Dtmf, ss.Dtmf) && SameTwoTone(ws.TwoTone, ss.TwoTone) &&
           SameFiveTone(ws.FiveTone, ss.FiveTone) && SameFirstOptions(ws.Options, ss.Options) &&
           SameAlarm(ws.Alarm, ss.Alarm) && SameOneKey(ws.OneKey, ss.OneKey) &&
           SameEveryEntry(w.GroupLists, s.GroupLists, SameGroupList);
}

bool CompareSettingsWithSaved(const Codeplug& w, const Codeplug& s) {
    // Takes up the options that the lists comparison evened out; without this call a change to one
    // of them would go unnoticed.
    return SameLastOptions(w.RadioSettings.Options, s.RadioSettings.Options) &&
           w.AutoRepeaterOffsets == s.AutoRepeaterOffsets && w.AutoRepeaterRanges == s.AutoRepeaterRanges &&
           SameEveryEntry(w.TwoToneDecodes, s.TwoToneDecodes, SameTwoToneDecode) && w.AlertTones == s.AlertTones &&
           w.GpsTemplateText.Trimmed() == s.GpsTemplateText.Trimmed() && SameAprs(w.Aprs, s.Aprs) &&
           SameUsedList(w.RoamChannels, s.RoamChannels, SameRoamChannel);
}

bool IsDataChanged(const Codeplug& working, const Codeplug& saved) {
    // The band variant a save would write is the program's current one.
    if (BandVariant != saved.RadioSettings.Identity.BandVariant) return true;
    // The settings are compared only when the lists are equal, so an unchanged document is the one
    // that costs the full pass over both.
    return !CompareListsWithSaved(working, saved) || !CompareSettingsWithSaved(working, saved);
}

}  // namespace vq
