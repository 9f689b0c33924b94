// The low-voltage section result step (frmBTPantalla25) and the admissible
// voltage-drop dialog, driven offscreen by their control names.

#include <QFocusEvent>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTest>

#include "../engine/HazPreensamblado.h"
#include "frmbtpantallacaidatensionadmisible.h"
#include "resultadoseccion.h"
#include "test_foco_comun.h"
#include "test_lvresultado_comun.h"

namespace {

using lvr::MotorFalso;

const QString k25 = QStringLiteral("frmBTPantalla25");
const QString kCaida = QStringLiteral("frmBTPantallaCaidaTensionAdmisible");

class LvResultado : public lvr::Pasos {
protected:
    void SetUp() override {
        Pasos::SetUp();
        auto& v = Calculos::BT();
        v.strCableBT = QStringLiteral("PEE3X");
        v.intConductoresFaseBT = 1;
        v.intConductoresNeutroBT = 1;
    }
    PantallaAsistente* Mostrar25(const QString& siguiente = QStringLiteral("frmBTPantallaPreciosCables")) {
        return Mostrar(k25, QStringLiteral("frmBTPantalla19"), siguiente);
    }
    QTableWidget* Grilla() { return Control<QTableWidget>(QStringLiteral("mfgSecciones")); }

    // Three sections around the ideal one, with a neutral.
    MotorFalso* Tres_Secciones() {
        MotorFalso* m = Falso();
        m->filas = {MotorFalso::Fila{16, 60.5f, 68, 3.123456f, 0}, MotorFalso::Fila{25, 60.5f, 89, 2.1f, 0},
                    MotorFalso::Fila{35, 60.5f, 110, 1.5f, 0}};
        m->ideal = 25;
        m->neutro = MotorFalso::Fila{16, 30.25f, 68, 0, 0};
        m->cc = 9.87f;
        m->ccn = 4.5f;
        return m;
    }
};

// The whole road on the shipped catalogue: a four-wire pre-assembled bundle
// in air; the grid shows the engine's own rows and selects the chosen one.
TEST_F(LvResultado, RealCalculationOnTheCatalogue) {
    Calculos::objCalculoBT = tcom::CreateObject(kClsCalcClassName);
    ASSERT_TRUE(Calculos::objCalculoBT);
    _Cls_Calc& c = *Calculos::objCalculoBT;
    haz_preensamblado::Entradas(c);
    c.put_I3AR(20);
    c.put_I9AR(5);
    c.put_TAMB(35);
    c.put_NCSL(2);
    Calculos::BT().intConductoresFaseBT = 2;

    Mostrar25();
    EXPECT_TRUE(grabador.mensajes.empty()) << grabador.textos().join(u'|').toStdString();
    QTableWidget* g = Grilla();
    ASSERT_TRUE(g);
    const int n = c.get_LengthCollection();
    ASSERT_GE(n, 1);
    ASSERT_EQ(g->columnCount(), 7);
    EXPECT_EQ(g->rowCount(), n + (c.get_SeccionNeutro() ? 2 : 0));
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(i);
        const auto r = static_cast<std::int16_t>(i);
        EXPECT_EQ(Celda(g, i - 1, 1), General::Texto_Numero(c.get_ItemCollectionSecciones(r, 1)));
        EXPECT_EQ(Celda(g, i - 1, 2),
                  General::Formatear(c.get_ItemCollectionSecciones(r, 2), QStringLiteral("######0.00")));
        // Two conductors per phase: twice the admissible current of one.
        EXPECT_EQ(Celda(g, i - 1, 3),
                  General::Formatear(c.get_ItemCollectionSecciones(r, 3) * 2.0f, QStringLiteral("######0.00")));
        EXPECT_EQ(Celda(g, i - 1, 4),
                  General::Formatear(c.get_ItemCollectionSecciones(r, 4), QStringLiteral("######0.00000")));
        EXPECT_EQ(Celda(g, i - 1, 6), General::Formatear(c.get_CortoCircuito(), QStringLiteral("######0.00")));
    }
    const QString ideal = General::Texto_Numero(c.get_SeccionIdeal());
    ASSERT_GE(g->currentRow(), 0);
    EXPECT_EQ(Celda(g, g->currentRow(), 1), ideal);
    EXPECT_EQ(Control<QLabel>(QStringLiteral("Label1"))->text(), ideal);
    // Two conductors per phase: the caption says so.
    EXPECT_EQ(Control<QGroupBox>(QStringLiteral("FramSeccion"))->title(),
              QStringLiteral("Sección Obtenida por ") + QString::fromStdString(c.get_ResultadoSeccion()) +
                  QStringLiteral(" (2 conductores por fase)"));
    // The price of the chosen section as the catalogue holds it.
    const auto precios = lvr::Precios(QStringLiteral("PEE3X"), c.get_SeccionIdeal());
    ASSERT_EQ(precios.size(), 1u);
    EXPECT_EQ(Control<QLineEdit>(QStringLiteral("Text1"))->text(), General::Texto_Numero(precios[0]));
    // Remarks without carriage returns: the engine's paragraphs in order,
    // one blank between them.
    const QString obs = QString::fromStdString(c.get_ObservacionesAdicionales());
    ASSERT_TRUE(obs.contains(u'\r'));
    EXPECT_EQ(Control<QPlainTextEdit>(QStringLiteral("LblObservaciones"))->toPlainText(),
              obs.split(u'\r', Qt::SkipEmptyParts).join(u' '));
    EXPECT_FALSE(Control<QPlainTextEdit>(QStringLiteral("LblObservaciones"))->toPlainText().contains(u'\r'));
    EXPECT_TRUE(Control<BotonImagen>(QStringLiteral("imgSiguiente"))->isEnabled());
}

