// The calculation list of the projects window: the date column is shown
// whole beside a long calculation name, the level column keeps its share of
// the list's width.
#include <QHeaderView>
#include <QListWidget>
#include <QPointer>
#include <QTreeWidget>

#include "frmproyectoscalculos.h"
#include "test_projects_comun.h"

namespace {

class Columnas : public pt::Almacen {
protected:
    void CerrarVentanas() override { delete FrmProyectosCalculos::Abierta(); }
};

TEST_F(Columnas, TheDateIsShownWholeBesideALongName) {
    const int p = NuevoProyecto("Edificio Central");
    NuevoCalculo(p, "Alimentador del tablero principal del tercer piso", "Completo", "Baja Tensión");
    NuevoCalculo(p, "Acometida", "Simplificado", "Baja Tensión");
    QPointer<FrmProyectosCalculos> w = FrmProyectosCalculos::Mostrar();
    ASSERT_FALSE(w.isNull());
    w->show();
    w->findChild<QListWidget*>(QStringLiteral("lstProyectos"))->setCurrentRow(0);
    QTreeWidget* lista = w->findChild<QTreeWidget*>(QStringLiteral("lvwCalculos"));
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    QCoreApplication::processEvents();
    QHeaderView* h = lista->header();
    // Every column within the visible part of the list: nothing to scroll to.
    int total = 0;
    for (int c = 0; c < 4; ++c) total += h->sectionSize(c);
    EXPECT_LE(total, lista->viewport()->width());
    // The date column as wide as its widest text ("14/12/2026" style).
    const QFontMetrics fm(lista->font());
    int fecha = fm.horizontalAdvance(QStringLiteral("Fecha"));
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        fecha = std::max(fecha, fm.horizontalAdvance(lista->topLevelItem(i)->text(3)));
    EXPECT_GE(h->sectionSize(3), fecha);
    EXPECT_GE(h->sectionViewportPosition(3) + h->sectionSize(3), 0);
    EXPECT_LE(h->sectionViewportPosition(3) + h->sectionSize(3), lista->viewport()->width());
    // The level column keeps 0.3375 of the list's width.
    EXPECT_EQ(h->sectionSize(2), static_cast<int>(0.3375 * lista->width()));
}

}  // namespace
