/*
 * Builds the main MDI window with its menu tree, shows other windows inside its client area, and
 * ends the program. A menu entry is connected to a handler, which for a wizard first resets the
 * shared calculation state in General and then opens a form by name through ventanas. The free
 * functions at the end reach the window through the static instance pointer and find entries by
 * object name, so they can be called when no window exists. Closing the window and the exit entry
 * both go through Terminar_Programa, whose action can be replaced.
 */
#include "mdimoltrentarvix2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include "General.h"
#include "Mensajes.h"
#include "ayuda.h"
#include "frmacerca.h"
#include "modcatalogos.h"
#include "rutas.h"
#include "ventanas.h"

QPointer<MdiMoltrenTarvix2> MdiMoltrenTarvix2::instancia_;

namespace {

const QString kTituloPrincipal = QStringLiteral("Corvana - Tarvix 2.0 - Edición 2008");

// The client area: the application-workspace colour with the background
// picture centred on it.
class AreaConFondo : public QMdiArea {
public:
    // The background is loaded once here; if it comes out null, paintEvent leaves the plain fill.
    explicit AreaConFondo(QWidget* parent) : QMdiArea(parent), fondo_(Imagen_Programa(QStringLiteral("Fondo.png"))) {
        setObjectName(QStringLiteral("mdiArea"));
    }

protected:
    // A scroll area paints on its viewport, so the painter is opened on that and not on the area
    // itself. The base handler is not called, so both the fill and the picture must be drawn here.
    void paintEvent(QPaintEvent*) override {
        QPainter p(viewport());
        p.fillRect(viewport()->rect(), palette().brush(QPalette::Dark));
        if (fondo_.isNull()) return;
        // The size is in device-independent units: an 800 x 600 pixmap with pixel ratio 2 is
        // centred as 400 x 300. In a viewport 1000 wide that puts its left edge at 300. A picture
        // larger than the viewport gets a negative corner and is cropped on both sides.
        QRect destino(QPoint(0, 0), fondo_.deviceIndependentSize().toSize());
        destino.moveCenter(viewport()->rect().center());
        p.drawPixmap(destino.topLeft(), fondo_);
    }

private:
    QPixmap fondo_;
};

// The function-local static is built on first use, so a terminator can be installed at any moment,
// even during static initialisation. It starts empty, which Terminar_Programa takes as the normal
// exit.
Terminador& terminador() {
    static Terminador t;
    return t;
}

}  // namespace

MdiMoltrenTarvix2::MdiMoltrenTarvix2() {
    setObjectName(QStringLiteral("mdiMoltrenTarvix2"));
    setWindowTitle(kTituloPrincipal);
    area_ = new AreaConFondo(this);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    Crear_Menus();
    // Set once the area and the menus exist and before Form_Load, so that code reached from the
    // load finds a complete window through MdiPrincipal.
    instancia_ = this;
    Form_Load();
}

// The comparison matters if a second window was built later: the pointer then belongs to that one
// and must stay.
MdiMoltrenTarvix2::~MdiMoltrenTarvix2() {
    // The child windows are destroyed after this body: they must no longer
    // find a main window.
    if (instancia_ == this) instancia_ = nullptr;
}

MdiMoltrenTarvix2* MdiMoltrenTarvix2::Instancia() {
    return instancia_;
}

// The search is recursive, which is how entries deep in submenus are found. An empty name is
// refused first because findChild takes a null name as a match for any QAction.
QAction* MdiMoltrenTarvix2::Menu(const QString& nombre) const {
    if (nombre.isEmpty()) return nullptr;
    return findChild<QAction*>(nombre);
}

void MdiMoltrenTarvix2::Form_Load() {
    General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
    General::Finalizar_Calculo_BT();
    General::Finalizar_Calculo_MT();
}

QAction* MdiMoltrenTarvix2::Accion(QMenu* menu, const QString& nombre, const QString& texto) {
    QAction* a = menu->addAction(texto);
    a->setObjectName(nombre);
    return a;
}

// A null `padre` puts the menu on the menu bar.
QMenu* MdiMoltrenTarvix2::Submenu(QMenu* padre, const QString& nombre, const QString& texto) {
    QMenu* m = padre ? padre->addMenu(texto) : menuBar()->addMenu(texto);
    m->setObjectName(nombre);
    // The name goes on the QAction as well because Menu searches for actions, while Habilitar_Menu
    // also searches for the QMenu itself.
    m->menuAction()->setObjectName(nombre);
    return m;
}

