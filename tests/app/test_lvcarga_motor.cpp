// The low-voltage electric-motor dialog: its kept state across openings,
// the checks, the hand-over to the engine, the shaft power kept apart from
// the load's active power, and the write-back into the load screen.
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>

#include "test_foco_comun.h"
#include "test_lvcarga_comun.h"

namespace {

using lv::Llamada;

const QString kMotor = QStringLiteral("frmBTPantallaMotorElectrico");
const QString kCarga = QStringLiteral("frmBTPantalla17");

class MotorBT : public lv::Fixture {
protected:
    FrmBTPantalla17* carga = nullptr;
    PantallaAsistente* w = nullptr;

    // The load screen with the motor tick, and the dialog opened from it.
    void Abrir() {
        carga = Mostrar_Carga();
        Casilla(carga, "Check2")->setChecked(true);
        Abrir_Dialogo();
    }
    void Abrir_Dialogo() { w = asistente::Mostrar(kMotor); }
    QLineEdit* T(int n) const { return Texto(w, QStringLiteral("Text%1").arg(n).toLatin1().constData()); }
    QLineEdit* C(int n) const { return Texto(carga, QStringLiteral("Text%1").arg(n).toLatin1().constData()); }
    bool Abierto() const { return asistente::Cargada(kMotor) != nullptr; }
    void Aceptar() {
        w->imgAceptar_Click();
        Procesar();
    }
};

TEST_F(MotorBT, FirstOpeningOfTheProgram) {
    Abrir();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Elegida(w, QStringLiteral("Option1")), 0);  // "0,77"
    EXPECT_EQ(Elegida(w, QStringLiteral("Option2")), 0);  // "72 %"
    EXPECT_EQ(Elegida(w, QStringLiteral("Option3")), 0);  // "En KW"
    // Nothing accepted yet: every box empty.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(T(n)->text(), QString()) << n;
        EXPECT_EQ(T(n)->isEnabled(), n == 2) << n;
    }
    // Opening the dialog gives no motor data yet: only Aceptar does.
    EXPECT_FALSE(General::BT().bolMotorElectricoBT);
    EXPECT_TRUE(Boton(w, QStringLiteral("imgCancelar")) != nullptr);

    Aceptar();
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto, QStringLiteral("Ingrese la potencia mecánica del eje en KW.\n\r"));
    EXPECT_EQ(grabador.mensajes[0].titulo, msg::kTitulo);
    EXPECT_TRUE(Abierto());
    EXPECT_FALSE(Formularios::Pantalla(kMotor).bolVisitado);
    EXPECT_FALSE(General::BT().bolMotorElectricoBT);
}

TEST_F(MotorBT, TheTextsShowWhole) {
    Con_Ventana_Principal();
    Abrir();
    Elegir(w, QStringLiteral("Option1"), 2);
    Elegir(w, QStringLiteral("Option2"), 5);
    T(2)->setText(QStringLiteral("3000000,00"));
    // Banner, two buttons, 3 frames, 12 options, 5 boxes.
    EXPECT_GT(Revisar_Textos(w), 20);
}

