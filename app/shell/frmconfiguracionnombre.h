// The report owner's name: the title of every printed calculation report.
// Opened from Configuración > Nombre (form name "frmConfiguracionNombre"); it
// stores the name, trimmed, in the single row of Configuracion in
// Proyectos.db when the user accepts, creating the row when there is none.
// While it is open its menu entry is disabled.
#pragma once

#include <QPointer>

#include "ownersettings.h"

class QLineEdit;

class FrmConfiguracionNombre : public OwnerSettingsWindow {
    Q_OBJECT

public:
    explicit FrmConfiguracionNombre(QWidget* parent = nullptr);
    ~FrmConfiguracionNombre() override;

    // Shows the window as a child of the main window (one window) and
    // returns it.
    static FrmConfiguracionNombre* Mostrar();
    static FrmConfiguracionNombre* Instancia();

    void Cargar_Nombre();
    void imgAceptar_Click() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLineEdit* Text1_ = nullptr;

    static QPointer<FrmConfiguracionNombre> instancia_;
};
