#include "proyectoscomun.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>

#include "mdimoltrentarvix2.h"

namespace proy {

namespace {

constexpr int kFilasSinBarra = 21;
const QColor kAzulMarino(0, 0, 128);

// Sizes given in twips (15 to a pixel at the usual screen resolution).
int ancho(int twips) {
    return twips / 15;
}

// Sizes "Tensión" again whenever the list's visible part changes size (the
// list resized, or a scroll bar shown or hidden).
class AjusteColumna : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize)
            if (auto* lista = qobject_cast<QTreeWidget*>(o->parent())) Ajustar_Columnas(lista);
        return false;
    }
};

// The width that shows a column's heading and every row's text whole.
int anchoContenido(const QTreeWidget* lista, int columna) {
    const QAbstractItemView* vista = lista;
    return std::max(lista->header()->sectionSizeHint(columna), vista->sizeHintForColumn(columna));
}

void resaltar(QTreeWidgetItem* fila) {
    for (int c = 0; c < 4; ++c) {
        QFont f = fila->font(c);
        f.setBold(true);
        fila->setFont(c, f);
        fila->setForeground(c, kAzulMarino);
    }
}

// A list row is as tall as the font's line, which leaves the accent of a
// capital (Á, Ó, Ź) above the row and cuts it under the row's frame. The
// rows of the project and calculation lists get room above and below for it.
class FilaConAcentos : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        QSize tamano = QStyledItemDelegate::sizeHint(opcion, indice);
        const QFontMetrics fm(opcion.font);
        const int sobresale = -fm.tightBoundingRect(QStringLiteral("ÁÉÍÓÚÑŹ")).top() - fm.ascent();
        tamano.rheight() += 2 * std::max(2, sobresale + 2);
        return tamano;
    }
};

QHash<QString, QPointer<QWidget>>& abiertas() {
    static QHash<QString, QPointer<QWidget>> v;
    return v;
}

}  // namespace

QString Titulo_Aplicacion() {
    return QStringLiteral("MoltrenTarvix2");
}

QString Palabra(const QString& s) {
    return s.trimmed().toLower();
}

void Preparar_Lista_Calculos(QTreeWidget* lista) {
    lista->setColumnCount(4);
    lista->setHeaderLabels(
        {QStringLiteral("Nombre"), QStringLiteral("Tipo"), QStringLiteral("Tensión"), QStringLiteral("Fecha")});
    lista->setRootIsDecorated(false);
    lista->setItemsExpandable(false);
    lista->setUniformRowHeights(true);
    lista->setItemDelegate(new FilaConAcentos(lista));
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setAllColumnsShowFocus(true);
    QHeaderView* cabecera = lista->header();
    cabecera->setStretchLastSection(false);
    cabecera->setMinimumSectionSize(ancho(1440) / 2);
    // The name takes what the other columns leave; type and date are as wide
    // as their texts; the level is sized by Ajustar_Columnas.
    cabecera->setSectionResizeMode(0, QHeaderView::Stretch);
    cabecera->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    cabecera->setSectionResizeMode(2, QHeaderView::Fixed);
    cabecera->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    // Room for a name of some 35 letters in bold beside the other columns.
    lista->setMinimumWidth(ancho(7800));
    lista->viewport()->installEventFilter(new AjusteColumna(lista));
    Ajustar_Columnas(lista);
}

void Ajustar_Columnas(QTreeWidget* lista) {
    // No resize mode gives a column a share of the list that it gives up
    // before the name does: "Tensión" alone is sized here.
    QHeaderView* cabecera = lista->header();
    const double factor = lista->topLevelItemCount() > kFilasSinBarra ? 0.2855 : 0.3375;
    const int parte = static_cast<int>(factor * lista->width());
    const int visible = lista->viewport()->width();
    const int nombre = anchoContenido(lista, 0);
    const int tipo = std::max(cabecera->minimumSectionSize(), anchoContenido(lista, 1));
    const int tension = anchoContenido(lista, 2);
    const int fecha = std::max(cabecera->minimumSectionSize(), anchoContenido(lista, 3));
    // "Tensión" takes its share of the list when the other columns still fit
    // whole beside it, and gives up what they need down to its own text.
    int anchoTension = std::max(parte, tension);
    if (nombre + tipo + anchoTension + fecha > visible)
        anchoTension = std::max(tension, visible - nombre - tipo - fecha);
    cabecera->resizeSection(2, anchoTension);
}

void Resaltar_Fila_Calculo(QTreeWidgetItem* fila) {
    if (!fila) return;
    resaltar(fila);
    // Bold text is wider.
    if (QTreeWidget* lista = fila->treeWidget()) Ajustar_Columnas(lista);
}

