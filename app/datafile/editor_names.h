// How the editors name a field of an entry and its values, for the messages
// that name values an open or a read changed: the column heading its list
// grid and list file use, and the value as its cell shows it (a choice by its
// text, a code or an entry by the number the editors give it, a frequency
// with its unit).
#pragma once

#include <string>
#include <string_view>

namespace vq {

struct EditorsName {
    std::string caption;
    std::string before;
    std::string now;
};

// The field `field` of an entry of the kind `label` ("Channel", as a data
// file's sections name it), with its value as it was and as it is now, as
// the editors show them; false where they show no such field.
bool NameAsTheEditors(std::string_view label, std::string_view field, double before, double now, EditorsName& out);

// The column heading of the text `field` of an entry of the kind `label`;
// empty where the editors show no such text.
std::string TextCaptionAsTheEditors(std::string_view label, std::string_view field);

}  // namespace vq
