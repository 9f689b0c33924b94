#include "pantallaasistente.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <memory>

#include "AccesoBD.h"
#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "Mensajes.h"
#include "Utilidades.h"
#include "botonimagen.h"
#include "camposnumericos.h"
#include "impresion.h"
#include "mdimoltrentarvix2.h"

namespace {

using Nivel = Formularios::Nivel;

// Sizes of the step window in pixels (15 twips each): the content area of
// 7635 x 5265 twips; the breadcrumb strip is made as wide as its longest title.
constexpr int kAnchoContenido = 509;
constexpr int kAltoContenido = 400;
constexpr int kAltoEncabezado = 25;
const QColor kColorSecuencia(224, 237, 250);

// What the frame needs of each voltage level.
struct Perfil {
    qint16& paso;
    General::TitulosPaso& titulos;
    QString& direccion;
    std::shared_ptr<_Cls_Calc>& motor;
    int& calculoId;
    bool (*nuevoMotor)();
    void (*inicializarSecuencia)();
    void (*finalizar)();
    QStringList menus;     // menu entries the first step disables and Cancelar enables
    QString archivoDebug;  // trace file of the engine
    bool* simplificado;    // low voltage: the simplified calculation (nullptr for medium voltage)
};

Perfil perfil(Nivel nivel) {
    if (nivel == Nivel::BT) {
        auto& g = General::BT();
        return {g.intPasoBT,
                g.strTitulosPasoBT,
                g.strDireccionBT,
                Calculos::objCalculoBT,
                g.intCalculoIdBT,
                &General::Nuevo_Motor_BT,
                &General::Inicializar_Secuencia_BT,
                &General::Finalizar_Calculo_BT,
                {QStringLiteral("mnuBaja")},
                QStringLiteral("Debug Baja Tensión.doc"),
                &g.bolCalculoSimplificadoBT};
    }
    auto& g = General::MT();
    return {g.intPasoMT,
            g.strTitulosPasoMT,
            g.strDireccionMT,
            Calculos::objCalculoMT,
            g.intCalculoIdMT,
            &General::Nuevo_Motor_MT,
            &General::Inicializar_Secuencia_MT,
            &General::Finalizar_Calculo_MT,
            {QStringLiteral("mnuMedia"), QStringLiteral("mnuProyectosCalculos")},
            QStringLiteral("Debug Media Tensión.doc"),
            nullptr};
}

// The banner picture of a screen: its title in italics on a blue band.
class Encabezado : public QLabel {
public:
    Encabezado(const QString& titulo, QWidget* padre) : QLabel(titulo, padre) {
        setObjectName(QStringLiteral("Image1"));
        QFont f = font();
        f.setItalic(true);
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.15);
        setFont(f);
        setFixedHeight(kAltoEncabezado);
        setMinimumWidth(QFontMetrics(f).horizontalAdvance(titulo) + 40);
        setAccessibleName(titulo);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), 0);
        g.setColorAt(0, QColor(11, 61, 110));
        g.setColorAt(0.7, QColor(52, 112, 168));
        g.setColorAt(1, QColor(190, 214, 238));
        p.fillRect(rect(), g);
        p.setPen(QColor(255, 255, 255, 70));
        p.drawLine(0, height() - 1, width(), height() - 1);
        p.setPen(Qt::white);
        p.setFont(font());
        p.drawText(rect().adjusted(12, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
};

// The breadcrumb strip: its colour, edged on the right by two pairs of lines.
class FranjaSecuencia : public QWidget {
public:
    explicit FranjaSecuencia(QWidget* padre) : QWidget(padre) { setObjectName(QStringLiteral("picSecuencia")); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), kColorSecuencia);
        // Two pairs of lines, shadow then highlight, one pixel apart.
        for (const int x : {width() - 4, width() - 2}) {
            p.setPen(palette().color(QPalette::Dark));
            p.drawLine(x, 0, x, height());
            p.setPen(palette().color(QPalette::Light));
            p.drawLine(x + 1, 0, x + 1, height());
        }
    }
};

// Two lines, shadow over highlight, across the window above the buttons.
class Linea : public QWidget {
public:
    explicit Linea(QWidget* padre) : QWidget(padre) { setFixedHeight(2); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(0, 0, width(), 0);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(0, 1, width(), 1);
    }
};

void colorear(QWidget* w, bool habilitado) {
    QPalette pal = w->palette();
    const QColor c = QApplication::palette().color(habilitado ? QPalette::Base : QPalette::Button);
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(grupo, QPalette::Base, c);
    w->setPalette(pal);
}

QString nombreElemento(const QString& control, int indice) {
    return control + u'(' + QString::number(indice) + u')';
}

// An option group is one Tab stop, its checked option (the first usable one
// while none is checked); the arrows then move the check within the group.
void fijarParada(QButtonGroup* g) {
    const QList<QAbstractButton*> botones = g->buttons();
    QAbstractButton* parada = g->checkedButton();
    if (!parada || !parada->isEnabled())
        for (QAbstractButton* b : botones)
            if (b->isEnabled() && !b->isHidden()) {
                parada = b;
                break;
            }
    if (!parada) parada = g->checkedButton();
    for (QAbstractButton* b : botones) b->setFocusPolicy(b == parada ? Qt::StrongFocus : Qt::ClickFocus);
}

// A step of the level is loaded (dialogs aside).
bool hayPaso(Nivel nivel) {
    const QList<PantallaAsistente*> cargadas = asistente::Cargadas(nivel);
    return std::any_of(cargadas.begin(), cargadas.end(), [](PantallaAsistente* p) { return !p->Es_Dialogo(); });
}

}  // namespace

