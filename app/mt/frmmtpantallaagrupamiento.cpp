/*
 * Lets the user pick how the cables are grouped, from pictures, and answer the questions that go
 * with the pick, then hands the result to the calculation. The arrangements come from the
 * catalogue by calculation number, and their codes fill up to six slots. Choosing a picture checks
 * the hidden radio of the same index in group Option1, and Opcion_Click then clears and reloads
 * the questions for that code. The checked radio is thus the source for both Cargar_Preguntas and
 * Tomar_Datos, while elegido_ serves the highlight frame. Restoring must choose the arrangement
 * before the answers, because a new choice empties the lists.
 */
#include "frmmtpantallaagrupamiento.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "AccesoBD.h"
#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "agrupamientocatalogo.h"
#include "entregaagrupamiento.h"
#include "frmmtpantalla09.h"
#include "marcoresaltado.h"
#include "rutas.h"

namespace {

const QString kDialogo = QStringLiteral("frmMTPantallaAgrupamiento");
const QString kCondiciones = QStringLiteral("frmMTPantalla09");

const bool registrada = asistente::Registrar_Pantalla(kDialogo, [] { return new FrmMTPantallaAgrupamiento; });

const QSize kTamanoImagen(112, 86);

// Builds an indexed object name: "Picture1" with 2 gives "Picture1(2)".
QString Elemento(const char* nombre, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(i);
}

}  // namespace

// Builds the widgets empty; codes, pictures and texts arrive later through Cargar_Lugares, which
// needs the slots and radio groups made here.
FrmMTPantallaAgrupamiento::FrmMTPantallaAgrupamiento()
    : DialogoAgrupamiento({kDialogo, Nivel::MT, Tipo::Dialogo, QStringLiteral("Agrupamiento de cables"),
                           /*guardarAlSalir=*/true, /*tomarAntesDeGuardar=*/true}) {
    (void)registrada;
    QWidget* c = Contenido();
    QVBoxLayout* v = Disposicion();
    v->addWidget(BuildPictureSlots(c));
    v->addWidget(BuildQuestionRows(c));
    v->addStretch(1);
    setMinimumWidth(560);
}

