// Every price box that writes the cable catalogue, driven as a user drives
// it: the box given the focus by a click, its text replaced by typing, then a
// click on Actualizar, which takes the focus from the box on the way. An
// emptied box asks for a price and writes nothing (an empty price is no
// price of 0); a typed price goes to every catalogue row of the cable and
// section. Blanks or letters cannot take the place of the price: the context
// menu's Paste refuses what the keys refuse. The rows are read back from the
// catalogue file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AccesoBD.h"
#include "AppTestSupport.h"
#include "CalcInterface.h"
#include "Calculos.h"
#include "Database.h"
#include "Formularios.h"
#include "General.h"
#include "Mensajes.h"
#include "NullCalc.h"
#include "asistente.h"
#include "frmprecioscables.h"
#include "mdimoltrentarvix2.h"
#include "notices.h"
#include "pantallaasistente.h"
#include "preciosseccion.h"
#include "test_campos_comun.h"
#include "test_foco_comun.h"
#include "test_projects_comun.h"

namespace {

// An engine whose section calculation gives one row, the ideal section.
class UnaSeccion : public NullCalc {
public:
    explicit UnaSeccion(float seccion) : seccion_(seccion) {}
    std::string get_ResultadoSeccion() const override { return "Intensidad"; }
    std::int16_t get_LengthCollection() const override { return 1; }
    float get_ItemCollectionSecciones(std::int16_t i, std::int32_t v) override {
        return i == 1 && v == IT_SECCION_CE ? seccion_ : 0;
    }
    float get_SeccionIdeal() const override { return seccion_; }

private:
    float seccion_;
};

const QString kPedidoSeccion =
    QStringLiteral("Ingrese un precio para la sección seleccionada en el campo Precio sección.");
const QString kPedidoCable = QStringLiteral("Ingrese el precio por metro del cable.");

// A price box of the program: where it is, which catalogue rows it writes and
// how it asks for a price.
struct Caja {
    const char* nombre;
    enum class Ventana { Paso, Lista } ventana;
    Formularios::Nivel nivel;
    const char* pantalla;  // the wizard step (Paso)
    const char* cable;
    float seccion;
    QString pedido;  // the message of an empty box
};

void PrintTo(const Caja& c, std::ostream* os) {
    *os << c.nombre;
}

// What is put into the box and what must follow.
struct Texto {
    const char* nombre;
    QString texto;
    bool tecleado;                  // typed; otherwise pasted from the context menu, which refuses it
    QString alSalir;                // the box's text once the focus has left it
    std::optional<double> escrito;  // the price written, or nothing written
};

using Filas = std::vector<std::optional<double>>;

// Counts the times a move between the fields of the window takes the focus
// from a box (the main window giving the focus elsewhere does not count).
struct Salidas : testsupport::ContadorEventos {
    explicit Salidas(QWidget* caja)
        : ContadorEventos(caja, [](const QEvent* e) {
              return e->type() == QEvent::FocusOut &&
                     static_cast<const QFocusEvent*>(e)->reason() == Qt::MouseFocusReason;
          }) {}
};

class CajasDePrecio : public ::testing::TestWithParam<Caja> {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
        Limpiar();
        mdi = new MdiMoltrenTarvix2;
        mdi->resize(1280, 900);
        mdi->show();
    }

    void TearDown() override {
        Cerrar();
        delete mdi;
        foco::Procesar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Limpiar();
        QLocale::setDefault(QLocale::c());
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
    }

    static void Limpiar() {
        pt::LimpiarEstado();
        for (auto nivel : {Formularios::Nivel::BT, Formularios::Nivel::MT})
            for (const QString& n : Formularios::Nombres_Pantallas(nivel)) asistente::Objeto_Pantalla(n) = {};
    }