PantallaAsistente::PantallaAsistente(Ficha ficha, QWidget* parent) : QWidget(parent), ficha_(std::move(ficha)) {
    setObjectName(ficha_.nombre);
    setWindowTitle(msg::kTitulo);
    Construir_Marco();
}

PantallaAsistente::~PantallaAsistente() {
    campos::Soltar_Campos(this);
}

QString& PantallaAsistente::strfrmAnterior() {
    return asistente::Objeto_Pantalla(ficha_.nombre).strfrmAnterior;
}
QString& PantallaAsistente::strfrmSiguiente() {
    return asistente::Objeto_Pantalla(ficha_.nombre).strfrmSiguiente;
}

// --- building the window ---------------------------------------------------------

void PantallaAsistente::Construir_Marco() {
    const bool conSecuencia =
        ficha_.tipo == Tipo::PrimerPaso || ficha_.tipo == Tipo::Paso || ficha_.tipo == Tipo::PasoFinal;

    contenido_ = new QWidget(this);
    contenido_->setObjectName(QStringLiteral("Contenido"));
    disposicion_ = new QVBoxLayout(contenido_);
    disposicion_->setContentsMargins(8, 6, 8, 6);
    disposicion_->setSpacing(6);

    auto* columna = new QVBoxLayout;
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    if (!ficha_.tituloEncabezado.isEmpty()) columna->addWidget(new Encabezado(ficha_.tituloEncabezado, this));
    columna->addWidget(contenido_, 1);
    auto* separador = new Linea(this);
    auto* margenSeparador = new QHBoxLayout;
    margenSeparador->setContentsMargins(6, 0, 4, 0);
    margenSeparador->addWidget(separador);
    columna->addLayout(margenSeparador);
    columna->addWidget(Construir_Pie());

    if (conSecuencia) {
        contenido_->setMinimumSize(kAnchoContenido, kAltoContenido);
        auto* raiz = new QHBoxLayout(this);
        raiz->setContentsMargins(0, 0, 0, 0);
        raiz->setSpacing(0);
        raiz->addWidget(Construir_Secuencia());
        raiz->addLayout(columna, 1);
    } else {
        columna->setParent(nullptr);
        auto* raiz = new QVBoxLayout(this);
        raiz->setContentsMargins(0, 0, 0, 0);
        raiz->setSpacing(0);
        raiz->addLayout(columna, 1);
    }
}

QWidget* PantallaAsistente::Construir_Secuencia() {
    auto* franja = new FranjaSecuencia(this);
    auto* v = new QVBoxLayout(franja);
    v->setContentsMargins(8, 8, 10, 8);
    v->setSpacing(4);
    int ancho = 0;
    for (const QString& t : asistente::Titulos_Pasos()) ancho = std::max(ancho, fontMetrics().horizontalAdvance(t));
    for (int i = 0; i < General::kPasos; ++i) {
        auto* l = new QLabel(franja);
        l->setObjectName(nombreElemento(QStringLiteral("lblSecuencia"), i));
        l->setAutoFillBackground(false);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setIndent(4);
        l->setMinimumWidth(ancho + 12);
        l->setMinimumHeight(fontMetrics().height() + 6);
        l->setFrameStyle(QFrame::NoFrame);
        v->addWidget(l);
        secuencia_ << l;
    }
    v->addStretch(1);
    return franja;
}

QWidget* PantallaAsistente::Construir_Pie() {
    auto* pie = new QWidget(this);
    auto* h = new QHBoxLayout(pie);
    h->setContentsMargins(6, 4, 6, 6);
    h->setSpacing(6);
    h->addWidget(Franja_Logo(QStringLiteral("Image6"), pie));
    h->addStretch(1);
    botones_ = h;
    const auto boton = [this, pie](const char* nombre, const QString& texto, const char* imagen,
                                   void (PantallaAsistente::*handler)()) {
        auto* b = new BotonImagen(texto, QString::fromLatin1(imagen), pie);
        b->setObjectName(QString::fromLatin1(nombre));
        connect(b, &BotonImagen::clicked, this, handler);
        botones_->addWidget(b);
        return b;
    };
    switch (ficha_.tipo) {
        case Tipo::PrimerPaso:
        case Tipo::Paso:
            imgAnterior_ = boton("imgAnterior", QStringLiteral("ANTERIOR"), "btnAnterior.png",
                                 &PantallaAsistente::imgAnterior_Click);
            imgSiguiente_ = boton("imgSiguiente", QStringLiteral("SIGUIENTE"), "btnSiguiente.png",
                                  &PantallaAsistente::imgSiguiente_Click);
            imgCancelar_ = boton("imgCancelar", QStringLiteral("CANCELAR"), "btnCancelar.png",
                                 &PantallaAsistente::imgCancelar_Click);
            break;
        case Tipo::PasoFinal:
            imgAnterior_ = boton("imgAnterior", QStringLiteral("ANTERIOR"), "btnAnterior.png",
                                 &PantallaAsistente::imgAnterior_Click);
            break;
        case Tipo::Dialogo:
            imgAceptar_ =
                boton("imgAceptar", QStringLiteral("ACEPTAR"), "btnAceptar.png", &PantallaAsistente::imgAceptar_Click);
            if (ficha_.cancelarEnDialogo)
                imgCancelar_ = boton("imgCancelar", QStringLiteral("CANCELAR"), "btnCancelar.png",
                                     &PantallaAsistente::imgCancelar_Click);
            break;
        case Tipo::Aviso:
            imgAceptar_ =
                boton("imgAceptar", QStringLiteral("ACEPTAR"), "btnAceptar.png", &PantallaAsistente::imgAceptar_Click);
            imgCancelar_ = boton("imgCancelar", QStringLiteral("CANCELAR"), "btnCancelar.png",
                                 &PantallaAsistente::imgCancelar_Click);
            break;
    }
    return pie;
}

