// The cable catalogue when it is missing, damaged or empty: the start-up
// check says so once, in Spanish, naming the file, and never touches it; the
// windows that read the catalogue then refuse to open with the same words; a
// failure found later in the run is said once per action.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AccesoBD.h"
#include "AppTestSupport.h"
#include "BaseCables.h"
#include "Calculos.h"
#include "Formularios.h"
#include "General.h"
#include "Mensajes.h"
#include "asistente.h"
#include "frmprecioscables.h"
#include "mdimoltrentarvix2.h"
#include "pantallaasistente.h"

namespace fs = std::filesystem;

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

std::string Bytes(const fs::path& f) {
    // Read whole, at once: the catalogue is over a megabyte and is compared
    // in every case.
    std::error_code error;
    const auto size = fs::file_size(f, error);
    if (error) return {};
    std::ifstream in(f, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Overwrites a file from `desde` to its end with bytes that are no database.
void Garabatear(const fs::path& f, std::streamoff desde) {
    const auto largo = static_cast<std::streamoff>(fs::file_size(f));
    std::fstream out(f, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(desde);
    for (std::streamoff i = desde; i < largo; ++i) out.put(static_cast<char>((i * 37 + 11) % 251));
}

void Sql(const fs::path& f, const std::string& sql) {
    tdb::Connection c;
    ASSERT_TRUE(c.open(f, tdb::OpenMode::ReadWrite));
    ASSERT_TRUE(testsupport::SinDurabilidad(c));
    ASSERT_TRUE(c.executeScript(sql));
}

// `text` `times` times over.
std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// One figure of the catalogue changed as in the sqlite3 shell: `valor` (an
// SQL expression) into column `columna` of the first row of `tabla` where
// `filas` holds.
struct Cifra {
    const char* tabla;
    const char* columna;
    const char* valor;
    const char* filas = "1";
};

// Whether a column is one of those that name a row of its table (its key).
bool IsKeyColumn(const Cifra& c) {
    for (const AccesoBD::RowKey& k : cables::Row_Keys())
        if (std::string_view(k.table) == c.tabla)
            for (const char* columna : k.columns)
                if (columna && std::string_view(columna) == c.columna) return true;
    return false;
}

// The statements of that change. The table is first built again without its
// constraints (NOT NULL, CHECK, UNIQUE), with the same columns and rows, as
// a catalogue made by hand may be. With `keepRow`, a change of a key leaves
// a copy of the row as it was at the end of the table: the row a lookup asks
// for is still there, and only the changed figure is judged (not in ZONAS,
// whose rows the mechanics counts by zone). A section that a circuit gains
// so, every circuit of that cable and laying gains (a row of the section's
// own at the end), as the calculations look up every section of a cable on
// each circuit of a laying.
std::string Cambio(const Cifra& c, bool keepRow = false) {
    const std::string t = std::string("\"") + c.tabla + "\"";
    const std::string primera = "(SELECT min(rowid) FROM " + t + " WHERE " + c.filas + ")";
    const std::string fila = " WHERE rowid = " + primera;
    const bool copia = keepRow && IsKeyColumn(c) && std::string_view(c.tabla) != "ZONAS";
    std::string antes;
    if (copia && std::string_view(c.columna) == "IdSeccion")
        antes = "INSERT INTO " + t + " SELECT IdCable, IdInstalacion, IdAlimentacion, IdUtilizacion, IdFormaAgr, " +
                c.valor + ", CorrienteAdm, Resistencia, Reactancia, CaidaTension, Neutro, PrXM FROM " + t +
                " o WHERE o.rowid <> " + primera + " AND EXISTS (SELECT 1 FROM " + t + " f WHERE f.rowid = " + primera +
                " AND f.IdCable = o.IdCable AND substr(f.IdUtilizacion, -1) = substr(o.IdUtilizacion, -1) AND "
                "f.IdSeccion = o.IdSeccion); ";
    if (copia) antes += "INSERT INTO " + t + " SELECT * FROM " + t + fila + "; ";
    return "CREATE TABLE copia AS SELECT * FROM " + t + "; DROP TABLE " + t + "; ALTER TABLE copia RENAME TO " + t +
           "; " + antes + "UPDATE " + t + " SET \"" + c.columna + "\" = " + c.valor + fila + ";";
}

// The rows of the file that hold the changed figure (IS: a Null is a Null).
std::int64_t Filas_Con(const fs::path& f, const Cifra& c) {
    tdb::Connection cn;
    tdb::Recordset rs;
    if (!cn.open(f, tdb::OpenMode::ReadOnly) ||
        !cn.query(std::string("SELECT count(*) AS n FROM \"") + c.tabla + "\" WHERE (" + c.filas + ") AND \"" +
                      c.columna + "\" IS (" + c.valor + ")",
                  rs))
        return -1;
    rs.moveFirst();
    return rs.eof() ? -1 : rs.get("n").toInt64();
}

// How SQLite stored the changed figure ("real", "integer", "text" ...).
std::string Tipo_Guardado(const fs::path& f, const Cifra& c) {
    tdb::Connection cn;
    tdb::Recordset rs;
    const std::string t = std::string("\"") + c.tabla + "\"";
    if (!cn.open(f, tdb::OpenMode::ReadOnly) ||
        !cn.query("SELECT typeof(\"" + std::string(c.columna) + "\") AS tipo FROM " + t +
                      " WHERE rowid = (SELECT min(rowid) FROM " + t + " WHERE " + c.filas + ")",
                  rs))
        return {};
    rs.moveFirst();
    return rs.eof() ? std::string() : rs.get("tipo").toString();
}

// Columns of tables, as (table, column).
using Columnas = std::multiset<std::pair<std::string, std::string>>;

// The columns of the catalogue's schema built into the program that hold
// figures; none when the schema cannot be read.
Columnas Columnas_Con_Cifras() {
    QFile esquema(QStringLiteral(":/esquemas/Cables.sql"));
    if (!esquema.open(QIODevice::ReadOnly)) return {};
    Columnas figuras;
    for (const AccesoBD::Tabla& t :
         AccesoBD::Tablas_Esquema(esquema.readAll().toStdString()).value_or(std::vector<AccesoBD::Tabla>{}))
        for (const std::string& c : t.figuras) figuras.emplace(t.nombre, c);
    return figuras;
}

// A catalogue with one figure changed, and whether the start must find it
// damaged; `tipo`, when given, is how SQLite must have stored the figure;
// `sentence`, when given, the sentence by which the box names what it refuses
// (numbers as es_AR writes them).
struct CasoCifra {
    const char* nombre;
    Cifra cifra;
    bool danada;
    const char* tipo = nullptr;
    const char* sentence = nullptr;
};

class Catalogo : public ::testing::Test {
protected:
    void SetUp() override {
        Olvidar();
        // The box writes numbers as the program shows them, with the
        // decimal sign of its locale.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        mdi = new MdiMoltrenTarvix2;
    }
    void TearDown() override {
        delete FrmPreciosCables::Instancia();
        for (auto nivel : {Formularios::Nivel::BT, Formularios::Nivel::MT})
            for (PantallaAsistente* p : asistente::Cargadas(nivel)) asistente::Descargar(p);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete mdi;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        General::Finalizar_Calculo_BT();
        General::Finalizar_Calculo_MT();
        General::BT() = General::EstadoBT{};
        General::MT() = General::EstadoMT{};
        QLocale::setDefault(previousLocale);
        Olvidar();
    }
    // What the program keeps about its databases for a run.
    static void Olvidar() {
        testsupport::OlvidarBasesDanadas();
        tdb::resetBusyWaits();
    }

    fs::path Base() const { return tmp.path() / "Cables.db"; }

    // The sentence that the box of a damaged catalogue `archivo` adds to the
    // words that name the file: null when the box is not those words with
    // one.
    QString Sentence(const QString& caja, const fs::path& archivo) const {
        const QString marca = QStringLiteral("\x01");
        const QString molde = AccesoBD::Texto_Falla(AccesoBD::Falla::Danada, archivo, {}, marca);
        const QString antes = molde.left(molde.indexOf(marca));
        const QString despues = molde.mid(molde.indexOf(marca) + marca.size());  // " " and the rest
        if (caja.size() <= antes.size() + despues.size() || !caja.startsWith(antes) || !caja.endsWith(despues))
            return {};
        return caja.mid(antes.size(), caja.size() - antes.size() - despues.size());
    }

    // No wizard screen of either level and no price list is open.
    static bool Nada_Abierto() {
        return asistente::Cargadas(Formularios::Nivel::BT).isEmpty() &&
               asistente::Cargadas(Formularios::Nivel::MT).isEmpty() && FrmPreciosCables::Instancia() == nullptr;
    }

    // Each window that reads the catalogue, opened as the user opens it.
    struct Ventana {
        const char* nombre;
        const char* menu;
    };
    static constexpr Ventana kVentanas[] = {{"cálculo completo de baja tensión", "mnuBajaCompleto"},
                                            {"cálculo simplificado de baja tensión", "mnuBajaSimplificado"},
                                            {"cálculo de media tensión", "mnuMedia"},
                                            {"lista de precios", "mnuLista"}};
    void Abrir(const Ventana& v) {
        tdb::startUserAction();
        mdi->Menu(QString::fromLatin1(v.menu))->trigger();
    }

    // Every window that reads the catalogue refuses to open, saying `texto`
    // once.
    void Ventanas_Rehusan(const QString& texto) {
        for (const Ventana& v : kVentanas) {
            SCOPED_TRACE(v.nombre);
            g.mensajes.clear();
            Abrir(v);
            EXPECT_EQ(g.textos(), QStringList{texto});
            EXPECT_TRUE(Nada_Abierto());
        }
    }

    // The start on a copy of the shipped catalogue with the case's figure
    // changed (a key of a sound one beside the row as it was): a damaged
    // one is said in one box, and the windows that read
    // it refuse with the same words; a sound one starts without a word. The
    // file keeps every byte either way. The box of a damaged one adds to the
    // words that name the file one sentence naming the figure refused: the
    // case's own when it gives one, else one that names the changed figure's
    // table and column; `dicha` receives it.
    void Revisar(const CasoCifra& caso, QString* dicha = nullptr) {
        SCOPED_TRACE(caso.nombre);
        Olvidar();
        fs::remove_all(Base());
        fs::copy_file(fs::path(TARVIX_PROGRAM_DIR) / "Cables.db", Base());
        Sql(Base(), Cambio(caso.cifra, !caso.danada));
        ASSERT_GE(Filas_Con(Base(), caso.cifra), 1);
        if (caso.tipo) {
            ASSERT_EQ(Tipo_Guardado(Base(), caso.cifra), caso.tipo);
        }
        const std::string antes = Bytes(Base());
        const auto fecha = fs::last_write_time(Base());
        g.mensajes.clear();

        EXPECT_EQ(cables::Preparar_Base_Cables(), !caso.danada);
        if (caso.danada) {
            ASSERT_EQ(g.mensajes.size(), 1u) << g.textos().join(" | ").toStdString();
            const QString texto = g.mensajes[0].texto;
            const QString frase = Sentence(texto, Base());
            ASSERT_FALSE(frase.isEmpty()) << texto.toStdString();
            if (caso.sentence) {
                EXPECT_EQ(frase, QString::fromUtf8(caso.sentence));
            } else {
                const QString tabla = QString::fromUtf8(caso.cifra.tabla);
                EXPECT_TRUE(frase.startsWith(QStringLiteral("En la tabla ") + tabla + QStringLiteral(", la columna ") +
                                             QString::fromUtf8(caso.cifra.columna) + QStringLiteral(" de ")))
                    << frase.toStdString();
            }
            if (dicha) *dicha = frase;
            EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
            Ventanas_Rehusan(texto);
        } else {
            EXPECT_TRUE(g.mensajes.empty()) << g.textos().join(" | ").toStdString();
        }
        EXPECT_EQ(Bytes(Base()), antes);
        EXPECT_EQ(fs::last_write_time(Base()), fecha);
    }

    testsupport::CarpetaTemporal tmp{"Cables.db"};
    msg::Grabador g;
    MdiMoltrenTarvix2* mdi = nullptr;
    const QLocale previousLocale;
};

}  // namespace

TEST_F(Catalogo, ASoundCatalogueStartsSilentlyAndTheWindowsOpen) {
    EXPECT_TRUE(cables::Preparar_Base_Cables());
    EXPECT_TRUE(g.mensajes.empty());
    Abrir(kVentanas[3]);
    EXPECT_NE(FrmPreciosCables::Instancia(), nullptr);
    Abrir(kVentanas[0]);
    EXPECT_FALSE(asistente::Cargadas(Formularios::Nivel::BT).isEmpty());
    EXPECT_TRUE(g.mensajes.empty()) << g.textos().join(" | ").toStdString();
}

// A column whose name differs from the schema's only in the case of A-Z is
// the schema's, as SQLite finds it: the catalogue is sound.
TEST_F(Catalogo, AColumnRenamedInTheCaseOfAToZAloneIsThere) {
    for (const char* name : {"agr_cañoscircuitos", "AGR_CAñOSCIRCUITOS"}) {
        SCOPED_TRACE(name);
        Olvidar();
        fs::remove_all(Base());
        fs::copy_file(fs::path(TARVIX_PROGRAM_DIR) / "Cables.db", Base());
        Sql(Base(), std::string("ALTER TABLE CORRECCION_POR_AGRUPAMIENTO_NEW_2 RENAME COLUMN \"Agr_CañosCircuitos\" "
                                "TO \"") +
                        name + "\";");
        g.mensajes.clear();
        EXPECT_TRUE(cables::Preparar_Base_Cables());
        EXPECT_TRUE(g.mensajes.empty()) << g.textos().join(" | ").toStdString();
    }
}

// Each fault is said once at start, in Spanish, naming the file and saying
// to put back the one installed with the program; the file keeps every byte
// (a missing one is not created). Every window that reads the catalogue then
// refuses to open with those same words, once, and nothing else is said.
TEST_F(Catalogo, AMissingDamagedOrEmptyCatalogueIsSaidOnceAtStartAndTheWindowsRefuse) {
    using F = AccesoBD::Falla;
    // A damaged catalogue's box names what it refuses first, in one sentence
    // after the words that name the file (`sentence`, numbers as es_AR writes
    // them); a file SQLite cannot read has no figure to name.
    constexpr const char* kIlegible =
        "El archivo mismo está dañado o no es una base de datos: no se pudo leer ninguna cifra.";
    struct Caso {
        const char* nombre;
        F falla;
        std::function<void(const fs::path&)> danar;
        const char* sentence = nullptr;
    };
    // A stored text is quoted by its first 40 characters (code points), then
    // "…" and how many it has; a character that would act (a control, a
    // line or paragraph separator, a direction mark, a NUL ...) is shown by a
    // mark, its code point as <U+XXXX>; a quote takes 64 places at most.
    // Texts made in SQL: hex(zeroblob(n)) is n times "00".
    const std::string kCablesRow = "En la tabla CABLES, la columna Cable_Tension de la fila de Cable_Id \"KLDQ1C\" ";
    const std::string kAdmitsAny = "; admite de -1000000000 a 1000000000.";
    const std::string kMegaInFigure = kCablesRow + "tiene el texto \"" + Repeated("ab", 20) +
                                      "…\" (1048576 caracteres), que no es un número" + kAdmitsAny;
    const std::string kMegaInKey = "En la tabla CABLES, la columna Cable_Tension de la fila de Cable_Id \"" +
                                   Repeated("ñ", 40) + "…\" (1048576 caracteres) tiene el texto \"x\", que no es un " +
                                   "número" + kAdmitsAny;
    // 18 characters: a, b, c, d, e, f, g and h take a place each, the ten
    // marks 8 each; up to g they take 63 places, and DEL's mark would pass
    // 64, so the quote stops there.
    const std::string kMarks = kCablesRow +
                               "tiene el texto \"ab<U+202E>cd<U+000D><U+000A>e<U+0000>f<U+2028><U+0009><U+2066>g…\" "
                               "(18 caracteres), que no es un número" +
                               kAdmitsAny;
    const std::string kMoreMarks =
        kCablesRow + "tiene el texto \"x<U+007F><U+0085><U+200F>y\", que no es un número" + kAdmitsAny;
    // 8 marks of 8 places fill the 64 a quote takes.
    const std::string kOverrides = kCablesRow + "tiene el texto \"" + Repeated("<U+202E>", 8) +
                                   "…\" (40 caracteres), que no es un número" + kAdmitsAny;
    const std::string kAfterNul = kCablesRow + "tiene el texto \"" + Repeated("x", 10) + "<U+0000>" +
                                  Repeated("y", 29) + "…\" (61 caracteres), que no es un número" + kAdmitsAny;
    const std::string kSurrogates =
        kCablesRow + "tiene el texto \"" + Repeated("😀", 40) + "…\" (41 caracteres), que no es un número" + kAdmitsAny;
    const std::string kLongZone = "En la tabla ZONAS, el estado 3 de la zona " + Repeated("Z", 40) +
                                  "… (100001 caracteres), el del viento, no tiene viento: su Velocidad_Viento vale 0.";
    const std::string kMarkedZone =
        "En la tabla ZONAS, el estado 3 de la zona A<U+202E><U+000A>B, el del viento, no tiene "
        "viento: su Velocidad_Viento vale 0.";
    // Zone A made anew of the rows that follow, after the other zones, in a
    // ZONAS without its constraints (two rows may share a number).
    static const std::string kZoneA =
        "CREATE TABLE copia AS SELECT * FROM ZONAS WHERE Zona_Id <> 'A'; DROP TABLE ZONAS; ALTER TABLE copia RENAME "
        "TO ZONAS; INSERT INTO ZONAS VALUES ";
    const Caso casos[] = {
        {"falta el archivo", F::NoEncontrada, [](const fs::path& f) { fs::remove(f); }},
        {"cortado por la mitad", F::Danada, [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); },
         kIlegible},
        {"bytes al azar", F::Danada, [](const fs::path& f) { Garabatear(f, 0); }, kIlegible},
        {"vacío (0 bytes)", F::Danada, [](const fs::path& f) { fs::resize_file(f, 0); },
         "El archivo no tiene ninguna tabla."},
        {"una carpeta con su nombre", F::NoEsArchivo,
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_directories(f);
         }},
        // Anything but a file in its place is said as a missing file is,
        // and never opened: a FIFO would keep the start waiting for a writer.
        {"una tubería (FIFO) con su nombre", F::Especial,
         [](const fs::path& f) {
             fs::remove(f);
             ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
         }},
        {"un enlace a /dev/null", F::Especial,
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_symlink("/dev/null", f);
         }},
        {"un enlace a /dev/zero", F::Especial,
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_symlink("/dev/zero", f);
         }},
        {"un enlace a un archivo que no existe", F::EnlaceRoto,
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_symlink(f.parent_path() / "falta" / "Cables.db", f);
         }},
        {"un enlace que lleva a sí mismo por otro", F::EnlaceCircular,
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_symlink(f.parent_path() / "otro.db", f);
             fs::create_symlink(f, f.parent_path() / "otro.db");
         }},
        {"sin una de sus tablas", F::Danada, [](const fs::path& f) { Sql(f, "DROP TABLE ZONAS;"); },
         "Falta la tabla ZONAS."},
        {"sin una de sus columnas", F::Danada,
         [](const fs::path& f) { Sql(f, "ALTER TABLE ZONAS DROP COLUMN Velocidad_Viento;"); },
         "Falta la columna Velocidad_Viento en la tabla ZONAS."},
        // A column is there by SQLite's comparison of names, which folds
        // the case of A-Z alone: Ñ is not ñ.
        {"una columna renombrada con una Ñ mayúscula", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "ALTER TABLE CORRECCION_POR_AGRUPAMIENTO_NEW_2 RENAME COLUMN \"Agr_CañosCircuitos\" TO "
                 "\"Agr_CAÑOSCircuitos\";");
         },
         "Falta la columna Agr_CañosCircuitos en la tabla CORRECCION_POR_AGRUPAMIENTO_NEW_2."},
        {"sin cables", F::Danada, [](const fs::path& f) { Sql(f, "DELETE FROM CABLES;"); },
         "La tabla CABLES no tiene ningún cable."},
        // A text where a figure belongs: every calculation that reads it
        // would stop on a type it cannot read. The first row of the table
        // (the 1.5 mm2 single-core cable in a building's conduit, on two
        // conductors) names the row.
        {"una corriente admisible que es un texto", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "UPDATE CORRIENTES_ADMISIBLES_NEW SET CorrienteAdm = 'abc' "
                 "WHERE rowid = (SELECT min(rowid) FROM CORRIENTES_ADMISIBLES_NEW);");
         },
         "En la tabla CORRIENTES_ADMISIBLES_NEW, la columna CorrienteAdm de la fila de IdCable \"KLDQ1C\", "
         "IdInstalacion \"II\", IdAlimentacion \"CA2C\", IdUtilizacion \"B-A\", IdFormaAgr 0 e IdSeccion 1,5 tiene el "
         "texto \"abc\", que no es un número; admite de 0 a 1000000000."},
        // Zone E's state 5, the last row.
        {"una cifra con coma decimal, escrita como texto", F::Danada,
         [](const fs::path& f) {
             Sql(f, "UPDATE ZONAS SET Temperatura = '-5,5' WHERE rowid = (SELECT max(rowid) FROM ZONAS);");
         },
         "En la tabla ZONAS, la columna Temperatura de la fila de Zona_Id \"E\" y Estado 5 tiene el texto \"-5,5\", "
         "que no es un número; admite de -60 a 60."},
        {"bytes donde va una cifra, en una tabla de nombre con espacios", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "UPDATE [TABLAS 51_52_53_CM] SET Peso = x'00ff' "
                 "WHERE rowid = (SELECT min(rowid) FROM [TABLAS 51_52_53_CM]);");
         },
         "En la tabla TABLAS 51_52_53_CM, la columna Peso de la fila de Seccion 25 y Cant_Cond_Alumbrado 0 tiene los "
         "bytes 00 FF, que no son un número; admite de 50 a 15000."},
        // Texts compare as texts in a column the file declares TEXT: the
        // figures, all written as texts there, are none. The first is zone
        // A's state 1, without wind.
        {"velocidades del viento en una columna declarada de texto", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "CREATE TABLE copia AS SELECT Zona_Id, Estado, Temperatura, CAST(Velocidad_Viento AS TEXT) AS "
                 "Velocidad_Viento, Espesor_Manguito FROM ZONAS; DROP TABLE ZONAS; ALTER TABLE copia RENAME TO "
                 "ZONAS;");
         },
         "En la tabla ZONAS, la columna Velocidad_Viento de la fila de Zona_Id \"A\" y Estado 1 tiene el texto "
         "\"0.0\", que no es un número; admite de 0 a 250."},
        // Compared as texts, these would all lie within a factor's bounds
        // ('0.9' is above '0', '1.376' below '1000000000'): they are texts
        // all the same.
        {"factores de resistividad en una columna declarada de texto", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "CREATE TABLE copia AS SELECT Resistividad_Termica, Unipolar_Tripolar, CAST(Factor_Crt AS TEXT) AS "
                 "Factor_Crt FROM CORRECCION_POR_RESISTIVIDAD; DROP TABLE CORRECCION_POR_RESISTIVIDAD; ALTER TABLE "
                 "copia RENAME TO CORRECCION_POR_RESISTIVIDAD;");
         },
         "En la tabla CORRECCION_POR_RESISTIVIDAD, la columna Factor_Crt de la fila de Resistividad_Termica 80 y "
         "Unipolar_Tripolar \"U\" tiene el texto \"1.376\", que no es un número; admite de 0 a 1000000000."},
        // The column is one of the row's key: the key shows the text too.
        {"un texto en una columna de nombre con eñe", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "UPDATE CORRECCION_POR_AGRUPAMIENTO_NEW_2 SET \"Agr_CañosCircuitos\" = 'dos' "
                 "WHERE rowid = (SELECT min(rowid) FROM CORRECCION_POR_AGRUPAMIENTO_NEW_2);");
         },
         "En la tabla CORRECCION_POR_AGRUPAMIENTO_NEW_2, la columna Agr_CañosCircuitos de la fila de Agr_Id \"AE01\", "
         "Agr_TipoCable \"I\", Agr_CañosCircuitos \"dos\", Agr_Modo 1 y Agr_Separacion 0 tiene el texto \"dos\", que "
         "no es un número; admite de -1000000000 a 1000000000."},
        // Several figures refused: the first table in name order (TABLAS
        // 51_52_53_CM before ZONAS), its first row (the second, 25 mm2 with
        // one lighting core, before the third), the first of its columns
        // (Peso before Diametro).
        {"cifras rechazadas en dos tablas y dos filas", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "UPDATE ZONAS SET Temperatura = 99 WHERE rowid = 1; UPDATE [TABLAS 51_52_53_CM] SET Peso = 1e7 "
                 "WHERE rowid = 3; UPDATE [TABLAS 51_52_53_CM] SET Diametro = 0, Peso = 0 WHERE rowid = 2;");
         },
         "En la tabla TABLAS 51_52_53_CM, la columna Peso de la fila de Seccion 25 y Cant_Cond_Alumbrado 1 vale 0; "
         "admite de 50 a 15000."},
        // A figure refused is named before a zone the mechanics cannot
        // solve; the rows in the file's order, whatever is wrong with them.
        {"una cifra fuera de rango y un estado 3 sin viento", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "UPDATE ZONAS SET Velocidad_Viento = 0 WHERE rowid = 3; UPDATE ZONAS SET Espesor_Manguito = 101 "
                 "WHERE rowid = 25;");
         },
         "En la tabla ZONAS, la columna Espesor_Manguito de la fila de Zona_Id \"E\" y Estado 5 vale 101; admite de 0 "
         "a 100."},
        {"una cifra vacía y, en una fila posterior, una fuera de rango", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "CREATE TABLE copia AS SELECT * FROM ZONAS; DROP TABLE ZONAS; ALTER TABLE copia RENAME TO ZONAS; "
                 "UPDATE ZONAS SET Temperatura = NULL WHERE rowid = 2; UPDATE ZONAS SET Temperatura = 61 WHERE rowid "
                 "= 7;");
         },
         "En la tabla ZONAS, la columna Temperatura de la fila de Zona_Id \"A\" y Estado 2 está vacía y debe tener "
         "una cifra; admite de -60 a 60."},
        {"un texto de 1 MB en una cifra", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "UPDATE CABLES SET Cable_Tension = replace(hex(zeroblob(524288)), '00', 'ab') "
                 "WHERE rowid = (SELECT min(rowid) FROM CABLES);");
         },
         kMegaInFigure.c_str()},
        {"un texto de 1 MB en la clave de la fila", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "UPDATE CABLES SET Cable_Id = replace(hex(zeroblob(1048576)), '00', 'ñ'), Cable_Tension = 'x' "
                 "WHERE rowid = (SELECT min(rowid) FROM CABLES);");
         },
         kMegaInKey.c_str()},
        {"un texto con U+202E, saltos de línea, NUL y otros caracteres que actúan", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "UPDATE CABLES SET Cable_Tension = 'ab' || char(0x202E) || 'cd' || char(13, 10) || 'e' || char(0) || "
                 "'f' || char(0x2028, 9, 0x2066) || 'g' || char(0x7F, 0x85, 0x200F) || 'h' "
                 "WHERE rowid = (SELECT min(rowid) FROM CABLES);");
         },
         kMarks.c_str()},
        {"un texto con DEL, NEL y U+200F", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "UPDATE CABLES SET Cable_Tension = 'x' || char(0x7F, 0x85, 0x200F) || 'y' "
                 "WHERE rowid = (SELECT min(rowid) FROM CABLES);");
         },
         kMoreMarks.c_str()},
        {"un texto de 40 U+202E, más marcas de las que caben", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "UPDATE CABLES SET Cable_Tension = replace(hex(zeroblob(40)), '00', char(0x202E)) "
                 "WHERE rowid = (SELECT min(rowid) FROM CABLES);");
         },
         kOverrides.c_str()},
        {"un texto largo con un NUL entre sus primeros caracteres", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "UPDATE CABLES SET Cable_Tension = replace(hex(zeroblob(10)), '00', 'x') || char(0) || "
                 "replace(hex(zeroblob(50)), '00', 'y') WHERE rowid = (SELECT min(rowid) FROM CABLES);");
         },
         kAfterNul.c_str()},
        // Each of these characters is a surrogate pair in the box's text.
        {"un texto de 41 caracteres fuera del plano básico", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "UPDATE CABLES SET Cable_Tension = replace(hex(zeroblob(41)), '00', char(0x1F600)) "
                 "WHERE rowid = (SELECT min(rowid) FROM CABLES);");
         },
         kSurrogates.c_str()},
        // The zone a sentence names is a stored text as well.
        {"una zona de nombre largo, con el estado 3 sin viento", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "UPDATE ZONAS SET Zona_Id = replace(hex(zeroblob(100000)), '00', 'Z') || char(0x202E) "
                 "WHERE Zona_Id = 'E'; UPDATE ZONAS SET Velocidad_Viento = 0 WHERE Estado = 3 AND Zona_Id LIKE 'Z%';");
         },
         kLongZone.c_str()},
        {"una zona cuyo nombre tiene U+202E y un salto de línea, con el estado 3 sin viento", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "UPDATE ZONAS SET Zona_Id = 'A' || char(0x202E, 10) || 'B' WHERE Zona_Id = 'A'; UPDATE ZONAS SET "
                 "Velocidad_Viento = 0 WHERE Estado = 3 AND Zona_Id LIKE 'A%';");
         },
         kMarkedZone.c_str()},
        // In a row, a figure out of bounds or no number is named before an
        // empty one, wherever their columns stand.
        {"en una fila, una cifra vacía y, en una columna posterior, una fuera de rango", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "CREATE TABLE copia AS SELECT * FROM ZONAS; DROP TABLE ZONAS; ALTER TABLE copia RENAME TO ZONAS; "
                 "UPDATE ZONAS SET Temperatura = NULL, Espesor_Manguito = 101 WHERE rowid = 1;");
         },
         "En la tabla ZONAS, la columna Espesor_Manguito de la fila de Zona_Id \"A\" y Estado 1 vale 101; admite de 0 "
         "a 100."},
        // Bytes are shown by their first 16, "…" after them when there are
        // more.
        {"16 bytes donde va una cifra", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "UPDATE CABLES SET Cable_Tension = x'000102030405060708090a0b0c0d0e0f' "
                 "WHERE rowid = (SELECT min(rowid) FROM CABLES);");
         },
         "En la tabla CABLES, la columna Cable_Tension de la fila de Cable_Id \"KLDQ1C\" tiene los bytes 00 01 02 03 "
         "04 "
         "05 06 07 08 09 0A 0B 0C 0D 0E 0F, que no son un número; admite de -1000000000 a 1000000000."},
        {"17 bytes donde va una cifra", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "UPDATE CABLES SET Cable_Tension = x'000102030405060708090a0b0c0d0e0f10' "
                 "WHERE rowid = (SELECT min(rowid) FROM CABLES);");
         },
         "En la tabla CABLES, la columna Cable_Tension de la fila de Cable_Id \"KLDQ1C\" tiene los bytes 00 01 02 03 "
         "04 "
         "05 06 07 08 09 0A 0B 0C 0D 0E 0F …, que no son un número; admite de -1000000000 a 1000000000."},
        // Of two zones whose states break the mechanics, the first in name
        // order is named, whatever is wrong with each (B's state 3 colder
        // than its state 2, D's without wind).
        {"dos zonas rotas, la primera con el estado 3 más frío", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "UPDATE ZONAS SET Temperatura = -15 WHERE Zona_Id = 'B' AND Estado = 3; UPDATE ZONAS SET "
                 "Velocidad_Viento = 0 WHERE Zona_Id = 'D' AND Estado = 3;");
         },
         "En la tabla ZONAS, la temperatura del estado 3 de la zona B (-15) es menor que la del estado 2 (-10)."},
        // Zone A with two rows numbered 3, either of which may be state 3:
        // one without wind and one colder than state 2 (written first). The
        // one without wind is named.
        {"dos filas que pueden ser el estado 3, una sin viento y otra más fría", F::Danada,
         [](const fs::path& f) {
             Sql(f, kZoneA +
                        "('A', 1, 50, 0, 0), ('A', 2, -5, 0, 0), ('A', 3, -10, 100, 0), ('A', 3, 10, 0, 0), "
                        "('A', 4, 20, 0, 0);");
         },
         "En la tabla ZONAS, el estado 3 de la zona A no tiene viento: su Velocidad_Viento vale 0, y el cálculo puede "
         "tomarlo como estado 3, el del viento, por el orden de la columna Estado."},
        // Both rows numbered 3 colder than state 2 (-5 degC): the coldest
        // is named.
        {"dos filas que pueden ser el estado 3, ambas más frías que el 2", F::Danada,
         [](const fs::path& f) {
             Sql(f, kZoneA +
                        "('A', 1, 50, 0, 0), ('A', 2, -5, 0, 0), ('A', 3, -10, 100, 0), ('A', 3, -20, 100, 0), "
                        "('A', 4, 20, 0, 0);");
         },
         "En la tabla ZONAS, la temperatura del estado 3 de la zona A (-20) es menor que la del estado 2 (-5), y el "
         "cálculo puede tomarlos como estados 3 y 2 por el orden de la columna Estado."},
        // Two rows numbered 1 (20 and 30 degC), either of which may be state
        // 2, both warmer than state 3 (the row numbered 2, 10 degC): the
        // warmest is named.
        {"dos filas que pueden ser el estado 2, ambas más cálidas que el 3", F::Danada,
         [](const fs::path& f) {
             Sql(f, kZoneA +
                        "('A', 1, 20, 0, 0), ('A', 1, 30, 0, 0), ('A', 2, 10, 100, 0), ('A', 3, -5, 50, 0), "
                        "('A', 4, 20, 0, 0);");
         },
         "En la tabla ZONAS, la temperatura del estado 2 de la zona A (10) es menor que la del estado 1 (30), y el "
         "cálculo puede tomarlos como estados 3 y 2 por el orden de la columna Estado."},
        // 10 000 zones of zone A's states, the last in name order with its
        // state 2 raised to 20 degC, above state 3's 10 degC.
        {"10 000 zonas, la última con el estado 3 más frío que el 2", F::Danada,
         [](const fs::path& f) {
             Sql(f,
                 "CREATE TEMP TABLE a AS SELECT * FROM ZONAS WHERE Zona_Id = 'A'; DELETE FROM ZONAS; WITH RECURSIVE "
                 "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) INSERT INTO ZONAS SELECT "
                 "printf('Z%05d', i), Estado, Temperatura, Velocidad_Viento, Espesor_Manguito FROM n, a; UPDATE ZONAS "
                 "SET Temperatura = 20 WHERE Zona_Id = 'Z10000' AND Estado = 2;");
         },
         "En la tabla ZONAS, la temperatura del estado 3 de la zona Z10000 (10) es menor que la del estado 2 (20)."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Olvidar();
        fs::remove_all(Base());
        fs::copy_file(fs::path(TARVIX_PROGRAM_DIR) / "Cables.db", Base());
        fs::remove(tmp.path() / "otro.db");
        caso.danar(Base());
        const bool archivo = fs::is_regular_file(fs::symlink_status(Base()));
        const fs::file_type tipo = fs::symlink_status(Base()).type();
        std::error_code sinEnlace;
        const fs::path destino = fs::read_symlink(Base(), sinEnlace);
        const std::string antes = archivo ? Bytes(Base()) : std::string();
        const auto fecha = archivo ? fs::last_write_time(Base()) : fs::file_time_type{};
        g.mensajes.clear();

        EXPECT_FALSE(cables::Preparar_Base_Cables());
        const QString texto =
            AccesoBD::Texto_Falla(caso.falla, Base(), {}, caso.sentence ? QString::fromUtf8(caso.sentence) : QString());
        ASSERT_EQ(g.textos(), QStringList{texto});
        EXPECT_TRUE(texto.contains(QStringLiteral("base de datos de cables")));
        EXPECT_TRUE(texto.contains(QString::fromStdString(Base().string())));
        EXPECT_EQ(texto.count(QStringLiteral("archivo que se instala con el programa")), 1) << texto.toStdString();
        EXPECT_EQ(texto.count(QStringLiteral("hasta entonces no se pueden hacer cálculos ni ver la lista de precios")),
                  1)
            << texto.toStdString();
        for (const char* ingles : {"database", "disk", "table", "malformed"})
            EXPECT_FALSE(texto.contains(QLatin1String(ingles), Qt::CaseInsensitive)) << ingles;
        EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
        EXPECT_EQ(g.mensajes[0].titulo, msg::kTitulo);

        Ventanas_Rehusan(texto);

        if (caso.falla == F::NoEncontrada) {
            EXPECT_FALSE(fs::exists(Base()));
        } else if (!archivo) {
            EXPECT_EQ(fs::symlink_status(Base()).type(), tipo);
            if (tipo == fs::file_type::directory) {
                EXPECT_TRUE(fs::is_empty(Base()));
            }
            std::error_code sinEnlaceAhora;
            EXPECT_EQ(fs::read_symlink(Base(), sinEnlaceAhora), destino);
        } else {
            EXPECT_EQ(Bytes(Base()), antes);
            EXPECT_EQ(fs::last_write_time(Base()), fecha);
        }
    }
}

