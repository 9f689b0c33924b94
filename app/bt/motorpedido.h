// What the electric-motor dialog asks and what the user chose and typed in
// it, and its hand-over: a plain record and a function of it, the same for
// both voltage levels.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <variant>

class _Cls_Calc;

// A figure typed into an "Otro" box: up to 1 a fraction, above 1 (up to
// 100) a percentage. Nothing for a text that is no number, a figure outside
// 0 .. 100 or one written with a sign.
struct Cifra {
    double fraccion = 0;
    double porcentaje = 0;
};
std::optional<Cifra> Leer_Cifra(const QString& texto);

struct MotorPedido {
    // The boxes asked (Text1 .. Text5: the power factor's "Otro", the shaft
    // power in kW, CV and HP, the efficiency's "Otro"), settled where the
    // dialog enables or disables them.
    std::array<bool, 5> cajasPedidas{true, true, true, true, true};
    // The choices: the power factor (0 "0,77", 1 "0,88", 2 "Otro"), the
    // efficiency (0 .. 4 the listed ones, 5 "Otro") and the unit of the
    // shaft power (0 kW, 1 CV, 2 HP); -1 none.
    int factor = -1;
    int rendimiento = -1;
    int unidad = -1;
    // The five boxes' texts.
    std::array<QString, 5> textos;
};

// The calculation values of the level the dialog writes.
struct ValoresMotor {
    double* factor;       // power factor, percent
    double* potenciaEje;  // shaft power, in its unit
    double* corriente;    // the motor current
    bool* datosDados;     // the motor data were given
    // The efficiency, percent. Kept whole (low voltage), it goes to the
    // engine whatever the choice; kept as given (medium voltage), only
    // when the choice gives one.
    std::variant<qint16*, double*> rendimiento;
};

// Aceptar's hand-over: the power factor of the choice (FP, percent), the
// efficiency (REND, percent), the shaft power in its unit (P) and, from
// them, the engine's motor current (I); the motor data count as given. A
// figure that cannot be read leaves its value as it was.
void Entregar_Motor(const MotorPedido& pedido, const ValoresMotor& valores, _Cls_Calc* motor);
