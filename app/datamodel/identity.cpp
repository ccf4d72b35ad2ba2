/*
 * Stamps the model, data version and band into a settings header and judges those texts when a
 * data file brings them; both use kProductName, so changing it refuses files stamped before.
 */
#include "datamodel/identity.h"

#include "datamodel/band.h"
#include "datamodel/codeplug.h"
#include "datamodel/document_state.h"
#include "platform/codepage.h"

namespace vq {

std::string NormaliseModelName(std::string_view text) { return TrimFixedString(text); }

std::string FormatVersion(std::string_view text) {
    // Counts UTF-16 units, not UTF-8 bytes: "V100" has four, so the point goes in at index 2.
    std::u16string v = Utf8ToUtf16(TrimFixedString(text));
    if (v.size() < 2) return Utf16ToUtf8(v);
    v.insert(v.size() - 2, 1, u'.');
    return Utf16ToUtf8(v);
}

void FillIdentityHeader() { FillIdentityHeader(WorkingData().RadioSettings.Identity); }

void FillIdentityHeader(IdentityHeader& id) {
    id.Model.Set(kProductName);
    id.DataVersion.Set(kDataVersion);
    id.BandVariant = BandVariant;
}

int16_t CheckDataIdentity(std::string_view model, std::string_view version) {
    if (TrimFixedString(model) != kProductName) return kIdentityWrongModel;
    std::string v = TrimFixedString(version);
    if (v == "V100" || v == "V101") return kIdentityOk;
    return kIdentityWrongVersion;
}

}  // namespace vq
