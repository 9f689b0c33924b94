#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "AccesoBD.h"
#include "Mensajes.h"
#include "asistente.h"

namespace {

// The supply screen's adopted-values question, with its own five line breaks
// (LF CR); its longest line is the fourth.
const QString kAdoptados = QStringLiteral(
    "El programa ha adoptado como corriente de corto circuito trifásica simétrica del\n\r"
    "sistema el valor de 12 kA, como corriente de corto circuito monofásica del sistema el valor\n\r"
    "12 kA y como tiempo total de despeje de la falla 100 milisegundos, al solo efecto de\n\r"
    "concluir un cálculo orientativo. Estos valores pueden no corresponderse con la realidad. Por lo\n\r"
    "tanto es responsabilidad del usuario obtener de la instalación los valores reales y reconfeccionar\n\r"
    "sobre la base de ellos el presente cálculo.");

int Linea_Mas_Ancha(const QFontMetrics& fm, const QString& texto) {
    int ancho = 0;
    for (const QString& l : msg::NormalizarSaltos(texto).split(u'\n')) ancho = std::max(ancho, fm.horizontalAdvance(l));
    return ancho;
}

}  // namespace

TEST(Mensajes, LineBreaksOfEveryKindShowAsOne) {
    EXPECT_EQ(msg::NormalizarSaltos("a\rb"), "a\nb");
    EXPECT_EQ(msg::NormalizarSaltos("a\nb"), "a\nb");
    EXPECT_EQ(msg::NormalizarSaltos("a\r\nb"), "a\nb");
    EXPECT_EQ(msg::NormalizarSaltos("a\n\rb"), "a\nb");
    EXPECT_EQ(msg::NormalizarSaltos("a\r\rb"), "a\n\nb");
    EXPECT_EQ(msg::NormalizarSaltos("a\n\r\n\rb"), "a\n\nb");
}

TEST(Mensajes, RecorderTakesMessagesAndAnswers) {
    msg::Grabador g;
    g.respuestas = {msg::Respuesta::No};
    EXPECT_EQ(msg::Mostrar("¿Sigue?", msg::Icono::Pregunta, msg::kTitulo, msg::Botones::SiNo), msg::Respuesta::No);
    EXPECT_EQ(msg::Mostrar("Hecho."), msg::Respuesta::Aceptar);
    ASSERT_EQ(g.mensajes.size(), 2u);
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Pregunta);
    EXPECT_EQ(g.mensajes[0].titulo, "Corvana - Tarvix 2.0");
    // A box that gives no title shows the program's name.
    EXPECT_EQ(g.mensajes[1].titulo, "MoltrenTarvix2");
}

// A recorder told to press Return answers each box with its default button
// once its queue is spent; queued answers still come first.
TEST(Mensajes, RecorderCanAnswerEveryBoxWithReturn) {
    using msg::Botones;
    using msg::Respuesta;
    msg::Grabador g;
    g.answerDefault = true;
    g.respuestas = {Respuesta::Si};
    const auto preguntar = [](Botones botones, std::optional<Respuesta> pedida) {
        return msg::Mostrar(QStringLiteral("x"), msg::Icono::Pregunta, msg::kTitulo, botones, pedida);
    };
    EXPECT_EQ(preguntar(Botones::SiNo, Respuesta::No), Respuesta::Si);  // queued
    EXPECT_EQ(preguntar(Botones::SiNo, Respuesta::No), Respuesta::No);
    EXPECT_EQ(preguntar(Botones::SiNo, std::nullopt), Respuesta::Si);
    EXPECT_EQ(preguntar(Botones::SiNoCancelar, Respuesta::Cancelar), Respuesta::Cancelar);
    EXPECT_EQ(preguntar(Botones::AceptarCancelar, std::nullopt), Respuesta::Aceptar);
    // Without it the first button answers, whatever the default.
    msg::Grabador primero;
    EXPECT_EQ(preguntar(Botones::SiNo, Respuesta::No), Respuesta::Si);
}

// The default button is the one asked for when the box has it, else the
// first button of the box.
TEST(Mensajes, TheDefaultButtonIsTheOneAskedForOrTheFirst) {
    using msg::Botones;
    using msg::Respuesta;
    struct Caso {
        Botones botones;
        std::optional<Respuesta> pedida;
        Respuesta esperada;
    };
    const Caso casos[] = {
        {Botones::SiNo, std::nullopt, Respuesta::Si},
        {Botones::SiNo, Respuesta::No, Respuesta::No},
        {Botones::SiNo, Respuesta::Si, Respuesta::Si},
        {Botones::SiNo, Respuesta::Aceptar, Respuesta::Si},  // not a button of the box
        {Botones::SiNoCancelar, Respuesta::Cancelar, Respuesta::Cancelar},
        {Botones::Aceptar, std::nullopt, Respuesta::Aceptar},
        {Botones::Aceptar, Respuesta::No, Respuesta::Aceptar},
        {Botones::AceptarCancelar, Respuesta::Cancelar, Respuesta::Cancelar},
    };
    for (const Caso& c : casos) {
        msg::Grabador g;
        msg::Mostrar(QStringLiteral("x"), msg::Icono::Pregunta, msg::kTitulo, c.botones, c.pedida);
        ASSERT_EQ(g.mensajes.size(), 1u);
        EXPECT_EQ(g.mensajes[0].predeterminada, c.esperada)
            << static_cast<int>(c.botones) << " " << (c.pedida ? static_cast<int>(*c.pedida) : -1);
    }
}

