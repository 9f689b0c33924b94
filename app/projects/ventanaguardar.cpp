#include "ventanaguardar.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>
#include <vector>

#include "Formularios.h"
#include "Mensajes.h"
#include "botonimagen.h"
#include "notices.h"
#include "proyectoscomun.h"

namespace proy {

namespace {

const QString kNoSeEncuentra = QStringLiteral("No se encuentra el cálculo seleccionado en la base de datos.");

msg::Respuesta ask(const QString& texto, const QString& titulo = msg::kTitulo,
                   msg::Respuesta predeterminada = msg::Respuesta::Si) {
    return msg::Mostrar(texto, msg::Icono::Pregunta, titulo, msg::Botones::SiNo, predeterminada);
}

void tell(const QString& texto, msg::Icono icono) {
    msg::Mostrar(texto, icono, msg::kTitulo, msg::Botones::Aceptar);
}

// The level a calculation's saved rows belong to, by the screens they were
// saved from; none when they name no known screen or screens of both levels.
std::optional<Nivel> levelOfRows(const std::vector<QString>& formularios) {
    std::optional<Nivel> nivel;
    for (const QString& f : formularios) {
        const Formularios::EstadoPantalla* pantalla = Formularios::Buscar_Pantalla(f);
        if (!pantalla) continue;
        if (nivel && *nivel != pantalla->NivelPantalla()) return std::nullopt;
        nivel = pantalla->NivelPantalla();
    }
    return nivel;
}

// The save's two questions name the calculation they write to and its
// project; the second says the level of the rows it replaces when they are
// the other level's (`otroNivel`).
QString saveQuestion(const QString& calculo, const QString& proyecto) {
    return QStringLiteral("¿Está seguro que desea guardar el cálculo en \"") + calculo +
           QStringLiteral("\" del proyecto \"") + proyecto + QStringLiteral("\"?");
}

QString overwriteQuestion(const QString& calculo, const QString& proyecto, std::optional<Nivel> otroNivel) {
    QString nivel;
    if (otroNivel)
        nivel = *otroNivel == Nivel::MT ? QStringLiteral(" de media tensión") : QStringLiteral(" de baja tensión");
    return QStringLiteral("El cálculo \"") + calculo + QStringLiteral("\" del proyecto \"") + proyecto +
           QStringLiteral("\" contiene datos guardados previamente") + nivel +
           QStringLiteral(". ¿Desea sobreescribir dichos datos?");
}

// The first of `count` rows that `matches`, -1 when none.
template <class Matches>
int firstRow(int count, Matches matches) {
    for (int i = 0; i < count; ++i)
        if (matches(i)) return i;
    return -1;
}

// Whether a project list holds exactly these rows, in this order.
bool listsProjects(const QListWidget* lista, const std::vector<ProyectoFila>& filas) {
    if (lista->count() != static_cast<int>(filas.size())) return false;
    for (int i = 0; i < lista->count(); ++i)
        if (Proyecto_De_Fila(lista, i) != filas[i].id || lista->item(i)->text() != filas[i].nombre) return false;
    return true;
}

// A name operation whose statement ran, or failed (shown).
VentanaGuardar::Outcome doneOrFailed(bool ejecutado) {
    return ejecutado ? VentanaGuardar::Outcome::Done : VentanaGuardar::Outcome::Failed;
}

QFrame* separatorLine(const char* nombre, QWidget* padre) {
    auto* l = new QFrame(padre);
    l->setObjectName(QLatin1String(nombre));
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

}  // namespace

VentanaGuardar::VentanaGuardar(Nivel nivel, QWidget* parent) : QWidget(parent), nivel_(nivel) {
    setWindowTitle(msg::kTitulo);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 0, 4, 4);
    raiz->setSpacing(4);

    raiz->addWidget(Crear_Franja_Titulo(nivel == Nivel::BT ? QStringLiteral("Proyectos y Cálculos - Baja Tensión")
                                                           : QStringLiteral("Proyectos y Cálculos - Media Tensión"),
                                        this));

    buildToolbar(raiz);
    buildLists(raiz);
    buildNameFrame(raiz);
    buildFooter(raiz);
    resize(760, 440);

    connectControls();

