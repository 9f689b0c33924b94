// Read-only grids (the wizards' result and closing steps, the cable price
// grid): the columns grow to their widest text from the widths they were
// given, and the grid asks for the width of all its visible columns, so no
// text is cut and nothing scrolls sideways.
#pragma once

#include <QString>

class QTableWidget;

void Ajustar_Columnas(QTableWidget* grilla);

// The text of a figure the calculation did not compute (the start drop of a
// load that is no motor, the drops of the neutral), on the result grids, the
// data reports and the printed report: a dash, never a 0 that would read as
// "no drop".
QString Texto_No_Calculado();
