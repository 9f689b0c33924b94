// The medium-voltage electric-motor dialog: defaults, the click effects, the
// checks of Aceptar with their bounds, the motor current the engine computes
// written back into the load screen, the shaft power kept apart from the
// load's active power, Cancelar, and the restore from kept values and from
// the rows of a reopened calculation; the dialog does not outlive its
// calculation.
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>

#include "test_foco_comun.h"
#include "test_mventrada_comun.h"

using namespace mvt;
using Formularios::Pantalla;

namespace {

const QString k07 = QStringLiteral("frmMTPantalla07");
const QString kMotor = QStringLiteral("frmMTPantallaMotorElectrico");
const QString kSalto = QStringLiteral("\n\r");

const QString kPotenciaRango = QStringLiteral("La potencia mecánica del eje debe ser un valor entre 1 y 3000000.");
const QString kFactorRango =
    QStringLiteral("El factor de potencia debe ser un valor entre 0,1 y 1 (o entre 10 y 100).");
const QString kRendimientoRango = QStringLiteral("El rendimiento mecánico debe ser un valor entre 72 y 98.");

QString Lista(const QStringList& mensajes) {
    QString r;
    for (const QString& m : mensajes) r += m + kSalto;
    return r;
}

class MotorMTDialogo : public AsistenteMT {
protected:
    // The load screen of a 6600 V three-phase supply, and the dialog over it.
    PantallaAsistente* Abrir(int tension = 2) {
        if (!asistente::Cargada(k07)) {
            Hasta_Alimentacion();
            Opcion("Option1", tension);
            Llenar_Alimentacion();
            Clic("imgSiguiente");
            if (auto* t = Control<QCheckBox>(QStringLiteral("Check2"))) t->click();
        }
        g.respuestas = {msg::Respuesta::No};
        Clic("imgMotorElectrico");
        g.mensajes.clear();
        return Dialogo(kMotor);
    }
    QLineEdit* Caja_D(const char* nombre) { return Caja(nombre, Dialogo(kMotor)); }
    QString Texto_D(const char* nombre) { return Texto_De(nombre, Dialogo(kMotor)); }
    void Escribir_D(const char* nombre, const QString& t) { Escribir(nombre, t, Dialogo(kMotor)); }
    void Opcion_D(const char* grupo, int i) { Opcion(grupo, i, Dialogo(kMotor)); }
    int Elegida_D(const char* grupo) { return Opcion_Elegida(grupo, Dialogo(kMotor)); }
    void Aceptar() { Clic("imgAceptar", Dialogo(kMotor)); }
};

TEST_F(MotorMTDialogo, TheFirstOpeningShowsTheDefaults) {
    PantallaAsistente* d = Abrir();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Es_Dialogo());
    EXPECT_EQ(Nombre_Actual(), k07);
    EXPECT_EQ(Elegida_D("Option1"), 0);
    EXPECT_EQ(Elegida_D("Option2"), 0);
    EXPECT_EQ(Elegida_D("Option3"), 0);
    EXPECT_EQ(Control<QRadioButton>(QStringLiteral("Option1(0)"), d)->text(), QStringLiteral("0,77"));
    EXPECT_EQ(Control<QRadioButton>(QStringLiteral("Option2(5)"), d)->text(), QStringLiteral("Otro"));
    EXPECT_EQ(Control<QRadioButton>(QStringLiteral("Option3(2)"), d)->text(), QStringLiteral("En HP"));
    EXPECT_EQ(Control<QGroupBox>(QStringLiteral("Frame2"), d)->title(), QStringLiteral("Potencia mecánica en el eje"));
    for (const char* c : {"Text1", "Text2", "Text3", "Text4", "Text5"}) EXPECT_EQ(Texto_D(c), QString()) << c;
    for (const char* c : {"Text1", "Text3", "Text4", "Text5"}) EXPECT_FALSE(Caja_D(c)->isEnabled()) << c;
    EXPECT_TRUE(Caja_D("Text2")->isEnabled());
    EXPECT_FALSE(General::MT().bolMotorElectricoMT);  // set by Aceptar only
    EXPECT_NE(d->findChild<BotonImagen*>(QStringLiteral("imgCancelar")), nullptr);

    MotorMT()->Olvidar();
    Aceptar();
    EXPECT_EQ(g.textos(), QStringList{Lista({QStringLiteral("Ingrese la potencia mecánica del eje en KW.")})});
    EXPECT_NE(Dialogo(kMotor), nullptr);
    EXPECT_TRUE(MotorMT()->llamadas.empty());
    EXPECT_FALSE(Pantalla(kMotor).bolVisitado);
}

