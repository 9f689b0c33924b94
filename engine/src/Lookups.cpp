// Stored input codes turned into database codes, trace labels and failure texts.
#include "Cls_Calc.h"
#include "TextUtil.h"
#include "TiposCalculo.h"

namespace {

// The most conductors in parallel per phase that the program accepts.
constexpr std::int16_t kMaximoParalelos = 4;

}  // namespace

// Builds the failure sentence first, then the advice. For the phase conductors two cases return
// early with their own advice, the temperature before the number of conductors, since at a factor
// of 0 adding conductors cannot help. A neutral skips both tests and gets the general advice. No
// return ends in a full stop, because AsignarError adds it.
std::string Cls_Calc::MensajeSeccionInsuficiente(const std::string& criterio, std::int16_t conductores, bool tetrapolar,
                                                 bool neutro) const {
    std::string t = "Dentro de esta línea de cables la mayor sección disponible con ";
    t += numberText(conductores);
    t += " ";
    t += "conductor";
    if (conductores > 1) t += "es";
    t += " ";
    t += neutro ? "para neutro" : "por línea";
    t += " no satisface la ";
    t += criterio;
    t += ".\r";
    if (!neutro) {
        // A temperature factor of 0: the surroundings are already at the
        // insulation's highest temperature, so no conductor of this line,
        // however many in parallel, can carry any current.
        std::int16_t temperatura = 0;
        // `temperatura` holds a meaningful value only when the call returns true, so it is read
        // inside this branch alone.
        if (TemperaturaSinCapacidad(temperatura))
            return t + "La temperatura de " + numberText(temperatura) +
                   "ºC alcanza la máxima admisible de la aislación de estos cables, por lo que ningún conductor "
                   "puede llevar corriente: deberá seleccionar cables de otra aislación";
        // The circuit already has as many conductors in parallel as the
        // program accepts.
        if (conductores >= kMaximoParalelos)
            return t + "Deberá seleccionar otra línea de cables o tensión de aplicación";
    }
    // The maximum of 4 is written out in this text, apart from kMaximoParalelos. A change of the
    // limit has to be made in both places.
    t += "Deberá seleccionar un esquema con más conductores por línea en paralelo (este programa acepta hasta un "
         "máximo de 4 conductores paralelos)";
    // Only a four-core cable gets this extra option. It sits between the two other choices, so the
    // sentence still reads as one list ending in "u otra línea".
    if (tetrapolar)
        t += ", la línea de conductores tetrapolares de fabricación especial con igual seccion de neutro que de "
             "fases";
    t += " u otra línea de cables o tensión de aplicación";
    return t;
}

// Picks the correction factor that belongs to the kind of laying, FCTA for air and FCTT for
// ground, and returns true only when it is exactly 0. The factors must therefore have been looked
// up before the call. On false, `temperatura` is left untouched.
bool Cls_Calc::TemperaturaSinCapacidad(std::int16_t& temperatura) const {
    switch (calculos::reglas(TipoCalculo).temperatura) {
        case calculos::Temperatura::Ambiente:
        case calculos::Temperatura::AmbienteMas15:
            if (FCTA != 0.0f) return false;
            // Reports the temperature of the row looked up, not the ambient as entered. With TAMB
            // at 40 and the 15 degree rise, the message names 55.
            temperatura = TemperaturaAireTabla();
            return true;
        case calculos::Temperatura::Terreno:
            if (FCTT != 0.0f) return false;
            temperatura = TTER;
            return true;
        // Without a temperature in the rules there is no factor to test, so the answer is false.
        case calculos::Temperatura::SinTemperatura:
            break;
    }
    return false;
}

std::int16_t Cls_Calc::TemperaturaAireTabla() const {
    // Cables in channels or galleries heat their own air: the row looked up
    // is 15 degrees above the given ambient.
    if (calculos::reglas(TipoCalculo).temperatura == calculos::Temperatura::AmbienteMas15)
        return rt::toInt16(static_cast<double>(TAMB) + 15.0);
    // The other kinds of laying use the ambient as given, with no rise.
    return TAMB;
}

