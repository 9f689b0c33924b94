// Energy-efficiency comparison: for the phase section chosen by the last
// section calculation and up to four larger sections of the same circuit, the
// material cost of the line and the cost of its Joule losses in one month.
//
// Units: the catalogue gives the resistance in ohm/km and the length is in
// metres, so the line resistance is R * LCON / 1000 ohm; the hours of use are
// hours per year and the load factor a percentage; the losses come out in kWh
// per year, and their cost per month is a twelfth of their yearly cost.
#include <string_view>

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
    try {
        if (ConsultarSeccionesEficiencia(rsFilas)) {
            std::int16_t inar = 0;
            if (Alimentacion == CA4C) {
                if (DebugFile) strBloqueDebug += std::string("Alimentación CA4C - Calculo INAR") + kCR;
                inar = CalcularINAR(strBloqueDebug);
            }
            bool completo = true;
            const long filas = rsFilas.recordCount();
            for (long k = 0; k < filas && completo; ++k) {
                if (k == 0)
                    rsFilas.moveFirst();
                else
                    rsFilas.moveNext();
                completo = FilaEficiencia(rsFilas, inar);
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

    CerrarBloqueTraza("FIN CALCULO EFICIENCIA ENERGETICA");
}

// The chosen section and up to four larger ones. On a four-wire supply each
// row also brings the row of its neutral conductor (Neutro_Conductor,
// Resistencia_Neutro, Precio_Neutro): a four-core cable's own core, the
// row's Neutro section; for separate conductors, where the neutral sizing
// starts, the smallest section not below half the row's phase section, and
// never below the neutral the calculation chose. False when the rows cannot
// be read (the error recorded) or there is none.
bool Cls_Calc::ConsultarSeccionesEficiencia(tdb::Recordset& rs) {
    SqlQuery sql;
    if (Alimentacion != CA4C) {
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
    } else {
        // N: the row of the neutral conductor in the circuit of row A; M: the
        // rows of that circuit from which a separate neutral is chosen.
        static constexpr std::string_view kFilasYNeutro =
            "SELECT TOP 5 A.IdSeccion AS Seccion_Id,"
            "A.Neutro AS Seccion_Neutro,"
            "A.Resistencia,"
            "IIF(ISNULL(A.PrXM),0,A.PrXM) AS Precio_Seccion,"
            "B.Grupo_Id,"
            "B.Cable_Polos,"
            "N.IdSeccion AS Neutro_Conductor,"
            "N.Resistencia AS Resistencia_Neutro,"
            "IIF(ISNULL(N.PrXM),0,N.PrXM) AS Precio_Neutro "
            "FROM (CORRIENTES_ADMISIBLES_NEW A INNER JOIN "
            "CABLES B ON A.IdCable = B.Cable_Id) LEFT JOIN "
            "CORRIENTES_ADMISIBLES_NEW N ON N.IdCable = A.IdCable AND N.IdInstalacion = A.IdInstalacion AND "
            "N.IdAlimentacion = A.IdAlimentacion AND RIGHT(N.IdUtilizacion,1) = RIGHT(A.IdUtilizacion,1) AND "
            "N.IdFormaAgr = A.IdFormaAgr AND "
            "N.IdSeccion = IIF(B.Cable_Polos = 4,A.Neutro,"
            "(SELECT MIN(M.IdSeccion) FROM CORRIENTES_ADMISIBLES_NEW M WHERE M.IdCable = A.IdCable AND "
            "M.IdInstalacion = A.IdInstalacion AND M.IdAlimentacion = A.IdAlimentacion AND "
            "RIGHT(M.IdUtilizacion,1) = RIGHT(A.IdUtilizacion,1) AND M.IdFormaAgr = A.IdFormaAgr AND "
            "M.IdSeccion >= A.IdSeccion / 2 AND M.IdSeccion >= ";
        sql << kFilasYNeutro << sqlSingle(SENN) << "))" << CondicionComun("A.")
            << "AND A.IdSeccion >= " << sqlSingle(sngSeccionElegida) << " "
            << "ORDER BY A.IdSeccion";
    }
    if (DebugFile) strBloqueDebug += "Búsqueda Secciones - QueryDB --> " + sql.text() + kCR;
    if (!AbrirRecordset(rs, sql)) {
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    return rs.recordCount() >= 1;
}

namespace {

// Half a phase section, where the sizing of a separate neutral starts.
float mitadDe(float seccion) {
    return rt::toSingle(static_cast<double>(seccion) / 2.0);
}

// The row's Neutro section, 0 when the column is empty.
float neutroDeColumna(const tdb::Recordset& rs) {
    return rt::readField(rs, "Seccion_Neutro").isNull() ? 0.0f : rt::readSingle(rs, "Seccion_Neutro");
}

}  // namespace

// A cable is priced as one cable when it is multi-core or a pre-assembled
// bundle, conductor by conductor otherwise; of those, only one of four cores
// holds its own neutral.
Cls_Calc::CableEficiencia Cls_Calc::CableFilaEficiencia(const tdb::Recordset& rs) {
    const double polos = rt::readDouble(rs, "Cable_Polos");
    const bool haz = txt::equalsIgnoringCase(rt::readText(rs, "Grupo_Id"), "PRE");
    return {polos > 1 || haz, polos == 4};
}

// Only a four-wire supply has a neutral conductor, and a row's losses and
// cost count the same conductors. A four-core cable's neutral is its own
// core, the row's Neutro section (none when the catalogue leaves it empty);
// a cable of fewer cores priced as one cable holds none, and its price
// includes none; separate conductors have the one the row's query found.
// Without a fourth wire the row shows the catalogue's neutral of a two-wire
// circuit (0 when empty) and 0 for three wires.
std::optional<Cls_Calc::NeutroEficiencia> Cls_Calc::NeutroFilaEficiencia(const tdb::Recordset& rs,
                                                                         const CableEficiencia& cable, float sen,
                                                                         float& senn) {
    senn = 0;
    if (Alimentacion != CA4C) {
        if (Alimentacion != CA3C) senn = neutroDeColumna(rs);
        return NeutroEficiencia::Sin;
    }
    NeutroEficiencia tipo = NeutroEficiencia::Separado;
    if (cable.unCable) {
        if (!cable.neutroPropio || rt::readField(rs, "Seccion_Neutro").isNull()) return NeutroEficiencia::Sin;
        senn = rt::readSingle(rs, "Seccion_Neutro");
        tipo = NeutroEficiencia::Propio;
    } else if (!rt::readField(rs, "Neutro_Conductor").isNull()) {
        senn = rt::readSingle(rs, "Neutro_Conductor");
        if (DebugFile)
            strBloqueDebug +=
                "Neutro Separado = Primera Sección >= Mayor(SENN, SEN / 2) --> SENN = " + numberText(SENN) +
                " SEN / 2 = " + numberText(mitadDe(sen)) + " Sección = " + numberText(senn) + kCR;
    }
    if (tipo == NeutroEficiencia::Propio && senn == 0) {
        AsignarError(1010, "La Sección " + numberText(sen) + " no tiene una Sección de Neutro mayor a cero");
        return std::nullopt;
    }
    if (rt::readField(rs, "Neutro_Conductor").isNull()) {
        AsignarError(1000, MensajeDatoInexistente(3));
        return std::nullopt;
    }
    return tipo;
}

// The row of the current section: its section, neutral, material cost and
// monthly loss cost. False, with code 1010, for a four-wire supply whose row
// has a neutral section of 0, and with 1000 when the row of the neutral
// conductor is missing (the row keeps its two sections only).
bool Cls_Calc::FilaEficiencia(const tdb::Recordset& rs, std::int16_t inar) {
    Fila& fila = AgregarFila(objEficienciaEnergetica);
    const float sen = rt::readSingle(rs, "Seccion_Id");
    fila.push_back(sen);
    if (DebugFile) strBloqueDebug += "Eficiencia Energética Sección " + numberText(sen) + kCR;
    // The row shows the neutral its losses and its cost use.
    const CableEficiencia cable = CableFilaEficiencia(rs);
    float senn = 0;
    const std::optional<NeutroEficiencia> neutro = NeutroFilaEficiencia(rs, cable, sen, senn);
    fila.push_back(senn);
    if (!neutro) return false;
    if (DebugFile) strBloqueDebug += "Sección Neutro --> " + numberText(senn) + kCR;
    const bool conNeutro = *neutro != NeutroEficiencia::Sin;

    // Resistance terms of phase and neutral, each with its own conductor's
    // resistance.
    const double resistencia = rt::readDouble(rs, "Resistencia");
    const float R = ResistenciaParaleloTrazada(resistencia, NCSL, "Resistencia Modificada por ", " Subconductores");
    const float RCFC = resistenciaLinea(R, LCON);
    float RCNC = 0;
    float RN = 0;
    float COSUN = 0;
    if (conNeutro) {
        const double resistenciaNeutro = rt::readDouble(rs, "Resistencia_Neutro");
        COSUN = rt::readSingle(rs, "Precio_Neutro");
        if (DebugFile && senn != sen)
            strBloqueDebug +=
                "Resistencia Neutro Sección " + numberText(senn) + " --> " + numberText(resistenciaNeutro) + kCR;
        RN = ResistenciaParaleloTrazada(resistenciaNeutro, NCSN, "Resistencia Neutro Modificada por ",
                                        " Subconductores Neutro");
        RCNC = resistenciaLinea(RN, LCON);
    }
    if (DebugFile) {
        strBloqueDebug += "RCFC = R * LCON / 1000 --> R = " + numberText(R) + " LCON = " + numberText(LCON) +
                          " RCFC = " + numberText(RCFC) + kCR;
        if (conNeutro)
            strBloqueDebug +=
                "RCNC = RN * LCON / 1000 --> RN = " + numberText(RN) + " RCNC = " + numberText(RCNC) + kCR;
    }

    const float ENEFM = EnergiaPerdidas(RCFC, RCNC, inar, conNeutro);
    const float COST = CostoMaterial(rs, cable, COSUN);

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
// adds the losses of the row's neutral conductor, when the row has one.
float Cls_Calc::EnergiaPerdidas(float RCFC, float RCNC, std::int16_t inar, bool conNeutro) {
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
    if (Alimentacion == CA4C && conNeutro) {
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
float Cls_Calc::CostoMaterial(const tdb::Recordset& rs, const CableEficiencia& cable, float COSUN) {
    const float COSUF = rt::readSingle(rs, "Precio_Seccion");
    const double cosuf = COSUF;
    const double lcon = LCON;
    const double ncsl = NCSL;
    const double ncsn = NCSN;
    float COST = 0;
    const char* formula = nullptr;
    if (cable.unCable) {
        COST = rt::toSingle(rt::multiply(cosuf * ncsl, lcon));
        formula = "COST = COSUF * NSCL * LCON --> ";
    } else {
        switch (Alimentacion) {
            case CA2C:
            case CC2C:
                COST = rt::toSingle(rt::multiply(2.0 * cosuf * ncsl, lcon));
                formula = "COST = 2 * COSUF * NSCL * LCON --> ";
                break;
            case CA3C:
                COST = rt::toSingle(rt::multiply(3.0 * cosuf * ncsl, lcon));
                formula = "COST = 3 * COSUF * NSCL * LCON --> ";
                break;
            case CA4C:
                COST = rt::toSingle(rt::multiply(3.0 * cosuf * ncsl + static_cast<double>(COSUN) * ncsn, lcon));
                formula = "COST = (3 * COSUF * NSCL + COSUN * NSCN) * LCON --> ";
                break;
            default:
                break;
        }
    }
    if (DebugFile && formula) {
        strBloqueDebug += formula;
        if (!cable.unCable && Alimentacion == CA4C)
            strBloqueDebug += "COSUN = " + numberText(COSUN) + " NSCN = " + numberText(NCSN) + " ";
        strBloqueDebug += "COSUF = " + numberText(COSUF) + " NSCL = " + numberText(NCSL) +
                          " LCON = " + numberText(LCON) + " COST = " + numberText(COST) + kCR;
    }
    return COST;
}
