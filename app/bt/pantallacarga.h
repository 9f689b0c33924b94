// The load screen of both wizards ("Datos de la carga"): the power factor and
// one of four electrical magnitudes (current per conductor, active, reactive
// or apparent power). While the user types, the engine computes the other
// three from the typed one, the power factor and the line voltage of the
// supply screen, and the screen shows them. The load may generate harmonic
// currents (third and ninth harmonic shares) and may be an electric motor
// (starting-current multiple; the motor button takes the nameplate current as
// known or opens the level's electric-motor dialog).
//
// PantallaCarga holds the window, the live recomputation, the harmonic and
// motor groups, the motor button and the kept numbers; each level adds a
// small profile class: its window names and texts, its calculation values,
// its restore, checks and engine inputs, and its routes (FrmBTPantalla17,
// and FrmMTPantalla07 in app/mt).
#pragma once

#include <array>

#include "Guardados.h"
#include "cargapedida.h"
#include "pantallaasistente.h"

class BotonImagen;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class _Cls_Calc;

class PantallaCarga : public PantallaAsistente {
    Q_OBJECT

public:
    // The numbers last kept from the eight boxes, none for a box left empty.
    // Each level keeps its own (its screen's Guardados()) with its
    // calculation values: they survive the window, and a new calculation
    // starts them empty (its first visit keeps the power factor it shows,
    // 85).
    using Numeros = Guardados::Carga;

    // Recomputation from the current typed in Text2; does nothing unless
    // Text2 is the typed (enabled) box. The electric-motor dialog calls it
    // after writing the motor's power factor and current.
    void Text2_Change();
    // The electric-motor dialog's answer: its power factor (percent) into
    // Text1 and its current into Text2, as the boxes show them.
    void Escribir_Factor(double factor);
    void Escribir_Corriente(double corriente);
    // The motor button: asks whether the nameplate values are known.
    void imgMotorElectrico_Click();
    // Click handlers of the two tick boxes.
    void Check1_Click();
    void Check2_Click();

    void Guardar_Datos() override;
    void Tomar_Datos() override;

protected:
    void Comprobar(QString& mensajes) override;
    struct Perfil {
        QString motor;           // window name of the level's motor dialog
        QString botonMotor;      // caption of the motor button
        QString tituloPregunta;  // title of the motor button's question
        // The field family of the current and active-power boxes: true
        // formats an empty box as 0 on focus.
        bool normalizarCorrienteYActiva = false;
        // With the apparent power typed, the reactive power is derived
        // before the active one.
        bool reactivaAntesQueActiva = false;
        // The power factor is checked also while its box is disabled.
        bool comprobarFactorSiempre = false;
        // The two messages of the start-current multiple (empty, out of range).
        QString vecesVacio;
        QString vecesRango;
        // Without harmonics the kept shares are set to 0 as well.
        bool anularArmonicas = false;
        // The three power boxes: the integer digits they take (their length
        // and mask follow) and the largest power they accept.
        int digitosPotencia = 7;
        qint64 potenciaMaxima = 3000000;
    };
    // The calculation values of the level the screen writes.
    using Valores = ValoresCarga;
    PantallaCarga(Ficha ficha, Perfil perfil);

    // --- the level's profile ---
    virtual Valores Valores_Nivel() const = 0;
    // The selected magnitude (0 current .. 3 apparent power).
    virtual int Magnitud_Elegida() const = 0;
    // Leaving the power-factor box.
    virtual void Validar_Factor_Potencia() = 0;
    // The level's kept numbers.
    virtual Numeros& Numeros_Guardados() const = 0;
    // The motor efficiency of the reopened calculation's motor-dialog rows,
    // to the calculation values and the engine; nothing without such a row.
    virtual void Cargar_Rendimiento_Motor() = 0;

    // The boxes of a first visit (the power factor 85, the others empty) or
    // of a return (the kept numbers, every box refilled, enabled or not);
    // after a reopened calculation's rows, Restaurar_Motor.
    void Recuperar_Propios(Caso caso) override;

    // Enables the typed box of `indice` (0..3) and empties and disables the
    // others; an index outside the four changes nothing.
    void Elegir_Magnitud(int indice);
    // The live recomputation from the box of option index `indice`.
    void Recalcular(int indice);
    // Sends the power factor of the live recomputation: the one typed, or
    // 0 where the supply has none (direct current).
    void Enviar_Factor(_Cls_Calc* m);
    // Whether the calculation has saved rows of the motor dialog; a failed
    // query counts as rows found.
    bool Verificar_Datos_MotorElectrico() const;
    // After a reopened calculation: with rows of the motor dialog its
    // efficiency is loaded, without them its flag pair is cleared; the load
    // is marked as an electric motor.
    void Restaurar_Motor();
    // The factor box refuses a value above 100: message, box emptied, focus
    // kept (while enabled).
    void Rechazar_Factor_Mayor_100();
    // The harmonic shares without their tick, the start-current multiple
    // without the motor's: greyed boxes show what a new calculation shows
    // there, empty, never a number kept from another calculation.
    void Vaciar_Grises() override;
    // The magnitude box of `indice` (0..3) typed by the user or not.
    void Teclear_Magnitud(int indice, bool tecleada);
    // What the step asks, with the boxes' figures filled in.
    CargaPedida Pedida() const;

    // What the step asks, settled where it enables or disables the boxes;
    // the hand-over reads it (Pedida), never the widgets' state.
    CargaPedida pedida_;

    std::array<QLineEdit*, 8> Text_{};  // Text1 .. Text8
    QCheckBox* Check1_ = nullptr;
    QCheckBox* Check2_ = nullptr;
    BotonImagen* imgMotorElectrico_ = nullptr;
    QGroupBox* Frame3_ = nullptr;
    QGroupBox* Frame4_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Label14_ = nullptr;
    QLabel* Label5_ = nullptr;
    std::array<QLabel*, 4> LabelsArmonicas_{};  // Label7 .. Label10
    QLabel* Label11_ = nullptr;

private:
    // The window's groups, built by the constructor.
    QGroupBox* Crear_Magnitudes(QWidget* contenido);  // the power factor and the four magnitudes
    QGroupBox* Crear_Tipo_Carga(QWidget* contenido);  // the two tick boxes
    void Crear_Armonicas(QWidget* contenido);         // Frame3_: the harmonic shares
    void Crear_Arranque(QWidget* contenido);          // Frame4_: the start-current multiple
    // The live recomputation and the boxes' field handlers.
    void Conectar_Campos();

    Perfil perfil_;
    // The mask of the three power boxes: the level's integer digits and two
    // decimals.
    QString mascaraPotencia_;
};
