// What the windows that list the stores' rows (the project windows, the
// price list) share about their item views.
#pragma once

#include <QModelIndex>
#include <functional>

class QAbstractItemView;

namespace views {

// Shows the rows just read into a list where the user left it. The list is
// laid out at once, as it would otherwise be only later, so that what comes
// next finds the new rows in place: `elegir` (when given) picks a row on
// them, since a row selected before the layout would have the list laid out
// once more, and returns the cell to keep in view (an invalid one: none).
// Then the list scrolls as it did (`desplazamiento`, its vertical scroll
// bar's value before the reading) with that cell in view: rows added above
// it push it down.
void Keep_Scroll(QAbstractItemView* lista, int desplazamiento, const std::function<QModelIndex()>& elegir);

}  // namespace views
