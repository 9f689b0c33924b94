/*
 * Shows two groups of options filled from two constant tables, and turns the chosen index back
 * into a row of the same table. Tomar_Datos writes that row's code to the medium-voltage
 * calculation data and its engine value to the engine, while Ruta_Siguiente takes the next screen
 * from the installation row. The order of the rows is therefore the order of the options, and
 * moving a row moves its caption, codes and route together.
 */
#include "frmmtpantalla01.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QVBoxLayout>

#include "BaseCables.h"
#include "CalcInterface.h"
#include "Calculos.h"
#include "ventanas.h"

namespace {

// Must stand above the two registrations: constants of one source file are initialised in the
// order they are written, and both read this name at start-up.
const QString kNombre = QStringLiteral("frmMTPantalla01");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmMTPantalla01; });
// The main window's "Media tensión" (and the project browser through it)
// shows the first step.
const bool abridor = ventanas::Registrar_Abridor(kNombre, [] {
    // The catalogue is asked about before the first step, since the cable choice further on cannot
    // work without it.
    if (!cables::Avisar_Sin_Cables()) asistente::Mostrar(kNombre);
});

struct Instalacion {
    const char16_t* texto;
    const char16_t* codigo;
    E_Instalacion motor;
    const char16_t* pantalla;  // installation-method screen
};

const Instalacion kInstalaciones[] = {
    {u"Instalación aérea", u"IA", IA, u"frmMTPantalla02"},
    {u"Instalación subterránea", u"IE", IE, u"frmMTPantalla03"},
};

struct Red {
    const char16_t* texto;
    const char16_t* codigo;
    E_Alimentacion motor;
};

// Single-phase stands on top.
const Red kRedes[] = {
    {u"Corriente alterna monofásica", u"CA2C", CA2C},
    {u"Corriente alterna trifásica", u"CA3C", CA3C},
};

QString T(const char16_t* s) {
    return QString::fromUtf16(s);
}

}  // namespace

FrmMTPantalla01::FrmMTPantalla01()
    : PantallaAsistente({kNombre, Nivel::MT, Tipo::PrimerPaso, QStringLiteral("Selección tipo de instalación y red")}) {
    (void)registrada;
    (void)abridor;

    auto* instalacion = new QGroupBox(QStringLiteral("Tipo de instalación"), Contenido());
    instalacion->setObjectName(QStringLiteral("Frame1"));
    auto* v1 = new QVBoxLayout(instalacion);
    v1->setSpacing(2);
    QStringList instalaciones;
    for (const Instalacion& i : kInstalaciones) instalaciones << T(i.texto);
    Crear_Opciones(QStringLiteral("Option1"), instalaciones, instalacion, v1);

    auto* red = new QGroupBox(QStringLiteral("Tipo de red"), Contenido());
    red->setObjectName(QStringLiteral("Frame2"));
    auto* v2 = new QVBoxLayout(red);
    v2->setSpacing(2);
    QStringList redes;
    for (const Red& r : kRedes) redes << T(r.texto);
    Crear_Opciones(QStringLiteral("Option2"), redes, red, v2);

    Disposicion()->addWidget(instalacion);
    Disposicion()->addWidget(red);
    Disposicion()->addStretch(1);
}

void FrmMTPantalla01::Tomar_Datos() {
    auto& c = Calculos::MT();
    _Cls_Calc* m = Motor();
    const int instalacion = Opcion_Elegida(QStringLiteral("Option1"));
    // An index outside the table, such as a negative one, leaves the value stored earlier in
    // place. Without an engine the code is still stored.
    if (instalacion >= 0 && instalacion < static_cast<int>(std::size(kInstalaciones))) {
        c.strTipoInstalacionMT = T(kInstalaciones[instalacion].codigo);
        if (m) m->put_TipoInstalacion(kInstalaciones[instalacion].motor);
    }
    const int red = Opcion_Elegida(QStringLiteral("Option2"));
    if (red >= 0 && red < static_cast<int>(std::size(kRedes))) {
        c.strAlimentacionMT = T(kRedes[red].codigo);
        if (m) m->put_Alimentacion(kRedes[red].motor);
    }
}

std::optional<PantallaAsistente::Ruta> FrmMTPantalla01::Ruta_Siguiente() {
    const int instalacion = Opcion_Elegida(QStringLiteral("Option1"));
    // An empty Ruta is still a value of the optional, not the same as nullopt.
    if (instalacion < 0 || instalacion >= static_cast<int>(std::size(kInstalaciones))) return Ruta{};
    return Hacia(T(kInstalaciones[instalacion].pantalla), QStringLiteral("frmMTPantalla04"));
}
