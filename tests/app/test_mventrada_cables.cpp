// The medium-voltage cable choice: the grid against the shipped Cables.db for
// a network and a utilisation, the category suffix, the picture and the
// description following the current row, the three-core question on a
// single-phase network (on a small catalogue of its own), the hand-over and
// the restore of the chosen row.
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QPlainTextEdit>
#include <filesystem>

#include "frmmtpantalla04.h"
#include "test_mventrada_comun.h"

using namespace mvt;
using Formularios::Pantalla;

namespace {

// Screens are addressed by their form name: k04 is the cable choice under test, k06 the screen
// that Siguiente opens from it.
const QString k04 = QStringLiteral("frmMTPantalla04");
const QString k06 = QStringLiteral("frmMTPantalla06");
const QString kSinCables = QStringLiteral("No hay cables disponibles para la combinacion seleccionada.");
// Shown in place of a description while the grid has no cable. The comparison takes in both line
// breaks, the one inside the sentence and the one at the end.
const QString kTextoInicial = QStringLiteral(
    "Seleccione un cable en la grilla para mostrar las \nespecificaciones técnicas y/o comerciales del mismo.\n");

// Reads the cable screen through its controls, looked up by name on every call. No pointer is kept
// here, so the helpers go on working after the wizard has left the screen and come back to it.
class CablesMT : public AsistenteMT {
protected:
    QTableWidget* Grilla() { return Control<QTableWidget>(QStringLiteral("mfgCables")); }
    QString Celda(int fila, int columna) {
        QTableWidget* g = Grilla();
        const QTableWidgetItem* it = g ? g->item(fila, columna) : nullptr;
        return it ? it->text() : QStringLiteral("<none>");
    }
    // Codes in grid order, from column 1, so an index in this list is also a row number. Without a
    // grid the list is empty.
    QStringList Codigos() {
        QStringList r;
        for (int i = 0; Grilla() && i < Grilla()->rowCount(); ++i) r << Celda(i, 1);
        return r;
    }
    // Unlike the grid helpers this one needs the control to exist: assert that the cable screen is
    // the current one before calling it.
    QString Descripcion() { return Control<QPlainTextEdit>(QStringLiteral("txtCableDescripcion"))->toPlainText(); }
};

TEST_F(CablesMT, TheShippedCatalogueListsTheCablesOfTheNetworkAndTheUtilisation) {
    Hasta_Cables(0, 1, 3);  // aerial, three-phase, on insulators: M-D
    ASSERT_EQ(Nombre_Actual(), k04);
    EXPECT_TRUE(g.mensajes.empty());
    QTableWidget* grilla = Grilla();
    ASSERT_NE(grilla, nullptr);
    ASSERT_EQ(grilla->columnCount(), 7);
    const QStringList cabeceras{QString(),
                                QStringLiteral("Designación"),
                                QStringLiteral("Cable"),
                                QStringLiteral("Conductor"),
                                QStringLiteral("Fases"),
                                QStringLiteral("Tensión"),
                                QString()};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(grilla->horizontalHeaderItem(c)->text(), cabeceras[c]) << c;
    // The two hidden columns are the ones with an empty header. Column 6 carries the long
    // description of its row, compared further down with the text box.
    EXPECT_TRUE(grilla->isColumnHidden(0));
    EXPECT_TRUE(grilla->isColumnHidden(6));
    // Family, rated voltage, conductor, code: the single-core aluminium
    // cables have no figures on insulators and are not offered.
    EXPECT_EQ(Codigos(), (QStringList{"BR6CI", "BR6CII", "BR13CI", "BR13CII", "BR33CI", "OU6CI", "OU6CII", "OU13CI",
                                      "OU13CII", "OU33CI", "ZF6CI", "ZF6CII", "ZF13CI", "ZF13CII", "ZF33CI"}));
    // The shown name is the group followed by a category taken from the end of the code: BR6CI
    // gives Cat1 and BR6CII gives Cat2.
    EXPECT_EQ(Celda(0, 2), QStringLiteral("Brindel - Cat1"));
    EXPECT_EQ(Celda(1, 2), QStringLiteral("Brindel - Cat2"));
    EXPECT_EQ(Celda(0, 3), QStringLiteral("Cu"));
    EXPECT_EQ(Celda(0, 4), QStringLiteral("3"));
    EXPECT_EQ(Celda(0, 5), QStringLiteral("6600"));
    // Row 10 is ZF6CI, the first of the list after five BR and five OU codes; its 1 against the 3
    // of row 0 shows that the column differs by cable.
    EXPECT_EQ(Celda(10, 4), QStringLiteral("1"));
    // The first row is current as soon as the screen opens, with its description already shown and
    // no click made.
    EXPECT_EQ(grilla->currentRow(), 0);
    EXPECT_TRUE(Descripcion().startsWith(QStringLiteral("Cable tripolar de media tensión")));
    EXPECT_EQ(Celda(0, 6), Descripcion());

    MotorGrabador* motor = MotorMT();
    // Forgets what was recorded on the way here, so that the members listed below are only those
    // set by Siguiente.
    motor->Olvidar();
    grilla->setCurrentCell(11, 0);
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k06);
    EXPECT_TRUE(g.mensajes.empty());  // three-phase: no question
    EXPECT_EQ(motor->Miembros(), (std::vector<std::string>{"Cable"}));
    EXPECT_EQ(motor->Ultimo("Cable"), "ZF6CII");
    EXPECT_EQ(Calculos::MT().strCableMT, QStringLiteral("ZF6CII"));
    // Built from the visible cells of the chosen row, in column order and separated by slashes,
    // with fixed words added to the phases and the voltage.
    EXPECT_EQ(General::MT().strDescripcionCableMT,
              QStringLiteral("ZF6CII / Zefir - Cat2 / Cu / 1 fase(s) / 6600 de tensión"));
    // The row is kept counting from 1 and the column from 0: grid row 11 is stored as 12, column 0
    // stays 0.
    EXPECT_EQ(Pantalla(k04).Valor(QStringLiteral("Row")), 12);
    EXPECT_EQ(Pantalla(k04).Valor(QStringLiteral("Col")), 0);
    EXPECT_EQ(asistente::Objeto_Pantalla(k06).strfrmAnterior, k04);
    EXPECT_EQ(asistente::Objeto_Pantalla(k06).strfrmSiguiente, QStringLiteral("frmMTPantalla07"));
}

