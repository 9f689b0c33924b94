// Opening documents and web pages with the desktop's own programs (the PDF
// viewer, the web browser). Every such opening in the program goes through
// Abrir_Url, so tests can replace it and record what would have been opened.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <vector>

namespace abrir {

// Hands the address to the desktop (QDesktopServices::openUrl by default).
// Returns what the desktop answered; callers ignore it.
bool Abrir_Url(const QUrl& url);

// Opens `url` like Abrir_Url; when the desktop cannot open it, shows
// "No se pudo abrir " + `nombre` + "." (critical icon, the system's title)
// instead of failing silently. Returns whether it was opened.
bool Abrir_O_Avisar(const QUrl& url, const QString& nombre);
// The message alone: "No se pudo abrir " + `nombre` + ".".
void Avisar_No_Abierto(const QString& nombre);

// Replaces the opener; returns the previous one. An empty function restores
// the desktop opener.
using Abridor = std::function<bool(const QUrl&)>;
Abridor Instalar_Abridor(Abridor abridor);

// Test helper: records every address instead of opening it, for its lifetime.
class Grabador {
public:
    Grabador();
    ~Grabador();
    Grabador(const Grabador&) = delete;
    Grabador& operator=(const Grabador&) = delete;
    std::vector<QUrl> urls;

private:
    Abridor anterior_;
};

// Web addresses shown and opened by the start-up window (the maker's page) and
// the about window (the developer's page). They are settings (organisation
// "Corvana", application "Tarvix2", keys "web/fabricante" and
// "web/desarrollador"); without a setting a reserved example address is used.
QString Direccion_Web_Fabricante();
QString Direccion_Web_Desarrollador();

// Opens one of the addresses above. An address the desktop cannot open (or a
// text that is no web address) shows "No se pudo abrir <address>."; an empty
// text is ignored.
void Abrir_Direccion_Web(const QString& direccion);

}  // namespace abrir
