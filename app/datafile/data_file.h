// The ".rdt" data file: the container around the body, the version gate and
// the load and store roads.
//
// Container: the version text (5 bytes, "V1238" when written), the body length
// N (4 bytes, little-endian), the body (N bytes), the version text again.
//
// A failed load or save leaves WorkingData, SavedData, DataFilePath and the
// change state as they were: a load fills a copy of the saved data and
// commits it only once the whole file has parsed; a save writes the file
// straight from the working copy and changes the document only once the file
// is in place.
#pragma once

#include <string>
#include <string_view>

#include "datafile/field_io.h"
#include "datamodel/codeplug.h"
#include "platform/user_file.h"

namespace vq {

inline constexpr std::string_view kFileVersionText = "V1238";

// The largest file a load reads: a file at capacity is about 15.6 MB and a
// save never writes a body beyond kMaxBodyLength (32 MB); anything longer is
// no data file and is refused before it is read.
inline constexpr uint64_t kMaxDataFileBytes = 64 * kMegabyte;

// The version gate on the first five bytes of a file: 0 the current reader
// ("V1231" to "V1238"), 1 the legacy reader, 3 refused ("V" followed by four
// other ASCII digits), after showing the version message.
int ClassifyFileVersion(std::string_view version);

// Checks a whole file before its body is read: 0 passes (current format,
// matching trailer, accepted identity), 1 legacy format, 2 identity refused,
// 3 version refused, trailer mismatch or too short. Shows the message of a
// refusal naming `path`: the version message, or the one reason that holds
// (DataFileFault): no data file of this radio when it is too short for a
// version or its identity is another's (an identity is checked before the
// trailer, as far as the file holds it: its model alone names another radio
// in a file cut after it), damaged when a version of ours comes with the
// file cut inside or before an identity of ours, or a trailer that does not
// match. A cut file holds the identity's bytes only within its body and
// before its last five bytes, where a trailer stands.
int CheckDataFileVersion(std::string_view file, std::string_view path = {});

// Why a file that was read is no document: it is no data file of this radio
// (too short to be one, or its identity is another's), or it is one but
// damaged (cut short, or its contents do not fit together).
enum class DataFileFault { NotOfThisRadio, Damaged };

// Language text 97230 (the data file cannot be opened), then a line with the
// file's name and the one reason that holds, in the program's language:
// "<text>\n<path>: <reason>". A file that cannot be read gives the system's
// reason (FileReadFaultReason, SystemErrorText).
std::string DataFileErrorText(std::string_view path, std::string_view reason);
std::string DataFileErrorText(std::string_view path, DataFileFault fault);

// Language text 98265 (the data file cannot be saved), then a line with the
// file's name and the system's reason for the failure where there is one:
// "<text>\n<path>: <reason>". Saves that fail at the disk or the file show
// it, the reason in the program's language (SystemErrorText).
std::string DataFileSaveErrorText(std::string_view path, std::string_view reason = {});

// Builds the body of `doc` in the layout of `version` (saves always use the
// current one; older layouts serve tests) into `body`, whose room is reused.
// `doc` is left as it is (group lists are stored packed from a packed copy).
// A value that the file cannot hold makes it return false with `error`
// naming it. With `unstorable`, texts holding characters the file cannot
// hold are written with "?" in their place and listed there instead.
bool SerializeData(Codeplug& doc, std::string& body, std::string& error, int version = kCurrentFileVersion,
                   UnstorableTexts* unstorable = nullptr);

// The question of a save that met such texts: how many, the first few by
// list and number, and whether to save them with "?" in their place. True
// for Yes.
bool AskToStoreWithQuestionMarks(const UnstorableTexts& texts);

// Reads a body of the given version (1231 to 1238) into `doc`, which keeps
// what the file does not carry. True when every section parsed and the last
// one ended exactly at the end of the body; otherwise shows
// "Get_FileData_Ver_Error" and returns false, `doc` being partly filled. (A
// load tells instead that the file it names is damaged.)
// Texts longer than the fields that keep them are cut to them and, with
// `longTexts`, noted there for the step that names what a load took in.
bool DeserializeData(std::string_view body, int version, Codeplug& doc, LongTexts* longTexts = nullptr);

// Wraps a body into the container.
std::string MakeDataFileImage(std::string_view version, std::string_view body);

// Loads the data file at `path`: on success SavedData and WorkingData hold it,
// DataFilePath is `path`, the document is not untitled, the grids are refilled
// and, unless `quiet`, "Load File OK" is shown. Values a save would refuse
// (see TakeAsTheFileHoldsIt) are taken as the file holds them, and the user
// is told which. On failure the user has seen why and nothing has
// changed.
bool LoadDataFile(const std::string& path, bool quiet);

// Saves the working document to DataFilePath. On success SavedData holds
// what was written, the caption is updated, the document is not untitled and
// "Save File OK" is shown. On failure the previous file, SavedData and the
// change state are as they were. Texts the file's code page cannot hold are
// saved with "?" in their place when the user says so (the document keeps
// them as they are); without windows to ask they refuse the save.
bool StoreDataFile();

// After a load, the message alert keeps only its lowest bit and the call
// alert follows it.
void AdjustLoadedOptions(OptionRecord& o);

}  // namespace vq
