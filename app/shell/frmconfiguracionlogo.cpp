/*
 * Lets the user pick a folder and a picture through three linked lists and stores the pair in
 * Configuracion. Control runs one way: a new drive calls Elegir_Directorio, which moves the tree,
 * and the tree's change of current row calls dirDirectorio_Change, which sets directorio_ and
 * refills the files. Accepting reads directorio_ and the selected file, not the drive box. The
 * lists must be built before the signals are connected, and the starting folder is chosen last so
 * that it passes through those connections.
 */
#include "frmconfiguracionlogo.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include "AccesoBD.h"
#include "ventanas.h"

namespace {

// Sizes are written in twips: at 1440 to the inch and 96 pixels to the inch, 15 make a pixel, so
// 7680 gives 512 pixels.
constexpr double kTwipsPorPixel = 15.0;
// Must stay equal to Qt::UserRole, the role under which QComboBox::addItem(text, data) keeps its
// data; with another value the roots would read back empty.
constexpr int kRolRaiz = Qt::UserRole;

const bool registrado =
    ventanas::Registrar_Abridor(QStringLiteral("frmConfiguracionLogo"), [] { FrmConfiguracionLogo::Mostrar(); });

// The places offered as drives: the root of the file system, the user's
// home folder and the volumes mounted for removable media.
QList<QPair<QString, QString>> Unidades() {
    QList<QPair<QString, QString>> r;
    const auto agregar = [&r](const QString& raiz, const QString& texto) {
        // Paths are compared in clean form, so "/mnt/disk/" and "/mnt/disk" make one entry. The
        // first one added keeps its text, which makes the order of the three sources below matter.
        const QString limpia = QDir::cleanPath(raiz);
        for (const auto& u : r)
            if (u.first == limpia) return;
        r.append({limpia, texto});
    };
    for (const QFileInfoList& unidades = QDir::drives(); const QFileInfo& d : unidades)
        agregar(d.absoluteFilePath(), QDir::toNativeSeparators(d.absoluteFilePath()));
    agregar(QDir::homePath(), QDir::toNativeSeparators(QDir::homePath()));
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        // A volume that is not ready, such as a drive without a disc, is left out.
        if (!v.isValid() || !v.isReady()) continue;
        const QString raiz = v.rootPath();
        // Other mount points, such as "/boot", are not offered as places of their own; their
        // folders can still be reached from "/".
        if (!raiz.startsWith(QStringLiteral("/media/")) && !raiz.startsWith(QStringLiteral("/mnt/")) &&
            !raiz.startsWith(QStringLiteral("/run/media/")))
            continue;
        const QString nombre = v.displayName();
        // A volume "USB" at "/media/USB" reads "/media/USB [USB]". displayName can return the root
        // path itself when the volume has no name, and then the path is not repeated in brackets.
        // The two-argument arg() replaces both marks in one pass, so a "%2" within a path is left
        // alone.
        agregar(raiz, nombre.isEmpty() || nombre == raiz
                          ? QDir::toNativeSeparators(raiz)
                          : QStringLiteral("%1 [%2]").arg(QDir::toNativeSeparators(raiz), nombre));
    }
    return r;
}

bool Dentro_De(const QString& carpeta, const QString& raiz) {
    // "/" needs its own case because adding a slash would give "//", which no clean path starts
    // with. For the other roots the added slash keeps "/mnt/disk2" from counting as inside
    // "/mnt/disk".
    if (raiz == QStringLiteral("/")) return carpeta.startsWith(QLatin1Char('/'));
    return carpeta == raiz || carpeta.startsWith(raiz + QLatin1Char('/'));
}

}  // namespace

// Becomes null when the window is destroyed, so Instancia does not return a dangling pointer.
QPointer<FrmConfiguracionLogo> FrmConfiguracionLogo::instancia_;

