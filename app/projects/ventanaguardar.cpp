#include "ventanaguardar.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <initializer_list>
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

// The delete questions name what they delete.
QString deleteCalculationQuestion(const QString& calculo, const QString& proyecto) {
    return QStringLiteral("¿Está seguro que desea eliminar el cálculo \"") + calculo +
           QStringLiteral("\" del proyecto \"") + proyecto + QStringLiteral("\"?");
}

QString deleteProjectQuestion(const QString& proyecto) {
    return QStringLiteral("¿Está seguro que desea eliminar el proyecto \"") + proyecto + QStringLiteral("\"?");
}

QString deleteCalculationsQuestion(const QString& proyecto) {
    return QStringLiteral("El proyecto \"") + proyecto +
           QStringLiteral("\" contiene cálculos guardados previamente. ¿Está seguro que desea eliminarlo?");
}

// A delete question: No is its default, so Return deletes nothing (Escape
// answers No as in every question).
bool confirmDelete(const QString& texto) {
    return ask(texto, msg::kTitulo, msg::Respuesta::No) == msg::Respuesta::Si;
}

// After a delete the lists are read again whatever the answers, unless a
// failure was shown (reading would only fail again) or the row was gone
// (they were read again when that was said).
bool readListsAfterDelete(VentanaGuardar::Outcome resultado) {
    return resultado == VentanaGuardar::Outcome::Done || resultado == VentanaGuardar::Outcome::Refused;
}

int rowCount(const QAbstractItemView* lista) {
    return lista->model()->rowCount();
}

// A name operation whose statement ran, or failed (shown).
VentanaGuardar::Outcome doneOrFailed(bool ejecutado) {
    return ejecutado ? VentanaGuardar::Outcome::Done : VentanaGuardar::Outcome::Failed;
}

// A name that the name frame refuses: an empty one (`vacio` is said) or
// one already taken, as `tomado` answers (`repetido` is said); none when the
// name is free. A look-up that failed has been shown.
template <class Tomado>
std::optional<VentanaGuardar::Outcome> refusedName(const QString& nombre, const QString& vacio, Tomado tomado,
                                                   const QString& repetido) {
    if (nombre.isEmpty()) {
        tell(vacio, msg::Icono::Critico);
        return VentanaGuardar::Outcome::Refused;
    }
    bool fallo = false;
    if (!tomado(&fallo)) return std::nullopt;
    if (fallo) return VentanaGuardar::Outcome::Failed;
    tell(repetido, msg::Icono::Critico);
    return VentanaGuardar::Outcome::Refused;
}

std::optional<VentanaGuardar::Outcome> refusedProjectName(const QString& nombre, const QString& vacio) {
    return refusedName(
        nombre, vacio, [&](bool* fallo) { return Existe_Proyecto(nombre, fallo); },
        QStringLiteral("El nombre de proyecto ya existe."));
}

// In the project `proyectoId`.
std::optional<VentanaGuardar::Outcome> refusedCalculationName(int proyectoId, const QString& nombre,
                                                              const QString& vacio, const QString& repetido) {
    return refusedName(
        nombre, vacio, [&](bool* fallo) { return Existe_Calculo(proyectoId, nombre, fallo); }, repetido);
}

