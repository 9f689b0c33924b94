// The windows that hold number boxes, opened on their own in the main window
// (both wizards' steps and dialogs, the result screens and the price list),
// and the ways text reaches a box other than by its keys: the Paste entry of
// its context menu, and a drop.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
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
#include "frmprecioscables.h"
#include "mdimoltrentarvix2.h"
#include "pantallaasistente.h"
#include "test_projects_comun.h"

namespace campos_prueba {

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

// A number box of a window.
struct Ventana {
    const char* nombre;  // the wizard screen or dialog, or nullptr for the price list
    Formularios::Nivel nivel;
    const char* caja;  // the box
};

inline std::string Nombre(const Ventana& v) {
    return std::string(v.nombre ? v.nombre : "frmPreciosCables") + "_" + v.caja;
}

inline void PrintTo(const Ventana& v, std::ostream* os) {
    *os << Nombre(v);
}

// The main window in a comma-decimal locale with the shipped catalogue;
// every wizard state of both levels starts and ends clean.
class Ventanas {
protected:
    void Preparar() {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
        pt::LimpiarEstado();
        mdi = new MdiMoltrenTarvix2;
        mdi->resize(1280, 900);
        mdi->show();
    }

    void Terminar() {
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

    // Opens the window of `v` with an engine that has a section result.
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

    testsupport::CarpetaTemporal tmp{"Cables.db"};
    msg::Grabador g;
    MdiMoltrenTarvix2* mdi = nullptr;
};

// Every window kind with number boxes, by one of its boxes.
inline const Ventana kVentanas[] = {
    {"frmBTPantalla16", Formularios::Nivel::BT, "Text2"},
    {"frmBTPantalla17", Formularios::Nivel::BT, "Text1"},
    {"frmBTPantallaMotorElectrico", Formularios::Nivel::BT, "Text2"},
    {"frmBTPantalla19", Formularios::Nivel::BT, "Text1"},
    {"frmBTPantallaCaidaTensionAdmisible", Formularios::Nivel::BT, "Text1"},
    {"frmBTPantalla25", Formularios::Nivel::BT, "Text1"},
    {"frmBTPantalla24", Formularios::Nivel::BT, "Text1"},
    {"frmBTPantalla23", Formularios::Nivel::BT, "Text1"},
    {"frmBTPantallaPreciosCables", Formularios::Nivel::BT, "Text1"},
    {"frmMTPantalla06", Formularios::Nivel::MT, "Text2"},
    {"frmMTPantalla07", Formularios::Nivel::MT, "Text1"},
    {"frmMTPantallaMotorElectrico", Formularios::Nivel::MT, "Text2"},
    {"frmMTPantalla09", Formularios::Nivel::MT, "Text1"},
    {"frmMTPantallaCaidaTensionAdmisible", Formularios::Nivel::MT, "Text1"},
    {"frmMTPantallaCalculoSeccion", Formularios::Nivel::MT, "Text1"},
    {"frmMTPantalla12", Formularios::Nivel::MT, "Text1"},
    {nullptr, Formularios::Nivel::BT, "Text1"},
};

using testsupport::Pegar_Con_Menu;

// Drags `texto` in from another program and drops it at the box's right
// edge, where its right-aligned text ends.
inline void Soltar(QLineEdit* caja, const QString& texto) {
    QMimeData datos;
    datos.setText(texto);
    const QPoint punto(caja->width() - 3, caja->height() / 2);
    QDragEnterEvent entra(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(caja, &entra);
    QDropEvent suelta(QPointF(punto), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(caja, &suelta);
}

}  // namespace campos_prueba