void MdiMoltrenTarvix2::Crear_Menus() {
    menuBar()->setObjectName(QStringLiteral("menuBar"));

    QMenu* archivo = Submenu(nullptr, QStringLiteral("mnuArchivo"), QStringLiteral("&Archivo"));
    QMenu* nuevo = Submenu(archivo, QStringLiteral("mnuNuevo"), QStringLiteral("&Nuevo"));
    QMenu* baja = Submenu(nuevo, QStringLiteral("mnuBaja"), QStringLiteral("&Baja tensión"));
    connect(Accion(baja, QStringLiteral("mnuBajaSimplificado"), QStringLiteral("Cálculo &simplificado")),
            &QAction::triggered, this, &MdiMoltrenTarvix2::mnuBajaSimplificado_Click);
    connect(Accion(baja, QStringLiteral("mnuBajaCompleto"), QStringLiteral("Cálculo &completo")), &QAction::triggered,
            this, &MdiMoltrenTarvix2::mnuBajaCompleto_Click);
    connect(Accion(nuevo, QStringLiteral("mnuMedia"), QStringLiteral("&Media tensión")), &QAction::triggered, this,
            &MdiMoltrenTarvix2::mnuMedia_Click);
    connect(Accion(archivo, QStringLiteral("mnuProyectosCalculos"), QStringLiteral("P&royectos y cálculos")),
            &QAction::triggered, this, &MdiMoltrenTarvix2::mnuProyectosCalculos_Click);
    connect(Accion(archivo, QStringLiteral("mnuSalir"), QStringLiteral("&Salir")), &QAction::triggered, this,
            &MdiMoltrenTarvix2::mnuSalir_Click);

    // Called at this point because menus appear on the bar in the order they are added: the
    // catalogues come between Archivo and Configuración.
    Crear_Menu_Catalogos();

    QMenu* configuracion = Submenu(nullptr, QStringLiteral("mnuConfiguración"), QStringLiteral("Con&figuración"));
    connect(Accion(configuracion, QStringLiteral("mnuNombre"), QStringLiteral("&Nombre")), &QAction::triggered, this,
            &MdiMoltrenTarvix2::mnuNombre_Click);
    connect(Accion(configuracion, QStringLiteral("mnuLogo"), QStringLiteral("&Logo")), &QAction::triggered, this,
            &MdiMoltrenTarvix2::mnuLogo_Click);
    configuracion->addSeparator()->setObjectName(QStringLiteral("Menu_Linea"));
    QAction* debug = Accion(configuracion, QStringLiteral("Menu_Debug"), QStringLiteral("Archivo Debug Cálculo"));
    debug->setCheckable(true);
    debug->setChecked(false);
    // A checkable action inverts its mark by itself when triggered; the
    // handler does the inverting, so that calling it directly works the same.
    connect(debug, &QAction::triggered, this, [this, debug] {
        // Traced from an unticked entry: Qt ticks it on the click, this line unticks it, and
        // Menu_Debug_Click ticks it again, so one click gives one change.
        debug->setChecked(!debug->isChecked());
        Menu_Debug_Click();
    });

    QMenu* help = Submenu(nullptr, QStringLiteral("MenuHelp"), QStringLiteral("&Help"));
    connect(Accion(help, QStringLiteral("mnuAcerca"), QStringLiteral("&Acerca de...")), &QAction::triggered, this,
            &MdiMoltrenTarvix2::mnuAcerca_Click);
    connect(Accion(help, QStringLiteral("Menu_Help"), QStringLiteral("&Help General Sistema")), &QAction::triggered,
            this, &MdiMoltrenTarvix2::Menu_Help_Click);
}

