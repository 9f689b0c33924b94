/*
 * Builds and runs the dialog that asks for the admissible voltage drops, taking whatever differs
 * between the voltage levels from a profile of texts, limits and function pointers. The
 * constructor only creates controls; Preparar then fills the grid and settles whether the start
 * drop is asked. Restoring, checking, keeping and handing over all depend on that answer, so
 * Preparar has to come before them. The boxes are the source of the typed values: Pedidas reads
 * them afresh for Guardar_Datos, which writes the level's kept drops, and for Tomar_Datos, which
 * feeds the calculation values and the engine.
 */
#include "caidatensionadmisible.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "CalcInterface.h"
#include "General.h"
#include "Utilidades.h"
#include "botonimagen.h"
#include "marcafoco.h"
#include "modcontexthelp.h"
#include "sujeciondialogo.h"

namespace {

// Sizes below are given in twips, 1440 to the inch, so 15 make one pixel at 96 dpi.
constexpr double kTwipsPorPixel = 15.0;
// Grid column widths in twips: 4750 becomes 317 pixels and 1750 becomes 117. Column 0 is hidden,
// so its 0 never shows.
constexpr int kAnchos[] = {0, 4750, 1750, 1750};
// Context-help group of the two drops.
constexpr int kGrupoAyuda = ayuda::kCaida;

// The help icon beside a box: topic (7, item).
BotonImagen* Ayuda(int item, QWidget* padre) {
    auto* b = new BotonImagen(QStringLiteral("?"), QStringLiteral("Ayuda.png"), padre);
    b->setObjectName(QStringLiteral("ImgHelp(%1)").arg(item));
    b->setToolTip(QStringLiteral("Ayuda"));
    // The item is captured by value because the click comes long after this function has returned.
    // With the button as context object, the connection ends when the button is destroyed.
    QObject::connect(b, &BotonImagen::clicked, b,
                     [item] { Mostrar_Ayuda_Contextual(kGrupoAyuda, static_cast<std::int16_t>(item)); });
    return b;
}

}  // namespace