void PantallaAsistente::Agregar_Boton(BotonImagen* boton) {
    if (boton && botones_) botones_->addWidget(boton);
}

QLabel* PantallaAsistente::lblSecuencia(int indice) const {
    return secuencia_.value(indice, nullptr);
}

// --- load --------------------------------------------------------------------------

void PantallaAsistente::Form_Load(asistente::Llegada llegada) {
    llegada_ = llegada;
    lugarCedido_ = false;
    switch (ficha_.tipo) {
        case Tipo::PrimerPaso:
            Cargar_Primer_Paso();
            break;
        case Tipo::Paso:
        case Tipo::PasoFinal:
            Cargar_Paso();
            break;
        case Tipo::Dialogo:
            Preparar();
            Recuperar_Datos();
            break;
        case Tipo::Aviso:
            Preparar();
            break;
    }
    Preparar_Teclado();
}

void PantallaAsistente::Preparar_Teclado() {
    // Every button of the window, its own, the help icons beside the fields
    // and the frame's, takes the focus from Tab (a click leaves the focus
    // where it was).
    for (BotonImagen* b : findChildren<BotonImagen*>()) b->setFocusPolicy(Qt::TabFocus);
    // A grid is one Tab stop: the arrows move within it, Tab leaves it.
    for (QAbstractItemView* v : findChildren<QAbstractItemView*>()) v->setTabKeyNavigation(false);
    for (QButtonGroup* g : findChildren<QButtonGroup*>()) {
        if (!g->exclusive() || g->property("paradaTab").toBool()) continue;
        g->setProperty("paradaTab", true);
        fijarParada(g);
        connect(g, &QButtonGroup::idToggled, this, [g](int, bool marcado) {
            if (marcado) fijarParada(g);
        });
    }
    // The frame's row of buttons comes after the screen's fields, in the
    // row's order, and Tab goes round from the last button to the first
    // field. (The order is set from a widget that takes the focus.)
    // The whole order is laid from the window on, so that Tab coming in
    // from outside the window also reaches the first field first.
    const QList<QWidget*> fila = Fila_Botones();
    QList<QWidget*> orden;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!isAncestorOf(w) || En_Fila(w, fila) || w->focusPolicy() == Qt::NoFocus) continue;
        // A widget inside another one of the order goes with it.
        if (std::any_of(orden.begin(), orden.end(), [w](QWidget* o) { return o->isAncestorOf(w); })) continue;
        orden << w;
    }
    orden << fila;
    // A window that hands its focus to one of its fields is laid as a plain
    // widget: Qt gives a focus proxy the window's own focus policy, and it
    // follows the chain from the proxy to find where the window ends, which
    // a chain being laid does not have yet.
    QWidget* const proxy = focusProxy();
    setFocusProxy(nullptr);
    const Qt::FocusPolicy propia = focusPolicy();
    setFocusPolicy(Qt::TabFocus);  // the order is set from a widget that takes the focus
    QWidget* previo = this;
    for (QWidget* w : orden) {
        QWidget::setTabOrder(previo, w);
        previo = w;
    }
    setFocusPolicy(propia);
    setFocusProxy(proxy);
}

QList<QWidget*> PantallaAsistente::Fila_Botones() const {
    QList<QWidget*> fila;
    for (int i = 0; botones_ && i < botones_->count(); ++i)
        if (auto* b = qobject_cast<BotonImagen*>(botones_->itemAt(i)->widget())) fila << b;
    return fila;
}

bool PantallaAsistente::En_Fila(const QWidget* w, const QList<QWidget*>& fila) {
    return std::any_of(fila.begin(), fila.end(), [w](const QWidget* b) { return w == b || b->isAncestorOf(w); });
}

void PantallaAsistente::Dar_Foco_Inicial() {
    // The first field that Tab reaches; a window without one, its first
    // button. (Tab goes round, so the chain is read from the window on,
    // the frame's row, which the frame builds first, left aside.)
    // A focus that came into an unchecked option while the window was
    // being shown took its group's Tab stop with it (a radio button takes
    // the stop of its group on its focus): the stop goes back to the
    // checked option.
    for (QButtonGroup* g : findChildren<QButtonGroup*>())
        if (g->property("paradaTab").toBool()) fijarParada(g);
    const auto alcanzable = [this](QWidget* w) {
        return isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled() &&
               !w->focusProxy();
    };
    const QList<QWidget*> fila = Fila_Botones();
    QWidget* boton = nullptr;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!alcanzable(w)) continue;
        if (En_Fila(w, fila)) {
            if (!boton) boton = w;
            continue;
        }
        w->setFocus(Qt::TabFocusReason);
        return;
    }
    if (boton) boton->setFocus(Qt::TabFocusReason);
}

void PantallaAsistente::Cargar_Paso() {
    Limpiar_Secuencia();
    Mover_Paso();
    Cargar_Secuencia();
    Resaltar_Secuencia();
    Preparar();
    Recuperar_Datos();
}

