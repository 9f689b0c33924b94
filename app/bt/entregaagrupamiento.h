// What the grouping dialogs of both levels ask and hand the engine, below
// their widgets: a plain record of the questions asked, the check of their
// answers, a record of the arrangement chosen and its answers (the texts the
// lists show), the table that says which engine grouping an arrangement
// stands for, and the hand-over as a function of both.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "Calculos.h"

class _Cls_Calc;

namespace agrupamiento {

// --- the questions (both levels) ---

inline constexpr int kPreguntas = 4;  // question rows

// What the dialog's question rows ask: an answer radio (a laying mode) and
// a list of answers, row by row. Set where the dialog shows or hides them.
struct Preguntas {
    std::array<bool, kPreguntas> radios{};
    std::array<bool, kPreguntas> listas{};

    // The grouping has laying modes.
    bool Hay_Radios() const;
};

// A question left without an answer: the list or the radio of row `fila`.
struct Falta {
    bool radio = false;
    int fila = -1;
    bool operator==(const Falta&) const = default;
};

// The first question asked and left without an answer, given the answer
// chosen in each row's list (-1: none) and the radio chosen (-1: none): a
// list asked without one, or else the first radio asked when no radio asked
// is chosen. None when every question asked is answered.
std::optional<Falta> Sin_Respuesta(const Preguntas& p, const std::array<int, kPreguntas>& elegidas, int radio);

// --- low voltage (frmBTPantalla21) ---

// What the first answer counts.
enum class Cantidad { Circuitos, Canos };
// The laying modes the answer radios stand for.
enum class Modos { Ninguno, AE01, AE02 };

// The engine grouping of an arrangement.
struct ReglaBT {
    std::int32_t tipo = 0;
    const char* nombre = "";  // its member name, kept as the wizard's value
    Cantidad cantidad = Cantidad::Circuitos;
    Modos modos = Modos::Ninguno;
    // Where the dialog settles the method (multiple mode): the use letter and
    // the calculation the slot stands for; none otherwise.
    const char* letra = nullptr;
    std::int32_t calculo = 0;
};

// The grouping of arrangement `codigo` of calculation `numero` at slot
// `lugar`, in single or multiple mode; none for an arrangement the engine
// has no grouping for.
std::optional<ReglaBT> Regla_BT(const QString& numero, const QString& codigo, int lugar, bool multiple);

struct RespuestasBT {
    QString numero;         // the calculation number of the grouping (multiple mode: the chosen slot's)
    QString codigo;         // the chosen arrangement's code
    int lugar = -1;         // the chosen slot
    int radio = -1;         // the laying mode's row
    bool multiple = false;  // the dialog settles the method
    QString primera;        // the first answer: circuits or ducts
    QString separacion;     // the answer on the laying mode's row (metres)
};

// The grouping's inputs to the level's values and the engine (none: only the
// values). A first answer that is no number repeats the value sent last to
// the same input. The laying arrangement of the cable's rows is not sent here.
void Entregar(const RespuestasBT& r, Calculos::ValoresBT& v, _Cls_Calc* m);

// --- medium voltage (frmMTPantallaAgrupamiento) ---

struct RespuestasMT {
    QString numero;                 // the calculation number
    QString codigo;                 // the chosen arrangement's code
    int radio = -1;                 // the answer radio chosen
    std::array<QString, 2> listas;  // the first two answers ("" where a list has none chosen)
    bool primeraPedida = false;     // the first question has a list of answers
};

void Entregar(const RespuestasMT& r, Calculos::ValoresMT& v, _Cls_Calc* m);

}  // namespace agrupamiento
