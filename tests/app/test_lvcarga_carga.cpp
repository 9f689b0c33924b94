// The low-voltage load screen: first visit, the live recomputation of the
// current and powers while the user types, direct current, harmonics and
// motor rows, the field checks, the hand-over to the engine, the routes and
// the restore from kept values and from a project's saved rows.
#include <QTest>
#include <functional>

#include "test_foco_comun.h"
#include "test_lvcarga_comun.h"

namespace {

using lv::Llamada;

// The same name finds the loaded screen through asistente::Cargada, keys its kept state in
// Formularios::Pantalla and stands as FormularioId in the saved rows, so all three must agree on
// this spelling.
const QString kPantalla = QStringLiteral("frmBTPantalla17");
// The dialog behind imgMotorElectrico. It has kept state and saved rows of its own, which the
// project tests below set up beside those of the load screen.
const QString kMotor = QStringLiteral("frmBTPantallaMotorElectrico");

// Every test here drives the real screen and reads two recorders: motor notes each engine call
// with its name and value in llamadas, and grabador keeps the messages shown and supplies the
// answers to them. Tests empty one or the other just before the step they measure.
class CargaBT : public lv::Fixture {
protected:
    // Points at a screen that unloads itself once Siguiente passes its checks. After that w must
    // be set again, by Abrir or from asistente::Mostrar, before T or any lookup through it is
    // used.
    FrmBTPantalla17* w = nullptr;

    // A test that opens the screen a second time closes the first with lv::Cerrar_Pantallas and
    // sets the direction before calling this again.
    void Abrir() { w = Mostrar_Carga(); }
    // Boxes by number: 1 power factor, 2 current, 3 active, 4 reactive and 5 apparent power, 6
    // third and 7 ninth harmonic share, 8 start multiple. The temporary byte array lives until the
    // full expression ends, so the pointer handed to Texto is valid during the call.
    QLineEdit* T(int n) const { return Texto(w, QStringLiteral("Text%1").arg(n).toLatin1().constData()); }
    // The qualified name is needed: unqualified, it would find this member instead of the function
    // that returns the loaded screen or null.
    bool Cargada(const QString& nombre) const { return asistente::Cargada(nombre) != nullptr; }
};

// The state every other test starts from: current chosen as the typed magnitude, 85 as power
// factor, both optional rows off and no message.
TEST_F(CargaBT, FirstVisit) {
    Abrir();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(T(1)->text(), QStringLiteral("85,00"));
    // Option k makes Text(k+2) the typed box: 0 is the current, 1 to 3 the active, reactive and
    // apparent powers. Several tests compute a box number from this.
    EXPECT_EQ(Elegida(w, QStringLiteral("Option1")), 0);
    EXPECT_TRUE(T(2)->isEnabled());
    EXPECT_TRUE(T(2)->text().isEmpty());
    // Covers the three derived powers as well as the harmonic and motor boxes; all of them are
    // greyed and empty, not filled with zeros.
    for (int n = 3; n <= 8; ++n) {
        EXPECT_FALSE(T(n)->isEnabled()) << n;
        EXPECT_TRUE(T(n)->text().isEmpty()) << n;
    }
    EXPECT_FALSE(Casilla(w, "Check1")->isChecked());
    EXPECT_FALSE(Casilla(w, "Check2")->isChecked());
    EXPECT_FALSE(Marco(w, "Frame3")->isEnabled());
    EXPECT_FALSE(Marco(w, "Frame4")->isEnabled());
    EXPECT_FALSE(Boton(w, QStringLiteral("imgMotorElectrico"))->isEnabled());
    EXPECT_FALSE(General::BT().bolArmonicasBT);
    EXPECT_FALSE(General::BT().bolCargaMotorBT);
    // The default factor is already among the kept numbers, although nothing has been typed and
    // Siguiente has not been pressed.
    EXPECT_EQ(FrmBTPantalla17::Guardados().factorPotencia, 85.0);
    EXPECT_TRUE(grabador.mensajes.empty());
}

TEST_F(CargaBT, TheTextsShowWhole) {
    Con_Ventana_Principal();
    Abrir();
    Casilla(w, "Check1")->setChecked(true);
    Casilla(w, "Check2")->setChecked(true);
    // 5000 A is the highest current the checks accept, so it gives the longest figures a valid
    // typed current can produce: 1.732 x 380 x 5000 = 3290800 VA.
    T(2)->setText(QStringLiteral("5000"));
    EXPECT_EQ(T(5)->text(), QStringLiteral("3290800,00"));  // the widest power shown
    // The lower limit on the count keeps the test from passing when the walk over the screen finds
    // few texts or none.
    EXPECT_GT(Revisar_Textos(w), 40);
}

TEST_F(CargaBT, EachHelpIconOpensItsTopic) {
    Abrir();
    // In the order of the icons, ImgHelp(1) to ImgHelp(6), hence the i - 1 below. The accented
    // title is why the text is read as UTF-8.
    const char* temas[] = {"Factor de Potencia", "Corriente por Conductor", "Potencia Activa",
                           "Potencia Reactiva",  "Potencia Aparente",       "Motor Eléctrico"};
    for (int i = 1; i <= 6; ++i) {
        QAbstractButton* b = Boton(w, QStringLiteral("ImgHelp(%1)").arg(i));
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(temas[i - 1])) << i;
    }
}

TEST_F(CargaBT, ATypedCurrentGivesTheThreePowers) {
    Abrir();
    // Opening the screen may already have reached the engine; emptying the record leaves only the
    // calls that the typing causes, so the whole list can be compared, order included.
    motor->llamadas.clear();
    T(2)->setText(QStringLiteral("10"));
    // 380 V three-phase, cos phi 0.85.
    EXPECT_EQ(motor->llamadas,
              (std::vector<Llamada>{{"FP", 85}, {"I", 10}, {"Calc_P", 1}, {"Calc_Q", 1}, {"Calc_S", 1}}));
    // S = 1.732 x 380 x 10 = 6581.60 VA; P = S x 0.85 = 5594.36 W; Q = S x sin(acos 0.85) = S x
    // 0.526783 = 3467.07 VAr.
    EXPECT_EQ(T(3)->text(), QStringLiteral("5594,36"));
    EXPECT_EQ(T(4)->text(), QStringLiteral("3467,07"));
    EXPECT_EQ(T(5)->text(), QStringLiteral("6581,60"));
    // The calculation is updated while typing, before Siguiente. The tolerance of 0.01 allows for
    // the unrounded figure as well as the one shown.
    EXPECT_NEAR(Calculos::BT().dblPotenciaActivaBT, 5594.36, 0.01);
    EXPECT_NEAR(Calculos::BT().dblPotenciaReactivaBT, 3467.07, 0.01);
    EXPECT_NEAR(Calculos::BT().dblPotenciaAparenteBT, 6581.6, 0.01);
}

