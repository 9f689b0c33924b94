// The saved screen values: which keys each screen stores, where the value of
// each comes from and in which text form, and which screens a save writes.
#include "DatosPantallas.h"
#include "test_projects_comun.h"

using Formularios::Nivel;
using pt::Fila;

namespace {

// Adds nothing to the shared fixture. The table test below does without it, since it compares only
// the key tables with the screen definitions.
class Keys : public pt::Almacen {};

// Flattens the blocks into rows, keeping the order of the blocks and of the keys inside each, so
// comparing the result also checks order. A block without values adds no row and leaves no trace
// here; the test of copied screens therefore looks at the blocks themselves.
std::vector<Fila> Aplanar(const std::vector<proy::BloqueDatos>& bloques) {
    std::vector<Fila> out;
    for (const auto& b : bloques)
        for (const auto& d : b.datos) out.push_back({b.formulario, d.dato, d.valor});
    return out;
}

}  // namespace

TEST(KeysTable, EveryKeptValueOfEveryScreenIsSavedUnderItsKey) {
    for (Nivel nivel : {Nivel::BT, Nivel::MT}) {
        const auto tabla = proy::Formularios_Del_Nivel(nivel);
        const QStringList pantallas = Formularios::Nombres_Pantallas(nivel);
        // Stops the test when the sizes differ, because the loop uses one index for both lists.
        ASSERT_EQ(static_cast<qsizetype>(tabla.size()), pantallas.size());
        for (size_t i = 0; i < tabla.size(); ++i) {
            // Same screens in the same order as the clearing procedures visit them.
            EXPECT_EQ(tabla[i]->formulario, pantallas[static_cast<qsizetype>(i)]);
            const Formularios::EstadoPantalla* e = Formularios::Buscar_Pantalla(tabla[i]->formulario);
            ASSERT_NE(e, nullptr) << tabla[i]->formulario.toStdString();
            QStringList guardadas;
            for (const auto& c : tabla[i]->claves)
                if (c.fuente == proy::Fuente::Guardado) guardadas << c.dato;
            QStringList definidas;
            for (const auto& v : e->Definicion().valores) definidas << v.datoId;
            // Compares order and duplicates too. Keys fed from a source other than Guardado were
            // left out above, so this check says nothing about them.
            EXPECT_EQ(guardadas, definidas) << tabla[i]->formulario.toStdString();
            // A condition always names a kept value of the same screen.
            for (const auto& c : tabla[i]->claves) {
                if (!c.condicion.isEmpty()) {
                    EXPECT_TRUE(e->Tiene(c.condicion)) << c.dato.toStdString();
                }
            }
        }
    }
}

TEST_F(Keys, AFullyVisitedCalculationGivesOneRowPerKeyInOrder) {
    // Both levels are filled at once, so a row of one level that slipped into the other's save
    // would break the comparison.
    pt::Llenar_Estado_BT();
    pt::Llenar_Estado_MT();
    const auto bt = Aplanar(proy::Bloques_A_Grabar(Nivel::BT));
    // The count is written out apart from the expected list, so a row missing from both the save
    // and that list still shows.
    EXPECT_EQ(bt.size(), 82u);
    EXPECT_EQ(bt, pt::FilasBT());
    const auto mt = Aplanar(proy::Bloques_A_Grabar(Nivel::MT));
    EXPECT_EQ(mt.size(), 54u);
    EXPECT_EQ(mt, pt::FilasMT());
}

