// Currents and powers derived from the typed quantity, the motor current, the
// rms current with harmonics and the tabulated short-circuit values.
#include <cmath>
#include <fstream>

#include "EngineFixture.h"

namespace {

enum class Getter { S, P, Q, I, Motor, IEAR };

struct Caso {
    const char* nombre;
    std::int32_t alimentacion;
    std::int32_t ua;
    double fp;
    float i, p, q, s;
    Getter getter;
    std::int32_t origen;
    double esperado;
    double tolerancia;
};

float llamar(Cls_Calc& c, Getter g, std::int32_t origen) {
    switch (g) {
        case Getter::S:
            return c.get_Calc_S(origen);
        case Getter::P:
            return c.get_Calc_P(origen);
        case Getter::Q:
            return c.get_Calc_Q(origen);
        case Getter::I:
            return c.get_Calc_I(origen, false);
        case Getter::Motor:
            return c.get_Calc_CargaMotorElectrico();
        case Getter::IEAR:
            return c.get_Calc_IEAR();
    }
    return -1;
}

// sin of a power factor of 85 %: sqrt(1 - 0.85^2) = 0.5267826876...
constexpr double kSen85 = 0.52678268764263700;

}  // namespace

TEST_F(EngineTest, DerivedPowersAndCurrents) {
    const double s380 = 380 * 1.732 * 10;  // 6581.6 VA
    const Caso casos[] = {
        // Three-phase 380 V, FP 85, 10 A.
        {"3F S de I", CA3C, 380, 85, 10, 0, 0, 0, Getter::S, I_CORRIENTECONDUCTOR, 6581.60, 0.005},
        {"3F P de I", CA3C, 380, 85, 10, 0, 0, 0, Getter::P, I_CORRIENTECONDUCTOR, 5594.36, 0.005},
        {"3F Q de I", CA3C, 380, 85, 10, 0, 0, 0, Getter::Q, I_CORRIENTECONDUCTOR, 3467.07, 0.005},
        {"4H S de I", CA4C, 380, 85, 10, 0, 0, 0, Getter::S, I_CORRIENTECONDUCTOR, 6581.60, 0.005},
        // FP 80: P = S x 0.8, Q = S x 0.6.
        {"3F P fp80", CA3C, 380, 80, 10, 0, 0, 0, Getter::P, I_CORRIENTECONDUCTOR, s380 * 0.8, 0.005},
        {"3F Q fp80", CA3C, 380, 80, 10, 0, 0, 0, Getter::Q, I_CORRIENTECONDUCTOR, s380 * 0.6, 0.005},
        // From the apparent and reactive powers.
        {"3F P de S", CA3C, 380, 85, 0, 0, 0, 6581.6f, Getter::P, S_POTENCIAAPARENTE, 5594.36, 0.005},
        {"3F Q de S", CA3C, 380, 85, 0, 0, 0, 6581.6f, Getter::Q, S_POTENCIAAPARENTE, 3467.07, 0.005},
        // Q = S x sin needs no voltage.
        {"3F Q de S sin U", CA3C, 0, 80, 0, 0, 0, 1000, Getter::Q, S_POTENCIAAPARENTE, 600, 1e-3},
        {"1F Q de S sin U", CA2C, 0, 80, 0, 0, 0, 1000, Getter::Q, S_POTENCIAAPARENTE, 600, 1e-3},
        {"3F S de Q", CA3C, 380, 85, 0, 0, 3467.07f, 0, Getter::S, Q_POTENCIAREACTIVA, 6581.60, 0.01},
        {"3F P de Q", CA3C, 380, 85, 0, 0, 3467.07f, 0, Getter::P, Q_POTENCIAREACTIVA, 5594.36, 0.01},
        {"3F I de S", CA3C, 380, 85, 0, 0, 0, 6581.6f, Getter::I, S_POTENCIAAPARENTE, 10, 1e-5},
        {"3F I de P", CA3C, 380, 85, 0, 5594.36f, 0, 0, Getter::I, P_POTENCIAACTIVA, 10, 1e-5},
        {"3F I de Q", CA3C, 380, 85, 0, 0, 3467.07f, 0, Getter::I, Q_POTENCIAREACTIVA, 10, 1e-5},
        // Single-phase 220 V, FP 85.
        {"1F I de P", CA2C, 220, 85, 0, 1000, 0, 0, Getter::I, P_POTENCIAACTIVA, 1000.0 / 220 / 0.85, 1e-5},
        {"1F S de I", CA2C, 220, 85, 5, 0, 0, 0, Getter::S, I_CORRIENTECONDUCTOR, 1100, 1e-4},
        {"1F S de P (usa I)", CA2C, 220, 85, 5, 0, 0, 0, Getter::S, P_POTENCIAACTIVA, 1100, 1e-4},
        {"1F P de I", CA2C, 220, 85, 5, 0, 0, 0, Getter::P, I_CORRIENTECONDUCTOR, 935, 1e-4},
        {"1F Q de P (usa I)", CA2C, 220, 85, 5, 0, 0, 0, Getter::Q, P_POTENCIAACTIVA, 1100 * kSen85, 1e-3},
        {"1F I de S", CA2C, 220, 85, 0, 0, 0, 1100, Getter::I, S_POTENCIAAPARENTE, 5, 1e-6},
        // Direct current: no reactive power, P = U x I.
        {"CC P de I", CC2C, 110, 85, 20, 0, 0, 0, Getter::P, I_CORRIENTECONDUCTOR, 2200, 0},
        {"CC Q de I", CC2C, 110, 85, 20, 0, 0, 0, Getter::Q, I_CORRIENTECONDUCTOR, 0, 0},
        {"CC Q de S", CC2C, 110, 85, 20, 0, 0, 0, Getter::Q, S_POTENCIAAPARENTE, 0, 0},
        {"CC S de I", CC2C, 110, 85, 20, 0, 0, 0, Getter::S, I_CORRIENTECONDUCTOR, 0, 0},
        {"CC I de P", CC2C, 110, 85, 0, 2200, 0, 0, Getter::I, P_POTENCIAACTIVA, 20, 0},
        // The getter's own quantity, and no supply, give 0.
        {"S de S", CA3C, 380, 85, 10, 0, 0, 6581.6f, Getter::S, S_POTENCIAAPARENTE, 0, 0},
        {"P de P", CA3C, 380, 85, 10, 1000, 0, 0, Getter::P, P_POTENCIAACTIVA, 0, 0},
        {"Q de Q", CA3C, 380, 85, 10, 0, 100, 0, Getter::Q, Q_POTENCIAREACTIVA, 0, 0},
        {"I de I", CA3C, 380, 85, 10, 0, 0, 0, Getter::I, I_CORRIENTECONDUCTOR, 0, 0},
        {"sin alimentación", 0, 380, 85, 10, 0, 0, 0, Getter::P, I_CORRIENTECONDUCTOR, 0, 0},
        // Harmonics: sqrt(10^2 + 3^2) for a third harmonic of 30 %.
        {"IEAR", CA3C, 380, 85, 10, 0, 0, 0, Getter::IEAR, 0, std::sqrt(109.0), 1e-5},
    };
    for (const Caso& k : casos) {
        nuevoMotor();
        Cls_Calc& c = *calc_;
        c.put_Alimentacion(k.alimentacion);
        c.put_UA(k.ua);
        c.put_FP(k.fp);
        c.put_I(k.i);
        c.put_P(k.p);
        c.put_Q(k.q);
        c.put_S(k.s);
        if (k.getter == Getter::IEAR) c.put_I3AR(30);
        EXPECT_NEAR(llamar(c, k.getter, k.origen), k.esperado, k.tolerancia) << k.nombre;
        EXPECT_TRUE(mensajes.empty()) << k.nombre;
        EXPECT_EQ(c.get_CodError(), 0) << k.nombre;
    }
}

