// Mechanics of a self-supporting overhead cable: loads, critical span, change
// of state checked against an independent solution of the textbook equation,
// sags, retention pull and guy tension, failures and trace.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

// Zones:
//  A (1) as above; B (2) only four states; C (3) ice in states 3 and 4;
//  D (4) zone C with thicker ice in state 3;
//  E (5) zone A with the state-3 temperature that makes the critical span 40 m exactly
//        (839 * sqrt(5.52E-4 * 14.64228 / 3.5559177) = 40.000000 in single precision);
//  F (6) zone A whose annual mean state is the minimum-temperature state;
//  G (7) light wind in a warm state 3, annual mean equal to the minimum: states 2 and 5 share the pull;
//  H (8) no wind in state 3.
const char* const kFilasMecanico = R"SQL(
INSERT INTO ZONAS (Zona_Id, Estado, Temperatura, Velocidad_Viento, Espesor_Manguito) VALUES
  ('A', 1, 50, 0, 0), ('A', 2, -5, 0, 0), ('A', 3, 10, 100, 0), ('A', 4, -5, 50, 0), ('A', 5, 20, 0, 0),
  ('B', 1, 45, 0, 0), ('B', 2, -10, 0, 0), ('B', 3, -5, 90, 0), ('B', 4, -10, 45, 0),
  ('C', 1, 40, 0, 0), ('C', 2, -15, 0, 0), ('C', 3, -10, 66, 6), ('C', 4, -10, 0, 6), ('C', 5, 10, 0, 0),
  ('D', 1, 40, 0, 0), ('D', 2, -15, 0, 0), ('D', 3, -10, 66, 13), ('D', 4, -10, 0, 6), ('D', 5, 10, 0, 0),
  ('E', 1, 50, 0, 0), ('E', 2, -5, 0, 0), ('E', 3, 9.64228, 100, 0), ('E', 4, -5, 50, 0), ('E', 5, 20, 0, 0),
  ('F', 1, 50, 0, 0), ('F', 2, -5, 0, 0), ('F', 3, 10, 100, 0), ('F', 4, -5, 50, 0), ('F', 5, -5, 0, 0),
  ('G', 1, 40, 0, 0), ('G', 2, -5, 0, 0), ('G', 3, 30, 10, 0), ('G', 4, 0, 0, 0), ('G', 5, -5, 0, 0),
  ('H', 1, 50, 0, 0), ('H', 2, -5, 0, 0), ('H', 3, 10, 0, 0), ('H', 4, -5, 50, 0), ('H', 5, 20, 0, 0);
INSERT INTO [TABLAS 51_52_53_CM] (Seccion, Cant_Cond_Alumbrado, Peso, Diametro) VALUES
  (50, 0, 735, 30.8),
  (25, 1, 588.1, 37.1);
)SQL";

const std::string kRemarca =
    std::string(
        "La tensión debido al tiro soportada por el conductor portante es mayor que la establecida por la "
        "normativa vigente para este tipo de conductor de aluminio (4,6 kg/mm2) para el estado medio anual.") +
    CR + "Deberá modificar el vano o el valor de tiro máximo esperado para el resto de los estados.";

// --- the textbook change of state, solved independently -------------------------------
//
// A span a whose conductor has the tensile stiffness E S and the expansion
// alpha E S passes from state 1 (pull T1, load w1 per metre, temperature t1)
// to state 2 (load w2, temperature t2):
//     T2^2 [T2 - T1 + a^2 w1^2 E S / (24 T1^2) + alpha E S (t2 - t1)] = a^2 w2^2 E S / 24
// For the carrier, E S / 24 = 12535 kg and alpha E S = 6.92 kg/degC. The
// solution is found by bisection, in double precision.
constexpr double kRigidez = 24 * 12535.0;
constexpr double kDilatacion = 6.92;

