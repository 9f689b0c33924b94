// Load of a low-voltage circuit: its power factor and one of four electrical
// magnitudes (current per conductor, active, reactive or apparent power).
// While the user types, the engine computes the other three from the typed
// one, the power factor and the line voltage of the supply screen, and the
// screen shows them. The user also says whether the load generates harmonic
// currents (third and ninth harmonic shares) and whether it is an electric
// motor (starting-current multiple; the motor button takes the nameplate
// current as known or opens the electric-motor dialog).
//
// Shown by the supply screen; Siguiente leads to the laying conditions for
// cables in air (frmBTPantalla19) or buried cables (frmBTPantalla20).
#pragma once

#include <array>

#include "pantallaasistente.h"

class BotonImagen;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class FrmBTPantalla17 : public PantallaAsistente {
    Q_OBJECT

public:
    FrmBTPantalla17();

    // The screen's own copy of its eight boxes, kept when it is left. It
    // belongs to the screen object and outlives the window.
    struct Numeros {
        std::array<double, 7> dblText{};  // Text1 .. Text7
        qint16 intText8 = 0;
        bool operator==(const Numeros&) const = default;
    };
    static Numeros& Guardados();

    // Recomputation from the current typed in Text2; does nothing unless
    // Text2 is the typed (enabled) box. The electric-motor dialog calls it
    // after writing the motor's power factor and current.
    void Text2_Change();

    void Guardar_Datos() override;
    void Tomar_Datos() override;

    // Click handlers of the two tick boxes and the motor button.
    void Check1_Click();
    void Check2_Click();
    void imgMotorElectrico_Click();

protected:
    void Preparar() override;
    void Recuperar_Propios(Caso caso) override;
    void Comprobar(QString& mensajes) override;
    void Opcion_Click(const QString& grupo, int indice) override;
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;

private:
    // The typed box of option index 0..3 (Text2 .. Text5).
    QLineEdit* Caja_Magnitud(int indice) const;
    // Enables the typed box of `indice` and empties and disables the others.
    void Elegir_Magnitud(int indice);
    // The live recomputation from the box of option index `indice`.
    void Recalcular(int indice);
    void Habilitar_Armonicas();
    void Deshabilitar_Armonicas();
    void Habilitar_Motor();
    void Deshabilitar_Motor();
    // Whether the calculation has saved rows of the electric-motor dialog; a
    // failed query counts as rows found.
    bool Verificar_Datos_MotorElectrico() const;
    // The motor efficiency of the reopened calculation, to the engine.
    void Cargar_Rendimiento_Motor();
    // Leaving the power-factor box: a value above 100 is refused.
    void Validar_Factor_Potencia();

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
};
