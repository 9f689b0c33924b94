#include <gtest/gtest.h>

#include "Mensajes.h"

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
    EXPECT_EQ(g.mensajes[1].titulo, "Corvana - Tarvix 2.0");
}
