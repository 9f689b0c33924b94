// The project store itself: creating Proyectos.db, names compared without
// regard to letter case (accents and ñ count), identifiers, deletions with their saved values,
// the all-or-nothing save and the order rows are read back in.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "DiskFaults.h"
#include "test_projects_comun.h"

namespace fs = std::filesystem;
using pt::Fila;

namespace {

std::string LeerArchivo(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Store : public pt::Almacen {};

// What a folder holds: each name with its kind and, for a file, its bytes.
std::vector<std::string> Contenido(const fs::path& carpeta) {
    std::vector<std::string> out;
    for (const fs::directory_entry& e : fs::directory_iterator(carpeta)) {
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(e.path(), ec);
        std::string d = e.path().filename().string() + " " + std::to_string(static_cast<int>(st.type()));
        if (fs::is_symlink(st)) d += " -> " + fs::read_symlink(e.path(), ec).string();
        if (fs::is_regular_file(st)) d += " " + LeerArchivo(e.path());
        out.push_back(std::move(d));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The store moved aside under another name in its folder, and a link to
// `destino` put at its name; Devolver_Apartada() puts the store back.
fs::path Apartada(const fs::path& base) {
    return fs::path(base).replace_filename("Proyectos-guardado.db");
}
bool Apartar_Y_Enlazar(const fs::path& base, const fs::path& destino) {
    fs::rename(base, Apartada(base));
    fs::create_symlink(destino, base);
    return true;
}
void Devolver_Apartada(const fs::path& base) {
    if (fs::is_symlink(fs::symlink_status(base))) fs::remove(base);
    if (fs::exists(Apartada(base))) fs::rename(Apartada(base), base);
}

}  // namespace

// --- creation of the store ---------------------------------------------------------

TEST(StoreCreation, BuildsEveryTableFromTheProgramsSchema) {
    testsupport::CarpetaTemporal tmp;  // nothing but the program
    ASSERT_FALSE(fs::exists(tmp.path() / "Proyectos.db"));
    QString error;
    ASSERT_TRUE(proy::Asegurar_Base_Proyectos(&error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    tdb::Connection c;
    ASSERT_TRUE(c.open(tmp.path() / "Proyectos.db", tdb::OpenMode::ReadOnly));
    for (const char* sql : {"SELECT ProyectoId, pro_Nombre, pro_Fecha, pro_NombreClave FROM Proyectos",
                            "SELECT CalculoId, ProyectoId, cal_Nombre, cal_Tipo, cal_Tension, cal_Fecha, "
                            "cal_NombreClave FROM CalculosPorProyecto",
                            "SELECT CalculoId, FormularioId, DatoId, Valor FROM DatosPorCalculo",
                            "SELECT con_Nombre, con_DirectorioLogo, con_ArchivoLogo FROM Configuracion"}) {
        tdb::Recordset rs;
        tdb::Error e;
        EXPECT_TRUE(c.query(sql, rs, &e)) << sql << ": " << e.text;
        EXPECT_EQ(rs.recordCount(), 0) << sql;
    }
    // The layout's number, 2: names with their folded form beside them.
    tdb::Recordset rs;
    ASSERT_TRUE(c.query("PRAGMA user_version", rs));
    EXPECT_EQ(rs.field(0)->toInt64(), 2);
    EXPECT_FALSE(fs::exists(tmp.path() / "Proyectos.db.nuevo"));
}

TEST(StoreCreation, NeverTouchesAnExistingFile) {
    testsupport::CarpetaTemporal tmp;
    // A store with data, and then a file that is no database at all: both stay
    // exactly as they are.
    ASSERT_TRUE(proy::Asegurar_Base_Proyectos());
    {
        tdb::Connection c;
        ASSERT_TRUE(c.open(tmp.path() / "Proyectos.db", tdb::OpenMode::ReadWrite));
        ASSERT_TRUE(
            c.execute("INSERT INTO Proyectos (pro_Nombre, pro_NombreClave, pro_Fecha) "
                      "VALUES ('Obra', 'obra', '01/01/2024')"));
    }
    const std::string antes = LeerArchivo(tmp.path() / "Proyectos.db");
    EXPECT_TRUE(proy::Asegurar_Base_Proyectos());
    EXPECT_EQ(LeerArchivo(tmp.path() / "Proyectos.db"), antes);

    { std::ofstream(tmp.path() / "Proyectos.db", std::ios::trunc) << "no es una base de datos"; }
    EXPECT_TRUE(proy::Asegurar_Base_Proyectos());
    EXPECT_EQ(LeerArchivo(tmp.path() / "Proyectos.db"), "no es una base de datos");
}

// A store that cannot be made is said, and leaves no half-built file behind:
// the next start tries again.
TEST(StoreCreation, AStoreThatCannotBeMadeIsSaidAndLeavesNothing) {
    using tdb::testing::DiskFault;
    using tdb::testing::DiskFaultKind;
    struct Caso {
        const char* nombre;
        std::optional<DiskFaultKind> disco;
        bool carpeta;        // the working file's name is taken by a folder that cannot be removed
        const char* motivo;  // after "No se pudo crear la base de datos de proyectos "<file>": "
    };
    for (const Caso& caso :
         {Caso{"disco lleno", DiskFaultKind::Full, false,
               "no queda espacio en el disco. Libere espacio y vuelva a iniciar el programa."},
          Caso{"carpeta protegida contra escritura", DiskFaultKind::WriteProtected, false,
               "no se pudo crear el archivo en la carpeta del programa. Compruebe que la carpeta admita escritura y "
               "vuelva a iniciar el programa."},
          // The folder is the user's: it is named, and left as it is.
          Caso{"una carpeta con el nombre del archivo de trabajo", std::nullopt, true,
               "en la carpeta del programa hay una carpeta llamada \"Proyectos.db.nuevo\", el nombre con que el "
               "programa prepara el archivo nuevo. Quite esa carpeta o cámbiele el nombre y vuelva a iniciar el "
               "programa."}}) {
        SCOPED_TRACE(caso.nombre);
        testsupport::CarpetaTemporal tmp;
        if (caso.carpeta) fs::create_directories(tmp.path() / "Proyectos.db.nuevo" / "ocupado");
        QString error;
        {
            std::optional<DiskFault> disco;
            if (caso.disco) disco.emplace(*caso.disco);
            EXPECT_FALSE(proy::Asegurar_Base_Proyectos(&error));
        }
        const QString inicio = QStringLiteral("No se pudo crear la base de datos de proyectos \"") +
                               QString::fromStdString((tmp.path() / "Proyectos.db").string()) + QStringLiteral("\": ");
        EXPECT_EQ(error, inicio + QString::fromUtf8(caso.motivo));
        EXPECT_FALSE(fs::exists(tmp.path() / "Proyectos.db"));
        EXPECT_EQ(fs::exists(tmp.path() / "Proyectos.db.nuevo"), caso.carpeta);
        if (caso.carpeta) {
            EXPECT_TRUE(fs::is_directory(tmp.path() / "Proyectos.db.nuevo" / "ocupado"));
        }

        // At start: one box, critical; the next start makes it.
        msg::Grabador g;
        {
            std::optional<DiskFault> disco;
            if (caso.disco) disco.emplace(*caso.disco);
            EXPECT_FALSE(proy::Asegurar_Base_Proyectos_Con_Aviso());
        }
        ASSERT_EQ(g.mensajes.size(), 1u);
        EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
        EXPECT_EQ(g.mensajes[0].texto, error);
        if (caso.carpeta) fs::remove_all(tmp.path() / "Proyectos.db.nuevo");
        EXPECT_TRUE(proy::Asegurar_Base_Proyectos());
        EXPECT_TRUE(fs::is_regular_file(tmp.path() / "Proyectos.db"));
    }
}

// --- names ------------------------------------------------------------------------------

TEST_F(Store, ProjectNamesCompareWithoutLetterCaseOrOuterBlanksButWithAccents) {
    ASSERT_TRUE(proy::Insertar_Proyecto(QStringLiteral("  Planta Córdoba Ñandú ")));
    struct Caso {
        const char* nombre;
        bool existe;
    };
    for (const Caso& c :
         {Caso{"Planta Córdoba Ñandú", true}, Caso{"PLANTA CÓRDOBA ÑANDÚ", true},
          Caso{"  planta córdoba ñandú  ", true}, Caso{"PLANTA CORDOBA NANDU", false},
          Caso{"Planta Córdoba Nandú", false}, Caso{"Planta Cordoba", false}, Caso{"Planta Córdoba Ñandú 2", false}})
        EXPECT_EQ(proy::Existe_Proyecto(QString::fromUtf8(c.nombre)), c.existe) << c.nombre;
    // Stored trimmed, as typed otherwise.
    const auto lista = proy::Leer_Proyectos();
    ASSERT_TRUE(lista && lista->size() == 1u);
    EXPECT_EQ(lista->front().nombre, QStringLiteral("Planta Córdoba Ñandú"));
}

TEST_F(Store, NamesWithQuotesAreStoredAndFoundAsTyped) {
    const QString raro = QStringLiteral("O'Higgins \"Sur\"; DROP TABLE Proyectos;--");
    ASSERT_TRUE(proy::Insertar_Proyecto(raro));
    EXPECT_TRUE(proy::Existe_Proyecto(raro));
    const auto lista = proy::Leer_Proyectos();
    ASSERT_TRUE(lista && lista->size() == 1u);
    EXPECT_EQ(lista->front().nombre, raro);
    const int p = lista->front().id;
    ASSERT_TRUE(proy::Insertar_Calculo(p, QStringLiteral("Cálculo 'A'"), QStringLiteral(" "), QStringLiteral("baja")));
    EXPECT_TRUE(proy::Existe_Calculo(p, QStringLiteral("CÁLCULO 'a'")));
    EXPECT_FALSE(proy::Existe_Calculo(p, QStringLiteral("CALCULO 'a'")));
    const int id = proy::Obtener_Calculo_Id(p, QStringLiteral("cálculo 'a'"));
    EXPECT_GT(id, 0);
    const auto c = proy::Buscar_Calculo(raro, QStringLiteral("Cálculo 'A'"));
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->id, id);
    EXPECT_EQ(c->tension, QStringLiteral("baja"));
    EXPECT_TRUE(g.mensajes.empty());
}

TEST_F(Store, ListsAreOrderedByNameAsTheUserReadsThem) {
    for (const char* n : {"casa", "Árbol", "Bodega", "almacén"}) proy::Insertar_Proyecto(QString::fromUtf8(n));
    const auto lista = proy::Leer_Proyectos();
    ASSERT_TRUE(lista.has_value());
    QStringList nombres;
    for (const auto& p : *lista) nombres << p.nombre;
    EXPECT_EQ(nombres, (QStringList{QStringLiteral("almacén"), QStringLiteral("Árbol"), QStringLiteral("Bodega"),
                                    QStringLiteral("casa")}));
}

// The projects are listed in the order users read names in (accents folded
// first, then letter case; see the folding's own tests), whatever order
// they were made in: capitals and accents, the ñ, the micro sign read as
// the Greek mu, numbers by character, and names that look empty, made
// outside the program. Two names that fold alike (one renamed outside the
// program since the start, its search key not yet brought up to date)
// stand in the order they were made.
TEST_F(Store, ProjectsAreListedInTheFoldingOrderOfTheirNames) {
    const QStringList orden = {
        QString(),
        QStringLiteral(" "),
        QStringLiteral("5 mF"),
        QStringLiteral("5 µF"),
        QStringLiteral("5 νF"),
        QStringLiteral("alamo"),
        QStringLiteral("Álamo"),
        QStringLiteral("Ano"),
        QStringLiteral("Año"),
        QStringLiteral("ANO 2"),
        QStringLiteral("Anz"),
        QStringLiteral("éxito"),
        QStringLiteral("nave"),
        QStringLiteral("NAVE"),
        QStringLiteral("obra 1"),
        QStringLiteral("Obra 10"),
        QStringLiteral("OBRA 9"),
        QStringLiteral("Zeta"),
        QStringLiteral("\u200b"),
    };
    // Made in another order: backwards, by halves.
    std::vector<std::string> hechos;
    for (int i = static_cast<int>(orden.size()) - 1; i >= 0; i -= 2) hechos.push_back(orden[i].toStdString());
    for (int i = static_cast<int>(orden.size()) - 2; i >= 0; i -= 2) hechos.push_back(orden[i].toStdString());
    for (const std::string& n : hechos) {
        if (n == "NAVE") continue;  // made last, below
        ASSERT_GT(NuevoProyecto(n), 0) << n;
    }
    ASSERT_TRUE(
        Sql("INSERT INTO Proyectos (pro_Nombre, pro_NombreClave, pro_Fecha) "
            "VALUES ('NAVE', 'nave vieja', '01/02/2023')"));
    const auto lista = proy::Leer_Proyectos();
    ASSERT_TRUE(lista.has_value());
    QStringList nombres;
    for (const auto& p : *lista) nombres << p.nombre;
    EXPECT_EQ(nombres, orden);
}

TEST_F(Store, CalculationNamesAreUniqueWithinTheirProjectOnly) {
    const int a = NuevoProyecto("A");
    const int b = NuevoProyecto("B");
    ASSERT_TRUE(proy::Insertar_Calculo(a, QStringLiteral("Tablero"), QStringLiteral(" "), QStringLiteral("baja")));
    EXPECT_TRUE(proy::Existe_Calculo(a, QStringLiteral("TABLERO")));
    EXPECT_FALSE(proy::Existe_Calculo(b, QStringLiteral("Tablero")));
    EXPECT_TRUE(
        proy::Insertar_Calculo(b, QStringLiteral("tablero"), QStringLiteral("completo"), QStringLiteral("media")));
    EXPECT_TRUE(proy::Proyecto_Tiene_Calculos(b));
    // The store itself refuses a second one in the same project.
    EXPECT_FALSE(proy::Insertar_Calculo(a, QStringLiteral("TABLERO"), QStringLiteral(" "), QStringLiteral("baja")));
    EXPECT_EQ(Textos().size(), 1);
}

// --- identifiers and deletions ---------------------------------------------------------

TEST_F(Store, IdentifiersAreNeverGivenAgain) {
    const int p = NuevoProyecto("P");
    const int primero = NuevoCalculo(p, "uno");
    Guardar_Filas(primero, {{"frmBTPantalla03", "Option1", "1"}});
    ASSERT_TRUE(proy::Borrar_Calculo(primero));
    const int segundo = NuevoCalculo(p, "dos");
    EXPECT_GT(segundo, primero);
    EXPECT_TRUE(Filas(segundo).empty());
    ASSERT_TRUE(proy::Borrar_Proyecto(p));
    EXPECT_GT(NuevoProyecto("Q"), p);
}

// A listed calculation carries its identifier, which a rename leaves as it is.
TEST_F(Store, ListedCalculationsCarryTheirIdentifiers) {
    const int p = NuevoProyecto("P");
    const int b = NuevoCalculo(p, "b");
    const int a = NuevoCalculo(p, "a");
    ASSERT_TRUE(proy::Cambiar_Nombre_Calculo(b, QStringLiteral(" c ")));
    const auto lista = proy::Leer_Calculos(p);
    ASSERT_TRUE(lista && lista->size() == 2u);
    EXPECT_EQ((*lista)[0].nombre, QStringLiteral("a"));
    EXPECT_EQ((*lista)[0].id, a);
    EXPECT_EQ((*lista)[1].nombre, QStringLiteral("c"));
    EXPECT_EQ((*lista)[1].id, b);
}

TEST_F(Store, DeletingACalculationRemovesItsSavedValuesOnly) {
    const int p = NuevoProyecto("P");
    const int uno = NuevoCalculo(p, "uno");
    const int dos = NuevoCalculo(p, "dos");
    Guardar_Filas(uno, {{"frmBTPantalla03", "Option1", "1"}, {"frmBTPantalla04", "Option1", "2"}});
    Guardar_Filas(dos, {{"frmBTPantalla03", "Option1", "0"}});
    ASSERT_TRUE(proy::Borrar_Calculo(uno));
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM DatosPorCalculo WHERE CalculoId = ?", {uno}), 0);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CalculosPorProyecto WHERE CalculoId = ?", {uno}), 0);
    EXPECT_EQ(Filas(dos).size(), 1u);
}

TEST_F(Store, DeletingAProjectRemovesItsCalculationsAndTheirValues) {
    const int p = NuevoProyecto("P");
    const int otro = NuevoProyecto("Otro");
    const int c1 = NuevoCalculo(p, "uno");
    const int c2 = NuevoCalculo(p, "dos");
    const int c3 = NuevoCalculo(otro, "uno");
    for (int c : {c1, c2, c3}) Guardar_Filas(c, {{"frmBTPantalla03", "Option1", "1"}});
    ASSERT_TRUE(proy::Borrar_Proyecto(p));
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM Proyectos"), 1);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CalculosPorProyecto"), 1);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM DatosPorCalculo"), 1);
    EXPECT_EQ(Filas(c3).size(), 1u);
}