// With a power typed, the engine first gets the factor and that power, then derives the current
// from it, and only then the other two powers. The three cases are the same load seen from P, Q
// and S, so each must come back to 10 A.
TEST_F(CargaBT, ATypedPowerGivesTheCurrentFirst) {
    struct Caso {
        int opcion;
        const char* valor;
        std::vector<std::string> llamadas;
        // The code Calc_I must receive, which tells the engine which of the three powers the
        // current is to be derived from.
        std::int32_t origen;
        const char* corriente;
    } casos[] = {
        // Last, the engine is given the current as the box shows it.
        {1, "5594,36", {"FP", "P", "Calc_I", "Calc_Q", "Calc_S", "I"}, P_POTENCIAACTIVA, "10,00"},
        {2, "3467,07", {"FP", "Q", "Calc_I", "Calc_P", "Calc_S", "I"}, Q_POTENCIAREACTIVA, "10,00"},
        {3, "6581,6", {"FP", "S", "Calc_I", "Calc_P", "Calc_Q", "I"}, S_POTENCIAAPARENTE, "10,00"},
    };
    // Opened once for all cases, so each choice is made on top of the figures the previous case
    // left in the boxes.
    Abrir();
    for (const Caso& c : casos) {
        Elegir(w, QStringLiteral("Option1"), c.opcion);
        EXPECT_EQ(FrmBTPantalla17::Guardados().factorPotencia, 85.0);
        // The choice is kept as soon as it is made, not only when the screen is left.
        EXPECT_EQ(Formularios::Pantalla(kPantalla).Valor(QStringLiteral("Option1")), c.opcion);
        // The other three boxes are emptied and greyed; the new one keeps
        // what it showed.
        for (int n = 2; n <= 5; ++n) {
            EXPECT_EQ(T(n)->isEnabled(), n == c.opcion + 2) << n;
            if (n != c.opcion + 2) {
                EXPECT_TRUE(T(n)->text().isEmpty()) << n;
            }
        }
        // The newly chosen box can already show the very text of the case: after the first case
        // Text4 holds 3467,07. Setting an equal text raises no change signal in a QLineEdit, so
        // without this clear nothing would be recomputed.
        T(c.opcion + 2)->clear();
        motor->llamadas.clear();
        T(c.opcion + 2)->setText(QString::fromLatin1(c.valor));
        EXPECT_EQ(motor->Nombres(), c.llamadas) << c.opcion;
        // Comparing with a list of one also proves that a single change derives the current once,
        // not twice.
        EXPECT_EQ(motor->Valores("Calc_I"), std::vector<double>{static_cast<double>(c.origen)});
        EXPECT_EQ(T(2)->text(), QString::fromLatin1(c.corriente)) << c.opcion;
        EXPECT_NEAR(Calculos::BT().dblCorrienteBT, 10, 0.001);
        EXPECT_NEAR(motor->i, 10, 0.001);  // Calc_I stores the current
    }
}

// The power factor is not one of the four magnitudes, yet changing it must run the same chain as
// typing the power again: the typed 10000 W stays and the rest follows.
TEST_F(CargaBT, ChangingThePowerFactorRecomputes) {
    Abrir();
    Elegir(w, QStringLiteral("Option1"), 1);
    T(3)->setText(QStringLiteral("10000"));
    // At the default factor this is 10000 / (1.732 x 380 x 0.85) = 17,88 A; halving the factor to
    // values near 50 must raise it.
    const QString antes = T(2)->text();
    motor->llamadas.clear();
    T(1)->setText(QStringLiteral("50"));
    EXPECT_EQ(motor->Nombres(), (std::vector<std::string>{"FP", "P", "Calc_I", "Calc_Q", "Calc_S", "I"}));
    EXPECT_EQ(motor->Valores("FP"), std::vector<double>{50});
    EXPECT_NE(T(2)->text(), antes);
    // 10000 / (1.732 x 380 x 0.5) = 30,3891 A: the engine and the
    // calculation keep the current as shown.
    EXPECT_EQ(T(2)->text(), QStringLiteral("30,39"));
    // The engine takes single precision, so the record holds 30.39f widened to double, which is
    // not equal to the double 30.39. The calculation's own field on the next line keeps the
    // double.
    EXPECT_EQ(motor->Valores("I"), std::vector<double>{static_cast<double>(30.39f)});
    EXPECT_EQ(Calculos::BT().dblCorrienteBT, 30.39);
}

// Deriving writes into the other boxes, and each write changes a text. Only a change in the typed
// box may start a derivation; otherwise the results would feed back into the calculation and
// overwrite the typed magnitude.
TEST_F(CargaBT, WritingIntoDerivedBoxesDoesNotRecompute) {
    Abrir();
    T(2)->setText(QStringLiteral("10"));
    motor->llamadas.clear();
    T(4)->setText(QStringLiteral("1"));  // disabled: the program's write
    EXPECT_TRUE(motor->llamadas.empty());
    // Emptying the typed box is not taken as a 0: the engine is left alone until there is a
    // figure.
    T(2)->setText(QString());  // empty typed box
    EXPECT_TRUE(motor->llamadas.empty());
}

// Three visits on a direct current supply: the greyed controls and the figures derived, a factor
// of 0 in the greyed box, and the choice of the apparent power.
TEST_F(CargaBT, DirectCurrent) {
    // The supply is set before Abrir because the screen decides on opening which controls to grey.
    // The engine gets the same supply and its own voltage, 220 V, for the figures below.
    Calculos::BT().strAlimentacionBT = QStringLiteral("CC2C");
    motor->alimentacion = CC2C;
    motor->ua = 220;
    Abrir();
    EXPECT_FALSE(T(1)->isEnabled());
    EXPECT_EQ(T(1)->text(), QStringLiteral("85,00"));
    EXPECT_FALSE(Boton(w, QStringLiteral("Option1(1)"))->isEnabled());
    EXPECT_FALSE(Boton(w, QStringLiteral("Option1(2)"))->isEnabled());
    // The apparent power stays open to choice on direct current; choosing it gives the warning
    // tested at the end.
    EXPECT_TRUE(Boton(w, QStringLiteral("Option1(3)"))->isEnabled());
    EXPECT_FALSE(Casilla(w, "Check1")->isEnabled());

    motor->llamadas.clear();
    T(2)->setText(QStringLiteral("10"));
    // While typing, the engine gets a factor of 0 in place of the 85 in the greyed box. The active
    // power is then 220 x 10 = 2200 W, with no reactive or apparent power.
    EXPECT_EQ(motor->Valores("FP"), std::vector<double>{0});
    EXPECT_EQ(T(3)->text(), QStringLiteral("2200,00"));
    EXPECT_EQ(T(4)->text(), QStringLiteral("0,00"));
    EXPECT_EQ(T(5)->text(), QStringLiteral("0,00"));

    // Siguiente sends the power factor of the disabled box.
    motor->llamadas.clear();
    // Called directly, without a mouse or key event, so no focus change reformats a box first.
    w->imgSiguiente_Click();
    EXPECT_TRUE(grabador.mensajes.empty());
    EXPECT_EQ(motor->Valores("FP"), std::vector<double>{85});

    // The disabled box is not checked: a power factor of 0 plays no part
    // on direct current.
    lv::Cerrar_Pantallas();
    // Set again before each new opening so that the screen is entered going forward, not as a
    // return to it.
    General::BT().strDireccionBT = General::kAvanzar;
    Abrir();
    // On an alternating supply this 0 would be refused, as the case Factor0 shows. Here it must
    // pass because the box is greyed.
    T(1)->setText(QStringLiteral("0"));
    T(2)->setText(QStringLiteral("10"));
    w->imgSiguiente_Click();
    // The text after << is evaluated only when the expectation fails, so mensajes[0] is not read
    // while the list is empty.
    EXPECT_TRUE(grabador.mensajes.empty()) << grabador.mensajes[0].texto.toStdString();
    EXPECT_FALSE(Cargada(kPantalla));

    // The apparent power: the warning, and the choice stays.
    lv::Cerrar_Pantallas();
    General::BT().strDireccionBT = General::kAvanzar;
    Abrir();
    Elegir(w, QStringLiteral("Option1"), 3);
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto, QStringLiteral("En un sistema con alimentacion en CC, no hay\n\r"
                                                         "potencia aparente (S), ni potencia reactiva (Q)"));
    EXPECT_EQ(grabador.mensajes[0].icono, msg::Icono::Exclamacion);
    EXPECT_EQ(grabador.mensajes[0].titulo, QStringLiteral("MoltrenTarvix2"));
    // The message informs but does not undo: the option remains chosen and its box open for
    // typing.
    EXPECT_EQ(Elegida(w, QStringLiteral("Option1")), 3);
    EXPECT_TRUE(T(5)->isEnabled());
}

