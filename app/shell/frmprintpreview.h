// The print preview: the calculation report on the screen before it is
// printed, and its printing when the user presses the print button.
//
// The final result screen of each wizard opens it with
//
//     FrmPrintPreview::Abrir_Vista_Previa("BT");   // or "MT"
//
// which reads the report owner's name and logo, shows the window (one window:
// a second print command redraws it) and draws the report of that level on
// it. The window keeps what it shows -- the values, the chosen section, the
// neutral and the level -- so it repaints and prints that calculation and no
// other. It belongs to the final screen that drew it: when that screen goes
// (Anterior, Reiniciar, Salir, the wizard ended or started anew), the screen
// closes it with Cerrar_Vista_Previa, so an open preview always shows the
// result its wizard stands on. The owner's name and logo are read again from
// the settings when printing, and whenever Configuración sets them while
// the window is open: it then shows the report as it would print it.
//
// The window works from the keyboard: it takes the focus when it opens, on
// the report (the arrows and the page keys scroll it; a dotted frame marks
// it), Tab goes on to Imprimir and Cerrar, which Space or Return press, and
// Escape closes the window.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "impresion.h"

class QPrinter;
class QScrollArea;
class BotonImagen;

class FrmPrintPreview : public QWidget {
    Q_OBJECT

public:
    explicit FrmPrintPreview(QWidget* parent = nullptr);
    ~FrmPrintPreview() override;

    // What an opener does: reads the owner's settings (name, and the logo
    // into picLogoEmpresa when both logo columns are set), centres the window
    // on the screen, shows it and draws the report of the level `strTipo` on it
    // from the live calculation values and engine object. While the projects
    // file is closed for the run it is not opened: the report goes without
    // the owner's name and logo, and one box (exclamation icon) says so once
    // the report is shown; printing it then says nothing more. Returns the
    // window.
    static FrmPrintPreview* Abrir_Vista_Previa(const QString& strTipo);
    // The open preview, or nullptr.
    static FrmPrintPreview* Instancia();
    // Closes the open preview when it shows the report of the level
    // `strTipo` ("BT" or "MT"); a preview of the other level stays.
    static void Cerrar_Vista_Previa(const QString& strTipo);

    // The report drawn on this window (Imprimir_Informe with the window as
    // target): keeps everything it prints and repaints.
    void Imprimir_Informe(const Imagen& picLogo, const QString& strTitulo, const QString& strSubtitulo1,
                          const QString& strSubtitulo2, const Imagen& picLogoPie, const DatosInforme& datos);

    // The level of the report shown ("BT" or "MT"); empty before one is drawn.
    QString Tag() const { return tag_; }
    // What the window shows.
    const DatosInforme& Datos() const { return datos_; }
    QString Titulo() const { return titulo_; }
    bool Tiene_Informe() const { return hayInforme_; }

    // The owner's logo and the maker's logo strip (the window's invisible
    // picture boxes).
    Imagen picLogoEmpresa;
    Imagen picLogoTarvix;

    // Print: re-reads the owner's name and logo and prints the report shown on
    // the printer the user chooses (or its PDF file). Each press prints one
    // document; the window stays open.
    void Image3_Click();
    // Close: unloads the window; nothing is printed or saved.
    void Image1_Click();

    // How the print button gets its printer: by default the system's print
    // dialog (printers and "print to file"); false when the user cancelled.
    // Tests install one that names a PDF file. Returns the previous one; an
    // empty function restores the dialog.
    using Preparador = std::function<bool(QPrinter& impresora, QWidget* ventana)>;
    static Preparador Instalar_Preparador(Preparador preparador);

    // Reads the owner's settings from the first row of Configuracion: the
    // name (empty when none or Null) and the logo's path (empty unless both
    // logo columns are set). Database failures are shown by the access
    // procedures and leave both empty.
    static void Leer_Configuracion(QString& strNombre, QString& strRutaLogo);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    class Superficie;
    // The owner as printing reads it: returns the name and loads the logo
    // into picLogoEmpresa (a row without both logo columns leaves it as it
    // is, a file that cannot be read empties it). With the projects file
    // closed for the run, no name and no logo.
    QString readOwner();
    // The report shown redrawn with the owner as stored now.
    void followOwner();
    void Ajustar_Superficie();
    bool Dibujar(DestinoInforme& destino) const;

    QScrollArea* area_ = nullptr;
    Superficie* superficie_ = nullptr;
    BotonImagen* imprimir_ = nullptr;
    BotonImagen* cerrar_ = nullptr;

    bool hayInforme_ = false;
    DatosInforme datos_;
    Imagen logo_;
    Imagen logoPie_;
    QString titulo_;
    QString subtitulo1_;
    QString subtitulo2_;
    QString tag_;

    static QPointer<FrmPrintPreview> instancia_;
};