TEST_F(MotorBT, AceptarComputesTheCurrentAndWritesItIntoTheLoad) {
    Abrir();
    Elegir(w, QStringLiteral("Option1"), 1);  // 0,88
    Elegir(w, QStringLiteral("Option2"), 1);  // 82 %
    T(2)->setText(QStringLiteral("10"));
    motor->llamadas.clear();
    Aceptar();
    EXPECT_TRUE(grabador.mensajes.empty());
    EXPECT_FALSE(Abierto());

    // 10 kW / (1.732 x 380 V x 0.88 x 0.82)
    const double corriente = 10000 / (1.732 * 380 * 0.88 * 0.82);
    const float i = static_cast<float>(corriente);
    ASSERT_GE(motor->llamadas.size(), 6u);
    EXPECT_EQ(std::vector<Llamada>(motor->llamadas.begin(), motor->llamadas.begin() + 6),
              (std::vector<Llamada>{{"FP", 88},
                                    {"REND", 82},
                                    {"UnidadMotorElectrico", KW},
                                    {"P", 10},
                                    {"Calc_CargaMotorElectrico", corriente},
                                    {"I", static_cast<double>(i)}}));
    const auto& v = Calculos::BT();
    EXPECT_DOUBLE_EQ(v.dblFactorPotenciaBT, 88);
    EXPECT_EQ(v.intRendimientoBT, 82);
    EXPECT_DOUBLE_EQ(v.dblPotenciaEjeBT, 10);

    // Written into the load screen, which recomputes its powers from it.
    EXPECT_EQ(C(1)->text(), QStringLiteral("88,00"));
    EXPECT_EQ(C(2)->text(), General::Formatear(i, QStringLiteral("###0.00")));
    EXPECT_EQ(C(2)->text(), QStringLiteral("21,06"));
    EXPECT_EQ(C(3)->text(), QStringLiteral("12197,55"));  // 1.732 x 380 V x 21.06 A x 0.88
    // The active power is the electrical one, not the shaft power.
    EXPECT_NEAR(v.dblPotenciaActivaBT, 12197.55, 0.01);
    EXPECT_DOUBLE_EQ(v.dblCorrienteBT, static_cast<double>(i));

    auto& e = Formularios::Pantalla(kMotor);
    EXPECT_TRUE(e.bolVisitado);
    EXPECT_FALSE(e.bolCargarBD);
    EXPECT_TRUE(General::BT().bolMotorElectricoBT);
    EXPECT_EQ(e.Valor(QStringLiteral("Option1")), 1);
    EXPECT_EQ(e.Valor(QStringLiteral("Option2")), 1);
    EXPECT_EQ(FrmBTPantallaMotorElectrico::Guardados()[1], 10.0);
}

TEST_F(MotorBT, OtherValuesAndTheirLimits) {
    struct Caso {
        const char* nombre;
        int opcionFactor;
        const char* factor;
        int opcionRendimiento;
        const char* rendimiento;
        int unidad;
        const char* potencia;
        const char* mensajes;  // "" passes
    } casos[] = {
        {"Factor0", 2, "0", 0, "", 0, "5",
         "El factor de potencia debe ser un valor entre 0,1 y 1 (o entre 10 y 100).\n\r"},
        {"Factor0_01", 2, "0,01", 0, "", 0, "5",
         "El factor de potencia debe ser un valor entre 0,1 y 1 (o entre 10 y 100).\n\r"},
        {"Factor100", 2, "100", 0, "", 0, "5", ""},
        {"Factor100_01", 2, "100,01", 0, "", 0, "5",
         "El factor de potencia debe ser un valor entre 0,1 y 1 (o entre 10 y 100).\n\r"},
        {"FactorVacio", 2, "", 0, "", 0, "5", "Ingrese un factor de potencia.\n\r"},
        {"Rendimiento0_98", 0, "", 5, "0,98", 0, "5", ""},
        {"Rendimiento0_72", 0, "", 5, "0,72", 0, "5", ""},
        {"Rendimiento0_99", 0, "", 5, "0,99", 0, "5", "El rendimiento mecánico debe ser un avlaor entre 72 y 98.\n\r"},
        {"Rendimiento0_71", 0, "", 5, "0,71", 0, "5", "El rendimiento mecánico debe ser un avlaor entre 72 y 98.\n\r"},
        {"RendimientoVacio", 0, "", 5, "", 0, "5", "Ingrese el rendimiento mecánico.\n\r"},
        {"CVVacio", 0, "", 0, "", 1, "", "Ingrese la potencia mecánica del eje en CV.\n\r"},
        {"HPVacio", 0, "", 0, "", 2, "", "Ingrese la potencia mecánica del eje en HP.\n\r"},
        {"CVMedio", 0, "", 0, "", 1, "0,5", "La potencia mecánica del eje debe ser un valor entre 1 y 3000000.\n\r"},
        {"HP3000000", 0, "", 0, "", 2, "3000000", ""},
        {"TresGrupos", 2, "101", 5, "0,5", 0, "",
         "El factor de potencia debe ser un valor entre 0,1 y 1 (o entre 10 y 100).\n\rEl rendimiento mecánico "
         "debe ser un avlaor entre 72 y 98.\n\rIngrese la potencia mecánica del eje en KW.\n\r"},
    };
    for (const Caso& c : casos) {
        Abrir();
        Elegir(w, QStringLiteral("Option1"), c.opcionFactor);
        if (c.opcionFactor == 2) T(1)->setText(QString::fromUtf8(c.factor));
        Elegir(w, QStringLiteral("Option2"), c.opcionRendimiento);
        if (c.opcionRendimiento == 5) T(5)->setText(QString::fromUtf8(c.rendimiento));
        Elegir(w, QStringLiteral("Option3"), c.unidad);
        T(2)->setText(QStringLiteral("7"));  // only the chosen unit's box counts
        T(c.unidad + 2)->setText(QString::fromUtf8(c.potencia));
        Aceptar();
        const QString esperado = QString::fromUtf8(c.mensajes);
        if (esperado.isEmpty()) {
            EXPECT_TRUE(grabador.mensajes.empty()) << c.nombre;
            EXPECT_FALSE(Abierto()) << c.nombre;
        } else {
            ASSERT_EQ(grabador.mensajes.size(), 1u) << c.nombre;
            EXPECT_EQ(grabador.mensajes[0].texto, esperado) << c.nombre;
            EXPECT_TRUE(Abierto()) << c.nombre;
        }
        grabador.mensajes.clear();
        lv::Cerrar_Pantallas();
        General::BT().strDireccionBT = General::kAvanzar;
    }
}

