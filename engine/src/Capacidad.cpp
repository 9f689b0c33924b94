// Current-carrying capacity of the phase conductors: the correction factors for
// ambient or ground temperature, grouping, soil thermal resistivity, burial
// depth and solar radiation, and the first section whose corrected admissible
// current carries the design current of one conductor.
#include "Cls_Calc.h"

namespace {

constexpr char kCR = '\r';

bool esTemperaturaTerreno(std::int16_t tipo) {
    switch (tipo) {
        case SEC_44: case SEC_45: case SEC_47: case SEC_215: case SEC_216: return true;
        default: return false;
    }
}

}  // namespace

bool Cls_Calc::CapacidadTermicaFase() {
    bolContinuar = false;
    const bool traza = DebugFile;
    auto titulo = [this](const std::string& texto) {
        std::string t = texto;
        SubrayarTitulo(t, 1);
        strBloqueDebug += t;
    };
    if (traza) {
        strFactoresAplicados.clear();
        strBloqueDebug = "Calculando CAPACIDAD TERMICA DE CONDUCTORES DE FASE";
        SubrayarTitulo(strBloqueDebug, 2);
    }
    if (!esTipoCalculo(TipoCalculo)) {
        bolContinuar = true;
        return true;
    }

    // The admissible currents of the circuit; walked once the factors are known.
    SqlQuery sqlCorrientes;
    sqlCorrientes << "SELECT IIF(ISNULL(CorrienteAdm),0,CorrienteAdm) AS Corriente_Admisible,"
                  << "IdSeccion AS Seccion_Id " << "FROM CORRIENTES_ADMISIBLES_NEW" << strCondicionComun
                  << "ORDER BY IdSeccion";
    tdb::Recordset& rsCorrientes = rsDatos[1];
    if (!AbrirRecordset(rsCorrientes, sqlCorrientes)) {
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    if (traza) strBloqueDebug += "Query DB --> " + sqlCorrientes.text() + kCR;

    // The value line of a factor lookup: the factor when a row matched.
    auto valorCorreccion = [&](bool hallado, float factor) {
        if (!traza) return;
        if (hallado)
            strBloqueDebug += "Valor Corrección --> " + numberText(factor) + kCR;
        else
            strBloqueDebug += std::string("No se obtuvieron Datos") + kCR;
    };

    // Ambient or ground temperature.
    if (TipoCalculo == SEC_214) {
        if (traza) titulo("Sin Corrección por Temperatura");
    } else if (esTemperaturaTerreno(TipoCalculo)) {
        if (traza) {
            titulo("Corrección Temperatura Terreno");
            strBloqueDebug += "TTER --> " + numberText(TTER) + kCR;
            strFactoresAplicados += "FCTT * ";
        }
        SqlQuery sql;
        sql << "SELECT A.Factor_Ctt AS FactorCt " << "FROM (CORRECCION_POR_TEMPERATURA_TERRENO A INNER JOIN "
            << "CABLE_GRUPOS B ON A.Aislacion = B.Aislacion_Id) INNER JOIN "
            << "CABLES C ON B.Grupo_Id = C.Grupo_Id " << "WHERE C.Cable_Id = " << sqlText(Cable) << " AND "
            << "A.Temperatura = " << sqlNum(TTER);
        tdb::Recordset& rs = rsDatos[2];
        if (!AbrirRecordset(rs, sql)) {
            rsCorrientes.close();
            AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
            return false;
        }
        if (traza) strBloqueDebug += "Query DB --> " + sql.text() + kCR;
        const bool hallado = rs.recordCount() > 0;
        if (hallado) {
            rs.moveFirst();
            FCTT = rt::readSingle(rs, "FactorCt");
        }
        rs.close();
        valorCorreccion(hallado, FCTT);
    } else {
        // Calculation 21.1 takes the row 15 degrees above the given ambient.
        const std::int16_t clave =
            TipoCalculo == SEC_211 ? rt::toInt16(static_cast<double>(TAMB) + 15.0) : TAMB;
        if (traza) {
            titulo("Corrección Temperatura");
            strBloqueDebug += "TAMB --> " + numberText(TAMB);
            if (TipoCalculo == SEC_211) strBloqueDebug += " + 15º = " + numberText(clave);
            strBloqueDebug += kCR;
            strFactoresAplicados += "FCTA * ";
        }
        SqlQuery sql;
        sql << "SELECT Factor_Ct AS FactorCt " << "FROM CORRECCION_POR_TEMPERATURA "
            << "WHERE Instalacion_Id = " << sqlText(CodigoInstalacion()) << " AND " << "Temperatura = "
            << sqlNum(clave);
        tdb::Recordset& rs = rsDatos[2];
        if (!AbrirRecordset(rs, sql)) {
            rsCorrientes.close();
            AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
            return false;
        }
        if (traza) strBloqueDebug += "Query DB --> " + sql.text() + kCR;
        const bool hallado = rs.recordCount() > 0;
        if (hallado) {
            rs.moveFirst();
            FCTA = rt::readSingle(rs, "FactorCt");
            // Overhead medium-voltage lines at 10 degrees: one hundredth less.
            if (TipoCalculo == SEC_213 && TAMB == 10) FCTA = rt::toSingle(static_cast<double>(FCTA) - 0.01);
        }
        rs.close();
        valorCorreccion(hallado, FCTA);
    }

    // Grouping.
    if (!CorreccionAgrupamiento()) {
        rsCorrientes.close();
        return false;
    }

    // Soil thermal resistivity (buried cables).
    if (esTemperaturaTerreno(TipoCalculo)) {
        SqlQuery sql;
        sql << "SELECT Factor_Crt " << "FROM CORRECCION_POR_RESISTIVIDAD "
            << "WHERE Resistividad_Termica = " << sqlNum(RTER) << " AND " << "Unipolar_Tripolar = "
            << sqlText(strTipoCable);
        if (traza) {
            titulo("Corrección por Resistividad Terreno");
            strBloqueDebug += "RTER             --> " + numberText(RTER) + kCR;
            strBloqueDebug += "Query DB         --> " + sql.text() + kCR;
            strFactoresAplicados += "FCRT * ";
        }
        tdb::Recordset& rs = rsDatos[4];
        if (!AbrirRecordset(rs, sql)) {
            rsCorrientes.close();
            AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
            return false;
        }
        const bool hallado = rs.recordCount() > 0;
        if (hallado) {
            rs.moveFirst();
            FCRT = rt::readSingle(rs, "Factor_Crt");
        }
        rs.close();
        valorCorreccion(hallado, FCRT);
    } else if (traza) {
        titulo("Sin Corrección por Resistividad");
    }

    // Burial depth (medium-voltage buried lines) or solar radiation (overhead
    // low-voltage lines).
    const bool radiacion = TipoCalculo == SEC_41 || TipoCalculo == SEC_43;
    const bool profundidad = TipoCalculo == SEC_215 || TipoCalculo == SEC_216;
    if (radiacion || profundidad) {
        SqlQuery sql;
        if (radiacion) {
            const char* letra = (Alimentacion == CA2C || Alimentacion == CC2C) ? "M" : "O";
            sql << "SELECT Factor_RadSolar " << "FROM CORRECCION_POR_RADIACION_SOLAR " << "WHERE ValorH = "
                << sqlSingle(H) << " AND " << "TipoCable = '" << letra << "'";
        } else {
            // The voltage class is a code of the engine ("0", "3.3", "6.6"),
            // written unquoted as the stored REAL it is compared with.
            sql << "SELECT Factor_Prof " << "FROM CORRECCION_POR_PROFUNDIDAD " << "WHERE Profundidad = "
                << sqlSingle(ProfundidadEnterradoAgrupamiento) << " AND " << "CapacidadKV = " << TextoCapacidadKV();
        }
        if (traza) {
            if (radiacion) {
                titulo("Corrección por Radiación Solar");
                strBloqueDebug += "H --> " + numberText(H);
            } else {
                titulo("Corrección por Profundidad");
                strBloqueDebug += "CAPACIDAD KV     --> " + TextoCapacidadKV();
            }
            strBloqueDebug += kCR;
            strBloqueDebug += "Query DB         --> " + sql.text() + kCR;
            strFactoresAplicados += std::string("FC") + (radiacion ? "R" : "P") + " * ";
        }
        tdb::Recordset& rs = rsDatos[5];
        if (!AbrirRecordset(rs, sql)) {
            rsCorrientes.close();
            AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
            return false;
        }
        const bool hallado = rs.recordCount() > 0;
        float& factor = radiacion ? FCR : FCP;
        if (hallado) {
            rs.moveFirst();
            factor = rt::readSingle(rs, radiacion ? "Factor_RadSolar" : "Factor_Prof");
        }
        rs.close();
        valorCorreccion(hallado, factor);
    } else if (traza) {
        titulo(std::string("Sin Corrección por ") + "Radiación Solar");
    }

    if (rsCorrientes.recordCount() < 1) {
        AsignarError(1000, MensajeDatoInexistente(2));
        if (traza)
            strBloqueDebug += std::string(1, kCR) +
                              "Finaliza el Cálculo al no encontrar datos de corrientes admisibles en la base de datos." +
                              kCR;
        rsCorrientes.close();
        return false;
    }

    // The factors applied, in their order, for the trace.
    struct FactorAplicado {
        const char* nombre;
        float valor;
    };
    const FactorAplicado todos[] = {{"FCTA", FCTA}, {"FCTT", FCTT}, {"FCAG", FCAG},
                                    {"FCRT", FCRT}, {"FCP", FCP},   {"FCR", FCR}};
    std::vector<FactorAplicado> aplicados;
    if (traza) {
        for (const FactorAplicado& f : todos)
            if (strFactoresAplicados.find(std::string(f.nombre) + " * ") != std::string::npos) aplicados.push_back(f);
        std::string lista = strFactoresAplicados;
        if (lista.size() >= 3) lista.resize(lista.size() - 3);
        strBloqueDebug += "IACCT = IACSC * " + lista + " -->";
        for (const FactorAplicado& f : aplicados) {
            strBloqueDebug += std::string(" ") + f.nombre + " = " + numberText(f.valor);
            if (std::string_view(f.nombre) != "FCTA") strBloqueDebug += " ";
        }
        strBloqueDebug += kCR;
    }

    // One conductor per phase for mobile appliances; NCSL for every other
    // circuit (none means no conductor to carry the current).
    const std::int16_t conductores = TipoCalculo == SEC_414 ? std::int16_t{1} : NCSL;
    SEN = 0;
    bool elegida = false;
    for (rsCorrientes.moveFirst(); !rsCorrientes.eof(); rsCorrientes.moveNext()) {
        const double corriente = rt::readDouble(rsCorrientes, "Corriente_Admisible");
        const double producto = corriente * static_cast<double>(FCTA) * static_cast<double>(FCAG) *
                                static_cast<double>(FCRT) * static_cast<double>(FCTT) * static_cast<double>(FCP) *
                                static_cast<double>(FCR);
        const std::int16_t IACCT = rt::toInt16(producto);
        const float cociente = rt::toSingle(rt::divide(static_cast<double>(IEAR), static_cast<double>(conductores)));
        const float seccion = rt::readSingle(rsCorrientes, "Seccion_Id");
        const bool cumple = static_cast<double>(cociente) <= static_cast<double>(IACCT);
        if (traza) {
            strBloqueDebug += "Calcula IACCT para IACSN = " + numberText(corriente) + " --> " + numberText(corriente);
            for (const FactorAplicado& f : aplicados) {
                strBloqueDebug += " * " + numberText(f.valor);
                if (std::string_view(f.nombre) != "FCTA") strBloqueDebug += " ";
            }
            strBloqueDebug += " IACCT = " + numberText(IACCT) + kCR;
            strBloqueDebug += "?? IACCT >= (IEAR / NSCL) --> IACCT = " + numberText(IACCT) + " IEAR = " +
                              numberText(IEAR) + " NSCL = " + numberText(conductores) + " (IEAR / NSCL) = " +
                              numberText(cociente) + " Resultado: ";
            if (cumple)
                strBloqueDebug += " OK Elige Sección --> " + numberText(seccion) + " (SEN)" + kCR;
            else
                strBloqueDebug += " Sección " + numberText(seccion) + " No cumple la condición" + kCR;
        }
        if (cumple) {
            SEN = seccion;
            ResultadoSeccion = "Intensidad";
            sngSeccionResultado = SEN;
            bolContinuar = true;
            elegida = true;
            break;
        }
    }

    if (!elegida) {
        const std::string mensaje = MensajeSeccionInsuficiente("capacidad térmica necesaria", NCSL, false, false);
        AsignarError(2, mensaje);
        if (traza)
            strBloqueDebug += std::string(1, kCR) + "Finaliza el Cálculo al no haberse cumplido la condición " + '"' +
                              "IACCT >= (IEAR / NSCL)" + '"' + "." + kCR + kCR + mensaje + kCR;
    } else if (traza) {
        strTextoDebug += strBloqueDebug + kCR;
    }
    rsCorrientes.close();
    return bolContinuar;
}

bool Cls_Calc::CorreccionAgrupamiento() {
    // The trace belongs to the full run only: the grouping-only run leaves it
    // as it is.
    const bool traza = DebugFile && !bolSoloAgrupamiento;

    // The table and the condition of the rule for this grouping and circuit.
    SqlQuery condicion;
    char tabla = 0;
    auto ae02 = [&](const char* tipoCable) {
        tabla = '2';
        condicion << "WHERE Agr_Id = 'AE02' AND " << "Agr_TipoCable = '" << tipoCable << "' AND "
                  << "Agr_CañosCircuitos = " << sqlNum(AgrCañosCircuitos) << " AND " << "Agr_Modo = "
                  << sqlNum(AgrModoAE_02) << " AND " << "Agr_Separacion = " << sqlSingle(AgrSeparacion);
    };
    auto circuitos = [&](const char* codigo) {
        tabla = '1';
        condicion << "WHERE Agr_Id = '" << codigo << "' AND " << "Agr_Circuitos = " << sqlNum(AgrCircuitos);
    };
    const std::int16_t tipo = TipoCalculo;
    switch (TipoAgrupamiento) {
        case AE_01:
            if (tipo == SEC_44) {
                tabla = '2';
                condicion << "WHERE Agr_Id = 'AE01' AND " << "Agr_TipoCable = 'I' AND "
                          << "Agr_CañosCircuitos = " << sqlNum(AgrCircuitos) << " AND " << "Agr_Modo = "
                          << sqlNum(AgrModoAE_01) << " AND " << "Agr_Separacion = " << sqlSingle(AgrSeparacion);
            }
            break;
        case AE_02_1:
            if (tipo == SEC_45) ae02("T");
            break;
        case AE_02_2:
            if (tipo == SEC_45) ae02("U");
            break;
        case AI_02_1:
            if (tipo == SEC_47) ae02("T");
            break;
        case AI_02_2:
            if (tipo == SEC_47) ae02("U");
            break;
        case AE_03:
            if (tipo == SEC_215 || tipo == SEC_216) {
                tabla = '2';
                condicion << "WHERE Agr_Id = 'AE03' AND " << "Agr_CañosCircuitos = " << sqlNum(AgrCables) << " AND "
                          << "Agr_Modo = " << sqlNum(AgrModoAE_03);
            }
            break;
        case AI_01:
            if (tipo == SEC_46) circuitos("AI01");
            break;
        case AI_03:
            if (tipo == SEC_49 || tipo == SEC_410) circuitos("AI02");
            break;
        case AI_04:
            if (tipo == SEC_49 || tipo == SEC_410) circuitos("AI03");
            break;
        case AI_05:
            if (tipo == SEC_411) circuitos("AI_04");
            break;
        case AI_06:
            if (tipo == SEC_412) circuitos("AI_04");
            break;
        case AA_04_1: case AA_04_2: case AA_04_3: case AA_04_4: case AA_04_5: case AA_04_6:
            if (tipo == SEC_211 || tipo == SEC_212) {
                tabla = '3';
                const std::string codigo = "AA0" + std::to_string(TipoAgrupamiento - AA_04_1 + 1);
                condicion << "WHERE Agr_Id = '" << codigo << "' AND " << "Agr_Bandejas = " << sqlNum(AgrBandejas)
                          << " AND " << "Agr_CablesTernas = " << sqlNum(AgrCables);
            }
            break;
        default:
            break;
    }

    if (tabla == 0) {
        // No rule: the factor stays 1.0.
        if (traza) {
            std::string t = "Sin Corrección por Agrupamiento";
            SubrayarTitulo(t, 1);
            strBloqueDebug += t;
        }
        CorreccionPorAgrupamiento = FCAG;
        return true;
    }

    SqlQuery sql;
    sql << "SELECT Agr_FactorCorreccion AS Factor_Ca " << "FROM CORRECCION_POR_AGRUPAMIENTO_NEW_" << std::string(1, tabla)
        << " " << condicion;
    if (traza) {
        std::string t = "Corrección por Agrupamiento";
        SubrayarTitulo(t, 1);
        strBloqueDebug += t;
        strBloqueDebug += "Query DB --> " + sql.text() + kCR;
        strFactoresAplicados += "FCAG * ";
    }
    tdb::Recordset& rs = rsDatos[3];
    if (!AbrirRecordset(rs, sql)) {
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    if (rs.recordCount() > 0) {
        rs.moveFirst();
        const float tabulado = rt::readSingle(rs, "Factor_Ca");
        FCAG = tabulado;
        if (traza) strBloqueDebug += "Valor Corrección --> " + numberText(tabulado) + kCR;
        // Buried medium-voltage ducts: one tube for the whole line, or one
        // tube for each single-core cable.
        if (tipo == SEC_216 && AgrModoAE_04 == AE04_UN_TUBO) {
            FCAG = rt::toSingle(static_cast<double>(tabulado) * 0.80);
            if (traza)
                strBloqueDebug += "SubCorreccion para Líneas con un Cable Tripolar ó Tres Cables Unipolares en el "
                                  "interior de un Tubo --> " +
                                  numberText(tabulado) + " * 0.80 = " + numberText(FCAG) + kCR;
        } else if (tipo == SEC_216 && AgrModoAE_04 == AE04_TRES_TUBOS) {
            FCAG = rt::toSingle(static_cast<double>(tabulado) * 0.90);
            if (traza)
                strBloqueDebug += "SubCorreccion para Líneas con Tres Cables Unipolares, Uno en cada Tubo--> " +
                                  numberText(tabulado) + " * 0.90 = " + numberText(FCAG) + kCR;
        }
    } else if (traza) {
        strBloqueDebug += std::string("No se obtuvieron Datos") + kCR;
    }
    rs.close();
    CorreccionPorAgrupamiento = FCAG;
    return true;
}