// IEC 60364-4-43 (433.1), In <= Iz: 30 A in conduit (KLDQ3C, PVC, B2) at 40
// degrees behind a 63 A breaker whose faults (6 kA, 50 ms) ask for 16 mm2:
// Iz = 62 x 0.87 = 53.94 A. The remarks open with the engine's warning; the
// section stays the one the criteria chose.
TEST_F(LvResultado, AProtectionAboveTheAdmissibleCurrentOpensTheRemarks) {
    // The engine as the program creates it: the user's decimal separator.
    ASSERT_TRUE(General::Nuevo_Motor_BT());
    _Cls_Calc& c = *Calculos::objCalculoBT;
    c.put_TipoCalculo(SEC_46), c.put_Cable("KLDQ3C"), c.put_Alimentacion(CA3C), c.put_TipoInstalacion(II);
    c.put_Utilizacion("A"), c.put_UA(380), c.put_FP(85), c.put_I(30), c.put_IEAR(30), c.put_TAMB(40);
    c.put_LCON(10), c.put_DUL(5), c.put_ICC(6), c.put_ICCN(6), c.put_TPRO(50), c.put_PRIN(63);
    Calculos::BT().strCableBT = QStringLiteral("KLDQ3C");

    Mostrar25();
    EXPECT_TRUE(grabador.mensajes.empty()) << grabador.textos().join(u'|').toStdString();
    EXPECT_EQ(Control<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("16"));
    QTableWidget* g = Grilla();
    ASSERT_TRUE(g);
    EXPECT_EQ(Celda(g, g->currentRow(), 3), QStringLiteral("53,94"));
    const QString obs = Control<QPlainTextEdit>(QStringLiteral("LblObservaciones"))->toPlainText();
    EXPECT_TRUE(obs.startsWith(QStringLiteral(
        "La capacidad de la protección aguas arriba (63 A) es mayor que la corriente admisible corregida de la "
        "sección obtenida (53,94 A): el conductor no queda protegido contra sobrecargas, ya que la corriente "
        "nominal de la protección no debe superar la corriente admisible del conductor (In ≤ Iz). Corresponde "
        "utilizar una protección de menor capacidad o una sección mayor. Para la determinación")))
        << obs.toStdString();
}

// Catalogue rows of the cable without their resistance: the drop cannot be
// worked out, a run-time error the engine announces in its own box before it
// ends the method with code 1002. The screen adds no box of its own: one
// failure, one box. The step does not stay.
TEST_F(LvResultado, AFailureTheEngineAnnouncedIsNotRepeated) {
    testsupport::CatalogoEditable catalogo;
    ASSERT_TRUE(catalogo.Sql("UPDATE CORRIENTES_ADMISIBLES_NEW SET Resistencia = NULL WHERE IdCable = 'KLDQ3C'"));
    ASSERT_TRUE(General::Nuevo_Motor_BT());
    _Cls_Calc& c = *Calculos::objCalculoBT;
    c.put_TipoCalculo(SEC_46), c.put_Cable("KLDQ3C"), c.put_Alimentacion(CA3C), c.put_TipoInstalacion(II);
    c.put_Utilizacion("A"), c.put_UA(380), c.put_FP(85), c.put_I(30), c.put_IEAR(30), c.put_TAMB(40);
    c.put_LCON(10), c.put_DUL(5);
    Calculos::BT().strCableBT = QStringLiteral("KLDQ3C");

    EXPECT_EQ(Mostrar25(), nullptr);
    EXPECT_EQ(grabador.textos(),
              QStringList{QStringLiteral("Ha ocurrido el siguiente Error:\r\"Uso no válido de Null\".")});
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(asistente::Cargada(k25), nullptr);
}

