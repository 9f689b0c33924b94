// Read-only grids (the wizards' result and closing steps, the cable price
// grid): the columns grow to their widest text from the widths they were
// given, and the grid asks for the width of all its visible columns, so no
// text is cut and nothing scrolls sideways.
#pragma once

class QTableWidget;

void Ajustar_Columnas(QTableWidget* grilla);
