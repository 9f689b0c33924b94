#include "frmmtpantalla07.h"

#include <QCheckBox>
#include <QLineEdit>
#include <cmath>

#include "AccesoBD.h"
#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "Mensajes.h"
#include "controlesmt.h"

namespace {

const QString kNombre = QStringLiteral("frmMTPantalla07");
const QString kMotor = QStringLiteral("frmMTPantallaMotorElectrico");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmMTPantalla07; });

using mt::kSalto;

// Efficiency of the electric-motor dialog's choices, percent (Option2 0..4).
const double kRendimientos[] = {72, 82, 83, 89, 91};

}  // namespace

FrmMTPantalla07::Numeros& FrmMTPantalla07::Guardados() {
    return Calculos::MT().guardados.carga;
}

FrmMTPantalla07::FrmMTPantalla07()
    : PantallaCarga({kNombre, Nivel::MT, Tipo::Paso, QStringLiteral("Datos de la carga"), /*guardarAlSalir=*/true},
                    {kMotor, QStringLiteral("Motor eléctrico"), msg::kTituloAplicacion,
                     /*normalizarCorrienteYActiva=*/false, /*reactivaAntesQueActiva=*/true,
                     /*comprobarFactorSiempre=*/true,
                     QStringLiteral("Debe ingresar una corriente nominal, en el momento del arranque,") + kSalto +
                         QStringLiteral("considerando incluso el sistema de arranque (en caso que posea)"),
                     QStringLiteral("La corriente nominal, en el momento del arranque, considerando incluso el "
                                    "sistema de arranque (en caso que posea) debe sr un valor entre 1 y 8"),
                     /*anularArmonicas=*/true,
                     // A medium-voltage feeder's power: up to 300 MVA, about
                     // the largest current (5000 A) at 33 kV.
                     /*digitosPotencia=*/9, /*potenciaMaxima=*/300000000}) {
    (void)registrada;
    Check1_->setEnabled(false);  // only a restored calculation ticks it
}

PantallaCarga::Valores FrmMTPantalla07::Valores_Nivel() const {
    auto& c = Calculos::MT();
    auto& g = General::MT();
    return {&c.dblCorrienteMT, &c.dblPotenciaActivaMT, &c.dblPotenciaReactivaMT, &c.dblPotenciaAparenteMT,
            &g.bolArmonicasMT, &g.bolCargaMotorMT,     &g.bolMotorElectricoMT,   &c.dblFactorPotenciaMT,
            &c.dblArmonica3MT, &c.dblArmonica9MT,      &c.dblVecesArranqueMT,    &c.dblCorrienteCorregidaMT};
}

int FrmMTPantalla07::Magnitud_Elegida() const {
    const Formularios::EstadoPantalla* e = Estado();
    return e ? e->Valor(QStringLiteral("Option1")) : -1;
}

void FrmMTPantalla07::Enviar_Factor(_Cls_Calc* m) {
    if (!T(1)->text().isEmpty())
        if (const auto fp = mt::Numero(T(1)->text())) m->put_FP(*fp);
}

void FrmMTPantalla07::Validar_Factor_Potencia() {
    Text1_Validate();
}

void FrmMTPantalla07::Guardar_Numero(size_t caja, std::optional<double> valor) {
    Guardados().Numero(caja) = valor;
}

void FrmMTPantalla07::Guardar_Veces(std::optional<qint16> veces) {
    Guardados().vecesArranque = veces;
}

// --- load and restore ----------------------------------------------------------------

void FrmMTPantalla07::Preparar() {
    if (Formularios::EstadoPantalla* e = Estado())
        Elegir_Opcion(QStringLiteral("Option1"), e->Valor(QStringLiteral("Option1")));
    Check1_Click();
    Check2_Click();
}

