/*
 * Drives the project windows and prepares folders, database files and write protection for the
 * tests. The list helpers work through the view's model and column 0, so a row number found by
 * name can be used to select that row. The folder classes redirect the shared program and
 * component folders to a temporary directory and put the earlier values back when destroyed, so
 * nested objects must end in the reverse order of their making. Databases are made either through
 * the program's tdb layer or, for the earlier layouts, through plain SQLite with its own FOLD
 * collation.
 */
#include "AppTestSupport.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

#include "AccesoBD.h"
#include "BaseProyectos.h"
#include "Component.h"
#include "Database.h"
#include "proyectoscomun.h"

namespace testsupport {

QAbstractItemView* Lista_Proyectos(QWidget* ventana) {
    return ventana ? ventana->findChild<QAbstractItemView*>(QStringLiteral("lstProyectos")) : nullptr;
}

QAbstractItemView* Lista_Calculos(QWidget* ventana) {
    return ventana ? ventana->findChild<QAbstractItemView*>(QStringLiteral("lvwCalculos")) : nullptr;
}

int Cantidad_Filas(const QAbstractItemView* lista) {
    return lista->model()->rowCount();
}

QString Texto_Fila(const QAbstractItemView* lista, int fila) {
    return lista->model()->index(fila, 0).data().toString();
}

QStringList Textos_Filas(const QAbstractItemView* lista) {
    QStringList textos;
    for (int i = 0; i < Cantidad_Filas(lista); ++i) textos << Texto_Fila(lista, i);
    return textos;
}

int Fila_Con(const QAbstractItemView* lista, const QString& nombre) {
    // When several rows show the same name, the first one is returned.
    return static_cast<int>(Textos_Filas(lista).indexOf(nombre));
}

void Elegir_Fila(QAbstractItemView* lista, int fila) {
    // A single-selection list selects the row it makes current, as a click.
    lista->setCurrentIndex(lista->model()->index(fila, 0));
}

bool Elegir(QAbstractItemView* lista, const QString& nombre) {
    const int fila = Fila_Con(lista, nombre);
    if (fila >= 0) Elegir_Fila(lista, fila);
    return fila >= 0;
}

QString Elegida(const QAbstractItemView* lista) {
    const int fila = proy::Selected_Row(lista);
    return fila < 0 ? QString() : Texto_Fila(lista, fila);
}

bool Resaltada(const QAbstractItemView* lista, int fila) {
    return proy::Fila_Resaltada(lista->model()->index(fila, 0));
}

void UsarCarpetaPrograma(const std::filesystem::path& dir) {
    tdb::setProgramFolder(dir);
    // Components come from the build's program folder whatever `dir` is, so `dir` need not hold
    // the engine library.
    tcom::setComponentFolder(TARVIX_PROGRAM_DIR);
}

SinEscritura::SinEscritura(std::filesystem::path ruta) : ruta_(std::move(ruta)) {
    namespace fs = std::filesystem;
    // Read before the change, because the destructor puts back exactly this mode.
    modo_ = fs::status(ruta_).permissions();
    fs::permissions(ruta_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // Root is not bound by the mode bits, so the path can still be writable here; only then is the
    // immutable flag tried.
    if (Protegido()) return;
    inmutable_ = Inmutable(true);
}

SinEscritura::~SinEscritura() {
    // The kernel refuses a mode change on an immutable file, so the flag has to be cleared before
    // the permissions are restored. It is cleared only if this object managed to set it.
    if (inmutable_) Inmutable(false);
    std::filesystem::permissions(ruta_, modo_);
}

bool SinEscritura::Protegido() const {
    // Asks the kernel instead of reading the mode bits, since its answer also takes in root's
    // privileges and the immutable flag.
    return ::access(ruta_.c_str(), W_OK) != 0;
}

bool SinEscritura::Inmutable(bool si) const {
    // Read-only access is enough for the flag calls, and it also works on a folder or on a file
    // whose write permission is already gone.
    const int fd = ::open(ruta_.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int atributos = 0;
    // The present flags are read first and only the immutable bit is changed, so the others
    // survive. Either call fails on a file system without such flags, and setting the bit also
    // needs privilege; the result is then false.
    bool hecho = ::ioctl(fd, FS_IOC_GETFLAGS, &atributos) == 0;
    if (hecho) {
        atributos = si ? (atributos | FS_IMMUTABLE_FL) : (atributos & ~FS_IMMUTABLE_FL);
        hecho = ::ioctl(fd, FS_IOC_SETFLAGS, &atributos) == 0;
    }
    ::close(fd);
    return hecho;
}

CarpetaTemporal::CarpetaTemporal(std::initializer_list<const char*> copiar) : anterior_(tdb::programFolder()) {
    for (const char* f : copiar) {
        // The error code keeps copy_file from throwing; a file that could not be copied is just
        // absent from the folder.
        std::error_code ec;
        std::filesystem::copy_file(std::filesystem::path(TARVIX_PROGRAM_DIR) / f, path() / f,
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    tdb::setProgramFolder(path());
}

CarpetaTemporal::~CarpetaTemporal() {
    // A destructor's body runs before its members are destroyed, so the program folder has already
    // been switched back when dir_ deletes the temporary directory.
    tdb::setProgramFolder(anterior_);
}

std::filesystem::path CarpetaTemporal::path() const {
    return dir_.path().toStdString();
}

CatalogoEditable::CatalogoEditable()
    : CarpetaTemporal({"Cables.db", "libCALCTARVIX2.so", "componentes.lst"}), componentes_(tcom::componentFolder()) {
    // componentes_ took the earlier component folder in the initializer list, before this call
    // replaces it.
    tcom::setComponentFolder(path());
}

CatalogoEditable::~CatalogoEditable() {
    // The base destructor runs after this one, so the component folder is restored while the
    // temporary directory still exists.
    tcom::setComponentFolder(componentes_);
}

bool CatalogoEditable::Sql(const std::string& sql) const {
    tdb::Connection c;
    return c.open(path() / "Cables.db", tdb::OpenMode::ReadWrite) && SinDurabilidad(c) && c.executeScript(sql);
}

bool SinDurabilidad(tdb::Connection& c) {
    return c.executeScript("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;");
}

bool CrearBaseProyectos() {
    const std::filesystem::path destino = tdb::databasePath(tdb::kProjectsDatabase);
    std::error_code ec;
    if (std::filesystem::exists(destino, ec)) return true;
    tdb::Connection c;
    if (!c.create(destino) || !SinDurabilidad(c)) return false;
    tdb::Transaction t(c);
    return t.active() && c.executeScript(proy::Esquema_Proyectos()) && t.commit();
}

void OlvidarBasesDanadas() {
    for (const char* base : {"Proyectos.mdb", "Cables.mdb"}) AccesoBD::Olvidar_Base_Danada(QString::fromLatin1(base));
}

bool CarpetaTemporal::CrearBase(const std::string& archivo, const std::string& sql) const {
    tdb::Connection c;
    return c.create(path() / archivo) && SinDurabilidad(c) && c.executeScript(sql);
}

// --- Proyectos.db of the program's earlier layouts ----------------------------------

namespace {

// The first layout's folding: A-Z to small letters, each Latin-1 letter
// U+00C0..U+00FF with an accent to its small base letter; every other byte
// as it is.
std::string plegadoAntiguo(const char* s, int n) {
    static const char base[] =  // U+00C0..U+00FF; 0 keeps the letter
        "aaaaaa\0ceeeeiiii"
        "\0nooooo\0ouuuuy\0\0"
        "aaaaaa\0ceeeeiiii"
        "\0nooooo\0ouuuuy\0y";
    std::string out;
    for (int i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
            continue;
        }
        // U+00C0..U+00FF are 0xC3 followed by 0x80..0xBF in UTF-8.
        if (c == 0xC3 && i + 1 < n) {
            const auto d = static_cast<unsigned char>(s[i + 1]);
            // The low six bits of the second byte index the table: Ñ is C3 91, 0x91 & 0x3F is 17,
            // and base[17] is "n". For an entry of 0 the test fails and both bytes are copied
            // unchanged, one per turn of the loop.
            if ((d & 0xC0) == 0x80 && base[d & 0x3F]) {
                out += base[d & 0x3F];
                ++i;
                continue;
            }
        }
        out += static_cast<char>(c);
    }
    return out;
}

// SQLite passes each text with its length and without a promised closing zero, so the lengths must
// be used. A result of 0 makes two names equal to SQLite, also in a unique index on this
// collation.
int compararAntiguo(void*, int na, const void* a, int nb, const void* b) {
    const std::string fa = plegadoAntiguo(static_cast<const char*>(a), na);
    const std::string fb = plegadoAntiguo(static_cast<const char*>(b), nb);
    const int c = fa.compare(fb);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// A connection of the first versions of the program: SQLite with their FOLD.
struct ConexionAntigua {
    sqlite3* db = nullptr;
    explicit ConexionAntigua(const std::filesystem::path& archivo) {
        if (sqlite3_open_v2(archivo.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
            sqlite3_create_collation(db, "FOLD", SQLITE_UTF8, nullptr, &compararAntiguo) != SQLITE_OK) {
            // sqlite3_open_v2 usually returns a handle even when it fails, and that handle must be
            // closed. Setting db to null then makes sql() return false and turns the destructor's
            // close into a no-op.
            sqlite3_close(db);
            db = nullptr;
        }
    }
    ~ConexionAntigua() { sqlite3_close(db); }
    ConexionAntigua(const ConexionAntigua&) = delete;
    ConexionAntigua& operator=(const ConexionAntigua&) = delete;
    bool sql(const std::string& texto) const {
        return db && sqlite3_exec(db, texto.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
};

}  // namespace

bool CrearBaseConPlegadoAntiguo(const std::filesystem::path& archivo, const std::string& sql) {
    ConexionAntigua c(archivo);
    return c.sql(sql);
}

bool DejarEscrituraInterrumpida(const std::filesystem::path& archivo, const std::string& sql) {
    namespace fs = std::filesystem;
    // SQLite looks for the rollback journal under exactly this name beside the database; the two
    // copy names matter only to this function.
    const fs::path diario = fs::path(archivo).concat("-journal");
    const fs::path copia = fs::path(archivo).concat(".copia");
    const fs::path copiaDiario = fs::path(archivo).concat(".copia-diario");
    std::error_code ec;
    {
        // The block closes this connection before the renames below, so it no longer has the
        // database open when the copies take their places.
        ConexionAntigua c(archivo);
        // A small page cache, so that the write spills into the file before
        // its end, as a long save does.
        if (!c.sql("PRAGMA journal_mode = DELETE; PRAGMA cache_size = 10; BEGIN IMMEDIATE;") || !c.sql(sql))
            return false;
        // The files as a kill would leave them now.
        fs::copy_file(archivo, copia, fs::copy_options::overwrite_existing, ec);
        // Without a journal on disk there would be nothing to roll back later, so the attempt
        // counts as failed. Nothing is written between the two copies, so they belong to the same
        // moment.
        if (ec || !fs::exists(diario)) return false;
        fs::copy_file(diario, copiaDiario, fs::copy_options::overwrite_existing, ec);
        // The rollback restores the live file and removes its journal; the half-written state
        // survives only in the copies.
        if (ec || !c.sql("ROLLBACK;")) return false;
    }
    fs::rename(copia, archivo, ec);
    if (ec) return false;
    fs::rename(copiaDiario, diario, ec);
    return !ec;
}

bool Pegar_Con_Menu(QLineEdit* caja, const QString& texto) {
    QGuiApplication::clipboard()->setText(texto);
    const QPoint punto = caja->rect().center();
    QContextMenuEvent clic(QContextMenuEvent::Mouse, punto, caja->mapToGlobal(punto));
    // sendEvent returns after the box has handled the click, and QLineEdit opens its menu without
    // blocking, so the menu is already the active popup on the next line.
    QCoreApplication::sendEvent(caja, &clic);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return false;
    // The entry that carries the paste shortcut, in any language.
    const QString atajo = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* pegar = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().endsWith(atajo)) pegar = a;
    // Closing only schedules the menu's deletion, so its action is still valid for the trigger
    // below.
    menu->close();
    if (pegar) pegar->trigger();
    // Deferred deletions otherwise wait for the event loop; naming the event type carries them out
    // now, so the closed menu does not linger into the next step of the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return pegar != nullptr;
}

}  // namespace testsupport
