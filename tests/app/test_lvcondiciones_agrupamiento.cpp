// The grouping dialog of the low-voltage laying conditions: its pictures and
// questions from the cable catalogue, what each grouping's question layout
// hands to the engine in single and multiple mode, the restores, the factor
// the grouping-only calculation gives with the real engine on the shipped
// catalogue, and the dialog outliving the screen that opened it.
#include <QTest>

#include "Database.h"
#include "filascondiciones.h"
#include "test_foco_comun.h"
#include "test_lvcondiciones_comun.h"

using namespace lvc;
using Formularios::Pantalla;

namespace {

class Agrupamiento : public Condiciones {
protected:
    // Opens the dialog with the grouping button of a conditions screen.
    FrmBTPantalla21* Abrir_Dialogo(const QString& desde = k20) {
        if (!Cargada(desde) && !Abrir(desde)) return nullptr;
        Clic(desde, "imgAgrupamiento");
        QCoreApplication::processEvents();
        return Dialogo();
    }
    static QComboBox* Respuestas(int fila) { return En<QComboBox>(k21, QStringLiteral("Combo1(%1)").arg(fila)); }
    static void Responder(int fila, const char* texto) {
        QComboBox* c = Respuestas(fila);
        ASSERT_NE(c, nullptr);
        // The catalogue's answer as the list shows it (the locale's sign).
        const int i = c->findText(condiciones::Texto_Respuesta(QString::fromUtf8(texto)));
        ASSERT_GE(i, 0) << texto;
        c->setCurrentIndex(i);
    }
    static void Radio(int fila) {
        if (auto* r = En<QRadioButton>(k21, QStringLiteral("Option2(%1)").arg(fila))) r->click();
    }
    static void Aceptar() {
        Clic(k21, "imgAceptar");
        QCoreApplication::processEvents();
    }
    static QString Imagen(int lugar) {
        auto* w = En<QWidget>(k21, QStringLiteral("Picture1(%1)").arg(lugar));
        return w ? w->property("imagen").toString() : QStringLiteral("?");
    }
    static QString Descripcion(int lugar) {
        auto* l = En<QLabel>(k21, QStringLiteral("Text1(%1)").arg(lugar));
        return l ? l->text() : QStringLiteral("?");
    }
    static int Radio_Elegido() {
        auto* g = Dialogo() ? Dialogo()->findChild<QButtonGroup*>(QStringLiteral("Option2")) : nullptr;
        return g ? g->checkedId() : -2;
    }
    // The engine inputs after the dialog's own (the calls before `desde`
    // dropped).
    static std::vector<std::string> Desde(size_t desde) {
        const auto s = Motor()->Secuencia();
        return {s.begin() + static_cast<std::ptrdiff_t>(std::min(desde, s.size())), s.end()};
    }
};

// --- opening ---------------------------------------------------------------------------------------

TEST_F(Agrupamiento, FirstOpeningForDirectBurialShowsItsGroupingWithDefaultAnswers) {
    FrmBTPantalla21* d = Abrir_Dialogo();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(General::BT().bolAgrupamientoTipo2BT);  // only Aceptar gives the grouping
    EXPECT_FALSE(General::BT().bolAgrupamientoTipo1BT);
    EXPECT_EQ(En<QRadioButton>(k21, QStringLiteral("Option1(0)"))->text(), QStringLiteral("AE_01"));
    EXPECT_TRUE(d->Lugar_Disponible(0));
    EXPECT_FALSE(d->Lugar_Disponible(1));
    EXPECT_EQ(Imagen(0), QStringLiteral("MetodoDTripolar.jpg"));
    EXPECT_EQ(Descripcion(0), QStringLiteral("Método D - Directamente Enterrados - Un Cable Tripolar o Tetrapolar"));

    // The questions of the grouping: the count without a radio, then the
    // three laying modes.
    const QStringList preguntas = {QStringLiteral("Cantidad de circuitos agrupados"),
                                   QStringLiteral("Cables en contacto"), QStringLiteral("Cables separados un diámetro"),
                                   QStringLiteral("Separación entre bordes internos (m)")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(En<QLabel>(k21, QStringLiteral("Label1(%1)").arg(i))->text(), preguntas[i]);
        EXPECT_EQ(En<QRadioButton>(k21, QStringLiteral("Option2(%1)").arg(i))->isHidden(), i == 0);
    }
    EXPECT_EQ(Radio_Elegido(), 1);
    EXPECT_EQ(Pantalla(k21).Valor(QStringLiteral("_Option2")), 1);
    EXPECT_EQ(Pantalla(k21).Valor(QStringLiteral("Option1")), 0);
    // Counts in the order of their values (the catalogue lists 1 to 9, 12,
    // 16 and 20 circuits for this grouping).
    EXPECT_EQ(Items(Respuestas(0)), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "12", "16", "20"}));
    EXPECT_EQ(Respuestas(0)->currentIndex(), 0);
    EXPECT_TRUE(Respuestas(1)->isHidden());
    EXPECT_TRUE(Respuestas(2)->isHidden());
    // Separations with the locale's decimal sign.
    EXPECT_EQ(Items(Respuestas(3)), (QStringList{"0,125", "0,25", "0,5"}));

    // The highlight frame surrounds slot 0.
    auto* marco = En<QFrame>(k21, QStringLiteral("shpResaltado"));
    auto* pic = En<QWidget>(k21, QStringLiteral("Picture1(0)"));
    EXPECT_TRUE(marco->geometry().contains(pic->geometry()));
    EXPECT_EQ(d->Lugar_Resaltado(), 0);

    // An immediate Aceptar sends the grouping, the first answer and the
    // first radio's mode, runs the grouping-only calculation and shows the
    // factor on the opener.
    Motor()->factor = 0.8f;
    const size_t antes = Motor()->llamadas.size();
    Aceptar();
    EXPECT_EQ(Desde(antes),
              (std::vector<std::string>{"TipoAgrupamiento=12", "AgrCircuitos=1", "AgrModoAE_01=1", "AgrSeparacion=0",
                                        "Disposicion=0", "CalcularSecciones(true)=1"}));
    EXPECT_EQ(Dialogo(), nullptr);
    EXPECT_TRUE(General::BT().bolAgrupamientoTipo2BT);
    EXPECT_FALSE(General::BT().bolAgrupamientoTipo1BT);
    EXPECT_EQ(En<QLabel>(k20, QStringLiteral("LblAgrupamiento"))->text(), QStringLiteral("0,80"));
    EXPECT_TRUE(Pantalla(k21).bolVisitado);
    EXPECT_FALSE(Pantalla(k21).bolCargarBD);
    EXPECT_EQ(Pantalla(k21).Valor(QStringLiteral("Combo1")), 0);
    EXPECT_EQ(Pantalla(k21).Valor(QStringLiteral("Combo2")), -1);
    EXPECT_EQ(Pantalla(k21).Valor(QStringLiteral("Combo4")), 0);
}

