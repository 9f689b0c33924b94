// The supply step's hand-over below its widgets: from a record of what the
// step asks and what the user chose to the level's values and the engine's
// inputs, at both voltage levels. Every expected figure follows from the
// record by hand: the fixed voltages and times of the options, rounding
// half to even for the engine's integer inputs, the three-phase current
// raised to the single-phase one.
#include <gtest/gtest.h>

#include <QLocale>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "entregaalimentacion.h"
#include "test_lvcarga_comun.h"

namespace {

using alimentacion::Adoptados;
using alimentacion::Diferencias;
using alimentacion::Registro;
using alimentacion::Valores;
using lv::Llamada;

const Diferencias kBT{{12, 24, 110, 220, 380},
                      {{QStringLiteral("PRFU"), PRFU}, {QStringLiteral("PRNH"), PRNH}, {QStringLiteral("PRIA"), PRIA}},
                      /*tiempoAsignadoPorTabla=*/false};
const Diferencias kMT{{2300, 3300, 6600, 13200, 33000},
                      {{QStringLiteral("PRNH"), PRNH}, {QStringLiteral("PRIA"), PRIA}},
                      /*tiempoAsignadoPorTabla=*/true};

// Every figure typed and every value given: 380 V, TT, an automatic
// breaker of 63 A breaking 10 kA, 6 and 3 kA, 100 ms.
Registro Todo_Dado() {
    Registro r;
    r.tension = 4;
    r.neutro = 0;
    r.proteccion = 2;
    r.corrienteNominal = 63;
    r.capacidadRuptura = 10;
    r.trifasica = alimentacion::kValor;
    r.iccTrifasica = 6;
    r.monofasica = alimentacion::kValor;
    r.iccMonofasica = 3;
    r.tiempo = 2;
    return r;
}

// The values an earlier hand-over of the calculation left.
Valores Anteriores() {
    return {220, QStringLiteral("IT"), QStringLiteral("PRFU"), 32, 25, 15, 4.5, 300};
}

struct Caso {
    const char* nombre;
    const Diferencias* nivel;
    Registro registro;
    std::int16_t tablaIcc, tablaIccn, tablaTpro;  // the table's answers for the rated current
    Valores esperados;
    std::vector<Llamada> llamadas;
    bool sinTabla;
};

std::vector<Caso> Casos() {
    std::vector<Caso> c;
    const std::vector<Llamada> cabecera{
        {"UA", 380}, {"SistemaNeutro", NTT}, {"TipoProteccionAguasArriba", PRIA}, {"PRIN", 63}};
    const auto con = [&](std::vector<Llamada> resto) {
        std::vector<Llamada> l = cabecera;
        l.insert(l.end(), resto.begin(), resto.end());
        return l;
    };

    c.push_back({"everything typed, low voltage",
                 &kBT,
                 Todo_Dado(),
                 10,
                 6,
                 200,
                 {380, QStringLiteral("TT"), QStringLiteral("PRIA"), 63, 10, 6, 3, 100},
                 con({{"ICC", 6}, {"ICCN", 3}, {"TPRO", 100}}),
                 false});

    {
        // Unknown currents and time from the table; 12 kA single-phase raises
        // the 10 kA three-phase. Low voltage looks the time up without
        // storing it and sends it; medium voltage lets the lookup store it.
        Registro r = Todo_Dado();
        r.trifasica = r.monofasica = r.tiempo = alimentacion::kDesconocido;
        const Valores v{380, QStringLiteral("TT"), QStringLiteral("PRIA"), 63, 10, 12, 12, 200};
        c.push_back({"unknown values, low voltage", &kBT, r, 10, 12, 200, v,
                     con({{"Calc_ICC", 1},
                          {"ICC", 10},
                          {"Calc_ICCN", 1},
                          {"ICCN", 12},
                          {"ICC", 12},
                          {"Calc_TPRO", 0},
                          {"TPRO", 200}}),
                     false});
        r.tension = 2;  // 6600 V
        r.proteccion = 1;
        Valores m = v;
        m.tension = 6600;
        c.push_back({"unknown values, medium voltage",
                     &kMT,
                     r,
                     10,
                     12,
                     200,
                     m,
                     {{"UA", 6600},
                      {"SistemaNeutro", NTT},
                      {"TipoProteccionAguasArriba", PRIA},
                      {"PRIN", 63},
                      {"Calc_ICC", 1},
                      {"ICC", 10},
                      {"Calc_ICCN", 1},
                      {"ICCN", 12},
                      {"ICC", 12},
                      {"Calc_TPRO", 1},
                      {"TPRO", 200},
                      {"TPRO", 200}},
                     false});
    }
    {
        // The simplified calculation asks neither the breaking capacity nor
        // the currents: they are 0 and the engine gets no current.
        Registro r = Todo_Dado();
        r.capacidadPedida = r.trifasicaPedida = r.monofasicaPedida = false;
        r.tiempo = 3;
        c.push_back({"simplified calculation",
                     &kBT,
                     r,
                     10,
                     6,
                     200,
                     {380, QStringLiteral("TT"), QStringLiteral("PRIA"), 63, 0, 0, 0, 200},
                     con({{"TPRO", 200}}),
                     false});
    }
    {
        // No table row for the rated current: 0, and the caller is told.
        Registro r = Todo_Dado();
        r.trifasica = alimentacion::kDesconocido;
        r.tension = 0;
        r.proteccion = 0;
        c.push_back({"no table row",
                     &kMT,
                     r,
                     0,
                     6,
                     200,
                     {2300, QStringLiteral("TT"), QStringLiteral("PRNH"), 63, 10, 3, 3, 100},
                     {{"UA", 2300},
                      {"SistemaNeutro", NTT},
                      {"TipoProteccionAguasArriba", PRNH},
                      {"PRIN", 63},
                      {"Calc_ICC", 1},
                      {"ICC", 0},
                      {"ICCN", 3},
                      {"ICC", 3},
                      {"TPRO", 100}},
                     true});
    }
    {
        // "Otra" voltage and "Otro" time, rounded half to even for the
        // engine; IT neutral; a fuse.
        Registro r = Todo_Dado();
        r.tension = alimentacion::kTensionOtra;
        r.tensionOtra = 230.5;
        r.neutro = 1;
        r.proteccion = 0;
        r.tiempo = alimentacion::kTiempoOtro;
        r.tiempoOtro = 120.5;
        c.push_back({"other voltage and time",
                     &kBT,
                     r,
                     10,
                     6,
                     200,
                     {230.5, QStringLiteral("IT"), QStringLiteral("PRFU"), 63, 10, 6, 3, 120.5},
                     {{"UA", 230},
                      {"SistemaNeutro", NIT},
                      {"TipoProteccionAguasArriba", PRFU},
                      {"PRIN", 63},
                      {"ICC", 6},
                      {"ICCN", 3},
                      {"TPRO", 120}},
                     false});
    }
    {
        // Boxes left empty keep the values the calculation had; a breaking
        // capacity read "Desconocido" is 0.
        Registro r;
        r.tension = alimentacion::kTensionOtra;
        r.trifasica = r.monofasica = alimentacion::kValor;
        r.tiempo = alimentacion::kTiempoOtro;
        r.capacidadDesconocida = true;
        Valores v = Anteriores();
        v.neutro = QStringLiteral("TT");
        v.proteccion = QStringLiteral("PRNH");
        v.capacidadRuptura = 0;
        c.push_back({"empty boxes",
                     &kMT,
                     r,
                     10,
                     6,
                     200,
                     v,
                     {{"UA", 220}, {"SistemaNeutro", NTT}, {"TipoProteccionAguasArriba", PRNH}},
                     false});
    }
    return c;
}

TEST(SupplyHandOver, GivesTheLevelsValuesAndTheEngineWhatTheRecordSays) {
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nombre);
        lv::MotorGrabador motor;
        motor.tablaIcc = c.tablaIcc;
        motor.tablaIccn = c.tablaIccn;
        motor.tablaTpro = c.tablaTpro;
        Valores v = Anteriores();
        EXPECT_EQ(alimentacion::Entregar(c.registro, *c.nivel, v, &motor), c.sinTabla);
        EXPECT_EQ(v, c.esperados);
        EXPECT_EQ(motor.llamadas, c.llamadas);
    }
}

