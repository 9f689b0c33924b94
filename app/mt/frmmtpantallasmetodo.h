// The medium-voltage installation-method screens: frmMTPantalla02 for an
// aerial line (calculation cases 21.1 to 21.4) and frmMTPantalla03 for an
// underground one (21.5 and 21.6). The user picks one laying method;
// Siguiente hands its utilisation letter and calculation type to the engine,
// keeps caption, calculation number and letter for the later screens and
// goes on to the cable choice.
//
// The two screens differ only by their tables: one class does the work and
// each window name has its own small class with its table.
#pragma once

#include <vector>

#include "pantallaasistente.h"

class FrmMTPantallaMetodo : public PantallaAsistente {
    Q_OBJECT

public:
    // One row of a screen's option table.
    struct Metodo {
        QString texto;        // caption, kept as strFormaInstalacionMT
        QString numero;       // calculation number "21.1" .. "21.6"
        QString letra;        // utilisation letter ("M-" + letter in the cable database)
        int tipoCalculo = 0;  // engine TipoCalculo
    };
    struct Tabla {
        QString nombre;      // window name
        QString encabezado;  // banner title
        QString ayuda;       // tooltip of the frame
        std::vector<Metodo> metodos;
    };

    explicit FrmMTPantallaMetodo(const Tabla& tabla);

    void Tomar_Datos() override;

protected:
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;

private:
    const Tabla& tabla_;
};

class FrmMTPantalla02 : public FrmMTPantallaMetodo {
    Q_OBJECT
public:
    FrmMTPantalla02();
};
class FrmMTPantalla03 : public FrmMTPantallaMetodo {
    Q_OBJECT
public:
    FrmMTPantalla03();
};
