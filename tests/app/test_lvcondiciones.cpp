// The two laying-conditions screens of the low-voltage wizard, driven by
// their control names: what they show on a first visit, the grouping offer,
// the rules of the sub-conductor lists, the checks and their messages, what
// they hand to the engine and to the calculation values, the routes forward
// and back, and their restore from kept values and from a reopened project.
#include "Database.h"
#include "test_foco_comun.h"
#include "test_lvcondiciones_comun.h"

using namespace lvc;
using Formularios::Pantalla;
using Tendido = FrmBTPantallaCondiciones::Tendido;

namespace {

const QString kSalto = QStringLiteral("\n\r");

class Pantalla19 : public Condiciones {
protected:
    void SetUp() override {
        Condiciones::SetUp();
        General::BT().strTipoTendidoBT = QStringLiteral("Tipo1");
        General::BT().strFormaInstalacionBT = QStringLiteral("Caños de material plástico rígido o enrollables");
        Metodo(QStringLiteral("4.6"), QStringLiteral("A"), 1);
        Cable(QStringLiteral("KLDQ3C"), 3, QStringLiteral("CA3C"));
    }
};

class Pantalla20 : public Condiciones {};

// Gives a screen all it needs to pass its checks.
void Completar(const QString& pantalla, const QString& longitud) {
    General::BT().bolAgrupamientoTipo1BT = true;
    General::BT().bolAgrupamientoTipo2BT = true;
    General::BT().bolCaidaTensionTipo1BT = true;
    General::BT().bolCaidaTensionTipo2BT = true;
    auto* p = dynamic_cast<FrmBTPantallaCondiciones*>(asistente::Cargada(pantalla));
    ASSERT_NE(p, nullptr);
    p->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(longitud);
}

// Siguiente past the grouping offer (the grouping needs nothing or was given).
void Siguiente_Sin_Oferta(const QString& pantalla) {
    auto* p = dynamic_cast<FrmBTPantallaCondiciones*>(asistente::Cargada(pantalla));
    ASSERT_NE(p, nullptr);
    p->imgSiguiente_Click();
    Procesar_Borrados();
}

// --- first visit -------------------------------------------------------------------------------

TEST_F(Pantalla19, FirstVisitShowsTheDefaultsAndPushesTheStep) {
    ASSERT_NE(Abrir(k19), nullptr);
    auto* p = Cargada(k19);
    EXPECT_EQ(General::BT().intPasoBT, 6);
    EXPECT_EQ(p->lblSecuencia(6)->text(), kTituloPaso);
    EXPECT_EQ(p->lblSecuencia(6)->frameShape(), QFrame::Box);
    EXPECT_EQ(En<QLabel>(k19, QStringLiteral("lblFormaInstalacion"))->text(),
              QStringLiteral("Caños de material plástico rígido o enrollables"));
    EXPECT_EQ(En<QLabel>(k19, QStringLiteral("lblCable"))->text(), General::BT().strDescripcionCableBT);

    QComboBox* c1 = En<QComboBox>(k19, QStringLiteral("Combo1"));
    QStringList temperaturas;
    for (int t = 10; t <= 80; t += 5) temperaturas << QString::number(t);
    EXPECT_EQ(Items(c1), temperaturas);
    EXPECT_EQ(c1->currentText(), QStringLiteral("40"));
    const QStringList conductores = {"1", "2", "3", "4"};
    EXPECT_EQ(Items(En<QComboBox>(k19, QStringLiteral("Combo2"))), conductores);
    EXPECT_EQ(En<QComboBox>(k19, QStringLiteral("Combo2"))->currentIndex(), 0);
    EXPECT_EQ(Items(En<QComboBox>(k19, QStringLiteral("Combo3"))), conductores);
    // The wind speeds in the locale's form; 0,6 on a first visit.
    EXPECT_EQ(Items(En<QComboBox>(k19, QStringLiteral("Combo4"))), (QStringList{"0", "0,6"}));
    EXPECT_EQ(En<QComboBox>(k19, QStringLiteral("Combo4"))->currentIndex(), 1);
    EXPECT_EQ(Items(En<QComboBox>(k19, QStringLiteral("Combo5"))), (QStringList{"500", "1000", "1500"}));
    EXPECT_TRUE(En<QLineEdit>(k19, QStringLiteral("Text1"))->text().isEmpty());
    EXPECT_FALSE(En<QCheckBox>(k19, QStringLiteral("Check1"))->isChecked());
    EXPECT_FALSE(En<QCheckBox>(k19, QStringLiteral("Check2"))->isChecked());
    EXPECT_TRUE(En<QRadioButton>(k19, QStringLiteral("Option1(0)"))->isChecked());
    EXPECT_EQ(En<QRadioButton>(k19, QStringLiteral("Option1(2)"))->text(), QStringLiteral("Línea de circuito"));
    EXPECT_TRUE(En<QLabel>(k19, QStringLiteral("LblAgrupamiento"))->text().isEmpty());
    EXPECT_EQ(En<QLineEdit>(k19, QStringLiteral("Text1"))->maxLength(), 8);
    // The kept values took the first-visit values.
    const auto& e = Pantalla(k19);
    EXPECT_EQ(e.Valor(QStringLiteral("Combo1")), 6);
    EXPECT_EQ(e.Valor(QStringLiteral("Combo4")), 1);
}

TEST_F(Pantalla20, FirstVisitOffersGroundTemperaturesWithout15AndTheResistivities) {
    ASSERT_NE(Abrir(k20), nullptr);
    QComboBox* c1 = En<QComboBox>(k20, QStringLiteral("Combo1"));
    EXPECT_EQ(c1->count(), 14);
    EXPECT_FALSE(Items(c1).contains(QStringLiteral("15")));
    EXPECT_EQ(c1->currentIndex(), 2);
    EXPECT_EQ(c1->currentText(), QStringLiteral("25"));
    QComboBox* c2 = En<QComboBox>(k20, QStringLiteral("Combo2"));
    EXPECT_EQ(Items(c2), (QStringList{"1,0", "1,5", "2,0", "2,5", "3,0"}));
    EXPECT_EQ(c2->currentIndex(), 0);
    EXPECT_EQ(Items(En<QComboBox>(k20, QStringLiteral("Combo5"))), (QStringList{"1", "2", "4"}));
    // No sun tick and no wind row; the efficiency tick is Check1; the phase
    // caption is written without an accent.
    EXPECT_EQ(En<QCheckBox>(k20, QStringLiteral("Check1"))->text(), QString());
    EXPECT_EQ(Cargada(k20)->findChild<QCheckBox*>(QStringLiteral("Check2")), nullptr);
    EXPECT_EQ(Cargada(k20)->findChild<QLabel*>(QStringLiteral("Label14")), nullptr);
    bool sinAcento = false;
    for (QLabel* l : Cargada(k20)->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("Cantidad de subconductores en paralelo por cada linea de fase"))
            sinAcento = true;
    EXPECT_TRUE(sinAcento);
}

TEST_F(Pantalla20, ResistivityListWithoutARestoredRowTakesItsFirstEntry) {
    // A reopened calculation whose rows lack "Combo2".
    testsupport::CarpetaTemporal tmp({"Cables.db"});
    ASSERT_TRUE(tmp.CrearBase("Proyectos.db",
                              "CREATE TABLE DatosPorCalculo (CalculoId INTEGER, FormularioId TEXT, DatoId TEXT, Valor "
                              "TEXT);"
                              "INSERT INTO DatosPorCalculo VALUES (7, 'frmBTPantalla20', 'Combo1', '3');"));
    General::BT().intCalculoIdBT = 7;
    Pantalla(k20).bolVisitado = true;
    Pantalla(k20).bolCargarBD = true;
    ASSERT_NE(Abrir(k20), nullptr);
    EXPECT_EQ(En<QComboBox>(k20, QStringLiteral("Combo1"))->currentText(), QStringLiteral("30"));
    EXPECT_EQ(En<QComboBox>(k20, QStringLiteral("Combo2"))->currentText(), QStringLiteral("1,0"));
}

// --- grouping availability and offer -----------------------------------------------------------------

struct CasoAgrupamiento {
    const char* numero;
    const char* cable;
    int multiple;
    bool boton;   // imgAgrupamiento enabled
    bool factor;  // LblAgrupamiento and ImgHelp(11) shown
    bool dado;    // bolAgrupamientoTipo1BT after the load
};

TEST_F(Pantalla19, GroupingIsOfferedWhereTheCatalogueHasGroupings) {
    const CasoAgrupamiento casos[] = {
        {"4.1", "KLDQ3C", 0, false, false, true},  // no grouping row: requirement met, factor hidden
        {"4.3", "AMDA4C", 0, false, false, true}, {"4.14", "HDK3", 0, false, false, true},
        {"4.7", "KLDQ3C", 0, true, true, false},  {"4.9", "KLDQ3C", 0, true, true, false},  // cables laid on the floor
        {"4.6", "KLDQ3C", 1, true, true, false},                                            // conduits: always offered
        {"4.9", "KLDQ3C", 2, true, true, false},  // cable tray: always offered
        {"4.1", "PEE3X", 0, true, true, false},   // exempt cable: enabled without asking
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.numero) + " " + c.cable);
        General::BT().bolAgrupamientoTipo1BT = false;
        Metodo(QString::fromLatin1(c.numero), QStringLiteral("A"), static_cast<qint16>(c.multiple));
        Cable(QString::fromLatin1(c.cable), 3, QStringLiteral("CA3C"));
        ASSERT_NE(Abrir(k19), nullptr);
        EXPECT_EQ(En<BotonImagen>(k19, QStringLiteral("imgAgrupamiento"))->isEnabled(), c.boton);
        EXPECT_EQ(!En<QLabel>(k19, QStringLiteral("LblAgrupamiento"))->isHidden(), c.factor);
        EXPECT_EQ(!En<BotonImagen>(k19, QStringLiteral("ImgHelp(11)"))->isHidden(), c.factor);
        EXPECT_EQ(General::BT().bolAgrupamientoTipo1BT, c.dado);
        Siguiente_Caso();
    }
}

