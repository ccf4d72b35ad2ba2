// The five-tone editor's form models over a factory document with own ID
// 12345: English texts, recorded messages.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "datamodel/lang_text.h"
#include "platform/message_box.h"
#include "signalling/five_tone_form.h"
#include "support/temp_folder.h"

namespace vq::test {

class FiveToneFixture : public ::testing::Test {
protected:
    TempProgramFolder folder;
    ScopedRecordingMessages messages;

    void SetUp() override {
        InitAllData();
        Data().Own_ID.Set("12345");
        Data().Own_ID_Len = 5;
    }

    static FiveToneData& Data() { return WorkingData().RadioSettings.FiveTone; }
    static std::string Option(int key) { return GetLangText(key, "OPTION"); }
    // Code n (1-based) in use.
    static FiveToneCode& UseCode(int n, const std::string& code, int standard = 0, int period = 70) {
        FiveToneCode& c = Data().Tone_Codes[n - 1];
        c.Valid = 1;
        c.Code.Set(code);
        c.Code_Len = static_cast<uint8_t>(code.size());
        c.Standard = static_cast<uint8_t>(standard);
        c.Period = static_cast<uint8_t>(period);
        return c;
    }
    // The editor as the window opens it.
    static FiveToneForm Open() {
        FiveToneForm form;
        form.Form_Load();
        return form;
    }
};

}  // namespace vq::test
