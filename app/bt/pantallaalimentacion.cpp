/*
 * Builds the supply screen of the calculation wizard and turns its option buttons and number boxes
 * into one record, registro_. The constructor creates the frames from the profile, Preparar fills
 * the lists and disables the boxes that depend on an option, and Opcion_Click records a choice and
 * opens or closes its box. What registro_ reports as asked then decides which boxes are compared,
 * blanked and stored. Six fields run through it all in the order of the Campo enumeration, and the
 * arrays of controls, texts, messages and stored members must keep that order.
 */
#include "pantallaalimentacion.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <array>
#include <iterator>

#include "General.h"
#include "Mensajes.h"
#include "Utilidades.h"
#include "botonimagen.h"
#include "camposnumericos.h"
#include "controles.h"
#include "imgayuda.h"
#include "modcontexthelp.h"

namespace {

using controls::Named_Frame;
using controls::Named_Label;
using controls::Number_Box;

// Line break inside a message: line feed, then carriage return.
const QString kSalto = QStringLiteral("\n\r");

// Help topics of the supply screen.
constexpr int kGrupoAyuda = ayuda::kAlimentacion;

// Fixed lists of the three current boxes, kA.
const double kCapacidades[] = {1.5, 3, 4.5, 6, 10, 15, 25, 36, 45, 70, 150};
// Suggestions rather than limits: the lists are editable, and the check works on the text, whether
// picked or typed. The count comes from std::size, so an entry can be added here alone.
const double kTrifasicas[] = {0.5, 1.5, 3, 4.5, 6, 10, 15, 18, 25, 36, 45, 70, 150};
const double kMonofasicas[] = {0.1, 0.5, 1.5, 2, 3, 4.5, 6, 10, 15, 18, 25, 36, 45, 70, 150};

using General::Numero;

// The widest number an entry box of the screen shows.
const QString kMuestra = QStringLiteral("00000,000");

// NoInsert keeps a typed value out of the entries, so the list stays as loaded. The width is fixed
// from a sample text plus 44 pixels and does not change with the entries.
QComboBox* Lista_Editable(const QString& nombre, QWidget* padre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->lineEdit()->setAlignment(Qt::AlignRight);
    c->setFixedWidth(c->fontMetrics().horizontalAdvance(QStringLiteral("0000,000")) + 44);
    return c;
}

}  // namespace

// perfil_ is set before the body runs, because the builders read their texts and choices from it.
// The frames are stacked in the order of the loop, and the final stretch keeps them together at
// the top.
PantallaAlimentacion::PantallaAlimentacion(Ficha ficha, Perfil perfil)
    : PantallaAsistente(std::move(ficha)), perfil_(std::move(perfil)) {
    QWidget* c = Contenido();
    Disposicion()->setSpacing(2);
    QGroupBox* Frame1 = Crear_Tension(c);
    Frame2_ = Crear_Neutro(c);
    QGroupBox* Frame3 = Crear_Proteccion(c);
    QGroupBox* Frame4 = Crear_Nominal_Y_Capacidad(c);
    const ShortCircuitNames trifasica{.frame = QStringLiteral("Frame5"),
                                      .title = QStringLiteral("Corriente de cortocircuito trifásico de la red"),
                                      .options = QStringLiteral("Option4"),
                                      .list = QStringLiteral("Combo2"),
                                      .unit = QStringLiteral("Label7"),
                                      .help = 2};
    const ShortCircuitNames monofasica{.frame = QStringLiteral("Frame6"),
                                       .title = QStringLiteral("Corriente de cortocircuito monofásico de la red"),
                                       .options = QStringLiteral("Option5"),
                                       .list = QStringLiteral("Combo3"),
                                       .unit = QStringLiteral("Label8"),
                                       .help = 3};
    Frame5_ = Build_Short_Circuit(c, trifasica, Combo2_, Label7_);
    Frame6_ = Build_Short_Circuit(c, monofasica, Combo3_, Label8_);
    QGroupBox* Frame7 = Crear_Tiempo(c);
    for (QGroupBox* f : {Frame1, Frame2_, Frame3, Frame4, Frame5_, Frame6_, Frame7}) Disposicion()->addWidget(f);
    Disposicion()->addStretch(1);
    // Last, because it hands over the boxes that the builders above have created.
    Preparar_Campos_Numericos();
}

