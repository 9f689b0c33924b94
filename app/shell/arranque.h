// The program's start-up tasks, done by main around the start-up window: Qt's
// own texts in Spanish and the watch on the user's actions. Each task is an
// object: it holds while its owner keeps it (the program for its whole run, a
// test for the test) and is undone when it goes. Also the box that lists what
// the start had to change.
#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

#include "Mensajes.h"

class QPlainTextEdit;
class QTranslator;

namespace arranque {

// Loads Qt's own Spanish texts (qtbase_es from Qt's translations folder) into
// the application, so that the print, page setup and file dialogs and the
// standard buttons speak Spanish. Silent when the translations are not
// installed (Qt's dialogs then stay in English).
class TraduccionesQt {
public:
    TraduccionesQt();
    ~TraduccionesQt();
    TraduccionesQt(const TraduccionesQt&) = delete;
    TraduccionesQt& operator=(const TraduccionesQt&) = delete;

    // True when the translations were found and installed.
    bool Cargadas() const { return traductor_ != nullptr; }

private:
    std::unique_ptr<QTranslator> traductor_;
};

// Makes every click and key press of the user outside a modal box start a new
// user action for the databases: all the statements it runs share one wait
// for a file locked by another program (tdb::startUserAction). The clicks on
// a message box belong to the action that showed it. The first action starts
// with the watch.
class VigiaAcciones : public QObject {
public:
    VigiaAcciones();
    ~VigiaAcciones() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// The box that lists what the start had to change (the names a conversion
// of the projects file renamed): the message box of the program, exclamation
// icon, system title, Aceptar, with `texto` above and the `lineas` in a list
// below. The list is read-only and its text can be selected and copied. The
// box is never taller than the screen's available height: when the lines do
// not fit, the list scrolls inside it and the button stays in view.
class CajaLista : public msg::Caja {
public:
    CajaLista(const QString& texto, const QStringList& lineas, QWidget* padre = nullptr);

    QPlainTextEdit* Lista() const { return lista_; }

private:
    void Ajustar_Alto();

    QPlainTextEdit* lista_ = nullptr;
};

// Shows `texto` and `lineas` in a CajaLista and waits for Aceptar. Where the
// program's message boxes are replaced (tests record them instead), it is
// one message of the same icon and title, the lines below the text.
void Mostrar_Lista(const QString& texto, const QStringList& lineas);

}  // namespace arranque
