// The electric-motor dialog of both wizards ("Motor eléctrico"): the load
// current of a motor from its shaft power (kW, CV or HP), mechanical
// efficiency and power factor. On Aceptar the engine computes the current
// and the dialog writes the power factor and that current into the level's
// load screen, which recomputes its powers. Opening the dialog marks the load
// as an electric motor.
//
// DialogoMotor holds the window, the option clicks, the checks and the engine
// calls; each level adds a small profile class: its window name, two check
// texts, whether a greyed box is emptied, where the values are kept, its
// restore and the write-back into its load screen
// (FrmBTPantallaMotorElectrico, and FrmMTPantallaMotorElectrico in app/mt).
#pragma once

#include <array>

#include "pantallaasistente.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class _Cls_Calc;

class DialogoMotor : public PantallaAsistente {
    Q_OBJECT

public:
    void Guardar_Datos() override;
    void Tomar_Datos() override;

protected:
    struct Perfil {
        QString rangoFactor;                // power factor out of 0 .. 100
        QString rangoRendimiento;           // efficiency out of 0,72 .. 0,91
        bool vaciarAlDeshabilitar = false;  // a greyed box loses its text
    };
    DialogoMotor(Ficha ficha, Perfil perfil);

    // --- the level's profile ---
    // The selected index of an option group, as the level reads it.
    virtual int Eleccion(const QString& grupo) const { return Opcion_Elegida(grupo); }
    // Keeps the number accepted from box `caja` (0 = Text1 .. 4 = Text5).
    virtual void Guardar_Numero(size_t caja, double valor) = 0;
    // The level's power factor (percent), shaft power and motor current.
    virtual double& Factor_Potencia() = 0;
    virtual double& Potencia_Eje() = 0;
    virtual double& Corriente() = 0;
    // Keeps the efficiency of choice `indice` (5: the fraction in `otro`)
    // and sends it to the engine as REND.
    virtual void Tomar_Rendimiento(_Cls_Calc* m, int indice, const QString& otro) = 0;
    // The text put into Text5 when "Otro" efficiency is chosen.
    virtual QString Texto_Rendimiento_Otro() const = 0;
    // Writes the power factor and the current into the open load screen.
    virtual void Devolver_A_Carga() = 0;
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
    void Deshabilitar(QLineEdit* caja) { Deshabilitar_Texto(caja, perfil_.vaciarAlDeshabilitar); }

    std::array<QLineEdit*, 5> Text_{};  // Text1 .. Text5
    QGroupBox* Frame1_ = nullptr;
    QLabel* Label1_ = nullptr;

private:
    Perfil perfil_;
};
