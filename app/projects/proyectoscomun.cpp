#include "proyectoscomun.h"

#include <QApplication>
#include <QEvent>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMdiSubWindow>
#include <QSet>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Mensajes.h"
#include "mdimoltrentarvix2.h"
#include "vistas.h"

namespace proy {

namespace {

constexpr int kFilasSinBarra = 21;
const QColor kAzulMarino(0, 0, 128);

// Sizes given in twips (15 to a pixel at the usual screen resolution).
int ancho(int twips) {
    return twips / 15;
}

// The text a calculation row shows in a column: its name, type, level or
// date, as stored.
const QString& columnText(const CalculoFila& f, int columna) {
    switch (columna) {
        case 0:
            return f.nombre;
        case 1:
            return f.tipo;
        case 2:
            return f.tension;
        default:
            return f.fecha;
    }
}

QFont negrita() {
    QFont f;
    f.setBold(true);
    return f;
}

// A list row is as tall as the font's line, which leaves the accent of a
// capital (Á, Ó, Ź) above the row and cuts it under the row's frame. The
// rows of the project and calculation lists get room above and below for it,
// found once per font: measuring the ink of the accents costs more than the
// rest of a row's size.
class FilaConAcentos : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        QSize tamano = QStyledItemDelegate::sizeHint(opcion, indice);
        tamano.rheight() += roomForAccents(opcion.font);
        return tamano;
    }

private:
    int roomForAccents(const QFont& fuente) const {
        auto it = holguras_.constFind(fuente);
        if (it == holguras_.constEnd()) {
            const QFontMetrics fm(fuente);
            const int sobresale = -fm.tightBoundingRect(QStringLiteral("ÁÉÍÓÚÑŹ")).top() - fm.ascent();
            it = holguras_.insert(fuente, 2 * std::max(2, sobresale + 2));
        }
        return *it;
    }

    mutable QHash<QFont, int> holguras_;
};

// An upper bound of the width a row of a list gives a text in one font, as
// the item view lays it out: the row's text is one QTextLayout of the text
// (a line break of the text, which the delegate shows as a line separator,
// starts a new line; the row is as wide as its widest line), shaped run by
// run with the font's kerning and ligatures, a tab taking the pen to the
// layout's next tab stop, and a line's last glyph adding the ink it has past
// its advance. The parts, each laid out once and kept:
//  - a piece: a letter, or letters that the font joins into a ligature
//    (each pair of them shaped into fewer glyphs than letters), shaped in
//    the script of the run it stands in (a digit, a space or a dash takes
//    the script of the letters about it): its advance and its ink;
//  - two adjacent pieces of one run, shaped together: what the second
//    changes in the advances of the two (kerning).
// A run, and with it the kerning, ends at a tab, at a line break and where
// the script changes. So a line is as wide as the advances of its pieces,
// the changes of adjacent pieces of a run and the ink of its last piece; a
// tab ends at the next stop after the pen, which is not beyond the next
// stop after the bound of the pen. Letters shaped by a wider context than
// their neighbours (combining marks, format and control characters,
// surrogate pairs, right-to-left text, the scripts whose letters change
// with their context), and pieces shaped otherwise together than apart,
// give no bound: a text that holds one is measured as laid out.
class TextWidthBound {
public:
    explicit TextWidthBound(const QFont& font) : font_(font) {}

    const QFont& font() const { return font_; }

    // The bound of the widest line of `text`, in pixels; infinity where its
    // letters give none.
    qreal upperBound(const QString& text) {
        if (!boundable() || text.size() >= kLongestRun) return kNone;
        Walk w(text);
        // A letter common to scripts at the start takes the script of the
        // first letter that has one.
        for (const QChar c : text)
            if (c.script() > QChar::Script_Common) {
                w.run = c.script();
                noteSample(c);
                break;
            }
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QLatin1Char('\t')) {
                if (!endPiece(w)) return kNone;
                w.previous = {};
                if (c == QLatin1Char('\t')) {
                    w.pen = nextTabStop(w.pen);
                } else {
                    w.widest = std::max(w.widest, w.pen + w.ink);
                    w.pen = w.ink = 0;
                }
                continue;
            }
            if (c.script() > QChar::Script_Common && c.script() != w.run) {
                if (!endPiece(w)) return kNone;
                w.previous = {};
                w.run = c.script();
                noteSample(c);
            }
            if (!letter(c, w.run).simple) return kNone;
            if (w.piece.length == 0) {
                w.piece = {i, 1};
                continue;
            }
            const Pair p = pair(text[i - 1], c, w.run);
            if (p.joins) {
                ++w.piece.length;
                continue;
            }
            if (std::isnan(p.change) || !endPiece(w)) return kNone;
            w.lastChange = p.change;
            w.piece = {i, 1};
        }
        if (!endPiece(w)) return kNone;
        return std::max(w.widest, w.pen + w.ink);
    }

