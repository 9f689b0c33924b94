// Grouping dialog of the low-voltage laying conditions: how the circuit's
// cable is grouped with other circuits, so that the engine derives the
// grouping correction factor of the admissible current.
//
// Opened by the conditions screen for cables in air (strDesde "Tipo1") or
// for buried cables ("Tipo2"; every other value counts as the buried
// screen), which takes no input while it is open. The user picks the picture
// of the installation method (up to six slots), answers up to four questions
// whose texts and answer lists come from the cable database, and accepts:
// the opener's grouping data count as given, the grouping inputs go to the
// engine, the grouping-only calculation runs and the factor appears, with
// two decimals, in the opener's LblAgrupamiento.
//
// Catalogue contract: a grouping's first question is the number of circuits
// or ducts (whole numbers); a question with a radio stands for one laying
// mode, its row (0 to 3) being the mode's code; the answers on the
// separation mode's row are the separations in metres.
//
// In multiple mode (intAgrupamientoMultiple 1 for conduits, 2 for cable
// trays, set by the installation-method screens) the dialog also settles the
// method: conduits "A" (calculation 4.6); trays "C" (slot 0, unperforated
// tray) or "E" (slot 1, perforated tray or ladder), calculation 4.9; it
// rewrites the wizard's calculation number and method letter and sends them
// to the engine.
#pragma once

#include <array>

#include "agrupamientodialogo.h"

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class MarcoImagen;
class MarcoResaltado;

class FrmBTPantalla21 : public DialogoAgrupamiento {
    Q_OBJECT

public:
    FrmBTPantalla21();

    // Which screen opened the dialog: "Tipo1" in air, anything else buried.
    // Set by the opener before showing; never reset.
    static QString& strDesde();
    // In multiple mode, the calculation number of the grouping behind each
    // slot; kept while the dialog is closed.
    static std::array<QString, kLugares>& strNumeroCalculoImagen();

    // A click on a picture slot (only available slots react).
    void Picture1_Click(int Index);
    // Records the slot and rebuilds the questions of its grouping.
    void Option1_Click(int Index);
    // Records the selected radio (question row).
    void Option2_Click(int Index);

    void Tomar_Datos() override;

    // The slot the highlight frame surrounds.
    int Lugar_Resaltado() const { return resaltado_; }
    // True when the slot can be selected.
    bool Lugar_Disponible(int Index) const override;

protected:
    void Cargar_Lugares() override;
    void Recuperar_Propios(Caso caso) override;
    void showEvent(QShowEvent* evento) override;
    // Selects a slot as a click does and rebuilds its questions.
    void Elegir_Lugar(int Index) override;
    // Selects radio `Index` from code (recorded as a click would be); only a
    // shown radio.
    bool Elegir_Radio(int Index) override;
    // The grouping flag of the opener (strDesde); a grouping not given
    // counts so on both conditions steps, as a reopening marked both.
    void Marcar_Agrupamiento(bool dado) override;
    AgrupamientoPaso* Agrupamiento_Abridor() const override;

private:
    // The parts of the window, built in this order: the group box of the
    // method slots with the highlight frame, then the question rows (their
    // widgets children of `c`), whose layout is returned.
    void BuildMethodSlots(QWidget* c);
    QGridLayout* BuildQuestionRows(QWidget* c);
    void Cargar_Agrupamientos();
    void Cargar_Agrupamientos_Multiple();
    void Cargar_Preguntas();
    void Cargar_Opciones(int fila, qint64 pregunta);
    void Cargar_Imagenes();
    void Habilitar_Lugar(int Index);
    void Colocar_Resaltado();
    // The calculation number whose questions the selected slot shows.
    QString Numero_Preguntas() const;

    QGroupBox* Frame1_ = nullptr;
    std::array<MarcoImagen*, kLugares> Picture1_{};
    std::array<QLabel*, kLugares> Text1_{};
    MarcoResaltado* shpResaltado_ = nullptr;
    QButtonGroup* Option1_ = nullptr;
    std::array<QRadioButton*, kLugares> Opciones1_{};
    QButtonGroup* Option2_ = nullptr;
    std::array<QRadioButton*, kPreguntas> Opciones2_{};
    std::array<QLabel*, kPreguntas> Label1_{};
    std::array<QComboBox*, kPreguntas> Combo1_{};
    std::array<bool, kLugares> disponible_{};
    std::array<QString, kLugares> codigos_{};  // the arrangement code of each slot, "" for none
    int resaltado_ = 0;
};
