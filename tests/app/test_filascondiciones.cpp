// What the laying-conditions screens of both levels are built from:
// the rows of caption, entry, unit and help icon in a grid, the rows shown
// and hidden as one, and what each level's style changes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "botonimagen.h"
#include "filascondiciones.h"
#include "modcontexthelp.h"

namespace {

using condiciones::Estilo;
using condiciones::Fila;
using condiciones::Filas;

const Estilo kIzquierda{.anchoLeyenda = 260,
                        .alineacion = Qt::AlignLeft,
                        .listaAjustada = false,
                        .tituloAyuda = false,
                        .recuadroSeleccionable = false};

// Row and column of a widget in the grid; (-1, -1) when it is not there.
std::pair<int, int> Celda(QGridLayout* g, QWidget* w) {
    int fila = -1, columna = -1, filas = 0, columnas = 0;
    const int i = g->indexOf(w);
    if (i >= 0) g->getItemPosition(i, &fila, &columna, &filas, &columnas);
    return {fila, columna};
}

QLabel* Rotulo(QWidget* padre, const QString& texto) {
    for (QLabel* l : padre->findChildren<QLabel*>())
        if (l->text() == texto) return l;
    return nullptr;
}

TEST(FilasCondiciones, RowsFillTheFourColumnsOneUnderTheOther) {
    QWidget padre;
    auto* g = new QGridLayout(&padre);
    Filas filas(g, &padre, kIzquierda);

    // A whole row: its caption is made after the entry it describes.
    QComboBox* lista = condiciones::Lista(QStringLiteral("Combo1"), &padre, kIzquierda);
    const Fila primera = filas.Agregar(QStringLiteral("Temperatura"), lista, QStringLiteral("ºC"), ayuda::kAmbiente, 1);
    // A row begun by its caption, with neither unit nor help icon.
    QLabel* leyenda = filas.Leyenda(QStringLiteral("Sol"), QStringLiteral("Label3"));
    QCheckBox* casilla = condiciones::Casilla(QStringLiteral("Check1"), &padre);
    const Fila segunda = filas.Completar(casilla);
    // A row of widgets put by hand, one of them over two columns' place.
    auto* propia = new QLabel(QStringLiteral("propia"), &padre);
    filas.Poner(propia, 2);
    BotonImagen* ayudaSuelta = filas.Ayuda(ayuda::kLinea, 4, Qt::AlignTop);
    const Fila tercera = filas.Fin();

    QLabel* temperatura = Rotulo(&padre, QStringLiteral("Temperatura"));
    QLabel* unidad = Rotulo(&padre, QStringLiteral("ºC"));
    auto* ayuda1 = padre.findChild<BotonImagen*>(QStringLiteral("ImgHelp(1)"));
    ASSERT_NE(temperatura, nullptr);
    ASSERT_NE(unidad, nullptr);
    ASSERT_NE(ayuda1, nullptr);
    EXPECT_EQ(Celda(g, temperatura), std::make_pair(0, 0));
    EXPECT_EQ(Celda(g, lista), std::make_pair(0, 1));
    EXPECT_EQ(Celda(g, unidad), std::make_pair(0, 2));
    EXPECT_EQ(Celda(g, ayuda1), std::make_pair(0, 3));
    EXPECT_EQ(Celda(g, leyenda), std::make_pair(1, 0));
    EXPECT_EQ(leyenda->objectName(), QStringLiteral("Label3"));
    EXPECT_EQ(Celda(g, casilla), std::make_pair(1, 1));
    EXPECT_EQ(Celda(g, propia), std::make_pair(2, 2));
    EXPECT_EQ(Celda(g, ayudaSuelta), std::make_pair(2, 3));
    EXPECT_EQ(g->itemAt(g->indexOf(ayudaSuelta))->alignment(), Qt::AlignTop);
    EXPECT_EQ(g->rowCount(), 3);

    // Each widget is made when its call is made.
    const QObjectList hijos = padre.children();
    EXPECT_LT(hijos.indexOf(lista), hijos.indexOf(temperatura));
    EXPECT_LT(hijos.indexOf(temperatura), hijos.indexOf(unidad));
    EXPECT_LT(hijos.indexOf(unidad), hijos.indexOf(ayuda1));
    EXPECT_LT(hijos.indexOf(leyenda), hijos.indexOf(casilla));

    EXPECT_EQ(primera.controles, (QList<QWidget*>{temperatura, lista, unidad, ayuda1}));
    EXPECT_EQ(segunda.controles, (QList<QWidget*>{leyenda, casilla}));
    EXPECT_EQ(tercera.controles, (QList<QWidget*>{propia, ayudaSuelta}));

    // A row hides and shows as one, and no other row with it.
    padre.show();
    primera.Mostrar(false);
    for (QWidget* w : primera.controles) EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
    for (QWidget* w : segunda.controles) EXPECT_TRUE(w->isVisible()) << w->metaObject()->className();
    primera.Mostrar(true);
    for (QWidget* w : primera.controles) EXPECT_TRUE(w->isVisible()) << w->metaObject()->className();
}

// What tells the two levels' screens apart, style by style.
TEST(FilasCondiciones, TheStyleSetsCaptionsEntriesListsHelpIconsAndHeader) {
    const Estilo estilos[] = {{.anchoLeyenda = 200,
                               .alineacion = {},
                               .listaAjustada = true,
                               .tituloAyuda = true,
                               .recuadroSeleccionable = true},
                              kIzquierda};
    const QString titulo = Buscar_Ayuda_Contextual(ayuda::kAmbiente, 1).value_or(TemaAyuda{}).titulo;
    ASSERT_FALSE(titulo.isEmpty());
    for (const Estilo& e : estilos) {
        SCOPED_TRACE(e.anchoLeyenda);
        QWidget pantalla;
        auto* disposicion = new QVBoxLayout(&pantalla);
        const condiciones::Marco marco = condiciones::Crear_Marco(&pantalla, pantalla.font(), e);
        Filas filas(marco.filas, marco.frame, e);
        QComboBox* lista = condiciones::Lista(QStringLiteral("Combo1"), marco.frame, e);
        filas.Agregar(QStringLiteral("Temperatura ambiente"), lista, QStringLiteral("ºC"), ayuda::kAmbiente, 1);
        auto* caja = new QLineEdit(marco.frame);
        filas.Leyenda(QStringLiteral("Longitud"));
        filas.Entrada(caja, Qt::AlignRight);
        filas.Fin();
        condiciones::Cerrar_Marco(marco, disposicion);

        EXPECT_EQ(marco.frame->objectName(), QStringLiteral("Frame1"));
        EXPECT_EQ(disposicion->indexOf(marco.frame), 0);
        EXPECT_EQ(marco.forma->objectName(), QStringLiteral("lblFormaInstalacion"));
        EXPECT_EQ(marco.cable->objectName(), QStringLiteral("lblCable"));
        EXPECT_EQ(marco.forma->textInteractionFlags().testFlag(Qt::TextSelectableByMouse), e.recuadroSeleccionable);
        EXPECT_EQ(marco.cable->textInteractionFlags().testFlag(Qt::TextSelectableByMouse), e.recuadroSeleccionable);
        QLabel* forma = Rotulo(marco.frame, QStringLiteral("Forma de instalación"));
        ASSERT_NE(forma, nullptr);
        EXPECT_TRUE(forma->font().bold());

        QLabel* leyenda = Rotulo(marco.frame, QStringLiteral("Temperatura ambiente"));
        ASSERT_NE(leyenda, nullptr);
        EXPECT_TRUE(leyenda->wordWrap());
        EXPECT_EQ(leyenda->minimumWidth(), e.anchoLeyenda);
        EXPECT_EQ(marco.filas->itemAt(marco.filas->indexOf(lista))->alignment(), e.alineacion);
        EXPECT_EQ(marco.filas->itemAt(marco.filas->indexOf(caja))->alignment(), Qt::AlignRight);
        EXPECT_EQ(lista->sizeAdjustPolicy() == QComboBox::AdjustToContents, e.listaAjustada);
        auto* icono = marco.frame->findChild<BotonImagen*>(QStringLiteral("ImgHelp(1)"));
        ASSERT_NE(icono, nullptr);
        EXPECT_EQ(icono->toolTip(), e.tituloAyuda ? titulo : QStringLiteral("?"));
    }
}

}  // namespace
