// The first steps of the low-voltage wizard driven as a user does: the two
// starts, every installation route to its method screen and what it hands the
// engine, the breadcrumb forward and back, Cancelar, and the conditions of use.
#include <QAction>
#include <QGroupBox>
#include <QMdiArea>

#include "frmbtpantallamotorelectrico.h"
#include "test_wizard_comun.h"

using namespace wt;
using Formularios::Pantalla;

namespace {

// These names are QString because they are compared with Nombre_Actual(). The route table further
// down needs plain character pointers, so it has its own set of names, such as kP03 for the same
// screen as k03.
const QString k02 = QStringLiteral("frmBTPantalla02");
const QString k03 = QStringLiteral("frmBTPantalla03");
const QString kCond = QStringLiteral("frmBTPantallaCondicionesUtilizacion");
const QString k14 = QStringLiteral("frmBTPantalla14");
const QString kTitulo03 = QStringLiteral("Selección tipo de instalación y red");
const QString kErrorPantalla = QStringLiteral("Se ha producido un error; la pantalla no existe.");

// Adds nothing to Asistente. It only gives these tests their own suite name while they share the
// fixture's start, click and lookup helpers.
class WizardBT : public Asistente {};

// --- starts ------------------------------------------------------------------------------

TEST_F(WizardBT, SimplifiedStartShowsTheNoticeThenTheFirstStepWithAnterior) {
    Iniciar_Simplificado();
    EXPECT_EQ(Nombre_Actual(), k02);
    EXPECT_EQ(Control<QLabel>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Este cálculo simplificado no considera el valor de la corriente de cortocircuito en el "
                             "lugar de la instalación, ni las corrientes armónicas, ni las influencias externas."));
    EXPECT_EQ(Control<QLabel>(QStringLiteral("Image1"))->text(), QStringLiteral("Advertencia"));
    // The notice alone must not create an engine or lock the menu. The count goes from 0 here to 1
    // when Aceptar opens the first step, and mnuBaja is disabled at that same moment.
    EXPECT_EQ(MotorGrabador::Creados(), 0);
    EXPECT_TRUE(Menu_Habilitado(QStringLiteral("mnuBaja")));

    Clic("imgAceptar");
    ASSERT_EQ(Nombre_Actual(), k03);
    EXPECT_EQ(MotorGrabador::Creados(), 1);
    ASSERT_NE(MotorBT(), nullptr);
    // The whole list is compared, so an additional member, a missing one or a different order
    // fails here, not just a wrong value.
    EXPECT_EQ(MotorBT()->Miembros(), (std::vector<std::string>{"CalculoSimplificado", "DebugFile", "NombreFileDebug"}));
    // The recorder returns values as text, with a set flag as "-1" and a cleared one as "0".
    // DebugFile shows both forms: "0" here, and "-1" in the complete start with the debug menu
    // checked.
    EXPECT_EQ(MotorBT()->Ultimo("CalculoSimplificado"), "-1");
    EXPECT_EQ(MotorBT()->Ultimo("DebugFile"), "0");
    EXPECT_EQ(MotorBT()->Ultimo("NombreFileDebug"), "Debug Baja Tensión.doc");
    EXPECT_FALSE(Menu_Habilitado(QStringLiteral("mnuBaja")));
    EXPECT_TRUE(Control<BotonImagen>(QStringLiteral("imgAnterior"))->isVisible());
    // The way back is kept on the screen object. The imgAnterior click further down has to land on
    // this name.
    EXPECT_EQ(asistente::Objeto_Pantalla(k03).strfrmAnterior, k02);
    EXPECT_EQ(Migas(), QStringList{kTitulo03});
    EXPECT_EQ(Resaltada(), 0);
    // The defaults of a first visit: installation 0 and network 3. The later tests that click
    // nothing in Option2 rely on network 3, which is sent as CA4C.
    EXPECT_EQ(Opcion_Elegida("Option1"), 0);
    EXPECT_EQ(Opcion_Elegida("Option2"), 3);

    // Back to the notice, and Aceptar again: a new engine object.
    Clic("imgAnterior");
    EXPECT_EQ(Nombre_Actual(), k02);
    // A screen is marked as visited when it is left, and leaving it by Anterior counts too. A
    // refused move does not mark it, as the insulator and unknown-screen tests check.
    EXPECT_TRUE(Pantalla(k03).bolVisitado);
    Clic("imgAceptar");
    EXPECT_EQ(Nombre_Actual(), k03);
    EXPECT_EQ(MotorGrabador::Creados(), 2);
}

TEST_F(WizardBT, CompleteStartHidesAnteriorAndKeepsTheEngineComplete) {
    QAction* debug = mdi->Menu(QStringLiteral("Menu_Debug"));
    ASSERT_NE(debug, nullptr);
    // This has to come before the start, because the complete start opens the first step directly
    // and the engine has its DebugFile value by then.
    debug->setChecked(true);
    Iniciar_Completo();
    ASSERT_EQ(Nombre_Actual(), k03);
    EXPECT_FALSE(Control<BotonImagen>(QStringLiteral("imgAnterior"))->isVisible());
    EXPECT_TRUE(Control<BotonImagen>(QStringLiteral("imgSiguiente"))->isVisible());
    ASSERT_NE(MotorBT(), nullptr);
    // A complete calculation is told to the engine by silence: CalculoSimplificado is not set at
    // all, rather than set to "0".
    EXPECT_FALSE(MotorBT()->Fijado("CalculoSimplificado"));
    EXPECT_EQ(MotorBT()->Ultimo("DebugFile"), "-1");
    EXPECT_FALSE(Menu_Habilitado(QStringLiteral("mnuBaja")));
    EXPECT_EQ(Control<QRadioButton>(QStringLiteral("Option1(0)"))->text(), QStringLiteral("Instalación aérea"));
    EXPECT_EQ(Control<QRadioButton>(QStringLiteral("Option2(3)"))->text(),
              QStringLiteral("Corriente alterna trifásica con neutro"));
    EXPECT_EQ(Control<QGroupBox>(QStringLiteral("Frame1"))->title(), QStringLiteral("Tipo de instalación"));
    EXPECT_EQ(Control<QGroupBox>(QStringLiteral("Frame2"))->title(), QStringLiteral("Tipo de red"));
}

