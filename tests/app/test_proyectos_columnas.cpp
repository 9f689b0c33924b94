// The calculation list of the project windows: at the size the program shows
// each window, every column is whole beside realistic calculation names and
// nothing is left to scroll sideways; where the list is short of room the
// level column gives way first, then the name, never the date.
#include <QAbstractItemDelegate>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTreeView>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "botonimagen.h"
#include "frmbtproyectoscalculos.h"
#include "frmmtproyectoscalculos.h"
#include "frmproyectoscalculos.h"
#include "mdimoltrentarvix2.h"
#include "proyectoscomun.h"
#include "test_projects_comun.h"

namespace {

const QString kBomba = QStringLiteral("M1 Bomba 37 kW arranque directo");

// The width a column needs to show every row's text whole, as the list's
// item drawing measures it (the text in the row's font and the margins).
int Ancho_Columna(const QTreeView* lista, int columna) {
    const QAbstractItemView* vista = lista;
    return vista->sizeHintForColumn(columna);
}

// Every row's type, level and date whole, and inside the visible part of the
// list; nothing to scroll sideways.
void Columnas_Enteras(const QTreeView* lista) {
    const QHeaderView* h = lista->header();
    ASSERT_GT(testsupport::Cantidad_Filas(lista), 0);
    EXPECT_EQ(lista->horizontalScrollBar()->maximum(), 0);
    for (int c : {1, 2, 3}) {
        SCOPED_TRACE(c);
        EXPECT_GE(h->sectionViewportPosition(c), 0);
        EXPECT_LE(h->sectionViewportPosition(c) + h->sectionSize(c), lista->viewport()->width());
        EXPECT_GE(h->sectionSize(c), Ancho_Columna(lista, c));
    }
}

// A row's cell of a column as the list draws it, `ancho` pixels wide: the
// cell's delegate (or `delegate`) paints it as the list paints its rows (the
// row's font, the list's eliding, no selection or focus), left to right from
// x = 0.
QImage Draw_Cell(const QAbstractItemView* lista, const QModelIndex& celda, int ancho,
                 const QAbstractItemDelegate* delegate = nullptr) {
    const int alto = lista->sizeHintForIndex(celda).height();
    QImage imagen(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::white);
    QStyleOptionViewItem opcion;
    opcion.initFrom(lista);
    opcion.state = QStyle::State_Enabled | QStyle::State_Active;
    opcion.font = lista->font();
    opcion.fontMetrics = QFontMetrics(opcion.font);
    opcion.textElideMode = lista->textElideMode();
    opcion.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    opcion.rect = QRect(0, 0, ancho, alto);
    opcion.widget = lista;
    QPainter pintor(&imagen);
    (delegate ? delegate : lista->itemDelegateForIndex(celda))->paint(&pintor, opcion, celda);
    return imagen;
}

// Whether a row's text is shown whole in a column: the column is as wide as
// the row's delegate asks for it, and the cell drawn at the column's width
// shows what it shows with all the room it could want.
::testing::AssertionResult Shown_Whole(const QTreeView* lista, int fila, int columna) {
    const QModelIndex celda = lista->model()->index(fila, columna);
    const QString texto = celda.data().toString();
    const int ancho = lista->columnWidth(columna);
    const int pide = lista->sizeHintForIndex(celda).width();
    if (ancho < pide)
        return ::testing::AssertionFailure()
               << '"' << texto.toStdString() << "\" in a column " << ancho << " pixels wide; its row asks for " << pide;
    const QImage holgada =
        Draw_Cell(lista, celda, std::max(ancho, pide) + 400).copy(0, 0, ancho, lista->sizeHintForIndex(celda).height());
    if (Draw_Cell(lista, celda, ancho) != holgada)
        return ::testing::AssertionFailure()
               << '"' << texto.toStdString() << "\" drawn otherwise at " << ancho << " pixels than with room to spare";
    return ::testing::AssertionSuccess();
}

// A style that records each text it lays out to give an item's size (with
// whether its font is bold) and the text of each item it draws, and that
// can widen the margin on either side of an item's text.
class RecordingStyle : public QProxyStyle {
public:
    explicit RecordingStyle(int extraMargin = 0) : extraMargin_(extraMargin) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (item && type == CT_ItemViewItem) laidOut.emplace_back(item->text, item->font.bold());
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (item && element == CE_ItemViewItem) drawn << item->text;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return QProxyStyle::pixelMetric(metric, option, widget) + (metric == PM_FocusFrameHMargin ? extraMargin_ : 0);
    }

    mutable std::vector<std::pair<QString, bool>> laidOut;
    mutable QStringList drawn;

private:
    int extraMargin_;
};

// Gives a list a style while it lasts; the list then takes the
// application's style again.
class StyleFor {
public:
    StyleFor(QWidget* list, QStyle* style) : list_(list) { list->setStyle(style); }
    ~StyleFor() {
        if (list_) list_->setStyle(nullptr);
    }
    StyleFor(const StyleFor&) = delete;
    StyleFor& operator=(const StyleFor&) = delete;

private:
    QPointer<QWidget> list_;
};

// How many times each text (and whether bold) was laid out.
using TextCount = std::map<std::pair<QString, bool>, int>;

TextCount Count(const std::vector<std::pair<QString, bool>>& texts) {
    TextCount n;
    for (const auto& t : texts) ++n[t];
    return n;
}

// Every text a list shows in its cells, each once, with whether its row is
// bold.
TextCount Shown(const QTreeView* list) {
    TextCount n;
    const QAbstractItemModel* m = list->model();
    for (int row = 0; row < m->rowCount(); ++row)
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex cell = m->index(row, c);
            n[{cell.data().toString(), cell.data(Qt::FontRole).value<QFont>().bold()}] = 1;
        }
    return n;
}

