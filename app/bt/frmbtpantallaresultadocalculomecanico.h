// Results of the overhead-line mechanical calculation: the pull and sag of
// the carrier conductor in the five climatic states of the zone, the laying
// sags for ambient temperatures of 5 to 40 °C, the largest pull at the
// retention support with the tension of the guy, and the engine's remarks.
//
// Every load runs the engine's mechanical calculation on the inputs it holds
// and fills the three read-only grids; nothing is kept. A calculation that
// fails is reported with the engine's error text and leaves the grids with
// their header rows only. Siguiente goes on to the energy-efficiency inputs
// or to the cable prices (an empty next name counts as the prices); Anterior
// goes back to the inputs screen (an empty name too).
#pragma once

#include "pantallaasistente.h"

class QLabel;
class QTableWidget;

class FrmBTPantallaResultadoCalculoMecanico : public PantallaAsistente {
    Q_OBJECT

public:
    FrmBTPantallaResultadoCalculoMecanico();

    void imgAnterior_Click() override;
    void Guardar_Datos() override {}
    void Tomar_Datos() override {}

    void Formatear_Grilla_mfgResultados();
    void Formatear_Grilla_mfgTendidos();
    void Formatear_Grilla_mfgOtros();

protected:
    void Preparar() override;
    std::optional<Ruta> Ruta_Siguiente() override;
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;

private:
    void Cargar_Grilla_mfgResultados();
    void Cargar_Grilla_mfgTendidos();
    void Cargar_Grilla_mfgOtros();

    QTableWidget* mfgResultados_ = nullptr;
    QTableWidget* mfgTendidos_ = nullptr;
    QTableWidget* mfgOtros_ = nullptr;
    QLabel* lblObservaciones_ = nullptr;
};
