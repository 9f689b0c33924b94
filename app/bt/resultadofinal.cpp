/*
 * Builds the wizard's last step: the buttons to save, print, restart and leave and, where the
 * level asks for it, a table comparing the chosen section with larger ones. Preparar formats and
 * fills that table from the engine, and a price change announced while the step is open does the
 * same again. Each table row is a difference against the engine's first row. The base class holds
 * the table, the print preview and the closing of the wizard's screens; the low-voltage class
 * decides whether the table appears and what restarting and leaving do to the calculation.
 */
#include "resultadofinal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "Mensajes.h"
#include "botonimagen.h"
#include "frmprintpreview.h"
#include "grillaresultado.h"
#include "mdimoltrentarvix2.h"
#include "ventanas.h"

namespace {

const QString kNombreBT = QStringLiteral("frmBTPantalla27");

// Registers a factory under the window name, by which asistente::Mostrar and the other steps refer
// to screens. It uses kNombreBT at static initialisation and must stay below it.
const bool registrada = asistente::Registrar_Pantalla(kNombreBT, [] { return new FrmBTPantalla27; });

// 1440 twips to the inch at 96 pixels per inch; a column of 2420 twips comes out at 161 pixels.
constexpr double kTwipsPorPixel = 15.0;

// The "Sección" of a row of the efficiency table: the phase section, then
// " + " and the neutral's ("50 + 25"); a row without a neutral (a supply
// without one) its phase section alone ("16").
QString Texto_Seccion_Eficiencia(float fase, float neutro) {
    QString texto = General::Texto_Numero(fase);
    if (neutro != 0) texto += QStringLiteral(" + ") + General::Texto_Numero(neutro);
    return texto;
}

}  // namespace

PantallaResultadoFinal::PantallaResultadoFinal(Ficha ficha, Perfil perfil)
    : PantallaAsistente(std::move(ficha)), perfil_(std::move(perfil)) {
    (void)registrada;
    QWidget* c = Contenido();

    mfgEficiencia_ = new QTableWidget(c);
    mfgEficiencia_->setObjectName(QStringLiteral("mfgEficiencia"));
    mfgEficiencia_->setSelectionBehavior(QAbstractItemView::SelectRows);
    mfgEficiencia_->setSelectionMode(QAbstractItemView::SingleSelection);
    mfgEficiencia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mfgEficiencia_->setWordWrap(false);
    mfgEficiencia_->setTextElideMode(Qt::ElideNone);
    mfgEficiencia_->verticalHeader()->setVisible(false);
    const int alto = fontMetrics().height() + 6;
    mfgEficiencia_->verticalHeader()->setDefaultSectionSize(alto);
    // Room for five row heights plus a small margin. With a font 14 pixels high, a row is 20 and
    // the table at least 108.
    mfgEficiencia_->setMinimumHeight(alto * 5 + 8);
    // Stays hidden until Preparar finds that the level wants the comparison; otherwise the step
    // shows just its buttons.
    mfgEficiencia_->setVisible(false);
    Disposicion()->addWidget(mfgEficiencia_);
    Disposicion()->addStretch(1);

    // Guardar and Imprimir stand above the row of Anterior, Reiniciar and Salir.
    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    auto* imgGuardar = new BotonImagen(QStringLiteral("GUARDAR"), QStringLiteral("btnGuardar.png"), c);
    imgGuardar->setObjectName(QStringLiteral("imgGuardar"));
    connect(imgGuardar, &BotonImagen::clicked, this, &PantallaResultadoFinal::imgGuardar_Click);
    auto* imgImprimir = new BotonImagen(QStringLiteral("IMPRIMIR"), QStringLiteral("btnImprimir.png"), c);
    imgImprimir->setObjectName(QStringLiteral("imgImprimir"));
    connect(imgImprimir, &BotonImagen::clicked, this, &PantallaResultadoFinal::imgImprimir_Click);
    fila->addWidget(imgGuardar);
    fila->addWidget(imgImprimir);
    Disposicion()->addLayout(fila);

    auto* imgReiniciar = new BotonImagen(QStringLiteral("REINICIAR"), QStringLiteral("btnReiniciar.png"), this);
    imgReiniciar->setObjectName(QStringLiteral("imgReiniciar"));
    // The handler differs by level, and the call is resolved when the button is clicked, by which
    // time the level's object is complete.
    connect(imgReiniciar, &BotonImagen::clicked, this, [this] { imgReiniciar_Click(); });
    Agregar_Boton(imgReiniciar);
    auto* imgSalir = new BotonImagen(QStringLiteral("SALIR"), QStringLiteral("btnSalir.png"), this);
    imgSalir->setObjectName(QStringLiteral("imgSalir"));
    connect(imgSalir, &BotonImagen::clicked, this, [this] { imgSalir_Click(); });
    Agregar_Boton(imgSalir);

    // The comparison prices the sections with the catalogue's prices: a price
    // written while it is shown (the price list, the other wizard) gives the
    // figures a new visit would show.
    Follow(notices::Change::Prices, [this] {
        // The level's setting is tested again because the notice also arrives on a screen whose
        // table was never shown; without the test the engine would calculate for nothing.
        if (!Mostrar_Eficiencia()) return;
        Formatear_Grilla_mfgEficiencia();
        Cargar_Grilla_mfgEficiencia();
    });
}