private:
    static constexpr qreal kNone = std::numeric_limits<qreal>::infinity();
    // The layout splits a run this long.
    static constexpr int kLongestRun = 4096;

    struct Span {
        qsizetype start = 0;
        qsizetype length = 0;
    };

    // A text being bounded: the run it is in, the piece being read and the
    // one before it in the run (none at the run's start), the change the
    // last two letters read give when both pieces are of one letter, the
    // pen, the ink of the last piece and the widest line ended.
    struct Walk {
        explicit Walk(const QString& t) : text(t) {}
        const QString& text;
        int run = QChar::Script_Common;
        Span piece;
        Span previous;
        qreal lastChange = 0;
        qreal pen = 0;
        qreal ink = 0;
        qreal widest = 0;
    };

    struct Measure {
        bool simple = false;
        qreal advance = 0;
        qreal ink = 0;
    };

    struct Pair {
        qreal change = 0;    // NaN: shaped otherwise together than apart
        bool joins = false;  // into fewer glyphs (a ligature)
    };

    // Adds the piece read to the line: false when it gives no bound.
    bool endPiece(Walk& w) {
        if (w.piece.length == 0) return true;
        const QStringView piece = QStringView(w.text).mid(w.piece.start, w.piece.length);
        const Measure m = w.piece.length == 1 ? letter(piece[0], w.run) : measure(piece, w.run);
        if (!m.simple) return false;
        if (w.previous.length > 0) {
            const qreal change =
                w.previous.length == 1 && w.piece.length == 1
                    ? w.lastChange
                    : piecesChange(QStringView(w.text).mid(w.previous.start, w.previous.length), piece, w.run);
            if (std::isnan(change)) return false;
            w.pen += change;
        }
        w.pen += m.advance;
        if (!piece.back().isSpace()) w.ink = m.ink;
        w.previous = w.piece;
        w.piece = {};
        return true;
    }

    // One line of `text` laid out as the item view lays out a row's text:
    // the pen's position before each of its characters and after the last,
    // the line's width and the number of glyphs it was shaped into.
    struct Line {
        std::vector<qreal> pen;
        qreal width = 0;
        qsizetype glyphs = 0;
    };

    Line layOut(const QString& text) const {
        QTextLayout layout(text, font_);
        QTextOption opcion;
        opcion.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(opcion);
        layout.beginLayout();
        QTextLine linea = layout.createLine();
        linea.setLineWidth(std::numeric_limits<int>::max() / 256);
        layout.endLayout();
        Line l;
        l.width = linea.naturalTextWidth();
        for (int i = 0; i <= text.size(); ++i) l.pen.push_back(linea.cursorToX(i));
        for (const QGlyphRun& r : layout.glyphRuns()) l.glyphs += r.glyphIndexes().size();
        return l;
    }

    // Whether the font's and the program's settings leave the bound sound:
    // no spacing added to letters or words, no change of case, text that
    // runs left to right.
    bool boundable() const {
        return font_.letterSpacing() == 0 && font_.wordSpacing() == 0 && font_.capitalization() == QFont::MixedCase &&
               QGuiApplication::layoutDirection() == Qt::LeftToRight;
    }

    // Whether a letter is shaped by itself and its neighbours in the run
    // alone, as far as its kind tells.
    static bool shapedSimply(QChar c) {
        // Marks, controls and format characters, and what is not a letter.
        static constexpr std::array kApart = {
            QChar::Mark_NonSpacing, QChar::Mark_SpacingCombining, QChar::Mark_Enclosing,   QChar::Other_Control,
            QChar::Other_Format,    QChar::Other_Surrogate,       QChar::Other_PrivateUse, QChar::Other_NotAssigned,
            QChar::Separator_Line,  QChar::Separator_Paragraph};
        // Right-to-left letters and the marks that set a direction.
        static constexpr std::array kReordered = {
            QChar::DirR,   QChar::DirAL,  QChar::DirAN,  QChar::DirNSM, QChar::DirLRE, QChar::DirLRO, QChar::DirRLE,
            QChar::DirRLO, QChar::DirPDF, QChar::DirLRI, QChar::DirRLI, QChar::DirFSI, QChar::DirPDI};
        // Scripts whose letters keep their shapes whatever stands beside them.
        static constexpr std::array kPlainScripts = {
            QChar::Script_Common,   QChar::Script_Latin,    QChar::Script_Greek, QChar::Script_Cyrillic,
            QChar::Script_Armenian, QChar::Script_Georgian, QChar::Script_Han,   QChar::Script_Hiragana,
            QChar::Script_Katakana, QChar::Script_Bopomofo};
        const auto among = [](auto valor, const auto& conjunto) {
            return std::find(conjunto.begin(), conjunto.end(), valor) != conjunto.end();
        };
        return !c.isSurrogate() && c != QChar::ObjectReplacementCharacter && !among(c.category(), kApart) &&
               !among(c.direction(), kReordered) && among(c.script(), kPlainScripts);
    }

    // A letter of its script, for the letters common to scripts to be
    // shaped in that script.
    void noteSample(QChar c) {
        if (shapedSimply(c) && !samples_.contains(c.script())) samples_.insert(c.script(), c);
    }

    // What letters common to scripts need before them to be shaped in the
    // script `run`: a letter of that script (nothing when one of the letters
    // has a script of its own, or the run has none); none while no letter of
    // that script is known.
    std::optional<QString> contextFor(QStringView letras, int run) const {
        if (run <= QChar::Script_Common) return QString();
        for (const QChar c : letras)
            if (c.script() > QChar::Script_Common) return QString();
        const auto muestra = samples_.constFind(run);
        if (muestra == samples_.constEnd()) return std::nullopt;
        return QString(*muestra);
    }

    // Lays out `letras` in the script `run` (none when that cannot be done
    // yet): its line, and where the letters start in it.
    std::optional<std::pair<Line, qsizetype>> layOutIn(QStringView letras, int run) const {
        const std::optional<QString> antes = contextFor(letras, run);
        if (!antes) return std::nullopt;
        QString texto = *antes;
        texto.append(letras);
        return std::pair{layOut(texto), antes->size()};
    }

    // The advance and ink of the letters of a piece shaped together, and
    // how many glyphs they are shaped into (-1 when they cannot be shaped).
    std::pair<Measure, qsizetype> shapeTogether(QStringView letras, int run) const {
        const auto l = layOutIn(letras, run);
        if (!l) return {Measure{}, -1};
        const auto& [linea, n] = *l;
        const qreal fin = linea.pen[static_cast<size_t>(n + letras.size())];
        return {Measure{true, fin - linea.pen[static_cast<size_t>(n)], std::max<qreal>(0, linea.width - fin)},
                linea.glyphs - n};
    }

    Measure letter(QChar c, int run) {
        const quint32 clave = (quint32(run) << 16) | c.unicode();
        auto it = letters_.constFind(clave);
        if (it != letters_.constEnd()) return *it;
        if (!shapedSimply(c)) return *letters_.insert(clave, Measure{});
        auto [m, glifos] = shapeTogether(QStringView(&c, 1), run);
        if (glifos < 0) return Measure{};  // measured once a letter of the run is known
        m.simple = glifos == 1;
        letters_.insert(clave, m);
        return m;
    }

    // A piece of several letters.
    Measure measure(QStringView piece, int run) {
        QString clave{QChar(run)};
        clave.append(piece);
        auto it = pieces_.constFind(clave);
        if (it != pieces_.constEnd()) return *it;
        const auto [m, glifos] = shapeTogether(piece, run);
        if (glifos < 0) return Measure{};
        pieces_.insert(clave, m);
        return m;
    }

    // Two adjacent letters of one run. The font's kerning moves the second
    // letter: it changes the first one's advance, and a pair that changes
    // the second one's as well (which keeps that letter from a pair with the
    // next one) gives no bound.
    Pair pair(QChar a, QChar b, int run) {
        const quint64 clave = (quint64(run) << 32) | (quint64(a.unicode()) << 16) | b.unicode();
        auto it = pairs_.constFind(clave);
        if (it != pairs_.constEnd()) return *it;
        const QChar letras[2] = {a, b};
        const auto l = layOutIn(QStringView(letras, 2), run);
        if (!l) return Pair{std::numeric_limits<qreal>::quiet_NaN(), false};
        const auto& [linea, n] = *l;
        const auto x = [&linea = linea, n = n](qsizetype i) { return linea.pen[static_cast<size_t>(n + i)]; };
        Pair p;
        p.joins = linea.glyphs - n == 1;
        p.change = linea.glyphs - n == 2 && x(2) - x(1) == letter(b, run).advance
                       ? x(1) - x(0) - letter(a, run).advance
                       : std::numeric_limits<qreal>::quiet_NaN();
        pairs_.insert(clave, p);
        return p;
    }

    // Two adjacent pieces of one run, one of them of several letters:
    // NaN when they are shaped into other glyphs together than apart.
    qreal piecesChange(QStringView a, QStringView b, int run) {
        QString clave{QChar(run)};
        clave.append(a).append(QChar::Null).append(b);
        auto it = piecePairs_.constFind(clave);
        if (it != piecePairs_.constEnd()) return *it;
        const QString ambas = a.toString().append(b);
        const auto [juntas, glifos] = shapeTogether(ambas, run);
        const auto [primera, glifosA] = shapeTogether(a, run);
        const auto [segunda, glifosB] = shapeTogether(b, run);
        if (glifos < 0 || glifosA < 0 || glifosB < 0) return std::numeric_limits<qreal>::quiet_NaN();
        const qreal cambio = glifos == glifosA + glifosB ? juntas.advance - primera.advance - segunda.advance
                                                         : std::numeric_limits<qreal>::quiet_NaN();
        piecePairs_.insert(clave, cambio);
        return cambio;
    }

    // The pen's position after a tab at `pen`: the next tab stop of the
    // layout (Qt's default distance, scaled as the layout scales it), found
    // as the layout finds it, in 64ths of a pixel: the pen's distance in tab
    // stops is rounded to the nearest 64th before its whole stops are
    // counted, so a pen less than 1/128 of a stop short of one goes on to
    // the next. A later pen never gives an earlier stop.
    qreal nextTabStop(qreal pen) {
        if (tabStop_ <= 0) tabStop_ = std::llround(layOut(QStringLiteral("\tx")).pen[1] * 64);
        const qint64 x = static_cast<qint64>(std::ceil(pen * 64));
        const qint64 paradas = ((x << 6) + (tabStop_ >> 1)) / tabStop_ >> 6;
        return static_cast<qreal>((paradas + 1) * tabStop_) / 64;
    }

    QFont font_;
    QHash<quint32, Measure> letters_;
    QHash<quint64, Pair> pairs_;
    QHash<QString, Measure> pieces_;
    QHash<QString, qreal> piecePairs_;
    QHash<int, QChar> samples_;  // a letter of each script met
    qint64 tabStop_ = 0;         // in 64ths of a pixel
};

