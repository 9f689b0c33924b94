// The calculation report drawn on a recording target (every line with its
// place and font) and through a painter on a recording device, for a
// low-voltage and a medium-voltage calculation.
#include <gtest/gtest.h>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include "impresion.h"
#include "test_report_casos.h"

namespace {

using casos::Grabadora;

Imagen Imagen_Prueba(int ancho, int alto) {
    QImage img(ancho, alto, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    return Imagen::Desde_Imagen(img, QSizeF(ancho * 15.0, alto * 15.0));
}

// A label line as the report writes it: 5 blanks, the label, full stops to
// column 85, then the value.
QString Linea_Esperada(const QString& etiqueta, const QString& valor) {
    return QString(5, ' ') + etiqueta + QString(80 - etiqueta.size(), '.') + valor;
}

class Informe : public ::testing::Test {
protected:
    casos::EstadoCalculos estado;
    casos::LocaleComa coma;
};

}  // namespace

TEST(InformeAyudas, LabelsAreIndentedAndFilledWithFullStopsToTheValueColumn) {
    const QString l = Formatear_Etiqueta("Tensión de red:", 5, 80);
    EXPECT_EQ(l, "     Tensión de red:" + QString(65, '.'));
    EXPECT_EQ(l.size(), 85);
    EXPECT_EQ(Formatear_Etiqueta("CA:", 5, 80).size(), 85);
    EXPECT_EQ(Formatear_Etiqueta("Una etiqueta", 2, 5), "");
    EXPECT_EQ(Formatear_Etiqueta("Justa", 0, 5), "Justa");
    EXPECT_EQ(Formatear_Titulo("Datos de la carga", 3, 80), "   Datos de la carga" + QString(63, ' '));
    EXPECT_EQ(Formatear_Titulo(QString(90, 'x'), 3, 80), "   " + QString(90, 'x'));
}

TEST(InformeAyudas, YesNoAndInstallationNames) {
    EXPECT_EQ(Texto_Si_No(true), "Si");
    EXPECT_EQ(Texto_Si_No(false), "No");
    const std::pair<const char*, const char*> casos[] = {{"IA", "Aérea"},
                                                         {"II", "Inmuebles"},
                                                         {"IE", "Subterranea"},
                                                         {"IM", "Móvil"},
                                                         {"IO", "Instalación desconocida"},
                                                         {"IP", "Instalación desconocida"},
                                                         {"ia", "Instalación desconocida"},
                                                         {"", "Instalación desconocida"}};
    for (const auto& [codigo, texto] : casos) EXPECT_EQ(Texto_Tipo_Instalacion(codigo), texto) << codigo;
}

TEST(InformeAyudas, BlankLinesAndEmptyPictures) {
    Grabadora g;
    Imprimir_Lineas(g, 0);
    EXPECT_TRUE(g.lineas.empty());
    Imprimir_Lineas(g, 3);
    ASSERT_EQ(g.lineas.size(), 3u);
    EXPECT_EQ(g.lineas[2].texto, " ");
    Pintar_Logo(Imagen(), 0, 80, g);
    EXPECT_TRUE(g.dibujos.empty());
    Pintar_Logo(Imagen::Desde_Archivo("/no/existe/logo.bmp"), 0, 80, g);
    EXPECT_TRUE(g.dibujos.empty());
}

TEST_F(Informe, LowVoltageSnapshotReadsTheLowVoltageValuesAndTheChosenSectionRow) {
    casos::Caso_BT();
    casos::Caso_MT();
    const DatosInforme d = Tomar_Datos_Informe("BT");
    EXPECT_EQ(d.strTipo, "BT");
    EXPECT_EQ(d.strAlimentacion, "CA4C");
    EXPECT_EQ(d.dblTensionRed, 380);
    EXPECT_EQ(d.strCable, "KLDQ4C");
    EXPECT_TRUE(d.bolArmonicas);
    EXPECT_FALSE(d.bolMotorElectrico);
    EXPECT_EQ(d.intConductoresFase, 1);
    // The chosen 2.5 mm² is row 2; row 3 holds the larger 4 mm².
    EXPECT_EQ(d.sngSeccion[0], 2.5f);
    EXPECT_EQ(d.sngSeccion[2], 21.f);
    EXPECT_TRUE(d.bolSeccionNeutro);
    EXPECT_EQ(d.sngNeutro[1], 11.3f);
}

TEST_F(Informe, AnyLevelOtherThanBtReadsTheMediumVoltageValues) {
    casos::Caso_BT();
    casos::Caso_MT();
    for (const char* tipo : {"MT", "bt", "", "Bt"}) {
        const DatosInforme d = Tomar_Datos_Informe(tipo);
        EXPECT_EQ(d.strCable, "OM13AI") << tipo;
        EXPECT_EQ(d.intConductoresFase, 2) << tipo;
        EXPECT_EQ(d.sngSeccion[0], 70.f) << tipo;
        EXPECT_FALSE(d.bolSeccionNeutro) << tipo;
        EXPECT_EQ(d.strTipo, tipo);
    }
}

TEST_F(Informe, WithoutTheChosenSectionOrWithoutEngineTheSectionFiguresAreZero) {
    auto m = casos::Caso_BT();
    m->ideal = 10.f;  // no row of that section
    DatosInforme d = Tomar_Datos_Informe("BT");
    EXPECT_EQ(d.sngSeccion, (std::array<float, 5>{}));
    Calculos::objCalculoBT.reset();
    d = Tomar_Datos_Informe("BT");
    EXPECT_EQ(d.sngSeccion, (std::array<float, 5>{}));
    EXPECT_FALSE(d.bolSeccionNeutro);
    EXPECT_EQ(d.strCable, "KLDQ4C");  // the value rows are still there
}

TEST_F(Informe, LowVoltageReportPrintsEveryLabelValueAndMaskInOrder) {
    casos::Caso_BT();
    Grabadora g;
    const Imagen logo = Imagen_Prueba(60, 40);
    ASSERT_TRUE(Imprimir_Informe(g, logo, "Estudio Ferrando & Hijos", "", "", Logo_Tarvix(), "BT"));
    EXPECT_EQ(g.tag, "BT");
    EXPECT_TRUE(g.fin);

    const QStringList esperadas = {
        "Estudio Ferrando & Hijos",
        Formatear_Titulo("Datos de la fuente", 3, 80),
        Linea_Esperada("Tipo de red:", "CA4C"),
        Linea_Esperada("Tensión de red:", "380 V"),
        Linea_Esperada("Tipo de protección:", "PRIA"),
        Linea_Esperada("Capacidad de la protección:", "20 A"),
        Linea_Esperada("Capacidad de ruptura de la protección:", "6 kA"),
        Linea_Esperada("Corriente de C°C° trifásico de la red:", "4,5 kA"),
        Linea_Esperada("Corriente de C°C° monofásico de la red:", "3 kA"),
        Linea_Esperada("Tiempo de actuación de la protección:", "10 Ms"),
        Formatear_Titulo("Datos de la carga", 3, 80),
        Linea_Esperada("Corriente corregida:", "19,60 A"),
        Linea_Esperada("Factor de potencia:", "85%"),
        Linea_Esperada("Motor eléctrico:", "No"),
        Linea_Esperada("La carga es generadora de armónicas:", "Si"),
        Formatear_Titulo("Características de diseño", 3, 80),
        Linea_Esperada("Tipo de conductor:", "KLDQ4C"),
        Linea_Esperada("Conductores por fase:", "1"),
        Linea_Esperada("Conductores de neutro:", "1"),
        Linea_Esperada("Tipo de instalación:", "Inmuebles"),
        Linea_Esperada("Temperatura ambiente:", "40°C"),
        Linea_Esperada("Caída de tensión admisible en régimen:", "3%"),
        Linea_Esperada("Longitud del conductor:", "35 Metros"),
        Formatear_Titulo("Datos de la seccion", 3, 80),
        Linea_Esperada("Sección:", "2,50 mm²"),
        Linea_Esperada("CEI:", "19,60 A"),
        Linea_Esperada("CA:", "21,00 A"),
        Linea_Esperada("CTR:", "2,58346%"),
        Linea_Esperada("CTA:", "—"),
        Formatear_Titulo("Datos del neutro", 3, 80),
        Linea_Esperada("Sección:", "2,5 mm²"),
        Linea_Esperada("CEI:", "11,30 A"),
        Linea_Esperada("CA:", "21,00 A"),
        Linea_Esperada("CTR:", "—"),
        Linea_Esperada("CTA:", "—"),
        "Informe realizado por",
    };
    EXPECT_EQ(g.Textos(), esperadas);

    // Fonts: the title bold 14 points centred, headings bold 10, lines 8.
    const auto* titulo = g.Buscar("Estudio");
    ASSERT_NE(titulo, nullptr);
    EXPECT_TRUE(titulo->negrita);
    EXPECT_EQ(titulo->puntos, 14);
    EXPECT_EQ(titulo->fuente, "Lucida Console");
    EXPECT_DOUBLE_EQ(titulo->x, (10000 - 24 * 14 * 20 * 0.6) / 2);
    const auto* encabezado = g.Buscar("Datos de la carga");
    EXPECT_TRUE(encabezado->negrita);
    EXPECT_EQ(encabezado->puntos, 10);
    EXPECT_EQ(encabezado->x, 0);
    const auto* linea = g.Buscar("Tensión de red:");
    EXPECT_FALSE(linea->negrita);
    EXPECT_EQ(linea->puntos, 8);
    const auto* pie = g.Buscar("Informe realizado por");
    EXPECT_TRUE(pie->negrita);
    EXPECT_EQ(pie->puntos, 8);

    // Blank lines: 3 before the first heading, 2 before the others, one more
    // after the neutral heading, 35 before the foot on a target without pages.
    const int fuente = g.Indice("Datos de la fuente");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(g.lineas[fuente - i].texto, " ");
    EXPECT_NE(g.lineas[fuente - 4].texto, " ");
    const int neutro = g.Indice("Datos del neutro");
    EXPECT_EQ(g.lineas[neutro + 1].texto, " ");
    const int realizado = g.Indice("Informe realizado por");
    const int ultimaCta = g.Indice("CTA:", neutro);
    EXPECT_EQ(realizado - ultimaCta - 1, 35);

    // The owner's logo at the top left, the maker's strip right under the foot.
    ASSERT_EQ(g.dibujos.size(), 2u);
    EXPECT_EQ(g.dibujos[0].x, 0);
    EXPECT_EQ(g.dibujos[0].y, 80);
    EXPECT_EQ(g.dibujos[0].ancho, 900);
    EXPECT_EQ(g.dibujos[1].x, 0);
    EXPECT_DOUBLE_EQ(g.dibujos[1].y, pie->y + 8 * 20 * 1.2);
    EXPECT_EQ(g.dibujos[1].ancho, 2550);
    EXPECT_EQ(g.dibujos[1].alto, 375);
    // The title line is the first line after the top (one blank line above).
    EXPECT_DOUBLE_EQ(titulo->y, 8 * 20 * 1.2);
}

// The criterion that set the section opens the section's block, worded as
// the result screen's caption; an engine that names none prints no line.
TEST_F(Informe, TheCriterionOpensTheSectionBlock) {
    for (const char* criterio :
         {"Intensidad", "Caída de Tensión", "CortoCircuito", "Reglamento AEA", "Intensidad en el neutro", ""}) {
        SCOPED_TRACE(criterio);
        auto m = casos::Caso_BT();
        m->resultado = criterio;
        EXPECT_EQ(Tomar_Datos_Informe("BT").strResultadoSeccion, QString::fromUtf8(criterio));
        Grabadora g;
        ASSERT_TRUE(Imprimir_Informe(g, Imagen(), "Titular", "", "", Logo_Tarvix(), "BT"));
        const QStringList t = g.Textos();
        const int bloque = static_cast<int>(t.indexOf(Formatear_Titulo("Datos de la seccion", 3, 80)));
        ASSERT_GE(bloque, 0);
        const QString seccion = Linea_Esperada("Sección:", "2,50 mm²");
        if (*criterio == '\0') {
            EXPECT_EQ(t.value(bloque + 1), seccion);
            EXPECT_FALSE(t.join('\n').contains(QStringLiteral("Obtenida por")));
        } else {
            EXPECT_EQ(t.value(bloque + 1), QStringLiteral("     Sección Obtenida por ") + QString::fromUtf8(criterio));
            EXPECT_EQ(t.value(bloque + 2), seccion);
        }
    }
}

TEST_F(Informe, MediumVoltageReportMultipliesByItsOwnCountsAndHasNoNeutralBlock) {
    casos::Caso_BT();  // a low-voltage calculation in memory must not leak in
    casos::Caso_MT();
    Grabadora g;
    ASSERT_TRUE(Imprimir_Informe(g, Imagen(), "Cooperativa Eléctrica", "", "", Logo_Tarvix(), "MT"));
    EXPECT_EQ(g.tag, "MT");
    const QStringList t = g.Textos();
    EXPECT_TRUE(t.contains(Linea_Esperada("Tensión de red:", "13200 V")));
    EXPECT_TRUE(t.contains(Linea_Esperada("Tiempo de actuación de la protección:", "150 Ms")));
    EXPECT_TRUE(t.contains(Linea_Esperada("Corriente corregida:", "185,40 A")));
    EXPECT_TRUE(t.contains(Linea_Esperada("Motor eléctrico:", "Si")));
    EXPECT_TRUE(t.contains(Linea_Esperada("La carga es generadora de armónicas:", "No")));
    EXPECT_TRUE(t.contains(Linea_Esperada("Tipo de instalación:", "Subterranea")));
    // Buried: the ground's conditions in place of the air rows.
    EXPECT_TRUE(t.contains(Linea_Esperada("Temperatura del terreno:", "25°C")));
    EXPECT_TRUE(t.contains(Linea_Esperada("Resistividad térmica del terreno:", "1,2 K.m/W")));
    EXPECT_EQ(g.Indice("Temperatura ambiente:"), -1);
    EXPECT_EQ(g.Indice("Velocidad del viento:"), -1);
    EXPECT_TRUE(t.contains(Linea_Esperada("Caída de tensión admisible durante el transitorio de arranque:", "15%")));
    EXPECT_TRUE(t.contains(Linea_Esperada("Longitud del conductor:", "1200 Metros")));
    // The 70 mm² row, two conductors per phase: 2 x 168 A = 336 A.
    EXPECT_TRUE(t.contains(Linea_Esperada("Conductores por fase:", "2")));
    EXPECT_EQ(g.Indice("Conductores de neutro:"), -1);
    EXPECT_TRUE(t.contains(Linea_Esperada("Sección:", "2 x 70,00 mm²")));
    EXPECT_TRUE(t.contains(Linea_Esperada("CA:", "336,00 A")));
    EXPECT_TRUE(t.contains(Linea_Esperada("CTR:", "0,06300%")));
    EXPECT_TRUE(t.contains(Linea_Esperada("CTA:", "0,44%")));
    EXPECT_FALSE(t.contains(Formatear_Titulo("Datos del neutro", 3, 80)));
    // No owner logo: nothing at the top left, the title keeps its place.
    ASSERT_EQ(g.dibujos.size(), 1u);
    EXPECT_EQ(g.dibujos[0].ancho, 2550);
    EXPECT_DOUBLE_EQ(g.Buscar("Cooperativa")->y, 8 * 20 * 1.2);
    // Without a neutral the 35 blank lines follow the section lines directly.
    EXPECT_EQ(g.Indice("Informe realizado por") - g.Indice("CTA:") - 1, 35);
}

// A 700 A feeder on single-core cables laid in parallel: the engine's row is
// that of one 185 mm² conductor (448,8 A), so the report says how many make a
// phase and of the neutral, puts the count before the section and the units
// after the figures. CA is the row's current times the count:
// 1 x 448,8 = 448,80; 2 x 448,8 = 897,60; 3 x 448,8 = 1346,40; the neutral's
// 95 mm² row carries 298 A a conductor: 2 x 298 = 596,00.
TEST_F(Informe, TheReportSaysHowManyConductorsMakeAPhase) {
    struct Caso {
        int fase;
        int neutro;
        bool conNeutro;
        const char* seccion;
        const char* ca;
        const char* seccionNeutro;  // nullptr: no neutral block
        const char* caNeutro;
    };
    const Caso tabla[] = {
        {1, 1, false, "185,00 mm²", "448,80 A", nullptr, nullptr},
        {2, 1, false, "2 x 185,00 mm²", "897,60 A", nullptr, nullptr},
        {3, 1, false, "3 x 185,00 mm²", "1346,40 A", nullptr, nullptr},
        {2, 2, true, "2 x 185,00 mm²", "897,60 A", "2 x 95 mm²", "596,00 A"},
        {2, 1, true, "2 x 185,00 mm²", "897,60 A", "95 mm²", "298,00 A"},
    };
    for (const Caso& c : tabla) {
        SCOPED_TRACE(std::to_string(c.fase) + " per phase, neutral " + std::to_string(c.neutro) +
                     (c.conNeutro ? " sized" : " none"));
        auto m = casos::Caso_BT_Paralelo();
        if (c.conNeutro) m->neutro = {95.f, 120.f, 298.f, 0, 0};
        Calculos::BT().intConductoresFaseBT = static_cast<qint16>(c.fase);
        Calculos::BT().intConductoresNeutroBT = static_cast<qint16>(c.neutro);
        Grabadora g;
        ASSERT_TRUE(Imprimir_Informe(g, Imagen(), "Titular", "", "", Logo_Tarvix(), "BT"));
        const QStringList t = g.Textos();
        // In the design data, right under the cable.
        const int cable = g.Indice("Tipo de conductor:");
        ASSERT_GE(cable, 0);
        EXPECT_EQ(g.lineas[cable + 1].texto, Linea_Esperada("Conductores por fase:", QString::number(c.fase)));
        if (c.conNeutro) {
            EXPECT_EQ(g.lineas[cable + 2].texto, Linea_Esperada("Conductores de neutro:", QString::number(c.neutro)));
        } else {
            EXPECT_EQ(g.Indice("Conductores de neutro:"), -1);
        }
        const int seccion = g.Indice("Datos de la seccion");
        ASSERT_GE(seccion, 0);
        const QStringList bloque = {
            Linea_Esperada("Sección:", c.seccion), Linea_Esperada("CEI:", "700,00 A"), Linea_Esperada("CA:", c.ca),
            Linea_Esperada("CTR:", "1,71234%"),    Linea_Esperada("CTA:", "—"),
        };
        EXPECT_EQ(t.mid(t.indexOf(Formatear_Titulo("Datos de la seccion", 3, 80)) + 1, 5), bloque);
        const int neutro = g.Indice("Datos del neutro");
        if (c.seccionNeutro) {
            ASSERT_GE(neutro, 0);
            EXPECT_EQ(g.Buscar("Sección:", neutro)->texto, Linea_Esperada("Sección:", c.seccionNeutro));
            EXPECT_EQ(g.Buscar("CEI:", neutro)->texto, Linea_Esperada("CEI:", "120,00 A"));
            EXPECT_EQ(g.Buscar("CA:", neutro)->texto, Linea_Esperada("CA:", c.caNeutro));
            EXPECT_EQ(g.Buscar("CTR:", neutro)->texto, Linea_Esperada("CTR:", "—"));
        } else {
            EXPECT_EQ(neutro, -1);
        }
    }
}

// Only an alternating-current load has a power factor; a direct-current one
// prints none, whatever the box held (85 % left from an earlier circuit).
TEST_F(Informe, ADirectCurrentReportHasNoPowerFactor) {
    const std::pair<const char*, bool> tabla[] = {{"CC2C", false}, {"CA2C", true}, {"CA3C", true}, {"CA4C", true}};
    for (const auto& [alimentacion, factor] : tabla) {
        SCOPED_TRACE(alimentacion);
        casos::Caso_BT();
        Calculos::BT().strAlimentacionBT = alimentacion;
        Grabadora g;
        ASSERT_TRUE(Imprimir_Informe(g, Imagen(), "Titular", "", "", Logo_Tarvix(), "BT"));
        const int corriente = g.Indice("Corriente corregida:");
        ASSERT_GE(corriente, 0);
        if (factor) {
            EXPECT_EQ(g.lineas[corriente + 1].texto, Linea_Esperada("Factor de potencia:", "85%"));
        } else {
            EXPECT_EQ(g.Indice("Factor de potencia:"), -1);
            EXPECT_EQ(g.lineas[corriente + 1].texto, Linea_Esperada("Motor eléctrico:", "No"));
        }
    }
}

// The warning paragraph is broken at blanks into lines of at most 85
// characters after its 5-blank indent; a word longer than a line (a 200
// character one here) is broken across lines, 85 + 85 + 30, and nothing of it
// is lost or runs past the page (90 x 96 = 8640 twips of 10000 on the
// recording target's 8-point glyph, 0.6 x 160 = 96 twips).
TEST_F(Informe, TheWarningBreaksAWordLongerThanALine) {
    auto m = casos::Caso_BT();
    const QString palabra = [] {
        QString p;
        for (int i = 0; i < 200; ++i) p += QChar(u'a' + i % 26);
        return p;
    }();
    const QString aviso = "La protección no protege: " + palabra + " fin.";
    m->advertencia = aviso.toStdString();
    Grabadora g;
    ASSERT_TRUE(Imprimir_Informe(g, Imagen(), "Titular", "", "", Logo_Tarvix(), "BT"));
    const int titulo = g.Indice("Advertencia");
    ASSERT_GE(titulo, 0);
    const QStringList esperadas = {
        "     La protección no protege:",
        "     " + palabra.left(85),
        "     " + palabra.mid(85, 85),
        "     " + palabra.mid(170) + " fin.",
    };
    QStringList lineas;
    for (size_t i = static_cast<size_t>(titulo) + 1; i < g.lineas.size() && !g.lineas[i].texto.trimmed().isEmpty();
         ++i) {
        lineas << g.lineas[i].texto;
        EXPECT_LE(g.lineas[i].x + g.lineas[i].texto.size() * 96.0, g.ancho);
    }
    EXPECT_EQ(lineas, esperadas);
}

// The remarks close the report, after the last data block (the neutral's in
// low voltage, the section's in medium voltage, which sizes no neutral) and
// before the foot, whole. The engine's two paragraphs, separated by two
// carriage returns, run on with one blank as in the result screen's box;
// the 109-character text breaks before "en": "...conductor" is 84
// characters and "...conductor en" would be 87.
TEST_F(Informe, TheRemarksArePrintedWholeAfterTheLastDataBlock) {
    const std::string observaciones =
        "Se calculó con temperatura ambiente de 40 °C, a la sombra.\r\r"
        "Temperatura del conductor en régimen: 70 °C (PVC).";
    const QStringList cola = {
        Formatear_Titulo("Observaciones", 3, 80),
        "     Se calculó con temperatura ambiente de 40 °C, a la sombra. Temperatura del conductor",
        "     en régimen: 70 °C (PVC).",
        "Informe realizado por",
    };
    const std::pair<const char*, QString> niveles[] = {{"BT", Linea_Esperada("CTA:", "—")},
                                                       {"MT", Linea_Esperada("CTA:", "0,44%")}};
    for (const auto& [tipo, ultimaDato] : niveles) {
        SCOPED_TRACE(tipo);
        casos::Caso_BT()->observaciones = observaciones;
        casos::Caso_MT()->observaciones = observaciones;
        Grabadora g;
        ASSERT_TRUE(Imprimir_Informe(g, Imagen(), "Titular", "", "", Logo_Tarvix(), tipo));
        const QStringList t = g.Textos();
        ASSERT_GE(t.size(), 5);
        EXPECT_EQ(t.mid(t.size() - 4), cola);
        EXPECT_EQ(t[t.size() - 5], ultimaDato);
        // Neutral block only in low voltage: the remarks follow it there.
        EXPECT_EQ(t.indexOf(Formatear_Titulo("Datos del neutro", 3, 80)) >= 0, QString(tipo) == "BT");
        const auto* titulo = g.Buscar("Observaciones");
        ASSERT_NE(titulo, nullptr);
        EXPECT_TRUE(titulo->negrita);
        EXPECT_EQ(titulo->puntos, 10);
        const auto* linea = g.Buscar("Se calculó");
        ASSERT_NE(linea, nullptr);
        EXPECT_FALSE(linea->negrita);
        EXPECT_EQ(linea->puntos, 8);
    }
}

// Each level prints the remarks of its own engine object.
TEST_F(Informe, EachLevelTakesTheRemarksOfItsOwnCalculation) {
    casos::Caso_BT()->observaciones = "Baja tensión:\r\rsol directo.";
    casos::Caso_MT()->observaciones = "Media tensión: enterrado.";
    EXPECT_EQ(Tomar_Datos_Informe("BT").strObservaciones, "Baja tensión: sol directo.");
    EXPECT_EQ(Tomar_Datos_Informe("MT").strObservaciones, "Media tensión: enterrado.");
    Calculos::objCalculoBT.reset();
    EXPECT_EQ(Tomar_Datos_Informe("BT").strObservaciones, "");
}

// The engine's carriage returns read as on the screen: a run of them between
// two words is one blank, one next to a blank or at either end goes; a line
// feed (here after a dropped carriage return) starts a new line, as it does
// in the box.
TEST_F(Informe, TheRemarksLineBreaksAreThoseOfTheScreen) {
    const std::pair<const char*, QStringList> casosTexto[] = {
        {"Ambiente 35 °C.\r\r\rAl sol.", {"     Ambiente 35 °C. Al sol."}},
        {"\r\rAmbiente 35 °C. \r\rAl sol.\r\r", {"     Ambiente 35 °C. Al sol."}},
        {"Ambiente 35 °C.\r\nAl sol.", {"     Ambiente 35 °C.", "     Al sol."}},
    };
    for (const auto& [motor, lineas] : casosTexto) {
        SCOPED_TRACE(motor);
        casos::Caso_BT()->observaciones = motor;
        Grabadora g;
        ASSERT_TRUE(Imprimir_Informe(g, Imagen(), "Titular", "", "", Logo_Tarvix(), "BT"));
        const QStringList t = g.Textos();
        const qsizetype titulo = t.indexOf(Formatear_Titulo("Observaciones", 3, 80));
        ASSERT_GE(titulo, 0);
        EXPECT_EQ(t.mid(titulo + 1), lineas + QStringList{"Informe realizado por"});
    }
}

// No remark, or one of carriage returns or blanks only (nothing shows on the
// screen), prints no heading: the foot follows the last data block.
TEST_F(Informe, AnEmptyRemarkPrintsNoRemarksHeading) {
    for (const char* motor : {"", "\r\r", " \r\r "}) {
        SCOPED_TRACE(testing::PrintToString(std::string(motor)));
        casos::Caso_BT()->observaciones = motor;
        Grabadora g;
        ASSERT_TRUE(Imprimir_Informe(g, Imagen(), "Titular", "", "", Logo_Tarvix(), "BT"));
        const QStringList t = g.Textos();
        EXPECT_EQ(g.Indice("Observaciones"), -1);
        ASSERT_GE(t.size(), 2);
        EXPECT_EQ(t[t.size() - 2], Linea_Esperada("CTA:", "—"));
        EXPECT_EQ(t.last(), "Informe realizado por");
    }
}

TEST_F(Informe, BuriedLowVoltageCableShowsTheGroundInPlaceOfTheAirRows) {
    casos::Caso_BT();
    auto& v = Calculos::BT();
    General::BT().strTipoTendidoBT = "Tipo2";
    v.strTipoInstalacionBT = "IE";
    v.dblTemperaturaTerrenoBT = 25;
    v.intResistividadTerrenoBT = 150;
    Grabadora g;
    ASSERT_TRUE(Imprimir_Informe(g, Imagen(), "Titular", "", "", Logo_Tarvix(), "BT"));
    const QStringList t = g.Textos();
    const int diseno = static_cast<int>(t.indexOf(Formatear_Titulo("Características de diseño", 3, 80)));
    ASSERT_GE(diseno, 0);
    // The block in order: 8 lines, the two ground rows where the three air
    // rows stand for a cable in air, and no start-drop limit without a motor.
    const QStringList esperadas = {
        Linea_Esperada("Tipo de conductor:", "KLDQ4C"),
        Linea_Esperada("Conductores por fase:", "1"),
        Linea_Esperada("Conductores de neutro:", "1"),
        Linea_Esperada("Tipo de instalación:", "Subterranea"),
        Linea_Esperada("Temperatura del terreno:", "25°C"),
        Linea_Esperada("Resistividad térmica del terreno:", "1,5 K.m/W"),
        Linea_Esperada("Caída de tensión admisible en régimen:", "3%"),
        Linea_Esperada("Longitud del conductor:", "35 Metros"),
        Formatear_Titulo("Datos de la seccion", 3, 80),
    };
    EXPECT_EQ(t.mid(diseno + 1, esperadas.size()), esperadas);
    EXPECT_TRUE(g.fin);
}

TEST_F(Informe, GroundRowsAreTheValuesTheEngineGot) {
    // Temperature: the integer sent to the engine, rounded half to even;
    // resistivity: kept x 100, printed in K·m/W in general form.
    struct Caso {
        const char* tipo;
        double temperatura;
        double resistividad;  // x 100
        const char* textoTemperatura;
        const char* textoResistividad;
    };
    const Caso casos[] = {
        {"BT", 22.5, 100, "22°C", "1 K.m/W"},
        {"BT", 23.5, 250, "24°C", "2,5 K.m/W"},
        {"BT", 80, 300, "80°C", "3 K.m/W"},
        {"MT", 10, 1.2 * 100, "10°C", "1,2 K.m/W"},  // as the conditions screen keeps 1,2 typed
        {"MT", 35, 250, "35°C", "2,5 K.m/W"},
    };
    casos::Caso_BT();
    casos::Caso_MT();
    General::BT().strTipoTendidoBT = "Tipo2";
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.textoTemperatura);
        if (QString(c.tipo) == "BT") {
            Calculos::BT().dblTemperaturaTerrenoBT = c.temperatura;
            Calculos::BT().intResistividadTerrenoBT = static_cast<qint16>(c.resistividad);
        } else {
            Calculos::MT().intTemperaturaTerrenoMT = static_cast<qint16>(c.temperatura);
            Calculos::MT().dblResistividadTerrenoMT = c.resistividad;
        }
        Grabadora g;
        Imprimir_Informe(g, Imagen(), "", "", "", Imagen(), c.tipo);
        ASSERT_NE(g.Buscar("Temperatura del terreno:"), nullptr);
        EXPECT_EQ(g.Buscar("Temperatura del terreno:")->texto,
                  Linea_Esperada("Temperatura del terreno:", c.textoTemperatura));
        ASSERT_NE(g.Buscar("Resistividad térmica del terreno:"), nullptr);
        EXPECT_EQ(g.Buscar("Resistividad térmica del terreno:")->texto,
                  Linea_Esperada("Resistividad térmica del terreno:", c.textoResistividad));
    }
}