TEST_F(CablesMT, OtherUtilisationsOfferTheAluminiumCables) {
    Hasta_Cables(1, 1, 1);  // underground in ducts: M-F
    ASSERT_EQ(Nombre_Actual(), k04);
    EXPECT_TRUE(Codigos().contains(QStringLiteral("OM13AII")));
    // Five more than the fifteen offered on insulators; the size also catches cables that are
    // offered by mistake, which the check of a single code would miss.
    EXPECT_EQ(Codigos().size(), 20);
}

TEST_F(CablesMT, NoCableForASinglePhaseNetworkStopsSiguiente) {
    Hasta_Cables(0, 0, 0);  // the catalogue's MV cables are three-phase only
    ASSERT_EQ(Nombre_Actual(), k04);
    ASSERT_EQ(g.textos(), QStringList{kSinCables});
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(g.mensajes[0].titulo, QStringLiteral("MoltrenTarvix2"));
    EXPECT_EQ(Grilla()->rowCount(), 0);
    EXPECT_EQ(Descripcion(), kTextoInicial);
    // With an empty grid there is nothing to hand over, so going forward is blocked while the way
    // back stays open.
    EXPECT_FALSE(Control<BotonImagen>(QStringLiteral("imgSiguiente"))->isEnabled());
    EXPECT_TRUE(Control<BotonImagen>(QStringLiteral("imgAnterior"))->isEnabled());
    Clic("imgAnterior");
    EXPECT_EQ(Nombre_Actual(), QStringLiteral("frmMTPantalla02"));
}

// The suffix comes from a static function, so this test needs neither the wizard nor a catalogue.
TEST(CategoriaCable, SuffixByTheEndOfTheCode) {
    // Outer blanks are ignored and either case counts, but the two letters of Cat2 must share it:
    // "II" and "ii" give Cat2, while "Ii" and "iI" fall to Cat1. A code with another ending, or an
    // empty one, gives a single space and not an empty text.
    const std::pair<const char*, const char*> casos[] = {
        {"ZF6CII", " - Cat2"}, {"zf6cii", " - Cat2"}, {" ZF6CII  ", " - Cat2"},
        {"ZF6CI", " - Cat1"},  {"x i", " - Cat1"},    {"ABIi", " - Cat1"},
        {"ABiI", " - Cat1"},   {"BR6C", " "},         {"", " "}};
    for (const auto& [codigo, sufijo] : casos)
        EXPECT_EQ(FrmMTPantalla04::Obtener_Categoria(QString::fromLatin1(codigo)), QString::fromLatin1(sufijo))
            << codigo;
}

