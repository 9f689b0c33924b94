// The first steps of the medium-voltage wizard driven as a user does: the
// start from the menu, every installation route to its method screen and
// what each method hands the engine, the breadcrumb forward and back,
// Cancelar, and the restore of the first screens from kept values and from
// the rows of a reopened calculation.
#include <QAction>
#include <QGroupBox>

#include "test_mventrada_comun.h"

using namespace mvt;
using Formularios::Pantalla;

namespace {

// These names are more than labels: they are compared with Nombre_Actual(), key the kept state in
// Pantalla() and the screen object in Objeto_Pantalla(), and must equal the texts found in
// strfrmAnterior and strfrmSiguiente.
const QString k01 = QStringLiteral("frmMTPantalla01");
const QString k02 = QStringLiteral("frmMTPantalla02");
const QString k03 = QStringLiteral("frmMTPantalla03");
const QString k04 = QStringLiteral("frmMTPantalla04");
const QString kTitulo01 = QStringLiteral("Selección tipo de instalación y red");
const QString kErrorPantalla = QStringLiteral("Se ha producido un error; la pantalla no existe.");

// Adds nothing to AsistenteMT; it gives the plain tests a suite of their own, beside the two
// parameterised ones that share the same base.
class NavegacionMT : public AsistenteMT {};

// The flags and calculation values are dirtied before Iniciar() so that the checks on the reset
// can fail. With fresh state they would pass even if the start cleared nothing.
TEST_F(NavegacionMT, MenuStartsTheFirstStepWithANewEngineAndTheDefaults) {
    General::MT().bolMotorElectricoMT = true;
    General::MT().bolAgrupamientoMT = true;
    General::MT().bolCaidaTensionMT = true;
    // Values of an earlier calculation.
    Calculos::MT().dblLongitudMT = 800;
    Calculos::MT().dblCorrienteMT = 120;
    Calculos::MT().strCableMT = QStringLiteral("BR13CI");
    Iniciar();
    ASSERT_EQ(Nombre_Actual(), k01);
    EXPECT_EQ(MotorGrabador::Creados(), 1);
    ASSERT_NE(MotorMT(), nullptr);
    // The whole list is compared, in order, so an extra input, a missing one or a swapped pair
    // fails here. Ultimo() then checks the value last handed under each name.
    EXPECT_EQ(MotorMT()->Miembros(), (std::vector<std::string>{"DebugFile", "NombreFileDebug"}));
    EXPECT_EQ(MotorMT()->Ultimo("DebugFile"), "0");
    EXPECT_EQ(MotorMT()->Ultimo("NombreFileDebug"), "Debug Media Tensión.doc");
    // While the wizard is open, its own menu entry and the saved calculations are blocked. The
    // mnuBaja entry stays enabled, so the block covers this level only.
    EXPECT_FALSE(Menu_Habilitado(QStringLiteral("mnuMedia")));
    EXPECT_FALSE(Menu_Habilitado(QStringLiteral("mnuProyectosCalculos")));
    EXPECT_TRUE(Menu_Habilitado(QStringLiteral("mnuBaja")));
    // The "data given" flags go with the old engine, the calculation values
    // with the calculation before.
    EXPECT_FALSE(General::MT().bolMotorElectricoMT);
    EXPECT_FALSE(General::MT().bolAgrupamientoMT);
    EXPECT_FALSE(General::MT().bolCaidaTensionMT);
    // Compares with a value-initialised struct instead of single fields, so all that the struct's
    // equality covers must be back at its default, not just the three values set above.
    EXPECT_EQ(Calculos::MT(), Calculos::ValoresMT{});

    // No Anterior on the first step.
    const auto* anterior = Actual()->findChild<BotonImagen*>(QStringLiteral("imgAnterior"));
    // A button that does not exist and one that exists but is hidden both count as having no way
    // back.
    EXPECT_TRUE(anterior == nullptr || !anterior->isVisible());
    EXPECT_TRUE(Control<BotonImagen>(QStringLiteral("imgSiguiente"))->isVisible());
    EXPECT_EQ(Control<QGroupBox>(QStringLiteral("Frame1"))->title(), QStringLiteral("Tipo de instalación"));
    EXPECT_EQ(Control<QGroupBox>(QStringLiteral("Frame2"))->title(), QStringLiteral("Tipo de red"));
    EXPECT_EQ(Control<QRadioButton>(QStringLiteral("Option1(0)"))->text(), QStringLiteral("Instalación aérea"));
    EXPECT_EQ(Control<QRadioButton>(QStringLiteral("Option1(1)"))->text(), QStringLiteral("Instalación subterránea"));
    EXPECT_EQ(Control<QRadioButton>(QStringLiteral("Option2(0)"))->text(),
              QStringLiteral("Corriente alterna monofásica"));
    EXPECT_EQ(Control<QRadioButton>(QStringLiteral("Option2(1)"))->text(),
              QStringLiteral("Corriente alterna trifásica"));
    EXPECT_EQ(Opcion_Elegida("Option1"), 0);
    EXPECT_EQ(Opcion_Elegida("Option2"), 0);
    EXPECT_EQ(Migas(), QStringList{kTitulo01});
    EXPECT_EQ(Resaltada(), 0);
    EXPECT_TRUE(g.mensajes.empty());
}

TEST_F(NavegacionMT, TheDebugTickReachesTheNewEngine) {
    QAction* debug = mdi->Menu(QStringLiteral("Menu_Debug"));
    ASSERT_NE(debug, nullptr);
    // The tick has to be set before Iniciar(), because the start is when DebugFile is handed to
    // the engine. A ticked entry arrives as -1 and an unticked one as 0, as the test above shows.
    debug->setChecked(true);
    Iniciar();
    ASSERT_NE(MotorMT(), nullptr);
    EXPECT_EQ(MotorMT()->Ultimo("DebugFile"), "-1");
    EXPECT_EQ(MotorMT()->Ultimo("NombreFileDebug"), "Debug Media Tensión.doc");
}

// One route: the two option indices to click, the screen they lead to, the codes kept in
// Calculos::MT(), the same choices as the engine receives them in text form, and the breadcrumb
// title. For example, indices 1 and 0 keep "IE" and "CA2C" and reach the engine as "2" and "1",
// each index plus one.
struct Ruta {
    int instalacion;
    int red;
    const char* pantalla;
    const char* tipo;
    const char* alimentacion;
    const char* tipoMotor;
    const char* alimentacionMotor;
    const char* titulo;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Ruta.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const Ruta& r, std::ostream* os) {
    *os << r.pantalla << " " << r.tipo << " " << r.alimentacion;
}

class RutasMT : public AsistenteMT, public ::testing::WithParamInterface<Ruta> {};

TEST_P(RutasMT, SiguienteHandsInstallationAndNetworkAndShowsTheMethodScreen) {
    const Ruta& r = GetParam();
    Iniciar();
    Opcion("Option1", r.instalacion);
    Opcion("Option2", r.red);
    // The kept indices follow every click.
    EXPECT_EQ(Pantalla(k01).Valor(QStringLiteral("Option1")), r.instalacion);
    EXPECT_EQ(Pantalla(k01).Valor(QStringLiteral("Option2")), r.red);
    MotorGrabador* motor = MotorMT();
    ASSERT_NE(motor, nullptr);
    // Drops what the start recorded. Otherwise DebugFile and NombreFileDebug would stand before
    // the two inputs expected from Siguiente.
    motor->Olvidar();
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), QString::fromLatin1(r.pantalla));
    EXPECT_EQ(motor->Miembros(), (std::vector<std::string>{"TipoInstalacion", "Alimentacion"}));
    EXPECT_EQ(motor->Ultimo("TipoInstalacion"), r.tipoMotor);
    EXPECT_EQ(motor->Ultimo("Alimentacion"), r.alimentacionMotor);
    EXPECT_EQ(Calculos::MT().strTipoInstalacionMT, QString::fromLatin1(r.tipo));
    EXPECT_EQ(Calculos::MT().strAlimentacionMT, QString::fromLatin1(r.alimentacion));
    EXPECT_TRUE(Pantalla(k01).bolVisitado);
    EXPECT_FALSE(Pantalla(k01).bolCargarBD);
    const auto& objeto = asistente::Objeto_Pantalla(QString::fromLatin1(r.pantalla));
    EXPECT_EQ(objeto.strfrmAnterior, k01);
    // Both method screens lead on to the same cable screen, so this expectation does not depend on
    // the route.
    EXPECT_EQ(objeto.strfrmSiguiente, k04);
    EXPECT_EQ(Migas(), (QStringList{kTitulo01, QString::fromUtf8(r.titulo)}));
    EXPECT_EQ(Resaltada(), 1);
    // Moving forward keeps the engine made at the start; a second object here would have lost the
    // inputs already given.
    EXPECT_EQ(MotorGrabador::Creados(), 1);
}

