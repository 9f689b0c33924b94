// The final step of both wizards ("Resultado"): the ways to finish a
// calculation -- Imprimir (print preview of the calculation report),
// Guardar (the level's save window), Reiniciar (the same wizard again),
// Salir (end the calculation) -- and Anterior back to the data report. A
// print preview opened here closes when the step goes, whichever way. The
// low-voltage step also shows, when energy efficiency was asked for, the
// extra installation cost and the monthly energy saving of the next larger
// sections against the chosen one, computed again with the prices in force
// whenever a price is written while the step is shown. It keeps nothing and
// nothing of it is saved.
//
// PantallaResultadoFinal is the step; each level adds its profile: the
// report kind, the save window, whether the efficiency table is wanted,
// and how Reiniciar and Salir end the calculation (FrmBTPantalla27 below;
// the medium-voltage step in app/mt).
#pragma once

#include "pantallaasistente.h"

class BotonImagen;
class QTableWidget;

class PantallaResultadoFinal : public PantallaAsistente {
    Q_OBJECT

public:
    struct Perfil {
        QString tipoInforme;     // "BT" or "MT"
        QString ventanaGuardar;  // form name of the level's save window
    };

    void imgImprimir_Click();
    void imgGuardar_Click();
    virtual void imgReiniciar_Click() = 0;
    virtual void imgSalir_Click() = 0;

    // The print preview drawn from this result goes with it.
    void Al_Descargar() override;

protected:
    PantallaResultadoFinal(Ficha ficha, Perfil perfil);

    // The efficiency table is shown (low voltage, when it was asked for).
    virtual bool Mostrar_Eficiencia() const { return false; }

    // Unloads every window of the level's wizard, this one included.
    void Descargar_Asistente();

    void Preparar() override;

    QTableWidget* mfgEficiencia() const { return mfgEficiencia_; }

private:
    void Formatear_Grilla_mfgEficiencia();
    void Cargar_Grilla_mfgEficiencia();

    Perfil perfil_;
    QTableWidget* mfgEficiencia_ = nullptr;
};

// The low-voltage step frmBTPantalla27.
class FrmBTPantalla27 : public PantallaResultadoFinal {
    Q_OBJECT

public:
    FrmBTPantalla27();

    void imgReiniciar_Click() override;
    void imgSalir_Click() override;

protected:
    bool Mostrar_Eficiencia() const override;
    QStringList Anteriores() const override;
};
