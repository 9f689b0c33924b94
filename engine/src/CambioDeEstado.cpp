// The change-of-state equation solved in whole kilograms: unit steps from the
// base state's pull, and a bracketing of the physical root where the steps
// cannot reach it.
#include "CambioDeEstado.h"

#include <algorithm>
#include <cmath>

#include "RuntimeError.h"
#include "TextUtil.h"

namespace mecanica {

namespace {

using txt::kCR;
// Largest number of unit steps of one solution; beyond it the root is bracketed.
constexpr long kPasosMaximos = 100000;
// Step at which a long solution checks that the root lies within the bound.
constexpr long kPasosRevision = 1000;
// Unit steps of one solution the trace writes one by one; the steps between
// these and the last one are told in a single line, so that a solution of
// thousands of steps writes some fifty kilobytes.
constexpr long kPasosTrazados = 500;

// The physical root in double precision, by bisection above piso = max(N, 0),
// where T^2 (T - N) rises from below M to infinity.
double raizFisica(double n, double m, double piso) {
    double lo = piso;
    double hi = piso;
    for (double d = std::cbrt(m) + 1.0; hi * hi * (hi - n) < m; d *= 2.0) hi = piso + d;
    for (int i = 0; i < 200 && lo < hi; ++i) {
        const double medio = lo + (hi - lo) / 2.0;
        if (medio <= lo || medio >= hi) break;
        (medio * medio * (medio - n) < m ? lo : hi) = medio;
    }
    return hi;
}

// One solution: the equation, its starting pull and the trace it writes.
class Solucion {
public:
    Solucion(float tiroBase, float N, float M, const std::string& nombre, const TextoNumero& numero, std::string& traza)
        : T0_(tiroBase),
          N_(N),
          M_(M),
          Z_(rt::toSingle(rt::squareRoot(M))),
          piso_(std::max(static_cast<double>(N), 0.0)),
          nombre_(nombre),
          numero_(numero),
          traza_(traza) {}

    float resolver() {
        float T = T0_;
        float Y = valorY(T);
        if (numero_)
            traza_ +=
                "?? " + numero_(Y) + " = " + numero_(Z_) + " --> Resultado: " + (Y == Z_ ? "Verdadero" : "Falso") + kCR;
        marca_ = traza_.size();
        sube_ = Y < Z_;
        const bool alcanzada = numero_ ? pasosUnitarios<true>(T) : pasosUnitarios<false>(T);
        if (alcanzada && static_cast<double>(T) > piso_) {
            if (numero_) traza_ += "Verdadero - Obtiene " + nombre_ + " = " + numero_(T) + kCR;
            return T;
        }
        return acotar();
    }

private:
    float valorY(float T) const {
        return rt::toSingle(static_cast<double>(T) *
                            std::sqrt(std::fabs(static_cast<double>(T) - static_cast<double>(N_))));
    }

    // The unit steps from T0 towards the root. False when they stop short of
    // it (the bound, a pull that no longer moves in single precision, or a
    // descent onto the false branch); T is the last pull reached. A long span
    // takes thousands of steps: without trace (kTraza false) and out of line,
    // the loop keeps its values in registers.
    template <bool kTraza>
    [[gnu::noinline]] bool pasosUnitarios(float& T) const {
        const float paso = sube_ ? 1.0f : -1.0f;
        float t = T;
        float primeraOmitida = 0.0f;  // the pull of the first step the trace leaves out
        for (long n = 1;; ++n) {
            const float siguiente = t + paso;
            const bool sinAlcance =
                n > kPasosMaximos || siguiente == t ||
                (n == kPasosRevision && std::fabs(raizFisica(N_, M_, piso_) - static_cast<double>(t)) >
                                            static_cast<double>(kPasosMaximos - n + 2));
            if (sinAlcance || (!sube_ && static_cast<double>(siguiente) <= piso_)) {
                T = t;
                return false;
            }
            const float anterior = t;
            t = siguiente;
            const float Y = valorY(t);
            const bool alcanzada = sube_ ? Y >= Z_ : Y < Z_;
            if constexpr (kTraza) {
                if (n <= kPasosTrazados || alcanzada)
                    trazarPaso(n, t, Y, primeraOmitida, anterior);
                else if (n == kPasosTrazados + 1)
                    primeraOmitida = t;
            }
            if (alcanzada) {
                T = t;
                return true;
            }
        }
    }

