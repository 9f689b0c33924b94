// The projects database when it is damaged or held by another program: the
// start-up check, one message and a file left untouched, one wait per user
// action and a failed lookup never taken for "not found". (Files of earlier
// and newer layouts: test_projects_layouts.cpp.) Also what counts as
// a chosen project in the save window and as a running wizard in the browser.
#include <QAbstractItemView>
#include <QAction>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "AccesoBD.h"
#include "BaseCables.h"
#include "DiskFaults.h"
#include "botonimagen.h"
#include "frmbtpantallamapa.h"
#include "frmbtproyectoscalculos.h"
#include "frmmtproyectoscalculos.h"
#include "frmproyectoscalculos.h"
#include "mdimoltrentarvix2.h"
#include "test_projects_comun.h"
#include "ventanas.h"

namespace fs = std::filesystem;
using Formularios::Nivel;
using msg::Respuesta;

namespace {

const QString kGuardado = QStringLiteral("El cálculo fue guardado correctamente.");
const QString kNoSeEncuentra = QStringLiteral("No se encuentra el cálculo seleccionado en la base de datos.");
const QString kAbrirUno = QStringLiteral("¿Está seguro que desea abrir el cálculo \"uno\" del proyecto \"Obra\"?");
const QString kAbrirBT = QStringLiteral("¿Está seguro que desea abrir el cálculo \"bt\" del proyecto \"Obra\"?");
const QString kSinDatos = QStringLiteral("No hay datos para el cálculo seleccionado.");

QAbstractItemView* Proyectos(QWidget* w) {
    return testsupport::Lista_Proyectos(w);
}
QAbstractItemView* Calculos_(QWidget* w) {
    return testsupport::Lista_Calculos(w);
}
void Boton(QWidget* w, const char* nombre) {
    w->findChild<BotonImagen*>(QLatin1String(nombre))->click();
}

void Menu(QWidget* w, const char* clave) {
    QAction* a = w->findChild<QAction*>(QLatin1String(clave));
    ASSERT_NE(a, nullptr) << clave;
    a->trigger();
}

std::string Bytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ProyectosBD : public pt::Almacen {
protected:
    void SetUp() override {
        pt::Almacen::SetUp();
        ASSERT_TRUE(proy::Base_Proyectos_Disponible());
        tdb::setBusyWait(std::chrono::milliseconds(150));
        anteriorArrancador_ = FrmProyectosCalculos::Instalar_Arrancador(
            [this](FrmProyectosCalculos::Asistente a) { arrancados.push_back(a); });
    }
    void TearDown() override {
        FrmProyectosCalculos::Instalar_Arrancador(anteriorArrancador_);
        bloqueo_.reset();
        otro_.close();
        pt::Almacen::TearDown();
    }
    void CerrarVentanas() override {
        delete FrmProyectosCalculos::Abierta();
        delete FrmBTProyectosCalculos::Abierta();
        delete FrmMTProyectosCalculos::Abierta();
    }

    // Another program takes the store's lock and keeps it.
    void Bloquear(tdb::Transaction::Kind tipo) {
        ASSERT_TRUE(otro_.open(Base(), tdb::OpenMode::ReadWrite));
        bloqueo_.emplace(otro_, tipo);
        ASSERT_TRUE(bloqueo_->active());
        ASSERT_TRUE(otro_.execute("UPDATE Proyectos SET pro_Fecha = '31/12/2030'"));
    }
    void Liberar() {
        bloqueo_.reset();
        otro_.close();
    }

    // Messages shown with the database error box (no icon).
    int ErroresDeBase() const {
        int n = 0;
        for (const auto& m : g.mensajes) n += m.icono == msg::Icono::Ninguno ? 1 : 0;
        return n;
    }

    // The text a file locked by another program is shown with.
    QString TextoBloqueo() const { return AccesoBD::Texto_Falla(AccesoBD::Falla::Ocupada, Base()); }

    std::vector<FrmProyectosCalculos::Asistente> arrancados;

private:
    tdb::Connection otro_;
    std::optional<tdb::Transaction> bloqueo_;
    FrmProyectosCalculos::Arrancador anteriorArrancador_;
};

}  // namespace

// --- a damaged file ---------------------------------------------------------------

