// Folding of names for comparison without regard to letter case. Accents and
// the ñ stay significant: "AÑO" and "año" are the same name, "Año" and "Ano"
// are two names.
#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "tarvix_db_export.h"

namespace tdb {

// Whether a character ends a line or jumps to a tab stop: tab, line feed,
// vertical tab, form feed, carriage return, next line, and the line and
// paragraph separators. A list draws each as a space, a name on one line.
constexpr bool breaksLine(char32_t c) {
    return (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Unicode simple case folding of a UTF-8 text (Latin, Greek, Cyrillic,
// Armenian and the full-width Latin letters): "ÉXITO Ñandú" -> "éxito ñandú".
// Bytes that are not valid UTF-8 are kept as they are.
TARVIX_DB_EXPORT std::string foldText(std::string_view utf8);

// The same text with the accents of the Latin letters also dropped
// ("éxito ñandú" -> "exito nandu"). Used only to place names in alphabetical
// order (an accented letter sorts beside its base letter), never to decide
// whether two names are equal.
std::string foldAccents(std::string_view utf8);

// Order of two names as the projects store compares them: by the
// accent-free folded text first, then by the case-folded text. Zero exactly
// when foldText(a) == foldText(b).
TARVIX_DB_EXPORT int compareFolded(std::string_view a, std::string_view b);

// The key by which the lists order a name: the two texts compareFolded
// compares, made once for the name as the lists draw it, on one line (each
// tab or line break a space, a CR LF pair one). Names sorted by their keys
// stand in the order compareFolded gives their one-line forms, each name
// folded once instead of twice at every comparison. Only an order, never
// whether two names are one: that is foldText of the names as stored.
struct FoldedOrderKey {
    std::string accentFree;  // foldAccents
    std::string folded;      // foldText
    auto operator<=>(const FoldedOrderKey&) const = default;
    bool operator==(const FoldedOrderKey&) const = default;
};
TARVIX_DB_EXPORT FoldedOrderKey foldedOrderKey(std::string_view utf8);

}  // namespace tdb
