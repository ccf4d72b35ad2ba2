/*
 * Grants access to the cable's serial port by managing one udev rules file. Install reads the INF,
 * turns its USB IDs into rules, writes them and has udev reload; Uninstall deletes the file and
 * reloads in the same way. GetPath regenerates the text from the INF and compares it with the file
 * on disk, so the three methods depend on UdevRulesText giving the same output for the same IDs.
 * Failures travel back as a result code, a system error number and, where there is more to tell, a
 * sentence from the setup texts.
 */
#include "udev_driver_package.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "setup_texts.h"

// Declared outside the namespace so that it names the C library's variable. RunDirectly passes it
// on, which gives the child this process's environment.
extern char** environ;

namespace ypsetup {

namespace {

// The first non-blank line of a command's error output, without its line end.
std::string FirstLine(const std::string& output) {
    // Blank lines are passed over and blanks at both ends cut: "\n  No access \r\nmore" gives "No
    // access".
    size_t begin = 0;
    while (begin < output.size()) {
        size_t end = output.find('\n', begin);
        if (end == std::string::npos) end = output.size();
        std::string line = output.substr(begin, end - begin);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos) return line.substr(first);
        begin = end + 1;
    }
    return {};
}

// Blocks until the command has ended. The command needs at least one element, since argv[0] is the
// program to look up in PATH.
CommandResult RunDirectly(const std::vector<std::string>& command) {
    CommandResult result;
    // The member's default of 0 means success to CommandFailure, so an early return must not leave
    // it in place.
    result.status = -1;
    std::vector<char*> argv;
    // posix_spawnp wants non-const pointers. They point into `command`, which outlives the call.
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // The command's error output comes back through a pipe, so a failure can
    // be told in its own words.
    int out[2];
    // Close-on-exec keeps the pipe's own descriptors out of the started program; the copy made on
    // its standard error does not carry the flag and stays open.
    if (::pipe2(out, O_CLOEXEC) != 0) {
        result.startError = errno;
        return result;
    }
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    pid_t pid = 0;
    // The error number is the return value here; errno is not the place to look.
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        result.startError = spawned;
        return result;
    }
    std::string output;
    char buffer[1024];
    // End of file comes when no write end is left open. The parent has closed its own above;
    // otherwise this loop would wait for ever.
    for (;;) {
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        // Reading goes on past the limit and drops the rest, because a full pipe would block the
        // child. The size is tested before appending, so the text can reach 4095 + 1024 = 5119
        // bytes.
        if (output.size() < 4096) output.append(buffer, size_t(n));
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) {
            result.startError = errno;
            return result;
        }
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    // A command ended by a signal keeps status -1, which sets it apart from one that exited.
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    result.errorText = FirstLine(output);
    return result;
}

// A text with %1 and %2 filled in.
std::string Fill(std::string text, const std::string& one, const std::string& two = {}) {
    if (const size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, one);
    if (const size_t at = text.find("%2"); at != std::string::npos) text.replace(at, 2, two);
    return text;
}

std::string Joined(const std::vector<std::string>& command) {
    std::string line;
    for (const std::string& arg : command) line += (line.empty() ? "" : " ") + arg;
    return line;
}

// How a command failed, in plain words; "" when it succeeded.
std::string CommandFailure(const std::vector<std::string>& command, const CommandResult& ran) {
    // The order counts: a start error and a signal both come with status -1, so they are told
    // before the exit status is. Exit status 1 with "Permission denied" on the error output ends
    // as "ended with exit status 1: Permission denied".
    if (ran.status == 0) return {};
    if (ran.startError != 0) return Fill(text::kCommandNotStarted, Joined(command), std::strerror(ran.startError));
    if (ran.signal != 0) return Fill(text::kCommandSignal, Joined(command), std::to_string(ran.signal));
    std::string failure = Fill(text::kCommandExitStatus, Joined(command), std::to_string(ran.status));
    if (ran.errorText.empty()) return failure + ".";
    return failure + ": " + ran.errorText;
}

