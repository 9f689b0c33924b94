// The low-voltage supply and protection screen: first entry, field checks,
// the adopted short-circuit values, the breaking-capacity comparisons, the
// hand-over to the engine and to the calculation values, the routes and the
// restore from kept values and from a project's saved rows.
#include <algorithm>
#include <array>
#include <functional>

#include "Component.h"

#include "test_foco_comun.h"
#include "test_lvcarga_comun.h"

namespace {

using lv::Llamada;

// The same name serves as the key of the kept state, as the name of the loaded window and as
// FormularioId in a project's rows, so the three must stay in step with this one string.
const QString kPantalla = QStringLiteral("frmBTPantalla16");

// Common ground for the cases on this screen. The engine in use is the recorder `motor`, so a case
// can check both the values and the order in which they were handed over, and `grabador` holds the
// message boxes shown together with the answers they are to receive.
class AlimentacionBT : public lv::Fixture {
protected:
    // The window on show, set by Abrir. It goes away once the wizard has moved on and the pending
    // events have run, so a case that returns to the screen calls Abrir again before it uses this
    // pointer.
    PantallaAsistente* w = nullptr;

    // Whatever steers the first display (type of laying, supply code, simplified calculation, kept
    // or saved values) has to be set before this call, because the screen takes its choices and
    // greyed boxes from it while opening.
    void Abrir() { w = Mostrar_Alimentacion(); }

    // A complete screen that passes every check: 380 V, TT, circuit breaker,
    // 63 A, breaking capacity 10 kA, 6 kA and 3 kA given, 100 ms.
    void Llenar_Valido() {
        // Options are chosen by index within their group, as a click. Here index 4 is 380 V, then
        // 0 is TT, 2 the circuit breaker and, in the last group, 2 the fixed 100 ms. A group that
        // is disabled ignores the click and keeps its earlier choice.
        Elegir(w, QStringLiteral("Option1"), 4);
        Elegir(w, QStringLiteral("Option2"), 0);
        Elegir(w, QStringLiteral("Option3"), 2);
        Texto(w, "Text2")->setText(QStringLiteral("63"));
        // The three currents are editable lists, so a figure is written as text and need not be
        // one of the entries. These agree with each other: 10 kA of breaking capacity is above
        // both 6 and 3 kA, and 6 is not below 3, so neither a comparison nor the raising of the
        // three-phase current comes into play. Option4 and Option5 are left as they were, which
        // matters to a case that changed them earlier.
        Lista(w, "Combo1")->setEditText(QStringLiteral("10,00"));
        Lista(w, "Combo2")->setEditText(QStringLiteral("6,00"));
        Lista(w, "Combo3")->setEditText(QStringLiteral("3,00"));
        Elegir(w, QStringLiteral("Option6"), 2);
    }

    // Tells whether a screen is loaded at this moment. A screen that refused to go on still
    // answers true, which is how the cases tell a refusal from a step taken.
    bool Cargada(const char* nombre) const { return asistente::Cargada(QString::fromLatin1(nombre)) != nullptr; }

    // A new calculation in the same test.
    void Limpiar() {
        // The type of laying and the direction are set again after the reset because the route
        // depends on them: Tipo1 leads past the load screen to the conditions in air. A case that
        // goes on with an engine assigns it, and the supply code, after this call.
        lv::Limpiar_Estado();
        General::BT().strTipoTendidoBT = QStringLiteral("Tipo1");
        General::BT().strDireccionBT = General::kAvanzar;
    }
};

TEST_F(AlimentacionBT, FirstVisitShowsTheInitialValues) {
    // The initial choices explain which boxes are open: 220 V is a listed voltage, so the box for
    // "Otra" is greyed, while "Otro" is the chosen time and its box is open. Both short-circuit
    // currents start as typed, index 1, so their lists are open too.
    Abrir();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Elegida(w, QStringLiteral("Option1")), 3);  // 220
    EXPECT_EQ(Elegida(w, QStringLiteral("Option2")), 1);  // IT
    EXPECT_EQ(Elegida(w, QStringLiteral("Option3")), 1);  // NH fuse
    EXPECT_EQ(Elegida(w, QStringLiteral("Option4")), 1);
    EXPECT_EQ(Elegida(w, QStringLiteral("Option5")), 1);
    EXPECT_EQ(Elegida(w, QStringLiteral("Option6")), 6);  // "Otro"
    EXPECT_FALSE(Texto(w, "Text1")->isEnabled());
    EXPECT_TRUE(Texto(w, "Text1")->text().isEmpty());
    EXPECT_TRUE(Texto(w, "Text2")->isEnabled());
    EXPECT_TRUE(Texto(w, "Text2")->text().isEmpty());
    EXPECT_TRUE(Texto(w, "Text3")->isEnabled());
    EXPECT_TRUE(Texto(w, "Text3")->text().isEmpty());
    for (const char* c : {"Combo1", "Combo2", "Combo3"}) {
        EXPECT_TRUE(Lista(w, c)->isEnabled()) << c;
        EXPECT_TRUE(Lista(w, c)->currentText().isEmpty()) << c;
    }
    // The fixed lists, written with the locale's separator.
    EXPECT_EQ(Lista(w, "Combo1")->count(), 11);
    EXPECT_EQ(Lista(w, "Combo2")->count(), 13);
    EXPECT_EQ(Lista(w, "Combo3")->count(), 15);
    EXPECT_EQ(Lista(w, "Combo1")->itemText(0), QStringLiteral("1,50"));
    // Indexes start at 0, so entry 12 is the last of the 13 and shows the upper end of the list,
    // 150 kA.
    EXPECT_EQ(Lista(w, "Combo2")->itemText(12), QStringLiteral("150,00"));
    EXPECT_EQ(Lista(w, "Combo3")->itemText(0), QStringLiteral("0,10"));
    // The breadcrumb shows the step.
    EXPECT_EQ(General::BT().strTitulosPasoBT[static_cast<size_t>(General::BT().intPasoBT)],
              QStringLiteral("Tipo de alimentación"));
}

TEST_F(AlimentacionBT, TheTextsShowWhole) {
    // The main window comes first, so that the screen is laid out inside it and the texts are
    // measured at the size they have in use.
    Con_Ventana_Principal();
    Abrir();
    // Choosing "Otra" opens the voltage box, which then receives a long figure, as does the
    // breaking capacity. A box too narrow for its widest content would go unnoticed with the
    // initial empty texts.
    Elegir(w, QStringLiteral("Option1"), 5);
    Texto(w, "Text1")->setText(QStringLiteral("99999,99"));
    Lista(w, "Combo1")->setEditText(QStringLiteral("150,00"));
    // Breadcrumb, banner, buttons, 7 frames, 27 options, 6 boxes, 8 help icons.
    EXPECT_GT(Revisar_Textos(w), 60);
}

