/*
 * Moves the supply step's choices into a level's values and into the calculation engine, with
 * checks on the typed figures. Registro::Leer turns texts into optional figures, Rechazos lists
 * the asked ones that cannot be accepted, Entregar writes values and engine inputs, and Adoptar
 * works out the short-circuit figures without changing the level's values. Leer_Valores and
 * Escribir_Valores convert each level's fields to and from one common Valores, so the rest need
 * not know the level. The engine pointer may be null in both Entregar and Adoptar.
 */
#include "entregaalimentacion.h"

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "Utilidades.h"

namespace alimentacion {

namespace {

const double kTiempos[] = {50, 100, 200, 300, 400};  // Option6 indices 1..5

// Option6's fixed times, 50 .. 400 ms.
bool Tiempo_Es_Fijo(int opcion) {
    // These bounds guard the subscript in Tiempo_Fijo and must change together with the length of
    // kTiempos.
    return opcion >= 1 && opcion <= 5;
}

// One short-circuit current: 0 when not asked, the table's when unknown
// (stored in the engine by the lookup), else the figure typed, sent.
void Entregar_Corriente(bool pedida, int opcion, const std::optional<double>& tecleada, double& valor, bool& sinTabla,
                        _Cls_Calc* motor, std::int16_t (_Cls_Calc::*tabla)(bool), bool (_Cls_Calc::*enviar)(float)) {
    if (!pedida) {
        // Only the value is cleared: a group not asked sends nothing to the engine.
        valor = 0;
    } else if (opcion == kDesconocido) {
        // Without an engine there is no table to ask, so the earlier value stays and sinTabla is
        // not raised.
        if (motor) {
            valor = (motor->*tabla)(true);
            if (valor == 0) sinTabla = true;
        }
    } else if (opcion == kValor && tecleada) {
        // With "Valor" chosen but no readable number this branch is skipped, which keeps the
        // earlier value and sends nothing.
        valor = *tecleada;
        if (motor) (motor->*enviar)(static_cast<float>(valor));
    }
}

// The operating time (ms) of a fixed choice.
double Tiempo_Fijo(int opcion) {
    // The list starts at option 1, hence the shift: option 3 reads kTiempos[2], 200 ms.
    return Tiempo_Es_Fijo(opcion) ? kTiempos[opcion - 1] : 0;
}

// Calls `f` on each supply value and the level's field of the same meaning,
// the pair of one level named here once for reading and writing.
template <typename A, typename N, typename F>
requires std::same_as<std::remove_const_t<N>, Calculos::ValoresBT>
void Emparejar(A& a, N& n, F&& f) {
    // A member added to Valores must be paired in both overloads, or that level silently loses it
    // when reading and writing.
    f(a.tension, n.dblTensionRedBT);
    f(a.proteccion, n.strTipoProteccionBT);
    f(a.corrienteNominal, n.dblCorrienteProteccionBT);
    f(a.capacidadRuptura, n.dblCapacidadRupturaBT);
    f(a.iccTrifasica, n.dblIccTrifasicaBT);
    f(a.iccMonofasica, n.dblIccMonofasicaBT);
    f(a.tiempo, n.dblTiempoProteccionBT);
}

// The constraint picks the overload by level; remove_const is needed because Leer passes a const
// level, so N is deduced as a const type.
template <typename A, typename N, typename F>
requires std::same_as<std::remove_const_t<N>, Calculos::ValoresMT>
void Emparejar(A& a, N& n, F&& f) {
    f(a.tension, n.dblTensionRedMT);
    f(a.neutro, n.strSistemaNeutroMT);
    f(a.proteccion, n.strTipoProteccionMT);
    f(a.corrienteNominal, n.dblCorrienteProteccionMT);
    f(a.capacidadRuptura, n.dblCapacidadRupturaMT);
    f(a.iccTrifasica, n.dblIccTrifasicaMT);
    f(a.iccMonofasica, n.dblIccMonofasicaMT);
    f(a.tiempo, n.dblTiempoProteccionMT);
}

template <typename N>
Valores Leer(const N& nivel) {
    Valores a;
    Emparejar(a, nivel, [](auto& valor, const auto& campo) { valor = campo; });
    return a;
}

template <typename N>
void Escribir(const Valores& a, N& nivel) {
    Emparejar(a, nivel, [](const auto& valor, auto& campo) { campo = valor; });
}

}  // namespace

Valores Leer_Valores(const Calculos::ValoresBT& nivel) {
    return Leer(nivel);
}

Valores Leer_Valores(const Calculos::ValoresMT& nivel) {
    return Leer(nivel);
}

void Escribir_Valores(const Valores& valores, Calculos::ValoresBT& nivel) {
    Escribir(valores, nivel);
}

void Escribir_Valores(const Valores& valores, Calculos::ValoresMT& nivel) {
    Escribir(valores, nivel);
}

bool Registro::Pedido(Campo campo) const {
    switch (campo) {
        case Campo::TensionOtra:
            return tension == kTensionOtra;
        case Campo::CorrienteNominal:
            return true;
        case Campo::CapacidadRuptura:
            return capacidadPedida;
        case Campo::IccTrifasica:
            // The button may still stand on "Valor" while its group is not asked, so both
            // conditions count.
            return trifasicaPedida && trifasica == kValor;
        case Campo::IccMonofasica:
            return monofasicaPedida && monofasica == kValor;
        case Campo::TiempoOtro:
            return tiempo == kTiempoOtro;
    }
    // The switch has no default, so a compiler can warn about a Campo left out; this line covers a
    // value outside the enumeration.
    return false;
}

// Every figure is overwritten, also with none, so nothing typed earlier survives a second reading.
// The option buttons and the groups asked are not touched.
void Registro::Leer(const Textos& textos) {
    const auto texto = [&](Campo c) -> const QString& { return textos[static_cast<size_t>(c)]; };
    tensionOtra = General::Numero(texto(Campo::TensionOtra));
    corrienteNominal = General::Numero(texto(Campo::CorrienteNominal));
    capacidadRuptura = General::Numero(texto(Campo::CapacidadRuptura));
    // The word gives no number, so this flag tells it from an unreadable text: Entregar stores 0
    // for the first and keeps the old value for the second.
    capacidadDesconocida = texto(Campo::CapacidadRuptura) == QLatin1String("Desconocido");
    iccTrifasica = General::Numero(texto(Campo::IccTrifasica));
    iccMonofasica = General::Numero(texto(Campo::IccMonofasica));
    tiempoOtro = General::Numero(texto(Campo::TiempoOtro));
}

// The figures are read again from the texts; the record only tells which ones are asked. Each
// figure gets at most one refusal.
std::vector<Rechazo> Rechazos(const Registro& registro, const Textos& textos, double tensionMinima,
                              double tensionMaxima) {
    struct Limites {
        Campo campo;
        double minimo;
        double maximo;
    };
    const Limites limites[] = {
        {Campo::TensionOtra, tensionMinima, tensionMaxima},
        {Campo::CorrienteNominal, 1.5, 6300},
        {Campo::CapacidadRuptura, 1.5, 150},
        {Campo::IccTrifasica, 0.5, 150},
        {Campo::IccMonofasica, 0.1, 150},
        {Campo::TiempoOtro, 2, 5000},
    };
    std::vector<Rechazo> rechazos;
    for (const Limites& l : limites) {
        if (!registro.Pedido(l.campo)) continue;
        const QString& texto = textos[static_cast<size_t>(l.campo)];
        // Tested first so that an empty box is reported as Vacio; the number test below would call
        // it Fuera.
        if (texto.isEmpty()) {
            rechazos.push_back({l.campo, Motivo::Vacio});
            continue;
        }
        // Must pass before the number is read, since the word gives none and would be refused.
        if (l.campo == Campo::CapacidadRuptura && texto == QLatin1String("Desconocido")) continue;
        // A time of 1.8 rounds to 2 and passes, while 1.2 rounds to 1 and is refused.
        std::optional<double> v = General::Numero(texto);
        // The time is sent as a whole number of ms: the bounds apply to it.
        if (v && l.campo == Campo::TiempoOtro) v = General::Redondear<std::int16_t>(*v);
        if (!v || *v < l.minimo || *v > l.maximo) rechazos.push_back({l.campo, Motivo::Fuera});
    }
    return rechazos;
}

// `valores` is both input and output: a group without a usable choice leaves its member alone, and
// the engine is sent what the member then holds or nothing.
bool Entregar(const Registro& registro, const Diferencias& diferencias, Valores& valores, _Cls_Calc* motor) {
    bool sinTabla = false;

    // Line voltage.
    if (registro.tension >= 0 && registro.tension < static_cast<int>(diferencias.tensiones.size()))
        valores.tension = diferencias.tensiones[static_cast<size_t>(registro.tension)];
    else if (registro.tension == kTensionOtra && registro.tensionOtra)
        valores.tension = *registro.tensionOtra;
    // Sent on every hand-over, even when the voltage was left as it was. The level keeps the exact
    // figure, the engine gets it rounded.
    if (motor)
        if (const auto ua = General::Redondear<std::int32_t>(valores.tension)) motor->put_UA(*ua);

    // Neutral system: sent even where the step greys it (direct current).
    if (registro.neutro == 0 || registro.neutro == 1) {
        valores.neutro = registro.neutro == 0 ? QStringLiteral("TT") : QStringLiteral("IT");
        if (motor) motor->put_SistemaNeutro(registro.neutro == 0 ? NTT : NIT);
    }

    // Kind of protection.
    if (registro.proteccion >= 0 && registro.proteccion < static_cast<int>(diferencias.protecciones.size())) {
        const Proteccion& p = diferencias.protecciones[static_cast<size_t>(registro.proteccion)];
        valores.proteccion = p.codigo;
        if (motor) motor->put_TipoProteccionAguasArriba(p.motor);
    }

    // Rated current: the key of the table lookups below, so it goes first.
    if (registro.corrienteNominal) {
        // Without a number here, the lookups below work with whatever rated current the engine
        // already holds.
        valores.corrienteNominal = *registro.corrienteNominal;
        if (motor)
            if (const auto prin = General::Redondear<std::int16_t>(valores.corrienteNominal)) motor->put_PRIN(*prin);
    }

    // Breaking capacity: kept, sent to no engine input.
    if (!registro.capacidadPedida || registro.capacidadDesconocida)
        valores.capacidadRuptura = 0;
    else if (registro.capacidadRuptura)
        valores.capacidadRuptura = *registro.capacidadRuptura;

    // Short-circuit currents; the three-phase one is at least the single-phase one.
    Entregar_Corriente(registro.trifasicaPedida, registro.trifasica, registro.iccTrifasica, valores.iccTrifasica,
                       sinTabla, motor, &_Cls_Calc::get_Calc_ICC, &_Cls_Calc::put_ICC);
    // Shares sinTabla with the call above; the flag is only ever raised, so one missing row is
    // enough.
    Entregar_Corriente(registro.monofasicaPedida, registro.monofasica, registro.iccMonofasica, valores.iccMonofasica,
                       sinTabla, motor, &_Cls_Calc::get_Calc_ICCN, &_Cls_Calc::put_ICCN);
    // Has to follow both calls, as either can change its value. With 5 kA typed for three-phase
    // and 8 kA for single-phase, the three-phase value becomes 8 and replaces the 5 already sent.
    if (valores.iccMonofasica > valores.iccTrifasica) {
        valores.iccTrifasica = valores.iccMonofasica;
        if (motor) motor->put_ICC(static_cast<float>(valores.iccTrifasica));
    }

    // Operating time.
    bool tiempoDado = false;
    if (registro.tiempo == kDesconocido) {
        if (motor) {
            valores.tiempo = motor->get_Calc_TPRO(diferencias.tiempoAsignadoPorTabla);
            if (valores.tiempo == 0) sinTabla = true;
            tiempoDado = true;
        }
    } else if (Tiempo_Es_Fijo(registro.tiempo)) {
        valores.tiempo = Tiempo_Fijo(registro.tiempo);
        tiempoDado = true;
    } else if (registro.tiempo == kTiempoOtro && registro.tiempoOtro) {
        valores.tiempo = *registro.tiempoOtro;
        tiempoDado = true;
    }
    // tiempoDado is false when no usable time was given, such as "Otro" without a number; the
    // earlier time then stays and TPRO is not sent again.
    if (motor && tiempoDado)
        if (const auto tpro = General::Redondear<std::int16_t>(valores.tiempo)) motor->put_TPRO(*tpro);

    // A missing row does not stop the hand-over: by now every group has been dealt with.
    return sinTabla;
}

// Mirrors the rules of Entregar, so a change to the lookups, the fixed times or the three-phase
// minimum belongs in both. PRIN is the one engine input it sets.
Adoptados Adoptar(const Registro& registro, const Valores& valores, _Cls_Calc* motor) {
    // The table is keyed by the rated current.
    if (motor && registro.corrienteNominal)
        if (const auto prin = General::Redondear<std::int16_t>(*registro.corrienteNominal)) motor->put_PRIN(*prin);
    Adoptados a;
    const auto deTabla = [&](double guardado, std::int16_t (_Cls_Calc::*tabla)(bool)) {
        const double v = motor ? (motor->*tabla)(false) : guardado;
        // Without an engine, a kept value of 0 also counts as a missing row.
        if (v == 0) a.sinTabla = true;
        return v;
    };
    // A figure not marked unknown comes from the typed text, or is 0 without a number; unlike in
    // Entregar, the value kept earlier is not used.
    a.trifasica = registro.TrifasicaDesconocida() ? deTabla(valores.iccTrifasica, &_Cls_Calc::get_Calc_ICC)
                                                  : registro.iccTrifasica.value_or(0);
    a.monofasica = registro.MonofasicaDesconocida() ? deTabla(valores.iccMonofasica, &_Cls_Calc::get_Calc_ICCN)
                                                    : registro.iccMonofasica.value_or(0);
    // Same minimum as in the hand-over: 4 from the table and 6 typed for single-phase give 6 for
    // both.
    if (a.monofasica > a.trifasica) a.trifasica = a.monofasica;
    if (registro.TiempoDesconocido())
        a.tiempo = deTabla(valores.tiempo, &_Cls_Calc::get_Calc_TPRO);
    else if (Tiempo_Es_Fijo(registro.tiempo))
        a.tiempo = Tiempo_Fijo(registro.tiempo);
    else
        a.tiempo = registro.tiempoOtro.value_or(0);
    return a;
}

}  // namespace alimentacion
