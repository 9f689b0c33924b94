// The engine object: what a fresh object holds, and how inputs are stored.
#include <filesystem>
#include <functional>
#include <limits>
#include <utility>

#include "EngineFixture.h"

// Reads everything before any calculation has run. The result flag starts True with code 0, so a
// fresh object looks like a success until a run reports otherwise.
TEST_F(EngineTest, FreshObjectHoldsTheDefaults) {
    Cls_Calc& c = *calc_;
    EXPECT_TRUE(c.get_Resultado());
    EXPECT_EQ(c.get_CodError(), 0);
    EXPECT_EQ(c.get_DescripError(), "");
    EXPECT_EQ(c.get_TextoFileDebug(), "");
    EXPECT_EQ(c.get_ObservacionesAdicionales(), "");
    EXPECT_EQ(c.get_LengthCollection(), 0);
    EXPECT_FALSE(c.get_SeccionNeutro());
    // Reading an item while there is no neutral result gives 0 instead of an error.
    EXPECT_EQ(c.get_ItemCollectionNeutro(IT_SECCION_CE), 0.0f);
    EXPECT_EQ(c.get_LengthCollectionEfEnergetica(), 0);
    EXPECT_EQ(c.get_LengthCollectionCalculoMecanico(), 0);
    EXPECT_FALSE(c.get_ProteccionAguasArriba());
    EXPECT_FALSE(c.get_NeutroMayor());
    EXPECT_EQ(c.get_TSOP(), 0.0f);
    EXPECT_EQ(c.get_RIEN(), 0.0f);
    EXPECT_EQ(c.get_CortoCircuito(), 0.0f);
    EXPECT_EQ(c.get_CortoCircuitoNeutro(), 0.0f);
    EXPECT_EQ(c.get_ResultadoSeccion(), "");
    // A correction factor starts at 1, which leaves a product unchanged, where the other numeric
    // results start at 0.
    EXPECT_EQ(c.get_CorreccionPorAgrupamiento(), 1.0f);
    EXPECT_EQ(c.get_SeccionIdeal(), 0.0f);
    EXPECT_EQ(Insp::sngSeccionElegida(c), 0.0f);
    // Inputs: all 0, empty or False.
    EXPECT_EQ(Insp::TipoCalculo(c), 0);
    EXPECT_EQ(Insp::Alimentacion(c), 0);
    EXPECT_FALSE(Insp::CalculoSimplificado(c));
    EXPECT_FALSE(Insp::DebugFile(c));
    EXPECT_FALSE(Insp::MotorElectrico(c));
    EXPECT_EQ(Insp::I(c), 0.0f);
    // Neither creating the object nor reading it may have raised a message.
    EXPECT_TRUE(mensajes.empty());
}

// NCSL = NCSN = 1 and the trace file name are the only inputs that are not 0:
// seen through their effects.
TEST_F(EngineTest, FreshObjectTracesToPasoAPasoDbg) {
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    // No circuit has been entered, so this run ends in a validation error; the trace file has to
    // be written all the same, under the default name.
    c.CalcularSecciones();
    EXPECT_FALSE(leerArchivo("Paso a Paso.dbg").empty());
}

// The limit is the 16-bit range alone: 999 is stored like any other number that fits. The cases
// sit on both sides of each end, 32767 against 32768 and -32768 against -32769. Plain truncation
// would turn 70000 into 4464 and the smallest 32-bit value into 0, so the refusals also show that
// no value is wrapped.
TEST_F(EngineTest, EnumerationsAreStoredIn16BitsWithoutAMembershipCheck) {
    struct Caso {
        std::int32_t value;
        bool stored;
    };
    const Caso casos[] = {
        {999, true},    {0, true},       {32767, true},  {-32768, true},
        {32768, false}, {-32769, false}, {70000, false}, {std::numeric_limits<std::int32_t>::min(), false}};
    for (const Caso& k : casos) {
        Cls_Calc c;
        // Known values go in first, so that a refused put can be told from one that overwrote the
        // field.
        ASSERT_TRUE(c.put_TipoCalculo(SEC_44));
        ASSERT_TRUE(c.put_Alimentacion(CA3C));
        ASSERT_TRUE(c.put_ZONA(C));
        EXPECT_EQ(c.put_TipoCalculo(k.value), k.stored) << k.value;
        EXPECT_EQ(c.put_Alimentacion(k.value), k.stored) << k.value;
        EXPECT_EQ(c.put_ZONA(k.value), k.stored) << k.value;
        // A refused value leaves the stored one as it was.
        EXPECT_EQ(Insp::TipoCalculo(c), k.stored ? k.value : SEC_44) << k.value;
        EXPECT_EQ(Insp::Alimentacion(c), k.stored ? k.value : CA3C) << k.value;
        EXPECT_EQ(Insp::ZONA(c), k.stored ? k.value : C) << k.value;
    }
}