// Each current the user gives has its unit written right after its box, on
// its line and in its frame: amperes for the rated current, kiloamperes for
// the breaking capacity and for both short-circuit currents of the network.
TEST_F(AlimentacionBT, EachCurrentBoxHasItsUnitRightAfterIt) {
    Con_Ventana_Principal();
    Abrir();
    ASSERT_NE(w, nullptr);
    struct Unidad {
        const char* marco;
        const char* caja;
        const char* etiqueta;
        const char* texto;
    };
    // Pairs of box and unit label, with the frame that must hold both. The rated current is the
    // one in amperes; the other three rows are in kiloamperes, and a label swapped between frames
    // fails on its parent as well as on its text.
    const Unidad unidades[] = {
        {"Frame4", "Text2", "Label9", "A"},
        {"Frame4", "Combo1", "Label6", "kA"},
        {"Frame5", "Combo2", "Label7", "kA"},
        {"Frame6", "Combo3", "Label8", "kA"},
    };
    for (const Unidad& u : unidades) {
        SCOPED_TRACE(u.etiqueta);
        QGroupBox* marco = Marco(w, u.marco);
        auto* caja = w->findChild<QWidget*>(QString::fromLatin1(u.caja));
        auto* etiqueta = w->findChild<QLabel*>(QString::fromLatin1(u.etiqueta));
        ASSERT_NE(marco, nullptr);
        ASSERT_NE(caja, nullptr);
        ASSERT_NE(etiqueta, nullptr);
        EXPECT_EQ(etiqueta->text(), QString::fromLatin1(u.texto));
        EXPECT_TRUE(etiqueta->isVisible());
        // Box and label must be direct children of the same frame, since geometry() is relative to
        // the parent. With different parents the rectangles compared below would belong to
        // different coordinate systems.
        ASSERT_EQ(caja->parentWidget(), marco);
        ASSERT_EQ(etiqueta->parentWidget(), marco);
        // On the box's line, after the box, with nothing of the frame between.
        const QRect r = caja->geometry();
        const QRect l = etiqueta->geometry();
        // The middle height of the box has to fall within the height of the label, which accepts a
        // label somewhat taller or shorter than its box but not one on the line above or below.
        EXPECT_TRUE(l.top() <= r.center().y() && r.center().y() <= l.bottom());
        EXPECT_GT(l.left(), r.right());
        for (QWidget* otro : marco->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect o = otro->geometry();
            // A widget counts as between when it lies wholly in the gap. With a box covering x 10
            // to 109 and a label starting at 115, one covering 110 to 114 would count. The box and
            // the label are in the list of children too, but they drop out by the strict
            // comparisons: the box does not start after its own right edge, nor does the label end
            // before its own left one.
            const bool entre = otro->isVisible() && o.left() > r.right() && o.right() < l.left() &&
                               o.top() <= r.center().y() && r.center().y() <= o.bottom();
            EXPECT_FALSE(entre) << otro->objectName().toStdString();
        }
    }
}

TEST_F(AlimentacionBT, EachHelpIconOpensItsTopic) {
    Abrir();
    const char* temas[] = {"Corriente Nominal de la Protección",
                           "Corriente de CortoCircuito Trifásico de la Red",
                           "Corriente de CortoCircuito Monofásico de la Red",
                           "Tiempo de Actuación de la Protección",
                           "Tensión de Red - Tensión de Línea",
                           "Sistema de Neutro",
                           "Tipo de Protección",
                           "Capacidad de Ruptura o Poder de Corte de la Protección"};
    // Icons are numbered from 1 and the array of titles from 0, hence the i - 1 below. The titles
    // follow the icon numbers, not the order in which the icons appear on the screen.
    for (int i = 1; i <= 8; ++i) {
        QAbstractButton* b = Boton(w, QStringLiteral("ImgHelp(%1)").arg(i));
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(temas[i - 1])) << i;
        // Tab alone gives the icon the focus. A mouse click on it opens the topic without taking
        // the focus away from the box being filled in.
        EXPECT_EQ(b->focusPolicy(), Qt::TabFocus);
    }
}

// Tab reaches each help icon right after what it explains, and Space on it
// opens its topic; Escape closes the help and the focus is back on it.
TEST_F(AlimentacionBT, TabReachesEachHelpIconAfterItsFieldAndSpaceOpensItsTopic) {
    Abrir();
    foco::Activar(w);
    // Starts at the checked voltage option and follows Tab until the focus returns there. A group
    // of radio buttons counts as one stop, its checked button, so the names carry the initial
    // indexes: 3, 1, 1, 1, 1 and 6. The greyed "Otra" box is not a stop and does not appear.
    // Adding a focusable widget or changing an initial choice changes this list.
    EXPECT_EQ(foco::Paradas(),
              (QStringList{"Option1(3)", "ImgHelp(5)",  "Option2(1)",   "ImgHelp(6)", "Option3(1)", "ImgHelp(7)",
                           "Text2",      "ImgHelp(1)",  "Combo1",       "ImgHelp(8)", "Option4(1)", "Combo2",
                           "ImgHelp(2)", "Option5(1)",  "Combo3",       "ImgHelp(3)", "Option6(6)", "Text3",
                           "ImgHelp(4)", "imgAnterior", "imgSiguiente", "imgCancelar"}));
    const std::pair<int, const char*> temas[] = {{5, "Tensión de Red - Tensión de Línea"},
                                                 {1, "Corriente Nominal de la Protección"},
                                                 {4, "Tiempo de Actuación de la Protección"}};
    for (const auto& [item, tema] : temas) {
        QWidget* icono = Boton(w, QStringLiteral("ImgHelp(%1)").arg(item));
        icono->setFocus(Qt::TabFocusReason);
        // Space goes through a real key event, and the helper closes the modal help with Escape
        // before it returns the title. An icon that opened nothing would give an empty title and
        // fail here instead of hanging.
        EXPECT_EQ(foco::Ayuda_Con_Espacio(), QString::fromUtf8(tema)) << item;
        // The window is made active again after the modal help has closed, because focusWidget()
        // reports a widget of the active window. The next check then shows that the icon regained
        // the focus by itself, as nothing here sets it.
        foco::Activar(w);
        EXPECT_EQ(QApplication::focusWidget(), icono) << item;
    }
}

TEST_F(AlimentacionBT, SiguienteAtOnceListsWhatIsMissingInOneMessage) {
    Abrir();
    // Five lines come out and none about voltage, neutral or type of protection, because those
    // three groups start with a valid choice. The lines are gathered in a fixed order into one
    // text, each ending in "\n\r", the last one included.
    w->imgSiguiente_Click();
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto,
              QStringLiteral("Debe ingresar una corriente nominal de la protección.\n\r"
                             "Debe ingresar una capacidad de ruptura o poder de corte de la protección.\n\r"
                             "Debe ingresar una corriente de corto circuito trifásico de la red.\n\r"
                             "Debe ingresar una corriente de corto circuito monofásico de la red.\n\r"
                             "Debe ingresar un tiempo de actuación de la protección en el campo Otro.\n\r"));
    EXPECT_EQ(grabador.mensajes[0].titulo, msg::kTitulo);
    EXPECT_EQ(grabador.mensajes[0].icono, msg::Icono::Critico);
    // The checks run before anything is handed over, so a refused step leaves the engine without a
    // single call and the screen not marked as visited.
    EXPECT_TRUE(motor->llamadas.empty());
    EXPECT_FALSE(Formularios::Pantalla(kPantalla).bolVisitado);
    EXPECT_EQ(asistente::Cargada(kPantalla), w);
}

// One field set to a value; the check lines that come out (empty: none).
struct CasoCampo {
    const char* nombre;
    int opcion1;        // voltage choice (5 "Otra")
    const char* text1;  // "Otra" voltage
    const char* text2;  // rated current
    const char* text3;  // "Otro" time
    const char* linea;  // expected message, "" when it passes
};

// Runs the body below once for each CasoCampo, each time on a new fixture, so no case sees the
// fields or the messages of another.
class ChequeosAlimentacionBT : public AlimentacionBT, public ::testing::WithParamInterface<CasoCampo> {};

TEST_P(ChequeosAlimentacionBT, BoundsAreInclusive) {
    const CasoCampo& c = GetParam();
    Abrir();
    // The whole screen is made valid first, so that the one field a case spoils is the sole
    // possible source of a message.
    Llenar_Valido();
    Elegir(w, QStringLiteral("Option1"), c.opcion1);
    Texto(w, "Text1")->setText(QString::fromUtf8(c.text1));
    Texto(w, "Text2")->setText(QString::fromUtf8(c.text2));
    // "Otro" is chosen in each case, including those about voltage or rated current, because the
    // typed time is checked just for that option; a fixed time would leave text3 without effect.
    Elegir(w, QStringLiteral("Option6"), 6);
    Texto(w, "Text3")->setText(QString::fromUtf8(c.text3));
    w->imgSiguiente_Click();
    const QString linea = QString::fromUtf8(c.linea);
    if (linea.isEmpty()) {
        // An empty expected line means the step must go through: no message, and the load screen
        // open. Otherwise exactly one line is expected, so a second complaint about a field that
        // is valid would fail too.
        EXPECT_TRUE(grabador.mensajes.empty()) << grabador.mensajes[0].texto.toStdString();
        EXPECT_TRUE(Cargada("frmBTPantalla17"));
    } else {
        ASSERT_EQ(grabador.mensajes.size(), 1u);
        EXPECT_EQ(grabador.mensajes[0].texto, linea + QStringLiteral("\n\r"));
        EXPECT_TRUE(Cargada("frmBTPantalla16"));
        EXPECT_TRUE(motor->llamadas.empty());
    }
}