// A calculation name, and whether it has saved values (its row bold).
struct Name {
    QString text;
    bool saved = false;
};

// Two names of one project, the wider drawn wider than the list's share
// leaves the name column, although the letters' advances, added up, say
// otherwise or say nothing: kerning narrows a line of capitals, a stored tab
// or line break is drawn as a space, and the letters past the Latin ones
// (dashes, curly quotes, other scripts) have advances and pairs of their
// own, each such name a few pixels wider than the Latin name beside it; and
// names whose letters are shaped with their neighbours (a combining accent,
// an emoji, a soft hyphen, Arabic) or that hold a line break beside a wider
// plain name.
struct NamePair {
    const char* label;
    Name first;
    Name second;
};

const std::vector<NamePair>& Name_Pairs() {
    static const QString avav = QStringLiteral("AVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAV");
    static const QString wwww = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWÑ");
    static const std::vector<NamePair> pares = {
        {"kerned capitals beside wide ones", {avav}, {wwww}},
        {"the same, both with saved values", {avav, true}, {wwww, true}},
        {"bold kerned capitals beside plain wide ones", {avav, true}, {QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWÑ")}},
        {"tabs", {QStringLiteral("Alimentador principal TS1")}, {QStringLiteral("Ramal\t\t\tNorte")}},
        {"line breaks",
         {QStringLiteral("Tablero B\nnave de bombeo\r\nNorte")},
         {QStringLiteral("Alimentador principal TS1")}},
        {"tabs and a line break, bold",
         {QStringLiteral("Nave\t\t\tNorte\nsector B"), true},
         {QStringLiteral("Tomacorrientes planta baja del sector B")}},
        {"wide and narrow letters",
         {QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMM")},
         {QStringLiteral("illlllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllli")}},
        {"dashes and curly quotes",
         {QStringLiteral("“Tablero” TS1 – circuito 12 — nave Norte"), true},
         {QStringLiteral("Tomacorrientes planta baja del sector B"), true}},
        {"Greek",
         {QStringLiteral("ΩΜΈΓΑ ΦΩΤΙΣΜΌΣ ΑΥΛΉΣ ΚΑΙ ΑΠΟΘΉΚΗΣ")},
         {QStringLiteral("Circuito de alumbrado exterior del sector")}},
        {"Cyrillic",
         {QStringLiteral("ОСВЕЩЕНИЕ СКЛАДА И ДВОРА, СЕВЕР")},
         {QStringLiteral("Tomacorrientes planta baja del sector B")}},
        {"Arabic",
         {QStringLiteral("مضخة المياه الرئيسية للمبنى الشمالي الجديد")},
         {QStringLiteral("Alimentador principal del tablero TS1")}},
        {"Chinese",
         {QStringLiteral("第二工場照明回路配電盤北側二階非常用照明設")},
         {QStringLiteral("Circuito de alumbrado exterior del sector")}},
        {"a combining accent beside a wider plain name",
         {QStringLiteral("Iluminacio\u0301n del sector B")},
         {QStringLiteral("Alimentador principal del sector Norte")}},
        {"an emoji beside a wider plain name",
         {QStringLiteral("Bomba de agua \U0001F4A7 sector B")},
         {QStringLiteral("Tomacorrientes planta baja del sector B")}},
        {"a soft hyphen beside a wider plain name",
         {QStringLiteral("Ilumi\u00ADnación exterior sector B"), true},
         {QStringLiteral("Tomacorrientes planta baja del sector B"), true}},
        {"Arabic beside a wider plain name",
         {QStringLiteral("مضخة المياه الرئيسية")},
         {QStringLiteral("Alimentador principal del tablero TS1")}},
        {"a line break beside a wider plain name",
         {QStringLiteral("Tablero\nsector B")},
         {QStringLiteral("Alimentador principal del sector Norte")}},
    };
    return pares;
}

class Columnas : public pt::Almacen {
protected:
    void SetUp() override {
        pt::Almacen::SetUp();
        // The windows open inside the main window, at their own size.
        mdi_ = new MdiMoltrenTarvix2();
        mdi_->resize(1366, 768);
        mdi_->show();
    }
    void CerrarVentanas() override {
        delete FrmProyectosCalculos::Abierta();
        delete FrmBTProyectosCalculos::Abierta();
        delete FrmMTProyectosCalculos::Abierta();
        delete mdi_.data();
    }

    // A project whose calculations have realistic names; the pump has saved
    // values, so its row is bold.
    void Proyecto_Planta(const char* tension) {
        const int p = NuevoProyecto("Planta de bombeo Norte");
        const int bomba = NuevoCalculo(p, kBomba.toStdString(), "Completo", tension);
        NuevoCalculo(p, "Alimentador TS1", " ", tension);
        Guardar_Filas(bomba, {{"frmBTPantalla03", "Option1", "1"}});
        Sql("UPDATE CalculosPorProyecto SET cal_Fecha = '14/12/2026'");
    }

    static QTreeView* Lista(QWidget* w) { return w->findChild<QTreeView*>(QStringLiteral("lvwCalculos")); }

    static QString Project_Of_Pair(int i) { return QStringLiteral("Par %1").arg(i + 1, 2, 10, QLatin1Char('0')); }

    // One project per pair of names, holding its two calculations (names
    // with tabs and line breaks bound as they are into the store's rows).
    void Store_Name_Pairs() {
        for (size_t i = 0; i < Name_Pairs().size(); ++i) {
            const int p = NuevoProyecto(Project_Of_Pair(static_cast<int>(i)).toStdString());
            for (const Name& n : {Name_Pairs()[i].first, Name_Pairs()[i].second}) {
                const int c = NuevoCalculo(p, n.text.toStdString());
                if (n.saved) Guardar_Filas(c, {{"frmBTPantalla03", "Option1", "1"}});
            }
        }
    }

    // The width the columns of a list need to show every row's text and
    // their headings whole.
    static int Width_Needed(const QTreeView* lista) {
        int total = 0;
        for (int c = 0; c < 4; ++c) {
            int ancho = lista->header()->sectionSizeHint(c);
            if (c == 1 || c == 3) ancho = std::max(ancho, lista->header()->minimumSectionSize());
            for (int f = 0; f < testsupport::Cantidad_Filas(lista); ++f)
                ancho = std::max(ancho, lista->sizeHintForIndex(lista->model()->index(f, c)).width());
            total += ancho;
        }
        return total;
    }

    // In a project window, each pair's project picked in turn: every text of
    // its two rows is whole in the list of calculations, which has room for
    // them.
    void Expect_Pairs_Whole(QWidget* ventana) {
        QAbstractItemView* proyectos = testsupport::Lista_Proyectos(ventana);
        QTreeView* lista = Lista(ventana);
        ASSERT_NE(proyectos, nullptr);
        ASSERT_NE(lista, nullptr);
        for (size_t i = 0; i < Name_Pairs().size(); ++i) {
            SCOPED_TRACE(Name_Pairs()[i].label);
            ASSERT_TRUE(testsupport::Elegir(proyectos, Project_Of_Pair(static_cast<int>(i))));
            QCoreApplication::processEvents();
            ASSERT_EQ(testsupport::Cantidad_Filas(lista), 2);
            ASSERT_LE(Width_Needed(lista), lista->viewport()->width()) << "the list has no room for the pair";
            for (int fila = 0; fila < 2; ++fila)
                for (int c = 0; c < 4; ++c) EXPECT_TRUE(Shown_Whole(lista, fila, c)) << "column " << c;
        }
    }

    // The level's save window as it opens, and after the calculation in
    // progress is saved over "Alimentador TS1" (its row then bold, with
    // today's date and the level's words).
    void Guardar_Y_Mirar(proy::Nivel nivel) {
        const bool bt = nivel == proy::Nivel::BT;
        Proyecto_Planta(bt ? "baja" : "media");
        bt ? pt::Llenar_Estado_BT() : pt::Llenar_Estado_MT();
        QPointer<proy::VentanaGuardar> w;
        if (bt)
            w = FrmBTProyectosCalculos::Mostrar();
        else
            w = FrmMTProyectosCalculos::Mostrar();
        ASSERT_FALSE(w.isNull());
        QCoreApplication::processEvents();
        QTreeView* lista = Lista(w);
        ASSERT_NE(lista, nullptr);
        ASSERT_EQ(testsupport::Cantidad_Filas(lista), 2);
        Columnas_Enteras(lista);
        EXPECT_GE(lista->columnWidth(0), Ancho_Columna(lista, 0)) << "names elided";

        ASSERT_TRUE(testsupport::Elegir(lista, QStringLiteral("Alimentador TS1")));
        w->findChild<BotonImagen*>(QStringLiteral("imgGuardar"))->click();
        ASSERT_FALSE(g.textos().isEmpty());
        ASSERT_EQ(g.textos().last(), QStringLiteral("El cálculo fue guardado correctamente."));
        QCoreApplication::processEvents();
        const int guardada = testsupport::Fila_Con(lista, QStringLiteral("Alimentador TS1"));
        ASSERT_GE(guardada, 0);
        EXPECT_EQ(testsupport::Textos_Filas(lista).count(QStringLiteral("Alimentador TS1")), 1);
        EXPECT_TRUE(testsupport::Resaltada(lista, guardada));
        Columnas_Enteras(lista);
        EXPECT_GE(lista->columnWidth(0), Ancho_Columna(lista, 0)) << "names elided";
    }

    QPointer<MdiMoltrenTarvix2> mdi_;
};

TEST_F(Columnas, TheBrowserShowsNamesAndDatesWhole) {
    Proyecto_Planta("baja");
    QPointer<FrmProyectosCalculos> w = FrmProyectosCalculos::Mostrar();
    ASSERT_FALSE(w.isNull());
    testsupport::Elegir_Fila(testsupport::Lista_Proyectos(w), 0);
    QCoreApplication::processEvents();
    auto* lista = w->findChild<QTreeView*>(QStringLiteral("lvwCalculos"));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(testsupport::Cantidad_Filas(lista), 2);
    Columnas_Enteras(lista);
    EXPECT_GE(lista->columnWidth(0), Ancho_Columna(lista, 0)) << "names elided";
    // Rows of one height, laid out without measuring each; a project name
    // too long for its list shows whole as the row's tip.
    auto* proyectos = w->findChild<QListView*>(QStringLiteral("lstProyectos"));
    ASSERT_NE(proyectos, nullptr);
    EXPECT_TRUE(proyectos->uniformItemSizes());
    EXPECT_TRUE(lista->uniformRowHeights());
    EXPECT_EQ(proyectos->model()->index(0, 0).data(Qt::ToolTipRole).toString(),
              QStringLiteral("Planta de bombeo Norte"));
}

TEST_F(Columnas, TheLowVoltageSaveWindowShowsEveryColumnWholeAfterASave) {
    Guardar_Y_Mirar(proy::Nivel::BT);
}

TEST_F(Columnas, TheMediumVoltageSaveWindowShowsEveryColumnWholeAfterASave) {
    Guardar_Y_Mirar(proy::Nivel::MT);
}

// Every name the list has room for is whole, whatever its letters, in the
// browser and in a save window: pairs of names side by side, each in a
// project of its own.
TEST_F(Columnas, TheBrowserShowsEveryNameWholeWhateverItsLetters) {
    Store_Name_Pairs();
    QPointer<FrmProyectosCalculos> w = FrmProyectosCalculos::Mostrar();
    ASSERT_FALSE(w.isNull());
    QCoreApplication::processEvents();
    Expect_Pairs_Whole(w);
}

TEST_F(Columnas, TheSaveWindowShowsEveryNameWholeWhateverItsLetters) {
    Store_Name_Pairs();
    pt::Llenar_Estado_BT();
    QPointer<proy::VentanaGuardar> w = FrmBTProyectosCalculos::Mostrar();
    ASSERT_FALSE(w.isNull());
    QCoreApplication::processEvents();
    Expect_Pairs_Whole(w);
}

TEST_F(Columnas, ShortOfRoomTheLevelGivesWayFirstThenTheName) {
    // One list alone, as wide as each case asks. With room to spare the level
    // column keeps its share of the list (0.3375 of its width with up to 21
    // rows); with less, it narrows down to its own texts so the name stays
    // whole; with less again the name is cut, never the other columns.
    QTreeView lista;
    proy::Preparar_Lista_Calculos(&lista);
    proy::Llenar_Lista_Calculos(&lista, {{kBomba, "Completo", "Baja", "14/12/2026", 1},
                                         {QStringLiteral("Alimentador TS1"), " ", "baja", "14/12/2026", 0}});
    lista.setMinimumWidth(0);  // narrower than the windows ever make it
    lista.show();
    struct Caso {
        int ancho;
        bool parte;         // the level column keeps its share
        bool nombreEntero;  // the name is whole
    };
    for (const Caso c : {Caso{900, true, true}, Caso{520, false, true}, Caso{340, false, false}}) {
        SCOPED_TRACE(c.ancho);
        lista.resize(c.ancho, 200);
        QCoreApplication::processEvents();
        Columnas_Enteras(&lista);
        if (c.parte)
            EXPECT_EQ(lista.columnWidth(2), static_cast<int>(0.3375 * lista.width()));
        else
            EXPECT_LT(lista.columnWidth(2), static_cast<int>(0.3375 * lista.width()));
        if (c.nombreEntero)
            EXPECT_GE(lista.columnWidth(0), Ancho_Columna(&lista, 0));
        else
            EXPECT_LT(lista.columnWidth(0), Ancho_Columna(&lista, 0));
        // The columns fill the visible part exactly.
        int total = 0;
        for (int col = 0; col < 4; ++col) total += lista.columnWidth(col);
        EXPECT_EQ(total, lista.viewport()->width());
    }
}

// A project of many calculations: "Tipo" and "Fecha" are as wide as their
// widest texts wherever those rows stand in the list, also far below the
// rows in view (here the last of 1 200, the only one "Simplificado" and the
// only one bold), and "Tensión" gives way so that the longest name, there
// too, is whole. Filled again with short texts only, the columns narrow
// back to them.
TEST_F(Columnas, ColumnsFitTheWidestTextOfEveryRow) {
    QTreeView lista;
    proy::Preparar_Lista_Calculos(&lista);
    lista.resize(lista.minimumWidth(), 300);
    lista.show();
    const QString largo = QStringLiteral("Tomacorrientes planta baja 1199");
    auto llenar = [&](int filas, bool ultimaDistinta) {
        std::vector<proy::CalculoFila> v;
        for (int i = 0; i < filas; ++i)
            v.push_back({QStringLiteral("Circuito %1").arg(i, 4, 10, QLatin1Char('0')), "Completo", "Baja",
                         "01/02/2023", 0, i + 1});
        if (ultimaDistinta) v.back() = {largo, "Simplificado", "baja", "28/12/2023", 1, filas};
        proy::Llenar_Lista_Calculos(&lista, std::move(v));
        QCoreApplication::processEvents();
    };
    // Every row's text of a column, in the row's font, whole in its section.
    auto cabe = [&](int fila, int columna) {
        const QModelIndex i = lista.model()->index(fila, columna);
        QFont fuente = lista.font();
        if (i.data(Qt::FontRole).isValid()) fuente = i.data(Qt::FontRole).value<QFont>().resolve(lista.font());
        const QFontMetrics fm(fuente);
        return fm.horizontalAdvance(i.data().toString()) < lista.columnWidth(columna) &&
               lista.sizeHintForIndex(i).width() <= lista.columnWidth(columna);
    };

    llenar(1200, true);
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(cabe(1199, c));
        EXPECT_TRUE(cabe(0, c));
    }
    // As wide as the widest text, not wider: the last row's type and date.
    EXPECT_EQ(lista.columnWidth(1), lista.sizeHintForIndex(lista.model()->index(1199, 1)).width());
    EXPECT_EQ(lista.columnWidth(3), lista.sizeHintForIndex(lista.model()->index(1199, 3)).width());
    int total = 0;
    for (int c = 0; c < 4; ++c) total += lista.columnWidth(c);
    EXPECT_EQ(total, lista.viewport()->width());

    const int tipoLargo = lista.columnWidth(1);
    const int fechaLarga = lista.columnWidth(3);
    llenar(30, false);
    EXPECT_LT(lista.columnWidth(1), tipoLargo);
    EXPECT_LT(lista.columnWidth(3), fechaLarga);
    for (int c : {1, 3})
        EXPECT_EQ(lista.columnWidth(c),
                  std::max({lista.header()->minimumSectionSize(), lista.header()->sectionSizeHint(c),
                            lista.sizeHintForIndex(lista.model()->index(29, c)).width()}))
            << c;
    EXPECT_EQ(lista.columnWidth(2), static_cast<int>(0.2855 * lista.width()));
}

// The lists over their models: each calculation column as stored, one with
// saved values bold navy in every column, the whole name as its tip, the
// identifier kept; each project name, whole as its tip, with its
// identifier. Rows of one height, so that the lists are laid out without
// measuring every row.
TEST_F(Columnas, TheListsShowTheRowsAsStored) {
    QTreeView calculos;
    proy::Preparar_Lista_Calculos(&calculos);
    proy::Llenar_Lista_Calculos(&calculos, {{kBomba, "Completo", "Baja", "14/12/2026", 3, 7},
                                            {QStringLiteral("Alimentador TS1"), " ", "baja", "15/12/2026", 0, 9}});
    const QAbstractItemModel* m = calculos.model();
    QStringList titulos;
    for (int c = 0; c < m->columnCount(); ++c) titulos << m->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{"Nombre", "Tipo", "Tensión", "Fecha"}));
    auto fila = [&](int f) {
        QStringList celdas;
        for (int c = 0; c < m->columnCount(); ++c) celdas << m->index(f, c).data().toString();
        return celdas;
    };
    EXPECT_EQ(fila(0), (QStringList{kBomba, "Completo", "Baja", "14/12/2026"}));
    EXPECT_EQ(fila(1), (QStringList{"Alimentador TS1", " ", "baja", "15/12/2026"}));
    for (int c = 0; c < 4; ++c) {
        EXPECT_TRUE(m->index(0, c).data(Qt::FontRole).value<QFont>().bold()) << c;
        EXPECT_EQ(m->index(0, c).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 128)) << c;
        EXPECT_FALSE(m->index(1, c).data(Qt::FontRole).isValid()) << c;
    }
    EXPECT_TRUE(testsupport::Resaltada(&calculos, 0));
    EXPECT_FALSE(testsupport::Resaltada(&calculos, 1));
    EXPECT_EQ(m->index(0, 0).data(Qt::ToolTipRole).toString(), kBomba);
    EXPECT_EQ(proy::Id_Of_Row(&calculos, 1), 9);
    EXPECT_EQ(proy::Id_Of_Row(&calculos, 2), 0);
    EXPECT_EQ(proy::Name_Of_Row(&calculos, 1), QStringLiteral("Alimentador TS1"));
    EXPECT_EQ(proy::Row_With_Id(&calculos, 9), 1);
    EXPECT_EQ(proy::Row_With_Id(&calculos, 8), -1);
    EXPECT_EQ(proy::Row_Named(&calculos, QStringLiteral("Alimentador TS1")), 1);
    EXPECT_EQ(proy::Row_Named(&calculos, QStringLiteral("Alimentador")), -1);
    EXPECT_TRUE(calculos.uniformRowHeights());

    QListView proyectos;
    proy::Preparar_Lista_Proyectos(&proyectos);
    const QString largo = QStringLiteral("Planta de bombeo Norte, ampliación de la sala de tableros");
    proy::Llenar_Lista_Proyectos(&proyectos, {{4, largo}, {2, QStringLiteral("Obra")}, {7, QStringLiteral("Obra")}});
    EXPECT_EQ(testsupport::Textos_Filas(&proyectos), (QStringList{largo, "Obra", "Obra"}));
    EXPECT_EQ(proyectos.model()->index(0, 0).data(Qt::ToolTipRole).toString(), largo);
    EXPECT_EQ(proy::Id_Of_Row(&proyectos, 1), 2);
    EXPECT_EQ(proy::Id_Of_Row(&proyectos, -1), 0);
    EXPECT_EQ(proy::Name_Of_Row(&proyectos, 0), largo);
    EXPECT_EQ(proy::Name_Of_Row(&proyectos, 3), QString());
    // Searched by identifier or by name, the first row that has it.
    EXPECT_EQ(proy::Row_With_Id(&proyectos, 4), 0);
    EXPECT_EQ(proy::Row_With_Id(&proyectos, 7), 2);
    EXPECT_EQ(proy::Row_With_Id(&proyectos, 3), -1);
    EXPECT_EQ(proy::Row_With_Id(&proyectos, 0), -1);
    EXPECT_EQ(proy::Row_Named(&proyectos, QStringLiteral("Obra")), 1);
    EXPECT_TRUE(proyectos.uniformItemSizes());
}

