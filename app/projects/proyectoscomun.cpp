#include "proyectoscomun.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "Mensajes.h"
#include "TextFold.h"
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

    // A row is one line: a stored tab or line break is drawn as a space, as
    // the name box takes them.
    QString displayText(const QVariant& value, const QLocale& locale) const override {
        return value.typeId() == QMetaType::QString ? One_Line(value.toString())
                                                    : QStyledItemDelegate::displayText(value, locale);
    }

    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        QSize tamano = QStyledItemDelegate::sizeHint(opcion, indice);
        tamano.rheight() += roomForAccents(opcion.font);
        return tamano;
    }

protected:
    int roomForAccents(const QFont& fuente) const {
        auto it = holguras_.constFind(fuente);
        if (it == holguras_.constEnd()) {
            const QFontMetrics fm(fuente);
            const int sobresale = -fm.tightBoundingRect(QStringLiteral("ÁÉÍÓÚÑŹ")).top() - fm.ascent();
            it = holguras_.insert(fuente, 2 * std::max(2, sobresale + 2));
        }
        return *it;
    }

private:
    mutable QHash<QFont, int> holguras_;
};

// The sizes the calculation lists' rows give their texts, kept for every
// calculation list of the program while it runs: each distinct text a row
// shows is laid out once per font (plain and bold rows are two fonts), in
// the first list that shows it, as its row draws it (the style's item size,
// as the item delegate asks for it), and every list then reads its size
// here. A change of a list's font keeps only the sizes in its fonts now; a
// change of its style drops every size (an application font or style change
// sends the change to every list).
//
// A text longer than kLaidOutWhole UTF-16 code units (a name of a megabyte
// stored by SQL, say) is laid out only as far as shows that it is wider than
// its list, which no column of the list is wider than: growing prefixes of
// it, each twice as long as the one before, until one is wider than the list
// or the text ends. Such a text is drawn as that prefix, which shows what the
// whole text shows in any column narrower than the prefix: the part that
// fits, elided. Where the list is made wider than the prefix, the text is
// laid out again.
class TextSizes {
public:
    struct Size {
        QSize size;               // as the style gives an item showing the text laid out
        qsizetype codeUnits = 0;  // how much of the text was laid out (UTF-16 code units): all of it, or a prefix
    };

    using Texts = QHash<QString, Size>;

    // The sizes kept in `font`. They stay where they are until keepOnly() or
    // forget() drops them.
    static Texts& in(const QFont& font) {
        for (auto& [f, texts] : fonts())
            if (f == font) return *texts;
        return *fonts().emplace_back(font, std::make_unique<Texts>()).second;
    }

    // The size kept in `known` of `text` that gives its width in a list
    // `listWidth` pixels wide; null when it has to be measured.
    static const Size* kept(const Texts& known, const QString& text, int listWidth) {
        const auto it = known.constFind(text);
        return it != known.constEnd() && (it->codeUnits == text.size() || it->size.width() > listWidth) ? &*it
                                                                                                        : nullptr;
    }

    // The size of the text `option` shows in its font and its list, measured
    // as above where it has not been yet.
    static Size of(const QStyleOptionViewItem& option) {
        Texts& known = in(option.font);
        const int listWidth = option.widget ? option.widget->width() : 0;
        if (const Size* s = kept(known, option.text, listWidth)) return *s;
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        QStyleOptionViewItem part = option;
        Size s;
        for (qsizetype n = kLaidOutWhole;; n *= 2) {
            s.codeUnits = std::min(n, option.text.size());
            part.text = option.text.left(s.codeUnits);
            s.size = style->sizeFromContents(QStyle::CT_ItemViewItem, &part, QSize(), option.widget);
            if (s.codeUnits == option.text.size() || s.size.width() > listWidth) break;
        }
        known.insert(option.text, s);
        return s;
    }

    // Drops the sizes kept in other fonts than `keep`.
    static void keepOnly(std::initializer_list<QFont> keep) {
        std::erase_if(fonts(),
                      [&](const auto& f) { return std::find(keep.begin(), keep.end(), f.first) == keep.end(); });
    }
    // Drops every size kept.
    static void forget() { fonts().clear(); }

