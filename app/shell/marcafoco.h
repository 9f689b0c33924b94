// The focus mark of a view that takes the keyboard focus without a caret or
// a current cell to show it (a read-only description, a table of figures):
// a dotted frame round the view while it has the focus, as the buttons and
// the method pictures mark theirs; a plain thin frame otherwise, so that the
// view keeps its size.
#pragma once

class QAbstractScrollArea;

void Marcar_Foco_Vista(QAbstractScrollArea* vista);