void FrmMTPantalla07::Recuperar_Propios(Caso caso) {
    Numeros& n = Guardados();
    switch (caso) {
        case Caso::Defecto:
            Check1_Click();
            Check2_Click();
            // A first visit comes after a new calculation has replaced the
            // kept numbers (all empty); the power factor shown is kept.
            n.factorPotencia = 85;
            T(1)->setText(General::Texto_Numero(n.factorPotencia));
            for (int i = 2; i <= 8; ++i) T(i)->clear();
            break;
        case Caso::Guardado:
            Check1_Click();
            Check2_Click();
            // Every box is refilled, enabled or not; writing the typed
            // magnitude recomputes the others, which then get their own
            // kept numbers again.
            for (size_t i = 0; i < Numeros::kCajasNumero; ++i) Text_[i]->setText(General::Texto_Numero(n.Numero(i)));
            T(8)->setText(n.vecesArranque ? QString::number(*n.vecesArranque) : QString());
            break;
        case Caso::Proyecto:
            Restaurar_Motor([this] { Cargar_Rendimiento_Motor(); });
            break;
    }
}

void FrmMTPantalla07::Cargar_Rendimiento_Motor() {
    // The dialog saves its efficiency choice ("Option2") and its kept
    // efficiency ("Text5"): the percent of the choice, or for "Otro" the
    // fraction typed.
    QString eleccion;
    QString rendimiento;
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Proyectos());
    AccesoBD::Abrir_Recordset(
        cn, rs,
        QStringLiteral("SELECT DatoId, Valor ") + QStringLiteral("FROM DatosPorCalculo ") +
            QStringLiteral("WHERE CalculoId = ? ") + QStringLiteral("AND FormularioId = ? ") +
            QStringLiteral("ORDER BY rowid;"),
        {tdb::Value(static_cast<std::int64_t>(General::MT().intCalculoIdMT)), AccesoBD::Valor(kMotor)});
    for (; rs && !rs->eof(); rs->moveNext()) {
        const QString dato = AccesoBD::Campo_Texto(rs, "DatoId");
        if (dato == QLatin1String("Option2")) eleccion = AccesoBD::Campo_Texto(rs, "Valor");
        if (dato == QLatin1String("Text5")) rendimiento = AccesoBD::Campo_Texto(rs, "Valor");
    }
    AccesoBD::Cerrar_Conexion(cn, rs);

    bool ok = false;
    const double indice = General::Leer_Numero_Guardado(eleccion, &ok);
    std::optional<double> porcentaje;
    if (ok && indice >= 0 && indice <= 4 && indice == std::floor(indice)) {
        porcentaje = kRendimientos[static_cast<int>(indice)];
    } else if (ok && indice == 5) {
        bool okValor = false;
        const double v = General::Leer_Numero_Guardado(rendimiento, &okValor);
        if (okValor && std::isfinite(v)) porcentaje = v <= 1 ? v * 100 : v;
    }
    if (!porcentaje) return;
    Calculos::MT().dblRendimientoMT = *porcentaje;
    if (_Cls_Calc* m = Motor()) m->put_REND(static_cast<float>(*porcentaje));
}

// --- handlers ----------------------------------------------------------------------------

void FrmMTPantalla07::Opcion_Click(const QString& grupo, int indice) {
    if (grupo == QLatin1String("Option1")) Elegir_Magnitud(indice);
}

void FrmMTPantalla07::Text1_Validate() {
    QLineEdit* t = T(1);
    QString texto = t->text();
    t->setText(General::Formatear_Texto(General::Normalizar_Numero(texto), QStringLiteral("##0.00")));
    Rechazar_Factor_Mayor_100();
}

// --- Siguiente -------------------------------------------------------------------------

std::vector<PantallaAsistente::Ruta> FrmMTPantalla07::Rutas_Siguientes() const {
    return {Hacia(QStringLiteral("frmMTPantalla09"), QStringLiteral("frmMTPantallaCalculoSeccion"))};
}

QStringList FrmMTPantalla07::Anteriores() const {
    return {QStringLiteral("frmMTPantalla06")};
}