TEST_F(WizardBT, TheMainWindowMenuStartsBothCalculations) {
    mdi->Menu(QStringLiteral("mnuBajaSimplificado"))->trigger();
    EXPECT_EQ(Nombre_Actual(), k02);
    EXPECT_TRUE(General::BT().bolCalculoSimplificadoBT);
    // Closes the notice before the other entry is triggered, so the second start begins from an
    // empty area. Starting over an open notice has its own test below.
    Clic("imgCancelar");
    mdi->Menu(QStringLiteral("mnuBajaCompleto"))->trigger();
    EXPECT_EQ(Nombre_Actual(), k03);
    // The first half of the test left this flag true, so the complete start has to write false
    // itself and not merely leave it alone.
    EXPECT_FALSE(General::BT().bolCalculoSimplificadoBT);
    EXPECT_FALSE(mdi->Menu(QStringLiteral("mnuBaja"))->isEnabled());
    // The screen is a child window of the main window, in front.
    auto* sub = qobject_cast<QMdiSubWindow*>(Actual()->parentWidget());
    // The cast yields null if the parent is some other kind of widget, and the next two checks
    // dereference sub, so the test must stop here in that case.
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), mdi->Area());
    EXPECT_EQ(sub->windowTitle(), QStringLiteral("Corvana - Tarvix 2.0"));
}

// Each low-voltage start from the menu (the project browser reopens through
// the same entries) begins a new calculation: nothing of the calculation
// values before is left, and the motor dialog opens on its defaults.
TEST_F(WizardBT, EachStartBeginsWithoutTheValuesOfTheCalculationBefore) {
    // bolInicializar() returns a reference to state that outlives the test. The destructor lowers
    // the flag however the test is left, so later tests do not find it raised.
    struct Motor {
        ~Motor() { FrmBTPantallaMotorElectrico::bolInicializar() = false; }
    } motor;
    for (const char* menu : {"mnuBajaSimplificado", "mnuBajaCompleto"}) {
        SCOPED_TRACE(menu);
        // Three values are moved away from their defaults on each pass. Without this the
        // comparison below could pass on values that no start had cleared.
        Calculos::BT().dblLongitudBT = 45;
        Calculos::BT().dblCorrienteBT = 80;
        Calculos::BT().strCableBT = QStringLiteral("KLDQ4C");
        // Lowered on each pass so that the true expected below can only come from this start.
        // Otherwise the second menu entry would pass on what the first one left behind.
        FrmBTPantallaMotorElectrico::bolInicializar() = false;
        mdi->Menu(QString::fromLatin1(menu))->trigger();
        // Comparing with a freshly value-initialised ValoresBT covers the other members its
        // operator compares, not only the three set above.
        EXPECT_EQ(Calculos::BT(), Calculos::ValoresBT{});
        EXPECT_TRUE(FrmBTPantallaMotorElectrico::bolInicializar());
        // Ends the calculation so that the next pass starts from a closed wizard with the menu
        // enabled again.
        Clic("imgCancelar");
    }
}

// A user can do this because the notice leaves mnuBaja enabled. The second start has to unload the
// notice itself, since no Cancelar comes between the two.
TEST_F(WizardBT, StartingTheCompleteCalculationOverTheNoticeLeavesOneScreen) {
    Iniciar_Simplificado();
    Iniciar_Completo();
    EXPECT_EQ(Nombre_Actual(), k03);
    EXPECT_EQ(asistente::Cargada(k02), nullptr);
}

TEST_F(WizardBT, CancelarEndsTheCalculationOnTheNoticeAndOnEveryStep) {
    // Options clicked before each Siguiente after the notice (none: stay on the notice).
    const std::vector<std::vector<int>> rutas = {{}, {0}, {0, 0}, {0, 0, 0}};
    // The four passes stop one screen further each time: {} on the notice, {0} on the first step,
    // {0, 0} on frmBTPantalla04 and {0, 0, 0} on the cable choice.
    for (size_t r = 0; r < rutas.size(); ++r) {
        SCOPED_TRACE(r);
        Iniciar_Simplificado();
        for (size_t i = 0; i < rutas[r].size(); ++i) {
            // The first entry stands for Aceptar and its number is not read, since it is the
            // button that leaves the notice. Only the entries after it choose an Option1 button.
            if (i == 0) {
                Clic("imgAceptar");
                continue;
            }
            Opcion("Option1", rutas[r][i]);
            Clic("imgSiguiente");
        }
        ASSERT_NE(Actual(), nullptr);
        Clic("imgCancelar");
        // From here on the checks describe what a following start can count on: no loaded screen,
        // no engine, no visited mark, no grouping and an enabled menu. The next pass of this loop
        // starts from that state.
        EXPECT_TRUE(asistente::Cargadas(Formularios::Nivel::BT).isEmpty());
        EXPECT_EQ(Calculos::objCalculoBT, nullptr);
        EXPECT_FALSE(Formularios::Hay_Pantalla_Marcada(Formularios::Nivel::BT));
        EXPECT_EQ(General::BT().intAgrupamientoMultiple, 0);
        EXPECT_TRUE(Menu_Habilitado(QStringLiteral("mnuBaja")));
    }
}

