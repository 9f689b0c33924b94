// Energy-efficiency comparison: for the phase section chosen by the last
// section calculation and up to four larger sections of the same circuit, the
// material cost of the line and the cost of its Joule losses in one month.
//
// Units: the catalogue gives the resistance in ohm/km and the length is in
// metres, so the line resistance is R * LCON / 1000 ohm; the hours of use are
// hours per year and the load factor a percentage; the losses come out in kWh
// per year, and their cost per month is a twelfth of their yearly cost.
#include <algorithm>
#include <cmath>

#include "Cls_Calc.h"
#include "LoteConsultas.h"
#include "TextUtil.h"

namespace {

using txt::kCR;

// The resistance of one phase (or neutral) made of `conductores` conductors in
// parallel: the table value itself for a single conductor.
double resistenciaParalelo(double resistencia, std::int16_t conductores) {
    if (conductores < 2) return resistencia;
    return rt::divide(1.0, static_cast<double>(conductores) * rt::divide(1.0, resistencia));
}

// Resistance of one conductor path over the whole line, in ohm: the parallel
// conductors are already in the resistance. The catalogue's resistance is
// that of the conductor at its highest temperature in service.
float resistenciaLinea(float R, float LCON) {
    return rt::toSingle(static_cast<double>(R) * static_cast<double>(LCON) / 1000.0);
}

}  // namespace

void Cls_Calc::CalcularEficienciaEnergetica() {
    ReiniciarResultados(false, Reinicio::Eficiencia);
    AbrirBloqueTraza("CALCULO EFICIENCIA ENERGETICA");

    if (sngSeccionElegida == 0) {
        AsignarError(1000, std::string("No se ha realizado el cálculo eléctrico.") + kCR +
                               "Por lo tanto no se puede realizar el cálculo de eficiencia energética");
        return;
    }

    const LoteConsultas lote(db_);
    tdb::Recordset rsFilas;
    tdb::Recordset rsNeutro;
    try {
        if (ConsultarSeccionesEficiencia(rsFilas)) {
            std::int16_t inar = 0;
            if (Alimentacion == CA4C) {
                if (DebugFile) strBloqueDebug += std::string("Alimentación CA4C - Calculo INAR") + kCR;
                inar = CalcularINAR(strBloqueDebug);
            }
            bool completo = Alimentacion != CA4C || ConsultarConductoresNeutro(rsFilas, rsNeutro);
            const long filas = rsFilas.recordCount();
            for (long k = 0; k < filas && completo; ++k) {
                if (k == 0)
                    rsFilas.moveFirst();
                else
                    rsFilas.moveNext();
                completo = FilaEficiencia(rsFilas, rsNeutro, inar);
            }
            if (completo) {
                bolFilasEficiencia = true;
                Resultado = true;
            }
        }
    } catch (const RuntimeError& e) {
        FallaInesperada(e, objEficienciaEnergetica);
        bolFilasEficiencia = false;
    } catch (const std::exception& e) {
        FallaInesperada(RuntimeError(0, e.what()), objEficienciaEnergetica);
        bolFilasEficiencia = false;
    }
    rsFilas.close();
    rsNeutro.close();

    CerrarBloqueTraza("FIN CALCULO EFICIENCIA ENERGETICA");
}