// The bound of 1 to 5000 A applies to a derived current too, so a load that is given by its power
// cannot get past the screen with 0 A.
TEST_F(CargaBT, AZeroDerivedCurrentDoesNotPass) {
    // Apparent power typed on direct current: the engine gives no current.
    Calculos::BT().strAlimentacionBT = QStringLiteral("CC2C");
    motor->alimentacion = CC2C;
    Abrir();
    Elegir(w, QStringLiteral("Option1"), 3);
    // Choosing the apparent power on direct current has just raised its warning; dropping it
    // leaves the refusal as the one message counted below.
    grabador.mensajes.clear();
    T(5)->setText(QStringLiteral("1000"));
    EXPECT_EQ(T(2)->text(), QStringLiteral("0,00"));
    w->imgSiguiente_Click();
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto,
              QStringLiteral("La corriente por conductor debe ser un valor entre 1 y 5000.\n\r"));
    // A refusal leaves the screen loaded; a passed check unloads it. The tests use this to tell
    // the two apart.
    EXPECT_TRUE(Cargada(kPantalla));
}

// After a refusal the focus goes to the first box the message names, with
// its text selected; a current derived from a typed power is mended in the
// box of that power. Siguiente is pressed from the keyboard.
TEST_F(CargaBT, AfterARefusalTheFocusGoesToTheFirstBoxItNames) {
    // The preparation is a function because some cases need two steps, such as choosing an option
    // and then typing in its box.
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        int caja;
    };
    // The lambdas reach w through the fixture when they run, not when they are written, so this
    // table can be built before Abrir sets the pointer.
    const Caso casos[] = {
        {"FactorFuera", [&] { T(1)->setText(QStringLiteral("100,01")); }, 1},
        {"SinCorriente", [&] { T(2)->clear(); }, 2},
        {"FactorYCorriente",
         [&] {
             T(2)->clear();
             // Cleared second but named first in the message: the focus follows the order of the
             // message, not the order in which the boxes became wrong.
             T(1)->clear();
         },
         1},
        {"CorrienteDerivadaDeLaActiva",
         [&] {
             // The message names the current, but Text2 is greyed and derived here, so the focus
             // must land on Text3, where the user can change it.
             Elegir(w, QStringLiteral("Option1"), 1);
             T(3)->setText(QStringLiteral("100"));  // 0,19 A at 380 V
         },
         3},
        {"SinVecesDelArranque",
         [&] {
             Casilla(w, "Check2")->setChecked(true);
             // The row must be ticked, since a greyed box is not checked, and emptied so that the
             // missing multiple is the only error.
             T(8)->clear();
         },
         8},
    };
    Abrir();
    QWidget* siguiente = Boton(w, QStringLiteral("imgSiguiente"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The focus waits on Siguiente, so that no box is filled by leaving it.
        foco::Esperar_En(siguiente);
        // Each case starts from the same valid load, whatever the one before left. The option goes
        // back to the current before Text2 is typed, because only the chosen box starts a
        // derivation.
        Casilla(w, "Check2")->setChecked(false);
        Elegir(w, QStringLiteral("Option1"), 0);
        // This factor also enters the derived current case: 100 / (1.732 x 380 x 0.80) = 0.19 A,
        // below the minimum of 1.
        T(1)->setText(QStringLiteral("80"));
        T(2)->setText(QStringLiteral("10"));
        c.preparar();
        grabador.mensajes.clear();
        foco::Pulsar(siguiente);
        EXPECT_EQ(grabador.mensajes.size(), 1u);
        // Stops the test if the check passed, since the screen would then be unloaded and T below
        // would work on a stale pointer.
        ASSERT_TRUE(Cargada(kPantalla));
        EXPECT_TRUE(foco::Enfocado(T(c.caja)));
    }
}

TEST_F(CargaBT, HarmonicsAndMotor) {
    Abrir();
    Casilla(w, "Check1")->setChecked(true);
    // Ticking fills in the default shares, 40 % of third and 20 % of ninth harmonic. Tests that
    // want other shares must therefore type them after the tick.
    EXPECT_EQ(T(6)->text(), QStringLiteral("40"));
    EXPECT_EQ(T(7)->text(), QStringLiteral("20"));
    EXPECT_TRUE(T(6)->isEnabled());
    EXPECT_TRUE(General::BT().bolArmonicasBT);
    Casilla(w, "Check1")->setChecked(false);
    // Unticking empties the boxes as well as greying them, so no earlier share remains in view.
    EXPECT_TRUE(T(6)->text().isEmpty());
    EXPECT_FALSE(T(7)->isEnabled());
    EXPECT_FALSE(General::BT().bolArmonicasBT);

    Casilla(w, "Check2")->setChecked(true);
    EXPECT_TRUE(T(8)->isEnabled());
    // Unlike the harmonic shares, the start multiple has no default: the user has to give it, and
    // leaving it empty is refused.
    EXPECT_TRUE(T(8)->text().isEmpty());
    EXPECT_TRUE(Boton(w, QStringLiteral("imgMotorElectrico"))->isEnabled());
    EXPECT_TRUE(General::BT().bolCargaMotorBT);
}

// Under the simplified calculation the harmonics cannot be ticked, so the corrected current is
// simply the current of the load.
TEST_F(CargaBT, SimplifiedCalculationWithoutHarmonics) {
    General::BT().bolCalculoSimplificadoBT = true;
    Abrir();
    EXPECT_FALSE(Casilla(w, "Check1")->isEnabled());
    T(2)->setText(QStringLiteral("20"));
    motor->llamadas.clear();
    w->imgSiguiente_Click();
    EXPECT_TRUE(grabador.mensajes.empty());
    // The shares are sent as 0 rather than left out, so the engine cannot go on with shares from
    // an earlier pass.
    EXPECT_EQ(motor->Valores("I3AR"), std::vector<double>{0});
    EXPECT_EQ(motor->Valores("I9AR"), std::vector<double>{0});
    // With no harmonics the 20 A typed are handed over directly as the corrected current, and
    // Calc_IEAR is not called.
    EXPECT_EQ(motor->Valores("IEAR"), std::vector<double>{20});
    EXPECT_TRUE(motor->Valores("Calc_IEAR").empty());
    EXPECT_DOUBLE_EQ(Calculos::BT().dblCorrienteCorregidaBT, 20);
}

