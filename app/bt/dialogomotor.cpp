/*
 * Builds the motor dialog, keeps its boxes in step with its options, checks the answers and passes
 * them to the engine and to the open load screen. Option clicks end in Pedir_Caja or Dejar_Caja,
 * which change a box's flag in pedido_ together with its enabled state; Guardar_Datos and the
 * record handed over depend on those flags. Text_ is indexed alike throughout: 0 the power factor,
 * 1 to 3 the shaft power by unit, 4 the efficiency. Tomar_Datos must fill the level's values
 * before Devolver_A_Carga reads them.
 */
#include "dialogomotor.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

#include "CalcInterface.h"
#include "General.h"
#include "Utilidades.h"
#include "asistente.h"
#include "camposnumericos.h"
#include "controles.h"
#include "pantallacarga.h"
#include "sujeciondialogo.h"

namespace {

using controls::Number_Box;

// In the order of the Option3 buttons: the same index picks the button, this name and, plus one,
// the box in Text_.
const char* const kUnidades[] = {"KW", "CV", "HP"};  // Option3: unit of the shaft power
// Position of "Otro" in the Option1 list built by the constructor; the next constant is its
// counterpart for Option2. Reordering either list means changing these.
constexpr int kOtroFactor = 2;
constexpr int kOtroRendimiento = 5;

using General::Numero;

// The mask of both "Otro" boxes.
const QString kMascaraOtro = QStringLiteral("##0.00");

}  // namespace

const QString& DialogoMotor::Rango_Factor() {
    static const QString texto =
        QStringLiteral("El factor de potencia debe ser un valor entre 0,1 y 1 (o entre 10 y 100).");
    return texto;
}

namespace {

QGridLayout* Rejilla(QGroupBox* marco) {
    auto* g = new QGridLayout(marco);
    g->setContentsMargins(8, 4, 8, 4);
    g->setVerticalSpacing(3);
    return g;
}

}  // namespace

