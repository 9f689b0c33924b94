// Energy-efficiency comparison: candidate rows, losses and costs, failures and
// trace, on a small catalogue with hand-computed expectations.
//
// The hand computation of one row: the line resistance of one phase is
// R * L / 1000 ohm (R in ohm/km after the parallel conductors, L in m; the
// catalogue's R is already that of the conductor at its highest temperature,
// whatever the ambient), the losses 3 * I^2 * that resistance W for a
// three-phase line, plus INAR^2 * RN * L / 1000 W for the neutral with RN the
// resistance of the neutral conductor itself, the energy W * hours of use *
// load factor / 1000 kWh in a year, and the monthly cost that energy * price
// / 12.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "HazPreensamblado.h"
#include "LineaRealista.h"

namespace {

constexpr char CR = '\r';

// Catalogue of the efficiency tests. Resistances in ohm/km, prices per metre.
//  CU1  single-core copper: sections 10 to 95 with reduced neutrals from 50 mm2
//  CU4  four-core copper
//  PRE1 a single-core cable of the pre-assembled family (code "Pre", any case)
//  CUZ  single-core, its 35 mm2 row without a reduced neutral
const char* const kFilasEficiencia = R"SQL(
INSERT INTO CABLE_GRUPOS (Grupo_Id, grupo_descripcion, Aislacion_Id) VALUES
  ('Pre', 'Preensamblado de prueba', 'XLPE');
INSERT INTO CABLES (Cable_Id, Cable_Polos, Cable_Tension, Conductor_Id, Grupo_Id) VALUES
  ('PRE1', 1, 1000, 'Al', 'Pre'),
  ('CUZ', 1, 1100, 'Cu', 'GPV');
INSERT INTO CORRECCION_POR_TEMPERATURA (Instalacion_Id, Aislacion, Temperatura, Factor_Ct) VALUES
  ('II', 'PVC', 40, 0.87), ('IA', 'XLPE', 35, 0.96), ('IA', 'XLPE', 45, 0.79), ('IA', 'XLPE', 30, 1.0);
INSERT INTO CORRECCION_POR_TEMPERATURA_TERRENO (Aislacion, Temperatura, Factor_Ctt) VALUES
  ('PVC', 25, 0.95);
INSERT INTO CORRIENTES_ADMISIBLES_NEW
  (IdCable, IdInstalacion, IdAlimentacion, IdUtilizacion, IdFormaAgr, IdSeccion, CorrienteAdm,
   Resistencia, Reactancia, CaidaTension, Neutro, PrXM) VALUES
  ('CU1', 'II', 'CA4C', 'B-A', 0, 10, 50, 1.83, 0.08, NULL, 10, 1.7),
  ('CU1', 'II', 'CA4C', 'B-A', 0, 16, 68, 1.38, 0.08, NULL, 16, 2.5),
  ('CU1', 'II', 'CA4C', 'B-A', 0, 25, 89, 0.871, 0.08, NULL, 16, 3.8),
  ('CU1', 'II', 'CA4C', 'B-A', 0, 35, 110, 0.627, 0.08, NULL, 16, 5.2),
  ('CU1', 'II', 'CA4C', 'B-A', 0, 50, 134, 0.463, 0.08, NULL, 25, 7.3),
  ('CU1', 'II', 'CA4C', 'B-A', 0, 70, 171, 0.321, 0.08, NULL, 35, 10.1),
  ('CU1', 'II', 'CA4C', 'B-A', 0, 95, 207, 0.232, 0.08, NULL, 50, 13.6),
  ('CU1', 'II', 'CA2C', 'B-A', 0, 16, 76, 1.38, 0.08, NULL, 16, 2.5),
  ('CU1', 'II', 'CC2C', 'B-A', 0, 16, 76, 1.38, 0.08, NULL, 16, 2.5),
  ('CU1', 'II', 'CA3C', 'B-A', 0, 16, 68, 1.38, 0.08, NULL, 16, NULL),
  ('CU1', 'IE', 'CA3C', 'B-I', 0, 16, 68, 1.38, 0.08, NULL, 16, 2.5),
  ('CU1', 'IE', 'CA3C', 'M-E', 0, 25, 89, 0.871, 0.08, NULL, 16, 3.8),
  ('CU1', 'IA', 'CA3C', 'M-A', 0, 25, 89, 0.871, 0.08, NULL, 16, 3.8),
  ('CU4', 'II', 'CA4C', 'B-A', 0, 16, 68, 1.38, 0.08, NULL, 16, 9.6),
  ('CU4', 'II', 'CA4C', 'B-A', 0, 25, 89, 0.871, 0.08, NULL, 16, 13.9),
  ('PRE1', 'IA', 'CA3C', 'B-K', 0, 25, 112, 1.2, 0.08, NULL, 54.6, 2.69),
  ('PRE1', 'IA', 'CA3C', 'B-K', 0, 35, 138, 0.868, 0.08, NULL, 54.6, 2.95),
  ('PRE1', 'IA', 'CA3C', 'B-K', 0, 50, 168, 0.641, 0.08, NULL, 54.6, 3.33),
  ('CUZ', 'II', 'CA4C', 'B-A', 0, 16, 68, 1.38, 0.08, NULL, 16, 2.5),
  ('CUZ', 'II', 'CA4C', 'B-A', 0, 25, 89, 0.871, 0.08, NULL, 16, 3.8),
  ('CUZ', 'II', 'CA4C', 'B-A', 0, 35, 110, 0.627, 0.08, NULL, 0, 5.2),
  ('CUZ', 'II', 'CA4C', 'B-A', 0, 50, 134, 0.463, 0.08, NULL, 25, 7.3);
)SQL";

const std::string kSinCalculo = std::string("No se ha realizado el cálculo eléctrico.") + CR +
                                "Por lo tanto no se puede realizar el cálculo de eficiencia energética.";

struct FilaEsperada {
    float seccion, neutro, costo, costoPerdidas;
};

class EficienciaTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ejecutar(kFilasEficiencia);
    }

    // A three-phase four-wire circuit of single-core cables, two per phase,
    // inside a building at 40 degC, after a section calculation that chose
    // 16 mm2 (and no neutral section of its own, as a test sets it).
    void circuitoCuatroHilos(const std::string& cable = "CU1") {
        Cls_Calc& c = *calc_;
        c.put_TipoCalculo(SEC_46);
        c.put_TipoInstalacion(II);
        c.put_Alimentacion(CA4C);
        c.put_Cable(cable);
        c.put_Utilizacion("A");
        c.put_TAMB(40);
        c.put_IEAR(50);
        c.put_I(48);
        c.put_I3AR(40);
        c.put_I9AR(20);
        c.put_NCSL(2);
        c.put_NCSN(1);
        c.put_LCON(120);
        c.put_TUTIM(4000);
        c.put_FCAR(80);  // percent
        c.put_COKWH(0.12f);
        Insp::setSeccionIdeal(c, 16);
    }

    // Every row and item as the getters hand them out.
    void esperarFilas(const std::vector<FilaEsperada>& filas) {
        ASSERT_EQ(calc_->get_LengthCollectionEfEnergetica(), static_cast<std::int16_t>(filas.size()));
        for (std::size_t r = 0; r < filas.size(); ++r) esperarFila(static_cast<std::int16_t>(r + 1), filas[r]);
    }
    void esperarFila(std::int16_t i, const FilaEsperada& fila) {
        Cls_Calc& c = *calc_;
        SCOPED_TRACE("fila " + std::to_string(i));
        EXPECT_FLOAT_EQ(c.get_ItemCollectionEfEnergetica(i, IT_SECCION_EF), fila.seccion);
        EXPECT_FLOAT_EQ(c.get_ItemCollectionEfEnergetica(i, IT_NEUTRO), fila.neutro);
        EXPECT_NEAR(c.get_ItemCollectionEfEnergetica(i, IT_COSTO_TOTAL), fila.costo, 2e-6 * std::fabs(fila.costo));
        EXPECT_NEAR(c.get_ItemCollectionEfEnergetica(i, IT_COSTO_MENSUAL), fila.costoPerdidas,
                    2e-6 * std::fabs(fila.costoPerdidas) + 1e-6);
    }
};

