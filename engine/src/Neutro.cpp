// The neutral conductor of the section calculation: whether it is sized, its
// starting section, its thermal check against the neutral current (which
// carries the third- and ninth-harmonic currents of the three phases), its
// short-circuit check, and the recheck of a four-core cable whose own neutral
// core must reach the neutral section.
#include "CargaAdmisible.h"
#include "Cls_Calc.h"
#include "TextUtil.h"
#include "TiposCalculo.h"

using calculos::Neutro;
using txt::kCR;

bool Cls_Calc::NeutroSeDimensiona() const {
    if (Alimentacion != CA4C) return false;
    switch (calculos::reglas(TipoCalculo).neutro) {
        case Neutro::Portante:
        case Neutro::Dimensionado:
            return true;
        case Neutro::IgualFase:
            // Of the overhead cables only the four-core lines carry a neutral.
            return txt::equalsIgnoringCase(Cable, "AMDA4A") || txt::equalsIgnoringCase(Cable, "AMDA4C");
        case Neutro::SinNeutro:
            break;
    }
    return false;
}

bool Cls_Calc::SeccionInicialNeutro() {
    bolContinuar = false;
    if (DebugFile) {
        strBloqueDebug = "Calculando SECCION NEUTRO";
        SubrayarTitulo(strBloqueDebug, 2);
    }
    const Neutro neutro = calculos::reglas(TipoCalculo).neutro;
    if (neutro == Neutro::Portante) {
        // Self-supporting bundles have a 50 mm2 carrier neutral.
        SENN = 50;
        bolContinuar = true;
        return true;
    }
    if (neutro == Neutro::IgualFase) {
        SENN = SEN;
        bolContinuar = true;
        return true;
    }

    SENN = 0;
    // A four-core cable takes the neutral core of its own phase section; a
    // separate neutral starts at the smallest section not below half the
    // phase section.
    SqlQuery sql;
    sql << (bolTetrapolar ? "SELECT Neutro" : "SELECT IdSeccion") << " AS Seccion "
        << "FROM CORRIENTES_ADMISIBLES_NEW" << strCondicionComun << "AND IdSeccion ";
    if (bolTetrapolar)
        sql << "= " << sqlSingle(SEN);
    else
        sql << ">= " << sqlSingle(rt::toSingle(static_cast<double>(SEN) / 2.0));
    sql << " ORDER BY 1";
    if (DebugFile) strBloqueDebug += "Query DB --> " + sql.text() + kCR;

    tdb::Recordset& rs = rsDatos[1];
    if (!AbrirRecordset(rs, sql)) {
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    if (rs.recordCount() >= 1) {
        rs.moveFirst();
        SENN = rt::readSingle(rs, "Seccion");
        bolContinuar = true;
    }
    rs.close();
    if (DebugFile) strBloqueDebug += "SENN --> " + numberText(SENN) + kCR;
    if (!bolContinuar) {
        // No neutral section: a stop is never silent. The block stays pending
        // for the end of the method.
        AsignarError(1000, MensajeDatoInexistente(5));
        return false;
    }
    if (DebugFile) strTextoDebug += strBloqueDebug + kCR;
    return true;
}

bool Cls_Calc::CapacidadTermicaNeutro() {
    bolContinuar = false;
    if (DebugFile) {
        strBloqueDebug = "Calculando CAPACIDAD TERMICA NEUTRO";
        SubrayarTitulo(strBloqueDebug, 2);
    }
    const bool soloPortante = calculos::reglas(TipoCalculo).neutro == Neutro::Portante;
    // The bundle's carrier is no core of the cable.
    if (soloPortante) bolTetrapolar = false;

    const SqlQuery sql = ConsultaCapacidadNeutro(soloPortante);
    if (DebugFile) strBloqueDebug += "Query DB --> " + sql.text() + kCR;
    tdb::Recordset& rs = rsDatos[1];
    if (!AbrirRecordset(rs, sql)) {
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    if (rs.recordCount() < 1) {
        rs.close();
        AsignarError(1000, MensajeDatoInexistente(2));
        return false;
    }

    SENN = 0;
    bool fallaBase = false;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const float seccion = rt::readSingle(rs, "Seccion");
        double corriente = 0;  // admissible current of one neutral conductor, A
        if (!CorrienteConductorNeutro(rs, seccion, corriente)) {
            fallaBase = true;
            break;
        }
        if (DebugFile) strBloqueDebug += "IACCN --> " + numberText(corriente) + kCR;
        CorregirCorrienteNeutro(corriente);
        if (NeutroSoportaCorriente(seccion)) break;
    }
    rs.close();

    // A database failure of the four-core lookup keeps its own code.
    if (fallaBase) return false;
    if (!bolContinuar) {
        NeutroSinCapacidad();
        return false;
    }
    SENNTermica = SENN;
    if (DebugFile) strTextoDebug += strBloqueDebug + kCR;
    return true;
}

SqlQuery Cls_Calc::ConsultaCapacidadNeutro(bool soloPortante) const {
    SqlQuery sql;
    if (bolTetrapolar) {
        sql << "SELECT Neutro AS Seccion,"
            << "IIF(ISNULL(CorrienteAdm),0,CorrienteAdm) AS Corriente_Admisible "
            << "FROM CORRIENTES_ADMISIBLES_NEW" << strCondicionComun << "AND Neutro >= " << sqlSingle(SENN) << " "
            << "ORDER BY Neutro,"
            << "IdSeccion";
    } else {
        // Only the 50 mm2 carrier is tried.
        sql << "SELECT IIF(ISNULL(CorrienteAdm),0,CorrienteAdm) AS Corriente_Admisible,"
            << "IdSeccion AS Seccion "
            << "FROM CORRIENTES_ADMISIBLES_NEW" << strCondicionComun << "AND IdSeccion " << (soloPortante ? "=" : ">=")
            << " " << sqlSingle(SENN) << " "
            << "ORDER BY IdSeccion";
    }
    return sql;
}

bool Cls_Calc::CorrienteConductorNeutro(const tdb::Recordset& rs, float seccion, double& corriente) {
    if (!bolTetrapolar) {
        corriente = rt::readDouble(rs, "Corriente_Admisible");
        return true;
    }
    // The neutral core carries what a phase conductor of its own section
    // carries, not the current of the row's phase section, in every laying.
    SqlQuery consulta;
    consulta << "SELECT IIF(ISNULL(CorrienteAdm),0,CorrienteAdm) AS Corriente_Admisible "
             << "FROM CORRIENTES_ADMISIBLES_NEW" << strCondicionComun << "AND IdSeccion = " << sqlSingle(seccion);
    if (DebugFile) strBloqueDebug += "Obtener IACCN - QueryDB --> " + consulta.text() + kCR;
    tdb::Recordset& rsCorriente = rsDatos[3];
    if (!AbrirRecordset(rsCorriente, consulta)) {
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    corriente = 0;
    if (rsCorriente.recordCount() >= 1) {
        rsCorriente.moveFirst();
        corriente = rt::readDouble(rsCorriente, "Corriente_Admisible");
    }
    rsCorriente.close();
    return true;
}

void Cls_Calc::CorregirCorrienteNeutro(double corriente) {
    // The neutral core of a four-core cable heated by its own triplen
    // current is derated with the cable (FCNA). The corrected capacity is
    // compared as it is; the remarks state it in whole amperes.
    sngIACCN = rt::toSingle(Corregida(corriente));
    IACCN = rt::toInt16(static_cast<double>(sngIACCN));
    if (!DebugFile) return;
    const bool armonicas = FCNA != 1.0f;
    strBloqueDebug += "IACCN = IACCN * FCTA * FCAG * RTER * TTER * FCP * FCR";
    strBloqueDebug += armonicas ? " * FCNA --> " : " --> ";
    strBloqueDebug += "FCTA = " + numberText(FCTA) + " FCAG = " + numberText(FCAG) + " RTER = " + numberText(FCRT) +
                      " TTER = " + numberText(FCTT) + " FCP = " + numberText(FCP) + " FCR = " + numberText(FCR);
    if (armonicas) strBloqueDebug += " FCNA = " + numberText(FCNA);
    strBloqueDebug += " IACCN = " + ConDecimales(sngIACCN, 1) + kCR;
}

bool Cls_Calc::NeutroSoportaCorriente(float seccion) {
    // Parallel neutral conductors share the neutral current.
    const bool cumple = calculos::soporta(sngIACCN, rt::divide(INAR, NCSN));
    if (cumple) {
        SENN = seccion;
        bolContinuar = true;
    }
    if (DebugFile) {
        strBloqueDebug += "?? IACCN >= (INAR / NSCN) --> IACCN = " + ConDecimales(sngIACCN, 1) +
                          " INAR = " + numberText(INAR) + " NSCN = " + numberText(NCSN) + " Resultado: ";
        strBloqueDebug += cumple ? " OK Elige Sección --> " + numberText(SENN) + " (SENN)"
                                 : " Sección " + numberText(seccion) + " No cumple la condición";
        strBloqueDebug += kCR;
    }
    return cumple;
}

void Cls_Calc::NeutroSinCapacidad() {
    // A code 1000 recorded before stays as it is.
    if (CodError == 1000) return;
    const std::string mensaje = MensajeSeccionInsuficiente("capacidad térmica necesaria", NCSN, bolTetrapolar, true);
    AsignarError(4, mensaje);
    if (DebugFile) {
        strBloqueDebug += kCR;
        strBloqueDebug += "Finaliza el Cálculo al no haberse cumplido la condición \"IACCN >= (INAR / NSCN)\".";
        strBloqueDebug += std::string(2, kCR) + mensaje + kCR;
    }
}

bool Cls_Calc::CortoCircuitoLineaNeutro() {
    if (DebugFile) {
        strBloqueDebug = "Calculando CORTOCIRCUITO PARA LINEA DE NEUTRO";
        SubrayarTitulo(strBloqueDebug, 2);
    }
    bolContinuar = false;
    const char* signo = calculos::reglas(TipoCalculo).neutro == Neutro::Portante ? "=" : ">=";
    const char* columna = bolTetrapolar ? "Neutro" : "IdSeccion";

    SqlQuery sql;
    sql << "SELECT " << columna << " AS Seccion "
        << "FROM CORRIENTES_ADMISIBLES_NEW" << strCondicionComun << "AND " << columna << " " << signo << " "
        << sqlSingle(SENN) << " "
        << "ORDER BY 1";
    if (DebugFile) strBloqueDebug += " QueryDB --> " + sql.text() + kCR;

    tdb::Recordset& rs = rsDatos[1];
    if (!AbrirRecordset(rs, sql)) {
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    if (rs.recordCount() < 1) {
        rs.close();
        AsignarError(1000, MensajeDatoInexistente(5));
        return false;
    }

    SENN = 0;
    // Adiabatic withstand of the neutral for the single-phase fault current
    // during the clearing time of the upstream protection.
    const double raiz = rt::squareRoot(static_cast<double>(TPRO) / 1000.0);
    SECC = rt::toSingle(rt::divide(rt::multiply(1000.0 * static_cast<double>(ICCN), raiz), Factor_K));
    CortoCircuitoNeutro = SECC;
    if (DebugFile) {
        strBloqueDebug += "SECC = (1000 * ICCN * RaizCuadrada(TPRO / 1000)) / Factor K --> ";
        strBloqueDebug += "ICCN = " + numberText(ICCN) + " TPRO = " + numberText(TPRO) + " Factor K  " +
                          numberText(Factor_K) + " SECC = " + numberText(SECC) + kCR;
    }

    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const float seccion = rt::readSingle(rs, "Seccion");
        const float capacidad = rt::toSingle(static_cast<double>(seccion) * static_cast<double>(NCSN));
        const bool cumple = SECC <= capacidad;
        if (cumple) {
            SENN = seccion;
            bolContinuar = true;
        }
        if (DebugFile) {
            strBloqueDebug += "Compara SECC para SENN " + numberText(seccion) + kCR;
            strBloqueDebug += "?? SECC <= SENN * NSCN --> SECC = " + numberText(SECC) +
                              " SENn = " + numberText(seccion) + " NSCN = " + numberText(NCSN) + " Resultado: ";
            strBloqueDebug += cumple ? " OK Elige Sección --> " + numberText(SENN) + " (SENN)"
                                     : " Sección " + numberText(seccion) + " No cumple la condición";
            strBloqueDebug += kCR;
        }
        if (cumple) break;
    }
    rs.close();

    if (!bolContinuar) {
        AsignarError(5, MensajeSeccionInsuficiente("capacidad necesaria al corto circuito", NCSN, bolTetrapolar, true));
        return false;
    }
    if (DebugFile) strTextoDebug += strBloqueDebug + kCR;
    return true;
}

bool Cls_Calc::RecalculoTetrapolar() {
    bolContinuar = false;
    if (DebugFile) {
        strBloqueDebug = "CABLE TETRAPOLAR - RECALCULO DE SEN";
        SubrayarTitulo(strBloqueDebug, 2);
    }
    const float seccionAnterior = SEN;
    float neutroAnterior = 0;

    SqlQuery sql;
    sql << "SELECT IdSeccion AS Seccion_Id,"
        << "Neutro AS Seccion_Neutro "
        << "FROM CORRIENTES_ADMISIBLES_NEW" << strCondicionComun << "AND IdSeccion >= " << sqlSingle(SEN) << " "
        << "ORDER BY IdSeccion";
    if (DebugFile) strBloqueDebug += "QuerDB --> " + sql.text() + kCR;

    tdb::Recordset& rs = rsDatos[1];
    if (!AbrirRecordset(rs, sql)) {
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
    } else {
        bolContinuar = true;
        // The phase section rises to the first one whose neutral core reaches
        // the neutral section; when none does, it stays.
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const tdb::Value& neutro = rt::readField(rs, "Seccion_Neutro");
            bool cumple = false;
            float seccionNeutro = 0;
            if (!neutro.isNull()) {
                seccionNeutro = rt::readSingle(rs, "Seccion_Neutro");
                cumple = seccionNeutro >= SENN;
            }
            const float seccion = rt::readSingle(rs, "Seccion_Id");
            if (seccion == seccionAnterior) neutroAnterior = seccionNeutro;
            if (cumple) SEN = seccion;
            if (DebugFile) {
                strBloqueDebug += "?? Compara " + (neutro.isNull() ? std::string() : numberText(seccionNeutro)) +
                                  " >= " + numberText(SENN) + " (SENN) Resultado: ";
                strBloqueDebug += cumple ? " OK Elige Sección --> " + numberText(SEN) + " (SEN)"
                                         : " Sección " + numberText(seccion) + " No cumple la condición";
                strBloqueDebug += kCR;
            }
            if (cumple) break;
        }
        rs.close();
    }

    NeutroMayor = SEN != seccionAnterior;
    if (NeutroMayor) {
        // The neutral core set the section: the criterion names what the core
        // could not withstand, its current or the single-phase fault.
        ResultadoSeccion = NeutroPorCortoCircuito() ? "CortoCircuito en el neutro" : "Intensidad en el neutro";
        sngSeccionResultado = SEN;
        ObservacionNeutro = ParrafoNeutroDecide(seccionAnterior, neutroAnterior);
    }
    if (DebugFile) {
        strBloqueDebug += "Neutro Mayor --> SEN (" + numberText(SEN) + ") <> Seno Anterior (" +
                          numberText(seccionAnterior) + ") --> Neutro Mayor = " + TextoVerdaderoFalso(NeutroMayor) +
                          kCR;
        if (bolContinuar) strTextoDebug += strBloqueDebug + kCR;
    }
    return bolContinuar;
}
