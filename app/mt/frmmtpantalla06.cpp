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

const double kTensiones[] = {2300, 3300, 6600, 13200, 33000};  // Option1 indices 0..4

// The text of a breaking capacity that was not given.
const QString kDesconocido = QStringLiteral("Desconocido");

const QString kMascaraCombo = QStringLiteral("###0.00");

QString Texto(const QComboBox* c) {
    return c->currentText();
}

}  // namespace

FrmMTPantalla06::Numeros& FrmMTPantalla06::Guardados() {
    static Numeros n;
    return n;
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
            Olvidar_Numeros();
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
            Vaciar_Grises();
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
    Formularios::EstadoPantalla* e = Estado();
    if (!e) return true;
    const bool trifasicaDesconocida = e->Valor(QStringLiteral("Option4")) == 0;
    const bool monofasicaDesconocida = e->Valor(QStringLiteral("Option5")) == 0;
    const bool tiempoDesconocido = e->Valor(QStringLiteral("Option6")) == 0;
    if (!trifasicaDesconocida && !monofasicaDesconocida && !tiempoDesconocido) return true;
    // The values the calculation adopts are those the hand-over takes.
    Tomar_Datos();
    if (sinTabla_) {
        // A rating beyond the table would leave the short-circuit check
        // without a current or a time.
        Rechazar_Sin_Tabla();
        return false;
    }
    if (!trifasicaDesconocida && !monofasicaDesconocida) return true;
    const auto& c = Calculos::MT();
    return Preguntar_Valores_Adoptados(c.dblIccTrifasicaMT, c.dblIccMonofasicaMT, c.dblTiempoProteccionMT);
}

void FrmMTPantalla06::Tomar_Datos() {
    auto& c = Calculos::MT();
    _Cls_Calc* m = Motor();
    Formularios::EstadoPantalla* e = Estado();
    if (!e) return;
    sinTabla_ = false;

    // Line voltage.
    const int tension = e->Valor(QStringLiteral("Option1"));
    if (tension >= 0 && tension < static_cast<int>(std::size(kTensiones)))
        c.dblTensionRedMT = kTensiones[tension];
    else if (tension == 5)
        if (const auto v = mt::Numero(Text1_->text())) c.dblTensionRedMT = *v;
    if (m)
        if (const auto ua = mt::Redondear<std::int32_t>(c.dblTensionRedMT)) m->put_UA(*ua);

    // Neutral system and protection.
    switch (e->Valor(QStringLiteral("Option2"))) {
        case 0:
            c.strSistemaNeutroMT = QStringLiteral("TT");
            if (m) m->put_SistemaNeutro(NTT);
            break;
        case 1:
            c.strSistemaNeutroMT = QStringLiteral("IT");
            if (m) m->put_SistemaNeutro(NIT);
            break;
        default:
            break;
    }
    switch (e->Valor(QStringLiteral("Option3"))) {
        case 0:
            c.strTipoProteccionMT = QStringLiteral("PRNH");
            if (m) m->put_TipoProteccionAguasArriba(PRNH);
            break;
        case 1:
            c.strTipoProteccionMT = QStringLiteral("PRIA");
            if (m) m->put_TipoProteccionAguasArriba(PRIA);
            break;
        default:
            break;
    }

    // Rated current: the table lookups below read it.
    if (const auto v = mt::Numero(Text2_->text())) {
        c.dblCorrienteProteccionMT = *v;
        if (m)
            if (const auto prin = mt::Redondear<std::int16_t>(*v)) m->put_PRIN(*prin);
    }

    // Breaking capacity: kept, sent to no engine input.
    if (Texto(Combo1_) == kDesconocido)
        c.dblCapacidadRupturaMT = 0;
    else if (const auto v = mt::Numero(Texto(Combo1_)))
        c.dblCapacidadRupturaMT = *v;

    // Short-circuit currents.
    switch (e->Valor(QStringLiteral("Option4"))) {
        case 0:
            if (m) {
                c.dblIccTrifasicaMT = m->get_Calc_ICC(true);
                if (c.dblIccTrifasicaMT == 0) sinTabla_ = true;
            }
            break;
        case 1:
            if (const auto v = mt::Numero(Texto(Combo2_))) {
                c.dblIccTrifasicaMT = *v;
                if (m) m->put_ICC(static_cast<float>(*v));
            }
            break;
        default:
            break;
    }
    switch (e->Valor(QStringLiteral("Option5"))) {
        case 0:
            if (m) {
                c.dblIccMonofasicaMT = m->get_Calc_ICCN(true);
                if (c.dblIccMonofasicaMT == 0) sinTabla_ = true;
            }
            break;
        case 1:
            if (const auto v = mt::Numero(Texto(Combo3_))) {
                c.dblIccMonofasicaMT = *v;
                if (m) m->put_ICCN(static_cast<float>(*v));
            }
            break;
        default:
            break;
    }
    if (c.dblIccMonofasicaMT > c.dblIccTrifasicaMT) {
        c.dblIccTrifasicaMT = c.dblIccMonofasicaMT;
        if (m) m->put_ICC(static_cast<float>(c.dblIccTrifasicaMT));
    }

    // Clearing time.
    const int tiempo = e->Valor(QStringLiteral("Option6"));
    if (tiempo == 0) {
        if (m) {
            const std::int16_t t = m->get_Calc_TPRO(true);
            c.dblTiempoProteccionMT = t;
            if (t == 0) sinTabla_ = true;
            m->put_TPRO(t);
        }
    } else if (tiempo >= 1 && tiempo <= 5) {
        c.dblTiempoProteccionMT = Tiempo_Fijo(tiempo);
        if (m) m->put_TPRO(static_cast<std::int16_t>(c.dblTiempoProteccionMT));
    } else if (tiempo == 6) {
        if (const auto v = mt::Numero(Text3_->text())) {
            c.dblTiempoProteccionMT = *v;
            if (m)
                if (const auto t = mt::Redondear<std::int16_t>(*v)) m->put_TPRO(*t);
        }
    }
}

std::vector<PantallaAsistente::Ruta> FrmMTPantalla06::Rutas_Siguientes() const {
    return {Hacia(QStringLiteral("frmMTPantalla07"), QStringLiteral("frmMTPantalla09"))};
}

QStringList FrmMTPantalla06::Anteriores() const {
    return {QStringLiteral("frmMTPantalla04")};
}
