// The embedded-information read of the main window: it runs on its own engine, without
// a window, and lives in the main window until the next one starts.
#pragma once

#include "mainwindow/gui/frm_main.h"
#include "radioimage/block_pass_plan.h"
#include "radioimage/comm_data.h"
#include "radioimage/gui/window_exchange_hooks.h"
#include "radiolink/gui/qt_port_watcher.h"
#include "radiolink/link_engine.h"
#include "radiolink/port_driver.h"

namespace vq {

struct FrmMain::InfoExchange {
    InfoExchange(QWidget* parent, WindowExchangeHooks::ModalRunner runModal)
        : hooks(parent, std::move(runModal)), watcher(driver), engine(driver, plan, CommData(), hooks) {}
    PortDriver driver;
    BlockPassPlan plan;
    WindowExchangeHooks hooks;
    QtPortWatcher watcher;
    LinkEngine engine;
};

}  // namespace vq
