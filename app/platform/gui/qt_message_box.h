// The message service of the windows: Qt message boxes.
#pragma once

#include "platform/message_box.h"

class QWidget;

namespace vq {

class QtMessageService : public MessageService {
public:
    MsgResult Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override;
    MsgResult ShowWithDetails(const std::string& text, const std::string& details, MsgButtons buttons, MsgIcon icon,
                              const std::string& title) override;
};

// Installs the Qt message service for the rest of the run.
void InstallQtMessageService();

}  // namespace vq