TEST_F(Agrupamiento, DownTwiceFromOneCircuitPicksThreeCircuits) {
    // The counts are listed in numeric order: two presses of Down from "1"
    // pick 3 circuits (factor 0.65), not the "16" that follows "1" as text
    // (0.32, and a section far too large).
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    QComboBox* c = Respuestas(0);
    ASSERT_EQ(c->currentText(), QStringLiteral("1"));
    c->setFocus(Qt::TabFocusReason);
    QTest::keyClick(c, Qt::Key_Down);
    QTest::keyClick(c, Qt::Key_Down);
    EXPECT_EQ(c->currentText(), QStringLiteral("3"));
    Aceptar();
    EXPECT_EQ(Motor()->Ultimo("AgrCircuitos"), "3");
    EXPECT_EQ(Pantalla(k21).Valor(QStringLiteral("Combo1")), 2);
}

TEST_F(Agrupamiento, OpeningWithoutAcceptingLeavesTheOpenersGroupingUngiven) {
    General::BT().strTipoTendidoBT = QStringLiteral("Tipo1");
    Metodo(QStringLiteral("4.6"), QStringLiteral("A"), 1);
    ASSERT_NE(Abrir_Dialogo(k19), nullptr);
    EXPECT_FALSE(General::BT().bolAgrupamientoTipo1BT);
    EXPECT_FALSE(General::BT().bolAgrupamientoTipo2BT);
    EXPECT_EQ(Motor()->calculosAgrupamiento, 0);
}

TEST_F(Agrupamiento, AnyOpenerOtherThanTipo1CountsAsTheBuriedScreen) {
    ASSERT_NE(Abrir(k20), nullptr);
    FrmBTPantalla21::strDesde() = QStringLiteral("tipo1");
    ASSERT_NE(asistente::Mostrar(k21), nullptr);
    Motor()->factor = 0.55f;
    Aceptar();
    EXPECT_TRUE(General::BT().bolAgrupamientoTipo2BT);
    EXPECT_FALSE(General::BT().bolAgrupamientoTipo1BT);
    EXPECT_EQ(En<QLabel>(k20, QStringLiteral("LblAgrupamiento"))->text(), QStringLiteral("0,55"));
}

struct CasoImagen {
    const char* numero;
    int nucleos;
    const char* alimentacion;
    int multiple;
    const char* imagen0;
    const char* descripcion0;  // nullptr: not checked
    const char* imagen1;
    bool lugar1;
};

TEST_F(Agrupamiento, MethodPicturesFollowTheNumberAndTheCores) {
    const CasoImagen casos[] = {
        {"4.4", 1, "CA2C", 0, "MetodoDUnipolar.jpg", "Método D - Directamente Enterrados - Un Cable Unipolar", "",
         false},
        {"4.4", 2, "CA2C", 0, "MetodoDBipolar.jpg", "Método D - Directamente Enterrados - Un Cable Bipolar", "", false},
        {"4.5", 1, "CA2C", 0, "MetodoD_Bipolar.jpg", "Método D - Caño Enterrado - Un Cable Bipolar", "", false},
        {"4.5", 3, "CA3C", 0, "MetodoD_Tripolar.jpg", "Método D - Caño Enterrado - Un Cable Tripolar o Tetrapolar", "",
         false},
        {"4.6", 1, "CA2C", 1, "Monofasico.jpg",
         "Método B1 y B2 - Caño embutido en pared o caño a la vista - Un Cable Unipolar", "", false},
        {"4.6", 4, "CA4C", 0, "Trifasico.jpg",
         "Método B1 y B2 - Caño embutido en pared o caño a la vista - Un Cable Tripolar o Tetrapolar", "", false},
        {"4.6", 2, "CC2C", 1, "Monofasico.jpg",
         "Método B1 y B2 - Caño embutido en pared o caño a la vista - Un Cable Bipolar", "", false},
        {"4.7", 1, "CA2C", 0, "", "", "", false},  // a single-core cable: slot 0 empty
        {"4.7", 2, "CA2C", 0, "MetodoBBipolar.jpg", nullptr, "", false},
        {"4.7", 4, "CA4C", 0, "MetodoBTripolar.jpg", nullptr, "", false},
        {"4.9", 2, "CA2C", 2, "MetodoCBipolar.jpg",
         "Método C - Bandeja no Perforada o de fondo sólido - Un cable multipolar o cables unipolares en contacto",
         "MetodoEBipolar.jpg", true},
        {"4.9", 3, "CA3C", 2, "MetodoCTripolar.jpg", nullptr, "MetodoETripolar.jpg", true},
        {"4.9", 3, "CA3C", 0, "MetodoCTripolar.jpg", nullptr, "", false},  // cables on the floor: method C only
        {"4.14", 3, "CA3C", 0, "", "", "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.numero) + " / " + std::to_string(c.nucleos) + " / " + std::to_string(c.multiple));
        Metodo(QString::fromLatin1(c.numero), QStringLiteral("A"), static_cast<qint16>(c.multiple));
        Cable(QStringLiteral("KLDQ3C"), static_cast<qint16>(c.nucleos), QString::fromLatin1(c.alimentacion));
        FrmBTPantalla21::strDesde() = QStringLiteral("Tipo2");
        FrmBTPantalla21* d = dynamic_cast<FrmBTPantalla21*>(asistente::Mostrar(k21));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Imagen(0), QString::fromLatin1(c.imagen0));
        if (c.descripcion0) {
            EXPECT_EQ(Descripcion(0), QString::fromUtf8(c.descripcion0));
        }
        EXPECT_EQ(Imagen(1), QString::fromLatin1(c.imagen1));
        EXPECT_TRUE(d->Lugar_Disponible(0));
        EXPECT_EQ(d->Lugar_Disponible(1), c.lugar1);
        for (int i = 2; i < FrmBTPantalla21::kLugares; ++i) EXPECT_FALSE(d->Lugar_Disponible(i));
        Siguiente_Caso();
    }
}

TEST_F(Agrupamiento, MissingPictureFilesLeaveTheSlotsEmptyWithTheirDescriptions) {
    testsupport::CarpetaTemporal tmp({"Cables.db"});  // no Img folder
    FrmBTPantalla21* d = Abrir_Dialogo();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Imagen(0), QString());
    EXPECT_EQ(Descripcion(0), QStringLiteral("Método D - Directamente Enterrados - Un Cable Tripolar o Tetrapolar"));
    EXPECT_TRUE(d->Lugar_Disponible(0));
    EXPECT_FALSE(Items(Respuestas(0)).isEmpty());
}

// --- single mode: each layout to the engine ---------------------------------------------------------------

struct CasoSimple {
    const char* numero;
    const char* letra;
    const char* codigo;
    const char* cantidad;    // first answer to choose
    int radio;               // radio to click (-1: leave the default)
    const char* separacion;  // answer on the radio's row (nullptr: leave)
    std::vector<std::string> esperado;
};

