// Admissible voltage drops of a medium-voltage circuit, opened from the
// installation-conditions screen. Opening the dialog already counts as drops
// given.
#pragma once

#include "caidatensionadmisible.h"

class FrmMTPantallaCaidaTensionAdmisible : public PantallaCaidaTensionAdmisible {
    Q_OBJECT

public:
    FrmMTPantallaCaidaTensionAdmisible();

    // The last drops accepted (%), kept with the level's calculation
    // values: they outlive the window, not the calculation.
    static std::optional<double>& dblCaidaPermanente();
    static std::optional<double>& dblCaidaArranque();
};