void PantallaAsistente::Cargar_Primer_Paso() {
    Perfil p = perfil(ficha_.nivel);
    p.nuevoMotor();
    if (p.simplificado && *p.simplificado)
        if (_Cls_Calc* m = Motor()) m->put_CalculoSimplificado(SI);
    for (const QString& menu : p.menus) Habilitar_Menu(menu, false);
    if (_Cls_Calc* m = Motor()) m->put_DebugFile(Menu_Debug_Marcado() ? SI : NO);
    if (_Cls_Calc* m = Motor()) m->put_NombreFileDebug(p.archivoDebug.toStdString());
    p.inicializarSecuencia();
    Limpiar_Secuencia();
    General::Guardar_Titulo_Paso(p.titulos, 0, asistente::Titulo_Paso(ficha_.nombre));
    Resaltar_Secuencia();
    Cargar_Secuencia();
    // Anterior leads back to the notice, which only the simplified
    // low-voltage calculation has.
    if (imgAnterior_) imgAnterior_->setVisible(p.simplificado && *p.simplificado);
    Preparar();
    Recuperar_Datos();
}

void PantallaAsistente::Mover_Paso() {
    Perfil p = perfil(ficha_.nivel);
    if (p.direccion != General::kAvanzar) {
        // Back from the next screen: its title goes.
        General::Guardar_Titulo_Paso(p.titulos, p.paso, QString());
        if (p.paso > std::numeric_limits<qint16>::min()) --p.paso;
    } else {
        if (p.paso < std::numeric_limits<qint16>::max()) ++p.paso;
        General::Guardar_Titulo_Paso(p.titulos, p.paso, asistente::Titulo_Paso(ficha_.nombre));
        Resaltar_Secuencia();
    }
}

void PantallaAsistente::Limpiar_Secuencia() {
    for (QLabel* l : secuencia_) l->clear();
}

void PantallaAsistente::Cargar_Secuencia() {
    Perfil p = perfil(ficha_.nivel);
    for (int i = 0; i < secuencia_.size(); ++i) secuencia_[i]->setText(General::Titulo_Paso(p.titulos, i));
}

void PantallaAsistente::Resaltar_Secuencia() {
    const int actual = perfil(ficha_.nivel).paso;
    for (int i = 0; i < secuencia_.size(); ++i) {
        QLabel* l = secuencia_[i];
        if (i == actual) {
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setLineWidth(1);
        } else {
            l->setFrameStyle(QFrame::NoFrame);
        }
    }
}

void PantallaAsistente::Centrar_Formulario() {
    if (ficha_.tipo == Tipo::Aviso) {
        Centrar_En_Pantalla();
        return;
    }
    ::Centrar_Formulario(this);
    if (!Es_Dialogo()) return;
    // Over the step of the wizard, wherever the user has put it.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    MdiMoltrenTarvix2* mdi = MdiPrincipal();
    if (!sub || !mdi) return;
    for (PantallaAsistente* paso : asistente::Cargadas(ficha_.nivel)) {
        auto* subPaso = qobject_cast<QMdiSubWindow*>(paso->parentWidget());
        if (paso == this || !paso->Es_Paso() || !subPaso || !subPaso->isVisible()) continue;
        const QRect marco = subPaso->geometry();
        const QSize cliente = mdi->Area()->viewport()->size();
        int x = marco.x() + (marco.width() - sub->width()) / 2;
        int y = marco.y() + (marco.height() - sub->height()) / 2;
        x = std::clamp(x, 0, std::max(0, cliente.width() - sub->width()));
        y = std::clamp(y, 0, std::max(0, cliente.height() - sub->height()));
        sub->move(x, y);
        return;
    }
}

QSize PantallaAsistente::sizeHint() const {
    return QWidget::sizeHint().expandedTo(tamanoPaso_);
}

void PantallaAsistente::Fijar_Tamano_Paso(QSize tamano) {
    if (!Es_Paso() || tamano == tamanoPaso_) return;
    tamanoPaso_ = tamano;
    updateGeometry();
}

void PantallaAsistente::Centrar_En_Pantalla() {
    // The notice is placed by the display, not by the main window: centred
    // on the screen, kept inside the client area.
    QWidget* marco = this;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) marco = sub;
    QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!pantalla) return;
    const QRect disp = pantalla->geometry();
    const QPoint global(disp.x() + (disp.width() - marco->width()) / 2,
                        disp.y() + (disp.height() - marco->height()) / 2);
    MdiMoltrenTarvix2* mdi = MdiPrincipal();
    if (!mdi || marco == this) {
        if (isWindow()) move(global);
        return;
    }
    QWidget* cliente = mdi->Area()->viewport();
    QPoint local = cliente->mapFromGlobal(global);
    local.setX(std::clamp(local.x(), 0, std::max(0, cliente->width() - marco->width())));
    local.setY(std::clamp(local.y(), 0, std::max(0, cliente->height() - marco->height())));
    marco->move(local);
}

// --- restore -------------------------------------------------------------------------

Formularios::EstadoPantalla* PantallaAsistente::Estado() const {
    return Formularios::Buscar_Pantalla(ficha_.nombre);
}

void PantallaAsistente::Follow(notices::Change change, std::function<void()> action) {
    notices::Watch(this, change, [this, action = std::move(action)] {
        if (asistente::Cargada(ficha_.nombre) == this) action();
    });
}

_Cls_Calc* PantallaAsistente::Motor() const {
    return perfil(ficha_.nivel).motor.get();
}

QString& PantallaAsistente::Direccion() const {
    return perfil(ficha_.nivel).direccion;
}

