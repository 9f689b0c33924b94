// The cable price list: the list read from the cable database, the row chosen
// for editing, and the price written to every row of a cable and section.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTableWidget>
#include <memory>

#include "AccesoBD.h"
#include "AppTestSupport.h"
#include "Database.h"
#include "General.h"
#include "Mensajes.h"
#include "frmprecioscables.h"
#include "mdimoltrentarvix2.h"
#include "notices.h"
#include "preciosseccion.h"

namespace {

// Two families, three cables; KLDQ4C 2.5 mm² is listed under three
// installations and supplies with one price, its 6 mm² has no price yet.
const char* kCables = R"sql(
CREATE TABLE CABLE_GRUPOS (Grupo_Id TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, grupo_descripcion TEXT NOT NULL);
CREATE TABLE CABLES (Cable_Id TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, Grupo_Id TEXT NOT NULL COLLATE NOCASE);
CREATE TABLE CORRIENTES_ADMISIBLES_NEW (
    IdCable TEXT NOT NULL COLLATE NOCASE, IdInstalacion TEXT NOT NULL, IdAlimentacion TEXT NOT NULL,
    IdUtilizacion TEXT NOT NULL, IdFormaAgr INTEGER NOT NULL DEFAULT 0, IdSeccion REAL NOT NULL,
    CorrienteAdm REAL, PrXM REAL);
INSERT INTO CABLE_GRUPOS VALUES ('KQU', 'Kalder Quoral'), ('OAH', 'Orvel Antihurto');
INSERT INTO CABLES VALUES ('KLDQ4C', 'KQU'), ('AMDA2C', 'OAH'), ('O''RIEL', 'OAH');
INSERT INTO CORRIENTES_ADMISIBLES_NEW VALUES
  ('KLDQ4C', 'II', 'CA4C', 'B-A', 0, 2.5, 24, 0.95),
  ('KLDQ4C', 'IO', 'CA4C', 'B-A', 0, 2.5, 24, 0.95),
  ('KLDQ4C', 'IE', 'CA3C', 'B-D', 0, 2.5, 36, 0.95),
  ('KLDQ4C', 'II', 'CA4C', 'B-A', 0, 4, 32, 1.1),
  ('KLDQ4C', 'IE', 'CA3C', 'B-D', 0, 4, 47, 1.1),
  ('KLDQ4C', 'II', 'CA4C', 'B-A', 0, 6, 41, NULL),
  ('AMDA2C', 'IA', 'CA2C', 'B-F', 0, 4, 41, 1.3),
  ('O''RIEL', 'IA', 'CA2C', 'B-F', 0, 10, 72, 2);
)sql";

// Keys and clicks as the window system delivers them.
void Tecla(QWidget* w, int tecla, const QString& texto = {}) {
    QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &suelta);
}

void Escribir(QWidget* w, const QString& texto) {
    for (QChar c : texto) {
        int tecla = c.isDigit() ? Qt::Key_0 + c.digitValue() : c == '.' ? Qt::Key_Period : Qt::Key_Comma;
        Tecla(w, tecla, QString(c));
    }
}

void Clic(QWidget* w, const QPoint& p) {
    const QPointF lugar(p);
    const QPointF global(w->mapToGlobal(p));
    QMouseEvent pulsa(QEvent::MouseButtonPress, lugar, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &pulsa);
    QMouseEvent suelta(QEvent::MouseButtonRelease, lugar, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &suelta);
}

class LocaleComa {
public:
    LocaleComa() : separador_(General::strSeparadorDecimal) {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
    }
    ~LocaleComa() {
        QLocale::setDefault(QLocale::c());
        General::strSeparadorDecimal = separador_;
    }

private:
    QString separador_;
};

