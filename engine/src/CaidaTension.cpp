// Voltage drop of the phase conductors: in service (against DUL) and while a
// motor starts (against DUAR), with the drop of one catalogue row and the
// reactance of a phase made of parallel conductors.
#include "Cls_Calc.h"
#include "TextUtil.h"
#include "TiposCalculo.h"

namespace {

using txt::kCR;

// The drop constant K of a kind of constant on a supply. `omitida` is set
// when the drop is not checked at all for that combination. A current on two
// conductors goes out and back: K = 2 for single-phase and direct current,
// the overhead bundle included. The catalogue's resistances are already at
// the conductor's operating temperature, so direct current on the tabulated
// calculation takes no further rise either.
float constanteCaida(calculos::Caida clase, std::int16_t alimentacion, bool& omitida) {
    using calculos::Caida;
    omitida = !calculos::verificaCaida(clase, alimentacion);
    if (omitida) return 0.0f;
    switch (clase) {
        case Caida::General:
            switch (alimentacion) {
                case CA2C:
                case CC2C:
                    return 2.0f;
                case CA3C:
                case CA4C:
                    return 1.732f;
                default:
                    return 0.0f;
            }
        case Caida::PorFase:
            switch (alimentacion) {
                case CA2C:
                    return 1.0f;
                case CA3C:
                case CA4C:
                    return 0.866f;
                case CC2C:
                    return 2.0f;
                default:
                    return 0.0f;
            }
        case Caida::SoloTrifasica:
            return 1.732f;
        case Caida::SinCaida:
            break;
    }
    return 0.0f;
}

}  // namespace

SqlQuery Cls_Calc::ConsultaCaidaTension() const {
    SqlQuery sql;
    sql << "SELECT IdSeccion AS Seccion_Id,"
        << "Resistencia,"
        << "IIF(ISNULL(CaidaTension),0,CaidaTension) AS Caida_Tension,"
        << "IIF(ISNULL(Reactancia),0,Reactancia) AS Reactancia,"
        << "IIF(ISNULL(CorrienteAdm),0,CorrienteAdm) AS Corriente_Admisible "
        << "FROM CORRIENTES_ADMISIBLES_NEW" << strCondicionComun << "AND IdSeccion >= " << sqlSingle(SEN) << " "
        << "ORDER BY IdSeccion";
    return sql;
}

bool Cls_Calc::CaidaTensionServicio() {
    bolContinuar = false;
    const bool traza = DebugFile;
    if (traza) {
        strBloqueDebug = "Calculando CAIDA DE TENSION";
        SubrayarTitulo(strBloqueDebug, 2);
    }
    if (!esTipoCalculo(TipoCalculo)) {
        bolContinuar = true;
        return true;
    }

    const calculos::Caida clase = calculos::reglas(TipoCalculo).caida;
    bool omitida = false;
    const float K = constanteCaida(clase, Alimentacion, omitida);
    sngConstanteDU = K;
    if (omitida) {
        // The calculation goes on with the short circuit.
        if (traza) {
            if (clase == calculos::Caida::SinCaida && Alimentacion == CA3C)
                strBloqueDebug += TextoTipoCalculo() + " - No calcula Caída de Tensión";
            else
                strBloqueDebug += "Tipo de Alimentacion distinto de CA3C - No calcula Caída de Tensión";
            strBloqueDebug += std::string(2, kCR);
            strTextoDebug += strBloqueDebug;
        }
        return true;
    }

    const SqlQuery sql = ConsultaCaidaTension();
    tdb::Recordset& rs = rsDatos[1];
    if (!AbrirRecordset(rs, sql)) {
        if (traza) strBloqueDebug += std::string("No Calcula la Caída de Tensión") + kCR + kCR;
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    if (traza) {
        strBloqueDebug += "Query DB     --> " + sql.text() + kCR;
        strBloqueDebug += "Constante DU --> " + numberText(K) + kCR;
        strBloqueDebug += "SEFI         --> " + numberText(SEFI) + kCR;
        strBloqueDebug += "DUL          --> " + numberText(DUL) + kCR;
    }
    if (rs.recordCount() < 1) {
        AsignarError(0, MensajeDatoInexistente(3));
        rs.close();
        return false;
    }

    SEN = 0;
    if (!ChooseSectionWithinDrop(rs, K))
        AsignarError(6, MensajeSeccionInsuficiente("caída de tensión maxima esperada", NCSL, false, false));
    else if (traza)
        strTextoDebug += strBloqueDebug + kCR;
    rs.close();
    return bolContinuar;
}

bool Cls_Calc::ChooseSectionWithinDrop(tdb::Recordset& rs, float K) {
    const bool traza = DebugFile;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const float seccion = rt::readSingle(rs, "Seccion_Id");
        if (traza) strBloqueDebug += "Calcula DU para SEN " + numberText(seccion) + kCR;
        const float DU = CalcularDU(K, SEFI, NCSL);
        const bool cumple = DU <= DUL;
        if (traza) {
            strBloqueDebug += "?? DU <= DUL --> DU = " + numberText(DU) + " DUL = " + numberText(DUL) + " Resultado: ";
            TraceSectionVerdict(cumple, seccion);
        }
        if (cumple) {
            bolContinuar = true;
            SEN = seccion;
            if (SEN != sngSeccionResultado) {
                ResultadoSeccion = "Caída de Tensión";
                sngSeccionResultado = SEN;
            }
            return true;
        }
    }
    return false;
}

