// The rows of the cable catalogue that the calculations the screens allow
// look up: worked out from the catalogue's own rows and the values the
// screens' lists offer, so that the start check refuses a catalogue that
// lacks one (where a lookup finds no row, the engine would keep a factor of
// 1.0 and give a plainly wrong result).
#pragma once

#include <memory>

#include "AccesoBD.h"

namespace cables {

// What works out those rows for one check of the catalogue
// (AccesoBD::FigureRules::lookedUp).
std::unique_ptr<AccesoBD::RowsLookedUp> Rows_Looked_Up();

}  // namespace cables
