#include "editors/fm_channel_form.h"

#include "datamodel/codeplug.h"
#include "datamodel/conversions.h"
#include "datamodel/lang_text.h"
#include "lists/value_formatters.h"

namespace vq {
namespace {

constexpr int kFmListType = 13;

FmChannel& Element(int32_t row) { return WorkingData().FmChannels[static_cast<size_t>(row - 1)]; }

}  // namespace

FmChannelForm::FmChannelForm() : RecordForm(kFmListType) {}

void FmChannelForm::InitChoiceLists() {
    Combo1 = {GetLangText(21350), GetLangText(21351)};
    const bool vfo = Row() == kVfoRow;
    Combo1Index = vfo ? 0 : 1;
    Combo1Enabled = !vfo;
}

void FmChannelForm::ShowEntry() {
    const bool vfo = Row() == kVfoRow;
    const FmChannel& c = Element(Row());
    loadedText_.clear();
    scanUnshown_ = false;
    if (!IsUsed(c.Valid)) {
        Text1.clear();
        return;
    }
    Text1 = loadedText_ = FormatFixed2(c.Fre);
    // The VFO's choice stays on "off", which is what it stores. A stored
    // value the choice has no entry for shows "off" and stays until chosen.
    if (!vfo) {
        scanUnshown_ = !(c.Scan >= 0 && c.Scan < static_cast<int>(Combo1.size()));
        Combo1Index = scanUnshown_ ? 0 : c.Scan;
    }
}

void FmChannelForm::Combo1_Click(int entry) {
    Combo1Index = entry;
    scanUnshown_ = false;
}

void FmChannelForm::Text1_LostFocus(const std::string& text) { Text1 = FormatFmFreq(text); }

EntryBefore FmChannelForm::NoteBefore() const { return {Element(Row()).Valid}; }

// The FM VFO cannot be emptied: nothing is written for it.
void FmChannelForm::Free() {
    if (Row() != kVfoRow) Element(Row()).Valid = 0;
}

void FmChannelForm::WriteBack() {
    FmChannel& c = Element(Row());
    const bool used = IsUsed(c.Valid);
    double mhz = 0;
    ReadNumber(Text1, mhz);
    if (!used || Text1 != loadedText_) c.Fre = mhz;
    if (!(used && scanUnshown_)) c.Scan = static_cast<int16_t>(Row() == kVfoRow ? 0 : Combo1Index);
    c.Valid = 1;
}

}  // namespace vq