DialogoMotor::DialogoMotor(Ficha ficha, Perfil perfil)
    : PantallaAsistente(std::move(ficha)), perfil_(std::move(perfil)) {
    QWidget* c = Contenido();
    const QString muestraPotencia = QStringLiteral("0000000,000");
    const QString muestraCorta = QStringLiteral("000,000");

    // Power factor.
    Frame1_ = new QGroupBox(QStringLiteral("Magnitudes eléctricas"), c);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    QGridLayout* g1 = Rejilla(Frame1_);
    Label1_ = new QLabel(QStringLiteral("Factor de potencia"), Frame1_);
    Label1_->setObjectName(QStringLiteral("Label1"));
    g1->addWidget(Label1_, 0, 0, 1, 2);
    QButtonGroup* Option1 =
        Crear_Opciones(QStringLiteral("Option1"),
                       {QStringLiteral("0,77"), QStringLiteral("0,88"), QStringLiteral("Otro")}, Frame1_, nullptr);
    // Row 0 holds the label, so option i sits in row i + 1 and "Otro" (i = 2) lands in row 3,
    // beside its box.
    for (int i = 0; i < 3; ++i) g1->addWidget(Option1->button(i), i + 1, 0);
    Text_[0] = Number_Box(QStringLiteral("Text1"), Frame1_, muestraCorta, 6);
    g1->addWidget(Text_[0], 3, 1);
    g1->setColumnStretch(2, 1);

    // Shaft power and its unit.
    auto* Frame2 = new QGroupBox(QStringLiteral("Potencia mecánica en el eje"), c);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    QGridLayout* g2 = Rejilla(Frame2);
    QButtonGroup* Option3 =
        Crear_Opciones(QStringLiteral("Option3"),
                       {QStringLiteral("En KW"), QStringLiteral("En CV"), QStringLiteral("En HP")}, Frame2, nullptr);
    for (int i = 0; i < 3; ++i) {
        // Index and object name are one apart: i = 0 fills Text_[1], whose name is "Text2".
        Text_[static_cast<size_t>(i + 1)] =
            Number_Box(QStringLiteral("Text%1").arg(i + 2), Frame2, muestraPotencia, 10);
        g2->addWidget(Option3->button(i), i, 0);
        g2->addWidget(Text_[static_cast<size_t>(i + 1)], i, 1);
    }
    g2->setColumnStretch(2, 1);

    // Mechanical efficiency: three columns of two choices.
    auto* Frame3 = new QGroupBox(QStringLiteral("Rendimiento mecánico"), c);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    QGridLayout* g3 = Rejilla(Frame3);
    g3->setHorizontalSpacing(18);
    QButtonGroup* Option2 = Crear_Opciones(QStringLiteral("Option2"),
                                           {QStringLiteral("72 %"), QStringLiteral("82 %"), QStringLiteral("83 %"),
                                            QStringLiteral("89 %"), QStringLiteral("91 %"), QStringLiteral("Otro")},
                                           Frame3, nullptr);
    // Fills column by column: "Otro" (i = 5) goes to row 1, column 2, and its box to column 3 of
    // the same row.
    for (int i = 0; i < 6; ++i) g3->addWidget(Option2->button(i), i % 2, i / 2);
    Text_[4] = Number_Box(QStringLiteral("Text5"), Frame3, muestraCorta, 6);
    g3->addWidget(Text_[4], 1, 3);
    g3->setColumnStretch(4, 1);

    auto* arriba = new QHBoxLayout;
    arriba->setSpacing(6);
    arriba->addWidget(Frame1_, 1);
    arriba->addWidget(Frame2, 1);
    Disposicion()->addLayout(arriba);
    Disposicion()->addWidget(Frame3);
    Disposicion()->addStretch(1);

    // Each "Otro" box takes a fraction or a percentage and, once left, shows
    // the figure as its options do: the power factor as a fraction, the
    // efficiency as a percentage. An emptied "Otro" box stays empty, so that
    // Aceptar asks for the figure instead of judging a 0 nobody typed.
    for (size_t i = 1; i <= 3; ++i) Campo_Numerico(Text_[i], 7, QStringLiteral("######0.00"));
    for (size_t i : {size_t{0}, size_t{4}}) {
        General::Validar_Numero_Texto(Text_[i], false, 3, 2);
        campos::Formato f;
        f.mascara = kMascaraOtro;
        f.vacioQuedaVacio = true;
        campos::Formatear_Al_Foco(Text_[i], Text_[i], std::move(f));
    }
    // editingFinished comes on Enter as well as on leaving the box, so the figure is converted in
    // both cases.
    for (size_t i : {size_t{0}, size_t{4}})
        connect(Text_[i], &QLineEdit::editingFinished, this, [this, i] { Mostrar_Como_Opciones(i); });
}

double DialogoMotor::Como_Opciones(size_t caja, const Cifra& cifra) {
    return caja == 0 ? cifra.fraccion : cifra.porcentaje;
}

void DialogoMotor::Otros_Como_Opciones() {
    for (size_t caja : {size_t{0}, size_t{4}}) {
        QLineEdit* t = Text_[caja];
        const std::optional<double> v = Numero(t->text());
        const std::optional<Cifra> c = Leer_Cifra(t->text());
        // Written only when the value really changes, so a figure already in the right form keeps
        // its text. No mask is applied, so nothing is rounded away: a kept power factor of 85,5
        // becomes 0,855 here, whereas Mostrar_Como_Opciones would leave it alone.
        if (v && c && Como_Opciones(caja, *c) != *v) t->setText(General::Texto_Numero(Como_Opciones(caja, *c)));
    }
}

void DialogoMotor::Mostrar_Como_Opciones(size_t caja) {
    QLineEdit* t = Text_[caja];
    // A figure out of range stays as typed, for its message; so does one
    // that two decimals cannot show in the other form (9,99 % is no 0,10,
    // nor 85,5 % a 0,86).
    const std::optional<Cifra> c = Leer_Cifra(t->text());
    if (!c) return;
    const double figura = Como_Opciones(caja, *c);
    const QString texto = General::Formatear(figura, kMascaraOtro);
    const std::optional<double> mostrada = Numero(texto);
    // Reads the masked text back to see whether rounding changed the figure. 88 gives 0,88 and is
    // shown; 85,5 gives 0,855, which two decimals miss by about 0,005, so the typed text stays.
    // The tolerance only absorbs floating-point error.
    if (mostrada && std::abs(*mostrada - figura) < 1e-9) t->setText(texto);
}