// Each text a calculation list shows is laid out once while the program
// runs: a list filled again, or another list (the browser after a save
// window) filled with texts met before, lays out none of them. A change of a
// list's font drops what was kept in other fonts, a change of its style
// every size kept, and the columns then fit the texts as the list now draws
// them.
TEST_F(Columnas, EachTextIsLaidOutOnceForEveryList) {
    Proyecto_Planta("baja");
    const QString plant = QStringLiteral("Planta de bombeo Norte");
    const QString south = QStringLiteral("Obra Sur");
    NuevoCalculo(NuevoProyecto(south.toStdString()), "Tablero seccional Sur", "Simplificado", "baja");
    pt::Llenar_Estado_BT();
    QPointer<proy::VentanaGuardar> save = FrmBTProyectosCalculos::Mostrar();
    QPointer<FrmProyectosCalculos> browser = FrmProyectosCalculos::Mostrar();
    ASSERT_FALSE(save.isNull());
    ASSERT_FALSE(browser.isNull());
    QTreeView* saveList = Lista(save);
    QTreeView* browserList = Lista(browser);
    ASSERT_NE(saveList, nullptr);
    ASSERT_NE(browserList, nullptr);
    RecordingStyle style;
    RecordingStyle wider(4);
    // Given the style, each list drops every size kept; what is kept then is
    // what the lists measure after the last of them (the browser, showing no
    // rows) was given it.
    const StyleFor saveStyle(saveList, &style);
    const StyleFor browserStyle(browserList, &style);
    style.laidOut.clear();
    QCoreApplication::processEvents();
    ASSERT_EQ(testsupport::Elegida(testsupport::Lista_Proyectos(save)), south);

    TextCount met;
    for (const auto& text : style.laidOut) met[text] = 1;
    // The texts of the list shown that were not met before, each laid out once.
    auto pick = [&](QWidget* window, QTreeView* list, const QString& project) {
        SCOPED_TRACE(project.toStdString());
        style.laidOut.clear();
        ASSERT_TRUE(testsupport::Elegir(testsupport::Lista_Proyectos(window), project));
        QCoreApplication::processEvents();
        ASSERT_GT(testsupport::Cantidad_Filas(list), 0);
        TextCount unmet;
        for (const auto& [text, times] : Shown(list))
            if (!met.count(text)) unmet[text] = met[text] = 1;
        EXPECT_EQ(Count(style.laidOut), unmet);
    };
    pick(save, saveList, plant);
    pick(save, saveList, south);
    pick(save, saveList, plant);
    pick(browser, browserList, plant);

    // Another font, then the list's own again: each text laid out again in
    // each, and shown whole.
    const QFont font = browserList->font();
    QFont smaller = font;
    smaller.setPointSizeF(font.pointSizeF() * 0.8);
    for (const QFont& f : {smaller, font}) {
        SCOPED_TRACE(f.pointSizeF());
        style.laidOut.clear();
        browserList->setFont(f);
        QCoreApplication::processEvents();
        EXPECT_EQ(Count(style.laidOut), Shown(browserList));
        for (int row = 0; row < testsupport::Cantidad_Filas(browserList); ++row)
            for (int c = 0; c < 4; ++c) EXPECT_TRUE(Shown_Whole(browserList, row, c)) << "column " << c;
    }

    // Wider margins about each text: every text is laid out again, and
    // shown whole.
    const StyleFor widerStyle(browserList, &wider);
    QCoreApplication::processEvents();
    EXPECT_EQ(Count(wider.laidOut), Shown(browserList));
    for (int row = 0; row < testsupport::Cantidad_Filas(browserList); ++row)
        for (int c = 0; c < 4; ++c) EXPECT_TRUE(Shown_Whole(browserList, row, c)) << "column " << c;
}