// After the refusal of Aceptar the focus goes to the first box the message
// names, with its text selected. Aceptar is pressed from the keyboard.
TEST_F(MotorBT, AfterTheRefusalTheFocusGoesToTheFirstBoxItNames) {
    struct Caso {
        const char* nombre;
        const char* factor;
        const char* rendimiento;
        int unidad;
        const char* potencia;
        int caja;
    } casos[] = {
        {"Potencia", "0,85", "90", 0, "0,5", 2},
        {"PotenciaEnHP", "0,85", "90", 2, "", 4},
        {"Rendimiento", "0,85", "50", 0, "5", 5},
        {"Todos", "", "50", 1, "", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Abrir();
        QWidget* aceptar = Boton(w, QStringLiteral("imgAceptar"));
        // The focus waits on Aceptar, so that no box is filled by leaving it.
        foco::Esperar_En(aceptar);
        Elegir(w, QStringLiteral("Option1"), 2);
        T(1)->setText(QString::fromUtf8(c.factor));
        Elegir(w, QStringLiteral("Option2"), 5);
        T(5)->setText(QString::fromUtf8(c.rendimiento));
        Elegir(w, QStringLiteral("Option3"), c.unidad);
        T(c.unidad + 2)->setText(QString::fromUtf8(c.potencia));
        grabador.mensajes.clear();
        foco::Pulsar(aceptar);
        EXPECT_EQ(grabador.mensajes.size(), 1u);
        ASSERT_TRUE(Abierto());
        EXPECT_TRUE(foco::Enfocado(T(c.caja)));
        lv::Cerrar_Pantallas();
        General::BT().strDireccionBT = General::kAvanzar;
    }
}

TEST_F(MotorBT, OtroFillsItsValuesAndTheyAreSent) {
    Abrir();
    // Each "Otro" starts in the form of its options: the power factor as a
    // fraction (0,77 / 0,88), the efficiency in percent (72 % ... 91 %).
    Elegir(w, QStringLiteral("Option1"), 2);
    EXPECT_EQ(T(1)->text(), QStringLiteral("0,85"));
    EXPECT_TRUE(T(1)->isEnabled());
    Elegir(w, QStringLiteral("Option2"), 5);
    EXPECT_EQ(T(5)->text(), QStringLiteral("82"));
    EXPECT_TRUE(T(5)->isEnabled());
    Elegir(w, QStringLiteral("Option3"), 2);  // HP
    EXPECT_FALSE(T(2)->isEnabled());
    EXPECT_EQ(T(2)->text(), QString());  // the greyed box keeps its number: none yet
    T(4)->setText(QStringLiteral("20"));
    motor->llamadas.clear();
    Aceptar();
    EXPECT_TRUE(grabador.mensajes.empty());
    ASSERT_FALSE(motor->Valores("FP").empty());
    EXPECT_EQ(motor->Valores("FP").front(), 85);
    EXPECT_EQ(motor->Valores("REND"), std::vector<double>{82});
    EXPECT_EQ(motor->Valores("UnidadMotorElectrico"), std::vector<double>{HP});
    ASSERT_FALSE(motor->Valores("P").empty());
    EXPECT_EQ(motor->Valores("P").front(), 20);
    EXPECT_EQ(Calculos::BT().intRendimientoBT, 82);
    EXPECT_DOUBLE_EQ(Calculos::BT().dblPotenciaEjeBT, 20);
    // The greyed kW and CV boxes gave nothing.
    EXPECT_EQ(FrmBTPantallaMotorElectrico::Guardados(),
              (std::array<std::optional<double>, 5>{0.85, std::nullopt, std::nullopt, 20, 82}));
}

// Each "Otro" box takes a fraction (up to 1) or a percentage (above 1, up to
// 100), shows the figure as its options show theirs once left, and checks
// the converted figure against its limits.
TEST_F(MotorBT, OtroTakesAFractionOrAPercentage) {
    const QString rangoFactor =
        QStringLiteral("El factor de potencia debe ser un valor entre 0,1 y 1 (o entre 10 y 100).\n\r");
    const QString rangoRendimiento = QStringLiteral("El rendimiento mecánico debe ser un avlaor entre 72 y 98.\n\r");
    struct Caso {
        int caja;  // 1 power factor, 5 efficiency
        const char* tecleado;
        const char* mostrado;  // after leaving the box
        double enviado;        // FP or REND in percent; 0: refused
    } casos[] = {
        {1, "0,85", "0,85", 85}, {1, "85", "0,85", 85},  {1, "1", "1,00", 100},   {1, "100", "1,00", 100},
        {1, "0", "0,00", 0},     {1, "101", "101", 0},   {1, "0,5", "0,50", 50},  {5, "0,85", "85,00", 85},
        {5, "85", "85,00", 85},  {5, "1", "100,00", 0},  {5, "100", "100,00", 0}, {5, "0", "0,00", 0},
        {5, "101", "101", 0},    {5, "0,5", "50,00", 0},
    };
    for (const Caso& c : casos) {
        const std::string nombre = std::to_string(c.caja) + " " + c.tecleado;
        Abrir();
        Elegir(w, QStringLiteral("Option1"), c.caja == 1 ? 2 : 0);  // "Otro", else 0,77
        Elegir(w, QStringLiteral("Option2"), c.caja == 5 ? 5 : 0);  // "Otro", else 72 %
        T(2)->setText(QStringLiteral("30"));
        T(c.caja)->setText(QString::fromUtf8(c.tecleado));
        emit T(c.caja)->editingFinished();
        EXPECT_EQ(T(c.caja)->text(), QString::fromUtf8(c.mostrado)) << nombre;
        motor->llamadas.clear();
        Aceptar();
        if (c.enviado == 0) {
            ASSERT_EQ(grabador.mensajes.size(), 1u) << nombre;
            EXPECT_EQ(grabador.mensajes[0].texto, c.caja == 1 ? rangoFactor : rangoRendimiento) << nombre;
            EXPECT_TRUE(Abierto()) << nombre;
            EXPECT_TRUE(motor->llamadas.empty()) << nombre;
        } else {
            EXPECT_TRUE(grabador.mensajes.empty()) << nombre;
            EXPECT_FALSE(Abierto()) << nombre;
            const double fp = c.caja == 1 ? c.enviado : 77, rend = c.caja == 5 ? c.enviado : 72;
            ASSERT_FALSE(motor->Valores("FP").empty()) << nombre;
            EXPECT_EQ(motor->Valores("FP").front(), fp) << nombre;
            ASSERT_FALSE(motor->Valores("REND").empty()) << nombre;
            EXPECT_EQ(motor->Valores("REND").front(), rend) << nombre;
            // 30 kW / (1.732 x 380 V x cos phi x efficiency)
            EXPECT_NEAR(Calculos::BT().dblCorrienteBT, 30000 / (1.732 * 380 * fp / 100 * rend / 100), 1e-3) << nombre;
        }
        grabador.mensajes.clear();
        lv::Cerrar_Pantallas();
        General::BT().strDireccionBT = General::kAvanzar;
    }
}

// "Otro" efficiency reaches today's motors (a 55 kW IE3 motor has 94,6 %)
// up to 98 %; "Otro" power factor is never a few percent nor signed. Each
// row: the figure in the box, and the FP or REND sent (percent) or the
// message of Aceptar.
TEST_F(MotorBT, OtroTakesTodaysMotorsAndNoFactorOfAFewPercent) {
    const QString rangoFactor =
        QStringLiteral("El factor de potencia debe ser un valor entre 0,1 y 1 (o entre 10 y 100).\n\r");
    const QString rangoRendimiento = QStringLiteral("El rendimiento mecánico debe ser un avlaor entre 72 y 98.\n\r");
    struct Caso {
        int caja;  // 1 power factor, 5 efficiency
        const char* texto;
        double enviado;  // FP or REND in percent; 0: refused with `mensaje`
        QString mensaje;
    };
    const Caso casos[] = {
        {5, "0,94", 94, {}},
        {5, "94", 94, {}},
        {5, "0,98", 98, {}},
        {5, "0,99", 0, rangoRendimiento},
        {5, "99", 0, rangoRendimiento},
        {5, "-0,9", 0, rangoRendimiento},
        {5, "", 0, QStringLiteral("Ingrese el rendimiento mecánico.\n\r")},
        {1, "0,1", 10, {}},
        {1, "10", 10, {}},
        {1, "1,5", 0, rangoFactor},   // 1,5 % is no power factor
        {1, "9,99", 0, rangoFactor},  // not shown as 0,10 once left
        {1, "85,5", 85.5, {}},        // nor as 0,86
        {1, "0,09", 0, rangoFactor},
        {1, "-1", 0, rangoFactor},  // not 100 %
        {1, "", 0, QStringLiteral("Ingrese un factor de potencia.\n\r")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.caja) + " \"" + c.texto + "\"");
        Abrir();
        Elegir(w, QStringLiteral("Option1"), c.caja == 1 ? 2 : 1);  // "Otro", else 0,88
        Elegir(w, QStringLiteral("Option2"), c.caja == 5 ? 5 : 0);  // "Otro", else 72 %
        T(2)->setText(QStringLiteral("30"));
        QLineEdit* t = T(c.caja);
        t->setText(QString::fromUtf8(c.texto));
        // The box is left as a user leaves it, before Aceptar.
        QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(t, &sale);
        emit t->editingFinished();
        if (c.texto[0] == '\0') {
            EXPECT_EQ(t->text(), QString());  // an emptied box is no 0
        }
        motor->llamadas.clear();
        Aceptar();
        if (c.enviado == 0) {
            ASSERT_EQ(grabador.mensajes.size(), 1u);
            EXPECT_EQ(grabador.mensajes[0].texto, c.mensaje);
            EXPECT_TRUE(Abierto());
            EXPECT_TRUE(motor->llamadas.empty());
        } else {
            EXPECT_TRUE(grabador.mensajes.empty());
            EXPECT_FALSE(Abierto());
            ASSERT_FALSE(motor->Valores(c.caja == 1 ? "FP" : "REND").empty());
            EXPECT_EQ(motor->Valores(c.caja == 1 ? "FP" : "REND").front(), c.enviado);
        }
        grabador.mensajes.clear();
        lv::Cerrar_Pantallas();
        General::BT().strDireccionBT = General::kAvanzar;
    }
}