// --- routes ----------------------------------------------------------------------------

struct Paso {
    // The screen expected before the click. The test compares it at each step, so a wrong turn is
    // reported where it happens and not only at the cable choice.
    const char* pantalla;
    int opcion;  // option of Option1 to click before Siguiente (-1: leave as shown)
};

struct Ruta {
    // Becomes the name of the test case, so it must be unique in the table and hold only letters,
    // digits and underscores; googletest rejects other names.
    const char* nombre;
    // Selects the start, and with it the path: complete routes pass the conditions of use after
    // the first step, simplified ones do not. The explosion installation is the exception, going
    // straight to the cable choice in both.
    bool simplificado;
    std::vector<Paso> pasos;  // screens before the cable choice
    // Not simply the option plus one. Options 0, 1 and 2 of the first step give 1, 2 and 3, but
    // option 3 gives 5, option 4 gives 4 and option 5 gives 6.
    int tipoInstalacion;
    // The letter goes with one calculation throughout the table, whichever screen chose it: A with
    // 46, B with 47, C with 49, H with 45. A new row that breaks a pair deserves a second look.
    const char* letra;
    int tipoCalculo;
    // The same number as tipoCalculo, written with a point: 41 is "4.1" and 414 is "4.14". It is
    // compared as text, so the digits after the point must match exactly.
    const char* numero;
    // Follows the method screen, not the installation. The rows through frmBTPantalla13 expect
    // "Tipo2", even inmuebles_subterranea, which is a building installation with type 3; the other
    // rows expect "Tipo1".
    const char* tendido;
    // Cannot be derived from the letter. With A it is 1 for steel pipes but 0 for
    // inmuebles_cablecanal, and with C it is 2 for the cable tray but 0 for aire_solado.
    int agrupamiento;
    // True in one row only, aerea_morseteria. The other overhead row, aerea_acometida, expects
    // false, so the flag depends on the method and not on the installation.
    bool mecanico;
    const char* forma;
};

class Rutas : public Asistente, public ::testing::WithParamInterface<Ruta> {};

TEST_P(Rutas, EachMethodReachesTheCableChoiceAndHandsItsCase) {
    const Ruta& r = GetParam();
    // The table expects groupings of 0, 1 and 2, so 7 can never match by accident.
    General::BT().intAgrupamientoMultiple = 7;  // stale values a route must overwrite
    // Set to the opposite of what the row expects, so the final check passes only if the flag was
    // really written on the way, for true and false alike.
    General::BT().bolCalculoMecanicoBT = !r.mecanico;
    if (r.simplificado) {
        Iniciar_Simplificado();
        Clic("imgAceptar");
    } else {
        Iniciar_Completo();
    }
    QStringList titulos;
    for (const Paso& p : r.pasos) {
        // An assertion and not an expectation, because the option and the click below would mean
        // nothing on another screen.
        ASSERT_EQ(Nombre_Actual(), QString::fromUtf8(p.pantalla));
        titulos << asistente::Titulo_Paso(Nombre_Actual());
        // The breadcrumb has one title for each step reached so far, with the current one
        // highlighted: on the third screen that is three titles and index 2. The notice of the
        // simplified start adds no title.
        EXPECT_EQ(Migas(), titulos);
        EXPECT_EQ(Resaltada(), titulos.size() - 1);
        if (p.opcion >= 0) Opcion("Option1", p.opcion);
        Clic("imgSiguiente");
    }
    ASSERT_EQ(Nombre_Actual(), k14);
    titulos << QStringLiteral("Selección del tipo de cable...");
    EXPECT_EQ(Migas(), titulos);
    EXPECT_EQ(Resaltada(), titulos.size() - 1);
    // The cable choice is shared by the routes, so its way back has to be set on arrival. It is
    // frmBTPantalla08 for inmuebles_acero, the conditions screen for moviles_completo and the
    // first step itself for the explosion routes.
    EXPECT_EQ(asistente::Objeto_Pantalla(k14).strfrmAnterior, QString::fromUtf8(r.pasos.back().pantalla));
    EXPECT_EQ(asistente::Objeto_Pantalla(k14).strfrmSiguiente, QStringLiteral("frmBTPantalla16"));

    MotorGrabador* m = MotorBT();
    ASSERT_NE(m, nullptr);
    // The engine receives numbers as text, hence std::to_string. The checks after it look at the
    // same choice twice, once in the engine and once in the stored values, because both must
    // agree.
    EXPECT_EQ(m->Ultimo("TipoInstalacion"), std::to_string(r.tipoInstalacion));
    EXPECT_EQ(m->Ultimo("Utilizacion"), r.letra);
    EXPECT_EQ(m->Ultimo("TipoCalculo"), std::to_string(r.tipoCalculo));
    EXPECT_EQ(m->Ultimo("Alimentacion"), "3");  // the default network, CA4C
    EXPECT_EQ(Calculos::BT().strUtilizacionBT, QString::fromUtf8(r.letra));
    EXPECT_EQ(Calculos::BT().strNumeroCalculoBT, QString::fromUtf8(r.numero));
    EXPECT_EQ(Calculos::BT().strAlimentacionBT, QStringLiteral("CA4C"));
    EXPECT_EQ(General::BT().strTipoTendidoBT, QString::fromUtf8(r.tendido));
    EXPECT_EQ(General::BT().intAgrupamientoMultiple, r.agrupamiento);
    EXPECT_EQ(General::BT().bolCalculoMecanicoBT, r.mecanico);
    EXPECT_EQ(General::BT().strFormaInstalacionBT, QString::fromUtf8(r.forma));
    // Only the screens passed are checked. The cable choice is still showing and has not been
    // left, so it is not among them.
    for (const Paso& p : r.pasos) EXPECT_TRUE(Pantalla(QString::fromUtf8(p.pantalla)).bolVisitado) << p.pantalla;
}

