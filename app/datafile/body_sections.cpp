#include "datafile/body_sections.h"

#include <array>

namespace vq {
namespace {

// Sections whose reader and writer are not built yet stand here as their
// empty form: a save writes the form of a document with nothing in those
// lists (every count 0, each contact image its length 1 and one byte) and a
// load accepts exactly that, leaving those parts of the document as they were.
// Apart from the contact images, an empty form is a run of zero bytes.
int EmptyFormLength(int section, int version) {
    switch (section) {
        case 13: return 2;  // channel count, L2
        case 20: return version >= 1236 ? 2 : 0;  // friend count, L2
        case 27: return 60;  // 3 x 5 alert tones, L2 + L2
        case 29: return version >= 1233 ? 32 : 30;  // APRS with every field 0 or empty
        case 30: return version >= 1233 ? 2 : 0;  // roaming channel count, L2
        case 31: return (version >= 1237 ? 16 : 0) + (version >= 1238 ? 1 : 0);  // repeater ranges
        default: return 1;  // a one-byte count, or the empty GPS text
    }
}

template <int Section>
void EmptyForm(FieldIo& io, Codeplug&) {
    FieldIo::Scope scope(io, "Section", Section);
    for (int i = EmptyFormLength(Section, io.Version()); i > 0; --i) {
        uint8_t zero = 0;
        io.B("empty form", zero);
        if (zero != 0) io.Fail("a section this program cannot read yet");
    }
}

// A contact section: the image length (L3) 1, then the one byte after an
// image, which carries nothing.
template <int Section>
void EmptyContactImage(FieldIo& io, Codeplug&) {
    FieldIo::Scope scope(io, "Section", Section);
    int32_t length = 1;
    io.L("image length", length, 3);
    if (length != 1) io.Fail("a section this program cannot read yet");
    uint8_t end = 0;
    io.B("image end", end);
}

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
    {13, "channels", EmptyForm<13>},
    {14, "radio IDs", EmptyForm<14>},
    {15, "zones", EmptyForm<15>},
    {16, "scan lists", EmptyForm<16>},
    {17, "address book", EmptyForm<17>},
    {18, "contacts", EmptyContactImage<18>},
    {19, "digital contact list", EmptyContactImage<19>},
    {20, "friend marks", EmptyForm<20>},
    {21, "preset messages", EmptyForm<21>},
    {22, "FM channels", EmptyForm<22>},
    {23, "group lists", EmptyForm<23>},
    {24, "encryption codes", EmptyForm<24>},
    {25, "auto-repeater offsets", EmptyForm<25>},
    {26, "two-tone decode entries", EmptyForm<26>},
    {27, "alert tones", EmptyForm<27>},
    {28, "GPS template text", EmptyForm<28>},
    {29, "APRS settings", EmptyForm<29>},
    {30, "roaming channels", EmptyForm<30>},
    {31, "auto-repeater ranges", EmptyForm<31>},
}};

}  // namespace

std::span<const BodySection> BodySections() { return kSections; }

}  // namespace vq