// The profile is copied, so the caller's one need not outlive the constructor. Its function
// pointers are called later without a null test, so a profile has to set every one of them.
PantallaCaidaTensionAdmisible::PantallaCaidaTensionAdmisible(const PerfilCaida& perfil)
    : PantallaAsistente({perfil.nombre, perfil.nivel, Tipo::Dialogo, QStringLiteral("Caída de tensión admisible"),
                         /*guardarAlSalir=*/true}),
      perfilCaida_(perfil) {
    QWidget* c = Contenido();
    // 7545 twips give 503 pixels, the width to which the long introductory text is fitted.
    const int ancho = qRound(7545 / kTwipsPorPixel);

    auto* Label6 = new QLabel(
        Ajustar_Texto(QStringLiteral("En este caso, debe tenerse presente que, los valores máximos reglamentados de "
                                     "caída de tensión admisibles, considerados entre la entrada de energía al "
                                     "edificio (bornes de transformador propio, bornes de salida de generador "
                                     "propio, bornes de salida del medidor de la compañía, etc.) son:"),
                      ancho),
        c);
    Label6->setObjectName(QStringLiteral("Label6"));
    Disposicion()->addWidget(Label6);
    const std::pair<const char*, QString> lineas[] = {
        {"Label7", QStringLiteral("Para circuitos de iluminación: 3%.")},
        {"Label8", QStringLiteral("Para circuitos de fuerza motriz: 5%.")},
        {"Label9",
         QStringLiteral("Para circuitos de alimentación de motores, durante el transitorio de arranque: 15%.")},
    };
    for (const auto& [nombre, texto] : lineas) {
        auto* l = new QLabel(texto, c);
        l->setObjectName(QString::fromLatin1(nombre));
        Disposicion()->addWidget(l);
    }

    mfgCaidas_ = new QTableWidget(c);
    mfgCaidas_->setObjectName(QStringLiteral("mfgCaidas"));
    mfgCaidas_->setSelectionBehavior(QAbstractItemView::SelectRows);
    mfgCaidas_->setSelectionMode(QAbstractItemView::SingleSelection);
    mfgCaidas_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mfgCaidas_->setWordWrap(false);
    // With neither wrapping nor eliding, a text wider than its column would be cut, which is why
    // Cargar_Grilla_mfgCaidas widens the columns to their contents.
    mfgCaidas_->setTextElideMode(Qt::ElideNone);
    mfgCaidas_->verticalHeader()->setVisible(false);
    // The row height follows the font, and the fixed height of the grid is later computed from
    // this same value.
    mfgCaidas_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    Marcar_Foco_Vista(mfgCaidas_);
    Disposicion()->addWidget(mfgCaidas_);

    auto* Frame1 = new QGroupBox(QStringLiteral("Caídas de tensión admisibles"), c);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(Frame1);
    // Builds one row of the frame: label, box, percent sign and help button. The box pointer is
    // passed by reference so that the call sets the member itself. The grid row also selects the
    // help topic: row 0 gets item 1 and row 1 gets item 2.
    const auto fila = [&](int r, const char* etiqueta, const QString& texto, QLineEdit*& campo, const char* nombre,
                          const char* unidad, int largo, int enteros) {
        auto* l = new QLabel(texto, Frame1);
        l->setObjectName(QString::fromLatin1(etiqueta));
        campo = new QLineEdit(Frame1);
        campo->setObjectName(QString::fromLatin1(nombre));
        campo->setAlignment(Qt::AlignRight);
        campo->setMaxLength(largo);
        // The box may grow only from 57 to 73 pixels, whatever room the layout has.
        campo->setMinimumWidth(qRound(855 / kTwipsPorPixel));
        campo->setMaximumWidth(qRound(1100 / kTwipsPorPixel));
        Campo_Numerico(campo, enteros, perfilCaida_.mascara);
        l->setBuddy(campo);
        auto* porcentaje = new QLabel(QStringLiteral("%"), Frame1);
        porcentaje->setObjectName(QString::fromLatin1(unidad));
        g->addWidget(l, r, 0);
        g->addWidget(campo, r, 1);
        g->addWidget(porcentaje, r, 2);
        g->addWidget(Ayuda(r + 1, Frame1), r, 3);
    };
    fila(0, "Label2", QStringLiteral("En el tramo de estudio para funcionamiento permanente"), Text1_, "Text1",
         "Label4", perfil.largoPermanente, perfil.enterosPermanente);
    fila(1, "Label3", QStringLiteral("En el tramo durante el transitorio de arranque del motor"), Text2_, "Text2",
         "Label5", perfil.largoArranque, perfil.enterosArranque);
    // The empty fifth column takes the spare width and keeps the four used ones together on the
    // left.
    g->setColumnStretch(4, 1);
    Disposicion()->addWidget(Frame1);
}

// Brings the grid back to no rows and four titled columns. It has to run before
// Cargar_Grilla_mfgCaidas, which appends at the current row count and would otherwise add its rows
// below earlier ones.
void PantallaCaidaTensionAdmisible::Formatear_Grilla_mfgCaidas() {
    QTableWidget* g = mfgCaidas_;
    g->clear();
    // Clearing the contents keeps the grid's dimensions, so the rows are removed separately.
    g->setRowCount(0);
    g->setColumnCount(4);
    const QString titulos[] = {QString(), QStringLiteral("Caídas tensión recomendadas según asignación línea"),
                               QStringLiteral("Circ. iluminación"), QStringLiteral("Circ. fuerza motriz")};
    QFont negrita = g->horizontalHeader()->font();
    negrita.setBold(true);
    for (int c = 0; c < 4; ++c) {
        auto* it = new QTableWidgetItem(titulos[c]);
        it->setFont(negrita);
        it->setTextAlignment(Qt::AlignCenter);
        g->setHorizontalHeaderItem(c, it);
        g->setColumnWidth(c, qRound(kAnchos[c] / kTwipsPorPixel));
    }
    g->setColumnHidden(0, true);
}

