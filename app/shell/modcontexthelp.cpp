/*
 * Finds the help topic for a group and item and shows it in a modal window.
 * Buscar_Ayuda_Contextual picks a function by group, which picks the topic by item; tema and unir
 * build its title, picture number and text. An empty optional means there is no topic, and
 * Mostrar_Ayuda_Contextual then opens nothing. Otherwise the topic goes to Abrir_Ayuda_Contextual,
 * which adds the final full stop and lends the hourglass pointer to the window until it is active.
 */
#include "modcontexthelp.h"

#include <QApplication>

#include "frmhelpcontextual.h"

namespace {

// Separates the paragraphs of a topic; it is a lone carriage return, with no line feed.
const QChar CR = QChar(13);

// Joins the paragraphs with CR between them and none at the end, so the full stop added later
// lands right after the last word.
QString unir(std::initializer_list<const char*> partes) {
    QString texto;
    for (const char* parte : partes) {
        // The test is on the text gathered so far, not on the index, so an empty first part would
        // leave no separator behind it.
        if (!texto.isEmpty()) texto += CR;
        texto += QString::fromUtf8(parte);
    }
    return texto;
}

// Leave the last part without a full stop, since Abrir_Ayuda_Contextual appends one; earlier parts
// carry their own. The literals are read as UTF-8 because of their accents.
TemaAyuda tema(const char* titulo, int imagen, std::initializer_list<const char*> partes) {
    return {QString::fromUtf8(titulo), imagen, unir(partes)};
}

// The topics of the supply and protection, by item.
std::optional<TemaAyuda> temaAlimentacion(std::int16_t intItem) {
    // The item numbers are the icon indices the screens pass, so renumbering a case here would
    // attach the topic to another icon.
    switch (intItem) {
        case 1:
            // The second argument is the picture: 1 stands for Img/Help1.bmp, and -1 further down
            // for a topic without one.
            return tema("Corriente Nominal de la Protección", 1,
                        {"Valor máximo de la corriente que circula permanentemente por el conductor sin que "
                         "la temperatura a régimen permanente supere un valor especificado"});
        case 2:
            return tema("Corriente de CortoCircuito Trifásico de la Red", 2,
                        {"Valor máximo de la corriente trifásica que circula permanentemente por el conductor "
                         "debido a un defecto de aislamiento durante un tiempo especificado"});
        case 3:
            // Shares picture 2 with the three-phase topic above.
            return tema("Corriente de CortoCircuito Monofásico de la Red", 2,
                        {"Valor máximo de la corriente monofásica que circula permanentemente por el conductor "
                         "debido a un defecto de aislamiento durante un tiempo especificado"});
        case 4:
            return tema("Tiempo de Actuación de la Protección", 3,
                        {"Tiempo necesario para la desconección del cable cuando se produce un defecto"});
        case 5:
            // Four parts, hence three carriage returns. The ranges and defaults quoted are plain
            // text, not read from the input checks, so a change to the limits of the screens has
            // to be repeated here by hand.
            return tema("Tensión de Red - Tensión de Línea", -1,
                        {"Tensión de fase, de línea o de alimentación.Está expresada en Volts y según el sistema de "
                         "alimentación elegido los rangos varían:",
                         "En caso de elegir CC2C los valores presentados son: 12,24,32,48,60,80,100,220,440 y el "
                         "valor por defecto es 220 Volts.",
                         "En caso de elegir CA2C los valores presentados son: 12,24,48,220,380 y el valor por "
                         "defecto es 380 Volts.",
                         "En caso de elegir CC3C o CA4C los valores presentados son: "
                         "220,380,2400,6600,13200,33000 y el valor por defecto es 380 Volts.",
                         "El rango permitido va de 12 a 33000 Volts"});
        case 6:
            return tema("Sistema de Neutro", -1,
                        {"TT --> Sistema de potencial de conductor de neutro rígido a tierra.",
                         "IT --> Sistema de potencial de conductor de neutro aislado de tierra"});
        case 7:
            return tema("Tipo de Protección", -1,
                        {"Fusible Tipo Diazed --> La protección aguas arriba del cable es un fusible común "
                         "tipo Diazed.",
                         "Fusible Tipo NH --> La protección aguas arriba del cable es un fusible de alta "
                         "capacidad de ruptura.",
                         "Interruptor automático --> La protección aguas arriba del cable es un interruptor "
                         "automático"});
        case 8:
            return tema("Capacidad de Ruptura o Poder de Corte de la Protección", -1,
                        {"Es la corriente nominal de la protección aguas arriba del conductor y está "
                         "expresada en Amperes y el rango va de 2 a 6300"});
        // An item without a topic is a normal answer, not an error: the caller simply shows
        // nothing.
        default:
            return std::nullopt;
    }
}

// The topics of the load, by item.
std::optional<TemaAyuda> temaCarga(std::int16_t intItem) {
    // Items count from 1 again in each group, so the same number means another topic here than in
    // temaAlimentacion.
    switch (intItem) {
        case 1:
            return tema("Factor de Potencia", -1,
                        {"Está expresado en porcentaje, su rango va de 0 a 100 y el valor por defecto es 80"});
        case 2:
            return tema("Corriente por Conductor", -1,
                        {"Es el valor eficaz sinusoidal fundamental (50 Hz) y está expresado en Amperes"});
        case 3:
            return tema("Potencia Activa", -1,
                        {"Es la potencia activa de consumo de la carga y está expresada en Watt"});
        case 4:
            return tema("Potencia Reactiva", -1,
                        {"Es la potencia reactiva de consumo de la carga y está expresada en Volt Amper "
                         "reactivos"});
        case 5:
            return tema("Potencia Aparente", -1,
                        {"Es la potencia aparente de consumo de la carga y está expresada en Volt Amper"});
        case 6:
            return tema("Motor Eléctrico", -1,
                        {"Se refiere a la cantidad de veces que un motor eléctrico toma su corriente nominal "
                         "en el momento del arranque"});
        default:
            return std::nullopt;
    }
}

// The topics of the ambient conditions, by item.
std::optional<TemaAyuda> temaAmbiente(std::int16_t intItem) {
    // The group has a single topic, under item 1; any other item gives nothing, unlike
    // kAgrupamiento, which ignores the item.
    if (intItem == 1)
        return tema("Temperatura Ambiente", -1,
                    {"Es la temperatura de aire ambiente y está expresada en grados centígrados.",
                     "El rango va de 15º a 60º y el valor por defecto es 40º"});
    return std::nullopt;
}

// The topics of the line make-up, by item.
std::optional<TemaAyuda> temaLinea(std::int16_t intItem) {
    // Topics start at item 2; item 1 of this group falls to the default and opens no window.
    switch (intItem) {
        case 2:
            return tema("Subconductores en Paralelo", -1,
                        {"Son la cantidad de subconductores en la línea de fase y pueden ser de 1 a 4"});
        case 3:
            return tema("Subconductores en Parelelo Neutro", -1,
                        {"Son la cantidad de subconductores en la línea de neutro y tambien pueden ser de 1 "
                         "a 4"});
        case 4:
            return tema("Asignación de Línea", -1,
                        {"Línea Principal --> La línea donde se instala el conductor alimenta un tablero "
                         "principal.",
                         "Línea Seccional --> La línea donde se instala el conductor alimenta un tablero "
                         "seccional.",
                         "Línea de Circuito --> La línea donde se instala el conductor alimenta una carga "
                         "exclusiva"});
        default:
            return std::nullopt;
    }
}

// The topics of the ground conditions, by item.
std::optional<TemaAyuda> temaTerreno(std::int16_t intItem) {
    // Only items 5 and 10 have a topic. The gap is harmless to the lookup, as the numbers are
    // matched one by one and never used as an index.
    switch (intItem) {
        case 5:
            return tema("Rsistividad Térmica de Terreno", -1,
                        {"La resistividad térmica del terreno está expresada en ºC sobre cm/W, va de 80 a "
                         "250 y el valor por defecto es 100"});
        case 10:
            return tema("Temperatura del Terreno", -1,
                        {"La temperatura del terreno está expresada en grados centígrados, va de 15º a 60º y "
                         "el valor por defecto es 25º"});
        default:
            return std::nullopt;
    }
}

// The topics of the admissible voltage drops, by item.
std::optional<TemaAyuda> temaCaida(std::int16_t intItem) {
    // Both topics of this group show picture 4.
    switch (intItem) {
        case 1:
            return tema("Funcionamiento Permanente", 4, {"Caída de tensión admitida por el usuario para la línea"});
        case 2:
            return tema("Arranque Motor", 4,
                        {"Caída de tensión admitida por el usuario para la línea de circuito en el caso que "
                         "se trate de un motor durante el transitorio de arranque"});
        default:
            return std::nullopt;
    }
}

}  // namespace

