// The project store, Proyectos.db: projects, the calculations filed under
// each project and the saved input values of every wizard screen.
//
// Every function opens its own connection to the store, runs its statements
// and closes it again. A database failure is shown to the user through the
// database error box and the function returns normally with a result that
// tells the caller it failed; the callers decide what a failure counts as
// (a presence test that cannot run counts as true). Names typed by the user
// and every other text value reach SQL only as bound parameters.
//
// Names are compared without regard to letter case, and in their composed
// form (Unicode NFC): "Tensión" typed with one letter ó and pasted as "o"
// followed by a combining accent is one name. Each name's search key is its
// composed form folded; the names given to the functions below are trimmed
// and composed before they are looked up or stored.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace proy {

// The store's schema, built into the program: the statements that make a new,
// empty Proyectos.db of the current layout.
const std::string& Esquema_Proyectos();

// Creates Proyectos.db in the program folder from the schema when the
// database file does not exist. An existing file is never touched. Returns
// false and fills `error` (a text for the user) when the file is missing and
// cannot be created; no half-built file is left behind.
bool Asegurar_Base_Proyectos(QString* error = nullptr);
// The same, showing the failure in a message box.
bool Asegurar_Base_Proyectos_Con_Aviso();

// The program's start: creates the store when missing, or checks it. A store
// that cannot be created is said once, and closed for the run as below. The
// file's layout is read first, through a connection that can write, so that
// a journal left by an interrupted write is rolled back. When the store
// cannot be used, that is said once (critical icon), the program goes on
// without projects and the file is not opened again in the run
// (Base_Proyectos_Disponible() false; the project windows refuse with the
// same words). That happens when
// - the layout cannot be read (another program holds the file, or it cannot
//   be written while a journal waits to be rolled back): nothing is assumed;
// - the file was made by a newer version of the program
//   (Mensaje_Base_Mas_Nueva()): nothing is written;
// - the file is damaged, or a folder has its name (its pages are checked, and
//   the schema's tables with their columns), or its layout number is negative
//   (no version of the program writes one): nothing is written;
// - the file is of an earlier layout and its conversion fails: the file stays
//   as it was, and the next start tries again; or the conversion reached the
//   file but its journal could not be removed (the folder is
//   write-protected): the journal must stay, and the next start with the
//   folder writable puts the file back and converts it again.
// A file of an earlier layout is converted in one transaction, keeping every
// row, identifier and counter. Names the earlier layout kept apart and the
// current one counts as one are told apart (" (2)", " (3)" ...), and one box
// (exclamation icon) lists them after the conversion. A name changed outside
// the program (in the sqlite3 shell, say) gets the search key of its new name,
// all such names in one transaction; one that now equals another name of its
// group is told apart the same way and listed in one box (a name the program
// already knows under its key keeps it). So does a name an earlier version
// stored decomposed: it keeps its letters as stored and gets the key of its
// composed form, and where it now reads the same as another name of its
// group the one created later is told apart. Only the projects database's own
// mark of a damaged file is forgotten here. Returns whether projects are
// available.
bool Preparar_Base_Proyectos();
// The numbered names (" (2)", " (3)" ...) tried in this run by the conversion
// and by the start for names that repeat. The names of each table are
// numbered in one pass: n equal names try about n, not n * n / 2.
long long Nombres_Numerados_Probados();
bool Base_Proyectos_Disponible();
// "La base de datos de proyectos está dañada: <file>. ..."
QString Mensaje_Base_Danada();
// "La base de datos de proyectos fue creada por una versión más nueva del
// programa: <file>. ..."
QString Mensaje_Base_Mas_Nueva();
// When the store is not available, shows why (critical icon) and returns
// true: the project windows then do not open.
bool Avisar_Sin_Proyectos();

// Today's date as the store keeps it: "DD/MM/YYYY".
QString Fecha_Hoy();

struct ProyectoFila {
    int id = 0;
    QString nombre;
    bool operator==(const ProyectoFila&) const = default;
};

struct CalculoFila {
    QString nombre;
    QString tipo;
    QString tension;
    QString fecha;
    long long grabado = 0;  // number of saved value rows (CalculoGrabado)
    int id = 0;             // CalculoId: the calculation whatever its name
};

struct CalculoEncontrado {
    int id = 0;
    QString tipo;     // cal_Tipo as stored
    QString tension;  // cal_Tension as stored
};

struct DatoGuardado {
    QString dato;   // DatoId
    QString valor;  // Valor
};

// One screen's block of rows to write.
struct BloqueDatos {
    QString formulario;  // FormularioId
    std::vector<DatoGuardado> datos;
    // When set, the block is not written from `datos` but copied from the
    // rows stored for `copiarDe` (the calculation the wizard was reopened
    // from), read inside the save's transaction before the old rows go.
    int copiarDe = 0;
    bool copiar = false;
};

