// The remark of a whole calculation over the shipped catalogue: the
// conditions sentence of a self-supporting bundle names the ambient given,
// the 90 degC of its XLPE insulation, and the sun only when it was answered;
// that of conduits in a building names the room's air.
#include <string>

#include "EngineFixture.h"
#include "HazPreensamblado.h"

namespace {

class ObservacionesCatalogoTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(usarCatalogoEnviado());
    }

    // A bundle of three phases and neutral at 45 degC carrying 90 A over
    // 150 m, simplified calculation.
    std::string observacionesDelHaz(bool sol, float h) {
        nuevoMotor();
        Cls_Calc& c = *calc_;
        haz_preensamblado::Entradas(c);
        c.put_TAMB(45);
        c.put_SOL(sol ? SI : NO);
        c.put_H(h);
        c.CalcularSecciones();
        EXPECT_EQ(c.get_DescripError(), "");
        EXPECT_TRUE(c.get_Resultado());
        return c.get_ObservacionesAdicionales();
    }
};

// The lighting conductors the catalogue's bundle family admits ("hasta dos
// conductores de alumbrado de 16 mm²") and the mechanics weigh.
const std::string kAlumbrado =
    "Téngase en cuenta que Corvana ofrece alternativamente esta línea de cables con 1 ó 2 conductores adicionales "
    "de 16 mm2, para alimentación de alumbrado publico.";

TEST_F(ObservacionesCatalogoTest, TheBundleNamesTheConditionsUsed) {
    const struct {
        const char* nombre;
        bool sol;
        float h;
        std::string condiciones;
    } casos[] = {
        // The screens always send H (500 by default); without sun it is no condition.
        {"a la sombra", false, 500,
         "Un solo cable al aire y a la sombra, temperatura ambiente de 45\u00baC y de 90\u00baC en los conductores y "
         "considerando cargas equilibradas."},
        {"al sol", true, 1000,
         "Un solo cable expuesto al sol (radiación solar de 1000 W/m2), temperatura ambiente de 45\u00baC y de "
         "90\u00baC en los conductores y considerando cargas equilibradas."},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        const std::string texto = observacionesDelHaz(k.sol, k.h);
        const std::string fin = "Las condiciones consideradas son:\r\r" + k.condiciones + "\r\r" + kAlumbrado;
        ASSERT_GE(texto.size(), fin.size()) << texto;
        EXPECT_EQ(texto.substr(texto.size() - fin.size()), fin);
    }
}

// A three-core PVC cable in one metallic conduit in a building at 40 degC,
// 70 A: B.52.4 B2 gives 25 mm2 80 A, 35 mm2 99 A; B.52.14 PVC 0.87 at 40
// degC: 80 x 0.87 = 69.6 < 70, 99 x 0.87 = 86.13. The remark names the room's
// air at 40 degC and the 70 degC of PVC.
TEST_F(ObservacionesCatalogoTest, ConduitsNameTheBuildingsAir) {
    nuevoMotor();
    Cls_Calc& c = *calc_;
    c.put_TipoCalculo(SEC_47);
    c.put_TipoInstalacion(II);
    c.put_Alimentacion(CA3C);
    c.put_Cable("KLDQ3C");
    c.put_Utilizacion("B");
    c.put_CalculoSimplificado(SI);
    c.put_UA(380);
    c.put_I(70);
    c.put_IEAR(70);
    c.put_FP(85);
    c.put_LCON(1);
    c.put_DUL(5);
    c.put_NCSL(1);
    c.put_NCSN(1);
    c.put_AsignacionLinea(LLP);
    c.put_TAMB(40);
    c.CalcularSecciones();
    ASSERT_EQ(c.get_DescripError(), "");
    EXPECT_EQ(c.get_SeccionIdeal(), 35);
    const std::string fin =
        "Las condiciones consideradas son:\rCables en cañerías embutidas o a la vista, con una temperatura "
        "ambiente de 40\u00baC y de 70\u00baC en los conductores.";
    const std::string texto = c.get_ObservacionesAdicionales();
    ASSERT_GE(texto.size(), fin.size()) << texto;
    EXPECT_EQ(texto.substr(texto.size() - fin.size()), fin);
}

}  // namespace
