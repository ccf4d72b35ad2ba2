/*
 * Runs FillEveryList on a scratch document and copies only four lists from it, so `cp` keeps the
 * channels, radio IDs, zones and scan lists of FillFourKinds.
 */
#include "support/full_image_document.h"

#include "support/full_codeplug.h"
#include "support/full_document.h"
#include "support/full_settings.h"

namespace vq::test {

void FillEveryImageList(Codeplug& cp) {
    auto full = NewCodeplug();
    FillEveryList(*full);
    FillFourKinds(cp);
    FillEverySetting(cp);
    cp.Contacts = full->Contacts;
    cp.DigitalContactList = full->DigitalContactList;
    cp.GroupLists = full->GroupLists;
    cp.AddressBook = full->AddressBook;
}

}  // namespace vq::test
