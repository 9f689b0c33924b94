// The laying-conditions screens of both levels (frmBTPantalla19/20 and
// frmMTPantalla09) are built alike: a frame "Frame1" whose header shows the
// installation form and the cable, and below it rows of a caption, an entry,
// a unit and a help icon in the four columns of a grid; several of their
// lists offer the same entries.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>
#include <array>
#include <initializer_list>
#include <span>

class BotonImagen;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFont;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QVBoxLayout;
class QWidget;

namespace condiciones {

// Where the two levels' screens look different.
struct Estilo {
    int anchoLeyenda = 0;                // least width of a caption; a longer one wraps
    Qt::Alignment alineacion;            // an entry's place in its cell (none: the column's width)
    bool listaAjustada = false;          // a list is as wide as its longest entry
    bool tituloAyuda = false;            // a help icon shows its topic's title when pointed at, not "?"
    bool recuadroSeleccionable = false;  // the header's texts can be selected with the mouse
};

// Frame1 in a screen's content: "Forma de instalación" and "Cable" in bold
// beside the bordered white labels lblFormaInstalacion and lblCable, then
// the grid of rows.
struct Marco {
    QGroupBox* frame = nullptr;
    QVBoxLayout* disposicion = nullptr;
    QLabel* forma = nullptr;
    QLabel* cable = nullptr;
    QGridLayout* filas = nullptr;  // put in the frame by Cerrar_Marco
};
// `fuente` is the screen's font, whose bold the header's captions take.
Marco Crear_Marco(QWidget* contenido, const QFont& fuente, const Estilo& estilo);
// Puts the rows under the header, the rest of the frame's height below them,
// and the frame into the screen's layout.
void Cerrar_Marco(const Marco& marco, QBoxLayout* disposicionPantalla);

// A list of fixed entries named `nombre`.
QComboBox* Lista(const QString& nombre, QWidget* padre, const Estilo& estilo);
// A tick box named `nombre`, without a text.
QCheckBox* Casilla(const QString& nombre, QWidget* padre);
// The "INGRESAR" button that opens a dialog of the screen.
BotonImagen* Boton_Ingresar(const QString& nombre, QWidget* padre);
// LblAgrupamiento, beside the grouping's button: the correction factor the
// grouping dialog computes, in bold dark red.
QLabel* Factor_Agrupamiento(QWidget* padre);

// Fills a list with `entradas` and selects the entry `actual` (-1: none).
// An entry that is a number shows the locale's decimal sign.
void Cargar_Lista(QComboBox* lista, const QStringList& entradas, int actual);
// How a list shows an answer: a number written with "." or "," (as the
// catalogue and the screens write them, "0.25") with the locale's decimal
// sign and its own digits ("0,25" in a comma locale); any other text as it is.
QString Texto_Respuesta(const QString& respuesta);
QStringList Textos_Respuestas(const QStringList& respuestas);
// The entries both levels offer: ambient temperatures 10 to 80 °C in steps
// of 5; ground temperatures the same without 15; 1 to 4 sub-conductors.
QStringList Temperaturas_Ambiente();
QStringList Temperaturas_Terreno();
QStringList Conductores();
// Numbers in tenths, each given as its two digits and written with the
// lists' separator: {"08", "15"} gives "0,8" and "1,5" in a comma locale.
QStringList Decimas(std::span<const char* const> cifras);
QStringList Decimas(std::initializer_list<const char*> cifras);
// The entries of the lists whose values a calculation looks up in the
// catalogue's correction tables (the start check of the catalogue asks for
// a row of each): the soil's thermal resistivity in K·m/W, in tenths, on
// the low- and the medium-voltage screens; the depth of a buried
// medium-voltage cable in m, in tenths, and its voltage class in kV; the
// sun's value H in W/m2 on an overhead low-voltage line.
inline constexpr std::array<const char*, 5> kResistividadesBT{"10", "15", "20", "25", "30"};
inline constexpr std::array<const char*, 7> kResistividadesMT{"08", "10", "12", "15", "20", "25", "30"};
inline constexpr std::array<const char*, 5> kProfundidades{"07", "10", "12", "15", "20"};
inline constexpr std::array<const char*, 2> kClasesKv{"3.3", "6.6"};
inline constexpr std::array<const char*, 3> kValoresH{"500", "1000", "1500"};
// A list's entries given as they are written: {"500", "1000"}.
QStringList Entradas(std::span<const char* const> textos);

// The widgets of one row, shown and hidden together.
struct Fila {
    QList<QWidget*> controles;
    void Mostrar(bool visible) const;
    // Enables or greys the whole row, its caption included.
    void Habilitar(bool habilitada) const;
};

// Builds the rows of a grid, one after the other: a row is begun by its
// caption or by a widget put in one of its columns and ended by Fin. Each
// widget is created when its call is made, so the screen's widgets keep the
// order of the calls.
class Filas {
public:
    Filas(QGridLayout* grilla, QWidget* padre, const Estilo& estilo);

    // The caption (column 0), wrapped at the style's width.
    QLabel* Leyenda(const QString& texto, const QString& nombre = QString(), Qt::Alignment alineacion = {});
    // The entry (column 1), placed as the style says or as `alineacion` says.
    void Entrada(QWidget* entrada);
    void Entrada(QWidget* entrada, Qt::Alignment alineacion);
    // The unit (column 2).
    QLabel* Unidad(const QString& texto, const QString& nombre = QString());
    // The help icon (column 3) of topic (grupo, item).
    BotonImagen* Ayuda(int grupo, int item, Qt::Alignment alineacion = {});
    // Any other widget or layout, from `columna` over `columnas` columns.
    void Poner(QWidget* w, int columna, Qt::Alignment alineacion = {});
    void Poner(QLayout* l, int columna, int columnas);
    // Ends the row; the next call begins the next one.
    Fila Fin();

    // Ends the row begun by a caption: the entry, the unit (none when empty)
    // and the help icon (none when `itemAyuda` is 0).
    Fila Completar(QWidget* entrada, const QString& unidad = QString(), int grupoAyuda = 0, int itemAyuda = 0);
    // A whole row, its caption created after the entry it describes.
    Fila Agregar(const QString& leyenda, QWidget* entrada, const QString& unidad = QString(), int grupoAyuda = 0,
                 int itemAyuda = 0);

private:
    QGridLayout* grilla_;
    QWidget* padre_;
    Estilo estilo_;
    int fila_ = 0;
    Fila actual_;
};

}  // namespace condiciones
