/*
 * Holds the fixed table of product catalogues, answers lookups on it and opens a catalogue's PDF.
 * construirTabla turns literal rows into Catalogo records once, and Tabla hands out that single
 * copy. Textos_Lista and Clave both scan it, so the index of a caption in the first is the
 * position the second expects. From a selection, control goes through Clave to a key, and
 * Abrir_Catalogo turns the key into a path with Ruta_Catalogo and passes it to the viewer.
 */
#include "modcatalogos.h"

#include <QApplication>
#include <QFileInfo>
#include <QUrl>

#include "abrir.h"
#include "rutas.h"

namespace catalogos {

namespace {

// The category names are at once the shown text and the keys that Textos_Lista and Clave compare,
// so changing one here also changes what callers have to pass.
const QString kBaja = QStringLiteral("Baja tensión");
const QString kMedia = QStringLiteral("Media tensión");
const QString kAlta = QStringLiteral("Alta tensión");
const QString kLineas = QStringLiteral("Líneas aéreas");
const QString kGeneral = QStringLiteral("Uso general");
const QString kAccesorios = QStringLiteral("Accesorios");

// Rows of one category must stay together and in list order, because positions are counted from
// the order of the rows and not written in them.
std::vector<Catalogo> construirTabla() {
    struct Fila {
        // Points at one of the constants above, so a change of category can be seen by comparing
        // addresses.
        const QString* categoria;
        const char* menu;
        const char* texto;
        const char* clave;
        const char* textoLista;  // only where the list differs from the menu
    };
    const Fila filas[] = {
        {&kBaja, "mnuKalderQuoral", "Kalder Quoral", "KalderQuoral", nullptr},
        {&kBaja, "mnuKalderComando", "Kalder Comando", "KalderComando", nullptr},
        {&kBaja, "mnuKalderProteccionCatodica", "Kalder Protección Catódica", "KalderProteccionCatodica",
         "Kalder Protección Catódica "},
        {&kBaja, "mnuNimbra1000", "Nimbra 1000", "Nimbra1000", nullptr},
        {&kBaja, "mnuOrvelQuoral", "Orvel Quoral", "OrvelQuoral", nullptr},
        {&kBaja, "mnuOrvelFlex", "Orvel Flex", "OrvelFlex", nullptr},
        {&kBaja, "mnuOrvelPreensamblado", "Orvel Preensamblado", "OrvelPreensamblado", nullptr},
        {&kBaja, "mnuOrvelEnlace", "Orvel Enlace", "OrvelEnlace", nullptr},
        {&kBaja, "mnuOrvelAntihurto", "Orvel Antihurto", "OrvelAntihurto", nullptr},
        {&kMedia, "mnuCatalogoMedia_1", "Zefir", "Zefir", nullptr},
        {&kMedia, "mnuCatalogoMedia_2", "Brindel", "Brindel", nullptr},
        {&kMedia, "mnuCatalogoMedia_3", "Orvel MT", "OrvelMT", nullptr},
        {&kMedia, "mnuCatalogoMedia_4", "Orvel MT Utilities", "OrvelUtilities", nullptr},
        {&kAlta, "mnuCatalogoAlta", "&Alta tensión", "OrvelAT", "Alta tensión"},
        {&kLineas, "mnuCatalogoLineas_1", "Teluro", "Teluro", nullptr},
        {&kLineas, "mnuCatalogoLineas_2", "Teluro Acar", "TeluroAcar", nullptr},
        {&kLineas, "mnuCatalogoLineas_3", "Teluro Aluminio", "TeluroAluminio", nullptr},
        {&kLineas, "mnuCatalogoLineas_4", "Telurac", "Telurac", nullptr},
        {&kLineas, "mnuCatalogoLineas_5", "TeluroCu", "TeluroCu", nullptr},
        {&kGeneral, "mnuVandrilVerdilFlexible", "Vandrilux Verdil Flexible", "VandriluxFlex", nullptr},
        {&kGeneral, "mnuNimbra750", "Nimbra 750", "Nimbra750", nullptr},
        {&kGeneral, "mnuGMXVerdil", "GMX Verdil", "GMXVerdil", nullptr},
        {&kGeneral, "mnuHDKVerdil", "HDK Verdil", "HDKVerdil", nullptr},
        {&kGeneral, "mnuSoldadura", "Soldadura", "Soldadura", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_1", "Accesorios de Alta Tensión", "AccAT", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_2", "Accesorios Líneas Compactas", "AccLineasCompactas", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_3", "Accesorios Terminales BT", "AccTermBT", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_4", "Cintas de PVC", "Cintas", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_5", "Cintas K14", "CintasK14", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_6", "Cintas K24", "CintasK24", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_7", "Cintas Semiconductoras 3108", "CintasSemi3108", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_8", "Cintas Semiconductoras 3164", "CintasSemi3164", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_9", "Desconectables 200", "Desconectables200", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_10", "Desconectables 250", "Desconectables250", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_11", "Desconectables 400", "Desconectables400", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_12", "Desconectables 600", "Desconectables600", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_13", "Empalmes Fastemp", "Fastemp", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_14", "Empalmes Harn", "EmpalmesHarn", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_15", "Guantes", "Guantes", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_16", "Herramientas", "Herramientas", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_17", "Masilla", "Masilla", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_18", "Mastic", "Mastic", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_19", "Terminales Enfilables de MT", "Terminales", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_20", "Empalmes de Transición Wendel", "Wendel", nullptr},
        {&kAccesorios, "mnuCatalogoAccesorios_21", "Uniones", "Uniones", nullptr},
    };
    std::vector<Catalogo> tabla;
    // Null equals no row's pointer, so the first row also starts a category.
    const QString* categoria = nullptr;
    int posicion = 0;
    for (const Fila& f : filas) {
        // Numbering restarts at each new category: the nine rows of kBaja get 0 to 8, then "Zefir"
        // gets 0 again. A category split in two runs would have repeated positions, and Clave
        // would find only the first of each.
        if (f.categoria != categoria) {
            categoria = f.categoria;
            posicion = 0;
        }
        // Captions hold accented letters and are decoded as UTF-8; menu names and keys are plain
        // ASCII, for which Latin-1 is enough.
        const QString texto = QString::fromUtf8(f.texto);
        // The values follow the field order of Catalogo. The list caption falls back to the menu
        // caption; "&Alta tensión" needs its own because "&" marks the shortcut letter in a menu.
        tabla.push_back({*f.categoria, posicion++, QString::fromLatin1(f.menu), texto,
                         f.textoLista ? QString::fromUtf8(f.textoLista) : texto, QString::fromLatin1(f.clave)});
    }
    return tabla;
}

}  // namespace

// Built on the first call and kept until the program ends, so references to its entries stay
// valid.
const std::vector<Catalogo>& Tabla() {
    static const std::vector<Catalogo> tabla = construirTabla();
    return tabla;
}

QStringList Categorias() {
    return {kBaja, kMedia, kAlta, kLineas, kGeneral, kAccesorios};
}

// The name has to match exactly; unlike Clave, this does not trim it.
QStringList Textos_Lista(const QString& categoria) {
    QStringList textos;
    for (const Catalogo& c : Tabla())
        if (c.categoria == categoria) textos << c.textoLista;
    return textos;
}

QString Clave(const QString& categoria, int posicion) {
    // Blanks around the name are dropped before comparing.
    const QString buscada = categoria.trimmed();
    for (const Catalogo& c : Tabla()) {
        if (c.categoria != buscada) continue;
        // For kAlta the position is ignored, so even -1, as from a list with no selection, gives
        // "OrvelAT".
        if (buscada == kAlta || c.posicion == posicion) return c.clave;
    }
    // Reached for an unknown category or a position past its end, such as 9 in kBaja.
    return {};
}

// Only builds the name, without checking that the file exists: "Nimbra1000" gives
// PDF/cat_Nimbra1000.pdf.
QString Ruta_Catalogo(const QString& clave) {
    return Ruta_Programa(QStringLiteral("PDF/cat_") + clave + ".pdf");
}

}  // namespace catalogos

void Abrir_Catalogo(const QString& strClaveCatalogo) {
    // Override pointers are stacked, so this call needs exactly one restoreOverrideCursor on the
    // way out.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the hourglass appear before the work below holds up the event loop; other pending
    // events run here too.
    QApplication::processEvents();
    const QString ruta = catalogos::Ruta_Catalogo(strClaveCatalogo);
    // Without the file there is nothing to hand to the viewer.
    const bool abierto =
        !strClaveCatalogo.isEmpty() && QFileInfo(ruta).isFile() && abrir::Abrir_Url(QUrl::fromLocalFile(ruta));
    // Given back before the notice, so that the user does not answer it under an hourglass.
    QApplication::restoreOverrideCursor();
    // Shows the bare file name, not the full path.
    if (!abierto) abrir::Avisar_No_Abierto(QFileInfo(ruta).fileName());
}