TEST_F(Store, ADeletionThatFailsHalfWayDeletesNothing) {
    const int p = NuevoProyecto("P");
    const int c = NuevoCalculo(p, "uno");
    Guardar_Filas(c, {{"frmBTPantalla03", "Option1", "1"}});
    ASSERT_TRUE(Sql("CREATE TRIGGER no_borrar BEFORE DELETE ON Proyectos BEGIN SELECT RAISE(ABORT, 'bloqueado'); END"));
    EXPECT_FALSE(proy::Borrar_Proyecto(p));
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CalculosPorProyecto"), 1);
    EXPECT_EQ(Filas(c).size(), 1u);
    // Said in Spanish, naming the file; never the database's own text.
    EXPECT_EQ(Textos(), QStringList{AccesoBD::Texto_Falla(AccesoBD::Falla::Otra, Base())});
}

// --- the save ------------------------------------------------------------------------------

TEST_F(Store, ASaveReplacesTheRowsAndStampsTheHeader) {
    const int p = NuevoProyecto("P");
    const int c = NuevoCalculo(p, "uno");
    Guardar_Filas(c, {{"frmBTPantalla03", "Option1", "1"}, {"frmBTPantalla24", "Combo1", "3"}});
    proy::BloqueDatos b;
    b.formulario = QStringLiteral("frmBTPantalla03");
    b.datos = {{QStringLiteral("Option1"), QStringLiteral("0")}, {QStringLiteral("Option2"), QStringLiteral("3")}};
    EXPECT_EQ(proy::Grabar_Calculo(c, QStringLiteral("Completo"), QStringLiteral("Baja"), {b}),
              proy::ResultadoGrabacion::Grabado);
    EXPECT_EQ(Filas(c), (std::vector<Fila>{{"frmBTPantalla03", "Option1", "0"}, {"frmBTPantalla03", "Option2", "3"}}));
    tdb::Recordset rs =
        Consulta("SELECT cal_Tipo, cal_Tension, cal_Fecha FROM CalculosPorProyecto WHERE CalculoId = ?", {c});
    ASSERT_EQ(rs.recordCount(), 1);
    rs.moveFirst();
    EXPECT_EQ(rs.get("cal_Tipo").toString(), "Completo");
    EXPECT_EQ(rs.get("cal_Tension").toString(), "Baja");
    EXPECT_EQ(QString::fromStdString(rs.get("cal_Fecha").toString()), proy::Fecha_Hoy());
    EXPECT_TRUE(g.mensajes.empty());
}