void PantallaCaidaTensionAdmisible::Cargar_Grilla_mfgCaidas() {
    QTableWidget* g = mfgCaidas_;
    g->setUpdatesEnabled(false);
    // The figures are fixed texts, and the totals are not computed: 0,50 + 1,00 + 1,50 gives 3,00
    // and 1,00 + 1,00 + 3,00 gives 5,00. Whoever changes a row has to change TOTALES too.
    const QStringList filas[] = {
        {QStringLiteral("En líneas principales"), QStringLiteral("0,50%"), QStringLiteral("1,00%")},
        {QStringLiteral("En el total de todos los tramos en serie de líneas seleccionadas"), QStringLiteral("1,00%"),
         QStringLiteral("1,00%")},
        {QStringLiteral("En la línea de circuito"), QStringLiteral("1,50%"), QStringLiteral("3,00%")},
        {QStringLiteral("TOTALES"), QStringLiteral("3,00%"), QStringLiteral("5,00%")},
        {perfilCaida_.filaArranque, QStringLiteral("0,00%"), QStringLiteral("13,00%")},
    };
    for (const QStringList& f : filas) {
        const int r = g->rowCount();
        g->insertRow(r);
        auto* vacia = new QTableWidgetItem;
        vacia->setTextAlignment(Qt::AlignCenter);
        g->setItem(r, 0, vacia);
        // Each text goes one column to the right of its index, since column 0 is the hidden one.
        for (int c = 0; c < 3; ++c) {
            auto* it = new QTableWidgetItem(f[c]);
            it->setTextAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
            g->setItem(r, c + 1, it);
        }
    }
    // Columns grow to their widest text: nothing is cut.
    for (int c = 1; c < 4; ++c) {
        const int ancho = g->columnWidth(c);
        g->resizeColumnToContents(c);
        // Fitting to the contents can also narrow a column, so the width set from kAnchos is put
        // back as a minimum.
        if (g->columnWidth(c) < ancho) g->setColumnWidth(c, ancho);
    }
    // The grid shows its five rows and every column whole, without scrolling.
    int total = 2 * g->frameWidth();
    for (int c = 1; c < 4; ++c) total += g->columnWidth(c);
    g->setMinimumWidth(total);
    // The 5 has to match the number of entries in filas: with the scroll bars switched off below,
    // a sixth row would fall outside the visible height.
    g->setFixedHeight(g->horizontalHeader()->sizeHint().height() + 5 * g->verticalHeader()->defaultSectionSize() +
                      2 * g->frameWidth());
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setUpdatesEnabled(true);
}

void PantallaCaidaTensionAdmisible::Preparar() {
    // Modal to the step that opened it.
    sujecion_ = new SujecionDialogo(this);
    Formatear_Grilla_mfgCaidas();
    Cargar_Grilla_mfgCaidas();
    // The profile is asked once here and the answer kept, so the later steps all work with the
    // same one.
    pedidas_.arranquePedida = perfilCaida_.cargaMotor();
    if (!pedidas_.arranquePedida) Deshabilitar_Texto(Text2_);
}

// Starts from a copy of the record so that arranquePedida travels with the drops. The start drop
// is read even when it is not asked, so whoever uses the result has to test the flag first. These
// values come from leerValor, while Comprobar judges the same text with leerComprobacion.
CaidasPedidas PantallaCaidaTensionAdmisible::Pedidas() const {
    const auto leer = [this](const QLineEdit* t) {
        return t->text().isEmpty() ? std::nullopt : perfilCaida_.leerValor(t->text());
    };
    CaidasPedidas p = pedidas_;
    p.permanente = leer(Text1_);
    p.arranque = leer(Text2_);
    return p;
}

void PantallaCaidaTensionAdmisible::Recuperar_Propios(Caso caso) {
    switch (caso) {
        case Caso::Defecto:
            // Not only a new calculation opens the dialog for the first time:
            // a reopened calculation without saved drops marks it unopened
            // when a screen that opens it is shown, which may follow drops
            // accepted in the same calculation (the low-voltage screens for
            // cables in air and buried share the dialog).
            perfilCaida_.guardadaPermanente().reset();
            perfilCaida_.guardadaArranque().reset();
            Text1_->clear();
            Text2_->clear();
            break;
        case Caso::Guardado:
            Text1_->setText(General::Texto_Numero(perfilCaida_.guardadaPermanente()));
            Text2_->setText(General::Texto_Numero(perfilCaida_.guardadaArranque()));
            break;
        // Nothing is restored here for this case; saved texts enter the boxes through
        // Aplicar_Dato.
        case Caso::Proyecto:
            break;
    }
    // A start box that is switched off is always blank.
    if (!pedidas_.arranquePedida) Text2_->clear();
}

