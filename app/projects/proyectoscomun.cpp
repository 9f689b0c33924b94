#include "proyectoscomun.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTreeWidget>

#include "mdimoltrentarvix2.h"

namespace proy {

namespace {

constexpr int kFilasSinBarra = 21;
const QColor kAzulMarino(0, 0, 128);

// Sizes given in twips (15 to a pixel at the usual screen resolution).
int ancho(int twips) { return twips / 15; }

// Keeps the "Tensión" column in proportion when the list is resized.
class AjusteColumna : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize)
            if (auto* lista = qobject_cast<QTreeWidget*>(o)) Ajustar_Columna_Tension(lista);
        return false;
    }
};

QHash<QString, QPointer<QWidget>>& abiertas() {
    static QHash<QString, QPointer<QWidget>> v;
    return v;
}

}  // namespace

QString Titulo_Aplicacion() { return QStringLiteral("MoltrenTarvix2"); }

QString Palabra(const QString& s) { return s.trimmed().toLower(); }

void Preparar_Lista_Calculos(QTreeWidget* lista) {
    lista->setColumnCount(4);
    lista->setHeaderLabels({QStringLiteral("Nombre"), QStringLiteral("Tipo"), QStringLiteral("Tensión"),
                            QStringLiteral("Fecha")});
    lista->setRootIsDecorated(false);
    lista->setItemsExpandable(false);
    lista->setUniformRowHeights(true);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setAllColumnsShowFocus(true);
    lista->header()->setStretchLastSection(false);
    lista->header()->setMinimumSectionSize(ancho(1440) / 2);
    // Name, type and date show their whole text; the level column keeps its
    // share of the list's width.
    for (int c : {0, 1, 3}) lista->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    lista->header()->setSectionResizeMode(2, QHeaderView::Interactive);
    lista->setMinimumWidth(ancho(4485) * 3 / 2);
    lista->installEventFilter(new AjusteColumna(lista));
    Ajustar_Columna_Tension(lista);
}

void Ajustar_Columna_Tension(QTreeWidget* lista) {
    const double factor = lista->topLevelItemCount() > kFilasSinBarra ? 0.2855 : 0.3375;
    lista->setColumnWidth(2, static_cast<int>(factor * lista->width()));
}

void Resaltar_Fila_Calculo(QTreeWidgetItem* fila) {
    if (!fila) return;
    for (int c = 0; c < 4; ++c) {
        QFont f = fila->font(c);
        f.setBold(true);
        fila->setFont(c, f);
        fila->setForeground(c, kAzulMarino);
    }
}

bool Fila_Resaltada(const QTreeWidgetItem* fila) {
    return fila && fila->font(0).bold() && fila->foreground(0).color() == kAzulMarino;
}

void Llenar_Lista_Calculos(QTreeWidget* lista, const std::vector<CalculoFila>& filas) {
    lista->clear();
    for (const auto& f : filas) {
        auto* item = new QTreeWidgetItem(lista, QStringList{f.nombre, f.tipo, f.tension, f.fecha});
        if (f.grabado > 0) Resaltar_Fila_Calculo(item);
    }
    Ajustar_Columna_Tension(lista);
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