TEST(SupplyHandOver, WithoutAnEngineTheValuesAloneAreKept) {
    Registro r = Todo_Dado();
    r.trifasica = r.monofasica = r.tiempo = alimentacion::kDesconocido;
    Valores v = Anteriores();
    EXPECT_FALSE(alimentacion::Entregar(r, kBT, v, nullptr));
    // The table's values stay as they were (15 and 4.5 kA, 300 ms).
    EXPECT_EQ(v, (Valores{380, QStringLiteral("TT"), QStringLiteral("PRIA"), 63, 10, 15, 4.5, 300}));
}

TEST(SupplyHandOver, AdoptedValuesAreLookedUpWithoutStoring) {
    struct CasoAdopcion {
        const char* nombre;
        int trifasica, monofasica, tiempo;  // Option4, Option5, Option6
        std::int16_t tablaTpro;
        bool conMotor;
        Adoptados esperados;
    };
    const CasoAdopcion casos[] = {
        // 12 kA single-phase from the table raises the 10 kA three-phase.
        {"both currents unknown", 0, 0, 2, 200, true, {12, 12, 100, false}},
        // Typed 6 kA three-phase, 12 kA single-phase from the table.
        {"single-phase unknown", 1, 0, 2, 200, true, {12, 12, 100, false}},
        {"time unknown", 1, 1, 0, 200, true, {6, 3, 200, false}},
        {"time without a table row", 1, 1, 0, 0, true, {6, 3, 0, true}},
        // Without an engine the calculation's values stand for the table's.
        {"no engine", 0, 1, 0, 200, false, {15, 3, 300, false}},
    };
    for (const CasoAdopcion& c : casos) {
        SCOPED_TRACE(c.nombre);
        lv::MotorGrabador motor;
        motor.tablaIcc = 10;
        motor.tablaIccn = 12;
        motor.tablaTpro = c.tablaTpro;
        Registro r = Todo_Dado();
        r.trifasica = c.trifasica;
        r.monofasica = c.monofasica;
        r.tiempo = c.tiempo;
        const Adoptados a = alimentacion::Adoptar(r, Anteriores(), c.conMotor ? &motor : nullptr);
        EXPECT_EQ(a.trifasica, c.esperados.trifasica);
        EXPECT_EQ(a.monofasica, c.esperados.monofasica);
        EXPECT_EQ(a.tiempo, c.esperados.tiempo);
        EXPECT_EQ(a.sinTabla, c.esperados.sinTabla);
        // Only the rated current, the table's key, reaches the engine.
        for (const Llamada& l : motor.llamadas)
            EXPECT_TRUE(l.nombre == "PRIN" || l.nombre.rfind("Calc_", 0) == 0) << l.nombre;
        for (const Llamada& l : motor.llamadas) {
            if (l.nombre.rfind("Calc_", 0) == 0) {
                EXPECT_EQ(l.valor, 0) << l.nombre;
            }
        }
    }
}

