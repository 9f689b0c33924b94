// The calculation report: one text page with the supply, load and design data
// of a low- or medium-voltage calculation and the figures of the chosen cable
// section and of its neutral, headed by the report owner's name and logo and
// closed by the maker's logo strip.
//
// One routine, Imprimir_Informe, draws it for both voltage levels on any
// drawing target: the print preview's surface or the printer (which also
// prints to a PDF file). Positions are in twips (1/1440 inch) from the top
// left of the drawable area, mapped to the device by the painter's transform,
// and font sizes are in points, so the screen and the paper agree.
//
// The report prints a snapshot of the calculation (DatosInforme), taken from
// the calculation values and the engine object of the level at the moment the
// report is asked for; the preview keeps it, so it repaints and prints the
// calculation it shows whatever the wizard does afterwards.
#pragma once

#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <limits>

#include "grillaresultado.h"

class QPainter;
class QPrinter;

// --- pictures -------------------------------------------------------------------

// The picture of a picture box: the image and the size it takes on the page,
// in twips.
struct Imagen {
    QImage imagen;
    QSizeF tamano;  // twips

    bool Vacia() const { return imagen.isNull() || tamano.width() <= 0 || tamano.height() <= 0; }

    // A picture file (".bmp", ".gif", ...) at its own size, one pixel being a
    // screen pixel of 15 twips. An unreadable file gives an empty picture.
    static Imagen Desde_Archivo(const QString& ruta);
    // An image drawn for a given size on the page.
    static Imagen Desde_Imagen(const QImage& imagen, const QSizeF& tamanoTwips);
    // The same picture made smaller, keeping its proportions, when it does
    // not fit in `maximo` (twips); a picture that fits is returned unchanged.
    Imagen Reducida(const QSizeF& maximo) const;
};

// The maker's logo strip that closes every report (2550 x 375 twips), drawn
// by the program itself.
Imagen Logo_Tarvix();

// Elements of the windows around the report (print preview, price list,
// settings): the heading strip with its title, the maker's logo strip at the
// bottom left, and the separator of two lines (shadow over highlight) above
// the buttons. `nombre` is the control name.
class QWidget;
QWidget* Franja_Titulo(const QString& titulo, const QString& nombre, QWidget* padre);
QWidget* Franja_Logo(const QString& nombre, QWidget* padre);
QWidget* Separador(QWidget* padre);
// Lays out such a window (the price list, the settings): the heading strip
// `franja` on top, then, within a margin of 4, `contenido` (with
// `estiramiento`), the separator, and the foot: the logo strip (control
// `logo`) at the left, `botones` at the right.
class QLayout;
void Lay_Out_Strip_Window(QWidget* ventana, QWidget* franja, QLayout* contenido, int estiramiento, const QString& logo,
                          std::initializer_list<QWidget*> botones);

// --- what the report prints -------------------------------------------------------

// The values of one calculation as the report prints them. The value rows
// come from the calculation values of the level, the section rows from its
// engine object.
struct DatosInforme {
    QString strTipo;  // "BT" for low voltage; the medium-voltage values otherwise

    // Datos de la fuente
    QString strAlimentacion;
    double dblTensionRed = 0;
    QString strTipoProteccion;
    double dblCorrienteProteccion = 0;
    double dblCapacidadRuptura = 0;
    double dblIccTrifasica = 0;
    double dblIccMonofasica = 0;
    double dblTiempoProteccion = 0;
    // Datos de la carga
    double dblCorrienteCorregida = 0;
    double dblFactorPotencia = 0;
    bool bolMotorElectrico = false;  // the load screen's motor tick, as the calculation used it
    bool bolArmonicas = false;
    // Características de diseño
    QString strCable;
    QString strTipoInstalacion;
    // A buried cable was sized for the ground's temperature and thermal
    // resistivity; the report prints those in place of the air conditions
    // (ambient temperature, sun, wind).
    bool bolEnterrado = false;
    // The ambient the ratings were taken at, as the remarks name it.
    int intTemperaturaAmbiente = 0;
    // The sun is stated only for a calculation that applies a solar factor
    // (the low-voltage overhead bundle and service drops); elsewhere the
    // answer sized nothing.
    bool bolSolAplicable = false;
    bool bolSol = false;
    // The wind is stated only when the calculation's screens asked for it
    // (the low-voltage overhead bundle), with the figure chosen there.
    bool bolViento = false;
    double dblVelocidadViento = 0;
    int intTemperaturaTerreno = 0;      // °C, as the engine got it
    double dblResistividadTerreno = 0;  // K·m/W
    double dblCaidaTension = 0;
    double dblCaidaTensionArranque = 0;
    double dblLongitud = 0;