TEST_F(LvResultado, NeighbourRowsNeutralAndMasks) {
    MotorFalso* m = Tres_Secciones();
    Calculos::BT().intConductoresNeutroBT = 2;
    m->observaciones = "Primera.\rSegunda.\rTercera.";
    Mostrar25();
    QTableWidget* g = Grilla();
    ASSERT_EQ(g->rowCount(), 5);
    EXPECT_EQ(Celda(g, 0, 1), QStringLiteral("16"));
    EXPECT_EQ(Celda(g, 0, 4), QStringLiteral("3,12346"));
    EXPECT_EQ(Celda(g, 1, 3), QStringLiteral("89,00"));
    EXPECT_EQ(Celda(g, 1, 6), QStringLiteral("9,87"));
    EXPECT_EQ(g->currentRow(), 1);
    // The blank line, then the neutral with its own count and short circuit.
    EXPECT_EQ(Celda(g, 3, 1), QString());
    EXPECT_EQ(Celda(g, 4, 1), QStringLiteral("16"));
    EXPECT_EQ(Celda(g, 4, 2), QStringLiteral("30,25"));
    EXPECT_EQ(Celda(g, 4, 3), QStringLiteral("136,00"));
    EXPECT_EQ(Celda(g, 4, 6), QStringLiteral("4,50"));
    // Not computed, so not shown as 0: the start drop without a motor and
    // the neutral's drops.
    for (int r : {0, 1, 2}) EXPECT_EQ(Celda(g, r, 5), QStringLiteral("—")) << r;
    EXPECT_EQ(Celda(g, 4, 4), QStringLiteral("—"));
    EXPECT_EQ(Celda(g, 4, 5), QStringLiteral("—"));
    EXPECT_EQ(Control<QPlainTextEdit>(QStringLiteral("LblObservaciones"))->toPlainText(),
              QStringLiteral("Primera. Segunda. Tercera."));
    // The start-drop check follows the load screen's motor tick.
    ASSERT_EQ(m->motorElectrico.size(), 1u);
    EXPECT_EQ(m->motorElectrico[0], NO);
}

// With the load screen's motor tick the start drops were computed: each row
// shows its own with two decimals (1,254 % reads 1,25); the neutral's drops
// are still not computed.
TEST_F(LvResultado, WithAMotorTheStartDropOfEachRow) {
    MotorFalso* m = Tres_Secciones();
    m->filas[0][4] = 1.254f;
    m->filas[1][4] = 0.8f;
    m->filas[2][4] = 0;
    General::BT().bolCargaMotorBT = true;
    Mostrar25();
    QTableWidget* g = Grilla();
    ASSERT_EQ(g->rowCount(), 5);
    EXPECT_EQ((QStringList{Celda(g, 0, 5), Celda(g, 1, 5), Celda(g, 2, 5)}), (QStringList{"1,25", "0,80", "0,00"}));
    EXPECT_EQ(Celda(g, 4, 4), QStringLiteral("—"));
    EXPECT_EQ(Celda(g, 4, 5), QStringLiteral("—"));
    ASSERT_EQ(m->motorElectrico.size(), 1u);
    EXPECT_EQ(m->motorElectrico[0], SI);
}

// A simplified calculation verifies no short circuit: the CºCº column reads
// "—" on every section row and on the neutral's, not 0,00; the drops it
// checked keep their figures. A complete one shows the engine's sections.
TEST_F(LvResultado, SimplificadoSinColumnaDeCortoCircuito) {
    for (const bool simplificado : {true, false}) {
        SCOPED_TRACE(simplificado ? "simplificado" : "completo");
        MotorFalso* m = Tres_Secciones();
        if (simplificado) m->cc = m->ccn = 0;
        Calculos::BT().strNumeroCalculoBT = QStringLiteral("4.6");
        Calculos::BT().strAlimentacionBT = QStringLiteral("CA4C");
        General::BT().bolCalculoSimplificadoBT = simplificado;
        Mostrar25();
        QTableWidget* g = Grilla();
        ASSERT_EQ(g->rowCount(), 5);
        const QStringList cc{Celda(g, 0, 6), Celda(g, 1, 6), Celda(g, 2, 6), Celda(g, 4, 6)};
        EXPECT_EQ(cc, simplificado ? (QStringList{"—", "—", "—", "—"}) : (QStringList{"9,87", "9,87", "9,87", "4,50"}));
        EXPECT_EQ(Celda(g, 0, 4), QStringLiteral("3,12346"));
        asistente::Descargar(Actual());
        lvr::Procesar_Borrados();
    }
}

