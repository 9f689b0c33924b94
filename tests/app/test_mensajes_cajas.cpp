// The message boxes of both wizards, reached as a user reaches them: for each
// one its title, icon, buttons and default button. Boxes that give no title
// of their own show the program's name; the field checks carry the system's
// title; a question's default button is Sí unless the screen names another.
#include <QCheckBox>
#include <functional>

#include "test_mventrada_comun.h"
#include "test_wizard_comun.h"

namespace {

struct Esperada {
    const char* nombre;
    const char* comienzo;  // the text starts with this
    const char* titulo;
    msg::Icono icono;
    msg::Botones botones;
    msg::Respuesta predeterminada;
};

constexpr const char* kPrograma = "MoltrenTarvix2";
constexpr const char* kSistema = "Corvana - Tarvix 2.0";

// Exactly one recorded box starts with the case's text, and it is as expected.
void Comprobar(const msg::Grabador& g, const Esperada& c) {
    SCOPED_TRACE(c.nombre);
    const msg::Mensaje* hallado = nullptr;
    int n = 0;
    for (const msg::Mensaje& m : g.mensajes)
        if (m.texto.startsWith(QString::fromUtf8(c.comienzo))) {
            hallado = &m;
            ++n;
        }
    ASSERT_EQ(n, 1) << "boxes: " << g.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(hallado->titulo, QString::fromUtf8(c.titulo));
    EXPECT_EQ(hallado->icono, c.icono);
    EXPECT_EQ(hallado->botones, c.botones);
    EXPECT_EQ(hallado->predeterminada, c.predeterminada);
}

// --- low voltage -------------------------------------------------------------------

class CajasBT : public wt::Asistente {
public:
    // Complete calculation, installation inside buildings, three-phase with
    // neutral, on to the conditions of use.
    void Hasta_Condiciones() {
        Iniciar_Completo();
        Opcion("Option1", 2);
        Opcion("Option2", 3);
        Clic("imgSiguiente");
    }
    void Consejo() {
        Hasta_Condiciones();
        Control<QComboBox>(QStringLiteral("Combo2"))->setCurrentIndex(1);
    }
    void Sin_Cables() {
        // A fire risk (BE2) with overhead clamps: no cable of the catalogue.
        Iniciar_Completo();
        Clic("imgSiguiente");
        Control<QComboBox>(QStringLiteral("Combo3"))->setCurrentIndex(1);
        Clic("imgSiguiente");
        Clic("imgSiguiente");
    }
    void Comprobaciones_Alimentacion() {
        Hasta_Condiciones();
        Clic("imgSiguiente");
        Opcion("Option1", 0);
        Clic("imgSiguiente");
        Opcion("Option1", 0);
        Clic("imgSiguiente");
        Clic("imgSiguiente");  // the first cable: no question on a four-wire supply
        Clic("imgSiguiente");  // the supply screen's boxes still empty
    }

    void Reiniciar() {
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT)) asistente::Descargar(p);
        wt::Procesar_Borrados();
        General::Finalizar_Calculo_BT();
        General::BT() = General::EstadoBT{};
        Calculos::BT() = Calculos::ValoresBT{};
        for (auto* e : Formularios::Pantallas(Formularios::Nivel::BT))
            *e = Formularios::EstadoPantalla(&e->Definicion());
        for (const QString& n : Formularios::Nombres_Pantallas(Formularios::Nivel::BT))
            asistente::Objeto_Pantalla(n) = {};
        g.mensajes.clear();
        g.respuestas.clear();
    }
};

TEST_F(CajasBT, EachBoxHasItsTitleIconButtonsAndDefault) {
    using I = msg::Icono;
    using B = msg::Botones;
    using R = msg::Respuesta;
    const std::pair<void (CajasBT::*)(), Esperada> casos[] = {
        {&CajasBT::Consejo,
         {"conditions-of-use advice", "Dado que el proyecto de instalación eléctrica", kPrograma, I::Informacion,
          B::Aceptar, R::Aceptar}},
        {&CajasBT::Sin_Cables,
         {"no cable for the choices", "No hay cables disponibles para la combinacion seleccionada.", kPrograma,
          I::Critico, B::Aceptar, R::Aceptar}},
        {&CajasBT::Comprobaciones_Alimentacion,
         {"supply field checks", "Debe ingresar una corriente nominal de la protección.", kSistema, I::Critico,
          B::Aceptar, R::Aceptar}},
    };
    for (const auto& [ir, caja] : casos) {
        Reiniciar();
        (this->*ir)();
        Comprobar(g, caja);
    }
}

// --- medium voltage ----------------------------------------------------------------

class CajasMT : public mvt::AsistenteMT {
public:
    void Sin_Cables() { Hasta_Cables(0, 0, 0); }  // the catalogue's MV cables are three-phase only
    void Comprobaciones_Alimentacion() {
        Hasta_Alimentacion();
        Clic("imgSiguiente");
    }
    void Adoptados() {
        Hasta_Alimentacion();
        Llenar_Alimentacion();
        Opcion("Option4", 0);
        Opcion("Option5", 0);
        g.respuestas = {msg::Respuesta::No};
        Clic("imgSiguiente");
    }
    void Motor() {
        Hasta_Carga();
        Control<QCheckBox>(QStringLiteral("Check2"))->click();
        g.respuestas = {msg::Respuesta::Si};
        Clic("imgMotorElectrico");
    }
    void Navegacion() {
        Iniciar();
        Clic("imgSiguiente");
        asistente::Objeto_Pantalla(QStringLiteral("frmMTPantalla02")).strfrmSiguiente =
            QStringLiteral("frmMTPantallaX");
        Clic("imgSiguiente");
    }

    void Reiniciar() {
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::MT)) asistente::Descargar(p);
        mvt::Procesar_Borrados();
        mvt::Limpiar_Estado_MT();
        g.mensajes.clear();
        g.respuestas.clear();
    }
};

TEST_F(CajasMT, EachBoxHasItsTitleIconButtonsAndDefault) {
    using I = msg::Icono;
    using B = msg::Botones;
    using R = msg::Respuesta;
    const std::pair<void (CajasMT::*)(), Esperada> casos[] = {
        {&CajasMT::Sin_Cables,
         {"no cable for the choices", "No hay cables disponibles para la combinacion seleccionada.", kPrograma,
          I::Critico, B::Aceptar, R::Aceptar}},
        {&CajasMT::Comprobaciones_Alimentacion,
         {"supply field checks", "Debe ingresar una corriente nominal de la protección.", kSistema, I::Critico,
          B::Aceptar, R::Aceptar}},
        {&CajasMT::Adoptados,
         {"adopted values", "El programa ha adoptado como corriente de corto circuito", kPrograma, I::Critico, B::SiNo,
          R::Si}},
        {&CajasMT::Motor,
         {"motor question", "Ingrese el valor de corriente nominal del motor y su coseno Fi", kPrograma, I::Exclamacion,
          B::SiNo, R::Si}},
        {&CajasMT::Navegacion,
         {"navigation error", "Se ha producido un error; la pantalla no existe.", kPrograma, I::Ninguno, B::Aceptar,
          R::Aceptar}},
    };
    for (const auto& [ir, caja] : casos) {
        Reiniciar();
        (this->*ir)();
        Comprobar(g, caja);
    }
}

}  // namespace