// An overhead medium-voltage line states the air's temperature; no
// medium-voltage calculation applies a solar factor, so a sun answer left
// ticked is not stated.
TEST_F(Informe, AerialMediumVoltageLineShowsTheAirRows) {
    casos::Caso_MT();
    auto& v = Calculos::MT();
    v.strTipoInstalacionMT = "IA";
    v.strNumeroCalculoMT = "21.3";
    v.intTemperaturaAmbienteMT = 40;
    v.bolSolMT = true;
    Grabadora g;
    Imprimir_Informe(g, Imagen(), "", "", "", Imagen(), "MT");
    const QStringList t = g.Textos();
    EXPECT_TRUE(t.contains(Linea_Esperada("Tipo de instalación:", "Aérea")));
    EXPECT_TRUE(t.contains(Linea_Esperada("Temperatura ambiente:", "40°C")));
    EXPECT_EQ(g.Indice("Conductor y canalización reciben radiación directa del sol:"), -1);
    // No screen of the medium-voltage wizard asks for the wind.
    EXPECT_EQ(g.Indice("Velocidad del viento:"), -1);
    EXPECT_EQ(g.Indice("Temperatura del terreno:"), -1);
    EXPECT_EQ(g.Indice("Resistividad térmica del terreno:"), -1);
}