// A stored tab or line break (in any column) is drawn as one space, each row
// one line, and the column fits the text so drawn; the rows, their names and
// the name's tip stay as stored.
TEST_F(Columnas, AStoredTabOrLineBreakIsShownAsASpace) {
    // Each stored row beside its texts written by hand on one line: each
    // tab or break one space, a CR LF pair one.
    const std::vector<std::pair<proy::CalculoFila, proy::CalculoFila>> cases = {
        {{QStringLiteral("Ramal\t\tNorte"), "Completo\n", "Baja\t", "14/12/2026\r\n", 1, 1},
         {QStringLiteral("Ramal  Norte"), "Completo ", "Baja ", "14/12/2026 ", 1, 2}},
        {{QStringLiteral("Tablero\r\nGeneral 2"), " ", "baja", "15/12/2026", 0, 3},
         {QStringLiteral("Tablero General 2"), " ", "baja", "15/12/2026", 0, 4}},
        {{QStringLiteral("Nave\nNorte\u2028sector\u2029B"), " ", "media", "16/12/2026", 0, 5},
         {QStringLiteral("Nave Norte sector B"), " ", "media", "16/12/2026", 0, 6}},
        {{QStringLiteral("\tBomba\vpozo\f3\n\r"), " ", "media", "16/12/2026", 0, 7},
         {QStringLiteral(" Bomba pozo 3  "), " ", "media", "16/12/2026", 0, 8}},
    };
    std::vector<proy::CalculoFila> rows;
    for (const auto& [stored, oneLine] : cases) rows.insert(rows.end(), {stored, oneLine});
    QTreeView list;
    proy::Preparar_Lista_Calculos(&list);
    proy::Llenar_Lista_Calculos(&list, rows);
    list.resize(900, 300);
    list.show();
    QCoreApplication::processEvents();
    const QAbstractItemModel* m = list.model();
    for (int i = 0; i < static_cast<int>(cases.size()); ++i) {
        const QString& name = cases[static_cast<size_t>(i)].first.nombre;
        SCOPED_TRACE(name.toStdString());
        const int stored = 2 * i;
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE(c);
            const QModelIndex cell = m->index(stored, c);
            const QModelIndex oneLine = m->index(stored + 1, c);
            EXPECT_EQ(list.sizeHintForIndex(cell), list.sizeHintForIndex(oneLine));
            EXPECT_EQ(Draw_Cell(&list, cell, list.columnWidth(c)), Draw_Cell(&list, oneLine, list.columnWidth(c)));
            EXPECT_TRUE(Shown_Whole(&list, stored, c));
        }
        EXPECT_EQ(m->index(stored, 0).data().toString(), name);
        EXPECT_EQ(m->index(stored, 0).data(Qt::ToolTipRole).toString(), name);
        EXPECT_EQ(proy::Name_Of_Row(&list, stored), name);
        EXPECT_EQ(proy::Row_Named(&list, name), stored);
    }

    // The list of projects draws its names on one line too.
    QListView projects;
    proy::Preparar_Lista_Proyectos(&projects);
    const QString storedProject = QStringLiteral("Obra\r\nNorte\tB\n");
    proy::Llenar_Lista_Proyectos(&projects, {{1, storedProject}, {2, QStringLiteral("Obra Norte B ")}});
    const QModelIndex project = projects.model()->index(0, 0);
    const QModelIndex oneLineProject = projects.model()->index(1, 0);
    EXPECT_EQ(projects.sizeHintForIndex(project), projects.sizeHintForIndex(oneLineProject));
    EXPECT_EQ(Draw_Cell(&projects, project, 300), Draw_Cell(&projects, oneLineProject, 300));
    EXPECT_EQ(project.data(Qt::ToolTipRole).toString(), storedProject);
    EXPECT_EQ(proy::Name_Of_Row(&projects, 0), storedProject);
}

