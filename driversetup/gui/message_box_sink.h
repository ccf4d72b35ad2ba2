// Messages as the installer shows them: an OK box without icon, owned by the
// dialog, with the program's name as its caption.
#pragma once

#include <QWidget>

#include "driver_setup.h"

namespace ypsetup {

// The program file's name without its extension.
QString ProgramName();

class MessageBoxSink : public MessageSink {
public:
    void SetOwner(QWidget* owner) { owner_ = owner; }
    void Show(const std::string& text) override;

private:
    QWidget* owner_ = nullptr;
};

}  // namespace ypsetup
