// The overhead-line mechanical inputs screen: its lists, checks, keeping,
// hand-over to the engine, routes, the bottom row's Siguiente, Guardar and the map.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>

#include "AppTestSupport.h"
#include "frmbtpantallamapa.h"
#include "resultadoseccion.h"
#include "test_foco_comun.h"
#include "test_lvmecanica_comun.h"
#include "ventanas.h"

namespace {

using namespace lvm;

const QString kSalto = QStringLiteral("\n\r");

class Entradas : public Pantallas {
protected:
    PantallaAsistente* Abrir() { return Desde_Seccion(kEntradas, kResultado); }
    void Escribir(const char* t1, const char* t2, const char* t3) {
        Caja("Text1")->setText(QString::fromUtf8(t1));
        Caja("Text2")->setText(QString::fromUtf8(t2));
        Caja("Text3")->setText(QString::fromUtf8(t3));
    }

    // The wizard's steps the main window shows.
    QStringList Pasos_Visibles() const {
        QStringList r;
        for (QMdiSubWindow* s : mdi->Area()->subWindowList()) {
            auto* p = qobject_cast<PantallaAsistente*>(s->widget());
            if (p && !p->Es_Dialogo() && s->isVisible()) r << p->Nombre();
        }
        return r;
    }

    // Every window closed and the calculation as SetUp leaves it, for the
    // next case of a table.
    void Otra_Vez() {
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT)) asistente::Descargar(p);
        Procesar_Borrados();
        General::BT() = General::EstadoBT{};
        Calculos::BT().guardados = Guardados::BT{};
        FrmBTPantalla23::Guardados() = FrmBTPantalla23::Numeros{};
        for (auto* e : Formularios::Pantallas(Formularios::Nivel::BT))
            *e = Formularios::EstadoPantalla(&e->Definicion());
        for (const QString& n : {kEntradas, kResultado, kEficiencia, kSeccion, kPrecios, kInforme})
            asistente::Objeto_Pantalla(n) = asistente::Objeto{};
        g.mensajes.clear();
    }
};

const QString kTituloEntradas = QStringLiteral("Cálculo mecánico");
const QString kTituloResultado = QStringLiteral("Resultado cálculo mecánico");

TEST_F(Entradas, FirstVisitShowsTheFixedListsOnTheirFirstItemsAndEmptyBoxes) {
    Motor_Grabador();
    PantallaAsistente* p = Abrir();
    ASSERT_NE(p, nullptr);
    const std::vector<std::pair<const char*, QStringList>> listas = {
        {"Combo1", {"25", "35", "50", "70", "95"}},
        {"Combo2", {"0", "1", "2"}},
        {"Combo3", {"Zona A", "Zona B", "Zona C", "Zona D", "Zona E"}},
        {"Combo4",
         {"4750N - 475 kg Normal sobre poste", "3500 - 350 kg Reducido sobre poste",
          "3500 - 350 kg Normal sobre fachada", "2500N - 250 kg Reducido sobre fachada"}},
    };
    for (const auto& [nombre, items] : listas) {
        QComboBox* c = Lista(nombre);
        ASSERT_NE(c, nullptr);
        QStringList vistos;
        for (int i = 0; i < c->count(); ++i) vistos << c->itemText(i);
        EXPECT_EQ(vistos, items) << nombre;
        EXPECT_EQ(c->currentIndex(), 0) << nombre;
        EXPECT_FALSE(c->isEditable()) << nombre;
    }
    const int tiros[] = {475, 350, 350, 250};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Lista("Combo4")->itemData(i).toInt(), tiros[i]);
    for (const char* t : {"Text1", "Text2", "Text3"}) EXPECT_TRUE(Caja(t)->text().isEmpty()) << t;
    EXPECT_EQ(Caja("Text1")->property("largoMaximo").toInt(), 6);
    EXPECT_EQ(Caja("Text2")->property("largoMaximo").toInt(), 6);
    EXPECT_EQ(Caja("Text3")->property("largoMaximo").toInt(), 4);
    EXPECT_FALSE(Control<QLabel>(QStringLiteral("lblMensaje"))->isVisible());
    for (const char* b : {"ImgSiguiente", "imgGuardar", "imgAnterior", "imgSiguiente1", "imgCancelar", "imgMapa"})
        EXPECT_NE(Control<BotonImagen>(QString::fromLatin1(b)), nullptr) << b;
    ASSERT_FALSE(Migas(p).isEmpty());
    EXPECT_EQ(Migas(p).last(), QStringLiteral("Cálculo mecánico"));
    EXPECT_EQ(Resaltada(p), 7);
}