    startAfresh(true);
    // Another calculation of the level starts the open window again.
    notices::Watch(this, nivel == Nivel::BT ? notices::Change::CalculationBT : notices::Change::CalculationMT,
                   [this] { startAfresh(false); });
    // A change to the store made elsewhere (the other level's window, say)
    // is shown at once; after its own changes the window goes on as each of
    // them says.
    notices::Watch(this, notices::Change::Projects, [this] {
        if (!ownChange_) readAgain(Lists::Both);
    });
}

template <class Escribir>
auto VentanaGuardar::ownWrite(Escribir escribir) {
    const QScopedValueRollback propio(ownChange_, true);
    return escribir();
}

void VentanaGuardar::startAfresh(bool sayNoProjects) {
    strOperacion_.clear();
    intProyectoId_ = 0;
    intCalculoId_ = 0;
    strCalculoNombre_.clear();
    calculosFallidos_ = false;
    Deshabilitar_Nombre();
    lvwCalculos_->clear();
    fillProjects(sayNoProjects);
    Ajustar_Columnas(lvwCalculos_);
    if (!startOnSavedCalculation() && lstProyectos_->count() > 0) selectProject(0);
}

// Toolbar: two drop-down buttons whose menu items carry the keys.
void VentanaGuardar::buildToolbar(QVBoxLayout* raiz) {
    tlbMenu_ = new QToolBar(this);
    tlbMenu_->setObjectName(QStringLiteral("tlbMenu"));
    auto agregarBoton = [&](const QString& titulo, const QString& nombre, const QStringList& claves) {
        auto* boton = new QToolButton(tlbMenu_);
        boton->setObjectName(nombre);
        boton->setText(titulo);
        boton->setPopupMode(QToolButton::InstantPopup);
        boton->setToolButtonStyle(Qt::ToolButtonTextOnly);
        auto* menu = new QMenu(boton);
        const QStringList textos{QStringLiteral("Nuevo"), QStringLiteral("Renombrar"), QStringLiteral("Eliminar")};
        for (int i = 0; i < claves.size(); ++i) {
            QAction* a = menu->addAction(textos.value(i));
            a->setObjectName(claves[i]);
            const QString clave = claves[i];
            connect(a, &QAction::triggered, this, [this, clave] { tlbMenu_ButtonMenuClick(clave); });
        }
        boton->setMenu(menu);
        tlbMenu_->addWidget(boton);
    };
    agregarBoton(
        QStringLiteral("Proyectos"), QStringLiteral("tlbProyectos"),
        {QStringLiteral("ProyectoNuevo"), QStringLiteral("ProyectoRenombrar"), QStringLiteral("ProyectoEliminar")});
    agregarBoton(
        QStringLiteral("Calculos"), QStringLiteral("tlbCalculos"),
        {QStringLiteral("CalculoNuevo"), QStringLiteral("CalculoRenombrar"), QStringLiteral("CalculoEliminar")});
    raiz->addWidget(tlbMenu_);
}

// The projects list beside the calculations list.
void VentanaGuardar::buildLists(QVBoxLayout* raiz) {
    auto* listas = new QHBoxLayout;
    frmProyectos_ = new QGroupBox(QStringLiteral("Proyectos"), this);
    frmProyectos_->setObjectName(QStringLiteral("frmProyectos"));
    auto* lp = new QVBoxLayout(frmProyectos_);
    lstProyectos_ = new QListWidget(frmProyectos_);
    lstProyectos_->setObjectName(QStringLiteral("lstProyectos"));
    Preparar_Lista_Proyectos(lstProyectos_);
    lp->addWidget(lstProyectos_);
    frmCalculos_ = new QGroupBox(QStringLiteral("Cálculos"), this);
    frmCalculos_->setObjectName(QStringLiteral("frmCalculos"));
    auto* lc = new QVBoxLayout(frmCalculos_);
    lvwCalculos_ = new QTreeWidget(frmCalculos_);
    lvwCalculos_->setObjectName(QStringLiteral("lvwCalculos"));
    Preparar_Lista_Calculos(lvwCalculos_);
    lc->addWidget(lvwCalculos_);
    listas->addWidget(frmProyectos_, 2745);
    listas->addWidget(frmCalculos_, 4725);
    raiz->addLayout(listas, 1);
}

// The name frame: the typed name with its Aceptar and Cancelar.
void VentanaGuardar::buildNameFrame(QVBoxLayout* raiz) {
    frmNombre_ = new QGroupBox(QStringLiteral("Nombre"), this);
    frmNombre_->setObjectName(QStringLiteral("frmNombre"));
    auto* ln = new QHBoxLayout(frmNombre_);
    txtNombre_ = new QLineEdit(frmNombre_);
    txtNombre_->setObjectName(QStringLiteral("txtNombre"));
    cmdAceptar_ = new QPushButton(QStringLiteral("Aceptar"), frmNombre_);
    cmdAceptar_->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar_ = new QPushButton(QStringLiteral("Cancelar"), frmNombre_);
    cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
    ln->addWidget(txtNombre_, 1);
    ln->addWidget(cmdAceptar_);
    ln->addWidget(cmdCancelar_);
    raiz->addWidget(frmNombre_);
}

// Below the separator: the logo, Guardar and Cerrar.
void VentanaGuardar::buildFooter(QVBoxLayout* raiz) {
    raiz->addWidget(separatorLine("Line1", this));
    auto* pie = new QHBoxLayout;
    pie->addWidget(Crear_Franja_Logo(this));
    pie->addStretch(1);
    imgGuardar_ = new BotonImagen(QStringLiteral("Guardar"), QStringLiteral("btnGuardar.png"), this);
    imgGuardar_->setObjectName(QStringLiteral("imgGuardar"));
    imgCerrar_ = new BotonImagen(QStringLiteral("Cerrar"), QStringLiteral("btnCerrar.png"), this);
    imgCerrar_->setObjectName(QStringLiteral("imgCerrar"));
    pie->addWidget(imgGuardar_);
    pie->addWidget(imgCerrar_);
    raiz->addLayout(pie);
}

void VentanaGuardar::connectControls() {
    // A project is chosen when its row is selected, by the mouse, the keyboard
    // or the window itself; the list merely taking the focus chooses nothing.
    connect(lstProyectos_, &QListWidget::itemSelectionChanged, this, [this] {
        if (Proyecto_Seleccionado(lstProyectos_) >= 0) lstProyectos_Click();
    });
    // A row picked with the mouse or the keyboard is recorded alike.
    connect(lvwCalculos_, &QTreeWidget::itemSelectionChanged, this, [this] {
        const auto seleccion = lvwCalculos_->selectedItems();
        if (!seleccion.isEmpty()) lvwCalculos_ItemClick(seleccion.first());
    });
    connect(lvwCalculos_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* fila, int) { lvwCalculos_ItemClick(fila); });
    connect(cmdAceptar_, &QPushButton::clicked, this, &VentanaGuardar::cmdAceptar_Click);
    connect(cmdCancelar_, &QPushButton::clicked, this, &VentanaGuardar::cmdCancelar_Click);
    connect(txtNombre_, &QLineEdit::returnPressed, this, &VentanaGuardar::cmdAceptar_Click);
    connect(imgGuardar_, &BotonImagen::clicked, this, &VentanaGuardar::imgGuardar_Click);
    connect(imgCerrar_, &BotonImagen::clicked, this, &VentanaGuardar::imgCerrar_Click);
}

