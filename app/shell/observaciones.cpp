/*
 * Copies the text in one pass, replacing or dropping each run of carriage returns.
 */
#include "observaciones.h"

QString Observaciones_Seguidas(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n;) {
        if (texto[i] != QLatin1Char('\r')) {
            r += texto[i++];
            continue;
        }
        qsizetype fin = i;
        while (fin < n && texto[fin] == QLatin1Char('\r')) ++fin;
        // In "a\r\rb", i is 1 and fin 3; both neighbours are letters, so one blank results.
        const bool entrePalabras = i > 0 && fin < n && !texto[i - 1].isSpace() && !texto[fin].isSpace();
        if (entrePalabras) r += QLatin1Char(' ');
        i = fin;
    }
    return r;
}
