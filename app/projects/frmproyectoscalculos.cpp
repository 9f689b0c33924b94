#include "frmproyectoscalculos.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListView>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "BaseCables.h"
#include "Mensajes.h"
#include "botonimagen.h"
#include "mdimoltrentarvix2.h"
#include "notices.h"
#include "proyectoscomun.h"
#include "ventanas.h"

namespace {

const QString kNombre = QStringLiteral("frmProyectosCalculos");
const bool registrado = ventanas::Registrar_Abridor(kNombre, [] { FrmProyectosCalculos::Mostrar(); });

QString& nombreElegido() {
    static QString s;
    return s;
}

// The main window's public menu handlers.
void arrancarPorMenu(FrmProyectosCalculos::Asistente a) {
    MdiMoltrenTarvix2* mdi = MdiPrincipal();
    if (!mdi) return;
    switch (a) {
        case FrmProyectosCalculos::Asistente::BajaSimplificado:
            mdi->mnuBajaSimplificado_Click();
            break;
        case FrmProyectosCalculos::Asistente::BajaCompleto:
            mdi->mnuBajaCompleto_Click();
            break;
        case FrmProyectosCalculos::Asistente::Media:
            mdi->mnuMedia_Click();
            break;
    }
}

// Windows named like wizard screens that hold no calculation state: the zone
// map is a picture left open beside the wizard, also after it ended. In the
// main window its frame carries its name with "_sub" added.
bool esVisor(const QString& nombre) {
    return nombre == QLatin1String("frmBTPantallaMapa") || nombre == QLatin1String("frmBTPantallaMapa_sub");
}

// A wizard screen or dialog is loaded while its window is shown (or would be
// shown with the main window).
bool asistenteCargado(proy::Nivel nivel) {
    const QString prefijo =
        nivel == proy::Nivel::BT ? QStringLiteral("frmBTPantalla") : QStringLiteral("frmMTPantalla");
    for (QWidget* w : QApplication::allWidgets()) {
        if (!w->objectName().startsWith(prefijo) || esVisor(w->objectName())) continue;
        if (w->isVisibleTo(w->window())) return true;
    }
    return false;
}

FrmProyectosCalculos::Arrancador& arrancador() {
    static FrmProyectosCalculos::Arrancador a;
    return a;
}

FrmProyectosCalculos::Detector& detector() {
    static FrmProyectosCalculos::Detector d;
    return d;
}

void avisar(const QString& texto) {
    msg::Mostrar(texto, msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
}

}  // namespace

FrmProyectosCalculos::FrmProyectosCalculos(QWidget* parent) : QWidget(parent) {
    setObjectName(kNombre);
    setWindowTitle(msg::kTitulo);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 0, 4, 4);
    raiz->setSpacing(4);
    raiz->addWidget(proy::Crear_Franja_Titulo(QStringLiteral("Proyectos y Cálculos"), this));

    const proy::ProjectLists listas = proy::Make_Project_Lists(this, raiz);
    lstProyectos_ = listas.lstProyectos;
    lvwCalculos_ = listas.lvwCalculos;

    auto* pie = new QHBoxLayout;
    pie->addWidget(proy::Crear_Franja_Logo(this));
    pie->addStretch(1);
    imgAbrir_ = new BotonImagen(QStringLiteral("Abrir"), QStringLiteral("btnAbrir.png"), this);
    imgAbrir_->setObjectName(QStringLiteral("imgAbrir"));
    imgCerrar_ = new BotonImagen(QStringLiteral("Cerrar"), QStringLiteral("btnCerrar.png"), this);
    imgCerrar_->setObjectName(QStringLiteral("imgCerrar"));
    pie->addWidget(imgAbrir_);
    pie->addWidget(imgCerrar_);
    raiz->addLayout(pie);
    resize(760, 440);

    // A project is picked when its line is selected (highlighted); a row
    // picked with the mouse or the keyboard is the row Abrir opens.
    proy::Connect_Picks(
        this, listas, seleccionPropia_, [this] { lstProyectos_Click(); },
        [this](const QModelIndex& fila) { lvwCalculos_ItemClick(fila); });
    connect(imgAbrir_, &BotonImagen::clicked, this, &FrmProyectosCalculos::imgAbrir_Click);
    connect(imgCerrar_, &BotonImagen::clicked, this, &FrmProyectosCalculos::imgCerrar_Click);

