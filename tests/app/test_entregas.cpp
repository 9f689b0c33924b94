// The hand-overs of the load step and of its two dialogs, the admissible
// drops and the electric motor, as functions of what the step asks and what
// the user typed: no window, a table of cases each, and an engine that
// records what it receives.
#include <limits>
#include <optional>
#include <vector>

#include "caidaspedidas.h"
#include "cargapedida.h"
#include "motorpedido.h"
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

// --- the load step ----------------------------------------------------------------------

// The boxes of a case: power factor, current, active, reactive and apparent
// power, third and ninth harmonic shares, start-current multiple.
using Cifras = std::array<std::optional<double>, 8>;
constexpr std::nullopt_t kVacia = std::nullopt;

// The calculation values a hand-over writes, all starting at kPrevio.
struct ValoresEsperados {
    double factor = kPrevio, corriente = kPrevio, activa = kPrevio, reactiva = kPrevio, aparente = kPrevio;
    double armonica3 = kPrevio, armonica9 = kPrevio, veces = kPrevio, corregida = kPrevio;
    bool operator==(const ValoresEsperados&) const = default;
};
std::ostream& operator<<(std::ostream& os, const ValoresEsperados& v) {
    return os << "FP " << v.factor << " I " << v.corriente << " P " << v.activa << " Q " << v.reactiva << " S "
              << v.aparente << " 3rd " << v.armonica3 << " 9th " << v.armonica9 << " start " << v.veces << " corrected "
              << v.corregida;
}

struct CasoCarga {
    const char* nombre;
    CargaPedida pedida;
    bool anularArmonicas;
    std::vector<Llamada> llamadas;
    ValoresEsperados valores;
};

CargaPedida Pedida(Cifras cifras, bool armonicas = false, bool motor = false, bool armonicasPosibles = true) {
    CargaPedida p;
    p.cifras = cifras;
    p.armonicas = armonicas;
    p.motor = motor;
    p.armonicasPosibles = armonicasPosibles;
    return p;
}

// 10 A with 40 % of third and 20 % of ninth harmonic: sqrt(10² + 4² + 2²).
const double kCorregida = std::sqrt(120.0);

class EntregaCarga : public ::testing::TestWithParam<CasoCarga> {};

TEST_P(EntregaCarga, GivesTheEngineWhatTheStepAsks) {
    const CasoCarga& c = GetParam();
    MotorGrabador motor;
    ValoresEsperados v;
    bool armonicas = false, cargaMotor = false, motorElectrico = false;
    const ValoresCarga valores{&v.corriente,    &v.activa, &v.reactiva,  &v.aparente,  &armonicas, &cargaMotor,
                               &motorElectrico, &v.factor, &v.armonica3, &v.armonica9, &v.veces,   &v.corregida};
    Entregar_Carga(c.pedida, valores, c.anularArmonicas, &motor);
    EXPECT_EQ(motor.llamadas, c.llamadas);
    EXPECT_EQ(v, c.valores);
    // The flags of the tick boxes are the step's own, not the hand-over's.
    EXPECT_FALSE(armonicas || cargaMotor || motorElectrico);
}

const Cifras kCorriente = {85, 10, 5000, 3000, 6000, kVacia, kVacia, kVacia};
const Cifras kArmonicas = {85, 10, 5000, 3000, 6000, 40, 20, kVacia};
const Cifras kMotor = {85, 10, 5000, 3000, 6000, kVacia, kVacia, 6};

