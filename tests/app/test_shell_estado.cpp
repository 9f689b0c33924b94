// Wizard state of both voltage levels: what each start, reset and end
// procedure clears, the per-screen flag pairs and kept values, the engine
// objects and the dialogs that must not outlive their calculation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <vector>

#include "Calculos.h"
#include "Component.h"
#include "General.h"
#include "NullCalc.h"
#include "frmbtpantallamotorelectrico.h"
#include "notices.h"

namespace {

using Formularios::Nivel;

// Counts the engine objects alive, to see them created and released.
int g_vivos = 0;
// The destructor overrides the engine's virtual one, so the count falls even when the object is
// released through a base pointer. A count that does not fall after a release means something
// still holds the engine.
struct MotorContado : NullCalc {
    MotorContado() { ++g_vivos; }
    ~MotorContado() override { --g_vivos; }
};

// Every field of the LV state away from its start value.
General::EstadoBT BTLleno() {
    // The tests compare a reset state with this one, so a field left at its start value here would
    // make "was cleared" and "was left alone" look the same. A field added to the state needs a
    // line here too.
    General::EstadoBT e;
    e.intPasoBT = 4;
    // Only titles 0 to 4 are filled ("Paso 0" to "Paso 4"), matching step 4 as the current one;
    // the later entries stay empty.
    for (int i = 0; i <= 4; ++i) e.strTitulosPasoBT[static_cast<size_t>(i)] = QStringLiteral("Paso %1").arg(i);
    e.strDireccionBT = General::kRetroceder;
    e.strTipoTendidoBT = QStringLiteral("Tipo2");
    e.bolMotorElectricoBT = true;
    e.bolAgrupamientoTipo1BT = true;
    e.bolAgrupamientoTipo2BT = true;
    e.bolCaidaTensionTipo1BT = true;
    e.bolCaidaTensionTipo2BT = true;
    e.intAgrupamientoMultiple = 2;
    e.bolCalculoSimplificadoBT = true;
    e.intCalculoIdBT = 77;
    e.bolArmonicasBT = true;
    e.bolCargaMotorBT = true;
    e.strFormaInstalacionBT = QStringLiteral("Cables en bandeja");
    e.strDescripcionCableBT = QStringLiteral("1 / Cable / Cobre / 3 fase(s) / 1 kV de tensión");
    e.bolEficienciaEnergeticaBT = true;
    e.bolCalculoMecanicoBT = true;
    return e;
}

// The medium-voltage counterpart, with the same duty of touching every field. It has no laying
// type, and a single flag each for grouping and voltage drop where low voltage has two. Its
// calculation id, 12, differs from the 77 of low voltage, so a mix-up of levels shows.
General::EstadoMT MTLleno() {
    General::EstadoMT e;
    e.intPasoMT = 3;
    for (int i = 0; i <= 3; ++i) e.strTitulosPasoMT[static_cast<size_t>(i)] = QStringLiteral("Paso %1").arg(i);
    e.strDireccionMT = General::kRetroceder;
    e.bolMotorElectricoMT = true;
    e.bolAgrupamientoMT = true;
    e.bolCaidaTensionMT = true;
    e.intCalculoIdMT = 12;
    e.bolArmonicasMT = true;
    e.bolCargaMotorMT = true;
    e.strFormaInstalacionMT = QStringLiteral("Directamente enterrado");
    e.strDescripcionCableMT = QStringLiteral("9 / Cable MT");
    return e;
}

// Both flags of every screen set, and every kept value set to a value
// different from its default.
void MarcarTodo() {
    // The records belong to the program's shared list, not to the test, so these marks stay until
    // something clears them.
    for (Nivel n : {Nivel::BT, Nivel::MT}) {
        for (auto* p : Formularios::Pantallas(n)) {
            p->bolVisitado = true;
            p->bolCargarBD = true;
            // 9 is none of the first-visit defaults these tests list (0, 1, 2, 3 and 6), so a
            // value put back to its default by mistake is noticed.
            for (const auto& v : p->Definicion().valores) p->Asignar(v.datoId, 9);
        }
    }
}

// Takes a copy of the kept values of both levels, keyed by screen name, to be compared with a
// second copy after the procedure under test. Being a copy, it does not follow later changes in
// the records.
std::map<QString, std::vector<qint16>> ValoresGuardados() {
    std::map<QString, std::vector<qint16>> m;
    for (Nivel n : {Nivel::BT, Nivel::MT})
        for (auto* p : Formularios::Pantallas(n)) m[p->Nombre()] = p->Valores();
    return m;
}

// The wizard state, the flag pairs and the engines are global, so each test begins by emptying
// them and ends by releasing what it made. The kept option values and the calculation values are
// not reset here: a test that depends on them fills them itself or compares before and after.
class EstadoAsistente : public ::testing::Test {
protected:
    void SetUp() override {
        g_vivos = 0;
        // Engines are created by class name, so with this registration Nuevo_Motor_BT and
        // Nuevo_Motor_MT produce the counted class and g_vivos follows them.
        tcom::registerFactory(kClsCalcClassName, [] { return new MotorContado; });
        General::BT() = {};
        General::MT() = {};
        Calculos::objCalculoBT.reset();
        Calculos::objCalculoMT.reset();
        for (Nivel n : {Nivel::BT, Nivel::MT})
            for (auto* p : Formularios::Pantallas(n)) {
                p->bolVisitado = false;
                p->bolCargarBD = false;
            }
    }
    // Undoes what a test may have changed outside the fixture: the engines, the factory and the
    // component folder, which the failed-creation test points at a temporary directory.
    void TearDown() override {
        Calculos::objCalculoBT.reset();
        Calculos::objCalculoMT.reset();
        tcom::unregisterFactory(kClsCalcClassName);
        tcom::setComponentFolder(carpetaComponentes_);
        // Deletions asked for with deleteLater wait for an event loop, and the tests run none;
        // sending the events by hand carries them out before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    // Read while the fixture object is being built, before SetUp and the test body, so it holds
    // the folder as it was before this test could change it.
    std::filesystem::path carpetaComponentes_ = tcom::componentFolder();
};

// Checks both halves of the promise: the sequence group equals a fresh one, and the whole state
// equals the earlier state with only that group replaced.
TEST_F(EstadoAsistente, SequenceResetClearsTheWholeLowVoltageSequenceAndNothingElse) {
    General::BT() = BTLleno();
    const General::EstadoBT antes = General::BT();

    General::Inicializar_Secuencia_BT();

    General::SecuenciaBT esperada;
    // The direction is written out because the reset must leave this exact text, whatever a
    // default-built group holds. The filled state had kRetroceder, so the change is visible.
    esperada.strDireccionBT = QStringLiteral("Avanzar");
    // The cast to the base class limits the comparison to the sequence group; without it every
    // field of the state would be compared.
    EXPECT_EQ(static_cast<const General::SecuenciaBT&>(General::BT()), esperada);
    for (const auto& t : General::BT().strTitulosPasoBT) EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(General::BT().strTipoTendidoBT, QString());
    General::EstadoBT resto = antes;
    // Assigning through a reference to the base overwrites that part only; the remaining fields of
    // resto keep the values they had before the reset.
    static_cast<General::SecuenciaBT&>(resto) = esperada;
    EXPECT_EQ(General::BT(), resto);
}

TEST_F(EstadoAsistente, SequenceResetOfMediumVoltageHasNoLayingType) {
    // Both levels are filled, so that a reset reaching into the wrong one would be caught by the
    // last comparison of the test.
    General::MT() = MTLleno();
    General::BT() = BTLleno();
    const General::EstadoMT antes = General::MT();

    General::Inicializar_Secuencia_MT();

    General::SecuenciaMT esperada;
    esperada.strDireccionMT = QStringLiteral("Avanzar");
    EXPECT_EQ(static_cast<const General::SecuenciaMT&>(General::MT()), esperada);
    General::EstadoMT resto = antes;
    static_cast<General::SecuenciaMT&>(resto) = esperada;
    EXPECT_EQ(General::MT(), resto);
    EXPECT_EQ(General::BT(), BTLleno());  // the other level is untouched
}

TEST_F(EstadoAsistente, GroupsCoverTheWholeState) {
    // Resetting every group gives the start state: no field lives outside
    // the groups the procedures reset or keep.
    General::EstadoBT bt = BTLleno();
    // Each assignment resets one base part of the state: four groups for low voltage, three for
    // medium. A field declared outside them would keep its value from BTLleno and make the
    // comparison with a fresh state fail, provided BTLleno fills it and the comparison covers it.
    static_cast<General::SecuenciaBT&>(bt) = {};
    static_cast<General::DatosDadosBT&>(bt) = {};
    static_cast<General::CalculoEnCursoBT&>(bt) = {};
    static_cast<General::PermanentesBT&>(bt) = {};
    EXPECT_EQ(bt, General::EstadoBT{});
    General::EstadoMT mt = MTLleno();
    static_cast<General::SecuenciaMT&>(mt) = {};
    static_cast<General::DatosDadosMT&>(mt) = {};
    static_cast<General::PermanentesMT&>(mt) = {};
    EXPECT_EQ(mt, General::EstadoMT{});
}

// Everything is filled on both levels first, then only the low-voltage end runs. What must change
// is small: the level's flag pairs, its engine and intAgrupamientoMultiple. All the rest is
// compared with copies taken just before the call.
TEST_F(EstadoAsistente, EndOfLowVoltageCalculationClearsFlagsModeAndEngineOnly) {
    General::BT() = BTLleno();
    General::MT() = MTLleno();
    MarcarTodo();
    Calculos::BT().dblCorrienteBT = 25;
    Calculos::BT().strCableBT = QStringLiteral("C1");
    Calculos::BT().guardados.vano = 80;
    ASSERT_TRUE(General::Nuevo_Motor_BT());
    ASSERT_TRUE(General::Nuevo_Motor_MT());
    General::BT() = BTLleno();  // the new engines cleared the data-given flags
    General::MT() = MTLleno();
    const auto valores = ValoresGuardados();
    const Calculos::ValoresBT calculo = Calculos::BT();
    // Both engines must be alive at this point, otherwise the count of 1 after the end would not
    // show that exactly one was destroyed.
    ASSERT_EQ(g_vivos, 2);

    General::Finalizar_Calculo_BT();

    for (auto* p : Formularios::Pantallas(Nivel::BT)) {
        EXPECT_FALSE(p->bolVisitado) << p->Nombre().toStdString();
        EXPECT_FALSE(p->bolCargarBD) << p->Nombre().toStdString();
    }
    for (auto* p : Formularios::Pantallas(Nivel::MT)) {
        EXPECT_TRUE(p->bolVisitado) << p->Nombre().toStdString();
        EXPECT_TRUE(p->bolCargarBD) << p->Nombre().toStdString();
    }
    EXPECT_EQ(ValoresGuardados(), valores);  // kept values stay
    EXPECT_FALSE(Calculos::objCalculoBT);
    EXPECT_TRUE(Calculos::objCalculoMT);
    EXPECT_EQ(g_vivos, 1);  // the LV engine object is destroyed

    General::EstadoBT esperado = BTLleno();
    // The one field of the wizard state that the end of a low-voltage calculation changes: it goes
    // from 2 to 0, while the titles, the laying type and the data-given flags stay.
    esperado.intAgrupamientoMultiple = 0;
    EXPECT_EQ(General::BT(), esperado);
    EXPECT_EQ(General::MT(), MTLleno());
    // The end leaves the calculation values; a new calculation resets them.
    EXPECT_EQ(Calculos::BT(), calculo);
    EXPECT_EQ(Calculos::BT().guardados.vano, 80);
}

// Only the medium-voltage engine is created, so the count goes from 1 to 0. Unlike low voltage,
// this end leaves the wizard state of its own level entirely as it was.
TEST_F(EstadoAsistente, EndOfMediumVoltageCalculationClearsItsFlagsAndEngineOnly) {
    General::BT() = BTLleno();
    General::MT() = MTLleno();
    MarcarTodo();
    ASSERT_TRUE(General::Nuevo_Motor_MT());
    General::MT() = MTLleno();
    const auto valores = ValoresGuardados();

    General::Finalizar_Calculo_MT();

    for (auto* p : Formularios::Pantallas(Nivel::MT)) {
        EXPECT_FALSE(p->bolVisitado);
        EXPECT_FALSE(p->bolCargarBD);
    }
    for (auto* p : Formularios::Pantallas(Nivel::BT)) EXPECT_TRUE(p->bolVisitado && p->bolCargarBD);
    EXPECT_EQ(ValoresGuardados(), valores);
    EXPECT_FALSE(Calculos::objCalculoMT);
    EXPECT_EQ(g_vivos, 0);
    EXPECT_EQ(General::MT(), MTLleno());
    EXPECT_EQ(General::BT(), BTLleno());
}

// A new calculation of a level starts its calculation values, which hold
// what its steps keep of their boxes, at their initial state; the other
// level, the wizard state, the flag pairs and the kept option values are
// left alone. (What the screens then show: the walk-through tests.) With
// every screen marked to be read from the project, as the browser marks a
// calculation it reopens, the row in progress is the reopened one.
TEST_F(EstadoAsistente, ANewCalculationStartsTheValuesOfItsLevelOnly) {
    // The fixture does not reset the calculation values, so this object does. As a destructor it
    // also runs when an ASSERT leaves the test early, and later tests do not find the numbers set
    // below.
    struct Restaurar {
        ~Restaurar() {
            Calculos::BT() = {};
            Calculos::MT() = {};
        }
    } restaurar;
    // Puts values into both levels, directly and in the nested kept boxes, so that a reset which
    // forgets the nested part is caught too. It is a lambda because the test needs the filled
    // state twice.
    const auto llenar = [] {
        Calculos::BT().dblLongitudBT = 45;
        Guardados::BT& bt = Calculos::BT().guardados;
        bt.motor[1] = 30;
        bt.alimentacion.corrienteNominal = 63;
        bt.carga.corriente = 25;
        bt.eficiencia.horasUtilizacion = 4000;
        bt.longitudEnterrado = 45;
        bt.seccionElegida = 16;
        bt.caidaAdmisible.permanente = 3;
        Calculos::MT().dblLongitudMT = 800;
        Calculos::MT().guardados.longitudConductor = 800;
        Calculos::MT().guardados.caidaAdmisible.permanente = 5;
    };
    llenar();
    General::BT() = BTLleno();
    General::MT() = MTLleno();
    MarcarTodo();
    const auto valores = ValoresGuardados();
    const Calculos::ValoresMT mt = Calculos::MT();

    General::Nuevo_Calculo_BT();

    Calculos::ValoresBT btNuevo;
    // The expected result is a default object except for the row in progress: MarcarTodo set the
    // load flag of every screen, so the call counts as reopening and takes 77 from the wizard
    // state.
    btNuevo.savedCalculationId = BTLleno().intCalculoIdBT;
    EXPECT_EQ(Calculos::BT(), btNuevo);
    EXPECT_EQ(Calculos::MT(), mt);
    EXPECT_EQ(General::BT(), BTLleno());
    EXPECT_EQ(General::MT(), MTLleno());
    EXPECT_EQ(ValoresGuardados(), valores);
    EXPECT_TRUE(Formularios::Hay_Pantalla_Marcada(Nivel::BT));

    // The first half emptied the low-voltage values; they are filled again so that the
    // medium-voltage start has something in the other level that it could wrongly clear.
    llenar();
    const Calculos::ValoresBT bt = Calculos::BT();
    General::Nuevo_Calculo_MT();

    Calculos::ValoresMT mtNuevo;
    mtNuevo.savedCalculationId = MTLleno().intCalculoIdMT;
    EXPECT_EQ(Calculos::MT(), mtNuevo);
    EXPECT_EQ(Calculos::BT(), bt);
}

// A new calculation of a level starts on no calculation row, unless the
// browser is reopening a calculation of that level: it has marked a screen
// of the level to be read from the project (a screen only visited does not
// count), and the reopened row is then the row in progress. Each new
// calculation tells the windows that follow its level, and no other.
TEST_F(EstadoAsistente, ANewCalculationStartsOnTheRowItReopens) {
    using notices::Change;
    // Besides the calculation values, it puts back the wizard state and the flag pairs, since
    // tests outside this fixture use the same screen records without its SetUp.
    struct Restaurar {
        ~Restaurar() {
            Calculos::BT() = {};
            Calculos::MT() = {};
            General::BT() = {};
            General::MT() = {};
            for (Nivel n : {Nivel::BT, Nivel::MT})
                for (auto* p : Formularios::Pantallas(n)) p->bolVisitado = p->bolCargarBD = false;
        }
    } restaurar;
    struct Caso {
        const char* nombre;
        Nivel nivel;           // the level whose calculation starts
        const char* pantalla;  // the screen marked, nullptr: none
        bool cargar;           // marked to be read from the project, besides visited
        int fila;              // the row in progress afterwards
    };
    // Four situations for each level: nothing marked, visited only, marked to load, and marked to
    // load on the other level. Only the third gives a row other than 0: 77 for low voltage and 12
    // for medium, the ids the filled states carry.
    const Caso casos[] = {
        {"low voltage, nothing marked", Nivel::BT, nullptr, false, 0},
        {"low voltage, a screen visited", Nivel::BT, "frmBTPantalla16", false, 0},
        {"low voltage, reopening", Nivel::BT, "frmBTPantalla16", true, 77},
        {"low voltage, the other level reopening", Nivel::BT, "frmMTPantalla09", true, 0},
        {"medium voltage, nothing marked", Nivel::MT, nullptr, false, 0},
        {"medium voltage, a screen visited", Nivel::MT, "frmMTPantalla09", false, 0},
        {"medium voltage, reopening", Nivel::MT, "frmMTPantalla09", true, 12},
        {"medium voltage, the other level reopening", Nivel::MT, "frmBTPantalla16", true, 0},
    };
    // The watches are tied to this object and end with it, so the callbacks, which hold a
    // reference to dichos, are not called by announcements in later tests.
    QObject vigia;
    std::vector<Change> dichos;
    for (Change c : {Change::CalculationBT, Change::CalculationMT})
        notices::Watch(&vigia, c, [&dichos, c] { dichos.push_back(c); });
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // The marks of the previous case would otherwise remain. After "low voltage, reopening",
        // for instance, the next case would still find a low-voltage screen to load and give 77
        // instead of 0.
        for (Nivel n : {Nivel::BT, Nivel::MT})
            for (auto* p : Formularios::Pantallas(n)) p->bolVisitado = p->bolCargarBD = false;
        if (k.pantalla) {
            // The visited flag is set in every case that names a screen; bolCargarBD alone
            // separates a reopened calculation from one whose screen was merely seen.
            Formularios::Pantalla(QLatin1String(k.pantalla)).bolVisitado = true;
            Formularios::Pantalla(QLatin1String(k.pantalla)).bolCargarBD = k.cargar;
        }
        General::BT() = BTLleno();  // reopened from row 77
        General::MT() = MTLleno();  // reopened from row 12
        // 5 and 6 are not among the expected results (0, 77, 12), so they reveal whether a level
        // was written at all. The level that does not start has to keep its number.
        Calculos::BT().savedCalculationId = 5;
        Calculos::MT().savedCalculationId = 6;
        // Emptied as the last step before the call, so the list holds just what the new
        // calculation itself announces.
        dichos.clear();

        if (k.nivel == Nivel::BT)
            General::Nuevo_Calculo_BT();
        else
            General::Nuevo_Calculo_MT();

        // In "low voltage, reopening" the low-voltage row goes from 5 to 77 and the medium-voltage
        // one stays 6; in "low voltage, nothing marked" it goes from 5 to 0.
        EXPECT_EQ(Calculos::BT().savedCalculationId, k.nivel == Nivel::BT ? k.fila : 5);
        EXPECT_EQ(Calculos::MT().savedCalculationId, k.nivel == Nivel::MT ? k.fila : 6);
        // The restore key stays as it is.
        EXPECT_EQ(General::BT().intCalculoIdBT, 77);
        EXPECT_EQ(General::MT().intCalculoIdMT, 12);
        // Compares the whole list, so a second announcement of the same change fails as surely as
        // one for the other level.
        EXPECT_EQ(dichos, std::vector<Change>{k.nivel == Nivel::BT ? Change::CalculationBT : Change::CalculationMT});
    }
}

// Starts from the fullest situation, all flags set and an engine on each level, and shows that the
// two end procedures together are enough to bring both levels back to nothing.
TEST_F(EstadoAsistente, MainWindowLoadLeavesEveryPairFalseAndNoEngine) {
    MarcarTodo();
    General::Nuevo_Motor_BT();
    General::Nuevo_Motor_MT();

    General::Finalizar_Calculo_BT();
    General::Finalizar_Calculo_MT();

    EXPECT_FALSE(Formularios::Hay_Pantalla_Marcada(Nivel::BT));
    EXPECT_FALSE(Formularios::Hay_Pantalla_Marcada(Nivel::MT));
    EXPECT_FALSE(Calculos::objCalculoBT);
    EXPECT_FALSE(Calculos::objCalculoMT);
    EXPECT_EQ(g_vivos, 0);
}

// Low voltage clears the visited flags first and medium voltage the load flags first, so each
// procedure is seen leaving the other flag of the pair alone.
TEST_F(EstadoAsistente, VisitedAndLoadFlagsAreClearedSeparately) {
    MarcarTodo();
    General::Limpiar_Visitados_BT();
    for (auto* p : Formularios::Pantallas(Nivel::BT)) EXPECT_TRUE(!p->bolVisitado && p->bolCargarBD);
    General::Limpiar_Cargar_BT();
    for (auto* p : Formularios::Pantallas(Nivel::BT)) EXPECT_TRUE(!p->bolVisitado && !p->bolCargarBD);

    General::Limpiar_Cargar_MT();
    for (auto* p : Formularios::Pantallas(Nivel::MT)) EXPECT_TRUE(p->bolVisitado && !p->bolCargarBD);
    General::Limpiar_Visitados_MT();
    EXPECT_FALSE(Formularios::Hay_Pantalla_Marcada(Nivel::MT));
}

TEST_F(EstadoAsistente, DataGivenFlagsAreClearedAsAGroup) {
    General::BT() = BTLleno();
    General::MT() = MTLleno();

    General::Limpiar_Datos_Dados_BT();
    General::Limpiar_Datos_Dados_MT();

    General::EstadoBT bt = BTLleno();
    static_cast<General::DatosDadosBT&>(bt) = {};
    EXPECT_EQ(General::BT(), bt);
    // The flags are also named one by one. If one of them were moved to another group and no
    // longer cleared, the comparison above would still hold, because both sides would keep it;
    // this check would fail.
    EXPECT_FALSE(General::BT().bolMotorElectricoBT || General::BT().bolAgrupamientoTipo1BT ||
                 General::BT().bolAgrupamientoTipo2BT || General::BT().bolCaidaTensionTipo1BT ||
                 General::BT().bolCaidaTensionTipo2BT);
    EXPECT_TRUE(General::BT().bolCalculoSimplificadoBT);  // the start command sets the mode itself
    General::EstadoMT mt = MTLleno();
    static_cast<General::DatosDadosMT&>(mt) = {};
    EXPECT_EQ(General::MT(), mt);
}

TEST_F(EstadoAsistente, NewEngineReplacesTheOldOneAndClearsTheDataGivenFlags) {
    General::BT() = BTLleno();
    ASSERT_TRUE(General::Nuevo_Motor_BT());
    // A weak pointer watches the first engine without owning it. A shared copy would keep that
    // engine alive, and the test could not see that replacing it destroys it.
    std::weak_ptr<_Cls_Calc> primero = Calculos::objCalculoBT;
    // The first creation cleared the data-given flags; they are set again so that the second
    // creation has something to clear.
    General::BT() = BTLleno();

    // The first screen loaded a second time (forward, back, forward).
    ASSERT_TRUE(General::Nuevo_Motor_BT());

    EXPECT_TRUE(primero.expired());
    EXPECT_EQ(g_vivos, 1);
    General::EstadoBT esperado = BTLleno();
    static_cast<General::DatosDadosBT&>(esperado) = {};
    EXPECT_EQ(General::BT(), esperado);

    General::MT() = MTLleno();
    ASSERT_TRUE(General::Nuevo_Motor_MT());
    // One engine per level: creating the medium-voltage one does not replace the low-voltage one.
    EXPECT_EQ(g_vivos, 2);
    EXPECT_FALSE(General::MT().bolMotorElectricoMT || General::MT().bolAgrupamientoMT ||
                 General::MT().bolCaidaTensionMT);
}

TEST_F(EstadoAsistente, FailedEngineCreationKeepsTheOldObjectAndTheFlags) {
    ASSERT_TRUE(General::Nuevo_Motor_BT());
    // Only the address is kept, to check that the same object is still in place after the failure;
    // ownership stays with objCalculoBT.
    auto anterior = Calculos::objCalculoBT.get();
    General::BT() = BTLleno();
    // Both ways to an engine are closed: the factory is unregistered and the component folder
    // becomes an empty directory. TearDown sets the folder back, since this directory disappears
    // with the test.
    tcom::unregisterFactory(kClsCalcClassName);
    QTemporaryDir vacia;
    tcom::setComponentFolder(vacia.path().toStdString());

    // The order inside the creation matters here: the old engine may be dropped and the flags
    // cleared only once the new object exists, or a failure would leave the level without an
    // engine and without its marks.
    EXPECT_FALSE(General::Nuevo_Motor_BT());
    EXPECT_EQ(Calculos::objCalculoBT.get(), anterior);
    EXPECT_EQ(General::BT(), BTLleno());
}

TEST_F(EstadoAsistente, EndClosesTheLevelsDialogsWithoutAcceptingThem) {
    QMdiArea area;
    auto* agrupamiento = new QDialog;
    bool aceptado = false;
    QObject::connect(agrupamiento, &QDialog::accepted, [&] { aceptado = true; });
    // The MDI area wraps the dialog in a subwindow of its own, so closing this dialog has to
    // remove the frame as well; the second dialog is a plain top-level window. Both kinds must go.
    QMdiSubWindow* sub = area.addSubWindow(agrupamiento);
    sub->show();
    auto* caida = new QDialog;
    caida->show();
    auto* motorMT = new QDialog;
    motorMT->show();
    // A QPointer turns null when its object is destroyed, so these can be tested after the end,
    // when the raw pointers may no longer be used.
    QPointer<QWidget> pSub(sub), pAgr(agrupamiento), pCaida(caida), pMotor(motorMT);
    General::Registrar_Dialogo(Nivel::BT, agrupamiento);
    General::Registrar_Dialogo(Nivel::BT, caida);
    General::Registrar_Dialogo(Nivel::BT, caida);  // registering twice keeps one entry
    General::Registrar_Dialogo(Nivel::MT, motorMT);
    EXPECT_EQ(General::Dialogos_Abiertos(Nivel::BT).size(), 2);

    General::Finalizar_Calculo_BT();
    // The dialogs are checked only after pending deletions have been carried out, because a
    // deletion put off with deleteLater would still leave them alive when the end procedure
    // returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(pAgr);
    EXPECT_FALSE(pSub);
    EXPECT_FALSE(pCaida);
    EXPECT_FALSE(aceptado);
    // An ASSERT, because the next line uses the pointer: the end of low voltage must leave the
    // medium-voltage dialog both alive and visible.
    ASSERT_TRUE(pMotor);
    EXPECT_TRUE(pMotor->isVisible());
    EXPECT_TRUE(General::Dialogos_Abiertos(Nivel::BT).isEmpty());

    General::Finalizar_Calculo_MT();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pMotor);
}

