// The result rows of the section calculation: the chosen phase section with up
// to two smaller and up to two larger sections of the same circuit, each with
// its design current, corrected admissible current and voltage drops, then the
// neutral row.
#include "CargaAdmisible.h"
#include "Cls_Calc.h"
#include "TextUtil.h"
#include "TiposCalculo.h"

using txt::kCR;

// One of the three walks of the catalogue around SEN.
struct Cls_Calc::ConsultaSecciones {
    const char* nombre;  // trace label
    const char* signo;
    const char* orden;
    bool haciaAtras;  // walk the rows from the last one to the first
    bool ideal;       // the row of SEN itself, the chosen section
};

bool Cls_Calc::SeccionesCercanas() {
    bolContinuar = false;
    if (DebugFile) {
        strBloqueDebug = "CALCULA LAS SECCIONES CERCANAS";
        SubrayarTitulo(strBloqueDebug, 2);
    }
    SeccionIdeal = SEN;

    static constexpr ConsultaSecciones kConsultas[3] = {
        {"Secciones Anteriores", "<", "DESC", true, false},
        {"Seccion Ideal", "=", "ASC", true, true},
        {"Secciones Posteriores", ">", "ASC", false, false},
    };
    bool filaGuardada = false;
    for (const ConsultaSecciones& c : kConsultas)
        if (!AgregarSeccionesConsulta(c, filaGuardada)) return false;
    bolContinuar = true;

    if (!filaGuardada) {
        // Not a single section of the circuit around SEN: no result.
        AsignarError(1000, MensajeDatoInexistente(4));
        return false;
    }
    AgregarFilaNeutro();
    CorreccionPorArmonicas = FCNA;
    Resultado = true;
    return true;
}