void MdiMoltrenTarvix2::Crear_Menu_Catalogos() {
    QMenu* catalogo = Submenu(nullptr, QStringLiteral("mnuCatalogo"), QStringLiteral("&Catálogos"));
    struct Grupo {
        QString categoria;
        QString nombre;  // empty: the category is a single entry of the menu
        QString texto;
    };
    // The order of the rows is the order in the menu; within a row the entries follow the
    // catalogue table. `categoria` must equal the table's text exactly, accents included, since a
    // catalogue whose category matches no row gets no entry. The high-voltage row has no submenu,
    // so its entries sit directly between the Media tensión and Líneas aéreas submenus.
    const Grupo grupos[] = {
        {QStringLiteral("Baja tensión"), QStringLiteral("mnuCatalogoBaja"), QStringLiteral("&Baja tensión")},
        {QStringLiteral("Media tensión"), QStringLiteral("mnuCatalogoMedia"), QStringLiteral("&Media tensión")},
        {QStringLiteral("Alta tensión"), QString(), QString()},
        {QStringLiteral("Líneas aéreas"), QStringLiteral("mnuCatalogoLineas"), QStringLiteral("&Líneas aéreas")},
        {QStringLiteral("Uso general"), QStringLiteral("mnuCatalogoGeneral"), QStringLiteral("Uso general")},
        {QStringLiteral("Accesorios"), QStringLiteral("mnuCatalogoAccesorios"), QStringLiteral("&Accesorios")},
    };
    for (const Grupo& g : grupos) {
        QMenu* destino = g.nombre.isEmpty() ? catalogo : Submenu(catalogo, g.nombre, g.texto);
        for (const catalogos::Catalogo& c : catalogos::Tabla()) {
            if (c.categoria != g.categoria) continue;
            // The handler runs long after this loop has ended, so it captures its own copy of the
            // key instead of a reference to the table row.
            const QString clave = c.clave;
            connect(Accion(destino, c.menu, c.textoMenu), &QAction::triggered, this,
                    [clave] { Abrir_Catalogo(clave); });
            // Two entries that are never shown and do nothing.
            if (c.menu == QLatin1String("mnuOrvelAntihurto"))
                Accion(destino, QStringLiteral("mnuOrvelMonocapa"), QStringLiteral("Orvel Monocapa"))
                    ->setVisible(false);
            if (c.menu == QLatin1String("mnuHDKVerdil"))
                Accion(destino, QStringLiteral("mnuLR606Verdil"), QStringLiteral("LR 606 Verdil"))->setVisible(false);
        }
    }
    catalogo->addSeparator();
    connect(Accion(catalogo, QStringLiteral("mnuLista"), QStringLiteral("&Lista de Precios")), &QAction::triggered,
            this, &MdiMoltrenTarvix2::mnuLista_Click);
}

// The flag is written after Nuevo_Calculo_BT, so it holds whatever that call leaves there. Both
// low-voltage commands set it explicitly, since it lives in shared state and would otherwise
// depend on the previous calculation. This one enters at frmBTPantalla02 and, unlike the complete
// calculation, does not call Limpiar_Datos_Dados_BT.
void MdiMoltrenTarvix2::mnuBajaSimplificado_Click() {
    General::Nuevo_Calculo_BT();
    General::BT().bolCalculoSimplificadoBT = true;
    ventanas::Abrir_Formulario(QStringLiteral("frmBTPantalla02"));
}

void MdiMoltrenTarvix2::mnuBajaCompleto_Click() {
    General::Nuevo_Calculo_BT();
    General::BT().bolCalculoSimplificadoBT = false;
    General::Limpiar_Datos_Dados_BT();
    ventanas::Abrir_Formulario(QStringLiteral("frmBTPantalla03"));
}

void MdiMoltrenTarvix2::mnuMedia_Click() {
    General::Nuevo_Calculo_MT();
    General::Limpiar_Datos_Dados_MT();
    ventanas::Abrir_Formulario(QStringLiteral("frmMTPantalla01"));
}

void MdiMoltrenTarvix2::mnuProyectosCalculos_Click() {
    ventanas::Abrir_Formulario(QStringLiteral("frmProyectosCalculos"));
}

void MdiMoltrenTarvix2::mnuSalir_Click() {
    Terminar_Programa();
}

void MdiMoltrenTarvix2::mnuLista_Click() {
    ventanas::Abrir_Formulario(QStringLiteral("frmPreciosCables"));
}

void MdiMoltrenTarvix2::mnuNombre_Click() {
    ventanas::Abrir_Formulario(QStringLiteral("frmConfiguracionNombre"));
}

void MdiMoltrenTarvix2::mnuLogo_Click() {
    ventanas::Abrir_Formulario(QStringLiteral("frmConfiguracionLogo"));
}

void MdiMoltrenTarvix2::Menu_Debug_Click() {
    // Only the mark changes: the wizards' first screens read it when they
    // create their engine object. It is not stored anywhere.
    if (QAction* debug = Menu(QStringLiteral("Menu_Debug"))) debug->setChecked(!debug->isChecked());
}