// Two installations by two networks give the four cases. The installation alone picks the screen
// and its title; the network changes only the supply code and the engine's second value.
INSTANTIATE_TEST_SUITE_P(
    EveryRoute, RutasMT,
    ::testing::Values(Ruta{0, 0, "frmMTPantalla02", "IA", "CA2C", "1", "1", "Instalación aérea"},
                      Ruta{0, 1, "frmMTPantalla02", "IA", "CA3C", "1", "2", "Instalación aérea"},
                      Ruta{1, 0, "frmMTPantalla03", "IE", "CA2C", "2", "1", "Instalación subterránea"},
                      Ruta{1, 1, "frmMTPantalla03", "IE", "CA3C", "2", "2", "Instalación subterránea"}));

// One installation method, found by the installation index and the option index on its screen. The
// three identifiers run in step: option 3 of the aerial screen is "21.4", letter "D" and engine
// type "214", which is the number without its dot.
struct Metodo {
    int instalacion;
    int opcion;
    const char* texto;
    const char* numero;
    const char* letra;
    const char* tipoCalculo;
};

void PrintTo(const Metodo& m, std::ostream* os) {
    *os << m.numero << " " << m.letra;
}

class MetodosMT : public AsistenteMT, public ::testing::WithParamInterface<Metodo> {};

