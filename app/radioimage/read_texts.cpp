#include "radioimage/read_texts.h"

#include <utility>

#include "datafile/field_io.h"

namespace vq {

void NoteLongRead(ImageJob& job, const void* field, std::u16string_view read, size_t room, const TextPlace& place) {
    if (!job.longTexts) return;
    std::u16string whole = TrimFixedString(read);
    if (whole.size() <= room) return;
    std::string where = place.label;
    if (place.number >= 0) where += " " + std::to_string(place.number);
    where += std::string(": ") + place.field;
    job.longTexts->Add(field, std::move(whole), std::move(where));
}

}  // namespace vq