// The widths that show each column's heading and the texts of every row
// whole, as the list's rows draw them, measured once per filling of the list
// (and again when its font or style changes) rather than row by row whenever
// the list is laid out: a text repeated in a column ("Completo", "Baja", a
// date) is counted once in each font it is shown in, and only the texts
// whose bound (TextWidthBound) could pass the widest one measured are laid
// out. "Tipo" and "Fecha" are given their widths here; "Tensión" is sized
// again by Ajustar_Columnas whenever the list's visible part changes size
// (the list resized, or a scroll bar shown or hidden).
class ColumnWidths : public QObject {
public:
    explicit ColumnWidths(QTreeView* lista) : QObject(lista), list_(lista) {
        lista->installEventFilter(this);
        lista->viewport()->installEventFilter(this);
    }

    int content(int columna) const { return content_[static_cast<size_t>(columna)]; }

    void measure() {
        list_->ensurePolished();
        const auto* m = qobject_cast<const CalculationListModel*>(list_->model());
        QHeaderView* cabecera = list_->header();
        for (int c = 0; c < kColumns; ++c) {
            int ancho = cabecera->sectionSizeHint(c);
            if (m) ancho = std::max(ancho, widestText(*m, c));
            content_[static_cast<size_t>(c)] = ancho;
        }
        for (int c : {1, 3}) cabecera->resizeSection(c, std::max(cabecera->minimumSectionSize(), content(c)));
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == list_) {
            if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
                bounds_.clear();
                measure();
                Ajustar_Columnas(list_);
            }
        } else if (e->type() == QEvent::Resize) {
            Ajustar_Columnas(list_);
        }
        return false;
    }