TEST_F(Store, ASaveThatFailsHalfWayLosesNothingAndIsReported) {
    const int p = NuevoProyecto("P");
    const int c = NuevoCalculo(p, "uno");
    const std::vector<Fila> antes = {{"frmBTPantalla03", "Option1", "1"}, {"frmBTPantalla04", "Option1", "2"}};
    Guardar_Filas(c, antes);
    // The third new row cannot be written.
    ASSERT_TRUE(
        Sql("CREATE TRIGGER sin_lugar BEFORE INSERT ON DatosPorCalculo WHEN NEW.DatoId = 'Option3' "
            "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    proy::BloqueDatos b;
    b.formulario = QStringLiteral("frmBTPantalla16");
    for (const char* d : {"Option1", "Option2", "Option3", "Option4"})
        b.datos.push_back({QString::fromLatin1(d), QStringLiteral("1")});
    EXPECT_EQ(proy::Grabar_Calculo(c, QStringLiteral("Simplificado"), QStringLiteral("Baja"), {b}),
              proy::ResultadoGrabacion::Fallido);
    EXPECT_EQ(Filas(c), antes);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CalculosPorProyecto WHERE CalculoId = ? AND cal_Tipo = ' ' AND "
                     "cal_Fecha = '01/02/2023'",
                     {c}),
              1);
    ASSERT_EQ(Textos(), QStringList{AccesoBD::Texto_Falla(AccesoBD::Falla::Otra, Base())});
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Ninguno);
}

