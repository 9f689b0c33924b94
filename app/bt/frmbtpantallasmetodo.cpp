/*
 * Turns six option tables into six windows and, for five of them, the chosen row into the
 * calculation case. Window names are registered with factories while the program's globals are
 * initialised; each small screen class then hands its own table to FrmBTPantallaMetodo, whose
 * constructor builds the options and the picture from it. The option index ties everything
 * together: it is the row in the table, the button id, the position of the group captions and the
 * number in the picture's file name. Confirmar, Tomar_Datos and Ruta_Siguiente each look the
 * chosen row up again by that index, to refuse it, to copy it into the shared BT state and the
 * engine, or to pick the next window.
 */
#include "frmbtpantallasmetodo.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "Mensajes.h"
#include "rutas.h"

namespace {

using Metodo = FrmBTPantallaMetodo::Metodo;
using Tabla = FrmBTPantallaMetodo::Tabla;

// These names serve as registration keys, as prefixes of the picture files and as the values
// Tomar_Datos and Ruta_Siguiente compare, so changing one affects all three. They must stay above
// registradas: globals of one source file are initialised from top to bottom, and the registration
// reads them.
const QString k03 = QStringLiteral("frmBTPantalla03");
const QString k04 = QStringLiteral("frmBTPantalla04");
const QString k05 = QStringLiteral("frmBTPantalla05");
const QString k08 = QStringLiteral("frmBTPantalla08");
const QString k11 = QStringLiteral("frmBTPantalla11");
const QString k12 = QStringLiteral("frmBTPantalla12");
const QString k13 = QStringLiteral("frmBTPantalla13");
const QString k14 = QStringLiteral("frmBTPantalla14");
const QString k16 = QStringLiteral("frmBTPantalla16");
const QString kCondiciones = QStringLiteral("frmBTPantallaCondicionesUtilizacion");

// A method that sets the calculation case.
Metodo M(const QString& texto, const QString& letra, const QString& numero, int tipo, int agrupamiento,
         const QString& tendido, const QString& forma = QString(), bool mecanico = false) {
    Metodo m;
    m.texto = texto;
    m.forma = forma;
    m.letra = letra;
    m.numero = numero;
    m.tipoCalculo = tipo;
    m.agrupamiento = agrupamiento;
    m.tendido = tendido;
    m.mecanico = mecanico;
    return m;
}

// An option of the router screen.
Metodo Destino(const QString& texto, const QString& destino) {
    // letra stays empty, which is what makes Tomar_Datos leave the BT state alone for such a row;
    // only destino is read, by Ruta_Siguiente.
    Metodo m;
    m.texto = texto;
    m.destino = destino;
    return m;
}

const QString kTipo1 = QStringLiteral("Tipo1");
const QString kTipo2 = QStringLiteral("Tipo2");
const QString kA = QStringLiteral("A");
const QString kC = QStringLiteral("C");
const QString k46 = QStringLiteral("4.6");
const QString k49 = QStringLiteral("4.9");
const QString kBandeja = QStringLiteral("Bandeja portacables");

// Each table is built on the first call and lives until the program ends. That lifetime is
// required, because the screen keeps only a reference to its table. The t inside the lambda is a
// separate object that hides the static one while it is being filled.
const Tabla& Tabla04() {
    static const Tabla t = [] {
        Tabla t;
        t.nombre = k04;
        t.encabezado = QStringLiteral("Instalación aérea");
        t.marco = QStringLiteral("frmInstalacionAerea");
        // Built by hand because M has no parameter for rechazada. Without a letter the row could
        // not set a calculation case even if Tomar_Datos ran with it.
        Metodo aisladores;
        aisladores.texto = QStringLiteral("Tendido sobre aisladores");
        aisladores.rechazada = true;
        // Row order matters: the position numbers the picture, so the refused row at index 1 goes
        // with frmBTPantalla04_1.png. Inserting a row shifts the pictures of those after it.
        t.metodos = {
            M(QStringLiteral("Tendido con morsetería"), QStringLiteral("K"), QStringLiteral("4.1"), SEC_41, 0, kTipo1,
              QString(), true),
            aisladores,
            M(QStringLiteral("Acometidas desde línea de distribución"), QStringLiteral("M"), QStringLiteral("4.3"),
              SEC_43, 0, kTipo1, QStringLiteral("Acometida desde línea de distribución"))};
        t.anteriores = {k03, kCondiciones};
        return t;
    }();
    return t;
}

const Tabla& Tabla05() {
    static const Tabla t = [] {
        Tabla t;
        t.nombre = k05;
        t.encabezado = QStringLiteral("Instalación en inmuebles");
        t.marco = QStringLiteral("Frame1");
        t.metodos = {Destino(QStringLiteral("Cañerías embutidas / Canalizaciones interiores a la vista / Instalación "
                                            "sobre cielorraso suspendido / Instalación en bloques alveolados"),
                             k08),
                     Destino(QStringLiteral("Instalaciones en aire"), k11),
                     Destino(QStringLiteral("Instalación en montantes"), k12),
                     Destino(QStringLiteral("Instalación subterránea"), k13)};
        t.anteriores = {k03, kCondiciones};
        return t;
    }();
    return t;
}

const Tabla& Tabla08() {
    static const Tabla t = [] {
        Tabla t;
        t.nombre = k08;
        t.encabezado = QStringLiteral("Cañerías embutidas / Canalizaciones interiores a la vista / ...");
        t.marco = QStringLiteral("frmInstalacionAerea");
        t.ayuda = QStringLiteral("Pto. RIAEA 771.12.3.2");
        // The first three rows give the same letter, number and type (A, 4.6, SEC_46); only the
        // description and the grouping kind (1, 1, 0) tell them apart. The third stores a
        // description that differs from its caption, "Sistemas" instead of "Sistema".
        t.metodos = {M(QStringLiteral("Cañerías de acero"), kA, k46, SEC_46, 1, kTipo1),
                     M(QStringLiteral("Caños de material plástico rígido o enrollables"), kA, k46, SEC_46, 1, kTipo1),
                     M(QStringLiteral("Sistema de cablecanal o conductos de metal o plástico"), kA, k46, SEC_46, 0,
                       kTipo1, QStringLiteral("Sistemas de cablecanal o conductos de metal o plástico")),
                     M(kBandeja, kC, k49, SEC_49, 2, kTipo1)};
        t.anteriores = {k05};
        return t;
    }();
    return t;
}

const Tabla& Tabla11() {
    static const Tabla t = [] {
        Tabla t;
        t.nombre = k11;
        t.encabezado = QStringLiteral("Instalaciones en aire");
        t.marco = QStringLiteral("frmInstalacionAerea");
        // The last two rows share C, 4.9 and SEC_49 and differ in grouping, 2 for the tray and 0
        // for cables laid on the floor.
        t.metodos = {M(QStringLiteral("Cañerías de acero / sistema de cablecanal o conductos de metal o plástico / "
                                      "Caños de material plástico rígido o enrollable"),
                       kA, k46, SEC_46, 1, kTipo1,
                       QStringLiteral("Cañerías de acero / Sistemas cablecanal o conductos de metal o plástico / ...")),
                     M(kBandeja, kC, k49, SEC_49, 2, kTipo1),
                     M(QStringLiteral("Directamente tendidos sobre el solado"), kC, k49, SEC_49, 0, kTipo1)};
        t.anteriores = {k05};
        return t;
    }();
    return t;
}

const Tabla& Tabla12() {
    static const Tabla t = [] {
        Tabla t;
        t.nombre = k12;
        t.encabezado = QStringLiteral("Instalaciones en montantes");
        t.marco = QStringLiteral("Frame1");
        t.metodos = {
            M(QStringLiteral("En cañerías sintéticas sin recinto, envolvente o cerramiento con tapa"), kA, k46, SEC_46,
              1, kTipo1),
            M(kBandeja, kC, k49, SEC_49, 2, kTipo1),
            M(QStringLiteral("En cañerías metálicas sin recinto, envolvente o cerramiento con tapa"), kA, k46, SEC_46,
              1, kTipo1),
            M(QStringLiteral("En cañerías sintéticas con recinto, envolvente o cerramiento con tapa"), kA, k46, SEC_46,
              1, kTipo1),
            M(QStringLiteral("En cañerías metálicas"), QStringLiteral("B"), QStringLiteral("4.7"), SEC_47, 0, kTipo1),
            M(QStringLiteral("En bandejas metálicas o sintéticas con recinto, envolvente o cerramiento con tapa"), kA,
              k46, SEC_46, 1, kTipo1),
            M(QStringLiteral("En cañerías y/o conductos metálicos o sintéticos embutidos"), kA, k46, SEC_46, 1,
              kTipo1)};
        // antesDe counts rows of metodos, so options 0 to 2 come under "Abiertas", 3 to 5 under
        // "Cerradas" and 6 under "Embutidas". Adding or moving a method means adjusting these
        // numbers.
        t.rotulos = {{QStringLiteral("Label2"), QStringLiteral("Abiertas"), 0},
                     {QStringLiteral("Label3"), QStringLiteral("Cerradas"), 3},
                     {QStringLiteral("Label4"), QStringLiteral("Embutidas"), 6}};
        t.anteriores = {k03, k05, kCondiciones};
        return t;
    }();
    return t;
}

const Tabla& Tabla13() {
    static const Tabla t = [] {
        Tabla t;
        t.nombre = k13;
        t.encabezado = QStringLiteral("Instalación subterránea");
        t.marco = QStringLiteral("frmInstalacionAerea");
        t.ayuda = QStringLiteral("Pto. RIAEA 771.12.4");
        t.metodos = {
            M(QStringLiteral("Tendido directamente enterrado"), QStringLiteral("I"), QStringLiteral("4.4"), SEC_44, 0,
              kTipo2),
            M(QStringLiteral("Tendido en conductos"), QStringLiteral("H"), QStringLiteral("4.5"), SEC_45, 0, kTipo2)};
        t.anteriores = {k03, k05, kCondiciones};
        return t;
    }();
    return t;
}

// Runs during global initialisation, before main and so before a QApplication exists. That works
// because only the factories are handed over; a widget is created when one of them is called.
const bool registradas = [] {
    asistente::Registrar_Pantalla(k04, [] { return new FrmBTPantalla04; });
    asistente::Registrar_Pantalla(k05, [] { return new FrmBTPantalla05; });
    asistente::Registrar_Pantalla(k08, [] { return new FrmBTPantalla08; });
    asistente::Registrar_Pantalla(k11, [] { return new FrmBTPantalla11; });
    asistente::Registrar_Pantalla(k12, [] { return new FrmBTPantalla12; });
    asistente::Registrar_Pantalla(k13, [] { return new FrmBTPantalla13; });
    return true;
}();

}  // namespace