// --- load ---------------------------------------------------------------------------

void DialogoMotor::Pedir_Caja(size_t caja) {
    // The flag and the enabled state change together here and in Dejar_Caja; enabling a box
    // directly would leave its figure out of what Guardar_Datos keeps.
    pedido_.cajasPedidas[caja] = true;
    Habilitar_Texto(Text_[caja]);
}

void DialogoMotor::Dejar_Caja(size_t caja, bool vaciar) {
    pedido_.cajasPedidas[caja] = false;
    Deshabilitar_Texto(Text_[caja], vaciar || perfil_.vaciarAlDeshabilitar);
}

void DialogoMotor::Elegir_Unidad(int unidad) {
    // Without a valid unit, such as -1 for no choice, the boxes keep their state. With unit 1,
    // Text_[2] is enabled and Text_[1] and Text_[3] are greyed.
    if (unidad < 0 || unidad > 2) return;
    for (int i = 0; i < 3; ++i) {
        const auto caja = static_cast<size_t>(i + 1);
        if (i == unidad)
            Pedir_Caja(caja);
        else
            Dejar_Caja(caja);
    }
}

void DialogoMotor::Preparar() {
    // Modal to the load screen; kept choices put back unless accepted.
    sujecion_ = new SujecionDialogo(this);
    // Both "Otro" boxes start as not asked; a click on "Otro" is what opens them in Opcion_Click.
    // The power boxes follow the kept unit.
    Dejar_Caja(0);
    Dejar_Caja(4);
    Elegir_Unidad(Estado()->Valor(QStringLiteral("Option3")));
}

void DialogoMotor::Opcion_Click(const QString& grupo, int indice) {
    if (grupo == QLatin1String("Option1")) {
        if (indice == kOtroFactor) {
            Pedir_Caja(0);
            // Each click on "Otro" replaces the box's content with a starting figure, a fraction
            // here and a percentage for the efficiency, the forms that Como_Opciones gives.
            Text_[0]->setText(General::Formatear(0.85, QStringLiteral("0.00")));
        } else {
            // Emptied whatever the profile says, because Pedido copies the text of greyed boxes
            // too and an old "Otro" figure would travel with it.
            Dejar_Caja(0, /*vaciar=*/true);
        }
    } else if (grupo == QLatin1String("Option2")) {
        if (indice == kOtroRendimiento) {
            Pedir_Caja(4);
            Text_[4]->setText(General::Texto_Numero(82.0));
        } else {
            Dejar_Caja(4, /*vaciar=*/true);
        }
    } else if (grupo == QLatin1String("Option3")) {
        Elegir_Unidad(indice);
    }
}

// --- Aceptar ------------------------------------------------------------------------

void DialogoMotor::Comprobar(QString& mensajes) {
    const auto fuera = [](const QString& texto, double minimo, double maximo) {
        const std::optional<double> v = Numero(texto);
        // Text that is no number counts as out of range. Both limits themselves are accepted.
        return !v || *v < minimo || *v > maximo;
    };
    // The "Otro" figures are checked once converted: the power factor in
    // percent, the efficiency as a fraction.
    if (Eleccion(QStringLiteral("Option1")) == kOtroFactor) {
        const std::optional<Cifra> c = Leer_Cifra(Text_[0]->text());
        // Emptiness is tested first, since an empty box should ask for the figure rather than
        // complain of its range. Only the lower limit is compared here, and only on alternating
        // current; other refusals come from Leer_Cifra giving nothing.
        if (Text_[0]->text().isEmpty())
            Agregar_Mensaje(mensajes, QStringLiteral("Ingrese un factor de potencia."), Text_[0]);
        else if (!c || (Factor_Alterno() && c->fraccion < kFactorMinimo))
            Agregar_Mensaje(mensajes, Rango_Factor(), Text_[0]);
    }
    // Unlike the power factor, the efficiency is held to both limits whatever the supply: 85 is
    // compared as 0,85 and passes, 70 as 0,70 and is refused.
    if (Eleccion(QStringLiteral("Option2")) == kOtroRendimiento) {
        const std::optional<Cifra> c = Leer_Cifra(Text_[4]->text());
        if (Text_[4]->text().isEmpty())
            Agregar_Mensaje(mensajes, QStringLiteral("Ingrese el rendimiento mecánico."), Text_[4]);
        else if (!c || c->fraccion < kRendimientoMinimo || c->fraccion > kRendimientoMaximo)
            Agregar_Mensaje(mensajes, perfil_.rangoRendimiento, Text_[4]);
    }
    const int unidad = Eleccion(QStringLiteral("Option3"));
    // Only the chosen unit's box is checked; index 2 reads Text_[3] and names HP in the message.
    // The limits apply to the figure as typed, without converting between units.
    if (unidad >= 0 && unidad <= 2) {
        const QString texto = Text_[static_cast<size_t>(unidad + 1)]->text();
        if (texto.isEmpty())
            Agregar_Mensaje(
                mensajes,
                QStringLiteral("Ingrese la potencia mecánica del eje en %1.").arg(QLatin1String(kUnidades[unidad])),
                Text_[static_cast<size_t>(unidad + 1)]);
        else if (fuera(texto, 1, 3000000))
            Agregar_Mensaje(mensajes,
                            QStringLiteral("La potencia mecánica del eje debe ser un valor entre 1 y 3000000."),
                            Text_[static_cast<size_t>(unidad + 1)]);
    }
}

