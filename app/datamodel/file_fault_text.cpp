#include "datamodel/file_fault_text.h"

#include <cstring>

#include "datamodel/lang_text.h"

namespace vq {
namespace {

constexpr int32_t kNotRegularFileText = 97200;
constexpr int32_t kTooLargeText = 97201;
constexpr int32_t kOutOfMemoryText = 97202;

void Fill(std::string& text, std::string_view mark, const std::string& value) {
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
}

}  // namespace

std::string FileFailureText(int32_t key, std::string_view path, std::string_view reason) {
    std::string text = GetLangText(key);
    text.append("\n").append(path);
    if (!reason.empty()) text.append(": ").append(reason);
    return text;
}

std::string FileReadFaultReason(const FileReadFault& fault) {
    switch (fault.kind) {
        case FileReadFault::Kind::None: return {};
        case FileReadFault::Kind::System: return std::strerror(fault.error);
        case FileReadFault::Kind::NotRegularFile: return GetLangText(kNotRegularFileText);
        case FileReadFault::Kind::TooLarge: {
            std::string text = GetLangText(kTooLargeText);
            Fill(text, "%1", std::to_string(fault.size));
            Fill(text, "%2", std::to_string(fault.limit / kMegabyte));
            return text;
        }
        case FileReadFault::Kind::OutOfMemory: return GetLangText(kOutOfMemoryText);
    }
    return {};
}

}  // namespace vq
