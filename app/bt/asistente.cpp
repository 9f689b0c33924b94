#include "asistente.h"

#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <memory>
#include <optional>

#include "General.h"
#include "Mensajes.h"
#include "mdimoltrentarvix2.h"
#include "pantallaasistente.h"

namespace asistente {

namespace {

QHash<QString, Fabrica>& fabricas() {
    static QHash<QString, Fabrica> f;
    return f;
}

QHash<QString, Objeto>& objetos() {
    static QHash<QString, Objeto> o;
    return o;
}

// Loaded windows in loading order. A window closed by other means (the end
// procedures close the level's dialogs) drops out by itself.
QList<QPointer<PantallaAsistente>>& cargadas() {
    static QList<QPointer<PantallaAsistente>> c;
    c.removeAll(QPointer<PantallaAsistente>());
    return c;
}

// Room added to the largest step as built for what the steps' loads put
// into their controls, which a step as built does not have: a combo box
// widens to its longest item and a grid grows by its rows, so a loaded step
// can be a few pixels larger than built (up to 5 with the wizards' own
// lists). Without it such a step would enlarge the window on the way.
constexpr int kHolguraCarga = 12;

// The measured size of each level's steps (none: not measured).
// Each step as built, measured once, until its factory changes (a step
// whose factory builds no window measures empty).
QHash<QString, QSize>& medidasPasos() {
    static QHash<QString, QSize> medidas;
    return medidas;
}

// The largest size a step of the level has taken once loaded.
QSize& crecimientoPasos(Nivel nivel) {
    static QSize crecimientos[2];
    return crecimientos[nivel == Nivel::BT ? 0 : 1];
}

// A window's factory changed: that step is measured again and what loaded
// steps added is forgotten.
void Olvidar_Medida_Paso(const QString& nombre) {
    medidasPasos().remove(nombre);
    Olvidar_Tamanos_Pasos();
}

// Builds a screen's window and runs its load, without showing it (a screen
// that is not a dialog first unloads the other screens of its wizard);
// nullptr when there is no factory, the factory fails or the screen does not
// stay (`lugarCedido` tells a step that yielded its place).
PantallaAsistente* construir(const QString& nombre, Llegada llegada, bool* lugarCedido);

struct TituloPaso {
    const char16_t* pantalla;
    const char16_t* titulo;
};

// Breadcrumb titles of the step screens of both wizards.
constexpr TituloPaso kTitulos[] = {
    {u"frmBTPantalla03", u"Selección tipo de instalación y red"},
    {u"frmBTPantallaCondicionesUtilizacion", u"Condiciones de utilización"},
    {u"frmBTPantalla04", u"Instalación aérea"},
    {u"frmBTPantalla05", u"Instalación inmuebles"},
    {u"frmBTPantalla08", u"Cañerías embutidas / ..."},
    {u"frmBTPantalla11", u"Instalaciones en aire"},
    {u"frmBTPantalla12", u"Instalaciones en montantes"},
    {u"frmBTPantalla13", u"Instalación subterránea"},
    {u"frmBTPantalla14", u"Selección del tipo de cable..."},
    {u"frmBTPantalla16", u"Tipo de alimentación"},
    {u"frmBTPantalla17", u"Datos de la carga"},
    {u"frmBTPantalla19", u"Elección de la configuración..."},
    {u"frmBTPantalla20", u"Elección de la configuración..."},
    {u"frmBTPantalla25", u"Cálculo sección"},
    {u"frmBTPantalla24", u"Cálculo mecánico"},
    {u"frmBTPantallaResultadoCalculoMecanico", u"Resultado cálculo mecánico"},
    {u"frmBTPantalla23", u"Eficiencia energética"},
    {u"frmBTPantallaPreciosCables", u"Precios de cables"},
    {u"frmBTPantalla26", u"Informe de datos"},
    {u"frmBTPantalla27", u"Resultado"},
    {u"frmMTPantalla01", u"Selección tipo de instalación y red"},
    {u"frmMTPantalla02", u"Instalación aérea"},
    {u"frmMTPantalla03", u"Instalación subterránea"},
    {u"frmMTPantalla04", u"Selección del tipo de cable..."},
    {u"frmMTPantalla06", u"Tipo de alimentación"},
    {u"frmMTPantalla07", u"Datos de la carga"},
    {u"frmMTPantalla09", u"Elección de la configuración..."},
    {u"frmMTPantallaCalculoSeccion", u"Cálculo sección"},
    {u"frmMTPantalla12", u"Precios de cables"},
    {u"frmMTPantalla13", u"Informe de datos"},
    {u"frmMTPantallaResultado", u"Resultado"},
};

}  // namespace

bool Registrar_Pantalla(const QString& nombre, Fabrica fabrica) {
    // The step is measured again with the new window.
    Olvidar_Medida_Paso(nombre);
    if (fabrica)
        fabricas().insert(nombre, std::move(fabrica));
    else
        fabricas().remove(nombre);
    return true;
}

void Quitar_Pantalla(const QString& nombre) {
    Olvidar_Medida_Paso(nombre);
    fabricas().remove(nombre);
}

Fabrica Fabrica_De(const QString& nombre) {
    return fabricas().value(nombre);
}

Sustituto::Sustituto(const QString& nombre, Fabrica fabrica) : nombre_(nombre), anterior_(Fabrica_De(nombre)) {
    Registrar_Pantalla(nombre_, std::move(fabrica));
}

Sustituto::~Sustituto() {
    Registrar_Pantalla(nombre_, std::move(anterior_));
}

bool Existe_Pantalla(const QString& nombre) {
    return !nombre.isEmpty() && fabricas().contains(nombre);
}

Objeto& Objeto_Pantalla(const QString& nombre) {
    return objetos()[nombre];
}

PantallaAsistente* Cargada(const QString& nombre) {
    for (const auto& p : cargadas())
        if (p && p->Nombre() == nombre) return p.data();
    return nullptr;
}

QList<PantallaAsistente*> Cargadas(Nivel nivel) {
    QList<PantallaAsistente*> r;
    for (const auto& p : cargadas())
        if (p && p->NivelPantalla() == nivel) r << p.data();
    return r;
}

bool Hay_Pantalla_Cargada(Nivel nivel) {
    return !Cargadas(nivel).isEmpty();
}

QWidget* Ventana(PantallaAsistente* pantalla) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(pantalla->parentWidget())) return sub;
    return pantalla;
}

