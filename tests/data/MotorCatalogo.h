// An engine on the shipped Cables.db set up for one circuit with the figures
// every sizing test of the catalogue shares: 1 m long (the drop never
// governs), no known short circuit, one conductor per phase and per neutral,
// power factor 0.85, 5 % admissible drop. The caller adds the conditions of
// its own circuit (ground, ambient, grouping) and calculates.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Cls_Calc.h"

inline std::unique_ptr<Cls_Calc> motorDelCatalogo(std::int32_t tipo, const char* cable, std::int32_t instalacion,
                                                  std::int32_t alimentacion, const char* letra, std::int32_t ua,
                                                  float amperes, std::vector<std::string>& mensajes) {
    auto c = std::make_unique<Cls_Calc>();
    c->SetDecimalSeparator(",");
    c->SetNotifier(
        [&mensajes](const std::string& text, const std::string&, EngineMessageIcon) { mensajes.push_back(text); });
    c->put_TipoCalculo(tipo);
    c->put_Cable(cable);
    c->put_TipoInstalacion(instalacion);
    c->put_Alimentacion(alimentacion);
    c->put_Utilizacion(letra);
    c->put_UA(ua);
    c->put_I(amperes);
    c->put_IEAR(amperes);
    c->put_FP(85);
    c->put_LCON(1);
    c->put_DUL(5);
    c->put_NCSL(1);
    c->put_NCSN(1);
    return c;
}