class Precios : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.CrearBase("Cables.db", kCables)); }
    void TearDown() override { delete ventana; }

    FrmPreciosCables* Abrir() {
        ventana = new FrmPreciosCables;
        grilla = ventana->findChild<QTableWidget*>("mfgPreciosCables");
        precio = ventana->findChild<QLineEdit*>("Text1");
        return ventana;
    }
    // The single window as the menu shows it, in the main window `mdi`.
    FrmPreciosCables* Abrir_Desde_Menu(MdiMoltrenTarvix2& mdi) {
        mdi.Menu("mnuLista")->trigger();
        FrmPreciosCables* w = FrmPreciosCables::Instancia();
        if (!w) return nullptr;
        grilla = w->findChild<QTableWidget*>("mfgPreciosCables");
        precio = w->findChild<QLineEdit*>("Text1");
        return w;
    }
    // The prices stored for a cable and section, one per row.
    std::vector<tdb::Value> Precios_En_Base(const char* cable, double seccion) {
        tdb::Connection c;
        tdb::Recordset rs;
        std::vector<tdb::Value> r;
        if (!c.open(tdb::databasePath("Cables.mdb"), tdb::OpenMode::ReadOnly)) return r;
        c.query("SELECT PrXM FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = ? AND IdSeccion = ?", {cable, seccion}, rs);
        for (; !rs.eof(); rs.moveNext()) r.push_back(rs.get("PrXM"));
        return r;
    }
    void Ejecutar(const char* sql) {
        tdb::Connection c;
        ASSERT_TRUE(c.open(tdb::databasePath("Cables.mdb"), tdb::OpenMode::ReadWrite));
        ASSERT_TRUE(c.execute(sql));
    }
    QString Celda(int fila, int col) const { return grilla->item(fila, col)->text(); }
    // The user's way of choosing a row: a click on it.
    void Elegir(int fila) {
        const QRect r = grilla->visualRect(grilla->model()->index(fila, FrmPreciosCables::ColCable));
        Clic(grilla->viewport(), r.center());
    }

    LocaleComa coma;
    testsupport::CarpetaTemporal tmp;
    msg::Grabador mensajes;
    FrmPreciosCables* ventana = nullptr;
    QTableWidget* grilla = nullptr;
    QLineEdit* precio = nullptr;
};

}  // namespace

TEST_F(Precios, ListsEveryCableSectionWithItsFamilyAndPriceInTheLocaleForm) {
    Abrir();
    EXPECT_EQ(ventana->windowTitle(), "Corvana - Lista de precios");
    ASSERT_NE(grilla, nullptr);
    ASSERT_NE(precio, nullptr);
    EXPECT_TRUE(mensajes.mensajes.empty());
    ASSERT_EQ(grilla->columnCount(), 5);
    EXPECT_TRUE(grilla->isColumnHidden(0));
    const QStringList titulos = {"", "Cable", "Grupo", "Seccion", "Precio por metro"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(grilla->horizontalHeaderItem(c)->text(), titulos[c]);
        EXPECT_TRUE(grilla->horizontalHeaderItem(c)->font().bold());
    }
    const QStringList esperadas[] = {{"AMDA2C", "Orvel Antihurto", "4", "1,3"},
                                     {"KLDQ4C", "Kalder Quoral", "2,5", "0,95"},
                                     {"KLDQ4C", "Kalder Quoral", "4", "1,1"},
                                     {"KLDQ4C", "Kalder Quoral", "6", ""},
                                     {"O'RIEL", "Orvel Antihurto", "10", "2"}};
    ASSERT_EQ(grilla->rowCount(), 5);
    for (int f = 0; f < 5; ++f)
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(Celda(f, c), esperadas[f][c - 1]) << f << "," << c;
    EXPECT_EQ(grilla->item(1, 3)->textAlignment(), int(Qt::AlignRight | Qt::AlignTop));
    EXPECT_EQ(grilla->item(1, 2)->textAlignment(), int(Qt::AlignLeft | Qt::AlignTop));
    // The first line is chosen.
    EXPECT_EQ(grilla->currentRow(), 0);
    EXPECT_EQ(ventana->strCableSeleccionado(), "AMDA2C");
    EXPECT_EQ(ventana->strSeccionSeleccionada(), "4");
    EXPECT_EQ(precio->text(), "1,3");
}

TEST_F(Precios, OneUpdateChangesThePriceOfTheCableSectionUnderEveryInstallation) {
    Abrir();
    Elegir(1);
    EXPECT_EQ(ventana->strCableSeleccionado(), "KLDQ4C");
    EXPECT_EQ(ventana->strSeccionSeleccionada(), "2,5");
    EXPECT_EQ(precio->text(), "0,95");
    precio->setText("1,25");
    ventana->imgActualizar_Click();
    EXPECT_TRUE(mensajes.mensajes.empty());
    const auto filas = Precios_En_Base("KLDQ4C", 2.5);
    ASSERT_EQ(filas.size(), 3u);
    for (const auto& v : filas) EXPECT_EQ(v.toDouble(), 1.25);
    for (const auto& v : Precios_En_Base("KLDQ4C", 4)) EXPECT_EQ(v.toDouble(), 1.1);
    ASSERT_FALSE(Precios_En_Base("AMDA2C", 4).empty());
    EXPECT_EQ(Precios_En_Base("AMDA2C", 4)[0].toDouble(), 1.3);
    EXPECT_EQ(Celda(1, 4), "1,25");
    EXPECT_EQ(Celda(2, 4), "1,1");
}

