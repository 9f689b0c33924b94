/*
 * Builds a wizard step with three number boxes and holds their figures in two places. The optional
 * values behind Guardados() mirror the boxes, empty ones included, and refill them on a return
 * visit. The plain values of Calculos::BT() and the engine take a figure only from a box with a
 * readable number. Comprobar applies the limits and collects the messages, while Guardar_Datos and
 * Tomar_Datos read the boxes again without checking ranges, so they count on the checks having
 * passed.
 */
#include "frmbtpantalla23.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "Utilidades.h"
#include "controles.h"

namespace {

const QString kNombre = QStringLiteral("frmBTPantalla23");
const QString kSeccion = QStringLiteral("frmBTPantalla25");
const QString kResultadoMecanico = QStringLiteral("frmBTPantallaResultadoCalculoMecanico");
const QString kPrecios = QStringLiteral("frmBTPantallaPreciosCables");
const QString kInforme = QStringLiteral("frmBTPantalla26");

// The initialiser registers the factory while the statics of this file are set up. It must stay
// below kNombre, because statics of one file are initialised in the order they are defined.
const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmBTPantalla23; });

using General::Numero;

using controls::Named_Label;

// A box of the step: a number of up to eight integer digits and two
// decimals, kept as typed.
QLineEdit* Efficiency_Box(const QString& nombre, QWidget* padre) {
    return controls::Typed_Number_Box(nombre, padre, QStringLiteral("00000000,000"), 8, QStringLiteral("#######0.00"),
                                      11);
}

}  // namespace

FrmBTPantalla23::Numeros& FrmBTPantalla23::Guardados() {
    // Handed out by reference, so an assignment through it changes the kept record itself.
    return Calculos::BT().guardados.eficiencia;
}

FrmBTPantalla23::FrmBTPantalla23()
    : PantallaAsistente({kNombre, Nivel::BT, Tipo::Paso, QStringLiteral("Eficiencia energética"),
                         /*guardarAlSalir=*/true}) {
    (void)registrada;
    auto* Frame1 = new QGroupBox(Contenido());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(Frame1);
    g->setContentsMargins(8, 8, 8, 8);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(8);
    Text1_ = Efficiency_Box(QStringLiteral("Text1"), Frame1);
    Text2_ = Efficiency_Box(QStringLiteral("Text2"), Frame1);
    Text3_ = Efficiency_Box(QStringLiteral("Text3"), Frame1);
    struct Fila {
        const char* rotulo;
        QLineEdit* caja;
        const char* unidad;
    };
    // The boxes must exist before this table, which copies their pointers. The order of the
    // entries sets both the grid row and the label numbers.
    const Fila filas[] = {
        {"Factor de carga", Text1_, "%"},
        {"Horas de utilización de la instalación por año", Text2_, "Horas"},
        {"Costo de la unidad de energía", Text3_, "$/KWH"},
    };
    int i = 0;
    for (const Fila& f : filas) {
        auto* l = Named_Label(QStringLiteral("Label%1").arg(i + 1), QString::fromUtf8(f.rotulo), Frame1);
        l->setBuddy(f.caja);
        g->addWidget(l, i, 0);
        g->addWidget(f.caja, i, 1);
        // Captions take Label1 to Label3 and units Label4 to Label6. A fourth row would name its
        // caption Label4, the name the first unit already has, so the offset has to grow with the
        // table.
        g->addWidget(Named_Label(QStringLiteral("Label%1").arg(i + 4), QString::fromUtf8(f.unidad), Frame1), i, 2);
        ++i;
    }
    g->setColumnStretch(0, 1);
    Disposicion()->addWidget(Frame1);
    Disposicion()->addStretch(1);
    setTabOrder(Text1_, Text2_);
    setTabOrder(Text2_, Text3_);
    // Text1 has the focus once the screen is shown.
    setFocusProxy(Text1_);
    QPointer<QLineEdit> primero(Text1_);
    // A zero timer fires only once control is back in the event loop, after the constructor has
    // finished. With this as context the call is dropped if the screen is destroyed first, and the
    // QPointer covers a box deleted on its own.
    QTimer::singleShot(0, this, [primero] {
        if (primero) primero->setFocus(Qt::OtherFocusReason);
    });
}

// --- restore ---------------------------------------------------------------------

void FrmBTPantalla23::Recuperar_Propios(Caso caso) {
    const Numeros& n = Guardados();
    switch (caso) {
        case Caso::Defecto:
            // The boxes start empty, and so does the record: nothing but a
            // new calculation, whose record is fresh, makes a first visit of
            // this step.
            break;
        case Caso::Guardado:
            Text1_->setText(General::Texto_Numero(n.factorCarga));
            Text2_->setText(General::Texto_Numero(n.horasUtilizacion));
            Text3_->setText(General::Texto_Numero(n.costoEnergia));
            break;
        // Unlike a return visit, a reopened project takes nothing from the kept record here.
        case Caso::Proyecto:
            break;
    }
}

