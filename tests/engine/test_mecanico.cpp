// Mechanics of a self-supporting overhead cable: loads, critical span, change
// of state checked against an independent solution of the textbook equation,
// sags, retention pull and guy tension, failures and trace.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "CambioDeEstado.h"
#include "CambioDeEstadoOraculo.h"
#include "EngineFixture.h"

namespace {

constexpr char CR = '\r';

// Climatic states of the test zones: temperature (degC), wind (km/h), ice (mm).
struct Estado {
    double tem, vie, man;
};
using Zona = std::vector<Estado>;

// Zone A: the usual five states, span 40 m shorter than its critical span.
const Zona kZonaA = {{50, 0, 0}, {-5, 0, 0}, {10, 100, 0}, {-5, 50, 0}, {20, 0, 0}};
// Zone C: ice with the wind of state 3; critical span 53.66 m for the 50 mm2 bundle.
const Zona kZonaC = {{40, 0, 0}, {-15, 0, 0}, {-10, 66, 6}, {-10, 0, 6}, {10, 0, 0}};

// Zones:
//  A (1) as above; B (2) only four states; C (3) ice in states 3 and 4;
//  D (4) zone C with thicker ice in state 3;
//  E (5) zone A with the state-3 temperature that makes the critical span 40 m exactly
//        (839 * sqrt(5.52E-4 * 14.64228 / 3.5559177) = 40.000000 in single precision);
//  G (7) light wind in a warm state 3, annual mean equal to the minimum: states 2 and 5 share the pull
//        and no other state pulls more;
//  H (8) no wind in state 3;
//  I (9) zone A with a wind of 1 km/h in state 3 and a warm, light wind in state 4.
const char* const kFilasMecanico = R"SQL(
INSERT INTO ZONAS (Zona_Id, Estado, Temperatura, Velocidad_Viento, Espesor_Manguito) VALUES
  ('A', 1, 50, 0, 0), ('A', 2, -5, 0, 0), ('A', 3, 10, 100, 0), ('A', 4, -5, 50, 0), ('A', 5, 20, 0, 0),
  ('B', 1, 45, 0, 0), ('B', 2, -10, 0, 0), ('B', 3, -5, 90, 0), ('B', 4, -10, 45, 0),
  ('C', 1, 40, 0, 0), ('C', 2, -15, 0, 0), ('C', 3, -10, 66, 6), ('C', 4, -10, 0, 6), ('C', 5, 10, 0, 0),
  ('D', 1, 40, 0, 0), ('D', 2, -15, 0, 0), ('D', 3, -10, 66, 13), ('D', 4, -10, 0, 6), ('D', 5, 10, 0, 0),
  ('E', 1, 50, 0, 0), ('E', 2, -5, 0, 0), ('E', 3, 9.64228, 100, 0), ('E', 4, -5, 50, 0), ('E', 5, 20, 0, 0),
  ('G', 1, 40, 0, 0), ('G', 2, -5, 0, 0), ('G', 3, 30, 10, 0), ('G', 4, 0, 0, 0), ('G', 5, -5, 0, 0),
  ('H', 1, 50, 0, 0), ('H', 2, -5, 0, 0), ('H', 3, 10, 0, 0), ('H', 4, -5, 50, 0), ('H', 5, 20, 0, 0),
  ('I', 1, 50, 0, 0), ('I', 2, -5, 0, 0), ('I', 3, 10, 1, 0), ('I', 4, 5, 20, 0), ('I', 5, 20, 0, 0);
INSERT INTO [TABLAS 51_52_53_CM] (Seccion, Cant_Cond_Alumbrado, Peso, Diametro) VALUES
  (50, 0, 735, 30.8),
  (50, 1, 809, 37.1),
  (25, 0, 514.1, 30.8),
  (25, 1, 588.1, 37.1);
)SQL";

const std::string kRemarca =
    std::string(
        "La tensión debido al tiro soportada por el conductor portante es mayor que la establecida por la "
        "normativa vigente para este tipo de conductor de aluminio (4,6 kg/mm2) para el estado medio anual.") +
    CR + "Deberá modificar el vano o el valor de tiro máximo esperado para el resto de los estados.";

using oraculo::cambioDeEstado;
using oraculo::pasoAceptable;
using oraculo::pasoEntero;
using oraculo::Raiz;

struct Vano {
    double vano, desnivel, tiro;
};

// Loads of a state as the method forms them: own weight in states 1 and 2,
// weight, ice and wind in 3, weight and wind in 4 and 5; the base state takes
// weight, ice and wind of its row.
struct Cargas {
    double propio, diametro;
    double viento(double v) const { return 4.5E-6 * v * v * diametro; }
    double hielo(double e) const { return 0.0029 * e * (diametro + e); }
    double total(const Estado& s, bool conHielo, bool conViento) const {
        const double p = propio + (conHielo ? hielo(s.man) : 0);
        const double w = conViento ? viento(s.vie) : 0;
        return std::sqrt(p * p + w * w);
    }
    double estado(const Zona& z, int n) const {
        if (n <= 2) return propio;
        return total(z[n - 1], n == 3, true);
    }
};

class MecanicoTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ejecutar(kFilasMecanico);
    }

    void vano(std::int32_t zona, const Vano& v, float alfa = 30, float seccion = 50, std::int16_t alumbrado = 0) {
        Cls_Calc& c = *calc_;
        c.put_ZONA(zona);
        c.put_SEN_CM(seccion);
        c.put_ALUM(alumbrado);
        c.put_VANO(static_cast<std::int32_t>(v.vano));
        c.put_HSQP(static_cast<std::int32_t>(v.desnivel));
        c.put_TIRO(static_cast<std::int32_t>(v.tiro));
        c.put_ALFA(alfa);
    }

    float item(std::int16_t fila, std::int32_t valor) { return calc_->get_ItemCollectionCalculoMecanico(fila, valor); }

    // Every pull, sag and laying sag of the rows against the independent
    // solution of the change of state. The critical span gives the first base
    // state; the rows come from the final one, the state whose pull is the
    // desired pull (its own load and temperature). In the zones tested, the
    // wind and ice of row 2 are nil, so its load as base state is its own.
    void verificarCambioDeEstado(const Zona& z, const Vano& v, int basePrimera, int baseFinal,
                                 const Cargas& k = {0.735, 30.8}) {
        const double vacr =
            839 * std::sqrt(5.52E-4 * (z[2].tem - z[1].tem) / std::pow(k.viento(z[2].vie) / k.propio, 2));
        ASSERT_EQ(vacr > v.vano ? 2 : 3, basePrimera);
        const Estado& b = z[baseFinal - 1];
        const double w0 = k.estado(z, baseFinal);
        const double vanoT2 = v.vano * v.vano + v.desnivel * v.desnivel;

        ASSERT_EQ(calc_->get_LengthCollectionCalculoMecanico(), 8);
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE("estado " + std::to_string(n));
            const double wn = k.estado(z, n);
            const Raiz raiz = cambioDeEstado(v.vano, v.tiro, w0, b.tem, wn, z[n - 1].tem);
            const auto fila = static_cast<std::int16_t>(n);
            const double tiro = item(fila, IT_TIRO);
            EXPECT_TRUE(pasoAceptable(raiz, v.tiro, tiro)) << tiro << ", raíz " << raiz.raiz;
            EXPECT_NEAR(item(fila, IT_FLECHA), vanoT2 * wn / (8 * tiro), 1e-5 * vanoT2 * wn / (8 * tiro));
        }
        for (int j = 1; j <= 8; ++j) {
            SCOPED_TRACE("tendido " + std::to_string(5 * j));
            const Raiz raiz = cambioDeEstado(v.vano, v.tiro, w0, b.tem, k.propio, 5.0 * j);
            const double flecha = vanoT2 * k.propio / (8 * pasoEntero(raiz, v.tiro));
            EXPECT_NEAR(item(static_cast<std::int16_t>(j), IT_FLECHA_TENDIDO), flecha, 1e-5 * flecha);
        }
        for (std::int16_t r = 6; r <= 8; ++r) {
            EXPECT_EQ(item(r, IT_TIRO), 0);
            EXPECT_EQ(item(r, IT_FLECHA), 0);
        }
    }
};