// Fixes the whole hand-over and its order: the load first, then the shares and the start multiple,
// then the corrected current, which the engine derives from the current and shares it has just
// received.
TEST_F(CargaBT, SiguienteHandsOverWhatItShows) {
    Abrir();
    T(2)->setText(QStringLiteral("10"));
    Casilla(w, "Check1")->setChecked(true);
    Casilla(w, "Check2")->setChecked(true);
    // Typed after the tick, because the box is greyed until then.
    T(8)->setText(QStringLiteral("6"));
    motor->llamadas.clear();
    w->imgSiguiente_Click();
    EXPECT_TRUE(grabador.mensajes.empty());
    // The powers go as shown, with two decimals.
    EXPECT_EQ(motor->llamadas,
              (std::vector<Llamada>{{"FP", 85},
                                    {"I", 10},
                                    {"P", static_cast<double>(5594.36f)},
                                    {"Q", static_cast<double>(3467.07f)},
                                    {"S", static_cast<double>(6581.6f)},
                                    {"I3AR", 40},
                                    {"I9AR", 20},
                                    {"VIAR", 6},
                                    {"Calc_IEAR", std::sqrt(100.0 + 16 + 4)},
                                    {"IEAR", static_cast<double>(static_cast<float>(std::sqrt(120.0)))}}));
    const auto& v = Calculos::BT();
    EXPECT_DOUBLE_EQ(v.dblFactorPotenciaBT, 85);
    EXPECT_DOUBLE_EQ(v.dblCorrienteBT, 10);
    EXPECT_DOUBLE_EQ(v.dblPotenciaActivaBT, 5594.36);
    EXPECT_DOUBLE_EQ(v.dblArmonica3BT, 40);
    EXPECT_DOUBLE_EQ(v.dblArmonica9BT, 20);
    EXPECT_DOUBLE_EQ(v.dblVecesArranqueBT, 6);
    // 40 % and 20 % of 10 A are 4 A and 2 A, so the corrected current is sqrt(10² + 4² + 2²) =
    // sqrt(120) = 10.954 A. It passes through single precision on its way, hence a tolerance
    // instead of an exact comparison.
    EXPECT_NEAR(v.dblCorrienteCorregidaBT, std::sqrt(120.0), 1e-5);

    Procesar();
    EXPECT_FALSE(Cargada(kPantalla));
    EXPECT_TRUE(Cargada(QStringLiteral("frmBTPantalla19")));
    const asistente::Objeto& o = asistente::Objeto_Pantalla(QStringLiteral("frmBTPantalla19"));
    // The next screen already knows both its neighbours, so its own buttons can go back to this
    // screen or on to frmBTPantalla25.
    EXPECT_EQ(o.strfrmAnterior, kPantalla);
    EXPECT_EQ(o.strfrmSiguiente, QStringLiteral("frmBTPantalla25"));
    auto& e = Formularios::Pantalla(kPantalla);
    EXPECT_TRUE(e.bolVisitado);
    // The ticks are kept as 0 or 1, the same form they have in a project's rows.
    EXPECT_EQ(e.Valor(QStringLiteral("Check1")), 1);
    EXPECT_EQ(e.Valor(QStringLiteral("Check2")), 1);
}

TEST_F(CargaBT, WithoutHarmonicsTheEngineGetsZeros) {
    // An earlier pass with harmonics, then the tick removed.
    Abrir();
    T(2)->setText(QStringLiteral("10"));
    Casilla(w, "Check1")->setChecked(true);
    // Ticking wrote 40 and 20; this must take them back out of the boxes and also out of what is
    // handed over.
    Casilla(w, "Check1")->setChecked(false);
    motor->llamadas.clear();
    w->imgSiguiente_Click();
    EXPECT_EQ(motor->Valores("I3AR"), std::vector<double>{0});
    EXPECT_EQ(motor->Valores("I9AR"), std::vector<double>{0});
    EXPECT_EQ(motor->Valores("IEAR"), std::vector<double>{10});
    // The start multiple is treated differently from the shares: without a motor it is not sent at
    // all, not even as 0.
    EXPECT_TRUE(motor->Valores("VIAR").empty());
}

// One box set to a value; the check line expected (empty: passes).
struct CasoCarga {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores; the underscore in Factor0_01 stands for the decimal comma.
    const char* nombre;
    bool armonicas;
    bool arranque;
    // The number in TextN. Boxes 3 to 5 also decide which magnitude is chosen before the value is
    // typed.
    int caja;
    const char* valor;
    // Without the closing line break, which the test adds itself; breaks inside the sentence are
    // part of the text.
    const char* linea;
};

// Adds a parameter to the same fixture, so the cases share its helpers and starting state.
class ChequeosCargaBT : public CargaBT, public ::testing::WithParamInterface<CasoCarga> {};

// Starts from a valid load and then spoils or strains one box, so a message can come only from
// that box.
TEST_P(ChequeosCargaBT, BoundsAreInclusive) {
    const CasoCarga& c = GetParam();
    Abrir();
    // A valid current for the cases that test another box; a case on box 2 overwrites it, and a
    // case on a power replaces it with a derived one.
    T(2)->setText(QStringLiteral("10"));
    // The ticks come before the value of the case, because ticking writes 40 and 20 into boxes 6
    // and 7 and would overwrite it.
    Casilla(w, "Check1")->setChecked(c.armonicas);
    Casilla(w, "Check2")->setChecked(c.arranque);
    if (c.arranque) T(8)->setText(QStringLiteral("5"));
    // A power box is typed with its magnitude chosen.
    if (c.caja >= 3 && c.caja <= 5) Elegir(w, QStringLiteral("Option1"), c.caja - 2);
    T(c.caja)->setText(QString::fromUtf8(c.valor));
    w->imgSiguiente_Click();
    const QString linea = QString::fromUtf8(c.linea);
    if (linea.isEmpty()) {
        EXPECT_TRUE(grabador.mensajes.empty()) << grabador.mensajes[0].texto.toStdString();
        EXPECT_FALSE(Cargada(kPantalla));
    } else {
        ASSERT_EQ(grabador.mensajes.size(), 1u);
        // Each error ends with its own line break, even when it is the only one in the message.
        EXPECT_EQ(grabador.mensajes[0].texto, linea + QStringLiteral("\n\r"));
        EXPECT_EQ(grabador.mensajes[0].titulo, msg::kTitulo);
        EXPECT_TRUE(Cargada(kPantalla));
    }
}

