// The body of a data file: 31 sections in a fixed order, each following the
// previous one without gap or marker. Every section is one function that
// reads or writes its part of the document through FieldIo, so the table
// of BodySections is the whole layout.
#pragma once

#include <span>

#include "datafile/field_io.h"
#include "datamodel/codeplug.h"
#include "datamodel/packed_contact.h"

namespace vq {

using SectionFn = void (*)(FieldIo& io, Codeplug& doc);

struct BodySection {
    int number;
    const char* name;
    SectionFn io;
};

// The sections in file order.
std::span<const BodySection> BodySections();

// Identity and signalling.
void IdentitySection(FieldIo& io, Codeplug& doc);
void FiveToneSettingsSection(FieldIo& io, Codeplug& doc);
void InfoCodesSection(FieldIo& io, Codeplug& doc);
void PttIdCodesSection(FieldIo& io, Codeplug& doc);
void FiveToneCodesSection(FieldIo& io, Codeplug& doc);
void DtmfSection(FieldIo& io, Codeplug& doc);
void TwoToneSection(FieldIo& io, Codeplug& doc);

// Options, alarm and one-touch settings.
void OptionsSection(FieldIo& io, Codeplug& doc);
void AlarmSection(FieldIo& io, Codeplug& doc);
void QuickCallsSection(FieldIo& io, Codeplug& doc);
void StatusMessagesSection(FieldIo& io, Codeplug& doc);
void OneKeySection(FieldIo& io, Codeplug& doc);

// Channels, radio IDs, zones, scan lists and the address book.
void ChannelsSection(FieldIo& io, Codeplug& doc);
void RadioIdsSection(FieldIo& io, Codeplug& doc);
void ZonesSection(FieldIo& io, Codeplug& doc);
void ScanListsSection(FieldIo& io, Codeplug& doc);
void AddressBookSection(FieldIo& io, Codeplug& doc);

// The two contact lists and the friend marks. Messages name their entries
// "Contact 5", "Digital contact 96552".
inline constexpr const char* kContactLabel = "Contact";
inline constexpr const char* kDigitalContactLabel = "Digital contact";
void ContactsSection(FieldIo& io, Codeplug& doc);
void DigitalContactsSection(FieldIo& io, Codeplug& doc);
// Forgets the packed digital contacts kept from the last save, so the next
// save packs them afresh (for tests that compare the two).
void DropKeptDigitalContactPacking();
void FriendMarksSection(FieldIo& io, Codeplug& doc);
// Notes the texts of contact `c` (a used entry of the list `label` names,
// numbered by its place) that a read found longer than their fields.
void NoteLongContactTexts(LongTexts& noted, ContactRecord& c, const char* label, const LongContactTexts& longer);

// The remaining lists and blocks.
void PresetMessagesSection(FieldIo& io, Codeplug& doc);
void FmChannelsSection(FieldIo& io, Codeplug& doc);
void GroupListsSection(FieldIo& io, Codeplug& doc);
void EncryptionCodesSection(FieldIo& io, Codeplug& doc);
void RepeaterOffsetsSection(FieldIo& io, Codeplug& doc);
void TwoToneDecodesSection(FieldIo& io, Codeplug& doc);
void AlertTonesSection(FieldIo& io, Codeplug& doc);
void GpsTemplateSection(FieldIo& io, Codeplug& doc);
void AprsSection(FieldIo& io, Codeplug& doc);
void RoamChannelsSection(FieldIo& io, Codeplug& doc);
void RepeaterRangesSection(FieldIo& io, Codeplug& doc);

}  // namespace vq