// Plain pointers because Paso stores const char*. The test converts them to QString when it
// compares them.
const char* const k04 = "frmBTPantalla04";
const char* const k05 = "frmBTPantalla05";
const char* const k08 = "frmBTPantalla08";
const char* const k11 = "frmBTPantalla11";
const char* const k12 = "frmBTPantalla12";
const char* const k13 = "frmBTPantalla13";
const char* const kP03 = "frmBTPantalla03";
const char* const kPCond = "frmBTPantallaCondicionesUtilizacion";

// Some method screens are reached by two roads. frmBTPantalla13 follows option 1 of the first step
// or option 3 of frmBTPantalla05, and method 1 gives H and 45 either way, while the installation
// type stays 2 or 3 from the first step. frmBTPantalla12 is shared in the same way, with type 5 or
// 3.
INSTANTIATE_TEST_SUITE_P(
    EveryInstallation, Rutas,
    ::testing::Values(Ruta{"aerea_morseteria",
                           false,
                           {{kP03, 0}, {kPCond, -1}, {k04, 0}},
                           1,
                           "K",
                           41,
                           "4.1",
                           "Tipo1",
                           0,
                           true,
                           "Tendido con morsetería"},
                      Ruta{"aerea_acometida",
                           true,
                           {{kP03, 0}, {k04, 2}},
                           1,
                           "M",
                           43,
                           "4.3",
                           "Tipo1",
                           0,
                           false,
                           "Acometida desde línea de distribución"},
                      Ruta{"subterranea_enterrado",
                           true,
                           {{kP03, 1}, {k13, 0}},
                           2,
                           "I",
                           44,
                           "4.4",
                           "Tipo2",
                           0,
                           false,
                           "Tendido directamente enterrado"},
                      Ruta{"subterranea_conductos",
                           false,
                           {{kP03, 1}, {kPCond, -1}, {k13, 1}},
                           2,
                           "H",
                           45,
                           "4.5",
                           "Tipo2",
                           0,
                           false,
                           "Tendido en conductos"},
                      Ruta{"inmuebles_acero",
                           false,
                           {{kP03, 2}, {kPCond, -1}, {k05, 0}, {k08, 0}},
                           3,
                           "A",
                           46,
                           "4.6",
                           "Tipo1",
                           1,
                           false,
                           "Cañerías de acero"},
                      Ruta{"inmuebles_plastico",
                           true,
                           {{kP03, 2}, {k05, 0}, {k08, 1}},
                           3,
                           "A",
                           46,
                           "4.6",
                           "Tipo1",
                           1,
                           false,
                           "Caños de material plástico rígido o enrollables"},
                      Ruta{"inmuebles_cablecanal",
                           true,
                           {{kP03, 2}, {k05, 0}, {k08, 2}},
                           3,
                           "A",
                           46,
                           "4.6",
                           "Tipo1",
                           0,
                           false,
                           "Sistemas de cablecanal o conductos de metal o plástico"},
                      Ruta{"inmuebles_bandeja",
                           true,
                           {{kP03, 2}, {k05, 0}, {k08, 3}},
                           3,
                           "C",
                           49,
                           "4.9",
                           "Tipo1",
                           2,
                           false,
                           "Bandeja portacables"},
                      Ruta{"aire_canerias",
                           true,
                           {{kP03, 2}, {k05, 1}, {k11, 0}},
                           3,
                           "A",
                           46,
                           "4.6",
                           "Tipo1",
                           1,
                           false,
                           "Cañerías de acero / Sistemas cablecanal o conductos de metal o plástico / ..."},
                      Ruta{"aire_bandeja",
                           false,
                           {{kP03, 2}, {kPCond, -1}, {k05, 1}, {k11, 1}},
                           3,
                           "C",
                           49,
                           "4.9",
                           "Tipo1",
                           2,
                           false,
                           "Bandeja portacables"},
                      Ruta{"aire_solado",
                           true,
                           {{kP03, 2}, {k05, 1}, {k11, 2}},
                           3,
                           "C",
                           49,
                           "4.9",
                           "Tipo1",
                           0,
                           false,
                           "Directamente tendidos sobre el solado"},
                      Ruta{"inmuebles_montantes",
                           true,
                           {{kP03, 2}, {k05, 2}, {k12, 4}},
                           3,
                           "B",
                           47,
                           "4.7",
                           "Tipo1",
                           0,
                           false,
                           "En cañerías metálicas"},
                      Ruta{"inmuebles_subterranea",
                           true,
                           {{kP03, 2}, {k05, 3}, {k13, 1}},
                           3,
                           "H",
                           45,
                           "4.5",
                           "Tipo2",
                           0,
                           false,
                           "Tendido en conductos"},
                      Ruta{"montantes_sinteticas",
                           false,
                           {{kP03, 3}, {kPCond, -1}, {k12, 0}},
                           5,
                           "A",
                           46,
                           "4.6",
                           "Tipo1",
                           1,
                           false,
                           "En cañerías sintéticas sin recinto, envolvente o cerramiento con tapa"},
                      Ruta{"montantes_bandeja",
                           true,
                           {{kP03, 3}, {k12, 1}},
                           5,
                           "C",
                           49,
                           "4.9",
                           "Tipo1",
                           2,
                           false,
                           "Bandeja portacables"},
                      Ruta{"montantes_metalicas_sin",
                           true,
                           {{kP03, 3}, {k12, 2}},
                           5,
                           "A",
                           46,
                           "4.6",
                           "Tipo1",
                           1,
                           false,
                           "En cañerías metálicas sin recinto, envolvente o cerramiento con tapa"},
                      Ruta{"montantes_sinteticas_con",
                           true,
                           {{kP03, 3}, {k12, 3}},
                           5,
                           "A",
                           46,
                           "4.6",
                           "Tipo1",
                           1,
                           false,
                           "En cañerías sintéticas con recinto, envolvente o cerramiento con tapa"},
                      Ruta{"montantes_bandejas_con",
                           true,
                           {{kP03, 3}, {k12, 5}},
                           5,
                           "A",
                           46,
                           "4.6",
                           "Tipo1",
                           1,
                           false,
                           "En bandejas metálicas o sintéticas con recinto, envolvente o cerramiento con tapa"},
                      Ruta{"montantes_embutidos",
                           true,
                           {{kP03, 3}, {k12, 6}},
                           5,
                           "A",
                           46,
                           "4.6",
                           "Tipo1",
                           1,
                           false,
                           "En cañerías y/o conductos metálicos o sintéticos embutidos"},
                      Ruta{"moviles_simplificado",
                           true,
                           {{kP03, 4}},
                           4,
                           "J",
                           414,
                           "4.14",
                           "Tipo1",
                           0,
                           false,
                           "Alimentación de artefactos móviles"},
                      Ruta{"moviles_completo",
                           false,
                           {{kP03, 4}, {kPCond, -1}},
                           4,
                           "J",
                           414,
                           "4.14",
                           "Tipo1",
                           0,
                           false,
                           "Alimentación de artefactos móviles"},
                      Ruta{"explosion_completo",
                           false,
                           {{kP03, 5}},
                           6,
                           "B",
                           47,
                           "4.7",
                           "Tipo1",
                           0,
                           false,
                           "Instalaciones con peligro de explosión y propagación de incendios"},
                      Ruta{"explosion_simplificado",
                           true,
                           {{kP03, 5}},
                           6,
                           "B",
                           47,
                           "4.7",
                           "Tipo1",
                           0,
                           false,
                           "Instalaciones con peligro de explosión y propagación de incendios"}),
    [](const ::testing::TestParamInfo<Ruta>& i) { return std::string(i.param.nombre); });