// The wind is stated only for a calculation whose conditions screen asked for
// it (the low-voltage overhead bundle), as the last air row, with the figure
// chosen there and its unit; elsewhere the value left by an earlier
// calculation is not printed at all.
TEST_F(Informe, TheWindIsStatedOnlyWhereTheScreensAskedForIt) {
    struct Caso {
        const char* nombre;
        const char* tipo;
        const char* numero;   // the calculation
        bool pedido;          // the low-voltage conditions screen asked
        const char* tendido;  // the low-voltage laying kind
        const char* instalacion;
        double viento;         // m/s, the value held
        const char* esperado;  // nullptr: no wind row
    };
    const Caso tabla[] = {
        {"bundle, 0,6 chosen", "BT", "4.1", true, "Tipo1", "IA", 0.6, "0,6 m/s"},
        {"bundle, 0 chosen", "BT", "4.1", true, "Tipo1", "IA", 0, "0 m/s"},
        {"tray after a bundle", "BT", "4.9", false, "Tipo1", "II", 0.6, nullptr},
        {"buried after a bundle", "BT", "4.11", false, "Tipo2", "IE", 0.6, nullptr},
        {"medium-voltage overhead line", "MT", "21.3", false, "Tipo1", "IA", 0.6, nullptr},
    };
    const QString regimen = "Caída de tensión admisible en régimen:";
    for (const Caso& c : tabla) {
        SCOPED_TRACE(c.nombre);
        casos::Caso_BT();
        casos::Caso_MT();
        Calculos::BT().bolVientoPedidoBT = c.pedido;
        Calculos::BT().dblVelocidadVientoBT = c.viento;
        Calculos::BT().strTipoInstalacionBT = c.instalacion;
        Calculos::BT().strNumeroCalculoBT = c.numero;
        General::BT().strTipoTendidoBT = c.tendido;
        Calculos::MT().strTipoInstalacionMT = c.instalacion;
        Calculos::MT().strNumeroCalculoMT = c.numero;
        Calculos::MT().dblVelocidadVientoMT = c.viento;
        EXPECT_EQ(Tomar_Datos_Informe(c.tipo).bolViento, c.esperado != nullptr);
        Grabadora g;
        ASSERT_TRUE(Imprimir_Informe(g, Imagen(), "Titular", "", "", Logo_Tarvix(), c.tipo));
        const int caida = g.Indice(regimen);
        ASSERT_GE(caida, 1);
        if (c.esperado)
            EXPECT_EQ(g.lineas[caida - 1].texto, Linea_Esperada("Velocidad del viento:", c.esperado));
        else
            EXPECT_EQ(g.Indice("Velocidad del viento:"), -1);
    }
}

