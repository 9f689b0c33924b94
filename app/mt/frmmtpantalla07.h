// The load of a medium-voltage circuit: its power factor and one of four
// magnitudes (current per conductor, active, reactive or apparent power);
// while the user types, the engine derives the other three and the screen
// shows them. The load may be an electric motor (start-current multiple;
// the motor button opens the electric-motor dialog when the nameplate values
// are not known). The harmonic contents come into play only through a
// restored calculation.
//
// Shown by the supply screen; Siguiente leads to the installation
// conditions.
#pragma once

#include <array>

#include "pantallaasistente.h"

class BotonImagen;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class FrmMTPantalla07 : public PantallaAsistente {
    Q_OBJECT

public:
    FrmMTPantalla07();

    // The numbers last kept from the eight boxes. They belong to the screen
    // object: they survive the window and later calculations; a first visit
    // sets only the power factor (85).
    struct Numeros {
        std::array<double, 8> text{};  // Text1 .. Text7 at indices 1 .. 7
        qint16 text8 = 0;
        bool operator==(const Numeros&) const = default;
    };
    static Numeros& Guardados();

    // The recomputation from the current per conductor; the electric-motor
    // dialog calls it after writing the power factor and the current.
    void Text2_Change();
    // Leaving the power-factor box: the number is formatted and a value above
    // 100 is refused (message, box emptied, focus kept).
    void Text1_Validate();
    // The motor button.
    void imgMotorElectrico_Click();

    void Guardar_Datos() override;
    void Tomar_Datos() override;

protected:
    void Preparar() override;
    void Recuperar_Propios(Caso caso) override;
    void Comprobar(QString& mensajes) override;
    void Opcion_Click(const QString& grupo, int indice) override;
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;

private:
    // The recomputation from the magnitude box of option `indice` (0 current,
    // 1 active, 2 reactive, 3 apparent power).
    void Recalcular(int indice);
    void Aplicar_Armonicas();
    void Aplicar_Motor();
    // Whether the reopened calculation has rows of the electric-motor dialog
    // (also when the question itself fails).
    bool Verificar_Datos_MotorElectrico();
    // The motor efficiency, in percent, of the dialog's saved rows.
    void Cargar_Rendimiento_Motor();

    std::array<QLineEdit*, 9> Text_{};  // Text1 .. Text8 at indices 1 .. 8
    QCheckBox* Check1_ = nullptr;
    QCheckBox* Check2_ = nullptr;
    QGroupBox* Frame3_ = nullptr;
    QGroupBox* Frame4_ = nullptr;
    std::array<QLabel*, 4> armonicas_{};  // Label7 .. Label10
    QLabel* Label11_ = nullptr;
    BotonImagen* imgMotorElectrico_ = nullptr;
};
