// What the two settings windows of the report owner (Configuración > Nombre
// and Configuración > Logo) share: their frame, their Aceptar and Cancelar,
// their unloading, and the store of their values in the single row of
// Configuracion in Proyectos.db.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "Database.h"

class QLayout;
class BotonImagen;

// How storing the owner's settings ended.
enum class OwnerSettingsStored {
    Stored,      // written (or its write failed, said by the store)
    Refused,     // the values were refused (said)
    ReadFailed,  // the table could not be read (said once): nothing written
};

// Stores settings of the report owner. Configuracion is read first with
// `lectura`; then `admitir`, when given, may refuse the values (having said
// why). After a read that failed nothing is written. Otherwise `columnas`
// take `valores` in every row when the table has a row, or one row is
// inserted holding only them (its other columns stay Null); an open print
// preview is then told.
OwnerSettingsStored Store_Owner_Settings(const QString& lectura, const QStringList& columnas,
                                         const tdb::Params& valores, const std::function<bool()>& admitir = {});

class OwnerSettingsWindow : public QWidget {
    Q_OBJECT

public:
    ~OwnerSettingsWindow() override;

    virtual void imgAceptar_Click() = 0;
    void imgCancelar_Click();

protected:
    // `nombre`: the form name; `menu`: the menu entry that opens the window,
    // disabled while it is open.
    OwnerSettingsWindow(const QString& nombre, const QString& menu, QWidget* parent);

    // Lays the window out once its own controls are made: the heading strip
    // with `titulo`, `contenido` (with `estiramiento`), the separator, and at
    // the foot the maker's logo with Aceptar and Cancelar.
    void Lay_Out(const QString& titulo, QLayout* contenido, int estiramiento);

    // Shows the one window of its kind as a child of the main window, made
    // when there is none, and returns it.
    template <class Ventana>
    static Ventana* Show_One(QPointer<Ventana>& instancia) {
        if (!instancia) instancia = new Ventana;
        Show_Child(instancia.data());
        return instancia.data();
    }

    // Enables the menu entry again and closes the window (its frame in the
    // main window).
    void Descargar();

    BotonImagen* imgAceptar_ = nullptr;
    BotonImagen* imgCancelar_ = nullptr;

private:
    static void Show_Child(QWidget* ventana);

    QString menu_;
};