// --- the level's values ---

// Each supply value goes to the level's field of the same meaning and back;
// the level's other values are left alone. The fields are set one by one
// here, so that reading them checks the pairs; writing is then checked by
// reading back.
TEST(SupplyValues, EachLevelsFieldsAreReadAndWrittenByMeaning) {
    const Valores nuevos{220, QStringLiteral("IT"), QStringLiteral("PRFU"), 32, 25, 15, 4.5, 300};

    Calculos::ValoresBT bt;
    bt.dblTensionRedBT = 380;
    bt.strTipoProteccionBT = QStringLiteral("PRNH");
    bt.dblCorrienteProteccionBT = 63;
    bt.dblCapacidadRupturaBT = 10;
    bt.dblIccTrifasicaBT = 6;
    bt.dblIccMonofasicaBT = 3;
    bt.dblTiempoProteccionBT = 100;
    bt.strAlimentacionBT = QStringLiteral("CC2C");
    // The low-voltage values keep no neutral system.
    EXPECT_EQ(alimentacion::Leer_Valores(bt), (Valores{380, QString(), QStringLiteral("PRNH"), 63, 10, 6, 3, 100}));
    alimentacion::Escribir_Valores(nuevos, bt);
    Valores sinNeutro = nuevos;
    sinNeutro.neutro.clear();
    EXPECT_EQ(alimentacion::Leer_Valores(bt), sinNeutro);
    EXPECT_EQ(bt.strAlimentacionBT, QStringLiteral("CC2C"));

    Calculos::ValoresMT mt;
    mt.dblTensionRedMT = 13200;
    mt.strSistemaNeutroMT = QStringLiteral("TT");
    mt.strTipoProteccionMT = QStringLiteral("PRIA");
    mt.dblCorrienteProteccionMT = 200;
    mt.dblCapacidadRupturaMT = 25;
    mt.dblIccTrifasicaMT = 18;
    mt.dblIccMonofasicaMT = 10;
    mt.dblTiempoProteccionMT = 400;
    mt.strNumeroCalculoMT = QStringLiteral("21.5");
    EXPECT_EQ(alimentacion::Leer_Valores(mt),
              (Valores{13200, QStringLiteral("TT"), QStringLiteral("PRIA"), 200, 25, 18, 10, 400}));
    alimentacion::Escribir_Valores(nuevos, mt);
    EXPECT_EQ(alimentacion::Leer_Valores(mt), nuevos);
    EXPECT_EQ(mt.strNumeroCalculoMT, QStringLiteral("21.5"));
}

