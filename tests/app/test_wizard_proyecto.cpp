// Reopening a saved low-voltage calculation: each screen with saved rows
// shows them on its first load, later loads show what the user left there,
// and rows that do not fit a control change nothing.
#include <QTableWidget>

#include "AppTestSupport.h"
#include "test_wizard_comun.h"

using namespace wt;
using Formularios::Pantalla;

namespace {

const char* const kEsquema = R"sql(
CREATE TABLE DatosPorCalculo (
    CalculoId    INTEGER NOT NULL,
    FormularioId TEXT NOT NULL COLLATE NOCASE,
    DatoId       TEXT NOT NULL COLLATE NOCASE,
    Valor        TEXT
);
)sql";

// Calculation 7: a complete calculation inside a building, installations in
// air laid on the floor. Calculation 8 belongs to someone else.
const char* const kFilas = R"sql(
INSERT INTO DatosPorCalculo VALUES (8, 'frmBTPantalla03', 'Option1', '4');
INSERT INTO DatosPorCalculo VALUES (7, 'frmBTPantalla03', 'Option1', '2');
INSERT INTO DatosPorCalculo VALUES (7, 'frmBTPantalla03', 'Option2', '1');
INSERT INTO DatosPorCalculo VALUES (7, 'frmBTPantallaCondicionesUtilizacion', 'Combo1', '3');
INSERT INTO DatosPorCalculo VALUES (7, 'frmBTPantallaCondicionesUtilizacion', 'Combo2', '1');
INSERT INTO DatosPorCalculo VALUES (7, 'frmBTPantallaCondicionesUtilizacion', 'Combo3', '0');
INSERT INTO DatosPorCalculo VALUES (7, 'frmBTPantallaCondicionesUtilizacion', 'Combo4', '1');
INSERT INTO DatosPorCalculo VALUES (7, 'frmBTPantallaCondicionesUtilizacion', 'Combo5', '1');
INSERT INTO DatosPorCalculo VALUES (7, 'frmBTPantallaCondicionesUtilizacion', 'Combo6', '12');
INSERT INTO DatosPorCalculo VALUES (7, 'frmBTPantallaCondicionesUtilizacion', 'Text9', 'x');
INSERT INTO DatosPorCalculo VALUES (7, 'frmBTPantalla05', 'Option1', '1');
INSERT INTO DatosPorCalculo VALUES (7, 'frmBTPantalla11', 'Option1', '2');
INSERT INTO DatosPorCalculo VALUES (7, 'frmBTPantalla14', 'Col', '0');
INSERT INTO DatosPorCalculo VALUES (7, 'frmBTPantalla14', 'Row', '2');
INSERT INTO DatosPorCalculo VALUES (9, 'frmBTPantalla03', 'Option1', '15');
INSERT INTO DatosPorCalculo VALUES (9, 'frmBTPantalla03', 'Option2', 'tres');
)sql";

const QStringList kPantallas7 = {"frmBTPantalla03", "frmBTPantallaCondicionesUtilizacion", "frmBTPantalla05",
                                 "frmBTPantalla11", "frmBTPantalla14"};

class Reapertura : public Asistente {
protected:
    void SetUp() override {
        Asistente::SetUp();
        ASSERT_TRUE(tmp.CrearBase("Proyectos.db", std::string(kEsquema) + kFilas));
    }

    // What the project browser does before it starts the wizard.
    void Reabrir(int calculoId, const QStringList& pantallas) {
        General::BT().intCalculoIdBT = calculoId;
        for (const QString& p : pantallas) {
            Pantalla(p).bolVisitado = true;
            Pantalla(p).bolCargarBD = true;
        }
        Iniciar_Completo();
    }

    testsupport::CarpetaTemporal tmp{{"Cables.db"}};
};

