// The supply step's hand-over below its widgets: from a record of what the
// step asks and what the user chose to the level's values and the engine's
// inputs, at both voltage levels. Every expected figure follows from the
// record by hand: the fixed voltages and times of the options, rounding
// half to even for the engine's integer inputs, the three-phase current
// raised to the single-phase one.
#include <gtest/gtest.h>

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

}  // namespace