// Three phases and neutral, single-core cables, two conductors per phase and
// a separate neutral of 16 mm2 chosen by the section calculation, 120 m at
// 40 degC, 4000 h a year at 80 % load, 0.12 per kWh. Each row's neutral is
// the larger of the chosen 16 mm2 and the smallest section not below half
// the row's phase section (16: 10, 25: 16, 35: 25, 50: 25, 70: 35); the row
// shows it, its losses use its resistance and its cost its price:
//   INAR = sqrt((0.25*48)^2 + (3*0.4*48)^2 + (3*0.2*48)^2) = 65.5 -> 66
//   neutral W = 66^2 * RN * 120 / 1000 = 522.72 * RN: 16 mm2 (1.38) 721.3536 W, 25 mm2 (0.871) 455.28912 W,
//           35 mm2 (0.627) 327.74544 W
//   row 16: R = 1 / (2 * (1 / 1.38)) = 0.69 ohm/km, RCFC = 0.69 * 120 / 1000 = 0.0828 ohm
//           phases: 3 * 50^2 * 0.0828 = 621 W; (621 + 721.3536) W * 4000 h * 0.8 / 1000 = 4295.532 kWh a year
//           COSEN = 4295.532 * 0.12 / 12 = 42.95532 a month; COST = (3 * 2.5 * 2 + 2.5 * 1) * 120 = 2100
//   row 25: RCFC = 0.4355 * 0.12 = 0.05226, 7500 * 0.05226 = 391.95 W;
//           (391.95 + 721.3536) * 3.2 = 3562.572 kWh, COSEN = 35.62572; COST = (3 * 3.8 * 2 + 2.5) * 120 = 3036
//   rows 35, 50, 70: phases 7500 * R / 2 * 0.12 = 282.15, 208.35, 144.45 W with R = 0.627, 0.463, 0.321
// The sections 16 to 70 are the chosen one and the four above it.
TEST_F(EficienciaTest, ThreePhasesAndNeutralSingleCore) {
    circuitoCuatroHilos();
    Insp::setSeccionNeutro(*calc_, 16);
    calc_->CalcularEficienciaEnergetica();
    EXPECT_EQ(calc_->get_DescripError(), "");
    EXPECT_EQ(calc_->get_CodError(), 0);
    EXPECT_TRUE(calc_->get_Resultado());
    esperarFilas({{16, 16, 2100, 42.955315f},
                  {25, 16, 3036, 35.625715f},
                  // (282.15 + 455.28912) * 3.2 = 2359.805 kWh; (3 * 5.2 * 2 + 3.8) * 120
                  {35, 25, 4200, 23.598052f},
                  // (208.35 + 455.28912) * 3.2 = 2123.645 kWh; (3 * 7.3 * 2 + 3.8) * 120
                  {50, 25, 5712, 21.236452f},
                  // (144.45 + 327.74544) * 3.2 = 1511.025 kWh; (3 * 10.1 * 2 + 5.2) * 120
                  {70, 35, 7896, 15.110254f}});
    EXPECT_TRUE(mensajes.empty());
}

// A separate neutral is never below where the neutral sizing starts, half the
// phase section, nor below the neutral the calculation chose. Row 25 of the
// circuit above (phases 391.95 W, 3 * 3.8 * 2 * 120 = 2736 for the phases):
//   none chosen: from 12.5 mm2 up, 16 mm2: (391.95 + 721.3536) * 3.2 = 3562.572 kWh -> 35.62572;
//                2736 + 2.5 * 120 = 3036
//   25 chosen:   the phase row: (391.95 + 455.28912) * 3.2 = 2711.165 kWh -> 27.11165; 2736 + 3.8 * 120 = 3192
//   50 chosen (a neutral raised by its harmonics): 522.72 * 0.463 = 242.01936 W,
//                (391.95 + 242.01936) * 3.2 = 2028.702 kWh -> 20.28702; 2736 + 7.3 * 120 = 3612
TEST_F(EficienciaTest, SeparateNeutralFromHalfThePhase) {
    const struct {
        float elegido;
        FilaEsperada fila;
    } casos[] = {{0, {25, 16, 3036, 35.625715f}}, {25, {25, 25, 3192, 27.111652f}}, {50, {25, 50, 3612, 20.287019f}}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.elegido);
        circuitoCuatroHilos();
        Insp::setSeccionIdeal(*calc_, 25);
        Insp::setSeccionNeutro(*calc_, caso.elegido);
        calc_->CalcularEficienciaEnergetica();
        EXPECT_EQ(calc_->get_DescripError(), "");
        EXPECT_EQ(calc_->get_LengthCollectionEfEnergetica(), 5);
        esperarFila(1, caso.fila);
    }
}

// A four-core cable is costed per cable, two of them in parallel here:
// COST = price * 2 * LCON (16: 9.6 * 2 * 120 = 2304; 25: 13.9 * 2 * 120 =
// 3336). Its neutral is its own core, the row's neutral section, whatever
// neutral the section calculation asked for: row 16 is the single-core row
// 16 above (42.95532); row 25 (3 x 25 + 16) has the 16 mm2 core,
// 1.38 ohm/km: (391.95 + 721.3536) * 3.2 * 0.01 = 35.62572 (with the phase
// row's 0.871 ohm/km it would be 27.11165, 24 % low).
TEST_F(EficienciaTest, FourWiresFourCoreCostsEachCable) {
    circuitoCuatroHilos("CU4");
    Insp::setSeccionNeutro(*calc_, 25);
    calc_->CalcularEficienciaEnergetica();
    EXPECT_EQ(calc_->get_DescripError(), "");
    esperarFilas({{16, 16, 2304, 42.955315f}, {25, 16, 3336, 35.625715f}});
}

// The neutral core's row missing from the circuit: the loop ends there (no
// figure from a resistance that is not the conductor's), the rows before it
// complete.
TEST_F(EficienciaTest, WithoutTheNeutralCoresRow) {
    circuitoCuatroHilos("CU4");
    ejecutar("UPDATE CORRIENTES_ADMISIBLES_NEW SET IdSeccion = 17 WHERE IdCable = 'CU4' AND IdSeccion = 16");
    Insp::setSeccionIdeal(*calc_, 17);
    calc_->CalcularEficienciaEnergetica();
    EXPECT_EQ(calc_->get_CodError(), 1000);
    EXPECT_EQ(calc_->get_DescripError(),
              "No existen valores de caída de tensión/resistencia/reactancia para el cable indicado en la base de "
              "datos.");
    EXPECT_FALSE(calc_->get_Resultado());
    EXPECT_EQ(calc_->get_LengthCollectionEfEnergetica(), 0);
    const auto& filas = Insp::objEficienciaEnergetica(*calc_);
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0], (Insp::Fila{17, 16}));
    EXPECT_TRUE(mensajes.empty());
}

// Pre-assembled family, single-core in the catalogue, three-phase supply,
// 300 m at 35 degC, 3000 h at 60 %, 0.1 per kWh, NCSL 1:
//   row 35: RCFC = 0.868 * 300 / 1000 = 0.2604 ohm, 3 * 100^2 * 0.2604 = 7812 W,
//           * 3000 * 0.6 / 1000 = 14061.6 kWh, COSEN = 14061.6 * 0.1 / 12 = 117.18;
//           COST = 2.95 * 300 = 885 (not 3 * 2.95 * 300)
//   row 50: RCFC = 0.641 * 0.3 = 0.1923, ENEFM = 30000 * 0.1923 * 1.8 = 10384.2, COSEN = 86.535;
//           COST = 3.33 * 300 = 999
// Three wires: the rows have no neutral.
TEST_F(EficienciaTest, BundleCostsOneCable) {
    Cls_Calc& c = *calc_;
    c.put_TipoCalculo(SEC_41);
    c.put_TipoInstalacion(IA);
    c.put_Alimentacion(CA3C);
    c.put_Cable("PRE1");
    c.put_Utilizacion("k");
    c.put_TAMB(35);
    c.put_IEAR(100);
    c.put_LCON(300);
    c.put_TUTIM(3000);
    c.put_FCAR(60);
    c.put_COKWH(0.1f);
    Insp::setSeccionIdeal(c, 35);
    c.CalcularEficienciaEnergetica();
    EXPECT_EQ(c.get_DescripError(), "");
    EXPECT_TRUE(c.get_Resultado());
    esperarFilas({{35, 0, 885, 117.18f}, {50, 0, 999, 86.535f}});
}

// A four-core row without a neutral core ends the loop: the rows before it
// are complete, the offending row keeps its section and neutral only, and
// the length reads 0 while the item getter still serves the complete rows.
TEST_F(EficienciaTest, RowWithoutNeutralOnFourWires) {
    circuitoCuatroHilos("CU4");
    ejecutar("UPDATE CORRIENTES_ADMISIBLES_NEW SET Neutro = 0 WHERE IdCable = 'CU4' AND IdSeccion = 25");
    Cls_Calc& c = *calc_;
    c.CalcularEficienciaEnergetica();
    EXPECT_EQ(c.get_CodError(), 1010);
    EXPECT_EQ(c.get_DescripError(), "La Sección 25 no tiene una Sección de Neutro mayor a cero.");
    EXPECT_FALSE(c.get_Resultado());
    EXPECT_EQ(c.get_LengthCollectionEfEnergetica(), 0);
    const auto& filas = Insp::objEficienciaEnergetica(c);
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[1], (Insp::Fila{25, 0}));
    // row 16 of FourWiresFourCoreCostsEachCable
    EXPECT_NEAR(c.get_ItemCollectionEfEnergetica(1, IT_COSTO_TOTAL), 2304, 1e-3);
    EXPECT_NEAR(c.get_ItemCollectionEfEnergetica(1, IT_COSTO_MENSUAL), 42.955315f, 1e-4);
    EXPECT_EQ(c.get_ItemCollectionEfEnergetica(2, IT_SECCION_EF), 0);
    EXPECT_EQ(c.get_DescripError(), "El índice indicado es mayor al permitido.");
}

// Separate neutral conductors do not take the catalogue's reduced neutral of
// the phase section: a row without one (CUZ 35) is computed with its own
// neutral, from 17.5 mm2 up: 25 mm2 (0.871 ohm/km, 3.8 per metre).
//   phases 7500 * 0.627 / 2 * 0.12 = 282.15 W, neutral 66^2 * 0.871 * 0.12 = 455.28912 W,
//   (282.15 + 455.28912) * 3.2 = 2359.805 kWh -> 23.59805; COST (3 * 5.2 * 2 + 3.8) * 120 = 4200
TEST_F(EficienciaTest, SeparateNeutralWithoutAReducedNeutralInTheCatalogue) {
    circuitoCuatroHilos("CUZ");
    Insp::setSeccionIdeal(*calc_, 35);
    calc_->CalcularEficienciaEnergetica();
    EXPECT_EQ(calc_->get_DescripError(), "");
    esperarFilas({{35, 25, 4200, 23.598052f},
                  // 50: neutral from 25 mm2 up, 25; (208.35 + 455.28912) * 3.2 = 2123.645 kWh
                  {50, 25, 5712, 21.236452f}});
}