TEST_F(Agrupamiento, EachQuestionLayoutReachesItsEngineInputs) {
    const CasoSimple casos[] = {
        {"4.4",
         "I",
         "AE_01",
         "2",
         2,
         nullptr,
         {"TipoAgrupamiento=12", "AgrCircuitos=2", "AgrModoAE_01=2", "AgrSeparacion=0"}},
        {"4.4",
         "I",
         "AE_01",
         "12",
         3,
         "0.25",
         {"TipoAgrupamiento=12", "AgrCircuitos=12", "AgrModoAE_01=3", "AgrSeparacion=0.25"}},
        {"4.5",
         "H",
         "AE_02_1",
         "10",
         2,
         "0.5",
         {"TipoAgrupamiento=13", "AgrCanosCircuitos=10", "AgrModoAE_02=2", "AgrSeparacion=0.5"}},
        {"4.5",
         "H",
         "AE_02_1",
         "20",
         -1,
         nullptr,
         {"TipoAgrupamiento=13", "AgrCanosCircuitos=20", "AgrModoAE_02=1", "AgrSeparacion=0"}},
        {"4.6", "A", "AI_01", "9", -1, nullptr, {"TipoAgrupamiento=17", "AgrCircuitos=9"}},
        {"4.7",
         "B",
         "AI_02_1",
         "3",
         1,
         nullptr,
         {"TipoAgrupamiento=18", "AgrCanosCircuitos=3", "AgrModoAE_02=1", "AgrSeparacion=0"}},
        {"4.7",
         "B",
         "AI_02_1",
         "5",
         2,
         "1",
         {"TipoAgrupamiento=18", "AgrCanosCircuitos=5", "AgrModoAE_02=2", "AgrSeparacion=1"}},
        // Cables laid on the floor: a single layer on a solid surface; the
        // method stays as the method screen set it.
        {"4.9", "C", "AI_03", "4", -1, nullptr, {"TipoAgrupamiento=20", "AgrCircuitos=4"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.numero) + " " + c.cantidad);
        Metodo(QString::fromLatin1(c.numero), QString::fromLatin1(c.letra));
        ASSERT_NE(Abrir_Dialogo(), nullptr);
        EXPECT_EQ(En<QRadioButton>(k21, QStringLiteral("Option1(0)"))->text(), QString::fromLatin1(c.codigo));
        Responder(0, c.cantidad);
        if (c.radio >= 0) Radio(c.radio);
        if (c.separacion) Responder(c.radio, c.separacion);
        const size_t antes = Motor()->llamadas.size();
        Aceptar();
        auto esperado = c.esperado;
        esperado.push_back("Disposicion=0");
        esperado.push_back("CalcularSecciones(true)=1");
        EXPECT_EQ(Desde(antes), esperado);
        EXPECT_EQ(Calculos::BT().strNumeroCalculoBT, QString::fromLatin1(c.numero));
        EXPECT_EQ(Calculos::BT().strUtilizacionBT, QString::fromLatin1(c.letra));
        Siguiente_Caso();
    }
}

TEST_F(Agrupamiento, NumberWithoutGroupingsSendsOnlyTheArrangement) {
    Metodo(QStringLiteral("4.14"), QStringLiteral("J"));
    ASSERT_NE(Abrir(k20), nullptr);
    FrmBTPantalla21::strDesde() = QStringLiteral("Tipo2");
    ASSERT_NE(asistente::Mostrar(k21), nullptr);
    EXPECT_EQ(En<QRadioButton>(k21, QStringLiteral("Option1(0)"))->text(), QString());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(En<QLabel>(k21, QStringLiteral("Label1(%1)").arg(i))->text().isEmpty());
        EXPECT_TRUE(Respuestas(i)->isHidden());
        EXPECT_TRUE(En<QRadioButton>(k21, QStringLiteral("Option2(%1)").arg(i))->isHidden());
    }
    Motor()->factor = 1.0f;
    const size_t antes = Motor()->llamadas.size();
    Aceptar();
    EXPECT_EQ(Desde(antes), (std::vector<std::string>{"Disposicion=0", "CalcularSecciones(true)=1"}));
    EXPECT_EQ(En<QLabel>(k20, QStringLiteral("LblAgrupamiento"))->text(), QStringLiteral("1,00"));
}

TEST_F(Agrupamiento, ModesWithoutSeparationSendZeroNotTheSeparationSentBefore) {
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    Radio(3);
    Responder(3, "0.5");
    Aceptar();
    EXPECT_EQ(Motor()->Ultimo("AgrSeparacion"), "0.5");
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    Radio(1);
    const size_t antes = Motor()->llamadas.size();
    Aceptar();
    const auto s = Desde(antes);
    EXPECT_NE(std::find(s.begin(), s.end(), "AgrModoAE_01=1"), s.end());
    EXPECT_NE(std::find(s.begin(), s.end(), "AgrSeparacion=0"), s.end());
}

TEST_F(Agrupamiento, ClickingTheChosenSlotAgainKeepsTheAnswers) {
    FrmBTPantalla21* d = Abrir_Dialogo();
    ASSERT_NE(d, nullptr);
    Responder(0, "5");
    Radio(2);
    d->Picture1_Click(0);
    EXPECT_EQ(Respuestas(0)->currentText(), QStringLiteral("5"));
    EXPECT_EQ(Radio_Elegido(), 2);
    // An unavailable slot does not react.
    d->Picture1_Click(4);
    EXPECT_EQ(Pantalla(k21).Valor(QStringLiteral("Option1")), 0);
    EXPECT_EQ(d->Lugar_Resaltado(), 0);
}

// --- multiple mode ---------------------------------------------------------------------------------------------

TEST_F(Agrupamiento, CableTraySettlesMethodCOrEBySlot) {
    General::BT().strTipoTendidoBT = QStringLiteral("Tipo1");
    Metodo(QStringLiteral("4.9"), QStringLiteral("C"), 2);
    Cable(QStringLiteral("KLDQ3C"), 3, QStringLiteral("CA3C"));
    FrmBTPantalla21* d = Abrir_Dialogo(k19);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Lugar_Disponible(0));
    EXPECT_TRUE(d->Lugar_Disponible(1));
    EXPECT_EQ(En<QRadioButton>(k21, QStringLiteral("Option1(0)"))->text(), QStringLiteral("AI_03"));
    EXPECT_EQ(En<QRadioButton>(k21, QStringLiteral("Option1(1)"))->text(), QStringLiteral("AI_03"));
    EXPECT_EQ(FrmBTPantalla21::strNumeroCalculoImagen()[0], QStringLiteral("4.9"));
    EXPECT_EQ(FrmBTPantalla21::strNumeroCalculoImagen()[1], QStringLiteral("4.9"));
    EXPECT_EQ(En<QLabel>(k21, QStringLiteral("Label1(0)"))->text(),
              QStringLiteral("Cantidad de circuitos en la bandeja"));
    Responder(0, "2");
    size_t antes = Motor()->llamadas.size();
    Aceptar();
    EXPECT_EQ(Desde(antes), (std::vector<std::string>{"Utilizacion=C", "TipoCalculo=49", "TipoAgrupamiento=20",
                                                      "AgrCircuitos=2", "Disposicion=0", "CalcularSecciones(true)=1"}));
    EXPECT_EQ(Calculos::BT().strUtilizacionBT, QStringLiteral("C"));

    // Slot 1: method E, with the same questions.
    d = Abrir_Dialogo(k19);
    ASSERT_NE(d, nullptr);
    d->Picture1_Click(1);
    EXPECT_EQ(d->Lugar_Resaltado(), 1);
    EXPECT_EQ(Pantalla(k21).Valor(QStringLiteral("Option1")), 1);
    EXPECT_EQ(En<QLabel>(k21, QStringLiteral("Label1(0)"))->text(),
              QStringLiteral("Cantidad de circuitos en la bandeja"));
    auto* marco = En<QFrame>(k21, QStringLiteral("shpResaltado"));
    EXPECT_TRUE(marco->geometry().contains(En<QWidget>(k21, QStringLiteral("Picture1(1)"))->geometry()));
    Responder(0, "3");
    antes = Motor()->llamadas.size();
    Aceptar();
    EXPECT_EQ(Desde(antes), (std::vector<std::string>{"Utilizacion=E", "TipoCalculo=49", "TipoAgrupamiento=21",
                                                      "AgrCircuitos=3", "Disposicion=0", "CalcularSecciones(true)=1"}));
    EXPECT_EQ(Calculos::BT().strUtilizacionBT, QStringLiteral("E"));
    EXPECT_EQ(Calculos::BT().strNumeroCalculoBT, QStringLiteral("4.9"));
}

