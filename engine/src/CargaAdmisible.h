// Whether a corrected admissible current carries a load.
//
// The corrected capacity is a product of single-precision factors, so it can
// fall a hair below the figure it stands for: 192 A x 0.96 comes out
// 184.31999 A, not 184.32 A. A load equal to the capacity is carried by it;
// the comparison forgives the last digit of a single-precision figure (a
// relative 1e-6) and nothing more: a hundredth of an ampere over a capacity
// still fails.
#pragma once

namespace calculos {

inline constexpr double kPrecisionSimple = 1e-6;

// True when `capacidad` (A) carries `corriente` (A).
constexpr bool soporta(double capacidad, double corriente) {
    return capacidad >= corriente * (1.0 - kPrecisionSimple);
}

static_assert(soporta(184.31999, 184.32) && !soporta(184.32, 184.33));

}  // namespace calculos
