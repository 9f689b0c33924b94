// Openers of the program's windows, by form name.
//
// The main window's menus and the start-up window open windows that other
// modules own (the wizards' first screens, the project browser, the price list,
// the report-owner settings). They do not include those modules: each module
// registers, once at start-up, a function that shows its window, and the
// menus call it by the window's form name:
//
//     // in app/projects/frmproyectoscalculos.cpp
//     namespace {
//     const bool registrado = ventanas::Registrar_Abridor("frmProyectosCalculos", [] {
//         FrmProyectosCalculos::Mostrar();
//     });
//     }
//
// The program and the tests link the whole tarvix_app library, so such a
// registration in any source file of the library runs before main().
// Form names opened by the main window: "frmBTPantalla02", "frmBTPantalla03",
// "frmMTPantalla01", "frmProyectosCalculos", "frmPreciosCables",
// "frmConfiguracionNombre", "frmConfiguracionLogo"; the shell itself registers
// "frmCatalogos", "frmAcerca" and "frmAyuda".
//
// Opening a name without an opener does nothing. An opener that throws is
// ignored: a window that cannot be shown simply does not appear.
#pragma once

#include <QString>
#include <functional>

namespace ventanas {

using Abridor = std::function<void()>;

// Sets (or replaces) the opener of `formulario`; an empty function removes it.
// Returns true, so it can initialise a namespace-scope constant.
bool Registrar_Abridor(const QString& formulario, Abridor abridor);

// The current opener of `formulario` (empty when none).
Abridor Abridor_De(const QString& formulario);

// Runs the opener of `formulario`; false when none is registered or it threw.
bool Abrir_Formulario(const QString& formulario);

// Test helper: replaces the opener of one form for its lifetime, restoring
// the previous one afterwards.
class Sustituto {
public:
    Sustituto(const QString& formulario, Abridor abridor);
    ~Sustituto();
    Sustituto(const Sustituto&) = delete;
    Sustituto& operator=(const Sustituto&) = delete;

private:
    QString formulario_;
    Abridor anterior_;
};

}  // namespace ventanas
