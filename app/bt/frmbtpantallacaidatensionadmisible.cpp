#include "frmbtpantallacaidatensionadmisible.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "botonimagen.h"
#include "modcontexthelp.h"

namespace {

const QString kNombre = QStringLiteral("frmBTPantallaCaidaTensionAdmisible");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmBTPantallaCaidaTensionAdmisible; });

constexpr double kTwipsPorPixel = 15.0;
constexpr int kAnchos[] = {0, 4750, 1750, 1750};
// Context-help group of the two drops.
constexpr int kGrupoAyuda = 7;

// The help icon beside a box: topic (7, item).
BotonImagen* Ayuda(int item, QWidget* padre) {
    auto* b = new BotonImagen(QStringLiteral("?"), QStringLiteral("Ayuda.png"), padre);
    b->setObjectName(QStringLiteral("ImgHelp(%1)").arg(item));
    b->setToolTip(QStringLiteral("Ayuda"));
    QObject::connect(b, &BotonImagen::clicked, b,
                     [item] { Mostrar_Ayuda_Contextual(kGrupoAyuda, static_cast<std::int16_t>(item)); });
    return b;
}

}  // namespace

QString& FrmBTPantallaCaidaTensionAdmisible::strDesde() {
    return asistente::Objeto_Pantalla(kNombre).strDesde;
}

double& FrmBTPantallaCaidaTensionAdmisible::dblCaidaPermanente() {
    static double valor = 0;
    return valor;
}

double& FrmBTPantallaCaidaTensionAdmisible::dblCaidaArranque() {
    static double valor = 0;
    return valor;
}