// --- lists ----------------------------------------------------------------------

void VentanaGuardar::Cargar_Proyectos() {
    fillProjects(true);
}

void VentanaGuardar::fillProjects(bool sayNoProjects) {
    lstProyectos_->clear();
    const auto filas = Leer_Proyectos();
    proyectosFallidos_ = !filas;
    if (!filas) return;  // the failure has been shown
    if (filas->empty()) {
        if (sayNoProjects) tell(QStringLiteral("No existen proyectos guardados previamente."), msg::Icono::Critico);
        return;
    }
    Llenar_Lista_Proyectos(lstProyectos_, *filas);
}

void VentanaGuardar::Cargar_Calculos() {
    // Selecting the first project lists its calculations through its click.
    if (Proyecto_Seleccionado(lstProyectos_) < 0 && lstProyectos_->count() > 0) {
        selectProject(0);
        return;
    }
    const int fila = Proyecto_Seleccionado(lstProyectos_);
    listCalculationsOf(fila < 0 ? 0 : Proyecto_De_Fila(lstProyectos_, fila));
}

void VentanaGuardar::listCalculationsOf(int proyectoId) {
    const QSignalBlocker bloqueo(lvwCalculos_);
    lvwCalculos_->clear();
    Ajustar_Columnas(lvwCalculos_);
    calculosFallidos_ = false;
    if (proyectoId <= 0) return;
    const auto filas = Leer_Calculos(proyectoId);
    calculosFallidos_ = !filas;
    if (!filas) return;
    Llenar_Lista_Calculos(lvwCalculos_, *filas);
}

