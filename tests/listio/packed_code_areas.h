// The bytes the write's packing makes of the working document for a code
// list, in hexadecimal: each code's record, then the bitmap of codes in use,
// so a test compares what the radio would get before and after a change.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "datamodel/conversions.h"
#include "radioimage/comm_data.h"
#include "radioimage/image_drivers.h"

namespace vq::test {

struct CodeAreas {
    uint32_t records;     // address of the first code's record
    uint32_t recordSize;  // bytes per record
    uint32_t codes;       // records in the list
    uint32_t bitmap;      // address of the bitmap of codes in use
    uint32_t bitmapSize;  // its bytes
};

inline std::vector<std::string> PackedCodeAreas(const CodeAreas& at) {
    CommData().Clear();
    auto doc = NewCodeplug();
    EXPECT_TRUE(CopyCodeplug(WorkingData(), *doc));
    ImageJob job{*doc, CommData().Bytes(), {0, 1}, {}};
    EXPECT_TRUE(PackImage(job));
    const auto hex = [](uint32_t address, uint32_t count) {
        std::string text;
        for (uint32_t a = address; a < address + count; ++a) text += HexByte(CommData()[a]) + " ";
        return text;
    };
    std::vector<std::string> areas;
    for (uint32_t k = 0; k < at.codes; ++k) areas.push_back(hex(at.records + at.recordSize * k, at.recordSize));
    areas.push_back(hex(at.bitmap, at.bitmapSize));
    CommData().Release();
    return areas;
}

}  // namespace vq::test