TEST_F(Keys, TheMotorDialogsStoreTheShaftPowerNotTheElectricalPower) {
    pt::Llenar_Estado_BT();
    // The two powers are given different values so that the stored text tells which one was read.
    Calculos::BT().dblPotenciaActivaBT = 27173.9;  // the load screen's recomputation in W
    Calculos::BT().dblPotenciaEjeBT = 40;          // 40 CV typed in the dialog
    int filas = 0;
    for (const auto& f : Aplanar(proy::Bloques_A_Grabar(Nivel::BT))) {
        if (f.formulario == QLatin1String("frmBTPantallaMotorElectrico") &&
            (f.dato == QLatin1String("Text2") || f.dato == QLatin1String("Text3") ||
             f.dato == QLatin1String("Text4"))) {
            EXPECT_EQ(f.valor, QStringLiteral("40")) << f;
            ++filas;
        }
    }
    // Without this count the test would pass when no row matched the filter.
    EXPECT_EQ(filas, 3);
}

TEST_F(Keys, ValuesThatDoNotApplyAreStoredAsABlank) {
    pt::Llenar_Estado_BT();
    struct Caso {
        const char* opcion;
        int valor;
        const char* clave;
        const char* esperado;
    };
    // Each case sets one option and reads one key: Option6 at 2 turns Text3 into a single blank,
    // and at 6 it gives "20".
    const Caso casos[] = {
        {"Option1", 3, "Text1", " "},     {"Option1", 5, "Text1", "400"}, {"Option4", 0, "Combo2", " "},
        {"Option4", 1, "Combo2", "12.5"}, {"Option5", 0, "Combo3", " "},  {"Option5", 1, "Combo3", "8.75"},
        {"Option6", 2, "Text3", " "},     {"Option6", 6, "Text3", "20"},
    };
    Formularios::EstadoPantalla& p16 = Formularios::Pantalla(QStringLiteral("frmBTPantalla16"));
    for (const Caso& c : casos) {
        // Kept and put back at the end of the case, so that each case changes one option of the
        // filled state.
        const qint16 antes = p16.Valor(QString::fromLatin1(c.opcion));
        ASSERT_TRUE(p16.Asignar(QString::fromLatin1(c.opcion), c.valor));
        // A marker that is neither a blank nor a value: a key with no row at all is not mistaken
        // for one stored as a blank.
        QString valor = QStringLiteral("<sin fila>");
        // Position 9 must be the screen held in p16. A screen added before it in the level's list
        // moves the index, here and below.
        for (const auto& d : proy::Datos_Del_Formulario(*proy::Formularios_Del_Nivel(Nivel::BT)[9]))
            if (d.dato == QLatin1String(c.clave)) valor = d.valor;
        EXPECT_EQ(valor, QString::fromLatin1(c.esperado)) << c.opcion << "=" << c.valor;
        p16.Asignar(QString::fromLatin1(c.opcion), antes);
    }
    // Combo1, Text2 and the options are always written.
    p16.Asignar(QStringLiteral("Option1"), 0);
    p16.Asignar(QStringLiteral("Option4"), 0);
    const auto filas = proy::Datos_Del_Formulario(*proy::Formularios_Del_Nivel(Nivel::BT)[9]);
    // Still twelve rows with Option4 at 0, which blanks Combo2 in the cases above: a key that does
    // not apply keeps its row. The size also guards the two indexes below.
    ASSERT_EQ(filas.size(), 12u);
    EXPECT_EQ(filas[0].valor, QStringLiteral("25"));
    EXPECT_EQ(filas[10].valor, QStringLiteral("63"));
}

TEST_F(Keys, NumbersFollowTheLocaleSeparatorAndWholeValuesHaveNone) {
    pt::Llenar_Estado_BT();
    Calculos::BT().dblLongitudBT = 100;
    // Set before the rows are built, and for the whole process. This locale writes a decimal comma
    // and groups thousands with a dot.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    QStringList valores;
    for (const auto& f : Aplanar(proy::Bloques_A_Grabar(Nivel::BT)))
        if (f.formulario == QLatin1String("frmBTPantallaCaidaTensionAdmisible") ||
            (f.formulario == QLatin1String("frmBTPantalla19") && f.dato == QLatin1String("Text1")) ||
            (f.formulario == QLatin1String("frmBTPantalla17") && f.dato == QLatin1String("Text3")))
            valores << f.valor;
    // 2.5 takes the comma, while 25000 stays ungrouped, not "25.000", and 100 has no decimals.
    EXPECT_EQ(valores, (QStringList{"25000", "100", "2,5", "15"}));
}

