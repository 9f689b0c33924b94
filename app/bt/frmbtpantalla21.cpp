/*
 * Runs the grouping dialog, where the user picks a laying method from picture slots and answers
 * the questions that go with it. Opening gives each slot its grouping code, loads the pictures and
 * makes the eligible slots available. Choosing another slot empties the question rows and reads
 * them again from the catalogue for that slot's code. The chosen slot and radio are recorded in
 * the screen's state as they change, and Tomar_Datos takes them from there, with the list texts
 * from the widgets, to hand the grouping to the calculation and the engine. strDesde tells which
 * laying screen the result belongs to.
 */
#include "frmbtpantalla21.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "AccesoBD.h"
#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "Utilidades.h"
#include "agrupamientocatalogo.h"
#include "entregaagrupamiento.h"
#include "frmbtpantallascondiciones.h"
#include "marcoresaltado.h"
#include "rutas.h"

// A method picture of the grouping dialog: the picture scaled into the slot,
// the window colour behind it while the slot is available, the button face
// otherwise. A click on an enabled slot runs `alPulsar`, and so do Space and
// Return while it has the focus: an enabled slot is a Tab stop, marked by a
// dotted frame inside its border while it has the focus.
class MarcoImagen : public QFrame {
public:
    explicit MarcoImagen(QWidget* padre) : QFrame(padre) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        // The height equals the minimum height of the description label, so picture and text line
        // up in their row.
        setFixedSize(112, 87);
        setFocusPolicy(Qt::StrongFocus);
        // Without this the frame would let its parent's background show through, and the colour
        // set by Colorear would not be seen.
        setAutoFillBackground(true);
        Colorear(false);
    }

    // Loads a picture of the folder Img; a file that cannot be loaded leaves
    // the slot empty. The name loaded is kept in the property "imagen".
    void Cargar(const QString& archivo) {
        imagen_ = Imagen_Programa(archivo);
        setProperty("imagen", imagen_.isNull() ? QString() : archivo);
        update();
    }
    bool Tiene_Imagen() const { return !imagen_.isNull(); }

    // Changes the look alone: colour and cursor. Whether the slot reacts depends on its enabled
    // state, which Habilitar_Lugar sets separately.
    void Colorear(bool disponible) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, palette().color(disponible ? QPalette::Base : QPalette::Button));
        setPalette(pal);
        setCursor(disponible ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    // May be left empty; the key and mouse handlers test it before calling.
    std::function<void()> alPulsar;

protected:
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        QPainter p(this);
        // The extra pixel keeps picture and focus mark clear of the border. With the one-pixel
        // frame, 112 by 87 leaves a content of 110 by 85 and an area of 108 by 83.
        const QRect area = contentsRect().adjusted(1, 1, -1, -1);
        if (!imagen_.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // The larger scale that still fits is used, so nothing is cropped or distorted. A 400
            // by 300 picture in the 108 by 83 area becomes 108 by 81, and centring it leaves a
            // pixel of background above and below.
            QSize tam = imagen_.deviceIndependentSize().toSize().scaled(area.size(), Qt::KeepAspectRatio);
            QRect destino(QPoint(0, 0), tam);
            destino.moveCenter(area.center());
            p.drawPixmap(destino, imagen_);
        }
        if (hasFocus()) {
            // A dotted frame over the picture's edge, as the buttons mark
            // theirs: dark, with a light line under it for dark pictures.
            p.setBrush(Qt::NoBrush);
            // A rectangle drawn with a one-pixel pen covers one pixel more than its width and
            // height, so it is made smaller to stay inside the area.
            const QRect marco = area.adjusted(0, 0, -1, -1);
            p.setPen(QPen(Qt::white, 1));
            p.drawRect(marco);
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(marco);
        }
    }
    void focusInEvent(QFocusEvent* e) override {
        QFrame::focusInEvent(e);
        update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QFrame::focusOutEvent(e);
        update();
    }
    void keyPressEvent(QKeyEvent* e) override {
        // The keypad modifier is masked out so that Enter on the numeric keypad counts too. With
        // Ctrl, Alt or Shift held the key goes to the base class instead.
        const bool elegir = e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (elegir && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (isEnabled() && alPulsar) alPulsar();
            // Accepting the event ends it here; otherwise the same key press would travel on to
            // the parent widget.
            e->accept();
            return;
        }
        QFrame::keyPressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The button must be released inside the slot, so dragging the pointer out before letting
        // go cancels the choice.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && isEnabled() && alPulsar)
            alPulsar();
        QFrame::mouseReleaseEvent(e);
    }