TEST_F(ProyectosBD, ADamagedFileIsSaidOnceAtStartAndNeverTouched) {
    struct Caso {
        const char* nombre;
        std::function<void(const fs::path&)> danar;
    };
    const Caso casos[] = {
        {"bytes que no son una base",
         [](const fs::path& f) {
             std::ofstream out(f, std::ios::binary | std::ios::trunc);
             for (int i = 0; i < 4096; ++i) out << static_cast<char>((i * 37 + 11) % 256);
         }},
        {"una base SQLite sin la tabla de valores",
         [](const fs::path& f) {
             fs::remove(f);
             tdb::Connection c;
             ASSERT_TRUE(c.create(f));
             ASSERT_TRUE(
                 c.executeScript("CREATE TABLE Proyectos (ProyectoId INTEGER PRIMARY KEY, pro_Nombre TEXT, "
                                 "pro_Fecha TEXT);"
                                 "CREATE TABLE CalculosPorProyecto (CalculoId INTEGER PRIMARY KEY, "
                                 "ProyectoId INTEGER, cal_Nombre TEXT, cal_Tipo TEXT, cal_Tension TEXT, "
                                 "cal_Fecha TEXT);"
                                 "CREATE TABLE Configuracion (con_Nombre TEXT, con_DirectorioLogo TEXT, "
                                 "con_ArchivoLogo TEXT);"
                                 "INSERT INTO Proyectos (pro_Nombre) VALUES ('Obra');"));
         }},
        {"una tabla sin una de sus columnas",
         [](const fs::path& f) {
             tdb::Connection c;
             ASSERT_TRUE(c.open(f, tdb::OpenMode::ReadWrite));
             ASSERT_TRUE(c.executeScript("DROP TABLE Configuracion; CREATE TABLE Configuracion (con_Nombre TEXT);"));
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        fs::remove(Base());
        ASSERT_TRUE(testsupport::CrearBaseProyectos());
        caso.danar(Base());
        const std::string antes = Bytes(Base());
        const auto fecha = fs::last_write_time(Base());
        g.mensajes.clear();

        EXPECT_FALSE(proy::Preparar_Base_Proyectos());
        EXPECT_FALSE(proy::Base_Proyectos_Disponible());
        ASSERT_EQ(Textos(), QStringList{proy::Mensaje_Base_Danada()});
        EXPECT_TRUE(Textos()[0].startsWith(QStringLiteral("La base de datos de proyectos está dañada: ") +
                                           QString::fromStdString(Base().string()) + QStringLiteral(". ")));
        EXPECT_TRUE(Textos()[0].contains(QStringLiteral("no fue modificado")));
        EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
        EXPECT_EQ(g.mensajes[0].titulo, msg::kTitulo);

        // The project windows refuse to open and say why, once each.
        g.mensajes.clear();
        EXPECT_EQ(FrmProyectosCalculos::Mostrar(), nullptr);
        EXPECT_EQ(FrmBTProyectosCalculos::Mostrar(), nullptr);
        EXPECT_EQ(FrmMTProyectosCalculos::Mostrar(), nullptr);
        EXPECT_EQ(Textos(), QStringList(3, proy::Mensaje_Base_Danada()));
        // A reader of the store (the report's owner name, a restore) gets one
        // message and no rows; the file is not opened.
        g.mensajes.clear();
        AccesoBD::Conexion cn;
        AccesoBD::Recordset rs;
        AccesoBD::Abrir_Conexion(cn, QStringLiteral("Proyectos.mdb"));
        AccesoBD::Abrir_Recordset(cn, rs, QStringLiteral("SELECT con_Nombre FROM Configuracion"));
        ASSERT_TRUE(rs);
        EXPECT_TRUE(rs->eof());
        AccesoBD::Abrir_Recordset(cn, rs, QStringLiteral("INSERT INTO Configuracion (con_Nombre) VALUES ('x')"));
        AccesoBD::Cerrar_Conexion(cn, rs);
        EXPECT_EQ(Textos(), QStringList{proy::Mensaje_Base_Danada()});
        g.mensajes.clear();
        EXPECT_FALSE(proy::Leer_Proyectos().has_value());
        EXPECT_FALSE(proy::Insertar_Proyecto(QStringLiteral("Nueva")));
        EXPECT_EQ(Textos().size(), 2);

        EXPECT_EQ(Bytes(Base()), antes);
        EXPECT_EQ(fs::last_write_time(Base()), fecha);
    }
}

TEST_F(ProyectosBD, TheMainWindowsProjectMenuRefusesCleanlyWithADamagedStore) {
    {
        std::ofstream out(Base(), std::ios::binary | std::ios::trunc);
        out << std::string(2048, 'x');
    }
    ASSERT_FALSE(proy::Preparar_Base_Proyectos());
    MdiMoltrenTarvix2 mdi;
    g.mensajes.clear();
    mdi.Menu(QStringLiteral("mnuProyectosCalculos"))->trigger();
    EXPECT_EQ(Textos(), QStringList{proy::Mensaje_Base_Danada()});
    EXPECT_EQ(FrmProyectosCalculos::Abierta(), nullptr);
}

TEST_F(ProyectosBD, ASoundStoreStartsSilently) {
    const int p = NuevoProyecto("Año");
    NuevoCalculo(p, "Tablero");
    g.mensajes.clear();
    const std::string antes = Bytes(Base());
    EXPECT_TRUE(proy::Preparar_Base_Proyectos());
    EXPECT_TRUE(proy::Base_Proyectos_Disponible());
    EXPECT_TRUE(Textos().isEmpty());
    EXPECT_EQ(Bytes(Base()), antes);
    EXPECT_TRUE(proy::Existe_Proyecto(QStringLiteral("AÑO")));
    EXPECT_FALSE(proy::Existe_Proyecto(QStringLiteral("Ano")));
    // A missing file is created, as on the first start.
    fs::remove(Base());
    EXPECT_TRUE(proy::Preparar_Base_Proyectos());
    EXPECT_TRUE(fs::exists(Base()));
    EXPECT_TRUE(Textos().isEmpty());
}

// A store another program holds at start cannot be read: its layout is
// unknown, so it is not used in the run (it might need a conversion), which
// is said once, and it is not taken for damaged. The next start uses it.
TEST_F(ProyectosBD, AStoreLockedByAnotherProgramAtStartIsSaidAndNotTakenForDamaged) {
    Bloquear(tdb::Transaction::Kind::Exclusive);
    const std::string antes = Bytes(Base());
    tdb::startUserAction();
    g.mensajes.clear();
    EXPECT_FALSE(proy::Preparar_Base_Proyectos());
    EXPECT_FALSE(proy::Base_Proyectos_Disponible());
    const QString texto = QStringLiteral("No se pudo abrir la base de datos de proyectos: ") +
                          QString::fromStdString(Base().string()) +
                          QStringLiteral(
                              ". Otro programa está usando el archivo; ciérrelo. No se perdió ningún dato "
                              "guardado, pero los proyectos y cálculos no estarán disponibles hasta que se "
                              "vuelva a iniciar el programa.");
    ASSERT_EQ(Textos(), QStringList{texto});
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(tdb::busyWaitsStarted(), 1);
    Liberar();
    EXPECT_EQ(Bytes(Base()), antes);
    g.mensajes.clear();
    EXPECT_EQ(FrmBTProyectosCalculos::Mostrar(), nullptr);
    EXPECT_EQ(Textos(), QStringList{texto});
    g.mensajes.clear();
    EXPECT_TRUE(proy::Preparar_Base_Proyectos());
    EXPECT_TRUE(proy::Base_Proyectos_Disponible());
    EXPECT_TRUE(Textos().isEmpty());
}

// Each database's start forgets only its own mark: the catalogue found
// missing at start stays refused whatever the projects' start finds, in
// either order.
TEST_F(ProyectosBD, TheProjectsStartLeavesTheCataloguesMark) {
    ASSERT_FALSE(fs::exists(tmp.path() / "Cables.db"));
    for (bool proyectosPrimero : {false, true}) {
        SCOPED_TRACE(proyectosPrimero);
        OlvidarEstadoDeLaBase();
        g.mensajes.clear();
        bool proyectos = true;
        if (proyectosPrimero) proyectos = proy::Preparar_Base_Proyectos();
        EXPECT_FALSE(cables::Preparar_Base_Cables());
        if (!proyectosPrimero) proyectos = proy::Preparar_Base_Proyectos();
        EXPECT_TRUE(proyectos);
        const QString sinCables = AccesoBD::Texto_Falla(AccesoBD::Falla::NoEncontrada, tmp.path() / "Cables.db");
        EXPECT_EQ(Textos(), QStringList{sinCables});
        g.mensajes.clear();
        EXPECT_TRUE(cables::Avisar_Sin_Cables());
        EXPECT_EQ(Textos(), QStringList{sinCables});
        EXPECT_TRUE(proy::Base_Proyectos_Disponible());
    }
    // And the projects' mark stays through the catalogue's start.
    { std::ofstream(Base(), std::ios::binary | std::ios::trunc) << std::string(2048, 'x'); }
    EXPECT_FALSE(proy::Preparar_Base_Proyectos());
    cables::Preparar_Base_Cables();
    EXPECT_FALSE(proy::Base_Proyectos_Disponible());
}

// A folder with the store's name passes for no file at all: caught at start
// as a damaged store, said once, and left as it is.
TEST_F(ProyectosBD, AFolderInTheStoresPlaceIsCaughtAtStart) {
    fs::remove(Base());
    fs::create_directories(Base());
    g.mensajes.clear();
    EXPECT_FALSE(proy::Preparar_Base_Proyectos());
    EXPECT_FALSE(proy::Base_Proyectos_Disponible());
    const QString texto = AccesoBD::Texto_Falla(AccesoBD::Falla::NoEsArchivo, Base());
    ASSERT_EQ(Textos(), QStringList{texto});
    EXPECT_TRUE(texto.startsWith(QStringLiteral("La base de datos de proyectos está dañada: ") +
                                 QString::fromStdString(Base().string()) + QStringLiteral(". ")));
    EXPECT_TRUE(texto.contains(QStringLiteral("quite la carpeta o cámbiele el nombre")));
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    g.mensajes.clear();
    EXPECT_EQ(FrmBTProyectosCalculos::Mostrar(), nullptr);
    EXPECT_EQ(FrmProyectosCalculos::Mostrar(), nullptr);
    EXPECT_EQ(Textos(), QStringList(2, texto));
    EXPECT_TRUE(fs::is_directory(Base()));
    EXPECT_TRUE(fs::is_empty(Base()));
}

// A store that cannot be made at start (a folder has the name the new file
// is prepared under) is said once, and the store is closed for the run: the
// windows and readers repeat that box's words, never that the file is
// missing and a restart makes it. The folder is the user's and stays; once
// it is gone the next start makes the store.
TEST_F(ProyectosBD, AStoreThatCannotBeMadeAtStartStaysClosedWithThatBoxsWords) {
    fs::remove(Base());
    const fs::path temporal = fs::path(Base()).concat(".nuevo");
    fs::create_directories(temporal / "ocupado");
    g.mensajes.clear();
    EXPECT_FALSE(proy::Preparar_Base_Proyectos());
    const QString texto = QStringLiteral("No se pudo crear la base de datos de proyectos \"") +
                          QString::fromStdString(Base().string()) +
                          QStringLiteral(
                              "\": en la carpeta del programa hay una carpeta llamada \"Proyectos.db.nuevo\", el "
                              "nombre con que el programa prepara el archivo nuevo. Quite esa carpeta o cámbiele el "
                              "nombre y vuelva a iniciar el programa.");
    ASSERT_EQ(Textos(), QStringList{texto});
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_FALSE(proy::Base_Proyectos_Disponible());

    g.mensajes.clear();
    EXPECT_EQ(FrmProyectosCalculos::Mostrar(), nullptr);
    EXPECT_EQ(FrmBTProyectosCalculos::Mostrar(), nullptr);
    EXPECT_EQ(FrmMTProyectosCalculos::Mostrar(), nullptr);
    EXPECT_FALSE(proy::Leer_Proyectos().has_value());
    EXPECT_EQ(Textos(), QStringList(4, texto));
    EXPECT_FALSE(fs::exists(Base()));
    EXPECT_TRUE(fs::is_directory(temporal / "ocupado"));

    fs::remove_all(temporal);
    g.mensajes.clear();
    EXPECT_TRUE(proy::Preparar_Base_Proyectos());
    EXPECT_TRUE(proy::Base_Proyectos_Disponible());
    EXPECT_TRUE(Textos().isEmpty());
    EXPECT_TRUE(fs::is_regular_file(Base()));
}

// Every failure of the store during the run reaches the user as one Spanish
// message naming the file and what to do, never the database's own text, and
// changes nothing: the file keeps every byte. A damaged file (or a folder in
// its place) is then not opened again.
TEST_F(ProyectosBD, EveryFailureOfTheStoreDuringTheRunIsSaidOnceInSpanish) {
    using tdb::testing::DiskFault;
    using tdb::testing::DiskFaultKind;
    enum class Accion { NuevoProyecto, Guardar, AbrirExplorador };
    struct Falla {
        const char* nombre;
        AccesoBD::Falla clase;
        std::function<void(const fs::path&)> danar;  // done to the file before the action
        std::optional<DiskFaultKind> disco;          // the disk while the action runs
        std::vector<Accion> acciones;                // the actions that must fail
    };
    auto garabatear = [](std::streamoff desde) {
        return [desde](const fs::path& f) {
            const auto largo = static_cast<std::streamoff>(fs::file_size(f));
            std::fstream out(f, std::ios::binary | std::ios::in | std::ios::out);
            out.seekp(desde);
            for (std::streamoff i = desde; i < largo; ++i) out.put(static_cast<char>((i * 37 + 11) % 251));
        };
    };
    const std::vector<Accion> todas = {Accion::NuevoProyecto, Accion::Guardar, Accion::AbrirExplorador};
    const std::vector<Accion> escrituras = {Accion::NuevoProyecto, Accion::Guardar};
    const Falla fallas[] = {
        {"páginas dañadas (database disk image is malformed)", AccesoBD::Falla::Danada, garabatear(4096), std::nullopt,
         todas},
        {"no es una base (file is not a database)", AccesoBD::Falla::Danada, garabatear(0), std::nullopt, todas},
        {"una carpeta en lugar del archivo", AccesoBD::Falla::NoEsArchivo,
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_directories(f);
         },
         std::nullopt, todas},
        {"protegido contra escritura (attempt to write a readonly database)", AccesoBD::Falla::SoloLectura,
         [](const fs::path&) {}, DiskFaultKind::WriteProtected, escrituras},
        {"disco lleno (database or disk is full)", AccesoBD::Falla::DiscoLleno, [](const fs::path&) {},
         DiskFaultKind::Full, escrituras},
    };
    for (const Falla& falla : fallas) {
        for (Accion accion : falla.acciones) {
            SCOPED_TRACE(std::string(falla.nombre) + ", acción " + std::to_string(static_cast<int>(accion)));
            CerrarVentanas();
            OlvidarEstadoDeLaBase();
            fs::remove_all(Base());
            ASSERT_TRUE(proy::Asegurar_Base_Proyectos());
            const int p = NuevoProyecto("Obra");
            const int c = NuevoCalculo(p, "uno", "Completo", "Baja");
            Guardar_Filas(c, {{"frmBTPantalla03", "Option1", "1"}});
            ASSERT_GT(fs::file_size(Base()), 4096u);
            pt::LimpiarEstado();
            pt::Llenar_Estado_BT();
            QPointer<FrmBTProyectosCalculos> w = FrmBTProyectosCalculos::Mostrar();
            ASSERT_FALSE(w.isNull());
            ASSERT_EQ(testsupport::Cantidad_Filas(Calculos_(w)), 1);

            falla.danar(Base());
            const bool archivo = fs::is_regular_file(Base());
            const std::string antes = archivo ? Bytes(Base()) : std::string();
            std::optional<DiskFault> disco;
            if (falla.disco) disco.emplace(*falla.disco);
            tdb::startUserAction();
            g.mensajes.clear();
            g.respuestas = {Respuesta::Si, Respuesta::Si};
            switch (accion) {
                case Accion::NuevoProyecto:
                    Menu(w, "ProyectoNuevo");
                    w->findChild<QLineEdit*>(QStringLiteral("txtNombre"))->setText(QStringLiteral("Nueva"));
                    w->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
                    break;
                case Accion::Guardar:
                    Boton(w, "imgGuardar");
                    break;
                case Accion::AbrirExplorador:
                    FrmProyectosCalculos::Mostrar();
                    break;
            }
            disco.reset();

            // One message besides the questions asked before the failing step.
            QStringList avisos;
            for (const auto& m : g.mensajes)
                if (m.icono != msg::Icono::Pregunta) avisos << m.texto;
            const QString esperado = AccesoBD::Texto_Falla(falla.clase, Base());
            EXPECT_EQ(avisos, QStringList{esperado});
            EXPECT_TRUE(esperado.contains(QString::fromStdString(Base().string())));
            for (const char* ingles : {"database", "disk", "readonly", "malformed"})
                EXPECT_FALSE(avisos.join(' ').contains(QLatin1String(ingles), Qt::CaseInsensitive)) << ingles;
            if (archivo) {
                EXPECT_EQ(Bytes(Base()), antes);
            } else {
                EXPECT_TRUE(fs::is_directory(Base()));
                EXPECT_TRUE(fs::is_empty(Base()));
            }
            const bool danada = falla.clase == AccesoBD::Falla::Danada || falla.clase == AccesoBD::Falla::NoEsArchivo;
            EXPECT_EQ(proy::Base_Proyectos_Disponible(), !danada);
            if (danada) {
                // Not opened again: the next action is refused with the same words.
                g.mensajes.clear();
                EXPECT_EQ(FrmMTProyectosCalculos::Mostrar(), nullptr);
                EXPECT_EQ(Textos(), QStringList{esperado});
            }
        }
    }
}

// --- a file locked by another program ----------------------------------------------

// The save window while another program holds the store: one wait, one error
// message (the database's failure, in Spanish), the saved rows untouched and
// never "not found" or a confirmation.
TEST_F(ProyectosBD, ASaveWhileTheStoreIsLockedWaitsOnceAndSaysSoOnce) {
    struct Caso {
        Nivel nivel;
        tdb::Transaction::Kind bloqueo;
    };
    using K = tdb::Transaction::Kind;
    for (const Caso& caso : {Caso{Nivel::BT, K::Immediate}, Caso{Nivel::BT, K::Exclusive},
                             Caso{Nivel::MT, K::Immediate}, Caso{Nivel::MT, K::Exclusive}}) {
        SCOPED_TRACE(std::string(caso.nivel == Nivel::BT ? "BT " : "MT ") +
                     (caso.bloqueo == K::Exclusive ? "exclusiva" : "inmediata"));
        Sql("DELETE FROM DatosPorCalculo");
        Sql("DELETE FROM CalculosPorProyecto");
        Sql("DELETE FROM Proyectos");
        const int p = NuevoProyecto("Obra");
        const int c = NuevoCalculo(p, "uno", "Completo", caso.nivel == Nivel::BT ? "Baja" : "Media");
        const std::vector<pt::Fila> viejas = {{"frmBTPantalla03", "Option1", "1"}};
        Guardar_Filas(c, viejas);
        pt::LimpiarEstado();
        if (caso.nivel == Nivel::BT)
            pt::Llenar_Estado_BT();
        else
            pt::Llenar_Estado_MT();
        QPointer<QWidget> w = caso.nivel == Nivel::BT ? static_cast<QWidget*>(FrmBTProyectosCalculos::Mostrar())
                                                      : static_cast<QWidget*>(FrmMTProyectosCalculos::Mostrar());
        ASSERT_FALSE(w.isNull());
        ASSERT_EQ(testsupport::Cantidad_Filas(Calculos_(w)), 1);

        Bloquear(caso.bloqueo);
        tdb::startUserAction();
        g.mensajes.clear();
        g.respuestas = {Respuesta::Si, Respuesta::Si};
        Boton(w, "imgGuardar");

        EXPECT_EQ(ErroresDeBase(), 1) << Textos().join(" | ").toStdString();
        EXPECT_TRUE(Textos().contains(TextoBloqueo()));
        for (const QString& t : {kNoSeEncuentra, kGuardado}) EXPECT_FALSE(Textos().contains(t)) << t.toStdString();
        for (const QString& t : Textos()) EXPECT_FALSE(t.startsWith(QStringLiteral("No existen"))) << t.toStdString();
        EXPECT_EQ(tdb::busyWaitsStarted(), 1);

        Liberar();
        EXPECT_EQ(Filas(c), viejas);
        // With the lock gone the next save goes through.
        tdb::startUserAction();
        g.mensajes.clear();
        g.respuestas = {Respuesta::Si, Respuesta::Si};
        Boton(w, "imgGuardar");
        EXPECT_TRUE(Textos().contains(kGuardado)) << Textos().join(" | ").toStdString();
        EXPECT_EQ(ErroresDeBase(), 0);
        CerrarVentanas();
    }
}

TEST_F(ProyectosBD, ReopeningWhileTheStoreIsLockedSaysTheFailureNotNoData) {
    const int p = NuevoProyecto("Obra");
    const int c = NuevoCalculo(p, "uno", "Completo", "Baja");
    Guardar_Filas(c, {{"frmBTPantalla03", "Option1", "1"}});
    QPointer<FrmProyectosCalculos> w = FrmProyectosCalculos::Mostrar();
    ASSERT_FALSE(w.isNull());
    testsupport::Elegir_Fila(testsupport::Lista_Proyectos(w), 0);
    ASSERT_EQ(FrmProyectosCalculos::strCalculoNombre(), QStringLiteral("uno"));
    Bloquear(tdb::Transaction::Kind::Exclusive);
    tdb::startUserAction();
    g.mensajes.clear();
    Boton(w, "imgAbrir");
    EXPECT_EQ(Textos(), QStringList{TextoBloqueo()});
    EXPECT_TRUE(arrancados.empty());
    EXPECT_FALSE(w.isNull());
    EXPECT_EQ(proy::Reopened_Calculation(Nivel::BT), 0);
    Liberar();
    tdb::startUserAction();
    g.mensajes.clear();
    Boton(w, "imgAbrir");
    EXPECT_EQ(Textos(), QStringList{kAbrirUno});
    EXPECT_EQ(arrancados.size(), 1u);
}

// --- what counts as a choice ----------------------------------------------------------

// After a refill the project list has no selected row; the list taking the
// keyboard focus makes a row current without selecting it, and that row is
// not a chosen project.
TEST_F(ProyectosBD, ACurrentRowThatIsNotSelectedIsNoChosenProject) {
    NuevoProyecto("Alfa");
    const int beta = NuevoProyecto("Beta");
    NuevoCalculo(beta, "uno");
    pt::Llenar_Estado_BT();
    auto* w = FrmBTProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    // A refused new name refills the list without a selection.
    Menu(w, "ProyectoNuevo");
    w->findChild<QLineEdit*>(QStringLiteral("txtNombre"))->setText(QStringLiteral("alfa"));
    w->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
    QAbstractItemView* lista = Proyectos(w);
    ASSERT_EQ(testsupport::Cantidad_Filas(lista), 2);
    ASSERT_TRUE(lista->selectionModel()->selectedRows().isEmpty());
    lista->selectionModel()->setCurrentIndex(lista->model()->index(1, 0), QItemSelectionModel::NoUpdate);
    ASSERT_EQ(lista->currentIndex().row(), 1);
    ASSERT_TRUE(lista->selectionModel()->selectedRows().isEmpty());

    g.mensajes.clear();
    Menu(w, "ProyectoEliminar");
    EXPECT_TRUE(Textos().isEmpty());  // nothing asked, nothing deleted
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM Proyectos"), 2);
    // Guardar chooses the first project itself, not the current row.
    Boton(w, "imgGuardar");
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("No existen Cálculos dados de alta para el Proyecto Alfa.")});
    ASSERT_EQ(lista->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(testsupport::Elegida(lista), QStringLiteral("Alfa"));
}