TEST_F(WizardBT, TheNetworkOptionsSendTheirSupplyCodes) {
    const struct {
        int opcion;
        const char* codigo;
        // The number the engine receives. It equals the option for the three alternating current
        // networks, but option 0, CC2C, is sent as 4.
        int motor;
    } casos[] = {{0, "CC2C", 4}, {1, "CA2C", 1}, {2, "CA3C", 2}, {3, "CA4C", 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        Iniciar_Completo();
        // The installation is the same on each pass, so only the network varies. Being
        // underground, it also fixes frmBTPantalla13 as the screen after the conditions.
        Opcion("Option1", 1);
        Opcion("Option2", c.opcion);
        Clic("imgSiguiente");
        EXPECT_EQ(Nombre_Actual(), kCond);
        EXPECT_EQ(Calculos::BT().strAlimentacionBT, QString::fromLatin1(c.codigo));
        EXPECT_EQ(MotorBT()->Ultimo("Alimentacion"), std::to_string(c.motor));
        // The first step decides the method screen and leaves its name on the conditions screen,
        // which only passes the user on.
        EXPECT_EQ(asistente::Objeto_Pantalla(kCond).strfrmSiguiente, QStringLiteral("frmBTPantalla13"));
        Clic("imgCancelar");
    }
}

TEST_F(WizardBT, AdviceInstallationsStayAndStillHandOverTheSupply) {
    Iniciar_Completo();
    Opcion("Option1", 8);
    // A network other than the default, so that the CA2C checked below proves this click was taken
    // over and is not a leftover of the default CA4C.
    Opcion("Option2", 1);
    Clic("imgSiguiente");
    EXPECT_EQ(Nombre_Actual(), k03);
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto,
              QStringLiteral("En este caso deben utilizarse cables con diseño apropiado; para satisfacer\n\r"
                             "los requisitos exigidos se sugiere consultar a Corvana."));
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(g.mensajes[0].titulo, msg::kTitulo);
    EXPECT_EQ(Calculos::BT().strAlimentacionBT, QStringLiteral("CA2C"));
    // The refusal comes after the supply is stored but before the installation reaches the engine,
    // so only half of the step is handed over.
    EXPECT_FALSE(MotorBT()->Fijado("TipoInstalacion"));
    // Every Siguiente repeats the advice until another installation is chosen.
    Clic("imgSiguiente");
    EXPECT_EQ(g.mensajes.size(), 2u);
    EXPECT_EQ(Control<QRadioButton>(QStringLiteral("Option1(8)"))->toolTip(),
              QStringLiteral("En este caso deben utilizarse cables con diseño apropiado para satisfacer los "
                             "requisitos exigidos. Se sugiere consultar a Moltren."));
}

// --- breadcrumb and memory -----------------------------------------------------------