private:
    QPixmap imagen_;
};

namespace {

const QString kNombre = QStringLiteral("frmBTPantalla21");
const QString kAire = QStringLiteral("frmBTPantalla19");
const QString kEnterrado = QStringLiteral("frmBTPantalla20");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmBTPantalla21; });

// Builds the object name of one element of a control group: "Picture1" and 2 give "Picture1(2)".
QString Elemento(const char* control, int indice) {
    return QString::fromLatin1(control) + u'(' + QString::number(indice) + u')';
}

}  // namespace

// The value sits in the screen's registered object, not in the window, so it can be reached
// without an instance. "Tipo1" stands for the screen of cables in air; other values are treated as
// buried cables.
QString& FrmBTPantalla21::strDesde() {
    return asistente::Objeto_Pantalla(kNombre).strDesde;
}

// One array shared by all instances and kept until the program ends. It is filled when
// intAgrupamientoMultiple is not zero; in the other mode its contents may date from an earlier
// opening, so readers must test the mode first.
std::array<QString, FrmBTPantalla21::kLugares>& FrmBTPantalla21::strNumeroCalculoImagen() {
    static std::array<QString, kLugares> numeros;
    return numeros;
}

// --- building the window --------------------------------------------------------------------------

FrmBTPantalla21::FrmBTPantalla21()
    : DialogoAgrupamiento({kNombre, Nivel::BT, Tipo::Dialogo, QStringLiteral("Agrupamiento"),
                           /*guardarAlSalir=*/true, /*tomarAntesDeGuardar=*/true}) {
    (void)registrada;
    QWidget* c = Contenido();
    // Must come before the layout lines below, because it creates the Frame1_ they add.
    BuildMethodSlots(c);
    QGridLayout* preguntas = BuildQuestionRows(c);

    Disposicion()->addWidget(Frame1_);
    Disposicion()->addLayout(preguntas);
    Disposicion()->addStretch(1);
}

// The six method pictures, three down each column, each with its description
// to its right, and the hidden option of each slot's grouping code.
void FrmBTPantalla21::BuildMethodSlots(QWidget* c) {
    Frame1_ = new QGroupBox(c);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(Frame1_);
    g->setContentsMargins(10, 10, 10, 10);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(10);
    Option1_ = new QButtonGroup(this);
    Option1_->setObjectName(QStringLiteral("Option1"));
    for (int i = 0; i < kLugares; ++i) {
        auto* pic = new MarcoImagen(Frame1_);
        pic->setObjectName(Elemento("Picture1", i));
        // Slots start disabled and become available through Habilitar_Lugar, once the calculation
        // number is known.
        pic->setEnabled(false);
        pic->alPulsar = [this, i] { Picture1_Click(i); };
        Picture1_[static_cast<size_t>(i)] = pic;

        auto* texto = new QLabel(Frame1_);
        texto->setObjectName(Elemento("Text1", i));
        texto->setWordWrap(true);
        texto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        texto->setMinimumWidth(170);
        texto->setMinimumHeight(87);
        texto->setEnabled(false);
        Text1_[static_cast<size_t>(i)] = texto;

        // Slots run down the first column and then the second, and each takes two grid columns,
        // picture and text. Slot 4 gets row 1 and column 2, with its text in column 3.
        const int fila = i % 3;
        const int columna = (i / 3) * 2;
        g->addWidget(pic, fila, columna, Qt::AlignTop);
        g->addWidget(texto, fila, columna + 1);

        // The grouping code of each slot, on a hidden option.
        auto* opcion = new QRadioButton(Frame1_);
        opcion->setObjectName(Elemento("Option1", i));
        opcion->setEnabled(false);
        opcion->hide();
        // The button id is the slot number, so checkedId() of this hidden group tells which slot
        // is chosen.
        Option1_->addButton(opcion, i);
        Opciones1_[static_cast<size_t>(i)] = opcion;
    }
    // The first slot counts as chosen from the start. No handler is connected to this group, so
    // checking an option loads no questions; Option1_Click has to be called for that.
    Opciones1_[0]->setChecked(true);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    shpResaltado_ = new MarcoResaltado(Frame1_, 4);
}