// The user accepts the grouping dialog that is open (the conditions screen
// waits for it).
void Aceptar_Agrupamiento() {
    if (PantallaAsistente* d = asistente::Cargada(QStringLiteral("frmBTPantalla21"))) d->imgAceptar_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Pantalla19, FirstSiguienteOpensTheGroupingDialogAndDoesNothingElse) {
    ASSERT_NE(Abrir(k19), nullptr);
    const size_t antes = Motor()->llamadas.size();
    Clic(k19, "imgSiguiente");
    EXPECT_TRUE(g.mensajes.empty());
    ASSERT_NE(Dialogo(), nullptr);
    EXPECT_EQ(FrmBTPantalla21::strDesde(), QStringLiteral("Tipo1"));
    EXPECT_FALSE(General::BT().bolAgrupamientoTipo1BT);  // set by the dialog's Aceptar only
    EXPECT_EQ(Motor()->llamadas.size(), antes);
    EXPECT_NE(Cargada(k19), nullptr);

    // While the dialog is open the screen's Siguiente does nothing.
    Clic(k19, "imgSiguiente");
    EXPECT_TRUE(g.mensajes.empty());
    ASSERT_NE(Dialogo(), nullptr);

    // Accepted, the grouping is given; the next Siguiente runs the checks.
    Aceptar_Agrupamiento();
    EXPECT_TRUE(General::BT().bolAgrupamientoTipo1BT);
    Clic(k19, "imgSiguiente");
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Ingrese la longitud del conductor") + kSalto +
                                       QStringLiteral("Ingrese los datos para la caída de tensión.") + kSalto);
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(g.mensajes[0].titulo, QStringLiteral("Corvana - Tarvix 2.0"));
}

TEST_F(Pantalla19, OpeningTheDialogWithTheButtonMakesTheFirstSiguienteCheck) {
    ASSERT_NE(Abrir(k19), nullptr);
    Clic(k19, "imgAgrupamiento");
    ASSERT_NE(Dialogo(), nullptr);
    Aceptar_Agrupamiento();
    auto* p = dynamic_cast<FrmBTPantallaCondiciones*>(Cargada(k19));
    EXPECT_TRUE(p->bolAgrupamientoAbierto());
    Completar(k19, QStringLiteral("25"));
    Clic(k19, "imgSiguiente");
    EXPECT_TRUE(g.mensajes.empty());
    EXPECT_NE(Cargada(k25), nullptr);
    EXPECT_EQ(Dialogo(), nullptr);
}