void VentanaGuardar::readAgain(Lists lista) {
    // What is picked, by identifier, and how far each list is scrolled. The
    // calculations listed are those of the project last chosen, also when a
    // refill of the project list has left none selected.
    const int filaProyecto = Proyecto_Seleccionado(lstProyectos_);
    const int proyecto = filaProyecto < 0 ? 0 : Proyecto_De_Fila(lstProyectos_, filaProyecto);
    const int listado = proyecto > 0 ? proyecto : (lvwCalculos_->topLevelItemCount() > 0 ? intProyectoId_ : 0);
    const auto elegidas = lvwCalculos_->selectedItems();
    const int calculo = elegidas.isEmpty() ? 0 : Calculation_Of_Row(elegidas.first());
    const int desplazamientoProyectos = lstProyectos_->verticalScrollBar()->value();
    const int desplazamientoCalculos = lvwCalculos_->verticalScrollBar()->value();

    // The project list is filled again only when its rows changed: most
    // changes (a save above all) leave it as it is.
    bool proyectosIguales = false;
    if (lista == Lists::Calculations) {
        proyectosIguales = true;
    } else if (const auto filas = Leer_Proyectos()) {
        proyectosFallidos_ = false;
        proyectosIguales = listsProjects(lstProyectos_, *filas);
        if (!proyectosIguales) {  // none left is said only at the opening
            const QSignalBlocker bloqueo(lstProyectos_);
            lstProyectos_->clear();
            Llenar_Lista_Proyectos(lstProyectos_, *filas);
        }
    } else {
        proyectosFallidos_ = true;  // the failure has been shown
        lstProyectos_->clear();
    }
    const int filaNueva = Row_Of_Project(lstProyectos_, proyecto);
    if (!proyectosIguales && filaNueva >= 0) {
        const QSignalBlocker bloqueo(lstProyectos_);
        lstProyectos_->setCurrentRow(filaNueva);
        lstProyectos_->item(filaNueva)->setSelected(true);
    }
    listCalculationsOf(Row_Of_Project(lstProyectos_, listado) >= 0 ? listado : 0);
    QTreeWidgetItem* fila = Row_Of_Calculation(lvwCalculos_, calculo);

    // The name frame stays open with what is typed while what it acts on is
    // listed: the project last chosen, and the row to rename. When that is
    // gone the frame closes, writing nothing, as Cancelar closes it.
    const bool proyectoSigue = Row_Of_Project(lstProyectos_, intProyectoId_) >= 0;
    const bool sinSujeto =
        (strOperacion_ == QLatin1String("ProyectoRenombrar") && !proyectoSigue) ||
        (strOperacion_ == QLatin1String("CalculoNuevo") && !proyectoSigue) ||
        (strOperacion_ == QLatin1String("CalculoRenombrar") && (!proyectoSigue || (calculo > 0 && !fila)));
    if (frmNombre_->isEnabled() && sinSujeto) Deshabilitar_Nombre();

    // A row picked stays picked by its calculation, under its new name when
    // renamed; when it is gone no row is chosen and nothing is recorded.
    intCalculoId_ = 0;
    strCalculoNombre_.clear();
    if (proyecto > 0 && filaNueva < 0) {
        // The project chosen is gone: as the window opens, the first project
        // with no row chosen.
        if (lstProyectos_->count() > 0) selectProject(0);
        return;
    }
    if (fila) chooseCalculation(fila);
    if (!proyectosIguales) {
        const auto proyectos = lstProyectos_->selectionModel()->selectedIndexes();
        Keep_Scroll(lstProyectos_, desplazamientoProyectos, proyectos.isEmpty() ? QModelIndex() : proyectos.first());
    }
    const auto calculos = lvwCalculos_->selectionModel()->selectedRows();
    Keep_Scroll(lvwCalculos_, desplazamientoCalculos, calculos.isEmpty() ? QModelIndex() : calculos.first());
}