private:
    static constexpr int kColumns = 4;

    // The width the widest text of a column takes in its row, as the row's
    // delegate gives it. Laying a text out is what costs, so the distinct
    // texts of each font (plain and bold) are taken in the order of their
    // bounds, widest first, and laid out until the next bound is no wider
    // than the widest text found: no text left out can be wider.
    int widestText(const CalculationListModel& m, int columna) {
        struct Candidate {
            int bound;  // of the row's width, as the delegate gives it
            int row;
        };
        std::vector<Candidate> candidates;
        QSet<QString> vistos[2];
        TextWidthBound* cotas[2] = {&boundFor(list_->font()), &boundFor(negrita().resolve(list_->font()))};
        // The item's text, however wide, has the focus frame's margin on
        // either side (QCommonStyle's item size).
        const int margenes = 2 * (list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1);
        const std::vector<CalculoFila>& filas = m.rows();
        for (size_t i = 0; i < filas.size(); ++i) {
            const QString& texto = columnText(filas[i], columna);
            const int fuente = filas[i].grabado > 0 ? 1 : 0;
            if (vistos[fuente].contains(texto)) continue;
            vistos[fuente].insert(texto);
            const qreal cota = cotas[fuente]->upperBound(texto);
            candidates.push_back(
                {cota < kWidest ? static_cast<int>(std::ceil(cota)) + margenes : kUnbounded, static_cast<int>(i)});
        }
        std::sort(candidates.begin(), candidates.end(),
                  [](const Candidate& a, const Candidate& b) { return a.bound > b.bound; });
        int ancho = 0;
        for (const Candidate& c : candidates) {
            if (c.bound <= ancho) break;
            ancho = std::max(ancho, list_->sizeHintForIndex(m.index(c.row, columna)).width());
        }
        return ancho;
    }

    TextWidthBound& boundFor(const QFont& fuente) {
        for (const auto& b : bounds_)
            if (b->font() == fuente) return *b;
        return *bounds_.emplace_back(std::make_unique<TextWidthBound>(fuente));
    }

    // Bounds above this many pixels are taken as none.
    static constexpr qreal kWidest = 1e6;
    static constexpr int kUnbounded = std::numeric_limits<int>::max();

    QTreeView* list_;
    std::array<int, kColumns> content_{};
    std::vector<std::unique_ptr<TextWidthBound>> bounds_;
};

