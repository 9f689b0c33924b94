// The electric-motor dialog of the medium-voltage load: from the shaft power
// (kW, CV or HP), the power factor and the mechanical efficiency of a motor
// the engine computes its rated line current. Aceptar writes the power factor
// and that current into the load screen, which recomputes its powers. The
// dialog is not modal; it keeps its choices for the save window.
#pragma once

#include <array>

#include "pantallaasistente.h"

class QLineEdit;

class FrmMTPantallaMotorElectrico : public PantallaAsistente {
    Q_OBJECT

public:
    FrmMTPantallaMotorElectrico();

    // The numbers last accepted from the five boxes (Text1 .. Text5 at
    // indices 1 .. 5). They live as long as the program; nothing resets them.
    struct Numeros {
        std::array<double, 6> text{};
        bool operator==(const Numeros&) const = default;
    };
    static Numeros& Guardados();

    void Guardar_Datos() override;
    void Tomar_Datos() override;

protected:
    void Preparar() override;
    void Recuperar_Propios(Caso caso) override;
    void Comprobar(QString& mensajes) override;
    void Opcion_Click(const QString& grupo, int indice) override;

private:
    // Enables the box of the chosen unit and disables (empties) the others.
    void Aplicar_Unidad(int unidad);
    int Elegida(const char* grupo) const;

    std::array<QLineEdit*, 6> Text_{};  // Text1 .. Text5 at indices 1 .. 5
};
