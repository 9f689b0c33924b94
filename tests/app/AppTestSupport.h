// Shared helpers of the program's tests.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Database.h"
#include "DatosPantallas.h"

class QAbstractItemView;

class QLineEdit;

namespace testsupport {

// --- the lists of the project windows, whatever view shows them ---------------------

// The project list (lstProyectos) and the calculation list (lvwCalculos) of
// a project window; nullptr when it has none.
QAbstractItemView* Lista_Proyectos(QWidget* ventana);
QAbstractItemView* Lista_Calculos(QWidget* ventana);

int Cantidad_Filas(const QAbstractItemView* lista);
// The text of a row's first column (the name).
QString Texto_Fila(const QAbstractItemView* lista, int fila);
// The names listed, row by row.
QStringList Textos_Filas(const QAbstractItemView* lista);
// The row that shows `nombre`; -1 when none does.
int Fila_Con(const QAbstractItemView* lista, const QString& nombre);
// Picks a row as a click does: it becomes current and the only row selected.
void Elegir_Fila(QAbstractItemView* lista, int fila);
// Picks the row that shows `nombre`; false (nothing picked) when none does.
bool Elegir(QAbstractItemView* lista, const QString& nombre);
// The name of the row shown selected; empty when none is.
QString Elegida(const QAbstractItemView* lista);
// Whether a calculation row is drawn as one with saved values (bold navy).
bool Resaltada(const QAbstractItemView* lista, int fila);

// The rows (DatoId, Valor) a save of the level's calculation writes for one
// screen, in the order it writes them.
inline std::vector<std::pair<QString, QString>> Filas_A_Grabar(Formularios::Nivel nivel, const QString& formulario) {
    std::vector<std::pair<QString, QString>> filas;
    for (const proy::BloqueDatos& b : proy::Bloques_A_Grabar(nivel))
        if (b.formulario == formulario)
            for (const proy::DatoGuardado& d : b.datos) filas.emplace_back(d.dato, d.valor);
    return filas;
}

// The same rows as "DatoId=Valor".
inline QStringList Filas_Como_Texto(const std::vector<std::pair<QString, QString>>& filas) {
    QStringList texto;
    for (const auto& [dato, valor] : filas) texto << dato + u'=' + valor;
    return texto;
}

// Makes a connection to a file that only the test uses write without waiting
// for the disk (no sync, the rollback journal in memory). The program's own
// connections keep full durability.
bool SinDurabilidad(tdb::Connection& c);

// Proyectos.db in the program folder as the program creates it on first
// start, from the program's schema, but without waiting for the disk; an
// existing file stays as it is. Fixtures that need a store use it; the
// store's own creation has tests of its own.
bool CrearBaseProyectos();

// Forgets the marks of both databases found damaged, as at the start of a run.
void OlvidarBasesDanadas();

// --- Proyectos.db of the program's earlier layouts ----------------------------------

// Makes `archivo` from SQL text as the first versions of the program made
// the projects store: its collation FOLD folded the letter case of A-Z and
// the accents of the Latin-1 letters ("Ñandú" and "NANDU" were one name) and
// nothing else (Ł and ł, Greek capitals and small letters, the micro sign and
// the Greek mu, ẞ and ß were all apart). The file is written as a user's is
// (full durability). False when the SQL fails.
bool CrearBaseConPlegadoAntiguo(const std::filesystem::path& archivo, const std::string& sql);

// Leaves `archivo` as a program killed in the middle of a write leaves it:
// part of the write (`sql`, run in one transaction on the program's first
// collation) already in the file, and beside it the journal that holds the
// pages as they were. The next connection that can write rolls the journal
// back. False when the write could not be made so.
bool DejarEscrituraInterrumpida(const std::filesystem::path& archivo, const std::string& sql);

// A file or folder this process cannot write while the object lives: its
// mode loses the write permissions and, where that does not bind (a process
// of the system's administrator), it is made immutable. Both are undone at
// the end. Protegido() is false where neither can be had: the test that
// needs it is then skipped.
class SinEscritura {
public:
    explicit SinEscritura(std::filesystem::path ruta);
    ~SinEscritura();
    SinEscritura(const SinEscritura&) = delete;
    SinEscritura& operator=(const SinEscritura&) = delete;

    bool Protegido() const;

private:
    bool Inmutable(bool si) const;

    std::filesystem::path ruta_;
    std::filesystem::perms modo_{};
    bool inmutable_ = false;
};

// Counts the events reaching a widget that `cuenta` accepts, from its making
// to its end (the widget may go first).
class ContadorEventos : public QObject {
public:
    ContadorEventos(QWidget* w, std::function<bool(const QEvent*)> cuenta) : w_(w), cuenta_(std::move(cuenta)) {
        w->installEventFilter(this);
    }
    ~ContadorEventos() override {
        if (w_) w_->removeEventFilter(this);
    }
    ContadorEventos(const ContadorEventos&) = delete;
    ContadorEventos& operator=(const ContadorEventos&) = delete;
    bool eventFilter(QObject*, QEvent* e) override {
        if (cuenta_(e)) ++n;
        return false;
    }
    int n = 0;

private:
    QPointer<QWidget> w_;
    std::function<bool(const QEvent*)> cuenta_;
};

// Points the program folder (databases, engine library, pictures) at `dir`.
void UsarCarpetaPrograma(const std::filesystem::path& dir);

// A temporary program folder holding a copy of the build's program folder
// files that a test needs (e.g. "Cables.db"), so tests never change the
// build's own files. Restores the previous program folder on destruction.
class CarpetaTemporal {
public:
    explicit CarpetaTemporal(std::initializer_list<const char*> copiar = {});
    ~CarpetaTemporal();
    std::filesystem::path path() const;
    // Creates a SQLite file in the folder from SQL text (without durability).
    bool CrearBase(const std::string& archivo, const std::string& sql) const;

private:
    QTemporaryDir dir_;
    std::filesystem::path anterior_;
};

// A temporary program folder with a copy of the engine library and of the
// shipped Cables.db, which the test may change: while it lives, engine
// objects are created from the library there, and read that catalogue.
class CatalogoEditable : public CarpetaTemporal {
public:
    CatalogoEditable();
    ~CatalogoEditable();
    // Runs SQL on the folder's Cables.db.
    bool Sql(const std::string& sql) const;

private:
    std::filesystem::path componentes_;
};

// Puts `texto` on the clipboard and chooses Paste in the context menu the
// box shows on a right click. False when no menu or no Paste entry came up.
bool Pegar_Con_Menu(QLineEdit* caja, const QString& texto);

}  // namespace testsupport
