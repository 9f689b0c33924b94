// The save window of a calculation, one for each voltage level
// (FrmBTProyectosCalculos, FrmMTProyectosCalculos): the user picks the
// project and the calculation under which the calculation in progress is
// saved, and keeps projects and calculations in order (create, rename,
// delete). Both levels share this implementation; the few differences are
// decided by the level.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

#include "DatosPantallas.h"

class QGroupBox;
class QLineEdit;
class QListView;
class QModelIndex;
class QPushButton;
class QToolBar;
class QTreeView;
class QVBoxLayout;
class BotonImagen;

namespace proy {

class VentanaGuardar : public QWidget {
    Q_OBJECT

public:
    explicit VentanaGuardar(Nivel nivel, QWidget* parent = nullptr);

    Nivel NivelVentana() const { return nivel_; }

    // Window state read by the save.
    const QString& strOperacion() const { return strOperacion_; }
    int intProyectoId() const { return intProyectoId_; }
    int intCalculoId() const { return intCalculoId_; }
    const QString& strCalculoNombre() const { return strCalculoNombre_; }

    // Lists and name frame. A store without projects is said unless
    // `avisarVacio` is false.
    void Cargar_Proyectos(bool avisarVacio = true);
    void Cargar_Calculos();
    void Habilitar_Nombre();
    void Deshabilitar_Nombre();

    // Operations, on the typed name and the selected rows. Renames and
    // deletes act on the identifiers the rows were listed for, never on a
    // name looked up then; each delete question names what it deletes and
    // defaults to No, so that a hurried Return deletes nothing. A database
    // failure has been shown when they end Failed: the operation stopped
    // there, and the lists are left as they are (reading them again would
    // only fail again).
    enum class Outcome {
        Done,     // the change was written
        Refused,  // nothing written: refused (said), declined, or nothing to act on
        Gone,     // nothing written: what it acts on has left the store (said before any question; the
                  // lists have been read again)
        Failed,
    };
    Outcome Crear_Proyecto();
    Outcome Renombrar_Proyecto();
    Outcome Eliminar_Proyecto();
    Outcome Crear_Calculo();
    Outcome Renombrar_Calculo();
    Outcome Eliminar_Calculo();

public slots:
    void lstProyectos_Click();
    void lvwCalculos_ItemClick(const QModelIndex& fila);
    // A toolbar menu choice by its key ("ProyectoNuevo", "CalculoEliminar", ...).
    void tlbMenu_ButtonMenuClick(const QString& clave);
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    // Saves the calculation in progress under the picked calculation row.
    void imgGuardar_Click();
    void imgCerrar_Click();

protected:
    // Escape in the open name frame, wherever the keyboard is in it, is
    // Cancelar.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The window's controls, top to bottom, added to its root layout.
    void buildToolbar(QVBoxLayout* raiz);
    void buildLists(QVBoxLayout* raiz);
    void buildNameFrame(QVBoxLayout* raiz);
    void buildFooter(QVBoxLayout* raiz);
    // Lists, name frame and buttons to their handlers.
    void connectControls();
    // Starts as the window opens: the name frame closed, nothing recorded,
    // the lists read again; the calculation in progress chosen when it has a
    // row, otherwise the first project with no row. At the opening a store
    // without projects is said (`sayNoProjects`); when another calculation
    // of the level starts the open window again it is not: the user is
    // elsewhere, and the empty list and Guardar say it.
    void startAfresh(bool sayNoProjects);
    // Lists the calculations of a project (0: none), choosing no row, from
    // the top.
    void listCalculationsOf(int proyectoId);
    // Reads both lists again after a change to the store, keeping what the
    // user picked while it exists: the project and the calculation row by
    // their identifiers (a row renamed stays picked under its new name),
    // each list scrolled as it was with the picked row in view. A project
    // picked that is gone leaves the window as it opens (the first project,
    // no row); a row picked that is gone leaves no row chosen and nothing
    // recorded. An open name frame keeps what is typed unless what it acts
    // on is gone (then it closes). A store without projects is not said.
    // `Calculations` reads only the calculations of the project listed, for
    // a change that leaves the projects as they are.
    enum class Lists { Both, Calculations };
    void readAgain(Lists lista);
    // Runs a write to the store as the window's own change: its announcement
    // does not read the lists again, the operation's own steps follow it.
    template <class Escribir>
    auto ownWrite(Escribir escribir);

    // The name in the name frame, trimmed.
    QString typedName() const;
    // Selects a project row, which lists its calculations as a click does.
    void selectProject(int fila);
    // Selects a calculation row (-1: none) and records it as a click does.
    void chooseCalculation(int fila);
    // Selects a calculation row without recording it.
    void selectQuietly(int fila);
    // Chooses the project and row of the calculation the level's calculation
    // in progress was reopened from or saved to; false when it has none
    // (never saved, or its row is gone).
    bool startOnSavedCalculation();
    // The calculation row shown selected; with none, the first row selected
    // without recording it when `elegirPrimero`, otherwise -1.
    int selectedCalculation(bool elegirPrimero);
    // True when projects are listed and none is selected.
    bool projectsListedNoneSelected() const;
    // Whether the project or calculation of that identifier is still in the
    // store: nullopt when it is; otherwise how the operation ends (Failed, the
    // failure shown; or Gone, said and the lists read again so that its row
    // disappears).
    std::optional<Outcome> projectMissing(int proyectoId);
    std::optional<Outcome> calculationMissing(int calculoId);
    std::optional<Outcome> missing(bool hallado, bool fallo, const QString& aviso);
    // The calculation row a rename or a delete acts on: the row shown
    // selected, else the first row, chosen and shown; with the project row
    // and the calculation's identifier. How the operation ends instead when
    // there is no such row (Refused) or its calculation is gone (as above).
    struct CalculationRow {
        int proyecto = -1;
        int fila = -1;
        int id = 0;
    };
    std::optional<Outcome> calculationToActOn(CalculationRow& destino);
    // Records a calculation row as a click does: its calculation's
    // identifier (and, in the low-voltage window, its name).
    void recordCalculation(int fila);
    // Writes the calculation; false when a database step failed.
    bool writeCalculation(int calculoId);

    Nivel nivel_;
    QString strOperacion_;
    int intProyectoId_ = 0;
    int intCalculoId_ = 0;
    QString strCalculoNombre_;
    // Whether the last fill of each list failed (shown): the save then reads
    // the list again instead of taking it for empty.
    bool proyectosFallidos_ = false;
    bool calculosFallidos_ = false;
    // Set while the window writes to the store itself.
    bool ownChange_ = false;
    // Set while the window selects rows itself: that is no click.
    bool ownSelection_ = false;

    QToolBar* tlbMenu_ = nullptr;
    QGroupBox* frmProyectos_ = nullptr;
    QListView* lstProyectos_ = nullptr;
    QGroupBox* frmCalculos_ = nullptr;
    QTreeView* lvwCalculos_ = nullptr;
    QGroupBox* frmNombre_ = nullptr;
    QLineEdit* txtNombre_ = nullptr;
    QPushButton* cmdAceptar_ = nullptr;
    QPushButton* cmdCancelar_ = nullptr;
    BotonImagen* imgGuardar_ = nullptr;
    BotonImagen* imgCerrar_ = nullptr;
};

}  // namespace proy