// Zone A, 50 mm2 bundle without lighting cores (735 kg/km, 30.8 mm), span
// 40 m, 5 m height difference, desired pull 350 kg, guy at 30 degrees:
//   PUNIC = 0.735 kg/m; PVIE(3) = 4.5E-6 * 100^2 * 30.8 = 1.386 kg/m; M3 = 1 + (1.386 / 0.735)^2 = 4.5559
//   VACR = 839 * sqrt(5.52E-4 * 15 / 3.5559) = 40.49 m > 40 m: base state 2 (-5 degC, own weight)
//   PCA(3) = sqrt(0.735^2 + 1.386^2) = 1.5688; PCA(4) = sqrt(0.735^2 + 0.3465^2) = 0.8126
//   from state 2 at 350 kg, state 3 (10 degC, 1.5688 kg/m) would pull 428 kg: more than 350 + 1, so
//   state 3 becomes the base state (350 kg, 1.5688 kg/m, 10 degC)
//   roots of the change of state from it (bisection): 150.24, 239.59, 350 (exact), 254.81, 187.16 kg
//   whole steps: 150, 239, 349 (one step down from the exact root), 254, 187 kg
//   VANOT = sqrt(40^2 + 5^2) = 40.3113; FLE(3) = 1625.0 * 1.5688 / (8 * 349) = 0.9131 m
//   TSOP = 349 * (1 + 8 * 0.9131 * (2.5 + 0.9131) / 1625.0) = 354.35 kg; RIEN = 354.35 / sin 30 = 708.71 kg
//   state 5: 187 / 50 = 3.74 kg/mm2 <= 4.6: no remark.
TEST_F(MecanicoTest, OneZoneAndOneSpan) {
    vano(a, {40, 5, 350});
    Cls_Calc& c = *calc_;
    c.CaculoMecanico();
    EXPECT_EQ(c.get_CodError(), 0);
    EXPECT_EQ(c.get_DescripError(), "");
    EXPECT_TRUE(c.get_Resultado());
    ASSERT_EQ(c.get_LengthCollectionCalculoMecanico(), 8);
    const float tiros[5] = {150, 239, 349, 254, 187};
    for (std::int16_t n = 1; n <= 5; ++n) EXPECT_EQ(item(n, IT_TIRO), tiros[n - 1]) << n;
    EXPECT_NEAR(item(3, IT_FLECHA), 0.9131, 1e-4);
    EXPECT_NEAR(c.get_TSOP(), 354.35, 0.01);
    EXPECT_FLOAT_EQ(c.get_RIEN(), 2 * c.get_TSOP());
    EXPECT_EQ(c.get_ObservacionesAdicionales(), "");
    EXPECT_TRUE(mensajes.empty());
    verificarCambioDeEstado(kZonaA, {40, 5, 350}, 2, 3);
    // TSOP from the largest pull and its sag, as the rows give them.
    const double f3 = item(3, IT_FLECHA);
    EXPECT_NEAR(c.get_TSOP(), 349 * (1 + 8 * f3 * (2.5 + f3) / 1625.0), 1e-3);
}

// The published-method check for spans on both sides of the critical span
// (base state 2 below it, 3 above it), with and without height difference.
// In zone A the windy state 3 pulls most: below the critical span it takes
// over as the base state, except at 20 m and 475 kg, where the cold windy
// state 4 does. In zone C the short spans keep state 2, whose
// equation at 475 kg has its root within a kilogram of the slack pull c
// (5 m: root 475 exactly, c = 474.25; state 4: root 440.52, c = 439.65).
TEST_F(MecanicoTest, ChangeOfStateAgainstAnIndependentSolution) {
    struct Caso {
        std::int32_t zona;
        Vano v;
        int basePrimera, baseFinal;
    } casos[] = {
        {a, {40, 5, 350}, 2, 3}, {a, {25, 0, 250}, 2, 3},  {a, {60, 5, 350}, 3, 3}, {a, {100, 20, 475}, 3, 3},
        {a, {80, 0, 250}, 3, 3}, {a, {20, 0, 475}, 2, 4},  {C, {5, 0, 475}, 2, 2},  {C, {10, 2, 350}, 2, 2},
        {C, {20, 0, 475}, 2, 3}, {C, {100, 2, 250}, 3, 3},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE("zona " + std::to_string(caso.zona) + " vano " + std::to_string(caso.v.vano) + " tiro " +
                     std::to_string(caso.v.tiro));
        vano(caso.zona, caso.v);
        calc_->CaculoMecanico();
        ASSERT_EQ(calc_->get_DescripError(), "");
        verificarCambioDeEstado(caso.zona == a ? kZonaA : kZonaC, caso.v, caso.basePrimera, caso.baseFinal);
    }
}

// Zone C, 50 mm2 bundle with one lighting core (809 kg/km, 37.1 mm), span
// 40 m, no height difference, desired pull 475 kg, guy at 30 degrees. By hand,
// the roots by bisection of T^2 (T - c) = d in double precision:
//   PUNIC = 0.809; PVIE(3) = 4.5E-6 * 66^2 * 37.1 = 0.72723; PMAN(3) = 0.0029 * 6 * (37.1 + 6) = 0.74994
//   M3 = 1 + (0.72723 / 0.809)^2 = 1.80807; VACR = 839 * sqrt(5.52E-4 * 5 / 0.80807) = 49.03 m > 40 m:
//   base state 2 (-15 degC, own weight)
//   PCA(3) = sqrt((0.809 + 0.74994)^2 + 0.72723^2) = 1.72022 kg/m: from state 2 at 475 kg the iced
//   state 3 (-10 degC) has its root at 566.90 kg, so the steps climb to 567 kg, 92 kg above the pull
//   chosen: state 3 becomes the base state (475 kg, 1.72022 kg/m, -10 degC)
//   roots from it: 198.64, 352.31, 475 (exact), 331.44, 263.13 kg -> pulls 198, 352, 474, 331, 263 kg
//   (the exact root steps one down: in single precision Y(475) = Z = 7703.829)
//   FLE(3) = 1600 * 1.72022 / (8 * 474) = 0.725832 m; TSOP = 474 * (1 + 8 * 0.725832^2 / 1600) = 475.249 kg
//   RIEN = 2 * TSOP; state 5: 263 / 50 = 5.26 kg/mm2 > 4.6: the remark.
TEST_F(MecanicoTest, ZoneCFortyMetresDoesNotExceedThePull) {
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    vano(C, {40, 0, 475}, 30, 50, 1);
    c.CaculoMecanico();
    ASSERT_EQ(c.get_DescripError(), "");
    ASSERT_EQ(c.get_LengthCollectionCalculoMecanico(), 8);
    const float tiros[5] = {198, 352, 474, 331, 263};
    for (std::int16_t n = 1; n <= 5; ++n) EXPECT_EQ(item(n, IT_TIRO), tiros[n - 1]) << n;
    EXPECT_NEAR(item(3, IT_FLECHA), 0.725832, 1e-5);
    EXPECT_NEAR(c.get_TSOP(), 475.249, 1e-3);
    EXPECT_FLOAT_EQ(c.get_RIEN(), 2 * c.get_TSOP());
    EXPECT_EQ(c.get_ObservacionesAdicionales(), kRemarca);
    const std::string traza = c.get_TextoFileDebug();
    const std::string rebase = std::string("Estado 3 supera el tiro --> Adopta Valores Base del Estado 3") + CR;
    const auto donde = traza.find(rebase);
    ASSERT_NE(donde, std::string::npos);
    EXPECT_EQ(traza.find("supera el tiro", donde + rebase.size()), std::string::npos);
    EXPECT_LT(traza.find(std::string("Obtiene TIR(3) = 567") + CR), donde);
    verificarCambioDeEstado(kZonaC, {40, 0, 475}, 2, 3, {0.809, 37.1});
}

