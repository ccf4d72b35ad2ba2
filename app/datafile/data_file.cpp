#include "datafile/data_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "datafile/body_sections.h"
#include "datafile/document_intake.h"
#include "datafile/file_body.h"
#include "datafile/group_lists.h"
#include "datafile/legacy_reader.h"
#include "datafile/scratch_document.h"
#include "datamodel/document_state.h"
#include "datamodel/file_fault_text.h"
#include "datamodel/identity.h"
#include "datamodel/lang_text.h"
#include "datamodel/main_window_hooks.h"
#include "datamodel/named_values.h"
#include "lists/list_checks.h"
#include "platform/codepage.h"
#include "platform/file_io.h"
#include "platform/message_box.h"

namespace vq {
namespace {

constexpr int kOldestReadVersion = 1231;

// Where the identity's model (8 bytes) and the whole identity (the model,
// the band variant and the data version: 14 bytes) end in a file, after the
// version text and the body length.
constexpr size_t kModelEnd = 9 + 8;
constexpr size_t kIdentityEnd = 9 + 14;

// The texts after the file's name of a file that was read and refused.
constexpr int32_t kCannotOpenText = 97230;
constexpr int32_t kNotOfThisRadioText = 97231;
constexpr int32_t kDamagedText = 97232;

void ShowFileError(std::string_view path, std::string_view reason) { MsgBox(DataFileErrorText(path, reason)); }
void ShowFileError(std::string_view path, DataFileFault fault) { MsgBox(DataFileErrorText(path, fault)); }

std::string OutOfMemory() { return SystemErrorText(ENOMEM); }

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

int VersionNumber(std::string_view version) {
    int v = 0;
    for (char c : version.substr(1, 4)) v = v * 10 + (c - '0');
    return v;
}

// Reads a body into `doc`; false, without a word, when it does not parse or
// does not end exactly at its end.
bool ParseBody(std::string_view body, int version, Codeplug& doc, LongTexts* longTexts) {
    BodyReader in(body);
    FieldIo io(in, version);
    io.NoteLongTexts(longTexts);
    try {
        for (const BodySection& s : BodySections()) s.io(io, doc);
        return static_cast<size_t>(in.FileCursor) == body.size();
    } catch (const BodyError&) {
    } catch (const std::bad_alloc&) {
    }
    return false;
}

// Parses the body of a file that passed CheckDataFileVersion into `doc`: its
// version and identity are this radio's, so a body that does not parse is
// a damaged data file, and the load says so of the file it names.
bool ReadDataFileImage(std::string_view file, Codeplug& doc, std::string_view path, LongTexts& longTexts) {
    int32_t n = 0;
    try {
        BodyReader in(file);
        in.FileCursor = 5;
        n = in.FileReadLong(4);
    } catch (const BodyError&) {
    }
    if (n <= 0 || 9 + static_cast<size_t>(n) > file.size() ||
        !ParseBody(file.substr(9, static_cast<size_t>(n)), VersionNumber(file.substr(0, 5)), doc, &longTexts)) {
        ShowFileError(path, DataFileFault::Damaged);
        return false;
    }
    return true;
}

// The container straight to the file: the head, the body and the trailer
// written one after the other into the temporary file, which then replaces
// the target.
bool WriteDataFileImage(const std::string& path, std::string_view body) {
    BodyWriter head;
    head.FileWriteBytes(kFileVersionText);
    head.FileWriteLong(static_cast<int64_t>(body.size()), 4);
    AtomicFileWriter file(path);
    std::string reason;
    if (!(file.Open(&reason) && file.Write(head.FileImage, &reason) && file.Write(body, &reason) &&
          file.Write(kFileVersionText, &reason) && file.Commit(&reason))) {
        MsgBox(DataFileSaveErrorText(path, SystemErrorText(file.Error())));
        return false;
    }
    return true;
}

// The body of every save, kept for the run: its room is taken once, so a save
// neither grows it nor faults in fresh pages.
std::string& SaveBody() {
    static std::string body;
    return body;
}

// Makes a loaded document the current one, in both copies: `doc` is the
// scratch document, or the saved copy itself when the load went straight into
// it (`direct`). `longTexts` are the texts the read cut to their fields.
bool CommitLoadedDocument(const std::string& path, Codeplug& doc, bool direct, bool quiet, LongTexts& longTexts) {
    AdjustLoadedOptions(doc.RadioSettings.Options);
    RemoveDuplicateMembers(doc);
    const UnstorableTexts taken = TakeAsAFileOpens(doc, &longTexts);
    if (!direct) SwapCodeplug(doc, SavedData());
    if (!RestoreDataSnapshot()) {
        if (direct)
            CopyCodeplugLists(WorkingData(), SavedData());
        else
            SwapCodeplug(doc, SavedData());
        ShowFileError(path, OutOfMemory());
        return false;
    }
    DataFilePath = path;
    IsUntitled = false;
    ShowListByData();
    TellWhatWasTaken(taken);
    if (!quiet) MsgBox("Load File OK");
    return true;
}

}  // namespace

std::string DataFileErrorText(std::string_view path, std::string_view reason) {
    return FileFailureText(kCannotOpenText, path, reason);
}

std::string DataFileErrorText(std::string_view path, DataFileFault fault) {
    return DataFileErrorText(
        path, GetLangText(fault == DataFileFault::NotOfThisRadio ? kNotOfThisRadioText : kDamagedText, "OTHER"));
}

std::string DataFileSaveErrorText(std::string_view path, std::string_view reason) {
    return FileFailureText(98265, path, reason);
}

bool AskToStoreWithQuestionMarks(const UnstorableTexts& texts) {
    auto fill = [](std::string text, const std::string& one, const std::string& two = {}) {
        if (const size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, one);
        if (const size_t at = text.find("%2"); at != std::string::npos) text.replace(at, 2, two);
        return text;
    };
    // One text has wordings of its own ("1 text holds", "Save it").
    const bool one = texts.count == 1;
    std::string text =
        fill(GetLangText(one ? 98263 : 98260, "OTHER"), std::to_string(texts.count), CodePageName(SystemCodePage()));
    text += NamedAndCounted(texts.first, texts.count, UnstorableTexts::kNamed, NameJoin::Lines);
    text += "\n\n" + GetLangText(one ? 98264 : 98262, "OTHER");
    return MsgBox(text, MsgButtons::YesNo, MsgIcon::Exclamation) == MsgResult::Yes;
}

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

int CheckDataFileVersion(std::string_view file, std::string_view path) {
    // Too short for a version text: no data file at all.
    if (file.size() < 5) {
        ShowFileError(path, DataFileFault::NotOfThisRadio);
        return 3;
    }
    std::string_view version = file.substr(0, 5);
    int gate = ClassifyFileVersion(version);
    if (gate != 0) return gate;
    // The identity opens the body, and the trailer follows the body: a byte
    // of the identity lies before the end the body length gives and before
    // the last five bytes of the file. A file cut inside its identity holds
    // bytes of its trailer (or nothing) where the rest of it would be, which
    // say nothing of whose it is.
    int64_t n = -1;
    size_t identityEnd = file.size() - 5;
    std::string model, dataVersion;
    try {
        BodyReader in(file);
        in.FileCursor = 5;
        n = in.FileReadLong(4);
        if (n >= 0) identityEnd = std::min(identityEnd, static_cast<size_t>(9 + n));
        if (identityEnd >= kModelEnd) model = in.FileReadText(8, 0);
        in.FileReadLong(2);  // the band variant, checked with the body
        if (identityEnd >= kIdentityEnd) dataVersion = in.FileReadText(4, 0);
    } catch (const BodyError&) {
    }
    // Another radio's file is that, whatever else is wrong with it, as far
    // as the file holds its identity; a version of ours cut before that is
    // a damaged data file.
    if (identityEnd >= kModelEnd && CheckDataIdentity(model, {}) == kIdentityWrongModel) {
        ShowFileError(path, DataFileFault::NotOfThisRadio);
        return 2;
    }
    if (identityEnd < kIdentityEnd) {
        ShowFileError(path, DataFileFault::Damaged);
        return 3;
    }
    if (CheckDataIdentity(model, dataVersion) != kIdentityOk) {
        ShowFileError(path, DataFileFault::NotOfThisRadio);
        return 2;
    }
    // The trailer repeats the version right after the body; a cut file fails here.
    if (n < 0 || 9 + n + 5 > static_cast<int64_t>(file.size()) ||
        file.substr(static_cast<size_t>(9 + n), 5) != version) {
        ShowFileError(path, DataFileFault::Damaged);
        return 3;
    }
    return 0;
}

bool SerializeData(Codeplug& doc, std::string& body, std::string& error, int version, UnstorableTexts* unstorable) {
    // The body grows in `body` itself: with its whole room taken at once it
    // never moves while it grows, and untouched room costs no memory.
    BodyWriter out;
    out.FileImage = std::move(body);
    out.FileImage.clear();
    FieldIo io(out, version);
    io.StoreUnstorableAsQuestionMarks(unstorable);
    bool written = false;
    try {
        out.FileImage.reserve(static_cast<size_t>(kMaxBodyLength));
        for (const BodySection& s : BodySections()) s.io(io, doc);
        written = true;
    } catch (const BodyError& e) {
        error = std::string("SerializeData_Error: ") + e.what();
    } catch (const std::bad_alloc&) {
        error = "SerializeData_Error: out of memory";
    }
    body = std::move(out.FileImage);
    return written;
}

bool DeserializeData(std::string_view body, int version, Codeplug& doc, LongTexts* longTexts) {
    if (ParseBody(body, version, doc, longTexts)) return true;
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
    if (FileReadFault fault; !ReadUserFile(path, kMaxDataFileBytes, file, fault)) {
        ShowFileError(path, FileReadFaultReason(fault));
        return false;
    }
    int gate = CheckDataFileVersion(file, path);
    if (gate == 2 || gate == 3) return false;
    // The file fills a copy of the saved data: what it does not carry keeps
    // the saved values, and nothing current is touched before it has parsed.
    // When the saved copy equals the working copy (after start-up, a save, a
    // load or a read), the saved copy itself is that copy: a failure takes it
    // back from the untouched working copy, byte for byte, and no third
    // document is filled. The legacy reader also moves recording contents, so
    // it always reads into the scratch document.
    Codeplug& saved = SavedData();
    const bool direct = gate == 0 && SameBytes(saved, WorkingData());
    Codeplug* doc = direct ? &saved : ScratchCopyOf(saved);
    if (!doc) {
        ShowFileError(path, OutOfMemory());
        return false;
    }
    // The texts the read cuts to their fields, by the fields of `doc`.
    LongTexts longTexts;
    const bool parsed =
        gate == 1 ? LoadLegacyDataFile(file, *doc, path, &longTexts) : ReadDataFileImage(file, *doc, path, longTexts);
    if (!parsed) {
        if (direct) CopyCodeplugLists(WorkingData(), saved);
        return false;
    }
    return CommitLoadedDocument(path, *doc, direct, quiet, longTexts);
}

bool StoreDataFile() {
    // The body is built straight from the working copy, the file written and
    // put in place, and only then do the working copy (its group lists packed
    // as the file holds them) and the saved copy change. The identity stamp
    // alone goes to the working copy at once; the change test does not look
    // at it.
    FillIdentityHeader();
    Codeplug& working = WorkingData();
    std::string& body = SaveBody();
    std::string error;
    UnstorableTexts unstorable;
    if (!SerializeData(working, body, error, kCurrentFileVersion, CanAskQuestions() ? &unstorable : nullptr)) {
        MsgBox(error);
        return false;
    }
    if (unstorable.count > 0 && !AskToStoreWithQuestionMarks(unstorable)) return false;
    StagedSnapshot snapshot;
    if (!PrepareSnapshot(snapshot)) {
        MsgBox("GetCurAllData_Error");
        return false;
    }
    if (!WriteDataFileImage(DataFilePath, body)) return false;
    std::string unused;
    TrimGroupLists(working.GroupLists, unused);
    CommitSnapshot(snapshot);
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
