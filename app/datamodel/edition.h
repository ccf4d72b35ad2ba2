// The edition word of "CountryData.ini", the factory marker "TestData.ini" and
// the number labels of list entries.
#pragma once

#include <cstdint>
#include <string>

namespace vq {

// The edition word as read (the first field of "CountryData.ini"), "" when
// the file is missing or unreadable.
inline std::string CountryDataText;
// The domestic edition: true unless the edition word is "Soft_English" or
// "Soft_TChina".
inline bool CountryVariant = true;
// Set when "TestData.ini" holds the factory marker: unlocks the factory
// production file.
inline bool FactoryTestMode = false;

// The access text a "TestData.ini" must hold (blanks or a NUL may follow it)
// to unlock the factory functions. Only its first 128 bytes count.
inline constexpr const char* kFactoryMarkerText = "VQ-RK8 FACTORY ACCESS 5D21-A7";
inline constexpr size_t kFactoryMarkerReadLength = 128;

// Reads the edition word from "CountryData.ini" in the program folder and
// sets CountryVariant; a missing or unreadable file leaves the domestic
// edition.
void ReadCountryVariant();
// Sets FactoryTestMode from "TestData.ini" in the program folder; a missing
// file clears it, an unreadable one leaves it.
void CheckFactoryTestMode();

// The label of entry n (1-based) of a list type: channels 4001 and 4002 are
// "VFO A" and "VFO B", FM entries above 100 "VFO1"..., and every other list
// counts on from page x 20000 (the page of the digital contact list).
std::string GetChannelNumberText(int listType, int32_t n, int page);

}  // namespace vq