TEST_F(Pantalla19, NoGroupingForTheNumberGoesStraightToTheChecks) {
    Metodo(QStringLiteral("4.1"), QStringLiteral("K"));
    ASSERT_NE(Abrir(k19), nullptr);
    Clic(k19, "imgSiguiente");
    EXPECT_EQ(Dialogo(), nullptr);
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_FALSE(g.mensajes[0].texto.contains(QStringLiteral("agrupamiento")));
}

TEST_F(Pantalla19, ExemptCableOnlyShowsTheInformationAndIsNeverAskedForGrouping) {
    Metodo(QStringLiteral("4.1"), QStringLiteral("K"));
    Cable(QStringLiteral("PEE3X"), 4, QStringLiteral("CA4C"), true);
    ASSERT_NE(Abrir(k19), nullptr);
    Clic(k19, "imgAgrupamiento");
    Aceptar_Agrupamiento();
    EXPECT_EQ(Dialogo(), nullptr);
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto,
              QStringLiteral("El Agrupamiento de Cables no es de aplicación en esta configuración."));
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Informacion);
    EXPECT_EQ(g.mensajes[0].titulo, QStringLiteral("Corvana - Tarvix 2.0"));
    g.mensajes.clear();

    Clic(k19, "imgSiguiente");
    EXPECT_EQ(Dialogo(), nullptr);
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Ingrese la longitud del conductor") + kSalto +
                                       QStringLiteral("Ingrese los datos para la caída de tensión.") + kSalto);
}

// --- checks ------------------------------------------------------------------------------------------------

TEST_F(Pantalla19, AllThreeChecksFailTogetherInOneBox) {
    ASSERT_NE(Abrir(k19), nullptr);
    Clic(k19, "imgSiguiente");        // opens the dialog
    asistente::Descargar(Dialogo());  // closed without Aceptar: no grouping given
    Procesar_Borrados();
    Clic(k19, "imgSiguiente");
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Ingrese los datos de agrupamiento.") + kSalto +
                                       QStringLiteral("Ingrese la longitud del conductor") + kSalto +
                                       QStringLiteral("Ingrese los datos para la caída de tensión.") + kSalto);
    EXPECT_EQ(Pantalla(k19).bolVisitado, false);
    EXPECT_NE(Cargada(k19), nullptr);
}