    // Texts of this many UTF-16 code units or fewer are laid out whole.
    static constexpr qsizetype kLaidOutWhole = 256;

private:
    // The sizes kept in each font met (few: a list's font and its bold one).
    static std::vector<std::pair<QFont, std::unique_ptr<Texts>>>& fonts() {
        static std::vector<std::pair<QFont, std::unique_ptr<Texts>>> f;
        return f;
    }
};

// The rows of the calculation lists: each text on one line, a stored tab or
// line break drawn as a space (as the name box takes them), its size read
// from what TextSizes keeps (measured there the first time), with room for
// the accents of capitals; a text longer than TextSizes::kLaidOutWhole drawn
// as the prefix measured.
class CalculationDelegate : public FilaConAcentos {
public:
    using FilaConAcentos::FilaConAcentos;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem row = option;
        QStyledItemDelegate::initStyleOption(&row, index);
        QSize size = TextSizes::of(row).size;
        size.rheight() += roomForAccents(row.font);
        return size;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->text.size() > TextSizes::kLaidOutWhole) option->text.truncate(TextSizes::of(*option).codeUnits);
    }
};

// The widths that show each column's heading and the texts of every row
// whole, as the list's rows draw them, found at each filling of the list
// (again when its font or style changes, and when it is made wider than a
// text that ended the measuring) from the sizes TextSizes keeps: only a text
// no calculation list has shown before in its font is laid out.
// "Tipo" and "Fecha" are given their widths here; "Tensión" is sized again
// by Ajustar_Columnas whenever the list's visible part changes size (the
// list resized, or a scroll bar shown or hidden).
class ColumnWidths : public QObject {
public:
    explicit ColumnWidths(QTreeView* lista) : QObject(lista), list_(lista) {
        lista->installEventFilter(this);
        lista->viewport()->installEventFilter(this);
    }

    int content(int columna) const { return content_[static_cast<size_t>(columna)]; }

    void measure() {
        list_->ensurePolished();
        measuredIn_ = list_->width();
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
            if (e->type() == QEvent::FontChange) TextSizes::keepOnly({list_->font(), boldFont()});
            if (e->type() == QEvent::StyleChange) TextSizes::forget();
            if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange ||
                (e->type() == QEvent::Resize && roomForTextsUnmeasured())) {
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
    // delegate gives it: the width kept for each row's text, as the
    // delegate shows it, in the row's font (plain or bold); the delegate
    // asked for a text not kept. Once a text is wider than the list, which
    // no column is wider than, the texts left are not laid out for it.
    int widestText(const CalculationListModel& m, int column) const {
        const TextSizes::Texts* known[2] = {&TextSizes::in(list_->font()), &TextSizes::in(boldFont())};
        const auto* row = qobject_cast<const QStyledItemDelegate*>(list_->itemDelegate());
        const QLocale locale = list_->locale();
        const std::vector<CalculoFila>& rows = m.rows();
        int width = 0;
        for (size_t i = 0; i < rows.size() && width <= measuredIn_; ++i) {
            const CalculoFila& r = rows[i];
            const TextSizes::Size* kept =
                row ? TextSizes::kept(*known[r.grabado > 0 ? 1 : 0], row->displayText(columnText(r, column), locale),
                                      measuredIn_)
                    : nullptr;
            width = std::max(width, kept ? kept->size.width()
                                         : list_->sizeHintForIndex(m.index(static_cast<int>(i), column)).width());
        }
        return width;
    }

    // Whether the list is now wider than a text that ended the measuring
    // of a column: other texts, or the rest of that one, may then show.
    bool roomForTextsUnmeasured() const {
        return std::any_of(content_.begin(), content_.end(),
                           [this](int width) { return width > measuredIn_ && width <= list_->width(); });
    }

    // The font of a row with saved values.
    QFont boldFont() const { return negrita().resolve(list_->font()); }

    QTreeView* list_;
    std::array<int, kColumns> content_{};
    // The list's width when its columns were measured.
    int measuredIn_ = 0;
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

QString One_Line(const QString& text) {
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return tdb::breaksLine(c.unicode()); })) return text;
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        line += tdb::breaksLine(c.unicode()) ? QChar(u' ') : c;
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
    lista->setItemDelegate(new CalculationDelegate(lista));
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
