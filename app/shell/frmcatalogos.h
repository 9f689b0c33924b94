// The catalogue window: the user picks a category and a catalogue and opens
// it in the desktop's PDF viewer. A top-level window (the start-up window
// opens it); it stays open until Cancelar, so several catalogues can be
// opened in turn. There is one instance at a time.
//
// From the keyboard, as every dialog of the program: Tab goes round the
// category, the list, Aceptar and Cancelar; Return chooses Aceptar (or the
// button that has the focus) and Escape Cancelar.
#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;
class QListWidget;
class BotonImagen;

class FrmCatalogos : public QWidget {
    Q_OBJECT

public:
    // Shows the window, creating it when it is not open, and brings it to the front.
    static FrmCatalogos* Mostrar();
    // The open instance, or nullptr.
    static FrmCatalogos* Instancia();

    void cmbCategorias_Click();
    void imgAceptar_Click();
    void imgCancelar_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    FrmCatalogos();
    void Form_Load();

    QComboBox* cmbCategorias_ = nullptr;
    QListWidget* lstCatalogos_ = nullptr;
    BotonImagen* imgAceptar_ = nullptr;
    BotonImagen* imgCancelar_ = nullptr;
    static QPointer<FrmCatalogos> instancia_;
};
