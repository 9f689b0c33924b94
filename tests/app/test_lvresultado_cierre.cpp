// The closing steps of the low-voltage wizard: the cable prices step
// (frmBTPantallaPreciosCables), the data report (frmBTPantalla26) and the
// final screen (frmBTPantalla27), driven offscreen by their control names.

#include <QGroupBox>
#include <map>

#include "../engine/LineaRealista.h"
#include "frmprecioscables.h"
#include "frmprintpreview.h"
#include "notices.h"
#include "test_lvresultado_comun.h"
#include "ventanas.h"

namespace {

using lvr::MotorFalso;

const QString kPrecios = QStringLiteral("frmBTPantallaPreciosCables");
const QString k26 = QStringLiteral("frmBTPantalla26");
const QString k27 = QStringLiteral("frmBTPantalla27");

// --- cable prices step -------------------------------------------------------------------

class LvPrecios : public lvr::Pasos {
protected:
    void SetUp() override {
        Pasos::SetUp();
        Falso();
        Calculos::BT().strCableBT = QStringLiteral("PEE3X");
    }
    PantallaAsistente* Abrir() {
        return Mostrar(kPrecios, QStringLiteral("frmBTPantalla25"), QStringLiteral("frmBTPantalla26"));
    }
    QTableWidget* Grilla() { return Control<QTableWidget>(QStringLiteral("mfgPreciosCables")); }
    QLineEdit* Texto() { return Control<QLineEdit>(QStringLiteral("Text1")); }
    testsupport::CarpetaTemporal tmp{{"Cables.db"}};
};

TEST_F(LvPrecios, ListOfTheChosenCableWithTheFirstRowSelected) {
    Abrir();
    EXPECT_TRUE(grabador.mensajes.empty());
    QTableWidget* g = Grilla();
    ASSERT_EQ(g->columnCount(), 5);
    ASSERT_EQ(g->rowCount(), 5);
    for (int r = 0; r < g->rowCount(); ++r) EXPECT_EQ(Celda(g, r, 1), QStringLiteral("PEE3X"));
    EXPECT_EQ(Celda(g, 0, 3), QStringLiteral("25"));
    EXPECT_EQ(g->currentRow(), 0);
    EXPECT_EQ(Texto()->text(), Celda(g, 0, 4));
    EXPECT_EQ(Control<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("Precio por metro del cable"));
}

TEST_F(LvPrecios, ActualizarWritesTheCurrentRow) {
    Abrir();
    QTableWidget* g = Grilla();
    // A keyboard move chooses the row: its price and, on Actualizar, its section.
    g->setCurrentCell(1, 1);
    EXPECT_EQ(Texto()->text(), Celda(g, 1, 4));
    const auto otra = lvr::Precios(QStringLiteral("PEE3X"), 25);
    // The text shown in the cell: nothing written, nothing said.
    Clic("imgActualizar");
    EXPECT_TRUE(grabador.mensajes.empty());
    // A text that differs only in form counts as a change.
    const QString forma = Celda(g, 1, 4) + QStringLiteral("0");
    Texto()->setText(forma);
    Clic("imgActualizar");
    EXPECT_EQ(Celda(g, 1, 4), forma);
    Texto()->setText(QStringLiteral("12,5"));
    Clic("imgActualizar");
    EXPECT_EQ(lvr::Precios(QStringLiteral("PEE3X"), 35), std::vector<double>{12.5});
    EXPECT_EQ(Celda(g, 1, 4), QStringLiteral("12,5"));
    EXPECT_EQ(lvr::Precios(QStringLiteral("PEE3X"), 25), otra);
    // Zero shows "0".
    Texto()->setText(QStringLiteral("0,00"));
    Clic("imgActualizar");
    EXPECT_EQ(lvr::Precios(QStringLiteral("PEE3X"), 35), std::vector<double>{0});
    EXPECT_EQ(Celda(g, 1, 4), QStringLiteral("0"));
    // An empty box asks for a price.
    Texto()->clear();
    Clic("imgActualizar");
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto, QStringLiteral("Ingrese el precio por metro del cable."));
    EXPECT_EQ(grabador.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(grabador.mensajes[0].titulo, QStringLiteral("MoltrenTarvix2"));  // no title given
}

TEST_F(LvPrecios, FractionalSectionsAreWrittenWithTheirValue) {
    Calculos::BT().strCableBT = QStringLiteral("GMX2");
    Abrir();
    QTableWidget* g = Grilla();
    int fila = -1;
    for (int r = 0; r < g->rowCount(); ++r)
        if (Celda(g, r, 3) == QStringLiteral("2,5")) fila = r;
    ASSERT_GE(fila, 0);
    const auto p15 = lvr::Precios(QStringLiteral("GMX2"), 1.5);
    g->setCurrentCell(fila, 1);
    Texto()->setText(QStringLiteral("3,25"));
    Clic("imgActualizar");
    EXPECT_EQ(lvr::Precios(QStringLiteral("GMX2"), 2.5), std::vector<double>{3.25});
    EXPECT_EQ(lvr::Precios(QStringLiteral("GMX2"), 1.5), p15);
}

TEST_F(LvPrecios, ACableWithoutRowsDisablesThePriceButGoesOn) {
    Calculos::BT().strCableBT = QStringLiteral("NOEXISTE'X");
    Abrir();
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto,
              QStringLiteral("No hay cables disponibles para la combinacion seleccionada."));
    EXPECT_EQ(Grilla()->columnCount(), 0);
    EXPECT_FALSE(Texto()->isEnabled());
    EXPECT_FALSE(Control<QWidget>(QStringLiteral("imgActualizar"))->isEnabled());
    Clic("imgSiguiente");
    EXPECT_EQ(Nombre_Actual(), k26);
    EXPECT_EQ(asistente::Objeto_Pantalla(k26).strfrmAnterior, kPrecios);
    EXPECT_EQ(asistente::Objeto_Pantalla(k26).strfrmSiguiente, k27);
}