TEST_F(WizardBT, BreadcrumbFollowsTheRoadForwardAndBack) {
    Iniciar_Completo();
    Opcion("Option1", 2);
    Clic("imgSiguiente");  // conditions of use
    Clic("imgSiguiente");  // building screen
    Opcion("Option1", 1);
    Clic("imgSiguiente");  // installations in air
    Opcion("Option1", 2);
    Clic("imgSiguiente");  // cable choice
    const QStringList todo = {kTitulo03, QStringLiteral("Condiciones de utilización"),
                              QStringLiteral("Instalación inmuebles"), QStringLiteral("Instalaciones en aire"),
                              QStringLiteral("Selección del tipo de cable...")};
    ASSERT_EQ(Nombre_Actual(), k14);
    EXPECT_EQ(Migas(), todo);
    EXPECT_EQ(Resaltada(), 4);
    // The step counter is zero-based like the highlight: five titles, current step 4.
    EXPECT_EQ(General::BT().intPasoBT, 4);

    // Going back removes the title of the screen left, it does not just move the highlight. The
    // three passes leave 4, 3 and 2 titles with the last one highlighted, which is index 3 - i.
    const QStringList atras[] = {todo.mid(0, 4), todo.mid(0, 3), todo.mid(0, 2)};
    const QString pantallas[] = {QStringLiteral("frmBTPantalla11"), QStringLiteral("frmBTPantalla05"), kCond};
    for (int i = 0; i < 3; ++i) {
        Clic("imgAnterior");
        EXPECT_EQ(Nombre_Actual(), pantallas[i]);
        EXPECT_EQ(Migas(), atras[i]);
        EXPECT_EQ(Resaltada(), 3 - i);
        EXPECT_EQ(General::BT().strDireccionBT, General::kRetroceder);
    }
    // The screens left keep the choices they were left with.
    Clic("imgSiguiente");
    // This is frmBTPantalla05 again, and the next click reaches frmBTPantalla11. Both were left by
    // Anterior, so that button has to store the choice as well as Siguiente does.
    EXPECT_EQ(Opcion_Elegida("Option1"), 1);
    Clic("imgSiguiente");
    EXPECT_EQ(Opcion_Elegida("Option1"), 2);
    EXPECT_EQ(Migas(), todo.mid(0, 4));
    Clic("imgAnterior");
    Clic("imgAnterior");
    Clic("imgAnterior");
    // Back on the first step: only its title, a new engine, the kept choices.
    ASSERT_EQ(Nombre_Actual(), k03);
    EXPECT_EQ(Migas(), QStringList{kTitulo03});
    EXPECT_EQ(Resaltada(), 0);
    // One engine came from the start and one from returning to the first step. The moves between
    // the later screens, back and forth, created none.
    EXPECT_EQ(MotorGrabador::Creados(), 2);
    EXPECT_EQ(Opcion_Elegida("Option1"), 2);
    EXPECT_EQ(Opcion_Elegida("Option2"), 3);
    // The first step resets the direction to forward although it was reached by Anterior. The
    // screens after it keep kRetroceder when reached that way, as the loop above checks.
    EXPECT_EQ(General::BT().strDireccionBT, General::kAvanzar);
}

TEST_F(WizardBT, AFirstVisitAfterCancelarShowsTheDefaults) {
    Iniciar_Completo();
    Opcion("Option1", 3);
    Opcion("Option2", 0);
    Clic("imgSiguiente");
    Clic("imgSiguiente");
    // This choice on frmBTPantalla12 is dropped by Cancelar. The end of the test returns to the
    // screen by the same road and expects option 0, not 4.
    Opcion("Option1", 4);
    Clic("imgCancelar");
    // Cancelar removes the visited marks but not the stored values. A screen takes up its stored
    // choice only on a return within the same calculation, so the new start below shows 0 and 3
    // again.
    EXPECT_EQ(Pantalla(k03).Valor(QStringLiteral("Option1")), 3);  // kept, but not used again
    Iniciar_Completo();
    EXPECT_EQ(Opcion_Elegida("Option1"), 0);
    EXPECT_EQ(Opcion_Elegida("Option2"), 3);
    Opcion("Option1", 3);
    Clic("imgSiguiente");
    Clic("imgSiguiente");
    EXPECT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla12"));
    EXPECT_EQ(Opcion_Elegida("Option1"), 0);
}

TEST_F(WizardBT, InsulatorLayingIsRefusedAndRemembered) {
    Iniciar_Simplificado();
    Clic("imgAceptar");
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla04"));
    Opcion("Option1", 1);
    Clic("imgSiguiente");
    EXPECT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla04"));
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].titulo, QStringLiteral("Corvana >> Instalación Aerea sobre Aisladores"));
    EXPECT_EQ(g.mensajes[0].texto,
              QStringLiteral("La línea de cables aptos para este fin es ORVEL MONOCAPA.\rPor el momento Corvana no "
                             "tiene datos eléctricos disponibles para los mismos."));
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Informacion);
    // A refused method changes nothing beyond the screen: it is not marked as visited and the
    // engine gets no Utilizacion.
    EXPECT_FALSE(Pantalla(QStringLiteral("frmBTPantalla04")).bolVisitado);
    EXPECT_FALSE(MotorBT()->Fijado("Utilizacion"));
    Clic("imgAnterior");
    EXPECT_EQ(Nombre_Actual(), k03);
    Clic("imgSiguiente");
    // The refused option is still remembered, because Anterior stored it when the screen was left.
    // The user finds option 1 selected and not the default 0.
    EXPECT_EQ(Opcion_Elegida("Option1"), 1);
}