TEST_F(Precios, KeyboardMovesChooseTheRowThatIsWritten) {
    Abrir();
    grilla->setFocus();
    Tecla(grilla, Qt::Key_Down);
    Tecla(grilla, Qt::Key_Down);
    ASSERT_EQ(grilla->currentRow(), 2);
    EXPECT_EQ(ventana->strSeccionSeleccionada(), "4");
    EXPECT_EQ(precio->text(), "1,1");
    precio->setText("1,4");
    ventana->imgActualizar_Click();
    for (const auto& v : Precios_En_Base("KLDQ4C", 4)) EXPECT_EQ(v.toDouble(), 1.4);
    for (const auto& v : Precios_En_Base("KLDQ4C", 2.5)) EXPECT_EQ(v.toDouble(), 0.95);
    EXPECT_EQ(Celda(2, 4), "1,4");
}

// Actualizar writes nothing only when the box holds the price the catalogue
// holds on every row of the cable and section, as the grid would show it,
// whatever the grid shows: a price changed since the list was read (here by
// another program) is written over.
TEST_F(Precios, ActualizarComparesTheBoxWithTheStoredPrice) {
    struct Caso {
        const char* nombre;
        const char* cambio;  // run on the catalogue once KLDQ4C 2.5 mm² (0,95) is chosen
        QString caja;        // typed over the line's price; null: left as shown
        bool escribe;
        std::vector<double> guardados;  // the cable section's rows afterwards
        QString celda;
    };
    const char* aTres = "UPDATE CORRIENTES_ADMISIBLES_NEW SET PrXM = 3 WHERE IdCable = 'KLDQ4C' AND IdSeccion = 2.5";
    const char* unaFila =
        "UPDATE CORRIENTES_ADMISIBLES_NEW SET PrXM = 1 WHERE IdCable = 'KLDQ4C' AND IdSeccion = 2.5 "
        "AND IdInstalacion = 'IE'";
    const Caso casos[] = {
        {"the price shown, as stored", nullptr, {}, false, {0.95, 0.95, 0.95}, "0,95"},
        {"the price shown over a stored 3", aTres, {}, true, {0.95, 0.95, 0.95}, "0,95"},
        {"the stored 3 over the price shown", aTres, "3", false, {3, 3, 3}, "0,95"},
        {"the price shown, one row stored otherwise", unaFila, {}, true, {0.95, 0.95, 0.95}, "0,95"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Ejecutar("UPDATE CORRIENTES_ADMISIBLES_NEW SET PrXM = 0.95 WHERE IdCable = 'KLDQ4C' AND IdSeccion = 2.5");
        delete ventana;
        Abrir();
        Elegir(1);
        if (c.cambio) Ejecutar(c.cambio);
        if (!c.caja.isNull()) precio->setText(c.caja);
        QObject testigo;
        int escritos = 0;
        notices::Watch(&testigo, notices::Change::Prices, [&] { ++escritos; });
        ventana->imgActualizar_Click();
        EXPECT_TRUE(mensajes.mensajes.empty());
        EXPECT_EQ(escritos, c.escribe ? 1 : 0);
        std::vector<double> guardados;
        for (const auto& v : Precios_En_Base("KLDQ4C", 2.5)) guardados.push_back(v.toDouble());
        EXPECT_EQ(guardados, c.guardados);
        EXPECT_EQ(Celda(1, 4), c.celda);
    }
}

// A price written elsewhere while the list is open (through the write the
// wizards' steps use) shows at once on every line of that cable and section.
// The line chosen stays chosen; its box shows its price as now stored, unless
// a price was typed there and not yet written, which stays.
TEST_F(Precios, APriceWrittenElsewhereShowsAtOnce) {
    // The price column once KLDQ4C 2.5 mm² costs 1,25, or AMDA2C 4 mm² 2.
    const QStringList kldq{"1,3", "1,25", "1,1", "", "2"};
    const QStringList amda{"2", "0,95", "1,1", "", "2"};
    const QStringList amdaDosLineas{"2", "0,95", "1", "1,1", "", "2"};
    const char* dosLineas =
        "UPDATE CORRIENTES_ADMISIBLES_NEW SET PrXM = 1 WHERE IdCable = 'KLDQ4C' AND IdSeccion = 2.5 "
        "AND IdInstalacion = 'IE'";
    struct Caso {
        const char* nombre;
        const char* antes;  // run on the catalogue before the list opens
        int fila;           // the line chosen
        QString caja;       // typed into its box; null: left as shown
        const char* cable;  // the price written elsewhere
        double seccion;
        double nuevo;
        const QStringList& precios;  // the list's price column afterwards
        int elegida;                 // the line chosen afterwards
        QString enCaja;
    };
    const Caso casos[] = {
        {"its own line, box as shown", nullptr, 1, {}, "KLDQ4C", 2.5, 1.25, kldq, 1, "1,25"},
        {"its own line, a price typed", nullptr, 1, "7,5", "KLDQ4C", 2.5, 1.25, kldq, 1, "7,5"},
        {"its own line, box emptied", nullptr, 1, "", "KLDQ4C", 2.5, 1.25, kldq, 1, ""},
        {"its own line, its price as the box formats it", nullptr, 0, "1,30", "AMDA2C", 4, 2, amda, 0, "2"},
        {"another line", nullptr, 1, {}, "AMDA2C", 4, 2, amda, 1, "0,95"},
        {"one of two lines of its cable and section", dosLineas, 2, {}, "KLDQ4C", 2.5, 1.25, kldq, 1, "1,25"},
        {"the second of two lines of its cable and section, another line",
         dosLineas,
         2,
         {},
         "AMDA2C",
         4,
         2,
         amdaDosLineas,
         2,
         "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Ejecutar("UPDATE CORRIENTES_ADMISIBLES_NEW SET PrXM = 0.95 WHERE IdCable = 'KLDQ4C' AND IdSeccion = 2.5");
        Ejecutar("UPDATE CORRIENTES_ADMISIBLES_NEW SET PrXM = 1.3 WHERE IdCable = 'AMDA2C'");
        if (c.antes) Ejecutar(c.antes);
        delete ventana;
        Abrir();
        Elegir(c.fila);
        if (!c.caja.isNull()) precio->setText(c.caja);
        ASSERT_TRUE(precios::Write_Price(QString::fromLatin1(c.cable), c.seccion, c.nuevo));
        QStringList columna;
        for (int f = 0; f < grilla->rowCount(); ++f) columna << Celda(f, 4);
        EXPECT_EQ(columna, c.precios);
        EXPECT_EQ(grilla->currentRow(), c.elegida);
        EXPECT_EQ(ventana->strCableSeleccionado(), Celda(c.elegida, 1));
        EXPECT_EQ(ventana->strSeccionSeleccionada(), Celda(c.elegida, 3));
        EXPECT_EQ(precio->text(), c.enCaja);
        EXPECT_TRUE(mensajes.mensajes.empty());
    }
}

// After the list's own Actualizar its box shows the stored price: a price
// written elsewhere afterwards shows there, and Actualizar then writes
// nothing, never the list's own price back over the other.
TEST_F(Precios, AfterItsOwnWriteAPriceWrittenElsewhereShowsInItsBox) {
    Abrir();
    Elegir(1);
    ASSERT_EQ(precio->text(), "0,95");
    precio->setText("1,40");
    ventana->imgActualizar_Click();
    ASSERT_EQ(Precios_En_Base("KLDQ4C", 2.5), std::vector<tdb::Value>(3, tdb::Value(1.4)));
    ASSERT_TRUE(precios::Write_Price(QStringLiteral("KLDQ4C"), 2.5, 1.6));
    EXPECT_EQ(precio->text(), "1,6");
    EXPECT_EQ(Celda(1, 4), "1,6");
    ventana->imgActualizar_Click();
    EXPECT_EQ(Precios_En_Base("KLDQ4C", 2.5), std::vector<tdb::Value>(3, tdb::Value(1.6)));
    EXPECT_TRUE(mensajes.mensajes.empty());
}

// The menu shows the open list read again: a change made by another program
// shows, the line chosen and a price typed stay; a list emptied since is said
// as at opening.
TEST_F(Precios, TheMenuShowsTheListReadAgain) {
    auto mdi = std::make_unique<MdiMoltrenTarvix2>();
    FrmPreciosCables* w = Abrir_Desde_Menu(*mdi);
    ASSERT_NE(w, nullptr);
    Elegir(2);
    precio->setText("1,4");
    Ejecutar("UPDATE CORRIENTES_ADMISIBLES_NEW SET PrXM = 1.5 WHERE IdCable = 'KLDQ4C'");
    mdi->Menu("mnuLista")->trigger();
    EXPECT_EQ(FrmPreciosCables::Instancia(), w);
    QStringList columna;
    for (int f = 0; f < grilla->rowCount(); ++f) columna << Celda(f, 4);
    EXPECT_EQ(columna, (QStringList{"1,3", "1,5", "1,5", "1,5", "2"}));
    EXPECT_EQ(grilla->currentRow(), 2);
    EXPECT_EQ(w->strSeccionSeleccionada(), "4");
    EXPECT_EQ(precio->text(), "1,4");
    EXPECT_TRUE(mensajes.mensajes.empty());

    Ejecutar("DELETE FROM CORRIENTES_ADMISIBLES_NEW");
    mdi->Menu("mnuLista")->trigger();
    EXPECT_EQ(mensajes.textos(), QStringList{"No hay cables disponibles."});
    EXPECT_EQ(grilla->rowCount(), 0);
    EXPECT_EQ(precio->text(), "");
}

// The line chosen has gone from the catalogue (another program removed it)
// when the menu shows the list again: the first line is chosen with its own
// price in the box. The price typed for the line gone stays with it, never
// carried onto that other cable, so Actualizar writes nothing there.
TEST_F(Precios, APriceTypedForALineGoneIsNotCarriedToAnother) {
    auto mdi = std::make_unique<MdiMoltrenTarvix2>();
    FrmPreciosCables* w = Abrir_Desde_Menu(*mdi);
    ASSERT_NE(w, nullptr);
    Elegir(2);
    ASSERT_EQ(w->strCableSeleccionado(), "KLDQ4C");
    ASSERT_EQ(w->strSeccionSeleccionada(), "4");
    precio->setText("1,4");
    Ejecutar("DELETE FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'KLDQ4C' AND IdSeccion = 4");
    mdi->Menu("mnuLista")->trigger();
    ASSERT_EQ(grilla->rowCount(), 4);
    EXPECT_EQ(grilla->currentRow(), 0);
    EXPECT_EQ(w->strCableSeleccionado(), "AMDA2C");
    EXPECT_EQ(w->strSeccionSeleccionada(), "4");
    EXPECT_EQ(precio->text(), "1,3");

    QObject testigo;
    int escritos = 0;
    notices::Watch(&testigo, notices::Change::Prices, [&] { ++escritos; });
    w->imgActualizar_Click();
    EXPECT_EQ(escritos, 0);
    EXPECT_EQ(Precios_En_Base("AMDA2C", 4), std::vector<tdb::Value>{tdb::Value(1.3)});
    EXPECT_EQ(Celda(0, 4), "1,3");
    EXPECT_TRUE(mensajes.mensajes.empty());
}

TEST_F(Precios, EmptyPriceAsksForOneAndANullPriceShowsEmpty) {
    Abrir();
    Elegir(3);
    EXPECT_EQ(precio->text(), "");
    ventana->imgActualizar_Click();
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].texto, "Ingrese el precio por metro del cable.");
    EXPECT_EQ(mensajes.mensajes[0].icono, msg::Icono::Critico);
    // The price list's boxes give no title: the program's name shows.
    EXPECT_EQ(mensajes.mensajes[0].titulo, "MoltrenTarvix2");
    ASSERT_FALSE(Precios_En_Base("KLDQ4C", 6).empty());
    EXPECT_TRUE(Precios_En_Base("KLDQ4C", 6)[0].isNull());

    precio->setText("2,75");
    ventana->imgActualizar_Click();
    EXPECT_EQ(Precios_En_Base("KLDQ4C", 6)[0].toDouble(), 2.75);
    EXPECT_EQ(Celda(3, 4), "2,75");
}

