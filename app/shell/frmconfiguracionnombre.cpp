/*
 * Edits the name held in con_Nombre: the constructor builds the text box and loads the stored
 * value into it, and accepting writes the trimmed text back through Store_Owner_Settings. The box
 * must exist before Cargar_Nombre runs. An empty name is refused, which leaves the window open for
 * another try.
 */
#include "frmconfiguracionnombre.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "AccesoBD.h"
#include "Mensajes.h"
#include "ventanas.h"

namespace {

// Turns design sizes in twips into pixels: 5265 gives 351 for the box and 5640 gives 376 for the
// window.
constexpr double kTwipsPorPixel = 15.0;

const bool registrado =
    ventanas::Registrar_Abridor(QStringLiteral("frmConfiguracionNombre"), [] { FrmConfiguracionNombre::Mostrar(); });

}  // namespace

QPointer<FrmConfiguracionNombre> FrmConfiguracionNombre::instancia_;

FrmConfiguracionNombre::FrmConfiguracionNombre(QWidget* parent)
    : OwnerSettingsWindow(QStringLiteral("frmConfiguracionNombre"), QStringLiteral("mnuNombre"), parent) {
    (void)registrado;

    auto* marco = new QGroupBox(this);
    marco->setObjectName(QStringLiteral("Frame1"));
    Text1_ = new QLineEdit(marco);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setMinimumWidth(qRound(5265 / kTwipsPorPixel));
    Text1_->setAccessibleName(QStringLiteral("Nombre"));
    // Lets this window see the box's key presses before the box handles them.
    Text1_->installEventFilter(this);
    auto* enMarco = new QHBoxLayout(marco);
    enMarco->addWidget(Text1_);
    auto* contenido = new QVBoxLayout;
    contenido->addWidget(marco);

    Lay_Out(QStringLiteral("Nombre para los informes"), contenido, 0);
    setMinimumWidth(qRound(5640 / kTwipsPorPixel));

    // Form_Load: the stored name is shown.
    Cargar_Nombre();
}

FrmConfiguracionNombre::~FrmConfiguracionNombre() = default;

FrmConfiguracionNombre* FrmConfiguracionNombre::Instancia() {
    return instancia_.data();
}

FrmConfiguracionNombre* FrmConfiguracionNombre::Mostrar() {
    return Show_One(instancia_);
}

// With no row, or a null name, the box keeps the text it had, which is empty when the constructor
// calls this. The connection is closed on either path.
void FrmConfiguracionNombre::Cargar_Nombre() {
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Proyectos());
    AccesoBD::Abrir_Recordset(cn, rs, QStringLiteral("SELECT con_Nombre ") + QStringLiteral("FROM Configuracion"));
    if (rs && !rs->bof() && !rs->eof()) {
        const tdb::Value* v = rs->field("con_Nombre");
        if (v && !v->isNull()) Text1_->setText(AccesoBD::Texto(*v));
    }
    AccesoBD::Cerrar_Conexion(cn, rs);
}

// Returning true swallows the key press. The test is on the text the key produces, not on a key
// code, so it does not depend on the keyboard layout.
bool FrmConfiguracionNombre::eventFilter(QObject* objeto, QEvent* evento) {
    // The apostrophe key types nothing in the name.
    if (objeto == Text1_ && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->text() == QStringLiteral("'"))
        return true;
    return QWidget::eventFilter(objeto, evento);
}

void FrmConfiguracionNombre::imgAceptar_Click() {
    // Trimming comes before the check, so a name made of spaces counts as empty.
    const QString nombre = Text1_->text().trimmed();
    const auto admitir = [&] {
        if (!nombre.isEmpty()) return true;
        msg::Mostrar(QStringLiteral("Debe ingresar un nombre."), msg::Icono::Critico, msg::kTitulo,
                     msg::Botones::Aceptar);
        return false;
    };
    // The check is handed over as a callback instead of being made first. It captures the local
    // name by reference, so it must not be kept beyond this call.
    if (Store_Owner_Settings(QStringLiteral("SELECT con_Nombre ") + QStringLiteral("FROM Configuracion;"),
                             {QStringLiteral("con_Nombre")}, {AccesoBD::Valor(nombre)},
                             admitir) == OwnerSettingsStored::Refused)
        return;
    Descargar();
}
