// What the grouping dialogs of both levels read from the cable database for
// a calculation number and one of its arrangements: the questions (up to a
// row limit, in their order) and the answers of each question (in numeric
// order when they are all numbers, else in text order), and the order in which a dialog's saved rows are put back.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

class QButtonGroup;

namespace agrupamiento {

// Whether the catalogue has any arrangement for the calculation number; a
// query that cannot be run counts as arrangements present (its failure is
// shown by the access procedures), so the grouping stays on offer.
bool Hay_Agrupamientos(const QString& numeroCalculo);

// An arrangement offered for a calculation number.
struct Agrupamiento {
    QString numero;  // the calculation number as the catalogue writes it
    QString codigo;
    QString descripcion;
    std::optional<QString> imagen;  // its picture's file name under Img/; nothing for Null
};

// The arrangements of a calculation number in the order of their codes, up
// to `maximo`; none when the query cannot be run.
std::vector<Agrupamiento> Leer_Agrupamientos(const QString& numeroCalculo, int maximo);

struct Pregunta {
    qint64 id = 0;
    QString texto;
    bool radio = false;  // a question with a radio stands for one laying mode
};

std::vector<Pregunta> Leer_Preguntas(const QString& numeroCalculo, const QString& codigo, int maximo);

// The answers of a question as its list shows them: a number with the
// locale's decimal sign ("0,25" for the catalogue's "0.25" in a comma
// locale), in the order of Ordenar_Respuestas.
QStringList Leer_Respuestas(const QString& numeroCalculo, const QString& codigo, qint64 idPregunta);

// Puts answers that all read as numbers ("," or "." as the decimal
// separator) in the order of their values; a list with any other answer
// stays as it is.
void Ordenar_Respuestas(QStringList& respuestas);

// The entry a saved answer row names in a list of `entradas` answers: its
// value read as a whole number, when that is an entry of the list. Nothing
// for a value that is no number or lies outside the list (-1 included): such
// a row stands for no answer, never for the list's first one.
std::optional<int> Indice_Guardado(const QString& valor, int entradas);
// Leaves a group of radio buttons with none chosen.
void Quitar_Eleccion(QButtonGroup* grupo);

// The arrangement first (it rebuilds the questions and lists), then the lists
// from the fourth to the first, then the answer radio, then anything else.
void Ordenar_Restauracion(std::vector<std::pair<QString, QString>>& filas);

}  // namespace agrupamiento