TEST_F(Reapertura, EachScreenShowsItsSavedRowsOnItsFirstLoad) {
    Reabrir(7, kPantallas7);
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla03"));
    EXPECT_EQ(Opcion_Elegida("Option1"), 2);
    EXPECT_EQ(Opcion_Elegida("Option2"), 1);
    EXPECT_EQ(Pantalla(QStringLiteral("frmBTPantalla03")).Valor(QStringLiteral("Option1")), 2);
    EXPECT_TRUE(g.mensajes.empty());

    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantallaCondicionesUtilizacion"));
    EXPECT_FALSE(Pantalla(QStringLiteral("frmBTPantalla03")).bolCargarBD);
    const int esperados[] = {3, 1, 0, 1, 1, 0};  // Combo6's 12 is no item: it stays on the first
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(Control<QComboBox>(QStringLiteral("Combo%1").arg(n))->currentIndex(), esperados[n - 1]) << n;
    // The restored advice items showed their advice while the screen loaded.
    ASSERT_EQ(g.mensajes.size(), 2u);
    EXPECT_TRUE(g.mensajes[0].texto.contains(QStringLiteral("condiciones de evacuación difíciles")));
    EXPECT_TRUE(g.mensajes[1].texto.endsWith(QStringLiteral("conductos o cablecanal, metálicos, con tapa.")));
    // The label ends with the text of the last list that changed (Combo5: none).
    EXPECT_EQ(Control<QLabel>(QStringLiteral("Label1"))->text(), QString());

    Clic("imgSiguiente");
    const auto& c = Calculos::BT();
    EXPECT_EQ(QStringList({c.strCapacidadPersonasBT, c.strEvacuacionBT, c.strNaturalezaMaterialesBT,
                           c.strMaterialesConstruccionBT, c.strProyectoEdificiosBT, c.strPresenciaAguaBT}),
              QStringList({"BA4", "BD2", "BE1", "CA2", "CB2", "AD1"}));
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla05"));
    EXPECT_EQ(Opcion_Elegida("Option1"), 1);
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla11"));
    EXPECT_EQ(Opcion_Elegida("Option1"), 2);
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla14"));
    auto* grilla = Control<QTableWidget>(QStringLiteral("mfgCables"));
    ASSERT_GE(grilla->rowCount(), 2);
    EXPECT_EQ(grilla->currentRow(), 1);
    EXPECT_EQ(Calculos::BT().strAlimentacionBT, QStringLiteral("CA2C"));
    EXPECT_EQ(Calculos::BT().strNumeroCalculoBT, QStringLiteral("4.9"));

    // Later loads show what the user left, not the saved rows.
    Clic("imgAnterior");
    Opcion("Option1", 0);
    Clic("imgSiguiente");
    Clic("imgAnterior");
    EXPECT_EQ(Opcion_Elegida("Option1"), 0);
    for (const QString& p : kPantallas7) EXPECT_FALSE(Pantalla(p).bolCargarBD) << p.toStdString();
}

TEST_F(Reapertura, RowsThatFitNoControlChangeNothing) {
    Pantalla(QStringLiteral("frmBTPantalla03")).Asignar(QStringLiteral("Option1"), 3);
    Pantalla(QStringLiteral("frmBTPantalla03")).Asignar(QStringLiteral("Option2"), 2);
    Reabrir(9, {QStringLiteral("frmBTPantalla03")});
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla03"));
    EXPECT_TRUE(g.mensajes.empty());
    // The design's choice stays shown and the kept values as they were.
    EXPECT_EQ(Opcion_Elegida("Option1"), 0);
    EXPECT_EQ(Opcion_Elegida("Option2"), 0);
    EXPECT_EQ(Pantalla(QStringLiteral("frmBTPantalla03")).Valor(QStringLiteral("Option1")), 3);
    EXPECT_EQ(Pantalla(QStringLiteral("frmBTPantalla03")).Valor(QStringLiteral("Option2")), 2);
    // Leaving keeps what was shown and handed over.
    Clic("imgSiguiente");
    EXPECT_EQ(Pantalla(QStringLiteral("frmBTPantalla03")).Valor(QStringLiteral("Option1")), 0);
    EXPECT_EQ(Calculos::BT().strAlimentacionBT, QStringLiteral("CC2C"));
}

TEST_F(Reapertura, ACalculationWithoutRowsOrWithoutStoreKeepsThePreparedControls) {
    Reabrir(42, {QStringLiteral("frmBTPantalla03")});
    EXPECT_TRUE(g.mensajes.empty());
    EXPECT_EQ(Opcion_Elegida("Option1"), 0);
    Clic("imgCancelar");

    std::filesystem::remove(tmp.path() / "Proyectos.db");
    Reabrir(7, {QStringLiteral("frmBTPantalla03")});
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla03"));
    EXPECT_FALSE(g.mensajes.empty());  // the access procedures' errors
    for (const auto& m : g.mensajes) EXPECT_EQ(m.icono, msg::Icono::Ninguno);
    EXPECT_EQ(Opcion_Elegida("Option1"), 0);
    Clic("imgSiguiente");
    EXPECT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantallaCondicionesUtilizacion"));
}

}  // namespace