// stat() follows symbolic links, so a link to a directory counts as a folder.
bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

struct InfRead {
    bool ok = false;
    int error = 0;
    std::string text;
};

// Reads any file whole; GetPath uses it for the rules file too. An empty file is a success with
// empty text. When `ok` is false, `error` holds the cause and `text` may hold a part of the file.
InfRead ReadInf(const std::string& path) {
    InfRead read;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        read.error = errno;
        return read;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            read.error = errno;
            ::close(fd);
            return read;
        }
        if (n == 0) break;
        read.text.append(buffer, size_t(n));
    }
    ::close(fd);
    read.ok = true;
    return read;
}

std::string Hex(unsigned value, int digits) {
    char text[16];
    // The width is a minimum and pads with zeros: 0x28b with 4 digits gives "028b". udev compares
    // attributes as text, and the kernel writes these IDs as four lower-case digits, so padding
    // and case both matter.
    std::snprintf(text, sizeof text, "%0*x", digits, value);
    return text;
}

// Writes `text` to `path` through a temporary file in the same folder, so
// udev never reads half a rules file.
int WriteWhole(const std::string& path, const std::string& text) {
    // The same folder means the same file system, which rename() needs. udev reads files ending in
    // ".rules", so it passes over this name.
    const std::string temporary = path + ".new";
    // O_TRUNC clears what an interrupted run may have left; O_NOFOLLOW makes the call fail if the
    // name is a symbolic link.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            // A write of zero bytes sets no errno, so EIO stands in and the caller still sees a
            // nonzero error.
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(temporary.c_str());
            return error;
        }
        done += size_t(n);
    }
    // The contents go to disk before the rename gives them the final name, and the rename replaces
    // an older rules file in one step.
    if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first, because unlink() may overwrite errno.
        const int error = errno;
        ::unlink(temporary.c_str());
        return error;
    }
    return 0;
}

}  // namespace

UdevSettings SystemUdevSettings() {
    UdevSettings settings;
    settings.isRoot = [] { return ::geteuid() == 0; };
    settings.run = RunDirectly;
    return settings;
}

// GetPath compares this text byte for byte with the file on disk. Any change here, even in the
// comment lines, makes rules written earlier count as not matching until Install runs again.
std::string UdevRulesText(const std::vector<UsbHardwareId>& ids) {
    std::string text =
        "# YP32 Virtual Com Port, written by YP_ComDriverSetup: the logged-in user may open the\n"
        "# programming cable's serial port, and the modem manager leaves it alone.\n";
    for (const UsbHardwareId& id : ids) {
        text += "SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"" + Hex(id.vendor, 4) + "\", ATTRS{idProduct}==\"" +
                Hex(id.product, 4) + "\", ";
        // Without an interface number the condition is left out, and the rule covers every tty of
        // the device. Interface 1 is written as "01".
        if (id.interface >= 0) text += "ENV{ID_USB_INTERFACE_NUM}==\"" + Hex(unsigned(id.interface), 2) + "\", ";
        text += "TAG+=\"uaccess\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"\n";
    }
    return text;
}

UdevDriverPackage::UdevDriverPackage(UdevSettings settings) : settings_(std::move(settings)) {}

bool UdevDriverPackage::HasFunction(std::string_view name) {
    return name == kGetPathFunction || name == kInstallFunction || name == kUninstallFunction;
}

std::string UdevDriverPackage::RulesPath() const { return settings_.rulesFolder + "/" + kRulesFileName; }

std::string UdevDriverPackage::Reload(int& error) {
    error = 0;
    // Without a runner nothing is executed, and the reload counts as done.
    if (!settings_.run) return {};
    // A trigger without the new rules loaded would apply the old ones: the
    // first failure ends the reload.
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"udevadm", "control", "--reload-rules"},
          std::vector<std::string>{"udevadm", "trigger", "--subsystem-match=tty", "--action=change"}}) {
        const CommandResult ran = settings_.run(command);
        // Stays 0 when the command ran but exited with a failure, so callers must judge by the
        // returned text and not by `error`.
        error = ran.startError;
        if (const std::string failure = CommandFailure(command, ran); !failure.empty()) return failure;
    }
    return {};
}

