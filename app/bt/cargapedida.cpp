#include "cargapedida.h"

#include "CalcInterface.h"
#include "Utilidades.h"

void Entregar_Carga(const CargaPedida& pedida, const ValoresCarga& valores, bool anularArmonicas, _Cls_Calc* motor) {
    const ValoresCarga& v = valores;
    _Cls_Calc* m = motor;
    const auto tomar = [&pedida](size_t caja, double* destino) {
        if (!pedida.cifras[caja]) return false;
        *destino = *pedida.cifras[caja];
        return true;
    };
    // The power factor goes also when it is not asked (direct current).
    if (tomar(0, v.factor) && m) m->put_FP(*v.factor);
    if (tomar(1, v.corriente) && m) m->put_I(static_cast<float>(*v.corriente));
    if (tomar(2, v.activa) && m) m->put_P(static_cast<float>(*v.activa));
    if (tomar(3, v.reactiva) && m) m->put_Q(static_cast<float>(*v.reactiva));
    if (tomar(4, v.aparente) && m) m->put_S(static_cast<float>(*v.aparente));

    // Harmonic shares only while the load is said to generate them; otherwise
    // the engine gets none, whatever an earlier pass gave it.
    const bool armonicas = pedida.armonicas && pedida.armonicasPosibles;
    if (armonicas) {
        if (tomar(5, v.armonica3) && m) m->put_I3AR(static_cast<float>(*v.armonica3));
        if (tomar(6, v.armonica9) && m) m->put_I9AR(static_cast<float>(*v.armonica9));
    } else {
        if (anularArmonicas) {
            *v.armonica3 = 0;
            *v.armonica9 = 0;
        }
        if (m) {
            m->put_I3AR(0);
            m->put_I9AR(0);
        }
    }
    if (pedida.motor && tomar(7, v.veces) && m)
        if (auto veces = General::Entero16(*v.veces)) m->put_VIAR(*veces);

    if (armonicas) {
        if (m) *v.corregida = m->get_Calc_IEAR();
    } else {
        *v.corregida = *v.corriente;
    }
    if (m) m->put_IEAR(static_cast<float>(*v.corregida));
}