bool FrmBTPantalla23::Aplicar_Dato(const QString& datoId, const QString& valor) {
    // Only the three boxes are stored; other rows are skipped.
    if (datoId != QLatin1String("Text1") && datoId != QLatin1String("Text2") && datoId != QLatin1String("Text3"))
        return false;
    return PantallaAsistente::Aplicar_Dato(datoId, valor);
}

// --- Siguiente ---------------------------------------------------------------------

void FrmBTPantalla23::Comprobar(QString& mensajes) {
    // Each box is tested on its own, so one pass can report up to three problems, but no more than
    // one per box. The negated comparison also catches a value that is not a number, which a plain
    // "less than 0" would let through. Both limits are accepted: 0 and 100 pass, 100.01 does not.
    if (Text1_->text().isEmpty()) {
        Agregar_Mensaje(mensajes, QStringLiteral("Ingrese el factor de carga."), Text1_);
    } else if (const auto v = Numero(Text1_->text()); !v || !(*v >= 0)) {
        Agregar_Mensaje(mensajes, QStringLiteral("El factor de carga debe ser un valor mayor o igual a 0."), Text1_);
    } else if (*v > 100) {
        Agregar_Mensaje(mensajes, QStringLiteral("El factor de carga debe ser un valor menor o igual a 100."), Text1_);
    }
    if (Text2_->text().isEmpty()) {
        // Zero is refused here, unlike in the other two boxes, while exactly 8760 passes.
        Agregar_Mensaje(mensajes, QStringLiteral("Ingrese las horas de utilización de la instalación."), Text2_);
    } else if (const auto v = Numero(Text2_->text()); !v || !(*v > 0)) {
        Agregar_Mensaje(mensajes,
                        QStringLiteral("Las horas de utilización de la instalación debe ser un valor mayor a 0."),
                        Text2_);
    } else if (*v > kHorasAnio) {
        Agregar_Mensaje(
            mensajes,
            QStringLiteral("Las horas de utilización de la instalación debe ser un valor menor o igual a 8760."),
            Text2_);
    }
    // The price has a lower limit only, and a price of 0 is accepted.
    if (Text3_->text().isEmpty()) {
        Agregar_Mensaje(mensajes, QStringLiteral("Ingrese el costo de la unidad de energía."), Text3_);
    } else if (const auto v = Numero(Text3_->text()); !v || !(*v >= 0)) {
        Agregar_Mensaje(
            mensajes, QStringLiteral("El costo de la unidad de energía debe ser un valor mayor o igual a 0."), Text3_);
    }
}

void FrmBTPantalla23::Guardar_Datos() {
    // A box left empty is kept empty.
    Numeros& n = Guardados();
    // The assignment also happens when there is no number, so clearing a box erases the figure
    // kept from an earlier visit.
    const auto guardar = [](QLineEdit* caja, std::optional<double>& destino) { destino = Numero(caja->text()); };
    guardar(Text1_, n.factorCarga);
    guardar(Text2_, n.horasUtilizacion);
    guardar(Text3_, n.costoEnergia);
}

void FrmBTPantalla23::Tomar_Datos() {
    auto& v = Calculos::BT();
    // Without an engine the figures still reach the calculation values; only the calls to it are
    // skipped.
    _Cls_Calc* m = Motor();
    // An empty or unreadable box leaves the earlier calculation value and the engine's input as
    // they were.
    if (!Text1_->text().isEmpty())
        if (const auto x = Numero(Text1_->text())) {
            v.dblFactorCargaBT = *x;
            if (m) m->put_FCAR(v.dblFactorCargaBT);
        }
    if (!Text2_->text().isEmpty())
        if (const auto x = Numero(Text2_->text())) {
            // The fraction stays here, while the engine gets whole hours: 2500.5 is kept as typed
            // and handed over as 2500.
            v.dblHorasUtilizacionBT = *x;
            // Halves to the even neighbour; the checks keep it within a year.
            if (const auto h = General::Entero16(*x); h && m) m->put_TUTIM(*h);
        }
    if (!Text3_->text().isEmpty())
        if (const auto x = Numero(Text3_->text())) {
            // The full figure stays in the double. The engine's float carries about seven
            // significant digits, so 12345678.12 reaches it as 12345678.
            v.dblCostoEnergiaBT = *x;
            if (m) m->put_COKWH(static_cast<float>(v.dblCostoEnergiaBT));
        }
    // Its outcome is shown with the comparison on the final screen.
    if (m) m->CalcularEficienciaEnergetica();
}

std::vector<PantallaAsistente::Ruta> FrmBTPantalla23::Rutas_Siguientes() const {
    return {Hacia(kPrecios, kInforme)};
}

QStringList FrmBTPantalla23::Anteriores() const {
    return {kSeccion, kResultadoMecanico};
}