TEST_P(MetodosMT, EveryMethodHandsItsLetterAndCalculationType) {
    const Metodo& m = GetParam();
    Iniciar();
    Opcion("Option1", m.instalacion);
    // The network is held at index 1 in all cases, since the method's outputs checked here are
    // tied to the installation and the option only.
    Opcion("Option2", 1);
    Clic("imgSiguiente");
    const QString metodo = m.instalacion == 0 ? k02 : k03;
    ASSERT_EQ(Nombre_Actual(), metodo);
    // A method screen shown for the first time starts on its first option. This is checked before
    // the click below, which for option 0 would hide a wrong default.
    EXPECT_EQ(Opcion_Elegida("Option1"), 0);
    // The caption is checked on the button first, and the same text is expected further down in
    // strFormaInstalacionMT, so the caption and the kept description cannot drift apart.
    EXPECT_EQ(Control<QRadioButton>(QStringLiteral("Option1(%1)").arg(m.opcion))->text(), QString::fromUtf8(m.texto));
    Opcion("Option1", m.opcion);
    EXPECT_EQ(Pantalla(metodo).Valor(QStringLiteral("Option1")), m.opcion);
    MotorGrabador* motor = MotorMT();
    ASSERT_NE(motor, nullptr);
    motor->Olvidar();
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k04);
    // The cable screen has no input for the engine before its Siguiente.
    EXPECT_EQ(motor->Miembros(), (std::vector<std::string>{"Utilizacion", "TipoCalculo"}));
    EXPECT_EQ(motor->Ultimo("Utilizacion"), m.letra);
    EXPECT_EQ(motor->Ultimo("TipoCalculo"), m.tipoCalculo);
    EXPECT_EQ(General::MT().strFormaInstalacionMT, QString::fromUtf8(m.texto));
    EXPECT_EQ(Calculos::MT().strNumeroCalculoMT, QString::fromLatin1(m.numero));
    EXPECT_EQ(Calculos::MT().strUtilizacionMT, QString::fromLatin1(m.letra));
    EXPECT_TRUE(Pantalla(metodo).bolVisitado);
    // The way back is set according to the route taken: the cable screen is shared, so it has to
    // point to whichever method screen led to it.
    EXPECT_EQ(asistente::Objeto_Pantalla(k04).strfrmAnterior, metodo);
    EXPECT_EQ(asistente::Objeto_Pantalla(k04).strfrmSiguiente, QStringLiteral("frmMTPantalla06"));
    EXPECT_EQ(Migas().size(), 3);
    EXPECT_EQ(Migas().value(2), QStringLiteral("Selección del tipo de cable..."));
    EXPECT_EQ(Resaltada(), 2);
}