bool Cls_Calc::AgregarSeccionesConsulta(const ConsultaSecciones& c, bool& filaGuardada) {
    SqlQuery sql;
    sql << "SELECT TOP 2 IdSeccion AS Seccion_Id,"
        << "Resistencia,"
        << "IIF(ISNULL(CaidaTension),0,CaidaTension) AS Caida_Tension,"
        << "IIF(ISNULL(Reactancia),0,Reactancia) AS Reactancia,"
        << "IIF(ISNULL(CorrienteAdm),0,CorrienteAdm) AS Corriente_Admisible "
        << "FROM CORRIENTES_ADMISIBLES_NEW" << strCondicionComun << "AND IdSeccion " << c.signo << " " << sqlSingle(SEN)
        << " "
        << "ORDER BY IdSeccion " << c.orden;
    if (DebugFile) strBloqueDebug += std::string(c.nombre) + " - QueryDB --> " + sql.text() + kCR;

    tdb::Recordset& rs = rsDatos[1];
    if (!AbrirRecordset(rs, sql)) {
        // The rows already stored stay; no neutral row, no success.
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    const long n = rs.recordCount();
    for (long i = 0; i < n; ++i) {
        // The sections come out in ascending order.
        if (c.haciaAtras) {
            if (i == 0)
                rs.moveLast();
            else
                rs.movePrevious();
        } else {
            if (i == 0)
                rs.moveFirst();
            else
                rs.moveNext();
        }
        AgregarFilaSeccion(rs, c.ideal);
        filaGuardada = true;
    }
    rs.close();
    return true;
}

void Cls_Calc::AgregarFilaSeccion(const tdb::Recordset& rs, bool ideal) {
    const float seccion = rt::readSingle(rs, "Seccion_Id");
    const float corrienteInstalacion = IEAR != 0 ? IEAR : I;
    const double corrienteTabla = rt::readDouble(rs, "Corriente_Admisible");
    const float corrienteAdmisible = rt::toSingle(Corregida(corrienteTabla));
    if (DebugFile) TrazarFilaSeccion(seccion, corrienteInstalacion, corrienteTabla, corrienteAdmisible);
    if (ideal) {
        sngSeccionElegida = seccion;
        // The upstream protection lets the conductor carry its admissible
        // current.
        ProteccionAguasArriba = static_cast<float>(PRIN) < corrienteAdmisible;
        if (DebugFile)
            strBloqueDebug += "Protección Aguas Arriba --> " + TextoVerdaderoFalso(ProteccionAguasArriba) + kCR;
        VerificarProteccion(corrienteAdmisible);
    }
    // Both drops are taken on the row where rsDatos(1) stands.
    if (DebugFile) strBloqueDebug += "DU Para Sección " + numberText(seccion) + kCR;
    const float du = CalcularDU(sngConstanteDU, SEFI, NCSL);
    float duac = 0;
    if (MotorElectrico) {
        if (DebugFile) strBloqueDebug += "DUAC Para Sección " + numberText(seccion) + kCR;
        duac = CalcularDUAC(sngConstanteDUAC, IARR, NCSL);
    }
    AgregarFila(objSecciones) = Fila{seccion, corrienteInstalacion, corrienteAdmisible, du, duac};
}

void Cls_Calc::TrazarFilaSeccion(float seccion, float corrienteInstalacion, double corrienteTabla,
                                 float corrienteAdmisible) {
    const bool armonicas = FCNA != 1.0f;
    strBloqueDebug += "Sección --> " + numberText(seccion) + kCR;
    strBloqueDebug += "Corriente Eficaz Instalación --> " + numberText(corrienteInstalacion) + kCR;
    strBloqueDebug += "Corriente Admisible --> " + numberText(corrienteAdmisible) + kCR;
    strBloqueDebug += std::string("IACC = (IACC * FCAT * FCAG * RTER * TTER * FCP * FCR") +
                      (armonicas ? " * FCNA" : "") + ") --> IACC = (" + numberText(corrienteTabla) + " * " +
                      numberText(FCTA) + " * " + numberText(FCAG) + " * " + numberText(FCRT) + " * " +
                      numberText(FCTT) + " * " + numberText(FCP) + " * " + numberText(FCR) +
                      (armonicas ? " * " + numberText(FCNA) : std::string()) + ")" + kCR;
}

void Cls_Calc::AgregarFilaNeutro() {
    Fila neutro(5, 0.0f);
    if (bolNeutroDimensionado) {
        neutro[0] = SENN;
        neutro[1] = static_cast<float>(INAR);
        neutro[2] = sngIACCN;
    }
    objSecciones.push_back(std::move(neutro));
}

void Cls_Calc::VerificarProteccion(float corrienteAdmisible) {
    // IEC 60364-4-43 (433.1): the rated current of the protection may not
    // exceed the circuit's admissible current, In <= Iz. The circuit carries
    // the admissible current of one conductor times the conductors of a
    // phase, as the result screens show it. A protection equal to Iz is
    // compared as a load equal to a capacity is. No protection given: no
    // check.
    AdvertenciaProteccion.clear();
    if (PRIN <= 0) return;
    const std::int16_t conductores = calculos::reglas(TipoCalculo).unConductorPorFase ? std::int16_t{1} : NCSL;
    const float Iz = rt::toSingle(static_cast<double>(corrienteAdmisible) * static_cast<double>(conductores));
    if (calculos::soporta(Iz, PRIN)) return;
    AdvertenciaProteccion =
        "La capacidad de la protección aguas arriba (" + numberText(PRIN) +
        " A) es mayor que la corriente admisible corregida de la sección obtenida (" + ConDecimales(Iz, 2) +
        " A): el conductor no queda protegido contra sobrecargas, ya que la corriente nominal de la protección no "
        "debe superar la corriente admisible del conductor (In ≤ Iz). Corresponde utilizar una protección de menor "
        "capacidad o una sección mayor.";
    if (DebugFile)
        strBloqueDebug += "?? PRIN <= IZ --> PRIN = " + numberText(PRIN) + " IZ = " + numberText(Iz) +
                          " Resultado: " + TextoVerdaderoFalso(false) + kCR;
}
