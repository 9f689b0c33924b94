// The windows of the two wizards: every step of a wizard has the size of
// its largest step and the same place, so that the window does not jump
// from one step to the next; a dialog stands centred over its step.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cstdlib>
#include <functional>

#include "test_wizard_comun.h"

using namespace wt;

namespace {

const QString kDialogo = QStringLiteral("frmPruebaDialogoVentana");

// A dialog of the low-voltage level, smaller than a step.
class DialogoPrueba : public PantallaAsistente {
public:
    DialogoPrueba() : PantallaAsistente({kDialogo, Nivel::BT, Tipo::Dialogo, QStringLiteral("Diálogo")}) {
        auto* l = new QLabel(QStringLiteral("Contenido del diálogo"), Contenido());
        Disposicion()->addWidget(l);
    }
};

// A step of the test's own under a real step's name: its content as built,
// and what its load adds.
class PasoMedido : public PantallaAsistente {
public:
    PasoMedido(const QString& nombre, QSize construido, QSize cargado = {})
        : PantallaAsistente({nombre, Nivel::BT, Tipo::Paso, QStringLiteral("Paso medido")}), cargado_(cargado) {
        Agregar_Bloque(construido);
    }

protected:
    void Preparar() override {
        if (cargado_.isValid()) Agregar_Bloque(cargado_);
    }

private:
    void Agregar_Bloque(QSize tamano) {
        auto* bloque = new QWidget(Contenido());
        bloque->setFixedSize(tamano);
        Disposicion()->addWidget(bloque);
    }
    QSize cargado_;
};

QMdiSubWindow* Marco_De(PantallaAsistente* p) {
    return p ? qobject_cast<QMdiSubWindow*>(p->parentWidget()) : nullptr;
}

class Ventanas : public Asistente {
protected:
    void TearDown() override {
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::MT)) asistente::Descargar(p);
        Procesar_Borrados();
        General::Finalizar_Calculo_MT();
        Asistente::TearDown();
    }

    // Shows each step of a wizard in the order of its road, as Siguiente
    // does, and returns the window frame of each one that loads; `revisar`
    // looks at each step while it is shown.
    std::vector<std::pair<QString, QRect>> Recorrer(
        Formularios::Nivel nivel, const std::function<void(PantallaAsistente*, QMdiSubWindow*)>& revisar = {}) {
        std::vector<std::pair<QString, QRect>> marcos;
        QString& direccion =
            nivel == Formularios::Nivel::BT ? General::BT().strDireccionBT : General::MT().strDireccionMT;
        for (const QString& nombre : asistente::Nombres_Pasos(nivel)) {
            direccion = General::kAvanzar;
            PantallaAsistente* p = asistente::Mostrar(nombre);
            Procesar_Borrados();
            if (!asistente::Cargada(nombre)) continue;  // a step that refused to load without its data
            QMdiSubWindow* sub = Marco_De(p);
            EXPECT_NE(sub, nullptr) << nombre.toStdString();
            if (sub) marcos.emplace_back(nombre, sub->geometry());
            if (sub && revisar) revisar(p, sub);
        }
        return marcos;
    }

    asistente::Sustituto dialogo{kDialogo, [] { return new DialogoPrueba; }};
};