TEST_F(LvPrecios, AnteriorReturnsToTheResultWhichComputesAgain) {
    auto* m = dynamic_cast<MotorFalso*>(Calculos::objCalculoBT.get());
    m->filas = {MotorFalso::Fila{25, 60, 89, 2, 0}};
    m->ideal = 25;
    General::BT().intPasoBT = 8;
    General::Guardar_Titulo_Paso(General::BT().strTitulosPasoBT, 8, QStringLiteral("Cálculo sección"));
    Abrir();
    EXPECT_EQ(General::BT().intPasoBT, 9);
    EXPECT_EQ(General::BT().strTitulosPasoBT[9], QStringLiteral("Precios de cables"));
    Clic("imgAnterior");
    EXPECT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla25"));
    EXPECT_EQ(General::BT().intPasoBT, 8);
    EXPECT_TRUE(General::BT().strTitulosPasoBT[9].isEmpty());
    EXPECT_EQ(m->calculos, 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// --- data report ---------------------------------------------------------------------------

class LvInforme : public lvr::Pasos {
protected:
    void SetUp() override {
        Pasos::SetUp();
        auto& v = Calculos::BT();
        v.strAlimentacionBT = QStringLiteral("CA3C");
        v.dblTensionRedBT = 380;
        v.strTipoProteccionBT = QStringLiteral("PRIA");
        v.dblCorrienteProteccionBT = 63;
        v.dblIccTrifasicaBT = 6;
        v.dblTiempoProteccionBT = 10;
        v.dblCorrienteCorregidaBT = 55.456;
        v.dblFactorPotenciaBT = 85;
        v.strCableBT = QStringLiteral("PEE3X");
        v.strTipoInstalacionBT = QStringLiteral("IE");
        v.intTemperaturaAmbienteBT = 40;
        v.intResistividadTerrenoBT = 120;
        v.dblTemperaturaTerrenoBT = 25;
        v.dblCaidaTensionBT = 3;
        v.dblCaidaTensionArranqueBT = 3;
        v.dblLongitudBT = 150;
        v.intConductoresFaseBT = 2;
        v.intConductoresNeutroBT = 1;
        motor = Falso();
        motor->filas = {MotorFalso::Fila{16, 50, 100, 1.234567f, 0.5f}, MotorFalso::Fila{25, 50, 130, 0.8f, 0.3f},
                        MotorFalso::Fila{35, 50, 160, 0.6f, 0.2f}};
        motor->ideal = 16;
        motor->neutro = MotorFalso::Fila{16, 20, 100, 0, 0};
    }
    PantallaAsistente* Abrir() { return Mostrar(k26, kPrecios, k27); }
    QTableWidget* Grilla(const char* n) { return Control<QTableWidget>(QString::fromLatin1(n)); }
    QStringList Columna(const char* n, int c) {
        QStringList r;
        QTableWidget* g = Grilla(n);
        for (int f = 0; g && f < g->rowCount(); ++f) r << Celda(g, f, c);
        return r;
    }
    MotorFalso* motor = nullptr;
};

TEST_F(LvInforme, SupplyAndLoadWithTheirMasks) {
    General::BT().bolMotorElectricoBT = true;  // motor data once given, the tick removed afterwards
    General::BT().bolArmonicasBT = true;
    Abrir();
    EXPECT_EQ(Columna("mfgDatosFuente", 3),
              (QStringList{"CA3C", "380,00", "PRIA", "63,00", "0,00", "6,00", "0,00", "10,00"}));
    EXPECT_EQ(Columna("mfgDatosFuente", 2), (QStringList{"--", "V", "--", "A", "kA", "kA", "kA", "ms"}));
    EXPECT_EQ(Columna("mfgDatosCarga", 3), (QStringList{"55,46", "85,00", "No", "Si"}));
    EXPECT_EQ(Grilla("mfgDatosFuente")->horizontalHeaderItem(1)->text(), QStringLiteral("Datos de la fuente"));
    EXPECT_EQ(Grilla("mfgDatosConductor")->horizontalHeaderItem(1)->text(),
              QStringLiteral("Características de diseño"));
    for (const char* n : {"mfgDatosFuente", "mfgDatosCarga", "mfgDatosConductor", "mfgDatosSeccion"})
        EXPECT_EQ(Grilla(n)->currentRow(), 0) << n;
}

// A simplified calculation asks neither the breaking capacity nor the
// network's short-circuit currents (the supply step clears them): the data
// report reads "—" for the three, in their unit's row, not 0,00.
TEST_F(LvInforme, ASimplifiedCalculationShowsNoShortCircuitFigures) {
    General::BT().bolCalculoSimplificadoBT = true;
    Calculos::BT().strNumeroCalculoBT = QStringLiteral("4.11");
    Calculos::BT().dblIccTrifasicaBT = 0;
    Abrir();
    EXPECT_EQ(Columna("mfgDatosFuente", 3), (QStringList{"CA3C", "380,00", "PRIA", "63,00", "—", "—", "—", "10,00"}));
    EXPECT_EQ(Columna("mfgDatosFuente", 2), (QStringList{"--", "V", "--", "A", "kA", "kA", "kA", "ms"}));
    // The drops it checked keep their figures: 1,234567 % in service.
    EXPECT_EQ(Celda(Grilla("mfgDatosSeccion"), 0, 4), QStringLiteral("1,23457"));
}

TEST_F(LvInforme, DesignRowsByLayingAndMotor) {
    struct Caso {
        const char* numero;  // the calculation
        const char* tendido;
        bool motorCarga;
        bool vientoPedido;  // the conditions screen asked for the wind (the overhead bundle)
        QStringList valores;
    };
    // The wind left by an earlier calculation (0,6) shows only where the
    // calculation's own screen asked for it; the sun only where a solar
    // factor applies (the bundle 4.1 and the service drops 4.3).
    // Under the cable, its 2 conductors per phase and 1 of the sized neutral.
    const Caso casos[] = {
        {"4.9", "Tipo1", false, false, {"PEE3X", "2", "1", "IE", "40,00", "3", "150,00"}},
        {"4.1", "Tipo1", false, true, {"PEE3X", "2", "1", "IE", "40,00", "No", "0,60", "3", "150,00"}},
        {"4.3", "Tipo1", false, false, {"PEE3X", "2", "1", "IE", "40,00", "No", "3", "150,00"}},
        {"4.11", "Tipo2", false, false, {"PEE3X", "2", "1", "IE", "25,00", "1,20", "3", "150,00"}},
        {"4.11", "Tipo2", true, false, {"PEE3X", "2", "1", "IE", "25,00", "1,20", "3", "3,00", "150,00"}},
        {"4.14", "", true, false, {"PEE3X", "2", "1", "IE", "3", "3,00", "150,00"}},
    };
    Calculos::BT().dblVelocidadVientoBT = 0.6;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.numero) + " " + caso.tendido + (caso.motorCarga ? " motor" : "") +
                     (caso.vientoPedido ? " viento" : ""));
        Calculos::BT().strNumeroCalculoBT = QString::fromLatin1(caso.numero);
        General::BT().strTipoTendidoBT = QString::fromLatin1(caso.tendido);
        General::BT().bolCargaMotorBT = caso.motorCarga;
        Calculos::BT().bolVientoPedidoBT = caso.vientoPedido;
        Abrir();
        EXPECT_EQ(Columna("mfgDatosConductor", 3), caso.valores);
        asistente::Descargar(Actual());
        lvr::Procesar_Borrados();
    }
    Calculos::BT().dblCaidaTensionBT = 2.5;
    Abrir();
    EXPECT_TRUE(Columna("mfgDatosConductor", 3).contains(QStringLiteral("2,5")));
}

