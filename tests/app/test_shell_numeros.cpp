// Numeric entry fields and number texts, in a decimal-comma and a
// decimal-point locale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <limits>
#include <optional>

#include "General.h"

namespace {

// Sets the locale (and the separator the main window would take from it)
// for one test, restoring both afterwards.
class ConLocale {
public:
    explicit ConLocale(const QLocale& l) : anterior_(QLocale()), separador_(General::strSeparadorDecimal) {
        QLocale::setDefault(l);
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
    }
    ~ConLocale() {
        QLocale::setDefault(anterior_);
        General::strSeparadorDecimal = separador_;
    }

private:
    QLocale anterior_;
    QString separador_;
};

QLocale Coma() {
    return QLocale(QLocale::Spanish, QLocale::Argentina);
}
QLocale Punto() {
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

void Enviar(QObject* destino, int tecla, const QString& texto = {}, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, tecla, mod, texto);
    QCoreApplication::sendEvent(destino, &press);
    QKeyEvent release(QEvent::KeyRelease, tecla, mod, texto);
    QCoreApplication::sendEvent(destino, &release);
}

// Types a sequence of keys: characters as themselves, plus
//   '\b' Backspace, '\r' Enter, '~' Delete, '<' Left, '>' Right, '^' Home,
//   '$' End, '@' select the whole text (as the focus handlers leave it).
void Teclear(QObject* destino, QLineEdit* le, const QString& teclas) {
    for (QChar c : teclas) {
        switch (c.unicode()) {
            case '\b':
                Enviar(destino, Qt::Key_Backspace, QStringLiteral("\b"));
                break;
            case '\r':
                Enviar(destino, Qt::Key_Return, QStringLiteral("\r"));
                break;
            case '~':
                Enviar(destino, Qt::Key_Delete, QString(QChar(0x7f)));
                break;
            case '<':
                Enviar(destino, Qt::Key_Left);
                break;
            case '>':
                Enviar(destino, Qt::Key_Right);
                break;
            case '^':
                Enviar(destino, Qt::Key_Home);
                break;
            case '$':
                Enviar(destino, Qt::Key_End);
                break;
            case '@':
                le->selectAll();
                break;
            default: {
                int clave = c.unicode();
                if (c.isLetter()) clave = c.toUpper().unicode();
                Enviar(destino, clave, QString(c));
            }
        }
    }
}

struct CasoTecla {
    const char* inicial;  // text before typing ("," stands for the locale's separator), caret at its end
    const char* teclas;
    float enteros;
    float decimales;
    bool negativo;
    const char* esperado;  // "," stands for the locale's separator
};

// Both "." and "," type the separator in both locales.
const CasoTecla kCasos[] = {
    {"", "1.5", 4, 2, false, "1,5"},
    {"", "1,5", 4, 2, false, "1,5"},
    {"", ".", 4, 2, false, "0,"},
    {"", ",25", 4, 2, false, "0,25"},
    {"", "1,2,3", 4, 2, false, "1,23"},      // a second separator is refused
    {"", "1,234", 4, 2, false, "1,23"},      // a third decimal is refused
    {"1,23", "4", 4, 2, false, "1,23"},      // caret after complete decimals
    {"1,23", "<<<4", 4, 2, false, "14,23"},  // before the separator: the value limit only
    {"", "1000", 3, 2, false, "100"},        // 1000 > 999.99
    {"", "0999", 3, 2, false, "0999"},       // leading zeros do not count
    {"", "999,99", 3, 2, false, "999,99"},
    {"99,99", "^11", 3, 2, false, "199,99"},  // 1199.99 > 999.99
    {"", "99999", 4, 2, false, "9999"},
    {"", "9,99", 1, 2, false, "9,99"},
    {"", "12", 1, 2, false, "1"},
    {"123", "^,", 4, 2, false, "123"},  // three characters after the caret, two decimals allowed
    {"123", "^>,", 4, 2, false, "1,23"},
    {"", "5,", 4, 0, false, "5"},       // no decimals allowed
    {"", "-5", 4, 2, false, "5"},       // no call allows negatives
    {"", "a1b2 %", 4, 2, false, "12"},  // anything else is refused
    {"123", "\b", 4, 2, false, "12"},
    {"", "\b\b", 4, 2, false, ""},
    {"123", "^~", 4, 2, false, "23"},   // Delete and arrows pass
    {"45,00", "@7", 4, 2, false, "7"},  // a whole selection is replaced by an accepted key
    {"45,00", "@,", 4, 2, false, "0,"},
    {"45,00", "@x", 4, 2, false, "45,00"},   // a refused key keeps the text
    {"45,00", "@\r", 4, 2, false, "45,00"},  // Enter keeps the text
    {"45,00", "@\b", 4, 2, false, ""},
    {"45,00", "@x1", 4, 2, false, "1"},  // the selection survives a refused key
    {"", "-", 4, 2, true, "-"},
    {"", "-,5", 4, 2, true, "-0,5"},
    {"5", "-", 4, 2, true, "5"},  // the sign only at the start
    {"5", "^-", 4, 2, true, "-5"},
    {"-5", "^5", 4, 2, true, "-5"},  // no digit before the sign
    {"", "--9", 1, 2, true, "-9"},
    {"-9", "9", 1, 2, true, "-9"},  // -99 < -9.99
};

QString ConSeparador(const char* s) {
    return QString::fromUtf8(s).replace(QLatin1Char(','), General::strSeparadorDecimal);
}

void ProbarCasos(const QLocale& locale) {
    ConLocale l(locale);
    for (const auto& c : kCasos) {
        QLineEdit le;
        General::Validar_Numero_Texto(&le, c.negativo, c.enteros, c.decimales);
        le.setText(ConSeparador(c.inicial));
        le.setCursorPosition(static_cast<int>(le.text().size()));
        Teclear(&le, &le, QString::fromUtf8(c.teclas));
        EXPECT_EQ(le.text(), ConSeparador(c.esperado))
            << locale.name().toStdString() << ": \"" << c.inicial << "\" + \"" << c.teclas << "\"";
    }
}

TEST(FiltroNumerico, TypedKeysInACommaLocale) {
    ProbarCasos(Coma());
}

TEST(FiltroNumerico, TypedKeysInAPointLocale) {
    ProbarCasos(Punto());
}

TEST(FiltroNumerico, RefusedKeyLeavesTheWholeSelection) {
    ConLocale l(Coma());
    QLineEdit le;
    General::Validar_Numero_Texto(&le, false, 4, 2);
    le.setText("12,50");
    le.selectAll();
    Teclear(&le, &le, "x\r");
    EXPECT_EQ(le.text(), "12,50");
    EXPECT_EQ(le.selectedText(), "12,50");
}

TEST(FiltroNumerico, ClipboardShortcutsAreRefused) {
    ConLocale l(Coma());
    QApplication::clipboard()->setText("abc");
    QLineEdit le;
    General::Validar_Numero_Texto(&le, false, 4, 2);
    le.setText("12");
    Enviar(&le, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    Enviar(&le, Qt::Key_Insert, {}, Qt::ShiftModifier);
    EXPECT_EQ(le.text(), "12");
    le.selectAll();
    Enviar(&le, Qt::Key_X, QString(QChar(0x18)), Qt::ControlModifier);
    EXPECT_EQ(le.text(), "12");
}

TEST(FiltroNumerico, EnterMovesTheFocusToTheNextField) {
    ConLocale l(Coma());
    QWidget ventana;
    auto* capa = new QVBoxLayout(&ventana);
    auto* uno = new QLineEdit(&ventana);
    auto* dos = new QLineEdit(&ventana);
    capa->addWidget(uno);
    capa->addWidget(dos);
    General::Validar_Numero_Texto(uno, false, 4, 2);
    ventana.show();
    ventana.activateWindow();
    uno->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(uno->hasFocus());
    uno->setText("15");
    Teclear(uno, uno, "\r");
    EXPECT_TRUE(uno->hasFocus());  // the move is queued after the key
    QApplication::processEvents();
    EXPECT_TRUE(dos->hasFocus());
    EXPECT_EQ(uno->text(), "15");
}

TEST(FiltroNumerico, EditableComboBoxFiltersItsText) {
    ConLocale l(Coma());
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({"6", "10", "12,5"});
    combo.setCurrentIndex(-1);
    combo.setEditText("");
    General::Validar_Numero_Combo(&combo, false, 3, 2);
    Teclear(&combo, combo.lineEdit(), "1a.5,2");
    EXPECT_EQ(combo.currentText(), "1,52");
    Teclear(&combo, combo.lineEdit(), "@9999");
    EXPECT_EQ(combo.currentText(), "999");
    // Keys that type nothing pass: Down moves to a list entry.
    combo.setCurrentIndex(0);
    Enviar(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), 1);
    // A key reaching the text itself is filtered too.
    combo.lineEdit()->clear();
    Teclear(combo.lineEdit(), combo.lineEdit(), "7x.2");
    EXPECT_EQ(combo.currentText(), "7,2");
}

TEST(FiltroNumerico, TextFromAnInputMethodIsFilteredToo) {
    ConLocale l(Coma());
    QLineEdit le;
    General::Validar_Numero_Texto(&le, false, 4, 2);
    QInputMethodEvent ev;
    ev.setCommitString("1a.5x9");
    QCoreApplication::sendEvent(&le, &ev);
    EXPECT_EQ(le.text(), "1,59");
}

TEST(FiltroNumerico, InstallingAgainReplacesTheLimits) {
    ConLocale l(Coma());
    QLineEdit le;
    General::Validar_Numero_Texto(&le, false, 1, 2);
    General::Validar_Numero_Texto(&le, false, 3, 2);
    Teclear(&le, &le, "123");
    EXPECT_EQ(le.text(), "123");
    EXPECT_EQ(le.findChildren<General::FiltroNumerico*>().size(), 1);
}

TEST(FiltroNumerico, WithoutASeparatorPointAndCommaKeepTheirCodesAndAreRefused) {
    ConLocale l(Coma());
    General::strSeparadorDecimal.clear();
    General::CampoNumero campo{"1", 1, 0};
    QChar tecla = QLatin1Char('.');
    EXPECT_EQ(General::Validar_Numero(campo, tecla, false, 4, 2), General::Tecla::Rechazada);
    EXPECT_EQ(General::Procesar_Tecla(QLatin1Char(',')), QLatin1Char(','));
}

TEST(FiltroNumerico, FilterRewritesBeforeTheKeyIsInserted) {
    ConLocale l(Coma());
    General::CampoNumero campo{"-", 1, 0};
    QChar tecla = QLatin1Char('.');
    ASSERT_EQ(General::Validar_Numero(campo, tecla, true, 4, 2), General::Tecla::Aceptada);
    EXPECT_EQ(campo.texto, "-0");
    EXPECT_EQ(campo.inicio, 2);
    EXPECT_EQ(tecla, QLatin1Char(','));
    General::CampoNumero entero{"12", 2, 0};
    QChar intro = QChar(General::kIntro);
    EXPECT_EQ(General::Validar_Numero(entero, intro, false, 4, 2), General::Tecla::Siguiente);
    EXPECT_EQ(entero.texto, "12");
}

// --- text that is not typed ----------------------------------------------------------

struct CasoPegado {
    const char* inicial;
    int inicio, largo;  // caret and selection
    const char* texto;
    int enteros;
    int largoMaximo;
    const char* esperado;  // nullptr: refused
    int caret;
};

// In a comma locale, 2 decimals, no negatives.
const CasoPegado kPegados[] = {
    {"", 0, 0, "12,5", 4, 7, "12,5", 4},
    {"", 0, 0, "12.5", 4, 7, "12,5", 4},     // the point types the separator
    {"", 0, 0, ",5", 4, 7, "0,5", 3},        // as its key does on an empty field
    {"45,00", 0, 5, "7", 4, 7, "7", 1},      // in place of the whole selection
    {"45,00", 1, 1, "9", 4, 7, "49,00", 2},  // ... or of part of it
    {"12", 2, 0, "3,4", 4, 7, "123,4", 5},
    {"12", 0, 0, "3", 4, 7, "312", 1},
    {"12", 2, 0, "345", 4, 7, nullptr, 0},  // 12345 > 9999.99
    {"1,", 2, 0, "555", 4, 7, nullptr, 0},  // three decimals
    {"1,5", 3, 0, ",5", 4, 7, nullptr, 0},  // a second separator
    {"", 0, 0, "9999,99", 4, 7, "9999,99", 7},
    {"", 0, 0, "00009999", 4, 7, nullptr, 0},  // eight characters in a box of seven
    {"", 0, 0, "0999", 3, 6, "0999", 4},       // leading zeros do not count
    {"", 0, 0, "1e2", 4, 7, nullptr, 0},
    {"", 0, 0, "1e40", 5, 8, nullptr, 0},
    {"", 0, 0, "hola12,5x", 4, 7, nullptr, 0},
    {"", 0, 0, "-5", 4, 7, nullptr, 0},
    {"", 0, 0, " 5", 4, 7, nullptr, 0},
    {"", 0, 0, "5\r", 4, 7, nullptr, 0},
    {"", 0, 0, "5\b", 4, 7, nullptr, 0},
    {"12", 0, 2, "", 4, 7, nullptr, 0},  // nothing to take
};

TEST(TextoPegado, TakenAsItsCharactersTypedOneAfterTheOther) {
    ConLocale l(Coma());
    for (const auto& c : kPegados) {
        const General::CampoNumero campo{QString::fromUtf8(c.inicial), c.inicio, c.largo};
        const auto r = General::Pegar_Numero(campo, QString::fromUtf8(c.texto), false, c.enteros, 2, c.largoMaximo);
        const std::string caso = std::string("\"") + c.inicial + "\" + \"" + c.texto + "\"";
        if (!c.esperado) {
            EXPECT_FALSE(r.has_value()) << caso << " gave " << r->texto.toStdString();
            continue;
        }
        ASSERT_TRUE(r.has_value()) << caso;
        EXPECT_EQ(r->texto, QString::fromUtf8(c.esperado)) << caso;
        EXPECT_EQ(r->inicio, c.caret) << caso;
        EXPECT_EQ(r->largo, 0) << caso;
    }
}

TEST(TextoPegado, APointLocaleTakesTheCommaAsItsSeparator) {
    ConLocale l(Punto());
    const auto r = General::Pegar_Numero({}, QStringLiteral("7,25"), false, 4, 2, 7);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->texto, QStringLiteral("7.25"));
}