DriverCallResult UdevDriverPackage::Install(const std::string& infPath, uint32_t) {
    // A missing isRoot function counts as not being root. This test comes before any file is
    // touched.
    if (!settings_.isRoot || !settings_.isRoot()) return {DriverResultAccessDenied, EPERM};
    const InfRead inf = ReadInf(infPath);
    if (!inf.ok)
        return {inf.error == ENOENT ? DriverResultFileNotFound : DriverResultInstallFailure, uint32_t(inf.error),
                Fill(text::kInfUnreadable, infPath, std::strerror(inf.error))};
    const std::vector<UsbHardwareId> ids = InfUsbHardwareIds(inf.text);
    if (ids.empty()) return {DriverResultInstallFailure, EINVAL, Fill(text::kInfNamesNoDevice, infPath)};
    if (const int error = WriteWhole(RulesPath(), UdevRulesText(ids))) {
        // The folder belongs to udev: it is named, never made.
        const std::string failure = error == ENOENT && !IsFolder(settings_.rulesFolder)
                                        ? Fill(text::kRulesFolderMissing, settings_.rulesFolder)
                                        : Fill(text::kRulesNotWritten, RulesPath(), std::strerror(error));
        return {DriverResultInstallFailure, uint32_t(error), failure};
    }
    // udev has not taken the rule: the install failed, though the file stays
    // for udev's next reload.
    int error = 0;
    if (const std::string failure = Reload(error); !failure.empty())
        return {DriverResultInstallFailure, uint32_t(error),
                failure + " " + Fill(text::kRulesLeftInPlace, RulesPath())};
    return {DriverResultSuccess, 0};
}

// The INF only has to exist; its contents are not read, since the rules file has one fixed name
// whatever devices it lists.
DriverCallResult UdevDriverPackage::Uninstall(const std::string& infPath, uint32_t) {
    if (!settings_.isRoot || !settings_.isRoot()) return {DriverResultAccessDenied, EPERM};
    if (::access(infPath.c_str(), F_OK) != 0) {
        const int error = errno;
        return {error == ENOENT ? DriverResultFileNotFound : DriverResultInstallFailure, uint32_t(error),
                Fill(text::kInfUnreadable, infPath, std::strerror(error))};
    }
    // Nothing to remove is as good as removed: Uninstall can be repeated.
    if (::unlink(RulesPath().c_str()) != 0 && errno != ENOENT) {
        const int error = errno;
        return {DriverResultInstallFailure, uint32_t(error),
                Fill(text::kRulesNotRemoved, RulesPath(), std::strerror(error))};
    }
    int error = 0;
    if (const std::string failure = Reload(error); !failure.empty())
        return {DriverResultInstallFailure, uint32_t(error), failure + " " + Fill(text::kRulesRemoved, RulesPath())};
    return {DriverResultSuccess, 0};
}

// Tells whether the rules on disk are the ones this INF would produce. If so, the first value is
// the path's length plus one, 49 with the default folder; otherwise it is 0. The second value is
// an error number if a file could not be read, and 0 if both were read but differ.
DriverPathResult UdevDriverPackage::GetPath(const std::string& infPath) {
    const InfRead inf = ReadInf(infPath);
    if (!inf.ok) return {0, uint32_t(inf.error)};
    const InfRead rules = ReadInf(RulesPath());
    if (!rules.ok) return {0, uint32_t(rules.error)};
    if (rules.text != UdevRulesText(InfUsbHardwareIds(inf.text))) return {0, 0};
    return {uint32_t(RulesPath().size() + 1), 0};
}

}  // namespace ypsetup