// A four-core cable derated for the triplen harmonics its neutral carries
// (0.86, IEC 60364-5-52 Annex E) shows the factor among the design rows; the
// other calculations show none.
TEST_F(LvInforme, HarmonicFactorOfTheFourCoreCable) {
    General::BT().strTipoTendidoBT = QStringLiteral("Tipo1");
    // A tray (4.9): the ambient and no sun row, as no solar factor applies.
    Calculos::BT().strNumeroCalculoBT = QStringLiteral("4.9");
    motor->armonicas = 0.86f;
    Abrir();
    ASSERT_FALSE(Columna("mfgDatosConductor", 1).isEmpty());
    EXPECT_EQ(Columna("mfgDatosConductor", 1).last(),
              QStringLiteral("Factor por armónicas en el neutro (cable tetrapolar)"));
    EXPECT_EQ(Columna("mfgDatosConductor", 2).last(), QStringLiteral("--"));
    EXPECT_EQ(Columna("mfgDatosConductor", 3).last(), QStringLiteral("0,86"));
    // Cable, 2 per phase, 1 neutral, installation, ambient, drop, length,
    // factor.
    EXPECT_EQ(Grilla("mfgDatosConductor")->rowCount(), 8);
    asistente::Descargar(Actual());
    lvr::Procesar_Borrados();
    motor->armonicas = 1;
    Abrir();
    EXPECT_FALSE(Columna("mfgDatosConductor", 1).join(u'|').contains(QStringLiteral("armónicas")));
}

