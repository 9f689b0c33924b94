// Short-circuit withstand of the phase conductors: the adiabatic relation
// S = I x sqrt(t) / k gives the smallest section that carries the prospective
// fault current for the clearing time of the upstream protection without
// exceeding the final temperature of its insulation.
#include "Cls_Calc.h"
#include "TextUtil.h"

using txt::kCR;

// Runs the short-circuit check for the phase: builds the list of candidate sections, reads
// Factor_K, computes SECC and lets ElegirSeccionCortoCircuito take the first row that meets it.
// bolContinuar starts false and turns true only when the check does not apply or a section passes,
// so each error exit returns false with an error already recorded.
bool Cls_Calc::CortoCircuitoFase() {
    bolContinuar = false;
    const bool traza = DebugFile;
    if (traza) {
        strBloqueDebug = "Calculando CORTO CIRCUITO PARA LINEAS DE FASE";
        SubrayarTitulo(strBloqueDebug, 2);
    }
    if (!esTipoCalculo(TipoCalculo)) {
        if (traza) {
            strBloqueDebug += std::string("No Calcula el Corto Circuito para la Línea de Fase") + kCR + kCR;
            strTextoDebug += strBloqueDebug;
        }
        bolContinuar = true;
        return true;
    }

    SqlQuery sqlSecciones;
    // SEN still holds the section reached before this check and is the lower bound here, so the
    // short-circuit criterion can keep or enlarge the section but not reduce it. The ascending
    // order is what makes the first passing row the smallest one.
    sqlSecciones << "SELECT IdSeccion AS Seccion_Id "
                 << "FROM CORRIENTES_ADMISIBLES_NEW" << strCondicionComun << "AND IdSeccion >= " << sqlSingle(SEN)
                 << " "
                 << "ORDER BY IdSeccion";
    tdb::Recordset& rs = rsDatos[1];
    if (!AbrirRecordset(rs, sqlSecciones)) {
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    std::string consultaFactor;
    if (!LeerFactorK(consultaFactor)) {
        rs.close();
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    if (traza) {
        strBloqueDebug += "Query DB --> " + sqlSecciones.text() + kCR;
        strBloqueDebug += "Query DB (Factor K) --> " + consultaFactor + kCR;
        strBloqueDebug += "Factor K --> " + numberText(Factor_K) + kCR;
    }

    if (rs.recordCount() < 1) {
        AsignarError(1000, MensajeDatoInexistente(4));
        rs.close();
        return false;
    }

    // Must come after the query above, which reads the old SEN. If no row passes, SEN stays 0.
    SEN = 0;
    CalcularSeccionCortoCircuito();
    if (!ElegirSeccionCortoCircuito(rs))
        AsignarError(3, MensajeSeccionInsuficiente("capacidad de corto circuito necesaria", NCSL, false, false));
    else if (traza)
        strTextoDebug += strBloqueDebug + kCR;
    rs.close();
    return bolContinuar;
}

// Returns false only when the query cannot be opened. A cable without a matching row leaves
// Factor_K at 1, and consulta gets the SQL text before the opening so that the caller can trace
// it. It uses rsDatos[2] because the caller still has the sections open in rsDatos[1].
bool Cls_Calc::LeerFactorK(std::string& consulta) {
    SqlQuery sqlFactor;
    sqlFactor << "SELECT C.Factor_K "
              << "FROM (CABLES A INNER JOIN "
              << "CABLE_GRUPOS B ON "
              << "A.Grupo_Id = B.Grupo_Id) "
              << "INNER JOIN FACTOR_CORTO_CIRCUITO C ON "
              << "(A.Conductor_Id = C.Conductor_Id) AND "
              << "(B.Aislacion_Id = C.Aislacion_Id) "
              << "WHERE A.Cable_Id = " << sqlText(Cable);
    consulta = sqlFactor.text();
    tdb::Recordset& rsFactor = rsDatos[2];
    if (!AbrirRecordset(rsFactor, sqlFactor)) return false;
    Factor_K = 1;
    if (rsFactor.recordCount() > 0) {
        rsFactor.moveFirst();
        Factor_K = rt::readInt16(rsFactor, "Factor_K");
    }
    rsFactor.close();
    return true;
}

void Cls_Calc::CalcularSeccionCortoCircuito() {
    // TPRO goes from milliseconds to seconds and ICC from kA to A. With ICC = 10, TPRO = 100 and
    // Factor_K = 143, SECC = 10000 x 0.3162 / 143 = 22.1.
    const double tiempo = rt::squareRoot(static_cast<double>(TPRO) / 1000.0);
    SECC = rt::toSingle(rt::divide(1000.0 * static_cast<double>(ICC) * tiempo, static_cast<double>(Factor_K)));
    CortoCircuito = SECC;
    if (DebugFile)
        strBloqueDebug += std::string("SECC = (1000 * ICC * RaizCuadrada(TPRO / 1000)) / Factor K -- > ") +
                          "ICC = " + numberText(ICC) + " TPRO = " + numberText(TPRO) + " SECC = " + numberText(SECC) +
                          kCR;
}

// Needs at least one row, which the caller has checked. With SECC = 22.1 and NCSL = 2, a section
// of 10 fails (20) and one of 16 passes (32).
bool Cls_Calc::ElegirSeccionCortoCircuito(tdb::Recordset& rs) {
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const float seccion = rt::readSingle(rs, "Seccion_Id");
        // The parallel conductors of a phase share the fault current.
        const bool cumple = static_cast<double>(SECC) <= static_cast<double>(seccion) * static_cast<double>(NCSL);
        if (DebugFile) {
            strBloqueDebug += "Compara SECC para SEN " + numberText(seccion) + kCR;
            strBloqueDebug += "?? SECC <= SEN * NSCL --> SECC = " + numberText(SECC) + " SEN = " + numberText(seccion) +
                              " NSCL = " + numberText(NCSL) + " Resultado: ";
            TraceSectionVerdict(cumple, seccion);
        }
        if (cumple) {
            bolContinuar = true;
            SEN = seccion;
            // The short circuit is named as the deciding criterion only when it changes the
            // section; if it confirms the current one, the earlier ResultadoSeccion stays.
            if (SEN != sngSeccionResultado) {
                ResultadoSeccion = "CortoCircuito";
                sngSeccionResultado = SEN;
            }
            return true;
        }
    }
    return false;
}
