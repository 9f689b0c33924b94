// Mechanics of one span of a self-supporting overhead cable: the loads of the
// zone's five climatic states, the critical span and the base state, the
// change-of-state equation solved for every state and for the laying
// temperatures, the sags, the pull at the retention support and the tension in
// the guy of the retention pole.
//
// The change-of-state equation (CambioDeEstado.h) uses K = E S / 24 = 12535 kg
// and A = alpha E S = 6.92 kg/degC for the carrier. It is solved in whole
// kilograms from the desired pull, for the physical root. The desired pull is
// the largest the carrier may take: a state that would pull more becomes the
// base state. A span, pull or guy angle no line can have is refused before
// anything is computed.
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "CambioDeEstado.h"
#include "Cls_Calc.h"
#include "LoteConsultas.h"
#include "TextUtil.h"

namespace {

using txt::kCR;
// Change-of-state constants of the carrier.
constexpr double kElastica = 12535.0;  // E S / 24, kg
constexpr double kDilatacion = 6.92;   // alpha E S, kg per degC
// Wind and ice loads per metre, kg/m (wind speed in km/h, diameter and ice in mm).
constexpr double kViento = 4.5E-6;
constexpr double kHielo = 0.0029;
// Largest number of times another state becomes the base state.
constexpr int kRebasesMaximos = 5;
// Stress limit of the carrier in the annual mean state, kg/mm2, on its 50 mm2.
constexpr float kTensionMaxima = 4.6f;
constexpr double kSeccionPortante = 50.0;

double cuadrado(double v) {
    return v * v;
}

// Longest span the method takes, m.
constexpr std::int32_t kVanoMaximo = 1000;

// What is wrong with the span, the pull or the guy angle, or nullptr when
// they describe a line that can be built: a span above 0 and up to 1000 m, a
// pull above 0 and a guy at more than 0 and at most 90 degrees from the pole
// (the sine of the angle divides the guy tension).
const char* entradaFueraDeRango(std::int32_t vano, std::int32_t tiro, float alfa) {
    if (vano <= 0 || vano > kVanoMaximo)
        return "La longitud horizontal de vano debe ser un valor mayor que 0 y menor o igual a 1000 metros";
    if (tiro <= 0) return "El tiro deseado debe ser un valor mayor que 0 kilogramos";
    if (!(alfa > 0.0f && alfa <= 90.0f))
        return "El ángulo que forma la rienda con el poste de retención debe ser un valor mayor que 0 y menor o "
               "igual a 90 grados";
    return nullptr;
}

}  // namespace

// The working values of one span, under the names the trace prints.
struct Cls_Calc::VanoMecanico {
    explicit VanoMecanico(tdb::Recordset& estados) : zona(estados) {}

    tdb::Recordset& zona;          // the zone's five climatic states, in state order
    mecanica::TextoNumero numero;  // numbers of the trace; empty without trace
    double vano2 = 0;              // VANO ^ 2
    float PUNIC = 0, DIAP = 0, PVIE3 = 0, PMAN3 = 0, VANOT = 0;
    // The desired pull, the base state's. The base state's load and
    // temperature change when another state becomes the base.
    float TIR0 = 0, pcaBase = 0, temBase = 0;
    // States 1 to 5 (0: the first base state).
    float TIR[6] = {}, FLE[6] = {}, PCA[6] = {}, TEM[6] = {};
    // Laying sags at 5 to 40 degC (1 to 8).
    float tendido[9] = {};

    // A column of climatic state n (the n-th zone row).
    float estado(int n, const char* columna) const {
        zona.moveFirst();
        for (int i = 1; i < n; ++i) zona.moveNext();
        return rt::readSingle(zona, columna);
    }
    // Left-hand term N of the equation at temperature t.
    float terminoIzquierdo(double t) const {
        return rt::toSingle(static_cast<double>(TIR0) -
                            rt::divide(kElastica * vano2 * cuadrado(pcaBase), cuadrado(TIR0)) +
                            kDilatacion * (static_cast<double>(temBase) - t));
    }
    float resolver(float N, float M, const std::string& nombre, std::string& traza) const {
        return mecanica::resolverCambioDeEstado(TIR0, N, M, nombre, numero, traza);
    }
};