// The neutral rule decides nothing without a fourth wire: a zero neutral is
// read and stored as it is.
TEST_F(EficienciaTest, WithoutAFourthWireAZeroNeutralDoesNotFail) {
    ejecutar("UPDATE CORRIENTES_ADMISIBLES_NEW SET Neutro = 0 WHERE IdAlimentacion = 'CA2C'");
    circuitoCuatroHilos();
    calc_->put_Alimentacion(CA2C);
    calc_->CalcularEficienciaEnergetica();
    EXPECT_EQ(calc_->get_CodError(), 0);
    ASSERT_EQ(calc_->get_LengthCollectionEfEnergetica(), 1);
    EXPECT_EQ(calc_->get_ItemCollectionEfEnergetica(1, IT_NEUTRO), 0);
}

// A row without a neutral conductor shows none and counts none, in its
// losses or its cost: a three-wire supply, a multi-core cable of fewer than
// four cores on a four-wire supply (its neutral would be a conductor of
// another cable, which the cable's price per metre does not include), and a
// catalogue row whose neutral column is empty. The circuit above, two
// conductors per phase (RCFC = 0.69 * 120 / 1000 = 0.0828 ohm on 16 mm2,
// 0.4355 * 0.12 = 0.05226 ohm on 25 mm2), 3.2 kWh a year per W of losses,
// 0.01 a month per kWh:
//   three phases, 16 mm2: 3 * 50^2 * 0.0828 = 621 W -> 1987.2 kWh, 19.872;
//                25 mm2: 7500 * 0.05226 = 391.95 W -> 1254.24 kWh, 12.5424
//   two wires, 16 mm2: 2 * 50^2 * 0.0828 = 414 W -> 1324.8 kWh, 13.248
// Costs: the three-core cable CU3 7.1 and 10.4 per metre, two per phase:
// 7.1 * 2 * 120 = 1704, 10.4 * 240 = 2496; the four-core CU4 9.6 * 240 =
// 2304, 13.9 * 240 = 3336; two single-core conductors 2 * 2.5 * 2 * 120 =
// 1200; CU1's three-phase row has no price. Row 16 of CU4 keeps its core (as
// in FourWiresFourCoreCostsEachCable).
TEST_F(EficienciaTest, RowsWithoutNeutral) {
    struct Caso {
        const char* nombre;
        const char* cable;
        std::int32_t alimentacion;
        const char* sql;
        std::vector<FilaEsperada> filas;
    };
    const Caso casos[] = {
        {"tripolar en cuatro hilos",
         "CU3",
         CA4C,
         "INSERT INTO CORRIENTES_ADMISIBLES_NEW (IdCable, IdInstalacion, IdAlimentacion, IdUtilizacion, IdFormaAgr, "
         "IdSeccion, CorrienteAdm, Resistencia, Reactancia, CaidaTension, Neutro, PrXM) VALUES "
         "('CU3', 'II', 'CA4C', 'B-A', 0, 16, 68, 1.38, 0.08, NULL, 16, 7.1), "
         "('CU3', 'II', 'CA4C', 'B-A', 0, 25, 89, 0.871, 0.08, NULL, 16, 10.4)",
         {{16, 0, 1704, 19.872f}, {25, 0, 2496, 12.5424f}}},
        {"tetrapolar sin neutro en el catálogo",
         "CU4",
         CA4C,
         "UPDATE CORRIENTES_ADMISIBLES_NEW SET Neutro = NULL WHERE IdCable = 'CU4' AND IdSeccion = 25",
         {{16, 16, 2304, 42.955315f}, {25, 0, 3336, 12.5424f}}},
        {"tres hilos", "CU1", CA3C, "", {{16, 0, 0, 19.872f}}},
        {"dos hilos, columna vacía",
         "CU1",
         CA2C,
         "UPDATE CORRIENTES_ADMISIBLES_NEW SET Neutro = NULL WHERE IdAlimentacion = 'CA2C'",
         {{16, 0, 1200, 13.248f}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        crearBase(kFilasFixture);
        ejecutar(kFilasEficiencia);
        if (*caso.sql) ejecutar(caso.sql);
        nuevoMotor();
        circuitoCuatroHilos(caso.cable);
        calc_->put_Alimentacion(caso.alimentacion);
        calc_->CalcularEficienciaEnergetica();
        EXPECT_EQ(calc_->get_DescripError(), "");
        EXPECT_TRUE(calc_->get_Resultado());
        esperarFilas(caso.filas);
        EXPECT_TRUE(mensajes.empty());
    }
}

// The loss energy by supply: two or three loaded conductors, the load current
// for direct current; single-core costs two or three conductors per phase
// count. Circuit: row 16 of CU1 (1.38 ohm/km), LCON 120, 4000 h at 80 %, 0.12
// per kWh; IEAR 50, I 48. Two conductors per phase halve the resistance once:
// RCFC = 0.69 * 120 / 1000 = 0.0828 ohm; one conductor: 0.1656 ohm.
TEST_F(EficienciaTest, EnergyAndCostBySupply) {
    struct Caso {
        std::int32_t alimentacion;
        std::int16_t ncsl;
        float costo;
        float costoPerdidas;
    } casos[] = {
        // 2 * 50^2 * 0.0828 = 414 W * 3200 h = 1324.8 kWh; COST 2 * 2.5 * 2 * 120 = 1200
        {CA2C, 2, 1200, 1324.8f * 0.12f / 12},
        // 2 * 48^2 * 0.0828 = 381.5424 W * 3200 h = 1220.936 kWh
        {CC2C, 2, 1200, 1220.93568f * 0.12f / 12},
        // 3 * 50^2 * 0.0828 = 621 W * 3200 h = 1987.2 kWh; price Null: no material cost
        {CA3C, 2, 0, 1987.2f * 0.12f / 12},
        // one conductor per phase: 3 * 50^2 * 0.1656 = 1242 W * 3200 h = 3974.4 kWh
        {CA3C, 1, 0, 3974.4f * 0.12f / 12},
        // and the neutral, no neutral chosen: from 8 mm2 up, 10 mm2 (1.83 ohm/km, 1.7 per metre):
        // + 66^2 * 1.83 * 0.12 = 956.5776 W, (1242 + 956.5776) * 3.2 = 7035.4483 kWh;
        // COST (3 * 2.5 + 1.7) * 120 = 1104
        {CA4C, 1, 1104, 7035.4483f * 0.12f / 12},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.alimentacion) + " NCSL " + std::to_string(caso.ncsl));
        circuitoCuatroHilos();
        calc_->put_Alimentacion(caso.alimentacion);
        calc_->put_NCSL(caso.ncsl);
        calc_->CalcularEficienciaEnergetica();
        EXPECT_EQ(calc_->get_DescripError(), "");
        ASSERT_GE(calc_->get_LengthCollectionEfEnergetica(), 1);
        EXPECT_FLOAT_EQ(calc_->get_ItemCollectionEfEnergetica(1, IT_SECCION_EF), 16);
        EXPECT_NEAR(calc_->get_ItemCollectionEfEnergetica(1, IT_COSTO_TOTAL), caso.costo, 1e-3);
        EXPECT_NEAR(calc_->get_ItemCollectionEfEnergetica(1, IT_COSTO_MENSUAL), caso.costoPerdidas,
                    2e-6 * caso.costoPerdidas);
    }
}

// The load factor is a percentage of full load, the hours of use and the
// price of energy scale the cost of the losses only.
TEST_F(EficienciaTest, LoadFactorHoursAndPrice) {
    circuitoCuatroHilos();
    calc_->put_Alimentacion(CA3C);
    // Full load every hour of the year: 621 W * 8760 h = 5439.96 kWh, * 0.12 / 12 = 54.3996 a month.
    calc_->put_FCAR(100);
    calc_->put_TUTIM(8760);
    calc_->CalcularEficienciaEnergetica();
    EXPECT_NEAR(calc_->get_ItemCollectionEfEnergetica(1, IT_COSTO_MENSUAL), 54.3996, 1e-4);
    // 80 % is four fifths of it; 0.8 % a hundredth of that.
    calc_->put_FCAR(80);
    calc_->CalcularEficienciaEnergetica();
    EXPECT_NEAR(calc_->get_ItemCollectionEfEnergetica(1, IT_COSTO_MENSUAL), 43.51968, 1e-4);
    calc_->put_FCAR(0.8);
    calc_->CalcularEficienciaEnergetica();
    EXPECT_NEAR(calc_->get_ItemCollectionEfEnergetica(1, IT_COSTO_MENSUAL), 0.4351968, 1e-6);
    calc_->put_TUTIM(0);
    calc_->CalcularEficienciaEnergetica();
    EXPECT_EQ(calc_->get_ItemCollectionEfEnergetica(1, IT_COSTO_MENSUAL), 0);
    EXPECT_FLOAT_EQ(calc_->get_ItemCollectionEfEnergetica(1, IT_COSTO_TOTAL), 0);  // price Null
    circuitoCuatroHilos();
    calc_->put_COKWH(0);
    calc_->CalcularEficienciaEnergetica();
    EXPECT_EQ(calc_->get_ItemCollectionEfEnergetica(5, IT_COSTO_MENSUAL), 0);
    // row 70 of ThreePhasesAndNeutralSingleCore
    EXPECT_FLOAT_EQ(calc_->get_ItemCollectionEfEnergetica(5, IT_COSTO_TOTAL), 7896);
}

