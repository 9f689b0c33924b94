// Laying conditions of a low-voltage circuit, step "Elección de la
// configuración...": one screen for cables laid in air (frmBTPantalla19) and
// its twin for buried cables (frmBTPantalla20).
//
// Both collect the conductor length, the parallel sub-conductors per phase
// and in the neutral, the line's assignment under the AEA rules for
// installations in buildings, the Factor H of the solar-radiation correction
// (only for the methods with a solar factor, Calculos::Calculo_Con_Sol) and
// whether the energy-efficiency step follows. The screen for cables in air
// adds the ambient temperature, direct sun (asked for the same methods only;
// elsewhere the tick is clear, disabled and sent as no sun) and, for
// pre-assembled cables, the wind speed; the buried one the ground
// temperature and the ground's thermal resistivity. Two buttons open
// the grouping dialog (frmBTPantalla21) and the admissible voltage-drop
// dialog (frmBTPantallaCaidaTensionAdmisible); Siguiente refuses to go on to
// the section result (frmBTPantalla25) until grouping data (where grouping
// applies), a length above zero and the admissible drops are given.
//
// Cable codes are compared by their first three letters, exactly: "PEE"
// (the pre-assembled bundle) is exempt from grouping; "VNL", "NMB", "GMX" and
// "HDK" (wires and cords) allow no parallel conductors, so both sub-conductor
// lists are disabled and count as the single conductor they show.
#pragma once

#include <optional>

#include "agrupamientopaso.h"
#include "entregacondiciones.h"
#include "filascondiciones.h"
#include "pantallaasistente.h"

class BotonImagen;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace condiciones {
class Filas;
}

class FrmBTPantallaCondiciones : public PantallaAsistente {
    Q_OBJECT

public:
    enum class Tendido { Aire, Enterrado };

    explicit FrmBTPantallaCondiciones(Tendido tendido);

    Tendido Tipo_Tendido() const { return tendido_; }

    // The length the screen was left with (metres), none when its box was
    // left empty; kept by Guardar_Datos. Each screen has its own, with the
    // level's calculation values: it outlives the window and a new
    // calculation replaces it.
    static std::optional<double>& dblText1(Tendido tendido);

    // Opens the grouping dialog (or says that grouping does not apply).
    void imgAgrupamiento_Click();
    // Opens the admissible voltage-drop dialog.
    void imgCaida_Click();
    // Siguiente: the first press of a visit on which grouping is offered opens
    // the grouping dialog instead of going on, unless a grouping accepted on
    // an earlier visit still holds.
    void imgSiguiente_Click() override;
    void Avanzar() override;

    void Guardar_Datos() override;
    void Tomar_Datos() override;

    // The grouping row, which the grouping dialog hands its factor back to.
    AgrupamientoPaso& Agrupamiento() { return agrupamiento_; }

    // Set once the grouping dialog has been opened from this screen during
    // the visit, or once Siguiente found that it is not due, or when the
    // screen loads again with a grouping accepted on an earlier visit.
    bool bolAgrupamientoAbierto() const { return agrupamiento_.Ofrecido(); }

protected:
    void Preparar() override;
    void Recuperar_Propios(Caso caso) override;
    void Comprobar(QString& mensajes) override;
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;

private:
    // The rows of the screen.
    void Construir_Aire(condiciones::Filas& filas);
    void Construir_Enterrado(condiciones::Filas& filas);
    void Construir_Comunes_Inicio(condiciones::Filas& filas);
    void Construir_Comunes_Fin(condiciones::Filas& filas);
    // The length and the sub-conductors per phase and in the neutral, whose
    // caption and list names differ between the two screens.
    void Construir_Longitud_Conductores(condiciones::Filas& filas, const QString& leyendaFase, const QString& listaFase,
                                        const QString& listaNeutro);

    // List fillers; each leaves its first entry selected (the resistivity
    // list none).
    void Cargar_Combo1();
    void Cargar_Combo_Resistividad();
    void Cargar_Combo_Viento();
    void Cargar_Combo_FactorH();

    // Whether the reopened calculation has saved rows of the grouping dialog,
    // respectively of the admissible voltage-drop dialog; a query that fails
    // counts as rows found.
    bool Verificar_Datos_Agrupamiento() const;
    bool Verificar_Datos_CaidaTension() const;
    // The admissible drops of the reopened calculation, to the engine.
    void Cargar_Datos_CaidaTension();

    // The grouping does not apply to the cable (code beginning "PEE").
    bool Cable_Exento() const;
    // The cable allows no parallel conductors (codes "VNL", "NMB", "GMX", "HDK").
    bool Cable_Sin_Paralelos() const;

    // What the boxes and lists show, into the record.
    void Leer_Respuestas();

    // This screen's admissible-drop "data given" flag.
    bool& Caida_Tension_Dada() const;
    // "Tipo1" or "Tipo2".
    QString Desde() const;
    // What an accepted grouping holds for: the calculation number, the
    // cable, the supply and the dialog's mode.
    ClaveAgrupamiento Clave_Agrupamiento() const;

    Tendido tendido_;
    AgrupamientoPaso agrupamiento_;  // the grouping's row, its offer and the grouping remembered
    // What the step asks (settled when it loads) and what was chosen, as
    // the hand-over reads it.
    condiciones::DatosBT datos_;

    QGroupBox* Frame1_ = nullptr;
    QLabel* lblFormaInstalacion_ = nullptr;
    QLabel* lblCable_ = nullptr;
    BotonImagen* imgAgrupamiento_ = nullptr;
    QLabel* LblAgrupamiento_ = nullptr;
    BotonImagen* imgAyudaAgrupamiento_ = nullptr;  // ImgHelp(11)
    BotonImagen* imgCaida_ = nullptr;
    QComboBox* cmbTemperatura_ = nullptr;   // Combo1
    QComboBox* cmbResistividad_ = nullptr;  // Combo2 (buried)
    QCheckBox* chkSol_ = nullptr;           // Check1 (in air)
    condiciones::Fila filaSol_;             // its row, greyed where no solar factor applies
    QLineEdit* Text1_ = nullptr;
    QComboBox* cmbFase_ = nullptr;        // Combo2 (in air) / Combo3 (buried)
    QComboBox* cmbNeutro_ = nullptr;      // Combo3 (in air) / Combo4 (buried)
    QLabel* Label14_ = nullptr;           // wind row (in air)
    QComboBox* cmbViento_ = nullptr;      // Combo4 (in air)
    QLabel* Label15_ = nullptr;           // wind unit (in air) / Factor H caption (buried)
    QLabel* lblFactorH_ = nullptr;        // Label16 (in air) / Label15 (buried)
    QComboBox* cmbFactorH_ = nullptr;     // Combo5
    QCheckBox* chkEficiencia_ = nullptr;  // Check2 (in air) / Check1 (buried)
};

class FrmBTPantalla19 : public FrmBTPantallaCondiciones {
public:
    FrmBTPantalla19() : FrmBTPantallaCondiciones(Tendido::Aire) {}
};

class FrmBTPantalla20 : public FrmBTPantallaCondiciones {
public:
    FrmBTPantalla20() : FrmBTPantallaCondiciones(Tendido::Enterrado) {}
};
