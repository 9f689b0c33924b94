/*
 * Builds a screen of installation methods from a table and, in Tomar_Datos, passes the chosen row
 * to the shared calculation state and to the engine. The row's position is the link between the
 * two: the options are created in table order, and the chosen index picks the row again. Each
 * window class only hands its own table to the common base.
 */
#include "frmmtpantallasmetodo.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QVBoxLayout>

#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"

namespace {

using Tabla = FrmMTPantallaMetodo::Tabla;

const QString k02 = QStringLiteral("frmMTPantalla02");
const QString k03 = QStringLiteral("frmMTPantalla03");

// A static local, built at the first call and kept until the program ends: FrmMTPantallaMetodo
// holds a reference to the table, not a copy, so a temporary would leave it dangling.
const Tabla& Tabla02() {
    static const Tabla t{
        k02,
        QStringLiteral("Instalación aérea"),
        QString(),
        {{QStringLiteral("En aire en canales o galerías"), QStringLiteral("21.1"), QStringLiteral("A"), SEC_211},
         {QStringLiteral("Cables trifásicos o ternas en aire y agrupados"), QStringLiteral("21.2"), QStringLiteral("B"),
          SEC_212},
         {QStringLiteral("Líneas aéreas con morsetería o perchas"), QStringLiteral("21.3"), QStringLiteral("C"),
          SEC_213},
         {QStringLiteral("Líneas aéreas sobre aisladores o perchas"), QStringLiteral("21.4"), QStringLiteral("D"),
          SEC_214}}};
    return t;
}

const Tabla& Tabla03() {
    static const Tabla t{
        k03,
        QStringLiteral("Instalación subterránea"),
        QStringLiteral("Pto. RIAEA 771.12.4"),
        {{QStringLiteral("Cables directamente enterrados"), QStringLiteral("21.5"), QStringLiteral("E"), SEC_215},
         {QStringLiteral("Cables dentro de conductos enterrados"), QStringLiteral("21.6"), QStringLiteral("F"),
          SEC_216}}};
    return t;
}

const bool registradas = [] {
    asistente::Registrar_Pantalla(k02, [] { return new FrmMTPantalla02; });
    asistente::Registrar_Pantalla(k03, [] { return new FrmMTPantalla03; });
    return true;
}();

}  // namespace

FrmMTPantallaMetodo::FrmMTPantallaMetodo(const Tabla& tabla)
    : PantallaAsistente({tabla.nombre, Nivel::MT, Tipo::Paso, tabla.encabezado}), tabla_(tabla) {
    (void)registradas;
    auto* marco = new QGroupBox(Contenido());
    marco->setObjectName(QStringLiteral("Frame1"));
    // Tabla02 has an empty ayuda, so its frame gets no tooltip.
    if (!tabla_.ayuda.isEmpty()) marco->setToolTip(tabla_.ayuda);
    auto* v = new QVBoxLayout(marco);
    v->setSpacing(3);
    QStringList textos;
    for (const Metodo& m : tabla_.metodos) textos << m.texto;
    Crear_Opciones(QStringLiteral("Option1"), textos, marco, v);
    Disposicion()->addWidget(marco);
    Disposicion()->addStretch(1);
}

void FrmMTPantallaMetodo::Tomar_Datos() {
    const int i = Opcion_Elegida(QStringLiteral("Option1"));
    // With no valid choice nothing is written, and the values stored earlier stay as they are.
    if (i < 0 || i >= static_cast<int>(tabla_.metodos.size())) return;
    // For example, index 1 on frmMTPantalla03 gives number 21.6, letter F and SEC_216.
    const Metodo& m = tabla_.metodos[static_cast<size_t>(i)];
    auto& c = Calculos::MT();
    General::MT().strFormaInstalacionMT = m.texto;
    c.strNumeroCalculoMT = m.numero;
    c.strUtilizacionMT = m.letra;
    // The values above are stored even when there is no engine object; letter and calculation type
    // come from one row, so they match.
    if (_Cls_Calc* motor = Motor()) {
        motor->put_Utilizacion(m.letra.toStdString());
        motor->put_TipoCalculo(m.tipoCalculo);
    }
}

std::vector<PantallaAsistente::Ruta> FrmMTPantallaMetodo::Rutas_Siguientes() const {
    return {Hacia(QStringLiteral("frmMTPantalla04"), QStringLiteral("frmMTPantalla06"))};
}

QStringList FrmMTPantallaMetodo::Anteriores() const {
    return {QStringLiteral("frmMTPantalla01")};
}

FrmMTPantalla02::FrmMTPantalla02() : FrmMTPantallaMetodo(Tabla02()) {}
FrmMTPantalla03::FrmMTPantalla03() : FrmMTPantallaMetodo(Tabla03()) {}