// Choice number 5 of the profile's voltages must be the one for a typed voltage, since
// Opcion_Click enables Text1_ on that index alone.
QGroupBox* PantallaAlimentacion::Crear_Tension(QWidget* c) {
    auto* Frame1 = Named_Frame(QStringLiteral("Frame1"), QStringLiteral("Tensión de red - Tensión de línea (V.)"), c);
    auto* h1 = new QHBoxLayout(Frame1);
    h1->setContentsMargins(8, 2, 8, 4);
    Crear_Opciones(QStringLiteral("Option1"), perfil_.tensiones, Frame1, h1);
    Text1_ = Number_Box(QStringLiteral("Text1"), Frame1, kMuestra, 8);
    h1->addWidget(Text1_);
    h1->addStretch(1);
    h1->addWidget(Crear_ImgHelp(kGrupoAyuda, 5, Frame1));
    return Frame1;
}

QGroupBox* PantallaAlimentacion::Crear_Neutro(QWidget* c) {
    auto* Frame2 = Named_Frame(QStringLiteral("Frame2"), QStringLiteral("Sistema de neutro"), c);
    auto* h2 = new QHBoxLayout(Frame2);
    h2->setContentsMargins(8, 2, 8, 4);
    Crear_Opciones(QStringLiteral("Option2"),
                   {QStringLiteral("TT puesto a tierra"), QStringLiteral("IT neutro aislado")}, Frame2, h2);
    h2->addStretch(1);
    h2->addWidget(Crear_ImgHelp(kGrupoAyuda, 6, Frame2));
    return Frame2;
}

QGroupBox* PantallaAlimentacion::Crear_Proteccion(QWidget* c) {
    auto* Frame3 = Named_Frame(QStringLiteral("Frame3"), QStringLiteral("Tipo de protección"), c);
    auto* h3 = new QHBoxLayout(Frame3);
    h3->setContentsMargins(8, 2, 8, 4);
    Crear_Opciones(QStringLiteral("Option3"), perfil_.protecciones, Frame3, h3);
    h3->addStretch(1);
    h3->addWidget(Crear_ImgHelp(kGrupoAyuda, 7, Frame3));
    return Frame3;
}

QGroupBox* PantallaAlimentacion::Crear_Nominal_Y_Capacidad(QWidget* c) {
    auto* Frame4 = Named_Frame(QStringLiteral("Frame4"), QString(), c);
    auto* g4 = new QGridLayout(Frame4);
    g4->setContentsMargins(8, 4, 8, 4);
    g4->setVerticalSpacing(2);
    auto* Label2 =
        Named_Label(QStringLiteral("Label2(0)"), QStringLiteral("Corriente nominal de la protección"), Frame4);
    Text2_ = Number_Box(QStringLiteral("Text2"), Frame4, kMuestra);
    g4->addWidget(Label2, 0, 0);
    g4->addWidget(Text2_, 0, 1);
    g4->addWidget(Named_Label(QStringLiteral("Label9"), QStringLiteral("A"), Frame4), 0, 2);
    g4->addWidget(Crear_ImgHelp(kGrupoAyuda, 1, Frame4), 0, 4);
    Label4_ = Named_Label(QStringLiteral("Label4"), perfil_.textoCapacidad, Frame4);
    Combo1_ = Lista_Editable(QStringLiteral("Combo1"), Frame4);
    Label6_ = Named_Label(QStringLiteral("Label6"), QStringLiteral("kA"), Frame4);
    g4->addWidget(Label4_, 1, 0);
    g4->addWidget(Combo1_, 1, 1);
    g4->addWidget(Label6_, 1, 2);
    g4->addWidget(Crear_ImgHelp(kGrupoAyuda, 8, Frame4), 1, 4);
    // The empty column 3 takes the spare width, which pushes the help buttons in column 4 to the
    // right edge.
    g4->setColumnStretch(3, 1);
    Label2->setBuddy(Text2_);
    Label4_->setBuddy(Combo1_);
    return Frame4;
}

QGroupBox* PantallaAlimentacion::Build_Short_Circuit(QWidget* c, const ShortCircuitNames& nombres, QComboBox*& lista,
                                                     QLabel*& unidad) {
    auto* marco = Named_Frame(nombres.frame, nombres.title, c);
    auto* h = new QHBoxLayout(marco);
    h->setContentsMargins(8, 2, 8, 4);
    // The position is the meaning: 0 is unknown and 1 is a value, and Opcion_Click opens the list
    // on 1.
    Crear_Opciones(nombres.options, {QStringLiteral("Desconocido"), QStringLiteral("Valor")}, marco, h);
    lista = Lista_Editable(nombres.list, marco);
    unidad = Named_Label(nombres.unit, QStringLiteral("kA"), marco);
    h->addWidget(lista);
    h->addWidget(unidad);
    h->addStretch(1);
    h->addWidget(Crear_ImgHelp(kGrupoAyuda, nombres.help, marco));
    return marco;
}

