// The hand-overs of the load step and of its two dialogs, the admissible
// drops and the electric motor, as functions of what the step asks and what
// the user typed: no window, a table of cases each, and an engine that
// records what it receives.
#include <limits>
#include <optional>
#include <vector>

#include "caidaspedidas.h"
#include "test_lvcarga_comun.h"

namespace {

using lv::Llamada;
using lv::MotorGrabador;

// A calculation value no case writes: where it survives, nothing was given.
constexpr double kPrevio = -7;

struct CasoCaidas {
    const char* nombre;
    CaidasPedidas pedidas;
    double permanente;  // the calculation values afterwards
    double arranque;
    std::vector<Llamada> llamadas;
};

class EntregaCaidas : public ::testing::TestWithParam<CasoCaidas> {};

TEST_P(EntregaCaidas, GivesEachDropTypedAndAsked) {
    const CasoCaidas& c = GetParam();
    MotorGrabador motor;
    double permanente = kPrevio;
    double arranque = kPrevio;
    Entregar_Caidas(c.pedidas, permanente, arranque, &motor);
    EXPECT_EQ(permanente, c.permanente);
    EXPECT_EQ(arranque, c.arranque);
    EXPECT_EQ(motor.llamadas, c.llamadas);

    // Without an engine the calculation values are the same.
    double sinMotorPermanente = kPrevio;
    double sinMotorArranque = kPrevio;
    Entregar_Caidas(c.pedidas, sinMotorPermanente, sinMotorArranque, nullptr);
    EXPECT_EQ(sinMotorPermanente, c.permanente);
    EXPECT_EQ(sinMotorArranque, c.arranque);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EntregaCaidas,
    ::testing::Values(CasoCaidas{"MotorBothDrops", {true, 2.5, 12}, 2.5, 12, {{"DUL", 2.5}, {"DUAR", 12}}},
                      // Not a motor: a start drop left in its box is not asked, not given.
                      CasoCaidas{"NoMotorStartNotAsked", {false, 3, 12}, 3, kPrevio, {{"DUL", 3}}},
                      CasoCaidas{"SteadyEmpty", {true, std::nullopt, 15}, kPrevio, 15, {{"DUAR", 15}}},
                      CasoCaidas{"StartEmpty", {true, 0.1, std::nullopt}, 0.1, kPrevio, {{"DUL", 0.1f}}},
                      CasoCaidas{"NothingTyped", {true, std::nullopt, std::nullopt}, kPrevio, kPrevio, {}}),
    [](const ::testing::TestParamInfo<CasoCaidas>& i) { return std::string(i.param.nombre); });

}  // namespace