// A new topic in an existing group needs only a case in that group's function; a new group needs a
// constant in ayuda and a case here as well.
std::optional<TemaAyuda> Buscar_Ayuda_Contextual(std::int16_t intGrupo, std::int16_t intItem) {
    switch (intGrupo) {
        case ayuda::kAlimentacion:
            return temaAlimentacion(intItem);
        case ayuda::kCarga:
            return temaCarga(intItem);
        case ayuda::kAmbiente:
            return temaAmbiente(intItem);
        case ayuda::kLinea:
            return temaLinea(intItem);
        case ayuda::kTerreno:
            return temaTerreno(intItem);
        case ayuda::kCaida:
            return temaCaida(intItem);
        // Answers without looking at intItem, so even item 0 gets the topic.
        case ayuda::kAgrupamiento:
            return tema("Agrupamiento", 5,
                        {"Indica el Coeficiente de Corrección según las condiciones de Agrupamiento especificadas"});
        // Takes in group 6, which has no constant in ayuda, and numbers outside 1 to 8.
        default:
            return std::nullopt;
    }
}

void Mostrar_Ayuda_Contextual(std::int16_t intGrupo, std::int16_t intItem) {
    const std::optional<TemaAyuda> t = Buscar_Ayuda_Contextual(intGrupo, intItem);
    // Leaves before the pointer is changed or a window made, so a pair without a topic has no
    // visible effect.
    if (!t) return;
    // The picture is an int in TemaAyuda and 16 bits wide in the call; the values used here, -1 to
    // 5, fit without loss.
    Abrir_Ayuda_Contextual(t->titulo, static_cast<std::int16_t>(t->imagen), t->texto);
}

// Can also be called directly with a text that is not in the topics; the full stop is added to
// that one too, so pass it without one.
void Abrir_Ayuda_Contextual(const QString& strTitulo, std::int16_t intImagen, const QString& strTexto) {
    // This override has no restoreOverrideCursor here: giving it back is left to the window, by
    // way of the two pointer calls below.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Has the hourglass drawn before the window is built and filled.
    QApplication::processEvents();
    // The active window becomes the parent, so the help stays above the screen that asked for it.
    // It is a local object, destroyed on return, so nothing may keep a pointer to it.
    FrmHelpContextual ventana(QApplication::activeWindow());
    // Has to come before exec, because the window gives the pointer back when it becomes active,
    // and that happens inside exec.
    ventana.Marcar_Puntero_Pendiente();
    ventana.Cargar(strTitulo, intImagen, strTexto + QLatin1Char('.'));
    // Blocks in its own event loop until the user closes the window.
    ventana.exec();
    // The window gives the pointer back when it becomes active; should it
    // never have been shown, give it back here.
    ventana.Restaurar_Puntero();
}
