/*
 * Hands out heap-allocated handles over a ZipReader: opening creates reader and handle together,
 * entries are described or extracted through the handle, and closing frees both. The kind field is
 * checked before the reader or writer pointer is used, so a call on the wrong sort of handle ends
 * with a code. Results go through two helpers that record them in ZipLastError, one global shared
 * by all handles, so a later call overwrites the earlier code.
 */
#include "zip_archive.h"

namespace ypsetup {

ZipLastErrors ZipLastError;

struct ZipWriter {};

namespace {
ZipResult Reader(ZipResult code) { return ZipLastError.reader = code; }
ZipResult Writer(ZipResult code) { return ZipLastError.writer = code; }
}  // namespace

ZipHandle* OpenZipSource(const void* addressOrName, uint32_t length, int kind, const char* password,
                         const std::string& root) {
    auto* reader = new ZipReader(password);
    if (Reader(reader->Open(addressOrName, length, kind, root)) != ZipOk) {
        // The code was recorded before this point, so a caller that gets null still finds the
        // cause in ZipLastError.reader.
        delete reader;
        return nullptr;
    }
    return new ZipHandle{1, reader, nullptr};
}

ZipHandle* OpenZipArchive(const char* fileName, const char* password, const std::string& root) {
    return OpenZipSource(fileName, 0, 2, password, root);
}

ZipResult GetZipEntry(ZipHandle* handle, int index, ZipEntry& entry) {
    // Cleared ahead of the checks, so a failed call leaves no index, name or unpacked size of an
    // earlier entry.
    entry.index = 0;
    entry.name.clear();
    entry.uncompressedSize = 0;
    if (!handle) return Reader(ZipBadArgument);
    if (handle->kind != 1) return Reader(ZipWrongKind);
    return Reader(handle->reader->GetEntry(index, entry));
}

ZipResult UnzipEntry(ZipHandle* handle, int index, void* target, uint32_t length, int targetKind) {
    if (!handle) return Reader(ZipBadArgument);
    if (handle->kind != 1) return Reader(ZipWrongKind);
    return Reader(handle->reader->Extract(index, target, length, targetKind));
}

ZipResult UnzipEntryToFile(ZipHandle* handle, int index, const char* fileName) {
    return UnzipEntry(handle, index, const_cast<char*>(fileName), 0, TargetFileName);
}

ZipResult CloseZipArchive(ZipHandle* handle) {
    if (!handle) return Reader(ZipBadArgument);
    if (handle->kind != 1) return Reader(ZipWrongKind);
    const ZipResult result = handle->reader->Close();
    delete handle->reader;
    delete handle;
    return Reader(result);
}

bool IsZipWriterHandle(const ZipHandle* handle) { return handle && handle->kind == 2; }

ZipResult CloseZipWriter(ZipHandle* handle) {
    if (!handle) return Writer(ZipBadArgument);
    if (handle->kind != 2) return Writer(ZipWrongKind);
    delete handle->writer;
    delete handle;
    return Writer(ZipOk);
}

}  // namespace ypsetup