bool Cls_Calc::CaidaTensionArranque() {
    bolContinuar = !MotorElectrico;
    if (!MotorElectrico) return true;
    const bool traza = DebugFile;
    if (traza) {
        strBloqueDebug = "Calculando MOTOR ELECTRICO";
        SubrayarTitulo(strBloqueDebug, 2);
    }

    // The start is checked with the constant of the steady drop, or not at all.
    const calculos::Reglas& reglas = calculos::reglas(TipoCalculo);
    bool omitida = false;
    const float K =
        constanteCaida(reglas.caidaArranque ? reglas.caida : calculos::Caida::SinCaida, Alimentacion, omitida);
    if (omitida) {
        bolContinuar = true;
        return true;
    }
    sngConstanteDUAC = K;

    const SqlQuery sql = ConsultaCaidaTension();
    tdb::Recordset& rs = rsDatos[1];
    if (!AbrirRecordset(rs, sql)) {
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    if (traza) {
        strBloqueDebug += "Query DB       --> " + sql.text() + kCR;
        strBloqueDebug += "Constante DUAC --> " + numberText(K) + kCR;
    }
    if (rs.recordCount() < 1) {
        AsignarError(0, MensajeDatoInexistente(3));
        rs.close();
        return false;
    }

    SEN = 0;
    bool elegida = false;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const float seccion = rt::readSingle(rs, "Seccion_Id");
        if (traza) strBloqueDebug += "Calcula DUAC para SEN " + numberText(seccion) + kCR;
        const float DUAC = CalcularDUAC(K, IARR, NCSL);
        const bool cumple = DUAC <= DUAR;
        if (traza) {
            strBloqueDebug +=
                "?? DUAC <= DUAR --> DUAC = " + numberText(DUAC) + " DUAR = " + numberText(DUAR) + " Resultado: ";
            TraceSectionVerdict(cumple, seccion);
        }
        if (cumple) {
            bolContinuar = true;
            elegida = true;
            SEN = seccion;
            // The start raised the section: the criterion says so.
            if (SEN != sngSeccionResultado) {
                ResultadoSeccion = "Caída de Tensión en el arranque";
                sngSeccionResultado = SEN;
            }
            break;
        }
    }

    if (!elegida)
        AsignarError(7, MensajeSeccionInsuficiente(
                            "caída de tensión máxima esperada durante el transitorio de arranque", NCSL, false, false));
    else if (traza)
        strTextoDebug += strBloqueDebug + kCR;
    rs.close();
    return bolContinuar;
}

void Cls_Calc::ImpedanciaFase(std::int16_t conductores, float& R, float& X) {
    const tdb::Recordset& rs = rsDatos[1];
    const float resistencia = rt::readSingle(rs, "Resistencia");
    if (conductores < 2) {
        R = resistencia;
        X = rt::readSingle(rs, "Reactancia");
        return;
    }
    // The trace shows the figures the drop goes on to use: an alternating
    // supply's tabulated drop uses neither R nor X (it traces its own
    // division), and direct current meets the resistance alone.
    const bool continua = Alimentacion == CC2C;
    const bool tabulada = calculos::reglas(TipoCalculo).formula == calculos::Formula::Tabulada;
    const bool usaR = continua || !tabulada;
    const bool usaX = !continua && !tabulada;
    const bool traza = DebugFile && !strBloqueDebug.empty();
    // n conductors in parallel share the phase current equally: the
    // resistance and the reactance of one conductor, each divided by n.
    R = rt::toSingle(rt::divide(1.0, static_cast<double>(conductores) * rt::divide(1.0, resistencia)));
    if (traza && usaR)
        strBloqueDebug += "Resistencia Modificada por " + numberText(conductores) +
                          " Subconductores --> Resistencia = " + numberText(resistencia) + " 1/R = 1 / (" +
                          numberText(conductores) + " * (1 / " + numberText(resistencia) + ")) = " + numberText(R) +
                          kCR;
    X = ReactanciaSubconductores(rt::readSingle(rs, "Reactancia"), rt::readSingle(rs, "Seccion_Id"), conductores, usaX);
}

