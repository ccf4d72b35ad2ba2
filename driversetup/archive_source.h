// The byte stream the zip reader reads through: an open file descriptor, a
// file opened by name, or a memory block. Positions and sizes are unsigned
// 32-bit, as the carried archives are small.
#pragma once

#include <ioapi.h>

#include <cstdint>

namespace ypsetup {

enum ArchiveSourceKind { SourceHandle = 1, SourceFileName = 2, SourceMemory = 3 };

struct ArchiveSource {
    bool isHandle = false;                 // kinds 1 and 2
    bool canSeek = false;                  // the descriptor answered a position query; memory: always
    int handle = -1;                       // kinds 1 and 2
    bool readFailed = false;               // a descriptor read failed
    uint32_t startOffset = 0;              // descriptor position when the source was made
    bool closesHandle = false;             // kind 2 only: the source opened the descriptor itself
    const unsigned char* block = nullptr;  // kind 3, not owned
    uint32_t length = 0;                   // kind 3
    uint32_t position = 0;                 // kind 3
};

// Kind 1: `addressOrName` points to an int file descriptor (used as it is,
// never closed). Kind 2: a file name. Kind 3: the block of `length` bytes.
// Stores 0, ZipBadArgument or ZipOpenFailed in `code`.
ArchiveSource* OpenArchiveSource(const void* addressOrName, uint32_t length, int kind, uint32_t& code);
int CloseArchiveSource(ArchiveSource* source);
bool ArchiveSourceFailed(const ArchiveSource* source);
uint32_t ArchiveSourceTell(const ArchiveSource* source);
// Origin 0 start, 1 current, 2 end. 0 on success, 19 for another origin,
// 29 for a descriptor that cannot seek.
int ArchiveSourceSeek(ArchiveSource* source, uint32_t offset, int origin);
uint32_t ArchiveSourceRead(ArchiveSource* source, void* buffer, uint32_t itemSize, uint32_t itemCount);

// What the reader hands to minizip's open function in place of a file name;
// the open function leaves its code here.
struct ArchiveSourceRequest {
    const void* addressOrName = nullptr;
    uint32_t length = 0;
    int kind = 0;
    uint32_t code = 0;
};

// minizip's file functions over ArchiveSource; pass an ArchiveSourceRequest
// as the path of unzOpen2.
zlib_filefunc_def ArchiveSourceFunctions();

}  // namespace ypsetup
