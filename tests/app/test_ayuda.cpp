// Context help: the topic table of (group, item) and the modal help window,
// plus the program's image button that the help windows use.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <functional>

#include "AppTestSupport.h"
#include "botonimagen.h"
#include "frmhelpcontextual.h"
#include "modcontexthelp.h"

namespace {

// Tests context help at two levels: the lookup tests read stored topics directly, while the window
// tests open the real modal dialog and compare a snapshot taken while it was up. That snapshot
// comes from an application-wide event filter, which also closes the dialog, because the call that
// opens it returns only after that. Stored texts separate their parts by carriage returns and lack
// the final full stop; the window shows line feeds instead and adds the stop. One synthetic click
// helper serves both to close the dialog and to exercise the image button.
const QChar CR = QChar(13);

// Both events are delivered synchronously, so the effects of the click are complete on return. The
// assertion on a null widget leaves this function only: the test is marked as failed, but the
// caller carries on.
void clic(QWidget* w) {
    ASSERT_NE(w, nullptr);
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The left button is the one that changed, yet the set of held buttons is already empty at a
    // release.
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

// --- topic table ----------------------------------------------------------------------------

TEST(TablaAyuda, EveryPairWithATopic) {
    struct Caso {
        int grupo;
        int item;
        const char* titulo;
        // Number of the topic's picture, or -1 for a topic without one. Topics may share a
        // picture, as (1, 2) and (1, 3) do.
        int imagen;
    };
    // Group 8 is matched whatever the item: 1, 11, 0 and -7 all give the same topic. The other
    // groups need an exact item.
    const Caso casos[] = {
        {1, 1, "Corriente Nominal de la Protección", 1},
        {1, 2, "Corriente de CortoCircuito Trifásico de la Red", 2},
        {1, 3, "Corriente de CortoCircuito Monofásico de la Red", 2},
        {1, 4, "Tiempo de Actuación de la Protección", 3},
        {1, 5, "Tensión de Red - Tensión de Línea", -1},
        {1, 6, "Sistema de Neutro", -1},
        {1, 7, "Tipo de Protección", -1},
        {1, 8, "Capacidad de Ruptura o Poder de Corte de la Protección", -1},
        {2, 1, "Factor de Potencia", -1},
        {2, 2, "Corriente por Conductor", -1},
        {2, 3, "Potencia Activa", -1},
        {2, 4, "Potencia Reactiva", -1},
        {2, 5, "Potencia Aparente", -1},
        {2, 6, "Motor Eléctrico", -1},
        {3, 1, "Temperatura Ambiente", -1},
        {4, 2, "Subconductores en Paralelo", -1},
        {4, 3, "Subconductores en Parelelo Neutro", -1},
        {4, 4, "Asignación de Línea", -1},
        {5, 5, "Rsistividad Térmica de Terreno", -1},
        {5, 10, "Temperatura del Terreno", -1},
        {7, 1, "Funcionamiento Permanente", 4},
        {7, 2, "Arranque Motor", 4},
        {8, 1, "Agrupamiento", 5},
        {8, 11, "Agrupamiento", 5},
        {8, 0, "Agrupamiento", 5},
        {8, -7, "Agrupamiento", 5},
    };
    for (const Caso& c : casos) {
        const auto t = Buscar_Ayuda_Contextual(c.grupo, c.item);
        // Fatal, unlike the checks after it, because they dereference the result.
        ASSERT_TRUE(t.has_value()) << c.grupo << "," << c.item;
        EXPECT_EQ(t->titulo, QString::fromUtf8(c.titulo)) << c.grupo << "," << c.item;
        EXPECT_EQ(t->imagen, c.imagen) << c.grupo << "," << c.item;
        EXPECT_FALSE(t->texto.isEmpty());
        EXPECT_FALSE(t->texto.endsWith(QLatin1Char('.'))) << c.grupo << "," << c.item;  // the window adds it
    }
}

TEST(TablaAyuda, PairsWithoutATopic) {
    // Includes gaps inside existing groups: group 4 starts at item 2 and group 5 has only 5 and
    // 10, so (4, 1) and (5, 1) find nothing.
    const std::pair<int, int> sinTema[] = {{6, 1}, {3, 2}, {1, 9}, {0, 0},  {1, 0}, {2, 7},    {4, 1},
                                           {5, 1}, {7, 3}, {9, 1}, {-1, 1}, {6, 0}, {32767, 1}};
    for (const auto& [grupo, item] : sinTema)
        EXPECT_FALSE(Buscar_Ayuda_Contextual(grupo, item).has_value()) << grupo << "," << item;
}

TEST(TablaAyuda, TextsOfSeveralPartsAreJoinedByCarriageReturns) {
    const auto linea = Buscar_Ayuda_Contextual(4, 4);
    ASSERT_TRUE(linea);
    const QStringList partes = linea->texto.split(CR);
    // Stops here on a wrong count, since the indexing below would run past the list.
    ASSERT_EQ(partes.size(), 3);
    EXPECT_EQ(partes[0], QStringLiteral("Línea Principal --> La línea donde se instala el conductor alimenta un "
                                        "tablero principal."));
    EXPECT_EQ(partes[2], QStringLiteral("Línea de Circuito --> La línea donde se instala el conductor alimenta "
                                        "una carga exclusiva"));
    const auto tension = Buscar_Ayuda_Contextual(1, 5);
    ASSERT_TRUE(tension);
    // Four separators make five parts, counting an empty one wherever two separators stand
    // together.
    EXPECT_EQ(tension->texto.count(CR), 4);
    EXPECT_TRUE(tension->texto.startsWith(
        QStringLiteral("Tensión de fase, de línea o de alimentación.Está expresada en Volts")));
    EXPECT_TRUE(tension->texto.endsWith(QStringLiteral("El rango permitido va de 12 a 33000 Volts")));
    const auto fp = Buscar_Ayuda_Contextual(2, 1);
    ASSERT_TRUE(fp);
    EXPECT_EQ(fp->texto, QStringLiteral("Está expresado en porcentaje, su rango va de 0 a 100 y el valor por "
                                        "defecto es 80"));
}

// --- help window ----------------------------------------------------------------------------

struct Vista {
    // Stays false when no help window appeared; the other fields then hold only their defaults, so
    // tests check this one first.
    bool vista = false;
    QString marco;
    QString texto;
    bool conImagen = false;
    bool imagenBajoTexto = false;
    bool punteroNormal = false;
    bool modal = false;
    QString titulo;
};

// Runs `mostrar` and, once the help window is up, notes what it shows and
// closes it with its button.
class Observador : public QObject {
public:
    Vista v;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        auto* w = qobject_cast<FrmHelpContextual*>(objeto);
        // Only the first Show is taken, so a window shown again does not schedule a second look
        // and a second click.
        if (w && evento->type() == QEvent::Show && !v.vista) {
            v.vista = true;
            // Look once the window is up and its modal loop runs.
            QTimer::singleShot(0, w, [this, w] { mirarVentana(w); });
        }
        // The event is only observed: returning true would swallow it before the window received
        // it.
        return false;
    }

private:
    // Runs from a zero timer inside the dialog's own event loop. Everything is read before the
    // click, because closing changes what is visible and modal.
    void mirarVentana(FrmHelpContextual* w) {
        v.modal = w->isModal() && QApplication::activeModalWidget() == w;
        v.titulo = w->windowTitle();
        v.marco = w->findChild<QGroupBox*>(QStringLiteral("FramFrm"))->title();
        auto* texto = w->findChild<QLabel*>(QStringLiteral("LblHelp"));
        auto* imagen = w->findChild<QLabel*>(QStringLiteral("ImgHelp"));
        v.texto = texto->text();
        // Visibility is asked relative to the window, and a visible label with a null pixmap still
        // counts as no picture.
        v.conImagen = imagen->isVisibleTo(w) && !imagen->pixmap().isNull();
        // QRect's bottom is top + height - 1: a text at 10 with height 20 ends at 29, so a picture
        // starting at 29 or lower passes.
        v.imagenBajoTexto = imagen->geometry().top() >= texto->geometry().bottom();
        v.punteroNormal = QApplication::overrideCursor() == nullptr;
        clic(w->findChild<QWidget*>(QStringLiteral("ImgCerrar")));
        if (w->isVisible()) w->reject();  // never leave a test waiting
    }
};

// The filter goes on the application because the window does not exist until `mostrar` creates it.
// It must be installed before that call, which blocks until the observer closes the window.
Vista mirar(const std::function<void()>& mostrar) {
    Observador o;
    qApp->installEventFilter(&o);
    mostrar();
    qApp->removeEventFilter(&o);
    return o.v;
}

TEST(VentanaAyuda, ShowsTitleTextWithAFullStopAndNoPicture) {
    const Vista v = mirar([] { Mostrar_Ayuda_Contextual(2, 1); });
    ASSERT_TRUE(v.vista);
    EXPECT_TRUE(v.modal);
    EXPECT_EQ(v.titulo, QStringLiteral("Corvana - Tarvix 2.0"));
    EXPECT_EQ(v.marco, QStringLiteral("Factor de Potencia"));
    EXPECT_TRUE(v.texto.endsWith(QStringLiteral("el valor por defecto es 80.")));
    EXPECT_FALSE(v.conImagen);
    EXPECT_TRUE(v.punteroNormal);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Closing must destroy the window, not just hide it, as a hidden one would still be listed
    // among the top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<FrmHelpContextual*>(w), nullptr);
}

TEST(VentanaAyuda, EachPartOnItsOwnLine) {
    const Vista v = mirar([] { Mostrar_Ayuda_Contextual(4, 4); });
    ASSERT_TRUE(v.vista);
    EXPECT_EQ(v.marco, QStringLiteral("Asignación de Línea"));
    const QStringList lineas = v.texto.split(QLatin1Char('\n'));
    ASSERT_EQ(lineas.size(), 3);
    EXPECT_TRUE(lineas[1].startsWith(QStringLiteral("Línea Seccional")));
    EXPECT_EQ(lineas[2], QStringLiteral("Línea de Circuito --> La línea donde se instala el conductor alimenta una "
                                        "carga exclusiva."));
    // No carriage return may survive beside the line feeds that replace them.
    EXPECT_FALSE(v.texto.contains(CR));
}

TEST(VentanaAyuda, PictureUnderTheText) {
    // One pair for each of pictures 1, 4 and 5.
    for (const std::pair<int, int>& par : {std::pair{1, 1}, std::pair{7, 2}, std::pair{8, 11}}) {
        const Vista v = mirar([&] { Mostrar_Ayuda_Contextual(par.first, par.second); });
        ASSERT_TRUE(v.vista) << par.first << "," << par.second;
        EXPECT_TRUE(v.conImagen) << par.first << "," << par.second;
        EXPECT_TRUE(v.imagenBajoTexto) << par.first << "," << par.second;
    }
    const Vista agrupamiento = mirar([] { Mostrar_Ayuda_Contextual(8, 1); });
    EXPECT_EQ(agrupamiento.marco, QStringLiteral("Agrupamiento"));
}

TEST(VentanaAyuda, AMissingPictureStillOpensWithoutIt) {
    // Must stay in scope during the call below. The table gives (1, 4) picture 3, so the missing
    // image comes from the folder, not from the topic.
    testsupport::CarpetaTemporal vacia;
    const Vista v = mirar([] { Mostrar_Ayuda_Contextual(1, 4); });
    ASSERT_TRUE(v.vista);
    EXPECT_EQ(v.marco, QStringLiteral("Tiempo de Actuación de la Protección"));
    EXPECT_EQ(v.texto, QStringLiteral("Tiempo necesario para la desconección del cable cuando se produce un defecto."));
    EXPECT_FALSE(v.conImagen);
    EXPECT_TRUE(v.punteroNormal);
}

TEST(VentanaAyuda, PairsWithoutATopicShowNothing) {
    for (const std::pair<int, int>& par : {std::pair{6, 1}, std::pair{3, 2}, std::pair{1, 9}, std::pair{0, 0}}) {
        const Vista v = mirar([&] { Mostrar_Ayuda_Contextual(par.first, par.second); });
        EXPECT_FALSE(v.vista) << par.first << "," << par.second;
    }
    // The path that opens nothing must not leave an override cursor behind either.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(VentanaAyuda, AnyTitleAndTextThroughTheOpener) {
    // Bypasses the table: separator conversion and the added full stop apply to any text, so
    // "a\rb" is shown as "a\nb.".
    const Vista v = mirar([] { Abrir_Ayuda_Contextual(QStringLiteral("Título"), -1, QStringLiteral("a\rb")); });
    ASSERT_TRUE(v.vista);
    EXPECT_EQ(v.marco, QStringLiteral("Título"));
    EXPECT_EQ(v.texto, QStringLiteral("a\nb."));
}

// --- image button ---------------------------------------------------------------------------

TEST(BotonImagen, WithoutItsPictureShowsItsActionAsText) {
    BotonImagen b(QStringLiteral("Siguiente"), QStringLiteral("noexiste.png"));
    EXPECT_FALSE(b.tieneImagen());
    EXPECT_EQ(b.text(), QStringLiteral("Siguiente"));
    EXPECT_EQ(b.focusPolicy(), Qt::NoFocus);
    // Measured in bold, so the size hint has to leave room for the bold label: strictly more than
    // its width, and at least its height.
    QFont negrita = b.font();
    negrita.setBold(true);
    EXPECT_GT(b.sizeHint().width(), QFontMetrics(negrita).horizontalAdvance(QStringLiteral("Siguiente")));
    EXPECT_GE(b.sizeHint().height(), QFontMetrics(negrita).height());
    BotonImagen sinNombre(QStringLiteral("Cerrar"));
    EXPECT_FALSE(sinNombre.tieneImagen());
}

TEST(BotonImagen, WithItsPictureTakesThePictureSize) {
    BotonImagen b(QStringLiteral("Aceptar"), QStringLiteral("btnAceptar.png"));
    ASSERT_TRUE(b.tieneImagen());
    // The bare file name given to the button resolves to this same file in the Img folder, so the
    // size hint must equal its pixel size.
    const QPixmap p(QStringLiteral(TARVIX_PROGRAM_DIR "/Img/btnAceptar.png"));
    EXPECT_EQ(b.sizeHint(), p.size());
    // An empty name drops the picture already loaded.
    b.setImagen(QString());
    EXPECT_FALSE(b.tieneImagen());
    b.setImagen(QStringLiteral(TARVIX_PROGRAM_DIR "/Img/btnCerrar.png"));  // an absolute path
    EXPECT_TRUE(b.tieneImagen());
}

TEST(BotonImagen, ClickedWhenEnabledOnly) {
    BotonImagen b(QStringLiteral("Aceptar"));
    // The button is never shown or laid out, so it is sized by hand to put the centre that `clic`
    // computes inside its hint-sized area.
    b.resize(b.sizeHint());
    int clics = 0;
    QObject::connect(&b, &QAbstractButton::clicked, [&] { ++clics; });
    clic(&b);
    EXPECT_EQ(clics, 1);
    // Events sent directly still reach a disabled button, which must ignore them: the count stays
    // at 1.
    b.setEnabled(false);
    clic(&b);
    EXPECT_EQ(clics, 1);
    // Every shipped button picture exists.
    for (const char* n : {"btnAceptar", "btnCancelar", "btnCerrar", "btnAnterior", "btnSiguiente", "btnGuardar",
                          "btnImprimir", "btnAbrir", "btnReiniciar", "btnSalir", "btnActualizar"})
        EXPECT_TRUE(BotonImagen(QString(), QLatin1String(n) + QStringLiteral(".png")).tieneImagen()) << n;
}

}  // namespace