TEST_F(CablesMT, ThePictureAndTheDescriptionFollowTheCurrentRow) {
    // The pictures must be in place before the screen opens, because the first row loads its
    // picture at once. The folder is made first since saving an image does not create it.
    std::filesystem::create_directories(tmp.path() / "Img");
    QImage imagen(20, 10, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    ASSERT_TRUE(imagen.save(QString::fromStdString((tmp.path() / "Img" / "cab_ZF13CI.jpg").string())));
    ASSERT_TRUE(imagen.save(QString::fromStdString((tmp.path() / "Img" / "cab_Error.jpg").string())));
    Hasta_Cables(0, 1, 0);
    ASSERT_EQ(Nombre_Actual(), k04);
    auto* foto = Control<QLabel>(QStringLiteral("picCableImagen"));
    // No picture of the first cable: the fallback of the same folder.
    EXPECT_TRUE(foto->property("archivo").toString().endsWith(QStringLiteral("Img/cab_Error.jpg")));
    const int fila = static_cast<int>(Codigos().indexOf(QStringLiteral("ZF13CI")));
    // A code that is not listed gives -1, which must not reach setCurrentCell.
    ASSERT_GE(fila, 0);
    // A move with the keyboard updates the cable shown as a click does.
    Grilla()->setFocus();
    // This changes the current cell without any mouse event, so the picture and the description
    // have to follow the current row and not a click.
    Grilla()->setCurrentCell(fila, 1);
    EXPECT_TRUE(foto->property("archivo").toString().endsWith(QStringLiteral("Img/cab_ZF13CI.jpg")));
    EXPECT_FALSE(foto->pixmap().isNull());
    EXPECT_TRUE(Descripcion().startsWith(QStringLiteral("Cable unipolar de media tensión, conductor de cobre")));
    // Only column 1 was given, yet the whole row is selected: selectedRows counts a row only when
    // all its columns are.
    EXPECT_EQ(Grilla()->selectionModel()->selectedRows().size(), 1);
}

// A small catalogue with single-phase cables of one, two, three and four cores.
const char* kCatalogoMonofasico = R"sql(
CREATE TABLE CABLES (Cable_Id TEXT COLLATE NOCASE PRIMARY KEY, Cable_Polos INTEGER, Cable_Tension NUMERIC,
                     Conductor_Id TEXT, Grupo_Id TEXT);
CREATE TABLE CABLE_GRUPOS (Grupo_Id TEXT PRIMARY KEY, grupo_descripcion TEXT, grupo_descripcion_larga TEXT);
CREATE TABLE cable_alimentacion (cable_id TEXT, alimentacion_id TEXT);
CREATE TABLE cable_utilizacion (cable_id TEXT, utilizacion_id TEXT);
CREATE TABLE alimentaciones_por_utilizaciones (alimentacion_id TEXT, utilizacion_id TEXT);
INSERT INTO CABLE_GRUPOS VALUES ('G1', 'Grupo uno', 'Descripción larga del grupo uno');
INSERT INTO CABLES VALUES ('A1', 1, 13200, 'Cu', 'G1'), ('A2', 2, 13200, 'Cu', 'G1'),
                          ('A3', 3, 13200, 'Cu', 'G1'), ('A4', 4, 13200, 'Cu', 'G1');
INSERT INTO cable_alimentacion VALUES ('A1', 'CA2C'), ('A2', 'CA2C'), ('A3', 'CA2C'), ('A4', 'CA2C'),
                                      ('A3', 'CA3C');
INSERT INTO cable_utilizacion VALUES ('A1', 'M-A'), ('A2', 'M-A'), ('A3', 'M-A'), ('A4', 'M-A');
INSERT INTO alimentaciones_por_utilizaciones VALUES ('CA2C', 'M-A'), ('CA3C', 'M-A');
)sql";

// The lines are parted by \r, not \n, and the test compares the text whole.
const QString kPregunta = QStringLiteral(
    "Ha elegido utilizar un cable tripolar para corriente monofásica.\rEn principio no tiene sentido usar cables "
    "tripolares para corriente monofásica (aunque en teoría se podría hacer) y por lo tanto los resultados del Cálculo "
    "pueden no ser los previstos.\rContinúa ?");