ColumnWidths* columnWidthsOf(const QTreeView* lista) {
    for (QObject* o : lista->children())
        if (auto* a = dynamic_cast<ColumnWidths*>(o)) return a;
    return nullptr;
}

QHash<QString, QPointer<QWidget>>& abiertas() {
    static QHash<QString, QPointer<QWidget>> v;
    return v;
}

}  // namespace

QString Titulo_Aplicacion() {
    return QStringLiteral("MoltrenTarvix2");
}

QString Palabra(const QString& s) {
    return s.trimmed().toLower();
}

bool Breaks_The_Line(QChar c) {
    switch (c.unicode()) {
        case u'\t':
        case u'\n':
        case u'\v':
        case u'\f':
        case u'\r':
        case 0x85:
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator:
            return true;
        default:
            return false;
    }
}

QString One_Line(const QString& nombre) {
    if (std::none_of(nombre.cbegin(), nombre.cend(), Breaks_The_Line)) return nombre;
    QString line;
    line.reserve(nombre.size());
    for (qsizetype i = 0; i < nombre.size(); ++i) {
        const QChar c = nombre.at(i);
        if (c == u'\r' && i + 1 < nombre.size() && nombre.at(i + 1) == u'\n') ++i;
        line += Breaks_The_Line(c) ? QChar(u' ') : c;
    }
    return line;
}

namespace {

const QStringList& titulosCalculos() {
    static const QStringList t{QStringLiteral("Nombre"), QStringLiteral("Tipo"), QStringLiteral("Tensión"),
                               QStringLiteral("Fecha")};
    return t;
}

}  // namespace

void Preparar_Lista_Calculos(QTreeView* lista) {
    lista->setModel(new CalculationListModel(lista));
    lista->setRootIsDecorated(false);
    lista->setItemsExpandable(false);
    lista->setUniformRowHeights(true);
    lista->setItemDelegate(new FilaConAcentos(lista));
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setAllColumnsShowFocus(true);
    QHeaderView* cabecera = lista->header();
    cabecera->setStretchLastSection(false);
    cabecera->setMinimumSectionSize(ancho(1440) / 2);
    // The name takes what the other columns leave; type and date are as wide
    // as their texts; the level is sized by Ajustar_Columnas.
    cabecera->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c : {1, 2, 3}) cabecera->setSectionResizeMode(c, QHeaderView::Fixed);
    // Room for a name of some 35 letters in bold beside the other columns.
    lista->setMinimumWidth(ancho(7800));
    (new ColumnWidths(lista))->measure();
    Ajustar_Columnas(lista);
}