// The losses do not depend on the ambient: the catalogue's resistance is that
// of the conductor at its highest temperature in service, so neither the air
// (also 15 degC higher for channels and galleries) nor the ground temperature
// scales it, and no temperature table is read.
TEST_F(EficienciaTest, TheLossesDoNotDependOnTheAmbient) {
    struct Caso {
        std::int32_t tipo;
        std::int32_t instalacion;
        const char* utilizacion;
        std::int16_t tamb;
        double r;  // ohm/km of the row
    } casos[] = {
        {SEC_46, II, "A", 30, 1.38},   {SEC_46, II, "A", 40, 1.38},    // the table's factor there is 0.87
        {SEC_44, IE, "I", 40, 1.38},   {SEC_211, IA, "A", 30, 0.871},  // 45 degC: 0.79
        {SEC_215, IE, "E", 30, 0.871},                                 // ground at 25 degC: 0.95
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.tipo) + " " + std::to_string(caso.tamb));
        nuevoMotor();
        Cls_Calc& c = *calc_;
        c.put_DebugFile(SI);
        c.put_TipoCalculo(caso.tipo);
        c.put_TipoInstalacion(caso.instalacion);
        c.put_Alimentacion(CA3C);
        c.put_Cable("CU1");
        c.put_Utilizacion(caso.utilizacion);
        c.put_TAMB(caso.tamb);
        c.put_TTER(25);
        c.put_IEAR(50);
        c.put_NCSL(1);
        c.put_LCON(100);
        c.put_TUTIM(1200);
        c.put_FCAR(100);
        c.put_COKWH(1);
        Insp::setSeccionIdeal(c, 16);
        c.CalcularEficienciaEnergetica();
        EXPECT_EQ(c.get_DescripError(), "");
        EXPECT_EQ(c.get_TextoFileDebug().find("Temperatura"), std::string::npos);
        // COSEN = 3 * IEAR^2 * R * LCON / 1000 W * 1200 h * 100 % / 1000 kWh * 1 / 12
        //       = 7500 * R * 0.1 * 0.1 = 75 * R
        EXPECT_NEAR(c.get_ItemCollectionEfEnergetica(1, IT_COSTO_MENSUAL), 75 * caso.r, 2e-6 * 75 * caso.r);
    }
}

// Without a full section calculation on the object nothing is computed, and
// no trace file is written.
TEST_F(EficienciaTest, WithoutAnElectricalCalculation) {
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    c.CalcularEficienciaEnergetica();
    EXPECT_EQ(c.get_CodError(), 1000);
    EXPECT_EQ(c.get_DescripError(), kSinCalculo);
    EXPECT_FALSE(c.get_Resultado());
    EXPECT_EQ(c.get_LengthCollectionEfEnergetica(), 0);
    EXPECT_EQ(leerArchivo("Paso a Paso.dbg"), "");
}

// A grouping-only run clears the chosen section, so the next efficiency call
// refuses; earlier rows are emptied by that call.
TEST_F(EficienciaTest, GroupingOnlyClearsTheChosenSection) {
    circuitoCuatroHilos();
    calc_->CalcularEficienciaEnergetica();
    ASSERT_EQ(calc_->get_LengthCollectionEfEnergetica(), 5);
    calc_->CalcularSecciones(true);
    calc_->CalcularEficienciaEnergetica();
    EXPECT_EQ(calc_->get_CodError(), 1000);
    EXPECT_EQ(calc_->get_LengthCollectionEfEnergetica(), 0);
}

// No row from the chosen section up: no rows, no error, no success.
TEST_F(EficienciaTest, WithoutCandidateRows) {
    circuitoCuatroHilos();
    Insp::setSeccionIdeal(*calc_, 120);
    calc_->CalcularEficienciaEnergetica();
    EXPECT_EQ(calc_->get_CodError(), 0);
    EXPECT_EQ(calc_->get_DescripError(), "");
    EXPECT_FALSE(calc_->get_Resultado());
    EXPECT_EQ(calc_->get_LengthCollectionEfEnergetica(), 0);
}

// A query that cannot run: code 1001, the statement in "ErrorDll.txt", the
// trace closed and written. The rows' query fails at once, or on the row of
// a neutral conductor it reads with them: a four-core cable's core (the
// 16 mm2 core of the 25 mm2 row) or a separate neutral from half the phase
// section up (10 mm2 for 16 mm2), whose resistance cannot be read.
TEST_F(EficienciaTest, DatabaseFailure) {
    struct Caso {
        const char* nombre;
        const char* sql;
        const char* cable;
        float seccion;
        const char* consulta;  // part of the failed statement
    } casos[] = {
        {"filas", "DROP TABLE CORRIENTES_ADMISIBLES_NEW", "CU1", 16, "SELECT TOP 5"},
        {"núcleo neutro",
         "ALTER TABLE CORRIENTES_ADMISIBLES_NEW RENAME COLUMN Resistencia TO ResistenciaTabla;"
         "ALTER TABLE CORRIENTES_ADMISIBLES_NEW ADD COLUMN Resistencia REAL GENERATED ALWAYS AS"
         " (CASE WHEN IdCable = 'CU4' AND IdSeccion = 16 THEN json('x') ELSE ResistenciaTabla END) VIRTUAL;",
         "CU4", 25, "LEFT JOIN CORRIENTES_ADMISIBLES_NEW N"},
        // the separate neutral's rows: its 10 mm2 row, below the phase rows
        {"conductor neutro",
         "ALTER TABLE CORRIENTES_ADMISIBLES_NEW RENAME COLUMN Resistencia TO ResistenciaTabla;"
         "ALTER TABLE CORRIENTES_ADMISIBLES_NEW ADD COLUMN Resistencia REAL GENERATED ALWAYS AS"
         " (CASE WHEN IdCable = 'CU1' AND IdSeccion = 10 THEN json('x') ELSE ResistenciaTabla END) VIRTUAL;",
         "CU1", 16, "LEFT JOIN CORRIENTES_ADMISIBLES_NEW N"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        crearBase(kFilasFixture);
        ejecutar(kFilasEficiencia);
        ejecutar(caso.sql);
        nuevoMotor();
        circuitoCuatroHilos(caso.cable);
        Insp::setSeccionIdeal(*calc_, caso.seccion);
        calc_->put_DebugFile(SI);
        calc_->CalcularEficienciaEnergetica();
        EXPECT_EQ(calc_->get_CodError(), 1001);
        EXPECT_EQ(calc_->get_DescripError(), "Ha ocurrido un error al acceder a la Base de Datos.");
        EXPECT_EQ(calc_->get_LengthCollectionEfEnergetica(), 0);
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].title, "Corvana - Acceso Base de Datos");
        EXPECT_NE(leerArchivo("ErrorDll.txt").find(caso.consulta), std::string::npos);
        EXPECT_NE(leerArchivo("Paso a Paso.dbg").find("FIN CALCULO EFICIENCIA ENERGETICA"), std::string::npos);
    }
}

// A value the formulas cannot use ends the method as a failure: the message,
// code 1002, no rows, the trace written.
TEST_F(EficienciaTest, ACalculationErrorEndsTheMethod) {
    struct Caso {
        const char* sql;
        std::int16_t ncsl;
        std::int16_t ncsn;
        const char* descripcion;
    } casos[] = {
        {"UPDATE CORRIENTES_ADMISIBLES_NEW SET Resistencia = NULL WHERE IdSeccion = 25", 2, 1, "Uso no válido de Null"},
        // the separate neutral's row (10 mm2 for 16 mm2)
        {"UPDATE CORRIENTES_ADMISIBLES_NEW SET Resistencia = NULL WHERE IdSeccion = 10", 2, 1, "Uso no válido de Null"},
        // Parallel conductors of a zero resistance: 1 / (n * (1 / 0)).
        {"UPDATE CORRIENTES_ADMISIBLES_NEW SET Resistencia = 0 WHERE IdSeccion = 16", 2, 1, "División por cero"},
        // and of the neutral: the 10 mm2 conductor of the 16 mm2 row
        {"UPDATE CORRIENTES_ADMISIBLES_NEW SET Resistencia = 0 WHERE IdSeccion = 10", 1, 2, "División por cero"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.sql);
        crearBase(kFilasFixture);
        ejecutar(kFilasEficiencia);
        ejecutar(caso.sql);
        nuevoMotor();
        circuitoCuatroHilos();
        calc_->put_NCSL(caso.ncsl);
        calc_->put_NCSN(caso.ncsn);
        calc_->put_DebugFile(SI);
        calc_->CalcularEficienciaEnergetica();
        EXPECT_EQ(calc_->get_CodError(), 1002);
        EXPECT_EQ(calc_->get_DescripError(),
                  std::string("Ha ocurrido un error inesperado durante el cálculo: ") + caso.descripcion + ".");
        EXPECT_FALSE(calc_->get_Resultado());
        EXPECT_EQ(Insp::objEficienciaEnergetica(*calc_).size(), 1u);
        EXPECT_EQ(calc_->get_LengthCollectionEfEnergetica(), 0);
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text,
                  std::string("Ha ocurrido el siguiente Error:") + CR + "\"" + caso.descripcion + "\".");
        EXPECT_NE(leerArchivo("Paso a Paso.dbg").find("FIN CALCULO EFICIENCIA ENERGETICA"), std::string::npos);
    }
}