// After the refusal the focus goes to the first box the message names (the
// length); when it names no box, to the button that asks for what is
// missing (the grouping, the drops). Siguiente is pressed from the keyboard.
TEST_F(Pantalla19, AfterARefusalTheFocusGoesToWhatTheMessageNamesFirst) {
    ASSERT_NE(Abrir(k19), nullptr);
    Clic(k19, "imgSiguiente");        // opens the dialog
    asistente::Descargar(Dialogo());  // closed without Aceptar: no grouping given
    Procesar_Borrados();
    struct Caso {
        const char* nombre;
        bool agrupamiento;
        const char* longitud;
        bool caida;
        const char* foco;
    };
    const Caso casos[] = {
        {"AllThree", false, "", false, "Text1"},
        {"GroupingAndDrops", false, "25", false, "imgAgrupamiento"},
        {"DropsOnly", true, "25", false, "imgCaida"},
        {"LengthZero", true, "0", true, "Text1"},
    };
    auto* siguiente = En<QWidget>(k19, QStringLiteral("imgSiguiente"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The focus waits on Siguiente, so that no box is filled by leaving it.
        foco::Esperar_En(siguiente);
        General::BT().bolAgrupamientoTipo1BT = c.agrupamiento;
        General::BT().bolCaidaTensionTipo1BT = c.caida;
        En<QLineEdit>(k19, QStringLiteral("Text1"))->setText(QString::fromLatin1(c.longitud));
        g.mensajes.clear();
        foco::Pulsar(siguiente);
        EXPECT_EQ(g.mensajes.size(), 1u);
        ASSERT_NE(Cargada(k19), nullptr);
        EXPECT_TRUE(foco::Enfocado(En<QWidget>(k19, QString::fromLatin1(c.foco))));
    }
}

TEST_F(Pantalla20, EmptyLengthMessageEndsWithAFullStop) {
    ASSERT_NE(Abrir(k20), nullptr);
    General::BT().bolAgrupamientoTipo2BT = true;
    General::BT().bolCaidaTensionTipo2BT = true;
    Clic(k20, "imgAgrupamiento");
    Aceptar_Agrupamiento();
    Clic(k20, "imgSiguiente");
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Ingrese la longitud del conductor.") + kSalto);
}

TEST_F(Pantalla19, LengthNotAboveZeroIsRefused) {
    ASSERT_NE(Abrir(k19), nullptr);
    Clic(k19, "imgAgrupamiento");
    Aceptar_Agrupamiento();
    Completar(k19, QString());
    QLineEdit* t = En<QLineEdit>(k19, QStringLiteral("Text1"));
    // A box left empty becomes zero with two decimals when the focus leaves.
    Salir_De(t);
    EXPECT_EQ(t->text(), QStringLiteral("0,00"));
    for (const QString& texto : {QStringLiteral("0,00"), QStringLiteral("0"), QStringLiteral("abc")}) {
        SCOPED_TRACE(texto.toStdString());
        g.mensajes.clear();
        t->setText(texto);
        Clic(k19, "imgSiguiente");
        ASSERT_EQ(g.mensajes.size(), 1u);
        EXPECT_EQ(g.mensajes[0].texto,
                  QStringLiteral("La longitud del conductor debe ser un valor mayor a 0.") + kSalto);
    }
    // A length typed with the separator shows two decimals once left.
    t->setText(QStringLiteral("12,5"));
    Salir_De(t);
    EXPECT_EQ(t->text(), QStringLiteral("12,50"));
}

// --- hand-over ------------------------------------------------------------------------------------------

TEST_F(Pantalla19, SiguienteHandsTheConditionsToTheEngineInOrder) {
    Metodo(QStringLiteral("4.1"), QStringLiteral("K"));
    Cable(QStringLiteral("PEE3X"), 4, QStringLiteral("CA4C"), true);
    General::BT().bolCalculoMecanicoBT = true;
    ASSERT_NE(Abrir(k19), nullptr);
    En<QComboBox>(k19, QStringLiteral("Combo1"))->setCurrentIndex(3);  // 25
    En<QCheckBox>(k19, QStringLiteral("Check1"))->setChecked(true);
    En<QComboBox>(k19, QStringLiteral("Combo2"))->setCurrentIndex(1);  // 2 per phase
    En<QRadioButton>(k19, QStringLiteral("Option1(2)"))->click();
    En<QComboBox>(k19, QStringLiteral("Combo4"))->setCurrentIndex(1);  // 0,6 m/s
    En<QComboBox>(k19, QStringLiteral("Combo5"))->setCurrentIndex(2);  // 1500
    En<QCheckBox>(k19, QStringLiteral("Check2"))->setChecked(true);
    Completar(k19, QStringLiteral("12,5"));
    Motor()->llamadas.clear();
    Siguiente_Sin_Oferta(k19);
    ASSERT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();

    // A pre-assembled bundle on a four-wire supply: the neutral is part of
    // the bundle, so it follows the phase count.
    EXPECT_EQ(Motor()->Secuencia(), (std::vector<std::string>{"TAMB=25", "SOL=-1", "LCON=12.5", "NCSL=2", "NCSN=2",
                                                              "AsignacionLinea=3", "H=1500", "VEVI=0.6"}));
    const auto& v = Calculos::BT();
    EXPECT_EQ(v.intTemperaturaAmbienteBT, 25);
    EXPECT_TRUE(v.bolSolBT);
    EXPECT_DOUBLE_EQ(v.dblLongitudBT, 12.5);
    EXPECT_EQ(v.intConductoresFaseBT, 2);
    EXPECT_EQ(v.intConductoresNeutroBT, 2);
    EXPECT_EQ(v.intFactorHBT, 1500);
    EXPECT_DOUBLE_EQ(v.dblVelocidadVientoBT, 0.6);
    EXPECT_TRUE(General::BT().bolEficienciaEnergeticaBT);
    EXPECT_EQ(FrmBTPantallaCondiciones::dblText1(Tendido::Aire), 12.5);

    // Forward to the section result, which is told where it came from and
    // where it leads: mechanics before efficiency.
    EXPECT_EQ(Cargada(k19), nullptr);
    ASSERT_NE(Cargada(k25), nullptr);
    EXPECT_EQ(asistente::Objeto_Pantalla(k25).strfrmAnterior, k19);
    EXPECT_EQ(asistente::Objeto_Pantalla(k25).strfrmSiguiente, QStringLiteral("frmBTPantalla24"));
    EXPECT_TRUE(Pantalla(k19).bolVisitado);
    EXPECT_FALSE(Pantalla(k19).bolCargarBD);
    EXPECT_EQ(General::BT().strDireccionBT, General::kAvanzar);
    const auto& e = Pantalla(k19);
    EXPECT_EQ(e.Valor(QStringLiteral("Check1")), 1);
    EXPECT_EQ(e.Valor(QStringLiteral("Combo1")), 3);
    EXPECT_EQ(e.Valor(QStringLiteral("Option1")), 2);
    EXPECT_EQ(e.Valor(QStringLiteral("Combo5")), 2);
}

TEST_F(Pantalla19, NextScreenOfTheSectionResultFollowsMechanicsAndEfficiency) {
    struct Caso {
        bool mecanico;
        bool eficiencia;
        const char* siguiente;
    };
    const Caso casos[] = {{true, true, "frmBTPantalla24"},
                          {true, false, "frmBTPantalla24"},
                          {false, true, "frmBTPantalla23"},
                          {false, false, "frmBTPantallaPreciosCables"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.siguiente);
        General::BT().bolCalculoMecanicoBT = c.mecanico;
        ASSERT_NE(Abrir(k19), nullptr);
        En<QCheckBox>(k19, QStringLiteral("Check2"))->setChecked(c.eficiencia);
        Clic(k19, "imgAgrupamiento");
        Aceptar_Agrupamiento();
        Completar(k19, QStringLiteral("100"));
        Clic(k19, "imgSiguiente");
        EXPECT_EQ(asistente::Objeto_Pantalla(k25).strfrmSiguiente, QString::fromLatin1(c.siguiente));
        Siguiente_Caso();
    }
}

struct CasoConductores {
    const char* cable;
    int nucleos;
    const char* alimentacion;
    bool fase;    // phase list enabled
    bool neutro;  // neutral list enabled
    // What Siguiente sends with "3" chosen in each enabled list.
    const char* ncsl;  // "" none
    const char* ncsn;
    int faseBT;
    int neutroBT;
};

TEST_F(Pantalla19, SubConductorListsFollowTheCableAndTheSupply) {
    const CasoConductores casos[] = {
        {"KLDQ1C", 1, "CA4C", true, true, "3", "3", 3, 3},    // single-core on four wires: own neutral count
        {"KLDQ4C", 4, "CA4C", true, false, "3", "3", 3, 3},   // neutral in the same cable: follows the phase
        {"KLDQ1C", 1, "CA2C", true, false, "3", "", 3, -1},   // two wires: no neutral count is sent
        {"KLDQ3C", 3, "CA3C", true, false, "3", "3", 3, 3},   // no neutral list, the cores follow the phase
        {"VNL750", 1, "CA2C", false, false, "1", "1", 1, 1},  // wires: one conductor, whatever shown
        {"NMB750", 1, "CA4C", false, false, "1", "1", 1, 1},
        {"HDK4", 4, "CA4C", false, false, "1", "1", 1, 1},
        {"GMX2", 2, "CC2C", false, false, "1", "1", 1, 1},
        {"vnl750", 1, "CA4C", true, true, "3", "3", 3, 3},  // the code test is exact
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cable) + " " + c.alimentacion);
        Calculos::BT().intConductoresNeutroBT = -1;
        Cable(QString::fromLatin1(c.cable), static_cast<qint16>(c.nucleos), QString::fromLatin1(c.alimentacion));
        ASSERT_NE(Abrir(k19), nullptr);
        QComboBox* fase = En<QComboBox>(k19, QStringLiteral("Combo2"));
        QComboBox* neutro = En<QComboBox>(k19, QStringLiteral("Combo3"));
        EXPECT_EQ(fase->isEnabled(), c.fase);
        EXPECT_EQ(neutro->isEnabled(), c.neutro);
        // Disabled lists still show their entry.
        EXPECT_EQ(fase->currentText(), QStringLiteral("1"));
        if (c.fase) fase->setCurrentIndex(2);
        if (c.neutro) neutro->setCurrentIndex(2);
        Clic(k19, "imgAgrupamiento");
        Aceptar_Agrupamiento();
        Completar(k19, QStringLiteral("10"));
        Motor()->llamadas.clear();
        Siguiente_Sin_Oferta(k19);
        EXPECT_EQ(Motor()->Ultimo("NCSL"), c.ncsl);
        EXPECT_EQ(Motor()->Ultimo("NCSN"), c.ncsn);
        EXPECT_EQ(Calculos::BT().intConductoresFaseBT, c.faseBT);
        EXPECT_EQ(Calculos::BT().intConductoresNeutroBT, c.neutroBT);
        Siguiente_Caso();
    }
}

