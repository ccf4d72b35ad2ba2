/*
 * Answers the programming protocol for tests, over a pseudo-terminal or directly in memory. Bytes
 * reach Run from the line or Respond from a caller; both pass them to Consume, which cuts them
 * into frames, and Answer counts each frame, applies faults and builds the reply. Send writes it
 * to the line, while Respond returns it. One mutex guards memory, identity, recordings, faults and
 * counts, a second the Settle counters, and a third the process-wide list of radios. After
 * construction only the radio's thread closes the line before the destructor; others set a flag
 * and write a byte to the wake pipe.
 */
#include "support/radio_sim.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace vq::test {
namespace {

constexpr uint8_t kAck = 0x06;
constexpr uint8_t kNak = 0x15;
constexpr size_t kHistoryLimit = 100000;

// Kept apart from the program's own frame code on purpose: the radio must not
// agree with a fault of the program.
uint8_t Checksum(const std::vector<uint8_t>& f) {
    // Bytes 1 to 21 are address, length byte and data; the leading letter is left out. For a block
    // of 0xFF at 0x02FA0020 the sum is 0x11C + 0x10 + 16 * 0xFF = 0x111C, so the checksum is 0x1C.
    // The frame must hold at least 22 bytes.
    unsigned sum = 0;
    for (size_t i = 1; i <= 21; ++i) sum += f[i];
    return static_cast<uint8_t>(sum);
}

uint32_t BigEndianAt(const std::vector<uint8_t>& f, size_t at) {
    return uint32_t(f[at]) << 24 | uint32_t(f[at + 1]) << 16 | uint32_t(f[at + 2]) << 8 | f[at + 3];
}

uint32_t AddressOf(const std::vector<uint8_t>& f) { return BigEndianAt(f, 1); }

void PutBigEndian(std::vector<uint8_t>& out, uint32_t v) {
    // The shift is signed so that the loop can end at -8. 0x02FA0020 goes out as 02 FA 00 20.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void PutLittleEndian(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    // Low byte first: the year 2024 (0x07E8) in two bytes goes out as E8 07.
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// Both ends are included, and only the low byte of the sum is kept. Unlike Checksum, the caller
// chooses the range, as play commands count their letter and recording data does not.
uint8_t SumOf(const std::vector<uint8_t>& f, size_t first, size_t last) {
    unsigned sum = 0;
    for (size_t i = first; i <= last; ++i) sum += f[i];
    return static_cast<uint8_t>(sum);
}

// What the radio sends after a recording's last byte within a piece.
constexpr uint8_t kPieceFill = 0xEE;

// How many bytes a frame starting with `b` has; 0 for no frame.
size_t FrameLength(uint8_t b) {
    // These lengths must match the positions Answer indexes without checking the size again: a 'W'
    // frame is letter, 4 address bytes, length byte, 16 data bytes, checksum and 0x06, 24 in all.
    switch (b) {
        case 'P': return 7;
        case 0x02: return 1;
        case 'R': return 6;
        case 'W': return 24;
        case 'E': return 3;
        case 'X': return 6;
        case 'V': return 6;
        case 'M': return 10;
        case 'Z': return 8;
        case 'r': return 9;
        default: return 0;
    }
}

// The radios of this process by numbers of their own, for RespondBehind: a
// radio leaves before it goes, and a number is never given twice, so a
// pseudo-terminal's path taken again by a new radio does not reach it.
struct Registry {
    std::mutex mutex;
    std::map<uint64_t, RadioSim*> radios;
    // Starts at 1 because RadioBehind returns 0 for no radio.
    uint64_t next = 1;
};

Registry& Radios() {
    static Registry registry;
    return registry;
}

}  // namespace

// The thread starts only once both descriptors and the pipe exist, since Run uses them at once.
// The radio enters the registry last, so RespondBehind and SettleAll cannot reach a half-built
// one.
RadioSim::RadioSim() {
    // O_CLOEXEC keeps child processes from inheriting the descriptor, which would hold the line
    // open after a hang-up. O_NOCTTY keeps it from becoming the process's controlling terminal.
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
        throw std::runtime_error(std::string("pseudo-terminal: ") + std::strerror(errno));
    char name[128];
    if (::ptsname_r(master_, name, sizeof name) != 0) throw std::runtime_error("ptsname failed");
    path_ = name;
    // Holding the far end open keeps the line up between the program's opens,
    // and lets it start in raw mode (no echo, no line editing).
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0) throw std::runtime_error(std::string("open ") + name + ": " + std::strerror(errno));
    termios t{};
    ::tcgetattr(slave_, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave_, TCSANOW, &t);
    // Send counts on a non-blocking master: with a full line, write returns EAGAIN and the loop
    // gets to look at stop_ again.
    int flags = ::fcntl(master_, F_GETFL);
    ::fcntl(master_, F_SETFL, flags | O_NONBLOCK);
    // Non-blocking at both ends: Run drains the pipe until a read fails, and a writer never hangs
    // on a full pipe, where waiting bytes wake the thread anyway.
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("pipe failed");
    thread_ = std::thread([this] { Run(); });
    Registry& registry = Radios();
    std::lock_guard lock(registry.mutex);
    serial_ = registry.next++;
    registry.radios[serial_] = this;
}

