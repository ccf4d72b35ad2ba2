// What a packer says of the values it cannot send. It names each one as it
// meets it ("Channel 5: RX_Fre -1.00000") and goes on with the next entry
// where its loop allows, so one packing names every value of its kind; the
// driver then shows them under the packer's name, or collects them when the
// packing is only a trial before the port opens.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

class PackRefusals {
public:
    // The values named by name; beyond them only counted.
    static constexpr size_t kNamed = 8;

    // Notes a value that cannot go, as "<entry>: <field> <value>".
    void Name(std::string where) {
        NameWith([&] { return std::move(where); });
    }
    // The same with the text made only when it will be shown: naming an
    // entry as the user sees it may walk a long list.
    template <typename MakeText>
    void NameWith(MakeText make) {
        if (named_.size() < kNamed)
            named_.push_back(make());
        else
            ++more_;
    }
    // A packer whose refusal has a wording of its own gives it here: the
    // message then begins with it rather than with "<packer name>Error".
    void SetHeading(std::string heading) { heading_ = std::move(heading); }
    // A line after the values, saying what to do.
    void SetAdvice(std::string advice) { advice_ = std::move(advice); }
    bool Any() const { return !named_.empty(); }
    // The message: the heading (or `packerName` and "Error"), then each
    // named value, "and N more", and the advice on lines of their own.
    std::string Message(std::string_view packerName) const;
    void Clear() { *this = {}; }

private:
    std::string heading_;
    std::vector<std::string> named_;
    int64_t more_ = 0;
    std::string advice_;
};

// A number as the refusals show it: whole numbers without a point, others
// with the five decimals of the editors' frequencies.
std::string RefusedNumber(double value);

// The number the user sees for entry `packed` of a list the packing
// compacted (used entries moved to the front in their order): that of the
// same used entry in `shown`, the list as the document holds it; packed + 1
// without it.
template <typename Record>
int64_t ShownEntryNumber(std::span<const Record> shown, int64_t packed) {
    if (shown.empty()) return packed + 1;
    int64_t used = 0;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i].Valid > 0 && used++ == packed) return static_cast<int64_t>(i) + 1;
    return packed + 1;
}

}  // namespace vq
