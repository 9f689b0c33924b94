/*
 * Builds the notice from one wrapped label and registers it, while the program's statics are set
 * up, both as a screen and as an opener; accepting it unloads it and shows frmBTPantalla03, with
 * the notice recorded there as the previous screen.
 */
#include "frmbtpantalla02.h"

#include <QLabel>
#include <QVBoxLayout>

#include "BaseCables.h"
#include "ventanas.h"

namespace {

const QString kNombre = QStringLiteral("frmBTPantalla02");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmBTPantalla02; });
// The main window's "Cálculo simplificado" shows the notice.
const bool abridor = ventanas::Registrar_Abridor(kNombre, [] {
    if (!cables::Avisar_Sin_Cables()) asistente::Mostrar(kNombre);
});

}  // namespace

FrmBTPantalla02::FrmBTPantalla02()
    : PantallaAsistente({kNombre, Nivel::BT, Tipo::Aviso, QStringLiteral("Advertencia")}) {
    (void)registrada;
    (void)abridor;
    auto* Label1 = new QLabel(
        QStringLiteral("Este cálculo simplificado no considera el valor de la corriente de cortocircuito en el lugar "
                       "de la instalación, ni las corrientes armónicas, ni las influencias externas."),
        Contenido());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    // 5505 twips: the width of the notice's text.
    Label1->setFixedWidth(367);
    // Word wrap must already be on, because this is the height of the text broken into lines at
    // 367 pixels.
    Label1->setMinimumHeight(Label1->heightForWidth(367));
    Disposicion()->setContentsMargins(10, 12, 10, 12);
    Disposicion()->addWidget(Label1);
}

void FrmBTPantalla02::imgAceptar_Click() {
    // No member of this object is used after this call; kNombre is a static.
    asistente::Descargar(this);
    asistente::Mostrar(QStringLiteral("frmBTPantalla03"));
    asistente::Objeto_Pantalla(QStringLiteral("frmBTPantalla03")).strfrmAnterior = kNombre;
}