// How many conductors make a phase, right under the cable, and those of the
// neutral when the calculation sized one; the section grid's CA is the 16 mm²
// row's 100 A a conductor times those of a phase: 2 x 100 = 200,00,
// 3 x 100 = 300,00, 1 x 100 = 100,00.
TEST_F(LvInforme, ConductorsPerPhaseAndNeutral) {
    struct Caso {
        int fase;
        int neutro;
        bool conNeutro;
        QStringList etiquetas;
        QStringList valores;
    };
    const QString porFase = QStringLiteral("Conductores por fase");
    const QString deNeutro = QStringLiteral("Conductores de neutro");
    const QString cable = QStringLiteral("Tipo de conductor");
    const QString inst = QStringLiteral("Tipo de instalación");
    const Caso casos[] = {
        {2, 1, true, {cable, porFase, deNeutro, inst}, {"PEE3X", "2", "1", "IE"}},
        {3, 3, true, {cable, porFase, deNeutro, inst}, {"PEE3X", "3", "3", "IE"}},
        {1, 1, false, {cable, porFase, inst}, {"PEE3X", "1", "IE"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fase);
        General::BT().strTipoTendidoBT = QStringLiteral("Tipo2");
        Calculos::BT().intConductoresFaseBT = static_cast<qint16>(c.fase);
        Calculos::BT().intConductoresNeutroBT = static_cast<qint16>(c.neutro);
        if (!c.conNeutro) motor->neutro.reset();
        Abrir();
        EXPECT_EQ(Columna("mfgDatosConductor", 1).mid(0, c.etiquetas.size()), c.etiquetas);
        EXPECT_EQ(Columna("mfgDatosConductor", 2).mid(0, c.etiquetas.size()),
                  QStringList(c.etiquetas.size(), QStringLiteral("--")));
        EXPECT_EQ(Columna("mfgDatosConductor", 3).mid(0, c.valores.size()), c.valores);
        EXPECT_EQ(Celda(Grilla("mfgDatosSeccion"), 0, 3), QString::number(100 * c.fase) + QStringLiteral(",00"));
        asistente::Descargar(Actual());
        lvr::Procesar_Borrados();
    }
}

// A direct-current load has no power factor: the load grid leaves its row out
// (85 is what the box held); every alternating-current supply shows it. The
// current is the set-up's 55,456 A to two decimals, 55,46.
TEST_F(LvInforme, DirectCurrentWithoutPowerFactor) {
    const std::pair<const char*, QStringList> casos[] = {
        {"CC2C", {"55,46", "No", "No"}},
        {"CA2C", {"55,46", "85,00", "No", "No"}},
        {"CA4C", {"55,46", "85,00", "No", "No"}},
    };
    for (const auto& [alimentacion, valores] : casos) {
        SCOPED_TRACE(alimentacion);
        Calculos::BT().strAlimentacionBT = QString::fromLatin1(alimentacion);
        Abrir();
        EXPECT_EQ(Columna("mfgDatosCarga", 3), valores);
        EXPECT_EQ(Columna("mfgDatosCarga", 1).contains(QStringLiteral("Factor de potencia")), valores.size() == 4);
        asistente::Descargar(Actual());
        lvr::Procesar_Borrados();
    }
}

// The chosen section's row (the smallest: its own row, not row 3), then the
// neutral's. Figures not computed read as a dash: the start drop of a load
// that is no motor, the neutral's drops always; a motor's start drop shows
// with its mask (0,5 % of the 16 mm² row: 0,50).
TEST_F(LvInforme, ChosenSectionAndNeutral) {
    struct Caso {
        bool motorCarga;
        QStringList ctr;  // column CTR, top to bottom
        QStringList cta;
    };
    const Caso casos[] = {
        {false, {"1,23457", "", "—"}, {"—", "", "—"}},
        {true, {"1,23457", "", "—"}, {"0,50", "", "—"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.motorCarga ? "motor" : "sin motor");
        General::BT().bolCargaMotorBT = c.motorCarga;
        Abrir();
        EXPECT_EQ(Columna("mfgDatosSeccion", 1), (QStringList{"16,00", "", "16"}));
        EXPECT_EQ(Celda(Grilla("mfgDatosSeccion"), 0, 3), QStringLiteral("200,00"));
        EXPECT_EQ(Celda(Grilla("mfgDatosSeccion"), 2, 3), QStringLiteral("100,00"));
        EXPECT_EQ(Columna("mfgDatosSeccion", 4), c.ctr);
        EXPECT_EQ(Columna("mfgDatosSeccion", 5), c.cta);
        asistente::Descargar(Actual());
        lvr::Procesar_Borrados();
    }
    // A circuit without a neutral: the section's row alone.
    General::BT().bolCargaMotorBT = false;
    motor->neutro.reset();
    Abrir();
    EXPECT_EQ(Columna("mfgDatosSeccion", 1), (QStringList{"16,00"}));
    EXPECT_EQ(Columna("mfgDatosSeccion", 5), (QStringList{"—"}));
    EXPECT_EQ(motor->calculos, 0);
}

TEST_F(LvInforme, WithoutAnEngineObjectTheSectionIsZero) {
    Calculos::objCalculoBT.reset();
    General::BT().bolEficienciaEnergeticaBT = true;
    Abrir();
    EXPECT_EQ(Columna("mfgDatosSeccion", 1), (QStringList{"0,00"}));
    Clic("imgSiguiente");
    EXPECT_EQ(Nombre_Actual(), k27);
    EXPECT_EQ(Control<QTableWidget>(QStringLiteral("mfgEficiencia"))->rowCount(), 0);
}

TEST_F(LvInforme, SiguienteAndBackFromTheFinalScreen) {
    General::BT().intPasoBT = 10;
    Abrir();
    Clic("imgSiguiente");
    EXPECT_EQ(Nombre_Actual(), k27);
    EXPECT_EQ(asistente::Objeto_Pantalla(k27).strfrmAnterior, k26);
    EXPECT_EQ(General::BT().strTitulosPasoBT[12], QStringLiteral("Resultado"));
    Clic("imgAnterior");
    EXPECT_EQ(Nombre_Actual(), k26);
    EXPECT_TRUE(General::BT().strTitulosPasoBT[12].isEmpty());
    EXPECT_EQ(General::BT().intPasoBT, 11);
    // The names of the first visit still lead on.
    Clic("imgSiguiente");
    EXPECT_EQ(Nombre_Actual(), k27);
}

// --- final screen ---------------------------------------------------------------------------

class LvFinal : public lvr::Pasos {
protected:
    void SetUp() override {
        Pasos::SetUp();
        tcom::registerFactory(kClsCalcClassName, [] { return new MotorFalso; });
        motor = Falso();
        ASSERT_TRUE(tmp.CrearBase("Proyectos.db",
                                  "CREATE TABLE Configuracion (con_Nombre TEXT, con_DirectorioLogo TEXT, "
                                  "con_ArchivoLogo TEXT);"
                                  "CREATE TABLE DatosPorCalculo (CalculoId INTEGER, FormularioId TEXT, DatoId TEXT, "
                                  "Valor TEXT);"));
    }
    void TearDown() override {
        if (FrmPrintPreview* w = FrmPrintPreview::Instancia()) delete w;
        Pasos::TearDown();
        tcom::unregisterFactory(kClsCalcClassName);
    }
    PantallaAsistente* Abrir() { return Mostrar(k27, k26); }
    QTableWidget* Grilla() { return Control<QTableWidget>(QStringLiteral("mfgEficiencia")); }
    // Efficiency rows: the chosen section, then larger ones.
    void Filas_Eficiencia(int n) {
        motor->eficiencia.clear();
        for (int i = 0; i < n; ++i)
            motor->eficiencia.push_back(
                {static_cast<float>(25 + 10 * i), 16, 1000.0f + 500.0f * i, 400.0f - 120.0f * i});
    }
    testsupport::CarpetaTemporal tmp{{"Cables.db"}};
    MotorFalso* motor = nullptr;
};

TEST_F(LvFinal, WithoutEfficiencyThereIsNoTableNorCalculation) {
    Abrir();
    EXPECT_FALSE(Grilla()->isVisibleTo(Actual()));
    EXPECT_EQ(motor->calculosEficiencia, 0);
    for (const char* n : {"imgAnterior", "imgGuardar", "imgImprimir", "imgReiniciar", "imgSalir"})
        EXPECT_NE(Actual()->findChild<BotonImagen*>(QString::fromLatin1(n)), nullptr) << n;
    EXPECT_EQ(Actual()->findChild<BotonImagen*>(QStringLiteral("imgSiguiente")), nullptr);
    EXPECT_EQ(Actual()->findChild<BotonImagen*>(QStringLiteral("imgCancelar")), nullptr);
}

TEST_F(LvFinal, EfficiencyTable) {
    General::BT().bolEficienciaEnergeticaBT = true;
    Filas_Eficiencia(5);
    Abrir();
    QTableWidget* g = Grilla();
    EXPECT_TRUE(g->isVisibleTo(Actual()));
    EXPECT_EQ(motor->calculosEficiencia, 1);
    ASSERT_EQ(g->rowCount(), 4);
    EXPECT_EQ(Celda(g, 0, 1), QStringLiteral("35 + 16"));
    EXPECT_EQ(Celda(g, 0, 2), QStringLiteral("500,00"));
    EXPECT_EQ(Celda(g, 0, 3), QStringLiteral("120,00"));
    EXPECT_EQ(Celda(g, 3, 1), QStringLiteral("65 + 16"));
    EXPECT_EQ(Celda(g, 3, 2), QStringLiteral("2000,00"));
    EXPECT_EQ(g->currentRow(), 2);
    EXPECT_TRUE(grabador.mensajes.empty());
}

// A row without a neutral (a three-wire supply: the engine's neutral item
// is 0) shows its phase section alone, "16", not "16 + 0"; a row with one
// keeps "50 + 25".
TEST_F(LvFinal, ARowWithoutNeutralShowsThePhaseAlone) {
    General::BT().bolEficienciaEnergeticaBT = true;
    motor->eficiencia = {{10, 0, 900, 300}, {16, 0, 1200, 210}, {50, 25, 2400, 150}, {2.5f, 0, 800, 390}};
    Abrir();
    QTableWidget* g = Grilla();
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ((QStringList{Celda(g, 0, 1), Celda(g, 1, 1), Celda(g, 2, 1)}), (QStringList{"16", "50 + 25", "2,5"}));
    // 1200 - 900 and 300 - 210.
    EXPECT_EQ(Celda(g, 0, 2), QStringLiteral("300,00"));
    EXPECT_EQ(Celda(g, 0, 3), QStringLiteral("90,00"));
}

TEST_F(LvFinal, TableWithFewRowsAndAnEngineError) {
    General::BT().bolEficienciaEnergeticaBT = true;
    Filas_Eficiencia(3);
    motor->errorEficiencia = "No hay secciones para comparar.";
    Abrir();
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto, QStringLiteral("No hay secciones para comparar."));
    EXPECT_EQ(grabador.mensajes[0].icono, msg::Icono::Critico);
    QTableWidget* g = Grilla();
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->currentRow(), 1);
    asistente::Descargar(Actual());
    lvr::Procesar_Borrados();
    Filas_Eficiencia(1);
    motor->errorEficiencia.clear();
    Abrir();
    EXPECT_EQ(Grilla()->rowCount(), 0);
}