void PantallaResultadoFinal::Preparar() {
    if (!Mostrar_Eficiencia()) return;
    mfgEficiencia_->setVisible(true);
    Formatear_Grilla_mfgEficiencia();
    Cargar_Grilla_mfgEficiencia();
}

// Must run before every Cargar_Grilla_mfgEficiencia, which only appends rows: without the emptying
// here, a price change would list the sections twice. clear() removes the headings too, so they
// are made anew each time.
void PantallaResultadoFinal::Formatear_Grilla_mfgEficiencia() {
    QTableWidget* g = mfgEficiencia_;
    g->clear();
    g->setRowCount(0);
    g->setColumnCount(4);
    const QString titulos[] = {QString(), QStringLiteral("Sección"), QStringLiteral("Mayor costo instalación"),
                               QStringLiteral("Ahorro mensual en energía")};
    QFont negrita = g->horizontalHeader()->font();
    negrita.setBold(true);
    for (int c = 0; c < 4; ++c) {
        auto* it = new QTableWidgetItem(titulos[c]);
        it->setFont(negrita);
        it->setTextAlignment(Qt::AlignCenter);
        g->setHorizontalHeaderItem(c, it);
        g->setColumnWidth(c, c == 0 ? 0 : qRound(2420 / kTwipsPorPixel));
    }
    // Column 0 carries no text. It stays in the grid, so the visible data starts at column 1, and
    // the loader uses column 0 as the current cell when it selects a whole row.
    g->setColumnHidden(0, true);
}