double cambioDeEstado(double a, double T1, double w1, double t1, double w2, double t2) {
    const double c = T1 - a * a * w1 * w1 * kRigidez / (24 * T1 * T1) - kDilatacion * (t2 - t1);
    const double d = a * a * w2 * w2 * kRigidez / 24;
    auto g = [&](double T) { return T * T * (T - c) - d; };
    // g rises from -d to infinity above max(c, 0).
    double lo = std::max(c, 0.0);
    double hi = lo + 1;
    while (g(hi) < 0) hi = lo + 2 * (hi - lo);
    for (int i = 0; i < 200; ++i) {
        const double m = (lo + hi) / 2;
        (g(m) < 0 ? lo : hi) = m;
    }
    return (lo + hi) / 2;
}

// The pull the unit steps reach from the desired pull T0 towards the root r:
// upwards the first whole step at or above the root, downwards the first one
// below it (so at least one step: a root at T0 itself gives T0 - 1).
double pasoEntero(double r, double T0) {
    if (std::fabs(r - T0) < 1e-6 * T0) return T0 - 1;
    if (r > T0) return T0 + std::ceil(r - T0);
    return T0 - std::floor(T0 - r) - 1;
}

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

    void vano(std::int32_t zona, const Vano& v, float alfa = 30) {
        Cls_Calc& c = *calc_;
        c.put_ZONA(zona);
        c.put_SEN_CM(50);
        c.put_ALUM(0);
        c.put_VANO(static_cast<std::int32_t>(v.vano));
        c.put_HSQP(static_cast<std::int32_t>(v.desnivel));
        c.put_TIRO(static_cast<std::int32_t>(v.tiro));
        c.put_ALFA(alfa);
    }

    float item(std::int16_t fila, std::int32_t valor) { return calc_->get_ItemCollectionCalculoMecanico(fila, valor); }

    // Every pull, sag and laying sag of the rows against the independent
    // solution of the change of state from the base state.
    void verificarCambioDeEstado(const Zona& z, const Vano& v, int baseEsperada) {
        const Cargas k{0.735, 30.8};
        const double vacr =
            839 * std::sqrt(5.52E-4 * (z[2].tem - z[1].tem) / std::pow(k.viento(z[2].vie) / k.propio, 2));
        const int base = vacr > v.vano ? 2 : 3;
        ASSERT_EQ(base, baseEsperada);
        const Estado& b = z[base - 1];
        const double w0 = k.total(b, true, true);
        const double vanoT2 = v.vano * v.vano + v.desnivel * v.desnivel;

        ASSERT_EQ(calc_->get_LengthCollectionCalculoMecanico(), 8);
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE("estado " + std::to_string(n));
            const double wn = k.estado(z, n);
            const double raiz = cambioDeEstado(v.vano, v.tiro, w0, b.tem, wn, z[n - 1].tem);
            const double tiro = pasoEntero(raiz, v.tiro);
            const auto fila = static_cast<std::int16_t>(n);
            EXPECT_EQ(item(fila, IT_TIRO), tiro) << "raíz " << raiz;
            EXPECT_NEAR(item(fila, IT_FLECHA), vanoT2 * wn / (8 * tiro), 1e-5 * vanoT2 * wn / (8 * tiro));
        }
        for (int j = 1; j <= 8; ++j) {
            SCOPED_TRACE("tendido " + std::to_string(5 * j));
            const double raiz = cambioDeEstado(v.vano, v.tiro, w0, b.tem, k.propio, 5.0 * j);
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
//   pulls by unit steps: 187, 349 (the base state itself, one step down), 428, 363, 255 kg
//   VANOT = sqrt(40^2 + 5^2) = 40.3113; FLE(3) = 1625.0 * 1.5688 / (8 * 428) = 0.7446 m
//   TSOP = 428 * (1 + 8 * 0.7446 * (2.5 + 0.7446) / 1625.0) = 433.09 kg; RIEN = 433.09 / sin 30 = 866.18 kg
//   state 5: 255 / 50 = 5.1 kg/mm2 > 4.6: the remark.
TEST_F(MecanicoTest, UnaZonaYUnVano) {
    vano(a, {40, 5, 350});
    Cls_Calc& c = *calc_;
    c.CaculoMecanico();
    EXPECT_EQ(c.get_CodError(), 0);
    EXPECT_EQ(c.get_DescripError(), "");
    EXPECT_TRUE(c.get_Resultado());
    ASSERT_EQ(c.get_LengthCollectionCalculoMecanico(), 8);
    const float tiros[5] = {187, 349, 428, 363, 255};
    for (std::int16_t n = 1; n <= 5; ++n) EXPECT_EQ(item(n, IT_TIRO), tiros[n - 1]) << n;
    EXPECT_NEAR(item(3, IT_FLECHA), 0.7446, 1e-4);
    EXPECT_NEAR(c.get_TSOP(), 433.09, 0.01);
    EXPECT_FLOAT_EQ(c.get_RIEN(), 2 * c.get_TSOP());
    EXPECT_EQ(c.get_ObservacionesAdicionales(), kRemarca);
    EXPECT_TRUE(mensajes.empty());
    verificarCambioDeEstado(kZonaA, {40, 5, 350}, 2);
    // TSOP from the largest pull and its sag, as the rows give them.
    const double f3 = item(3, IT_FLECHA);
    EXPECT_NEAR(c.get_TSOP(), 428 * (1 + 8 * f3 * (2.5 + f3) / 1625.0), 1e-3);
}

// The published-method check for spans on both sides of the critical span
// (base state 2 below it, 3 above it), with and without height difference.
TEST_F(MecanicoTest, CambioDeEstadoContraSolucionIndependiente) {
    struct Caso {
        Vano v;
        int base;
    } casos[] = {
        {{40, 5, 350}, 2}, {{25, 0, 250}, 2}, {{60, 5, 350}, 3}, {{100, 20, 475}, 3}, {{80, 0, 250}, 3},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE("vano " + std::to_string(caso.v.vano) + " tiro " + std::to_string(caso.v.tiro));
        vano(a, caso.v);
        calc_->CaculoMecanico();
        ASSERT_EQ(calc_->get_DescripError(), "");
        verificarCambioDeEstado(kZonaA, caso.v, caso.base);
    }
}

// A span equal to the critical span takes state 3 as the base state, one
// metre shorter takes state 2.
TEST_F(MecanicoTest, VanoCritico) {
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

// Zones that differ only in the ice of state 3 share the critical span and
// the base state; the ice weighs on state 3 only.
TEST_F(MecanicoTest, HieloDelEstadoTresNoCambiaElVanoCritico) {
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    std::string lineas[2];
    float tiros[2][5];
    for (int i = 0; i < 2; ++i) {
        vano(i == 0 ? C : D, {40, 0, 350});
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
    for (int n = 0; n < 5; ++n) {
        if (n == 2)
            EXPECT_GT(tiros[1][n], tiros[0][n]);
        else
            EXPECT_EQ(tiros[1][n], tiros[0][n]) << n + 1;
    }
}

// When the desired pull solves a state's equation exactly, one unit step
// down is taken: the base state itself comes out at TIRO - 1.
TEST_F(MecanicoTest, SolucionExactaBajaUnPaso) {
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    vano(a, {40, 5, 350});
    c.CaculoMecanico();
    EXPECT_EQ(item(2, IT_TIRO), 349);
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
// and passes, 231 kg sets the remark. In zone F the annual mean state is the
// base state, so its pull is TIRO - 1.
TEST_F(MecanicoTest, TensionDelEstadoMedioAnual) {
    Cls_Calc& c = *calc_;
    for (std::int32_t tiro : {231, 232}) {
        SCOPED_TRACE(tiro);
        vano(6, {40, 0, static_cast<double>(tiro)});
        c.CaculoMecanico();
        ASSERT_EQ(c.get_DescripError(), "");
        EXPECT_EQ(item(5, IT_TIRO), static_cast<float>(tiro - 1));
        EXPECT_EQ(c.get_ObservacionesAdicionales(), tiro == 231 ? std::string() : kRemarca);
        EXPECT_EQ(c.get_CodError(), 0);
    }
}

// Two states with the same largest pull: the lower-numbered one gives TSOP.
TEST_F(MecanicoTest, EmpateDelTiroMayor) {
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
TEST_F(MecanicoTest, RetencionYRienda) {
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

// Without the cable's section nothing is read or computed.
TEST_F(MecanicoTest, SinSeccion) {
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    vano(a, {40, 5, 350});
    c.put_SEN_CM(0);
    c.CaculoMecanico();
    EXPECT_EQ(c.get_CodError(), 1000);
    EXPECT_EQ(c.get_DescripError(), std::string("No ha indicado la sección nominal del cable PreEnsamblado.") + CR +
                                        "Por lo tanto no se puede realizar el cálculo mecánico.");
    EXPECT_EQ(c.get_LengthCollectionCalculoMecanico(), 0);
    EXPECT_EQ(leerArchivo("Paso a Paso.dbg"), "");
}

// Missing data is reported: a zone without five states (an unknown zone
// included) and a section or lighting count without a weight row. No rows;
// TSOP and RIEN keep the last values; the trace holds the heading and the
// queries built so far.
TEST_F(MecanicoTest, DatosMecanicosInexistentes) {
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
TEST_F(MecanicoTest, FallaDeBaseDeDatos) {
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

// Spans and pulls far outside the input screen's ranges: every call ends. A
// solution that would need more than 100 000 unit steps (or whose single
// pull no longer moves by one kilogram) ends with code 1003; a formula
// without a value (a division by zero, a sine of 0) with code 1002; the rest
// gives finite rows.
TEST_F(MecanicoTest, ValoresExtremosTerminan) {
    const std::string noConverge =
        "El cálculo mecánico no converge para los valores de vano, diferencia de altura "
        "y tiro indicados.";
    struct Caso {
        std::int32_t zona;
        std::int32_t vano, desnivel, tiro;
        float alfa;
        std::int32_t codigo;
    } casos[] = {
        {a, 40, 5, 100000000, 30, 1003},  // T + 1 == T in single precision
        {a, 40, 5, 2147483647, 30, 1003},
        {a, 40, 5, 16777216, 30, 1003},  // 2^24: steps down work, steps up stand still
        {a, 40, 5, -1000000, 30, 1003},  // a million kilograms from the root
        {a, 40, 5, 200000, 30, 1003},
        {a, 40, 5, 0, 30, 1002},      // N divides by TIRO^2
        {a, 40, 5, 1, 30, 1002},      // a pull of 0 in a sag
        {a, 40, 5, 350, 0, 1002},     // sine of 0
        {a, 0, 0, 350, 30, 1002},     // VANOT 0
        {8, 40, 5, 350, 30, 1002},    // no wind in state 3: M3 = 1
        {200, 40, 5, 350, 30, 1002},  // no zone letter has that code
        {a, 2000000000, 5, 350, 30, 0},
        {a, 100000, 0, 350, 30, 0},
        {a, 40, 5, 16777215, 30, 0},
        {a, 1, 0, 350, 30, 0},
    };
    Cls_Calc& c = *calc_;
    vano(a, {40, 5, 350});
    c.CaculoMecanico();
    for (const Caso& caso : casos) {
        SCOPED_TRACE("vano " + std::to_string(caso.vano) + " tiro " + std::to_string(caso.tiro));
        mensajes.clear();
        const float tsop = c.get_TSOP(), rien = c.get_RIEN();
        vano(caso.zona,
             {static_cast<double>(caso.vano), static_cast<double>(caso.desnivel), static_cast<double>(caso.tiro)},
             caso.alfa);
        c.CaculoMecanico();
        EXPECT_EQ(c.get_CodError(), caso.codigo) << c.get_DescripError();
        if (caso.codigo == 0) {
            ASSERT_EQ(c.get_LengthCollectionCalculoMecanico(), 8);
            for (std::int16_t r = 1; r <= 8; ++r)
                for (std::int32_t v : {IT_TIRO, IT_FLECHA, IT_FLECHA_TENDIDO})
                    EXPECT_TRUE(std::isfinite(item(r, v))) << r << " " << v;
            EXPECT_TRUE(std::isfinite(c.get_TSOP()));
            EXPECT_TRUE(std::isfinite(c.get_RIEN()));
            continue;
        }
        EXPECT_FALSE(c.get_Resultado());
        EXPECT_EQ(c.get_LengthCollectionCalculoMecanico(), 0);
        if (caso.codigo == 1003) {
            EXPECT_EQ(c.get_DescripError(), noConverge);
            EXPECT_EQ(c.get_TSOP(), tsop);
            EXPECT_EQ(c.get_RIEN(), rien);
            EXPECT_TRUE(mensajes.empty());
        } else {
            EXPECT_EQ(c.get_DescripError().rfind("Ha ocurrido un error inesperado durante el cálculo: ", 0), 0u);
            EXPECT_EQ(mensajes.size(), 1u);
            EXPECT_TRUE(std::isfinite(c.get_TSOP()));
            EXPECT_TRUE(std::isfinite(c.get_RIEN()));
        }
    }
}

// A solver that gives up closes and writes the trace as any other failure.
TEST_F(MecanicoTest, SinConvergenciaEscribeLaTraza) {
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    vano(a, {40, 5, -1000000});
    c.CaculoMecanico();
    ASSERT_EQ(c.get_CodError(), 1003);
    const std::string traza = c.get_TextoFileDebug();
    const std::string fin = std::string("FIN CALCULO MECANICO") + CR + std::string(20, '=') + CR + CR + CR;
    ASSERT_GE(traza.size(), fin.size());
    EXPECT_EQ(traza.substr(traza.size() - fin.size()), fin);
    EXPECT_EQ(leerArchivo("Paso a Paso.dbg").size(), cp1252(traza).size() + 2);
}

// The trace: the frame, the loads, the critical span and the base state line
// by line; the laying and retention lines; nothing with the trace off.
TEST_F(MecanicoTest, Traza) {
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
             std::string("Elaboración Tablas Tendido para Temperatura 05º") + CR +
                 "MY = 12535 * (VANO ^ 2) * (PUNIC ^ 2) --> MY = 1,083475E+07" + CR +
                 "NY = TIR(0) - (12535 * (VANO ^ 2) * (PCA(0) ^ 2) / (TIR(0) ^ 2)) + (6.92 * (TEM(0) - 5))) --> NY = ",
             std::string("?? TY * RaízCuadrada(TY - NY) = RaízCuadrada(MY)") + CR,
             std::string("FLE05º = (PUNIC * (VANOT ^ 2)) / (8 * TY) --> FLE05 = 0,486309") + CR +
                 "Elaboración Tablas Tendido para Temperatura 10º" + CR,
             std::string("FLE40º = (PUNIC * (VANOT ^ 2)) / (8 * TY) --> FLE40 = 0,7282774") + CR,
         }) {
        EXPECT_NE(traza.find(linea), std::string::npos) << linea;
    }
    const std::string fin =
        std::string("Calcula el Tiro Máximo en soporte de retención") + CR + "TIR(1) = 187" + CR + "TIR(2) = 349" + CR +
        "TIR(3) = 428" + CR + "TIR(4) = 363" + CR + "TIR(5) = 255" + CR + "TIRO Mayor 3 --> 428" + CR +
        "TSOP = TIR(3) * (1 + (8 * FLE(3) * ((HSQP / 2) + FLE(3)) / (VANOT ^ 2))) --> TSOP = 433,0901" + CR +
        "RIEN = TSOP / Seno(ALFA) --> ALFA = 30 Seno(ALFA) = 0,5 RIEN = 866,1803" + CR + CR +
        "FIN CALCULO MECANICO" + CR + std::string(20, '=') + CR + CR + CR;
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

}  // namespace
