// Cases of what the radio's format cannot carry: each packs a small document
// changed by the case and reads the image back into a document whose values
// differ, then checks what came back.
#pragma once

#include <gtest/gtest.h>

#include <span>

#include "image_state.h"
#include "radioimage/image_drivers.h"

namespace vq::test {

struct LossyCase {
    const char* field;
    void (*set)(Codeplug&);
    bool (*readBack)(const Codeplug&);
};

// fill(cp, false) gives the document sent, fill(cp, true) the one read into.
inline void ExpectLossyCases(std::span<const LossyCase> cases, void (*fill)(Codeplug&, bool before),
                             const TransferTargetFlags& targets = {0, 1}) {
    auto sent = NewCodeplug();
    auto read = NewCodeplug();
    for (const LossyCase& c : cases) {
        fill(*sent, false);
        c.set(*sent);
        fill(*read, true);
        CommData().Clear();
        ImageJob pack{*sent, CommData().Bytes(), targets, {}};
        ASSERT_TRUE(PackImage(pack)) << c.field;
        ModelReadOK = true;
        ImageJob unpack{*read, CommData().Bytes(), targets, {}};
        ASSERT_TRUE(UnpackImage(unpack)) << c.field;
        EXPECT_TRUE(c.readBack(*read)) << c.field;
    }
}

}  // namespace vq::test