// The zone map may stay open after its calculation ended: it is a picture, not
// a running wizard, and reopening a calculation works with it open.
TEST_F(ProyectosBD, TheZoneMapLeftOpenIsNoRunningWizard) {
    FrmProyectosCalculos::Instalar_Detector({});
    const int p = NuevoProyecto("Obra");
    const int c = NuevoCalculo(p, "bt", "Completo", "Baja");
    Guardar_Filas(c, {{"frmBTPantalla03", "Option1", "1"}});
    // The real map, in the main window as the mechanical inputs show it: its
    // frame there is named after it too.
    MdiMoltrenTarvix2 mdi;
    mdi.show();
    QPointer<FrmBTPantallaMapa> mapa = FrmBTPantallaMapa::Mostrar();
    ASSERT_TRUE(mapa);
    ASSERT_TRUE(mapa->isVisibleTo(mapa->window()));
    ASSERT_NE(mdi.findChild<QWidget*>(QStringLiteral("frmBTPantallaMapa_sub")), nullptr);
    QPointer<FrmProyectosCalculos> w = FrmProyectosCalculos::Mostrar();
    ASSERT_FALSE(w.isNull());
    testsupport::Elegir_Fila(testsupport::Lista_Proyectos(w), 0);
    g.mensajes.clear();
    Boton(w, "imgAbrir");
    EXPECT_EQ(Textos(), QStringList{kAbrirBT});
    EXPECT_EQ(arrancados, std::vector<FrmProyectosCalculos::Asistente>{FrmProyectosCalculos::Asistente::BajaCompleto});
}