// A 30 kW motor on 380 V three-phase with a power factor of 0,88 and an
// efficiency of 0,94 typed in "Otro": 30000 / (1.732 x 380 x 0.88 x 0.94)
// = 30000 / 544.430 = 55.10 A (1.732 x 380 = 658.16; x 0.8272 = 544.430).
TEST_F(MotorBT, AnOtroEfficiencyOf094GivesTheMotorCurrent) {
    Abrir();
    Elegir(w, QStringLiteral("Option1"), 1);  // 0,88
    Elegir(w, QStringLiteral("Option2"), 5);
    T(5)->setText(QStringLiteral("0,94"));
    T(2)->setText(QStringLiteral("30"));
    Aceptar();
    ASSERT_TRUE(grabador.mensajes.empty()) << grabador.mensajes[0].texto.toStdString();
    EXPECT_EQ(Calculos::BT().intRendimientoBT, 94);
    EXPECT_EQ(C(2)->text(), QStringLiteral("55,10"));
}

// The key filter takes no sign: "-" typed into the power factor is not taken.
TEST_F(MotorBT, TheOtroFactorTakesNoSign) {
    Abrir();
    Elegir(w, QStringLiteral("Option1"), 2);
    QLineEdit* t = T(1);
    t->clear();
    for (const char* k : {"-", "1"}) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromLatin1(k));
        QApplication::sendEvent(t, &e);
    }
    EXPECT_EQ(t->text(), QStringLiteral("1"));
}

