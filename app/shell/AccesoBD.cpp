#include "AccesoBD.h"

#include <unistd.h>

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <variant>

#include "Mensajes.h"

namespace AccesoBD {

namespace {

// Damaged databases by file (its path in the program folder), with the text
// to show.
QHash<QString, QString>& danadas() {
    static QHash<QString, QString> d;
    return d;
}

// Connections refused because their database is damaged: their statement and
// closing stay silent, the refusal has been shown.
QSet<std::uint64_t>& rechazadas() {
    static QSet<std::uint64_t> r;
    return r;
}

QString clave(const std::filesystem::path& archivo) {
    return QString::fromStdString(archivo.lexically_normal().string());
}

QString archivo(const QString& strBaseDatos) {
    return clave(tdb::databasePath(strBaseDatos.trimmed().toStdString()));
}

// Which of the program's two databases a file is.
enum class Base { Proyectos, Cables, Otra };

Base baseDe(const std::filesystem::path& ruta) {
    const QString nombre = QString::fromStdString(ruta.filename().string());
    auto es = [&nombre](const char* logico) {
        return nombre.compare(QString::fromStdString(tdb::databaseFileName(logico)), Qt::CaseInsensitive) == 0;
    };
    if (es(tdb::kProjectsDatabase)) return Base::Proyectos;
    if (es(tdb::kCablesDatabase)) return Base::Cables;
    return Base::Otra;
}

void olvidarRechazo(const Conexion& cn) {
    if (cn) rechazadas().remove(cn->id());
}

}  // namespace

std::filesystem::path Diario(const std::filesystem::path& archivo) {
    return std::filesystem::path(archivo).concat("-journal");
}

namespace {

namespace fs = std::filesystem;

// The folder that holds a database file.
fs::path carpetaDe(const fs::path& archivo) {
    const fs::path carpeta = archivo.parent_path();
    return carpeta.empty() ? fs::path(".") : carpeta;
}

// Whether this process may create and remove files in a folder.
bool carpetaEscribible(const fs::path& carpeta) {
    return ::access(carpeta.c_str(), W_OK) == 0;
}

// What has the name of a database file that is not there as a file: a link
// that leads nowhere, or nothing.
std::optional<Falla> enlaceSinDestino(const fs::path& archivo) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(archivo, ec))) return std::nullopt;
    // A link that leads to something after all is not the cause.
    if (fs::exists(fs::status(archivo, ec))) return std::nullopt;
    return ec == std::errc::too_many_symbolic_link_levels ? Falla::EnlaceCircular : Falla::EnlaceRoto;
}

// A failure the database does not explain, told by what is beside the file.
// A folder in the journal's place stops every use of the file (each one
// looks for a journal to roll back first). A failure to reach the file or
// its journal is also explained by a journal left by a write cut short that
// cannot be written itself or that the folder does not let go, or by a
// folder that cannot be written at all (where a write cannot make its
// journal); any other failure (a statement, a read) is not put down to the
// folder's protection, whatever the folder allows.
std::optional<Falla> causaEnLaCarpeta(const tdb::Error& error) {
    const fs::path& archivo = error.file;
    if (archivo.empty()) return std::nullopt;
    std::error_code ec;
    const fs::file_status diario = fs::symlink_status(Diario(archivo), ec);
    if (fs::is_directory(diario)) return Falla::DiarioCarpeta;
    if (!error.fileAccess()) return std::nullopt;
    if (fs::is_regular_file(diario) && ::access(Diario(archivo).c_str(), W_OK) != 0) return Falla::DiarioSoloLectura;
    if (carpetaEscribible(carpetaDe(archivo))) return std::nullopt;
    return fs::is_regular_file(diario) ? Falla::DiarioProtegido : Falla::SoloLectura;
}

}  // namespace

Falla Clase_Error(const tdb::Error& error) {
    if (error.busy()) return Falla::Ocupada;
    if (error.damaged()) return Falla::Danada;
    if (error.notAFile()) {
        std::error_code ec;
        return fs::is_directory(error.file, ec) ? Falla::NoEsArchivo : Falla::Especial;
    }
    if (error.readOnly()) return Falla::SoloLectura;
    if (error.full()) return Falla::DiscoLleno;
    if (error.missing()) return enlaceSinDestino(error.file).value_or(Falla::NoEncontrada);
    // A write that ended in the file, whose journal the folder keeps.
    if (error.journalKept() && !error.file.empty() && !carpetaEscribible(carpetaDe(error.file)))
        return Falla::GrabacionSinTerminar;
    return causaEnLaCarpeta(error).value_or(Falla::Otra);
}