TEST(TextoPegado, AWholeTextIsANumberTheFieldCanHold) {
    ConLocale l(Coma());
    struct {
        const char* texto;
        bool negativo;
        int enteros;
        bool admisible;
    } casos[] = {
        {"", false, 4, true},       {"0,", false, 4, true},     {",5", false, 4, true},     {"9999,99", false, 4, true},
        {"10000", false, 4, false}, {"1,234", false, 4, false}, {"1,2,3", false, 4, false}, {"1.5", false, 4, false},
        {"abc", false, 4, false},   {"-5", false, 4, false},    {"-5", true, 4, true},      {"5-", true, 4, false},
        {"-10000", true, 4, false}, {" 5", false, 4, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(General::Numero_Admisible(QString::fromUtf8(c.texto), c.negativo, c.enteros, 2), c.admisible)
            << c.texto;
}

// The line edit's own editing functions called from code: an insertion must
// leave a number the field holds; removing characters is always allowed.
TEST(TextoPegado, TheLineEditsEditingFunctionsAreHeldToTheFilter) {
    ConLocale l(Coma());
    QLineEdit le;
    General::Validar_Numero_Texto(&le, false, 2, 2);
    le.setText("12,50");
    le.selectAll();
    QApplication::clipboard()->setText("hola");
    le.paste();
    EXPECT_EQ(le.text(), "12,50");
    le.selectAll();
    le.insert("777");
    EXPECT_EQ(le.text(), "12,50");
    le.selectAll();
    le.insert("7,5");
    EXPECT_EQ(le.text(), "7,5");
    // Removing the separator may leave more than the limit, as Delete does.
    le.setText("1,99");
    le.setSelection(1, 1);
    le.del();
    EXPECT_EQ(le.text(), "199");
    // A text the program sets is never refused.
    le.setText("abc");
    EXPECT_EQ(le.text(), "abc");
}

TEST(TextoPegado, TypedKeysAreNotJudgedAgainByTheValidator) {
    ConLocale l(Coma());
    QLineEdit le;
    General::Validar_Numero_Texto(&le, false, 2, 2);
    // The key filter's limit test counts a partial selection in: "," replaced
    // by "9" in "1,99" is accepted and gives 1999, beyond the limit.
    le.setText("1,99");
    le.setSelection(1, 1);
    Teclear(&le, &le, "9");
    EXPECT_EQ(le.text(), "1999");
}

// --- number texts ------------------------------------------------------------------

TEST(Numeros, DecimalSeparatorOfTheLocale) {
    {
        ConLocale l(Coma());
        EXPECT_EQ(General::Obtener_Separador_Decimal(), ",");
    }
    {
        ConLocale l(Punto());
        EXPECT_EQ(General::Obtener_Separador_Decimal(), ".");
    }
}

TEST(Numeros, NormalizeInACommaLocale) {
    ConLocale l(Coma());
    struct Caso {
        const char* entrada;
        const char* recortado;
        const char* resultado;
    };
    const Caso casos[] = {
        {" 12,5 ", "12,5", "12,5"},  {"", "0", "0"},           {"   ", "0", "0"},     {"abc", "abc", "abc"},
        {"0,00", "0,00", "0"},       {"0", "0", "0"},          {"-3", "-3", "-3"},    {"-1,5", "-1,5", "-1"},
        {"1.000", "1.000", "1.000"}, {"0012", "0012", "0012"}, {"-0,0", "-0,0", "0"},
    };
    for (const auto& c : casos) {
        QString texto = QString::fromUtf8(c.entrada);
        EXPECT_EQ(General::Normalizar_Numero(texto), QString::fromUtf8(c.resultado)) << c.entrada;
        EXPECT_EQ(texto, QString::fromUtf8(c.recortado)) << c.entrada;
    }
}

TEST(Numeros, NormalizeInAPointLocale) {
    ConLocale l(Punto());
    const std::pair<const char*, const char*> casos[] = {
        {"0.00", "0"}, {"12.5", "12.5"}, {"-1.5", "-1.5"}, {"1,000", "1,000"}, {"", "0"}};
    for (const auto& [entrada, resultado] : casos) {
        QString texto = QString::fromUtf8(entrada);
        EXPECT_EQ(General::Normalizar_Numero(texto), QString::fromUtf8(resultado)) << entrada;
    }
}

TEST(Numeros, LocaleIndependentValue) {
    const std::pair<const char*, double> casos[] = {
        {"  -12.5abc", -12.5}, {"", 0}, {"1.2.3", 1.2}, {"+3", 3}, {"abc", 0}, {"12,5", 12}, {".5", 0.5}, {"-", 0}};
    for (const auto& [texto, valor] : casos) EXPECT_EQ(General::Valor_Numerico(texto), valor) << texto;
}

TEST(Numeros, StoredNumbersTakeEitherSeparator) {
    ConLocale l(Coma());
    struct Caso {
        const char* texto;
        bool ok;
        double valor;
    };
    const Caso casos[] = {{"2,5", true, 2.5},    {"2.5", true, 2.5}, {" 100 ", true, 100}, {"-0,7", true, -0.7},
                          {"1.000,5", false, 0}, {"", false, 0},     {" ", false, 0},      {"abc", false, 0}};
    for (const auto& c : casos) {
        bool ok = !c.ok;
        EXPECT_EQ(General::Leer_Numero_Guardado(c.texto, &ok), c.valor) << c.texto;
        EXPECT_EQ(ok, c.ok) << c.texto;
    }
    bool ok = true;
    General::Leer_Numero("1.000", &ok);
    EXPECT_FALSE(ok);  // no grouping
    EXPECT_EQ(General::Leer_Numero(" 12,5 ", &ok), 12.5);
    EXPECT_TRUE(ok);
}

// A list entry or a stored value taken as a 16-bit whole number: either
// separator, rounded half to even (2,5 -> 2, 3.5 -> 4, -0,5 -> 0), and
// nothing beyond -32768..32767 or for a text that is no number.
TEST(Numeros, StoredWholeNumbersWithinSixteenBits) {
    ConLocale l(Punto());
    struct Caso {
        const char* texto;
        std::optional<qint16> valor;
    };
    const Caso casos[] = {{"2,5", 2},
                          {"3.5", 4},
                          {"-0,5", 0},
                          {" 40 ", 40},
                          {"32767", 32767},
                          {"32767,4", 32767},
                          {"32767.5", std::nullopt},
                          {"-32768", -32768},
                          {"-32769", std::nullopt},
                          {"", std::nullopt},
                          {"abc", std::nullopt},
                          {"1.000,5", std::nullopt}};
    for (const auto& c : casos) EXPECT_EQ(General::Entero16_Guardado(c.texto), c.valor) << c.texto;
}

// The engine's integer inputs: halves to the even neighbour on both sides of
// zero, the bounds of 16 and 32 bits themselves taken, a value rounding one
// beyond them, NaN and the infinities give nothing.
TEST(Numeros, RoundingIntoTheEnginesIntegerInputs) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        double valor;
        std::optional<qint16> a16;
        std::optional<qint32> a32;
    };
    const Caso casos[] = {
        {0.5, 0, 0},
        {1.5, 2, 2},
        {2.5, 2, 2},
        {2.4999, 2, 2},
        {2.5001, 3, 3},
        {-0.5, 0, 0},
        {-1.5, -2, -2},
        {-2.5, -2, -2},
        {-2.6, -3, -3},
        {32767.4, 32767, 32767},
        {32767.5, std::nullopt, 32768},  // 32768 is even
        {-32768.5, -32768, -32768},      // -32768 is even
        {-32769, std::nullopt, -32769},
        {2147483647.4, std::nullopt, 2147483647},
        {2147483647.5, std::nullopt, std::nullopt},  // 2147483648 is even
        {-2147483648.5, std::nullopt, -2147483648},
        {-2147483649.0, std::nullopt, std::nullopt},
        {1e300, std::nullopt, std::nullopt},
        {nan, std::nullopt, std::nullopt},
        {inf, std::nullopt, std::nullopt},
        {-inf, std::nullopt, std::nullopt},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(General::Redondear<qint16>(c.valor), c.a16) << c.valor;
        EXPECT_EQ(General::Entero16(c.valor), c.a16) << c.valor;
        EXPECT_EQ(General::Redondear<qint32>(c.valor), c.a32) << c.valor;
    }
}