// The method pictures are Tab stops: from method C, Tab reaches method E,
// which shows a focus mark, and Space or Return chooses it as a click does:
// the method and grouping sent to the engine change.
TEST_F(Agrupamiento, TabReachesMethodEAndTheKeyboardChoosesIt) {
    General::BT().strTipoTendidoBT = QStringLiteral("Tipo1");
    Metodo(QStringLiteral("4.9"), QStringLiteral("C"), 2);
    Cable(QStringLiteral("KLDQ3C"), 3, QStringLiteral("CA3C"));
    for (const Qt::Key tecla : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(tecla == Qt::Key_Space ? "Space" : "Return");
        FrmBTPantalla21* d = Abrir_Dialogo(k19);
        ASSERT_NE(d, nullptr);
        auto* metodoC = En<QWidget>(k21, QStringLiteral("Picture1(0)"));
        auto* metodoE = En<QWidget>(k21, QStringLiteral("Picture1(1)"));
        foco::Activar(d);
        metodoC->setFocus(Qt::OtherFocusReason);
        foco::Procesar();
        ASSERT_TRUE(metodoC->hasFocus());
        const QImage sinFoco = metodoE->grab().toImage();
        QTest::keyClick(metodoC, Qt::Key_Tab);
        ASSERT_TRUE(metodoE->hasFocus());
        EXPECT_NE(metodoE->grab().toImage(), sinFoco);  // the focus mark
        EXPECT_EQ(d->Lugar_Resaltado(), 0);             // Tab alone chooses nothing
        QTest::keyClick(metodoE, tecla);
        EXPECT_EQ(d->Lugar_Resaltado(), 1);
        EXPECT_EQ(Pantalla(k21).Valor(QStringLiteral("Option1")), 1);
        const size_t antes = Motor()->llamadas.size();
        Aceptar();
        const auto s = Desde(antes);
        ASSERT_GE(s.size(), 3u);
        EXPECT_EQ(s[0], "Utilizacion=E");
        EXPECT_EQ(s[2], "TipoAgrupamiento=21");
        EXPECT_EQ(Calculos::BT().strUtilizacionBT, QStringLiteral("E"));

        // Back to C from the keyboard: Shift+Tab, then the key.
        d = Abrir_Dialogo(k19);
        ASSERT_NE(d, nullptr);
        metodoC = En<QWidget>(k21, QStringLiteral("Picture1(0)"));
        metodoE = En<QWidget>(k21, QStringLiteral("Picture1(1)"));
        foco::Activar(d);
        metodoE->setFocus(Qt::OtherFocusReason);
        foco::Procesar();
        QTest::keyClick(metodoE, Qt::Key_Backtab);
        ASSERT_TRUE(metodoC->hasFocus());
        QTest::keyClick(metodoC, tecla);
        EXPECT_EQ(d->Lugar_Resaltado(), 0);
        Aceptar();
        EXPECT_EQ(Calculos::BT().strUtilizacionBT, QStringLiteral("C"));
    }
}

// Siguiente pressed from the keyboard offers the grouping first; once it is
// accepted the focus is back on Siguiente, not on the next button (Cancelar,
// whose Space would end the wizard and lose what was typed).
TEST_F(Agrupamiento, AfterTheGroupingSiguienteOfferedTheFocusIsBackOnSiguiente) {
    General::BT().strTipoTendidoBT = QStringLiteral("Tipo1");
    Metodo(QStringLiteral("4.9"), QStringLiteral("C"), 2);
    Cable(QStringLiteral("KLDQ3C"), 3, QStringLiteral("CA3C"));
    PantallaAsistente* p = Abrir(k19);
    ASSERT_NE(p, nullptr);
    auto* siguiente = En<QWidget>(k19, QStringLiteral("imgSiguiente"));
    ASSERT_NE(siguiente, nullptr);
    foco::Activar(p);
    siguiente->setFocus(Qt::TabFocusReason);
    foco::Procesar();
    ASSERT_TRUE(siguiente->hasFocus());
    QTest::keyClick(siguiente, Qt::Key_Space);
    foco::Procesar();
    ASSERT_NE(Dialogo(), nullptr);
    Aceptar();
    foco::Procesar();
    ASSERT_EQ(Dialogo(), nullptr);
    QWidget* enFoco = QApplication::focusWidget();
    EXPECT_EQ(enFoco, siguiente) << (enFoco ? enFoco->objectName().toStdString() : std::string("none"));
}

TEST_F(Agrupamiento, ConduitFamilySettlesMethodA) {
    General::BT().strTipoTendidoBT = QStringLiteral("Tipo1");
    Metodo(QStringLiteral("4.6"), QStringLiteral("A"), 1);
    Cable(QStringLiteral("KLDQ1C"), 1, QStringLiteral("CA2C"));
    ASSERT_NE(Abrir_Dialogo(k19), nullptr);
    EXPECT_EQ(Imagen(0), QStringLiteral("Monofasico.jpg"));
    Responder(0, "6");
    const size_t antes = Motor()->llamadas.size();
    Aceptar();
    EXPECT_EQ(Desde(antes), (std::vector<std::string>{"Utilizacion=A", "TipoCalculo=46", "TipoAgrupamiento=17",
                                                      "AgrCircuitos=6", "Disposicion=0", "CalcularSecciones(true)=1"}));
}

// --- a catalogue of our own: limits, text order, numbers that are not, arrangement ---------------------------

