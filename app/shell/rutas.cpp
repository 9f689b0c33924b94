/*
 * Resolves names in two steps, a picture name gaining Img/ before the program folder is joined on,
 * and loads a pixmap only once the resulting path proves to be an existing file.
 */
#include "rutas.h"

#include <QDir>
#include <QFileInfo>

#include "Database.h"

QString Ruta_Programa(const QString& relativa) {
    if (QFileInfo(relativa).isAbsolute()) return relativa;
    const QString carpeta = QString::fromStdString(tdb::programFolder().string());
    return QDir(carpeta).filePath(relativa);
}

QString Ruta_Imagen(const QString& nombre) {
    if (QFileInfo(nombre).isAbsolute()) return nombre;
    return Ruta_Programa(QStringLiteral("Img/") + nombre);
}

QPixmap Imagen_Programa(const QString& nombre) {
    if (nombre.isEmpty()) return {};
    const QString ruta = Ruta_Imagen(nombre);
    if (!QFileInfo(ruta).isFile()) return {};
    return QPixmap(ruta);
}
