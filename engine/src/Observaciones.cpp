// The additional remarks of the section calculation: which criteria it took
// into account, the reference conditions of the tables of some calculation
// numbers, and advice on the cable.
#include <cctype>
#include <cmath>
#include <string_view>
#include <vector>

#include "Cls_Calc.h"
#include "TextUtil.h"
#include "TiposCalculo.h"

namespace {

using txt::kCR;
constexpr std::string_view kCRCR = "\r\r";

constexpr std::string_view kIntro =
    "Para la determinación de las secciones admisibles el programa ha tenido en cuenta ";
// The checks the opening sentence can name, in its order.
constexpr std::string_view kCorrientes = "las corrientes eficaces con su contenido armónico";
// A simplified calculation asks no harmonic shares: it sized the plain load.
constexpr std::string_view kCorrienteSinArmonicas = "la corriente de carga sin contenido armónico";
constexpr std::string_view kCaidaRegimen = "la caída de tensión en régimen";
constexpr std::string_view kCaidas = "las caídas de tensión en régimen y durante transitorios de arranque";
constexpr std::string_view kCortoCircuito = "la verificación al corto circuito según datos disponibles";
constexpr std::string_view kMinimas = "las secciones mínimas impuestas por reglamentos según categoría de la línea";
constexpr std::string_view kSinCaida = ", pero no se calcula la caída de tensión";
constexpr std::string_view kConsideradas = "Las condiciones consideradas son:";
constexpr std::string_view kInstalacion = "Las condiciones de instalación son:";
constexpr std::string_view kAlumbrado =
    "Téngase en cuenta que Corvana ofrece alternativamente esta línea de cables con 1 ó 2 conductores adicionales "
    "de 16 mm2, para alimentación de alumbrado publico.";
constexpr std::string_view kViento = "- Viento a velocidad de 0.6 m/s";
constexpr std::string_view kPlano =
    "- Caída de tensión considerando 4 conductores en plano, distanciados 0.20m entre si.";
constexpr std::string_view kSinParalelo =
    "El programa no contempla en este caso la utilización de conductores en paralelo (tanto para las fases como "
    "para el neutro) para la alimentación de cargas más importantes, dado que en tales casos la caída de tensión "
    "depende de la geometría de disposición de conductores adoptada, lo que implicaría analizar una importante "
    "cantidad de posibilidades.";
constexpr std::string_view kDosConductores =
    "El programa no contempla en este caso la verificación a la caída de tensión dado que los valores de la "
    "reactancia X de la tabla corresponden a la geometría de un conjunto de tres conductores y en éste caso son 2 "
    "conductores.";
constexpr std::string_view kCategoriaII =
    "Por tratarse de un sistema de alimentación con neutro aislado de tierra corresponde utilizar conductores "
    "eléctricos con aislación Categoría II";
constexpr std::string_view kCodigosII =
    "Estos conductores son aquellos cuyo código en esta secuencia termina en CII (para los de cobre) o AlI (para "
    "los de aluminio).";

// "a", "a y b", "a, b y c": the items joined by commas, the last by "y".
std::string enumerar(const std::vector<std::string_view>& items) {
    std::string t;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) t += i + 1 == items.size() ? " y " : ", ";
        t += items[i];
    }
    return t;
}