void Ajustar_Columnas(QTreeView* lista) {
    // No resize mode gives a column a share of the list that it gives up
    // before the name does: "Tensión" alone is sized here.
    const ColumnWidths* anchos = lista ? columnWidthsOf(lista) : nullptr;
    if (!anchos) return;
    QHeaderView* cabecera = lista->header();
    const int filas = lista->model() ? lista->model()->rowCount() : 0;
    const double factor = filas > kFilasSinBarra ? 0.2855 : 0.3375;
    const int parte = static_cast<int>(factor * lista->width());
    const int visible = lista->viewport()->width();
    const int nombre = anchos->content(0);
    const int tipo = std::max(cabecera->minimumSectionSize(), anchos->content(1));
    const int tension = anchos->content(2);
    const int fecha = std::max(cabecera->minimumSectionSize(), anchos->content(3));
    // "Tensión" takes its share of the list when the other columns still fit
    // whole beside it, and gives up what they need down to its own text.
    int anchoTension = std::max(parte, tension);
    if (nombre + tipo + anchoTension + fecha > visible)
        anchoTension = std::max(tension, visible - nombre - tipo - fecha);
    cabecera->resizeSection(2, anchoTension);
}

bool Fila_Resaltada(const QModelIndex& fila) {
    const QModelIndex nombre = fila.siblingAtColumn(0);
    const QVariant fuente = nombre.data(Qt::FontRole);
    const QVariant color = nombre.data(Qt::ForegroundRole);
    return fuente.isValid() && fuente.value<QFont>().bold() && color.isValid() &&
           color.value<QBrush>().color() == kAzulMarino;
}

// --- the models -------------------------------------------------------------------

void ProjectListModel::setRows(std::vector<ProyectoFila> filas) {
    beginResetModel();
    filas_ = std::move(filas);
    endResetModel();
}

namespace {

// Rows of a flat list: the top level has them, a row has none.
template <class Fila>
int countRows(const QModelIndex& parent, const std::vector<Fila>& filas) {
    return parent.isValid() ? 0 : static_cast<int>(filas.size());
}

}  // namespace

int ProjectListModel::rowCount(const QModelIndex& parent) const {
    return countRows(parent, filas_);
}

QVariant ProjectListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const ProyectoFila& f = filas_[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:  // the whole name, also where the list is too narrow for it
            return f.nombre;
        case kIdRole:
            return f.id;
        default:
            return {};
    }
}

void CalculationListModel::setRows(std::vector<CalculoFila> filas) {
    beginResetModel();
    filas_ = std::move(filas);
    endResetModel();
}

int CalculationListModel::rowCount(const QModelIndex& parent) const {
    return countRows(parent, filas_);
}

int CalculationListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titulosCalculos().size());
}

QVariant CalculationListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const CalculoFila& f = filas_[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return columnText(f, index.column());
        case Qt::ToolTipRole:  // the whole name, also where the list is too narrow for it
            return index.column() == 0 ? QVariant(f.nombre) : QVariant();
        case Qt::FontRole:
            return f.grabado > 0 ? QVariant(negrita()) : QVariant();
        case Qt::ForegroundRole:
            return f.grabado > 0 ? QVariant(QBrush(kAzulMarino)) : QVariant();
        case kIdRole:
            return f.id;
        default:
            return {};
    }
}

QVariant CalculationListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return titulosCalculos().value(section);
}

// --- lists over the models -----------------------------------------------------------

