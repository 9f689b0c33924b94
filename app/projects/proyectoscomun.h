// Pieces shared by the project windows: the calculation list with its saved
// rows in bold navy, the heading strip, showing a window as a child of the
// main window, and the levels of a calculation.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "BaseProyectos.h"
#include "Formularios.h"

class QAbstractItemView;
class QModelIndex;
class QTreeWidget;
class QTreeWidgetItem;
class QListWidget;
class QLabel;

namespace proy {

using Formularios::Nivel;

// Title of the message boxes that pass no title of their own.
QString Titulo_Aplicacion();

// The text the store compares a level or mode word by: trimmed, lower case.
QString Palabra(const QString& s);

// Columns "Nombre", "Tipo", "Tensión", "Fecha" in report view. "Tipo" and
// "Fecha" are as wide as their texts. "Tensión" takes its share of the list's
// width (0.3375 of it, 0.2855 with more than 21 rows) when the other columns
// fit whole beside it, and otherwise narrows down to its own texts; the name
// takes what is left (the header's resize modes, apart from "Tensión"). A
// name's cell shows the whole name as its tip; rows are tall enough for the
// accents of capitals. Ajustar_Columnas sizes
// "Tensión" again, which the list does by itself whenever its visible part
// changes size; the row fillers below call it whenever the rows change.
void Preparar_Lista_Calculos(QTreeWidget* lista);
void Ajustar_Columnas(QTreeWidget* lista);
// Replaces the rows; a calculation with saved values is drawn bold navy. Each
// row keeps its calculation's identifier.
void Llenar_Lista_Calculos(QTreeWidget* lista, const std::vector<CalculoFila>& filas);
// The identifier kept by a calculation row (0 when none).
int Calculation_Of_Row(const QTreeWidgetItem* fila);
// The row of a calculation by its identifier; nullptr when not listed.
QTreeWidgetItem* Row_Of_Calculation(const QTreeWidget* lista, int calculoId);
// Draws one row bold navy, as a calculation with saved values.
void Resaltar_Fila_Calculo(QTreeWidgetItem* fila);
// Whether a row is drawn as a calculation with saved values.
bool Fila_Resaltada(const QTreeWidgetItem* fila);

// A list filled again scrolls as it did (`desplazamiento`, its vertical
// scroll bar's value before), with its picked row `elegida` in view (rows
// added above it push it down). The list is laid out at once, as it would
// otherwise be only later, so that the scroll is set on its new rows.
void Keep_Scroll(QAbstractItemView* lista, int desplazamiento, const QModelIndex& elegida);

// Rows tall enough for the accents of capitals, as the calculation list's.
void Preparar_Lista_Proyectos(QListWidget* lista);
// Fills the project list: one row per project, its identifier as item data.
void Llenar_Lista_Proyectos(QListWidget* lista, const std::vector<ProyectoFila>& filas);
// Identifier held by a project row (0 when none).
int Proyecto_De_Fila(const QListWidget* lista, int fila);
// The row of a project by its identifier; -1 when not listed.
int Row_Of_Project(const QListWidget* lista, int proyectoId);
// The project row shown selected (highlighted), -1 when none. A row that is
// only current (the list took the keyboard focus) is no choice.
int Proyecto_Seleccionado(const QListWidget* lista);

// The heading strip and the logo strip of the project windows.
QWidget* Crear_Franja_Titulo(const QString& titulo, QWidget* padre);
QWidget* Crear_Franja_Logo(QWidget* padre);

// Shows a project window as a child of the main window: the open one is
// brought to the front without reloading, otherwise `crear` makes a new one.
// Without a main window the window is shown on its own. Returns the window.
QWidget* Mostrar_Ventana(const QString& nombre, const std::function<QWidget*()>& crear);
// The window of that object name when it is open.
QWidget* Ventana_Abierta(const QString& nombre);
// Closes a project window (its child frame too when it has one).
void Cerrar_Ventana(QWidget* ventana);

}  // namespace proy