// Here `stored` is the value kept, not whether the put was accepted: every put returns true, NO
// included. 70000 is accepted as True although it exceeds 16 bits, so the range check of the
// enumerations does not apply to these inputs.
TEST_F(EngineTest, YesNoInputsStoreAnyNonZeroAsTrue) {
    struct Caso {
        std::int32_t value;
        bool stored;
    };
    const Caso casos[] = {{SI, true}, {1, true}, {2, true}, {NO, false}, {70000, true}};
    for (const Caso& k : casos) {
        Cls_Calc c;
        EXPECT_TRUE(c.put_CalculoSimplificado(k.value));
        EXPECT_TRUE(c.put_DebugFile(k.value));
        EXPECT_TRUE(c.put_MotorElectrico(k.value));
        EXPECT_TRUE(c.put_SOL(k.value));
        EXPECT_EQ(Insp::CalculoSimplificado(c), k.stored) << k.value;
        EXPECT_EQ(Insp::DebugFile(c), k.stored) << k.value;
        EXPECT_EQ(Insp::MotorElectrico(c), k.stored) << k.value;
        EXPECT_EQ(Insp::SOL(c), k.stored) << k.value;
    }
}

TEST_F(EngineTest, LetMembersLeaveTheErrorStateAndResultsAlone) {
    Cls_Calc& c = *calc_;
    // Running without inputs leaves error 1000, which gives the later puts a state they could
    // disturb.
    c.CalcularSecciones();
    ASSERT_EQ(c.get_CodError(), 1000);
    // Kept as a copy, so the later comparison is with the text as it stood before the puts.
    const std::string texto = c.get_DescripError();
    c.put_TipoCalculo(SEC_41);
    c.put_Cable("CU4");
    c.put_UA(220);
    // The refusal shows in the return value alone; the code and text of the last run stay.
    c.put_TipoCalculo(100000);  // refused
    EXPECT_EQ(c.get_CodError(), 1000);
    EXPECT_EQ(c.get_DescripError(), texto);
    EXPECT_FALSE(c.get_Resultado());
}

TEST_F(EngineTest, UpstreamProtectionKindSunAndWindChangeNoResult) {
    // Each call starts from a new engine and the same full circuit, so the two runs differ in
    // nothing but the three varied inputs. These are set after circuitoCompleto so that it cannot
    // overwrite them.
    auto correr = [this](bool variar) {
        nuevoMotor();
        circuitoCompleto();
        if (variar) {
            calc_->put_TipoProteccionAguasArriba(PRNH);
            calc_->put_SOL(SI);
            calc_->put_VEVI(12.5f);
        }
        // With the trace on, the comparison also covers the intermediate steps written there, not
        // just the final outcome.
        calc_->put_DebugFile(SI);
        calc_->CalcularSecciones();
        // make_tuple copies the values, so the first result outlives the engine that the second
        // call replaces.
        return std::make_tuple(calc_->get_CodError(), calc_->get_DescripError(), calc_->get_Resultado(),
                               calc_->get_TextoFileDebug());
    };
    EXPECT_EQ(correr(false), correr(true));
}

