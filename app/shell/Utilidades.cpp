/*
 * Keeps the text of numeric boxes within a number's limits as it is edited, and converts numbers
 * to and from text. An event filter takes keys, input method text, pastes and drops and hands
 * their characters one at a time to Validar_Numero; a validator on the box judges the changes that
 * arrive by other ways. While the filter writes a text it has already judged, a guard object
 * suspends that validator. The key rules read the shared strSeparadorDecimal, whereas the number
 * texts take their separator from the default locale. Formatting first turns a value into decimal
 * digits and an exponent, then places the point.
 */
#include "Utilidades.h"

#include <limits>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace General {

// While this is empty the key filter accepts no separator at all: '.' and ',' stay as typed and
// fail as characters that are neither digit nor sign.
QString strSeparadorDecimal;

namespace {

// A finite number as decimal digits: value = 0.d1d2d3... x 10^(exponente + 1),
// i.e. digitos[0] is the digit of 10^exponente.
struct Decimal {
    // Also set for negative zero, so both formatters test the digits for zero before they write a
    // sign.
    bool negativo = false;
    std::string digitos;  // no leading zero unless the value is 0
    // 123.45 is held as digits "12345" with exponent 2, and 0.05 as "5" with exponent -2.
    int exponente = 0;
};

// Parses the output of to_chars in scientific form ("-1.2345e+02").
Decimal DesdeCientifico(const char* inicio, const char* fin) {
    Decimal d;
    const char* p = inicio;
    if (p < fin && *p == '-') {
        d.negativo = true;
        ++p;
    }
    // Keeping digits alone drops the decimal point, whose place is always after the first digit in
    // this form.
    for (; p < fin && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digitos.push_back(*p);
    if (p < fin && *p == 'e') {
        int e = 0;
        // from_chars accepts a leading '-' but not a '+', so the plus sign has to be stepped over.
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), fin, e);
        d.exponente = e;
    }
    return d;
}

// 15 significant digits, as the system's number texts carry.
Decimal Decimal15(double v) {
    char buf[64];
    // Precision 14 counts the digits after the point; with the one before it that makes 15. The
    // sum 0.1 + 0.2 thus comes out as 3.00000000000000e-01 and is shown as 0.3.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    return DesdeCientifico(buf, r.ptr);
}

// The shortest digits that read back as the same float or double.
template <typename T>
Decimal DecimalCorto(T v) {
    char buf[64];
    // The type of v decides the digits: 0.1f gives "1e-01", but the same value widened to double
    // would need many more digits to read back.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    return DesdeCientifico(buf, r.ptr);
}

// The last remaining digit stays even if it is a zero, so the text never becomes empty.
void QuitarCerosFinales(std::string& s) {
    while (s.size() > 1 && s.back() == '0') s.pop_back();
}

// True for an empty string too: -0.3 under a mask without decimals keeps no digit at all, and this
// is what leaves its sign out.
bool TodoCeros(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == '0'; });
}

QString Separador() {
    const QString p = Configuracion_Regional().decimalPoint();
    return p.isEmpty() ? QStringLiteral(".") : p;
}

// General form of a decimal (trailing zeros already removed).
QString TextoGeneral(Decimal d) {
    // The digits arrive by value, so trimming them here leaves the caller's copy alone.
    QuitarCerosFinales(d.digitos);
    if (TodoCeros(d.digitos)) return QStringLiteral("0");
    const QString sep = Separador();
    QString s = d.negativo ? QStringLiteral("-") : QString();
    const auto digitos = QString::fromLatin1(d.digitos.data(), static_cast<qsizetype>(d.digitos.size()));
    // Exponents from -5 to 14 are written out in full, the rest in scientific form: 0.00001 stays
    // as it is, 0.000001 becomes 1E-06 and 10^15 becomes 1E+15.
    if (d.exponente >= 15 || d.exponente < -5) {
        s += digitos.left(1);
        if (digitos.size() > 1) s += sep + digitos.mid(1);
        s += d.exponente < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        s += QStringLiteral("%1").arg(std::abs(d.exponente), 2, 10, QLatin1Char('0'));
        return s;
    }
    // For 0.05 the exponent is -2, so one zero goes between the separator and the digit 5.
    if (d.exponente < 0) return s + QStringLiteral("0") + sep + QString(-d.exponente - 1, QLatin1Char('0')) + digitos;
    const int enteros = d.exponente + 1;
    // 1200 has digits "12" and exponent 3: four integer places, two of them filled with zeros.
    if (digitos.size() <= enteros) return s + digitos + QString(enteros - digitos.size(), QLatin1Char('0'));
    return s + digitos.left(enteros) + sep + digitos.mid(enteros);
}