TEST_F(WizardBT, MethodScreensShowThePictureOfTheChosenMethod) {
    Iniciar_Simplificado();
    Clic("imgAceptar");
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla04"));
    QWidget* foto = Control<QWidget>(QStringLiteral("picMetodo"));
    ASSERT_NE(foto, nullptr);
    // The file name is built from the screen name and the option index, here 0 for the default
    // method.
    EXPECT_EQ(foto->property("archivo").toString(), QStringLiteral("frmBTPantalla04_0.png"));
    Opcion("Option1", 2);
    // The picture changes with the click on the option, before any Siguiente: method 2 gives the
    // ending _2.png.
    EXPECT_EQ(foto->property("archivo").toString(), QStringLiteral("frmBTPantalla04_2.png"));
}

TEST_F(WizardBT, TheMechanicalFlagFollowsTheLastMethod) {
    Iniciar_Simplificado();
    Clic("imgAceptar");
    Clic("imgSiguiente");
    Clic("imgSiguiente");  // "Tendido con morsetería"
    EXPECT_TRUE(General::BT().bolCalculoMecanicoBT);
    Clic("imgAnterior");
    Opcion("Option1", 2);
    Clic("imgSiguiente");
    // The second method has to write false. If methods only ever raised the flag, the true from
    // the first pass would survive the change of mind.
    EXPECT_FALSE(General::BT().bolCalculoMecanicoBT);
}

TEST_F(WizardBT, AnUnknownNextScreenLeavesTheScreenAsItWas) {
    Iniciar_Simplificado();
    Clic("imgAceptar");
    // Option 4 is the shortest road here: in a simplified calculation it leads from the first step
    // straight to the cable choice.
    Opcion("Option1", 4);
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k14);
    // Breadcrumb and step are copied before the failed move, so the checks below compare with the
    // real state and not with fixed numbers.
    const QStringList migas = Migas();
    const auto paso = General::BT().intPasoBT;
    g.mensajes.clear();
    // A successor without a screen behind its name.
    const asistente::Sustituto sinPantalla(QStringLiteral("frmBTPantalla16"), nullptr);
    // Makes sure the replacement took effect before the click; otherwise the error expected below
    // would be tested against a screen that can open. The named object stays alive until the test
    // ends.
    ASSERT_FALSE(asistente::Existe_Pantalla(QStringLiteral("frmBTPantalla16")));
    Clic("imgSiguiente");
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto, kErrorPantalla);
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Ninguno);
    EXPECT_EQ(Nombre_Actual(), k14);
    // The move has to be checked before anything is changed. A mark, title or step written first
    // would leave the wizard describing a screen that never opened.
    EXPECT_FALSE(Pantalla(k14).bolVisitado);
    EXPECT_EQ(Migas(), migas);
    EXPECT_EQ(General::BT().intPasoBT, paso);
    EXPECT_EQ(General::BT().strDireccionBT, General::kAvanzar);
    // Anterior still works.
    Clic("imgAnterior");
    EXPECT_EQ(Nombre_Actual(), k03);

    // A predecessor the screen does not know is refused the same way.
    Clic("imgSiguiente");
    // frmBTPantalla05 is a real screen, passed by several routes, but none of them goes from it
    // directly to the cable choice. Existing is therefore not enough for a way back.
    asistente::Objeto_Pantalla(k14).strfrmAnterior = QStringLiteral("frmBTPantalla05");
    g.mensajes.clear();
    Clic("imgAnterior");
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto, kErrorPantalla);
    EXPECT_EQ(Nombre_Actual(), k14);
}

// --- conditions of use -----------------------------------------------------------------

class Condiciones : public Asistente {
protected:
    // The base set-up comes first because the starts and clicks use what it prepares. Option 2
    // makes frmBTPantalla05 the next screen. If the assertion fails, googletest skips the test
    // body, so the tests can take the conditions screen for granted.
    void SetUp() override {
        Asistente::SetUp();
        Iniciar_Completo();
        Opcion("Option1", 2);
        Clic("imgSiguiente");
        ASSERT_EQ(Nombre_Actual(), kCond);
        g.mensajes.clear();
    }
    // The number is the one in the control's name, from 1 to 6, so tables indexed from 0 need n -
    // 1.
    QComboBox* Combo(int n) { return Control<QComboBox>(QStringLiteral("Combo%1").arg(n)); }
    // One label serves the six lists and shows the text of the item chosen last, or nothing if
    // that item has none.
    QString Explicacion() { return Control<QLabel>(QStringLiteral("Label1"))->text(); }
};

TEST_F(Condiciones, FirstVisitShowsTheFirstItemsAndHandsTheirCodes) {
    const int cuentas[] = {5, 4, 4, 2, 2, 8};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(Combo(n)->currentIndex(), 0) << n;
        EXPECT_EQ(Combo(n)->count(), cuentas[n - 1]) << n;
        EXPECT_FALSE(Combo(n)->isEditable());
    }
    // With the six lists on their first items the label shows the text about persons, which
    // belongs to Combo1.
    EXPECT_EQ(Explicacion(), QStringLiteral("Son personas normales u ordinarias, no instruídas en temas eléctricos."));
    EXPECT_TRUE(g.mensajes.empty());
    Clic("imgSiguiente");
    const auto& c = Calculos::BT();
    // The fields are listed in the order of Combo1 to Combo6. The digit is the item index plus
    // one, so index 0 gives codes ending in 1.
    EXPECT_EQ(QStringList({c.strCapacidadPersonasBT, c.strEvacuacionBT, c.strNaturalezaMaterialesBT,
                           c.strMaterialesConstruccionBT, c.strProyectoEdificiosBT, c.strPresenciaAguaBT}),
              QStringList({"BA1", "BD1", "BE1", "CA1", "CB1", "AD1"}));
    EXPECT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla05"));
    EXPECT_EQ(asistente::Objeto_Pantalla(QStringLiteral("frmBTPantalla05")).strfrmAnterior, kCond);
}

