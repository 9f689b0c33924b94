// The section calculation: its frame (the phases in order, the grouping-only
// run, the end) and its first phases: validation, the input trace, the common
// row filter, the derived currents and the working-voltage check.
#include <cctype>

#include "Cls_Calc.h"
#include "LoteConsultas.h"
#include "TextUtil.h"

using txt::kCR;

void Cls_Calc::CalcularSecciones(bool SoloAgrupamiento) {
    bolSoloAgrupamiento = SoloAgrupamiento;
    const LoteConsultas lote(db_);
    try {
        // Phase 1: reset and working values.
        ReiniciarResultados(false, Reinicio::Secciones);
        IniciarValoresTrabajo();

        // Phase 2: a missing input returns at once.
        if (!SoloAgrupamiento && !ValidarParametros()) return;

        // Phase 3.
        CrearRecordsets();
    } catch (const std::exception&) {
        // Nothing above can fail short of memory; give up quietly.
        return;
    }

    try {
        if (SoloAgrupamiento) {
            // Phase 8 up to the grouping factor; nothing else runs.
            CorreccionAgrupamiento();
        } else {
            if (DebugFile) TrazarParametros();  // phase 4
            ArmarCondicionComun();              // phase 5
            CalcularCorrientes();               // phase 6
            // Phases 7 to 12: each criterion starts only when the one before
            // it let the calculation go on.
            bool seguir = TensionTrabajo() && CapacidadTermicaFase() && CaidaTensionServicio() &&
                          (CalculoSimplificado || CortoCircuitoFase()) && CaidaTensionArranque() &&
                          SeccionMinimaReglamentaria();
            // Phase 13: the neutral, when the circuit has one to size.
            if (seguir) {
                bolNeutroDimensionado = NeutroSeDimensiona();
                if (bolNeutroDimensionado) {
                    seguir = SeccionInicialNeutro() && CapacidadTermicaNeutro();
                    // The simplified calculation leaves out the neutral's
                    // short circuit only.
                    if (seguir && !CalculoSimplificado) seguir = CortoCircuitoLineaNeutro();
                    // A four-core cable's neutral is one of its own cores: the
                    // phase section rises until that core reaches the neutral
                    // section, in both modes.
                    if (seguir && bolTetrapolar) seguir = RecalculoTetrapolar();
                }
            }
            // Phases 14 and 15: the rows and the remarks.
            // The remarks follow rows that were stored: a failed row stage
            // ends the calculation without them.
            if (seguir && SeccionesCercanas()) {
                ComponerObservaciones();
                ObservacionesSeccion = ObservacionesAdicionales;
            }
        }
    } catch (const RuntimeError& e) {
        FallaInesperada(e, objSecciones);
        SinSeccionElegida();
    } catch (const std::exception& e) {
        FallaInesperada(RuntimeError(0, e.what()), objSecciones);
        SinSeccionElegida();
    }

    // Phase 16: end.
    FinCalculoSecciones();
}

void Cls_Calc::IniciarValoresTrabajo() {
    FCTA = FCTT = FCAG = FCRT = FCP = FCR = FCNA = 1.0f;
    ATN = 0;
    sngSeccionMinima = 2.5f;
    bolTetrapolar = false;
    strTipoCable.clear();
    bolContinuar = false;
    strCondicionComun.clear();
    strFactoresAplicados.clear();
    IARR = 0;
    INAR = 0;
    SEFI = 0;
    SEN = 0;
    sngSeccionResultado = 0;
    sngConstanteDU = 0;
    sngConstanteDUAC = 0;
    Factor_K = 1;
    SECC = 0;
    SENN = 0;
    SENNTermica = 0;
    IACCN = 0;
    sngIACCN = 0;
    bolNeutroDimensionado = false;
}

bool Cls_Calc::ValidarParametros() {
    strBloqueDebug.clear();
    if (DebugFile) {
        strTextoDebug = "VALIDACION PARAMETROS";
        SubrayarTitulo(strTextoDebug, 2);
        EscribirArchivoDebug(strTextoDebug);
    } else {
        strTextoDebug.clear();
    }

    const char* falta = nullptr;
    if (TipoCalculo == 0)
        falta = "cálculo";
    else if (Cable.empty())
        falta = "cable";
    else if (Alimentacion == 0)
        falta = "alimentación";
    else if (TipoInstalacion == 0)
        falta = "instalación";
    else if (Utilizacion.empty())
        falta = "utilización";
    if (falta != nullptr) {
        AsignarError(1000, MensajeDatoInexistente(0, falta));
        return false;
    }
    return true;
}

void Cls_Calc::CrearRecordsets() {
    for (auto& rs : rsDatos) rs.close();
}

void Cls_Calc::CerrarRecordsets() {
    for (auto& rs : rsDatos)
        if (rs.isOpen()) rs.close();
}

