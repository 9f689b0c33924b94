// Numbers as people read them and the 8-bit form of the engine's files.
#include "EngineFixture.h"
#include "TextUtil.h"

#include <limits>

TEST(EngineText, NumbersInGeneralForm) {
    struct Caso {
        double valor;
        bool single;
        const char* esperado;
    };
    const Caso casos[] = {
        {0.1, true, "0,1"},
        {25.5, true, "25,5"},
        {100, true, "100"},
        {-0.0, true, "0"},
        {0.5267827, true, "0,5267827"},
        {1e7, true, "1E+07"},
        {0.00001, true, "1E-05"},
        {-2.25, true, "-2,25"},
        {85, false, "85"},
        {0.85, false, "0,85"},
        {1e15, false, "1E+15"},
        // A single shows at most 7 significant digits, rounded: 12345678 is
        // 1.2345678E+07 (8 digits), 1/3 reads 0.33333334 in shortest form,
        // 123456.79 rounds up to 123456.8, 0.00012345678 to 0.0001234568.
        {12345678, true, "1,234568E+07"},
        {1.0 / 3.0, true, "0,3333333"},
        {2.0 / 3.0, true, "0,6666667"},
        {123456.79, true, "123456,8"},
        {0.00012345678, true, "0,0001234568"},
        {16777216, true, "1,677722E+07"},
        {9999999, true, "9999999"},
        // A double shows at most 15: 1/3 and 2/3 rounded at the 15th digit,
        // 0.1 + 0.2 (0.30000000000000004) reads 0.3, 1 - 2^-53
        // (0.9999999999999999) rounds to 1 and 999999999999999.9 carries into
        // the exponent form.
        {1.0 / 3.0, false, "0,333333333333333"},
        {2.0 / 3.0, false, "0,666666666666667"},
        {-1.0 / 3.0, false, "-0,333333333333333"},
        {0.1 + 0.2, false, "0,3"},
        {1.0 - 0x1p-53, false, "1"},
        {999999999999999.9, false, "1E+15"},
        {123456789.123456789, false, "123456789,123457"},
        {1e-5 / 3.0, false, "3,33333333333333E-06"},
    };
    for (const Caso& k : casos) {
        std::string t = k.single ? txt::numberText(static_cast<float>(k.valor), ",") : txt::numberText(k.valor, ",");
        EXPECT_EQ(t, k.esperado) << k.valor;
    }
    EXPECT_EQ(txt::numberText(static_cast<long long>(-32768)), "-32768");
    // Nothing that is not a number reaches a text.
    for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(txt::numberText(v, ","), "0");
        EXPECT_EQ(txt::numberText(static_cast<float>(v), ","), "0");
    }
}

TEST(EngineText, Windows1252Bytes) {
    EXPECT_EQ(txt::toWindows1252("Cálculo"), "C\xE1lculo");
    EXPECT_EQ(txt::toWindows1252("Sección ñ º °"), "Secci\xF3n \xF1 \xBA \xB0");
    EXPECT_EQ(txt::toWindows1252("€ “x”"), "\x80 \x93x\x94");
    EXPECT_EQ(txt::toWindows1252("中"), "?");
    EXPECT_EQ(txt::toWindows1252(std::string("a\xFF"
                                             "b")),
              "a?b");  // not UTF-8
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

// Catalogue codes compare without regard to the case of their letters, and
// only whole: a longer or shorter text, or one with a NUL inside, differs.
TEST(EngineText, CodesCompareWholeWithoutRegardToCase) {
    struct Caso {
        std::string_view a, b;
        bool iguales;
    };
    using namespace std::string_view_literals;
    const Caso casos[] = {
        {"AMDA4A", "AMDA4A", true},  {"amda4a", "AMDA4A", true},
        {"Pre", "PRE", true},        {"", "", true},
        {"AMDA4", "AMDA4A", false},  {"AMDA4AX", "AMDA4A", false},
        {"AMDA4B", "AMDA4A", false}, {"PRE\0"sv, "PRE", false},
        {"", "PRE", false},
    };
    for (const Caso& k : casos) {
        EXPECT_EQ(txt::equalsIgnoringCase(k.a, k.b), k.iguales) << k.a << " / " << k.b;
        EXPECT_EQ(txt::equalsIgnoringCase(k.b, k.a), k.iguales) << k.b << " / " << k.a;
    }
}