// The dialog is deleted directly, without telling the registry. The list must notice by itself, or
// the end procedure would later act on a dangling pointer.
TEST_F(EstadoAsistente, DialogDeletedEarlierDropsOutOfTheRegistry) {
    auto* d = new QDialog;
    General::Registrar_Dialogo(Nivel::BT, d);
    delete d;
    EXPECT_TRUE(General::Dialogos_Abiertos(Nivel::BT).isEmpty());
    General::Finalizar_Calculo_BT();  // nothing left to close: no crash
}

TEST(Breadcrumb, TitlesOutsideTheFifteenStepsAreNeitherReadNorStored) {
    General::TitulosPaso t;
    // Index 14 is the last of the fifteen. Writing at 15 or -1 is ignored, reading there gives an
    // empty text, and the final loop shows that entries 0 to 13 were not touched by the refused
    // writes.
    General::Guardar_Titulo_Paso(t, 14, QStringLiteral("Último"));
    General::Guardar_Titulo_Paso(t, 15, QStringLiteral("Fuera"));
    General::Guardar_Titulo_Paso(t, -1, QStringLiteral("Fuera"));
    EXPECT_EQ(General::Titulo_Paso(t, 14), QStringLiteral("Último"));
    EXPECT_EQ(General::Titulo_Paso(t, 15), QString());
    EXPECT_EQ(General::Titulo_Paso(t, -1), QString());
    for (int i = 0; i < 14; ++i) EXPECT_TRUE(General::Titulo_Paso(t, i).isEmpty());
}