// Number of nines for a limit. The negated test also turns NaN into 0, and the cap of 300 keeps a
// number made of that many nines within the range of a double.
int Nueves(float n) {
    const double r = std::nearbyint(static_cast<double>(n));
    if (!(r > 0)) return 0;
    return static_cast<int>(std::min(r, 300.0));
}

// ASCII digits only, unlike QChar::isDigit; Valor_Numerico depends on it when it narrows the
// character to a char.
bool EsDigito(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

// Found by formatting 0.5 and taking the second character, "," in "0,5". A blank there is trimmed
// to an empty result.
QString Obtener_Separador_Decimal() {
    const QString t = QLocale().toString(0.5);
    return t.size() >= 2 ? t.mid(1, 1).trimmed() : QString();
}

// Group separators are neither written nor read, so a grouped text such as "1.234,5" is refused
// instead of being taken for a number.
QLocale Configuracion_Regional() {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return l;
}

QString Separador_Decimal() {
    return strSeparadorDecimal.isEmpty() ? Configuracion_Regional().decimalPoint() : strSeparadorDecimal;
}

// --- key filter ----------------------------------------------------------------

QChar Procesar_Tecla(QChar tecla) {
    // Either key gives the configured separator, so the point of a numeric keypad also works where
    // the comma is in use.
    if ((tecla == QLatin1Char('.') || tecla == QLatin1Char(',')) && !strSeparadorDecimal.isEmpty())
        return strSeparadorDecimal.at(0);
    return tecla;
}

// Judges one key without inserting it. On Aceptada, campo holds the text and caret at which the
// caller must insert, and tecla the character to insert; both may differ from what was passed in.
// On the other results neither is changed.
Tecla Validar_Numero(CampoNumero& campo, QChar& tecla, bool bolNegativo, float sngEnteros, float sngDecimales) {
    if (tecla == QChar(kIntro)) return Tecla::Siguiente;
    const QChar k = Procesar_Tecla(tecla);

    // All work is done on a copy, which only aceptar writes back.
    CampoNumero c = campo;
    const int largoTexto = static_cast<int>(c.texto.size());
    // The start is clamped first because the longest possible selection depends on it.
    c.inicio = std::clamp(c.inicio, 0, largoTexto);
    c.largo = std::clamp(c.largo, 0, largoTexto - c.inicio);
    // The key is judged against the text without a whole selection.
    if (!c.texto.isEmpty() && c.largo == largoTexto) c = CampoNumero{};

    const auto aceptar = [&] {
        campo = c;
        tecla = k;
        return Tecla::Aceptada;
    };
    const QString& sep = strSeparadorDecimal;
    const QString& t = c.texto;
    const auto largo = static_cast<int>(t.size());

    const auto limite = [&] {
        QString candidato = t.left(c.inicio) + k + t.mid(c.inicio);
        // Valor_Numerico knows only the point; with a comma left in place "1,5" would be read as
        // 1.
        if (!sep.isEmpty()) candidato.replace(sep, QStringLiteral("."));
        const double valor = Valor_Numerico(candidato);
        // Three integer and two decimal places give 999.99: "99" accepts another 9, but "999"
        // refuses a further one because 9999 is above it.
        const double tope = Valor_Numerico(QString(Nueves(sngEnteros), QLatin1Char('9')) + QLatin1Char('.') +
                                           QString(Nueves(sngDecimales), QLatin1Char('9')));
        const bool dentro = t.startsWith(QLatin1Char('-')) ? valor >= -tope : valor <= tope;
        return dentro ? aceptar() : Tecla::Rechazada;
    };

    // Accepted whatever the limits are; the deletion itself is left to the caller.
    if (k == QChar(kRetroceso)) return aceptar();

    if (k == QLatin1Char('-')) {
        if (!bolNegativo || t.contains(QLatin1Char('-'))) return Tecla::Rechazada;
        return c.inicio == 0 ? aceptar() : Tecla::Rechazada;
    }

    if (!sep.isEmpty() && QString(k) == sep) {
        if (!(sngDecimales > 0)) return Tecla::Rechazada;
        if (t.contains(sep)) return Tecla::Rechazada;
        // A separator typed first gets a zero before it: the text becomes "0" with the caret after
        // it, and inserting the separator there gives "0,".
        if (t.isEmpty()) {
            c = CampoNumero{QStringLiteral("0"), 1, 0};
            return aceptar();
        }
        if (t == QLatin1String("-")) {
            c = CampoNumero{QStringLiteral("-0"), 2, 0};
            return aceptar();
        }
        // The characters after the caret would become decimals. With two decimals allowed, a
        // separator after the 1 of "1234" is refused because it would leave three.
        if (static_cast<float>(largo - c.inicio) > sngDecimales) return Tecla::Rechazada;
        return limite();
    }

    if (EsDigito(k)) {
        // A digit in front of the minus sign would leave the sign inside the number.
        if (t.contains(QLatin1Char('-')) && c.inicio == 0) return Tecla::Rechazada;
        if (!sep.isEmpty()) {
            const auto posicion = static_cast<int>(t.indexOf(sep)) + 1;  // 1-based, 0 when absent
            // The decimal count matters only with the caret past the separator. In "1,25" the
            // position is 2 and two decimals follow, so with a limit of two a digit is refused
            // from caret 2 on, while at caret 1 it is an integer digit for limite to judge.
            if (posicion > 0 && posicion < c.inicio + 1 && static_cast<float>(largo - posicion) >= sngDecimales)
                return Tecla::Rechazada;
        }
        return limite();
    }

    return Tecla::Rechazada;
}

// Plays the text through the key rules as if it were typed, all or nothing: one refused character
// gives nullopt, and the caller's campo is never touched. The result has its caret after the last
// inserted character.
std::optional<CampoNumero> Pegar_Numero(const CampoNumero& campo, const QString& texto, bool bolNegativo,
                                        float sngEnteros, float sngDecimales, int largoMaximo) {
    if (texto.isEmpty()) return std::nullopt;
    CampoNumero c = campo;
    const int largoTexto = static_cast<int>(c.texto.size());
    c.inicio = std::clamp(c.inicio, 0, largoTexto);
    c.largo = std::clamp(c.largo, 0, largoTexto - c.inicio);
    // The selection is removed first, so the characters are judged against the text that will
    // remain around them.
    c.texto.remove(c.inicio, c.largo);
    c.largo = 0;
    for (QChar ch : texto) {
        // Backspace and Enter are keys, not characters of a number.
        if (ch == QChar(kRetroceso) || ch == QChar(kIntro)) return std::nullopt;
        QChar tecla = ch;
        if (Validar_Numero(c, tecla, bolNegativo, sngEnteros, sngDecimales) != Tecla::Aceptada) return std::nullopt;
        // Validar_Numero may have changed both c and tecla: with a comma as separator, ".5" pasted
        // into an empty field becomes "0,5".
        c.texto.insert(c.inicio, tecla);
        ++c.inicio;
        // Measured after the insertion, so a zero added by the rules counts towards the length as
        // well.
        if (c.texto.size() > largoMaximo) return std::nullopt;
    }
    return c;
}

// Judges a finished text instead of a key. An empty text passes, and so does a lone "-" where
// negatives are allowed, since both read as 0; otherwise a field could not be cleared or a
// negative number begun.
bool Numero_Admisible(const QString& texto, bool bolNegativo, float sngEnteros, float sngDecimales) {
    const QString& sep = strSeparadorDecimal;
    qsizetype i = 0;
    if (texto.startsWith(QLatin1Char('-'))) {
        if (!bolNegativo) return false;
        i = 1;
    }
    qsizetype separador = -1;
    for (qsizetype j = i; j < texto.size(); ++j) {
        const QChar c = texto[j];
        if (EsDigito(c)) continue;
        // Unlike the key rules, this accepts only the configured separator: no '.' is turned into
        // a ',' here.
        if (!sep.isEmpty() && c == sep.at(0) && separador < 0 && sngDecimales > 0) {
            separador = j;
            continue;
        }
        return false;
    }
    if (separador >= 0 && texto.size() - separador - 1 > Nueves(sngDecimales)) return false;
    QString numero = texto;
    if (!sep.isEmpty()) numero.replace(sep, QStringLiteral("."));
    const double valor = Valor_Numerico(numero);
    const double tope = Valor_Numerico(QString(Nueves(sngEnteros), QLatin1Char('9')) + QLatin1Char('.') +
                                       QString(Nueves(sngDecimales), QLatin1Char('9')));
    return valor >= -tope && valor <= tope;
}

// The field is the filter's parent, so the filter is destroyed with it and Instalar can find it
// among the field's children.
FiltroNumerico::FiltroNumerico(QObject* campo, bool bolNegativo, float sngEnteros, float sngDecimales)
    : QObject(campo), negativo_(bolNegativo), enteros_(sngEnteros), decimales_(sngDecimales) {}

namespace {

// A combo box that is not editable has no line edit and gives nullptr, which makes the callers let
// the event through.
QLineEdit* TextoDe(QObject* objeto) {
    if (auto* le = qobject_cast<QLineEdit*>(objeto)) return le;
    if (auto* cb = qobject_cast<QComboBox*>(objeto)) return cb->lineEdit();
    return nullptr;
}

}  // namespace

// Applies one character to the field. True means that the event is used up; false leaves the field
// to process it itself.
bool FiltroNumerico::Tratar(QObject* objeto, QLineEdit* le, QChar tecla) {
    // With a selection the cursor may stand at either end of it, so the start has to come from the
    // selection.
    const int selInicio = le->hasSelectedText() ? static_cast<int>(le->selectionStart()) : le->cursorPosition();
    const int selLargo = le->hasSelectedText() ? static_cast<int>(le->selectionLength()) : 0;
    CampoNumero campo{le->text(), selInicio, selLargo};
    const CampoNumero antes = campo;

    switch (Validar_Numero(campo, tecla, negativo_, enteros_, decimales_)) {
        case Tecla::Rechazada:
            return true;
        // Enter acts as Tab. The event queue takes ownership of a posted event and deletes it,
        // hence the allocation.
        case Tecla::Siguiente:
            // Queued, so the focus moves after this key has been handled.
            QCoreApplication::postEvent(objeto, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
            return true;
        case Tecla::Aceptada:
            break;
    }
    // The key has been judged already; without the guard the validator would judge the
    // intermediate texts again and could refuse them.
    ValidadorNumero::Propia propia(le);
    if (campo.texto != antes.texto || campo.inicio != antes.inicio || campo.largo != antes.largo) {
        // Needed when the rules changed the text, as when a whole selection was cleared or a zero
        // was put before the separator.
        le->setText(campo.texto);
        le->setCursorPosition(campo.inicio);
    }
    // The guard ends on return, before the field deletes; the validator lets that through because
    // characters are only removed.
    if (tecla == QChar(kRetroceso)) return false;  // the field deletes as usual
    le->insert(QString(tecla));
    return true;
}

namespace {

// The most characters a field holds: its maximum length, or the length a box
// that limits typing only keeps in its property "largoMaximo", if smaller.
int Largo_Maximo(const QLineEdit* le) {
    bool ok = false;
    // A property that is missing, not a number, or not above zero leaves the field's own maximum
    // in force.
    const int propio = le->property("largoMaximo").toInt(&ok);
    return ok && propio > 0 ? std::min(propio, le->maxLength()) : le->maxLength();
}

}  // namespace

// The position comes from the caller because a drop lands where the mouse is, not at the field's
// cursor. On false the text is unchanged.
bool FiltroNumerico::Pegar(QLineEdit* le, const QString& texto, const CampoNumero& campo) const {
    if (le->isReadOnly()) return false;
    const std::optional<CampoNumero> r = Pegar_Numero(campo, texto, negativo_, enteros_, decimales_, Largo_Maximo(le));
    if (!r) return false;
    // One edit, as a paste is: the whole text replaced by what the keys
    // would have given.
    ValidadorNumero::Propia propia(le);
    le->selectAll();
    le->insert(r->texto);
    le->setCursorPosition(r->inicio);
    return true;
}

namespace {

CampoNumero Estado_De(const QLineEdit* le) {
    if (le->hasSelectedText())
        return {le->text(), static_cast<int>(le->selectionStart()), static_cast<int>(le->selectionLength())};
    return {le->text(), le->cursorPosition(), 0};
}

}  // namespace

void FiltroNumerico::Menu_Contextual(QLineEdit* le, const QPoint& donde) {
    QMenu* menu = le->createStandardContextMenu();
    if (!menu) return;
    QPointer<QLineEdit> campo(le);
    for (QAction* a : menu->actions()) {
        // The standard Paste is the action connected to the field's paste().
        const bool pegar = QObject::disconnect(a, &QAction::triggered, le, &QLineEdit::paste) ||
                           QObject::disconnect(a, SIGNAL(triggered()), le, SLOT(paste()));
        // disconnect returns true only if it cut a connection, so the test above both recognises
        // Paste and removes its direct path to the field. The two signal forms cover both ways of
        // making such a connection.
        if (!pegar) continue;
        // The menu stays open after this method returns, so the clipboard, text and selection are
        // read when Paste is chosen, and the QPointer covers a field destroyed in the meantime.
        connect(a, &QAction::triggered, this, [this, campo] {
            if (campo) Pegar(campo, QGuiApplication::clipboard()->text(QClipboard::Clipboard), Estado_De(campo));
        });
    }
    // popup does not wait for the menu to close, so the menu has to delete itself.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(donde);
}

// Enter, move and drop events all derive from QDropEvent, which makes the one cast valid. Before
// the drop, the paste is only tried on a copy of the field's state.
bool FiltroNumerico::Arrastre(QLineEdit* le, QEvent* evento) const {
    auto* e = static_cast<QDropEvent*>(evento);
    const QMimeData* datos = e->mimeData();
    if (!datos || !datos->hasText()) return false;  // the field refuses it itself
    const int caret = le->cursorPositionAt(e->position().toPoint());
    // Moving part of the number within its own field is no text from outside.
    bool admitido =
        e->source() != le && !le->isReadOnly() &&
        Pegar_Numero({le->text(), caret, 0}, datos->text(), negativo_, enteros_, decimales_, Largo_Maximo(le));
    if (evento->type() != QEvent::Drop) {
        if (admitido) return false;  // the field shows where it would go
        e->ignore();
        return true;
    }
    if (admitido) admitido = Pegar(le, datos->text(), {le->text(), caret, 0});
    if (admitido)
        e->acceptProposedAction();
    else
        e->ignore();
    // The field's own drop handling is skipped: end its drag display.
    QDragLeaveEvent fin;
    // This event passes through the filter as well, which has no case for it and lets it reach the
    // field.
    QCoreApplication::sendEvent(le, &fin);
    return true;
}

bool FiltroNumerico::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::ContextMenu:
        case QEvent::MouseButtonRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            // Only the text itself pastes (an editable list's frame does not).
            auto* le = qobject_cast<QLineEdit*>(objeto);
            if (!le) return false;
            if (evento->type() == QEvent::ContextMenu) {
                Menu_Contextual(le, static_cast<QContextMenuEvent*>(evento)->globalPos());
                return true;
            }
            if (evento->type() == QEvent::MouseButtonRelease) {
                // The middle button pastes the window system's selection.
                QClipboard* portapapeles = QGuiApplication::clipboard();
                if (static_cast<QMouseEvent*>(evento)->button() != Qt::MiddleButton ||
                    !portapapeles->supportsSelection() || le->isReadOnly())
                    return false;
                // Without a selection Estado_De reports the bare cursor, so the text is added
                // there and replaces nothing.
                le->deselect();
                Pegar(le, portapapeles->text(QClipboard::Selection), Estado_De(le));
                return true;
            }
            return Arrastre(le, evento);
        }
        default:
            break;
    }
    if (evento->type() == QEvent::InputMethod) {
        // Text composed by an input method is filtered character by character.
        auto* im = static_cast<QInputMethodEvent*>(evento);
        QLineEdit* le = TextoDe(objeto);
        // An event that carries only text still being composed is used up below, so the field does
        // not show it; an event with neither text goes on to the field.
        if (!le || (im->commitString().isEmpty() && im->preeditString().isEmpty())) return false;
        // Each character is judged against the text the previous ones left. Refused ones are
        // dropped and the others stay, whereas a paste is all or nothing.
        for (QChar c : im->commitString()) Tratar(objeto, le, c);
        return true;
    }
    if (evento->type() != QEvent::KeyPress) return false;
    return KeyPressed(objeto, static_cast<QKeyEvent*>(evento));
}