    Cargar_Proyectos();
    proy::Ajustar_Columnas(lvwCalculos_);

    // A change to the store while the browser is open is shown at once, so
    // the lists are as the store is whenever the user comes back; only a
    // failure to read it is said.
    notices::Watch(this, notices::Change::Projects, [this] { readAgain(false); });
}

FrmProyectosCalculos* FrmProyectosCalculos::Mostrar() {
    (void)registrado;
    // Without a sound store the browser does not open; the user is told why.
    if (FrmProyectosCalculos* abierta = Abierta())
        abierta->readAgain(true);
    else if (proy::Avisar_Sin_Proyectos())
        return nullptr;
    return qobject_cast<FrmProyectosCalculos*>(proy::Mostrar_Ventana(kNombre, [] { return new FrmProyectosCalculos; }));
}

FrmProyectosCalculos* FrmProyectosCalculos::Abierta() {
    return qobject_cast<FrmProyectosCalculos*>(proy::Ventana_Abierta(kNombre));
}

FrmProyectosCalculos::Arrancador FrmProyectosCalculos::Instalar_Arrancador(Arrancador a) {
    Arrancador anterior = arrancador();
    arrancador() = std::move(a);
    return anterior;
}

FrmProyectosCalculos::Detector FrmProyectosCalculos::Instalar_Detector(Detector d) {
    Detector anterior = detector();
    detector() = std::move(d);
    return anterior;
}

const QString& FrmProyectosCalculos::strCalculoNombre() {
    return nombreElegido();
}

void FrmProyectosCalculos::Cargar_Proyectos(bool avisarVacio) {
    proy::Fill_Project_List(lstProyectos_, avisarVacio);
}

void FrmProyectosCalculos::Cargar_Calculos() {
    listCalculations(0, 0);
}

void FrmProyectosCalculos::listCalculations(int calculoId, int desplazamiento) {
    std::vector<proy::CalculoFila> filas;
    if (const int fila = proy::Selected_Row(lstProyectos_); fila >= 0) {
        // A failure has been shown and leaves the list empty.
        if (auto leidas = proy::Leer_Calculos(proy::Id_Of_Row(lstProyectos_, fila))) filas = std::move(*leidas);
    }
    int elegida = -1;
    {
        const QScopedValueRollback propia(seleccionPropia_, true);
        if (!filas.empty()) elegida = 0;
        proy::Llenar_Lista_Calculos(lvwCalculos_, std::move(filas));
        if (elegida >= 0) elegida = std::max(0, proy::Row_With_Id(lvwCalculos_, calculoId));
        proy::Lay_Out_And_Select(lvwCalculos_, elegida, desplazamiento);
    }
    if (elegida >= 0) lvwCalculos_ItemClick(lvwCalculos_->model()->index(elegida, 0));
}

void FrmProyectosCalculos::readAgain(bool avisarVacio) {
    const int proyecto = proy::Id_Of_Row(lstProyectos_, proy::Selected_Row(lstProyectos_));
    const int calculo = proy::Id_Of_Row(lvwCalculos_, proy::Selected_Row(lvwCalculos_));
    const int desplazamientoProyectos = lstProyectos_->verticalScrollBar()->value();
    const int desplazamientoCalculos = lvwCalculos_->verticalScrollBar()->value();
    {
        const QScopedValueRollback propia(seleccionPropia_, true);
        Cargar_Proyectos(avisarVacio);
        proy::Lay_Out_And_Select(lstProyectos_, proy::Row_With_Id(lstProyectos_, proyecto), desplazamientoProyectos);
    }
    listCalculations(calculo, desplazamientoCalculos);
}

void FrmProyectosCalculos::lstProyectos_Click() {
    Cargar_Calculos();
}

void FrmProyectosCalculos::lvwCalculos_ItemClick(const QModelIndex& fila) {
    if (fila.isValid()) nombreElegido() = fila.siblingAtColumn(0).data().toString().trimmed().toLower();
}