// Limits are tried at the last value accepted and just beyond it: 60 passes and 60,01 does not.
// The lower limit of the power factor is the exception to the test's name: 0 itself is refused and
// 0,01 passes.
INSTANTIATE_TEST_SUITE_P(
    Fields, ChequeosCargaBT,
    ::testing::Values(
        CasoCarga{"FactorVacio", false, false, 1, "", "Debe ingresar un factor de potencia."},
        CasoCarga{"Factor0", false, false, 1, "0",
                  "El factor de potencia de la carga debe ser un valor entre 0 y 100."},
        CasoCarga{"Factor0_01", false, false, 1, "0,01", ""}, CasoCarga{"Factor100", false, false, 1, "100", ""},
        CasoCarga{"Factor100_01", false, false, 1, "100,01",
                  "El factor de potencia de la carga debe ser un valor entre 0 y 100."},
        CasoCarga{"CorrienteVacia", false, false, 2, "", "Debe ingresar una corriente por conductor."},
        CasoCarga{"Corriente5000", false, false, 2, "5000", ""},
        CasoCarga{"Corriente0_99", false, false, 2, "0,99",
                  "La corriente por conductor debe ser un valor entre 1 y 5000."},
        // The powers keep their bound of 3 000 000 (3 MVA at 380 V draws
        // 4558 A, within the current's bound).
        CasoCarga{"Aparente3000000", false, false, 5, "3000000", ""},
        CasoCarga{"Aparente3000000_01", false, false, 5, "3000000,01",
                  "La potencia aparente de consumo de la carga debe ser un valor entre 1 y 3000000."},
        CasoCarga{"Tercera60", true, false, 6, "60", ""},
        CasoCarga{"Tercera60_01", true, false, 6, "60,01",
                  "La proporción respecto de la corriente fundamental (50 Hz) que\n\rgenere de tercera armónica "
                  "(150 Hz) debe ser un valor entre 0 y 60."},
        CasoCarga{"TerceraVacia", true, false, 6, "",
                  "Debe ingresar una proporción respecto de la corriente fundamental (50 Hz) que\n\rgenere de "
                  "tercera armónica (150 Hz)."},
        CasoCarga{"Novena50", true, false, 7, "50", ""},
        CasoCarga{"Novena50_01", true, false, 7, "50,01",
                  "La proporción respecto de la corriente fundamental (50 Hz) que\n\rgenere de novena armónica "
                  "(450 Hz) debe ser un valor entre 0 y 50."},
        CasoCarga{"NovenaVacia", true, false, 7, "",
                  "Debe ingresar una proporción respecto de la corriente fundamental (50 Hz) que\n\rgenere de "
                  "novena armónica (450 Hz)."},
        CasoCarga{"ArranqueVacio", false, true, 8, "",
                  "Debe ingresar una corriente nominal, en el momento del arranque,\n\rconsiderando incluso el "
                  "sistema de arranque (en caso que posea)."},
        CasoCarga{"Arranque0", false, true, 8, "0",
                  "La corriente nominal, en el momento del arranque, considerando incluso el sistema de arranque (en "
                  "caso que posea) debe ser un valor entre 1 y 8"},
        CasoCarga{"Arranque9", false, true, 8, "9",
                  "La corriente nominal, en el momento del arranque, considerando incluso el sistema de arranque (en "
                  "caso que posea) debe ser un valor entre 1 y 8"},
        CasoCarga{"Arranque8", false, true, 8, "8", ""},
        // Disabled rows are not checked.
        CasoCarga{"TerceraApagada", false, false, 6, "99", ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The checks do not stop at the first error: five wrong boxes give one message, in the order of
// the boxes.
TEST_F(CargaBT, EveryErrorInOneMessage) {
    Abrir();
    Casilla(w, "Check1")->setChecked(true);
    // Ticking leaves the start multiple empty, which is the fifth error, after the factor, the
    // current, the third share of 61 and the missing ninth.
    Casilla(w, "Check2")->setChecked(true);
    T(1)->clear();
    T(6)->setText(QStringLiteral("61"));
    T(7)->clear();
    motor->llamadas.clear();
    w->imgSiguiente_Click();
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    // Counts line breaks, not errors. The factor and the current give one each; both shares and
    // the start multiple have a break inside their sentence as well as at the end, so 1 + 1 + 2 +
    // 2 + 2 = 8.
    EXPECT_EQ(grabador.mensajes[0].texto.count(QStringLiteral("\n\r")), 8);
    EXPECT_TRUE(grabador.mensajes[0].texto.startsWith(
        QStringLiteral("Debe ingresar un factor de potencia.\n\rDebe ingresar una corriente por conductor.\n\r")));
    // All checks come before the hand-over: after a refusal the engine has received nothing, and
    // the screen is not marked as visited.
    EXPECT_TRUE(motor->llamadas.empty());
    EXPECT_FALSE(Formularios::Pantalla(kPantalla).bolVisitado);
}

// The factor is checked on leaving its box, apart from the checks of Siguiente and with a message
// of its own. A value above 100 is removed rather than cut to the limit.
TEST_F(CargaBT, PowerFactorAbove100OnLeaving) {
    Abrir();
    QLineEdit* t1 = T(1);
    Entrar(t1);
    EXPECT_EQ(t1->text(), QStringLiteral("85,00"));
    t1->setText(QStringLiteral("100,5"));
    Salir(t1);
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto, QStringLiteral("El factor de potencia debe ser un valor entre 0 y 100."));
    EXPECT_EQ(grabador.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_TRUE(t1->text().isEmpty());
    // An empty box stays empty when it gets the focus back.
    Entrar(t1);
    EXPECT_TRUE(t1->text().isEmpty());
    t1->setText(QStringLiteral("100"));
    Salir(t1);
    // Still the one message from before: 100 is within the range, and it only gets its two
    // decimals.
    EXPECT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(t1->text(), QStringLiteral("100,00"));
}

// What focus does to an empty box differs from field to field: the current becomes 0,00, the
// reactive power stays empty and the start multiple becomes a 0 without decimals.
TEST_F(CargaBT, FieldsOnEnterAndLeave) {
    Abrir();
    Entrar(T(2));
    EXPECT_EQ(T(2)->text(), QStringLiteral("0,00"));
    Salir(T(2));
    EXPECT_EQ(T(2)->text(), QStringLiteral("0,00"));
    Elegir(w, QStringLiteral("Option1"), 2);
    T(4)->clear();
    Entrar(T(4));  // reactive power: an empty box stays empty
    EXPECT_TRUE(T(4)->text().isEmpty());
    T(4)->setText(QStringLiteral("1234,5"));
    Salir(T(4));
    // Leaving the box pads the figure to two decimals; while it is being typed the text stays as
    // entered.
    EXPECT_EQ(T(4)->text(), QStringLiteral("1234,50"));
    Casilla(w, "Check2")->setChecked(true);
    Entrar(T(8));
    EXPECT_EQ(T(8)->text(), QStringLiteral("0"));
}

TEST_F(CargaBT, TheStartMultipleTakesDigitsOnly) {
    Abrir();
    Casilla(w, "Check2")->setChecked(true);
    QLineEdit* t8 = T(8);
    // Sends the key event straight to the box, so the box's own key handling decides what gets in;
    // setText would go round it. The event can live on the stack because sendEvent handles it
    // before returning.
    const auto tecla = [t8](int key, const QString& texto) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, texto);
        QCoreApplication::sendEvent(t8, &e);
    };
    tecla(Qt::Key_A, QStringLiteral("a"));
    tecla(Qt::Key_Return, QStringLiteral("\r"));
    // The comma is refused here though the other boxes take decimals: the multiple is a whole
    // number.
    tecla(Qt::Key_Comma, QStringLiteral(","));
    EXPECT_TRUE(t8->text().isEmpty());
    tecla(Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(t8->text(), QStringLiteral("5"));
    // Backspace carries character 8 as its text. A filter that lets only digits through must still
    // let this key do its work.
    tecla(Qt::Key_Backspace, QString(QChar(8)));
    EXPECT_TRUE(t8->text().isEmpty());
}

// Each low-voltage power box takes seven figures and two decimals, typed key
// by key (an eighth figure and a third decimal are refused).
TEST_F(CargaBT, ThePowerBoxesTakeSevenFiguresAndTwoDecimals) {
    Abrir();
    for (int opcion = 1; opcion <= 3; ++opcion) {
        SCOPED_TRACE(opcion);
        Elegir(w, QStringLiteral("Option1"), opcion);
        QLineEdit* t = T(opcion + 2);
        // A disabled box takes no typed keys, so the test would otherwise fail later for a reason
        // that is hard to see.
        ASSERT_TRUE(t->isEnabled());
        t->clear();
        // The 3 and seven zeros make eight figures, of which the last is refused; after the comma
        // two zeros enter and the 5, a third decimal, is refused. What remains is 3000000,00.
        QTest::keyClicks(t, QStringLiteral("30000000,005"));
        EXPECT_EQ(t->text(), QStringLiteral("3000000,00"));
    }
}

TEST_F(CargaBT, MotorButton) {
    Abrir();
    Casilla(w, "Check2")->setChecked(true);
    // The answer the recorder gives to the question that the next call asks.
    grabador.respuestas = {msg::Respuesta::Si};
    w->imgMotorElectrico_Click();
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto,
              QStringLiteral("Ingrese el valor de corriente nominal del motor y su coseno Fi\n\r"
                             "obtenidos de la chapa característica del mismo. ¿Usted lo conoce?"));
    EXPECT_EQ(grabador.mensajes[0].botones, msg::Botones::SiNo);
    EXPECT_EQ(grabador.mensajes[0].icono, msg::Icono::Exclamacion);
    EXPECT_EQ(grabador.mensajes[0].titulo, QStringLiteral("MoltrenTarvix2"));
    EXPECT_EQ(grabador.mensajes[0].predeterminada, msg::Respuesta::Si);
    // Answering yes means the user has the motor's data: the flag is set at once and the dialog
    // does not open.
    EXPECT_TRUE(General::BT().bolMotorElectricoBT);
    EXPECT_FALSE(Cargada(kMotor));

    // Cleared after the first answer, so that the last check shows that answering no does not set
    // it.
    General::BT().bolMotorElectricoBT = false;
    grabador.respuestas = {msg::Respuesta::No};
    w->imgMotorElectrico_Click();
    EXPECT_TRUE(Cargada(kMotor));
    EXPECT_TRUE(Cargada(kPantalla));                  // the dialog opens over the screen
    EXPECT_FALSE(General::BT().bolMotorElectricoBT);  // only the dialog's Aceptar sets it
}

// Every kind of input is given a value that is not its default, so that a figure coming back can
// only be the kept one.
TEST_F(CargaBT, ComingBackFromTheConditionsShowsWhatWasKept) {
    Abrir();
    Elegir(w, QStringLiteral("Option1"), 1);
    T(3)->setText(QStringLiteral("5000"));
    Casilla(w, "Check1")->setChecked(true);
    // Both shares other than the 40 and 20 that ticking the box writes.
    T(6)->setText(QStringLiteral("30"));
    T(7)->setText(QStringLiteral("15"));
    Casilla(w, "Check2")->setChecked(true);
    T(8)->setText(QStringLiteral("7"));
    w->imgSiguiente_Click();
    ASSERT_TRUE(grabador.mensajes.empty());
    Procesar();
    // Taken from the kept numbers because the screen is no longer loaded. If no current were kept,
    // -1 would be formatted and the comparison with the box would fail.
    const QString corriente =
        General::Formatear(FrmBTPantalla17::Guardados().corriente.value_or(-1), QStringLiteral("###0.00"));

    // The conditions screen's Anterior, without setting this screen's names.
    auto* condiciones = asistente::Cargada(QStringLiteral("frmBTPantalla19"));
    ASSERT_NE(condiciones, nullptr);
    asistente::Descargar(condiciones);
    // The return needs this order: unload the screen in front, set the direction to backwards,
    // then show this one, which refills itself from the kept values.
    General::BT().strDireccionBT = General::kRetroceder;
    w = qobject_cast<FrmBTPantalla17*>(asistente::Mostrar(kPantalla));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Elegida(w, QStringLiteral("Option1")), 1);
    EXPECT_TRUE(Casilla(w, "Check1")->isChecked());
    EXPECT_TRUE(Casilla(w, "Check2")->isChecked());
    // Each figure as its box shows it on leaving; the start multiple is a
    // whole number.
    EXPECT_EQ(T(1)->text(), QStringLiteral("85,00"));
    EXPECT_EQ(T(2)->text(), corriente);
    EXPECT_EQ(T(3)->text(), QStringLiteral("5000,00"));
    EXPECT_EQ(T(6)->text(), QStringLiteral("30,00"));
    EXPECT_EQ(T(7)->text(), QStringLiteral("15,00"));
    EXPECT_EQ(T(8)->text(), QStringLiteral("7"));
    // Siguiente still goes to the same conditions screen, with the shares
    // as typed.
    grabador.mensajes.clear();
    motor->llamadas.clear();
    w->imgSiguiente_Click();
    EXPECT_TRUE(grabador.mensajes.empty());
    // Ticking writes 40 and 20, so the restore has to put the kept shares in after the tick; here
    // they must also reach the engine as 30 and 15.
    EXPECT_EQ(motor->Valores("I3AR"), std::vector<double>{30});
    EXPECT_EQ(motor->Valores("I9AR"), std::vector<double>{15});
    EXPECT_TRUE(Cargada(QStringLiteral("frmBTPantalla19")));
}