// The lists write their decimal entries with the separator the main window
// took from the locale; before it has taken one, with the locale's own.
TEST(Numeros, SeparatorOfTheListsDecimalEntries) {
    ConLocale l(Coma());
    EXPECT_EQ(General::Separador_Decimal(), ",");
    General::strSeparadorDecimal = QStringLiteral(".");
    EXPECT_EQ(General::Separador_Decimal(), ".");
    General::strSeparadorDecimal.clear();
    EXPECT_EQ(General::Separador_Decimal(), ",");
    QLocale::setDefault(Punto());
    EXPECT_EQ(General::Separador_Decimal(), ".");
}

// A stored number text shows in the form of the locale in use, whichever
// separator it was stored with; a text that is no number stays as it is.
TEST(Numeros, StoredNumbersShowInTheLocaleInUse) {
    struct Caso {
        const char* guardado;
        const char* coma;
        const char* punto;
    };
    const Caso casos[] = {
        {"1,5", "1,5", "1.5"},
        {"1.5", "1,5", "1.5"},
        {"35", "35", "35"},
        {" 0,12 ", "0,12", "0.12"},
        {"12,50", "12,5", "12.5"},
        {"-0,7", "-0,7", "-0.7"},
        {"4000.5", "4000,5", "4000.5"},
        {" ", " ", " "},
        {"", "", ""},
        {"x1", "x1", "x1"},
        {"1.000,5", "1.000,5", "1.000,5"},
    };
    for (const auto& [locale, coma] : {std::pair{Coma(), true}, std::pair{Punto(), false}}) {
        ConLocale l(locale);
        for (const Caso& c : casos)
            EXPECT_EQ(General::Texto_Guardado(QString::fromLatin1(c.guardado)),
                      QString::fromLatin1(coma ? c.coma : c.punto))
                << c.guardado;
    }
}