// The fault this guards: 0,85 typed as a power factor drew thousands of
// amperes. 30 kW at 0,85 and 72 %: 30000 / (1.732 x 380 x 0.85 x 0.72) =
// 74.48 A, written into the load screen.
TEST_F(MotorBT, AnOtroFactorOf085GivesTheMotorCurrent) {
    Abrir();
    Elegir(w, QStringLiteral("Option1"), 2);
    T(1)->setText(QStringLiteral("0,85"));
    T(2)->setText(QStringLiteral("30"));
    Aceptar();
    ASSERT_TRUE(grabador.mensajes.empty());
    EXPECT_EQ(C(1)->text(), QStringLiteral("85,00"));
    EXPECT_EQ(C(2)->text(), QStringLiteral("74,48"));
}

// The dialog is modal to the load screen: the screen takes no input while it
// is open, and takes it again when the dialog goes, by Aceptar or Cancelar.
TEST_F(MotorBT, TheLoadScreenWaitsForTheDialog) {
    Abrir();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(carga->isEnabled());
    QAbstractButton* siguiente = Boton(carga, QStringLiteral("imgSiguiente"));
    ASSERT_NE(siguiente, nullptr);
    QTest::mouseClick(siguiente, Qt::LeftButton);
    Procesar();
    EXPECT_EQ(asistente::Cargada(kCarga), carga);  // Siguiente did nothing
    EXPECT_TRUE(Abierto());
    EXPECT_TRUE(grabador.mensajes.empty());

    w->imgCancelar_Click();
    Procesar();
    EXPECT_FALSE(Abierto());
    EXPECT_TRUE(carga->isEnabled());

    Abrir_Dialogo();
    EXPECT_FALSE(carga->isEnabled());
    T(2)->setText(QStringLiteral("10"));
    Aceptar();
    EXPECT_FALSE(Abierto());
    EXPECT_TRUE(carga->isEnabled());
}