class Catalogo : public Agrupamiento {
protected:
    void SetUp() override {
        Agrupamiento::SetUp();
        ASSERT_TRUE(tmp.CrearBase("Cables.db", R"(
CREATE TABLE Calculos_NEW (IDCalculo INTEGER PRIMARY KEY, cal_Numero TEXT);
CREATE TABLE Agrupamientos_NEW (IDAgrupamiento TEXT PRIMARY KEY, agr_Descripcion TEXT, agr_Imagen TEXT);
CREATE TABLE AgrupamientosXCalculo (IDCalculo INTEGER, IDAgrupamiento TEXT);
CREATE TABLE PreguntasXAgrupamiento (IDAgrupamiento TEXT, IDPregunta INTEGER, preg_Descripcion TEXT,
                                     preg_Radio INTEGER, preg_Combo INTEGER);
CREATE TABLE OpcionesXPregunta (IDPregunta INTEGER, IDOpcion INTEGER PRIMARY KEY, opc_Descripcion TEXT);
CREATE TABLE CORRIENTES_ADMISIBLES_NEW (IDCABLE TEXT, IdAlimentacion TEXT, IdUtilizacion TEXT, IdFormaAgr INTEGER);
INSERT INTO Calculos_NEW VALUES (44, '4.4'), (45, '4.5'), (47, '4.7'), (49, '4.9');
INSERT INTO Agrupamientos_NEW VALUES ('AE_01', 'a', NULL), ('AE_02_1', 'b', NULL), ('AI_02_1', 'c', NULL),
                                     ('AI_03', 'd', NULL);
INSERT INTO AgrupamientosXCalculo VALUES (44, 'AE_01'), (45, 'AE_02_1'), (47, 'AI_02_1'), (49, 'AI_03');
INSERT INTO PreguntasXAgrupamiento VALUES
  ('AE_01', 5, 'Quinta', 1, 0), ('AE_01', 1, 'Cantidad', 0, 0), ('AE_01', 2, 'Segunda', NULL, 0),
  ('AE_01', 3, 'Tercera', 1, 0), ('AE_01', 4, 'Cuarta', 1, 0),
  ('AE_02_1', 21, 'Cantidad de caños', 0, 0), ('AI_02_1', 41, 'Cantidad de caños', 1, 0),
  ('AI_03', 51, 'Cantidad en la bandeja', 0, 0);
INSERT INTO OpcionesXPregunta VALUES
  (1, 1, '2'), (1, 2, '10'), (1, 3, '1'), (2, 9, '9'), (2, 10, '10'), (2, 11, 'Más de 10'),
  (4, 4, '0,5'), (4, 5, '0.25'), (4, 12, '1.5'), (4, 13, '0.250'),
  (21, 6, 'muchos'), (41, 7, '7'), (51, 8, '3');
INSERT INTO CORRIENTES_ADMISIBLES_NEW VALUES ('KLDQ3C', 'CA3C', 'B-C', 2), ('KLDQ3C', 'CA3C', 'B-E', 5),
                                             ('KLDQ4C', 'CA4C', 'B-I', 3);
)"));
    }
    testsupport::CarpetaTemporal tmp;
};

TEST_F(Catalogo, FourQuestionRowsNumericAnswersInValueOrderAndNullRadios) {
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    // Questions in key order, the fifth not shown; a Null radio is no radio.
    const QStringList preguntas = {"Cantidad", "Segunda", "Tercera", "Cuarta"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(En<QLabel>(k21, QStringLiteral("Label1(%1)").arg(i))->text(), preguntas[i]);
    EXPECT_TRUE(En<QRadioButton>(k21, QStringLiteral("Option2(1)"))->isHidden());
    EXPECT_FALSE(En<QRadioButton>(k21, QStringLiteral("Option2(2)"))->isHidden());
    EXPECT_EQ(Radio_Elegido(), 2);
    // Numbers by value; separations written with either separator are
    // numbers, equal values in text order; one answer that is no number
    // keeps the whole list in text order.
    EXPECT_EQ(Items(Respuestas(0)), (QStringList{"1", "2", "10"}));
    EXPECT_EQ(Items(Respuestas(1)), (QStringList{"10", "9", "Más de 10"}));
    EXPECT_EQ(Items(Respuestas(3)), (QStringList{"0,25", "0,250", "0,5", "1,5"}));
    Radio(3);
    Responder(3, "0,5");
    const size_t antes = Motor()->llamadas.size();
    Aceptar();
    // The radio's row is the mode: row 3 is the separation mode; the
    // arrangement of the cable's rows for method I.
    EXPECT_EQ(Desde(antes),
              (std::vector<std::string>{"TipoAgrupamiento=12", "AgrCircuitos=1", "AgrModoAE_01=3", "AgrSeparacion=0.5",
                                        "Disposicion=3", "CalcularSecciones(true)=1"}));
    EXPECT_EQ(Calculos::BT().intFormaAgrupamientoBT, 3);
}

TEST_F(Catalogo, RadioOutsideTheModesSendsModeZero) {
    // A catalogue whose count question carries a radio: row 0 is no laying
    // mode, so the mode and the separation go as 0.
    Metodo(QStringLiteral("4.7"), QStringLiteral("B"));
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    EXPECT_EQ(Radio_Elegido(), 0);
    const size_t antes = Motor()->llamadas.size();
    Aceptar();
    EXPECT_EQ(Desde(antes),
              (std::vector<std::string>{"TipoAgrupamiento=18", "AgrCanosCircuitos=7", "AgrModoAE_02=0",
                                        "AgrSeparacion=0", "Disposicion=0", "CalcularSecciones(true)=1"}));
}

TEST_F(Catalogo, FirstAnswerThatIsNoNumberRepeatsTheValueSentBefore) {
    Metodo(QStringLiteral("4.5"), QStringLiteral("H"));
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    EXPECT_EQ(Respuestas(0)->currentText(), QStringLiteral("muchos"));
    Aceptar();
    EXPECT_EQ(Motor()->Ultimo("AgrCanosCircuitos"), "0");  // nothing sent before in this run
    Siguiente_Caso();

    Metodo(QStringLiteral("4.7"), QStringLiteral("B"));
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    Aceptar();
    EXPECT_EQ(Motor()->Ultimo("AgrCanosCircuitos"), "7");
    Siguiente_Caso();

    Metodo(QStringLiteral("4.5"), QStringLiteral("H"));
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    Aceptar();
    EXPECT_EQ(Motor()->Ultimo("AgrCanosCircuitos"), "7");
}

TEST_F(Catalogo, TrayArrangementFollowsTheSettledMethod) {
    General::BT().strTipoTendidoBT = QStringLiteral("Tipo1");
    Metodo(QStringLiteral("4.9"), QStringLiteral("C"), 2);
    Cable(QStringLiteral("KLDQ3C"), 3, QStringLiteral("CA3C"));
    FrmBTPantalla21* d = Abrir_Dialogo(k19);
    ASSERT_NE(d, nullptr);
    d->Picture1_Click(1);
    Aceptar();
    EXPECT_EQ(Motor()->Ultimo("Disposicion"), "5");
    ASSERT_NE(Abrir_Dialogo(k19), nullptr);
    Dialogo()->Picture1_Click(0);
    Aceptar();
    EXPECT_EQ(Motor()->Ultimo("Disposicion"), "2");
}

// --- restores -------------------------------------------------------------------------------------------------

TEST_F(Agrupamiento, ReopeningShowsWhatWasAccepted) {
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    Responder(0, "16");
    Radio(3);
    Responder(3, "0.5");
    Aceptar();
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    EXPECT_EQ(Respuestas(0)->currentText(), QStringLiteral("16"));
    EXPECT_EQ(Respuestas(3)->currentText(), QStringLiteral("0,5"));
    EXPECT_EQ(Radio_Elegido(), 3);
    EXPECT_EQ(Pantalla(k21).Valor(QStringLiteral("_Option2")), 3);
    // Selections made but not accepted are not kept.
    Responder(0, "2");
    asistente::Descargar(Dialogo());
    Procesar_Borrados();
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    EXPECT_EQ(Respuestas(0)->currentText(), QStringLiteral("16"));

    // A kept index the rebuilt list lacks leaves its first entry.
    asistente::Descargar(Dialogo());
    Procesar_Borrados();
    Pantalla(k21).Asignar(QStringLiteral("Combo1"), 40);
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    EXPECT_EQ(Respuestas(0)->currentIndex(), 0);
}

TEST_F(Agrupamiento, KeptSlotThatIsNoLongerAvailableFallsBackToSlotZero) {
    // A tray circuit accepted on method E, then the user changed the method
    // to conduits: the dialog must not keep sending method E.
    General::BT().strTipoTendidoBT = QStringLiteral("Tipo1");
    Metodo(QStringLiteral("4.9"), QStringLiteral("C"), 2);
    Cable(QStringLiteral("KLDQ3C"), 3, QStringLiteral("CA3C"));
    ASSERT_NE(Abrir_Dialogo(k19), nullptr);
    Dialogo()->Picture1_Click(1);
    Aceptar();
    Metodo(QStringLiteral("4.6"), QStringLiteral("A"), 1);
    asistente::Descargar(Cargada(k19));
    Procesar_Borrados();
    ASSERT_NE(Abrir_Dialogo(k19), nullptr);
    EXPECT_EQ(Pantalla(k21).Valor(QStringLiteral("Option1")), 0);
    EXPECT_TRUE(FrmBTPantalla21::strNumeroCalculoImagen()[1].isEmpty());
    const size_t antes = Motor()->llamadas.size();
    Aceptar();
    const auto s = Desde(antes);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s[0], "Utilizacion=A");
    EXPECT_EQ(s[2], "TipoAgrupamiento=17");
}

class Reabierto : public Agrupamiento {
protected:
    void Crear(const std::string& filas) {
        ASSERT_TRUE(tmp.CrearBase("Proyectos.db",
                                  "CREATE TABLE DatosPorCalculo (CalculoId INTEGER, FormularioId TEXT, DatoId TEXT, "
                                  "Valor TEXT);" +
                                      filas));
        General::BT().intCalculoIdBT = 3;
    }
    testsupport::CarpetaTemporal tmp{{"Cables.db"}};
};

TEST_F(Reabierto, SavedRowsApplySlotFirstThenAnswersThenRadio) {
    // Stored in an order that would lose the answers and the radio if applied
    // as they come.
    Crear(
        "INSERT INTO DatosPorCalculo VALUES (3, 'frmBTPantalla20', 'Combo1', '2');"
        "INSERT INTO DatosPorCalculo VALUES (3, 'frmBTPantalla21', '_Option2', '3');"
        "INSERT INTO DatosPorCalculo VALUES (3, 'frmBTPantalla21', 'Combo1', '2');"
        "INSERT INTO DatosPorCalculo VALUES (3, 'frmBTPantalla21', 'Combo4', '1');"
        "INSERT INTO DatosPorCalculo VALUES (3, 'frmBTPantalla21', 'Combo3', '1');"
        "INSERT INTO DatosPorCalculo VALUES (3, 'frmBTPantalla21', 'Option1', '0');");
    Pantalla(k20).bolVisitado = true;
    Pantalla(k20).bolCargarBD = true;
    ASSERT_NE(Abrir(k20), nullptr);
    // The conditions screen found saved grouping rows.
    EXPECT_FALSE(Pantalla(k21).bolVisitado);
    EXPECT_TRUE(Pantalla(k21).bolCargarBD);
    Clic(k20, "imgSiguiente");  // the grouping offer opens the dialog
    ASSERT_NE(Dialogo(), nullptr);
    // Saved indexes into the lists as shown: the third count is 3 circuits.
    EXPECT_EQ(Respuestas(0)->currentText(), QStringLiteral("3"));
    EXPECT_EQ(Respuestas(3)->currentText(), QStringLiteral("0,25"));
    EXPECT_EQ(Radio_Elegido(), 3);
    EXPECT_EQ(Pantalla(k21).Valor(QStringLiteral("_Option2")), 3);
    EXPECT_TRUE(g.mensajes.empty());
    const size_t antes = Motor()->llamadas.size();
    Aceptar();
    EXPECT_EQ(Desde(antes),
              (std::vector<std::string>{"TipoAgrupamiento=12", "AgrCircuitos=3", "AgrModoAE_01=3", "AgrSeparacion=0.25",
                                        "Disposicion=0", "CalcularSecciones(true)=1"}));
    EXPECT_TRUE(Pantalla(k21).bolVisitado);
    EXPECT_FALSE(Pantalla(k21).bolCargarBD);
}

TEST_F(Reabierto, RowsThatNameNoSlotLeaveTheGroupingToBeAskedAgain) {
    Crear(
        "INSERT INTO DatosPorCalculo VALUES (3, 'frmBTPantalla21', 'Option1', '4');"
        "INSERT INTO DatosPorCalculo VALUES (3, 'frmBTPantalla21', '_Option2', '0');"
        "INSERT INTO DatosPorCalculo VALUES (3, 'frmBTPantalla21', 'Combo1', 'x');");
    Pantalla(k21).bolVisitado = true;
    Pantalla(k21).bolCargarBD = true;
    General::BT().bolAgrupamientoTipo2BT = true;
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    // Slot 4 holds nothing for 4.4: slot 0 is shown, but none of its answers
    // is taken for the saved ones.
    EXPECT_EQ(Pantalla(k21).Valor(QStringLiteral("Option1")), 0);
    EXPECT_EQ(Respuestas(0)->currentIndex(), -1);
    EXPECT_EQ(Respuestas(3)->currentIndex(), -1);
    EXPECT_EQ(Radio_Elegido(), -1);
    EXPECT_FALSE(General::BT().bolAgrupamientoTipo2BT);
}

// Rows as a save writes them for a grouping of conduits in a building: the
// slot, the count's position in its list, the touching radio (row 1, no
// list), the first separation, no fourth question.
std::string Filas_Canos(int calculo, const char* posicionCantidad, const char* radio = "1") {
    std::string sql;
    for (const auto& [dato, valor] : std::vector<std::pair<std::string, std::string>>{{"Option1", "0"},
                                                                                      {"Combo1", posicionCantidad},
                                                                                      {"Combo2", "-1"},
                                                                                      {"Combo3", "0"},
                                                                                      {"Combo4", "-1"},
                                                                                      {"_Option2", radio}})
        sql += "INSERT INTO DatosPorCalculo VALUES (" + std::to_string(calculo) + ", 'frmBTPantalla21', '" + dato +
               "', '" + valor + "');";
    return sql;
}

class ReabiertoCanos : public Reabierto {
protected:
    void SetUp() override {
        Reabierto::SetUp();
        General::BT().strTipoTendidoBT = QStringLiteral("Tipo1");
        Metodo(QStringLiteral("4.7"), QStringLiteral("B"));
        Cable(QStringLiteral("KLDQ3C"), 3, QStringLiteral("CA3C"));
    }
    // The conditions screen of a reopened calculation, then its grouping
    // dialog opened with the button.
    FrmBTPantalla21* Reabrir(int calculo) {
        Siguiente_Caso();
        General::BT().intCalculoIdBT = calculo;
        Pantalla(k19).bolVisitado = true;
        Pantalla(k19).bolCargarBD = true;
        if (!Abrir(k19)) return nullptr;
        EXPECT_TRUE(General::BT().bolAgrupamientoTipo1BT) << "saved grouping rows count as given";
        return Abrir_Dialogo(k19);
    }
};

TEST_F(ReabiertoCanos, CountsSavedWithTheListOfOneToTwentyComeBackAndReachTheEngine) {
    // The list offers every count from 1 to 20, so a saved position p is
    // p + 1 conduits: 9 -> 10, 11 -> 12, 14 -> 15.
    Crear(Filas_Canos(3, "9") + Filas_Canos(4, "11") + Filas_Canos(5, "14"));
    struct Caso {
        int calculo;
        const char* cantidad;
    };
    for (const Caso& c : {Caso{3, "10"}, Caso{4, "12"}, Caso{5, "15"}}) {
        SCOPED_TRACE(c.cantidad);
        ASSERT_NE(Reabrir(c.calculo), nullptr);
        EXPECT_EQ(Respuestas(0)->count(), 20);
        EXPECT_EQ(Respuestas(0)->currentText(), QString::fromLatin1(c.cantidad));
        EXPECT_EQ(Radio_Elegido(), 1);
        Motor()->llamadas.clear();
        Aceptar();
        EXPECT_EQ(Dialogo(), nullptr);
        EXPECT_EQ(Motor()->Ultimo("TipoAgrupamiento"), std::to_string(static_cast<int>(AI_02_1)));
        EXPECT_EQ(Motor()->Ultimo("AgrCanosCircuitos"), c.cantidad);
        EXPECT_EQ(Motor()->Ultimo("AgrModoAE_02"), "1");  // touching
        EXPECT_EQ(Calculos::BT().intAgrCanosCircuitosBT, QString::fromLatin1(c.cantidad).toInt());
        EXPECT_TRUE(General::BT().bolAgrupamientoTipo1BT);
        EXPECT_TRUE(g.mensajes.empty());
    }
}

TEST_F(ReabiertoCanos, ACountOutsideTheListIsAskedAgainNotReadAsOne) {
    // Position 25 names no count of the twenty.
    Crear(Filas_Canos(3, "25"));
    ASSERT_NE(Reabrir(3), nullptr);
    EXPECT_EQ(Respuestas(0)->currentIndex(), -1);
    EXPECT_EQ(Radio_Elegido(), 1) << "the saved radio is in its place";
    EXPECT_FALSE(General::BT().bolAgrupamientoTipo1BT);

    // Aceptar asks for the count and sends nothing.
    Motor()->llamadas.clear();
    Aceptar();
    ASSERT_NE(Dialogo(), nullptr);
    EXPECT_EQ(g.textos(), QStringList{QStringLiteral("Ingrese los datos de agrupamiento.")});
    EXPECT_FALSE(Motor()->Fijado("AgrCanosCircuitos"));

    // Closed unaccepted: Siguiente asks for the grouping.
    asistente::Descargar(Dialogo());
    Procesar_Borrados();
    g.mensajes.clear();
    Clic(k19, "imgSiguiente");
    ASSERT_NE(Cargada(k19), nullptr);
    ASSERT_FALSE(g.mensajes.empty());
    EXPECT_TRUE(g.mensajes[0].texto.startsWith(QStringLiteral("Ingrese los datos de agrupamiento.")));

    // Answered again: that count goes.
    g.mensajes.clear();
    ASSERT_NE(Abrir_Dialogo(k19), nullptr);
    EXPECT_EQ(Respuestas(0)->currentIndex(), -1);
    Responder(0, "15");
    Aceptar();
    EXPECT_EQ(Dialogo(), nullptr);
    EXPECT_EQ(Motor()->Ultimo("AgrCanosCircuitos"), "15");
    EXPECT_TRUE(General::BT().bolAgrupamientoTipo1BT);
    EXPECT_TRUE(g.mensajes.empty());
}

// After the refusal of Aceptar the focus goes to the question left
// unanswered: the count's list, or the first laying mode when none is
// chosen. Aceptar is pressed from the keyboard.
TEST_F(ReabiertoCanos, AfterTheRefusalTheFocusGoesToTheUnansweredQuestion) {
    Crear(Filas_Canos(3, "25") + Filas_Canos(4, "2", "0"));
    const std::pair<int, const char*> casos[] = {{3, "Combo1(0)"}, {4, "Option2(1)"}};
    for (const auto& [calculo, pregunta] : casos) {
        SCOPED_TRACE(pregunta);
        ASSERT_NE(Reabrir(calculo), nullptr);
        g.mensajes.clear();
        foco::Pulsar(En<QWidget>(k21, QStringLiteral("imgAceptar")));
        ASSERT_NE(Dialogo(), nullptr);
        EXPECT_EQ(g.textos(), QStringList{QStringLiteral("Ingrese los datos de agrupamiento.")});
        EXPECT_TRUE(foco::Enfocado(En<QWidget>(k21, QString::fromLatin1(pregunta))));
    }
}

TEST_F(ReabiertoCanos, ARadioThatIsNoLayingModeIsAskedAgain) {
    // Row 0 is the count's question, not a laying mode.
    Crear(Filas_Canos(3, "2", "0"));
    ASSERT_NE(Reabrir(3), nullptr);
    EXPECT_EQ(Respuestas(0)->currentText(), QStringLiteral("3"));
    EXPECT_EQ(Radio_Elegido(), -1);
    EXPECT_FALSE(General::BT().bolAgrupamientoTipo1BT);
    Aceptar();
    ASSERT_NE(Dialogo(), nullptr);
    EXPECT_EQ(g.textos(), QStringList{QStringLiteral("Ingrese los datos de agrupamiento.")});
}

TEST_F(Reabierto, AGroupingWithoutLayingModesReadsNoRadio) {
    // Cables on the floor of a tray ask the count alone: whatever radio the
    // save wrote is not read, and the saved grouping stands.
    Metodo(QStringLiteral("4.9"), QStringLiteral("C"));
    Crear(
        "INSERT INTO DatosPorCalculo VALUES (3, 'frmBTPantalla21', 'Option1', '0');"
        "INSERT INTO DatosPorCalculo VALUES (3, 'frmBTPantalla21', 'Combo1', '2');"
        "INSERT INTO DatosPorCalculo VALUES (3, 'frmBTPantalla21', 'Combo2', '-1');"
        "INSERT INTO DatosPorCalculo VALUES (3, 'frmBTPantalla21', '_Option2', '-1');");
    Pantalla(k21).bolVisitado = true;
    Pantalla(k21).bolCargarBD = true;
    General::BT().bolAgrupamientoTipo2BT = true;
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    EXPECT_EQ(Respuestas(0)->currentText(), QStringLiteral("3"));
    EXPECT_TRUE(General::BT().bolAgrupamientoTipo2BT);
    Aceptar();
    EXPECT_EQ(Dialogo(), nullptr);
    EXPECT_EQ(Motor()->Ultimo("AgrCircuitos"), "3");
    EXPECT_TRUE(g.mensajes.empty());
}

// --- the dialog outlives its opener ---------------------------------------------------------------------------

TEST_F(Agrupamiento, TheOpenerTakesNoInputWhileTheDialogIsOpen) {
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    EXPECT_FALSE(Cargada(k20)->isEnabled());
    Clic(k20, "imgAnterior");  // refused: the screen waits for the dialog
    Clic(k20, "imgSiguiente");
    EXPECT_NE(Cargada(k20), nullptr);
    ASSERT_NE(Dialogo(), nullptr);
    Aceptar();
    EXPECT_EQ(Dialogo(), nullptr);
    EXPECT_TRUE(Cargada(k20)->isEnabled());
}

TEST_F(Agrupamiento, TheDialogGoesWithItsOpenerWithoutAccepting) {
    ASSERT_NE(Abrir_Dialogo(k20), nullptr);
    Responder(0, "3");
    const size_t antes = Motor()->llamadas.size();
    asistente::Descargar(Cargada(k20));
    Procesar_Borrados();
    EXPECT_EQ(Dialogo(), nullptr);
    EXPECT_EQ(Motor()->llamadas.size(), antes);
    EXPECT_EQ(Motor()->calculosAgrupamiento, 0);
    EXPECT_FALSE(Pantalla(k21).bolVisitado);
    EXPECT_FALSE(General::BT().bolAgrupamientoTipo2BT);
    General::BT().strDireccionBT = General::kAvanzar;
    ASSERT_NE(Abrir(k19), nullptr);
    EXPECT_TRUE(En<QLabel>(k19, QStringLiteral("LblAgrupamiento"))->text().isEmpty());
}

TEST_F(Agrupamiento, EndingTheCalculationClosesTheDialogWithoutAccepting) {
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    General::Finalizar_Calculo_BT();
    Procesar_Borrados();
    EXPECT_EQ(Dialogo(), nullptr);
    EXPECT_FALSE(Pantalla(k21).bolVisitado);
    EXPECT_EQ(Calculos::objCalculoBT, nullptr);
}

// --- the factor with the real engine on the shipped catalogue -------------------------------------------------

class FactorReal : public Agrupamiento {
protected:
    void SetUp() override {
        Agrupamiento::SetUp();
        // The engine library of the program folder instead of the recorder.
        tcom::unregisterFactory(kClsCalcClassName);
        ASSERT_TRUE(General::Nuevo_Motor_BT());
        ASSERT_EQ(Motor(), nullptr);
        ASSERT_NE(Calculos::objCalculoBT, nullptr);
    }
    // What the method screen gives the engine.
    static void Calculo(std::int32_t tipo, const char* letra) {
        Calculos::objCalculoBT->put_TipoCalculo(tipo);
        Calculos::objCalculoBT->put_Utilizacion(letra);
    }
    static QString Factor(const QString& pantalla) {
        auto* l = En<QLabel>(pantalla, QStringLiteral("LblAgrupamiento"));
        return l ? l->text() : QStringLiteral("?");
    }
};

TEST_F(FactorReal, DirectBurialFactorsOfTheCatalogue) {
    Calculo(SEC_44, "I");
    // Two circuits touching: 0.75 (AE01 I, 2 circuits, mode 1).
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    Responder(0, "2");
    Aceptar();
    EXPECT_EQ(Factor(k20), QStringLiteral("0,75"));
    EXPECT_FLOAT_EQ(Calculos::objCalculoBT->get_CorreccionPorAgrupamiento(), 0.75f);
    // Three circuits 0.25 m apart: 0.80.
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    Responder(0, "3");
    Radio(3);
    Responder(3, "0.25");
    Aceptar();
    EXPECT_EQ(Factor(k20), QStringLiteral("0,80"));
    // Seven circuits one diameter apart: 0.51, found although a separation
    // was sent before.
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    Responder(0, "7");
    Radio(2);
    Aceptar();
    EXPECT_EQ(Factor(k20), QStringLiteral("0,51"));
    EXPECT_TRUE(g.mensajes.empty());
}

TEST_F(FactorReal, BuriedDuctsAndTrays) {
    Metodo(QStringLiteral("4.5"), QStringLiteral("H"));
    Calculo(SEC_45, "H");
    // Three ducts 0.5 m apart: 0.90 (AE02 T, mode 2); five touching: 0.65.
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    Responder(0, "3");
    Radio(2);
    Responder(2, "0.5");
    Aceptar();
    EXPECT_EQ(Factor(k20), QStringLiteral("0,90"));
    ASSERT_NE(Abrir_Dialogo(), nullptr);
    Responder(0, "5");
    Radio(1);
    Aceptar();
    EXPECT_EQ(Factor(k20), QStringLiteral("0,65"));

    // Trays: three circuits on method E (perforated, AI03) 0.82; on method C
    // (unperforated, AI02) 0.79. The dialog sends the calculation type itself.
    Siguiente_Caso();
    General::BT().strTipoTendidoBT = QStringLiteral("Tipo1");
    Metodo(QStringLiteral("4.9"), QStringLiteral("C"), 2);
    Cable(QStringLiteral("KLDQ3C"), 3, QStringLiteral("CA3C"));
    FrmBTPantalla21* d = Abrir_Dialogo(k19);
    ASSERT_NE(d, nullptr);
    d->Picture1_Click(1);
    Responder(0, "3");
    Aceptar();
    EXPECT_EQ(Factor(k19), QStringLiteral("0,82"));
    d = Abrir_Dialogo(k19);
    ASSERT_NE(d, nullptr);
    d->Picture1_Click(0);
    Responder(0, "3");
    Aceptar();
    EXPECT_EQ(Factor(k19), QStringLiteral("0,79"));

    // Conduits: two circuits 0.80.
    Siguiente_Caso();
    Metodo(QStringLiteral("4.6"), QStringLiteral("A"), 1);
    ASSERT_NE(Abrir_Dialogo(k19), nullptr);
    Responder(0, "2");
    Aceptar();
    EXPECT_EQ(Factor(k19), QStringLiteral("0,80"));
    EXPECT_TRUE(g.mensajes.empty());
}

}  // namespace
