// What the admissible voltage-drop dialog asks and what the user typed in
// it, and its hand-over: a plain record and a function of it, the same for
// both voltage levels.
#pragma once

#include <optional>

class _Cls_Calc;

struct CaidasPedidas {
    // The drop during the motor start is asked: the load is an electric
    // motor. Settled where the dialog enables or disables its box.
    bool arranquePedida = true;
    // The two drops typed, in percent, read the level's way; none for a box
    // left empty or holding no number.
    std::optional<double> permanente;
    std::optional<double> arranque;
};

// Aceptar's hand-over: each drop given (the start one only while asked) goes
// to its calculation value and to the engine (DUL, DUAR); a drop not given
// leaves both as they were.
void Entregar_Caidas(const CaidasPedidas& pedidas, double& permanente, double& arranque, _Cls_Calc* motor);