// A picture drawn as large as its space allows, keeping its proportions.
class ImagenMetodo : public QWidget {
public:
    explicit ImagenMetodo(QWidget* padre) : QWidget(padre) {
        setObjectName(QStringLiteral("picMetodo"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumHeight(60);
    }
    void Cargar(const QString& archivo) {
        imagen_ = Imagen_Programa(archivo);
        // The property carries the file name only when the picture really loaded, and is empty
        // otherwise.
        setProperty("archivo", imagen_.isNull() ? QString() : archivo);
        update();
    }
    bool Vacia() const { return imagen_.isNull(); }
    QSize sizeHint() const override { return {400, 140}; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (imagen_.isNull()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QSize tam = imagen_.size();
        // Bounding the space by the picture's own size means it is shrunk when needed but never
        // enlarged. An 800x400 picture in a 400x300 space is drawn at 400x200; a 200x100 one keeps
        // its size.
        tam.scale(size().boundedTo(imagen_.size()), Qt::KeepAspectRatio);
        QRect destino(QPoint(0, 0), tam);
        destino.moveCenter(rect().center());
        // moveCenter centred the picture both ways; this puts it back at the top, directly below
        // the options, and keeps the horizontal centring.
        destino.moveTop(0);
        p.drawPixmap(destino, imagen_);
    }

private:
    QPixmap imagen_;
};

// The base is initialised from the parameter, not from tabla_, which does not exist yet at that
// point.
FrmBTPantallaMetodo::FrmBTPantallaMetodo(const Tabla& tabla)
    : PantallaAsistente({tabla.nombre, Nivel::BT, Tipo::Paso, tabla.encabezado}), tabla_(tabla) {
    (void)registradas;
    auto* marco = new QGroupBox(Contenido());
    marco->setObjectName(tabla_.marco);
    if (!tabla_.ayuda.isEmpty()) marco->setToolTip(tabla_.ayuda);
    auto* v = new QVBoxLayout(marco);
    v->setSpacing(1);
    QStringList textos;
    for (const Metodo& m : tabla_.metodos) textos << m.texto;
    // No layout is passed, so the buttons can be placed one by one below, with the group captions
    // between them.
    QButtonGroup* grupo = Crear_Opciones(QStringLiteral("Option1"), textos, marco, nullptr);
    for (int i = 0; i < static_cast<int>(tabla_.metodos.size()); ++i) {
        for (const Rotulo& r : tabla_.rotulos) {
            if (r.antesDe != i) continue;
            auto* l = new QLabel(r.texto, marco);
            l->setObjectName(r.nombre);
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
            // Extra space separates a caption from the options above it; the one before option 0
            // has none above.
            if (i > 0) v->addSpacing(6);
            v->addWidget(l);
        }
        // button(i) looks up by id, so the ids have to run from 0 in the order of textos.
        v->addWidget(grupo->button(i));
    }
    Disposicion()->addWidget(marco);
    picMetodo_ = new ImagenMetodo(Contenido());
    // The stretch of 1 gives the spare height to the picture instead of spreading the options
    // apart.
    Disposicion()->addWidget(picMetodo_, 1);
    // Loads the picture for the initial selection. It has to come last, since Opcion_Click does
    // nothing until picMetodo_ is set.
    Opcion_Click(QStringLiteral("Option1"), Opcion_Elegida(QStringLiteral("Option1")));
}

void FrmBTPantallaMetodo::Opcion_Click(const QString& grupo, int indice) {
    if (grupo != QLatin1String("Option1") || !picMetodo_) return;
    // Option 2 of frmBTPantalla12, for example, loads frmBTPantalla12_2.png; numbering starts at
    // 0.
    picMetodo_->Cargar(tabla_.nombre + u'_' + QString::number(indice) + QStringLiteral(".png"));
}

// Only a row marked rechazada stops the user, with a message. Having no option chosen passes here;
// Tomar_Datos and Ruta_Siguiente check the index themselves.
bool FrmBTPantallaMetodo::Confirmar() {
    const int i = Opcion_Elegida(QStringLiteral("Option1"));
    if (i < 0 || i >= static_cast<int>(tabla_.metodos.size()) || !tabla_.metodos[static_cast<size_t>(i)].rechazada)
        return true;
    msg::Mostrar(QStringLiteral("La línea de cables aptos para este fin es ORVEL MONOCAPA.") + u'\r' +
                     QStringLiteral("Por el momento Corvana no tiene datos eléctricos disponibles para los mismos."),
                 msg::Icono::Informacion, QStringLiteral("Corvana >> Instalación Aerea sobre Aisladores"),
                 msg::Botones::Aceptar);
    return false;
}

// Copies the chosen row into General, Calculos and the engine. "En cañerías metálicas" of
// frmBTPantalla12, for example, gives letter B, number 4.7, type SEC_47, grouping 0 and Tipo1,
// with its caption as the description.
void FrmBTPantallaMetodo::Tomar_Datos() {
    const int i = Opcion_Elegida(QStringLiteral("Option1"));
    if (i < 0 || i >= static_cast<int>(tabla_.metodos.size())) return;
    const Metodo& m = tabla_.metodos[static_cast<size_t>(i)];
    // The refused row also ends here, leaving the earlier case untouched.
    if (m.letra.isEmpty()) return;  // the router sets nothing
    auto& g = General::BT();
    auto& c = Calculos::BT();
    _Cls_Calc* motor = Motor();
    const QString& yo = tabla_.nombre;
    const bool multiple = yo == k08 || yo == k11 || yo == k12;
    if (multiple) c.strUtilizacionBT.clear();
    if (yo == k13) g.intAgrupamientoMultiple = 0;
    // Cleared before the row is applied, so a mechanical calculation chosen on an earlier pass
    // does not stick when another method is taken.
    g.bolCalculoMecanicoBT = false;
    g.strFormaInstalacionBT = m.forma.isEmpty() ? m.texto : m.forma;
    if (m.mecanico) g.bolCalculoMecanicoBT = true;
    if (multiple) g.intAgrupamientoMultiple = static_cast<qint16>(m.agrupamiento);
    c.strUtilizacionBT = m.letra;
    // The engine may be absent; the shared values are set regardless. When it exists, its letter
    // and type must match strUtilizacionBT and strNumeroCalculoBT, so change them together.
    if (motor) motor->put_Utilizacion(m.letra.toStdString());
    c.strNumeroCalculoBT = m.numero;
    if (motor) motor->put_TipoCalculo(m.tipoCalculo);
    g.strTipoTendidoBT = m.tendido;
    // With the cases above, each of the five method screens writes the grouping kind: 08, 11 and
    // 12 from the row, 04 and 13 always 0. A value from another screen therefore cannot linger.
    if (yo == k04) g.intAgrupamientoMultiple = 0;
}

std::optional<PantallaAsistente::Ruta> FrmBTPantallaMetodo::Ruta_Siguiente() {
    const QString& yo = tabla_.nombre;
    if (yo == k05) {
        const int i = Opcion_Elegida(QStringLiteral("Option1"));
        // Without a valid choice there is no destino to read, so an empty Ruta is returned.
        if (i < 0 || i >= static_cast<int>(tabla_.metodos.size())) return Ruta{};
        // Option 2, for example, leads to frmBTPantalla12. k14 goes along as the second name, the
        // same screen the method screens themselves go on to.
        return Hacia(tabla_.metodos[static_cast<size_t>(i)].destino, k14);
    }
    // The overhead screen goes on only to the successor it was given.
    if (yo == k04 && strfrmSiguiente() != k14) return Ruta{};
    return Hacia(k14, k16);
}

FrmBTPantalla04::FrmBTPantalla04() : FrmBTPantallaMetodo(Tabla04()) {}
FrmBTPantalla05::FrmBTPantalla05() : FrmBTPantallaMetodo(Tabla05()) {}
FrmBTPantalla08::FrmBTPantalla08() : FrmBTPantallaMetodo(Tabla08()) {}
FrmBTPantalla11::FrmBTPantalla11() : FrmBTPantallaMetodo(Tabla11()) {}
FrmBTPantalla12::FrmBTPantalla12() : FrmBTPantallaMetodo(Tabla12()) {}
FrmBTPantalla13::FrmBTPantalla13() : FrmBTPantallaMetodo(Tabla13()) {}
