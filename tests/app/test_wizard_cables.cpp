// The cable choice against the shipped cable database: which cables each
// choice of supply, method, installation and conditions of use admits, the
// grid, the description and picture of the chosen cable, the question for a
// multi-core cable on a two-wire supply, and what Siguiente hands over.
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "AppTestSupport.h"
#include "Database.h"
#include "frmbtpantalla14.h"
#include "test_wizard_comun.h"

using namespace wt;

namespace {

const QString k14 = QStringLiteral("frmBTPantalla14");

class Cables : public Asistente {
protected:
    QTableWidget* Grilla() { return Control<QTableWidget>(QStringLiteral("mfgCables")); }

    // The cable codes listed, in grid order.
    QStringList Listados() {
        QStringList r;
        QTableWidget* t = Grilla();
        for (int i = 0; t && i < t->rowCount(); ++i) r << t->item(i, FrmBTPantalla14::ColDesignacion)->text();
        return r;
    }

    // Complete calculation, installation inside buildings, the conditions
    // given as list indices (-1 leaves a list as shown), then a method.
    void Completo_Inmuebles(int red, const std::array<int, 6>& condiciones, int router, int metodo) {
        Iniciar_Completo();
        Opcion("Option1", 2);
        Opcion("Option2", red);
        Clic("imgSiguiente");
        for (int n = 1; n <= 6; ++n)
            if (condiciones[n - 1] >= 0)
                Control<QComboBox>(QStringLiteral("Combo%1").arg(n))->setCurrentIndex(condiciones[n - 1]);
        Clic("imgSiguiente");
        Opcion("Option1", router);
        Clic("imgSiguiente");
        Opcion("Option1", metodo);
        Clic("imgSiguiente");
        g.mensajes.clear();
    }
};

TEST_F(Cables, CategorySuffixFollowsTheEndOfTheCode) {
    const std::pair<const char*, const char*> casos[] = {
        {"ZF6CII", " - Cat2"}, {"zf6cii", " - Cat2"},     {"ZF6CI", " - Cat1"},
        {"abci", " - Cat1"},   {"ABiI", " - Cat1"},       {"ABIi", " - Cat1"},
        {"KLDQ4C", " "},       {"  ZF6CII  ", " - Cat2"}, {"", " "}};
    for (const auto& [codigo, sufijo] : casos)
        EXPECT_EQ(FrmBTPantalla14::Obtener_Categoria_Cable(QString::fromLatin1(codigo)), QString::fromLatin1(sufijo))
            << codigo;
}

TEST_F(Cables, TheConditionsOfUseKeepOnlyCablesListedUnderEveryChosenClass) {
    // Conduits (letter A), three-phase with neutral, every first class.
    Completo_Inmuebles(3, {-1, -1, -1, -1, -1, -1}, 0, 0);
    ASSERT_EQ(Nombre_Actual(), k14);
    QStringList todos = Listados();
    for (const char* c : {"KLDQ4C", "ORQ4C", "NMK4C", "NMK1C", "NMB750", "VNL750"})
        EXPECT_TRUE(todos.contains(QLatin1String(c))) << c;
    // Two-core cables are not made for CA4C, cords and bundles not for conduits.
    for (const char* c : {"KLDQ2C", "GMX4", "PEE3X", "AMDA4C"}) EXPECT_FALSE(todos.contains(QLatin1String(c))) << c;

    // Difficult evacuation (BD2): only the halogen-free cables are listed.
    Clic("imgCancelar");
    Completo_Inmuebles(3, {-1, 1, -1, -1, -1, -1}, 0, 0);
    QStringList bd2 = Listados();
    for (const char* c : {"NMK4C", "NMK1C", "NMB750"}) EXPECT_TRUE(bd2.contains(QLatin1String(c))) << c;
    for (const char* c : {"KLDQ4C", "ORQ4C", "VNL750"}) EXPECT_FALSE(bd2.contains(QLatin1String(c))) << c;

    // Add water jets (AD5): the single-core wire is not listed for them.
    Clic("imgCancelar");
    Completo_Inmuebles(3, {-1, 1, -1, -1, -1, 4}, 0, 0);
    QStringList ad5 = Listados();
    EXPECT_TRUE(ad5.contains(QStringLiteral("NMK4C")));
    EXPECT_FALSE(ad5.contains(QStringLiteral("NMB750")));
    EXPECT_EQ(Calculos::BT().strPresenciaAguaBT, QStringLiteral("AD5"));
}

TEST_F(Cables, GridShowsTheCatalogueRowsInOrderWithTheFirstChosen) {
    Completo_Inmuebles(3, {-1, -1, -1, -1, -1, -1}, 0, 0);
    QTableWidget* t = Grilla();
    ASSERT_NE(t, nullptr);
    ASSERT_GT(t->rowCount(), 3);
    EXPECT_EQ(t->columnCount(), 7);
    const QStringList cabeceras = {"", "Designación", "Cable", "Conductor", "Fases", "Tensión", ""};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(t->horizontalHeaderItem(c)->text(), cabeceras[c]);
    EXPECT_TRUE(t->isColumnHidden(0));
    EXPECT_TRUE(t->isColumnHidden(6));
    EXPECT_EQ(t->currentRow(), 0);
    // Ordered by family, voltage, conductor, code.
    QStringList orden;
    for (int i = 0; i < t->rowCount(); ++i)
        orden << t->item(i, 2)->text() + u'|' + t->item(i, 5)->text().rightJustified(6) + u'|' + t->item(i, 3)->text() +
                     u'|' + t->item(i, 1)->text();
    QStringList ordenado = orden;
    std::sort(ordenado.begin(), ordenado.end());
    EXPECT_EQ(orden, ordenado);
    // Low-voltage codes end in no "I": the family name gets a blank.
    EXPECT_EQ(t->item(0, 2)->text(), QStringLiteral("Kalder Quoral "));

    // The chosen cable's family description and picture.
    auto* texto = Control<QPlainTextEdit>(QStringLiteral("txtCableDescripcion"));
    EXPECT_TRUE(texto->toPlainText().startsWith(QStringLiteral("Cable de potencia 0,6/1 kV")));
    auto* foto = Control<QLabel>(QStringLiteral("picCableImagen"));
    EXPECT_TRUE(foto->property("archivo").toString().endsWith(QStringLiteral("/Img/cab_") + t->item(0, 1)->text() +
                                                              QStringLiteral(".jpg")));
    EXPECT_FALSE(foto->pixmap().isNull());
    // Another row, by keyboard or mouse, shows that cable.
    const int nimbra = Listados().indexOf(QStringLiteral("NMK4C"));
    ASSERT_GE(nimbra, 0);
    t->setCurrentCell(nimbra, 1);
    EXPECT_TRUE(texto->toPlainText().contains(QStringLiteral("libre de halógenos")));
    EXPECT_TRUE(foto->property("archivo").toString().endsWith(QStringLiteral("cab_NMK4C.jpg")));
}

// The description pane takes the focus from the keyboard and shows a mark
// while it has it.
TEST_F(Cables, TheDescriptionPaneShowsAFocusMark) {
    Completo_Inmuebles(3, {-1, -1, -1, -1, -1, -1}, 0, 0);
    QTableWidget* t = Grilla();
    auto* texto = Control<QPlainTextEdit>(QStringLiteral("txtCableDescripcion"));
    ASSERT_NE(t, nullptr);
    ASSERT_NE(texto, nullptr);
    EXPECT_TRUE(texto->focusPolicy() & Qt::TabFocus);
    QWidget* ventana = texto->window();
    ventana->activateWindow();
    QApplication::setActiveWindow(ventana);
    t->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    // The pane's top edge, where its frame is drawn.
    const auto borde = [texto] { return texto->grab().toImage().copy(0, 0, texto->width(), 1); };
    const QImage sinFoco = borde();
    texto->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(texto->hasFocus());
    EXPECT_NE(borde(), sinFoco);
    t->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(borde(), sinFoco);
}

TEST_F(Cables, AMissingPictureShowsTheErrorPicture) {
    testsupport::CarpetaTemporal tmp({"Cables.db"});
    std::filesystem::create_directories(tmp.path() / "Img");
    std::filesystem::copy_file(std::filesystem::path(TARVIX_PROGRAM_DIR) / "Img" / "cab_Error.jpg",
                               tmp.path() / "Img" / "cab_Error.jpg");
    Completo_Inmuebles(3, {-1, -1, -1, -1, -1, -1}, 0, 0);
    auto* foto = Control<QLabel>(QStringLiteral("picCableImagen"));
    EXPECT_TRUE(foto->property("archivo").toString().endsWith(QStringLiteral("/Img/cab_Error.jpg")));
    EXPECT_FALSE(foto->pixmap().isNull());
}

TEST_F(Cables, ExplosionRiskListsCablesWithoutLetterOrClasses) {
    // Classes no cable of the catalogue has together: they must not count.
    auto& c = Calculos::BT();
    c.strEvacuacionBT = QStringLiteral("BD4");
    c.strPresenciaAguaBT = QStringLiteral("AD8");
    Iniciar_Completo();
    Opcion("Option1", 5);
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k14);
    const QStringList l = Listados();
    EXPECT_TRUE(l.contains(QStringLiteral("KLDQ4C")));
    EXPECT_TRUE(l.contains(QStringLiteral("NMB750")));
    EXPECT_FALSE(l.contains(QStringLiteral("HDK4")));  // a cord has no rows for this installation
    EXPECT_TRUE(Control<BotonImagen>(QStringLiteral("imgSiguiente"))->isEnabled());
}