void Descargar(PantallaAsistente* pantalla, bool ocultar) {
    if (!pantalla) return;
    auto& lista = cargadas();
    if (!lista.removeAll(QPointer<PantallaAsistente>(pantalla))) return;
    pantalla->Al_Descargar();
    QWidget* ventana = Ventana(pantalla);
    if (ocultar) ventana->hide();
    ventana->deleteLater();
    if (!pantalla->Es_Dialogo()) return;
    // A dialog gone, its step is the active window again, with the focus
    // where it was (on the button that opened the dialog).
    for (PantallaAsistente* paso : Cargadas(pantalla->NivelPantalla())) {
        auto* sub = qobject_cast<QMdiSubWindow*>(paso->parentWidget());
        if (paso->Es_Dialogo() || !sub || !sub->isVisible() || !sub->mdiArea()) continue;
        sub->mdiArea()->setActiveSubWindow(sub);
        break;
    }
}

void Ocultar(PantallaAsistente* pantalla) {
    if (pantalla) Ventana(pantalla)->hide();
}

namespace {

PantallaAsistente* construir(const QString& nombre, Llegada llegada, bool* lugarCedido) {
    if (lugarCedido) *lugarCedido = false;
    const Fabrica fabrica = fabricas().value(nombre);
    if (!fabrica) return nullptr;
    PantallaAsistente* p = nullptr;
    try {
        p = fabrica();
    } catch (...) {
        p = nullptr;
    }
    if (!p) return nullptr;
    if (!p->Es_Dialogo()) {
        // One screen per wizard: a screen still loaded (the notice, when the
        // complete calculation is started from the menu over it) goes.
        for (PantallaAsistente* otra : Cargadas(p->NivelPantalla()))
            if (!otra->Es_Dialogo()) Descargar(otra);
    }
    cargadas().append(QPointer<PantallaAsistente>(p));
    if (p->Es_Dialogo()) General::Registrar_Dialogo(p->NivelPantalla(), p);
    QPointer<PantallaAsistente> guardia(p);
    p->Form_Load(llegada);
    if (!guardia) return nullptr;
    // A step that yielded its place goes, now that its load has returned.
    if (p->Lugar_Cedido() && p->Salir_Del_Lugar_Cedido()) {
        if (lugarCedido) *lugarCedido = true;
        return nullptr;
    }
    if (!Cargada(nombre)) return nullptr;  // unloaded itself while loading
    if (p->Es_Paso()) {
        // A step larger once loaded than the steps as built enlarges the size
        // of the steps that follow.
        QSize& crecimiento = crecimientoPasos(p->NivelPantalla());
        crecimiento = crecimiento.expandedTo(p->QWidget::sizeHint());
        p->Fijar_Tamano_Paso(Tamano_Pasos(p->NivelPantalla()));
    }
    return p;
}

}  // namespace