// --- the field checks ---

using alimentacion::Campo;
using alimentacion::Motivo;
using alimentacion::Rechazo;
using alimentacion::Textos;

// The texts are read in the C locale ("." as the decimal separator); the
// locale in use is put back after each test.
class SupplyChecks : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(previo_); }

private:
    QLocale previo_;
};

// The six texts in the order of Campo: voltage, rated current, breaking
// capacity, three-phase, single-phase, time.
Textos T(const char* tension, const char* nominal, const char* capacidad, const char* trifasica, const char* monofasica,
         const char* tiempo) {
    return {QString::fromUtf8(tension),   QString::fromUtf8(nominal),    QString::fromUtf8(capacidad),
            QString::fromUtf8(trifasica), QString::fromUtf8(monofasica), QString::fromUtf8(tiempo)};
}

// A record asking what `pedir` names: the voltage on "Otra", the currents on
// "Valor", the time on "Otro"; the capacity and the currents' groups asked
// unless `simplificado`.
Registro Pidiendo(bool tension, bool trifasica, bool monofasica, bool tiempo, bool simplificado = false) {
    Registro r;
    r.tension = tension ? alimentacion::kTensionOtra : 4;
    r.trifasica = trifasica ? alimentacion::kValor : alimentacion::kDesconocido;
    r.monofasica = monofasica ? alimentacion::kValor : alimentacion::kDesconocido;
    r.tiempo = tiempo ? alimentacion::kTiempoOtro : 3;
    r.capacidadPedida = r.trifasicaPedida = r.monofasicaPedida = !simplificado;
    return r;
}

