/*
 * Decides which entries of the document's lists a save keeps, counts them, and sets some lists
 * back to their empty state. Each count runs a rule over the whole list through CountStored, and
 * the section that writes the list has to pick its entries by the same rule, or the count and the
 * entries part ways. The resets give values that the rules take as not stored, so a list that was
 * reset and got no entries counts 0 at the next save.
 */
#include "datafile/saved_lists.h"

#include "datamodel/defaults.h"

namespace vq {
namespace {

constexpr int32_t kEmptyKey = 65535;
constexpr double kSmallestOffset = 0.001;  // MHz

// One body for all lists with a used flag: kUsedEntry is a generic lambda, so Entry only needs a
// Valid member.
template <class Entry>
int32_t CountUsedEntries(std::span<const Entry> list) {
    return CountStored(list, kUsedEntry);
}

}  // namespace

int32_t CountSavedChannels(std::span<const ChannelRecord> list) { return CountUsedEntries(list); }
int32_t CountSavedRadioIds(std::span<const RadioIdRecord> list) { return CountUsedEntries(list); }
int32_t CountSavedZones(std::span<const ZoneRecord> list) { return CountUsedEntries(list); }
int32_t CountSavedScanLists(std::span<const ScanListRecord> list) { return CountUsedEntries(list); }
int32_t CountSavedAddressBook(std::span<const AddressBookRecord> list) { return CountUsedEntries(list); }
int32_t CountSavedPresetMessages(std::span<const MessageRecord> list) { return CountUsedEntries(list); }
int32_t CountSavedFmChannels(std::span<const FmChannel> list) { return CountUsedEntries(list); }
int32_t CountSavedGroupLists(std::span<const GroupListRecord> list) { return CountUsedEntries(list); }
int32_t CountSavedRoamChannels(std::span<const RoamChannel> list) { return CountUsedEntries(list); }
int32_t CountSavedTwoToneDecodes(std::span<const TwoToneDecodeEntry> list) { return CountUsedEntries(list); }
int32_t CountSavedFiveToneCodes(std::span<const FiveToneCode> list) { return CountUsedEntries(list); }
int32_t CountSavedTwoToneCodes(std::span<const TwoToneCode> list) { return CountUsedEntries(list); }
int32_t CountSavedStatusMessages(std::span<const StatusMessage> list) { return CountUsedEntries(list); }

bool IsDtmfCodeStored(const DtmfCode& c) { return c.Code_Len > 0; }
int32_t CountSavedDtmfCodes(std::span<const DtmfCode> list) { return CountStored(list, IsDtmfCodeStored); }

bool IsInfoCodeStored(const InfoCode& c) {
    return !c.Code.Empty() || !c.Name.Empty() || c.Function != 0 || c.Answer != 0 || c.Code_Len != 0;
}
int32_t CollectInfoCodes(std::span<const InfoCode> codes) { return CountStored(codes, IsInfoCodeStored); }
void ResetInfoCodes(std::span<InfoCode> codes) {
    for (InfoCode& c : codes) c = InfoCode{};
}

// Resets a copy and compares it with the entry. Fields that ResetOneKeyEntry leaves alone stay
// equal in both, so they never make an entry count as stored.
bool IsOneKeyEntryStored(const OneKeyEntry& e, int i) {
    OneKeyEntry d = e;
    ResetOneKeyEntry(d, i);
    return !(d == e);
}
int32_t CollectOneKeyEntries(std::span<const OneKeyEntry> keys) {
    int32_t rows = 0;
    for (size_t i = 0; i < keys.size(); ++i)
        if (IsOneKeyEntryStored(keys[i], static_cast<int>(i))) ++rows;
    return rows;
}
// The index passed here must be the one IsOneKeyEntryStored gets, 0 for the first entry, or a
// freshly reset entry could differ from its default.
void ResetOneKeyEntries(std::span<OneKeyEntry> keys) {
    for (size_t i = 0; i < keys.size(); ++i) ResetOneKeyEntry(keys[i], static_cast<int>(i));
}

// One key is enough: Key 12 with Enhanced_Key 65535 is stored.
bool IsEncryptionCodeStored(const EncryptionCode& e) { return !(e.Key == kEmptyKey && e.Enhanced_Key == kEmptyKey); }
int32_t CollectEncryptionCodes(std::span<const EncryptionCode> codes) {
    return CountStored(codes, IsEncryptionCodeStored);
}
void ResetEncryptionCodes(std::span<EncryptionCode> codes) {
    for (EncryptionCode& e : codes) e.Key = e.Enhanced_Key = kEmptyKey;
}

bool IsRepeaterOffsetStored(const AutoRepeaterOffset& o) { return o.Offset_Fre >= kSmallestOffset; }
int32_t CollectRepeaterOffsets(std::span<const AutoRepeaterOffset> offsets) {
    return CountStored(offsets, IsRepeaterOffsetStored);
}
void ResetAutoRepeaterOffsets(std::span<AutoRepeaterOffset> offsets) {
    for (AutoRepeaterOffset& o : offsets) o.Offset_Fre = 0;
}

}  // namespace vq
