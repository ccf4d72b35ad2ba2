#include "mainwindow/gui/list_editors.h"

#include "editors/gui/frm_x_autorepfreq.h"
#include "editors/gui/frm_x_cb.h"
#include "editors/gui/frm_x_ch.h"
#include "editors/gui/frm_x_contact.h"
#include "editors/gui/frm_x_emg_code.h"
#include "editors/gui/frm_x_fm.h"
#include "editors/gui/frm_x_gcall.h"
#include "editors/gui/frm_x_person.h"
#include "editors/gui/frm_x_scan.h"
#include "editors/gui/frm_x_sms.h"
#include "editors/gui/frm_x_wanderch.h"
#include "editors/gui/frm_x_zone.h"
#include "mainwindow/gui/frm_main.h"

namespace vq {

// One opener per editor; a list type left out only has its row repainted.
// Editors open their own dialogs (the contact picker) through RunModal too.
void RegisterListEditors(FrmMain& main) {
    main.SetListEditor(0, [](FrmMain& m, int32_t) {
        Frm_X_CH dialog(&m, m.RunModal);
        m.RunModal(dialog);
    });
    main.SetListEditor(1, [](FrmMain& m, int32_t) {
        Frm_X_Person d(&m, m.RunModal);
        m.RunModal(d);
    });
    main.SetListEditor(2, [](FrmMain& m, int32_t) {
        Frm_X_Zone d(&m, m.RunModal);
        m.RunModal(d);
    });
    main.SetListEditor(3, [](FrmMain& m, int32_t) {
        Frm_X_Scan d(&m, m.RunModal);
        m.RunModal(d);
    });
    main.SetListEditor(4, [](FrmMain& m, int32_t) {
        Frm_X_CB d(&m, m.RunModal);
        m.RunModal(d);
    });
    main.SetListEditor(5, [](FrmMain& m, int32_t) {
        Frm_X_Contact d(5, &m, m.RunModal);
        m.RunModal(d);
    });
    main.SetListEditor(17, [](FrmMain& m, int32_t) {
        Frm_X_Contact d(17, &m, m.RunModal);
        m.RunModal(d);
    });
    for (int messages = 9; messages <= 12; ++messages)
        main.SetListEditor(messages, [messages](FrmMain& m, int32_t) {
            Frm_X_SMS d(messages, &m);
            m.RunModal(d);
        });
    main.SetListEditor(13, [](FrmMain& m, int32_t) {
        Frm_X_FM d(&m);
        m.RunModal(d);
    });
    main.SetListEditor(15, [](FrmMain& m, int32_t) {
        Frm_X_GCall d(&m);
        m.RunModal(d);
    });
    main.SetListEditor(16, [](FrmMain& m, int32_t) {
        Frm_X_EMG_Code d(&m);
        m.RunModal(d);
    });
    main.SetListEditor(18, [](FrmMain& m, int32_t) {
        Frm_X_AutoRepFreq d(&m);
        m.RunModal(d);
    });
    main.SetListEditor(19, [](FrmMain& m, int32_t) {
        Frm_X_WanderCH d(&m);
        m.RunModal(d);
    });
}

}  // namespace vq
