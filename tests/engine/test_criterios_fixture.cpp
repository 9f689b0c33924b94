#include "test_criterios_fixture.h"

// Sections, admissible currents (A), resistances and reactances (ohm/km) and
// tabulated drops of one cable, repeated for every cable, installation and
// supply of the catalogue with the utilisation letter X.
const char* const kFilasCriterios = R"SQL(
INSERT INTO CABLES (Cable_Id, Cable_Polos, Cable_Tension, Conductor_Id, Grupo_Id) VALUES
  ('AL3', 3, 1100, 'Al', 'GPV'),
  ('CHICO', 3, 1100, 'Cu', 'GPV');
INSERT INTO CORRIENTES_ADMISIBLES_NEW
  (IdCable, IdInstalacion, IdAlimentacion, IdUtilizacion, IdFormaAgr, IdSeccion,
   CorrienteAdm, Resistencia, Reactancia, CaidaTension, Neutro, PrXM)
WITH s(sec, iadm, r, x, dut) AS (VALUES
    (2.5, 30, 8.0, 0.100, 14), (4, 40, 5.0, 0.095, 9), (6, 50, 3.2, 0.090, 6), (10, 70, 2.0, 0.085, 4),
    (16, 90, 1.25, 0.080, 2.5), (25, 120, 0.8, 0.078, 1.6), (35, 145, 0.6, 0.080, 1.2), (50, 175, 0.4, 0.077, 0.8)),
  c(cable) AS (VALUES ('CU1'), ('CU3'), ('MT3'), ('AL3')),
  i(inst) AS (VALUES ('IA'), ('IE'), ('II'), ('IM'), ('IO')),
  a(alim) AS (VALUES ('CA2C'), ('CA3C'), ('CA4C'), ('CC2C'))
SELECT cable, inst, alim, 'B-X', 0, sec, iadm, r, x, dut, sec, 1 FROM s, c, i, a;
INSERT INTO CORRIENTES_ADMISIBLES_NEW
  (IdCable, IdInstalacion, IdAlimentacion, IdUtilizacion, IdFormaAgr, IdSeccion,
   CorrienteAdm, Resistencia, Reactancia, CaidaTension, Neutro, PrXM) VALUES
  ('CHICO', 'IE', 'CA3C', 'B-X', 0, 1.5, 20, 12.1, 0.11, 20, 1.5, 1),
  ('CHICO', 'IE', 'CA3C', 'B-X', 0, 2.5, 30, 8.0, 0.10, 14, 2.5, 1);
INSERT INTO CORRECCION_POR_TEMPERATURA (Instalacion_Id, Aislacion, Temperatura, Factor_Ct) VALUES
  ('II', 'PVC', 40, 0.87), ('II', 'XLPE', 40, 0.91), ('IA', 'PVC', 30, 1.0),
  ('IA', 'XLPE', 10, 1.15), ('IA', 'XLPE', 15, 1.12), ('IA', 'XLPE', 30, 1.0), ('IA', 'XLPE', 45, 0.79);
INSERT INTO CORRECCION_POR_TEMPERATURA_TERRENO (Aislacion, Temperatura, Factor_Ctt) VALUES
  ('PVC', 30, 0.93), ('XLPE', 30, 0.96);
INSERT INTO CORRECCION_POR_RESISTIVIDAD (Resistividad_Termica, Unipolar_Tripolar, Factor_Crt) VALUES
  (150, 'T', 0.90), (150, 'U', 0.85);
INSERT INTO CORRECCION_POR_RADIACION_SOLAR (ValorH, TipoCable, Factor_RadSolar) VALUES
  (1000, 'O', 0.85), (1000, 'M', 0.90);
INSERT INTO CORRECCION_POR_PROFUNDIDAD (Profundidad, CapacidadKV, Factor_Prof) VALUES
  (1.2, 6.6, 0.95), (1.2, 3.3, 0.97), (0.7, 0, 1.02);
INSERT INTO CORRECCION_POR_AGRUPAMIENTO_NEW_1 (Agr_Id, Agr_Circuitos, Agr_FactorCorreccion) VALUES
  ('AI01', 3, 0.70), ('AI02', 3, 0.73), ('AI03', 3, 0.79), ('AI_04', 3, 0.82);
INSERT INTO CORRECCION_POR_AGRUPAMIENTO_NEW_2
  (Agr_Id, Agr_TipoCable, "Agr_CañosCircuitos", Agr_Modo, Agr_Separacion, Agr_FactorCorreccion) VALUES
  ('AE01', 'I', 2, 1, 0, 0.80), ('AE01', 'I', 2, 3, 0.25, 0.86),
  ('AE02', 'T', 2, 1, 0, 0.85), ('AE02', 'U', 2, 2, 0.25, 0.90),
  ('AE03', 'T', 3, 1, 0, 0.85), ('AE04', 'T', 3, 1, 0, 0.66);
INSERT INTO CORRECCION_POR_AGRUPAMIENTO_NEW_3 (Agr_Id, Agr_Bandejas, Agr_CablesTernas, Agr_FactorCorreccion) VALUES
  ('AA02', 2, 3, 0.88), ('AA06', 1, 4, 0.75);
INSERT INTO FACTOR_CORTO_CIRCUITO (Conductor_Id, Aislacion_Id, Factor_K) VALUES
  ('Cu', 'PVC', 115), ('Cu', 'XLPE', 143);
)SQL";

void CriteriosTest::SetUp() {
    EngineTest::SetUp();
    ejecutar(kFilasCriterios);
}

void CriteriosTest::circuito(std::int32_t tipo, const char* cable, std::int32_t instalacion,
                             std::int32_t alimentacion) {
    nuevoMotor();
    mensajes.clear();
    Cls_Calc& c = *calc_;
    c.put_TipoCalculo(tipo);
    c.put_Cable(cable);
    c.put_TipoInstalacion(instalacion);
    c.put_Alimentacion(alimentacion);
    c.put_Utilizacion("X");
    c.put_UA(380);
    c.put_I(20);
    c.put_IEAR(20);
    c.put_FP(85);
    c.put_LCON(100);
    c.put_DUL(100);
}

std::string subrayado(const std::string& titulo, int retornos) {
    std::size_t caracteres = 0;
    for (unsigned char ch : titulo)
        if ((ch & 0xC0) != 0x80) ++caracteres;
    return titulo + "\r" + std::string(caracteres, '=') + std::string(static_cast<std::size_t>(retornos), '\r');
}

std::string seccionInsuficiente(const std::string& criterio, const std::string& conductores) {
    return "Dentro de esta línea de cables la mayor sección disponible con " + conductores +
           " por línea no satisface la " + criterio +
           ".\rDeberá seleccionar un esquema con más conductores por línea en paralelo (este programa acepta hasta "
           "un máximo de 4 conductores paralelos) u otra línea de cables o tensión de aplicación.";
}