void Cls_Calc::TrazarParametros() {
    strTextoDebug += std::string("OK") + kCR + kCR;
    strTextoDebug += "Cálculo      --> " + TextoTipoCalculo() + kCR;
    strTextoDebug += "Cable        --> " + Cable + kCR;
    strTextoDebug += "Alimentación --> " + CodigoAlimentacion() + kCR;
    strTextoDebug += "Instalación  --> " + DescripcionInstalacion() + kCR;
    strTextoDebug += "Agrupamiento --> " + DescripcionAgrupamiento() + kCR;
    strTextoDebug += "Utilizacion  --> " + Utilizacion + kCR;
    strTextoDebug += "Disposicion  --> " + DescripcionDisposicion() + kCR + kCR;
}

SqlText Cls_Calc::LetraUtilizacion() const {
    // The utilisation letter is compared without regard to case, as every text
    // comparison of the engine: the catalogue keeps its codes in upper case, so
    // the letter is bound in upper case. The statement shows it as it was sent.
    std::string letra = Utilizacion;
    for (char& c : letra) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return sqlText(Utilizacion, std::move(letra));
}

void Cls_Calc::ArmarCondicionComun() {
    strCondicionComun = CondicionComun();
}

SqlQuery Cls_Calc::CondicionComun(std::string_view tabla) const {
    SqlQuery condicion;
    condicion << " WHERE " << tabla << "IdCable = " << sqlText(Cable) << " AND " << tabla
              << "IdInstalacion = " << sqlText(CodigoInstalacion()) << " AND " << tabla
              << "IdAlimentacion = " << sqlText(CodigoAlimentacion()) << " AND "
              << "RIGHT(" << tabla << "IdUtilizacion,1) = " << LetraUtilizacion() << " AND " << tabla
              << "IdFormaAgr = " << sqlNum(Disposicion) << " ";
    return condicion;
}

void Cls_Calc::CalcularCorrientes() {
    IARR = rt::toSingle(static_cast<double>(VIAR) * static_cast<double>(I));
    if (DebugFile) {
        strBloqueDebug = "IARR = I * VIAR --> I = " + numberText(I) + " VIAR = " + numberText(VIAR) +
                         " IARR = " + numberText(IARR) + kCR;
        strBloqueDebug += std::string("Cálculo INAR") + kCR;
    }
    INAR = CalcularINAR(strBloqueDebug);
    if (DebugFile) strBloqueDebug += std::string("Cálculo SEFI") + kCR;
    SEFI = CalcularSEFI(strBloqueDebug);
    if (DebugFile) strTextoDebug += strBloqueDebug + kCR + kCR;
}

bool Cls_Calc::TensionTrabajo() {
    bolContinuar = false;
    if (DebugFile) {
        strBloqueDebug = "Calculando TENSION DE TRABAJO";
        SubrayarTitulo(strBloqueDebug, 2);
    }
    // A number without a rule of its own is not checked.
    if (!esTipoCalculo(TipoCalculo)) {
        bolContinuar = true;
        return true;
    }

    SqlQuery sql;
    sql << "SELECT Cable_Tension,"
        << "Cable_Polos "
        << "FROM CABLES "
        << "WHERE Cable_Id = " << sqlText(Cable);
    tdb::Recordset& rs = rsDatos[1];
    if (!AbrirRecordset(rs, sql)) {
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    if (rs.recordCount() < 1) {
        AsignarError(1000, MensajeDatoInexistente(1));
        rs.close();
        return false;
    }
    rs.moveFirst();
    const double polos = LeerPolosCable(rs);
    const double tension = rt::readDouble(rs, "Cable_Tension");
    if (static_cast<double>(UA) <= tension) {
        bolContinuar = true;
    } else {
        AsignarError(1, std::string("La tensión de alimentación es mayor que la admisible para este tipo de cable.") +
                            kCR + "Por favor seleccione otro tipo de conductor para esta aplicación");
    }
    if (DebugFile) {
        strBloqueDebug += "Query DB                  --> " + sql.text() + kCR;
        strBloqueDebug += "Cable Polos               --> " + numberText(polos) + kCR;
        strBloqueDebug += "?? UA < Tensión del Cable --> UA = " + numberText(UA) + " Tensión del Cable " +
                          numberText(tension) + " Resultado: " + TextoVerdaderoFalso(bolContinuar) + kCR + kCR;
        strTextoDebug += strBloqueDebug;
    }
    rs.close();
    if (!bolContinuar) return false;
    bolContinuar = false;
    return true;
}

double Cls_Calc::LeerPolosCable(const tdb::Recordset& rs) {
    // The catalogue gives every cable its number of cores: a Null is no
    // number and ends the calculation as a run-time error, never a guess.
    const double polos = rt::readDouble(rs, "Cable_Polos");
    bolTetrapolar = polos == 4;
    strTipoCable = polos == 1 ? "U" : "T";
    return polos;
}

void Cls_Calc::FinCalculoSecciones() {
    if (DebugFile && !bolSoloAgrupamiento) {
        strTextoDebug += strBloqueDebug + kCR;
        strBloqueDebug = "FIN CALCULO SECCIONES";
        SubrayarTitulo(strBloqueDebug, 2);
        strTextoDebug += strBloqueDebug + kCR;
        EscribirArchivoDebug(strTextoDebug);
    }
    CerrarRecordsets();
}
