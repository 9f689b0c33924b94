// The change-of-state equation of the carrier of a self-supporting overhead
// cable, solved in whole kilograms.
//
// Between the base state (pull T0, load p0, temperature t0) and a state n
// (load pn, temperature tn) of a span a the pull Tn satisfies
//     Tn^2 (Tn - N) = M,  N = T0 - K a^2 p0^2 / T0^2 + A (t0 - tn),  M = K a^2 pn^2
// with K = E S / 24 and A = alpha E S of the carrier. For M > 0 it has one
// physical root, the single T above max(N, 0); below it lies a false branch
// where T^2 (T - N) comes back to M or goes negative.
#pragma once

#include <functional>
#include <string>

namespace mecanica {

// A number as the trace writes it.
using TextoNumero = std::function<std::string(float)>;

// The pull of T^2 (T - N) = M in whole kilograms from the base state's pull
// `tiroBase`. N and M are single-precision values and must be finite (a term
// that is not is a run-time error, RuntimeError).
//
// Unit steps go one kilogram at a time towards the root, at least one step,
// until T * sqrt|T - N| crosses sqrt(M) (Y and Z, compared in single
// precision): climbing stops at the first value whose Y reaches Z, descending
// at the first one below Z. Where they would step onto the false branch, or
// need more than 100 000 steps, the physical root is bracketed and the same
// whole-kilogram value is taken: the first step at or above the root when
// climbing, the last step below it when descending (or, when that step is not
// above max(N, 0), the first one at or above it).
//
// Returns the pull. When `numero` is given, the trace lines of the solution
// are appended to `traza`, the pull named `nombre` in them ("TIR(3)", "TY"):
// the first 500 unit steps one by one, then one line for the steps left out
// and the last step; the lines written before a run-time error stay in
// `traza`.
float resolverCambioDeEstado(float tiroBase, float N, float M, const std::string& nombre, const TextoNumero& numero,
                             std::string& traza);

}  // namespace mecanica
