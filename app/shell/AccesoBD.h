// Module AccesoBD: the program's only road to its two databases, the cable
// database "Cables.mdb" and the project database "Proyectos.mdb" (SQLite
// files Cables.db and Proyectos.db in the program folder).
//
// Every reader and writer follows one pattern:
//
//   AccesoBD::Conexion cn;
//   AccesoBD::Recordset rs;
//   AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Proyectos());
//   AccesoBD::Abrir_Recordset(cn, rs, "SELECT DatoId, Valor FROM DatosPorCalculo WHERE CalculoId = ?",
//                             {General::BT().intCalculoIdBT});
//   while (rs && !rs->eof()) { ...; rs->moveNext(); }
//   AccesoBD::Cerrar_Conexion(cn, rs);
//
// A connection is never kept between operations. Each procedure shows its own
// failure (a Spanish text naming the file and what to do, an OK button, no
// icon, the program's title)
// and returns normally; the caller simply finds no rows: a recordset that did
// not open is closed (BOF and EOF true, no fields, isOpen() false), which
// tells a failure already shown from a query that found nothing. A database
// that cannot be opened shows one message, the opening failure: the
// statement and the closing of that connection then stay silent.
// Values typed by a user go in the parameter list, bound to "?" markers,
// never into the statement text.
#pragma once

#include <QString>
#include <array>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Database.h"

