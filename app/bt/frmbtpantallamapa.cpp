/*
 * Keeps at most one map window alive: a static guarded pointer remembers it, a second request
 * brings that one forward, and Aceptar forgets it before having it destroyed. The picture is read
 * from disk at each load.
 */
#include "frmbtpantallamapa.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>

#include "mdimoltrentarvix2.h"
#include "rutas.h"

namespace {

const QString kNombre = QStringLiteral("frmBTPantallaMapa");

// A QPointer turns null by itself when its window is destroyed elsewhere, so Abierta() never
// returns a dangling pointer.
QPointer<FrmBTPantallaMapa>& abierta() {
    static QPointer<FrmBTPantallaMapa> p;
    return p;
}

}  // namespace

FrmBTPantallaMapa::FrmBTPantallaMapa()
    : PantallaAsistente({kNombre, Nivel::BT, Tipo::Dialogo, QStringLiteral("Mapa")}) {
    auto* fila = new QHBoxLayout;
    picMapa_ = new QLabel(Contenido());
    picMapa_->setObjectName(QStringLiteral("picMapa"));
    // The picture unscaled, from its top-left corner.
    picMapa_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picMapa_->setScaledContents(false);
    fila->addStretch(1);
    fila->addWidget(picMapa_);
    fila->addStretch(1);
    Disposicion()->addLayout(fila);
}

QString FrmBTPantallaMapa::Archivo_Mapa() {
    return Ruta_Imagen(QStringLiteral("map_Argentina.jpg"));
}

void FrmBTPantallaMapa::Preparar() {
    Cargar_Mapa();
}

void FrmBTPantallaMapa::Cargar_Mapa() {
    // A missing or unreadable picture leaves the box empty.
    const QPixmap mapa(Archivo_Mapa());
    if (mapa.isNull()) {
        picMapa_->clear();
        // At 15 twips to the pixel, 2790 / 15 = 186 and 4305 / 15 = 287.
        picMapa_->setMinimumSize(186, 287);  // 2790 x 4305 twips
        return;
    }
    picMapa_->setPixmap(mapa);
    picMapa_->setFixedSize(mapa.size());
}

FrmBTPantallaMapa* FrmBTPantallaMapa::Abierta() {
    return abierta().data();
}

FrmBTPantallaMapa* FrmBTPantallaMapa::Mostrar() {
    if (FrmBTPantallaMapa* m = Abierta()) {
        Mostrar_Hija(m);
        return m;
    }
    // Not one of the wizard's loaded windows: the end of a calculation
    // leaves it open.
    auto* m = new FrmBTPantallaMapa;
    abierta() = m;
    m->Form_Load();
    Mostrar_Hija(m);
    m->Centrar_Formulario();
    return m;
}

void FrmBTPantallaMapa::imgAceptar_Click() {
    // Forgotten at once, because deleteLater() keeps the object alive until the event loop runs
    // and Mostrar() would bring back the hidden window.
    if (abierta() == this) abierta() = nullptr;
    QWidget* ventana = this;
    // Inside an MDI area the subwindow must go, or its empty frame would remain.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) ventana = sub;
    ventana->hide();
    ventana->deleteLater();
}
