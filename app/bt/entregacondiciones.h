// What the laying-conditions steps of both levels hand the engine, below
// their widgets: a plain record of what the step asks (settled where the
// step enables, disables or hides a group of its screen) and of what the user
// chose (the texts its boxes and lists show), and the hand-over as a function
// of that record. The screens only show and fill the record.
#pragma once

#include <QString>

#include "Calculos.h"

class _Cls_Calc;

namespace condiciones {

// The low-voltage step, in air (frmBTPantalla19) or buried (frmBTPantalla20).
struct DatosBT {
    bool aire = true;  // in air: the ambient temperature and the sun; buried: the ground
    // What is asked.
    bool sinParalelos = false;  // wires and cords: one conductor per phase and in the neutral
    bool neutroPedido = true;   // the neutral's sub-conductors are asked (a list of their own)
    bool solPedido = false;     // the method takes a solar factor: the sun and Factor H are asked
    bool vientoPedido = false;  // a pre-assembled bundle: the wind speed is asked
    // What was chosen.
    QString temperatura;   // ambient (in air) or ground (buried), °C
    bool sol = false;      // direct sun (in air)
    QString resistividad;  // the ground's thermal resistivity, K·m/W (buried)
    QString longitud;      // m; empty when nothing was typed
    QString fase;          // sub-conductors per phase
    QString neutro;        // sub-conductors of the neutral
    int asignacion = -1;   // the line's assignment: 0 main, 1 feeder, 2 final circuit; -1 none
    QString factorH;
    QString viento;  // m/s
};

// Puts the record's inputs into the level's values and into the engine
// (none: only the values). A text that is no number leaves its value and
// input as they were.
void Entregar(const DatosBT& d, Calculos::ValoresBT& v, _Cls_Calc* m);

// The medium-voltage step (frmMTPantalla09).
struct DatosMT {
    // What is asked.
    bool temperaturaAmbiente = true;     // the ambient temperature counts (every number but 21.4)
    bool solPedido = false;              // the method takes a solar factor: the sun is asked
    bool directamenteEnterrado = false;  // 21.5: the burial depth and the voltage class
    bool ductosEnterrados = false;       // 21.6: no depth and no voltage class (sent as 0)
    // What was chosen.
    QString temperaturaAmbienteTexto;  // °C
    bool sol = false;
    QString temperaturaTerreno;  // °C
    QString resistividad;        // K·m/W
    QString longitud;            // m; empty when nothing was typed
    QString fase;                // sub-conductors per phase
    QString neutro;              // sub-conductors of the neutral
    QString profundidad;         // m
    int claseTension = -1;       // index of the voltage class (3.3 kV, 6.6 kV); -1 none
};

void Entregar(const DatosMT& d, Calculos::ValoresMT& v, _Cls_Calc* m);

}  // namespace condiciones
