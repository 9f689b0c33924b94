// The medium-voltage final step frmMTPantallaResultado ("Resultado"): the
// medium-voltage profile of the shared final step (resultadofinal.h): the
// "MT" report, the medium-voltage save window, and Reiniciar and Salir,
// which end the calculation through the medium-voltage reset.
#pragma once

#include "resultadofinal.h"

class FrmMTPantallaResultado : public PantallaResultadoFinal {
    Q_OBJECT

public:
    FrmMTPantallaResultado();

    // The calculation ends and the wizard starts again at its first screen;
    // the menu entries stay disabled, as that screen wants them.
    void imgReiniciar_Click() override;
    // The calculation ends and the wizard's menu entries are enabled again.
    void imgSalir_Click() override;

protected:
    QStringList Anteriores() const override;
};
