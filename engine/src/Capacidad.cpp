// Current-carrying capacity of the phase conductors: the correction factors for
// ambient or ground temperature, grouping, soil thermal resistivity, burial
// depth and solar radiation, and the first section whose corrected admissible
// current carries the design current of one conductor.
#include "CargaAdmisible.h"
#include "Cls_Calc.h"
#include "TextUtil.h"
#include "TiposCalculo.h"

using calculos::Temperatura;
using txt::kCR;

void Cls_Calc::TituloCorreccion(const std::string& texto) {
    std::string t = texto;
    SubrayarTitulo(t, 1);
    strBloqueDebug += t;
}

void Cls_Calc::TrazarValorCorreccion(bool hallado, float factor) {
    if (!DebugFile) return;
    if (hallado)
        strBloqueDebug += "Valor Corrección --> " + numberText(factor) + kCR;
    else
        strBloqueDebug += std::string("No se obtuvieron Datos") + kCR;
}

double Cls_Calc::Corregida(double corriente) const {
    return corriente * static_cast<double>(FCTA) * static_cast<double>(FCAG) * static_cast<double>(FCRT) *
           static_cast<double>(FCTT) * static_cast<double>(FCP) * static_cast<double>(FCR) * static_cast<double>(FCNA);
}

bool Cls_Calc::CapacidadTermicaFase() {
    bolContinuar = false;
    const bool traza = DebugFile;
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
                  << "IdSeccion AS Seccion_Id "
                  << "FROM CORRIENTES_ADMISIBLES_NEW" << strCondicionComun << "ORDER BY IdSeccion";
    tdb::Recordset& rsCorrientes = rsDatos[1];
    if (!AbrirRecordset(rsCorrientes, sqlCorrientes)) {
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    if (traza) strBloqueDebug += "Query DB --> " + sqlCorrientes.text() + kCR;

    if (!CorreccionTemperatura() || !CorreccionAgrupamiento() || !CorreccionResistividad() ||
        !CorreccionProfundidadRadiacion()) {
        rsCorrientes.close();
        return false;
    }
    CorreccionArmonicasNeutro();

    if (rsCorrientes.recordCount() < 1) {
        AsignarError(1000, MensajeDatoInexistente(2));
        if (traza)
            strBloqueDebug +=
                std::string(1, kCR) +
                "Finaliza el Cálculo al no encontrar datos de corrientes admisibles en la base de datos." + kCR;
        rsCorrientes.close();
        return false;
    }

    if (ElegirSeccionFase(rsCorrientes)) {
        if (traza) strTextoDebug += strBloqueDebug + kCR;
    } else {
        const std::string mensaje = MensajeSeccionInsuficiente("capacidad térmica necesaria", NCSL, false, false);
        AsignarError(2, mensaje);
        if (traza)
            strBloqueDebug += std::string(1, kCR) + "Finaliza el Cálculo al no haberse cumplido la condición " + '"' +
                              "IACCT >= (IEAR / NSCL)" + '"' + "." + kCR + kCR + mensaje + kCR;
    }
    rsCorrientes.close();
    return bolContinuar;
}

bool Cls_Calc::CorreccionTemperatura() {
    const bool traza = DebugFile;
    const Temperatura temperatura = calculos::reglas(TipoCalculo).temperatura;
    if (temperatura == Temperatura::SinTemperatura) {
        if (traza) TituloCorreccion("Sin Corrección por Temperatura");
        return true;
    }
    SqlQuery sql;
    const bool terreno = temperatura == Temperatura::Terreno;
    if (terreno) {
        if (traza) {
            TituloCorreccion("Corrección Temperatura Terreno");
            strBloqueDebug += "TTER --> " + numberText(TTER) + kCR;
            strFactoresAplicados += "FCTT * ";
        }
        sql << "SELECT A.Factor_Ctt AS FactorCt "
            << "FROM (CORRECCION_POR_TEMPERATURA_TERRENO A INNER JOIN "
            << "CABLE_GRUPOS B ON A.Aislacion = B.Aislacion_Id) INNER JOIN "
            << "CABLES C ON B.Grupo_Id = C.Grupo_Id "
            << "WHERE C.Cable_Id = " << sqlText(Cable) << " AND "
            << "A.Temperatura = " << sqlNum(TTER);
    } else {
        const bool mas15 = temperatura == Temperatura::AmbienteMas15;
        const std::int16_t clave = TemperaturaAireTabla();
        if (traza) {
            TituloCorreccion("Corrección Temperatura");
            strBloqueDebug += "TAMB --> " + numberText(TAMB);
            if (mas15) strBloqueDebug += " + 15º = " + numberText(clave);
            strBloqueDebug += kCR;
            strFactoresAplicados += "FCTA * ";
        }
        // The ambient factor of the cable's own insulation: a PVC cable
        // (70 degrees) and an XLPE or EPR one (90 degrees) laid side by side
        // are derated differently. In air, conduits in a building among
        // them: IEC 60364-5-52 Table B.52.14, its PVC or XLPE column;
        // medium-voltage lines in air (IA), IEC 60502-2 Table B.10.
        sql << "SELECT A.Factor_Ct AS FactorCt "
            << "FROM (CORRECCION_POR_TEMPERATURA A INNER JOIN "
            << "CABLE_GRUPOS B ON A.Aislacion = B.Aislacion_Id) INNER JOIN "
            << "CABLES C ON B.Grupo_Id = C.Grupo_Id "
            << "WHERE C.Cable_Id = " << sqlText(Cable) << " AND "
            << "A.Instalacion_Id = " << sqlText(CodigoInstalacion()) << " AND "
            << "A.Temperatura = " << sqlNum(clave);
    }
    tdb::Recordset& rs = rsDatos[2];
    if (!AbrirRecordset(rs, sql)) {
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    if (traza) strBloqueDebug += "Query DB --> " + sql.text() + kCR;
    float& factor = terreno ? FCTT : FCTA;
    const bool hallado = rs.recordCount() > 0;
    if (hallado) {
        rs.moveFirst();
        factor = rt::readSingle(rs, "FactorCt");
        // Overhead medium-voltage lines at 10 degrees: one hundredth less.
        if (TipoCalculo == SEC_213 && TAMB == 10) FCTA = rt::toSingle(static_cast<double>(FCTA) - 0.01);
    }
    rs.close();
    TrazarValorCorreccion(hallado, factor);
    return true;
}

bool Cls_Calc::CorreccionResistividad() {
    // The soil's resistivity goes with the ground temperature.
    if (calculos::reglas(TipoCalculo).temperatura != Temperatura::Terreno) {
        if (DebugFile) TituloCorreccion("Sin Corrección por Resistividad");
        return true;
    }
    SqlQuery sql;
    sql << "SELECT Factor_Crt "
        << "FROM CORRECCION_POR_RESISTIVIDAD "
        << "WHERE Resistividad_Termica = " << sqlNum(RTER) << " AND "
        << "Unipolar_Tripolar = " << sqlText(strTipoCable);
    if (DebugFile) {
        TituloCorreccion("Corrección por Resistividad Terreno");
        strBloqueDebug += "RTER             --> " + numberText(RTER) + kCR;
        strBloqueDebug += "Query DB         --> " + sql.text() + kCR;
        strFactoresAplicados += "FCRT * ";
    }
    tdb::Recordset& rs = rsDatos[4];
    if (!AbrirRecordset(rs, sql)) {
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    const bool hallado = rs.recordCount() > 0;
    if (hallado) {
        rs.moveFirst();
        FCRT = rt::readSingle(rs, "Factor_Crt");
    }
    rs.close();
    TrazarValorCorreccion(hallado, FCRT);
    return true;
}

bool Cls_Calc::CorreccionProfundidadRadiacion() {
    // Burial depth (medium-voltage buried lines) or solar radiation (overhead
    // low-voltage lines).
    const calculos::Exposicion exposicion = calculos::reglas(TipoCalculo).exposicion;
    // The sun derates a line only where it shines on it: a line in the shade
    // keeps its rating in air whatever the radiation H given. The factor of
    // CORRECCION_POR_RADIACION_SOLAR is direct sun taken as an ambient rise
    // of 20 K x H / 1000 (AS/NZS 3008.1.1, 3.5.8) on the XLPE ambient rule.
    const bool expuesta = exposicion == calculos::Exposicion::RadiacionSolar;
    const bool radiacion = expuesta && SOL;
    const bool profundidad = exposicion == calculos::Exposicion::Profundidad;
    if (!radiacion && !profundidad) {
        if (DebugFile) {
            TituloCorreccion(std::string("Sin Corrección por ") + "Radiación Solar");
            if (expuesta) strBloqueDebug += "SOL --> " + TextoVerdaderoFalso(SOL) + kCR;
        }
        return true;
    }
    SqlQuery sql;
    if (radiacion) {
        const char* letra = (Alimentacion == CA2C || Alimentacion == CC2C) ? "M" : "O";
        sql << "SELECT Factor_RadSolar "
            << "FROM CORRECCION_POR_RADIACION_SOLAR "
            << "WHERE ValorH = " << sqlSingle(H) << " AND "
            << "TipoCable = '" << letra << "'";
    } else {
        // The voltage class is a code of the engine ("0", "3.3", "6.6"),
        // written unquoted as the stored REAL it is compared with.
        sql << "SELECT Factor_Prof "
            << "FROM CORRECCION_POR_PROFUNDIDAD "
            << "WHERE Profundidad = " << sqlSingle(ProfundidadEnterradoAgrupamiento) << " AND "
            << "CapacidadKV = " << TextoCapacidadKV();
    }
    if (DebugFile) {
        if (radiacion) {
            TituloCorreccion("Corrección por Radiación Solar");
            strBloqueDebug += "H --> " + numberText(H);
        } else {
            TituloCorreccion("Corrección por Profundidad");
            strBloqueDebug += "CAPACIDAD KV     --> " + TextoCapacidadKV();
        }
        strBloqueDebug += kCR;
        strBloqueDebug += "Query DB         --> " + sql.text() + kCR;
        strFactoresAplicados += std::string("FC") + (radiacion ? "R" : "P") + " * ";
    }
    tdb::Recordset& rs = rsDatos[5];
    if (!AbrirRecordset(rs, sql)) {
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
    TrazarValorCorreccion(hallado, factor);
    return true;
}

namespace {

// The band of triplen harmonics (per cent of the phase current) in which a
// four-core cable carries 0.86 of its rating, IEC 60364-5-52 Annex E,
// Table E.52.1.
constexpr float kArmonicasDesde = 15.0f;  // excluded
constexpr float kArmonicasHasta = 45.0f;  // included
constexpr float kCuatroConductoresCargados = 0.86f;

}  // namespace

void Cls_Calc::CorreccionArmonicasNeutro() {
    // The ratings count three loaded conductors. In a four-core cable on a
    // three-phase supply with neutral, the neutral core carries the triplen
    // harmonics of the three phases and heats the cable as a fourth loaded
    // conductor (IEC 60364-5-52 Annex E, Table E.52.1): from 15 % to 45 % of
    // triplen current the cable carries 0.86 of its rating, the phase current
    // governing up to 33 % and the neutral current above it; above 45 % the
    // neutral current governs the section at the full rating.
    FCNA = 1.0f;
    ATN = 0;
    if (!bolTetrapolar || Alimentacion != CA4C) return;
    const double i3 = static_cast<double>(I3AR);
    const double i9 = static_cast<double>(I9AR);
    ATN = rt::toSingle(rt::squareRoot(i3 * i3 + i9 * i9));
    const bool enBanda = ATN > kArmonicasDesde && ATN <= kArmonicasHasta;
    if (enBanda) FCNA = kCuatroConductoresCargados;
    if (!DebugFile) return;
    TituloCorreccion("Corrección por Armónicas en el Neutro");
    strBloqueDebug += "ATN = RaízCuadrada((I3AR ^ 2) + (I9AR ^ 2)) --> I3AR = " + numberText(I3AR) +
                      " I9AR = " + numberText(I9AR) + " ATN = " + numberText(ATN) + kCR;
    strBloqueDebug += "FCNA = " + numberText(FCNA) + " --> ";
    if (enBanda) {
        strBloqueDebug +=
            "Cable Tetrapolar con armónicas triples entre 15% y 45%: el neutro es un cuarto "
            "conductor cargado dentro del cable";
        strFactoresAplicados += "FCNA * ";
    } else if (ATN <= kArmonicasDesde) {
        strBloqueDebug += "Cable Tetrapolar con armónicas triples de hasta 15%: sin corrección";
    } else {
        strBloqueDebug +=
            "Cable Tetrapolar con armónicas triples de más de 45%: la corriente del neutro "
            "determina la sección, sin corrección";
    }
    strBloqueDebug += kCR;
}

bool Cls_Calc::ElegirSeccionFase(tdb::Recordset& rsCorrientes) {
    const bool traza = DebugFile;
    // The factors applied, in their order, for the trace.
    struct FactorAplicado {
        const char* nombre;
        float valor;
    };
    const FactorAplicado todos[] = {{"FCTA", FCTA}, {"FCTT", FCTT}, {"FCAG", FCAG}, {"FCRT", FCRT},
                                    {"FCP", FCP},   {"FCR", FCR},   {"FCNA", FCNA}};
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
    const std::int16_t conductores = calculos::reglas(TipoCalculo).unConductorPorFase ? std::int16_t{1} : NCSL;
    SEN = 0;
    for (rsCorrientes.moveFirst(); !rsCorrientes.eof(); rsCorrientes.moveNext()) {
        const double corriente = rt::readDouble(rsCorrientes, "Corriente_Admisible");
        // The corrected capacity as it is, never rounded up to the current
        // it has to carry: the same figure as the row's admissible current.
        const float IACCT = rt::toSingle(Corregida(corriente));
        const float cociente = rt::toSingle(rt::divide(static_cast<double>(IEAR), static_cast<double>(conductores)));
        const float seccion = rt::readSingle(rsCorrientes, "Seccion_Id");
        const bool cumple = calculos::soporta(IACCT, cociente);
        if (traza) {
            strBloqueDebug += "Calcula IACCT para IACSN = " + numberText(corriente) + " --> " + numberText(corriente);
            for (const FactorAplicado& f : aplicados) {
                strBloqueDebug += " * " + numberText(f.valor);
                if (std::string_view(f.nombre) != "FCTA") strBloqueDebug += " ";
            }
            strBloqueDebug += " IACCT = " + ConDecimales(IACCT, 1) + kCR;
            strBloqueDebug += "?? IACCT >= (IEAR / NSCL) --> IACCT = " + ConDecimales(IACCT, 1) +
                              " IEAR = " + numberText(IEAR) + " NSCL = " + numberText(conductores) +
                              " (IEAR / NSCL) = " + numberText(cociente) + " Resultado: ";
            TraceSectionVerdict(cumple, seccion);
        }
        if (cumple) {
            SEN = seccion;
            ResultadoSeccion = "Intensidad";
            sngSeccionResultado = SEN;
            bolContinuar = true;
            return true;
        }
    }
    return false;
}

namespace {

// The clearance between conduits from which they no longer heat each other,
// m (IEC 60364-5-52, the note to Table B.52.17 on spacing).
constexpr float kSeparacionSinReduccion = 0.25f;

}  // namespace

// How the rows of a grouping rule are keyed.
enum class ClavesAgrupamiento : std::uint8_t {
    Enterrados,      // cables direct in the ground: circuits, laying mode and separation
    Ductos,          // buried ducts: ducts, laying mode and separation, by the cable's cores
    Agrupados,       // bunched circuits: their number, or the next larger row
    Canierias,       // conduits in a building: bunched circuits, one per conduit, when they touch
    Circuitos,       // circuits on a tray: their number
    CablesModo,      // medium-voltage circuits in the ground: cables and laying mode
    BandejasCables,  // channels and galleries: trays and cables on each
};

// The rule of a grouping for the calculations it applies to: the table, the
// code of its rows and how they are keyed.
struct ReglaAgrupamiento {
    std::int32_t agrupamiento;  // E_Agrupamientos
    std::int16_t calculos[2];   // E_TipoCalculo; 0 where one only
    char tabla;                 // CORRECCION_POR_AGRUPAMIENTO_NEW_<tabla>
    const char* codigo;         // Agr_Id
    ClavesAgrupamiento claves;
    const char* tipoCable;  // Agr_TipoCable of the buried rows
};

namespace {

using enum ClavesAgrupamiento;

// Conduits in a building (4.7) are bunched circuits, one circuit per conduit,
// when they touch (IEC 60364-5-52 Table B.52.17 item 1, the AI01 rows);
// circuits direct in the ground (21.5) read IEC 60502-2 Table B.19 (AE03),
// in single-way ducts (21.6) Table B.21 (AE04), keyed alike.
// clang-format off
constexpr ReglaAgrupamiento kReglasAgrupamiento[] = {
    // grouping calculations       table code    keys            Agr_TipoCable
    {AE_01,   {SEC_44, 0},         '2', "AE01",  Enterrados,     "I"},
    {AE_02_1, {SEC_45, 0},         '2', "AE02",  Ductos,         "T"},
    {AE_02_2, {SEC_45, 0},         '2', "AE02",  Ductos,         "U"},
    {AI_02_1, {SEC_47, 0},         '1', "AI01",  Canierias,      nullptr},
    {AI_02_2, {SEC_47, 0},         '1', "AI01",  Canierias,      nullptr},
    {AE_03,   {SEC_215, 0},        '2', "AE03",  CablesModo,     nullptr},
    {AE_03,   {SEC_216, 0},        '2', "AE04",  CablesModo,     nullptr},
    {AI_01,   {SEC_46, 0},         '1', "AI01",  Agrupados,      nullptr},
    {AI_03,   {SEC_49, SEC_410},   '1', "AI02",  Circuitos,      nullptr},
    {AI_04,   {SEC_49, SEC_410},   '1', "AI03",  Circuitos,      nullptr},
    {AI_05,   {SEC_411, 0},        '1', "AI_04", Circuitos,      nullptr},
    {AI_06,   {SEC_412, 0},        '1', "AI_04", Circuitos,      nullptr},
    {AA_04_1, {SEC_211, SEC_212},  '3', "AA01",  BandejasCables, nullptr},
    {AA_04_2, {SEC_211, SEC_212},  '3', "AA02",  BandejasCables, nullptr},
    {AA_04_3, {SEC_211, SEC_212},  '3', "AA03",  BandejasCables, nullptr},
    {AA_04_4, {SEC_211, SEC_212},  '3', "AA04",  BandejasCables, nullptr},
    {AA_04_5, {SEC_211, SEC_212},  '3', "AA05",  BandejasCables, nullptr},
    {AA_04_6, {SEC_211, SEC_212},  '3', "AA06",  BandejasCables, nullptr},
};
// clang-format on

// The rule of a grouping for a calculation; nullptr where it has none.
const ReglaAgrupamiento* buscarReglaAgrupamiento(std::int32_t agrupamiento, std::int32_t tipo) {
    for (const ReglaAgrupamiento& r : kReglasAgrupamiento)
        if (r.agrupamiento == agrupamiento && tipo != 0 && (r.calculos[0] == tipo || r.calculos[1] == tipo)) return &r;
    return nullptr;
}

}  // namespace

SqlQuery Cls_Calc::CondicionAgrupamiento(const ReglaAgrupamiento& regla) const {
    SqlQuery condicion;
    condicion << "WHERE Agr_Id = '" << regla.codigo << "' AND ";
    switch (regla.claves) {
        case Enterrados:
            condicion << "Agr_TipoCable = '" << regla.tipoCable << "' AND "
                      << "Agr_CañosCircuitos = " << sqlNum(AgrCircuitos) << " AND "
                      << "Agr_Modo = " << sqlNum(AgrModoAE_01) << " AND "
                      << "Agr_Separacion = " << sqlSingle(AgrSeparacion);
            break;
        case Ductos:
            condicion << "Agr_TipoCable = '" << regla.tipoCable << "' AND "
                      << "Agr_CañosCircuitos = " << sqlNum(AgrCañosCircuitos) << " AND "
                      << "Agr_Modo = " << sqlNum(AgrModoAE_02) << " AND "
                      << "Agr_Separacion = " << sqlSingle(AgrSeparacion);
            break;
        case Agrupados:
        case Canierias: {
            // Table B.52.17 item 1 has rows for 1 to 9, 12, 16 and 20
            // circuits: a count between them takes the next larger row, whose
            // factor never overrates the cable.
            const std::int16_t n = regla.claves == Canierias ? AgrCañosCircuitos : AgrCircuitos;
            condicion << "Agr_Circuitos >= " << sqlNum(n) << " "
                      << "ORDER BY Agr_Circuitos";
            break;
        }
        case Circuitos:
            condicion << "Agr_Circuitos = " << sqlNum(AgrCircuitos);
            break;
        case CablesModo:
            condicion << "Agr_CañosCircuitos = " << sqlNum(AgrCables) << " AND "
                      << "Agr_Modo = " << sqlNum(AgrModoAE_03);
            break;
        case BandejasCables:
            condicion << "Agr_Bandejas = " << sqlNum(AgrBandejas) << " AND "
                      << "Agr_CablesTernas = " << sqlNum(AgrCables);
            break;
    }
    return condicion;
}

bool Cls_Calc::CaniosSeparados() const {
    // Conduits spaced 0.25 m or more, above twice a conduit's diameter, do
    // not heat each other.
    return AgrModoAE_02 == AE02_SEPARACION_BORDES_INTERNOS && AgrSeparacion >= kSeparacionSinReduccion;
}

bool Cls_Calc::CorreccionAgrupamiento() {
    // The trace belongs to the full run only: the grouping-only run leaves it
    // as it is.
    const bool traza = DebugFile && !bolSoloAgrupamiento;
    const ReglaAgrupamiento* regla = buscarReglaAgrupamiento(TipoAgrupamiento, TipoCalculo);
    if (regla == nullptr) {
        // No rule: the factor stays 1.0.
        if (traza) TituloCorreccion("Sin Corrección por Agrupamiento");
        CorreccionPorAgrupamiento = FCAG;
        return true;
    }
    if (regla->claves == Canierias && CaniosSeparados()) {
        if (traza) {
            TituloCorreccion("Corrección por Agrupamiento");
            strBloqueDebug += "Caños separados " + numberText(AgrSeparacion) +
                              " m (más de dos diámetros): sin reducción --> FCAG = " + numberText(FCAG) + kCR;
        }
        CorreccionPorAgrupamiento = FCAG;
        return true;
    }

    SqlQuery sql;
    sql << "SELECT Agr_FactorCorreccion AS Factor_Ca "
        << "FROM CORRECCION_POR_AGRUPAMIENTO_NEW_" << std::string(1, regla->tabla) << " "
        << CondicionAgrupamiento(*regla);
    if (traza) {
        TituloCorreccion("Corrección por Agrupamiento");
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
        if (TipoCalculo == SEC_216 && !CorreccionDuctos(tabulado)) {
            rs.close();
            return false;
        }
    } else if (traza) {
        strBloqueDebug += std::string("No se obtuvieron Datos") + kCR;
    }
    rs.close();
    CorreccionPorAgrupamiento = FCAG;
    return true;
}

bool Cls_Calc::CableMultipolar(bool& multipolar) {
    // Known once the working-voltage phase has read the cable; the
    // grouping-only run reads it here (a cable not found counts as
    // single-core, the smaller factor).
    if (strTipoCable.empty()) {
        SqlQuery sql;
        sql << "SELECT Cable_Polos "
            << "FROM CABLES "
            << "WHERE Cable_Id = " << sqlText(Cable);
        tdb::Recordset& rs = rsDatos[4];
        if (!AbrirRecordset(rs, sql)) {
            AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
            return false;
        }
        if (rs.recordCount() > 0) {
            rs.moveFirst();
            LeerPolosCable(rs);
        }
        rs.close();
    }
    multipolar = strTipoCable == "T";
    return true;
}

namespace {

// The buried-duct rows hold IEC 60502-2's in-duct ratings (Annex B: three
// single-core cables in three single-way ducts, a three-core cable in its
// duct; see data/cables/README.md). Three single-core cables in one tube
// carry 0.89 of them: 0.80 / 0.90, the factor of three cables in one tube
// over that of one cable in each tube.
constexpr double kUnipolaresEnUnTubo = 0.89;

}  // namespace

bool Cls_Calc::CorreccionDuctos(float tabulado) {
    // The arrangements of the in-duct ratings keep the rating; three
    // single-core cables in one tube carry kUnipolaresEnUnTubo of it. A
    // three-core cable is always one cable in its tube.
    const bool unTubo = AgrModoAE_04 == AE04_UN_TUBO;
    if (!unTubo && AgrModoAE_04 != AE04_TRES_TUBOS) return true;
    bool multipolar = false;
    if (!CableMultipolar(multipolar)) return false;
    const bool reduce = unTubo && !multipolar;
    FCAG = reduce ? rt::toSingle(static_cast<double>(tabulado) * kUnipolaresEnUnTubo) : tabulado;
    if (!DebugFile || bolSoloAgrupamiento) return true;
    const char* factor = reduce ? " * 0.89 = " : " * 1.00 = ";
    if (unTubo)
        strBloqueDebug +=
            "SubCorreccion para Líneas con un Cable Tripolar ó Tres Cables Unipolares en el "
            "interior de un Tubo --> " +
            numberText(tabulado) + factor + numberText(FCAG) + kCR;
    else
        strBloqueDebug += "SubCorreccion para Líneas con Tres Cables Unipolares, Uno en cada Tubo--> " +
                          numberText(tabulado) + factor + numberText(FCAG) + kCR;
    return true;
}
