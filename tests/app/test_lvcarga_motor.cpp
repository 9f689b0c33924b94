// The low-voltage electric-motor dialog: its kept state across openings,
// the checks, the hand-over to the engine, the shaft power kept apart from
// the load's active power, and the write-back into the load screen.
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

TEST_F(MotorBT, PrimeraAperturaDelPrograma) {
    Abrir();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Elegida(w, QStringLiteral("Option1")), 0);  // "0,77"
    EXPECT_EQ(Elegida(w, QStringLiteral("Option2")), 0);  // "72 %"
    EXPECT_EQ(Elegida(w, QStringLiteral("Option3")), 0);  // "En KW"
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(T(n)->text(), QStringLiteral("0")) << n;
        EXPECT_EQ(T(n)->isEnabled(), n == 2) << n;
    }
    EXPECT_TRUE(General::BT().bolMotorElectricoBT);
    EXPECT_TRUE(Boton(w, QStringLiteral("imgCancelar")) != nullptr);

    Aceptar();
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto,
              QStringLiteral("La potencia mecánica del eje debe ser un valor entre 1 y 3000000.\n\r"));
    EXPECT_EQ(grabador.mensajes[0].titulo, msg::kTitulo);
    EXPECT_TRUE(Abierto());
    EXPECT_FALSE(Formularios::Pantalla(kMotor).bolVisitado);
}

TEST_F(MotorBT, LosTextosSeVenEnteros) {
    Con_Ventana_Principal();
    Abrir();
    Elegir(w, QStringLiteral("Option1"), 2);
    Elegir(w, QStringLiteral("Option2"), 5);
    T(2)->setText(QStringLiteral("3000000,00"));
    // Banner, two buttons, 3 frames, 12 options, 5 boxes.
    EXPECT_GT(Revisar_Textos(w), 20);
}

TEST_F(MotorBT, AceptarCalculaLaCorrienteYLaEscribeEnLaCarga) {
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
    EXPECT_EQ(e.Valor(QStringLiteral("Option1")), 1);
    EXPECT_EQ(e.Valor(QStringLiteral("Option2")), 1);
    EXPECT_EQ(FrmBTPantallaMotorElectrico::Numeros()[1], 10);
}