// The remarks run on as one text: a break between two words becomes one
// blank, so neither "línea.Por" nor "Categoría IIEstos" is glued.
TEST(ObservacionesSeguidas, ABreakBetweenWordsIsABlank) {
    const std::pair<const char*, const char*> casos[] = {
        {"", ""},
        {"Sin rupturas.", "Sin rupturas."},
        {"Primera.\rSegunda.", "Primera. Segunda."},
        // A paragraph break (two carriage returns) is still one blank.
        {"según categoría de la línea.\r\rPor tratarse", "según categoría de la línea. Por tratarse"},
        {"línea.\r\r\r\rPor", "línea. Por"},
        {"aislación Categoría II\rEstos conductores", "aislación Categoría II Estos conductores"},
        // At either end nothing is left; next to a blank no second blank.
        {"\rLas condiciones son:\r\r", "Las condiciones son:"},
        {"tenido en cuenta \rlas corrientes", "tenido en cuenta las corrientes"},
        {"son:\r - Viento", "son: - Viento"},
        // A line feed keeps its line; the carriage return beside it goes.
        {"Primera.\r\nSegunda.\n\rTercera.", "Primera.\nSegunda.\nTercera."},
        {"\r", ""},
        {"\r\r\r", ""},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(Observaciones_Seguidas(QString::fromUtf8(texto)), QString::fromUtf8(esperado)) << texto;
}

// The caption names the criterion and, with conductors in parallel, how many
// make a phase; one conductor adds nothing.
TEST_F(LvResultado, CaptionWithTheConductorsPerPhase) {
    const std::pair<int, const char*> casos[] = {{1, "Sección Obtenida por Caída de Tensión"},
                                                 {2, "Sección Obtenida por Caída de Tensión (2 conductores por fase)"},
                                                 {4, "Sección Obtenida por Caída de Tensión (4 conductores por fase)"}};
    for (const auto& [fase, titulo] : casos) {
        SCOPED_TRACE(fase);
        MotorFalso* m = Tres_Secciones();
        m->resultado = "Caída de Tensión";
        Calculos::BT().intConductoresFaseBT = static_cast<qint16>(fase);
        Mostrar25();
        EXPECT_EQ(Control<QGroupBox>(QStringLiteral("FramSeccion"))->title(), QString::fromUtf8(titulo));
        asistente::Descargar(Actual());
        lvr::Procesar_Borrados();
    }
}

TEST_F(LvResultado, IdealAtTheEndsAndWithoutNeutral) {
    struct Caso {
        float ideal;
        int fila;
    };
    for (const Caso caso : {Caso{16, 0}, Caso{35, 2}}) {
        SCOPED_TRACE(caso.ideal);
        MotorFalso* m = Tres_Secciones();
        m->neutro.reset();
        m->ideal = caso.ideal;
        General::BT().bolCargaMotorBT = true;
        Mostrar25();
        QTableWidget* g = Grilla();
        EXPECT_EQ(g->rowCount(), 3);
        EXPECT_EQ(g->currentRow(), caso.fila);
        EXPECT_EQ(m->motorElectrico, std::vector<std::int32_t>{SI});
        asistente::Descargar(Actual());
        lvr::Procesar_Borrados();
    }
}

// A failed calculation is told once, in the engine's words, and the step
// does not stay, whichever way it is reached: going forward it unloads itself
// (the conditions step that moved on comes back); going back from a later
// step (prices at step 5 of the breadcrumb), the wizard goes on back to the
// conditions step, two steps before the prices: step 3.
TEST_F(LvResultado, AnEngineErrorDoesNotLeaveTheStep) {
    MotorFalso* m = Tres_Secciones();
    m->error = "No existe una sección que cumpla las condiciones.\rRevise los datos.";
    EXPECT_EQ(Mostrar25(), nullptr);
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto, QString::fromStdString(m->error));
    EXPECT_EQ(grabador.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(grabador.mensajes[0].titulo, msg::kTitulo);
    EXPECT_EQ(asistente::Cargada(k25), nullptr);
    EXPECT_EQ(m->calculos, 1);

    grabador.mensajes.clear();
    General::BT().intPasoBT = 5;
    General::BT().strDireccionBT = General::kRetroceder;
    asistente::Objeto_Pantalla(k25).strfrmAnterior = QStringLiteral("frmBTPantalla19");
    EXPECT_EQ(asistente::Mostrar(k25), nullptr);
    EXPECT_EQ(grabador.textos(), QStringList{QString::fromStdString(m->error)});
    EXPECT_EQ(m->calculos, 2);
    EXPECT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla19"));
    EXPECT_EQ(General::BT().intPasoBT, 3);
    Clic("imgCancelar");
    EXPECT_EQ(Actual(), nullptr);
    EXPECT_FALSE(Calculos::objCalculoBT);
}

// Without an engine object nothing is computed: the step does not stay
// either, and going back it leads on to the conditions.
TEST_F(LvResultado, WithoutAnEngineObjectItDoesNotStay) {
    Calculos::objCalculoBT.reset();
    EXPECT_EQ(Mostrar25(), nullptr);
    EXPECT_EQ(asistente::Cargada(k25), nullptr);
    General::BT().strDireccionBT = General::kRetroceder;
    asistente::Mostrar(k25);
    EXPECT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla19"));
}

TEST_F(LvResultado, TheSectionPriceIsReadAndWrittenInAllItsRows) {
    testsupport::CarpetaTemporal tmp({"Cables.db"});
    Tres_Secciones();
    const auto antes = lvr::Precios(QStringLiteral("PEE3X"), 25);
    ASSERT_EQ(antes.size(), 1u);
    const auto otra = lvr::Precios(QStringLiteral("PEE3X"), 35);
    Mostrar25();
    auto* texto = Control<QLineEdit>(QStringLiteral("Text1"));
    EXPECT_EQ(texto->text(), General::Texto_Numero(antes[0]));

    // The same price: told so, nothing written.
    texto->setText(General::Formatear(antes[0], QStringLiteral("###0.00")));
    Clic("imgActualizar");
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto,
              QStringLiteral("El precio ingresado para la sección en el campo Precio sección es\n\rel mismo que el de "
                             "la base de datos. No se realizarán cambios."));
    // Another price goes to every row of the cable and section.
    texto->setText(QStringLiteral("12,5"));
    Clic("imgActualizar");
    EXPECT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(lvr::Precios(QStringLiteral("PEE3X"), 25), std::vector<double>{12.5});
    // Another section keeps its price.
    EXPECT_EQ(lvr::Precios(QStringLiteral("PEE3X"), 35), otra);
    // An empty box asks for a price.
    texto->clear();
    Clic("imgActualizar");
    ASSERT_EQ(grabador.mensajes.size(), 2u);
    EXPECT_EQ(grabador.mensajes[1].texto,
              QStringLiteral("Ingrese un precio para la sección seleccionada en el campo Precio sección."));
    EXPECT_EQ(grabador.mensajes[1].icono, msg::Icono::Critico);
    EXPECT_EQ(grabador.mensajes[1].titulo, QStringLiteral("MoltrenTarvix2"));  // no title of its own
    // Moving with the keyboard chooses the row: its section and price.
    Grilla()->setCurrentCell(2, 1);
    EXPECT_EQ(Control<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("35"));
    const auto p35 = lvr::Precios(QStringLiteral("PEE3X"), 35);
    ASSERT_EQ(p35.size(), 1u);
    EXPECT_EQ(texto->text(), General::Texto_Numero(p35[0]));
}