// Only the overhead bundle (4.1) and the service drops (4.3) apply a solar
// factor: only their reports state the sun, right under the ambient
// temperature. Elsewhere a ticked answer sized nothing and is not stated.
TEST_F(Informe, TheSunIsStatedOnlyWhereASolarFactorApplies) {
    struct Caso {
        const char* tipo;
        const char* numero;
        bool sol;              // the answer held
        const char* esperado;  // nullptr: no sun row
    };
    const Caso tabla[] = {
        {"BT", "4.1", true, "Si"},     {"BT", "4.1", false, "No"},    {"BT", "4.3", true, "Si"},
        {"BT", "4.2", true, nullptr},  {"BT", "4.6", true, nullptr},  {"BT", "4.9", true, nullptr},
        {"BT", "4.14", true, nullptr}, {"MT", "21.3", true, nullptr}, {"MT", "21.4", true, nullptr},
    };
    const QString etiqueta = "Conductor y canalización reciben radiación directa del sol:";
    for (const Caso& c : tabla) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.numero + (c.sol ? " sun" : " shade"));
        casos::Caso_BT();
        casos::Caso_MT();
        Calculos::BT().strNumeroCalculoBT = c.numero;
        Calculos::BT().bolSolBT = c.sol;
        Calculos::MT().strNumeroCalculoMT = c.numero;
        Calculos::MT().strTipoInstalacionMT = "IA";
        Calculos::MT().bolSolMT = c.sol;
        EXPECT_EQ(Tomar_Datos_Informe(c.tipo).bolSolAplicable, c.esperado != nullptr);
        Grabadora g;
        ASSERT_TRUE(Imprimir_Informe(g, Imagen(), "Titular", "", "", Logo_Tarvix(), c.tipo));
        const int ambiente = g.Indice("Temperatura ambiente:");
        ASSERT_GE(ambiente, 0);
        if (c.esperado)
            EXPECT_EQ(g.lineas[ambiente + 1].texto, Linea_Esperada(etiqueta, c.esperado));
        else
            EXPECT_EQ(g.Indice(etiqueta), -1);
    }
}

