// Circuits sized by the engine on the shipped Cables.db with the figures
// every sizing test of the catalogue shares: 1 m long (the drop never
// governs), no known short circuit, one conductor per phase and per neutral,
// power factor 0.85, 5 % admissible drop, a low-voltage line of the public
// network. The caller adds the conditions of its own circuit (ground,
// ambient, grouping).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Cls_Calc.h"

// The circuit a test names: calculation, cable, installation, supply,
// utilisation letter, voltage and current.
struct CircuitoCatalogo {
    std::int32_t tipo;
    const char* cable;
    std::int32_t instalacion;
    std::int32_t alimentacion;
    const char* letra;
    std::int32_t ua;
    float amperes;
};

// What the section calculation gave.
struct Sizing {
    float section = 0;
    std::string criterion;
    std::int32_t code = 0;
    std::string error;
    std::vector<std::string> messages;
};

// Sizes `k` once `condiciones` has set the circuit's own conditions.
inline Sizing dimensionar(const CircuitoCatalogo& k, const std::function<void(Cls_Calc&)>& condiciones) {
    Sizing out;
    auto c = std::make_unique<Cls_Calc>();
    c->SetDecimalSeparator(",");
    c->SetNotifier(
        [&out](const std::string& text, const std::string&, EngineMessageIcon) { out.messages.push_back(text); });
    c->put_TipoCalculo(k.tipo);
    c->put_Cable(k.cable);
    c->put_TipoInstalacion(k.instalacion);
    c->put_Alimentacion(k.alimentacion);
    c->put_Utilizacion(k.letra);
    c->put_UA(k.ua);
    c->put_I(k.amperes);
    c->put_IEAR(k.amperes);
    c->put_FP(85);
    c->put_LCON(1);
    c->put_DUL(5);
    c->put_NCSL(1);
    c->put_NCSN(1);
    if (k.tipo < 100) c->put_AsignacionLinea(LLP);
    condiciones(*c);
    c->CalcularSecciones();
    out.section = c->get_SeccionIdeal();
    out.criterion = c->get_ResultadoSeccion();
    out.code = c->get_CodError();
    out.error = c->get_DescripError();
    return out;
}