// The lists order names as they draw them: a stored tab or line break sorts
// as the space shown for it (a CR LF pair as one), in the browser's lists of
// projects and of calculations and in both save windows.
TEST_F(Columnas, AStoredTabOrLineBreakSortsAsTheSpaceShown) {
    const QString nextLine(QChar(0x85)), lineSeparator(QChar::LineSeparator);
    // Stored in this order, as projects and as the calculations of "Obra
    // normal".
    const QStringList stored = {QStringLiteral("Obra") + lineSeparator + QStringLiteral("cinco"),
                                QStringLiteral("Obra normal"),
                                QStringLiteral("Obra\r\ntres"),
                                QStringLiteral("Obra\tcuatro"),
                                QStringLiteral("Obra\ndos"),
                                QStringLiteral("Obra") + nextLine + QStringLiteral("seis"),
                                QStringLiteral("Obra\f\u00c1lamo")};
    // Shown as "Obra cinco", "Obra normal", "Obra tres", "Obra cuatro", "Obra
    // dos", "Obra seis" and "Obra Álamo", and so listed: Álamo beside the A,
    // cinco, cuatro, dos, normal, seis, tres.
    const QStringList listed = {stored[6], stored[0], stored[3], stored[4], stored[1], stored[5], stored[2]};
    int normal = 0;
    for (const QString& name : stored) {
        const int project = NuevoProyecto(name.toStdString());
        if (name == QStringLiteral("Obra normal")) normal = project;
    }
    ASSERT_GT(normal, 0);
    for (const QString& name : stored) NuevoCalculo(normal, name.toStdString());
    pt::Llenar_Estado_BT();
    pt::Llenar_Estado_MT();
    const QPointer<QWidget> windows[] = {FrmProyectosCalculos::Mostrar(), FrmBTProyectosCalculos::Mostrar(),
                                         FrmMTProyectosCalculos::Mostrar()};
    for (const QPointer<QWidget>& w : windows) {
        ASSERT_FALSE(w.isNull());
        SCOPED_TRACE(w->objectName().toStdString());
        QAbstractItemView* projects = testsupport::Lista_Proyectos(w);
        ASSERT_NE(projects, nullptr);
        EXPECT_EQ(testsupport::Textos_Filas(projects), listed);
        ASSERT_TRUE(testsupport::Elegir(projects, QStringLiteral("Obra normal")));
        QCoreApplication::processEvents();
        EXPECT_EQ(testsupport::Textos_Filas(Lista(w)), listed);
    }
}

