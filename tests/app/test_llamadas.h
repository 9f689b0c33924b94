// What a recording engine object of the screen tests was given: each input
// and question, in order, as the member's name and its value as text.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace grabacion {

class Llamadas {
public:
    struct Llamada {
        std::string miembro;
        std::string valor;
    };
    std::vector<Llamada> llamadas;

    // The last value given to a member ("" when never set).
    std::string Ultimo(const std::string& miembro) const {
        for (auto it = llamadas.rbegin(); it != llamadas.rend(); ++it)
            if (it->miembro == miembro) return it->valor;
        return {};
    }
    int Veces(const std::string& miembro) const {
        int n = 0;
        for (const auto& l : llamadas) n += l.miembro == miembro;
        return n;
    }
    bool Fijado(const std::string& miembro) const { return Veces(miembro) > 0; }
    // The members in the order they were given.
    std::vector<std::string> Miembros() const {
        std::vector<std::string> r;
        for (const auto& l : llamadas) r.push_back(l.miembro);
        return r;
    }
    void Olvidar() { llamadas.clear(); }

protected:
    bool Anotar(const char* miembro, std::string valor) {
        llamadas.push_back({miembro, std::move(valor)});
        return true;
    }
};

}  // namespace grabacion
