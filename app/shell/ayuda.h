// The general help of the program: the HTML page Ayuda/Tarvix2.html of the
// program folder (with its pictures), shown in the program's help window.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QTextBrowser;
class QUrl;

// The help page's file name (shown in the message when it is missing) and its path.
inline const QString kArchivoAyudaGeneral = QStringLiteral("Tarvix2.html");
QString Ruta_Ayuda_General();

// Shows the general help; when its file is missing shows the message
// "No se encuentra el Archivo "Tarvix2.html" de la ayuda general del Sistema."
// (error icon, title "Tarvix 2") instead.
void Mostrar_Ayuda_General();

// The help window: a top-level window browsing the help pages. Links to other
// pages of the help folder open in it; web addresses open in the desktop's
// browser. There is one instance at a time.
class FrmAyuda : public QWidget {
    Q_OBJECT

public:
    // Shows `pagina` in the help window, creating the window when needed.
    static FrmAyuda* Mostrar(const QString& pagina);
    static FrmAyuda* Instancia();

    QTextBrowser* Navegador() const { return txtAyuda_; }

private:
    FrmAyuda();
    void Abrir_Enlace(const QUrl& url);

    QTextBrowser* txtAyuda_ = nullptr;
    static QPointer<FrmAyuda> instancia_;
};