TEST_F(LvResultado, BlankLineAndTheQuestionOfSiguiente) {
    testsupport::CarpetaTemporal tmp({"Cables.db"});
    Tres_Secciones();
    Mostrar25();
    // The blank line empties the section and the price; Actualizar writes nothing.
    Grilla()->setCurrentCell(3, 1);
    EXPECT_TRUE(Control<QLabel>(QStringLiteral("Label1"))->text().isEmpty());
    auto* texto = Control<QLineEdit>(QStringLiteral("Text1"));
    EXPECT_TRUE(texto->text().isEmpty());
    texto->setText(QStringLiteral("7"));
    Clic("imgActualizar");
    EXPECT_TRUE(grabador.mensajes.empty());
    texto->clear();
    // Siguiente asks: Yes stays, No goes on.
    grabador.respuestas = {msg::Respuesta::Si};
    Clic("imgSiguiente");
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto,
              QStringLiteral("¿Desea ingresar un precio por metro para alguna de las secciones calculadas?"));
    EXPECT_EQ(grabador.mensajes[0].botones, msg::Botones::SiNo);
    EXPECT_EQ(grabador.mensajes[0].icono, msg::Icono::Pregunta);
    EXPECT_EQ(grabador.mensajes[0].titulo, QStringLiteral("MoltrenTarvix2"));
    EXPECT_EQ(grabador.mensajes[0].predeterminada, msg::Respuesta::Si);
    EXPECT_EQ(Nombre_Actual(), k25);
    grabador.respuestas = {msg::Respuesta::No};
    Clic("imgSiguiente");
    EXPECT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantallaPreciosCables"));
    EXPECT_EQ(asistente::Objeto_Pantalla(QStringLiteral("frmBTPantallaPreciosCables")).strfrmAnterior, k25);
    EXPECT_EQ(asistente::Objeto_Pantalla(QStringLiteral("frmBTPantallaPreciosCables")).strfrmSiguiente,
              QStringLiteral("frmBTPantalla26"));
}

