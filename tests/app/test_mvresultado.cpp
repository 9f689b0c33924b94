// The medium-voltage closing steps: the section result computed by the
// engine on the shipped catalogue, the cable prices, the data report and the
// final screen.
#include "test_mvcondiciones_comun.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include "frmprintpreview.h"
#include "impresion.h"
#include "notices.h"
#include "test_foco_comun.h"

namespace {

using mvc::PantallasMT;

const QString kSeccion = QStringLiteral("frmMTPantallaCalculoSeccion");
const QString kPrecios = QStringLiteral("frmMTPantalla12");
const QString kInforme = QStringLiteral("frmMTPantalla13");
const QString kFinal = QStringLiteral("frmMTPantallaResultado");
const std::string kCable = "BR13CI";

class ResultadoMT : public PantallasMT {
protected:
    void TearDown() override {
        if (FrmPrintPreview* w = FrmPrintPreview::Instancia()) delete w;
        PantallasMT::TearDown();
    }

    // Aerial three-phase 13.2 kV circuit, calculation 21.1, as the earlier
    // screens hand it to the engine and keep it.
    mvc::MotorGrabador* Circuito(double corriente = 120, double longitud = 800, int fase = 1,
                                 const std::string& cable = kCable) {
        mvc::MotorGrabador* m = Nuevo_Motor();
        m->put_TipoInstalacion(IA);
        m->put_Alimentacion(CA3C);
        m->put_Utilizacion("A");
        m->put_TipoCalculo(SEC_211);
        m->put_Cable(cable);
        m->put_UA(13200);
        m->put_SistemaNeutro(NIT);
        m->put_TipoProteccionAguasArriba(PRIA);
        m->put_PRIN(200);
        m->put_ICC(10);
        m->put_ICCN(5);
        m->put_TPRO(100);
        m->put_FP(85);
        m->put_I(static_cast<float>(corriente));
        m->put_IEAR(static_cast<float>(corriente));
        m->put_TAMB(40);
        m->put_SOL(NO);
        m->put_LCON(static_cast<float>(longitud));
        m->put_NCSL(static_cast<std::int16_t>(fase));
        m->put_NCSN(1);
        m->put_DUL(5);
        Metodo("21.1");
        auto& v = Calculos::MT();
        v.strCableMT = QString::fromStdString(cable);
        v.intConductoresFaseMT = static_cast<qint16>(fase);
        v.intConductoresNeutroMT = 1;
        v.dblTensionRedMT = 13200;
        v.strTipoProteccionMT = QStringLiteral("PRIA");
        v.dblCorrienteProteccionMT = 200;
        v.dblCapacidadRupturaMT = 25;
        v.dblIccTrifasicaMT = 10;
        v.dblIccMonofasicaMT = 5;
        v.dblTiempoProteccionMT = 100;
        v.dblCorrienteCorregidaMT = corriente;
        v.dblFactorPotenciaMT = 85;
        v.intTemperaturaAmbienteMT = 40;
        v.dblCaidaTensionMT = 5;
        v.dblLongitudMT = longitud;
        return m;
    }
    PantallaAsistente* Seccion() { return Mostrar(kSeccion, QStringLiteral("frmMTPantalla09"), kPrecios); }
    static QString Celda(QTableWidget* t, int fila, int col) {
        const QTableWidgetItem* it = t ? t->item(fila, col) : nullptr;
        return it ? it->text() : QStringLiteral("<none>");
    }
    double Precio_Catalogo(const std::string& cable, double seccion) {
        tdb::Connection c;
        EXPECT_TRUE(c.open(tmp.path() / "Cables.db", tdb::OpenMode::ReadOnly));
        tdb::Recordset rs;
        EXPECT_TRUE(c.query("SELECT DISTINCT PrXM FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = ? AND IdSeccion = ?",
                            {tdb::Value(cable), tdb::Value(seccion)}, rs));
        return rs.eof() ? -1 : rs.get("PrXM").toDouble();
    }
    static QString M(double v, const char* mascara) { return General::Formatear(v, QString::fromLatin1(mascara)); }
};

TEST_F(ResultadoMT, SectionResultListsTheEngineRowsWithTheIdealSelected) {
    for (int fase : {1, 2}) {
        SCOPED_TRACE(fase);
        mvc::MotorGrabador* m = Circuito(120, 800, fase);
        PantallaAsistente* p = Seccion();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();
        EXPECT_EQ(m->Ultimo("MotorElectrico"), "0");
        EXPECT_EQ(m->Ultimo("CalcularSecciones"), "0");
        auto* grilla = Control<QTableWidget>(p, QStringLiteral("mfgSecciones"));
        const int filas = m->get_LengthCollection();
        ASSERT_GE(filas, 1);
        EXPECT_FALSE(m->get_SeccionNeutro()) << "medium voltage computes no neutral";
        ASSERT_EQ(grilla->rowCount(), filas);
        // With two conductors per phase the caption says so: the grid's
        // sections are those of one conductor.
        EXPECT_EQ(Control<QGroupBox>(p, QStringLiteral("FramSeccion"))->title(),
                  QStringLiteral("Sección Obtenida por ") + QString::fromStdString(m->get_ResultadoSeccion()) +
                      (fase == 2 ? QStringLiteral(" (2 conductores por fase)") : QString()));
        int ideal = -1;
        for (int i = 1; i <= filas; ++i) {
            const auto r = static_cast<std::int16_t>(i);
            const float s = m->get_ItemCollectionSecciones(r, IT_SECCION_CE);
            if (s == m->get_SeccionIdeal()) ideal = i - 1;
            EXPECT_EQ(Celda(grilla, i - 1, 1), General::Texto_Numero(s));
            EXPECT_EQ(
                Celda(grilla, i - 1, 3),
                M(m->get_ItemCollectionSecciones(r, IT_CORRIENTE_ADMISIBLE) * static_cast<float>(fase), "######0.00"));
            EXPECT_EQ(Celda(grilla, i - 1, 4),
                      M(m->get_ItemCollectionSecciones(r, IT_CAIDA_TENSION_REGIMEN), "######0.00000"));
            EXPECT_EQ(Celda(grilla, i - 1, 6), M(m->get_CortoCircuito(), "######0.00"));
            // No motor: no start drop was computed.
            EXPECT_EQ(Celda(grilla, i - 1, 5), QStringLiteral("—"));
        }
        ASSERT_GE(ideal, 0);
        EXPECT_EQ(grilla->currentRow(), ideal);
        const QString seccion = Celda(grilla, ideal, 1);
        EXPECT_EQ(Control<QLabel>(p, QStringLiteral("Label1"))->text(), seccion);
        const double precio = Precio_Catalogo(kCable, m->get_SeccionIdeal());
        EXPECT_EQ(Caja(p, "Text1")->text(), General::Texto_Numero(std::round(precio * 100) / 100));
        asistente::Descargar(p);
        mvc::Procesar_Borrados();
    }
}

// A 33 kV aluminium single-core feeder in buried ducts, 200 A at 2.5 K.m/W
// and 20 degrees: the catalogue holds IEC 60502-2's in-duct ratings (B.3:
// 120 mm2 201 A), which three single-way ducts keep: 120 mm2. In one tube the
// cables carry 0.89 of them (150 mm2 221 x 0.89 = 197 A < 200): 185 mm2.
TEST_F(ResultadoMT, FeederInDuctsTakesTheStandardsSection) {
    struct Caso {
        std::int32_t modo;
        const char* seccion;
        const char* ca;
    };
    for (const Caso& k : {Caso{AE04_TRES_TUBOS, "120", "201,00"}, Caso{AE04_UN_TUBO, "185", "223,39"}}) {
        SCOPED_TRACE(k.seccion);
        mvc::MotorGrabador* m = Circuito(200, 500, 1, "OM33AI");
        m->put_TipoCalculo(SEC_216);
        m->put_TipoInstalacion(IE);
        m->put_Utilizacion("F");
        m->put_UA(33000);
        m->put_PRIN(0);
        m->put_TTER(20);
        m->put_RTER(250);
        m->put_TipoAgrupamiento(AE_03);
        m->put_AgrCables(1);
        m->put_AgrModoAE_03(AE03_EN_CONTACTO);
        m->put_AgrModoAE_04(k.modo);
        Metodo("21.6");
        Calculos::MT().dblTensionRedMT = 33000;
        PantallaAsistente* p = Seccion();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();
        auto* grilla = Control<QTableWidget>(p, QStringLiteral("mfgSecciones"));
        EXPECT_EQ(Control<QLabel>(p, QStringLiteral("Label1"))->text(), QString::fromLatin1(k.seccion));
        EXPECT_EQ(Celda(grilla, grilla->currentRow(), 3), QString::fromLatin1(k.ca));
        asistente::Descargar(p);
        mvc::Procesar_Borrados();
    }
}

// A 6.6 kV motor of 120 A on a Cu XLPE three-core cable in a gallery (BR6CI,
// 21.1, rated 15 degrees above the 30 given: 45 degrees, 0.87): 16 mm2
// 109 x 0.87 = 95 A, 25 mm2 142 x 0.87 = 124 A. Over 1.5 km at
// cos 0.85, 25 mm2 drops (0.9271 x 0.85 + 0.135 x 0.5268) x 1.732 x 120 x
// 1500 / 66000 = 4.06 % (limit 5 %); starting at 5 x 120 A it drops
// (0.9271 x 0.30 + 0.135 x 0.95) x 1.732 x 600 x 1500 / 66000 = 9.60 %, and
// 35 mm2 7.67 % (limit 8 %). The caption names the start; without the
// motor's tick the current's criterion stands on 25 mm2.
TEST_F(ResultadoMT, AMotorWhoseStartSetsTheSectionIsNamedInTheCaption) {
    for (bool motor : {true, false}) {
        SCOPED_TRACE(motor);
        mvc::MotorGrabador* m = Circuito(120, 1500, 1, "BR6CI");
        m->put_UA(6600);
        m->put_TAMB(30);
        m->put_VIAR(5);
        m->put_DUAR(8);
        Calculos::MT().dblTensionRedMT = 6600;
        Calculos::MT().intTemperaturaAmbienteMT = 30;
        General::MT().bolCargaMotorMT = motor;
        PantallaAsistente* p = Seccion();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();
        EXPECT_EQ(m->get_SeccionIdeal(), motor ? 35 : 25);
        EXPECT_EQ(Control<QGroupBox>(p, QStringLiteral("FramSeccion"))->title(),
                  motor ? QStringLiteral("Sección Obtenida por Caída de Tensión en el arranque")
                        : QStringLiteral("Sección Obtenida por Intensidad"));
        asistente::Descargar(p);
        mvc::Procesar_Borrados();
    }
}

// IEC 60364-4-43 (433.1), In <= Iz, on a 13.2 kV three-core armoured cable
// buried direct (OU13CI, 95 mm2 210 A) at 25 degrees (0.96), 1.0 K.m/W (1.18),
// 1 m deep (0.97): 200 A takes 95 mm2, Iz = 230.75 A, behind 250 A. The
// remarks open with the warning.
TEST_F(ResultadoMT, ProtectionAboveTheAdmissibleCurrentOpensTheRemarks) {
    mvc::MotorGrabador* m = Circuito(200, 500, 1, "OU13CI");
    // The user's decimal separator, as the program gives it to a new engine.
    m->SetDecimalSeparator(General::strSeparadorDecimal.toStdString());
    m->put_TipoCalculo(SEC_215);
    m->put_TipoInstalacion(IE);
    m->put_Utilizacion("E");
    m->put_SistemaNeutro(NTT);
    m->put_PRIN(250);
    m->put_TTER(25);
    m->put_RTER(100);
    m->put_ProfundidadEnterradoAgrupamiento(1.0f);
    m->put_CapacidadKVAgrupamiento(HASTA6_6);
    Metodo("21.5");
    PantallaAsistente* p = Seccion();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();
    EXPECT_EQ(Control<QLabel>(p, QStringLiteral("Label1"))->text(), QStringLiteral("95"));
    const QString caja = Control<QPlainTextEdit>(p, QStringLiteral("LblObservaciones"))->toPlainText();
    EXPECT_TRUE(caja.startsWith(QStringLiteral(
        "La capacidad de la protección aguas arriba (250 A) es mayor que la corriente admisible corregida de la "
        "sección obtenida (230,75 A): el conductor no queda protegido contra sobrecargas, ya que la corriente "
        "nominal de la protección no debe superar la corriente admisible del conductor (In ≤ Iz). Corresponde "
        "utilizar una protección de menor capacidad o una sección mayor. Para la determinación")))
        << caja.toStdString();
}

// An isolated-neutral 13.2 kV line on a cable whose code ends in "CI": the
// engine adds the category II advice after paragraph breaks, and the two
// lines of that advice are separated by one carriage return. The box runs
// them on with one blank at each break.
TEST_F(ResultadoMT, SectionResultRemarksRunOnWithOneBlankAtEachBreak) {
    mvc::MotorGrabador* m = Circuito();
    PantallaAsistente* p = Seccion();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();
    const QString motor = QString::fromStdString(m->get_ObservacionesAdicionales());
    ASSERT_TRUE(motor.contains(QRegularExpression(QStringLiteral("según datos disponibles\\.\r\r+Por tratarse"))));
    ASSERT_TRUE(motor.contains(QStringLiteral("Categoría II\rEstos conductores")));
    const QString caja = Control<QPlainTextEdit>(p, QStringLiteral("LblObservaciones"))->toPlainText();
    EXPECT_TRUE(caja.contains(QStringLiteral("según datos disponibles. Por tratarse de un sistema")))
        << caja.toStdString();
    EXPECT_TRUE(caja.contains(QStringLiteral("aislación Categoría II Estos conductores son"))) << caja.toStdString();
    EXPECT_FALSE(caja.contains(u'\r'));
    EXPECT_FALSE(caja.contains(QStringLiteral("  ")));
    EXPECT_TRUE(caja.endsWith(QStringLiteral("(para los de aluminio).")));
}

// A failed calculation is told in the engine's words and the step does not
// stay: going back from the prices it leads on to the conditions.
TEST_F(ResultadoMT, FailedCalculationShowsTheEngineTextAndLeavesTheStep) {
    Circuito(120, 800, 1, "");  // no cable
    EXPECT_EQ(Seccion(), nullptr);
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("No ha indicado el tipo de cable."));
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(asistente::Cargada(kSeccion), nullptr);