namespace {

// What the texts of a failure say of each database: its name at the start of
// a sentence, and what the user can do. A text may hold the marks of
// rellenar() below; "{reponer}" stands for the database's own text.
struct TextosBase {
    const char* la;
    // What brings back a damaged file: the projects are the user's own, the
    // cable catalogue comes with the program.
    const char* reponer;
    // What to do when the file is not where its name is: put it back, or,
    // for the projects, start again with an empty store.
    const char* enSuLugar;
    // What to do when the file's name is a link that leads to no file: to a
    // name that does not exist (`enlaceRoto`), or, from link to link, back to
    // itself (`enlaceCircular`). "{corregirDestino}" and "{corregirCiclo}"
    // stand for mending the link, "{sinArchivo}" for `sinArchivo`.
    const char* enlaceRoto;
    const char* enlaceCircular;
    // Said after mending a link, for one who no longer has the file.
    const char* sinArchivo;
    // What to do when there is no file of that name.
    const char* noEncontrada;
    // A failure of no known kind.
    const char* otra;
};

constexpr TextosBase kProyectos = {
    "La base de datos de proyectos",
    "Los proyectos y cálculos guardados no estarán disponibles hasta que el archivo se repare o se reemplace por "
    "una copia de seguridad.",
    "Ponga en su lugar el archivo de proyectos o una copia de seguridad; si no tiene ninguno, al volver a iniciar "
    "el programa se creará una base de datos de proyectos vacía.",
    "{corregirDestino}{sinArchivo}",
    "{corregirCiclo}{sinArchivo}",
    " Si ya no tiene ese archivo, quite el enlace: al volver a iniciar el programa se creará una base de datos de "
    "proyectos vacía.",
    "Vuelva a iniciar el programa para crearla vacía, o ponga en su lugar una copia de seguridad.",
    "No se pudo acceder a {de}: {archivo}. Inténtelo nuevamente; si el problema continúa, reemplace el archivo por "
    "una copia de seguridad.",
};
constexpr TextosBase kCables = {
    "La base de datos de cables",
    "Ponga en su lugar el archivo que se instala con el programa; hasta entonces no se pueden hacer cálculos ni ver "
    "la lista de precios.",
    "{reponer}",
    // The file the program installs is always there to put back.
    "Ponga en ese lugar el archivo que se instala con el programa, o corrija el enlace para que lleve a él, y vuelva "
    "a iniciar el programa; hasta entonces no se pueden hacer cálculos ni ver la lista de precios.",
    "Corrija el enlace para que lleve al archivo que se instala con el programa y vuelva a iniciar el programa; "
    "hasta entonces no se pueden hacer cálculos ni ver la lista de precios.",
    "",
    "{reponer}",
    "No se pudo leer la base de datos de cables: {archivo}. Puede que el archivo esté dañado o incompleto. "
    "{reponer}",
};
constexpr TextosBase kOtraBase = {
    "La base de datos",
    "Reemplace el archivo por una copia de seguridad.",
    "Ponga en su lugar el archivo de la base de datos.",
    "{corregirDestino}",
    "{corregirCiclo}",
    "",
    "{reponer}",
    kProyectos.otra,
};

// Mending a link that leads to no file: to a name that does not exist, or
// back to itself.
constexpr const char* kCorregirDestino =
    "Ponga el archivo en ese lugar o corrija el enlace para que lleve a él, y vuelva a iniciar el programa.";
constexpr const char* kCorregirCiclo =
    "Corrija el enlace para que lleve al archivo de la base de datos y vuelva a iniciar el programa.";

// The text of each kind of failure (Otra: the database's own, above).
// `enlace`, when given, is said instead where the file's name is a symbolic
// link.
struct TextoFalla {
    Falla falla;
    const char* texto;
    const char* enlace = nullptr;
};

// What a write that reached the file but could not remove its journal
// leaves, and what to do ("{retenido}" in the texts).
constexpr const char* kDiarioRetenido =
    "Lo grabado ya está en el archivo, pero la carpeta está protegida contra escritura y no se pudo quitar el "
    "archivo \"{diario}\", que está junto a la base de datos y guarda lo que había antes de esa grabación. No borre "
    "\"{diario}\", no lo mueva ni lo copie aparte, y no copie la base de datos sin él: debe quedar junto a ella hasta "
    "que la carpeta admita escritura. Quite esa protección de la carpeta y vuelva a iniciar el programa: la base de "
    "datos quedará como estaba antes de esa grabación.";

constexpr TextoFalla kTextosFalla[] = {
    {Falla::Especial,
     "{la} no se puede abrir: {archivo} no es un archivo sino un archivo especial del sistema (un dispositivo, una "
     "tubería o un conector). Quítelo o cámbiele el nombre. {enSuLugar}",
     "{la} no se puede abrir: {archivo} es un enlace a \"{destino}\", que no es un archivo ni una carpeta. Quite el "
     "enlace o cámbiele el nombre. {enSuLugar}"},
    {Falla::EnlaceRoto, "{la} no se puede abrir: {archivo} es un enlace a \"{destino}\", que no existe. {enlaceRoto}"},
    {Falla::EnlaceCircular,
     "{la} no se puede abrir: {archivo} es un enlace que, de enlace en enlace, lleva otra vez a sí mismo y no a un "
     "archivo. {enlaceCircular}"},
    {Falla::DiarioProtegido,
     "{la} no se puede abrir: {archivo}. Una grabación quedó sin terminar (el programa se cerró mientras grababa); "
     "para deshacerla hay que quitar el archivo \"{diario}\", que está junto a ella, y su carpeta está protegida "
     "contra escritura. Quite esa protección de la carpeta y vuelva a iniciar el programa: la base de datos quedará "
     "como estaba antes de esa grabación. No borre ni mueva \"{diario}\": sin él, la base de datos quedaría "
     "dañada."},
    {Falla::DiarioSoloLectura,
     "{la} no se puede abrir: {archivo}. Una grabación quedó sin terminar (el programa se cerró mientras grababa); "
     "para deshacerla hay que modificar el archivo \"{diario}\", que está junto a ella, y ese archivo está protegido "
     "contra escritura. Quite la protección contra escritura de \"{diario}\" y vuelva a iniciar el programa: la "
     "base de datos quedará como estaba antes de esa grabación. No borre ni mueva \"{diario}\": sin él, la base "
     "de datos quedaría dañada."},
    {Falla::GrabacionSinTerminar, "{la} no se pudo terminar de grabar: {archivo}. {retenido}"},
    {Falla::DiarioCarpeta,
     "{la} no se puede abrir: {archivo}. Junto a ella hay una carpeta llamada \"{diario}\", el nombre del archivo "
     "que la base de datos usa mientras graba. Quite esa carpeta o cámbiele el nombre y vuelva a iniciar el "
     "programa. El archivo de la base de datos no fue modificado."},
    {Falla::Ocupada,
     "{la} está siendo usada por otro programa y no se pudo acceder a ella: {archivo}. Inténtelo nuevamente en unos "
     "instantes."},
    {Falla::Danada, "{la} está dañada: {archivo}. {causa}{reponer} El archivo no fue modificado."},
    {Falla::NoEsArchivo,
     "{la} está dañada: {archivo}. Ese nombre lo tiene una carpeta, no un archivo: quite la carpeta o cámbiele el "
     "nombre y vuelva a iniciar el programa. {reponer}"},
    {Falla::SoloLectura,
     "{la} no se puede modificar: {archivo}. El archivo o su carpeta están protegidos contra escritura; quite esa "
     "protección y vuelva a intentarlo. No se guardó ningún cambio."},
    {Falla::DiscoLleno,
     "No queda espacio en el disco para modificar {de}: {archivo}. Libere espacio en el disco y vuelva a "
     "intentarlo. No se guardó ningún cambio."},
    {Falla::NoEncontrada, "No se encuentra {de}: {archivo}. {noEncontrada}"},
};

// `plantilla` with every mark "{name}" replaced by the value of that name;
// the values are put in as they are (a file name may hold braces).
QString rellenar(const char* plantilla, const QHash<QString, QString>& valores) {
    const QString texto = QString::fromUtf8(plantilla);
    QString out;
    qsizetype desde = 0;
    for (;;) {
        const qsizetype abre = texto.indexOf(QLatin1Char('{'), desde);
        const qsizetype cierra = abre < 0 ? -1 : texto.indexOf(QLatin1Char('}'), abre);
        if (cierra < 0) break;
        out += texto.mid(desde, abre - desde);
        out += valores.value(texto.mid(abre + 1, cierra - abre - 1));
        desde = cierra + 1;
    }
    return out + texto.mid(desde);
}

}  // namespace