// Zone C, 25 mm2 bundle without lighting cores (514.1 kg/km, 30.8 mm), span
// 5 m, no height difference, 475 kg. By hand (roots by bisection):
//   PVIE(3) = 4.5E-6 * 66^2 * 30.8 = 0.60374; M3 - 1 = (0.60374 / 0.5141)^2 = 1.37914;
//   VACR = 839 * sqrt(5.52E-4 * 5 / 1.37914) = 37.53 m > 5 m: base state 2 (-15 degC, own weight)
//   state 2: c = 475 - 12535 * 25 * 0.5141^2 / 475^2 = 474.6329; the root is 475 itself, and one step
//   down, 474 kg, lies below c (the steps would go on down the false branch to 13 kg): the pull is 475
//   state 1 (40 degC): c = 94.03, root 101.99 -> 101
//   state 3 (-10 degC, PCA = sqrt((0.5141 + 0.64032)^2 + 0.60374^2) = 1.30276): c = 440.03, root 442.75 -> 442
//   state 4 (-10 degC, own weight): c = 440.03, root 440.46; 440 lies below c -> 441
//   state 5 (10 degC): c = 301.63, root 302.54 -> 302
//   no state above 476: no re-base; FLE(2) = 25 * 0.5141 / (8 * 475) = 0.00338224 m;
//   TSOP = 475 * (1 + 8 * 0.00338224^2 / 25) = 475.0017 kg; 302 / 50 > 4.6: the remark.
TEST_F(MecanicoTest, ShortSpanHighPullPhysicalRoot) {
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    vano(C, {5, 0, 475}, 30, 25, 0);
    c.CaculoMecanico();
    ASSERT_EQ(c.get_DescripError(), "");
    ASSERT_EQ(c.get_LengthCollectionCalculoMecanico(), 8);
    const float tiros[5] = {101, 475, 442, 441, 302};
    for (std::int16_t n = 1; n <= 5; ++n) EXPECT_EQ(item(n, IT_TIRO), tiros[n - 1]) << n;
    EXPECT_NEAR(item(2, IT_FLECHA), 0.00338224, 1e-8);
    EXPECT_NEAR(c.get_TSOP(), 475.0017, 1e-4);
    EXPECT_EQ(c.get_ObservacionesAdicionales(), kRemarca);
    const std::string traza = c.get_TextoFileDebug();
    EXPECT_EQ(traza.find("supera el tiro"), std::string::npos);
    EXPECT_NE(traza.find(std::string("Acota TIR(2) sobre la rama física (TIR(2) > 474,6329) --> TIR(2) = 475") + CR),
              std::string::npos);
    EXPECT_NE(traza.find(std::string("Verdadero - Obtiene TIR(2) = 475") + CR), std::string::npos);
    verificarCambioDeEstado(kZonaC, {5, 0, 475}, 2, 2, {0.5141, 30.8});
}

// A span equal to the critical span takes state 3 as the base state, one
// metre shorter takes state 2.
TEST_F(MecanicoTest, CriticalSpan) {
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    for (std::int32_t v : {40, 39}) {
        SCOPED_TRACE(v);
        vano(E, {static_cast<double>(v), 0, 350});
        c.CaculoMecanico();
        ASSERT_EQ(c.get_DescripError(), "");
        const std::string traza = c.get_TextoFileDebug();
        EXPECT_NE(traza.find(std::string("TEM(2) = -5 TEM(3) = 9,64228 VACR = 40") + CR), std::string::npos);
        const std::string esperado = v == 40 ? std::string(
                                                   "VANO >= VACR --> Adopta Valores Base del Estado 3 "
                                                   "TEM(0) = TEM(3) TEM(0) = 9,64228")
                                             : std::string(
                                                   "VANO < VACR --> Adopta Valores Base del Estado 2 "
                                                   "TEM(0) = TEM(2) TEM(0) = -5");
        EXPECT_NE(traza.find(esperado + CR), std::string::npos) << traza.substr(0, 2000);
    }
}

// A wind that adds no load single precision can hold beside the weight: the
// critical span is infinite, as the formula tends to, and state 2 is the base
// state. Zone I, 50 mm2 bundle without lighting cores (735 kg/km, 30.8 mm),
// span 40 m, 5 m height difference, 350 kg. By hand:
//   PVIE(3) = 4.5E-6 * 1^2 * 30.8 = 1.386E-04 kg/m; (PVIE(3) / PUNIC)^2 = 3.556E-08, below half the
//   spacing of single precision above 1 (2^-24 = 5.96E-08): M3 = 1, M3 - 1 = 0
//   VACR = 839 * sqrt(5.52E-4 * 15 / (M3 - 1)) is infinite: every span is shorter, base state 2
//   (-5 degC, own weight 0.735 kg/m, 350 kg)
//   PCA(4) = sqrt(0.735^2 + (4.5E-6 * 20^2 * 30.8)^2) = 0.737088; the other states carry 0.735
//   roots of the change of state from state 2 (bisection): 187.88, 350 (exact), 288.20, 307.55, 255.08 kg
//   whole steps: 187, 349, 288, 307, 255 kg: none above 351, so state 2 stays the base state
//   sags VANOT^2 * PCA / (8 * TIR), VANOT^2 = 1625: 0.79838, 0.42778, 0.51839, 0.48769, 0.58548 m
TEST_F(MecanicoTest, AWindWithoutLoadMakesTheCriticalSpanInfinite) {
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    vano(9, {40, 5, 350});
    c.CaculoMecanico();
    ASSERT_EQ(c.get_CodError(), 0) << c.get_DescripError();
    EXPECT_TRUE(mensajes.empty());
    ASSERT_EQ(c.get_LengthCollectionCalculoMecanico(), 8);
    const float tiros[5] = {187, 349, 288, 307, 255};
    const double flechas[5] = {0.79838, 0.42778, 0.51839, 0.48769, 0.58548};
    for (std::int16_t n = 1; n <= 5; ++n) {
        EXPECT_EQ(item(n, IT_TIRO), tiros[n - 1]) << n;
        EXPECT_NEAR(item(n, IT_FLECHA), flechas[n - 1], 1e-5) << n;
    }
    const std::string traza = c.get_TextoFileDebug();
    EXPECT_NE(traza.find(std::string("M3 = 1 + (PVIE(3) / PUNIC) ^ 2 --> M3 = 1") + CR), std::string::npos);
    EXPECT_NE(traza.find(std::string("TEM(2) = -5 TEM(3) = 10 VACR = Infinito (M3 - 1 = 0)") + CR), std::string::npos)
        << traza.substr(0, 2000);
    EXPECT_NE(
        traza.find(std::string("VANO < VACR --> Adopta Valores Base del Estado 2 TEM(0) = TEM(2) TEM(0) = -5") + CR),
        std::string::npos);
    EXPECT_EQ(traza.find("supera el tiro"), std::string::npos);
    const Zona zonaI = {{50, 0, 0}, {-5, 0, 0}, {10, 1, 0}, {5, 20, 0}, {20, 0, 0}};
    verificarCambioDeEstado(zonaI, {40, 5, 350}, 2, 2);
}

// Zones that differ only in the ice of state 3 share the critical span and
// the base state; the ice weighs on state 3 only. At 10 m and 475 kg state 3
// stays below the desired pull in both (451 and 471 kg from state 2 by the
// independent solution), so state 2 stays the base state.
TEST_F(MecanicoTest, IceOfStateThreeDoesNotChangeTheCriticalSpan) {
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    std::string lineas[2];
    float tiros[2][5];
    for (int i = 0; i < 2; ++i) {
        vano(i == 0 ? C : D, {10, 0, 475});
        c.CaculoMecanico();
        ASSERT_EQ(c.get_DescripError(), "");
        const std::string traza = c.get_TextoFileDebug();
        // The trace stays on, so each call adds its block after the last one.
        const auto desde = traza.rfind("VACR = 839");
        const auto hasta = traza.rfind("Carga por Unidad de Longitud por acción del Viento para el Estado 0");
        ASSERT_NE(desde, std::string::npos);
        ASSERT_NE(hasta, std::string::npos);
        lineas[i] = traza.substr(desde, hasta - desde);
        for (std::int16_t n = 1; n <= 5; ++n) tiros[i][n - 1] = item(n, IT_TIRO);
    }
    EXPECT_EQ(lineas[0], lineas[1]);
    EXPECT_NE(lineas[0].find("Adopta Valores Base del Estado 2"), std::string::npos);
    EXPECT_EQ(c.get_TextoFileDebug().find("supera el tiro"), std::string::npos);
    EXPECT_EQ(tiros[0][2], 451);
    EXPECT_EQ(tiros[1][2], 471);
    for (int n = 0; n < 5; ++n) {
        if (n == 2)
            EXPECT_GT(tiros[1][n], tiros[0][n]);
        else
            EXPECT_EQ(tiros[1][n], tiros[0][n]) << n + 1;
    }
}

