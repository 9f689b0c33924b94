#include "motorpedido.h"

#include <cmath>

#include "CalcInterface.h"
#include "Utilidades.h"

namespace {

const double kFactores[] = {77, 88};                  // power factor choices 0, 1, percent (0,77 and 0,88)
const double kRendimientos[] = {72, 82, 83, 89, 91};  // efficiency choices 0 .. 4, percent
constexpr E_UnidadesMotorElectrico kCodigosUnidad[] = {KW, CV, HP};
constexpr int kOtroFactor = 2;
constexpr int kOtroRendimiento = 5;

}  // namespace

std::optional<Cifra> Leer_Cifra(const QString& texto) {
    // "-1" is no power factor of 100 %: a sign makes the figure unreadable.
    if (texto.contains(QLatin1Char('-')) || texto.contains(QLatin1Char('+'))) return std::nullopt;
    const std::optional<double> v = General::Numero(texto);
    if (!v || *v < 0 || *v > 100) return std::nullopt;
    // Up to 1 a fraction, above it a percentage; each form is kept as typed
    // so that a limit on it is met exactly (72 and 0,72 are both 0,72).
    if (*v <= 1) return Cifra{*v, *v * 100};
    return Cifra{*v / 100, *v};
}

void Entregar_Motor(const MotorPedido& pedido, const ValoresMotor& valores, _Cls_Calc* motor) {
    const MotorPedido& p = pedido;
    const ValoresMotor& v = valores;
    _Cls_Calc* m = motor;

    // 1. Power factor, percent.
    if (p.factor == 0 || p.factor == 1) {
        *v.factor = kFactores[p.factor];
    } else if (p.factor == kOtroFactor) {
        if (const std::optional<Cifra> c = Leer_Cifra(p.textos[0])) *v.factor = c->porcentaje;
    }
    if (m) m->put_FP(*v.factor);

    // 2. Efficiency, percent.
    std::optional<double> rendimiento;
    if (p.rendimiento >= 0 && p.rendimiento < kOtroRendimiento) {
        rendimiento = kRendimientos[p.rendimiento];
    } else if (p.rendimiento == kOtroRendimiento) {
        if (const std::optional<Cifra> c = Leer_Cifra(p.textos[4])) rendimiento = c->porcentaje;
    }
    if (qint16* const* entero = std::get_if<qint16*>(&v.rendimiento)) {
        // A figure of 0 .. 100: it fits.
        if (rendimiento) **entero = static_cast<qint16>(std::nearbyint(*rendimiento));
        if (m) m->put_REND(static_cast<float>(**entero));
    } else if (rendimiento) {
        double* real = std::get<double*>(v.rendimiento);
        *real = *rendimiento;
        if (m) m->put_REND(static_cast<float>(*real));
    }

    // 3. Shaft power in its unit, kept apart from the load's active power,
    // which the load step recomputes.
    if (p.unidad >= 0 && p.unidad <= 2) {
        if (m) m->put_UnidadMotorElectrico(kCodigosUnidad[p.unidad]);
        if (auto n = General::Numero(p.textos[static_cast<size_t>(p.unidad + 1)])) *v.potenciaEje = *n;
        if (m) m->put_P(static_cast<float>(*v.potenciaEje));
    }

    // 4. The motor current.
    if (m) {
        *v.corriente = m->get_Calc_CargaMotorElectrico();
        m->put_I(static_cast<float>(*v.corriente));
    }

    *v.datosDados = true;
}
