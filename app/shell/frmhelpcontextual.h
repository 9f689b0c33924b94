// The context-help window: the title of one input of a wizard screen, its
// explanation and, for some topics, a picture. Shown modal by
// Abrir_Ayuda_Contextual (modcontexthelp.h), a fresh instance per topic.
#pragma once

#include <QDialog>
#include <cstdint>

class QGroupBox;
class QLabel;
class BotonImagen;

class FrmHelpContextual : public QDialog {
    Q_OBJECT

public:
    explicit FrmHelpContextual(QWidget* parent = nullptr);

    // Sets the frame's title, the text (shown as given, line breaks of any
    // kind honoured) and the picture Img/Help<intImagen>.bmp under the text;
    // -1 or a missing file shows no picture.
    void Cargar(const QString& strTitulo, std::int16_t intImagen, const QString& strTexto);

    // The opener has set the hourglass pointer: the window gives it back
    // (once) when it is shown and active, or when Restaurar_Puntero is called.
    void Marcar_Puntero_Pendiente();
    void Restaurar_Puntero();

    void ImgCerrar_Click();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QGroupBox* FramFrm_ = nullptr;
    QLabel* LblHelp_ = nullptr;
    QLabel* ImgHelp_ = nullptr;
    BotonImagen* ImgCerrar_ = nullptr;
    bool punteroPendiente_ = false;
};