PantallaAsistente* Mostrar(const QString& nombre, Llegada llegada, bool* lugarCedido) {
    if (lugarCedido) *lugarCedido = false;
    if (PantallaAsistente* p = Cargada(nombre)) {
        Mostrar_Hija(p);
        return p;
    }
    PantallaAsistente* p = construir(nombre, llegada, lugarCedido);
    if (!p) return nullptr;
    Mostrar_Hija(p);
    p->Centrar_Formulario();
    p->Dar_Foco_Inicial();
    return p;
}

PantallaAsistente* Cargar(const QString& nombre, bool* lugarCedido) {
    if (lugarCedido) *lugarCedido = false;
    if (PantallaAsistente* p = Cargada(nombre)) return p;
    return construir(nombre, Llegada::Normal, lugarCedido);
}

QSize Tamano_Pasos(Nivel nivel) {
    QSize mayor;
    for (const QString& nombre : Nombres_Pasos(nivel)) {
        auto medida = medidasPasos().constFind(nombre);
        if (medida == medidasPasos().constEnd()) {
            const Fabrica fabrica = Fabrica_De(nombre);
            if (!fabrica) continue;
            // The step as built, before any load: its controls and layout.
            const std::unique_ptr<PantallaAsistente> paso(fabrica());
            if (paso) paso->ensurePolished();
            medida = medidasPasos().insert(nombre, paso ? paso->QWidget::sizeHint() : QSize());
        }
        mayor = mayor.expandedTo(*medida);
    }
    if (!mayor.isEmpty()) mayor += QSize(kHolguraCarga, kHolguraCarga);
    return mayor.expandedTo(crecimientoPasos(nivel));
}

void Olvidar_Tamanos_Pasos() {
    crecimientoPasos(Nivel::BT) = QSize();
    crecimientoPasos(Nivel::MT) = QSize();
}

void Error_Navegacion() {
    msg::Mostrar(kErrorPantalla, msg::Icono::Ninguno, msg::kTituloAplicacion, msg::Botones::Aceptar);
}

QString Titulo_Paso(const QString& nombre) {
    for (const auto& t : kTitulos)
        if (nombre == QStringView(t.pantalla)) return QString::fromUtf16(t.titulo);
    return QString();
}

QStringList Titulos_Pasos() {
    QStringList r;
    for (const auto& t : kTitulos) r << QString::fromUtf16(t.titulo);
    return r;
}

QStringList Nombres_Pasos(Nivel nivel) {
    const QString prefijo = nivel == Nivel::BT ? QStringLiteral("frmBT") : QStringLiteral("frmMT");
    QStringList r;
    for (const auto& t : kTitulos) {
        const QString nombre = QString::fromUtf16(t.pantalla);
        if (nombre.startsWith(prefijo)) r << nombre;
    }
    return r;
}

}  // namespace asistente
