// Number input and number text, part of module General (General.h includes
// this header).
//
// Every numeric entry field (line edits and the text of editable combo
// boxes, on the wizard screens, the dialogs and the price lists) accepts only
// what can form a number within the field's limit, typed with the decimal
// separator of the user's locale; "." and "," both type the separator; Enter
// moves to the next field. Install the filter once when the screen is built:
//
//   General::Validar_Numero_Texto(ui->Text2, false, 4, 2);   // up to 9999.99
//   General::Validar_Numero_Combo(ui->Combo1, false, 3, 2);  // up to 999.99
//
// Rules, in order, for a typed character (keys without text -- arrows, Home,
// End, Delete, Tab, function keys -- pass untouched):
//  1. Enter moves the focus to the next field (after the key has been handled)
//     and types nothing; "." and "," become the locale's separator.
//  2. A key is judged against the text with a whole selection removed. A field
//     whose whole text is selected is emptied only when the key is then
//     accepted; Enter and refused keys leave text and selection unchanged.
//  3. Backspace is accepted.
//  4. "-" only when negatives are allowed, the text has none and the caret is
//     at the start.
//  5. The separator: refused without decimals or when the text has one; on an
//     empty text the field becomes "0" (on "-", "-0") and the separator
//     follows; refused when more than the allowed decimals stand after the
//     caret; then the limit test.
//  6. A digit 0-9: refused before a "-", and after the separator when the
//     decimals are complete; then the limit test.
//  7. Anything else is refused (also the copy, cut and paste shortcuts);
//     Ctrl+A selects the whole text and changes nothing.
//  Text that reaches the field any other way (the context menu's Paste, the
//  mouse's middle button, a drop) is taken only when each of its characters
//  would have been accepted typed one after the other at the caret, in place
//  of the selection, and the field stays within its maximum length (or the
//  smaller length in its property "largoMaximo", for a box that limits only
//  typing that way);
//  otherwise the field keeps its text. Any other edit that is not a typed
//  key (the line edit's own editing functions called from code) is undone
//  when it leaves a text that is no such number; removing characters is
//  always allowed, as Backspace and Delete are.
//  Limit test: the text with the key inserted at the caret (a partial
//  selection is not taken into account), read with "." as separator, must not
//  exceed the number made of sngEnteros nines, "." and sngDecimales nines
//  (3 and 2: 999.99); leading zeros do not count. A text beginning with "-"
//  must not be below minus that number.
//
// Number text: masks such as "###0.00" ("#" an optional digit, "0" a required
// digit, "." the locale's decimal separator), never a thousands separator.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include <QChar>
#include <QLocale>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QValidator>

class QComboBox;
class QKeyEvent;
class QLineEdit;