    g.mensajes.clear();
    General::MT().strDireccionMT = General::kRetroceder;
    EXPECT_EQ(asistente::Mostrar(kSeccion), nullptr);
    EXPECT_EQ(g.textos(), QStringList{QStringLiteral("No ha indicado el tipo de cable.")});
    EXPECT_NE(asistente::Cargada(QStringLiteral("frmMTPantalla09")), nullptr);
    EXPECT_EQ(asistente::Cargada(kSeccion), nullptr);
}

// The cable's catalogue rows without their resistance: the drop cannot be
// worked out, a run-time error the engine announces in its own box (then
// code 1002). The screen does not say it a second time.
TEST_F(ResultadoMT, AFailureTheEngineHasAnnouncedIsNotRepeated) {
    testsupport::CatalogoEditable catalogo;
    ASSERT_TRUE(
        catalogo.Sql("UPDATE CORRIENTES_ADMISIBLES_NEW SET Resistencia = NULL WHERE IdCable = '" + kCable + "'"));
    mvc::MotorGrabador* m = Circuito();
    // The engine's own boxes are the program's message boxes.
    m->SetNotifier([](const std::string& texto, const std::string& titulo, EngineMessageIcon) {
        msg::Mostrar(QString::fromStdString(texto), msg::Icono::Critico, QString::fromStdString(titulo));
    });
    EXPECT_EQ(Seccion(), nullptr);
    EXPECT_EQ(g.textos(), QStringList{QStringLiteral("Ha ocurrido el siguiente Error:\r\"Uso no válido de Null\".")});
    EXPECT_EQ(asistente::Cargada(kSeccion), nullptr);
}

