// What a packer says of the values it cannot send. It names each one as it
// meets it ("Channel 5: RX_Fre -1.00000") and goes on with the next entry
// where its loop allows, so one packing names every value of its kind, in
// the order of the lists as the user sees them; the driver then shows them
// under the packer's name, or collects them when the packing is the check
// before the port opens.
#pragma once

#include <algorithm>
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

    // Notes a value that cannot go, as "<entry>: <field> <value>". Values
    // noted this way are named in the order they are noted.
    void Name(std::string where) {
        NameWith([&] { return std::move(where); });
    }
    // The same with the text made only when it will be shown: naming an
    // entry as the user sees it may walk a long list.
    template <typename MakeText>
    void NameWith(MakeText make) {
        NameAt(noted_, make);
    }
    // For a packer that meets its entries out of the order the user sees
    // them (a search table walked in key order, after the records): `order`
    // is the value's place in the lists as the user sees them, and the first
    // kNamed by that place are named, two values of one place in the order
    // they were noted. A packer names its values either all this way or all
    // in the order it meets them.
    template <typename MakeText>
    void NameAt(uint64_t order, MakeText make) {
        ++noted_;
        if (named_.size() == kNamed) {
            ++more_;
            if (order >= named_.back().order) return;
            named_.pop_back();
        }
        const auto at = std::upper_bound(named_.begin(), named_.end(), order,
                                         [](uint64_t o, const Named& n) { return o < n.order; });
        named_.insert(at, Named{order, make()});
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
    struct Named {
        uint64_t order;
        std::string text;
    };
    std::string heading_;
    // At most kNamed, by order.
    std::vector<Named> named_;
    uint64_t noted_ = 0;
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
