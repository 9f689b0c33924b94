// The admissible voltage-drop dialog of the low-voltage wizard. The
// conditions screens open it (strDesde "Tipo1" in air, "Tipo2" buried);
// opening it marks that screen's drop data as given.
#pragma once

#include "caidatensionadmisible.h"

class FrmBTPantallaCaidaTensionAdmisible : public PantallaCaidaTensionAdmisible {
    Q_OBJECT

public:
    FrmBTPantallaCaidaTensionAdmisible();

    // The opener: "Tipo1" the in-air conditions screen, anything else the
    // buried one. Set before the dialog is shown.
    static QString& strDesde();
    // The last accepted drops, kept with the level's calculation values:
    // they outlive the window, not the calculation.
    static std::optional<double>& dblCaidaPermanente();
    static std::optional<double>& dblCaidaArranque();
};