// --- lists ------------------------------------------------------------------

// The lists' order of names: alphabetical, without regard to letter case,
// an accented letter beside its base letter, each name as the lists draw
// it, on one line (a tab or line break in it as a space, a CR LF pair as
// one).

// Every project ordered by name. nullopt when the query failed.
std::optional<std::vector<ProyectoFila>> Leer_Proyectos();
// The calculations of a project ordered by name, with their identifiers and
// the count of saved values. nullopt when the query failed.
std::optional<std::vector<CalculoFila>> Leer_Calculos(int proyectoId);

// --- presence tests and lookups (names are trimmed and composed here) -------

// Each test and lookup sets `*fallo` (when given) to whether its query
// failed: the failure has been shown and is never to be read as "not found".

// True when a project of that name exists, or when the test cannot run.
bool Existe_Proyecto(const QString& nombre, bool* fallo = nullptr);
// True when the project has a calculation of that name, or the test fails.
bool Existe_Calculo(int proyectoId, const QString& nombre, bool* fallo = nullptr);
// True when the project has a calculation, or the test fails.
bool Proyecto_Tiene_Calculos(int proyectoId, bool* fallo = nullptr);

// CalculoId of the project's calculation of that name; 0 when none or failed.
int Obtener_Calculo_Id(int proyectoId, const QString& nombre, bool* fallo = nullptr);
// The calculation found by project name and calculation name, each
// composed but looked up with its blanks, as listed. nullopt when there is
// none or the query failed.
std::optional<CalculoEncontrado> Buscar_Calculo(const QString& proyecto, const QString& calculo, bool* fallo = nullptr);
// The project of that identifier, with its name as stored. nullopt when
// there is none or the query failed.
std::optional<ProyectoFila> Project_By_Id(int proyectoId, bool* fallo = nullptr);
// The project (ProyectoId) the calculation of that identifier is filed
// under. nullopt when there is none or the query failed.
std::optional<int> Project_Of_Calculation(int calculoId, bool* fallo = nullptr);
// The calculation of that identifier, with its words as stored. nullopt
// when there is none or the query failed.
std::optional<CalculoEncontrado> Calculation_By_Id(int calculoId, bool* fallo = nullptr);
// True when the calculation has saved values, or when the test fails.
bool Calculo_Tiene_Datos(int calculoId, bool* fallo = nullptr);
// The distinct FormularioId values saved for a calculation. nullopt on failure.
std::optional<std::vector<QString>> Formularios_Con_Datos(int calculoId);
// One screen's saved rows in the order they were written. Empty on failure
// (the failure is shown).
std::vector<DatoGuardado> Leer_Datos_Formulario(int calculoId, const QString& formulario);
// The same for the two grouping dialogs, which apply their rows in the order
// Option1, Combo4 .. Combo1, _Option2 (the store's descending key order with
// the underscore sorting below the letters); other keys follow in that order.
std::vector<DatoGuardado> Leer_Datos_Agrupamiento(int calculoId, const QString& formulario);

// --- changes ----------------------------------------------------------------

// Each returns true when the statement ran; a change that reached the store
// (these and a calculation saved) is announced (notices.h) to the windows that
// list projects and calculations.
bool Insertar_Proyecto(const QString& nombre);
bool Cambiar_Nombre_Proyecto(int proyectoId, const QString& nombre);
// Deletes the project, its calculations and their saved values at once.
bool Borrar_Proyecto(int proyectoId);
// The words for a project the store no longer holds (another program
// removed it).
QString Project_Gone_Text();
// A calculation is made only in a project that is in the store: when the
// project has gone, nothing is written and that is said (Project_Gone_Text,
// critical icon); false as when the statement fails.
bool Insertar_Calculo(int proyectoId, const QString& nombre, const QString& tipo, const QString& tension);
// The calculation of that identifier, whatever it is called now: renamed
// (its saved values stay), or deleted with its saved values at once.
bool Cambiar_Nombre_Calculo(int calculoId, const QString& nombreNuevo);
bool Borrar_Calculo(int calculoId);

enum class ResultadoGrabacion {
    Grabado,             // header stamped, old rows replaced, committed
    CalculoInexistente,  // no calculation has that identifier: nothing written
    Fallido              // a statement failed (shown): rolled back, nothing changed
};

// Writes a calculation in one transaction: stamps its header (today's date,
// `tipo`, `tension`), deletes its old rows and writes the blocks in order.
// Either everything is written or nothing changes. Database failures are
// shown with the database error box; the caller tells the user about a
// calculation that no longer exists.
ResultadoGrabacion Grabar_Calculo(int calculoId, const QString& tipo, const QString& tension,
                                  const std::vector<BloqueDatos>& bloques);

}  // namespace proy
