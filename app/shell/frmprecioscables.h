// The cable price list: every cable of the cable database with its family
// and each of its sections with the price per metre, and the change of the
// price of one cable section. The price is the PrXM column of
// CORRIENTES_ADMISIBLES_NEW, which the energy-efficiency calculation and the
// result screens read; one change sets it on every row of that cable and
// section, whatever its installation, supply, utilisation and arrangement.
//
// Opened from Catálogos > Lista de Precios (form name "frmPreciosCables");
// a single window, brought to the front when it is already open. The list is
// read again then, and whenever a price is written elsewhere while the
// window is open, so it always shows the catalogue's prices.
#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <memory>

#include "grillaprecios.h"

class QLineEdit;
class QTableWidget;
class BotonImagen;

class FrmPreciosCables : public QWidget {
    Q_OBJECT

public:
    explicit FrmPreciosCables(QWidget* parent = nullptr);
    ~FrmPreciosCables() override;

    // Shows the single window as a child of the main window (loading it the
    // first time, reading its list again when it is open) and returns it.
    // Nothing opens (nullptr) when the cable catalogue cannot be read: the
    // reason has been shown once.
    static FrmPreciosCables* Mostrar();
    static FrmPreciosCables* Instancia();

    // Grid columns and the item data of a row (grillaprecios.h).
    using Columna = precios::Columna;
    static constexpr Columna ColVacia = precios::ColVacia;
    static constexpr Columna ColCable = precios::ColCable;
    static constexpr Columna ColGrupo = precios::ColGrupo;
    static constexpr Columna ColSeccion = precios::ColSeccion;
    static constexpr Columna ColPrecio = precios::ColPrecio;
    static constexpr int kRolValor = precios::kRolValor;

    // Handlers, public so the tests drive them as the user does.
    void Cargar_Grilla_mfgPreciosCables();
    void mfgPreciosCables_Click();
    void imgActualizar_Click();
    void imgCerrar_Click();

    // The row chosen for editing.
    QString strCableSeleccionado() const { return lineas_->Cable(); }
    QString strSeccionSeleccionada() const { return lineas_->Section_Text(); }

private:
    // Reads the list again. The cable and section chosen stay chosen while
    // listed, the grid scrolled as it was with that line in view; a price
    // typed in the box and not yet written stays there (an untouched box
    // shows the price now stored). "No hay cables disponibles." is said
    // unless `avisarVacio` is false.
    void readAgain(bool avisarVacio);
    // After a read: an empty list leaves no line to edit; a failed one is
    // noted. Returns `lectura`.
    precios::PriceLines::Read Show_Read(precios::PriceLines::Read lectura);

    QTableWidget* mfgPreciosCables_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    BotonImagen* imgActualizar_ = nullptr;
    BotonImagen* imgCerrar_ = nullptr;
    // Every cable's lines, the line chosen for editing and the price box.
    std::unique_ptr<precios::PriceLines> lineas_;
    // The list could not be read (the failure has been shown).
    bool lecturaFallida_ = false;

    static QPointer<FrmPreciosCables> instancia_;
};