TEST_F(Store, NoRowIsWrittenForACalculationThatIsGone) {
    proy::BloqueDatos b;
    b.formulario = QStringLiteral("frmBTPantalla03");
    b.datos = {{QStringLiteral("Option1"), QStringLiteral("0")}};
    EXPECT_EQ(proy::Grabar_Calculo(77, QStringLiteral("Completo"), QStringLiteral("Baja"), {b}),
              proy::ResultadoGrabacion::CalculoInexistente);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM DatosPorCalculo"), 0);
}

TEST_F(Store, ACopiedBlockIsReadBeforeTheOldRowsGo) {
    const int p = NuevoProyecto("P");
    const int c = NuevoCalculo(p, "uno");
    Guardar_Filas(c, {{"frmBTPantalla19", "Check1", "1"},
                      {"frmBTPantalla19", "Text1", "35,5"},
                      {"frmBTPantalla03", "Option1", "4"}});
    proy::BloqueDatos nuevo;
    nuevo.formulario = QStringLiteral("frmBTPantalla03");
    nuevo.datos = {{QStringLiteral("Option1"), QStringLiteral("2")}};
    proy::BloqueDatos copia;
    copia.formulario = QStringLiteral("frmBTPantalla19");
    copia.copiar = true;
    copia.copiarDe = c;
    ASSERT_EQ(proy::Grabar_Calculo(c, QStringLiteral("Completo"), QStringLiteral("Baja"), {nuevo, copia}),
              proy::ResultadoGrabacion::Grabado);
    EXPECT_EQ(Filas(c), (std::vector<Fila>{{"frmBTPantalla03", "Option1", "2"},
                                           {"frmBTPantalla19", "Check1", "1"},
                                           {"frmBTPantalla19", "Text1", "35,5"}}));
}