namespace General {

// The decimal separator of the user's locale ("," or "."), set once when the
// main window loads (strSeparadorDecimal = Obtener_Separador_Decimal()).
// While it is empty "." and "," keep their own codes.
extern QString strSeparadorDecimal;

// The second character of the locale's text for 0.5, trimmed; "" if none.
QString Obtener_Separador_Decimal();
// The separator the wizards' lists write their decimal entries with:
// strSeparadorDecimal once set, else the locale's decimal point.
QString Separador_Decimal();

// The locale used for every number text of the program: the default QLocale
// with group separators omitted on output and rejected on input.
QLocale Configuracion_Regional();

// --- key filter ------------------------------------------------------------------

// State of a field seen by the filter: its text, the caret (the selection's
// start when there is a selection) and the selection's length.
struct CampoNumero {
    QString texto;
    int inicio = 0;
    int largo = 0;
};

enum class Tecla {
    Rechazada,  // nothing happens
    Aceptada,   // the field takes `campo` (maybe rewritten) and then the key at the caret
    Siguiente,  // Enter: nothing typed, the focus moves to the next field
};

// Key code of Backspace as the filter receives it.
inline constexpr char16_t kRetroceso = u'\b';
// Key code of Enter as the filter receives it.
inline constexpr char16_t kIntro = u'\r';

// "." and "," become the first character of strSeparadorDecimal (when set);
// other characters are returned unchanged. Enter is handled by the caller.
QChar Procesar_Tecla(QChar tecla);

// The filter on one typed character (Backspace kRetroceso, Enter kIntro).
// On Aceptada, `campo` holds the field as it must be before the key is
// inserted at its caret (replacing its selection, if any) or, for Backspace,
// before the key deletes; `tecla` holds the character to insert (the
// separator already turned into the locale's). On Rechazada and Siguiente
// `campo` is unchanged.
Tecla Validar_Numero(CampoNumero& campo, QChar& tecla, bool bolNegativo, float sngEnteros, float sngDecimales);

// Text put into a field other than by typing (pasted, dropped), as the
// filter takes it: each character in turn through Validar_Numero at the
// caret of `campo` once its selection has been removed. Returns the field as
// it then is (the caret after the text; "." and "," are the separator, a
// separator first into an empty field gives "0" before it), or nothing when
// the text is empty, a character is refused or the text would grow beyond
// `largoMaximo` characters.
std::optional<CampoNumero> Pegar_Numero(const CampoNumero& campo, const QString& texto, bool bolNegativo,
                                        float sngEnteros, float sngDecimales, int largoMaximo);

// Whether a whole text is a number the filter lets a field hold: digits, at
// most one separator with at most sngDecimales digits after it, "-" only at
// the start and only with bolNegativo, within the limit. An empty text is.
bool Numero_Admisible(const QString& texto, bool bolNegativo, float sngEnteros, float sngDecimales);

// Installs the filter on a line edit, replacing one installed earlier.
void Validar_Numero_Texto(QLineEdit* objTexto, bool bolNegativo, float sngEnteros, float sngDecimales);
// Installs the filter on the text of an editable combo box.
void Validar_Numero_Combo(QComboBox* objCombo, bool bolNegativo, float sngEnteros, float sngDecimales);

// The event filter behind the two procedures above (one per field, owned by
// the field).
class FiltroNumerico : public QObject {
    Q_OBJECT
public:
    FiltroNumerico(QObject* campo, bool bolNegativo, float sngEnteros, float sngDecimales);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // One typed character; returns whether the event is consumed.
    bool Tratar(QObject* objeto, QLineEdit* le, QChar tecla);
    // A key pressed in the field: the character it types goes to Tratar,
    // the keys that move or leave the field pass, the clipboard's shortcuts
    // are refused. Returns whether the event is consumed.
    bool KeyPressed(QObject* objeto, QKeyEvent* ke);
    // Text pasted or dropped at `campo` (the field's text, caret and
    // selection); returns whether the field took it.
    bool Pegar(QLineEdit* le, const QString& texto, const CampoNumero& campo) const;
    // The context menu of the field, whose Paste takes only what Pegar takes.
    void Menu_Contextual(QLineEdit* le, const QPoint& donde);
    // A drag over or onto the field; returns whether the event is consumed.
    bool Arrastre(QLineEdit* le, QEvent* evento) const;
    bool negativo_;
    float enteros_;
    float decimales_;
};

// The validator every field with the filter gets: an edit that is not the
// filter's own (a typed key, a pasted text it has taken) must leave a number
// the field can hold (Numero_Admisible), unless its result could have come
// from removing characters alone; otherwise the line edit undoes it. Texts
// the program sets (setText) are never undone.
class ValidadorNumero : public QValidator {
    Q_OBJECT
public:
    ValidadorNumero(QLineEdit* campo, bool bolNegativo, float sngEnteros, float sngDecimales);
    State validate(QString& texto, int& posicion) const override;

    // While one lives, the edits of `campo` are the filter's own.
    class Propia {
    public:
        explicit Propia(QLineEdit* campo);
        ~Propia();
        Propia(const Propia&) = delete;
        Propia& operator=(const Propia&) = delete;