namespace {

ProjectListModel* proyectos(const QListView* lista) {
    return lista ? qobject_cast<ProjectListModel*>(lista->model()) : nullptr;
}

CalculationListModel* calculos(const QTreeView* lista) {
    return lista ? qobject_cast<CalculationListModel*>(lista->model()) : nullptr;
}

// Hands the rows of a list of projects or of calculations, as read, to
// `usar`; `otro` when the list shows neither.
template <class Usar, class Resultado>
Resultado withRows(const QAbstractItemView* lista, Usar usar, Resultado otro) {
    const QAbstractItemModel* m = lista ? lista->model() : nullptr;
    if (const auto* p = qobject_cast<const ProjectListModel*>(m)) return usar(p->rows());
    if (const auto* c = qobject_cast<const CalculationListModel*>(m)) return usar(c->rows());
    return otro;
}

// What `leer` reads from the row `fila` of such a list; `otro` when there is
// no such row.
template <class Leer, class Resultado>
Resultado readRow(const QAbstractItemView* lista, int fila, Leer leer, Resultado otro) {
    return withRows(
        lista,
        [&](const auto& filas) {
            return fila >= 0 && fila < static_cast<int>(filas.size()) ? leer(filas[static_cast<size_t>(fila)]) : otro;
        },
        otro);
}

// The first row of such a list that `coincide`; -1 when none does.
template <class Coincide>
int findRow(const QAbstractItemView* lista, Coincide coincide) {
    return withRows(
        lista,
        [&](const auto& filas) {
            const auto it = std::find_if(filas.begin(), filas.end(), coincide);
            return it == filas.end() ? -1 : static_cast<int>(it - filas.begin());
        },
        -1);
}

const auto idOf = [](const auto& fila) { return fila.id; };

}  // namespace

void Llenar_Lista_Calculos(QTreeView* lista, std::vector<CalculoFila> filas) {
    if (CalculationListModel* m = calculos(lista)) m->setRows(std::move(filas));
    if (ColumnWidths* anchos = lista ? columnWidthsOf(lista) : nullptr) anchos->measure();
    Ajustar_Columnas(lista);
}

void Preparar_Lista_Proyectos(QListView* lista) {
    lista->setModel(new ProjectListModel(lista));
    lista->setUniformItemSizes(true);
    lista->setItemDelegate(new FilaConAcentos(lista));
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
}

void Llenar_Lista_Proyectos(QListView* lista, std::vector<ProyectoFila> filas) {
    if (ProjectListModel* m = proyectos(lista)) m->setRows(std::move(filas));
}

ProjectsRead Fill_Project_List(QListView* lista, bool avisarVacio, Refill rellenar) {
    ProjectListModel* m = proyectos(lista);
    if (!m) return ProjectsRead::Failed;
    auto filas = Leer_Proyectos();
    const ProjectsRead leida = !filas                                                 ? ProjectsRead::Failed
                               : rellenar == Refill::IfChanged && m->rows() == *filas ? ProjectsRead::Unchanged
                                                                                      : ProjectsRead::Filled;
    if (leida != ProjectsRead::Unchanged) {
        m->setRows(filas ? std::move(*filas) : std::vector<ProyectoFila>());
        lista->scrollToTop();
    }
    if (leida != ProjectsRead::Failed && m->rowCount() == 0 && avisarVacio)
        msg::Mostrar(QStringLiteral("No existen proyectos guardados previamente."), msg::Icono::Critico, msg::kTitulo,
                     msg::Botones::Aceptar);
    return leida;
}

int Id_Of_Row(const QAbstractItemView* lista, int fila) {
    return readRow(lista, fila, idOf, 0);
}

QString Name_Of_Row(const QAbstractItemView* lista, int fila) {
    return readRow(
        lista, fila, [](const auto& f) { return f.nombre; }, QString());
}

int Row_With_Id(const QAbstractItemView* lista, int id) {
    return id > 0 ? findRow(lista, [id](const auto& f) { return f.id == id; }) : -1;
}

int Row_Named(const QAbstractItemView* lista, const QString& nombre) {
    return findRow(lista, [&nombre](const auto& f) { return f.nombre == nombre; });
}

int Selected_Row(const QAbstractItemView* lista) {
    const QItemSelectionModel* seleccion = lista ? lista->selectionModel() : nullptr;
    if (!seleccion) return -1;
    const QModelIndexList filas = seleccion->selectedRows();
    return filas.isEmpty() ? -1 : filas.first().row();
}