    void Cerrar() {
        for (auto nivel : {Formularios::Nivel::BT, Formularios::Nivel::MT})
            for (PantallaAsistente* p : asistente::Cargadas(nivel)) asistente::Descargar(p);
        delete FrmPreciosCables::Instancia();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the box's window with the box's cable and section chosen (with
    // `elegir`); returns the window.
    QWidget* Abrir(const Caja& c, bool elegir = true) {
        if (c.ventana == Caja::Ventana::Lista) {
            mdi->Menu(QStringLiteral("mnuLista"))->trigger();
            QWidget* w = FrmPreciosCables::Instancia();
            if (w && elegir) Elegir_Fila(w, c);
            return w;
        }
        const bool bt = c.nivel == Formularios::Nivel::BT;
        auto motor = std::make_shared<UnaSeccion>(c.seccion);
        if (bt) {
            Calculos::BT().strCableBT = QString::fromLatin1(c.cable);
            Calculos::objCalculoBT = motor;
            General::BT().strDireccionBT = General::kAvanzar;
        } else {
            Calculos::MT().strCableMT = QString::fromLatin1(c.cable);
            Calculos::objCalculoMT = motor;
            General::MT().strDireccionMT = General::kAvanzar;
        }
        PantallaAsistente* p = asistente::Mostrar(QString::fromLatin1(c.pantalla));
        // The prices steps list every section of the cable: the user clicks
        // the one to price.
        if (p && elegir && p->findChild<QTableWidget*>(QStringLiteral("mfgPreciosCables"))) Elegir_Fila(p, c);
        return p;
    }

    // The controls of a price window: its lines (none beside a section's
    // result), its price box and its Actualizar, the last two always there.
    struct Controles {
        QTableWidget* grilla = nullptr;
        QLineEdit* caja = nullptr;
        QAbstractButton* actualizar = nullptr;
    };
    static void Controles_De(const QWidget* w, Controles& k) {
        ASSERT_NE(w, nullptr);
        k = {w->findChild<QTableWidget*>(QStringLiteral("mfgPreciosCables")),
             w->findChild<QLineEdit*>(QStringLiteral("Text1")),
             w->findChild<QAbstractButton*>(QStringLiteral("imgActualizar"))};
        ASSERT_NE(k.caja, nullptr);
        ASSERT_NE(k.actualizar, nullptr);
    }
    // A click on a window's Actualizar, and what follows it handled.
    static void Pulsar_Actualizar(const QWidget* w) {
        QTest::mouseClick(w->findChild<QAbstractButton*>(QStringLiteral("imgActualizar")), Qt::LeftButton);
        foco::Procesar();
    }

    // A click on the price list's line of the cable and section.
    static void Elegir_Fila(QWidget* w, const Caja& c) {
        auto* g = w->findChild<QTableWidget*>(QStringLiteral("mfgPreciosCables"));
        ASSERT_NE(g, nullptr);
        const QString seccion = General::Texto_Numero(c.seccion);
        for (int f = 0; f < g->rowCount(); ++f) {
            if (g->item(f, 1)->text() != QLatin1String(c.cable) || g->item(f, 3)->text() != seccion) continue;
            g->scrollToItem(g->item(f, 1));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->visualItemRect(g->item(f, 1)).center());
            ASSERT_EQ(g->currentRow(), f);
            return;
        }
        FAIL() << "no line of " << c.cable << " " << seccion.toStdString();
    }

    // The price of every catalogue row of the cable and section (nothing
    // for a Null price), read from the file.
    Filas Precios_En_Catalogo(const Caja& c) const {
        Filas r;
        tdb::Connection cn;
        EXPECT_TRUE(cn.open(tmp.path() / "Cables.db", tdb::OpenMode::ReadOnly));
        tdb::Recordset rs;
        EXPECT_TRUE(cn.query("SELECT PrXM FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = ? AND IdSeccion = ?",
                             {tdb::Value(std::string(c.cable)), tdb::Value(static_cast<double>(c.seccion))}, rs));
        for (; !rs.eof(); rs.moveNext()) {
            const tdb::Value v = rs.get("PrXM");
            r.push_back(v.isNull() ? std::nullopt : std::optional<double>(v.toDouble()));
        }
        return r;
    }

    testsupport::CarpetaTemporal tmp{"Cables.db"};
    msg::Grabador g;
    MdiMoltrenTarvix2* mdi = nullptr;
};

TEST_P(CajasDePrecio, AnEmptiedBoxAsksForAPriceAndOnlyAPriceIsWritten) {
    const Caja& c = GetParam();
    const Texto textos[] = {
        {"emptied", QString(), true, QString(), std::nullopt},
        {"blanks", QStringLiteral("   "), false, QString(), std::nullopt},
        {"letters", QStringLiteral("abc"), false, QString(), std::nullopt},
        // A price typed with the locale's separator, as the catalogue keeps it.
        {"price", QStringLiteral("23,45"), true, QStringLiteral("23,45"), 23.45},
    };
    const Filas antes = Precios_En_Catalogo(c);
    ASSERT_FALSE(antes.empty()) << "the shipped catalogue has rows of " << c.cable;
    ASSERT_NE(antes[0], std::optional<double>(23.45)) << "the typed price must be a change";
    for (const Texto& t : textos) {
        SCOPED_TRACE(t.nombre);
        g.mensajes.clear();
        Controles k;
        ASSERT_NO_FATAL_FAILURE(Controles_De(Abrir(c), k));
        QLineEdit* precio = k.caja;
        ASSERT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();
        ASSERT_FALSE(precio->text().isEmpty()) << "the box shows the stored price";

        // Into the box by a click: its whole text is selected.
        foco::Dar_Foco(precio, foco::Via::Clic);
        ASSERT_TRUE(precio->hasFocus());
        ASSERT_EQ(precio->selectedText(), precio->text());
        if (!t.tecleado) {
            const QString precioMostrado = precio->text();
            ASSERT_TRUE(campos_prueba::Pegar_Con_Menu(precio, t.texto));
            EXPECT_EQ(precio->text(), precioMostrado);
            Cerrar();
            continue;
        }
        QTest::keyClick(precio, Qt::Key_Backspace);
        foco::Escribir(t.texto);
        ASSERT_EQ(precio->text(), t.texto);

        Salidas salidas(precio);
        QTest::mouseClick(k.actualizar, Qt::LeftButton);
        foco::Procesar();
        EXPECT_EQ(salidas.n, 1) << "the click on Actualizar takes the focus from the box";
        const Filas despues = Precios_En_Catalogo(c);
        if (t.escrito) {
            EXPECT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();
            EXPECT_EQ(despues, Filas(antes.size(), t.escrito));
        } else {
            EXPECT_EQ(precio->text(), t.alSalir);
            ASSERT_EQ(g.mensajes.size(), 1u);
            EXPECT_EQ(g.mensajes[0].texto, c.pedido);
            EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
            EXPECT_EQ(despues, antes);
        }
        Cerrar();
    }
}

// The price boxes of the wizards' steps, then the price list's.
std::vector<Caja> Cajas_De_Paso() {
    return {Caja{"LvSectionResult", Caja::Ventana::Paso, Formularios::Nivel::BT, "frmBTPantalla25", "KLDQ4C", 50,
                 kPedidoSeccion},
            Caja{"LvPricesStep", Caja::Ventana::Paso, Formularios::Nivel::BT, "frmBTPantallaPreciosCables", "KLDQ4C",
                 1.5f, kPedidoCable},
            Caja{"MvSectionResult", Caja::Ventana::Paso, Formularios::Nivel::MT, "frmMTPantallaCalculoSeccion",
                 "BR13CI", 70, kPedidoSeccion},
            Caja{"MvPricesStep", Caja::Ventana::Paso, Formularios::Nivel::MT, "frmMTPantalla12", "BR13CI", 70,
                 kPedidoCable}};
}
std::vector<Caja> Todas_Las_Cajas() {
    std::vector<Caja> cajas = Cajas_De_Paso();
    cajas.push_back(
        Caja{"PriceList", Caja::Ventana::Lista, Formularios::Nivel::BT, nullptr, "KLDQ4C", 50, kPedidoCable});
    return cajas;
}
std::string Nombre_Caja(const ::testing::TestParamInfo<Caja>& i) {
    return i.param.nombre;
}

INSTANTIATE_TEST_SUITE_P(EveryBox, CajasDePrecio, ::testing::ValuesIn(Todas_Las_Cajas()), Nombre_Caja);

// The price boxes of the wizards' steps.
class CajasDePrecioDePaso : public CajasDePrecio {};

// Actualizar pressed from the keyboard with the box emptied: after the box
// that asks for a price, the price box has the focus again, ready to type.
TEST_P(CajasDePrecioDePaso, AfterTheRefusalThePriceBoxHasTheFocus) {
    const Caja& c = GetParam();
    Controles k;
    ASSERT_NO_FATAL_FAILURE(Controles_De(Abrir(c), k));
    foco::Esperar_En(k.actualizar);
    k.caja->clear();
    g.mensajes.clear();
    foco::Pulsar(k.actualizar);
    EXPECT_EQ(g.textos(), QStringList{c.pedido});
    EXPECT_TRUE(foco::Enfocado(k.caja));
    foco::Escribir(QStringLiteral("7"));
    EXPECT_EQ(k.caja->text(), QStringLiteral("7"));
}

INSTANTIATE_TEST_SUITE_P(EveryStep, CajasDePrecioDePaso, ::testing::ValuesIn(Cajas_De_Paso()), Nombre_Caja);

// A price written in a wizard's step while the price list is open.
class PrecioEscritoEnUnPaso : public CajasDePrecio {
protected:
    // A price typed into a box as the user types it, then Actualizar clicked.
    static void Escribir_Precio(QWidget* ventana, const QString& texto) {
        Controles k;
        ASSERT_NO_FATAL_FAILURE(Controles_De(ventana, k));
        Teclear(k.caja, texto);
        Pulsar_Actualizar(ventana);
    }
    static void Teclear(QLineEdit* caja, const QString& texto) {
        foco::Dar_Foco(caja, foco::Via::Clic);
        QTest::keyClick(caja, Qt::Key_Backspace);
        foco::Escribir(texto);
        ASSERT_EQ(caja->text(), texto);
    }
    // The price list's box of the same cable and section.
    static Caja Lista_De(const Caja& c) {
        return {"PriceList", Caja::Ventana::Lista, c.nivel, nullptr, c.cable, c.seccion, kPedidoCable};
    }
    // The prices the catalogue holds before, each of `nuevos` a change to them.
    void Precios_Previos(const Caja& c, std::initializer_list<double> nuevos, Filas& antes) const {
        antes = Precios_En_Catalogo(c);
        ASSERT_FALSE(antes.empty());
        ASSERT_TRUE(antes[0].has_value()) << "the shipped catalogue prices " << c.cable;
        for (double p : nuevos) ASSERT_NE(*antes[0], p) << "each price written must be a change";
    }
    // The price texts of the list's lines of the cable and section.
    static QStringList Precios_Mostrados(QTableWidget* g, const Caja& c) {
        QStringList r;
        for (int f = 0; f < g->rowCount(); ++f)
            if (g->item(f, 1)->text() == QLatin1String(c.cable) &&
                g->item(f, 3)->text() == General::Texto_Numero(c.seccion))
                r << g->item(f, 4)->text();
        return r;
    }
    // Whether the list's current line is one of the cable and section, in view.
    static bool Linea_Elegida(QTableWidget* g, const Caja& c) {
        const int f = g->currentRow();
        return f >= 0 && g->item(f, 1)->text() == QLatin1String(c.cable) &&
               g->item(f, 3)->text() == General::Texto_Numero(c.seccion) &&
               g->viewport()->rect().contains(g->visualItemRect(g->item(f, 1)));
    }
};

// The list shows the price the step wrote on every line of that cable and
// section at once, also in its box when the box was left as it was; a price
// typed in its box and not yet written stays there. Its Actualizar then
// weighs the box against the stored price: the price now stored writes
// nothing, the price shown before the step's change is written over it.
TEST_P(PrecioEscritoEnUnPaso, ThePriceListShowsItAtOnce) {
    const Caja& c = GetParam();
    Filas antes;
    ASSERT_NO_FATAL_FAILURE(Precios_Previos(c, {22}, antes));
    QWidget* w = Abrir(Lista_De(c));
    Controles k;
    ASSERT_NO_FATAL_FAILURE(Controles_De(w, k));
    QTableWidget* grilla = k.grilla;
    QLineEdit* caja = k.caja;
    ASSERT_NE(grilla, nullptr);
    const QString mostrado = caja->text();
    ASSERT_EQ(mostrado, General::Texto_Numero(*antes[0]));
    QWidget* paso = Abrir(c);
    ASSERT_NE(paso, nullptr);

    Escribir_Precio(paso, QStringLiteral("22,00"));
    ASSERT_EQ(Precios_En_Catalogo(c), Filas(antes.size(), 22.0));
    EXPECT_EQ(Precios_Mostrados(grilla, c), QStringList{QStringLiteral("22")});
    EXPECT_TRUE(Linea_Elegida(grilla, c));
    EXPECT_EQ(caja->text(), QStringLiteral("22"));
    EXPECT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();

    QObject testigo;
    int escritos = 0;
    notices::Watch(&testigo, notices::Change::Prices, [&] { ++escritos; });
    Pulsar_Actualizar(w);
    EXPECT_EQ(escritos, 0) << "the box holds the stored price";
    // The price shown before, as the box leaves it (two decimals).
    const QString anterior = General::Formatear(*antes[0], QStringLiteral("###0.00"));
    Escribir_Precio(w, anterior);
    EXPECT_EQ(escritos, 1);
    EXPECT_EQ(Precios_En_Catalogo(c), Filas(antes.size(), antes[0]));
    EXPECT_EQ(Precios_Mostrados(grilla, c), QStringList{anterior});

    Teclear(caja, QStringLiteral("23,45"));
    Escribir_Precio(paso, QStringLiteral("24,00"));
    EXPECT_EQ(Precios_Mostrados(grilla, c), QStringList{QStringLiteral("24")});
    EXPECT_TRUE(Linea_Elegida(grilla, c));
    EXPECT_EQ(caja->text(), QStringLiteral("23,45"));
    Pulsar_Actualizar(w);
    EXPECT_EQ(Precios_En_Catalogo(c), Filas(antes.size(), 23.45));
    EXPECT_EQ(Precios_Mostrados(grilla, c), QStringList{QStringLiteral("23,45")});
    EXPECT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryStep, PrecioEscritoEnUnPaso, ::testing::ValuesIn(Cajas_De_Paso()), Nombre_Caja);

// A price written in the price list while a wizard's step shows prices.
class PrecioEscritoEnLaLista : public PrecioEscritoEnUnPaso {
protected:
    // The user comes back to the step: a click on its window's frame.
    void Volver_A(QWidget* paso) {
        auto* marco = qobject_cast<QMdiSubWindow*>(paso->parentWidget());
        ASSERT_NE(marco, nullptr);
        mdi->Area()->setActiveSubWindow(marco);
        foco::Procesar();
    }
};

// The step shows the price written in the list at once, in its box and, in
// the prices steps, on its line, which stays chosen; a price typed in the
// step's box and not yet written stays there, and the step's Actualizar
// writes it; after that write, a price written in the list shows again.
TEST_P(PrecioEscritoEnLaLista, TheStepShowsItAtOnce) {
    const Caja& c = GetParam();
    Filas antes;
    ASSERT_NO_FATAL_FAILURE(Precios_Previos(c, {22, 23.45, 24, 25}, antes));
    QWidget* paso = Abrir(c);
    Controles k;
    ASSERT_NO_FATAL_FAILURE(Controles_De(paso, k));
    QLineEdit* caja = k.caja;
    ASSERT_EQ(caja->text(), General::Texto_Numero(*antes[0]));
    // The prices steps list the cable's sections; the section results, one.
    QTableWidget* lineas = k.grilla;
    const int linea = lineas ? lineas->currentRow() : -1;
    QWidget* w = Abrir(Lista_De(c));
    ASSERT_NE(w, nullptr);

    // Rounds in order: a price typed into the step's box first (null: none),
    // the price written in the list, the step's box and line afterwards,
    // and the price the step's Actualizar then writes (none: not pressed).
    struct Vuelta {
        const char* nombre;
        QString tecleado;
        QString escrito;
        double precio;
        QString enCaja;
        QString enLinea;
        std::optional<double> escritoPorElPaso;
    };
    const Vuelta vueltas[] = {
        {"the box as shown", {}, "22,00", 22, "22", "22", std::nullopt},
        {"a price typed in the step", "23,45", "24,00", 24, "23,45", "24", 23.45},
        {"after the step's own write", {}, "25,00", 25, "25", "25", std::nullopt},
    };
    for (const Vuelta& v : vueltas) {
        SCOPED_TRACE(v.nombre);
        if (!v.tecleado.isNull()) Teclear(caja, v.tecleado);
        Escribir_Precio(w, v.escrito);
        ASSERT_EQ(Precios_En_Catalogo(c), Filas(antes.size(), v.precio));
        Volver_A(paso);
        EXPECT_EQ(caja->text(), v.enCaja);
        if (lineas) {
            EXPECT_EQ(Precios_Mostrados(lineas, c), QStringList{v.enLinea});
            EXPECT_EQ(lineas->currentRow(), linea);
        }
        if (v.escritoPorElPaso) {
            Pulsar_Actualizar(paso);
            EXPECT_EQ(Precios_En_Catalogo(c), Filas(antes.size(), v.escritoPorElPaso));
        }
    }
    EXPECT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryStep, PrecioEscritoEnLaLista, ::testing::ValuesIn(Cajas_De_Paso()), Nombre_Caja);

// A prices step whose cable lists a section twice: its catalogue rows carry
// two prices.
class SeccionConDosPrecios : public PrecioEscritoEnUnPaso {};

// The step's own Actualizar shows the new price on the line chosen alone;
// the section's other line keeps its old price until the step is loaded
// again, and the line chosen and its box stay as the user left them.
TEST_P(SeccionConDosPrecios, TheStepsOwnWriteShowsOnItsLineAlone) {
    const Caja& c = GetParam();
    const Filas antes = Precios_En_Catalogo(c);
    ASSERT_GE(antes.size(), 2u);
    ASSERT_TRUE(antes[0].has_value());
    const double otro = *antes[0] + 1;
    tdb::Connection cn;
    ASSERT_TRUE(cn.open(tmp.path() / "Cables.db", tdb::OpenMode::ReadWrite));
    ASSERT_TRUE(
        cn.execute("UPDATE CORRIENTES_ADMISIBLES_NEW SET PrXM = ? WHERE rowid = (SELECT MIN(rowid) FROM "
                   "CORRIENTES_ADMISIBLES_NEW WHERE IdCable = ? AND IdSeccion = ?)",
                   {tdb::Value(otro), tdb::Value(std::string(c.cable)), tdb::Value(double(c.seccion))}));
    cn.close();
    QWidget* paso = Abrir(c);
    Controles k;
    ASSERT_NO_FATAL_FAILURE(Controles_De(paso, k));
    QTableWidget* grilla = k.grilla;
    ASSERT_NE(grilla, nullptr);
    ASSERT_EQ(Precios_Mostrados(grilla, c),
              (QStringList{General::Texto_Numero(*antes[0]), General::Texto_Numero(otro)}));
    const int linea = grilla->currentRow();
    QLineEdit* caja = k.caja;
    const QString cajaTrasEscribir = c.nivel == Formularios::Nivel::BT ? QStringLiteral("22,00") : QString();

    Escribir_Precio(paso, QStringLiteral("22,00"));
    EXPECT_EQ(Precios_En_Catalogo(c), Filas(antes.size(), 22.0));
    EXPECT_EQ(Precios_Mostrados(grilla, c), (QStringList{QStringLiteral("22,00"), General::Texto_Numero(otro)}));
    EXPECT_EQ(grilla->currentRow(), linea);
    EXPECT_EQ(caja->text(), cajaTrasEscribir);
    EXPECT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();
}

std::vector<Caja> Pasos_De_Precios() {
    std::vector<Caja> pasos;
    for (const Caja& c : Cajas_De_Paso())
        if (c.pedido == kPedidoCable) pasos.push_back(c);
    return pasos;
}

INSTANTIATE_TEST_SUITE_P(EveryPricesStep, SeccionConDosPrecios, ::testing::ValuesIn(Pasos_De_Precios()), Nombre_Caja);

// A prices step reading its lines again after a price written elsewhere,
// with the catalogue changed under it by another program.
class LecturaDelPaso : public PrecioEscritoEnUnPaso {
protected:
    void Ejecutar(const std::string& sql, const std::vector<tdb::Value>& valores = {}) {
        tdb::Connection cn;
        ASSERT_TRUE(cn.open(tmp.path() / "Cables.db", tdb::OpenMode::ReadWrite));
        ASSERT_TRUE(cn.execute(sql, valores));
    }
    // Opens the step of the case, with its lines.
    void Abrir_Paso() {
        paso = Abrir(GetParam());
        ASSERT_NO_FATAL_FAILURE(Controles_De(paso, k));
        ASSERT_NE(k.grilla, nullptr);
    }
    // Every cell's text, line by line.
    static QStringList Celdas(const QTableWidget* grilla) {
        QStringList r;
        for (int f = 0; f < grilla->rowCount(); ++f)
            for (int col = 1; col < grilla->columnCount(); ++col) r << grilla->item(f, col)->text();
        return r;
    }

