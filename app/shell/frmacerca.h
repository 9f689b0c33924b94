// The about window: the program's disclaimer and a link to the developer's
// web page. A child window of the main window; while it is open the menu
// entry "&Acerca de..." (mnuAcerca) is disabled, so there is at most one.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QLabel;
class QTextEdit;
class BotonImagen;

class FrmAcerca : public QWidget {
    Q_OBJECT

public:
    // Shows the window as a child of the main window, creating it when it is
    // not open.
    static FrmAcerca* Mostrar();
    static FrmAcerca* Instancia();
    ~FrmAcerca() override;

    // The disclaimer, as the window puts it together.
    static QString Texto_Aviso();

    void imgCerrar_Click();
    void Label1_Click();

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    FrmAcerca();
    void Form_Load();

    QPixmap fondo_;
    QTextEdit* Text1_ = nullptr;
    QLabel* Label1_ = nullptr;
    BotonImagen* imgCerrar_ = nullptr;
    static QPointer<FrmAcerca> instancia_;
};
