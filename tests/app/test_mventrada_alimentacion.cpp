// The medium-voltage supply and protection screen: first-visit defaults, the
// checks of Siguiente with their bounds, the values handed to the engine and
// kept for the reports, the short-circuit values taken from the engine's
// table for entries marked "Desconocido" (and the refusal when the table has
// none), the breaking capacity against the currents, and the restore from
// kept values and from the rows of a reopened calculation.
#include <QFocusEvent>
#include <QGroupBox>
#include <functional>

#include "test_foco_comun.h"
#include "test_mventrada_comun.h"

using namespace mvt;
using Formularios::Pantalla;

namespace {

const QString k06 = QStringLiteral("frmMTPantalla06");
const QString k07 = QStringLiteral("frmMTPantalla07");
// Line feed and then carriage return, the reverse of the usual order. The expected messages are
// compared character by character, so the order matters.
const QString kSalto = QStringLiteral("\n\r");

const QString kTension = QStringLiteral("Debe ingresar una tensión de red - tensión de línea en el campo Otra.");
// This text has a line break of its own in the middle, so it takes two lines in the collected
// message while still counting as one entry.
const QString kTensionMinima = QStringLiteral(
    "La tensión nominal mínima en Media Tensión es mayor a 1000 volt.\n\rIntroduzca un valor mayor o diríjase a la "
    "opción Baja Tensión");
const QString kCorriente = QStringLiteral("Debe ingresar una corriente nominal de la protección.");
const QString kCorrienteRango =
    QStringLiteral("La corriente nominal de la protección debe ser un valor entre 1,5 y 6300.");
const QString kCapacidad = QStringLiteral("Debe ingresar una capacidad de ruptura ó poder de corte de la protección.");
const QString kCapacidadRango =
    QStringLiteral("La capacidad de ruptura ó poder de corte de la protección debe un valor entre 1,5 y 150.");
const QString kTrifasica = QStringLiteral("Debe ingresar una corriente de corto circuito trifásico de la red.");
const QString kTrifasicaRango =
    QStringLiteral("La corriente de corto circuito trifásico de la red debe ser un valor entre 0,5 y 150.");
const QString kMonofasica = QStringLiteral("Debe ingresar una corriente de corto circuito monofásico de la red.");
const QString kMonofasicaRango =
    QStringLiteral("La corriente de corto circuito monofásico de la red debe ser un valor entre 0,1 y 150.");
const QString kTiempo = QStringLiteral("Debe ingresar un tiempo de actuación de la protección en el campo Otro.");
const QString kTiempoRango = QStringLiteral("El tiempo de actuación de la protección debe ser un valor entre 2 y 5000");
const QString kSinTabla = QStringLiteral(
    "No existen valores tabulados para la corriente nominal de la protección indicada. Ingrese los valores marcados "
    "como Desconocido.");

// The expected refusal when the breaking capacity is below a current. The word is read as UTF-8
// because both variants carry an accent. The message has no break at its end, unlike the collected
// ones built by Lista.
QString Capacidad(const char* tipo) {
    return QStringLiteral(
               "La capacidad de ruptura de la protección debe ser mayor que la corriente de "
               "cortocircuito\n\r(%1) máxima de la red en el lugar de instalación de la protección.")
        .arg(QString::fromUtf8(tipo));
}

// The expected question about adopted values, in the order three-phase current, single-phase
// current, time. The figures are given as display text, so a decimal is written with a comma, as
// in 4,5.
QString Adoptados(const char* trifasica, const char* monofasica, const char* tiempo) {
    return QStringLiteral(
               "El programa ha adoptado como corriente de corto circuito trifásica simétrica del\n\r"
               "sistema el valor de %1 kA, como corriente de corto circuito monofásica del sistema el valor"
               "\n\r%2 kA y como tiempo total de despeje de la falla %3 milisegundos, al solo efecto de\n\r"
               "concluir un cálculo orientativo. Estos valores pueden no corresponderse con la realidad. "
               "Por lo\n\rtanto es responsabilidad del usuario obtener de la instalación los valores "
               "reales y reconfeccionar\n\rsobre la base de ellos el presente cálculo.")
        .arg(QLatin1String(trifasica), QLatin1String(monofasica), QLatin1String(tiempo));
}

// The collected message of the checks, each line ended by LF CR.
QString Lista(const QStringList& mensajes) {
    // A break follows each message, the last one included, so even a single failed check is
    // compared with a trailing break.
    QString r;
    for (const QString& m : mensajes) r += m + kSalto;
    return r;
}

// Base of the supply tests. It adds access to the editable lists, by typing into them and reading
// what they show, to the navigation and option helpers of its base class.
class AlimentacionMT : public AsistenteMT {
protected:
    // The trailing underscore keeps the name apart from the free function Lista. A member called
    // Lista would hide that function inside the tests, which use it to build their expected
    // messages.
    QComboBox* Lista_(const char* nombre) { return Control<QComboBox>(QString::fromLatin1(nombre)); }
    // The text goes into the edit field of the list, so values that are not among its entries can
    // be tried, such as 0,49 or 200.
    void Combo(const char* nombre, const QString& texto) {
        if (QComboBox* c = Lista_(nombre)) c->setEditText(texto);
    }
    QString Combo(const char* nombre) {
        // A missing list reads as a marker and not as an empty text. Otherwise the checks that a
        // list is empty would pass when the list is not there at all.
        QComboBox* c = Lista_(nombre);
        return c ? c->currentText() : QStringLiteral("<none>");
    }
};

TEST_F(AlimentacionMT, AFirstVisitShowsTheDefaults) {
    Hasta_Alimentacion();
    ASSERT_EQ(Nombre_Actual(), k06);
    // value() gives an empty string when there are fewer entries, so a short trail fails the
    // comparison instead of reading outside the list.
    EXPECT_EQ(Migas().value(3), QStringLiteral("Tipo de alimentación"));
    EXPECT_EQ(Resaltada(), 3);
    // Option 3 is the 13200 V supply, so the box for another voltage is off. Option 6 of the times
    // is the typed one, which is why Text3 is on although it starts empty.
    EXPECT_EQ(Opcion_Elegida("Option1"), 3);
    EXPECT_EQ(Opcion_Elegida("Option2"), 1);
    EXPECT_EQ(Opcion_Elegida("Option3"), 1);
    EXPECT_EQ(Opcion_Elegida("Option4"), 1);
    EXPECT_EQ(Opcion_Elegida("Option5"), 1);
    EXPECT_EQ(Opcion_Elegida("Option6"), 6);
    EXPECT_FALSE(Caja("Text1")->isEnabled());
    EXPECT_TRUE(Caja("Text2")->isEnabled());
    EXPECT_TRUE(Caja("Text3")->isEnabled());
    EXPECT_TRUE(Lista_("Combo2")->isEnabled());
    EXPECT_TRUE(Lista_("Combo3")->isEnabled());
    for (const char* c : {"Text1", "Text2", "Text3"}) EXPECT_EQ(Texto_De(c), QString()) << c;
    for (const char* c : {"Combo1", "Combo2", "Combo3"}) EXPECT_EQ(Combo(c), QString()) << c;
    EXPECT_EQ(Control<QRadioButton>(QStringLiteral("Option3(0)"))->text(), QStringLiteral("Fusible \"Tipo HH\""));
    EXPECT_EQ(Control<QRadioButton>(QStringLiteral("Option1(4)"))->text(), QStringLiteral("33000"));
    EXPECT_EQ(Control<QGroupBox>(QStringLiteral("Frame7"))->title(),
              QStringLiteral("Tiempo de actuación de la protección (ms.)"));
    // The fixed lists, with the locale's separator.
    const auto items = [this](const char* nombre) {
        // Copies the texts of a list in their order. A missing list gives an empty result, which
        // then fails the comparison without a crash.
        QStringList r;
        QComboBox* c = Lista_(nombre);
        for (int i = 0; c && i < c->count(); ++i) r << c->itemText(i);
        return r;
    };
    EXPECT_EQ(items("Combo1"), (QStringList{"1,50", "3,00", "4,50", "6,00", "10,00", "15,00", "25,00", "36,00", "45,00",
                                            "70,00", "150,00"}));
    // The size is asserted before the first entry is read, because first() must not be called on
    // an empty list.
    ASSERT_EQ(items("Combo2").size(), 13);
    EXPECT_EQ(items("Combo2").first(), QStringLiteral("0,50"));
    ASSERT_EQ(items("Combo3").size(), 15);
    EXPECT_EQ(items("Combo3").first(), QStringLiteral("0,10"));
    for (int i = 1; i <= 8; ++i)
        EXPECT_NE(Actual()->findChild<QWidget*>(QStringLiteral("ImgHelp(%1)").arg(i)), nullptr) << i;
}

// The screen opens with the focus on its first option group, on the
// option that is checked (13200 on a first visit; the kept one when the
// screen comes back), the one stop Tab gives that group.
TEST_F(AlimentacionMT, TheFocusStartsOnTheCheckedVoltage) {
    Hasta_Alimentacion();
    ASSERT_EQ(Nombre_Actual(), k06);
    foco::Activar(Actual());
    EXPECT_EQ(QApplication::focusWidget(), Control<QWidget>(QStringLiteral("Option1(3)")));

    // Another voltage, kept on Anterior and shown again.
    Opcion("Option1", 1);
    // Going back keeps the choice without checks, so an otherwise empty screen can be left this
    // way. Siguiente on the earlier screen then brings this one back.
    Clic("imgAnterior");
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k06);
    ASSERT_EQ(Opcion_Elegida("Option1"), 1);
    foco::Activar(Actual());
    EXPECT_EQ(QApplication::focusWidget(), Control<QWidget>(QStringLiteral("Option1(1)")))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
}

