#include "mainwindow/gui/frm_main.h"

#include <QLabel>

#include "datamodel/band.h"
#include "datamodel/document_state.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/gui/frm_language.h"
#include "datamodel/main_window_hooks.h"

namespace vq {

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    setCentralWidget(new QLabel(this));
    resize(900, 600);
    FrmLanguage::SetMainReloadHandler([this] { Form_ReLoad(); });
    MainWindow().UpdateCaption = [this] { UpdateCaption(); };
    Form_ReLoad();
}

void FrmMain::Form_ReLoad() {
    ApplyFormLanguage(this);
    UpdateCaption();
}

void FrmMain::UpdateCaption() {
    setWindowTitle(QStringLiteral("VQ_RK8[%1:%2][%3:%4]")
                       .arg(QString::fromStdString(ModelName), QString::fromStdString(BandText), LangText(2012),
                            QString::fromStdString(DataFilePath)));
}

}  // namespace vq