// After the refusal of Aceptar the focus goes to the first box the message
// names, with its text selected. Aceptar is pressed from the keyboard.
TEST_F(MotorMTDialogo, AfterTheRefusalTheFocusGoesToTheFirstBoxItNames) {
    struct Caso {
        const char* nombre;
        const char* factor;
        const char* rendimiento;
        int unidad;
        const char* potencia;
        const char* caja;
    } casos[] = {
        {"Power", "0,85", "90", 0, "0,5", "Text2"},
        {"PowerInHP", "0,85", "90", 2, "", "Text4"},
        {"Efficiency", "0,85", "50", 0, "5", "Text5"},
        {"All", "", "50", 1, "", "Text1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PantallaAsistente* d = Dialogo(kMotor) ? Dialogo(kMotor) : Abrir();
        ASSERT_NE(d, nullptr);
        auto* aceptar = Control<QWidget>(QStringLiteral("imgAceptar"), d);
        // The focus waits on Aceptar, so that no box is filled by leaving it.
        foco::Esperar_En(aceptar);
        Opcion_D("Option1", 2);
        Escribir_D("Text1", QString::fromLatin1(c.factor));
        Opcion_D("Option2", 5);
        Escribir_D("Text5", QString::fromLatin1(c.rendimiento));
        Opcion_D("Option3", c.unidad);
        Escribir_D(QStringLiteral("Text%1").arg(c.unidad + 2).toLatin1().constData(), QString::fromLatin1(c.potencia));
        g.mensajes.clear();
        foco::Pulsar(aceptar);
        EXPECT_EQ(g.mensajes.size(), 1u);
        ASSERT_EQ(Dialogo(kMotor), d);
        EXPECT_TRUE(foco::Enfocado(Caja_D(c.caja)));
    }
}

TEST_F(MotorMTDialogo, AceptarComputesTheMotorCurrentAndWritesItIntoTheLoadScreen) {
    Abrir();
    Opcion_D("Option1", 1);
    Opcion_D("Option2", 2);
    Opcion_D("Option3", 2);
    Escribir_D("Text4", QStringLiteral("100"));
    MotorGrabador* m = MotorMT();
    m->Olvidar();
    Aceptar();
    EXPECT_TRUE(g.mensajes.empty()) << g.textos().join(u'|').toStdString();
    EXPECT_EQ(Dialogo(kMotor), nullptr);
    const std::vector<std::string> llamadas = m->Miembros();
    ASSERT_GE(llamadas.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(llamadas.begin(), llamadas.begin() + 6),
              (std::vector<std::string>{"FP", "REND", "UnidadMotorElectrico", "P", "Calc_CargaMotorElectrico", "I"}));
    EXPECT_EQ(m->llamadas[0].valor, "88");
    EXPECT_EQ(m->llamadas[1].valor, "83");
    EXPECT_EQ(m->llamadas[2].valor, "3");
    EXPECT_EQ(m->llamadas[3].valor, "100");
    // 100 HP x 746 W / (6600 V x 1.732 x 0.88 x 0.83).
    EXPECT_EQ(Texto_De("Text1"), QStringLiteral("88,00"));
    EXPECT_EQ(Texto_De("Text2"), QStringLiteral("8,93"));
    const auto& c = Calculos::MT();
    EXPECT_NEAR(c.dblCorrienteMT, 74600 / (6600 * 1.732 * 0.88 * 0.83), 1e-4);
    EXPECT_EQ(c.dblFactorPotenciaMT, 88);
    EXPECT_EQ(c.dblRendimientoMT, 83);
    // The shaft power is kept apart; the load's active power is recomputed in W.
    EXPECT_EQ(c.dblPotenciaEjeMT, 100);
    EXPECT_NEAR(c.dblPotenciaActivaMT, 1.732 * 6600 * 8.93 * 0.88, 1);
    EXPECT_EQ(Texto_De("Text3"), General::Formatear(c.dblPotenciaActivaMT, QStringLiteral("######0.00")));
    EXPECT_TRUE(Pantalla(kMotor).bolVisitado);
    EXPECT_FALSE(Pantalla(kMotor).bolCargarBD);
}

TEST_F(MotorMTDialogo, OtroFillsItsBoxAndTheBoundsAreInclusive) {
    Abrir();
    Opcion_D("Option1", 2);
    EXPECT_TRUE(Caja_D("Text1")->isEnabled());
    // Each "Otro" starts in the form of its options: the power factor as a
    // fraction, the efficiency in percent.
    EXPECT_EQ(Texto_D("Text1"), QStringLiteral("0,85"));
    Opcion_D("Option2", 5);
    EXPECT_EQ(Texto_D("Text5"), QStringLiteral("82"));
    Escribir_D("Text2", QStringLiteral("500"));
    const struct {
        const char* caja;
        const char* texto;
        QString mensaje;  // empty: accepted
    } casos[] = {{"Text1", "0", kFactorRango},
                 {"Text1", "0,01", kFactorRango},
                 {"Text1", "0,1", {}},
                 {"Text1", "100", {}},
                 {"Text1", "100,01", kFactorRango},
                 {"Text5", "0,72", {}},
                 {"Text5", "0,98", {}},
                 {"Text5", "0,71", kRendimientoRango},
                 {"Text5", "0,99", kRendimientoRango},
                 {"Text2", "1", {}},
                 {"Text2", "3000000", {}},
                 {"Text2", "0,99", kPotenciaRango},
                 {"Text2", "3000000,01", kPotenciaRango}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.caja) + "=" + caso.texto);
        if (!Dialogo(kMotor)) {
            Abrir();
            ASSERT_EQ(Elegida_D("Option1"), 2);
        }
        Escribir_D("Text1", QStringLiteral("85"));
        Escribir_D("Text5", QStringLiteral("0,82"));
        Escribir_D("Text2", QStringLiteral("500"));
        Escribir_D(caso.caja, QString::fromLatin1(caso.texto));
        g.mensajes.clear();
        Aceptar();
        if (caso.mensaje.isEmpty()) {
            EXPECT_EQ(Dialogo(kMotor), nullptr);
            EXPECT_TRUE(g.mensajes.empty());
        } else {
            EXPECT_NE(Dialogo(kMotor), nullptr);
            EXPECT_EQ(g.textos(), QStringList{Lista({caso.mensaje})});
        }
    }
    // "Otro" efficiency (0,82 typed as a fraction) is kept and sent in percent.
    EXPECT_EQ(MotorMT()->Ultimo("REND"), "82");
    EXPECT_EQ(Calculos::MT().dblRendimientoMT, 82);
}