bool mismaLetra(char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

// The cable code begins (ends) with `parte`, letter case aside.
bool empiezaCon(const std::string& codigo, std::string_view parte) {
    if (codigo.size() < parte.size()) return false;
    for (std::size_t i = 0; i < parte.size(); ++i)
        if (!mismaLetra(codigo[i], parte[i])) return false;
    return true;
}

bool terminaCon(const std::string& codigo, std::string_view parte) {
    if (codigo.size() < parte.size()) return false;
    const std::size_t inicio = codigo.size() - parte.size();
    for (std::size_t i = 0; i < parte.size(); ++i)
        if (!mismaLetra(codigo[inicio + i], parte[i])) return false;
    return true;
}

// The highest conductor temperature in service of the insulations, degrees
// C: PVC, and the cross-linked ones (XLPE, EPR).
constexpr std::int16_t kConductorPVC = 70;
constexpr std::int16_t kConductorReticulado = 90;

// The calculations whose remark states the conditions of its ratings.
bool nombraCondiciones(std::int16_t tipo) {
    return tipo == SEC_41 || tipo == SEC_43 || tipo == SEC_47 || tipo == SEC_213 || tipo == SEC_214;
}

// The reference conditions of the admissible currents as the calculation
// used them: the ambient temperature, the conductor temperature of the
// insulation and, when the sun factor corrected them, the radiation.
struct Condiciones {
    std::string ambiente;   // degrees C
    std::string conductor;  // degrees C
    std::string radiacion;  // W/m2; empty in the shade
    bool alSol() const { return !radiacion.empty(); }
};

std::string temperaturaAmbiente(const Condiciones& c) {
    return "temperatura ambiente de " + c.ambiente + "ºC";
}

// One cable alone, its load balanced (the self-supporting bundle, and the
// service drops of the "AMD" lines).
std::string unSoloCable(const Condiciones& c) {
    return std::string(c.alSol() ? "Un solo cable expuesto al sol (radiación solar de " + c.radiacion + " W/m2)"
                                 : "Un solo cable al aire y a la sombra") +
           ", " + temperaturaAmbiente(c) + " y de " + c.conductor +
           "ºC en los conductores y considerando cargas equilibradas.";
}

// The other service drops.
std::string cablesAcometida(const Condiciones& c) {
    return std::string(c.alSol() ? "Cables expuestos al sol (radiación solar de " + c.radiacion + " W/m2)"
                                 : "Cables al aire y a la sombra") +
           " con una " + temperaturaAmbiente(c) + " y de " + c.conductor + "ºC en los conductores.";
}

// A service drop: an "AMD" line is one cable alone under the conditions
// considered, the other cables are described by their laying.
std::string serviceDropConditions(const Condiciones& c, bool lineaAMD) {
    std::string t(lineaAMD ? kConsideradas : kInstalacion);
    t += kCRCR;
    t += lineaAMD ? unSoloCable(c) : cablesAcometida(c);
    return t;
}

// Conduits embedded or exposed in a building: the air of the room is their
// ambient.
std::string cablesEnCanierias(const Condiciones& c) {
    return "Cables en cañerías embutidas o a la vista, con una " + temperaturaAmbiente(c) + " y de " + c.conductor +
           "ºC en los conductores.";
}

// Medium-voltage overhead lines.
std::string lineaAerea(const Condiciones& c) {
    return "Temperatura ambiente de " + c.ambiente + "ºC, temperatura del conductor de " + c.conductor + "ºC, " +
           (c.alSol() ? "cables expuestos al sol (radiación solar de " + c.radiacion + " W/m2)."
                      : std::string("cables al aire y a la sombra."));
}

// Medium-voltage overhead lines on insulators: no correction of the ratings,
// which are those of cables in air and shade at 30 degrees.
std::string lineaAereaAisladores(const Condiciones& c) {
    return "Cables al aire y a la sombra, " + temperaturaAmbiente(c) + ", " + c.conductor +
           "ºC en los conductores y carga equilibrada.";
}

}  // namespace

std::string Cls_Calc::ParrafoArmonicasNeutro() const {
    // The triplen content with its own decimals, at most two, but never
    // rounded down onto the 15 % that the band excludes (15,01 stays 15,01).
    const float centesimos = static_cast<float>(std::nearbyint(static_cast<double>(ATN) * 100.0) / 100.0);
    const float porcentaje = centesimos > 15.0f ? centesimos : ATN;
    return "La corriente admisible del cable tetrapolar se ha multiplicado por " + numberText(FCNA) +
           " porque su neutro transporta las corrientes de tercera y novena armónica de las tres fases (" +
           numberText(porcentaje) +
           " % de la corriente de fase, entre el 15 % y el 45 %): es un cuarto conductor cargado que se calienta "
           "dentro del mismo cable, y las corrientes admisibles de las tablas corresponden a tres conductores "
           "cargados.";
}