float Cls_Calc::CaidaTabulada(std::int16_t conductores) {
    const float DUTSE = rt::readSingle(rsDatos[1], "Caida_Tension");
    if (conductores < 2) return DUTSE;
    // The catalogue's figure (the row's own CaidaTension, V per A and km:
    // 2 x sqrt(R^2 + X^2) of the row's R and X, whatever the laying) is the
    // drop of one conductor carrying the whole current; n conductors in
    // parallel each carry 1 / n of it.
    const float porFase = rt::toSingle(static_cast<double>(DUTSE) / static_cast<double>(conductores));
    if (DebugFile && !strBloqueDebug.empty())
        strBloqueDebug += "Caída de Tensión Modificada por " + numberText(conductores) +
                          " Subconductores --> DUTSE = " + numberText(DUTSE) + " DUTSE / " + numberText(conductores) +
                          " = " + numberText(porFase) + kCR;
    return porFase;
}

float Cls_Calc::ResistenciaEnTemperatura(float R, std::int16_t conductores) {
    // The tabulated resistance is brought to the conductor temperature that
    // the design current gives: 50 degrees without load, 90 at full load.
    // The conductors of a phase share its current equally, so each warms
    // with its own share, as each carries its own share of the capacity.
    const tdb::Recordset& rs = rsDatos[1];
    const double IACSN = rt::readDouble(rs, "Corriente_Admisible");
    const bool paralelo = conductores >= 2;
    const double corriente =
        paralelo ? rt::toSingle(static_cast<double>(IEAR) / static_cast<double>(conductores)) : IEAR;
    const double carga = rt::divide(corriente, IACSN);
    const float TY = rt::toSingle(90.0 - 40.0 * (1.0 - carga * carga));
    const float RY = rt::toSingle(static_cast<double>(R) * (228.0 + static_cast<double>(TY)) / 288.0);
    if (DebugFile && !strBloqueDebug.empty()) {
        if (paralelo)
            strBloqueDebug += std::string("TY = 90 - 40 * (1 - ((IEAR / NCSL) / IACSN) ^ 2) --> ") +
                              "IEAR = " + numberText(IEAR) + " NCSL = " + numberText(conductores) +
                              " IACSN = " + numberText(IACSN) + " TY = " + numberText(TY) + kCR;
        else
            strBloqueDebug += std::string("TY = 90 - 40 * (1 - (IEAR / IACSN) ^ 2) --> ") +
                              "IEAR = " + numberText(IEAR) + " IACSN = " + numberText(IACSN) +
                              " TY = " + numberText(TY) + kCR;
        strBloqueDebug +=
            std::string("RY = R * (228 + TY) / 288 --> ") + "R = " + numberText(R) + " RY = " + numberText(RY) + kCR;
    }
    return RY;
}

double Cls_Calc::DiezUA() const {
    return static_cast<double>(rt::toInt32(10.0 * static_cast<double>(UA)));
}

float Cls_Calc::CaidaResistiva(double kil, float resistencia, std::string& formula, std::string& valores,
                               const char* nombre) const {
    const float caida = rt::toSingle(rt::divide(kil * static_cast<double>(resistencia), DiezUA()));
    formula = nombre;
    valores = formula + " = " + numberText(resistencia);
    return caida;
}

float Cls_Calc::CalcularDU(float K, float senoFi, std::int16_t conductores) {
    float R = 0, X = 0;
    ImpedanciaFase(conductores, R, X);
    using calculos::Formula;
    const calculos::Reglas& reglas = calculos::reglas(TipoCalculo);
    const float RY = reglas.formula == Formula::ImpedanciaRY ? ResistenciaEnTemperatura(R, conductores) : 0.0f;

    const double cosFi = FP / 100.0;
    const double kil = static_cast<double>(K) * static_cast<double>(I) * static_cast<double>(LCON);
    std::string formula;
    std::string valores;
    float DU = 0;
    // Direct current: the resistance alone, whatever power factor was sent.
    const bool continua = Alimentacion == CC2C;
    const bool alterna = Alimentacion == CA2C || Alimentacion == CA3C || Alimentacion == CA4C;
    switch (reglas.formula) {
        case Formula::ImpedanciaRY:
            if (continua) {
                DU = CaidaResistiva(kil, RY, formula, valores, "RY");
                break;
            }
            DU = rt::toSingle(
                rt::divide((static_cast<double>(RY) * cosFi + static_cast<double>(X) * senoFi) * kil, DiezUA()));
            formula = "(RY * (FP / 100) + X * SEFI)";
            valores = "FP = " + numberText(FP) + " X = " + numberText(X) + " SEFI = " + numberText(senoFi);
            break;
        case Formula::Impedancia:
            if (continua) {
                DU = CaidaResistiva(kil, R, formula, valores);
                break;
            }
            DU = rt::toSingle(
                rt::divide((static_cast<double>(R) * cosFi + static_cast<double>(X) * senoFi) * kil, DiezUA()));
            formula = "(R * (FP / 100) + X * SEFI)";
            valores = "R = " + numberText(R) + " FP = " + numberText(FP) + " X = " + numberText(X) +
                      " SEFI = " + numberText(senoFi);
            break;
        case Formula::Tabulada:
            if (continua) {
                DU = CaidaResistiva(kil, R, formula, valores);
            } else {
                // Alternating supplies: the catalogue's drop per ampere and km.
                const float DUTSE = CaidaTabulada(conductores);
                if (alterna) DU = rt::toSingle(rt::divide(static_cast<double>(DUTSE) * kil, DiezUA()));
                formula = "DUTSE";
                valores = "DUTSE = " + numberText(DUTSE);
            }
            break;
        case Formula::SinFormula:
            break;
    }
    if (DebugFile && !strBloqueDebug.empty())
        strBloqueDebug += "DU = " + numberText(K) + " * I * LCON * " + formula + " / (10 * UA) --> " +
                          "I = " + numberText(I) + " LCON = " + numberText(LCON) + " " + valores +
                          " UA = " + numberText(UA) + " DU = " + numberText(DU) + kCR;
    return DU;
}