// "Otro" efficiency reaches today's motors (a 55 kW IE3 motor has 94,6 %)
// up to 98 %, in either form; "Otro" power factor is never a few percent
// nor signed; an emptied box asks for its figure.
TEST_F(MotorMTDialogo, OtroTakesTodaysEfficienciesAndNoPowerFactorOfAFewPercent) {
    const struct {
        const char* caja;
        const char* texto;
        const char* enviado;  // FP or REND as sent; nullptr: refused with `mensaje`
        QString mensaje;
    } casos[] = {
        {"Text5", "0,94", "94", {}},
        {"Text5", "94", "94", {}},
        {"Text5", "0,99", nullptr, kRendimientoRango},
        {"Text5", "-0,9", nullptr, kRendimientoRango},
        {"Text5", "", nullptr, QStringLiteral("Ingrese el rendimiento mecánico.")},
        {"Text1", "0,1", "10", {}},
        {"Text1", "10", "10", {}},
        {"Text1", "1,5", nullptr, kFactorRango},  // 1,5 % is no power factor
        {"Text1", "-1", nullptr, kFactorRango},   // nor 100 %
        {"Text1", "", nullptr, QStringLiteral("Ingrese un factor de potencia.")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.caja) + "=" + caso.texto);
        if (!Dialogo(kMotor)) Abrir();
        Opcion_D("Option1", 2);
        Opcion_D("Option2", 5);
        Escribir_D("Text1", QStringLiteral("0,85"));
        Escribir_D("Text5", QStringLiteral("82"));
        Escribir_D("Text2", QStringLiteral("500"));
        QLineEdit* t = Caja_D(caso.caja);
        t->setText(QString::fromLatin1(caso.texto));
        QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(t, &sale);
        emit t->editingFinished();
        if (caso.texto[0] == '\0') {
            EXPECT_EQ(t->text(), QString());  // an emptied box is no 0
        }
        MotorMT()->Olvidar();
        g.mensajes.clear();
        Aceptar();
        if (caso.enviado) {
            EXPECT_EQ(Dialogo(kMotor), nullptr);
            EXPECT_TRUE(g.mensajes.empty());
            EXPECT_EQ(MotorMT()->Ultimo(std::string(caso.caja) == "Text1" ? "FP" : "REND"), caso.enviado);
        } else {
            EXPECT_NE(Dialogo(kMotor), nullptr);
            EXPECT_EQ(g.textos(), QStringList{Lista({caso.mensaje})});
            EXPECT_TRUE(MotorMT()->llamadas.empty());
        }
    }
}