TEST_F(Pantalla19, WindAndFactorHRowsAppearOnlyWhereTheyApply) {
    struct Caso {
        const char* numero;
        bool preensamblado;
        bool viento;
        bool factorH;
    };
    const Caso casos[] = {{"4.1", true, true, true},
                          {"4.3", false, false, true},
                          {"4.6", false, false, false},
                          {"4.9", true, true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        Metodo(QString::fromLatin1(c.numero), QStringLiteral("A"));
        Cable(QStringLiteral("KLDQ3C"), 3, QStringLiteral("CA3C"), c.preensamblado);
        Calculos::BT().dblVelocidadVientoBT = 9;
        Calculos::BT().bolVientoPedidoBT = !c.viento;  // as an earlier calculation left it
        Calculos::BT().intFactorHBT = 9;
        ASSERT_NE(Abrir(k19), nullptr);
        for (const char* n : {"Label14", "Combo4", "Label15"})
            EXPECT_EQ(!Cargada(k19)->findChild<QWidget*>(QString::fromLatin1(n))->isHidden(), c.viento) << n;
        for (const char* n : {"Label16", "Combo5"})
            EXPECT_EQ(!Cargada(k19)->findChild<QWidget*>(QString::fromLatin1(n))->isHidden(), c.factorH) << n;
        Completar(k19, QStringLiteral("10"));
        Clic(k19, "imgAgrupamiento");
        Aceptar_Agrupamiento();
        Motor()->llamadas.clear();
        Siguiente_Sin_Oferta(k19);
        EXPECT_EQ(Motor()->Fijado("VEVI"), c.viento);
        EXPECT_EQ(Motor()->Fijado("H"), c.factorH);
        EXPECT_EQ(Calculos::BT().dblVelocidadVientoBT, c.viento ? 0.6 : 9);
        // The report states the wind only when this screen asked for it.
        EXPECT_EQ(Calculos::BT().bolVientoPedidoBT, c.viento);
        EXPECT_EQ(Calculos::BT().intFactorHBT, c.factorH ? 500 : 9);
        Siguiente_Caso();
    }
}

// The sun tick is asked only where the method takes a solar factor: the
// single cable in air (4.1) and the bundle (4.3). Elsewhere it shows clear
// and disabled, also over a tick kept from an earlier visit, and the engine
// is told there is no sun.
TEST_F(Pantalla19, SunIsAskedOnlyWhereTheMethodTakesASolarFactor) {
    struct Caso {
        const char* numero;
        bool preguntado;
    };
    for (const Caso& c : {Caso{"4.1", true}, Caso{"4.3", true}, Caso{"4.6", false}, Caso{"4.9", false}}) {
        SCOPED_TRACE(c.numero);
        Metodo(QString::fromLatin1(c.numero), QStringLiteral("A"));
        Pantalla(k19).bolVisitado = true;
        Pantalla(k19).Asignar(QStringLiteral("Check1"), 1);
        Calculos::BT().bolSolBT = true;  // as an earlier calculation left it
        ASSERT_NE(Abrir(k19), nullptr);
        auto* sol = En<QCheckBox>(k19, QStringLiteral("Check1"));
        EXPECT_FALSE(sol->isHidden());
        EXPECT_EQ(sol->isEnabled(), c.preguntado);
        EXPECT_EQ(sol->isChecked(), c.preguntado);
        // The caption is greyed with its box, so the row reads as not asked.
        int leyendas = 0;
        for (QLabel* l : Cargada(k19)->findChildren<QLabel*>())
            if (l->text().contains(QStringLiteral("radiación directa del sol"))) {
                ++leyendas;
                EXPECT_EQ(l->isEnabled(), c.preguntado);
            }
        EXPECT_EQ(leyendas, 1);
        Completar(k19, QStringLiteral("10"));
        Clic(k19, "imgAgrupamiento");
        Aceptar_Agrupamiento();
        Motor()->llamadas.clear();
        Siguiente_Sin_Oferta(k19);
        ASSERT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();
        // SI is -1, NO is 0.
        EXPECT_EQ(Motor()->Ultimo("SOL"), c.preguntado ? "-1" : "0");
        EXPECT_EQ(Calculos::BT().bolSolBT, c.preguntado);
        EXPECT_EQ(Pantalla(k19).Valor(QStringLiteral("Check1")), c.preguntado ? 1 : 0);
        Siguiente_Caso();
    }
}

TEST_F(Pantalla20, SiguienteHandsGroundConditionsAndNamesItselfToTheSectionResult) {
    ASSERT_NE(Abrir(k20), nullptr);
    En<QComboBox>(k20, QStringLiteral("Combo1"))->setCurrentIndex(4);  // 35 °C
    En<QComboBox>(k20, QStringLiteral("Combo2"))->setCurrentIndex(3);  // 2,5 K·m/W
    En<QRadioButton>(k20, QStringLiteral("Option1(1)"))->click();
    Clic(k20, "imgAgrupamiento");
    Aceptar_Agrupamiento();
    Completar(k20, QStringLiteral("250"));
    Motor()->llamadas.clear();
    Calculos::BT().bolVientoPedidoBT = true;  // left by an earlier overhead bundle
    Siguiente_Sin_Oferta(k20);
    ASSERT_TRUE(g.mensajes.empty());
    EXPECT_FALSE(Calculos::BT().bolVientoPedidoBT);
    // A four-core cable on four wires: no neutral list, the neutral follows
    // the phase; no Factor H for calculation 4.4.
    EXPECT_EQ(Motor()->Secuencia(),
              (std::vector<std::string>{"TTER=35", "RTER=250", "LCON=250", "NCSL=1", "NCSN=1", "AsignacionLinea=2"}));
    EXPECT_DOUBLE_EQ(Calculos::BT().dblTemperaturaTerrenoBT, 35);
    EXPECT_EQ(Calculos::BT().intResistividadTerrenoBT, 250);
    EXPECT_FALSE(General::BT().bolEficienciaEnergeticaBT);
    EXPECT_EQ(asistente::Objeto_Pantalla(k25).strfrmAnterior, k20);
    EXPECT_EQ(asistente::Objeto_Pantalla(k25).strfrmSiguiente, QStringLiteral("frmBTPantallaPreciosCables"));
    EXPECT_EQ(FrmBTPantallaCondiciones::dblText1(Tendido::Enterrado), 250.0);
    EXPECT_EQ(FrmBTPantallaCondiciones::dblText1(Tendido::Aire), std::nullopt);
}

TEST_F(Pantalla20, SectionResultIsToldTheScreenOfTheLayingKind) {
    General::BT().strTipoTendidoBT = QStringLiteral("Tipo1");
    ASSERT_NE(Abrir(k20), nullptr);
    Clic(k20, "imgAgrupamiento");
    Aceptar_Agrupamiento();
    Completar(k20, QStringLiteral("10"));
    Siguiente_Sin_Oferta(k20);
    EXPECT_EQ(asistente::Objeto_Pantalla(k25).strfrmAnterior, k19);
}

TEST_F(Pantalla19, UnknownNextScreenKeepsTheScreen) {
    ASSERT_NE(Abrir(k19), nullptr);
    asistente::Objeto_Pantalla(k19).strfrmSiguiente = QStringLiteral("frmBTPantallaXX");
    Clic(k19, "imgAgrupamiento");
    Aceptar_Agrupamiento();
    Completar(k19, QStringLiteral("10"));
    Siguiente_Sin_Oferta(k19);
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Se ha producido un error; la pantalla no existe."));
    EXPECT_NE(Cargada(k19), nullptr);
    EXPECT_FALSE(Pantalla(k19).bolVisitado);
}

// --- dialogs, help, cancel ---------------------------------------------------------------------------------

TEST_F(Pantalla19, DropButtonTellsTheDialogWhoOpenedIt) {
    ASSERT_NE(Abrir(k19), nullptr);
    Clic(k19, "imgCaida");
    EXPECT_EQ(DialogoCaida::Aperturas(), QStringList{QStringLiteral("Tipo1")});
    asistente::Descargar(Cargada(kCaida));
    asistente::Descargar(Cargada(k19));
    Procesar_Borrados();
    ASSERT_NE(Abrir(k20), nullptr);
    Clic(k20, "imgCaida");
    EXPECT_EQ(DialogoCaida::Aperturas(), (QStringList{QStringLiteral("Tipo1"), QStringLiteral("Tipo2")}));
}

TEST_F(Pantalla19, HelpIconsOpenTheirTopics) {
    ASSERT_NE(Abrir(k19), nullptr);
    EXPECT_EQ(En<BotonImagen>(k19, QStringLiteral("ImgHelp(11)"))->toolTip(), QStringLiteral("Agrupamiento"));
    EXPECT_EQ(En<BotonImagen>(k19, QStringLiteral("ImgHelp(1)"))->toolTip(), QStringLiteral("Temperatura Ambiente"));
    EXPECT_EQ(En<BotonImagen>(k19, QStringLiteral("ImgHelp(2)"))->toolTip(),
              QStringLiteral("Subconductores en Paralelo"));
    EXPECT_EQ(En<BotonImagen>(k19, QStringLiteral("ImgHelp(3)"))->toolTip(),
              QStringLiteral("Subconductores en Parelelo Neutro"));
    EXPECT_EQ(En<BotonImagen>(k19, QStringLiteral("ImgHelp(4)"))->toolTip(), QStringLiteral("Asignación de Línea"));
    asistente::Descargar(Cargada(k19));
    Procesar_Borrados();
    ASSERT_NE(Abrir(k20), nullptr);
    EXPECT_EQ(En<BotonImagen>(k20, QStringLiteral("ImgHelp(10)"))->toolTip(),
              QStringLiteral("Temperatura del Terreno"));
    EXPECT_EQ(En<BotonImagen>(k20, QStringLiteral("ImgHelp(5)"))->toolTip(),
              QStringLiteral("Rsistividad Térmica de Terreno"));
    EXPECT_EQ(En<BotonImagen>(k20, QStringLiteral("ImgHelp(11)"))->toolTip(), QStringLiteral("Agrupamiento"));
}

TEST_F(Pantalla19, CancelarEndsTheCalculationAndClosesItsDialogs) {
    ASSERT_NE(Abrir(k19), nullptr);
    Clic(k19, "imgAgrupamiento");
    ASSERT_NE(Dialogo(), nullptr);
    // The screen waits for its dialog: a click on its Cancelar does nothing.
    Clic(k19, "imgCancelar");
    ASSERT_NE(Cargada(k19), nullptr);
    // Ending the wizard (as the screen's Cancelar does) closes the dialog.
    Cargada(k19)->imgCancelar_Click();
    Procesar_Borrados();
    EXPECT_EQ(Cargada(k19), nullptr);
    EXPECT_EQ(Dialogo(), nullptr);
    EXPECT_EQ(Calculos::objCalculoBT, nullptr);
    EXPECT_FALSE(Formularios::Hay_Pantalla_Marcada(Formularios::Nivel::BT));
    EXPECT_EQ(General::BT().intAgrupamientoMultiple, 0);
}

// --- restore ------------------------------------------------------------------------------------------------

TEST_F(Pantalla19, AnteriorKeepsWhatWasTypedForTheNextVisit) {
    // The single cable in air: a method that asks the sun.
    Metodo(QStringLiteral("4.1"), QStringLiteral("K"));
    ASSERT_NE(Abrir(k19), nullptr);
    En<QComboBox>(k19, QStringLiteral("Combo1"))->setCurrentIndex(10);
    En<QCheckBox>(k19, QStringLiteral("Check1"))->setChecked(true);
    En<QRadioButton>(k19, QStringLiteral("Option1(1)"))->click();
    En<QLineEdit>(k19, QStringLiteral("Text1"))->setText(QStringLiteral("12,5"));
    const size_t antes = Motor()->llamadas.size();
    Clic(k19, "imgAnterior");
    ASSERT_NE(Cargada(k17), nullptr);
    EXPECT_EQ(Cargada(k19), nullptr);
    EXPECT_EQ(General::BT().strDireccionBT, General::kRetroceder);
    EXPECT_EQ(Motor()->llamadas.size(), antes);  // nothing to the engine
    EXPECT_TRUE(Pantalla(k19).bolVisitado);

    // Shown again: the kept values; the length in the form leaving its box
    // gives it.
    asistente::Descargar(Cargada(k17));
    Procesar_Borrados();
    General::BT().strDireccionBT = General::kAvanzar;
    ASSERT_NE(Abrir(k19), nullptr);
    EXPECT_EQ(En<QComboBox>(k19, QStringLiteral("Combo1"))->currentText(), QStringLiteral("60"));
    EXPECT_TRUE(En<QCheckBox>(k19, QStringLiteral("Check1"))->isChecked());
    EXPECT_TRUE(En<QRadioButton>(k19, QStringLiteral("Option1(1)"))->isChecked());
    EXPECT_EQ(En<QLineEdit>(k19, QStringLiteral("Text1"))->text(), QStringLiteral("12,50"));
    EXPECT_TRUE(En<QLabel>(k19, QStringLiteral("LblAgrupamiento"))->text().isEmpty());

    // A box emptied and left with Anterior comes back empty.
    En<QLineEdit>(k19, QStringLiteral("Text1"))->clear();
    Clic(k19, "imgAnterior");
    asistente::Descargar(Cargada(k17));
    Procesar_Borrados();
    ASSERT_NE(Abrir(k19), nullptr);
    EXPECT_EQ(En<QLineEdit>(k19, QStringLiteral("Text1"))->text(), QString());
    EXPECT_EQ(FrmBTPantallaCondiciones::dblText1(Tendido::Aire), std::nullopt);
}

TEST_F(Pantalla20, KeptVisitWithoutAnyLengthShowsAnEmptyBox) {
    Pantalla(k20).bolVisitado = true;
    ASSERT_NE(Abrir(k20), nullptr);
    EXPECT_EQ(En<QLineEdit>(k20, QStringLiteral("Text1"))->text(), QString());
}

class Proyecto19 : public Pantalla19 {
protected:
    void Crear(const std::string& filas) {
        ASSERT_TRUE(tmp.CrearBase("Proyectos.db",
                                  "CREATE TABLE DatosPorCalculo (CalculoId INTEGER, FormularioId TEXT, DatoId TEXT, "
                                  "Valor TEXT);" +
                                      filas));
        General::BT().intCalculoIdBT = 12;
        Pantalla(k19).bolVisitado = true;
        Pantalla(k19).bolCargarBD = true;
    }
    testsupport::CarpetaTemporal tmp{{"Cables.db"}};
};

TEST_F(Proyecto19, ReopenedCalculationFillsTheControlsAndReadsTheSavedDialogs) {
    Crear(
        "INSERT INTO DatosPorCalculo VALUES (12, 'frmBTPantalla19', 'Check1', '1');"
        "INSERT INTO DatosPorCalculo VALUES (12, 'frmBTPantalla19', 'Check2', '1');"
        "INSERT INTO DatosPorCalculo VALUES (12, 'frmBTPantalla19', 'Combo1', '4');"
        "INSERT INTO DatosPorCalculo VALUES (12, 'frmBTPantalla19', 'Combo2', '9');"  // no such entry: skipped
        "INSERT INTO DatosPorCalculo VALUES (12, 'frmBTPantalla19', 'Combo5', '1');"
        "INSERT INTO DatosPorCalculo VALUES (12, 'frmBTPantalla19', 'Option1', '2');"
        "INSERT INTO DatosPorCalculo VALUES (12, 'frmBTPantalla19', 'Text1', '37,5');"
        "INSERT INTO DatosPorCalculo VALUES (12, 'frmBTPantalla19', 'Otro', '1');"
        "INSERT INTO DatosPorCalculo VALUES (11, 'frmBTPantalla19', 'Combo1', '0');"
        "INSERT INTO DatosPorCalculo VALUES (12, 'frmBTPantalla21', 'Option1', '0');"
        "INSERT INTO DatosPorCalculo VALUES (12, 'frmBTPantallaCaidaTensionAdmisible', 'Text1', '3');"
        "INSERT INTO DatosPorCalculo VALUES (12, 'frmBTPantallaCaidaTensionAdmisible', 'Text2', '8,5');");
    Motor()->llamadas.clear();
    ASSERT_NE(Abrir(k19), nullptr);
    EXPECT_TRUE(g.mensajes.empty());
    // Conduits take no solar factor: the saved sun tick never counted.
    EXPECT_FALSE(En<QCheckBox>(k19, QStringLiteral("Check1"))->isChecked());
    EXPECT_FALSE(En<QCheckBox>(k19, QStringLiteral("Check1"))->isEnabled());
    EXPECT_TRUE(En<QCheckBox>(k19, QStringLiteral("Check2"))->isChecked());
    EXPECT_TRUE(General::BT().bolEficienciaEnergeticaBT);  // through the tick's handler
    EXPECT_EQ(En<QComboBox>(k19, QStringLiteral("Combo1"))->currentText(), QStringLiteral("30"));
    EXPECT_EQ(En<QComboBox>(k19, QStringLiteral("Combo2"))->currentIndex(), 0);
    EXPECT_TRUE(En<QRadioButton>(k19, QStringLiteral("Option1(2)"))->isChecked());
    EXPECT_EQ(Pantalla(k19).Valor(QStringLiteral("Option1")), 2);
    EXPECT_EQ(En<QLineEdit>(k19, QStringLiteral("Text1"))->text(), QStringLiteral("37,50"));

    // The grouping dialog will read its saved rows; both screens' grouping
    // and drop data count as given; the drops reach the engine at once.
    EXPECT_FALSE(Pantalla(k21).bolVisitado);
    EXPECT_TRUE(Pantalla(k21).bolCargarBD);
    EXPECT_TRUE(General::BT().bolAgrupamientoTipo1BT);
    EXPECT_TRUE(General::BT().bolAgrupamientoTipo2BT);
    EXPECT_TRUE(General::BT().bolCaidaTensionTipo1BT);
    EXPECT_TRUE(General::BT().bolCaidaTensionTipo2BT);
    EXPECT_EQ(Motor()->Secuencia(), (std::vector<std::string>{"DUL=3", "DUAR=8.5"}));
    EXPECT_DOUBLE_EQ(Calculos::BT().dblCaidaTensionBT, 3);
    EXPECT_DOUBLE_EQ(Calculos::BT().dblCaidaTensionArranqueBT, 8.5);

    // Siguiente hands over what the rows gave (the dialog was not opened from
    // this visit: the first Siguiente offers it, and closing it unaccepted
    // leaves the grouping the rows gave).
    Clic(k19, "imgSiguiente");
    ASSERT_NE(Dialogo(), nullptr);
    asistente::Descargar(Dialogo());
    Procesar_Borrados();
    Clic(k19, "imgSiguiente");
    EXPECT_TRUE(g.mensajes.empty());
    EXPECT_DOUBLE_EQ(Calculos::BT().dblLongitudBT, 37.5);
    EXPECT_EQ(Motor()->Ultimo("AsignacionLinea"), "3");
    EXPECT_FALSE(Pantalla(k19).bolCargarBD);
}

TEST_F(Proyecto19, WithoutSavedDropsTheDropsMustBeGivenAgain) {
    Crear(
        "INSERT INTO DatosPorCalculo VALUES (12, 'frmBTPantalla19', 'Combo1', '4');"
        "INSERT INTO DatosPorCalculo VALUES (12, 'frmBTPantallaCaidaTensionAdmisible', 'Text1', 'x');");
    // A drop row that is no number: the global keeps its value, which goes to
    // the engine; with no grouping rows nothing changes for the grouping.
    Calculos::BT().dblCaidaTensionBT = 4;
    Pantalla(kCaida).bolVisitado = true;
    Motor()->llamadas.clear();
    ASSERT_NE(Abrir(k19), nullptr);
    EXPECT_EQ(Motor()->Secuencia(), (std::vector<std::string>{"DUL=4"}));
    EXPECT_TRUE(General::BT().bolCaidaTensionTipo1BT);
    EXPECT_FALSE(Pantalla(k21).bolCargarBD);
    EXPECT_FALSE(General::BT().bolAgrupamientoTipo1BT);
    asistente::Descargar(Cargada(k19));
    Procesar_Borrados();

    {
        tdb::Connection c;
        ASSERT_TRUE(c.open(tmp.path() / "Proyectos.db", tdb::OpenMode::ReadWrite));
        ASSERT_TRUE(c.execute("DELETE FROM DatosPorCalculo WHERE FormularioId = 'frmBTPantallaCaidaTensionAdmisible'"));
    }
    Pantalla(k19).bolCargarBD = true;
    ASSERT_NE(Abrir(k19), nullptr);
    EXPECT_FALSE(General::BT().bolCaidaTensionTipo1BT);
    EXPECT_FALSE(General::BT().bolCaidaTensionTipo2BT);
    EXPECT_FALSE(Pantalla(kCaida).bolVisitado);
    EXPECT_FALSE(Pantalla(kCaida).bolCargarBD);
}

TEST_F(Proyecto19, MissingProjectDatabaseLeavesTheLoadValuesAndCountsDialogsAsSaved) {
    // No Proyectos.db in the program folder: the access procedures report
    // the failures; the saved-dialog tests then count as rows found.
    General::BT().intCalculoIdBT = 12;
    Pantalla(k19).bolVisitado = true;
    Pantalla(k19).bolCargarBD = true;
    ASSERT_NE(Abrir(k19), nullptr);
    EXPECT_FALSE(g.mensajes.empty());
    EXPECT_EQ(En<QComboBox>(k19, QStringLiteral("Combo1"))->currentIndex(), 0);
    EXPECT_TRUE(Pantalla(k21).bolCargarBD);
    EXPECT_TRUE(General::BT().bolCaidaTensionTipo1BT);
}

// A calculation saved with the sun ticked reopens ticked where the sun was
// part of its figures, and clear where it never was.
TEST_F(Proyecto19, ASavedSunTickReopensOnlyWhereTheMethodUsesIt) {
    Crear(
        "INSERT INTO DatosPorCalculo VALUES (12, 'frmBTPantalla19', 'Check1', '1');"
        "INSERT INTO DatosPorCalculo VALUES (12, 'frmBTPantalla19', 'Text1', '20');"
        "INSERT INTO DatosPorCalculo VALUES (12, 'frmBTPantallaCaidaTensionAdmisible', 'Text1', '3');");
    for (const auto& [numero, preguntado] : {std::pair{"4.3", true}, std::pair{"4.9", false}}) {
        SCOPED_TRACE(numero);
        Metodo(QString::fromLatin1(numero), QStringLiteral("A"));
        ASSERT_NE(Abrir(k19), nullptr);
        auto* sol = En<QCheckBox>(k19, QStringLiteral("Check1"));
        EXPECT_EQ(sol->isEnabled(), preguntado);
        EXPECT_EQ(sol->isChecked(), preguntado);
        General::BT().bolAgrupamientoTipo1BT = true;
        Clic(k19, "imgAgrupamiento");
        Aceptar_Agrupamiento();
        Motor()->llamadas.clear();
        Siguiente_Sin_Oferta(k19);
        ASSERT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();
        EXPECT_EQ(Motor()->Ultimo("SOL"), preguntado ? "-1" : "0");
        Siguiente_Caso();
        Pantalla(k19).bolVisitado = true;
        Pantalla(k19).bolCargarBD = true;
    }
}

}  // namespace