bool PantallaCaidaTensionAdmisible::Aplicar_Dato(const QString& datoId, const QString& valor) {
    // A number saved under another locale shows in this one's form.
    if (datoId == QLatin1String("Text1")) {
        Text1_->setText(General::Texto_Guardado(valor));
        return true;
    }
    // While the start drop is not asked, its saved value is refused: the box stays as it is and
    // the result is false, as for an unknown name.
    if (datoId == QLatin1String("Text2") && pedidas_.arranquePedida) {
        Text2_->setText(General::Texto_Guardado(valor));
        return true;
    }
    return false;
}

void PantallaCaidaTensionAdmisible::Comprobar(QString& mensajes) {
    // Text that reads as no number counts as out of range. The upper limit itself is allowed: with
    // a maximum of 5, a 5 passes, while 5,01 and 0,05 fail.
    const auto fuera = [this](const QLineEdit* t, double maximo) {
        const std::optional<double> v = perfilCaida_.leerComprobacion(t->text());
        return !v || *v < 0.1 || *v > maximo;
    };
    // Emptiness is tested first, so each box adds at most one message: the missing value or the
    // wrong range.
    if (Text1_->text().isEmpty()) {
        Agregar_Mensaje(mensajes, QStringLiteral("Ingrese el tramo de estudio para funcionamiento permanente."),
                        Text1_);
    } else if (fuera(Text1_, 5)) {
        // The limits in this text repeat those tested by fuera, so both have to change together.
        // For the start drop the text comes from the profile, and its upper limit has to agree
        // with the 15 used below.
        Agregar_Mensaje(mensajes,
                        QStringLiteral("El tramo de estudio para funcionamiento permanente debe ser un "
                                       "valor entre 0,1 y 5."),
                        Text1_);
    }
    if (pedidas_.arranquePedida) {
        if (Text2_->text().isEmpty())
            Agregar_Mensaje(mensajes, QStringLiteral("Ingrese el tramo durante el transitorio de arranque del motor."),
                            Text2_);
        else if (fuera(Text2_, 15))
            Agregar_Mensaje(mensajes, perfilCaida_.rangoArranque, Text2_);
    }
}

void PantallaCaidaTensionAdmisible::Guardar_Datos() {
    const CaidasPedidas p = Pedidas();
    // A drop that could not be read leaves the one kept earlier in place instead of erasing it.
    if (p.permanente) perfilCaida_.guardadaPermanente() = *p.permanente;
    if (p.arranquePedida && p.arranque) perfilCaida_.guardadaArranque() = *p.arranque;
}

// Being static, it works on its arguments alone and needs no open dialog. Rows with other names
// are skipped, and if a name is repeated the last readable number stands.
void PantallaCaidaTensionAdmisible::Aplicar_Guardadas(const std::vector<std::pair<QString, QString>>& filas,
                                                      double& permanente, double& arranque, _Cls_Calc* motor) {
    for (const auto& [dato, valor] : filas) {
        const std::optional<double> n = General::Numero_Guardado(valor);
        if (dato == QLatin1String("Text1")) {
            if (n) permanente = *n;
            // Sent even when the row held no number: with an earlier value of 3 and an unreadable
            // text, the engine receives 3 again. Entregar_Caidas differs here, as it sends nothing
            // for an absent drop.
            if (motor) motor->put_DUL(static_cast<float>(permanente));
        } else if (dato == QLatin1String("Text2")) {
            if (n) arranque = *n;
            if (motor) motor->put_DUAR(static_cast<float>(arranque));
        }
    }
}

void PantallaCaidaTensionAdmisible::Tomar_Datos() {
    // Accepted: the opener's drop data count as given.
    perfilCaida_.marcarDada();
    if (sujecion_) sujecion_->Aceptado();
    // The profile returns references, so the hand-over writes straight into the level's
    // calculation values.
    Entregar_Caidas(Pedidas(), perfilCaida_.calculoPermanente(), perfilCaida_.calculoArranque(), Motor());
}