QString Texto_Falla(Falla falla, const std::filesystem::path& ruta, const std::string& descripcion,
                    const QString& cause) {
    const Base base = baseDe(ruta);
    const TextosBase& de = base == Base::Proyectos ? kProyectos : base == Base::Cables ? kCables : kOtraBase;
    std::error_code ec;
    const QString destino = QString::fromStdString(std::filesystem::read_symlink(ruta, ec).string());
    const bool enlace = !ec;
    QHash<QString, QString> valores = {
        {QStringLiteral("archivo"), QString::fromStdString(ruta.string())},
        {QStringLiteral("destino"), destino},
        {QStringLiteral("diario"), QString::fromStdString(Diario(ruta).filename().string())},
        {QStringLiteral("reponer"), QString::fromUtf8(de.reponer)},
        {QStringLiteral("causa"), cause.isEmpty() ? QString() : cause + QLatin1Char(' ')},
    };
    const QString la = QString::fromUtf8(de.la);
    valores.insert(QStringLiteral("la"), la);
    valores.insert(QStringLiteral("de"), QStringLiteral("l") + la.mid(1));  // "la base de datos ..." inside a sentence
    for (const auto& [nombre, texto] :
         {std::pair{"enSuLugar", de.enSuLugar}, std::pair{"sinArchivo", de.sinArchivo},
          std::pair{"corregirDestino", kCorregirDestino}, std::pair{"corregirCiclo", kCorregirCiclo},
          std::pair{"enlaceRoto", de.enlaceRoto}, std::pair{"enlaceCircular", de.enlaceCircular},
          std::pair{"noEncontrada", de.noEncontrada}, std::pair{"retenido", kDiarioRetenido}})
        valores.insert(QString::fromLatin1(nombre), rellenar(texto, valores));

    for (const TextoFalla& t : kTextosFalla)
        if (t.falla == falla) return rellenar(enlace && t.enlace ? t.enlace : t.texto, valores);
    if (base == Base::Otra && !descripcion.empty()) return QString::fromStdString(descripcion);
    return rellenar(de.otra, valores);
}