void PantallaAsistente::Recuperar_Datos() {
    Formularios::EstadoPantalla* e = Estado();
    if (!e) return;
    if (!e->bolVisitado) {
        e->Restablecer();
        Mostrar_Guardados();
        Recuperar_Propios(Caso::Defecto);
    } else if (e->bolCargarBD) {
        Cargar_Datos_Proyecto();
        Recuperar_Propios(Caso::Proyecto);
    } else {
        Mostrar_Guardados();
        Recuperar_Propios(Caso::Guardado);
    }
    Vaciar_Grises();
    // Each figure in the form leaving its box gives it, whether it comes
    // back from this calculation, from a saved one or as a default.
    campos::Mostrar_Como_Al_Salir(this);
}

void PantallaAsistente::Mostrar_Guardados() {
    Formularios::EstadoPantalla* e = Estado();
    if (!e) return;
    const bool primeraVez = !e->bolVisitado;
    for (const Formularios::DefinicionValor& v : e->Definicion().valores) {
        // On a first visit a value without a fixed default is the screen's to set.
        if (primeraVez && !v.defecto) continue;
        const int valor = e->Valor(v.datoId);
        const QString control = v.elemento >= 0 ? nombreElemento(v.control, v.elemento) : v.control;
        switch (v.tipo) {
            case Formularios::TipoValor::Opcion:
                Elegir_Opcion(control, valor);
                break;
            case Formularios::TipoValor::Lista:
                if (auto* c = findChild<QComboBox*>(control))
                    if (valor >= -1 && valor < c->count()) c->setCurrentIndex(valor);
                break;
            case Formularios::TipoValor::Casilla:
                if (auto* c = findChild<QCheckBox*>(control))
                    if (valor == 0 || valor == 1) c->setChecked(valor == 1);
                break;
            case Formularios::TipoValor::Fila:
                Elegir_Fila(valor);
                break;
            case Formularios::TipoValor::Columna:
                break;  // always the first column
        }
    }
}

void PantallaAsistente::Cargar_Datos_Proyecto() {
    if (!Estado()) return;
    auto filas = Filas_Guardadas(ficha_.nombre);
    if (filas.empty()) return;
    Ordenar_Datos(filas);
    for (const auto& [dato, valor] : filas) Aplicar_Dato(dato, valor);
}

std::vector<std::pair<QString, QString>> PantallaAsistente::Filas_Guardadas(const QString& formulario) const {
    std::vector<std::pair<QString, QString>> filas;
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Proyectos());
    // Rows in the order they were written.
    AccesoBD::Abrir_Recordset(
        cn, rs,
        QStringLiteral("SELECT DatoId, Valor ") + QStringLiteral("FROM DatosPorCalculo ") +
            QStringLiteral("WHERE CalculoId = ? ") + QStringLiteral("AND FormularioId = ? ") +
            QStringLiteral("ORDER BY rowid;"),
        {tdb::Value(static_cast<std::int64_t>(perfil(ficha_.nivel).calculoId)), AccesoBD::Valor(formulario)});
    if (rs && rs->isOpen()) {
        for (; !rs->eof(); rs->moveNext())
            filas.emplace_back(AccesoBD::Campo_Texto(rs, "DatoId"), AccesoBD::Campo_Texto(rs, "Valor"));
    }
    AccesoBD::Cerrar_Conexion(cn, rs);
    return filas;
}

bool PantallaAsistente::Hay_Filas_Guardadas(const QString& formulario) const {
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Proyectos());
    AccesoBD::Abrir_Recordset(
        cn, rs,
        QStringLiteral("SELECT DISTINCT FormularioId ") + QStringLiteral("FROM DatosPorCalculo ") +
            QStringLiteral("WHERE CalculoId = ? ") + QStringLiteral("AND FormularioId = ?;"),
        {tdb::Value(static_cast<std::int64_t>(perfil(ficha_.nivel).calculoId)), AccesoBD::Valor(formulario)});
    const bool hay = !rs || !rs->isOpen() || (!rs->bof() && !rs->eof());
    AccesoBD::Cerrar_Conexion(cn, rs);
    return hay;
}

QString PantallaAsistente::Control_De(const QString& datoId) const {
    if (Formularios::EstadoPantalla* e = Estado())
        if (const Formularios::DefinicionValor* v = e->Definicion().Buscar(datoId))
            return v->elemento >= 0 ? nombreElemento(v->control, v->elemento) : v->control;
    return datoId;
}

bool PantallaAsistente::Aplicar_Dato(const QString& datoId, const QString& valor) {
    const QString familia = datoId.left(4);
    const QString control = Control_De(datoId);
    if (familia == QLatin1String("Opti") || familia == QLatin1String("_Opt")) {
        const auto n = General::Entero16_Guardado(valor);
        return n && Elegir_Opcion(control, *n);
    }
    if (familia == QLatin1String("Comb")) {
        auto* c = findChild<QComboBox*>(control);
        if (!c) return false;
        if (c->isEditable()) {
            // A typed number: shown in this locale's form, as in a text box.
            c->setEditText(General::Texto_Guardado(valor));
            return true;
        }
        const auto n = General::Entero16_Guardado(valor);
        if (!n || *n < 0 || *n >= c->count()) return false;
        c->setCurrentIndex(*n);
        return true;
    }
    if (familia == QLatin1String("Text")) {
        auto* t = findChild<QLineEdit*>(control);
        if (!t) return false;
        // A number saved under another locale shows in this one's form.
        t->setText(General::Texto_Guardado(valor));
        return true;
    }
    if (familia == QLatin1String("Chec")) {
        auto* c = findChild<QCheckBox*>(control);
        const auto n = General::Entero16_Guardado(valor);
        if (!c || !n || (*n != 0 && *n != 1)) return false;
        c->setChecked(*n == 1);
        return true;
    }
    if (datoId.startsWith(QLatin1String("Col"))) return grilla_ != nullptr;  // the column is always the first
    if (datoId.startsWith(QLatin1String("Row"))) {
        const auto n = General::Entero16_Guardado(valor);
        return n && Elegir_Fila(*n);
    }
    return false;
}