    QWidget* paso = nullptr;
    Controles k;
};

// The read fails (the families' table is gone): the failure is said, and the
// step keeps its lines, the line chosen and the price typed in its box, which
// Actualizar then writes.
TEST_P(LecturaDelPaso, AReadThatFailsKeepsTheLinesAndTheTypedPrice) {
    const Caja& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Abrir_Paso());
    QTableWidget* grilla = k.grilla;
    QLineEdit* caja = k.caja;
    const QStringList celdas = Celdas(grilla);
    ASSERT_FALSE(celdas.isEmpty());
    const int linea = grilla->currentRow();
    const Filas antes = Precios_En_Catalogo(c);
    Teclear(caja, QStringLiteral("23,45"));
    Ejecutar("ALTER TABLE CABLE_GRUPOS RENAME TO CABLE_GRUPOS_VIEJOS");

    ASSERT_TRUE(precios::Write_Price(QString::fromLatin1(c.cable), double(c.seccion), 22));
    EXPECT_EQ(g.textos(), QStringList{AccesoBD::Texto_Falla(AccesoBD::Falla::Otra, tmp.path() / "Cables.db")});
    EXPECT_EQ(Celdas(grilla), celdas);
    EXPECT_EQ(grilla->currentRow(), linea);
    EXPECT_EQ(caja->text(), QStringLiteral("23,45"));
    EXPECT_TRUE(caja->isEnabled());