// Six picture slots in two columns of three, each with its description, and
// the hidden radios of their arrangement codes.
QWidget* FrmMTPantallaAgrupamiento::BuildPictureSlots(QWidget* c) {
    auto* ranuras = new QWidget(c);
    ranuras->setObjectName(QStringLiteral("Ranuras"));
    auto* g = new QGridLayout(ranuras);
    g->setContentsMargins(6, 6, 6, 6);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(8);
    for (int n = 0; n < kLugares; ++n) {
        auto* b = new QToolButton(ranuras);
        b->setObjectName(Elemento("Picture1", n));
        b->setIconSize(kTamanoImagen);
        b->setFixedSize(kTamanoImagen + QSize(6, 6));
        b->setAutoRaise(true);
        // A raised-on-hover picture draws no focus of its own: the
        // keyboard's stop is marked by a dotted frame.
        b->setStyleSheet(
            QStringLiteral("QToolButton { border: 1px solid transparent; }"
                           "QToolButton:focus { border: 1px dotted palette(text); }"));
        b->setCursor(Qt::PointingHandCursor);
        // Slots start disabled and Cargar_Agrupamientos enables those that receive an arrangement,
        // so an unused slot cannot be clicked.
        b->setEnabled(false);
        connect(b, &QToolButton::clicked, this, [this, n] { Picture1_Click(n); });
        Picture1_[n] = b;
        auto* t = new QLabel(ranuras);
        t->setObjectName(Elemento("Text1", n));
        t->setWordWrap(true);
        t->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        t->setMinimumWidth(150);
        t->setEnabled(false);
        Text1_[n] = t;
        // Slots run down the first column and then the second, each taking a picture column and a
        // text column: slot 4 gives column 2 and row 1, with its text in column 3.
        const int col = (n / 3) * 2;
        const int fila = n % 3;
        g->addWidget(b, fila, col, Qt::AlignTop);
        g->addWidget(t, fila, col + 1);
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    shpResaltado_ = new MarcoResaltado(ranuras, 3);

    // The arrangement codes: radios that are never shown.
    Crear_Opciones(QStringLiteral("Option1"), QStringList(kLugares, QString()), ranuras, nullptr);
    for (int n = 0; n < kLugares; ++n)
        if (QAbstractButton* b = Opciones(QStringLiteral("Option1"))->button(n)) {
            // The radio holds the choice although the user sees just the picture, so it stays
            // hidden even once its slot is filled.
            b->setVisible(false);
            b->setEnabled(false);
        }
    return ranuras;
}

// Up to four questions: radio, text and answer list.
QWidget* FrmMTPantallaAgrupamiento::BuildQuestionRows(QWidget* c) {
    auto* preguntas = new QWidget(c);
    auto* q = new QGridLayout(preguntas);
    q->setContentsMargins(6, 0, 6, 0);
    q->setHorizontalSpacing(8);
    q->setVerticalSpacing(4);
    QButtonGroup* radios =
        Crear_Opciones(QStringLiteral("Option2"), QStringList(kPreguntas, QString()), preguntas, nullptr);
    // An exclusive button group does not let its checked button be unchecked, so exclusivity is
    // lifted while the radios are cleared and then put back.
    radios->setExclusive(false);
    for (QAbstractButton* b : radios->buttons()) b->setChecked(false);
    radios->setExclusive(true);
    for (int n = 0; n < kPreguntas; ++n) {
        Option2_[n] = qobject_cast<QRadioButton*>(radios->button(n));
        Option2_[n]->setVisible(false);
        Label1_[n] = new QLabel(preguntas);
        Label1_[n]->setObjectName(Elemento("Label1", n));
        Label1_[n]->setWordWrap(true);
        Label1_[n]->setMinimumWidth(220);
        Combo1_[n] = new QComboBox(preguntas);
        Combo1_[n]->setObjectName(Elemento("Combo1", n));
        Combo1_[n]->setEditable(false);
        Combo1_[n]->setMinimumWidth(Combo1_[n]->fontMetrics().horizontalAdvance(QStringLiteral("Mayor a 3")) + 40);
        Combo1_[n]->setVisible(false);
        q->addWidget(Option2_[n], n, 0);
        q->addWidget(Label1_[n], n, 1);
        q->addWidget(Combo1_[n], n, 2, Qt::AlignLeft);
    }
    Filas_Preguntas(radios, Option2_, Combo1_);
    // Reserves the width of a radio even when the radios are hidden, so the question texts do not
    // shift sideways between arrangements.
    q->setColumnMinimumWidth(0, Option2_[0]->sizeHint().width());
    q->setColumnStretch(1, 1);
    return preguntas;
}

// Gives an empty code for an index out of range, such as -1, as well as for a slot that received
// no arrangement; Recuperar_Propios relies on this to detect a kept choice that no longer applies.
QString FrmMTPantallaAgrupamiento::Codigo(int indice) const {
    return indice >= 0 && indice < kLugares ? codigos_[static_cast<size_t>(indice)] : QString();
}

// --- load -------------------------------------------------------------------------------------

void FrmMTPantallaAgrupamiento::Cargar_Lugares() {
    // The kept choices, before the restore rebuilds the questions.
    if (Formularios::EstadoPantalla* e = Estado()) {
        guardado_.opcion1 = e->Valor(QStringLiteral("Option1"));
        guardado_.opcion2 = e->Valor(QStringLiteral("_Option2"));
        // The keys count from one while the rows count from zero: row 0 reads "Combo1".
        for (int i = 0; i < kPreguntas; ++i) guardado_.listas[i] = e->Valor(QStringLiteral("Combo%1").arg(i + 1));
    }
    Cargar_Agrupamientos();
}

void FrmMTPantallaAgrupamiento::Cargar_Agrupamientos() {
    QButtonGroup* opciones = Opciones(QStringLiteral("Option1"));
    // The slot count is passed as the limit because n indexes the fixed arrays below directly.
    const auto filas = agrupamiento::Leer_Agrupamientos(Calculos::MT().strNumeroCalculoMT, kLugares);
    for (int n = 0; n < static_cast<int>(filas.size()); ++n) {
        const agrupamiento::Agrupamiento& a = filas[static_cast<size_t>(n)];
        codigos_[static_cast<size_t>(n)] = a.codigo;
        if (QAbstractButton* o = opciones->button(n)) {
            o->setText(a.codigo);
            o->setEnabled(true);
        }
        QPixmap p = Imagen_Programa(a.imagen.value_or(QStringLiteral("agr_Error.jpg")));
        // A named picture that is not there shows the missing-picture one.
        if (p.isNull()) p = Imagen_Programa(QStringLiteral("agr_Error.jpg"));
        Picture1_[n]->setIcon(QIcon(p));
        // If the missing-picture image cannot be loaded either, the button shows the arrangement
        // code as text, so the slot can still be told apart.
        Picture1_[n]->setText(p.isNull() ? a.codigo : QString());
        Picture1_[n]->setToolButtonStyle(p.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
        Picture1_[n]->setEnabled(true);
        Text1_[n]->setText(a.descripcion);
        Text1_[n]->setEnabled(true);
    }
}

// Returns the rows to their unasked state. It must run before Cargar_Preguntas, which touches just
// the rows it has questions for: going from three questions to one would otherwise leave two old
// rows in place.
void FrmMTPantallaAgrupamiento::Vaciar_Preguntas() {
    QButtonGroup* radios = Opciones(QStringLiteral("Option2"));
    radios->setExclusive(false);
    for (int n = 0; n < kPreguntas; ++n) {
        Option2_[n]->setChecked(false);
        Pedir_Radio(n, false);
        Label1_[n]->clear();
        Combo1_[n]->clear();
        Pedir_Lista(n, false);
    }
    radios->setExclusive(true);
}

// Loads the questions of the checked arrangement and checks the first one that has a radio. If
// questions 0 and 1 both have radios, 0 starts checked and 1 does not.
void FrmMTPantallaAgrupamiento::Cargar_Preguntas() {
    const int elegido = Opcion_Elegida(QStringLiteral("Option1"));
    const QString codigo = Codigo(elegido);
    const std::vector<agrupamiento::Pregunta> lista =
        agrupamiento::Leer_Preguntas(Calculos::MT().strNumeroCalculoMT, codigo, kPreguntas);

    bool primerRadio = true;
    for (int n = 0; n < static_cast<int>(lista.size()); ++n) {
        const agrupamiento::Pregunta& p = lista[n];
        Pedir_Radio(n, p.radio);
        if (p.radio && primerRadio) {
            Option2_[n]->setChecked(true);  // the group keeps the answer at once
            primerRadio = false;
        }
        Label1_[n]->setText(p.texto);
        Cargar_Opciones(n, p.id);
    }
}

void FrmMTPantallaAgrupamiento::Cargar_Opciones(int fila, qint64 idPregunta) {
    const QString codigo = Codigo(Opcion_Elegida(QStringLiteral("Option1")));
    const QStringList respuestas = agrupamiento::Leer_Respuestas(Calculos::MT().strNumeroCalculoMT, codigo, idPregunta);
    // A question without listed answers keeps its text, and its list stays unrequested as
    // Vaciar_Preguntas left it.
    if (respuestas.isEmpty()) return;
    QComboBox* lista = Combo1_[fila];
    lista->clear();
    lista->addItems(respuestas);
    Pedir_Lista(fila, true);
    lista->setCurrentIndex(0);
}

// --- choosing ---------------------------------------------------------------------------------

void FrmMTPantallaAgrupamiento::Picture1_Click(int indice) {
    if (indice < 0 || indice >= kLugares) return;
    elegido_ = indice;
    Mover_Resaltado();
    Elegir_Opcion(QStringLiteral("Option1"), indice);
}

void FrmMTPantallaAgrupamiento::Opcion_Click(const QString& grupo, int indice) {
    (void)indice;
    if (grupo != QLatin1String("Option1")) return;  // an answer radio is only kept
    Vaciar_Preguntas();
    Cargar_Preguntas();
}

void FrmMTPantallaAgrupamiento::Mover_Resaltado() {
    if (shpResaltado_) shpResaltado_->Rodear(Picture1_[elegido_]);
}

// Places the frame again once the dialog is shown, because a button's position is not settled
// until the layout has been applied.
void FrmMTPantallaAgrupamiento::showEvent(QShowEvent* e) {
    PantallaAsistente::showEvent(e);
    Mover_Resaltado();
}

// --- restore ----------------------------------------------------------------------------------

void FrmMTPantallaAgrupamiento::Recuperar_Propios(Caso caso) {
    Formularios::EstadoPantalla* e = Estado();
    switch (caso) {
        case Caso::Defecto:
            if (e && e->bolCargarBD) {
                // A reopened calculation whose dialog was not accepted again.
                Cargar_Datos_Proyecto();
                Revisar_Guardado();
                break;
            }
            elegido_ = 0;
            Mover_Resaltado();
            Elegir_Opcion(QStringLiteral("Option1"), 0);
            break;
        case Caso::Guardado: {
            // A kept slot that holds no arrangement for this calculation
            // number (the method changed since) starts from the first one.
            if (Codigo(guardado_.opcion1).isEmpty()) {
                elegido_ = 0;
                Mover_Resaltado();
                Elegir_Opcion(QStringLiteral("Option1"), 0);
                break;
            }
            // Comes before the answers: choosing the arrangement refills the lists, which would
            // wipe any index restored earlier.
            Picture1_Click(guardado_.opcion1);
            for (int i = 0; i < kPreguntas; ++i) {
                const int l = guardado_.listas[i];
                // A kept index beyond the present answers is ignored: with two answers, a kept 2
                // leaves the first one selected.
                if (l >= 0 && l < Combo1_[i]->count()) Combo1_[i]->setCurrentIndex(l);
            }
            // Comes after the arrangement, so that the kept radio replaces the one
            // Cargar_Preguntas checked by default.
            if (guardado_.opcion2 >= 0 && guardado_.opcion2 < kPreguntas)
                Elegir_Opcion(QStringLiteral("Option2"), guardado_.opcion2);
            break;
        }
        case Caso::Proyecto:
            Revisar_Guardado();
            break;
    }
}

// --- engine -----------------------------------------------------------------------------------

void FrmMTPantallaAgrupamiento::Tomar_Datos() {
    agrupamiento::RespuestasMT r;
    r.numero = Calculos::MT().strNumeroCalculoMT;
    r.codigo = Codigo(Opcion_Elegida(QStringLiteral("Option1")));
    r.radio = Opcion_Elegida(QStringLiteral("Option2"));
    for (size_t i = 0; i < r.listas.size(); ++i) {
        const QComboBox* lista = Combo1_[i];
        // Answers go over as text, not as indexes; a row without a list or a selection leaves its
        // entry as it was initialised.
        if (lista->count() > 0 && lista->currentIndex() >= 0) r.listas[i] = lista->currentText();
    }
    r.primeraPedida = Preguntas_Pedidas().listas[0];
    agrupamiento::Entregar(r, Calculos::MT(), Motor());
}

bool FrmMTPantallaAgrupamiento::Elegir_Radio(int indice) {
    return Elegir_Opcion(QStringLiteral("Option2"), indice);
}

void FrmMTPantallaAgrupamiento::Marcar_Agrupamiento(bool dado) {
    General::MT().bolAgrupamientoMT = dado;
}

// Finds the laying conditions step among the loaded screens and returns its grouping row, or null
// when it is not loaded or is of another type. The row is a member of that screen, so the pointer
// must not outlive it.
AgrupamientoPaso* FrmMTPantallaAgrupamiento::Agrupamiento_Abridor() const {
    auto* paso = dynamic_cast<FrmMTPantalla09*>(asistente::Cargada(kCondiciones));
    return paso ? &paso->Agrupamiento() : nullptr;
}
