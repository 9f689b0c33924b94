// Context help of the wizard screens: the help icons of the supply, load,
// laying-conditions and voltage-drop screens call Mostrar_Ayuda_Contextual
// with the group of the screen's data and the icon's index as item.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The groups of the topics.
namespace ayuda {
constexpr std::int16_t kAlimentacion = 1;  // supply and protection
constexpr std::int16_t kCarga = 2;         // load
constexpr std::int16_t kAmbiente = 3;      // ambient conditions
constexpr std::int16_t kLinea = 4;         // line make-up
constexpr std::int16_t kTerreno = 5;       // ground conditions
constexpr std::int16_t kCaida = 7;         // admissible voltage drops
constexpr std::int16_t kAgrupamiento = 8;  // grouping: every item answers with its one topic
}  // namespace ayuda

struct TemaAyuda {
    QString titulo;
    int imagen = -1;  // picture number (Img/Help<n>.bmp) or -1 for none
    QString texto;    // several lines are joined by a carriage return
};

// The topic of (grupo, item), or nothing when the pair has none.
std::optional<TemaAyuda> Buscar_Ayuda_Contextual(std::int16_t intGrupo, std::int16_t intItem);

// Shows the topic of (grupo, item) in the modal help window and returns when
// the user has closed it; a pair without a topic does nothing.
void Mostrar_Ayuda_Contextual(std::int16_t intGrupo, std::int16_t intItem);

// Fills a fresh help window with the title, the picture (-1: none) and the
// text followed by a full stop, shows it modal and releases it when closed.
void Abrir_Ayuda_Contextual(const QString& strTitulo, std::int16_t intImagen, const QString& strTexto);