void VentanaGuardar::selectProject(int fila) {
    if (fila < 0 || fila >= lstProyectos_->count()) return;
    if (Proyecto_Seleccionado(lstProyectos_) == fila) {
        lstProyectos_Click();  // choosing the chosen row again lists it again
        return;
    }
    lstProyectos_->setCurrentRow(fila, QItemSelectionModel::ClearAndSelect);
}

int VentanaGuardar::projectRowNamed(const QString& nombre) const {
    return firstRow(lstProyectos_->count(), [&](int i) { return lstProyectos_->item(i)->text() == nombre; });
}

QTreeWidgetItem* VentanaGuardar::calculationRow(const QString& nombre) const {
    const int fila = firstRow(lvwCalculos_->topLevelItemCount(),
                              [&](int i) { return lvwCalculos_->topLevelItem(i)->text(0) == nombre; });
    return fila < 0 ? nullptr : lvwCalculos_->topLevelItem(fila);
}

void VentanaGuardar::chooseCalculation(QTreeWidgetItem* fila) {
    if (!fila) return;
    selectQuietly(fila);
    lvwCalculos_ItemClick(fila);
}

void VentanaGuardar::selectQuietly(QTreeWidgetItem* fila) {
    const QSignalBlocker bloqueo(lvwCalculos_);
    lvwCalculos_->setCurrentItem(fila);
    fila->setSelected(true);
}

bool VentanaGuardar::startOnSavedCalculation() {
    const int id = Saved_Calculation(nivel_);
    if (id <= 0) return false;
    const auto proyecto = Project_Of_Calculation(id);
    if (!proyecto) return false;  // deleted since (or the lookup failed and was shown)
    const int fila = Row_Of_Project(lstProyectos_, *proyecto);
    if (fila < 0) return false;
    selectProject(fila);
    chooseCalculation(Row_Of_Calculation(lvwCalculos_, id));
    return true;
}

void VentanaGuardar::lstProyectos_Click() {
    const int fila = Proyecto_Seleccionado(lstProyectos_);
    if (fila < 0) return;
    intProyectoId_ = Proyecto_De_Fila(lstProyectos_, fila);
    Cargar_Calculos();
}

void VentanaGuardar::lvwCalculos_ItemClick(QTreeWidgetItem* fila) {
    recordCalculation(fila);
}

void VentanaGuardar::recordCalculation(QTreeWidgetItem* fila) {
    if (!fila) return;
    intCalculoId_ = Calculation_Of_Row(fila);
    if (nivel_ == Nivel::BT) strCalculoNombre_ = fila->text(0).trimmed();
}

// --- name frame -------------------------------------------------------------------

void VentanaGuardar::Habilitar_Nombre() {
    tlbMenu_->setEnabled(false);
    lstProyectos_->setEnabled(false);
    frmProyectos_->setEnabled(false);
    lvwCalculos_->setEnabled(false);
    frmCalculos_->setEnabled(false);
    frmNombre_->setEnabled(true);
    txtNombre_->setEnabled(true);
    cmdAceptar_->setEnabled(true);
    cmdCancelar_->setEnabled(true);
    imgGuardar_->setEnabled(false);
    txtNombre_->setFocus();
}

void VentanaGuardar::Deshabilitar_Nombre() {
    tlbMenu_->setEnabled(true);
    lstProyectos_->setEnabled(true);
    frmProyectos_->setEnabled(true);
    lvwCalculos_->setEnabled(true);
    frmCalculos_->setEnabled(true);
    txtNombre_->clear();
    txtNombre_->setEnabled(false);
    cmdAceptar_->setEnabled(false);
    cmdCancelar_->setEnabled(false);
    frmNombre_->setEnabled(false);
    imgGuardar_->setEnabled(true);
}

// --- toolbar and name confirmation -------------------------------------------------

bool VentanaGuardar::projectsListedNoneSelected() const {
    return lstProyectos_->count() > 0 && Proyecto_Seleccionado(lstProyectos_) < 0;
}