// Tab reaches each help icon right after what it explains, and Space on it
// opens its topic; Escape closes the help and the focus is back on it.
TEST_F(AlimentacionMT, TabReachesEachHelpIconAfterItsFieldAndSpaceOpensItsTopic) {
    Hasta_Alimentacion();
    foco::Activar(Actual());
    // A full round of Tab on a first visit. Each option group gives one stop, at its checked
    // button, and Text1 is missing because 13200 V leaves it disabled. Changing a default or the
    // enabled state of a box therefore changes this list.
    EXPECT_EQ(foco::Paradas(),
              (QStringList{"Option1(3)", "ImgHelp(5)",  "Option2(1)",   "ImgHelp(6)", "Option3(1)", "ImgHelp(7)",
                           "Text2",      "ImgHelp(1)",  "Combo1",       "ImgHelp(8)", "Option4(1)", "Combo2",
                           "ImgHelp(2)", "Option5(1)",  "Combo3",       "ImgHelp(3)", "Option6(6)", "Text3",
                           "ImgHelp(4)", "imgAnterior", "imgSiguiente", "imgCancelar"}));
    const std::pair<int, const char*> temas[] = {{6, "Sistema de Neutro"},
                                                 {8, "Capacidad de Ruptura o Poder de Corte de la Protección"},
                                                 {3, "Corriente de CortoCircuito Monofásico de la Red"}};
    for (const auto& [item, tema] : temas) {
        // The focus is put straight on the icon, since the walk above already proved that Tab
        // reaches it. Three icons are sampled, and their numbers do not follow the order on the
        // screen.
        auto* icono = Control<QWidget>(QStringLiteral("ImgHelp(%1)").arg(item));
        icono->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(foco::Ayuda_Con_Espacio(), QString::fromUtf8(tema)) << item;
        foco::Activar(icono);
        EXPECT_EQ(QApplication::focusWidget(), icono) << item;
    }
}

