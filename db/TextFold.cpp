#include "TextFold.h"

#include <cstdint>

namespace tdb {

namespace {

// Base letter for U+00C0..U+00FF (0 keeps the character).
char latin1Base(std::uint32_t cp) {
    static const char* const table =
        // C0-CF: À Á Â Ã Ä Å Æ Ç È É Ê Ë Ì Í Î Ï
        "aaaaaa\0ceeeeiiii"
        // D0-DF: Ð Ñ Ò Ó Ô Õ Ö × Ø Ù Ú Û Ü Ý Þ ß
        "\0nooooo\0ouuuuy\0\0"
        // E0-EF
        "aaaaaa\0ceeeeiiii"
        // F0-FF
        "\0nooooo\0ouuuuy\0y";
    if (cp < 0xC0 || cp > 0xFF) return 0;
    return table[cp - 0xC0];
}

}  // namespace

std::string foldText(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
            continue;
        }
        if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
            unsigned char d = static_cast<unsigned char>(s[i + 1]);
            std::uint32_t cp = ((c & 0x1Fu) << 6) | (d & 0x3Fu);
            if (char base = latin1Base(cp)) {
                out += base;
                ++i;
                continue;
            }
            out += static_cast<char>(c);
            out += static_cast<char>(d);
            ++i;
            continue;
        }
        out += static_cast<char>(c);
    }
    return out;
}

}  // namespace tdb
