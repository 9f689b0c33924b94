// Currents and powers derived from the quantity the user typed, the motor line
// current, the rms current with harmonics, and the tabulated short-circuit
// currents and clearing time. None of them touches the result area, the error
// state or the trace; a formula without a value shows the run-time error and
// gives 0.
#include "Cls_Calc.h"

namespace {

// Three-phase factor of every formula (kept at 1.732, not the exact root of 3).
constexpr double kRaiz3 = 1.732;

// Three and four wires share the same formulas, since the neutral does not enter into them. CA2C
// and CC2C give false and are handled apart by the callers.
bool trifasica(std::int16_t alimentacion) {
    return alimentacion == CA3C || alimentacion == CA4C;
}

}  // namespace

// Line current of a motor from its shaft power: P is converted to watts and divided by voltage,
// phase factor, power factor and efficiency. For P = 10 in KW, UA = 400, FP = 85 and REND = 90 on
// three phases, 10000 / (400 x 1.732 x 0.85 x 0.90) = 18.87 A.
float Cls_Calc::get_Calc_CargaMotorElectrico() {
    try {
        // These three can be divisors below, so a zero in one of them gives 0 quietly instead of a
        // run-time error message.
        if (FP == 0 || UA == 0 || REND == 0) return 0;
        const double U = UA;
        const double cosFi = FP / 100.0;
        double potenciaEje = 0;  // W
        // P is read here in the motor's own unit, whereas get_Calc_I takes the same field as
        // watts. An unknown unit leaves the shaft power at 0.
        switch (UnidadMotorElectrico) {
            case KW:
                potenciaEje = static_cast<double>(P) * 1000.0;
                break;
            case CV:
                potenciaEje = static_cast<double>(P) * 736.0;
                break;
            case HP:
                potenciaEje = static_cast<double>(P) * 746.0;
                break;
            default:
                break;
        }
        double denominador = 0;
        switch (Alimentacion) {
            case CA2C:
                denominador = U * cosFi * REND;
                break;
            case CA3C:
            case CA4C:
                denominador = U * kRaiz3 * cosFi * REND;
                break;
            case CC2C:
                denominador = U * REND;
                break;
            default:
                break;
        }
        // REND is still a percentage inside denominador, unlike FP, which was already scaled in
        // cosFi; the division by 100 corrects that.
        return rt::toSingle(rt::divide(potenciaEje, denominador / 100.0));
    } catch (const RuntimeError& e) {
        MostrarError(e.description());
        return 0;
    }
}

float Cls_Calc::get_Calc_IEAR() {
    try {
        const double i = I;
        const double i3 = static_cast<double>(I3AR) * i / 100.0;
        const double i9 = static_cast<double>(I9AR) * i / 100.0;
        return rt::toSingle(rt::squareRoot(i * i + i3 * i3 + i9 * i9));
    } catch (const RuntimeError& e) {
        MostrarError(e.description());
        return 0;
    }
}

namespace {

// Sine of the phase angle from a power factor in percent: 80 gives 0.6. At 100 it is 0, so the
// formulas that divide by it to start from Q have no value there.
double senoDe(double fp) {
    const double cosFi = fp / 100.0;
    return rt::squareRoot(1.0 - cosFi * cosFi);
}

}  // namespace

float Cls_Calc::get_Calc_S(std::int32_t DatoOrigen) {
    try {
        const double U = UA;
        if (Alimentacion == CA2C) {
            if (DatoOrigen == I_CORRIENTECONDUCTOR || DatoOrigen == P_POTENCIAACTIVA) return rt::toSingle(U * I);
            // The inner division recovers the current from Q, and the product turns it into
            // apparent power: Q = 600 with FP = 80 gives 600 / 0.6 = 1000. The voltage cancels
            // out, yet UA must not be 0.
            if (DatoOrigen == Q_POTENCIAREACTIVA) return rt::toSingle(U * rt::divide(Q, U * senoDe(FP)));
        } else if (trifasica(Alimentacion)) {
            if (DatoOrigen == I_CORRIENTECONDUCTOR || DatoOrigen == P_POTENCIAACTIVA)
                return rt::toSingle(U * kRaiz3 * I);
            if (DatoOrigen == Q_POTENCIAREACTIVA)
                return rt::toSingle((U * kRaiz3) * rt::divide(Q, U * kRaiz3 * senoDe(FP)));
        }
        return 0;
    } catch (const RuntimeError& e) {
        MostrarError(e.description());
        return 0;
    }
}

float Cls_Calc::get_Calc_P(std::int32_t DatoOrigen) {
    try {
        const double U = UA;
        const double cosFi = FP / 100.0;
        if (Alimentacion == CA2C) {
            if (DatoOrigen == I_CORRIENTECONDUCTOR) return rt::toSingle(static_cast<double>(I) * U * cosFi);
            if (DatoOrigen == S_POTENCIAAPARENTE) return rt::toSingle(U * rt::divide(S, U) * cosFi);
            if (DatoOrigen == Q_POTENCIAREACTIVA) return rt::toSingle(U * rt::divide(Q, U * senoDe(FP)) * cosFi);
        } else if (trifasica(Alimentacion)) {
            if (DatoOrigen == I_CORRIENTECONDUCTOR) return rt::toSingle(U * kRaiz3 * I * cosFi);
            if (DatoOrigen == S_POTENCIAAPARENTE) return rt::toSingle((U * kRaiz3) * rt::divide(S, U * kRaiz3) * cosFi);
            if (DatoOrigen == Q_POTENCIAREACTIVA)
                return rt::toSingle((U * kRaiz3) * rt::divide(Q, U * kRaiz3 * senoDe(FP)) * cosFi);
        } else if (Alimentacion == CC2C) {
            if (DatoOrigen == I_CORRIENTECONDUCTOR) return rt::toSingle(static_cast<double>(I) * U);
        }
        return 0;
    } catch (const RuntimeError& e) {
        MostrarError(e.description());
        return 0;
    }
}