TEST_F(AlimentacionMT, SiguienteAtOnceListsTheMissingValuesInOneBox) {
    Hasta_Alimentacion();
    MotorGrabador* motor = MotorMT();
    // The earlier screens have sent their own values by now. Emptying the recorder here lets the
    // check below prove that a refused step sends nothing.
    motor->Olvidar();
    Clic("imgSiguiente");
    EXPECT_EQ(Nombre_Actual(), k06);
    ASSERT_EQ(g.mensajes.size(), 1u);
    // All missing entries are gathered in one box, in screen order. The voltage is not among them
    // because the default 13200 V is a complete answer.
    EXPECT_EQ(g.mensajes[0].texto, Lista({kCorriente, kCapacidad, kTrifasica, kMonofasica, kTiempo}));
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(g.mensajes[0].titulo, QStringLiteral("Corvana - Tarvix 2.0"));
    EXPECT_TRUE(motor->llamadas.empty());
    EXPECT_FALSE(Pantalla(k06).bolVisitado);
}

// One entry changed from a valid screen, and what Siguiente says of it.
struct Caso {
    const char* control;  // "Text1" .. "Combo3"; "Otra" types into Text1 after choosing it
    const char* texto;
    QStringList mensajes;  // empty: the screen goes on
};

// GoogleTest finds this function by the type of its argument and uses it to name a failing case,
// where it would otherwise print the bytes of the struct.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.control << "='" << c.texto << "'";
}

// Each parameter changes one entry of an otherwise valid screen, so the result can be put down to
// that entry alone.
class ChequeosAlimentacionMT : public AlimentacionMT, public ::testing::WithParamInterface<Caso> {};

TEST_P(ChequeosAlimentacionMT, BoundsAreInclusive) {
    const Caso& caso = GetParam();
    Hasta_Alimentacion();
    // Starts from a screen that would be accepted as it stands: 100 A, 25 kA capacity, 10 and 5 kA
    // short-circuit currents and 100 ms.
    Llenar_Alimentacion();
    // The smallest currents, so that every capacity in range covers them.
    Combo("Combo2", QStringLiteral("0,5"));
    Combo("Combo3", QStringLiteral("0,1"));
    // The typed time is chosen so that Text3 is enabled and its value is the one checked.
    Opcion("Option6", 6);
    Escribir("Text3", QStringLiteral("100"));
    const QString control = QString::fromLatin1(caso.control);
    // Otra is not a control but a short name for two steps: the voltage option 5 has to be chosen
    // first, since Text1 is off for the fixed voltages.
    if (control == QLatin1String("Otra")) {
        Opcion("Option1", 5);
        Escribir("Text1", QString::fromUtf8(caso.texto));
    } else if (control.startsWith(QLatin1String("Combo"))) {
        Combo(caso.control, QString::fromUtf8(caso.texto));
    } else {
        Escribir(caso.control, QString::fromUtf8(caso.texto));
    }
    Clic("imgSiguiente");
    // The next screen is the proof of acceptance. For a refusal both the screen and the exact text
    // are compared, so an extra message from another check would fail the case.
    if (caso.mensajes.isEmpty()) {
        EXPECT_EQ(Nombre_Actual(), k07);
        EXPECT_TRUE(g.mensajes.empty()) << g.textos().join(u'|').toStdString();
    } else {
        EXPECT_EQ(Nombre_Actual(), k06);
        EXPECT_EQ(g.textos(), QStringList{Lista(caso.mensajes)});
    }
}

// Values lie on and just outside each limit. The times fit a check on the whole number with halves
// rounded to even: 1,5 becomes 2 and 5000,5 becomes 5000, both accepted, while 0,5 becomes 0 and
// is refused like 5001. The other figures are compared with their decimals, so 1,49 and 6300,01
// fail.
INSTANTIATE_TEST_SUITE_P(Bounds, ChequeosAlimentacionMT,
                         ::testing::Values(Caso{"Otra", "1100", {}}, Caso{"Otra", "1099,99", {kTensionMinima}},
                                           Caso{"Otra", "", {kTension}}, Caso{"Text2", "1,5", {}},
                                           Caso{"Text2", "6300", {}}, Caso{"Text2", "1,49", {kCorrienteRango}},
                                           Caso{"Text2", "6300,01", {kCorrienteRango}}, Caso{"Combo1", "1,5", {}},
                                           Caso{"Combo1", "150", {}}, Caso{"Combo1", "1,49", {kCapacidadRango}},
                                           Caso{"Combo2", "0,5", {}}, Caso{"Combo2", "0,49", {kTrifasicaRango}},
                                           Caso{"Combo3", "0,1", {}}, Caso{"Combo3", "0,09", {kMonofasicaRango}},
                                           Caso{"Combo3", "", {kMonofasica}}, Caso{"Text3", "1,5", {}},
                                           Caso{"Text3", "5000,5", {}}, Caso{"Text3", "5001", {kTiempoRango}},
                                           Caso{"Text3", "0,5", {kTiempoRango}}, Caso{"Text3", "", {kTiempo}}));