// When the desired pull solves a state's equation exactly, one unit step
// down is taken: the base state itself comes out at TIRO - 1. Zone A, 40 m:
// state 2, the first base state, and then state 3, which pulls more and
// becomes the base (Z = sqrt(12535 * 1600 * 1.5688^2) = 7025.83; at 350 kg
// N(3) = 350 - 12535 * 1600 * 1.5688^2 / 350^2 = -52.957 and
// Y = 350 * sqrt(402.957) = 7025.83; at 349 kg Y = 349 * sqrt(401.957) = 6997.06).
TEST_F(MecanicoTest, AnExactSolutionStepsOneDown) {
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    vano(a, {40, 5, 350});
    c.CaculoMecanico();
    EXPECT_EQ(item(3, IT_TIRO), 349);
    const std::string rebase = std::string("Estado 3 supera el tiro --> Adopta Valores Base del Estado 3") + CR;
    const std::string bloque3 =
        std::string(
            "N(3) = TIR(0) - (12535 * (VANO ^ 2) * (PCA(0) ^ 2) / (TIR(0) ^ 2)) + (6.92 * (TEM(0) - TEM(3))) "
            "--> TEM(3) = 10 N(3) = -52,95711") +
        CR + "?? TIR(3) * RaízCuadrada(TIR(3) - N(3)) = RaízCuadrada(M(3))" + CR +
        "?? 7025,827 = 7025,827 --> Resultado: Verdadero" + CR + "TIR(3) = TIR(3) - 1 --> TIR(3) = 349" + CR +
        "?? 6997,055 < 7025,827 --> Resultado:Verdadero - Obtiene TIR(3) = 349" + CR;
    const std::string traza = c.get_TextoFileDebug();
    ASSERT_NE(traza.find(rebase), std::string::npos);
    EXPECT_NE(traza.find(bloque3, traza.find(rebase)), std::string::npos);
    const std::string bloque =
        std::string("Cálculo de la Tensión soportada por el conductor portante y la flecha para el Estado 2") + CR +
        "PCA(2) = PUNIC --> PCA(2) = 0,735" + CR + "M(2) = 12535 * (VANO ^2) * (PCA(2) ^ 2) --> M(2) = 1,083475E+07" +
        CR +
        "N(2) = TIR(0) - (12535 * (VANO ^ 2) * (PCA(0) ^ 2) / (TIR(0) ^ 2)) + (6.92 * (TEM(0) - TEM(2))) --> "
        "TEM(2) = -5 N(2) = 261,553" +
        CR + "?? TIR(2) * RaízCuadrada(TIR(2) - N(2)) = RaízCuadrada(M(2))" + CR +
        "?? 3291,619 = 3291,619 --> Resultado: Verdadero" + CR + "TIR(2) = TIR(2) - 1 --> TIR(2) = 349" + CR +
        "?? 3263,606 < 3291,619 --> Resultado:Verdadero - Obtiene TIR(2) = 349" + CR +
        "FLE(2) = (FCA(2) * (VANOT ^ 2)) / (8 * TIR(2) --> FLE(2) = 0,4277847" + CR +
        "Cálculo de la Tensión soportada por el conductor portante y la flecha para el Estado 3" + CR;
    EXPECT_NE(c.get_TextoFileDebug().find(bloque), std::string::npos);
}

// The stress check of the annual mean state: 230 kg on 50 mm2 is 4.6 kg/mm2
// and passes, 231 kg sets the remark. In zone G the annual mean state is the
// base state's twin (-5 degC, own weight) and no state pulls more, so its
// pull is TIRO - 1.
TEST_F(MecanicoTest, StressOfTheAnnualMeanState) {
    Cls_Calc& c = *calc_;
    for (std::int32_t tiro : {231, 232}) {
        SCOPED_TRACE(tiro);
        vano(7, {40, 0, static_cast<double>(tiro)});
        c.CaculoMecanico();
        ASSERT_EQ(c.get_DescripError(), "");
        EXPECT_EQ(item(5, IT_TIRO), static_cast<float>(tiro - 1));
        EXPECT_EQ(c.get_ObservacionesAdicionales(), tiro == 231 ? std::string() : kRemarca);
        EXPECT_EQ(c.get_CodError(), 0);
    }
}

// Two states with the same largest pull: the lower-numbered one gives TSOP.
TEST_F(MecanicoTest, TieOfTheLargestPull) {
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    vano(7, {40, 0, 300}, 90);
    c.CaculoMecanico();
    ASSERT_EQ(c.get_DescripError(), "");
    ASSERT_EQ(item(2, IT_TIRO), item(5, IT_TIRO));
    for (std::int16_t n : {1, 3, 4}) EXPECT_LT(item(n, IT_TIRO), item(2, IT_TIRO));
    EXPECT_NE(c.get_TextoFileDebug().find("TIRO Mayor 2 --> 301" + std::string(1, CR)), std::string::npos);
}

// The guy angle and the height difference: ALFA 90 gives RIEN = TSOP, ALFA 30
// twice TSOP; without height difference VANOT is the span and
// TSOP = TIR(k) * (1 + 8 FLE(k)^2 / VANO^2).
TEST_F(MecanicoTest, DeadEndAndGuy) {
    Cls_Calc& c = *calc_;
    vano(a, {60, 0, 350}, 90);
    c.CaculoMecanico();
    ASSERT_EQ(c.get_DescripError(), "");
    // Largest pull: the base state 3 itself, 349 kg.
    EXPECT_EQ(item(3, IT_TIRO), 349);
    const double f = item(3, IT_FLECHA);
    EXPECT_NEAR(f, 3600 * 1.5688279 / (8 * 349), 1e-5);
    EXPECT_NEAR(c.get_TSOP(), 349 * (1 + 8 * f * f / 3600), 1e-3);
    EXPECT_EQ(c.get_RIEN(), c.get_TSOP());
    const float tsop = c.get_TSOP();
    c.put_ALFA(30);
    c.CaculoMecanico();
    EXPECT_EQ(c.get_TSOP(), tsop);
    EXPECT_EQ(c.get_RIEN(), 2 * tsop);
}

// Without the cable's section nothing is read or computed. With the trace on,
// the refusal is written as a refused range is: the block's heading and its
// end, "CALCULO MECANICO" and "FIN CALCULO MECANICO" underlined, each
// followed by two line ends, the block with one more, and the file ends the
// text with CR LF. With the trace off no file is written.
TEST_F(MecanicoTest, WithoutASection) {
    const std::string bloque = std::string("CALCULO MECANICO") + CR + std::string(16, '=') + CR + CR + CR +
                               "FIN CALCULO MECANICO" + CR + std::string(20, '=') + CR + CR + CR;
    for (const bool traza : {false, true}) {
        SCOPED_TRACE(traza ? "trace on" : "trace off");
        nuevoMotor();
        Cls_Calc& c = *calc_;
        c.put_DebugFile(traza ? SI : NO);
        vano(a, {40, 5, 350});
        c.put_SEN_CM(0);
        c.CaculoMecanico();
        EXPECT_EQ(c.get_CodError(), 1000);
        EXPECT_EQ(c.get_DescripError(), std::string("No ha indicado la sección nominal del cable PreEnsamblado.") + CR +
                                            "Por lo tanto no se puede realizar el cálculo mecánico.");
        EXPECT_EQ(c.get_LengthCollectionCalculoMecanico(), 0);
        EXPECT_FALSE(c.get_Resultado());
        EXPECT_EQ(c.get_TextoFileDebug(), traza ? bloque : "");
        EXPECT_EQ(leerArchivo("Paso a Paso.dbg"), traza ? bloque + "\r\n" : "");
    }
}