TEST_F(Ventanas, EveryStepOfEachWizardHasOneSizeAndOnePlace) {
    for (auto nivel : {Formularios::Nivel::BT, Formularios::Nivel::MT}) {
        SCOPED_TRACE(nivel == Formularios::Nivel::BT ? "low voltage" : "medium voltage");
        const auto marcos = Recorrer(nivel);
        ASSERT_GE(marcos.size(), 8u) << "most steps load without earlier data";
        const QRect primero = marcos.front().second;
        for (const auto& [nombre, marco] : marcos) EXPECT_EQ(marco, primero) << nombre.toStdString();
        // The size is that of the largest step, and no step is smaller than
        // its own controls need.
        const QSize comun = asistente::Tamano_Pasos(nivel);
        const QSize cliente = mdi->Area()->viewport()->size();
        EXPECT_EQ(Marco_De(asistente::Cargadas(nivel).value(0))->widget()->size(), comun);
        // Centred in the client area.
        EXPECT_LE(std::abs(primero.center().x() - cliente.width() / 2), 1);
        EXPECT_LE(std::abs(primero.center().y() - cliente.height() / 2), 1);
        for (const QString& nombre : asistente::Nombres_Pasos(nivel)) {
            if (PantallaAsistente* p = asistente::Cargada(nombre)) {
                EXPECT_GE(p->width(), p->minimumSizeHint().width()) << nombre.toStdString();
                EXPECT_GE(p->height(), p->minimumSizeHint().height()) << nombre.toStdString();
            }
        }
        for (PantallaAsistente* p : asistente::Cargadas(nivel)) asistente::Descargar(p);
        Procesar_Borrados();
    }
}

// A 1366 x 768 screen, as on many laptops: the main window maximised under
// openbox, whose title bar takes the top 19 pixels (the window's client
// area is 1366 x 749 at y = 19), with the menu bar inside it. Each step of
// both wizards stands whole in the client area with its buttons, and the
// client area needs no scroll bar.
TEST_F(Ventanas, EveryStepFitsTheMaximisedWindowOfA1366By768Screen) {
    constexpr int kTituloVentana = 19;
    mdi->resize(1366, 768 - kTituloVentana);
    QCoreApplication::processEvents();
    QMdiArea* area = mdi->Area();
    const QRect cliente(QPoint(0, 0), area->viewport()->size());
    ASSERT_EQ(cliente.width(), 1366);
    ASSERT_LT(cliente.height(), 768 - kTituloVentana);
    for (auto nivel : {Formularios::Nivel::BT, Formularios::Nivel::MT}) {
        SCOPED_TRACE(nivel == Formularios::Nivel::BT ? "low voltage" : "medium voltage");
        const auto marcos = Recorrer(nivel, [&](PantallaAsistente* p, QMdiSubWindow* sub) {
            const std::string nombre = p->Nombre().toStdString();
            QCoreApplication::processEvents();
            EXPECT_TRUE(cliente.contains(sub->geometry()))
                << nombre << ": frame " << sub->width() << " x " << sub->height() << " at " << sub->x() << ", "
                << sub->y() << " in a client area of " << cliente.width() << " x " << cliente.height();
            EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << nombre;
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << nombre;
            int botones = 0;
            for (BotonImagen* b : p->findChildren<BotonImagen*>()) {
                if (!b->isVisibleTo(p)) continue;
                ++botones;
                const QRect r(b->mapTo(area->viewport(), QPoint(0, 0)), b->size());
                EXPECT_TRUE(cliente.contains(r)) << nombre << " " << b->objectName().toStdString();
            }
            // Siguiente and Cancelar of a step, Anterior of the final step
            // with its own buttons.
            EXPECT_GE(botones, 2) << nombre;
        });
        EXPECT_GE(marcos.size(), 8u) << "most steps load without earlier data";
        for (PantallaAsistente* p : asistente::Cargadas(nivel)) asistente::Descargar(p);
        Procesar_Borrados();
    }
}

// The size is measured on the steps registered: a step replaced by a larger
// one enlarges it by the new step's size as built (plus the margin for what
// the loads add), and the old steps give it back.
TEST_F(Ventanas, TheStepsSizeFollowsTheStepsRegistered) {
    const QSize real = asistente::Tamano_Pasos(Formularios::Nivel::BT);
    ASSERT_FALSE(real.isEmpty());
    const QSize grande = real + QSize(200, 100);
    {
        const asistente::Sustituto otro(QStringLiteral("frmBTPantalla27"),
                                        [grande] { return new PasoMedido(QStringLiteral("frmBTPantalla27"), grande); });
        PasoMedido medido(QStringLiteral("frmBTPantalla27"), grande);
        medido.ensurePolished();
        EXPECT_EQ(asistente::Tamano_Pasos(Formularios::Nivel::BT), medido.QWidget::sizeHint() + QSize(12, 12));
    }
    EXPECT_EQ(asistente::Tamano_Pasos(Formularios::Nivel::BT), real);
}