    g.mensajes.clear();
    Pulsar_Actualizar(paso);
    EXPECT_EQ(Precios_En_Catalogo(c), Filas(antes.size(), 23.45));
    EXPECT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();
}

// The section chosen is gone from the catalogue: the first line is chosen
// with its own price in the box. The price typed for the section gone is
// never carried onto another section, so Actualizar writes nothing there.
TEST_P(LecturaDelPaso, APriceTypedForASectionGoneIsNotCarriedToAnother) {
    const Caja& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Abrir_Paso());
    QTableWidget* grilla = k.grilla;
    QLineEdit* caja = k.caja;
    const QString elegida = General::Texto_Numero(c.seccion);
    // Another section of the cable, whose price is written elsewhere.
    int otra = -1;
    for (int f = 0; f < grilla->rowCount() && otra < 0; ++f)
        if (grilla->item(f, 3)->text() != elegida) otra = f;
    ASSERT_GE(otra, 0) << "the cable has another section";
    const QVariant seccionOtra = grilla->item(otra, 3)->data(Qt::UserRole);
    int quedan = 0;
    for (int f = 0; f < grilla->rowCount(); ++f) quedan += grilla->item(f, 3)->text() != elegida;
    Teclear(caja, QStringLiteral("23,45"));
    // The user leaves the box for the window where the price is written.
    caja->clearFocus();
    Ejecutar("DELETE FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = ? AND IdSeccion = ?",
             {tdb::Value(std::string(c.cable)), tdb::Value(double(c.seccion))});

    ASSERT_TRUE(precios::Write_Price(QString::fromLatin1(c.cable), seccionOtra, 22));
    ASSERT_EQ(grilla->rowCount(), quedan);
    EXPECT_EQ(grilla->currentRow(), 0);
    Caja primera = c;
    primera.seccion = grilla->item(0, 3)->data(Qt::UserRole).toFloat();
    const Filas antes = Precios_En_Catalogo(primera);
    ASSERT_FALSE(antes.empty());
    EXPECT_NE(caja->text(), QStringLiteral("23,45"));
    EXPECT_EQ(caja->text(), grilla->item(0, 4)->text());

    QObject testigo;
    int escritos = 0;
    notices::Watch(&testigo, notices::Change::Prices, [&] { ++escritos; });
    Pulsar_Actualizar(paso);
    EXPECT_EQ(escritos, 0);
    EXPECT_EQ(Precios_En_Catalogo(primera), antes);
    EXPECT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();
}

