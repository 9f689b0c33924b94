/*
 * Ties the shared final step to the medium-voltage report and save window, and ends the
 * calculation on Reiniciar or Salir.
 */
#include "frmmtpantallaresultado.h"

#include "General.h"
#include "mdimoltrentarvix2.h"

namespace {

const QString kNombre = QStringLiteral("frmMTPantallaResultado");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmMTPantallaResultado; });

}  // namespace

FrmMTPantallaResultado::FrmMTPantallaResultado()
    : PantallaResultadoFinal({kNombre, Nivel::MT, Tipo::PasoFinal, QStringLiteral("Resultado")},
                             {QStringLiteral("MT"), QStringLiteral("frmMTProyectosCalculos")}) {
    (void)registrada;
}

QStringList FrmMTPantallaResultado::Anteriores() const {
    return {QStringLiteral("frmMTPantalla13")};
}

void FrmMTPantallaResultado::imgReiniciar_Click() {
    // The old calculation ends before the new one starts, and both come before the first screen is
    // shown, so that it opens on the new calculation.
    General::Finalizar_Calculo_MT();
    General::Nuevo_Calculo_MT();
    Descargar_Asistente();
    asistente::Mostrar(QStringLiteral("frmMTPantalla01"));
}

void FrmMTPantallaResultado::imgSalir_Click() {
    // No new calculation is started here, unlike in Reiniciar.
    Descargar_Asistente();
    General::Finalizar_Calculo_MT();
    Habilitar_Menu(QStringLiteral("mnuMedia"), true);
    Habilitar_Menu(QStringLiteral("mnuProyectosCalculos"), true);
}