// A step that turns out larger once loaded than every step as built gives
// its loaded size to the steps shown after it.
TEST_F(Ventanas, AStepLargerOnceLoadedEnlargesTheStepsAfterIt) {
    const QString kA = QStringLiteral("frmBTPantalla26");
    const QString kB = QStringLiteral("frmBTPantalla27");
    const asistente::Sustituto a(kA, [kA] { return new PasoMedido(kA, QSize(100, 100)); });
    const QSize cargado = asistente::Tamano_Pasos(Formularios::Nivel::BT) + QSize(150, 80);
    const asistente::Sustituto b(kB, [kB, cargado] { return new PasoMedido(kB, QSize(100, 100), cargado); });
    General::BT().strDireccionBT = General::kAvanzar;
    const QSize comun = asistente::Tamano_Pasos(Formularios::Nivel::BT);
    PantallaAsistente* pa = asistente::Mostrar(kA);
    ASSERT_NE(Marco_De(pa), nullptr);
    EXPECT_EQ(pa->size(), comun);
    PantallaAsistente* pb = asistente::Mostrar(kB);
    Procesar_Borrados();
    ASSERT_NE(Marco_De(pb), nullptr);
    const QSize mayor = pb->QWidget::sizeHint();
    EXPECT_GT(mayor.width(), comun.width());
    EXPECT_GT(mayor.height(), comun.height());
    EXPECT_EQ(pb->size(), mayor);
    EXPECT_EQ(asistente::Tamano_Pasos(Formularios::Nivel::BT), mayor);
    pa = asistente::Mostrar(kA);
    Procesar_Borrados();
    ASSERT_NE(Marco_De(pa), nullptr);
    EXPECT_EQ(pa->size(), mayor);
}

TEST_F(Ventanas, StepsOfTheWalkedWizardKeepTheirPlaceBackAndForth) {
    // The simplified calculation from its notice: the first step, the cable
    // choice, and back.
    Iniciar_Simplificado();
    Clic("imgAceptar");
    const QRect primero = Marco_De(Actual())->geometry();
    Opcion("Option1", 5);
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla14"));
    EXPECT_EQ(Marco_De(Actual())->geometry(), primero);
    Clic("imgAnterior");
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla03"));
    EXPECT_EQ(Marco_De(Actual())->geometry(), primero);
}

TEST_F(Ventanas, ADialogStandsCentredOverItsStepWhereverTheStepIs) {
    Iniciar_Completo();
    PantallaAsistente* paso = Actual();
    ASSERT_NE(paso, nullptr);
    QMdiSubWindow* subPaso = Marco_De(paso);
    // The user has moved the step towards the top left corner.
    subPaso->move(10, 20);
    PantallaAsistente* d = asistente::Mostrar(kDialogo);
    ASSERT_NE(d, nullptr);
    QMdiSubWindow* subDialogo = Marco_De(d);
    ASSERT_NE(subDialogo, nullptr);
    EXPECT_LT(subDialogo->width(), subPaso->width());
    EXPECT_LE(std::abs(subDialogo->geometry().center().x() - subPaso->geometry().center().x()), 1);
    EXPECT_LE(std::abs(subDialogo->geometry().center().y() - subPaso->geometry().center().y()), 1);
    // The dialog keeps its own size.
    EXPECT_EQ(d->size(), d->QWidget::sizeHint().expandedTo(d->minimumSizeHint()));
}

}  // namespace
