/*
 * Fixes the layout of the body as one constant table, in which each row ties a section's number
 * and name to the single function that handles it for reading and writing alike.
 */
#include "datafile/body_sections.h"

#include <array>

namespace vq {
namespace {

// Nothing in the file marks where a section starts, so moving, dropping or inserting a row shifts
// what every later section reads. The row count is part of the type: a 32nd row does not compile,
// but a missing one leaves a last entry whose function is null.
constexpr std::array<BodySection, 31> kSections = {{
    {1, "identity", IdentitySection},
    {2, "five-tone settings", FiveToneSettingsSection},
    {3, "five-tone information codes", InfoCodesSection},
    {4, "five-tone PTT-ID codes", PttIdCodesSection},
    {5, "five-tone codes", FiveToneCodesSection},
    {6, "DTMF settings and codes", DtmfSection},
    {7, "two-tone settings and codes", TwoToneSection},
    {8, "options", OptionsSection},
    {9, "alarm settings", AlarmSection},
    {10, "quick calls", QuickCallsSection},
    {11, "status messages", StatusMessagesSection},
    {12, "one-touch entries", OneKeySection},
    {13, "channels", ChannelsSection},
    {14, "radio IDs", RadioIdsSection},
    {15, "zones", ZonesSection},
    {16, "scan lists", ScanListsSection},
    {17, "address book", AddressBookSection},
    {18, "contacts", ContactsSection},
    {19, "digital contact list", DigitalContactsSection},
    {20, "friend marks", FriendMarksSection},
    {21, "preset messages", PresetMessagesSection},
    {22, "FM channels", FmChannelsSection},
    {23, "group lists", GroupListsSection},
    {24, "encryption codes", EncryptionCodesSection},
    {25, "auto-repeater offsets", RepeaterOffsetsSection},
    {26, "two-tone decode entries", TwoToneDecodesSection},
    {27, "alert tones", AlertTonesSection},
    {28, "GPS template text", GpsTemplateSection},
    {29, "APRS settings", AprsSection},
    {30, "roaming channels", RoamChannelsSection},
    {31, "auto-repeater ranges", RepeaterRangesSection},
}};

}  // namespace

// The view points at a constant with static lifetime, so it stays valid for the whole run.
std::span<const BodySection> BodySections() { return kSections; }

}  // namespace vq
