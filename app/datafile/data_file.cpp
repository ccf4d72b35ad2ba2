#include "datafile/data_file.h"

#include <new>

#include "datafile/body_sections.h"
#include "datafile/file_body.h"
#include "datafile/group_lists.h"
#include "datafile/legacy_reader.h"
#include "datafile/scratch_document.h"
#include "datamodel/document_state.h"
#include "datamodel/identity.h"
#include "datamodel/lang_text.h"
#include "datamodel/main_window_hooks.h"
#include "lists/list_checks.h"
#include "platform/file_io.h"
#include "platform/message_box.h"

namespace vq {
namespace {

constexpr int kOldestReadVersion = 1231;

void ShowFileError() { MsgBox(GetLangText(99113, "OTHER")); }

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

int VersionNumber(std::string_view version) {
    int v = 0;
    for (char c : version.substr(1, 4)) v = v * 10 + (c - '0');
    return v;
}

// Parses the body of a file that passed CheckDataFileVersion into `doc`.
bool ReadDataFileImage(std::string_view file, Codeplug& doc) {
    int32_t n = 0;
    try {
        BodyReader in(file);
        in.FileCursor = 5;
        n = in.FileReadLong(4);
    } catch (const BodyError&) {
    }
    if (n <= 0 || 9 + static_cast<size_t>(n) > file.size()) {
        ShowFileError();
        return false;
    }
    return DeserializeData(file.substr(9, static_cast<size_t>(n)), VersionNumber(file.substr(0, 5)), doc);
}

bool WriteDataFileImage(const std::string& path, std::string_view body) {
    if (!WriteWholeFileAtomic(path, MakeDataFileImage(kFileVersionText, body))) {
        ShowFileError();
        return false;
    }
    return true;
}

// Makes a loaded scratch document the current one, in both copies.
bool CommitLoadedDocument(const std::string& path, Codeplug& doc, bool quiet) {
    AdjustLoadedOptions(doc.RadioSettings.Options);
    RemoveDuplicateMembers(doc);
    SwapCodeplug(doc, SavedData());
    if (!RestoreDataSnapshot()) {
        SwapCodeplug(doc, SavedData());
        ShowFileError();
        return false;
    }
    DataFilePath = path;
    IsUntitled = false;
    ShowListByData();
    if (!quiet) MsgBox("Load File OK");
    return true;
}

}  // namespace

int ClassifyFileVersion(std::string_view version) {
    if (version.size() == 5 && version[0] == 'V' && IsAsciiDigit(version[1]) && IsAsciiDigit(version[2]) &&
        IsAsciiDigit(version[3]) && IsAsciiDigit(version[4])) {
        int v = VersionNumber(version);
        if (v >= kOldestReadVersion && v <= kCurrentFileVersion) return 0;
        MsgBox("IsFileData_Ver_Error!\nSoft FileVersion:" + std::string(kFileVersionText) +
               "\nOpen FileVersion:" + std::string(version));
        return 3;
    }
    return 1;
}

int CheckDataFileVersion(std::string_view file) {
    if (file.size() < 5) {
        ShowFileError();
        return 3;
    }
    std::string_view version = file.substr(0, 5);
    int gate = ClassifyFileVersion(version);
    if (gate != 0) return gate;
    std::string model, dataVersion;
    int64_t n = 0;
    try {
        BodyReader in(file);
        in.FileCursor = 5;
        n = in.FileReadLong(4);
        model = in.FileReadText(8, 0);
        in.FileReadLong(2);  // the band variant, checked with the body
        dataVersion = in.FileReadText(4, 0);
    } catch (const BodyError&) {
        ShowFileError();
        return 3;
    }
    // The trailer repeats the version right after the body; a cut file fails here.
    if (n < 0 || 9 + n + 5 > static_cast<int64_t>(file.size()) ||
        file.substr(static_cast<size_t>(9 + n), 5) != version) {
        ShowFileError();
        return 3;
    }
    if (CheckDataIdentity(model, dataVersion) != 0) {
        ShowFileError();
        return 2;
    }
    return 0;
}

bool SerializeData(Codeplug& doc, std::string& body, std::string& error, int version) {
    BodyWriter out;
    FieldIo io(out, version);
    try {
        // The whole room at once: the body never moves while it grows, and
        // untouched room costs no memory.
        out.FileImage.reserve(static_cast<size_t>(kMaxBodyLength));
        for (const BodySection& s : BodySections()) s.io(io, doc);
    } catch (const BodyError& e) {
        error = std::string("SerializeData_Error: ") + e.what();
        return false;
    } catch (const std::bad_alloc&) {
        error = "SerializeData_Error: out of memory";
        return false;
    }
    body = std::move(out.FileImage);
    return true;
}

bool DeserializeData(std::string_view body, int version, Codeplug& doc) {
    BodyReader in(body);
    FieldIo io(in, version);
    try {
        for (const BodySection& s : BodySections()) s.io(io, doc);
        if (static_cast<size_t>(in.FileCursor) == body.size()) return true;
    } catch (const BodyError&) {
    } catch (const std::bad_alloc&) {
    }
    MsgBox("Get_FileData_Ver_Error");
    return false;
}

std::string MakeDataFileImage(std::string_view version, std::string_view body) {
    BodyWriter out;
    out.FileWriteBytes(version);
    out.FileWriteLong(static_cast<int64_t>(body.size()), 4);
    std::string image = std::move(out.FileImage);
    image.append(body);
    image.append(version);
    return image;
}

bool LoadDataFile(const std::string& path, bool quiet) {
    std::string file;
    if (!ReadWholeFile(path, file)) {
        ShowFileError();
        return false;
    }
    int gate = CheckDataFileVersion(file);
    if (gate == 2 || gate == 3) return false;
    // The file fills a copy of the saved data: what it does not carry keeps
    // the saved values, and nothing current is touched before it has parsed.
    Codeplug* doc = ScratchCopyOf(SavedData());
    if (!doc) {
        ShowFileError();
        return false;
    }
    bool parsed = gate == 1 ? LoadLegacyDataFile(file, *doc) : ReadDataFileImage(file, *doc);
    return parsed && CommitLoadedDocument(path, *doc, quiet);
}

bool StoreDataFile() {
    // The snapshot is taken into a scratch copy and becomes SavedData only
    // once the file is written. The identity stamp alone goes to the working
    // copy at once; the change test does not look at it.
    FillIdentityHeader();
    Codeplug* doc = ScratchCopyOf(WorkingData());
    if (!doc) {
        MsgBox("GetCurAllData_Error");
        return false;
    }
    std::string body, error;
    if (!SerializeData(*doc, body, error)) {
        MsgBox(error);
        return false;
    }
    if (!WriteDataFileImage(DataFilePath, body)) return false;
    SwapCodeplug(*doc, SavedData());
    // The working copy takes the packed group lists the file and the saved
    // copy hold, so the save leaves nothing to count as a change.
    std::string unused;
    TrimGroupLists(WorkingData().GroupLists, unused);
    UpdateMainCaption();
    IsUntitled = false;
    MsgBox("Save File OK");
    return true;
}

void AdjustLoadedOptions(OptionRecord& o) {
    o.SMS_Alert = static_cast<int16_t>(o.SMS_Alert & 1);
    o.Call_Alert = o.SMS_Alert;
}

}  // namespace vq
