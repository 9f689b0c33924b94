/*
 * Hands the laying conditions of either voltage level to its stored values and, when there is one,
 * to the calculation engine. A text that gives no number leaves the stored value as it was. The
 * overloads differ in what follows: low voltage mostly sends an input only when it was read just
 * now, while medium voltage sends most stored values again on every call.
 */
#include "entregacondiciones.h"

#include <cstdint>

#include "CalcInterface.h"
#include "Utilidades.h"

namespace condiciones {

void Entregar(const DatosBT& d, Calculos::ValoresBT& v, _Cls_Calc* m) {
    if (d.aire) {
        if (const auto t = General::Entero16_Guardado(d.temperatura)) {
            v.intTemperaturaAmbienteBT = *t;
            if (m) m->put_TAMB(*t);
        }
        // A tick left on while the method takes no solar factor counts as no sun.
        v.bolSolBT = d.solPedido && d.sol;
        if (m) m->put_SOL(v.bolSolBT ? SI : NO);
    } else {
        // The level keeps the decimals; the engine takes a 16-bit whole number and is skipped when
        // the conversion gives none.
        if (const auto t = General::Numero_Guardado(d.temperatura)) {
            v.dblTemperaturaTerrenoBT = *t;
            if (const auto r = General::Entero16(*t); r && m) m->put_TTER(*r);
        }
        // Level and engine both hold hundredths: 1.5 typed becomes 150.
        if (const auto r = General::Numero_Guardado(d.resistividad))
            if (const auto rter = General::Entero16(*r * 100)) {
                v.intResistividadTerrenoBT = *rter;
                if (m) m->put_RTER(*rter);
            }
    }

    if (!d.longitud.isEmpty())
        if (const auto l = General::Numero_Guardado(d.longitud)) {
            v.dblLongitudBT = *l;
            if (m) m->put_LCON(static_cast<float>(*l));
        }

    if (d.sinParalelos) {
        v.intConductoresFaseBT = 1;
        v.intConductoresNeutroBT = 1;
        if (m) {
            m->put_NCSL(1);
            m->put_NCSN(1);
        }
    } else {
        if (const auto n = General::Entero16_Guardado(d.fase)) {
            v.intConductoresFaseBT = *n;
            if (m) m->put_NCSL(*n);
        }
        // Must follow the phase count, because the shared case copies it: 3 conductors per phase
        // give 3 for the neutral. If the neutral is not asked and the cable has fewer than two
        // phases, its count stays as it was.
        if (d.neutroPedido) {
            if (const auto n = General::Entero16_Guardado(d.neutro)) {
                v.intConductoresNeutroBT = *n;
                if (m) m->put_NCSN(*n);
            }
        } else if (v.intFasesCableBT >= 2) {
            // The neutral is a core of each parallel cable.
            v.intConductoresNeutroBT = v.intConductoresFaseBT;
            if (m) m->put_NCSN(v.intConductoresNeutroBT);
        }
    }

    // Indexed by d.asignacion, so the order must match the record's 0, 1, 2. The choice goes to
    // the engine alone.
    static constexpr std::int32_t kAsignacion[] = {LLP, LLS, LLC};
    if (d.asignacion >= 0 && d.asignacion <= 2 && m) m->put_AsignacionLinea(kAsignacion[d.asignacion]);

    if (d.solPedido)
        if (const auto h = General::Entero16_Guardado(d.factorH)) {
            v.intFactorHBT = *h;
            if (m) m->put_H(static_cast<float>(*h));
        }
    // Written either way, so an earlier request is cleared; the stored speed is left alone.
    v.bolVientoPedidoBT = d.vientoPedido;
    if (d.vientoPedido)
        if (const auto w = General::Numero_Guardado(d.viento)) {
            v.dblVelocidadVientoBT = *w;
            if (m) m->put_VEVI(static_cast<float>(*w));
        }
}

void Entregar(const DatosMT& d, Calculos::ValoresMT& v, _Cls_Calc* m) {
    if (d.temperaturaAmbiente) {
        if (const auto t = General::Entero16_Guardado(d.temperaturaAmbienteTexto)) v.intTemperaturaAmbienteMT = *t;
        if (m) m->put_TAMB(v.intTemperaturaAmbienteMT);
    }

    v.bolSolMT = d.solPedido && d.sol;
    if (m) m->put_SOL(v.bolSolMT ? SI : NO);

    if (const auto t = General::Entero16_Guardado(d.temperaturaTerreno)) v.intTemperaturaTerrenoMT = *t;
    if (m) m->put_TTER(v.intTemperaturaTerrenoMT);

    // Unlike in low voltage, the level's value changes even when the engine cannot take the
    // product.
    if (const auto r = General::Numero_Guardado(d.resistividad)) v.dblResistividadTerrenoMT = *r * 100;
    if (m)
        if (const auto rter = General::Entero16(v.dblResistividadTerrenoMT)) m->put_RTER(*rter);

    if (!d.longitud.isEmpty())
        if (const auto l = General::Numero_Guardado(d.longitud)) {
            v.dblLongitudMT = *l;
            if (m) m->put_LCON(static_cast<float>(*l));
        }

    if (const auto n = General::Entero16_Guardado(d.fase)) v.intConductoresFaseMT = *n;
    if (m) m->put_NCSL(v.intConductoresFaseMT);
    if (const auto n = General::Entero16_Guardado(d.neutro)) v.intConductoresNeutroMT = *n;
    if (m) m->put_NCSN(v.intConductoresNeutroMT);

    if (d.ductosEnterrados) {
        // Cables in buried ducts: no depth and no voltage class, so an
        // earlier 21.5 on the same engine leaves nothing behind.
        if (m) {
            m->put_ProfundidadEnterradoAgrupamiento(0.0f);
            m->put_CapacidadKVAgrupamiento(0);
        }
        // Leaving here keeps a depth or class still held in the record from overwriting the zeros.
        return;
    }
    if (!d.directamenteEnterrado) return;
    if (const auto p = General::Numero_Guardado(d.profundidad); p && m)
        m->put_ProfundidadEnterradoAgrupamiento(static_cast<float>(*p));
    // Shifted by one because 0 stands for no class: index 0 sends 1, index 1 sends 2.
    if (d.claseTension >= 0 && m) m->put_CapacidadKVAgrupamiento(d.claseTension + 1);
}

}  // namespace condiciones