// Missing data is reported: a zone without five states (an unknown zone
// included) and a section or lighting count without a weight row. No rows;
// TSOP and RIEN keep the last values; the trace holds the heading and the
// queries built so far.
TEST_F(MecanicoTest, MissingMechanicalData) {
    Cls_Calc& c = *calc_;
    vano(a, {40, 5, 350});
    c.CaculoMecanico();
    const float tsop = c.get_TSOP(), rien = c.get_RIEN();
    ASSERT_GT(tsop, 0);
    const std::string zona = "No existen los cinco estados climáticos de la zona indicada en la base de datos.";
    const std::string cable = "Sección inexistente para el cable PreEnsamblado indicado en la base de datos.";
    struct Caso {
        std::int32_t zona;
        float seccion;
        std::int16_t alumbrado;
        const std::string& texto;
        const char* letra;
    } casos[] = {
        {0, 50, 0, zona, "@"},
        {B, 50, 0, zona, "B"},
        {a, 35, 0, cable, "A"},
        {a, 50, 2, cable, "A"},
    };
    c.put_DebugFile(SI);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.letra);
        c.put_ZONA(caso.zona);
        c.put_SEN_CM(caso.seccion);
        c.put_ALUM(caso.alumbrado);
        c.CaculoMecanico();
        EXPECT_EQ(c.get_CodError(), 0);
        EXPECT_EQ(c.get_DescripError(), caso.texto);
        EXPECT_FALSE(c.get_Resultado());
        EXPECT_EQ(c.get_LengthCollectionCalculoMecanico(), 0);
        EXPECT_EQ(c.get_ObservacionesAdicionales(), "");
        EXPECT_EQ(c.get_TSOP(), tsop);
        EXPECT_EQ(c.get_RIEN(), rien);
        const std::string archivo = leerArchivo("Paso a Paso.dbg");
        EXPECT_NE(archivo.find(cp1252(std::string("Selección Variables Climáticas - QueryDB --> SELECT Estado,"
                                                  "Temperatura,Velocidad_Viento,Espesor_Manguito FROM ZONAS WHERE "
                                                  "Zona_Id = '") +
                                      caso.letra + "' ORDER BY Estado" + CR)),
                  std::string::npos);
        EXPECT_EQ(archivo.find("PUNIC"), std::string::npos);
        EXPECT_NE(archivo.find("FIN CALCULO MECANICO"), std::string::npos);
    }
    EXPECT_TRUE(mensajes.empty());
}

// A table that cannot be read: code 1001, the statement logged.
TEST_F(MecanicoTest, DatabaseFailure) {
    for (const char* tabla : {"ZONAS", "[TABLAS 51_52_53_CM]"}) {
        SCOPED_TRACE(tabla);
        crearBase(kFilasFixture);
        ejecutar(kFilasMecanico);
        ejecutar(std::string("DROP TABLE ") + tabla);
        nuevoMotor();
        vano(a, {40, 5, 350});
        calc_->CaculoMecanico();
        EXPECT_EQ(calc_->get_CodError(), 1001);
        EXPECT_EQ(calc_->get_DescripError(), "Ha ocurrido un error al acceder a la Base de Datos.");
        EXPECT_EQ(calc_->get_LengthCollectionCalculoMecanico(), 0);
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].title, "Corvana - Acceso Base de Datos");
        EXPECT_NE(leerArchivo("ErrorDll.txt").find(tabla), std::string::npos);
    }
}

// Spans, pulls and height differences far outside the input screen's ranges
// that a line can still have: every call ends. A solution whose single pull
// no longer moves by one kilogram is bracketed, and so is one whose steps
// would go down to a pull of 0 or below: every pull of the rows is the
// physical one, positive. A state 3 without wind has an infinite critical
// span: state 2 is the base state. A formula without a value (an unknown
// zone) ends with code 1002.
TEST_F(MecanicoTest, ExtremeValuesEnd) {
    struct Caso {
        std::int32_t zona;
        std::int32_t vano, desnivel, tiro;
        float alfa;
        std::int32_t codigo;
    } casos[] = {
        {a, 40, 5, 100000000, 30, 0},  // T + 1 == T in single precision
        {a, 40, 5, 2147483647, 30, 0},
        {a, 40, 5, 16777216, 30, 0},  // 2^24: steps down work, steps up stand still
        {a, 40, 5, 200000, 30, 0},
        {a, 40, 5, 1, 30, 0},  // one step down would be a pull of 0
        {a, 40, 5, 16777215, 30, 0},
        {a, 1, 0, 350, 30, 0},
        {a, 1000, 0, 1, 90, 0},              // the longest span with the smallest pull
        {C, 1000, 0, 5000, 30, 0},           // solutions of thousands of steps
        {a, 1000, 0, 2147483647, 0.01f, 0},  // the largest pull, the flattest guy
        {a, 1000, 2147483647, 475, 30, 0},
        {a, 1000, -2147483647 - 1, 475, 30, 0},  // the extreme height differences
        {8, 40, 5, 350, 30, 0},                  // no wind in state 3: M3 = 1
        {200, 40, 5, 350, 30, 1002},             // no zone letter has that code
    };
    Cls_Calc& c = *calc_;
    vano(a, {40, 5, 350});
    c.CaculoMecanico();
    for (const Caso& caso : casos) {
        SCOPED_TRACE("vano " + std::to_string(caso.vano) + " tiro " + std::to_string(caso.tiro));
        mensajes.clear();
        vano(caso.zona,
             {static_cast<double>(caso.vano), static_cast<double>(caso.desnivel), static_cast<double>(caso.tiro)},
             caso.alfa);
        c.CaculoMecanico();
        EXPECT_EQ(c.get_CodError(), caso.codigo) << c.get_DescripError();
        if (caso.codigo == 0) {
            ASSERT_EQ(c.get_LengthCollectionCalculoMecanico(), 8);
            for (std::int16_t r = 1; r <= 8; ++r)
                for (std::int32_t v : {IT_TIRO, IT_FLECHA, IT_FLECHA_TENDIDO}) {
                    EXPECT_TRUE(std::isfinite(item(r, v))) << r << " " << v;
                    if (r <= 5 || v == IT_FLECHA_TENDIDO) {
                        EXPECT_GT(item(r, v), 0) << r << " " << v;
                    }
                }
            EXPECT_TRUE(std::isfinite(c.get_TSOP()));
            EXPECT_TRUE(std::isfinite(c.get_RIEN()));
            EXPECT_TRUE(mensajes.empty());
            continue;
        }
        EXPECT_FALSE(c.get_Resultado());
        EXPECT_EQ(c.get_LengthCollectionCalculoMecanico(), 0);
        EXPECT_EQ(c.get_DescripError().rfind("Ha ocurrido un error inesperado durante el cálculo: ", 0), 0u);
        EXPECT_EQ(mensajes.size(), 1u);
        EXPECT_TRUE(std::isfinite(c.get_TSOP()));
        EXPECT_TRUE(std::isfinite(c.get_RIEN()));
    }
}

// A pull at which one kilogram no longer changes a single-precision value:
// the unit steps cannot start and the root is bracketed. The trace keeps the
// bracketing line in place of the steps, and is closed and written as after
// any call. Zone A, 40 m, 100 000 000 kg: base state 2 (-5 degC, own
// weight 0.735 kg/m); state 1 (50 degC):
//   N(1) = 1E+08 - 12535 * 1600 * 0.735^2 / 1E+16 + 6.92 * (-5 - 50) = 99 999 619.4, in single precision
//   99 999 616 (pulls near 1E+08 are multiples of 8); Y = 1E+08 * sqrt(384) = 1.959592E+09;
//   Z = sqrt(12535 * 1600 * 0.735^2) = 3291.619;
//   the root lies 1E-09 kg above N(1): the pull is the first single-precision value above it, 99 999 624.
TEST_F(MecanicoTest, APullWithoutAUnitStepIsBracketed) {
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    vano(a, {40, 5, 100000000});
    c.CaculoMecanico();
    ASSERT_EQ(c.get_CodError(), 0);
    ASSERT_EQ(c.get_LengthCollectionCalculoMecanico(), 8);
    EXPECT_EQ(item(1, IT_TIRO), 99999624.0f);
    const std::string traza = c.get_TextoFileDebug();
    EXPECT_NE(traza.find(std::string("?? TIR(1) * RaízCuadrada(TIR(1) - N(1)) = RaízCuadrada(M(1))") + CR + "?? " +
                         "1,959592E+09 = 3291,619 --> Resultado: Falso" + CR +
                         "Acota TIR(1) sobre la rama física (TIR(1) > 9,999962E+07) --> TIR(1) = 9,999962E+07" + CR),
              std::string::npos)
        << traza.substr(0, 6000);
    EXPECT_EQ(traza.find("TIR(1) = TIR(1) - 1"), std::string::npos);
    EXPECT_LT(traza.size(), 100000u);
    const std::string fin = std::string("FIN CALCULO MECANICO") + CR + std::string(20, '=') + CR + CR + CR;
    ASSERT_GE(traza.size(), fin.size());
    EXPECT_EQ(traza.substr(traza.size() - fin.size()), fin);
    EXPECT_EQ(leerArchivo("Paso a Paso.dbg").size(), cp1252(traza).size() + 2);
}

