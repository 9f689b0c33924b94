// The maker's product catalogues: PDF files "PDF/cat_<key>.pdf" of the
// program folder, opened in the desktop's PDF viewer. The main window's menu
// "&Catálogos" and the catalogue window offer the same table of catalogues.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace catalogos {

struct Catalogo {
    QString categoria;   // "Baja tensión", ...
    int posicion;        // position in the catalogue window's list, from 0
    QString menu;        // control name of the main window's menu entry
    QString textoMenu;   // caption of the menu entry
    QString textoLista;  // caption in the catalogue window's list
    QString clave;       // catalogue key: the file is PDF/cat_<clave>.pdf
};

// The 45 catalogues, by category in list order.
const std::vector<Catalogo>& Tabla();

// The six categories in the order of the catalogue window's list.
QStringList Categorias();

// Captions of one category's catalogues in list order (empty for an unknown one).
QStringList Textos_Lista(const QString& categoria);

// The key of the catalogue at `posicion` of `categoria` ("Alta tensión" has
// one catalogue, whatever the position); empty when there is none.
QString Clave(const QString& categoria, int posicion);

// Full path of the catalogue file of `clave`.
QString Ruta_Catalogo(const QString& clave);

}  // namespace catalogos

// Opens the catalogue with that key in the desktop's PDF viewer (through
// abrir::Abrir_Url), with the hourglass pointer meanwhile. A catalogue the
// desktop cannot open (no viewer, or the file is missing) shows
// "No se pudo abrir cat_<key>.pdf." instead of failing silently.
void Abrir_Catalogo(const QString& strClaveCatalogo);