// A link in place of the catalogue that leads to no file gets one
// instruction, the one that fits it: a link to a name that does not exist,
// to put the file the program installs there or mend the link; a link that
// leads back to itself, to mend it.
TEST_F(Catalogo, ALinkThatLeadsToNoFileGetsOneInstruction) {
    const fs::path falta = tmp.path() / "falta" / "Cables.db";
    const fs::path otro = tmp.path() / "otro.db";
    const std::string abrir = "La base de datos de cables no se puede abrir: " + Base().string();
    const std::string hastaEntonces = "; hasta entonces no se pueden hacer cálculos ni ver la lista de precios.";
    struct Caso {
        const char* nombre;
        std::function<void()> enlazar;
        std::string caja;
    };
    const Caso casos[] = {
        {"un enlace a un archivo que no existe", [&] { fs::create_symlink(falta, Base()); },
         abrir + " es un enlace a \"" + falta.string() +
             "\", que no existe. Ponga en ese lugar el archivo que se instala con el programa, o corrija el enlace "
             "para que lleve a él, y vuelva a iniciar el programa" +
             hastaEntonces},
        {"un enlace que lleva a sí mismo por otro",
         [&] {
             fs::create_symlink(otro, Base());
             fs::create_symlink(Base(), otro);
         },
         abrir +
             " es un enlace que, de enlace en enlace, lleva otra vez a sí mismo y no a un archivo. Corrija el enlace "
             "para que lleve al archivo que se instala con el programa y vuelva a iniciar el programa" +
             hastaEntonces},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Olvidar();
        fs::remove(Base());
        fs::remove(otro);
        caso.enlazar();
        g.mensajes.clear();

        EXPECT_FALSE(cables::Preparar_Base_Cables());
        const QString caja = QString::fromStdString(caso.caja);
        EXPECT_EQ(g.textos(), QStringList{caja});
        Ventanas_Rehusan(caja);
    }
}