TEST_F(AlimentacionMT, AVoltageBelowTheMinimumStartsItsOwnLinesBeforeTheNext) {
    Hasta_Alimentacion();
    // Option 5 asks for a typed voltage, and 1000 is below the accepted minimum. The range refusal
    // goes into the same box as the missing entries and comes first, as the voltage is the first
    // field.
    Opcion("Option1", 5);
    Escribir("Text1", QStringLiteral("1000"));
    Clic("imgSiguiente");
    EXPECT_EQ(g.textos(),
              QStringList{Lista({kTensionMinima, kCorriente, kCapacidad, kTrifasica, kMonofasica, kTiempo})});
}

TEST_F(AlimentacionMT, AnEmptyBoxThatHadTheFocusShowsZeroAndFailsItsRange) {
    Hasta_Alimentacion();
    Llenar_Alimentacion();
    Escribir("Text2", QString());
    QLineEdit* t2 = Caja("Text2");
    // The focus events are built by hand and sent directly, so the box's reaction is tested
    // without depending on which window is active. sendEvent works at once and does not take
    // ownership, so events on the stack are fine and can be sent again.
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(t2, &entra);
    EXPECT_EQ(t2->text(), QStringLiteral("0,00"));
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(t2, &sale);
    EXPECT_EQ(t2->text(), QStringLiteral("0,00"));
    // A typed value is shown with its mask when left.
    t2->setText(QStringLiteral("1,5"));
    QApplication::sendEvent(t2, &sale);
    EXPECT_EQ(t2->text(), QStringLiteral("1,50"));
    // A zero is an entry, so the message is about the range and not about a missing current. This
    // is what a user meets after merely passing through an empty box.
    t2->setText(QStringLiteral("0,00"));
    Clic("imgSiguiente");
    EXPECT_EQ(g.textos(), QStringList{Lista({kCorrienteRango})});
}

TEST_F(AlimentacionMT, CurrentBoxesSelectTheirWholeTextHoweverTheyGetTheFocus) {
    // Typing over a value replaces it: "16,00" then "2" gives "2", not
    // "216,00", whether the box was clicked, tabbed into or given back the
    // focus when a message box closed.
    Hasta_Alimentacion();
    // The shared check types over a value in each list after giving it the focus in different
    // ways.
    for (const char* nombre : {"Combo1", "Combo2", "Combo3"}) foco::Comprobar_Reemplazo(Lista_(nombre));
    // The rated-current box too.
    QLineEdit* t2 = Caja("Text2");
    // The same rule for a plain box: a click selects the whole of 63,00, so the typed 8 replaces
    // it.
    t2->setText(QStringLiteral("63,00"));
    foco::Dar_Foco(t2, foco::Via::Clic);
    foco::Escribir(QStringLiteral("8"));
    EXPECT_EQ(t2->text(), QStringLiteral("8"));
}

// Follows one valid screen to its two receivers: the engine, as a sequence of calls, and the
// stored figures for the reports.
TEST_F(AlimentacionMT, SiguienteHandsTheSupplyToTheEngineAndTheReports) {
    Hasta_Alimentacion();
    Llenar_Alimentacion();
    MotorGrabador* motor = MotorMT();
    motor->Olvidar();
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k07);
    EXPECT_TRUE(g.mensajes.empty());
    // The order is part of the check. The breaking capacity is missing on purpose: it is kept for
    // the reports but not sent to the engine.
    EXPECT_EQ(motor->Miembros(), (std::vector<std::string>{"UA", "SistemaNeutro", "TipoProteccionAguasArriba", "PRIN",
                                                           "ICC", "ICCN", "TPRO"}));
    EXPECT_EQ(motor->Ultimo("UA"), "13200");
    EXPECT_EQ(motor->Ultimo("SistemaNeutro"), "1");
    // Compare with the choices: protection option 1 goes to the engine as 2 and to the reports as
    // PRIA, while option 0, in the next test, gives 3 and PRNH. The option index is never the
    // engine's value here.
    EXPECT_EQ(motor->Ultimo("TipoProteccionAguasArriba"), "2");
    EXPECT_EQ(motor->Ultimo("PRIN"), "100");
    EXPECT_EQ(motor->Ultimo("ICC"), "10");
    EXPECT_EQ(motor->Ultimo("ICCN"), "5");
    EXPECT_EQ(motor->Ultimo("TPRO"), "100");
    const auto& c = Calculos::MT();
    EXPECT_EQ(c.dblTensionRedMT, 13200);
    EXPECT_EQ(c.strSistemaNeutroMT, QStringLiteral("IT"));
    EXPECT_EQ(c.strTipoProteccionMT, QStringLiteral("PRIA"));
    EXPECT_EQ(c.dblCorrienteProteccionMT, 100);
    EXPECT_EQ(c.dblCapacidadRupturaMT, 25);
    EXPECT_EQ(c.dblIccTrifasicaMT, 10);
    EXPECT_EQ(c.dblIccMonofasicaMT, 5);
    EXPECT_EQ(c.dblTiempoProteccionMT, 100);
    EXPECT_TRUE(Pantalla(k06).bolVisitado);
    // Passing this screen also fixes the neighbours of the next one, so its Anterior leads back
    // here and its Siguiente goes to the conditions screen.
    EXPECT_EQ(asistente::Objeto_Pantalla(k07).strfrmAnterior, k06);
    EXPECT_EQ(asistente::Objeto_Pantalla(k07).strfrmSiguiente, QStringLiteral("frmMTPantalla09"));
}

