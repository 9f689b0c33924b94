/*
 * Asks for six classes of use of the installation's place and stores the code of each in the
 * low-voltage calculation values. Constant tables hold the text, code, explanation and advice of
 * every item, and a list number from 1 to 6 ties together a table, a combo box, its explanations
 * and the global that receives its code. The constructor builds empty combos and connects them,
 * Preparar fills them, Combo_Click reacts to each change of selection, and Tomar_Datos writes the
 * codes. An item is known only by its row, so the order of the tables is part of the logic.
 */
#include "frmbtpantallacondicionesutilizacion.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "Calculos.h"
#include "Mensajes.h"

namespace {

const QString kNombre = QStringLiteral("frmBTPantallaCondicionesUtilizacion");

// Registers the factory under kNombre during static initialisation. It must stay below kNombre,
// because variables of one source file are initialised in the order they are written.
const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmBTPantallaCondicionesUtilizacion; });

// One row of a list. The row's position is also the combo index, so Combo_Click and Tomar_Datos
// find the row again by index alone. The pointers lead to string literals, which live as long as
// the program.
struct Item {
    const char16_t* texto;
    const char16_t* codigo;
    const char16_t* explicacion;  // nullptr: none
    int consejo;                  // advice shown when chosen (0 none)
};

// kNinguno must differ from all the others, since Combo_Click opens a message box for any other
// value. A new kind also needs its case in Texto_Consejo, or the box would come up empty.
enum Consejo { kNinguno = 0, kEvacuacion, kIncendio, kExplosion, kCombustibles };

// In this and the other five tables the first row carries kNinguno. Keep it so: filling a combo
// selects its first row and runs Combo_Click, so advice there would open a message box while the
// screen is still loading.
const std::vector<Item> kCombo1 = {
    {u"Normal u ordinaria", u"BA1", u"Son personas normales u ordinarias, no instruídas en temas eléctricos.",
     kNinguno},
    {u"Niños", u"BA2", u"Son niños en locales proyectados para niños: guarderías, jardines de infantes o maternales.",
     kNinguno},
    {u"Discapacitados", u"BA3",
     u"Son personas discapacitadas, enfermas, inválidas, liciadas, ancianos o personas que no disponen de todas sus "
     u"capacidades físicas y/o intelectuales. Se consideran en hospitales, asilos, hospicios o lugares similares. "
     u"Por extensión se aplica a las personas privadas de su libertad.",
     kNinguno},
    {u"Instruídos en seguridad eléctrica", u"BA4",
     u"Son personas instruídas en temas eléctricos: personas de operación y mantenimiento. Se consideran como tales a "
     u"las áreas operativas eléctricas o locales de servicio eléctrico en las que pueden actuar debidamente "
     u"entrenadas o supervisadas por personal calificado, de forma que les permita evitar los peligros que la "
     u"electricidad puede acarrear.",
     kNinguno},
    {u"Calificados en seguridad eléctrica", u"BA5",
     u"Son personas instruídas en temas eléctricos: personas de operación y mantenimiento. Se consideran como tales a "
     u"las áreas operativas eléctricas cerradas en las que pueden actuar personas con conocimiento técnico o "
     u"suficiente experiencia como para evitar por sí mismos los peligros que la electricidad puede acarrear.",
     kNinguno},
};

// The order of these rows is tied to Texto_Consejo, which picks its wording by row number: 1 for
// BD2, 2 for BD3, anything else for BD4. Inserting or moving a row means changing that choice too.
const std::vector<Item> kCombo2 = {
    {u"Baja densidad de ocupación y condiciones fáciles de evacuación", u"BD1",
     u"Son casas habitación, locales comerciales u ficinas con afluencia simultánea entre público y personal "
     u"empleado inferior a 100 personas, en edificios de hasta 12 pisos, excluyendo subsuelos.",
     kNinguno},
    {u"Baja densidad de ocupación y condiciones difíciles de evacuación", u"BD2",
     u"Son viviendas, locales comerciales u oficinas dispuestos en subsuelos.", kEvacuacion},
    {u"Alta densidad de ocupación y condiciones fáciles de evacuación", u"BD3", nullptr, kEvacuacion},
    {u"Alta densidad de ocupación y condiciones difíciles de evacuación", u"BD4", nullptr, kEvacuacion},
};