TEST_F(Entradas, SiguienteWithEmptyBoxesShowsTheThreeMessagesInOneBoxAndStays) {
    MotorGrabador* m = Motor_Grabador();
    Abrir();
    Clic("ImgSiguiente");
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto,
              QStringLiteral("Ingrese la longitud horizontal de vano.") + kSalto +
                  QStringLiteral("Ingrese la diferencia de altura entre puntos soporte.") + kSalto +
                  QStringLiteral("Ingrese el ángulo que forma la rienda con el poste de retención.") + kSalto);
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(g.mensajes[0].titulo, msg::kTitulo);
    EXPECT_EQ(Nombre_Actual(), kEntradas);
    EXPECT_TRUE(m->valores.empty());
    EXPECT_FALSE(Formularios::Pantalla(kEntradas).bolVisitado);
}

// After the refusal of either Siguiente the focus goes to the first box the
// message names, with its text selected. Siguiente is pressed from the
// keyboard.
TEST_F(Entradas, AfterARefusalTheFocusGoesToTheFirstBoxItNames) {
    struct Caso {
        const char* boton;
        const char* t1;
        const char* t2;
        const char* t3;
        const char* caja;
    };
    const Caso casos[] = {
        {"ImgSiguiente", "", "", "", "Text1"},
        {"ImgSiguiente", "40", "25", "5", "Text2"},
        {"imgSiguiente1", "40", "5", "", "Text3"},
        {"imgSiguiente1", "101", "5", "90", "Text1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.boton) + " " + c.caja);
        Otra_Vez();
        Motor_Grabador();
        Abrir();
        auto* siguiente = Control<QWidget>(QString::fromLatin1(c.boton));
        // The focus waits on Siguiente, so that no box is filled by leaving it.
        foco::Esperar_En(siguiente);
        Escribir(c.t1, c.t2, c.t3);
        foco::Pulsar(siguiente);
        EXPECT_EQ(g.mensajes.size(), 1u);
        ASSERT_EQ(Nombre_Actual(), kEntradas);
        EXPECT_TRUE(foco::Enfocado(Caja(c.caja)));
    }
}

TEST_F(Entradas, RangesIncludeTheirBoundsAndRefuseWhatLiesOutside) {
    const QString vano = QStringLiteral("La longitud horizontal de vano debe ser un valor entre 5 y 100 metros.");
    const QString altura =
        QStringLiteral("La diferencia de altura entre puntos soporte debe ser un valor entre 0 y 20 metros.");
    const QString angulo = QStringLiteral(
        "El ángulo que forma la rienda con el poste de retención debe ser un valor entre 10 y 80 grados.");
    struct Caso {
        const char* t1;
        const char* t2;
        const char* t3;
        QStringList esperados;
    };
    const Caso casos[] = {
        {"5", "0", "10", {}},
        {"100", "20", "80", {}},
        {"4,99", "20,01", "9,9", {vano, altura, angulo}},
        {"150", "0,00", "80,1", {vano, angulo}},
        {"0,00", "0,00", "0,00", {vano, angulo}},
        {"abc", "5", "45", {vano}},
    };
    for (const Caso& c : casos) {
        MotorGrabador* m = Motor_Grabador();
        Abrir();
        Escribir(c.t1, c.t2, c.t3);
        g.mensajes.clear();
        Clic("ImgSiguiente");
        if (c.esperados.isEmpty()) {
            EXPECT_TRUE(g.mensajes.empty()) << c.t1 << " " << c.t2 << " " << c.t3;
            EXPECT_EQ(Nombre_Actual(), kResultado);
            EXPECT_TRUE(m->Fijado("VANO"));
        } else {
            ASSERT_EQ(g.mensajes.size(), 1u) << c.t1;
            EXPECT_EQ(g.mensajes[0].texto, c.esperados.join(kSalto) + kSalto) << c.t1 << " " << c.t2 << " " << c.t3;
            EXPECT_EQ(Nombre_Actual(), kEntradas);
            EXPECT_FALSE(m->Fijado("VANO"));
        }
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT)) asistente::Descargar(p);
        Procesar_Borrados();
        Formularios::Pantalla(kEntradas) = Formularios::EstadoPantalla(&Formularios::Pantalla(kEntradas).Definicion());
    }
}