FrmBTPantallaCaidaTensionAdmisible::FrmBTPantallaCaidaTensionAdmisible()
    : PantallaAsistente({kNombre, Nivel::BT, Tipo::Dialogo, QStringLiteral("Caída de tensión admisible"),
                         /*guardarAlSalir=*/true}) {
    (void)registrada;
    QWidget* c = Contenido();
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
    mfgCaidas_->setTextElideMode(Qt::ElideNone);
    mfgCaidas_->verticalHeader()->setVisible(false);
    mfgCaidas_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    Disposicion()->addWidget(mfgCaidas_);

    auto* Frame1 = new QGroupBox(QStringLiteral("Caídas de tensión admisibles"), c);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(Frame1);
    auto* Label2 = new QLabel(QStringLiteral("En el tramo de estudio para funcionamiento permanente"), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto* Label3 = new QLabel(QStringLiteral("En el tramo durante el transitorio de arranque del motor"), Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Text1_ = new QLineEdit(Frame1);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setAlignment(Qt::AlignRight);
    Text1_->setMaxLength(4);
    Text2_ = new QLineEdit(Frame1);
    Text2_->setObjectName(QStringLiteral("Text2"));
    Text2_->setAlignment(Qt::AlignRight);
    Text2_->setMaxLength(5);
    for (QLineEdit* t : {Text1_, Text2_}) {
        t->setMinimumWidth(qRound(855 / kTwipsPorPixel));
        t->setMaximumWidth(qRound(1100 / kTwipsPorPixel));
    }
    Campo_Numerico(Text1_, 1);
    Campo_Numerico(Text2_, 2);
    Label2->setBuddy(Text1_);
    Label3->setBuddy(Text2_);
    auto* Label4 = new QLabel(QStringLiteral("%"), Frame1);
    Label4->setObjectName(QStringLiteral("Label4"));
    auto* Label5 = new QLabel(QStringLiteral("%"), Frame1);
    Label5->setObjectName(QStringLiteral("Label5"));
    g->addWidget(Label2, 0, 0);
    g->addWidget(Text1_, 0, 1);
    g->addWidget(Label4, 0, 2);
    g->addWidget(Ayuda(1, Frame1), 0, 3);
    g->addWidget(Label3, 1, 0);
    g->addWidget(Text2_, 1, 1);
    g->addWidget(Label5, 1, 2);
    g->addWidget(Ayuda(2, Frame1), 1, 3);
    g->setColumnStretch(4, 1);
    Disposicion()->addWidget(Frame1);
}

void FrmBTPantallaCaidaTensionAdmisible::Formatear_Grilla_mfgCaidas() {
    QTableWidget* g = mfgCaidas_;
    g->clear();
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

void FrmBTPantallaCaidaTensionAdmisible::Cargar_Grilla_mfgCaidas() {
    QTableWidget* g = mfgCaidas_;
    g->setUpdatesEnabled(false);
    const QStringList filas[] = {
        {QStringLiteral("En líneas principales"), QStringLiteral("0,50%"), QStringLiteral("1,00%")},
        {QStringLiteral("En el total de todos los tramos en serie de líneas seleccionadas"), QStringLiteral("1,00%"),
         QStringLiteral("1,00%")},
        {QStringLiteral("En la línea de circuito"), QStringLiteral("1,50%"), QStringLiteral("3,00%")},
        {QStringLiteral("TOTALES"), QStringLiteral("3,00%"), QStringLiteral("5,00%")},
        {QStringLiteral("En la línea de circuito durante el transitorio de arranque"), QStringLiteral("0,00%"),
         QStringLiteral("13,00%")},
    };
    for (const QStringList& f : filas) {
        const int r = g->rowCount();
        g->insertRow(r);
        auto* vacia = new QTableWidgetItem;
        vacia->setTextAlignment(Qt::AlignCenter);
        g->setItem(r, 0, vacia);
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
        if (g->columnWidth(c) < ancho) g->setColumnWidth(c, ancho);
    }
    // The grid shows its five rows and every column whole, without scrolling.
    int total = 2 * g->frameWidth();
    for (int c = 1; c < 4; ++c) total += g->columnWidth(c);
    g->setMinimumWidth(total);
    g->setFixedHeight(g->horizontalHeader()->sizeHint().height() + 5 * g->verticalHeader()->defaultSectionSize() +
                      2 * g->frameWidth());
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setUpdatesEnabled(true);
}

void FrmBTPantallaCaidaTensionAdmisible::Preparar() {
    Formatear_Grilla_mfgCaidas();
    Cargar_Grilla_mfgCaidas();
    if (!General::BT().bolCargaMotorBT) Deshabilitar_Texto(Text2_);
    // Opening the dialog is enough: the opener's drop data count as given.
    if (strDesde() == QLatin1String("Tipo1"))
        General::BT().bolCaidaTensionTipo1BT = true;
    else
        General::BT().bolCaidaTensionTipo2BT = true;
}

void FrmBTPantallaCaidaTensionAdmisible::Recuperar_Propios(Caso caso) {
    switch (caso) {
        case Caso::Defecto:
            Text1_->clear();
            Text2_->clear();
            break;
        case Caso::Guardado:
            Text1_->setText(General::Texto_Numero(dblCaidaPermanente()));
            Text2_->setText(General::Texto_Numero(dblCaidaArranque()));
            break;
        case Caso::Proyecto:
            break;
    }
    // A start box that is switched off is always blank.
    if (!Text2_->isEnabled()) Text2_->clear();
}

bool FrmBTPantallaCaidaTensionAdmisible::Aplicar_Dato(const QString& datoId, const QString& valor) {
    if (datoId == QLatin1String("Text1")) {
        Text1_->setText(valor);
        return true;
    }
    if (datoId == QLatin1String("Text2") && Text2_->isEnabled()) {
        Text2_->setText(valor);
        return true;
    }
    return false;
}

void FrmBTPantallaCaidaTensionAdmisible::Comprobar(QString& mensajes) {
    const auto valor = [](const QLineEdit* t) {
        bool ok = false;
        const double d = General::Leer_Numero(t->text(), &ok);
        return ok ? d : General::Valor_Numerico(t->text());
    };
    if (Text1_->text().isEmpty()) {
        Agregar_Mensaje(mensajes, QStringLiteral("Ingrese el tramo de estudio para funcionamiento permanente."));
    } else {
        const double v = valor(Text1_);
        if (v < 0.1 || v > 5)
            Agregar_Mensaje(mensajes, QStringLiteral("El tramo de estudio para funcionamiento permanente debe ser un "
                                                     "valor entre 0,1 y 5."));
    }
    if (Text2_->isEnabled()) {
        if (Text2_->text().isEmpty()) {
            Agregar_Mensaje(mensajes, QStringLiteral("Ingrese el tramo durante el transitorio de arranque del motor."));
        } else {
            const double v = valor(Text2_);
            if (v < 0.1 || v > 15)
                Agregar_Mensaje(mensajes, QStringLiteral("El tramo durante el transitorio de arranque del motor debe "
                                                         "ser un valor entre 0,1 y 15."));
        }
    }
}

void FrmBTPantallaCaidaTensionAdmisible::Guardar_Datos() {
    if (!Text1_->text().isEmpty()) dblCaidaPermanente() = General::Leer_Numero(Text1_->text());
    if (Text2_->isEnabled() && !Text2_->text().isEmpty()) dblCaidaArranque() = General::Leer_Numero(Text2_->text());
}

void FrmBTPantallaCaidaTensionAdmisible::Tomar_Datos() {
    auto& v = Calculos::BT();
    _Cls_Calc* m = Motor();
    if (!Text1_->text().isEmpty()) {
        v.dblCaidaTensionBT = General::Leer_Numero(Text1_->text());
        if (m) m->put_DUL(static_cast<float>(v.dblCaidaTensionBT));
    }
    if (!Text2_->text().isEmpty()) {
        v.dblCaidaTensionArranqueBT = General::Leer_Numero(Text2_->text());
        if (m) m->put_DUAR(static_cast<float>(v.dblCaidaTensionArranqueBT));
    }
}
