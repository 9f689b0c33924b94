// Files of the program folder (pictures in Img/, catalogues in PDF/, help
// pages in Ayuda/). The folder is tdb::programFolder(), which tests redirect.
#pragma once

#include <QPixmap>
#include <QString>

// Full path of a file given relative to the program folder ("Img/Help1.bmp").
// An absolute path is returned unchanged.
QString Ruta_Programa(const QString& relativa);

// Full path of a picture of the folder Img ("Fondo.png" → <folder>/Img/Fondo.png);
// an absolute path is returned unchanged.
QString Ruta_Imagen(const QString& nombre);

// The picture of the folder Img, or a null pixmap when the file is missing or
// cannot be read.
QPixmap Imagen_Programa(const QString& nombre);