bool FiltroNumerico::KeyPressed(QObject* objeto, QKeyEvent* ke) {
    QLineEdit* le = TextoDe(objeto);
    if (!le) return false;

    // Ctrl+A selects the whole text, as in every other box; the clipboard
    // shortcuts are refused like the other control keys.
    if (ke->matches(QKeySequence::SelectAll)) {
        le->selectAll();
        return true;
    }
    // Has to come before the switch: where Shift+Insert pastes or Shift+Delete cuts, the Insert
    // and Delete cases would hand the key to the field.
    if (ke->matches(QKeySequence::Paste) || ke->matches(QKeySequence::Cut) || ke->matches(QKeySequence::Copy))
        return true;

    QChar tecla;
    switch (ke->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            tecla = QChar(kIntro);
            break;
        case Qt::Key_Backspace:
            tecla = QChar(kRetroceso);
            break;
        case Qt::Key_Delete:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Insert:
            // These keys keep their usual effect. The Tab that Tratar posts for Enter comes back
            // through this filter and leaves here to move the focus.
            return false;
        default: {
            const QString texto = ke->text();
            if (texto.isEmpty()) return false;  // no character: modifiers, function keys
            // A key that yields several characters at once is used up without effect, as Tratar
            // takes one at a time.
            if (texto.size() != 1) return true;
            tecla = texto.at(0);
        }
    }
    return Tratar(objeto, le, tecla);
}