// The limits do not treat decimals alike. The time behaves as a whole number of milliseconds with
// halves to even: 1,6 counts as 2 and passes, 1,4 counts as 1 and fails, 5000,5 counts as 5000 and
// passes. Voltage and rated current are compared as typed, so 11,99 and 6300,01 fail even though
// they would round into range. A text that is no number, "1,5,", gets the range message and not
// the one for a missing value.
INSTANTIATE_TEST_SUITE_P(
    Fields, ChequeosAlimentacionBT,
    ::testing::Values(CasoCampo{"OtraVacia", 5, "", "63", "100",
                                "Debe ingresar una tensión de red - tensión de línea en el campo Otros."},
                      CasoCampo{"Otra12", 5, "12", "63", "100", ""}, CasoCampo{"Otra1000", 5, "1000", "63", "100", ""},
                      CasoCampo{"Otra11_99", 5, "11,99", "63", "100",
                                "La tensión de red - tensión de línea debe ser una valor entre 12 y 1000 volt."},
                      CasoCampo{"Otra1000_01", 5, "1000,01", "63", "100",
                                "La tensión de red - tensión de línea debe ser una valor entre 12 y 1000 volt."},
                      CasoCampo{"ListadaNoMiraText1", 4, "", "63", "100", ""},
                      CasoCampo{"Nominal1_5", 4, "", "1,5", "100", ""},
                      CasoCampo{"Nominal6300", 4, "", "6300", "100", ""},
                      CasoCampo{"Nominal6300_01", 4, "", "6300,01", "100",
                                "La corriente nominal de la protección debe ser un valor entre 1,5 y 6300."},
                      CasoCampo{"NominalNoNumero", 4, "", "1,5,", "100",
                                "La corriente nominal de la protección debe ser un valor entre 1,5 y 6300."},
                      CasoCampo{"Tiempo1_6", 4, "", "63", "1,6", ""},
                      CasoCampo{"Tiempo5000_5", 4, "", "63", "5000,5", ""},
                      CasoCampo{"Tiempo5001", 4, "", "63", "5001",
                                "El tiempo de actuación de la protección debe ser un valor entre 2 y 5000"},
                      CasoCampo{"Tiempo1_4", 4, "", "63", "1,4",
                                "El tiempo de actuación de la protección debe ser un valor entre 2 y 5000"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(AlimentacionBT, RangesOfTheThreeCurrents) {
    struct Caso {
        const char* combo;
        const char* valor;
        const char* linea;
    } casos[] = {
        {"Combo1", "1,49", "La capacidad de ruptura ó poder de corte de la protección debe un valor entre 1,5 y 150."},
        {"Combo1", "150,01",
         "La capacidad de ruptura ó poder de corte de la protección debe un valor entre 1,5 y 150."},
        {"Combo2", "0,49", "La corriente de corto circuito trifásico de la red debe un valor entre 0,5 y 150."},
        {"Combo3", "0,09", "La corriente de corto circuito monofásico de la red debe un valor entre 0,1 y 150."},
        {"Combo3", "150,01", "La corriente de corto circuito monofásico de la red debe un valor entre 0,1 y 150."},
    };
    // The cases cover values just outside the limits. In the first one a capacity of 1,49 is also
    // below the valid 6 and 3 kA, yet the range line comes alone: the comparison between capacity
    // and currents waits until the ranges are right.
    for (const Caso& c : casos) {
        Abrir();
        Llenar_Valido();
        // The capacity is put at the top of its range before the value under test is written, so
        // that in the cases about the other two lists it cannot add a complaint of its own. In the
        // cases about Combo1 the next line overwrites it.
        Lista(w, "Combo1")->setEditText(QStringLiteral("150,00"));
        Lista(w, c.combo)->setEditText(QString::fromUtf8(c.valor));
        w->imgSiguiente_Click();
        ASSERT_FALSE(grabador.mensajes.empty()) << c.combo << " " << c.valor;
        EXPECT_EQ(grabador.mensajes.back().texto, QString::fromUtf8(c.linea) + QStringLiteral("\n\r"))
            << c.combo << " " << c.valor;
        grabador.mensajes.clear();
        // The refused screen is still loaded, so it is closed here for the next case to open a new
        // one, and the messages are emptied for the same reason.
        lv::Cerrar_Pantallas();
    }
}

TEST_F(AlimentacionBT, SiguienteHandsOverToTheEngineAndTheCalculationValues) {
    Abrir();
    Llenar_Valido();
    Elegir(w, QStringLiteral("Option1"), 5);
    // Both figures end in a half to show the two paths a value takes. The engine receives whole
    // numbers, 12 for the voltage and 2 for the rated current, while the calculation values keep
    // 12.5 and 1.5 with their decimals.
    Texto(w, "Text1")->setText(QStringLiteral("12,5"));  // halves to even: 12
    Texto(w, "Text2")->setText(QStringLiteral("1,5"));   // 2
    w->imgSiguiente_Click();
    EXPECT_TRUE(grabador.mensajes.empty());

    // The order is part of what is checked, not just the set of inputs. The breaking capacity is
    // not among them: it serves the comparisons on this screen and is kept in the calculation
    // values alone.
    EXPECT_EQ(motor->Nombres(), (std::vector<std::string>{"UA", "SistemaNeutro", "TipoProteccionAguasArriba", "PRIN",
                                                          "ICC", "ICCN", "TPRO"}));
    EXPECT_EQ(motor->Valores("UA"), std::vector<double>{12});
    EXPECT_EQ(motor->Valores("SistemaNeutro"), std::vector<double>{NTT});
    EXPECT_EQ(motor->Valores("TipoProteccionAguasArriba"), std::vector<double>{PRIA});
    EXPECT_EQ(motor->Valores("PRIN"), std::vector<double>{2});
    EXPECT_EQ(motor->Valores("ICC"), std::vector<double>{6});
    EXPECT_EQ(motor->Valores("ICCN"), std::vector<double>{3});
    EXPECT_EQ(motor->Valores("TPRO"), std::vector<double>{100});

    const auto& v = Calculos::BT();
    // The same step also fills the calculation values, here with the figures as typed and the
    // protection as its code text, where the engine got a numeric constant.
    EXPECT_DOUBLE_EQ(v.dblTensionRedBT, 12.5);
    EXPECT_EQ(v.strTipoProteccionBT, QStringLiteral("PRIA"));
    EXPECT_DOUBLE_EQ(v.dblCorrienteProteccionBT, 1.5);
    EXPECT_DOUBLE_EQ(v.dblCapacidadRupturaBT, 10);
    EXPECT_DOUBLE_EQ(v.dblIccTrifasicaBT, 6);
    EXPECT_DOUBLE_EQ(v.dblIccMonofasicaBT, 3);
    EXPECT_DOUBLE_EQ(v.dblTiempoProteccionBT, 100);

    // On to the load screen, which goes on to the laying conditions in air.
    Procesar();
    // The old window is still there when Siguiente returns and goes away once the pending events
    // have run, so this check has to follow Procesar.
    EXPECT_FALSE(Cargada("frmBTPantalla16"));
    EXPECT_TRUE(Cargada("frmBTPantalla17"));
    // This step writes the route into the next screen before it is shown: back to here, and onward
    // to the air conditions because the laying is Tipo1.
    EXPECT_EQ(asistente::Objeto_Pantalla(QStringLiteral("frmBTPantalla17")).strfrmAnterior, kPantalla);
    EXPECT_EQ(asistente::Objeto_Pantalla(QStringLiteral("frmBTPantalla17")).strfrmSiguiente,
              QStringLiteral("frmBTPantalla19"));
    EXPECT_TRUE(Formularios::Pantalla(kPantalla).bolVisitado);
    EXPECT_EQ(General::BT().strDireccionBT, General::kAvanzar);
}

TEST_F(AlimentacionBT, BuriedCablesLeadToTheBuriedScreen) {
    // The type of laying is the single difference from a normal step: the load screen still comes
    // next, and it is that screen's own onward route that changes from 19 to 20.
    General::BT().strTipoTendidoBT = QStringLiteral("Tipo2");
    Abrir();
    Llenar_Valido();
    w->imgSiguiente_Click();
    EXPECT_EQ(asistente::Objeto_Pantalla(QStringLiteral("frmBTPantalla17")).strfrmSiguiente,
              QStringLiteral("frmBTPantalla20"));
}

TEST_F(AlimentacionBT, TheThreePhaseFaultIsRaisedToTheSinglePhaseOne) {
    Abrir();
    Llenar_Valido();
    // A three-phase current below the single-phase one is accepted without a message and
    // corrected. With 3 and 6 kA typed, the engine first receives ICC 3 and then, once the 6 is
    // known, ICC 6, so both calls are expected. The calculation values end with 6 for both.
    Lista(w, "Combo2")->setEditText(QStringLiteral("3"));
    Lista(w, "Combo3")->setEditText(QStringLiteral("6"));
    w->imgSiguiente_Click();
    EXPECT_EQ(motor->Valores("ICC"), (std::vector<double>{3, 6}));
    EXPECT_DOUBLE_EQ(Calculos::BT().dblIccTrifasicaBT, 6);
    EXPECT_DOUBLE_EQ(Calculos::BT().dblIccMonofasicaBT, 6);
}

TEST_F(AlimentacionBT, UnknownAsksForTheAdoptedValues) {
    // The table answers for the recorder. The breaking capacity stays at 10 kA although the
    // adopted currents become 12: values adopted by the program are not compared with it, so the
    // question appears and not a refusal.
    motor->tablaIcc = 10;
    motor->tablaIccn = 12;  // larger: the three-phase value is raised to it
    Abrir();
    Llenar_Valido();
    Elegir(w, QStringLiteral("Option4"), 0);
    Elegir(w, QStringLiteral("Option5"), 0);
    EXPECT_FALSE(Lista(w, "Combo2")->isEnabled());
    w->imgSiguiente_Click();
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    const msg::Mensaje& m = grabador.mensajes[0];
    EXPECT_EQ(m.texto, QStringLiteral(
                           "El programa ha adoptado como corriente de corto circuito trifásica simétrica del\n\r"
                           "sistema el valor de 12 kA, como corriente de corto circuito monofásica del sistema el "
                           "valor\n\r12 kA y como tiempo total de despeje de la falla 100 milisegundos, al solo efecto "
                           "de\n\rconcluir un cálculo orientativo. Estos valores pueden no corresponderse con la "
                           "realidad. Por lo\n\rtanto es responsabilidad del usuario obtener de la instalación los "
                           "valores reales y reconfeccionar\n\rsobre la base de ellos el presente cálculo."));
    EXPECT_EQ(m.botones, msg::Botones::SiNo);
    EXPECT_EQ(m.icono, msg::Icono::Critico);
    EXPECT_EQ(m.titulo, QStringLiteral("MoltrenTarvix2"));
    EXPECT_EQ(m.predeterminada, msg::Respuesta::Si);  // no other default named
    // Sí: the table values are taken and stored in the engine.
    EXPECT_TRUE(Cargada("frmBTPantalla17"));
    EXPECT_DOUBLE_EQ(Calculos::BT().dblIccTrifasicaBT, 12);
    EXPECT_DOUBLE_EQ(Calculos::BT().dblIccMonofasicaBT, 12);
    const auto& ll = motor->llamadas;
    // The recorder also holds the lookups made to write the question, so the comparison starts at
    // the voltage, the first input sent after the answer. From there Calc_ICC and Calc_ICCN carry
    // 1, a lookup that stores its result, which is why ICC 10 and ICCN 12 follow them. The last
    // ICC, 12, is the raise to the single-phase value.
    const auto desde = std::find(ll.begin(), ll.end(), Llamada{"UA", 380});
    ASSERT_NE(desde, ll.end());
    EXPECT_EQ(std::vector<Llamada>(desde, ll.end()), (std::vector<Llamada>{{"UA", 380},
                                                                           {"SistemaNeutro", NTT},
                                                                           {"TipoProteccionAguasArriba", PRIA},
                                                                           {"PRIN", 63},
                                                                           {"Calc_ICC", 1},
                                                                           {"ICC", 10},
                                                                           {"Calc_ICCN", 1},
                                                                           {"ICCN", 12},
                                                                           {"ICC", 12},
                                                                           {"TPRO", 100}}));
}

TEST_F(AlimentacionBT, ErrorsComeAloneAndBeforeTheQuestion) {
    Abrir();
    Llenar_Valido();
    Elegir(w, QStringLiteral("Option4"), 0);
    Elegir(w, QStringLiteral("Option6"), 6);  // "Otro" left empty
    // The No is there in case a question appears. It would then count as a second message and fail
    // the size check, so a wrong order of field errors and question shows up here.
    grabador.respuestas = {msg::Respuesta::No};
    w->imgSiguiente_Click();
    // The list of field errors alone: no question over a screen that
    // cannot go on anyway.
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto,
              QStringLiteral("Debe ingresar un tiempo de actuación de la protección en el campo Otro.\n\r"));
    EXPECT_TRUE(Cargada("frmBTPantalla16"));

    // The fields complete: the question, and No keeps the screen without
    // a further message.
    grabador.mensajes.clear();
    grabador.respuestas = {msg::Respuesta::No};
    Texto(w, "Text3")->setText(QStringLiteral("100"));
    // The number of voltages sent is compared before and after, which shows that answering No
    // hands nothing over. The lookups made to write the question are allowed and are not counted.
    const auto antes = motor->Valores("UA").size();
    w->imgSiguiente_Click();
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_TRUE(grabador.mensajes[0].texto.startsWith(QStringLiteral("El programa ha adoptado")));
    EXPECT_TRUE(Cargada("frmBTPantalla16"));
    EXPECT_EQ(motor->Valores("UA").size(), antes);
    EXPECT_FALSE(Formularios::Pantalla(kPantalla).bolVisitado);
}

// Each Siguiente that fails shows one box: the field list when a field is
// missing (here the breaking capacity), else the first capacity comparison
// that fails, else the question.
TEST_F(AlimentacionBT, OneMessageBoxPerSiguiente) {
    struct Caso {
        const char* nombre;
        const char* capacidad;  // Combo1
        int trifasica;          // Option4: 0 unknown, 1 typed
        const char* icc;        // Combo2 when typed
        const char* iccn;       // Combo3
        const char* caja;       // how the one box begins
    };
    // The cases follow the order of the checks: missing fields win over the question and over the
    // comparisons, the three-phase comparison wins over the single-phase one, and the question
    // comes last. In the last case the capacity of 4,5 kA is below the adopted 10 but above the
    // typed 3, so the question is all that remains.
    const Caso casos[] = {
        {"capacidad vacía, corrientes desconocidas", "", 0, "", "3", "Debe ingresar una capacidad de ruptura"},
        {"capacidad vacía, corrientes dadas", "", 1, "6", "3", "Debe ingresar una capacidad de ruptura"},
        // 4,5 kA against 6 kA and 6 kA typed: both comparisons fail.
        {"ambas comparaciones fallan", "4,5", 1, "6", "6", "La capacidad de ruptura de la protección"},
        // 4,5 kA against an adopted 10 kA is not compared; 3 kA typed passes.
        {"sólo la pregunta", "4,5", 0, "", "3", "El programa ha adoptado"},
    };
    motor->tablaIcc = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        grabador.mensajes.clear();
        grabador.respuestas = {msg::Respuesta::No};
        // The reset comes before the engine and the supply code are assigned, because both belong
        // to the state of a calculation and the screen reads them when it opens.
        Limpiar();
        Calculos::objCalculoBT = motor;
        Calculos::BT().strAlimentacionBT = QStringLiteral("CA3C");
        Abrir();
        Llenar_Valido();
        Elegir(w, QStringLiteral("Option4"), c.trifasica);
        Lista(w, "Combo1")->setEditText(QString::fromUtf8(c.capacidad));
        // With the current unknown the list is greyed and its figure has no say, so the case
        // writes it just when it was chosen as typed.
        if (c.trifasica == 1) Lista(w, "Combo2")->setEditText(QString::fromUtf8(c.icc));
        Lista(w, "Combo3")->setEditText(QString::fromUtf8(c.iccn));
        w->imgSiguiente_Click();
        ASSERT_EQ(grabador.mensajes.size(), 1u) << grabador.textos().join(u'|').toStdString();
        EXPECT_TRUE(grabador.mensajes[0].texto.startsWith(QString::fromUtf8(c.caja)))
            << grabador.mensajes[0].texto.toStdString();
        EXPECT_TRUE(Cargada("frmBTPantalla16"));
        lv::Cerrar_Pantallas();
    }
}

TEST_F(AlimentacionBT, WithoutATableValueAsksForTheUnknownValues) {
    const QString rechazo = QStringLiteral(
        "No existen valores tabulados para la corriente nominal de la protección indicada. Ingrese los valores "
        "marcados como Desconocido.");
    // Three-phase current from a table without a row.
    motor->tablaIcc = 0;
    Abrir();
    Llenar_Valido();
    Elegir(w, QStringLiteral("Option4"), 0);
    w->imgSiguiente_Click();
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto, rechazo);
    EXPECT_EQ(grabador.mensajes[0].titulo, msg::kTitulo);
    EXPECT_TRUE(Cargada("frmBTPantalla16"));
    EXPECT_EQ(motor->Valores("UA").size(), 0u);

    // Only the time unknown: the same refusal when the table has no time ...
    grabador.mensajes.clear();
    // The three-phase current goes back to the typed 6 kA, which leaves the time as the one
    // unknown. This separates the refusal for the time from the one for the currents.
    Elegir(w, QStringLiteral("Option4"), 1);
    Elegir(w, QStringLiteral("Option6"), 0);
    motor->tablaTpro = 0;
    w->imgSiguiente_Click();
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto, rechazo);
    EXPECT_TRUE(Cargada("frmBTPantalla16"));

    // ... and no question at all when it has one: its value is sent.
    grabador.mensajes.clear();
    // With 250 ms in the table the step goes on in silence: the question is about adopted
    // currents, and here both are typed. The looked-up time reaches the engine as an explicit
    // TPRO.
    motor->tablaTpro = 250;
    w->imgSiguiente_Click();
    EXPECT_TRUE(grabador.mensajes.empty());
    EXPECT_TRUE(Cargada("frmBTPantalla17"));
    EXPECT_DOUBLE_EQ(Calculos::BT().dblTiempoProteccionBT, 250);
    EXPECT_EQ(motor->Valores("TPRO"), std::vector<double>{250});
    ASSERT_FALSE(motor->Valores("Calc_TPRO").empty());
    // The last lookup carries 0, so it stores nothing by itself. The single TPRO above is then the
    // one place where the time enters the engine.
    EXPECT_EQ(motor->Valores("Calc_TPRO").back(), 0);  // looked up without storing
}