// A name is one line, in its composed form: as it is typed or pasted into
// the name box, each tab and each line break in it becomes a space (a CR LF
// pair, one break, one space), and a letter followed by a combining accent
// becomes the accented letter (Unicode NFC: "o" and U+0301 are "ó"), so that
// the box shows the name the checks and the store get.
class OneLineName : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& texto, int& cursor) const override {
        const auto asTaken = [](const QString& text) {
            return One_Line(text).normalized(QString::NormalizationForm_C);
        };
        QString taken = asTaken(texto);
        if (taken == texto) return Acceptable;
        // The caret keeps its place among the letters; one between a CR and
        // its LF goes after their space, one between a letter and its accent
        // after the accented letter.
        cursor = static_cast<int>(std::min(asTaken(texto.left(cursor)).size(), taken.size()));
        texto = std::move(taken);
        return Acceptable;
    }
};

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
    Llenar_Lista_Calculos(lvwCalculos_, {});
    Cargar_Proyectos(sayNoProjects);
    if (!startOnSavedCalculation() && rowCount(lstProyectos_) > 0) selectProject(0);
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
    const ProjectLists listas = Make_Project_Lists(this, raiz);
    frmProyectos_ = listas.frmProyectos;
    lstProyectos_ = listas.lstProyectos;
    frmCalculos_ = listas.frmCalculos;
    lvwCalculos_ = listas.lvwCalculos;
    // A project is chosen when its row is selected, by the mouse or the
    // keyboard; a calculation row picked either way is recorded alike.
    Connect_Picks(
        this, listas, ownSelection_, [this] { lstProyectos_Click(); },
        [this](const QModelIndex& fila) { lvwCalculos_ItemClick(fila); });
}

// The name frame: the typed name with its Aceptar and Cancelar.
void VentanaGuardar::buildNameFrame(QVBoxLayout* raiz) {
    frmNombre_ = new QGroupBox(QStringLiteral("Nombre"), this);
    frmNombre_->setObjectName(QStringLiteral("frmNombre"));
    auto* ln = new QHBoxLayout(frmNombre_);
    txtNombre_ = new QLineEdit(frmNombre_);
    txtNombre_->setObjectName(QStringLiteral("txtNombre"));
    txtNombre_->setValidator(new OneLineName(txtNombre_));
    cmdAceptar_ = new QPushButton(QStringLiteral("Aceptar"), frmNombre_);
    cmdAceptar_->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar_ = new QPushButton(QStringLiteral("Cancelar"), frmNombre_);
    cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
    // Return and Enter press the button that has the keyboard, as Space
    // does. The window is no dialog: no button of it is the default one,
    // and Return in the name box stays Aceptar (its returnPressed).
    for (QPushButton* button : {cmdAceptar_, cmdCancelar_}) button->setAutoDefault(true);
    ln->addWidget(txtNombre_, 1);
    ln->addWidget(cmdAceptar_);
    ln->addWidget(cmdCancelar_);
    raiz->addWidget(frmNombre_);
    // The controls that take the keyboard in the frame: Escape there is
    // seen before any of them or any shortcut of the main window takes it.
    for (QWidget* control : std::initializer_list<QWidget*>{txtNombre_, cmdAceptar_, cmdCancelar_})
        control->installEventFilter(this);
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
    connect(cmdAceptar_, &QPushButton::clicked, this, &VentanaGuardar::cmdAceptar_Click);
    connect(cmdCancelar_, &QPushButton::clicked, this, &VentanaGuardar::cmdCancelar_Click);
    connect(txtNombre_, &QLineEdit::returnPressed, this, &VentanaGuardar::cmdAceptar_Click);
    connect(imgGuardar_, &BotonImagen::clicked, this, &VentanaGuardar::imgGuardar_Click);
    connect(imgCerrar_, &BotonImagen::clicked, this, &VentanaGuardar::imgCerrar_Click);
}

// --- lists ----------------------------------------------------------------------

void VentanaGuardar::Cargar_Proyectos(bool avisarVacio) {
    proyectosFallidos_ = Fill_Project_List(lstProyectos_, avisarVacio) == ProjectsRead::Failed;
}

void VentanaGuardar::Cargar_Calculos() {
    // Selecting the first project lists its calculations through its click.
    if (Selected_Row(lstProyectos_) < 0 && rowCount(lstProyectos_) > 0) {
        selectProject(0);
        return;
    }
    listCalculationsOf(Id_Of_Row(lstProyectos_, Selected_Row(lstProyectos_)));
}

