#include "frmconfiguracionnombre.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "AccesoBD.h"
#include "Mensajes.h"
#include "botonimagen.h"
#include "impresion.h"
#include "mdimoltrentarvix2.h"
#include "notices.h"
#include "ventanas.h"

namespace {

constexpr double kTwipsPorPixel = 15.0;

const bool registrado =
    ventanas::Registrar_Abridor(QStringLiteral("frmConfiguracionNombre"), [] { FrmConfiguracionNombre::Mostrar(); });

}  // namespace

QPointer<FrmConfiguracionNombre> FrmConfiguracionNombre::instancia_;

FrmConfiguracionNombre::FrmConfiguracionNombre(QWidget* parent) : QWidget(parent) {
    (void)registrado;
    setObjectName(QStringLiteral("frmConfiguracionNombre"));
    setWindowTitle(msg::kTitulo);
    setAttribute(Qt::WA_DeleteOnClose);

    QWidget* titulo = Franja_Titulo(QStringLiteral("Nombre para los informes"), QStringLiteral("Image1"), this);

    auto* marco = new QGroupBox(this);
    marco->setObjectName(QStringLiteral("Frame1"));
    Text1_ = new QLineEdit(marco);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setMinimumWidth(qRound(5265 / kTwipsPorPixel));
    Text1_->setAccessibleName(QStringLiteral("Nombre"));
    Text1_->installEventFilter(this);
    auto* enMarco = new QHBoxLayout(marco);
    enMarco->addWidget(Text1_);

    imgAceptar_ = new BotonImagen(QStringLiteral("Aceptar"), QStringLiteral("btnAceptar.png"), this);
    imgAceptar_->setObjectName(QStringLiteral("imgAceptar"));
    imgCancelar_ = new BotonImagen(QStringLiteral("Cancelar"), QStringLiteral("btnCancelar.png"), this);
    imgCancelar_->setObjectName(QStringLiteral("imgCancelar"));
    connect(imgAceptar_, &BotonImagen::clicked, this, &FrmConfiguracionNombre::imgAceptar_Click);
    connect(imgCancelar_, &BotonImagen::clicked, this, &FrmConfiguracionNombre::imgCancelar_Click);

    auto* pie = new QHBoxLayout;
    pie->addWidget(Franja_Logo(QStringLiteral("Image2"), this));
    pie->addStretch(1);
    pie->addWidget(imgAceptar_);
    pie->addWidget(imgCancelar_);

    auto* cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(4, 4, 4, 4);
    cuerpo->addWidget(marco);
    cuerpo->addWidget(Separador(this));
    cuerpo->addLayout(pie);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    raiz->addWidget(titulo);
    raiz->addLayout(cuerpo);

    setMinimumWidth(qRound(5640 / kTwipsPorPixel));

    // Form_Load: the menu entry is disabled while the window is open.
    Habilitar_Menu(QStringLiteral("mnuNombre"), false);
    Cargar_Nombre();
}

FrmConfiguracionNombre::~FrmConfiguracionNombre() = default;

FrmConfiguracionNombre* FrmConfiguracionNombre::Instancia() {
    return instancia_.data();
}

FrmConfiguracionNombre* FrmConfiguracionNombre::Mostrar() {
    FrmConfiguracionNombre* w = instancia_.data();
    if (!w) {
        w = new FrmConfiguracionNombre;
        instancia_ = w;
    }
    Mostrar_Hija(w);
    return w;
}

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

bool FrmConfiguracionNombre::eventFilter(QObject* objeto, QEvent* evento) {
    // The apostrophe key types nothing in the name.
    if (objeto == Text1_ && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->text() == QStringLiteral("'"))
        return true;
    return QWidget::eventFilter(objeto, evento);
}

void FrmConfiguracionNombre::imgAceptar_Click() {
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Proyectos());
    AccesoBD::Abrir_Recordset(cn, rs, QStringLiteral("SELECT con_Nombre ") + QStringLiteral("FROM Configuracion;"));
    const QString nombre = Text1_->text().trimmed();
    if (nombre.isEmpty()) {
        AccesoBD::Cerrar_Conexion(cn, rs);
        msg::Mostrar(QStringLiteral("Debe ingresar un nombre."), msg::Icono::Critico, msg::kTitulo,
                     msg::Botones::Aceptar);
        return;
    }
    // A read that failed has been said once: nothing is written after it.
    const bool leida = rs && rs->isOpen();
    if (leida) {
        if (rs->bof() || rs->eof())
            Insertar_Nombre(nombre);
        else
            Actualizar_Nombre(nombre);
    }
    AccesoBD::Cerrar_Conexion(cn, rs);
    // An open print preview shows the name now stored.
    if (leida) notices::Announce(notices::Change::Owner);
    Descargar();
}

void FrmConfiguracionNombre::Actualizar_Nombre(const QString& nombre) {
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Proyectos());
    AccesoBD::Abrir_Recordset(cn, rs, QStringLiteral("UPDATE Configuracion SET con_Nombre = ?"),
                              {AccesoBD::Valor(nombre)});
    AccesoBD::Cerrar_Conexion(cn, rs);
}

void FrmConfiguracionNombre::Insertar_Nombre(const QString& nombre) {
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Proyectos());
    AccesoBD::Abrir_Recordset(cn, rs, QStringLiteral("INSERT INTO Configuracion (con_Nombre) VALUES (?)"),
                              {AccesoBD::Valor(nombre)});
    AccesoBD::Cerrar_Conexion(cn, rs);
}

void FrmConfiguracionNombre::imgCancelar_Click() {
    Descargar();
}

void FrmConfiguracionNombre::Descargar() {
    Habilitar_Menu(QStringLiteral("mnuNombre"), true);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}