// As in get_Calc_S, an origin of P works through the stored I, which must be current. Direct
// current gives 0.
float Cls_Calc::get_Calc_Q(std::int32_t DatoOrigen) {
    try {
        const double U = UA;
        if (Alimentacion == CA2C) {
            if (DatoOrigen == I_CORRIENTECONDUCTOR || DatoOrigen == P_POTENCIAACTIVA)
                return rt::toSingle(static_cast<double>(I) * U * senoDe(FP));
            // The reactive power follows from the apparent one directly: no
            // division by the voltage, so it does not need UA.
            if (DatoOrigen == S_POTENCIAAPARENTE) return rt::toSingle(static_cast<double>(S) * senoDe(FP));
        } else if (trifasica(Alimentacion)) {
            if (DatoOrigen == I_CORRIENTECONDUCTOR || DatoOrigen == P_POTENCIAACTIVA)
                return rt::toSingle(U * kRaiz3 * I * senoDe(FP));
            if (DatoOrigen == S_POTENCIAAPARENTE) return rt::toSingle(static_cast<double>(S) * senoDe(FP));
        }
        return 0;
    } catch (const RuntimeError& e) {
        MostrarError(e.description());
        return 0;
    }
}

// Inverse of the power formulas: current from S, Q or P, with P in watts. On three phases P =
// 10000, UA = 400 and FP = 80 give 10000 / 400 / 1.732 / 0.8 = 18.04 A. An origin that the supply
// does not handle leaves 0.
float Cls_Calc::get_Calc_I(std::int32_t DatoOrigen, bool AsignaResultado) {
    try {
        const double U = UA;
        const double cosFi = FP / 100.0;
        float resultado = 0;
        if (Alimentacion == CA2C) {
            if (DatoOrigen == S_POTENCIAAPARENTE) resultado = rt::toSingle(rt::divide(S, U));
            if (DatoOrigen == Q_POTENCIAREACTIVA) resultado = rt::toSingle(rt::divide(Q, U * senoDe(FP)));
            if (DatoOrigen == P_POTENCIAACTIVA) resultado = rt::toSingle(rt::divide(rt::divide(P, U), cosFi));
        } else if (trifasica(Alimentacion)) {
            if (DatoOrigen == S_POTENCIAAPARENTE) resultado = rt::toSingle(rt::divide(S, U * kRaiz3));
            if (DatoOrigen == Q_POTENCIAREACTIVA) resultado = rt::toSingle(rt::divide(Q, U * kRaiz3 * senoDe(FP)));
            if (DatoOrigen == P_POTENCIAACTIVA)
                resultado = rt::toSingle(rt::divide(rt::divide(rt::divide(P, U), kRaiz3), cosFi));
        } else if (Alimentacion == CC2C) {
            if (DatoOrigen == P_POTENCIAACTIVA) resultado = rt::toSingle(rt::divide(P, U));
        }
        if (AsignaResultado) I = resultado;
        return resultado;
    } catch (const RuntimeError& e) {
        // This getter shows the error's number.
        MostrarError(std::to_string(e.number()));
        return 0;
    }
}

// Takes the row with the smallest protection capacity that is not below PRIN: for PRIN = 90 and
// rows of 63, 100 and 160, the row of 100. Only tipo 3 changes the column read; 1 and 2 read the
// same one and differ through tipoCorriente. A query that does not open or finds no row gives 0
// without a message.
std::int16_t Cls_Calc::ConsultarCortoCircuito(int tipo, const std::string& tipoCorriente) {
    try {
        SqlQuery sql;
        sql << "SELECT TOP 1 " << (tipo == 3 ? "TiempoDespejeProt" : "Corriente_CC") << " AS Resultado "
            << "FROM CORRIENTE_CORTO_CIRCUITO "
            << "WHERE TipoCorriente = " << sqlText(tipoCorriente) << " AND "
            << "CapacidadProteccion >= " << sqlNum(PRIN) << " AND "
            << "TipoAlimentacion = " << sqlText(CodigoAlimentacion()) << " "
            << "ORDER BY CapacidadProteccion";
        tdb::Recordset rs;
        std::int16_t resultado = 0;
        if (AbrirRecordset(rs, sql) && rs.recordCount() >= 1) resultado = rt::readInt16(rs, "Resultado");
        return resultado;
    } catch (const RuntimeError& e) {
        MostrarError(e.description());
        return 0;
    }
}

// With AsignaResultado the value replaces ICC even when it is the 0 of a failed lookup. ICC is in
// kA, as CalcularSeccionCortoCircuito multiplies it by 1000.
std::int16_t Cls_Calc::get_Calc_ICC(bool AsignaResultado) {
    std::int16_t r = ConsultarCortoCircuito(1, "T");
    if (AsignaResultado) ICC = r;
    return r;
}

std::int16_t Cls_Calc::get_Calc_ICCN(bool AsignaResultado) {
    std::int16_t r = ConsultarCortoCircuito(2, "M");
    if (AsignaResultado) ICCN = r;
    return r;
}

// Uses the same current type and PRIN as get_Calc_ICC, so the clearing time matches the current
// that CalcularSeccionCortoCircuito combines it with. The value is in milliseconds.
std::int16_t Cls_Calc::get_Calc_TPRO(bool AsignaResultado) {
    std::int16_t r = ConsultarCortoCircuito(3, "T");
    if (AsignaResultado) TPRO = r;
    return r;
}
