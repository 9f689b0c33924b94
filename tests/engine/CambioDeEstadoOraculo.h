// The change of state of an overhead carrier solved independently of the
// engine, for the mechanics tests: the textbook equation by bisection in double
// precision, and the whole-kilogram pull that unit steps from the base state's
// pull reach.
//
// A span a whose conductor has the tensile stiffness E S and the expansion
// alpha E S passes from state 1 (pull T1, load w1 per metre, temperature t1)
// to state 2 (load w2, temperature t2):
//     T2^2 [T2 - T1 + a^2 w1^2 E S / (24 T1^2) + alpha E S (t2 - t1)] = a^2 w2^2 E S / 24
// For the carrier, E S / 24 = 12535 kg and alpha E S = 6.92 kg/degC. Written
// T2^2 (T2 - c) = d, the physical pull is the one root above max(c, 0).
#pragma once

#include <algorithm>
#include <cmath>

namespace oraculo {

inline constexpr double kRigidez = 24 * 12535.0;  // E S, kg
inline constexpr double kDilatacion = 6.92;       // alpha E S, kg/degC

struct Raiz {
    double raiz;  // the physical pull
    double c;     // the pull below which the conductor would be slack
};

// The root of T^2 (T - c) = d above max(c, 0), d > 0: there T^2 (T - c) - d
// rises from -d to infinity; bisection.
inline Raiz raizFisica(double c, double d) {
    auto g = [&](double T) { return T * T * (T - c) - d; };
    double lo = std::max(c, 0.0);
    double hi = lo + 1;
    while (g(hi) < 0) hi = lo + 2 * (hi - lo);
    for (int i = 0; i < 200; ++i) {
        const double m = (lo + hi) / 2;
        if (m <= lo || m >= hi) break;
        (g(m) < 0 ? lo : hi) = m;
    }
    return {(lo + hi) / 2, c};
}

inline Raiz cambioDeEstado(double a, double T1, double w1, double t1, double w2, double t2) {
    const double c = T1 - a * a * w1 * w1 * kRigidez / (24 * T1 * T1) - kDilatacion * (t2 - t1);
    const double d = a * a * w2 * w2 * kRigidez / 24;
    return raizFisica(c, d);
}

// The pull in whole kilograms from the desired pull T0 towards the root:
// upwards the first whole step at or above the root, downwards the last one
// below it. A step down that is not above max(c, 0) is no pull: the step
// above it is taken.
inline double pasoEntero(const Raiz& r, double T0) {
    const double piso = std::max(r.c, 0.0);
    if (r.raiz > T0) return T0 + std::ceil(r.raiz - T0);
    const double abajo = T0 - std::floor(T0 - r.raiz) - 1;
    return abajo > piso ? abajo : abajo + 1;
}

// A root at T0 itself (the base state's own equation) is solved exactly in
// single precision or not far from it: the steps go one kilogram down, or
// one up when rounding leaves the start just below the root; one down is no
// pull when it is not above max(c, 0).
inline bool pasoAceptable(const Raiz& r, double T0, double tiro) {
    if (std::fabs(r.raiz - T0) > 1e-6 * T0) return tiro == pasoEntero(r, T0);
    return tiro == T0 + 1 || tiro == (T0 - 1 > std::max(r.c, 0.0) ? T0 - 1 : T0);
}

}  // namespace oraculo
