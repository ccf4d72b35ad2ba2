/*
 * Owns the three documents of the run: working, saved and scratch. Copies between documents go in
 * two stages: the recording contents, which allocate, are copied aside first, and only then are
 * the plain bytes copied and the contents swapped in, which cannot fail. TakeDataSnapshot and
 * RestoreDataSnapshot move the data between the working and saved copies on this basis.
 */
#include "datamodel/codeplug.h"

#include <cstring>
#include <new>
#include <type_traits>

#include "datamodel/band.h"
#include "datamodel/copy_steps.h"
#include "datamodel/document_state.h"
#include "datamodel/identity.h"
#include "platform/large_block.h"
#include "platform/message_box.h"

namespace vq {
namespace {

std::unique_ptr<Codeplug>& WorkingPtr() {
    static std::unique_ptr<Codeplug> p = NewCodeplug();
    return p;
}
std::unique_ptr<Codeplug>& SavedPtr() {
    static std::unique_ptr<Codeplug> p = NewCodeplug();
    return p;
}

std::unique_ptr<Codeplug>& ScratchPtr() {
    // Starts out null; ScratchDocument fills it, so that running out of memory can be answered
    // with null there.
    static std::unique_ptr<Codeplug> p;
    return p;
}

// Goes up on each successful ScratchDocument call and on each release, so a holder that remembered
// 5 and now reads 6 knows the document is no longer its own.
uint64_t g_scratchUse = 0;

// Only the recording contents allocate; staged first, a failure leaves the
// target untouched.
bool StageContents(const Codeplug& from, std::vector<RecordingContent>& contents) {
    try {
        BeforeContentsCopy();
        contents = from.RecordingContents;
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace

void* Codeplug::operator new(std::size_t bytes) { return AllocateLargeBlock(bytes); }
void Codeplug::operator delete(void* p, std::size_t bytes) noexcept { FreeLargeBlock(p, bytes); }

std::unique_ptr<Codeplug> NewCodeplug() { return std::make_unique<Codeplug>(); }

Codeplug& WorkingData() { return *WorkingPtr(); }
Codeplug& SavedData() { return *SavedPtr(); }

Codeplug* ScratchDocument() {
    std::unique_ptr<Codeplug>& scratch = ScratchPtr();
    try {
        if (!scratch) scratch = NewCodeplug();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    ++g_scratchUse;
    return scratch.get();
}

uint64_t ScratchDocumentUse() { return g_scratchUse; }

void ReleaseScratchDocument() {
    ScratchPtr().reset();
    ++g_scratchUse;
}

void CopyCodeplugLists(const CodeplugLists& from, CodeplugLists& to) noexcept {
    static_assert(std::is_trivially_copyable_v<CodeplugLists>);
    // Byte for byte, padding included, so copies compare equal with SameBytes.
    if (&from != &to) std::memcpy(static_cast<void*>(&to), &from, sizeof(CodeplugLists));
}

bool CopyCodeplug(const Codeplug& from, Codeplug& to) {
    if (&from == &to) return true;
    std::vector<RecordingContent> contents;
    if (!StageContents(from, contents)) return false;
    CopyCodeplugLists(from, to);
    // After the swap the old contents of the target sit in the local vector and are freed on
    // return.
    to.RecordingContents.swap(contents);
    return true;
}

bool SameListBytes(const CodeplugLists& a, const CodeplugLists& b) {
    // Compares padding too, so two lists with equal fields can still differ here unless one was
    // copied from the other bytewise.
    return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof(CodeplugLists)) == 0;
}

bool SameBytes(const Codeplug& a, const Codeplug& b) {
    return SameListBytes(a, b) && a.RecordingContents == b.RecordingContents;
}

bool PrepareSnapshot(StagedSnapshot& staged) { return StageContents(WorkingData(), staged.contents); }

void CommitSnapshot(StagedSnapshot& staged) noexcept {
    CopyCodeplugLists(WorkingData(), SavedData());
    SavedData().RecordingContents.swap(staged.contents);
}

bool TakeDataSnapshot() {
    // Comes before the copy so that the saved document carries the same header; the working header
    // stays stamped if the copy fails.
    FillIdentityHeader();
    StagedSnapshot staged;
    if (!PrepareSnapshot(staged)) {
        MsgBox("GetCurAllData_Error");
        return false;
    }
    CommitSnapshot(staged);
    return true;
}

bool RestoreDataSnapshot() {
    if (!CopyCodeplug(SavedData(), WorkingData())) return false;
    const IdentityHeader& id = WorkingData().RadioSettings.Identity;
    ProductName = id.Model.Str();
    BandVariant = id.BandVariant;
    // BandText must be set before ParseBandString, which reads it to update BandRanges.
    BandText = GetBandRangeText(BandVariant);
    ParseBandString();
    return true;
}

}  // namespace vq