namespace {

void Instalar(QObject* campo, bool bolNegativo, float sngEnteros, float sngDecimales) {
    if (!campo) return;
    // A second call replaces the limits; with the old filter left in place both would judge the
    // keys. Only direct children count, since the text of a combo box has a filter of its own.
    for (auto* f : campo->findChildren<FiltroNumerico*>(Qt::FindDirectChildrenOnly)) {
        campo->removeEventFilter(f);
        delete f;
    }
    campo->installEventFilter(new FiltroNumerico(campo, bolNegativo, sngEnteros, sngDecimales));
    if (auto* le = qobject_cast<QLineEdit*>(campo)) {
        const QValidator* anterior = le->validator();
        le->setValidator(new ValidadorNumero(le, bolNegativo, sngEnteros, sngDecimales));
        // setValidator does not delete the validator it replaces. Only one of this class that
        // belongs to the field is deleted; any other may still have an owner.
        if (anterior && anterior->parent() == le && qobject_cast<const ValidadorNumero*>(anterior)) delete anterior;
    }
}

}  // namespace

// The text present at installation becomes the accepted one, even if it breaks the limits.
ValidadorNumero::ValidadorNumero(QLineEdit* campo, bool bolNegativo, float sngEnteros, float sngDecimales)
    : QValidator(campo),
      previo_(campo->text()),
      negativo_(bolNegativo),
      enteros_(sngEnteros),
      decimales_(sngDecimales) {
    connect(campo, &QLineEdit::textChanged, this, [this](const QString& texto) { previo_ = texto; });
}

