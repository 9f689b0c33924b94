// A window closed while one of its number boxes has the focus: the box is
// neither formatted nor validated on its way out, and nothing runs on a box
// or a window that is being destroyed (the sanitizer build checks the
// latter). Every kind of window with number boxes, closed as the program
// closes it, deleted outright, and destroyed with the main window.
#include <QLineEdit>
#include <QPointer>

#include "botonimagen.h"
#include "test_campos_comun.h"
#include "test_foco_comun.h"

namespace {

using campos_prueba::Ventana;

enum class Cierre {
    Propio,     // as the program closes it: Cancelar, Cerrar, a dialog with its wizard
    Destruida,  // the window deleted outright
    Salida,     // the main window destroyed with it
};

std::string Nombre_Caso(const Ventana& v, Cierre c) {
    const std::string ventana = v.nombre ? v.nombre : "frmPreciosCables";
    switch (c) {
        case Cierre::Propio:
            return ventana + "_ClosedByTheProgram";
        case Cierre::Destruida:
            return ventana + "_Deleted";
        case Cierre::Salida:
            return ventana + "_WithTheMainWindow";
    }
    return ventana;
}

class CierreConFoco : public ::testing::TestWithParam<std::tuple<Ventana, Cierre>>, protected campos_prueba::Ventanas {
protected:
    void SetUp() override { Preparar(); }
    void TearDown() override { Terminar(); }

    // Closes the window as the program does.
    static void Cerrar(const Ventana& v, QWidget* w) {
        if (!v.nombre) {
            w->findChild<BotonImagen*>(QStringLiteral("imgCerrar"))->click();
        } else if (auto* p = qobject_cast<PantallaAsistente*>(w); p && p->Es_Dialogo()) {
            // A dialog goes when its wizard ends.
            if (v.nivel == Formularios::Nivel::BT)
                General::Finalizar_Calculo_BT();
            else
                General::Finalizar_Calculo_MT();
        } else {
            w->findChild<BotonImagen*>(QStringLiteral("imgCancelar"))->click();
        }
    }
};

TEST_P(CierreConFoco, TheBoxIsNeitherFormattedNorChecked) {
    const auto& [v, cierre] = GetParam();
    QWidget* w = Abrir(v);
    ASSERT_NE(w, nullptr);
    auto* caja = w->findChild<QLineEdit*>(QString::fromLatin1(v.caja));
    ASSERT_NE(caja, nullptr);
    ASSERT_TRUE(caja->isEnabled());
    foco::Dar_Foco(caja, foco::Via::Clic);
    ASSERT_TRUE(caja->hasFocus());
    foco::Escribir(QStringLiteral("9"));
    ASSERT_EQ(caja->text(), QStringLiteral("9"));
    g.mensajes.clear();

    // Leaving the box would write "9,00" into it.
    int cambios = 0;
    QObject testigo;
    QObject::connect(caja, &QLineEdit::textChanged, &testigo, [&cambios] { ++cambios; });
    QPointer<QWidget> ventana(w);
    switch (cierre) {
        case Cierre::Propio:
            Cerrar(v, w);
            break;
        case Cierre::Destruida:
            delete w;
            break;
        case Cierre::Salida:
            delete mdi;
            mdi = nullptr;
            break;
    }
    foco::Procesar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ventana.isNull());
    EXPECT_EQ(cambios, 0);
    EXPECT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, CierreConFoco,
                         ::testing::Combine(::testing::ValuesIn(campos_prueba::kVentanas),
                                            ::testing::Values(Cierre::Propio, Cierre::Destruida, Cierre::Salida)),
                         [](const auto& info) {
                             return Nombre_Caso(std::get<0>(info.param), std::get<1>(info.param));
                         });

}  // namespace
