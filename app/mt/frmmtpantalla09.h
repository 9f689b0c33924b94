// Laying conditions of a medium-voltage circuit, step "Elección de la
// configuración..." (frmMTPantalla09).
//
// Shows the installation mode and the cable chosen earlier and collects the
// ambient temperature (aerial installations; the direct-sun tick beside it is
// asked only where the method takes a solar factor, which no method here
// does: it is shown clear and disabled), the ground
// temperature and the soil's thermal resistivity (underground ones), the
// conductor length, the parallel sub-conductors per phase and of the neutral
// and, for cables directly buried (calculation 21.5), the burial depth and
// the cable's voltage class. Two buttons open the grouping dialog
// (frmMTPantallaAgrupamiento), which writes the grouping correction factor
// into LblAgrupamiento, and the admissible voltage-drop dialog
// (frmMTPantallaCaidaTensionAdmisible). Siguiente refuses to go on to the
// section result until grouping data (where the calculation number has
// groupings), a length above zero and the admissible drops (where the drop is
// calculated) are given; the first press of a showing with groupings opens
// the grouping dialog instead, until a grouping has been accepted: a
// showing after that one (back from the section result, or after a failed
// calculation) shows the accepted factor and does not ask it again.
//
// Calculation 21.4 (bare overhead lines on insulators) takes no ambient
// temperature and no admissible drop: its list and button are disabled.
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

class FrmMTPantalla09 : public PantallaAsistente {
    Q_OBJECT

public:
    FrmMTPantalla09();

    // Opens the grouping dialog.
    void imgAgrupamiento_Click();
    // Opens the admissible voltage-drop dialog, or says why the drop is not
    // calculated for the chosen cable family and supply.
    void imgCaida_Click();
    // Siguiente: the first press of a showing on which groupings exist opens
    // the grouping dialog instead of going on.
    void imgSiguiente_Click() override;

    void Guardar_Datos() override;
    void Tomar_Datos() override;

    // The grouping dialog has been offered during this showing, or a grouping
    // accepted on an earlier showing still holds.
    // The grouping row, which the grouping dialog hands its factor back to.
    AgrupamientoPaso& Agrupamiento() { return agrupamiento_; }

    bool bolAgrupamientoVisto() const { return agrupamiento_.Ofrecido(); }

    // The length (m) the screen was left with, none when its box was left
    // empty; it belongs to the screen object and outlives the window, not
    // the calculation (a new one starts without).
    static std::optional<double>& dblLongitudConductor();

protected:
    void Preparar() override;
    void Recuperar_Propios(Caso caso) override;
    void Comprobar(QString& mensajes) override;
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;

private:
    // Fills every list, the first-visit entry selected (the resistivity,
    // depth and voltage-class lists none).
    void Cargar_Listas();

    // What the boxes and lists show, into the record.
    void Leer_Respuestas();

    bool Verificar_Datos_Agrupamiento() const;
    bool Verificar_Datos_CaidaTension() const;
    void Cargar_Datos_CaidaTension();

    // Drops are asked for: every number but 21.4, and 21.3 only on a
    // three-phase supply.
    bool Caida_Requerida() const;
    // What an accepted grouping holds for: the calculation number, the cable
    // and the supply.
    static ClaveAgrupamiento Clave_Agrupamiento();

    AgrupamientoPaso agrupamiento_;  // the grouping's row, its offer and the grouping remembered
    // What the calculation number asks, settled when the screen loads, and
    // what was chosen, as the hand-over reads it.
    condiciones::DatosMT datos_;

    QGroupBox* Frame1_ = nullptr;
    QLabel* lblFormaInstalacion_ = nullptr;
    QLabel* lblCable_ = nullptr;
    BotonImagen* imgAgrupamiento_ = nullptr;
    QLabel* LblAgrupamiento_ = nullptr;
    BotonImagen* imgAyudaAgrupamiento_ = nullptr;  // ImgHelp(11)
    QComboBox* Combo1_ = nullptr;                  // ambient temperature
    QCheckBox* Check1_ = nullptr;                  // direct sun
    QComboBox* Combo2_ = nullptr;                  // ground temperature
    QComboBox* Combo3_ = nullptr;                  // soil thermal resistivity
    QLineEdit* Text1_ = nullptr;                   // length
    QComboBox* Combo4_ = nullptr;                  // sub-conductors per phase
    QComboBox* Combo5_ = nullptr;                  // sub-conductors of the neutral
    QComboBox* CmbProfundidadEnterrado_ = nullptr;
    QComboBox* CmbKv_ = nullptr;
    BotonImagen* imgCaida_ = nullptr;
    // Rows hidden by the installation: aerial ones show no ground, underground
    // ones no ambient temperature and no sun.
    condiciones::Fila filaAmbiente_;
    condiciones::Fila filaSol_;
    condiciones::Fila filaTerreno_;
    condiciones::Fila filaResistividad_;
};