FrmConfiguracionLogo::FrmConfiguracionLogo(QWidget* parent)
    : OwnerSettingsWindow(QStringLiteral("frmConfiguracionLogo"), QStringLiteral("mnuLogo"), parent) {
    (void)registrado;

    // BuildLists runs first, as an argument, and sets the widget members that the connections
    // below use.
    Lay_Out(QStringLiteral("Logo para los informes"), BuildLists(), 1);
    setMinimumWidth(qRound(7680 / kTwipsPorPixel));

    // Rows that arrive from the background read can push the current folder out of view.
    connect(carpetas_, &QFileSystemModel::directoryLoaded, this, [this](const QString&) {
        if (dirDirectorio_->currentIndex().isValid())
            dirDirectorio_->scrollTo(dirDirectorio_->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
    // activated comes from the user's choice and not from setCurrentIndex, so Elegir_Directorio
    // can move the box without coming back into drvUnidad_Change.
    connect(drvUnidad_, &QComboBox::activated, this, [this](int) { drvUnidad_Change(); });
    // setModel gives the view a new selection model, so this connection has to come after it.
    // Moves made by the user and by code both arrive here.
    connect(dirDirectorio_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex&, const QModelIndex&) { dirDirectorio_Change(); });

    // Form_Load: the lists start on the program's current folder (the stored
    // logo is not read).
    Elegir_Directorio(QDir::currentPath());
}

// The three framed lists side by side: the drive above the folders on the
// left, the files of the folder on the right.
QHBoxLayout* FrmConfiguracionLogo::BuildLists() {
    // Unidad
    auto* marcoUnidad = new QGroupBox(QStringLiteral("Unidad"), this);
    marcoUnidad->setObjectName(QStringLiteral("Frame1"));
    drvUnidad_ = new QComboBox(marcoUnidad);
    drvUnidad_->setObjectName(QStringLiteral("drvUnidad"));
    // Each entry shows the label and carries the clean root path as its data; the code works with
    // the path.
    for (const auto& u : Unidades()) drvUnidad_->addItem(u.second, u.first);
    drvUnidad_->setMinimumWidth(qRound(3465 / kTwipsPorPixel));
    (new QVBoxLayout(marcoUnidad))->addWidget(drvUnidad_);

    // Directorio
    auto* marcoDirectorio = new QGroupBox(QStringLiteral("Directorio"), this);
    marcoDirectorio->setObjectName(QStringLiteral("Frame2"));
    carpetas_ = new QFileSystemModel(this);
    carpetas_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    carpetas_->setReadOnly(true);
    dirDirectorio_ = new QTreeView(marcoDirectorio);
    dirDirectorio_->setObjectName(QStringLiteral("dirDirectorio"));
    dirDirectorio_->setModel(carpetas_);
    // Leaves the name column alone in view, without size, type and date.
    for (int c = 1; c < carpetas_->columnCount(); ++c) dirDirectorio_->hideColumn(c);
    dirDirectorio_->header()->hide();
    dirDirectorio_->setMinimumSize(qRound(3465 / kTwipsPorPixel), qRound(2115 / kTwipsPorPixel));
    (new QVBoxLayout(marcoDirectorio))->addWidget(dirDirectorio_);

    // Archivo
    auto* marcoArchivo = new QGroupBox(QStringLiteral("Archivo"), this);
    marcoArchivo->setObjectName(QStringLiteral("Frame3"));
    filArchivo_ = new QListWidget(marcoArchivo);
    filArchivo_->setObjectName(QStringLiteral("filArchivo"));
    filArchivo_->setSelectionMode(QAbstractItemView::SingleSelection);
    filArchivo_->setMinimumSize(qRound(3525 / kTwipsPorPixel), qRound(2820 / kTwipsPorPixel));
    (new QVBoxLayout(marcoArchivo))->addWidget(filArchivo_);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(marcoUnidad);
    izquierda->addWidget(marcoDirectorio, 1);
    auto* listas = new QHBoxLayout;
    listas->addLayout(izquierda, 1);
    listas->addWidget(marcoArchivo, 1);
    return listas;
}

FrmConfiguracionLogo::~FrmConfiguracionLogo() = default;

FrmConfiguracionLogo* FrmConfiguracionLogo::Instancia() {
    return instancia_.data();
}

FrmConfiguracionLogo* FrmConfiguracionLogo::Mostrar() {
    return Show_One(instancia_);
}

QString FrmConfiguracionLogo::Archivo() const {
    const QList<QListWidgetItem*> elegidos = filArchivo_->selectedItems();
    return elegidos.isEmpty() ? QString() : elegidos.first()->text();
}

// A path that is not an existing folder changes nothing. Otherwise the drive box, the tree and the
// file list are all brought to the folder.
void FrmConfiguracionLogo::Elegir_Directorio(const QString& carpeta) {
    const QString limpia = QDir::cleanPath(QFileInfo(carpeta).absoluteFilePath());
    if (!QFileInfo(limpia).isDir()) return;
    // The drive that holds the folder: the longest root that contains it.
    int unidad = -1;
    // For "/mnt/disk/logos" the roots "/" and "/mnt/disk" both match; their lengths are 1 and 9,
    // so the second wins.
    qsizetype largo = -1;
    for (int i = 0; i < drvUnidad_->count(); ++i) {
        const QString raiz = drvUnidad_->itemData(i, kRolRaiz).toString();
        if (Dentro_De(limpia, raiz) && raiz.size() > largo) {
            unidad = i;
            largo = raiz.size();
        }
    }
    // When no listed root holds the folder, the folder itself is added as a place, so the index
    // used below is valid.
    if (unidad < 0) {
        drvUnidad_->addItem(QDir::toNativeSeparators(limpia), limpia);
        unidad = drvUnidad_->count() - 1;
    }
    drvUnidad_->setCurrentIndex(unidad);
    const QString raiz = drvUnidad_->itemData(unidad, kRolRaiz).toString();
    carpetas_->setRootPath(raiz);
    // The tree is rooted one level above the drive, so that the drive's own folder is a row that
    // can be selected. For "/" the parent is the invalid index, which shows the model from its
    // top.
    dirDirectorio_->setRootIndex(carpetas_->index(raiz).parent());
    const QModelIndex indice = carpetas_->index(limpia);
    // Setting the index that is already current emits no currentChanged, so the file list is
    // refreshed by hand in that case.
    if (dirDirectorio_->currentIndex() == indice) {
        dirDirectorio_Change();
    } else {
        dirDirectorio_->setCurrentIndex(indice);
    }
    // The folder shown open, inside its open parents, in view; the model reads
    // folders in the background, so it is brought into view again when read.
    for (QModelIndex p = indice; p.isValid(); p = p.parent()) dirDirectorio_->expand(p);
    dirDirectorio_->scrollTo(indice, QAbstractItemView::PositionAtCenter);
    if (directorio_ != limpia) {  // the folder is outside the model's reach
        directorio_ = limpia;
        filArchivo_->clear();
    }
}

// The match is case-sensitive: "logo.png" does not find "Logo.png". When nothing matches, the
// selection stays as it was.
bool FrmConfiguracionLogo::Elegir_Archivo(const QString& nombre) {
    const QList<QListWidgetItem*> hallados = filArchivo_->findItems(nombre, Qt::MatchExactly);
    if (hallados.isEmpty()) return false;
    filArchivo_->setCurrentItem(hallados.first());
    hallados.first()->setSelected(true);
    return true;
}

void FrmConfiguracionLogo::drvUnidad_Change() {
    const QString raiz = drvUnidad_->currentData(kRolRaiz).toString();
    // A place that cannot be read leaves the lists where they were.
    if (raiz.isEmpty() || !QDir(raiz).isReadable()) {
        // By the time the signal arrives the box already shows the refused place, so it is put
        // back on an entry that contains the folder still listed.
        for (int i = 0; i < drvUnidad_->count(); ++i)
            if (Dentro_De(directorio_, drvUnidad_->itemData(i, kRolRaiz).toString())) {
                drvUnidad_->setCurrentIndex(i);
                break;
            }
        return;
    }
    Elegir_Directorio(raiz);
}

void FrmConfiguracionLogo::dirDirectorio_Change() {
    const QModelIndex actual = dirDirectorio_->currentIndex();
    if (!actual.isValid()) return;
    // Kept clean and with forward slashes, the form that Elegir_Directorio and Dentro_De compare
    // against.
    directorio_ = QDir::cleanPath(carpetas_->filePath(actual));
    filArchivo_->clear();
    // Pictures of the kinds the report can print; the patterns match
    // whatever the letter case of the extension (".GIF", ".Jpeg").
    const QStringList archivos =
        QDir(directorio_)
            .entryList({QStringLiteral("*.gif"), QStringLiteral("*.bmp"), QStringLiteral("*.png"),
                        QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")},
                       QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    // The refilled list has no selection, so Archivo() is empty after each change of folder until
    // a file is picked.
    filArchivo_->addItems(archivos);
}

// The folder is stored with the platform's own separators, unlike directorio_. Field names and
// values correspond by position.
void FrmConfiguracionLogo::imgAceptar_Click() {
    const QString carpeta = QDir::toNativeSeparators(directorio_);
    Store_Owner_Settings(QStringLiteral("SELECT * ") + QStringLiteral("FROM Configuracion;"),
                         {QStringLiteral("con_DirectorioLogo"), QStringLiteral("con_ArchivoLogo")},
                         {AccesoBD::Valor(carpeta), AccesoBD::Valor(Archivo())});
    Descargar();
}
