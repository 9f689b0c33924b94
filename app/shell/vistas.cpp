/*
 * Restores a list's scroll position after forcing its layout, because the scroll bar clamps a
 * value to the range it has then.
 */
#include "vistas.h"

#include <QAbstractItemView>
#include <QScrollBar>

namespace views {

void Keep_Scroll(QAbstractItemView* lista, int desplazamiento, const std::function<QModelIndex()>& elegir) {
    if (!lista) return;
    lista->doItemsLayout();
    const QModelIndex enVista = elegir ? elegir() : QModelIndex();
    lista->verticalScrollBar()->setValue(desplazamiento);
    if (enVista.isValid()) lista->scrollTo(enVista);
}

}  // namespace views