TEST_F(ResultadoMT, SiguienteGoesToThePricesAndAnteriorBackComputesAgain) {
    mvc::MotorGrabador* m = Circuito();
    PantallaAsistente* p = Seccion();
    Clic(p, "imgSiguiente");
    PantallaAsistente* precios = Cargada("frmMTPantalla12");
    ASSERT_NE(precios, nullptr);
    EXPECT_EQ(asistente::Objeto_Pantalla(kPrecios).strfrmAnterior, kSeccion);
    EXPECT_EQ(asistente::Objeto_Pantalla(kPrecios).strfrmSiguiente, kInforme);
    EXPECT_EQ(General::MT().intPasoMT, 2);
    m->Olvidar();
    Clic(precios, "imgAnterior");
    EXPECT_NE(Cargada("frmMTPantallaCalculoSeccion"), nullptr);
    EXPECT_EQ(m->Veces("CalcularSecciones"), 1);
    EXPECT_EQ(General::MT().intPasoMT, 1);
}

// Sí to the question of Siguiente (an empty price box) keeps the step and
// puts the focus in the price box. Siguiente is pressed from the keyboard.
TEST_F(ResultadoMT, YesToThePriceQuestionPutsTheFocusInThePriceBox) {
    Circuito();
    PantallaAsistente* p = Seccion();
    ASSERT_NE(p, nullptr);
    auto* siguiente = Control<QWidget>(p, QStringLiteral("imgSiguiente"));
    foco::Esperar_En(siguiente);
    Caja(p, "Text1")->clear();
    g.mensajes.clear();
    g.respuestas = {msg::Respuesta::Si};
    foco::Pulsar(siguiente);
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto,
              QStringLiteral("¿Desea ingresar un precio por metro para alguna de las secciones calculadas?"));
    EXPECT_EQ(Cargada("frmMTPantallaCalculoSeccion"), p);
    EXPECT_TRUE(foco::Enfocado(Caja(p, "Text1")));
}