// A catalogue whose table holds no row, or lacks a row that a calculation
// the screens allow looks up, is damaged: the box names the table, and the
// row by the values the lookup asks for. The file keeps every byte, and the
// windows refuse with the same words.
namespace {
class CatalogoIncompleto : public Catalogo {
protected:
    // The start on a copy of the shipped catalogue changed by `sql`: refused
    // with `sentence` after the words that name the file, or, when it is
    // null, accepted without a word.
    void CheckRows(const std::string& sql, const char* sentence) {
        Olvidar();
        fs::remove_all(Base());
        fs::copy_file(fs::path(TARVIX_PROGRAM_DIR) / "Cables.db", Base());
        Sql(Base(), sql);
        const std::string antes = Bytes(Base());
        const auto fecha = fs::last_write_time(Base());
        g.mensajes.clear();
        EXPECT_EQ(cables::Preparar_Base_Cables(), sentence == nullptr);
        if (sentence) {
            ASSERT_EQ(g.mensajes.size(), 1u) << g.textos().join(" | ").toStdString();
            EXPECT_EQ(g.mensajes[0].texto,
                      AccesoBD::Texto_Falla(AccesoBD::Falla::Danada, Base(), {}, QString::fromUtf8(sentence)));
            EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
            Ventanas_Rehusan(g.mensajes[0].texto);
        } else {
            EXPECT_TRUE(g.mensajes.empty()) << g.textos().join(" | ").toStdString();
        }
        EXPECT_EQ(Bytes(Base()), antes);
        EXPECT_EQ(fs::last_write_time(Base()), fecha);
    }
};
}  // namespace

// Every table a calculation, a cable list, the grouping dialog or the price
// list reads, emptied, is said by its name. Two tables are read by nothing
// the program reaches: cable_secciones (the prices are those of the
// circuits' rows) and DISPOSICIONES (read for an arrangement other than 0,
// which no circuit row has); either may be empty.
TEST_F(CatalogoIncompleto, AnEmptiedTableIsNamed) {
    QFile esquema(QStringLiteral(":/esquemas/Cables.sql"));
    ASSERT_TRUE(esquema.open(QIODevice::ReadOnly));
    const auto tablas = AccesoBD::Tablas_Esquema(esquema.readAll().toStdString());
    ASSERT_TRUE(tablas);
    ASSERT_EQ(tablas->size(), 31u);
    for (const AccesoBD::Tabla& t : *tablas) {
        SCOPED_TRACE(t.nombre);
        const bool leida = t.nombre != "cable_secciones" && t.nombre != "DISPOSICIONES";
        const std::string frase =
            "La tabla " + t.nombre + (t.nombre == "CABLES" ? " no tiene ningún cable." : " no tiene ninguna fila.");
        CheckRows("DELETE FROM \"" + t.nombre + "\";", leida ? frase.c_str() : nullptr);
    }
}