// The four question rows: radio, question, answers.
QGridLayout* FrmBTPantalla21::BuildQuestionRows(QWidget* c) {
    auto* preguntas = new QGridLayout;
    preguntas->setContentsMargins(10, 4, 10, 4);
    preguntas->setHorizontalSpacing(8);
    preguntas->setVerticalSpacing(4);
    Option2_ = new QButtonGroup(this);
    Option2_->setObjectName(QStringLiteral("Option2"));
    for (int i = 0; i < kPreguntas; ++i) {
        auto* radio = new QRadioButton(c);
        radio->setObjectName(Elemento("Option2", i));
        radio->hide();
        Option2_->addButton(radio, i);
        Opciones2_[static_cast<size_t>(i)] = radio;

        auto* label = new QLabel(c);
        label->setObjectName(Elemento("Label1", i));
        label->setWordWrap(true);
        Label1_[static_cast<size_t>(i)] = label;

        auto* combo = new QComboBox(c);
        combo->setObjectName(Elemento("Combo1", i));
        combo->setEditable(false);
        // Leaves room for a number such as "0,125" plus the arrow and margins, even while the list
        // is empty.
        combo->setMinimumWidth(combo->fontMetrics().horizontalAdvance(QStringLiteral("0,125")) + 50);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        combo->hide();
        Combo1_[static_cast<size_t>(i)] = combo;

        preguntas->addWidget(radio, i, 0);
        preguntas->addWidget(label, i, 1);
        preguntas->addWidget(combo, i, 2);
        // Keeps the row as tall as its list, so the window does not jump when lists are shown or
        // hidden; the minimum width of the radio column below does the same sideways.
        preguntas->setRowMinimumHeight(i, combo->sizeHint().height());
    }
    preguntas->setColumnMinimumWidth(0, Opciones2_[0]->sizeHint().width());
    preguntas->setColumnStretch(1, 1);
    // A change of radio signals twice, once for the one going off and once for the one coming on.
    // Recording the latter alone also keeps the clearing in Option1_Click from being stored as a
    // choice.
    connect(Option2_, &QButtonGroup::idToggled, this, [this](int id, bool marcado) {
        if (marcado) Option2_Click(id);
    });
    Filas_Preguntas(Option2_, Opciones2_, Combo1_);
    return preguntas;
}

// Also answers false for an index out of range, such as a kept -1, so callers can pass a stored
// value directly.
bool FrmBTPantalla21::Lugar_Disponible(int Index) const {
    return Index >= 0 && Index < kLugares && disponible_[static_cast<size_t>(Index)];
}

void FrmBTPantalla21::Habilitar_Lugar(int Index) {
    if (Index < 0 || Index >= kLugares) return;
    const auto i = static_cast<size_t>(Index);
    disponible_[i] = true;
    Picture1_[i]->Colorear(true);
    Picture1_[i]->setEnabled(true);
    Text1_[i]->setEnabled(true);
}

// --- opening ----------------------------------------------------------------------------------------

void FrmBTPantalla21::Cargar_Lugares() {
    // Codes come first, then pictures, then availability. Slot 0 is made available whatever the
    // catalogue returned, so the restore can fall back on it. For number 4.9 with multiple
    // grouping slots 0 and 1 are open; for 4.4 in single mode it is slot 0 alone.
    auto& g = General::BT();
    if (g.intAgrupamientoMultiple != 0)
        Cargar_Agrupamientos_Multiple();
    else
        Cargar_Agrupamientos();

    Cargar_Imagenes();

    Habilitar_Lugar(0);
    // The second slot (method E of a cable tray) only where the dialog
    // settles the method.
    if (Calculos::BT().strNumeroCalculoBT == QLatin1String("4.9") && g.intAgrupamientoMultiple != 0) Habilitar_Lugar(1);
}

void FrmBTPantalla21::Cargar_Agrupamientos() {
    // kLugares limits the rows read, and the loop relies on it, since it uses the row number as an
    // index into the slot arrays. Slots beyond the rows keep an empty code.
    const auto filas = agrupamiento::Leer_Agrupamientos(Calculos::BT().strNumeroCalculoBT, kLugares);
    for (size_t n = 0; n < filas.size(); ++n) {
        codigos_[n] = filas[n].codigo;
        Opciones1_[n]->setText(filas[n].codigo);
        Opciones1_[n]->setEnabled(true);
    }
}