TEST_F(Cables, NoCableForTheChoicesDisablesSiguienteForThisVisit) {
    // A fire risk (BE2) and overhead clamps: the bundle is the only cable of
    // the method and it is not listed for that class.
    Iniciar_Completo();
    Clic("imgSiguiente");
    Control<QComboBox>(QStringLiteral("Combo3"))->setCurrentIndex(1);
    Clic("imgSiguiente");
    g.mensajes.clear();
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k14);
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("No hay cables disponibles para la combinacion seleccionada."));
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(g.mensajes[0].titulo, QStringLiteral("MoltrenTarvix2"));
    EXPECT_FALSE(Control<BotonImagen>(QStringLiteral("imgSiguiente"))->isEnabled());
    EXPECT_EQ(Grilla()->rowCount(), 0);
    // Back, another class, forward: the grid is read again and Siguiente works.
    Clic("imgAnterior");
    Clic("imgAnterior");
    Control<QComboBox>(QStringLiteral("Combo3"))->setCurrentIndex(0);
    Clic("imgSiguiente");
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k14);
    EXPECT_EQ(Listados(), QStringList{QStringLiteral("PEE3X")});
    EXPECT_TRUE(Control<BotonImagen>(QStringLiteral("imgSiguiente"))->isEnabled());
}