QGroupBox* PantallaAlimentacion::Crear_Tiempo(QWidget* c) {
    auto* Frame7 =
        Named_Frame(QStringLiteral("Frame7"), QStringLiteral("Tiempo de actuación de la protección (ms.)"), c);
    auto* h7 = new QHBoxLayout(Frame7);
    h7->setContentsMargins(8, 2, 8, 4);
    // Positions 0 to 6; the box next to them belongs to the last, so a time inserted before Otro
    // also changes the index tested in Opcion_Click.
    Crear_Opciones(QStringLiteral("Option6"),
                   {QStringLiteral("Desconocido"), QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("200"),
                    QStringLiteral("300"), QStringLiteral("400"), QStringLiteral("Otro")},
                   Frame7, h7);
    Text3_ = Number_Box(QStringLiteral("Text3"), Frame7, kMuestra);
    h7->addWidget(Text3_);
    h7->addStretch(1);
    h7->addWidget(Crear_ImgHelp(kGrupoAyuda, 4, Frame7));
    return Frame7;
}

void PantallaAlimentacion::Preparar_Campos_Numericos() {
    if (perfil_.normalizarTension)
        Campo_Numerico(Text1_, 5);
    else
        campos::Numero_Sin_Normalizar(Text1_, 5, QStringLiteral("####0.00"));  // stays empty on focus
    Campo_Numerico(Text2_, 4);
    Campo_Numerico(Text3_, 4);
    for (QComboBox* combo : {Combo1_, Combo2_, Combo3_}) Campo_Numerico(combo, 3, perfil_.mascaraListas);
}

// Text1_, Text3_ and the two short-circuit lists start disabled and wait for their option. The
// rated current and Combo1_ are not disabled here. The lists are filled before being disabled, so
// any clearing asked for by the profile acts on the filled list.
void PantallaAlimentacion::Preparar() {
    Deshabilitar_Control(Text1_);
    Deshabilitar_Control(Text3_);
    Cargar_Combo(Combo1_, kCapacidades, static_cast<int>(std::size(kCapacidades)));
    Cargar_Combo(Combo2_, kTrifasicas, static_cast<int>(std::size(kTrifasicas)));
    Deshabilitar_Control(Combo2_);
    Cargar_Combo(Combo3_, kMonofasicas, static_cast<int>(std::size(kMonofasicas)));
    Deshabilitar_Control(Combo3_);
}

// Empties the boxes that the present choices do not ask for, so that no leftover text stays in
// them. Each control is either a line edit or a list, so one of the two casts gives null and is
// skipped.
void PantallaAlimentacion::Vaciar_Grises() {
    for (int i = 0; i < alimentacion::kCampos; ++i) {
        const auto campo = static_cast<alimentacion::Campo>(i);
        if (registro_.Pedido(campo)) continue;
        QWidget* control = Control(campo);
        if (auto* caja = qobject_cast<QLineEdit*>(control)) caja->clear();
        // setEditText blanks the text and leaves the entries; clear() would remove them too.
        if (auto* lista = qobject_cast<QComboBox*>(control)) lista->setEditText(QString());
    }
}

// The field's number is the position, so this array must match the enumeration. It is built on
// every call: a static one would keep the pointers of the first screen created.
QWidget* PantallaAlimentacion::Control(alimentacion::Campo campo) const {
    const std::array<QWidget*, alimentacion::kCampos> controles = {Text1_, Text2_, Combo1_, Combo2_, Combo3_, Text3_};
    return controles[static_cast<size_t>(campo)];
}

alimentacion::Textos PantallaAlimentacion::Textos_Tecleados() const {
    return {Text1_->text(),         Text2_->text(),         Combo1_->currentText(),
            Combo2_->currentText(), Combo3_->currentText(), Text3_->text()};
}

void PantallaAlimentacion::Deshabilitar_Control(QLineEdit* caja) {
    Deshabilitar_Texto(caja, perfil_.vaciarAlDeshabilitar);
}

void PantallaAlimentacion::Deshabilitar_Control(QComboBox* lista) {
    Deshabilitar_Combo(lista, perfil_.vaciarAlDeshabilitar);
}

