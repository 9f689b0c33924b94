// A step's dialog (grouping, admissible drop, electric motor) is modal to its
// wizard: while it is open the step behind takes no input, and the dialog
// never outlives that step.
//
// The step's window is disabled while the dialog is open (the wizards are
// windows of the main window's work area, where a window cannot be modal in
// the usual sense), and enabled again when the dialog goes. When the step goes
// first (its wizard ends), the dialog goes with it, without its Aceptar.
//
// What the dialog keeps as the user clicks (its kept choices and flags) is put
// back as it was when the dialog opened unless the dialog was accepted, so
// Cancelar, closing its window or the end of the step leave the values
// accepted before.
#pragma once

#include <QObject>
#include <QPointer>
#include <optional>

#include "Formularios.h"

class PantallaAsistente;
class QWidget;

class SujecionDialogo : public QObject {
    Q_OBJECT

public:
    // Holds `dialogo` over the step of its wizard that is loaded (with none,
    // only the kept values are looked after). Owned by the dialog; made by
    // its load, before the kept values are restored.
    explicit SujecionDialogo(PantallaAsistente* dialogo);
    ~SujecionDialogo() override;

    // The dialog is accepted: what it keeps stays when it goes, and the step
    // takes input again at once, before the dialog writes into it (a
    // disabled window's boxes read as disabled).
    void Aceptado() {
        aceptado_ = true;
        Soltar();
    }

    // The step held behind the dialog (nullptr: none, or gone).
    PantallaAsistente* Paso() const { return paso_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The dialog goes: the step takes input again and, unless accepted, the
    // kept values are put back.
    void Soltar();
    // The step's control that had the focus when the dialog came takes it back.
    void Devolver_Foco();
    // The step goes: so does the dialog.
    void Paso_Descargado();

    QPointer<PantallaAsistente> dialogo_;
    QPointer<PantallaAsistente> paso_;
    QPointer<QWidget> ventanaPaso_;  // the step's window that is disabled
    QPointer<QWidget> focoPaso_;     // the step's control that had the focus
    QString nombre_;                 // the dialog's window name
    std::optional<Formularios::EstadoPantalla> estado_;
    bool deshabilitado_ = false;
    bool aceptado_ = false;
    bool suelto_ = false;
};