// Answers Acceptable or Invalid, never Intermediate. The text last held by the field always
// passes, as does whatever is written under a Propia guard.
QValidator::State ValidadorNumero::validate(QString& texto, int&) const {
    if (propias_ > 0 || texto == previo_) return Acceptable;
    // Only characters removed, as Backspace and Delete do.
    const qsizetype quitados = previo_.size() - texto.size();
    if (quitados > 0) {
        qsizetype comun = 0;
        while (comun < texto.size() && texto[comun] == previo_[comun]) ++comun;
        // After the common start, the old text without the removed run must equal the rest of the
        // new one: "1,25" to "125" shares "1", drops one character and matches on "25". This lets
        // the user delete a separator even when the digits that join up exceed the limit.
        if (QStringView(previo_).mid(comun + quitados) == QStringView(texto).mid(comun)) return Acceptable;
    }
    return Numero_Admisible(texto, negativo_, enteros_, decimales_) ? Acceptable : Invalid;
}

// A counter, not a flag, so guards may be nested. A field without a validator, or with one of
// another class, makes the guard do nothing.
ValidadorNumero::Propia::Propia(QLineEdit* campo)
    : validador_(campo ? qobject_cast<ValidadorNumero*>(const_cast<QValidator*>(campo->validator())) : nullptr) {
    if (validador_) ++validador_->propias_;
}