TEST_F(CablesMT, ASinglePhaseNetworkAsksAboutCablesOfMoreThanTwoCores) {
    // The shipped catalogue goes first, as the script creates its tables without allowing for
    // existing ones. The exchange has to be done before the wizard reaches the cable screen.
    std::filesystem::remove(tmp.path() / "Cables.db");
    ASSERT_TRUE(tmp.CrearBase("Cables.db", kCatalogoMonofasico));
    const struct {
        int fila;
        // Row n holds a cable of n + 1 cores, so the question starts at row 2, the three-core A3;
        // one and two cores pass without it.
        bool pregunta;
    } casos[] = {{0, false}, {1, false}, {2, true}, {3, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fila);
        Hasta_Cables(0, 0, 0);
        ASSERT_EQ(Nombre_Actual(), k04);
        ASSERT_EQ(Codigos(), (QStringList{"A1", "A2", "A3", "A4"}));
        Grilla()->setCurrentCell(caso.fila, 0);
        // From here on only the messages of this pass are counted.
        g.mensajes.clear();
        if (caso.pregunta) {
            // No leaves everything as it was.
            g.respuestas = {msg::Respuesta::No};
            // An earlier pass may have handed over its own cable; without this the check that No
            // sets nothing would see that one.
            MotorMT()->Olvidar();
            Clic("imgSiguiente");
            EXPECT_EQ(Nombre_Actual(), k04);
            ASSERT_EQ(g.textos(), QStringList{kPregunta});
            EXPECT_EQ(g.mensajes[0].titulo, QStringLiteral("Corvana >> Selección Cable"));
            EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Pregunta);
            EXPECT_EQ(g.mensajes[0].botones, msg::Botones::SiNo);
            EXPECT_EQ(g.mensajes[0].predeterminada, msg::Respuesta::No);
            EXPECT_FALSE(MotorMT()->Fijado("Cable"));
            EXPECT_FALSE(Pantalla(k04).bolVisitado);
            // The same row is then tried again with Yes, by the click below that the passes
            // without a question share.
            g.respuestas = {msg::Respuesta::Si};
        }
        Clic("imgSiguiente");
        EXPECT_EQ(Nombre_Actual(), k06);
        // The list is not cleared between the two clicks, so a cable with a question has asked
        // twice, once for No and once for Yes.
        EXPECT_EQ(g.textos().size(), caso.pregunta ? 2 : 0);
        EXPECT_EQ(Calculos::MT().strCableMT, QStringLiteral("A%1").arg(caso.fila + 1));
        // Ends this run of the wizard, so that the next pass walks to the cable screen from the
        // start.
        Clic("imgCancelar");
    }
}

TEST_F(CablesMT, TheChosenRowComesBackFromMemoryAndFromTheProject) {
    Hasta_Cables(0, 1, 0);
    Grilla()->setCurrentCell(4, 0);
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k06);
    Clic("imgAnterior");
    ASSERT_EQ(Nombre_Actual(), k04);
    EXPECT_EQ(Grilla()->currentRow(), 4);
    EXPECT_EQ(Migas().size(), 3);
    EXPECT_EQ(Resaltada(), 2);

    // The row is kept, not the cable: another utilisation shows another cable there.
    Clic("imgAnterior");
    Opcion("Option1", 3);
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k04);
    EXPECT_EQ(Grilla()->currentRow(), 4);
    Clic("imgCancelar");

    // From a reopened calculation; a row beyond the list leaves the first.
    for (const auto& [guardada, mostrada] : {std::pair{"3", 2}, std::pair{"99", 0}, std::pair{"-1", 0}}) {
        SCOPED_TRACE(guardada);
        tdb::Connection c;
        ASSERT_TRUE(c.open(tmp.path() / "Proyectos.db", tdb::OpenMode::ReadWrite));
        // Removes the rows saved by the previous pass, leaving only the ones written next for this
        // calculation.
        ASSERT_TRUE(c.execute("DELETE FROM DatosPorCalculo"));
        // The saved row counts from 1: "3" shows grid row 2. Both "99", past the end, and "-1",
        // below the start, show row 0.
        Guardar_Filas(5, k04, {{"Col", "0"}, {"Row", guardada}});
        // Marks the same calculation 5 as reopened, with this screen among those to restore; it
        // must come before the walk to the screen.
        Marcar_Reapertura(5, {k04});
        // Taken before the screen opens, to prove that showing the restored row does not touch the
        // kept value.
        const int antes = Pantalla(k04).Valor(QStringLiteral("Row"));
        Hasta_Cables(0, 1, 0);
        ASSERT_EQ(Nombre_Actual(), k04);
        EXPECT_EQ(Grilla()->currentRow(), mostrada);
        EXPECT_EQ(Pantalla(k04).Valor(QStringLiteral("Row")), antes);  // kept values change on leaving only
        Clic("imgSiguiente");
        // Leaving stores the row really shown, again from 1: the saved "99" ends up as 1.
        EXPECT_EQ(Pantalla(k04).Valor(QStringLiteral("Row")), mostrada + 1);
        EXPECT_FALSE(Pantalla(k04).bolCargarBD);
        Clic("imgCancelar");
    }
}

}  // namespace
