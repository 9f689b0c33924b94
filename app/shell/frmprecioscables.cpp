#include "frmprecioscables.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "AccesoBD.h"
#include "General.h"
#include "Mensajes.h"
#include "botonimagen.h"
#include "impresion.h"
#include "mdimoltrentarvix2.h"
#include "ventanas.h"

namespace {

// Widths of the grid's columns in twips (column 0 is hidden).
constexpr int kAnchos[] = {0, 1500, 2250, 1500, 1500};
constexpr double kTwipsPorPixel = 15.0;

const bool registrado = ventanas::Registrar_Abridor(QStringLiteral("frmPreciosCables"), [] {
    FrmPreciosCables::Mostrar();
});

QString Texto_Valor(const tdb::Value* v) {
    if (!v || v->isNull()) return QString();
    if (v->isText()) return QString::fromStdString(v->toString());
    return General::Texto_Numero(v->toDouble());
}

QVariant Dato_Valor(const tdb::Value* v) {
    if (!v || v->isNull()) return QVariant();
    if (v->isText()) return QVariant(QString::fromStdString(v->toString()));
    return QVariant(v->toDouble());
}

tdb::Value Valor_Ligado(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return tdb::Value();
    if (v.typeId() == QMetaType::QString) return AccesoBD::Valor(v.toString());
    return tdb::Value(v.toDouble());
}

}  // namespace

QPointer<FrmPreciosCables> FrmPreciosCables::instancia_;

