// A digital contact file as a database or a script writes it on this
// system: UTF-8 without a byte-order mark, a row for every digital contact,
// every row with letters beyond ASCII, some of them without an ASCII form.
#pragma once

#include <string>

#include "datamodel/records.h"

namespace vq::bench {

inline std::string Utf8DigitalContactFile() {
    static const char* const kNames[] = {"München",    "François Müller", "Øystein", "Łukasz",
                                         "Ærøskøbing", "Đorđe Šimić",     "Zoë",     "中文"};
    static const char* const kCities[] = {"Köln", "Besançon", "Tromsø", "Łódź", "Reykjavík"};
    std::string f = "Radio ID,Callsign,Name,City,State,Country,Remarks\r\n";
    for (int i = 0; i < kDigitalContactCount; ++i)
        f += std::to_string(1000000 + i) + ",DL" + std::to_string(i % 10000) + "," + kNames[i % 8] + " " +
             std::to_string(i % 1000) + "," + kCities[i % 5] + ",Région,Österreich,Grüße " + std::to_string(i) + "\r\n";
    return f;
}

}  // namespace vq::bench
