// A window closed while one of its number boxes has the focus: the box is
// neither formatted nor validated on its way out, and nothing runs on a box
// or a window that is being destroyed (the sanitizer build checks the
// latter). Every kind of window with number boxes, closed by its own
// Cancelar (or close button) and destroyed outright.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableWidget>
#include <memory>
#include <string>

#include "AppTestSupport.h"
#include "CalcInterface.h"
#include "Calculos.h"
#include "Formularios.h"
#include "General.h"
#include "Mensajes.h"
#include "NullCalc.h"
#include "asistente.h"
#include "botonimagen.h"
#include "frmprecioscables.h"
#include "mdimoltrentarvix2.h"
#include "pantallaasistente.h"
#include "test_foco_comun.h"
#include "test_projects_comun.h"

namespace {

// An engine whose section calculation gives one row, so that the result
// screens show their price box.
class UnaSeccion : public NullCalc {
public:
    std::string get_ResultadoSeccion() const override { return "Intensidad"; }
    std::int16_t get_LengthCollection() const override { return 1; }
    float get_ItemCollectionSecciones(std::int16_t i, std::int32_t v) override {
        return i == 1 && v == IT_SECCION_CE ? 50 : 0;
    }
    float get_SeccionIdeal() const override { return 50; }
};

struct Ventana {
    const char* nombre;  // the wizard screen, or nullptr for the price list
    Formularios::Nivel nivel;
    const char* caja;  // the number box given the focus
};

void PrintTo(const Ventana& v, std::ostream* os) {
    *os << (v.nombre ? v.nombre : "frmPreciosCables") << "." << v.caja;
}

enum class Cierre {
    Propio,     // as the program closes it: Cancelar, Cerrar, a dialog with its wizard
    Destruida,  // the window deleted outright
    Salida,     // the main window destroyed with it
};

class CierreConFoco : public ::testing::TestWithParam<std::tuple<Ventana, Cierre>> {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
        pt::LimpiarEstado();
        mdi = new MdiMoltrenTarvix2;
        mdi->resize(1280, 900);
        mdi->show();
    }

    void TearDown() override {
        for (auto nivel : {Formularios::Nivel::BT, Formularios::Nivel::MT})
            for (PantallaAsistente* p : asistente::Cargadas(nivel)) asistente::Descargar(p);
        delete FrmPreciosCables::Instancia();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete mdi;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        pt::LimpiarEstado();
        for (auto nivel : {Formularios::Nivel::BT, Formularios::Nivel::MT})
            for (const QString& n : Formularios::Nombres_Pantallas(nivel)) asistente::Objeto_Pantalla(n) = {};
        QLocale::setDefault(QLocale::c());
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
    }

    QWidget* Abrir(const Ventana& v) {
        if (!v.nombre) {
            mdi->Menu(QStringLiteral("mnuLista"))->trigger();
            return FrmPreciosCables::Instancia();
        }
        if (v.nivel == Formularios::Nivel::BT) {
            Calculos::BT().strCableBT = QStringLiteral("KLDQ4C");
            Calculos::objCalculoBT = std::make_shared<UnaSeccion>();
            General::BT().strDireccionBT = General::kAvanzar;
        } else {
            Calculos::MT().strCableMT = QStringLiteral("BR13CI");
            Calculos::objCalculoMT = std::make_shared<UnaSeccion>();
            General::MT().strDireccionMT = General::kAvanzar;
        }
        return asistente::Mostrar(QString::fromLatin1(v.nombre));
    }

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

    testsupport::CarpetaTemporal tmp{"Cables.db"};
    msg::Grabador g;
    MdiMoltrenTarvix2* mdi = nullptr;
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

using N = Formularios::Nivel;

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, CierreConFoco,
    ::testing::Combine(::testing::Values(Ventana{"frmBTPantalla16", N::BT, "Text2"},
                                         Ventana{"frmBTPantalla17", N::BT, "Text1"},
                                         Ventana{"frmBTPantallaMotorElectrico", N::BT, "Text2"},
                                         Ventana{"frmBTPantalla19", N::BT, "Text1"},
                                         Ventana{"frmBTPantallaCaidaTensionAdmisible", N::BT, "Text1"},
                                         Ventana{"frmBTPantalla25", N::BT, "Text1"},
                                         Ventana{"frmBTPantalla24", N::BT, "Text1"},
                                         Ventana{"frmBTPantalla23", N::BT, "Text1"},
                                         Ventana{"frmBTPantallaPreciosCables", N::BT, "Text1"},
                                         Ventana{"frmMTPantalla06", N::MT, "Text2"},
                                         Ventana{"frmMTPantalla07", N::MT, "Text1"},
                                         Ventana{"frmMTPantallaMotorElectrico", N::MT, "Text2"},
                                         Ventana{"frmMTPantalla09", N::MT, "Text1"},
                                         Ventana{"frmMTPantallaCaidaTensionAdmisible", N::MT, "Text1"},
                                         Ventana{"frmMTPantallaCalculoSeccion", N::MT, "Text1"},
                                         Ventana{"frmMTPantalla12", N::MT, "Text1"}, Ventana{nullptr, N::BT, "Text1"}),
                       ::testing::Values(Cierre::Propio, Cierre::Destruida, Cierre::Salida)),
    [](const auto& info) { return Nombre_Caso(std::get<0>(info.param), std::get<1>(info.param)); });

}  // namespace
