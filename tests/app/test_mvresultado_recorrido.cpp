// A medium-voltage calculation from the menu to the final screen, driven as
// a user does with the program's engine library on the shipped catalogue:
// the input steps, the laying conditions with the grouping and voltage-drop
// dialogs, the section result, prices, data report and final screen.
#include "test_mvcondiciones_comun.h"

#include <QTest>

namespace {

using mvc::PantallasMT;

class RecorridoMT : public PantallasMT {
protected:
    PantallaAsistente* Actual() const {
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::MT))
            if (!p->Es_Dialogo()) return p;
        return nullptr;
    }
    QString Nombre() const {
        PantallaAsistente* p = Actual();
        return p ? p->Nombre() : QString();
    }
    void Opcion(const char* nombre) {
        if (auto* b = Control<QAbstractButton>(Actual(), QString::fromLatin1(nombre))) b->click();
    }
    void Escribir(PantallaAsistente* p, const char* nombre, const QString& texto) {
        if (QLineEdit* t = Caja(p, nombre)) t->setText(texto);
    }
    void Siguiente() { Clic(Actual(), "imgSiguiente"); }

    // A click with the mouse on an image button: the box that has the focus
    // loses it, as for a user.
    static void Pulsar(PantallaAsistente* p, const char* boton) {
        auto* b = Control<QAbstractButton>(p, QString::fromLatin1(boton));
        if (!b) return;
        b->window()->activateWindow();
        QApplication::setActiveWindow(b->window());
        QCoreApplication::processEvents();
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
        mvc::Procesar_Borrados();
    }

    // Every cell of the section result's rows.
    QStringList Filas() const {
        QStringList r;
        auto* t = Control<QTableWidget>(Actual(), QStringLiteral("mfgSecciones"));
        for (int f = 0; t && f < t->rowCount(); ++f) {
            QStringList fila;
            for (int c = 1; c < t->columnCount(); ++c) fila << (t->item(f, c) ? t->item(f, c)->text() : QString());
            r << fila.join(QLatin1Char('|'));
        }
        return r;
    }

    // Siguiente on the conditions screen, the grouping dialog accepted as
    // shown when it is offered, on to the section result.
    void Condiciones_Siguiente() {
        PantallaAsistente* p = Actual();
        Pulsar(p, "imgSiguiente");
        if (PantallaAsistente* agr = Cargada("frmMTPantallaAgrupamiento")) {
            Pulsar(agr, "imgAceptar");
            Pulsar(p, "imgSiguiente");
        }
    }

    // An aerial three-phase 3300 V circuit of 800 m from the menu to the
    // section result, clicked with the mouse; the load at a power factor of
    // 85 % typed into `caja` after choosing option `magnitud`. Returns the
    // current the load screen showed.
    QString Hasta_Seccion(int magnitud, const char* caja, const QString& valor) {
        mdi->mnuMedia_Click();
        mvc::Procesar_Borrados();
        if (Nombre() != QLatin1String("frmMTPantalla01")) return QString();
        Opcion("Option1(0)");
        Opcion("Option2(1)");
        Pulsar(Actual(), "imgSiguiente");
        Opcion("Option1(0)");  // 21.1
        Pulsar(Actual(), "imgSiguiente");
        Pulsar(Actual(), "imgSiguiente");  // the first cable of the list
        PantallaAsistente* p = Actual();
        Opcion("Option1(1)");
        Escribir(p, "Text2", QStringLiteral("300"));
        Lista(p, "Combo1")->setEditText(QStringLiteral("25,00"));
        Lista(p, "Combo2")->setEditText(QStringLiteral("10,00"));
        Lista(p, "Combo3")->setEditText(QStringLiteral("5,00"));
        Opcion("Option6(2)");
        Pulsar(p, "imgSiguiente");
        if (Nombre() != QLatin1String("frmMTPantalla07")) return QString();
        p = Actual();
        Opcion(QStringLiteral("Option1(%1)").arg(magnitud).toLatin1().constData());
        Escribir(p, "Text1", QStringLiteral("85"));
        Escribir(p, caja, valor);
        const QString corriente = Caja(p, "Text2")->text();
        Pulsar(p, "imgSiguiente");
        if (Nombre() != QLatin1String("frmMTPantalla09")) return QString();
        p = Actual();
        Escribir(p, "Text1", QStringLiteral("800"));
        Clic(p, "imgCaida");
        if (PantallaAsistente* caida = Cargada("frmMTPantallaCaidaTensionAdmisible")) {
            Escribir(caida, "Text1", QStringLiteral("5"));
            Pulsar(caida, "imgAceptar");
        }
        Condiciones_Siguiente();
        return corriente;
    }
};