// First the choice is recorded, then the box that depends on it is enabled or disabled. Choosing
// 200 ms gives index 3, so tiempo becomes 3 and Text3_ is disabled; Otro gives 6 and opens it. The
// neutral and protection groups have no box and end after the recording.
void PantallaAlimentacion::Opcion_Click(const QString& grupo, int indice) {
    using alimentacion::Registro;
    // Pairs each group's name with the member of the record that holds its choice; a name not in
    // the table changes nothing. The pointers are to members, not to one record, so the static
    // table serves every screen.
    static const std::pair<QLatin1String, int Registro::*> kElecciones[] = {
        {QLatin1String("Option1"), &Registro::tension},    {QLatin1String("Option2"), &Registro::neutro},
        {QLatin1String("Option3"), &Registro::proteccion}, {QLatin1String("Option4"), &Registro::trifasica},
        {QLatin1String("Option5"), &Registro::monofasica}, {QLatin1String("Option6"), &Registro::tiempo}};
    for (const auto& [nombre, eleccion] : kElecciones)
        if (grupo == nombre) registro_.*eleccion = indice;

    if (grupo == QLatin1String("Option1")) {
        if (indice == 5)
            Habilitar_Texto(Text1_);
        else
            Deshabilitar_Control(Text1_);
    } else if (grupo == QLatin1String("Option4")) {
        if (indice == 1)
            Habilitar_Combo(Combo2_);
        else
            Deshabilitar_Control(Combo2_);
    } else if (grupo == QLatin1String("Option5")) {
        if (indice == 1)
            Habilitar_Combo(Combo3_);
        else
            Deshabilitar_Control(Combo3_);
    } else if (grupo == QLatin1String("Option6")) {
        if (indice == 6)
            Habilitar_Texto(Text3_);
        else
            Deshabilitar_Control(Text3_);
    }
}

