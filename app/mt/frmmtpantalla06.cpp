#include "frmmtpantalla06.h"

#include <QComboBox>
#include <QLineEdit>
#include <iterator>
#include <limits>

#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "Mensajes.h"
#include "controlesmt.h"

namespace {

const QString kNombre = QStringLiteral("frmMTPantalla06");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmMTPantalla06; });

using mt::kSalto;

// The medium-voltage hand-over: its voltages and protections; the table's
// time is stored by the lookup itself.
const alimentacion::Diferencias kDiferencias{{2300, 3300, 6600, 13200, 33000},
                                             {{QStringLiteral("PRNH"), PRNH}, {QStringLiteral("PRIA"), PRIA}},
                                             /*tiempoAsignadoPorTabla=*/true};

const QString kMascaraCombo = QStringLiteral("###0.00");

}  // namespace

FrmMTPantalla06::Numeros& FrmMTPantalla06::Guardados() {
    return Calculos::MT().guardados.alimentacion;
}

FrmMTPantalla06::FrmMTPantalla06()
    : PantallaAlimentacion(
          {kNombre, Nivel::MT, Tipo::Paso, QStringLiteral("Tipo de alimentación"), /*guardarAlSalir=*/true},
          {{QStringLiteral("2300"), QStringLiteral("3300"), QStringLiteral("6600"), QStringLiteral("13200"),
            QStringLiteral("33000"), QStringLiteral("Otra")},
           {QStringLiteral("Fusible \"Tipo HH\""), QStringLiteral("Interruptor automático")},
           QStringLiteral("Capacidad de ruptura ó poder de corte de la protección"),
           /*vaciarAlDeshabilitar=*/true,
           /*normalizarTension=*/true,
           kMascaraCombo,
           QStringLiteral("Debe ingresar una tensión de red - tensión de línea en el campo Otra."),
           QStringLiteral("La tensión nominal mínima en Media Tensión es mayor a 1000 volt.") + kSalto +
               QStringLiteral("Introduzca un valor mayor o diríjase a la opción Baja Tensión"),
           1100,
           std::numeric_limits<double>::infinity(),
           QStringLiteral("Debe ingresar una capacidad de ruptura ó poder de corte de la protección."),
           QStringLiteral("La corriente de corto circuito trifásico de la red debe ser un valor entre 0,5 y 150."),
           QStringLiteral("La corriente de corto circuito monofásico de la red debe ser un valor entre 0,1 y 150."),
           msg::kTituloAplicacion}) {
    (void)registrada;
}

// --- load and restore ----------------------------------------------------------------

void FrmMTPantalla06::Cargar_Combo(QComboBox* combo, const double* valores, int cantidad) {
    const QSignalBlocker bloqueo(combo);
    combo->clear();
    for (int i = 0; i < cantidad; ++i) combo->addItem(mt::Texto_Lista(valores[i]));
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
}

void FrmMTPantalla06::Recuperar_Propios(Caso caso) {
    switch (caso) {
        case Caso::Defecto:
            // The options have been selected (and clicked) with their defaults.
            Vaciar_Cajas();
            break;
        case Caso::Guardado: {
            Mostrar_Listas_Guardadas();
            // The options come after the lists, so a list its option switches
            // off is emptied again.
            if (Formularios::EstadoPantalla* e = Estado())
                for (int g = 1; g <= 6; ++g) {
                    const QString grupo = QStringLiteral("Option%1").arg(g);
                    Elegir_Opcion(grupo, e->Valor(grupo));
                }
            Mostrar_Cajas_Guardadas();
            break;
        }
        case Caso::Proyecto:
            break;  // the saved rows were applied in their order
    }
}

// --- Siguiente -------------------------------------------------------------------------

bool FrmMTPantalla06::Confirmar() {
    // The fields are sound (one box lists what is not): the capacity boxes
    // and the question come only then, one at a time.
    return Comprobar_Capacidades() && Comprobar_Valores_Adoptados();
}

bool FrmMTPantalla06::Comprobar_Valores_Adoptados() {
    const alimentacion::Registro& r = Registro_Leido();
    if (!r.TrifasicaDesconocida() && !r.MonofasicaDesconocida() && !r.TiempoDesconocido()) return true;
    // The values the calculation adopts are those the hand-over takes.
    if (Entregar()) {
        // A rating beyond the table would leave the short-circuit check
        // without a current or a time.
        Rechazar_Sin_Tabla();
        return false;
    }
    if (!r.TrifasicaDesconocida() && !r.MonofasicaDesconocida()) return true;
    const auto& c = Calculos::MT();
    return Preguntar_Valores_Adoptados(c.dblIccTrifasicaMT, c.dblIccMonofasicaMT, c.dblTiempoProteccionMT);
}

void FrmMTPantalla06::Tomar_Datos() {
    Entregar();
}

bool FrmMTPantalla06::Entregar() {
    alimentacion::Valores a = alimentacion::Leer_Valores(Calculos::MT());
    const bool sinTabla = alimentacion::Entregar(Registro_Leido(), kDiferencias, a, Motor());
    alimentacion::Escribir_Valores(a, Calculos::MT());
    return sinTabla;
}

std::vector<PantallaAsistente::Ruta> FrmMTPantalla06::Rutas_Siguientes() const {
    return {Hacia(QStringLiteral("frmMTPantalla07"), QStringLiteral("frmMTPantalla09"))};
}

QStringList FrmMTPantalla06::Anteriores() const {
    return {QStringLiteral("frmMTPantalla04")};
}
