// The windows' part of an exchange: the password dialog and the embedded
// information window, shown modally from inside the exchange, and the
// document's part: packing it when a write's record pass begins and taking a
// completed read into it. The transfer window builds on this for its
// progress and its closing.
#pragma once

#include "radiolink/exchange_hooks.h"

class QWidget;

namespace vq {

class WindowExchangeHooks : public ExchangeHooks {
public:
    explicit WindowExchangeHooks(QWidget* parent = nullptr) : parent_(parent) {}
    bool PackImage() override;
    bool ApplyRead() override;
    void AskPassword() override;
    void ShowEmbeddedInfo() override;

private:
    QWidget* parent_;
};

}  // namespace vq