TEST_F(Entradas, SiguienteHandsTheSevenValuesOverRoundedAsTheEngineTakesThem) {
    struct Caso {
        const char* vano;
        int esperado;
    };
    for (const Caso& c : {Caso{"45,5", 46}, Caso{"46,5", 46}, Caso{"47,5", 48}}) {
        MotorGrabador* m = Motor_Grabador();
        Abrir();
        Escribir(c.vano, "2,5", "45,5");
        Lista("Combo1")->setCurrentIndex(3);  // 70
        Lista("Combo2")->setCurrentIndex(1);
        Lista("Combo3")->setCurrentIndex(3);  // Zona D
        Lista("Combo4")->setCurrentIndex(2);  // 350 kg sobre fachada
        Clic("ImgSiguiente");
        EXPECT_TRUE(g.mensajes.empty());
        EXPECT_EQ(m->Valor("VANO"), c.esperado) << c.vano;
        EXPECT_EQ(m->Valor("HSQP"), 2);
        EXPECT_EQ(m->Valor("SEN_CM"), 70);
        EXPECT_EQ(m->Valor("ALUM"), 1);
        EXPECT_EQ(m->Valor("ZONA"), 4);
        EXPECT_EQ(m->Valor("TIRO"), 350);
        EXPECT_EQ(m->Valor("ALFA"), 45.5);
        EXPECT_EQ(m->orden, (std::vector<std::string>{"VANO", "HSQP", "SEN_CM", "ALUM", "ZONA", "TIRO", "ALFA"}));
        const auto& v = Calculos::BT();
        EXPECT_EQ(v.dblLongitudVanoBT, QLocale().toDouble(QString::fromLatin1(c.vano)));
        EXPECT_EQ(v.dblDiferenciaAlturaBT, 2.5);
        EXPECT_EQ(v.dblAnguloRiendaBT, 45.5);
        EXPECT_EQ(v.intSeccionPreensambladoBT, 70);
        EXPECT_EQ(v.intConductoresAlumbradoBT, 1);
        EXPECT_EQ(v.strTiroBT, QStringLiteral("350"));
        const auto& e = Formularios::Pantalla(kEntradas);
        EXPECT_TRUE(e.bolVisitado);
        EXPECT_FALSE(e.bolCargarBD);
        EXPECT_EQ(e.Valor(QStringLiteral("Combo3")), 3);
        EXPECT_EQ(e.Valor(QStringLiteral("Combo4")), 2);
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT)) asistente::Descargar(p);
        Procesar_Borrados();
    }
}

TEST_F(Entradas, TheResultsStepIsNamedAfterTheEfficiencyTick) {
    for (bool eficiencia : {true, false}) {
        Motor_Grabador();
        Abrir();
        General::BT().bolEficienciaEnergeticaBT = eficiencia;
        Escribir("40", "1", "30");
        Clic("ImgSiguiente");
        ASSERT_EQ(Nombre_Actual(), kResultado);
        const asistente::Objeto& o = asistente::Objeto_Pantalla(kResultado);
        EXPECT_EQ(o.strfrmAnterior, kEntradas);
        EXPECT_EQ(o.strfrmSiguiente, eficiencia ? kEficiencia : kPrecios);
        EXPECT_EQ(Migas(Actual()).last(), QStringLiteral("Resultado cálculo mecánico"));
        EXPECT_EQ(Resaltada(Actual()), 8);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT)) asistente::Descargar(p);
        Procesar_Borrados();
    }
}

TEST_F(Entradas, AnteriorKeepsTheValuesAndTheNextVisitShowsThem) {
    MotorGrabador* m = Motor_Grabador();
    Abrir();
    Escribir("45,5", "", "30");
    Lista("Combo3")->setCurrentIndex(4);
    Clic("imgAnterior");
    EXPECT_EQ(Nombre_Actual(), kSeccion);
    EXPECT_TRUE(m->valores.empty());
    EXPECT_TRUE(Formularios::Pantalla(kEntradas).bolVisitado);
    EXPECT_EQ(General::BT().strDireccionBT, General::kRetroceder);

    // Forward again: the kept numbers as leaving their boxes shows them, the
    // box left empty empty.
    General::BT().strDireccionBT = General::kAvanzar;
    asistente::Mostrar(kEntradas);
    EXPECT_EQ(Caja("Text1")->text(), QStringLiteral("45,50"));
    EXPECT_EQ(Caja("Text2")->text(), QString());
    EXPECT_EQ(Caja("Text3")->text(), QStringLiteral("30,00"));
    EXPECT_EQ(Lista("Combo3")->currentText(), QStringLiteral("Zona E"));
}

TEST_F(Entradas, AWrongPreviousNameKeepsTheScreen) {
    Motor_Grabador();
    Abrir();
    asistente::Objeto_Pantalla(kEntradas).strfrmAnterior = QStringLiteral("frmBTPantalla99");
    Clic("imgAnterior");
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto, asistente::kErrorPantalla);
    EXPECT_EQ(Nombre_Actual(), kEntradas);
}