// A figure the calculation did not compute reads as a dash, not as a drop of
// 0: the start drop of a load that is no motor, and the neutral's drops,
// which are never computed. A motor's start drop is printed with its mask:
// the 2,5 mm² row's 3,456 % reads 3,46 %, the 70 mm² row's 0,44 % 0,44 %.
TEST_F(Informe, FiguresNotComputedReadAsADash) {
    struct Caso {
        const char* tipo;
        bool motor;
        const char* cta;
    };
    const Caso tabla[] = {
        {"BT", false, "—"},
        {"BT", true, "3,46%"},
        {"MT", false, "—"},
        {"MT", true, "0,44%"},
    };
    for (const Caso& c : tabla) {
        SCOPED_TRACE(std::string(c.tipo) + (c.motor ? " motor" : " no motor"));
        auto bt = casos::Caso_BT();
        bt->filas[1][4] = 3.456f;
        casos::Caso_MT();
        General::BT().bolCargaMotorBT = c.motor;
        General::MT().bolCargaMotorMT = c.motor;
        Grabadora g;
        ASSERT_TRUE(Imprimir_Informe(g, Imagen(), "Titular", "", "", Logo_Tarvix(), c.tipo));
        const int seccion = g.Indice("Datos de la seccion");
        ASSERT_GE(seccion, 0);
        ASSERT_NE(g.Buscar("CTA:", seccion), nullptr);
        EXPECT_EQ(g.Buscar("CTA:", seccion)->texto, Linea_Esperada("CTA:", c.cta));
        // The steady drop is always computed: never a dash.
        EXPECT_FALSE(g.Buscar("CTR:", seccion)->texto.endsWith("—"));
        // The low-voltage circuit's neutral: its drops are dashes, with or
        // without a motor.
        const int neutro = g.Indice("Datos del neutro");
        if (QString(c.tipo) == "BT") {
            ASSERT_GE(neutro, 0);
            EXPECT_EQ(g.Buscar("CTR:", neutro)->texto, Linea_Esperada("CTR:", "—"));
            EXPECT_EQ(g.Buscar("CTA:", neutro)->texto, Linea_Esperada("CTA:", "—"));
        } else {
            EXPECT_EQ(neutro, -1);
        }
    }
}

// What a calculation computed, as its number's rules say: the steady drop
// everywhere but on the lines on insulators (21.4) and on the 21.3 overhead
// lines off three-phase; the start drop with it, for a motor; the short
// circuit in a complete calculation; the ambient of the ratings is the one
// given, or the catalogue's 30 °C where no temperature corrects them (21.4).
TEST(FigurasCalculadas, FollowTheRulesOfTheCalculationNumber) {
    struct Caso {
        const char* numero;
        const char* alimentacion;
        bool motor;
        bool simplificado;
        int ambiente;  // given
        bool regimen, arranque, corto;
        int ambienteNombrado;
    };
    const Caso tabla[] = {
        {"21.4", "CA3C", true, false, 0, false, false, true, 30},
        {"21.4", "CA2C", false, false, 40, false, false, true, 30},
        {"21.3", "CA3C", true, false, 40, true, true, true, 40},
        {"21.3", "CA2C", true, false, 40, false, false, true, 40},
        {"21.1", "CA3C", false, false, 40, true, false, true, 40},
        {"4.6", "CA4C", true, false, 35, true, true, true, 35},
        {"4.6", "CA4C", false, true, 35, true, false, false, 35},
        {"4.3", "CA3C", true, true, 45, true, true, false, 45},
        {"4.14", "CC2C", false, false, 25, true, false, true, 25},
    };
    for (const Caso& c : tabla) {
        SCOPED_TRACE(std::string(c.numero) + " " + c.alimentacion + (c.motor ? " motor" : "") +
                     (c.simplificado ? " simplified" : ""));
        const FigurasCalculadas f = Figuras_Calculadas(c.numero, c.alimentacion, c.motor, c.simplificado, c.ambiente);
        EXPECT_EQ(f.caidaRegimen, c.regimen);
        EXPECT_EQ(f.caidaArranque, c.arranque);
        EXPECT_EQ(f.cortoCircuito, c.corto);
        EXPECT_EQ(f.temperaturaAmbiente, c.ambienteNombrado);
    }
}

