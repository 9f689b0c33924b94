#include "frmbtpantalla16.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <iterator>
#include <limits>

#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "Mensajes.h"
#include "Utilidades.h"

namespace {

const QString kNombre = QStringLiteral("frmBTPantalla16");
const QString kCarga = QStringLiteral("frmBTPantalla17");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmBTPantalla16; });

// Title of the boxes that pass no title of their own.
const QString kTituloAplicacion = QStringLiteral("MoltrenTarvix2");

// The low-voltage hand-over: its voltages and protections; the table's
// time is looked up without storing and sent like a typed one.
const alimentacion::Diferencias kDiferencias{
    {12, 24, 110, 220, 380},
    {{QStringLiteral("PRFU"), PRFU}, {QStringLiteral("PRNH"), PRNH}, {QStringLiteral("PRIA"), PRIA}},
    /*tiempoAsignadoPorTabla=*/false};

}  // namespace

FrmBTPantalla16::Numeros& FrmBTPantalla16::Guardados() {
    return Calculos::BT().guardados.alimentacion;
}

FrmBTPantalla16::FrmBTPantalla16()
    : PantallaAlimentacion(
          {kNombre, Nivel::BT, Tipo::Paso, QStringLiteral("Tipo de alimentación"), /*guardarAlSalir=*/true},
          {{QStringLiteral("12"), QStringLiteral("24"), QStringLiteral("110"), QStringLiteral("220"),
            QStringLiteral("380"), QStringLiteral("Otra")},
           {QStringLiteral("Fusible \"Tipo Diazed\""), QStringLiteral("Fusible \"Tipo NH\""),
            QStringLiteral("Interruptor automático")},
           QStringLiteral("Capacidad de ruptura o poder de corte de la protección"),
           /*vaciarAlDeshabilitar=*/false,
           /*normalizarTension=*/false,
           /*mascaraListas=*/QString(),
           QStringLiteral("Debe ingresar una tensión de red - tensión de línea en el campo Otros."),
           QStringLiteral("La tensión de red - tensión de línea debe ser una valor entre 12 y 1000 volt."),
           12,
           1000,
           QStringLiteral("Debe ingresar una capacidad de ruptura o poder de corte de la protección."),
           QStringLiteral("La corriente de corto circuito trifásico de la red debe un valor entre 0,5 y 150."),
           QStringLiteral("La corriente de corto circuito monofásico de la red debe un valor entre 0,1 y 150."),
           kTituloAplicacion}) {
    (void)registrada;
}

// --- load ---------------------------------------------------------------------------

void FrmBTPantalla16::Cargar_Combo(QComboBox* combo, const double* valores, int cantidad) {
    combo->clear();
    combo->setEditText(QString());
    combo->hide();
    for (int i = 0; i < cantidad; ++i) combo->addItem(General::Formatear(valores[i], QStringLiteral("0.00")));
    // No item is chosen: the box stays empty until the restore or the user fills it.
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    combo->show();
}

void FrmBTPantalla16::Recuperar_Propios(Caso caso) {
    switch (caso) {
        case Caso::Defecto:
            // The option groups have taken their first-visit choices.
            Vaciar_Cajas();
            break;
        case Caso::Guardado:
            // A disabled box shows the last number kept from it, one left
            // empty stays empty.
            Mostrar_Listas_Guardadas();
            Mostrar_Cajas_Guardadas();
            break;
        case Caso::Proyecto:
            break;
    }

    // Direct current has no neutral system to choose; the kept choice is still sent.
    if (Calculos::BT().strAlimentacionBT == QLatin1String("CC2C")) {
        if (QButtonGroup* g = Opciones(QStringLiteral("Option2")))
            for (QAbstractButton* b : g->buttons()) b->setEnabled(false);
        Frame2_->setEnabled(false);
    }
    // The simplified calculation asks neither the breaking capacity nor the
    // short-circuit currents.
    if (General::BT().bolCalculoSimplificadoBT) {
        registro_.capacidadPedida = false;
        registro_.trifasicaPedida = false;
        registro_.monofasicaPedida = false;
        Label4_->setEnabled(false);
        Deshabilitar_Combo(Combo1_);
        Label6_->setEnabled(false);
        for (const char* grupo : {"Option4", "Option5"}) {
            if (QButtonGroup* g = Opciones(QString::fromLatin1(grupo)))
                for (QAbstractButton* b : g->buttons()) b->setEnabled(false);
        }
        Combo2_->setEnabled(false);
        Label7_->setEnabled(false);
        Frame5_->setEnabled(false);
        Combo3_->setEnabled(false);
        Label8_->setEnabled(false);
        Frame6_->setEnabled(false);
    }
}

// --- Siguiente ----------------------------------------------------------------------

bool FrmBTPantalla16::Comprobar_Valores_Adoptados() {
    const alimentacion::Registro& r = Registro_Leido();
    // The simplified calculation asks no short-circuit value.
    if (!r.trifasicaPedida && !r.monofasicaPedida) return true;
    if (!r.TrifasicaDesconocida() && !r.MonofasicaDesconocida() && !r.TiempoDesconocido()) return true;

    // The table is keyed by the rated current: without a valid one there is
    // nothing to look up, and the list of field errors says so.
    if (!r.corrienteNominal || *r.corrienteNominal < 1.5 || *r.corrienteNominal > 6300) return true;

    const alimentacion::Adoptados a = alimentacion::Adoptar(r, alimentacion::Leer_Valores(Calculos::BT()), Motor());
    // A rated current beyond the table gives no value: the calculation would
    // rest on a zero current or time, so the user must give them.
    if (a.sinTabla) {
        Rechazar_Sin_Tabla();
        return false;
    }
    // Only the time: nothing to confirm.
    if (!r.TrifasicaDesconocida() && !r.MonofasicaDesconocida()) return true;

    return Preguntar_Valores_Adoptados(a.trifasica, a.monofasica, a.tiempo);
}

bool FrmBTPantalla16::Confirmar() {
    // The fields are sound (one box lists what is not): the capacity boxes
    // and the question come only then, one at a time.
    return Comprobar_Capacidades() && Comprobar_Valores_Adoptados();
}

void FrmBTPantalla16::Tomar_Datos() {
    alimentacion::Valores a = alimentacion::Leer_Valores(Calculos::BT());
    alimentacion::Entregar(Registro_Leido(), kDiferencias, a, Motor());
    alimentacion::Escribir_Valores(a, Calculos::BT());
}

// --- routes -------------------------------------------------------------------------

std::optional<PantallaAsistente::Ruta> FrmBTPantalla16::Ruta_Siguiente() {
    if (strfrmSiguiente() != kCarga) return Ruta{};
    // The load screen goes on to the laying conditions of the chosen method.
    const QString& tendido = General::BT().strTipoTendidoBT;
    if (tendido == QLatin1String("Tipo1")) return Hacia(kCarga, QStringLiteral("frmBTPantalla19"));
    if (tendido == QLatin1String("Tipo2")) return Hacia(kCarga, QStringLiteral("frmBTPantalla20"));
    return Ruta{};
}

QStringList FrmBTPantalla16::Anteriores() const {
    return {QStringLiteral("frmBTPantalla14")};
}