// Back on the supply screen the voltage went from 380 to 220 V: coming
// forward again, the typed magnitude stays and the other three are derived
// at 220 V (three-phase, cos phi 0.85), shown and handed over, never the
// figures kept at 380 V.
TEST_F(CargaBT, ComingBackAfterTheVoltageChangedDerivesTheOthersAnew) {
    struct Caso {
        int opcion;
        int caja;  // the typed box, Text<caja>
        const char* valor;
        // Includes the typed box, whose entry is used only for the return at 220 V.
        const char* a380[4];  // Text2 .. Text5 at 380 V
        const char* a220[4];  // at 220 V
    };
    // With the current typed, the powers follow the voltage, by 220 / 380. With the active power
    // typed, the reactive and apparent powers depend on the factor alone and stay, and only the
    // current rises, from 8,94 to 15,44.
    const Caso casos[] = {
        // 1.732 x 380 x 10 = 6581.60 VA; at 220 V 3810.40 VA, x 0.85 and x
        // sin(acos 0.85) = 0.526783.
        {0, 2, "10", {"10,00", "5594,36", "3467,07", "6581,60"}, {"10,00", "3238,84", "2007,25", "3810,40"}},
        // 5000 W / (1.732 x 220 x 0.85) = 15.44 A; 5000 / 0.85 = 5882.35 VA.
        {1, 3, "5000", {"8,94", "5000,00", "3098,72", "5882,35"}, {"15,44", "5000,00", "3098,72", "5882,35"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcion);
        // Set in each round, because the round before left the engine at 220 V.
        motor->ua = 380;
        General::BT().strDireccionBT = General::kAvanzar;
        Abrir();
        Elegir(w, QStringLiteral("Option1"), c.opcion);
        T(c.caja)->setText(QString::fromLatin1(c.valor));
        for (int i = 0; i < 4; ++i) {
            // The typed box is left out: until the focus leaves it, it shows the text as entered,
            // 10 and not 10,00.
            if (i + 2 != c.caja) {
                EXPECT_EQ(T(i + 2)->text(), QString::fromLatin1(c.a380[i])) << i + 2;
            }
        }
        w->imgSiguiente_Click();
        ASSERT_TRUE(grabador.mensajes.empty());
        Procesar();

        // Back to the supply screen, which hands 220 V over; then forward.
        asistente::Descargar(asistente::Cargada(QStringLiteral("frmBTPantalla19")));
        // Changed while the load screen is not loaded, so the new voltage can only be taken up
        // when the screen opens again.
        motor->ua = 220;
        General::BT().strDireccionBT = General::kRetroceder;
        w = qobject_cast<FrmBTPantalla17*>(asistente::Mostrar(kPantalla));
        ASSERT_NE(w, nullptr);
        // Here all four boxes are compared, the typed one too, because the restore writes it with
        // its two decimals.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(T(i + 2)->text(), QString::fromLatin1(c.a220[i])) << i + 2;
        w->imgSiguiente_Click();
        EXPECT_TRUE(grabador.mensajes.empty());
        // The kept figure at 380 V would also pass the checks of Siguiente, so what the
        // calculation received is compared as well as what is shown.
        EXPECT_NEAR(Calculos::BT().dblCorrienteBT, General::Numero(QString::fromLatin1(c.a220[0])).value_or(0), 0.01);
        EXPECT_NEAR(Calculos::BT().dblPotenciaActivaBT, General::Numero(QString::fromLatin1(c.a220[1])).value_or(0),
                    0.01);
        EXPECT_NEAR(Calculos::BT().dblPotenciaAparenteBT, General::Numero(QString::fromLatin1(c.a220[3])).value_or(0),
                    0.01);
        // The next case starts a new calculation on the same supply.
        lv::Cerrar_Pantallas();
        // After the reset the engine, the supply and the laying type are set again, so the next
        // round does not depend on what the reset leaves in them.
        lv::Limpiar_Estado();
        Calculos::objCalculoBT = motor;
        Calculos::BT().strAlimentacionBT = QStringLiteral("CA3C");
        General::BT().strTipoTendidoBT = QStringLiteral("Tipo1");
    }
}

// The harmonic shares and the start multiple of an earlier calculation
// (30 %, 6 times) never come back in greyed boxes: a new calculation shows
// them empty, and so does a visit back to the screen without the ticks.
TEST_F(CargaBT, AGreyedBoxShowsWhatANewCalculationHas) {
    Abrir();
    T(2)->setText(QStringLiteral("10"));
    Casilla(w, "Check1")->setChecked(true);
    T(6)->setText(QStringLiteral("30"));
    Casilla(w, "Check2")->setChecked(true);
    T(8)->setText(QStringLiteral("6"));
    w->imgSiguiente_Click();
    ASSERT_TRUE(grabador.mensajes.empty());
    // Makes sure that there is an earlier multiple that could come back; without it the rest of
    // the test would prove nothing.
    ASSERT_EQ(FrmBTPantalla17::Guardados().vecesArranque, 6);

    // A new calculation: the screen's first visit.
    lv::Cerrar_Pantallas();
    lv::Limpiar_Estado();
    General::BT().strTipoTendidoBT = QStringLiteral("Tipo1");
    General::BT().strDireccionBT = General::kAvanzar;
    Abrir();
    ASSERT_NE(w, nullptr);
    for (int n : {6, 7, 8}) {
        EXPECT_FALSE(T(n)->isEnabled()) << n;
        EXPECT_EQ(T(n)->text(), QString()) << n;
    }
    // A fresh set of numbers with only the factor filled in. Comparing whole sets also catches a
    // kept figure that no box shows.
    FrmBTPantalla17::Numeros primeraVisita;
    primeraVisita.factorPotencia = 85;
    EXPECT_EQ(FrmBTPantalla17::Guardados(), primeraVisita);

    // On, and back from the conditions screen: the greyed boxes stay empty.
    T(2)->setText(QStringLiteral("10"));
    w->imgSiguiente_Click();
    ASSERT_TRUE(grabador.mensajes.empty());
    Procesar();
    asistente::Descargar(asistente::Cargada(QStringLiteral("frmBTPantalla19")));
    General::BT().strDireccionBT = General::kRetroceder;
    w = qobject_cast<FrmBTPantalla17*>(asistente::Mostrar(kPantalla));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(T(2)->text(), QStringLiteral("10,00"));
    for (int n : {6, 7, 8}) {
        EXPECT_FALSE(T(n)->isEnabled()) << n;
        EXPECT_EQ(T(n)->text(), QString()) << n;
    }
}

// Going back keeps the figures for the next visit but does not give them to the engine; that is
// left to Siguiente.
TEST_F(CargaBT, AnteriorKeepsWithoutHandingOver) {
    Abrir();
    T(2)->setText(QStringLiteral("12,5"));
    // Typing 12,5 has already made the engine derive the powers; only calls made by Anterior
    // itself are of interest.
    motor->llamadas.clear();
    w->imgAnterior_Click();
    Procesar();
    EXPECT_TRUE(Cargada(QStringLiteral("frmBTPantalla16")));
    EXPECT_TRUE(motor->llamadas.empty());
    EXPECT_EQ(FrmBTPantalla17::Guardados().corriente, 12.5);
    EXPECT_TRUE(Formularios::Pantalla(kPantalla).bolVisitado);
    EXPECT_EQ(General::BT().strDireccionBT, General::kRetroceder);
}

// Adds a project store, so that the screen opens from saved rows instead of kept values.
class CargaBTProyecto : public CargaBT {
protected:
    testsupport::CarpetaTemporal tmp;

    // To be called before Abrir, since the rows are read when the screen opens. An ASSERT in here
    // ends only this function, not the test that called it.
    void Base(const std::string& filas) {
        // One row per control: the calculation, the screen, the control's name and its value as
        // text.
        ASSERT_TRUE(tmp.CrearBase("Proyectos.db",
                                  "CREATE TABLE DatosPorCalculo (CalculoId INTEGER, FormularioId TEXT, DatoId TEXT, "
                                  "Valor TEXT);" +
                                      filas));
        // Must match the CalculoId of the rows; rows of other calculations are to be ignored.
        General::BT().intCalculoIdBT = 3;
        // Both screens are marked as visited and still to be read from the store. What becomes of
        // the motor dialog's pair is what the tests below look at.
        for (const QString& n : {kPantalla, kMotor}) {
            auto& e = Formularios::Pantalla(n);
            e.bolVisitado = true;
            e.bolCargarBD = true;
        }
    }
};

// The saved current, 15,2, is deliberately not the one the saved power gives: 9000 / (1.732 x 380
// x 0.90) = 15,19 A. The figure shown therefore tells whether the restore derived the current
// again.
const char* const kFilasCarga =
    "INSERT INTO DatosPorCalculo VALUES (3,'frmBTPantalla17','Check1','1'),(3,'frmBTPantalla17','Check2','1'),"
    "(3,'frmBTPantalla17','Option1','1'),(3,'frmBTPantalla17','Text1','90'),(3,'frmBTPantalla17','Text2','15,2'),"
    "(3,'frmBTPantalla17','Text3','9000'),(3,'frmBTPantalla17','Text4','4359,44'),"
    "(3,'frmBTPantalla17','Text5','10000'),(3,'frmBTPantalla17','Text6','35'),(3,'frmBTPantalla17','Text7','12'),"
    "(3,'frmBTPantalla17','Text8','6');";

TEST_F(CargaBTProyecto, WithoutMotorRowsItsFlagPairIsCleared) {
    Base(kFilasCarga);
    Abrir();
    EXPECT_TRUE(grabador.mensajes.empty());
    EXPECT_TRUE(Casilla(w, "Check1")->isChecked());
    EXPECT_TRUE(Casilla(w, "Check2")->isChecked());
    EXPECT_EQ(Elegida(w, QStringLiteral("Option1")), 1);
    // The texts come after the ticks and the option, so they are not reset;
    // the typed power, applied after the current, recomputes it.
    // Each figure in the form its box gives on leaving.
    const char* esperados[] = {"90,00", "15,19", "9000,00", "4359,44", "10000,00", "35,00", "12,00", "6"};
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(T(n)->text(), QString::fromLatin1(esperados[n - 1])) << n;
    EXPECT_TRUE(T(3)->isEnabled());
    // With no rows to read, the dialog counts as not visited and not pending, although the motor
    // flag itself is set because the load has its motor tick.
    EXPECT_FALSE(Formularios::Pantalla(kMotor).bolVisitado);
    EXPECT_FALSE(Formularios::Pantalla(kMotor).bolCargarBD);
    EXPECT_TRUE(General::BT().bolMotorElectricoBT);
    EXPECT_TRUE(motor->Valores("REND").empty());
}

// The efficiency belongs to the dialog but is needed by the load, so opening the load screen reads
// it without opening the dialog. The 72 of calculation 4 must not be picked up.
TEST_F(CargaBTProyecto, WithMotorRowsTheEfficiencyIsReloaded) {
    Base(std::string(kFilasCarga) +
         "INSERT INTO DatosPorCalculo VALUES (3,'frmBTPantallaMotorElectrico','Option2','5'),"
         "(3,'frmBTPantallaMotorElectrico','Text5','87'),(4,'frmBTPantallaMotorElectrico','Text5','72');");
    Abrir();
    EXPECT_TRUE(Formularios::Pantalla(kMotor).bolVisitado);
    EXPECT_TRUE(Formularios::Pantalla(kMotor).bolCargarBD);
    EXPECT_EQ(Calculos::BT().intRendimientoBT, 87);
    EXPECT_EQ(motor->Valores("REND"), std::vector<double>{87});
    EXPECT_TRUE(General::BT().bolMotorElectricoBT);
}

TEST_F(CargaBTProyecto, AFailedQueryCountsAsMotorRows) {
    // A store without the table: the restore reads nothing and says why.
    ASSERT_TRUE(tmp.CrearBase("Proyectos.db", "CREATE TABLE Otra (x INTEGER);"));
    General::BT().intCalculoIdBT = 3;
    for (const QString& n : {kPantalla, kMotor}) {
        auto& e = Formularios::Pantalla(n);
        e.bolVisitado = true;
        e.bolCargarBD = true;
    }
    Abrir();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(grabador.mensajes.empty());
    // The pair is cleared only when the query succeeds and finds nothing; after a failure the
    // dialog stays marked, with an efficiency of 0.
    EXPECT_TRUE(Formularios::Pantalla(kMotor).bolVisitado);
    EXPECT_EQ(Calculos::BT().intRendimientoBT, 0);
    EXPECT_TRUE(General::BT().bolMotorElectricoBT);
}

// A reopened load that had neither harmonics nor a motor, its rows holding
// for the greyed boxes the calculation's 0, or a share and a multiple handed
// over before their ticks were removed.
struct CasoGrises {
    const char* nombre;
    // These three are the texts stored for boxes 6, 7 and 8, whose ticks are saved as 0.
    const char* armonica3;
    const char* armonica9;
    const char* veces;
};

class GrisesCargaBT : public CargaBTProyecto, public ::testing::WithParamInterface<CasoGrises> {};

// The greyed boxes are empty, as on a first visit; the boxes asked show
// their figures with their decimals. Siguiente hands over what a load
// without harmonics or motor hands over (10 A at 380 V three-phase, cos phi
// 0.85: 5594.36 W, 3467.07 VAr, 6581.6 VA), and a save writes the load's
// rows from what the calculation holds: it was never given the greyed
// figures, so they stay at a new calculation's 0.
TEST_P(GrisesCargaBT, TheGreyedBoxesOfAReopenedLoadAreEmpty) {
    const CasoGrises& c = GetParam();
    // Begins with a std::string so that the case's values can be joined with +; two string
    // literals cannot be added.
    Base(std::string("INSERT INTO DatosPorCalculo VALUES (3,'frmBTPantalla17','Check1','0'),"
                     "(3,'frmBTPantalla17','Check2','0'),(3,'frmBTPantalla17','Option1','0'),"
                     "(3,'frmBTPantalla17','Text1','85'),(3,'frmBTPantalla17','Text2','10'),"
                     "(3,'frmBTPantalla17','Text3','5594,36'),(3,'frmBTPantalla17','Text4','3467,07'),"
                     "(3,'frmBTPantalla17','Text5','6581,6'),(3,'frmBTPantalla17','Text6','") +
         c.armonica3 + "'),(3,'frmBTPantalla17','Text7','" + c.armonica9 + "'),(3,'frmBTPantalla17','Text8','" +
         c.veces + "');");
    Abrir();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(grabador.mensajes.empty());
    EXPECT_FALSE(Casilla(w, "Check1")->isChecked());
    EXPECT_FALSE(Casilla(w, "Check2")->isChecked());
    // The last three are empty whatever the row holds: neither a stored 0 nor an old 40 may show
    // in a greyed box.
    const char* esperados[] = {"85,00", "10,00", "5594,36", "3467,07", "6581,60", "", "", ""};
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(T(n)->text(), QString::fromLatin1(esperados[n - 1])) << n;
    for (int n : {6, 7, 8}) EXPECT_FALSE(T(n)->isEnabled()) << n;

    motor->llamadas.clear();
    w->imgSiguiente_Click();
    EXPECT_TRUE(grabador.mensajes.empty());
    // The shares go as 0, and the list has neither VIAR nor Calc_IEAR: the corrected current is
    // the 10 A themselves.
    EXPECT_EQ(motor->llamadas, (std::vector<Llamada>{{"FP", 85},
                                                     {"I", 10},
                                                     {"P", static_cast<double>(5594.36f)},
                                                     {"Q", static_cast<double>(3467.07f)},
                                                     {"S", static_cast<double>(6581.6f)},
                                                     {"I3AR", 0},
                                                     {"I9AR", 0},
                                                     {"IEAR", 10}}));
    // A saved value has no padding, 6581,6 against the 6581,60 in the box. The last three are 0
    // also in the case whose rows held 40, 20 and 6, so saving again removes the old figures.
    EXPECT_EQ(testsupport::Filas_Como_Texto(testsupport::Filas_A_Grabar(Formularios::Nivel::BT, kPantalla)),
              (QStringList{"Check1=0", "Check2=0", "Option1=0", "Text1=85", "Text2=10", "Text3=5594,36",
                           "Text4=3467,07", "Text5=6581,6", "Text6=0", "Text7=0", "Text8=0"}));
}

// Both kinds of stored rows must lead to the same screen, the same hand-over and the same saved
// rows.
INSTANTIATE_TEST_SUITE_P(Rows, GrisesCargaBT,
                         ::testing::Values(CasoGrises{"Zeros", "0", "0", "0"},
                                           CasoGrises{"UntickedAfterAHandOver", "40", "20", "6"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace

// A value saved with the other decimal separator shows with the user's.
TEST_F(CargaBTProyecto, AValueSavedWithAPointShowsTheUsersSeparator) {
    // Only the two shares are written with a point; the other decimals use the comma, so both
    // forms are read in one restore. The harmonics are ticked because greyed boxes would be empty.
    Base(
        "INSERT INTO DatosPorCalculo VALUES (3,'frmBTPantalla17','Check1','1'),(3,'frmBTPantalla17','Check2','1'),"
        "(3,'frmBTPantalla17','Option1','1'),(3,'frmBTPantalla17','Text1','90'),(3,'frmBTPantalla17','Text2','15,2'),"
        "(3,'frmBTPantalla17','Text3','9000'),(3,'frmBTPantalla17','Text4','4359,44'),"
        "(3,'frmBTPantalla17','Text5','10000'),(3,'frmBTPantalla17','Text6','35.5'),(3,'frmBTPantalla17','Text7','12."
        "25'),"
        "(3,'frmBTPantalla17','Text8','6');");
    Abrir();
    // The point is read as a decimal separator, not as a thousands mark: 35.5 becomes 35,50 and
    // not 355,00.
    EXPECT_EQ(T(6)->text(), QStringLiteral("35,50"));
    EXPECT_EQ(T(7)->text(), QStringLiteral("12,25"));
}
