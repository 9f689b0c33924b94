// Row sets, their length and item getters, and the reset of results by kind.
#include "EngineFixture.h"

namespace {

// Stores `secciones` as section rows and a neutral row, as the row stage does.
void guardarFilas(Cls_Calc& c, const std::vector<float>& secciones, const std::vector<float>& neutro) {
    // The reference reaches the engine's own set, so the rows written here are what the getters
    // read afterwards.
    auto& filas = Insp::objSecciones(c);
    // Lowering the flag makes the first AgregarFila drop whatever rows the set still holds.
    // Without it, a second call on the same engine would add to the earlier rows.
    Insp::setFilasIniciadas(c, false);
    for (float s : secciones) {
        auto& fila = Insp::AgregarFila(c, filas);
        // The third item is four times the section, which makes an expected reading easy to work
        // out: the row of 25 carries 100.
        fila = {s, 40.0f, s * 4.0f, 1.5f, 0.0f};
    }
    // The neutral goes in last and without AgregarFila. It is stored in the same set but not
    // counted as a section: three sections and a neutral are four elements, and the length getter
    // gives 3.
    filas.push_back(neutro);
}

// Both texts come with error code 1000, so only the wording tells an index above the rows from a
// zero or negative one.
const std::string kMayor = "El índice indicado es mayor al permitido.";
const std::string kMenor = "El índice no puede ser menor o igual a cero.";

}  // namespace

