// The smallest phase section the wiring regulation allows for a building line
// of each category: 4 mm2 for a main line, 2.5 mm2 for sectional and circuit
// lines.
#include "Cls_Calc.h"
#include "TextUtil.h"
#include "TiposCalculo.h"

using txt::kCR;

namespace {

// The smallest section of a line of the category `linea`, and the category's
// name as the trace writes it after "Sección Mínima" (none, and 0, for a line
// of no category).
float minimumSectionOf(std::int16_t linea, std::string& categoria) {
    switch (linea) {
        case LLP:
            categoria = " Línea Principal";
            return 4.0f;
        case LLS:
            categoria = " Línea Seccional";
            return 2.5f;
        case LLC:
            categoria = " Línea Circuito";
            return 2.5f;
        default:
            return 0.0f;
    }
}

}  // namespace

bool Cls_Calc::SeccionMinimaReglamentaria() {
    bolContinuar = false;
    const bool traza = DebugFile;
    if (traza) {
        strBloqueDebug = "Calculando SECCION MINIMA REGLAMENTARIA";
        SubrayarTitulo(strBloqueDebug, 2);
    }
    if (!calculos::reglas(TipoCalculo).seccionMinima) {
        bolContinuar = true;
        return true;
    }

    SqlQuery sql;
    sql << "SELECT IdSeccion AS Seccion_Id "
        << "FROM CORRIENTES_ADMISIBLES_NEW" << strCondicionComun << "AND IdSeccion >= " << sqlSingle(SEN) << " "
        << "ORDER BY IdSeccion";
    tdb::Recordset& rs = rsDatos[1];
    if (!AbrirRecordset(rs, sql)) {
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    if (traza) strBloqueDebug += "Query DB --> " + sql.text() + kCR;
    if (rs.recordCount() < 1) {
        AsignarError(0, MensajeDatoInexistente(4));
        rs.close();
        return false;
    }

    std::string categoria;
    sngSeccionMinima = minimumSectionOf(AsignacionLinea, categoria);
    if (traza) strBloqueDebug += "Sección Mínima" + categoria + " --> " + numberText(sngSeccionMinima) + kCR;

    SEN = 0;
    bool elegida = false;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const float seccion = rt::readSingle(rs, "Seccion_Id");
        const bool cumple = seccion >= sngSeccionMinima;
        if (traza) {
            strBloqueDebug += "?? SENN " + numberText(seccion) + " >= " + numberText(sngSeccionMinima) + " Resultado: ";
            TraceSectionVerdict(cumple, seccion);
        }
        if (cumple) {
            bolContinuar = true;
            elegida = true;
            SEN = seccion;
            // The last criterion of the phase: the section it names is not
            // carried further.
            if (SEN != sngSeccionResultado) ResultadoSeccion = "Reglamento AEA";
            break;
        }
    }

    if (!elegida)
        AsignarError(0,
                     "No se ha encontrado una sección mínima reglamentaria para el tipo de cable elegido según los "
                     "valores ingresados");
    else if (traza)
        strTextoDebug += strBloqueDebug + kCR;
    rs.close();
    return bolContinuar;
}
