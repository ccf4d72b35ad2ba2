// The main window's list grids in each of the three languages: every cell of
// a document whose choice fields take each of their values and whose number
// fields hold their longest numbers shows its text whole, and a column the
// user has sized keeps that width through refills and a change of language.
#include <QHeaderView>
#include <QtTest>

#include "datamodel/codeplug.h"
#include "datamodel/extended_switches.h"
#include "datamodel/lang_text.h"
#include "lists/gui/list_grid_view.h"
#include "lists/list_state.h"
#include "mainwindow/grid_layout.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/startup.h"
#include "platform/gui/twips.h"
#include "support/clear_lists.h"
#include "support/gui/program_environment.h"

using namespace vq;

namespace {

// Rows per list: every value of the choice fields below comes up (their
// counts divide it).
constexpr int kRows = 12;
// The widest frequencies and numbers the fields hold; eights, a wide digit.
constexpr double kWideFrequency = 888.88888;
constexpr int32_t kWidestId = 16777215;

void FillContact(ContactRecord& c, int i) {
    c.Valid = 1;
    c.ID = static_cast<int32_t>(i + 1);
    c.Radio_ID = kWidestId;
    c.Call_Type = static_cast<int16_t>(i % 3);
    c.Ring_Flag = static_cast<int16_t>(i % 3);
    c.Friend = static_cast<uint8_t>(i / 3 % 2);
    c.Name.Set("A");
}

void FillMessage(MessageRecord& m, int i) {
    m.Valid = 1;
    m.Number = kWidestId;
    m.Status = static_cast<int16_t>(i % 2);
    m.Send_Type = static_cast<int16_t>(i % 3);
    m.Text.Set("A");
}

// Free texts are one letter: what the columns must show whole are their
// choices and numbers.
void FillWidestValues(Codeplug& cp) {
    for (int i = 0; i < kRows; ++i) {
        const auto n = static_cast<size_t>(i);
        ChannelRecord& ch = cp.Channels[n];
        ch.Valid = 1;
        ch.ID = static_cast<int16_t>(i + 1);
        ch.RX_Fre = kWideFrequency;
        ch.CH_Type = static_cast<int16_t>(i % 4);
        ch.Power = static_cast<int16_t>(i % 4);
        ch.Band_Width = static_cast<int16_t>(i % 2);
        // Off, the user CTCSS tone, an inverted DCS code.
        ch.Dec_Type = ch.Enc_Type = static_cast<int16_t>(i % 3);
        ch.Dec_CTCSS = ch.Enc_CTCSS = 51;
        ch.Define_CTCSS = 2588;
        ch.Dec_DCS = ch.Enc_DCS = 0777 + 512;
        ch.RPGA = static_cast<int16_t>(i % 4);
        ch.DTMFCode = 15;
        ch.RPGRCODE_2T = 23;
        ch.RPGRCODE_5T = 99;
        ch.Name.Set("A");

        RadioIdRecord& id = cp.RadioIds[n];
        id.Valid = 1;
        id.Radio_ID = kWidestId;
        id.Name.Set("A");

        ZoneRecord& z = cp.Zones[n];
        z.Valid = 1;
        z.Name.Set("A");
        z.Member_Count = kZoneMemberCount;
        for (int m = 0; m < kZoneMemberCount; ++m) z.Members[m] = static_cast<int16_t>(m);

        ScanListRecord& s = cp.ScanLists[n];
        s.Valid = 1;
        s.Name.Set("A");
        s.Member_Count = kScanMemberCount;
        for (int m = 0; m < kScanMemberCount; ++m) s.Members[m] = static_cast<int16_t>(m);
        s.Scan_Mode = static_cast<uint8_t>(i % 2);
        // None, or the selected channel.
        s.Priority_CH1 = s.Priority_CH2 = static_cast<int16_t>(i % 2);
        s.Back_Scan_A = s.Back_Scan_B = s.RX_Resume = s.TX_Resume = 255;

        AddressBookRecord& a = cp.AddressBook[n];
        a.Valid = 1;
        a.Number.Set("88888888888888");
        a.Number_Len = 14;
        a.Name.Set("A");

        FillContact(cp.Contacts[n], i);
        FillContact(cp.DigitalContactList[n], i);

        for (auto* log : {&cp.CallLog1, &cp.CallLog2, &cp.CallLog3}) {
            CallLogRecord& l = (*log)[n];
            l.Valid = 1;
            l.Call_Number = kWidestId;
            l.Year = 2028;
            l.Month = 12;
            l.Day = 28;
            l.Hour = 20;
            l.Minute = l.Second = 58;
            l.Duration = 88 * 3600 + 58 * 60 + 58;
        }
        for (auto* list : {&cp.Messages1, &cp.Messages2, &cp.Messages3, &cp.PresetMessages}) FillMessage((*list)[n], i);

        FmChannel& fm = cp.FmChannels[n];
        fm.Valid = 1;
        fm.Fre = 108.0;
        fm.Scan = static_cast<int16_t>(i % 2);

        GroupListRecord& g = cp.GroupLists[n];
        g.Valid = 1;
        g.Name.Set("A");
        g.Member_Count = 1;
        g.Members[0] = 0;

        cp.EncryptionCodes[n] = {i % 2 ? 0xFFFF : 0x8888, i % 2 ? 0x8888 : 0xFFFF};
        // Below 1 MHz in kHz, else in MHz.
        cp.AutoRepeaterOffsets[n].Offset_Fre = i % 2 ? 0.88888 : 88.88888;

        RoamChannel& r = cp.RoamChannels[n];
        r.Valid = 1;
        r.RX_Fre = r.TX_Fre = kWideFrequency;
        // A colour code, and 16: follow the channel.
        r.CC = static_cast<uint8_t>(i % 2 ? 15 : 16);
        r.Slot = static_cast<uint8_t>(i % 3);
        r.Name.Set("A");
    }
}

}  // namespace

class GridColumnWidthsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::ProgramEnvironment> environment;
    std::unique_ptr<FrmMain> window;

    void Reload(int language) {
        SelectLanguage(language);
        window->Form_ReLoad();
        // Only the shown grid is drawn after a reload; the tree refills the
        // others when it shows them.
        for (int t = 0; t < kListTypeCount; ++t) window->ReShow_GridData(t);
    }

private slots:
    void init() {
        environment = std::make_unique<test::ProgramEnvironment>();
        RunStartup();
        test::ClearLists(WorkingData());
        FillWidestValues(WorkingData());
        // Every optional contact column shown.
        ExtendedSwitches.fill(1);
        window = std::make_unique<FrmMain>();
        window->RunModal = [](QDialog&) { return 0; };
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() {
        window.reset();
        test::ClearLists(WorkingData());
        ExtendedSwitches.fill(0);
        SelectLanguage(1);
        environment.reset();
    }

    void everyCellShowsItsTextWhole_data() {
        QTest::addColumn<int>("language");
        for (int language : {1, 2, 3}) QTest::newRow(qPrintable(QString::number(language))) << language;
    }
    void everyCellShowsItsTextWhole() {
        QFETCH(int, language);
        Reload(language);
        QStringList cut;
        for (int t = 0; t < kListTypeCount; ++t) {
            const ListGridView* grid = window->Grid(t);
            const QAbstractItemModel* model = grid->model();
            // The trailing column is the layout's.
            for (int c = 1; c + 1 < model->columnCount(); ++c) {
                if (grid->isColumnHidden(c)) continue;
                for (int r = 0; r < std::min(kRows, model->rowCount()); ++r) {
                    const QModelIndex cell = model->index(r, c);
                    const QString text = model->data(cell).toString();
                    if (text.isEmpty()) continue;
                    const int need = grid->sizeHintForIndex(cell).width() + (grid->showGrid() ? 1 : 0);
                    if (grid->columnWidth(c) < need)
                        cut << QStringLiteral("grid %1 column %2 \"%3\": %4 wide, needs %5")
                                   .arg(t)
                                   .arg(c)
                                   .arg(text)
                                   .arg(grid->columnWidth(c))
                                   .arg(need);
                }
            }
        }
        cut.removeDuplicates();
        if (!cut.isEmpty()) QFAIL(qPrintable(cut.join(QStringLiteral("\n  "))));
    }

    // A column the user widened (a name) or narrowed (a choice) keeps its
    // width when its grid is refilled, laid out anew or shown in another
    // language; its neighbours keep theirs.
    void aColumnTheUserSizedKeepsItsWidth() {
        Reload(1);
        ListGridView* channels = window->Grid(0);
        QHeaderView* header = channels->horizontalHeader();
        const int powerBefore = channels->columnWidth(4);
        const int frequency = channels->columnWidth(1);
        header->resizeSection(8, 400);
        header->resizeSection(4, powerBefore / 2);
        window->ReShow_GridData(0);
        window->resize(window->width() + 40, window->height());
        Reload(2);
        QCOMPARE(channels->columnWidth(8), 400);
        QCOMPARE(channels->columnWidth(4), powerBefore / 2);
        QCOMPARE(channels->columnWidth(1), frequency);
        // A free-text column nobody sized keeps the table's width.
        QCOMPARE(channels->columnWidth(9), TwipsToPixels(MainGridShape(0).widths[8]));
        // The contact grid's optional columns hidden and shown again by the
        // extended switches.
        ListGridView* contacts = window->Grid(5);
        contacts->horizontalHeader()->resizeSection(4, 333);
        ExtendedSwitches[0] = 0;
        ApplyContactColumnWidths(MainGrid(5));
        QVERIFY(contacts->isColumnHidden(4));
        ExtendedSwitches[0] = 1;
        ApplyContactColumnWidths(MainGrid(5));
        QVERIFY(!contacts->isColumnHidden(4));
        QCOMPARE(contacts->columnWidth(4), 333);
    }
};

QTEST_MAIN(GridColumnWidthsTest)
#include "grid_column_widths_test.moc"
