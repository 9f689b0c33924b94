/*
 * Offers the kinds of installation and network as two option groups built from tables, and turns
 * the chosen positions into stored codes, engine values and a route. The position in a table ties
 * the parts together: the tooltips, kDirectos, Tomar_Datos and Ruta_Siguiente rely on the same
 * option numbers. Tomar_Datos writes the codes to the shared General and Calculos data and, if
 * there is an engine, passes it the matching values. Ruta_Siguiente reads the installation again
 * and picks the path by the calculation mode.
 */
#include "frmbtpantalla03.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QVBoxLayout>

#include "BaseCables.h"
#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "Mensajes.h"
#include "ventanas.h"

namespace {

// Must stay above the two registrations: statics of one source file are initialised in order, and
// both read this name.
const QString kNombre = QStringLiteral("frmBTPantalla03");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmBTPantalla03; });
// The main window's "Cálculo completo" shows the first step.
const bool abridor = ventanas::Registrar_Abridor(kNombre, [] {
    if (!cables::Avisar_Sin_Cables()) asistente::Mostrar(kNombre);
});

struct Instalacion {
    const char16_t* texto;
    const char16_t* codigo;  // nullptr: installations the program gives advice on only
    E_Instalacion motor;
};

// The order is the option number, so a row moved here also needs changes in the tooltips, in
// kDirectos and in the switch of Ruta_Siguiente. Tomar_Datos reads only rows 0 to 5; the IA of the
// later rows just fills the field and is not sent to the engine.
const Instalacion kInstalaciones[] = {
    {u"Instalación aérea", u"IA", IA},
    {u"Instalación subterránea", u"IE", IE},
    {u"Instalación interior en inmuebles", u"II", II},
    {u"Instalación en montantes", u"IO", IO},
    {u"Alimentación de artefactos móviles", u"IM", IM},
    {u"Instalaciones con peligro de explosión y propagación de incendios", u"IP", IP},
    {u"Instalaciones que se realizan en locales con sustancias corrosivas", nullptr, IA},
    {u"Instalaciones sometidas a esfuerzos mecánicos", nullptr, IA},
    {u"Instalaciones sometidas a bajas o elevadas temperaturas", nullptr, IA},
    {u"Instalaciones que se realizan en el ámbito de flora, moho o fauna", nullptr, IA},
    {u"Instalaciones con requisitos de compatibilidad electromagnética", nullptr, IA},
};

struct Red {
    const char16_t* texto;
    const char16_t* codigo;
    E_Alimentacion motor;
};

// The code ends up in strAlimentacionBT, which frmBTPantalla14 compares with alimentacion_id in
// its cable query, so it has to match the catalogue's spelling.
const Red kRedes[] = {
    {u"Corriente continua", u"CC2C", CC2C},
    {u"Corriente alterna monofásica", u"CA2C", CA2C},
    {u"Corriente alterna trifasica sin neutro", u"CA3C", CA3C},
    {u"Corriente alterna trifásica con neutro", u"CA4C", CA4C},
};

// The two installations with a single method, which skip the method screens.
struct MetodoDirecto {
    int indice;
    const char16_t* letra;
    const char16_t* numero;
    E_TipoCalculo tipo;
};

const MetodoDirecto kDirectos[] = {
    {4, u"J", u"4.14", SEC_414},
    {5, u"B", u"4.7", SEC_47},
};

const QString kConsejo = QStringLiteral(
    "En este caso deben utilizarse cables con diseño apropiado para satisfacer los requisitos exigidos. Se sugiere "
    "consultar a Moltren.");

QString T(const char16_t* s) {
    return QString::fromUtf16(s);
}

}  // namespace

FrmBTPantalla03::FrmBTPantalla03()
    : PantallaAsistente(
          {kNombre, Nivel::BT, Tipo::PrimerPaso, QStringLiteral("Selección tipo de instalación y tipo de red")}) {
    (void)registrada;
    (void)abridor;

    auto* Frame1 = new QGroupBox(QStringLiteral("Tipo de instalación"), Contenido());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* v1 = new QVBoxLayout(Frame1);
    v1->setSpacing(0);
    QStringList instalaciones;
    for (const Instalacion& i : kInstalaciones) instalaciones << T(i.texto);
    QButtonGroup* Option1 = Crear_Opciones(QStringLiteral("Option1"), instalaciones, Frame1, v1);
    Option1->button(5)->setToolTip(QStringLiteral(
        "Por las condiciones de utilización este tipo de instalaciones se debe efectuar en cañerías metálicas."));
    for (int i = 6; i <= 10; ++i) Option1->button(i)->setToolTip(kConsejo);

    auto* Frame2 = new QGroupBox(QStringLiteral("Tipo de red"), Contenido());
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* v2 = new QVBoxLayout(Frame2);
    v2->setSpacing(0);
    QStringList redes;
    for (const Red& r : kRedes) redes << T(r.texto);
    Crear_Opciones(QStringLiteral("Option2"), redes, Frame2, v2);

    Disposicion()->addWidget(Frame1);
    Disposicion()->addWidget(Frame2);
    Disposicion()->addStretch(1);
}