// `texto` is used by type 0 alone, which returns at once with a complete sentence. Types 1 to 5
// choose an opening and share the endings below: type 5 gives "Sección de neutro inexistente para
// el cable indicado en la base de datos". The closing full stop is left to AsignarError.
std::string Cls_Calc::MensajeDatoInexistente(std::int16_t tipo, const std::string& texto) const {
    std::string t;
    switch (tipo) {
        case 0:
            return "No ha indicado el tipo de " + texto;
        case 1:
            t = "Cable inexistente";
            break;
        case 2:
            t = "Corriente admisible inexistente";
            break;
        case 3:
            t = "No existen valores de caída de tensión/resistencia/reactancia";
            break;
        case 4:
            t = "Sección inexistente";
            break;
        case 5:
            t = "Sección de neutro inexistente";
            break;
        default:
            break;
    }
    // Type 1 is left out because there the cable itself is what was not found.
    if (tipo >= 2 && tipo <= 5) t += " para el cable indicado";
    t += " en la base de datos";
    return t;
}

// Places a point inside the calculation number: after the first digit when the number begins with
// 4, otherwise after the second. So 41 would read "Cálculo 4.1" and 123 "Cálculo 12.3".
std::string Cls_Calc::TextoTipoCalculo() const {
    std::string numero = std::to_string(TipoCalculo);
    std::size_t corte = (!numero.empty() && numero[0] == '4') ? 1 : 2;
    // A one-digit number is shorter than the cut of 2, and substr throws when its start lies past
    // the end of the string.
    if (corte > numero.size()) corte = numero.size();
    return "Cálculo " + numero.substr(0, corte) + "." + numero.substr(corte);
}

// An unlisted value gives an empty text here, whereas DescripcionInstalacion returns the bare word
// "Instalación " for it and keeps the empty text for 0.
std::string Cls_Calc::CodigoInstalacion() const {
    switch (TipoInstalacion) {
        case IA:
            return "IA";
        case IE:
            return "IE";
        case II:
            return "II";
        case IM:
            return "IM";
        case IO:
            return "IO";
        case IP:
            return "IP";
        default:
            return {};
    }
}

std::string Cls_Calc::DescripcionInstalacion() const {
    switch (TipoInstalacion) {
        case 0:
            return {};
        case IA:
            return "Instalación Aerea";
        case IE:
            return "Instalación Subterránea";
        case II:
            return "Instalación en Inmuebles";
        case IM:
            return "Instalación Aparatos Móviles";
        case IO:
            return "Instalación en Montantes";
        case IP:
            return "Instalación con Peligro y/o Propagación de Incendios";
        default:
            return "Instalación ";
    }
}