TEST_F(EngineTest, MotorLineCurrentFromTheShaftPower) {
    struct Motor {
        std::int32_t alimentacion, unidad, ua;
        double fp;
        float rend;
        double esperado;
    };
    const Motor casos[] = {
        {CA3C, KW, 380, 85, 90, 10000.0 / (380 * 1.732 * 0.85 * 0.90)},  // about 19.9 A
        {CA3C, HP, 380, 85, 90, 7460.0 / (380 * 1.732 * 0.85 * 0.90)},   // about 14.8 A
        {CA4C, CV, 380, 85, 90, 7360.0 / (380 * 1.732 * 0.85 * 0.90)},
        {CA2C, KW, 220, 80, 85, 10000.0 / (220 * 0.80 * 0.85)},
        {CC2C, KW, 220, 80, 85, 10000.0 / (220 * 0.85)},
        {CA3C, KW, 380, 0, 90, 0},  // no power factor
        {CA3C, KW, 0, 85, 90, 0},   // no voltage
        {CA3C, KW, 380, 85, 0, 0},  // no efficiency
    };
    for (const Motor& k : casos) {
        nuevoMotor();
        Cls_Calc& c = *calc_;
        c.put_Alimentacion(k.alimentacion);
        c.put_UnidadMotorElectrico(k.unidad);
        c.put_UA(k.ua);
        c.put_FP(k.fp);
        c.put_REND(k.rend);
        c.put_P(10);
        EXPECT_NEAR(c.get_Calc_CargaMotorElectrico(), k.esperado, 1e-4) << k.alimentacion << " " << k.unidad;
        EXPECT_TRUE(mensajes.empty());
    }
    EXPECT_NEAR(10000.0 / (380 * 1.732 * 0.85 * 0.90), 19.86, 0.01);
}

