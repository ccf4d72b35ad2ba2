// radiosim: a simulated VQ-RK8 on a pseudo-terminal, for trying the program
// without a radio. It prints the device path to use as the serial port and
// answers until interrupted.
//
//   build/tools/radiosim [--model TEXT] [--version TEXT] [--band N]
//                        [--password TEXT] [--factory | --rdt FILE]
//                        [--load FILE [--at ADDRESS]] [--recordings N]
//                        [--link PATH]
//   build/tools/radiosim --help
//
// An erased radio (all 0xFF) holds nothing a read can take: --factory fills
// it as a write of the factory data would, --rdt FILE as a write of that data
// file would, every list included (the digital contact list too).
// --recordings N gives it N voice recordings of a few kilobytes each.
// --link PATH makes PATH a symbolic link to the device, as udev keeps one
// under /dev/serial/by-id for an adapter, and removes it at the end: stopping
// the radio and starting another with the same link stands for the cable
// pulled out and plugged back in.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "datamodel/band.h"
#include "datamodel/defaults.h"
#include "support/radio_loading.h"
#include "support/radio_sim.h"

namespace {

constexpr const char* kUsage =
    "Usage: radiosim [--model TEXT] [--version TEXT] [--band N] [--password TEXT]\n"
    "                [--factory | --rdt FILE] [--load FILE [--at ADDRESS]] [--recordings N]\n"
    "                [--link PATH]\n"
    "Prints the device path of the simulated radio and answers until interrupted.\n"
    "--factory fills the radio as a write of the factory data would, --rdt as a\n"
    "write of that data file would (an erased radio cannot be read).\n"
    "--load puts the bytes of FILE into the radio's memory from ADDRESS (default 0).\n"
    "--recordings gives it N voice recordings (at most 50000).\n"
    "--link makes PATH a symbolic link to the device while the radio runs.\n";

// A wrong command line: the usage on the error stream, status 2.
int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

// The radio as a write of the factory data, or of the data file `rdt`, leaves
// it.
bool FillAsWritten(vq::test::RadioSim& radio, const std::string& rdt) {
    switch (vq::test::FillRadioAsWritten(radio, rdt)) {
        case vq::test::FillFailure::None: return true;
        case vq::test::FillFailure::Load: std::fprintf(stderr, "radiosim: cannot load %s\n", rdt.c_str()); break;
        case vq::test::FillFailure::Pack:
            std::fprintf(stderr, "radiosim: the data cannot be packed for the radio\n");
            break;
    }
    return false;
}

// Recordings of varied times, directions, call types and lengths.
std::vector<vq::test::SimRecording> SampleRecordings(unsigned long n) {
    std::vector<vq::test::SimRecording> list;
    for (unsigned long i = 0; i < n; ++i) {
        vq::test::SimRecording r;
        r.recordNo = static_cast<int32_t>(i + 1);
        r.duration = static_cast<uint16_t>(2 + i % 30);
        r.month = static_cast<uint8_t>(1 + i % 12);
        r.day = static_cast<uint8_t>(1 + i % 28);
        r.hour = static_cast<uint8_t>(i % 24);
        r.minute = static_cast<uint8_t>(i % 60);
        r.direction = static_cast<uint8_t>(i % 3);
        r.callType = static_cast<uint8_t>(i % 3);
        r.callId = i % 4 == 3 ? -1 : static_cast<int32_t>(1000 + i);
        r.data.resize(1000 + 37 * (i % 100));
        for (size_t k = 0; k < r.data.size(); ++k) r.data[k] = static_cast<uint8_t>(k * 31 + i);
        list.push_back(std::move(r));
    }
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    using vq::test::RadioSim;
    using vq::test::SimFrame;
    std::string model = "VQ-RK8", version = "V100", password, load, rdt, link;
    bool factory = false;
    unsigned long band = 0, at = 0, recordings = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == "--factory") {
            factory = true;
            continue;
        }
        if (i + 1 >= argc) return Usage();
        std::string v = argv[++i];
        char* end = nullptr;
        if (a == "--model") {
            model = v;
        } else if (a == "--version") {
            version = v;
        } else if (a == "--password") {
            password = v;
        } else if (a == "--rdt") {
            rdt = v;
        } else if (a == "--load") {
            load = v;
        } else if (a == "--link") {
            link = v;
        } else if (a == "--band" || a == "--at" || a == "--recordings") {
            unsigned long n = std::strtoul(v.c_str(), &end, 0);
            if (!end || *end) return Usage();
            (a == "--band" ? band : a == "--at" ? at : recordings) = n;
        } else {
            return Usage();
        }
    }
    if (band > 255 || at >= 0x8000000 || recordings > 50000 || (factory && !rdt.empty())) return Usage();

    // The radio's thread must not take the signals that end the program.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    RadioSim radio;
    radio.SetModel(model);
    radio.SetVersion(version);
    radio.SetBandCode(static_cast<uint8_t>(band));
    if ((factory || !rdt.empty()) && !FillAsWritten(radio, rdt)) return 1;
    if (!load.empty()) {
        std::ifstream f(load, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        if (!f.good() && !f.eof()) {
            std::fprintf(stderr, "radiosim: cannot read %s\n", load.c_str());
            return 1;
        }
        radio.Poke(static_cast<uint32_t>(at), bytes);
    }
    if (!password.empty()) radio.SetPassword(password);
    radio.SetRecordings(SampleRecordings(recordings));

    if (!link.empty()) {
        // A new link renamed over one left behind, so the path is never empty.
        const std::string fresh = link + ".new";
        ::unlink(fresh.c_str());
        if (::symlink(radio.DevicePath().c_str(), fresh.c_str()) != 0 ||
            std::rename(fresh.c_str(), link.c_str()) != 0) {
            std::fprintf(stderr, "radiosim: cannot link %s: %s\n", link.c_str(), std::strerror(errno));
            return 1;
        }
    }
    const std::string& port = link.empty() ? radio.DevicePath() : link;
    std::printf("%s\n", port.c_str());
    std::fflush(stdout);
    std::fprintf(stderr,
                 "radiosim: %s, band %lu, version %s%s. Offer it to the program with\n"
                 "  VQ_RK8_EXTRA_PORTS=%s\n"
                 "and choose it as the serial port. Ctrl+C ends.\n",
                 model.c_str(), band, version.c_str(), password.empty() ? "" : ", with a password", port.c_str());
    int sig = 0;
    sigwait(&stop, &sig);
    // Gone with the radio, unless a newer radio has taken the link over.
    char target[256] = {};
    if (!link.empty() && ::readlink(link.c_str(), target, sizeof target - 1) > 0 && radio.DevicePath() == target)
        ::unlink(link.c_str());
    std::fprintf(stderr, "radiosim: %d frames (%d reads, %d writes)\n", radio.TotalFrames(),
                 radio.Count(SimFrame::Read), radio.Count(SimFrame::Write));
    return 0;
}
