// The report owner's logo: the picture printed at the top left of every
// calculation report. Opened from Configuración > Logo (form name
// "frmConfiguracionLogo"). The user picks a place (drive or mounted volume),
// a folder and a picture file (".gif", ".bmp", ".png", ".jpg" or ".jpeg", in
// any letter case); Aceptar stores the folder and the
// file name in the single row of Configuracion in Proyectos.db, creating the
// row when there is none. Accepting without a file stores the folder and an
// empty file name, which drops the logo from the reports. While the window is
// open its menu entry is disabled.
#pragma once

#include <QPointer>
#include <QString>

#include "ownersettings.h"

class QComboBox;
class QFileSystemModel;
class QHBoxLayout;
class QListWidget;
class QTreeView;

class FrmConfiguracionLogo : public OwnerSettingsWindow {
    Q_OBJECT

public:
    explicit FrmConfiguracionLogo(QWidget* parent = nullptr);
    ~FrmConfiguracionLogo() override;

    static FrmConfiguracionLogo* Mostrar();
    static FrmConfiguracionLogo* Instancia();

    // The folder whose pictures the file list shows, and the picture chosen
    // in it (empty when none).
    QString Directorio() const { return directorio_; }
    QString Archivo() const;

    // Moves the folder list (and with it the file list) to `carpeta`.
    void Elegir_Directorio(const QString& carpeta);
    // Selects a file of the list by name; false when the list has none such.
    bool Elegir_Archivo(const QString& nombre);

    void drvUnidad_Change();
    void dirDirectorio_Change();
    void imgAceptar_Click() override;

private:
    // The drive, folder and file lists in their frames, laid out together.
    QHBoxLayout* BuildLists();

    QComboBox* drvUnidad_ = nullptr;
    QTreeView* dirDirectorio_ = nullptr;
    QFileSystemModel* carpetas_ = nullptr;
    QListWidget* filArchivo_ = nullptr;
    QString directorio_;

    static QPointer<FrmConfiguracionLogo> instancia_;
};