// Boxes of the program that give no title of their own carry its name; the
// navigation error and the database error have neither icon nor title.
TEST(Mensajes, UntitledBoxesOfTheProgramShowItsName) {
    msg::Grabador g;
    asistente::Error_Navegacion();
    AccesoBD::Mostrar_Error(QStringLiteral("Error de la base de datos."));
    ASSERT_EQ(g.mensajes.size(), 2u);
    EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Se ha producido un error; la pantalla no existe."));
    for (const msg::Mensaje& m : g.mensajes) {
        EXPECT_EQ(m.titulo, QStringLiteral("MoltrenTarvix2"));
        EXPECT_EQ(m.icono, msg::Icono::Ninguno);
        EXPECT_EQ(m.botones, msg::Botones::Aceptar);
        EXPECT_EQ(m.predeterminada, msg::Respuesta::Aceptar);
    }
}

// The real box: the Spanish buttons, the default one pressed by Return, and
// the answer of a box closed without a button.
TEST(Mensajes, TheBoxPutsTheDefaultButtonUnderReturn) {
    struct Caso {
        msg::Botones botones;
        msg::Respuesta predeterminada;
        QString texto;
        msg::Respuesta sinBoton;
    };
    const Caso casos[] = {
        {msg::Botones::SiNo, msg::Respuesta::No, QStringLiteral("&No"), msg::Respuesta::No},
        {msg::Botones::SiNo, msg::Respuesta::Si, QStringLiteral("&Sí"), msg::Respuesta::No},
        {msg::Botones::Aceptar, msg::Respuesta::Aceptar, QStringLiteral("Aceptar"), msg::Respuesta::Aceptar},
        {msg::Botones::AceptarCancelar, msg::Respuesta::Cancelar, QStringLiteral("Cancelar"), msg::Respuesta::Cancelar},
    };
    for (const Caso& c : casos) {
        msg::Caja caja({QStringLiteral("¿Continúa?"), msg::kTitulo, msg::Icono::Pregunta, c.botones, c.predeterminada});
        ASSERT_NE(caja.defaultButton(), nullptr);
        EXPECT_EQ(caja.defaultButton()->text(), c.texto);
        EXPECT_EQ(caja.windowTitle(), msg::kTitulo);
        EXPECT_EQ(caja.Respuesta_Elegida(), c.sinBoton);
    }
}

// Qt's own box wraps any text wider than about 500 pixels. Ours keeps the
// written lines: the label does not wrap, the box is as wide as the longest
// line and no wider than the screen.
TEST(Mensajes, TheBoxIsAsWideAsItsLongestLine) {
    msg::Caja caja({kAdoptados, msg::kTituloAplicacion, msg::Icono::Critico, msg::Botones::SiNo, msg::Respuesta::Si});
    caja.show();
    QApplication::processEvents();
    QLabel* etiqueta = caja.Etiqueta();
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_FALSE(etiqueta->wordWrap());
    EXPECT_EQ(etiqueta->text().count(u'\n'), 5);
    const int linea = Linea_Mas_Ancha(etiqueta->fontMetrics(), kAdoptados);
    ASSERT_GT(linea, 500) << "the check needs a line Qt's box would wrap";
    EXPECT_GE(etiqueta->width(), linea);
    EXPECT_GT(caja.width(), linea);
    EXPECT_LE(caja.width(), caja.screen()->availableGeometry().width());
    // Six written lines, no more.
    const QFontMetrics fm = etiqueta->fontMetrics();
    EXPECT_LT(etiqueta->height(), 7 * fm.lineSpacing());
    caja.hide();

    // Text that may look like markup is shown as written.
    msg::Caja marcas({QStringLiteral("<b>no</b> & sí"), msg::kTitulo, msg::Icono::Ninguno, msg::Botones::Aceptar,
                      msg::Respuesta::Aceptar});
    marcas.show();
    QApplication::processEvents();
    ASSERT_NE(marcas.Etiqueta(), nullptr);
    EXPECT_EQ(marcas.Etiqueta()->textFormat(), Qt::PlainText);
    EXPECT_EQ(marcas.Etiqueta()->text(), QStringLiteral("<b>no</b> & sí"));
}

