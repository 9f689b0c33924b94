/*
 * Stores the report owner's settings and gives the windows that edit them a common frame.
 * Store_Owner_Settings reads, lets the caller refuse, then updates or inserts and announces the
 * change. OwnerSettingsWindow disables its menu entry when made, and Descargar enables it again on
 * the way out.
 */
#include "ownersettings.h"

#include <QBoxLayout>
#include <QMdiSubWindow>

#include "AccesoBD.h"
#include "Mensajes.h"
#include "botonimagen.h"
#include "impresion.h"
#include "mdimoltrentarvix2.h"
#include "notices.h"

namespace {

// Runs one statement on a connection of its own.
void runStatement(const QString& sql, const tdb::Params& valores) {
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Proyectos());
    AccesoBD::Abrir_Recordset(cn, rs, sql, valores);
    AccesoBD::Cerrar_Conexion(cn, rs);
}

}  // namespace

OwnerSettingsStored Store_Owner_Settings(const QString& lectura, const QStringList& columnas,
                                         const tdb::Params& valores, const std::function<bool()>& admitir) {
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Proyectos());
    AccesoBD::Abrir_Recordset(cn, rs, lectura);
    // A read that failed has been said once: nothing is written after it.
    const bool leida = rs && rs->isOpen();
    // bof and eof are asked only of a recordset that opened.
    const bool hayFila = leida && !rs->bof() && !rs->eof();
    // Closed before admitir runs, so no connection stays open while it shows a message.
    AccesoBD::Cerrar_Conexion(cn, rs);
    // Comes before the check of the read, so refused values give Refused even when the read failed
    // too.
    if (admitir && !admitir()) return OwnerSettingsStored::Refused;
    if (!leida) return OwnerSettingsStored::ReadFailed;
    if (hayFila) {
        // Columns a and b give "SET a = ?, b = ?". Values are bound by position, so valores must
        // match columnas in number and order.
        runStatement(QStringLiteral("UPDATE Configuracion SET ") + columnas.join(QStringLiteral(" = ?, ")) +
                         QStringLiteral(" = ?"),
                     valores);
    } else {
        const QStringList marcas(columnas.size(), QStringLiteral("?"));
        runStatement(QStringLiteral("INSERT INTO Configuracion (") + columnas.join(QStringLiteral(", ")) +
                         QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')'),
                     valores);
    }
    // An open print preview shows what is now stored.
    notices::Announce(notices::Change::Owner);
    return OwnerSettingsStored::Stored;
}

OwnerSettingsWindow::OwnerSettingsWindow(const QString& nombre, const QString& menu, QWidget* parent)
    : QWidget(parent), menu_(menu) {
    setObjectName(nombre);
    setWindowTitle(msg::kTitulo);
    // Closing deletes the window, which empties the QPointer used by Show_One, so the next call
    // makes a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    Habilitar_Menu(menu_, false);
}

OwnerSettingsWindow::~OwnerSettingsWindow() = default;

void OwnerSettingsWindow::Lay_Out(const QString& titulo, QLayout* contenido, int estiramiento) {
    QWidget* franja = Franja_Titulo(titulo, QStringLiteral("Image1"), this);

    imgAceptar_ = new BotonImagen(QStringLiteral("Aceptar"), QStringLiteral("btnAceptar.png"), this);
    imgAceptar_->setObjectName(QStringLiteral("imgAceptar"));
    imgCancelar_ = new BotonImagen(QStringLiteral("Cancelar"), QStringLiteral("btnCancelar.png"), this);
    imgCancelar_->setObjectName(QStringLiteral("imgCancelar"));
    // imgAceptar_Click is virtual, so the click reaches the derived window's version.
    connect(imgAceptar_, &BotonImagen::clicked, this, &OwnerSettingsWindow::imgAceptar_Click);
    connect(imgCancelar_, &BotonImagen::clicked, this, &OwnerSettingsWindow::imgCancelar_Click);

    Lay_Out_Strip_Window(this, franja, contenido, estiramiento, QStringLiteral("Image2"), {imgAceptar_, imgCancelar_});
}

void OwnerSettingsWindow::Show_Child(QWidget* ventana) {
    Mostrar_Hija(ventana);
}

void OwnerSettingsWindow::imgCancelar_Click() {
    Descargar();
}

void OwnerSettingsWindow::Descargar() {
    Habilitar_Menu(menu_, true);
    // In the main window the widget sits inside a subwindow; closing that frame closes the widget
    // with it, whereas without a frame the widget closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}