// --- reading back ---------------------------------------------------------------------------

TEST_F(Store, AScreenReadsItsRowsInTheOrderTheyWereWritten) {
    const int p = NuevoProyecto("P");
    const int c = NuevoCalculo(p, "uno");
    Guardar_Filas(c, {{"frmBTPantalla17", "Check1", "1"},
                      {"frmBTPantalla17", "Option1", "2"},
                      {"frmBTPantalla16", "Option1", "0"},
                      {"frmBTPantalla17", "Text2", "10"},
                      {"frmBTPantalla17", "Check2", "0"}});
    QStringList claves;
    for (const auto& d : proy::Leer_Datos_Formulario(c, QStringLiteral("frmBTPantalla17"))) claves << d.dato;
    EXPECT_EQ(claves, (QStringList{"Check1", "Option1", "Text2", "Check2"}));
}

TEST_F(Store, GroupingDialogsReadOption1FirstAndTheSecondGroupLast) {
    const int p = NuevoProyecto("P");
    const int c = NuevoCalculo(p, "uno", "Completo", "Media");
    std::vector<Fila> filas;
    for (const char* d : {"Combo1", "Combo2", "Combo3", "Combo4", "Option1", "_Option2"})
        filas.push_back({"frmMTPantallaAgrupamiento", d, "1"});
    Guardar_Filas(c, filas);
    QStringList claves;
    for (const auto& d : proy::Leer_Datos_Agrupamiento(c, QStringLiteral("frmMTPantallaAgrupamiento")))
        claves << d.dato;
    EXPECT_EQ(claves, (QStringList{"Option1", "Combo4", "Combo3", "Combo2", "Combo1", "_Option2"}));
}

