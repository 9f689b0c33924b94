// Aceptar's check of the grouping dialogs of both levels, on the plain record
// of the questions asked: which question is left without an answer.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "entregaagrupamiento.h"

namespace {

using agrupamiento::Falta;
using agrupamiento::Preguntas;

// Index i in both arrays is the same dialog row. The two parameters share a type, so swapping them
// compiles silently: radios come first, lists second.
Preguntas Pedidas(std::array<bool, 4> radios, std::array<bool, 4> listas) {
    Preguntas p;
    p.radios = radios;
    p.listas = listas;
    return p;
}

// One-letter flags keep each case's four rows readable as a pattern: {N, S, S, N} asks in rows 1
// and 2, counting from 0.
constexpr bool S = true;
constexpr bool N = false;

struct Caso {
    const char* nombre;
    Preguntas preguntas;
    std::array<int, 4> elegidas;  // the answer chosen in each row's list, -1 none
    int radio;                    // the radio chosen, -1 none
    // Empty when nothing is missing. Otherwise the flag is true for a radio and false for a list,
    // followed by the row, so Falta{false, 2} is the list of row 2.
    std::optional<Falta> falta;
};

// The cases fix the precedence: lists are checked in row order before radios. A chosen radio
// counts only if its row asks one; with rows 1 and 2 asking, choosing 0 yields Falta{true, 1}, the
// first asked. Index 4 lies past the four rows and must count as no choice.
TEST(SinRespuesta, FindsTheFirstQuestionAskedAndLeftUnanswered) {
    const Caso casos[] = {
        {"nothing asked", Pedidas({N, N, N, N}, {N, N, N, N}), {-1, -1, -1, -1}, -1, std::nullopt},
        {"one list answered", Pedidas({N, N, N, N}, {S, N, N, N}), {0, -1, -1, -1}, -1, std::nullopt},
        {"one list without an answer", Pedidas({N, N, N, N}, {S, N, N, N}), {-1, -1, -1, -1}, -1, Falta{false, 0}},
        {"the second list asked is the one missing",
         Pedidas({N, N, N, N}, {S, N, S, N}),
         {3, -1, -1, -1},
         -1,
         Falta{false, 2}},
        {"the first of two lists missing", Pedidas({N, N, N, N}, {S, S, N, N}), {-1, -1, -1, -1}, -1, Falta{false, 0}},
        {"a list not asked keeps no answer", Pedidas({N, N, N, N}, {S, N, N, N}), {2, -1, -1, -1}, -1, std::nullopt},
        {"a radio asked and chosen", Pedidas({N, S, S, N}, {S, N, S, N}), {0, -1, 1, -1}, 2, std::nullopt},
        {"no radio chosen: the first asked", Pedidas({N, S, S, N}, {S, N, N, N}), {0, -1, -1, -1}, -1, Falta{true, 1}},
        {"the radio chosen is not asked", Pedidas({N, S, S, N}, {S, N, N, N}), {0, -1, -1, -1}, 0, Falta{true, 1}},
        {"a radio beyond the rows", Pedidas({S, N, N, S}, {N, N, N, N}), {-1, -1, -1, -1}, 4, Falta{true, 0}},
        {"a list missing goes before a radio missing",
         Pedidas({S, S, N, N}, {N, S, N, N}),
         {-1, -1, -1, -1},
         -1,
         Falta{false, 1}},
        {"a radio chosen where none is asked", Pedidas({N, N, N, N}, {S, N, N, N}), {1, -1, -1, -1}, 0, std::nullopt},
        {"every row asks both, all answered", Pedidas({S, S, S, S}, {S, S, S, S}), {0, 1, 2, 3}, 3, std::nullopt},
        {"every row asks both, the last list missing",
         Pedidas({S, S, S, S}, {S, S, S, S}),
         {0, 1, 2, -1},
         3,
         Falta{false, 3}},
    };
    // EXPECT_EQ lets the remaining cases run after a mismatch, and the streamed name tells which
    // one failed.
    for (const Caso& c : casos)
        EXPECT_EQ(agrupamiento::Sin_Respuesta(c.preguntas, c.elegidas, c.radio), c.falta) << c.nombre;
}

// Lists must not count, even when all four are asked. A radio in the last row alone must be
// enough.
TEST(SinRespuesta, HayRadiosWhenARowAsksALayingMode) {
    EXPECT_FALSE(Pedidas({N, N, N, N}, {S, S, S, S}).Hay_Radios());
    EXPECT_TRUE(Pedidas({N, N, N, S}, {N, N, N, N}).Hay_Radios());
    EXPECT_TRUE(Pedidas({S, S, N, N}, {N, N, N, N}).Hay_Radios());
}

}  // namespace