    // The trace of step n to pull t: the previous step's comparison
    // completed, then the step and its comparison, left open for the next
    // step or the result. A last step after more than kPasosTrazados is
    // preceded by one line for the steps left out, from the pull
    // `primeraOmitida` to `anterior`.
    void trazarPaso(long n, float t, float Y, float primeraOmitida, float anterior) const {
        if (n > 1) traza_ += std::string("Falso") + kCR;
        if (n == kPasosTrazados + 2)
            traza_ += "Se omite 1 paso: " + nombre_ + " = " + numero_(anterior) + " --> Resultado: Falso" + kCR;
        else if (n > kPasosTrazados + 2)
            traza_ += "Se omiten " + std::to_string(n - 1 - kPasosTrazados) + " pasos: " + nombre_ + " = " +
                      numero_(primeraOmitida) + " a " + numero_(anterior) + " --> Resultado: Falso" + kCR;
        traza_ += nombre_ + " = " + nombre_ + (sube_ ? " + 1 --> " : " - 1 --> ") + nombre_ + " = " + numero_(t) + kCR +
                  "?? " + numero_(Y) + (sube_ ? " > " : " < ") + numero_(Z_) + " --> Resultado:";
    }

    // Step j is the pull T0 + j.
    float pasoJ(double j) const { return rt::toSingle(static_cast<double>(T0_) + j); }
    // The steps on the physical branch at or above the root: every step from
    // some j on.
    bool arriba(double j) const {
        const float t = pasoJ(j);
        return static_cast<double>(t) > piso_ && valorY(t) >= Z_;
    }

    // The whole-kilogram pull the unit steps would reach, found by bracketing
    // the physical root. Its trace replaces the lines of the steps taken.
    float acotar() {
        // The first step at or above the root, from an estimate.
        double jArriba = std::ceil(raizFisica(N_, M_, piso_) - static_cast<double>(T0_));
        double jAbajo = jArriba - 1.0;
        for (double d = 1.0; arriba(jAbajo); d *= 2.0) jAbajo -= d;
        for (double d = 1.0; !arriba(jArriba); d *= 2.0) jArriba += d;
        while (jArriba - jAbajo > 1.0) {
            const double medio = std::floor(jAbajo + (jArriba - jAbajo) / 2.0);
            if (medio <= jAbajo || medio >= jArriba) break;
            (arriba(medio) ? jArriba : jAbajo) = medio;
        }
        // From below the root (or from the false branch) the steps climb; from
        // above it they descend.
        const bool subiendo = sube_ || static_cast<double>(T0_) <= piso_;
        double j = jArriba;
        if (!subiendo && static_cast<double>(pasoJ(jArriba - 1.0)) > piso_) j = jArriba - 1.0;
        const float T = pasoJ(j);
        const float Y = valorY(T);
        if (numero_) {
            traza_.resize(marca_);
            traza_ += "Acota " + nombre_ + " sobre la rama física (" + nombre_ + " > " + numero_(rt::toSingle(piso_)) +
                      ") --> " + nombre_ + " = " + numero_(T) + kCR + "?? " + numero_(Y) + (Y >= Z_ ? " > " : " < ") +
                      numero_(Z_) + " --> Resultado:Verdadero - Obtiene " + nombre_ + " = " + numero_(T) + kCR;
        }
        return T;
    }

    const float T0_, N_, M_, Z_;
    const double piso_;
    const std::string& nombre_;
    const TextoNumero& numero_;
    std::string& traza_;
    std::size_t marca_ = 0;
    bool sube_ = false;
};

}  // namespace

float resolverCambioDeEstado(float tiroBase, float N, float M, const std::string& nombre, const TextoNumero& numero,
                             std::string& traza) {
    if (!std::isfinite(N) || !std::isfinite(M)) rt::raise(rt::kOverflow);
    return Solucion(tiroBase, N, M, nombre, numero, traza).resolver();
}

}  // namespace mecanica