TEST_F(Cables, AMissingCableDatabaseLeavesAnEmptyUsableScreen) {
    testsupport::CarpetaTemporal sinBase;
    Iniciar_Simplificado();
    Clic("imgAceptar");
    Opcion("Option1", 4);
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k14);
    EXPECT_FALSE(g.mensajes.empty());  // the access procedures' errors
    EXPECT_EQ(Grilla()->rowCount(), 0);
    EXPECT_FALSE(Control<BotonImagen>(QStringLiteral("imgSiguiente"))->isEnabled());
    Clic("imgAnterior");
    EXPECT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla03"));
}

TEST_F(Cables, SimplifiedCalculationFiltersBySupplyAndLetterOnly) {
    Iniciar_Simplificado();
    Clic("imgAceptar");
    Opcion("Option1", 2);
    Opcion("Option2", 1);  // single-phase
    Clic("imgSiguiente");
    Opcion("Option1", 0);
    Clic("imgSiguiente");
    Opcion("Option1", 0);
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k14);
    const QStringList l = Listados();
    for (const char* c : {"KLDQ2C", "KLDQ1C", "NMK2C", "VNL750"}) EXPECT_TRUE(l.contains(QLatin1String(c))) << c;
    for (const char* c : {"KLDQ4C", "KLDQ1A", "GMX2"}) EXPECT_FALSE(l.contains(QLatin1String(c))) << c;
}

TEST_F(Cables, AMultiCoreCableOnATwoWireSupplyAsksFirst) {
    // The catalogue offers three-core cords for three-phase supplies only:
    // a copy admits one for single-phase too.
    testsupport::CarpetaTemporal tmp({"Cables.db"});
    {
        tdb::Connection c;
        ASSERT_TRUE(c.open(tmp.path() / "Cables.db", tdb::OpenMode::ReadWrite));
        ASSERT_TRUE(c.execute("INSERT INTO cable_alimentacion (cable_id, alimentacion_id) VALUES ('GMX3', 'CA2C')"));
    }
    Iniciar_Simplificado();
    Clic("imgAceptar");
    Opcion("Option1", 4);
    Opcion("Option2", 1);  // single-phase cords
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k14);
    const int gmx3 = Listados().indexOf(QStringLiteral("GMX3"));
    ASSERT_GE(gmx3, 0);
    Grilla()->setCurrentCell(gmx3, 1);
    Calculos::BT().strCableBT = QStringLiteral("antes");
    g.mensajes.clear();
    g.respuestas = {msg::Respuesta::No};
    Clic("imgSiguiente");
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].titulo, QStringLiteral("Corvana >> Selección Cable"));
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Pregunta);
    EXPECT_EQ(g.mensajes[0].botones, msg::Botones::SiNo);
    // Return keeps the user on the cable choice.
    EXPECT_EQ(g.mensajes[0].predeterminada, msg::Respuesta::No);
    EXPECT_TRUE(g.mensajes[0].texto.startsWith(
        QStringLiteral("Ha elegido utilizar un cable tripolar para corriente monofásica.\rEn principio")));
    EXPECT_TRUE(g.mensajes[0].texto.endsWith(QStringLiteral("pueden no ser los previstos.\rContinúa ?")));
    EXPECT_EQ(Nombre_Actual(), k14);
    EXPECT_EQ(Calculos::BT().strCableBT, QStringLiteral("antes"));
    EXPECT_FALSE(Formularios::Pantalla(k14).bolVisitado);

    // A two-core cord: no question, and the cable is handed over.
    const int gmx2 = Listados().indexOf(QStringLiteral("GMX2"));
    ASSERT_GE(gmx2, 0);
    Grilla()->setCurrentCell(gmx2, 1);
    g.mensajes.clear();
    const asistente::Sustituto sinSiguiente(QStringLiteral("frmBTPantalla16"), nullptr);
    Clic("imgSiguiente");
    ASSERT_EQ(g.mensajes.size(), 1u);  // only the error of the missing next screen
    EXPECT_EQ(Calculos::BT().strCableBT, QStringLiteral("GMX2"));
}

