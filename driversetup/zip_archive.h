// The handle-based archive layer the installer unpacks its archives with.
// Every call stores its result in ZipLastError (reader or writer half) and
// returns it.
#pragma once

#include <cstdint>
#include <string>

#include "archive_source.h"
#include "zip_entry.h"
#include "zip_reader.h"
#include "zip_result.h"

namespace ypsetup {

struct ZipWriter;  // archive creation: never made by the installer

struct ZipHandle {
    int kind = 1;  // 1 reader, 2 writer
    ZipReader* reader = nullptr;
    ZipWriter* writer = nullptr;
};

// Opens an archive over a source (kinds of ArchiveSourceKind); relative
// extraction targets land in `root` (the current directory when empty).
// Returns no handle on failure.
ZipHandle* OpenZipSource(const void* addressOrName, uint32_t length, int kind, const char* password,
                         const std::string& root = {});
ZipHandle* OpenZipArchive(const char* fileName, const char* password, const std::string& root = {});
// Index -1 gives the number of entries in `entry.index`.
ZipResult GetZipEntry(ZipHandle* handle, int index, ZipEntry& entry);
ZipResult UnzipEntry(ZipHandle* handle, int index, void* target, uint32_t length, int targetKind);
ZipResult UnzipEntryToFile(ZipHandle* handle, int index, const char* fileName);
ZipResult CloseZipArchive(ZipHandle* handle);
bool IsZipWriterHandle(const ZipHandle* handle);
ZipResult CloseZipWriter(ZipHandle* handle);

}  // namespace ypsetup