TEST_F(EngineTest, CalcIStoresItsResultOnlyWhenAsked) {
    Cls_Calc& c = *calc_;
    c.put_Alimentacion(CA3C);
    c.put_UA(380);
    c.put_FP(85);
    c.put_I(99);
    c.put_P(5594.36f);
    EXPECT_NEAR(c.get_Calc_I(P_POTENCIAACTIVA, false), 10, 1e-5);
    EXPECT_EQ(Insp::I(c), 99.0f);
    EXPECT_NEAR(c.get_Calc_I(P_POTENCIAACTIVA, true), 10, 1e-5);
    EXPECT_NEAR(Insp::I(c), 10, 1e-5);
    // A combination that gives 0 stores the 0 as well.
    c.put_Alimentacion(0);
    EXPECT_EQ(c.get_Calc_I(P_POTENCIAACTIVA, true), 0.0f);
    EXPECT_EQ(Insp::I(c), 0.0f);
}

TEST_F(EngineTest, AFormulaWithoutAValueShowsTheErrorAndGivesZero) {
    struct Caso {
        const char* nombre;
        std::int32_t ua;
        double fp;
        Getter getter;
        std::int32_t origen;
        std::string mensaje;
    };
    const Caso casos[] = {
        {"U 0 dividiendo", 0, 85, Getter::P, S_POTENCIAAPARENTE, "División por cero"},
        {"FP 100 con Q", 380, 100, Getter::S, Q_POTENCIAREACTIVA, "División por cero"},
        {"FP 120", 380, 120, Getter::Q, I_CORRIENTECONDUCTOR, "Llamada a procedimiento o argumento no válidos"},
        // Calc_I shows the error's number.
        {"Calc_I con U 0", 0, 85, Getter::I, P_POTENCIAACTIVA, "11"},
        {"Calc_I con FP 0", 380, 0, Getter::I, P_POTENCIAACTIVA, "11"},
    };
    for (const Caso& k : casos) {
        nuevoMotor();
        Cls_Calc& c = *calc_;
        c.put_Alimentacion(CA3C);
        c.put_UA(k.ua);
        c.put_FP(k.fp);
        c.put_I(7);
        c.put_P(1000);
        c.put_Q(500);
        c.put_S(1200);
        if (k.getter == Getter::I)
            EXPECT_EQ(c.get_Calc_I(k.origen, true), 0.0f) << k.nombre;
        else
            EXPECT_EQ(llamar(c, k.getter, k.origen), 0.0f) << k.nombre;
        ASSERT_EQ(mensajes.size(), 1u) << k.nombre;
        EXPECT_EQ(mensajes[0].text, "Ha ocurrido el siguiente Error:\r\"" + k.mensaje + "\".") << k.nombre;
        EXPECT_EQ(c.get_CodError(), 0) << k.nombre;
        EXPECT_EQ(Insp::I(c), 7.0f) << k.nombre;  // unchanged, also by a failed Calc_I
    }
}

