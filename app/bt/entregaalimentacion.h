// The supply step below its widgets: what the step asks and what the user
// chose in it (Registro), its field checks (Rechazos), and its hand-over to
// the engine and to the level's calculation values (Entregar), one function
// for both voltage levels with what sets the levels apart named in
// Diferencias. The step's widgets only show the record and fill it.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "CalcInterface.h"
#include "Calculos.h"

namespace alimentacion {

// Option indices shared by both levels.
inline constexpr int kTensionOtra = 5;  // Option1 "Otra"
inline constexpr int kDesconocido = 0;  // Option4 .. Option6 "Desconocido"
inline constexpr int kValor = 1;        // Option4, Option5 "Valor"
inline constexpr int kTiempoOtro = 6;   // Option6 "Otro"

// The six figures the step may ask, in the order its checks list them.
enum class Campo { TensionOtra, CorrienteNominal, CapacidadRuptura, IccTrifasica, IccMonofasica, TiempoOtro };
inline constexpr int kCampos = 6;
// The texts typed in the six figures, in Campo's order.
using Textos = std::array<QString, kCampos>;

// What the supply step asks and what the user chose.
struct Registro {
    // The groups asked. The simplified low-voltage calculation asks neither
    // the breaking capacity nor the two short-circuit currents.
    bool capacidadPedida = true;
    bool trifasicaPedida = true;
    bool monofasicaPedida = true;

    // The chosen button of each option group, counted from 0; every group
    // starts on its first button.
    int tension = 0;     // Option1: the level's fixed voltages, then "Otra"
    int neutro = 0;      // Option2: 0 TT, 1 IT
    int proteccion = 0;  // Option3: the level's kinds of protection
    int trifasica = 0;   // Option4: "Desconocido" or "Valor"
    int monofasica = 0;  // Option5: "Desconocido" or "Valor"
    int tiempo = 0;      // Option6: "Desconocido", five fixed times, "Otro"

    // The figures typed; none for an empty box or a text that is no number.
    std::optional<double> tensionOtra;       // Text1, V
    std::optional<double> corrienteNominal;  // Text2, A
    std::optional<double> capacidadRuptura;  // Combo1, kA
    bool capacidadDesconocida = false;       // Combo1 reads "Desconocido"
    std::optional<double> iccTrifasica;      // Combo2, kA
    std::optional<double> iccMonofasica;     // Combo3, kA
    std::optional<double> tiempoOtro;        // Text3, ms

    // A current asked and marked "Desconocido": the table gives it.
    bool TrifasicaDesconocida() const { return trifasicaPedida && trifasica == kDesconocido; }
    bool MonofasicaDesconocida() const { return monofasicaPedida && monofasica == kDesconocido; }
    bool TiempoDesconocido() const { return tiempo == kDesconocido; }

    // Whether the step asks the figure now: the rated current always, the
    // breaking capacity when its group is asked, a current when its group is
    // asked and marked "Valor", the voltage on "Otra", the time on "Otro".
    bool Pedido(Campo campo) const;
    // The figures read from the texts typed (as General::Numero reads them).
    void Leer(const Textos& textos);
};

// Why the field checks refuse a figure asked: left empty, or holding no
// number within its bounds.
enum class Motivo { Vacio, Fuera };
struct Rechazo {
    Campo campo;
    Motivo motivo;
    bool operator==(const Rechazo&) const = default;
};

// The field checks of Siguiente: every figure asked that is refused, in
// Campo's order. The bounds are inclusive: the voltage within the level's
// [tensionMinima, tensionMaxima], the rated current 1.5 .. 6300 A, the
// breaking capacity 1.5 .. 150 kA (or "Desconocido"), the three-phase
// current 0.5 .. 150 kA, the single-phase one 0.1 .. 150 kA, and the time
// 2 .. 5000 ms once rounded to the whole number it is sent as.
std::vector<Rechazo> Rechazos(const Registro& registro, const Textos& textos, double tensionMinima,
                              double tensionMaxima);

// A kind of protection of Option3: its code in the calculation values and
// its engine input.
struct Proteccion {
    QString codigo;
    E_ProteccionAguasArriba motor;
};

// What sets the levels apart in the hand-over.
struct Diferencias {
    std::array<double, 5> tensiones{};     // V of Option1's fixed choices
    std::vector<Proteccion> protecciones;  // Option3's choices in order
    // The table's time is stored in the engine by the lookup itself; when
    // false it is looked up without storing and sent as TPRO like a typed one.
    bool tiempoAsignadoPorTabla = false;
};

// A level's supply values (the level's Calculos fields of the same meaning).
struct Valores {
    double tension = 0;           // V (UA)
    QString neutro;               // "TT" or "IT"
    QString proteccion;           // code of the kind of protection
    double corrienteNominal = 0;  // A (PRIN)
    double capacidadRuptura = 0;  // kA, not sent; 0 when not asked
    double iccTrifasica = 0;      // kA (ICC); 0 when not asked
    double iccMonofasica = 0;     // kA (ICCN); 0 when not asked
    double tiempo = 0;            // ms (TPRO)
    bool operator==(const Valores&) const = default;
};

// A level's supply values read from its calculation values, and written
// back. The low-voltage values keep no neutral system: it reads as "" and is
// not written.
Valores Leer_Valores(const Calculos::ValoresBT& nivel);
Valores Leer_Valores(const Calculos::ValoresMT& nivel);
void Escribir_Valores(const Valores& valores, Calculos::ValoresBT& nivel);
void Escribir_Valores(const Valores& valores, Calculos::ValoresMT& nivel);

// Hands the record to `valores` and to the engine (none: the values alone).
// A figure left empty keeps the value it had; a group not asked is 0. The
// three-phase current is at least the single-phase one. Returns true when a
// value marked "Desconocido" found no row in the table (a 0).
bool Entregar(const Registro& registro, const Diferencias& diferencias, Valores& valores, _Cls_Calc* motor);

// The three short-circuit values a hand-over would adopt, looked up in the
// table without storing anything; without an engine the values kept in
// `valores` stand for the table's.
struct Adoptados {
    double trifasica = 0;
    double monofasica = 0;
    double tiempo = 0;
    bool sinTabla = false;  // a value marked "Desconocido" has no table row
};
Adoptados Adoptar(const Registro& registro, const Valores& valores, _Cls_Calc* motor);

}  // namespace alimentacion