TEST_F(Precios, ZeroPriceIsWrittenAndShownAsZero) {
    Abrir();
    Elegir(0);
    precio->setText("0,00");
    ventana->imgActualizar_Click();
    EXPECT_EQ(Precios_En_Base("AMDA2C", 4)[0].toDouble(), 0);
    EXPECT_FALSE(Precios_En_Base("AMDA2C", 4)[0].isNull());
    EXPECT_EQ(Celda(0, 4), "0");
}

TEST_F(Precios, CableCodeWithAQuoteIsBoundNotSpliced) {
    Abrir();
    Elegir(4);
    EXPECT_EQ(ventana->strCableSeleccionado(), "O'RIEL");
    precio->setText("2,1");
    ventana->imgActualizar_Click();
    EXPECT_TRUE(mensajes.mensajes.empty());
    EXPECT_EQ(Precios_En_Base("O'RIEL", 10)[0].toDouble(), 2.1);
    EXPECT_EQ(Celda(4, 4), "2,1");
}

TEST_F(Precios, FailedUpdateIsShownAndTheCellKeepsItsPrice) {
    Abrir();
    Elegir(1);
    Ejecutar("ALTER TABLE CORRIENTES_ADMISIBLES_NEW RENAME TO CORRIENTES_VIEJAS");
    precio->setText("1,5");
    ventana->imgActualizar_Click();
    // Said in Spanish, naming the file, never the database's own text.
    EXPECT_EQ(mensajes.textos(), QStringList{AccesoBD::Texto_Falla(AccesoBD::Falla::Otra, tmp.path() / "Cables.db")});
    EXPECT_EQ(Celda(1, 4), "0,95");
}