TEST_F(Condiciones, ItemsShowTheirExplanationAndAdvice) {
    // The advice for two items of Combo2 differs only in the phrase put in place of %1, so the
    // rest of the text is written once.
    const QString evacuacion = QStringLiteral(
        "Dado que el proyecto de instalación eléctrica se realiza en un ambiente que posee\n\r%1\n\r"
        "sólo se puede optar por una utilización de la línea Nimbra 750 y/o Nimbra 1000 en\n\r"
        "interiores, a la vista sólo en cañería embutida, a la vista  sobre cielorasos\n\r"
        "suspendidos o cables en paneles alveolados. En el caso de optar por bandejas\n\r"
        "ventiladas, instalaciones bajo pisos elevados o canales de cables, sólo se puede\n\r"
        "utilizar la línea Nimbra 1000.");
    // Changing the index from code notifies the screen just as a user's choice does. Choosing the
    // index already shown would notify nothing, so each step here picks a different one.
    Combo(2)->setCurrentIndex(1);
    EXPECT_EQ(Explicacion(), QStringLiteral("Son viviendas, locales comerciales u oficinas dispuestos en subsuelos."));
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto,
              evacuacion.arg(QStringLiteral("baja densidad de ocupación y condiciones de evacuación difíciles")));
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Informacion);
    // The advice gives no title of its own: the program's name shows.
    EXPECT_EQ(g.mensajes[0].titulo, QStringLiteral("MoltrenTarvix2"));

    Combo(2)->setCurrentIndex(2);
    // Explanation and advice are independent. This item has advice but no text, so the label must
    // be emptied instead of keeping the text of the item before.
    EXPECT_EQ(Explicacion(), QString());
    ASSERT_EQ(g.mensajes.size(), 2u);
    EXPECT_EQ(g.mensajes[1].texto,
              evacuacion.arg(QStringLiteral("alta densidad de ocupación y condiciones de evacuación fáciles")));

    Combo(3)->setCurrentIndex(2);
    ASSERT_EQ(g.mensajes.size(), 3u);
    EXPECT_TRUE(g.mensajes[2].texto.startsWith(
        QStringLiteral("Dado que el proyecto de instalación eléctrica se realiza en un ambiente\n\rque posee")));
    EXPECT_TRUE(g.mensajes[2].texto.endsWith(QStringLiteral("conductos o cablecanal metálicos, con tapa.")));

    Combo(1)->setCurrentIndex(2);
    EXPECT_TRUE(Explicacion().startsWith(QStringLiteral("Son personas discapacitadas")));
    // No advice and no explanation.
    for (auto [n, i] : {std::pair{3, 3}, std::pair{5, 1}, std::pair{6, 7}}) {
        // These are the last items of Combo3, Combo5 and Combo6, with 4, 2 and 8 entries. The
        // label held the text of Combo1 before the loop, so the first pass also proves that it is
        // cleared.
        Combo(n)->setCurrentIndex(i);
        EXPECT_EQ(Explicacion(), QString());
    }
    // Still the two messages of Combo2 and the one of Combo3. The choice in Combo1 gave an
    // explanation but no advice.
    EXPECT_EQ(g.mensajes.size(), 3u);
}

TEST_F(Condiciones, AnteriorKeepsTheChoicesButNotTheCodes) {
    // A known code to compare with. Item 1 of Combo4 stands for CA2, so if Anterior handed over
    // the codes, this value would change.
    Calculos::BT().strMaterialesConstruccionBT = QStringLiteral("CA1");
    Combo(4)->setCurrentIndex(1);
    Combo(6)->setCurrentIndex(5);
    // Drops the advice raised by the choices just made, so that the count after the return covers
    // only what loading the screen raises.
    g.mensajes.clear();
    Clic("imgAnterior");
    EXPECT_EQ(Nombre_Actual(), k03);
    EXPECT_EQ(Calculos::BT().strMaterialesConstruccionBT, QStringLiteral("CA1"));
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), kCond);
    EXPECT_EQ(Combo(4)->currentIndex(), 1);
    EXPECT_EQ(Combo(6)->currentIndex(), 5);
    // The combustible-materials advice comes again while the screen loads.
    ASSERT_EQ(g.mensajes.size(), 1u);
    // The comma after "cablecanal" tells this advice of Combo4 from the one of Combo3, which ends
    // in nearly the same words. Item 5 of Combo6 is restored too but adds no message.
    EXPECT_TRUE(g.mensajes[0].texto.endsWith(QStringLiteral("conductos o cablecanal, metálicos, con tapa.")));
    Clic("imgSiguiente");
    // Only Siguiente turns the choices into codes: index 1 becomes CA2 and index 5 becomes AD6.
    EXPECT_EQ(Calculos::BT().strMaterialesConstruccionBT, QStringLiteral("CA2"));
    EXPECT_EQ(Calculos::BT().strPresenciaAguaBT, QStringLiteral("AD6"));
    // The screen remembers the item index and not the code, which is what it needs to restore the
    // list.
    EXPECT_EQ(Pantalla(kCond).Valor(QStringLiteral("Combo4")), 1);
}

}  // namespace