// The trace of one row, line by line, and two calls appended to the trace the
// object already holds.
TEST_F(EficienciaTest, Trace) {
    circuitoCuatroHilos();
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    c.put_NCSN(2);
    c.put_I(100);
    c.put_I3AR(0);
    c.put_I9AR(0);
    Insp::setSeccionNeutro(c, 16);
    ejecutar("DELETE FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'CU1' AND IdSeccion > 16");
    c.CalcularEficienciaEnergetica();
    ASSERT_EQ(c.get_DescripError(), "");
    const std::string esperado =
        std::string("CALCULO EFICIENCIA ENERGETICA") + CR + std::string(29, '=') + CR + CR +
        // with each row, the row of its neutral conductor: a four-core
        // cable's own core, or the first section from half the phase section
        // and from the chosen neutral up
        "Búsqueda Secciones - QueryDB --> SELECT TOP 5 A.IdSeccion AS Seccion_Id,A.Neutro AS Seccion_Neutro,"
        "A.Resistencia,IIF(ISNULL(A.PrXM),0,A.PrXM) AS Precio_Seccion,B.Grupo_Id,B.Cable_Polos,"
        "N.IdSeccion AS Neutro_Conductor,N.Resistencia AS Resistencia_Neutro,IIF(ISNULL(N.PrXM),0,N.PrXM) AS "
        "Precio_Neutro FROM (CORRIENTES_ADMISIBLES_NEW A INNER JOIN CABLES B ON A.IdCable = B.Cable_Id) LEFT JOIN "
        "CORRIENTES_ADMISIBLES_NEW N ON N.IdCable = A.IdCable AND N.IdInstalacion = A.IdInstalacion AND "
        "N.IdAlimentacion = A.IdAlimentacion AND RIGHT(N.IdUtilizacion,1) = RIGHT(A.IdUtilizacion,1) AND "
        "N.IdFormaAgr = A.IdFormaAgr AND N.IdSeccion = IIF(B.Cable_Polos = 4,A.Neutro,"
        "(SELECT MIN(M.IdSeccion) FROM CORRIENTES_ADMISIBLES_NEW M WHERE M.IdCable = A.IdCable AND "
        "M.IdInstalacion = A.IdInstalacion AND M.IdAlimentacion = A.IdAlimentacion AND "
        "RIGHT(M.IdUtilizacion,1) = RIGHT(A.IdUtilizacion,1) AND M.IdFormaAgr = A.IdFormaAgr AND "
        "M.IdSeccion >= A.IdSeccion / 2 AND M.IdSeccion >= 16)) WHERE A.IdCable = 'CU1' AND "
        "A.IdInstalacion = 'II' AND A.IdAlimentacion = 'CA4C' AND RIGHT(A.IdUtilizacion,1) = 'A' AND "
        "A.IdFormaAgr = 0 AND A.IdSeccion >= 16 ORDER BY A.IdSeccion" +
        CR + "Alimentación CA4C - Calculo INAR" + CR +
        "INAR = RaízCuadrada(((0.25 * I) ^ 2) + ((3 * I3AR * I / 100) ^ 2) + ((3 * I9AR * I / 100) ^ 2)) --> "
        "I = 100 I3AR = 0 I9AR = 0 INAR = 25" +
        CR + "Eficiencia Energética Sección 16" + CR +
        // the first section from the larger of the chosen 16 mm2 and 8 mm2
        "Neutro Separado = Primera Sección >= Mayor(SENN, SEN / 2) --> SENN = 16 SEN / 2 = 8 Sección = 16" + CR +
        "Sección Neutro --> 16" + CR +
        "Resistencia Modificada por 2 Subconductores --> Resistencia = 1,38 1/R = 1 / (2 * (1 / 1,38)) = 0,69" + CR +
        "Resistencia Neutro Modificada por 2 Subconductores Neutro --> Resistencia = 1,38 1/R = 1 / (2 * (1 / "
        "1,38)) = 0,69" +
        // 0.69 * 120 / 1000 = 0.0828 ohm for a phase and for the neutral
        CR + "RCFC = R * LCON / 1000 --> R = 0,69 LCON = 120 RCFC = 0,0828" + CR +
        "RCNC = RN * LCON / 1000 --> RN = 0,69 RCNC = 0,0828" + CR +
        // 3 * 50^2 * 0.0828 = 621 W, * 4000 h * 0.8 / 1000 = 1987.2 kWh
        "ENEMF = 3 * RCFC * IEAR ^ 2 * TUTIM * (FCAR / 100) / 1000 --> IEAR = 50 TUTIM = 4000 FCAR = 80 "
        "ENEMF = 1987,2" +
        CR +
        // 25^2 * 0.0828 * 3.2 = 165.6 kWh; 1987.2 + 165.6 = 2152.8
        "ENENM = RCNC * INAR ^ 2 * TUTIM * (FCAR / 100) / 1000 --> 165,6 ** ENEFM = ENEFM + ENENM --> 2152,8" + CR +
        "COST = (3 * COSUF * NSCL + COSUN * NSCN) * LCON --> COSUN = 2,5 NSCN = 2 COSUF = 2,5 NSCL = 2 LCON = 120 "
        "COST = 2400" +
        // 2152.8 * 0.12 / 12 = 21.528 a month
        CR + "COSEN = ENEFM * COKWH / 12 --> ENEFM = 2152,8 COKWH = 0,12 COSEN = 21,528" + CR + CR +
        "FIN CALCULO EFICIENCIA ENERGETICA" + CR + std::string(33, '=') + CR + CR + CR;
    EXPECT_EQ(c.get_TextoFileDebug(), esperado);
    EXPECT_EQ(leerArchivo("Paso a Paso.dbg"), cp1252(esperado) + "\r\n");

    // A second call appends its block to the first.
    c.CalcularEficienciaEnergetica();
    EXPECT_EQ(c.get_TextoFileDebug(), esperado + esperado);
    EXPECT_EQ(leerArchivo("Paso a Paso.dbg"), cp1252(esperado + esperado) + "\r\n");

    // With the trace off the text is emptied.
    c.put_DebugFile(NO);
    c.CalcularEficienciaEnergetica();
    EXPECT_EQ(c.get_TextoFileDebug(), "");
}

// The trace lines of the other cost and loss forms, and of a neutral core
// with its own row.
TEST_F(EficienciaTest, TraceOfOneCableCostAndDirectCurrent) {
    Cls_Calc& c = *calc_;
    circuitoCuatroHilos("CU4");
    c.put_DebugFile(SI);
    c.CalcularEficienciaEnergetica();
    // 9.6 * 2 * 120 = 2304
    EXPECT_NE(c.get_TextoFileDebug().find(
                  std::string("COST = COSUF * NSCL * LCON --> COSUF = 9,6 NSCL = 2 LCON = 120 COST = 2304") + CR),
              std::string::npos);
    // The neutral cores' rows come with the rows: no query of their own
    // after INAR.
    EXPECT_NE(c.get_TextoFileDebug().find(std::string("I9AR = 20 INAR = 66") + CR + "Eficiencia Energética Sección 16" +
                                          CR + "Sección Neutro --> 16" + CR),
              std::string::npos)
        << c.get_TextoFileDebug();
    // Row 25's 16 mm2 core: 1.38 * 120 / 1000 = 0.1656 ohm.
    EXPECT_NE(c.get_TextoFileDebug().find(
                  std::string("Eficiencia Energética Sección 25") + CR + "Sección Neutro --> 16" + CR +
                  "Resistencia Modificada por 2 Subconductores --> Resistencia = 0,871 1/R = 1 / (2 * (1 / 0,871)) = "
                  "0,4355" +
                  CR + "Resistencia Neutro Sección 16 --> 1,38" + CR +
                  "RCFC = R * LCON / 1000 --> R = 0,4355 LCON = 120 RCFC = 0,05226" + CR +
                  "RCNC = RN * LCON / 1000 --> RN = 1,38 RCNC = 0,1656" + CR),
              std::string::npos)
        << c.get_TextoFileDebug();
    circuitoCuatroHilos();
    c.put_Alimentacion(CC2C);
    c.CalcularEficienciaEnergetica();
    const std::string traza = c.get_TextoFileDebug();
    // 2 * 48^2 * 0.0828 = 381.5424 W * 3200 h = 1220.936 kWh
    EXPECT_NE(traza.find("ENEMF = 2 * RCFC * I ^ 2 * TUTIM * (FCAR / 100) / 1000 --> i = 48 TUTIM = 4000 FCAR = 80 "
                         "ENEMF = 1220,936"),
              std::string::npos)
        << traza;
    EXPECT_NE(traza.find("COST = 2 * COSUF * NSCL * LCON --> COSUF = 2,5 NSCL = 2 LCON = 120 COST = 1200"),
              std::string::npos);
}

// The section rows and the section results survive the efficiency call, the
// remarks do not.
TEST_F(EficienciaTest, KeepsTheSectionRows) {
    circuitoCuatroHilos();
    Cls_Calc& c = *calc_;
    Insp::objSecciones(c) = {{16, 50, 60, 1, 0}, {16, 39, 60, 0, 0}};
    Insp::setObservaciones(c, "nota");
    c.CalcularEficienciaEnergetica();
    EXPECT_EQ(c.get_LengthCollection(), 1);
    EXPECT_EQ(c.get_SeccionIdeal(), 16);
    EXPECT_EQ(c.get_ObservacionesAdicionales(), "");
}

}  // namespace

namespace {

// The shipped catalogue: the schema and every row file in name order, as the
// build assembles Cables.db.
std::string filasDelCatalogo() {
    std::vector<std::filesystem::path> archivos;
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(TARVIX_SOURCE_DIR) / "data" / "cables" / "rows"))
        if (e.path().extension() == ".sql") archivos.push_back(e.path());
    std::sort(archivos.begin(), archivos.end());
    std::string sql;
    for (const auto& p : archivos) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        sql += s.str() + "\n";
    }
    return sql;
}

class CalculoCompletoTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        crearBase(filasDelCatalogo());
    }
};

// The overhead low-voltage road from start to end on the shipped catalogue:
// the section calculation of a pre-assembled bundle with neutral, then the
// efficiency comparison from the chosen section, then the mechanics of a span
// of that bundle. The efficiency rows are recomputed here from the
// catalogue's own rows.
TEST_F(CalculoCompletoTest, SectionsEfficiencyAndMechanicsOfABundle) {
    Cls_Calc& c = *calc_;
    haz_preensamblado::Entradas(c);
    c.put_I3AR(20);
    c.put_I9AR(5);
    c.put_TAMB(35);
    c.CalcularSecciones();
    ASSERT_EQ(c.get_DescripError(), "");
    ASSERT_TRUE(c.get_Resultado());
    const float elegida = c.get_SeccionIdeal();
    ASSERT_GT(elegida, 0);

    c.put_FCAR(70);
    c.put_TUTIM(3000);
    c.put_COKWH(0.15f);
    c.CalcularEficienciaEnergetica();
    ASSERT_EQ(c.get_DescripError(), "");
    EXPECT_TRUE(c.get_Resultado());
    EXPECT_GE(c.get_LengthCollection(), 1);

    // The catalogue rows from the chosen section up, and the resistance of the
    // bundle's neutral, its 50 mm2 row.
    tdb::Connection con;
    tdb::Error err;
    ASSERT_TRUE(con.open(dir_ / "Cables.db", tdb::OpenMode::ReadOnly, &err)) << err.text;
    tdb::Recordset rs;
    ASSERT_TRUE(
        con.query("SELECT Resistencia FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'PEE3X' AND "
                  "IdInstalacion = 'IA' AND IdAlimentacion = 'CA4C' AND IdUtilizacion = 'B-K' AND IdSeccion = 50",
                  {}, rs, &err));
    ASSERT_EQ(rs.recordCount(), 1);
    const double resNeutro = static_cast<float>(rs.get("Resistencia").toDouble());
    ASSERT_TRUE(
        con.query("SELECT IdSeccion, Neutro, Resistencia, PrXM FROM CORRIENTES_ADMISIBLES_NEW "
                  "WHERE IdCable = 'PEE3X' AND IdInstalacion = 'IA' AND IdAlimentacion = 'CA4C' AND "
                  "IdUtilizacion = 'B-K' AND IdSeccion >= ? ORDER BY IdSeccion",
                  {tdb::Value(static_cast<double>(elegida))}, rs, &err));
    const long n = std::min(rs.recordCount(), 5L);
    ASSERT_EQ(c.get_LengthCollectionEfEnergetica(), n);
    // INAR = sqrt((0.25 * 90)^2 + (3 * 0.20 * 90)^2 + (3 * 0.05 * 90)^2) = sqrt(3604.5) = 60.04 -> 60
    const double inar = 60;
    rs.moveFirst();
    for (std::int16_t r = 1; r <= n; ++r, rs.moveNext()) {
        SCOPED_TRACE(r);
        const double sen = rs.get("IdSeccion").toDouble();
        const double senn = rs.get("Neutro").toDouble();
        const double res = static_cast<float>(rs.get("Resistencia").toDouble());
        const double precio = static_cast<float>(rs.get("PrXM").toDouble());
        if (r == 1) {
            EXPECT_EQ(sen, elegida);
        }
        EXPECT_EQ(c.get_ItemCollectionEfEnergetica(r, IT_SECCION_EF), sen);
        EXPECT_EQ(c.get_ItemCollectionEfEnergetica(r, IT_NEUTRO), senn);
        // The bundle is one cable: its price per metre times the length.
        EXPECT_NEAR(c.get_ItemCollectionEfEnergetica(r, IT_COSTO_TOTAL), precio * 150, 1e-5 * precio * 150);
        // Phases and neutral of the bundle, each R * 150 m / 1000 ohm with its
        // own conductor's R: the neutral is the 50 mm2 conductor on every row.
        EXPECT_EQ(senn, 50);
        const double kwh = (90.0 * 90 * 3 * res + inar * inar * resNeutro) * 150 / 1000 * 3000 * 0.7 / 1000;
        EXPECT_NEAR(c.get_ItemCollectionEfEnergetica(r, IT_COSTO_MENSUAL), kwh * 0.15 / 12, 1e-5 * kwh * 0.15 / 12);
    }

    // The mechanics of a 40 m span of the chosen bundle in zone A.
    c.put_SEN_CM(elegida);
    c.put_ALUM(0);
    c.put_ZONA(a);
    c.put_VANO(40);
    c.put_HSQP(0);
    c.put_TIRO(350);
    c.put_ALFA(30);
    c.CaculoMecanico();
    EXPECT_EQ(c.get_DescripError(), "");
    ASSERT_EQ(c.get_LengthCollectionCalculoMecanico(), 8);
    for (std::int16_t r = 1; r <= 5; ++r) {
        EXPECT_GT(c.get_ItemCollectionCalculoMecanico(r, IT_TIRO), 0);
        EXPECT_GT(c.get_ItemCollectionCalculoMecanico(r, IT_FLECHA), 0);
    }
    EXPECT_GT(c.get_TSOP(), 0);
    EXPECT_FLOAT_EQ(c.get_RIEN(), 2 * c.get_TSOP());
    // The efficiency rows and the section rows survive the mechanics.
    EXPECT_EQ(c.get_LengthCollectionEfEnergetica(), n);
    EXPECT_EQ(c.get_SeccionIdeal(), elegida);
}

}  // namespace