QString Descripcion_Error(const tdb::Error& error) {
    return Texto_Falla(Clase_Error(error), error.file, error.text);
}

QString Texto_Diario_Retenido(const std::filesystem::path& archivo) {
    return rellenar(kDiarioRetenido,
                    {{QStringLiteral("diario"), QString::fromStdString(Diario(archivo).filename().string())}});
}

void Informar_Error(const tdb::Error& error) {
    const QString texto = Descripcion_Error(error);
    if ((error.damaged() || error.notAFile()) && !error.file.empty()) danadas().insert(clave(error.file), texto);
    Mostrar_Error(texto);
}

void Marcar_Base_Danada(const QString& strBaseDatos, const QString& mensaje) {
    danadas().insert(archivo(strBaseDatos), mensaje);
}

bool Base_Disponible(const QString& strBaseDatos) {
    return !Base_Danada(strBaseDatos);
}

bool Base_Danada(const QString& strBaseDatos) {
    return danadas().contains(archivo(strBaseDatos));
}

QString Aviso_Base_Danada(const QString& strBaseDatos) {
    return danadas().value(archivo(strBaseDatos));
}

void Olvidar_Base_Danada(const QString& strBaseDatos) {
    danadas().remove(archivo(strBaseDatos));
}

bool Avisar_Base_No_Disponible(const QString& strBaseDatos) {
    const auto danada = danadas().constFind(archivo(strBaseDatos));
    if (danada == danadas().constEnd()) return false;
    msg::Mostrar(*danada, msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
    return true;
}

namespace {

// Whether SQLite gives a column of the declared type `tipo` a numeric
// affinity (INTEGER, REAL or NUMERIC), by its own rules: "INT" anywhere makes
// an integer; "CHAR", "CLOB" or "TEXT" a text; "BLOB" or no type at all
// none; anything else is a number.
bool afinidadNumerica(std::string tipo) {
    for (char& c : tipo) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto tiene = [&tipo](const char* parte) { return tipo.find(parte) != std::string::npos; };
    if (tiene("INT")) return true;
    if (tiene("CHAR") || tiene("CLOB") || tiene("TEXT")) return false;
    return !tipo.empty() && !tiene("BLOB");
}

// A name between double quotes, as an identifier in a statement.
std::string quotedName(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

// The condition that finds a value of column `col` (an expression) beyond
// its bounds. SQLite sorts texts and bytes after every number, so a text,
// bytes or an infinity exceed the upper bound; a Null (a NaN too, which
// SQLite keeps as Null) compares as neither.
std::string outOfBounds(const std::string& col, LowerBound lower, double upper, double least) {
    static const std::string largest = " > " + sqlNumber(kMaxFigure);
    static const std::string positive = " <= " + sqlNumber(kZeroInSingle);
    static const std::string notNegative = " < 0";
    static const std::string atLeastOne = " < 1";
    static const std::string magnitude = " < " + sqlNumber(-kMaxFigure);
    const std::string& below = lower == LowerBound::Positive      ? positive
                               : lower == LowerBound::NotNegative ? notNegative
                               : lower == LowerBound::AtLeastOne  ? atLeastOne
                                                                  : magnitude;
    const std::string above = upper == kMaxFigure ? largest : " > " + sqlNumber(upper);
    return col + above + " OR " + col + (lower == LowerBound::AtLeast ? " < " + sqlNumber(least) : below);
}

// Whether a figure as stored lies beyond the bounds `outOfBounds` sets in
// SQL, found as SQLite compares: a text or bytes always (they sort after
// every number), a Null never, a number by its value (a whole one exactly).
bool beyond(const tdb::Field& f, const FigureBound& bound) {
    long double v = 0;
    switch (f.storageClass) {
        case tdb::StorageClass::Null:
            return false;
        case tdb::StorageClass::Text:
        case tdb::StorageClass::Blob:
            return true;
        case tdb::StorageClass::Integer:
            v = static_cast<long double>(f.integer);
            break;
        case tdb::StorageClass::Real:
            v = f.real;
            break;
    }
    if (v > static_cast<long double>(bound.upper)) return true;
    return bound.lower == LowerBound::Positive ? v <= static_cast<long double>(kZeroInSingle)
                                               : v < static_cast<long double>(lowestFigure(bound));
}

// A check made on each row of a table: `condition` holds on a row it
// refuses, for the figure of column `column`, which is either beyond its
// bounds or no number, or, when `required`, empty.
struct RowCheck {
    std::string condition;
    std::string column;
    bool required;
};

// The bounds of a column of a table (the magnitude alone when `rules` gives
// none).
FigureBound boundOf(const std::string& table, const std::string& column, const FigureRules& rules) {
    FigureBound bound{nullptr, nullptr, LowerBound::Magnitude};
    for (const FigureBound& b : rules.bounds)
        if (sameName(b.table, table) && sameName(b.column, column)) bound = b;
    return bound;
}

// The checks on each row of a table: each figure within its bounds, in the
// table's order, then each figure that must be there. SQLite turns every
// number written as text into a number in a column of figures: what stays
// text there (or bytes) is none. The unary + keeps the column's affinity out
// of the comparison: in a column the file declares TEXT, the bounds would be
// compared as texts.
std::vector<RowCheck> rowChecks(const Tabla& table, const FigureRules& rules) {
    std::vector<RowCheck> checks;
    for (const std::string& column : table.figuras) {
        const FigureBound bound = boundOf(table.nombre, column, rules);
        checks.push_back({outOfBounds("+" + quotedName(column), bound.lower, bound.upper, bound.least), column, false});
    }
    for (const RequiredFigure& figure : rules.required) {
        if (!sameName(figure.table, table.nombre)) continue;
        const std::string empty = quotedName(figure.column) + " IS NULL";
        checks.push_back({figure.rows ? "(" + empty + " AND (" + figure.rows + "))" : empty, figure.column, true});
    }
    return checks;
}

// The condition that holds on a row that breaks any of `checks`.
std::string anyOf(const std::vector<RowCheck>& checks) {
    std::string where;
    for (const RowCheck& check : checks) where += (where.empty() ? "(" : " OR (") + check.condition + ")";
    return where;
}

// A finding of a kind, in a table and a column.
CheckFinding findingOf(CheckFinding::Kind kind, std::string table = {}, std::string column = {}) {
    CheckFinding f;
    f.kind = kind;
    f.table = std::move(table);
    f.column = std::move(column);
    return f;
}

// What is wrong first in a table the scan found damaged: the first row that
// breaks a check of its own, at its first such check; else the first case
// of the first relation of the table that is broken. Unknown when neither
// can be read.
CheckFinding firstBreak(tdb::Connection& c, const Tabla& table, const std::vector<RowCheck>& checks,
                        const FigureRules& rules) {
    using Kind = CheckFinding::Kind;
    tdb::Recordset rs;
    if (!checks.empty()) {
        std::vector<std::string> key;
        for (const RowKey& k : rules.keys)
            if (sameName(k.table, table.nombre))
                for (const char* column : k.columns)
                    if (column) key.emplace_back(column);
        // The first row that breaks a check: its key's columns as k0, k1
        // ..., the first check it breaks as `broken`, and the value of each
        // column a check is on as v0, v1 ... Each is read from the file as
        // it is and cut short here: SQLite reads a long text anew, and
        // copies it, wherever a statement mentions it.
        std::vector<std::string> figureColumns;
        std::vector<std::size_t> figureOf;
        for (const RowCheck& check : checks) {
            const auto at = std::find(figureColumns.begin(), figureColumns.end(), check.column);
            figureOf.push_back(static_cast<std::size_t>(at - figureColumns.begin()));
            if (at == figureColumns.end()) figureColumns.push_back(check.column);
        }
        std::string columns, broken;
        for (std::size_t i = 0; i < key.size(); ++i)
            columns += storedValueColumns(quotedName(key[i]), "k" + std::to_string(i)) + ", ";
        for (std::size_t i = 0; i < figureColumns.size(); ++i)
            columns += storedValueColumns(quotedName(figureColumns[i]), "v" + std::to_string(i)) + ", ";
        for (std::size_t i = 0; i < checks.size(); ++i)
            broken += " WHEN " + checks[i].condition + " THEN " + std::to_string(i);
        if (c.query("SELECT " + columns + "CASE" + broken + " END AS broken FROM " + quotedName(table.nombre) +
                        " WHERE " + anyOf(checks) + " LIMIT 1",
                    rs) &&
            rs.recordCount() > 0) {
            rs.moveFirst();
            const std::int64_t i = rs.get("broken").toInt64(-1);
            if (i >= 0 && i < static_cast<std::int64_t>(checks.size())) {
                const RowCheck& check = checks[static_cast<std::size_t>(i)];
                CheckFinding finding =
                    findingOf(check.required ? Kind::MissingFigure : Kind::BadFigure, table.nombre, check.column);
                for (std::size_t k = 0; k < key.size(); ++k)
                    finding.key.emplace_back(key[k], storedValue(rs, "k" + std::to_string(k)));
                finding.value = storedValue(rs, "v" + std::to_string(figureOf[static_cast<std::size_t>(i)]));
                finding.bound = boundOf(table.nombre, check.column, rules);
                return finding;
            }
        }
    }
    for (const RowRelation& relation : rules.relations) {
        if (!sameName(relation.table, table.nombre)) continue;
        if (c.query(std::string("SELECT ") + relation.columns + " FROM (" + relation.breaches + ") ORDER BY " +
                        relation.order + " LIMIT 1",
                    rs) &&
            rs.recordCount() > 0) {
            CheckFinding finding = findingOf(Kind::BrokenRelation, table.nombre);
            finding.breach = std::move(rs);
            finding.breach.moveFirst();
            return finding;
        }
    }
    return findingOf(Kind::Unknown, table.nombre);
}

// The characters of a text's bytes as SQLite counts them (a UTF-8 lead
// byte and the continuation bytes after it are one), a NUL included.
std::int64_t charactersOf(std::string_view bytes) {
    std::int64_t count = 0;
    for (std::size_t i = 0; i < bytes.size(); ++count) {
        const auto lead = static_cast<unsigned char>(bytes[i++]);
        if (lead >= 0xC0)
            while (i < bytes.size() && (static_cast<unsigned char>(bytes[i]) & 0xC0) == 0x80) ++i;
    }
    return count;
}

}  // namespace

double lowestFigure(const FigureBound& bound) {
    switch (bound.lower) {
        case LowerBound::Magnitude:
            return -kMaxFigure;
        case LowerBound::NotNegative:
        case LowerBound::Positive:
            return 0;
        case LowerBound::AtLeastOne:
            return 1;
        case LowerBound::AtLeast:
            break;
    }
    return bound.least;
}

std::string storedValueColumns(const std::string& expression, const std::string& name) {
    return "typeof(" + expression + ") AS " + name + "_type, " + expression + " AS " + name + "_value";
}

StoredValue storedValueOf(std::string type, const tdb::Value& value) {
    StoredValue v;
    v.type = std::move(type);
    // A text or bytes as the database layer holds them, not copied.
    const std::string* stored = std::get_if<std::string>(&value.storage());
    if (v.type == "text" && stored) {
        v.length = charactersOf(*stored);
        v.value = stored->substr(0, 4 * (kQuotedCharacters + 1));
    } else if (v.type == "blob" && stored) {
        v.length = static_cast<std::int64_t>(stored->size());
        constexpr char kDigits[] = "0123456789ABCDEF";
        std::string hex;
        for (std::size_t i = 0; i < stored->size() && i <= static_cast<std::size_t>(kQuotedBytes); ++i) {
            const auto byte = static_cast<unsigned char>((*stored)[i]);
            hex += kDigits[byte >> 4];
            hex += kDigits[byte & 0xF];
        }
        v.value = std::move(hex);
    } else {
        v.value = value;
    }
    return v;
}

StoredValue storedValue(const tdb::Recordset& rs, const std::string& name) {
    const tdb::Value* value = rs.field(name + "_value");
    return storedValueOf(rs.get(name + "_type").toString(), value ? *value : tdb::Value());
}

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

std::string sqlNumber(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

namespace {

// Reads the rows of a table the lookups ask for, handing each to them as it
// goes, and judges its figures on the way (`broken` once one row breaks a
// check or a relation is broken: the read stops there). Each figure is
// judged here on its value as it is read, which costs less than comparing
// in SQL; the figures that must be there and the relations, in SQL. False
// when the file cannot be read (`e` says why).
bool readRows(tdb::Connection& c, const Tabla& table, const std::vector<RowCheck>& checks, const std::string& relations,
              const RowsLookedUp::Read& read, const FigureRules& rules, bool& broken, tdb::Error& e) {
    std::vector<std::string> columns = read.columns;
    const auto columnOf = [&columns](const std::string& name) {
        const auto at = std::find_if(columns.begin(), columns.end(),
                                     [&name](const std::string& column) { return sameName(column, name); });
        if (at != columns.end()) return static_cast<int>(at - columns.begin());
        columns.push_back(name);
        return static_cast<int>(columns.size()) - 1;
    };
    std::vector<std::pair<int, FigureBound>> figures;
    std::string others;
    for (const RowCheck& check : checks)
        if (check.required)
            others += (others.empty() ? "(" : " OR (") + check.condition + ")";
        else
            figures.emplace_back(columnOf(check.column), boundOf(table.nombre, check.column, rules));
    if (!relations.empty()) others += (others.empty() ? "" : " OR ") + relations;
    std::string select;
    for (const std::string& column : columns) select += quotedName(column) + ", ";
    const int flag = static_cast<int>(columns.size());
    select += others.empty() ? "NULL" : "CASE WHEN " + others + " THEN 1 END";
    const auto each = [&](const tdb::Row& row) {
        broken = row.field(flag).storageClass != tdb::StorageClass::Null;
        for (const auto& [at, bound] : figures) broken = broken || beyond(row.field(at), bound);
        if (!broken) read.take(row);
        return !broken;
    };
    return c.scan("SELECT " + select + " FROM " + quotedName(table.nombre), {}, each, &e);
}

// The tables of a database with their columns, in the order of their
// names, read in one statement.
std::optional<std::vector<Tabla>> tablesOf(tdb::Connection& c) {
    tdb::Recordset columns;
    if (!c.query("SELECT m.name AS t, p.name AS name, p.type AS type FROM sqlite_master m, pragma_table_info(m.name) p "
                 "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite%' ORDER BY m.name, p.cid",
                 columns))
        return std::nullopt;
    std::vector<Tabla> out;
    for (const std::vector<tdb::Value>& row : columns.rows()) {
        if (out.empty() || out.back().nombre != row[0].toString()) out.push_back(Tabla{row[0].toString(), {}, {}});
        Tabla& t = out.back();
        t.columnas.push_back(row[1].toString());
        if (afinidadNumerica(row[2].toString())) t.figuras.push_back(t.columnas.back());
    }
    return out;
}

}  // namespace

std::optional<std::vector<Tabla>> Tablas_Esquema(const std::string& sql) {
    tdb::Connection c;
    if (!c.create(":memory:") || !c.executeScript(sql)) return std::nullopt;
    return tablesOf(c);
}

std::optional<std::vector<Tabla>> tablesOfImage(std::string_view image) {
    tdb::Connection c;
    if (!c.openImage(image)) return std::nullopt;
    return tablesOf(c);
}

std::optional<Falla> Revisar_Base(const std::filesystem::path& archivo, const std::vector<Tabla>& tablas,
                                  const char* tableWithRows, const FigureRules* figures, CheckFinding* finding) {
    using Kind = CheckFinding::Kind;
    const auto damaged = [finding](CheckFinding what) {
        if (finding) *finding = std::move(what);
        return Falla::Danada;
    };
    // Only what is wrong with the file itself is judged: no file of that
    // name, or something else in its place (a folder, a device or a FIFO,
    // a link to one of them, a link that leads nowhere or back to itself);
    // none of these is opened, so nothing waits on a FIFO. A file another
    // program holds cannot be checked now.
    const auto judge = [&damaged](const tdb::Error& e) -> std::optional<Falla> {
        switch (const Falla f = Clase_Error(e)) {
            case Falla::Danada:
                return damaged(findingOf(Kind::Unreadable));
            case Falla::NoEsArchivo:
            case Falla::Especial:
            case Falla::EnlaceRoto:
            case Falla::EnlaceCircular:
            case Falla::NoEncontrada:
                return f;
            default:
                return std::nullopt;
        }
    };
    tdb::Connection c;
    tdb::Error e;
    if (!c.open(archivo, tdb::OpenMode::ReadOnlyOneThread, &e)) return judge(e);
    tdb::Recordset rs;
    if (!c.query("PRAGMA quick_check", rs, &e)) return judge(e);
    rs.moveFirst();
    if (rs.eof() || rs.field(0) == nullptr || rs.field(0)->toString() != "ok")
        return damaged(findingOf(Kind::Unreadable));
    // The columns of the file's tables, in one statement; a name the
    // statement does not give (a view, or none) is looked up by itself.
    if (!c.query("SELECT m.name AS t, p.name AS name FROM sqlite_master m, pragma_table_info(m.name) p WHERE m.type = "
                 "'table'",
                 rs, &e))
        return judge(e);
    // Each table's columns by its name with A-Z folded, as sameName() finds
    // it.
    const auto folded = [](std::string name) {
        for (char& ch : name) ch = lowerAscii(ch);
        return name;
    };
    std::unordered_map<std::string, std::vector<std::string>> fileColumns;
    for (const std::vector<tdb::Value>& row : rs.rows())
        fileColumns[folded(row[0].toString())].push_back(row[1].toString());
    for (const Tabla& table : tablas) {
        std::vector<std::string> columns = fileColumns[folded(table.nombre)];
        if (columns.empty()) {
            if (!c.query("SELECT name FROM pragma_table_info(?)", {table.nombre}, rs, &e)) return judge(e);
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) columns.push_back(rs.get("name").toString());
        }
        if (columns.empty()) {
            // A file without any table (an empty one) is said as such.
            const bool none = finding && c.query("SELECT 1 FROM sqlite_master WHERE type = 'table' LIMIT 1", rs) &&
                              rs.recordCount() == 0;
            return damaged(findingOf(none ? Kind::NoTables : Kind::MissingTable, table.nombre));
        }
        // A column is there by SQLite's own comparison of names, the one its
        // statements resolve them by (sameName): "Agr_CAÑOSCircuitos" is not
        // "Agr_CañosCircuitos".
        for (const std::string& column : table.columnas)
            if (std::none_of(columns.begin(), columns.end(),
                             [&column](const std::string& c) { return sameName(c, column); }))
                return damaged(findingOf(Kind::MissingColumn, table.nombre, column));
    }
    // The tables that must hold rows, in the order of `tablas`, asked in one
    // statement: the first without one.
    std::vector<const Tabla*> filled;
    std::string anyRow;
    for (const Tabla& table : tablas) {
        const auto named = [&table](const char* name) { return sameName(name, table.nombre); };
        if (!(tableWithRows && named(tableWithRows)) &&
            !(figures && std::any_of(figures->filled.begin(), figures->filled.end(), named)))
            continue;
        filled.push_back(&table);
        anyRow += (anyRow.empty() ? "SELECT " : ", ") + std::string("EXISTS (SELECT 1 FROM ") +
                  quotedName(table.nombre) + ")";
    }
    if (!filled.empty()) {
        if (!c.query(anyRow, rs, &e)) return judge(e);
        rs.moveFirst();
        for (std::size_t i = 0; i < filled.size(); ++i)
            if (!rs.eof() && rs.field(static_cast<int>(i)) && rs.field(static_cast<int>(i))->toInt64() == 0)
                return damaged(findingOf(Kind::NoRows, filled[i]->nombre));
    }
    const std::unique_ptr<RowsLookedUp> lookups = figures && figures->lookedUp ? figures->lookedUp() : nullptr;
    if (figures)
        for (const Tabla& table : tablas) {
            // One read of each table finds any figure that is not one, any
            // empty one that must be there, and any broken relation.
            const std::vector<RowCheck> checks = rowChecks(table, *figures);
            std::string relations;
            for (const RowRelation& relation : figures->relations)
                if (sameName(relation.table, table.nombre))
                    relations +=
                        (relations.empty() ? "EXISTS (" : " OR EXISTS (") + std::string(relation.breaches) + ")";
            const RowsLookedUp::Read read = lookups ? lookups->readOf(table.nombre) : RowsLookedUp::Read{};
            bool broken = false;
            if (read.columns.empty()) {
                const std::string where =
                    anyOf(checks) + (checks.empty() || relations.empty() ? "" : " OR ") + relations;
                if (where.empty()) continue;
                if (!c.query("SELECT 1 FROM " + quotedName(table.nombre) + " WHERE " + where + " LIMIT 1", rs, &e))
                    return judge(e);
                broken = rs.recordCount() > 0;
            } else if (!readRows(c, table, checks, relations, read, *figures, broken, e)) {
                return judge(e);
            }
            if (broken) return damaged(finding ? firstBreak(c, table, checks, *figures) : findingOf(Kind::Unknown));
        }
    // The rows the readers look up.
    if (lookups)
        if (std::optional<CheckFinding> missing = lookups->firstMissing(tablas)) return damaged(std::move(*missing));
    return std::nullopt;
}

void Abrir_Conexion(Conexion& objConexion, const QString& strBaseDatos) {
    olvidarRechazo(objConexion);  // the connection replaced here is gone
    objConexion = std::make_unique<tdb::Connection>();
    const auto danada = danadas().constFind(archivo(strBaseDatos));
    if (danada != danadas().constEnd()) {
        rechazadas().insert(objConexion->id());
        Mostrar_Error(*danada);
        return;
    }
    tdb::Error err;
    if (!objConexion->open(tdb::databasePath(strBaseDatos.toStdString()), tdb::OpenMode::ReadWrite, &err)) {
        // Said once: the statement and the closing of this connection add nothing.
        rechazadas().insert(objConexion->id());
        Informar_Error(err);
    }
}

void Abrir_Recordset(Conexion& objConexion, Recordset& objRecordset, const QString& strSQL,
                     const tdb::Params& parametros) {
    objRecordset = std::make_unique<tdb::Recordset>();
    if (objConexion && rechazadas().contains(objConexion->id())) return;
    if (!objConexion) {
        Mostrar_Error(QStringLiteral("La conexión con la base de datos no está abierta."));
        return;
    }
    tdb::Error err;
    if (!objConexion->query(strSQL.toStdString(), parametros, *objRecordset, &err)) {
        objRecordset->close();
        Informar_Error(err);
    }
}

void Cerrar_Conexion(Conexion& objConexion, Recordset& objRecordset) {
    if (objConexion && rechazadas().remove(objConexion->id())) {
        objConexion.reset();
        objRecordset.reset();
        return;
    }
    if (!objConexion || !objConexion->isOpen()) {
        Mostrar_Error(QStringLiteral("La conexión con la base de datos no está abierta."));
        return;
    }
    objConexion->close();
    objConexion.reset();
    objRecordset.reset();
}

void Descartar_Conexion(Conexion& objConexion) {
    olvidarRechazo(objConexion);
    objConexion.reset();
}

void Mostrar_Error(const QString& strMensaje) {
    msg::Mostrar(strMensaje, msg::Icono::Ninguno, msg::kTituloAplicacion, msg::Botones::Aceptar);
}

tdb::Value Valor(const QString& texto) {
    return tdb::Value(texto.toStdString());
}

QString Texto(const tdb::Value& valor) {
    return QString::fromStdString(valor.toString());
}

QString Campo_Texto(const Recordset& objRecordset, const char* columna) {
    if (!objRecordset) return {};
    const tdb::Value* v = objRecordset->field(columna);
    return v ? Texto(*v) : QString();
}

}  // namespace AccesoBD