ValidadorNumero::Propia::~Propia() {
    if (validador_) --validador_->propias_;
}

void Validar_Numero_Texto(QLineEdit* objTexto, bool bolNegativo, float sngEnteros, float sngDecimales) {
    Instalar(objTexto, bolNegativo, sngEnteros, sngDecimales);
}

void Validar_Numero_Combo(QComboBox* objCombo, bool bolNegativo, float sngEnteros, float sngDecimales) {
    if (!objCombo) return;
    // Keys reach the combo box, which hands them to its text; a text that
    // has the focus itself gets them directly.
    Instalar(objCombo, bolNegativo, sngEnteros, sngDecimales);
    // A combo box that is not editable passes a null line edit here, which Instalar ignores.
    Instalar(objCombo->lineEdit(), bolNegativo, sngEnteros, sngDecimales);
}

// --- number texts ------------------------------------------------------------------

double Valor_Numerico(const QString& texto) {
    // Reads the longest number at the start of the text and ignores the rest, with '.' as
    // separator in any locale: "-12.5abc" gives -12.5.
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n && (texto[i] == QLatin1Char(' ') || texto[i] == QLatin1Char('\t'))) ++i;
    std::string s;
    if (i < n && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('+'))) {
        if (texto[i] == QLatin1Char('-')) s.push_back('-');
        ++i;
    }
    bool punto = false;
    bool digitos = false;
    for (; i < n; ++i) {
        const QChar c = texto[i];
        if (EsDigito(c)) {
            s.push_back(static_cast<char>(c.unicode()));
            digitos = true;
        } else if (c == QLatin1Char('.') && !punto) {
            s.push_back('.');
            punto = true;
        } else {
            break;
        }
    }
    // Covers the empty text, a lone sign and a lone point, and ensures that s is not empty below.
    if (!digitos) return 0;
    double v = 0;
    const char* b = s.data();
    if (*b == '-') ++b;
    std::from_chars(b, s.data() + s.size(), v);
    return s.front() == '-' ? -v : v;
}