TEST_F(EngineTest, MotorCurrentOfAnUnknownSupplyIsARunTimeError) {
    Cls_Calc& c = *calc_;
    c.put_Alimentacion(0);
    c.put_UnidadMotorElectrico(KW);
    c.put_UA(380);
    c.put_FP(85);
    c.put_REND(90);
    c.put_P(10);
    EXPECT_EQ(c.get_Calc_CargaMotorElectrico(), 0.0f);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].text, "Ha ocurrido el siguiente Error:\r\"División por cero\".");
}

TEST_F(EngineTest, ShortCircuitValuesComeFromTheSmallestRatingNotBelowPRIN) {
    using G = std::int16_t (Cls_Calc::*)(bool);
    struct Caso {
        const char* nombre;
        G getter;
        std::int32_t alimentacion;
        std::int16_t prin;
        std::int16_t esperado;
    };
    const Caso casos[] = {
        {"ICC bajo la primera fila", &Cls_Calc::get_Calc_ICC, CA3C, 10, 2},  // 1.5 kA, halves to even
        {"ICC igual a una fila", &Cls_Calc::get_Calc_ICC, CA3C, 63, 2},      // 2.5 kA
        {"ICC entre filas", &Cls_Calc::get_Calc_ICC, CA3C, 64, 4},           // 4.5 kA
        {"ICC fila de 250 A", &Cls_Calc::get_Calc_ICC, CA3C, 250, 9},
        {"ICC sobre la tabla", &Cls_Calc::get_Calc_ICC, CA3C, 251, 0},
        {"ICC monofásica", &Cls_Calc::get_Calc_ICC, CA2C, 20, 2},
        {"ICC sin alimentación", &Cls_Calc::get_Calc_ICC, 0, 20, 0},
        {"ICC alimentación sin filas", &Cls_Calc::get_Calc_ICC, CC2C, 20, 0},
        {"ICCN", &Cls_Calc::get_Calc_ICCN, CA3C, 100, 4},             // 3.5 kA
        {"ICCN entre filas", &Cls_Calc::get_Calc_ICCN, CA3C, 17, 2},  // 1.5 kA
        {"ICCN sobre la tabla", &Cls_Calc::get_Calc_ICCN, CA3C, 101, 0},
        {"TPRO", &Cls_Calc::get_Calc_TPRO, CA3C, 100, 20},
        {"TPRO 20.5 ms", &Cls_Calc::get_Calc_TPRO, CA3C, 200, 20},
    };
    for (const Caso& k : casos) {
        nuevoMotor();
        Cls_Calc& c = *calc_;
        c.put_Alimentacion(k.alimentacion);
        c.put_PRIN(k.prin);
        EXPECT_EQ((c.*k.getter)(false), k.esperado) << k.nombre;
        EXPECT_TRUE(mensajes.empty()) << k.nombre;
    }
}

TEST_F(EngineTest, ShortCircuitGettersStoreOnlyWhenAsked) {
    Cls_Calc& c = *calc_;
    c.put_Alimentacion(CA3C);
    c.put_PRIN(100);
    c.put_ICC(12.5f);
    c.put_ICCN(7.5f);
    c.put_TPRO(300);
    c.get_Calc_ICC(false);
    c.get_Calc_ICCN(false);
    c.get_Calc_TPRO(false);
    EXPECT_EQ(Insp::ICC(c), 12.5f);
    EXPECT_EQ(Insp::ICCN(c), 7.5f);
    EXPECT_EQ(Insp::TPRO(c), 300);
    c.get_Calc_ICC(true);
    c.get_Calc_ICCN(true);
    c.get_Calc_TPRO(true);
    EXPECT_EQ(Insp::ICC(c), 4.0f);
    EXPECT_EQ(Insp::ICCN(c), 4.0f);
    EXPECT_EQ(Insp::TPRO(c), 20);
    // No row: 0 stored.
    c.put_PRIN(5000);
    EXPECT_EQ(c.get_Calc_ICC(true), 0);
    EXPECT_EQ(Insp::ICC(c), 0.0f);
}