TEST_F(MotorBT, DirectCurrentDisablesThePowerFactor) {
    Calculos::BT().strAlimentacionBT = QStringLiteral("CC2C");
    motor->alimentacion = CC2C;
    motor->ua = 220;
    Abrir();
    EXPECT_FALSE(Marco(w, "Frame1")->isEnabled());
    EXPECT_FALSE(Boton(w, QStringLiteral("Option1(0)"))->isEnabled());
    EXPECT_FALSE(T(1)->isEnabled());
    T(2)->setText(QStringLiteral("2,2"));
    motor->llamadas.clear();
    Aceptar();
    EXPECT_TRUE(grabador.mensajes.empty());
    ASSERT_FALSE(motor->Valores("FP").empty());
    EXPECT_EQ(motor->Valores("FP").front(), 77);
    // Direct current: 2200 W / (220 V x 0.72).
    EXPECT_NEAR(Calculos::BT().dblCorrienteBT, 2200 / (220 * 0.72), 1e-4);
}

TEST_F(MotorBT, OnDirectCurrentAZeroOtroFactorIsNotChecked) {
    // "Otro" with 0 kept from an earlier acceptance on an alternating supply.
    Formularios::Pantalla(kMotor).Asignar(QStringLiteral("Option1"), 2);
    FrmBTPantallaMotorElectrico::Guardados()[0] = 0;
    FrmBTPantallaMotorElectrico::Guardados()[1] = 5;
    Calculos::BT().strAlimentacionBT = QStringLiteral("CC2C");
    motor->alimentacion = CC2C;
    motor->ua = 220;
    Abrir();
    ASSERT_EQ(T(1)->text(), QStringLiteral("0,00"));
    Aceptar();
    EXPECT_TRUE(grabador.mensajes.empty()) << grabador.mensajes[0].texto.toStdString();
    EXPECT_FALSE(Abierto());
}