void FrmBTPantalla03::Tomar_Datos() {
    auto& g = General::BT();
    auto& c = Calculos::BT();
    _Cls_Calc* m = Motor();
    const int instalacion = Opcion_Elegida(QStringLiteral("Option1"));
    // These options fix only the installation here; the letter and number of the method are not
    // touched. Option 3 also sets the laying type, while 0 to 2 leave its earlier value.
    if (instalacion >= 0 && instalacion <= 3) {
        c.strTipoInstalacionBT = T(kInstalaciones[instalacion].codigo);
        if (m) m->put_TipoInstalacion(kInstalaciones[instalacion].motor);
        if (instalacion == 3) g.strTipoTendidoBT = QStringLiteral("Tipo1");
    }
    // Stores at once what a method screen would otherwise supply. Option 4, for example, gives
    // installation IM, letter J, number 4.14 and SEC_414, and resets the mechanical calculation
    // and the multiple grouping so that no earlier answer remains in them.
    for (const MetodoDirecto& d : kDirectos) {
        if (d.indice != instalacion) continue;
        g.bolCalculoMecanicoBT = false;
        g.strFormaInstalacionBT = T(kInstalaciones[instalacion].texto);
        c.strTipoInstalacionBT = T(kInstalaciones[instalacion].codigo);
        if (m) m->put_TipoInstalacion(kInstalaciones[instalacion].motor);
        c.strUtilizacionBT = T(d.letra);
        if (m) m->put_Utilizacion(c.strUtilizacionBT.toStdString());
        c.strNumeroCalculoBT = T(d.numero);
        if (m) m->put_TipoCalculo(d.tipo);
        g.strTipoTendidoBT = QStringLiteral("Tipo1");
        g.intAgrupamientoMultiple = 0;
    }
    const int red = Opcion_Elegida(QStringLiteral("Option2"));
    // With no network chosen, the stored supply and the engine keep what they had.
    if (red >= 0 && red < static_cast<int>(std::size(kRedes))) {
        c.strAlimentacionBT = T(kRedes[red].codigo);
        if (m) m->put_Alimentacion(kRedes[red].motor);
    }
}

// For options 0 to 4 the complete calculation names the conditions of use first and moves the
// screen that the simplified one names first into second place: option 1 gives frmBTPantalla13
// then the cables when simplified, but the conditions then frmBTPantalla13 when complete. Option 5
// takes the same route in both modes.
std::optional<PantallaAsistente::Ruta> FrmBTPantalla03::Ruta_Siguiente() {
    const bool simplificado = General::BT().bolCalculoSimplificadoBT;
    const QString condiciones = QStringLiteral("frmBTPantallaCondicionesUtilizacion");
    const QString cables = QStringLiteral("frmBTPantalla14");
    switch (Opcion_Elegida(QStringLiteral("Option1"))) {
        case 0:
            return simplificado ? Hacia(QStringLiteral("frmBTPantalla04"), cables)
                                : Hacia(condiciones, QStringLiteral("frmBTPantalla04"));
        case 1:
            return simplificado ? Hacia(QStringLiteral("frmBTPantalla13"), cables)
                                : Hacia(condiciones, QStringLiteral("frmBTPantalla13"));
        case 2:
            return simplificado ? Hacia(QStringLiteral("frmBTPantalla05"))
                                : Hacia(condiciones, QStringLiteral("frmBTPantalla05"));
        case 3:
            return simplificado ? Hacia(QStringLiteral("frmBTPantalla12"), cables)
                                : Hacia(condiciones, QStringLiteral("frmBTPantalla12"));
        case 4:
            return simplificado ? Hacia(cables, QStringLiteral("frmBTPantalla16")) : Hacia(condiciones, cables);
        case 5:
            // The explosion-risk installation never shows the conditions of use.
            return Hacia(cables, QStringLiteral("frmBTPantalla16"));
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            // The advice options end in nullopt after their message, which the caller can tell
            // apart from the empty Ruta returned when nothing is chosen.
            msg::Mostrar(QStringLiteral("En este caso deben utilizarse cables con diseño apropiado; para satisfacer"
                                        "\n\r"
                                        "los requisitos exigidos se sugiere consultar a Corvana."),
                         msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
            return std::nullopt;
        default:
            return Ruta{};
    }
}

QStringList FrmBTPantalla03::Anteriores() const {
    return {QStringLiteral("frmBTPantalla02")};
}
