/*
 * Sends message calls to the installed service, or to a built-in one that prints to stderr when
 * none is installed. The service is picked anew on each call, so a swap takes effect with the next
 * message. The recording base class takes its answer from a queue, falls back on a default for the
 * button set, and then logs the message together with the answer given.
 */
#include "platform/message_box.h"

#include <cstdio>

namespace vq {
namespace {

// Without windows (tools, tests that install nothing) a message goes to stderr.
// Questions are answered with the safe choice (Cancel or No).
class StderrMessageService : public RecordingMessageService {
public:
    // Nobody is there to answer, so the inherited defaults turn negative: OkCancel gives Cancel,
    // while YesNoEscapeYes still gives Yes.
    StderrMessageService() { cancelByDefault = true; }
    MsgResult Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override {
        std::fprintf(stderr, "[message] %s\n", text.c_str());
        return RecordingMessageService::Show(text, buttons, icon, title);
    }
    MsgResult ShowWithDetails(const std::string& text, const std::string& details, MsgButtons buttons, MsgIcon icon,
                              const std::string& title) override {
        std::fprintf(stderr, "[message] %s\n[details] %s\n", text.c_str(), details.c_str());
        return RecordingMessageService::ShowWithDetails(text, details, buttons, icon, title);
    }
};

StderrMessageService g_default;
MessageService* g_service = nullptr;

}  // namespace

MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
    MessageService* s = g_service ? g_service : &g_default;
    return s->Show(text, buttons, icon, title);
}

MsgResult MsgBoxWithDetails(const std::string& text, const std::string& details, MsgButtons buttons, MsgIcon icon,
                            const std::string& title) {
    MessageService* s = g_service ? g_service : &g_default;
    return s->ShowWithDetails(text, details, buttons, icon, title);
}

// The built-in service inherits canAsk as false, so this is false until a service that can ask is
// installed.
bool CanAskQuestions() { return (g_service ? g_service : &g_default)->CanAsk(); }

MessageService* SetMessageService(MessageService* service) {
    // A null result means the built-in service was in use; handing it back later restores that
    // state, so nested replacements can unwind in reverse order.
    MessageService* prev = g_service;
    g_service = service;
    return prev;
}

MsgResult RecordingMessageService::Show(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                        const std::string& title) {
    // Runs before the queue is looked at, so the callback can still queue the answer to this very
    // message.
    if (beforeAnswer) beforeAnswer(text);
    MsgResult r = MsgResult::Ok;
    if (!answers_.empty()) {
        r = answers_.front();
        answers_.pop_front();
    } else {
        switch (buttons) {
            case MsgButtons::Ok: r = MsgResult::Ok; break;
            case MsgButtons::OkCancel: r = cancelByDefault ? MsgResult::Cancel : MsgResult::Ok; break;
            case MsgButtons::YesNo:
            case MsgButtons::YesNoDefaultNo: r = cancelByDefault ? MsgResult::No : MsgResult::Yes; break;
            case MsgButtons::YesNoCancel: r = cancelByDefault ? MsgResult::Cancel : MsgResult::Yes; break;
            case MsgButtons::RetryCancel: r = MsgResult::Cancel; break;  // never retry forever unasked
            case MsgButtons::YesNoEscapeYes: r = MsgResult::Yes; break;
        }
    }
    messages_.push_back({text, buttons, icon, title, r, {}});
    return r;
}

MsgResult RecordingMessageService::ShowWithDetails(const std::string& text, const std::string& details,
                                                   MsgButtons buttons, MsgIcon icon, const std::string& title) {
    const MsgResult r = Show(text, buttons, icon, title);
    // The entry was appended after beforeAnswer had returned, so messages shown from that callback
    // stand before it and the last entry is this one.
    messages_.back().details = details;
    return r;
}

std::vector<std::string> RecordingMessageService::Texts() const {
    std::vector<std::string> t;
    for (const Entry& e : messages_) t.push_back(e.text);
    return t;
}

}  // namespace vq