TEST_F(Cables, SiguienteHandsTheChosenCableToTheEngineAndTheCalculation) {
    const asistente::Sustituto sinSiguiente(QStringLiteral("frmBTPantalla16"), nullptr);
    Iniciar_Simplificado();
    Clic("imgAceptar");
    Clic("imgSiguiente");
    Clic("imgSiguiente");  // overhead clamps: the pre-assembled bundle
    ASSERT_EQ(Nombre_Actual(), k14);
    ASSERT_EQ(Listados(), QStringList{QStringLiteral("PEE3X")});
    Clic("imgSiguiente");
    const auto& c = Calculos::BT();
    EXPECT_EQ(c.strCableBT, QStringLiteral("PEE3X"));
    EXPECT_EQ(MotorBT()->Ultimo("Cable"), "PEE3X");
    EXPECT_TRUE(c.bolPreensambladoBT);
    EXPECT_EQ(c.intFasesCableBT, 4);
    EXPECT_EQ(General::BT().strDescripcionCableBT,
              QStringLiteral("PEE3X / Preensamblado Orvel  / Al / 4 fase(s) / 1000 de tensión"));
    EXPECT_EQ(Formularios::Pantalla(k14).Valor(QStringLiteral("Row")), 1);
    EXPECT_EQ(Formularios::Pantalla(k14).Valor(QStringLiteral("Col")), 0);

    // Another method: a power cable is not pre-assembled.
    Clic("imgAnterior");
    Opcion("Option1", 2);
    Clic("imgSiguiente");
    ASSERT_GT(Grilla()->rowCount(), 0);
    Clic("imgSiguiente");
    EXPECT_FALSE(c.bolPreensambladoBT);
    ASSERT_FALSE(Listados().isEmpty());
    EXPECT_EQ(c.strCableBT, Listados().first());
}

TEST_F(Cables, ComingBackKeepsTheRowPositionNotTheCable) {
    Completo_Inmuebles(3, {-1, -1, -1, -1, -1, -1}, 0, 0);
    ASSERT_GT(Grilla()->rowCount(), 5);
    Grilla()->setCurrentCell(4, 1);
    const QString quinto = Listados().at(4);
    Clic("imgAnterior");
    EXPECT_EQ(Formularios::Pantalla(k14).Valor(QStringLiteral("Row")), 5);
    Clic("imgSiguiente");
    EXPECT_EQ(Grilla()->currentRow(), 4);
    ASSERT_GT(Listados().size(), 4);
    EXPECT_EQ(Listados().at(4), quinto);
    // Another supply lists other cables: the same position is chosen again.
    Clic("imgAnterior");
    Clic("imgAnterior");
    Clic("imgAnterior");
    Clic("imgAnterior");
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla03"));
    Opcion("Option2", 1);
    for (int i = 0; i < 4; ++i) Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k14);
    EXPECT_EQ(Grilla()->currentRow(), 4);
    ASSERT_GT(Listados().size(), 4);
    EXPECT_NE(Listados().at(4), quinto);
    // A kept row beyond the list leaves the first row chosen.
    Clic("imgAnterior");
    Formularios::Pantalla(k14).Asignar(QStringLiteral("Row"), 500);
    Clic("imgSiguiente");
    EXPECT_EQ(Grilla()->currentRow(), 0);
}

}  // namespace