TEST_F(LvFinal, ImprimirOpensTheLowVoltagePreview) {
    Abrir();
    Clic("imgImprimir");
    FrmPrintPreview* w = FrmPrintPreview::Instancia();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Tag(), QStringLiteral("BT"));
    EXPECT_TRUE(w->Tiene_Informe());
    EXPECT_TRUE(w->Titulo().isEmpty());
    // A second print reuses the one window.
    Clic("imgImprimir");
    EXPECT_EQ(FrmPrintPreview::Instancia(), w);
    EXPECT_EQ(Nombre_Actual(), k27);
}

TEST_F(LvFinal, GuardarOpensTheLevelsWindow) {
    int abiertas = 0;
    ventanas::Sustituto s(QStringLiteral("frmBTProyectosCalculos"), [&] { ++abiertas; });
    Abrir();
    Clic("imgGuardar");
    EXPECT_EQ(abiertas, 1);
    EXPECT_EQ(Nombre_Actual(), k27);
}

TEST_F(LvFinal, SalirEndsTheCalculation) {
    Habilitar_Menu(QStringLiteral("mnuBaja"), false);
    Formularios::Pantalla(QStringLiteral("frmBTPantalla19")).bolVisitado = true;
    Abrir();
    Clic("imgSalir");
    EXPECT_TRUE(asistente::Cargadas(Formularios::Nivel::BT).isEmpty());
    EXPECT_TRUE(Menu_Habilitado(QStringLiteral("mnuBaja")));
    EXPECT_FALSE(Calculos::objCalculoBT);
    EXPECT_FALSE(Formularios::Pantalla(QStringLiteral("frmBTPantalla19")).bolVisitado);
}