void MdiMoltrenTarvix2::mnuAcerca_Click() {
    FrmAcerca::Mostrar();
}

void MdiMoltrenTarvix2::Menu_Help_Click() {
    Mostrar_Ayuda_General();
}

// The event is accepted first because Terminar_Programa can return: QCoreApplication::exit only
// tells the event loop to stop, and an installed terminator may do nothing. The window then closes
// normally.
void MdiMoltrenTarvix2::closeEvent(QCloseEvent* e) {
    e->accept();
    Terminar_Programa();
}

MdiMoltrenTarvix2* MdiPrincipal() {
    return MdiMoltrenTarvix2::Instancia();
}

void Habilitar_Menu(const QString& nombre, bool habilitado) {
    MdiMoltrenTarvix2* mdi = MdiPrincipal();
    if (!mdi || nombre.isEmpty()) return;
    if (QAction* a = mdi->Menu(nombre)) a->setEnabled(habilitado);
    // A submenu goes with its entry.
    if (auto* submenu = mdi->findChild<QMenu*>(nombre)) submenu->setEnabled(habilitado);
}

bool Menu_Habilitado(const QString& nombre) {
    if (MdiMoltrenTarvix2* mdi = MdiPrincipal())
        if (QAction* a = mdi->Menu(nombre)) return a->isEnabled();
    return false;
}

bool Menu_Debug_Marcado() {
    if (MdiMoltrenTarvix2* mdi = MdiPrincipal())
        if (QAction* a = mdi->Menu(QStringLiteral("Menu_Debug"))) return a->isChecked();
    return false;
}

QMdiSubWindow* Mostrar_Hija(QWidget* ventana) {
    if (!ventana) return nullptr;
    MdiMoltrenTarvix2* mdi = MdiPrincipal();
    if (!mdi) {
        ventana->show();
        ventana->raise();
        return nullptr;
    }
    QMdiArea* area = mdi->Area();
    // addSubWindow makes the subwindow the parent of the widget, so the parent tells whether the
    // window is already shown. A subwindow of another MDI area does not count, and the widget then
    // gets a new one here.
    if (auto* existente = qobject_cast<QMdiSubWindow*>(ventana->parentWidget())) {
        if (existente->mdiArea() == area) {
            existente->show();
            // The widget can be hidden separately from its frame, so both are shown.
            ventana->show();
            area->setActiveSubWindow(existente);
            existente->raise();
            return existente;
        }
    }
    QMdiSubWindow* sub = area->addSubWindow(ventana, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Closing the subwindow deletes it together with `ventana`, its child. A caller that keeps a
    // pointer to the window must expect it to go away.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(ventana->windowTitle());
    sub->setObjectName(ventana->objectName() + QStringLiteral("_sub"));
    // The order counts: the content takes its size, the frame fits round it, the size is fixed,
    // and only then can the centring use the final measures. Showing comes last, so the window
    // does not appear in one place and jump to another.
    ventana->adjustSize();
    sub->adjustSize();
    sub->setFixedSize(sub->size());
    Centrar_Formulario(sub);
    sub->show();
    area->setActiveSubWindow(sub);
    return sub;
}

void Centrar_Formulario(QWidget* ventana) {
    MdiMoltrenTarvix2* mdi = MdiPrincipal();
    if (!ventana || !mdi) return;
    QWidget* marco = ventana;
    // Given the inner widget, it is the frame round it that must move; a subwindow passed directly
    // is moved itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(ventana->parentWidget())) marco = sub;
    const QSize cliente = mdi->Area()->viewport()->size();
    // In a client area of 1000 x 700, a 600 x 800 window goes to left 200 and top 0: the computed
    // top of -50 is raised to zero, which keeps the title bar in reach.
    marco->move(qMax(0, (cliente.width() - marco->width()) / 2), qMax(0, (cliente.height() - marco->height()) / 2));
}

// An installed terminator replaces the exit entirely; the event loop is not told to stop unless
// that function does it.
void Terminar_Programa() {
    if (terminador()) {
        terminador()();
        return;
    }
    QCoreApplication::exit(0);
}

// Returns the previous terminator so that the caller can put it back afterwards. Installing an
// empty one restores the normal exit.
Terminador Instalar_Terminador(Terminador t) {
    Terminador anterior = std::move(terminador());
    terminador() = std::move(t);
    return anterior;
}
