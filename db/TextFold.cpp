#include "TextFold.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace tdb {

namespace {

// Decodes one UTF-8 sequence at s[i]; `len` receives its length. An invalid
// or truncated sequence gives 0 with len 0 (the caller keeps the byte).
char32_t decode(std::string_view s, size_t i, size_t& len) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = b(0);
    len = 0;
    if (c < 0x80) {
        len = 1;
        return c;
    }
    size_t n = 0;
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1Fu;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0Fu;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07u;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(k) & 0x3Fu);
    }
    // Overlong forms are not text of ours: keep their bytes.
    if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000)) return 0;
    len = n;
    return cp;
}

void encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool between(char32_t c, char32_t a, char32_t b) {
    return c >= a && c <= b;
}

// Upper and lower case alternate in these blocks: the capital is the even
// (or the odd) code point and its small letter follows it.
char32_t pairFold(char32_t c, bool capitalIsEven) {
    return ((c % 2 == 0) == capitalIsEven) ? c + 1 : c;
}

// Unicode simple case folding (CaseFolding.txt, status C and S) for the
// scripts a name of ours can be written in.
char32_t foldCase(char32_t c) {
    if (c < 0x80) return between(c, 'A', 'Z') ? c + 32 : c;
    if (c == 0xB5) return 0x3BC;  // micro sign -> small mu
    if (between(c, 0xC0, 0xDE) && c != 0xD7) return c + 32;
    if (c < 0x100) return c;
    // Latin Extended-A
    if (between(c, 0x100, 0x12F) || between(c, 0x132, 0x137) || between(c, 0x14A, 0x177)) return pairFold(c, true);
    if (between(c, 0x139, 0x148) || between(c, 0x179, 0x17E)) return pairFold(c, false);
    if (c == 0x178) return 0xFF;
    if (c == 0x17F) return 's';
    // Latin Extended-B (the regular runs)
    if (between(c, 0x1CD, 0x1DC)) return pairFold(c, false);
    if (between(c, 0x1DE, 0x1EF) || between(c, 0x1F8, 0x21F) || between(c, 0x222, 0x233)) return pairFold(c, true);
    if (c == 0x1F4) return 0x1F5;
    // Greek
    if (c == 0x386) return 0x3AC;
    if (between(c, 0x388, 0x38A)) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (between(c, 0x38E, 0x38F)) return c + 63;
    if (between(c, 0x391, 0x3A1) || between(c, 0x3A3, 0x3AB)) return c + 32;
    if (c == 0x3C2) return 0x3C3;  // final sigma
    // Cyrillic
    if (between(c, 0x400, 0x40F)) return c + 80;
    if (between(c, 0x410, 0x42F)) return c + 32;
    if (between(c, 0x460, 0x481) || between(c, 0x48A, 0x4BF) || between(c, 0x4D0, 0x52F)) return pairFold(c, true);
    if (c == 0x4C0) return 0x4CF;
    if (between(c, 0x4C1, 0x4CE)) return pairFold(c, false);
    // Armenian
    if (between(c, 0x531, 0x556)) return c + 48;
    // Latin Extended Additional
    if (between(c, 0x1E00, 0x1E95) || between(c, 0x1EA0, 0x1EFF)) return pairFold(c, true);
    if (c == 0x1E9E) return 0xDF;  // capital sharp s
    // Full-width Latin capitals
    if (between(c, 0xFF21, 0xFF3A)) return c + 32;
    return c;
}

// Base letter of a folded (small) Latin letter with an accent; 0 keeps it.
char accentBase(char32_t c) {
    static const char latin1[] =  // U+00E0..U+00FF
        "aaaaaa\0ceeeeiiii"
        "\0nooooo\0ouuuuy\0y";
    static const char extendedA[] =  // U+0100..U+017F
        "aaaaaaccccccccdd"
        "ddeeeeeeeeeegggg"
        "gggghhhhiiiiiiii"
        "ii\0\0jjkk\0lllllll"
        "lllnnnnnn\0\0\0oooo"
        "oo\0\0rrrrrrssssss"
        "sstttttt"
        "uuuuuuuu"
        "uuuuwwyyyzzzzzzs";
    static_assert(sizeof latin1 == 0x20 + 1 && sizeof extendedA == 0x80 + 1);
    if (between(c, 0xE0, 0xFF)) return latin1[c - 0xE0];
    if (between(c, 0x100, 0x17F)) return extendedA[c - 0x100];
    return 0;
}

