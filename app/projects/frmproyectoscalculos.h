// The project browser: lists the projects and the calculations of the chosen
// project, and reopens a saved calculation into its wizard. It keeps the
// calculation's identifier for the matching wizard, marks every screen that
// has saved values as visited and to be loaded from the project, closes, and
// starts the wizard through the main window's menu handler. The browser only
// reads the store.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "DatosPantallas.h"

class QListView;
class QModelIndex;
class QTreeView;
class BotonImagen;

class FrmProyectosCalculos : public QWidget {
    Q_OBJECT

public:
    // The wizards the browser starts.
    enum class Asistente { BajaSimplificado, BajaCompleto, Media };
    // Starts a wizard. By default the main window's public handlers
    // mnuBajaSimplificado_Click, mnuBajaCompleto_Click and mnuMedia_Click.
    using Arrancador = std::function<void(Asistente)>;
    // Tells whether a screen or dialog of a level's wizard is loaded. By
    // default: a window named frmBTPantalla... / frmMTPantalla... is shown.
    using Detector = std::function<bool(proy::Nivel)>;

    explicit FrmProyectosCalculos(QWidget* parent = nullptr);

    // Shows the browser as a child of the main window, or brings the open one
    // to the front with its lists read again.
    static FrmProyectosCalculos* Mostrar();
    static FrmProyectosCalculos* Abierta();

    // Replace how wizards are started / detected; return the previous one.
    // An empty function restores the default.
    static Arrancador Instalar_Arrancador(Arrancador a);
    static Detector Instalar_Detector(Detector d);

    // The name of the calculation row last picked, trimmed and lower case.
    // It outlives the window.
    static const QString& strCalculoNombre();

    // Lists the projects; an empty store is said unless `avisarVacio` is false.
    void Cargar_Proyectos(bool avisarVacio = true);
    void Cargar_Calculos();

    struct Identificacion {
        QString clase;  // "bts", "bt", "mt" or "" when not found / not a known level
        int id = 0;
        bool fallo = false;  // the lookup failed (shown): not the same as "not found"
    };
    // The kind and identifier of the calculation named so in the project.
    static Identificacion Identificar_Calculo(const QString& proyecto, const QString& calculo);
    // Sets both flags of every screen of the level that has saved rows of the
    // calculation reopened into that level. False when the store could not be
    // read (shown); nothing is marked then.
    static bool Marcar_Formularios(proy::Nivel nivel);

public slots:
    void lstProyectos_Click();
    void lvwCalculos_ItemClick(const QModelIndex& fila);
    void imgAbrir_Click();
    void imgCerrar_Click();

private:
    // Lists the calculations of the project picked and picks the row of
    // `calculoId` when listed, otherwise the first row, as a project click
    // does; the list is scrolled to `desplazamiento` with that row in view.
    void listCalculations(int calculoId, int desplazamiento);
    // Reads both lists again, keeping what the user picked while it exists:
    // the project by its identifier, the calculation by its identifier (under
    // its new name when renamed), each list scrolled as it was and the
    // picked row in view, each laid out once. A project that is gone leaves
    // none picked and no calculation listed. `avisarVacio` as for
    // Cargar_Proyectos.
    void readAgain(bool avisarVacio);

    QListView* lstProyectos_ = nullptr;
    QTreeView* lvwCalculos_ = nullptr;
    // Set while the browser itself selects rows: that is no click.
    bool seleccionPropia_ = false;
    BotonImagen* imgAbrir_ = nullptr;
    BotonImagen* imgCerrar_ = nullptr;
};
