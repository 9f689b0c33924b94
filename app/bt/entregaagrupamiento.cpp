#include "entregaagrupamiento.h"

#include <algorithm>

#include "CalcInterface.h"
#include "Utilidades.h"

namespace agrupamiento {

bool Preguntas::Hay_Radios() const {
    return std::find(radios.begin(), radios.end(), true) != radios.end();
}

std::optional<Falta> Sin_Respuesta(const Preguntas& p, const std::array<int, kPreguntas>& elegidas, int radio) {
    for (int i = 0; i < kPreguntas; ++i)
        if (p.listas[static_cast<size_t>(i)] && elegidas[static_cast<size_t>(i)] < 0) return Falta{false, i};
    if (radio >= 0 && radio < kPreguntas && p.radios[static_cast<size_t>(radio)]) return std::nullopt;
    for (int i = 0; i < kPreguntas; ++i)
        if (p.radios[static_cast<size_t>(i)]) return Falta{true, i};
    return std::nullopt;
}

namespace {

struct FilaBT {
    const char* numero;
    const char* codigo;  // nullptr: any arrangement of the number
    int lugar;           // -1: any slot
    bool multiple;
    ReglaBT regla;
};

// Single mode: the arrangement chosen; multiple mode: the slot (conduits,
// method A; trays, method C in the first slot and E in the others).
const FilaBT kReglasBT[] = {
    {"4.4", "AE_01", -1, false, {AE_01, "AE_01", Cantidad::Circuitos, Modos::AE01}},
    {"4.5", "AE_02_1", -1, false, {AE_02_1, "AE_02_1", Cantidad::Canos, Modos::AE02}},
    {"4.5", "AE_02_2", -1, false, {AE_02_2, "AE_02_2", Cantidad::Canos, Modos::AE02}},
    {"4.7", "AI_02_1", -1, false, {AI_02_1, "AI_02_1", Cantidad::Canos, Modos::AE02}},
    {"4.7", "AI_02_2", -1, false, {AI_02_2, "AI_02_2", Cantidad::Canos, Modos::AE02}},
    {"4.6", nullptr, -1, false, {AI_01, "AI_01", Cantidad::Circuitos, Modos::Ninguno}},
    // Cables laid on the floor: a single layer on a solid surface.
    {"4.9", nullptr, -1, false, {AI_03, "AI_03", Cantidad::Circuitos, Modos::Ninguno}},
    {"4.6", nullptr, -1, true, {AI_01, "AI_01", Cantidad::Circuitos, Modos::Ninguno, "A", SEC_46}},
    {"4.9", nullptr, 0, true, {AI_03, "AI_03", Cantidad::Circuitos, Modos::Ninguno, "C", SEC_49}},
    {"4.9", nullptr, -1, true, {AI_04, "AI_04", Cantidad::Circuitos, Modos::Ninguno, "E", SEC_49}},
};

}  // namespace

std::optional<ReglaBT> Regla_BT(const QString& numero, const QString& codigo, int lugar, bool multiple) {
    for (const FilaBT& f : kReglasBT) {
        if (f.multiple != multiple || numero != QLatin1String(f.numero)) continue;
        if (f.codigo && codigo != QLatin1String(f.codigo)) continue;
        if (f.lugar >= 0 && lugar != f.lugar) continue;
        return f.regla;
    }
    return std::nullopt;
}

void Entregar(const RespuestasBT& r, Calculos::ValoresBT& v, _Cls_Calc* m) {
    const std::optional<ReglaBT> regla = Regla_BT(r.numero, r.codigo, r.lugar, r.multiple);
    if (!regla) return;
    if (regla->letra) {
        v.strUtilizacionBT = QString::fromLatin1(regla->letra);
        v.strNumeroCalculoBT = r.numero;
        if (m) {
            m->put_Utilizacion(regla->letra);
            m->put_TipoCalculo(regla->calculo);
        }
    }
    v.strTipoAgrupamientoBT = QString::fromLatin1(regla->nombre);
    if (m) m->put_TipoAgrupamiento(regla->tipo);

    const std::optional<qint16> primera = General::Entero16_Guardado(r.primera);
    if (regla->cantidad == Cantidad::Circuitos) {
        if (primera) v.intAgrCircuitosBT = *primera;
        if (m) m->put_AgrCircuitos(v.intAgrCircuitosBT);
    } else {
        if (primera) v.intAgrCanosCircuitosBT = *primera;
        if (m) m->put_AgrCañosCircuitos(v.intAgrCanosCircuitosBT);
    }
    if (regla->modos == Modos::Ninguno) return;

    // AE_01: radios 1, 2, 3 (in contact, one diameter apart, a separation);
    // AE_02: radios 1, 2 (in contact, a separation).
    const bool ae01 = regla->modos == Modos::AE01;
    const int ultimo = ae01 ? 3 : 2;
    const std::int32_t modo = r.radio >= 1 && r.radio <= ultimo ? r.radio : 0;
    if (m) {
        if (ae01)
            m->put_AgrModoAE_01(modo);
        else
            m->put_AgrModoAE_02(modo);
    }
    // The separation in metres; 0 for the modes without one, so that the
    // factor rows of those modes are found.
    const int radioSeparacion =
        ae01 ? static_cast<int>(AE01_SEPARACION_BORDES_INTERNOS) : static_cast<int>(AE02_SEPARACION_BORDES_INTERNOS);
    const bool conSeparacion = r.radio == radioSeparacion;
    if (!conSeparacion)
        v.dblAgrSeparacionBT = 0;
    else if (const auto s = General::Numero_Guardado(r.separacion))
        v.dblAgrSeparacionBT = static_cast<float>(*s);
    if (m) m->put_AgrSeparacion(static_cast<float>(v.dblAgrSeparacionBT));
}

namespace {

// Rule selected by each arrangement code of the aerial methods 21.1 and 21.2.
struct ReglaAerea {
    const char* codigo;
    std::int32_t tipo;
    bool bandejas;  // the first list holds the trays, the second the cables
};
constexpr ReglaAerea kReglasAereas[] = {
    {"AA_04_1", AA_04_1, true}, {"AA_04_2", AA_04_2, true},  {"AA_04_3", AA_04_3, false},
    {"AA_04_4", AA_04_4, true}, {"AA_04_5", AA_04_5, false}, {"AA_04_6", AA_04_6, true},
};

}  // namespace

void Entregar(const RespuestasMT& r, Calculos::ValoresMT& v, _Cls_Calc* m) {
    const auto bandejas = [&](std::optional<qint16> n) {
        if (n) v.intAgrBandejasMT = *n;
        if (m) m->put_AgrBandejas(v.intAgrBandejasMT);
    };
    const auto cables = [&](std::optional<qint16> n) {
        if (n) v.intAgrCablesMT = *n;
        if (m) m->put_AgrCables(v.intAgrCablesMT);
    };
    // Contact or 7 cm by the answer radio; a radio that names no mode sends 0.
    const std::int32_t modoAE03 = r.radio == 1 ? AE03_EN_CONTACTO : r.radio == 2 ? AE03_SEPARACION_7_CM : 0;

    if (r.numero == QLatin1String("21.1") || r.numero == QLatin1String("21.2")) {
        for (const ReglaAerea& regla : kReglasAereas) {
            if (r.codigo != QLatin1String(regla.codigo)) continue;
            if (m) m->put_TipoAgrupamiento(regla.tipo);
            if (regla.bandejas) {
                bandejas(General::Entero16_Guardado(r.listas[0]));
                std::optional<qint16> n = General::Entero16_Guardado(r.listas[1]);
                if (regla.tipo == AA_04_6 && r.listas[1] == QLatin1String("Mayor a 3")) n = 4;
                cables(n);
            } else {
                // Cables on ladders: the rows of these rules hold no tray count.
                bandejas(qint16{0});
                cables(General::Entero16_Guardado(r.listas[0]));
            }
        }
    } else if (r.numero == QLatin1String("21.5") && r.codigo == QLatin1String("AE_03")) {
        if (m) m->put_TipoAgrupamiento(AE_03);
        cables(General::Entero16_Guardado(r.listas[0]));
        if (m) m->put_AgrModoAE_03(modoAE03);
    } else if (r.numero == QLatin1String("21.6") && r.codigo == QLatin1String("AE_04")) {
        // Ducts use the buried rule AE_03, then the engine's duct factor.
        if (m) m->put_TipoAgrupamiento(AE_03);
        cables(r.primeraPedida ? General::Entero16_Guardado(r.listas[0]) : std::optional<qint16>(qint16{0}));
        if (m) m->put_AgrModoAE_03(modoAE03);
        if (m) m->put_AgrModoAE_04(r.radio == 0 ? AE04_UN_TUBO : AE04_TRES_TUBOS);
    }
}

}  // namespace agrupamiento