// The row shown has gone from the catalogue since the list was read (another
// program changed it): nothing is written, the user is told, and the cell
// keeps its price.
TEST_F(Precios, AnUpdateThatFindsNoRowSaysSoAndTheCellKeepsItsPrice) {
    Abrir();
    Elegir(1);
    ASSERT_EQ(Celda(1, 1), "KLDQ4C");
    ASSERT_EQ(Celda(1, 3), "2,5");
    Ejecutar("DELETE FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'KLDQ4C' AND IdSeccion = 2.5");
    precio->setText("1,5");
    ventana->imgActualizar_Click();
    EXPECT_EQ(mensajes.textos(),
              QStringList{QStringLiteral("No se cambió el precio: la sección 2,5 del cable KLDQ4C no figura en la base "
                                         "de datos de cables: ") +
                          QString::fromStdString((tmp.path() / "Cables.db").string()) +
                          QStringLiteral(". Vuelva a abrir la lista para ver los cables que contiene.")});
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(Celda(1, 4), "0,95");
}

TEST_F(Precios, EmptyListSaysSo) {
    Ejecutar("DELETE FROM CORRIENTES_ADMISIBLES_NEW");
    Abrir();
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].texto, "No hay cables disponibles.");
    EXPECT_EQ(mensajes.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(mensajes.mensajes[0].titulo, "MoltrenTarvix2");
    EXPECT_EQ(grilla->rowCount(), 0);
    precio->setText("1");
    ventana->imgActualizar_Click();  // no row: nothing to write, no failure
    EXPECT_EQ(mensajes.mensajes.size(), 1u);
}