TEST_F(AlimentacionMT, TheOtherChoicesAndRoundings) {
    Hasta_Alimentacion();
    Llenar_Alimentacion();
    Opcion("Option1", 5);
    // The engine receives whole numbers while the reports keep what was typed: 12500,5 V goes out
    // as 12500 and is stored as 12500.5.
    Escribir("Text1", QStringLiteral("12500,5"));
    Opcion("Option2", 0);
    Opcion("Option3", 0);
    Escribir("Text2", QStringLiteral("2,5"));
    // A three-phase current of 3 below a single-phase one of 6, both within range and under the 25
    // kA capacity. The step accepts this and corrects it instead of refusing.
    Combo("Combo2", QStringLiteral("3"));
    Combo("Combo3", QStringLiteral("6"));
    Opcion("Option6", 6);
    Escribir("Text3", QStringLiteral("1,5"));
    MotorGrabador* motor = MotorMT();
    motor->Olvidar();
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k07);
    EXPECT_EQ(motor->Ultimo("UA"), "12500");  // halves to even
    EXPECT_EQ(motor->Ultimo("SistemaNeutro"), "2");
    EXPECT_EQ(motor->Ultimo("TipoProteccionAguasArriba"), "3");
    // Halves go to the even neighbour, so 2,5 A becomes 2 while the 1,5 ms further down also
    // becomes 2.
    EXPECT_EQ(motor->Ultimo("PRIN"), "2");
    // The three-phase current is raised to the larger single-phase one.
    EXPECT_EQ(motor->Miembros(), (std::vector<std::string>{"UA", "SistemaNeutro", "TipoProteccionAguasArriba", "PRIN",
                                                           "ICC", "ICCN", "ICC", "TPRO"}));
    // ICC is sent twice, first as typed and again once the single-phase current is known to be
    // larger. Ultimo reads the second call.
    EXPECT_EQ(motor->Ultimo("ICC"), "6");
    EXPECT_EQ(motor->Ultimo("TPRO"), "2");
    const auto& c = Calculos::MT();
    EXPECT_EQ(c.dblTensionRedMT, 12500.5);
    EXPECT_EQ(c.strSistemaNeutroMT, QStringLiteral("TT"));
    EXPECT_EQ(c.strTipoProteccionMT, QStringLiteral("PRNH"));
    // The raised value also reaches the reports, so they do not show the typed 3.
    EXPECT_EQ(c.dblIccTrifasicaMT, 6);
    EXPECT_EQ(c.dblTiempoProteccionMT, 1.5);
}

TEST_F(AlimentacionMT, UnknownCurrentsAreTakenFromTheTableAndShownForConfirmation) {
    Hasta_Alimentacion();
    Llenar_Alimentacion();
    Opcion("Option4", 0);
    Opcion("Option5", 0);
    // Choosing unknown switches the list off and empties it, so the 10 kA entered before cannot be
    // taken for an answer.
    EXPECT_FALSE(Lista_("Combo2")->isEnabled());
    EXPECT_EQ(Combo("Combo2"), QString());
    MotorGrabador* motor = MotorMT();
    motor->Olvidar();
    // The answer is queued before the click, because the question is asked and answered inside it.
    // Here the user declines.
    g.respuestas = {msg::Respuesta::No};
    Clic("imgSiguiente");
    // The shipped table for 100 A on a three-phase supply: 4 kA both.
    ASSERT_EQ(g.textos(), QStringList{Adoptados("4", "4", "100")});
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(g.mensajes[0].botones, msg::Botones::SiNo);
    EXPECT_EQ(g.mensajes[0].titulo, QStringLiteral("MoltrenTarvix2"));  // the application's default title
    EXPECT_EQ(g.mensajes[0].predeterminada, msg::Respuesta::Si);
    EXPECT_EQ(Nombre_Actual(), k06);
    // Declining leaves the user on the screen, and it does not count as visited.
    EXPECT_FALSE(Pantalla(k06).bolVisitado);
    // The values were handed over already; the lookups stored theirs.
    EXPECT_EQ(motor->Ultimo("Calc_ICC"), "1");
    EXPECT_EQ(motor->Ultimo("Calc_ICCN"), "1");
    // The looked-up current is not written back to the engine as if it had been typed.
    EXPECT_FALSE(motor->Fijado("ICC"));
    EXPECT_EQ(Calculos::MT().dblIccTrifasicaMT, 4);

    // The messages are not cleared this time, so the second question is found at position 1. The
    // same figures must be asked again, which shows that declining did not change the entries.
    g.respuestas = {msg::Respuesta::Si};
    Clic("imgSiguiente");
    EXPECT_EQ(g.textos().size(), 2);
    EXPECT_EQ(g.textos().value(1), Adoptados("4", "4", "100"));
    EXPECT_EQ(Nombre_Actual(), k07);
}

