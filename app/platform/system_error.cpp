#include "platform/system_error.h"

#include <locale.h>

#include <clocale>
#include <cstring>

namespace vq {

std::string SystemErrorWords(int err) {
    // Made once and never freed: strerror_l keeps using it.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (c == static_cast<locale_t>(0)) return std::strerror(err);
    return strerror_l(err, c);
}

}  // namespace vq