TEST_F(AlimentacionBT, BreakingCapacityAgainstTheCurrents) {
    const QString trifasico = QStringLiteral(
        "La capacidad de ruptura de la protección debe ser mayor que la corriente de cortocircuito\n\r"
        "(trifásico) máxima de la red en el lugar de instalación de la protección.");
    const QString monofasico = QStringLiteral(
        "La capacidad de ruptura de la protección debe ser mayor que la corriente de cortocircuito\n\r"
        "(monofásico) máxima de la red en el lugar de instalación de la protección.");
    Abrir();
    Llenar_Valido();
    // 4,5 kA is below both 6 kA currents, but one message comes out. Lowering the three-phase
    // current to 4,5 lets the first comparison pass, as it fails just when the capacity is below
    // the current, and the single-phase message appears in its turn.
    Lista(w, "Combo1")->setEditText(QStringLiteral("4,5"));
    Lista(w, "Combo2")->setEditText(QStringLiteral("6"));
    Lista(w, "Combo3")->setEditText(QStringLiteral("6"));
    w->imgSiguiente_Click();
    // Both fail: the first comparison alone, then the other once the first
    // passes.
    ASSERT_EQ(grabador.textos(), QStringList{trifasico});
    EXPECT_TRUE(Cargada("frmBTPantalla16"));
    EXPECT_TRUE(motor->llamadas.empty());
    grabador.mensajes.clear();
    Lista(w, "Combo2")->setEditText(QStringLiteral("4,5"));
    w->imgSiguiente_Click();
    ASSERT_EQ(grabador.textos(), QStringList{monofasico});
    EXPECT_TRUE(Cargada("frmBTPantalla16"));
    EXPECT_TRUE(motor->llamadas.empty());

    // With the three-phase current unknown it is not compared; Sí goes on.
    grabador.mensajes.clear();
    Lista(w, "Combo3")->setEditText(QStringLiteral("4,5"));  // equal passes
    Elegir(w, QStringLiteral("Option4"), 0);
    // An adopted 50 kA, far above the capacity of 4,5, makes sure that a comparison with the
    // table's value could not pass unnoticed.
    motor->tablaIcc = 50;
    w->imgSiguiente_Click();
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_TRUE(grabador.mensajes[0].texto.startsWith(QStringLiteral("El programa ha adoptado")));
    EXPECT_TRUE(Cargada("frmBTPantalla17"));
}

