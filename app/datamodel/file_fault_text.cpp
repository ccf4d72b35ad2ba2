/*
 * Builds failure messages from language texts. A read fault is first turned into a reason, by its
 * kind or through the system error number, and the caller joins that reason to a heading and path
 * with FileFailureText.
 */
#include "datamodel/file_fault_text.h"

#include <cerrno>

#include "datamodel/lang_text.h"
#include "platform/system_error.h"

namespace vq {
namespace {

constexpr int32_t kNotRegularFileText = 97200;
constexpr int32_t kTooLargeText = 97201;
constexpr int32_t kOutOfMemoryText = 97202;

// The errors a file the user names commonly meets, with the text that words
// each in the program's language.
struct ErrorText {
    int err;
    int32_t key;
};
constexpr ErrorText kErrorTexts[] = {
    {ENOENT, 97210}, {EACCES, 97211}, {EPERM, 97212}, {EISDIR, 97213},       {ENOTDIR, 97214}, {ENOSPC, 97215},
    {EDQUOT, 97216}, {EROFS, 97217},  {EIO, 97218},   {ENAMETOOLONG, 97219}, {ELOOP, 97220},   {ENOMEM, 97221},
};

}  // namespace

std::string FileFailureText(int32_t key, std::string_view path, std::string_view reason) {
    std::string text = GetLangText(key);
    text.append("\n").append(path);
    if (!reason.empty()) text.append(": ").append(reason);
    return text;
}

std::string SystemErrorText(int err) {
    for (const ErrorText& e : kErrorTexts)
        if (e.err == err) {
            std::string text = GetLangText(e.key);
            // An empty language text counts as missing, so a listed error still gets the system's
            // words.
            if (!text.empty()) return text;
        }
    return SystemErrorWords(err);
}

std::string FileReadFaultReason(const FileReadFault& fault) {
    switch (fault.kind) {
        // An empty reason makes FileFailureText end after the path.
        case FileReadFault::Kind::None: return {};
        case FileReadFault::Kind::System: return SystemErrorText(fault.error);
        case FileReadFault::Kind::NotRegularFile: return GetLangText(kNotRegularFileText);
        case FileReadFault::Kind::TooLarge:
            // The size goes in as the plain number, the limit in megabytes by whole-number
            // division, which drops a fraction.
            return GetLangTextWith(kTooLargeText,
                                   {std::to_string(fault.size), std::to_string(fault.limit / kMegabyte)});
        case FileReadFault::Kind::OutOfMemory: return GetLangText(kOutOfMemoryText);
    }
    return {};
}

}  // namespace vq