TEST_F(EngineTest, SingleAndDoubleInputsRefuseNonNumbers) {
    using Let = std::function<bool(Cls_Calc&, double)>;
    // Two adapters bring the float and double members to one signature, so a single table can
    // drive them all. The cast to float loses nothing here: 12.5, -3.25 and the largest float are
    // exact in both types, and NaN and the infinities stay what they are.
    auto single = [](bool (Cls_Calc::*put)(float)) {
        return Let([put](Cls_Calc& c, double v) { return (c.*put)(static_cast<float>(v)); });
    };
    auto doble = [](bool (Cls_Calc::*put)(double)) {
        return Let([put](Cls_Calc& c, double v) { return (c.*put)(v); });
    };
    // The name serves both as the label of a failure and as the key by which Insp::real reads the
    // stored value back.
    const std::pair<const char*, Let> entradas[] = {
        {"AgrSeparacion", single(&Cls_Calc::put_AgrSeparacion)},
        {"ProfundidadEnterradoAgrupamiento", single(&Cls_Calc::put_ProfundidadEnterradoAgrupamiento)},
        {"IEAR", single(&Cls_Calc::put_IEAR)},
        {"I", single(&Cls_Calc::put_I)},
        {"I3AR", single(&Cls_Calc::put_I3AR)},
        {"I9AR", single(&Cls_Calc::put_I9AR)},
        {"ICC", single(&Cls_Calc::put_ICC)},
        {"ICCN", single(&Cls_Calc::put_ICCN)},
        {"FP", doble(&Cls_Calc::put_FP)},
        {"LCON", single(&Cls_Calc::put_LCON)},
        {"DUL", single(&Cls_Calc::put_DUL)},
        {"DUAR", single(&Cls_Calc::put_DUAR)},
        {"FCAR", doble(&Cls_Calc::put_FCAR)},
        {"COKWH", single(&Cls_Calc::put_COKWH)},
        {"P", single(&Cls_Calc::put_P)},
        {"S", single(&Cls_Calc::put_S)},
        {"Q", single(&Cls_Calc::put_Q)},
        {"REND", single(&Cls_Calc::put_REND)},
        {"VEVI", single(&Cls_Calc::put_VEVI)},
        {"H", single(&Cls_Calc::put_H)},
        {"SEN_CM", single(&Cls_Calc::put_SEN_CM)},
        {"ALFA", single(&Cls_Calc::put_ALFA)},
    };
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double rechazados[] = {std::numeric_limits<double>::quiet_NaN(), inf, -inf};
    for (const auto& [nombre, let] : entradas) {
        SCOPED_TRACE(nombre);
        Cls_Calc c;
        // Any number is stored, the largest single and negative ones too.
        for (double v : {12.5, -3.25, static_cast<double>(std::numeric_limits<float>::max())}) {
            EXPECT_TRUE(let(c, v));
            EXPECT_EQ(Insp::real(c, nombre), v);
        }
        // The loop above ended on the largest float, so a known value is stored again before the
        // refusals are tried.
        ASSERT_TRUE(let(c, 12.5));
        for (double v : rechazados) {
            EXPECT_FALSE(let(c, v)) << v;
            EXPECT_EQ(Insp::real(c, nombre), 12.5) << v;
        }
    }
}

TEST_F(EngineTest, TheTraceFileNameIsAFileOfTheEngineFolder) {
    namespace fs = std::filesystem;
    // A unique name beside the engine folder, where no trace may land.
    const std::string fuera = "fuera_" + dir_.filename().string() + ".dbg";
    struct Caso {
        std::string dado;
        bool aceptado;
        std::string guardado;  // the name kept
    };
    // The last component decides, with both slash kinds as separators: "sub\\carpeta/x.dbg" keeps
    // "x.dbg". A name is refused when that component is empty, as in "carpeta/", or is "." or
    // "..", as in "a/..".
    const Caso casos[] = {
        {"Debug Baja Tensión.doc", true, "Debug Baja Tensión.doc"},
        {"../" + fuera, true, fuera},
        {"..\\" + fuera, true, fuera},
        {(dir_.parent_path() / fuera).string(), true, fuera},
        {"sub\\carpeta/x.dbg", true, "x.dbg"},
        {"..x.dbg", true, "..x.dbg"},  // a file name that merely begins with two points
        {"", false, "Paso a Paso.dbg"},
        {"..", false, "Paso a Paso.dbg"},
        {".", false, "Paso a Paso.dbg"},
        {"carpeta/", false, "Paso a Paso.dbg"},
        {"a/..", false, "Paso a Paso.dbg"},
        {"/", false, "Paso a Paso.dbg"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.dado);
        // A new engine for each case, so a refused name shows the default and not the name of the
        // case before.
        nuevoMotor();
        Cls_Calc& c = *calc_;
        EXPECT_EQ(c.put_NombreFileDebug(k.dado), k.aceptado);
        EXPECT_EQ(Insp::NombreFileDebug(c), k.guardado);
        c.put_DebugFile(SI);
        c.CalcularSecciones();  // writes the validation heading
        // The file must appear under the kept name in the engine folder, while the parent folder
        // stays without it.
        EXPECT_TRUE(fs::is_regular_file(dir_ / k.guardado));
        EXPECT_FALSE(fs::exists(dir_.parent_path() / fuera));
        EXPECT_TRUE(mensajes.empty());
        // Several cases keep the same name, so the file is removed to make the next case write its
        // own.
        fs::remove(dir_ / k.guardado);
    }
    // A refused name keeps the one given before it, not the default.
    nuevoMotor();
    ASSERT_TRUE(calc_->put_NombreFileDebug("Debug Media Tensión.doc"));
    // Nothing follows the slash, so the last component is empty and the name is refused.
    EXPECT_FALSE(calc_->put_NombreFileDebug("../"));
    EXPECT_EQ(Insp::NombreFileDebug(*calc_), "Debug Media Tensión.doc");
}