// After each refusal of the step the focus goes to the first box its
// message names, with its text selected: the rated current when it is
// missing, the first short-circuit current out of range, the breaking
// capacity below a current, the rated current when the table has no value
// for it. Siguiente is pressed from the keyboard.
TEST_F(AlimentacionBT, AfterARefusalTheFocusGoesToTheFirstBoxItNames) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        const char* caja;
    };
    // The table is built before the screen is opened. The lambdas capture the fixture and read `w`
    // when they are called, so they act on the window that Abrir sets later. Each one spoils a
    // valid screen in a single way, apart from DosFuera, which writes Combo3 before Combo2 to show
    // that the focus follows the order of the message and not the order of typing.
    const Caso casos[] = {
        {"SinCorrienteNominal", [&] { Texto(w, "Text2")->clear(); }, "Text2"},
        {"TrifasicaFuera", [&] { Lista(w, "Combo2")->setEditText(QStringLiteral("200")); }, "Combo2"},
        {"DosFuera",
         [&] {
             Lista(w, "Combo3")->setEditText(QStringLiteral("300"));
             Lista(w, "Combo2")->setEditText(QStringLiteral("200"));
         },
         "Combo2"},
        {"CapacidadMenor",
         [&] {
             Lista(w, "Combo1")->setEditText(QStringLiteral("4,5"));
             Lista(w, "Combo2")->setEditText(QStringLiteral("6"));
         },
         "Combo1"},
        {"SinValorEnLaTabla",
         [&] {
             motor->tablaIcc = 0;
             Elegir(w, QStringLiteral("Option4"), 0);
         },
         "Text2"},
    };
    Abrir();
    QWidget* siguiente = Boton(w, QStringLiteral("imgSiguiente"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The focus waits on Siguiente, so that no box is filled by leaving it.
        foco::Esperar_En(siguiente);
        // One window serves the five cases, so what an earlier case may have changed is put back
        // first: the table's value, the fields and Option4, which Llenar_Valido does not touch.
        motor->tablaIcc = 10;
        Llenar_Valido();
        Elegir(w, QStringLiteral("Option4"), 1);
        c.preparar();
        grabador.mensajes.clear();
        // Siguiente is pressed through the keyboard with the real focus on it. Calling its handler
        // directly would leave the focus wherever it was and could make the next check pass by
        // chance.
        foco::Pulsar(siguiente);
        EXPECT_EQ(grabador.mensajes.size(), 1u);
        ASSERT_TRUE(Cargada("frmBTPantalla16"));
        // This asks for more than the focus: the whole text of the box must be selected, so that
        // typing replaces the refused value. For an empty box the focus is enough.
        EXPECT_TRUE(foco::Enfocado(w->findChild<QWidget*>(QString::fromLatin1(c.caja))));
    }
}