TEST_F(Entradas, AReopenedCalculationShowsItsStoredRows) {
    testsupport::CarpetaTemporal tmp({"Cables.db"});
    ASSERT_TRUE(
        tmp.CrearBase("Proyectos.db",
                      "CREATE TABLE DatosPorCalculo (CalculoId INTEGER, FormularioId TEXT, DatoId TEXT, Valor TEXT);"
                      "INSERT INTO DatosPorCalculo VALUES (7, 'frmBTPantalla24', 'Combo3', '4');"
                      "INSERT INTO DatosPorCalculo VALUES (7, 'frmBTPantalla24', 'Text1', '35');"
                      "INSERT INTO DatosPorCalculo VALUES (7, 'frmBTPantalla24', 'Combo1', '2.5');"
                      "INSERT INTO DatosPorCalculo VALUES (7, 'frmBTPantalla24', 'Combo2', '9');"
                      "INSERT INTO DatosPorCalculo VALUES (7, 'frmBTPantalla24', 'Text3', 'x1');"
                      "INSERT INTO DatosPorCalculo VALUES (8, 'frmBTPantalla24', 'Text2', '12');"));
    Motor_Grabador();
    General::BT().intCalculoIdBT = 7;
    auto& e = Formularios::Pantalla(kEntradas);
    e.bolVisitado = true;
    e.bolCargarBD = true;
    Abrir();
    EXPECT_TRUE(g.mensajes.empty());
    EXPECT_EQ(Lista("Combo3")->currentText(), QStringLiteral("Zona E"));
    EXPECT_EQ(Caja("Text1")->text(), QStringLiteral("35,00"));
    EXPECT_EQ(Lista("Combo1")->currentIndex(), 0);  // 2.5 is no index
    EXPECT_EQ(Lista("Combo2")->currentIndex(), 0);  // no item 9
    EXPECT_EQ(Caja("Text2")->text(), QString());    // another calculation's row
    EXPECT_EQ(Caja("Text3")->text(), QStringLiteral("x1"));
}

// The bundle's section opens on the "Sección seleccionada" of the section
// step, where the list (25, 35, 50, 70, 95 mm²) has it; a section chosen on
// the step itself stays while the section step's choice does not change; a
// reopened calculation keeps its saved section.
TEST_F(Entradas, TheSectionOpensOnTheOneChosenInTheSectionStep) {
    struct Restaurar {
        ~Restaurar() { FrmBTPantalla25::dblSeccionSeleccionada().reset(); }
    } restaurar;
    Motor_Grabador();
    const struct {
        std::optional<double> elegida;
        const char* lista;
    } casos[] = {{50, "50"}, {95, "95"}, {120, "25"}, {16, "25"}, {std::nullopt, "25"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lista);
        FrmBTPantalla25::dblSeccionSeleccionada() = c.elegida;
        Abrir();
        EXPECT_EQ(Lista("Combo1")->currentText(), QString::fromLatin1(c.lista));
        Otra_Vez();
    }

    // Chosen 50, changed here to 35: back and forth keeps 35 ...
    FrmBTPantalla25::dblSeccionSeleccionada() = 50;
    Abrir();
    Lista("Combo1")->setCurrentIndex(1);
    Clic("imgAnterior");
    General::BT().strDireccionBT = General::kAvanzar;
    asistente::Mostrar(kEntradas);
    EXPECT_EQ(Lista("Combo1")->currentText(), QStringLiteral("35"));
    // ... until the section step chooses another section.
    Clic("imgAnterior");
    FrmBTPantalla25::dblSeccionSeleccionada() = 70;
    General::BT().strDireccionBT = General::kAvanzar;
    asistente::Mostrar(kEntradas);
    EXPECT_EQ(Lista("Combo1")->currentText(), QStringLiteral("70"));
}

TEST_F(Entradas, AReopenedCalculationKeepsItsSavedSection) {
    struct Restaurar {
        ~Restaurar() { FrmBTPantalla25::dblSeccionSeleccionada().reset(); }
    } restaurar;
    testsupport::CarpetaTemporal tmp({"Cables.db"});
    ASSERT_TRUE(
        tmp.CrearBase("Proyectos.db",
                      "CREATE TABLE DatosPorCalculo (CalculoId INTEGER, FormularioId TEXT, DatoId TEXT, Valor TEXT);"
                      "INSERT INTO DatosPorCalculo VALUES (7, 'frmBTPantalla24', 'Combo1', '1');"));
    Motor_Grabador();
    General::BT().intCalculoIdBT = 7;
    auto& e = Formularios::Pantalla(kEntradas);
    e.bolVisitado = true;
    e.bolCargarBD = true;
    FrmBTPantalla25::dblSeccionSeleccionada() = 50;
    Abrir();
    // The saved index 1 of 25, 35, 50, 70, 95, not the 50 chosen since.
    EXPECT_EQ(Lista("Combo1")->currentText(), QStringLiteral("35"));
}

