// The save windows' name frame as the keyboard reaches it inside the main
// window: Escape gives the name up as Cancelar does, Return presses the
// button that has the keyboard, and a name typed or pasted is one line, in
// its composed form.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>
#include <string>

#include "DatosPantallas.h"
#include "botonimagen.h"
#include "frmbtproyectoscalculos.h"
#include "frmmtproyectoscalculos.h"
#include "mdimoltrentarvix2.h"
#include "test_foco_comun.h"
#include "test_projects_comun.h"

using Formularios::Nivel;

namespace {

const char* LevelName(Nivel nivel) {
    return nivel == Nivel::BT ? "low voltage" : "medium voltage";
}

// The four choices that open the name frame: what each names, whether it
// renames, and the words each says on a refusal.
struct Operation {
    const char* key;
    bool project;  // a project's name, else a calculation's
    bool rename;
    const char* empty;     // said for a name that is empty once trimmed
    const char* repeated;  // said for a name already taken
};

const Operation kOperations[] = {
    {"ProyectoNuevo", true, false, "Ingrese el nombre del proyecto que desea crear.",
     "El nombre de proyecto ya existe."},
    {"ProyectoRenombrar", true, true, "Ingrese el nuevo nombre del proyecto.", "El nombre de proyecto ya existe."},
    {"CalculoNuevo", false, false, "Ingrese el nombre del cálculo que desea crear.",
     "El nombre de cálculo para el proyecto ya existe."},
    {"CalculoRenombrar", false, true, "Ingrese el nuevo nombre del cálculo.", "El nombre de cálculo ya existe."},
};

// The save windows inside the shown, active main window; keys go through
// the main window's native window as a user's do, to whatever has the focus.
class NameBox : public pt::Almacen {
protected:
    void SetUp() override {
        pt::Almacen::SetUp();
        clipboard_ = QGuiApplication::clipboard()->text();
        mdi_ = std::make_unique<MdiMoltrenTarvix2>();
        mdi_->show();
        foco::Activar(mdi_.get());
    }

    void TearDown() override {
        CerrarVentanas();
        mdi_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QGuiApplication::clipboard()->setText(clipboard_);
        pt::Almacen::TearDown();
    }

