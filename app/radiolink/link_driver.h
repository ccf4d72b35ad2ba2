// What the link engine asks of whatever moves its bytes: send one frame and
// hand back its reply, and close the port at the end. The engine's decisions
// stay free of ports and clocks, so tests drive it with bytes alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace vq {

class LinkDriver {
public:
    using ReplyHandler = std::function<void(std::span<const uint8_t>)>;
    virtual ~LinkDriver() = default;

    // Purges the port both ways, writes `frame` (after `delayMs`), and gathers
    // a reply of `replyLength` bytes under the port's read time-outs. The
    // reply, whole, short or empty, goes to the reply handler; the frame may
    // be sent again from inside it.
    virtual void Transmit(std::span<const uint8_t> frame, size_t replyLength, int delayMs) = 0;
    // Stops gathering and closes the port (ClosePort).
    virtual void Shutdown() = 0;
    // Lets the port go while the user is asked about a radio that does not
    // answer: an adapter pulled out meanwhile is released, so plugged back in
    // it can come back under its old name.
    virtual void Release() = 0;
    // For Retry: closes the port when open and opens it again by its path,
    // as an adapter plugged back in is a new device there. False, with the
    // system's reason, while the path cannot be opened.
    virtual bool Reopen(std::string* reason) = 0;

    void SetReplyHandler(ReplyHandler handler) { onReply_ = std::move(handler); }

protected:
    void DeliverReply(std::span<const uint8_t> reply) {
        if (onReply_) onReply_(reply);
    }

private:
    ReplyHandler onReply_;
};

}  // namespace vq
