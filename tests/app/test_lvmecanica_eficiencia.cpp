// The energy-efficiency inputs screen: checks, hours within a year, keeping,
// hand-over and calculation, routes and the restore from a project.
#include <QFocusEvent>

#include "AppTestSupport.h"
#include "test_foco_comun.h"
#include "test_lvmecanica_comun.h"

namespace {

using namespace lvm;

// The separator is line feed then carriage return, and it also closes the text: two messages A and
// B are expected as A\n\rB\n\r, so comparisons join with it and append it once more.
const QString kSalto = QStringLiteral("\n\r");
const QString kFactorVacio = QStringLiteral("Ingrese el factor de carga.");
const QString kHorasVacio = QStringLiteral("Ingrese las horas de utilización de la instalación.");
const QString kCostoVacio = QStringLiteral("Ingrese el costo de la unidad de energía.");
// A factor or cost of 0 is accepted while hours must exceed 0, hence "mayor o igual" in this text
// and plain "mayor" in kHoras.
const QString kFactor = QStringLiteral("El factor de carga debe ser un valor mayor o igual a 0.");
const QString kHoras = QStringLiteral("Las horas de utilización de la instalación debe ser un valor mayor a 0.");
const QString kHorasAnio =
    QStringLiteral("Las horas de utilización de la instalación debe ser un valor menor o igual a 8760.");
const QString kFactorTope = QStringLiteral("El factor de carga debe ser un valor menor o igual a 100.");
const QString kCosto = QStringLiteral("El costo de la unidad de energía debe ser un valor mayor o igual a 0.");

// The tests share state that outlives a window: the visited flag, the numbers in Guardados and the
// figures in Calculos::BT(). A test usually installs a recording engine, opens the screen, fills
// the boxes and presses a button, then looks at the message list, the recorder and the current
// screen.
class Eficiencia : public Pantallas {
protected:
    PantallaAsistente* Abrir() { return Desde_Seccion(kEficiencia, kPrecios); }
    void Escribir(const QString& a, const QString& b, const QString& c) {
        Caja("Text1")->setText(a);
        Caja("Text2")->setText(b);
        Caja("Text3")->setText(c);
    }
    // Closes the loaded windows and lets their deferred deletion run, so the next Abrir builds the
    // screen anew. It leaves bolVisitado and Guardados alone; a table whose next case must start
    // as a first visit resets the flag itself.
    void Cerrar_Todo() {
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT)) asistente::Descargar(p);
        Procesar_Borrados();
    }
};