// A 21.4 line on insulators is sized without its drop (its screen asks for
// no admissible drop and no ambient): its report states no drop and no
// admissible drop, "—" rather than 0, with or without a motor, and the
// ambient its remark names, 30 °C. A 21.3 line on two conductors checks no
// drop either; on three-phase it checks both, and prints them.
TEST_F(Informe, ALineSizedWithoutItsDropPrintsADashForItAndTheAmbientOfItsRatings) {
    struct Caso {
        const char* numero;
        const char* alimentacion;
        int ambiente;  // as the conditions screen left it
        double caida;  // admissible, as the drop dialog left it
        const char* textoAmbiente;
        const char* regimen;
        const char* arranque;
        const char* ctr;
        const char* cta;
    };
    const Caso tabla[] = {
        {"21.4", "CA3C", 0, 0, "30°C", "—", "—", "—", "—"},
        {"21.3", "CA2C", 40, 5, "40°C", "—", "—", "—", "—"},
        // The chosen 70 mm² row: 0,063 % in service, 0,44 % at the start.
        {"21.3", "CA3C", 40, 5, "40°C", "5%", "15%", "0,06300%", "0,44%"},
    };
    for (const Caso& c : tabla) {
        SCOPED_TRACE(std::string(c.numero) + " " + c.alimentacion);
        casos::Caso_MT();
        auto& v = Calculos::MT();
        v.strNumeroCalculoMT = c.numero;
        v.strAlimentacionMT = c.alimentacion;
        v.strTipoInstalacionMT = "IA";
        v.intTemperaturaAmbienteMT = static_cast<qint16>(c.ambiente);
        v.dblCaidaTensionMT = c.caida;
        Grabadora g;
        ASSERT_TRUE(Imprimir_Informe(g, Imagen(), "Titular", "", "", Logo_Tarvix(), "MT"));
        const QStringList t = g.Textos();
        EXPECT_TRUE(t.contains(Linea_Esperada("Temperatura ambiente:", c.textoAmbiente)));
        EXPECT_TRUE(t.contains(Linea_Esperada("Caída de tensión admisible en régimen:", c.regimen)));
        EXPECT_TRUE(
            t.contains(Linea_Esperada("Caída de tensión admisible durante el transitorio de arranque:", c.arranque)));
        const int seccion = g.Indice("Datos de la seccion");
        ASSERT_GE(seccion, 0);
        EXPECT_EQ(g.Buscar("CTR:", seccion)->texto, Linea_Esperada("CTR:", c.ctr));
        EXPECT_EQ(g.Buscar("CTA:", seccion)->texto, Linea_Esperada("CTA:", c.cta));
    }
}

// A simplified calculation asks neither the breaking capacity nor the
// network's short-circuit currents (the supply step clears them): the
// report prints "—" for the three, not "0 kA"; the operating time it asks
// stays. A complete one prints the values given.
TEST_F(Informe, ASimplifiedCalculationPrintsADashForTheShortCircuitValuesItDoesNotAsk) {
    struct Caso {
        bool simplificado;
        double ruptura, trifasica, monofasica;  // as the supply step left them
        const char* textoRuptura;
        const char* textoTrifasica;
        const char* textoMonofasica;
    };
    const Caso tabla[] = {
        {true, 0, 0, 0, "—", "—", "—"},
        {false, 6, 4.5, 3, "6 kA", "4,5 kA", "3 kA"},
    };
    for (const Caso& c : tabla) {
        SCOPED_TRACE(c.simplificado ? "simplified" : "complete");
        casos::Caso_BT();
        General::BT().bolCalculoSimplificadoBT = c.simplificado;
        auto& v = Calculos::BT();
        v.dblCapacidadRupturaBT = c.ruptura;
        v.dblIccTrifasicaBT = c.trifasica;
        v.dblIccMonofasicaBT = c.monofasica;
        Grabadora g;
        ASSERT_TRUE(Imprimir_Informe(g, Imagen(), "Titular", "", "", Logo_Tarvix(), "BT"));
        const QStringList t = g.Textos();
        EXPECT_TRUE(t.contains(Linea_Esperada("Capacidad de ruptura de la protección:", c.textoRuptura)));
        EXPECT_TRUE(t.contains(Linea_Esperada("Corriente de C°C° trifásico de la red:", c.textoTrifasica)));
        EXPECT_TRUE(t.contains(Linea_Esperada("Corriente de C°C° monofásico de la red:", c.textoMonofasica)));
        EXPECT_TRUE(t.contains(Linea_Esperada("Tiempo de actuación de la protección:", "10 Ms")));
        // The drop is checked in both: the chosen 2,5 mm² row's 2,58346 %.
        EXPECT_TRUE(t.contains(Linea_Esperada("CTR:", "2,58346%")));
        EXPECT_TRUE(t.contains(Linea_Esperada("Caída de tensión admisible en régimen:", "3%")));
    }
}

// A bundle's report carries the remarks the result step showed (the
// conditions its ratings took) and after them, from a line of their own, the
// mechanics' remark, whose lines are those of its screen. Without a mechanics
// remark only the section's are printed; without section remarks only the
// mechanics'.
TEST_F(Informe, ABundleKeepsTheSectionRemarksAndAddsTheMechanics) {
    const std::string seccion =
        "Un solo cable al aire y a la sombra, temperatura ambiente de 40ºC.\r\rConviene prever alumbrado.";
    const std::string mecanicas = "El tiro supera lo admitido.\rDeberá modificar el vano.";
    const QString lineaSeccion =
        "     Un solo cable al aire y a la sombra, temperatura ambiente de 40ºC. Conviene prever";
    const QString finSeccion = "     alumbrado.";
    const QStringList lineasMecanicas = {"     El tiro supera lo admitido.", "     Deberá modificar el vano."};
    struct Caso {
        std::string seccion, mecanicas;
        QStringList lineas;  // under the heading, up to the foot
    };
    const Caso tabla[] = {
        {seccion, mecanicas, QStringList{lineaSeccion, finSeccion} + lineasMecanicas},
        {seccion, "", {lineaSeccion, finSeccion}},
        {"", mecanicas, lineasMecanicas},
    };
    for (const Caso& c : tabla) {
        SCOPED_TRACE(c.seccion + " | " + c.mecanicas);
        auto m = casos::Caso_BT();
        Calculos::BT().strNumeroCalculoBT = "4.1";
        m->observaciones = c.seccion;
        m->mecanicas = c.mecanicas;
        Grabadora g;
        ASSERT_TRUE(Imprimir_Informe(g, Imagen(), "Titular", "", "", Logo_Tarvix(), "BT"));
        const QStringList t = g.Textos();
        const qsizetype titulo = t.indexOf(Formatear_Titulo("Observaciones", 3, 80));
        ASSERT_GE(titulo, 0);
        EXPECT_EQ(t.mid(titulo + 1), c.lineas + QStringList{"Informe realizado por"});
    }
}

TEST_F(Informe, MotorLineFollowsTheLoadScreensTickNotTheMotorDialogFlag) {
    // A reopened calculation sets the motor dialog's flag on every restore;
    // only the load screen's tick says whether the load is a motor (and the
    // engine was told so).
    struct Caso {
        bool tick;
        bool dialogo;
        const char* esperado;
    };
    casos::Caso_BT();
    casos::Caso_MT();
    for (const char* tipo : {"BT", "MT"})
        for (const Caso c :
             {Caso{false, true, "No"}, Caso{true, false, "Si"}, Caso{true, true, "Si"}, Caso{false, false, "No"}}) {
            SCOPED_TRACE(std::string(tipo) + (c.tick ? " tick" : " no tick") + (c.dialogo ? " dialog" : ""));
            General::BT().bolCargaMotorBT = General::MT().bolCargaMotorMT = false;
            General::BT().bolMotorElectricoBT = General::MT().bolMotorElectricoMT = false;
            if (QString(tipo) == "BT") {
                General::BT().bolCargaMotorBT = c.tick;
                General::BT().bolMotorElectricoBT = c.dialogo;
                // The other level's flags must not leak in.
                General::MT().bolCargaMotorMT = !c.tick;
            } else {
                General::MT().bolCargaMotorMT = c.tick;
                General::MT().bolMotorElectricoMT = c.dialogo;
                General::BT().bolCargaMotorBT = !c.tick;
            }
            EXPECT_EQ(Tomar_Datos_Informe(tipo).bolMotorElectrico, c.tick);
            Grabadora g;
            Imprimir_Informe(g, Imagen(), "", "", "", Imagen(), tipo);
            ASSERT_NE(g.Buscar("Motor eléctrico:"), nullptr);
            EXPECT_EQ(g.Buscar("Motor eléctrico:")->texto, Linea_Esperada("Motor eléctrico:", c.esperado));
        }
}