void VentanaGuardar::tlbMenu_ButtonMenuClick(const QString& clave) {
    if (!tlbMenu_->isEnabled()) return;
    const bool hayProyectos = lstProyectos_->count() > 0;
    const bool hayCalculos = lvwCalculos_->topLevelItemCount() > 0;
    if (clave == QLatin1String("ProyectoNuevo")) {
        strOperacion_ = clave;
        Habilitar_Nombre();
    } else if (clave == QLatin1String("ProyectoRenombrar")) {
        if (!hayProyectos) return;
        strOperacion_ = clave;
        Habilitar_Nombre();
    } else if (clave == QLatin1String("ProyectoEliminar")) {
        if (!hayProyectos || projectsListedNoneSelected()) return;
        if (Eliminar_Proyecto()) Cargar_Proyectos();
    } else if (clave == QLatin1String("CalculoNuevo")) {
        if (!hayProyectos) return;
        strOperacion_ = clave;
        if (Proyecto_Seleccionado(lstProyectos_) < 0) selectProject(0);
        Habilitar_Nombre();
    } else if (clave == QLatin1String("CalculoRenombrar")) {
        if (!hayProyectos || !hayCalculos || projectsListedNoneSelected()) return;
        strOperacion_ = clave;
        Habilitar_Nombre();
    } else if (clave == QLatin1String("CalculoEliminar")) {
        if (!hayProyectos || !hayCalculos || projectsListedNoneSelected()) return;
        if (Eliminar_Calculo()) Cargar_Calculos();
    }
}

void VentanaGuardar::cmdAceptar_Click() {
    if (!frmNombre_->isEnabled()) return;
    const QString nombre = typedName();
    Outcome resultado = Outcome::Refused;
    if (strOperacion_ == QLatin1String("ProyectoNuevo"))
        resultado = Crear_Proyecto();
    else if (strOperacion_ == QLatin1String("ProyectoRenombrar"))
        resultado = Renombrar_Proyecto();
    else if (strOperacion_ == QLatin1String("CalculoNuevo"))
        resultado = Crear_Calculo();
    else if (strOperacion_ == QLatin1String("CalculoRenombrar"))
        resultado = Renombrar_Calculo();
    Deshabilitar_Nombre();
    if (resultado == Outcome::Failed || strOperacion_.isEmpty()) return;
    // The lists are read again, also after a refused name; a project or
    // calculation just made or renamed is the one chosen.
    if (strOperacion_.startsWith(QLatin1String("Proyecto"))) {
        Cargar_Proyectos();
        if (strOperacion_ == QLatin1String("ProyectoRenombrar")) lvwCalculos_->clear();
        if (resultado == Outcome::Done) selectProject(projectRowNamed(nombre));
    } else {
        Cargar_Calculos();
        if (resultado == Outcome::Done) chooseCalculation(calculationRow(nombre));
    }
}

void VentanaGuardar::cmdCancelar_Click() {
    Deshabilitar_Nombre();
}

void VentanaGuardar::imgCerrar_Click() {
    Cerrar_Ventana(this);
}

// --- operations -----------------------------------------------------------------------

QString VentanaGuardar::typedName() const {
    return txtNombre_->text().trimmed();
}

QTreeWidgetItem* VentanaGuardar::selectedCalculation(bool elegirPrimero) {
    const auto seleccion = lvwCalculos_->selectedItems();
    if (!seleccion.isEmpty()) return seleccion.first();
    if (!elegirPrimero || lvwCalculos_->topLevelItemCount() == 0) return nullptr;
    QTreeWidgetItem* primera = lvwCalculos_->topLevelItem(0);
    selectQuietly(primera);  // chosen here, recorded by the caller
    return primera;
}

VentanaGuardar::Outcome VentanaGuardar::Crear_Proyecto() {
    const QString nombre = typedName();
    if (nombre.isEmpty()) {
        tell(QStringLiteral("Ingrese el nombre del proyecto que desea crear."), msg::Icono::Critico);
        return Outcome::Refused;
    }
    bool fallo = false;
    if (Existe_Proyecto(nombre, &fallo)) {
        if (fallo) return Outcome::Failed;
        tell(QStringLiteral("El nombre de proyecto ya existe."), msg::Icono::Critico);
        return Outcome::Refused;
    }
    return doneOrFailed(ownWrite([&] { return Insertar_Proyecto(nombre); }));
}

VentanaGuardar::Outcome VentanaGuardar::Renombrar_Proyecto() {
    const QString nombre = typedName();
    if (nombre.isEmpty()) {
        tell(QStringLiteral("Ingrese el nuevo nombre del proyecto."), msg::Icono::Critico);
        return Outcome::Refused;
    }
    bool fallo = false;
    if (Existe_Proyecto(nombre, &fallo)) {
        if (fallo) return Outcome::Failed;
        tell(QStringLiteral("El nombre de proyecto ya existe."), msg::Icono::Critico);
        return Outcome::Refused;
    }
    if (intProyectoId_ <= 0) return Outcome::Refused;
    return doneOrFailed(ownWrite([&] { return Cambiar_Nombre_Proyecto(intProyectoId_, nombre); }));
}