TEST_F(Keys, OnlyVisitedScreensAreWritten) {
    pt::Llenar_Estado_BT();
    // Overwrites the flag of every low-voltage screen, so only the two named here stay visited.
    for (Formularios::EstadoPantalla* e : Formularios::Pantallas(Nivel::BT))
        e->bolVisitado =
            e->Nombre() == QLatin1String("frmBTPantalla03") || e->Nombre() == QLatin1String("frmBTPantalla13");
    QStringList bloques;
    for (const auto& b : proy::Bloques_A_Grabar(Nivel::BT)) bloques << b.formulario;
    EXPECT_EQ(bloques, (QStringList{"frmBTPantalla03", "frmBTPantalla13"}));
    EXPECT_TRUE(proy::Bloques_A_Grabar(Nivel::MT).empty());
    // Two visited screens are enough for a calculation to count as under way.
    EXPECT_TRUE(proy::Hay_Calculo_En_Curso(Nivel::BT));
    EXPECT_FALSE(proy::Hay_Calculo_En_Curso(Nivel::MT));
}

TEST_F(Keys, ScreensStillToBeLoadedFromTheProjectAreCopiedFromIt) {
    pt::Llenar_Estado_MT();
    // The test stores no calculation 41; the number only has to come back in copiarDe.
    proy::Set_Reopened_Calculation(Nivel::MT, 41);
    // The grouping dialog was never opened again: load flag still set.
    Formularios::Pantalla(QStringLiteral("frmMTPantallaAgrupamiento")).bolCargarBD = true;
    // Not visited, yet its block must still come out, because the load flag is set.
    Formularios::Pantalla(QStringLiteral("frmMTPantallaAgrupamiento")).bolVisitado = false;
    const auto bloques = proy::Bloques_A_Grabar(Nivel::MT);
    ASSERT_EQ(bloques.size(), 10u);
    for (const auto& b : bloques) {
        const bool copiado = b.formulario == QLatin1String("frmMTPantallaAgrupamiento");
        EXPECT_EQ(b.copiar, copiado) << b.formulario.toStdString();
        if (copiado) {
            EXPECT_EQ(b.copiarDe, 41);
            // The block names only its source: the screen's values in memory are not offered for
            // writing.
            EXPECT_TRUE(b.datos.empty());
        }
    }
}

TEST_F(Keys, MarkingNeedsTheExactNameOfAScreenOfTheLevel) {
    struct Caso {
        Nivel nivel;
        const char* nombre;
        bool marca;
    };
    for (const Caso& c : {Caso{Nivel::BT, "frmBTPantalla16", true}, Caso{Nivel::BT, "frmbtpantalla16", false},
                          Caso{Nivel::BT, "frmMTPantalla06", false}, Caso{Nivel::MT, "frmMTPantalla06", true},
                          Caso{Nivel::MT, "frmBTPantalla16", false}, Caso{Nivel::BT, "frmBTPantalla27", false},
                          Caso{Nivel::BT, "", false}}) {
        // Without this, the mark of the first case would still count as a calculation under way in
        // the second, whose name differs only in letter case.
        pt::LimpiarEstado();
        EXPECT_EQ(proy::Marcar_Formulario(c.nivel, QString::fromLatin1(c.nombre)), c.marca) << c.nombre;
        EXPECT_EQ(proy::Hay_Calculo_En_Curso(c.nivel), c.marca) << c.nombre;
        if (c.marca) {
            const auto& e = Formularios::Pantalla(QString::fromLatin1(c.nombre));
            // Marking sets the load flag as well as the visited one.
            EXPECT_TRUE(e.bolVisitado && e.bolCargarBD);
        }
    }
}