// Returns true whenever there is nothing to compare, so an empty box is left to Comprobar to
// report.
bool PantallaAlimentacion::Comprobar_Capacidad(bool trifasica) {
    // Only a breaking capacity asked for is compared, with a current typed.
    using alimentacion::Campo;
    if (!registro_.Pedido(Campo::CapacidadRuptura)) return true;
    if (!registro_.Pedido(trifasica ? Campo::IccTrifasica : Campo::IccMonofasica)) return true;
    const QComboBox* corriente = trifasica ? Combo2_ : Combo3_;
    if (Combo1_->currentText().isEmpty() || corriente->currentText().isEmpty()) return true;
    const std::optional<double> capacidad = Numero(Combo1_->currentText());
    const std::optional<double> icc = Numero(corriente->currentText());
    // An equal capacity passes: 25 against 25 is accepted, 15 against 25 is refused. Text that
    // gives no number on either side is refused as well, with the same message.
    if (capacidad && icc && *capacidad >= *icc) return true;
    msg::Mostrar(
        QStringLiteral("La capacidad de ruptura de la protección debe ser mayor que la corriente de cortocircuito") +
            kSalto +
            (trifasica ? QStringLiteral("(trifásico) máxima de la red en el lugar de instalación de la protección.")
                       : QStringLiteral("(monofásico) máxima de la red en el lugar de instalación de la protección.")),
        msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
    Enfocar_Rechazado(Combo1_);
    return false;
}

// The && stops at the first failure, so the user gets one message at a time, the three-phase one
// first.
bool PantallaAlimentacion::Comprobar_Capacidades() {
    return Comprobar_Capacidad(true) && Comprobar_Capacidad(false);
}

// Adds one line per rejected field to mensajes, so several wrong entries can be reported together.
// The control passed along tells Agregar_Mensaje which box the line is about.
void PantallaAlimentacion::Comprobar(QString& mensajes) {
    // An empty box gives the missing-value line; a box holding anything that is
    // no number within its bounds gives the range line.
    struct Lineas {
        QString vacio;
        QString fuera;
    };
    // Not static, because several texts come from the profile of this screen. The position must
    // match the field's number.
    const std::array<Lineas, alimentacion::kCampos> lineas = {{
        {perfil_.tensionVacia, perfil_.tensionFuera},
        {QStringLiteral("Debe ingresar una corriente nominal de la protección."),
         QStringLiteral("La corriente nominal de la protección debe ser un valor entre 1,5 y 6300.")},
        {perfil_.capacidadVacia,
         QStringLiteral("La capacidad de ruptura ó poder de corte de la protección debe un valor entre 1,5 y 150.")},
        {QStringLiteral("Debe ingresar una corriente de corto circuito trifásico de la red."), perfil_.trifasicaFuera},
        {QStringLiteral("Debe ingresar una corriente de corto circuito monofásico de la red."),
         perfil_.monofasicaFuera},
        {QStringLiteral("Debe ingresar un tiempo de actuación de la protección en el campo Otro."),
         QStringLiteral("El tiempo de actuación de la protección debe ser un valor entre 2 y 5000")},
    }};
    for (const alimentacion::Rechazo& r :
         alimentacion::Rechazos(registro_, Textos_Tecleados(), perfil_.tensionMinima, perfil_.tensionMaxima)) {
        const Lineas& l = lineas[static_cast<size_t>(r.campo)];
        Agregar_Mensaje(mensajes, r.motivo == alimentacion::Motivo::Vacio ? l.vacio : l.fuera, Control(r.campo));
    }
}

// Returns true only for Si. Nothing is stored here: the caller passes the adopted values, currents
// in kA and time in ms, and acts on the answer.
bool PantallaAlimentacion::Preguntar_Valores_Adoptados(double trifasica, double monofasica, double tiempo) const {
    const QString texto =
        QStringLiteral("El programa ha adoptado como corriente de corto circuito trifásica simétrica del") + kSalto +
        QStringLiteral("sistema el valor de ") + General::Texto_Numero(trifasica) +
        QStringLiteral(" kA, como corriente de corto circuito monofásica del sistema el valor") + kSalto +
        General::Texto_Numero(monofasica) + QStringLiteral(" kA y como tiempo total de despeje de la falla ") +
        General::Texto_Numero(tiempo) + QStringLiteral(" milisegundos, al solo efecto de") + kSalto +
        QStringLiteral(
            "concluir un cálculo orientativo. Estos valores pueden no corresponderse con la realidad. Por lo") +
        kSalto +
        QStringLiteral(
            "tanto es responsabilidad del usuario obtener de la instalación los valores reales y reconfeccionar") +
        kSalto + QStringLiteral("sobre la base de ellos el presente cálculo.");
    return msg::Mostrar(texto, msg::Icono::Critico, perfil_.tituloPregunta, msg::Botones::SiNo) == msg::Respuesta::Si;
}

void PantallaAlimentacion::Rechazar_Sin_Tabla() {
    // A rated current beyond the table gives no value: the calculation would
    // rest on a zero current or time, so the user must give them.
    msg::Mostrar(QStringLiteral("No existen valores tabulados para la corriente nominal de la protección indicada. "
                                "Ingrese los valores marcados como Desconocido."),
                 msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
    Enfocar_Rechazado(Text2_);
}

// Rereads the boxes at each call, so the record matches what is on screen; the choices were
// already recorded by Opcion_Click. The caller gets a reference to the member, which later clicks
// change.
const alimentacion::Registro& PantallaAlimentacion::Registro_Leido() {
    registro_.Leer(Textos_Tecleados());
    return registro_;
}

void PantallaAlimentacion::Guardar_Datos() {
    PantallaAsistente::Guardar_Datos();
    Numeros& n = Numeros_Guardados();
    // A box not asked keeps the number kept before, one left empty is kept
    // empty; the rated current is always asked.
    static constexpr std::optional<double> Numeros::*kGuardados[alimentacion::kCampos] = {
        &Numeros::tension,      &Numeros::corrienteNominal, &Numeros::capacidadRuptura,
        &Numeros::iccTrifasica, &Numeros::iccMonofasica,    &Numeros::tiempo};
    const alimentacion::Textos textos = Textos_Tecleados();
    // The index selects both the text and the member that receives it. If Pedido is false for the
    // time, the loop leaves n.tiempo alone.
    for (int i = 0; i < alimentacion::kCampos; ++i)
        if (registro_.Pedido(static_cast<alimentacion::Campo>(i)))
            n.*kGuardados[i] = Numero(textos[static_cast<size_t>(i)]);
}

// Covers the three line edits; the lists keep their text.
void PantallaAlimentacion::Vaciar_Cajas() {
    Text1_->clear();
    Text2_->clear();
    Text3_->clear();
}

// setEditText shows a number even if it is not among the entries, so a typed value comes back as
// well.
void PantallaAlimentacion::Mostrar_Listas_Guardadas() {
    const Numeros& n = Numeros_Guardados();
    Combo1_->setEditText(General::Texto_Numero(n.capacidadRuptura));
    Combo2_->setEditText(General::Texto_Numero(n.iccTrifasica));
    Combo3_->setEditText(General::Texto_Numero(n.iccMonofasica));
}

// Separate from the lists, so a caller can restore one group and leave the other.
void PantallaAlimentacion::Mostrar_Cajas_Guardadas() {
    const Numeros& n = Numeros_Guardados();
    Text1_->setText(General::Texto_Numero(n.tension));
    Text2_->setText(General::Texto_Numero(n.corrienteNominal));
    Text3_->setText(General::Texto_Numero(n.tiempo));
}