// --- flag pairs and kept values --------------------------------------------------

struct PantallaEsperada {
    const char* nombre;
    // The order counts, since it is compared position by position. An empty list stands for a
    // screen that has its flag pair but keeps no values.
    std::vector<const char*> claves;
};

TEST(Formularios, EveryScreenWithItsKeysInClearingAndSaveOrder) {
    const std::vector<PantallaEsperada> bt = {
        {"frmBTPantalla03", {"Option1", "Option2"}},
        {"frmBTPantalla04", {"Option1"}},
        {"frmBTPantalla05", {"Option1"}},
        {"frmBTPantalla08", {"Option1"}},
        {"frmBTPantalla11", {"Option1"}},
        {"frmBTPantalla12", {"Option1"}},
        {"frmBTPantalla13", {"Option1"}},
        {"frmBTPantallaCondicionesUtilizacion", {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Combo6"}},
        {"frmBTPantalla14", {"Col", "Row"}},
        {"frmBTPantalla16", {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6"}},
        {"frmBTPantalla17", {"Check1", "Check2", "Option1"}},
        {"frmBTPantallaMotorElectrico", {"Option1", "Option2", "Option3"}},
        {"frmBTPantalla19", {"Check1", "Check2", "Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Option1"}},
        {"frmBTPantalla20", {"Check1", "Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Option1"}},
        {"frmBTPantalla21", {"Combo1", "Combo2", "Combo3", "Combo4", "Option1", "_Option2"}},
        {"frmBTPantallaCaidaTensionAdmisible", {}},
        {"frmBTPantalla23", {}},
        {"frmBTPantalla24", {"Combo1", "Combo2", "Combo3", "Combo4"}},
    };
    const std::vector<PantallaEsperada> mt = {
        {"frmMTPantalla01", {"Option1", "Option2"}},
        {"frmMTPantalla02", {"Option1"}},
        {"frmMTPantalla03", {"Option1"}},
        {"frmMTPantalla04", {"Col", "Row"}},
        {"frmMTPantalla06", {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6"}},
        {"frmMTPantalla07", {"Check1", "Check2", "Option1"}},
        {"frmMTPantallaMotorElectrico", {"Option1", "Option2", "Option3"}},
        {"frmMTPantalla09", {"Check1", "Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "ComboPE", "ComboKV"}},
        {"frmMTPantallaAgrupamiento", {"Combo1", "Combo2", "Combo3", "Combo4", "Option1", "_Option2"}},
        {"frmMTPantallaCaidaTensionAdmisible", {}},
    };
    for (auto [nivel, esperadas] : {std::pair{Nivel::BT, bt}, std::pair{Nivel::MT, mt}}) {
        const auto pantallas = Formularios::Pantallas(nivel);
        // Stops the test when the counts differ, because the loop below uses the same index in
        // both lists.
        ASSERT_EQ(pantallas.size(), esperadas.size());
        for (size_t i = 0; i < esperadas.size(); ++i) {
            EXPECT_EQ(pantallas[i]->Nombre(), QString::fromLatin1(esperadas[i].nombre));
            QStringList claves;
            for (const auto& v : pantallas[i]->Definicion().valores) claves << v.datoId;
            QStringList esperadasClaves;
            for (const char* c : esperadas[i].claves) esperadasClaves << QString::fromLatin1(c);
            EXPECT_EQ(claves, esperadasClaves) << esperadas[i].nombre;
            // Compares addresses: the lookup by name must give the very record of the list, not a
            // copy, or flags set through one would not be seen through the other.
            EXPECT_EQ(pantallas[i], &Formularios::Pantalla(QString::fromLatin1(esperadas[i].nombre)));
        }
    }
    // The 18 low-voltage and 10 medium-voltage screens together.
    EXPECT_EQ(Formularios::Definiciones().size(), 28u);
}

TEST(Formularios, KeysThatAreNotTheControlName) {
    const auto* mt09 = Formularios::Pantalla("frmMTPantalla09").Definicion().Buscar("ComboPE");
    ASSERT_TRUE(mt09);
    EXPECT_EQ(mt09->control, "CmbProfundidadEnterrado");
    EXPECT_EQ(Formularios::Pantalla("frmMTPantalla09").Definicion().Buscar("ComboKV")->control, "CmbKv");
    for (const char* dialogo : {"frmBTPantalla21", "frmMTPantallaAgrupamiento"}) {
        const auto& d = Formularios::Pantalla(dialogo).Definicion();
        EXPECT_EQ(d.Buscar("_Option2")->control, "Option2");
        // The four keys share the control name Combo1 and differ by element, counted from 0: key
        // Combo3, for example, is element 2. Finding the control therefore takes both the name and
        // the element.
        for (int i = 0; i < 4; ++i) {
            const auto* v = d.Buscar(QStringLiteral("Combo%1").arg(i + 1));
            EXPECT_EQ(v->control, "Combo1");
            EXPECT_EQ(v->elemento, i);
        }
    }
    EXPECT_EQ(Formularios::Pantalla("frmBTPantalla14").Definicion().Buscar("Row")->tipo, Formularios::TipoValor::Fila);
}

TEST(Formularios, FirstVisitDefaults) {
    struct Caso {
        const char* pantalla;
        const char* clave;
        int defecto;
    };
    const Caso casos[] = {
        {"frmBTPantalla03", "Option1", 0}, {"frmBTPantalla03", "Option2", 3},
        {"frmBTPantalla13", "Option1", 0}, {"frmBTPantallaCondicionesUtilizacion", "Combo6", 0},
        {"frmBTPantalla14", "Col", 0},     {"frmBTPantalla14", "Row", 1},
        {"frmBTPantalla16", "Option1", 3}, {"frmBTPantalla16", "Option2", 1},
        {"frmBTPantalla16", "Option3", 1}, {"frmBTPantalla16", "Option4", 1},
        {"frmBTPantalla16", "Option5", 1}, {"frmBTPantalla16", "Option6", 6},
        {"frmBTPantalla17", "Check2", 0},  {"frmBTPantalla19", "Combo1", 6},
        {"frmBTPantalla19", "Combo4", 1},  {"frmBTPantalla19", "Combo5", 0},
        {"frmBTPantalla20", "Combo1", 2},  {"frmBTPantalla20", "Option1", 0},
        {"frmMTPantalla01", "Option2", 0}, {"frmMTPantalla04", "Row", 1},
        {"frmMTPantalla06", "Option1", 3}, {"frmMTPantalla06", "Option6", 6},
        {"frmMTPantalla07", "Option1", 0}, {"frmMTPantallaMotorElectrico", "Option3", 0},
        {"frmMTPantalla09", "Combo1", 6},  {"frmMTPantalla09", "Combo2", 2},
    };
    for (const auto& c : casos) {
        auto& p = Formularios::Pantalla(c.pantalla);
        // The value is moved away from its default first; otherwise a Restablecer that does
        // nothing would pass wherever the record already held the default.
        ASSERT_TRUE(p.Asignar(c.clave, 9));
        p.Restablecer();
        EXPECT_EQ(p.Valor(c.clave), c.defecto) << c.pantalla << " " << c.clave;
    }
}

TEST(Formularios, ResetLeavesValuesTheScreenDecidesItself) {
    struct Caso {
        const char* pantalla;
        const char* clave;
    };
    // These keys have no default that Restablecer applies: the -1 assigned below must survive it,
    // whereas the keys of the previous test go back to a fixed number.
    const Caso casos[] = {{"frmBTPantallaMotorElectrico", "Option2"},
                          {"frmBTPantalla21", "_Option2"},
                          {"frmBTPantalla21", "Combo3"},
                          {"frmBTPantalla24", "Combo1"},
                          {"frmMTPantalla09", "ComboPE"},
                          {"frmMTPantallaAgrupamiento", "Option1"}};
    for (const auto& c : casos) {
        auto& p = Formularios::Pantalla(c.pantalla);
        ASSERT_TRUE(p.Asignar(c.clave, -1));
        p.Restablecer();
        EXPECT_EQ(p.Valor(c.clave), -1) << c.pantalla << " " << c.clave;
    }
}

TEST(Formularios, KeptValuesAreSixteenBitIntegersUnderKnownKeys) {
    auto& p = Formularios::Pantalla("frmBTPantalla19");
    // 32767 is the largest 16-bit value and is accepted; one more, or one below -32768, is refused
    // without wrapping round, and the earlier value stays. An unknown key is refused too and reads
    // as 0.
    EXPECT_TRUE(p.Asignar("Combo2", 32767));
    EXPECT_EQ(p.Valor("Combo2"), 32767);
    EXPECT_FALSE(p.Asignar("Combo2", 32768));
    EXPECT_FALSE(p.Asignar("Combo2", -32769));
    EXPECT_EQ(p.Valor("Combo2"), 32767);
    EXPECT_FALSE(p.Asignar("Combo9", 1));
    EXPECT_EQ(p.Valor("Combo9"), 0);
    EXPECT_FALSE(p.Tiene("Text1"));  // numbers live in the calculation values

    struct Caso {
        const char* texto;
        bool ok;
        int valor;
    };
    // Outer spaces and a sign are accepted, but the text must be a whole number: "1,5" and even
    // "2.0" are refused. "70000" is a whole number that does not fit in 16 bits.
    const Caso casos[] = {{"3", true, 3}, {" -1 ", true, -1}, {"+2", true, 2},     {"abc", false, 0},
                          {"", false, 0}, {"1,5", false, 0},  {"70000", false, 0}, {"2.0", false, 0}};
    for (const auto& c : casos) {
        // 44 is put in before each case, so a refused text can be told from one read as 0: after
        // "abc" the value must still be 44.
        p.Asignar("Option1", 44);
        EXPECT_EQ(p.Asignar_Texto("Option1", c.texto), c.ok) << c.texto;
        EXPECT_EQ(p.Valor("Option1"), c.ok ? c.valor : 44) << c.texto;
    }
}

TEST(Formularios, UnknownScreenGetsADetachedRecord) {
    for (Nivel n : {Nivel::BT, Nivel::MT})
        for (auto* p : Formularios::Pantallas(n)) p->bolVisitado = p->bolCargarBD = false;
    // The two lookups differ for an unknown name: Buscar_Pantalla gives null, while Pantalla
    // always gives a usable reference, here to a record with no keys that belongs to neither
    // level.
    EXPECT_EQ(Formularios::Buscar_Pantalla("frmNoExiste"), nullptr);
    auto& suelta = Formularios::Pantalla("frmNoExiste");
    suelta.bolVisitado = true;
    EXPECT_FALSE(suelta.Asignar("Option1", 1));
    EXPECT_FALSE(Formularios::Hay_Pantalla_Marcada(Nivel::BT));
    EXPECT_FALSE(Formularios::Hay_Pantalla_Marcada(Nivel::MT));
    // A mark left on one unknown screen must not show up under another unknown name.
    EXPECT_FALSE(Formularios::Pantalla("frmOtraQueNoExiste").bolVisitado);
    EXPECT_FALSE(Formularios::Nombres_Pantallas(Nivel::BT).contains("frmNoExiste"));
    EXPECT_EQ(Formularios::Nombres_Pantallas(Nivel::BT).size(), 18);
    EXPECT_EQ(Formularios::Nombres_Pantallas(Nivel::MT).size(), 10);
}

// Follows Option6 through a cancelled calculation: 6 on the first visit, 2 once chosen, still 2
// after the end, which clears only the flags, and 6 again when the unvisited screen is loaded and
// reset.
TEST(Formularios, ScreenLeftAndShownAgainAfterCancelShowsDefaults) {
    auto& p = Formularios::Pantalla("frmBTPantalla16");
    p.Restablecer();  // first visit
    p.Asignar("Option6", 2);
    p.bolVisitado = true;  // left with Anterior
    EXPECT_EQ(p.Valor("Option6"), 2);
    General::Finalizar_Calculo_BT();  // Cancelar
    EXPECT_FALSE(p.bolVisitado);
    EXPECT_EQ(p.Valor("Option6"), 2);  // kept until the next unvisited load
    p.Restablecer();
    EXPECT_EQ(p.Valor("Option6"), 6);
}

// A change is told to the living watchers of that change, in the order they
// asked; a window destroyed before or during an announcement is not told.
TEST(Avisos, ReachTheLivingWatchersInOrder) {
    using notices::Change;
    std::vector<QString> dichos;
    // Held by pointer so that the test can choose when each watcher is destroyed: cerrado before
    // the announcement, segundo in the middle of it.
    auto primero = std::make_unique<QObject>();
    auto segundo = std::make_unique<QObject>();
    auto cerrado = std::make_unique<QObject>();
    auto otro = std::make_unique<QObject>();
    notices::Watch(primero.get(), Change::Projects, [&] {
        dichos.push_back(QStringLiteral("primero"));
        // Destroys a watcher whose turn is still to come in the running announcement, so Announce
        // has to check that each one is alive just before calling it, not once at the start.
        segundo.reset();  // closed by the first one's action
    });
    notices::Watch(segundo.get(), Change::Projects, [&] { dichos.push_back(QStringLiteral("segundo")); });
    notices::Watch(cerrado.get(), Change::Projects, [&] { dichos.push_back(QStringLiteral("cerrado")); });
    notices::Watch(otro.get(), Change::Prices, [&] { dichos.push_back(QStringLiteral("precios")); });
    cerrado.reset();

    notices::Announce(Change::Projects);
    // Neither the watcher closed earlier nor the one closed during the round has spoken, and the
    // one that follows prices is not told about projects.
    EXPECT_EQ(dichos, std::vector<QString>{QStringLiteral("primero")});
    dichos.clear();
    notices::Announce(Change::Prices);
    EXPECT_EQ(dichos, std::vector<QString>{QStringLiteral("precios")});
    dichos.clear();
    primero.reset();
    otro.reset();
    // With all the watchers gone, announcing either change must simply do nothing.
    notices::Announce(Change::Projects);
    notices::Announce(Change::Prices);
    EXPECT_TRUE(dichos.empty());
}

}  // namespace