void FrmBTPantalla21::Cargar_Agrupamientos_Multiple() {
    // The slots' calculation numbers are those of this opening only.
    auto& numeros = strNumeroCalculoImagen();
    numeros.fill(QString());
    const auto filas = agrupamiento::Leer_Agrupamientos(Calculos::BT().strNumeroCalculoBT, kLugares);
    for (int n = 0; n < static_cast<int>(filas.size()); ++n) {
        const QString& codigo = filas[static_cast<size_t>(n)].codigo;
        const QString& numero = filas[static_cast<size_t>(n)].numero;
        const bool bandeja = numero == QLatin1String("4.9");
        const auto i = static_cast<size_t>(n);
        codigos_[i] = codigo;
        Opciones1_[i]->setText(codigo);
        Opciones1_[i]->setEnabled(true);
        // Opens the slot of the row itself. The extra slot of a cable tray gets its code and
        // number below, but Cargar_Lugares decides whether it can be chosen.
        Habilitar_Lugar(n);
        // Kept for each slot because Numero_Preguntas and Tomar_Datos need the number of the
        // chosen slot, not that of the calculation.
        numeros[i] = numero;
        // A cable tray shows its grouping twice: method C and method E.
        if (bandeja && n + 1 < kLugares) {
            codigos_[i + 1] = codigo;
            Opciones1_[i + 1]->setText(codigo);
            Opciones1_[i + 1]->setEnabled(true);
            numeros[i + 1] = numero;
        }
    }
}

// The calculation number selects the family and the number of cores the variant: 4.5 with four
// cores shows "MetodoD_Tripolar.jpg" in slot 0. A combination without a branch, such as 4.7 with
// one core, adds nothing, and the slot stays without picture and text.
void FrmBTPantalla21::Cargar_Imagenes() {
    struct Imagen {
        int lugar;
        const char* archivo;
        QString descripcion;
    };
    const auto& v = Calculos::BT();
    const QString& numero = v.strNumeroCalculoBT;
    const int nucleos = v.intFasesCableBT;
    const bool multiple = General::BT().intAgrupamientoMultiple != 0;
    const QString caño = QStringLiteral("Método B1 y B2 - Caño embutido en pared o caño a la vista - Un Cable ");
    const QString bandejaC = QStringLiteral("Método C - Bandeja no Perforada o de fondo sólido - ");
    const QString bandejaE = QStringLiteral(
        "Método E - Bandeja perforada sin tapa con 30% de agujeros o bandeja perforada tipo escalera con 90% de "
        "superficie descubierta - ");
    std::vector<Imagen> imagenes;
    if (numero == QLatin1String("4.4")) {
        if (nucleos == 1)
            imagenes.push_back(
                {0, "MetodoDUnipolar.jpg", QStringLiteral("Método D - Directamente Enterrados - Un Cable Unipolar")});
        else if (nucleos == 2)
            imagenes.push_back(
                {0, "MetodoDBipolar.jpg", QStringLiteral("Método D - Directamente Enterrados - Un Cable Bipolar")});
        else
            imagenes.push_back({0, "MetodoDTripolar.jpg",
                                QStringLiteral("Método D - Directamente Enterrados - Un Cable Tripolar o Tetrapolar")});
    } else if (numero == QLatin1String("4.5")) {
        if (nucleos == 1 || nucleos == 2)
            imagenes.push_back(
                {0, "MetodoD_Bipolar.jpg", QStringLiteral("Método D - Caño Enterrado - Un Cable Bipolar")});
        else if (nucleos >= 3)
            imagenes.push_back({0, "MetodoD_Tripolar.jpg",
                                QStringLiteral("Método D - Caño Enterrado - Un Cable Tripolar o Tetrapolar")});
    } else if (numero == QLatin1String("4.6")) {
        const QString& a = v.strAlimentacionBT;
        // Both two-wire supplies share the single-phase picture. Picture and text are chosen
        // independently: CA2C with a one-core cable gives "Monofasico.jpg" and a description
        // ending in "Unipolar".
        const bool monofasico = a == QLatin1String("CA2C") || a == QLatin1String("CC2C");
        const QString tipo = nucleos == 1   ? QStringLiteral("Unipolar")
                             : nucleos == 2 ? QStringLiteral("Bipolar")
                                            : QStringLiteral("Tripolar o Tetrapolar");
        imagenes.push_back({0, monofasico ? "Monofasico.jpg" : "Trifasico.jpg", caño + tipo});
    } else if (numero == QLatin1String("4.7")) {
        if (nucleos == 2)
            imagenes.push_back({0, "MetodoBBipolar.jpg", caño + QStringLiteral("Bipolar")});
        else if (nucleos >= 3)
            imagenes.push_back({0, "MetodoBTripolar.jpg", caño + QStringLiteral("Tripolar o Tetrapolar")});
    } else if (numero == QLatin1String("4.9")) {
        // In both branches method E must be added last, because the pop_back() after them removes
        // the final entry when there is no multiple grouping.
        if (nucleos == 1 || nucleos == 2) {
            imagenes.push_back({0, "MetodoCBipolar.jpg",
                                bandejaC + QStringLiteral("Un cable multipolar o cables unipolares en contacto")});
            imagenes.push_back({1, "MetodoEBipolar.jpg", bandejaE + QStringLiteral("Un Cable Bipolar")});
        } else {
            imagenes.push_back({0, "MetodoCTripolar.jpg",
                                bandejaC + QStringLiteral("Un Cable Tripolar o Tetrapolar o Tres Cables Unipolares")});
            imagenes.push_back({1, "MetodoETripolar.jpg", bandejaE + QStringLiteral("Un Cable Tripolar o Tetrapolar")});
        }
        // Cables laid on the floor have one method only: no method E picture.
        if (!multiple) imagenes.pop_back();
    }
    // The description is set even if the picture file cannot be loaded, so the slot can still be
    // recognised by its text.
    for (const Imagen& im : imagenes) {
        const auto i = static_cast<size_t>(im.lugar);
        Picture1_[i]->Cargar(QString::fromLatin1(im.archivo));
        Text1_[i]->setText(im.descripcion);
    }
}

