// Electric-motor dialog of the low-voltage load screen: the load current of a
// motor from its shaft power (kW, CV or HP), mechanical efficiency and power
// factor. On Aceptar the engine computes the current; the dialog writes the
// power factor and that current into the load screen, which recomputes its
// powers. Opening the dialog marks the load as an electric motor.
//
// The dialog keeps its choices (at every click) and its five numbers (on
// Aceptar) for the whole program run: they survive Cancelar, the wizard's
// end and the next calculation. It never reads a project's saved rows.
#pragma once

#include <array>

#include "pantallaasistente.h"

class QGroupBox;
class QLabel;
class QLineEdit;

class FrmBTPantallaMotorElectrico : public PantallaAsistente {
    Q_OBJECT

public:
    FrmBTPantallaMotorElectrico();

    // The five numbers last accepted from Text1 .. Text5 (0 at start).
    static std::array<double, 5>& Numeros();
    // True: the next load starts from the defaults instead of the kept
    // state; a successful Aceptar clears it. Nothing in the program sets it.
    static bool& bolInicializar();

    void Guardar_Datos() override;
    void Tomar_Datos() override;

protected:
    void Preparar() override;
    void Recuperar_Propios(Caso caso) override;
    void Ordenar_Datos(std::vector<std::pair<QString, QString>>& filas) override;
    bool Aplicar_Dato(const QString& datoId, const QString& valor) override;
    void Comprobar(QString& mensajes) override;
    void Opcion_Click(const QString& grupo, int indice) override;

private:
    // Enables the power box of the unit (0 kW, 1 CV, 2 HP), disables the
    // other two; the boxes keep their text.
    void Elegir_Unidad(int unidad);

    std::array<QLineEdit*, 5> Text_{};  // Text1 .. Text5
    QGroupBox* Frame1_ = nullptr;
    QLabel* Label1_ = nullptr;
};