// Four aerial methods and two underground ones. Letters and numbers run on from one screen to the
// other, so option 0 of the underground screen is "E" and 215, not "A" and 211.
INSTANTIATE_TEST_SUITE_P(EveryMethod, MetodosMT,
                         ::testing::Values(Metodo{0, 0, "En aire en canales o galerías", "21.1", "A", "211"},
                                           Metodo{0, 1, "Cables trifásicos o ternas en aire y agrupados", "21.2", "B",
                                                  "212"},
                                           Metodo{0, 2, "Líneas aéreas con morsetería o perchas", "21.3", "C", "213"},
                                           Metodo{0, 3, "Líneas aéreas sobre aisladores o perchas", "21.4", "D", "214"},
                                           Metodo{1, 0, "Cables directamente enterrados", "21.5", "E", "215"},
                                           Metodo{1, 1, "Cables dentro de conductos enterrados", "21.6", "F", "216"}));

TEST_F(NavegacionMT, TheUndergroundFrameCarriesItsRuleAsTooltip) {
    Iniciar();
    Opcion("Option1", 1);
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k03);
    EXPECT_EQ(Control<QGroupBox>(QStringLiteral("Frame1"))->toolTip(), QStringLiteral("Pto. RIAEA 771.12.4"));
    // findChild gives a null pointer when there is no such child, so this proves that the
    // underground screen stops at its two options, Option1(0) and Option1(1).
    EXPECT_FALSE(Actual()->findChild<QRadioButton*>(QStringLiteral("Option1(2)")));
}

TEST_F(NavegacionMT, BackFromTheCableChoiceAndBackToTheStartKeepTheChoicesOnANewEngine) {
    // The arguments are installation, network and method: aerial, index 1, and the fourth method,
    // which is 21.4. The later checks for option 3 and "214" follow from this call.
    Hasta_Cables(0, 1, 3);
    ASSERT_EQ(Nombre_Actual(), k04);
    Clic("imgAnterior");
    ASSERT_EQ(Nombre_Actual(), k02);
    EXPECT_EQ(Opcion_Elegida("Option1"), 3);
    EXPECT_EQ(Migas(), (QStringList{kTitulo01, QStringLiteral("Instalación aérea")}));
    EXPECT_EQ(Resaltada(), 1);
    // Leaving backwards marks the screen as visited too; no Siguiente was pressed on the cable
    // screen.
    EXPECT_TRUE(Pantalla(k04).bolVisitado);

    Clic("imgAnterior");
    ASSERT_EQ(Nombre_Actual(), k01);
    // Coming back to the first screen makes a second engine, so inputs from the abandoned path
    // cannot linger in it. The user's choices survive because they live in the kept screen state,
    // not in the engine.
    EXPECT_EQ(MotorGrabador::Creados(), 2);
    EXPECT_EQ(Migas(), QStringList{kTitulo01});
    EXPECT_EQ(Resaltada(), 0);
    EXPECT_EQ(Opcion_Elegida("Option1"), 0);
    EXPECT_EQ(Opcion_Elegida("Option2"), 1);
    // The new engine has only the start screen's inputs.
    EXPECT_EQ(MotorMT()->Miembros(), (std::vector<std::string>{"DebugFile", "NombreFileDebug"}));

    // Going forward again hands everything anew; the method screen shows its kept choice.
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k02);
    EXPECT_EQ(Opcion_Elegida("Option1"), 3);
    Clic("imgSiguiente");
    EXPECT_EQ(Nombre_Actual(), k04);
    // Nobody clicked an option again on the way forward, so "214" can only come from the kept
    // index 3 being handed to the new engine.
    EXPECT_EQ(MotorMT()->Ultimo("TipoCalculo"), "214");
}

// The aerial method is left at index 2 and the underground one is then set to index 1. Each screen
// keeps its own Option1, while the calculation holds only the last method confirmed, 21.6.
TEST_F(NavegacionMT, SwitchingTheInstallationLeavesTheOtherMethodScreenAsItWas) {
    Hasta_Cables(0, 1, 2);
    Clic("imgAnterior");
    Clic("imgAnterior");
    ASSERT_EQ(Nombre_Actual(), k01);
    Opcion("Option1", 1);
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k03);
    // The underground screen has not been shown before, so it opens on its default and does not
    // inherit index 2 from the aerial screen's control of the same name.
    EXPECT_EQ(Opcion_Elegida("Option1"), 0);
    Opcion("Option1", 1);
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k04);
    EXPECT_EQ(asistente::Objeto_Pantalla(k04).strfrmAnterior, k03);
    EXPECT_TRUE(Pantalla(k02).bolVisitado);
    EXPECT_EQ(Pantalla(k02).Valor(QStringLiteral("Option1")), 2);
    EXPECT_EQ(Calculos::MT().strNumeroCalculoMT, QStringLiteral("21.6"));
    Clic("imgAnterior");
    EXPECT_EQ(Nombre_Actual(), k03);
}