// The price the user is asked for: a price equal to the stored one is
// refused and its box takes the focus again, its text selected; Sí to the
// question of Siguiente puts the focus in the empty price box.
TEST_F(LvResultado, TheAskedPriceHasTheFocus) {
    testsupport::CarpetaTemporal tmp({"Cables.db"});
    Tres_Secciones();
    Mostrar25();
    auto* texto = Control<QLineEdit>(QStringLiteral("Text1"));
    auto* actualizar = Control<QWidget>(QStringLiteral("imgActualizar"));
    foco::Esperar_En(actualizar);
    const QString mismo = texto->text();
    ASSERT_FALSE(mismo.isEmpty());
    foco::Pulsar(actualizar);
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_TRUE(grabador.mensajes[0].texto.startsWith(QStringLiteral("El precio ingresado")));
    EXPECT_TRUE(foco::Enfocado(texto));

    Grilla()->setCurrentCell(3, 1);  // the blank line: no price
    ASSERT_TRUE(texto->text().isEmpty());
    grabador.mensajes.clear();
    grabador.respuestas = {msg::Respuesta::Si};
    foco::Pulsar(Control<QWidget>(QStringLiteral("imgSiguiente")));
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(Nombre_Actual(), k25);
    EXPECT_TRUE(foco::Enfocado(texto));
}

TEST_F(LvResultado, PriceBoxOnEnterAndLeave) {
    Tres_Secciones();
    Mostrar25();
    auto* texto = Control<QLineEdit>(QStringLiteral("Text1"));
    const auto foco = [texto](QEvent::Type tipo) {
        QFocusEvent e(tipo, Qt::TabFocusReason);
        QApplication::sendEvent(texto, &e);
        return texto->text();
    };
    struct Caso {
        const char* texto;
        const char* alEntrar;
        const char* alSalir;
    };
    // An emptied box stays empty on leaving: Actualizar then asks for a price.
    for (const Caso& caso : {Caso{"12,5", "12,50", "12,50"}, Caso{"", "", ""}, Caso{"7", "7,00", "7,00"}}) {
        SCOPED_TRACE(caso.texto);
        texto->setText(QString::fromLatin1(caso.texto));
        EXPECT_EQ(foco(QEvent::FocusIn), QString::fromLatin1(caso.alEntrar));
        texto->setText(QString::fromLatin1(caso.texto));
        EXPECT_EQ(foco(QEvent::FocusOut), QString::fromLatin1(caso.alSalir));
    }
}

TEST_F(LvResultado, RoutesOfSiguiente) {
    testsupport::CarpetaTemporal tmp({"Cables.db"});
    struct Caso {
        const char* siguiente;
        const char* suSiguiente;
    };
    for (const Caso caso : {Caso{"frmBTPantalla23", "frmBTPantallaPreciosCables"},
                            Caso{"frmBTPantallaPreciosCables", "frmBTPantalla26"}}) {
        SCOPED_TRACE(caso.siguiente);
        Tres_Secciones();
        const QString destino = QString::fromLatin1(caso.siguiente);
        if (!asistente::Existe_Pantalla(destino)) continue;  // built by another step
        Mostrar25(destino);
        Clic("imgSiguiente");
        EXPECT_EQ(Nombre_Actual(), destino);
        EXPECT_EQ(asistente::Objeto_Pantalla(destino).strfrmSiguiente, QString::fromLatin1(caso.suSiguiente));
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT)) asistente::Descargar(p);
        lvr::Procesar_Borrados();
    }
    // An unknown name: the message, and the step stays.
    Tres_Secciones();
    Mostrar25(QStringLiteral("frmNada"));
    Clic("imgSiguiente");
    EXPECT_EQ(Nombre_Actual(), k25);
    ASSERT_FALSE(grabador.textos().isEmpty());
    EXPECT_EQ(grabador.textos().last(), asistente::kErrorPantalla);
}

// --- admissible voltage-drop dialog ----------------------------------------------------------

class LvCaida : public lvr::Pasos {
protected:
    PantallaAsistente* Abrir(const char* desde = "Tipo1") {
        FrmBTPantallaCaidaTensionAdmisible::strDesde() = QString::fromLatin1(desde);
        dialogo = asistente::Mostrar(kCaida);
        return dialogo;
    }
    QLineEdit* Texto(const char* n) { return Control<QLineEdit>(QString::fromLatin1(n), dialogo); }
    void Aceptar() { Clic("imgAceptar", dialogo); }
    bool Abierto() const { return asistente::Cargada(kCaida) != nullptr; }
    PantallaAsistente* dialogo = nullptr;
};

TEST_F(LvCaida, AbrirMarksTheScreenThatOpensIt) {
    Falso();
    Abrir("Tipo2");
    // Opening gives no drops yet: Aceptar marks the opener's.
    EXPECT_FALSE(General::BT().bolCaidaTensionTipo2BT);
    EXPECT_FALSE(General::BT().bolCaidaTensionTipo1BT);
    auto* g = Control<QTableWidget>(QStringLiteral("mfgCaidas"), dialogo);
    ASSERT_EQ(g->rowCount(), 5);
    EXPECT_EQ(Celda(g, 4, 1), QStringLiteral("En la línea de circuito durante el transitorio de arranque"));
    EXPECT_EQ(Celda(g, 4, 3), QStringLiteral("13,00%"));
    // Not a motor: the start box is off and blank.
    EXPECT_FALSE(Texto("Text2")->isEnabled());
    EXPECT_TRUE(Texto("Text1")->text().isEmpty());
}