FrmPreciosCables::FrmPreciosCables(QWidget* parent) : QWidget(parent) {
    (void)registrado;
    setObjectName(QStringLiteral("frmPreciosCables"));
    setWindowTitle(QStringLiteral("Corvana - Lista de precios"));
    setAttribute(Qt::WA_DeleteOnClose);

    QWidget* banner = Franja_Titulo(QStringLiteral("Lista de precios"), QStringLiteral("Image1"), this);

    mfgPreciosCables_ = new QTableWidget(this);
    mfgPreciosCables_->setObjectName(QStringLiteral("mfgPreciosCables"));
    mfgPreciosCables_->setSelectionBehavior(QAbstractItemView::SelectRows);
    mfgPreciosCables_->setSelectionMode(QAbstractItemView::SingleSelection);
    mfgPreciosCables_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mfgPreciosCables_->setTextElideMode(Qt::ElideNone);
    mfgPreciosCables_->setWordWrap(false);
    mfgPreciosCables_->verticalHeader()->setVisible(false);
    mfgPreciosCables_->verticalHeader()->setDefaultSectionSize(mfgPreciosCables_->fontMetrics().height() + 6);
    mfgPreciosCables_->setMinimumSize(qRound(7635 / kTwipsPorPixel), qRound(4395 / kTwipsPorPixel));
    // Every change of the current row, by mouse or keyboard, chooses that row
    // for editing; so does a click on the current row.
    connect(mfgPreciosCables_, &QTableWidget::currentCellChanged, this,
            [this](int fila, int, int filaAnterior, int) {
                if (fila >= 0 && fila != filaAnterior) mfgPreciosCables_Click();
            });
    connect(mfgPreciosCables_, &QTableWidget::cellClicked, this, [this](int, int) { mfgPreciosCables_Click(); });

    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* Label2 = new QLabel(QStringLiteral("Precio por metro del cable"), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1_ = new QLineEdit(Frame1);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setAlignment(Qt::AlignRight);
    Text1_->setMinimumWidth(qRound(855 / kTwipsPorPixel));
    Text1_->setMaximumWidth(qRound(1400 / kTwipsPorPixel));
    Label2->setBuddy(Text1_);
    General::Validar_Numero_Texto(Text1_, false, 4, 2);
    Text1_->installEventFilter(this);
    imgActualizar_ = new BotonImagen(QStringLiteral("Actualizar"), QStringLiteral("btnActualizar.png"), Frame1);
    imgActualizar_->setObjectName(QStringLiteral("imgActualizar"));
    connect(imgActualizar_, &BotonImagen::clicked, this, &FrmPreciosCables::imgActualizar_Click);
    auto* marco = new QHBoxLayout(Frame1);
    marco->addWidget(Label2);
    marco->addWidget(Text1_);
    marco->addWidget(imgActualizar_);
    marco->addStretch(1);

    imgCerrar_ = new BotonImagen(QStringLiteral("Cerrar"), QStringLiteral("btnCerrar.png"), this);
    imgCerrar_->setObjectName(QStringLiteral("imgCerrar"));
    connect(imgCerrar_, &BotonImagen::clicked, this, &FrmPreciosCables::imgCerrar_Click);

    auto* pie = new QHBoxLayout;
    pie->addWidget(Franja_Logo(QStringLiteral("Image6"), this));
    pie->addStretch(1);
    pie->addWidget(imgCerrar_);

    auto* cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(4, 4, 4, 4);
    cuerpo->addWidget(mfgPreciosCables_, 1);
    cuerpo->addWidget(Frame1);
    cuerpo->addWidget(Separador(this));
    cuerpo->addLayout(pie);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    raiz->addWidget(banner);
    raiz->addLayout(cuerpo, 1);

    setMinimumWidth(qRound(7770 / kTwipsPorPixel));

    // Form_Load: the list is read once, when the window loads.
    Cargar_Grilla_mfgPreciosCables();
}

FrmPreciosCables::~FrmPreciosCables() = default;

FrmPreciosCables* FrmPreciosCables::Instancia() { return instancia_.data(); }

FrmPreciosCables* FrmPreciosCables::Mostrar() {
    FrmPreciosCables* w = instancia_.data();
    if (!w) {
        w = new FrmPreciosCables;
        instancia_ = w;
    }
    Mostrar_Hija(w);
    return w;
}

void FrmPreciosCables::Formatear_Grilla_mfgPreciosCables() {
    QTableWidget* g = mfgPreciosCables_;
    g->clear();
    g->setRowCount(0);
    g->setColumnCount(5);
    const QString titulos[] = {QString(), QStringLiteral("Cable"), QStringLiteral("Grupo"), QStringLiteral("Seccion"),
                               QStringLiteral("Precio por metro")};
    QFont negrita = g->horizontalHeader()->font();
    negrita.setBold(true);
    for (int c = 0; c < 5; ++c) {
        auto* h = new QTableWidgetItem(titulos[c]);
        h->setFont(negrita);
        h->setTextAlignment(Qt::AlignCenter);
        g->setHorizontalHeaderItem(c, h);
        g->setColumnWidth(c, qRound(kAnchos[c] / kTwipsPorPixel));
    }
    g->setColumnHidden(ColVacia, true);
}

void FrmPreciosCables::Cargar_Grilla_mfgPreciosCables() {
    QTableWidget* g = mfgPreciosCables_;
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, QStringLiteral("Cables.mdb"));
    AccesoBD::Abrir_Recordset(
        cn, rs,
        QStringLiteral("SELECT DISTINCT cab.cable_id, cg.grupo_descripcion, ca.idseccion, ca.prxm ") +
            QStringLiteral("FROM cables cab, cable_grupos cg, corrientes_admisibles_new ca ") +
            QStringLiteral("WHERE cab.cable_id = ca.idcable ") + QStringLiteral("AND cab.grupo_id = cg.grupo_id ") +
            QStringLiteral("ORDER BY cab.cable_id, cg.grupo_descripcion, ca.idseccion, ca.prxm;"));
    g->setUpdatesEnabled(false);
    if (!rs || rs->bof() || rs->eof()) {
        msg::Mostrar(QStringLiteral("No hay cables disponibles."), msg::Icono::Critico);
    } else {
        Formatear_Grilla_mfgPreciosCables();
        const auto alinear = [](QTableWidgetItem* it, Qt::Alignment a) {
            it->setTextAlignment(a | Qt::AlignTop);
            return it;
        };
        for (; !rs->eof(); rs->moveNext()) {
            const int fila = g->rowCount();
            g->insertRow(fila);
            g->setItem(fila, ColVacia, alinear(new QTableWidgetItem, Qt::AlignHCenter));
            auto* cable = alinear(new QTableWidgetItem(Texto_Valor(rs->field("cable_id"))), Qt::AlignLeft);
            cable->setData(kRolValor, Dato_Valor(rs->field("cable_id")));
            g->setItem(fila, ColCable, cable);
            g->setItem(fila, ColGrupo,
                       alinear(new QTableWidgetItem(Texto_Valor(rs->field("grupo_descripcion"))), Qt::AlignLeft));
            auto* seccion = alinear(new QTableWidgetItem(Texto_Valor(rs->field("idseccion"))), Qt::AlignRight);
            seccion->setData(kRolValor, Dato_Valor(rs->field("idseccion")));
            g->setItem(fila, ColSeccion, seccion);
            auto* precio = alinear(new QTableWidgetItem(Texto_Valor(rs->field("prxm"))), Qt::AlignRight);
            precio->setData(kRolValor, Dato_Valor(rs->field("prxm")));
            g->setItem(fila, ColPrecio, precio);
        }
        // Columns grow to their widest text: nothing is cut.
        for (int c = ColCable; c <= ColPrecio; ++c) {
            const int ancho = g->columnWidth(c);
            g->resizeColumnToContents(c);
            if (g->columnWidth(c) < ancho) g->setColumnWidth(c, ancho);
        }
        // The first line chosen whole.
        g->setCurrentCell(0, ColCable);
        g->selectRow(0);
        mfgPreciosCables_Click();
    }
    g->setUpdatesEnabled(true);
    AccesoBD::Cerrar_Conexion(cn, rs);
}