FrmProyectosCalculos::Identificacion FrmProyectosCalculos::Identificar_Calculo(const QString& proyecto,
                                                                               const QString& calculo) {
    bool fallo = false;
    const auto encontrado = proy::Buscar_Calculo(proyecto, calculo, &fallo);
    if (fallo) return {QString(), 0, true};
    if (!encontrado) return {};
    const QString tension = proy::Palabra(encontrado->tension);
    if (tension == QLatin1String("baja"))
        return {proy::Palabra(encontrado->tipo) == QLatin1String("simplificado") ? QStringLiteral("bts")
                                                                                 : QStringLiteral("bt"),
                encontrado->id};
    if (tension == QLatin1String("media")) return {QStringLiteral("mt"), encontrado->id};
    return {};
}

bool FrmProyectosCalculos::Marcar_Formularios(proy::Nivel nivel) {
    const auto formularios = proy::Formularios_Con_Datos(proy::Reopened_Calculation(nivel));
    if (!formularios) return false;
    for (const QString& f : *formularios) proy::Marcar_Formulario(nivel, f);
    return true;
}

void FrmProyectosCalculos::imgAbrir_Click() {
    const int fila = proy::Selected_Row(lstProyectos_);
    if (fila < 0 || nombreElegido().isEmpty()) return;
    // What refuses the calculation is said first; the question is asked only
    // of a calculation that can be opened.
    const QString proyecto = proy::Name_Of_Row(lstProyectos_, fila);
    const Identificacion calculo = Identificar_Calculo(proyecto, nombreElegido());
    if (calculo.fallo) return;  // shown once; a failed lookup is not "no data"
    const QString sinDatos = QStringLiteral("No hay datos para el cálculo seleccionado.");
    if (calculo.clase.isEmpty() || calculo.id == 0) {
        avisar(sinDatos);
        return;
    }
    const proy::Nivel nivel = calculo.clase == QLatin1String("mt") ? proy::Nivel::MT : proy::Nivel::BT;
    // Never over a running wizard of the same level: its screens share one state.
    const bool enCurso = detector() ? detector()(nivel) : asistenteCargado(nivel);
    if (enCurso) {
        avisar(nivel == proy::Nivel::BT ? QStringLiteral("Existe un cálculo de Baja Tensión en curso. Cancélelo o "
                                                         "finalícelo antes de abrir otro cálculo.")
                                        : QStringLiteral("Existe un cálculo de Media Tensión en curso. Cancélelo o "
                                                         "finalícelo antes de abrir otro cálculo."));
        return;
    }
    bool fallo = false;
    const bool tieneDatos = proy::Calculo_Tiene_Datos(calculo.id, &fallo);
    if (fallo) return;
    if (!tieneDatos) {
        avisar(sinDatos);
        return;
    }
    // Without a usable cable catalogue no wizard can start: said once, and
    // nothing is marked for a restore.
    if (cables::Avisar_Sin_Cables()) return;
    // The question names what it opens as listed: the pick may have moved
    // to another row since the user last looked (its row deleted elsewhere).
    const int filaCalculo = proy::Row_With_Id(lvwCalculos_, calculo.id);
    const QString nombre = filaCalculo >= 0 ? proy::Name_Of_Row(lvwCalculos_, filaCalculo).trimmed() : nombreElegido();
    QPointer<FrmProyectosCalculos> yo(this);
    if (msg::Mostrar(QStringLiteral("¿Está seguro que desea abrir el cálculo \"") + nombre +
                         QStringLiteral("\" del proyecto \"") + proyecto.trimmed() + QStringLiteral("\"?"),
                     msg::Icono::Pregunta, msg::kTitulo, msg::Botones::SiNo) != msg::Respuesta::Si ||
        !yo)
        return;
    // The marking reads the store before anything is changed: when it fails
    // nothing is kept and no wizard starts.
    const int anterior = proy::Reopened_Calculation(nivel);
    proy::Set_Reopened_Calculation(nivel, calculo.id);
    if (!Marcar_Formularios(nivel)) {
        proy::Set_Reopened_Calculation(nivel, anterior);
        return;
    }
    const Asistente asistente = calculo.clase == QLatin1String("bts")  ? Asistente::BajaSimplificado
                                : calculo.clase == QLatin1String("bt") ? Asistente::BajaCompleto
                                                                       : Asistente::Media;
    const Arrancador arrancar = arrancador() ? arrancador() : Arrancador(&arrancarPorMenu);
    proy::Cerrar_Ventana(this);
    arrancar(asistente);
}

void FrmProyectosCalculos::imgCerrar_Click() {
    proy::Cerrar_Ventana(this);
}