// Every line of the step's cable is gone from the catalogue when a price of
// another cable is written elsewhere: the step reads its list again and is
// left with no line and nothing to edit, without a word, however often it
// reads again; the user is at the other window. Shown again, the step reads
// its list as every load does and says once that it is empty.
TEST_P(LecturaDelPaso, AListEmptiedIsSaidOnlyWhenTheStepIsShownAgain) {
    const Caja& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Abrir_Paso());
    ASSERT_GT(k.grilla->rowCount(), 0);
    ASSERT_FALSE(k.caja->text().isEmpty());
    // The other prices step's cable, whose price is written elsewhere.
    std::optional<Caja> otra;
    for (const Caja& p : Pasos_De_Precios())
        if (std::string(p.cable) != c.cable) otra = p;
    ASSERT_TRUE(otra.has_value());
    Ejecutar("DELETE FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = ?", {tdb::Value(std::string(c.cable))});

    for (const double precio : {22.0, 23.0}) {
        SCOPED_TRACE(precio);
        ASSERT_TRUE(precios::Write_Price(QString::fromLatin1(otra->cable), double(otra->seccion), precio));
        EXPECT_EQ(g.textos(), QStringList());
        EXPECT_EQ(k.grilla->rowCount(), 0);
        EXPECT_TRUE(k.caja->text().isEmpty());
        EXPECT_FALSE(k.caja->isEnabled());
        EXPECT_FALSE(k.actualizar->isEnabled());
    }

    Cerrar();
    ASSERT_NO_FATAL_FAILURE(Controles_De(Abrir(c, /*elegir=*/false), k));
    EXPECT_EQ(g.textos(), QStringList{QStringLiteral("No hay cables disponibles para la combinacion seleccionada.")});
    EXPECT_EQ(k.grilla->rowCount(), 0);
    EXPECT_FALSE(k.caja->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(EveryPricesStep, LecturaDelPaso, ::testing::ValuesIn(Pasos_De_Precios()), Nombre_Caja);

// A price list or prices step whose first read of the catalogue fails.
class FailedFirstRead : public CajasDePrecio {
protected:
    void TearDown() override {
        CajasDePrecio::TearDown();
        testsupport::OlvidarBasesDanadas();
        tdb::resetBusyWaits();
    }
};

// The catalogue, sound when the program started, fails the first read of a
// window's lines: the failure is said in one box with its own words, never
// followed by the empty list's. The price list then does not open; a prices
// step shows no line and leaves nothing to edit.
TEST_P(FailedFirstRead, IsSaidOnceAndNeverAsAnEmptyList) {
    using F = AccesoBD::Falla;
    namespace fs = std::filesystem;
    const Caja& c = GetParam();
    const fs::path base = tmp.path() / "Cables.db";
    const fs::path sano = tmp.path() / "sano.db";
    ASSERT_TRUE(fs::copy_file(base, sano));
    tdb::setBusyWait(std::chrono::milliseconds(50));
    struct Fault {
        const char* name;
        F kind;
        // Spoils the file; what it returns holds it spoilt while it lives.
        std::function<std::shared_ptr<void>(const fs::path&)> spoil;
    };
    const Fault casos[] = {
        {"a table gone", F::Otra,
         [](const fs::path& f) {
             tdb::Connection cn;
             EXPECT_TRUE(cn.open(f, tdb::OpenMode::ReadWrite));
             EXPECT_TRUE(cn.execute("ALTER TABLE CABLE_GRUPOS RENAME TO CABLE_GRUPOS_VIEJOS"));
             return std::shared_ptr<void>();
         }},
        {"held by another program", F::Ocupada,
         [](const fs::path& f) {
             struct Lock {
                 tdb::Connection cn;
                 std::optional<tdb::Transaction> t;
             };
             auto b = std::make_shared<Lock>();
             EXPECT_TRUE(b->cn.open(f, tdb::OpenMode::ReadWrite));
             b->t.emplace(b->cn, tdb::Transaction::Kind::Exclusive);
             EXPECT_TRUE(b->t->active());
             return std::shared_ptr<void>(b);
         }},
        {"not a database", F::Danada,
         [](const fs::path& f) {
             std::fstream out(f, std::ios::binary | std::ios::in | std::ios::out);
             out << "Esto no es una base de datos de cables.";
             return std::shared_ptr<void>();
         }},
    };
    for (const Fault& caso : casos) {
        SCOPED_TRACE(caso.name);
        testsupport::OlvidarBasesDanadas();
        fs::copy_file(sano, base, fs::copy_options::overwrite_existing);
        const std::shared_ptr<void> estropeada = caso.spoil(base);
        g.mensajes.clear();
        tdb::startUserAction();

        QWidget* w = Abrir(c, /*elegir=*/false);
        EXPECT_EQ(g.textos(), QStringList{AccesoBD::Texto_Falla(caso.kind, base)});
        if (c.ventana == Caja::Ventana::Lista) {
            EXPECT_EQ(w, nullptr);
        } else {
            Controles k;
            ASSERT_NO_FATAL_FAILURE(Controles_De(w, k));
            ASSERT_NE(k.grilla, nullptr);
            EXPECT_EQ(k.grilla->rowCount(), 0);
            EXPECT_TRUE(k.caja->text().isEmpty());
            EXPECT_FALSE(k.caja->isEnabled());
            EXPECT_FALSE(k.actualizar->isEnabled());
        }
        Cerrar();
    }
}

// The prices steps, then the price list.
std::vector<Caja> Price_Lists() {
    std::vector<Caja> cajas = Pasos_De_Precios();
    cajas.push_back(Todas_Las_Cajas().back());
    return cajas;
}

INSTANTIATE_TEST_SUITE_P(EveryPriceList, FailedFirstRead, ::testing::ValuesIn(Price_Lists()), Nombre_Caja);

}  // namespace