std::string Cls_Calc::ParrafoNeutroDecide(float anterior, float neutroAnterior) const {
    const bool cortocircuito = NeutroPorCortoCircuito();
    std::string t = "La sección se ha elevado de " + numberText(anterior) + " mm2 a " + numberText(SEN) + " mm2 por " +
                    (cortocircuito ? "el cortocircuito en el neutro: " : "la intensidad en el neutro: ");
    const std::string nucleo = "el conductor neutro" +
                               (neutroAnterior > 0 ? " de " + numberText(neutroAnterior) + " mm2" : std::string()) +
                               " de la sección de " + numberText(anterior) + " mm2";
    if (cortocircuito) {
        t += "la corriente de cortocircuito monofásico de " + numberText(ICCN) + " kA durante " + numberText(TPRO) +
             " ms pide " + ConDecimales(SECC, 2) + " mm2 de neutro, que " + nucleo +
             " no alcanza; hace falta un conductor neutro de al menos " + numberText(SENN) + " mm2";
    } else {
        t += "el neutro transporta " + numberText(INAR) + " A";
        if (NCSN > 1)
            t += " (" + numberText(rt::toSingle(static_cast<double>(INAR) / static_cast<double>(NCSN))) +
                 " A en cada uno de sus " + numberText(NCSN) + " conductores)";
        t += ", que " + nucleo + " no admite; hace falta un conductor neutro de al menos " + numberText(SENN) +
             " mm2 (admite " + numberText(IACCN) + " A)";
    }
    return t + ", y la sección de " + numberText(SEN) + " mm2 es la primera cuyo neutro lo alcanza.";
}

std::vector<std::string_view> Cls_Calc::CriteriosVerificados() const {
    const calculos::Reglas& reglas = calculos::reglas(TipoCalculo);
    // The start of a motor is checked on the supplies whose steady drop is.
    const bool caida = calculos::verificaCaida(reglas.caida, Alimentacion);
    const bool arranque = caida && reglas.caidaArranque && MotorElectrico;
    std::vector<std::string_view> criterios{CalculoSimplificado ? kCorrienteSinArmonicas : kCorrientes};
    if (arranque)
        criterios.push_back(kCaidas);
    else if (caida)
        criterios.push_back(kCaidaRegimen);
    if (!CalculoSimplificado) criterios.push_back(kCortoCircuito);
    if (reglas.seccionMinima) criterios.push_back(kMinimas);
    return criterios;
}

void Cls_Calc::ComponerCriterios(std::string& t) const {
    t += enumerar(CriteriosVerificados());
    // The overhead lines on insulators are sized without their drop.
    if (TipoCalculo == SEC_214) t += kSinCaida;
    t += ".";
    switch (TipoCalculo) {
        case SEC_41:
        case SEC_43:
        case SEC_213:
        case SEC_214:
        case SEC_414:
            // Their conditions, when they have any, set their own break.
            break;
        default:
            t += kCRCR;
            break;
    }
}

