// The electric-motor dialog of both wizards ("Motor eléctrico"): the load
// current of a motor from its shaft power (kW, CV or HP), mechanical
// efficiency and power factor. On Aceptar the engine computes the current
// and the dialog writes the power factor and that current into the level's
// load screen, which recomputes its powers. Aceptar, and only Aceptar, marks
// the motor data as given; Cancelar leaves everything as it was accepted
// before.
//
// DialogoMotor holds the window, the option clicks, the checks and the
// write-back into the load step; the hand-over to the engine is a function
// of what the dialog asks (motorpedido.h). Each level adds a small profile
// class: its window name, the wording of the efficiency check, whether a
// greyed box is emptied, where the values are kept and its restore
// (FrmBTPantallaMotorElectrico, and FrmMTPantallaMotorElectrico in app/mt).
#pragma once

#include <array>
#include <optional>

#include "motorpedido.h"
#include "pantallaasistente.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class SujecionDialogo;
class _Cls_Calc;

class DialogoMotor : public PantallaAsistente {
    Q_OBJECT

public:
    void Guardar_Datos() override;
    void Tomar_Datos() override;

protected:
    // The limits of the "Otro" figures, as fractions: a power factor of
    // 0,1 to 1 (10 % to 100 %), an efficiency of 0,72 to 0,98 (72 % to 98 %,
    // where the most efficient motors made today stop).
    static constexpr double kFactorMinimo = 0.1;
    static constexpr double kRendimientoMinimo = 0.72;
    static constexpr double kRendimientoMaximo = 0.98;
    static const QString& Rango_Factor();

    struct Perfil {
        QString rangoRendimiento;           // efficiency out of 72 .. 98
        bool vaciarAlDeshabilitar = false;  // a greyed box loses its text
        QString carga;                      // window name of the level's load step
        // The current written back into the load step is the level's
        // current as it stands once the power factor written before it has
        // been recomputed from, not the motor's current computed here.
        bool corrienteTrasFactor = false;
    };
    DialogoMotor(Ficha ficha, Perfil perfil);

    // --- the level's profile ---
    // The selected index of an option group, as the level reads it.
    virtual int Eleccion(const QString& grupo) const { return Opcion_Elegida(grupo); }
    // Keeps the number accepted from box `caja` (0 = Text1 .. 4 = Text5).
    virtual void Guardar_Numero(size_t caja, double valor) = 0;
    // The level's calculation values the hand-over writes.
    virtual ValoresMotor Valores_Nivel() = 0;
    // Writes the power factor and the current into the open load step,
    // which recomputes its powers from the current.
    virtual void Devolver_A_Carga();
    // Whether the supply is alternating, where a power factor of 0 is
    // refused (it would make every drop 0); on direct current it plays no
    // part.
    virtual bool Factor_Alterno() const { return true; }

    void Preparar() override;
    void Comprobar(QString& mensajes) override;
    void Opcion_Click(const QString& grupo, int indice) override;

    // Enables the power box of the unit (0 kW, 1 CV, 2 HP) and greys the
    // other two; an index outside the three units changes nothing.
    void Elegir_Unidad(int unidad);
    // Box `caja` (0 = Text1 .. 4 = Text5) asked and enabled, or not asked
    // and greyed (emptied where the level's greyed boxes lose their text, or
    // where `vaciar` asks).
    void Pedir_Caja(size_t caja);
    void Dejar_Caja(size_t caja, bool vaciar = false);
    // What the dialog asks, with the choices and the boxes' texts filled in.
    MotorPedido Pedido() const;
    // Rewrites the figure of "Otro" box `caja` (0 the power factor, 4 the
    // efficiency) as its options show theirs: the power factor as a
    // fraction, the efficiency as a percentage. A figure out of range, one
    // that two decimals cannot show in that form, or a text that is no
    // number stays as it is.
    void Mostrar_Como_Opciones(size_t caja);
    static double Como_Opciones(size_t caja, const Cifra& cifra);
    // The same for a figure put back into either box (kept, or saved in the
    // other form by an earlier version), in the general number form.
    void Otros_Como_Opciones();

    std::array<QLineEdit*, 5> Text_{};  // Text1 .. Text5
    QGroupBox* Frame1_ = nullptr;
    QLabel* Label1_ = nullptr;

private:
    Perfil perfil_;
    SujecionDialogo* sujecion_ = nullptr;
    // What the dialog asks, settled where it enables or disables its boxes.
    MotorPedido pedido_;
};