TEST_F(EngineTest, ItemGettersRefuseIndicesOutsideTheRows) {
    Cls_Calc& c = *calc_;
    guardarFilas(c, {10, 16, 25}, {16, 81, 76, 0, 0});
    Insp::objEficienciaEnergetica(c) = {{25, 16, 1000, 20}, {35, 16, 1300, 15}};
    Insp::setFilasEficiencia(c, true);
    // Eight equal rows put the limit between index 8, which is served, and index 9, the first one
    // refused.
    Insp::objCalculoMecanico(c) = std::vector<std::vector<float>>(8, {350, 0.5f, 0.4f});

    using Getter = float (Cls_Calc::*)(std::int16_t, std::int32_t);
    struct Caso {
        const char* nombre;
        Getter getter;
        std::int16_t indice;
        std::int32_t valor;
        float esperado;
        std::string error;
    };
    // Indices count from 1. Section row 3 is the 25 row, whose admissible current is 25 x 4 = 100;
    // index 4 would land on the neutral and is refused.
    const Caso casos[] = {
        {"secciones fila 1", &Cls_Calc::get_ItemCollectionSecciones, 1, IT_SECCION_CE, 10, ""},
        {"secciones fila 3", &Cls_Calc::get_ItemCollectionSecciones, 3, IT_CORRIENTE_ADMISIBLE, 100, ""},
        {"secciones: el neutro no se lee", &Cls_Calc::get_ItemCollectionSecciones, 4, IT_SECCION_CE, 0, kMayor},
        {"secciones fila 0", &Cls_Calc::get_ItemCollectionSecciones, 0, IT_SECCION_CE, 0, kMenor},
        {"secciones fila -3", &Cls_Calc::get_ItemCollectionSecciones, -3, IT_SECCION_CE, 0, kMenor},
        {"eficiencia fila 2", &Cls_Calc::get_ItemCollectionEfEnergetica, 2, IT_COSTO_TOTAL, 1300, ""},
        {"eficiencia fila 3", &Cls_Calc::get_ItemCollectionEfEnergetica, 3, IT_SECCION_EF, 0, kMayor},
        {"mecanico fila 8", &Cls_Calc::get_ItemCollectionCalculoMecanico, 8, IT_FLECHA, 0.5f, ""},
        {"mecanico fila 9", &Cls_Calc::get_ItemCollectionCalculoMecanico, 9, IT_TIRO, 0, kMayor},
        {"mecanico fila 0", &Cls_Calc::get_ItemCollectionCalculoMecanico, 0, IT_TIRO, 0, kMenor},
    };
    for (const Caso& k : casos) {
        // An error planted before each read shows that the getter rewrites the state both ways: a
        // served item brings the code back to 0, a refused index turns it into 1000.
        Insp::AsignarError(c, 7, "otro error");
        EXPECT_EQ((c.*k.getter)(k.indice, k.valor), k.esperado) << k.nombre;
        EXPECT_EQ(c.get_CodError(), k.error.empty() ? 0 : 1000) << k.nombre;
        EXPECT_EQ(c.get_DescripError(), k.error) << k.nombre;
    }
    EXPECT_EQ(c.get_LengthCollection(), 3);
    EXPECT_EQ(c.get_LengthCollectionEfEnergetica(), 2);
    EXPECT_EQ(c.get_LengthCollectionCalculoMecanico(), 8);
    // A refused index is reported through the error state alone and raises no message.
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(EngineTest, FreshObjectItemGettersTestTheUpperBoundFirst) {
    Cls_Calc& c = *calc_;
    struct Caso {
        std::int16_t indice;
        std::string error;
    };
    // On an empty set, index 1 is already too high, while 0 and -1 get the lower-bound text. An
    // upper test made first against the size less a neutral row, here -1, would wrongly answer
    // kMayor for index 0.
    const Caso casos[] = {{1, kMayor}, {0, kMenor}, {-1, kMenor}};
    for (const Caso& k : casos) {
        EXPECT_EQ(c.get_ItemCollectionSecciones(k.indice, IT_SECCION_CE), 0.0f);
        EXPECT_EQ(c.get_DescripError(), k.error);
        EXPECT_EQ(c.get_ItemCollectionEfEnergetica(k.indice, IT_SECCION_EF), 0.0f);
        EXPECT_EQ(c.get_DescripError(), k.error);
        EXPECT_EQ(c.get_ItemCollectionCalculoMecanico(k.indice, IT_TIRO), 0.0f);
        EXPECT_EQ(c.get_DescripError(), k.error);
        EXPECT_EQ(c.get_CodError(), 1000);
    }
}

TEST_F(EngineTest, ReadingAnItemReplacesTheErrorTextOfTheMethod) {
    Cls_Calc& c = *calc_;
    c.CalcularSecciones();
    ASSERT_EQ(c.get_DescripError(), "No ha indicado el tipo de cálculo.");
    // Even a refused read overwrites the reason the calculation stopped, so a caller has to take
    // the error text before asking for items.
    EXPECT_EQ(c.get_ItemCollectionSecciones(1, IT_SECCION_CE), 0.0f);
    EXPECT_EQ(c.get_CodError(), 1000);
    EXPECT_EQ(c.get_DescripError(), kMayor);
}

TEST_F(EngineTest, AnItemTheRowLacksIsARunTimeErrorWithTheErrorStateCleared) {
    Cls_Calc& c = *calc_;
    guardarFilas(c, {25}, {16, 81, 76, 0, 0});
    Insp::AsignarError(c, 6, "caída");
    // Row 1 exists, so the index passes and the planted error is cleared; the failure comes later,
    // at item 6 of a row of five. The caller gets 0 with code 0, and only the message tells this
    // from a real zero.
    EXPECT_EQ(c.get_ItemCollectionSecciones(1, 6), 0.0f);
    EXPECT_EQ(c.get_CodError(), 0);
    EXPECT_EQ(c.get_DescripError(), "");
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].title, "Corvana - Tarvix 2.0");
    EXPECT_EQ(mensajes[0].icon, EngineMessageIcon::Critical);
    EXPECT_EQ(mensajes[0].text, "Ha ocurrido el siguiente Error:\r\"Subíndice fuera del intervalo\".");
}

TEST_F(EngineTest, TheNeutralRowIsTheElementAfterTheSectionRows) {
    Cls_Calc& c = *calc_;
    guardarFilas(c, {10, 16, 25}, {16, 81, 76, 0, 0});
    EXPECT_EQ(c.get_LengthCollection(), 3);
    EXPECT_TRUE(c.get_SeccionNeutro());
    EXPECT_EQ(c.get_ItemCollectionNeutro(IT_SECCION_CE), 16.0f);
    EXPECT_EQ(c.get_ItemCollectionNeutro(IT_CORRIENTE_EFICAZ_INSTALACION), 81.0f);
    EXPECT_EQ(c.get_ItemCollectionNeutro(IT_CORRIENTE_ADMISIBLE), 76.0f);
    // The neutral getters never touch the error state.
    Insp::AsignarError(c, 3, "corto");
    c.get_SeccionNeutro();
    c.get_ItemCollectionNeutro(IT_SECCION_CE);
    EXPECT_EQ(c.get_CodError(), 3);
}