    // Closes the open save windows with their Cerrar, as the user does.
    void CerrarVentanas() override {
        for (QWidget* w : {static_cast<QWidget*>(FrmBTProyectosCalculos::Abierta()),
                           static_cast<QWidget*>(FrmMTProyectosCalculos::Abierta())})
            if (w) w->findChild<BotonImagen*>(QStringLiteral("imgCerrar"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The store: "Obra Uno" with the saved "Ramal Uno" and "Ramal Norte";
    // the project "Ramal Norte"; and "Obra<tab>Vieja" with "Tablero<tab>A",
    // names stored with a tab, which stay as they are.
    void CreateStore() {
        for (const char* tabla : {"DatosPorCalculo", "CalculosPorProyecto", "Proyectos"})
            ASSERT_TRUE(Sql(std::string("DELETE FROM ") + tabla));
        projectId_ = NuevoProyecto("Obra Uno");
        NuevoProyecto("Ramal Norte");
        const int vieja = NuevoProyecto("Obra\tVieja");
        calculationId_ = NuevoCalculo(projectId_, "Ramal Uno", "Completo", "Baja");
        Guardar_Filas(calculationId_, {{"frmBTPantalla03", "Option1", "2"},
                                       {"frmBTPantalla16", "Text1", "400"},
                                       {"frmBTPantalla17", "Text3", "25000"}});
        NuevoCalculo(projectId_, "Ramal Norte");
        NuevoCalculo(vieja, "Tablero\tA");
    }

    // Adds accented names to the store: the project "Tensión Sur" and the
    // calculation of that name in "Obra Uno", with the accented letter
    // (composed); the project "Cañada" and the calculation of that name in
    // "Obra Uno" as an earlier version stored them when they were pasted
    // with the accent after its letter (decomposed: "n" and U+0303), their
    // search keys brought up to date by the program's start.
    void AddAccentedNames() {
        NuevoProyecto("Tensi\u00f3n Sur");
        NuevoCalculo(projectId_, "Tensi\u00f3n Sur");
        NuevoProyecto("Can\u0303ada");
        NuevoCalculo(projectId_, "Can\u0303ada");
        g.mensajes.clear();
        ASSERT_TRUE(proy::Preparar_Base_Proyectos());
        ASSERT_EQ(Textos(), QStringList());
    }

    // Every row of the store, by identifier: projects, calculations with
    // their words, and saved values.
    QStringList Store() const {
        QStringList s;
        const auto leer = [&](const char* prefijo, const std::string& sql, int columnas) {
            tdb::Recordset rs = Consulta(sql);
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                QStringList partes{QLatin1String(prefijo)};
                for (int c = 0; c < columnas; ++c) partes << QString::fromStdString(rs.field(c)->toString());
                s << partes.join(u'|');
            }
        };
        leer("P", "SELECT ProyectoId, pro_Nombre, pro_Fecha FROM Proyectos", 3);
        leer("C", "SELECT CalculoId, ProyectoId, cal_Nombre, cal_Tipo, cal_Tension, cal_Fecha FROM CalculosPorProyecto",
             6);
        leer("D", "SELECT CalculoId, FormularioId, DatoId, Valor FROM DatosPorCalculo", 4);
        s.sort();
        return s;
    }

    // The store after `op` gave the name `nombre`, from the store before.
    QStringList StoreAfter(QStringList antes, const Operation& op, Nivel nivel, const QString& nombre) const {
        const QString hoy = proy::Fecha_Hoy();
        const auto reemplazar = [&](const QString& desde, const QString& hacia) {
            const auto i = antes.indexOf(desde);
            EXPECT_GE(i, 0) << desde.toStdString();
            if (i >= 0) antes[i] = hacia;
        };
        if (op.project && op.rename) {
            reemplazar(QStringLiteral("P|%1|Obra Uno|01/02/2023").arg(projectId_),
                       QStringLiteral("P|%1|%2|01/02/2023").arg(projectId_).arg(nombre));
        } else if (op.project) {
            const long long id =
                Contar("SELECT ProyectoId FROM Proyectos WHERE pro_Nombre = ?", {nombre.toStdString()});
            antes << QStringLiteral("P|%1|%2|%3").arg(id).arg(nombre, hoy);
        } else if (op.rename) {
            reemplazar(
                QStringLiteral("C|%1|%2|Ramal Uno|Completo|Baja|01/02/2023").arg(calculationId_).arg(projectId_),
                QStringLiteral("C|%1|%2|%3|Completo|Baja|01/02/2023").arg(calculationId_).arg(projectId_).arg(nombre));
        } else {
            const long long id =
                Contar("SELECT CalculoId FROM CalculosPorProyecto WHERE ProyectoId = ? AND cal_Nombre = ?",
                       {projectId_, nombre.toStdString()});
            const bool bt = nivel == Nivel::BT;
            antes << QStringLiteral("C|%1|%2|%3|%4|%5|%6")
                         .arg(id)
                         .arg(projectId_)
                         .arg(nombre, bt ? QStringLiteral(" ") : QStringLiteral("completo"),
                              bt ? QStringLiteral("baja") : QStringLiteral("media"), hoy);
        }
        antes.sort();
        return antes;
    }

    // Opens the level's save window on "Obra Uno" and "Ramal Uno" and opens
    // its name frame with `op`: the keyboard waits in the name box.
    proy::VentanaGuardar* OpenNameFrame(Nivel nivel, const Operation& op) {
        proy::VentanaGuardar* w = nivel == Nivel::BT
                                      ? static_cast<proy::VentanaGuardar*>(FrmBTProyectosCalculos::Mostrar())
                                      : FrmMTProyectosCalculos::Mostrar();
        if (!w) {
            ADD_FAILURE() << "no save window";
            return nullptr;
        }
        EXPECT_TRUE(testsupport::Elegir(testsupport::Lista_Proyectos(w), QStringLiteral("Obra Uno")));
        EXPECT_TRUE(testsupport::Elegir(testsupport::Lista_Calculos(w), QStringLiteral("Ramal Uno")));
        foco::Activar(w);
        pt::Menu(w, op.key);
        foco::Procesar();
        EXPECT_TRUE(Frame(w)->isEnabled()) << op.key;
        EXPECT_EQ(QApplication::focusWidget(), Box(w)) << op.key;
        return w;
    }

    static QGroupBox* Frame(QWidget* w) { return w->findChild<QGroupBox*>(QStringLiteral("frmNombre")); }
    static QLineEdit* Box(QWidget* w) { return w->findChild<QLineEdit*>(QStringLiteral("txtNombre")); }

    // A key pressed and released in the main window, as the user presses it.
    void Key(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(mdi_->windowHandle(), tecla, mod);
        foco::Procesar();
    }

    // Letters and spaces typed in the main window.
    void Type(const QString& texto) {
        for (QChar c : texto) QTest::keyClick(mdi_->windowHandle(), c.toLatin1());
        foco::Procesar();
    }

    // Pastes `texto` with Ctrl+V through the clipboard.
    void Paste(const QString& texto) {
        QGuiApplication::clipboard()->setText(texto);
        Key(Qt::Key_V, Qt::ControlModifier);
    }

    std::unique_ptr<MdiMoltrenTarvix2> mdi_;
    int projectId_ = 0;      // "Obra Uno"
    int calculationId_ = 0;  // its "Ramal Uno"

private:
    QString clipboard_;
};

// --- Escape -----------------------------------------------------------------------------

// Where the keyboard is in the name frame when Escape is pressed: the name
// box, or one of its buttons reached with Tab.
enum class Focus { Box, Aceptar, Cancelar };

const char* FocusName(Focus f) {
    switch (f) {
        case Focus::Box:
            return "in the box";
        case Focus::Aceptar:
            return "on Aceptar after Tab";
        case Focus::Cancelar:
            return "on Cancelar after Tab, Tab";
    }
    return "";
}

// A user who gives a name up with Escape and then presses Return in a hurry
// changes nothing: Escape closes the frame and drops the typed name, as
// Cancelar does, wherever the keyboard is in the frame, for every choice
// that opens it at both levels; nothing is said. Return in the box, with no
// Escape before it, still presses Aceptar.
TEST_F(NameBox, EscapeGivesTheNameUpAsCancelarDoes) {
    for (Nivel nivel : {Nivel::BT, Nivel::MT}) {
        for (const Operation& op : kOperations) {
            for (Focus foco : {Focus::Box, Focus::Aceptar, Focus::Cancelar}) {
                SCOPED_TRACE(std::string(LevelName(nivel)) + ", " + op.key + ", " + FocusName(foco));
                CreateStore();
                const QStringList antes = Store();
                g.mensajes.clear();
                proy::VentanaGuardar* w = OpenNameFrame(nivel, op);
                ASSERT_NE(w, nullptr);
                Type(QStringLiteral("Ramal Dos"));
                ASSERT_EQ(Box(w)->text(), QStringLiteral("Ramal Dos"));
                const char* boton = foco == Focus::Aceptar ? "cmdAceptar" : "cmdCancelar";
                if (foco != Focus::Box) {
                    Key(Qt::Key_Tab);
                    if (foco == Focus::Cancelar) Key(Qt::Key_Tab);
                    ASSERT_EQ(QApplication::focusWidget(), w->findChild<QPushButton*>(QLatin1String(boton)));
                }
                Key(Qt::Key_Escape);
                EXPECT_FALSE(Frame(w)->isEnabled());
                EXPECT_FALSE(Box(w)->isEnabled());
                EXPECT_EQ(Box(w)->text(), QString());
                Key(Qt::Key_Return);
                EXPECT_EQ(Store(), antes);
                EXPECT_EQ(Textos(), QStringList());
                EXPECT_FALSE(Frame(w)->isEnabled());
                EXPECT_EQ(Box(w)->text(), QString());
                // The window stays, with the project and the row it showed.
                EXPECT_TRUE(w->isVisible());
                EXPECT_EQ(testsupport::Elegida(testsupport::Lista_Proyectos(w)), QStringLiteral("Obra Uno"));
                EXPECT_EQ(testsupport::Elegida(testsupport::Lista_Calculos(w)), QStringLiteral("Ramal Uno"));
                CerrarVentanas();
            }
            // Return in the box, without Escape, presses Aceptar.
            SCOPED_TRACE(std::string(LevelName(nivel)) + ", " + op.key + ", Return without Escape");
            CreateStore();
            const QStringList antes = Store();
            proy::VentanaGuardar* w = OpenNameFrame(nivel, op);
            ASSERT_NE(w, nullptr);
            Type(QStringLiteral("Ramal Dos"));
            Key(Qt::Key_Return);
            EXPECT_FALSE(Frame(w)->isEnabled());
            EXPECT_EQ(Store(), StoreAfter(antes, op, nivel, QStringLiteral("Ramal Dos")));
            CerrarVentanas();
        }
    }
}

// With the name frame closed, Escape does what it did before: nothing. The
// window stays open with what it showed, wherever the keyboard is in it.
TEST_F(NameBox, EscapeElsewhereInTheWindowDoesNothing) {
    CreateStore();
    const QStringList antes = Store();
    for (Nivel nivel : {Nivel::BT, Nivel::MT}) {
        SCOPED_TRACE(LevelName(nivel));
        proy::VentanaGuardar* w = OpenNameFrame(nivel, kOperations[3]);
        ASSERT_NE(w, nullptr);
        w->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
        for (QAbstractItemView* lista : {testsupport::Lista_Proyectos(w), testsupport::Lista_Calculos(w)}) {
            lista->setFocus(Qt::TabFocusReason);
            Key(Qt::Key_Escape);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(nivel == Nivel::BT ? static_cast<QWidget*>(FrmBTProyectosCalculos::Abierta())
                                         : FrmMTProyectosCalculos::Abierta(),
                      w);
            EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(lista));
            EXPECT_EQ(testsupport::Elegida(testsupport::Lista_Proyectos(w)), QStringLiteral("Obra Uno"));
            EXPECT_EQ(testsupport::Elegida(testsupport::Lista_Calculos(w)), QStringLiteral("Ramal Uno"));
        }
        EXPECT_EQ(Store(), antes);
        CerrarVentanas();
    }
}

// A shortcut of the main window on Escape (as a menu item may carry) does
// not take Escape from the open name frame, wherever the keyboard is in it;
// with the frame closed, Escape goes on to the main window as before.
TEST_F(NameBox, AShortcutOfTheMainWindowDoesNotTakeEscapeFromTheFrame) {
    CreateStore();
    const QStringList antes = Store();
    QAction atajo;
    atajo.setShortcut(QKeySequence(Qt::Key_Escape));
    int disparos = 0;
    QObject::connect(&atajo, &QAction::triggered, [&disparos] { ++disparos; });
    mdi_->addAction(&atajo);
    for (Nivel nivel : {Nivel::BT, Nivel::MT}) {
        for (Focus foco : {Focus::Box, Focus::Cancelar}) {
            SCOPED_TRACE(std::string(LevelName(nivel)) + ", " + FocusName(foco));
            disparos = 0;
            proy::VentanaGuardar* w = OpenNameFrame(nivel, kOperations[3]);
            ASSERT_NE(w, nullptr);
            Type(QStringLiteral("Ramal Dos"));
            if (foco == Focus::Cancelar) {
                Key(Qt::Key_Tab);
                Key(Qt::Key_Tab);
            }
            Key(Qt::Key_Escape);
            EXPECT_FALSE(Frame(w)->isEnabled());
            EXPECT_EQ(Box(w)->text(), QString());
            EXPECT_EQ(disparos, 0);
            testsupport::Lista_Calculos(w)->setFocus(Qt::TabFocusReason);
            Key(Qt::Key_Escape);
            EXPECT_EQ(disparos, 1);
            EXPECT_TRUE(w->isVisible());
            CerrarVentanas();
        }
    }
    EXPECT_EQ(Store(), antes);
}

// --- Return on a button ------------------------------------------------------------------

// Return, and the keypad's Enter, on Aceptar or Cancelar reached with Tab
// from the name box does what a click on that button does, at both levels
// and for every choice that opens the frame: Aceptar gives the typed name
// (the project or calculation it names is then the one chosen), Cancelar
// drops it and writes nothing. Nothing is said.
TEST_F(NameBox, ReturnOnAButtonReachedWithTabPressesIt) {
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    const Press presses[] = {{Qt::Key_Return, Qt::NoModifier, "Return"},
                             {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"}};
    for (Nivel level : {Nivel::BT, Nivel::MT}) {
        for (const Operation& op : kOperations) {
            for (Focus focus : {Focus::Aceptar, Focus::Cancelar}) {
                for (const Press& press : presses) {
                    SCOPED_TRACE(std::string(LevelName(level)) + ", " + op.key + ", " + press.name + " " +
                                 FocusName(focus));
                    CreateStore();
                    const QStringList before = Store();
                    g.mensajes.clear();
                    proy::VentanaGuardar* w = OpenNameFrame(level, op);
                    ASSERT_NE(w, nullptr);
                    Type(QStringLiteral("Ramal Dos"));
                    Key(Qt::Key_Tab);
                    if (focus == Focus::Cancelar) Key(Qt::Key_Tab);
                    const bool accept = focus == Focus::Aceptar;
                    ASSERT_EQ(QApplication::focusWidget(),
                              w->findChild<QPushButton*>(QLatin1String(accept ? "cmdAceptar" : "cmdCancelar")));
                    Key(press.key, press.modifiers);
                    EXPECT_FALSE(Frame(w)->isEnabled());
                    EXPECT_EQ(Box(w)->text(), QString());
                    EXPECT_EQ(Textos(), QStringList());
                    EXPECT_EQ(Store(), accept ? StoreAfter(before, op, level, QStringLiteral("Ramal Dos")) : before);
                    const QString project = QString::fromLatin1(accept && op.project ? "Ramal Dos" : "Obra Uno");
                    EXPECT_EQ(testsupport::Elegida(testsupport::Lista_Proyectos(w)), project);
                    if (!op.project) {
                        EXPECT_EQ(testsupport::Elegida(testsupport::Lista_Calculos(w)),
                                  QString::fromLatin1(accept ? "Ramal Dos" : "Ramal Uno"));
                    }
                    CerrarVentanas();
                }
            }
        }
    }
}

// --- one line ------------------------------------------------------------------------------

// A name pasted into the name box is one line: each tab and each line break
// in it (a CR LF pair is one break) becomes a space as it is pasted, so the
// box shows what is checked and stored; the blanks around it are dropped and
// the name is checked as typed ones are. Names stored with a tab stay.
TEST_F(NameBox, APastedNameIsOneLine) {
    enum class Outcome { Stored, Empty, Repeated };
    struct Case {
        const char* title;
        QString pasted;
        QString shown;   // what the box shows once pasted
        QString stored;  // the name stored when Outcome::Stored
        Outcome outcome;
    };
    const QChar nel(0x85), linea(QChar::LineSeparator), parrafo(QChar::ParagraphSeparator);
    const Case casos[] = {
        {"a tab", QStringLiteral("Ramal\tSur"), QStringLiteral("Ramal Sur"), QStringLiteral("Ramal Sur"),
         Outcome::Stored},
        {"a tab before, a line feed after", QStringLiteral("\tRamal Sur\n"), QStringLiteral(" Ramal Sur "),
         QStringLiteral("Ramal Sur"), Outcome::Stored},
        {"CR LF, one break", QStringLiteral("Ramal\r\nSur"), QStringLiteral("Ramal Sur"), QStringLiteral("Ramal Sur"),
         Outcome::Stored},
        {"LF CR, two breaks", QStringLiteral("Ramal\n\rSur"), QStringLiteral("Ramal  Sur"),
         QStringLiteral("Ramal  Sur"), Outcome::Stored},
        {"three tabs, three spaces", QStringLiteral("Ramal\t\t\tSur"), QStringLiteral("Ramal   Sur"),
         QStringLiteral("Ramal   Sur"), Outcome::Stored},
        {"lone CRs", QStringLiteral("\rRamal\rSur\r"), QStringLiteral(" Ramal Sur "), QStringLiteral("Ramal Sur"),
         Outcome::Stored},
        {"vertical tab and form feed", QStringLiteral("Ramal\vSur\fEste"), QStringLiteral("Ramal Sur Este"),
         QStringLiteral("Ramal Sur Este"), Outcome::Stored},
        {"line and paragraph separators", QStringLiteral("Ramal") + linea + QStringLiteral("Sur") + parrafo,
         QStringLiteral("Ramal Sur "), QStringLiteral("Ramal Sur"), Outcome::Stored},
        {"next line", QStringLiteral("Ramal") + nel + QStringLiteral("Sur"), QStringLiteral("Ramal Sur"),
         QStringLiteral("Ramal Sur"), Outcome::Stored},
        {"only breaks", QStringLiteral("\r\n\t") + parrafo, QStringLiteral("   "), QString(), Outcome::Empty},
        {"a taken name with a tab", QStringLiteral("Ramal\tNorte"), QStringLiteral("Ramal Norte"), QString(),
         Outcome::Repeated},
        {"a taken name across two lines", QStringLiteral("RAMAL\r\nnorte\n"), QStringLiteral("RAMAL norte "), QString(),
         Outcome::Repeated},
    };
    for (Nivel nivel : {Nivel::BT, Nivel::MT}) {
        for (const Operation& op : kOperations) {
            for (const Case& c : casos) {
                SCOPED_TRACE(std::string(LevelName(nivel)) + ", " + op.key + ", " + c.title);
                CreateStore();
                const QStringList antes = Store();
                g.mensajes.clear();
                proy::VentanaGuardar* w = OpenNameFrame(nivel, op);
                ASSERT_NE(w, nullptr);
                Paste(c.pasted);
                EXPECT_EQ(Box(w)->text(), c.shown);
                w->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
                switch (c.outcome) {
                    case Outcome::Stored:
                        EXPECT_EQ(Textos(), QStringList());
                        EXPECT_EQ(Store(), StoreAfter(antes, op, nivel, c.stored));
                        break;
                    case Outcome::Empty:
                        EXPECT_EQ(Textos(), QStringList{QString::fromUtf8(op.empty)});
                        EXPECT_EQ(Store(), antes);
                        break;
                    case Outcome::Repeated:
                        EXPECT_EQ(Textos(), QStringList{QString::fromUtf8(op.repeated)});
                        EXPECT_EQ(Store(), antes);
                        break;
                }
                CerrarVentanas();
            }
        }
    }
}

// However a name reaches the box (pasted into typed text, set whole or
// inserted at the caret by a program) it is one line, and the caret stays
// just after what was put in.
TEST_F(NameBox, EveryWayIntoTheBoxGivesOneLine) {
    CreateStore();
    for (Nivel nivel : {Nivel::BT, Nivel::MT}) {
        SCOPED_TRACE(LevelName(nivel));
        proy::VentanaGuardar* w = OpenNameFrame(nivel, kOperations[2]);
        ASSERT_NE(w, nullptr);
        QLineEdit* caja = Box(w);
        // Pasted between typed letters: "AC", the caret between them.
        Type(QStringLiteral("AC"));
        Key(Qt::Key_Left);
        Paste(QStringLiteral("\r\nB\t"));
        EXPECT_EQ(caja->text(), QStringLiteral("A B C"));
        EXPECT_EQ(caja->cursorPosition(), 4);
        Type(QStringLiteral("D"));
        EXPECT_EQ(caja->text(), QStringLiteral("A B DC"));
        // Set whole, as a program's paste sets it.
        caja->setText(QStringLiteral("Tablero\r\nGeneral\t2"));
        EXPECT_EQ(caja->text(), QStringLiteral("Tablero General 2"));
        // Inserted at the caret, as a drop or an input method inserts.
        caja->setCursorPosition(7);
        caja->insert(QStringLiteral("\n\n"));
        EXPECT_EQ(caja->text(), QStringLiteral("Tablero   General 2"));
        EXPECT_EQ(caja->cursorPosition(), 9);
        w->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
        CerrarVentanas();
    }
}

// --- one name however its accents are written ----------------------------------------------

// A letter with an accent can be written as one letter (composed: "ó") or as
// the letter followed by a combining accent (decomposed: "o" and U+0301, as
// pasted from some documents); the two read the same and are one name. A name
// pasted decomposed shows composed in the box and is stored so; one that
// reads as a name taken is refused with the words of a repeated name,
// whatever the letter case, at both levels and for every choice, whichever
// form the name taken was stored in. Only accents are joined to their
// letters: signs that look like letters or digits stay as written.
TEST_F(NameBox, TwoNamesThatReadTheSameAreOneName) {
    const QString acute(QChar(0x301)), tilde(QChar(0x303));
    // Signs that look like letters or digits: the ordinal sign, an en dash, a
    // superscript two, a half and the micro sign.
    const QString signs = QStringLiteral("N\u00ba 3 \u2013 2,5 mm\u00b2 \u00bd \u00b5F");
    struct Case {
        const char* title;
        QString pasted;
        QString shown;  // what the box shows once pasted
        bool stored;    // else refused as taken
    };
    const Case cases[] = {
        {"decomposed, a free name", QStringLiteral("Tensio") + acute + QStringLiteral("n Este"),
         QStringLiteral("Tensi\u00f3n Este"), true},
        {"decomposed, beside the name stored composed", QStringLiteral("TENSIO") + acute + QStringLiteral("N sur"),
         QStringLiteral("TENSI\u00d3N sur"), false},
        {"composed, beside the name stored decomposed", QStringLiteral("Ca\u00f1ada"), QStringLiteral("Ca\u00f1ada"),
         false},
        {"decomposed, beside the name stored decomposed", QStringLiteral("CAN") + tilde + QStringLiteral("ADA"),
         QStringLiteral("CA\u00d1ADA"), false},
        // Composing joins an accent to its letter and nothing else: the
        // ordinal sign, a superscript, a fraction and the micro sign stay.
        {"signs that only look like letters or digits, a free name", signs, signs, true},
    };
    for (Nivel level : {Nivel::BT, Nivel::MT}) {
        for (const Operation& op : kOperations) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(LevelName(level)) + ", " + op.key + ", " + c.title);
                CreateStore();
                AddAccentedNames();
                const QStringList before = Store();
                g.mensajes.clear();
                proy::VentanaGuardar* w = OpenNameFrame(level, op);
                ASSERT_NE(w, nullptr);
                Paste(c.pasted);
                EXPECT_EQ(Box(w)->text(), c.shown);
                w->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
                if (c.stored) {
                    EXPECT_EQ(Textos(), QStringList());
                    EXPECT_EQ(Store(), StoreAfter(before, op, level, c.shown));
                } else {
                    EXPECT_EQ(Textos(), QStringList{QString::fromUtf8(op.repeated)});
                    EXPECT_EQ(Store(), before);
                }
                CerrarVentanas();
            }
        }
    }
}

// However a decomposed accent reaches the box (pasted into typed text, after
// its letter typed before, set whole or inserted at the caret by a program)
// the box holds the composed letter, and the caret stays just after what was
// put in: an accent that joins the letter before the caret leaves the caret
// after that letter. Signs that look like letters or digits, typed, stay.
TEST_F(NameBox, EveryWayIntoTheBoxGivesTheComposedName) {
    CreateStore();
    const QString acute(QChar(0x301)), grave(QChar(0x300)), tilde(QChar(0x303));
    for (Nivel level : {Nivel::BT, Nivel::MT}) {
        SCOPED_TRACE(LevelName(level));
        proy::VentanaGuardar* w = OpenNameFrame(level, kOperations[2]);
        ASSERT_NE(w, nullptr);
        QLineEdit* box = Box(w);
        // Pasted between typed letters: "AC", the caret between them.
        Type(QStringLiteral("AC"));
        Key(Qt::Key_Left);
        Paste(QStringLiteral("e") + acute);
        EXPECT_EQ(box->text(), QStringLiteral("A\u00e9C"));
        EXPECT_EQ(box->cursorPosition(), 2);
        // An accent alone, pasted after a letter typed: the letter takes it.
        Type(QStringLiteral("o"));
        Paste(acute);
        EXPECT_EQ(box->text(), QStringLiteral("A\u00e9\u00f3C"));
        EXPECT_EQ(box->cursorPosition(), 3);
        Type(QStringLiteral("D"));
        EXPECT_EQ(box->text(), QStringLiteral("A\u00e9\u00f3DC"));
        // Set whole, with a break as well.
        box->setText(QStringLiteral("N") + tilde + QStringLiteral("andu") + acute + QStringLiteral("\tSur"));
        EXPECT_EQ(box->text(), QStringLiteral("\u00d1and\u00fa Sur"));
        // Inserted at the caret.
        box->setCursorPosition(0);
        box->insert(QStringLiteral("E") + grave + QStringLiteral(" "));
        EXPECT_EQ(box->text(), QStringLiteral("\u00c8 \u00d1and\u00fa Sur"));
        EXPECT_EQ(box->cursorPosition(), 2);
        // Typed, the signs that look like letters or digits stay as typed.
        box->clear();
        const QString typed = QStringLiteral("N\u00ba 3, 2,5 mm\u00b2 \u00bd \u00b5F");
        Type(typed);
        EXPECT_EQ(box->text(), typed);
        w->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
        CerrarVentanas();
    }
}

}  // namespace
