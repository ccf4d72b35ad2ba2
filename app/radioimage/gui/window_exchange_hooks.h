// The windows' part of an exchange: the password dialog and the embedded
// information window, shown modally from inside the exchange, on top of the
// document's part (packing a write, taking in a read). The transfer window
// builds on this for its progress and its closing.
#pragma once

#include <functional>

#include "radioimage/document_exchange.h"

class QDialog;
class QWidget;

namespace vq {

class WindowExchangeHooks : public DocumentExchangeHooks {
public:
    using ModalRunner = std::function<int(QDialog&)>;

    // `runModal` shows the dialogs (exec() when empty); tests replace it so
    // that nothing blocks.
    explicit WindowExchangeHooks(QWidget* parent = nullptr, ModalRunner runModal = {});
    void AskPassword() override;
    void ShowEmbeddedInfo() override;

private:
    QWidget* parent_;
    ModalRunner runModal_;
};

}  // namespace vq