void VentanaGuardar::listCalculationsOf(int proyectoId) {
    std::vector<CalculoFila> filas;
    calculosFallidos_ = false;
    if (proyectoId > 0) {
        // A failure has been shown and leaves the list empty.
        auto leidas = Leer_Calculos(proyectoId);
        calculosFallidos_ = !leidas;
        if (leidas) filas = std::move(*leidas);
    }
    Llenar_Lista_Calculos(lvwCalculos_, std::move(filas));
    lvwCalculos_->scrollToTop();
}

void VentanaGuardar::readAgain(Lists lista) {
    // What is picked, by identifier, and how far each list is scrolled. The
    // calculations listed are those of the project last chosen, also when a
    // refill of the project list has left none selected.
    const int proyecto = Id_Of_Row(lstProyectos_, Selected_Row(lstProyectos_));
    const int listado = proyecto > 0 ? proyecto : (rowCount(lvwCalculos_) > 0 ? intProyectoId_ : 0);
    const int calculo = Id_Of_Row(lvwCalculos_, Selected_Row(lvwCalculos_));
    const int desplazamientoProyectos = lstProyectos_->verticalScrollBar()->value();
    const int desplazamientoCalculos = lvwCalculos_->verticalScrollBar()->value();
    const QScopedValueRollback propia(ownSelection_, true);

    // The project list is filled again only when its rows changed: most
    // changes (a save above all) leave it as it is. None left is said only
    // at the opening.
    bool proyectosIguales = true;
    if (lista == Lists::Both) {
        const ProjectsRead leida = Fill_Project_List(lstProyectos_, false, Refill::IfChanged);
        proyectosFallidos_ = leida == ProjectsRead::Failed;
        proyectosIguales = leida == ProjectsRead::Unchanged;
    }
    const int filaNueva = Row_With_Id(lstProyectos_, proyecto);
    // A project picked that is gone leaves the window as it opens.
    const bool proyectoIdo = proyecto > 0 && filaNueva < 0;
    if (!proyectosIguales && !proyectoIdo) Lay_Out_And_Select(lstProyectos_, filaNueva, desplazamientoProyectos);
    listCalculationsOf(Row_With_Id(lstProyectos_, listado) >= 0 ? listado : 0);
    const int fila = Row_With_Id(lvwCalculos_, calculo);

    // The name frame stays open with what is typed while what it acts on is
    // listed: the project last chosen, and the row to rename. When that is
    // gone the frame closes, writing nothing, as Cancelar closes it.
    const bool proyectoSigue = Row_With_Id(lstProyectos_, intProyectoId_) >= 0;
    const bool sinSujeto =
        (strOperacion_ == QLatin1String("ProyectoRenombrar") && !proyectoSigue) ||
        (strOperacion_ == QLatin1String("CalculoNuevo") && !proyectoSigue) ||
        (strOperacion_ == QLatin1String("CalculoRenombrar") && (!proyectoSigue || (calculo > 0 && fila < 0)));
    if (frmNombre_->isEnabled() && sinSujeto) Deshabilitar_Nombre();

    // A row picked stays picked by its calculation, under its new name when
    // renamed; when it is gone no row is chosen and nothing is recorded.
    intCalculoId_ = 0;
    strCalculoNombre_.clear();
    if (proyectoIdo) {
        // As the window opens: on the row of the calculation in progress
        // when it has one, otherwise on the first project with no row chosen.
        lstProyectos_->scrollToTop();
        if (!startOnSavedCalculation() && rowCount(lstProyectos_) > 0) selectProject(0);
        return;
    }
    Lay_Out_And_Select(lvwCalculos_, fila, desplazamientoCalculos);
    recordCalculation(fila);
}

void VentanaGuardar::selectProject(int fila) {
    if (fila < 0 || fila >= rowCount(lstProyectos_)) return;
    {
        const QScopedValueRollback propia(ownSelection_, true);
        Select_Row(lstProyectos_, fila);
    }
    // As a click, also on the row chosen already: its calculations are
    // listed again.
    lstProyectos_Click();
}

void VentanaGuardar::chooseCalculation(int fila) {
    if (fila < 0) return;
    selectQuietly(fila);
    recordCalculation(fila);
}