// A name wider than the list is cut, the other columns whole and in view,
// and its tip gives the whole name. A name of a megabyte is laid out, and
// drawn, only as far as shows that it is wider than the list, which no
// column is wider than: never more UTF-16 code units than twice the list's
// pixels, since each of its letters is wider than a pixel and a longer
// prefix is laid out only while a shorter one fits.
TEST_F(Columnas, ANameWiderThanTheListIsCutWithItsTipWhole) {
    std::string huge;
    while (huge.size() < (1u << 20)) huge += "Tablero seccional ";
    const QString names[] = {
        QStringLiteral("Alimentador principal del tablero general de la nave de bombeo Norte hasta el tablero "
                       "seccional del sector B, planta baja"),
        QString::fromStdString(huge)};
    const int project = NuevoProyecto("Obra larga");
    NuevoCalculo(project, names[0].toStdString(), "Completo", "baja");
    NuevoCalculo(project, huge, " ", "media");
    QPointer<FrmProyectosCalculos> w = FrmProyectosCalculos::Mostrar();
    ASSERT_FALSE(w.isNull());
    QTreeView* list = Lista(w);
    ASSERT_NE(list, nullptr);
    RecordingStyle style;
    const StyleFor withStyle(list, &style);
    ASSERT_TRUE(testsupport::Elegir(testsupport::Lista_Proyectos(w), QStringLiteral("Obra larga")));
    QCoreApplication::processEvents();
    (void)list->grab();
    ASSERT_EQ(testsupport::Cantidad_Filas(list), 2);
    Columnas_Enteras(list);
    for (const QString& name : names) {
        const int row = proy::Row_Named(list, name);
        ASSERT_GE(row, 0);
        EXPECT_FALSE(Shown_Whole(list, row, 0)) << "a name wider than the list";
        EXPECT_EQ(list->model()->index(row, 0).data(Qt::ToolTipRole).toString(), name);
    }
    ASSERT_FALSE(style.laidOut.empty());
    ASSERT_FALSE(style.drawn.isEmpty());
    for (const auto& [text, bold] : style.laidOut) EXPECT_LE(text.size(), 2 * list->width()) << "laid out";
    for (const QString& text : style.drawn) EXPECT_LE(text.size(), 2 * list->width()) << "drawn";
}

