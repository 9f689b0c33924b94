// Folding of names for comparison without regard to letter case or accents
// ("Cálculo", "CALCULO" and "calculo" compare equal).
#pragma once

#include <string>
#include <string_view>

namespace tdb {

// Lower-cases ASCII and the Latin-1 letters, and drops the accents of the
// Latin-1 letters (á→a, Ñ→n, ü→u). Other bytes are kept as they are.
std::string foldText(std::string_view utf8);

}  // namespace tdb
