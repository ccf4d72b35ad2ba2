// Writes a data file with every list the file carries at capacity (160,000
// digital contacts with texts at their full widths), the largest file a save
// produces: fullfile OUT.rdt. For trying start-up and loads at capacity.
#include <cstdio>

#include "datafile/data_file.h"
#include "datamodel/codeplug.h"
#include "datamodel/document_state.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "support/full_document.h"

int main(int argc, char** argv) {
    // An option is no file name: "--help" would otherwise become a 15 MB file.
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: fullfile OUT.rdt\n");
        return 2;
    }
    vq::ScopedRecordingMessages messages;
    vq::SetSystemCodePage(vq::CodePage::Windows1252);
    vq::test::FillEveryList(vq::WorkingData());
    vq::DataFilePath = argv[1];
    if (!vq::StoreDataFile()) {
        for (const std::string& text : messages.Texts()) std::fprintf(stderr, "%s\n", text.c_str());
        return 1;
    }
    std::printf("%s\n", argv[1]);
    return 0;
}