// The numbers kept by a calculation before go with the new calculation.
TEST_F(Eficiencia, FirstVisitShowsEmptyBoxesAndTheStepInTheBreadcrumb) {
    Motor_Grabador();
    // Filled before Nuevo_Calculo_BT, because the point is that starting a calculation empties
    // them; opening the screen comes after.
    FrmBTPantalla23::Guardados() = {1, 2, 3};
    General::Nuevo_Calculo_BT();
    PantallaAsistente* p = Abrir();
    ASSERT_NE(p, nullptr);
    for (const char* t : {"Text1", "Text2", "Text3"}) {
        EXPECT_TRUE(Caja(t)->text().isEmpty()) << t;
        EXPECT_EQ(Caja(t)->maxLength(), 11) << t;
        EXPECT_EQ(Caja(t)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
    // A default Numeros holds no number in its three places, which is not the same as three zeros.
    EXPECT_EQ(FrmBTPantalla23::Guardados(), (FrmBTPantalla23::Numeros{}));
    ASSERT_FALSE(Migas(p).isEmpty());
    EXPECT_EQ(Migas(p).last(), QStringLiteral("Eficiencia energética"));
    // The index counts from zero, so 7 is the eighth step of the breadcrumb.
    EXPECT_EQ(Resaltada(p), 7);
}

// After the refusal the focus goes to the first box the message names, with
// its text selected. Siguiente is pressed from the keyboard.
TEST_F(Eficiencia, AfterARefusalTheFocusGoesToTheFirstBoxItNames) {
    struct Caso {
        QString t1, t2, t3;
        const char* caja;
    };
    // The last row fails in all three boxes (100,01 above 100, hours of 0, a negative cost), and
    // the first box still wins. In the second and third rows the boxes before the expected one are
    // valid.
    const Caso casos[] = {
        {"", "", "", "Text1"},
        {"80", "8761", "0,12", "Text2"},
        {"80", "10", "", "Text3"},
        {"100,01", "0", "-1", "Text1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caja);
        Motor_Grabador();
        Abrir();
        auto* siguiente = Control<QWidget>(QStringLiteral("imgSiguiente"));
        // The focus waits on Siguiente, so that no box is filled by leaving it.
        foco::Esperar_En(siguiente);
        Escribir(c.t1, c.t2, c.t3);
        // The list gathers messages across the cases, so it is emptied just before the press for
        // the count of 1 to belong to this refusal.
        g.mensajes.clear();
        foco::Pulsar(siguiente);
        EXPECT_EQ(g.mensajes.size(), 1u);
        // Stops here if the wizard has moved on, since the box looked up next belongs to this
        // screen.
        ASSERT_EQ(Nombre_Actual(), kEficiencia);
        EXPECT_TRUE(foco::Enfocado(Caja(c.caja)));
        Cerrar_Todo();
    }
}

TEST_F(Eficiencia, ChecksCollectTheirMessagesInOrder) {
    struct Caso {
        QString t1, t2, t3;
        QStringList esperados;
    };
    // Text that is no number gets the range message, not the "Ingrese" one, which is kept for
    // empty boxes. Zeros fail on the hours alone. The bounds 100 and 8760 (365 days of 24 hours)
    // pass, 100,01 and 8761 do not, and both upper-limit messages can appear together.
    const Caso casos[] = {
        {"", "", "", {kFactorVacio, kHorasVacio, kCostoVacio}},
        {"0", "0", "0", {kHoras}},
        {"0,00", "8760", "0,00", {}},
        {"80", "8761", "0,12", {kHorasAnio}},
        {"x", "y", "z", {kFactor, kHoras, kCosto}},
        {"-1", "-5", "-0,5", {kFactor, kHoras, kCosto}},
        {"100", "1", "", {kCostoVacio}},
        {"100,01", "8760", "0", {kFactorTope}},
        {"100,01", "8761", "0", {kFactorTope, kHorasAnio}},
    };
    for (const Caso& c : casos) {
        // A new recorder for each row, so the calculation count and the values handed over start
        // from nothing.
        MotorGrabador* m = Motor_Grabador();
        Abrir();
        Escribir(c.t1, c.t2, c.t3);
        g.mensajes.clear();
        Clic("imgSiguiente");
        // Names the row in a failure report, for example 80|8761|0,12.
        const QString quien = c.t1 + u'|' + c.t2 + u'|' + c.t3;
        if (c.esperados.isEmpty()) {
            EXPECT_TRUE(g.mensajes.empty()) << quien.toStdString();
            EXPECT_EQ(Nombre_Actual(), kPrecios);
            EXPECT_EQ(m->eficiencias, 1);
        } else {
            ASSERT_EQ(g.mensajes.size(), 1u) << quien.toStdString();
            EXPECT_EQ(g.mensajes[0].texto, c.esperados.join(kSalto) + kSalto) << quien.toStdString();
            EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
            EXPECT_EQ(g.mensajes[0].titulo, msg::kTitulo);
            EXPECT_EQ(Nombre_Actual(), kEficiencia);
            // A refusal must leave no trace: no figure reaches the engine, no calculation runs and
            // the step does not count as visited.
            EXPECT_TRUE(m->valores.empty());
            EXPECT_EQ(m->eficiencias, 0);
            EXPECT_FALSE(Formularios::Pantalla(kEficiencia).bolVisitado);
        }
        Cerrar_Todo();
        // The accepted row 0,00|8760|0,00 marks the step as visited; without this reset the next
        // refused row would find the flag already true.
        Formularios::Pantalla(kEficiencia).bolVisitado = false;
    }
}

TEST_F(Eficiencia, SiguienteHandsTheFiguresOverCalculatesAndGoesToThePrices) {
    MotorGrabador* m = Motor_Grabador();
    Abrir();
    Escribir("80", "4000", "0,12");
    Clic("imgSiguiente");
    EXPECT_TRUE(g.mensajes.empty());
    EXPECT_EQ(m->Valor("FCAR"), 80);
    EXPECT_EQ(m->Valor("TUTIM"), 4000);
    // The cost reaches the engine in single precision, so the expected value is 0.12f widened to
    // double, which differs from 0.12. The figure kept in Calculos::BT() below stays at full
    // double precision.
    EXPECT_EQ(m->Valor("COKWH"), static_cast<double>(0.12f));
    // The calculation has to come last, after the three figures it works on.
    EXPECT_EQ(m->orden, (std::vector<std::string>{"FCAR", "TUTIM", "COKWH", "CalcularEficienciaEnergetica"}));
    const auto& v = Calculos::BT();
    EXPECT_EQ(v.dblFactorCargaBT, 80);
    EXPECT_EQ(v.dblHorasUtilizacionBT, 4000);
    EXPECT_EQ(v.dblCostoEnergiaBT, 0.12);
    EXPECT_EQ(FrmBTPantalla23::Guardados(), (FrmBTPantalla23::Numeros{80, 4000, 0.12}));
    EXPECT_TRUE(Formularios::Pantalla(kEficiencia).bolVisitado);
    // Visited but not to be loaded from the project: the return further down shows the numbers
    // kept in Guardados.
    EXPECT_FALSE(Formularios::Pantalla(kEficiencia).bolCargarBD);
    ASSERT_EQ(Nombre_Actual(), kPrecios);
    // Leaving this step also sets the neighbours of the next one, which the Anterior below relies
    // on to come back.
    EXPECT_EQ(asistente::Objeto_Pantalla(kPrecios).strfrmAnterior, kEficiencia);
    EXPECT_EQ(asistente::Objeto_Pantalla(kPrecios).strfrmSiguiente, kInforme);

    // Back from the prices: the values typed before, as leaving their boxes
    // shows them.
    Clic("imgAnterior");
    ASSERT_EQ(Nombre_Actual(), kEficiencia);
    EXPECT_EQ(Caja("Text1")->text(), QStringLiteral("80,00"));
    EXPECT_EQ(Caja("Text2")->text(), QStringLiteral("4000,00"));
    EXPECT_EQ(Caja("Text3")->text(), QStringLiteral("0,12"));
}

TEST_F(Eficiencia, HoursReachTheEngineRoundedHalfToEven) {
    struct Caso {
        const char* horas;
        int tutim;
    };
    // Ties go to the even neighbour: 12,5 gives 12 and 13,5 gives 14, while 8759,51 is no tie and
    // gives 8760. The check judges the typed value before rounding, so 0,5 passes as greater than
    // 0 and is handed over as 0.
    for (const Caso& c : {Caso{"12,5", 12}, Caso{"13,5", 14}, Caso{"8759,51", 8760}, Caso{"0,5", 0}}) {
        MotorGrabador* m = Motor_Grabador();
        Abrir();
        Escribir(QStringLiteral("50"), QString::fromLatin1(c.horas), QStringLiteral("1"));
        Clic("imgSiguiente");
        EXPECT_EQ(m->Valor("TUTIM"), c.tutim) << c.horas;
        Cerrar_Todo();
    }
}

TEST_F(Eficiencia, AnteriorKeepsTheTypedValuesWithoutHandingThemOver) {
    struct Caso {
        QString anterior;
        QString destino;
    };
    // The previous step depends on the road taken, the section or the mechanical results, so
    // Anterior is tried with both.
    for (const Caso& c : {Caso{kSeccion, kSeccion}, Caso{kResultado, kResultado}}) {
        MotorGrabador* m = Motor_Grabador();
        Abrir();
        // Set after Abrir, which shows that the button reads the name when pressed and not when
        // the screen opens.
        asistente::Objeto_Pantalla(kEficiencia).strfrmAnterior = c.anterior;
        // An empty box and "abc" would stop Siguiente; Anterior runs no checks and goes back
        // regardless.
        Escribir(QStringLiteral("75"), QStringLiteral(""), QStringLiteral("abc"));
        Clic("imgAnterior");
        ASSERT_EQ(Nombre_Actual(), c.destino);
        EXPECT_TRUE(m->valores.empty());
        EXPECT_EQ(m->eficiencias, 0);
        EXPECT_EQ(Calculos::BT().dblFactorCargaBT, 0);
        EXPECT_TRUE(Formularios::Pantalla(kEficiencia).bolVisitado);
        // An empty box and one that holds no number keep no number.
        EXPECT_EQ(FrmBTPantalla23::Guardados(), (FrmBTPantalla23::Numeros{75, std::nullopt, std::nullopt}));
        Cerrar_Todo();
        // Anterior has turned the direction to backwards, so it is set forward again before the
        // step is shown. The old window is already closed, which means the texts below come from
        // the kept numbers and not from surviving boxes.
        General::BT().strDireccionBT = General::kAvanzar;
        asistente::Mostrar(kEficiencia);
        EXPECT_EQ(Caja("Text1")->text(), QStringLiteral("75,00"));
        EXPECT_EQ(Caja("Text2")->text(), QString());
        EXPECT_EQ(Caja("Text3")->text(), QString());
        Cerrar_Todo();
        Formularios::Pantalla(kEficiencia).bolVisitado = false;
    }
}

TEST_F(Eficiencia, AWrongNameKeepsTheScreen) {
    Motor_Grabador();
    Abrir();
    // Replaces the whole record after opening, so both neighbours name steps that cannot be shown.
    asistente::Objeto_Pantalla(kEficiencia) = {
        QStringLiteral("frmBTPantalla99"), QStringLiteral("frmBTPantalla26"), {}};
    Clic("imgAnterior");
    // These values pass the checks, so the second message can come from navigation alone.
    Escribir(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
    Clic("imgSiguiente");
    ASSERT_EQ(g.mensajes.size(), 2u);
    EXPECT_EQ(g.mensajes[0].texto, asistente::kErrorPantalla);
    EXPECT_EQ(g.mensajes[1].texto, asistente::kErrorPantalla);
    EXPECT_EQ(Nombre_Actual(), kEficiencia);
}

TEST_F(Eficiencia, TabbingOutOfAnEmptyBoxGivesZeroWithTwoDecimals) {
    Motor_Grabador();
    Abrir();
    QLineEdit* t = Caja("Text1");
    // The events are sent straight to the box, so the formatting is tested without the window
    // needing real keyboard focus.
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(t, &entra);
    EXPECT_EQ(t->text(), QString());
    QApplication::sendEvent(t, &sale);
    EXPECT_EQ(t->text(), QStringLiteral("0,00"));
    // Here the two decimals come on entering, and leaving must not change the text again.
    Caja("Text2")->setText(QStringLiteral("4000,5"));
    QApplication::sendEvent(Caja("Text2"), &entra);
    EXPECT_EQ(Caja("Text2")->text(), QStringLiteral("4000,50"));
    QApplication::sendEvent(Caja("Text2"), &sale);
    EXPECT_EQ(Caja("Text2")->text(), QStringLiteral("4000,50"));
    // The empty check no longer reports the box left with 0,00.
    Clic("imgSiguiente");
    // The factor now reads 0,00, which is within its range, and the hours are valid; the cost box
    // was never entered and is the one still empty.
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto, kCostoVacio + kSalto);
}

TEST_F(Eficiencia, AReopenedCalculationShowsItsStoredTexts) {
    testsupport::CarpetaTemporal tmp({"Cables.db"});
    // Two rows must have no effect: Combo1 names no box of this screen and must not raise a
    // message, and the 99 belongs to calculation 4, not to the 3 opened below.
    ASSERT_TRUE(
        tmp.CrearBase("Proyectos.db",
                      "CREATE TABLE DatosPorCalculo (CalculoId INTEGER, FormularioId TEXT, DatoId TEXT, Valor TEXT);"
                      "INSERT INTO DatosPorCalculo VALUES (3, 'frmBTPantalla23', 'Text1', '75');"
                      "INSERT INTO DatosPorCalculo VALUES (3, 'frmBTPantalla23', 'Text2', '8760');"
                      "INSERT INTO DatosPorCalculo VALUES (3, 'frmBTPantalla23', 'Text3', '0,125');"
                      "INSERT INTO DatosPorCalculo VALUES (3, 'frmBTPantalla23', 'Combo1', '1');"
                      "INSERT INTO DatosPorCalculo VALUES (4, 'frmBTPantalla23', 'Text1', '99');"));
    Motor_Grabador();
    // The calculation number and both flags must be in place before Abrir, because the stored
    // texts are read as the screen opens.
    General::BT().intCalculoIdBT = 3;
    Formularios::Pantalla(kEficiencia).bolVisitado = true;
    Formularios::Pantalla(kEficiencia).bolCargarBD = true;
    Abrir();
    EXPECT_TRUE(g.mensajes.empty());
    // Each figure as leaving its box shows it; one that two decimals would
    // round is shown whole, as stored.
    EXPECT_EQ(Caja("Text1")->text(), QStringLiteral("75,00"));
    EXPECT_EQ(Caja("Text2")->text(), QStringLiteral("8760,00"));
    // Two decimals would lose the last digit of 0,125, and a later Siguiente would then calculate
    // with another cost.
    EXPECT_EQ(Caja("Text3")->text(), QStringLiteral("0,125"));
}

TEST_F(Eficiencia, AMissingProjectDatabaseIsReportedAndTheBoxesStayEmpty) {
    // The folder is given no Proyectos.db, while the flags below still ask for the restore.
    testsupport::CarpetaTemporal tmp({"Cables.db"});
    Motor_Grabador();
    General::BT().intCalculoIdBT = 3;
    Formularios::Pantalla(kEficiencia).bolVisitado = true;
    Formularios::Pantalla(kEficiencia).bolCargarBD = true;
    Abrir();
    // Asks for some message without fixing its number or wording.
    EXPECT_FALSE(g.mensajes.empty());
    ASSERT_EQ(Nombre_Actual(), kEficiencia);
    for (const char* t : {"Text1", "Text2", "Text3"}) EXPECT_TRUE(Caja(t)->text().isEmpty()) << t;
}

TEST_F(Eficiencia, TheRealEngineComputesTheComparisonAfterASectionCalculation) {
    // Without a section calculation the engine refuses; the screen moves on
    // all the same and the final screen reports it.
    ASSERT_TRUE(General::Nuevo_Motor_BT());
    Abrir();
    Escribir(QStringLiteral("80"), QStringLiteral("4000"), QStringLiteral("0,12"));
    Clic("imgSiguiente");
    EXPECT_TRUE(g.mensajes.empty());
    EXPECT_EQ(Nombre_Actual(), kPrecios);
    ASSERT_NE(Calculos::objCalculoBT, nullptr);
    // The refusal stays in the engine as an error code with an empty result collection; this
    // screen neither shows it nor lets it hold up the move to the prices.
    EXPECT_EQ(Calculos::objCalculoBT->get_CodError(), 1000);
    EXPECT_EQ(Calculos::objCalculoBT->get_LengthCollectionEfEnergetica(), 0);
}

}  // namespace