// The order matters. Leaving the registry first waits for a running RespondBehind or SettleAll and
// bars new ones; the thread is then stopped and joined before the descriptors it polls are closed.
// A line closed earlier left -1 behind, so nothing is closed twice.
RadioSim::~RadioSim() {
    {
        Registry& registry = Radios();
        std::lock_guard lock(registry.mutex);
        registry.radios.erase(serial_);
    }
    // Set before the byte is written, so the thread finds it when the poll returns.
    stop_ = true;
    char b = 1;
    (void)!::write(wake_[1], &b, 1);
    if (thread_.joinable()) thread_.join();
    for (int fd : {master_, slave_, wake_[0], wake_[1]})
        if (fd >= 0) ::close(fd);
}

// Must not be called on the radio's own thread, which would wait for itself, nor with mutex_ held,
// which the thread may need to finish a frame before it gets back to closing the line.
void RadioSim::HangUp() {
    hangUp_ = true;
    char b = 1;
    (void)!::write(wake_[1], &b, 1);
    // Done when the thread has closed the line, so a test can rely on it.
    while (!lineClosed_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool RadioSim::HungUp() const { return lineClosed_; }

// Each call takes the next number as its ticket and waits until settleAnswered_ reaches it: with 4
// asked before, this one waits for 5. The wake byte brings Run round to AnswerSettle even when the
// line is idle.
bool RadioSim::Settle(std::chrono::milliseconds bound) {
    std::unique_lock lock(settleMutex_);
    // Checked under the mutex that CloseLine holds when it sets the flag, so a closing line cannot
    // slip between this check and the wait.
    if (lineClosed_) return true;
    const uint64_t ticket = ++settleAsked_;
    char b = 1;
    (void)!::write(wake_[1], &b, 1);
    return settled_.wait_for(lock, bound, [&] { return settleAnswered_ >= ticket || lineClosed_; });
}

bool RadioSim::SettleAll(std::chrono::milliseconds bound) {
    Registry& registry = Radios();
    // Held while waiting, so no radio goes meanwhile.
    std::lock_guard lock(registry.mutex);
    bool all = true;
    // Settle stands before `all` so that later radios are still waited for after one has failed.
    // The bound holds for each radio: three silent ones at 100 ms can take 300 ms.
    for (const auto& [serial, radio] : registry.radios) all = radio->Settle(bound) && all;
    return all;
}

void RadioSim::SetThinkingTime(std::chrono::milliseconds time) { thinkingMs_ = time.count(); }

// Run calls this at the top of its loop, when the replies to all it has read are already sent. If
// input still waits it leaves the tickets open, and the loop reads that input and comes back.
void RadioSim::AnswerSettle() {
    uint64_t asked;
    {
        std::lock_guard lock(settleMutex_);
        if (settleAnswered_ == settleAsked_) return;
        // Taken before the line is polled: a Settle made during the poll may follow bytes the poll
        // did not see, so it is left for the next round, which its own wake byte brings on.
        asked = settleAsked_;
    }
    // A poll of the line takes in what is on its way over it, so no input
    // here means none was sent that this radio has not answered.
    pollfd p{master_, POLLIN, 0};
    if (master_ >= 0 && ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) return;
    std::lock_guard lock(settleMutex_);
    settleAnswered_ = asked;
    settled_.notify_all();
}

// Consume runs on the caller's thread here, without the thinking time. handed_ is separate from
// Run's buffer, so half a frame from the line never joins half from here; a partial frame is kept
// until later bytes complete it, with no time limit.
std::vector<uint8_t> RadioSim::Respond(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> sent;
    if (hangUp_ || lineClosed_) return sent;
    handed_.insert(handed_.end(), bytes.begin(), bytes.end());
    Consume(handed_, [&](const std::vector<uint8_t>& reply) { sent.insert(sent.end(), reply.begin(), reply.end()); });
    // A hang-up among the frames: the device goes now, as the line's would.
    if (hangUp_) {
        // Waits for the radio's thread to close the line. Replies to frames before the hang-up are
        // already in `sent` and are still returned.
        HangUp();
        handed_.clear();
    }
    return sent;
}

// Linux shows an open descriptor's device path as a link under /proc/self/fd. A hung-up radio
// stays registered with its old path, which the system may give to a new one, so closed lines are
// passed over.
uint64_t RadioSim::RadioBehind(int fd) {
    char device[256];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    // readlink adds no terminating zero, hence the byte kept free for it.
    const ssize_t n = ::readlink(link.c_str(), device, sizeof device - 1);
    if (n <= 0) return 0;
    device[n] = '\0';
    Registry& registry = Radios();
    std::lock_guard lock(registry.mutex);
    for (const auto& [serial, radio] : registry.radios)
        if (radio->path_ == device && !radio->lineClosed_) return serial;
    return 0;
}

std::vector<uint8_t> RadioSim::RespondBehind(uint64_t radio, std::span<const uint8_t> bytes) {
    Registry& registry = Radios();
    // Held while the radio answers, so it cannot go meanwhile.
    std::lock_guard lock(registry.mutex);
    auto it = registry.radios.find(radio);
    return it == registry.radios.end() ? std::vector<uint8_t>{} : it->second->Respond(bytes);
}

// The flag is set last, after both ends are closed, because HangUp and Settle take it as proof
// that the device is gone. The -1 left in each descriptor makes poll skip it.
void RadioSim::CloseLine() {
    for (int* fd : {&slave_, &master_}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
    std::lock_guard lock(settleMutex_);
    lineClosed_ = true;
    settled_.notify_all();
}

void RadioSim::CopyRadio(const RadioSim& other) {
    // Locking the same mutex twice would hang, so a copy of itself ends here.
    if (&other == this) return;
    // scoped_lock takes both mutexes without deadlock, even when two radios are copied into each
    // other at the same time.
    std::scoped_lock lock(mutex_, other.mutex_);
    memory_.CopyFrom(other.memory_);
    model_ = other.model_;
    version_ = other.version_;
    bandCode_ = other.bandCode_;
    recordings_ = other.recordings_;
    reportedCount_ = other.reportedCount_;
}

bool RadioSim::SameMemoryAs(const RadioSim& other) const { return !FirstMemoryDifference(other); }

std::optional<uint32_t> RadioSim::FirstMemoryDifference(const RadioSim& other) const {
    if (&other == this) return std::nullopt;
    std::scoped_lock lock(mutex_, other.mutex_);
    return memory_.FirstDifference(other.memory_);
}

void RadioSim::SetModel(std::string model) {
    std::lock_guard lock(mutex_);
    model_ = std::move(model);
}

void RadioSim::SetVersion(std::string version) {
    std::lock_guard lock(mutex_);
    version_ = std::move(version);
}

void RadioSim::SetBandCode(uint8_t code) {
    std::lock_guard lock(mutex_);
    bandCode_ = code;
}

// "12" is stored as 31 32 FF FF; characters after the fourth are dropped.
void RadioSim::SetPassword(const std::string& password) {
    uint8_t bytes[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    for (size_t i = 0; i < 4 && i < password.size(); ++i) bytes[i] = static_cast<uint8_t>(password[i]);
    Poke(kPasswordAddress, bytes);
}

void RadioSim::Poke(uint32_t address, std::span<const uint8_t> bytes) {
    std::lock_guard lock(mutex_);
    memory_.Store(address, bytes);
}

void RadioSim::Fill(uint32_t address, size_t length, uint8_t value) {
    std::lock_guard lock(mutex_);
    memory_.Fill(address, length, value);
}

std::vector<uint8_t> RadioSim::Peek(uint32_t address, size_t length) const {
    std::lock_guard lock(mutex_);
    return memory_.Read(address, length);
}

void RadioSim::Erase() {
    std::lock_guard lock(mutex_);
    memory_.Clear();
}

void RadioSim::SetRecordings(std::vector<SimRecording> recordings) {
    std::lock_guard lock(mutex_);
    recordings_ = std::move(recordings);
}

// Changes only the count reply. Information, data and play requests are still checked against the
// real list, so a test can report more recordings than exist.
void RadioSim::SetReportedRecordCount(std::optional<uint32_t> count) {
    std::lock_guard lock(mutex_);
    reportedCount_ = count;
}

bool RadioSim::InPlayMode() const {
    std::lock_guard lock(mutex_);
    return playMode_;
}

void RadioSim::AddFault(const SimFaultRule& rule) {
    std::lock_guard lock(mutex_);
    faults_.push_back({rule, 0});
}

void RadioSim::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
    // Frames that came while the radio was deaf were counted but are not answered afterwards. A
    // hang-up is not undone here.
    deaf_ = false;
}

int RadioSim::Count(SimFrame frame) const {
    std::lock_guard lock(mutex_);
    auto it = counts_.find(frame);
    return it == counts_.end() ? 0 : it->second;
}

int RadioSim::CountAt(SimFrame frame, uint32_t address) const {
    std::lock_guard lock(mutex_);
    // The key must be built as in Answer: Read (2) at 0x02FA0020 is 0x202FA0020. For recording
    // data the address is the offset, so requests for different recordings at one offset share a
    // count.
    auto it = countsAt_.find(uint64_t(frame) << 32 | address);
    return it == countsAt_.end() ? 0 : it->second;
}

int RadioSim::TotalFrames() const {
    std::lock_guard lock(mutex_);
    int total = 0;
    // Includes Unknown, which grows by one for each skipped byte.
    for (const auto& [kind, n] : counts_) total += n;
    return total;
}

std::vector<std::vector<uint8_t>> RadioSim::Frames() const {
    std::lock_guard lock(mutex_);
    return history_;
}

// Fault rules keep their own count of frames seen, so this does not restart a rule's skip or
// times.
void RadioSim::ResetCounts() {
    std::lock_guard lock(mutex_);
    counts_.clear();
    countsAt_.clear();
    history_.clear();
}

void RadioSim::Run() {
    std::vector<uint8_t> pending;
    auto lastByte = std::chrono::steady_clock::now();
    while (!stop_) {
        // Checked before each poll, so both an outside HangUp and a fault raised in Consume end
        // here, on the one thread that may close the line.
        if (hangUp_ && !lineClosed_) {
            CloseLine();
            pending.clear();
        }
        AnswerSettle();
        // A closed line (-1) is left out of the poll.
        pollfd p[2] = {{master_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        // With no partial frame there is nothing to time out, so it sleeps until input or a wake
        // byte. Otherwise it looks every 100 ms whether the rest is more than 500 ms late.
        int r = ::poll(p, 2, pending.empty() ? -1 : 100);
        if (stop_) break;
        if (r < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // Undrained bytes would make each later poll return at once.
        if (p[1].revents & POLLIN) {
            uint8_t drain[64];
            while (::read(wake_[0], drain, sizeof drain) > 0) {
            }
        }
        if (r == 0) {
            // A partial frame that nothing completes is noise: drop it.
            if (std::chrono::steady_clock::now() - lastByte > std::chrono::milliseconds(500)) pending.clear();
            continue;
        }
        if (p[0].revents & POLLIN) {
            uint8_t buf[4096];
            ssize_t n = ::read(master_, buf, sizeof buf);
            if (n > 0) {
                pending.insert(pending.end(), buf, buf + n);
                lastByte = std::chrono::steady_clock::now();
                Consume(pending, [this](const std::vector<uint8_t>& reply) {
                    // Only frames that get a reply cost this time; a frame met with silence passes
                    // without delay.
                    if (const int64_t ms = thinkingMs_) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                    Send(reply);
                });
            }
        } else if (p[0].revents & (POLLHUP | POLLERR)) {
            ::usleep(1000);
        }
    }
}

// Leaves the unfinished tail in `pending` for the next call. Each reply is handed over with mutex_
// released, so a slow line or thinking time does not block a test's Peek or Count.
void RadioSim::Consume(std::vector<uint8_t>& pending, const std::function<void(const std::vector<uint8_t>&)>& out) {
    size_t pos = 0;
    // After a hang-up the remaining frames stay unanswered; both callers then clear them.
    while (pos < pending.size() && !hangUp_) {
        size_t need = FrameLength(pending[pos]);
        if (need == 0) {
            std::lock_guard lock(mutex_);
            ++counts_[SimFrame::Unknown];
            ++pos;
            continue;
        }
        // Even a stray 'P' waits until 7 bytes are there before it can be judged.
        if (pending.size() - pos < need) break;
        std::vector<uint8_t> frame(pending.begin() + static_cast<long>(pos),
                                   pending.begin() + static_cast<long>(pos + need));
        std::string text(frame.begin(), frame.end());
        SimFrame kind = SimFrame::Unknown;
        switch (frame[0]) {
            case 'P': kind = text == "PROGRAM" ? SimFrame::Connect : SimFrame::Unknown; break;
            case 'E': kind = text == "END" ? SimFrame::End : SimFrame::Unknown; break;
            case 'r': kind = text == "recording" ? SimFrame::PlayMode : SimFrame::Unknown; break;
            case 0x02: kind = SimFrame::Identify; break;
            case 'R': kind = SimFrame::Read; break;
            case 'W': kind = SimFrame::Write; break;
            case 'X': kind = SimFrame::RecordCount; break;
            case 'V': kind = SimFrame::RecordInfo; break;
            case 'M': kind = SimFrame::RecordData; break;
            case 'Z': kind = SimFrame::Play; break;
        }
        // "EPROGRAM" shows why one byte is skipped: "EPR" is not "END", but dropping all three
        // bytes would lose the "PROGRAM" that starts at the second.
        if (kind == SimFrame::Unknown) {  // a stray 'P', 'E' or 'r': skip one byte and look again
            std::lock_guard lock(mutex_);
            ++counts_[SimFrame::Unknown];
            ++pos;
            continue;
        }
        pos += need;
        if (auto reply = Answer(kind, frame)) out(*reply);
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<long>(pos));
}

// Needs mutex_ held. Each matching rule counts the frame, even when an earlier rule already
// supplies the fault; the rule added first wins.
std::optional<SimFault> RadioSim::TakeFault(SimFrame kind, std::optional<uint32_t> address) {
    std::optional<SimFault> chosen;
    for (ActiveRule& a : faults_) {
        const SimFaultRule& r = a.rule;
        // A rule with an address never matches a frame that has none, such as Connect.
        if (r.frame != kind || (r.address && (!address || *r.address != *address))) continue;
        int index = a.seen++;
        // With skip 2 and times 1, frames 0 and 1 pass, frame 2 gets the fault and frame 3 passes
        // again.
        bool inWindow = index >= r.skip && (r.times < 0 || index < r.skip + r.times);
        if (inWindow && !chosen) chosen = r.fault;
    }
    return chosen;
}

std::optional<std::vector<uint8_t>> RadioSim::Answer(SimFrame kind, const std::vector<uint8_t>& frame) {
    std::vector<uint8_t> reply;
    {
        std::lock_guard lock(mutex_);
        std::optional<uint32_t> address;
        if (kind == SimFrame::Read || kind == SimFrame::Write || kind == SimFrame::RecordInfo || kind == SimFrame::Play)
            address = AddressOf(frame);
        // Bytes 1 to 4 hold the recording's index here, so faults and counts go by the offset in
        // bytes 5 to 8.
        if (kind == SimFrame::RecordData) address = BigEndianAt(frame, 5);
        // Counting and history come before the deaf check, so a test still sees what was sent to a
        // silent radio.
        ++counts_[kind];
        if (address) ++countsAt_[uint64_t(kind) << 32 | *address];
        // Drops the older half in one go, as erasing one frame from the front each time would move
        // the whole list. At 100,000 frames it keeps 50,000 and adds the new one.
        if (history_.size() >= kHistoryLimit) history_.erase(history_.begin(), history_.begin() + kHistoryLimit / 2);
        history_.push_back(frame);
        if (deaf_) return std::nullopt;
        std::optional<SimFault> fault = TakeFault(kind, address);
        if (fault == SimFault::SilentForever) deaf_ = true;
        // The thread closes the line once back in its loop; Respond, before
        // it returns.
        if (fault == SimFault::HangUp) hangUp_ = true;
        if (fault == SimFault::Silence || fault == SimFault::SilentForever || fault == SimFault::HangUp)
            return std::nullopt;
        if (fault == SimFault::Nak) {
            reply = {kNak};
        } else {
            switch (kind) {
                case SimFrame::Connect: reply = {'F', 'Q', kAck}; break;
                case SimFrame::Identify: {
                    reply.assign(16, 0x00);
                    reply[0] = 'I';
                    // Seven characters at most, so the model cannot run into the band code at byte
                    // 8; "VQ-RK8" leaves byte 7 at 0x00.
                    for (size_t i = 0; i < 7 && i < model_.size(); ++i) reply[1 + i] = static_cast<uint8_t>(model_[i]);
                    reply[8] = bandCode_;
                    for (size_t i = 0; i < 4 && i < version_.size(); ++i)
                        reply[9 + i] = static_cast<uint8_t>(version_[i]);
                    reply[15] = kAck;
                    break;
                }
                case SimFrame::Read: {
                    // The shifted reply is consistent in itself: a read of 0x02FA0020 brings the
                    // block of 0x02FA0030 with that address and a matching checksum, so only
                    // comparing addresses reveals it.
                    uint32_t a = *address + (fault == SimFault::OtherAddress ? 16 : 0);
                    reply = {'W', uint8_t(a >> 24), uint8_t(a >> 16), uint8_t(a >> 8), uint8_t(a), 0x10};
                    std::vector<uint8_t> data = memory_.Read(a, 16);
                    reply.insert(reply.end(), data.begin(), data.end());
                    // Holds the place of byte 22 until the checksum, which stops at byte 21, is
                    // worked out.
                    reply.push_back(0);
                    reply[22] = Checksum(reply);
                    reply.push_back(kAck);
                    break;
                }
                case SimFrame::Write: {
                    bool good = frame[5] == 0x10 && frame[23] == kAck && Checksum(frame) == frame[22];
                    // A damaged frame leaves memory untouched. The silent faults and Nak never get
                    // here, but under ShortReply the block is stored although no acknowledgement
                    // goes out.
                    if (good) memory_.Store(*address, std::span(frame).subspan(6, 16));
                    reply = {good ? kAck : kNak};
                    break;
                }
                case SimFrame::End:
                    // In play mode "END" leaves it and is answered as "PROGRAM" is.
                    reply = playMode_ ? std::vector<uint8_t>{'F', 'Q', kAck} : std::vector<uint8_t>{kAck};
                    playMode_ = false;
                    break;
                case SimFrame::RecordCount: {
                    bool good = frame[5] == kAck && BigEndianAt(frame, 1) == 0;
                    // A malformed count request is met with silence, where the other requests get
                    // 0x15.
                    if (!good) return std::nullopt;
                    reply = {'X'};
                    PutBigEndian(reply, reportedCount_.value_or(static_cast<uint32_t>(recordings_.size())));
                    reply.push_back(kAck);
                    break;
                }
                case SimFrame::RecordInfo: {
                    if (frame[5] != kAck || *address >= recordings_.size()) {
                        reply = {kNak};
                        break;
                    }
                    const SimRecording& r = recordings_[*address];
                    reply = {'V'};
                    PutLittleEndian(reply, static_cast<uint32_t>(r.recordNo), 4);
                    PutLittleEndian(reply, 0, 4);
                    PutLittleEndian(reply, static_cast<uint32_t>(r.data.size()), 4);
                    PutLittleEndian(reply, r.duration, 2);
                    PutLittleEndian(reply, r.year, 2);
                    reply.insert(reply.end(), {r.month, r.day, r.hour, r.minute, r.direction, r.callType});
                    PutLittleEndian(reply, r.aux, 2);
                    // The one big-endian number in this reply; -1 goes out as FF FF FF FF. The
                    // whole reply is 34 bytes.
                    PutBigEndian(reply, static_cast<uint32_t>(r.callId));
                    PutLittleEndian(reply, 0, 4);
                    reply.push_back(kAck);
                    break;
                }
                case SimFrame::RecordData: {
                    const uint32_t index = AddressOf(frame);
                    uint32_t offset = *address + (fault == SimFault::OtherAddress ? 16 : 0);
                    if (frame[9] != 0x10 || index >= recordings_.size()) {
                        reply = {kNak};
                        break;
                    }
                    const std::vector<uint8_t>& data = recordings_[index].data;
                    reply = {'M'};
                    PutBigEndian(reply, index);
                    PutBigEndian(reply, offset);
                    reply.push_back(0x10);
                    // With 20 bytes of data, offset 16 gives the last 4 and then 12 of 0xEE. An
                    // offset past the end gives 16 fill bytes, not a refusal.
                    for (uint32_t i = 0; i < 16; ++i)
                        reply.push_back(size_t{offset} + i < data.size() ? data[offset + i] : kPieceFill);
                    reply.push_back(SumOf(reply, 1, 25));
                    reply.push_back(kAck);
                    break;
                }
                case SimFrame::PlayMode:
                    playMode_ = true;
                    reply = {'F', 'Q', kAck};
                    break;
                case SimFrame::Play: {
                    // The sum here includes the letter: index 0 with byte 5 at 1 gives 0x5A + 1 =
                    // 0x5B in byte 6.
                    bool good = playMode_ && frame[7] == kAck && SumOf(frame, 0, 5) == frame[6] && frame[5] <= 1 &&
                                *address < recordings_.size();
                    reply = {good ? kAck : kNak};
                    break;
                }
                case SimFrame::Unknown: return std::nullopt;
            }
            if (fault == SimFault::BadChecksum) {
                if (kind == SimFrame::Read)
                    reply[22] = static_cast<uint8_t>(reply[22] + 1);
                else if (kind == SimFrame::RecordData)
                    reply[26] = static_cast<uint8_t>(reply[26] + 1);
                else
                    reply.back() = static_cast<uint8_t>(reply.back() ^ 0x5A);
            }
            // A 24-byte block reply is cut to 12 bytes, and a one-byte reply to none.
            if (fault == SimFault::ShortReply) reply.resize(reply.size() / 2);
        }
    }
    return reply;
}

// A full line is waited on for 10 ms at a time, and stop_ is checked in between, so the destructor
// can join the thread even when nobody reads the other end.
void RadioSim::Send(const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size() && !stop_) {
        ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
            return;
        } else {
            pollfd p{master_, POLLOUT, 0};
            ::poll(&p, 1, 10);
        }
    }
}

}  // namespace vq::test
