// The remarks box of the section result screens of both levels, shown at the
// program's size: it shows four whole lines, at the top of the remarks and
// scrolled down a line at a time; its text wraps, so it has no horizontal
// scroll bar to take the room of a line.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "test_lvresultado_comun.h"

namespace {

using lvr::MotorFalso;

// Remarks as the engine writes them (CR between sentences, two between
// paragraphs): one of many short lines, and the remark of an overhead line.
const std::string kObservaciones =
    "La sección elegida verifica la caída de tensión en régimen y durante el arranque del motor.\r"
    "El conductor neutro se dimensiona por la corriente de las armónicas de orden tres.\r"
    "La protección aguas arriba protege al cable contra cortocircuitos y sobrecargas.\r"
    "Por tratarse de un sistema con neutro a tierra se adopta la aislación de categoría I.\r"
    "Los valores de corriente admisible corresponden a la temperatura ambiente indicada.";
const std::string kLineaAerea =
    "Para la determinación de las secciones admisibles el programa ha tenido en cuenta las corrientes eficaces "
    "con su contenido armónico, las caídas de tensión en régimen y durante transitorios de arranque, la "
    "verificación al corto circuito según datos disponibles y las secciones mínimas impuestas por reglamentos "
    "según categoría de la línea.\r\r\r\rLas condiciones consideradas son:\r\r- Viento a velocidad de 0.6 m/s\r"
    "- Caída de tensión considerando 4 conductores en plano, distanciados 0.20m entre si.\r\rEl programa no "
    "contempla en este caso la utilización de conductores en paralelo (tanto para las fases como para el neutro) "
    "para la alimentación de cargas más importantes, dado que en tales casos la caída de tensión depende de la "
    "geometría de disposición de conductores adoptada, lo que implicaría analizar una importante cantidad de "
    "posibilidades.";

class Observaciones : public lvr::Pasos {
protected:
    void TearDown() override {
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::MT)) asistente::Descargar(p);
        lvr::Procesar_Borrados();
        Calculos::objCalculoMT.reset();
        General::Finalizar_Calculo_MT();
        Calculos::MT() = Calculos::ValoresMT{};
        Pasos::TearDown();
    }

    // An engine with three sections, the middle one chosen, and a remark.
    static std::shared_ptr<MotorFalso> Motor(const std::string& observaciones) {
        auto m = std::make_shared<MotorFalso>();
        m->filas = {{10.f, 50.f, 57.f, 4.1f, 0}, {16.f, 50.f, 76.f, 2.6f, 0}, {25.f, 50.f, 101.f, 1.7f, 0}};
        m->ideal = 16.f;
        m->observaciones = observaciones;
        return m;
    }

    // Every text line of the box lies wholly inside its visible part or
    // wholly outside it; four lie inside, or as many as are left below the
    // first one shown.
    static void Lineas_Enteras(QPlainTextEdit* caja, int primera) {
        const int alto = caja->viewport()->height();
        int dentro = 0;
        int lineas = 0;
        for (QTextBlock b = caja->document()->firstBlock(); b.isValid(); b = b.next()) {
            const QTextLayout* layout = b.layout();
            ASSERT_NE(layout, nullptr);
            for (int i = 0; i < layout->lineCount(); ++i) {
                QTextCursor c(b);
                c.setPosition(b.position() + layout->lineAt(i).textStart());
                const QRect r = caja->cursorRect(c);
                const bool entera = r.top() >= -1 && r.bottom() <= alto;
                const bool fuera = r.bottom() < 1 || r.top() >= alto - 1;
                EXPECT_TRUE(entera || fuera)
                    << "line " << i << " from " << r.top() << " to " << r.bottom() << " in a box " << alto << " high";
                if (entera) ++dentro;
                ++lineas;
            }
        }
        EXPECT_EQ(dentro, std::min(4, lineas - primera)) << lineas << " lines in all";
    }

    // The box of a result screen just shown, as the screen filled it.
    void Mirar(PantallaAsistente* p) {
        ASSERT_NE(p, nullptr);
        QCoreApplication::processEvents();
        auto* caja = p->findChild<QPlainTextEdit*>(QStringLiteral("LblObservaciones"));
        ASSERT_NE(caja, nullptr);
        ASSERT_TRUE(caja->isVisible());
        EXPECT_EQ(caja->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_FALSE(caja->horizontalScrollBar()->isVisible());
        EXPECT_EQ(caja->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        const int ultima = caja->verticalScrollBar()->maximum();
        ASSERT_GT(ultima, 0) << "the remark must be longer than the box";
        for (int linea = 0; linea <= std::min(ultima, 2); ++linea) {
            SCOPED_TRACE(linea);
            caja->verticalScrollBar()->setValue(linea);
            QCoreApplication::processEvents();
            Lineas_Enteras(caja, linea);
        }
    }

    static void Descargar_Pantallas() {
        for (auto nivel : {Formularios::Nivel::BT, Formularios::Nivel::MT})
            for (PantallaAsistente* p : asistente::Cargadas(nivel)) asistente::Descargar(p);
        lvr::Procesar_Borrados();
    }
};

TEST_F(Observaciones, TheLowVoltageBoxShowsFourWholeLinesAndNoHorizontalBar) {
    for (const std::string& texto : {kObservaciones, kLineaAerea}) {
        SCOPED_TRACE(texto.substr(0, 30));
        Calculos::objCalculoBT = Motor(texto);
        Calculos::BT().strCableBT = QStringLiteral("PEE3X");
        Calculos::BT().intConductoresFaseBT = 1;
        Mirar(Mostrar(QStringLiteral("frmBTPantalla25"), QStringLiteral("frmBTPantalla19"),
                      QStringLiteral("frmBTPantallaPreciosCables")));
        Descargar_Pantallas();
    }
}

TEST_F(Observaciones, TheMediumVoltageBoxShowsFourWholeLinesAndNoHorizontalBar) {
    for (const std::string& texto : {kObservaciones, kLineaAerea}) {
        SCOPED_TRACE(texto.substr(0, 30));
        Calculos::objCalculoMT = Motor(texto);
        Calculos::MT().strCableMT = QStringLiteral("BR13CI");
        Calculos::MT().intConductoresFaseMT = 1;
        General::MT().strDireccionMT = General::kAvanzar;
        PantallaAsistente* p = asistente::Mostrar(QStringLiteral("frmMTPantallaCalculoSeccion"));
        asistente::Objeto_Pantalla(QStringLiteral("frmMTPantallaCalculoSeccion")).strfrmAnterior =
            QStringLiteral("frmMTPantalla09");
        Mirar(p);
        Descargar_Pantallas();
    }
}

}  // namespace