void PantallaAsistente::Guardar_Datos() {
    Formularios::EstadoPantalla* e = Estado();
    if (!e) return;
    for (const Formularios::DefinicionValor& v : e->Definicion().valores) {
        const QString control = v.elemento >= 0 ? nombreElemento(v.control, v.elemento) : v.control;
        switch (v.tipo) {
            case Formularios::TipoValor::Opcion: {
                const int i = Opcion_Elegida(control);
                if (i >= 0) e->Asignar(v.datoId, i);
                break;
            }
            case Formularios::TipoValor::Lista:
                if (auto* c = findChild<QComboBox*>(control)) e->Asignar(v.datoId, c->currentIndex());
                break;
            case Formularios::TipoValor::Casilla:
                if (auto* c = findChild<QCheckBox*>(control)) e->Asignar(v.datoId, c->isChecked() ? 1 : 0);
                break;
            case Formularios::TipoValor::Fila:
                if (grilla_) e->Asignar(v.datoId, grilla_->currentRow() < 0 ? 0 : grilla_->currentRow() + 1);
                break;
            case Formularios::TipoValor::Columna:
                e->Asignar(v.datoId, 0);
                break;
        }
    }
}

// --- buttons ----------------------------------------------------------------------------

void PantallaAsistente::Agregar_Mensaje(QString& mensajes, const QString& mensaje, QWidget* campo) {
    mensajes += mensaje;
    mensajes += QStringLiteral("\n\r");
    if (campo) nombrados_.emplace_back(campo);
}

void PantallaAsistente::Enfocar_Rechazado(QWidget* campo) {
    if (!campo || !campo->isEnabled() || !campo->isVisibleTo(campo->window())) return;
    campo->setFocus(Qt::OtherFocusReason);
    // Also when the focus was there already (the field's own handling
    // selects the text only when the focus comes to it).
    if (auto* texto = qobject_cast<QLineEdit*>(campo))
        texto->selectAll();
    else if (auto* lista = qobject_cast<QComboBox*>(campo); lista && lista->lineEdit())
        lista->lineEdit()->selectAll();
}

bool PantallaAsistente::Comprobar_Campos() {
    nombrados_.clear();
    QString mensajes;
    Comprobar(mensajes);
    if (mensajes.isEmpty()) return true;
    msg::Mostrar(mensajes, msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
    // The first box named that can take the focus; without one, the first
    // control (a button that asks for the data).
    const auto usable = [](const QWidget* w) { return w && w->isEnabled() && w->isVisibleTo(w->window()); };
    const auto caja = [](const QWidget* w) {
        return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w);
    };
    QWidget* destino = nullptr;
    for (const QPointer<QWidget>& w : nombrados_) {
        if (!usable(w)) continue;
        if (caja(w)) {
            destino = w;
            break;
        }
        if (!destino) destino = w;
    }
    nombrados_.clear();
    Enfocar_Rechazado(destino);
    return false;
}

bool PantallaAsistente::Comprobar_Y_Tomar() {
    if (!Comprobar_Campos()) return false;
    if (!Confirmar()) return false;
    if (ficha_.tomarAntesDeGuardar) {
        Tomar_Datos();
        if (ficha_.guardarAlSalir) Guardar_Datos();
    } else {
        if (ficha_.guardarAlSalir) Guardar_Datos();
        Tomar_Datos();
    }
    return true;
}

void PantallaAsistente::imgSiguiente_Click() {
    if (Comprobar_Y_Tomar()) Avanzar();
}

std::optional<PantallaAsistente::Ruta> PantallaAsistente::Ruta_Siguiente() {
    const QString destino = strfrmSiguiente();
    for (const Ruta& r : Rutas_Siguientes())
        if (r.pantalla == destino) return r;
    return Ruta{};
}

void PantallaAsistente::Fijar_Banderas_Salida() {
    Formularios::EstadoPantalla* e = Estado();
    if (!e) return;
    // Option groups that keep their index on a click hold the shown choice.
    for (QButtonGroup* g : grupos_) {
        if (!g->property("guardarAlElegir").toBool()) continue;
        const Formularios::DefinicionValor* v = Valor_De_Grupo(g->objectName());
        const int i = g->checkedId();
        if (v && i >= 0) e->Asignar(v->datoId, i);
    }
    e->bolVisitado = true;
    e->bolCargarBD = false;
}

void PantallaAsistente::Avanzar() {
    Mover_Adelante(false);
}

void PantallaAsistente::Avanzar_Pasando() {
    Mover_Adelante(true);
}