namespace {

// A three-phase circuit of three single-core copper XLPE cables in embedded
// conduit on the shipped catalogue (60 A, 100 m, 380 V, 3 % admissible drop,
// 10 kA cleared in 0.5 s), checked against a walk done here by hand over the
// catalogue's own rows: the first section whose tabulated current carries
// 60 A, then the first from there whose drop K x DUTSE x I x L / (10 x UA)
// with K = 0.866 stays within 3 %, then the first from there that withstands
// S = I x sqrt(t) / k. With the catalogue as written: 10 mm2 carries 66 A,
// 16 mm2 drops 4.02 % and 25 mm2 2.55 %, and k = 143 asks for 49.4 mm2, so
// the short circuit raises the section to 50 mm2.
TEST_F(CalculoCompletoTest, AThreePhaseCircuitInConduitCheckedByHand) {
    Cls_Calc& c = *calc_;
    c.put_TipoCalculo(SEC_46);
    c.put_TipoInstalacion(II);
    c.put_Alimentacion(CA3C);
    c.put_Cable("ORQ1C");
    c.put_Utilizacion("A");
    c.put_UA(380);
    c.put_I(60);
    c.put_IEAR(60);
    c.put_FP(85);
    c.put_LCON(100);
    c.put_DUL(3);
    c.put_TAMB(30);
    c.put_NCSL(1);
    c.put_NCSN(1);
    c.put_ICC(10);
    c.put_TPRO(500);
    c.put_AsignacionLinea(LLC);
    c.CalcularSecciones();
    ASSERT_EQ(c.get_DescripError(), "");
    ASSERT_TRUE(c.get_Resultado());

    tdb::Connection con;
    tdb::Error err;
    ASSERT_TRUE(con.open(dir_ / "Cables.db", tdb::OpenMode::ReadOnly, &err)) << err.text;
    tdb::Recordset rs;
    ASSERT_TRUE(
        con.query("SELECT Factor_Ct FROM CORRECCION_POR_TEMPERATURA WHERE Instalacion_Id = 'II' AND "
                  "Temperatura = 30",
                  {}, rs, &err));
    const double fcta = rs.recordCount() > 0 ? static_cast<float>(rs.get("Factor_Ct").toDouble()) : 1.0;
    ASSERT_TRUE(
        con.query("SELECT Factor_K FROM FACTOR_CORTO_CIRCUITO WHERE Conductor_Id = 'Cu' AND "
                  "Aislacion_Id = 'XLPE'",
                  {}, rs, &err));
    ASSERT_EQ(rs.recordCount(), 1);
    const double k = rs.get("Factor_K").toDouble();
    ASSERT_TRUE(
        con.query("SELECT IdSeccion, CorrienteAdm, CaidaTension FROM CORRIENTES_ADMISIBLES_NEW "
                  "WHERE IdCable = 'ORQ1C' AND IdInstalacion = 'II' AND IdAlimentacion = 'CA3C' AND "
                  "IdUtilizacion = 'B-A' AND IdFormaAgr = 0 ORDER BY IdSeccion",
                  {}, rs, &err));
    struct Fila {
        double seccion, corriente, dutse;
    };
    std::vector<Fila> filas;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        filas.push_back(
            {rs.get("IdSeccion").toDouble(), rs.get("CorrienteAdm").toDouble(), rs.get("CaidaTension").toDouble()});
    ASSERT_FALSE(filas.empty());

    // The three walks, each from the section the one before reached.
    auto caida = [](double dutse) { return dutse * 0.866 * 60 * 100 / (10 * 380); };
    std::size_t i = 0;
    while (i < filas.size() && std::nearbyint(filas[i].corriente * fcta) < 60) ++i;
    ASSERT_LT(i, filas.size());
    const double porCorriente = filas[i].seccion;
    while (i < filas.size() && caida(filas[i].dutse) > 3) ++i;
    ASSERT_LT(i, filas.size());
    const double porCaida = filas[i].seccion;
    const double secc = 1000 * 10 * std::sqrt(0.5) / k;
    while (i < filas.size() && filas[i].seccion < secc) ++i;
    ASSERT_LT(i, filas.size());
    const double elegida = filas[i].seccion;

    EXPECT_NEAR(c.get_CortoCircuito(), secc, 1e-4);
    EXPECT_EQ(c.get_SeccionIdeal(), elegida);
    EXPECT_EQ(c.get_ResultadoSeccion(), elegida != porCaida        ? "CortoCircuito"
                                        : porCaida != porCorriente ? "Caída de Tensión"
                                                                   : "Intensidad");
    // The ideal row: its corrected current and its drop.
    std::int16_t ideal = 0;
    for (std::int16_t r = 1; r <= c.get_LengthCollection(); ++r)
        if (c.get_ItemCollectionSecciones(r, IT_SECCION_CE) == elegida) ideal = r;
    ASSERT_GT(ideal, 0);
    EXPECT_FLOAT_EQ(c.get_ItemCollectionSecciones(ideal, IT_CORRIENTE_ADMISIBLE),
                    static_cast<float>(filas[i].corriente * fcta));
    EXPECT_NEAR(c.get_ItemCollectionSecciones(ideal, IT_CAIDA_TENSION_REGIMEN), caida(filas[i].dutse), 1e-5);
    EXPECT_EQ(c.get_ItemCollectionSecciones(ideal, IT_CORRIENTE_EFICAZ_INSTALACION), 60);
    // A three-wire supply sizes no neutral.
    EXPECT_FALSE(c.get_SeccionNeutro());
}

// A four-core PVC cable 3 x 35 + 16 on the shipped catalogue (KLDQ4C in
// conduit, method B1) carrying 100 A with 30 % third harmonic, 100 m, 1000 h
// at full load, 1 per kWh; the rows' resistances (ohm/km) are those of
// data/cables/rows/30_CORRIENTES_ADMISIBLES_NEW.sql: 35 0.627 (neutral core
// 16: 1.376), 50 0.463 (25: 0.8699), 70 0.3207 (35: 0.627), 95 0.2309 (50:
// 0.463), 120 0.1831 (70: 0.3207).
//   INAR = sqrt((0.25 * 100)^2 + (3 * 30 * 100 / 100)^2) = sqrt(625 + 8100) = 93.41 -> 93
//   kWh a year = (3 * 100^2 * R + 93^2 * RN) * 100 / 1000 = 3000 R + 864.9 RN; COSEN = that / 12
//   35: 1881 + 1190.1024 = 3071.1024 -> 255.9252 (the phase row for the core: 201.9410, 21 % low)
//   50: 1389 + 752.37651 -> 178.44804;  70: 962.1 + 542.2923 -> 125.36603
//   95: 692.7 + 400.4487 -> 91.095725; 120: 549.3 + 277.37343 -> 68.889453
TEST_F(CalculoCompletoTest, TheReducedNeutralCoreWithItsOwnResistance) {
    Cls_Calc& c = *calc_;
    c.put_TipoCalculo(SEC_46);
    c.put_TipoInstalacion(II);
    c.put_Alimentacion(CA4C);
    c.put_Cable("KLDQ4C");
    c.put_Utilizacion("A");
    c.put_TAMB(40);
    c.put_I(100);
    c.put_IEAR(100);
    c.put_I3AR(30);
    c.put_I9AR(0);
    c.put_NCSL(1);
    c.put_NCSN(1);
    c.put_LCON(100);
    c.put_TUTIM(1000);
    c.put_FCAR(100);
    c.put_COKWH(1);
    Insp::setSeccionIdeal(c, 35);
    c.CalcularEficienciaEnergetica();
    ASSERT_EQ(c.get_DescripError(), "");
    const struct {
        float seccion, neutro, mensual;
    } filas[] = {
        {35, 16, 255.9252f}, {50, 25, 178.44804f}, {70, 35, 125.36603f}, {95, 50, 91.095725f}, {120, 70, 68.889453f}};
    ASSERT_EQ(c.get_LengthCollectionEfEnergetica(), 5);
    for (std::int16_t r = 1; r <= 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(c.get_ItemCollectionEfEnergetica(r, IT_SECCION_EF), filas[r - 1].seccion);
        EXPECT_EQ(c.get_ItemCollectionEfEnergetica(r, IT_NEUTRO), filas[r - 1].neutro);
        EXPECT_NEAR(c.get_ItemCollectionEfEnergetica(r, IT_COSTO_MENSUAL), filas[r - 1].mensual,
                    2e-6 * filas[r - 1].mensual);
    }
}

// Two four-core PVC cables 3 x 50 + 25 (ORQ4C in conduit, method B1) per
// phase on the shipped catalogue, 40 m, 200 A without harmonics (INAR =
// 0.25 * 200 = 50 A in the two neutral cores), 4000 h at 50 %, 0.12 per kWh.
// Every cable of the line is priced, and the losses are those of both, each
// path with its own conductors' resistance (ohm/km, the rows of
// data/cables/rows/30_CORRIENTES_ADMISIBLES_NEW.sql) halved by the pair:
//   phases W = 3 * 200^2 * (R / 2) * 40 / 1000 = 2400 R; neutral W = 50^2 * (RN / 2) * 0.04 = 50 RN
//   kWh a year = W * 4000 * 0.5 / 1000 = 2 W; COSEN = kWh * 0.12 / 12 = kWh / 100; COST = price * 2 * 40
//   50 (core 25):  2400 * 0.4935 + 50 * 0.927  = 1184.4 + 46.35   -> 2461.5 kWh,  24.615;   19.1 * 80 = 1528
//   70 (core 35):  2400 * 0.3417 + 50 * 0.6682 = 820.08 + 33.41   -> 1706.98 kWh, 17.0698;  26.1 * 80 = 2088
//   95 (core 50):  2400 * 0.2461 + 50 * 0.4935 = 590.64 + 24.675  -> 1230.63 kWh, 12.3063;  35.1 * 80 = 2808
//   120 (core 70): 2400 * 0.1951 + 50 * 0.3417 = 468.24 + 17.085  -> 970.65 kWh,  9.7065;   44.61 * 80 = 3568.8
//   150 (core 70): 2400 * 0.1581 + 50 * 0.3417 = 379.44 + 17.085  -> 793.05 kWh,  7.9305;   53.61 * 80 = 4288.8
TEST_F(CalculoCompletoTest, TwoFourCoreCablesPerPhaseCostBoth) {
    Cls_Calc& c = *calc_;
    c.put_TipoCalculo(SEC_46);
    c.put_TipoInstalacion(II);
    c.put_Alimentacion(CA4C);
    c.put_Cable("ORQ4C");
    c.put_Utilizacion("A");
    c.put_TAMB(30);
    c.put_I(200);
    c.put_IEAR(200);
    c.put_I3AR(0);
    c.put_I9AR(0);
    c.put_NCSL(2);
    c.put_NCSN(2);
    c.put_LCON(40);
    c.put_TUTIM(4000);
    c.put_FCAR(50);
    c.put_COKWH(0.12f);
    c.put_DebugFile(SI);
    Insp::setSeccionIdeal(c, 50);
    c.CalcularEficienciaEnergetica();
    ASSERT_EQ(c.get_DescripError(), "");
    const struct {
        float seccion, neutro, costo, kwh;
    } filas[] = {{50, 25, 1528, 2461.5f},
                 {70, 35, 2088, 1706.98f},
                 {95, 50, 2808, 1230.63f},
                 {120, 70, 3568.8f, 970.65f},
                 {150, 70, 4288.8f, 793.05f}};
    ASSERT_EQ(c.get_LengthCollectionEfEnergetica(), 5);
    for (std::int16_t r = 1; r <= 5; ++r) {
        SCOPED_TRACE(r);
        const auto& f = filas[r - 1];
        EXPECT_EQ(c.get_ItemCollectionEfEnergetica(r, IT_SECCION_EF), f.seccion);
        EXPECT_EQ(c.get_ItemCollectionEfEnergetica(r, IT_NEUTRO), f.neutro);
        EXPECT_NEAR(c.get_ItemCollectionEfEnergetica(r, IT_COSTO_TOTAL), f.costo, 2e-6 * f.costo);
        EXPECT_NEAR(c.get_ItemCollectionEfEnergetica(r, IT_COSTO_MENSUAL), f.kwh / 100, 2e-6 * f.kwh / 100);
    }
    // The year's energy as the trace states it, phases and neutral cores.
    EXPECT_NE(c.get_TextoFileDebug().find("ENEFM = ENEFM + ENENM --> 2461,5\r"), std::string::npos)
        << c.get_TextoFileDebug();
}

// Three single-core PVC conductors per circuit and a separate neutral
// (ORQ1C in conduit) on the shipped catalogue, 100 m, 100 A with 30 % third
// harmonic, 1200 h at full load, 1 per kWh, the chosen phase section 25 mm2
// and its neutral 16 mm2. Each row's neutral is the larger of the chosen
// 16 mm2 and the first section from half the row's phase section up (25:
// 12.5 -> 16, 35: 17.5 -> 25, 50: 25, 70: 35, 95: 47.5 -> 50); the row
// shows it (row 35 shows 25, where the catalogue's reduced neutral of 35 is
// 16), its losses take its resistance and its cost its price per metre.
// Rows (ohm/km, price per metre): 16 1.466 2.3, 25 0.927 3.2, 35 0.6682 4.2,
// 50 0.4935 5.7, 70 0.3417 7.7, 95 0.2461 10.2.
//   INAR = sqrt((0.25 * 100)^2 + (3 * 30 * 100 / 100)^2) = sqrt(8725) = 93.41 -> 93
//   W = 3 * 100^2 * R * 0.1 + 93^2 * RN * 0.1 = 3000 R + 864.9 RN; kWh = 1.2 W; COSEN = kWh / 12 = 0.1 W
//   COST = (3 * COSUF + COSUN) * 100
//   25: 2781 + 1267.9434 = 4048.9434 W -> 4858.7321 kWh, 404.89434; (9.6 + 2.3) * 100 = 1190
//   35: 2004.6 + 801.7623 = 2806.3623 W -> 3367.6348 kWh, 280.63623; (12.6 + 3.2) * 100 = 1580
//   50: 1480.5 + 801.7623 = 2282.2623 W -> 2738.7148 kWh, 228.22623; (17.1 + 3.2) * 100 = 2030
//   70: 1025.1 + 577.92618 = 1603.0262 W -> 1923.6314 kWh, 160.30262; (23.1 + 4.2) * 100 = 2730
//   95: 738.3 + 426.82815 = 1165.1282 W -> 1398.1538 kWh, 116.51282; (30.6 + 5.7) * 100 = 3630
// With a neutral of 50 mm2 chosen (its harmonics raised it) every row has
// it: row 25 costs (9.6 + 5.7) * 100 = 1530 and loses 2781 + 426.82815 W,
// 320.78282 a month.
TEST_F(CalculoCompletoTest, TheSeparateNeutralShownIsTheOneComputed) {
    Cls_Calc& c = *calc_;
    c.put_TipoCalculo(SEC_46);
    c.put_TipoInstalacion(II);
    c.put_Alimentacion(CA4C);
    c.put_Cable("ORQ1C");
    c.put_Utilizacion("A");
    c.put_TAMB(30);
    c.put_I(100);
    c.put_IEAR(100);
    c.put_I3AR(30);
    c.put_I9AR(0);
    c.put_NCSL(1);
    c.put_NCSN(1);
    c.put_LCON(100);
    c.put_TUTIM(1200);
    c.put_FCAR(100);
    c.put_COKWH(1);
    Insp::setSeccionIdeal(c, 25);
    Insp::setSeccionNeutro(c, 16);
    c.CalcularEficienciaEnergetica();
    ASSERT_EQ(c.get_DescripError(), "");
    const struct {
        float seccion, neutro, costo, mensual;
    } filas[] = {{25, 16, 1190, 404.89434f},
                 {35, 25, 1580, 280.63623f},
                 {50, 25, 2030, 228.22623f},
                 {70, 35, 2730, 160.30262f},
                 {95, 50, 3630, 116.51282f}};
    ASSERT_EQ(c.get_LengthCollectionEfEnergetica(), 5);
    for (std::int16_t r = 1; r <= 5; ++r) {
        SCOPED_TRACE(r);
        const auto& f = filas[r - 1];
        EXPECT_EQ(c.get_ItemCollectionEfEnergetica(r, IT_SECCION_EF), f.seccion);
        EXPECT_EQ(c.get_ItemCollectionEfEnergetica(r, IT_NEUTRO), f.neutro);
        EXPECT_NEAR(c.get_ItemCollectionEfEnergetica(r, IT_COSTO_TOTAL), f.costo, 2e-6 * f.costo);
        EXPECT_NEAR(c.get_ItemCollectionEfEnergetica(r, IT_COSTO_MENSUAL), f.mensual, 2e-6 * f.mensual);
    }

    Insp::setSeccionNeutro(c, 50);
    c.CalcularEficienciaEnergetica();
    ASSERT_EQ(c.get_DescripError(), "");
    ASSERT_EQ(c.get_LengthCollectionEfEnergetica(), 5);
    for (std::int16_t r = 1; r <= 5; ++r) EXPECT_EQ(c.get_ItemCollectionEfEnergetica(r, IT_NEUTRO), 50) << r;
    EXPECT_NEAR(c.get_ItemCollectionEfEnergetica(1, IT_COSTO_TOTAL), 1530, 2e-6 * 1530);
    EXPECT_NEAR(c.get_ItemCollectionEfEnergetica(1, IT_COSTO_MENSUAL), 320.78282, 2e-6 * 320.78);
}

// The comparison of a medium-voltage line, through the engine's interface
// as a caller of its own would run it: 21.6 on the shipped catalogue, OM33AI
// (single-core aluminium XLPE, 33 kV) in three single-way ducts, 200 A at
// 33 kV over 100 m, 2.5 K.m/W and 20 degrees: 120 mm2 carries 201 A. The
// catalogue's medium-voltage rows leave the neutral empty: a three-phase
// line without neutral, every row shows 0 and counts three conductors.
// 8760 h a year at 60 %, 0.1 per kWh; rows (ohm/km, price per metre):
// 120 0.3246 12.26, 150 0.2644 12.52, 185 0.2107 12.81, 240 0.1608 13.28,
// 300 0.1288 13.78.
//   W = 3 * 200^2 * R * 100 / 1000 = 12000 R; kWh = W * 8760 * 0.6 / 1000 = 63072 R;
//   COSEN = kWh * 0.1 / 12 = 525.6 R; COST = 3 * price * 100
//   120: 170.60976, 3678; 150: 138.96864, 3756; 185: 110.74392, 3843;
//   240: 84.51648, 3984; 300: 67.69728, 4134
TEST_F(CalculoCompletoTest, TheEfficiencyOfAMediumVoltageLine) {
    _Cls_Calc& m = *calc_;
    m.put_TipoCalculo(SEC_216);
    m.put_Cable("OM33AI");
    m.put_Alimentacion(CA3C);
    m.put_TipoInstalacion(IE);
    m.put_Utilizacion("F");
    m.put_UA(33000);
    m.put_FP(90);
    m.put_I(200);
    m.put_IEAR(200);
    m.put_TTER(20);
    m.put_RTER(250);
    m.put_LCON(100);
    m.put_DUL(5);
    m.put_ICC(10);
    m.put_ICCN(10);
    m.put_TPRO(100);
    m.put_TipoAgrupamiento(AE_03);
    m.put_AgrCables(1);
    m.put_AgrModoAE_03(AE03_EN_CONTACTO);
    m.put_AgrModoAE_04(AE04_TRES_TUBOS);
    m.CalcularSecciones(false);
    ASSERT_EQ(m.get_DescripError(), "");
    ASSERT_EQ(m.get_SeccionIdeal(), 120);

    m.put_FCAR(60);
    m.put_TUTIM(8760);
    m.put_COKWH(0.1f);
    m.CalcularEficienciaEnergetica();
    EXPECT_EQ(m.get_CodError(), 0);
    EXPECT_EQ(m.get_DescripError(), "");
    EXPECT_TRUE(m.get_Resultado());
    const struct {
        float seccion, costo, mensual;
    } filas[] = {{120, 3678, 170.60976f},
                 {150, 3756, 138.96864f},
                 {185, 3843, 110.74392f},
                 {240, 3984, 84.51648f},
                 {300, 4134, 67.69728f}};
    ASSERT_EQ(m.get_LengthCollectionEfEnergetica(), 5);
    for (std::int16_t r = 1; r <= 5; ++r) {
        SCOPED_TRACE(r);
        const auto& f = filas[r - 1];
        EXPECT_EQ(m.get_ItemCollectionEfEnergetica(r, IT_SECCION_EF), f.seccion);
        EXPECT_EQ(m.get_ItemCollectionEfEnergetica(r, IT_NEUTRO), 0);
        EXPECT_NEAR(m.get_ItemCollectionEfEnergetica(r, IT_COSTO_TOTAL), f.costo, 2e-6 * f.costo);
        EXPECT_NEAR(m.get_ItemCollectionEfEnergetica(r, IT_COSTO_MENSUAL), f.mensual, 2e-6 * f.mensual);
    }
    EXPECT_TRUE(mensajes.empty());
}

// The realistic line of LineaRealista.h, its rows checked against the hand
// computation there.
TEST_F(CalculoCompletoTest, ARealisticLineSavesTensAMonth) {
    Cls_Calc& c = *calc_;
    linea_realista::Entradas(c);
    c.CalcularSecciones();
    ASSERT_EQ(c.get_DescripError(), "");
    ASSERT_EQ(c.get_SeccionIdeal(), linea_realista::kSeccionElegida);

    linea_realista::Uso(c);
    c.CalcularEficienciaEnergetica();
    ASSERT_EQ(c.get_DescripError(), "");
    ASSERT_EQ(c.get_LengthCollectionEfEnergetica(), 5);
    const auto& filas = linea_realista::kFilas;
    for (std::int16_t r = 1; r <= 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(c.get_ItemCollectionEfEnergetica(r, IT_SECCION_EF), filas[r - 1].seccion);
        EXPECT_NEAR(c.get_ItemCollectionEfEnergetica(r, IT_COSTO_TOTAL), filas[r - 1].costo, 1e-3);
        EXPECT_NEAR(c.get_ItemCollectionEfEnergetica(r, IT_COSTO_MENSUAL), filas[r - 1].mensual, 1e-4);
    }
    const float ahorro =
        c.get_ItemCollectionEfEnergetica(1, IT_COSTO_MENSUAL) - c.get_ItemCollectionEfEnergetica(2, IT_COSTO_MENSUAL);
    EXPECT_NEAR(ahorro, 15.67, 0.01);
}

}  // namespace