float Cls_Calc::CalcularDUAC(float K, float corrienteArranque, std::int16_t conductores) {
    float R = 0, X = 0;
    ImpedanciaFase(conductores, R, X);
    using calculos::Formula;
    const calculos::Reglas& reglas = calculos::reglas(TipoCalculo);
    const float RY = reglas.formula == Formula::ImpedanciaRY ? ResistenciaEnTemperatura(R, conductores) : 0.0f;

    const double kil = static_cast<double>(K) * static_cast<double>(corrienteArranque) * static_cast<double>(LCON);
    std::string formula;
    std::string valores;
    float DUAC = 0;
    // A d.c. motor's starting current meets the resistance alone; on an
    // alternating supply it is drawn at a power factor of about 0.3, the
    // bundle's conductors at the temperature of the design current included.
    const bool continua = Alimentacion == CC2C;
    // A calculation that checks no start has no start formula.
    switch (reglas.caidaArranque ? reglas.formula : Formula::SinFormula) {
        case Formula::ImpedanciaRY:
        case Formula::Impedancia: {
            const bool enTemperatura = reglas.formula == Formula::ImpedanciaRY;
            const float resistencia = enTemperatura ? RY : R;
            const std::string nombre = enTemperatura ? "RY" : "R";
            if (continua) {
                DUAC = CaidaResistiva(kil, resistencia, formula, valores, nombre.c_str());
                break;
            }
            DUAC = rt::toSingle(
                rt::divide(kil * (static_cast<double>(resistencia) * 0.30 + static_cast<double>(X) * 0.95), DiezUA()));
            formula = "(" + nombre + " * 0.30 + X * 0.95)";
            valores = nombre + " = " + numberText(resistencia) + " X = " + numberText(X);
            break;
        }
        case Formula::Tabulada:
            if (Alimentacion == CA2C || Alimentacion == CA3C || Alimentacion == CA4C) {
                const float DUTSE = CaidaTabulada(conductores);
                DUAC = rt::toSingle(rt::divide(static_cast<double>(DUTSE) * kil, DiezUA()));
                formula = "DU";
                valores = "DU = " + numberText(DUTSE);
            } else if (continua) {
                DUAC = CaidaResistiva(kil, R, formula, valores);
            }
            break;
        case Formula::SinFormula:
            break;
    }
    if (!formula.empty() && DebugFile && !strBloqueDebug.empty())
        strBloqueDebug += "DUAC = " + numberText(K) + " * IARR * LCON * " + formula + " / (10 * UA) --> " +
                          "IARR = " + numberText(corrienteArranque) + " LCON = " + numberText(LCON) + " " + valores +
                          " UA = " + numberText(UA) + " DUAC = " + numberText(DUAC) + kCR;
    return DUAC;
}

float Cls_Calc::ReactanciaSubconductores(float reactancia, float seccion, std::int16_t conductores, bool trazar) {
    // The n conductors of a phase carry a share of its current each, so the
    // phase's reactance is one conductor's divided by n (IEC 60364-5-52,
    // Annex G), as its resistance is.
    const float X = rt::toSingle(static_cast<double>(reactancia) / static_cast<double>(conductores));
    if (trazar && DebugFile && !strBloqueDebug.empty())
        strBloqueDebug += "Reactancia Modificada por " + numberText(conductores) +
                          " Subconductores --> Reactancia = " + numberText(X) + " - Sección " + numberText(seccion) +
                          kCR;
    return X;
}