// A span, pull or guy angle that no line can have is refused before anything
// is read or computed: code 1000 and a text that names the input and its
// range, no rows, no remark, no message, TSOP and RIEN as the last call left
// them; the trace holds the block's heading and its end, nothing else. The
// span is checked first, then the pull, then the angle; the limits
// themselves (1000 m, 1 kg, 90 degrees) are taken.
TEST_F(MecanicoTest, RefusesWhatNoLineCanBe) {
    const std::string cola = std::string(".") + CR + "Por lo tanto no se puede realizar el cálculo mecánico.";
    const std::string vanoMal =
        "La longitud horizontal de vano debe ser un valor mayor que 0 y menor o igual a 1000 metros" + cola;
    const std::string tiroMal = "El tiro deseado debe ser un valor mayor que 0 kilogramos" + cola;
    const std::string anguloMal =
        "El ángulo que forma la rienda con el poste de retención debe ser un valor mayor que 0 y menor o igual a 90 "
        "grados" +
        cola;
    const std::string aceptado;
    struct Caso {
        std::int32_t vano, tiro;
        float alfa;
        const std::string& texto;
    } casos[] = {
        {0, 350, 30, vanoMal},         {-16766912, 350, 30, vanoMal},
        {892679477, 350, 30, vanoMal}, {1001, 350, 30, vanoMal},
        {1000, 350, 30, aceptado},     {40, -65536, 30, tiroMal},
        {40, -37015, 30, tiroMal},     {40, 0, 30, tiroMal},
        {40, 1, 30, aceptado},         {40, 350, 0, anguloMal},
        {40, 350, 135, anguloMal},     {40, 350, 90.01f, anguloMal},
        {40, 350, -30, anguloMal},     {40, 350, 90, aceptado},
        {0, -65536, 0, vanoMal},       {40, -2147483647 - 1, 0, tiroMal},
    };
    // The block of a refused call: "CALCULO MECANICO" and "FIN CALCULO
    // MECANICO" underlined, each followed by two line ends, the block with one
    // more; the file ends the text with CR LF.
    const std::string bloque = std::string("CALCULO MECANICO") + CR + std::string(16, '=') + CR + CR + CR +
                               "FIN CALCULO MECANICO" + CR + std::string(20, '=') + CR + CR + CR;
    Cls_Calc& c = *calc_;
    for (const Caso& caso : casos) {
        SCOPED_TRACE("vano " + std::to_string(caso.vano) + " tiro " + std::to_string(caso.tiro) + " alfa " +
                     std::to_string(caso.alfa));
        // A sound span first, without trace: its TSOP and RIEN stay.
        c.put_DebugFile(NO);
        vano(a, {40, 5, 350});
        c.CaculoMecanico();
        ASSERT_EQ(c.get_LengthCollectionCalculoMecanico(), 8);
        const float tsop = c.get_TSOP(), rien = c.get_RIEN();

        c.put_DebugFile(SI);
        vano(a, {static_cast<double>(caso.vano), 5, static_cast<double>(caso.tiro)}, caso.alfa);
        c.CaculoMecanico();
        EXPECT_EQ(c.get_DescripError(), caso.texto);
        if (caso.texto.empty()) {
            EXPECT_EQ(c.get_CodError(), 0);
            EXPECT_EQ(c.get_LengthCollectionCalculoMecanico(), 8);
            continue;
        }
        EXPECT_EQ(c.get_CodError(), 1000);
        EXPECT_FALSE(c.get_Resultado());
        EXPECT_EQ(c.get_LengthCollectionCalculoMecanico(), 0);
        EXPECT_EQ(c.get_ObservacionesAdicionales(), "");
        EXPECT_EQ(c.get_TSOP(), tsop);
        EXPECT_EQ(c.get_RIEN(), rien);
        EXPECT_TRUE(mensajes.empty());
        EXPECT_EQ(c.get_TextoFileDebug(), bloque);
        // Nothing was solved: the file is that block and its line end.
        EXPECT_EQ(leerArchivo("Paso a Paso.dbg"), bloque + "\r\n");
    }
}

// The longest span at a pull that puts thousands of kilograms between the
// base state and the others: every solution writes at most 500 unit steps,
// then one line for those left out, "Se omiten k pasos: TIR(n) = a a b", where
// the k steps are whole kilograms (|b - a| + 1 = k), and its last step. The
// trace stays under 2 MB whatever the input: at most 38 solutions (6 rounds
// of 5 states, 8 laying temperatures), each of at most 501 written steps of
// at most 100 bytes (two lines: 33 + 13 + 1 and 3 + 13 + 3 + 13 + 15 + 5 + 1)
// and less than 1 kB of other lines: 38 * (50 100 + 1000) = 1.94 MB.
TEST_F(MecanicoTest, TheTraceOfALongSpanIsSummarised) {
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    vano(C, {1000, 0, 5000});
    c.CaculoMecanico();
    ASSERT_EQ(c.get_CodError(), 0);
    ASSERT_EQ(c.get_LengthCollectionCalculoMecanico(), 8);
    const std::string traza = c.get_TextoFileDebug();
    std::size_t resumenes = 0, pasosSeguidos = 0, mayorSeguidos = 0;
    for (std::size_t desde = 0; desde < traza.size();) {
        std::size_t hasta = traza.find(CR, desde);
        if (hasta == std::string::npos) hasta = traza.size();
        const std::string linea = traza.substr(desde, hasta - desde);
        desde = hasta + 1;
        if (linea.find(" + 1 --> ") != std::string::npos || linea.find(" - 1 --> ") != std::string::npos) {
            mayorSeguidos = std::max(mayorSeguidos, ++pasosSeguidos);
            continue;
        }
        if (linea.rfind("?? ", 0) == 0 && linea.find("--> Resultado:") != std::string::npos &&
            linea.find("Resultado: ") == std::string::npos)
            continue;  // the comparison of a step
        pasosSeguidos = 0;
        if (linea.rfind("Se omiten ", 0) != 0) continue;
        ++resumenes;
        long k = 0;
        double primera = 0, ultima = 0;
        char nombre[16] = {};
        std::string numeros = linea;
        std::replace(numeros.begin(), numeros.end(), ',', '.');
        ASSERT_EQ(std::sscanf(numeros.c_str(), "Se omiten %ld pasos: %15s = %lf a %lf", &k, nombre, &primera, &ultima),
                  4)
            << linea;
        EXPECT_EQ(std::fabs(ultima - primera) + 1, static_cast<double>(k)) << linea;
        EXPECT_GT(k, 1) << linea;
    }
    EXPECT_GT(resumenes, 0u);
    EXPECT_LE(mayorSeguidos, 500u);
    EXPECT_LT(leerArchivo("Paso a Paso.dbg").size(), 2000000u);
}