TEST_F(ResultadoMT, PricesListTheCableAndWriteTheCurrentRow) {
    Circuito();
    PantallaAsistente* p = Mostrar(kPrecios, kSeccion, kInforme);
    ASSERT_NE(p, nullptr);
    auto* grilla = Control<QTableWidget>(p, QStringLiteral("mfgPreciosCables"));
    ASSERT_GT(grilla->rowCount(), 1);
    EXPECT_EQ(Celda(grilla, 0, 1), QString::fromStdString(kCable));
    EXPECT_NE(p->findChild<QLabel*>(QStringLiteral("Label2")), nullptr);
    // The second row by keyboard, then a new price.
    grilla->setCurrentCell(1, 1);
    const double seccion = General::Leer_Numero(Celda(grilla, 1, 3));
    Caja(p, "Text1")->setText(QStringLiteral("77,5"));
    Clic(p, "imgActualizar");
    EXPECT_DOUBLE_EQ(Precio_Catalogo(kCable, seccion), 77.5);
    EXPECT_EQ(Celda(grilla, 1, 4), QStringLiteral("77,5"));
    EXPECT_TRUE(Caja(p, "Text1")->text().isEmpty()) << "the box is emptied after a written price";
    g.mensajes.clear();
    Clic(p, "imgActualizar");
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Ingrese el precio por metro del cable."));
    EXPECT_EQ(g.mensajes[0].titulo, QStringLiteral("MoltrenTarvix2"));  // the application's title
    Clic(p, "imgSiguiente");
    EXPECT_NE(Cargada("frmMTPantalla13"), nullptr);
    EXPECT_EQ(asistente::Objeto_Pantalla(kInforme).strfrmSiguiente, kFinal);
}