    private:
        QPointer<ValidadorNumero> validador_;
    };

private:
    int propias_ = 0;
    QString previo_;  // the field's text before the edit being judged
    bool negativo_;
    float enteros_;
    float decimales_;
};

// --- number texts ------------------------------------------------------------------

// The number text the fields show when they get or lose the focus: trims
// `strNumero` (the caller's text is changed) and makes an empty text "0";
// returns it unchanged when it reads as a number above 0 in the locale, or
// does not read as a number at all; otherwise (zero or negative) returns the
// locale text of Valor_Numerico(text), so "0,00" gives "0".
QString Normalizar_Numero(QString& strNumero);

// Locale-independent reading: leading blanks, an optional sign, digits and
// one ".", stopping at the first other character; nothing gives 0.
double Valor_Numerico(const QString& texto);

// Reads a number typed in the locale (its decimal separator, no grouping,
// blanks around allowed). `ok` tells whether the text was a number.
double Leer_Numero(const QString& texto, bool* ok = nullptr);
// Reads a stored number text (a project Valor, a catalogue answer): ","
// or "." as the decimal separator, no grouping, blanks around allowed.
double Leer_Numero_Guardado(const QString& texto, bool* ok = nullptr);
// The same two readings as values: nothing when the text is no finite number.
std::optional<double> Numero(const QString& texto);
std::optional<double> Numero_Guardado(const QString& texto);
// What a box shows for a stored number text: the number read as
// Leer_Numero_Guardado reads it, in the locale's general form (Texto_Numero),
// so that a project saved under a comma locale shows "1.5" under a point
// locale and back; a text that is no number is returned as it is.
QString Texto_Guardado(const QString& valor);
// A value rounded half to even (2.5 -> 2, 3.5 -> 4, -0.5 -> 0) into the
// integer type T, as the engine's 16-bit and 32-bit inputs take it; nothing
// for a value that is not finite or rounds outside T. (The halves go to even
// under the default rounding mode, which the program never changes.)
template <typename T>
std::optional<T> Redondear(double v) {
    static_assert(std::is_integral_v<T> && std::numeric_limits<T>::digits < std::numeric_limits<double>::digits,
                  "every bound of T must be a double");
    const double r = std::nearbyint(v);
    if (!std::isfinite(r) || r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(r);
}
// The 16-bit case, the engine's most common integer input.
inline std::optional<qint16> Entero16(double v) {
    return Redondear<qint16>(v);
}
// A stored or listed number text (read as Numero_Guardado reads it) rounded
// the same way; nothing for a text that is no number or a value outside it.
std::optional<qint16> Entero16_Guardado(const QString& texto);

// A number with a mask: "#" optional digit, "0" required digit, one "."
// standing for the locale's decimal separator. Rounded half away from zero on
// the value's 15 significant digits; a negative value gets "-" unless it
// rounds to zero. Without decimals in the mask no separator is shown.
QString Formatear(double valor, const QString& mascara);
// The same for a field's text: a text that reads as a number in the locale
// is formatted, any other text (an empty one too) is returned unchanged.
QString Formatear_Texto(const QString& texto, const QString& mascara);

// How many significant digits a number text carries: at most 15, rounded
// there, as the screens and the report show a number; or every digit the
// number needs to read back as itself, the shortest such (49.99999999999999
// stays so where 15 digits show 50), as a text that quotes a stored figure
// needs.
enum class Digits { Fifteen, RoundTrip };

// The general number text of the locale: the digits `digits` gives, the
// locale's separator, digits 0-9 and "-" whatever digits or minus sign the
// locale has of its own, no grouping, no separator for a whole value
// (2.5 -> "2,5" in a comma locale, 100 -> "100"); scientific form only for
// values of 1E+15 and above or below 1E-05 ("1E+15", "1E-06").
QString Texto_Numero(double valor, Digits digits = Digits::Fifteen);
// A single-precision value in general form: the float's shortest text
// (0.1f gives "0,1", not "0,100000001").
QString Texto_Numero(float valor);
// What a box shows of a number it keeps: empty while it keeps none (a box
// left empty), else the number in general form.
QString Texto_Numero(const std::optional<double>& valor);

// True when the file (or folder) exists.
bool Existe_Archivo(const QString& strRuta);

}  // namespace General