// A 30 kW motor at 6600 V three-phase, power factor 0,88, efficiency 0,94
// typed in "Otro": 30000 / (1.732 x 6600 x 0.88 x 0.94) = 30000 / 9455.89
// = 3.17 A (1.732 x 6600 = 11431.2; x 0.8272 = 9455.89).
TEST_F(MotorMTDialogo, AnOtroEfficiencyOf094GivesTheMotorCurrent) {
    Abrir();
    Opcion_D("Option1", 1);
    Opcion_D("Option2", 5);
    Escribir_D("Text5", QStringLiteral("0,94"));
    Escribir_D("Text2", QStringLiteral("30"));
    Aceptar();
    EXPECT_TRUE(g.mensajes.empty()) << g.textos().join(u'|').toStdString();
    EXPECT_EQ(Calculos::MT().dblRendimientoMT, 94);
    EXPECT_NEAR(Calculos::MT().dblCorrienteMT, 30000 / (1.732 * 6600 * 0.88 * 0.94), 1e-3);
    EXPECT_EQ(Texto_De("Text2"), QStringLiteral("3,17"));
}

TEST_F(MotorMTDialogo, APowerFactorOfZeroIsRefusedAndTheLoadScreenKeepsItsValues) {
    // It would give no current and make every drop 0.
    Abrir();
    const QString factor = Texto_De("Text1");
    const QString corriente = Texto_De("Text2");
    Opcion_D("Option1", 2);
    Escribir_D("Text1", QStringLiteral("0"));
    Escribir_D("Text2", QStringLiteral("250"));
    Aceptar();
    EXPECT_NE(Dialogo(kMotor), nullptr);
    EXPECT_EQ(g.textos(), QStringList{Lista({kFactorRango})});
    EXPECT_EQ(Texto_De("Text1"), factor);
    EXPECT_EQ(Texto_De("Text2"), corriente);
}

TEST_F(MotorMTDialogo, SeveralFaultsGiveOneBoxInTheOrderOfTheTable) {
    Abrir();
    Opcion_D("Option1", 2);
    Opcion_D("Option2", 5);
    Opcion_D("Option3", 1);
    Escribir_D("Text1", QString());
    Escribir_D("Text5", QStringLiteral("0,5"));
    // Only the chosen unit's box is tested.
    Escribir_D("Text2", QStringLiteral("0"));
    Aceptar();
    ASSERT_EQ(g.textos(), QStringList{Lista({QStringLiteral("Ingrese un factor de potencia."), kRendimientoRango,
                                             QStringLiteral("Ingrese la potencia mecánica del eje en CV.")})});
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(g.mensajes[0].titulo, QStringLiteral("Corvana - Tarvix 2.0"));
}

TEST_F(MotorMTDialogo, TheUnitChoiceEmptiesTheOtherBoxesAndTheKeyFilterHoldsTheEfficiency) {
    Abrir();
    Escribir_D("Text2", QStringLiteral("75"));
    Opcion_D("Option3", 1);
    EXPECT_EQ(Texto_D("Text2"), QString());
    EXPECT_FALSE(Caja_D("Text2")->isEnabled());
    EXPECT_TRUE(Caja_D("Text3")->isEnabled());
    Escribir_D("Text3", QStringLiteral("40"));
    Opcion_D("Option3", 1);  // choosing it again keeps its text
    EXPECT_EQ(Texto_D("Text3"), QStringLiteral("40"));

    Opcion_D("Option2", 5);
    QLineEdit* t5 = Caja_D("Text5");
    t5->clear();
    for (const char* tecla : {"8", "5"}) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(tecla));
        QApplication::sendEvent(t5, &k);
    }
    // Three whole digits: the efficiency may be typed in percent.
    EXPECT_EQ(t5->text(), QStringLiteral("85"));
}