TEST_F(AlimentacionBT, SimplifiedCalculationAsksOnlyVoltageRatedCurrentAndTime) {
    // The mode is set before opening, since it decides which frames and lists are greyed. Breaking
    // capacity and both short-circuit currents are then not asked, and their empty boxes give no
    // message.
    General::BT().bolCalculoSimplificadoBT = true;
    // What an earlier calculation left must not reach this one.
    Calculos::BT().dblCapacidadRupturaBT = 25;
    Calculos::BT().dblIccTrifasicaBT = 9;
    Calculos::BT().dblIccMonofasicaBT = 7;
    Abrir();
    for (const char* c : {"Combo1", "Combo2", "Combo3"}) EXPECT_FALSE(Lista(w, c)->isEnabled()) << c;
    EXPECT_FALSE(Marco(w, "Frame5")->isEnabled());
    EXPECT_FALSE(Marco(w, "Frame6")->isEnabled());
    EXPECT_FALSE(Boton(w, QStringLiteral("Option4(0)"))->isEnabled());
    EXPECT_TRUE(Texto(w, "Text2")->isEnabled());
    EXPECT_TRUE(Texto(w, "Text3")->isEnabled());

    w->imgSiguiente_Click();
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto,
              QStringLiteral("Debe ingresar una corriente nominal de la protección.\n\r"
                             "Debe ingresar un tiempo de actuación de la protección en el campo Otro.\n\r"));

    grabador.mensajes.clear();
    Texto(w, "Text2")->setText(QStringLiteral("40"));
    Elegir(w, QStringLiteral("Option6"), 0);  // unknown time: no question in the simplified calculation
    w->imgSiguiente_Click();
    EXPECT_TRUE(grabador.mensajes.empty());
    EXPECT_TRUE(Cargada("frmBTPantalla17"));
    EXPECT_TRUE(motor->Valores("ICC").empty());
    EXPECT_TRUE(motor->Valores("ICCN").empty());
    // The 25, 9 and 7 kA planted above must end as 0. The step writes zeros for what this mode
    // does not ask, and sends neither ICC nor ICCN to the engine.
    EXPECT_DOUBLE_EQ(Calculos::BT().dblCapacidadRupturaBT, 0);
    EXPECT_DOUBLE_EQ(Calculos::BT().dblIccTrifasicaBT, 0);
    EXPECT_DOUBLE_EQ(Calculos::BT().dblIccMonofasicaBT, 0);
    EXPECT_EQ(motor->Valores("TPRO"), std::vector<double>{200});
}

TEST_F(AlimentacionBT, DirectCurrentDisablesTheNeutralAndStillSendsIt) {
    // The direct-current supply has to be in place before the screen opens, because the neutral
    // frame is greyed from it. The engine still receives the neutral on Siguiente, with the
    // initial choice IT, since the disabled group kept it.
    Calculos::BT().strAlimentacionBT = QStringLiteral("CC2C");
    Abrir();
    EXPECT_FALSE(Marco(w, "Frame2")->isEnabled());
    EXPECT_FALSE(Boton(w, QStringLiteral("Option2(0)"))->isEnabled());
    EXPECT_FALSE(Boton(w, QStringLiteral("Option2(1)"))->isEnabled());
    Llenar_Valido();  // its click on TT is refused by the disabled button
    w->imgSiguiente_Click();
    EXPECT_EQ(motor->Valores("SistemaNeutro"), std::vector<double>{NIT});
}

TEST_F(AlimentacionBT, AnteriorKeepsAndTheReturnShowsWhatWasKept) {
    Abrir();
    Llenar_Valido();
    Lista(w, "Combo2")->setEditText(QStringLiteral("7,25"));
    Elegir(w, QStringLiteral("Option6"), 6);
    Texto(w, "Text3")->setText(QStringLiteral("120"));
    // Going back runs no checks and hands nothing to the engine; it keeps the choices and the
    // figures, and marks the screen as visited so that the return restores them.
    w->imgAnterior_Click();
    Procesar();
    EXPECT_TRUE(Cargada("frmBTPantalla14"));
    EXPECT_EQ(General::BT().strDireccionBT, General::kRetroceder);
    EXPECT_TRUE(motor->llamadas.empty());  // nothing handed over
    // The greyed "Otra" voltage box keeps no number.
    const FrmBTPantalla16::Numeros esperados{10, 7.25, 3, std::nullopt, 63, 120};
    // The kept numbers are compared in the order Combo1, Combo2, Combo3, Text1, Text2, Text3. An
    // absent value means that no number was there, which is different from a kept 0.
    EXPECT_EQ(FrmBTPantalla16::Guardados(), esperados);
    EXPECT_TRUE(Formularios::Pantalla(kPantalla).bolVisitado);

    General::BT().strDireccionBT = General::kAvanzar;
    Abrir();
    EXPECT_EQ(Elegida(w, QStringLiteral("Option1")), 4);
    EXPECT_EQ(Elegida(w, QStringLiteral("Option3")), 2);
    EXPECT_EQ(Lista(w, "Combo2")->currentText(), QStringLiteral("7,25"));
    // Kept figures are numbers, not texts, so they come back in the two-decimal form: the 63
    // written without decimals returns as 63,00.
    EXPECT_EQ(Texto(w, "Text2")->text(), QStringLiteral("63,00"));
    EXPECT_EQ(Texto(w, "Text3")->text(), QStringLiteral("120,00"));
    // A greyed box shows what a new calculation shows there: the "Otra"
    // voltage box empty; so does the time typed in "Otro" once a fixed time
    // is chosen.
    EXPECT_EQ(Texto(w, "Text1")->text(), QString());
    EXPECT_FALSE(Texto(w, "Text1")->isEnabled());
    // A fixed time greys the "Otro" box. Its 120 ms disappears from the display on the next visit
    // but stays among the kept numbers, so what is shown and what is kept must be checked apart.
    Elegir(w, QStringLiteral("Option6"), 2);
    w->imgAnterior_Click();
    Procesar();
    Abrir();
    EXPECT_FALSE(Texto(w, "Text3")->isEnabled());
    EXPECT_EQ(Texto(w, "Text3")->text(), QString());
    EXPECT_EQ(FrmBTPantalla16::Guardados().tiempo, 120.0);  // kept all the same
}

TEST_F(AlimentacionBT, NumericFieldsOnEnterAndLeave) {
    Abrir();
    QLineEdit* t2 = Texto(w, "Text2");
    // Entering an empty rated-current box puts 0,00 in it, and leaving rewrites the figure with
    // two decimals. The lists of currents do the same, while the "Otra" voltage box stays empty on
    // entry, which is why the boxes are tried separately.
    Entrar(t2);
    EXPECT_EQ(t2->text(), QStringLiteral("0,00"));
    t2->setText(QStringLiteral("63,5"));
    Salir(t2);
    EXPECT_EQ(t2->text(), QStringLiteral("63,50"));
    // An empty "Otra" box stays empty when it gets the focus.
    Elegir(w, QStringLiteral("Option1"), 5);
    QLineEdit* t1 = Texto(w, "Text1");
    Entrar(t1);
    EXPECT_EQ(t1->text(), QString());
    t1->setText(QStringLiteral("400"));
    Salir(t1);
    EXPECT_EQ(t1->text(), QStringLiteral("400,00"));
    QComboBox* c1 = Lista(w, "Combo1");
    Entrar(c1);
    EXPECT_EQ(c1->currentText(), QStringLiteral("0,00"));
    c1->setEditText(QStringLiteral("4,5"));
    Salir(c1);
    EXPECT_EQ(c1->currentText(), QStringLiteral("4,50"));
    // A zero left in the rated current is a range error, not a missing value.
    Salir(t2);
    // Emptying the box, entering and leaving it again turns the blank into 0,00. The figure is
    // then present but below 1,5, hence the range line. The beginning of the message is compared
    // because the currents not yet given add lines after it; the voltage of 400 is valid and adds
    // none before.
    t2->setText(QString());
    Entrar(t2);
    Salir(t2);
    w->imgSiguiente_Click();
    ASSERT_FALSE(grabador.mensajes.empty());
    EXPECT_TRUE(grabador.mensajes[0].texto.startsWith(
        QStringLiteral("La corriente nominal de la protección debe ser un valor entre 1,5 y 6300.\n\r")));
}