// A list made wider than the name that ended the measuring of its names
// measures them again: a name of 100 letters and one of 300, filled into a
// list narrower than either, are whole once the list is made wide enough for
// both.
TEST_F(Columnas, AListMadeWiderShowsTheNamesItNowHasRoomFor) {
    QString text;
    while (text.size() < 300) text += QStringLiteral("Alimentador principal del tablero general de la nave Norte, ");
    const QString names[] = {text.left(100), text.left(300)};
    QTreeView list;
    proy::Preparar_Lista_Calculos(&list);
    list.setMinimumWidth(0);
    list.resize(400, 200);
    list.show();
    QCoreApplication::processEvents();
    proy::Llenar_Lista_Calculos(
        &list, {{names[0], "Completo", "Baja", "14/12/2026", 0, 1}, {names[1], " ", "baja", "15/12/2026", 0, 2}});
    QCoreApplication::processEvents();
    for (int row : {0, 1}) EXPECT_FALSE(Shown_Whole(&list, row, 0)) << "row " << row << " at 400 pixels";
    list.resize(QFontMetrics(list.font()).horizontalAdvance(names[1]) + 600, 200);
    QCoreApplication::processEvents();
    Columnas_Enteras(&list);
    for (int row : {0, 1}) EXPECT_TRUE(Shown_Whole(&list, row, 0)) << "row " << row << " at " << list.width();
}