// --- slots and questions ---------------------------------------------------------------------------

void FrmBTPantalla21::Colocar_Resaltado() {
    // An index out of range is moved to the nearest slot: -1 marks slot 0, and kLugares marks the
    // last one.
    shpResaltado_->Rodear(Picture1_[static_cast<size_t>(std::clamp(resaltado_, 0, kLugares - 1))]);
}

// The layout may give the slots their final place only when the window is shown, so the highlight
// set during the restore is placed again here.
void FrmBTPantalla21::showEvent(QShowEvent* evento) {
    PantallaAsistente::showEvent(evento);
    Colocar_Resaltado();
}

void FrmBTPantalla21::Picture1_Click(int Index) {
    if (!Lugar_Disponible(Index)) return;
    // Going through Elegir_Lugar in this case would empty the questions and set every list back to
    // its first answer.
    if (Opciones1_[static_cast<size_t>(Index)]->isChecked()) {
        // The slot already chosen keeps its answers.
        resaltado_ = Index;
        Colocar_Resaltado();
        if (Formularios::EstadoPantalla* e = Estado()) e->Asignar(QStringLiteral("Option1"), Index);
        return;
    }
    Elegir_Lugar(Index);
}

// Tests the range but not the availability; Picture1_Click and the restore check that before they
// call.
void FrmBTPantalla21::Elegir_Lugar(int Index) {
    if (Index < 0 || Index >= kLugares) return;
    resaltado_ = Index;
    Colocar_Resaltado();
    if (Formularios::EstadoPantalla* e = Estado()) e->Asignar(QStringLiteral("Option1"), Index);
    // Must come before Option1_Click: the questions are read for the checked option, so in the
    // reverse order those of the previous slot would be loaded.
    Opciones1_[static_cast<size_t>(Index)]->setChecked(true);
    Option1_Click(Index);
}

void FrmBTPantalla21::Option1_Click(int Index) {
    if (Index < 0 || Index >= kLugares) return;
    if (Formularios::EstadoPantalla* e = Estado()) e->Asignar(QStringLiteral("Option1"), Index);
    // Every question row is emptied and hidden.
    Option2_->setExclusive(false);
    // An exclusive group does not let its checked radio be switched off, so exclusivity is lifted
    // for this loop and set again before the new questions choose their default.
    for (int i = 0; i < kPreguntas; ++i) {
        Opciones2_[static_cast<size_t>(i)]->setChecked(false);
        Pedir_Radio(i, false);
    }
    Option2_->setExclusive(true);
    for (QLabel* l : Label1_) {
        l->clear();
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, palette().color(QPalette::Dark));
        l->setPalette(pal);
    }
    for (int i = 0; i < kPreguntas; ++i) {
        QComboBox* c = Combo1_[static_cast<size_t>(i)];
        c->clear();
        Deshabilitar_Combo(c);
        Pedir_Lista(i, false);
    }
    Cargar_Preguntas();
}

