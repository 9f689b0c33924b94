// Module General: the navigation state of the two wizards (low voltage BT,
// medium voltage MT), the procedures that start and end a calculation, and
// the shared helpers of the screens (the number filters and texts of
// Utilidades.h belong to this module too and are included here).
//
// Every wizard screen is unloaded when the user leaves it and rebuilds itself
// from this state when it loads again. The state of each level is one struct,
// General::BT() and General::MT(), with the fields named as the screens know
// them (General::BT().intPasoBT, General::MT().bolCaidaTensionMT). The struct
// is made of groups by reset rule, so a reset assigns a whole group and
// cannot forget a field:
//
//   SecuenciaBT / SecuenciaMT    reset by Inicializar_Secuencia_BT / _MT
//   DatosDadosBT / DatosDadosMT  the "data given" flags: cleared by the start
//                                commands of a complete LV or an MV
//                                calculation and by Nuevo_Motor_BT / _MT
//   CalculoEnCursoBT             reset by Finalizar_Calculo_BT
//   PermanentesBT / PermanentesMT  never reset (only overwritten)
//
// Breadcrumb protocol of every breadcrumb screen on load: when the direction
// is "Avanzar" add 1 to the step index and store the title there; otherwise
// empty the title at the index and subtract 1. Then show the 15 titles and
// highlight the one at the index. The index can leave 0..14: read and write
// titles through Titulo_Paso / Guardar_Titulo_Paso, which check it. The first
// screen of a wizard does not step: Nuevo_Motor_*, Inicializar_Secuencia_*,
// then its title at index 0.
//
// Only the user-interface thread touches this state.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "Formularios.h"
#include "Utilidades.h"

