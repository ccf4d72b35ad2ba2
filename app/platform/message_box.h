// Message boxes and questions behind one small interface: the windows install
// a Qt implementation, tests a recording one that answers from a script.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace vq {

// YesNoDefaultNo: Yes and No, with No the button Enter presses (a question
// whose Yes starts what cannot be taken back). YesNoEscapeYes: Yes and No,
// two ways of going on of which Yes is the program's own choice: Enter,
// Escape and the close box give Yes, so a person who does not choose gets
// what the program would take with no one to ask.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, YesNoDefaultNo, YesNoEscapeYes };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgResult { Ok, Cancel, Yes, No, Retry };

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MsgResult Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) = 0;
    // A message with details the reader opens at will (every value a long
    // message names); a service with no such place shows them after the
    // text.
    virtual MsgResult ShowWithDetails(const std::string& text, const std::string& details, MsgButtons buttons,
                                      MsgIcon icon, const std::string& title) {
        return Show(details.empty() ? text : text + "\n\n" + details, buttons, icon, title);
    }
    // Whether a person is there to answer a question (windows are).
    virtual bool CanAsk() const { return true; }
};

// Shows a message through the installed service. With none installed the
// text goes to stderr and questions get the safe answer (Cancel or No).
MsgResult MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                 const std::string& title = {});
// The same with `details` (none when empty) the reader opens at will.
MsgResult MsgBoxWithDetails(const std::string& text, const std::string& details, MsgButtons buttons = MsgButtons::Ok,
                            MsgIcon icon = MsgIcon::None, const std::string& title = {});

// Installs `service` (not owned); nullptr restores the default. Returns the
// previous one.
MessageService* SetMessageService(MessageService* service);

// Whether the installed service can put a question to a person: false
// without windows, where a question that has no safe answer is not asked.
bool CanAskQuestions();

// Records every message; answers questions from a queue, else with Ok, Ok,
// Yes, Yes, Cancel, Yes and Yes for the seven button sets (Cancel or No
// throughout when `cancelByDefault` is set, but Yes where Escape gives it). Retry is never given unless queued, so a
// test cannot loop forever on a retry question.
class RecordingMessageService : public MessageService {
public:
    struct Entry {
        std::string text;
        MsgButtons buttons;
        MsgIcon icon;
        std::string title;
        MsgResult answer;
        std::string details;  // empty when the message had none
    };

    MsgResult Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override;
    MsgResult ShowWithDetails(const std::string& text, const std::string& details, MsgButtons buttons, MsgIcon icon,
                              const std::string& title) override;
    // A recording service stands for no person unless a test says it does.
    bool CanAsk() const override { return canAsk; }

    void QueueAnswer(MsgResult r) { answers_.push_back(r); }
    const std::vector<Entry>& Messages() const { return messages_; }
    std::vector<std::string> Texts() const;
    void Clear() {
        messages_.clear();
        answers_.clear();
    }
    bool cancelByDefault = false;
    bool canAsk = false;
    // Runs before each message is answered, as the person reading it would
    // act first (plug a cable back in before choosing Retry).
    std::function<void(const std::string& text)> beforeAnswer;

private:
    std::vector<Entry> messages_;
    std::deque<MsgResult> answers_;
};

// Installs a recording service for the lifetime of the object.
class ScopedRecordingMessages : public RecordingMessageService {
public:
    ScopedRecordingMessages() : previous_(SetMessageService(this)) {}
    ~ScopedRecordingMessages() override { SetMessageService(previous_); }
    ScopedRecordingMessages(const ScopedRecordingMessages&) = delete;
    ScopedRecordingMessages& operator=(const ScopedRecordingMessages&) = delete;

private:
    MessageService* previous_;
};

}  // namespace vq
