/*
 * Gives the shared section result step its medium-voltage name, title, legend and values. The
 * getters keep nothing of their own: each reads Calculos::MT() or General::MT() when called, so
 * the base class gets what was last stored there. The two route functions set the step's place in
 * the wizard.
 */
#include "frmmtpantallacalculoseccion.h"

#include "Calculos.h"
#include "General.h"

namespace {

const QString kNombre = QStringLiteral("frmMTPantallaCalculoSeccion");

// Exists for its initialiser, which registers the window at start-up; the factory makes a new
// window at each call.
const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmMTPantallaCalculoSeccion; });

}  // namespace

// Name, title and legend go in as arguments because virtual calls made while the base is being
// constructed do not reach the overrides below.
FrmMTPantallaCalculoSeccion::FrmMTPantallaCalculoSeccion()
    : PantallaResultadoSeccion(
          {kNombre, Nivel::MT, Tipo::Paso, QStringLiteral("Cálculo sección")},
          {QStringLiteral("CEI: corriente de circulación en el conductor, valor eficaz (incluyendo el contenido "
                          "armónico)."),
           QStringLiteral("CA: corriente admisible por el conductor, considerando temperatura, condiciones de "
                          "instalación y cables en paralelo (de corresponder), expresada en A."),
           QStringLiteral("CTR: Caída de tensión en régimen permanente, considerando la longitud del conductor, "
                          "expresado en % de la tensión de alimentación / línea."),
           QStringLiteral("CTA: caída de tensión durante transitorio de arranque, considerando la longitud del "
                          "conductor, expresada en % de la tensión de alimentación / línea."),
           QStringLiteral("CºCº: Sección mínima de conductor requerida para satisfacer las solicitaciones a que se ve "
                          "sometido durante un corto circuito, considerando las corriente de falla de la red y el "
                          "tiempo de despeje de las protecciones,expresada en mm².")}) {
    (void)registrada;
}

QString FrmMTPantallaCalculoSeccion::Cable() const {
    return Calculos::MT().strCableMT;
}

// The start-drop check follows the load screen's motor tick.
bool FrmMTPantallaCalculoSeccion::Motor_Electrico() const {
    return General::MT().bolCargaMotorMT;
}

// Phase and neutral have separate counts, so the two may differ.
int FrmMTPantallaCalculoSeccion::Conductores_Fase() const {
    return Calculos::MT().intConductoresFaseMT;
}

int FrmMTPantallaCalculoSeccion::Conductores_Neutro() const {
    return Calculos::MT().intConductoresNeutroMT;
}

// One route, built by Hacia from two window names; another route would be another element of the
// vector.
std::vector<PantallaAsistente::Ruta> FrmMTPantallaCalculoSeccion::Rutas_Siguientes() const {
    return {Hacia(QStringLiteral("frmMTPantalla12"), QStringLiteral("frmMTPantalla13"))};
}

QStringList FrmMTPantallaCalculoSeccion::Anteriores() const {
    return {QStringLiteral("frmMTPantalla09")};
}