// The whole text must be a number in the default locale. Failure also returns 0, so a caller that
// has to tell the two apart must pass ok.
double Leer_Numero(const QString& texto, bool* ok) {
    bool bien = false;
    double v = Configuracion_Regional().toDouble(texto.trimmed(), &bien);
    // QLocale also reads words such as "inf" and "nan", which are no values for a field.
    if (bien && !std::isfinite(v)) bien = false;
    if (ok) *ok = bien;
    return bien ? v : 0;
}

double Leer_Numero_Guardado(const QString& texto, bool* ok) {
    QString t = texto.trimmed();
    // Stored numbers may carry either separator, whatever the locale: "1,5" and "1.5" both give
    // 1.5, while "1,234.5" ends up with two points and is refused.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool bien = false;
    double v = c.toDouble(t, &bien);
    if (bien && !std::isfinite(v)) bien = false;
    if (ok) *ok = bien;
    return bien ? v : 0;
}

QString Normalizar_Numero(QString& strNumero) {
    // This changes the caller's string too: it is left trimmed, or "0" if it was empty, even when
    // the returned text differs.
    strNumero = strNumero.trimmed();
    if (strNumero.isEmpty()) strNumero = QStringLiteral("0");
    bool ok = false;
    const double v = Leer_Numero(strNumero, &ok);
    if (!ok || v > 0) return strNumero;
    double w = Valor_Numerico(strNumero);
    if (w == 0) w = 0;  // no "-0"
    return Texto_Numero(w);
}

