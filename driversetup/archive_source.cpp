/*
 * Serves minizip one stream interface over a file descriptor or a memory block.
 * ArchiveSourceFunctions fills the callback table; OpenFn turns the request it gets as a path into
 * an ArchiveSource, and minizip hands that pointer back to the other callbacks until CloseFn
 * deletes it. A descriptor source keeps its position in the kernel, a memory source in its own
 * position field, which is why tell, seek and read branch on isHandle.
 */
#include "archive_source.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "zip_result.h"

namespace ypsetup {

ArchiveSource* OpenArchiveSource(const void* addressOrName, uint32_t length, int kind, uint32_t& code) {
    if (kind < SourceHandle || kind > SourceMemory) {
        code = ZipBadArgument;
        return nullptr;
    }
    auto* source = new ArchiveSource;
    if (kind == SourceMemory) {
        source->block = static_cast<const unsigned char*>(addressOrName);
        source->length = length;
        source->canSeek = true;
        code = ZipOk;
        return source;
    }
    source->isHandle = true;
    if (kind == SourceFileName) {
        source->handle = ::open(static_cast<const char*>(addressOrName), O_RDONLY | O_CLOEXEC);
        if (source->handle < 0) {
            delete source;
            code = ZipOpenFailed;
            return nullptr;
        }
        source->closesHandle = true;
    } else {
        source->handle = *static_cast<const int*>(addressOrName);
    }
    // The position found here becomes offset 0 of the archive: with a descriptor standing at 512,
    // tell gives 0 and a seek to 10 from the start goes to 522. A pipe answers -1, which leaves
    // canSeek false but does not fail the opening.
    const off_t at = ::lseek(source->handle, 0, SEEK_CUR);
    if (at >= 0) {
        source->canSeek = true;
        source->startOffset = static_cast<uint32_t>(at);
    }
    code = ZipOk;
    return source;
}

// Closes a descriptor only if the source opened it; a caller's descriptor stays open where reading
// left it, and a memory block is not freed.
int CloseArchiveSource(ArchiveSource* source) {
    if (!source) return -1;
    if (source->closesHandle) ::close(source->handle);
    delete source;
    return 0;
}

bool ArchiveSourceFailed(const ArchiveSource* source) { return source && source->isHandle && source->readFailed; }

uint32_t ArchiveSourceTell(const ArchiveSource* source) {
    if (!source->isHandle) return source->position;
    if (!source->canSeek) return 0;
    return static_cast<uint32_t>(::lseek(source->handle, 0, SEEK_CUR)) - source->startOffset;
}

int ArchiveSourceSeek(ArchiveSource* source, uint32_t offset, int origin) {
    if (source->isHandle) {
        if (!source->canSeek) return 29;
        switch (origin) {
            case 0: ::lseek(source->handle, off_t(source->startOffset) + offset, SEEK_SET); return 0;
            // The offset arrives unsigned, so the int32_t cast restores its sign before widening:
            // 0xFFFFFFFC becomes -4. Without it the seek would go almost 4 GiB forward.
            case 1: ::lseek(source->handle, off_t(int32_t(offset)), SEEK_CUR); return 0;
            case 2: ::lseek(source->handle, off_t(int32_t(offset)), SEEK_END); return 0;
            default: return 19;
        }
    }
    switch (origin) {
        case 0: source->position = offset; return 0;
        // Unsigned wraparound does the backward moves here: 100 plus 0xFFFFFFFC gives 96. The
        // position may end up past the block, where ArchiveSourceRead finds nothing to copy.
        case 1: source->position += offset; return 0;
        case 2: source->position = source->length + offset; return 0;
        default: return 19;
    }
}

uint32_t ArchiveSourceRead(ArchiveSource* source, void* buffer, uint32_t itemSize, uint32_t itemCount) {
    if (itemSize == 0) return 0;
    // Widened before multiplying, as the product of two 32-bit numbers may need 64 bits.
    const uint64_t wanted = uint64_t(itemSize) * itemCount;
    uint64_t got = 0;
    if (source->isHandle) {
        const ssize_t n = ::read(source->handle, buffer, wanted);
        // A failed read gives 0 items, just like the end of the file; readFailed, which stays set,
        // lets ErrorFn tell the two apart.
        if (n < 0)
            source->readFailed = true;
        else
            got = uint64_t(n);
    } else if (source->position < source->length) {
        got = std::min<uint64_t>(wanted, source->length - source->position);
        std::memcpy(buffer, source->block + source->position, got);
        source->position += uint32_t(got);
    }
    // Counts whole items only: 10 bytes read as items of 4 give 2, although the position has moved
    // by all 10.
    return uint32_t(got / itemSize);
}

namespace {

voidpf ZCALLBACK OpenFn(voidpf, const char* request, int) {
    // The const is cast away because the opening result is written back into the request, which
    // must therefore be a writable object that outlives the call.
    auto* r = reinterpret_cast<ArchiveSourceRequest*>(const_cast<char*>(request));
    return OpenArchiveSource(r->addressOrName, r->length, r->kind, r->code);
}
uLong ZCALLBACK ReadFn(voidpf, voidpf stream, void* buf, uLong size) {
    return ArchiveSourceRead(static_cast<ArchiveSource*>(stream), buf, 1, uint32_t(size));
}
uLong ZCALLBACK WriteFn(voidpf, voidpf, const void*, uLong) { return 0; }
long ZCALLBACK TellFn(voidpf, voidpf stream) { return long(ArchiveSourceTell(static_cast<ArchiveSource*>(stream))); }
long ZCALLBACK SeekFn(voidpf, voidpf stream, uLong offset, int origin) {
    return ArchiveSourceSeek(static_cast<ArchiveSource*>(stream), uint32_t(offset), origin);
}
int ZCALLBACK CloseFn(voidpf, voidpf stream) { return CloseArchiveSource(static_cast<ArchiveSource*>(stream)); }
int ZCALLBACK ErrorFn(voidpf, voidpf stream) { return ArchiveSourceFailed(static_cast<ArchiveSource*>(stream)); }

}  // namespace

zlib_filefunc_def ArchiveSourceFunctions() {
    zlib_filefunc_def functions{};
    functions.zopen_file = OpenFn;
    functions.zread_file = ReadFn;
    functions.zwrite_file = WriteFn;
    functions.ztell_file = TellFn;
    functions.zseek_file = SeekFn;
    functions.zclose_file = CloseFn;
    functions.zerror_file = ErrorFn;
    return functions;
}

}  // namespace ypsetup