    // What the calculation computed and asked: a drop it did not check
    // prints as not computed, with its admissible drop; the short-circuit
    // values a simplified calculation does not ask likewise.
    FigurasCalculadas figuras;

    // The chosen section's row: items IT_SECCION_CE .. IT_CAIDA_TENSION_ARRANQUE
    // (zeros when the engine holds no row of the chosen section).
    // The start drop is computed only for a motor: without one its figure
    // prints as not computed.
    std::array<float, 5> sngSeccion{};
    // The neutral row, printed only when bolSeccionNeutro; its drops are
    // never computed.
    bool bolSeccionNeutro = false;
    std::array<float, 5> sngNeutro{};
    // Parallel conductors per phase and of the neutral.
    int intConductoresFase = 0;
    int intConductoresNeutro = 0;
    // The chosen section's derating for the loaded neutral of a four-core
    // cable (1: none), printed with the section; the engine's warning when the
    // upstream protection does not protect the section (empty: none), printed
    // under the result.
    float sngCorreccionArmonicas = 1;
    QString strAdvertenciaProteccion;
    // The criterion that set the section, as the result screen names it
    // after "Sección Obtenida por" (empty: no line).
    QString strResultadoSeccion;
    // The section calculation's remarks (the conditions the sizing assumed)
    // as the result screen's remarks box shows them, then those of the
    // overhead bundle's mechanical calculation (its lines separated by line
    // feeds); printed after the data blocks, the mechanics' on a line of
    // their own, when not empty.
    QString strObservaciones;
    QString strObservacionesMecanicas;
};

// Takes the snapshot of the level `strTipo` ("BT" exactly selects low
// voltage, any other text medium voltage) from the calculation values and the
// engine object of that level. The cable is buried when the low-voltage
// method led to the conditions screen for buried cables (laying kind "Tipo2")
// or the medium-voltage installation is underground ("IE"). The wind was
// asked when the low-voltage conditions screen says so; no medium-voltage
// screen asks for it. The remarks are those the section calculation left
// and, after them, the mechanical calculation's. The section row is the
// engine's row of the chosen (ideal) section; without an engine object, or
// without a row of that section, the section and neutral figures are zeros
// and no neutral is shown.
DatosInforme Tomar_Datos_Informe(const QString& strTipo);

// --- the drawing target -----------------------------------------------------------

// What the report needs of a target: a current position in twips, a font, the
// width of the drawable area, text widths, printing one line (after which the
// position is at the left edge of the next line) and painting a picture.
class DestinoInforme {
public:
    virtual ~DestinoInforme() = default;

    double CurrentX = 0;
    double CurrentY = 0;
    QString FontName = QStringLiteral("Lucida Console");
    bool FontBold = false;
    double FontSize = 8;  // points

    virtual double ScaleWidth() const = 0;
    virtual double TextWidth(const QString& texto) const = 0;
    // Height of one line of the current font, in twips.
    virtual double TextHeight() const = 0;
    // Prints one line at the current position; false when the target refused.
    virtual bool Print(const QString& texto) = 0;
    // Paints a picture at its size with its top left corner at (x, y).
    virtual bool PaintPicture(const Imagen& imagen, double x, double y) = 0;
    // Ends the document (printer only).
    virtual bool EndDoc() { return true; }
    // The preview keeps the voltage level of the report it shows.
    virtual void SetTag(const QString&) {}

    // Paged targets (the printer): the height left on the current page below
    // CurrentY, and starting a new page when less than `alto` is left, so a
    // block is not split over two pages. Other targets have no page end.
    virtual double EspacioRestante() const { return std::numeric_limits<double>::infinity(); }
    virtual bool Reservar(double alto) {
        (void)alto;
        return true;
    }
};

