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

const double kTensiones[] = {12, 24, 110, 220, 380};

using General::Numero;

// A number rounded half to even into the engine's 16-bit or 32-bit inputs;
// nothing when it does not fit, so the input is not sent.
template <typename T>
std::optional<T> Redondear(double v) {
    const double r = std::nearbyint(v);
    if (!std::isfinite(r) || r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(r);
}

QString Texto_Combo(const QComboBox* c) {
    return c->currentText();
}

}  // namespace

FrmBTPantalla16::Numeros& FrmBTPantalla16::Guardados() {
    static Numeros n;
    return n;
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
            Olvidar_Numeros();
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
    if (caso == Caso::Guardado) Vaciar_Grises();
}

// --- Siguiente ----------------------------------------------------------------------

bool FrmBTPantalla16::Comprobar_Valores_Adoptados() {
    // The simplified calculation asks no short-circuit value.
    if (General::BT().bolCalculoSimplificadoBT) return true;
    Formularios::EstadoPantalla* e = Estado();
    const bool trifasicaDesconocida = Frame5_->isEnabled() && e->Valor(QStringLiteral("Option4")) == 0;
    const bool monofasicaDesconocida = Frame6_->isEnabled() && e->Valor(QStringLiteral("Option5")) == 0;
    const int opcionTiempo = Opcion_Elegida(QStringLiteral("Option6"));
    const bool tiempoDesconocido = opcionTiempo == 0;
    if (!trifasicaDesconocida && !monofasicaDesconocida && !tiempoDesconocido) return true;

    // The table is keyed by the rated current: without a valid one there is
    // nothing to look up, and the list of field errors says so.
    const std::optional<double> nominal = Numero(Text2_->text());
    if (!nominal || *nominal < 1.5 || *nominal > 6300) return true;

    const auto& v = Calculos::BT();
    _Cls_Calc* m = Motor();
    if (m)
        if (auto prin = Redondear<std::int16_t>(*nominal)) m->put_PRIN(*prin);
    Adoptados a;
    if (trifasicaDesconocida) {
        a.trifasica = m ? m->get_Calc_ICC(false) : v.dblIccTrifasicaBT;
        a.ceroDeTabla = a.ceroDeTabla || a.trifasica == 0;
    } else {
        a.trifasica = Numero(Texto_Combo(Combo2_)).value_or(0);
    }
    if (monofasicaDesconocida) {
        a.monofasica = m ? m->get_Calc_ICCN(false) : v.dblIccMonofasicaBT;
        a.ceroDeTabla = a.ceroDeTabla || a.monofasica == 0;
    } else {
        a.monofasica = Numero(Texto_Combo(Combo3_)).value_or(0);
    }
    if (a.monofasica > a.trifasica) a.trifasica = a.monofasica;
    if (tiempoDesconocido) {
        a.tiempo = m ? m->get_Calc_TPRO(false) : v.dblTiempoProteccionBT;
        a.ceroDeTabla = a.ceroDeTabla || a.tiempo == 0;
    } else if (opcionTiempo >= 1 && opcionTiempo <= 5) {
        a.tiempo = Tiempo_Fijo(opcionTiempo);
    } else {
        a.tiempo = Numero(Text3_->text()).value_or(0);
    }

    // A rated current beyond the table gives no value: the calculation would
    // rest on a zero current or time, so the user must give them.
    if (a.ceroDeTabla) {
        Rechazar_Sin_Tabla();
        return false;
    }
    if (!trifasicaDesconocida && !monofasicaDesconocida) return true;  // only the time: nothing to confirm

    return Preguntar_Valores_Adoptados(a.trifasica, a.monofasica, a.tiempo);
}

bool FrmBTPantalla16::Confirmar() {
    // The fields are sound (one box lists what is not): the capacity boxes
    // and the question come only then, one at a time.
    return Comprobar_Capacidades() && Comprobar_Valores_Adoptados();
}

