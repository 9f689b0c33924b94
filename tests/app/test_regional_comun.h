// Locales of the walks that save a calculation under one locale and reopen
// it under another: the two sides, the numbers written in the form of the
// locale in use, and texts of either locale made comparable.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <ostream>

#include "General.h"

namespace regional {

// The side a calculation is saved under; it is reopened under the other.
struct Sentido {
    const char* nombre;
    bool comaAlGuardar;  // saved under a comma locale, reopened under C
};
inline void PrintTo(const Sentido& s, std::ostream* os) {
    *os << s.nombre;
}

inline QLocale Locale_Coma() {
    return QLocale(QLocale::Spanish, QLocale::Argentina);
}

// The program's locale and the decimal separator it takes from it (the
// fixtures' TearDown puts the C locale back).
inline void Usar_Locale(bool coma) {
    QLocale::setDefault(coma ? Locale_Coma() : QLocale::c());
    General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
}

// A number written with "." in the form of the locale in use.
inline QString L(const char* numero) {
    QString t = QString::fromLatin1(numero);
    if (!General::strSeparadorDecimal.isEmpty()) t.replace(QLatin1Char('.'), General::strSeparadorDecimal.at(0));
    return t;
}

// Texts of either locale with their decimal separators made one.
inline QStringList Sin_Separador(QStringList textos) {
    for (QString& t : textos) t.replace(QLatin1Char(','), QLatin1Char('.'));
    return textos;
}

}  // namespace regional