void PantallaAsistente::Mover_Adelante(bool pasando) {
    const std::optional<Ruta> ruta = Ruta_Siguiente();
    if (!ruta) return;
    // The next screen is tested before this one goes, so a wrong name never
    // leaves the wizard without a screen.
    if (!asistente::Existe_Pantalla(ruta->pantalla)) {
        asistente::Error_Navegacion();
        return;
    }
    Fijar_Banderas_Salida();
    const QString yo = ficha_.nombre;
    QString& direccion = Direccion();
    // This step stays in sight until the next one shows (a box of its load
    // then stands over the wizard); it is destroyed later all the same.
    asistente::Descargar(this, /*ocultar=*/false);
    direccion = General::kAvanzar;
    bool lugarCedido = false;
    PantallaAsistente* mostrada = pasando
                                      ? asistente::Cargar(ruta->pantalla, &lugarCedido)
                                      : asistente::Mostrar(ruta->pantalla, asistente::Llegada::Normal, &lugarCedido);
    if (lugarCedido && !mostrada && !hayPaso(ficha_.nivel)) {
        // The next step yielded its place while loading (its calculation
        // failed and said so): this step comes back, going back one step,
        // with the values it kept on leaving.
        direccion = General::kRetroceder;
        asistente::Mostrar(yo, asistente::Llegada::Tras_Fallo);
        asistente::Ocultar(this);
        return;
    }
    asistente::Objeto& siguiente = asistente::Objeto_Pantalla(ruta->pantalla);
    siguiente.strfrmAnterior = yo;
    if (ruta->fijarSiguiente) siguiente.strfrmSiguiente = ruta->siguiente;
    // Passed unseen: its own Siguiente, with the names just given, moves on.
    // When it cannot (its next screen does not exist), it is shown, so the
    // wizard is never left without a screen.
    if (pasando && mostrada) {
        QPointer<PantallaAsistente> pasada(mostrada);
        mostrada->imgSiguiente_Click();
        if (pasada && asistente::Cargada(ruta->pantalla) == pasada) {
            asistente::Mostrar(ruta->pantalla);
            pasada->Dar_Foco_Inicial();
        }
    }
    asistente::Ocultar(this);
}

void PantallaAsistente::imgAnterior_Click() {
    Retroceder(asistente::Llegada::Normal);
}

void PantallaAsistente::Retroceder(asistente::Llegada llegada) {
    const QString destino = strfrmAnterior();
    if (!Anteriores().contains(destino) || !asistente::Existe_Pantalla(destino)) {
        asistente::Error_Navegacion();
        return;
    }
    if (ficha_.guardarAlSalir) Guardar_Datos();
    Fijar_Banderas_Salida();
    QString& direccion = Direccion();
    asistente::Descargar(this, /*ocultar=*/false);
    direccion = General::kRetroceder;
    asistente::Mostrar(destino, llegada);
    asistente::Ocultar(this);
}

bool PantallaAsistente::Salir_Del_Lugar_Cedido() {
    if (Direccion() != General::kRetroceder) {
        // Shown going forward: the step that moved on comes back.
        asistente::Descargar(this);
        return true;
    }
    // Shown going back from a later step: on back to the step before it.
    const QString destino = strfrmAnterior();
    if (!Anteriores().contains(destino) || !asistente::Existe_Pantalla(destino)) return false;
    Retroceder(asistente::Llegada::Tras_Fallo);
    return true;
}

void PantallaAsistente::Finalizar_Nivel() {
    const Perfil p = perfil(ficha_.nivel);
    // Every window of the wizard goes with the calculation.
    for (PantallaAsistente* otra : asistente::Cargadas(ficha_.nivel)) asistente::Descargar(otra);
    p.finalizar();
    for (const QString& menu : p.menus) Habilitar_Menu(menu, true);
}

void PantallaAsistente::imgCancelar_Click() {
    asistente::Descargar(this);
    if (ficha_.tipo == Tipo::Dialogo) return;
    Finalizar_Nivel();
}

void PantallaAsistente::imgAceptar_Click() {
    if (!Comprobar_Campos()) return;
    if (!Confirmar()) return;
    if (ficha_.tomarAntesDeGuardar) {
        Tomar_Datos();
        if (ficha_.guardarAlSalir) Guardar_Datos();
    } else {
        if (ficha_.guardarAlSalir) Guardar_Datos();
        Tomar_Datos();
    }
    Fijar_Banderas_Salida();
    asistente::Descargar(this);
}

// --- option groups and grid ----------------------------------------------------------

const Formularios::DefinicionValor* PantallaAsistente::Valor_De_Grupo(const QString& grupo) const {
    Formularios::EstadoPantalla* e = Estado();
    if (!e) return nullptr;
    for (const Formularios::DefinicionValor& v : e->Definicion().valores)
        if (v.tipo == Formularios::TipoValor::Opcion && v.control == grupo) return &v;
    return nullptr;
}

QButtonGroup* PantallaAsistente::Crear_Opciones(const QString& nombre, const QStringList& textos, QWidget* padre,
                                                QBoxLayout* layout, bool guardarAlElegir) {
    auto* g = new QButtonGroup(this);
    g->setObjectName(nombre);
    g->setExclusive(true);
    g->setProperty("guardarAlElegir", guardarAlElegir);
    for (int i = 0; i < textos.size(); ++i) {
        auto* b = new QRadioButton(Ajustar_Texto(textos[i], Ancho_Texto()), padre);
        b->setObjectName(nombreElemento(nombre, i));
        g->addButton(b, i);
        if (layout) layout->addWidget(b);
    }
    // The design selects the first option.
    if (QAbstractButton* primero = g->button(0)) primero->setChecked(true);
    const QString grupo = nombre;
    connect(g, &QButtonGroup::idToggled, this, [this, g, grupo](int id, bool marcado) {
        if (!marcado) return;
        if (g->property("guardarAlElegir").toBool())
            if (const Formularios::DefinicionValor* v = Valor_De_Grupo(grupo)) Estado()->Asignar(v->datoId, id);
        Opcion_Click(grupo, id);
    });
    grupos_.push_back(g);
    return g;
}

