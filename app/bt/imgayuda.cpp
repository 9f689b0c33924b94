/*
 * Makes a help button whose tooltip title is looked up once, at creation, while its click handler
 * keeps copies of both topic numbers and asks for the topic again at every click.
 */
#include "imgayuda.h"

#include "botonimagen.h"
#include "modcontexthelp.h"

BotonImagen* Crear_ImgHelp(int grupo, int item, QWidget* padre, bool titulo) {
    auto* b = new BotonImagen(QStringLiteral("?"), QStringLiteral("Ayuda.png"), padre);
    b->setObjectName(QStringLiteral("ImgHelp(%1)").arg(item));
    if (auto tema = Buscar_Ayuda_Contextual(static_cast<std::int16_t>(grupo), static_cast<std::int16_t>(item));
        tema && titulo)
        b->setToolTip(tema->titulo);
    QObject::connect(b, &BotonImagen::clicked, b, [grupo, item] {
        Mostrar_Ayuda_Contextual(static_cast<std::int16_t>(grupo), static_cast<std::int16_t>(item));
    });
    return b;
}