TEST_F(EngineTest, AFailedShortCircuitQueryGivesZeroAndIsReported) {
    std::filesystem::remove(dir_ / "Cables.db");
    Cls_Calc& c = *calc_;
    c.put_Alimentacion(CA3C);
    c.put_PRIN(100);
    c.put_ICC(12.5f);
    EXPECT_EQ(c.get_Calc_ICC(true), 0);
    EXPECT_EQ(Insp::ICC(c), 0.0f);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].title, "Corvana - Acceso Base de Datos");
    EXPECT_EQ(mensajes[0].icon, EngineMessageIcon::Information);
    EXPECT_EQ(leerArchivo("ErrorDll.txt"),
              "SELECT TOP 1 Corriente_CC AS Resultado FROM CORRIENTE_CORTO_CIRCUITO WHERE TipoCorriente = 'T' AND "
              "CapacidadProteccion >= 100 AND TipoAlimentacion = 'CA3C' ORDER BY CapacidadProteccion\r\n");
    EXPECT_EQ(c.get_CodError(), 0);
}

TEST_F(EngineTest, EveryQuerySeesTheCurrentContentsOfTheFile) {
    Cls_Calc& c = *calc_;
    c.put_Alimentacion(CA3C);
    c.put_PRIN(100);
    ASSERT_EQ(c.get_Calc_TPRO(false), 20);
    // Another connection changes the table while the engine keeps its own.
    ejecutar("UPDATE CORRIENTE_CORTO_CIRCUITO SET TiempoDespejeProt = 40 WHERE CapacidadProteccion = 100");
    EXPECT_EQ(c.get_Calc_TPRO(false), 40);
    // The file replaced by another one.
    crearBase("INSERT INTO CORRIENTE_CORTO_CIRCUITO VALUES ('T', 100, 'CA3C', 6, 60);");
    EXPECT_EQ(c.get_Calc_TPRO(false), 60);
    // The file gone.
    std::filesystem::remove(dir_ / "Cables.db");
    EXPECT_EQ(c.get_Calc_TPRO(false), 0);
    EXPECT_EQ(mensajes.size(), 1u);
}

// A file that cannot be read fails every query alike, the first and the
// later ones of the same object, and is read again once it is back; an
// object follows the engine folder when it is pointed elsewhere and back.
TEST_F(EngineTest, AnUnreadableFileFailsEveryQueryAndTheFolderIsFollowed) {
    Cls_Calc& c = *calc_;
    c.put_Alimentacion(CA3C);
    c.put_PRIN(100);
    ASSERT_EQ(c.get_Calc_TPRO(false), 20);
    for (const bool danada : {false, true}) {
        SCOPED_TRACE(danada ? "damaged" : "missing");
        std::filesystem::remove(dir_ / "Cables.db");
        if (danada) std::ofstream(dir_ / "Cables.db", std::ios::binary) << "no es una base de datos";
        mensajes.clear();
        EXPECT_EQ(c.get_Calc_TPRO(false), 0);
        ASSERT_EQ(mensajes.size(), 1u);
        if (!danada) {
            EXPECT_NE(mensajes[0].text.find("Cables.db"), std::string::npos);
        }
        const std::string consulta = leerArchivo("ErrorDll.txt");
        EXPECT_NE(consulta.find("TiempoDespejeProt"), std::string::npos);
        for (int vez = 2; vez <= 3; ++vez) {
            std::filesystem::remove(dir_ / "ErrorDll.txt");
            EXPECT_EQ(c.get_Calc_TPRO(false), 0) << vez;
            ASSERT_EQ(mensajes.size(), static_cast<std::size_t>(vez));
            EXPECT_EQ(mensajes.back().text, mensajes[0].text);
            EXPECT_EQ(leerArchivo("ErrorDll.txt"), consulta);
        }
        crearBase(kFilasFixture);
        EXPECT_EQ(c.get_Calc_TPRO(false), 20);
    }
    // A second folder with the same rows; the first one's then change.
    const std::filesystem::path otra = dir_ / "otra";
    std::filesystem::create_directory(otra);
    std::filesystem::copy_file(dir_ / "Cables.db", otra / "Cables.db");
    ejecutar("UPDATE CORRIENTE_CORTO_CIRCUITO SET TiempoDespejeProt = 40 WHERE CapacidadProteccion = 100");
    EXPECT_EQ(c.get_Calc_TPRO(false), 40);
    setEngineFolder(otra);
    EXPECT_EQ(c.get_Calc_TPRO(false), 20);
    setEngineFolder(dir_);
    EXPECT_EQ(c.get_Calc_TPRO(false), 40);
}
