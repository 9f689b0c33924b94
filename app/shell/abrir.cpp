/*
 * Passes every address to one shared, replaceable function, or to the desktop while that is empty.
 * Text from the settings becomes a URL, is tried through Abrir_Url, and a false result brings up
 * the message. Grabador swaps the function for its lifetime, so nested ones must end in reverse
 * order.
 */
#include "abrir.h"

#include <QDesktopServices>
#include <QSettings>

#include "Mensajes.h"

namespace abrir {

namespace {

Abridor& abridor() {
    static Abridor a;
    return a;
}

QString leerDireccion(const char* clave, const char* porDefecto) {
    QSettings ajustes(QStringLiteral("Corvana"), QStringLiteral("Tarvix2"));
    // A value of blanks alone trims to empty and so also yields the default.
    const QString valor = ajustes.value(QLatin1String(clave)).toString().trimmed();
    return valor.isEmpty() ? QString::fromLatin1(porDefecto) : valor;
}

}  // namespace

bool Abrir_Url(const QUrl& url) {
    // Refused before either opener runs, so a Grabador never records an invalid address.
    if (!url.isValid()) return false;
    if (abridor()) return abridor()(url);
    return QDesktopServices::openUrl(url);
}

void Avisar_No_Abierto(const QString& nombre) {
    msg::Mostrar(QStringLiteral("No se pudo abrir ") + nombre + QLatin1Char('.'), msg::Icono::Critico, msg::kTitulo,
                 msg::Botones::Aceptar);
}

bool Abrir_O_Avisar(const QUrl& url, const QString& nombre) {
    if (Abrir_Url(url)) return true;
    Avisar_No_Abierto(nombre);
    return false;
}

Abridor Instalar_Abridor(Abridor nuevo) {
    Abridor anterior = std::move(abridor());
    abridor() = std::move(nuevo);
    return anterior;
}

Grabador::Grabador() {
    // The lambda keeps `this`, so the object must outlive its installation; returning true keeps
    // Abrir_O_Avisar silent.
    anterior_ = Instalar_Abridor([this](const QUrl& url) {
        urls.push_back(url);
        return true;
    });
}

Grabador::~Grabador() {
    Instalar_Abridor(std::move(anterior_));
}

QString Direccion_Web_Fabricante() {
    return leerDireccion("web/fabricante", "https://www.example.com/");
}

QString Direccion_Web_Desarrollador() {
    return leerDireccion("web/desarrollador", "https://www.example.com/tarvix");
}

void Abrir_Direccion_Web(const QString& direccion) {
    const QString texto = direccion.trimmed();
    if (texto.isEmpty()) return;  // no address at all: nothing to open
    // fromUserInput supplies a missing scheme; unusable text gives an invalid URL, which ends in
    // the message.
    Abrir_O_Avisar(QUrl::fromUserInput(texto), texto);
}

}  // namespace abrir
