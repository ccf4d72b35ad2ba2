/*
 * Runs the document through the section code of the file body, but into a buffer that is thrown
 * away, so that FieldIo can mend and record texts on the way. The list this returns then feeds the
 * message to the user.
 */
#include "datafile/text_intake.h"

#include <new>
#include <string>

#include "datafile/body_sections.h"
#include "datafile/file_body.h"
#include "datamodel/lang_text.h"
#include "platform/message_box.h"

namespace vq {
namespace {

constexpr int kOneTextTaken = 97000;
constexpr int kTextsTaken = 97001;
constexpr int kMoreTexts = 98261;  // "and %1 more"

std::string Fill(std::string text, const std::string& value) {
    if (const size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

}  // namespace

UnstorableTexts TakeTextsAsTheFileHoldsThem(Codeplug& doc) {
    UnstorableTexts taken;
    BodyWriter out;
    FieldIo io(out, kCurrentFileVersion);
    io.MendTexts(&taken);
    for (const BodySection& s : BodySections()) {
        // A value of another kind that the file cannot hold ends its section
        // here; the save names it. The other sections are still mended.
        try {
            s.io(io, doc);
        } catch (const BodyError&) {
        } catch (const std::bad_alloc&) {
        }
        // Only the mending matters: what a section wrote, whole or cut short by an exception, is
        // dropped before the next one starts.
        out.FileImage.clear();
        out.FileCursor = 0;
    }
    return taken;
}

void TellTextsTaken(const UnstorableTexts& taken) {
    if (taken.count == 0) return;
    std::string text = taken.count == 1 ? GetLangText(kOneTextTaken, "OTHER")
                                        : Fill(GetLangText(kTextsTaken, "OTHER"), std::to_string(taken.count));
    for (const std::string& where : taken.first) text += "\n" + where;
    // With a count of 12 and 10 texts listed, the last line speaks of 2 more.
    if (taken.count > static_cast<int>(taken.first.size()))
        text += "\n" + Fill(GetLangText(kMoreTexts, "OTHER"), std::to_string(taken.count - taken.first.size()));
    MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation);
}

}  // namespace vq