void PantallaResultadoFinal::Cargar_Grilla_mfgEficiencia() {
    QTableWidget* g = mfgEficiencia_;
    _Cls_Calc* m = Motor();
    // Without an engine the table keeps its headings and no rows.
    if (!m) return;
    m->CalcularEficienciaEnergetica();
    // The engine's error is read straight after the calculation, before other calls are made on
    // it. Filling then goes on with whatever rows the engine reports, so a failure does not leave
    // the method early.
    Calculos::Avisar_Error_Motor(Calculos::Leer_Error_Motor(*m));
    // Only the rows the engine holds: the chosen section is row 1, the
    // larger ones follow.
    const int filas = m->get_LengthCollectionEfEnergetica();
    // Repainting is off while rows are inserted. An early return added before it is switched on
    // again would leave the table frozen.
    g->setUpdatesEnabled(false);
    // Engine rows count from 1 and row 1 is only the reference, so fewer than two rows leave
    // nothing to compare and the table empty.
    if (filas >= 2) {
        const float costo1 = m->get_ItemCollectionEfEnergetica(1, IT_COSTO_TOTAL);
        const float mensual1 = m->get_ItemCollectionEfEnergetica(1, IT_COSTO_MENSUAL);
        for (int i = 2; i <= filas; ++i) {
            const auto r = static_cast<std::int16_t>(i);
            const QString seccion = Texto_Seccion_Eficiencia(m->get_ItemCollectionEfEnergetica(r, IT_SECCION_EF),
                                                             m->get_ItemCollectionEfEnergetica(r, IT_NEUTRO));
            // The two differences are taken in opposite directions, so both are positive when the
            // larger section costs more to install and less to run. With totals of 1200 and 1500
            // and monthly costs of 80 and 65, the row shows 300.00 and 15.00. A negative result is
            // shown as it is.
            const float mayorCosto = m->get_ItemCollectionEfEnergetica(r, IT_COSTO_TOTAL) - costo1;
            const float ahorro = mensual1 - m->get_ItemCollectionEfEnergetica(r, IT_COSTO_MENSUAL);
            const QString celdas[] = {QString(), seccion,
                                      General::Formatear(static_cast<double>(mayorCosto), QStringLiteral("######0.00")),
                                      General::Formatear(static_cast<double>(ahorro), QStringLiteral("######0.00"))};
            // Appending puts engine row 2 in table row 0, row 3 in table row 1, and so on. An
            // engine with three rows gives two lines, and the second is then highlighted; with
            // four or more it is the third.
            const int fila = g->rowCount();
            g->insertRow(fila);
            for (int c = 0; c < 4; ++c) {
                auto* it = new QTableWidgetItem(celdas[c]);
                it->setTextAlignment(c == 0   ? Qt::AlignCenter
                                     : c == 1 ? Qt::AlignHCenter | Qt::AlignTop
                                              : Qt::AlignRight | Qt::AlignTop);
                g->setItem(fila, c, it);
            }
        }
    }
    Ajustar_Columnas(g);
    g->setUpdatesEnabled(true);
    // The third data row highlighted, or the last one when there are fewer.
    if (g->rowCount() > 0)
        g->setCurrentCell(std::min(2, g->rowCount() - 1), 0,
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void PantallaResultadoFinal::imgImprimir_Click() {
    FrmPrintPreview::Abrir_Vista_Previa(perfil_.tipoInforme);
}

void PantallaResultadoFinal::Al_Descargar() {
    // Uses the same report type as imgImprimir_Click, so the preview opened from this step does
    // not outlive it.
    FrmPrintPreview::Cerrar_Vista_Previa(perfil_.tipoInforme);
}

void PantallaResultadoFinal::imgGuardar_Click() {
    ventanas::Abrir_Formulario(perfil_.ventanaGuardar);
}

// Unloads the loaded screens of this level only, leaving the other wizard alone, and this screen
// last. The handlers that call it touch none of the screen's widgets afterwards, and should stay
// that way.
void PantallaResultadoFinal::Descargar_Asistente() {
    for (PantallaAsistente* p : asistente::Cargadas(NivelPantalla())) asistente::Descargar(p);
    asistente::Descargar(this);
}

// --- low voltage ---------------------------------------------------------------------

FrmBTPantalla27::FrmBTPantalla27()
    : PantallaResultadoFinal({kNombreBT, Nivel::BT, Tipo::PasoFinal, QStringLiteral("Resultado")},
                             {QStringLiteral("BT"), QStringLiteral("frmBTProyectosCalculos")}) {}

// Read afresh at each call, so Preparar and the price notice both follow the calculation's current
// setting.
bool FrmBTPantalla27::Mostrar_Eficiencia() const {
    return General::BT().bolEficienciaEnergeticaBT;
}

QStringList FrmBTPantalla27::Anteriores() const {
    return {QStringLiteral("frmBTPantalla26")};
}

void FrmBTPantalla27::imgReiniciar_Click() {
    Descargar_Asistente();
    General::Finalizar_Calculo_BT();
    // The mode is read only after the old calculation is finished and the new one begun, so
    // neither call may change bolCalculoSimplificadoBT, or the restart would open the other mode's
    // first screen.
    General::Nuevo_Calculo_BT();
    // The first screen of the same mode, directly: the mode stays.
    if (General::BT().bolCalculoSimplificadoBT) {
        Habilitar_Menu(QStringLiteral("mnuBaja"), true);
        asistente::Mostrar(QStringLiteral("frmBTPantalla02"));
    } else {
        asistente::Mostrar(QStringLiteral("frmBTPantalla03"));
    }
}

// Here the calculation is finished while the screens are still loaded, the reverse of
// imgReiniciar_Click, so code that runs as a screen unloads finds it already ended. No new
// calculation is begun; the low-voltage menu is enabled again instead.
void FrmBTPantalla27::imgSalir_Click() {
    General::Finalizar_Calculo_BT();
    Descargar_Asistente();
    Habilitar_Menu(QStringLiteral("mnuBaja"), true);
}