// Set in the program Run_On_A_Wide_Screen starts.
constexpr char kOnAWideScreen[] = "TARVIX_TEST_ON_A_WIDE_SCREEN";

// Runs the test `test` of this program in a program of its own on one
// screen of 1920 x 1080 (Qt's offscreen platform given a configuration
// file), with kOnAWideScreen set, and expects it to pass.
void Run_On_A_Wide_Screen(const QString& test) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile screen(dir.filePath(QStringLiteral("screen.json")));
    ASSERT_TRUE(screen.open(QIODevice::WriteOnly));
    screen.write(R"({"screens": [{"width": 1920, "height": 1080}]})");
    screen.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screen.fileName());
    environment.insert(QLatin1String(kOnAWideScreen), QStringLiteral("1"));
    environment.remove(QStringLiteral("GTEST_OUTPUT"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
    ASSERT_TRUE(run.waitForFinished(600000)) << "the test did not end";
    const QString output = QString::fromLocal8Bit(run.readAll());
    EXPECT_TRUE(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 &&
                output.contains(QStringLiteral("[  PASSED  ] 1 test.")))
        << output.toStdString();
}

// On a screen of 1920 px, wider than a name of 300 letters, the browser's
// list (as wide as its window makes it) shows the name cut with "…" just as
// the whole name is cut, and its tip gives the whole name. The name is laid
// out, and drawn, only as its first 256 UTF-16 code units, wider than the
// list already. Run in a program of its own on such a screen.
TEST_F(Columnas, OnAWideScreenALongNameIsCutWithItsTipWhole) {
    if (!qEnvironmentVariableIsSet(kOnAWideScreen)) {
        Run_On_A_Wide_Screen(QStringLiteral("Columnas.OnAWideScreenALongNameIsCutWithItsTipWhole"));
        return;
    }
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().width(), 1920) << "the screen given is not used";
    QString name;
    while (name.size() < 300) name += QStringLiteral("Circuito de alumbrado exterior del sector norte, ");
    name.truncate(300);
    const int project = NuevoProyecto("Obra larga");
    NuevoCalculo(project, name.toStdString(), "Completo", "baja");
    NuevoCalculo(project, "Alimentador TS1", " ", "baja");
    QPointer<FrmProyectosCalculos> w = FrmProyectosCalculos::Mostrar();
    ASSERT_FALSE(w.isNull());
    QTreeView* list = Lista(w);
    ASSERT_NE(list, nullptr);
    ASSERT_LT(QFontMetrics(list->font()).horizontalAdvance(name), 1920) << "a name the screen has room for";
    RecordingStyle style;
    const StyleFor withStyle(list, &style);
    ASSERT_TRUE(testsupport::Elegir(testsupport::Lista_Proyectos(w), QStringLiteral("Obra larga")));
    QCoreApplication::processEvents();
    (void)list->grab();
    ASSERT_EQ(testsupport::Cantidad_Filas(list), 2);
    Columnas_Enteras(list);
    const int row = proy::Row_Named(list, name);
    ASSERT_GE(row, 0);
    const QModelIndex cell = list->model()->index(row, 0);
    std::vector<QString> laidOut;
    for (const auto& [text, bold] : style.laidOut)
        if (text.startsWith(name.left(20))) laidOut.push_back(text);
    EXPECT_EQ(laidOut, std::vector<QString>{name.left(256)});
    ASSERT_FALSE(style.drawn.isEmpty());
    for (const QString& text : style.drawn) EXPECT_LE(text.size(), 256) << "drawn";
    EXPECT_FALSE(Shown_Whole(list, row, 0));
    const QStyledItemDelegate whole;
    EXPECT_EQ(Draw_Cell(list, cell, list->columnWidth(0)), Draw_Cell(list, cell, list->columnWidth(0), &whole))
        << "drawn otherwise than the whole name cut";
    EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), name);
}

}  // namespace

// Names typed in capitals keep their accents: each row of both lists is tall
// enough that the ink of "ÁREA ÑANDÚ ŹRÓDŁO", centred in the row as the list
// draws it, stays clear of the row's top and bottom edges, where the
// selection frame is drawn.
TEST_F(Columnas, AccentedCapitalsStayInsideTheirRows) {
    const QString nombre = QStringLiteral("ÁREA ÑANDÚ ŹRÓDŁO");
    auto dentro = [&](const QRect& fila, const QFont& fuente) {
        const QFontMetrics fm(fuente);
        const int base = fila.top() + (fila.height() - fm.height()) / 2 + fm.ascent();
        const QRect tinta = fm.tightBoundingRect(nombre);
        EXPECT_GT(base + tinta.top(), fila.top()) << "accents under the top edge";
        EXPECT_LT(base + tinta.bottom(), fila.bottom()) << "descenders under the bottom edge";
    };
    QListView proyectos;
    proy::Preparar_Lista_Proyectos(&proyectos);
    // Every row as tall as one: a plain name after the accented one.
    proy::Llenar_Lista_Proyectos(&proyectos, {{1, nombre}, {2, QStringLiteral("obra")}});
    proyectos.show();
    QCoreApplication::processEvents();
    dentro(proyectos.visualRect(proyectos.model()->index(0, 0)), proyectos.font());

    QTreeView calculos;
    proy::Preparar_Lista_Calculos(&calculos);
    // A saved calculation's row is bold.
    proy::Llenar_Lista_Calculos(&calculos, {{nombre, "Completo", "Baja", "14/12/2026", 1}});
    calculos.show();
    QCoreApplication::processEvents();
    const QModelIndex fila = calculos.model()->index(0, 0);
    dentro(calculos.visualRect(fila), fila.data(Qt::FontRole).value<QFont>().resolve(calculos.font()));
}
