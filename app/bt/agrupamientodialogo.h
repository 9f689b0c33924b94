// What the grouping dialogs of both levels (frmBTPantalla21 and
// frmMTPantallaAgrupamiento) share: the answers of their question rows,
// put back from a reopened calculation's saved rows and checked by Aceptar,
// and Aceptar itself.
//
// A level's dialog builds its picture slots and its four question rows (an
// answer radio, the question, its list of answers), hands the rows over
// (Filas_Preguntas) and says what is its own: how it fills its slots, which
// slots hold a grouping, how a slot and a radio are chosen, the flag that
// counts its opener's grouping as given and which step opened it.
//
// The saved rows come slot first (it rebuilds the questions and lists), then
// the lists, the radio last. A slot, answer or radio they name that the
// dialog does not hold is shown unanswered (the whole grouping when the slot
// is the one missing), never taken as the first one, and the grouping counts
// as not given until it is accepted again.
//
// Which questions are asked (which radios and lists are shown) is kept in a
// plain record, set where the level's dialog shows or hides them
// (Pedir_Radio, Pedir_Lista); the restore and Aceptar's check read it.
//
// Aceptar refuses while a question asked is left unanswered. Otherwise the
// opener's grouping counts as given, the inputs go to the engine and are
// kept, the grouping-only calculation runs and its factor is handed back to
// the opener's grouping row (Agrupamiento_Abridor), which shows it with two
// decimals in its LblAgrupamiento, and the dialog closes. The
// factor is computed only while the opener is loaded: the calculation
// empties the section results that the later steps read.
#pragma once

#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "agrupamientopaso.h"
#include "entregaagrupamiento.h"
#include "pantallaasistente.h"

class QButtonGroup;
class QComboBox;
class QRadioButton;
class SujecionDialogo;

class DialogoAgrupamiento : public PantallaAsistente {
    Q_OBJECT

public:
    static constexpr int kLugares = 6;                           // picture slots
    static constexpr int kPreguntas = agrupamiento::kPreguntas;  // question rows

    void imgAceptar_Click() override;

protected:
    explicit DialogoAgrupamiento(Ficha ficha);

    // The question rows once built: the group of the answer radios, the
    // radios and the answer lists, row by row.
    void Filas_Preguntas(QButtonGroup* grupo, const std::array<QRadioButton*, kPreguntas>& radios,
                         const std::array<QComboBox*, kPreguntas>& listas);
    // Shows or hides row `fila`'s answer radio or list of answers, and
    // records whether the question asks it. The rows start asking nothing.
    void Pedir_Radio(int fila, bool pedida);
    void Pedir_Lista(int fila, bool pedida);
    // What the question rows ask now.
    const agrupamiento::Preguntas& Preguntas_Pedidas() const { return preguntas_; }

    // --- the level's own ---
    // Fills the slots for this opening (before the restore).
    virtual void Cargar_Lugares() = 0;
    // Whether the slot holds a grouping that can be chosen.
    virtual bool Lugar_Disponible(int indice) const = 0;
    // Chooses a slot as a click does: its questions are built anew.
    virtual void Elegir_Lugar(int indice) = 0;
    // Chooses an answer radio from code, recorded as a click; false when the
    // radio cannot be chosen.
    virtual bool Elegir_Radio(int indice) = 0;
    // Counts the opener's grouping as given, or as not given.
    virtual void Marcar_Agrupamiento(bool dado) = 0;
    // The grouping row of the conditions step that opened the dialog, while
    // that step is loaded; it takes the factor of the grouping accepted.
    virtual AgrupamientoPaso* Agrupamiento_Abridor() const = 0;

    // Holds the opener while the dialog is open, starts the restore's
    // account and fills the slots.
    void Preparar() override;
    bool Aplicar_Dato(const QString& datoId, const QString& valor) override;
    void Ordenar_Datos(std::vector<std::pair<QString, QString>>& filas) override;
    // After the saved rows: what they named that the dialog does not hold is
    // shown unanswered, and the grouping counts as not given.
    void Revisar_Guardado();
    // A saved row chose an available slot.
    bool Lugar_Elegido() const { return lugarElegido_; }
    // The first question asked and left without an answer (its list or
    // radio, as agrupamiento::Sin_Respuesta finds it); nullptr when every
    // question asked is answered.
    QWidget* Campo_Sin_Respuesta() const;

private:
    // The grouping-only calculation, its factor handed back to the opener.
    void Devolver_Factor();

    SujecionDialogo* sujecion_ = nullptr;
    QButtonGroup* grupoRadios_ = nullptr;
    std::array<QRadioButton*, kPreguntas> radios_{};
    std::array<QComboBox*, kPreguntas> listas_{};
    agrupamiento::Preguntas preguntas_;  // what the rows ask
    bool filaLeida_ = false;             // a saved row of this dialog was read
    bool lugarElegido_ = false;          // a saved row chose an available slot
    bool lugarPerdido_ = false;          // the saved slot holds no grouping
    bool sinRespuesta_ = false;          // a saved answer or radio is not in its list
};