// One row deleted, as in the sqlite3 shell, that a lookup of a calculation
// the screens allow would ask for: named by its table and by the values the
// lookup asks for (its texts as they are, numbers as es_AR writes them).
TEST_F(CatalogoIncompleto, ARowALookupAsksForIsNamed) {
    struct Caso {
        const char* nombre;
        std::string sql;
        const char* sentence;
    };
    const Caso casos[] = {
        // Every ambient row of 40 degC: the first asked for, in the order
        // of the key, is that of overhead lines (IA) of XLPE.
        {"las filas de 40 °C", "DELETE FROM CORRECCION_POR_TEMPERATURA WHERE Temperatura = 40;",
         "En la tabla CORRECCION_POR_TEMPERATURA falta la fila de Instalacion_Id IA, Aislacion XLPE y Temperatura "
         "40."},
        // 95 degC is asked for only by channels and galleries (21.1), 80 degC
        // + 15.
        {"la fila de 95 °C de las líneas en el aire",
         "DELETE FROM CORRECCION_POR_TEMPERATURA WHERE Instalacion_Id = 'IA' AND Temperatura = 95;",
         "En la tabla CORRECCION_POR_TEMPERATURA falta la fila de Instalacion_Id IA, Aislacion XLPE y Temperatura "
         "95."},
        {"la fila de 25 °C de los móviles de PVC",
         "DELETE FROM CORRECCION_POR_TEMPERATURA WHERE Instalacion_Id = 'IM' AND Aislacion = 'PVC' AND Temperatura "
         "= 25;",
         "En la tabla CORRECCION_POR_TEMPERATURA falta la fila de Instalacion_Id IM, Aislacion PVC y Temperatura "
         "25."},
        {"la k del cobre con XLPE",
         "DELETE FROM FACTOR_CORTO_CIRCUITO WHERE Conductor_Id = 'Cu' AND Aislacion_Id = 'XLPE';",
         "En la tabla FACTOR_CORTO_CIRCUITO falta la fila de Conductor_Id Cu y Aislacion_Id XLPE."},
        {"la familia de los cordones livianos", "DELETE FROM CABLE_GRUPOS WHERE Grupo_Id = 'GMX';",
         "En la tabla CABLE_GRUPOS falta la fila de Grupo_Id GMX."},
        // The first row of the file, the last (deep in the table: the
        // largest section of a medium-voltage cable in buried ducts, whose
        // other layings hold it), one between them (a tray's largest
        // section), and one of a tray laid as method E.
        {"la primera corriente admisible",
         "DELETE FROM CORRIENTES_ADMISIBLES_NEW WHERE rowid = (SELECT min(rowid) FROM CORRIENTES_ADMISIBLES_NEW);",
         "En la tabla CORRIENTES_ADMISIBLES_NEW falta la fila de IdCable KLDQ1C, IdInstalacion II, IdAlimentacion "
         "CA2C, IdUtilizacion B-A, IdFormaAgr 0 e IdSeccion 1,5."},
        {"la última corriente admisible",
         "DELETE FROM CORRIENTES_ADMISIBLES_NEW WHERE rowid = (SELECT max(rowid) FROM CORRIENTES_ADMISIBLES_NEW);",
         "En la tabla CORRIENTES_ADMISIBLES_NEW falta la fila de IdCable OU33CI, IdInstalacion IE, IdAlimentacion "
         "CA3C, IdUtilizacion M-F, IdFormaAgr 0 e IdSeccion 400."},
        {"una corriente admisible de bandeja",
         "DELETE FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'ORQ4C' AND IdInstalacion = 'II' AND IdAlimentacion "
         "= 'CA3C' AND IdUtilizacion = 'B-C' AND IdSeccion = 300;",
         "En la tabla CORRIENTES_ADMISIBLES_NEW falta la fila de IdCable ORQ4C, IdInstalacion II, IdAlimentacion "
         "CA3C, IdUtilizacion B-C, IdFormaAgr 0 e IdSeccion 300."},
        {"una corriente admisible del método E, entre otras",
         "DELETE FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'KLDQ1C' AND IdInstalacion = 'IO' AND IdAlimentacion "
         "= 'CC2C' AND IdUtilizacion = 'B-E' AND IdSeccion = 95;",
         "En la tabla CORRIENTES_ADMISIBLES_NEW falta la fila de IdCable KLDQ1C, IdInstalacion IO, IdAlimentacion "
         "CC2C, IdUtilizacion B-E, IdFormaAgr 0 e IdSeccion 95."},
        {"la temperatura del terreno de 25 °C con XLPE",
         "DELETE FROM CORRECCION_POR_TEMPERATURA_TERRENO WHERE Aislacion = 'XLPE' AND Temperatura = 25;",
         "En la tabla CORRECCION_POR_TEMPERATURA_TERRENO falta la fila de Aislacion XLPE y Temperatura 25."},
        // 1.2 K.m/W is offered by the medium-voltage screen alone.
        {"la resistividad de 1,2 de los tripolares",
         "DELETE FROM CORRECCION_POR_RESISTIVIDAD WHERE Resistividad_Termica = 120 AND Unipolar_Tripolar = 'T';",
         "En la tabla CORRECCION_POR_RESISTIVIDAD falta la fila de Resistividad_Termica 120 y Unipolar_Tripolar T."},
        {"una profundidad", "DELETE FROM CORRECCION_POR_PROFUNDIDAD WHERE Profundidad = 1.2 AND CapacidadKV = 6.6;",
         "En la tabla CORRECCION_POR_PROFUNDIDAD falta la fila de Profundidad 1,2 y CapacidadKV 6,6."},
        {"una radiación solar", "DELETE FROM CORRECCION_POR_RADIACION_SOLAR WHERE ValorH = 1000 AND TipoCable = 'O';",
         "En la tabla CORRECCION_POR_RADIACION_SOLAR falta la fila de ValorH 1000 y TipoCable O."},
        // Circuits on a tray, method C (AI02): the number is matched.
        {"tres circuitos en bandeja",
         "DELETE FROM CORRECCION_POR_AGRUPAMIENTO_NEW_1 WHERE Agr_Id = 'AI02' AND Agr_Circuitos = 3;",
         "En la tabla CORRECCION_POR_AGRUPAMIENTO_NEW_1 falta la fila de Agr_Id AI02 y Agr_Circuitos 3."},
        // Bunched circuits take the next larger row: without the row of 20,
        // the 17 conduits the list offers (4.7) have none.
        {"la última fila de los circuitos agrupados",
         "DELETE FROM CORRECCION_POR_AGRUPAMIENTO_NEW_1 WHERE Agr_Id = 'AI01' AND Agr_Circuitos = 20;",
         "En la tabla CORRECCION_POR_AGRUPAMIENTO_NEW_1 falta la fila de Agr_Id AI01 y Agr_Circuitos 17."},
        {"dos circuitos enterrados separados 0,125 m",
         "DELETE FROM CORRECCION_POR_AGRUPAMIENTO_NEW_2 WHERE Agr_Id = 'AE01' AND \"Agr_CañosCircuitos\" = 2 AND "
         "Agr_Modo = 3 AND Agr_Separacion = 0.125;",
         "En la tabla CORRECCION_POR_AGRUPAMIENTO_NEW_2 falta la fila de Agr_Id AE01, Agr_TipoCable I, "
         "Agr_CañosCircuitos 2, Agr_Modo 3 y Agr_Separacion 0,125."},
        // Medium-voltage buried cables match the number and the laying
        // alone.
        {"dos ternas enterradas sin forma de tendido",
         "DELETE FROM CORRECCION_POR_AGRUPAMIENTO_NEW_2 WHERE Agr_Id = 'AE03' AND \"Agr_CañosCircuitos\" = 2 AND "
         "Agr_Modo = 0;",
         "En la tabla CORRECCION_POR_AGRUPAMIENTO_NEW_2 falta la fila de Agr_Id AE03, Agr_CañosCircuitos 2 y "
         "Agr_Modo 0."},
        {"dos bandejas de tres cables",
         "DELETE FROM CORRECCION_POR_AGRUPAMIENTO_NEW_3 WHERE Agr_Id = 'AA06' AND Agr_Bandejas = 2 AND "
         "Agr_CablesTernas = 3;",
         "En la tabla CORRECCION_POR_AGRUPAMIENTO_NEW_3 falta la fila de Agr_Id AA06, Agr_Bandejas 2 y "
         "Agr_CablesTernas 3."},
        {"la corriente de la red a 6300 A",
         "DELETE FROM CORRIENTE_CORTO_CIRCUITO WHERE TipoCorriente = 'T' AND TipoAlimentacion = 'CA3C' AND "
         "CapacidadProteccion = 6300;",
         "En la tabla CORRIENTE_CORTO_CIRCUITO falta la fila de TipoCorriente T, TipoAlimentacion CA3C y "
         "CapacidadProteccion 6300."},
        {"el cálculo 4.6 de los agrupamientos", "DELETE FROM Calculos_NEW WHERE cal_Numero = '4.6';",
         "En la tabla Calculos_NEW falta la fila de cal_Numero 4.6."},
        {"un agrupamiento listado", "DELETE FROM Agrupamientos_NEW WHERE IDAgrupamiento = 'AE_01';",
         "En la tabla Agrupamientos_NEW falta la fila de IDAgrupamiento AE_01."},
        {"un haz preensamblado", "DELETE FROM [TABLAS 51_52_53_CM] WHERE Seccion = 70 AND Cant_Cond_Alumbrado = 1;",
         "En la tabla TABLAS 51_52_53_CM falta la fila de Seccion 70 y Cant_Cond_Alumbrado 1."},
        // A stored text the lookup asks for is quoted as the box quotes
        // every text: the service drops' insulation, 60 characters with a
        // direction mark, has no ambient row (the first asked for: 10 degC).
        {"una aislación de 60 caracteres con U+202E",
         "UPDATE CABLE_GRUPOS SET Aislacion_Id = 'XLPE' || char(0x202E) || replace(hex(zeroblob(55)), '00', 'x') "
         "WHERE Grupo_Id = 'OAH';",
         "En la tabla CORRECCION_POR_TEMPERATURA falta la fila de Instalacion_Id IA, Aislacion "
         "XLPE<U+202E>xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx… (60 caracteres) y Temperatura 10."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        CheckRows(caso.sql, caso.sentence);
    }
}

// A figure that a calculation reads as it is stored must be there, and no
// figure may be infinite or a text: an empty section, resistance, factor ...
// (a NaN too, which SQLite stores as Null), an infinity (1e999, which SQLite
// keeps as one) or a text makes the catalogue damaged. A figure its readers
// take as 0 or as none when empty may be empty, and such a catalogue starts
// without a word.
TEST_F(Catalogo, AMissingOrInfiniteFigureIsADamageWhereAnEmptyOneHasNoMeaning) {
    const char* const kFilasBT = "IdUtilizacion LIKE 'B-%'";
    const char* const kFilasMT = "IdUtilizacion LIKE 'M-%'";
    // A four-core cable on the four-wire supply in conduit (4.6): its neutral
    // core starts the sizing of the neutral.
    const char* const kTetrapolarCA4C = "IdCable = 'KLDQ4C' AND IdAlimentacion = 'CA4C' AND IdUtilizacion = 'B-A'";
    const CasoCifra casos[] = {
        // Read as stored: an empty one stops the calculation.
        {"sin sección", {"CORRIENTES_ADMISIBLES_NEW", "IdSeccion", "NULL"}, true},
        {"sin resistencia (baja tensión)",
         {"CORRIENTES_ADMISIBLES_NEW", "Resistencia", "NULL", kFilasBT},
         true,
         nullptr,
         "En la tabla CORRIENTES_ADMISIBLES_NEW, la columna Resistencia de la fila de IdCable \"KLDQ1C\", "
         "IdInstalacion \"II\", IdAlimentacion \"CA2C\", IdUtilizacion \"B-A\", IdFormaAgr 0 e IdSeccion 1,5 está "
         "vacía y debe tener una cifra; admite más de 0 y hasta 1000000000."},
        {"sin resistencia (media tensión)",
         {"CORRIENTES_ADMISIBLES_NEW", "Resistencia", "NULL", kFilasMT},
         true,
         nullptr,
         "En la tabla CORRIENTES_ADMISIBLES_NEW, la columna Resistencia de la fila de IdCable \"ZF6CI\", IdInstalacion "
         "\"IA\", IdAlimentacion \"CA3C\", IdUtilizacion \"M-A\", IdFormaAgr 0 e IdSeccion 16 está vacía y debe tener "
         "una cifra; admite más de 0 y hasta 1000000000."},
        {"sin el neutro de un tetrapolar con neutro (4.6, CA4C)",
         {"CORRIENTES_ADMISIBLES_NEW", "Neutro", "NULL", kTetrapolarCA4C},
         true,
         nullptr,
         "En la tabla CORRIENTES_ADMISIBLES_NEW, la columna Neutro de la fila de IdCable \"KLDQ4C\", IdInstalacion "
         "\"II\", IdAlimentacion \"CA4C\", IdUtilizacion \"B-A\", IdFormaAgr 0 e IdSeccion 1,5 está vacía y debe tener "
         "una cifra; admite de 0 a 1000000000."},
        {"sin tensión nominal", {"CABLES", "Cable_Tension", "NULL"}, true},
        {"sin cantidad de conductores", {"CABLES", "Cable_Polos", "NULL"}, true},
        {"sin factor de temperatura ambiente", {"CORRECCION_POR_TEMPERATURA", "Factor_Ct", "NULL"}, true},
        {"sin factor de temperatura del terreno", {"CORRECCION_POR_TEMPERATURA_TERRENO", "Factor_Ctt", "NULL"}, true},
        {"sin factor de agrupamiento 1", {"CORRECCION_POR_AGRUPAMIENTO_NEW_1", "Agr_FactorCorreccion", "NULL"}, true},
        {"sin factor de agrupamiento 2", {"CORRECCION_POR_AGRUPAMIENTO_NEW_2", "Agr_FactorCorreccion", "NULL"}, true},
        {"sin factor de agrupamiento 3", {"CORRECCION_POR_AGRUPAMIENTO_NEW_3", "Agr_FactorCorreccion", "NULL"}, true},
        {"sin factor de resistividad", {"CORRECCION_POR_RESISTIVIDAD", "Factor_Crt", "NULL"}, true},
        {"sin factor de profundidad", {"CORRECCION_POR_PROFUNDIDAD", "Factor_Prof", "NULL"}, true},
        {"sin factor de radiación solar", {"CORRECCION_POR_RADIACION_SOLAR", "Factor_RadSolar", "NULL"}, true},
        {"sin constante k", {"FACTOR_CORTO_CIRCUITO", "Factor_K", "NULL"}, true},
        {"sin corriente de cortocircuito de la red", {"CORRIENTE_CORTO_CIRCUITO", "Corriente_CC", "NULL"}, true},
        {"sin tiempo de despeje", {"CORRIENTE_CORTO_CIRCUITO", "TiempoDespejeProt", "NULL"}, true},
        {"sin temperatura de un estado climático", {"ZONAS", "Temperatura", "NULL"}, true},
        {"sin velocidad del viento", {"ZONAS", "Velocidad_Viento", "NULL"}, true},
        {"sin espesor del manguito de hielo", {"ZONAS", "Espesor_Manguito", "NULL"}, true},
        {"sin peso del preensamblado", {"TABLAS 51_52_53_CM", "Peso", "NULL"}, true},
        {"sin diámetro del preensamblado", {"TABLAS 51_52_53_CM", "Diametro", "NULL"}, true},
        {"resistencia NaN (SQLite la guarda vacía)",
         {"CORRIENTES_ADMISIBLES_NEW", "Resistencia", "1e999 - 1e999"},
         true},
        // Infinite, wherever it is: every formula on it overflows, and a key
        // of infinity is no key.
        {"resistencia infinita",
         {"CORRIENTES_ADMISIBLES_NEW", "Resistencia", "1e999"},
         true,
         nullptr,
         "En la tabla CORRIENTES_ADMISIBLES_NEW, la columna Resistencia de la fila de IdCable \"KLDQ1C\", "
         "IdInstalacion \"II\", IdAlimentacion \"CA2C\", IdUtilizacion \"B-A\", IdFormaAgr 0 e IdSeccion 1,5 vale "
         "infinito; admite más de 0 y hasta 1000000000."},
        {"corriente admisible infinita", {"CORRIENTES_ADMISIBLES_NEW", "CorrienteAdm", "1e999"}, true},
        {"precio infinito", {"CORRIENTES_ADMISIBLES_NEW", "PrXM", "1e999"}, true},
        {"tensión nominal infinita negativa",
         {"CABLES", "Cable_Tension", "-1e999"},
         true,
         nullptr,
         "En la tabla CABLES, la columna Cable_Tension de la fila de Cable_Id \"KLDQ1C\" vale menos infinito; admite "
         "de "
         "-1000000000 a 1000000000."},
        {"temperatura infinita en una clave", {"CORRECCION_POR_TEMPERATURA", "Temperatura", "1e999"}, true},
        {"diámetro infinito", {"TABLAS 51_52_53_CM", "Diametro", "1e999"}, true},
        {"cantidad de conductores infinita (columna entera)", {"CABLES", "Cable_Polos", "1e999"}, true},
        // A text or bytes in a column of figures of any kind, even where the
        // figure may be empty: an empty text is no empty figure.
        {"un texto en una columna entera",
         {"CABLES", "Cable_Polos", "'cuatro'"},
         true,
         "text",
         "En la tabla CABLES, la columna Cable_Polos de la fila de Cable_Id \"KLDQ1C\" tiene el texto \"cuatro\", que "
         "no "
         "es un número; admite de -1000000000 a 1000000000."},
        {"un texto en una columna numérica", {"FACTOR_CORTO_CIRCUITO", "Factor_K", "'k'"}, true},
        {"un texto vacío como precio",
         {"CORRIENTES_ADMISIBLES_NEW", "PrXM", "''"},
         true,
         "text",
         "En la tabla CORRIENTES_ADMISIBLES_NEW, la columna PrXM de la fila de IdCable \"KLDQ1C\", IdInstalacion "
         "\"II\", IdAlimentacion \"CA2C\", IdUtilizacion \"B-A\", IdFormaAgr 0 e IdSeccion 1,5 tiene un texto vacío, "
         "que no es un número; admite de 0 a 1000000000."},
        {"bytes en una columna entera", {"CORRECCION_POR_TEMPERATURA", "Temperatura", "x'01'"}, true},
        {"bytes vacíos en una columna numérica",
         {"CABLES", "Cable_Tension", "x''"},
         true,
         "blob",
         "En la tabla CABLES, la columna Cable_Tension de la fila de Cable_Id \"KLDQ1C\" tiene un valor binario vacío, "
         "que no es un número; admite de -1000000000 a 1000000000."},
        {"tensión nominal NaN (columna numérica)", {"CABLES", "Cable_Tension", "1e999 - 1e999"}, true},
        // Empty where the readers give it a meaning: accepted.
        {"sin corriente admisible (0)", {"CORRIENTES_ADMISIBLES_NEW", "CorrienteAdm", "NULL", kFilasBT}, false},
        {"sin reactancia (0)", {"CORRIENTES_ADMISIBLES_NEW", "Reactancia", "NULL", kFilasBT}, false},
        {"sin caída de tensión tabulada (0)", {"CORRIENTES_ADMISIBLES_NEW", "CaidaTension", "NULL", kFilasBT}, false},
        {"sin precio (0)", {"CORRIENTES_ADMISIBLES_NEW", "PrXM", "NULL"}, false},
        {"precio NaN (SQLite lo guarda vacío)", {"CORRIENTES_ADMISIBLES_NEW", "PrXM", "1e999 - 1e999"}, false},
        {"sin neutro en media tensión", {"CORRIENTES_ADMISIBLES_NEW", "Neutro", "NULL", kFilasMT}, false},
        {"sin neutro de un unipolar (CA4C)",
         {"CORRIENTES_ADMISIBLES_NEW", "Neutro", "NULL",
          "IdCable = 'KLDQ1C' AND IdAlimentacion = 'CA4C' AND IdUtilizacion = 'B-A'"},
         false},
        {"sin neutro de un tetrapolar sin neutro (CA3C)",
         {"CORRIENTES_ADMISIBLES_NEW", "Neutro", "NULL",
          "IdCable = 'KLDQ4C' AND IdAlimentacion = 'CA3C' AND IdUtilizacion = 'B-A'"},
         false},
        {"sin neutro del preensamblado, de portante fijo (4.1)",
         {"CORRIENTES_ADMISIBLES_NEW", "Neutro", "NULL",
          "IdCable = 'PEE3X' AND IdAlimentacion = 'CA4C' AND IdUtilizacion = 'B-K'"},
         false},
        {"sin neutro de la acometida tetrapolar, igual a la fase (4.3)",
         {"CORRIENTES_ADMISIBLES_NEW", "Neutro", "NULL",
          "IdCable = 'AMDA4C' AND IdAlimentacion = 'CA4C' AND IdUtilizacion = 'B-M'"},
         false},
        {"sin neutro de un aparato móvil, que no lo dimensiona (4.14)",
         {"CORRIENTES_ADMISIBLES_NEW", "Neutro", "NULL",
          "IdCable = 'GMX4' AND IdAlimentacion = 'CA4C' AND IdUtilizacion = 'B-J'"},
         false},
        {"sin temperatura en una clave (fila que no se encuentra)",
         {"CORRECCION_POR_TEMPERATURA", "Temperatura", "NULL"},
         false},
        {"sin número de estado climático (sólo ordena)", {"ZONAS", "Estado", "NULL"}, false},
        {"sin opción de radio en una pregunta", {"PreguntasXAgrupamiento", "preg_Radio", "NULL"}, false},
        {"sin precio en cable_secciones, que nada lee", {"cable_secciones", "precio_por_metro", "NULL"}, false},
        {"opción de radio NaN (columna entera, SQLite la guarda vacía)",
         {"PreguntasXAgrupamiento", "preg_Radio", "1e999 - 1e999"},
         false},
    };
    for (const CasoCifra& caso : casos) Revisar(caso);
}

// A figure must be one a cable can have. A section or a resistance of 0 or
// less, or one so small that the engine's single precision holds it as 0
// (2^-150 and below, ties going to the even 0), would give drops of 0 or
// below; a negative current, reactance, tabulated drop, neutral section,
// price or factor is none either; and no figure may exceed 1e9 in magnitude,
// far above any cable's (the largest shipped is 33 000) and low enough that
// no product the engine forms overflows its single precision. A temperature
// and the keys, counts and other figures may be negative. Each limit is
// tried just beyond and just inside, in each kind of column it holds for.
TEST_F(Catalogo, AFigureNoCableCanHaveIsADamage) {
    // The row of zone A's state 2 (-5 degC, no wind), whatever its number.
    const char* const kEstado2DeA = "Zona_Id = 'A' AND Temperatura = -5 AND Velocidad_Viento = 0";
    const CasoCifra casos[] = {
        // A whole number in a real column is a figure like any other.
        {"resistencia entera", {"CORRIENTES_ADMISIBLES_NEW", "Resistencia", "3"}, false, "real"},
        // At most 1e9: 1000000000.0000001 is the next double.
        {"resistencia de 1e9 (real)", {"CORRIENTES_ADMISIBLES_NEW", "Resistencia", "1e9"}, false, "real"},
        {"resistencia apenas mayor que 1e9 (real)",
         {"CORRIENTES_ADMISIBLES_NEW", "Resistencia", "1000000000.0000001"},
         true,
         "real"},
        {"corriente admisible de 1e9 (real)", {"CORRIENTES_ADMISIBLES_NEW", "CorrienteAdm", "1e9"}, false, "real"},
        {"corriente admisible apenas mayor que 1e9 (real)",
         {"CORRIENTES_ADMISIBLES_NEW", "CorrienteAdm", "1000000000.0000001"},
         true,
         "real"},
        {"tensión nominal de 1000000000 (numérica)", {"CABLES", "Cable_Tension", "1000000000"}, false, "integer"},
        {"tensión nominal de 1000000001 (numérica)",
         {"CABLES", "Cable_Tension", "1000000001"},
         true,
         "integer",
         "En la tabla CABLES, la columna Cable_Tension de la fila de Cable_Id \"KLDQ1C\" vale 1000000001; admite de "
         "-1000000000 a 1000000000."},
        {"tensión nominal apenas mayor que 1e9, no entera (numérica)",
         {"CABLES", "Cable_Tension", "1000000000.0000001"},
         true,
         "real"},
        {"cantidad de conductores de 1000000000 (entera)", {"CABLES", "Cable_Polos", "1000000000"}, false, "integer"},
        {"cantidad de conductores de 1000000001 (entera)", {"CABLES", "Cable_Polos", "1000000001"}, true, "integer"},
        // Down to -1e9 where a figure may be negative.
        {"profundidad de -1e9 (real)", {"CORRECCION_POR_PROFUNDIDAD", "Profundidad", "-1e9"}, false, "real"},
        {"profundidad apenas menor que -1e9 (real)",
         {"CORRECCION_POR_PROFUNDIDAD", "Profundidad", "-1000000000.0000001"},
         true,
         "real"},
        {"tensión nominal de -1000000000 (numérica)", {"CABLES", "Cable_Tension", "-1000000000"}, false, "integer"},
        {"tensión nominal de -1000000001 (numérica)", {"CABLES", "Cable_Tension", "-1000000001"}, true, "integer"},
        {"temperatura ambiente de -1000000000 (entera)",
         {"CORRECCION_POR_TEMPERATURA", "Temperatura", "-1000000000"},
         false,
         "integer"},
        {"temperatura ambiente de -1000000001 (entera)",
         {"CORRECCION_POR_TEMPERATURA", "Temperatura", "-1000000001"},
         true,
         "integer"},
        {"cantidad de conductores de -1000000001 (entera)", {"CABLES", "Cable_Polos", "-1000000001"}, true, "integer"},
        // 0 or more: -5e-324 is the negative double nearest 0.
        {"corriente admisible de 0", {"CORRIENTES_ADMISIBLES_NEW", "CorrienteAdm", "0"}, false, "real"},
        {"corriente admisible de -5e-324",
         {"CORRIENTES_ADMISIBLES_NEW", "CorrienteAdm", "-5e-324"},
         true,
         "real",
         "En la tabla CORRIENTES_ADMISIBLES_NEW, la columna CorrienteAdm de la fila de IdCable \"KLDQ1C\", "
         "IdInstalacion \"II\", IdAlimentacion \"CA2C\", IdUtilizacion \"B-A\", IdFormaAgr 0 e IdSeccion 1,5 vale "
         "-5E-324; admite de 0 a 1000000000."},
        // The engine reads the short circuit's figures as 16-bit whole
        // numbers, and divides by the constant k: k from 1 to 32767, the
        // network's current and the clearing time from 0 to 32767
        // (32767.000000000004 is the next double).
        {"constante k de 1 (numérica)", {"FACTOR_CORTO_CIRCUITO", "Factor_K", "1"}, false, "integer"},
        {"constante k apenas menor que 1 (numérica)",
         {"FACTOR_CORTO_CIRCUITO", "Factor_K", "0.9999999999999999"},
         true,
         "real"},
        {"constante k de 0 (numérica)", {"FACTOR_CORTO_CIRCUITO", "Factor_K", "0"}, true, "integer"},
        {"constante k de -1 (numérica)", {"FACTOR_CORTO_CIRCUITO", "Factor_K", "-1"}, true, "integer"},
        {"constante k de 32767 (numérica)", {"FACTOR_CORTO_CIRCUITO", "Factor_K", "32767"}, false, "integer"},
        {"constante k de 32768 (numérica)", {"FACTOR_CORTO_CIRCUITO", "Factor_K", "32768"}, true, "integer"},
        {"constante k apenas mayor que 32767 (numérica)",
         {"FACTOR_CORTO_CIRCUITO", "Factor_K", "32767.000000000004"},
         true,
         "real"},
        {"corriente de cortocircuito de la red de 0", {"CORRIENTE_CORTO_CIRCUITO", "Corriente_CC", "0"}, false, "real"},
        {"corriente de cortocircuito de la red de 32767",
         {"CORRIENTE_CORTO_CIRCUITO", "Corriente_CC", "32767"},
         false,
         "real"},
        {"corriente de cortocircuito de la red apenas mayor que 32767",
         {"CORRIENTE_CORTO_CIRCUITO", "Corriente_CC", "32767.000000000004"},
         true,
         "real"},
        {"tiempo de despeje de 32767", {"CORRIENTE_CORTO_CIRCUITO", "TiempoDespejeProt", "32767"}, false, "real"},
        {"tiempo de despeje de 40000", {"CORRIENTE_CORTO_CIRCUITO", "TiempoDespejeProt", "40000"}, true, "real"},
        {"tiempo de despeje negativo", {"CORRIENTE_CORTO_CIRCUITO", "TiempoDespejeProt", "-10"}, true, "real"},
        // The overhead line divides by the bundle's weight and grows its
        // loads with the diameter, the wind and the ice.
        {"peso del preensamblado de 0", {"TABLAS 51_52_53_CM", "Peso", "0"}, true, "real"},
        {"peso del preensamblado negativo", {"TABLAS 51_52_53_CM", "Peso", "-514.1"}, true, "real"},
        {"diámetro del preensamblado de 0", {"TABLAS 51_52_53_CM", "Diametro", "0"}, true, "real"},
        {"velocidad del viento de 0", {"ZONAS", "Velocidad_Viento", "0"}, false, "real"},
        {"velocidad del viento negativa", {"ZONAS", "Velocidad_Viento", "-5e-324"}, true, "real"},
        {"espesor del manguito de hielo de 0", {"ZONAS", "Espesor_Manguito", "0"}, false, "real"},
        {"espesor del manguito de hielo negativo", {"ZONAS", "Espesor_Manguito", "-3"}, true, "real"},
        // A bundle weighs 50 to 15 000 kg/km and measures 3 to 400 mm; a
        // zone's temperature lies between -60 and 60 degC, its wind between
        // 0 and 250 km/h, its ice between 0 and 100 mm. Each bound is taken;
        // the next double beyond it is not.
        {"peso del preensamblado de 50", {"TABLAS 51_52_53_CM", "Peso", "50"}, false, "real"},
        {"peso del preensamblado apenas menor que 50",
         {"TABLAS 51_52_53_CM", "Peso", "49.99999999999999"},
         true,
         "real",
         "En la tabla TABLAS 51_52_53_CM, la columna Peso de la fila de Seccion 25 y Cant_Cond_Alumbrado 0 vale "
         "49,99999999999999; admite de 50 a 15000."},
        {"peso del preensamblado de 15000", {"TABLAS 51_52_53_CM", "Peso", "15000"}, false, "real"},
        {"peso del preensamblado apenas mayor que 15000",
         {"TABLAS 51_52_53_CM", "Peso", "15000.000000000002"},
         true,
         "real"},
        {"peso del preensamblado de 1e-20", {"TABLAS 51_52_53_CM", "Peso", "1e-20"}, true, "real"},
        {"peso del preensamblado de 1e7",
         {"TABLAS 51_52_53_CM", "Peso", "1e7"},
         true,
         "real",
         "En la tabla TABLAS 51_52_53_CM, la columna Peso de la fila de Seccion 25 y Cant_Cond_Alumbrado 0 vale "
         "10000000; "
         "admite de 50 a 15000."},
        {"diámetro del preensamblado de 3", {"TABLAS 51_52_53_CM", "Diametro", "3"}, false, "real"},
        {"diámetro del preensamblado apenas menor que 3",
         {"TABLAS 51_52_53_CM", "Diametro", "2.9999999999999996"},
         true,
         "real"},
        {"diámetro del preensamblado de 400", {"TABLAS 51_52_53_CM", "Diametro", "400"}, false, "real"},
        {"diámetro del preensamblado apenas mayor que 400",
         {"TABLAS 51_52_53_CM", "Diametro", "400.00000000000006"},
         true,
         "real"},
        {"diámetro del preensamblado de 0.001", {"TABLAS 51_52_53_CM", "Diametro", "0.001"}, true, "real"},
        {"temperatura de un estado climático de -60", {"ZONAS", "Temperatura", "-60"}, false, "real"},
        {"temperatura de un estado climático apenas menor que -60",
         {"ZONAS", "Temperatura", "-60.00000000000001"},
         true,
         "real"},
        {"temperatura de un estado climático de 60", {"ZONAS", "Temperatura", "60"}, false, "real"},
        {"temperatura de un estado climático apenas mayor que 60",
         {"ZONAS", "Temperatura", "60.00000000000001"},
         true,
         "real"},
        {"temperatura de un estado climático de 1e9", {"ZONAS", "Temperatura", "1e9"}, true, "real"},
        {"velocidad del viento de 250", {"ZONAS", "Velocidad_Viento", "250"}, false, "real"},
        {"velocidad del viento apenas mayor que 250",
         {"ZONAS", "Velocidad_Viento", "250.00000000000003"},
         true,
         "real"},
        {"espesor del manguito de hielo de 100", {"ZONAS", "Espesor_Manguito", "100"}, false, "real"},
        {"espesor del manguito de hielo apenas mayor que 100",
         {"ZONAS", "Espesor_Manguito", "100.00000000000001"},
         true,
         "real"},
        // State 3 of a zone (the wind's) must have wind, and be no colder
        // than its state 2 (zone A: state 2 at -5 degC without wind, state 3
        // at 10 degC with 100 km/h); a wind that single precision holds as 0
        // is none.
        {"estado 3 más frío que el 2",
         {"ZONAS", "Temperatura", "-5.5", "Zona_Id = 'A' AND Estado = 3"},
         true,
         "real",
         "En la tabla ZONAS, la temperatura del estado 3 de la zona A (-5,5) es menor que la del estado 2 (-5)."},
        {"estado 3 tan frío como el 2", {"ZONAS", "Temperatura", "-5", "Zona_Id = 'A' AND Estado = 3"}, false},
        {"estado 3 sin viento",
         {"ZONAS", "Velocidad_Viento", "0", "Zona_Id = 'A' AND Estado = 3"},
         true,
         nullptr,
         "En la tabla ZONAS, el estado 3 de la zona A, el del viento, no tiene viento: su Velocidad_Viento vale 0."},
        {"estado 3 con un viento de 2^-150, 0 en simple precisión",
         {"ZONAS", "Velocidad_Viento", "7.006492321624085e-46", "Zona_Id = 'A' AND Estado = 3"},
         true,
         "real",
         "En la tabla ZONAS, el estado 3 de la zona A, el del viento, no tiene viento: su Velocidad_Viento vale "
         "7,006492321624085E-46, que para el cálculo es 0."},
        {"estado 3 con un viento apenas mayor que 2^-150",
         {"ZONAS", "Velocidad_Viento", "7.006492321624087e-46", "Zona_Id = 'A' AND Estado = 3"},
         false,
         "real"},
        {"estado 3 con un viento leve", {"ZONAS", "Velocidad_Viento", "0.001", "Zona_Id = 'A' AND Estado = 3"}, false},
        {"estado 2 sin viento, como el enviado",
         {"ZONAS", "Velocidad_Viento", "0", "Zona_Id = 'A' AND Estado = 2"},
         false},
        // The engine takes a zone's n-th row in state order as state n. A
        // zone without its state 2 and only four rows is said when it is
        // chosen; with five rows (1, 3, 4, 5, 6) its state 2 is the row
        // numbered 3 (10 degC) and its state 3 the one numbered 4 (-5 degC):
        // colder. Two rows numbered 3 may come in either order: the one
        // without wind may be state 3.
        {"zona A de cuatro estados, sin el 2", {"ZONAS", "Zona_Id", "'Z'", "Estado = 2 AND Temperatura = -5"}, false},
        {"zona A numerada 1, 3, 4, 5, 6",
         {"ZONAS", "Estado", "6", kEstado2DeA},
         true,
         nullptr,
         "En la tabla ZONAS, la temperatura del estado 4 de la zona A (-5) es menor que la del estado 3 (10), y el "
         "cálculo los toma como estados 3 y 2 por el orden de la columna Estado."},
        {"zona A con dos estados 3",
         {"ZONAS", "Estado", "3", kEstado2DeA},
         true,
         nullptr,
         "En la tabla ZONAS, el estado 3 de la zona A no tiene viento: su Velocidad_Viento vale 0, y el cálculo puede "
         "tomarlo como estado 3, el del viento, por el orden de la columna Estado."},
        {"reactancia de 0", {"CORRIENTES_ADMISIBLES_NEW", "Reactancia", "0"}, false, "real"},
        {"reactancia negativa", {"CORRIENTES_ADMISIBLES_NEW", "Reactancia", "-0.08"}, true, "real"},
        {"caída de tensión tabulada negativa", {"CORRIENTES_ADMISIBLES_NEW", "CaidaTension", "-0.2"}, true, "real"},
        {"sección de neutro negativa", {"CORRIENTES_ADMISIBLES_NEW", "Neutro", "-16"}, true, "real"},
        {"precio de 0", {"CORRIENTES_ADMISIBLES_NEW", "PrXM", "0"}, false, "real"},
        {"precio negativo", {"CORRIENTES_ADMISIBLES_NEW", "PrXM", "-0.45"}, true, "real"},
        {"precio negativo en cable_secciones", {"cable_secciones", "precio_por_metro", "-0.45"}, true, "real"},
        // The shipped catalogue's factors of 0 past an insulation's limit.
        {"factor de temperatura ambiente de 0", {"CORRECCION_POR_TEMPERATURA", "Factor_Ct", "0"}, false, "real"},
        {"factor de temperatura ambiente negativo", {"CORRECCION_POR_TEMPERATURA", "Factor_Ct", "-0.5"}, true, "real"},
        {"factor de agrupamiento negativo",
         {"CORRECCION_POR_AGRUPAMIENTO_NEW_3", "Agr_FactorCorreccion", "-0.7"},
         true,
         "real"},
        {"corriente de cortocircuito de la red negativa",
         {"CORRIENTE_CORTO_CIRCUITO", "Corriente_CC", "-1"},
         true,
         "real"},
        // Above 0 as a float: 2^-150 (7.006492321624085e-46) rounds to 0 there,
        // the next double to the smallest float.
        {"resistencia de 0", {"CORRIENTES_ADMISIBLES_NEW", "Resistencia", "0"}, true, "real"},
        {"resistencia negativa", {"CORRIENTES_ADMISIBLES_NEW", "Resistencia", "-2.2"}, true, "real"},
        {"resistencia de 2^-150, 0 en simple precisión",
         {"CORRIENTES_ADMISIBLES_NEW", "Resistencia", "7.006492321624085e-46"},
         true,
         "real",
         "En la tabla CORRIENTES_ADMISIBLES_NEW, la columna Resistencia de la fila de IdCable \"KLDQ1C\", "
         "IdInstalacion \"II\", IdAlimentacion \"CA2C\", IdUtilizacion \"B-A\", IdFormaAgr 0 e IdSeccion 1,5 vale "
         "7,006492321624085E-46, que para el cálculo es 0; admite más de 0 y hasta 1000000000."},
        {"resistencia apenas mayor que 2^-150",
         {"CORRIENTES_ADMISIBLES_NEW", "Resistencia", "7.006492321624087e-46"},
         false,
         "real"},
        {"sección de 0", {"CORRIENTES_ADMISIBLES_NEW", "IdSeccion", "0"}, true, "real"},
        {"sección de 2^-150", {"CORRIENTES_ADMISIBLES_NEW", "IdSeccion", "7.006492321624085e-46"}, true, "real"},
        {"sección apenas mayor que 2^-150",
         {"CORRIENTES_ADMISIBLES_NEW", "IdSeccion", "7.006492321624087e-46"},
         false,
         "real"},
        {"sección negativa del preensamblado", {"TABLAS 51_52_53_CM", "Seccion", "-25"}, true, "real"},
        {"sección de 0 en cable_secciones", {"cable_secciones", "seccion_id", "0"}, true, "real"},
        // A temperature and the other figures may be negative.
        {"temperatura de un estado climático de -40", {"ZONAS", "Temperatura", "-40"}, false, "real"},
        {"temperatura ambiente de -10 (entera)",
         {"CORRECCION_POR_TEMPERATURA", "Temperatura", "-10"},
         false,
         "integer"},
        {"tensión nominal negativa (numérica)", {"CABLES", "Cable_Tension", "-1000"}, false, "integer"},
        // Figures of the issue, far beyond 1e9: the largest finite float,
        // and 3.4028235e38 as typed (stored above it).
        {"resistencia de 2.2e38", {"CORRIENTES_ADMISIBLES_NEW", "Resistencia", "2.2e38"}, true, "real"},
        {"resistencia del mayor float",
         {"CORRIENTES_ADMISIBLES_NEW", "Resistencia", "3.4028234663852886e38"},
         true,
         "real"},
        {"corriente admisible de 3.4028235e38",
         {"CORRIENTES_ADMISIBLES_NEW", "CorrienteAdm", "3.4028235e38"},
         true,
         "real"},
        {"reactancia del mayor float",
         {"CORRIENTES_ADMISIBLES_NEW", "Reactancia", "3.4028234663852886e38"},
         true,
         "real"},
        {"precio de 2e9", {"CORRIENTES_ADMISIBLES_NEW", "PrXM", "2e9"}, true, "real"},
        {"resistencia de 3.5e38", {"CORRIENTES_ADMISIBLES_NEW", "Resistencia", "3.5e38"}, true, "real"},
        {"resistencia de 1e300",
         {"CORRIENTES_ADMISIBLES_NEW", "Resistencia", "1e300"},
         true,
         "real",
         "En la tabla CORRIENTES_ADMISIBLES_NEW, la columna Resistencia de la fila de IdCable \"KLDQ1C\", "
         "IdInstalacion \"II\", IdAlimentacion \"CA2C\", IdUtilizacion \"B-A\", IdFormaAgr 0 e IdSeccion 1,5 vale "
         "1E+300; admite más de 0 y hasta 1000000000."},
        {"reactancia de 1e300, que puede faltar", {"CORRIENTES_ADMISIBLES_NEW", "Reactancia", "1e300"}, true, "real"},
        {"el mayor real finito", {"CORRIENTES_ADMISIBLES_NEW", "CorrienteAdm", "1.7976931348623157e308"}, true, "real"},
        {"el menor real finito", {"ZONAS", "Temperatura", "-1.7976931348623157e308"}, true, "real"},
        {"precio de -3.5e38", {"CORRIENTES_ADMISIBLES_NEW", "PrXM", "-3.5e38"}, true, "real"},
        {"tensión nominal de -1.7e308 (numérica)", {"CABLES", "Cable_Tension", "-1.7e308"}, true, "real"},
        {"corriente admisible de 1e300, que puede faltar",
         {"CORRIENTES_ADMISIBLES_NEW", "CorrienteAdm", "1e300"},
         true,
         "real"},
        {"el menor float (real)", {"ZONAS", "Temperatura", "-3.4028234663852886e38"}, true, "real"},
        {"el mayor float (numérica)", {"CABLES", "Cable_Tension", "3.4028234663852886e38"}, true, "real"},
        {"el menor float (entera)", {"CABLES", "Cable_Polos", "-3.4028234663852886e38"}, true, "real"},
        {"tensión nominal de 3.5e38 (numérica)", {"CABLES", "Cable_Tension", "3.5e38"}, true, "real"},
        {"cantidad de conductores de 3.5e38 (entera)", {"CABLES", "Cable_Polos", "3.5e38"}, true, "real"},
        {"cantidad de conductores de -1e300 (entera)", {"CABLES", "Cable_Polos", "-1e300"}, true, "real"},
        {"el mayor entero (columna entera)",
         {"CABLES", "Cable_Polos", "9223372036854775807"},
         true,
         "integer",
         "En la tabla CABLES, la columna Cable_Polos de la fila de Cable_Id \"KLDQ1C\" vale 9223372036854775807; "
         "admite "
         "de -1000000000 a 1000000000."},
        {"el menor entero (columna entera)", {"CABLES", "Cable_Polos", "-9223372036854775808"}, true, "integer"},
        // Figures written as texts: SQLite stores a number written with
        // blanks around it as the number; what it keeps as a text is none.
        {"' 10 ' como resistencia (se guarda el número 10)",
         {"CORRIENTES_ADMISIBLES_NEW", "Resistencia", "' 10 '"},
         false,
         "real"},
        {"'1e10' como precio (se guarda el número)", {"CORRIENTES_ADMISIBLES_NEW", "PrXM", "'1e10'"}, true, "real"},
        {"'10' con un espacio duro como resistencia (queda texto)",
         {"CORRIENTES_ADMISIBLES_NEW", "Resistencia", "'10' || char(160)"},
         true,
         "text"},
        {"'10 m' como tensión nominal (queda texto, numérica)", {"CABLES", "Cable_Tension", "'10 m'"}, true, "text"},
        {"'0x10' como temperatura ambiente (queda texto, entera)",
         {"CORRECCION_POR_TEMPERATURA", "Temperatura", "'0x10'"},
         true,
         "text"},
    };
    for (const CasoCifra& caso : casos) Revisar(caso);
}

// Every figure column of the catalogue, each held to what it measures, on
// its own: the figure just beyond each of its bounds is a damage, the one
// just inside is taken.
//  - A section (a conductor's or a bundle's) or a resistance is above 0 as
//    the engine's single precision holds it: 2^-150 rounds to 0 there, the
//    next double does not.
//  - A current (a cable's admissible one, a protection's rating), a
//    reactance, a tabulated drop, a neutral section, a price and a
//    correction factor are 0 or more: -5e-324 is the negative double nearest
//    0.
//  - A key, a count, a flag, a rated voltage, a depth, a soil resistivity, a
//    separation, the value H and a factor table's temperature only pick or
//    order rows, or are compared: either sign.
//  - Each of them is at most 1e9 in magnitude.
//  - The short circuit's figures are read as 16-bit whole numbers: k, which
//    divides, from 1 to 32767; the network's current (kA) and the clearing
//    time (ms) from 0 to 32767.
//  - A bundle weighs 50 to 15 000 kg/km and measures 3 to 400 mm across; a
//    climatic state lies between -60 and 60 degC, with a wind of 0 to 250
//    km/h and ice of 0 to 100 mm.
TEST_F(Catalogo, EachFigureColumnIsHeldToWhatItMeasures) {
    // A bound: the figure just beyond it and the one just inside, and the
    // bound as the box says it (none for "más de 0").
    struct Borde {
        const char* fuera;
        const char* dentro;
        const char* said;
    };
    constexpr Borde kDesdeMenos1e9{"-1000000000.0000001", "-1e9", "-1000000000"};
    constexpr Borde kDesde0{"-5e-324", "0", "0"};
    constexpr Borde kMayorQue0{"7.006492321624085e-46", "7.006492321624087e-46", nullptr};
    constexpr Borde kHasta1e9{"1000000000.0000001", "1e9", "1000000000"};
    constexpr Borde kDesde1{"0.9999999999999999", "1", "1"};
    constexpr Borde kHasta32767{"32767.000000000004", "32767", "32767"};
    // A column, its bounds from below and from above, and the rows where
    // each is tried.
    struct Columna {
        const char* tabla;
        const char* columna;
        Borde abajo;
        Borde arriba;
        const char* filasAbajo = "1";
        const char* filasArriba = "1";
    };
    const char* const kBundle = "TABLAS 51_52_53_CM";
    const Columna columnas[] = {
        // The cable: its cores pick the keys and the neutral's rules; the
        // supply voltage is compared with its rating.
        {"CABLES", "Cable_Polos", kDesdeMenos1e9, kHasta1e9},
        {"CABLES", "Cable_Tension", kDesdeMenos1e9, kHasta1e9},
        // A circuit's rows: the arrangement is a key; section in mm2,
        // current in A, resistance and reactance in ohm/km, the drop in
        // V/(A km), the neutral's section in mm2, a price per metre.
        {"CORRIENTES_ADMISIBLES_NEW", "IdFormaAgr", kDesdeMenos1e9, kHasta1e9},
        {"CORRIENTES_ADMISIBLES_NEW", "IdSeccion", kMayorQue0, kHasta1e9},
        {"CORRIENTES_ADMISIBLES_NEW", "CorrienteAdm", kDesde0, kHasta1e9},
        {"CORRIENTES_ADMISIBLES_NEW", "Resistencia", kMayorQue0, kHasta1e9},
        {"CORRIENTES_ADMISIBLES_NEW", "Reactancia", kDesde0, kHasta1e9},
        {"CORRIENTES_ADMISIBLES_NEW", "CaidaTension", kDesde0, kHasta1e9},
        {"CORRIENTES_ADMISIBLES_NEW", "Neutro", kDesde0, kHasta1e9},
        {"CORRIENTES_ADMISIBLES_NEW", "PrXM", kDesde0, kHasta1e9},
        {"cable_secciones", "seccion_id", kMayorQue0, kHasta1e9},
        {"cable_secciones", "precio_por_metro", kDesde0, kHasta1e9},
        // The grouping questions: keys and flags.
        {"Calculos_NEW", "IDCalculo", kDesdeMenos1e9, kHasta1e9},
        {"AgrupamientosXCalculo", "IDCalculo", kDesdeMenos1e9, kHasta1e9},
        {"PreguntasXAgrupamiento", "IDPregunta", kDesdeMenos1e9, kHasta1e9},
        {"PreguntasXAgrupamiento", "preg_Radio", kDesdeMenos1e9, kHasta1e9},
        {"PreguntasXAgrupamiento", "preg_Combo", kDesdeMenos1e9, kHasta1e9},
        {"OpcionesXPregunta", "IDPregunta", kDesdeMenos1e9, kHasta1e9},
        {"OpcionesXPregunta", "IDOpcion", kDesdeMenos1e9, kHasta1e9},
        // The correction factors, each found by its keys: an ambient or a
        // ground temperature, a count of circuits, conduits, trays or
        // cables, a mode, a separation in m, a soil's resistivity, a depth
        // in m, a voltage class in kV, the value H.
        {"CORRECCION_POR_TEMPERATURA", "Temperatura", kDesdeMenos1e9, kHasta1e9},
        {"CORRECCION_POR_TEMPERATURA", "Factor_Ct", kDesde0, kHasta1e9},
        {"CORRECCION_POR_TEMPERATURA_TERRENO", "Temperatura", kDesdeMenos1e9, kHasta1e9},
        {"CORRECCION_POR_TEMPERATURA_TERRENO", "Factor_Ctt", kDesde0, kHasta1e9},
        {"CORRECCION_POR_AGRUPAMIENTO_NEW_1", "Agr_Circuitos", kDesdeMenos1e9, kHasta1e9},
        {"CORRECCION_POR_AGRUPAMIENTO_NEW_1", "Agr_FactorCorreccion", kDesde0, kHasta1e9},
        {"CORRECCION_POR_AGRUPAMIENTO_NEW_2", "Agr_CañosCircuitos", kDesdeMenos1e9, kHasta1e9},
        {"CORRECCION_POR_AGRUPAMIENTO_NEW_2", "Agr_Modo", kDesdeMenos1e9, kHasta1e9},
        {"CORRECCION_POR_AGRUPAMIENTO_NEW_2", "Agr_Separacion", kDesdeMenos1e9, kHasta1e9},
        {"CORRECCION_POR_AGRUPAMIENTO_NEW_2", "Agr_FactorCorreccion", kDesde0, kHasta1e9},
        {"CORRECCION_POR_AGRUPAMIENTO_NEW_3", "Agr_Bandejas", kDesdeMenos1e9, kHasta1e9},
        {"CORRECCION_POR_AGRUPAMIENTO_NEW_3", "Agr_CablesTernas", kDesdeMenos1e9, kHasta1e9},
        {"CORRECCION_POR_AGRUPAMIENTO_NEW_3", "Agr_FactorCorreccion", kDesde0, kHasta1e9},
        {"CORRECCION_POR_RESISTIVIDAD", "Resistividad_Termica", kDesdeMenos1e9, kHasta1e9},
        {"CORRECCION_POR_RESISTIVIDAD", "Factor_Crt", kDesde0, kHasta1e9},
        {"CORRECCION_POR_PROFUNDIDAD", "Profundidad", kDesdeMenos1e9, kHasta1e9},
        {"CORRECCION_POR_PROFUNDIDAD", "CapacidadKV", kDesdeMenos1e9, kHasta1e9},
        {"CORRECCION_POR_PROFUNDIDAD", "Factor_Prof", kDesde0, kHasta1e9},
        {"CORRECCION_POR_RADIACION_SOLAR", "ValorH", kDesdeMenos1e9, kHasta1e9},
        {"CORRECCION_POR_RADIACION_SOLAR", "Factor_RadSolar", kDesde0, kHasta1e9},
        // The short circuit: the conductor's k; a protection's rating in A,
        // the network's current in kA and the clearing time in ms.
        {"FACTOR_CORTO_CIRCUITO", "Factor_K", kDesde1, kHasta32767},
        {"CORRIENTE_CORTO_CIRCUITO", "CapacidadProteccion", kDesde0, kHasta1e9},
        {"CORRIENTE_CORTO_CIRCUITO", "Corriente_CC", kDesde0, kHasta32767},
        {"CORRIENTE_CORTO_CIRCUITO", "TiempoDespejeProt", kDesde0, kHasta32767},
        {"DISPOSICIONES", "IdDisposicion", kDesdeMenos1e9, kHasta1e9},
        // A zone's climatic states, in degC, km/h and mm. The state number
        // orders them: zone A's first state (50 degC) stays first at -1e9,
        // its last (20 degC) stays last at 1e9.
        {"ZONAS", "Estado", kDesdeMenos1e9, kHasta1e9, "Zona_Id = 'A' AND Temperatura = 50",
         "Zona_Id = 'A' AND Temperatura = 20"},
        {"ZONAS", "Temperatura", {"-60.00000000000001", "-60", "-60"}, {"60.00000000000001", "60", "60"}},
        {"ZONAS", "Velocidad_Viento", kDesde0, {"250.00000000000003", "250", "250"}},
        {"ZONAS", "Espesor_Manguito", kDesde0, {"100.00000000000001", "100", "100"}},
        // A bundle: its section in mm2 and its lighting cores find its row;
        // its weight in kg/km and its diameter in mm.
        {kBundle, "Seccion", kMayorQue0, kHasta1e9},
        {kBundle, "Cant_Cond_Alumbrado", kDesdeMenos1e9, kHasta1e9},
        {kBundle, "Peso", {"49.99999999999999", "50", "50"}, {"15000.000000000002", "15000", "15000"}},
        {kBundle, "Diametro", {"2.9999999999999996", "3", "3"}, {"400.00000000000006", "400", "400"}},
    };

    // The table covers every column of the schema that holds figures.
    Columnas probadas;
    for (const Columna& c : columnas) probadas.emplace(c.tabla, c.columna);
    EXPECT_EQ(probadas, Columnas_Con_Cifras());

    // The box names the figure refused: its table and column, the value as
    // typed (each is the shortest decimal of the number stored), with the
    // decimal comma and the capital E of es_AR, and what the column admits.
    for (const Columna& c : columnas) {
        const std::string nombre = std::string(c.tabla) + "." + c.columna;
        const QString admite = c.abajo.said ? QStringLiteral("; admite de %1 a %2.").arg(c.abajo.said, c.arriba.said)
                                            : QStringLiteral("; admite más de 0 y hasta %1.").arg(c.arriba.said);
        const auto caso = [&](const char* lado, const char* valor, const char* filas, bool danada) {
            const std::string n = nombre + " " + lado + " " + valor;
            QString frase;
            Revisar({n.c_str(), {c.tabla, c.columna, valor, filas}, danada}, &frase);
            if (!danada) return;
            EXPECT_TRUE(frase.contains(QStringLiteral(" vale ") +
                                       QString::fromLatin1(valor).replace('.', ',').replace('e', 'E')))
                << n << ": " << frase.toStdString();
            EXPECT_TRUE(frase.endsWith(admite)) << n << ": " << frase.toStdString();
        };
        caso("por debajo", c.abajo.fuera, c.filasAbajo, true);
        caso("en su mínimo", c.abajo.dentro, c.filasAbajo, false);
        caso("en su máximo", c.arriba.dentro, c.filasArriba, false);
        caso("por encima", c.arriba.fuera, c.filasArriba, true);
    }
}

// Every column of the catalogue's schema that holds figures has one kind,
// which decides its bounds, and every column given a kind is one of them.
TEST_F(Catalogo, EveryFigureColumnHasItsKind) {
    const Columnas figuras = Columnas_Con_Cifras();
    Columnas clasificadas;
    for (const cables::FigureColumn& f : cables::Figure_Columns()) clasificadas.emplace(f.table, f.column);
    EXPECT_GT(figuras.size(), 40u);
    EXPECT_EQ(clasificadas, figuras);
}

// The box writes the figure it names as the program writes its numbers:
// digits 0-9, "-" and the decimal sign of the running locale, also where
// the locale has digits and a minus sign of its own (ar_EG and fa_IR write
// their decimal sign U+066B, CLDR's), an exponent as "E" with a sign and at
// least two digits; every digit the stored number needs, no group separator.
// As every number of the program, one whose digits are from 1e-5 to below
// 1e15 is written in full, any other with an exponent.
TEST_F(Catalogo, TheSentenceWritesNumbersAsTheLocaleDoes) {
    struct LocaleCase {
        const char* name;
        QLocale locale;
        Cifra figure;
        const char* sentence;
    };
    const Cifra kPeso{"TABLAS 51_52_53_CM", "Peso", "49.99999999999999"};
    const Cifra kResistencia{"CORRIENTES_ADMISIBLES_NEW", "Resistencia", "7.006492321624085e-46"};
    const char* const kFila =
        "la fila de IdCable \"KLDQ1C\", IdInstalacion \"II\", IdAlimentacion \"CA2C\", IdUtilizacion \"B-A\", "
        "IdFormaAgr 0 e IdSeccion ";
    const std::string kResistenciaC = std::string("En la tabla CORRIENTES_ADMISIBLES_NEW, la columna Resistencia de ") +
                                      kFila +
                                      "1.5 vale 7.006492321624085E-46, que para el cálculo es 0; admite más de 0 y "
                                      "hasta 1000000000.";
    const std::string kResistenciaES =
        std::string("En la tabla CORRIENTES_ADMISIBLES_NEW, la columna Resistencia de ") + kFila +
        "1,5 vale 7,006492321624085E-46, que para el cálculo es 0; admite más de 0 y "
        "hasta 1000000000.";
    const std::string kResistenciaAR =
        std::string("En la tabla CORRIENTES_ADMISIBLES_NEW, la columna Resistencia de ") + kFila +
        "1٫5 vale 7٫006492321624085E-46, que para el cálculo es 0; admite más de 0 y "
        "hasta 1000000000.";
    const QLocale kEsAr(QLocale::Spanish, QLocale::Argentina);
    const QLocale kArEg(QLocale::Arabic, QLocale::Egypt);
    const QLocale kFaIr(QLocale::Persian, QLocale::Iran);
    const char* const kPesoFila =
        "En la tabla TABLAS 51_52_53_CM, la columna Peso de la fila de Seccion 25 y Cant_Cond_Alumbrado 0 vale ";
    const std::string kPesoC = std::string(kPesoFila) + "49.99999999999999; admite de 50 a 15000.";
    const std::string kPesoES = std::string(kPesoFila) + "49,99999999999999; admite de 50 a 15000.";
    const std::string kPesoAR = std::string(kPesoFila) + "49٫99999999999999; admite de 50 a 15000.";
    const std::string kPesoNegativoFA = std::string(kPesoFila) + "-49٫99999999999999; admite de 50 a 15000.";
    const std::string kPesoMilesimas = std::string(kPesoFila) + "0,0005; admite de 50 a 15000.";
    const std::string kPesoDiezmilesima = std::string(kPesoFila) + "0,0001; admite de 50 a 15000.";
    const std::string kPesoMenorQueDiezmilesima =
        std::string(kPesoFila) + "0,00009999999999999999; admite de 50 a 15000.";
    const std::string kPesoCienMilesimas = std::string(kPesoFila) + "0,00005; admite de 50 a 15000.";
    const std::string kPesoCienMilesima = std::string(kPesoFila) + "0,00001; admite de 50 a 15000.";
    // Its 16 digits are all 9: rounded to 15 it would be 0,00001.
    const std::string kPesoMenorQueCienMilesima =
        std::string(kPesoFila) + "9,999999999999999E-06; admite de 50 a 15000.";
    const std::string kPesoMillonesimas = std::string(kPesoFila) + "5E-06; admite de 50 a 15000.";
    const std::string kPesoBajo1e15 = std::string(kPesoFila) + "999999999999999,9; admite de 50 a 15000.";
    const std::string kPeso1e15 = std::string(kPesoFila) + "1E+15; admite de 50 a 15000.";
    // Zone A's state 1 (50 degC): its bounds are negative too.
    const std::string kTemperaturaFA =
        "En la tabla ZONAS, la columna Temperatura de la fila de Zona_Id \"A\" y Estado 1 vale -60٫00000000000001; "
        "admite de -60 a 60.";
    const LocaleCase cases[] = {
        {"C", QLocale::c(), kPeso, kPesoC.c_str()},
        {"en_US", QLocale(QLocale::English, QLocale::UnitedStates), kPeso, kPesoC.c_str()},
        {"es_AR", kEsAr, kPeso, kPesoES.c_str()},
        {"de_DE", QLocale(QLocale::German, QLocale::Germany), kPeso, kPesoES.c_str()},
        {"ar_EG", kArEg, kPeso, kPesoAR.c_str()},
        {"fa_IR, negativo", kFaIr, {"TABLAS 51_52_53_CM", "Peso", "-49.99999999999999"}, kPesoNegativoFA.c_str()},
        {"fa_IR, límites negativos",
         kFaIr,
         {"ZONAS", "Temperatura", "-60.00000000000001", "Zona_Id = 'A' AND Estado = 1"},
         kTemperaturaFA.c_str()},
        {"C, con exponente", QLocale::c(), kResistencia, kResistenciaC.c_str()},
        {"es_AR, con exponente", kEsAr, kResistencia, kResistenciaES.c_str()},
        {"ar_EG, con exponente", kArEg, kResistencia, kResistenciaAR.c_str()},
        // Where the exponent begins.
        {"0.0005", kEsAr, {"TABLAS 51_52_53_CM", "Peso", "0.0005"}, kPesoMilesimas.c_str()},
        {"0.0001", kEsAr, {"TABLAS 51_52_53_CM", "Peso", "0.0001"}, kPesoDiezmilesima.c_str()},
        {"apenas menos de 0.0001",
         kEsAr,
         {"TABLAS 51_52_53_CM", "Peso", "0.00009999999999999999"},
         kPesoMenorQueDiezmilesima.c_str()},
        {"0.00005", kEsAr, {"TABLAS 51_52_53_CM", "Peso", "0.00005"}, kPesoCienMilesimas.c_str()},
        {"0.00001", kEsAr, {"TABLAS 51_52_53_CM", "Peso", "0.00001"}, kPesoCienMilesima.c_str()},
        {"apenas menos de 0.00001",
         kEsAr,
         {"TABLAS 51_52_53_CM", "Peso", "0.000009999999999999999"},
         kPesoMenorQueCienMilesima.c_str()},
        {"0.000005", kEsAr, {"TABLAS 51_52_53_CM", "Peso", "0.000005"}, kPesoMillonesimas.c_str()},
        {"apenas menos de 1e15", kEsAr, {"TABLAS 51_52_53_CM", "Peso", "999999999999999.9"}, kPesoBajo1e15.c_str()},
        {"1e15", kEsAr, {"TABLAS 51_52_53_CM", "Peso", "1e15"}, kPeso1e15.c_str()},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        QLocale::setDefault(c.locale);
        Revisar({c.name, c.figure, true, "real", c.sentence});
    }
}

// The start check reads the tables it expects from the empty catalogue
// built into the program; it holds what the schema's script makes, table by
// table and column by column.
TEST_F(Catalogo, TheBuiltInEmptyCatalogueHoldsTheSchemasTables) {
    QFile script(QStringLiteral(":/esquemas/Cables.sql")), empty(QStringLiteral(":/esquemas/Cables.db"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    const auto fromScript = AccesoBD::Tablas_Esquema(script.readAll().toStdString());
    const QByteArray bytes = empty.readAll();
    const auto fromEmpty =
        AccesoBD::tablesOfImage(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    ASSERT_TRUE(fromScript.has_value());
    ASSERT_TRUE(fromEmpty.has_value());
    ASSERT_EQ(fromEmpty->size(), fromScript->size());
    for (std::size_t i = 0; i < fromScript->size(); ++i) {
        SCOPED_TRACE((*fromScript)[i].nombre);
        EXPECT_EQ((*fromEmpty)[i].nombre, (*fromScript)[i].nombre);
        EXPECT_EQ((*fromEmpty)[i].columnas, (*fromScript)[i].columnas);
        EXPECT_EQ((*fromEmpty)[i].figuras, (*fromScript)[i].figuras);
    }
}

// The row a box names is named by its key: every table that holds figures
// has one, made of its own columns, and in the shipped catalogue the key
// of every row names that row alone.
TEST_F(Catalogo, EveryTableOfFiguresNamesItsRowsByAKeyOfItsOwn) {
    QFile esquema(QStringLiteral(":/esquemas/Cables.sql"));
    ASSERT_TRUE(esquema.open(QIODevice::ReadOnly));
    const auto tablas = AccesoBD::Tablas_Esquema(esquema.readAll().toStdString());
    ASSERT_TRUE(tablas.has_value());
    std::set<std::string> conCifras, conClave;
    for (const auto& [tabla, columna] : Columnas_Con_Cifras()) conCifras.insert(tabla);
    tdb::Connection cn;
    ASSERT_TRUE(cn.open(fs::path(TARVIX_PROGRAM_DIR) / "Cables.db", tdb::OpenMode::ReadOnly));
    for (const AccesoBD::RowKey& key : cables::Row_Keys()) {
        SCOPED_TRACE(key.table);
        EXPECT_TRUE(conClave.insert(key.table).second);
        const auto tabla = std::find_if(tablas->begin(), tablas->end(),
                                        [&key](const AccesoBD::Tabla& t) { return t.nombre == key.table; });
        ASSERT_NE(tabla, tablas->end());
        std::string columnas;
        for (const char* columna : key.columns) {
            if (!columna) continue;
            EXPECT_NE(std::find(tabla->columnas.begin(), tabla->columnas.end(), columna), tabla->columnas.end())
                << columna;
            columnas += (columnas.empty() ? "\"" : ", \"") + std::string(columna) + "\"";
        }
        ASSERT_FALSE(columnas.empty());
        tdb::Recordset rs;
        ASSERT_TRUE(cn.query("SELECT (SELECT count(*) FROM \"" + tabla->nombre +
                                 "\") AS filas, (SELECT count(*) FROM "
                                 "(SELECT DISTINCT " +
                                 columnas + " FROM \"" + tabla->nombre + "\")) AS claves",
                             rs));
        rs.moveFirst();
        EXPECT_GT(rs.get("filas").toInt64(), 0);
        EXPECT_EQ(rs.get("claves").toInt64(), rs.get("filas").toInt64());
    }
    EXPECT_EQ(conClave, conCifras);
}

// A catalogue held by another program at start cannot be checked: it is not
// taken for damaged.
TEST_F(Catalogo, ACatalogueLockedAtStartIsNotTakenForDamaged) {
    tdb::setBusyWait(std::chrono::milliseconds(100));
    tdb::Connection otro;
    ASSERT_TRUE(otro.open(Base(), tdb::OpenMode::ReadWrite));
    tdb::Transaction bloqueo(otro, tdb::Transaction::Kind::Exclusive);
    ASSERT_TRUE(bloqueo.active());
    ASSERT_TRUE(otro.execute("UPDATE CABLES SET Cable_Tension = Cable_Tension"));
    EXPECT_TRUE(cables::Preparar_Base_Cables());
    EXPECT_TRUE(g.mensajes.empty()) << g.textos().join(" | ").toStdString();
}

// Found sound at start, the catalogue is damaged (or taken away) while the
// program runs: each action says it in one Spanish box and stops there.
TEST_F(Catalogo, ACatalogueDamagedDuringTheRunIsSaidOncePerAction) {
    using F = AccesoBD::Falla;
    struct Caso {
        const char* nombre;
        F falla;
        std::function<void(const fs::path&)> danar;
    };
    const Caso casos[] = {
        {"no es una base", F::Danada, [](const fs::path& f) { Garabatear(f, 0); }},
        {"páginas dañadas", F::Danada, [](const fs::path& f) { Garabatear(f, 4096); }},
        {"vaciado", F::Otra, [](const fs::path& f) { fs::resize_file(f, 0); }},
        {"quitado", F::NoEncontrada, [](const fs::path& f) { fs::remove(f); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Olvidar();
        fs::remove_all(Base());
        fs::copy_file(fs::path(TARVIX_PROGRAM_DIR) / "Cables.db", Base());
        g.mensajes.clear();
        ASSERT_TRUE(cables::Preparar_Base_Cables());
        caso.danar(Base());
        const std::string antes = Bytes(Base());
        const QString texto = AccesoBD::Texto_Falla(caso.falla, Base());

        // The price list reads the catalogue: one box, and no list.
        Abrir(kVentanas[3]);
        EXPECT_EQ(g.textos(), QStringList{texto});
        EXPECT_EQ(FrmPreciosCables::Instancia(), nullptr);
        // A file found damaged is not opened again: a new calculation says so
        // with the same words, once.
        if (caso.falla == F::Danada) {
            for (const Ventana& v : {kVentanas[0], kVentanas[2]}) {
                SCOPED_TRACE(v.nombre);
                g.mensajes.clear();
                Abrir(v);
                EXPECT_EQ(g.textos(), QStringList{texto});
                EXPECT_TRUE(Nada_Abierto());
            }
        }
        // A reader of the catalogue on a wizard step: one box, no rows.
        g.mensajes.clear();
        tdb::startUserAction();
        Calculos::BT().strAlimentacionBT = QStringLiteral("CA3C");
        EXPECT_EQ(General::Obtener_Forma_Agrupamiento(QStringLiteral("KLDQ3C"), QStringLiteral("B-A")), 0);
        EXPECT_EQ(g.textos(), QStringList{texto});
        // Never written, never created.
        EXPECT_EQ(fs::exists(Base()), caso.falla != F::NoEncontrada);
        EXPECT_EQ(Bytes(Base()), antes);
    }
}

namespace {

// One row of a zone: its state number as SQL ("NULL" for none), its
// temperature (degC), wind (km/h) and ice (mm).
struct ZoneRow {
    const char* state;
    double temperature, wind, ice;
};

// Zone A made of `rows`, inserted in that order, in a ZONAS built again
// without its constraints (two rows may share a number, as in a catalogue
// made by hand).
std::string ZoneA(const std::vector<ZoneRow>& rows) {
    std::string sql =
        "CREATE TABLE copia AS SELECT * FROM ZONAS WHERE Zona_Id <> 'A'; DROP TABLE ZONAS; ALTER TABLE copia RENAME "
        "TO ZONAS; INSERT INTO ZONAS (Zona_Id, Estado, Temperatura, Velocidad_Viento, Espesor_Manguito) VALUES ";
    for (std::size_t i = 0; i < rows.size(); ++i)
        sql += std::string(i ? ", " : "") + "('A', " + rows[i].state + ", " + std::to_string(rows[i].temperature) +
               ", " + std::to_string(rows[i].wind) + ", " + std::to_string(rows[i].ice) + ")";
    return sql + ";";
}

// What the mechanics give: the error's code and text, every row's pull and
// sags, and the messages shown.
struct Mechanics {
    std::int32_t code = 0;
    std::string description;
    std::vector<float> rows;
    QStringList messages;
    bool operator==(const Mechanics&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Mechanics& m) {
    os << m.code << " \"" << m.description << "\" [";
    for (float f : m.rows) os << f << " ";
    return os << "] " << m.messages.join(" | ").toStdString();
}

}  // namespace

// A zone's climatic states are its rows in ascending state number, the n-th
// as state n, as the mechanics read them: the check holds the same rows to
// state 3's wind and to state 2's temperature, whatever their numbers, and
// leaves a zone of more or fewer than five rows to the calculation that
// chooses it. For each layout of zone A (the shipped rows are 1: 50 degC, 2:
// -5 degC without wind, 3: 10 degC with 100 km/h, 4: -5 degC with 50 km/h,
// 5: 20 degC), the check's verdict and its sentence, and the mechanics on
// it (a 40 m level span of the 25 mm2 bundle without lighting cores, 475 kg,
// 30 degrees): a zone of five rows gives what the same rows numbered 1 to 5
// in the order the case says give (either order of two rows of one number),
// and a zone the check accepts never ends in an unexpected error.
TEST_F(Catalogo, TheCheckHoldsTheRowsTheMechanicsReadAsStates2And3) {
    enum class Engine { Solves, Unexpected, NoFiveStates };
    struct Layout {
        const char* name;
        std::vector<ZoneRow> rows;
        // The rows the mechanics take as states 1 to 5 (indices into
        // `rows`), and the other order of rows of one number; none for a
        // zone of more or fewer rows.
        std::vector<int> order;
        std::vector<int> otherOrder;
        bool accepted;
        const char* sentence;  // the box's sentence when refused
        Engine engine;
    };
    const Layout layouts[] = {
        // Numbered from 1 without a 2: the rows numbered 3 and 4 are states 2
        // and 3 (a check by number would take the row numbered 3, without
        // wind, for state 3).
        {"1, 3, 4, 5, 6",
         {{"1", 50, 0, 0}, {"3", -5, 0, 0}, {"4", 10, 100, 0}, {"5", -5, 50, 0}, {"6", 20, 0, 0}},
         {0, 1, 2, 3, 4},
         {},
         true,
         nullptr,
         Engine::Solves},
        {"1, 3, 4, 5, 6, el 4 más frío que el 3",
         {{"1", 50, 0, 0}, {"3", 10, 0, 0}, {"4", -5, 100, 0}, {"5", -5, 50, 0}, {"6", 20, 0, 0}},
         {0, 1, 2, 3, 4},
         {},
         false,
         "En la tabla ZONAS, la temperatura del estado 4 de la zona A (-5) es menor que la del estado 3 (10), y el "
         "cálculo los toma como estados 3 y 2 por el orden de la columna Estado.",
         Engine::Unexpected},
        // From 0: states 2 and 3 are the rows numbered 1 and 2 (by number,
        // the row numbered 3, at -5 degC, would be colder than the one
        // numbered 2).
        {"0 a 4",
         {{"0", 50, 0, 0}, {"1", -5, 0, 0}, {"2", 10, 100, 0}, {"3", -5, 50, 0}, {"4", 20, 0, 0}},
         {0, 1, 2, 3, 4},
         {},
         true,
         nullptr,
         Engine::Solves},
        // From 0, the row numbered 2 (state 3) without wind; by number, the
        // row numbered 3 has wind and is warmer than the one numbered 2.
        {"0 a 4, el 2 sin viento",
         {{"0", 50, 0, 0}, {"1", -5, 0, 0}, {"2", 10, 0, 0}, {"3", 20, 100, 0}, {"4", -5, 50, 0}},
         {0, 1, 2, 3, 4},
         {},
         false,
         "En la tabla ZONAS, el estado 2 de la zona A no tiene viento: su Velocidad_Viento vale 0, y el cálculo lo "
         "toma "
         "como estado 3, el del viento, por el orden de la columna Estado.",
         Engine::Solves},
        {"10, 20, 30, 40, 50",
         {{"10", 50, 0, 0}, {"20", -5, 0, 0}, {"30", 10, 100, 0}, {"40", -5, 50, 0}, {"50", 20, 0, 0}},
         {0, 1, 2, 3, 4},
         {},
         true,
         nullptr,
         Engine::Solves},
        // No row numbered 2 or 3: by number nothing would be checked.
        {"10, 20, 30, 40, 50, el 30 más frío que el 20",
         {{"10", 50, 0, 0}, {"20", 10, 0, 0}, {"30", -5, 100, 0}, {"40", -5, 50, 0}, {"50", 20, 0, 0}},
         {0, 1, 2, 3, 4},
         {},
         false,
         "En la tabla ZONAS, la temperatura del estado 30 de la zona A (-5) es menor que la del estado 20 (10), y el "
         "cálculo los toma como estados 3 y 2 por el orden de la columna Estado.",
         Engine::Unexpected},
        // Written from the last state to the first: the order is the
        // numbers', not the rows' (by the rows' order, or by number
        // descending, state 2 would be the row numbered 4, at -6 degC, no
        // warmer than the one numbered 3).
        {"5 a 1, escritos al revés, el 3 más frío que el 2",
         {{"5", 20, 0, 0}, {"4", -6, 50, 0}, {"3", -5.5, 100, 0}, {"2", -5, 0, 0}, {"1", 50, 0, 0}},
         {4, 3, 2, 1, 0},
         {},
         false,
         "En la tabla ZONAS, la temperatura del estado 3 de la zona A (-5,5) es menor que la del estado 2 (-5).",
         Engine::Unexpected},
        // A row without a number comes first.
        {"sin número, 1 a 4",
         {{"1", -5, 0, 0}, {"NULL", 50, 0, 0}, {"2", 10, 100, 0}, {"3", -5, 50, 0}, {"4", 20, 0, 0}},
         {1, 0, 2, 3, 4},
         {},
         true,
         nullptr,
         Engine::Solves},
        // Two rows numbered 2 come in either order: the one without wind may
        // be state 3 (by their place in the file it would be state 2).
        {"1, 2, 2, 3, 4",
         {{"1", 50, 0, 0}, {"2", -5, 0, 0}, {"2", 10, 100, 0}, {"3", -5, 50, 0}, {"4", 20, 0, 0}},
         {0, 1, 2, 3, 4},
         {0, 2, 1, 3, 4},
         false,
         "En la tabla ZONAS, el estado 2 de la zona A no tiene viento: su Velocidad_Viento vale 0, y el cálculo puede "
         "tomarlo como estado 3, el del viento, por el orden de la columna Estado.",
         Engine::Solves},
        // Six rows, or four: the calculation says the zone lacks its five
        // states; its second and third rows are not held to anything.
        {"1 a 6, el 3 más frío que el 2",
         {{"1", 50, 0, 0}, {"2", 10, 0, 0}, {"3", -5, 100, 0}, {"4", -5, 50, 0}, {"5", 20, 0, 0}, {"6", 30, 0, 0}},
         {},
         {},
         true,
         nullptr,
         Engine::NoFiveStates},
        {"1 a 4, el 3 sin viento",
         {{"1", 50, 0, 0}, {"2", -5, 0, 0}, {"3", 10, 0, 0}, {"4", 20, 0, 0}},
         {},
         {},
         true,
         nullptr,
         Engine::NoFiveStates},
    };
    // The mechanics on the zone A of the program folder's catalogue.
    const auto solve = [this] {
        Mechanics m;
        g.mensajes.clear();
        if (!General::Nuevo_Motor_BT()) {
            ADD_FAILURE() << "no engine";
            return m;
        }
        _Cls_Calc* c = Calculos::objCalculoBT.get();
        c->put_VANO(40);
        c->put_HSQP(0);
        c->put_SEN_CM(25);
        c->put_ALUM(0);
        c->put_ZONA(1);
        c->put_TIRO(475);
        c->put_ALFA(30);
        c->CaculoMecanico();
        m.code = c->get_CodError();
        m.description = c->get_DescripError();
        for (std::int16_t n = 1; n <= c->get_LengthCollectionCalculoMecanico(); ++n)
            for (std::int32_t item : {IT_TIRO, IT_FLECHA, IT_FLECHA_TENDIDO})
                m.rows.push_back(c->get_ItemCollectionCalculoMecanico(n, item));
        m.messages = g.textos();
        g.mensajes.clear();
        Calculos::objCalculoBT.reset();
        return m;
    };
    // The rows in the order `order`, numbered 1 to 5.
    const auto numbered = [](const Layout& layout, const std::vector<int>& order) {
        static const char* const kNumeros[] = {"1", "2", "3", "4", "5"};
        std::vector<ZoneRow> rows;
        for (std::size_t n = 0; n < order.size(); ++n) {
            rows.push_back(layout.rows[static_cast<std::size_t>(order[n])]);
            rows.back().state = kNumeros[n];
        }
        return rows;
    };
    const std::string kInesperado = "Ha ocurrido un error inesperado durante el cálculo: ";
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        testsupport::CatalogoEditable catalogo;
        const fs::path archivo = catalogo.path() / "Cables.db";
        ASSERT_TRUE(catalogo.Sql(ZoneA(layout.rows)));
        Olvidar();
        QString motivo;
        EXPECT_EQ(cables::Verificar_Base_Cables(&motivo), layout.accepted);
        if (!layout.accepted) {
            EXPECT_EQ(Sentence(motivo, archivo), QString::fromUtf8(layout.sentence));
        }

        const Mechanics dada = solve();
        switch (layout.engine) {
            case Engine::Solves:
                EXPECT_EQ(dada.code, 0) << dada;
                EXPECT_EQ(dada.rows.size(), 24u) << dada;
                EXPECT_TRUE(dada.messages.isEmpty()) << dada;
                break;
            case Engine::Unexpected:
                EXPECT_EQ(dada.code, kErrorInesperado) << dada;
                EXPECT_EQ(dada.description.rfind(kInesperado, 0), 0u) << dada;
                break;
            case Engine::NoFiveStates:
                EXPECT_EQ(dada.description,
                          "No existen los cinco estados climáticos de la zona indicada en la base de datos.")
                    << dada;
                EXPECT_EQ(dada.rows.size(), 0u) << dada;
                EXPECT_TRUE(dada.messages.isEmpty()) << dada;
                break;
        }
        if (layout.order.empty()) continue;
        // The same rows numbered 1 to 5 in the case's order (in each order
        // of rows of one number): the mechanics give what they give in one
        // of them, and the check accepts the zone when it accepts it in
        // every one.
        std::vector<Mechanics> numerada;
        bool todas = true;
        for (const std::vector<int>* orden : {&layout.order, &layout.otherOrder}) {
            if (orden->empty()) continue;
            ASSERT_TRUE(catalogo.Sql(ZoneA(numbered(layout, *orden))));
            Olvidar();
            todas = cables::Verificar_Base_Cables() && todas;
            numerada.push_back(solve());
        }
        EXPECT_EQ(todas, layout.accepted);
        EXPECT_TRUE(std::find(numerada.begin(), numerada.end(), dada) != numerada.end())
            << "dada: " << dada << "; numerada: " << numerada.front();
    }
}

// Whatever the file holds, the box that says it fits its screen, its
// Aceptar within reach, no word of it cut: here the row's six key columns
// and its current each hold a text of a million direction overrides
// (U+202E), each quoted by its first characters, each shown by its mark.
TEST_F(Catalogo, TheBoxFitsItsScreenWhateverTheFileHolds) {
    Sql(Base(),
        "UPDATE CORRIENTES_ADMISIBLES_NEW SET IdCable = t, IdInstalacion = t, IdAlimentacion = t, IdUtilizacion = t, "
        "IdFormaAgr = t, IdSeccion = t, CorrienteAdm = t FROM (SELECT replace(hex(zeroblob(1048576)), '00', "
        "char(0x202E)) AS t) WHERE CORRIENTES_ADMISIBLES_NEW.rowid = (SELECT min(rowid) FROM "
        "CORRIENTES_ADMISIBLES_NEW);");
    EXPECT_FALSE(cables::Preparar_Base_Cables());
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto.count(QStringLiteral("…\" (1048576 caracteres)")), 7);
    msg::Caja box(g.mensajes[0]);
    box.show();
    QCoreApplication::processEvents();
    const QRect screen = box.screen()->availableGeometry();
    EXPECT_LE(box.frameGeometry().width(), screen.width());
    EXPECT_LE(box.frameGeometry().height(), screen.height());
    ASSERT_NE(box.defaultButton(), nullptr);
    EXPECT_TRUE(
        box.rect().contains(QRect(box.defaultButton()->mapTo(&box, QPoint(0, 0)), box.defaultButton()->size())));
    // The box breaks its lines between words only: no word of it is wider
    // than its text, which would be cut.
    const QLabel* label = box.Etiqueta();
    ASSERT_NE(label, nullptr);
    for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+"))))
        EXPECT_LE(label->fontMetrics().horizontalAdvance(word), label->width()) << word.toStdString();
    box.hide();
}