void FrmPreciosCables::mfgPreciosCables_Click() {
    QTableWidget* g = mfgPreciosCables_;
    const int fila = g->currentRow();
    if (g->columnCount() < 5 || fila < 0 || fila >= g->rowCount()) return;
    const QTableWidgetItem* seccion = g->item(fila, ColSeccion);
    const QTableWidgetItem* cable = g->item(fila, ColCable);
    const QTableWidgetItem* precio = g->item(fila, ColPrecio);
    seccionTexto_ = seccion ? seccion->text() : QString();
    seccion_ = seccion ? seccion->data(kRolValor) : QVariant();
    cable_ = cable ? cable->data(kRolValor).toString() : QString();
    Text1_->setText(precio ? precio->text() : QString());
}

void FrmPreciosCables::Text1_GotFocus() {
    Text1_->setText(General::Formatear_Texto(Text1_->text(), QStringLiteral("0.00")));
    QTimer::singleShot(0, Text1_, [t = QPointer<QLineEdit>(Text1_)] {
        if (t) t->selectAll();
    });
}

void FrmPreciosCables::Text1_Validate() {
    QString texto = Text1_->text();
    Text1_->setText(General::Formatear_Texto(General::Normalizar_Numero(texto), QStringLiteral("###0.00")));
}

bool FrmPreciosCables::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Text1_ && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        // Switching windows or opening a menu is no move between fields.
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            if (evento->type() == QEvent::FocusIn)
                Text1_GotFocus();
            else
                Text1_Validate();
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void FrmPreciosCables::imgActualizar_Click() {
    QTableWidget* g = mfgPreciosCables_;
    const QString texto = Text1_->text();
    // 1. A price is needed.
    if (texto.isEmpty()) {
        msg::Mostrar(QStringLiteral("Ingrese el precio por metro del cable."), msg::Icono::Critico);
        return;
    }
    const int fila = g->currentRow();
    if (g->columnCount() < 5 || fila < 0 || fila >= g->rowCount() || cable_.isEmpty()) return;
    // 2. The price shown is the price of the row: nothing to write.
    const QTableWidgetItem* celda = g->item(fila, ColPrecio);
    if (celda && texto == celda->text()) return;

    bool esNumero = false;
    double precio = General::Leer_Numero(texto, &esNumero);
    if (!esNumero) {
        QString punto = texto;
        if (!General::strSeparadorDecimal.isEmpty()) punto.replace(General::strSeparadorDecimal, QStringLiteral("."));
        precio = General::Valor_Numerico(punto);
    }

    // 3. One statement sets the price of every row of the cable and section;
    // price, section and cable code are bound values.
    const QString sql = QStringLiteral("UPDATE corrientes_admisibles_new ca ") +
                        QStringLiteral("SET ca.prxm = ? ") + QStringLiteral("WHERE ca.idseccion = ? ") +
                        QStringLiteral("AND ca.idcable = ?;");
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, QStringLiteral("Cables.mdb"));
    bool escrito = false;
    if (cn && cn->isOpen()) {
        tdb::Error err;
        int cambios = 0;
        escrito = cn->execute(sql.toStdString(), {tdb::Value(precio), Valor_Ligado(seccion_), AccesoBD::Valor(cable_)},
                              &err, &cambios);
        if (!escrito)
            AccesoBD::Mostrar_Error(err.text.empty() ? QStringLiteral("No se pudo ejecutar la consulta en la base de datos.")
                                                     : QString::fromStdString(err.text));
        escrito = escrito && cambios > 0;
    }
    AccesoBD::Cerrar_Conexion(cn, rs);
    if (!escrito) return;

    // 4. The grid shows the new price on every line of that cable and section.
    const QString nuevo = precio != 0 ? texto : QStringLiteral("0");
    for (int r = 0; r < g->rowCount(); ++r) {
        QTableWidgetItem* c = g->item(r, ColCable);
        QTableWidgetItem* s = g->item(r, ColSeccion);
        QTableWidgetItem* p = g->item(r, ColPrecio);
        if (!c || !s || !p) continue;
        if (c->data(kRolValor).toString() != cable_ || s->data(kRolValor) != seccion_) continue;
        p->setText(nuevo);
        p->setData(kRolValor, precio);
    }
}

void FrmPreciosCables::imgCerrar_Click() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}
