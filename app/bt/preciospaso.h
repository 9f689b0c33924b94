// The cable prices step of both wizards ("Precios de cables"): the price per
// metre of every section of the cable chosen earlier in the wizard, and the
// change of the price of one section, written at once into the cable
// database (every row of that cable and section). The step sets no engine
// input, keeps nothing and is not saved with a project; every load reads the
// list again, and so does a price written elsewhere (the price list, the
// other wizard) while the step is shown: the line chosen stays chosen, and a
// price typed in the box and not yet written stays there.
//
// PantallaPreciosPaso is the step; each level adds its profile: window name,
// the chosen cable, the name of the price caption, the width of the family
// column, what the box shows after a change and its routes
// (FrmBTPantallaPreciosCables below; the medium-voltage step in app/mt).
#pragma once

#include <QStringList>
#include <QVariant>
#include <memory>

#include "grillaprecios.h"
#include "pantallaasistente.h"

class BotonImagen;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;

class PantallaPreciosPaso : public PantallaAsistente {
    Q_OBJECT

public:
    // Grid columns and the item data of a row (grillaprecios.h).
    using Columna = precios::Columna;
    static constexpr int kRolValor = precios::kRolValor;

    struct Perfil {
        QString etiquetaPrecio;             // control name of the caption "Precio por metro del cable"
        int anchoGrupo = 1822;              // width of the family column, twips
        bool vaciarTrasActualizar = false;  // the box is emptied after a written price
        bool avisoAlVolver = false;         // Anterior shows "Procesando..." before the previous screen loads
        // Previous screens that calculate while they load: Anterior shows the
        // hourglass, which they set back.
        QStringList anterioresQueCalculan;
    };

    void Cargar_Grilla_mfgPreciosCables();
    // The grid's click handling for its current row (also run for every
    // change of the current row, by mouse or keyboard).
    void mfgPreciosCables_Click();
    void imgActualizar_Click();
    void imgAnterior_Click() override;

    // The row chosen for editing.
    QString strCableSeleccionado() const { return lineas_->Cable(); }
    QVariant dblSeccionSeleccionada() const { return lineas_->Section(); }

protected:
    PantallaPreciosPaso(Ficha ficha, Perfil perfil);
    // The chosen cable of the level.
    virtual QString Cable() const = 0;

    void Preparar() override;

private:
    // Reads the list again after a price written elsewhere: the line chosen
    // and a price typed stay, and a read that fails leaves the lines shown.
    void readAgain();
    // After a read: an empty list leaves nothing to edit.
    void Show_Read(precios::PriceLines::Read lectura);

    Perfil perfil_;
    QTableWidget* mfgPreciosCables_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    QLabel* etiqueta_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    BotonImagen* imgActualizar_ = nullptr;
    QLabel* lblMensaje_ = nullptr;
    // The list of the level's cable, the line chosen and the price box.
    std::unique_ptr<precios::PriceLines> lineas_;
};

// The low-voltage step frmBTPantallaPreciosCables.
class FrmBTPantallaPreciosCables : public PantallaPreciosPaso {
    Q_OBJECT

public:
    FrmBTPantallaPreciosCables();

protected:
    QString Cable() const override;
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;
};
