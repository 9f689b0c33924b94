// The remarks box of the section result screens of both levels, shown at the
// program's size: it shows whole lines only, at the top of the remarks and
// scrolled down a line at a time.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "test_lvresultado_comun.h"

namespace {

using lvr::MotorFalso;

// A remark of many lines, as the engine writes them (CR between sentences).
const std::string kObservaciones =
    "La sección elegida verifica la caída de tensión en régimen y durante el arranque del motor.\r"
    "El conductor neutro se dimensiona por la corriente de las armónicas de orden tres.\r"
    "La protección aguas arriba protege al cable contra cortocircuitos y sobrecargas.\r"
    "Por tratarse de un sistema con neutro a tierra se adopta la aislación de categoría I.\r"
    "Los valores de corriente admisible corresponden a la temperatura ambiente indicada.";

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

    // An engine with three sections, the middle one chosen, and a long remark.
    std::shared_ptr<MotorFalso> Motor() const {
        auto m = std::make_shared<MotorFalso>();
        m->filas = {{10.f, 50.f, 57.f, 4.1f, 0}, {16.f, 50.f, 76.f, 2.6f, 0}, {25.f, 50.f, 101.f, 1.7f, 0}};
        m->ideal = 16.f;
        m->observaciones = kObservaciones;
        return m;
    }

    // Every text line of the box lies wholly inside its visible part or
    // wholly outside it; at least three lie inside.
    static void Lineas_Enteras(QPlainTextEdit* caja) {
        const int alto = caja->viewport()->height();
        int dentro = 0;
        for (QTextBlock b = caja->document()->firstBlock(); b.isValid(); b = b.next()) {
            const QTextLayout* layout = b.layout();
            ASSERT_NE(layout, nullptr);
            for (int i = 0; i < layout->lineCount(); ++i) {
                QTextCursor c(b);
                c.setPosition(b.position() + layout->lineAt(i).textStart());
                const QRect r = caja->cursorRect(c);
                const bool entera = r.top() >= -1 && r.bottom() <= alto;
                const bool fuera = r.bottom() < 1 || r.top() >= alto - 1;
                EXPECT_TRUE(entera || fuera) << "line " << i << " from " << r.top() << " to " << r.bottom()
                                             << " in a box " << alto << " high";
                if (entera) ++dentro;
            }
        }
        EXPECT_GE(dentro, 3);
    }

    void Mirar(PantallaAsistente* p) {
        ASSERT_NE(p, nullptr);
        QCoreApplication::processEvents();
        auto* caja = p->findChild<QPlainTextEdit*>(QStringLiteral("LblObservaciones"));
        ASSERT_NE(caja, nullptr);
        ASSERT_TRUE(caja->isVisible());
        ASSERT_GT(caja->verticalScrollBar()->maximum(), 0) << "the remark must be longer than the box";
        for (int linea : {0, 1, 2}) {
            SCOPED_TRACE(linea);
            caja->verticalScrollBar()->setValue(linea);
            QCoreApplication::processEvents();
            Lineas_Enteras(caja);
        }
    }
};

TEST_F(Observaciones, TheLowVoltageBoxShowsWholeLines) {
    Calculos::objCalculoBT = Motor();
    Calculos::BT().strCableBT = QStringLiteral("PEE3X");
    Calculos::BT().intConductoresFaseBT = 1;
    Mirar(Mostrar(QStringLiteral("frmBTPantalla25"), QStringLiteral("frmBTPantalla19"),
                  QStringLiteral("frmBTPantallaPreciosCables")));
}

TEST_F(Observaciones, TheMediumVoltageBoxShowsWholeLines) {
    Calculos::objCalculoMT = Motor();
    Calculos::MT().strCableMT = QStringLiteral("BR13CI");
    Calculos::MT().intConductoresFaseMT = 1;
    General::MT().strDireccionMT = General::kAvanzar;
    PantallaAsistente* p = asistente::Mostrar(QStringLiteral("frmMTPantallaCalculoSeccion"));
    asistente::Objeto_Pantalla(QStringLiteral("frmMTPantallaCalculoSeccion")).strfrmAnterior =
        QStringLiteral("frmMTPantalla09");
    Mirar(p);
}

}  // namespace
