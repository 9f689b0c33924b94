/*
 * Turns numbers into display text and converts text between UTF-8 and Windows-1252. Both
 * floating-point overloads of numberText go through general(), which has splitScientific take the
 * digits of to_chars apart and lays them out again in fixed or exponent notation. The two code
 * page directions share kHigh: toWindows1252 searches it by code point, while fromWindows1252
 * indexes it by byte and encodes the result with appendUtf8. Nothing here keeps state between
 * calls.
 */
#include "TextUtil.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

namespace txt {

namespace {

// Code points of the bytes 0x80..0x9F of Windows-1252 (0 = not defined).
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Splits to_chars' scientific text ("-1.25e+07") into its digits ("125"),
// its decimal exponent (7) and its sign.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Decimal splitScientific(const char* first, const char* last) {
    Decimal d;
    const char* p = first;
    if (p != last && *p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p != last && *p != 'e'; ++p)
        if (*p != '.') d.digits += *p;
    // from_chars takes a minus sign but rejects a plus, so a "+" is stepped over: "e+07" is read
    // from "07", "e-05" from "-05".
    if (p != last) std::from_chars(p[1] == '+' ? p + 2 : p + 1, last, d.exponent);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// The general form of a number with at most `maxDigits` significant digits:
// the shortest text that reads back as the same value when it is that short,
// else the value rounded to `maxDigits` digits (a Single shows at most 7, a
// Double at most 15). Fixed notation from 1E-04 up to 10 ^ maxDigits,
// "1,5E+07"-style notation outside it.
template <typename T>
std::string general(T v, std::string_view decimal, int maxDigits) {
    if (v == 0 || !std::isfinite(v)) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    if (res.ec != std::errc()) return "0";
    Decimal d = splitScientific(buf, res.ptr);
    if (static_cast<int>(d.digits.size()) > maxDigits) {
        // In scientific form the precision counts the digits after the point, hence one less than
        // maxDigits. The double 0.30000000000000004 has 17 digits; here it becomes
        // 3.00000000000000e-01, which splits into "3" and ends as 0.3. Rounding can carry into the
        // exponent, so the text is split afresh.
        res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, maxDigits - 1);
        if (res.ec != std::errc()) return "0";
        d = splitScientific(buf, res.ptr);
    }
    const int n = static_cast<int>(d.digits.size());
    std::string out = d.negative ? "-" : "";
    // For a float, 1234567 has exponent 6 and stays fixed, while 10000000 has exponent 7 and
    // becomes 1E+07.
    if (d.exponent >= -4 && d.exponent < maxDigits) {
        if (d.exponent >= 0) {
            const int whole = d.exponent + 1;
            // Digits "25" with exponent 3 need four whole places, so two zeros are added: 2500.
            if (n <= whole) {
                out += d.digits;
                out.append(static_cast<std::size_t>(whole - n), '0');
            } else {
                out += d.digits.substr(0, static_cast<std::size_t>(whole));
                out += decimal;
                out += d.digits.substr(static_cast<std::size_t>(whole));
            }
        } else {
            // Digits "25" with exponent -3 get two zeros after the separator: 0.0025.
            out += '0';
            out += decimal;
            out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
            out += d.digits;
        }
        return out;
    }
    out += d.digits[0];
    if (n > 1) {
        out += decimal;
        out += d.digits.substr(1);
    }
    const int e = d.exponent < 0 ? -d.exponent : d.exponent;
    out += d.exponent < 0 ? "E-" : "E+";
    if (e < 10) out += '0';
    out += std::to_string(e);
    return out;
}

// Writes one to three bytes, so `cp` must not exceed U+FFFF; a byte value or an entry of kHigh
// stays within that. U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string numberText(float v, std::string_view decimal) {
    return general(v, decimal, 7);
}
std::string numberText(double v, std::string_view decimal) {
    return general(v, decimal, 15);
}
std::string numberText(long long v) {
    return std::to_string(v);
}

std::size_t charCount(std::string_view utf8) {
    std::size_t n = 0;
    // Continuation bytes (10xxxxxx) are not counted: "Ñandú" takes 7 bytes and counts 5.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string toWindows1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0;
        std::size_t len = 0;
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            len = 4;
        }
        // A stray continuation byte leaves len at 0, and a sequence cut off by the end of the text
        // runs past its size; both fail here before the loop reads further.
        bool ok = len > 0 && i + len <= s.size();
        for (std::size_t k = 1; ok && k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            // Only one byte is skipped, so decoding resumes at the very next one: E2 followed by a
            // final "A" gives "?A".
            out += '?';
            ++i;
            continue;
        }
        i += len;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        // The code points left are looked up in kHigh: U+20AC is at index 0 and becomes byte 0x80.
        // One that is not found gives a single "?", however many bytes it took.
        char mapped = '?';
        for (std::size_t k = 0; k < kHigh.size(); ++k)
            if (kHigh[k] != 0 && kHigh[k] == cp) mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

std::string fromWindows1252(unsigned char c) {
    std::string out;
    if (c < 0x80 || c >= 0xA0) {
        appendUtf8(out, c);
    } else {
        char32_t cp = kHigh[c - 0x80];
        if (cp == 0)
            out.push_back('?');
        else
            appendUtf8(out, cp);
    }
    return out;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: std::toupper is undefined for negative values other than EOF, which a
    // plain char can hold from byte 0x80 up.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace txt