QButtonGroup* PantallaAsistente::Opciones(const QString& nombre) const {
    for (QButtonGroup* g : grupos_)
        if (g->objectName() == nombre) return g;
    return nullptr;
}

int PantallaAsistente::Opcion_Elegida(const QString& nombre) const {
    QButtonGroup* g = Opciones(nombre);
    return g ? g->checkedId() : -1;
}

bool PantallaAsistente::Elegir_Opcion(const QString& nombre, int indice) {
    QButtonGroup* g = Opciones(nombre);
    QAbstractButton* b = g ? g->button(indice) : nullptr;
    if (!b) return false;
    if (!b->isChecked()) {
        b->setChecked(true);  // the group's handler runs
        return true;
    }
    // Already selected: the click handling still runs once, as a click would.
    if (g->property("guardarAlElegir").toBool())
        if (const Formularios::DefinicionValor* v = Valor_De_Grupo(nombre)) Estado()->Asignar(v->datoId, indice);
    Opcion_Click(nombre, indice);
    return true;
}

void PantallaAsistente::Registrar_Grilla(QTableWidget* grilla, std::function<void()> click) {
    grilla_ = grilla;
    grillaClick_ = std::move(click);
}

bool PantallaAsistente::Elegir_Fila(int fila) {
    if (!grilla_) return false;
    const int r = fila - 1;
    if (r < 0 || r >= grilla_->rowCount()) return false;
    {
        const QSignalBlocker bloqueo(grilla_);
        // The current cell in the first column shown: in a hidden one the
        // arrows could not move from it.
        int columna = 0;
        while (columna + 1 < grilla_->columnCount() && grilla_->isColumnHidden(columna)) ++columna;
        grilla_->setCurrentCell(r, columna, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    if (grillaClick_) grillaClick_();
    return true;
}

QString PantallaAsistente::Ajustar_Texto(const QString& texto, int ancho) const {
    const QFontMetrics fm(font());
    if (fm.horizontalAdvance(texto) <= ancho) return texto;
    const QStringList palabras = texto.split(u' ');
    QStringList lineas;
    QString linea;
    for (const QString& p : palabras) {
        const QString prueba = linea.isEmpty() ? p : linea + u' ' + p;
        if (!linea.isEmpty() && fm.horizontalAdvance(prueba) > ancho) {
            lineas << linea;
            linea = p;
        } else {
            linea = prueba;
        }
    }
    if (!linea.isEmpty()) lineas << linea;
    return lineas.join(u'\n');
}

int PantallaAsistente::Ancho_Texto() const {
    return kAnchoContenido - 70;
}

// --- entry fields ----------------------------------------------------------------------

void PantallaAsistente::Habilitar_Texto(QLineEdit* texto) {
    if (!texto) return;
    colorear(texto, true);
    texto->setEnabled(true);
}

void PantallaAsistente::Deshabilitar_Texto(QLineEdit* texto, bool vaciar) {
    if (!texto) return;
    if (vaciar) texto->clear();
    colorear(texto, false);
    texto->setEnabled(false);
}

void PantallaAsistente::Habilitar_Combo(QComboBox* combo) {
    if (!combo) return;
    colorear(combo, true);
    if (combo->lineEdit()) colorear(combo->lineEdit(), true);
    combo->setEnabled(true);
}

void PantallaAsistente::Deshabilitar_Combo(QComboBox* combo, bool vaciar) {
    if (!combo) return;
    if (vaciar && combo->isEditable()) combo->setEditText(QString());
    colorear(combo, false);
    if (combo->lineEdit()) colorear(combo->lineEdit(), false);
    combo->setEnabled(false);
}

void PantallaAsistente::Habilitar(const QString& control) {
    if (auto* c = findChild<QComboBox*>(control))
        Habilitar_Combo(c);
    else if (auto* t = findChild<QLineEdit*>(control))
        Habilitar_Texto(t);
}

void PantallaAsistente::Deshabilitar(const QString& control, bool vaciar) {
    if (auto* c = findChild<QComboBox*>(control))
        Deshabilitar_Combo(c, vaciar);
    else if (auto* t = findChild<QLineEdit*>(control))
        Deshabilitar_Texto(t, vaciar);
}

QString PantallaAsistente::Mascara_Digitos(int enteros) {
    return QString(std::max(0, enteros - 1), u'#') + QStringLiteral("0.00");
}

void PantallaAsistente::Campo_Numerico(QLineEdit* campo, int enteros, const QString& mascara) {
    if (!campo) return;
    General::Validar_Numero_Texto(campo, false, static_cast<float>(enteros), 2);
    campos::Formato f;
    f.mascara = mascara.isEmpty() ? Mascara_Digitos(enteros) : mascara;
    f.normalizarAlEntrar = true;
    campos::Formatear_Al_Foco(campo, campo, std::move(f));
}

void PantallaAsistente::Campo_Numerico(QComboBox* combo, int enteros, const QString& mascara) {
    if (!combo || !combo->lineEdit()) return;
    General::Validar_Numero_Combo(combo, false, static_cast<float>(enteros), 2);
    campos::Formato f;
    f.mascara = mascara.isEmpty() ? Mascara_Digitos(enteros) : mascara;
    f.normalizarAlEntrar = true;
    campos::Formatear_Al_Foco(combo, combo->lineEdit(), std::move(f));
}