TEST_F(AlimentacionBT, TheCurrentBoxesSelectAllWhenFocusedAnyWay) {
    // A value typed over one already there replaces it, however the box got
    // the focus: typing "2" over "16,00" leaves "2".
    Con_Ventana_Principal();
    Abrir();
    ASSERT_NE(w, nullptr);
    // The three lists start open because both short-circuit currents begin as typed. For each of
    // them the helper tries a click, Tab and the return from a message box, and these need the
    // window shown and active.
    for (const char* nombre : {"Combo1", "Combo2", "Combo3"}) {
        QComboBox* c = Lista(w, nombre);
        ASSERT_TRUE(c->isEnabled());
        foco::Comprobar_Reemplazo(c);
    }
}

TEST_F(AlimentacionBT, SiguienteToAnUnknownScreenLeavesTheWizardAScreen) {
    Abrir();
    Llenar_Valido();
    // The route is changed after opening, so the screen loads normally and the failure happens on
    // the way out. The fields are valid, which leaves the unknown name as the one reason to stop.
    // The screen must remain and not be marked as visited, since the step was not completed.
    asistente::Objeto_Pantalla(kPantalla).strfrmSiguiente = QStringLiteral("frmBTPantalla99");
    w->imgSiguiente_Click();
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto, asistente::kErrorPantalla);
    EXPECT_TRUE(Cargada("frmBTPantalla16"));
    EXPECT_FALSE(Formularios::Pantalla(kPantalla).bolVisitado);
}

TEST_F(AlimentacionBT, CancelarEndsTheCalculation) {
    Abrir();
    // An earlier step is marked as visited to show that cancelling clears the whole calculation
    // and not just the current screen. The engine is released as well, and no confirmation is
    // asked.
    Formularios::Pantalla(QStringLiteral("frmBTPantalla14")).bolVisitado = true;
    w->imgCancelar_Click();
    Procesar();
    EXPECT_FALSE(Cargada("frmBTPantalla16"));
    EXPECT_EQ(Calculos::objCalculoBT, nullptr);
    EXPECT_FALSE(Formularios::Pantalla(QStringLiteral("frmBTPantalla14")).bolVisitado);
    EXPECT_TRUE(grabador.mensajes.empty());
}

TEST_F(AlimentacionBT, WithoutAnEngineTheStepStillWorks) {
    Calculos::objCalculoBT.reset();
    // Without an engine there is no table to look in, so the three-phase current kept from before,
    // 4 kA, is the one proposed in the question. It is above the typed 3 kA and is not raised, so
    // it also remains as the final value.
    Calculos::BT().dblIccTrifasicaBT = 4;
    Abrir();
    Llenar_Valido();
    Elegir(w, QStringLiteral("Option4"), 0);
    w->imgSiguiente_Click();  // the question shows the values kept so far
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_TRUE(grabador.mensajes[0].texto.contains(QStringLiteral("sistema el valor de 4 kA")));
    EXPECT_TRUE(Cargada("frmBTPantalla17"));
    EXPECT_DOUBLE_EQ(Calculos::BT().dblIccTrifasicaBT, 4);
    EXPECT_DOUBLE_EQ(Calculos::BT().dblTensionRedBT, 380);
}

TEST_F(AlimentacionBT, WithTheProgramsEngineTheTableCoversEveryRatedCurrent) {
    // The engine library of the program and its shipped cable database.
    struct Suministro {
        const char* codigo;
        std::int32_t motor;
    } suministros[] = {{"CC2C", CC2C}, {"CA2C", CA2C}, {"CA3C", CA3C}, {"CA4C", CA4C}};
    for (const Suministro& s : suministros) {
        // The two limits accepted for the rated current and a common value between them, each with
        // the four supplies: twelve openings in all. A gap at either end of the table would show
        // as the refusal for missing values instead of the question.
        for (const char* nominal : {"1,5", "63", "6300"}) {
            std::shared_ptr<_Cls_Calc> real = tcom::CreateObject(kClsCalcClassName);
            ASSERT_NE(real, nullptr);
            // The supply is given twice, to the engine as its constant and to the calculation
            // values as a code, because this engine is created here and has not passed through the
            // screen that chooses the supply. The two must name the same one.
            real->put_Alimentacion(s.motor);
            Calculos::objCalculoBT = real;
            Calculos::BT().strAlimentacionBT = QString::fromLatin1(s.codigo);
            Abrir();
            Llenar_Valido();
            Texto(w, "Text2")->setText(QString::fromLatin1(nominal));
            // The capacity takes its highest accepted value, so that it cannot be the reason for a
            // refusal whatever the table answers.
            Lista(w, "Combo1")->setEditText(QStringLiteral("150"));
            Elegir(w, QStringLiteral("Option4"), 0);
            Elegir(w, QStringLiteral("Option5"), 0);
            Elegir(w, QStringLiteral("Option6"), 0);
            w->imgSiguiente_Click();
            ASSERT_EQ(grabador.mensajes.size(), 1u) << s.codigo << " " << nominal;
            EXPECT_TRUE(grabador.mensajes[0].texto.startsWith(QStringLiteral("El programa ha adoptado")))
                << s.codigo << " " << nominal << ": " << grabador.mensajes[0].texto.toStdString();
            const auto& v = Calculos::BT();
            EXPECT_GT(v.dblIccTrifasicaBT, 0) << s.codigo << " " << nominal;
            EXPECT_GT(v.dblIccMonofasicaBT, 0) << s.codigo << " " << nominal;
            EXPECT_GT(v.dblTiempoProteccionBT, 0) << s.codigo << " " << nominal;
            // Whichever currents the table gives, the three-phase one must not end below the
            // single-phase one, as the step raises it when it is lower.
            EXPECT_GE(v.dblIccTrifasicaBT, v.dblIccMonofasicaBT);
            grabador.mensajes.clear();
            lv::Cerrar_Pantallas();
            Limpiar();
        }
    }
}

// Adds a temporary project database, from which the screen restores its values as it does for a
// reopened project.
class AlimentacionBTProyecto : public AlimentacionBT {
protected:
    testsupport::CarpetaTemporal tmp;

    // `filas` is appended to the SQL that creates the table, so it must be complete statements
    // ending in a semicolon. Call this before Abrir: calculation 7 is made the current one, and
    // the screen is marked as visited and due to be read from the database, which is what makes
    // opening it read the rows. A failed creation leaves this helper at once, with those marks not
    // set.
    void Base(const std::string& filas) {
        ASSERT_TRUE(tmp.CrearBase("Proyectos.db",
                                  "CREATE TABLE DatosPorCalculo (CalculoId INTEGER, FormularioId TEXT, DatoId TEXT, "
                                  "Valor TEXT);" +
                                      filas));
        General::BT().intCalculoIdBT = 7;
        auto& e = Formularios::Pantalla(kPantalla);
        e.bolVisitado = true;
        e.bolCargarBD = true;
    }
};

TEST_F(AlimentacionBTProyecto, RestoresTheSavedRows) {
    Base(
        "INSERT INTO DatosPorCalculo VALUES "
        "(7,'frmBTPantalla16','Combo1','25'),(7,'frmBTPantalla16','Combo2',' '),(7,'frmBTPantalla16','Combo3','4,5'),"
        "(7,'frmBTPantalla16','Option1','5'),(7,'frmBTPantalla16','Option2','0'),(7,'frmBTPantalla16','Option3','2'),"
        "(7,'frmBTPantalla16','Option4','0'),(7,'frmBTPantalla16','Option5','1'),(7,'frmBTPantalla16','Option6','3'),"
        "(7,'frmBTPantalla16','Text1','400'),(7,'frmBTPantalla16','Text2','125'),(7,'frmBTPantalla16','Text3',' '),"
        "(8,'frmBTPantalla16','Text2','999'),(7,'frmBTPantalla17','Text2','5');");
    Abrir();
    EXPECT_TRUE(grabador.mensajes.empty());
    EXPECT_EQ(Elegida(w, QStringLiteral("Option1")), 5);
    EXPECT_EQ(Elegida(w, QStringLiteral("Option2")), 0);
    EXPECT_EQ(Elegida(w, QStringLiteral("Option3")), 2);
    EXPECT_EQ(Elegida(w, QStringLiteral("Option4")), 0);
    EXPECT_EQ(Elegida(w, QStringLiteral("Option6")), 3);
    // Each figure in the form its box gives on leaving.
    EXPECT_EQ(Texto(w, "Text1")->text(), QStringLiteral("400,00"));
    EXPECT_TRUE(Texto(w, "Text1")->isEnabled());
    // Text2 shows the 125 of calculation 7. The rows also hold a 999 for the same box in
    // calculation 8 and a 5 for another screen, so a query that ignored either column would show
    // here.
    EXPECT_EQ(Texto(w, "Text2")->text(), QStringLiteral("125,00"));
    EXPECT_EQ(Lista(w, "Combo1")->currentText(), QStringLiteral("25,00"));
    // "Desconocido": greyed and empty, not the saved blank.
    EXPECT_EQ(Lista(w, "Combo2")->currentText(), QString());
    EXPECT_FALSE(Lista(w, "Combo2")->isEnabled());
    EXPECT_EQ(Lista(w, "Combo3")->currentText(), QStringLiteral("4,50"));
    EXPECT_FALSE(Texto(w, "Text3")->isEnabled());
    // The kept choices follow the rows; the kept numbers wait for the user to leave.
    EXPECT_EQ(Formularios::Pantalla(kPantalla).Valor(QStringLiteral("Option4")), 0);
    // Restoring fills the boxes but not the kept numbers, which are taken when the screen is left.
    // The choices differ: they are kept as soon as the rows are applied.
    EXPECT_EQ(FrmBTPantalla16::Guardados(), FrmBTPantalla16::Numeros{});
}