TEST_F(NavegacionMT, CancelarOnEveryInputStepEndsTheCalculation) {
    // The value is the number of Siguiente clicks before cancelling. With the default aerial
    // installation, 0 to 3 stop on the first screen, the aerial methods, the cable choice and the
    // supply screen frmMTPantalla06.
    for (int paso = 0; paso < 4; ++paso) {
        SCOPED_TRACE(paso);
        Iniciar();
        Opcion("Option2", 1);
        for (int i = 0; i < paso; ++i) Clic("imgSiguiente");
        // Just one screen of the level is loaded at a time, so moving forward has unloaded the one
        // before. It also shows that the empty list after Cancelar is a real change.
        ASSERT_EQ(asistente::Cargadas(Formularios::Nivel::MT).size(), 1);
        Clic("imgCancelar");
        EXPECT_TRUE(asistente::Cargadas(Formularios::Nivel::MT).isEmpty());
        EXPECT_EQ(Calculos::objCalculoMT, nullptr);
        EXPECT_TRUE(Menu_Habilitado(QStringLiteral("mnuMedia")));
        EXPECT_TRUE(Menu_Habilitado(QStringLiteral("mnuProyectosCalculos")));
        EXPECT_FALSE(Formularios::Hay_Pantalla_Marcada(Formularios::Nivel::MT));
        EXPECT_TRUE(g.mensajes.empty());
    }
    // A new start shows the defaults although the kept values are still there.
    EXPECT_EQ(Pantalla(k01).Valor(QStringLiteral("Option2")), 1);
    Iniciar();
    // A menu start differs from going back with Anterior: the kept index 1 is still stored but the
    // screen opens on 0, whereas going back would show 1.
    EXPECT_EQ(Opcion_Elegida("Option2"), 0);
}

TEST_F(NavegacionMT, AReopenedCalculationShowsItsSavedChoices) {
    Guardar_Filas(7, k01, {{"Option1", "1"}, {"Option2", "1"}});
    Guardar_Filas(7, k03, {{"Option1", "1"}});
    // Uses the same screen and control as calculation 7 but the opposite value, so a lookup that
    // ignored the calculation's number could pick "0" and fail the check on the underground
    // screen.
    Guardar_Filas(8, k03, {{"Option1", "0"}});  // another calculation
    // The rows and the marks have to be in place before Iniciar(), because the first screen reads
    // its saved choices as it is shown.
    Marcar_Reapertura(7, {k01, k03});
    Iniciar();
    ASSERT_EQ(Nombre_Actual(), k01);
    EXPECT_EQ(Opcion_Elegida("Option1"), 1);
    EXPECT_EQ(Opcion_Elegida("Option2"), 1);
    EXPECT_EQ(Pantalla(k01).Valor(QStringLiteral("Option1")), 1);
    EXPECT_TRUE(g.mensajes.empty());
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k03);
    EXPECT_FALSE(Pantalla(k01).bolCargarBD);
    EXPECT_EQ(Opcion_Elegida("Option1"), 1);
    // Once left, the screen works on its kept values.
    Opcion("Option1", 0);
    // Saved row and kept value now disagree, 1 against 0. Going back and forward must show 0;
    // reading the rows a second time would undo the user's change.
    Clic("imgAnterior");
    Clic("imgSiguiente");
    EXPECT_EQ(Opcion_Elegida("Option1"), 0);
}

