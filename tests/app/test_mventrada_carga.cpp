// The medium-voltage load screen: first-visit defaults, the live
// recomputation of current and powers by the engine while the user types
// (also after a new power factor), the magnitude choice, the entry fields,
// the checks of Siguiente (the derived current included), the hand-over, the
// motor question, and the restore from kept values and from the rows of a
// reopened calculation.
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "test_foco_comun.h"
#include "test_mventrada_comun.h"

using namespace mvt;
using Formularios::Pantalla;

namespace {

const QString k06 = QStringLiteral("frmMTPantalla06");
const QString k07 = QStringLiteral("frmMTPantalla07");
const QString k09 = QStringLiteral("frmMTPantalla09");
const QString kMotor = QStringLiteral("frmMTPantallaMotorElectrico");
const QString kSalto = QStringLiteral("\n\r");
const QString kErrorPantalla = QStringLiteral("Se ha producido un error; la pantalla no existe.");

const QString kFactor = QStringLiteral("Debe ingresar un factor de potencia.");
const QString kFactorRango = QStringLiteral("El factor de potencia de la carga debe ser un valor entre 0 y 100.");
const QString kCorriente = QStringLiteral("Debe ingresar una corriente por conductor.");
const QString kCorrienteRango = QStringLiteral("La corriente por conductor debe ser un valor entre 1 y 5000.");
const QString kReactivaRango =
    QStringLiteral("La potencia reactiva de consumo de la carga debe ser un valor entre 1 y 300000000.");
const QString kActiva = QStringLiteral("Debe ingresar una potencia activa.");
const QString kArranque = QStringLiteral(
    "La corriente nominal, en el momento del arranque, considerando incluso el sistema de arranque (en caso que posea) "
    "debe sr un valor entre 1 y 8");

QString Lista(const QStringList& mensajes) {
    QString r;
    for (const QString& m : mensajes) r += m + kSalto;
    return r;
}

// The three-phase relations of the engine at 13200 V.
constexpr double kRaiz3 = 1.732;
constexpr double kTension = 13200;

double Leer(const QString& texto) {
    return General::Leer_Numero(texto);
}

// The installation-conditions screen when no real one is registered: the
// load screen's Siguiente needs somewhere to go.
class Destino : public PantallaAsistente {
public:
    Destino() : PantallaAsistente({k09, Nivel::MT, Tipo::Paso, QStringLiteral("Destino")}) {}
};

class CargaMT : public AsistenteMT {
protected:
    void SetUp() override {
        AsistenteMT::SetUp();
        if (!asistente::Existe_Pantalla(k09)) {
            asistente::Registrar_Pantalla(k09, [] { return new Destino; });
            destinoPropio_ = true;
        }
    }
    void TearDown() override {
        AsistenteMT::TearDown();
        if (destinoPropio_) asistente::Quitar_Pantalla(k09);
    }
    QCheckBox* Tilde(const char* nombre) { return Control<QCheckBox>(QString::fromLatin1(nombre)); }
    MotorGrabador* Motor_Limpio() {
        MotorGrabador* m = MotorMT();
        if (m) m->Olvidar();
        return m;
    }
    bool destinoPropio_ = false;
};

TEST_F(CargaMT, AFirstVisitShowsTheDefaults) {
    Hasta_Carga();
    ASSERT_EQ(Nombre_Actual(), k07);
    EXPECT_EQ(Migas().value(4), QStringLiteral("Datos de la carga"));
    EXPECT_EQ(Resaltada(), 4);
    EXPECT_EQ(Texto_De("Text1"), QStringLiteral("85,00"));
    EXPECT_EQ(Opcion_Elegida("Option1"), 0);
    EXPECT_TRUE(Caja("Text2")->isEnabled());
    for (const char* c : {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"})
        EXPECT_EQ(Texto_De(c), QString()) << c;
    for (const char* c : {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8"})
        EXPECT_FALSE(Caja(c)->isEnabled()) << c;
    EXPECT_FALSE(Tilde("Check1")->isEnabled());
    EXPECT_FALSE(Tilde("Check1")->isChecked());
    EXPECT_TRUE(Tilde("Check2")->isEnabled());
    EXPECT_FALSE(Tilde("Check2")->isChecked());
    EXPECT_FALSE(Control<QGroupBox>(QStringLiteral("Frame4"))->isEnabled());
    EXPECT_FALSE(Control<QGroupBox>(QStringLiteral("Frame3"))->isEnabled());
    EXPECT_FALSE(Control<BotonImagen>(QStringLiteral("imgMotorElectrico"))->isEnabled());
    EXPECT_EQ(FrmMTPantalla07::Guardados().factorPotencia, 85);
    EXPECT_FALSE(General::MT().bolArmonicasMT);
    EXPECT_FALSE(General::MT().bolCargaMotorMT);
    for (int i = 1; i <= 6; ++i)
        EXPECT_NE(Actual()->findChild<QWidget*>(QStringLiteral("ImgHelp(%1)").arg(i)), nullptr) << i;
}

TEST_F(CargaMT, TypingACurrentShowsThePowersAfterEveryKeystroke) {
    Hasta_Carga();
    const double senoFi = std::sqrt(1 - 0.85 * 0.85);
    Calculos::MT().dblCorrienteMT = 7;
    for (const char* texto : {"1", "10", "100"}) {
        SCOPED_TRACE(texto);
        MotorGrabador* m = Motor_Limpio();
        Escribir("Text2", QString::fromLatin1(texto));
        EXPECT_EQ(m->Miembros(), (std::vector<std::string>{"FP", "I", "Calc_P", "Calc_Q", "Calc_S"}));
        EXPECT_EQ(m->Ultimo("FP"), "85");
        EXPECT_EQ(m->Ultimo("Calc_P"), "1");
        const double i = Leer(QString::fromLatin1(texto));
        EXPECT_NEAR(Leer(Texto_De("Text3")), kRaiz3 * kTension * i * 0.85, 0.02 + 1e-6 * kTension * i);
        EXPECT_NEAR(Leer(Texto_De("Text4")), kRaiz3 * kTension * i * senoFi, 0.02 + 1e-6 * kTension * i);
        EXPECT_NEAR(Leer(Texto_De("Text5")), kRaiz3 * kTension * i, 0.02 + 1e-6 * kTension * i);
        // Two decimals, no grouping.
        EXPECT_TRUE(Texto_De("Text3").contains(QRegularExpression(QStringLiteral("^\\d+,\\d\\d$"))))
            << Texto_De("Text3").toStdString();
        EXPECT_NEAR(Calculos::MT().dblPotenciaAparenteMT, Leer(Texto_De("Text5")), 0.005);
    }
    // The typed current reaches its value on Siguiente only.
    EXPECT_EQ(Calculos::MT().dblCorrienteMT, 7);
}

TEST_F(CargaMT, TypingAPowerComputesTheCurrentFirst) {
    Hasta_Carga();
    const struct {
        int opcion;
        const char* caja;
        const char* propiedad;
        std::vector<std::string> orden;
        const char* origen;
    } casos[] = {// Last, the engine is given the current as the box shows it.
                 {1, "Text3", "P", {"FP", "P", "Calc_I", "Calc_Q", "Calc_S", "I"}, "4"},
                 {2, "Text4", "Q", {"FP", "Q", "Calc_I", "Calc_P", "Calc_S", "I"}, "3"},
                 {3, "Text5", "S", {"FP", "S", "Calc_I", "Calc_Q", "Calc_P", "I"}, "2"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caja);
        Opcion("Option1", caso.opcion);
        MotorGrabador* m = Motor_Limpio();
        Escribir(caso.caja, QStringLiteral("1000000"));
        EXPECT_EQ(m->Miembros(), caso.orden);
        EXPECT_EQ(m->Ultimo(caso.propiedad), "1e+06");
        EXPECT_EQ(m->Ultimo("Calc_I"), std::string(caso.origen) + ",1");
        // The current with mask "###0.00", the powers with "######0.00".
        EXPECT_TRUE(Texto_De("Text2").contains(QRegularExpression(QStringLiteral("^\\d+,\\d\\d$"))));
        EXPECT_EQ(Calculos::MT().dblCorrienteMT, Leer(Texto_De("Text2")));
        EXPECT_EQ(m->Ultimo("I"), mvt::Texto(static_cast<float>(Leer(Texto_De("Text2")))));
    }
    // From the apparent power: the current is S / (1.732 U).
    EXPECT_NEAR(Leer(Texto_De("Text2")), 1000000 / (kRaiz3 * kTension), 0.01);
    EXPECT_NEAR(Leer(Texto_De("Text3")), 850000, 1);
}

TEST_F(CargaMT, ANewPowerFactorRecomputesFromTheTypedMagnitude) {
    Hasta_Carga();
    Opcion("Option1", 1);
    Escribir("Text3", QStringLiteral("1000000"));
    const double antes = Leer(Texto_De("Text2"));
    MotorGrabador* m = Motor_Limpio();
    Escribir("Text1", QStringLiteral("50"));
    EXPECT_EQ(m->Miembros(), (std::vector<std::string>{"FP", "P", "Calc_I", "Calc_Q", "Calc_S", "I"}));
    EXPECT_EQ(m->Ultimo("FP"), "50");
    EXPECT_NEAR(Leer(Texto_De("Text2")), antes * 85 / 50, 0.02);
    // An empty power factor sends none and still recomputes.
    m->Olvidar();
    Escribir("Text1", QString());
    EXPECT_EQ(m->Miembros(), (std::vector<std::string>{"P", "Calc_I", "Calc_Q", "Calc_S", "I"}));
}

TEST_F(CargaMT, ChoosingAnotherMagnitudeKeepsItsValueAndEmptiesTheOthers) {
    Hasta_Carga();
    Escribir("Text2", QStringLiteral("100"));
    const QString activa = Texto_De("Text3");
    MotorGrabador* m = Motor_Limpio();
    Opcion("Option1", 1);
    EXPECT_EQ(Pantalla(k07).Valor(QStringLiteral("Option1")), 1);
    EXPECT_TRUE(m->llamadas.empty());
    EXPECT_TRUE(Caja("Text3")->isEnabled());
    EXPECT_EQ(Texto_De("Text3"), activa);
    for (const char* c : {"Text2", "Text4", "Text5"}) {
        EXPECT_FALSE(Caja(c)->isEnabled()) << c;
        EXPECT_EQ(Texto_De(c), QString()) << c;
    }
}

TEST_F(CargaMT, TheFieldsFormatTheirNumbersOnFocusAndOnLeaving) {
    Hasta_Carga();
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QLineEdit* t2 = Caja("Text2");
    // An empty box stays empty on focus; leaving it fills zero and recomputes.
    QApplication::sendEvent(t2, &entra);
    EXPECT_EQ(t2->text(), QString());
    MotorGrabador* m = Motor_Limpio();
    QApplication::sendEvent(t2, &sale);
    EXPECT_EQ(t2->text(), QStringLiteral("0,00"));
    EXPECT_EQ(m->Ultimo("I"), "0");
    EXPECT_EQ(Texto_De("Text3"), QStringLiteral("0,00"));
    t2->setText(QStringLiteral("12,5"));
    QApplication::sendEvent(t2, &entra);
    EXPECT_EQ(t2->text(), QStringLiteral("12,50"));

    // The power factor above 100 is refused when left, in one box: the
    // engine, which has no sine for it and would stop on it with a box of
    // its own, is not asked meanwhile.
    g.mensajes.clear();
    m = Motor_Limpio();
    Escribir("Text1", QStringLiteral("150"));
    EXPECT_EQ(m->Veces("Calc_P") + m->Veces("Calc_Q") + m->Veces("Calc_S"), 0);
    QApplication::sendEvent(Caja("Text1"), &sale);
    ASSERT_EQ(g.textos(), QStringList{QStringLiteral("El factor de potencia debe ser un valor entre 0 y 100.")});
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(Texto_De("Text1"), QString());
    Escribir("Text1", QStringLiteral("99,5"));
    auto* pantalla = qobject_cast<FrmMTPantalla07*>(Actual());
    ASSERT_NE(pantalla, nullptr);
    pantalla->Text1_Validate();
    EXPECT_EQ(Texto_De("Text1"), QStringLiteral("99,50"));
    EXPECT_EQ(g.mensajes.size(), 1u);
}

TEST_F(CargaMT, TheStartMultipleTakesOneDigit) {
    Hasta_Carga();
    Tilde("Check2")->click();
    EXPECT_TRUE(General::MT().bolCargaMotorMT);
    QLineEdit* t8 = Caja("Text8");
    ASSERT_TRUE(t8->isEnabled());
    EXPECT_TRUE(Control<BotonImagen>(QStringLiteral("imgMotorElectrico"))->isEnabled());
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(t8, &entra);
    EXPECT_EQ(t8->text(), QStringLiteral("0"));
    t8->clear();
    for (const QString& tecla :
         {QStringLiteral("a"), QStringLiteral(","), QStringLiteral("\r"), QStringLiteral("7"), QStringLiteral("8")}) {
        const int codigo = tecla == QLatin1String("\r") ? Qt::Key_Return : 0;
        QKeyEvent k(QEvent::KeyPress, codigo, Qt::NoModifier, tecla);
        QApplication::sendEvent(t8, &k);
    }
    EXPECT_EQ(t8->text(), QStringLiteral("7"));
    t8->setText(QStringLiteral("0"));
    Escribir("Text2", QStringLiteral("100"));
    Clic("imgSiguiente");
    EXPECT_EQ(g.textos(), QStringList{Lista({kArranque})});
    // Unticking empties it.
    Tilde("Check2")->click();
    EXPECT_EQ(t8->text(), QString());
    EXPECT_FALSE(t8->isEnabled());
    EXPECT_FALSE(General::MT().bolCargaMotorMT);
}

TEST_F(CargaMT, FailingChecksAreListedInTheOrderOfTheTable) {
    Hasta_Carga();
    Escribir("Text1", QString());
    Tilde("Check2")->click();
    Clic("imgSiguiente");
    EXPECT_EQ(g.textos(), QStringList{Lista({kFactor, kCorriente,
                                             QStringLiteral("Debe ingresar una corriente nominal, en el momento del "
                                                            "arranque,\n\rconsiderando incluso el sistema de arranque "
                                                            "(en caso que posea)")})});
    g.mensajes.clear();
    // The engine is not asked: a power factor above 100 has no sine.
    for (const char* getter : {"Calc_I", "Calc_P", "Calc_S"}) MotorMT()->respuestas[getter] = 0;
    Escribir("Text1", QStringLiteral("100,01"));
    Opcion("Option1", 2);
    Escribir("Text4", QStringLiteral("0"));
    Escribir("Text8", QStringLiteral("9"));
    Clic("imgSiguiente");
    // The current derived from a reactive power of 0 is 0: it is checked too.
    EXPECT_EQ(g.textos(), QStringList{Lista({kFactorRango, kCorrienteRango, kReactivaRango, kArranque})});
    EXPECT_EQ(Nombre_Actual(), k07);
}

// A power factor of 0 would make every drop 0: it is refused like one
// above 100; the smallest step above it and 100 itself pass.
struct FactorMT {
    const char* nombre;
    const char* texto;
    bool aceptado;
};

class FactorDePotenciaMT : public CargaMT, public ::testing::WithParamInterface<FactorMT> {};

TEST_P(FactorDePotenciaMT, SiguienteTakesAPowerFactorAboveZeroUpToOneHundred) {
    const FactorMT& c = GetParam();
    Hasta_Carga();
    Escribir("Text1", QString::fromLatin1(c.texto));
    Escribir("Text2", QStringLiteral("150"));
    g.mensajes.clear();
    Clic("imgSiguiente");
    if (c.aceptado) {
        EXPECT_TRUE(g.mensajes.empty()) << g.textos().join(u'|').toStdString();
        EXPECT_EQ(Nombre_Actual(), k09);
    } else {
        EXPECT_EQ(g.textos(), QStringList{Lista({kFactorRango})});
        EXPECT_EQ(Nombre_Actual(), k07);
    }
}

INSTANTIATE_TEST_SUITE_P(Bounds, FactorDePotenciaMT,
                         ::testing::Values(FactorMT{"Zero", "0", false}, FactorMT{"Zero_00", "0,00", false},
                                           FactorMT{"Zero_01", "0,01", true}, FactorMT{"Hundred", "100", true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(CargaMT, ADerivedCurrentBelowOneAmpereStopsSiguiente) {
    Hasta_Carga();
    Opcion("Option1", 1);
    Escribir("Text3", QStringLiteral("1000"));
    ASSERT_LT(Leer(Texto_De("Text2")), 1);
    Clic("imgSiguiente");
    EXPECT_EQ(g.textos(), QStringList{Lista({kCorrienteRango})});
    g.mensajes.clear();
    Escribir("Text3", QString());
    Clic("imgSiguiente");
    EXPECT_EQ(g.textos(), QStringList{Lista({kCorrienteRango, kActiva})});
}

// A feeder is typed as its power, up to 300 MVA: each power box takes nine
// figures and two decimals, typed key by key (a tenth figure and a third
// decimal are refused).
TEST_F(CargaMT, ThePowerBoxesTakeNineFiguresAndTwoDecimals) {
    Hasta_Carga();
    for (int opcion = 1; opcion <= 3; ++opcion) {
        const QByteArray nombre = QStringLiteral("Text%1").arg(opcion + 2).toLatin1();
        SCOPED_TRACE(nombre.constData());
        Opcion("Option1", opcion);
        QLineEdit* t = Caja(nombre.constData());
        ASSERT_TRUE(t->isEnabled());
        t->clear();
        QTest::keyClicks(t, QStringLiteral("3000000000,005"));
        EXPECT_EQ(t->text(), QStringLiteral("300000000,00"));
        // The box is wide enough to show it whole.
        EXPECT_GE(t->width(), t->fontMetrics().horizontalAdvance(t->text()));
    }
}

// A power derived from the largest current shows all its nine figures:
// 5000 A at 13,2 kV is 1,732 · 13200 · 5000 = 114 312 000 VA.
TEST_F(CargaMT, ADerivedPowerShowsItsNineFigures) {
    Hasta_Carga();
    Escribir("Text2", QStringLiteral("5000"));
    EXPECT_TRUE(Texto_De("Text5").contains(QRegularExpression(QStringLiteral("^\\d{9},\\d\\d$"))))
        << Texto_De("Text5").toStdString();
    EXPECT_NEAR(Leer(Texto_De("Text5")), kRaiz3 * kTension * 5000, 0.02 + 1e-6 * kTension * 5000);
}

// The power bound is 300 000 000 (VA, W or var) inclusive. At 13,2 kV such a
// power draws more than 5000 A, so the derived current is refused too, but
// the power itself only above its bound.
TEST_F(CargaMT, EachPowerIsRefusedOnlyAbove300MVA) {
    Hasta_Carga();
    const char* potencias[] = {"activa", "reactiva", "aparente"};
    for (int opcion = 1; opcion <= 3; ++opcion) {
        const QByteArray nombre = QStringLiteral("Text%1").arg(opcion + 2).toLatin1();
        const QString rango = QStringLiteral(
                                  "La potencia %1 de consumo de la carga debe ser un valor entre 1 y "
                                  "300000000.")
                                  .arg(QLatin1String(potencias[opcion - 1]));
        SCOPED_TRACE(nombre.constData());
        Opcion("Option1", opcion);
        g.mensajes.clear();
        Escribir(nombre.constData(), QStringLiteral("300000000"));
        Clic("imgSiguiente");
        EXPECT_EQ(g.textos(), QStringList{Lista({kCorrienteRango})});
        g.mensajes.clear();
        Escribir(nombre.constData(), QStringLiteral("300000000,01"));
        Clic("imgSiguiente");
        EXPECT_EQ(g.textos(), QStringList{Lista({kCorrienteRango, rango})});
        EXPECT_EQ(Nombre_Actual(), k07);
    }
}

// A 4 MVA feeder at 13,2 kV: typed as its apparent power, it reaches the
// engine as the current 4 000 000 / (1,732 x 13 200) = 174,96 A (the
// engine's three-phase factor is 1,732), the current the box shows.
TEST_F(CargaMT, AFourMVAFeederReachesTheEngineAsItsCurrent) {
    Hasta_Carga();
    Opcion("Option1", 3);
    QTest::keyClicks(Caja("Text5"), QStringLiteral("4000000"));
    EXPECT_EQ(Texto_De("Text2"), QStringLiteral("174,96"));
    MotorGrabador* m = Motor_Limpio();
    Clic("imgSiguiente");
    EXPECT_TRUE(g.mensajes.empty()) << g.textos().join(u'|').toStdString();
    EXPECT_EQ(Nombre_Actual(), k09);
    EXPECT_EQ(std::stof(m->Ultimo("S")), 4000000.0f);
    EXPECT_EQ(m->Ultimo("I"), "174.96");
    EXPECT_EQ(m->Ultimo("IEAR"), "174.96");
    EXPECT_EQ(Calculos::MT().dblPotenciaAparenteMT, 4000000);
    EXPECT_EQ(Calculos::MT().dblCorrienteMT, 174.96);
}

// After a refusal the focus goes to the first box the message names, with
// its text selected; a current derived from a typed power is mended in the
// box of that power. Siguiente is pressed from the keyboard.
TEST_F(CargaMT, AfterARefusalTheFocusGoesToTheFirstBoxItNames) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        const char* caja;
    };
    const Caso casos[] = {
        {"FactorOutOfRange", [&] { Escribir("Text1", QStringLiteral("100,01")); }, "Text1"},
        {"NoCurrent", [&] { Escribir("Text2", QString()); }, "Text2"},
        {"FactorAndCurrent",
         [&] {
             Escribir("Text2", QString());
             Escribir("Text1", QString());
         },
         "Text1"},
        {"CurrentDerivedFromTheReactivePower",
         [&] {
             Opcion("Option1", 2);
             Escribir("Text4", QStringLiteral("1000"));  // 0,08 A at 13,2 kV
         },
         "Text4"},
        {"NoStartMultiple",
         [&] {
             Tilde("Check2")->setChecked(true);
             Escribir("Text8", QString());
         },
         "Text8"},
    };
    Hasta_Carga();
    auto* siguiente = Control<QWidget>(QStringLiteral("imgSiguiente"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The focus waits on Siguiente, so that no box is filled by leaving it.
        foco::Esperar_En(siguiente);
        Tilde("Check2")->setChecked(false);
        Opcion("Option1", 0);
        Escribir("Text1", QStringLiteral("85"));
        Escribir("Text2", QStringLiteral("100"));
        c.preparar();
        g.mensajes.clear();
        foco::Pulsar(siguiente);
        EXPECT_EQ(g.mensajes.size(), 1u);
        ASSERT_EQ(Nombre_Actual(), k07);
        EXPECT_TRUE(foco::Enfocado(Caja(c.caja)));
    }
}

TEST_F(CargaMT, SiguienteHandsOverWhatTheScreenShows) {
    Hasta_Carga();
    Escribir("Text1", QStringLiteral("90"));
    Escribir("Text2", QStringLiteral("150"));
    Tilde("Check2")->click();
    Escribir("Text8", QStringLiteral("6"));
    const QString activa = Texto_De("Text3");
    MotorGrabador* m = Motor_Limpio();
    Clic("imgSiguiente");
    EXPECT_EQ(Nombre_Actual(), k09);
    EXPECT_TRUE(g.mensajes.empty());
    EXPECT_EQ(m->Miembros(), (std::vector<std::string>{"FP", "I", "P", "Q", "S", "I3AR", "I9AR", "VIAR", "IEAR"}));
    EXPECT_EQ(m->Ultimo("FP"), "90");
    EXPECT_EQ(m->Ultimo("I"), "150");
    // No harmonics: no earlier proportion stays in the engine.
    EXPECT_EQ(m->Ultimo("I3AR"), "0");
    EXPECT_EQ(m->Ultimo("I9AR"), "0");
    EXPECT_EQ(m->Ultimo("VIAR"), "6");
    EXPECT_EQ(m->Ultimo("IEAR"), "150");
    const auto& c = Calculos::MT();
    EXPECT_EQ(c.dblFactorPotenciaMT, 90);
    EXPECT_EQ(c.dblCorrienteMT, 150);
    EXPECT_EQ(c.dblPotenciaActivaMT, Leer(activa));
    EXPECT_EQ(c.dblVecesArranqueMT, 6);
    EXPECT_EQ(c.dblCorrienteCorregidaMT, 150);
    EXPECT_EQ(c.dblArmonica3MT, 0);
    EXPECT_TRUE(Pantalla(k07).bolVisitado);
    EXPECT_EQ(Pantalla(k07).Valor(QStringLiteral("Check2")), 1);
    EXPECT_EQ(asistente::Objeto_Pantalla(k09).strfrmAnterior, k07);
    EXPECT_EQ(asistente::Objeto_Pantalla(k09).strfrmSiguiente, QStringLiteral("frmMTPantallaCalculoSeccion"));
}

// Back on the supply step the voltage went from 13200 to 6600 V: coming
// forward again, the typed magnitude stays and the other three are derived
// at 6600 V (three-phase, cos phi 0.85, the engine's 1.732), shown and
// handed over, never the figures kept at 13200 V.
TEST_F(CargaMT, ComingBackAfterTheVoltageChangedDerivesTheOthersAnew) {
    struct Caso {
        int opcion;
        const char* caja;  // the typed box
        const char* valor;
        double a13200[4];  // Text2 .. Text5
        double a6600[4];
    };
    const double senoFi = std::sqrt(1 - 0.85 * 0.85);  // 0.526783
    const Caso casos[] = {
        // 1.732 x 13200 x 50 = 1143120 VA, x 0.85 = 971652 W, x 0.526783 =
        // 602175.83 VAr; at 6600 V half of each.
        {0, "Text2", "50", {50, 971652, 1143120 * senoFi, 1143120}, {50, 485826, 571560 * senoFi, 571560}},
        // 500000 W / (1.732 x 13200 x 0.85) = 25.73 A, at 6600 V 51.46 A;
        // 500000 / 0.85 = 588235.29 VA, x 0.526783 = 309872.35 VAr at both.
        {1,
         "Text3",
         "500000",
         {500000 / (1.732 * 13200 * 0.85), 500000, 500000 / 0.85 * senoFi, 500000 / 0.85},
         {500000 / (1.732 * 6600 * 0.85), 500000, 500000 / 0.85 * senoFi, 500000 / 0.85}},
    };
    const char* const cajas[4] = {"Text2", "Text3", "Text4", "Text5"};
    const auto comparar = [&](const double(&esperado)[4]) {
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(Leer(Texto_De(cajas[i])), esperado[i], 0.02 + 1e-6 * esperado[i]) << cajas[i];
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caja);
        Hasta_Carga();
        ASSERT_EQ(Opcion_Elegida("Option1", Actual()), 0);
        Opcion("Option1", c.opcion);
        Escribir(c.caja, QString::fromLatin1(c.valor));
        comparar(c.a13200);

        // Back to the supply step, 6600 V, and forward.
        Clic("imgAnterior");
        ASSERT_EQ(Nombre_Actual(), k06);
        Opcion("Option1", 2);
        Clic("imgSiguiente");
        ASSERT_EQ(Nombre_Actual(), k07);
        EXPECT_EQ(Opcion_Elegida("Option1"), c.opcion);
        comparar(c.a6600);
        Clic("imgSiguiente");
        ASSERT_EQ(Nombre_Actual(), k09);
        EXPECT_TRUE(g.mensajes.empty());
        const auto& v = Calculos::MT();
        EXPECT_EQ(v.dblTensionRedMT, 6600);
        EXPECT_NEAR(v.dblCorrienteMT, c.a6600[0], 0.01);
        EXPECT_NEAR(v.dblPotenciaActivaMT, c.a6600[1], 0.02 + 1e-6 * c.a6600[1]);
        EXPECT_NEAR(v.dblPotenciaAparenteMT, c.a6600[3], 0.02 + 1e-6 * c.a6600[3]);
        // The next case starts a new calculation from the menu.
        Clic("imgCancelar");
        g.mensajes.clear();
    }
}

TEST_F(CargaMT, AnteriorKeepsTheBoxesAndSendsNothing) {
    Hasta_Carga();
    Opcion("Option1", 1);
    Escribir("Text3", QStringLiteral("1000000,5"));
    for (const char* getter : {"Calc_I", "Calc_Q", "Calc_S"}) MotorMT()->respuestas[getter] = 0;
    Escribir("Text1", QStringLiteral("101"));  // wrong, not checked on the way back
    MotorGrabador* m = Motor_Limpio();
    Clic("imgAnterior");
    ASSERT_EQ(Nombre_Actual(), k06);
    EXPECT_TRUE(g.mensajes.empty());
    EXPECT_TRUE(m->llamadas.empty());
    Llenar_Alimentacion();
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k07);
    EXPECT_EQ(Opcion_Elegida("Option1"), 1);
    // Each figure as leaving its box shows it.
    EXPECT_EQ(Texto_De("Text1"), QStringLiteral("101,00"));
    EXPECT_EQ(Texto_De("Text3"), QStringLiteral("1000000,50"));
    // The boxes are refilled in order: the current, written before the typed
    // power, shows the recomputation; the powers after it their kept numbers.
    EXPECT_EQ(Texto_De("Text2"), General::Formatear(Calculos::MT().dblCorrienteMT, QStringLiteral("###0.00")));
    ASSERT_TRUE(FrmMTPantalla07::Guardados().potenciaReactiva.has_value());
    EXPECT_EQ(Texto_De("Text4"),
              General::Formatear(*FrmMTPantalla07::Guardados().potenciaReactiva, QStringLiteral("######0.00")));
    // The start multiple without the motor's tick: greyed and empty, as in
    // a new calculation.
    EXPECT_EQ(Texto_De("Text8"), QString());
}

// Within a calculation the load step and its motor dialog show again what
// was typed and accepted in them, after Siguiente and Anterior and on
// reopening the dialog; a new calculation, from the menu after Cancelar or
// from the final step's Reiniciar, shows them as their first visit does: the
// step with the power factor 85 and every other box empty, the dialog on its
// first options with its boxes empty, and after an Aceptar of the new
// motor, nothing of the last one in the boxes it greys.
TEST_F(CargaMT, ANewCalculationShowsTheLoadAndItsMotorAsAFirstVisit) {
    struct Caso {
        const char* nombre;
        std::function<void()> empezar;  // from the load step to the new calculation's first step
    };
    const Caso casos[] = {
        {"Menu",
         [this] {
             Clic("imgCancelar");
             Iniciar();
         }},
        {"Reiniciar",
         [this] {
             // The final step shown in place of the steps between.
             asistente::Descargar(Actual());
             Procesar_Borrados();
             asistente::Mostrar(QStringLiteral("frmMTPantallaResultado"));
             Clic("imgReiniciar");
         }},
    };
    const auto abrirMotor = [this] {
        g.respuestas = {msg::Respuesta::No};
        Clic("imgMotorElectrico");
        return Dialogo(kMotor);
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Hasta_Carga();
        ASSERT_EQ(Nombre_Actual(), k07);
        Tilde("Check2")->click();
        PantallaAsistente* d = abrirMotor();
        ASSERT_NE(d, nullptr);
        Opcion("Option1", 2, d);
        Escribir("Text1", QStringLiteral("0,90"), d);
        Opcion("Option3", 2, d);
        Escribir("Text4", QStringLiteral("100"), d);
        Clic("imgAceptar", d);
        ASSERT_EQ(Dialogo(kMotor), nullptr) << g.textos().join(u'|').toStdString();
        Escribir("Text1", QStringLiteral("90"));
        Escribir("Text2", QStringLiteral("120"));
        Escribir("Text8", QStringLiteral("6"));
        Clic("imgSiguiente");
        ASSERT_EQ(Nombre_Actual(), k09) << g.textos().join(u'|').toStdString();
        Clic("imgAnterior");
        ASSERT_EQ(Nombre_Actual(), k07);
        EXPECT_EQ(Texto_De("Text1"), QStringLiteral("90,00"));
        EXPECT_EQ(Texto_De("Text2"), QStringLiteral("120,00"));
        EXPECT_EQ(Texto_De("Text8"), QStringLiteral("6"));
        d = abrirMotor();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Opcion_Elegida("Option1", d), 2);
        EXPECT_EQ(Opcion_Elegida("Option3", d), 2);
        EXPECT_EQ(Texto_De("Text1", d), QStringLiteral("0,90"));
        EXPECT_EQ(Texto_De("Text4", d), QStringLiteral("100,00"));
        Clic("imgCancelar", d);

        c.empezar();
        ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmMTPantalla01"));
        Primeros_Pasos();
        Clic("imgSiguiente");
        Llenar_Alimentacion();
        Clic("imgSiguiente");
        ASSERT_EQ(Nombre_Actual(), k07);
        EXPECT_EQ(Texto_De("Text1"), QStringLiteral("85,00"));
        for (const char* caja : {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"})
            EXPECT_EQ(Texto_De(caja), QString()) << caja;
        Tilde("Check2")->click();
        EXPECT_EQ(Texto_De("Text8"), QString());
        d = abrirMotor();
        ASSERT_NE(d, nullptr);
        for (const char* grupo : {"Option1", "Option2", "Option3"}) EXPECT_EQ(Opcion_Elegida(grupo, d), 0) << grupo;
        for (const char* caja : {"Text1", "Text2", "Text3", "Text4", "Text5"})
            EXPECT_EQ(Texto_De(caja, d), QString()) << caja;
        Escribir("Text2", QStringLiteral("50"), d);
        Clic("imgAceptar", d);
        ASSERT_EQ(Dialogo(kMotor), nullptr) << g.textos().join(u'|').toStdString();
        d = abrirMotor();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Texto_De("Text2", d), QStringLiteral("50,00"));
        for (const char* caja : {"Text1", "Text3", "Text4", "Text5"}) EXPECT_EQ(Texto_De(caja, d), QString()) << caja;
        Clic("imgCancelar", d);
        Clic("imgCancelar");
        ASSERT_FALSE(asistente::Hay_Pantalla_Cargada(Formularios::Nivel::MT));
    }
}

TEST_F(CargaMT, TheMotorQuestionOpensTheDialogOnlyWhenTheValuesAreUnknown) {
    Hasta_Carga();
    Tilde("Check2")->click();
    g.respuestas = {msg::Respuesta::Si};
    Clic("imgMotorElectrico");
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto,
              QStringLiteral("Ingrese el valor de corriente nominal del motor y su coseno Fi\n\robtenidos de la chapa "
                             "característica del mismo. ¿Usted lo conoce?"));
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Exclamacion);
    EXPECT_EQ(g.mensajes[0].botones, msg::Botones::SiNo);
    // No title of its own: the application's title.
    EXPECT_EQ(g.mensajes[0].titulo, QStringLiteral("MoltrenTarvix2"));
    EXPECT_EQ(g.mensajes[0].predeterminada, msg::Respuesta::Si);
    EXPECT_TRUE(General::MT().bolMotorElectricoMT);
    EXPECT_EQ(Dialogo(kMotor), nullptr);

    General::MT().bolMotorElectricoMT = false;
    g.respuestas = {msg::Respuesta::No};
    Clic("imgMotorElectrico");
    ASSERT_NE(Dialogo(kMotor), nullptr);
    EXPECT_EQ(Nombre_Actual(), k07);                  // the load screen stays open underneath
    EXPECT_FALSE(General::MT().bolMotorElectricoMT);  // only the dialog's Aceptar sets it
}

TEST_F(CargaMT, AReopenedCalculationRestoresTicksChoiceTextsAndTheMotorEfficiency) {
    Guardar_Filas(9, k07,
                  {{"Check1", "1"},
                   {"Check2", "1"},
                   {"Option1", "0"},
                   {"Text1", "90"},
                   {"Text2", "50"},
                   {"Text3", "1"},
                   {"Text4", "1"},
                   {"Text5", "1"},
                   {"Text6", "30"},
                   {"Text7", "10"},
                   {"Text8", "6"}});
    const struct {
        std::vector<std::pair<const char*, const char*>> motor;
        std::optional<double> rendimiento;
    } casos[] = {
        {{}, std::nullopt}, {{{"Option2", "3"}, {"Text5", "89"}}, 89}, {{{"Option2", "5"}, {"Text5", "0,85"}}, 85}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.motor.size());
        {
            tdb::Connection c;
            ASSERT_TRUE(c.open(tmp.path() / "Proyectos.db", tdb::OpenMode::ReadWrite));
            ASSERT_TRUE(c.execute("DELETE FROM DatosPorCalculo WHERE FormularioId = 'frmMTPantallaMotorElectrico'"));
        }
        if (!caso.motor.empty()) Guardar_Filas(9, kMotor, caso.motor);
        Marcar_Reapertura(9, {k07, kMotor});
        General::MT().bolMotorElectricoMT = false;
        Hasta_Carga();
        ASSERT_EQ(Nombre_Actual(), k07);
        EXPECT_TRUE(Tilde("Check1")->isChecked());
        EXPECT_FALSE(Tilde("Check1")->isEnabled());
        EXPECT_TRUE(Tilde("Check2")->isChecked());
        // Each figure as leaving its box shows it.
        EXPECT_EQ(Texto_De("Text1"), QStringLiteral("90,00"));
        EXPECT_EQ(Texto_De("Text2"), QStringLiteral("50,00"));
        // The powers come from the recomputation and then from their rows.
        EXPECT_EQ(Texto_De("Text3"), QStringLiteral("1,00"));
        EXPECT_TRUE(Caja("Text6")->isEnabled());
        EXPECT_EQ(Texto_De("Text6"), QStringLiteral("30,00"));
        EXPECT_EQ(Texto_De("Text7"), QStringLiteral("10,00"));
        EXPECT_EQ(Texto_De("Text8"), QStringLiteral("6"));
        EXPECT_TRUE(General::MT().bolArmonicasMT);
        EXPECT_TRUE(General::MT().bolMotorElectricoMT);
        EXPECT_EQ(Pantalla(kMotor).bolVisitado, caso.rendimiento.has_value());
        EXPECT_EQ(Pantalla(kMotor).bolCargarBD, caso.rendimiento.has_value());
        if (caso.rendimiento) {
            EXPECT_EQ(Calculos::MT().dblRendimientoMT, *caso.rendimiento);
            EXPECT_EQ(MotorMT()->Ultimo("REND"), Texto(static_cast<float>(*caso.rendimiento)));
        } else {
            // Not written: as the new calculation started it, and not sent.
            EXPECT_EQ(Calculos::MT().dblRendimientoMT, 0);
            EXPECT_FALSE(MotorMT()->Fijado("REND"));
        }
        // With the harmonics ticked both proportions and the corrected current go.
        MotorGrabador* m = Motor_Limpio();
        Clic("imgSiguiente");
        EXPECT_EQ(Nombre_Actual(), k09) << g.textos().join(u'|').toStdString();
        EXPECT_EQ(m->Ultimo("I3AR"), "30");
        EXPECT_EQ(m->Ultimo("I9AR"), "10");
        const double iear = std::sqrt(50.0 * 50 + 15.0 * 15 + 5.0 * 5);
        EXPECT_NEAR(Calculos::MT().dblCorrienteCorregidaMT, iear, 1e-4);
        EXPECT_EQ(m->Ultimo("IEAR"), Texto(static_cast<float>(Calculos::MT().dblCorrienteCorregidaMT)));
        Clic("imgCancelar");
    }
}

// A reopened load that had neither harmonics nor a motor, its rows holding
// for the greyed boxes the calculation's 0, or a share and a multiple kept
// by an earlier save.
struct CasoGrises {
    const char* nombre;
    const char* armonica3;
    const char* armonica9;
    const char* veces;
};

class GrisesCargaMT : public CargaMT, public ::testing::WithParamInterface<CasoGrises> {};

// The greyed boxes are empty, as on a first visit; the boxes asked show
// their figures with their decimals (50 A at 13200 V, cos phi 0.9:
// 1028808 W, 498274.46 VAr, 1143120 VA). Siguiente hands over what a load
// without harmonics or motor hands over, and a save writes the load's rows
// from what the calculation holds: without harmonics the shares are 0, and
// the multiple was never given.
TEST_P(GrisesCargaMT, TheGreyedBoxesOfAReopenedLoadAreEmpty) {
    const CasoGrises& c = GetParam();
    Guardar_Filas(9, k07,
                  {{"Check1", "0"},
                   {"Check2", "0"},
                   {"Option1", "0"},
                   {"Text1", "90"},
                   {"Text2", "50"},
                   {"Text3", "1028808"},
                   {"Text4", "498274,46"},
                   {"Text5", "1143120"},
                   {"Text6", c.armonica3},
                   {"Text7", c.armonica9},
                   {"Text8", c.veces}});
    Marcar_Reapertura(9, {k07});
    Hasta_Carga();
    ASSERT_EQ(Nombre_Actual(), k07);
    EXPECT_TRUE(g.mensajes.empty());
    EXPECT_FALSE(Tilde("Check1")->isChecked());
    EXPECT_FALSE(Tilde("Check2")->isChecked());
    const char* esperados[] = {"90,00", "50,00", "1028808,00", "498274,46", "1143120,00", "", "", ""};
    for (int n = 1; n <= 8; ++n) {
        const QByteArray caja = QStringLiteral("Text%1").arg(n).toLatin1();
        EXPECT_EQ(Texto_De(caja.constData()), QString::fromLatin1(esperados[n - 1])) << n;
    }
    for (const char* caja : {"Text6", "Text7", "Text8"}) EXPECT_FALSE(Caja(caja)->isEnabled()) << caja;

    MotorGrabador* m = Motor_Limpio();
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), k09) << g.textos().join(u'|').toStdString();
    const std::vector<std::string> carga = {"FP", "I", "P", "Q", "S", "I3AR", "I9AR", "VIAR", "IEAR"};
    std::vector<std::pair<std::string, std::string>> llamadas;
    for (const auto& l : m->llamadas)
        if (std::find(carga.begin(), carga.end(), l.miembro) != carga.end()) llamadas.emplace_back(l.miembro, l.valor);
    EXPECT_EQ(llamadas, (std::vector<std::pair<std::string, std::string>>{{"FP", "90"},
                                                                          {"I", "50"},
                                                                          {"P", Texto(1028808.0f)},
                                                                          {"Q", Texto(498274.46f)},
                                                                          {"S", Texto(1143120.0f)},
                                                                          {"I3AR", "0"},
                                                                          {"I9AR", "0"},
                                                                          {"IEAR", "50"}}));
    EXPECT_EQ(testsupport::Filas_Como_Texto(testsupport::Filas_A_Grabar(Formularios::Nivel::MT, k07)),
              (QStringList{"Check1=0", "Check2=0", "Option1=0", "Text1=90", "Text2=50", "Text3=1028808",
                           "Text4=498274,46", "Text5=1143120", "Text6=0", "Text7=0", "Text8=0"}));
}

INSTANTIATE_TEST_SUITE_P(Rows, GrisesCargaMT,
                         ::testing::Values(CasoGrises{"Zeros", "0", "0", "0"},
                                           CasoGrises{"SavedShares", "40", "20", "6"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(CargaMT, AMissingProjectStoreLeavesTheScreenUsable) {
    Marcar_Reapertura(6, {k07});
    std::filesystem::remove(tmp.path() / "Proyectos.db");
    Hasta_Carga();
    ASSERT_EQ(Nombre_Actual(), k07);
    EXPECT_FALSE(g.mensajes.empty());  // the access procedures report the failures
    EXPECT_TRUE(General::MT().bolMotorElectricoMT);
    EXPECT_EQ(Opcion_Elegida("Option1"), 0);
    // The boxes keep what the load gave them: no power factor yet.
    EXPECT_EQ(Texto_De("Text1"), QString());
    g.mensajes.clear();
    Escribir("Text1", QStringLiteral("85"));
    Escribir("Text2", QStringLiteral("100"));
    EXPECT_FALSE(Texto_De("Text3").isEmpty());
    Clic("imgSiguiente");
    EXPECT_EQ(Nombre_Actual(), k09) << g.textos().join(u'|').toStdString();
}

}  // namespace