// What a fold does with a tab or a line break: keeps it, or makes it one
// space as the lists draw a name on one line (tab, line feed, vertical tab,
// form feed, carriage return, next line, the line and paragraph separators;
// a CR LF pair is one break).
enum class Breaks { Kept, AsSpace };

// Texts are folded a block of bytes at a time where a block is plain: ASCII
// with no tab or line break, which no fold changes but for the capitals A-Z.
// The blocks have a fixed length so that the compiler handles each one with
// a few vector instructions rather than byte by byte.
constexpr size_t kBlock = 16;

bool plainBlock(const char* p) {
    // Each byte's marks, gathered without a branch.
    unsigned char marks = 0;
    for (size_t k = 0; k < kBlock; ++k) {
        const auto c = static_cast<unsigned char>(p[k]);
        const bool breaks = static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
        marks |= static_cast<unsigned char>((c & 0x80) | (breaks ? 1 : 0));
    }
    return marks == 0;
}

void smallLettersOfBlock(char* p) {
    for (size_t k = 0; k < kBlock; ++k) {
        const auto c = static_cast<unsigned char>(p[k]);
        p[k] = static_cast<char>(static_cast<unsigned char>(c - 'A') < 26 ? c + 32 : c);
    }
}

// The character at s[i] folded onto `out` by `map` (an ASCII letter is only
// made small, which both folds do); returns where the next one begins.
template <typename Map>
size_t foldCharacter(std::string_view s, size_t i, Map& map, Breaks breaks, std::string& out) {
    size_t len = 1;
    char32_t cp = static_cast<unsigned char>(s[i]);
    if (cp >= 0x80) {
        cp = decode(s, i, len);
        if (len == 0) {  // not UTF-8: the byte stays
            out += s[i];
            return i + 1;
        }
    }
    if (breaks == Breaks::AsSpace && breaksLine(cp)) {
        out += ' ';
        if (cp == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++len;
    } else if (cp < 0x80) {
        out += static_cast<char>(between(cp, 'A', 'Z') ? cp + 32 : cp);
    } else {
        map(cp, out);
    }
    return i + len;
}

template <typename Map>
std::string transform(std::string_view s, Map map, Breaks breaks = Breaks::Kept) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        // A run of plain blocks is copied at once and its capitals made small.
        size_t end = i;
        while (end + kBlock <= s.size() && plainBlock(s.data() + end)) end += kBlock;
        if (end > i) {
            const size_t at = out.size();
            out.append(s.substr(i, end - i));
            for (size_t k = at; k < out.size(); k += kBlock) smallLettersOfBlock(out.data() + k);
            i = end;
            continue;
        }
        // Otherwise a block's worth of bytes one character at a time.
        for (const size_t stop = std::min(s.size(), i + kBlock); i < stop;) i = foldCharacter(s, i, map, breaks, out);
    }
    return out;
}

// What the folds do with a character beyond ASCII (lambdas, so that each
// transform has its own inlined): its letter case folded; its accent
// dropped from a folded letter; both.
constexpr auto foldCaseOnto = [](char32_t cp, std::string& out) { encode(foldCase(cp), out); };

constexpr auto dropAccentOnto = [](char32_t folded, std::string& out) {
    if (between(folded, 0x300, 0x36F)) return;  // a combining accent
    if (char base = accentBase(folded))
        out += base;
    else
        encode(folded, out);
};

constexpr auto foldAccentsOnto = [](char32_t cp, std::string& out) { dropAccentOnto(foldCase(cp), out); };

bool isAscii(std::string_view s) {
    size_t i = 0;
    for (; i + kBlock <= s.size(); i += kBlock) {
        unsigned char bits = 0;
        for (size_t k = 0; k < kBlock; ++k) bits |= static_cast<unsigned char>(s[i + k]);
        if (bits >= 0x80) return false;
    }
    return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(i), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string foldText(std::string_view s) {
    return transform(s, foldCaseOnto);
}

std::string foldAccents(std::string_view s) {
    return transform(s, foldAccentsOnto);
}

FoldedOrderKey foldedOrderKey(std::string_view s) {
    std::string folded = transform(s, foldCaseOnto, Breaks::AsSpace);
    // No accent to drop from a text that is all ASCII once folded; from
    // another, the accents are dropped from its folded letters, which fold
    // no further.
    if (isAscii(folded)) return {folded, std::move(folded)};
    return {transform(folded, dropAccentOnto), std::move(folded)};
}

int compareFolded(std::string_view a, std::string_view b) {
    int c = foldAccents(a).compare(foldAccents(b));
    if (c == 0) c = foldText(a).compare(foldText(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace tdb
