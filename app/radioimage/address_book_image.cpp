// The address book in the image: a slot byte and a use byte per entry and
// 24-byte records holding the call number as packed decimal digits.
#include <span>
#include <string>

#include "datafile/editor_names.h"
#include "datamodel/conversions.h"
#include "datamodel/lang_text.h"
#include "datamodel/visible_text.h"
#include "radioimage/image_converter.h"
#include "radioimage/read_texts.h"
#include "radioimage/text_rooms.h"

namespace vq {
namespace {

constexpr uint32_t kSlots = 0x2900000;
constexpr uint32_t kUseBytes = 0x2900100;
constexpr uint32_t kRecords = 0x2940000;
constexpr uint32_t kRecordSize = 24;
constexpr uint32_t kLengthOffset = 7;
constexpr uint32_t kNameOffset = 8;
constexpr int kNameWidth = kAddressBookNameRoom;
constexpr int kMaxDigits = 14;
constexpr uint32_t kAreaBytes = 128;
// What to do with an entry that holds no digits.
constexpr int32_t kNoDigitsAdvice = 97050;

// The first Number_Len characters of the number, with a 0 after an odd
// count; empty when they are not all decimal digits or the count does not
// fit the number or the record.
std::string NumberDigits(const AddressBookRecord& r) {
    const std::string number = r.Number.Str();
    if (r.Number_Len < 1 || r.Number_Len > kMaxDigits || static_cast<size_t>(r.Number_Len) > number.size()) return {};
    std::string digits = number.substr(0, static_cast<size_t>(r.Number_Len));
    for (char c : digits)
        if (c < '0' || c > '9') return {};
    if (digits.size() % 2 == 1) digits += '0';
    return digits;
}

}  // namespace

bool SetCommDataByCB(ImageJob& job) {
    // The entries have been compacted: they are named as the user sees them.
    const std::span<const AddressBookRecord> shown =
        job.shown ? std::span<const AddressBookRecord>(job.shown->AddressBook) : std::span<const AddressBookRecord>();
    bool packed = true;
    for (uint32_t j = 0; j < kAddressBookCount; ++j) {
        const AddressBookRecord& r = job.doc.AddressBook[j];
        if (!IsUsed(r.Valid)) {
            job.image[kSlots + j] = 0xFF;
            job.image[kUseBytes + j] = 0xFF;
            continue;
        }
        job.image[kSlots + j] = static_cast<uint8_t>(j);
        job.image[kUseBytes + j] = 0x00;
        const uint32_t a = kRecords + kRecordSize * j;
        // A number the record cannot hold fails the write rather than send
        // the entry without its digits; the message names every such entry.
        const std::string digits = NumberDigits(r);
        if (digits.empty()) {
            job.refusals.SetHeading("SetCommDataByCBError_CallID");
            job.refusals.Name(CodeAsTheEditors("Address book entry", ShownEntryNumber(shown, j), "Number",
                                               "\"" + VisibleText(r.Number.U16()) + "\"", r.Number_Len));
            if (r.Number_Len < 1 || r.Number.Str().find_first_of("0123456789") == std::string::npos)
                job.refusals.SetAdvice(GetLangText(kNoDigitsAdvice));
            packed = false;
            continue;
        }
        StoreDigitPairs(job.image, a, digits, static_cast<int>(digits.size() / 2));
        job.image[a + kLengthOffset] = static_cast<uint8_t>(r.Number_Len);
        WriteImageTextPadded(job.image, a + kNameOffset, r.Name.Str(), kNameWidth);
        if (!MarkWritten(KindAddressBook, a, kRecordSize)) return false;
    }
    return MarkWritten(KindAddressBook, kSlots, kAreaBytes) && MarkWritten(KindAddressBook, kUseBytes, kAreaBytes) &&
           packed;
}

bool GetCBFromCommData(ImageJob& job) {
    for (uint32_t i = 0; i < kAddressBookCount; ++i) {
        AddressBookRecord& r = job.doc.AddressBook[i];
        r.Valid = job.image[kUseBytes + i] == 0x00 ? 1 : 0;
        if (r.Valid == 0) continue;
        const uint32_t a = kRecords + kRecordSize * job.image[kSlots + i];
        std::string digits;
        for (uint32_t k = 0; k < kMaxDigits / 2; ++k) digits += HexPadded(job.image[a + k], 2);
        r.Number_Len = job.image[a + kLengthOffset];
        r.Number.Set(digits.substr(0, static_cast<size_t>(r.Number_Len)));
        KeepReadText(job, r.Name, ReadImageTextField(job.image, a + kNameOffset, kNameWidth),
                     TextPlace{"Address book entry", static_cast<int>(i + 1), "Name"});
    }
    return true;
}

}  // namespace vq