void VentanaGuardar::selectQuietly(int fila) {
    const QScopedValueRollback propia(ownSelection_, true);
    Select_Row(lvwCalculos_, fila);
}

bool VentanaGuardar::startOnSavedCalculation() {
    const int id = Saved_Calculation(nivel_);
    if (id <= 0) return false;
    const auto proyecto = Project_Of_Calculation(id);
    if (!proyecto) return false;  // deleted since (or the lookup failed and was shown)
    const int fila = Row_With_Id(lstProyectos_, *proyecto);
    if (fila < 0) return false;
    selectProject(fila);
    chooseCalculation(Row_With_Id(lvwCalculos_, id));
    return true;
}

void VentanaGuardar::lstProyectos_Click() {
    const int fila = Selected_Row(lstProyectos_);
    if (fila < 0) return;
    intProyectoId_ = Id_Of_Row(lstProyectos_, fila);
    Cargar_Calculos();
}

void VentanaGuardar::lvwCalculos_ItemClick(const QModelIndex& fila) {
    if (fila.isValid()) recordCalculation(fila.row());
}

void VentanaGuardar::recordCalculation(int fila) {
    if (fila < 0 || fila >= rowCount(lvwCalculos_)) return;
    intCalculoId_ = Id_Of_Row(lvwCalculos_, fila);
    if (nivel_ == Nivel::BT) strCalculoNombre_ = Name_Of_Row(lvwCalculos_, fila).trimmed();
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
    return rowCount(lstProyectos_) > 0 && Selected_Row(lstProyectos_) < 0;
}