// The code inside a text need not match the name of its constant: AI_03 reads "AI02" and AI_04
// reads "AI03".
std::string Cls_Calc::DescripcionAgrupamiento() const {
    switch (TipoAgrupamiento) {
        case AA_04_1:
            return "AA01 - Aereo - En Canales o Galerías sobre bandejas continuas";
        case AA_04_2:
            return "AA02 - Aereo - En Canales o Galerías sobre bandejas perforadas";
        case AA_04_3:
            return "AA03 - Aereo - En Canales o Galerías sobre soportes";
        case AA_04_4:
            return "AA04 - Aereo - En Canales o Galerías en contacto entre sí y co la pared";
        case AA_04_5:
            return "AA05 - Aereo - En Canales o Galerías en contacto entre sí sobre soportes";
        case AA_04_6:
            return "AA06 - Aereo - En Canales o Galerías con separación inferior a un diámetro";
        case AE_01:
            return "AE01/I - Subterráneo - Tendido directamente enterrado";
        case AE_02_1:
            return "AE02/T - Subterráneo - Dentro de conductores enterrados un cable multipolar por caño";
        case AE_02_2:
            return "AE02/U - Subterráneo - Dentro de conductores enterrados un cable unipolar en caño no metálico";
        case AE_03:
            return "AE03 - Subterráneo - Directamente enterrados";
        case AE_04:
            return "AE04 - Subterráneo - Dentro de conductos enterrados";
        case AI_01:
            return "AI01 - Inmuebles - Cañería embutida o en cablecanal";
        case AI_02_1:
            return "AE02/T - Inmuebles - Cables multiconductores dentro de cañería embutida o a la vista un cable "
                   "multipolar por caño";
        case AI_02_2:
            return "AE02/U - Inmuebles - Cables multiconductores dentro de cañería embutida o a la vista un cable "
                   "unipolar en caño no metálico";
        case AI_03:
            return "AI02 - Inmuebles - Sobre bandeja no perforada";
        case AI_04:
            return "AI03 - Inmuebles - Cables multipolares al aire libre sobre bandeja perforada o tipo escalera";
        case AI_05:
            // This case and the next share the label "AI04" and differ only in their last words,
            // so the label alone does not identify the constant.
            return "AI04 - Inmuebles - Cables unipolares al aire libre sobre bandeja perforada o tipo escalera en "
                   "contacto mutuo";
        case AI_06:
            return "AI04 - Inmuebles - Cables unipolares al aire libre sobre bandeja perforada o tipo escalera sin "
                   "contacto mutuo";
        default:
            return {};
    }
}

// The decimal point is fixed in these texts; decimal_ and the locale that numberText follows play
// no part. A value of 0 gives "0", while an unlisted one gives an empty text, so the two can be
// told apart.
std::string Cls_Calc::TextoCapacidadKV() const {
    switch (CapacidadKVAgrupamiento) {
        case 0:
            return "0";
        case HASTA3_3:
            return "3.3";
        case HASTA6_6:
            return "6.6";
        default:
            return {};
    }
}

std::string Cls_Calc::CodigoAlimentacion() const {
    switch (Alimentacion) {
        case CA2C:
            return "CA2C";
        case CA3C:
            return "CA3C";
        case CA4C:
            return "CA4C";
        case CC2C:
            return "CC2C";
        default:
            return {};
    }
}

std::string Cls_Calc::LetraZona() const {
    // 64 is the code just before "A", so zone 1 gives "A" and zone 2 gives "B".
    const int codigo = 64 + ZONA;
    // The code must fit in one byte before the cast below, which would otherwise wrap it round to
    // some unrelated character.
    if (codigo < 0 || codigo > 255) {
        // No character has that code.
        MostrarError("Llamada a procedimiento o argumento no válidos");
        return {};
    }
    return txt::fromWindows1252(static_cast<unsigned char>(codigo));
}

// Gives the trace its fixed Spanish words; RecalculoTetrapolar uses it to write NeutroMayor.
std::string Cls_Calc::TextoVerdaderoFalso(bool valor) {
    return valor ? "Verdadero" : "Falso";
}

// Disposition 0 is answered without touching the database.
std::string Cls_Calc::DescripcionDisposicion() {
    if (Disposicion == 0) return "Ninguna";
    try {
        SqlQuery sql;
        sql << "SELECT Descripcion FROM DISPOSICIONES WHERE IdDisposicion = " << sqlNum(Disposicion);
        // A local recordset is used, so the shared ones in rsDatos that other methods work with
        // are not disturbed.
        tdb::Recordset rs;
        std::string descripcion;
        // The order of the tests matters: the rows are counted only once the query has opened, and
        // the field is read only if there is a row. A failed opening or no match leaves the
        // description empty.
        if (AbrirRecordset(rs, sql) && rs.recordCount() >= 1) descripcion = rt::readText(rs, "Descripcion");
        return descripcion;
    } catch (const RuntimeError& e) {
        // A RuntimeError while fetching this label is shown but not recorded with AsignarError,
        // and the caller goes on with an empty text.
        MostrarError(e.description());
        return {};
    }
}