// The trace: the frame, the loads, the critical span and the base state line
// by line; the re-base onto state 3 and the states solved again; the laying
// and retention lines; nothing with the trace off. Zone A, 40 m, 5 m, 350 kg
// as in OneZoneAndOneSpan: after the re-base the laying pulls at 5 and 40 degC
// are 215 and 160 kg (bisection: 215.33 and 160.43), so
// FLE05 = 1625 * 0.735 / (8 * 215) = 0.694404 and FLE40 = 1625 * 0.735 / (8 * 160) = 0.933105;
// N(1) = 350 - 12535 * 1600 * 1.5688^2 / 350^2 + 6.92 * (10 - 50) = -329.757.
TEST_F(MecanicoTest, Trace) {
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    vano(a, {40, 5, 350});
    c.CaculoMecanico();
    ASSERT_EQ(c.get_DescripError(), "");
    const std::string inicio =
        std::string("CALCULO MECANICO") + CR + std::string(16, '=') + CR + CR +
        "Selección Variables Climáticas - QueryDB --> SELECT Estado,Temperatura,Velocidad_Viento,Espesor_Manguito "
        "FROM ZONAS WHERE Zona_Id = 'A' ORDER BY Estado" +
        CR +
        "Cálculo del Vano Crítico - QueryDB --> SELECT Peso,Diametro FROM [TABLAS 51_52_53_CM] WHERE Seccion = 50 "
        "AND Cant_Cond_Alumbrado = 0" +
        CR + "PUNIC = PUNI / 1000 --> PUNI = 735 PUNIC = 0,735" + CR +
        "Carga por Unidad de Longitud por acción del Viento para el Estado 3" + CR +
        "PVIE(3) = 4.5E-6 * VIE(3) ^ 2 * DIAP --> VIE(3) = 100 DIAP =  30,8 PVIE(3) = 1,386" + CR +
        "Carga por Unidad de Longitud por Manguito de Hielo para el Estado 3" + CR +
        "PMAN(3) = 0.0029 * MAN(3) * (DIAP + MAN(3) --> MAN(3) = 0 PMAN(3)  0" + CR +
        "Coeficiente de Carga para el Estado 3" + CR + "M3 = 1 + (PVIE(3) / PUNIC) ^ 2 --> M3 = 4,555918" + CR +
        "Calcula el Vano Crítico" + CR +
        "VACR = 839 * RaízCuadrada(5.52E-4 * (TEM(3) - TEM(2)) / (M3 - 1)) --> TEM(2) = -5 TEM(3) = 10 "
        "VACR = 40,48566" +
        CR + "Temperatura de Cálculo para Estado Inicial" + CR +
        "VANO < VACR --> Adopta Valores Base del Estado 2 TEM(0) = TEM(2) TEM(0) = -5" + CR +
        "Carga por Unidad de Longitud por acción del Viento para el Estado 0 según Estado adoptado (2)" + CR +
        "PVIE(2) = 4.5E-6 * VIE(2) ^ 2 * DIAP --> VIE(0) = 0 DIAP =  30,8 PVIE(0) = 0" + CR +
        "Carga por Unidad de Longitud por Manguito de Hielo para el Estado 0 según Estad adoptado (2)" + CR +
        "PMAN(0) = 0.0029 * MAN(2) * (DIAP + MAN(2) --> MAN(2) = 0 PMAN(0)  0" + CR +
        "Carga total soportada por el Cable debido a su propio peso, el viento y el hielo para el Estado 0" + CR +
        "PCA(0) = Raíz Cuadrada((PUNIC + PMAN(0)) ^ 2 + (PVIE(0) ^ 2)) --> PCA(0) = 0,735" + CR +
        "VANOT = RaízCuadrada((VANO ^ 2) + (HSQP ^ 2)) --> VANO = 40 HSQP = 5 VANOT = 40,31129" + CR +
        "Cálculo de la Tensión soportada por el conductor portante y la flecha para el Estado 1" + CR +
        "PCA(1) = PUNIC --> PCA(1) = 0,735" + CR;
    const std::string traza = c.get_TextoFileDebug();
    EXPECT_EQ(traza.substr(0, inicio.size()), inicio);

    // The loads of the windy states and the start of a climbing solution.
    for (const std::string& linea : {
             std::string("PCA(3) = RaízCuadrada(((PUNIC + PMAN(3)) ^ 2) + (PVIE(3) ^ 2)) --> PCA(3) = 1,568828") + CR,
             std::string("PVIE(4) = 4.5E-6 * (VIE(4) ^ 2) * DIAP --> VIE(4) = 50 PVIE(4) = 0,3465") + CR +
                 "PCA(4) = RaízCuadrada((PUNIC ^ 2) + PVIE(4) ^ 2)) --> PCA(4) = 0,8125806" + CR,
             std::string("TIR(3) = TIR(3) + 1 --> TIR(3) = 351") + CR + "?? ",
             std::string(" --> Resultado:Falso") + CR + "TIR(3) = TIR(3) + 1 --> TIR(3) = 352" + CR,
             std::string("TIR(1) = TIR(1) - 1 --> TIR(1) = 349") + CR,
             std::string("Verdadero - Obtiene TIR(3) = 428") + CR,
             std::string("Verdadero - Obtiene TIR(5) = 255") + CR +
                 "FLE(5) = " + "(FCA(5) * (VANOT ^ 2)) / (8 * TIR(5) --> FLE(5) = " + "0,5854779" + CR +
                 "Estado 3 supera el tiro --> Adopta Valores Base del Estado 3" + CR +
                 "Cálculo de la Tensión soportada por el conductor portante y la flecha para el Estado 1" + CR +
                 "PCA(1) = PUNIC --> PCA(1) = 0,735" + CR +
                 "M(1) = 12535 * (VANO ^2) * (PCA(1) ^ 2) --> M(1) = 1,083475E+07" + CR +
                 "N(1) = TIR(0) - (12535 * (VANO ^ 2) * (PCA(0) ^ 2) / (TIR(0) ^ 2)) + (6.92 * (TEM(0) - TEM(1))) "
                 "--> TEM(1) = 50 N(1) = -329,7571" +
                 CR,
             std::string("Elaboración Tablas Tendido para Temperatura 05º") + CR +
                 "MY = 12535 * (VANO ^ 2) * (PUNIC ^ 2) --> MY = 1,083475E+07" + CR +
                 "NY = TIR(0) - (12535 * (VANO ^ 2) * (PCA(0) ^ 2) / (TIR(0) ^ 2)) + (6.92 * (TEM(0) - 5))) --> NY = ",
             std::string("?? TY * RaízCuadrada(TY - NY) = RaízCuadrada(MY)") + CR,
             std::string("Verdadero - Obtiene TY = 215") + CR +
                 "FLE05º = (PUNIC * (VANOT ^ 2)) / (8 * TY) --> FLE05 = 0,694404" + CR +
                 "Elaboración Tablas Tendido para Temperatura 10º" + CR,
             std::string("Verdadero - Obtiene TY = 160") + CR +
                 "FLE40º = (PUNIC * (VANOT ^ 2)) / (8 * TY) --> FLE40 = 0,9331054" + CR,
         }) {
        EXPECT_NE(traza.find(linea), std::string::npos) << linea;
    }
    const std::string fin =
        std::string("Calcula el Tiro Máximo en soporte de retención") + CR + "TIR(1) = 150" + CR + "TIR(2) = 239" + CR +
        "TIR(3) = 349" + CR + "TIR(4) = 254" + CR + "TIR(5) = 187" + CR + "TIRO Mayor 3 --> 349" + CR +
        "TSOP = TIR(3) * (1 + (8 * FLE(3) * ((HSQP / 2) + FLE(3)) / (VANOT ^ 2))) --> TSOP = 354,3546" + CR +
        "RIEN = TSOP / Seno(ALFA) --> ALFA = 30 Seno(ALFA) = 0,5 RIEN = 708,7091" + CR + CR + "FIN CALCULO MECANICO" +
        CR + std::string(20, '=') + CR + CR + CR;
    ASSERT_GE(traza.size(), fin.size());
    EXPECT_EQ(traza.substr(traza.size() - fin.size()), fin);
    EXPECT_EQ(leerArchivo("Paso a Paso.dbg"), cp1252(traza) + "\r\n");

    // A second call adds its block to the text the object holds.
    c.CaculoMecanico();
    EXPECT_EQ(c.get_TextoFileDebug(), traza + traza);

    c.put_DebugFile(NO);
    c.CaculoMecanico();
    EXPECT_EQ(c.get_TextoFileDebug(), "");
}

// --- the change-of-state solution on its own ------------------------------------------