// The chosen section and up to four larger ones. False when they cannot be
// read (the error recorded) or there is none.
bool Cls_Calc::ConsultarSeccionesEficiencia(tdb::Recordset& rs) {
    SqlQuery sql;
    sql << "SELECT TOP 5 A.IdSeccion AS Seccion_Id,"
        << "A.Neutro AS Seccion_Neutro,"
        << "Resistencia,"
        << "IIF(ISNULL(A.PrXM),0,PrXM) AS Precio_Seccion,"
        << "B.Grupo_Id,"
        << "B.Cable_Polos "
        << "FROM CORRIENTES_ADMISIBLES_NEW A INNER JOIN "
        << "CABLES B ON A.IdCable = B.Cable_Id" << CondicionComun()
        << "AND A.IdSeccion >= " << sqlSingle(sngSeccionElegida) << " "
        << "ORDER BY A.IdSeccion";
    if (DebugFile) strBloqueDebug += "Búsqueda Secciones - QueryDB --> " + sql.text() + kCR;
    if (!AbrirRecordset(rs, sql)) {
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    return rs.recordCount() >= 1;
}

namespace {

// The number in row `fila`, column `columna`, or NaN (no such column, or an
// empty or non-numeric value).
double numeroDeFila(const tdb::Recordset& rs, std::size_t fila, int columna) {
    if (columna < 0 || fila >= rs.rows().size()) return std::nan("");
    const auto& valores = rs.rows()[fila];
    if (static_cast<std::size_t>(columna) >= valores.size()) return std::nan("");
    const tdb::Value& v = valores[static_cast<std::size_t>(columna)];
    return v.isNull() ? std::nan("") : v.toDouble(std::nan(""));
}

// Puts `rs` on its first row whose IdSeccion is `seccion`; false when none is.
bool irASeccion(tdb::Recordset& rs, float seccion) {
    const int columna = rs.columnIndex("IdSeccion");
    for (long k = 0; k < rs.recordCount(); ++k) {
        if (static_cast<float>(numeroDeFila(rs, static_cast<std::size_t>(k), columna)) != seccion) continue;
        rs.moveFirst();
        for (long m = 0; m < k; ++m) rs.moveNext();
        return true;
    }
    return false;
}

// The smallest section of `rs` (rows in ascending section order) not below
// `desde`; 0 when there is none.
float primeraSeccionDesde(const tdb::Recordset& rs, float desde) {
    const int columna = rs.columnIndex("IdSeccion");
    for (std::size_t k = 0; k < rs.rows().size(); ++k) {
        const double seccion = numeroDeFila(rs, k, columna);
        if (!std::isnan(seccion) && static_cast<float>(seccion) >= desde) return static_cast<float>(seccion);
    }
    return 0;
}

// Half a phase section, where the sizing of a separate neutral starts.
float mitadDe(float seccion) {
    return rt::toSingle(static_cast<double>(seccion) / 2.0);
}

}  // namespace

// The neutral conductor's rows (IdSeccion, Resistencia, Precio_Seccion) that
// the rows of `rsFilas` need, read in one query for all of them. A four-core
// cable's neutral is its own core: the rows of the cores' sections that are
// not a row's own section. Separate neutral conductors start, as the neutral
// sizing does, at the smallest section not below half the phase section, and
// are never smaller than the neutral the calculation chose: every section
// from the lower of the two up. False, with 1001 recorded, when they cannot
// be read.
bool Cls_Calc::ConsultarConductoresNeutro(const tdb::Recordset& rsFilas, tdb::Recordset& rs) {
    const int columnaSeccion = rsFilas.columnIndex("Seccion_Id");
    const int columnaNeutro = rsFilas.columnIndex("Seccion_Neutro");
    const int columnaPolos = rsFilas.columnIndex("Cable_Polos");
    const bool nucleoPropio = numeroDeFila(rsFilas, 0, columnaPolos) == 4;

    SqlQuery sql;
    sql << "SELECT IdSeccion,Resistencia,IIF(ISNULL(PrXM),0,PrXM) AS Precio_Seccion "
        << "FROM CORRIENTES_ADMISIBLES_NEW" << CondicionComun();
    if (nucleoPropio) {
        std::vector<float> secciones;
        for (std::size_t k = 0; k < rsFilas.rows().size(); ++k) {
            const double sen = numeroDeFila(rsFilas, k, columnaSeccion);
            const double senn = numeroDeFila(rsFilas, k, columnaNeutro);
            if (std::isnan(sen) || std::isnan(senn) || senn == 0 || senn == sen) continue;
            const auto seccion = static_cast<float>(senn);
            if (std::find(secciones.begin(), secciones.end(), seccion) == secciones.end()) secciones.push_back(seccion);
        }
        if (secciones.empty()) return true;
        sql << "AND IdSeccion IN (";
        for (std::size_t k = 0; k < secciones.size(); ++k) sql << (k == 0 ? "" : ",") << sqlSingle(secciones[k]);
        sql << ")";
    } else {
        // The rows come in ascending order: the first has the lowest half.
        const double primera = numeroDeFila(rsFilas, 0, columnaSeccion);
        float desde = std::isnan(primera) ? 0.0f : mitadDe(static_cast<float>(primera));
        if (SENN > 0 && SENN < desde) desde = SENN;
        sql << "AND IdSeccion >= " << sqlSingle(desde) << " ORDER BY IdSeccion";
    }
    if (DebugFile) strBloqueDebug += "Conductor Neutro - QueryDB --> " + sql.text() + kCR;
    if (!AbrirRecordset(rs, sql)) {
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    return true;
}

// The section of the neutral conductor of the current row of `rs` on a
// four-wire supply: a four-core cable's own core (the row's neutral
// section); separate conductors, the larger of the neutral the calculation
// chose and the smallest catalogue section not below half the row's phase
// section.
float Cls_Calc::SeccionNeutroFila(const tdb::Recordset& rs, const tdb::Recordset& rsNeutro, float sen) {
    if (rt::readDouble(rs, "Cable_Polos") == 4) return rt::readSingle(rs, "Seccion_Neutro");
    const float mitad = mitadDe(sen);
    const float inicio = primeraSeccionDesde(rsNeutro, mitad);
    const float seccion = std::max(SENN, inicio);
    if (DebugFile)
        strBloqueDebug += "Neutro Separado = Mayor(SENN, Primera Sección >= SEN / 2) --> SENN = " + numberText(SENN) +
                          " SEN / 2 = " + numberText(mitad) + " Primera Sección = " + numberText(inicio) + kCR;
    return seccion;
}

// The row of the current section: its section, neutral, material cost and
// monthly loss cost. False, with code 1010, for a four-wire supply whose row
// has no neutral section, and when the row of the neutral conductor cannot be
// found (the row keeps its two sections only).
bool Cls_Calc::FilaEficiencia(const tdb::Recordset& rs, tdb::Recordset& rsNeutro, std::int16_t inar) {
    Fila& fila = AgregarFila(objEficienciaEnergetica);
    const float sen = rt::readSingle(rs, "Seccion_Id");
    fila.push_back(sen);
    if (DebugFile) strBloqueDebug += "Eficiencia Energética Sección " + numberText(sen) + kCR;
    // On a four-wire supply the row shows the neutral its losses and its cost
    // use; otherwise the catalogue's neutral of the section.
    const bool cuatroHilos = Alimentacion == CA4C;
    const float senn = cuatroHilos ? SeccionNeutroFila(rs, rsNeutro, sen) : rt::readSingle(rs, "Seccion_Neutro");
    fila.push_back(senn);
    if (DebugFile) strBloqueDebug += "Sección Neutro --> " + numberText(senn) + kCR;

    // Resistance terms of phase and neutral, each with its own conductor's
    // resistance.
    const double resistencia = rt::readDouble(rs, "Resistencia");
    const float R = ResistenciaParaleloTrazada(resistencia, NCSL, "Resistencia Modificada por ", " Subconductores");
    const float RCFC = resistenciaLinea(R, LCON);
    float RCNC = 0;
    float RN = 0;
    float COSUN = 0;
    if (cuatroHilos) {
        if (senn == 0) {
            AsignarError(1010, "La Sección " + numberText(sen) + " no tiene una Sección de Neutro mayor a cero");
            return false;
        }
        double resistenciaNeutro = resistencia;
        COSUN = rt::readSingle(rs, "Precio_Seccion");
        if (senn != sen) {
            if (!irASeccion(rsNeutro, senn)) {
                AsignarError(1000, MensajeDatoInexistente(3));
                return false;
            }
            resistenciaNeutro = rt::readDouble(rsNeutro, "Resistencia");
            COSUN = rt::readSingle(rsNeutro, "Precio_Seccion");
            if (DebugFile)
                strBloqueDebug +=
                    "Resistencia Neutro Sección " + numberText(senn) + " --> " + numberText(resistenciaNeutro) + kCR;
        }
        RN = ResistenciaParaleloTrazada(resistenciaNeutro, NCSN, "Resistencia Neutro Modificada por ",
                                        " Subconductores Neutro");
        RCNC = resistenciaLinea(RN, LCON);
    }
    if (DebugFile) {
        strBloqueDebug += "RCFC = R * LCON / 1000 --> R = " + numberText(R) + " LCON = " + numberText(LCON) +
                          " RCFC = " + numberText(RCFC) + kCR;
        if (cuatroHilos)
            strBloqueDebug +=
                "RCNC = RN * LCON / 1000 --> RN = " + numberText(RN) + " RCNC = " + numberText(RCNC) + kCR;
    }

    const float ENEFM = EnergiaPerdidas(RCFC, RCNC, inar);
    const float COST = CostoMaterial(rs, COSUN);

    // Cost of the losses of one month.
    const float COSEN = rt::toSingle(rt::multiply(ENEFM, COKWH) / 12.0);
    fila.push_back(COST);
    fila.push_back(COSEN);
    if (DebugFile)
        strBloqueDebug += "COSEN = ENEFM * COKWH / 12 --> ENEFM = " + numberText(ENEFM) +
                          " COKWH = " + numberText(COKWH) + " COSEN = " + numberText(COSEN) + kCR;
    return true;
}

// The resistance of `conductores` conductors in parallel, with its trace line
// when there are two or more.
float Cls_Calc::ResistenciaParaleloTrazada(double resistencia, std::int16_t conductores, const char* antes,
                                           const char* despues) {
    const float R = rt::toSingle(resistenciaParalelo(resistencia, conductores));
    if (DebugFile && conductores >= 2)
        strBloqueDebug += antes + numberText(conductores) + despues + " --> Resistencia = " + numberText(resistencia) +
                          " 1/R = 1 / (" + numberText(conductores) + " * (1 / " + numberText(resistencia) +
                          ")) = " + numberText(R) + kCR;
    return R;
}

// Loss energy of a year in kWh: the loaded conductors' I^2 R in W, times the
// hours of use, times the load factor given in percent; a four-wire supply
// adds its neutral's.
float Cls_Calc::EnergiaPerdidas(float RCFC, float RCNC, std::int16_t inar) {
    const double tutim = TUTIM;
    const double carga = FCAR / 100.0;
    float ENEFM = 0;
    int factor = 0;
    float corriente = IEAR;
    switch (Alimentacion) {
        case CA2C:
            factor = 2;
            break;
        case CA3C:
        case CA4C:
            factor = 3;
            break;
        case CC2C:
            factor = 2;
            corriente = I;
            break;
        default:
            break;
    }
    if (factor != 0) {
        const double c = corriente;
        ENEFM = rt::toSingle(rt::multiply(c * c * factor * static_cast<double>(RCFC) * tutim, carga) / 1000.0);
        if (DebugFile) {
            const bool continua = Alimentacion == CC2C;
            strBloqueDebug += "ENEMF = " + std::to_string(factor) + " * RCFC * " + (continua ? "I" : "IEAR") +
                              " ^ 2 * TUTIM * (FCAR / 100) / 1000 --> " +
                              (continua ? "i = " + numberText(I) : "IEAR = " + numberText(IEAR)) +
                              " TUTIM = " + numberText(TUTIM) + " FCAR = " + numberText(FCAR) +
                              " ENEMF = " + numberText(ENEFM) + kCR;
        }
    }
    if (Alimentacion == CA4C) {
        const double in = inar;
        const float ENENM = rt::toSingle(rt::multiply(in * in * static_cast<double>(RCNC) * tutim, carga) / 1000.0);
        ENEFM = rt::toSingle(static_cast<double>(ENEFM) + static_cast<double>(ENENM));
        if (DebugFile)
            strBloqueDebug += "ENENM = RCNC * INAR ^ 2 * TUTIM * (FCAR / 100) / 1000 --> " + numberText(ENENM) +
                              " ** ENEFM = ENEFM + ENENM --> " + numberText(ENEFM) + kCR;
    }
    return ENEFM;
}

// Material cost of the whole line for the current row: every cable of the
// line (multi-core or pre-assembled, NCSL of them), or every conductor of the
// phases and of the neutral, the neutral at its own section's price COSUN.
float Cls_Calc::CostoMaterial(const tdb::Recordset& rs, float COSUN) {
    const float COSUF = rt::readSingle(rs, "Precio_Seccion");
    const double cosuf = COSUF;
    const double lcon = LCON;
    const double ncsl = NCSL;
    const double ncsn = NCSN;
    float COST = 0;
    const std::string detalle =
        "COSUF = " + numberText(COSUF) + " NSCL = " + numberText(NCSL) + " LCON = " + numberText(LCON) + " COST = ";
    const bool unCable =
        rt::readDouble(rs, "Cable_Polos") > 1 || txt::equalsIgnoringCase(rt::readText(rs, "Grupo_Id"), "PRE");
    if (unCable) {
        COST = rt::toSingle(rt::multiply(cosuf * ncsl, lcon));
        if (DebugFile) strBloqueDebug += "COST = COSUF * NSCL * LCON --> " + detalle + numberText(COST) + kCR;
        return COST;
    }
    switch (Alimentacion) {
        case CA2C:
        case CC2C:
            COST = rt::toSingle(rt::multiply(2.0 * cosuf * ncsl, lcon));
            if (DebugFile) strBloqueDebug += "COST = 2 * COSUF * NSCL * LCON --> " + detalle + numberText(COST) + kCR;
            break;
        case CA3C:
            COST = rt::toSingle(rt::multiply(3.0 * cosuf * ncsl, lcon));
            if (DebugFile) strBloqueDebug += "COST = 3 * COSUF * NSCL * LCON --> " + detalle + numberText(COST) + kCR;
            break;
        case CA4C:
            COST = rt::toSingle(rt::multiply(3.0 * cosuf * ncsl + static_cast<double>(COSUN) * ncsn, lcon));
            if (DebugFile)
                strBloqueDebug += "COST = (3 * COSUF * NSCL + COSUN * NSCN) * LCON --> COSUN = " + numberText(COSUN) +
                                  " NSCN = " + numberText(NCSN) + " " + detalle + numberText(COST) + kCR;
            break;
        default:
            break;
    }
    return COST;
}