TEST_F(Store, PresenceTestsCountAsTrueWhenTheStoreIsGone) {
    const int p = NuevoProyecto("P");
    NuevoCalculo(p, "uno");
    fs::remove(Base());
    EXPECT_TRUE(proy::Existe_Proyecto(QStringLiteral("nada")));
    EXPECT_TRUE(proy::Existe_Calculo(p, QStringLiteral("nada")));
    EXPECT_TRUE(proy::Proyecto_Tiene_Calculos(p));
    EXPECT_TRUE(proy::Calculo_Tiene_Datos(1));
    EXPECT_EQ(proy::Obtener_Calculo_Id(p, QStringLiteral("uno")), 0);
    EXPECT_FALSE(proy::Leer_Proyectos().has_value());
    EXPECT_FALSE(proy::Buscar_Calculo(QStringLiteral("P"), QStringLiteral("uno")).has_value());
    // Every failure was shown; nothing created the file again.
    EXPECT_EQ(g.mensajes.size(), 7u);
    for (const auto& m : g.mensajes) EXPECT_EQ(m.icono, msg::Icono::Ninguno);
    EXPECT_FALSE(fs::exists(Base()));
}

// --- what is found at start instead of the store ------------------------------------

// What stands in the store's way at start is named, with what the user can
// do about it, in one box; the program goes on without projects, and what is
// in the folder stays as it is (the file, a link, a folder, a journal that
// still holds what a cut-short save changed). With the cause gone, the next
// start opens the store with its rows as they were.
TEST_F(Store, WhatStandsInTheStoresWayAtStartIsNamedWithWhatToDo) {
    const QString archivo = QString::fromStdString(Base().string());
    const QString sinArchivo = QStringLiteral(
        " Si ya no tiene ese archivo, quite el enlace: al volver a iniciar el programa se creará una base de datos "
        "de proyectos vacía.");
    // What is write-protected for the case.
    enum class Proteger { Nada, Carpeta, Diario };
    struct Caso {
        const char* nombre;
        // Makes the case in the program folder; false when this system cannot.
        std::function<bool(const fs::path& base)> preparar;
        QString texto;
        Proteger proteger = Proteger::Nada;
    };
    // A save killed half way, leaving its journal beside the store.
    const auto interrumpida = [](const fs::path& base) {
        return testsupport::DejarEscrituraInterrumpida(base, R"sql(
DELETE FROM DatosPorCalculo;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)
INSERT INTO DatosPorCalculo SELECT 1, 'frmBTPantalla16', 'Text' || i, printf('%0200d', i) FROM n;
UPDATE Proyectos SET pro_Fecha = 'perdida';
)sql") && fs::exists(fs::path(base).concat("-journal"));
    };
    const Caso casos[] = {
        {"una carpeta con el nombre del diario",
         [](const fs::path& base) { return fs::create_directory(fs::path(base).concat("-journal")); },
         QStringLiteral("La base de datos de proyectos no se puede abrir: ") + archivo +
             QStringLiteral(
                 ". Junto a ella hay una carpeta llamada \"Proyectos.db-journal\", el nombre del archivo que la base "
                 "de datos usa mientras graba. Quite esa carpeta o cámbiele el nombre y vuelva a iniciar el "
                 "programa. El archivo de la base de datos no fue modificado.")},
        {"un enlace a un archivo que no existe",
         [](const fs::path& base) { return Apartar_Y_Enlazar(base, "Proyectos-movido.db"); },
         QStringLiteral("La base de datos de proyectos no se puede abrir: ") + archivo +
             QStringLiteral(
                 " es un enlace a \"Proyectos-movido.db\", que no existe. Ponga el archivo en ese lugar o corrija el "
                 "enlace para que lleve a él, y vuelva a iniciar el programa.") +
             sinArchivo},
        {"un enlace que vuelve a sí mismo",
         [](const fs::path& base) {
             fs::create_symlink("Proyectos.db", fs::path(base).replace_filename("Proyectos-b.db"));
             return Apartar_Y_Enlazar(base, "Proyectos-b.db");
         },
         QStringLiteral("La base de datos de proyectos no se puede abrir: ") + archivo +
             QStringLiteral(
                 " es un enlace que, de enlace en enlace, lleva otra vez a sí mismo y no a un archivo. Corrija el "
                 "enlace para que lleve al archivo de la base de datos y vuelva a iniciar el programa.") +
             sinArchivo},
        {"un enlace a /dev/null", [](const fs::path& base) { return Apartar_Y_Enlazar(base, "/dev/null"); },
         QStringLiteral("La base de datos de proyectos no se puede abrir: ") + archivo +
             QStringLiteral(
                 " es un enlace a \"/dev/null\", que no es un archivo ni una carpeta. Quite el enlace o cámbiele el "
                 "nombre. Ponga en su lugar el archivo de proyectos o una copia de seguridad; si no tiene ninguno, al "
                 "volver a iniciar el programa se creará una base de datos de proyectos vacía.")},
        // A save killed half way left its journal; rolling it back needs the
        // journal removed, which the folder does not allow.
        {"un diario pendiente en una carpeta protegida contra escritura", interrumpida,
         QStringLiteral("La base de datos de proyectos no se puede abrir: ") + archivo +
             QStringLiteral(
                 ". Una grabación quedó sin terminar (el programa se cerró mientras grababa); para deshacerla hay "
                 "que quitar el archivo \"Proyectos.db-journal\", que está junto a ella, y su carpeta está "
                 "protegida contra escritura. Quite esa protección de la carpeta y vuelva a iniciar el programa: la "
                 "base de datos quedará como estaba antes de esa grabación. No borre ni mueva "
                 "\"Proyectos.db-journal\": sin él, la base de datos quedaría dañada."),
         Proteger::Carpeta},
        // The same journal, write-protected itself in a folder that can be
        // written: the roll-back must write it. Starting again never helps.
        {"un diario pendiente protegido contra escritura", interrumpida,
         QStringLiteral("La base de datos de proyectos no se puede abrir: ") + archivo +
             QStringLiteral(
                 ". Una grabación quedó sin terminar (el programa se cerró mientras grababa); para deshacerla hay "
                 "que modificar el archivo \"Proyectos.db-journal\", que está junto a ella, y ese archivo está "
                 "protegido contra escritura. Quite la protección contra escritura de \"Proyectos.db-journal\" y "
                 "vuelva a iniciar el programa: la base de datos quedará como estaba antes de esa grabación. No "
                 "borre ni mueva \"Proyectos.db-journal\": sin él, la base de datos quedaría dañada."),
         Proteger::Diario},
    };
    QStringList omitidos;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        OlvidarEstadoDeLaBase();
        fs::remove(Base());
        ASSERT_TRUE(testsupport::CrearBaseProyectos());
        const int c = NuevoCalculo(NuevoProyecto("Obra"), "Tablero");
        Guardar_Filas(c, {{"frmBTPantalla03", "Option1", "2"}});
        ASSERT_TRUE(caso.preparar(Base()));
        const bool protegida = caso.proteger != Proteger::Nada;
        std::optional<testsupport::SinEscritura> proteccion;
        if (protegida) {
            proteccion.emplace(caso.proteger == Proteger::Carpeta ? tmp.path() : fs::path(Base()).concat("-journal"));
            if (!proteccion->Protegido()) {
                omitidos << caso.nombre;
                proteccion.reset();
                fs::remove(fs::path(Base()).concat("-journal"));
                continue;
            }
        }
        const std::vector<std::string> antes = Contenido(tmp.path());
        g.mensajes.clear();

        EXPECT_FALSE(proy::Preparar_Base_Proyectos());
        ASSERT_EQ(Textos(), QStringList{caso.texto});
        EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
        EXPECT_FALSE(proy::Base_Proyectos_Disponible());
        if (protegida) {
            // The journal is kept: it alone can finish the roll-back.
            EXPECT_TRUE(fs::is_regular_file(fs::path(Base()).concat("-journal")));
            proteccion.reset();
        } else {
            EXPECT_EQ(Contenido(tmp.path()), antes);
        }

        // The cause gone, the store opens with its rows as they were.
        if (!protegida) {
            fs::remove(fs::path(Base()).concat("-journal"));
            fs::remove(fs::path(Base()).replace_filename("Proyectos-b.db"));
            Devolver_Apartada(Base());
        }
        g.mensajes.clear();
        EXPECT_TRUE(proy::Preparar_Base_Proyectos());
        EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" | ").toStdString();
        EXPECT_FALSE(fs::exists(fs::path(Base()).concat("-journal")));
        EXPECT_EQ(Filas(c), (std::vector<Fila>{{"frmBTPantalla03", "Option1", "2"}}));
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM Proyectos WHERE pro_Fecha = '01/02/2023'"), 1);
    }
    if (!omitidos.isEmpty())
        GTEST_SKIP() << "this system cannot write-protect a file or folder for this process: "
                     << omitidos.join(", ").toStdString();
}

