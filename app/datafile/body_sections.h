// The body of a data file: 31 sections in a fixed order, each following the
// previous one without gap or marker. Every section is one function that
// reads or writes its part of the document through FieldIo, so the table
// below is the whole layout; a section whose reader or writer is not built
// yet stands in the table as its empty form.
#pragma once

#include <span>

#include "datafile/field_io.h"
#include "datamodel/codeplug.h"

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

// The default of one-touch entry i (only the fields the file stores).
void ResetOneKeyEntry(OneKeyEntry& e, int i);

}  // namespace vq
