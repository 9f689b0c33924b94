// Pieces shared by the project windows: the lists of projects and of
// calculations (models of their own shown in item views), a calculation
// with saved rows in bold navy, the heading strip, showing a window as a
// child of the main window, and the levels of a calculation.
#pragma once

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "BaseProyectos.h"
#include "Formularios.h"

class QAbstractItemView;
class QBoxLayout;
class QGroupBox;
class QListView;
class QModelIndex;
class QTreeView;

namespace proy {

using Formularios::Nivel;

// Title of the message boxes that pass no title of their own.
QString Titulo_Aplicacion();

// The text the store compares a level or mode word by: trimmed, lower case.
QString Palabra(const QString& s);

// A text as one line: each tab and line break (line feed, vertical tab,
// form feed, carriage return, next line, the line and paragraph
// separators) a space, a CR LF pair one break (one space). What the name
// box takes from what is typed or pasted.
QString One_Line(const QString& text);

// The role that holds a row's identifier (ProyectoId, CalculoId) in the
// lists of projects and calculations.
inline constexpr int kIdRole = Qt::UserRole;

// The rows of a list of projects: one per project, its name shown (and as
// its tip, for a name wider than the list) and its identifier in kIdRole.
// A reading of the store replaces every row at once: no row is made or
// measured one by one, so 20 001 projects read and lay out at once in a
// list of uniform item sizes.
class ProjectListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<ProyectoFila> filas);
    const std::vector<ProyectoFila>& rows() const { return filas_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<ProyectoFila> filas_;
};

// The rows of a list of calculations: columns "Nombre", "Tipo", "Tensión",
// "Fecha" as stored, a calculation with saved values bold navy, the whole
// name as the name's tip, the identifier in kIdRole. A reading replaces
// every row at once.
class CalculationListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<CalculoFila> filas);
    const std::vector<CalculoFila>& rows() const { return filas_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<CalculoFila> filas_;
};

// Columns "Nombre", "Tipo", "Tensión", "Fecha" in report view. "Tipo" and
// "Fecha" are as wide as their texts. "Tensión" takes its share of the list's
// width (0.3375 of it, 0.2855 with more than 21 rows) when the other columns
// fit whole beside it, and otherwise narrows down to its own texts; the name
// takes what is left (the header's resize modes, apart from "Tensión"). A
// name's cell shows the whole name as its tip; rows are tall enough for the
// accents of capitals. Each row is one line: a stored tab or line break is
// drawn as a space (the rows, their names and the name's tip stay as
// stored). Each column is as wide as its widest text as the row draws it,
// whatever its letters (kerning, dashes, any script, bold or plain): each
// distinct text is laid out once per font while the program runs, its size
// kept for every calculation list (the browser and both save windows share
// it; a list filled again lays out only texts no list has shown before).
// When a list's font changes, the sizes in other fonts than its own (plain
// and bold) are dropped; when its style changes, every size. No column is
// wider than its list: once a text of a column is wider than the list, the
// column's other texts are not laid out, and a text of more than 256 UTF-16
// code units is laid out, and drawn, only as far as shows that it is wider
// (all are measured again where the list is made wider).
// Ajustar_Columnas sizes "Tensión" again, which the list does by itself
// whenever its visible part changes size; the row filler below measures
// the texts and calls it whenever the rows change. Single selection of whole
// rows, rows of one height, no root decoration. The list is given a
// CalculationListModel here.
void Preparar_Lista_Calculos(QTreeView* lista);
void Ajustar_Columnas(QTreeView* lista);
// Replaces the rows of a view prepared above (one reset of its model) and
// sizes the columns again.
void Llenar_Lista_Calculos(QTreeView* lista, std::vector<CalculoFila> filas);
// Whether a calculation row is drawn as a calculation with saved values
// (bold navy).
bool Fila_Resaltada(const QModelIndex& fila);

// A list of projects over a ProjectListModel, which it is given here: rows
// of one line (a stored tab or line break drawn as a space) tall enough for
// the accents of capitals, as the calculation list's, of uniform item sizes
// (the list is laid out without measuring every name), single selection.
void Preparar_Lista_Proyectos(QListView* lista);
// Replaces the rows of a view prepared above: one reset of its model.
void Llenar_Lista_Proyectos(QListView* lista, std::vector<ProyectoFila> filas);
// Cargar_Proyectos of the project windows: reads the store's projects into
// a list prepared above, in name order, the list filled again showing its
// top with no row selected. A store without projects is said ("No existen
// proyectos guardados previamente.") when `avisarVacio`. With
// Refill::IfChanged a list that already shows those rows, in that order, is
// left as it is, its selection and scroll with it. A failure to read has
// been shown and empties the list.
enum class Refill { Always, IfChanged };
enum class ProjectsRead { Failed, Unchanged, Filled };
ProjectsRead Fill_Project_List(QListView* lista, bool avisarVacio, Refill rellenar = Refill::Always);
// In a list of projects or of calculations (prepared above): the identifier
// of a row (0 when there is no such row), the name it shows (empty when
// there is no such row), and the first row that holds the
// identifier `id` or that shows `nombre` as listed (-1 when none does; no
// row holds an identifier of 0 or less).
int Id_Of_Row(const QAbstractItemView* lista, int fila);
QString Name_Of_Row(const QAbstractItemView* lista, int fila);
int Row_With_Id(const QAbstractItemView* lista, int id);
int Row_Named(const QAbstractItemView* lista, const QString& nombre);

// The first row of a list shown selected (highlighted), -1 when none. A row
// that is only current (the list took the keyboard focus) is not selected.
int Selected_Row(const QAbstractItemView* lista);
// Makes a row of a list the current and only selected one (-1: none).
void Select_Row(QAbstractItemView* lista, int fila);
// Shows the rows just read into a list where the user left it, as
// views::Keep_Scroll does (one layout per reading), with `fila` the
// selected row (-1: none) kept in view. Selecting a row tells the list's
// selection model as a click does; the caller tells its own handlers apart.
void Lay_Out_And_Select(QAbstractItemView* lista, int fila, int desplazamiento);

// The two lists of a project window side by side, each in its frame:
// "Proyectos" (lstProyectos in frmProyectos) and "Cálculos" (lvwCalculos in
// frmCalculos), in the proportions of the windows, prepared as above and
// added to `raiz`.
struct ProjectLists {
    QGroupBox* frmProyectos = nullptr;
    QListView* lstProyectos = nullptr;
    QGroupBox* frmCalculos = nullptr;
    QTreeView* lvwCalculos = nullptr;
};
ProjectLists Make_Project_Lists(QWidget* ventana, QBoxLayout* raiz);

// Tells a project window what the user picks in its lists (made above):
// `proyecto` when a project row becomes selected, by the mouse or the
// keyboard (the list merely taking the focus picks nothing); `calculo` with
// the calculation row selected, or clicked again. Rows selected while
// `propia` is set are the window's own doing, not a pick; a selection made
// with the selection model's signals blocked would not be drawn.
void Connect_Picks(QWidget* ventana, const ProjectLists& listas, const bool& propia, std::function<void()> proyecto,
                   std::function<void(const QModelIndex&)> calculo);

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
