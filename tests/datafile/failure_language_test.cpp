// The reason a failed load or save gives is in the program's language,
// whatever the locale: the C library words the system's errors in the
// language of the locale (or of LANGUAGE), which need not be the program's.
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "datafile/fixture.h"
#include "datamodel/file_fault_text.h"
#include "platform/system_error.h"

namespace vq {
namespace {

using test::FillSettings;
using test::WriteFile;

using FailureLanguageTest = test::DataFileFixture;

// Runs part of a test as the program runs under a German locale: LC_ALL
// names it where it is installed, C.UTF-8 with LANGUAGE=de where it is not
// (the C library's messages follow LANGUAGE under any locale but C), and
// the locale is taken as the windows take it at start. Everything comes
// back at destruction.
class GermanMessages {
public:
    GermanMessages() {
        for (auto& [name, value] : kept_)
            if (const char* v = std::getenv(name)) value = v;
        setenv("LANGUAGE", "de", 1);
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        if (!std::setlocale(LC_ALL, "")) {
            setenv("LC_ALL", "C.UTF-8", 1);
            std::setlocale(LC_ALL, "");
        }
        ResetSystemCodePage();
    }
    ~GermanMessages() {
        for (const auto& [name, value] : kept_)
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        std::setlocale(LC_ALL, "C");
        ResetSystemCodePage();
    }
    GermanMessages(const GermanMessages&) = delete;
    GermanMessages& operator=(const GermanMessages&) = delete;

private:
    std::pair<const char*, std::optional<std::string>> kept_[2] = {{"LC_ALL", {}}, {"LANGUAGE", {}}};
};

// A missing file to open, a save into a "folder" that is a file, and a save
// whose rename meets an error the program has no text of its own for: in
// each of the program's languages, each names the file and the reason in
// that language, never in the locale's.
TEST_F(FailureLanguageTest, ReasonsComeInTheProgramsLanguageUnderAGermanLocale) {
    const std::string missing = dir.File("missing.rdt");
    WriteFile(dir.File("plain"), "x");
    const std::string underAFile = dir.File("plain/data.rdt");
    const std::string renamed = dir.File("renamed.rdt");
    GermanMessages german;
    // Where the C library's translations are installed it speaks German now,
    // and the program used to show its words.
    const std::string localeWords = std::strerror(ENOENT);
    if (localeWords == SystemErrorWords(ENOENT))
        std::printf("note: the C library's translations are not installed; its words stay English\n");

    for (const int language : {1, 2, 3}) {
        SCOPED_TRACE(language);
        SelectLanguage(language);
        messages.Clear();
        EXPECT_FALSE(LoadDataFile(missing, false));
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{GetLangText(97230) + "\n" + missing + ": " + GetLangText(97210)});

        DataFilePath = underAFile;
        messages.Clear();
        EXPECT_FALSE(StoreDataFile());
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{GetLangText(98265) + "\n" + underAFile + ": " + GetLangText(97214)});

        // No text of its own: the system's words of the C locale.
        DataFilePath = renamed;
        SetFileStepFault([](FileStep step, size_t) { return step == FileStep::Rename ? EXDEV : 0; });
        messages.Clear();
        EXPECT_FALSE(StoreDataFile());
        SetFileStepFault(nullptr);
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{GetLangText(98265) + "\n" + renamed + ": Invalid cross-device link"});
    }
    SelectLanguage(1);
    messages.Clear();
    EXPECT_FALSE(LoadDataFile(missing, false));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"The data file cannot be opened.\n" + missing +
                                                         ": There is no such file or folder"});
    if (localeWords != SystemErrorWords(ENOENT)) {
        EXPECT_EQ(messages.Texts()[0].find(localeWords), std::string::npos);
    }
}

// Each file that cannot be opened is named with the one reason that holds,
// in the chosen language: a text file or another radio's data file is no
// data file of this radio; one of this radio cut short is damaged; a folder
// or a missing file cannot be read. Nothing of the document changes.
TEST_F(FailureLanguageTest, EachRefusedFileGetsItsOneReasonInTheChosenLanguage) {
    auto doc = NewCodeplug();
    FillIdentityHeader(doc->RadioSettings.Identity);
    std::string body, error;
    ASSERT_TRUE(SerializeData(*doc, body, error));
    const std::string good = MakeDataFileImage("V1238", body);
    std::string otherRadio = good;
    otherRadio.replace(9, 6, "VQ-RK9");
    WriteFile(dir.File("list.csv"), "\"No.\",\"Name\"\r\n1,\"Base\"\r\n");
    WriteFile(dir.File("other.rdt"), otherRadio);
    WriteFile(dir.File("cut.rdt"), good.substr(0, good.size() / 2));
    std::filesystem::create_directories(dir.File("folder.rdt"));
    const struct {
        std::string file;
        int reason;
    } cases[] = {
        {dir.File("list.csv"), 97231},   {dir.File("other.rdt"), 97231}, {dir.File("cut.rdt"), 97232},
        {dir.File("folder.rdt"), 97200}, {dir.File("none.rdt"), 97210},
    };
    FillSettings(WorkingData(), 1);
    auto working = NewCodeplug();
    CopyCodeplug(WorkingData(), *working);
    for (const int language : {1, 2, 3}) {
        SelectLanguage(language);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.file + ", language " + std::to_string(language));
            messages.Clear();
            EXPECT_FALSE(LoadDataFile(c.file, false));
            EXPECT_EQ(messages.Texts(),
                      std::vector<std::string>{GetLangText(97230) + "\n" + c.file + ": " + GetLangText(c.reason)});
            EXPECT_TRUE(WorkingData() == *working);
        }
    }
    SelectLanguage(1);
    EXPECT_EQ(DataFileErrorText("x.rdt", DataFileFault::NotOfThisRadio),
              "The data file cannot be opened.\nx.rdt: It is not a data file of this radio");
    EXPECT_EQ(DataFileErrorText("x.rdt", DataFileFault::Damaged),
              "The data file cannot be opened.\nx.rdt: It is damaged: it is a data file of this radio, but it is cut "
              "short or its contents do not fit together");
}

}  // namespace
}  // namespace vq
