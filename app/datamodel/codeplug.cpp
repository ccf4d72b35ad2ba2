#include "datamodel/codeplug.h"

#include <new>

#include "datamodel/band.h"
#include "datamodel/document_state.h"
#include "datamodel/identity.h"
#include "platform/message_box.h"

namespace vq {
namespace {

bool g_copyFault = false;

std::unique_ptr<Codeplug>& WorkingPtr() {
    static std::unique_ptr<Codeplug> p = NewCodeplug();
    return p;
}
std::unique_ptr<Codeplug>& SavedPtr() {
    static std::unique_ptr<Codeplug> p = NewCodeplug();
    return p;
}

}  // namespace

std::unique_ptr<Codeplug> NewCodeplug() { return std::make_unique<Codeplug>(); }

Codeplug& WorkingData() { return *WorkingPtr(); }
Codeplug& SavedData() { return *SavedPtr(); }

bool CopyCodeplug(const Codeplug& from, Codeplug& to) {
    if (&from == &to) return true;
    // Only the recording contents allocate; stage them first so that a failure
    // leaves `to` untouched, then copy the plain parts, which cannot fail.
    std::vector<RecordingContent> contents;
    try {
        if (g_copyFault) throw std::bad_alloc();
        contents = from.RecordingContents;
    } catch (const std::bad_alloc&) {
        return false;
    }
    static_cast<CodeplugLists&>(to) = static_cast<const CodeplugLists&>(from);
    to.RecordingContents.swap(contents);
    return true;
}

bool TakeDataSnapshot() {
    FillIdentityHeader();
    if (!CopyCodeplug(WorkingData(), SavedData())) {
        MsgBox("GetCurAllData_Error");
        return false;
    }
    return true;
}

bool RestoreDataSnapshot() {
    if (!CopyCodeplug(SavedData(), WorkingData())) return false;
    const IdentityHeader& id = WorkingData().RadioSettings.Identity;
    ProductName = id.Model.Str();
    BandVariant = id.BandVariant;
    BandText = GetBandRangeText(BandVariant);
    ParseBandString();
    return true;
}

void SetCopyFaultForTest(bool fail) { g_copyFault = fail; }

}  // namespace vq
