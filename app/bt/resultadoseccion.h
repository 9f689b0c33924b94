// The section result step of both wizards ("Cálculo sección"): every load
// runs the engine's full section calculation and shows the candidate phase
// sections around the chosen one (selected), the neutral when the engine
// computed one, the criterion that fixed the section and the engine's
// remarks. Beside the grid the price per metre of the selected section of the
// chosen cable can be read and written into the cable database; a price
// written elsewhere while the step is shown (the price list, the other
// wizard) shows there at once, unless a price was typed in the box and not
// yet written, which stays.
//
// The step keeps nothing: no flag pair, no kept values, no project rows; the
// later screens read the section rows from the engine object itself.
//
// A calculation that fails is told in one box; the step then does not stay:
// the wizard goes back to the conditions step that sent the calculation,
// with its values and its accepted grouping, where an answer can be changed
// (more conductors per phase, another cable) and Siguiente tried again.
//
// PantallaResultadoSeccion is the step; each level adds a small profile
// class: its window name, the legend texts, where the cable code, the motor
// flag and the parallel conductors come from, and its routes
// (FrmBTPantalla25 below; the medium-voltage step does the same in app/mt).
#pragma once

#include <QStringList>
#include <QVariant>

#include "observaciones.h"
#include "pantallaasistente.h"

class BotonImagen;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

class PantallaResultadoSeccion : public PantallaAsistente {
    Q_OBJECT

public:
    // Grid columns; column 0 is hidden.
    enum Columna { ColVacia = 0, ColSeccion, ColCEI, ColCA, ColCTR, ColCTA, ColCC };
    // Item data kept in the section cell: the section as bound to the price
    // statements.
    static constexpr int kRolSeccion = Qt::UserRole;

    // Runs the calculation and fills the grid (also the caption, the
    // remarks and the price of the chosen section).
    void Cargar_Grilla_mfgSecciones();
    // The grid's click handling for its current row (also run for every
    // change of the current row, by mouse or keyboard).
    void mfgSecciones_Click();
    // Writes the typed price for the selected section.
    void imgActualizar_Click();
    // The price of the section shown in Label1 (0 without one).
    double Obtener_Precio_Seccion() const;

protected:
    // `leyendas`: the five legend texts Label5, Label6, Label7, Label8, Label2.
    PantallaResultadoSeccion(Ficha ficha, const QStringList& leyendas);

    // --- the level's profile ---
    virtual QString Cable() const = 0;           // the chosen cable's code
    virtual bool Motor_Electrico() const = 0;    // sent as MotorElectrico
    virtual int Conductores_Fase() const = 0;    // parallel conductors per phase
    virtual int Conductores_Neutro() const = 0;  // parallel conductors of the neutral

    void Preparar() override;
    bool Confirmar() override;

    // The "Sección seleccionada" as shown ("" when none is chosen).
    QString Seccion_Mostrada() const;

private:
    // The parts of the step, built once, top to bottom.
    void Crear_Grilla();
    void Crear_Marco_Seccion();
    void Crear_Leyenda(const QStringList& leyendas);
    void Crear_Observaciones();

    void Formatear_Grilla_mfgSecciones();
    void Agregar_Fila(const QStringList& celdas, const QVariant& seccion);
    void Deshabilitar_Precio();
    // The price box shows the selected section's price as stored now,
    // unless a price was typed there and not yet written.
    void showStoredPrice();

    QTableWidget* mfgSecciones_ = nullptr;
    QGroupBox* FramSeccion_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    BotonImagen* imgActualizar_ = nullptr;
    QPlainTextEdit* LblObservaciones_ = nullptr;
    QVariant seccion_;        // section of the selected row, as kept with it
    QString precioMostrado_;  // the price the box showed for that section (or last written)
    bool fallido_ = false;    // the last calculation failed
};

// The low-voltage step frmBTPantalla25.
class FrmBTPantalla25 : public PantallaResultadoSeccion {
    Q_OBJECT

public:
    FrmBTPantalla25();

    // The section (mm²) chosen when the step was last left by Siguiente;
    // nothing when none was chosen. The overhead mechanics open on it. It
    // is kept with the level's calculation values, so a new calculation
    // starts without.
    static std::optional<double>& dblSeccionSeleccionada();

    void Tomar_Datos() override;

protected:
    QString Cable() const override;
    bool Motor_Electrico() const override;
    int Conductores_Fase() const override;
    int Conductores_Neutro() const override;
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;
};