TEST_F(ResultadoMT, DataReportShowsTheInputsAndTheChosenSection) {
    struct Caso {
        const char* numero;
        bool motor;
        QStringList etiquetas;
    };
    const QString cable = QStringLiteral("Tipo de conductor");
    const QString inst = QStringLiteral("Tipo de instalación");
    const QString caida = QStringLiteral("Caída de tensión admisible en régimen");
    const QString arranque = QStringLiteral("Caída de tensión admisible durante el transitorio de arranque");
    const QString largo = QStringLiteral("Longitud del condcutor");
    // The conductors per phase under the cable (no neutral is sized in
    // medium voltage); no wind row for a cable in air, as no screen of the
    // wizard asks for the wind, and no sun row, as no medium-voltage
    // calculation applies a solar factor.
    const QString fase = QStringLiteral("Conductores por fase");
    const Caso casos[] = {
        {"21.1", false, {cable, fase, inst, QStringLiteral("Temperatura ambiente"), caida, largo}},
        {"21.5",
         true,
         {cable, fase, inst, QStringLiteral("Temperatura del terreno"),
          QStringLiteral("Resistividad térmica del terreno"), caida, arranque, largo}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        // A small current: the ideal section is the cable's smallest, so it is
        // not the third row of the engine.
        mvc::MotorGrabador* m = Circuito(5, 10);
        m->CalcularSecciones(false);
        ASSERT_TRUE(m->get_DescripError().empty()) << m->get_DescripError();
        ASSERT_NE(m->get_ItemCollectionSecciones(3, IT_SECCION_CE), m->get_SeccionIdeal());
        Metodo(c.numero);
        General::MT().bolCargaMotorMT = c.motor;
        Calculos::MT().dblResistividadTerrenoMT = 120;
        Calculos::MT().dblCaidaTensionArranqueMT = 12.5;
        PantallaAsistente* p = Mostrar(kInforme, kPrecios, kFinal);
        ASSERT_NE(p, nullptr);
        auto* fuente = Control<QTableWidget>(p, QStringLiteral("mfgDatosFuente"));
        ASSERT_EQ(fuente->rowCount(), 8);
        EXPECT_EQ(Celda(fuente, 0, 3), QStringLiteral("CA3C"));
        EXPECT_EQ(Celda(fuente, 1, 3), QStringLiteral("13200"));
        auto* carga = Control<QTableWidget>(p, QStringLiteral("mfgDatosCarga"));
        EXPECT_EQ(Celda(carga, 1, 3), QStringLiteral("85,00"));
        EXPECT_EQ(Celda(carga, 2, 3), c.motor ? QStringLiteral("Si") : QStringLiteral("No"));
        auto* cond = Control<QTableWidget>(p, QStringLiteral("mfgDatosConductor"));
        QStringList etiquetas;
        for (int r = 0; r < cond->rowCount(); ++r) etiquetas << Celda(cond, r, 1);
        EXPECT_EQ(etiquetas, c.etiquetas);
        EXPECT_EQ(Celda(cond, 1, 3), QStringLiteral("1"));
        if (QString::fromLatin1(c.numero) == QLatin1String("21.5")) {
            EXPECT_EQ(Celda(cond, 4, 3), QStringLiteral("1,2"));
        }
        auto* sec = Control<QTableWidget>(p, QStringLiteral("mfgDatosSeccion"));
        // The chosen section's own row, and no neutral row: the line has no
        // neutral. Without a motor the start drop was not computed.
        ASSERT_EQ(sec->rowCount(), 1);
        EXPECT_EQ(Celda(sec, 0, 1), M(m->get_SeccionIdeal(), "######0.00")) << "the chosen section's own row";
        EXPECT_EQ(Celda(sec, 0, 5) == QStringLiteral("—"), !c.motor);
        asistente::Descargar(p);
        mvc::Procesar_Borrados();
    }
}

// A 21.4 line on insulators, 120 A over 2 km on ZF13CI, is sized without its
// drop: its screen asks for no admissible drop and no ambient, and the
// engine's rows carry a drop of 0 it never computed. The section grid reads
// "—" for CTR on every row (and CTA, with a motor); the data report "—" for
// the admissible drop and for the chosen section's drops, and 30 for the
// ambient, the catalogue ratings' own that the remark names; the printed
// report the same.
TEST_F(ResultadoMT, ALineOnInsulatorsStatesNoDropAndTheAmbientItsRemarkNames) {
    for (const bool motor : {false, true}) {
        SCOPED_TRACE(motor ? "motor" : "no motor");
        mvmotor::MotorGrabador* m = Circuito(120, 2000, 1, "ZF13CI");
        m->put_Utilizacion("D");
        m->put_TipoCalculo(SEC_214);
        m->put_DUL(0);
        m->put_TAMB(0);
        Metodo("21.4");
        General::MT().bolCargaMotorMT = motor;
        auto& v = Calculos::MT();
        v.intTemperaturaAmbienteMT = 0;
        v.dblCaidaTensionMT = 0;
        v.dblCaidaTensionArranqueMT = 0;
        PantallaAsistente* p = Seccion();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();
        const QString remark = Control<QPlainTextEdit>(p, QStringLiteral("LblObservaciones"))->toPlainText();
        EXPECT_TRUE(remark.contains(QStringLiteral("pero no se calcula la caída de tensión"))) << remark.toStdString();
        EXPECT_TRUE(remark.contains(QStringLiteral("temperatura ambiente de 30ºC"))) << remark.toStdString();
        auto* grilla = Control<QTableWidget>(p, QStringLiteral("mfgSecciones"));
        ASSERT_GE(grilla->rowCount(), 1);
        for (int r = 0; r < grilla->rowCount(); ++r) {
            EXPECT_EQ(Celda(grilla, r, 4), QStringLiteral("—")) << r;
            EXPECT_EQ(Celda(grilla, r, 5), QStringLiteral("—")) << r;
            // The short circuit is verified: its section, not a dash.
            EXPECT_EQ(Celda(grilla, r, 6), M(m->get_CortoCircuito(), "######0.00")) << r;
        }
        asistente::Descargar(p);
        mvc::Procesar_Borrados();

        p = Mostrar(kInforme, kPrecios, kFinal);
        ASSERT_NE(p, nullptr);
        auto* cond = Control<QTableWidget>(p, QStringLiteral("mfgDatosConductor"));
        QStringList filas;
        for (int r = 0; r < cond->rowCount(); ++r)
            filas << Celda(cond, r, 1) + QStringLiteral(": ") + Celda(cond, r, 3);
        QStringList esperadas{QStringLiteral("Tipo de conductor: ZF13CI"), QStringLiteral("Conductores por fase: 1"),
                              QStringLiteral("Tipo de instalación: IA"), QStringLiteral("Temperatura ambiente: 30"),
                              QStringLiteral("Caída de tensión admisible en régimen: —")};
        if (motor) esperadas << QStringLiteral("Caída de tensión admisible durante el transitorio de arranque: —");
        esperadas << QStringLiteral("Longitud del condcutor: 2000");
        EXPECT_EQ(filas, esperadas);
        auto* sec = Control<QTableWidget>(p, QStringLiteral("mfgDatosSeccion"));
        ASSERT_EQ(sec->rowCount(), 1);
        EXPECT_EQ(Celda(sec, 0, 1), M(m->get_SeccionIdeal(), "######0.00"));
        EXPECT_EQ(Celda(sec, 0, 4), QStringLiteral("—"));
        EXPECT_EQ(Celda(sec, 0, 5), QStringLiteral("—"));
        asistente::Descargar(p);
        mvc::Procesar_Borrados();

        const DatosInforme d = Tomar_Datos_Informe(QStringLiteral("MT"));
        EXPECT_EQ(d.intTemperaturaAmbiente, 30);
        EXPECT_FALSE(d.figuras.caidaRegimen);
        EXPECT_FALSE(d.figuras.caidaArranque);
    }
}

TEST_F(ResultadoMT, FinalScreenPrintsTheMediumVoltageReportAndEndsTheCalculation) {
    Circuito();
    Formularios::Pantalla(QStringLiteral("frmMTPantalla09")).bolVisitado = true;
    PantallaAsistente* p = Mostrar(kFinal, kInforme);
    ASSERT_NE(p, nullptr);
    Clic(p, "imgImprimir");
    FrmPrintPreview* w = FrmPrintPreview::Instancia();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Tag(), QStringLiteral("MT"));
    Clic(p, "imgSalir");
    EXPECT_EQ(Cargada("frmMTPantallaResultado"), nullptr);
    EXPECT_EQ(Calculos::objCalculoMT, nullptr);
    EXPECT_FALSE(Formularios::Pantalla(QStringLiteral("frmMTPantalla09")).bolVisitado);
    EXPECT_TRUE(mdi->Menu(QStringLiteral("mnuMedia"))->isEnabled());
    EXPECT_TRUE(mdi->Menu(QStringLiteral("mnuProyectosCalculos"))->isEnabled());
    EXPECT_EQ(FrmPrintPreview::Instancia(), nullptr) << "the preview goes with the result it showed";
}