const std::vector<Item> kCombo3 = {
    {u"Riesgos insignificantes", u"BE1", nullptr, kNinguno},
    {u"Riesgo de incendio", u"BE2", nullptr, kIncendio},
    {u"Riesgo de explosión", u"BE3", nullptr, kExplosion},
    {u"Riesgo de contaminación", u"BE4", nullptr, kNinguno},
};

const std::vector<Item> kCombo4 = {
    {u"No combustibles (normal)", u"CA1", nullptr, kNinguno},
    {u"Combustibles", u"CA2", nullptr, kCombustibles},
};

// With neither explanation nor advice in any row, a choice here only blanks the explanation label;
// the same goes for kCombo6.
const std::vector<Item> kCombo5 = {
    {u"Riesgos despreciables", u"CB1", nullptr, kNinguno},
    {u"Propagación del incendio", u"CB2", nullptr, kNinguno},
};

const std::vector<Item> kCombo6 = {
    {u"Despreciable", u"AD1", nullptr, kNinguno},
    {u"Goteo vertical", u"AD2", nullptr, kNinguno},
    {u"Agua rociada", u"AD3", nullptr, kNinguno},
    {u"Salpicaduras", u"AD4", nullptr, kNinguno},
    {u"Chorro", u"AD5", nullptr, kNinguno},
    {u"Chorro a presión", u"AD6", nullptr, kNinguno},
    {u"Inmersión temporal", u"AD7", nullptr, kNinguno},
    {u"Inmersión continua", u"AD8", nullptr, kNinguno},
};

// n runs from 1 to 6 and is not checked, so any other value would read outside the array. The
// tables are returned by reference and are never copied.
const std::vector<Item>& Lista(int n) {
    static const std::vector<Item>* listas[] = {&kCombo1, &kCombo2, &kCombo3, &kCombo4, &kCombo5, &kCombo6};
    return *listas[n - 1];
}

// The global each list's code goes to.
QString& Codigo_Global(int n) {
    auto& c = Calculos::BT();
    // The order must match that of Lista, or a code would land in another list's global. The array
    // is local, but its pointers lead into Calculos::BT(), so the returned reference stays valid
    // after the call.
    QString* globales[] = {&c.strCapacidadPersonasBT,      &c.strEvacuacionBT,        &c.strNaturalezaMaterialesBT,
                           &c.strMaterialesConstruccionBT, &c.strProyectoEdificiosBT, &c.strPresenciaAguaBT};
    return *globales[n - 1];
}

// Advice lines are joined by LF CR, without a break after the last one.
QString Unir(const QStringList& lineas) {
    return lineas.join(QStringLiteral("\n\r"));
}

// item is the row within the list and matters only for kEvacuacion; the other kinds have one fixed
// text each.
QString Texto_Consejo(int consejo, int item) {
    switch (consejo) {
        case kEvacuacion: {
            // Row 2 of kCombo2 (BD3), for example, gives the wording for high density and easy
            // evacuation. Row 0 would fall into the last branch, but it carries kNinguno and so
            // never gets here.
            const QString segunda =
                item == 1   ? QStringLiteral("baja densidad de ocupación y condiciones de evacuación difíciles")
                : item == 2 ? QStringLiteral("alta densidad de ocupación y condiciones de evacuación fáciles")
                            : QStringLiteral("alta densidad de ocupación y condiciones de evacuación difíciles");
            return Unir(
                {QStringLiteral("Dado que el proyecto de instalación eléctrica se realiza en un ambiente que posee"),
                 segunda,
                 QStringLiteral("sólo se puede optar por una utilización de la línea Nimbra 750 y/o Nimbra 1000 en"),
                 QStringLiteral("interiores, a la vista sólo en cañería embutida, a la vista  sobre cielorasos"),
                 QStringLiteral("suspendidos o cables en paneles alveolados. En el caso de optar por bandejas"),
                 QStringLiteral("ventiladas, instalaciones bajo pisos elevados o canales de cables, sólo se puede"),
                 QStringLiteral("utilizar la línea Nimbra 1000.")});
        }
        case kIncendio:
            return Unir({QStringLiteral("Dado que el proyecto de instalación eléctrica se realiza en un ambiente que"),
                         QStringLiteral("posee condiciones de utilización, en donde la naturaleza de los materiales"),
                         QStringLiteral("procesados o almacenados tienen riesgo de incendio, sólo se puede optar por"),
                         QStringLiteral("un tipo de canalización compuesta por cañerías, conductos o cablecanal"),
                         QStringLiteral("metálicos, con tapa.")});
        case kExplosion:
            return Unir({QStringLiteral("Dado que el proyecto de instalación eléctrica se realiza en un ambiente"),
                         QStringLiteral("que posee condiciones de utilización, en donde la naturaleza de los"),
                         QStringLiteral("materiales procesados o almacenados tienen riesgo de explosión, sólo se"),
                         QStringLiteral("puede optar por un tipo de canalización compuesta por cañerías,"),
                         QStringLiteral("conductos o cablecanal metálicos, con tapa.")});
        case kCombustibles:
            return Unir({QStringLiteral("Dado que el proyecto de instalación eléctrica se realiza en un ambiente"),
                         QStringLiteral("que posee condiciones de utilización, en donde la naturaleza de los"),
                         QStringLiteral("materiales procesados o almacenados tienen riesgo de incendio, sólo se"),
                         QStringLiteral("puede optar por un tipo de canalización compuesta por cañerías,"),
                         QStringLiteral("conductos o cablecanal, metálicos, con tapa.")});
        // Covers kNinguno and any value without a case of its own.
        default:
            return QString();
    }
}

}  // namespace