bool Fila_Resaltada(const QTreeWidgetItem* fila) {
    return fila && fila->font(0).bold() && fila->foreground(0).color() == kAzulMarino;
}

void Llenar_Lista_Calculos(QTreeWidget* lista, const std::vector<CalculoFila>& filas) {
    lista->clear();
    for (const auto& f : filas) {
        auto* item = new QTreeWidgetItem(lista, QStringList{f.nombre, f.tipo, f.tension, f.fecha});
        item->setToolTip(0, f.nombre);  // the whole name, also where the list is too narrow for it
        item->setData(0, Qt::UserRole, f.id);
        if (f.grabado > 0) resaltar(item);
    }
    Ajustar_Columnas(lista);
}

int Calculation_Of_Row(const QTreeWidgetItem* fila) {
    return fila ? fila->data(0, Qt::UserRole).toInt() : 0;
}

QTreeWidgetItem* Row_Of_Calculation(const QTreeWidget* lista, int calculoId) {
    if (calculoId <= 0) return nullptr;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (Calculation_Of_Row(lista->topLevelItem(i)) == calculoId) return lista->topLevelItem(i);
    return nullptr;
}

void Keep_Scroll(QAbstractItemView* lista, int desplazamiento, const QModelIndex& elegida) {
    lista->doItemsLayout();
    lista->verticalScrollBar()->setValue(desplazamiento);
    if (elegida.isValid()) lista->scrollTo(elegida);
}

void Preparar_Lista_Proyectos(QListWidget* lista) {
    lista->setItemDelegate(new FilaConAcentos(lista));
}

void Llenar_Lista_Proyectos(QListWidget* lista, const std::vector<ProyectoFila>& filas) {
    for (const auto& p : filas) {
        auto* item = new QListWidgetItem(p.nombre, lista);
        item->setData(Qt::UserRole, p.id);
    }
}

int Proyecto_De_Fila(const QListWidget* lista, int fila) {
    const QListWidgetItem* item = lista->item(fila);
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

int Row_Of_Project(const QListWidget* lista, int proyectoId) {
    if (proyectoId <= 0) return -1;
    for (int i = 0; i < lista->count(); ++i)
        if (Proyecto_De_Fila(lista, i) == proyectoId) return i;
    return -1;
}

int Proyecto_Seleccionado(const QListWidget* lista) {
    const auto seleccion = lista->selectedItems();
    return seleccion.isEmpty() ? -1 : lista->row(seleccion.first());
}

QWidget* Crear_Franja_Titulo(const QString& titulo, QWidget* padre) {
    auto* franja = new QLabel(titulo, padre);
    franja->setObjectName(QStringLiteral("Image1"));
    franja->setAutoFillBackground(true);
    QPalette pal = franja->palette();
    pal.setColor(QPalette::Window, kAzulMarino);
    pal.setColor(QPalette::WindowText, Qt::white);
    franja->setPalette(pal);
    QFont f = franja->font();
    f.setBold(true);
    franja->setFont(f);
    franja->setContentsMargins(8, 4, 8, 4);
    return franja;
}

QWidget* Crear_Franja_Logo(QWidget* padre) {
    auto* logo = new QLabel(QStringLiteral("Corvana - Tarvix 2.0"), padre);
    logo->setObjectName(QStringLiteral("Image6"));
    QFont f = logo->font();
    f.setItalic(true);
    logo->setFont(f);
    QPalette pal = logo->palette();
    pal.setColor(QPalette::WindowText, kAzulMarino);
    logo->setPalette(pal);
    return logo;
}

QWidget* Ventana_Abierta(const QString& nombre) {
    auto it = abiertas().find(nombre);
    if (it == abiertas().end()) return nullptr;
    if (it->isNull()) {
        abiertas().erase(it);
        return nullptr;
    }
    return it->data();
}

QWidget* Mostrar_Ventana(const QString& nombre, const std::function<QWidget*()>& crear) {
    QWidget* w = Ventana_Abierta(nombre);
    if (!w) {
        w = crear();
        if (!w) return nullptr;
        w->setObjectName(nombre);
        abiertas().insert(nombre, w);
    }
    Mostrar_Hija(w);
    return w;
}

void Cerrar_Ventana(QWidget* ventana) {
    if (!ventana) return;
    // Forget it at once: the window is deleted only when control returns to
    // the event loop, and nothing may find it open until then.
    for (auto it = abiertas().begin(); it != abiertas().end();) {
        if (it->data() == ventana)
            it = abiertas().erase(it);
        else
            ++it;
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(ventana->parentWidget())) {
        sub->close();
        return;
    }
    ventana->close();
    if (!ventana->testAttribute(Qt::WA_DeleteOnClose)) ventana->deleteLater();
}

}  // namespace proy