// The preview drawn from the final screen goes whichever way the screen
// goes; a preview of the low-voltage report stays.
TEST_F(ResultadoMT, ThePreviewGoesWithTheFinalScreenAndOnlyItsOwn) {
    for (const char* boton : {"imgAnterior", "imgReiniciar", "imgSalir"}) {
        SCOPED_TRACE(boton);
        Circuito();
        PantallaAsistente* p = Mostrar(kFinal, kInforme);
        ASSERT_NE(p, nullptr);
        Clic(p, "imgImprimir");
        ASSERT_NE(FrmPrintPreview::Instancia(), nullptr);
        EXPECT_EQ(FrmPrintPreview::Instancia()->Tag(), QStringLiteral("MT"));
        Clic(p, boton);
        EXPECT_EQ(FrmPrintPreview::Instancia(), nullptr);
        for (PantallaAsistente* q : asistente::Cargadas(Formularios::Nivel::MT)) asistente::Descargar(q);
        mvc::Procesar_Borrados();
    }

    Circuito();
    PantallaAsistente* p = Mostrar(kFinal, kInforme);
    ASSERT_NE(p, nullptr);
    FrmPrintPreview* bt = FrmPrintPreview::Abrir_Vista_Previa(QStringLiteral("BT"));
    ASSERT_NE(bt, nullptr);
    Clic(p, "imgAnterior");
    EXPECT_EQ(FrmPrintPreview::Instancia(), bt) << "the low-voltage report is not this screen's";
}