TEST_F(LvFinal, ReiniciarReturnsToTheFirstStepOfTheSameMode) {
    struct Caso {
        bool simplificado;
        const char* primera;
        bool menu;
    };
    for (const Caso caso : {Caso{false, "frmBTPantalla03", false}, Caso{true, "frmBTPantalla02", true}}) {
        SCOPED_TRACE(caso.primera);
        Falso();
        General::BT().bolCalculoSimplificadoBT = caso.simplificado;
        Habilitar_Menu(QStringLiteral("mnuBaja"), false);
        Formularios::Pantalla(QStringLiteral("frmBTPantalla19")).bolVisitado = true;
        Calculos::BT().dblLongitudBT = 45;
        Calculos::BT().strCableBT = QStringLiteral("KLDQ4C");
        Calculos::BT().savedCalculationId = 7;
        Abrir();
        QObject vigia;
        std::vector<notices::Change> dichos;
        for (auto c : {notices::Change::CalculationBT, notices::Change::CalculationMT})
            notices::Watch(&vigia, c, [&dichos, c] { dichos.push_back(c); });
        Clic("imgReiniciar");
        // A new calculation: nothing of the values of the one before, nor
        // the row it was saved to; an open save window of the level is told.
        EXPECT_EQ(Calculos::BT().dblLongitudBT, 0);
        EXPECT_EQ(Calculos::BT().strCableBT, QString());
        EXPECT_EQ(Calculos::BT().savedCalculationId, 0);
        EXPECT_EQ(dichos, std::vector<notices::Change>{notices::Change::CalculationBT});
        EXPECT_EQ(Nombre_Actual(), QString::fromLatin1(caso.primera));
        EXPECT_EQ(Menu_Habilitado(QStringLiteral("mnuBaja")), caso.menu);
        EXPECT_FALSE(Formularios::Pantalla(QStringLiteral("frmBTPantalla19")).bolVisitado);
        EXPECT_EQ(General::BT().bolCalculoSimplificadoBT, caso.simplificado);
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT)) asistente::Descargar(p);
        lvr::Procesar_Borrados();
    }
}

