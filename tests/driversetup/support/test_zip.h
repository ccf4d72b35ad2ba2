// Zip archives made at test time with minizip's writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ypsetup::test {

struct TestEntry {
    std::string name;
    std::string data;
    unsigned host = 0;         // 0 DOS, 3 Unix
    uint32_t external = 0x20;  // external attributes
    int year = 2017, month = 6, day = 8, hour = 10, minute = 20, second = 30;
    std::string localExtra;  // raw local extra field
    const char* password = nullptr;
};

// The bytes of an archive holding `entries` in order.
std::string MakeZip(const std::vector<TestEntry>& entries);

// A Unix-made link entry pointing at `target`.
TestEntry LinkEntry(const std::string& name, const std::string& target);

// A "UT" extended timestamp block with these flags and times in order.
std::string ExtendedTimestamp(unsigned flags, const std::vector<int32_t>& times);

// The DOS time of an entry as local time, in seconds since 1970.
int64_t LocalSeconds(int year, int month, int day, int hour, int minute, int second);

}  // namespace ypsetup::test
