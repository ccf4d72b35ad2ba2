// Writes a data file with every list the editors edit at capacity (160,000
// digital contacts with texts at their full widths), every value one the
// editors offer and every reference naming an entry in use: fullfile OUT.rdt.
// For trying the program, its start-up and its loads at capacity.
#include <cstdio>
#include <cstring>

#include "datafile/data_file.h"
#include "datamodel/document_state.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "support/usable_document.h"

int main(int argc, char** argv) {
    const char* usage = "Usage: fullfile OUT.rdt\nWrites a data file with every list at capacity.\n";
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(usage, stdout);
        return 0;
    }
    // An option is no file name: a mistyped one would otherwise become a 15 MB file.
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs(usage, stderr);
        return 2;
    }
    vq::ScopedRecordingMessages messages;
    vq::SetSystemCodePage(vq::CodePage::Windows1252);
    vq::test::FillEveryListAsEdited();
    vq::DataFilePath = argv[1];
    if (!vq::StoreDataFile()) {
        for (const std::string& text : messages.Texts()) std::fprintf(stderr, "%s\n", text.c_str());
        return 1;
    }
    std::printf("%s\n", argv[1]);
    return 0;
}