TEST_F(Entradas, FocusFormatsTheBoxesAndEnterKeepsTheText) {
    Motor_Grabador();
    PantallaAsistente* p = Abrir();
    QLineEdit* t1 = Caja("Text1");
    QLineEdit* t2 = Caja("Text2");
    QLineEdit* t3 = Caja("Text3");
    // Entering an empty box leaves it empty; leaving it makes it 0,00.
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(t1, &entra);
    EXPECT_EQ(t1->text(), QString());
    QApplication::sendEvent(t1, &sale);
    EXPECT_EQ(t1->text(), QStringLiteral("0,00"));
    // A height difference of 12,5 gets two decimals on entering; Enter
    // keeps it and moves on.
    t2->setText(QStringLiteral("12,5"));
    QApplication::sendEvent(t2, &entra);
    EXPECT_EQ(t2->text(), QStringLiteral("12,50"));
    t2->selectAll();
    QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(t2, &intro);
    EXPECT_EQ(t2->text(), QStringLiteral("12,50"));
    // The key filter: "." types the comma, at most 99,99 for the angle.
    t3->clear();
    for (const char* k : {"4", "5", ".", "5"}) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromLatin1(k));
        QApplication::sendEvent(t3, &e);
    }
    EXPECT_EQ(t3->text(), QStringLiteral("45,5"));
    t3->setText(QStringLiteral("99"));
    t3->setCursorPosition(2);
    QKeyEvent nueve(QEvent::KeyPress, Qt::Key_9, Qt::NoModifier, QStringLiteral("9"));
    QApplication::sendEvent(t3, &nueve);
    EXPECT_EQ(t3->text(), QStringLiteral("99"));
    QApplication::sendEvent(t3, &sale);
    EXPECT_EQ(t3->text(), QStringLiteral("99,00"));
    (void)p;
}

// The span box takes three integer digits and two decimals (at most 999,99,
// six characters), so a span typed beyond 100 m stays as typed and the check
// refuses it; only a fourth integer digit or a third decimal is not taken.
TEST_F(Entradas, TheSpanBoxKeepsThreeIntegerDigitsForTheCheckToJudge) {
    const QString vano = QStringLiteral("La longitud horizontal de vano debe ser un valor entre 5 y 100 metros.");
    struct Caso {
        const char* teclas;
        const char* texto;     // the box after the keys
        const char* saliendo;  // after the focus has left it
        int vano;              // VANO handed over, whole metres; 0: refused with the range message
    };
    const Caso casos[] = {
        {"150", "150", "150,00", 0},       {"100", "100", "100,00", 100},
        {"100,01", "100,01", "100,01", 0}, {"12,55", "12,55", "12,55", 13},  // 12,55 rounds to 13
        {"1000", "100", "100,00", 100},                                      // the fourth integer digit is not taken
        {"99,999", "99,99", "99,99", 100},  // nor the third decimal; 99,99 rounds to 100
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.teclas);
        MotorGrabador* m = Motor_Grabador();
        Abrir();
        Escribir("", "5", "45");
        QLineEdit* t1 = Caja("Text1");
        for (const char ch : std::string(c.teclas)) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QLatin1Char(ch)));
            QApplication::sendEvent(t1, &e);
        }
        EXPECT_EQ(t1->text(), QString::fromLatin1(c.texto));
        QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(t1, &sale);
        EXPECT_EQ(t1->text(), QString::fromLatin1(c.saliendo));
        g.mensajes.clear();
        Clic("ImgSiguiente");
        if (c.vano == 0) {
            ASSERT_EQ(g.mensajes.size(), 1u);
            EXPECT_EQ(g.mensajes[0].texto, vano + kSalto);
            EXPECT_EQ(Nombre_Actual(), kEntradas);
            EXPECT_FALSE(m->Fijado("VANO"));
        } else {
            EXPECT_TRUE(g.mensajes.empty());
            EXPECT_EQ(m->Valor("VANO"), c.vano);
        }
        Otra_Vez();
    }
}

// Each box takes at most its length from the keyboard: six characters for
// the span and the height difference, four for the stay's angle. A key
// beyond it is dropped even where the number would take it (a leading zero,
// the second decimal) and the box keeps what was typed before; a key over
// the whole text, selected, replaces it. A paste is held to the same length:
// what the keys stop at is taken, one character more is not.
TEST_F(Entradas, TypingStopsAtEachBoxsLength) {
    struct Caso {
        const char* caja;
        const char* teclas;
        const char* texto;  // the box after the keys
    };
    const Caso casos[] = {
        {"Text1", "0100,25", "0100,2"},
        {"Text2", "0012,55", "0012,5"},
        {"Text3", "12,34", "12,3"},
        {"Text3", "00045", "0004"},
    };
    Abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.caja) + " " + c.teclas);
        QLineEdit* caja = Caja(c.caja);
        ASSERT_NE(caja, nullptr);
        const QString teclas = QString::fromLatin1(c.teclas);
        const QString texto = QString::fromLatin1(c.texto);
        caja->clear();
        foco::Dar_Foco(caja, foco::Via::Clic);
        ASSERT_TRUE(caja->hasFocus());
        QTest::keyClicks(caja, teclas);
        EXPECT_EQ(caja->text(), texto);
        // Typed over the whole text.
        caja->selectAll();
        QTest::keyClicks(caja, QStringLiteral("7"));
        EXPECT_EQ(caja->text(), QStringLiteral("7"));

        caja->selectAll();
        ASSERT_TRUE(testsupport::Pegar_Con_Menu(caja, teclas));
        EXPECT_EQ(caja->text(), QStringLiteral("7"));
        caja->selectAll();
        ASSERT_TRUE(testsupport::Pegar_Con_Menu(caja, texto));
        EXPECT_EQ(caja->text(), texto);
    }
    EXPECT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();
}

