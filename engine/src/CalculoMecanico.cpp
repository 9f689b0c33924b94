// Mechanics of one span of a self-supporting overhead cable: the loads of the
// zone's five climatic states, the critical span and the base state, the
// change-of-state equation solved for every state and for the laying
// temperatures, the sags, the pull at the retention support and the tension in
// the guy of the retention pole.
//
// The change-of-state equation between the base state (pull T0, load p0,
// temperature t0) and a state n (load pn, temperature tn) of a span a is
//     Tn^2 (Tn - N) = M,  N = T0 - K a^2 p0^2 / T0^2 + A (t0 - tn),  M = K a^2 pn^2
// with K = E S / 24 = 12535 kg and A = alpha E S = 6.92 kg/degC for the
// carrier. It is solved in whole kilograms from the desired pull, for the
// physical root (the one above max(N, 0)). The desired pull is the largest
// the carrier may take: a state that would pull more becomes the base state.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Cls_Calc.h"

namespace {

constexpr char kCR = '\r';
// Change-of-state constants of the carrier.
constexpr double kElastica = 12535.0;  // E S / 24, kg
constexpr double kDilatacion = 6.92;   // alpha E S, kg per degC
// Wind and ice loads per metre, kg/m (wind speed in km/h, diameter and ice in mm).
constexpr double kViento = 4.5E-6;
constexpr double kHielo = 0.0029;
// Largest number of unit steps of one solution; beyond it the root is bracketed.
constexpr long kPasosMaximos = 100000;
// Step at which a long solution checks that the root lies within the bound.
constexpr long kPasosRevision = 1000;
// Largest number of times another state becomes the base state.
constexpr int kRebasesMaximos = 5;
// Stress limit of the carrier in the annual mean state, kg/mm2, on its 50 mm2.
constexpr float kTensionMaxima = 4.6f;
constexpr double kSeccionPortante = 50.0;

// An equation whose terms have no value (not finite): it has no root to find.
struct SinConvergencia {};

double cuadrado(double v) {
    return v * v;
}

}  // namespace

