// Text helpers of the engine: numbers as people read them, character counts of
// UTF-8 text and the 8-bit (Windows-1252) form of the files the engine writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace txt {

// The line end of every text the engine composes (trace, error texts,
// remarks): a lone carriage return.
inline constexpr char kCR = '\r';

// A number in general form: the shortest text that reads back as the same
// number, cut to 7 significant digits for a float and 15 for a double (rounded
// to nearest); fixed notation in the usual range, "1,5E+07"-style notation
// outside it; `decimal` replaces the point. A negative zero, NaN and the
// infinities read "0".
std::string numberText(float v, std::string_view decimal);
std::string numberText(double v, std::string_view decimal);
std::string numberText(long long v);

// Number of characters (code points) of a UTF-8 text.
std::size_t charCount(std::string_view utf8);

// UTF-8 to Windows-1252: one byte per character; characters the code page
// lacks (and bytes that are not UTF-8) become "?".
std::string toWindows1252(std::string_view utf8);
// One Windows-1252 byte as UTF-8 (undefined positions give "?").
std::string fromWindows1252(unsigned char c);

// The two texts are the same but for the case of their letters (std::toupper
// byte by byte): the catalogue's codes are compared this way.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace txt