bool VentanaGuardar::Eliminar_Proyecto() {
    const int fila = Proyecto_Seleccionado(lstProyectos_);
    if (fila < 0) return true;
    if (ask(QStringLiteral("¿Está seguro que desea eliminar el proyecto?")) != msg::Respuesta::Si) return true;
    const int proyecto = Proyecto_De_Fila(lstProyectos_, fila);
    bool fallo = false;
    const bool tieneCalculos = Proyecto_Tiene_Calculos(proyecto, &fallo);
    if (fallo) return false;
    if (tieneCalculos &&
        ask(QStringLiteral("El proyecto contiene cálculos guardados previamente. ¿Está seguro que desea "
                           "eliminarlo?")) != msg::Respuesta::Si)
        return true;
    if (!ownWrite([&] { return Borrar_Proyecto(proyecto); })) return false;
    lvwCalculos_->clear();
    return true;
}

VentanaGuardar::Outcome VentanaGuardar::Crear_Calculo() {
    const QString nombre = typedName();
    if (nombre.isEmpty()) {
        tell(QStringLiteral("Ingrese el nombre del cálculo que desea crear."), msg::Icono::Critico);
        return Outcome::Refused;
    }
    bool fallo = false;
    if (Existe_Calculo(intProyectoId_, nombre, &fallo)) {
        if (fallo) return Outcome::Failed;
        tell(QStringLiteral("El nombre de cálculo para el proyecto ya existe."), msg::Icono::Critico);
        return Outcome::Refused;
    }
    if (intProyectoId_ <= 0) return Outcome::Refused;
    const bool bt = nivel_ == Nivel::BT;
    const QString tipo = bt ? QStringLiteral(" ") : QStringLiteral("completo");
    const QString tension = bt ? QStringLiteral("baja") : QStringLiteral("media");
    return doneOrFailed(ownWrite([&] { return Insertar_Calculo(intProyectoId_, nombre, tipo, tension); }));
}

VentanaGuardar::Outcome VentanaGuardar::Renombrar_Calculo() {
    const int fila = Proyecto_Seleccionado(lstProyectos_);
    QTreeWidgetItem* calculo = selectedCalculation(true);
    if (fila < 0 || !calculo) return Outcome::Refused;
    const QString nombre = typedName();
    if (nombre.isEmpty()) {
        tell(QStringLiteral("Ingrese el nuevo nombre del cálculo."), msg::Icono::Critico);
        return Outcome::Refused;
    }
    bool fallo = false;
    if (Existe_Calculo(intProyectoId_, nombre, &fallo)) {
        if (fallo) return Outcome::Failed;
        tell(QStringLiteral("El nombre de cálculo ya existe."), msg::Icono::Critico);
        return Outcome::Refused;
    }
    const int proyecto = Proyecto_De_Fila(lstProyectos_, fila);
    const QString actual = calculo->text(0).trimmed();
    return doneOrFailed(ownWrite([&] { return Cambiar_Nombre_Calculo(proyecto, actual, nombre); }));
}

bool VentanaGuardar::Eliminar_Calculo() {
    const int fila = Proyecto_Seleccionado(lstProyectos_);
    QTreeWidgetItem* calculo = selectedCalculation(true);
    if (fila < 0 || !calculo) return true;
    if (ask(QStringLiteral("¿Está seguro que desea eliminar el cálculo?")) != msg::Respuesta::Si) return true;
    const int proyecto = Proyecto_De_Fila(lstProyectos_, fila);
    const QString nombre = calculo->text(0).trimmed();
    return ownWrite([&] { return Borrar_Calculo(proyecto, nombre); });
}

// --- the save ------------------------------------------------------------------------