void Cls_Calc::CaculoMecanico() {
    ReiniciarResultados(false, Reinicio::Mecanico);
    AbrirBloqueTraza("CALCULO MECANICO");

    // Without the cable's section, or with a span, pull or angle no line can
    // have, the calculation is refused before anything is read; the trace is
    // closed as after any recorded failure.
    if (SEN_CM == 0) {
        AsignarError(1000, std::string("No ha indicado la sección nominal del cable PreEnsamblado.") + kCR +
                               "Por lo tanto no se puede realizar el cálculo mecánico");
        CerrarBloqueTraza("FIN CALCULO MECANICO");
        return;
    }
    if (const char* rechazo = entradaFueraDeRango(VANO, TIRO, ALFA)) {
        AsignarError(1000, std::string(rechazo) + "." + kCR + "Por lo tanto no se puede realizar el cálculo mecánico");
        CerrarBloqueTraza("FIN CALCULO MECANICO");
        return;
    }

    const LoteConsultas lote(db_);
    tdb::Recordset rsZona;
    tdb::Recordset rsCable;
    try {
        if (ConsultarZonaYCable(rsZona, rsCable)) {
            VanoMecanico v(rsZona);
            if (DebugFile) v.numero = [this](float x) { return numberText(x); };
            CargasYEstadoBase(v, rsCable);
            EstadosClimaticos(v);
            TablaTendido(v);
            SoporteRetencion(v);
            // The rows, last.
            objCalculoMecanico.assign(8, Fila{});
            for (int r = 1; r <= 8; ++r)
                objCalculoMecanico[static_cast<std::size_t>(r - 1)] =
                    r <= 5 ? Fila{v.TIR[r], v.FLE[r], v.tendido[r]} : Fila{0.0f, 0.0f, v.tendido[r]};
            Resultado = true;
        }
    } catch (const RuntimeError& e) {
        FallaInesperada(e, objCalculoMecanico);
    } catch (const std::exception& e) {
        FallaInesperada(RuntimeError(0, e.what()), objCalculoMecanico);
    }
    rsCable.close();
    rsZona.close();

    CerrarBloqueTraza("FIN CALCULO MECANICO");
}