// The table of drops shows a focus mark while it has the focus.
TEST_F(LvCaida, TheGridShowsTheFocus) {
    Falso();
    Abrir("Tipo1");
    auto* g = Control<QTableWidget>(QStringLiteral("mfgCaidas"), dialogo);
    ASSERT_NE(g, nullptr);
    QWidget* ventana = g->window();
    ventana->activateWindow();
    QApplication::setActiveWindow(ventana);
    Texto("Text1")->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    // The table's left edge, where its frame is drawn.
    const auto borde = [g] { return g->grab().toImage().copy(0, 0, 1, g->height()); };
    const QImage sinFoco = borde();
    g->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(g->hasFocus());
    EXPECT_NE(borde(), sinFoco);
}

// The dialog is modal to the step that opened it: what is typed counts only
// when accepted, the step's Siguiente does nothing while it is open, closing
// it unaccepted leaves the drops accepted before, and it goes with its step.
TEST_F(LvCaida, TheStepWaitsForTheDialogAndCountsOnlyWhatWasAccepted) {
    Falso();
    PantallaAsistente* paso =
        Mostrar(k25, QStringLiteral("frmBTPantalla19"), QStringLiteral("frmBTPantallaPreciosCables"));
    ASSERT_NE(paso, nullptr);
    const auto abrir_y_escribir = [&](const char* caida) {
        Abrir("Tipo1");
        Texto("Text1")->setText(QString::fromLatin1(caida));
    };

    abrir_y_escribir("2");
    EXPECT_FALSE(paso->isEnabled());
    Aceptar();
    EXPECT_FALSE(Abierto());
    EXPECT_TRUE(paso->isEnabled());
    EXPECT_TRUE(General::BT().bolCaidaTensionTipo1BT);
    EXPECT_DOUBLE_EQ(Calculos::BT().dblCaidaTensionBT, 2);

    // 3 typed, not accepted: the step's Siguiente does nothing ...
    abrir_y_escribir("3");
    QTest::mouseClick(Control<QAbstractButton>(QStringLiteral("imgSiguiente"), paso), Qt::LeftButton);
    lvr::Procesar_Borrados();
    EXPECT_EQ(Nombre_Actual(), k25);
    EXPECT_TRUE(Abierto());
    // ... and closing the dialog leaves the 2 % accepted before.
    asistente::Descargar(dialogo);
    lvr::Procesar_Borrados();
    EXPECT_TRUE(paso->isEnabled());
    EXPECT_DOUBLE_EQ(Calculos::BT().dblCaidaTensionBT, 2);
    EXPECT_EQ(FrmBTPantallaCaidaTensionAdmisible::dblCaidaPermanente(), 2.0);
    Abrir("Tipo1");
    EXPECT_EQ(Texto("Text1")->text(), QStringLiteral("2,00"));

    // The step goes: the dialog goes with it, unaccepted.
    Texto("Text1")->setText(QStringLiteral("4"));
    asistente::Descargar(paso);
    lvr::Procesar_Borrados();
    EXPECT_FALSE(Abierto());
    EXPECT_DOUBLE_EQ(Calculos::BT().dblCaidaTensionBT, 2);
}

TEST_F(LvCaida, ChecksOfTheLimits) {
    General::BT().bolCargaMotorBT = true;
    struct Caso {
        const char* permanente;
        const char* arranque;
        QStringList mensajes;
    };
    const QString vacio1 = QStringLiteral("Ingrese el tramo de estudio para funcionamiento permanente.");
    const QString rango1 =
        QStringLiteral("El tramo de estudio para funcionamiento permanente debe ser un valor entre 0,1 y 5.");
    const QString vacio2 = QStringLiteral("Ingrese el tramo durante el transitorio de arranque del motor.");
    const QString rango2 =
        QStringLiteral("El tramo durante el transitorio de arranque del motor debe ser un valor entre 0,1 y 15.");
    const Caso casos[] = {
        {"0,1", "0,1", {}},
        {"5", "15", {}},
        {"0,09", "3", {rango1}},
        {"5,01", "3", {rango1}},
        {"3", "15,01", {rango2}},
        {"", "", {vacio1, vacio2}},
        {"6", "16", {rango1, rango2}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.permanente) + " / " + caso.arranque);
        MotorFalso* m = Falso();
        grabador.mensajes.clear();
        Abrir();
        Texto("Text1")->setText(QString::fromLatin1(caso.permanente));
        Texto("Text2")->setText(QString::fromLatin1(caso.arranque));
        Aceptar();
        if (caso.mensajes.isEmpty()) {
            EXPECT_TRUE(grabador.mensajes.empty());
            EXPECT_FALSE(Abierto());
            EXPECT_EQ(m->dul, static_cast<float>(General::Leer_Numero(QString::fromLatin1(caso.permanente))));
            EXPECT_EQ(m->duar, static_cast<float>(General::Leer_Numero(QString::fromLatin1(caso.arranque))));
            EXPECT_TRUE(Formularios::Pantalla(kCaida).bolVisitado);
        } else {
            ASSERT_EQ(grabador.mensajes.size(), 1u);
            QString esperado;
            for (const QString& t : caso.mensajes) esperado += t + QStringLiteral("\n\r");
            EXPECT_EQ(grabador.mensajes[0].texto, esperado);
            EXPECT_TRUE(Abierto());
            EXPECT_FALSE(m->dul.has_value());
            asistente::Descargar(dialogo);
            lvr::Procesar_Borrados();
        }
        Formularios::Pantalla(kCaida).bolVisitado = false;
    }
}