TEST_F(AlimentacionMT, ALargerTypedSingleCurrentIsAdoptedInBothPlaces) {
    Hasta_Alimentacion();
    Llenar_Alimentacion();
    // The table gives 4 kA for this 100 A protection, and the typed single-phase current is 6. A
    // three-phase value below the single-phase one is raised, so 6 is proposed in both places.
    Opcion("Option4", 0);
    Combo("Combo3", QStringLiteral("6"));
    Clic("imgSiguiente");
    EXPECT_EQ(g.textos(), QStringList{Adoptados("6", "6", "100")});
    // No answer was queued, and the step goes on as with a yes.
    EXPECT_EQ(Nombre_Actual(), k07);
    EXPECT_EQ(MotorMT()->Ultimo("ICC"), "6");
}

TEST_F(AlimentacionMT, AnUnknownTimeAloneAsksNothing) {
    Hasta_Alimentacion();
    Llenar_Alimentacion();
    // The time comes from the engine's lookup: 20 replaces the typed 100 and is sent back as TPRO.
    // Unlike a current, it is adopted without a question, so no message may appear.
    Opcion("Option6", 0);
    MotorGrabador* motor = MotorMT();
    motor->Olvidar();
    Clic("imgSiguiente");
    EXPECT_TRUE(g.mensajes.empty());
    ASSERT_EQ(Nombre_Actual(), k07);
    EXPECT_EQ(motor->Ultimo("Calc_TPRO"), "1");
    EXPECT_EQ(motor->Ultimo("TPRO"), "20");
    EXPECT_EQ(Calculos::MT().dblTiempoProteccionMT, 20);
}

TEST_F(AlimentacionMT, NoTableValueForAnUnknownEntryKeepsTheUserHere) {
    // The two arrays run in parallel: position i pairs an engine lookup with the option group
    // whose first choice asks for it.
    const char* getters[] = {"Calc_ICC", "Calc_ICCN", "Calc_TPRO"};
    const char* grupos[] = {"Option4", "Option5", "Option6"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(getters[i]);
        g.mensajes.clear();
        Hasta_Alimentacion();
        Llenar_Alimentacion();
        Opcion(grupos[i], 0);
        // A lookup that answers 0 means that the table has no value. The three other entries are
        // valid, so this is the only reason for the refusal.
        MotorMT()->respuestas[getters[i]] = 0;
        Clic("imgSiguiente");
        EXPECT_EQ(g.textos(), QStringList{kSinTabla});
        EXPECT_EQ(Nombre_Actual(), k06);
        // Leaves the assistant, so that the next round can walk to this screen from the start.
        Clic("imgCancelar");
    }
}

// After each refusal of the step the focus goes to the first box its
// message names, with its text selected: the rated current when it is
// missing, the first short-circuit current out of range, the breaking
// capacity below a current, the rated current when the table has no value
// for it. Siguiente is pressed from the keyboard.
TEST_F(AlimentacionMT, AfterARefusalTheFocusGoesToTheFirstBoxItNames) {
    // Each case carries a step that spoils a valid screen and the box that must then have the
    // focus. The steps use the fixture's helpers, so they are only run inside this test.
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        const char* caja;
    };
    const Caso casos[] = {
        {"NoRatedCurrent", [&] { Escribir("Text2", QString()); }, "Text2"},
        {"ThreePhaseOutOfRange", [&] { Combo("Combo2", QStringLiteral("200")); }, "Combo2"},
        {"TwoOutOfRange",
         [&] {
             // The lower list is filled first on purpose. The focus has to follow the order of the
             // fields on the screen and not the order in which they were changed.
             Combo("Combo3", QStringLiteral("300"));
             Combo("Combo2", QStringLiteral("200"));
         },
         "Combo2"},
        {"CapacityBelowACurrent",
         [&] {
             // Three figures that are each within range, but 4,5 kA of capacity does not cover 6
             // kA. The box to correct is the capacity, as it is the one that the message names
             // first.
             Combo("Combo1", QStringLiteral("4,5"));
             Combo("Combo2", QStringLiteral("6"));
         },
         "Combo1"},
        {"NoTableValue",
         [&] {
             // The unknown current has no box to fill, since its list is switched off. The focus
             // goes to the rated current, the figure the table is searched with.
             Opcion("Option4", 0);
             MotorMT()->respuestas["Calc_ICC"] = 0;
         },
         "Text2"},
    };
    // The screen is reached once, because every case ends in a refusal and leaves it open for the
    // next.
    Hasta_Alimentacion();
    auto* siguiente = Control<QWidget>(QStringLiteral("imgSiguiente"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The focus waits on Siguiente, so that no box is filled by leaving it.
        foco::Esperar_En(siguiente);
        // The answers set for the engine last until they are cleared. They are dropped here and
        // the three-phase current is set back to typed, so that no case depends on its place in
        // the table.
        MotorMT()->respuestas.clear();
        Llenar_Alimentacion();
        Opcion("Option4", 1);
        c.preparar();
        // Cleared after the entries are made, so the count below covers the key press alone.
        g.mensajes.clear();
        foco::Pulsar(siguiente);
        EXPECT_EQ(g.mensajes.size(), 1u);
        ASSERT_EQ(Nombre_Actual(), k06);
        EXPECT_TRUE(foco::Enfocado(Control<QWidget>(QString::fromLatin1(c.caja))));
    }
}

