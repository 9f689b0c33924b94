// The main window: a maximised MDI window whose menus start the wizards, open
// the project browser, the catalogues, the price list, the settings and the
// help. Every wizard screen, dialog and project window is a child of it.
//
// Menu entries are QActions found by their control names (Menu("mnuBaja"));
// a submenu's QMenu and its QAction both carry the name. Windows that own a
// menu entry's state (the wizards' first screens disable mnuBaja or mnuMedia
// and mnuProyectosCalculos, the settings windows mnuNombre and mnuLogo) use
// Habilitar_Menu, which does nothing while there is no main window.
//
// The windows the menus open are reached through their form names
// (ventanas.h), so their modules register an opener and this file does not
// know them.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

class MdiMoltrenTarvix2 : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window and its menus and runs its load: the locale's decimal
    // separator, then the end procedures of both wizards.
    MdiMoltrenTarvix2();
    ~MdiMoltrenTarvix2() override;

    // The main window while it exists, else nullptr.
    static MdiMoltrenTarvix2* Instancia();

    QMdiArea* Area() const { return area_; }
    // The menu entry with that control name, or nullptr.
    QAction* Menu(const QString& nombre) const;

    // Menu handlers. The three start commands are also called by the project
    // browser to reopen a saved calculation; each begins a new calculation of
    // its level (General::Nuevo_Calculo_BT / _MT).
    void mnuBajaSimplificado_Click();
    void mnuBajaCompleto_Click();
    void mnuMedia_Click();
    void mnuProyectosCalculos_Click();
    void mnuSalir_Click();
    void mnuLista_Click();
    void mnuNombre_Click();
    void mnuLogo_Click();
    void Menu_Debug_Click();
    void mnuAcerca_Click();
    void Menu_Help_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void Crear_Menus();
    void Crear_Menu_Catalogos();
    QAction* Accion(QMenu* menu, const QString& nombre, const QString& texto);
    QMenu* Submenu(QMenu* padre, const QString& nombre, const QString& texto);

    QMdiArea* area_ = nullptr;
    static QPointer<MdiMoltrenTarvix2> instancia_;
};

// The main window, or nullptr.
MdiMoltrenTarvix2* MdiPrincipal();

// Enables or disables the main window's menu entry `nombre` (for a submenu the
// whole submenu); nothing happens without a main window or such an entry.
void Habilitar_Menu(const QString& nombre, bool habilitado);
// Whether the entry is enabled (false without a main window or such an entry).
bool Menu_Habilitado(const QString& nombre);

// The check mark of "Archivo Debug Cálculo": the engine's debug-trace switch
// that the first screen of each wizard passes to its new engine object.
bool Menu_Debug_Marcado();

// Shows `ventana` as a child window of the main window: in an MDI subwindow
// with a title bar but no system buttons, at its own fixed size, centred in
// the client area, in front. A widget already shown this way is brought to
// the front. Without a main window it is shown as a top-level window. Returns
// the subwindow (nullptr without main window).
QMdiSubWindow* Mostrar_Hija(QWidget* ventana);

// Centres a child window (or its subwindow) in the main window's client area:
// left = (client width - width) / 2, top = (client height - height) / 2.
void Centrar_Formulario(QWidget* ventana);

// Ends the program at once: no window is asked or saved. Tests replace it.
void Terminar_Programa();
using Terminador = std::function<void()>;
Terminador Instalar_Terminador(Terminador t);