// After the refusal of Aceptar the focus goes to the first box the message
// names, with its text selected. Aceptar is pressed from the keyboard.
TEST_F(LvCaida, AfterTheRefusalTheFocusGoesToTheFirstBoxItNames) {
    General::BT().bolCargaMotorBT = true;
    struct Caso {
        const char* permanente;
        const char* arranque;
        const char* caja;
    };
    const Caso casos[] = {{"5,01", "3", "Text1"}, {"3", "15,01", "Text2"}, {"", "", "Text1"}, {"6", "16", "Text1"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.permanente) + " / " + c.arranque);
        Falso();
        Abrir();
        auto* aceptar = Control<QWidget>(QStringLiteral("imgAceptar"), dialogo);
        // The focus waits on Aceptar, so that no box is filled by leaving it.
        foco::Esperar_En(aceptar);
        Texto("Text1")->setText(QString::fromLatin1(c.permanente));
        Texto("Text2")->setText(QString::fromLatin1(c.arranque));
        grabador.mensajes.clear();
        foco::Pulsar(aceptar);
        EXPECT_EQ(grabador.mensajes.size(), 1u);
        ASSERT_TRUE(Abierto());
        EXPECT_TRUE(foco::Enfocado(Texto(c.caja)));
        asistente::Descargar(dialogo);
        lvr::Procesar_Borrados();
    }
}

TEST_F(LvCaida, WithoutAMotorTheStartIsNotSentAndReopensAccepted) {
    MotorFalso* m = Falso();
    Calculos::BT().dblCaidaTensionArranqueBT = 7;
    Abrir();
    Texto("Text1")->setText(QStringLiteral("3"));
    Aceptar();
    EXPECT_FALSE(Abierto());
    EXPECT_EQ(m->dul, 3.0f);
    EXPECT_FALSE(m->duar.has_value());
    EXPECT_EQ(Calculos::BT().dblCaidaTensionBT, 3.0);
    EXPECT_EQ(Calculos::BT().dblCaidaTensionArranqueBT, 7.0);
    // Opened again: the accepted value as leaving its box shows it.
    General::BT().bolCargaMotorBT = true;
    Abrir();
    EXPECT_EQ(Texto("Text1")->text(), QStringLiteral("3,00"));
    EXPECT_TRUE(Texto("Text2")->isEnabled());
}

TEST_F(LvCaida, ReopenedFromAProject) {
    testsupport::CarpetaTemporal tmp;
    ASSERT_TRUE(tmp.CrearBase("Proyectos.db",
                              "CREATE TABLE DatosPorCalculo (CalculoId INTEGER, FormularioId TEXT, DatoId TEXT, Valor "
                              "TEXT);"
                              "INSERT INTO DatosPorCalculo VALUES (4, 'frmBTPantallaCaidaTensionAdmisible', 'Text1', "
                              "'2,5');"
                              "INSERT INTO DatosPorCalculo VALUES (4, 'frmBTPantallaCaidaTensionAdmisible', 'Text2', "
                              "'12');"));
    Falso();
    General::BT().intCalculoIdBT = 4;
    auto& e = Formularios::Pantalla(kCaida);
    e.bolVisitado = true;
    e.bolCargarBD = true;
    // The load is no longer a motor: the saved start drop is not shown.
    Abrir();
    EXPECT_EQ(Texto("Text1")->text(), QStringLiteral("2,50"));
    EXPECT_TRUE(Texto("Text2")->text().isEmpty());
    Aceptar();
    EXPECT_FALSE(e.bolCargarBD);
    EXPECT_EQ(Calculos::BT().dblCaidaTensionBT, 2.5);
}

TEST_F(LvCaida, TheCalculationsEndClosesTheDialog) {
    Falso();
    Abrir();
    ASSERT_TRUE(Abierto());
    General::Finalizar_Calculo_BT();
    lvr::Procesar_Borrados();
    EXPECT_FALSE(Abierto());
}

}  // namespace