void Cls_Calc::CaculoMecanico() {
    ReiniciarResultados(false, 3);

    strBloqueDebug.clear();
    if (DebugFile) {
        strBloqueDebug = "CALCULO MECANICO";
        SubrayarTitulo(strBloqueDebug, 2);
    } else {
        strTextoDebug.clear();
    }

    if (SEN_CM == 0) {
        AsignarError(1000, std::string("No ha indicado la sección nominal del cable PreEnsamblado.") + kCR +
                               "Por lo tanto no se puede realizar el cálculo mecánico");
        return;
    }

    const bool traza = DebugFile;
    std::string& b = strBloqueDebug;
    // The queries of the calculation read one state of the catalogue.
    struct Lote {
        CableDatabase& db;
        explicit Lote(CableDatabase& d) : db(d) { db.beginBatch(); }
        ~Lote() { db.endBatch(); }
    } lote(db_);
    tdb::Recordset rsZona;
    tdb::Recordset rsCable;
    try {
        do {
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
            if (traza) b += "Selección Variables Climáticas - QueryDB --> " + sqlZona.text() + kCR;
            if (!AbrirRecordset(rsZona, sqlZona)) {
                AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
                break;
            }
            if (rsZona.recordCount() != 5) {
                AsignarError(0, "No existen los cinco estados climáticos de la zona indicada en la base de datos");
                rsZona.close();
                break;
            }

            // Weight and diameter of the cable.
            SqlQuery sqlCable;
            sqlCable << "SELECT Peso,"
                     << "Diametro "
                     << "FROM [TABLAS 51_52_53_CM] "
                     << "WHERE Seccion = " << sqlSingle(SEN_CM) << " AND "
                     << "Cant_Cond_Alumbrado = " << sqlNum(ALUM);
            if (traza) b += "Cálculo del Vano Crítico - QueryDB --> " + sqlCable.text() + kCR;
            if (!AbrirRecordset(rsCable, sqlCable)) {
                AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
                rsZona.close();
                break;
            }
            if (rsCable.recordCount() < 1) {
                AsignarError(0, "Sección inexistente para el cable PreEnsamblado indicado en la base de datos");
                rsCable.close();
                rsZona.close();
                break;
            }

            // A column of climatic state n (the n-th zone row).
            auto estado = [&rsZona](int n, const char* columna) {
                rsZona.moveFirst();
                for (int i = 1; i < n; ++i) rsZona.moveNext();
                return rt::readSingle(rsZona, columna);
            };
            auto num = [this](auto v) { return numberText(v); };
            const double vano = VANO;
            const double vano2 = cuadrado(vano);

            // Own weight and diameter.
            rsCable.moveFirst();
            const float PUNI = rt::readSingle(rsCable, "Peso");
            const float PUNIC = rt::toSingle(static_cast<double>(PUNI) / 1000.0);
            const float DIAP = rt::readSingle(rsCable, "Diametro");
            if (traza) b += "PUNIC = PUNI / 1000 --> PUNI = " + num(PUNI) + " PUNIC = " + num(PUNIC) + kCR;

            // Loads of state 3 and its load coefficient (the ice does not enter it).
            const float VIE3 = estado(3, "Velocidad_Viento");
            const float PVIE3 = rt::toSingle(kViento * cuadrado(VIE3) * DIAP);
            if (traza) {
                b += std::string("Carga por Unidad de Longitud por acción del Viento para el Estado 3") + kCR;
                b += "PVIE(3) = 4.5E-6 * VIE(3) ^ 2 * DIAP --> VIE(3) = " + num(VIE3) + " DIAP =  " + num(DIAP) +
                     " PVIE(3) = " + num(PVIE3) + kCR;
            }
            const float MAN3 = estado(3, "Espesor_Manguito");
            const float PMAN3 = rt::toSingle(kHielo * MAN3 * (static_cast<double>(DIAP) + MAN3));
            if (traza) {
                b += std::string("Carga por Unidad de Longitud por Manguito de Hielo para el Estado 3") + kCR;
                b += "PMAN(3) = 0.0029 * MAN(3) * (DIAP + MAN(3) --> MAN(3) = " + num(MAN3) + " PMAN(3)  " +
                     num(PMAN3) + kCR;
            }
            const float M3 = rt::toSingle(1.0 + cuadrado(rt::divide(PVIE3, PUNIC)));
            if (traza) {
                b += std::string("Coeficiente de Carga para el Estado 3") + kCR;
                b += "M3 = 1 + (PVIE(3) / PUNIC) ^ 2 --> M3 = " + num(M3) + kCR;
            }

            // Critical span and base state.
            const float TEM2 = estado(2, "Temperatura");
            const float TEM3 = estado(3, "Temperatura");
            const float VACR =
                rt::toSingle(839.0 * rt::squareRoot(rt::divide(5.52E-4 * (static_cast<double>(TEM3) - TEM2),
                                                               static_cast<double>(M3) - 1.0)));
            if (traza) {
                b += std::string("Calcula el Vano Crítico") + kCR;
                b += "VACR = 839 * RaízCuadrada(5.52E-4 * (TEM(3) - TEM(2)) / (M3 - 1)) --> TEM(2) = " + num(TEM2) +
                     " TEM(3) = " + num(TEM3) + " VACR = " + num(VACR) + kCR;
            }
            const int base = static_cast<double>(VACR) > vano ? 2 : 3;
            const float TEM0 = estado(base, "Temperatura");
            const std::string sb = std::to_string(base);
            if (traza) {
                b += std::string("Temperatura de Cálculo para Estado Inicial") + kCR;
                b += "VANO " + std::string(base == 2 ? "<" : ">=") + " VACR --> Adopta Valores Base del Estado " + sb +
                     " TEM(0) = TEM(" + sb + ") TEM(0) = " + num(TEM0) + kCR;
            }
            const float VIE0 = estado(base, "Velocidad_Viento");
            const float PVIE0 = rt::toSingle(kViento * cuadrado(VIE0) * DIAP);
            if (traza) {
                b += "Carga por Unidad de Longitud por acción del Viento para el Estado 0 según Estado adoptado (" +
                     sb + ")" + kCR;
                b += "PVIE(" + sb + ") = 4.5E-6 * VIE(" + sb + ") ^ 2 * DIAP --> VIE(0) = " + num(VIE0) +
                     " DIAP =  " + num(DIAP) + " PVIE(0) = " + num(PVIE0) + kCR;
            }
            const float MAN0 = estado(base, "Espesor_Manguito");
            const float PMAN0 = rt::toSingle(kHielo * MAN0 * (static_cast<double>(DIAP) + MAN0));
            if (traza) {
                b += "Carga por Unidad de Longitud por Manguito de Hielo para el Estado 0 según Estad adoptado (" + sb +
                     ")" + kCR;
                b += "PMAN(0) = 0.0029 * MAN(" + sb + ") * (DIAP + MAN(" + sb + ") --> MAN(" + sb + ") = " + num(MAN0) +
                     " PMAN(0)  " + num(PMAN0) + kCR;
            }
            const float PCA0 =
                rt::toSingle(rt::squareRoot(cuadrado(static_cast<double>(PUNIC) + PMAN0) + cuadrado(PVIE0)));
            if (traza) {
                b += std::string(
                         "Carga total soportada por el Cable debido a su propio peso, el viento y el hielo "
                         "para el Estado 0") +
                     kCR;
                b += "PCA(0) = Raíz Cuadrada((PUNIC + PMAN(0)) ^ 2 + (PVIE(0) ^ 2)) --> PCA(0) = " + num(PCA0) + kCR;
            }
            const float VANOT = rt::toSingle(rt::squareRoot(vano2 + cuadrado(HSQP)));
            if (traza)
                b += "VANOT = RaízCuadrada((VANO ^ 2) + (HSQP ^ 2)) --> VANO = " + num(VANO) + " HSQP = " + num(HSQP) +
                     " VANOT = " + num(VANOT) + kCR;

            // The pull of the base state is the desired pull. The base state's
            // load and temperature change when another state is re-based.
            const float TIR0 = static_cast<float>(TIRO);
            float pcaBase = PCA0;
            float temBase = TEM0;
            // Left-hand term of the equation at temperature t.
            auto terminoIzquierdo = [&](double t) {
                return rt::toSingle(static_cast<double>(TIR0) -
                                    rt::divide(kElastica * vano2 * cuadrado(pcaBase), cuadrado(TIR0)) +
                                    kDilatacion * (static_cast<double>(temBase) - t));
            };

            // Solution of T^2 (T - N) = M in whole kilograms from the desired
            // pull. For M > 0 the equation has one physical root, the single T
            // above max(N, 0); below it lies a false branch where T^2 (T - N)
            // comes back to M or goes negative.
            //
            // The unit steps go one kilogram at a time towards the root, at
            // least one step, until T * sqrt|T - N| crosses sqrt(M): climbing
            // stops at the first value whose Y reaches Z, descending at the
            // first one below Z. Where they would step onto the false branch,
            // or need more than the allowed number of steps, the physical root
            // is bracketed and the same whole-kilogram value is taken: the
            // first step at or above the root when climbing, the last step
            // below it when descending (or, when that step is not above
            // max(N, 0), the first one at or above it).
            auto resolver = [&](float N, float M, const std::string& nombre) {
                if (!std::isfinite(N) || !std::isfinite(M)) throw SinConvergencia{};
                const float Z = rt::toSingle(rt::squareRoot(M));
                const double piso = std::max(static_cast<double>(N), 0.0);
                auto valorY = [N](float T) {
                    return rt::toSingle(static_cast<double>(T) *
                                        std::sqrt(std::fabs(static_cast<double>(T) - static_cast<double>(N))));
                };
                float T = TIR0;
                float Y = valorY(T);
                if (traza)
                    b += "?? " + num(Y) + " = " + num(Z) + " --> Resultado: " + TextoVerdaderoFalso(Y == Z) + kCR;
                // The physical root in double precision, by bisection above
                // max(N, 0), where T^2 (T - N) rises from below M to infinity.
                auto raizFisica = [N, M, piso]() {
                    const double n = N;
                    const double m = M;
                    double lo = piso;
                    double hi = piso;
                    for (double d = std::cbrt(m) + 1.0; hi * hi * (hi - n) < m; d *= 2.0) hi = piso + d;
                    for (int i = 0; i < 200 && lo < hi; ++i) {
                        const double medio = lo + (hi - lo) / 2.0;
                        if (medio <= lo || medio >= hi) break;
                        (medio * medio * (medio - n) < m ? lo : hi) = medio;
                    }
                    return hi;
                };
                const std::size_t marca = b.size();
                const bool sube = Y < Z;
                const float paso = sube ? 1.0f : -1.0f;
                bool alcanzada = true;
                for (long n = 1;; ++n) {
                    const float siguiente = T + paso;
                    // Steps that cannot reach the root within the bound (a
                    // pull too far from it, or one that no longer moves in
                    // single precision) are not taken to the end.
                    const bool sinAlcance =
                        n > kPasosMaximos || siguiente == T ||
                        (n == kPasosRevision && std::fabs(raizFisica() - static_cast<double>(T)) >
                                                    static_cast<double>(kPasosMaximos - n + 2));
                    if (sinAlcance || (!sube && static_cast<double>(siguiente) <= piso)) {
                        alcanzada = false;
                        break;
                    }
                    if (traza && n > 1) b += std::string("Falso") + kCR;
                    T = siguiente;
                    Y = valorY(T);
                    if (traza)
                        b += nombre + " = " + nombre + (sube ? " + 1 --> " : " - 1 --> ") + nombre + " = " + num(T) +
                             kCR + "?? " + num(Y) + (sube ? " > " : " < ") + num(Z) + " --> Resultado:";
                    if (sube ? Y >= Z : Y < Z) break;
                }
                if (alcanzada && static_cast<double>(T) > piso) {
                    if (traza) b += "Verdadero - Obtiene " + nombre + " = " + num(T) + kCR;
                    return T;
                }

                // Bracketing. Step j is the pull TIR0 + j; "arriba" tells the
                // steps on the physical branch at or above the root, which
                // are all the steps from some j on.
                auto pasoJ = [TIR0](double j) { return rt::toSingle(static_cast<double>(TIR0) + j); };
                auto arriba = [&](double j) {
                    const float t = pasoJ(j);
                    return static_cast<double>(t) > piso && valorY(t) >= Z;
                };
                // The first step at or above the root, from an estimate.
                double jArriba = std::ceil(raizFisica() - static_cast<double>(TIR0));
                double jAbajo = jArriba - 1.0;
                for (double d = 1.0; arriba(jAbajo); d *= 2.0) jAbajo -= d;
                for (double d = 1.0; !arriba(jArriba); d *= 2.0) jArriba += d;
                while (jArriba - jAbajo > 1.0) {
                    const double medio = std::floor(jAbajo + (jArriba - jAbajo) / 2.0);
                    if (medio <= jAbajo || medio >= jArriba) break;
                    (arriba(medio) ? jArriba : jAbajo) = medio;
                }
                // From below the root (or from the false branch) the steps
                // climb; from above it they descend.
                const bool subiendo = sube || static_cast<double>(TIR0) <= piso;
                double j = jArriba;
                if (!subiendo && static_cast<double>(pasoJ(jArriba - 1.0)) > piso) j = jArriba - 1.0;
                T = pasoJ(j);
                Y = valorY(T);
                if (traza) {
                    b.resize(marca);
                    b += "Acota " + nombre + " sobre la rama física (" + nombre + " > " + num(rt::toSingle(piso)) +
                         ") --> " + nombre + " = " + num(T) + kCR + "?? " + num(Y) + (Y >= Z ? " > " : " < ") +
                         num(Z) + " --> Resultado:Verdadero - Obtiene " + nombre + " = " + num(T) + kCR;
                }
                return T;
            };

            // The five climatic states, solved from the base state. While a
            // state pulls above the desired pull by more than one unit step,
            // the state with the largest pull becomes the base (its pull the
            // desired one, with its own load and temperature) and every state
            // is solved again.
            float TIR[6] = {TIR0, 0, 0, 0, 0, 0};
            float FLE[6] = {0, 0, 0, 0, 0, 0};
            float PCA[6] = {PCA0, 0, 0, 0, 0, 0};
            float TEM[6] = {TEM0, 0, 0, 0, 0, 0};
            for (int ronda = 0;; ++ronda) {
                for (int n = 1; n <= 5; ++n) {
                    const std::string sn = std::to_string(n);
                    if (traza)
                        b += "Cálculo de la Tensión soportada por el conductor portante y la flecha para el Estado " +
                             sn + kCR;
                    PCA[n] = PUNIC;
                    if (n == 1 || n == 2) {
                        // Own weight only.
                        if (traza) b += "PCA(" + sn + ") = PUNIC --> PCA(" + sn + ") = " + num(PCA[n]) + kCR;
                    } else if (n == 3) {
                        // Own weight, ice and wind.
                        PCA[n] = rt::toSingle(
                            rt::squareRoot(cuadrado(static_cast<double>(PUNIC) + PMAN3) + cuadrado(PVIE3)));
                        if (traza)
                            b += "PCA(" + sn + ") = RaízCuadrada(((PUNIC + PMAN(3)) ^ 2) + (PVIE(3) ^ 2)) --> PCA(" +
                                 sn + ") = " + num(PCA[n]) + kCR;
                    } else {
                        // Own weight and wind.
                        const float VIE = estado(n, "Velocidad_Viento");
                        const float PVIE = rt::toSingle(kViento * cuadrado(VIE) * DIAP);
                        PCA[n] = rt::toSingle(rt::squareRoot(cuadrado(PUNIC) + cuadrado(PVIE)));
                        if (traza) {
                            b += "PVIE(" + sn + ") = 4.5E-6 * (VIE(" + sn + ") ^ 2) * DIAP --> VIE(" + sn +
                                 ") = " + num(VIE) + " PVIE(" + sn + ") = " + num(PVIE) + kCR;
                            b += "PCA(" + sn + ") = RaízCuadrada((PUNIC ^ 2) + PVIE(" + sn + ") ^ 2)) --> PCA(" + sn +
                                 ") = " + num(PCA[n]) + kCR;
                        }
                    }
                    const float M = rt::toSingle(kElastica * vano2 * cuadrado(PCA[n]));
                    if (traza)
                        b += "M(" + sn + ") = 12535 * (VANO ^2) * (PCA(" + sn + ") ^ 2) --> M(" + sn + ") = " +
                             num(M) + kCR;
                    TEM[n] = estado(n, "Temperatura");
                    const float N = terminoIzquierdo(TEM[n]);
                    if (traza) {
                        b += "N(" + sn +
                             ") = TIR(0) - (12535 * (VANO ^ 2) * (PCA(0) ^ 2) / (TIR(0) ^ 2)) + (6.92 * (TEM(0) "
                             "- TEM(" +
                             sn + "))) --> TEM(" + sn + ") = " + num(TEM[n]) + " N(" + sn + ") = " + num(N) + kCR;
                        b += "?? TIR(" + sn + ") * RaízCuadrada(TIR(" + sn + ") - N(" + sn + ")) = RaízCuadrada(M(" +
                             sn + "))" + kCR;
                    }
                    TIR[n] = resolver(N, M, "TIR(" + sn + ")");
                    FLE[n] = rt::toSingle(rt::divide(cuadrado(VANOT) * PCA[n], 8.0 * TIR[n]));
                    if (traza)
                        b += "FLE(" + sn + ") = (FCA(" + sn + ") * (VANOT ^ 2)) / (8 * TIR(" + sn + ") --> FLE(" +
                             sn + ") = " + num(FLE[n]) + kCR;
                }
                int mayor = 1;
                for (int n = 2; n <= 5; ++n)
                    if (TIR[n] > TIR[mayor]) mayor = n;
                if (ronda >= kRebasesMaximos || !(TIR[mayor] > TIR0 + 1.0f)) break;
                const std::string sm = std::to_string(mayor);
                if (traza)
                    b += "Estado " + sm + " supera el tiro --> Adopta Valores Base del Estado " + sm + kCR;
                pcaBase = PCA[mayor];
                temBase = TEM[mayor];
            }

            // Stress of the annual mean state on the carrier's section.
            if (rt::toSingle(static_cast<double>(TIR[5]) / kSeccionPortante) > kTensionMaxima)
                ObservacionesAdicionales =
                    std::string(
                        "La tensión debido al tiro soportada por el conductor portante es mayor que la "
                        "establecida por la normativa vigente para este tipo de conductor de aluminio "
                        "(4,6 kg/mm2) para el estado medio anual.") +
                    kCR + "Deberá modificar el vano o el valor de tiro máximo esperado para el resto de los estados.";

            // Laying table: own weight only, at 5 to 40 degC.
            const float MY = rt::toSingle(kElastica * vano2 * cuadrado(PUNIC));
            float tendido[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
            for (int j = 1; j <= 8; ++j) {
                const int t = 5 * j;
                const std::string tt = (t < 10 ? "0" : "") + std::to_string(t);
                if (traza) {
                    b += "Elaboración Tablas Tendido para Temperatura " + tt + "º" + kCR;
                    b += "MY = 12535 * (VANO ^ 2) * (PUNIC ^ 2) --> MY = " + num(MY) + kCR;
                }
                const float NY = terminoIzquierdo(t);
                if (traza) {
                    b += "NY = TIR(0) - (12535 * (VANO ^ 2) * (PCA(0) ^ 2) / (TIR(0) ^ 2)) + (6.92 * (TEM(0) - " +
                         std::to_string(t) + "))) --> NY = " + num(NY) + kCR;
                    b += std::string("?? TY * RaízCuadrada(TY - NY) = RaízCuadrada(MY)") + kCR;
                }
                const float TY = resolver(NY, MY, "TY");
                tendido[j] = rt::toSingle(rt::divide(cuadrado(VANOT) * PUNIC, 8.0 * TY));
                if (traza)
                    b += "FLE" + tt + "º = (PUNIC * (VANOT ^ 2)) / (8 * TY) --> FLE" + tt + " = " + num(tendido[j]) +
                         kCR;
            }

            // Largest pull of the five states at the retention support; on a
            // tie the lower state stays.
            if (traza) {
                b += std::string("Calcula el Tiro Máximo en soporte de retención") + kCR;
                b += "TIR(1) = " + num(TIR[1]) + kCR;
            }
            int k = 1;
            float mayor = TIR[1];
            for (int m = 2; m <= 5; ++m) {
                if (traza) b += "TIR(" + std::to_string(m) + ") = " + num(TIR[m]) + kCR;
                if (TIR[m] > mayor) {
                    mayor = TIR[m];
                    k = m;
                }
            }
            const std::string sk = std::to_string(k);
            if (traza) b += "TIRO Mayor " + sk + " --> " + num(mayor) + kCR;
            TSOP = rt::toSingle(static_cast<double>(TIR[k]) *
                                (1.0 + rt::divide(8.0 * FLE[k] * (HSQP / 2.0 + FLE[k]), cuadrado(VANOT))));
            if (traza)
                b += "TSOP = TIR(" + sk + ") * (1 + (8 * FLE(" + sk + ") * ((HSQP / 2) + FLE(" + sk +
                     ")) / (VANOT ^ 2))) --> TSOP = " + num(TSOP) + kCR;

            // Tension in the guy of the retention pole.
            const double seno = std::sin(static_cast<double>(ALFA) * std::numbers::pi / 180.0);
            RIEN = rt::toSingle(rt::divide(TSOP, seno));
            if (traza)
                b += "RIEN = TSOP / Seno(ALFA) --> ALFA = " + num(ALFA) + " Seno(ALFA) = " + num(seno) +
                     " RIEN = " + num(RIEN) + kCR;

            // The rows, last.
            objCalculoMecanico.assign(8, Fila{});
            for (int r = 1; r <= 8; ++r) {
                if (r <= 5)
                    objCalculoMecanico[static_cast<std::size_t>(r - 1)] = Fila{TIR[r], FLE[r], tendido[r]};
                else
                    objCalculoMecanico[static_cast<std::size_t>(r - 1)] = Fila{0.0f, 0.0f, tendido[r]};
            }
            Resultado = true;

            rsCable.close();
            rsZona.close();
        } while (false);
    } catch (const SinConvergencia&) {
        AsignarError(1003,
                     "El cálculo mecánico no converge para los valores de vano, diferencia de altura y tiro "
                     "indicados");
        objCalculoMecanico.assign(1, Fila{});
        Resultado = false;
    } catch (const RuntimeError& e) {
        FallaInesperada(e, objCalculoMecanico);
    } catch (const std::exception& e) {
        FallaInesperada(RuntimeError(0, e.what()), objCalculoMecanico);
    }
    rsCable.close();
    rsZona.close();

    if (traza) {
        strTextoDebug += strBloqueDebug + kCR;
        strBloqueDebug = "FIN CALCULO MECANICO";
        SubrayarTitulo(strBloqueDebug, 2);
        strTextoDebug += strBloqueDebug + kCR;
        EscribirArchivoDebug(strTextoDebug);
    }
}