void Cls_Calc::ComponerCondiciones(std::string& t, std::int16_t temperaturaConductor) const {
    const bool dosConductores = Alimentacion == CA2C || Alimentacion == CC2C;
    // The ratings are those of cables in air and shade at 30 degrees: the
    // ambient is the given one when its factor corrected them, and the sun
    // is named only when its factor did.
    Condiciones condiciones;
    condiciones.ambiente = numberText(FCTA != 1.0f ? TAMB : calculos::kAmbienteTablas);
    condiciones.conductor = numberText(temperaturaConductor);
    // The sun factor corrects the ratings only when the sun was answered Sí
    // and the radiation H has a row (every row of the table is below 1).
    if (SOL && FCR != 1.0f) condiciones.radiacion = numberText(H);

    switch (TipoCalculo) {
        case SEC_41:
            t += kCRCR;
            t += kConsideradas;
            t += kCRCR;
            t += unSoloCable(condiciones);
            t += kCRCR;
            t += kAlumbrado;
            break;
        case SEC_42:
            t += kCRCR;
            t += kConsideradas;
            t += kCRCR;
            t += kViento;
            t += kCR;
            t += kPlano;
            t += kCRCR;
            t += kSinParalelo;
            break;
        case SEC_43:
            // Simplified or complete, after the sentence that names what
            // decided the section.
            t += kCR;
            t += serviceDropConditions(condiciones, empiezaCon(Cable, "AMD"));
            break;
        case SEC_47:
            t += kConsideradas;
            t += kCR;
            t += cablesEnCanierias(condiciones);
            break;
        case SEC_410:
            if (empiezaCon(Cable, "KLD") && dosConductores) t.clear();
            break;
        case SEC_211:
        case SEC_212:
        case SEC_215:
        case SEC_216:
            // An isolated neutral asks for category II insulation.
            if ((terminaCon(Cable, "CI") || terminaCon(Cable, "AI")) && UA > 5000 && SistemaNeutro == NIT) {
                t += kCRCR;
                t += kCategoriaII;
                t += kCR;
                t += kCodigosII;
            }
            break;
        case SEC_213:
            t += kCRCR;
            t += kConsideradas;
            t += kCR;
            t += lineaAerea(condiciones);
            if (dosConductores) {
                t += kCRCR;
                t += kDosConductores;
            }
            break;
        case SEC_214:
            t += kCRCR;
            t += kConsideradas;
            t += kCR;
            t += lineaAereaAisladores(condiciones);
            break;
        default:
            break;
    }
}

// The highest conductor temperature of the cable's insulation. False after
// a database failure (recorded).
bool Cls_Calc::TemperaturaConductor(std::int16_t& temperatura) {
    SqlQuery sql;
    sql << "SELECT B.Aislacion_Id "
        << "FROM CABLES A INNER JOIN "
        << "CABLE_GRUPOS B ON A.Grupo_Id = B.Grupo_Id "
        << "WHERE A.Cable_Id = " << sqlText(Cable);
    tdb::Recordset& rs = rsDatos[2];
    if (!AbrirRecordset(rs, sql)) {
        AsignarError(1001, "Ha ocurrido un error al acceder a la Base de Datos");
        return false;
    }
    std::string aislacion;
    if (rs.recordCount() > 0) {
        rs.moveFirst();
        aislacion = rt::readText(rs, "Aislacion_Id");
    }
    rs.close();
    temperatura = txt::equalsIgnoringCase(aislacion, "PVC") ? kConductorPVC : kConductorReticulado;
    return true;
}

void Cls_Calc::ComponerObservaciones() {
    // A number without rules checked nothing, and its remark names nothing.
    std::string t;
    if (calculos::reglas(TipoCalculo).observaciones) {
        std::int16_t conductor = kConductorReticulado;
        if (nombraCondiciones(TipoCalculo) && !TemperaturaConductor(conductor)) {
            // No remark after a failed read: the calculation has no result.
            Resultado = false;
            return;
        }
        t = kIntro;
        ComponerCriterios(t);
        ComponerCondiciones(t, conductor);
    }

    // Before them, in this order: the warning of a protection that does not
    // protect the cable, the neutral core that raised the section, and the
    // derating of a four-core cable for its loaded neutral (it explains the
    // admissible currents of the rows).
    auto anteponer = [&t](const std::string& parrafo) {
        t = parrafo + (t.empty() ? std::string() : std::string(kCRCR) + t);
    };
    if (FCNA != 1.0f) anteponer(ParrafoArmonicasNeutro());
    if (!ObservacionNeutro.empty()) anteponer(ObservacionNeutro);
    if (!AdvertenciaProteccion.empty()) anteponer(AdvertenciaProteccion);
    ObservacionesAdicionales = std::move(t);
}