TEST_F(Informe, StartDropLimitIsStatedOnlyForAMotor) {
    // The start-drop box holds the limit the calculation used only when the
    // load screen's motor tick is set; otherwise it is disabled and holds what
    // an earlier calculation left (or 0). The motor dialog's flag decides
    // nothing.
    struct Caso {
        const char* tipo;
        bool motor;
        double limite;
        const char* esperado;  // nullptr: no row
    };
    const Caso tabla[] = {
        {"BT", true, 13, "13%"},     {"BT", false, 13, nullptr}, {"BT", false, 0, nullptr},
        {"MT", true, 12.5, "12,5%"}, {"MT", false, 0, nullptr},  {"MT", false, 15, nullptr},
    };
    casos::Caso_BT();
    casos::Caso_MT();
    const QString etiqueta = "Caída de tensión admisible durante el transitorio de arranque:";
    for (const Caso& c : tabla) {
        SCOPED_TRACE(std::string(c.tipo) + (c.motor ? " motor " : " no motor ") + std::to_string(c.limite));
        if (QString(c.tipo) == "BT") {
            General::BT().bolCargaMotorBT = c.motor;
            General::BT().bolMotorElectricoBT = !c.motor;
            Calculos::BT().dblCaidaTensionArranqueBT = c.limite;
        } else {
            General::MT().bolCargaMotorMT = c.motor;
            General::MT().bolMotorElectricoMT = !c.motor;
            Calculos::MT().dblCaidaTensionArranqueMT = c.limite;
        }
        Grabadora g;
        ASSERT_TRUE(Imprimir_Informe(g, Imagen(), "Titular", "", "", Logo_Tarvix(), c.tipo));
        const int regimen = g.Indice("Caída de tensión admisible en régimen:");
        const int longitud = g.Indice("Longitud del conductor:");
        ASSERT_GE(regimen, 0);
        if (c.esperado) {
            ASSERT_EQ(longitud, regimen + 2);
            EXPECT_EQ(g.lineas[regimen + 1].texto, Linea_Esperada(etiqueta, c.esperado));
        } else {
            EXPECT_EQ(g.Indice("Caída de tensión admisible durante"), -1);
            EXPECT_EQ(longitud, regimen + 1);
        }
    }
}

TEST_F(Informe, PointLocaleWritesPointsAndNeutralSectionInGeneralForm) {
    QLocale::setDefault(QLocale::c());
    casos::Caso_BT();
    auto m = std::static_pointer_cast<casos::MotorConFilas>(Calculos::objCalculoBT);
    m->neutro = {16.f, 40.2f, 76.f, 0, 0};
    Grabadora g;
    Imprimir_Informe(g, Imagen(), "", "", "", Imagen(), "BT");
    const int neutro = g.Indice("Datos del neutro");
    ASSERT_GE(neutro, 0);
    EXPECT_EQ(g.Buscar("Sección:", neutro)->texto, Linea_Esperada("Sección:", "16 mm²"));
    EXPECT_EQ(g.Buscar("Sección:")->texto, Linea_Esperada("Sección:", "2.50 mm²"));
    EXPECT_EQ(g.Buscar("Corriente de C°C° trifásico")->texto,
              Linea_Esperada("Corriente de C°C° trifásico de la red:", "4.5 kA"));
}

TEST_F(Informe, SubtitleLineOnlyWithAFirstSubtitle) {
    casos::Caso_BT();
    Grabadora sin;
    Imprimir_Informe(sin, Imagen(), "Titular", "   ", "Segundo", Imagen(), "BT");
    EXPECT_EQ(sin.Indice("Segundo"), -1);
    const int tituloSin = sin.Indice("Titular");
    EXPECT_EQ(sin.Indice("Datos de la fuente") - tituloSin, 4);

    Grabadora con;
    Imprimir_Informe(con, Imagen(), "Titular", "  Obra  ", " Norte ", Imagen(), "BT");
    const int sub = con.Indice("Obra Norte");
    ASSERT_GE(sub, 0);
    EXPECT_EQ(sub - con.Indice("Titular"), 2);
    EXPECT_EQ(con.lineas[sub].texto, "Obra Norte");
    EXPECT_EQ(con.lineas[sub].puntos, 12);
    EXPECT_TRUE(con.lineas[sub].negrita);
    EXPECT_DOUBLE_EQ(con.lineas[sub].x, (10000 - 10 * 12 * 20 * 0.6) / 2);
}

TEST_F(Informe, ARefusedLineStopsTheReportAndTheDocumentIsNotEnded) {
    casos::Caso_BT();
    Grabadora g;
    g.fallarEnLinea = 12;
    EXPECT_FALSE(Imprimir_Informe(g, Imagen(), "Titular", "", "", Logo_Tarvix(), "BT"));
    EXPECT_EQ(g.lineas.size(), 12u);
    EXPECT_FALSE(g.fin);
    EXPECT_EQ(g.Indice("Informe realizado por"), -1);
}

TEST_F(Informe, LargeOwnerLogoIsMadeSmallerToStayInTheHeading) {
    casos::Caso_BT();
    Grabadora g;
    Imprimir_Informe(g, Imagen_Prueba(600, 300), "Titular", "", "", Imagen(), "BT");
    ASSERT_EQ(g.dibujos.size(), 1u);
    EXPECT_LE(g.dibujos[0].ancho, 10000 / 4.0);
    EXPECT_LE(g.dibujos[0].alto, 1080.0);
    EXPECT_DOUBLE_EQ(g.dibujos[0].ancho / g.dibujos[0].alto, 2.0);
}

// --- through a painter --------------------------------------------------------------------

namespace {

// A paint device of 1440 dots per inch, so one device unit is one twip, whose
// engine records the text it is asked to draw and the pictures.
class MotorGrabador : public QPaintEngine {
public:
    struct Texto {
        QPointF base;
        QString texto;
        QFont fuente;
    };
    std::vector<Texto> textos;
    std::vector<QRectF> imagenes;

    MotorGrabador() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& s) override {
        if (s.state() & QPaintEngine::DirtyTransform) transformacion_ = s.transform();
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override {
        imagenes.push_back(transformacion_.mapRect(r));
    }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        imagenes.push_back(transformacion_.mapRect(r));
    }
    void drawTextItem(const QPointF& p, const QTextItem& ti) override {
        textos.push_back({transformacion_.map(p), ti.text(), ti.font()});
    }
    Type type() const override { return QPaintEngine::User; }

private:
    QTransform transformacion_;
};

class HojaGrabadora : public QPaintDevice {
public:
    MotorGrabador motor;
    QPaintEngine* paintEngine() const override { return const_cast<MotorGrabador*>(&motor); }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return 11000;
            case PdmHeight:
                return 30000;
            case PdmWidthMM:
                return 194;
            case PdmHeightMM:
                return 529;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 1440;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return 1 << 24;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
            default:
                return 0;
        }
    }
};

}  // namespace

TEST_F(Informe, PainterTargetPlacesTextInTwipsWithPointSizedMonospacedFonts) {
    casos::Caso_BT();
    HojaGrabadora hoja;
    {
        QPainter p(&hoja);
        DestinoPainter destino(&p, 11000);
        ASSERT_TRUE(Imprimir_Informe(destino, Imagen_Prueba(80, 40), "Titular", "", "", Logo_Tarvix(), "BT"));
    }
    const auto& textos = hoja.motor.textos;
    ASSERT_FALSE(textos.empty());
    auto buscar = [&](const QString& inicio) -> const MotorGrabador::Texto* {
        for (const auto& t : textos)
            if (t.texto.trimmed().startsWith(inicio)) return &t;
        return nullptr;
    };
    const auto* titulo = buscar("Titular");
    ASSERT_NE(titulo, nullptr);
    // 14 points = 280 twips; centred on the 11000-twip width.
    EXPECT_EQ(titulo->fuente.pixelSize(), 280);
    EXPECT_TRUE(titulo->fuente.bold());
    EXPECT_TRUE(QFontInfo(titulo->fuente).fixedPitch());
    const double anchoTitulo = QFontMetricsF(titulo->fuente).horizontalAdvance("Titular");
    EXPECT_NEAR(titulo->base.x(), (11000 - anchoTitulo) / 2, 0.5);

    const auto* linea = buscar("Tensión de red:");
    ASSERT_NE(linea, nullptr);
    EXPECT_EQ(linea->fuente.pixelSize(), 160);
    EXPECT_FALSE(linea->fuente.bold());
    EXPECT_EQ(linea->base.x(), 0);
    EXPECT_TRUE(linea->texto.endsWith("380 V"));
    // Consecutive label lines are one 8-point line apart.
    const auto* siguiente = buscar("Tipo de protección:");
    EXPECT_NEAR(siguiente->base.y() - linea->base.y(), QFontMetricsF(linea->fuente).lineSpacing(), 0.01);
    // A value starts at column 86 of the monospaced line.
    const double columna = QFontMetricsF(linea->fuente).horizontalAdvance(QString(85, ' '));
    EXPECT_NEAR(QFontMetricsF(linea->fuente).horizontalAdvance(linea->texto.left(85)), columna, 0.01);

    const auto* pie = buscar("Informe realizado por");
    ASSERT_NE(pie, nullptr);
    EXPECT_TRUE(pie->fuente.bold());
    ASSERT_EQ(hoja.motor.imagenes.size(), 2u);
    EXPECT_EQ(hoja.motor.imagenes[0], QRectF(0, 80, 1200, 600));
    const QFontMetricsF fm(pie->fuente);
    EXPECT_NEAR(hoja.motor.imagenes[1].top(), pie->base.y() - fm.ascent() + fm.lineSpacing(), 0.01);
    EXPECT_EQ(hoja.motor.imagenes[1].size(), QSizeF(2550, 375));
}

