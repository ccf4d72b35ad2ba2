/*
 * Builds zip archives for the tests with minizip and prepares the special entries and times they
 * use. MakeZip writes a file in a temporary folder that vanishes on return, and hands back the
 * bytes.
 */
#include "support/test_zip.h"

#include <zip.h>
#include <zlib.h>

#include <ctime>
#include <stdexcept>

#include "support/temp_tree.h"

namespace ypsetup::test {

std::string MakeZip(const std::vector<TestEntry>& entries) {
    TempTree folder;
    const std::string path = folder / "made.zip";
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) throw std::runtime_error("zipOpen failed");
    for (const TestEntry& e : entries) {
        zip_fileinfo info{};
        info.tmz_date.tm_year = unsigned(e.year);
        // minizip counts months from 0, so January, 1 in the entry, becomes 0.
        info.tmz_date.tm_mon = unsigned(e.month - 1);
        info.tmz_date.tm_mday = unsigned(e.day);
        info.tmz_date.tm_hour = unsigned(e.hour);
        info.tmz_date.tm_min = unsigned(e.minute);
        info.tmz_date.tm_sec = unsigned(e.second);
        info.external_fa = e.external;
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(e.data.data()), uInt(e.data.size()));
        // The high byte of the "made by" value is the host system: host 3 gives 3 * 256 + 20 =
        // 788.
        const int opened =
            zipOpenNewFileInZip4(zip, e.name.c_str(), &info, e.localExtra.empty() ? nullptr : e.localExtra.data(),
                                 uInt(e.localExtra.size()), nullptr, 0, nullptr, Z_DEFLATED, 6, 0, -MAX_WBITS, 8,
                                 Z_DEFAULT_STRATEGY, e.password, crc, (e.host << 8) | 20, 0);
        if (opened != ZIP_OK) throw std::runtime_error("cannot add " + e.name);
        if (!e.data.empty()) zipWriteInFileInZip(zip, e.data.data(), unsigned(e.data.size()));
        zipCloseFileInZip(zip);
    }
    // Writes the central directory, so the file can be read only after this.
    zipClose(zip, nullptr);
    return ReadFile(path);
}

TestEntry LinkEntry(const std::string& name, const std::string& target) {
    TestEntry e;
    e.name = name;
    e.data = target;
    e.host = 3;
    // The Unix mode sits in the upper 16 bits: link type 0120000 plus permissions 0777. The
    // entry's data is the link target.
    e.external = (0120777u << 16);
    return e;
}

std::string ExtendedTimestamp(unsigned flags, const std::vector<int32_t>& times) {
    std::string block = "UT";
    // One flag byte plus four per time, so two times give 9, stored low byte first.
    const unsigned size = 1 + 4 * unsigned(times.size());
    block += char(size & 0xFF);
    block += char(size >> 8);
    block += char(flags);
    for (const int32_t t : times)
        for (int i = 0; i < 4; ++i) block += char((uint32_t(t) >> (8 * i)) & 0xFF);
    return block;
}

int64_t LocalSeconds(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // Lets mktime decide whether daylight saving applies on that date.
    local.tm_isdst = -1;
    return int64_t(std::mktime(&local));
}

}  // namespace ypsetup::test