TEST_F(Precios, PriceFieldTakesFourIntegerDigitsAndTwoDecimals) {
    Abrir();
    precio->clear();
    Escribir(precio, "10000");
    EXPECT_EQ(precio->text(), "1000");
    precio->clear();
    Escribir(precio, "12.345");
    EXPECT_EQ(precio->text(), "12,34");
}

TEST_F(Precios, PriceFieldIsFormattedOnEnteringAndLeaving) {
    Abrir();
    // The focus moves only between the boxes of a window on the screen.
    ventana->show();
    Elegir(0);
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(precio, &entra);
    EXPECT_EQ(precio->text(), "1,30");
    // An emptied box stays empty, so Actualizar asks for a price instead of
    // writing 0; a blank one becomes empty.
    precio->setText("");
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(precio, &sale);
    EXPECT_EQ(precio->text(), "");
    precio->setText("  ");
    QApplication::sendEvent(precio, &sale);
    EXPECT_EQ(precio->text(), "");
    precio->setText("7,5");
    QApplication::sendEvent(precio, &sale);
    EXPECT_EQ(precio->text(), "7,50");
}

TEST_F(Precios, MenuEntryShowsTheSingleWindowInTheMainWindow) {
    auto mdi = std::make_unique<MdiMoltrenTarvix2>();
    mdi->Menu("mnuLista")->trigger();
    FrmPreciosCables* w = FrmPreciosCables::Instancia();
    ASSERT_NE(w, nullptr);
    auto* marco = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(marco, nullptr);
    EXPECT_EQ(marco->mdiArea(), mdi->Area());
    mdi->Menu("mnuLista")->trigger();  // open already: brought to the front
    EXPECT_EQ(FrmPreciosCables::Instancia(), w);
    EXPECT_EQ(mdi->Area()->subWindowList().size(), 1);
    w->imgCerrar_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FrmPreciosCables::Instancia(), nullptr);
    EXPECT_TRUE(mdi->Area()->subWindowList().isEmpty());
}