TEST_F(Informe, OwnerNameStartsRightOfALogoItWouldOverlap) {
    // A 160 x 60 pixel logo takes 2400 x 900 twips (15 twips a pixel) at
    // (0, 80). The name's 36 characters in the 14-point (280-twip) bold
    // monospaced font take about 36 x 0.6 x 280 = 6048 twips: centred on the
    // 10205 twips of an A4 page less 15 mm margins it would start near 2080,
    // over the logo; on a page of 20000 twips near 6976, clear of it. The
    // subtitle line, two lines lower, still beside the logo, has 39
    // characters of 12 points (5616 twips): centred on A4 near 2295, over the
    // logo too.
    const QString nombre = "Ing. Martín Núñez - Mat. COPIME 1234";
    struct Caso {
        double ancho;
        bool centrado;
    };
    casos::Caso_BT();
    for (const Caso c : {Caso{10205, false}, Caso{20000, true}}) {
        SCOPED_TRACE(c.ancho);
        HojaGrabadora hoja;
        {
            QPainter p(&hoja);
            DestinoPainter destino(&p, c.ancho);
            ASSERT_TRUE(Imprimir_Informe(destino, Imagen_Prueba(160, 60), nombre, "Ampliación de la planta de bombeo",
                                         "Norte", Imagen(), "BT"));
        }
        ASSERT_EQ(hoja.motor.imagenes.size(), 1u);
        const QRectF logo = hoja.motor.imagenes[0];
        EXPECT_EQ(logo, QRectF(0, 80, 2400, 900));
        for (const QString& linea : {nombre, QString("Ampliación de la planta de bombeo Norte")}) {
            SCOPED_TRACE(linea.toStdString());
            const MotorGrabador::Texto* t = nullptr;
            for (const auto& x : hoja.motor.textos)
                if (x.texto == linea) t = &x;
            ASSERT_NE(t, nullptr);
            const QFontMetricsF fm(t->fuente);
            const double ancho = fm.horizontalAdvance(t->texto);
            const QRectF caja(t->base.x(), t->base.y() - fm.ascent(), ancho, fm.height());
            EXPECT_LT(caja.top(), logo.bottom());  // beside the logo, not below it
            EXPECT_FALSE(caja.intersects(logo));
            if (c.centrado)
                EXPECT_NEAR(caja.left(), (c.ancho - ancho) / 2, 0.5);
            else
                EXPECT_NEAR(caja.left(), logo.right() + 120, 0.5);
        }
    }
}

// The owner's name is printed whole, in as many 14-point lines as it needs
// within the header's width: the page's, or right of the logo (a 160 x 60
// pixel logo takes 2400 x 900 twips at (0, 80), so the lines start at 2520).
// The recording target's bold 14-point glyph is 0.6 x 280 = 168 twips wide:
// 59 characters fit on 10000 twips, 44 on the 7480 right of that logo, 164 on
// 30000 less 2520. Breaks fall at blanks; a word longer than a line is cut
// after as many characters as fit.
TEST_F(Informe, TheOwnersNameIsWrappedWithinTheHeaderAndPushesThePageDown) {
    const QString cooperativa =
        "Cooperativa de Provision de Obras y Servicios Publicos Electricos Limitada de Villa General";
    ASSERT_EQ(cooperativa.size(), 91);
    const QString larga = "Sociedad " + QString(70, 'A') + " SA";
    struct Caso {
        const char* nombre;
        QString titulo;
        bool logo;
        double ancho;
        QStringList lineas;
        bool centradas;  // centred on the page; otherwise from 2520
    };
    const Caso casos[] = {
        {"91 characters, no logo",
         cooperativa,
         false,
         10000,
         {"Cooperativa de Provision de Obras y Servicios Publicos", "Electricos Limitada de Villa General"},
         true},
        {"91 characters beside a logo",
         cooperativa,
         true,
         10000,
         {"Cooperativa de Provision de Obras y", "Servicios Publicos Electricos Limitada de", "Villa General"},
         false},
        {"91 characters on a page wide enough", cooperativa, true, 30000, {cooperativa}, true},
        {"a short name clear of the logo", "Titular", true, 10000, {"Titular"}, true},
        {"a word longer than a line",
         larga,
         false,
         10000,
         {"Sociedad", QString(59, 'A'), QString(11, 'A') + " SA"},
         true},
    };
    casos::Caso_BT();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Grabadora g;
        g.ancho = c.ancho;
        ASSERT_TRUE(Imprimir_Informe(g, c.logo ? Imagen_Prueba(160, 60) : Imagen(), c.titulo, "", "", Imagen(), "BT"));
        // The lines one after the other from the second line of the page,
        // after the three blank lines under which the logo was painted and
        // the blank line at the top.
        ASSERT_GE(g.lineas.size(), static_cast<size_t>(c.lineas.size()) + 4);
        const double linea14 = 14 * 20 * 1.2;
        for (qsizetype i = 0; i < c.lineas.size(); ++i) {
            const auto& l = g.lineas[static_cast<size_t>(i) + 4];
            EXPECT_EQ(l.texto, c.lineas[i]);
            EXPECT_EQ(l.puntos, 14);
            EXPECT_TRUE(l.negrita);
            EXPECT_DOUBLE_EQ(l.y, 8 * 20 * 1.2 + static_cast<double>(i) * linea14);
            const double ancho = static_cast<double>(l.texto.size()) * 168;
            EXPECT_DOUBLE_EQ(l.x, c.centradas ? (c.ancho - ancho) / 2 : 2520);
            EXPECT_LE(l.x + ancho, c.ancho);
            if (c.logo) {
                EXPECT_GE(l.x, c.centradas ? 2400.0 : 2520.0);
            }
        }
        // The lines hold every character of the name, in order.
        EXPECT_EQ(c.lineas.join("").remove(' '), QString(c.titulo).remove(' '));
        // The first heading three 10-point lines under the name, below the logo.
        const auto* fuente = g.Buscar("Datos de la fuente");
        ASSERT_NE(fuente, nullptr);
        const double finNombre = 8 * 20 * 1.2 + static_cast<double>(c.lineas.size()) * linea14;
        EXPECT_DOUBLE_EQ(fuente->y, finNombre + 3 * 10 * 20 * 1.2);
        if (c.logo) {
            EXPECT_GT(fuente->y, 80 + 900);
        }
        EXPECT_TRUE(g.fin);
    }
}

TEST_F(Informe, MeasuringTargetGivesTheHeightOfTheReport) {
    casos::Caso_BT();
    DestinoPainter medida(nullptr, 10000);
    ASSERT_TRUE(Imprimir_Informe(medida, Imagen(), "Titular", "", "", Logo_Tarvix(), "BT"));
    const double linea8 = QFontMetricsF(Fuente_Informe("Lucida Console", false, 8)).lineSpacing();
    // At least the 35 blank lines, the data lines and the maker's strip.
    EXPECT_GT(medida.CurrentY, (35 + 30) * linea8 + 375);
    EXPECT_EQ(medida.Paginas(), 1);
}