TEST_F(MotorBT, CancelarLeavesWhatWasAcceptedBefore) {
    Abrir();
    T(2)->setText(QStringLiteral("15"));
    Aceptar();
    ASSERT_TRUE(grabador.mensajes.empty());
    const auto corriente = Calculos::BT().dblCorrienteBT;

    Abrir_Dialogo();
    Elegir(w, QStringLiteral("Option3"), 2);
    T(4)->setText(QStringLiteral("30"));
    motor->llamadas.clear();
    w->imgCancelar_Click();
    Procesar();
    EXPECT_FALSE(Abierto());
    EXPECT_TRUE(motor->llamadas.empty());
    EXPECT_DOUBLE_EQ(Calculos::BT().dblCorrienteBT, corriente);

    EXPECT_FALSE(Formularios::Pantalla(kMotor).bolCargarBD);
    EXPECT_EQ(Formularios::Pantalla(kMotor).Valor(QStringLiteral("Option3")), 0);

    // The choice clicked before Cancelar is not kept: the dialog shows what
    // was accepted.
    Abrir_Dialogo();
    EXPECT_EQ(Elegida(w, QStringLiteral("Option3")), 0);
    EXPECT_TRUE(T(2)->isEnabled());
    EXPECT_FALSE(T(4)->isEnabled());
    EXPECT_EQ(T(2)->text(), QStringLiteral("15,00"));
    EXPECT_EQ(T(4)->text(), QString());  // nothing accepted from it
}

TEST_F(MotorBT, TheAcceptedOtroFactorStaysGreyedAfterChoosing077) {
    Abrir();
    Elegir(w, QStringLiteral("Option1"), 2);
    T(1)->setText(QStringLiteral("90"));
    T(2)->setText(QStringLiteral("5"));
    Aceptar();
    Abrir_Dialogo();
    EXPECT_EQ(T(1)->text(), QStringLiteral("0,90"));  // 90 % shown as its options show theirs
    Elegir(w, QStringLiteral("Option1"), 0);
    motor->llamadas.clear();
    Aceptar();
    ASSERT_FALSE(motor->Valores("FP").empty());
    EXPECT_EQ(motor->Valores("FP").front(), 77);
    Abrir_Dialogo();
    EXPECT_EQ(Elegida(w, QStringLiteral("Option1")), 0);
    EXPECT_FALSE(T(1)->isEnabled());
    EXPECT_EQ(T(1)->text(), QStringLiteral("0,90"));
}

TEST_F(MotorBT, WithATypedPowerOnlyTheyAreOverwritten) {
    // The power is typed before the dialog opens: the load screen takes no
    // input while it is open.
    carga = Mostrar_Carga();
    Casilla(carga, "Check2")->setChecked(true);
    Elegir(carga, QStringLiteral("Option1"), 1);
    C(3)->setText(QStringLiteral("8000"));
    Abrir_Dialogo();
    T(2)->setText(QStringLiteral("10"));
    motor->llamadas.clear();
    Aceptar();
    ASSERT_FALSE(motor->Valores("Calc_CargaMotorElectrico").empty());
    const auto corriente = static_cast<float>(motor->Valores("Calc_CargaMotorElectrico").front());
    EXPECT_EQ(C(1)->text(), QStringLiteral("77,00"));
    EXPECT_EQ(C(2)->text(), General::Formatear(corriente, QStringLiteral("###0.00")));
    EXPECT_EQ(C(3)->text(), QStringLiteral("8000"));  // the typed power stays
}

TEST_F(MotorBT, InicializarRestoresTheInitialValues) {
    Abrir();
    Elegir(w, QStringLiteral("Option2"), 3);
    T(2)->setText(QStringLiteral("4"));
    Aceptar();
    FrmBTPantallaMotorElectrico::bolInicializar() = true;
    Abrir_Dialogo();
    EXPECT_EQ(Elegida(w, QStringLiteral("Option2")), 0);
    EXPECT_EQ(Formularios::Pantalla(kMotor).Valor(QStringLiteral("Option2")), 0);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_TRUE(T(n)->text().isEmpty()) << n;
        EXPECT_EQ(T(n)->isEnabled(), n == 2) << n;
    }
    T(2)->setText(QStringLiteral("4"));
    Aceptar();
    EXPECT_FALSE(FrmBTPantallaMotorElectrico::bolInicializar());
}