// The font of a target's font settings: the family asked for, then the
// monospaced families of the system, sized in points expressed in twips
// (1 pt = 20 twips) for a painter whose unit is the twip.
QFont Fuente_Informe(const QString& nombre, bool negrita, double puntos);

// A target drawing through a QPainter (the preview's surface, the printer).
// The painter's transform is set to twips on construction and restored on
// destruction. Without a painter the target only measures (the height of the
// report before it is painted).
class DestinoPainter : public DestinoInforme {
public:
    // `anchoTwips`: the drawable width. `altoPagina`: the page height for a
    // paged target (infinite for a surface) and `nuevaPagina` the function
    // that starts a new page (false when it failed).
    DestinoPainter(QPainter* painter, double anchoTwips, double altoPagina = std::numeric_limits<double>::infinity(),
                   std::function<bool()> nuevaPagina = {});
    ~DestinoPainter() override;
    DestinoPainter(const DestinoPainter&) = delete;
    DestinoPainter& operator=(const DestinoPainter&) = delete;

    double ScaleWidth() const override { return ancho_; }
    double TextWidth(const QString& texto) const override;
    double TextHeight() const override;
    bool Print(const QString& texto) override;
    bool PaintPicture(const Imagen& imagen, double x, double y) override;
    double EspacioRestante() const override;
    bool Reservar(double alto) override;

    int Paginas() const { return paginas_; }

private:
    const QFont& Fuente() const;
    bool NuevaPagina();

    QPainter* painter_;
    double ancho_;
    double altoPagina_;
    std::function<bool()> nuevaPagina_;
    int paginas_ = 1;
    mutable QString claveFuente_;
    mutable QFont fuente_;
};

// --- the report -------------------------------------------------------------------

// Draws the whole report of `datos` on the target, block after block: the
// owner's logo and name, the supply, the load, the design characteristics,
// the chosen section, its neutral, the warning and remarks, and the foot
// (after which the printer ends the document). `picLogo` is the owner's logo
// (empty: none), `strTitulo` the owner's name, `picLogoPie` the maker's strip.
// Returns false when the target refused an operation; the drawing stops
// there.
bool Imprimir_Informe(DestinoInforme& objDestino, const Imagen& picLogo, const QString& strTitulo,
                      const QString& strSubtitulo1, const QString& strSubtitulo2, const Imagen& picLogoPie,
                      const DatosInforme& datos);

// The same for the level `strTipo`, from the live calculation values and
// engine object (Tomar_Datos_Informe).
bool Imprimir_Informe(DestinoInforme& objDestino, const Imagen& picLogo, const QString& strTitulo,
                      const QString& strSubtitulo1, const QString& strSubtitulo2, const Imagen& picLogoPie,
                      const QString& strTipo);

// Prints the report on a printer (or its PDF file) as one document: begins
// it, draws the report, continuing on a new page when the paper is too short,
// and ends it. A failure aborts the print job and returns false.
bool Imprimir_Informe_Impresora(QPrinter& impresora, const Imagen& picLogo, const QString& strTitulo,
                                const QString& strSubtitulo1, const QString& strSubtitulo2, const Imagen& picLogoPie,
                                const DatosInforme& datos);

// --- helpers of the report ----------------------------------------------------------

// Prints `intLineas` lines holding one blank each, in the current font.
void Imprimir_Lineas(DestinoInforme& objDestino, int intLineas);
// `intSangria` blanks, the label, then full stops up to `intAncho` characters
// after the indent; empty when the label is longer than `intAncho`.
QString Formatear_Etiqueta(const QString& strEtiqueta, int intSangria, int intAncho);
// `intSangria` blanks, the title, then blanks up to `intAncho` characters.
QString Formatear_Titulo(const QString& strTitulo, int intSangria, int intAncho);
// Paints the picture with its top left corner at (sngX, sngY); an empty
// picture or a refused paint is skipped.
void Pintar_Logo(const Imagen& picLogo, float sngX, float sngY, DestinoInforme& objDestino);
// "Si" or "No".
QString Texto_Si_No(bool bolValor);
// Installation code to its name ("IA" "Aérea", "II" "Inmuebles", "IE"
// "Subterranea", "IM" "Móvil"), "Instalación desconocida" for other codes.
QString Texto_Tipo_Instalacion(const QString& strCodigo);