TEST(Numeros, MasksInACommaLocale) {
    ConLocale l(Coma());
    struct Caso {
        double valor;
        const char* mascara;
        const char* texto;
    };
    const Caso casos[] = {
        {1234.5, "###0.00", "1234,50"},
        {12345, "###0.00", "12345,00"},  // more digits than the mask shows
        {1000000, "######0.00", "1000000,00"},
        {0, "######0.00", "0,00"},
        {0.125, "0.00", "0,13"},  // halves away from zero
        {2.675, "0.00", "2,68"},  // on the 15-digit value, not the binary one
        {9.995, "0.00", "10,00"},
        {-1.005, "0.00", "-1,01"},
        {-0.001, "0.00", "0,00"},  // no sign on a zero
        {1234567.891, "######0.00000", "1234567,89100"},
        {0.1, "#0.00", "0,10"},
        {2.5, "0", "3"},
        {5, "0", "5"},
        {0, "#", ""},
        {7, "#", "7"},
        {0.5, "#.00", ",50"},
        {1e20, "0.00", "100000000000000000000,00"},
        {1.23456e-7, "0.00000", "0,00000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(General::Formatear(c.valor, c.mascara), QString::fromUtf8(c.texto)) << c.valor << " " << c.mascara;
    EXPECT_EQ(General::Formatear_Texto("", "0.00"), "");
    EXPECT_EQ(General::Formatear_Texto("abc", "0.00"), "abc");
    EXPECT_EQ(General::Formatear_Texto(" 12,5", "###0.00"), "12,50");
    EXPECT_EQ(General::Formatear_Texto("1.000", "###0.00"), "1.000");  // grouping is not a number
}

TEST(Numeros, MasksInAPointLocale) {
    ConLocale l(Punto());
    EXPECT_EQ(General::Formatear(1234.5, "###0.00"), "1234.50");
    EXPECT_EQ(General::Formatear(1234567, "######0.00"), "1234567.00");
    EXPECT_EQ(General::Formatear_Texto("12.5", "##0.00"), "12.50");
    EXPECT_EQ(General::Formatear_Texto("12,5", "##0.00"), "12,5");
}

TEST(Numeros, GeneralNumberText) {
    ConLocale l(Coma());
    const std::pair<double, const char*> casos[] = {
        {2.5, "2,5"},
        {100, "100"},
        {0, "0"},
        {-0.0, "0"},
        {-7.25, "-7,25"},
        {1.0 / 3.0, "0,333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e20, "1,5E+20"},
        {0.00001, "0,00001"},
        {0.000001, "1E-06"},
        {1234567.5, "1234567,5"},
    };
    for (const auto& [valor, texto] : casos) EXPECT_EQ(General::Texto_Numero(valor), QString::fromUtf8(texto)) << valor;
    EXPECT_EQ(General::Texto_Numero(0.1f), "0,1");
    EXPECT_EQ(General::Texto_Numero(2.5f), "2,5");
    EXPECT_EQ(General::Texto_Numero(0.7f), "0,7");
}

// With every digit a number needs to read back as itself, the general text
// keeps its form: the shortest such digits (1/3 has 16), the exponent
// where the digits written are below 1E-05 or from 1E+15 on, digits 0-9
// and "-" whatever the locale's own, the locale's decimal sign (U+066B
// under ar_EG and fa_IR).
TEST(Numeros, GeneralNumberTextWithEveryDigit) {
    struct Caso {
        double valor;
        const char* texto;
    };
    const Caso casos[] = {
        {49.99999999999999, "49,99999999999999"},  // 15 digits show 50
        {-49.99999999999999, "-49,99999999999999"},
        {0.1, "0,1"},
        {1.0 / 3.0, "0,3333333333333333"},
        {100, "100"},
        {0, "0"},
        {-0.0, "0"},
        {123456789012345.67, "123456789012345,67"},
        {999999999999999.9, "999999999999999,9"},  // 15 digits show 1E+15
        {1e15, "1E+15"},
        {1.7976931348623157e308, "1,7976931348623157E+308"},
        {0.00005, "0,00005"},
        {0.00009999999999999999, "0,00009999999999999999"},
        {0.00001, "0,00001"},
        {0.000009999999999999999, "9,999999999999999E-06"},  // 15 digits show 0,00001
        {0.000005, "5E-06"},
        {-5e-324, "-5E-324"},
    };
    ConLocale l(Coma());
    for (const Caso& c : casos)
        EXPECT_EQ(General::Texto_Numero(c.valor, General::Digits::RoundTrip), QString::fromUtf8(c.texto)) << c.texto;

    const std::pair<QLocale, const char*> locales[] = {
        {Punto(), "-49.99999999999999 0.00005 1.5E-06"},
        {QLocale(QLocale::Arabic, QLocale::Egypt), "-49٫99999999999999 0٫00005 1٫5E-06"},
        {QLocale(QLocale::Persian, QLocale::Iran), "-49٫99999999999999 0٫00005 1٫5E-06"},
    };
    for (const auto& [locale, textos] : locales) {
        ConLocale otro(locale);
        QStringList escritos;
        for (double v : {-49.99999999999999, 0.00005, 0.0000015})
            escritos << General::Texto_Numero(v, General::Digits::RoundTrip);
        EXPECT_EQ(escritos.join(QLatin1Char(' ')), QString::fromUtf8(textos)) << locale.name().toStdString();
    }
}

TEST(Numeros, FileExists) {
    QTemporaryDir dir;
    const QString archivo = dir.filePath("Img1.bmp");
    EXPECT_FALSE(General::Existe_Archivo(archivo));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(General::Existe_Archivo(archivo));
    EXPECT_FALSE(General::Existe_Archivo(""));
}

}  // namespace