TEST_F(NavegacionMT, ASavedIndexThatNamesNoOptionIsIgnored) {
    // Three kinds of unusable row: an index beyond the two options, a text that is no number, and
    // a control name other than the two option groups. None may raise a message, and Option1 stays
    // at its default 0, which is why Siguiente leads to the aerial screen.
    Guardar_Filas(3, k01, {{"Option1", "7"}, {"Option2", "x"}, {"Otro", "1"}});
    Guardar_Filas(3, k02, {{"Option1", "2"}});
    Marcar_Reapertura(3, {k01, k02});
    Iniciar();
    ASSERT_EQ(Nombre_Actual(), k01);
    EXPECT_EQ(Opcion_Elegida("Option1"), 0);
    EXPECT_EQ(Pantalla(k01).Valor(QStringLiteral("Option1")), 0);
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k02);
    EXPECT_EQ(Opcion_Elegida("Option1"), 2);
    EXPECT_TRUE(g.mensajes.empty());
}

TEST_F(NavegacionMT, AWrongNameInStrfrmSiguienteKeepsTheScreen) {
    Iniciar();
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k02);
    // The link is spoiled only after the screen is up, since the links are set while moving
    // through the wizard and an earlier change could be overwritten.
    asistente::Objeto_Pantalla(k02).strfrmSiguiente = QStringLiteral("frmMTPantallaX");
    // Cleared so that the check after the click shows whether a failed move marks the screen as
    // visited. It must not, as the screen was not left.
    Pantalla(k02).bolVisitado = false;
    Clic("imgSiguiente");
    EXPECT_EQ(Nombre_Actual(), k02);
    ASSERT_EQ(g.textos(), QStringList{kErrorPantalla});
    EXPECT_EQ(g.mensajes[0].titulo, QStringLiteral("MoltrenTarvix2"));  // the application's default title
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Ninguno);
    EXPECT_FALSE(Pantalla(k02).bolVisitado);
    EXPECT_EQ(Resaltada(), 1);
    asistente::Objeto_Pantalla(k02).strfrmAnterior = QStringLiteral("frmMTPantallaY");
    Clic("imgAnterior");
    EXPECT_EQ(Nombre_Actual(), k02);
    // The count includes the message from the failed Siguiente, so the failed Anterior has added
    // exactly one.
    EXPECT_EQ(g.textos().size(), 2);
}

}  // namespace

namespace {

TEST_F(NavegacionMT, WithoutAnEngineObjectTheWizardCanStillBeWalked) {
    // The factory is replaced before Iniciar(), because the start asks it for the engine. From
    // here on the screens must do without an object at every input and every question.
    tcom::registerFactory(kClsCalcClassName, [] { return static_cast<_Cls_Calc*>(nullptr); });
    Iniciar();
    ASSERT_EQ(Nombre_Actual(), k01);
    EXPECT_EQ(Calculos::objCalculoMT, nullptr);
    EXPECT_FALSE(Menu_Habilitado(QStringLiteral("mnuMedia")));
    Opcion("Option2", 1);
    Clic("imgSiguiente");
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k04);
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmMTPantalla06"));
    Llenar_Alimentacion();
    Opcion("Option4", 0);  // nothing to look the value up in
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmMTPantalla07"));
    Escribir("Text2", QStringLiteral("100"));
    // The value beside Text2 is worked out by the engine, so typing 100 leaves Text3 empty here.
    EXPECT_EQ(Texto_De("Text3"), QString());
    if (auto* t = Control<QCheckBox>(QStringLiteral("Check2"))) t->click();
    // The answer is queued ahead of the clicks, which have no other way to get a reply to a
    // question raised while they run.
    g.respuestas = {msg::Respuesta::No};
    Clic("imgMotorElectrico");
    PantallaAsistente* motor = Dialogo(QStringLiteral("frmMTPantallaMotorElectrico"));
    ASSERT_NE(motor, nullptr);
    // The dialog is passed explicitly because the load screen beneath it has a Text2 as well,
    // filled with 100 above.
    Escribir("Text2", QStringLiteral("50"), motor);
    Clic("imgAceptar", motor);
    EXPECT_EQ(Dialogo(QStringLiteral("frmMTPantallaMotorElectrico")), nullptr);
    // No cable was picked on the way, so BR6CI is what the cable screen kept of itself when it was
    // passed. Kept values must be filled even if no engine receives them.
    EXPECT_EQ(Calculos::MT().strCableMT, QStringLiteral("BR6CI"));
    EXPECT_EQ(Calculos::MT().dblPotenciaEjeMT, 50);
    Clic("imgCancelar");
    EXPECT_TRUE(asistente::Cargadas(Formularios::Nivel::MT).isEmpty());
}

}  // namespace