// The final screen on the program's own engine and catalogue: the realistic
// line of LineaRealista.h (35 mm2). Each row shows a larger section against
// the chosen one: the cost of its conductors over the chosen one's and the
// monthly saving on the losses, from the hand-computed rows there. A
// three-wire line has no neutral: each row shows its phase section alone.
class LvFinalMotorReal : public lvr::Pasos {
protected:
    PantallaAsistente* Abrir() { return Mostrar(k27, k26); }
    // A new engine object of the level with the line's section calculated.
    static void Seccion_Calculada() {
        ASSERT_TRUE(General::Nuevo_Motor_BT());
        _Cls_Calc& m = *Calculos::objCalculoBT;
        linea_realista::Entradas(m);
        m.CalcularSecciones();
        ASSERT_EQ(m.get_DescripError(), "");
        ASSERT_EQ(m.get_SeccionIdeal(), linea_realista::kSeccionElegida);
    }
    // Then the line's use, with the comparison asked for.
    static void Con_Eficiencia() {
        linea_realista::Uso(*Calculos::objCalculoBT);
        General::BT().bolEficienciaEnergeticaBT = true;
    }
    // An amount as the comparison shows it.
    static QString Importe(double v) { return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); }
};

TEST_F(LvFinalMotorReal, TheMonthlySavingOfARealisticLineIsTensOfUnits) {
    ASSERT_NO_FATAL_FAILURE(Seccion_Calculada());
    Con_Eficiencia();

    Abrir();
    EXPECT_TRUE(grabador.mensajes.empty());
    QTableWidget* g = Control<QTableWidget>(QStringLiteral("mfgEficiencia"));
    ASSERT_EQ(g->rowCount(), 4);
    // 3420 - 2520 = 900,00 more for 59,94 - 44,27 = 15,67 less a month, and so on.
    const auto& filas = linea_realista::kFilas;
    const char* const secciones[] = {"50", "70", "95", "120"};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ((QStringList{Celda(g, r, 1), Celda(g, r, 2), Celda(g, r, 3)}),
                  (QStringList{QString::fromLatin1(secciones[r]), Importe(filas[r + 1].costo - filas[0].costo),
                               Importe(filas[0].mensual - filas[r + 1].mensual)}))
            << r;
}