namespace General {

using Nivel = Formularios::Nivel;

inline constexpr int kPasos = 15;  // breadcrumb steps, indices 0..14
inline const QString kAvanzar = QStringLiteral("Avanzar");
inline const QString kRetroceder = QStringLiteral("Retroceder");
// Title of the first breadcrumb step of both wizards.
inline const QString kTituloPrimerPaso = QStringLiteral("Selección tipo de instalación y red");

using TitulosPaso = std::array<QString, kPasos>;

// --- low voltage -------------------------------------------------------------

struct SecuenciaBT {
    qint16 intPasoBT = 0;          // index of the current step
    TitulosPaso strTitulosPasoBT;  // titles of the steps taken; entries above intPasoBT empty
    QString strDireccionBT;        // "Avanzar" or "Retroceder": direction of the last move
    QString strTipoTendidoBT;      // "Tipo1" cables in air, "Tipo2" buried, "" until a method is chosen
    bool operator==(const SecuenciaBT&) const = default;
};

struct DatosDadosBT {
    bool bolMotorElectricoBT = false;     // motor data were given; the engine's MotorElectrico follows bolCargaMotorBT
    bool bolAgrupamientoTipo1BT = false;  // grouping data present for the in-air conditions screen
    bool bolAgrupamientoTipo2BT = false;  // the same for the buried conditions screen
    bool bolCaidaTensionTipo1BT = false;  // admissible-drop data present for the in-air screen
    bool bolCaidaTensionTipo2BT = false;  // the same for the buried screen
    bool operator==(const DatosDadosBT&) const = default;
};

struct CalculoEnCursoBT {
    // Mode of the grouping dialog frmBTPantalla21: 0 one grouping for the
    // calculation number, 1 several conduit methods, 2 cable tray. Written by
    // the method screens before the dialog is opened, read by the dialog.
    qint16 intAgrupamientoMultiple = 0;
    bool operator==(const CalculoEnCursoBT&) const = default;
};

struct PermanentesBT {
    bool bolCalculoSimplificadoBT = false;   // simplified calculation; written only by the two LV start commands
    int intCalculoIdBT = 0;                  // CalculoId of the calculation reopened from a project (0: none)
    bool bolArmonicasBT = false;             // the load generates harmonic currents
    bool bolCargaMotorBT = false;            // the load is an electric motor (load screen tick)
    QString strFormaInstalacionBT;           // description of the chosen installation method
    QString strDescripcionCableBT;           // one-line description of the chosen cable
    bool bolEficienciaEnergeticaBT = false;  // the energy-efficiency step is wanted
    bool bolCalculoMecanicoBT = false;  // the overhead-line mechanical step follows (rewritten on every method choice)
    bool operator==(const PermanentesBT&) const = default;
};

struct EstadoBT : SecuenciaBT, DatosDadosBT, CalculoEnCursoBT, PermanentesBT {
    bool operator==(const EstadoBT&) const = default;
};

// --- medium voltage ----------------------------------------------------------

struct SecuenciaMT {
    qint16 intPasoMT = 0;
    TitulosPaso strTitulosPasoMT;
    QString strDireccionMT;
    bool operator==(const SecuenciaMT&) const = default;
};

struct DatosDadosMT {
    bool bolMotorElectricoMT = false;  // motor data were given
    bool bolAgrupamientoMT = false;    // grouping data given or not needed
    bool bolCaidaTensionMT = false;    // admissible-drop data given or not applicable
    bool operator==(const DatosDadosMT&) const = default;
};

struct PermanentesMT {
    int intCalculoIdMT = 0;  // CalculoId of the calculation reopened from a project
    bool bolArmonicasMT = false;
    bool bolCargaMotorMT = false;
    QString strFormaInstalacionMT;
    QString strDescripcionCableMT;
    bool operator==(const PermanentesMT&) const = default;
};

struct EstadoMT : SecuenciaMT, DatosDadosMT, PermanentesMT {
    bool operator==(const EstadoMT&) const = default;
};

// The single copy of each level's state.
EstadoBT& BT();
EstadoMT& MT();

// --- starting and ending a calculation ------------------------------------------

// intPasoBT := 0, strDireccionBT := "Avanzar", strTipoTendidoBT and every
// step title := "". Run by the first LV screen on every load, after
// Nuevo_Motor_BT and before it stores its title at index 0.
void Inicializar_Secuencia_BT();
// intPasoMT := 0, strDireccionMT := "Avanzar", every step title := "".
void Inicializar_Secuencia_MT();

// Ends a low-voltage calculation: closes the level's open dialogs without
// accepting them, Limpiar_Visitados_BT, Limpiar_Cargar_BT,
// intAgrupamientoMultiple := 0, and drops objCalculoBT. Everything else keeps
// its value. Run by the main window's load and by every LV Cancelar and the
// final screen's Salir and Reiniciar.
void Finalizar_Calculo_BT();
// The same for medium voltage (no grouping mode to clear).
void Finalizar_Calculo_MT();

// Visited, respectively load-from-project, flag := false for every screen of
// the level with a flag pair, in the order of Formularios::Definiciones().
void Limpiar_Visitados_BT();
void Limpiar_Cargar_BT();
void Limpiar_Visitados_MT();
void Limpiar_Cargar_MT();

// A new calculation of the level -- started from the menu (also by the
// project browser, which reopens through the same commands) or by the final
// screen's Reiniciar -- shows nothing of the one before: the level's
// calculation values (Calculos::BT / MT), which hold every number a screen
// keeps of its boxes between visits, take their initial state. The
// calculation row of the one in progress (savedCalculationId) is none,
// except when the browser is reopening a calculation (it has marked screens
// of the level to be read from the project): then it is the reopened row,
// intCalculoIdBT / intCalculoIdMT. Then the windows that follow the level
// are told (notices::Change::CalculationBT / CalculationMT): an open save
// window starts again. The kept option, list and tick values (Formularios)
// keep their own rule.
void Nuevo_Calculo_BT();
void Nuevo_Calculo_MT();

// Every "data given" flag of the level := false (the DatosDados group).
// mnuBajaCompleto_Click runs the LV one (and clears bolCalculoSimplificadoBT
// itself), mnuMedia_Click the MV one.
void Limpiar_Datos_Dados_BT();
void Limpiar_Datos_Dados_MT();

// Creates a new engine object by its class name into Calculos::objCalculoBT
// (the old object is released) and clears the LV "data given" flags, since
// the new engine has none of those inputs. When creation fails nothing is
// reported, objCalculoBT keeps what it held and the flags stay; returns
// whether a new object was created. Run by frmBTPantalla03 on every load.
bool Nuevo_Motor_BT();
// The same into Calculos::objCalculoMT; run by frmMTPantalla01 on every load.
bool Nuevo_Motor_MT();

// --- open dialogs of a calculation -------------------------------------------

// A modeless dialog of a level (grouping, admissible drop, motor) registers
// itself when it opens; Finalizar_Calculo_* of that level closes it without
// running its Aceptar and deletes it (later, from the event loop). The widget
// must be heap-allocated; when it sits in a QMdiSubWindow, the subwindow is
// closed and deleted with it. A dialog deleted earlier simply drops out.
void Registrar_Dialogo(Nivel nivel, QWidget* dialogo);
// The level's registered dialogs that still exist.
QList<QPointer<QWidget>> Dialogos_Abiertos(Nivel nivel);
// Closes and deletes the level's registered dialogs (part of Finalizar).
void Cerrar_Dialogos(Nivel nivel);

// --- breadcrumb helpers ----------------------------------------------------------

inline bool Paso_Valido(int indice) {
    return indice >= 0 && indice < kPasos;
}
// The title at `indice`, or "" outside 0..14.
QString Titulo_Paso(const TitulosPaso& titulos, int indice);
// Stores a title; an index outside 0..14 stores nothing.
void Guardar_Titulo_Paso(TitulosPaso& titulos, int indice, const QString& titulo);

// --- cable database lookups ----------------------------------------------------------

// Laying-arrangement code (IdFormaAgr of CORRIENTES_ADMISIBLES_NEW) for a
// cable, the current LV supply (Calculos::BT().strAlimentacionBT) and a
// utilisation key ("B-" + utilisation letter). No row, or any failure, gives
// 0; a database failure is shown by the access procedures.
qint16 Obtener_Forma_Agrupamiento(const QString& strIdCable, const QString& strIdUtilizacion);

}  // namespace General
