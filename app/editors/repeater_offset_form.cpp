/*
 * Edits one repeater offset held as text in MHz. ReadOffset alone judges the text: IsEmptied uses
 * it to choose between freeing and storing, and WriteBack uses it again for the value and the
 * correction message. No input refuses the store.
 */
#include "editors/repeater_offset_form.h"

#include <cmath>

#include "datamodel/codeplug.h"
#include "datamodel/conversions.h"
#include "datamodel/field_rules.h"
#include "datamodel/fixed_text.h"
#include "datamodel/lang_text.h"
#include "lists/value_formatters.h"
#include "platform/message_box.h"

namespace vq {
namespace {

constexpr int kOffsetListType = 18;
constexpr double kNoOffset = 0.00001;
constexpr double kSmallestOffset = kSmallestRepeaterOffset;
constexpr double kLargestOffset = kLargestRepeaterOffset;

double& Element(int32_t row) { return WorkingData().AutoRepeaterOffsets[static_cast<size_t>(row - 1)].Offset_Fre; }

}  // namespace

RepeaterOffsetForm::RepeaterOffsetForm() : RecordForm(kOffsetListType) {}

RepeaterOffsetForm::Offset RepeaterOffsetForm::ReadOffset(const std::string& text) {
    double d = 0;
    if (!ReadNumber(TrimFixedString(text), d)) return {0, 0};
    // The sign is dropped, so "-0.6" is stored as 0.6.
    d = std::fabs(d);
    if (d < kNoOffset) return {0, 0};
    if (d < kSmallestOffset) return {0, 99023};
    if (d > kLargestOffset) return {kLargestOffset, 99024};
    return {d, 0};
}

void RepeaterOffsetForm::ShowEntry() { Text1 = FormatFreqMHz(Element(Row())); }

// The message key matters too: "0.0005" also reads as 0 but carries 99023, so it goes to
// WriteBack, which reports the correction.
bool RepeaterOffsetForm::IsEmptied() const { return ReadOffset(Text1).mhz == 0 && ReadOffset(Text1).textKey == 0; }

void RepeaterOffsetForm::Free() { Element(Row()) = 0; }

void RepeaterOffsetForm::WriteBack() {
    const Offset o = ReadOffset(Text1);
    if (o.textKey != 0) MsgBox(GetLangText(o.textKey));
    Element(Row()) = o.mhz;
}

}  // namespace vq
