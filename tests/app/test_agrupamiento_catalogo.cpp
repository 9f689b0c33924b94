// Whether a calculation number offers a grouping, as the laying-conditions
// screens of both levels ask the cable catalogue.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "Mensajes.h"
#include "agrupamientocatalogo.h"

namespace {

// A catalogue of three calculation numbers: 4.4 with two arrangements, 21.5
// with one, 4.1 with none.
constexpr const char* kCatalogo = R"(
CREATE TABLE Calculos_NEW (IDCalculo INTEGER, cal_Numero TEXT);
CREATE TABLE AgrupamientosXCalculo (IDCalculo INTEGER, IDAgrupamiento TEXT);
INSERT INTO Calculos_NEW VALUES (1, '4.4'), (2, '4.1'), (3, '21.5');
INSERT INTO AgrupamientosXCalculo VALUES (1, 'AE_01'), (1, 'AE_02'), (3, 'AI_03');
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
}

}  // namespace