TEST_F(ResultadoMT, FinalScreenRestartsTheWizardAtItsFirstScreen) {
    Circuito();
    mdi->mnuMedia_Click();
    mvc::Procesar_Borrados();
    for (PantallaAsistente* q : asistente::Cargadas(Formularios::Nivel::MT)) asistente::Descargar(q);
    mvc::Procesar_Borrados();
    // Held here, so the new object cannot be given the old one's address.
    const std::shared_ptr<_Cls_Calc> anterior = Calculos::objCalculoMT;
    PantallaAsistente* p = Mostrar(kFinal, kInforme);
    ASSERT_NE(p, nullptr);
    Calculos::MT().dblLongitudMT = 800;
    Calculos::MT().strCableMT = QString::fromStdString(kCable);
    Calculos::MT().savedCalculationId = 7;
    QObject vigia;
    std::vector<notices::Change> dichos;
    for (auto c : {notices::Change::CalculationBT, notices::Change::CalculationMT})
        notices::Watch(&vigia, c, [&dichos, c] { dichos.push_back(c); });
    Clic(p, "imgReiniciar");
    EXPECT_EQ(Cargada("frmMTPantallaResultado"), nullptr);
    EXPECT_NE(Cargada("frmMTPantalla01"), nullptr);
    // A new calculation: nothing of the values of the one before, nor the
    // row it was saved to; an open save window of the level is told.
    EXPECT_EQ(Calculos::MT(), Calculos::ValoresMT{});
    EXPECT_EQ(dichos, std::vector<notices::Change>{notices::Change::CalculationMT});
    EXPECT_NE(Calculos::objCalculoMT, nullptr);
    EXPECT_NE(Calculos::objCalculoMT, anterior) << "a new engine object";
    EXPECT_FALSE(mdi->Menu(QStringLiteral("mnuMedia"))->isEnabled());
    EXPECT_EQ(General::MT().intPasoMT, 0);
}

TEST_F(ResultadoMT, FinalScreenAnteriorShowsTheDataReportAgain) {
    Circuito()->CalcularSecciones(false);
    General::MT().intPasoMT = 8;
    PantallaAsistente* p = Mostrar(kFinal, kInforme);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(General::MT().intPasoMT, 9);
    Clic(p, "imgAnterior");
    EXPECT_NE(Cargada("frmMTPantalla13"), nullptr);
    EXPECT_EQ(General::MT().intPasoMT, 8);
}

}  // namespace