// The Siguiente of the bottom row, where every other step has its Siguiente,
// is the validated one with the results passed unseen: the values typed on a
// first visit, or shown again after a validated Siguiente and Anterior, are
// checked, kept and handed over, the results calculated once on them, and
// the step after the results on the chosen road shows alone. Anterior there
// shows the results with their rows, Anterior again the inputs; the
// breadcrumb gives each title back on the way.
TEST_F(Entradas, BottomSiguientePassesTheResultsOnTheChosenRoad) {
    struct Caso {
        const char* nombre;
        bool validadoAntes;  // a validated Siguiente, then Anterior from the results
        bool eficiencia;     // the energy-efficiency tick
        QString destino;
        QString siguienteDelDestino;
    };
    const Caso casos[] = {
        {"first visit, efficiency wanted", false, true, kEficiencia, kPrecios},
        {"first visit, no efficiency", false, false, kPrecios, kInforme},
        {"after a validated Siguiente, efficiency wanted", true, true, kEficiencia, kPrecios},
        {"after a validated Siguiente, no efficiency", true, false, kPrecios, kInforme},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Otra_Vez();
        MotorGrabador* m = Motor_Grabador();
        // A pull of 312 kg and sags of half and a quarter of a metre.
        m->filas.assign(8, {312.0f, 0.5f, 0.25f});
        General::BT().bolEficienciaEnergeticaBT = c.eficiencia;
        Abrir();
        Escribir("40", "2,5", "45");
        if (c.validadoAntes) {
            Clic("ImgSiguiente");
            ASSERT_EQ(Pasos_Visibles(), QStringList{kResultado});
            Clic("imgAnterior", Actual());
            ASSERT_EQ(Pasos_Visibles(), QStringList{kEntradas});
            EXPECT_EQ(Caja("Text2")->text(), QStringLiteral("2,50"));
        }
        const int calculos = m->mecanicos;
        m->valores.clear();
        Clic("imgSiguiente1", Actual());

        EXPECT_EQ(g.mensajes.size(), 0u) << (g.mensajes.empty() ? "" : g.mensajes[0].texto.toStdString());
        ASSERT_EQ(Pasos_Visibles(), QStringList{c.destino});
        EXPECT_EQ(asistente::Cargadas(Formularios::Nivel::BT).size(), 1);
        EXPECT_EQ(m->mecanicos, calculos + 1);
        // The values of the boxes, rounded as the engine takes them.
        EXPECT_EQ(m->Valor("VANO"), 40);
        EXPECT_EQ(m->Valor("HSQP"), 2);
        EXPECT_EQ(m->Valor("ALFA"), 45);
        EXPECT_TRUE(Formularios::Pantalla(kEntradas).bolVisitado);
        EXPECT_EQ(Calculos::BT().guardados.desnivel, 2.5);
        EXPECT_EQ(Migas(Actual()).mid(7),
                  (QStringList{kTituloEntradas, kTituloResultado, asistente::Titulo_Paso(c.destino)}));
        EXPECT_EQ(Resaltada(Actual()), 9);
        const asistente::Objeto& o = asistente::Objeto_Pantalla(c.destino);
        EXPECT_EQ(o.strfrmAnterior, kResultado);
        EXPECT_EQ(o.strfrmSiguiente, c.siguienteDelDestino);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);

        // Back: the results of the values handed over, calculated again.
        Clic("imgAnterior", Actual());
        ASSERT_EQ(Pasos_Visibles(), QStringList{kResultado});
        EXPECT_EQ(m->mecanicos, calculos + 2);
        EXPECT_EQ(Fila(Control<QTableWidget>(QStringLiteral("mfgResultados")), 1),
                  (QStringList{QStringLiteral("Conductor portante para estado climático 1"), QStringLiteral("312"),
                               QStringLiteral("0,50")}));
        EXPECT_EQ(Migas(Actual()).mid(7), (QStringList{kTituloEntradas, kTituloResultado}));
        EXPECT_EQ(Resaltada(Actual()), 8);
        Clic("imgAnterior", Actual());
        ASSERT_EQ(Pasos_Visibles(), QStringList{kEntradas});
        EXPECT_EQ(Migas(Actual()).mid(7), QStringList{kTituloEntradas});
        EXPECT_EQ(Resaltada(Actual()), 7);
        EXPECT_EQ(General::Leer_Numero(Caja("Text1")->text()), 40);
    }
}