void VentanaGuardar::imgGuardar_Click() {
    if (!imgGuardar_->isEnabled()) return;
    // A list whose reading failed is read again; a second failure in the same
    // action has been shown and ends the save (it is not "no projects").
    if (proyectosFallidos_) {
        Cargar_Proyectos();
        if (proyectosFallidos_) return;
    }
    if (lstProyectos_->count() == 0) {
        tell(QStringLiteral("No existen Proyectos de Cálculos de Baja Tensión dados de alta."),
             msg::Icono::Informacion);
        return;
    }
    if (Proyecto_Seleccionado(lstProyectos_) < 0)
        selectProject(0);
    else if (calculosFallidos_)
        Cargar_Calculos();
    const int fila = Proyecto_Seleccionado(lstProyectos_);
    if (fila < 0 || calculosFallidos_) return;
    const QString proyecto = lstProyectos_->item(fila)->text();
    if (lvwCalculos_->topLevelItemCount() == 0) {
        tell(QStringLiteral("No existen Cálculos dados de alta para el Proyecto ") + proyecto + QLatin1Char('.'),
             msg::Icono::Informacion);
        return;
    }
    // The row shown as selected is the target, by the calculation it was
    // listed for (never a name looked up now), recorded as a click records it.
    QTreeWidgetItem* calculo = selectedCalculation(true);
    recordCalculation(calculo);
    const int id = Calculation_Of_Row(calculo);
    const QString nombreCalculo = calculo->text(0).trimmed();

    if (!Hay_Calculo_En_Curso(nivel_)) {
        tell(QStringLiteral("No existe un cálculo en curso para guardar."), msg::Icono::Informacion);
        return;
    }
    // A calculation that has left the store since it was listed is said
    // before any question. The low-voltage window saves only into a
    // calculation of a level it knows.
    bool fallo = false;
    const auto enBase = Calculation_By_Id(id, &fallo);
    if (fallo) return;  // the failure has been shown
    const QString tension = enBase ? Palabra(enBase->tension) : QString();
    QPointer<VentanaGuardar> yo(this);
    if (!enBase || (nivel_ == Nivel::BT && tension != QLatin1String("baja") && tension != QLatin1String("media"))) {
        tell(kNoSeEncuentra, msg::Icono::Critico);
        if (yo) readAgain(Lists::Both);  // a row gone leaves no row chosen
        return;
    }
    if (ask(saveQuestion(nombreCalculo, proyecto.trimmed())) != msg::Respuesta::Si || !yo) return;

    // The rows saved before, by the screens they came from: the question says
    // when they are the other level's. Replacing them is the default answer
    // only over the calculation in progress (the row it was reopened from or
    // saved to): a hurried Return never replaces another calculation.
    const auto guardados = Formularios_Con_Datos(id);
    if (!guardados) return;  // the failure has been shown
    bool escribir = true;
    if (!guardados->empty()) {
        std::optional<Nivel> otroNivel = levelOfRows(*guardados);
        if (otroNivel == nivel_) otroNivel.reset();
        const msg::Respuesta predeterminada = id == Saved_Calculation(nivel_) ? msg::Respuesta::Si : msg::Respuesta::No;
        escribir = ask(overwriteQuestion(nombreCalculo, proyecto.trimmed(), otroNivel), Titulo_Aplicacion(),
                       predeterminada) == msg::Respuesta::Si;
    }
    if (!yo) return;
    if (escribir && !writeCalculation(id)) return;  // the failure has been shown once
    // Its calculations listed again with their words as stored (a save
    // changes no project); the row saved to stays the choice.
    if (yo) readAgain(Lists::Calculations);
}

bool VentanaGuardar::writeCalculation(int calculoId) {
    const bool bt = nivel_ == Nivel::BT;
    const QString tipo = bt && Calculo_Simplificado_BT() ? QStringLiteral("Simplificado") : QStringLiteral("Completo");
    const QString tension = bt ? QStringLiteral("Baja") : QStringLiteral("Media");
    switch (ownWrite([&] { return Grabar_Calculo(calculoId, tipo, tension, Bloques_A_Grabar(nivel_)); })) {
        case ResultadoGrabacion::Grabado:
            Set_Saved_Calculation(nivel_, calculoId);
            tell(QStringLiteral("El cálculo fue guardado correctamente."), msg::Icono::Informacion);
            return true;
        case ResultadoGrabacion::CalculoInexistente:
            tell(kNoSeEncuentra, msg::Icono::Critico);
            return true;
        case ResultadoGrabacion::Fallido:
            break;  // shown by the store; nothing was changed
    }
    return false;
}

}  // namespace proy