// A change in a folder that cannot be written (a save needs its journal
// there) says so and what to do, not "try again".
TEST_F(Store, AChangeInAWriteProtectedFolderSaysSo) {
    testsupport::SinEscritura proteccion(tmp.path());
    if (!proteccion.Protegido()) GTEST_SKIP() << "this system cannot write-protect a folder for this process";
    EXPECT_FALSE(proy::Insertar_Proyecto(QStringLiteral("Obra")));
    EXPECT_EQ(Textos(), QStringList{AccesoBD::Texto_Falla(AccesoBD::Falla::SoloLectura, Base())});
    EXPECT_TRUE(Textos().value(0).contains(QStringLiteral("protegidos contra escritura")));
}

// A save that reached the file but whose journal the folder keeps (a start
// killed as it began to write left an empty journal, then the folder was
// write-protected) says so: the journal named, kept beside the file until
// the folder can be written, when the next start puts the file back as it
// was before the save. Not "no change was saved", nor "cannot be opened".
TEST_F(Store, ASaveWhoseJournalTheFolderKeepsSaysSoAndNamesTheJournal) {
    const int c = NuevoCalculo(NuevoProyecto("Obra"), "Tablero");
    Guardar_Filas(c, {{"frmBTPantalla03", "Option1", "2"}});
    const fs::path diario = fs::path(Base()).concat("-journal");
    std::ofstream(diario).close();
    std::optional<testsupport::SinEscritura> proteccion(tmp.path());
    if (!proteccion->Protegido()) GTEST_SKIP() << "this system cannot write-protect a folder for this process";

    EXPECT_EQ(
        proy::Grabar_Calculo(c, QStringLiteral("Completo"), QStringLiteral("Baja"),
                             {{QStringLiteral("frmBTPantalla04"), {{QStringLiteral("Option1"), QStringLiteral("1")}}}}),
        proy::ResultadoGrabacion::Fallido);
    ASSERT_EQ(Textos(),
              QStringList{QStringLiteral("La base de datos de proyectos no se pudo terminar de grabar: ") +
                          QString::fromStdString(Base().string()) +
                          QStringLiteral(
                              ". Lo grabado ya está en el archivo, pero la carpeta está protegida contra escritura y "
                              "no se pudo quitar el archivo \"Proyectos.db-journal\", que está junto a la base de "
                              "datos y guarda lo que había antes de esa grabación. No borre \"Proyectos.db-journal\", "
                              "no lo mueva ni lo copie aparte, y no copie la base de datos sin él: debe quedar junto a "
                              "ella hasta que la carpeta admita escritura. Quite esa protección de la carpeta y vuelva "
                              "a iniciar el programa: la base de datos quedará como estaba antes de esa grabación.")});
    EXPECT_TRUE(fs::is_regular_file(diario));
    proteccion.reset();

    g.mensajes.clear();
    EXPECT_TRUE(proy::Preparar_Base_Proyectos());
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" | ").toStdString();
    EXPECT_FALSE(fs::exists(diario));
    EXPECT_EQ(Filas(c), (std::vector<Fila>{{"frmBTPantalla03", "Option1", "2"}}));
}