// The terms of the equation T^2 (T - N) = M in single precision, as the method
// forms them for a state (load w, temperature t) from a base state (span a,
// pull T0, load w0, temperature t0).
struct Terminos {
    float N, M;
};

Terminos terminos(double a, double T0, double w0, double t0, double w, double t) {
    const double k = oraculo::kRigidez / 24;
    return {static_cast<float>(T0 - k * a * a * w0 * w0 / (T0 * T0) + oraculo::kDilatacion * (t0 - t)),
            static_cast<float>(k * a * a * w * w)};
}

// Every solution against the independent root of the same equation, in
// whole kilograms from the base state's pull (oraculo::pasoEntero).
TEST(CambioDeEstadoTest, AgainstTheIndependentRoot) {
    struct Caso {
        const char* que;
        double T0;
        Terminos e;
    } casos[] = {
        // Zone A, 40 m, 350 kg (OneZoneAndOneSpan).
        {"climbs: the windy state 3 from state 2 (root 427.6)", 350, terminos(40, 350, 0.735, -5, 1.5688, 10)},
        {"descends: the hot state 1 from state 3 (root 150.24)", 350, terminos(40, 350, 1.5688, 10, 0.735, 50)},
        {"the root at the start: one step down", 350, terminos(40, 350, 1.5688, 10, 1.5688, 10)},
        // 25 mm2 bundle, 5 m, 475 kg (ShortSpanHighPullPhysicalRoot).
        {"the step down would lie below c: the root 475 itself", 475, terminos(5, 475, 0.5141, -15, 0.5141, -15)},
        {"the root less than a kilogram above c (440.46, c 440.03)", 475, terminos(5, 475, 0.5141, -15, 0.5141, -10)},
        {"the start below N, on the false branch (N 784.2)", 100, terminos(5, 100, 0.5, 50, 0.5, -50)},
        // Far outside the screen's ranges: beyond the bound of 100 000 steps.
        {"a million kilograms below the root", -1000000, terminos(40, -1000000, 0.735, -5, 0.735, 50)},
        {"a million kilograms above the root (T^3 = M, root 200.499)", 1000000, {0, 8060000}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        std::string traza;
        const float tiro =
            mecanica::resolverCambioDeEstado(static_cast<float>(caso.T0), caso.e.N, caso.e.M, "T", nullptr, traza);
        const oraculo::Raiz raiz = oraculo::raizFisica(caso.e.N, caso.e.M);
        EXPECT_TRUE(pasoAceptable(raiz, caso.T0, tiro)) << tiro << ", raíz " << raiz.raiz << ", c " << raiz.c;
        EXPECT_GT(tiro, std::max(raiz.c, 0.0));
        EXPECT_EQ(traza, "");
    }
}

// The trace lines of a solution, with the numbers written as whole kilograms.
//   Unit steps: T0 350, N 350, M 160000 (Z = 400); Y(350) = 0, Y(351) = 351 * 1 = 351,
//   Y(352) = 352 * sqrt(2) = 497.8 >= 400: two steps up, 352 (root 351.6).
//   Bracketing: T0 303, N 300, M 45150 (Z = 212.49, root 300.4999); Y(303) = 524.8 >= Z, so the
//   steps go down: 302 (Y 427.1), 301 (Y 301); 300 is not above N: the steps give way to the
//   bracketing, whose line replaces theirs, and the pull is 301, the step above N.
TEST(CambioDeEstadoTest, Trace) {
    const mecanica::TextoNumero entero = [](float v) { return std::to_string(std::llround(v)); };
    std::string traza = "antes" + std::string(1, CR);
    EXPECT_EQ(mecanica::resolverCambioDeEstado(350, 350, 160000, "T", entero, traza), 352);
    EXPECT_EQ(traza, std::string("antes") + CR + "?? 0 = 400 --> Resultado: Falso" + CR + "T = T + 1 --> T = 351" + CR +
                         "?? 351 > 400 --> Resultado:Falso" + CR + "T = T + 1 --> T = 352" + CR +
                         "?? 498 > 400 --> Resultado:Verdadero - Obtiene T = 352" + CR);

    traza.clear();
    EXPECT_EQ(mecanica::resolverCambioDeEstado(303, 300, 45150, "TY", entero, traza), 301);
    EXPECT_EQ(traza, std::string("?? 525 = 212 --> Resultado: Falso") + CR +
                         "Acota TY sobre la rama física (TY > 300) --> TY = 301" + CR +
                         "?? 301 > 212 --> Resultado:Verdadero - Obtiene TY = 301" + CR);
}

// A long solution writes its first 500 unit steps, one line for the steps
// left out and its last step. T^2 (T - 0) = 2^30: Z = 2^15 = 32768 and
// Y(T) = T^1.5, so the root is 1024 (Y(1024) = 32768 exactly, Y(1023) =
// 32720.01). From 1 the steps climb to 1024 (1023 steps: 500 written, steps
// 501 to 1022, pulls 502 to 1023, left out); from 523 they take 501 steps
// and from 522 they take 502, leaving out one; from 2000 (Y 89443 >= Z) they
// descend 977 steps to 1023, the first pull below Z, leaving out the steps
// 501 to 976, pulls 1499 down to 1024. The step-500 comparisons:
// Y(501) = 11213.90, Y(1022) = 32672.05, Y(1023) = 32720.01, Y(1500) = 58094.75.
TEST(CambioDeEstadoTest, TraceOfALongSolution) {
    const mecanica::TextoNumero entero = [](float v) { return std::to_string(std::llround(v)); };
    struct Caso {
        float T0, tiro;
        std::string cola;
    } casos[] = {
        {1, 1024,
         std::string("T = T + 1 --> T = 501") + CR + "?? 11214 > 32768 --> Resultado:Falso" + CR +
             "Se omiten 522 pasos: T = 502 a 1023 --> Resultado: Falso" + CR + "T = T + 1 --> T = 1024" + CR +
             "?? 32768 > 32768 --> Resultado:Verdadero - Obtiene T = 1024" + CR},
        {523, 1024,
         std::string("T = T + 1 --> T = 1023") + CR + "?? 32720 > 32768 --> Resultado:Falso" + CR +
             "T = T + 1 --> T = 1024" + CR + "?? 32768 > 32768 --> Resultado:Verdadero - Obtiene T = 1024" + CR},
        {522, 1024,
         std::string("T = T + 1 --> T = 1022") + CR + "?? 32672 > 32768 --> Resultado:Falso" + CR +
             "Se omite 1 paso: T = 1023 --> Resultado: Falso" + CR + "T = T + 1 --> T = 1024" + CR +
             "?? 32768 > 32768 --> Resultado:Verdadero - Obtiene T = 1024" + CR},
        {2000, 1023,
         std::string("T = T - 1 --> T = 1500") + CR + "?? 58095 < 32768 --> Resultado:Falso" + CR +
             "Se omiten 476 pasos: T = 1499 a 1024 --> Resultado: Falso" + CR + "T = T - 1 --> T = 1023" + CR +
             "?? 32720 < 32768 --> Resultado:Verdadero - Obtiene T = 1023" + CR},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.T0);
        std::string traza;
        EXPECT_EQ(mecanica::resolverCambioDeEstado(caso.T0, 0, 1073741824.0f, "T", entero, traza), caso.tiro);
        ASSERT_GE(traza.size(), caso.cola.size());
        EXPECT_EQ(traza.substr(traza.size() - caso.cola.size()), caso.cola);
        // 500 steps written and the last one, each in two lines of less than
        // 64 bytes together.
        std::size_t pasos = 0;
        for (std::size_t p = 0; (p = traza.find(" 1 --> T = ", p)) != std::string::npos; ++p) ++pasos;
        EXPECT_EQ(pasos, 501u);
        EXPECT_LT(traza.size(), 503u * 64u);
    }
}

// A term without a value has no root to find: a run-time error, never a pull.
TEST(CambioDeEstadoTest, TermWithoutValue) {
    std::string traza;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_THROW(mecanica::resolverCambioDeEstado(350, nan, 1e6f, "T", nullptr, traza), RuntimeError);
    EXPECT_THROW(mecanica::resolverCambioDeEstado(350, 300, inf, "T", nullptr, traza), RuntimeError);
}

}  // namespace
