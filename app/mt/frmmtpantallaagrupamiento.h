// Grouping of a medium-voltage circuit (frmMTPantallaAgrupamiento), opened
// from the installation-conditions screen.
//
// The cable database lists, per calculation number, the arrangements for
// which the regulation gives grouping correction factors: each with a code
// (the E_Agrupamientos member name), a picture, a description and up to four
// questions answered from a list or by choosing one of several radio
// questions. The dialog shows up to six arrangements, turns the answers of
// the chosen one into the engine's grouping inputs, runs the grouping-only
// section calculation and writes the factor into the conditions screen's
// LblAgrupamiento.
//
// Every key of the chosen rule is sent on every Aceptar, also the ones the
// arrangement does not ask for (as 0), so that no input of an arrangement
// accepted earlier on the same engine object takes part in the lookup.
#pragma once

#include <QList>
#include <array>

#include "agrupamientodialogo.h"

class MarcoResaltado;
class QComboBox;
class QLabel;
class QRadioButton;
class QToolButton;

class FrmMTPantallaAgrupamiento : public DialogoAgrupamiento {
    Q_OBJECT

public:
    FrmMTPantallaAgrupamiento();

    // A click on the picture of slot `indice`: chooses its arrangement.
    void Picture1_Click(int indice);

    void Tomar_Datos() override;

    // The arrangement code of a slot ("" for an empty slot).
    QString Codigo(int indice) const;

protected:
    void Cargar_Lugares() override;
    void Recuperar_Propios(Caso caso) override;
    void Opcion_Click(const QString& grupo, int indice) override;
    void showEvent(QShowEvent* e) override;
    // A slot that shows an arrangement.
    bool Lugar_Disponible(int indice) const override { return !Codigo(indice).isEmpty(); }
    void Elegir_Lugar(int indice) override { Picture1_Click(indice); }
    bool Elegir_Radio(int indice) override;
    void Marcar_Agrupamiento(bool dado) override;
    AgrupamientoPaso* Agrupamiento_Abridor() const override;

private:
    // The two parts of the window, children of `c`, built in this order: the
    // picture slots with the highlight frame, then the question rows.
    QWidget* BuildPictureSlots(QWidget* c);
    QWidget* BuildQuestionRows(QWidget* c);
    void Cargar_Agrupamientos();
    void Vaciar_Preguntas();
    void Cargar_Preguntas();
    void Cargar_Opciones(int fila, qint64 idPregunta);
    void Mover_Resaltado();

    int elegido_ = 0;                          // slot the highlight frame stands on
    std::array<QString, kLugares> codigos_{};  // the arrangement code of each slot, "" for none
    std::array<QToolButton*, 6> Picture1_{};
    std::array<QLabel*, 6> Text1_{};
    std::array<QLabel*, 4> Label1_{};
    std::array<QRadioButton*, 4> Option2_{};
    std::array<QComboBox*, 4> Combo1_{};
    MarcoResaltado* shpResaltado_ = nullptr;
    // Kept values read before the restore rebuilds the questions.
    struct Guardado {
        int opcion1 = 0;
        int opcion2 = -1;
        std::array<int, 4> listas{-1, -1, -1, -1};
    } guardado_;
};
