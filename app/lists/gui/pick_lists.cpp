/*
 * Fills the editors' combo boxes and channel lists from the record lookups, turning their standard
 * strings into Qt strings. The plain combo fills differ only in their source and in whether the
 * box is cleared first. The channel lists split the channels in use between a members view and an
 * available view. For scan lists the members view has to be complete first, because the available
 * view is worked out from the rows it shows.
 */
#include "lists/gui/pick_lists.h"

#include <QComboBox>
#include <QPair>
#include <QSet>
#include <QTreeWidget>

#include "datamodel/codeplug.h"
#include "datamodel/gui/list_helpers.h"
#include "lists/record_lookups.h"

namespace vq {
namespace {

void Append(QComboBox* box, const std::vector<std::string>& texts) {
    for (const std::string& t : texts) box->addItem(QString::fromStdString(t));
}

void Fill(QComboBox* box, const std::vector<std::string>& texts) {
    box->clear();
    Append(box, texts);
}

// Rows of a fill come once each: `checkKey` only where the source may repeat.
void AddRow(QTreeWidget* view, const ChannelPickRow& r, bool checkKey = false) {
    AddListItem(view, QString::fromStdString(r.key), QString::fromStdString(r.text), QString::fromStdString(r.nameKey),
                QString::fromStdString(r.name), QString::fromStdString(r.orderKey), QString::fromStdString(r.order),
                checkKey);
}

}  // namespace

void FillRadioIdCombo(QComboBox* box) { Fill(box, RadioIdChoices()); }
void FillZoneCombo(QComboBox* box) { Fill(box, ZoneChoices()); }
void FillScanListCombo(QComboBox* box) { Fill(box, ScanListChoices()); }
void FillGroupListCombo(QComboBox* box) { Fill(box, GroupListChoices()); }
void FillFmCombo(QComboBox* box) { Fill(box, FmChoices()); }
void FillDtmfCombo(QComboBox* box) { Fill(box, DtmfNumbers()); }
void Fill2ToneCombo(QComboBox* box) { Fill(box, TwoToneNumbers()); }
void Fill5ToneCombo(QComboBox* box) { Fill(box, FiveToneNumbers()); }
// These take the same numbers as the matching Fill functions but leave earlier entries alone, so
// calling one twice lists the numbers twice.
void AddDtmfNumbers(QComboBox* box) { Append(box, DtmfNumbers()); }
void Add2ToneNumbers(QComboBox* box) { Append(box, TwoToneNumbers()); }
void Add5ToneNumbers(QComboBox* box) { Append(box, FiveToneNumbers()); }

void FillChannelCombo(QComboBox* box, int typeFilter, const QString& firstEntry) {
    box->clear();
    // This entry has no item data, so reading its data as a number gives 0. With it in place, the
    // channels start at position 1.
    if (!firstEntry.isEmpty()) box->addItem(firstEntry);
    for (const ChannelChoice& c : ChannelChoices(typeFilter)) box->addItem(QString::fromStdString(c.name), c.id);
}

void FillAllChannelsListView(QTreeWidget* view) {
    view->clear();
    for (const ChannelPickRow& r : AllChannelPickRows()) AddRow(view, r);
}

void FillZoneMemberListViews(QTreeWidget* available, QTreeWidget* members, const ZoneRecord& zone) {
    available->clear();
    members->clear();
    std::vector<ChannelPickRow> free, held;
    ZoneMemberPickRows(zone, free, held);
    // The stored members may name a channel twice, so these rows are added with the key check; the
    // free channels don't need it.
    for (const ChannelPickRow& r : held) AddRow(members, r, true);
    for (const ChannelPickRow& r : free) AddRow(available, r);
}

void FillScanMemberListViews(QTreeWidget* available, QTreeWidget* members, const ScanListRecord& scanList) {
    members->clear();
    const auto& ch = WorkingData().Channels;
    // A stored count that is negative becomes 0, and one above the array's size is cut to it, so
    // the loop stays within Members.
    const int count = std::clamp<int>(scanList.Member_Count, 0, kScanMemberCount);
    for (int i = 0; i < count; ++i) {
        const int32_t m = scanList.Members[i];
        // Members hold indexes from 0, whereas MakeChannelPickRow takes channel numbers from 1: a
        // member 4 is channel 5. Places that are empty, out of range or point to an unused channel
        // are passed over.
        if (m < 0 || m >= kMemoryChannelCount || !IsUsed(ch[static_cast<size_t>(m)].Valid)) continue;
        const ChannelPickRow r = MakeChannelPickRow(m + 1);
        if (IsNotInListView(members, QString::fromStdString(r.name), QString::fromStdString(r.text)))
            AddRow(members, r, true);
    }
    // Must come after the loop: it clears the available view and leaves out what the members view
    // already shows.
    FillChannelListView(available, members);
}

void FillChannelListView(QTreeWidget* target, QTreeWidget* other) {
    target->clear();
    // The channels come once each, so only the other view can already show one.
    QSet<QPair<QString, QString>> shown;
    for (int i = 0; i < other->topLevelItemCount(); ++i)
        shown.insert({other->topLevelItem(i)->text(0), other->topLevelItem(i)->text(1)});
    // The pair must be in column order, text then name, to match the pairs taken from columns 0
    // and 1 above.
    for (const ChannelPickRow& r : AllChannelPickRows())
        if (!shown.contains({QString::fromStdString(r.text), QString::fromStdString(r.name)})) AddRow(target, r);
}

// The arguments run opposite to the columns: nameText is compared with column 1 and numberText
// with column 0. Swapping them would make rows that are present look absent.
bool IsNotInListView(const QTreeWidget* view, const QString& nameText, const QString& numberText) {
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = view->topLevelItem(i);
        if (item->text(0) == numberText && item->text(1) == nameText) return false;
    }
    return true;
}

}  // namespace vq