TEST_F(MotorMTDialogo, ReopeningShowsTheLastAcceptedValuesAndTheLastClickedOptions) {
    Abrir();
    Opcion_D("Option1", 2);
    Escribir_D("Text1", QStringLiteral("90"));
    Opcion_D("Option3", 2);
    Escribir_D("Text4", QStringLiteral("120"));
    Aceptar();
    ASSERT_EQ(Dialogo(kMotor), nullptr);

    // A click or a number followed by Cancelar is not kept.
    Abrir();
    EXPECT_EQ(Elegida_D("Option1"), 2);
    EXPECT_EQ(Elegida_D("Option3"), 2);
    EXPECT_EQ(Texto_D("Text1"), QStringLiteral("0,90"));  // 90 % as its options show theirs
    EXPECT_EQ(Texto_D("Text4"), QStringLiteral("120,00"));
    EXPECT_EQ(Texto_D("Text2"), QString());  // a box never kept shows nothing
    Opcion_D("Option1", 0);
    Escribir_D("Text4", QStringLiteral("300"));
    MotorMT()->Olvidar();
    Clic("imgCancelar", Dialogo(kMotor));
    EXPECT_EQ(Dialogo(kMotor), nullptr);
    EXPECT_TRUE(MotorMT()->llamadas.empty());
    EXPECT_EQ(Nombre_Actual(), k07);
    EXPECT_TRUE(Pantalla(kMotor).bolVisitado);

    Abrir();
    EXPECT_EQ(Elegida_D("Option1"), 2);
    EXPECT_TRUE(Caja_D("Text1")->isEnabled());
    EXPECT_EQ(Texto_D("Text1"), QStringLiteral("0,90"));
    EXPECT_EQ(Texto_D("Text4"), QStringLiteral("120,00"));
}

TEST_F(MotorMTDialogo, AReopenedCalculationShowsItsSavedRows) {
    Guardar_Filas(2, kMotor,
                  {{"Option1", "2"},
                   {"Option2", "5"},
                   {"Option3", "1"},
                   {"Text1", "90"},
                   {"Text2", "55"},
                   {"Text3", "55"},
                   {"Text4", "55"},
                   {"Text5", "0,85"}});
    Marcar_Reapertura(2, {kMotor});
    Abrir();
    ASSERT_NE(Dialogo(kMotor), nullptr);
    EXPECT_EQ(Elegida_D("Option1"), 2);
    EXPECT_EQ(Elegida_D("Option2"), 5);
    EXPECT_EQ(Elegida_D("Option3"), 1);
    // Each figure as its options show theirs (the rows hold the power
    // factor in percent and the efficiency as an earlier version saved it).
    EXPECT_EQ(Texto_D("Text1"), QStringLiteral("0,90"));
    EXPECT_EQ(Texto_D("Text5"), QStringLiteral("85,00"));
    EXPECT_EQ(Texto_D("Text3"), QStringLiteral("55,00"));
    EXPECT_EQ(Texto_D("Text2"), QString());
    EXPECT_EQ(Texto_D("Text4"), QString());
    EXPECT_FALSE(Caja_D("Text2")->isEnabled());
    Aceptar();
    EXPECT_EQ(Dialogo(kMotor), nullptr);
    EXPECT_FALSE(Pantalla(kMotor).bolCargarBD);
    EXPECT_EQ(MotorMT()->Ultimo("REND"), "85");
    EXPECT_EQ(MotorMT()->Ultimo("UnidadMotorElectrico"), "2");
    EXPECT_EQ(Calculos::MT().dblPotenciaEjeMT, 55);
}

TEST_F(MotorMTDialogo, TheDialogDoesNotOutliveItsScreenOrItsCalculation) {
    Abrir();
    Escribir_D("Text2", QStringLiteral("200"));
    // The load screen takes no input while the dialog is open: its Anterior
    // does nothing.
    Clic("imgAnterior");
    ASSERT_NE(Dialogo(kMotor), nullptr);
    EXPECT_EQ(Nombre_Actual(), k07);
    Aceptar();
    EXPECT_EQ(Dialogo(kMotor), nullptr);
    EXPECT_EQ(Calculos::MT().dblPotenciaEjeMT, 200);

    // The end of the wizard closes an open dialog without accepting it.
    Abrir();
    ASSERT_NE(Dialogo(kMotor), nullptr);
    Escribir_D("Text2", QStringLiteral("999"));
    asistente::Cargada(k07)->imgCancelar_Click();
    Procesar_Borrados();
    EXPECT_EQ(Dialogo(kMotor), nullptr);
    EXPECT_TRUE(asistente::Cargadas(Formularios::Nivel::MT).isEmpty());
    EXPECT_EQ(Calculos::MT().dblPotenciaEjeMT, 200);
}

}  // namespace