// Only builds the controls; the lists stay empty until Preparar. The connections are already in
// place by then, so filling the lists runs Combo_Click as well.
FrmBTPantallaCondicionesUtilizacion::FrmBTPantallaCondicionesUtilizacion()
    : PantallaAsistente({kNombre, Nivel::BT, Tipo::Paso, QStringLiteral("Condiciones de utilización"),
                         /*guardarAlSalir=*/true, /*tomarAntesDeGuardar=*/true}) {
    (void)registrada;

    auto* Frame1 = new QGroupBox(Contenido());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* rejilla = new QGridLayout(Frame1);
    rejilla->setVerticalSpacing(2);
    rejilla->setHorizontalSpacing(12);
    const QString rotulos[] = {QStringLiteral("Capacidad de las personas"),
                               QStringLiteral("Condiciones de evacuación ante una emergencia"),
                               QStringLiteral("Naturaleza de los materiales procesados o almacenados"),
                               QStringLiteral("Materiales de construcción"),
                               QStringLiteral("Proyecto de edificios"),
                               QStringLiteral("Presencia de agua")};
    for (int n = 1; n <= 6; ++n) {
        auto* rotulo = new QLabel(rotulos[n - 1], Frame1);
        // The question labels are numbered from Label2 to Label7, because Label1 is the
        // explanation label in the lower frame.
        rotulo->setObjectName(QStringLiteral("Label%1").arg(n + 1));
        auto* combo = new QComboBox(Frame1);
        combo->setObjectName(QStringLiteral("Combo%1").arg(n));
        combo->setEditable(false);  // drop-down lists: the user only picks
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        rotulo->setBuddy(combo);
        combos_[static_cast<size_t>(n - 1)] = combo;
        // Combo5 and Combo6 share the last row, side by side.
        const int fila = n <= 5 ? (n - 1) * 2 : 8;
        // Each question takes two grid rows, the label above its combo. n = 3 gives rows 4 and 5
        // across both columns; n = 5 and n = 6 both give rows 8 and 9, in columns 0 and 1, one
        // column wide each.
        const int columna = n == 6 ? 1 : 0;
        const int ancho = n <= 4 ? 2 : 1;
        // Bottom alignment keeps the label close to its own combo when the row is made taller, so
        // the extra space falls above it.
        rejilla->addWidget(rotulo, fila, columna, 1, ancho, Qt::AlignLeft | Qt::AlignBottom);
        rejilla->addWidget(combo, fila + 1, columna, 1, ancho);
        // A little air between one question and the next.
        if (fila > 0) rejilla->setRowMinimumHeight(fila, rotulo->sizeHint().height() + 6);
        // currentIndexChanged also fires when code changes the selection, not just the user, and
        // stays silent when the current item is picked again. n is captured by value because the
        // loop variable is gone by the time the handler runs.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, n](int) { Combo_Click(n); });
    }
    // Equal stretch in both columns shares the spare width evenly between Combo5 and Combo6.
    rejilla->setColumnStretch(0, 1);
    rejilla->setColumnStretch(1, 1);

    auto* Frame2 = new QGroupBox(Contenido());
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* v2 = new QVBoxLayout(Frame2);
    Label1_ = new QLabel(Frame2);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setWordWrap(true);
    Label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the longest explanation.
    Label1_->setMinimumHeight(4 * fontMetrics().lineSpacing() + 4);
    v2->addWidget(Label1_);

    Disposicion()->addWidget(Frame1);
    // The stretch factor gives spare height to the explanation frame rather than to the questions.
    Disposicion()->addWidget(Frame2, 1);
}