// Changes one screen step by step to show the order of the checks: entries first, then the
// three-phase current against the capacity, then the single-phase one, with the first failure
// alone being reported.
TEST_F(AlimentacionMT, TheBreakingCapacityMustCoverTheTypedCurrents) {
    Hasta_Alimentacion();
    Llenar_Alimentacion();
    Combo("Combo1", QStringLiteral("4,5"));
    Combo("Combo2", QStringLiteral("6"));
    Combo("Combo3", QStringLiteral("4,5"));  // equal passes
    Clic("imgSiguiente");
    EXPECT_EQ(g.textos(), QStringList{Capacidad("trifásico")});
    EXPECT_EQ(Nombre_Actual(), k06);

    // Both fail (6 and 5 kA above the 4,5 kA capacity), and a missing entry:
    // the list of missing entries alone.
    g.mensajes.clear();
    Combo("Combo3", QStringLiteral("5"));
    Escribir("Text2", QString());
    Clic("imgSiguiente");
    // The comparison with the capacity waits until the entries are complete. With the rated
    // current missing nothing is said about it.
    EXPECT_EQ(g.textos(), QStringList{Lista({kCorriente})});
    // The entries complete, both still fail: the first comparison alone.
    g.mensajes.clear();
    Escribir("Text2", QStringLiteral("100"));
    Clic("imgSiguiente");
    EXPECT_EQ(g.textos(), QStringList{Capacidad("trifásico")});
    // Only the single-phase one fails (4,5 kA passes, 5 kA does not): its box.
    g.mensajes.clear();
    // At 4,5 the three-phase current equals the capacity and passes, which lets the second
    // comparison be seen.
    Combo("Combo2", QStringLiteral("4,5"));
    Clic("imgSiguiente");
    EXPECT_EQ(g.textos(), QStringList{Capacidad("monofásico")});
    EXPECT_EQ(Nombre_Actual(), k06);

    // An unknown three-phase current is not compared.
    g.mensajes.clear();
    Combo("Combo3", QStringLiteral("4,5"));
    Opcion("Option4", 0);
    Clic("imgSiguiente");
    // The table's 4 kA is below the typed 4,5, so 4,5 is adopted for both. It equals the capacity,
    // so the step goes on once the question is accepted.
    EXPECT_EQ(g.textos(), QStringList{Adoptados("4,5", "4,5", "100")});
    EXPECT_EQ(Nombre_Actual(), k07);
}

// Leaving by Anterior is a way out at any time: nothing is checked, nothing is sent, and each
// entry returns as it was left.
TEST_F(AlimentacionMT, AnteriorKeepsTheEntriesUncheckedAndTheyComeBack) {
    Hasta_Alimentacion();
    Llenar_Alimentacion();
    Opcion("Option1", 5);
    Escribir("Text1", QStringLiteral("22000"));
    Escribir("Text2", QStringLiteral("0,5"));  // fails its check, kept all the same
    Opcion("Option5", 0);
    Opcion("Option6", 6);
    Escribir("Text3", QStringLiteral("150"));
    // Emptied just before the click, so the check that no call was made covers the way back and
    // nothing earlier.
    MotorMT()->Olvidar();
    Clic("imgAnterior");
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmMTPantalla04"));
    EXPECT_TRUE(g.mensajes.empty());
    EXPECT_TRUE(MotorMT()->llamadas.empty());
    // Going back counts as a visit although the entries were not checked. The screen then comes
    // back with the kept figures and not with the first-visit defaults.
    EXPECT_TRUE(Pantalla(k06).bolVisitado);
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k06);
    EXPECT_EQ(Opcion_Elegida("Option1"), 5);
    // Each figure as leaving its box shows it.
    EXPECT_EQ(Texto_De("Text1"), QStringLiteral("22000,00"));
    EXPECT_EQ(Texto_De("Text2"), QStringLiteral("0,50"));
    EXPECT_EQ(Texto_De("Text3"), QStringLiteral("150,00"));
    EXPECT_EQ(Combo("Combo1"), QStringLiteral("25,00"));
    EXPECT_EQ(Combo("Combo2"), QStringLiteral("10,00"));
    // The list its option switches off is emptied.
    EXPECT_EQ(Opcion_Elegida("Option5"), 0);
    EXPECT_FALSE(Lista_("Combo3")->isEnabled());
    EXPECT_EQ(Combo("Combo3"), QString());
    // A disabled list keeps no number.
    EXPECT_EQ(FrmMTPantalla06::Guardados().iccTrifasica, 10);
    // The 5 kA entered before the list was switched off is not kept. An absent value is used, not
    // zero, so it cannot be confused with a typed figure.
    EXPECT_EQ(FrmMTPantalla06::Guardados().iccMonofasica, std::nullopt);
}