TEST_F(SupplyChecks, RefuseTheFiguresAskedThatAreEmptyOrOutOfBounds) {
    struct CasoCampos {
        const char* nombre;
        Registro registro;
        Textos textos;
        double minima, maxima;  // the level's voltage bounds
        std::vector<Rechazo> esperados;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const CasoCampos casos[] = {
        {"only the rated current and the capacity asked, both sound",
         Pidiendo(false, false, false, false),
         T("", "63", "10", "", "", ""),
         12,
         1000,
         {}},
        {"boxes not asked are never read",
         Pidiendo(false, false, false, false),
         T("x", "63", "10", "x", "", "x"),
         12,
         1000,
         {}},
        {"the rated current empty",
         Pidiendo(false, false, false, false),
         T("", "", "10", "", "", ""),
         12,
         1000,
         {{Campo::CorrienteNominal, Motivo::Vacio}}},
        {"the rated current at its bounds",
         Pidiendo(false, false, false, false),
         T("", "1.5", "150", "", "", ""),
         12,
         1000,
         {}},
        {"the rated current under 1.5",
         Pidiendo(false, false, false, false),
         T("", "1.49", "10", "", "", ""),
         12,
         1000,
         {{Campo::CorrienteNominal, Motivo::Fuera}}},
        {"the rated current over 6300, the capacity no number",
         Pidiendo(false, false, false, false),
         T("", "6300.5", "diez", "", "", ""),
         12,
         1000,
         {{Campo::CorrienteNominal, Motivo::Fuera}, {Campo::CapacidadRuptura, Motivo::Fuera}}},
        {"a capacity marked unknown",
         Pidiendo(false, false, false, false),
         T("", "63", "Desconocido", "", "", ""),
         12,
         1000,
         {}},
        {"the capacity empty",
         Pidiendo(false, false, false, false),
         T("", "63", "", "", "", ""),
         12,
         1000,
         {{Campo::CapacidadRuptura, Motivo::Vacio}}},
        {"the capacity over 150",
         Pidiendo(false, false, false, false),
         T("", "63", "150.01", "", "", ""),
         12,
         1000,
         {{Campo::CapacidadRuptura, Motivo::Fuera}}},
        {"the simplified calculation asks no capacity nor currents",
         Pidiendo(false, true, true, false, true),
         T("", "63", "", "", "", ""),
         12,
         1000,
         {}},
        {"another voltage within the low-voltage bounds",
         Pidiendo(true, false, false, false),
         T("12", "63", "10", "", "", ""),
         12,
         1000,
         {}},
        {"another voltage under 12",
         Pidiendo(true, false, false, false),
         T("11.99", "63", "10", "", "", ""),
         12,
         1000,
         {{Campo::TensionOtra, Motivo::Fuera}}},
        {"another voltage over 1000",
         Pidiendo(true, false, false, false),
         T("1000.1", "63", "10", "", "", ""),
         12,
         1000,
         {{Campo::TensionOtra, Motivo::Fuera}}},
        {"another medium voltage under 1100",
         Pidiendo(true, false, false, false),
         T("1099", "63", "10", "", "", ""),
         1100,
         inf,
         {{Campo::TensionOtra, Motivo::Fuera}}},
        {"another medium voltage without a top",
         Pidiendo(true, false, false, false),
         T("500000", "63", "10", "", "", ""),
         1100,
         inf,
         {}},
        {"the currents at their lower bounds",
         Pidiendo(false, true, true, false),
         T("", "63", "10", "0.5", "0.1", ""),
         12,
         1000,
         {}},
        {"the currents under their bounds",
         Pidiendo(false, true, true, false),
         T("", "63", "10", "0.49", "0.09", ""),
         12,
         1000,
         {{Campo::IccTrifasica, Motivo::Fuera}, {Campo::IccMonofasica, Motivo::Fuera}}},
        {"the single-phase current over 150",
         Pidiendo(false, false, true, false),
         T("", "63", "10", "", "151", ""),
         12,
         1000,
         {{Campo::IccMonofasica, Motivo::Fuera}}},
        // 1.5 ms is sent as 2, 2.5 as 2 and 5000.5 as 5000 (halves to even);
        // 1.49 is sent as 1.
        {"a time of 1.5 ms is sent as 2",
         Pidiendo(false, false, false, true),
         T("", "63", "10", "", "", "1.5"),
         12,
         1000,
         {}},
        {"a time of 2.5 ms is sent as 2",
         Pidiendo(false, false, false, true),
         T("", "63", "10", "", "", "2.5"),
         12,
         1000,
         {}},
        {"a time of 5000.5 ms is sent as 5000",
         Pidiendo(false, false, false, true),
         T("", "63", "10", "", "", "5000.5"),
         12,
         1000,
         {}},
        {"a time of 1.49 ms is sent as 1",
         Pidiendo(false, false, false, true),
         T("", "63", "10", "", "", "1.49"),
         12,
         1000,
         {{Campo::TiempoOtro, Motivo::Fuera}}},
        {"a time of 5001 ms",
         Pidiendo(false, false, false, true),
         T("", "63", "10", "", "", "5001"),
         12,
         1000,
         {{Campo::TiempoOtro, Motivo::Fuera}}},
        {"everything asked and empty, in the order of the boxes",
         Pidiendo(true, true, true, true),
         T("", "", "", "", "", ""),
         12,
         1000,
         {{Campo::TensionOtra, Motivo::Vacio},
          {Campo::CorrienteNominal, Motivo::Vacio},
          {Campo::CapacidadRuptura, Motivo::Vacio},
          {Campo::IccTrifasica, Motivo::Vacio},
          {Campo::IccMonofasica, Motivo::Vacio},
          {Campo::TiempoOtro, Motivo::Vacio}}},
    };
    for (const CasoCampos& c : casos)
        EXPECT_EQ(alimentacion::Rechazos(c.registro, c.textos, c.minima, c.maxima), c.esperados) << c.nombre;
}

TEST_F(SupplyChecks, TheFiguresAreReadFromTheTextsTyped) {
    Registro r;
    r.Leer(T("400.5", "63", "Desconocido", "6", "", "x"));
    EXPECT_EQ(r.tensionOtra, 400.5);
    EXPECT_EQ(r.corrienteNominal, 63);
    EXPECT_EQ(r.capacidadRuptura, std::nullopt);
    EXPECT_TRUE(r.capacidadDesconocida);
    EXPECT_EQ(r.iccTrifasica, 6);
    EXPECT_EQ(r.iccMonofasica, std::nullopt);
    EXPECT_EQ(r.tiempoOtro, std::nullopt);
}

}  // namespace