TEST_F(AlimentacionBTProyecto, ARowThatDoesNotFitIsIgnored) {
    Base(
        "INSERT INTO DatosPorCalculo VALUES (7,'frmBTPantalla16','Option3','9'),(7,'frmBTPantalla16','Option1','2'),"
        "(7,'frmBTPantalla16','Nada','1');");
    // Read after Base and before opening, so that it is the kept choice the bad row must leave
    // alone. The group has no option 9 and no control is called Nada, yet the valid row between
    // them is still applied and no message appears.
    const qint16 antes = Formularios::Pantalla(kPantalla).Valor(QStringLiteral("Option3"));
    Abrir();
    EXPECT_TRUE(grabador.mensajes.empty());
    EXPECT_EQ(Elegida(w, QStringLiteral("Option3")), 0);  // the design's first option: nothing applied
    EXPECT_EQ(Elegida(w, QStringLiteral("Option1")), 2);
    EXPECT_EQ(Formularios::Pantalla(kPantalla).Valor(QStringLiteral("Option3")), antes);
}

using Filas = std::vector<std::pair<QString, QString>>;

// A reopened supply whose rows carry, for the boxes its choices grey, the
// save's blank " " (a voltage other than "Otra", a time other than "Otro",
// an unknown current) or the calculation's 0 (the breaking capacity and the
// currents the simplified calculation does not ask).
struct CasoGrisesAlimentacion {
    const char* nombre;
    bool simplificado;
    // The order of the rows matters, because the rows to be saved are compared with these as a
    // sequence, and the values are in the stored form: "100", not "100,00".
    Filas filas;
    // What Text1, Text2, Text3, Combo1, Combo2 and Combo3 show.
    std::array<const char*, 6> textos;
    // What Siguiente alone sends, in order; calls made while the screen was being restored are
    // discarded before the comparison.
    std::vector<Llamada> llamadas;
};

class GrisesAlimentacionBT : public AlimentacionBTProyecto,
                             public ::testing::WithParamInterface<CasoGrisesAlimentacion> {};

// The greyed boxes are empty, the boxes asked show their figures with their
// decimals; Siguiente hands over what the choices ask (the unknown currents
// from the table, 10 and 6 kA), and a save writes the rows read.
TEST_P(GrisesAlimentacionBT, TheGreyedBoxesOfAReopenedSupplyAreEmpty) {
    const CasoGrisesAlimentacion& c = GetParam();
    std::string filas = "INSERT INTO DatosPorCalculo VALUES ";
    // Each row is written with a trailing comma, and the last comma then becomes the semicolon
    // that closes the statement: two rows give "(…),(…);". A case therefore needs at least one
    // row.
    for (const auto& [dato, valor] : c.filas)
        filas += "(7,'frmBTPantalla16','" + dato.toStdString() + "','" + valor.toStdString() + "'),";
    filas.back() = ';';
    Base(filas);
    // Set after the rows are in place and before opening, because the mode decides which boxes are
    // greyed and so whether a saved 0 is shown as a figure or as an empty box.
    General::BT().bolCalculoSimplificadoBT = c.simplificado;
    Abrir();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(grabador.mensajes.empty());
    // Same order as `textos`, so one index serves both. The texts come from two kinds of widget,
    // which is why the loop tells lists from plain boxes.
    QWidget* const controles[] = {Texto(w, "Text1"),  Texto(w, "Text2"),  Texto(w, "Text3"),
                                  Lista(w, "Combo1"), Lista(w, "Combo2"), Lista(w, "Combo3")};
    for (size_t i = 0; i < c.textos.size(); ++i) {
        QWidget* control = controles[i];
        const auto* lista = qobject_cast<QComboBox*>(control);
        const QString texto = lista ? lista->currentText() : qobject_cast<QLineEdit*>(control)->text();
        EXPECT_EQ(texto, QString::fromLatin1(c.textos[i])) << control->objectName().toStdString();
        // Only the boxes asked show a figure.
        EXPECT_EQ(control->isEnabled(), !texto.isEmpty()) << control->objectName().toStdString();
    }

    motor->llamadas.clear();
    w->imgSiguiente_Click();
    Procesar();
    EXPECT_TRUE(Cargada("frmBTPantalla17")) << Textos().join(u'|').toStdString();
    EXPECT_EQ(motor->llamadas, c.llamadas);
    // A round trip: what was read must be what would be written. The blanks and zeros of the
    // greyed boxes have to survive although the screen shows them empty, and the figures shown
    // with decimals must return to their stored form.
    EXPECT_EQ(testsupport::Filas_A_Grabar(Formularios::Nivel::BT, kPantalla), c.filas);
}

// In the first case PRIN comes before the lookups because the table is searched by rated current,
// and those carry 0 since they just feed the question. After the answer it is sent again in its
// normal place, with lookups that store. The three-phase 10 is already above the single-phase 6,
// so there is no second ICC. The simplified case has neither lookups nor currents, and its saved
// zeros appear as empty lists.
INSTANTIATE_TEST_SUITE_P(
    Rows, GrisesAlimentacionBT,
    ::testing::Values(
        // 220 V, TT, circuit breaker, 100 A, 25 kA, both currents unknown, 100 ms.
        CasoGrisesAlimentacion{"Complete",
                               false,
                               {{"Combo1", "25"},
                                {"Combo2", " "},
                                {"Combo3", " "},
                                {"Option1", "3"},
                                {"Option2", "0"},
                                {"Option3", "2"},
                                {"Option4", "0"},
                                {"Option5", "0"},
                                {"Option6", "2"},
                                {"Text1", " "},
                                {"Text2", "100"},
                                {"Text3", " "}},
                               {"", "100,00", "", "25,00", "", ""},
                               // The adopted values are looked up for the
                               // question, then stored.
                               {{"PRIN", 100},
                                {"Calc_ICC", 0},
                                {"Calc_ICCN", 0},
                                {"UA", 220},
                                {"SistemaNeutro", NTT},
                                {"TipoProteccionAguasArriba", PRIA},
                                {"PRIN", 100},
                                {"Calc_ICC", 1},
                                {"ICC", 10},
                                {"Calc_ICCN", 1},
                                {"ICCN", 6},
                                {"TPRO", 100}}},
        // 380 V, IT, NH fuse, 100 A, the time typed: 150 ms.
        CasoGrisesAlimentacion{
            "Simplified",
            true,
            {{"Combo1", "0"},
             {"Combo2", "0"},
             {"Combo3", "0"},
             {"Option1", "4"},
             {"Option2", "1"},
             {"Option3", "1"},
             {"Option4", "1"},
             {"Option5", "1"},
             {"Option6", "6"},
             {"Text1", " "},
             {"Text2", "100"},
             {"Text3", "150"}},
            {"", "100,00", "150,00", "", "", ""},
            {{"UA", 380}, {"SistemaNeutro", NIT}, {"TipoProteccionAguasArriba", PRNH}, {"PRIN", 100}, {"TPRO", 150}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