TEST_F(EngineTest, ANeutralNotSizedHoldsZeros) {
    Cls_Calc& c = *calc_;
    // Zeros in the last row, not a missing row, stand for a neutral that was not sized.
    guardarFilas(c, {25, 35}, {0, 0, 0, 0, 0});
    EXPECT_FALSE(c.get_SeccionNeutro());
    for (std::int32_t item = IT_SECCION_CE; item <= IT_CAIDA_TENSION_ARRANQUE; ++item)
        EXPECT_EQ(c.get_ItemCollectionNeutro(item), 0.0f);
}

TEST_F(EngineTest, IncompleteEfficiencyRowsServeAllButTheLast) {
    Cls_Calc& c = *calc_;
    Insp::objEficienciaEnergetica(c) = {{25, 16, 1000, 20}, {35, 16, 1300, 15}, {50, 0}};
    // With the flag down the length is 0, yet rows 1 and 2 can still be read. The last row, here
    // cut short at two items, is refused as if it were past the end.
    Insp::setFilasEficiencia(c, false);
    EXPECT_EQ(c.get_LengthCollectionEfEnergetica(), 0);
    EXPECT_EQ(c.get_ItemCollectionEfEnergetica(2, IT_COSTO_MENSUAL), 15.0f);
    EXPECT_EQ(c.get_DescripError(), "");
    EXPECT_EQ(c.get_ItemCollectionEfEnergetica(3, IT_SECCION_EF), 0.0f);
    EXPECT_EQ(c.get_DescripError(), kMayor);
}

TEST_F(EngineTest, AddingRowsRecreatesTheSetOnlyAtTheFirstRow) {
    Cls_Calc& c = *calc_;
    auto& filas = Insp::objEficienciaEnergetica(c);
    filas = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    // The two old rows must vanish at the first call, and that call must also raise the flag, or
    // the second would discard the row of 25.
    Insp::setFilasIniciadas(c, false);
    Insp::AgregarFila(c, filas).push_back(25);
    ASSERT_EQ(filas.size(), 1u);
    Insp::AgregarFila(c, filas).push_back(35);
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0], std::vector<float>{25});
    EXPECT_EQ(filas[1], std::vector<float>{35});
}

TEST_F(EngineTest, ResetsClearTheirOwnPartOfTheResults) {
    using enum Cls_Calc::Reinicio;
    struct Caso {
        Cls_Calc::Reinicio tipo;
        bool seccionesQuedan, eficienciaQueda, mecanicoQueda;
    };
    const Caso casos[] = {{Todo, false, false, false},
                          {Secciones, false, true, true},
                          {Eficiencia, true, false, true},
                          {Mecanico, true, true, false}};
    for (const Caso& k : casos) {
        nuevoMotor();
        // The reference is taken after nuevoMotor in each round, so that it names the engine of
        // that round.
        Cls_Calc& c = *calc_;
        guardarFilas(c, {25, 35}, {16, 81, 76, 0, 0});
        Insp::setSeccionIdeal(c, 25);
        Insp::objEficienciaEnergetica(c) = {{25, 16, 1000, 20}};
        Insp::setFilasEficiencia(c, true);
        Insp::objCalculoMecanico(c) = std::vector<std::vector<float>>(8, {350, 0.5f, 0.4f});
        Insp::setObservaciones(c, "Para la determinación");
        // The remark and the error belong to no single set: every kind of reset has to clear them,
        // even one that keeps the section rows.
        Insp::AsignarError(c, 6, "caída");

        Insp::ReiniciarResultados(c, false, k.tipo);
        EXPECT_FALSE(c.get_Resultado());
        EXPECT_EQ(c.get_CodError(), 0);
        EXPECT_EQ(c.get_DescripError(), "");
        EXPECT_EQ(c.get_ObservacionesAdicionales(), "");
        // The length that survives is 2, for 25 and 35, since the neutral is not counted. The
        // ideal section stays or goes together with these rows.
        EXPECT_EQ(c.get_LengthCollection(), k.seccionesQuedan ? 2 : 0) << int(k.tipo);
        EXPECT_EQ(c.get_SeccionIdeal(), k.seccionesQuedan ? 25.0f : 0.0f) << int(k.tipo);
        EXPECT_EQ(c.get_CorreccionPorAgrupamiento(), 1.0f);
        EXPECT_EQ(c.get_LengthCollectionEfEnergetica(), k.eficienciaQueda ? 1 : 0) << int(k.tipo);
        EXPECT_EQ(c.get_LengthCollectionCalculoMecanico(), k.mecanicoQueda ? 8 : 0) << int(k.tipo);
    }
}
