/*
 * Builds small ZIP archives in memory and checks how the reader lists, describes and extracts
 * their entries, and which code each failure gives. A test opens a handle, asks GetZipEntry about
 * entries by index, may unpack them to a file, a buffer or a descriptor, and closes the handle
 * itself. A failed open returns null and leaves its code in ZipLastError, which keeps reader and
 * writer codes apart; the other calls return theirs. Extraction goes into a TempTree, whose
 * listing shows what was created.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

#include "support/temp_tree.h"
#include "support/test_zip.h"
#include "zip_archive.h"

using namespace ypsetup;
using namespace ypsetup::test;

namespace {

// Opens archive bytes held in memory; relative targets land in `root`.
ZipHandle* OpenBytes(const std::string& bytes, const std::string& root = {}) {
    return OpenZipSource(bytes.data(), uint32_t(bytes.size()), SourceMemory, nullptr, root);
}

std::string RandomBytes(size_t n) {
    // The fixed seed gives the same bytes on every run. Random bytes hardly compress, so the
    // packed data stays about as long as the input, which the damage test relies on.
    std::mt19937 random(7);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = char(random() & 0xFF);
    return bytes;
}

int64_t ModificationSeconds(const std::string& path) {
    struct stat st {};
    // A missing file gives -1, which matches none of the expected times.
    return ::stat(path.c_str(), &st) == 0 ? int64_t(st.st_mtim.tv_sec) : -1;
}

// FileTime counts 100-nanosecond ticks from 1601, so seconds are multiplied by 10,000,000 and
// moved by the 11,644,473,600 seconds between 1601 and 1970.
FileTime AsFileTime(int64_t unixSeconds) { return FileTime(unixSeconds * 10000000 + 116444736000000000LL); }

}  // namespace

TEST(ZipEntries, CountAndIndexesOutOfRange) {
    const std::string zip = MakeZip({{.name = "a.txt", .data = "alpha"}, {.name = "b.txt", .data = "beta"}});
    ZipHandle* handle = OpenBytes(zip);
    ASSERT_NE(handle, nullptr);

    ZipEntry entry;
    // Leftover values show that the call below resets the other fields and does not only set the
    // index.
    entry.name = "stale";
    entry.uncompressedSize = 99;
    // Index -1 asks about the archive as a whole and returns the number of entries in entry.index.
    EXPECT_EQ(GetZipEntry(handle, -1, entry), ZipOk);
    EXPECT_EQ(entry.index, 2);
    EXPECT_EQ(entry.name, "");
    EXPECT_EQ(entry.uncompressedSize, 0);
    EXPECT_EQ(entry.compressedSize, 0);

    EXPECT_EQ(GetZipEntry(handle, 1, entry), ZipOk);
    EXPECT_EQ(entry.index, 1);
    EXPECT_EQ(entry.name, "b.txt");
    EXPECT_EQ(entry.uncompressedSize, 4);

    // With two entries, 2 is the first index past the end; -2 shows that -1 is the only negative
    // index with a meaning.
    EXPECT_EQ(GetZipEntry(handle, 2, entry), ZipBadArgument);
    EXPECT_EQ(GetZipEntry(handle, -2, entry), ZipBadArgument);
    EXPECT_EQ(ZipLastError.reader, ZipBadArgument);

    // The entry is cleared even when the call fails on a null handle, so no old index survives.
    entry.index = 5;
    EXPECT_EQ(GetZipEntry(nullptr, 0, entry), ZipBadArgument);
    EXPECT_EQ(entry.index, 0);
    EXPECT_EQ(CloseZipArchive(handle), ZipOk);
    EXPECT_EQ(CloseZipArchive(nullptr), ZipBadArgument);
}

TEST(ZipEntries, StoredNamesAreCleaned) {
    // In effect a drive, leading slashes and a folder followed by ".." are removed. Backslashes
    // count as separators but are not rewritten, as "server\x" shows. In "x/../../y" the first
    // ".." uses up x and the second has nothing left to remove, so it stays.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"C:\\dir\\..\\x/y.txt", "x/y.txt"},  {"/a/../b", "b"},      {"a\\..\\b", "b"},
        {"\\\\server\\x", "server\\x"},       {"x/../../y", "../y"},  // left for extraction to refuse
        {"plain/name.txt", "plain/name.txt"},
    };
    std::vector<TestEntry> entries;
    for (const auto& [stored, cleaned] : cases) entries.push_back({.name = stored, .data = "x"});
    const std::string zip = MakeZip(entries);
    ZipHandle* handle = OpenBytes(zip);
    ASSERT_NE(handle, nullptr);
    for (size_t i = 0; i < cases.size(); ++i) {
        ZipEntry entry;
        ASSERT_EQ(GetZipEntry(handle, int(i), entry), ZipOk);
        EXPECT_EQ(entry.name, cases[i].second) << cases[i].first;
    }
    CloseZipArchive(handle);
}

TEST(ZipEntries, AttributesFollowTheHost) {
    struct Case {
        unsigned host;
        uint32_t external;
        uint32_t attributes;
    };
    // For host 3 the Unix mode sits in the upper 16 bits: 0x81A4 is a regular file with mode 0644,
    // and 0x8124 is mode 0444, which has no write bit and so becomes read-only. The rows for hosts
    // 0 and 11 use the low DOS bits: 0x21 is read-only plus archive, and 0x16 is hidden, system
    // and folder.
    const Case cases[] = {
        {3, 0x41ED0000, AttrFolder | AttrArchive},    // Unix folder, writable
        {0, 0x21, AttrReadOnly | AttrArchive},        // DOS read-only
        {3, 0x81A40000, AttrArchive},                 // Unix file 0644
        {3, 0x81240000, AttrReadOnly | AttrArchive},  // Unix file 0444
        {11, 0x16, AttrHidden | AttrSystem | AttrFolder},
    };
    std::vector<TestEntry> entries;
    for (const Case& c : cases)
        entries.push_back({.name = "e" + std::to_string(entries.size()), .host = c.host, .external = c.external});
    const std::string zip = MakeZip(entries);
    ZipHandle* handle = OpenBytes(zip);
    ASSERT_NE(handle, nullptr);
    for (size_t i = 0; i < std::size(cases); ++i) {
        ZipEntry entry;
        ASSERT_EQ(GetZipEntry(handle, int(i), entry), ZipOk);
        EXPECT_EQ(entry.attributes, cases[i].attributes) << "host " << cases[i].host << " row " << i;
    }
    CloseZipArchive(handle);
}

TEST(ZipEntries, TimesComeFromTheDosTimeAndTheExtendedTimestamp) {
    TempTree tree;
    // Both differ from the DOS time below and from each other, so a mixed-up field would show.
    const int32_t modified = 1500000000, accessed = 1600000000;
    // DOS times have steps of two seconds, so an even second such as 58 survives storage exactly.
    TestEntry stamped{.name = "stamped.txt",
                      .data = "s",
                      .year = 2016,
                      .month = 2,
                      .day = 29,
                      .hour = 23,
                      .minute = 59,
                      .second = 58};
    // A foreign record comes first: the id "xy", the little-endian length 2 and two bytes, which
    // the reader must step over to reach the timestamp. Flags 0x03 announce modification and
    // access time only, so the creation time is still the DOS time. The explicit length 2 keeps
    // the NUL in the string.
    stamped.localExtra = "xy" + std::string("\x02\x00", 2) + "zz" + ExtendedTimestamp(0x03, {modified, accessed});
    const TestEntry plain{.name = "plain.txt", .data = "p", .year = 2017, .month = 7, .day = 31, .hour = 8};
    const std::string zip = MakeZip({stamped, plain});
    ZipHandle* handle = OpenBytes(zip, tree.path());
    ASSERT_NE(handle, nullptr);

    const FileTime dos = AsFileTime(LocalSeconds(2016, 2, 29, 23, 59, 58));
    ZipEntry entry;
    ASSERT_EQ(GetZipEntry(handle, 0, entry), ZipOk);
    EXPECT_EQ(entry.modificationTime, AsFileTime(modified));
    EXPECT_EQ(entry.accessTime, AsFileTime(accessed));
    EXPECT_EQ(entry.creationTime, dos);

    ASSERT_EQ(GetZipEntry(handle, 1, entry), ZipOk);
    // The entry sets nothing finer than the hour, so 20 minutes and 30 seconds are TestEntry's
    // defaults. Without an extended timestamp all three times come from the DOS time.
    const FileTime plainTime = AsFileTime(LocalSeconds(2017, 7, 31, 8, 20, 30));
    EXPECT_EQ(entry.modificationTime, plainTime);
    EXPECT_EQ(entry.accessTime, plainTime);
    EXPECT_EQ(entry.creationTime, plainTime);

    // Extraction gives the files those times.
    ASSERT_EQ(UnzipEntryToFile(handle, 0, "stamped.txt"), ZipOk);
    ASSERT_EQ(UnzipEntryToFile(handle, 1, "plain.txt"), ZipOk);
    EXPECT_EQ(ModificationSeconds(tree / "stamped.txt"), modified);
    EXPECT_EQ(ModificationSeconds(tree / "plain.txt"), LocalSeconds(2017, 7, 31, 8, 20, 30));
    CloseZipArchive(handle);
}

TEST(ZipExtraction, NestedNamesCreateTheirFoldersFirst) {
    TempTree tree;
    const std::string root = tree / "root";  // missing: made by the extraction
    const std::string zip = MakeZip({
        {.name = "sub/dir/f.txt", .data = "nested"},
        {.name = "empty/", .external = 0x10},
        {.name = "sub\\back\\g.txt", .data = "backslashes"},
    });
    ZipHandle* handle = OpenBytes(zip, root);
    ASSERT_NE(handle, nullptr);
    for (int i = 0; i < 3; ++i) {
        ZipEntry entry;
        ASSERT_EQ(GetZipEntry(handle, i, entry), ZipOk);
        // The reported name serves as the relative target. For the third entry it contains
        // backslashes, which must act as folder separators for sub/back to appear.
        EXPECT_EQ(UnzipEntryToFile(handle, i, entry.name.c_str()), ZipOk) << entry.name;
    }
    CloseZipArchive(handle);
    EXPECT_EQ(ListTree(tree.path()), (std::set<std::string>{"root/", "root/sub/", "root/sub/dir/", "root/sub/dir/f.txt",
                                                            "root/empty/", "root/sub/back/", "root/sub/back/g.txt"}));
    EXPECT_EQ(ReadFile(root + "/sub/dir/f.txt"), "nested");
}

TEST(ZipExtraction, EverySourceAndTargetGivesTheOriginalBytes) {
    TempTree tree;
    const std::string big = RandomBytes(40000);  // streams through more than one buffer
    const std::string zip = MakeZip({{.name = "big.bin", .data = big}, {.name = "small.txt", .data = "small"}});
    const std::string prefix(100, 'P');  // a descriptor source counts from where it stood
    WriteFile(tree / "archive.zip", zip);
    WriteFile(tree / "prefixed.zip", prefix + zip);

    const int prefixed = ::open((tree / "prefixed.zip").c_str(), O_RDONLY);
    ASSERT_GE(prefixed, 0);
    ::lseek(prefixed, off_t(prefix.size()), SEEK_SET);
    const std::string archivePath = tree / "archive.zip";
    struct Source {
        const char* name;
        ZipHandle* handle;
    };
    // A descriptor is passed by address with length 0, while a memory source needs its byte count.
    // The three handles are open together and unpack into the same root in turn.
    const Source sources[] = {
        {"memory", OpenBytes(zip, tree.path())},
        {"file name", OpenZipArchive(archivePath.c_str(), nullptr, tree.path())},
        {"descriptor", OpenZipSource(&prefixed, 0, SourceHandle, nullptr, tree.path())},
    };
    for (const Source& source : sources) {
        SCOPED_TRACE(source.name);
        ASSERT_NE(source.handle, nullptr);
        ASSERT_EQ(UnzipEntryToFile(source.handle, 0, "out.bin"), ZipOk);
        // Compared inside EXPECT_TRUE so that a mismatch does not print 40,000 binary bytes.
        EXPECT_TRUE(ReadFile(tree / "out.bin") == big);

        // Into memory in parts: ZipMoreData until the last part.
        std::string joined;
        char part[7000];
        ZipResult result = ZipMoreData;
        int calls = 0;
        // Parts of 7000 bytes need 6 calls: five return ZipMoreData and bring 35,000 bytes, and
        // the sixth brings the last 5000 with ZipOk. The bound of 20 ends the loop if the reader
        // never finishes. Once the result changes, calls++ is no longer evaluated, so the count
        // stays at 6.
        while (result == ZipMoreData && calls++ < 20) {
            // Clearing the buffer keeps bytes of the part before from passing for new ones.
            std::fill(std::begin(part), std::end(part), 0);
            result = UnzipEntry(source.handle, 0, part, sizeof part, TargetMemory);
            // The result code carries no byte count, so the size of the part follows from what is
            // still missing.
            const size_t got = std::min(sizeof part, big.size() - joined.size());
            joined.append(part, got);
        }
        EXPECT_EQ(result, ZipOk);
        EXPECT_EQ(calls, 6);
        EXPECT_TRUE(joined == big);

        // Into an open descriptor, which stays open.
        const int out = ::open((tree / "fd.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The target parameter is not const, hence the cast on the descriptor's address.
        ASSERT_EQ(UnzipEntry(source.handle, 1, const_cast<int*>(&out), 0, TargetHandle), ZipOk);
        // Succeeds only on an open descriptor, and lands right after the extracted text, which
        // gives "small!".
        EXPECT_EQ(::write(out, "!", 1), 1);
        ::close(out);
        EXPECT_EQ(ReadFile(tree / "fd.txt"), "small!");
        EXPECT_EQ(CloseZipArchive(source.handle), ZipOk);
    }
    ::close(prefixed);
}

TEST(ZipHandles, WriterCallsOnAReaderAreRefusedAndLeaveItOpen) {
    const std::string zip = MakeZip({{.name = "a.txt", .data = "alpha"}});
    ZipHandle* handle = OpenBytes(zip);
    ASSERT_NE(handle, nullptr);
    EXPECT_FALSE(IsZipWriterHandle(handle));
    EXPECT_FALSE(IsZipWriterHandle(nullptr));
    // A handle of the other kind has its own code, distinct from that of a null handle. The
    // refused close must not release the reader, which is used again below.
    EXPECT_EQ(CloseZipWriter(handle), ZipWrongKind);
    EXPECT_EQ(ZipLastError.writer, ZipWrongKind);
    EXPECT_EQ(CloseZipWriter(nullptr), ZipBadArgument);

    ZipEntry entry;
    EXPECT_EQ(GetZipEntry(handle, 0, entry), ZipOk);  // still open
    EXPECT_EQ(entry.name, "a.txt");
    EXPECT_EQ(CloseZipArchive(handle), ZipOk);
}

TEST(ZipBadInput, EachFailureHasItsCode) {
    TempTree tree;
    const std::string good = MakeZip({{.name = "a.txt", .data = RandomBytes(3000)}});

    // Unopenable sources.
    EXPECT_EQ(OpenZipArchive((tree / "missing.zip").c_str(), nullptr), nullptr);
    EXPECT_EQ(ZipLastError.reader, ZipOpenFailed);
    // The bytes are a valid archive, so the failure comes from the source kind 4 alone.
    EXPECT_EQ(OpenZipSource(good.data(), uint32_t(good.size()), 4, nullptr), nullptr);
    EXPECT_EQ(ZipLastError.reader, ZipBadArgument);
    // The central directory stands at the end of a ZIP, so the first half lacks it and already
    // fails to open.
    const std::string half = good.substr(0, good.size() / 2);
    EXPECT_EQ(OpenBytes(half), nullptr);
    EXPECT_EQ(ZipLastError.reader, ZipOpenFailed);
    // The reader has to reach the directory at the end, which a pipe cannot seek to.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    EXPECT_EQ(OpenZipSource(&pipeEnds[0], 0, SourceHandle, nullptr), nullptr);
    EXPECT_EQ(ZipLastError.reader, ZipNotSeekable);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);

    // Entries that open but do not extract; no half-written file stays.
    struct Case {
        const char* what;
        std::string bytes;
        ZipResult describe;
        ZipResult extract;
    };
    std::string damaged = good;
    // The local header takes 30 bytes and the name a.txt 5, so 200 bytes further is well within
    // the roughly 3000 bytes of data.
    damaged[30 + 5 + 200] ^= 0x55;  // inside the compressed data of a.txt
    std::string wrongHeader = good;
    // Offset 14 is the checksum field of the local header; the data and the directory stay intact.
    wrongHeader[14] ^= 0x01;  // the local header's checksum disagrees with the directory
    const Case cases[] = {
        {"damaged data", damaged, ZipOk, ZipInflateFailed},
        {"local header", wrongHeader, ZipCorrupt, ZipCorrupt},
        {"encrypted", MakeZip({{.name = "a.txt", .data = "secret", .password = "pw"}}), ZipOk, ZipPasswordWrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZipHandle* handle = OpenBytes(c.bytes, tree.path());
        ASSERT_NE(handle, nullptr);
        ZipEntry entry;
        EXPECT_EQ(GetZipEntry(handle, 0, entry), c.describe);
        EXPECT_EQ(UnzipEntryToFile(handle, 0, "a.txt"), c.extract);
        char block[4096];  // more than the entry: one read reaches its end
        if (c.describe == ZipOk) {
            EXPECT_EQ(UnzipEntry(handle, 0, block, sizeof block, TargetMemory), c.extract);
        }
        // Repeating the call shows that a failed extraction leaves the handle usable and gives the
        // same code again.
        EXPECT_EQ(UnzipEntryToFile(handle, 0, "a.txt"), c.extract);
        // Here 4 is the target kind, refused as an argument before the entry's own fault counts.
        EXPECT_EQ(UnzipEntry(handle, 0, block, 0, 4), ZipBadArgument);
        // These archives hold one entry, so index 1 is already out of range.
        EXPECT_EQ(UnzipEntryToFile(handle, 1, "a.txt"), ZipBadArgument);
        CloseZipArchive(handle);
        // Checked for each case, since all of them share one tree and the next must start from an
        // empty folder.
        EXPECT_TRUE(ListTree(tree.path()).empty());
    }
}
