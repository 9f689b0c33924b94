#include "frmmtpantallacaidatensionadmisible.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "botonimagen.h"
#include "modcontexthelp.h"

namespace {

const QString kDialogo = QStringLiteral("frmMTPantallaCaidaTensionAdmisible");

const bool registrada = asistente::Registrar_Pantalla(kDialogo, [] { return new FrmMTPantallaCaidaTensionAdmisible; });

// Help group of the two drops.
constexpr int kAyudaCaidas = 7;

std::optional<double> Numero(const QString& texto) {
    bool ok = false;
    const double v = General::Leer_Numero_Guardado(texto, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QLabel* Parrafo(const QString& texto, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    l->setWordWrap(true);
    return l;
}

}  // namespace

FrmMTPantallaCaidaTensionAdmisible::FrmMTPantallaCaidaTensionAdmisible()
    : PantallaAsistente({kDialogo, Nivel::MT, Tipo::Dialogo, QStringLiteral("Caída de tensión admisible"),
                         /*guardarAlSalir=*/true}) {
    (void)registrada;
    QWidget* c = Contenido();
    QVBoxLayout* v = Disposicion();
    v->addWidget(Parrafo(
        QStringLiteral("En este caso, debe tenerse presente que, los valores máximos reglamentados de caída de "
                       "tensión admisibles, considerados entre la entrada de energía al edificio (bornes de "
                       "transformador propio, bornes de salida de generador propio, bornes de salida del medidor "
                       "de la compañía, etc.) son:"),
        c));
    v->addWidget(Parrafo(QStringLiteral("Para circuitos de iluminación: 3%."), c));
    v->addWidget(Parrafo(QStringLiteral("Para circuitos de fuerza motriz: 5%."), c));
    v->addWidget(Parrafo(
        QStringLiteral("Para circuitos de alimentación de motores, durante el transitorio de arranque: 15%."), c));

    mfgCaidas_ = new QTableWidget(c);
    mfgCaidas_->setObjectName(QStringLiteral("mfgCaidas"));
    mfgCaidas_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mfgCaidas_->setSelectionBehavior(QAbstractItemView::SelectRows);
    mfgCaidas_->setSelectionMode(QAbstractItemView::SingleSelection);  // one row highlighted at most
    mfgCaidas_->verticalHeader()->setVisible(false);
    mfgCaidas_->setWordWrap(true);
    mfgCaidas_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mfgCaidas_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->addWidget(mfgCaidas_, 0, Qt::AlignHCenter);

    auto* marco = new QGroupBox(QStringLiteral("Caídas de tensión admisibles"), c);
    auto* g = new QGridLayout(marco);
    g->setHorizontalSpacing(8);
    const auto fila = [&](int r, const QString& texto, QLineEdit*& campo, const char* nombre, int ayuda) {
        auto* l = Parrafo(texto, marco);
        g->addWidget(l, r, 0);
        campo = new QLineEdit(marco);
        campo->setObjectName(QString::fromLatin1(nombre));
        campo->setAlignment(Qt::AlignRight);
        campo->setMaxLength(7);
        campo->setFixedWidth(campo->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
        g->addWidget(campo, r, 1);
        g->addWidget(new QLabel(QStringLiteral("%"), marco), r, 2);
        auto* a = new BotonImagen(QStringLiteral("?"), QStringLiteral("Ayuda.png"), marco);
        a->setObjectName(QStringLiteral("ImgHelp(%1)").arg(ayuda));
        connect(a, &BotonImagen::clicked, a, [ayuda] {
            Mostrar_Ayuda_Contextual(static_cast<std::int16_t>(kAyudaCaidas), static_cast<std::int16_t>(ayuda));
        });
        g->addWidget(a, r, 3);
    };
    fila(0, QStringLiteral("En el tramo de estudio para funcionamiento permanente"), Text1_, "Text1", 1);
    fila(1, QStringLiteral("En el tramo durante el transitorio de arranque del motor"), Text2_, "Text2", 2);
    g->setColumnStretch(0, 1);
    v->addWidget(marco);

    Campo_Numerico(Text1_, 4, QStringLiteral("###0.00"));
    Campo_Numerico(Text2_, 4, QStringLiteral("###0.00"));
    setMinimumWidth(600);
}

double& FrmMTPantallaCaidaTensionAdmisible::dblCaidaPermanente() {
    static double valor = 0;
    return valor;
}

double& FrmMTPantallaCaidaTensionAdmisible::dblCaidaArranque() {
    static double valor = 0;
    return valor;
}

void FrmMTPantallaCaidaTensionAdmisible::Formatear_Grilla_mfgCaidas() {
    mfgCaidas_->clear();
    mfgCaidas_->setRowCount(0);
    mfgCaidas_->setColumnCount(4);
    const QStringList cabeceras = {QString(), QStringLiteral("Caídas tensión recomendadas según asignación línea"),
                                   QStringLiteral("Circ. iluminación"), QStringLiteral("Circ. fuerza motriz")};
    QFont negrita = mfgCaidas_->font();
    negrita.setBold(true);
    for (int col = 0; col < 4; ++col) {
        auto* item = new QTableWidgetItem(cabeceras[col]);
        item->setFont(negrita);
        item->setTextAlignment(Qt::AlignCenter);
        mfgCaidas_->setHorizontalHeaderItem(col, item);
    }
    // Each column as wide as its heading, so no text is cut; long row
    // texts break into lines.
    QHeaderView* h = mfgCaidas_->horizontalHeader();
    h->setSectionResizeMode(QHeaderView::Fixed);
    mfgCaidas_->setColumnHidden(0, true);
    const QFontMetrics fm(negrita);
    int ancho = 2 * mfgCaidas_->frameWidth();
    for (int col = 1; col < 4; ++col) {
        const int w = fm.horizontalAdvance(cabeceras[col]) + 24;
        mfgCaidas_->setColumnWidth(col, w);
        ancho += w;
    }
    mfgCaidas_->setFixedWidth(ancho);
}

void FrmMTPantallaCaidaTensionAdmisible::Cargar_Grilla_mfgCaidas() {
    static const char* const kFilas[][3] = {
        {"En líneas principales", "0,50%", "1,00%"},
        {"En el total de todos los tramos en serie de líneas seleccionadas", "1,00%", "1,00%"},
        {"En la línea de circuito", "1,50%", "3,00%"},
        {"TOTALES", "3,00%", "5,00%"},
        {"En la línea de circuito duramnte el transitorio de arranque", "0,00%", "13,00%"},
    };
    mfgCaidas_->setUpdatesEnabled(false);
    for (const auto& f : kFilas) {
        const int r = mfgCaidas_->rowCount();
        mfgCaidas_->insertRow(r);
        mfgCaidas_->setItem(r, 0, new QTableWidgetItem(QString()));
        auto* texto = new QTableWidgetItem(QString::fromUtf8(f[0]));
        texto->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        mfgCaidas_->setItem(r, 1, texto);
        for (int c = 1; c <= 2; ++c) {
            auto* item = new QTableWidgetItem(QString::fromUtf8(f[c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
            mfgCaidas_->setItem(r, c + 1, item);
        }
    }
    mfgCaidas_->setUpdatesEnabled(true);
    mfgCaidas_->resizeRowsToContents();
    int alto = mfgCaidas_->horizontalHeader()->sizeHint().height() + 2 * mfgCaidas_->frameWidth();
    for (int r = 0; r < mfgCaidas_->rowCount(); ++r) alto += mfgCaidas_->rowHeight(r);
    mfgCaidas_->setFixedHeight(alto);
}

void FrmMTPantallaCaidaTensionAdmisible::Preparar() {
    Formatear_Grilla_mfgCaidas();
    Cargar_Grilla_mfgCaidas();
    if (!General::MT().bolCargaMotorMT) Deshabilitar_Texto(Text2_);
}

bool FrmMTPantallaCaidaTensionAdmisible::Aplicar_Dato(const QString& datoId, const QString& valor) {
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

void FrmMTPantallaCaidaTensionAdmisible::Recuperar_Propios(Caso caso) {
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
    // A motor-start drop is never shown while its box is switched off.
    if (!Text2_->isEnabled()) Text2_->clear();
    // Opening the dialog counts as drops given.
    General::MT().bolCaidaTensionMT = true;
}

void FrmMTPantallaCaidaTensionAdmisible::Comprobar(QString& mensajes) {
    if (Text1_->text().isEmpty()) {
        Agregar_Mensaje(mensajes, QStringLiteral("Ingrese el tramo de estudio para funcionamiento permanente."));
    } else {
        const auto n = Numero(Text1_->text());
        if (!n || *n < 0.1 || *n > 5)
            Agregar_Mensaje(mensajes,
                            QStringLiteral("El tramo de estudio para funcionamiento permanente debe ser un valor entre "
                                           "0,1 y 5."));
    }
    if (Text2_->isEnabled()) {
        if (Text2_->text().isEmpty()) {
            Agregar_Mensaje(mensajes, QStringLiteral("Ingrese el tramo durante el transitorio de arranque del motor."));
        } else {
            const auto n = Numero(Text2_->text());
            if (!n || *n < 0.1 || *n > 15)
                Agregar_Mensaje(mensajes,
                                QStringLiteral("El tramo durante el transitorio de arranque del motor 0,1 y 15."));
        }
    }
}

void FrmMTPantallaCaidaTensionAdmisible::Guardar_Datos() {
    if (!Text1_->text().isEmpty())
        if (const auto n = Numero(Text1_->text())) dblCaidaPermanente() = *n;
    if (Text2_->isEnabled() && !Text2_->text().isEmpty())
        if (const auto n = Numero(Text2_->text())) dblCaidaArranque() = *n;
}

void FrmMTPantallaCaidaTensionAdmisible::Tomar_Datos() {
    auto& v = Calculos::MT();
    _Cls_Calc* m = Motor();
    if (!Text1_->text().isEmpty())
        if (const auto n = Numero(Text1_->text())) {
            v.dblCaidaTensionMT = *n;
            if (m) m->put_DUL(static_cast<float>(*n));
        }
    if (Text2_->isEnabled() && !Text2_->text().isEmpty())
        if (const auto n = Numero(Text2_->text())) {
            v.dblCaidaTensionArranqueMT = *n;
            if (m) m->put_DUAR(static_cast<float>(*n));
        }
}
