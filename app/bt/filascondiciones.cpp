/*
 * Builds the common look of the laying-conditions screens: a framed header, a grid of question
 * rows and the lists of answers they offer. Crear_Marco makes the frame and a grid that is still
 * loose, Filas fills that grid row by row, and Cerrar_Marco then puts it into the frame and the
 * frame into the screen. While a row is being built Filas collects its widgets, and Fin hands them
 * back as a Fila that can be shown, hidden or enabled as one.
 */
#include "filascondiciones.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "Utilidades.h"
#include "botonimagen.h"
#include "imgayuda.h"

namespace condiciones {

namespace {

QLabel* Rotulo(const QString& texto, QWidget* padre, const QString& nombre) {
    auto* l = new QLabel(texto, padre);
    if (!nombre.isEmpty()) l->setObjectName(nombre);
    return l;
}

// A bordered white label showing a text of the wizard.
QLabel* Recuadro(const QString& nombre, QWidget* padre, const Estilo& estilo) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without this the label would not paint the white Window colour set below.
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    l->setPalette(pal);
    l->setWordWrap(true);
    l->setMargin(2);
    if (estilo.recuadroSeleccionable) l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

// The returned grid has no parent layout yet, so each frame needs one later call to Cerrar_Marco;
// until then its rows are not laid out.
Marco Crear_Marco(QWidget* contenido, const QFont& fuente, const Estilo& estilo) {
    Marco m;
    m.frame = new QGroupBox(contenido);
    m.frame->setObjectName(QStringLiteral("Frame1"));
    m.disposicion = new QVBoxLayout(m.frame);
    m.disposicion->setContentsMargins(8, 6, 8, 6);
    m.disposicion->setSpacing(4);

    auto* cabecera = new QGridLayout;
    cabecera->setHorizontalSpacing(8);
    cabecera->setVerticalSpacing(4);
    // A copy, so only the two captions turn bold and the caller's font stays as it is.
    QFont negrita = fuente;
    negrita.setBold(true);
    QLabel* forma = Rotulo(QStringLiteral("Forma de instalación"), m.frame, QString());
    forma->setFont(negrita);
    QLabel* cable = Rotulo(QStringLiteral("Cable"), m.frame, QString());
    cable->setFont(negrita);
    m.forma = Recuadro(QStringLiteral("lblFormaInstalacion"), m.frame, estilo);
    m.cable = Recuadro(QStringLiteral("lblCable"), m.frame, estilo);
    cabecera->addWidget(forma, 0, 0);
    cabecera->addWidget(m.forma, 0, 1);
    cabecera->addWidget(cable, 1, 0);
    cabecera->addWidget(m.cable, 1, 1);
    // The boxes take all spare width and the captions keep their own.
    cabecera->setColumnStretch(1, 1);
    m.disposicion->addLayout(cabecera);

    m.filas = new QGridLayout;
    m.filas->setHorizontalSpacing(8);
    m.filas->setVerticalSpacing(3);
    return m;
}

// The order sets the layout: header, rows, then a stretch that takes the spare height and keeps
// the rows at the top. Column 0, the captions, takes the spare width.
void Cerrar_Marco(const Marco& marco, QBoxLayout* disposicionPantalla) {
    marco.filas->setColumnStretch(0, 1);
    marco.disposicion->addLayout(marco.filas);
    marco.disposicion->addStretch(1);
    disposicionPantalla->addWidget(marco.frame, 1);
}

QComboBox* Lista(const QString& nombre, QWidget* padre, const Estilo& estilo) {
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setEditable(false);
    // Room for five digits plus 40 pixels for the arrow and borders, so a list still empty does
    // not shrink.
    c->setMinimumWidth(c->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 40);
    if (estilo.listaAjustada) c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

QCheckBox* Casilla(const QString& nombre, QWidget* padre) {
    auto* c = new QCheckBox(padre);
    c->setObjectName(nombre);
    return c;
}

BotonImagen* Boton_Ingresar(const QString& nombre, QWidget* padre) {
    auto* b = new BotonImagen(QStringLiteral("INGRESAR"), QStringLiteral("btnIngresar.png"), padre);
    b->setObjectName(nombre);
    return b;
}

QLabel* Factor_Agrupamiento(QWidget* padre) {
    auto* l = new QLabel(padre);
    l->setObjectName(QStringLiteral("LblAgrupamiento"));
    QFont negrita = l->font();
    negrita.setBold(true);
    l->setFont(negrita);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    l->setPalette(pal);
    // Measured after the bold font is set, so the width fits the text as drawn and a short or
    // empty factor does not narrow the label.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("00,00")) + 8);
    return l;
}

// Only an answer that reads as a number is changed, so a comma or full stop inside words survives.
// With a decimal comma, "1.5" is shown as "1,5".
QString Texto_Respuesta(const QString& respuesta) {
    if (!General::Numero_Guardado(respuesta)) return respuesta;
    QString texto = respuesta;
    const QString separador = General::Separador_Decimal();
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (texto[i] == u'.' || texto[i] == u',') texto.replace(i, 1, separador);
    return texto;
}

// Keeps order and count, so an index in the list is also the index of the original answer.
QStringList Textos_Respuestas(const QStringList& respuestas) {
    QStringList textos;
    textos.reserve(respuestas.size());
    for (const QString& r : respuestas) textos << Texto_Respuesta(r);
    return textos;
}

void Cargar_Lista(QComboBox* lista, const QStringList& entradas, int actual) {
    lista->clear();
    lista->addItems(Textos_Respuestas(entradas));
    // Set last, because filling an empty list already selects its first entry; -1 leaves none
    // chosen.
    lista->setCurrentIndex(actual);
}

// Gives 10, 15, 20 and so on up to and including 80, fifteen entries.
QStringList Temperaturas_Ambiente() {
    QStringList t;
    for (int grados = 10; grados <= 80; grados += 5) t << QString::number(grados);
    return t;
}

// The ambient list without 15, so the same index means different temperatures in the two lists
// from the second entry on.
QStringList Temperaturas_Terreno() {
    QStringList t = Temperaturas_Ambiente();
    t.removeOne(QStringLiteral("15"));
    return t;
}

QStringList Conductores() {
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
}

// Each entry is two characters, units and tenths without a separator: "15" becomes "1,5" or "1.5".
// Characters after the second are ignored, so a figure such as 10.5 cannot be written this way.
QStringList Decimas(std::span<const char* const> cifras) {
    const QString separador = General::Separador_Decimal();
    QStringList d;
    for (const char* c : cifras) d << QChar::fromLatin1(c[0]) + separador + QChar::fromLatin1(c[1]);
    return d;
}

// The span only borrows the braced list, which lives until the call ends; the result holds its own
// strings.
QStringList Decimas(std::initializer_list<const char*> cifras) {
    return Decimas(std::span(cifras.begin(), cifras.size()));
}

// Bytes are read as Latin-1, so an accented letter must be stored in that encoding to show
// correctly.
QStringList Entradas(std::span<const char* const> textos) {
    QStringList out;
    for (const char* t : textos) out << QString::fromLatin1(t);
    return out;
}

// Reaches only the widgets recorded by Filas::Poner; null entries are skipped.
void Fila::Mostrar(bool visible) const {
    for (QWidget* w : controles)
        if (w) w->setVisible(visible);
}

void Fila::Habilitar(bool habilitada) const {
    for (QWidget* w : controles)
        if (w) w->setEnabled(habilitada);
}

Filas::Filas(QGridLayout* grilla, QWidget* padre, const Estilo& estilo)
    : grilla_(grilla), padre_(padre), estilo_(estilo) {}

// Fills column 0. The minimum width keeps a wrapping caption from being squeezed into a narrow
// column.
QLabel* Filas::Leyenda(const QString& texto, const QString& nombre, Qt::Alignment alineacion) {
    QLabel* l = Rotulo(texto, padre_, nombre);
    l->setWordWrap(true);
    l->setMinimumWidth(estilo_.anchoLeyenda);
    Poner(l, 0, alineacion);
    return l;
}

void Filas::Entrada(QWidget* entrada) {
    Poner(entrada, 1, estilo_.alineacion);
}

void Filas::Entrada(QWidget* entrada, Qt::Alignment alineacion) {
    Poner(entrada, 1, alineacion);
}

QLabel* Filas::Unidad(const QString& texto, const QString& nombre) {
    QLabel* u = Rotulo(texto, padre_, nombre);
    Poner(u, 2);
    return u;
}

// Fills column 3, after the caption, the entry and the unit.
BotonImagen* Filas::Ayuda(int grupo, int item, Qt::Alignment alineacion) {
    BotonImagen* b = Crear_ImgHelp(grupo, item, padre_, estilo_.tituloAyuda);
    Poner(b, 3, alineacion);
    return b;
}

// Widgets must enter the grid through here to belong to the row: one added to the grid directly
// would stay visible when its Fila is hidden.
void Filas::Poner(QWidget* w, int columna, Qt::Alignment alineacion) {
    grilla_->addWidget(w, fila_, columna, alineacion);
    actual_.controles << w;
}

// Not recorded in the row: widgets inside the layout do not follow Mostrar or Habilitar unless
// they are added to the Fila separately.
void Filas::Poner(QLayout* l, int columna, int columnas) {
    grilla_->addLayout(l, fila_, columna, 1, columnas);
}

// Ends the row and moves down one. Without this call the next widgets would land on the same grid
// line and join the same Fila.
Fila Filas::Fin() {
    Fila f = actual_;
    actual_ = Fila{};
    ++fila_;
    return f;
}

// For a row whose caption is already placed. A null entry, an empty unit or a help item of 0 or
// less leaves that column empty.
Fila Filas::Completar(QWidget* entrada, const QString& unidad, int grupoAyuda, int itemAyuda) {
    if (entrada) Entrada(entrada);
    if (!unidad.isEmpty()) Unidad(unidad);
    if (itemAyuda > 0) Ayuda(grupoAyuda, itemAyuda);
    return Fin();
}

Fila Filas::Agregar(const QString& leyenda, QWidget* entrada, const QString& unidad, int grupoAyuda, int itemAyuda) {
    Leyenda(leyenda);
    return Completar(entrada, unidad, grupoAyuda, itemAyuda);
}

}  // namespace condiciones
