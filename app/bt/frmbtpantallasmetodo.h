// The low-voltage installation-method screens. Five screens offer the
// installation methods of one family as options and, on Siguiente, turn the
// chosen method into the calculation case every later step works with
// (utilisation letter, calculation number and type, description, grouping
// kind, laying kind, mechanical-calculation flag), then show the cable
// choice. The sixth, frmBTPantalla05, only sends the user on to one of four
// method screens.
//
// The six screens differ only by their tables: one class does the work and
// each window name has its own small class with its table. Below the options
// a drawing shows how the chosen method lays the cables
// (Img/<window name>_<option>.png); without the file the space stays empty.
#pragma once

#include <vector>

#include "pantallaasistente.h"

class FrmBTPantallaMetodo : public PantallaAsistente {
    Q_OBJECT

public:
    // One row of a screen's option table.
    struct Metodo {
        QString texto;           // caption of the option
        QString forma;           // strFormaInstalacionBT (empty: the caption)
        QString letra;           // utilisation letter; empty: the option sets nothing (router, refused option)
        QString numero;          // calculation number "4.1" .. "4.9"
        int tipoCalculo = 0;     // engine TipoCalculo
        int agrupamiento = 0;    // intAgrupamientoMultiple
        QString tendido;         // "Tipo1" in air, "Tipo2" buried
        bool mecanico = false;   // bolCalculoMecanicoBT
        QString destino;         // frmBTPantalla05: the method screen the option leads to
        bool rechazada = false;  // refused on Siguiente (no cable data for it)
    };
    // A group caption above some options (frmBTPantalla12).
    struct Rotulo {
        QString nombre;  // control name
        QString texto;
        int antesDe = 0;  // index of the first option below it
    };
    struct Tabla {
        QString nombre;      // window name
        QString encabezado;  // banner title
        QString marco;       // name of the frame holding the options
        QString ayuda;       // tooltip of the frame
        std::vector<Metodo> metodos;
        std::vector<Rotulo> rotulos;
        QStringList anteriores;  // screens Anterior may go back to
    };

    explicit FrmBTPantallaMetodo(const Tabla& tabla);

    void Tomar_Datos() override;

protected:
    // The picture of the chosen method follows the selection.
    void Opcion_Click(const QString& grupo, int indice) override;
    bool Confirmar() override;
    std::optional<Ruta> Ruta_Siguiente() override;
    QStringList Anteriores() const override { return tabla_.anteriores; }

private:
    const Tabla& tabla_;
    class ImagenMetodo* picMetodo_ = nullptr;
};

class FrmBTPantalla04 : public FrmBTPantallaMetodo {
    Q_OBJECT
public:
    FrmBTPantalla04();
};
class FrmBTPantalla05 : public FrmBTPantallaMetodo {
    Q_OBJECT
public:
    FrmBTPantalla05();
};
class FrmBTPantalla08 : public FrmBTPantallaMetodo {
    Q_OBJECT
public:
    FrmBTPantalla08();
};
class FrmBTPantalla11 : public FrmBTPantallaMetodo {
    Q_OBJECT
public:
    FrmBTPantalla11();
};
class FrmBTPantalla12 : public FrmBTPantallaMetodo {
    Q_OBJECT
public:
    FrmBTPantalla12();
};
class FrmBTPantalla13 : public FrmBTPantallaMetodo {
    Q_OBJECT
public:
    FrmBTPantalla13();
};
