/*
 * Defines the medium-voltage cable prices step: it registers the screen under its name and gives
 * the shared prices base the chosen cable, the routes onward and the screen before it, with no
 * pricing logic of its own.
 */
#include "frmmtpantalla12.h"

#include "Calculos.h"

namespace {

const QString kNombre = QStringLiteral("frmMTPantalla12");
// Used by both the constructor's settings and Anteriores, so the two stay in step.
const QString kSeccion = QStringLiteral("frmMTPantallaCalculoSeccion");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmMTPantalla12; });

}  // namespace

FrmMTPantalla12::FrmMTPantalla12()
    : PantallaPreciosPaso(
          {kNombre, Nivel::MT, Tipo::Paso, QStringLiteral("Precios de cables")},
          {QStringLiteral("Label2"), 2250, /*vaciarTrasActualizar=*/true, /*avisoAlVolver=*/false, {kSeccion}}) {
    (void)registrada;
}

QString FrmMTPantalla12::Cable() const {
    return Calculos::MT().strCableMT;
}

std::vector<PantallaAsistente::Ruta> FrmMTPantalla12::Rutas_Siguientes() const {
    return {Hacia(QStringLiteral("frmMTPantalla13"), QStringLiteral("frmMTPantallaResultado"))};
}

QStringList FrmMTPantalla12::Anteriores() const {
    return {kSeccion};
}