// A line wider than the screen is the one case that wraps, inside the screen.
TEST(Mensajes, ALineWiderThanTheScreenWrapsWithinIt) {
    QString larga;
    for (int i = 0; i < 60; ++i) larga += QStringLiteral("palabra%1 ").arg(i);
    msg::Caja caja({larga, msg::kTitulo, msg::Icono::Informacion, msg::Botones::Aceptar, msg::Respuesta::Aceptar});
    caja.show();
    QApplication::processEvents();
    QLabel* etiqueta = caja.Etiqueta();
    ASSERT_NE(etiqueta, nullptr);
    const int pantalla = caja.screen()->availableGeometry().width();
    ASSERT_GT(etiqueta->fontMetrics().horizontalAdvance(larga), pantalla);
    EXPECT_TRUE(etiqueta->wordWrap());
    EXPECT_LE(caja.width(), pantalla);
    EXPECT_GT(etiqueta->height(), 2 * etiqueta->fontMetrics().lineSpacing());
}

// The keys and the window's close button answer as a message box does:
// Return presses the default button, a letter the button it underlines,
// Escape and closing the window the escape button (Cancelar where the box has
// it, otherwise No, otherwise Aceptar).
TEST(Mensajes, KeysAndTheCloseButtonAnswerAsAMessageBoxDoes) {
    using B = msg::Botones;
    using R = msg::Respuesta;
    enum class Accion { Retorno, Escape, Cerrar, LetraS, LetraN };
    struct Caso {
        B botones;
        R predeterminada;
        Accion accion;
        R esperada;
    };
    const Caso casos[] = {
        {B::SiNo, R::No, Accion::Retorno, R::No},
        {B::SiNo, R::Si, Accion::Retorno, R::Si},
        {B::AceptarCancelar, R::Cancelar, Accion::Retorno, R::Cancelar},
        {B::SiNo, R::Si, Accion::Escape, R::No},
        {B::SiNo, R::Si, Accion::Cerrar, R::No},
        {B::SiNoCancelar, R::Si, Accion::Escape, R::Cancelar},
        {B::SiNoCancelar, R::Si, Accion::Cerrar, R::Cancelar},
        {B::AceptarCancelar, R::Aceptar, Accion::Escape, R::Cancelar},
        {B::Aceptar, R::Aceptar, Accion::Escape, R::Aceptar},
        {B::Aceptar, R::Aceptar, Accion::Cerrar, R::Aceptar},
        {B::SiNo, R::No, Accion::LetraS, R::Si},
        {B::SiNoCancelar, R::Si, Accion::LetraN, R::No},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.botones) << " " << static_cast<int>(c.accion));
        msg::Caja caja({QStringLiteral("¿Continúa?"), msg::kTitulo, msg::Icono::Pregunta, c.botones, c.predeterminada});
        caja.show();
        switch (c.accion) {
            case Accion::Retorno:
                QTest::keyClick(&caja, Qt::Key_Return);
                break;
            case Accion::Escape:
                QTest::keyClick(&caja, Qt::Key_Escape);
                break;
            case Accion::Cerrar:
                caja.close();
                break;
            case Accion::LetraS:
                QTest::keyClick(&caja, Qt::Key_S);
                break;
            case Accion::LetraN:
                QTest::keyClick(&caja, Qt::Key_N);
                break;
        }
        EXPECT_FALSE(caja.isVisible());
        EXPECT_EQ(caja.Respuesta_Elegida(), c.esperada);
    }
}

// A box whose caller gives no title shows the system's title, never an
// empty one.
TEST(Mensajes, ABoxWithoutATitleShowsTheSystemsTitle) {
    msg::Caja caja(
        {QStringLiteral("Hecho."), QString(), msg::Icono::Informacion, msg::Botones::Aceptar, msg::Respuesta::Aceptar});
    EXPECT_EQ(caja.windowTitle(), QStringLiteral("Corvana - Tarvix 2.0"));
}

// Without a recorder the real box is shown, modal, and the button the user
// presses is the answer.
TEST(Mensajes, TheRealBoxWaitsForTheUsersAnswer) {
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        auto* caja = dynamic_cast<msg::Caja*>(modal);
        if (!caja) {
            ADD_FAILURE() << "the modal window is no message box";
            modal->close();
            return;
        }
        EXPECT_EQ(caja->Etiqueta()->text(), QStringLiteral("¿Sigue?"));
        QTest::keyClick(caja, Qt::Key_N);
    });
    EXPECT_EQ(msg::Mostrar(QStringLiteral("¿Sigue?"), msg::Icono::Pregunta, msg::kTitulo, msg::Botones::SiNo),
              msg::Respuesta::No);
}
