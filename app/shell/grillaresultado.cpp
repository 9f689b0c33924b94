#include "grillaresultado.h"

#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>

void Ajustar_Columnas(QTableWidget* g) {
    if (!g) return;
    int total = 2 * g->frameWidth() + g->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < g->columnCount(); ++c) {
        if (g->isColumnHidden(c)) continue;
        const int ancho = g->columnWidth(c);
        g->resizeColumnToContents(c);
        if (g->columnWidth(c) < ancho) g->setColumnWidth(c, ancho);
        total += g->columnWidth(c);
    }
    g->setMinimumWidth(std::max(g->minimumWidth(), total));
}

QString Texto_No_Calculado() {
    return QStringLiteral("\u2014");
}
