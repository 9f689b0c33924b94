// What the laying-conditions steps and their grouping dialogs keep and hand
// over, below their widgets: the grouping a level remembers, and the
// hand-over of each step's record to a recording engine.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NullCalc.h"
#include "agrupamientoaceptado.h"
#include "agrupamientopaso.h"
#include "entregaagrupamiento.h"
#include "entregacondiciones.h"
#include "test_lvcondiciones_comun.h"
#include "test_mvcondiciones_comun.h"

namespace {

// --- the grouping remembered ------------------------------------------------------------------

TEST(AgrupamientoAceptado, HoldsOnlyForTheSameCalculationMethodCableSupplyAndMode) {
    // Two engines of the same type with nothing to tell them apart but their identity, so the
    // "another calculation" case can miss only because the object differs.
    const auto calculo = std::make_shared<NullCalc>();
    const auto otroCalculo = std::make_shared<NullCalc>();
    const ClaveAgrupamiento clave{QStringLiteral("4.9"), QStringLiteral("KLDQ3C"), QStringLiteral("CA3C"), 2};
    // Copies the base key and changes one field of the copy, so each case built with it differs
    // from the stored grouping in a single respect and a miss names the field that caused it.
    const auto con = [&](auto cambio) {
        ClaveAgrupamiento c = clave;
        cambio(c);
        return c;
    };
    struct Caso {
        const char* que;
        std::shared_ptr<_Cls_Calc> calculo;
        ClaveAgrupamiento clave;
        bool vigente;
    };
    const Caso casos[] = {
        {"all the same", calculo, clave, true},
        {"another calculation", otroCalculo, clave, false},
        {"no calculation", nullptr, clave, false},
        {"another method", calculo, con([](auto& c) { c.numeroCalculo = QStringLiteral("4.6"); }), false},
        {"another cable", calculo, con([](auto& c) { c.cable = QStringLiteral("KLDQ4C"); }), false},
        {"another supply", calculo, con([](auto& c) { c.alimentacion = QStringLiteral("CA4C"); }), false},
        {"another mode", calculo, con([](auto& c) { c.modo = 1; }), false},
    };
    AgrupamientoAceptado recordado;
    // Stored once for the whole table: the loop only asks, with each pairing of calculation and
    // key.
    recordado.Guardar(calculo, clave, QStringLiteral("0,80"));
    // A case that must not hold is compared with QString(). Qt's == takes a null and an empty
    // string as equal, so either counts as nothing remembered.
    for (const Caso& c : casos)
        EXPECT_EQ(recordado.Vigente(c.calculo, c.clave), c.vigente ? QStringLiteral("0,80") : QString()) << c.que;
}

// Each part first stores "0,75", so the emptiness checked afterwards comes from the step under
// test and not from a memory that never held anything.
TEST(AgrupamientoAceptado, AnEmptyFactorAGoneCalculationOrOlvidarHoldNothing) {
    const ClaveAgrupamiento clave{QStringLiteral("21.5"), QStringLiteral("MTX"), QStringLiteral("CA3C"), 0};
    auto calculo = std::make_shared<NullCalc>();
    AgrupamientoAceptado recordado;
    recordado.Guardar(calculo, clave, QStringLiteral("0,75"));
    // Saving an empty factor replaces what was there: the earlier "0,75" must not survive under
    // the same calculation and key.
    recordado.Guardar(calculo, clave, QString());
    EXPECT_EQ(recordado.Vigente(calculo, clave), QString());

    recordado.Guardar(calculo, clave, QStringLiteral("0,75"));
    recordado.Olvidar();
    EXPECT_EQ(recordado.Vigente(calculo, clave), QString());

    recordado.Guardar(calculo, clave, QStringLiteral("0,75"));
    // A second handle on the same object still finds the factor, so the match goes by the
    // calculation object and not by the variable that holds it.
    std::shared_ptr<_Cls_Calc> mismo = calculo;
    EXPECT_EQ(recordado.Vigente(mismo, clave), QStringLiteral("0,75"));
    // Both handles have to be released before the test stops owning the calculation; with one
    // left, the engine would still be alive.
    mismo.reset();
    calculo.reset();  // a new calculation drops the level's engine object
    // The allocator may give the new engine the address of a freed one, so a memory that compared
    // bare addresses could take it for the old calculation.
    EXPECT_EQ(recordado.Vigente(std::make_shared<NullCalc>(), clave), QString());
}

// Two conditions steps of one level (the air and the buried step) share the
// level's remembered grouping; the other level keeps its own.
TEST(AgrupamientoPaso, StepsOfALevelShareItsGroupingKeyedNotByStep) {
    std::shared_ptr<_Cls_Calc> motorBT = std::make_shared<NullCalc>();
    std::shared_ptr<_Cls_Calc> motorMT = std::make_shared<NullCalc>();
    // Not const on purpose: laClave captures it by reference, so changing clave.cable further down
    // changes the key the steps see without building them again.
    ClaveAgrupamiento clave{QStringLiteral("4.4"), QStringLiteral("KLDQ4C"), QStringLiteral("CA4C"), 0};
    bool dadoAire = true;
    bool dadoEnterrado = true;
    bool dadoMT = true;
    const auto laClave = [&] { return clave; };
    // The two BT steps have level, engine and key function in common and differ in their flag. The
    // MT step returns the very same key, so only its level and engine keep it apart. No store is
    // handed in, so any sharing rests on those common arguments.
    AgrupamientoPaso aire(Formularios::Nivel::BT, motorBT, dadoAire, laClave);
    AgrupamientoPaso enterrado(Formularios::Nivel::BT, motorBT, dadoEnterrado, laClave);
    AgrupamientoPaso mt(Formularios::Nivel::MT, motorMT, dadoMT, laClave);

    // Accepted on one step and left.
    aire.Empezar();
    aire.Ofrecer();
    aire.Aceptado(0.8);
    // Checked before going on, because an empty factor here would let the later comparison between
    // the two steps pass with both of them empty.
    ASSERT_FALSE(aire.Factor().isEmpty());
    // The level learns the factor at this call; accepting it is a separate, earlier step.
    aire.Guardar();

    // The other step of the level, with the same key, shows it and does not
    // offer the dialog again.
    enterrado.Empezar();
    // The offer comes before Recuperar so that there is one to settle. With a factor recalled,
    // Por_Ofrecer ends false; with nothing recalled it stays true, as the MT step shows.
    enterrado.Ofrecer();
    enterrado.Recuperar(/*guardado=*/true);
    EXPECT_EQ(enterrado.Factor(), aire.Factor());
    EXPECT_TRUE(enterrado.Ofrecido());
    EXPECT_FALSE(enterrado.Por_Ofrecer());

    // The other level has nothing remembered.
    mt.Empezar();
    mt.Ofrecer();
    mt.Recuperar(/*guardado=*/true);
    // The MT step asked with the key the BT steps use, so the empty factor shows that an equal key
    // is not enough across levels.
    EXPECT_EQ(mt.Factor(), QString());
    EXPECT_TRUE(mt.Por_Ofrecer());

    // Another cable: the grouping is asked anew.
    clave.cable = QStringLiteral("KLDQ3C");
    // The step starts over, and the key is now the KLDQ3C one. The factor it recalled in the
    // previous round must not linger in it.
    enterrado.Empezar();
    enterrado.Ofrecer();
    enterrado.Recuperar(/*guardado=*/true);
    EXPECT_EQ(enterrado.Factor(), QString());
    EXPECT_TRUE(enterrado.Por_Ofrecer());

    // A step shown as new forgets the level's grouping.
    aire.Recuperar(/*guardado=*/false);
    // Back to the cable the 0.8 was stored under. Without this the empty factor below could be put
    // down to the key alone. The forgetting itself was asked while the key named KLDQ3C.
    clave.cable = QStringLiteral("KLDQ4C");
    enterrado.Empezar();
    enterrado.Ofrecer();
    enterrado.Recuperar(/*guardado=*/true);
    EXPECT_EQ(enterrado.Factor(), QString());
}

// --- the conditions steps' hand-over ----------------------------------------------------------

std::vector<std::string> Secuencia(const mvmotor::MotorGrabador& m) {
    // Writes each recorded call as "member=value" in the order it was made, so comparing two lists
    // checks names, values, order and the absence of extra calls at once.
    std::vector<std::string> r;
    for (const auto& l : m.llamadas) r.push_back(l.miembro + "=" + l.valor);
    return r;
}

// One hand-over to the BT engine. vientoPedido is not an input: it is the value the wind flag must
// have afterwards. nucleos is an input, and goes in through the values and not through the record.
struct CasoBT {
    const char* que;
    condiciones::DatosBT datos;
    qint16 nucleos;  // cores of the cable
    std::vector<std::string> esperado;
    bool vientoPedido;
};

// The parameters say what is asked for; the sun tick, H and wind are filled in regardless. A call
// missing from the expected list is therefore due to the flags and not to an empty field. Decimals
// are typed with a comma: "125,5" reaches the engine as 125.5.
condiciones::DatosBT Aire(bool sol, bool viento) {
    condiciones::DatosBT d;
    d.aire = true;
    d.solPedido = sol;
    d.vientoPedido = viento;
    d.temperatura = QStringLiteral("40");
    d.sol = true;
    d.longitud = QStringLiteral("125,5");
    d.fase = QStringLiteral("2");
    d.neutro = QStringLiteral("3");
    d.asignacion = 1;
    d.factorH = QStringLiteral("1000");
    d.viento = QStringLiteral("0,6");
    return d;
}

// Keeps the sun tick, length, H and wind of the air record. The buried cases expect no SOL at all,
// whereas an air record that does not ask for the sun still sends SOL=0.
condiciones::DatosBT Enterrado() {
    condiciones::DatosBT d = Aire(false, false);
    d.aire = false;
    d.temperatura = QStringLiteral("25");
    d.resistividad = QStringLiteral("1,5");
    d.asignacion = 2;
    return d;
}

// Takes the record by value, so the change touches a copy and each case starts from a fresh base.
template <class F>
condiciones::DatosBT Con(condiciones::DatosBT d, F cambio) {
    cambio(d);
    return d;
}

// The neutral count has three sources. Typed, "3" gives NCSN=3. With sinParalelos both counts
// become 1, whatever was typed. With neutroPedido false, a cable of 4 cores repeats the phase
// count, so "2" gives NCSL=2 and NCSN=2, while a cable of 1 core sends no NCSN.
TEST(EntregaCondicionesBT, TheRecordAloneSaysWhatTheEngineReceives) {
    // SOL: SI is -1, NO 0; the line's assignment: LLP 1, LLS 2, LLC 3; the
    // ground's resistivity in hundredths of K·m/W (1,5 -> 150).
    const CasoBT casos[] = {
        {"in air, a solar method, a bundle: sun, H and wind",
         Aire(true, true),
         1,
         {"TAMB=40", "SOL=-1", "LCON=125.5", "NCSL=2", "NCSN=3", "AsignacionLinea=2", "H=1000", "VEVI=0.6"},
         true},
        {"in air, no solar factor: the tick goes as no sun, no H, no wind",
         Aire(false, false),
         1,
         {"TAMB=40", "SOL=0", "LCON=125.5", "NCSL=2", "NCSN=3", "AsignacionLinea=2"},
         false},
        {"buried, wires: one conductor per phase and in the neutral",
         Con(Enterrado(), [](auto& d) { d.sinParalelos = true; }),
         1,
         {"TTER=25", "RTER=150", "LCON=125.5", "NCSL=1", "NCSN=1", "AsignacionLinea=3"},
         false},
        {"buried, a multi-core cable: the neutral is a core of each parallel cable",
         Con(Enterrado(), [](auto& d) { d.neutroPedido = false; }),
         4,
         {"TTER=25", "RTER=150", "LCON=125.5", "NCSL=2", "NCSN=2", "AsignacionLinea=3"},
         false},
        {"buried, a single-core cable without a neutral list: no neutral",
         Con(Enterrado(), [](auto& d) { d.neutroPedido = false; }),
         1,
         {"TTER=25", "RTER=150", "LCON=125.5", "NCSL=2", "AsignacionLinea=3"},
         false},
        {"nothing typed, no number, no assignment: only the sun",
         Con(Aire(false, false),
             [](auto& d) {
                 // Text that is no number leaves its call out; it does not go as 0.
                 d.temperatura = QStringLiteral("x");
                 d.longitud.clear();
                 d.fase.clear();
                 d.neutro.clear();
                 // Index -1 means that nothing was chosen. Otherwise the index goes plus one, as 1
                 // gives AsignacionLinea=2, so sending it here would give 0.
                 d.asignacion = -1;
             }),
         1,
         {"SOL=0"},
         false},
    };
    for (const CasoBT& c : casos) {
        SCOPED_TRACE(c.que);
        Calculos::ValoresBT v;
        // The core count is read from the values, so it has to be set before the hand-over.
        v.intFasesCableBT = c.nucleos;
        // Starts at the opposite of the expected result, so the check below passes only if
        // Entregar writes the flag itself.
        v.bolVientoPedidoBT = !c.vientoPedido;
        lvc::MotorRegistro m;
        condiciones::Entregar(c.datos, v, &m);
        EXPECT_EQ(m.Secuencia(), c.esperado);
        EXPECT_EQ(v.bolVientoPedidoBT, c.vientoPedido);
        // The values must agree with what was sent: 1 and 1, and not the 2 and 3 that the record
        // carries.
        if (c.datos.sinParalelos) {
            EXPECT_EQ(v.intConductoresFaseBT, 1);
            EXPECT_EQ(v.intConductoresNeutroBT, 1);
        }
    }
}

// A null engine skips the calls only; the values are still filled. They keep their own types: the
// sun is a plain true here, where the engine would get -1.
TEST(EntregaCondicionesBT, WithoutAnEngineTheValuesStillTakeTheRecord) {
    Calculos::ValoresBT v;
    condiciones::Entregar(Aire(true, true), v, nullptr);
    EXPECT_EQ(v.intTemperaturaAmbienteBT, 40);
    EXPECT_TRUE(v.bolSolBT);
    EXPECT_DOUBLE_EQ(v.dblLongitudBT, 125.5);
    EXPECT_EQ(v.intConductoresFaseBT, 2);
    EXPECT_EQ(v.intConductoresNeutroBT, 3);
    EXPECT_EQ(v.intFactorHBT, 1000);
    EXPECT_DOUBLE_EQ(v.dblVelocidadVientoBT, 0.6);
}

// Needs neither cores nor a wind flag: for MT the expected calls depend on the record alone.
struct CasoMT {
    const char* que;
    condiciones::DatosMT datos;
    std::vector<std::string> esperado;
};

// The flags stay at their defaults, which makes this the aerial case. Depth and voltage class are
// filled in all the same, so their absence from the aerial calls shows that the flags decide.
condiciones::DatosMT DatosMT() {
    condiciones::DatosMT d;
    d.temperaturaAmbienteTexto = QStringLiteral("40");
    d.sol = true;
    d.temperaturaTerreno = QStringLiteral("20");
    d.resistividad = QStringLiteral("1,2");
    d.longitud = QStringLiteral("300");
    d.fase = QStringLiteral("2");
    d.neutro = QStringLiteral("1");
    d.profundidad = QStringLiteral("1,2");
    d.claseTension = 1;
    return d;
}

// Starts from DatosMT() each time, so a case states just what sets it apart from the aerial one.
template <class F>
condiciones::DatosMT ConMT(F cambio) {
    condiciones::DatosMT d = DatosMT();
    cambio(d);
    return d;
}

TEST(EntregaCondicionesMT, TheRecordAloneSaysWhatTheEngineReceives) {
    // The voltage class goes as its index plus one (6.6 kV: 2); the depth
    // only for cables directly buried, 0 for cables in buried ducts.
    const std::vector<std::string> comunes = {"TTER=20", "RTER=120", "LCON=300", "NCSL=2", "NCSN=1"};
    // The common calls fall between those of the air and those of the burial, because the order of
    // the calls is part of what is compared. The first list comes in by value and grows in place.
    // RTER=120 is the typed "1,2" in hundredths.
    const auto con = [&](std::vector<std::string> antes, std::vector<std::string> despues) {
        antes.insert(antes.end(), comunes.begin(), comunes.end());
        antes.insert(antes.end(), despues.begin(), despues.end());
        return antes;
    };
    const CasoMT casos[] = {
        {"aerial: no depth, no class; the sun not asked goes as none", DatosMT(), con({"TAMB=40", "SOL=0"}, {})},
        {"a solar method takes the tick", ConMT([](auto& d) { d.solPedido = true; }), con({"TAMB=40", "SOL=-1"}, {})},
        {"bare lines (21.4): no ambient temperature", ConMT([](auto& d) { d.temperaturaAmbiente = false; }),
         con({"SOL=0"}, {})},
        {"directly buried (21.5): depth and class", ConMT([](auto& d) { d.directamenteEnterrado = true; }),
         con({"TAMB=40", "SOL=0"}, {"ProfundidadEnterradoAgrupamiento=1.2", "CapacidadKVAgrupamiento=2"})},
        {"directly buried without a class chosen: the depth only", ConMT([](auto& d) {
             d.directamenteEnterrado = true;
             // Without a class the call is left out. Index -1 plus one would be 0, which is what
             // the buried ducts send on purpose.
             d.claseTension = -1;
         }),
         con({"TAMB=40", "SOL=0"}, {"ProfundidadEnterradoAgrupamiento=1.2"})},
        {"in buried ducts (21.6): both sent as 0", ConMT([](auto& d) { d.ductosEnterrados = true; }),
         con({"TAMB=40", "SOL=0"}, {"ProfundidadEnterradoAgrupamiento=0", "CapacidadKVAgrupamiento=0"})},
    };
    for (const CasoMT& c : casos) {
        SCOPED_TRACE(c.que);
        Calculos::ValoresMT v;
        // This recorder is read through the free Secuencia above, unlike the BT one, which has a
        // Secuencia of its own.
        mvmotor::MotorGrabador m;
        condiciones::Entregar(c.datos, v, &m);
        EXPECT_EQ(Secuencia(m), c.esperado);
    }
}

// --- the grouping dialogs' hand-over --------------------------------------------------------

struct CasoAgrupamientoBT {
    const char* que;
    agrupamiento::RespuestasBT r;
    // Empty when the engine must receive nothing at all, not even TipoAgrupamiento.
    std::vector<std::string> esperado;
};

// The answers go in by position. primera and separacion are both strings, so swapping them would
// still compile and send the count as the separation.
agrupamiento::RespuestasBT RespuestasBT(const char* numero, const char* codigo, int lugar, int radio, bool multiple,
                                        const char* primera, const char* separacion = "") {
    return {QString::fromLatin1(numero),  QString::fromLatin1(codigo),    lugar, radio, multiple,
            QString::fromLatin1(primera), QString::fromLatin1(separacion)};
}

// The radio that brings in the typed separation depends on the arrangement: 3 for AE_01, 2 for
// AE_02_2. With any other radio in the table the separation goes as 0 though one was typed, as
// "0,25" does with AE_01 and radio 2. When the dialog settles the method, lugar chooses: for 4.9,
// slot 0 gives C and 20, slot 1 gives E and 21, and the method and calculation go before the
// grouping.
TEST(EntregaAgrupamientoBT, TheArrangementsTablePicksTheEngineGrouping) {
    // The engine's codes: AE_01 12, AE_02_1 13, AE_02_2 14, AI_01 17,
    // AI_02_1 18, AI_02_2 19, AI_03 20, AI_04 21; SEC_46 and SEC_49 the
    // calculations 4.6 and 4.9.
    const CasoAgrupamientoBT casos[] = {
        {"4.4, circuits one diameter apart",
         RespuestasBT("4.4", "AE_01", 0, 2, false, "2", "0,25"),
         {"TipoAgrupamiento=12", "AgrCircuitos=2", "AgrModoAE_01=2", "AgrSeparacion=0"}},
        {"4.4, a separation",
         RespuestasBT("4.4", "AE_01", 0, 3, false, "12", "0,25"),
         {"TipoAgrupamiento=12", "AgrCircuitos=12", "AgrModoAE_01=3", "AgrSeparacion=0.25"}},
        {"4.5, ducts with a separation",
         RespuestasBT("4.5", "AE_02_2", 0, 2, false, "10", "0,5"),
         {"TipoAgrupamiento=14", "AgrCanosCircuitos=10", "AgrModoAE_02=2", "AgrSeparacion=0.5"}},
        {"4.7, conduits in contact; a radio beyond the modes sends 0",
         RespuestasBT("4.7", "AI_02_1", 0, 3, false, "3", "1"),
         {"TipoAgrupamiento=18", "AgrCanosCircuitos=3", "AgrModoAE_02=0", "AgrSeparacion=0"}},
        {"4.6, any arrangement: circuits only",
         RespuestasBT("4.6", "", 0, -1, false, "9"),
         {"TipoAgrupamiento=17", "AgrCircuitos=9"}},
        {"4.9 on the floor: method C's single layer",
         RespuestasBT("4.9", "AI_03", 0, -1, false, "4"),
         {"TipoAgrupamiento=20", "AgrCircuitos=4"}},
        {"an arrangement without an engine grouping", RespuestasBT("4.4", "AE_09", 0, 1, false, "2"), {}},
        {"a number without groupings", RespuestasBT("4.14", "", 0, -1, false, ""), {}},
        {"conduits settled in the dialog: method A",
         RespuestasBT("4.6", "AI_01", 0, -1, true, "5"),
         {"Utilizacion=A", "TipoCalculo=" + std::to_string(SEC_46), "TipoAgrupamiento=17", "AgrCircuitos=5"}},
        {"trays, first slot: method C",
         RespuestasBT("4.9", "AI_03", 0, -1, true, "6"),
         {"Utilizacion=C", "TipoCalculo=" + std::to_string(SEC_49), "TipoAgrupamiento=20", "AgrCircuitos=6"}},
        {"trays, second slot: method E",
         RespuestasBT("4.9", "AI_03", 1, -1, true, "6"),
         {"Utilizacion=E", "TipoCalculo=" + std::to_string(SEC_49), "TipoAgrupamiento=21", "AgrCircuitos=6"}},
        {"a multiple slot of no number", RespuestasBT("", "", 4, -1, true, "6"), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        Calculos::ValoresBT v;
        // Marker texts that no case would produce, so a value left alone can be told from one that
        // was rewritten.
        v.strNumeroCalculoBT = QStringLiteral("x");
        v.strUtilizacionBT = QStringLiteral("x");
        lvc::MotorRegistro m;
        agrupamiento::Entregar(c.r, v, &m);
        EXPECT_EQ(m.Secuencia(), c.esperado);
        // Only where the dialog settles the method does it rewrite it.
        const bool metodo = !c.esperado.empty() && c.esperado.front().starts_with("Utilizacion=");
        // metodo asks for empty() before front(), which is undefined on an empty list, and some
        // cases expect no calls.
        EXPECT_EQ(v.strNumeroCalculoBT, metodo ? c.r.numero : QStringLiteral("x"));
        // "Utilizacion=" is 12 characters long, so substr(12) of "Utilizacion=A" leaves "A".
        EXPECT_EQ(v.strUtilizacionBT,
                  metodo ? QString::fromStdString(c.esperado.front().substr(12)) : QStringLiteral("x"));
    }
}

TEST(EntregaAgrupamientoBT, AFirstAnswerThatIsNoNumberRepeatsTheCountSentLast) {
    Calculos::ValoresBT v;
    // The count of an earlier hand-over. "Mayor a 3" cannot be read as a number, so this 7 goes
    // out again, unlike the MT case below, where the same text for the cables becomes 4.
    v.intAgrCircuitosBT = 7;
    lvc::MotorRegistro m;
    agrupamiento::Entregar(RespuestasBT("4.6", "", 0, -1, false, "Mayor a 3"), v, &m);
    EXPECT_EQ(m.Ultimo("AgrCircuitos"), "7");
    // The answers carry no arrangement code; the number 4.6 alone settles on AI_01.
    EXPECT_EQ(v.strTipoAgrupamientoBT, QStringLiteral("AI_01"));
}

struct CasoAgrupamientoMT {
    const char* que;
    agrupamiento::RespuestasMT r;
    std::vector<std::string> esperado;
};

// The two answers travel as a pair whose meaning depends on the arrangement. primeraPedida false
// says that the first was never asked, which is not the same as left blank.
agrupamiento::RespuestasMT RespuestasMT(const char* numero, const char* codigo, int radio, const char* primera,
                                        const char* segunda, bool primeraPedida = true) {
    return {QString::fromLatin1(numero),
            QString::fromLatin1(codigo),
            radio,
            {QString::fromLatin1(primera), QString::fromLatin1(segunda)},
            primeraPedida};
}

// On trays the first answer is the tray count and the second the cables. On ladders (AA_04_3) the
// first is the cables, so "5" gives AgrBandejas=0 and AgrCables=5. Buried ducts go out under
// AE_03, with the radio index plus one as the AE_04 mode: 0 gives 1, 1 gives 2. Number and code
// must belong together: 21.5 with AE_04 sends nothing.
TEST(EntregaAgrupamientoMT, EveryKeyOfTheRuleIsSentFromTheRecord) {
    // AA_04_x are the engine's 1 to 6, AE_03 7; AE03 modes: 1 contact,
    // 2 at 7 cm; AE04: 1 one duct, 2 three ducts.
    const CasoAgrupamientoMT casos[] = {
        {"trays and cables",
         RespuestasMT("21.1", "AA_04_1", -1, "2", "3"),
         {"TipoAgrupamiento=" + std::to_string(AA_04_1), "AgrBandejas=2", "AgrCables=3"}},
        {"more than three cables on AA_04_6",
         RespuestasMT("21.2", "AA_04_6", -1, "1", "Mayor a 3"),
         {"TipoAgrupamiento=" + std::to_string(AA_04_6), "AgrBandejas=1", "AgrCables=4"}},
        {"ladders: no tray count",
         RespuestasMT("21.1", "AA_04_3", -1, "5", ""),
         {"TipoAgrupamiento=" + std::to_string(AA_04_3), "AgrBandejas=0", "AgrCables=5"}},
        {"directly buried, 7 cm apart",
         RespuestasMT("21.5", "AE_03", 2, "4", ""),
         {"TipoAgrupamiento=" + std::to_string(AE_03), "AgrCables=4", "AgrModoAE_03=2"}},
        {"buried ducts, one duct, no count asked",
         RespuestasMT("21.6", "AE_04", 0, "", "", false),
         {"TipoAgrupamiento=" + std::to_string(AE_03), "AgrCables=0", "AgrModoAE_03=0", "AgrModoAE_04=1"}},
        {"buried ducts in contact, three ducts",
         RespuestasMT("21.6", "AE_04", 1, "3", ""),
         {"TipoAgrupamiento=" + std::to_string(AE_03), "AgrCables=3", "AgrModoAE_03=1", "AgrModoAE_04=2"}},
        {"an arrangement of another number", RespuestasMT("21.5", "AE_04", 1, "3", ""), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        Calculos::ValoresMT v;
        mvmotor::MotorGrabador m;
        agrupamiento::Entregar(c.r, v, &m);
        EXPECT_EQ(Secuencia(m), c.esperado);
    }
}

}  // namespace