// A new calculation opens the dialog on its defaults and shows nothing of
// the motor before: after "Otro" 90 % and 10 kW were accepted, the first
// opening of the new calculation has the first choices and empty boxes, and
// once 5 kW is accepted there, the greyed "Otro" box stays empty instead of
// showing the 0,90 of the earlier motor.
TEST_F(MotorBT, ANewCalculationOpensTheDialogWithoutTheEarlierMotor) {
    Abrir();
    Elegir(w, QStringLiteral("Option1"), 2);
    T(1)->setText(QStringLiteral("90"));
    T(2)->setText(QStringLiteral("10"));
    Aceptar();
    ASSERT_TRUE(grabador.mensajes.empty());

    General::Nuevo_Calculo_BT();
    Abrir_Dialogo();
    EXPECT_EQ(Elegida(w, QStringLiteral("Option1")), 0);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(T(n)->text(), QString()) << n;
    T(2)->setText(QStringLiteral("5"));
    Aceptar();
    ASSERT_TRUE(grabador.mensajes.empty());
    Abrir_Dialogo();
    EXPECT_FALSE(T(1)->isEnabled());
    EXPECT_EQ(T(1)->text(), QString());
    EXPECT_EQ(T(2)->text(), QStringLiteral("5,00"));
}

TEST_F(MotorBT, TheDialogGoesWithTheLoadScreen) {
    Abrir();
    QPointer<PantallaAsistente> dialogo(w);
    Elegir(w, QStringLiteral("Option1"), 1);
    T(2)->setText(QStringLiteral("10"));
    motor->llamadas.clear();
    // The load screen goes while the dialog is open: the dialog goes with
    // it, without its Aceptar.
    asistente::Descargar(carga);
    Procesar();
    EXPECT_TRUE(dialogo.isNull());
    EXPECT_FALSE(Abierto());
    EXPECT_TRUE(motor->llamadas.empty());
    EXPECT_DOUBLE_EQ(Calculos::BT().dblCorrienteBT, 0);
    EXPECT_FALSE(General::BT().bolMotorElectricoBT);
    EXPECT_FALSE(Formularios::Pantalla(kMotor).bolVisitado);
    EXPECT_EQ(Formularios::Pantalla(kMotor).Valor(QStringLiteral("Option1")), 0);
}

TEST_F(MotorBT, CancellingTheCalculationClosesTheDialog) {
    Abrir();
    QPointer<PantallaAsistente> dialogo(w);
    carga->imgCancelar_Click();
    Procesar();
    EXPECT_TRUE(dialogo.isNull());
    EXPECT_FALSE(Abierto());
    EXPECT_EQ(Calculos::objCalculoBT, nullptr);
}

TEST_F(MotorBT, ReadsNoSavedRows) {
    testsupport::CarpetaTemporal tmp;
    ASSERT_TRUE(
        tmp.CrearBase("Proyectos.db",
                      "CREATE TABLE DatosPorCalculo (CalculoId INTEGER, FormularioId TEXT, DatoId TEXT, Valor "
                      "TEXT); INSERT INTO DatosPorCalculo VALUES (1,'frmBTPantallaMotorElectrico','Option3','2'),"
                      "(1,'frmBTPantallaMotorElectrico','Text4','50');"));
    General::BT().intCalculoIdBT = 1;
    auto& e = Formularios::Pantalla(kMotor);
    e.bolVisitado = true;
    e.bolCargarBD = true;
    carga = Mostrar_Carga();
    Casilla(carga, "Check2")->setChecked(true);
    Abrir_Dialogo();
    EXPECT_EQ(Elegida(w, QStringLiteral("Option3")), 0);
    EXPECT_EQ(T(4)->text(), QString());
    EXPECT_TRUE(grabador.mensajes.empty());
}

}  // namespace