TEST_F(MotorBT, OtrosValoresYSusLimites) {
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
        {"Factor0", 2, "0", 0, "", 0, "5", "El factor de potencia debe ser un valor entre 0 y 100.\n\r"},
        {"Factor0_01", 2, "0,01", 0, "", 0, "5", ""},
        {"Factor100", 2, "100", 0, "", 0, "5", ""},
        {"Factor100_01", 2, "100,01", 0, "", 0, "5", "El factor de potencia debe ser un valor entre 0 y 100.\n\r"},
        {"FactorVacio", 2, "", 0, "", 0, "5", "Ingrese un factor de potencia.\n\r"},
        {"Rendimiento0_91", 0, "", 5, "0,91", 0, "5", ""},
        {"Rendimiento0_72", 0, "", 5, "0,72", 0, "5", ""},
        {"Rendimiento0_92", 0, "", 5, "0,92", 0, "5",
         "El rendimiento mecánico debe ser un avlaor entre 0,72 y 0,91.\n\r"},
        {"Rendimiento0_71", 0, "", 5, "0,71", 0, "5",
         "El rendimiento mecánico debe ser un avlaor entre 0,72 y 0,91.\n\r"},
        {"RendimientoVacio", 0, "", 5, "", 0, "5", "Ingrese el rendimiento mecánico.\n\r"},
        {"CVVacio", 0, "", 0, "", 1, "", "Ingrese la potencia mecánica del eje en CV.\n\r"},
        {"HPVacio", 0, "", 0, "", 2, "", "Ingrese la potencia mecánica del eje en HP.\n\r"},
        {"CVMedio", 0, "", 0, "", 1, "0,5", "La potencia mecánica del eje debe ser un valor entre 1 y 3000000.\n\r"},
        {"HP3000000", 0, "", 0, "", 2, "3000000", ""},
        {"TresGrupos", 2, "101", 5, "0,5", 0, "",
         "El factor de potencia debe ser un valor entre 0 y 100.\n\rEl rendimiento mecánico debe ser un avlaor entre "
         "0,72 y 0,91.\n\rIngrese la potencia mecánica del eje en KW.\n\r"},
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

TEST_F(MotorBT, OtroLlenaSusValoresYSeEnvian) {
    Abrir();
    Elegir(w, QStringLiteral("Option1"), 2);
    EXPECT_EQ(T(1)->text(), QStringLiteral("85"));
    EXPECT_TRUE(T(1)->isEnabled());
    Elegir(w, QStringLiteral("Option2"), 5);
    EXPECT_EQ(T(5)->text(), QStringLiteral("0,82"));
    EXPECT_TRUE(T(5)->isEnabled());
    Elegir(w, QStringLiteral("Option3"), 2);  // HP
    EXPECT_FALSE(T(2)->isEnabled());
    EXPECT_EQ(T(2)->text(), QStringLiteral("0"));  // the greyed box keeps its number
    T(4)->setText(QStringLiteral("20"));
    motor->llamadas.clear();
    Aceptar();
    EXPECT_TRUE(grabador.mensajes.empty());
    EXPECT_EQ(motor->Valores("FP").front(), 85);
    EXPECT_EQ(motor->Valores("REND"), std::vector<double>{82});
    EXPECT_EQ(motor->Valores("UnidadMotorElectrico"), std::vector<double>{HP});
    EXPECT_EQ(motor->Valores("P").front(), 20);
    EXPECT_EQ(Calculos::BT().intRendimientoBT, 82);
    EXPECT_DOUBLE_EQ(Calculos::BT().dblPotenciaEjeBT, 20);
    EXPECT_EQ(FrmBTPantallaMotorElectrico::Numeros(), (std::array<double, 5>{85, 0, 0, 20, 0.82}));
}

TEST_F(MotorBT, CorrienteContinuaApagaElFactorDePotencia) {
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
    EXPECT_EQ(motor->Valores("FP").front(), 77);
    // Direct current: 2200 W / (220 V x 0.72).
    EXPECT_NEAR(Calculos::BT().dblCorrienteBT, 2200 / (220 * 0.72), 1e-4);
}

TEST_F(MotorBT, EnContinuaUnFactorOtroDeCeroNoSeComprueba) {
    // "Otro" with 0 kept from an earlier acceptance on an alternating supply.
    Formularios::Pantalla(kMotor).Asignar(QStringLiteral("Option1"), 2);
    FrmBTPantallaMotorElectrico::Numeros()[0] = 0;
    FrmBTPantallaMotorElectrico::Numeros()[1] = 5;
    Calculos::BT().strAlimentacionBT = QStringLiteral("CC2C");
    motor->alimentacion = CC2C;
    motor->ua = 220;
    Abrir();
    ASSERT_EQ(T(1)->text(), QStringLiteral("0"));
    Aceptar();
    EXPECT_TRUE(grabador.mensajes.empty()) << grabador.mensajes[0].texto.toStdString();
    EXPECT_FALSE(Abierto());
}

TEST_F(MotorBT, CancelarGuardaLasEleccionesPeroNoLosNumeros) {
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

    Abrir_Dialogo();
    EXPECT_EQ(Elegida(w, QStringLiteral("Option3")), 2);
    EXPECT_TRUE(T(4)->isEnabled());
    EXPECT_FALSE(T(2)->isEnabled());
    EXPECT_EQ(T(2)->text(), QStringLiteral("15"));
    EXPECT_EQ(T(4)->text(), QStringLiteral("0"));
}

TEST_F(MotorBT, ElFactorOtroAceptadoQuedaGrisadoTrasElegir077) {
    Abrir();
    Elegir(w, QStringLiteral("Option1"), 2);
    T(1)->setText(QStringLiteral("90"));
    T(2)->setText(QStringLiteral("5"));
    Aceptar();
    Abrir_Dialogo();
    EXPECT_EQ(T(1)->text(), QStringLiteral("90"));
    Elegir(w, QStringLiteral("Option1"), 0);
    motor->llamadas.clear();
    Aceptar();
    EXPECT_EQ(motor->Valores("FP").front(), 77);
    Abrir_Dialogo();
    EXPECT_EQ(Elegida(w, QStringLiteral("Option1")), 0);
    EXPECT_FALSE(T(1)->isEnabled());
    EXPECT_EQ(T(1)->text(), QStringLiteral("90"));
}

TEST_F(MotorBT, ConPotenciaTecleadaSoloSeSobrescriben) {
    Abrir();
    Elegir(carga, QStringLiteral("Option1"), 1);
    C(3)->setText(QStringLiteral("8000"));
    T(2)->setText(QStringLiteral("10"));
    motor->llamadas.clear();
    Aceptar();
    const auto corriente = static_cast<float>(motor->Valores("Calc_CargaMotorElectrico").front());
    EXPECT_EQ(C(1)->text(), QStringLiteral("77,00"));
    EXPECT_EQ(C(2)->text(), General::Formatear(corriente, QStringLiteral("###0.00")));
    EXPECT_EQ(C(3)->text(), QStringLiteral("8000"));  // the typed power stays
}

TEST_F(MotorBT, InicializarVuelveALosValoresIniciales) {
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

TEST_F(MotorBT, SinPantallaDeCargaSoloEntregaAlMotor) {
    Abrir();
    T(2)->setText(QStringLiteral("10"));
    // The load screen has been left while the dialog stayed open.
    asistente::Descargar(carga);
    Procesar();
    Aceptar();
    EXPECT_TRUE(grabador.mensajes.empty());
    EXPECT_FALSE(Abierto());
    EXPECT_GT(Calculos::BT().dblCorrienteBT, 0);
    EXPECT_TRUE(Formularios::Pantalla(kMotor).bolVisitado);
}

TEST_F(MotorBT, CancelarElCalculoCierraElDialogo) {
    Abrir();
    QPointer<PantallaAsistente> dialogo(w);
    carga->imgCancelar_Click();
    Procesar();
    EXPECT_TRUE(dialogo.isNull());
    EXPECT_FALSE(Abierto());
    EXPECT_EQ(Calculos::objCalculoBT, nullptr);
}

TEST_F(MotorBT, NoLeeLasFilasGuardadas) {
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
    EXPECT_EQ(T(4)->text(), QStringLiteral("0"));
    EXPECT_TRUE(grabador.mensajes.empty());
}

}  // namespace