void FrmBTPantalla16::Tomar_Datos() {
    auto& v = Calculos::BT();
    _Cls_Calc* m = Motor();

    // 1. Line voltage.
    const int tension = Opcion_Elegida(QStringLiteral("Option1"));
    if (tension >= 0 && tension <= 4) {
        v.dblTensionRedBT = kTensiones[tension];
    } else if (tension == 5) {
        if (auto n = Numero(Text1_->text())) v.dblTensionRedBT = *n;
    }
    if (m)
        if (auto ua = Redondear<std::int32_t>(v.dblTensionRedBT)) m->put_UA(*ua);

    // 2. Neutral system.
    const int neutro = Opcion_Elegida(QStringLiteral("Option2"));
    if (m && neutro >= 0) m->put_SistemaNeutro(neutro == 0 ? NTT : NIT);

    // 3. Kind of protection.
    switch (Opcion_Elegida(QStringLiteral("Option3"))) {
        case 0:
            v.strTipoProteccionBT = QStringLiteral("PRFU");
            if (m) m->put_TipoProteccionAguasArriba(PRFU);
            break;
        case 1:
            v.strTipoProteccionBT = QStringLiteral("PRNH");
            if (m) m->put_TipoProteccionAguasArriba(PRNH);
            break;
        case 2:
            v.strTipoProteccionBT = QStringLiteral("PRIA");
            if (m) m->put_TipoProteccionAguasArriba(PRIA);
            break;
        default:
            break;
    }

    // 4. Rated current: the key of the three table lookups, so it goes first.
    if (auto n = Numero(Text2_->text())) v.dblCorrienteProteccionBT = *n;
    if (m)
        if (auto prin = Redondear<std::int16_t>(v.dblCorrienteProteccionBT)) m->put_PRIN(*prin);

    // 5. Breaking capacity (not an engine input).
    if (Combo1_->isEnabled())
        if (auto n = Numero(Texto_Combo(Combo1_))) v.dblCapacidadRupturaBT = *n;

    // The simplified calculation asks none of these: no earlier calculation's
    // values may reach the reports or the save.
    if (General::BT().bolCalculoSimplificadoBT) {
        v.dblCapacidadRupturaBT = 0;
        v.dblIccTrifasicaBT = 0;
        v.dblIccMonofasicaBT = 0;
    }

    // 6, 7. Short-circuit currents, given or from the table.
    Formularios::EstadoPantalla* e = Estado();
    if (Frame5_->isEnabled()) {
        if (e->Valor(QStringLiteral("Option4")) == 0) {
            if (m) v.dblIccTrifasicaBT = m->get_Calc_ICC(true);
        } else if (auto n = Numero(Texto_Combo(Combo2_))) {
            v.dblIccTrifasicaBT = *n;
            if (m) m->put_ICC(static_cast<float>(v.dblIccTrifasicaBT));
        }
    }
    if (Frame6_->isEnabled()) {
        if (e->Valor(QStringLiteral("Option5")) == 0) {
            if (m) v.dblIccMonofasicaBT = m->get_Calc_ICCN(true);
        } else if (auto n = Numero(Texto_Combo(Combo3_))) {
            v.dblIccMonofasicaBT = *n;
            if (m) m->put_ICCN(static_cast<float>(v.dblIccMonofasicaBT));
        }
    }
    // 8. The three-phase current is at least the single-phase one.
    if (v.dblIccMonofasicaBT > v.dblIccTrifasicaBT) {
        v.dblIccTrifasicaBT = v.dblIccMonofasicaBT;
        if (m) m->put_ICC(static_cast<float>(v.dblIccTrifasicaBT));
    }

    // 9. Operating time.
    const int tiempo = Opcion_Elegida(QStringLiteral("Option6"));
    if (tiempo == 0) {
        if (m) v.dblTiempoProteccionBT = m->get_Calc_TPRO(false);
    } else if (tiempo >= 1 && tiempo <= 5) {
        v.dblTiempoProteccionBT = Tiempo_Fijo(tiempo);
    } else if (tiempo == 6) {
        if (auto n = Numero(Text3_->text())) v.dblTiempoProteccionBT = *n;
    }
    if (m)
        if (auto tpro = Redondear<std::int16_t>(v.dblTiempoProteccionBT)) m->put_TPRO(*tpro);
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