INSTANTIATE_TEST_SUITE_P(
    Cases, EntregaCarga,
    ::testing::Values(
        CasoCarga{
            "NoHarmonicsNoMotor",
            Pedida(kCorriente),
            false,
            {{"FP", 85}, {"I", 10}, {"P", 5000}, {"Q", 3000}, {"S", 6000}, {"I3AR", 0}, {"I9AR", 0}, {"IEAR", 10}},
            {85, 10, 5000, 3000, 6000, kPrevio, kPrevio, kPrevio, 10}},
        // Without harmonics the medium-voltage step sets the kept shares to 0.
        CasoCarga{
            "NoHarmonicsSharesCleared",
            Pedida(kCorriente),
            true,
            {{"FP", 85}, {"I", 10}, {"P", 5000}, {"Q", 3000}, {"S", 6000}, {"I3AR", 0}, {"I9AR", 0}, {"IEAR", 10}},
            {85, 10, 5000, 3000, 6000, 0, 0, kPrevio, 10}},
        CasoCarga{"HarmonicsCorrectTheCurrent",
                  Pedida(kArmonicas, /*armonicas=*/true),
                  false,
                  {{"FP", 85},
                   {"I", 10},
                   {"P", 5000},
                   {"Q", 3000},
                   {"S", 6000},
                   {"I3AR", 40},
                   {"I9AR", 20},
                   {"Calc_IEAR", kCorregida},
                   {"IEAR", static_cast<float>(kCorregida)}},
                  {85, 10, 5000, 3000, 6000, 40, 20, kPrevio, static_cast<float>(kCorregida)}},
        // Ticked where harmonics cannot count (a simplified calculation):
        // the shares in the boxes are not given.
        CasoCarga{
            "HarmonicsThatCannotCount",
            Pedida(kArmonicas, /*armonicas=*/true, /*motor=*/false, /*armonicasPosibles=*/false),
            false,
            {{"FP", 85}, {"I", 10}, {"P", 5000}, {"Q", 3000}, {"S", 6000}, {"I3AR", 0}, {"I9AR", 0}, {"IEAR", 10}},
            {85, 10, 5000, 3000, 6000, kPrevio, kPrevio, kPrevio, 10}},
        // Shares typed but the tick cleared: none is given.
        CasoCarga{
            "SharesWithoutTheirTick",
            Pedida(kArmonicas),
            false,
            {{"FP", 85}, {"I", 10}, {"P", 5000}, {"Q", 3000}, {"S", 6000}, {"I3AR", 0}, {"I9AR", 0}, {"IEAR", 10}},
            {85, 10, 5000, 3000, 6000, kPrevio, kPrevio, kPrevio, 10}},
        CasoCarga{"MotorStartMultiple",
                  Pedida(kMotor, false, /*motor=*/true),
                  false,
                  {{"FP", 85},
                   {"I", 10},
                   {"P", 5000},
                   {"Q", 3000},
                   {"S", 6000},
                   {"I3AR", 0},
                   {"I9AR", 0},
                   {"VIAR", 6},
                   {"IEAR", 10}},
                  {85, 10, 5000, 3000, 6000, kPrevio, kPrevio, 6, 10}},
        // 2,5 times goes to the engine as a whole number, rounded half to even.
        CasoCarga{"StartMultipleRoundedToEven",
                  Pedida({85, 10, 5000, 3000, 6000, kVacia, kVacia, 2.5}, false, /*motor=*/true),
                  false,
                  {{"FP", 85},
                   {"I", 10},
                   {"P", 5000},
                   {"Q", 3000},
                   {"S", 6000},
                   {"I3AR", 0},
                   {"I9AR", 0},
                   {"VIAR", 2},
                   {"IEAR", 10}},
                  {85, 10, 5000, 3000, 6000, kPrevio, kPrevio, 2.5, 10}},
        // Not a motor: a multiple left in its box is not given.
        CasoCarga{
            "StartMultipleNotAsked",
            Pedida(kMotor),
            false,
            {{"FP", 85}, {"I", 10}, {"P", 5000}, {"Q", 3000}, {"S", 6000}, {"I3AR", 0}, {"I9AR", 0}, {"IEAR", 10}},
            {85, 10, 5000, 3000, 6000, kPrevio, kPrevio, kPrevio, 10}},
        // Direct current with the current typed: no power factor, reactive
        // or apparent power to give.
        CasoCarga{"EmptyBoxesGiveNothing",
                  Pedida({kVacia, 12.5, 3000, kVacia, kVacia, kVacia, kVacia, kVacia}),
                  false,
                  {{"I", 12.5}, {"P", 3000}, {"I3AR", 0}, {"I9AR", 0}, {"IEAR", 12.5}},
                  {kPrevio, 12.5, 3000, kPrevio, kPrevio, kPrevio, kPrevio, kPrevio, 12.5}}),
    [](const ::testing::TestParamInfo<CasoCarga>& i) { return std::string(i.param.nombre); });

// --- the electric-motor dialog --------------------------------------------------------------

struct CasoMotor {
    const char* nombre;
    bool rendimientoEntero;  // the efficiency kept whole (low voltage) or as given (medium voltage)
    int factor, rendimiento, unidad;
    std::array<const char*, 5> textos;
    std::vector<Llamada> llamadas;
    double fp, potenciaEje, corriente, eficiencia;  // the values afterwards
};

// A three-phase 380 V supply; the current of P W of shaft power is
// P / (1,732 · 380 · cos phi · efficiency), both given in percent.
double Corriente_Motor(double vatios, double cosFi, double rendimiento) {
    return vatios / (1.732 * 380 * (cosFi / 100) * (rendimiento / 100));
}

class EntregaMotor : public ::testing::TestWithParam<CasoMotor> {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        separador_ = General::strSeparadorDecimal;
        General::strSeparadorDecimal = QStringLiteral(",");
    }
    void TearDown() override {
        General::strSeparadorDecimal = separador_;
        QLocale::setDefault(QLocale::c());
    }

private:
    QString separador_;
};

