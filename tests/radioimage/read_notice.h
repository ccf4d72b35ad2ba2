// The message a radio read or a load gives when it changed values so the
// document can be saved and written back, as the tests expect it word for
// word, and what a load or a read says of the values it kept though the
// write refuses them (address-book entries without digits, a short
// five-tone own ID).
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "datafile/document_intake.h"
#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "platform/message_box.h"
#include "radioimage/read_texts.h"

namespace vq::test {

// The kinds of change a read's message names, one line each.
inline constexpr int kReadTextCut = 97032;
inline constexpr int kReadCode127 = 97033;
inline constexpr int kReadLengthCut = 97034;
inline constexpr int kReadNewValue = 97035;
inline constexpr int kReadCodeCut = 97038;
inline constexpr int kReadUnlisted = 97039;

// `count` values changed, of the kinds `kinds` (in the message's order),
// followed by `named` (each value after a line break).
inline std::string ReadNotice(int count, std::initializer_list<int> kinds, const std::string& named) {
    std::string text = GetLangText(count == 1 ? 97030 : 97031, "OTHER");
    if (const size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, std::to_string(count));
    for (int key : kinds) text += "\n" + GetLangText(key, "OTHER");
    return text + "\n" + GetLangText(count == 1 ? 97036 : 97037, "OTHER") + named;
}

// The notice of a load that changed `count` values, naming them, without
// the lines that name the kinds of change (see WithoutKindLines).
inline std::string LoadNotice(int count, const std::string& named) {
    std::string notice = GetLangText(count == 1 ? 97000 : 97001, "OTHER");
    if (const size_t at = notice.find("%1"); at != std::string::npos) notice.replace(at, 2, std::to_string(count));
    return notice + "\n" + GetLangText(count == 1 ? 97016 : 97017, "OTHER") + named;
}

// Messages with the lines a load's notice gives the kinds of change left
// out: the tests of each value compare the rest word for word, those of the
// notice itself the kinds.
inline std::vector<std::string> WithoutKindLines(std::vector<std::string> texts) {
    for (std::string& text : texts)
        for (int key = 97010; key <= 97015; ++key) {
            const std::string line = "\n" + GetLangText(key, "OTHER");
            if (const size_t at = text.find(line); at != std::string::npos) text.erase(at, line.size());
        }
    return texts;
}

// What a load or a read adds after the values it names when a number or code
// the radio could not take was among them.
inline std::string RadioValuesCheck() { return "\n\n" + GetLangText(97004, "OTHER"); }

// What a load or a read adds for `count` address-book entries without
// digits, named in `named`; after a blank line when another text comes first.
inline std::string WithoutDigitsNotice(int count, const std::string& named, bool after) {
    std::string text = GetLangText(count == 1 ? 97002 : 97003, "OTHER");
    if (const size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, std::to_string(count));
    return (after ? "\n\n" : "") + text + named;
}

// What a load or a read adds for a five-tone own ID two or more digits short
// of its length, named in `named`; after a blank line when another text
// comes first.
inline std::string ShortOwnIdNotice(const std::string& named, bool after) {
    return (after ? "\n\n" : "") + GetLangText(97005, "OTHER") + named;
}

// What a read of a radio holding `doc` does to it: takes it in as an open
// of its data file would (`doc` becomes what the read makes of it), and the
// message it gives of what it took (none when it took nothing).
inline std::vector<std::string> TakenAsARead(Codeplug& doc) {
    ScopedRecordingMessages said;
    TellWhatTheReadTook(TakeAsAFileOpens(doc));
    return said.Texts();
}

}  // namespace vq::test