void VentanaGuardar::tlbMenu_ButtonMenuClick(const QString& clave) {
    if (!tlbMenu_->isEnabled()) return;
    const bool hayProyectos = rowCount(lstProyectos_) > 0;
    const bool hayCalculos = rowCount(lvwCalculos_) > 0;
    if (clave == QLatin1String("ProyectoNuevo")) {
        strOperacion_ = clave;
        Habilitar_Nombre();
    } else if (clave == QLatin1String("ProyectoRenombrar")) {
        if (!hayProyectos) return;
        strOperacion_ = clave;
        Habilitar_Nombre();
    } else if (clave == QLatin1String("ProyectoEliminar")) {
        if (!hayProyectos || projectsListedNoneSelected()) return;
        if (readListsAfterDelete(Eliminar_Proyecto())) Cargar_Proyectos();
    } else if (clave == QLatin1String("CalculoNuevo")) {
        if (!hayProyectos) return;
        strOperacion_ = clave;
        if (Selected_Row(lstProyectos_) < 0) selectProject(0);
        Habilitar_Nombre();
    } else if (clave == QLatin1String("CalculoRenombrar")) {
        if (!hayProyectos || !hayCalculos || projectsListedNoneSelected()) return;
        strOperacion_ = clave;
        Habilitar_Nombre();
    } else if (clave == QLatin1String("CalculoEliminar")) {
        if (!hayProyectos || !hayCalculos || projectsListedNoneSelected()) return;
        if (readListsAfterDelete(Eliminar_Calculo())) Cargar_Calculos();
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
    // After a failure, or when what it acted on was gone (the lists have
    // been read again), nothing more is done.
    if (resultado == Outcome::Failed || resultado == Outcome::Gone || strOperacion_.isEmpty()) return;
    // The lists are read again, also after a refused name; a project or
    // calculation just made or renamed is the one chosen.
    if (strOperacion_.startsWith(QLatin1String("Proyecto"))) {
        Cargar_Proyectos();
        if (strOperacion_ == QLatin1String("ProyectoRenombrar")) Llenar_Lista_Calculos(lvwCalculos_, {});
        if (resultado == Outcome::Done) selectProject(Row_Named(lstProyectos_, nombre));
    } else {
        Cargar_Calculos();
        if (resultado == Outcome::Done) chooseCalculation(Row_Named(lvwCalculos_, nombre));
    }
}

void VentanaGuardar::cmdCancelar_Click() {
    Deshabilitar_Nombre();
}

bool VentanaGuardar::eventFilter(QObject* objeto, QEvent* evento) {
    // Escape is claimed as the shortcut phase asks (ShortcutOverride), so no
    // shortcut elsewhere takes it, and cancels when it is pressed.
    const QEvent::Type tipo = evento->type();
    if ((tipo == QEvent::ShortcutOverride || tipo == QEvent::KeyPress) && frmNombre_->isEnabled() &&
        static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Cancel)) {
        evento->accept();
        if (tipo == QEvent::KeyPress) cmdCancelar_Click();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void VentanaGuardar::imgCerrar_Click() {
    Cerrar_Ventana(this);
}

// --- operations -----------------------------------------------------------------------

QString VentanaGuardar::typedName() const {
    return txtNombre_->text().trimmed();
}

int VentanaGuardar::selectedCalculation(bool elegirPrimero) {
    const int fila = Selected_Row(lvwCalculos_);
    if (fila >= 0 || !elegirPrimero || rowCount(lvwCalculos_) == 0) return fila;
    selectQuietly(0);  // chosen here, recorded by the caller
    return 0;
}

VentanaGuardar::Outcome VentanaGuardar::Crear_Proyecto() {
    const QString nombre = typedName();
    if (const auto fin = refusedProjectName(nombre, QStringLiteral("Ingrese el nombre del proyecto que desea crear.")))
        return *fin;
    return doneOrFailed(ownWrite([&] { return Insertar_Proyecto(nombre); }));
}

VentanaGuardar::Outcome VentanaGuardar::Renombrar_Proyecto() {
    if (intProyectoId_ > 0) {
        if (const auto fin = projectMissing(intProyectoId_)) return *fin;
    }
    const QString nombre = typedName();
    if (const auto fin = refusedProjectName(nombre, QStringLiteral("Ingrese el nuevo nombre del proyecto.")))
        return *fin;
    if (intProyectoId_ <= 0) return Outcome::Refused;
    return doneOrFailed(ownWrite([&] { return Cambiar_Nombre_Proyecto(intProyectoId_, nombre); }));
}

VentanaGuardar::Outcome VentanaGuardar::Eliminar_Proyecto() {
    const int fila = Selected_Row(lstProyectos_);
    if (fila < 0) return Outcome::Refused;
    const int proyecto = Id_Of_Row(lstProyectos_, fila);
    if (const auto fin = projectMissing(proyecto)) return *fin;
    const QString nombre = Name_Of_Row(lstProyectos_, fila).trimmed();
    if (!confirmDelete(deleteProjectQuestion(nombre))) return Outcome::Refused;
    bool fallo = false;
    const bool tieneCalculos = Proyecto_Tiene_Calculos(proyecto, &fallo);
    if (fallo) return Outcome::Failed;
    if (tieneCalculos && !confirmDelete(deleteCalculationsQuestion(nombre))) return Outcome::Refused;
    if (!ownWrite([&] { return Borrar_Proyecto(proyecto); })) return Outcome::Failed;
    Llenar_Lista_Calculos(lvwCalculos_, {});
    return Outcome::Done;
}

VentanaGuardar::Outcome VentanaGuardar::Crear_Calculo() {
    // A project removed elsewhere is said gone before its name is checked,
    // and the lists are read again.
    if (intProyectoId_ > 0) {
        if (const auto fin = projectMissing(intProyectoId_)) return *fin;
    }
    const QString nombre = typedName();
    if (const auto fin = refusedCalculationName(intProyectoId_, nombre,
                                                QStringLiteral("Ingrese el nombre del cálculo que desea crear."),
                                                QStringLiteral("El nombre de cálculo para el proyecto ya existe.")))
        return *fin;
    if (intProyectoId_ <= 0) return Outcome::Refused;
    const bool bt = nivel_ == Nivel::BT;
    const QString tipo = bt ? QStringLiteral(" ") : QStringLiteral("completo");
    const QString tension = bt ? QStringLiteral("baja") : QStringLiteral("media");
    return doneOrFailed(ownWrite([&] { return Insertar_Calculo(intProyectoId_, nombre, tipo, tension); }));
}

std::optional<VentanaGuardar::Outcome> VentanaGuardar::calculationToActOn(CalculationRow& destino) {
    destino.proyecto = Selected_Row(lstProyectos_);
    destino.fila = selectedCalculation(true);
    if (destino.proyecto < 0 || destino.fila < 0) return Outcome::Refused;
    destino.id = Id_Of_Row(lvwCalculos_, destino.fila);
    return calculationMissing(destino.id);
}

VentanaGuardar::Outcome VentanaGuardar::Renombrar_Calculo() {
    CalculationRow destino;
    if (const auto fin = calculationToActOn(destino)) return *fin;
    const QString nombre = typedName();
    if (const auto fin =
            refusedCalculationName(intProyectoId_, nombre, QStringLiteral("Ingrese el nuevo nombre del cálculo."),
                                   QStringLiteral("El nombre de cálculo ya existe.")))
        return *fin;
    return doneOrFailed(ownWrite([&] { return Cambiar_Nombre_Calculo(destino.id, nombre); }));
}

// With no row shown selected the first row is chosen and shown before the
// question, which names it.
VentanaGuardar::Outcome VentanaGuardar::Eliminar_Calculo() {
    CalculationRow destino;
    if (const auto fin = calculationToActOn(destino)) return *fin;
    if (!confirmDelete(deleteCalculationQuestion(Name_Of_Row(lvwCalculos_, destino.fila).trimmed(),
                                                 Name_Of_Row(lstProyectos_, destino.proyecto).trimmed())))
        return Outcome::Refused;
    return doneOrFailed(ownWrite([&] { return Borrar_Calculo(destino.id); }));
}

std::optional<VentanaGuardar::Outcome> VentanaGuardar::projectMissing(int proyectoId) {
    bool fallo = false;
    const bool hallado = Project_By_Id(proyectoId, &fallo).has_value();
    return missing(hallado, fallo, Project_Gone_Text());
}

std::optional<VentanaGuardar::Outcome> VentanaGuardar::calculationMissing(int calculoId) {
    bool fallo = false;
    const bool hallado = Calculation_By_Id(calculoId, &fallo).has_value();
    return missing(hallado, fallo, kNoSeEncuentra);
}

std::optional<VentanaGuardar::Outcome> VentanaGuardar::missing(bool hallado, bool fallo, const QString& aviso) {
    if (fallo) return Outcome::Failed;
    if (hallado) return std::nullopt;
    tell(aviso, msg::Icono::Critico);
    readAgain(Lists::Both);
    return Outcome::Gone;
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
    if (rowCount(lstProyectos_) == 0) {
        tell(QStringLiteral("No existen Proyectos de Cálculos de Baja Tensión dados de alta."),
             msg::Icono::Informacion);
        return;
    }
    if (Selected_Row(lstProyectos_) < 0)
        selectProject(0);
    else if (calculosFallidos_)
        Cargar_Calculos();
    const int fila = Selected_Row(lstProyectos_);
    if (fila < 0 || calculosFallidos_) return;
    const QString proyecto = Name_Of_Row(lstProyectos_, fila);
    if (rowCount(lvwCalculos_) == 0) {
        tell(QStringLiteral("No existen Cálculos dados de alta para el Proyecto ") + proyecto + QLatin1Char('.'),
             msg::Icono::Informacion);
        return;
    }
    // The row shown as selected is the target, by the calculation it was
    // listed for (never a name looked up now), recorded as a click records it.
    const int calculo = selectedCalculation(true);
    recordCalculation(calculo);
    const int id = Id_Of_Row(lvwCalculos_, calculo);
    const QString nombreCalculo = Name_Of_Row(lvwCalculos_, calculo).trimmed();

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