TEST_P(EntregaMotor, ComputesTheCurrentFromTheChoices) {
    const CasoMotor& c = GetParam();
    MotorGrabador motor;
    motor.ua = 380;
    MotorPedido pedido;
    pedido.factor = c.factor;
    pedido.rendimiento = c.rendimiento;
    pedido.unidad = c.unidad;
    for (size_t i = 0; i < c.textos.size(); ++i) pedido.textos[i] = QString::fromUtf8(c.textos[i]);
    double fp = kPrevio, potenciaEje = kPrevio, corriente = kPrevio;
    qint16 entero = 70;
    double real = 70;
    bool dados = false;
    ValoresMotor valores{&fp, &potenciaEje, &corriente, &dados, &real};
    if (c.rendimientoEntero) valores.rendimiento = &entero;
    Entregar_Motor(pedido, valores, &motor);
    EXPECT_EQ(motor.llamadas, c.llamadas);
    EXPECT_EQ(fp, c.fp);
    EXPECT_EQ(potenciaEje, c.potenciaEje);
    EXPECT_EQ(corriente, c.corriente);
    EXPECT_EQ(c.rendimientoEntero ? entero : real, c.eficiencia);
    EXPECT_TRUE(dados);
}

// The current the recording engine computes and the dialog keeps.
double Guardada(double vatios, double cosFi, double rendimiento) {
    return static_cast<float>(Corriente_Motor(vatios, cosFi, rendimiento));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EntregaMotor,
    ::testing::Values(
        // 0,77 and 82 %, 10 kW.
        CasoMotor{"ListedChoicesInKw",
                  true,
                  0,
                  1,
                  0,
                  {"", "10", "", "", ""},
                  {{"FP", 77},
                   {"REND", 82},
                   {"UnidadMotorElectrico", KW},
                   {"P", 10},
                   {"Calc_CargaMotorElectrico", Corriente_Motor(10000, 77, 82)},
                   {"I", Guardada(10000, 77, 82)}},
                  77,
                  10,
                  Guardada(10000, 77, 82),
                  82},
        // "Otro" figures: a power factor typed as a fraction, an efficiency
        // as a percentage; 20 CV of 736 W.
        CasoMotor{"OtherFiguresInCv",
                  false,
                  2,
                  5,
                  1,
                  {"0,85", "", "20", "", "90"},
                  {{"FP", 85},
                   {"REND", 90},
                   {"UnidadMotorElectrico", CV},
                   {"P", 20},
                   {"Calc_CargaMotorElectrico", Corriente_Motor(20 * 736, 85, 90)},
                   {"I", Guardada(20 * 736, 85, 90)}},
                  85,
                  20,
                  Guardada(20 * 736, 85, 90),
                  90},
        // An efficiency of 85,5 % is kept whole at low voltage (86, half to
        // even), as typed at medium voltage; 0,88 and 5 HP of 746 W.
        CasoMotor{"HalfPercentKeptWhole",
                  true,
                  1,
                  5,
                  2,
                  {"", "", "", "5", "85,5"},
                  {{"FP", 88},
                   {"REND", 86},
                   {"UnidadMotorElectrico", HP},
                   {"P", 5},
                   {"Calc_CargaMotorElectrico", Corriente_Motor(5 * 746, 88, 86)},
                   {"I", Guardada(5 * 746, 88, 86)}},
                  88,
                  5,
                  Guardada(5 * 746, 88, 86),
                  86},
        CasoMotor{"HalfPercentKeptAsTyped",
                  false,
                  1,
                  5,
                  2,
                  {"", "", "", "5", "85,5"},
                  {{"FP", 88},
                   {"REND", 85.5},
                   {"UnidadMotorElectrico", HP},
                   {"P", 5},
                   {"Calc_CargaMotorElectrico", Corriente_Motor(5 * 746, 88, 85.5)},
                   {"I", Guardada(5 * 746, 88, 85.5)}},
                  88,
                  5,
                  Guardada(5 * 746, 88, 85.5),
                  85.5},
        // Unreadable "Otro" figures leave the values as they were: the kept
        // whole efficiency is sent again, a kept one as given is not; an
        // empty power box sends the power kept before.
        CasoMotor{"UnreadableFiguresWhole",
                  true,
                  2,
                  5,
                  0,
                  {"-0,8", "", "", "", "abc"},
                  {{"FP", kPrevio},
                   {"REND", 70},
                   {"UnidadMotorElectrico", KW},
                   {"P", kPrevio},
                   {"Calc_CargaMotorElectrico", 0},
                   {"I", 0}},
                  kPrevio,
                  kPrevio,
                  0,
                  70},
        CasoMotor{
            "UnreadableFiguresAsGiven",
            false,
            2,
            5,
            0,
            {"-0,8", "", "", "", "abc"},
            {{"FP", kPrevio}, {"UnidadMotorElectrico", KW}, {"P", kPrevio}, {"Calc_CargaMotorElectrico", 0}, {"I", 0}},
            kPrevio,
            kPrevio,
            0,
            70}),
    [](const ::testing::TestParamInfo<CasoMotor>& i) { return std::string(i.param.nombre); });

}  // namespace
