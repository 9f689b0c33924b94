// What the laying-conditions screens and the grouping dialogs of both levels
// read from the cable catalogue about a calculation number's arrangements.
#include <gtest/gtest.h>

#include <optional>

#include "AppTestSupport.h"
#include "Mensajes.h"
#include "agrupamientocatalogo.h"

namespace {

// A catalogue of three calculation numbers: 4.4 with three arrangements
// (written out of code order), 21.5 with one, 4.1 with none.
constexpr const char* kCatalogo = R"(
CREATE TABLE Calculos_NEW (IDCalculo INTEGER, cal_Numero TEXT);
CREATE TABLE AgrupamientosXCalculo (IDCalculo INTEGER, IDAgrupamiento TEXT);
CREATE TABLE Agrupamientos_NEW (IDAgrupamiento TEXT, agr_Descripcion TEXT, agr_Imagen TEXT);
INSERT INTO Calculos_NEW VALUES (1, '4.4'), (2, '4.1'), (3, '21.5');
INSERT INTO AgrupamientosXCalculo VALUES (1, 'AE_02'), (1, 'AE_01'), (1, 'AE_03'), (3, 'AI_03');
INSERT INTO Agrupamientos_NEW VALUES ('AE_01', 'En bandeja', 'agr01.jpg'), ('AE_02', 'En caño', NULL),
                                     ('AE_03', 'Sobre pared', ''), ('AI_03', 'Enterrados', 'agr_ai03.jpg');
)";

TEST(HayAgrupamientos, OnlyNumbersWithAnArrangementOfferTheGrouping) {
    testsupport::CarpetaTemporal tmp;
    ASSERT_TRUE(tmp.CrearBase("Cables.db", kCatalogo));
    msg::Grabador g;
    const std::pair<const char*, bool> casos[] = {
        {"4.4", true}, {"21.5", true}, {"4.1", false}, {"9.9", false}, {"", false}};
    for (const auto& [numero, hay] : casos) EXPECT_EQ(agrupamiento::Hay_Agrupamientos(numero), hay) << numero;
    EXPECT_TRUE(g.mensajes.empty());
}

TEST(LeerAgrupamientos, InTheOrderOfTheirCodesUpToTheLimitWithANullPictureApart) {
    testsupport::CarpetaTemporal tmp;
    ASSERT_TRUE(tmp.CrearBase("Cables.db", kCatalogo));
    msg::Grabador g;
    const auto filas = agrupamiento::Leer_Agrupamientos(QStringLiteral("4.4"), 6);
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0].codigo, QStringLiteral("AE_01"));
    EXPECT_EQ(filas[0].numero, QStringLiteral("4.4"));
    EXPECT_EQ(filas[0].descripcion, QStringLiteral("En bandeja"));
    EXPECT_EQ(filas[0].imagen, std::optional<QString>(QStringLiteral("agr01.jpg")));
    EXPECT_EQ(filas[1].codigo, QStringLiteral("AE_02"));
    EXPECT_EQ(filas[1].imagen, std::nullopt);
    EXPECT_EQ(filas[2].codigo, QStringLiteral("AE_03"));
    EXPECT_EQ(filas[2].imagen, std::optional<QString>(QString()));
    const auto dos = agrupamiento::Leer_Agrupamientos(QStringLiteral("4.4"), 2);
    ASSERT_EQ(dos.size(), 2u);
    EXPECT_EQ(dos[1].codigo, QStringLiteral("AE_02"));
    EXPECT_TRUE(agrupamiento::Leer_Agrupamientos(QStringLiteral("4.1"), 6).empty());
    EXPECT_TRUE(g.mensajes.empty());
}

TEST(HayAgrupamientos, AQueryThatCannotRunKeepsTheGroupingOnOffer) {
    // A catalogue without the arrangements' table: the failure is told, and
    // the grouping is not taken as settled.
    testsupport::CarpetaTemporal tmp;
    ASSERT_TRUE(tmp.CrearBase("Cables.db",
                              "CREATE TABLE Calculos_NEW (IDCalculo INTEGER, cal_Numero TEXT);"
                              "INSERT INTO Calculos_NEW VALUES (2, '4.1');"));
    msg::Grabador g;
    EXPECT_TRUE(agrupamiento::Hay_Agrupamientos(QStringLiteral("4.1")));
    EXPECT_EQ(g.mensajes.size(), 1u);
    // The arrangements themselves cannot be read: there are none to offer.
    EXPECT_TRUE(agrupamiento::Leer_Agrupamientos(QStringLiteral("4.1"), 6).empty());
}

// A saved answer row names an entry of its list by position; anything else
// names none (and so is never taken for the first entry).
TEST(IndiceGuardado, OnlyAWholePositionInsideTheListNamesAnEntry) {
    const std::pair<const char*, std::optional<int>> casos[] = {
        {"0", 0},
        {"14", 14},
        {"19", 19},
        {"20", std::nullopt},
        {"25", std::nullopt},
        {"-1", std::nullopt},
        {"1.5", std::nullopt},
        {"x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [valor, esperado] : casos)
        EXPECT_EQ(agrupamiento::Indice_Guardado(QString::fromLatin1(valor), 20), esperado) << valor;
    EXPECT_EQ(agrupamiento::Indice_Guardado(QStringLiteral("0"), 0), std::nullopt) << "an empty list";
}

}  // namespace