namespace AccesoBD {

using Conexion = std::unique_ptr<tdb::Connection>;
using Recordset = std::unique_ptr<tdb::Recordset>;

// The logical names of the two databases, as Abrir_Conexion takes them.
inline QString Base_Cables() {
    return QString::fromLatin1(tdb::kCablesDatabase);
}
inline QString Base_Proyectos() {
    return QString::fromLatin1(tdb::kProjectsDatabase);
}

// Creates a new connection in `objConexion` at once and opens the named
// database of the program folder ("Cables.mdb" or "Proyectos.mdb"; other
// names as given) for reading and writing. A missing file is an error: it is
// never created here.
void Abrir_Conexion(Conexion& objConexion, const QString& strBaseDatos);

// Creates a new recordset in `objRecordset` at once and runs `strSQL` on the
// connection with `parametros` bound in order. A statement that returns rows
// leaves them in the recordset on the first row; INSERT, UPDATE and DELETE
// leave it closed.
void Abrir_Recordset(Conexion& objConexion, Recordset& objRecordset, const QString& strSQL,
                     const tdb::Params& parametros = {});

// Closes the connection, then drops both objects. Closing a connection that
// is not open is a failure: it is shown and both objects are left set.
void Cerrar_Conexion(Conexion& objConexion, Recordset& objRecordset);

// Drops a connection whose opening failed (and was shown) without a message
// of its own.
void Descartar_Conexion(Conexion& objConexion);

// Message box with `strMensaje`, an OK button, no icon and the program's
// title (through msg::Mostrar).
void Mostrar_Error(const QString& strMensaje);

// What went wrong with a database, as the user is told.
enum class Falla {
    Ocupada,               // another program holds the file
    Danada,                // the file is damaged, or no database at all
    NoEsArchivo,           // a folder has the file's name
    Especial,              // something that is neither a file nor a folder has it
                           // (a device such as /dev/null, directly or through a link)
    EnlaceRoto,            // a symbolic link has it whose target does not exist
    EnlaceCircular,        // a symbolic link has it that leads back to itself
    SoloLectura,           // the file or its folder cannot be written
    DiarioProtegido,       // a write was cut short and its journal, beside the file,
                           // cannot be removed: the folder is write-protected
    DiarioSoloLectura,     // a write was cut short and its journal, beside the
                           // file, is write-protected itself
    DiarioCarpeta,         // a folder has the name of the file's journal
    GrabacionSinTerminar,  // a write reached the file but its journal, beside
                           // it, could not be removed: the folder is
                           // write-protected; the journal alone undoes it
    DiscoLleno,            // no space left on the disk
    NoEncontrada,          // there is no file of that name
    Otra                   // any other failure
};
// The kind of a failure: what the database says, and where that alone does
// not tell the cause, what is found on the disk at the file's name and beside
// it (a link, a device, the journal, a folder that cannot be written). A
// protection against writing is named only for a failure to reach the file
// or its journal: a failed statement or read is Otra, whatever the folder
// allows.
Falla Clase_Error(const tdb::Error& error);
// The journal of a database file, beside it: "<file>-journal".
std::filesystem::path Diario(const std::filesystem::path& archivo);

// The text shown for a failure of the database file `archivo`: Spanish, the
// file named, and what the user can do. A failure of another kind (Otra) of
// the two databases is said in Spanish as well (for the cable catalogue, as a
// file that may be damaged or incomplete); for any other file it is the
// database's own description. `cause`, a sentence saying what in the file
// is damaged, follows the first sentence of a damaged file's text (Danada).
QString Texto_Falla(Falla falla, const std::filesystem::path& archivo, const std::string& descripcion = {},
                    const QString& cause = {});
// Texto_Falla for an error the database layer returned.
QString Descripcion_Error(const tdb::Error& error);
// What a write of `archivo` that could not be finished (GrabacionSinTerminar)
// left, and what to do: the journal named, kept beside the file until the
// folder can be written, when the next start puts the file back. The text of
// GrabacionSinTerminar after its first sentence, for the boxes that say
// first what the write was.
QString Texto_Diario_Retenido(const std::filesystem::path& archivo);

// Shows a database failure (Mostrar_Error with Descripcion_Error). A file
// found damaged, or a folder in its place, is marked as such: it is not
// opened again during the run (see below).
void Informar_Error(const tdb::Error& error);

// --- a database found damaged ---------------------------------------------------
//
// A database file found damaged (at start-up or later) is never opened again
// during the run, so nothing can write to it. Opening it shows `mensaje` once
// (instead of the database's own text); the statement and the closing of that
// connection then fail without a message of their own, and the caller finds
// no rows. Marks belong to the file in the current program folder.
// A start-up check that finds a database unusable for the run (damaged, of a
// newer layout, impossible to create ...) marks it the same way.
void Marcar_Base_Danada(const QString& strBaseDatos, const QString& mensaje);
bool Base_Danada(const QString& strBaseDatos);
// Whether the database may be used in this run: it is not marked.
bool Base_Disponible(const QString& strBaseDatos);
// The message of a marked database ("" when it is not marked).
QString Aviso_Base_Danada(const QString& strBaseDatos);
// Forgets the mark of that database alone (its start-up check marks it again
// when it is still damaged); the other database keeps its own.
void Olvidar_Base_Danada(const QString& strBaseDatos);

// Before a window that reads the database opens: when the database is marked
// (see above), shows the mark's text with the critical icon and the system's
// title and returns true: the window then does not open.
bool Avisar_Base_No_Disponible(const QString& strBaseDatos);

// --- the check of a database file ------------------------------------------------

// A table of a schema with its columns.
struct Tabla {
    std::string nombre;
    std::vector<std::string> columnas;
    // The columns that hold figures: declared as numbers (INTEGER, REAL,
    // NUMERIC and the other types SQLite gives a numeric affinity).
    std::vector<std::string> figuras;
};
// The tables of a schema script with their columns, read from the script
// itself (built into a database in memory). nullopt when the script does not
// run.
std::optional<std::vector<Tabla>> Tablas_Esquema(const std::string& sql);
// The same, of a database built from the script: the bytes of its file
// (`image`), which are read in place, far faster than the script runs.
std::optional<std::vector<Tabla>> tablesOfImage(std::string_view image);

// A figure whose readers take it as it is stored, with no value for an
// empty one: a Null there stops them. Column `column` of table `table`, on
// the rows where the condition `rows` holds (an expression of the program
// on the table's columns), or on every row when it is null.
struct RequiredFigure {
    const char* table;
    const char* column;
    const char* rows = nullptr;
};

// The largest magnitude a figure may have: far above any figure of a cable,
// and low enough that no product the engine forms of such figures overflows
// its single precision.
inline constexpr double kMaxFigure = 1e9;

// The largest figure of a column the engine reads as a 16-bit whole number.
inline constexpr double kMaxWholeFigure = 32767;

// The largest figure that single precision holds as 0: half the smallest
// positive float (ties go to the even 0).
inline constexpr double kZeroInSingle = static_cast<double>(std::numeric_limits<float>::denorm_min()) / 2;

// A letter A-Z as its lower case, any other byte as it is: how SQLite folds
// names and NOCASE texts.
inline char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Whether two names of a table or column are one, as SQLite compares them:
// without regard to the case of A-Z alone, whatever the locale ("Ñ" and "ñ"
// are two letters). So are the texts of a key in a NOCASE column.
bool sameName(std::string_view a, std::string_view b);

// A number as an SQL literal: the shortest decimal that reads back as the
// same double.
std::string sqlNumber(double v);

// How low a figure of a column may go.
enum class LowerBound {
    // Either sign, down to -kMaxFigure (a temperature, a key).
    Magnitude,
    // 0 or more (a current, a price, a factor).
    NotNegative,
    // More than 0 as the engine holds it: a figure its single precision
    // rounds to 0 is 0 there (a section, a resistance).
    Positive,
    // 1 or more: a whole number the engine divides by (the conductor's
    // constant k).
    AtLeastOne,
    // `least` or more (a bundle's weight, a zone's temperature).
    AtLeast,
};
// The bounds of column `column` of table `table`; a column of figures with
// none is held to the magnitude alone.
struct FigureBound {
    const char* table;
    const char* column;
    LowerBound lower;
    double upper = kMaxFigure;
    double least = 0;  // the smallest figure accepted, with AtLeast
};
// The smallest figure a bound accepts (Positive: 0, which it does not).
double lowestFigure(const FigureBound& bound);

// A relation between the rows of table `table` that no sound file breaks.
// `breaches` is a query of the program (on the file's tables) that lists the
// cases that break it, one row each; `order` orders them (an ORDER BY list on
// its columns), the first first; `columns` are the columns that word the
// case (a SELECT list on its columns), the only ones read.
struct RowRelation {
    const char* table;
    const char* breaches;
    const char* order;
    const char* columns = "*";
};

// The columns that name a row of table `table` for the user: its key (the
// columns its lookups find it by), in order; the unused places are null.
struct RowKey {
    const char* table;
    std::array<const char*, 6> columns;
};

class RowsLookedUp;

// What a database's figures are checked against: the bounds of its columns
// of figures, the figures that must be there, the relations between rows,
// and the keys that name a row where something is wrong; the tables that
// must hold rows, and what works out the rows its readers look up (made
// anew for each check).
struct FigureRules {
    std::span<const FigureBound> bounds;
    std::span<const RequiredFigure> required;
    std::span<const RowRelation> relations;
    std::span<const RowKey> keys;
    std::span<const char* const> filled = {};
    std::unique_ptr<RowsLookedUp> (*lookedUp)() = nullptr;
};

// How much of a stored text or of stored bytes is read to name it: a
// text's first kQuotedCharacters characters (Unicode code points) and
// whether more follow, the first kQuotedBytes bytes and whether more follow.
inline constexpr int kQuotedCharacters = 40;
inline constexpr int kQuotedBytes = 16;

// A value as the file stores it: its storage class as SQLite's typeof()
// names it ("null", "integer", "real", "text" or "blob") and the value, of
// a text or bytes only their start, whatever their size: a text's first
// 4 * (kQuotedCharacters + 1) bytes (UTF-8, enough for that many characters
// and one more), the first kQuotedBytes + 1 bytes as their hexadecimal text;
// `length` is how many characters the whole text has (as SQLite counts
// them, a NUL being one), or how many bytes.
struct StoredValue {
    std::string type;
    tdb::Value value;
    std::int64_t length = 0;
};

// The result columns that give the value of `expression` (on the columns of
// a query) to storedValue() under `name`, which cuts it short.
std::string storedValueColumns(const std::string& expression, const std::string& name);
StoredValue storedValue(const tdb::Recordset& rs, const std::string& name);

// What a check of a database file found wrong first.
struct CheckFinding {
    enum class Kind {
        Unknown,         // a damage that could not be named
        Unreadable,      // the file itself: no database, or pages that cannot be read
        NoTables,        // the file holds no table at all
        MissingTable,    // table `table` is not there
        MissingColumn,   // column `column` of table `table` is not there
        NoRows,          // table `table` holds no row
        BadFigure,       // `value`, in column `column` of a row of `table`, is no
                         // number or lies beyond `bound`
        MissingFigure,   // column `column` of a row of `table` is empty where a
                         // figure must be (`bound` says what it admits)
        BrokenRelation,  // a relation of the rules on `table` is broken:
                         // `breach` holds its first case (one row, current)
        MissingRow,      // `table` lacks the row of `key` that a reader looks up
    };
    Kind kind = Kind::Unknown;
    std::string table;
    std::string column;
    // The row's key columns with their values (BadFigure, MissingFigure,
    // MissingRow).
    std::vector<std::pair<std::string, StoredValue>> key;
    StoredValue value;
    FigureBound bound{nullptr, nullptr, LowerBound::Magnitude};
    tdb::Recordset breach;
};

// A value as the file stores it, as storedValue() gives it: `type` as
// typeof() names it, `value` the value (bytes as a text of those bytes).
StoredValue storedValueOf(std::string type, const tdb::Value& value);

// The rows that the readers of a database look up, which the file must
// hold, worked out by the program on the file's own rows. The check reads
// each table once: as it reads a table's figures, it hands over the columns
// asked of that table, row by row; once every figure is sound, it asks for
// the first row missing.
class RowsLookedUp {
public:
    // The columns asked of a table, and what takes each of its rows (their
    // values in the order of `columns`). No columns: the table is not read.
    struct Read {
        std::vector<std::string> columns;
        std::function<void(const tdb::Row&)> take;
    };
    virtual ~RowsLookedUp() = default;
    virtual Read readOf(const std::string& table) = 0;
    // The first row missing: of the first table in the order of `tables`
    // that lacks one, the first in the order of its key (as SQLite orders
    // values, texts by their bytes); nothing when none is.
    virtual std::optional<CheckFinding> firstMissing(const std::vector<Tabla>& tables) const = 0;
};

// Checks an existing database file without writing it: it opens, its pages
// pass PRAGMA quick_check, it holds `tablas` with their columns (names
// compared without regard to case) and, when `tableWithRows` is given, that
// table holds at least one row, as does every table `figures` names filled.
// With `figures`, every value of a column
// that holds figures is stored as a number or Null within its column's
// bounds, a column named there by none held to kMaxFigure in magnitude (a
// text or bytes where a figure belongs is a damage: its readers fail, or
// compare it as text; so is an infinite figure, on which every formula
// overflows; SQLite keeps no NaN, it reads as Null), no required figure is
// Null, no relation is broken and no row its readers look up is missing.
// Returns what is wrong: NoEncontrada, NoEsArchivo, Especial, EnlaceRoto or
// EnlaceCircular (no regular file has the name; what has it, a FIFO say, is
// never opened), or Danada (an empty file, one without a table or column of
// the schema, or without the rows it must hold, or with a figure of the
// wrong type, out of range or missing, or no database at all); nothing when
// the file is sound. A file another program
// holds locked cannot be checked now and is not judged.
// On Danada, `finding` (when given) receives the first thing found wrong, in
// the order of the checks above: tables in the order of `tablas` (a table
// without rows among them); then, of the figures, in a table, the first row
// in the file's order that breaks a check of its own, at its first figure in
// the table's order that is beyond its bounds or no number, else at its
// first empty figure that must be there; only in a table with none of those,
// the first case of a broken relation; once every figure is sound, the first
// missing row that FigureRules::lookedUp names (of the first table in the
// order of `tablas` that lacks one, in the order of its key). Each table is
// read once; finding a figure costs a query of its own, made only once the
// damage is known.
std::optional<Falla> Revisar_Base(const std::filesystem::path& archivo, const std::vector<Tabla>& tablas,
                                  const char* tableWithRows = nullptr, const FigureRules* figures = nullptr,
                                  CheckFinding* finding = nullptr);

// --- conversions between database values and program texts ---------------------

// A text as a bound value (UTF-8).
tdb::Value Valor(const QString& texto);
// A value as text: Null gives "", numbers their shortest form with a point.
QString Texto(const tdb::Value& valor);
// The current row's field as text; a missing field or no current row gives "".
QString Campo_Texto(const Recordset& objRecordset, const char* columna);

}  // namespace AccesoBD