// A step after the results that does not exist: the navigation error, and
// the results passed unseen show, so the wizard keeps a screen.
TEST_F(Entradas, BottomSiguienteShowsTheResultsWhenTheStepAfterThemIsMissing) {
    asistente::Sustituto sinEficiencia(kEficiencia, {});
    MotorGrabador* m = Motor_Grabador();
    m->filas.assign(8, {312.0f, 0.5f, 0.25f});
    General::BT().bolEficienciaEnergeticaBT = true;
    Abrir();
    Escribir("40", "2,5", "45");
    Clic("imgSiguiente1");
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto, asistente::kErrorPantalla);
    EXPECT_EQ(Pasos_Visibles(), QStringList{kResultado});
    EXPECT_EQ(asistente::Cargadas(Formularios::Nivel::BT).size(), 1);
    EXPECT_EQ(m->mecanicos, 1);
    EXPECT_EQ(Migas(Actual()).mid(7), (QStringList{kTituloEntradas, kTituloResultado}));
    EXPECT_EQ(Resaltada(Actual()), 8);
    EXPECT_EQ(Fila(Control<QTableWidget>(QStringLiteral("mfgResultados")), 1).value(1), QStringLiteral("312"));
}

// Values that do not pass the checks stop the bottom Siguiente as they stop
// the validated one: one box with the checks' messages, nothing kept, handed
// over or calculated, the screen and its breadcrumb as they were. On a new
// engine object no calculation runs on inputs it never received.
TEST_F(Entradas, BottomSiguienteChecksTheBoxesFirst) {
    const QString vano = QStringLiteral("La longitud horizontal de vano debe ser un valor entre 5 y 100 metros.");
    struct Caso {
        const char* nombre;
        bool motorReal;
        bool validadoAntes;  // 40, 2,5 and 45 passed by a validated Siguiente, then Anterior
        const char* t1;
        const char* t2;
        const char* t3;
        QStringList mensajes;
    };
    const Caso casos[] = {
        {"empty boxes, new engine object",
         true,
         false,
         "",
         "",
         "",
         {QStringLiteral("Ingrese la longitud horizontal de vano."),
          QStringLiteral("Ingrese la diferencia de altura entre puntos soporte."),
          QStringLiteral("Ingrese el ángulo que forma la rienda con el poste de retención.")}},
        {"a span above 100 m", false, false, "150", "0", "45", {vano}},
        {"the span emptied after a validated Siguiente",
         false,
         true,
         "",
         "2,5",
         "45",
         {QStringLiteral("Ingrese la longitud horizontal de vano.")}},
        {"a span of 4,99 m after a validated Siguiente", false, true, "4,99", "2,5", "45", {vano}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Otra_Vez();
        MotorGrabador* m = nullptr;
        if (c.motorReal)
            ASSERT_TRUE(General::Nuevo_Motor_BT());
        else
            m = Motor_Grabador();
        Abrir();
        if (c.validadoAntes) {
            Escribir("40", "2,5", "45");
            Clic("ImgSiguiente");
            Clic("imgAnterior", Actual());
            ASSERT_EQ(Pasos_Visibles(), QStringList{kEntradas});
        }
        const int calculos = m ? m->mecanicos : 0;
        const std::optional<double> vanoGuardado = Calculos::BT().guardados.vano;
        if (m) m->valores.clear();
        Escribir(c.t1, c.t2, c.t3);
        Clic("imgSiguiente1", Actual());

        ASSERT_EQ(g.mensajes.size(), 1u);
        EXPECT_EQ(g.mensajes[0].texto, c.mensajes.join(kSalto) + kSalto);
        EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
        EXPECT_EQ(g.mensajes[0].titulo, msg::kTitulo);
        EXPECT_EQ(Pasos_Visibles(), QStringList{kEntradas});
        EXPECT_EQ(Migas(Actual()).mid(7), QStringList{kTituloEntradas});
        EXPECT_EQ(Resaltada(Actual()), 7);
        EXPECT_EQ(Formularios::Pantalla(kEntradas).bolVisitado, c.validadoAntes);
        EXPECT_EQ(Calculos::BT().guardados.vano, vanoGuardado);
        EXPECT_FALSE(Control<QLabel>(QStringLiteral("lblMensaje"))->isVisible());
        if (m) {
            EXPECT_EQ(m->mecanicos, calculos);
            EXPECT_TRUE(m->valores.empty());
        }
    }
}

TEST_F(Entradas, CancelarEndsTheCalculationWithoutAQuestion) {
    Motor_Grabador();
    Abrir();
    Habilitar_Menu(QStringLiteral("mnuBaja"), false);
    Formularios::Pantalla(QStringLiteral("frmBTPantalla19")).bolVisitado = true;
    Clic("imgCancelar");
    EXPECT_TRUE(g.mensajes.empty());
    EXPECT_FALSE(asistente::Hay_Pantalla_Cargada(Formularios::Nivel::BT));
    EXPECT_EQ(Calculos::objCalculoBT, nullptr);
    EXPECT_FALSE(Formularios::Pantalla(QStringLiteral("frmBTPantalla19")).bolVisitado);
    EXPECT_TRUE(Menu_Habilitado(QStringLiteral("mnuBaja")));
}

TEST_F(Entradas, GuardarOpensTheSaveWindowAndKeepsNothing) {
    Motor_Grabador();
    int abiertas = 0;
    ventanas::Sustituto s(QStringLiteral("frmBTProyectosCalculos"), [&] { ++abiertas; });
    Abrir();
    Escribir("40", "1", "30");
    Clic("imgGuardar");
    EXPECT_EQ(abiertas, 1);
    EXPECT_EQ(Nombre_Actual(), kEntradas);
    EXPECT_FALSE(Formularios::Pantalla(kEntradas).bolVisitado);
    EXPECT_EQ(Calculos::BT().guardados.vano, std::nullopt);
    EXPECT_EQ(Calculos::BT().dblLongitudVanoBT, 0);
}

TEST_F(Entradas, TheMapOpensOnceShowsItsPictureAndOutlivesTheCalculation) {
    Motor_Grabador();
    Abrir();
    Clic("imgMapa");
    Clic("imgMapa");
    int mapas = 0;
    for (QMdiSubWindow* s : mdi->Area()->subWindowList())
        if (s->widget() && s->widget()->objectName() == QStringLiteral("frmBTPantallaMapa") && s->isVisible()) ++mapas;
    EXPECT_EQ(mapas, 1);
    FrmBTPantallaMapa* mapa = FrmBTPantallaMapa::Abierta();
    ASSERT_NE(mapa, nullptr);
    auto* pic = mapa->findChild<QLabel*>(QStringLiteral("picMapa"));
    ASSERT_NE(pic, nullptr);
    const QPixmap archivo(FrmBTPantallaMapa::Archivo_Mapa());
    ASSERT_FALSE(archivo.isNull()) << FrmBTPantallaMapa::Archivo_Mapa().toStdString();
    EXPECT_EQ(pic->pixmap().size(), archivo.size());

    Clic("imgCancelar");
    EXPECT_EQ(FrmBTPantallaMapa::Abierta(), mapa);
    EXPECT_TRUE(mapa->isVisible());
    Clic("imgAceptar", mapa);
    EXPECT_EQ(FrmBTPantallaMapa::Abierta(), nullptr);
}

TEST_F(Entradas, AMissingMapPictureLeavesTheBoxEmpty) {
    testsupport::CarpetaTemporal tmp({"Cables.db"});
    FrmBTPantallaMapa* mapa = FrmBTPantallaMapa::Mostrar();
    ASSERT_NE(mapa, nullptr);
    auto* pic = mapa->findChild<QLabel*>(QStringLiteral("picMapa"));
    ASSERT_NE(pic, nullptr);
    EXPECT_TRUE(pic->pixmap().isNull());
    mapa->imgAceptar_Click();
    Procesar_Borrados();
}

// The results passed unseen announce a failure the engine reports for the
// values handed over, once, and let a completed calculation pass in silence.
TEST_F(Entradas, BottomSiguienteAnnouncesOnlyAFailedCalculation) {
    struct Caso {
        const char* nombre;
        std::string error;
        size_t mensajes;
    };
    const Caso casos[] = {
        {"failed", "No existen los cinco estados climáticos de la zona indicada en la base de datos.", 1},
        {"completed", "", 0},
    };
    for (const Caso& c : casos) {
        g.mensajes.clear();
        MotorGrabador* m = Motor_Grabador();
        m->error = c.error;
        m->filas.assign(8, {1.0f, 1.0f, 1.0f});
        PantallaAsistente* p = Abrir();
        ASSERT_NE(p, nullptr);
        Escribir("40", "1", "30");
        Clic("imgSiguiente1", p);
        ASSERT_EQ(g.mensajes.size(), c.mensajes) << c.nombre;
        if (c.mensajes) {
            EXPECT_EQ(g.mensajes[0].texto, QString::fromStdString(c.error));
            EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
        }
        EXPECT_EQ(m->mecanicos, 1) << c.nombre;
        EXPECT_EQ(Nombre_Actual(), kPrecios) << c.nombre;
        for (PantallaAsistente* q : asistente::Cargadas(Formularios::Nivel::BT)) asistente::Descargar(q);
        Procesar_Borrados();
    }
}

}  // namespace
