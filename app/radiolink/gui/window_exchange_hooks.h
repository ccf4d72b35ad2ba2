// The windows' part of an exchange: the password dialog and the embedded
// information window, shown modally from inside the exchange. The transfer
// window builds on this for its progress and its closing.
#pragma once

#include "radiolink/exchange_hooks.h"

class QWidget;

namespace vq {

class WindowExchangeHooks : public ExchangeHooks {
public:
    explicit WindowExchangeHooks(QWidget* parent = nullptr) : parent_(parent) {}
    void AskPassword() override;
    void ShowEmbeddedInfo() override;

private:
    QWidget* parent_;
};

}  // namespace vq