MotorPedido DialogoMotor::Pedido() const {
    // Works on a copy: pedido_ holds the flags of the asked boxes, while choices and texts are
    // read afresh at each call. Choices go through Eleccion so that a level's override counts.
    MotorPedido p = pedido_;
    p.factor = Eleccion(QStringLiteral("Option1"));
    p.rendimiento = Eleccion(QStringLiteral("Option2"));
    p.unidad = Eleccion(QStringLiteral("Option3"));
    for (size_t i = 0; i < Text_.size(); ++i) p.textos[i] = Text_[i]->text();
    return p;
}

void DialogoMotor::Guardar_Datos() {
    PantallaAsistente::Guardar_Datos();  // the three choices
    const MotorPedido p = Pedido();
    for (size_t i = 0; i < p.textos.size(); ++i) {
        const QString& texto = p.textos[i];
        // A box not asked or left empty is skipped, so the number kept for it earlier is not
        // overwritten.
        if (!p.cajasPedidas[i] || texto.isEmpty()) continue;
        if (i == 0 || i == 4) {
            // An "Otro" figure is kept as its box shows it.
            if (const std::optional<Cifra> c = Leer_Cifra(texto)) Guardar_Numero(i, Como_Opciones(i, *c));
        } else if (auto v = Numero(texto)) {
            // The shaft power is kept in the unit it was typed in; the box index tells which one.
            Guardar_Numero(i, *v);
        }
    }
}

void DialogoMotor::Tomar_Datos() {
    // Tells the helper made in Preparar that the dialog was accepted, so the kept choices are not
    // put back. The pointer is null until Preparar has run.
    if (sujecion_) sujecion_->Aceptado();
    Entregar_Motor(Pedido(), Valores_Nivel(), Motor());
    // Into the load step, while it is open.
    Devolver_A_Carga();
}

void DialogoMotor::Devolver_A_Carga() {
    auto* carga = qobject_cast<PantallaCarga*>(asistente::Cargada(perfil_.carga));
    // With no load screen open there is nothing to refresh; the level's values were already handed
    // over by Tomar_Datos.
    if (!carga) return;
    const ValoresMotor v = Valores_Nivel();
    // Copied before the factor is written, because v.corriente points at the level's own value and
    // that write can change it.
    const double corriente = *v.corriente;
    // The power factor alone makes the load step recompute from a typed
    // power, which rewrites the level's current.
    carga->Escribir_Factor(*v.factor);
    // Suppose the motor's current is 50 and writing the factor makes the load step recompute 48:
    // the profile flag decides whether 48 (true) or the saved 50 (false) is written.
    carga->Escribir_Corriente(perfil_.corrienteTrasFactor ? *v.corriente : corriente);
    // Called last, when factor and current are both in place, so that the powers are recomputed
    // from the final pair.
    carga->Text2_Change();
}