// A price written in the price list while the comparison is on screen
// counts at once. Each row prices the whole line: the three single-core
// conductors of 200 m at the catalogue's price per metre (35 mm2 4,20,
// 50 mm2 5,70, 70 mm2 7,70, 95 mm2 10,20, 120 mm2 12,70). 50 mm2 at 6,50
// costs 3 x 200 x 6,50 = 3900, 1380 more than the chosen 35 mm2's 2520;
// 35 mm2 at 5,00 then costs 3000, so every row costs 480 less over it. The
// monthly savings do not depend on the prices.
TEST_F(LvFinalMotorReal, APriceWrittenInThePriceListIsCountedAtOnce) {
    testsupport::CatalogoEditable catalogo;
    ASSERT_NO_FATAL_FAILURE(Seccion_Calculada());
    Con_Eficiencia();
    Abrir();
    QTableWidget* g = Control<QTableWidget>(QStringLiteral("mfgEficiencia"));
    ASSERT_EQ(g->rowCount(), 4);

    FrmPreciosCables* lista = FrmPreciosCables::Mostrar();
    ASSERT_NE(lista, nullptr);
    auto* lineas = lista->findChild<QTableWidget*>(QStringLiteral("mfgPreciosCables"));
    std::map<int, double> precio{{35, 4.2}, {50, 5.7}, {70, 7.7}, {95, 10.2}, {120, 12.7}};
    const auto& filas = linea_realista::kFilas;
    const std::pair<int, const char*> cambios[] = {{50, "6,50"}, {35, "5,00"}};
    for (const auto& [seccion, nuevo] : cambios) {
        SCOPED_TRACE(nuevo);
        int fila = -1;
        for (int f = 0; f < lineas->rowCount() && fila < 0; ++f)
            if (Celda(lineas, f, 1) == QStringLiteral("ORQ1C") && Celda(lineas, f, 3) == QString::number(seccion))
                fila = f;
        ASSERT_GE(fila, 0);
        lineas->setCurrentCell(fila, 1);
        lista->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QString::fromLatin1(nuevo));
        lista->imgActualizar_Click();
        precio[seccion] = General::Leer_Numero(QString::fromLatin1(nuevo));
        ASSERT_EQ(g->rowCount(), 4);
        for (int r = 0; r < 4; ++r) {
            const int s = static_cast<int>(filas[r + 1].seccion);
            EXPECT_EQ((QStringList{Celda(g, r, 1), Celda(g, r, 2), Celda(g, r, 3)}),
                      (QStringList{QString::number(s), Importe(3 * 200 * (precio[s] - precio[35])),
                                   Importe(filas[0].mensual - filas[r + 1].mensual)}))
                << r;
        }
    }
    EXPECT_EQ(g->currentRow(), 2);
    EXPECT_TRUE(grabador.mensajes.empty());
}

// The comparison reaches a larger section whose catalogue rows have no
// resistance: its losses cannot be worked out, a run-time error the engine
// announces in its own box (then code 1002). The final screen does not say it
// again, and shows no rows.
TEST_F(LvFinalMotorReal, AFailureTheEngineAnnouncedIsNotRepeated) {
    testsupport::CatalogoEditable catalogo;
    ASSERT_NO_FATAL_FAILURE(Seccion_Calculada());
    ASSERT_TRUE(
        catalogo.Sql("UPDATE CORRIENTES_ADMISIBLES_NEW SET Resistencia = NULL WHERE IdCable = 'ORQ1C' AND "
                     "IdSeccion = 50"));
    Con_Eficiencia();

    Abrir();
    EXPECT_EQ(grabador.textos(),
              QStringList{QStringLiteral("Ha ocurrido el siguiente Error:\r\"Uso no válido de Null\".")});
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(Control<QTableWidget>(QStringLiteral("mfgEficiencia"))->rowCount(), 0);
}

}  // namespace