void Select_Row(QAbstractItemView* lista, int fila) {
    if (!lista || !lista->selectionModel()) return;
    const QModelIndex indice = lista->model()->index(fila, 0);
    if (!indice.isValid()) {
        lista->selectionModel()->clearSelection();
        return;
    }
    lista->selectionModel()->setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void Lay_Out_And_Select(QAbstractItemView* lista, int fila, int desplazamiento) {
    views::Keep_Scroll(lista, desplazamiento, [lista, fila] {
        Select_Row(lista, fila);
        return lista->model()->index(fila, 0);
    });
}

namespace {

// A list of the kind `Vista`, named `nombre`, alone in a frame titled
// `titulo` and named `nombreMarco`, which `marco` is given.
template <class Vista>
Vista* listInFrame(QWidget* ventana, QGroupBox*& marco, const QString& titulo, const char* nombreMarco,
                   const char* nombre) {
    marco = new QGroupBox(titulo, ventana);
    marco->setObjectName(QLatin1String(nombreMarco));
    auto* lista = new Vista(marco);
    lista->setObjectName(QLatin1String(nombre));
    (new QVBoxLayout(marco))->addWidget(lista);
    return lista;
}

}  // namespace

ProjectLists Make_Project_Lists(QWidget* ventana, QBoxLayout* raiz) {
    ProjectLists l;
    l.lstProyectos =
        listInFrame<QListView>(ventana, l.frmProyectos, QStringLiteral("Proyectos"), "frmProyectos", "lstProyectos");
    Preparar_Lista_Proyectos(l.lstProyectos);
    l.lvwCalculos =
        listInFrame<QTreeView>(ventana, l.frmCalculos, QStringLiteral("Cálculos"), "frmCalculos", "lvwCalculos");
    Preparar_Lista_Calculos(l.lvwCalculos);
    auto* listas = new QHBoxLayout;
    listas->addWidget(l.frmProyectos, 2745);
    listas->addWidget(l.frmCalculos, 4725);
    raiz->addLayout(listas, 1);
    return l;
}

void Connect_Picks(QWidget* ventana, const ProjectLists& listas, const bool& propia, std::function<void()> proyecto,
                   std::function<void(const QModelIndex&)> calculo) {
    QListView* lst = listas.lstProyectos;
    QTreeView* lvw = listas.lvwCalculos;
    QObject::connect(lst->selectionModel(), &QItemSelectionModel::selectionChanged, ventana, [lst, &propia, proyecto] {
        if (!propia && Selected_Row(lst) >= 0) proyecto();
    });
    QObject::connect(lvw->selectionModel(), &QItemSelectionModel::selectionChanged, ventana, [lvw, &propia, calculo] {
        const int fila = Selected_Row(lvw);
        if (!propia && fila >= 0) calculo(lvw->model()->index(fila, 0));
    });
    QObject::connect(lvw, &QTreeView::clicked, ventana, calculo);
}

QWidget* Crear_Franja_Titulo(const QString& titulo, QWidget* padre) {
    auto* franja = new QLabel(titulo, padre);
    franja->setObjectName(QStringLiteral("Image1"));
    franja->setAutoFillBackground(true);
    QPalette pal = franja->palette();
    pal.setColor(QPalette::Window, kAzulMarino);
    pal.setColor(QPalette::WindowText, Qt::white);
    franja->setPalette(pal);
    QFont f = franja->font();
    f.setBold(true);
    franja->setFont(f);
    franja->setContentsMargins(8, 4, 8, 4);
    return franja;
}

QWidget* Crear_Franja_Logo(QWidget* padre) {
    auto* logo = new QLabel(QStringLiteral("Corvana - Tarvix 2.0"), padre);
    logo->setObjectName(QStringLiteral("Image6"));
    QFont f = logo->font();
    f.setItalic(true);
    logo->setFont(f);
    QPalette pal = logo->palette();
    pal.setColor(QPalette::WindowText, kAzulMarino);
    logo->setPalette(pal);
    return logo;
}

QWidget* Ventana_Abierta(const QString& nombre) {
    auto it = abiertas().find(nombre);
    if (it == abiertas().end()) return nullptr;
    if (it->isNull()) {
        abiertas().erase(it);
        return nullptr;
    }
    return it->data();
}

QWidget* Mostrar_Ventana(const QString& nombre, const std::function<QWidget*()>& crear) {
    QWidget* w = Ventana_Abierta(nombre);
    if (!w) {
        w = crear();
        if (!w) return nullptr;
        w->setObjectName(nombre);
        abiertas().insert(nombre, w);
    }
    Mostrar_Hija(w);
    return w;
}

void Cerrar_Ventana(QWidget* ventana) {
    if (!ventana) return;
    // Forget it at once: the window is deleted only when control returns to
    // the event loop, and nothing may find it open until then.
    for (auto it = abiertas().begin(); it != abiertas().end();) {
        if (it->data() == ventana)
            it = abiertas().erase(it);
        else
            ++it;
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(ventana->parentWidget())) {
        sub->close();
        return;
    }
    ventana->close();
    if (!ventana->testAttribute(Qt::WA_DeleteOnClose)) ventana->deleteLater();
}

}  // namespace proy