TEST_F(AlimentacionMT, AReopenedCalculationShowsItsSavedRows) {
    // The rows hold the option positions and the plain figures as text. Combo2 is a single blank
    // because option 0 of its group leaves that list off.
    Guardar_Filas(4, k06,
                  {{"Combo1", "25"},
                   {"Combo2", " "},
                   {"Combo3", "5,5"},
                   {"Option1", "5"},
                   {"Option2", "0"},
                   {"Option3", "0"},
                   {"Option4", "0"},
                   {"Option5", "1"},
                   {"Option6", "6"},
                   {"Text1", "22000"},
                   {"Text2", "100"},
                   {"Text3", "150"}});
    // Has to come before the walk to the screen, which reads the rows as it opens.
    Marcar_Reapertura(4, {k06});
    Hasta_Alimentacion();
    ASSERT_EQ(Nombre_Actual(), k06);
    EXPECT_EQ(Opcion_Elegida("Option1"), 5);
    EXPECT_EQ(Opcion_Elegida("Option2"), 0);
    EXPECT_EQ(Opcion_Elegida("Option3"), 0);
    EXPECT_EQ(Opcion_Elegida("Option4"), 0);
    EXPECT_TRUE(Caja("Text1")->isEnabled());
    EXPECT_EQ(Texto_De("Text1"), QStringLiteral("22000,00"));
    EXPECT_EQ(Combo("Combo1"), QStringLiteral("25,00"));
    EXPECT_FALSE(Lista_("Combo2")->isEnabled());
    EXPECT_EQ(Combo("Combo2"), QString());
    EXPECT_EQ(Combo("Combo3"), QStringLiteral("5,50"));
    EXPECT_EQ(Texto_De("Text3"), QStringLiteral("150,00"));
    // The kept numbers are not touched by the restore.
    EXPECT_EQ(FrmMTPantalla06::Guardados(), FrmMTPantalla06::Numeros{});
    Clic("imgSiguiente");
    // The saved 5,5 kA is larger than the 4 kA that the table gives for 100 A, so it is proposed
    // for both currents. The 150 ms is the saved typed time.
    ASSERT_EQ(g.textos(), QStringList{Adoptados("5,5", "5,5", "150")});
    EXPECT_EQ(Nombre_Actual(), k07);
    EXPECT_EQ(MotorMT()->Ultimo("UA"), "22000");
}

// A reopened supply of 13200 V and 100 ms: the voltage and time boxes its
// choices grey, whose rows carry the save's blank, are empty; the boxes
// asked show their figures with their decimals. Siguiente hands over what
// the choices ask, and a save writes the rows read.
TEST_F(AlimentacionMT, TheGreyedBoxesOfAReopenedSupplyAreEmpty) {
    // These rows serve twice, as what is read and as what a later save must write. Their order
    // counts as well, since the two lists are compared position by position.
    const std::vector<std::pair<const char*, const char*>> guardadas = {
        {"Combo1", "25"}, {"Combo2", "10"}, {"Combo3", "5"},  {"Option1", "3"}, {"Option2", "0"}, {"Option3", "1"},
        {"Option4", "1"}, {"Option5", "1"}, {"Option6", "2"}, {"Text1", " "},   {"Text2", "100"}, {"Text3", " "}};
    Guardar_Filas(4, k06, guardadas);
    Marcar_Reapertura(4, {k06});
    Hasta_Alimentacion();
    ASSERT_EQ(Nombre_Actual(), k06);
    EXPECT_TRUE(g.mensajes.empty());
    for (const char* caja : {"Text1", "Text3"}) {
        EXPECT_FALSE(Caja(caja)->isEnabled()) << caja;
        EXPECT_EQ(Texto_De(caja), QString()) << caja;
    }
    EXPECT_EQ(Texto_De("Text2"), QStringLiteral("100,00"));
    EXPECT_EQ(Combo("Combo1"), QStringLiteral("25,00"));
    EXPECT_EQ(Combo("Combo2"), QStringLiteral("10,00"));
    EXPECT_EQ(Combo("Combo3"), QStringLiteral("5,00"));

    MotorGrabador* motor = MotorMT();
    motor->Olvidar();
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k07) << g.textos().join(u'|').toStdString();
    std::vector<std::pair<std::string, std::string>> llamadas;
    // Reduced to member and value so that the whole sequence can be compared at once. An extra,
    // missing or misplaced call fails, which separate checks of the last values would not notice.
    for (const auto& l : motor->llamadas) llamadas.emplace_back(l.miembro, l.valor);
    // The voltage and the time come from the chosen options, 13200 and 100, although their boxes
    // are empty. A blank row must not reach the engine as a zero.
    EXPECT_EQ(llamadas, (std::vector<std::pair<std::string, std::string>>{{"UA", "13200"},
                                                                          {"SistemaNeutro", "2"},
                                                                          {"TipoProteccionAguasArriba", "2"},
                                                                          {"PRIN", "100"},
                                                                          {"ICC", "10"},
                                                                          {"ICCN", "5"},
                                                                          {"TPRO", "100"}}));
    // The saved rows are held as QString pairs, so the expected ones are converted before the
    // comparison.
    std::vector<std::pair<QString, QString>> esperadas;
    for (const auto& [dato, valor] : guardadas) esperadas.emplace_back(dato, valor);
    // The blanks of the two disabled boxes must be written back as blanks. Opening and going
    // through a calculation without changes therefore leaves its rows as they were.
    EXPECT_EQ(testsupport::Filas_A_Grabar(Formularios::Nivel::MT, k06), esperadas);
}

}  // namespace
