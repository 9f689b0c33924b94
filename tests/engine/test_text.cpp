// Numbers as people read them and the 8-bit form of the engine's files.
#include "EngineFixture.h"
#include "TextUtil.h"

TEST(EngineText, NumbersInGeneralForm) {
    struct Caso {
        double valor;
        bool single;
        const char* esperado;
    };
    const Caso casos[] = {
        {0.1, true, "0,1"},        {25.5, true, "25,5"},       {100, true, "100"},
        {-0.0, true, "0"},         {0.5267827, true, "0,5267827"}, {1e7, true, "1E+07"},
        {12345678, true, "1,2345678E+07"}, {0.00001, true, "1E-05"}, {-2.25, true, "-2,25"},
        {85, false, "85"},         {0.85, false, "0,85"},      {1e15, false, "1E+15"},
    };
    for (const Caso& k : casos) {
        std::string t = k.single ? txt::numberText(static_cast<float>(k.valor), ",") : txt::numberText(k.valor, ",");
        EXPECT_EQ(t, k.esperado) << k.valor;
    }
    EXPECT_EQ(txt::numberText(static_cast<long long>(-32768)), "-32768");
}

TEST(EngineText, Windows1252Bytes) {
    EXPECT_EQ(txt::toWindows1252("Cálculo"), "C\xE1lculo");
    EXPECT_EQ(txt::toWindows1252("Sección ñ º °"), "Secci\xF3n \xF1 \xBA \xB0");
    EXPECT_EQ(txt::toWindows1252("€ “x”"), "\x80 \x93x\x94");
    EXPECT_EQ(txt::toWindows1252("中"), "?");
    EXPECT_EQ(txt::toWindows1252(std::string("a\xFF" "b")), "a?b");  // not UTF-8
    EXPECT_EQ(txt::toWindows1252("a\rb"), "a\rb");
    EXPECT_EQ(txt::fromWindows1252(0x41), "A");
    EXPECT_EQ(txt::fromWindows1252(0xE1), "á");
    EXPECT_EQ(txt::fromWindows1252(0x80), "€");
    EXPECT_EQ(txt::fromWindows1252(0x81), "?");
}

TEST(EngineText, CharactersAreCountedNotBytes) {
    EXPECT_EQ(txt::charCount("Corrección"), 10u);
    EXPECT_EQ(txt::charCount(""), 0u);
    EXPECT_EQ(txt::charCount("€5"), 2u);
}
