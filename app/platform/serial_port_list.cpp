/*
 * Collects candidate device paths by scanning the device folder, resolving the by-id links to the
 * devices behind them, and reading extra paths from the environment. A device and its links are
 * separate entries, while the same path string is listed once. A folder that is missing or cannot
 * be read adds nothing and raises no error. The device folder is shared by the whole process
 * without a lock, so it has to be set before another thread lists ports.
 */
#include "platform/serial_port_list.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace fs = std::filesystem;

namespace vq {
namespace {

std::string& Root() {
    static std::string root = "/dev";
    return root;
}

// ttyUSB2 before ttyUSB10: the trailing number compares as a number.
bool NaturalLess(const std::string& a, const std::string& b) {
    auto split = [](const std::string& s) {
        size_t i = s.size();
        while (i > 0 && s[i - 1] >= '0' && s[i - 1] <= '9') --i;
        return std::pair{std::string_view(s).substr(0, i), std::string_view(s).substr(i)};
    };
    auto [sa, na] = split(a);
    auto [sb, nb] = split(b);
    if (sa != sb) return sa < sb;
    // With equal stems, the shorter run of digits is the smaller number: "2" comes before "10".
    // Comparing text avoids a conversion that a long run could overflow.
    if (na.size() != nb.size()) return na.size() < nb.size();
    return na < nb;
}

std::vector<std::string> Devices(const fs::path& root, std::string_view prefix) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::directory_iterator(root, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        // A name that is just the prefix, with no number or other ending, is not taken as a
        // device.
        if (name.size() > prefix.size() && name.starts_with(prefix)) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), NaturalLess);
    return names;
}

}  // namespace

const std::string& SerialDeviceRoot() { return Root(); }
void SetSerialDeviceRoot(std::string root) { Root() = std::move(root); }

std::vector<std::string> ListSerialPorts() {
    const fs::path root = Root();
    std::vector<std::string> ports;
    // Skips a path that is already listed. The later pass over all links relies on this: it adds
    // just those that no ttyUSB or ttyACM device has claimed.
    auto add = [&ports](const std::string& p) {
        if (std::find(ports.begin(), ports.end(), p) == ports.end()) ports.push_back(p);
    };

    // Stable names, by the device they lead to.
    std::vector<std::pair<std::string, fs::path>> byId;
    std::error_code ec;
    const fs::path idFolder = root / "serial" / "by-id";
    for (auto it = fs::directory_iterator(idFolder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code e2;
        // weakly_canonical accepts a target that does not exist, so the exists test is what drops
        // a dangling link.
        fs::path target = fs::weakly_canonical(it->path(), e2);
        if (!e2 && fs::exists(target, e2)) byId.emplace_back(it->path().string(), target);
    }
    // Directory order is unspecified; sorting by link path keeps the list the same from call to
    // call.
    std::sort(byId.begin(), byId.end());

    for (std::string_view prefix : {"ttyUSB", "ttyACM"}) {
        for (const std::string& name : Devices(root, prefix)) {
            fs::path device = root / name;
            add(device.string());
            std::error_code e2;
            fs::path canonical = fs::weakly_canonical(device, e2);
            for (const auto& [link, target] : byId)
                if (target == canonical) add(link);
        }
    }
    // Stable names of devices of other drivers.
    for (const auto& entry : byId) add(entry.first);

    if (const char* extra = std::getenv(kExtraPortsVariable)) {
        std::string_view rest = extra;
        while (!rest.empty()) {
            // "/tmp/a::/tmp/b" yields "/tmp/a", an empty piece that is skipped, and "/tmp/b".
            // Without a further colon, substr takes the whole rest.
            size_t colon = rest.find(':');
            std::string path(rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
            std::error_code e2;
            if (!path.empty() && fs::exists(path, e2)) add(path);
        }
    }
    return ports;
}

}  // namespace vq