// Expects an empty combo: items are appended without clearing it, while the explanations start
// afresh. Both lists must stay the same length, as one index serves both.
void FrmBTPantallaCondicionesUtilizacion::Cargar_Combo(int n) {
    QComboBox* c = combos_[static_cast<size_t>(n - 1)];
    QStringList& explicaciones = explicaciones_[static_cast<size_t>(n - 1)];
    c->hide();
    explicaciones.clear();
    for (const Item& i : Lista(n)) {
        // The explanation list grows with the items, so the handler that runs
        // when the first item is selected finds its text.
        explicaciones << (i.explicacion ? QString::fromUtf16(i.explicacion) : QString());
        // Adding the first item to the empty combo makes it the current one, which runs
        // Combo_Click(n) at once, before the remaining items exist.
        c->addItem(QString::fromUtf16(i.texto));
    }
    c->setCurrentIndex(0);
    c->show();
}

void FrmBTPantallaCondicionesUtilizacion::Preparar() {
    for (int n = 1; n <= 6; ++n) Cargar_Combo(n);
    // Each fill above has put its own first explanation in the label, so after the sixth list it
    // is blank. This call brings back the text of the first list's selected item; that row has no
    // advice, so no box opens.
    Combo_Click(1);
}

void FrmBTPantallaCondicionesUtilizacion::Combo_Click(int n) {
    const QComboBox* c = combos_[static_cast<size_t>(n - 1)];
    const int i = c->currentIndex();
    const QStringList& explicaciones = explicaciones_[static_cast<size_t>(n - 1)];
    // value() gives an empty string for an index out of range, so with no selection (-1) the label
    // is simply cleared.
    Label1_->setText(explicaciones.value(i));
    // Must come before the table is indexed: -1 cast to size_t would become a huge position.
    if (i < 0 || i >= static_cast<int>(Lista(n).size())) return;
    // Choosing row 3 of Combo2 (BD4), for example, blanks the label, as that row has no
    // explanation, and then shows the evacuation advice.
    const int consejo = Lista(n)[static_cast<size_t>(i)].consejo;
    if (consejo != kNinguno)
        msg::Mostrar(Texto_Consejo(consejo, i), msg::Icono::Informacion, msg::kTituloAplicacion, msg::Botones::Aceptar);
}

// Stores the class codes, not the visible texts or the indexes. Row 3 of Combo6 (Salpicaduras),
// for example, puts "AD4" in strPresenciaAguaBT.
void FrmBTPantallaCondicionesUtilizacion::Tomar_Datos() {
    for (int n = 1; n <= 6; ++n) {
        const int i = combos_[static_cast<size_t>(n - 1)]->currentIndex();
        if (i < 0 || i >= static_cast<int>(Lista(n).size())) continue;  // no selection: the code stays
        Codigo_Global(n) = QString::fromUtf16(Lista(n)[static_cast<size_t>(i)].codigo);
    }
}

std::vector<PantallaAsistente::Ruta> FrmBTPantallaCondicionesUtilizacion::Rutas_Siguientes() const {
    // Shared by four of the routes: second argument in three of them and first in the last, so a
    // change of name here reaches them all.
    const QString cables = QStringLiteral("frmBTPantalla14");
    return {Hacia(QStringLiteral("frmBTPantalla04"), cables), Hacia(QStringLiteral("frmBTPantalla05")),
            Hacia(QStringLiteral("frmBTPantalla12"), cables), Hacia(QStringLiteral("frmBTPantalla13"), cables),
            Hacia(cables, QStringLiteral("frmBTPantalla16"))};
}

QStringList FrmBTPantallaCondicionesUtilizacion::Anteriores() const {
    return {QStringLiteral("frmBTPantalla03")};
}