// The zone's climatic states and the cable's row. False, with the error
// recorded, when either cannot be read.
bool Cls_Calc::ConsultarZonaYCable(tdb::Recordset& rsZona, tdb::Recordset& rsCable) {
    // The zone's climatic states, in ascending state number.
    const int codigoZona = 64 + ZONA;
    if (codigoZona < 0 || codigoZona > 255) rt::raise(rt::kInvalidArgument);
    SqlQuery sqlZona;
    sqlZona << "SELECT Estado,"
            << "Temperatura,"
            << "Velocidad_Viento,"
            << "Espesor_Manguito "
            << "FROM ZONAS "
            << "WHERE Zona_Id = " << sqlText(LetraZona()) << " "
            << "ORDER BY Estado";
    if (DebugFile) strBloqueDebug += "Selección Variables Climáticas - QueryDB --> " + sqlZona.text() + kCR;
    if (!AbrirRecordset(rsZona, sqlZona)) {
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    if (rsZona.recordCount() != 5) {
        AsignarError(0, "No existen los cinco estados climáticos de la zona indicada en la base de datos");
        return false;
    }

    // Weight and diameter of the cable.
    SqlQuery sqlCable;
    sqlCable << "SELECT Peso,"
             << "Diametro "
             << "FROM [TABLAS 51_52_53_CM] "
             << "WHERE Seccion = " << sqlSingle(SEN_CM) << " AND "
             << "Cant_Cond_Alumbrado = " << sqlNum(ALUM);
    if (DebugFile) strBloqueDebug += "Cálculo del Vano Crítico - QueryDB --> " + sqlCable.text() + kCR;
    if (!AbrirRecordset(rsCable, sqlCable)) {
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    if (rsCable.recordCount() < 1) {
        AsignarError(0, "Sección inexistente para el cable PreEnsamblado indicado en la base de datos");
        return false;
    }
    return true;
}

// Own weight and diameter, the loads of state 3, the critical span, the base
// state with its load and temperature, and the span along its slope.
void Cls_Calc::CargasYEstadoBase(VanoMecanico& v, tdb::Recordset& rsCable) {
    const bool traza = DebugFile;
    std::string& b = strBloqueDebug;
    v.vano2 = cuadrado(VANO);

    // Own weight and diameter.
    rsCable.moveFirst();
    const float PUNI = rt::readSingle(rsCable, "Peso");
    v.PUNIC = rt::toSingle(static_cast<double>(PUNI) / 1000.0);
    v.DIAP = rt::readSingle(rsCable, "Diametro");
    if (traza) b += "PUNIC = PUNI / 1000 --> PUNI = " + numberText(PUNI) + " PUNIC = " + numberText(v.PUNIC) + kCR;

    const float M3 = LoadsOfState3(v);
    BaseStateLoad(v, BaseStateByCriticalSpan(v, M3));
    v.VANOT = rt::toSingle(rt::squareRoot(v.vano2 + cuadrado(HSQP)));
    if (traza)
        b += "VANOT = RaízCuadrada((VANO ^ 2) + (HSQP ^ 2)) --> VANO = " + numberText(VANO) +
             " HSQP = " + numberText(HSQP) + " VANOT = " + numberText(v.VANOT) + kCR;

    // The pull of the base state is the desired pull.
    v.TIR0 = static_cast<float>(TIRO);
    v.TIR[0] = v.TIR0;
}

// The loads of state 3 by wind and by ice, and its load coefficient M3 (the
// ice does not enter it), which is returned.
float Cls_Calc::LoadsOfState3(VanoMecanico& v) {
    const bool traza = DebugFile;
    std::string& b = strBloqueDebug;
    const float DIAP = v.DIAP;
    const float VIE3 = v.estado(3, "Velocidad_Viento");
    v.PVIE3 = rt::toSingle(kViento * cuadrado(VIE3) * DIAP);
    if (traza) {
        b += std::string("Carga por Unidad de Longitud por acción del Viento para el Estado 3") + kCR;
        b += "PVIE(3) = 4.5E-6 * VIE(3) ^ 2 * DIAP --> VIE(3) = " + numberText(VIE3) + " DIAP =  " + numberText(DIAP) +
             " PVIE(3) = " + numberText(v.PVIE3) + kCR;
    }
    const float MAN3 = v.estado(3, "Espesor_Manguito");
    v.PMAN3 = rt::toSingle(kHielo * MAN3 * (static_cast<double>(DIAP) + MAN3));
    if (traza) {
        b += std::string("Carga por Unidad de Longitud por Manguito de Hielo para el Estado 3") + kCR;
        b += "PMAN(3) = 0.0029 * MAN(3) * (DIAP + MAN(3) --> MAN(3) = " + numberText(MAN3) + " PMAN(3)  " +
             numberText(v.PMAN3) + kCR;
    }
    const float M3 = rt::toSingle(1.0 + cuadrado(rt::divide(v.PVIE3, v.PUNIC)));
    if (traza) {
        b += std::string("Coeficiente de Carga para el Estado 3") + kCR;
        b += "M3 = 1 + (PVIE(3) / PUNIC) ^ 2 --> M3 = " + numberText(M3) + kCR;
    }
    return M3;
}

// The critical span from state 3's load coefficient `M3`, and the first base
// state it gives: 2 for a span shorter than the critical one, else 3. Where
// the wind adds no load that single precision holds beside the weight (M3 =
// 1), the critical span is infinite, as the formula tends to: every span is
// shorter, and state 2 is the base state.
int Cls_Calc::BaseStateByCriticalSpan(const VanoMecanico& v, float M3) {
    const float TEM2 = v.estado(2, "Temperatura");
    const float TEM3 = v.estado(3, "Temperatura");
    const bool sinCargaDeViento = M3 == 1.0f;
    const float VACR =
        sinCargaDeViento ? std::numeric_limits<float>::infinity()
                         : rt::toSingle(839.0 * rt::squareRoot(rt::divide(5.52E-4 * (static_cast<double>(TEM3) - TEM2),
                                                                          static_cast<double>(M3) - 1.0)));
    if (DebugFile) {
        std::string& b = strBloqueDebug;
        b += std::string("Calcula el Vano Crítico") + kCR;
        b += "VACR = 839 * RaízCuadrada(5.52E-4 * (TEM(3) - TEM(2)) / (M3 - 1)) --> TEM(2) = " + numberText(TEM2) +
             " TEM(3) = " + numberText(TEM3) +
             " VACR = " + (sinCargaDeViento ? std::string("Infinito (M3 - 1 = 0)") : numberText(VACR)) + kCR;
    }
    return static_cast<double>(VACR) > static_cast<double>(VANO) ? 2 : 3;
}

// The temperature and the load (own weight, ice and wind of its row) of
// climatic state `base` as the base state, and as state 0.
void Cls_Calc::BaseStateLoad(VanoMecanico& v, int base) {
    const bool traza = DebugFile;
    std::string& b = strBloqueDebug;
    const float DIAP = v.DIAP;
    const float TEM0 = v.estado(base, "Temperatura");
    const std::string sb = std::to_string(base);
    if (traza) {
        b += std::string("Temperatura de Cálculo para Estado Inicial") + kCR;
        b += "VANO " + std::string(base == 2 ? "<" : ">=") + " VACR --> Adopta Valores Base del Estado " + sb +
             " TEM(0) = TEM(" + sb + ") TEM(0) = " + numberText(TEM0) + kCR;
    }
    const float VIE0 = v.estado(base, "Velocidad_Viento");
    const float PVIE0 = rt::toSingle(kViento * cuadrado(VIE0) * DIAP);
    if (traza) {
        b += "Carga por Unidad de Longitud por acción del Viento para el Estado 0 según Estado adoptado (" + sb + ")" +
             kCR;
        b += "PVIE(" + sb + ") = 4.5E-6 * VIE(" + sb + ") ^ 2 * DIAP --> VIE(0) = " + numberText(VIE0) +
             " DIAP =  " + numberText(DIAP) + " PVIE(0) = " + numberText(PVIE0) + kCR;
    }
    const float MAN0 = v.estado(base, "Espesor_Manguito");
    const float PMAN0 = rt::toSingle(kHielo * MAN0 * (static_cast<double>(DIAP) + MAN0));
    if (traza) {
        b += "Carga por Unidad de Longitud por Manguito de Hielo para el Estado 0 según Estad adoptado (" + sb + ")" +
             kCR;
        b += "PMAN(0) = 0.0029 * MAN(" + sb + ") * (DIAP + MAN(" + sb + ") --> MAN(" + sb + ") = " + numberText(MAN0) +
             " PMAN(0)  " + numberText(PMAN0) + kCR;
    }
    const float PCA0 = rt::toSingle(rt::squareRoot(cuadrado(static_cast<double>(v.PUNIC) + PMAN0) + cuadrado(PVIE0)));
    if (traza) {
        b += std::string(
                 "Carga total soportada por el Cable debido a su propio peso, el viento y el hielo para el Estado 0") +
             kCR;
        b += "PCA(0) = Raíz Cuadrada((PUNIC + PMAN(0)) ^ 2 + (PVIE(0) ^ 2)) --> PCA(0) = " + numberText(PCA0) + kCR;
    }
    v.pcaBase = PCA0;
    v.temBase = TEM0;
    v.PCA[0] = PCA0;
    v.TEM[0] = TEM0;
}

// The load of climatic state n: own weight in states 1 and 2, with ice and
// wind in state 3, with wind in states 4 and 5.
float Cls_Calc::CargaEstado(const VanoMecanico& v, int n) {
    const bool traza = DebugFile;
    std::string& b = strBloqueDebug;
    const std::string sn = std::to_string(n);
    if (n == 1 || n == 2) {
        if (traza) b += "PCA(" + sn + ") = PUNIC --> PCA(" + sn + ") = " + numberText(v.PUNIC) + kCR;
        return v.PUNIC;
    }
    if (n == 3) {
        const float PCA =
            rt::toSingle(rt::squareRoot(cuadrado(static_cast<double>(v.PUNIC) + v.PMAN3) + cuadrado(v.PVIE3)));
        if (traza)
            b += "PCA(" + sn + ") = RaízCuadrada(((PUNIC + PMAN(3)) ^ 2) + (PVIE(3) ^ 2)) --> PCA(" + sn +
                 ") = " + numberText(PCA) + kCR;
        return PCA;
    }
    const float VIE = v.estado(n, "Velocidad_Viento");
    const float PVIE = rt::toSingle(kViento * cuadrado(VIE) * v.DIAP);
    const float PCA = rt::toSingle(rt::squareRoot(cuadrado(v.PUNIC) + cuadrado(PVIE)));
    if (traza) {
        b += "PVIE(" + sn + ") = 4.5E-6 * (VIE(" + sn + ") ^ 2) * DIAP --> VIE(" + sn + ") = " + numberText(VIE) +
             " PVIE(" + sn + ") = " + numberText(PVIE) + kCR;
        b += "PCA(" + sn + ") = RaízCuadrada((PUNIC ^ 2) + PVIE(" + sn + ") ^ 2)) --> PCA(" + sn +
             ") = " + numberText(PCA) + kCR;
    }
    return PCA;
}

// The five climatic states, solved from the base state. While a state pulls
// above the desired pull by more than one unit step, the state with the
// largest pull becomes the base (its pull the desired one, with its own load
// and temperature) and every state is solved again. Then the stress of the
// annual mean state on the carrier's section.
void Cls_Calc::EstadosClimaticos(VanoMecanico& v) {
    const bool traza = DebugFile;
    std::string& b = strBloqueDebug;
    for (int ronda = 0;; ++ronda) {
        for (int n = 1; n <= 5; ++n) {
            const std::string sn = std::to_string(n);
            if (traza)
                b += "Cálculo de la Tensión soportada por el conductor portante y la flecha para el Estado " + sn + kCR;
            v.PCA[n] = CargaEstado(v, n);
            const float M = rt::toSingle(kElastica * v.vano2 * cuadrado(v.PCA[n]));
            if (traza)
                b += "M(" + sn + ") = 12535 * (VANO ^2) * (PCA(" + sn + ") ^ 2) --> M(" + sn + ") = " + numberText(M) +
                     kCR;
            v.TEM[n] = v.estado(n, "Temperatura");
            const float N = v.terminoIzquierdo(v.TEM[n]);
            if (traza) {
                b += "N(" + sn +
                     ") = TIR(0) - (12535 * (VANO ^ 2) * (PCA(0) ^ 2) / (TIR(0) ^ 2)) + (6.92 * (TEM(0) - TEM(" + sn +
                     "))) --> TEM(" + sn + ") = " + numberText(v.TEM[n]) + " N(" + sn + ") = " + numberText(N) + kCR;
                b += "?? TIR(" + sn + ") * RaízCuadrada(TIR(" + sn + ") - N(" + sn + ")) = RaízCuadrada(M(" + sn +
                     "))" + kCR;
            }
            v.TIR[n] = v.resolver(N, M, "TIR(" + sn + ")", b);
            v.FLE[n] = rt::toSingle(rt::divide(cuadrado(v.VANOT) * v.PCA[n], 8.0 * v.TIR[n]));
            if (traza)
                b += "FLE(" + sn + ") = (FCA(" + sn + ") * (VANOT ^ 2)) / (8 * TIR(" + sn + ") --> FLE(" + sn +
                     ") = " + numberText(v.FLE[n]) + kCR;
        }
        int mayor = 1;
        for (int n = 2; n <= 5; ++n)
            if (v.TIR[n] > v.TIR[mayor]) mayor = n;
        if (ronda >= kRebasesMaximos || !(v.TIR[mayor] > v.TIR0 + 1.0f)) break;
        const std::string sm = std::to_string(mayor);
        if (traza) b += "Estado " + sm + " supera el tiro --> Adopta Valores Base del Estado " + sm + kCR;
        v.pcaBase = v.PCA[mayor];
        v.temBase = v.TEM[mayor];
    }

    if (rt::toSingle(static_cast<double>(v.TIR[5]) / kSeccionPortante) > kTensionMaxima) {
        ObservacionesAdicionales =
            std::string(
                "La tensión debido al tiro soportada por el conductor portante es mayor que la establecida por la "
                "normativa vigente para este tipo de conductor de aluminio (4,6 kg/mm2) para el estado medio "
                "anual.") +
            kCR + "Deberá modificar el vano o el valor de tiro máximo esperado para el resto de los estados.";
        ObservacionesMecanicas = ObservacionesAdicionales;
    }
}

// Laying table: own weight only, at 5 to 40 degC.
void Cls_Calc::TablaTendido(VanoMecanico& v) {
    const bool traza = DebugFile;
    std::string& b = strBloqueDebug;
    const float MY = rt::toSingle(kElastica * v.vano2 * cuadrado(v.PUNIC));
    for (int j = 1; j <= 8; ++j) {
        const int t = 5 * j;
        const std::string tt = (t < 10 ? "0" : "") + std::to_string(t);
        if (traza) {
            b += "Elaboración Tablas Tendido para Temperatura " + tt + "º" + kCR;
            b += "MY = 12535 * (VANO ^ 2) * (PUNIC ^ 2) --> MY = " + numberText(MY) + kCR;
        }
        const float NY = v.terminoIzquierdo(t);
        if (traza) {
            b += "NY = TIR(0) - (12535 * (VANO ^ 2) * (PCA(0) ^ 2) / (TIR(0) ^ 2)) + (6.92 * (TEM(0) - " +
                 std::to_string(t) + "))) --> NY = " + numberText(NY) + kCR;
            b += std::string("?? TY * RaízCuadrada(TY - NY) = RaízCuadrada(MY)") + kCR;
        }
        const float TY = v.resolver(NY, MY, "TY", b);
        v.tendido[j] = rt::toSingle(rt::divide(cuadrado(v.VANOT) * v.PUNIC, 8.0 * TY));
        if (traza)
            b += "FLE" + tt + "º = (PUNIC * (VANOT ^ 2)) / (8 * TY) --> FLE" + tt + " = " + numberText(v.tendido[j]) +
                 kCR;
    }
}

// The largest pull of the five states at the retention support (on a tie the
// lower state stays), and the tension in the guy of the retention pole.
void Cls_Calc::SoporteRetencion(const VanoMecanico& v) {
    const bool traza = DebugFile;
    std::string& b = strBloqueDebug;
    if (traza) {
        b += std::string("Calcula el Tiro Máximo en soporte de retención") + kCR;
        b += "TIR(1) = " + numberText(v.TIR[1]) + kCR;
    }
    int k = 1;
    float mayor = v.TIR[1];
    for (int m = 2; m <= 5; ++m) {
        if (traza) b += "TIR(" + std::to_string(m) + ") = " + numberText(v.TIR[m]) + kCR;
        if (v.TIR[m] > mayor) {
            mayor = v.TIR[m];
            k = m;
        }
    }
    const std::string sk = std::to_string(k);
    if (traza) b += "TIRO Mayor " + sk + " --> " + numberText(mayor) + kCR;
    TSOP = rt::toSingle(static_cast<double>(v.TIR[k]) *
                        (1.0 + rt::divide(8.0 * v.FLE[k] * (HSQP / 2.0 + v.FLE[k]), cuadrado(v.VANOT))));
    if (traza)
        b += "TSOP = TIR(" + sk + ") * (1 + (8 * FLE(" + sk + ") * ((HSQP / 2) + FLE(" + sk +
             ")) / (VANOT ^ 2))) --> TSOP = " + numberText(TSOP) + kCR;

    const double seno = std::sin(static_cast<double>(ALFA) * std::numbers::pi / 180.0);
    RIEN = rt::toSingle(rt::divide(TSOP, seno));
    if (traza)
        b += "RIEN = TSOP / Seno(ALFA) --> ALFA = " + numberText(ALFA) + " Seno(ALFA) = " + numberText(seno) +
             " RIEN = " + numberText(RIEN) + kCR;
}
