// The laying-conditions screens of both levels as the user reads them: row
// by row from the top of the frame, each row's caption, its entry (a list
// with its entries and the one shown, a tick box, a box, a button, options),
// its unit and its help icon, for a few calculation numbers, cables and
// groupings; a row that does not apply is not there at all, none half shown.
// Then what looks different on the two levels.
#include "frmmtpantalla09.h"
#include "modcontexthelp.h"
#include "test_lvcondiciones_comun.h"
#include "test_mvcondiciones_comun.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLayout>

namespace {

// --- reading a screen as shown ------------------------------------------------------------------

QString Ver(QLayoutItem* item, QWidget* marco);

// One widget as the user sees it; "" when it is not shown.
QString Ver(QWidget* w, QWidget* marco) {
    if (!w || !w->isVisibleTo(marco)) return QString();
    if (w->objectName().startsWith(QLatin1String("ImgHelp(")))
        return QStringLiteral("ayuda ") + w->objectName().mid(8).chopped(1);
    const QString apagado = w->isEnabled() ? QString() : QStringLiteral(" apagado");
    if (auto* l = qobject_cast<QComboBox*>(w)) {
        QStringList entradas;
        for (int i = 0; i < l->count(); ++i) entradas << l->itemText(i);
        const QString actual = l->currentIndex() >= 0 ? QStringLiteral(" ") + l->currentText() : QString();
        return QStringLiteral("lista(") + entradas.join(QLatin1Char(' ')) + QLatin1Char(')') + actual + apagado;
    }
    if (auto* o = qobject_cast<QRadioButton*>(w))
        return (o->isChecked() ? QStringLiteral("(•) ") : QStringLiteral("( ) ")) + o->text() + apagado;
    if (auto* c = qobject_cast<QCheckBox*>(w))
        return QStringLiteral("casilla") + (c->isChecked() ? QStringLiteral(" marcada") : QString()) + apagado;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return QLatin1Char('[') + b->text() + QLatin1Char(']') + apagado;
    if (auto* e = qobject_cast<QLineEdit*>(w)) return QStringLiteral("caja «") + e->text() + QStringLiteral("»");
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text().isEmpty() ? QStringLiteral("«»") : l->text();
    // A plain widget that holds several: what it holds, in its order.
    if (w->layout()) return Ver(static_cast<QLayoutItem*>(w->layout()), marco);
    return QStringLiteral("?") + QString::fromLatin1(w->metaObject()->className());
}

QString Ver(QLayoutItem* item, QWidget* marco) {
    if (!item) return QString();
    if (item->widget()) return Ver(item->widget(), marco);
    QStringList partes;
    if (QLayout* l = item->layout())
        for (int i = 0; i < l->count(); ++i)
            if (const QString p = Ver(l->itemAt(i), marco); !p.isEmpty()) partes << p;
    return partes.join(QLatin1Char(' '));
}

// The rows of the screen's frame, top to bottom: "caption | entry | unit |
// help", a column shown empty when it holds nothing seen, a row left out
// when nothing of it is seen. What spans two columns is read in the first.
QStringList Renglones(QWidget* pantalla) {
    auto* marco = pantalla->findChild<QGroupBox*>(QStringLiteral("Frame1"));
    auto* longitud = pantalla->findChild<QLineEdit*>(QStringLiteral("Text1"));
    EXPECT_NE(marco, nullptr);
    EXPECT_NE(longitud, nullptr);
    QGridLayout* grilla = nullptr;
    for (QGridLayout* g : marco ? marco->findChildren<QGridLayout*>() : QList<QGridLayout*>())
        if (g->indexOf(longitud) >= 0) grilla = g;
    EXPECT_NE(grilla, nullptr) << "no rows around the length box";
    QStringList renglones;
    for (int r = 0; grilla && r < grilla->rowCount(); ++r) {
        QStringList columnas;
        QLayoutItem* anterior = nullptr;
        for (int c = 0; c < 4; ++c) {
            QLayoutItem* item = grilla->itemAtPosition(r, c);
            columnas << (item == anterior ? QString() : Ver(item, marco));
            anterior = item;
        }
        if (!columnas.join(QString()).isEmpty()) renglones << columnas.join(QStringLiteral(" | "));
    }
    return renglones;
}

// A list as Ver writes it.
QString Vista_Lista(const QStringList& entradas, const QString& actual, bool encendida = true) {
    return QStringLiteral("lista(") + entradas.join(QLatin1Char(' ')) + QLatin1Char(')') +
           (actual.isEmpty() ? QString() : QStringLiteral(" ") + actual) +
           (encendida ? QString() : QStringLiteral(" apagado"));
}
QStringList Grados(int desde, int hasta, int sin = -1) {
    QStringList g;
    for (int t = desde; t <= hasta; t += 5)
        if (t != sin) g << QString::number(t);
    return g;
}
const QStringList kUnoACuatro = {"1", "2", "3", "4"};

const QString kSol = QStringLiteral("El conductor y la canalización reciben radiación directa del sol | casilla |  | ");
// Where the method takes no solar factor the sun is shown switched off.
const QString kSolApagado =
    QStringLiteral("El conductor y la canalización reciben radiación directa del sol | casilla apagado |  | ");
const QString kLongitud = QStringLiteral("Longitud del conductor | caja «» | metros | ");
const QString kFase = QStringLiteral("Cantidad de subconductores en paralelo por cada línea de fase");
const QString kFaseSinAcento = QStringLiteral("Cantidad de subconductores en paralelo por cada linea de fase");
const QString kNeutro = QStringLiteral("Cantidad de subconductores en paralelo que conforman el neutro");
const QString kCaida = QStringLiteral("Caída de tensión admisible | [INGRESAR] |  | ");

QString Renglon(const QString& leyenda, const QString& entrada, const QString& unidad = QString(),
                const QString& ayuda = QString()) {
    return QStringList{leyenda, entrada, unidad, ayuda}.join(QStringLiteral(" | "));
}

// What tells the two levels' screens apart, as seen on one screen: the least
// width of a caption (a longer one wraps), lists as wide as their longest
// entry or of a fixed width, entries filling their column or at its left,
// help icons that name their topic or show "?" when pointed at, header texts
// that can be selected or not. The header shows the installation form and
// the cable of the earlier steps beside bold captions.
struct Aspecto {
    int anchoLeyenda;
    bool listaAjustada;
    Qt::Alignment alineacion;
    QString avisoAyudaAmbiente;  // the tooltip of the ambient temperature's help icon
    bool cabeceraSeleccionable;
};

void Ver_Aspecto(QWidget* pantalla, const Aspecto& a, const QString& forma, const QString& cable) {
    auto* marco = pantalla->findChild<QGroupBox*>(QStringLiteral("Frame1"));
    ASSERT_NE(marco, nullptr);
    for (const char* n : {"lblFormaInstalacion", "lblCable"}) {
        auto* l = marco->findChild<QLabel*>(QString::fromLatin1(n));
        ASSERT_NE(l, nullptr) << n;
        EXPECT_EQ(l->textInteractionFlags().testFlag(Qt::TextSelectableByMouse), a.cabeceraSeleccionable) << n;
    }
    EXPECT_EQ(marco->findChild<QLabel*>(QStringLiteral("lblFormaInstalacion"))->text(), forma);
    EXPECT_EQ(marco->findChild<QLabel*>(QStringLiteral("lblCable"))->text(), cable);
    int negritas = 0;
    for (QLabel* l : marco->findChildren<QLabel*>()) {
        if (l->text() == QStringLiteral("Forma de instalación") || l->text() == QStringLiteral("Cable")) {
            EXPECT_TRUE(l->font().bold()) << l->text().toStdString();
            ++negritas;
        }
        if (l->text() == QStringLiteral("Longitud del conductor") || l->text() == kNeutro) {
            EXPECT_TRUE(l->wordWrap());
            EXPECT_EQ(l->minimumWidth(), a.anchoLeyenda);
        }
    }
    EXPECT_EQ(negritas, 2);

    auto* temperatura = marco->findChild<QComboBox*>(QStringLiteral("Combo1"));
    ASSERT_NE(temperatura, nullptr);
    EXPECT_EQ(temperatura->sizeAdjustPolicy() == QComboBox::AdjustToContents, a.listaAjustada);
    QGridLayout* grilla = nullptr;
    for (QGridLayout* g : marco->findChildren<QGridLayout*>())
        if (g->indexOf(temperatura) >= 0) grilla = g;
    ASSERT_NE(grilla, nullptr);
    EXPECT_EQ(grilla->itemAt(grilla->indexOf(temperatura))->alignment(), a.alineacion);

    auto* ayuda = marco->findChild<QWidget*>(QStringLiteral("ImgHelp(1)"));
    ASSERT_NE(ayuda, nullptr);
    EXPECT_EQ(ayuda->toolTip(), a.avisoAyudaAmbiente);
}

QString Titulo_Ayuda(std::int16_t grupo, std::int16_t item) {
    return Buscar_Ayuda_Contextual(grupo, item).value_or(TemaAyuda{}).titulo;
}

// --- low voltage ----------------------------------------------------------------------------------

class CondicionesBT : public lvc::Condiciones {};

// The air screen (19) and the buried one (20) of three calculations:
//   4.1, a pre-assembled bundle (exempt from grouping: the button is offered
//        without asking the catalogue), four cores on four wires: the neutral
//        is a core of the cable, its list switched off; the wind row and
//        factor H (500, 1000, 1500 on air) are shown;
//   4.7, which has groupings in the catalogue, three cores on three wires:
//        no neutral to count; neither wind nor factor H; no solar factor,
//        so the sun is switched off;
//   4.3 buried, no grouping in the catalogue: button off, neither factor
//        nor its help icon; single cores on four wires count their own
//        neutral; factor H 1, 2, 4 buried.
// First-visit entries: ambient 40 (the 7th of 10..80), ground 25 (the 3rd of
// 10..80 without 15), resistivity 1,0, wind 0,6, 1 sub-conductor, factor H
// the first; the first line option; no box ticked; no length.
TEST_F(CondicionesBT, RowsShownForEachCalculation) {
    const QString agrupamientoOfrecido = Renglon(QStringLiteral("Agrupamiento..."), QStringLiteral("[INGRESAR]"),
                                                 QStringLiteral("«»"), QStringLiteral("ayuda 11"));
    const QString sinAgrupamiento =
        Renglon(QStringLiteral("Agrupamiento..."), QStringLiteral("[INGRESAR] apagado"), QString(), QString());
    const QString asignacion =
        Renglon(QStringLiteral("Asignación de la línea según el reglamento de instalaciones en inmuebles de la AEA"),
                QStringLiteral("(•) Línea principal ( ) Línea seccional ( ) Línea de circuito"), QString(),
                QStringLiteral("ayuda 4"));
    const QString eficiencia = QStringLiteral("Eficiencia energética | casilla |  | ");
    const QString ambiente =
        Renglon(QStringLiteral("Temperatura ambiente"), Vista_Lista(Grados(10, 80), QStringLiteral("40")),
                QStringLiteral("ºC"), QStringLiteral("ayuda 1"));
    auto fase = [&](const QString& leyenda, bool encendida) {
        return Renglon(leyenda, Vista_Lista(kUnoACuatro, QStringLiteral("1"), encendida),
                       QStringLiteral("subconductores"), QStringLiteral("ayuda 2"));
    };
    auto neutro = [&](bool encendida) {
        return Renglon(kNeutro, Vista_Lista(kUnoACuatro, QStringLiteral("1"), encendida),
                       QStringLiteral("subconductores"), QStringLiteral("ayuda 3"));
    };
    struct Caso {
        const char* numero;
        const char* cable;
        qint16 nucleos;
        const char* alimentacion;
        bool preensamblado;
        const QString& pantalla;
        QStringList renglones;
    };
    const Caso casos[] = {
        {"4.1",
         "PEE3X",
         4,
         "CA4C",
         true,
         lvc::k19,
         {agrupamientoOfrecido, ambiente, kSol, kLongitud, fase(kFase, true), neutro(false), asignacion,
          Renglon(QStringLiteral("Velocidad del viento"), Vista_Lista({"0", "0,6"}, QStringLiteral("0,6")),
                  QStringLiteral("m/s")),
          Renglon(QStringLiteral("Factor H"), Vista_Lista({"500", "1000", "1500"}, QStringLiteral("500"))), kCaida,
          eficiencia}},
        {"4.7",
         "KLDQ3C",
         3,
         "CA3C",
         false,
         lvc::k19,
         {agrupamientoOfrecido, ambiente, kSolApagado, kLongitud, fase(kFase, true), neutro(false), asignacion, kCaida,
          eficiencia}},
        {"4.3",
         "KLDQ1C",
         1,
         "CA4C",
         false,
         lvc::k20,
         {sinAgrupamiento,
          Renglon(QStringLiteral("Temperatura del terreno"), Vista_Lista(Grados(10, 80, 15), QStringLiteral("25")),
                  QStringLiteral("ºC"), QStringLiteral("ayuda 10")),
          Renglon(QStringLiteral("Resistividad térmica del terreno"),
                  Vista_Lista({"1,0", "1,5", "2,0", "2,5", "3,0"}, QStringLiteral("1,0")), QStringLiteral("ºK m/W"),
                  QStringLiteral("ayuda 5")),
          kLongitud, fase(kFaseSinAcento, true), neutro(true), asignacion,
          Renglon(QStringLiteral("Factor H"), Vista_Lista({"1", "2", "4"}, QStringLiteral("1"))), kCaida, eficiencia}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        Metodo(QString::fromLatin1(c.numero), QStringLiteral("A"));
        Cable(QString::fromLatin1(c.cable), c.nucleos, QString::fromLatin1(c.alimentacion), c.preensamblado);
        PantallaAsistente* p = Abrir(c.pantalla);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Renglones(p), c.renglones);
        Siguiente_Caso();
    }
}

TEST_F(CondicionesBT, CaptionsListsHelpAndHeaderLookAsOnTheLowVoltageScreens) {
    PantallaAsistente* p = Abrir(lvc::k19);
    ASSERT_NE(p, nullptr);
    const QString titulo = Titulo_Ayuda(ayuda::kAmbiente, 1);
    ASSERT_FALSE(titulo.isEmpty());
    Ver_Aspecto(p, {200, true, {}, titulo, true}, General::BT().strFormaInstalacionBT,
                General::BT().strDescripcionCableBT);
}

// --- medium voltage -------------------------------------------------------------------------------

class CondicionesMT : public mvc::PantallasMT {
protected:
    PantallaAsistente* Abrir(const char* numero) {
        Metodo(numero);
        if (!Motor()) Nuevo_Motor();
        asistente::Sustituto seccion(QStringLiteral("frmMTPantallaCalculoSeccion"),
                                     [] { return static_cast<PantallaAsistente*>(nullptr); });
        return Condiciones();
    }
};

// The one screen of three calculations:
//   21.1, in air with groupings in the catalogue: the ambient rows, not the
//         ground ones (the sun switched off: no method here takes a solar
//         factor); depth and voltage class switched off, nothing shown;
//   21.5, buried with groupings: the ground rows, depth 0,7 and class 3,3 (the locale's decimal sign);
//   21.4, the cables that take no ambient correction and no admissible
//         drop: that list and that button switched off; no grouping.
// First-visit entries: ambient 40, ground 25 (no 15), resistivity 0,8, one
// sub-conductor; the depth and class the first of their lists when they
// apply. The grouping's factor stands beside its button, empty before the
// dialog.
TEST_F(CondicionesMT, RowsShownForEachCalculation) {
    const QString agrupamientoOfrecido = Renglon(QStringLiteral("Agrupamiento..."), QStringLiteral("[INGRESAR] «»"),
                                                 QString(), QStringLiteral("ayuda 11"));
    const QString sinAgrupamiento =
        Renglon(QStringLiteral("Agrupamiento..."), QStringLiteral("[INGRESAR] apagado"), QString(), QString());
    auto ambiente = [](bool encendida) {
        return Renglon(QStringLiteral("Temperatura ambiente"),
                       Vista_Lista(Grados(10, 80), QStringLiteral("40"), encendida), QStringLiteral("ºC"),
                       QStringLiteral("ayuda 1"));
    };
    const QString terreno =
        Renglon(QStringLiteral("Temperatura del terreno"), Vista_Lista(Grados(10, 80, 15), QStringLiteral("25")),
                QStringLiteral("ºC"), QStringLiteral("ayuda 10"));
    const QString resistividad =
        Renglon(QStringLiteral("Resistividad térmica del terreno"),
                Vista_Lista({"0,8", "1,0", "1,2", "1,5", "2,0", "2,5", "3,0"}, QStringLiteral("0,8")),
                QStringLiteral("ºK m/W"), QStringLiteral("ayuda 5"));
    const QString fase = Renglon(kFase, Vista_Lista(kUnoACuatro, QStringLiteral("1")), QStringLiteral("subconductores"),
                                 QStringLiteral("ayuda 2"));
    const QString neutro = Renglon(kNeutro, Vista_Lista(kUnoACuatro, QStringLiteral("1")),
                                   QStringLiteral("subconductores"), QStringLiteral("ayuda 3"));
    const QStringList profundidades = {"0,7", "1,0", "1,2", "1,5", "2,0"};
    const QStringList clases = {"3,3", "6,6"};
    auto profundidad = [&](bool encendida) {
        const QString sinElegir;
        return Renglon(QStringLiteral("Profundidad Enterrado"),
                       Vista_Lista(profundidades, encendida ? QStringLiteral("0,7") : sinElegir, encendida) +
                           QStringLiteral(" ") +
                           Vista_Lista(clases, encendida ? QStringLiteral("3,3") : sinElegir, encendida) +
                           QStringLiteral(" Cap/KV"));
    };
    const QString caidaApagada = QStringLiteral("Caída de tensión admisible | [INGRESAR] apagado |  | ");
    struct Caso {
        const char* numero;
        QStringList renglones;
    };
    const Caso casos[] = {
        {"21.1",
         {agrupamientoOfrecido, ambiente(true), kSolApagado, kLongitud, fase, neutro, profundidad(false), kCaida}},
        {"21.5", {agrupamientoOfrecido, terreno, resistividad, kLongitud, fase, neutro, profundidad(true), kCaida}},
        {"21.4",
         {sinAgrupamiento, ambiente(false), kSolApagado, kLongitud, fase, neutro, profundidad(false), caidaApagada}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        PantallaAsistente* p = Abrir(c.numero);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Renglones(p), c.renglones);
        asistente::Descargar(p);
        mvc::Procesar_Borrados();
        mvc::Limpiar_Estado_MT();
    }
}

TEST_F(CondicionesMT, CaptionsListsHelpAndHeaderLookAsOnTheMediumVoltageScreen) {
    PantallaAsistente* p = Abrir("21.1");
    ASSERT_NE(p, nullptr);
    Ver_Aspecto(p, {260, false, Qt::AlignLeft, QStringLiteral("?"), false}, QStringLiteral("Forma 21.1"),
                QStringLiteral("Cable de prueba"));
}

}  // namespace