// Each slot can belong to a different calculation number in multiple grouping, so the number
// follows the checked slot there. With no slot checked it is empty.
QString FrmBTPantalla21::Numero_Preguntas() const {
    if (General::BT().intAgrupamientoMultiple == 0) return Calculos::BT().strNumeroCalculoBT;
    const int lugar = Option1_->checkedId();
    return lugar >= 0 && lugar < kLugares ? strNumeroCalculoImagen()[static_cast<size_t>(lugar)] : QString();
}

void FrmBTPantalla21::Cargar_Preguntas() {
    const int lugar = Option1_->checkedId();
    const QString codigo = lugar >= 0 ? codigos_[static_cast<size_t>(lugar)] : QString();
    const std::vector<agrupamiento::Pregunta> filas =
        agrupamiento::Leer_Preguntas(Numero_Preguntas(), codigo, kPreguntas);

    bool primerRadio = true;
    // The position in the catalogue's result decides the row on screen; the question's own id is
    // used just to look up its answers.
    for (size_t i = 0; i < filas.size(); ++i) {
        QLabel* l = Label1_[i];
        l->clear();
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, palette().color(QPalette::ButtonText));
        l->setPalette(pal);
        if (filas[i].radio) {
            Pedir_Radio(static_cast<int>(i), true);
            // With rows of which the second and third have a radio, the second one, index 1, is
            // checked and recorded, and the third stays off.
            if (primerRadio) {
                // The first radio is the default laying mode (recorded by its
                // toggle handler).
                Opciones2_[i]->setChecked(true);
                primerRadio = false;
            }
        }
        l->setText(filas[i].texto);
        Cargar_Opciones(static_cast<int>(i), filas[i].id);
    }
}

void FrmBTPantalla21::Cargar_Opciones(int fila, qint64 pregunta) {
    if (fila < 0 || fila >= kPreguntas) return;
    const int lugar = Option1_->checkedId();
    const QString codigo = lugar >= 0 ? codigos_[static_cast<size_t>(lugar)] : QString();
    const QStringList respuestas = agrupamiento::Leer_Respuestas(Numero_Preguntas(), codigo, pregunta);
    if (respuestas.isEmpty()) return;  // the list stays empty and hidden

    QComboBox* c = Combo1_[static_cast<size_t>(fila)];
    c->clear();
    Habilitar_Combo(c);
    Pedir_Lista(fila, true);
    c->addItems(respuestas);
    // The first answer stands as the default until the restore or the user picks another.
    c->setCurrentIndex(0);
}

// The key carries a leading underscore, unlike the name of the button group; the restore and
// Tomar_Datos read this same key.
void FrmBTPantalla21::Option2_Click(int Index) {
    if (Formularios::EstadoPantalla* e = Estado()) e->Asignar(QStringLiteral("_Option2"), Index);
}

// Returns false and leaves the default radio in place when the index is out of range or its row
// has no radio for the current questions.
bool FrmBTPantalla21::Elegir_Radio(int Index) {
    if (Index < 0 || Index >= kPreguntas) return false;
    // Only a radio of the questions asked can be the laying mode.
    if (!Preguntas_Pedidas().radios[static_cast<size_t>(Index)]) return false;
    Opciones2_[static_cast<size_t>(Index)]->setChecked(true);
    // Checking a radio that is already on sends no signal, so the choice is recorded explicitly.
    Option2_Click(Index);
    return true;
}

// --- restore ------------------------------------------------------------------------------------------