// In the mask each '0' is a digit always shown and each '#' after the point a decimal shown only
// if needed; other characters have no effect. Under "0.00", 1234.5 gives 1234,50 where the comma
// is the separator.
QString Formatear(double valor, const QString& mascara) {
    if (!std::isfinite(valor)) return QString();
    const auto punto = mascara.indexOf(QLatin1Char('.'));
    const QString parteEntera = punto < 0 ? mascara : mascara.left(punto);
    const QString parteDecimal = punto < 0 ? QString() : mascara.mid(punto + 1);
    const auto minEnteros = static_cast<int>(parteEntera.count(QLatin1Char('0')));
    const auto minDecimales = static_cast<int>(parteDecimal.count(QLatin1Char('0')));
    const auto decimales = minDecimales + static_cast<int>(parteDecimal.count(QLatin1Char('#')));

    // Rounding works on decimal digits, not on the binary value: 1.005 under "0.00" has a true 5
    // in the third decimal and gives 1.01.
    Decimal d = Decimal15(valor);
    // Fixed digits: enteros digits before the point, `decimales` after.
    const int enteros = std::max(d.exponente + 1, 0);
    std::string fijo;
    // Zeros between the point and the first digit: 0.05 has exponent -2 and gets one, so its
    // digits start "05".
    if (d.exponente + 1 < 0) fijo.assign(static_cast<size_t>(-(d.exponente + 1)), '0');
    fijo += d.digitos;
    const size_t largo = static_cast<size_t>(enteros + decimales);
    // Round half away from zero at the last kept digit.
    bool subir = fijo.size() > largo && fijo[largo] >= '5';
    if (fijo.size() > largo) fijo.resize(largo);
    fijo.append(largo - fijo.size(), '0');
    if (subir) {
        size_t i = fijo.size();
        while (i > 0) {
            --i;
            if (fijo[i] == '9') {
                fijo[i] = '0';
            } else {
                ++fijo[i];
                subir = false;
                break;
            }
        }
        // The carry ran through every digit. 9.99 under "0.0" keeps "99", turns it into "00" and
        // gains a 1: "100", shown as 10.0.
        if (subir) fijo.insert(fijo.begin(), '1');
    }
    // Counted back from the end, because the carry may have added an integer digit.
    const size_t nEnteros = fijo.size() - static_cast<size_t>(decimales);
    std::string ent = fijo.substr(0, nEnteros);
    std::string dec = fijo.substr(nEnteros);
    // Tested after rounding, so -0.001 under "0.00" is shown without a sign.
    const bool cero = TodoCeros(fijo);
    // For an all-zero part the search gives npos, which min turns into erasing everything; the
    // next line restores the zeros the mask requires, so "#.00" shows 0.5 with nothing before the
    // separator.
    ent.erase(0, std::min(ent.find_first_not_of('0'), ent.size()));
    if (static_cast<int>(ent.size()) < minEnteros) ent.insert(0, static_cast<size_t>(minEnteros) - ent.size(), '0');
    while (static_cast<int>(dec.size()) > minDecimales && dec.back() == '0') dec.pop_back();

    QString s = (d.negativo && !cero) ? QStringLiteral("-") : QString();
    s += QString::fromLatin1(ent.data(), static_cast<qsizetype>(ent.size()));
    if (decimales > 0) s += Separador();  // also when "#" decimals are all dropped: "0.##" gives "5,"

    s += QString::fromLatin1(dec.data(), static_cast<qsizetype>(dec.size()));
    return s;
}

// A text that is not a number in the default locale comes back unchanged.
QString Formatear_Texto(const QString& texto, const QString& mascara) {
    bool ok = false;
    const double v = Leer_Numero(texto, &ok);
    return ok ? Formatear(v, mascara) : texto;
}

// With RoundTrip, 0.1 + 0.2 shows all 17 digits needed to read back the same double; otherwise it
// shows 0.3. Infinities and NaN give an empty text.
QString Texto_Numero(double valor, Digits digits) {
    if (!std::isfinite(valor)) return QString();
    return TextoGeneral(digits == Digits::RoundTrip ? DecimalCorto(valor) : Decimal15(valor));
}

// A separate overload, so that a float is not widened first and 0.1f shows a single decimal.
QString Texto_Numero(float valor) {
    if (!std::isfinite(valor)) return QString();
    return TextoGeneral(DecimalCorto(valor));
}

QString Texto_Numero(const std::optional<double>& valor) {
    return valor ? Texto_Numero(*valor) : QString();
}

// Folders count as well, since QFileInfo::exists does not distinguish them from files.
bool Existe_Archivo(const QString& strRuta) {
    return !strRuta.isEmpty() && QFileInfo::exists(strRuta);
}

// nullopt stands for unreadable text, which keeps it apart from a real 0.
std::optional<double> Numero(const QString& texto) {
    bool ok = false;
    const double v = Leer_Numero(texto, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> Numero_Guardado(const QString& texto) {
    bool ok = false;
    const double v = Leer_Numero_Guardado(texto, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Rewrites a stored number in the user's form: "1.50" becomes "1,5" where the comma is the
// separator. Anything else is returned as stored.
QString Texto_Guardado(const QString& valor) {
    const std::optional<double> v = Numero_Guardado(valor);
    return v ? Texto_Numero(*v) : valor;
}

// Unreadable text gives nullopt without reaching Entero16.
std::optional<qint16> Entero16_Guardado(const QString& texto) {
    const std::optional<double> v = Numero_Guardado(texto);
    return v ? Entero16(*v) : std::nullopt;
}

}  // namespace General