TEST_F(RecorridoMT, AerialThreePhaseCircuitFromTheMenuToTheFinalScreen) {
    mdi->mnuMedia_Click();
    mvc::Procesar_Borrados();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla01"));
    ASSERT_NE(Calculos::objCalculoMT, nullptr) << "the engine library did not load";
    Opcion("Option1(0)");
    Opcion("Option2(1)");
    Siguiente();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla02"));
    Opcion("Option1(0)");  // 21.1
    Siguiente();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla04"));
    Siguiente();  // the first cable of the list
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla06"));
    PantallaAsistente* p = Actual();
    Opcion("Option1(1)");  // 3300 V: within the rating of every cable of the list
    Escribir(p, "Text2", QStringLiteral("200"));
    Lista(p, "Combo1")->setEditText(QStringLiteral("25,00"));
    Lista(p, "Combo2")->setEditText(QStringLiteral("10,00"));
    Lista(p, "Combo3")->setEditText(QStringLiteral("5,00"));
    Opcion("Option6(2)");
    Siguiente();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla07")) << g.textos().join(u'|').toStdString();
    p = Actual();
    Escribir(p, "Text1", QStringLiteral("85"));
    Escribir(p, "Text2", QStringLiteral("120"));
    Siguiente();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla09")) << g.textos().join(u'|').toStdString();

    // Laying conditions: the first Siguiente offers the grouping.
    p = Actual();
    Escribir(p, "Text1", QStringLiteral("800"));
    Siguiente();
    PantallaAsistente* agr = Cargada("frmMTPantallaAgrupamiento");
    ASSERT_NE(agr, nullptr);
    Lista(agr, "Combo1(0)")->setCurrentIndex(1);
    Lista(agr, "Combo1(1)")->setCurrentIndex(2);
    Clic(agr, "imgAceptar");
    const QString factor = Control<QLabel>(p, QStringLiteral("LblAgrupamiento"))->text();
    EXPECT_FALSE(factor.isEmpty());
    EXPECT_NE(factor, QStringLiteral("1,00")) << "two trays of three cables derate";
    Clic(p, "imgCaida");
    PantallaAsistente* caida = Cargada("frmMTPantallaCaidaTensionAdmisible");
    ASSERT_NE(caida, nullptr);
    Escribir(caida, "Text1", QStringLiteral("5"));
    Clic(caida, "imgAceptar");
    g.mensajes.clear();
    Siguiente();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantallaCalculoSeccion")) << g.textos().join(u'|').toStdString();
    EXPECT_TRUE(g.mensajes.empty()) << g.textos().join(u'|').toStdString();
    p = Actual();
    auto* grilla = Control<QTableWidget>(p, QStringLiteral("mfgSecciones"));
    ASSERT_GT(grilla->rowCount(), 0);
    const QString seccion = Control<QLabel>(p, QStringLiteral("Label1"))->text();
    EXPECT_FALSE(seccion.isEmpty());
    EXPECT_TRUE(p->imgSiguiente()->isEnabled());

    if (Caja(p, "Text1")->text().isEmpty()) Escribir(p, "Text1", QStringLiteral("10"));
    Siguiente();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla12"));
    Siguiente();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla13"));
    auto* datos = Control<QTableWidget>(Actual(), QStringLiteral("mfgDatosSeccion"));
    EXPECT_EQ(datos->item(0, 1)->text(),
              General::Formatear(General::Leer_Numero(seccion), QStringLiteral("######0.00")));
    Siguiente();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantallaResultado"));
    EXPECT_EQ(General::MT().intPasoMT, 9);
    QStringList migas;
    for (int i = 0; i < General::kPasos; ++i) migas << Actual()->lblSecuencia(i)->text();
    EXPECT_EQ(migas.mid(0, 10),
              (QStringList{QStringLiteral("Selección tipo de instalación y red"), QStringLiteral("Instalación aérea"),
                           QStringLiteral("Selección del tipo de cable..."), QStringLiteral("Tipo de alimentación"),
                           QStringLiteral("Datos de la carga"), QStringLiteral("Elección de la configuración..."),
                           QStringLiteral("Cálculo sección"), QStringLiteral("Precios de cables"),
                           QStringLiteral("Informe de datos"), QStringLiteral("Resultado")}));
    Clic(Actual(), "imgSalir");
    EXPECT_FALSE(asistente::Hay_Pantalla_Cargada(Formularios::Nivel::MT));
    EXPECT_TRUE(mdi->Menu(QStringLiteral("mnuMedia"))->isEnabled());
}

// A load typed as a power is computed with the current the load screen
// shows, as if that current had been typed: on the first run and after
// Anterior and Siguiente. 97 189 W at 85 % on 3300 V is
// 97 189 / (1,732 x 3300 x 0,85) = 20,0049 A, shown 20,00; the drops of the
// section rows (five decimals) tell the two apart.
TEST_F(RecorridoMT, ALoadTypedAsAPowerIsComputedWithTheShownCurrent) {
    const QString corriente = Hasta_Seccion(1, "Text3", QStringLiteral("97189"));
    EXPECT_EQ(corriente, QStringLiteral("20,00"));
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantallaCalculoSeccion")) << g.textos().join(u'|').toStdString();
    const QStringList porPotencia = Filas();
    ASSERT_FALSE(porPotencia.isEmpty());

    Pulsar(Actual(), "imgAnterior");
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla09"));
    Pulsar(Actual(), "imgAnterior");
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla07"));
    EXPECT_EQ(Caja(Actual(), "Text2")->text(), corriente);
    Pulsar(Actual(), "imgSiguiente");
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla09"));
    Condiciones_Siguiente();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantallaCalculoSeccion")) << g.textos().join(u'|').toStdString();
    EXPECT_EQ(Filas(), porPotencia) << "after Anterior and Siguiente";

    Clic(Actual(), "imgCancelar");
    ASSERT_FALSE(asistente::Hay_Pantalla_Cargada(Formularios::Nivel::MT));
    ASSERT_EQ(Hasta_Seccion(0, "Text2", corriente), corriente);
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantallaCalculoSeccion")) << g.textos().join(u'|').toStdString();
    EXPECT_EQ(Filas(), porPotencia) << "the shown current typed";
}

}  // namespace