void FrmBTPantalla21::Recuperar_Propios(Caso caso) {
    Formularios::EstadoPantalla* e = Estado();
    if (!e) return;
    switch (caso) {
        case Caso::Defecto:
            // A calling screen that restored itself from the project asks for
            // the saved rows although the dialog was not visited yet.
            if (e->bolCargarBD) {
                Cargar_Datos_Proyecto();
                // If the saved rows chose no slot, the questions of the first one are loaded, so
                // the dialog does not open with empty rows.
                if (!Lugar_Elegido()) Option1_Click(0);
                Revisar_Guardado();
            } else {
                Option1_Click(0);
            }
            break;
        case Caso::Proyecto:
            if (!Lugar_Elegido()) Option1_Click(0);
            Revisar_Guardado();
            break;
        case Caso::Guardado: {
            // The kept radio is read first: rebuilding the questions records
            // the default radio.
            const int radio = e->Valor(QStringLiteral("_Option2"));
            int lugar = e->Valor(QStringLiteral("Option1"));
            // The calculation may have changed since the choice was kept: slot 1 of a cable tray
            // is not available for buried cables, so slot 0 is taken.
            if (!Lugar_Disponible(lugar)) lugar = 0;
            Elegir_Lugar(lugar);
            for (int i = 0; i < kPreguntas; ++i) {
                QComboBox* c = Combo1_[static_cast<size_t>(i)];
                // The keys count from 1, so row 0 is kept under "Combo1". The lists must already
                // have been filled by Elegir_Lugar; an index that no longer fits is ignored and
                // the first answer stays.
                const int indice = e->Valor(QStringLiteral("Combo%1").arg(i + 1));
                if (indice >= 0 && indice < c->count()) c->setCurrentIndex(indice);
            }
            // Comes after Elegir_Lugar, which checks and records the default radio and would
            // otherwise replace the kept one.
            Elegir_Radio(radio);
            break;
        }
    }
}

// --- the opener and the engine ----------------------------------------------------------------------------

void FrmBTPantalla21::Marcar_Agrupamiento(bool dado) {
    auto& g = General::BT();
    if (!dado) {
        g.bolAgrupamientoTipo1BT = false;
        g.bolAgrupamientoTipo2BT = false;
    } else if (strDesde() == QLatin1String("Tipo1")) {
        g.bolAgrupamientoTipo1BT = true;
    } else {
        g.bolAgrupamientoTipo2BT = true;
    }
}

// Returns null when the laying screen is not loaded or is of another class, so callers must test
// the result.
AgrupamientoPaso* FrmBTPantalla21::Agrupamiento_Abridor() const {
    auto* paso = dynamic_cast<FrmBTPantallaCondiciones*>(
        asistente::Cargada(strDesde() == QLatin1String("Tipo1") ? kAire : kEnterrado));
    return paso ? &paso->Agrupamiento() : nullptr;
}

// Without a screen state nothing is handed over and the previous grouping values stay.
void FrmBTPantalla21::Tomar_Datos() {
    Formularios::EstadoPantalla* e = Estado();
    if (!e) return;
    auto& v = Calculos::BT();
    _Cls_Calc* m = Motor();
    agrupamiento::RespuestasBT r;
    r.lugar = e->Valor(QStringLiteral("Option1"));
    r.radio = e->Valor(QStringLiteral("_Option2"));
    r.multiple = General::BT().intAgrupamientoMultiple != 0;
    // The slot comes from the stored state, so it is checked before it indexes the arrays; out of
    // range, the code stays empty, and in multiple grouping the number does too.
    const bool enLugar = r.lugar >= 0 && r.lugar < kLugares;
    if (!r.multiple)
        r.numero = v.strNumeroCalculoBT;
    else if (enLugar)
        r.numero = strNumeroCalculoImagen()[static_cast<size_t>(r.lugar)];
    if (enLugar) r.codigo = codigos_[static_cast<size_t>(r.lugar)];
    r.primera = Combo1_[0]->currentText();
    // The separation is the answer on the row of the chosen laying mode: radio 2 takes the text of
    // Combo1_[2]. Without a recorded radio it stays empty, while the first answer is taken from
    // row 0 in every case.
    if (r.radio >= 0 && r.radio < kPreguntas) r.separacion = Combo1_[static_cast<size_t>(r.radio)]->currentText();
    agrupamiento::Entregar(r, v, m);

    // The laying arrangement of the cable's rows for the method.
    v.intFormaAgrupamientoBT =
        General::Obtener_Forma_Agrupamiento(v.strCableBT, QStringLiteral("B-") + v.strUtilizacionBT);
    // The arrangement is already stored in the calculation values, so it is kept even when there
    // is no engine to receive it.
    if (m) m->put_Disposicion(v.intFormaAgrupamientoBT);
}
