// Conditions of use (complete low-voltage calculation): six external-
// influence classes of the place of the installation. Each choice becomes
// its class code; the cable choice then offers only the cables the cable
// database lists as suitable for all six. Some choices show advice on the
// wiring systems the regulation then allows, and each item its explanation.
#pragma once

#include <array>

#include "pantallaasistente.h"

class QComboBox;
class QLabel;

class FrmBTPantallaCondicionesUtilizacion : public PantallaAsistente {
    Q_OBJECT

public:
    FrmBTPantallaCondicionesUtilizacion();

    void Tomar_Datos() override;

    // Click handler of ComboN (N = 1..6): the explanation of the selected
    // item, then its advice, if any.
    void Combo_Click(int n);

protected:
    void Preparar() override;
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;

private:
    void Cargar_Combo(int n);

    std::array<QComboBox*, 6> combos_{};
    QLabel* Label1_ = nullptr;
    // Explanation texts of each list's items, filled when the lists are.
    std::array<QStringList, 6> explicaciones_;
};
